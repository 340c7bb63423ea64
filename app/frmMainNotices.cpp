// The engine's notices as the main window receives them. Texts are always
// logged; boxes, status lines, progress and site notices obey the switches.
// Each handler is short: it forwards to the window that owns the matter or
// keeps one value in the settings object. No handler starts an operation:
// they run nested inside the engine call that raised them.

#include "frmMain.h"

#include "EventPump.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "frmProgram.h"

#include "SettingsStore.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The number a text starts with ("12 pcs" is 12); 0 when it starts with none.
double NumericPrefix(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const double value = QLocale::c().toDouble(match.captured(0).trimmed(), &ok);
    return ok ? value : 0;
}

} // namespace

void frmMain::OperationProgress(int stepCode, int percent)
{
    if (!bEnableEvent)
        return;
    if (frmP)
        frmP->SetOperationProgress(stepCode, percent);
    EventPump::LetWaitingEventsRun();
}

void frmMain::OperationComplete(int stepCode)
{
    if (!bEnableEvent)
        return;
    if (frmP)
        frmP->SetOperationComplete(stepCode);
    EventPump::LetWaitingEventsRun();
}

void frmMain::StatusMessage(const QString& text)
{
    WriteLogInfo(text, true);
    if (bEnableEvent && m_statusMessages && frmP)
        frmP->AddStatusTextLine(text); // lets waiting events run too
    else
        EventPump::LetWaitingEventsRun();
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
    answer = NumericPrefix(txtNumCopies->text());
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

void frmMain::FilePathChanged(const QString& value)
{
    if (m_pgmrData)
        m_pgmrData->strFilePath = value;
}
void frmMain::FileNameChanged(const QString& value)
{
    if (m_pgmrData)
        m_pgmrData->strFileName = value;
}
void frmMain::LoadedFileNameChanged(const QString& value)
{
    if (m_pgmrData)
        m_pgmrData->strFileName = value;
}
void frmMain::DefaultBufferValueChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->lngDefBufVal = value;
}
void frmMain::BufferLoadAddressChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->lngBufLoadAddr = value;
}
void frmMain::LowLoadAddressChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->lngLowAddrLoad = quint32(value);
}
void frmMain::HighLoadAddressChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->lngHighAddrLoad = quint32(value);
}
void frmMain::BufferOffsetChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->lngBufferOffset = value;
}
void frmMain::ClearBeforeReadChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->bClearBeforeRead = value != 0;
}
void frmMain::ByteOrderChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->udtByteOrder = value == 0 ? 1 : 0;
}
void frmMain::SetWidthChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->lngSetWidth = value;
}
void frmMain::SetBanksChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->lngSetBanks = value;
}
void frmMain::SetModeChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->udtSetMode = value;
}
void frmMain::VectorDisplayChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->udtVectorDisplay = value;
}
void frmMain::VectorSeedChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->lngVectorSeed = value;
}
void frmMain::VectorXValueChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->udtVectorXValue = value;
}
void frmMain::RadixChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->udtRadix = value == -1 ? 1 : 0;
}
void frmMain::BankChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->lngBankSingle = value;
}
void frmMain::PositionChanged(int value)
{
    if (m_pgmrData)
        m_pgmrData->lngPosSingle = value;
}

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

void frmMain::QueryFilePath(QString& answer)
{
    answer = m_pgmrData ? m_pgmrData->strFilePath : QString();
}
void frmMain::QuerySetMode(int& answer)
{
    answer = m_pgmrData ? m_pgmrData->udtSetMode : 0;
}
void frmMain::QueryLowLoadAddress(int& answer)
{
    answer = m_pgmrData ? int(m_pgmrData->lngLowAddrLoad) : 0;
}
void frmMain::QueryHighLoadAddress(int& answer)
{
    answer = m_pgmrData ? int(m_pgmrData->lngHighAddrLoad) : 0;
}
void frmMain::QueryBufferLoadAddress(int& answer)
{
    answer = m_pgmrData ? m_pgmrData->lngBufLoadAddr : 0;
}

// --- The run, the sites and the counters --------------------------------------------------------

void frmMain::StopRequested()
{
    if (frmP)
        frmP->btnStop_Click();
}

void frmMain::ActionStateChanged(int flag)
{
    if (!frmP || !m_pgmrData)
        return;
    // The engine ran something of its own (-1) or finished it.
    if (flag == -1) {
        frmP->blnStopClicked = false;
        m_pgmrData->blnInAction = true;
    } else {
        m_pgmrData->blnInAction = false;
    }
    frmP->SetButtonStates();
}

void frmMain::SiteStatus(int site, QVariant& value)
{
    if (!bEnableEvent)
        return;
    if (site < 0 || site > CorvaneProgrammer.SiteCount()) {
        showMessage(QStringLiteral("Wrong site info! Site: ") + QString::number(site), QStringLiteral("SiteBox"),
                    PromptIcon::Error);
        return;
    }
    // Site 0 is the master site, shown in the first box like site 1.
    const int box = site == 0 ? 0 : site - 1;
    // A site whose box the display has not built has nowhere to show.
    if (frmP && box < frmP->siteBoxCount())
        frmP->siteBox(box).ShowSiteValue(value);
}

void frmMain::QueryPassedCount(int& answer)
{
    const bool handler = m_pgmrData && m_pgmrData->udtHandlerType != 0;
    answer = handler ? HandlerPassedCount() : frmP ? frmP->lngNumPassed : 0;
}

void frmMain::QueryFailedCount(int& answer)
{
    const bool handler = m_pgmrData && m_pgmrData->udtHandlerType != 0;
    answer = handler ? HandlerFailedCount() : frmP ? frmP->lngNumFailed : 0;
}

void frmMain::QueryActiveSiteCount(int& answer)
{
    if (m_pgmrData && m_pgmrData->udtHandlerType != 0) {
        answer = HandlerActiveSiteCount();
        return;
    }
    answer = 0;
    for (int i = 0; frmP && i < frmP->siteBoxCount(); ++i)
        if (frmP->siteBox(i).DisplayState() == 2)
            ++answer;
}

void frmMain::QueryRemainingCount(int& answer)
{
    const bool handler = m_pgmrData && m_pgmrData->udtHandlerType != 0;
    answer = handler ? HandlerRemainingCount() : frmP ? frmP->lngNumLeft : 0;
}

void frmMain::QueryRequestedCount(int& answer)
{
    const bool handler = m_pgmrData && m_pgmrData->udtHandlerType != 0;
    answer = handler ? HandlerQuantity() : lngNumCopies;
}

void frmMain::QueryHandlerFlag(QVariant& answer)
{
    answer = HandlerEngineQueryFlag();
}

// --- Jobs -----------------------------------------------------------------------------------------------

void frmMain::JobLoadFinished(int okFlag)
{
    if (okFlag == -1)
        ClearBuffer();
    else if (frmP)
        frmP->AddStatusTextLine(
            QStringLiteral("Failed to load the job. It is not a job file or the file is corrupted."));
}

void frmMain::JobNoteRequested()
{
    if (!m_pgmrData)
        return;
    switch (m_pgmrData->lgrType) {
    case 1: CorvaneProgrammer.JobNote(m_pgmrData->strJobNote); break;
    case 2: CorvaneProgrammer.JobNote(m_pgmrData->strLgrAutoNote); break;
    case 3: CorvaneProgrammer.JobNote(m_pgmrData->strLgrInlineNote); break;
    default: break;
    }
}

void frmMain::JobNoteChanged(const QString& text, int kind)
{
    if (!m_pgmrData)
        return;
    if (kind == 1)
        m_pgmrData->strJobNote = text;
    else if (kind == 2)
        m_pgmrData->strLgrAutoNote = text;
    else if (kind == 3)
        m_pgmrData->strLgrInlineNote = text;
}

void frmMain::JobLoaded(int& answer, int jobKind)
{
    answer = LgrJobLoaded(jobKind);
}

void frmMain::OperatorModeRequest(bool flag, bool& answer)
{
    if (!m_pgmrData) {
        answer = false;
        return;
    }
    // The switch may be refused (a password that is not given).
    if (m_pgmrData->bOperatorMode == flag)
        SetLgrMode(!flag);
    answer = m_pgmrData->bOperatorMode == flag;
}

void frmMain::ConfirmJobHistory(const QString& history, int& answer)
{
    answer = 0;
    if (CorvaneProgrammer.ShowMessages())
        answer = ShowJobHistory(history) ? 0 : -10;
}

void frmMain::ExportJobSettings()
{
    if (frmP)
        frmP->LgrExport();
}

void frmMain::ImportJobSettings()
{
    if (frmP)
        frmP->LgrImport();
}

void frmMain::SerializationRequested()
{
    ShowSerialization();
}

void frmMain::QueryAutoSaveJobFolder(QString& answer)
{
    answer = m_store.readText(QStringLiteral("Application"), QStringLiteral("AutoSaveLgr_Dir"));
}

void frmMain::QueryJobName(QString& answer)
{
    answer = m_pgmrData ? m_pgmrData->strJobName : QString();
}

// --- Buffer viewer events ---------------------------------------------------------------------------

void frmMain::ViewerValueChanged(const QVariant& value, QVariant& answer)
{
    CorvaneProgrammer.BufferViewValue(value);
    answer = 0;
}

void frmMain::ViewerValueRequested(QVariant& answer)
{
    answer = CorvaneProgrammer.BufferViewValue();
}

// --- Filled by the handler bridges and the job dialogs ------------------------------------------------
// Until then there is no handler session and no job dialog to ask.

QVariant frmMain::HandlerEngineQueryFlag()
{
    return false;
} // automated handler's EngineQueryFlag
int frmMain::HandlerPassedCount()
{
    return 0;
} // automated handler's PassedCount
int frmMain::HandlerFailedCount()
{
    return 0;
} // automated handler's FailedCount
int frmMain::HandlerActiveSiteCount()
{
    return 0;
} // automated handler's ActiveSiteCount
int frmMain::HandlerRemainingCount()
{
    return 0;
} // automated handler's RemainingCount
int frmMain::HandlerQuantity()
{
    return lngNumCopies;
} // automated handler's Quantity, kept equal
int frmMain::LgrJobLoaded(int)
{
    return 0;
} // job integrity check and job report
bool frmMain::ShowJobHistory(const QString&)
{
    return true;
} // job history dialog
void frmMain::ShowSerialization() { } // Serialization dialog
