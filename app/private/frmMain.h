#pragma once
// The program's frame window. It assembles the program: it hosts the engine,
// the programming window, the menus and toolbar, runs the start-up and
// shutdown sequences and owns the session log and the settings. The engine's
// notices go to its notice router (EngineNoticeRouter), the menu commands and
// idle/busy rules to its command handler (MainCommands); it keeps their
// procedure names as thin calls.

#include "BufferViewer.h"
#include "CommonDialog.h"
#include "ConfigurationHost.h"
#include "DataCaptureCommands.h"
#include "EngineNoticeRouter.h"
#include "JobConversion.h"
#include "HandlerMarker.h"
#include "JobHandler.h"
#include "MainCommandHost.h"
#include "MainCommands.h"
#include "MainCaptureHost.h"
#include "MainControls.h"
#include "MainWindowSettings.h"
#include "ManualHandlerBridge.h"
#include "AutoHandlerHost.h"
#include "frmSkuaHdlrContainer.h"
#include "NoticeHost.h"
#include "ProgramHost.h"
#include "SessionLog.h"
#include "SettingsStore.h"
#include "SocketModuleLocation.h"

#include <QMainWindow>

#include <memory>

class ProgrammerClass;
class ProgrammerEngine;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class frmExtraProgress;
class frmLedgerlineSupervisor;
class frmProgram;
class frmSplash;
struct JobSummaryData;
class SiteBoxFactory;
class ProgramWindowAdapter;
struct StartupValues;

class frmMain : public QMainWindow,
                public ProgramHost,
                public ConfigurationHost,
                public BufferViewerEvents,
                private NoticeHost,
                private MainCommandHost {
    Q_OBJECT
public:
    frmMain(ProgrammerEngine& engine, StartupValues& startup, frmSplash* splash = nullptr);
    ~frmMain() override;

    // The start-up sequence of the window's load.
    void Form_Load();
    // The shutdown sequence; runs once, every step ignoring its own failure.
    void Form_Unload();

    // The version line of the log: "Tessaly 3.2.21  Algo DB Rev. 9A".
    QString VersionLine();

    // --- ProgramHost ---------------------------------------------------------------
    void WriteLogInfo(const QString& text, bool timeStamp) override;
    void SetButtonMenuLogic() override;
    void EnableMenu(bool enable) override;
    int numCopies() const override { return lngNumCopies; }
    bool initialized() const override { return bInitialized; }
    void ClearBuffer() override;
    // Programming window: start-up values its option rows depend on.
    bool BriscoFlag() const override;
    bool FlashInProgress() const override;
    // The programming window starts or stops taking notices (bEnableEvent).
    void EnableEngineEvents(bool enable) override { bEnableEvent = enable; }

    // --- Public members ---------------------------------------------------------------
    ProgrammerEngine& CorvaneProgrammer;
    // The buffer viewer control (main.cpp picks it); nullptr when none is hosted.
    BufferViewer* vwBufViewer = nullptr;
    void setBufferViewer(BufferViewer* viewer);
    // Runs the buffer editor on the engine's buffer: 1 accepted, 2 not
    // accepted, empty when the buffer cannot be opened for editing.
    QVariant ViewBuffer_Click();
    // Buffer viewer events 9 and 10.
    void ViewerValueChanged(const QVariant& value, QVariant& answer) override;
    void ViewerValueRequested(QVariant& answer) override;
    frmProgram* frmP = nullptr;
    bool blnTerminate = false;
    bool bInitialized = false;
    // The engine's notices reach the programming window (off once it starts closing).
    bool bEnableEvent = false;
    int lngNumCopies = 1;
    bool bVerifyFlag = false;
    int lLgrAutoStoredCRC = 0;
    int lLgrCRC = 0;
    short SerialTypeDefault = 0;
    // File and colour choices of the job and data-capture commands.
    CommonDialog dlgCommonDialog;
    SessionLog& sessionLog() { return m_log; }

    // --- Settings (frmMainConfiguration.cpp) ------------------------------------------
    // The settings object: created with the programming window in the load,
    // written back when the programming window unloads.
    ProgrammerClass& pgmrData() override { return *m_pgmrData; }
    SettingsStore& settingsStore() override { return m_store; }
    // File, Configure and Tools, Options.
    void mnuConfigure_Click();
    void mnuOptions_Click();
    // ConfigurationHost
    void SaveCurrentComboBoxStrings() override;
    void CheckNewComboBoxStringsAgainstOld(bool programmerModelChanged) override;
    void UpdateFormCaption() override;
    void RefreshAll() override;
    void DisableCheckboxesAsNecessary() override;
    void SetLgrMode(bool operatorMode) override;
    void ApplyOperatorModeControls() override;
    void ApplySupervisorModeControls() override;
    bool ForeignTitle() const override;
    bool TapeLoaderFlag() const override;
    void SetTapeLoaderFlag(bool on) override;
    bool HandlerRejectAlignment() override;
    void SetHandlerRejectAlignment(bool on) override;
    bool HandlerSkipEmptyTrayPockets() override;
    void SetHandlerSkipEmptyTrayPockets(bool on) override;
    void HandlerSetAdvanceTapeAtStart(bool on) override;

    // --- Menu and toolbar commands (MainCommands) --------------------------------------
    // Runs the operation of tab nIndex (1-based) as if the operator chose the
    // tab and pressed the action button.
    void OperationModeAction(int nIndex);
    void mnuDiagnostics_Click();
    void mnuFlashBIOS_Click();
    void mnuDefaultConfigure_Click();
    void mnuOptimization_Click();
    void mnuSetProgrammerID_Click();
    void mnuPowerSupply_Click();
    void mnuSocketModuleCounter_Click();
    void mnuTechSupport_Click();
    void mnuAbout_Click();
    void mnuCopies_Click();
    void mnuLedgerlinePopup_Click();
    // The progress window of long engine steps (frmExtraProgress); the main
    // window takes no input while it shows.
    frmExtraProgress& extraProgress();
    void ShowExtraProgress(const QString& caption) override;
    void ExtraProgressPercentage(int percent) override;
    void HideExtraProgress() override;

    // --- Ledgerline modes, passwords and the job data viewer (frmMainModes.cpp) ------------
    void mnuChangePassword_Click();
    void mnuLgrConfigure_Click();
    // Ledgerline View button and View Job: loads the job data and shows the
    // viewer without waiting.
    void btnLedgerline_Click();
    // The viewer, created when first shown and kept for the run.
    frmLedgerlineSupervisor* frmLgrSupervisor = nullptr;
    // The automated handler's side of the modes (nothing without a hosted control).
    void SetHandlerOperatorMode(bool on);
    void SetHandlerMarkEditorEnabled(bool on);
    void ConnectLedgerlineModeCommands();

    // Message switches of the engine's notices (EngineNoticeRouter).
    void EnablePgmrWarningMessage(bool enable) override;
    void EnablePgmrErrorMessage(bool enable);
    void EnablePgmrStatusMessage(bool enable) override;

    // The automated handler's answers and the job dialogs. Without a hosted
    // control the counts are 0 and the handler's quantity is the Quantity
    // box's. The job check and the history dialog are in frmMainJobs.cpp.
    QVariant HandlerEngineQueryFlag() override;
    int HandlerPassedCount() override;
    int HandlerFailedCount() override;
    int HandlerActiveSiteCount() override;
    int HandlerRemainingCount() override;
    int HandlerQuantity() override;
    int LgrJobLoaded(int jobKind) override;
    bool ShowJobHistory(const QString& history) override;
    void ShowSerialization() override;

    // --- Ledgerline jobs (frmMainJobs.cpp) ---------------------------------------------
    // Load Job, Save Job, Save Job As and View Note of the Ledgerline menu.
    void mnuLoadJob_Click();
    void mnuSaveJob_Click();
    void mnuSaveJobAs_Click();
    void mnuViewNote_Click();
    // Loads a manual job; true when the engine loaded it (also an older version).
    bool LoadJob(const QString& path);
    // Handler job files (plRtn / lpRtn: 0 = done, -1 = failed here, other
    // values from the engine or the handler control).
    void LoadLgrAutoFile(const QString& lpszFileName, int& plRtn);
    void ReadLgrAutoFile(const QString& path, int& result, bool openFirst);
    void LoadLgrInlineFile(const QString& lpszJobName, int& lpRtn, bool bDoParseFirst);
    void SaveLgrAutoFile(const QString& lpszFileName, int& plRtn);
    void SaveLgrInlineFile(const QString& lpszJobName, int& lpRtn);
    // Older job files met by the last loads: tells, backs up, clears the flags.
    bool LgrConversionPrompt();
    // At start, in operator mode with the automatic load on: the last job, loaded
    // by the engine directly (the settings object starts with it off).
    void AutoLoadJobAtStart();
    // The job setup verification; true when accepted (always, without showing,
    // while the engine's messages are off).
    bool ShowJobReport(int kind, bool bShowCorvaneJobPage, bool bJobError);
    // The software revision written into note entries.
    QString GetSoftwareVersion();
    // The automated-handler control as the job procedures use it; without one
    // (nullptr) they get the answers of a program with no handler control.
    void setJobHandler(JobHandler* handler) { m_jobHandler = handler; }
    JobHandler& jobHandler() { return m_jobHandler ? *m_jobHandler : m_noJobHandler; }
    JobConversionState lgrConversion;

    // --- Device marker (frmMainMarker.cpp) ----------------------------------------------------
    // Tools, Device Marker, and the toolbar button: the marker data in the engine.
    void EditDeviceMarker();
    // The engine's marker data to the automated handler (its request), and
    // the second half of that transfer.
    void RequestUpdateMarkerSettings();
    void UpdateMarkerDefaults();
    // Called after the marker data may have changed.
    void UpdateSkuaMarker(bool bPromptMsg);
    // The hosted automated-handler control as the marker sees it (nullptr: none).
    HandlerMarkerTarget* markerTarget();
    // Tools, Device Marker and its toolbar button run EditDeviceMarker.
    void ConnectMarkerCommands();

    // --- Label printing (frmMainLabels.cpp) --------------------------------------------------
    // The automated handler's label requests, carried out in the label editor.
    void InitLabelerPrint(const QString& strLabelFileName);
    void SetLabelerText(const QString& strLabelText);
    QString GetLabelText();
    void MoveLabelText(int pDirection);
    void OpenLabelFile(const QString& fName);
    void PrintLabel();
    void SaveLabelFile();
    void ExitPrintApp();
    // The hosted automated-handler control's choice of editor version (true:
    // 3.1; no control: true).
    bool labelEditorVersion3();
    // The label editor's driver, made on first use with the real window,
    // keystroke and process services, or anew with the given ones (tests).
    class LabelPrinter& labelPrinter();
    void setLabelServices(class KeystrokeSink& sink, class ProgramStarter& starter);

private:
    std::shared_ptr<class LabelPrinter> m_labelPrinter;

public:
    // --- Device configuration and serialization (frmMainDevice.cpp) ------------------------
    // The engine's operation range.
    void GetEngineRangeValues(int& lRangeStart, int& lRangeStop);
    void SetEngineRangeValues(int lRangeStart, int lRangeStop);
    // The stored range and entire-device flag into the engine and the settings object.
    void LoadRangeSettingsFromRegistry();
    // The programming window's Device Config road: the "Device Configure" row.
    void ShowDeviceConfigure(frmProgram& program);
    // Tools, Serialization (also the engine's request for the dialog).
    void mnuSerialization_Click();

    // The client area and the Quantity box; the other controls are found by
    // their objectName (the system's control names).
    QMdiArea* mdiArea = nullptr;
    QLineEdit* txtNumCopies = nullptr;

    // --- Concurrent sessions and the job summary (frmMainSites.cpp) -------------------
    // The manual concurrent handler control and the site control's factory
    // that main.cpp picks (nullptr: none hosted; plain site boxes).
    ManualHandlerControl* ConcurrentManualHandler = nullptr;
    void setManualHandler(ManualHandlerControl* control);
    void setSiteBoxFactory(SiteBoxFactory* factory);
    int RunManualSession(int quantity) override;
    void StopManualSession() override;
    void ShowJobSummary(frmProgram& window) override;
    void SocketModuleLocation() override;

    // --- The automated handler (frmMainHandler.cpp) ------------------------------------
    // The automated-handler control main.cpp picks, set before the load (which
    // hosts it in the hidden frmSkua); nullptr: none hosted, and the handler
    // steps do nothing and answer as without a handler.
    AutoHandlerControl* CorvaneSkuaAutoHandler = nullptr;
    void setAutoHandler(AutoHandlerControl* control) { CorvaneSkuaAutoHandler = control; }
    // The handler's status text: logged, and shown as a status line while
    // events and the engine's status lines are on.
    void HandlerStatusText(const QString& szText);
    void HandlerEnabled(bool on) override;
    bool SkuaSessionRunning() override;
    bool HeronSessionRunning() override;
    void AbortHandlerSession() override;
    int RunHandlerSession(int quantity) override;
    void SetHandlerJobName(const QString& name) override;
    // The handler's part of the Job Summary (sessions, boards, vision).
    void FillHandlerSummary(JobSummaryData& data);

private:
    friend class MainAutoHandlerHost;
    // Shutdown: the handler's settings back into the settings to store.
    void ReadBackHandlerSettings();
    std::unique_ptr<AutoHandlerHost> m_autoHandlerHost;
    std::unique_ptr<frmSkuaHdlrContainer> frmSkua;

private:
    std::unique_ptr<ManualHandlerBridge> m_manualHandlerEvents;
    SiteBoxFactory* m_siteBoxFactory = nullptr;
    // Keeps the socket modules seen lately across the caption refreshes.
    std::unique_ptr<::SocketModuleLocation> m_socketModules;

public:
protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // --- NoticeHost and MainCommandHost ----------------------------------------------
    bool eventsEnabled() const override { return bEnableEvent; }
    QString quantityText() const override;
    ProgrammerClass* settingsObject() override { return m_pgmrData.get(); }
    frmProgram* programWindow() override { return frmP; }
    QWidget* dialogParent() override { return this; }

    void CreateMenus();
    void CreateToolBar();
    void ShowProgramWindow();
    void FitProgramWindow();
    void ShowAlternateFamilyMenus(bool alternate);
    // The Quantity box: keeps lngNumCopies in step with what the operator types
    // (the rules are ReadQuantity's).
    void txtNumCopies_Change();
    // The right-button release on fraButtons that opens the pop-up menu.
    bool ToolbarFrameEvent(QEvent* event);
    // Keys in the Quantity box meant for the menus and buttons (true: taken).
    bool QuantityBoxKeyEvent(QEvent* event);
    // Automated-handler steps of the commands (nothing without a hosted control).
    void SetHandlerQuantity(int quantity);
    void CloseAutoHandler() override;
    void CloseInlineHandler() override;
    void SetHandlerCenterOfRotation(bool on) override;

    // Steps of the start-up and shutdown sequences. That of the master site
    // does nothing: the settings object gives the engine its master site. The
    // handler container's steps are in frmMainHandler.cpp, the data-capture
    // files are set in frmMainCapture.cpp.
    void CreateHandlerContainer();
    void ReadMainWindowSettings();
    void PushHandlerSettings();
    void RestoreRangeSettings();
    void SetHandlerStateInfo() override;
    void ApplyOperatorModeRules();
    void PushEngineUserSettings();
    void OpenStartupJobFile(const QString& path);
    void PushMasterSiteId();
    void JobConversionPrompt();
    void SetDataCapturePaths();
    void SetDataCaptureFiles();
    void CopyShutdownSettings();
    // The size the window always opens at, in twips.
    static constexpr int kMainWidth = 9390;
    static constexpr int kMainHeight = 6790;
    void CreateSettingsObject();
    // A settings file the store refused: logged and shown in a box.
    void ReportRefusedSettingsFile();
    void ReleaseSettingsObject();
    void SaveMainWindowSettings();
    void SaveRangeSettings();
    void UnloadHandlerContainer();
    // Job procedures' steps (frmMainJobs.cpp).
    void ConnectJobCommands();
    void BeginJobFrame();
    void EndJobFrame(bool readBack);
    // The note dialog for a new save of a job of that kind; false when cancelled.
    bool AskNewJobNote(int kind, const QString& history);
    void SetSetModePositions();
    void SilentJobReSave();
    bool AutoHandlerConfigured() const;
    void RestoreHandlerAfterJob();
    QString ReadJobText(const QString& key, int kind, int* result = nullptr);

    StartupValues& m_startup;
    frmSplash* m_splash;
    SessionLog m_log;
    QMdiSubWindow* m_programSubWindow = nullptr;
    bool m_unloaded = false;
    // ClearBuffer is running: the engine's notice of the clearing it was asked for starts no second one.
    bool m_clearingBuffer = false;
    frmExtraProgress* m_extraProgress = nullptr;
    // Settings store and settings object (frmMainConfiguration.cpp).
    SettingsStore m_store;
    std::unique_ptr<ProgrammerClass> m_pgmrData;
    MainWindowSettings m_mainSettings;
    // The menus and toolbar controls, the commands working on them, and the
    // notice router with its view of the programming window.
    MainControls m_ui;
    MainCommands m_commands;
    EngineNoticeRouter m_notices;
    std::unique_ptr<ProgramWindowAdapter> m_programNotices;
    // Jobs: the handler control's stand-in, the silent re-save under way, and
    // what the integrity check and report made of the job being loaded.
    JobHandler m_noJobHandler;
    JobHandler* m_jobHandler = nullptr;
    bool m_silentJobSave = false;
    bool m_jobRefused = false;

    // --- Data capture (frmMainCapture.cpp) ------------------------------------------------
public:
    bool IsRec() const override;
    bool InDataCapture() const;
    void ToggleDataCapture(bool fromAutoCompare);
    void SetDataCaptureFileName(const QString& name, bool prompt);
    void SelectDCReportFile(const QString& strFileName, bool bPrompt);
    void SetDemoMode(int programmerType);
    bool AppendDCReport(const QString& text, bool header);
    DataCaptureCommands& dataCapture() { return *m_dataCapture; }

private:
    void CreateDataCapture();
    std::unique_ptr<MainCaptureHost> m_captureHost;
    std::unique_ptr<DataCaptureCommands> m_dataCapture;
};
