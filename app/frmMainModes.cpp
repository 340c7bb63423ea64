// The main window's part of the Ledgerline modes: the mode switch and the
// control states of operator and supervisor mode, the password and configure
// dialogs, and the supervisor job data viewer.

#include "frmMain.h"

#include "LedgerlineModeControls.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "frmLedgerlineConfigure.h"
#include "frmLedgerlineSupervisor.h"
#include "frmLgrPwd.h"
#include "frmOperatorPwd.h"
#include "frmProgram.h"

#include <QAction>
#include <QToolButton>

namespace {

void setControlEnabled(QObject* control, bool enabled)
{
    if (auto* action = qobject_cast<QAction*>(control))
        action->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setEnabled(enabled);
}

} // namespace

void frmMain::ConnectLedgerlineModeCommands()
{
    connect(m_ui.mnuChangePassword, &QAction::triggered, this, &frmMain::mnuChangePassword_Click);
    connect(m_ui.mnuLgrConfigure, &QAction::triggered, this, &frmMain::mnuLgrConfigure_Click);
    connect(m_ui.btnLedgerline, &QToolButton::clicked, this, &frmMain::btnLedgerline_Click);
    connect(m_ui.mnuViewJob, &QAction::triggered, this, &frmMain::btnLedgerline_Click);
}

void frmMain::SetLgrMode(bool operatorMode)
{
    if (!m_pgmrData)
        return;
    ProgrammerClass& data = *m_pgmrData;
    if (operatorMode) {
        m_ui.mnuEnterNewMode->setText(QStringLiteral("&Enter Supervisor Mode"));
        ApplyOperatorModeControls();
        data.bOperatorMode = true;
    } else {
        if (CorvaneProgrammer.PasswordEnabled() && bInitialized) {
            std::optional<QString> entered;
            {
                frmOperatorPwd dialog(this);
                entered = dialog.Run();
            }
            if (!entered) {
                RefreshAll();
                return;
            }
            const bool valid = CorvaneProgrammer.VerifyPassword(*entered);
            entered->fill(QChar(u'\0'));
            if (!valid) {
                showMessage(QStringLiteral("Invalid password! Cannot enter the supervisor mode!"),
                            QStringLiteral("Invalid Password"), PromptIcon::Error);
                RefreshAll();
                return;
            }
            RefreshAll();
        }
        data.bOperatorMode = false;
        m_ui.mnuEnterNewMode->setText(QStringLiteral("&Enter Operator Mode"));
        ApplySupervisorModeControls();
    }
    // The caption notes the socket modules in use, as at the start of a job.
    if (frmP)
        frmP->UpdateFormCaption(true);
    RefreshAll();
    CorvaneProgrammer.OperatorModeActive(operatorMode);
    if (frmLgrSupervisor)
        frmLgrSupervisor->ApplyLedgerlineMode(data.bOperatorMode);
}

void frmMain::ApplyOperatorModeControls()
{
    const int handlerType = m_pgmrData ? m_pgmrData->udtHandlerType : 0;
    for (const ModeControlStep& step : LedgerlineModeControls::OperatorMode(handlerType)) {
        if (step.kind == ModeControlStep::HandlerOperatorMode)
            SetHandlerOperatorMode(step.value);
        else
            setControlEnabled(findChild<QObject*>(step.control), step.kind == ModeControlStep::Enable);
    }
    if (frmP)
        frmP->ApplyOperatorModeControls();
}

void frmMain::ApplySupervisorModeControls()
{
    const int handlerType = m_pgmrData ? m_pgmrData->udtHandlerType : 0;
    for (const ModeControlStep& step : LedgerlineModeControls::SupervisorMode(handlerType)) {
        QObject* control = step.control.isEmpty() ? nullptr : findChild<QObject*>(step.control);
        switch (step.kind) {
        case ModeControlStep::HandlerOperatorMode: SetHandlerOperatorMode(step.value); break;
        case ModeControlStep::FollowLoadJobButton: setControlEnabled(control, m_ui.cmdLoadJob->isEnabled()); break;
        default: setControlEnabled(control, step.kind == ModeControlStep::Enable); break;
        }
    }
    if (frmP)
        frmP->ApplySupervisorModeControls();
}

void frmMain::mnuChangePassword_Click()
{
    if (!m_pgmrData)
        return;
    frmLgrPwd dialog(
        CorvaneProgrammer, *m_pgmrData, [this](const QString& text) { WriteLogInfo(text, true); }, this);
    dialog.Run();
}

void frmMain::mnuLgrConfigure_Click()
{
    if (!m_pgmrData)
        return;
    ProgrammerClass& data = *m_pgmrData;
    LedgerlineConfiguration shown;
    shown.markInputFields = data.bEnableMarkEditor;
    shown.operatorMode = CorvaneProgrammer.ProgrammerOperatorMode();
    shown.verifyChecksum = data.bVerifyChecksum;
    shown.remindToVerifyChecksum = data.bRemindToVerifyChecksum;
    std::optional<LedgerlineConfiguration> chosen;
    {
        frmLedgerlineConfigure dialog(
            CorvaneProgrammer, [this](const QString& text) { WriteLogInfo(text, true); }, this);
        chosen = dialog.Run(shown);
    }
    if (!chosen)
        return;
    data.bEnableMarkEditor = chosen->markInputFields;
    SetHandlerMarkEditorEnabled(data.bEnableMarkEditor);
    data.bVerifyChecksum = chosen->verifyChecksum;
    CorvaneProgrammer.JobVerifyChecksum(data.bVerifyChecksum);
    data.bRemindToVerifyChecksum = chosen->remindToVerifyChecksum;
}

void frmMain::btnLedgerline_Click()
{
    if (!m_pgmrData)
        return;
    if (!frmLgrSupervisor)
        frmLgrSupervisor = new frmLedgerlineSupervisor(CorvaneProgrammer, *m_pgmrData, this);
    frmLgrSupervisor->ShowJobData();
}
