#pragma once
// The program's frame window: hosts the engine, the programming window and the
// menus and toolbar; runs the start-up and shutdown sequences; owns the
// session log and receives the engine's notices.

#include "CommonDialog.h"
#include "ConfigurationHost.h"
#include "BufferViewer.h"
#include "EngineNotices.h"
#include "MainWindowSettings.h"
#include "ProgramHost.h"
#include "SessionLog.h"
#include "SettingsStore.h"

#include <QList>
#include <QMainWindow>

#include <memory>

class ProgrammerClass;
class ProgrammerEngine;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QToolButton;
class frmExtraProgress;
class frmProgram;
class frmSplash;
struct StartupValues;

class frmMain : public QMainWindow,
                public ProgramHost,
                public EngineNoticeSink,
                public ConfigurationHost,
                public BufferViewerEvents {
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
    // The settings object lives here until the programming window owns it.
    ProgrammerClass& pgmrData() { return *m_pgmrData; }
    SettingsStore& settingsStore() { return m_store; }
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

    // --- Menus, toolbar and commands (frmMainMenus.cpp) --------------------------------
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

    // Message switches of the notice dispatch.
    void EnablePgmrWarningMessage(bool enable) { m_warningMessages = enable; }
    void EnablePgmrErrorMessage(bool enable) { m_errorMessages = enable; }
    void EnablePgmrStatusMessage(bool enable) { m_statusMessages = enable; }

    // --- Engine notices ------------------------------------------------------------------
    void OperationProgress(int stepCode, int percent) override;
    void OperationComplete(int stepCode) override;
    void StatusMessage(const QString& text) override;
    void ErrorMessage(const QString& text) override;
    void WarningMessage(const QString& text) override;
    void SiteStatus(int site, QVariant& value) override;
    void DeviceChanged(const QString& deviceName) override;
    void FilePathChanged(const QString& value) override;
    void FileNameChanged(const QString& value) override;
    void DefaultBufferValueChanged(int value) override;
    void BufferLoadAddressChanged(int value) override;
    void LowLoadAddressChanged(int value) override;
    void HighLoadAddressChanged(int value) override;
    void BufferOffsetChanged(int value) override;
    void ClearBeforeReadChanged(int value) override;
    void ByteOrderChanged(int value) override;
    void SetWidthChanged(int value) override;
    void SetBanksChanged(int value) override;
    void SetModeChanged(int value) override;
    void VectorDisplayChanged(int value) override;
    void VectorSeedChanged(int value) override;
    void JobLoadError(const QString& text) override;
    void JobSaveError(const QString& text) override;
    void RangeStartChanged(int value) override;
    void RangeStopChanged(int value) override;
    void QueryFileName(QString& answer) override;
    void QueryFilePath(QString& answer) override;
    void FileLocationChanged(const QString& value) override;
    void LoadedFileNameChanged(const QString& value) override;
    void QuerySetMode(int& answer) override;
    void QueryLowLoadAddress(int& answer) override;
    void QueryHighLoadAddress(int& answer) override;
    void QueryBufferLoadAddress(int& answer) override;
    void AlwaysFalseQueryA(bool& answer) override;
    void AlwaysFalseQueryB(bool& answer) override;
    void QueryHandlerFlag(QVariant& answer) override;
    void DeviceSelected() override;
    void StateChanged(int valueA, int valueB) override;
    void QueryQuantity(double& answer) override;
    void RadixChanged(int value) override;
    void BufferLoaded() override;
    void StatusMessagesEnabled(bool flag) override;
    void ApplyOperationOptions() override;
    void DeviceReloadRequested() override;
    void VectorXValueChanged(int value) override;
    void JobLoadFinished(int okFlag) override;
    void OperatorModeRequest(bool flag, bool& answer) override;
    void ConfirmJobHistory(const QString& history, int& answer) override;
    void Yield(int& answer) override;
    void ExportJobSettings() override;
    void ImportJobSettings() override;
    void StopRequested() override;
    void PushDeviceConfiguration() override;
    void BufferCleared() override;
    void JobNoteRequested() override;
    void JobNoteChanged(const QString& text, int kind) override;
    void JobLoaded(int& answer, int jobKind) override;
    void SerializationRequested() override;
    void QueryAutoSaveJobFolder(QString& answer) override;
    void OperationOptionStateChanged(const QString& operation, const QString& option, int state) override;
    void QueryPassedCount(int& answer) override;
    void QueryFailedCount(int& answer) override;
    void QueryActiveSiteCount(int& answer) override;
    void QueryRemainingCount(int& answer) override;
    void QueryRequestedCount(int& answer) override;
    void BankChanged(int value) override;
    void PositionChanged(int value) override;
    void ActionStateChanged(int flag) override;
    void JobClosed() override;
    void LogMessage(const QString& text) override;
    void QueryJobName(QString& answer) override;
    // The programming window starts or stops taking notices (bEnableEvent).
    void EnableEngineEvents(bool enable) override { bEnableEvent = enable; }
    // Notice answers that need the handler controls and job dialogs; their
    // bridges fill them (frmMainNotices.cpp).
    QVariant HandlerEngineQueryFlag();
    int HandlerPassedCount();
    int HandlerFailedCount();
    int HandlerActiveSiteCount();
    int HandlerRemainingCount();
    int HandlerQuantity();
    int LgrJobLoaded(int jobKind);
    bool ShowJobHistory(const QString& history);
    void ShowSerialization();

    // Controls other windows and tests reach by name.
    QMdiArea* mdiArea = nullptr;
    QToolBar* tbToolBar = nullptr;
    QFrame* fraButtons = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtNumCopies = nullptr;
    QToolButton* cmdLoadJob = nullptr;
    QToolButton* cmdSaveJob = nullptr;
    QToolButton* cmdDeviceMarker = nullptr;
    QToolButton* cmdAutoCompare = nullptr;
    QToolButton* cmdRec = nullptr;
    QToolButton* cmdStopDC = nullptr;
    QToolButton* btnLedgerline = nullptr;
    QToolButton* cmdVerify = nullptr;
    QToolButton* cmdTest = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuLedgerline = nullptr;
    QMenu* mnuDataCapture = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuConfigure = nullptr;
    QAction* mnuSessionLog = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuDiagnostics = nullptr;
    QAction* mnuDefaultConfigure = nullptr;
    QAction* mnuOptions = nullptr;
    QAction* mnuDeviceMarker = nullptr;
    QAction* mnuOptimization = nullptr;
    QAction* mnuSocketModuleCounter = nullptr;
    QAction* mnuSerialization = nullptr;
    QAction* mnuPowerSupply = nullptr;
    QAction* mnuSetProgrammerID = nullptr;
    QAction* mnuFlashBIOS = nullptr;
    QAction* mnuEnterNewMode = nullptr;
    QAction* mnuLoadJob = nullptr;
    QAction* mnuSaveJob = nullptr;
    QAction* mnuSaveJobAs = nullptr;
    QAction* mnuLgrConfigure = nullptr;
    QAction* mnuChangePassword = nullptr;
    QAction* mnuViewJob = nullptr;
    QAction* mnuViewNote = nullptr;
    QAction* mnuViewNoteSeparator = nullptr;
    QList<QAction*> mnuTasks;
    QAction* mnuFileName = nullptr;
    QAction* mnuCapture = nullptr;
    QAction* mnuJobPath = nullptr;
    QAction* mnuDataCaptureFilePath = nullptr;
    QAction* mnuAutoCompare = nullptr;
    QAction* mnuDCReportFile = nullptr;
    QAction* mnuTechSupport = nullptr;
    QAction* mnuAbout = nullptr;
    // The toolbar's pop-up menu (right button on fraButtons, alternate family only).
    QMenu* mnuPopup = nullptr;
    QAction* mnuCopies = nullptr;
    QAction* mnuLedgerlinePopup = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    void CreateToolBar();
    void ShowProgramWindow();
    void FitProgramWindow();
    void ShowAlternateFamilyMenus(bool alternate);
    // The Quantity box: keeps lngNumCopies in step with what the operator types.
    void txtNumCopies_Change();
    // The right-button release on fraButtons that opens the pop-up menu.
    bool ToolbarFrameEvent(QEvent* event);
    // Automated-handler steps of the commands, filled with the handler bridge.
    void SetHandlerQuantity(int quantity);
    void CloseAutoHandler();
    void CloseInlineHandler();
    void SetHandlerCenterOfRotation(bool on);

    // Steps that later work fills; each keeps its place in the sequences.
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
    void CreateSettingsObject();
    void ReleaseSettingsObject();
    void SaveMainWindowSettings();
    void SaveRangeSettings();
    void UnloadHandlerContainer();

    StartupValues& m_startup;
    frmSplash* m_splash;
    SessionLog m_log;
    QMdiSubWindow* m_programSubWindow = nullptr;
    bool m_unloaded = false;
    frmExtraProgress* m_extraProgress = nullptr;
    bool m_warningMessages = true;
    bool m_errorMessages = true;
    bool m_statusMessages = true;
    // Settings store and settings object (frmMainConfiguration.cpp).
    SettingsStore m_store;
    std::unique_ptr<ProgrammerClass> m_pgmrData;
    MainWindowSettings m_mainSettings;
};
