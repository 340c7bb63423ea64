// The engine's notices as the main window receives them. Texts are always
// logged; boxes and status lines obey the switches. Notices whose owners are
// not built yet are accepted and left without effect; each says so.

#include "frmMain.h"

#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "frmProgram.h"

#include <QCoreApplication>

void frmMain::OperationProgress(int, int)
{
    if (!bEnableEvent)
        return;
    QCoreApplication::processEvents();
}

void frmMain::OperationComplete(int)
{
    if (!bEnableEvent)
        return;
    QCoreApplication::processEvents();
}

void frmMain::StatusMessage(const QString& text)
{
    WriteLogInfo(text, true);
    QCoreApplication::processEvents();
}

void frmMain::ErrorMessage(const QString& text)
{
    WriteLogInfo(text, true);
    if (bEnableEvent && m_errorMessages)
        showMessage(text, QStringLiteral("SysInfo"), PromptIcon::Error);
}

void frmMain::WarningMessage(const QString& text)
{
    WriteLogInfo(text, true);
    if (bEnableEvent && m_warningMessages)
        showMessage(text, QStringLiteral("Warning"), PromptIcon::Warning);
}

void frmMain::LogMessage(const QString& text)
{
    WriteLogInfo(text, true);
}

void frmMain::JobLoadError(const QString& text)
{
    showMessage(text, QStringLiteral("Job Loading Error..."), PromptIcon::Error);
}

void frmMain::JobSaveError(const QString& text)
{
    showMessage(text, QStringLiteral("Job Saving Error..."), PromptIcon::Error);
}

void frmMain::StatusMessagesEnabled(bool flag)
{
    m_statusMessages = flag;
}

void frmMain::StateChanged(int, int)
{
    if (bInitialized && frmP)
        frmP->UpdateFormCaption(false);
}

void frmMain::QueryQuantity(double& answer)
{
    answer = lngNumCopies;
}

void frmMain::AlwaysFalseQueryA(bool& answer)
{
    answer = false;
}

void frmMain::AlwaysFalseQueryB(bool& answer)
{
    answer = false;
}

void frmMain::Yield(int& answer)
{
    QCoreApplication::processEvents();
    answer = 0;
}

void frmMain::QueryRequestedCount(int& answer)
{
    answer = lngNumCopies;
}

void frmMain::BufferCleared()
{
    ClearBuffer();
}

// --- Notices the programming window handles -------------------------------------------------

void frmMain::DeviceChanged(const QString& deviceName)
{
    if (!frmP)
        return;
    frmP->Form_Reload(true, deviceName);
    frmP->SetDisplayInfo();
}

void frmMain::DeviceSelected()
{
    if (!frmP || !m_pgmrData)
        return;
    m_pgmrData->blnDeviceSelected = true;
    frmP->SetSelectedDevice();
    frmP->DisableCheckboxesAsNecessary();
}

void frmMain::BufferLoaded()
{
    if (frmP)
        frmP->BufferLoaded();
}

void frmMain::ApplyOperationOptions()
{
    if (!frmP)
        return;
    frmP->SetOperationOptions();
    frmP->SaveCheckBoxValues();
}

void frmMain::DeviceReloadRequested()
{
    if (frmP)
        frmP->DeviceReloadRequested();
}

void frmMain::PushDeviceConfiguration()
{
    if (frmP)
        frmP->SetDeviceConfigureOptions();
}

void frmMain::OperationOptionStateChanged(const QString& operation, const QString& option, int state)
{
    if (frmP)
        frmP->SetOperationOptionState(operation, option, state);
}

void frmMain::JobClosed()
{
    if (m_pgmrData)
        m_pgmrData->strJobName.clear();
    if (frmP)
        frmP->UpdateFormCaption(false);
}

// Notices whose handling belongs to the programming window, the settings
// object, jobs, sites and handlers; accepted without effect until those exist.
void frmMain::SiteStatus(int, QVariant&) {}
void frmMain::FilePathChanged(const QString&) {}
void frmMain::FileNameChanged(const QString&) {}
void frmMain::DefaultBufferValueChanged(int) {}
void frmMain::BufferLoadAddressChanged(int) {}
void frmMain::LowLoadAddressChanged(int) {}
void frmMain::HighLoadAddressChanged(int) {}
void frmMain::BufferOffsetChanged(int) {}
void frmMain::ClearBeforeReadChanged(int) {}
void frmMain::ByteOrderChanged(int) {}
void frmMain::SetWidthChanged(int) {}
void frmMain::SetBanksChanged(int) {}
void frmMain::SetModeChanged(int) {}
void frmMain::VectorDisplayChanged(int) {}
void frmMain::VectorSeedChanged(int) {}
void frmMain::RangeStartChanged(int) {}
void frmMain::RangeStopChanged(int) {}
void frmMain::QueryFileName(QString& answer) { answer = QStringLiteral("<Unknown>"); }
void frmMain::QueryFilePath(QString& answer) { answer.clear(); }
void frmMain::FileLocationChanged(const QString&) {}
void frmMain::LoadedFileNameChanged(const QString&) {}
void frmMain::QuerySetMode(int& answer) { answer = 0; }
void frmMain::QueryLowLoadAddress(int& answer) { answer = 0; }
void frmMain::QueryHighLoadAddress(int& answer) { answer = 0; }
void frmMain::QueryBufferLoadAddress(int& answer) { answer = 0; }
void frmMain::QueryHandlerFlag(QVariant& answer) { answer = false; }
void frmMain::RadixChanged(int) {}
void frmMain::VectorXValueChanged(int) {}
void frmMain::JobLoadFinished(int) {}
void frmMain::OperatorModeRequest(bool, bool& answer) { answer = false; }
void frmMain::ConfirmJobHistory(const QString&, int& answer) { answer = 0; }
void frmMain::ExportJobSettings() {}
void frmMain::ImportJobSettings() {}
void frmMain::StopRequested() {}
void frmMain::JobNoteRequested() {}
void frmMain::JobNoteChanged(const QString&, int) {}
void frmMain::JobLoaded(int& answer, int) { answer = 0; }
void frmMain::SerializationRequested() {}
void frmMain::QueryAutoSaveJobFolder(QString& answer) { answer.clear(); }
void frmMain::QueryPassedCount(int& answer) { answer = 0; }
void frmMain::QueryFailedCount(int& answer) { answer = 0; }
void frmMain::QueryActiveSiteCount(int& answer) { answer = 0; }
void frmMain::QueryRemainingCount(int& answer) { answer = 0; }
void frmMain::BankChanged(int) {}
void frmMain::PositionChanged(int) {}
void frmMain::ActionStateChanged(int) {}
void frmMain::QueryJobName(QString& answer) { answer.clear(); }
