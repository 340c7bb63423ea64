#pragma once
// The contract between the program and the manual concurrent handler
// (ConcurrentManualHandler): the control that guides an operator who loads and
// unloads the sites of a concurrent programmer by hand. The program starts and
// stops its sessions; the control tells the program through its events what
// to do on which site. Like the engine, the control raises its events on the
// UI thread, nested inside RunManualSession, and each one is answered before
// the control goes on. Answers go back through the reference arguments. Sites
// count from 1.

#include <QString>
#include <QVariant>

class ManualHandlerEvents {
public:
    virtual ~ManualHandlerEvents();

    // The session's sites: the site display is built.
    virtual void OperationBeganNotice() = 0;
    // The operation is prepared and started on the engine (0 = success).
    virtual void InitOperationRequest(int& result) = 0;
    // The operation runs on every site holding a device that is ready.
    virtual void BroadcastRequest(int& result) = 0;
    virtual void RepeatOnSiteRequest(int site, int& result) = 0;
    // The operator has loaded (ready) or unloaded (finished) the site.
    virtual void SiteReadyNotice(int site, int& result) = 0;
    virtual void SiteFinishedNotice(int site, int& result) = 0;
    // The engine's status of the site; 139: the site's operation was stopped.
    virtual void SiteStatusRequest(int site, int& result) = 0;
    // A site's result as the control reads it: 0 passed, 1 failed (with the
    // failure code), 2 ready, 3 busy, 4 the fourth state.
    virtual void SiteStatusNotice(int nSite, int nStatusCode, int nFailCode) = 0;
    virtual void SiteCountRequest(int& count) = 0;
    // Whether the handler may work the site.
    virtual void SiteFlagRequest(int site, bool& result) = 0;
    virtual void MasterSiteQuery(int& site) = 0;
    // A line for the session log.
    virtual void LogTextNotice(const QString& strInfo) = 0;

    // Serialization, relayed to the engine as it comes.
    virtual void SerializationValueRequest(QVariant& value) = 0;
    virtual void SerializationValue2Request(QVariant& value) = 0;
    virtual void SerialNumberTextRequest(QString& text, const QVariant& value) = 0;
    virtual void SerializationStepANotice(const QVariant& value) = 0;
    virtual void SerializationStepBNotice(const QVariant& value) = 0;
    virtual void SerializationRecordNotice(const QString& text, const QVariant& a, const QVariant& b) = 0;
    virtual void SerializationCountRequest(QVariant& result) = 0;
    virtual void SerializationSiteRequest(QVariant& result, const QVariant& value) = 0;
    virtual void SerializationSetNotice(const QVariant& value) = 0;
    virtual void SerializationStatusRequest(QVariant& result) = 0;
};

class ManualHandlerControl {
public:
    virtual ~ManualHandlerControl();

    // The one receiver of the control's events (nullptr: nothing is raised
    // and no session can run).
    virtual void setEventSink(ManualHandlerEvents* sink) = 0;
    // Runs a whole session for the quantity; returns when it has ended
    // (0 = success).
    virtual int RunManualSession(int quantity) = 0;
    // Stops the running session.
    virtual void StopManualSession() = 0;
};
