#include "EngineNoticeRouter.h"

#include "EventPump.h"
#include "NoticeHost.h"
#include "NoticeSettings.h"
#include "ProgramWindow.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "QuantityRules.h"
#include "SessionLog.h"
#include "SettingsStore.h"
#include "SiteBox.h"

#include <QCoreApplication>

EngineNoticeRouter::EngineNoticeRouter(ProgrammerEngine& engine, SettingsStore& store, NoticeHost& host)
    : m_engine(engine)
    , m_store(store)
    , m_host(host)
{ }

bool EngineNoticeRouter::handlerConfigured() const
{
    return m_data && m_data->udtHandlerType != 0;
}

// --- Texts, progress and the switches ------------------------------------------------------

void EngineNoticeRouter::OperationProgress(int stepCode, int percent)
{
    if (!m_host.eventsEnabled())
        return;
    if (m_program)
        m_program->SetOperationProgress(stepCode, percent);
    EventPump::LetWaitingEventsRun();
}

void EngineNoticeRouter::OperationComplete(int stepCode)
{
    if (!m_host.eventsEnabled())
        return;
    if (m_program)
        m_program->SetOperationComplete(stepCode);
    EventPump::LetWaitingEventsRun();
}

void EngineNoticeRouter::StatusMessage(const QString& text)
{
    m_host.WriteLogInfo(SessionLog::escapeOutside(text), true);
    if (m_host.eventsEnabled() && m_statusMessages && m_program)
        m_program->AddStatusTextLine(text); // lets waiting events run too
    else
        EventPump::LetWaitingEventsRun();
}

void EngineNoticeRouter::ErrorMessage(const QString& text)
{
    m_host.WriteLogInfo(SessionLog::escapeOutside(text), true);
    if (m_host.eventsEnabled() && m_errorMessages)
        showMessage(text, QStringLiteral("SysInfo"), PromptIcon::Error);
}

void EngineNoticeRouter::WarningMessage(const QString& text)
{
    m_host.WriteLogInfo(SessionLog::escapeOutside(text), true);
    if (m_host.eventsEnabled() && m_warningMessages)
        showMessage(text, QStringLiteral("Warning"), PromptIcon::Warning);
}

void EngineNoticeRouter::LogMessage(const QString& text)
{
    m_host.WriteLogInfo(SessionLog::escapeOutside(text), true);
}

void EngineNoticeRouter::JobLoadError(const QString& text)
{
    showMessage(text, QStringLiteral("Job Loading Error..."), PromptIcon::Error);
}

void EngineNoticeRouter::JobSaveError(const QString& text)
{
    showMessage(text, QStringLiteral("Job Saving Error..."), PromptIcon::Error);
}

void EngineNoticeRouter::StatusMessagesEnabled(bool flag)
{
    m_statusMessages = flag;
}

void EngineNoticeRouter::StateChanged(int, int)
{
    if (m_host.initialized() && m_program)
        m_program->UpdateFormCaption(false);
}

void EngineNoticeRouter::QueryQuantity(double& answer)
{
    answer = NumericPrefix(m_host.quantityText());
}

void EngineNoticeRouter::AlwaysFalseQueryA(bool& answer)
{
    answer = false;
}

void EngineNoticeRouter::AlwaysFalseQueryB(bool& answer)
{
    answer = false;
}

void EngineNoticeRouter::Yield(int& answer)
{
    QCoreApplication::processEvents();
    answer = 0;
}

void EngineNoticeRouter::BufferCleared()
{
    m_host.ClearBuffer();
}

// --- Notices the programming window handles -------------------------------------------------

void EngineNoticeRouter::DeviceChanged(const QString& deviceName)
{
    if (!m_program)
        return;
    m_program->Form_Reload(true, deviceName);
    m_program->SetDisplayInfo();
}

void EngineNoticeRouter::DeviceSelected()
{
    if (!m_program || !m_data)
        return;
    m_data->blnDeviceSelected = true;
    m_program->SetSelectedDevice();
    m_program->DisableCheckboxesAsNecessary();
}

void EngineNoticeRouter::BufferLoaded()
{
    if (m_program)
        m_program->BufferLoaded();
}

void EngineNoticeRouter::ApplyOperationOptions()
{
    if (!m_program)
        return;
    m_program->SetOperationOptions();
    m_program->SaveCheckBoxValues();
}

void EngineNoticeRouter::DeviceReloadRequested()
{
    if (m_program)
        m_program->DeviceReloadRequested();
}

void EngineNoticeRouter::PushDeviceConfiguration()
{
    if (m_program)
        m_program->SetDeviceConfigureOptions();
}

void EngineNoticeRouter::OperationOptionStateChanged(const QString& operation, const QString& option, int state)
{
    if (m_program)
        m_program->SetOperationOptionState(operation, option, state);
}

void EngineNoticeRouter::JobClosed()
{
    if (m_data)
        m_data->strJobName.clear();
    if (m_program)
        m_program->UpdateFormCaption(false);
}

// --- Values the engine changed or asks for, kept in the settings object ----------------------
// Each stores or answers one value (NoticeSettings); before the settings object exists they store nothing.

void EngineNoticeRouter::FilePathChanged(const QString& value)
{
    if (m_data)
        KeepTextNotice(*m_data, TextNotice::FilePath, value);
}
void EngineNoticeRouter::FileNameChanged(const QString& value)
{
    if (m_data)
        KeepTextNotice(*m_data, TextNotice::FileName, value);
}
void EngineNoticeRouter::FileLocationChanged(const QString& value)
{
    if (m_data)
        KeepTextNotice(*m_data, TextNotice::FileLocation, value);
}
void EngineNoticeRouter::LoadedFileNameChanged(const QString& value)
{
    if (m_data)
        KeepTextNotice(*m_data, TextNotice::LoadedFileName, value);
}
void EngineNoticeRouter::DefaultBufferValueChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::DefaultBufferValue, value);
}
void EngineNoticeRouter::BufferLoadAddressChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::BufferLoadAddress, value);
}
void EngineNoticeRouter::LowLoadAddressChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::LowLoadAddress, value);
}
void EngineNoticeRouter::HighLoadAddressChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::HighLoadAddress, value);
}
void EngineNoticeRouter::BufferOffsetChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::BufferOffset, value);
}
void EngineNoticeRouter::ClearBeforeReadChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::ClearBeforeRead, value);
}
void EngineNoticeRouter::ByteOrderChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::ByteOrder, value);
}
void EngineNoticeRouter::SetWidthChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::SetWidth, value);
}
void EngineNoticeRouter::SetBanksChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::SetBanks, value);
}
void EngineNoticeRouter::SetModeChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::SetMode, value);
}
void EngineNoticeRouter::VectorDisplayChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::VectorDisplay, value);
}
void EngineNoticeRouter::VectorSeedChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::VectorSeed, value);
}
void EngineNoticeRouter::VectorXValueChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::VectorXValue, value);
}
void EngineNoticeRouter::RadixChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::Radix, value);
}
void EngineNoticeRouter::BankChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::Bank, value);
}
void EngineNoticeRouter::PositionChanged(int value)
{
    if (m_data)
        KeepNumberNotice(*m_data, NumberNotice::Position, value);
}

void EngineNoticeRouter::QueryFileName(QString& answer)
{
    answer = AnswerTextQuery(m_data, TextQuery::FileName);
}
void EngineNoticeRouter::QueryFilePath(QString& answer)
{
    answer = AnswerTextQuery(m_data, TextQuery::FilePath);
}
void EngineNoticeRouter::QueryJobName(QString& answer)
{
    answer = AnswerTextQuery(m_data, TextQuery::JobName);
}
void EngineNoticeRouter::QuerySetMode(int& answer)
{
    answer = AnswerNumberQuery(m_data, NumberQuery::SetMode);
}
void EngineNoticeRouter::QueryLowLoadAddress(int& answer)
{
    answer = AnswerNumberQuery(m_data, NumberQuery::LowLoadAddress);
}
void EngineNoticeRouter::QueryHighLoadAddress(int& answer)
{
    answer = AnswerNumberQuery(m_data, NumberQuery::HighLoadAddress);
}
void EngineNoticeRouter::QueryBufferLoadAddress(int& answer)
{
    answer = AnswerNumberQuery(m_data, NumberQuery::BufferLoadAddress);
}

void EngineNoticeRouter::QueryAutoSaveJobFolder(QString& answer)
{
    answer = m_store.readText(QStringLiteral("Application"), QStringLiteral("AutoSaveLgr_Dir"));
}

void EngineNoticeRouter::RangeStartChanged(int value)
{
    m_engine.RangeStart(value);
}

void EngineNoticeRouter::RangeStopChanged(int value)
{
    m_engine.RangeStop(value);
    if (m_data)
        m_data->SetEntireDeviceRange(value - m_engine.RangeStart() + 1 == m_engine.DeviceSize());
}

// --- The run, the sites and the counters --------------------------------------------------------

void EngineNoticeRouter::StopRequested()
{
    if (m_program)
        m_program->btnStop_Click();
}

void EngineNoticeRouter::ActionStateChanged(int flag)
{
    if (!m_program || !m_data)
        return;
    // The engine ran something of its own (-1) or finished it.
    if (flag == -1) {
        m_program->SetStopClicked(false);
        m_data->blnInAction = true;
    } else {
        m_data->blnInAction = false;
    }
    m_program->SetButtonStates();
}

void EngineNoticeRouter::SiteStatus(int site, QVariant& value)
{
    if (!m_host.eventsEnabled())
        return;
    if (site < 0 || site > m_engine.SiteCount()) {
        showMessage(QStringLiteral("Wrong site info! Site: ") + QString::number(site), QStringLiteral("SiteBox"),
                    PromptIcon::Error);
        return;
    }
    // Site 0 is the master site, shown in the first box like site 1.
    const int box = site == 0 ? 0 : site - 1;
    // A site whose box the display has not built has nowhere to show.
    if (m_program && box < m_program->siteBoxCount())
        m_program->siteBox(box).ShowSiteValue(value);
}

void EngineNoticeRouter::QueryPassedCount(int& answer)
{
    answer = handlerConfigured() ? m_host.HandlerPassedCount() : m_program ? m_program->passedCount() : 0;
}

void EngineNoticeRouter::QueryFailedCount(int& answer)
{
    answer = handlerConfigured() ? m_host.HandlerFailedCount() : m_program ? m_program->failedCount() : 0;
}

void EngineNoticeRouter::QueryActiveSiteCount(int& answer)
{
    if (handlerConfigured()) {
        answer = m_host.HandlerActiveSiteCount();
        return;
    }
    answer = 0;
    for (int i = 0; m_program && i < m_program->siteBoxCount(); ++i)
        if (m_program->siteBox(i).DisplayState() == 2)
            ++answer;
}

void EngineNoticeRouter::QueryRemainingCount(int& answer)
{
    answer = handlerConfigured() ? m_host.HandlerRemainingCount() : m_program ? m_program->remainingCount() : 0;
}

void EngineNoticeRouter::QueryRequestedCount(int& answer)
{
    answer = handlerConfigured() ? m_host.HandlerQuantity() : m_host.numCopies();
}

void EngineNoticeRouter::QueryHandlerFlag(QVariant& answer)
{
    answer = m_host.HandlerEngineQueryFlag();
}

// --- Jobs -----------------------------------------------------------------------------------------------

void EngineNoticeRouter::JobLoadFinished(int okFlag)
{
    if (okFlag == -1)
        m_host.ClearBuffer();
    else if (m_program)
        m_program->AddStatusTextLine(
            QStringLiteral("Failed to load the job. It is not a job file or the file is corrupted."));
}

void EngineNoticeRouter::JobNoteRequested()
{
    if (!m_data)
        return;
    // The note of the job's own kind.
    if (const QString* note = JobNoteOfKind(*m_data, m_data->lgrType))
        m_engine.JobNote(*note);
}

void EngineNoticeRouter::JobNoteChanged(const QString& text, int kind)
{
    if (!m_data)
        return;
    if (QString* note = JobNoteOfKind(*m_data, kind))
        *note = text;
}

void EngineNoticeRouter::JobLoaded(int& answer, int jobKind)
{
    answer = m_host.LgrJobLoaded(jobKind);
}

void EngineNoticeRouter::OperatorModeRequest(bool flag, bool& answer)
{
    if (!m_data) {
        answer = false;
        return;
    }
    // The switch may be refused (a password that is not given).
    if (m_data->bOperatorMode == flag)
        m_host.SetLgrMode(!flag);
    answer = m_data->bOperatorMode == flag;
}

void EngineNoticeRouter::ConfirmJobHistory(const QString& history, int& answer)
{
    answer = 0;
    if (m_engine.ShowMessages())
        answer = m_host.ShowJobHistory(history) ? 0 : -10;
}

void EngineNoticeRouter::ExportJobSettings()
{
    if (m_program)
        m_program->LgrExport();
}

void EngineNoticeRouter::ImportJobSettings()
{
    if (m_program)
        m_program->LgrImport();
}

void EngineNoticeRouter::SerializationRequested()
{
    m_host.ShowSerialization();
}
