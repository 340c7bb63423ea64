#pragma once
// The program's side of the automated-handler control: answers each of the
// control's events by calling a procedure of the main window or the
// programming window, or an engine member, and hands the results back. The
// session, site and engine-relay events are dropped while the main window
// takes no events (shutdown); requests the handler needs to finish what it is
// doing (abort, repeatability, log and status texts, job files, marker,
// labels, serialization and a few engine questions) are always answered.
// The events it shares with the manual concurrent handler are answered the
// same way, by the manual handler's bridge.

#include "AutoHandler.h"
#include "ManualHandlerBridge.h"

class AutoHandlerHost;
class ProgrammerEngine;
class frmProgram;

class AutoHandlerBridge : public AutoHandlerEvents {
public:
    AutoHandlerBridge(ProgrammerEngine& engine, AutoHandlerControl& control, AutoHandlerHost& host);

    // --- Sessions and sites ----------------------------------------------------------------
    void SessionStartedNotice() override;
    void SessionStoppedNotice() override;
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
    void MasterSiteRequest(int& site) override;
    void MasterSiteQuery(int& site) override;
    void SitesPerModuleRequest(int& count) override;
    void SiteBoxStateRequest(int site, int& state) override;
    void AbortNotice() override;
    void RepeatableRequest(int& result) override;
    void ConcludeRunRequest(int& result) override;
    void BufferEmptyRequest(int& result) override;
    void QuantityNotice(int quantity) override;
    void QuantityCheckNotice() override;
    void YieldNotice() override;
    void JobTimeNotice(int kind, const QDateTime& date) override;
    void PowerSupplyLogNotice() override;
    void StatusTextNotice(const QString& szText) override;
    void LogTextNotice(const QString& strInfo) override;
    void AskJobIdRequest() override;
    void NoJobRequest(int& result) override;

    // --- Relays to the engine -----------------------------------------------------------------
    void SiteValueARequest(int site, QVariant& result) override;
    void SiteValueBRequest(int site, QVariant& result) override;
    void SiteValueCRequest(int site, QVariant& result) override;
    void SocketModuleRequest(int site, int& value, QString& text, int& result) override;
    void EngineValueARequest(QVariant& result) override;
    void EngineValueBRequest(QVariant& result) override;
    void EngineSetANotice(const QVariant& value) override;
    void EngineSetBNotice(const QVariant& value) override;
    void EngineSetAValueNotice(const QVariant& value, int& result) override;
    void EngineSetBValueNotice(const QVariant& value, int& result) override;
    void EngineCheckRequest(const QVariant& value, bool& result) override;
    void EngineQueryARequest(const QVariant& value, QVariant& result) override;
    void EngineQueryBRequest(const QVariant& value, QVariant& result) override;
    void EngineShortRequest(QVariant& result) override;
    void ProgrammerTextRequest(QString& text) override;
    void PinCountRequest(int& count) override;
    void ProgramFolderRequest(QString& path) override;
    void PassVariantNotice(const QVariant& value) override;

    // --- Jobs -------------------------------------------------------------------------------------
    void LoadLgrAutoFileRequested(const QString& lpszFileName, int& plRtn) override;
    void SaveLgrAutoFileRequested(const QString& lpszFileName, int& plRtn) override;
    void LoadLgrInlineFileRequested(const QString& lpszJobName, int& lpRtn) override;
    void SaveLgrInlineFileRequested(const QString& lpszJobName, int& lpRtn) override;
    void LoadJobRequested() override;
    void WriteJobValueRequest(const QString& section, const QString& key, int kind, const QString& reserved, int size,
                              const QString& value) override;
    void ReadJobValueRequest(const QString& section, const QString& key, int kind, const QString& reserved, int& size,
                             QString& value) override;
    void SerialNumberRequest(QString& text) override;
    void SerialNumberNotice(const QString& strSerialNumber) override;

    // --- Marker and labels ----------------------------------------------------------------------
    void MarkerUpdateRequest() override;
    void MarkerLinesRequest() override;
    void MarkerChangedRequest(int& result) override;
    void InitLabelerRequest(const QString& strLabelFileName) override;
    void GetLabelTextRequest(QString& strLabelText) override;
    void SetLabelTextRequest(const QString& strLabelText) override;
    void MoveLabelTextRequest(int pDirection) override;
    void OpenLabelFileRequest(const QString& fName) override;
    void PrintLabelRequest() override;
    void SaveLabelFileRequest() override;
    void ExitLabelerRequest() override;

    // --- Serialization ------------------------------------------------------------------------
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

    // The engine's pin-count text as a number: "0x"/"0X" starts hexadecimal,
    // anything else is decimal; text that is not a number gives 0.
    static int PinCountFromText(const QString& text);

private:
    bool enabled();
    // The programming window when events are taken, else nullptr.
    frmProgram* window();
    // The selected tab's key is "REA&D" (in capitals).
    static bool readTabSelected(frmProgram& w);

    ProgrammerEngine& m_engine;
    AutoHandlerControl& m_control;
    AutoHandlerHost& m_host;
    // The events shared with the manual concurrent handler.
    ManualHandlerBridge m_shared;
};
