// The programming window's job steps: the job id asked at the start of a run,
// and the tabs' set-up written into a job and read back from one.

#include "frmProgram.h"

#include "JobSettingsTransfer.h"
#include "ProgramHost.h"
#include "ProgrammerClass.h"
#include "Prompter.h"
#include "SettingsStore.h"

void frmProgram::AskJobID()
{
    ProgrammerClass& data = pgmrData();
    data.strJobID.clear();
    if (m_host.settingsStore().readInt(QStringLiteral("Application"), QStringLiteral("JobID_Enable"), 0) != 1)
        return;
    // A cancelled prompt leaves the id empty.
    data.strJobID =
        Prompter::instance().input(QStringLiteral("Enter Job ID"), QStringLiteral("job ID")).value_or(QString());
}

void frmProgram::LgrExport()
{
    OperationPanel& p = panel();
    p.BriscoFlag = m_host.BriscoFlag();
    p.FlashInProgress = m_host.FlashInProgress();
    JobSettingsTransfer(m_engine, p, pgmrData().bOperatorMode).LgrExport();
    syncTabStrip();
    showRows();
}

void frmProgram::LgrImport()
{
    OperationPanel& p = panel();
    p.BriscoFlag = m_host.BriscoFlag();
    p.FlashInProgress = m_host.FlashInProgress();
    JobSettingsTransfer(m_engine, p, pgmrData().bOperatorMode).LgrImport();
    syncTabStrip();
    showRows();
}
