// The main window's menus, toolbar strip and pop-up menu, the idle/busy rules
// that show and enable them, and the Tools and Help commands that have no
// window of their own.

#include "frmMain.h"

#include "HelpDialogs.h"
#include "ModalRunner.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "StartupValues.h"
#include "Twips.h"
#include "frmExtraProgress.h"
#include "frmOptimization.h"
#include "frmProgram.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace {

QAction* entry(QMenu* menu, const char* name, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

QToolButton* pictureButton(QWidget* parent, const char* name, const char* icon, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(tip);
    // The tip is also the button's name for screen readers.
    b->setAccessibleName(tip);
    b->setAutoRaise(true);
    return b;
}

} // namespace

void frmMain::CreateMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuConfigure = entry(mnuFile, "mnuConfigure", QStringLiteral("&Configure"));
    connect(mnuConfigure, &QAction::triggered, this, &frmMain::mnuConfigure_Click);
    // Kept for its place; it never had a command.
    mnuSessionLog = entry(mnuFile, "mnuSessionLog", QStringLiteral("Session &Log"));
    mnuSessionLog->setVisible(false);
    mnuFile->addSeparator();
    mnuExit = entry(mnuFile, "mnuExit", QStringLiteral("E&xit"));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    mnuTools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuDiagnostics = entry(mnuTools, "mnuDiagnostics", QStringLiteral("Programmer Dia&gnostics"));
    connect(mnuDiagnostics, &QAction::triggered, this, &frmMain::mnuDiagnostics_Click);
    mnuDefaultConfigure = entry(mnuTools, "mnuDefaultConfigure", QStringLiteral("&Default Configure"));
    connect(mnuDefaultConfigure, &QAction::triggered, this, &frmMain::mnuDefaultConfigure_Click);
    mnuOptions = entry(mnuTools, "mnuOptions", QStringLiteral("&Options"));
    connect(mnuOptions, &QAction::triggered, this, &frmMain::mnuOptions_Click);
    // The entries below stay hidden unless a rule shows them; the hidden ones
    // are reached only through the windows that call their commands.
    mnuDeviceMarker = entry(mnuTools, "mnuDeviceMarker", QStringLiteral("Device &Marker"));
    mnuDeviceMarker->setVisible(false);
    mnuOptimization = entry(mnuTools, "mnuOptimization", QStringLiteral("Op&timization"));
    connect(mnuOptimization, &QAction::triggered, this, &frmMain::mnuOptimization_Click);
    mnuSocketModuleCounter = entry(mnuTools, "mnuSocketModuleCounter", QStringLiteral("&Socket Module Counter"));
    mnuSocketModuleCounter->setVisible(false);
    connect(mnuSocketModuleCounter, &QAction::triggered, this, &frmMain::mnuSocketModuleCounter_Click);
    mnuSerialization = entry(mnuTools, "mnuSerialization", QStringLiteral("Se&rialization"));
    mnuSerialization->setVisible(false);
    mnuPowerSupply = entry(mnuTools, "mnuPowerSupply", QStringLiteral("&Power Supply"));
    mnuPowerSupply->setVisible(false);
    connect(mnuPowerSupply, &QAction::triggered, this, &frmMain::mnuPowerSupply_Click);
    mnuSetProgrammerID = entry(mnuTools, "mnuSetProgrammerID", QStringLiteral("Set Programmer &ID"));
    connect(mnuSetProgrammerID, &QAction::triggered, this, &frmMain::mnuSetProgrammerID_Click);
    mnuFlashBIOS = entry(mnuTools, "mnuFlashBIOS", QStringLiteral("&Flash BIOS"));
    mnuFlashBIOS->setVisible(false);
    connect(mnuFlashBIOS, &QAction::triggered, this, &frmMain::mnuFlashBIOS_Click);

    mnuLedgerline = menuBar()->addMenu(QStringLiteral("&Ledgerline"));
    mnuLedgerline->setObjectName(QStringLiteral("mnuLedgerline"));
    mnuEnterNewMode = entry(mnuLedgerline, "mnuEnterNewMode", QStringLiteral("&Enter"));
    mnuEnterNewMode->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(mnuEnterNewMode, &QAction::triggered, this, [this] {
        if (!m_pgmrData)
            return;
        SetLgrMode(!m_pgmrData->bOperatorMode);
        DisableCheckboxesAsNecessary();
    });
    mnuLedgerline->addSeparator();
    mnuLoadJob = entry(mnuLedgerline, "mnuLoadJob", QStringLiteral("&Load Job"));
    mnuLoadJob->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuLedgerline->addSeparator();
    mnuSaveJob = entry(mnuLedgerline, "mnuSaveJob", QStringLiteral("&Save Job"));
    mnuSaveJob->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSaveJobAs = entry(mnuLedgerline, "mnuSaveJobAs", QStringLiteral("Save Job &As"));
    mnuSaveJobAs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuLedgerline->addSeparator();
    mnuLgrConfigure = entry(mnuLedgerline, "mnuLgrConfigure", QStringLiteral("Ledgerline &Configure"));
    mnuChangePassword = entry(mnuLedgerline, "mnuChangePassword", QStringLiteral("Change Pass&word"));
    mnuViewJob = entry(mnuLedgerline, "mnuViewJob", QStringLiteral("&View Job"));
    mnuViewNote = entry(mnuLedgerline, "mnuViewNote", QStringLiteral("View &Note"));
    mnuViewNoteSeparator = mnuLedgerline->addSeparator();
    mnuViewNoteSeparator->setObjectName(QStringLiteral("mnuViewNoteSeparator"));
    mnuViewNoteSeparator->setVisible(false);
    mnuViewNoteSeparator->setEnabled(false);
    for (int i = 0; i < 16; ++i) {
        QAction* task = mnuLedgerline->addAction(QStringLiteral("&Tasks"));
        task->setObjectName(QStringLiteral("mnuTasks_%1").arg(i));
        task->setVisible(false);
        mnuTasks.append(task);
    }

    mnuDataCapture = menuBar()->addMenu(QStringLiteral("DataCapt&ure"));
    mnuDataCapture->setObjectName(QStringLiteral("mnuDataCapture"));
    mnuFileName = entry(mnuDataCapture, "mnuFileName", QStringLiteral("&File Name"));
    mnuCapture = entry(mnuDataCapture, "mnuCapture", QStringLiteral("&Capture"));
    mnuCapture->setCheckable(true);
    mnuDataCapture->addSeparator();
    mnuJobPath = entry(mnuDataCapture, "mnuJobPath", QStringLiteral("&Job Path"));
    mnuDataCaptureFilePath = entry(mnuDataCapture, "mnuDataCaptureFilePath", QStringLiteral("File &Path"));
    mnuAutoCompare = entry(mnuDataCapture, "mnuAutoCompare", QStringLiteral("&Auto Compare"));
    mnuDataCapture->addSeparator();
    mnuDCReportFile = entry(mnuDataCapture, "mnuDCReportFile", QStringLiteral("&Report File"));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuTechSupport = entry(mnuHelp, "mnuTechSupport", QStringLiteral("&Tech Support"));
    connect(mnuTechSupport, &QAction::triggered, this, &frmMain::mnuTechSupport_Click);
    mnuHelp->addSeparator();
    mnuAbout = entry(mnuHelp, "mnuAbout", QStringLiteral("&About Ostrand-03..."));
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);

    // Never in the menu bar: opened by a right-button release on fraButtons.
    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuCopies = entry(mnuPopup, "mnuCopies", QStringLiteral("&Copies"));
    connect(mnuCopies, &QAction::triggered, this, &frmMain::mnuCopies_Click);
    mnuLedgerlinePopup = entry(mnuPopup, "mnuLedgerlinePopup", QStringLiteral("&Ledgerline"));
    connect(mnuLedgerlinePopup, &QAction::triggered, this, &frmMain::mnuLedgerlinePopup_Click);
}

void frmMain::CreateToolBar()
{
    tbToolBar = addToolBar(QStringLiteral("Toolbar"));
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    fraButtons = new QFrame(tbToolBar);
    fraButtons->setObjectName(QStringLiteral("fraButtons"));
    fraButtons->setFrameShape(QFrame::NoFrame);
    fraButtons->installEventFilter(this);
    auto* row = new QHBoxLayout(fraButtons);
    row->setContentsMargins(4, 2, 4, 2);

    Label1 = new QLabel(QStringLiteral("Quantity:"), fraButtons);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtNumCopies = new QLineEdit(QStringLiteral("100"), fraButtons);
    txtNumCopies->setObjectName(QStringLiteral("txtNumCopies"));
    txtNumCopies->setToolTip(QStringLiteral("This is the number of times you wish to successfully perform a DEVICE "
                                            "command. The range is between 1 and 65535."));
    txtNumCopies->setMaximumWidth(Twips::toPixels(900));
    Label1->setBuddy(txtNumCopies);
    connect(txtNumCopies, &QLineEdit::textChanged, this, &frmMain::txtNumCopies_Change);
    row->addWidget(Label1);
    row->addWidget(txtNumCopies);

    cmdLoadJob = pictureButton(fraButtons, "cmdLoadJob", "loadjob", QStringLiteral("Load A Job"));
    cmdSaveJob = pictureButton(fraButtons, "cmdSaveJob", "savejob", QStringLiteral("Save A Job"));
    cmdDeviceMarker = pictureButton(fraButtons, "cmdDeviceMarker", "devicemarker", QStringLiteral("Device Marker"));
    cmdAutoCompare =
        pictureButton(fraButtons, "cmdAutoCompare", "autocompare", QStringLiteral("Data Capture Auto Compare"));
    cmdRec = pictureButton(fraButtons, "cmdRec", "record", QStringLiteral("Data Capture Record"));
    cmdStopDC = pictureButton(fraButtons, "cmdStopDC", "stop", QStringLiteral("Stop Data Capture"));
    cmdStopDC->setProperty("tag", QStringLiteral("None"));
    btnLedgerline = pictureButton(fraButtons, "btnLedgerline", "ledgerline", QStringLiteral("Ledgerline View"));
    cmdVerify = pictureButton(fraButtons, "cmdVerify", "verify", QStringLiteral("Verify"));
    cmdTest = pictureButton(fraButtons, "cmdTest", "test", QStringLiteral("Test"));
    for (QToolButton* b : {cmdLoadJob, cmdSaveJob, cmdDeviceMarker, cmdAutoCompare, cmdRec, cmdStopDC, btnLedgerline,
                           cmdVerify, cmdTest})
        row->addWidget(b);
    row->addStretch(1);
    // No code shows the job and marker buttons.
    cmdLoadJob->hide();
    cmdSaveJob->hide();
    cmdDeviceMarker->hide();
    connect(cmdVerify, &QToolButton::clicked, this, [this] { OperationModeAction(2); });
    connect(cmdTest, &QToolButton::clicked, this, [this] { OperationModeAction(5); });
    tbToolBar->addWidget(fraButtons);
}

bool frmMain::ToolbarFrameEvent(QEvent* event)
{
    // A right-button release on the frame itself (not on its buttons).
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton || !CorvaneProgrammer.AlternateFamily())
        return false;
    mnuPopup->popup(mouse->globalPosition().toPoint());
    return true;
}

void frmMain::mnuCopies_Click()
{
    const bool show = !txtNumCopies->isEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{txtNumCopies, Label1}) {
        w->setEnabled(show);
        w->setVisible(show);
    }
}

void frmMain::mnuLedgerlinePopup_Click()
{
    const bool show = CorvaneProgrammer.AlternateFamily() && btnLedgerline->isHidden();
    for (QToolButton* b : {btnLedgerline, cmdVerify, cmdTest}) {
        b->setVisible(show);
        b->setEnabled(show);
    }
}

// --- Idle and busy rules ------------------------------------------------------------------

void frmMain::SetButtonMenuLogic()
{
    const bool busy = m_pgmrData && m_pgmrData->blnInAction;
    mnuFile->menuAction()->setEnabled(!busy);
    mnuLedgerline->menuAction()->setEnabled(!busy);
    mnuLedgerline->menuAction()->setVisible(true);
    mnuViewNoteSeparator->setEnabled(false);
    mnuViewNoteSeparator->setVisible(false);
    for (QAction* task : std::as_const(mnuTasks))
        task->setVisible(false);
    mnuSessionLog->setVisible(false);

    const bool alternate = CorvaneProgrammer.AlternateFamily();
    for (QToolButton* b : {btnLedgerline, cmdVerify, cmdTest}) {
        b->setVisible(alternate);
        b->setEnabled(alternate);
    }
}

void frmMain::EnableMenu(bool enable)
{
    for (QMenu* m : {mnuFile, mnuTools, mnuLedgerline, mnuHelp})
        m->menuAction()->setEnabled(enable);
    for (QToolButton* b : {cmdLoadJob, cmdSaveJob, cmdDeviceMarker})
        b->setEnabled(enable);
    mnuDeviceMarker->setEnabled(enable);
    txtNumCopies->setEnabled(enable);
    if (!enable)
        return;
    // The Ledgerline mode decides again what may be used.
    if (m_pgmrData && m_pgmrData->bOperatorMode)
        ApplyOperatorModeControls();
    else
        ApplySupervisorModeControls();
    txtNumCopies->setEnabled(true);
}

// --- Toolbar operation buttons --------------------------------------------------------------

void frmMain::OperationModeAction(int nIndex)
{
    if (!frmP)
        return;
    QTabBar* tabs = frmP->tabOperation;
    // A device without that tab has nothing to run: another tab's operation
    // must not start in its place.
    if (nIndex < 1 || nIndex > tabs->count())
        return;
    tabs->setEnabled(true);
    // Selecting the tab runs the before-click and click handling, as a click does.
    frmP->SelectTab(nIndex);
    tabs->update();
    tabs->setEnabled(false);
    frmP->btnAction_Click();
}

// --- Tools ------------------------------------------------------------------------------------

void frmMain::mnuDiagnostics_Click()
{
    if (!frmP || !m_pgmrData)
        return;
    const QString device =
        m_pgmrData->udtPgmrType == 20 ? QStringLiteral("Brisco Diagnostics") : QStringLiteral("Corvane Diagnostics");
    frmP->SelectDevice(device);
    // Only the diagnostics device may run here, never the device that stayed
    // selected because the engine refused the change.
    if (!m_pgmrData->blnDeviceSelected || CorvaneProgrammer.DeviceName().compare(device, Qt::CaseInsensitive) != 0)
        return;
    frmP->btnAction_Click();
}

void frmMain::mnuFlashBIOS_Click()
{
    // The Program tab offers the "Flash" entry only while this is set.
    m_startup.FlashInProgress = true;
    mnuDiagnostics_Click();
    m_startup.FlashInProgress = false;
}

void frmMain::mnuDefaultConfigure_Click()
{
    if (Prompter::instance().message(QStringLiteral("The default configure will be set!"),
                                     QStringLiteral("Default Configure"), PromptIcon::Question,
                                     PromptButtons::OkCancel) != PromptAnswer::Ok)
        return;
    if (!m_pgmrData)
        return;
    if (frmP)
        frmP->AddStatusTextLine(QStringLiteral("Set the default configure..."));
    EnablePgmrStatusMessage(false);
    const int handler = m_pgmrData->udtHandlerType;
    if (handler == 1 || handler == 2)
        CloseAutoHandler();
    else if (handler == 3)
        CloseInlineHandler();
    m_pgmrData->SetDefaultConfig();
    SetButtonMenuLogic();

    EnablePgmrWarningMessage(false);
    CorvaneProgrammer.ApplyDefaultConfiguration(0, 0, 0);
    ClearBuffer();
    EnablePgmrWarningMessage(true);
    if (frmP)
        frmP->Reload();
    EnablePgmrStatusMessage(true);
}

void frmMain::mnuOptimization_Click()
{
    if (!m_pgmrData)
        return;
    {
        frmOptimization dialog(this);
        dialog.bCenterOfRotation = m_pgmrData->bEnableCenterOfRotation;
        runModal(dialog);
        m_pgmrData->bEnableCenterOfRotation = dialog.bCenterOfRotation;
    }
    SetHandlerCenterOfRotation(m_pgmrData->bEnableCenterOfRotation);
}

void frmMain::mnuSetProgrammerID_Click()
{
    if (!CorvaneProgrammer.SetProgrammerIdDialog())
        return;
    if (m_pgmrData)
        m_pgmrData->udtPgmrType = CorvaneProgrammer.ProgrammerType();
    UpdateFormCaption();
}

void frmMain::mnuPowerSupply_Click()
{
    CorvaneProgrammer.ShowPowerSupplyDialog(); // its errors are ignored
}

void frmMain::mnuSocketModuleCounter_Click()
{
    CorvaneProgrammer.ShowSocketModuleCounter();
}

// --- Help ----------------------------------------------------------------------------------------

void frmMain::mnuTechSupport_Click()
{
    frmTechSupport box(this);
    runModal(box);
}

void frmMain::mnuAbout_Click()
{
    frmAbout box(this);
    runModal(box);
}

// --- The progress window of long engine steps --------------------------------------------

frmExtraProgress& frmMain::extraProgress()
{
    if (!m_extraProgress)
        m_extraProgress = new frmExtraProgress(this);
    return *m_extraProgress;
}

void frmMain::ShowExtraProgress(const QString& caption)
{
    frmExtraProgress& progress = extraProgress();
    progress.szCaption = caption;
    progress.ShowProgress();
    setEnabled(false);
}

void frmMain::ExtraProgressPercentage(int percent)
{
    extraProgress().ShowPercentage(percent);
}

void frmMain::HideExtraProgress()
{
    if (m_extraProgress)
        m_extraProgress->HideForm();
    setEnabled(true);
}
