// The main window's Ledgerline job procedures: Load Job, Save Job and Save
// Job As, the job named on the command line, the integrity check and setup
// verification of a loaded job, the older-version conversion, and the
// automated- and inline-handler job files. The engine reads and writes the
// files; these procedures choose the names, ask for notes and keep the job's
// name and folder.

#include "frmMain.h"

#include "JobChecks.h"
#include "JobFileNames.h"
#include "JobNotes.h"
#include "JobReport.h"
#include "ModuleHelpers.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "StartupValues.h"
#include "frmLedgerlineNote.h"
#include "frmLgrReport.h"
#include "frmLgrSWHistory.h"
#include "frmProgram.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QToolButton>

#include <functional>

namespace {

const QString kJobInfo = QStringLiteral("JobInfo");
constexpr int kText = 2;
constexpr int kNoteText = 4;
constexpr int kOlderVersion = 50;

QString jobFilter(bool operatorMode)
{
    return operatorMode ? QStringLiteral("Corvane Job File (*.corvane)|*.corvane|All Files (*.*)|*.*")
                        : QStringLiteral("Corvane Job File (*.corvane)|*.corvane|Task Export File (*.tlk)|*.tlk|All "
                                         "Files (*.*)|*.*");
}

} // namespace

void frmMain::ConnectJobCommands()
{
    connect(m_ui.mnuLoadJob, &QAction::triggered, this, &frmMain::mnuLoadJob_Click);
    connect(m_ui.mnuSaveJob, &QAction::triggered, this, &frmMain::mnuSaveJob_Click);
    connect(m_ui.mnuSaveJobAs, &QAction::triggered, this, &frmMain::mnuSaveJobAs_Click);
    connect(m_ui.mnuViewNote, &QAction::triggered, this, &frmMain::mnuViewNote_Click);
    connect(m_ui.cmdLoadJob, &QToolButton::clicked, this, &frmMain::mnuLoadJob_Click);
    connect(m_ui.cmdSaveJob, &QToolButton::clicked, this, &frmMain::mnuSaveJob_Click);
}

QString frmMain::GetSoftwareVersion()
{
    return VersionLine();
}

bool frmMain::AutoHandlerConfigured() const
{
    return m_pgmrData && (m_pgmrData->udtHandlerType == 1 || m_pgmrData->udtHandlerType == 2);
}

void frmMain::RestoreHandlerAfterJob()
{
    JobHandler& handler = jobHandler();
    handler.JobFileBusy(false);
    if (AutoHandlerConfigured()) {
        handler.HandlerEnabled(true);
        // Written back unchanged: the control refreshes its own mode display.
        handler.OperatorMode(handler.OperatorMode());
    }
}

// Every job step runs with the menus, operations and settings locked, the
// current choices pushed into the engine first.
void frmMain::BeginJobFrame()
{
    EnableMenu(false);
    if (frmP) {
        frmP->EnableOperations(false);
        frmP->EnableOperationSettings(false);
        frmP->SetOperationOptions();
    }
}

void frmMain::EndJobFrame(bool readBack)
{
    if (frmP) {
        if (readBack)
            frmP->GetOperationSetting();
        frmP->EnableOperationSettings(true);
        frmP->EnableOperations(true);
    }
    EnableMenu(true);
    if (frmP)
        frmP->SetButtonStates();
}

void frmMain::SetSetModePositions()
{
    if (m_pgmrData->udtSetMode == 1 || !frmP) {
        CorvaneProgrammer.DataPosition(0);
        CorvaneProgrammer.BankNumber(0);
        return;
    }
    CorvaneProgrammer.DataPosition(qMax(0, frmP->cboDatPos->currentIndex()));
    CorvaneProgrammer.BankNumber(qMax(0, frmP->cboBankNum->currentIndex()));
}

QString frmMain::ReadJobText(const QString& key, int kind, int* result)
{
    int size = 0;
    QString value;
    const int rc = CorvaneProgrammer.ReadJobValue(kJobInfo, key, kind, QString(), size, value);
    if (result)
        *result = rc;
    return rc == 0 ? value : QString();
}

// --- Load Job ---------------------------------------------------------------------------------------------

void frmMain::mnuLoadJob_Click()
{
    if (!m_pgmrData)
        return;
    ProgrammerClass& data = *m_pgmrData;
    JobHandler& handler = jobHandler();
    if (AutoHandlerConfigured())
        handler.HandlerEnabled(false);
    handler.JobFileBusy(true);

    dlgCommonDialog.DialogTitle = QStringLiteral("Load Job");
    dlgCommonDialog.FileName.clear();
    dlgCommonDialog.Filter = jobFilter(data.bOperatorMode);
    dlgCommonDialog.InitDir = data.strJobDir;
    const std::optional<QString> chosen = dlgCommonDialog.ShowOpen();
    bool accepted = false;
    bool converted = true;
    if (chosen) {
        const bool novice = CorvaneProgrammer.NoviceMode();
        CorvaneProgrammer.NoviceMode(false);
        data.strJobDir = JobFileNames::JobDirOf(*chosen);
        BeginJobFrame();
        data.lgrType = 1;
        accepted = LoadJob(*chosen) && !m_jobRefused;
        EndJobFrame(true);
        CorvaneProgrammer.NoviceMode(novice);
        if (CorvaneProgrammer.BufferSize() != 0)
            handler.UpdateSkuaMarker();
        converted = LgrConversionPrompt();
    }
    RestoreHandlerAfterJob();
    // Only a job that loaded and was accepted is written again, and an older
    // file only once its backup exists.
    if (chosen && accepted && converted)
        SilentJobReSave();
}

void frmMain::SilentJobReSave()
{
    const QScopedValueRollback silent(m_silentJobSave, true);
    CorvaneProgrammer.SilentJobSave(true);
    const bool showMessages = CorvaneProgrammer.ShowMessages();
    CorvaneProgrammer.ShowMessages(false);
    mnuSaveJob_Click();
    CorvaneProgrammer.ShowMessages(showMessages);
    CorvaneProgrammer.SilentJobSave(false);
}

bool frmMain::LoadJob(const QString& path)
{
    ProgrammerClass& data = *m_pgmrData;
    const QString previousJob = data.strJobName;
    lgrConversion.bOldManualJob = false;
    data.strJobName = path;
    m_jobRefused = false;

    // The engine raises JobLoaded (LgrJobLoaded), the note, the history and
    // the import while it loads.
    int result = CorvaneProgrammer.LoadJobFile(path);
    if (result == kOlderVersion) {
        lgrConversion.strOldManualJob = path;
        lgrConversion.bOldManualJob = true;
        result = 0;
        CorvaneProgrammer.JobFileState(0);
    } else {
        CorvaneProgrammer.JobFileState(1);
    }
    if (result != 0) {
        // A file that did not load is not the current job: a later Save Job
        // must not write over it. A refused job has already replaced the
        // setup, so no job is current then.
        data.strJobName = m_jobRefused ? QString() : previousJob;
    }

    data.bVerifyChecksum = CorvaneProgrammer.JobVerifyChecksum();
    if (frmP)
        frmP->SetDeviceConfigureOptions();
    data.lngFileCSum = int(CorvaneProgrammer.BufferChecksum());
    data.lngFileSize = CorvaneProgrammer.BufferSize();
    if (frmP) {
        frmP->SetDisplayInfo();
        frmP->UpdateFormCaption();
    }
    return result == 0;
}

// Engine notice JobLoaded: the integrity check of a job that came with an
// automated-handler job file, then the setup verification.
int frmMain::LgrJobLoaded(int jobKind)
{
    if (!m_pgmrData)
        return 0;
    ProgrammerClass& data = *m_pgmrData;
    const quint32 mask = CorvaneProgrammer.JobCrcMask();
    lLgrCRC = int(CorvaneProgrammer.JobFileCrc());
    CorvaneProgrammer.JobIntegrityOk(true);
    const bool failed = !JobIntegrityPasses(data.lgrType, quint32(lLgrCRC), quint32(lLgrAutoStoredCRC), mask);
    if (failed) {
        ClearBuffer();
        showMessage(IntegrityFailedText(), QStringLiteral("Ledgerline Loading Error"), PromptIcon::Error);
        if (frmP)
            frmP->AddStatusTextLine(IntegrityFailedText());
        CorvaneProgrammer.JobIntegrityOk(false);
        m_jobRefused = true;
    }
    const int kind = data.lgrType == 1 ? jobKind : data.lgrType;
    if (!ShowJobReport(kind, failed, false)) {
        ClearBuffer();
        m_jobRefused = true;
        return 1;
    }
    return 0;
}

bool frmMain::ShowJobReport(int kind, bool bShowCorvaneJobPage, bool bJobError)
{
    if (!CorvaneProgrammer.ShowMessages() || !m_pgmrData)
        return true;
    ProgrammerClass& data = *m_pgmrData;
    ManualJobFacts manual;
    manual.bufferFileName = data.strFileName;
    manual.checksum = CorvaneProgrammer.BufferChecksum();
    manual.deviceName = CorvaneProgrammer.DeviceName();
    manual.strJobNote = data.strJobNote;
    // While a job loads, its own note is the one to verify: the program hears
    // of it only after this report.
    int rc = 0;
    const QString loadingNote = ReadJobText(QStringLiteral("Note"), kNoteText, &rc);
    if (rc == 0 && kind != 3)
        manual.strJobNote = loadingNote;
    const HandlerJobFacts job{data.strJobName, data.strLgrAutoNote, data.strLgrInlineJobName, data.strLgrInlineNote};

    frmLgrReport report(data.lgrType, bShowCorvaneJobPage, bJobError, this);
    report.AddItems(JobReportItems(kind, bShowCorvaneJobPage, manual, job, jobHandler()));
    return report.Run();
}

bool frmMain::ShowJobHistory(const QString& history)
{
    frmLgrSWHistory dialog(history, this);
    return dialog.Run();
}

bool frmMain::LgrConversionPrompt()
{
    return JobConversion::LgrConversionPrompt(lgrConversion);
}

void frmMain::JobConversionPrompt()
{
    LgrConversionPrompt();
}

// --- Save Job and Save Job As -------------------------------------------------------------------------------

void frmMain::mnuSaveJob_Click()
{
    if (!m_pgmrData || !frmP)
        return;
    ProgrammerClass& data = *m_pgmrData;
    const SaveJobFacts facts{frmP->GetDeviceInfo(), frmP->GetBufferInfo(), CorvaneProgrammer.DeviceName(),
                             CorvaneProgrammer.AlgConfigValue(QStringLiteral("EXTRA_CMDS"))};
    if (const std::optional<JobRefusal> refusal = SaveJobRefusal(facts, m_silentJobSave)) {
        showMessage(refusal->text, refusal->title, PromptIcon::Error);
        return;
    }
    JobHandler& handler = jobHandler();
    if (AutoHandlerConfigured())
        handler.HandlerEnabled(false);
    handler.JobFileBusy(true);
    SetSetModePositions();

    if (data.strJobName.isEmpty()) {
        mnuSaveJobAs_Click();
        return;
    }
    {
        frmLedgerlineNote note(data, GetSoftwareVersion(), m_startup.UserName, this);
        note.lgrType = 1;
        // A silent save opens no dialog: the job keeps its note history.
        if (!m_silentJobSave)
            note.ShowSave();
        if (!note.bCancel) {
            BeginJobFrame();
            {
                // The engine asks for the note of the current kind: the manual one.
                const QScopedValueRollback manual(data.lgrType, 1);
                CorvaneProgrammer.SaveJobFile(data.strJobName);
            }
            EndJobFrame(false);
        }
    }
    if (CorvaneProgrammer.BufferSize() != 0)
        handler.UpdateSkuaMarker();
    RestoreHandlerAfterJob();
    lgrConversion.bConversionPending = false;
}

void frmMain::mnuSaveJobAs_Click()
{
    if (!m_pgmrData || !frmP)
        return;
    ProgrammerClass& data = *m_pgmrData;
    data.lgrType = 1;
    const SaveJobFacts facts{frmP->GetDeviceInfo(), frmP->GetBufferInfo(), CorvaneProgrammer.DeviceName(), QString()};
    if (const std::optional<JobRefusal> refusal = SaveJobAsRefusal(facts)) {
        showMessage(refusal->text, refusal->title, PromptIcon::Error);
        return;
    }
    if (data.bRemindToVerifyChecksum) {
        const QString text = data.bVerifyChecksum
            ? QStringLiteral("The verify checksum is enabled. Do you want to continue to save the job?")
            : QStringLiteral("The verify checksum is disabled. Do you want to continue to save the job?");
        if (Prompter::instance().message(text, QStringLiteral("Verify Checksum"), PromptIcon::Question,
                                         PromptButtons::YesNo) == PromptAnswer::No)
            return;
    }
    JobHandler& handler = jobHandler();
    if (AutoHandlerConfigured())
        handler.HandlerEnabled(false);
    handler.JobFileBusy(true);
    SetSetModePositions();

    dlgCommonDialog.DialogTitle = QStringLiteral("Save Job As");
    dlgCommonDialog.FileName.clear();
    dlgCommonDialog.Filter = QStringLiteral("Corvane Job File (*.corvane)|*.corvane|All Files (*.*)|*.*");
    dlgCommonDialog.InitDir = data.strJobDir;
    std::optional<QString> chosen = dlgCommonDialog.ShowSave();
    // The chooser leaves the question before replacing a file to its caller.
    if (chosen && QFileInfo::exists(*chosen) &&
        Prompter::instance().message(
            QFileInfo(*chosen).fileName() + QStringLiteral(" already exists.\nDo you want to replace it?"),
            QStringLiteral("Save Job As"), PromptIcon::Warning, PromptButtons::YesNo) != PromptAnswer::Yes)
        chosen.reset();
    if (chosen) {
        const QString previousName = data.strJobName;
        const QString previousDir = data.strJobDir;
        data.strJobName = *chosen;
        data.strJobDir = JobFileNames::JobDirOf(*chosen);
        if (!AskNewJobNote(1, data.strJobNote)) {
            // Nothing was written: the job stays the one it was.
            data.strJobName = previousName;
            data.strJobDir = previousDir;
        } else {
            if (!data.strJobDir.isEmpty() && !QDir(data.strJobDir).exists())
                MakeDirectoryPath(data.strJobDir);
            BeginJobFrame();
            CorvaneProgrammer.JobFileState(3);
            CorvaneProgrammer.SaveJobFile(data.strJobName);
            EndJobFrame(false);
        }
        if (CorvaneProgrammer.BufferSize() != 0)
            handler.UpdateSkuaMarker();
    }
    frmP->UpdateFormCaption(true);
    RestoreHandlerAfterJob();
    lgrConversion.bConversionPending = false;
}

void frmMain::mnuViewNote_Click()
{
    if (!m_pgmrData)
        return;
    frmLedgerlineNote note(*m_pgmrData, GetSoftwareVersion(), m_startup.UserName, this);
    note.lgrType = 1;
    note.ShowNote();
}

// --- Jobs at start ----------------------------------------------------------------------------------------

void frmMain::AutoLoadJobAtStart()
{
    if (!m_pgmrData || !frmP || !m_pgmrData->bAutoLoadJob || !m_pgmrData->bOperatorMode)
        return;
    const QString name = m_pgmrData->strJobName;
    if (name.isEmpty()) {
        frmP->AddStatusTextLine(QStringLiteral("No job file was selected in previous launches! Cannot load any job!"));
        return;
    }
    CorvaneProgrammer.LoadJobFile(name);
    frmP->AddStatusTextLine(QStringLiteral("Job ") + name + QStringLiteral(" loaded."));
}

// --- The job named on the command line ----------------------------------------------------------------------

void frmMain::OpenStartupJobFile(const QString& path)
{
    if (!m_pgmrData)
        return;
    ProgrammerClass& data = *m_pgmrData;
    const int opened = CorvaneProgrammer.OpenJobFile(path);
    const QString type =
        opened == 0 || opened == kOlderVersion ? ReadJobText(QStringLiteral("CorvaneType"), kText) : QString();
    CorvaneProgrammer.CloseJobFile();

    if (type == QLatin1String("Lgr")) {
        data.lgrType = 1;
        BeginJobFrame();
        LoadJob(path);
        EndJobFrame(true);
        if (CorvaneProgrammer.BufferSize() != 0)
            jobHandler().UpdateSkuaMarker();
        return;
    }
    const auto loadHandlerJob = [&](const std::function<void(int&)>& load) {
        if (frmP)
            frmP->AddStatusTextLine(QStringLiteral("Loading ") + path + QStringLiteral("..."));
        int result = 0;
        load(result);
        if (frmP)
            frmP->AddStatusTextLine(result != 0 ? QStringLiteral("Failed to load ") + path + QLatin1Char('.')
                                                : path + QStringLiteral(" loaded."));
    };
    if (type == QLatin1String("LgrInline")) {
        data.lgrType = 3;
        if (data.udtHandlerType != 3) {
            showMessage(QStringLiteral("This is a Ledgerline File for inline handler. Please use File/Configure to "
                                       "switch to Skua Mode and load the\r\nLedgerline Auto file from the inline "
                                       "handler window."),
                        QStringLiteral("Mode Error"), PromptIcon::Error);
            return;
        }
        loadHandlerJob([&](int& result) { LoadLgrInlineFile(path, result, true); });
    } else if (type == QLatin1String("LgrAuto")) {
        data.lgrType = 2;
        if (!AutoHandlerConfigured()) {
            showMessage(QStringLiteral("This is a Ledgerline File for auto handler. Please use File/Configure to "
                                       "switch to Skua Mode and load the\r\nLedgerline Auto file from the Skua handler "
                                       "window."),
                        QStringLiteral("Mode Error"), PromptIcon::Error);
            return;
        }
        loadHandlerJob([&](int& result) { ReadLgrAutoFile(path, result, true); });
    }
    // Any other type loads nothing.
}

// --- Automated-handler job files ----------------------------------------------------------------------------

void frmMain::LoadLgrAutoFile(const QString& lpszFileName, int& plRtn)
{
    ReadLgrAutoFile(lpszFileName, plRtn, true);
    const bool converted = LgrConversionPrompt();
    // As after Load Job: never a re-save over a job that did not load as one.
    if (plRtn == 0 && !m_jobRefused && converted)
        SilentJobReSave();
}

void frmMain::ReadLgrAutoFile(const QString& path, int& result, bool openFirst)
{
    if (!m_pgmrData)
        return;
    ProgrammerClass& data = *m_pgmrData;
    JobHandler& handler = jobHandler();
    lgrConversion.bOldAutoJob = false;
    lLgrAutoStoredCRC = 0;
    lLgrCRC = 0;
    data.lgrType = 2;
    m_jobRefused = false;

    result = 0;
    if (openFirst) {
        result = CorvaneProgrammer.OpenJobFile(path);
        if (result == kOlderVersion) {
            lgrConversion.strOldAutoJob = path;
            lgrConversion.bOldAutoJob = true;
            result = 0;
        }
    }
    if (result != 0)
        return;

    // Date, time and user are read and not used.
    for (const char* key : {"Date", "Time", "User"})
        ReadJobText(QLatin1String(key), kText);
    QString manualJob;
    if (ReadJobText(QStringLiteral("CorvaneType"), kText) != QLatin1String("LgrAuto")) {
        showMessage(QStringLiteral("This is not an Auto Handler Job file. Please reselect the file."),
                    QStringLiteral("File Type Error"), PromptIcon::Error);
        result = -1;
    } else {
        BeginJobFrame();
        int rc = 0;
        data.strLgrAutoNote = ReadJobText(QStringLiteral("Note"), kNoteText, &rc);
        if (rc == 0)
            manualJob = ReadJobText(QStringLiteral("LgrFileName"), kText, &rc);
        if (rc == 0) {
            result = handler.LoadHandlerJobData();
            if (result == 0 && !m_startup.StartupJobFile.isEmpty())
                handler.StartupAutoJobFile(m_startup.StartupJobFile);
        }
        if (!CorvaneProgrammer.JobFileValid())
            result = -1;
        EndJobFrame(false);
    }
    lLgrAutoStoredCRC = int(CorvaneProgrammer.JobFileCrc());
    CorvaneProgrammer.CloseJobFile();

    if (manualJob.isEmpty() || result != 0) {
        ClearBuffer();
        return;
    }
    // The integrity check runs on the engine's JobLoaded during this load.
    BeginJobFrame();
    result = LoadJob(manualJob) && !m_jobRefused ? 0 : -1;
    EndJobFrame(true);
}

void frmMain::SaveLgrAutoFile(const QString& lpszFileName, int& plRtn)
{
    if (!m_pgmrData)
        return;
    ProgrammerClass& data = *m_pgmrData;
    data.lgrType = 2;
    if (!CorvaneProgrammer.ManualJobReady() || data.strJobName.isEmpty()) {
        plRtn = -1;
        showMessage(QStringLiteral("To save an auto handler Ledgerline File, a mannual handler Ledgerline must be "
                                   "loaded/saved first."),
                    QStringLiteral("Saveing Error"), PromptIcon::Error);
        return;
    }
    if (lgrConversion.bConversionPending) {
        showMessage(QStringLiteral("Because an older version of the Ledger Line was detected,\r\nthe ") +
                        data.strJobName + QStringLiteral(" file will be saved before continuing."),
                    QApplication::applicationName(), PromptIcon::Information);
        mnuSaveJob_Click();
        data.lgrType = 2;
        if (lgrConversion.bConversionPending) {
            plRtn = -1;
            showMessage(QStringLiteral("\t!Error!\r\nThe ") + data.strJobName +
                            QStringLiteral(" file was NOT saved.\r\nCannot save ") + lpszFileName +
                            QStringLiteral(" until ") + data.strJobName + QStringLiteral("is saved first."),
                        QApplication::applicationName(), PromptIcon::Error);
            return;
        }
    }
    if (!AskNewJobNote(2, data.strLgrAutoNote)) {
        plRtn = -1; // nothing was saved
        return;
    }
    BeginJobFrame();
    int result = CorvaneProgrammer.CreateAutoJobFile(lpszFileName);
    if (result == 0) {
        result = CorvaneProgrammer.WriteJobValue(kJobInfo, QStringLiteral("LgrFileName"), kText, QString(),
                                                 int(data.strJobName.size()), data.strJobName);
        if (result == 0)
            result = jobHandler().SaveHandlerJobData();
        // The created file is always closed, whatever failed after it.
        CorvaneProgrammer.CloseJobFile();
    }
    plRtn = result;
    EndJobFrame(false);
}

// --- Inline-handler job files -------------------------------------------------------------------------------

void frmMain::LoadLgrInlineFile(const QString& lpszJobName, int& lpRtn, bool bDoParseFirst)
{
    if (!m_pgmrData)
        return;
    ProgrammerClass& data = *m_pgmrData;
    JobHandler& handler = jobHandler();
    data.lgrType = 3;
    m_jobRefused = false;
    int result = 0;
    if (bDoParseFirst) {
        result = CorvaneProgrammer.OpenJobFile(lpszJobName);
        if (result == kOlderVersion) {
            lgrConversion.strOldInlineJob = lpszJobName;
            lgrConversion.bOldInlineJob = true;
            result = 0;
        }
    }
    if (result != 0) {
        lpRtn = -1;
        ClearBuffer();
        CorvaneProgrammer.CloseJobFile();
        return;
    }
    for (const char* key : {"Date", "Time", "User"})
        ReadJobText(QLatin1String(key), kText);
    if (ReadJobText(QStringLiteral("CorvaneType"), kText) != QLatin1String("LgrInline")) {
        showMessage(QStringLiteral("This is not an Inline Job file. Please reselect the file."),
                    QStringLiteral("File Type Error"), PromptIcon::Error);
        lpRtn = -1;
        CorvaneProgrammer.CloseJobFile();
        return;
    }

    BeginJobFrame();
    int rc = 0;
    data.strLgrInlineNote = ReadJobText(QStringLiteral("Note"), kNoteText, &rc);
    if (rc == 0) {
        result = handler.LoadHandlerJobData();
        if (result == 0 && !m_startup.StartupJobFile.isEmpty())
            handler.LgrInlineJobName(m_startup.StartupJobFile);
    }
    const bool valid = CorvaneProgrammer.JobFileValid();
    CorvaneProgrammer.CloseJobFile();
    EndJobFrame(false);

    if (result != -1 && valid) {
        bool jobLoaded = false;
        const QString entry = handler.InlineJobEntry(1);
        if (entry.toUpper().contains(QLatin1String(".CORVANE"))) {
            jobLoaded = true;
            BeginJobFrame();
            result = LoadJob(entry) && !m_jobRefused ? 0 : -1;
            EndJobFrame(true);
        }
        if (result != -1 && !jobLoaded && !ShowJobReport(3, false, false)) {
            if (frmP)
                frmP->AddStatusTextLine(QStringLiteral("Job loading has been cancelled..."));
            result = -1;
        }
    }
    if (result == -1 || !valid) {
        result = -1;
        ClearBuffer();
    }
    lpRtn = result;
}

void frmMain::SaveLgrInlineFile(const QString& lpszJobName, int& lpRtn)
{
    if (!m_pgmrData)
        return;
    ProgrammerClass& data = *m_pgmrData;
    data.lgrType = 3;
    if (!AskNewJobNote(3, data.strLgrInlineNote)) {
        lpRtn = -1; // nothing was saved
        return;
    }
    BeginJobFrame();
    int result = CorvaneProgrammer.CreateInlineJobFile(lpszJobName);
    if (result == 0) {
        result = jobHandler().SaveHandlerJobData();
        CorvaneProgrammer.CloseJobFile();
    }
    lpRtn = result;
    EndJobFrame(false);
}

bool frmMain::AskNewJobNote(int kind, const QString& history)
{
    // A first note is entered on its own; once the kind has a history the
    // operator may also remove it.
    frmLedgerlineNote note(*m_pgmrData, GetSoftwareVersion(), m_startup.UserName, this);
    note.lgrType = kind;
    if (history.isEmpty())
        note.ShowSave();
    else
        note.ShowSaveAs();
    return !note.bCancel;
}
