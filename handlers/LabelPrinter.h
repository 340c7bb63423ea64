#pragma once
// Label printing: the automated handler's label requests carried out in the
// outside label editor. The program starts the editor (version 3.1 or 2.1),
// then drives its window titled "P-touch EDITOR" with keystrokes and
// exchanges texts through the clipboard. Only a window of the editor process
// this printer started (or of one of its descendants) is ever driven; when
// there is none, the operation sends nothing.
//
// The editors' program paths and working folders are settings ("LabelEditor"
// section: "Program31", "Folder31", "Program21", "Folder21"), defaulting to
// the editors' Windows installation paths, plus an optional launcher put in
// front of the program ("Launcher", for example "wine"). The working folder
// is the child's only: the program's own never changes.

#include "KeystrokeSink.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

class ProgramStarter;
class SettingsStore;

class LabelPrinter {
public:
    struct Host {
        // The engine's AlternateFamily: the editor then runs in its own
        // working folder.
        std::function<bool()> alternateFamily;
        // The handler's LabelEditorVersion3: true 3.1, false 2.1.
        std::function<bool()> editorVersion3;
        // The session-log writer (text, time stamp).
        std::function<void(const QString&, bool)> writeLog;
    };

    // The real window, keystroke and process services.
    LabelPrinter(const SettingsStore& store, Host host);
    // Services owned by the caller (tests).
    LabelPrinter(const SettingsStore& store, Host host, KeystrokeSink& sink, ProgramStarter& starter);
    ~LabelPrinter();

    void InitLabelerPrint(const QString& strLabelFileName);
    void SetLabelerText(const QString& strLabelText);
    QString GetLabelText();
    // 0 up, 1 down, 2 left, 3 right; any other direction moves nothing.
    void MoveLabelText(int pDirection);
    void OpenLabelFile(const QString& fName);
    void PrintLabel();
    void SaveLabelFile();
    void ExitPrintApp();

    // True while the editor is not considered started: at first, after the
    // program closed it and after a failed start.
    bool labelEditorClosed() const { return bLabelEditorClosed; }

    // The editor's program, arguments and working folder as they would be
    // started for this label file (the launcher first when there is one).
    struct Command {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };
    Command editorCommand(const QString& strLabelFileName, bool version3, bool ownFolder) const;

    // How long an operation waits for the window of an editor that was
    // started moments ago (it takes a while to show its window).
    void setStartWait(int ms) { m_startWaitMs = ms; }

    static const QString kEditorTitle;
    static const QString kSection;

private:
    // The editor's window, activated; 0 when it is missing or cannot be
    // activated.
    KeystrokeSink::WindowId activateEditor();
    // A keystroke and the session-log line written once the editor has
    // processed it (none: nothing is logged).
    struct Keystroke {
        const char* keys;
        const char* logLine;
    };
    // Sends the keystrokes in order; false (and nothing more sent) as soon
    // as one is not delivered.
    bool sendKeys(KeystrokeSink::WindowId window, std::initializer_list<Keystroke> keystrokes);
    void reportFailure(const QString& text);

    const SettingsStore& m_store;
    Host m_host;
    std::unique_ptr<KeystrokeSink> m_ownSink;
    std::unique_ptr<ProgramStarter> m_ownStarter;
    KeystrokeSink& m_sink;
    ProgramStarter& m_starter;
    bool bLabelEditorClosed = true;
    // The editor process this printer started (0: none).
    qint64 m_editorPid = 0;
    QElapsedTimer m_sinceStart;
    int m_startWaitMs = 15000;
};
