#include "MainCommands.h"

#include "HelpDialogs.h"
#include "MainCommandHost.h"
#include "MainControls.h"
#include "ModalRunner.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "StartupValues.h"
#include "frmOptimization.h"
#include "frmProgram.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

#include <initializer_list>

MainCommands::MainCommands(MainControls& controls, ProgrammerEngine& engine, StartupValues& startup,
                           MainCommandHost& host)
    : ui(controls)
    , m_engine(engine)
    , m_startup(startup)
    , m_host(host)
{ }

// --- Idle and busy rules ------------------------------------------------------------------

void MainCommands::SetButtonMenuLogic()
{
    const ProgrammerClass* data = m_host.settingsObject();
    const bool busy = data && data->blnInAction;
    ui.mnuFile->menuAction()->setEnabled(!busy);
    ui.mnuLedgerline->menuAction()->setEnabled(!busy);
    ui.mnuLedgerline->menuAction()->setVisible(true);
    ui.mnuViewNoteSeparator->setEnabled(false);
    ui.mnuViewNoteSeparator->setVisible(false);
    for (QAction* task : std::as_const(ui.mnuTasks))
        task->setVisible(false);
    ui.mnuSessionLog->setVisible(false);

    const bool alternate = m_engine.AlternateFamily();
    for (QToolButton* b : {ui.btnLedgerline, ui.cmdVerify, ui.cmdTest}) {
        b->setVisible(alternate);
        b->setEnabled(alternate);
    }
}

void MainCommands::EnableMenu(bool enable)
{
    for (QMenu* m : {ui.mnuFile, ui.mnuTools, ui.mnuLedgerline, ui.mnuHelp})
        m->menuAction()->setEnabled(enable);
    for (QToolButton* b : {ui.cmdLoadJob, ui.cmdSaveJob, ui.cmdDeviceMarker})
        b->setEnabled(enable);
    ui.mnuDeviceMarker->setEnabled(enable);
    ui.txtNumCopies->setEnabled(enable);
    if (!enable)
        return;
    // The Ledgerline mode decides again what may be used.
    const ProgrammerClass* data = m_host.settingsObject();
    if (data && data->bOperatorMode)
        m_host.ApplyOperatorModeControls();
    else
        m_host.ApplySupervisorModeControls();
    ui.txtNumCopies->setEnabled(true);
}

// --- Toolbar ----------------------------------------------------------------------------------

void MainCommands::OperationModeAction(int nIndex)
{
    frmProgram* program = m_host.programWindow();
    if (!program)
        return;
    QTabBar* tabs = program->tabOperation;
    // A device without that tab has nothing to run: another tab's operation
    // must not start in its place.
    if (nIndex < 1 || nIndex > tabs->count())
        return;
    tabs->setEnabled(true);
    // Selecting the tab runs the before-click and click handling, as a click does.
    program->SelectTab(nIndex);
    tabs->update();
    tabs->setEnabled(false);
    program->btnAction_Click();
}

void MainCommands::mnuCopies_Click()
{
    const bool show = !ui.txtNumCopies->isEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{ui.txtNumCopies, ui.Label1}) {
        w->setEnabled(show);
        w->setVisible(show);
    }
}

void MainCommands::mnuLedgerlinePopup_Click()
{
    const bool show = m_engine.AlternateFamily() && ui.btnLedgerline->isHidden();
    for (QToolButton* b : {ui.btnLedgerline, ui.cmdVerify, ui.cmdTest}) {
        b->setVisible(show);
        b->setEnabled(show);
    }
}

// --- Ledgerline ---------------------------------------------------------------------------------

void MainCommands::mnuEnterNewMode_Click()
{
    const ProgrammerClass* data = m_host.settingsObject();
    if (!data)
        return;
    m_host.SetLgrMode(!data->bOperatorMode);
    m_host.DisableCheckboxesAsNecessary();
}

// --- Tools ------------------------------------------------------------------------------------

void MainCommands::mnuDiagnostics_Click()
{
    frmProgram* program = m_host.programWindow();
    const ProgrammerClass* data = m_host.settingsObject();
    if (!program || !data)
        return;
    const QString device =
        data->udtPgmrType == 20 ? QStringLiteral("Brisco Diagnostics") : QStringLiteral("Corvane Diagnostics");
    program->SelectDevice(device);
    // Only the diagnostics device may run here, never the device that stayed
    // selected because the engine refused the change.
    if (!data->blnDeviceSelected || m_engine.DeviceName().compare(device, Qt::CaseInsensitive) != 0)
        return;
    program->btnAction_Click();
}

void MainCommands::mnuFlashBIOS_Click()
{
    // The Program tab offers the "Flash" entry only while this is set.
    m_startup.FlashInProgress = true;
    mnuDiagnostics_Click();
    m_startup.FlashInProgress = false;
}

void MainCommands::mnuDefaultConfigure_Click()
{
    if (Prompter::instance().message(QStringLiteral("The default configure will be set!"),
                                     QStringLiteral("Default Configure"), PromptIcon::Question,
                                     PromptButtons::OkCancel) != PromptAnswer::Ok)
        return;
    ProgrammerClass* data = m_host.settingsObject();
    if (!data)
        return;
    if (frmProgram* program = m_host.programWindow())
        program->AddStatusTextLine(QStringLiteral("Set the default configure..."));
    m_host.EnablePgmrStatusMessage(false);
    const int handler = data->udtHandlerType;
    if (handler == 1 || handler == 2)
        m_host.CloseAutoHandler();
    else if (handler == 3)
        m_host.CloseInlineHandler();
    data->SetDefaultConfig();
    SetButtonMenuLogic();

    m_host.EnablePgmrWarningMessage(false);
    m_engine.ApplyDefaultConfiguration(0, 0, 0);
    m_host.ClearBuffer();
    m_host.EnablePgmrWarningMessage(true);
    if (frmProgram* program = m_host.programWindow())
        program->Reload();
    m_host.EnablePgmrStatusMessage(true);
}

void MainCommands::mnuOptimization_Click()
{
    ProgrammerClass* data = m_host.settingsObject();
    if (!data)
        return;
    {
        frmOptimization dialog(m_host.dialogParent());
        if (const std::optional<bool> centerOfRotation = dialog.Run(data->bEnableCenterOfRotation))
            data->bEnableCenterOfRotation = *centerOfRotation;
    }
    m_host.SetHandlerCenterOfRotation(data->bEnableCenterOfRotation);
}

void MainCommands::mnuSetProgrammerID_Click()
{
    if (!m_engine.SetProgrammerIdDialog())
        return;
    if (ProgrammerClass* data = m_host.settingsObject())
        data->udtPgmrType = m_engine.ProgrammerType();
    m_host.UpdateFormCaption();
}

void MainCommands::mnuPowerSupply_Click()
{
    m_engine.ShowPowerSupplyDialog(); // its errors are ignored
}

void MainCommands::mnuSocketModuleCounter_Click()
{
    m_engine.ShowSocketModuleCounter();
}

// --- Help ----------------------------------------------------------------------------------------

void MainCommands::mnuTechSupport_Click()
{
    frmTechSupport box(m_host.dialogParent());
    runModal(box);
}

void MainCommands::mnuAbout_Click()
{
    frmAbout box(m_host.dialogParent());
    runModal(box);
}
