// The main window's menus, toolbar strip and pop-up menu: created here and
// connected to the commands (MainCommands), which the procedures of the
// system's names call.

#include "frmMain.h"

#include "ProgrammerEngine.h"
#include "ProgramIcons.h"
#include "Twips.h"
#include "frmExtraProgress.h"
#include "frmProgram.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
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

QToolButton* pictureButton(QWidget* parent, const char* name, ProgramPicture picture, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(programIcon(picture));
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
    m_ui.mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    m_ui.mnuFile->setObjectName(QStringLiteral("mnuFile"));
    m_ui.mnuConfigure = entry(m_ui.mnuFile, "mnuConfigure", QStringLiteral("&Configure"));
    connect(m_ui.mnuConfigure, &QAction::triggered, this, &frmMain::mnuConfigure_Click);
    // Kept for its place; it never had a command.
    m_ui.mnuSessionLog = entry(m_ui.mnuFile, "mnuSessionLog", QStringLiteral("Session &Log"));
    m_ui.mnuSessionLog->setVisible(false);
    m_ui.mnuFile->addSeparator();
    m_ui.mnuExit = entry(m_ui.mnuFile, "mnuExit", QStringLiteral("E&xit"));
    connect(m_ui.mnuExit, &QAction::triggered, this, &QWidget::close);

    m_ui.mnuTools = menuBar()->addMenu(QStringLiteral("&Tools"));
    m_ui.mnuTools->setObjectName(QStringLiteral("mnuTools"));
    m_ui.mnuDiagnostics = entry(m_ui.mnuTools, "mnuDiagnostics", QStringLiteral("Programmer Dia&gnostics"));
    connect(m_ui.mnuDiagnostics, &QAction::triggered, this, &frmMain::mnuDiagnostics_Click);
    m_ui.mnuDefaultConfigure = entry(m_ui.mnuTools, "mnuDefaultConfigure", QStringLiteral("&Default Configure"));
    connect(m_ui.mnuDefaultConfigure, &QAction::triggered, this, &frmMain::mnuDefaultConfigure_Click);
    m_ui.mnuOptions = entry(m_ui.mnuTools, "mnuOptions", QStringLiteral("&Options"));
    connect(m_ui.mnuOptions, &QAction::triggered, this, &frmMain::mnuOptions_Click);
    // The entries below stay hidden unless a rule shows them; the hidden ones
    // are reached only through the windows that call their commands.
    m_ui.mnuDeviceMarker = entry(m_ui.mnuTools, "mnuDeviceMarker", QStringLiteral("Device &Marker"));
    m_ui.mnuDeviceMarker->setVisible(false);
    m_ui.mnuOptimization = entry(m_ui.mnuTools, "mnuOptimization", QStringLiteral("Op&timization"));
    connect(m_ui.mnuOptimization, &QAction::triggered, this, &frmMain::mnuOptimization_Click);
    m_ui.mnuSocketModuleCounter =
        entry(m_ui.mnuTools, "mnuSocketModuleCounter", QStringLiteral("&Socket Module Counter"));
    m_ui.mnuSocketModuleCounter->setVisible(false);
    connect(m_ui.mnuSocketModuleCounter, &QAction::triggered, this, &frmMain::mnuSocketModuleCounter_Click);
    m_ui.mnuSerialization = entry(m_ui.mnuTools, "mnuSerialization", QStringLiteral("Se&rialization"));
    m_ui.mnuSerialization->setVisible(false);
    connect(m_ui.mnuSerialization, &QAction::triggered, this, &frmMain::mnuSerialization_Click);
    m_ui.mnuPowerSupply = entry(m_ui.mnuTools, "mnuPowerSupply", QStringLiteral("&Power Supply"));
    m_ui.mnuPowerSupply->setVisible(false);
    connect(m_ui.mnuPowerSupply, &QAction::triggered, this, &frmMain::mnuPowerSupply_Click);
    m_ui.mnuSetProgrammerID = entry(m_ui.mnuTools, "mnuSetProgrammerID", QStringLiteral("Set Programmer &ID"));
    connect(m_ui.mnuSetProgrammerID, &QAction::triggered, this, &frmMain::mnuSetProgrammerID_Click);
    m_ui.mnuFlashBIOS = entry(m_ui.mnuTools, "mnuFlashBIOS", QStringLiteral("&Flash BIOS"));
    m_ui.mnuFlashBIOS->setVisible(false);
    connect(m_ui.mnuFlashBIOS, &QAction::triggered, this, &frmMain::mnuFlashBIOS_Click);

    m_ui.mnuLedgerline = menuBar()->addMenu(QStringLiteral("&Ledgerline"));
    m_ui.mnuLedgerline->setObjectName(QStringLiteral("mnuLedgerline"));
    m_ui.mnuEnterNewMode = entry(m_ui.mnuLedgerline, "mnuEnterNewMode", QStringLiteral("&Enter"));
    m_ui.mnuEnterNewMode->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(m_ui.mnuEnterNewMode, &QAction::triggered, this, [this] { m_commands.mnuEnterNewMode_Click(); });
    m_ui.mnuLedgerline->addSeparator();
    m_ui.mnuLoadJob = entry(m_ui.mnuLedgerline, "mnuLoadJob", QStringLiteral("&Load Job"));
    m_ui.mnuLoadJob->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    m_ui.mnuLedgerline->addSeparator();
    m_ui.mnuSaveJob = entry(m_ui.mnuLedgerline, "mnuSaveJob", QStringLiteral("&Save Job"));
    m_ui.mnuSaveJob->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_ui.mnuSaveJobAs = entry(m_ui.mnuLedgerline, "mnuSaveJobAs", QStringLiteral("Save Job &As"));
    m_ui.mnuSaveJobAs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    m_ui.mnuLedgerline->addSeparator();
    m_ui.mnuLgrConfigure = entry(m_ui.mnuLedgerline, "mnuLgrConfigure", QStringLiteral("Ledgerline &Configure"));
    m_ui.mnuChangePassword = entry(m_ui.mnuLedgerline, "mnuChangePassword", QStringLiteral("Change Pass&word"));
    m_ui.mnuViewJob = entry(m_ui.mnuLedgerline, "mnuViewJob", QStringLiteral("&View Job"));
    m_ui.mnuViewNote = entry(m_ui.mnuLedgerline, "mnuViewNote", QStringLiteral("View &Note"));
    m_ui.mnuViewNoteSeparator = m_ui.mnuLedgerline->addSeparator();
    m_ui.mnuViewNoteSeparator->setObjectName(QStringLiteral("mnuViewNoteSeparator"));
    m_ui.mnuViewNoteSeparator->setVisible(false);
    m_ui.mnuViewNoteSeparator->setEnabled(false);
    for (int i = 0; i < 16; ++i) {
        QAction* task = m_ui.mnuLedgerline->addAction(QStringLiteral("&Tasks"));
        task->setObjectName(QStringLiteral("mnuTasks_%1").arg(i));
        task->setVisible(false);
        m_ui.mnuTasks.append(task);
    }

    m_ui.mnuDataCapture = menuBar()->addMenu(QStringLiteral("DataCapt&ure"));
    m_ui.mnuDataCapture->setObjectName(QStringLiteral("mnuDataCapture"));
    m_ui.mnuFileName = entry(m_ui.mnuDataCapture, "mnuFileName", QStringLiteral("&File Name"));
    m_ui.mnuCapture = entry(m_ui.mnuDataCapture, "mnuCapture", QStringLiteral("&Capture"));
    m_ui.mnuCapture->setCheckable(true);
    m_ui.mnuDataCapture->addSeparator();
    m_ui.mnuJobPath = entry(m_ui.mnuDataCapture, "mnuJobPath", QStringLiteral("&Job Path"));
    m_ui.mnuDataCaptureFilePath = entry(m_ui.mnuDataCapture, "mnuDataCaptureFilePath", QStringLiteral("File &Path"));
    m_ui.mnuAutoCompare = entry(m_ui.mnuDataCapture, "mnuAutoCompare", QStringLiteral("&Auto Compare"));
    m_ui.mnuDataCapture->addSeparator();
    m_ui.mnuDCReportFile = entry(m_ui.mnuDataCapture, "mnuDCReportFile", QStringLiteral("&Report File"));

    m_ui.mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    m_ui.mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    m_ui.mnuTechSupport = entry(m_ui.mnuHelp, "mnuTechSupport", QStringLiteral("&Tech Support"));
    connect(m_ui.mnuTechSupport, &QAction::triggered, this, &frmMain::mnuTechSupport_Click);
    m_ui.mnuHelp->addSeparator();
    m_ui.mnuAbout = entry(m_ui.mnuHelp, "mnuAbout", QStringLiteral("&About Ostrand-03..."));
    connect(m_ui.mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);

    // Never in the menu bar: opened by a right-button release on fraButtons.
    m_ui.mnuPopup = new QMenu(this);
    m_ui.mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    m_ui.mnuCopies = entry(m_ui.mnuPopup, "mnuCopies", QStringLiteral("&Copies"));
    connect(m_ui.mnuCopies, &QAction::triggered, this, &frmMain::mnuCopies_Click);
    m_ui.mnuLedgerlinePopup = entry(m_ui.mnuPopup, "mnuLedgerlinePopup", QStringLiteral("&Ledgerline"));
    connect(m_ui.mnuLedgerlinePopup, &QAction::triggered, this, &frmMain::mnuLedgerlinePopup_Click);
}

void frmMain::CreateToolBar()
{
    m_ui.tbToolBar = addToolBar(QStringLiteral("Toolbar"));
    m_ui.tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_ui.tbToolBar->setMovable(false);
    m_ui.tbToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_ui.fraButtons = new QFrame(m_ui.tbToolBar);
    m_ui.fraButtons->setObjectName(QStringLiteral("fraButtons"));
    m_ui.fraButtons->setFrameShape(QFrame::NoFrame);
    m_ui.fraButtons->installEventFilter(this);
    auto* row = new QHBoxLayout(m_ui.fraButtons);
    row->setContentsMargins(4, 2, 4, 2);

    m_ui.Label1 = new QLabel(QStringLiteral("Quantity:"), m_ui.fraButtons);
    m_ui.Label1->setObjectName(QStringLiteral("Label1"));
    txtNumCopies = m_ui.txtNumCopies = new QLineEdit(QStringLiteral("100"), m_ui.fraButtons);
    txtNumCopies->setObjectName(QStringLiteral("txtNumCopies"));
    txtNumCopies->setToolTip(QStringLiteral("This is the number of times you wish to successfully perform a DEVICE "
                                            "command. The range is between 1 and 65535."));
    txtNumCopies->setMaximumWidth(Twips::toPixels(900));
    m_ui.Label1->setBuddy(txtNumCopies);
    connect(txtNumCopies, &QLineEdit::textChanged, this, &frmMain::txtNumCopies_Change);
    txtNumCopies->installEventFilter(this);
    row->addWidget(m_ui.Label1);
    row->addWidget(txtNumCopies);

    m_ui.cmdLoadJob =
        pictureButton(m_ui.fraButtons, "cmdLoadJob", ProgramPicture::LoadJob, QStringLiteral("Load A Job"));
    m_ui.cmdSaveJob =
        pictureButton(m_ui.fraButtons, "cmdSaveJob", ProgramPicture::SaveJob, QStringLiteral("Save A Job"));
    m_ui.cmdDeviceMarker = pictureButton(m_ui.fraButtons, "cmdDeviceMarker", ProgramPicture::DeviceMarker,
                                         QStringLiteral("Device Marker"));
    m_ui.cmdAutoCompare = pictureButton(m_ui.fraButtons, "cmdAutoCompare", ProgramPicture::AutoCompare,
                                        QStringLiteral("Data Capture Auto Compare"));
    m_ui.cmdRec =
        pictureButton(m_ui.fraButtons, "cmdRec", ProgramPicture::Record, QStringLiteral("Data Capture Record"));
    m_ui.cmdStopDC =
        pictureButton(m_ui.fraButtons, "cmdStopDC", ProgramPicture::Stop, QStringLiteral("Stop Data Capture"));
    m_ui.cmdStopDC->setProperty("tag", QStringLiteral("None"));
    m_ui.btnLedgerline =
        pictureButton(m_ui.fraButtons, "btnLedgerline", ProgramPicture::Ledgerline, QStringLiteral("Ledgerline View"));
    m_ui.cmdVerify = pictureButton(m_ui.fraButtons, "cmdVerify", ProgramPicture::Verify, QStringLiteral("Verify"));
    m_ui.cmdTest = pictureButton(m_ui.fraButtons, "cmdTest", ProgramPicture::Test, QStringLiteral("Test"));
    for (QToolButton* b : {m_ui.cmdLoadJob, m_ui.cmdSaveJob, m_ui.cmdDeviceMarker, m_ui.cmdAutoCompare, m_ui.cmdRec,
                           m_ui.cmdStopDC, m_ui.btnLedgerline, m_ui.cmdVerify, m_ui.cmdTest})
        row->addWidget(b);
    row->addStretch(1);
    // No code shows the job and marker buttons.
    m_ui.cmdLoadJob->hide();
    m_ui.cmdSaveJob->hide();
    m_ui.cmdDeviceMarker->hide();
    connect(m_ui.cmdVerify, &QToolButton::clicked, this, [this] { OperationModeAction(2); });
    connect(m_ui.cmdTest, &QToolButton::clicked, this, [this] { OperationModeAction(5); });
    m_ui.tbToolBar->addWidget(m_ui.fraButtons);
    ConnectJobCommands();
}

bool frmMain::QuantityBoxKeyEvent(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key->key())));

    if (event->type() == QEvent::ShortcutOverride) {
        // A menu's shortcut wins over the box's own use of the keys (Ctrl+A
        // selects all, Ctrl+E may move to the end).
        if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        for (const QAction* action : findChildren<QAction*>())
            if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                event->ignore();
                return true;
            }
        return false;
    }

    // Alt with a letter is never typed into the box (Ctrl+Alt is AltGr on
    // some keyboards). The menu bar takes its own letters before the box
    // sees them; the programming window's buttons and tabs listen only while
    // the focus is inside it, so their letters are passed on here.
    if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier))
        return false;
    const QKeySequence mnemonic(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
    if (frmP && frmP->isEnabled()) {
        for (QAbstractButton* button : frmP->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == mnemonic) {
                button->setFocus(Qt::ShortcutFocusReason);
                button->click();
                return true;
            }
        for (QTabBar* tabs : frmP->findChildren<QTabBar*>()) {
            if (!tabs->isVisible() || !tabs->isEnabled())
                continue;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i) && QKeySequence::mnemonic(tabs->tabText(i)) == mnemonic) {
                    tabs->setCurrentIndex(i);
                    return true;
                }
        }
    }
    return true;
}

bool frmMain::ToolbarFrameEvent(QEvent* event)
{
    // A right-button release on the frame itself (not on its buttons).
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton || !CorvaneProgrammer.AlternateFamily())
        return false;
    m_ui.mnuPopup->popup(mouse->globalPosition().toPoint());
    return true;
}

// --- Commands ----------------------------------------------------------------------------------

void frmMain::SetButtonMenuLogic()
{
    m_commands.SetButtonMenuLogic();
}

void frmMain::EnableMenu(bool enable)
{
    m_commands.EnableMenu(enable);
}

void frmMain::OperationModeAction(int nIndex)
{
    m_commands.OperationModeAction(nIndex);
}

void frmMain::mnuCopies_Click()
{
    m_commands.mnuCopies_Click();
}

void frmMain::mnuLedgerlinePopup_Click()
{
    m_commands.mnuLedgerlinePopup_Click();
}

void frmMain::mnuDiagnostics_Click()
{
    m_commands.mnuDiagnostics_Click();
}

void frmMain::mnuFlashBIOS_Click()
{
    m_commands.mnuFlashBIOS_Click();
}

void frmMain::mnuDefaultConfigure_Click()
{
    m_commands.mnuDefaultConfigure_Click();
}

void frmMain::mnuOptimization_Click()
{
    m_commands.mnuOptimization_Click();
}

void frmMain::mnuSetProgrammerID_Click()
{
    m_commands.mnuSetProgrammerID_Click();
}

void frmMain::mnuPowerSupply_Click()
{
    m_commands.mnuPowerSupply_Click();
}

void frmMain::mnuSocketModuleCounter_Click()
{
    m_commands.mnuSocketModuleCounter_Click();
}

void frmMain::mnuTechSupport_Click()
{
    m_commands.mnuTechSupport_Click();
}

void frmMain::mnuAbout_Click()
{
    m_commands.mnuAbout_Click();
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
