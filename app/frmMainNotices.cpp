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
    if (bEnableEvent && m_statusMessages && frmP)
        frmP->AddStatusTextLine(text); // lets waiting events run too
    else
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

// --- Values the engine changed or asks for, kept in the settings object ----------------------
// Each stores or answers one value; before the settings object exists they do nothing.

void frmMain::FilePathChanged(const QString& value) { if (m_pgmrData) m_pgmrData->strFilePath = value; }
void frmMain::FileNameChanged(const QString& value) { if (m_pgmrData) m_pgmrData->strFileName = value; }
void frmMain::LoadedFileNameChanged(const QString& value) { if (m_pgmrData) m_pgmrData->strFileName = value; }
void frmMain::DefaultBufferValueChanged(int value) { if (m_pgmrData) m_pgmrData->lngDefBufVal = value; }
void frmMain::BufferLoadAddressChanged(int value) { if (m_pgmrData) m_pgmrData->lngBufLoadAddr = value; }
void frmMain::LowLoadAddressChanged(int value) { if (m_pgmrData) m_pgmrData->lngLowAddrLoad = quint32(value); }
void frmMain::HighLoadAddressChanged(int value) { if (m_pgmrData) m_pgmrData->lngHighAddrLoad = quint32(value); }
void frmMain::BufferOffsetChanged(int value) { if (m_pgmrData) m_pgmrData->lngBufferOffset = value; }
void frmMain::ClearBeforeReadChanged(int value) { if (m_pgmrData) m_pgmrData->bClearBeforeRead = value != 0; }
void frmMain::ByteOrderChanged(int value) { if (m_pgmrData) m_pgmrData->udtByteOrder = value == 0 ? 1 : 0; }
void frmMain::SetWidthChanged(int value) { if (m_pgmrData) m_pgmrData->lngSetWidth = value; }
void frmMain::SetBanksChanged(int value) { if (m_pgmrData) m_pgmrData->lngSetBanks = value; }
void frmMain::SetModeChanged(int value) { if (m_pgmrData) m_pgmrData->udtSetMode = value; }
void frmMain::VectorDisplayChanged(int value) { if (m_pgmrData) m_pgmrData->udtVectorDisplay = value; }
void frmMain::VectorSeedChanged(int value) { if (m_pgmrData) m_pgmrData->lngVectorSeed = value; }
void frmMain::VectorXValueChanged(int value) { if (m_pgmrData) m_pgmrData->udtVectorXValue = value; }
void frmMain::RadixChanged(int value) { if (m_pgmrData) m_pgmrData->udtRadix = value == -1 ? 1 : 0; }
void frmMain::BankChanged(int value) { if (m_pgmrData) m_pgmrData->lngBankSingle = value; }
void frmMain::PositionChanged(int value) { if (m_pgmrData) m_pgmrData->lngPosSingle = value; }

void frmMain::FileLocationChanged(const QString& value)
{
    if (!m_pgmrData)
        return;
    m_pgmrData->strFilePath = value;
    // Only a Windows-style "X:" start names a drive.
    const bool drive = value.size() >= 2 && value.at(0).isLetter() && value.at(1) == QLatin1Char(':');
    m_pgmrData->strFileDrive = drive ? value.left(2) : QString();
}

void frmMain::RangeStartChanged(int value)
{
    CorvaneProgrammer.RangeStart(value);
}

void frmMain::RangeStopChanged(int value)
{
    CorvaneProgrammer.RangeStop(value);
    if (m_pgmrData)
        m_pgmrData->SetEntireDeviceRange(value - CorvaneProgrammer.RangeStart() + 1 == CorvaneProgrammer.DeviceSize());
}

void frmMain::QueryFileName(QString& answer)
{
    answer = m_pgmrData ? m_pgmrData->strFileName : QString();
    if (answer.isEmpty())
        answer = QStringLiteral("<Unknown>");
}

void frmMain::QueryFilePath(QString& answer) { answer = m_pgmrData ? m_pgmrData->strFilePath : QString(); }
void frmMain::QuerySetMode(int& answer) { answer = m_pgmrData ? m_pgmrData->udtSetMode : 0; }
void frmMain::QueryLowLoadAddress(int& answer) { answer = m_pgmrData ? int(m_pgmrData->lngLowAddrLoad) : 0; }
void frmMain::QueryHighLoadAddress(int& answer) { answer = m_pgmrData ? int(m_pgmrData->lngHighAddrLoad) : 0; }
void frmMain::QueryBufferLoadAddress(int& answer) { answer = m_pgmrData ? m_pgmrData->lngBufLoadAddr : 0; }

// Notices whose handling belongs to jobs, sites, handlers and the run cycle;
// accepted without effect until those exist.
void frmMain::SiteStatus(int, QVariant&) {}
void frmMain::QueryHandlerFlag(QVariant& answer) { answer = false; }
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
void frmMain::ActionStateChanged(int) {}
void frmMain::QueryJobName(QString& answer) { answer.clear(); }
