#pragma once
// The programming window: where the operator picks the device, the data pattern
// and the operation, and runs it. Upper half: the device, data-pattern and
// option lines with their buttons, the set selectors and the caption
// (DeviceDisplay.cpp). Lower half: the operation tabs and the five option rows
// (OperationTabs.cpp), whose rules live in OperationPanel. The run of an
// operation (its walk over the devices is DeviceRun's), the progress bars and
// the status list: RunCycle.cpp. Layout: frmProgramLayout.cpp.

#include "BufferOrigin.h"
#include "DeviceRun.h"
#include "OperationPanel.h"
#include "SiteBox.h"
#include "SiteCounts.h"
#include "StatusLineBox.h"
#include "StepProgressBar.h"
#include "WindowCaption.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class ProgramHost;
class ProgrammerClass;
class ProgrammerEngine;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class SiteBoxFactory;

// The counters of the current run (RunCounts) are the window's own members.
class frmProgram : public QWidget, public RunCounts {
    Q_OBJECT
public:
    frmProgram(ProgrammerEngine& engine, ProgramHost& host, QWidget* parent = nullptr);
    ~frmProgram() override;

    ProgrammerEngine& engine() { return m_engine; }
    ProgrammerClass& pgmrData();
    // The tabs and rows as plain data (created by Form_Load).
    OperationPanel& panel();

    // --- Device and data-pattern display (DeviceDisplay.cpp) ------------------------------
    void Form_Load();
    void Form_Reload(bool bLedgerlineMode, const QString& deviceName);
    // Reloads the window with no device selected.
    void Reload();
    void SelectDevice(const QString& deviceName);
    void SetSelectedDevice();
    void SetDisplayInfo();
    // Rebuilds the caption. With bDoSMLog on a real port, while the tabs are
    // enabled and data capture is not recording, the main window notes which
    // socket modules are in use.
    void UpdateFormCaption(bool bDoSMLog = false);
    // Replaces (or extends) the caption's suffix and shows it after the caption.
    void AddSuffix(const QString& strSuffix, bool bAppend);
    const QString& CaptionSuffix() const { return m_caption.suffix(); }
    void SetDeviceConfigureOptions();
    void GetDeviceConfigureOptions();
    QString GetDeviceInfo() const;
    QString GetBufferInfo() const;
    void RefreshAll();
    void BufferType(const QString& name, const QDateTime& date, int event);
    QString BufferTypeGetName() const { return m_origin.BufferOriginName; }
    QString BufferTypeGetDate() const { return GeneralDateText(m_origin.BufferOriginDate); }
    int BufferTypeGetType() const { return m_origin.BufferOriginKind; }
    const BufferOrigin& bufferOrigin() const { return m_origin; }
    BufferOrigin& bufferOrigin() { return m_origin; }
    // The window's part of the main window's ClearBuffer.
    void ShowBufferCleared();

    void DeviceButton_Click();
    void FileButton_Click();
    void OptionsButton_Click();
    void cboDatPos_LostFocus();
    void cboBankNum_LostFocus();
    void Form_Resize();

    // Appends a line to the status list (when it accepts lines) and lets
    // waiting events run.
    void AddStatusTextLine(const QString& text);

    // Engine notices that land here.
    void BufferLoaded();
    void DeviceReloadRequested();

    // The Data Pattern dialog: shown once per call, it sets bOK (and the file
    // settings) on a confirmed load and clears bOpen on OK or Cancel. The main
    // window sets it; without it the Data Pattern button does nothing.
    std::function<void(frmProgram&)> showDataPatternDialog;
    // The device configuration dialog.
    std::function<void(frmProgram&)> showDeviceConfigureDialog;

    bool bOpen = false;
    bool bOK = false;
    int FileType = 0;
    bool bBufferDirty = false;
    bool bEnableStatusTextUpdate = false;

    // --- Operation tabs and option rows (OperationTabs.cpp) -------------------------------
    void DisableCheckboxesAsNecessary();
    void tabOperation_BeforeClick();
    void tabOperation_Click();
    void SaveCheckBoxValues();
    void SetOperationOptions();
    void SetOperationOptionState(const QString& operationName, const QString& optionName, int state);
    void GetOperationSetting();
    void SelectTab(int position);
    void EnableOperationSettings(bool enabled);
    void SaveCurrentComboBoxStrings();
    void CheckNewComboBoxStringsAgainstOld(bool programmerModelChanged);
    // Returns true when the window was reloaded.
    bool HandleNoComboBoxStringFound(const QString& tabCaption, const QString& text, bool changedModel);
    bool AnyComboBoxesAreVisible() const;
    int WhichAction(int position) const;
    QStringList GetOperationsLog() const;
    int OperationCode() const;
    QString BuildExtraOptionString() const;
    void Check1_Click(int row);
    void cboOperation_Click(int row);
    int udtAction() const;

    // --- The run cycle (RunCycle.cpp) ----------------------------------------------------
    void btnAction_Click();
    void btnStop_Click();
    // Stop asked for by another part of the program (data capture, handler).
    void AbortCommand();
    void SetButtonStates();
    // Job loading and saving lock the run buttons with this.
    void EnableOperations(bool enabled);
    bool ActionIsRepeatable(int operation) const;
    void Start_PowerSupplyLogFile();
    // Waits without letting other events run.
    static void Sleep(double seconds);
    // Engine notices 13 and 14.
    void SetOperationProgress(int stepCode, int percent);
    void SetOperationComplete(int stepCode);
    void SingleSiteRun();
    void ExecuteListRun();
    void StartConcurrentRun();
    void ShowSessionSummary();
    void ResetCounters();
    void HideSiteDisplay();
    // Closing rules: saves the window's state and returns true when it may
    // close; refuses (with a box) while an operation or handler session runs.
    bool Form_Unload();
    bool QueryUnload() { return Form_Unload(); }

    // The job steps of a run and of the engine's job-settings notices
    // (JobSettings.cpp): AskJobID asks for the run's job id when the setting
    // asks for one, LgrExport and LgrImport hand the tabs' set-up to and from
    // the job being saved or loaded. ShowJobSummary has the main window show
    // the Job Summary of the run that has just ended.
    void AskJobID();
    void LgrExport();
    void LgrImport();
    void ShowJobSummary();

    // --- Ledgerline modes (OperatorMode.cpp) -----------------------------------------------
    // Operator mode: the device, data pattern, configuration and set choices
    // and every option row are locked; supervisor mode frees all but the rows,
    // which the option rules then decide.
    void ApplyOperatorModeControls();
    void ApplySupervisorModeControls();

    // --- Concurrent sessions and the site display (ConcurrentSites.cpp) -----------------
    // Where the site boxes come from (nullptr: plain boxes); replaces the boxes there are.
    void setSiteBoxFactory(SiteBoxFactory* factory);
    // A session the handler began (or ended) on its own.
    void HandlerSessionStarted();
    void HandlerSessionStopped();
    // Builds the site display for the engine's sites.
    void ConcurrentOperationBegan();
    // Prepares and starts the operation on the engine; 0 = success.
    int PerformInitConcurrentOperation();
    // Engine pass-throughs for the handlers; sites count from 1.
    int BroadcastCommand();
    int RepeatCommandOnSite(int nSite);
    int SetSiteReady(int nSite);
    int SetSiteFinished(int nSite);
    int GetSiteStatus(int nSite);
    // Shows a site's result and counts it (site 0 is the master site).
    void SetSiteStatus(int nSite, int nStatusCode, int nFailCode);
    void UpdateConcurrentStatus();
    int GetSiteCount() const { return siteBoxCount(); }
    // Places the boxes, module frames and counter labels in fraConcurrent.
    void LayoutSiteDisplay();
    // The group lines as laid out (in twips); the first always exists.
    const std::vector<SiteCounts::Line>& linGrp() const { return m_groupLines; }
    QLabel* lblPassed = nullptr;
    QLabel* lblFailed = nullptr;
    QLabel* lblRemaining = nullptr;
    // Set by the automated handler's job-time notices.
    QDateTime dtmJobEnd;

private:
    void ensureSiteDisplay();
    SiteBoxFactory* m_siteBoxFactory = nullptr;
    std::vector<SiteCounts::Line> m_groupLines;
    QWidget* m_groupLinePainter = nullptr;
    int m_sitesPerModule = 1;

public:
    bool bSpecialConcurrent = false;
    bool blnRunningConcurrent = false;
    bool mbActionClicked = false;
    bool blnStopClicked = false;

    // Null stands for the date 0.
    QDateTime dtmJobStart;

    // The site display's boxes; the first always exists.
    int siteBoxCount() const { return int(m_siteBoxes.size()); }
    SiteBox& siteBox(int index) { return *m_siteBoxes.at(std::size_t(index)); }

    // --- Controls (objectName = the system's control name) -------------------------------
    QPushButton* DeviceButton = nullptr;
    QLineEdit* txtDevice = nullptr;
    QPushButton* FileButton = nullptr;
    QLineEdit* txtFile = nullptr;
    QPushButton* OptionsButton = nullptr;
    QLineEdit* txtOptions = nullptr;
    QFrame* fraSets = nullptr;
    QLabel* lblDatPos = nullptr;
    QComboBox* cboDatPos = nullptr;
    QLabel* lblBankNum = nullptr;
    QComboBox* cboBankNum = nullptr;
    QTabBar* tabOperation = nullptr;
    QFrame* fraOperation = nullptr;
    std::array<QCheckBox*, kOptionRows> Check1{};
    std::array<QComboBox*, kOptionRows> cboOperation{};
    QFrame* fraProgressBar = nullptr;
    std::array<StepProgressBar*, kOptionRows> ProgressBar1{};
    QPushButton* btnAction = nullptr;
    QPushButton* btnStop = nullptr;
    QFrame* fraConcurrent = nullptr;
    StatusLineBox* cboStatus = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes over a device the operator (or a name) chose, then rebuilds tabs and rows.
    void TakeOverChosenDevice(bool chosen);
    void CreateControls();
    void ensurePanel();
    void rebuildTabStrip();
    void syncTabStrip();
    // Puts the panel's rows into the check boxes, lists and bars.
    void showRows();
    void fillSetSelectors();
    void applySecureOptionFromFile();
    void setLineText(QLineEdit* line, const QString& text);
    void beforeTabChange();
    // Run cycle helpers.
    void chooseRun();
    void beginRun();
    // A row's bar set at once (fills and clears), or to an engine step's
    // value, which the bar takes with the next pass of waiting events.
    void setBar(int row, int value);
    void setStepBar(int row, int value);
    void setAllBars(int value);
    void fillCheckedBars();
    void fillClearBufferBar();
    // The window's side of the device walk.
    class RunView;
    void showExtraProgress(const QString& caption, int percent);
    void hideExtraProgress();

    ProgrammerEngine& m_engine;
    ProgramHost& m_host;
    std::unique_ptr<OperationPanel> m_panel;
    BufferOrigin m_origin;
    WindowCaption m_caption;
    bool m_showingRows = false;
    bool m_beforeClickDone = false;
    bool m_extraProgressShowing = false;
    std::vector<std::unique_ptr<SiteBox>> m_siteBoxes;
};
