#pragma once
// Our automated-handler control: a simulated pick-and-place handler (HX-70 and
// HX-80, "Skua mode") or inline handler (HX-90) feeding a concurrent
// programmer. While connected it shows its own small window: the input tray,
// the sites, the pass and fail bins, the counters, Start/Stop/Pause, the job
// buttons and a status line. It keeps the settings the program hands over,
// writes and reads its own job data through the program, and drives whole
// sessions through its events, synchronously on the UI thread, each event
// answered before it goes on.
//
// A session (RunHandlerSession; or Start on its window: QuantityCheckNotice,
// RepeatableRequest (0 refuses the start), BufferEmptyRequest (1 warns), then
// SessionStartedNotice, PowerSupplyLogNotice, AskJobIdRequest, the session,
// and SessionStoppedNotice):
//   MarkerChangedRequest (on 1: MarkerUpdateRequest, MarkerLinesRequest),
//   PinCountRequest, JobTimeNotice(1), SiteCountRequest, SitesPerModuleRequest,
//   OperationBeganNotice, SiteFinishedNotice for every usable site (the
//   sockets start empty), InitOperationRequest, then step after step:
//     SiteFlagRequest for every site; a device is picked for each usable site
//     still needed, sites whose device failed in the last step taken last (a
//     pick that fails alignment goes straight to the fail bin and the next
//     device is picked); SiteReadyNotice per loaded site;
//     BroadcastRequest; per loaded site SiteStatusRequest, on a failure
//     RepeatOnSiteRequest + SiteStatusRequest for each retry allowed, then
//     SiteStatusNotice with the device's final result and SiteFinishedNotice
//     as it goes into its bin (the handler's counters already hold it);
//     StatusTextNotice with the counters; YieldNotice before the next step.
//     Inline, each step is a board, rejected when any of its devices failed.
//   At the end: StatusTextNotice/LogTextNotice with the reason,
//   ConcludeRunRequest, JobTimeNotice(2) and, with label printing on,
//   InitLabelerRequest, SetLabelTextRequest, PrintLabelRequest,
//   ExitLabelerRequest.
// A session ends when the quantity has passed, the input tray is empty, on
// Stop (which raises AbortNotice), AbortHandlerSession, HandlerEnabled(false)
// while it runs, a site that reports 139 (stopped), or after three steps in a
// row in which no device passed. Devices still on the sites then go back to
// the input tray, unjudged.
//
// Each device is reported once (SiteStatusNotice with its final result), so
// the program's failure count and the handler's differ exactly by the devices
// that failed alignment and never reached a site.
//
// The operator's part (tray contents, alignment failures, Stop, pauses, file
// names for the job buttons) and the inline line's reachability can come from
// a script, so tests and demonstrations run without anyone at the screen.

#include "AutoHandler.h"
#include "HandlerLabelOptions.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QEventLoop;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class CorvaneSkuaAutoHandler : public QWidget, public AutoHandlerControl, public HandlerLabelOptions {
    Q_OBJECT
public:
    explicit CorvaneSkuaAutoHandler(QWidget* parent = nullptr);
    ~CorvaneSkuaAutoHandler() override;

    // What the handler is connected as.
    enum class Connection { None, Skua, Inline };
    Connection connection() const { return m_connection; }
    bool sessionRunning() const { return m_running; }

    // --- The simulation's own settings (not part of the program's contract) ---
    // Re-seats a failed device on its site and runs it again this many times
    // before it goes to the fail bin (0: never).
    int retriesOnFail() const { return m_retriesOnFail; }
    void setRetriesOnFail(int retries) { m_retriesOnFail = qMax(0, retries); }
    // Prints a label with the counts after every session that sorted a device
    // (the window's "Print labels" box and label file field show and set these).
    bool labelPrinting() const override { return m_labelPrinting; }
    QString labelFile() const override { return m_labelFile; }
    void setLabelPrinting(bool on, const QString& labelFile = {}) override;
    void setLabelEditorVersion3(bool on) { m_labelEditorVersion3 = on; }
    // Devices are moved from the source to the destination without being
    // programmed: no site is worked, every device moved counts as passed.
    void setMediaTransferOnly(bool on) { m_mediaTransferOnly = on; }

    // What a vision system reports; without one the handler answers "no inspection".
    struct VisionReport {
        QString fileName;
        QVariant programNumber;
        std::array<QString, 8> categoryNames;
        std::array<int, 8> categoryPassed{};
        std::array<int, 8> categoryFailed{};
    };

    // The operator's part and the machine's, for tests and demonstrations.
    struct Script {
        // Devices in the input tray at the start of a session (-1: it never runs empty).
        int trayDevices = -1;
        // Picks (counted from 1 over the session) whose device fails alignment.
        QList<int> alignmentFailures;
        // Pockets of the input tray (counted from 1 over the session) that
        // hold no device; see SkipEmptyTrayPockets.
        QList<int> emptyPockets;
        // The operator presses Stop once this many steps are done (0: never).
        int stopAfterSteps = 0;
        // Seconds the handler stands still after a step (step number -> seconds);
        // they count as delay without being waited for.
        QMap<int, int> pauses;
        // The answers of the job buttons' file choosers (empty: cancelled).
        QString loadJobFile;
        QString saveJobFile;
        // Whether the inline line answers at all (it also needs a serial
        // number whose third character is "6").
        bool inlineReachable = true;
        // The serial number the machine reports when it is connected (empty:
        // it reports the one it was given).
        QString machineSerialNumber;
        std::optional<VisionReport> vision;
    };
    // Installs a script: from then on the tray, the machine and the job
    // buttons' file names come from it instead of the operator.
    void setScript(Script script);

    // The marker settings as the program handed them over: member number (23,
    // 24, 29..34) -> value; per line 0..2 member number (71..74) -> value.
    struct MarkerSnapshot {
        QMap<int, double> values;
        std::array<QMap<int, double>, 3> lineValues;
        std::array<QString, 3> lines;
        bool eraseBeforeMark = false;
    };
    MarkerSnapshot markerSnapshot() const { return m_marker; }
    // Asks the program whether its marker data differ from the handler's and
    // fetches them when they do (also run before every session).
    void refreshMarker();

    // Settings the program writes but never reads back.
    bool advanceTapeAtStart() const { return m_advanceTape; }
    bool centerOfRotation() const { return m_centerOfRotation; }
    bool markEditorEnabled() const { return m_markEditorEnabled; }
    QString jobName() const { return m_jobName; }
    QString startupAutoJobFile() const { return m_startupAutoJobFile; }
    bool jobFileBusy() const { return m_jobFileBusy; }
    bool handlerEnabled() const { return m_enabled; }

    // The section of the job file that holds the handler's own settings (the
    // engine keeps its own handler entries in "Handler").
    static const QString kJobSection;
    // LoadHandlerJobData results besides 0.
    static constexpr int kJobDataMissing = 1;
    static constexpr int kJobDataInvalid = 2;
    static constexpr int kNoProgram = -1;
    // A quantity below 1 runs until stopped or the tray is empty, up to this many passes.
    static constexpr int kUnlimitedDevices = 65535;
    // The engine's site word: status | (failure code << 8); 139: stopped.
    static constexpr int kSiteStopped = 139;
    // A session ends after this many steps in a row in which no device passed.
    static constexpr int kFailedStepsLimit = 3;
    // What reaching into an empty pocket costs when they are not skipped.
    static constexpr int kMissedPickSeconds = 3;

    // --- AutoHandlerControl ---
    void setEventSink(AutoHandlerEvents* sink) override { m_sink = sink; }

    int RemainingCount() override;
    int PassedCount() override { return m_passed; }
    int FailedCount() override { return m_failed; }
    int Quantity() override { return m_quantity; }
    void Quantity(int quantity) override;

    QString PrimarySource() override { return m_primarySource; }
    void PrimarySource(const QString& value) override;
    QString AlternateSource() override { return m_alternateSource; }
    void AlternateSource(const QString& value) override { m_alternateSource = value; }
    QString PrimaryDestination() override { return m_primaryDestination; }
    void PrimaryDestination(const QString& value) override;
    QString AlternateDestination() override { return m_alternateDestination; }
    void AlternateDestination(const QString& value) override { m_alternateDestination = value; }
    QString MarkerName() override { return m_markerName; }
    void MarkerName(const QString& value) override { m_markerName = value; }
    QString PackageName() override { return m_packageName; }
    void PackageName(const QString& value) override { m_packageName = value; }
    QString LgrAutoDirectory() override { return m_lgrAutoDirectory; }
    void LgrAutoDirectory(const QString& value) override { m_lgrAutoDirectory = value; }
    QString LgrInlineJobName() override { return m_lgrInlineJobName; }
    void LgrInlineJobName(const QString& value) override { m_lgrInlineJobName = value; }
    int SystemCheck() override { return m_systemCheck; }
    void SystemCheck(int value) override { m_systemCheck = value; }
    QString SerialNumber() override { return m_serialNumber; }
    void SerialNumber(const QString& value) override { m_serialNumber = value; }
    // Skipping empty tray pockets saves the pick attempt each one costs otherwise.
    bool SkipEmptyTrayPockets() override { return m_skipEmptyPockets; }
    void SkipEmptyTrayPockets(bool on) override { m_skipEmptyPockets = on; }
    bool RejectAlignment() override { return m_rejectAlignment; }
    void RejectAlignment(bool on) override { m_rejectAlignment = on; }
    void SetAdvanceTapeAtStart(bool on) override { m_advanceTape = on; }
    void CenterOfRotation(bool on) override { m_centerOfRotation = on; }
    void MarkEditorEnabled(bool on) override;
    void JobName(const QString& name) override { m_jobName = name; }

    bool OperatorMode() override { return m_operatorMode; }
    // An operator loads jobs but does not save them.
    void OperatorMode(bool on) override;
    void StartupAutoJobFile(const QString& path) override { m_startupAutoJobFile = path; }
    void JobFileBusy(bool busy) override;
    int LoadHandlerJobData() override;
    int SaveHandlerJobData() override;
    QString InlineJobEntry(int i) override;
    QString InlineJobItemName(int i) override;
    QString InlineJobItemValue(int i) override;

    bool SkuaSessionRunning() override { return m_running && m_connection != Connection::Inline; }
    bool HeronSessionRunning() override { return m_running && m_connection == Connection::Inline; }
    int RunHandlerSession(int quantity) override;
    void AbortHandlerSession() override;
    void HandlerEnabled(bool on) override;
    void OpenAutoHandler() override;
    void CloseAutoHandler() override;
    bool OpenInlineHandler() override;
    void CloseInlineHandler() override;
    QVariant EngineQueryFlag() override { return m_running ? 1 : 0; }
    int ActiveSiteCount() override { return int(m_onSites.size()); }

    int BoardsToDo() override { return m_boardsToDo; }
    int PassedBoards() override { return m_passedBoards; }
    int RejectedBoards() override { return m_rejectedBoards; }
    bool MediaTransferOnly() override { return m_mediaTransferOnly; }
    double DelayTime() override { return m_delaySeconds / 86400.0; }
    int VisionInspection() override { return m_script.vision ? 1 : 0; }
    QString VisionFileName() override;
    QVariant VisionProgramNumber() override;
    int VisionPartsInspected() override;
    QString VisionCategoryName(int i) override;
    int VisionCategoryPassed(int i) override;
    int VisionCategoryFailed(int i) override;

    void MarkerLine(int line, const QString& text) override;
    QString HandlerMarkerLine(int line) override;
    bool LabelEditorVersion3() override { return m_labelEditorVersion3; }

    void SkuaMarkerValue23(double value) override { m_marker.values[23] = value; }
    void SkuaMarkerValue24(double value) override { m_marker.values[24] = value; }
    void SkuaMarkerValue29(double value) override { m_marker.values[29] = value; }
    void SkuaMarkerValue30(double value) override { m_marker.values[30] = value; }
    void SkuaMarkerValue31(double value) override { m_marker.values[31] = value; }
    void SkuaMarkerValue32(double value) override { m_marker.values[32] = value; }
    void SkuaMarkerValue33(double value) override { m_marker.values[33] = value; }
    void SkuaMarkerValue34(double value) override { m_marker.values[34] = value; }
    void SkuaMarkerLineValue71(int line, double value) override { setLineValue(line, 71, value); }
    void SkuaMarkerLineValue72(int line, qint32 value) override { setLineValue(line, 72, value); }
    void SkuaMarkerLineValue73(int line, double value) override { setLineValue(line, 73, value); }
    void SkuaMarkerLineValue74(int line, double value) override { setLineValue(line, 74, value); }
    bool SkuaEraseBeforeMark() override { return m_marker.eraseBeforeMark; }
    void SkuaEraseBeforeMark(bool on) override { m_marker.eraseBeforeMark = on; }

    // Showing the window makes its controls first.
    void setVisible(bool visible) override;

    // The window's controls (objectName as here), made when the handler
    // first connects or its window first shows; null until then.
    QLabel* lblStatus = nullptr;
    QLabel* lblInputTray = nullptr;
    QLabel* lblPassBin = nullptr;
    QLabel* lblFailBin = nullptr;
    QLabel* lblRemaining = nullptr;
    QLabel* lblPassed = nullptr;
    QLabel* lblFailed = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdPause = nullptr;
    QPushButton* cmdLoadJob = nullptr;
    QPushButton* cmdSaveJob = nullptr;
    QPushButton* cmdManualJob = nullptr;
    QPushButton* cmdMarker = nullptr;
    QCheckBox* chkPrintLabels = nullptr;
    QLineEdit* txtLabelFile = nullptr;
    // One label per site of the last session ("lblSite1", ...).
    QList<QLabel*> siteLabels() const { return m_siteLabels; }

protected:
    // Closing the window during a session stops it, as Stop does.
    void closeEvent(QCloseEvent* event) override;

private:
    enum class EndReason { None, Quantity, TrayEmpty, Operator, Program, SiteStopped, Failures, Failed };

    // The window: its controls are made when the handler first connects or
    // shows; until then the state below is all there is.
    void ensureWindow();
    void buildWindow();
    void updateButtons();
    void showCounters();
    void showStatus(const QString& text);
    void buildSiteLabels(int count, int perModule);
    void showSite(int site, const QString& state);
    void connectAs(Connection connection);
    // Shows the window in front, placed clear of the main window the first time.
    void showWindow();

    // Sessions (CorvaneSkuaAutoHandlerSession.cpp).
    void startFromWindow();
    void stopFromWindow();
    int runSession(int quantity);
    int runSteps(int target, int siteCount);
    void moveMediaOnly(int target);
    // The sites the program lets the handler work (SiteFlagRequest).
    QList<int> usableSites(int siteCount);
    // Picks the next device for a site; false when the tray is empty.
    bool pickDevice();
    bool trayEmpty() const;
    void returnToTray(int site);
    // Reports the device's result and puts it in its bin.
    void sortDevice(int site, int status, int failCode);
    void standStill(int step);
    void waitWhilePaused();
    void endSession(EndReason reason);
    void printLabel();
    void requestStop(EndReason reason);

    // Jobs (CorvaneSkuaAutoHandlerJobs.cpp).
    void loadJobFromWindow();
    void saveJobFromWindow();
    QList<std::pair<QString, QString>> jobValues();
    QList<std::pair<QString, QString>> inlineItems();

    void setLineValue(int line, int member, double value);

    AutoHandlerEvents* m_sink = nullptr;
    Script m_script;
    bool m_scripted = false;
    Connection m_connection = Connection::None;
    bool m_enabled = true;
    bool m_jobFileBusy = false;

    // Settings.
    int m_quantity = 1;
    QString m_primarySource = QStringLiteral("SHUTTLE1");
    QString m_alternateSource = QStringLiteral("SHUTTLE2");
    QString m_primaryDestination = QStringLiteral("SHUTTLE1");
    QString m_alternateDestination = QStringLiteral("SHUTTLE2");
    QString m_markerName;
    QString m_packageName = QStringLiteral("TSOP32");
    QString m_lgrAutoDirectory;
    QString m_lgrInlineJobName;
    int m_systemCheck = 0;
    QString m_serialNumber;
    QString m_statusText;
    bool m_skipEmptyPockets = false;
    bool m_rejectAlignment = false;
    bool m_advanceTape = false;
    bool m_centerOfRotation = false;
    bool m_markEditorEnabled = true;
    QString m_jobName;
    bool m_operatorMode = false;
    QString m_startupAutoJobFile;
    int m_retriesOnFail = 0;
    bool m_labelPrinting = false;
    QString m_labelFile;
    bool m_labelEditorVersion3 = true;
    bool m_mediaTransferOnly = false;
    MarkerSnapshot m_marker;
    // The manual job an inline job names (from the last inline load or save).
    QString m_inlineManualJob;

    // The running session.
    bool m_running = false;
    EndReason m_stop = EndReason::None;
    bool m_paused = false;
    QEventLoop* m_pauseLoop = nullptr;
    int m_passed = 0;
    int m_failed = 0;
    int m_alignmentFailed = 0;
    int m_tray = 0;          // devices left in the input tray (-1: never empty)
    int m_picks = 0;         // devices picked this session
    int m_pocket = 0;        // input tray pockets reached this session
    QList<int> m_onSites;    // sites holding a device
    QList<int> m_lastFailed; // sites whose device failed in the last step
    int m_boardsToDo = 0;
    int m_passedBoards = 0;
    int m_rejectedBoards = 0;
    double m_delaySeconds = 0;
    QList<QLabel*> m_siteLabels;
    QGridLayout* m_sitesGrid = nullptr;
    bool m_placed = false;
};
