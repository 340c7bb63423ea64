#pragma once
// Data capture on the main window: the "DataCapt&ure" menu entries and the
// record, stop and auto-compare buttons, switching recording on and off, the
// capture and report files and folders, and auto compare, which re-runs every
// stored job of the job folder tree in demo mode, compares each run with its
// recorded capture, appends a summary to the report file and lists the
// results in the result viewer. It works on the main window through
// CaptureHost and on the controls the main window created.

#include <QString>
#include <QStringList>

class CaptureHost;
class QAction;
class frmDataCapture;
class QToolButton;

struct CaptureControls {
    QAction* mnuFileName = nullptr;
    QAction* mnuCapture = nullptr;
    QAction* mnuJobPath = nullptr;
    QAction* mnuDataCaptureFilePath = nullptr;
    QAction* mnuAutoCompare = nullptr;
    QAction* mnuDCReportFile = nullptr;
    QToolButton* cmdAutoCompare = nullptr;
    QToolButton* cmdRec = nullptr;
    QToolButton* cmdStopDC = nullptr; // its "tag" property: "None", "Rec" or "AutoComp"
};

class DataCaptureCommands {
public:
    DataCaptureCommands(const CaptureControls& controls, CaptureHost& host);

    // Connects the menu entries and buttons to the procedures below.
    void connectControls();

    // Recording is switched on (the check mark of "&Capture").
    bool InDataCapture() const;
    // The record button is visible and disabled: recording or auto compare.
    bool IsRec() const;
    void ToggleDataCapture(bool fromAutoCompare);
    void SetDataCaptureFileName(const QString& name, bool prompt);
    void SelectDCReportFile(const QString& strFileName, bool bPrompt);
    void SetDemoMode(int programmerType);
    bool AppendDCReport(const QString& text, bool header);
    // Start-up: the capture file and the report file from the settings.
    void SetDataCaptureFiles();

    // Menu entries and buttons.
    void mnuFileName_Click();
    void mnuCapture_Click();
    void mnuJobPath_Click();
    void mnuDataCaptureFilePath_Click();
    void mnuDCReportFile_Click();
    void cmdRec_Click();
    void cmdStopDC_Click();
    void AutoCompare();

    QString stopTag() const;
    bool abortRequested() const { return m_abort; }

private:
    // The summary of a run for the report, and the same for the session log
    // with the paths made safe for it.
    struct CompareSummary {
        QString report, log;
        void add(const QString& text)
        {
            report += text;
            log += text;
        }
    };
    // One entry of the job file list: load, search, run, compare, report.
    void CompareJob(const QString& job, const QStringList& captureDirs, frmDataCapture& viewer,
                    CompareSummary& summary);
    void setStopTag(const QString& tag);
    // A line for the programming window's status lines and the session log.
    void statusAndLog(const QString& text);

    CaptureControls ui;
    CaptureHost& m_host;
    bool m_abort = false;
    bool m_comparing = false;
};
