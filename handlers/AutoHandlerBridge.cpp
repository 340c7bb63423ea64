#include "AutoHandlerBridge.h"

#include "AutoHandlerHost.h"
#include "BufferOrigin.h"
#include "EventPump.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "frmProgram.h"

namespace {

ManualHandlerBridge::Host sharedHost(AutoHandlerHost& host)
{
    ManualHandlerBridge::Host shared;
    shared.eventsEnabled = [&host] { return host.eventsEnabled(); };
    shared.programWindow = [&host] { return host.programWindow(); };
    shared.writeLog = [&host](const QString& text, bool stamp) { host.WriteLogInfo(text, stamp); };
    return shared;
}

// A gated relay: while events are taken, the engine's answer goes back and
// the windows get a turn before the handler goes on.
template <typename T, typename Ask>
void answerAndYield(bool enabled, T& result, Ask ask)
{
    if (!enabled)
        return;
    result = ask();
    EventPump::LetWaitingEventsRun();
}

} // namespace

AutoHandlerBridge::AutoHandlerBridge(ProgrammerEngine& engine, AutoHandlerControl& control, AutoHandlerHost& host)
    : m_engine(engine)
    , m_control(control)
    , m_host(host)
    , m_shared(engine, sharedHost(host))
{ }

bool AutoHandlerBridge::enabled()
{
    return m_host.eventsEnabled();
}

frmProgram* AutoHandlerBridge::window()
{
    return enabled() ? m_host.programWindow() : nullptr;
}

bool AutoHandlerBridge::readTabSelected(frmProgram& w)
{
    const OperationTab* tab = w.panel().tabs().at(w.panel().selectedTab());
    return tab && tab->key.toUpper() == QLatin1String("REA&D");
}

// --- Sessions and sites ------------------------------------------------------------------------

void AutoHandlerBridge::SessionStartedNotice()
{
    if (!enabled())
        return;
    m_host.EnableMenu(false);
    if (frmProgram* w = m_host.programWindow())
        w->HandlerSessionStarted();
}

void AutoHandlerBridge::SessionStoppedNotice()
{
    if (!enabled())
        return;
    m_host.EnableMenu(true);
    if (frmProgram* w = m_host.programWindow())
        w->HandlerSessionStopped();
}

void AutoHandlerBridge::OperationBeganNotice()
{
    m_shared.OperationBeganNotice();
}

void AutoHandlerBridge::InitOperationRequest(int& result)
{
    frmProgram* w = window();
    if (!w)
        return;
    result = w->PerformInitConcurrentOperation();
    if (!readTabSelected(*w))
        return;
    // A read session fills the buffer with the device's content.
    const QDateTime now = QDateTime::currentDateTime();
    ProgrammerClass& data = w->pgmrData();
    w->BufferType(QStringLiteral("<Device Content>"), now, BufferOrigin::DeviceRead);
    data.strFileName.clear();
    data.blnBufferEmpty = false;
    data.lngFileCSum = int(m_engine.BufferChecksum());
    data.lngFileSize = m_engine.BufferSize();
    data.dtmFileDate = now;
    w->SetDisplayInfo();
}

void AutoHandlerBridge::BroadcastRequest(int& result)
{
    if (frmProgram* w = window())
        result = w->BroadcastCommand();
}

void AutoHandlerBridge::RepeatOnSiteRequest(int site, int& result)
{
    m_shared.RepeatOnSiteRequest(site, result);
}

void AutoHandlerBridge::SiteReadyNotice(int site, int& result)
{
    m_shared.SiteReadyNotice(site, result);
}

void AutoHandlerBridge::SiteFinishedNotice(int site, int& result)
{
    m_shared.SiteFinishedNotice(site, result);
}

void AutoHandlerBridge::SiteStatusRequest(int site, int& result)
{
    // The handler stops its own session; a stopped site is only reported.
    if (frmProgram* w = window())
        result = w->GetSiteStatus(site);
}

void AutoHandlerBridge::SiteStatusNotice(int nSite, int nStatusCode, int nFailCode)
{
    m_shared.SiteStatusNotice(nSite, nStatusCode, nFailCode);
}

void AutoHandlerBridge::SiteCountRequest(int& count)
{
    if (enabled())
        count = m_engine.SiteCount();
}

void AutoHandlerBridge::SiteFlagRequest(int site, bool& result)
{
    answerAndYield(enabled(), result, [&] { return m_engine.HandlerSiteFlag(site).toBool(); });
}

void AutoHandlerBridge::MasterSiteRequest(int& site)
{
    if (enabled())
        site = m_engine.MasterSiteId();
}

void AutoHandlerBridge::MasterSiteQuery(int& site)
{
    m_shared.MasterSiteQuery(site);
}

void AutoHandlerBridge::SitesPerModuleRequest(int& count)
{
    if (enabled())
        count = m_engine.SitesPerModule();
}

void AutoHandlerBridge::SiteBoxStateRequest(int site, int& state)
{
    frmProgram* w = window();
    if (!w)
        return;
    if (site < 0 || site > m_engine.SiteCount()) {
        showMessage(QStringLiteral("Wrong site info! Site: ") + QString::number(site), QStringLiteral("SiteBox"),
                    PromptIcon::Error);
        return;
    }
    const int index = site == 0 ? 0 : site - 1;
    if (index >= w->siteBoxCount())
        return;
    // The box's display state in the handler's numbering.
    switch (w->siteBox(index).DisplayState()) {
    case 1: state = 2; break;
    case 2: state = 3; break;
    case 4: state = 1; break;
    default: state = 0; break;
    }
}

void AutoHandlerBridge::AbortNotice()
{
    if (frmProgram* w = m_host.programWindow())
        w->AbortCommand();
}

void AutoHandlerBridge::RepeatableRequest(int& result)
{
    if (frmProgram* w = m_host.programWindow())
        result = w->ActionIsRepeatable(w->udtAction()) ? 1 : 0;
}

void AutoHandlerBridge::ConcludeRunRequest(int& result)
{
    answerAndYield(enabled(), result, [&] { return m_engine.ConcludeRun(); });
}

void AutoHandlerBridge::BufferEmptyRequest(int& result)
{
    const ProgrammerClass* data = m_host.settingsObject();
    frmProgram* w = m_host.programWindow();
    const bool handler = data && data->udtHandlerType != 0;
    if (handler && w && w->panel().selectedTab() != 0 && !readTabSelected(*w))
        result = m_engine.BufferSize() == 0 ? 1 : 0;
    else
        result = 0;
}

void AutoHandlerBridge::QuantityNotice(int quantity)
{
    if (enabled())
        m_host.ShowQuantity(quantity);
}

void AutoHandlerBridge::QuantityCheckNotice()
{
    if (enabled())
        m_host.CheckQuantity();
}

void AutoHandlerBridge::YieldNotice()
{
    if (enabled())
        EventPump::LetWaitingEventsRun();
}

void AutoHandlerBridge::JobTimeNotice(int kind, const QDateTime& date)
{
    frmProgram* w = m_host.programWindow();
    if (!w)
        return;
    if (kind == 1)
        w->dtmJobStart = date;
    else
        w->dtmJobEnd = date;
}

void AutoHandlerBridge::PowerSupplyLogNotice()
{
    if (frmProgram* w = m_host.programWindow())
        w->Start_PowerSupplyLogFile();
}

void AutoHandlerBridge::StatusTextNotice(const QString& szText)
{
    m_host.HandlerStatusText(szText);
}

void AutoHandlerBridge::LogTextNotice(const QString& strInfo)
{
    m_shared.LogTextNotice(strInfo);
}

void AutoHandlerBridge::AskJobIdRequest()
{
    if (frmProgram* w = window())
        w->AskJobID();
}

void AutoHandlerBridge::NoJobRequest(int& result)
{
    const ProgrammerClass* data = m_host.settingsObject();
    result = data && !data->strJobName.isEmpty() ? 0 : -1;
}

// --- Relays to the engine -----------------------------------------------------------------------

void AutoHandlerBridge::SiteValueARequest(int site, QVariant& result)
{
    answerAndYield(enabled(), result, [&] { return m_engine.HandlerSiteValueA(site); });
}

void AutoHandlerBridge::SiteValueBRequest(int site, QVariant& result)
{
    answerAndYield(enabled(), result, [&] { return m_engine.HandlerSiteValueB(site); });
}

void AutoHandlerBridge::SiteValueCRequest(int site, QVariant& result)
{
    answerAndYield(enabled(), result, [&] { return m_engine.HandlerSiteValueC(site); });
}

void AutoHandlerBridge::SocketModuleRequest(int site, int& value, QString& text, int& result)
{
    // The module's identifier comes back in text, its status in value.
    if (enabled())
        result = m_engine.GetSocketModuleId(site, text, value);
}

void AutoHandlerBridge::EngineValueARequest(QVariant& result)
{
    answerAndYield(enabled(), result, [&] { return m_engine.HandlerEngineValueA(); });
}

void AutoHandlerBridge::EngineValueBRequest(QVariant& result)
{
    answerAndYield(enabled(), result, [&] { return m_engine.HandlerEngineValueB(); });
}

void AutoHandlerBridge::EngineSetANotice(const QVariant& value)
{
    if (enabled())
        m_engine.HandlerEngineSetA(value);
}

void AutoHandlerBridge::EngineSetBNotice(const QVariant& value)
{
    if (enabled())
        m_engine.HandlerEngineSetB(value);
}

void AutoHandlerBridge::EngineSetAValueNotice(const QVariant& value, int& result)
{
    if (!enabled())
        return;
    m_engine.HandlerEngineSetA(value);
    result = 0;
}

void AutoHandlerBridge::EngineSetBValueNotice(const QVariant& value, int& result)
{
    if (!enabled())
        return;
    m_engine.HandlerEngineSetB(value);
    result = 0;
}

void AutoHandlerBridge::EngineCheckRequest(const QVariant& value, bool& result)
{
    if (enabled())
        result = m_engine.HandlerEngineCheck(value).toBool();
}

void AutoHandlerBridge::EngineQueryARequest(const QVariant& value, QVariant& result)
{
    if (enabled())
        result = m_engine.HandlerEngineQueryA(value);
}

void AutoHandlerBridge::EngineQueryBRequest(const QVariant& value, QVariant& result)
{
    if (enabled())
        result = m_engine.HandlerEngineQueryB(value);
}

void AutoHandlerBridge::EngineShortRequest(QVariant& result)
{
    if (enabled())
        result = m_engine.HandlerEngineShort();
}

void AutoHandlerBridge::ProgrammerTextRequest(QString& text)
{
    text = m_engine.ProgrammerDescription();
}

int AutoHandlerBridge::PinCountFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    int count = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        count = trimmed.mid(2).toInt(&ok, 16);
    else
        count = trimmed.toInt(&ok, 10);
    return ok ? count : 0;
}

void AutoHandlerBridge::PinCountRequest(int& count)
{
    count = PinCountFromText(m_engine.AlgConfigValue(QStringLiteral("algcfg.pin_count")));
}

void AutoHandlerBridge::ProgramFolderRequest(QString& path)
{
    path = m_host.programFolder();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
}

void AutoHandlerBridge::PassVariantNotice(const QVariant& value)
{
    m_engine.HandlerPassVariant(value);
}

// --- Jobs ------------------------------------------------------------------------------------------

void AutoHandlerBridge::LoadLgrAutoFileRequested(const QString& lpszFileName, int& plRtn)
{
    m_host.LoadLgrAutoFile(lpszFileName, plRtn);
}

void AutoHandlerBridge::SaveLgrAutoFileRequested(const QString& lpszFileName, int& plRtn)
{
    m_host.SaveLgrAutoFile(lpszFileName, plRtn);
}

void AutoHandlerBridge::LoadLgrInlineFileRequested(const QString& lpszJobName, int& lpRtn)
{
    if (ProgrammerClass* data = m_host.settingsObject())
        data->strLgrInlineJobName = lpszJobName;
    m_host.LoadLgrInlineFile(lpszJobName, lpRtn, true);
    m_host.LgrConversionPrompt();
}

void AutoHandlerBridge::SaveLgrInlineFileRequested(const QString& lpszJobName, int& lpRtn)
{
    m_host.SaveLgrInlineFile(lpszJobName, lpRtn);
}

void AutoHandlerBridge::LoadJobRequested()
{
    m_host.LoadJobCommand();
}

void AutoHandlerBridge::WriteJobValueRequest(const QString& section, const QString& key, int kind,
                                             const QString& reserved, int size, const QString& value)
{
    m_engine.WriteJobValue(section, key, kind, reserved, size, value);
}

void AutoHandlerBridge::ReadJobValueRequest(const QString& section, const QString& key, int kind,
                                            const QString& reserved, int& size, QString& value)
{
    m_engine.ReadJobValue(section, key, kind, reserved, size, value);
}

void AutoHandlerBridge::SerialNumberRequest(QString& text)
{
    if (const ProgrammerClass* data = m_host.settingsObject())
        text = data->strSerialNumber;
}

void AutoHandlerBridge::SerialNumberNotice(const QString& strSerialNumber)
{
    if (ProgrammerClass* data = m_host.settingsObject())
        data->strSerialNumber = strSerialNumber;
    m_host.SaveSerialNumber(strSerialNumber);
}

// --- Marker and labels ---------------------------------------------------------------------------

void AutoHandlerBridge::MarkerUpdateRequest()
{
    m_host.RequestUpdateMarkerSettings();
}

void AutoHandlerBridge::MarkerLinesRequest()
{
    for (int line = 0; line < 3; ++line)
        m_control.MarkerLine(line, m_engine.MarkerLineText(line));
}

void AutoHandlerBridge::MarkerChangedRequest(int& result)
{
    result = 0;
    for (int line = 0; line < 3; ++line) {
        const QString engineLine = m_engine.MarkerLineCompare(line);
        if (!engineLine.isEmpty() && engineLine != m_control.HandlerMarkerLine(line))
            result = 1;
    }
    if (m_control.SkuaEraseBeforeMark() != (m_engine.MarkerEditFlag() == QLatin1String("Y")))
        result = 1;
}

void AutoHandlerBridge::InitLabelerRequest(const QString& strLabelFileName)
{
    m_host.InitLabelerPrint(strLabelFileName);
}

void AutoHandlerBridge::GetLabelTextRequest(QString& strLabelText)
{
    strLabelText = m_host.GetLabelText();
}

void AutoHandlerBridge::SetLabelTextRequest(const QString& strLabelText)
{
    m_host.SetLabelerText(strLabelText);
}

void AutoHandlerBridge::MoveLabelTextRequest(int pDirection)
{
    m_host.MoveLabelText(pDirection);
}

void AutoHandlerBridge::OpenLabelFileRequest(const QString& fName)
{
    m_host.OpenLabelFile(fName);
}

void AutoHandlerBridge::PrintLabelRequest()
{
    m_host.PrintLabel();
}

void AutoHandlerBridge::SaveLabelFileRequest()
{
    m_host.SaveLabelFile();
}

void AutoHandlerBridge::ExitLabelerRequest()
{
    m_host.ExitPrintApp();
}

// --- Serialization ----------------------------------------------------------------------------------

void AutoHandlerBridge::SerializationValueRequest(QVariant& value)
{
    m_shared.SerializationValueRequest(value);
}

void AutoHandlerBridge::SerializationValue2Request(QVariant& value)
{
    m_shared.SerializationValue2Request(value);
}

void AutoHandlerBridge::SerialNumberTextRequest(QString& text, const QVariant& value)
{
    m_shared.SerialNumberTextRequest(text, value);
}

void AutoHandlerBridge::SerializationStepANotice(const QVariant& value)
{
    m_shared.SerializationStepANotice(value);
}

void AutoHandlerBridge::SerializationStepBNotice(const QVariant& value)
{
    m_shared.SerializationStepBNotice(value);
}

void AutoHandlerBridge::SerializationRecordNotice(const QString& text, const QVariant& a, const QVariant& b)
{
    m_shared.SerializationRecordNotice(text, a, b);
}

void AutoHandlerBridge::SerializationCountRequest(QVariant& result)
{
    m_shared.SerializationCountRequest(result);
}

void AutoHandlerBridge::SerializationSiteRequest(QVariant& result, const QVariant& value)
{
    m_shared.SerializationSiteRequest(result, value);
}

void AutoHandlerBridge::SerializationSetNotice(const QVariant& value)
{
    m_shared.SerializationSetNotice(value);
}

void AutoHandlerBridge::SerializationStatusRequest(QVariant& result)
{
    m_shared.SerializationStatusRequest(result);
}
