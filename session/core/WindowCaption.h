#pragma once
// The programming window's caption: the programmer model and its port (or
// Demo Mode), the handler, the job, operator mode, and the suffix other parts
// of the program add (data capture, for one). Which texts of the programmer
// the caption shows, what it reads from the engine and how it is put
// together are all decided here; the window only shows the result.

#include <QString>
#include <QtGlobal>

#include <functional>

class ProgrammerClass;
class ProgrammerEngine;

struct CaptionInfo {
    QString model;
    int port = 0; // 0 = DEMO
    QString description, infoText;
    qint16 suffixNumber = 0;
    int handlerType = 0;
    QString jobName;
    bool operatorMode = false;
    QString suffix;
};
QString FormCaption(const CaptionInfo& info);
// The model as the caption uses it on a real port: the text before the first "/".
QString CaptionModel(const QString& model);

// What the caption shows of a programmer on a real port besides its model.
enum class CaptionTexts {
    None,                 // the plain models: model and port
    Description,          // RX-260: description and info text
    DescriptionAndNumber, // every other model: also the model's suffix number
};
CaptionTexts CaptionTextsOf(const QString& captionModel);

class WindowCaption {
public:
    // Reads the caption's values from the engine and the settings, asking
    // only for the programmer texts the model shows. realPort runs once the
    // port is known to be a real one, before those texts are read.
    static CaptionInfo Read(ProgrammerEngine& engine, const ProgrammerClass& data,
                            const std::function<void()>& realPort = {});

    // The suffix the caption ends with.
    const QString& suffix() const { return m_suffix; }
    void clearSuffix() { m_suffix.clear(); }
    // Replaces the suffix with text (or appends text to it) and returns title
    // followed by the whole suffix.
    QString AddSuffix(const QString& title, const QString& text, bool append);

private:
    QString m_suffix;
};
