#pragma once
// The contract between the program and the automated-handler control
// (CorvaneSkuaAutoHandler): the control that drives a pick-and-place handler
// (HX-70, HX-80) or an inline handler (HX-90) feeding the programmer's sites.
// The program connects it, hands it its settings and starts sessions; the
// control runs the session on its own window and tells the program through its
// events what to do. Like the engine, the control raises its events on the UI
// thread, nested inside the call that caused them (RunHandlerSession above
// all), and each one is answered before the control goes on. Answers go back
// through the reference arguments. Sites count from 1; 0 is the master site
// where an event says so.
//
// The events that the manual concurrent handler has too carry the same names
// and arguments; they come from ManualHandlerEvents.

#include "HandlerMarker.h"
#include "ManualHandler.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

// The handler types of the settings object ("Handler"/"Type").
enum class HandlerType : int {
    None = 0,
    HX70 = 1,   // automated (Skua mode)
    HX80 = 2,   // automated (Skua mode)
    Inline = 3, // HX-90 inline handler
};

class AutoHandlerEvents : public ManualHandlerEvents {
public:
    ~AutoHandlerEvents() override;

    // --- Sessions and sites -------------------------------------------------------
    // A session started (stopped) from the handler's own window.
    virtual void SessionStartedNotice() = 0;
    virtual void SessionStoppedNotice() = 0;
    virtual void MasterSiteRequest(int& site) = 0;
    virtual void SitesPerModuleRequest(int& count) = 0;
    // The state of a site box: 0 none, 1 ready, 2 passed, 3 failed as the
    // handler counts them.
    virtual void SiteBoxStateRequest(int site, int& state) = 0;
    // The operator stopped the session on the handler.
    virtual void AbortNotice() = 0;
    virtual void RepeatableRequest(int& result) = 0;
    virtual void ConcludeRunRequest(int& result) = 0;
    // 1 when the buffer that an action would write is empty.
    virtual void BufferEmptyRequest(int& result) = 0;
    virtual void QuantityNotice(int quantity) = 0;
    virtual void QuantityCheckNotice() = 0;
    virtual void YieldNotice() = 0;
    // kind 1: the job started at date; any other kind: it ended.
    virtual void JobTimeNotice(int kind, const QDateTime& date) = 0;
    virtual void PowerSupplyLogNotice() = 0;
    virtual void StatusTextNotice(const QString& szText) = 0;
    virtual void AskJobIdRequest() = 0;
    // -1 while no job is named, else 0.
    virtual void NoJobRequest(int& result) = 0;

    // --- Relays to the engine ---------------------------------------------------------
    virtual void SiteValueARequest(int site, QVariant& result) = 0;
    virtual void SiteValueBRequest(int site, QVariant& result) = 0;
    virtual void SiteValueCRequest(int site, QVariant& result) = 0;
    virtual void SocketModuleRequest(int site, int& value, QString& text, int& result) = 0;
    virtual void EngineValueARequest(QVariant& result) = 0;
    virtual void EngineValueBRequest(QVariant& result) = 0;
    virtual void EngineSetANotice(const QVariant& value) = 0;
    virtual void EngineSetBNotice(const QVariant& value) = 0;
    virtual void EngineSetAValueNotice(const QVariant& value, int& result) = 0;
    virtual void EngineSetBValueNotice(const QVariant& value, int& result) = 0;
    virtual void EngineCheckRequest(const QVariant& value, bool& result) = 0;
    virtual void EngineQueryARequest(const QVariant& value, QVariant& result) = 0;
    virtual void EngineQueryBRequest(const QVariant& value, QVariant& result) = 0;
    virtual void EngineShortRequest(QVariant& result) = 0;
    virtual void ProgrammerTextRequest(QString& text) = 0;
    virtual void PinCountRequest(int& count) = 0;
    // The program's folder, ending in a separator.
    virtual void ProgramFolderRequest(QString& path) = 0;
    virtual void PassVariantNotice(const QVariant& value) = 0;

    // --- Jobs ----------------------------------------------------------------------
    // Return codes: 0 = done.
    virtual void LoadLgrAutoFileRequested(const QString& lpszFileName, int& plRtn) = 0;
    virtual void SaveLgrAutoFileRequested(const QString& lpszFileName, int& plRtn) = 0;
    virtual void LoadLgrInlineFileRequested(const QString& lpszJobName, int& lpRtn) = 0;
    virtual void SaveLgrInlineFileRequested(const QString& lpszJobName, int& lpRtn) = 0;
    virtual void LoadJobRequested() = 0;
    virtual void WriteJobValueRequest(const QString& section, const QString& key, int kind, const QString& reserved,
                                      int size, const QString& value) = 0;
    virtual void ReadJobValueRequest(const QString& section, const QString& key, int kind, const QString& reserved,
                                     int& size, QString& value) = 0;
    virtual void SerialNumberRequest(QString& text) = 0;
    virtual void SerialNumberNotice(const QString& strSerialNumber) = 0;

    // --- Marker and labels -------------------------------------------------------------
    virtual void MarkerUpdateRequest() = 0;
    virtual void MarkerLinesRequest() = 0;
    // 1 when the engine's marker lines or erase flag differ from the handler's.
    virtual void MarkerChangedRequest(int& result) = 0;
    virtual void InitLabelerRequest(const QString& strLabelFileName) = 0;
    virtual void GetLabelTextRequest(QString& strLabelText) = 0;
    virtual void SetLabelTextRequest(const QString& strLabelText) = 0;
    // 0 up, 1 down, 2 left, 3 right.
    virtual void MoveLabelTextRequest(int pDirection) = 0;
    virtual void OpenLabelFileRequest(const QString& fName) = 0;
    virtual void PrintLabelRequest() = 0;
    virtual void SaveLabelFileRequest() = 0;
    virtual void ExitLabelerRequest() = 0;
};

class AutoHandlerControl : public HandlerMarkerTarget {
public:
    ~AutoHandlerControl() override;

    // The one receiver of the control's events (nullptr: nothing is raised
    // and no session can run).
    virtual void setEventSink(AutoHandlerEvents* sink) = 0;

    // --- Counters ---------------------------------------------------------------------
    virtual int RemainingCount() = 0;
    virtual int PassedCount() = 0;
    virtual int FailedCount() = 0;
    virtual int Quantity() = 0;
    virtual void Quantity(int quantity) = 0;

    // --- Settings kept by the program -----------------------------------------------------
    virtual QString PrimarySource() = 0;
    virtual void PrimarySource(const QString& value) = 0;
    virtual QString AlternateSource() = 0;
    virtual void AlternateSource(const QString& value) = 0;
    virtual QString PrimaryDestination() = 0;
    virtual void PrimaryDestination(const QString& value) = 0;
    virtual QString AlternateDestination() = 0;
    virtual void AlternateDestination(const QString& value) = 0;
    virtual QString MarkerName() = 0;
    virtual void MarkerName(const QString& value) = 0;
    virtual QString PackageName() = 0;
    virtual void PackageName(const QString& value) = 0;
    virtual QString LgrAutoDirectory() = 0;
    virtual void LgrAutoDirectory(const QString& value) = 0;
    virtual QString LgrInlineJobName() = 0;
    virtual void LgrInlineJobName(const QString& value) = 0;
    virtual int SystemCheck() = 0;
    virtual void SystemCheck(int value) = 0;
    virtual QString SerialNumber() = 0;
    virtual void SerialNumber(const QString& value) = 0;
    virtual bool SkipEmptyTrayPockets() = 0;
    virtual void SkipEmptyTrayPockets(bool on) = 0;
    virtual bool RejectAlignment() = 0;
    virtual void RejectAlignment(bool on) = 0;
    virtual void SetAdvanceTapeAtStart(bool on) = 0;
    virtual void CenterOfRotation(bool on) = 0;
    virtual void MarkEditorEnabled(bool on) = 0;
    virtual void JobName(const QString& name) = 0;

    // --- Modes and jobs ------------------------------------------------------------------
    virtual bool OperatorMode() = 0;
    virtual void OperatorMode(bool on) = 0;
    virtual void StartupAutoJobFile(const QString& path) = 0;
    virtual void JobFileBusy(bool busy) = 0;
    // The handler's own settings in the job file the engine has open (0 = done).
    virtual int LoadHandlerJobData() = 0;
    virtual int SaveHandlerJobData() = 0;
    // The inline job's entry i (1: the manual job it names).
    virtual QString InlineJobEntry(int i) = 0;
    // Job report items of an inline job, i = 1, 2, ...; an empty name ends the list.
    virtual QString InlineJobItemName(int i) = 0;
    virtual QString InlineJobItemValue(int i) = 0;

    // --- Sessions and connection ------------------------------------------------------------
    virtual bool SkuaSessionRunning() = 0;
    virtual bool HeronSessionRunning() = 0;
    // Runs a whole session for the quantity; returns when it has ended (0 = ok).
    virtual int RunHandlerSession(int quantity) = 0;
    virtual void AbortHandlerSession() = 0;
    // false while the program runs an action, a job dialog or a job save itself.
    virtual void HandlerEnabled(bool on) = 0;
    virtual void OpenAutoHandler() = 0;
    virtual void CloseAutoHandler() = 0;
    // false when the inline handler cannot be reached.
    virtual bool OpenInlineHandler() = 0;
    virtual void CloseInlineHandler() = 0;
    // The answers to the engine's handler queries.
    virtual QVariant EngineQueryFlag() = 0;
    virtual int ActiveSiteCount() = 0;

    // --- Job summary ---------------------------------------------------------------------
    virtual int BoardsToDo() = 0;
    virtual int PassedBoards() = 0;
    virtual int RejectedBoards() = 0;
    virtual bool MediaTransferOnly() = 0;
    // The pause during the job, in days (a date difference).
    virtual double DelayTime() = 0;
    virtual int VisionInspection() = 0;
    virtual QString VisionFileName() = 0;
    virtual QVariant VisionProgramNumber() = 0;
    virtual int VisionPartsInspected() = 0;
    // Categories i = 0..7.
    virtual QString VisionCategoryName(int i) = 0;
    virtual int VisionCategoryPassed(int i) = 0;
    virtual int VisionCategoryFailed(int i) = 0;

    // --- Marker and labels (the marker's numbers come from HandlerMarkerTarget) ---------------
    virtual void MarkerLine(int line, const QString& text) = 0;
    virtual QString HandlerMarkerLine(int line) = 0;
    // true: P-touch Editor 3.1; false: 2.1.
    virtual bool LabelEditorVersion3() = 0;
};
