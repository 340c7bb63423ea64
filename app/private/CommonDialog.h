#pragma once
// The main window's common dialog dlgCommonDialog: file open and save choices
// and the colour choice. The caller sets the properties and calls a Show...
// procedure, which hands back the choice, or nothing when it was cancelled.
// A choice also becomes the property the next call starts from.

#include <QString>

#include <optional>

class QWidget;

class CommonDialog {
public:
    QString DialogTitle;
    QString InitDir;
    // "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" as the callers write it.
    QString Filter;
    QString FileName;
    // 0x00BBGGRR, as stored in the settings.
    int Color = 0;

    // The chosen file (also kept in FileName).
    std::optional<QString> ShowOpen();
    std::optional<QString> ShowSave();
    // The chosen colour as 0x00BBGGRR (also kept in Color).
    std::optional<int> ShowColor(QWidget* parent = nullptr);

    // "A|*.x|B|*.y" as Qt's "A (*.x *.X);;B (*.y *.Y)": patterns on this file
    // system are case-sensitive, so each also matches its upper-case form.
    static QString QtFilter(const QString& filter);
};
