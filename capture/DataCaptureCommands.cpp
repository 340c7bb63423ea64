#include "DataCaptureCommands.h"

#include "CaptureHost.h"
#include "CaptureReport.h"
#include "DirectoryScan.h"
#include "ModalRunner.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "SessionLog.h"
#include "StationState.h"
#include "frmDataCapture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QToolButton>

namespace {

const QString kNone = QStringLiteral("None");
const QString kRec = QStringLiteral("Rec");
const QString kAutoComp = QStringLiteral("AutoComp");
const QString kReportFilter = QStringLiteral("Text Files (*.txt);;Log Files (*.log);;CSV Files (*.csv);;All Files (*)");
const QString kNoReport = QStringLiteral(
    "Cannot create the report file. Please check if the directory exists and no other application is using the file.");
const QString kNoValidFile = QStringLiteral("No file is valid. Please make sure the directory is correct.");

bool sameTag(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

DataCaptureCommands::DataCaptureCommands(const CaptureControls& controls, CaptureHost& host)
    : ui(controls)
    , m_host(host)
{ }

void DataCaptureCommands::connectControls()
{
    QObject::connect(ui.mnuFileName, &QAction::triggered, [this] { mnuFileName_Click(); });
    QObject::connect(ui.mnuCapture, &QAction::triggered, [this] { mnuCapture_Click(); });
    QObject::connect(ui.mnuJobPath, &QAction::triggered, [this] { mnuJobPath_Click(); });
    QObject::connect(ui.mnuDataCaptureFilePath, &QAction::triggered, [this] { mnuDataCaptureFilePath_Click(); });
    QObject::connect(ui.mnuAutoCompare, &QAction::triggered, [this] { AutoCompare(); });
    QObject::connect(ui.mnuDCReportFile, &QAction::triggered, [this] { mnuDCReportFile_Click(); });
    QObject::connect(ui.cmdAutoCompare, &QToolButton::clicked, [this] { AutoCompare(); });
    QObject::connect(ui.cmdRec, &QToolButton::clicked, [this] { cmdRec_Click(); });
    QObject::connect(ui.cmdStopDC, &QToolButton::clicked, [this] { cmdStopDC_Click(); });
}

QString DataCaptureCommands::stopTag() const
{
    return ui.cmdStopDC->property("tag").toString();
}

void DataCaptureCommands::setStopTag(const QString& tag)
{
    ui.cmdStopDC->setProperty("tag", tag);
}

void DataCaptureCommands::statusAndLog(const QString& text)
{
    m_host.AddStatusTextLine(text);
    m_host.WriteLogInfo(SessionLog::escapeOutside(text), true);
}

bool DataCaptureCommands::InDataCapture() const
{
    return ui.mnuCapture->isChecked();
}

bool DataCaptureCommands::IsRec() const
{
    return !ui.cmdRec->isHidden() && !ui.cmdRec->isEnabled();
}

// --- Recording -------------------------------------------------------------------------------------

void DataCaptureCommands::ToggleDataCapture(bool fromAutoCompare)
{
    ProgrammerEngine& engine = m_host.engine();
    ui.mnuCapture->setChecked(!ui.mnuCapture->isChecked());
    if (ui.mnuCapture->isChecked()) {
        if (!engine.ManualJobReady() || m_host.pgmrData().strJobName.isEmpty()) {
            ui.mnuCapture->setChecked(false);
            showMessage(QStringLiteral("Please save or load a corvane job file before recording the data."),
                        QStringLiteral("Job"), PromptIcon::Error);
            return;
        }
        if (!fromAutoCompare) {
            ui.cmdRec->setEnabled(false);
            ui.cmdStopDC->setEnabled(true);
            ui.cmdAutoCompare->setEnabled(false);
            if (sameTag(stopTag(), kNone))
                setStopTag(kRec);
        }
        m_host.AddSuffix(QStringLiteral(" {Recording Data}"), false);
        m_host.UpdateFormCaption();
        engine.StartDataCapture();
        return;
    }
    if (!fromAutoCompare) {
        ui.cmdRec->setEnabled(true);
        ui.cmdStopDC->setEnabled(false);
        ui.cmdAutoCompare->setEnabled(true);
        if (sameTag(stopTag(), kRec))
            setStopTag(kNone);
    }
    engine.StopDataCapture();
    m_host.AddSuffix(QString(), false);
    m_host.UpdateFormCaption();
}

void DataCaptureCommands::cmdRec_Click()
{
    ToggleDataCapture(false);
}

void DataCaptureCommands::mnuCapture_Click()
{
    // The entry's own check-mark change is undone: ToggleDataCapture decides it.
    ui.mnuCapture->setChecked(!ui.mnuCapture->isChecked());
    ToggleDataCapture(false);
}

void DataCaptureCommands::cmdStopDC_Click()
{
    m_abort = true;
    // During auto compare only the abort flag counts.
    if (sameTag(stopTag(), kRec)) {
        m_host.AbortCommand();
        ToggleDataCapture(false);
    }
}

// --- Files and folders ---------------------------------------------------------------------------

void DataCaptureCommands::SetDataCaptureFileName(const QString& name, bool prompt)
{
    ProgrammerEngine& engine = m_host.engine();
    ProgrammerClass& data = m_host.pgmrData();
    if (prompt) {
        const QString chosen = Prompter::instance().openFileName(QStringLiteral("File Name"), name, QString());
        if (chosen.isEmpty())
            return;
        engine.DataCaptureFileName(chosen);
        data.strDataCaptureFileName = chosen;
    } else {
        data.strDataCaptureFileName = name;
        engine.DataCaptureFileName(name);
    }
    ui.mnuFileName->setText(QStringLiteral("&File Name    ") + engine.DataCaptureFileName());
    if (InDataCapture()) {
        if (prompt)
            ToggleDataCapture(false); // a file chosen by hand ends the recording
        else
            engine.StartDataCapture(); // recording goes on into the new file
    }
}

void DataCaptureCommands::mnuFileName_Click()
{
    SetDataCaptureFileName(m_host.pgmrData().strDataCaptureFileName, true);
}

void DataCaptureCommands::SelectDCReportFile(const QString& strFileName, bool bPrompt)
{
    ProgrammerClass& data = m_host.pgmrData();
    if (bPrompt) {
        QString chosen;
        for (;;) {
            chosen = Prompter::instance().saveFileName(QStringLiteral("Report File"), strFileName, kReportFilter);
            if (chosen.isEmpty())
                return;
            if (QFileInfo(chosen).absoluteDir().exists())
                break;
            showMessage(QStringLiteral("Cannot find the the directory of ") + chosen, QStringLiteral("Report File"),
                        PromptIcon::Error);
            m_host.WriteLogInfo(QStringLiteral("Error Message: Cannot find the the directory of ") +
                                    SessionLog::escapeOutside(chosen),
                                true);
        }
        data.strDataCaptureReportFileName = chosen;
    } else {
        data.strDataCaptureReportFileName = strFileName;
    }
    ui.mnuDCReportFile->setText(QStringLiteral("&Report File    ") + data.strDataCaptureReportFileName);
}

void DataCaptureCommands::mnuDCReportFile_Click()
{
    SelectDCReportFile(m_host.pgmrData().strDataCaptureReportFileName, true);
}

void DataCaptureCommands::mnuJobPath_Click()
{
    ProgrammerClass& data = m_host.pgmrData();
    const std::optional<QString> chosen = m_host.ChooseFolder(data.strDataCaptureJobPath);
    if (!chosen)
        return;
    data.strDataCaptureJobPath = *chosen;
    ui.mnuJobPath->setText(QStringLiteral("&Job Path   ") + *chosen);
}

void DataCaptureCommands::mnuDataCaptureFilePath_Click()
{
    ProgrammerClass& data = m_host.pgmrData();
    const std::optional<QString> chosen = m_host.ChooseFolder(data.strDataCaptureFilePath);
    if (!chosen)
        return;
    data.strDataCaptureFilePath = *chosen;
    ui.mnuDataCaptureFilePath->setText(QStringLiteral("File &Path   ") + *chosen);
    m_host.engine().DataCaptureFilePath(*chosen);
}

void DataCaptureCommands::SetDataCaptureFiles()
{
    SetDataCaptureFileName(m_host.pgmrData().strDataCaptureFileName, false);
    SelectDCReportFile(m_host.pgmrData().strDataCaptureReportFileName, false);
}

bool DataCaptureCommands::AppendDCReport(const QString& text, bool header)
{
    return CaptureReport::append(m_host.pgmrData().strDataCaptureReportFileName, text, header,
                                 CaptureReport::generalNow());
}

void DataCaptureCommands::SetDemoMode(int programmerType)
{
    ProgrammerEngine& engine = m_host.engine();
    ProgrammerClass& data = m_host.pgmrData();
    data.udtParallelPort = 0;
    data.udtPgmrType = programmerType;
    engine.SelectProgrammerModel(programmerType);
    engine.ParallelPort(0);
    m_host.UpdateFormCaption();
    m_host.SetHandlerStateInfo();
    if (engine.ParallelPort() != 0)
        statusAndLog(QStringLiteral("Failed to set the demo mode."));
}

// --- Auto compare -----------------------------------------------------------------------------

void DataCaptureCommands::CompareJob(const QString& job, const QStringList& captureDirs, frmDataCapture& viewer,
                                     CompareSummary& summary)
{
    ProgrammerEngine& engine = m_host.engine();
    const QString& br = CaptureReport::kLineBreak;
    // Paths keep their case for the files; the texts show them in upper case.
    const QString P = job.toUpper();
    statusAndLog(QStringLiteral("Found ") + P);
    if (QFileInfo(job).isDir())
        return;
    statusAndLog(P + QStringLiteral(" is not a directory."));
    if (!P.endsWith(QLatin1String(".CORVANE"))) {
        statusAndLog(P + QStringLiteral(" is not a Corvane Ledgerline file."));
        return;
    }
    statusAndLog(P + QStringLiteral(" is a Corvane Ledgerline file."));
    if (!m_host.LoadJob(job))
        return;
    statusAndLog(P + QStringLiteral(" has been loaded."));
    summary.report += P;
    summary.log += SessionLog::escapeOutside(P);
    QFile::remove(engine.DataCaptureFilePath() + QStringLiteral("/DCTest.Dat"));
    m_host.AddStatusTextLine(QStringLiteral("Search ") + P);

    // The first directory that yields a recorded capture wins.
    QString recorded;
    for (const QString& dir : captureDirs) {
        if (dir.isEmpty() || m_abort || !recorded.isEmpty())
            break;
        recorded = engine.FindDataCaptureFile(dir);
        m_host.DoEvents();
    }
    if (m_abort)
        return;
    if (recorded.isEmpty()) {
        statusAndLog(QStringLiteral("Cannot find the responding DC file."));
        summary.add(QStringLiteral(" does not have a data file. Cannot test.") + br);
        viewer.AddItem(true, true, true, job, QStringLiteral("N/A"), QStringLiteral("N/A"),
                       P + QStringLiteral(" does not have a data file. Cannot test."));
        return;
    }

    // A fresh capture of one run of the job, in demo mode.
    SetDemoMode(engine.DemoProgrammerType());
    m_host.LoadJob(job);
    const QString fresh = engine.DataCaptureFilePath() + QStringLiteral("/DCTest.Dat");
    ui.mnuCapture->setChecked(true);
    ToggleDataCapture(true);
    SetDataCaptureFileName(fresh, false);
    statusAndLog(fresh + QStringLiteral(" is set as data capture file."));
    ui.mnuCapture->setChecked(false);
    ToggleDataCapture(true);
    statusAndLog(QStringLiteral("Enable Data Capture."));
    m_host.PressActionButton();
    ui.mnuCapture->setChecked(true);
    ToggleDataCapture(true);
    statusAndLog(QStringLiteral("Stop the data capture."));

    // The first directory whose recorded capture matches ends the comparison.
    bool matched = false;
    for (const QString& dir : captureDirs) {
        if (dir.isEmpty() || m_abort || matched)
            break;
        engine.DataCaptureFilePath(dir);
        matched = engine.MatchDataCapture(fresh);
        m_host.DoEvents();
    }
    engine.DataCaptureFilePath(m_host.pgmrData().strDataCaptureFilePath);
    if (matched) {
        viewer.AddItem(false, false, false, job, recorded, QStringLiteral("N/A"), QStringLiteral("No error found."));
        statusAndLog(fresh + QStringLiteral(" passed."));
        summary.add(QStringLiteral(" passed.") + br);
    } else if (!m_abort) {
        const QString difference = recorded + QStringLiteral("-Error");
        bool equal[4] = {true, true, true, true};
        for (int kind = 1; kind <= 3; ++kind)
            equal[kind] = engine.CompareDataCapture(kind, difference, recorded);
        viewer.AddItem(!equal[1], !equal[2], !equal[3], job, recorded, difference, QStringLiteral("Error(s) found."));
        statusAndLog(fresh + QStringLiteral(" did not pass."));
        summary.add(QStringLiteral(" did not pass.") + br);
    }
    engine.ParallelPort(0);
    engine.ParallelPort(1);
}

void DataCaptureCommands::AutoCompare()
{
    // The buttons are disabled while it runs; the menu entry must not start a second run.
    if (m_comparing)
        return;
    m_comparing = true;
    ProgrammerEngine& engine = m_host.engine();
    ProgrammerClass& data = m_host.pgmrData();
    const QString& br = CaptureReport::kLineBreak;

    // The station is given back as it was found, however the run ends.
    const StationState station = StationState::take(engine, data);
    const QString tag = stopTag();
    ui.cmdAutoCompare->setEnabled(false);
    setStopTag(kAutoComp);
    m_abort = false;
    CompareSummary summary;
    ui.cmdStopDC->setEnabled(true);
    ui.cmdRec->setEnabled(false);
    frmDataCapture viewer(
        engine, data, [this](const QString& file, bool prompt) { SelectDCReportFile(file, prompt); },
        m_host.dialogParent());

    if (!AppendDCReport(QString(), true)) {
        showMessage(kNoReport, QStringLiteral("Report File"), PromptIcon::Error);
        m_host.WriteLogInfo(QStringLiteral("Error Message: ") + kNoReport, true);
    } else {
        engine.ShowMessages(false);
        SetDemoMode(engine.DemoProgrammerType());
        data.bNoviceMode = false;
        engine.NoviceMode(false);
        m_host.WriteLogInfo(QStringLiteral("Set the Novice Mode to be false."), true);
        m_host.SelectTab(1);
        m_host.SetQuantityText(QStringLiteral("1"));
        m_host.AddStatusTextLine(QStringLiteral("Select the first tab."));

        const auto doEvents = [this] { m_host.DoEvents(); };
        QStringList jobFiles, unused;
        ScanDirectoryTree(data.strDataCaptureJobPath, jobFiles, unused, doEvents);
        QStringList captureDirs{data.strDataCaptureFilePath};
        QStringList noFiles;
        ScanDirectoryTree(data.strDataCaptureFilePath, noFiles, captureDirs, doEvents);

        for (const QString& job : jobFiles) {
            CompareJob(job, captureDirs, viewer, summary);
            m_host.DoEvents();
            if (m_abort) {
                m_abort = false;
                statusAndLog(QStringLiteral("Data Capture Auto Compare has been aborted."));
                summary.add(br + QStringLiteral("The operation has been aborted."));
                break;
            }
        }

        SetDataCaptureFileName(data.strDataCaptureFileName, false);
        if (!summary.report.isEmpty()) {
            AppendDCReport(summary.report, false);
            m_host.WriteLogInfo(summary.log, true);
            viewer.ReportFileName = data.strDataCaptureReportFileName;
            // Shown at its size: its first layout appends the table to the report.
            viewer.Form_Resize();
            runModal(viewer);
        } else {
            AppendDCReport(kNoValidFile, false);
            m_host.WriteLogInfo(kNoValidFile, true);
            showMessage(kNoValidFile, QStringLiteral("Result"), PromptIcon::Error);
        }
        engine.ShowMessages(true);
    }

    ui.cmdRec->setEnabled(true);
    ui.cmdAutoCompare->setEnabled(true);
    ui.cmdStopDC->setEnabled(false);
    setStopTag(tag);
    station.restore(engine, data);
    m_host.UpdateFormCaption();
    m_host.SetHandlerStateInfo();
    m_comparing = false;
}
