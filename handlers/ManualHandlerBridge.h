#pragma once
// The program's side of the manual concurrent handler: answers each of the
// control's events by calling the programming window's session procedures or
// the engine. Site and session events are dropped while the main window takes
// no events (shutdown); log lines and serialization requests are always
// answered.

#include "ManualHandler.h"

#include <functional>

class ProgrammerEngine;
class frmProgram;

class ManualHandlerBridge : public ManualHandlerEvents {
public:
    struct Host {
        // The main window's bEnableEvent.
        std::function<bool()> eventsEnabled;
        // The programming window (nullptr while there is none).
        std::function<frmProgram*()> programWindow;
        // The session-log writer (text, time stamp).
        std::function<void(const QString&, bool)> writeLog;
    };

    ManualHandlerBridge(ProgrammerEngine& engine, Host host);

    void OperationBeganNotice() override;
    void InitOperationRequest(int& result) override;
    void BroadcastRequest(int& result) override;
    void RepeatOnSiteRequest(int site, int& result) override;
    void SiteReadyNotice(int site, int& result) override;
    void SiteFinishedNotice(int site, int& result) override;
    void SiteStatusRequest(int site, int& result) override;
    void SiteStatusNotice(int nSite, int nStatusCode, int nFailCode) override;
    void SiteCountRequest(int& count) override;
    void SiteFlagRequest(int site, bool& result) override;
    void MasterSiteQuery(int& site) override;
    void LogTextNotice(const QString& strInfo) override;
    void SerializationValueRequest(QVariant& value) override;
    void SerializationValue2Request(QVariant& value) override;
    void SerialNumberTextRequest(QString& text, const QVariant& value) override;
    void SerializationStepANotice(const QVariant& value) override;
    void SerializationStepBNotice(const QVariant& value) override;
    void SerializationRecordNotice(const QString& text, const QVariant& a, const QVariant& b) override;
    void SerializationCountRequest(QVariant& result) override;
    void SerializationSiteRequest(QVariant& result, const QVariant& value) override;
    void SerializationSetNotice(const QVariant& value) override;
    void SerializationStatusRequest(QVariant& result) override;

    // The engine's status of a site whose operation was stopped.
    static constexpr int kSiteStopped = 139;

private:
    // The programming window when events are taken, else nullptr.
    frmProgram* window();

    ProgrammerEngine& m_engine;
    Host m_host;
};
