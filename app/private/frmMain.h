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
#include "EngineNoticeRouter.h"
#include "MainCommandHost.h"
#include "MainCommands.h"
#include "MainControls.h"
#include "MainWindowSettings.h"
#include "ManualHandlerBridge.h"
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
class frmProgram;
class frmSplash;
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

    // Message switches of the engine's notices (EngineNoticeRouter).
    void EnablePgmrWarningMessage(bool enable) override;
    void EnablePgmrErrorMessage(bool enable);
    void EnablePgmrStatusMessage(bool enable) override;

    // The automated handler's answers and the job dialogs. No handler and no
    // job dialog is hosted: the counts are 0, the handler's quantity is the
    // Quantity box's, a loaded job is accepted as it is and a job history is
    // confirmed.
    QVariant HandlerEngineQueryFlag() override;
    int HandlerPassedCount() override;
    int HandlerFailedCount() override;
    int HandlerActiveSiteCount() override;
    int HandlerRemainingCount() override;
    int HandlerQuantity() override;
    int LgrJobLoaded(int jobKind) override;
    bool ShowJobHistory(const QString& history) override;
    void ShowSerialization() override;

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
    // Automated-handler steps of the commands; no handler is hosted, so they do nothing.
    void SetHandlerQuantity(int quantity);
    void CloseAutoHandler() override;
    void CloseInlineHandler() override;
    void SetHandlerCenterOfRotation(bool on) override;

    // Steps of the start-up and shutdown sequences. Those of the handler
    // container, the jobs at start, the master site and the data-capture
    // files do nothing: no handler container is hosted, no job is loaded or
    // converted at start, and the master site and the capture files keep the
    // engine's own values.
    void CreateHandlerContainer();
    void ReadMainWindowSettings();
    void PushHandlerSettings();
    void RestoreRangeSettings();
    void SetHandlerStateInfo() override;
    void ApplyOperatorModeRules();
    void AutoLoadJobAtStart();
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
};
