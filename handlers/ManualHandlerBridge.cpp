#include "ManualHandlerBridge.h"

#include "EventPump.h"
#include "ProgrammerEngine.h"
#include "SessionLog.h"
#include "frmProgram.h"

ManualHandlerBridge::ManualHandlerBridge(ProgrammerEngine& engine, Host host)
    : m_engine(engine)
    , m_host(std::move(host))
{ }

frmProgram* ManualHandlerBridge::window()
{
    if (m_host.eventsEnabled && !m_host.eventsEnabled())
        return nullptr;
    return m_host.programWindow ? m_host.programWindow() : nullptr;
}

void ManualHandlerBridge::OperationBeganNotice()
{
    if (frmProgram* w = window())
        w->ConcurrentOperationBegan();
}

void ManualHandlerBridge::InitOperationRequest(int& result)
{
    if (frmProgram* w = window())
        result = w->PerformInitConcurrentOperation();
}

void ManualHandlerBridge::BroadcastRequest(int& result)
{
    if (frmProgram* w = window()) {
        result = w->BroadcastCommand();
        EventPump::LetWaitingEventsRun();
    }
}

void ManualHandlerBridge::RepeatOnSiteRequest(int site, int& result)
{
    if (frmProgram* w = window())
        result = w->RepeatCommandOnSite(site);
}

void ManualHandlerBridge::SiteReadyNotice(int site, int& result)
{
    if (frmProgram* w = window())
        result = w->SetSiteReady(site);
}

void ManualHandlerBridge::SiteFinishedNotice(int site, int& result)
{
    if (frmProgram* w = window())
        result = w->SetSiteFinished(site);
}

void ManualHandlerBridge::SiteStatusRequest(int site, int& result)
{
    frmProgram* w = window();
    if (!w)
        return;
    result = w->GetSiteStatus(site);
    // A stopped site stops the session as the STOP button does.
    if (result == kSiteStopped)
        w->btnStop_Click();
}

void ManualHandlerBridge::SiteStatusNotice(int nSite, int nStatusCode, int nFailCode)
{
    if (frmProgram* w = window())
        w->SetSiteStatus(nSite, nStatusCode, nFailCode);
}

void ManualHandlerBridge::SiteCountRequest(int& count)
{
    if (window())
        count = m_engine.SiteCount();
}

void ManualHandlerBridge::SiteFlagRequest(int site, bool& result)
{
    if (window())
        result = m_engine.HandlerSiteFlag(site).toBool();
}

void ManualHandlerBridge::MasterSiteQuery(int& site)
{
    site = m_engine.MasterSiteId();
}

void ManualHandlerBridge::LogTextNotice(const QString& strInfo)
{
    if (m_host.writeLog)
        m_host.writeLog(SessionLog::escapeOutside(strInfo), true);
}

void ManualHandlerBridge::SerializationValueRequest(QVariant& value)
{
    value = m_engine.SerializationConfigured(value);
}

void ManualHandlerBridge::SerializationValue2Request(QVariant& value)
{
    value = m_engine.SerializationValue(value);
}

void ManualHandlerBridge::SerialNumberTextRequest(QString& text, const QVariant& value)
{
    text = m_engine.SerialNumberText(text, value);
}

void ManualHandlerBridge::SerializationStepANotice(const QVariant& value)
{
    m_engine.SerializationStepA(value);
}

void ManualHandlerBridge::SerializationStepBNotice(const QVariant& value)
{
    m_engine.SerializationStepB(value);
}

void ManualHandlerBridge::SerializationRecordNotice(const QString& text, const QVariant& a, const QVariant& b)
{
    m_engine.SerializationRecord(text, a, b);
}

void ManualHandlerBridge::SerializationCountRequest(QVariant& result)
{
    result = m_engine.SerializationCount();
}

void ManualHandlerBridge::SerializationSiteRequest(QVariant& result, const QVariant& value)
{
    result = m_engine.SerializationSiteValue(value);
}

void ManualHandlerBridge::SerializationSetNotice(const QVariant& value)
{
    m_engine.SerializationSetValue(value);
}

void ManualHandlerBridge::SerializationStatusRequest(QVariant& result)
{
    result = m_engine.SerializationStatus();
}
