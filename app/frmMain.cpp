#include "frmMain.h"

#include "Paths.h"
#include "ProgramWindowAdapter.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "QuantityRules.h"
#include "StartupValues.h"
#include "Twips.h"
#include "ProgramDataPattern.h"
#include "frmProgram.h"
#include "frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QToolButton>

#include <optional>

namespace {

QString hex(int value)
{
    return QString::number(uint(value), 16).toUpper();
}

// Start-up error boxes for the results of LoadAlgorithmDatabase.
void ShowAlgorithmDatabaseError(int result)
{
    switch (result) {
    case 0x71:
        showMessage(
            QStringLiteral("CorvaneEng.dll and CorvaneAlg.db versions mismatched (0x71).  Exiting the software, "
                           "contact Corvane Technical Support."),
            QStringLiteral("Version Mismatch"), PromptIcon::Error);
        break;
    case 0x7E:
        showMessage(QStringLiteral("CorvanePgmr.ocx internal error (0x7E).  Exiting the software, contact Corvane "
                                   "Technical Support."),
                    QStringLiteral("CorvanePgmr.ocx error"), PromptIcon::Error);
        break;
    default:
        showMessage(QStringLiteral("Error loading CorvaneAlg.db.  Exiting the software, contact Corvane Technical "
                                   "Support."),
                    QStringLiteral("Algo Database Error"), PromptIcon::Error);
        break;
    }
}

} // namespace

// The icons and the support desk's contact values live in the app library.
static void initResources()
{
    Q_INIT_RESOURCE(tessaly);
}

frmMain::frmMain(ProgrammerEngine& engine, StartupValues& startup, frmSplash* splash)
    : CorvaneProgrammer(engine)
    , m_startup(startup)
    , m_splash(splash)
    , m_log(Paths::logFolder())
    , m_commands(m_ui, engine, startup, *this)
    , m_notices(engine, m_store, *this)
{
    initResources();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QApplication::applicationName());
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdiArea);
    mdiArea->viewport()->installEventFilter(this);
    CreateMenus();
    CreateToolBar();
    ConnectLedgerlineModeCommands();
    ConnectMarkerCommands();
    CreateDataCapture();

    m_log.setJobStartLines([this] {
        // The job mode and the programming window's device and data-pattern lines.
        const bool operatorMode = m_pgmrData && m_pgmrData->bOperatorMode;
        return SessionLog::JobStartLines{
            VersionLine(), operatorMode ? QStringLiteral("Operator Mode") : QStringLiteral("Supervisor Mode"),
            frmP ? frmP->txtDevice->text() : QString(), frmP ? frmP->txtFile->text() : QString()};
    });
    // The log tells once when it cannot keep a line anywhere: the operator
    // must know that this session goes unrecorded.
    m_log.setWriteFailureHandler([this](const QString& text) {
        if (frmP)
            frmP->AddStatusTextLine(text);
        showMessage(text, QStringLiteral("Session Log"), PromptIcon::Warning);
    });
}

frmMain::~frmMain()
{
    CorvaneProgrammer.setNoticeSink(nullptr);
    if (vwBufViewer)
        vwBufViewer->setEventSink(nullptr);
    setManualHandler(nullptr);
    // A start-up that ended early never handed the programming window to the
    // client area, which would otherwise own it.
    if (frmP && !frmP->parent())
        delete frmP;
}

QString frmMain::VersionLine()
{
    const int v = CorvaneProgrammer.EngineVersion();
    return (CorvaneProgrammer.AlternateFamily() ? QStringLiteral("DTessaly ") : QStringLiteral("Tessaly ")) +
        hex(v / 65536) + QLatin1Char('.') + hex((v & 0xFFFF) / 256) + QLatin1Char('.') + hex(v & 0xFF) +
        QStringLiteral("  Algo DB Rev. ") + hex(CorvaneProgrammer.AlgorithmDbRevision());
}

void frmMain::WriteLogInfo(const QString& text, bool timeStamp)
{
    m_log.WriteLogInfo(text, timeStamp);
}

void frmMain::Form_Load()
{
    m_log.StartNewRun();
    CreateHandlerContainer();

    // Data capture menu and buttons are shown; stop starts disabled.
    m_ui.mnuDataCapture->menuAction()->setVisible(true);
    m_ui.cmdAutoCompare->show();
    m_ui.cmdRec->show();
    m_ui.cmdStopDC->show();
    m_ui.cmdStopDC->setEnabled(false);

    CorvaneProgrammer.ApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(TESSALY_VERSION_MAJOR).arg(TESSALY_VERSION_MINOR).arg(TESSALY_VERSION_PATCH));
    WriteLogInfo(VersionLine(), false);
    ShowAlternateFamilyMenus(CorvaneProgrammer.AlternateFamily());

    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    WriteLogInfo(QStringLiteral("Date: ") + locale.toString(now.date(), QLocale::LongFormat), false);
    WriteLogInfo(QStringLiteral("Time: ") + locale.toString(now.time(), QLocale::LongFormat), false);
    // The line break plus the log's own gives the empty line after the block.
    WriteLogInfo(QStringLiteral("User: ") + SessionLog::escapeOutside(m_startup.UserName) + QStringLiteral("\r\n"),
                 false);

    frmP = new frmProgram(CorvaneProgrammer, *this);
    frmP->setSiteBoxFactory(m_siteBoxFactory);
    frmP->showDataPatternDialog = DataPatternDialogHook(CorvaneProgrammer, [this] { return ViewBuffer_Click(); });
    frmP->showDeviceConfigureDialog = [this](frmProgram& program) { ShowDeviceConfigure(program); };
    m_programNotices = std::make_unique<ProgramWindowAdapter>(*frmP);
    m_notices.setProgramWindow(m_programNotices.get());
    ReportRefusedSettingsFile();
    // Settings: the settings object is created (and reads the store) with the programming window.
    CreateSettingsObject();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    blnTerminate = false;
    bInitialized = false;
    statusBar()->hide();
    m_notices.EnablePgmrWarningMessage(true);
    m_notices.EnablePgmrErrorMessage(true);
    m_notices.EnablePgmrStatusMessage(true);
    bEnableEvent = true;
    CorvaneProgrammer.setNoticeSink(&m_notices);

    setWindowTitle(QApplication::applicationName());
    ReadMainWindowSettings();
    PushHandlerSettings();
    resize(Twips::toPixels(kMainWidth), Twips::toPixels(kMainHeight));

    if (m_splash)
        m_splash->ShowInitStep(2);
    CorvaneProgrammer.ApplicationPath(Paths::applicationFolder());

    const int loaded = CorvaneProgrammer.LoadAlgorithmDatabase(QStringLiteral("corvanealg.db"));
    if (loaded != 0) {
        ShowAlgorithmDatabaseError(loaded);
        blnTerminate = true;
        if (!CorvaneProgrammer.AlternateFamily()) {
            QApplication::restoreOverrideCursor();
            return;
        }
    }

    if (m_splash)
        m_splash->ShowInitStep(3);
    if (CorvaneProgrammer.InitStatus() != 0) {
        blnTerminate = true;
        QApplication::restoreOverrideCursor();
        return;
    }

    setWindowTitle(QStringLiteral("Ostrand-03"));
    const bool showMessages = CorvaneProgrammer.ShowMessages();
    CorvaneProgrammer.ShowMessages(false);
    CorvaneProgrammer.ApplyDefaultConfiguration(0, 0, 0);
    CorvaneProgrammer.ShowMessages(showMessages);
    if (CorvaneProgrammer.AlternateFamily())
        m_startup.BriscoFlag = true;

    ShowProgramWindow();
    if (!m_store.refusal().isEmpty())
        frmP->AddStatusTextLine(m_store.refusal());
    RestoreRangeSettings();
    SetButtonMenuLogic();
    SetHandlerStateInfo();

    m_pgmrData->udtParallelPort = CorvaneProgrammer.ParallelPort();
    ApplyOperatorModeRules();

    m_pgmrData->udtPgmrType = (CorvaneProgrammer.ProgrammerType() == 20 || m_startup.ForeignTitle) ? 20 : 13;

    AutoLoadJobAtStart();
    // No password is asked yet: start-up has not finished.
    SetLgrMode(m_pgmrData->bOperatorMode);
    bInitialized = true;

    PushEngineUserSettings();

    m_ui.mnuViewJob->setVisible(CorvaneProgrammer.AlternateFamily());
    QApplication::restoreOverrideCursor();

    if (!m_startup.StartupJobFile.isEmpty())
        OpenStartupJobFile(m_startup.StartupJobFile);
    if (CorvaneProgrammer.IsConcurrent())
        PushMasterSiteId();
    JobConversionPrompt();
    SetDataCapturePaths();
}

void frmMain::ShowAlternateFamilyMenus(bool alternate)
{
    m_ui.mnuOptimization->setEnabled(alternate);
    m_ui.mnuOptimization->setVisible(alternate);
    m_ui.mnuSetProgrammerID->setVisible(alternate);
}

void frmMain::ShowProgramWindow()
{
    // Programming window: its load selects the stored device, so it runs once
    // the algorithm database is in and the settings have been read.
    frmP->Form_Load();
    m_programSubWindow = mdiArea->addSubWindow(frmP, Qt::SubWindow | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    m_programSubWindow->setObjectName(QStringLiteral("frmProgramSubWindow"));
    m_programSubWindow->show();
    FitProgramWindow();
    frmP->UpdateFormCaption();
}

void frmMain::FitProgramWindow()
{
    if (!m_programSubWindow)
        return;
    m_programSubWindow->setGeometry(QRect(QPoint(0, 0), mdiArea->viewport()->size()));
    frmP->Form_Resize();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.fraButtons && ToolbarFrameEvent(event))
        return true;
    if (watched == txtNumCopies && QuantityBoxKeyEvent(event))
        return true;
    // The client area gets its final size only once the frame has been laid
    // out; follow it rather than the frame's own resize.
    if (watched == mdiArea->viewport() && event->type() == QEvent::Resize)
        FitProgramWindow();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::ClearBuffer()
{
    // An engine that reports the clearing it was just asked for does not start it again.
    if (m_clearingBuffer)
        return;
    {
        const QScopedValueRollback clearing(m_clearingBuffer, true);
        int code = 10;
        CorvaneProgrammer.RunOperation(code, false, false);
    }
    // Programming window: the buffer-origin record and the data-pattern line.
    if (frmP)
        frmP->ShowBufferCleared();
}

bool frmMain::BriscoFlag() const
{
    return m_startup.BriscoFlag;
}

bool frmMain::FlashInProgress() const
{
    return m_startup.FlashInProgress;
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The programming window refuses while an operation or handler session runs.
    if (!blnTerminate && frmP && !m_unloaded && !frmP->QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void frmMain::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;

    CorvaneProgrammer.StopDataCapture();
    CopyShutdownSettings();
    SaveMainWindowSettings();
    WriteLogInfo(QStringLiteral("Application Tessaly is being shut down!"), true);
    if (!blnTerminate && frmP) {
        bEnableEvent = false;
        if (m_programSubWindow) {
            m_programSubWindow->close();
            m_programSubWindow->deleteLater();
            m_programSubWindow = nullptr; // no more fitting of a window on its way out
        }
        frmP = nullptr;
        m_notices.setProgramWindow(nullptr);
        m_programNotices.reset();
        // Settings: releasing the settings object writes every setting back.
        ReleaseSettingsObject();
    }
    SaveRangeSettings();
    UnloadHandlerContainer();
    CorvaneProgrammer.ShutdownEngine();
    CorvaneProgrammer.setNoticeSink(nullptr);
    WriteLogInfo(QStringLiteral("System has been shut down successfully!"), true);
}

void frmMain::txtNumCopies_Change()
{
    if (!bInitialized)
        return;
    const QString text = txtNumCopies->text();
    const QuantityEntry entry = ReadQuantity(text);
    const bool skua = m_pgmrData && (m_pgmrData->udtHandlerType == 1 || m_pgmrData->udtHandlerType == 2);
    switch (entry.kind) {
    case QuantityEntry::Kind::Empty: lngNumCopies = 0; return;
    case QuantityEntry::Kind::Illegal:
        WriteLogInfo(QStringLiteral("Illegel key input in programmer window. Copies = ") +
                         SessionLog::escapeOutside(text),
                     true);
        // Putting a valid text back raises the change again, which takes the numeric road.
        txtNumCopies->setText(skua ? QString::number(HandlerQuantity()) : QStringLiteral("1"));
        return;
    case QuantityEntry::Kind::TooLarge:
        showMessage(QStringLiteral("The copies number should be between 1 and 65535."),
                    QStringLiteral("Copies Number Error"), PromptIcon::Error);
        WriteLogInfo(QStringLiteral("Error Message: The copies number should be between 1 and 65535. Copies = ") +
                         SessionLog::escapeOutside(text),
                     true);
        txtNumCopies->setFocus();
        break;
    case QuantityEntry::Kind::Accepted: break;
    }
    lngNumCopies = entry.quantity;
    txtNumCopies->setText(QString::number(lngNumCopies));
    if (skua && HandlerQuantity() != lngNumCopies) {
        const int caret = txtNumCopies->cursorPosition();
        SetHandlerQuantity(lngNumCopies);
        txtNumCopies->setCursorPosition(caret);
    }
}

QString frmMain::quantityText() const
{
    return txtNumCopies->text();
}

void frmMain::SetDataCapturePaths()
{
    if (!m_pgmrData)
        return;
    CorvaneProgrammer.DataCaptureFilePath(m_pgmrData->strDataCaptureFilePath);
    // Four blanks before the folder at start-up.
    m_ui.mnuJobPath->setText(QStringLiteral("&Job Path    ") + m_pgmrData->strDataCaptureJobPath);
    m_ui.mnuDataCaptureFilePath->setText(QStringLiteral("File &Path    ") + m_pgmrData->strDataCaptureFilePath);
    SetDataCaptureFiles();
}

// --- Steps with nothing to do here --------------------------------------------------------
// Each is called at its place in the start-up or shutdown sequence or in a
// command. The settings object gives the engine its master site when it
// loads, so this does nothing.
// (The data-capture files: frmMainCapture.cpp.)

void frmMain::PushMasterSiteId() { } // master site of a concurrent programmer
// Settings steps (ReadMainWindowSettings, RestoreRangeSettings, ApplyOperatorModeRules,
// CopyShutdownSettings, SaveMainWindowSettings, SaveRangeSettings, PushEngineUserSettings)
// are in frmMainConfiguration.cpp; the automated handler's steps in frmMainHandler.cpp.

// --- Message switches -------------------------------------------------------------------------

void frmMain::EnablePgmrWarningMessage(bool enable)
{
    m_notices.EnablePgmrWarningMessage(enable);
}

void frmMain::EnablePgmrErrorMessage(bool enable)
{
    m_notices.EnablePgmrErrorMessage(enable);
}

void frmMain::EnablePgmrStatusMessage(bool enable)
{
    m_notices.EnablePgmrStatusMessage(enable);
}

// --- The buffer editor ------------------------------------------------------------------

void frmMain::setBufferViewer(BufferViewer* viewer)
{
    if (vwBufViewer)
        vwBufViewer->setEventSink(nullptr);
    vwBufViewer = viewer;
    if (vwBufViewer)
        vwBufViewer->setEventSink(this);
}

QVariant frmMain::ViewBuffer_Click()
{
    struct BusyPointer {
        BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    };
    ProgrammerEngine& engine = CorvaneProgrammer;
    std::optional<BusyPointer> busy(std::in_place);
    const int size = engine.BufferSize();
    engine.EditPreset(0);

    // Without a viewer there is nothing to edit with: the same answer as a buffer that cannot be opened.
    BufferViewer* viewer = vwBufViewer;
    if (viewer) {
        if (engine.CurrentFileType() == 2 && viewer->ModeState() == 0) {
            // Fuse data: the editor works on the whole device.
            viewer->UseDeviceSize(true);
            viewer->DataSize(size);
            viewer->DeviceSize(qMax(size, engine.DeviceSize()));
        } else {
            viewer->UseDeviceSize(false);
            viewer->DataSize(size);
        }
        viewer->FillValue(engine.DefaultBufferValue());
        viewer->ViewFlags(0);
    }
    if (!viewer || !engine.BeginBufferEdit()) {
        busy.reset();
        showMessage(QStringLiteral("             Can't open the buffer to edit!         "),
                    QStringLiteral("Buffer Error"), PromptIcon::Error);
        return QVariant();
    }
    viewer->AttachBuffer(engine.SharedBufferName());
    viewer->OpenMode(1);
    viewer->HexDisplay(pgmrData().udtRadix != 0);
    viewer->VirginDevice(engine.AlgConfigValue(QStringLiteral("algcfg.virgin")).endsWith(QLatin1Char('0')) ? 0 : 1);

    int result = 2;
    busy.reset();
    if (viewer->ShowEditor() == 1) {
        busy.emplace();
        engine.BufferSize(int(viewer->DataSize()));
        engine.CommitBufferEdit(0);
        if (viewer->UseDeviceSize())
            engine.EditedDeviceSize(int(viewer->DeviceSize()));
        const int radix = viewer->HexDisplay() ? 1 : 0;
        pgmrData().udtRadix = radix;
        engine.Radix(radix);
        result = 1;
    }
    engine.EndBufferEdit();
    busy.reset();
    return result;
}

void frmMain::ViewerValueChanged(const QVariant& value, QVariant& answer)
{
    CorvaneProgrammer.BufferViewValue(value);
    answer = 0;
}

void frmMain::ViewerValueRequested(QVariant& answer)
{
    answer = CorvaneProgrammer.BufferViewValue();
}
