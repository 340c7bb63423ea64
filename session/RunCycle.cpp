// The programming window's run cycle: the action and STOP buttons, the run of
// an operation (the window locks itself, DeviceRun walks the devices of one
// socket, a SET or an execute entry, and the window shows the results), the
// progress bars driven by the engine's steps, and the closing rules while
// something runs.

#include "frmProgram.h"

#include "EventPump.h"
#include "ProgramHost.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "RunProgress.h"
#include "SessionLog.h"
#include "SettingsStore.h"
#include "StepProgressBar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

#include <chrono>
#include <exception>
#include <thread>

namespace {

bool autoHandler(const ProgrammerClass& data)
{
    return data.udtHandlerType == 1 || data.udtHandlerType == 2;
}

} // namespace

// --- Buttons ---------------------------------------------------------------------------------

void frmProgram::SetButtonStates()
{
    ProgrammerClass& data = pgmrData();
    const bool operatorMode = data.bOperatorMode;
    const bool inAction = data.blnInAction;
    const bool selected = data.blnDeviceSelected;

    if (inAction) {
        QPalette p = btnStop->palette();
        p.setColor(QPalette::Button, palette().color(QPalette::Light));
        btnStop->setPalette(p);
        btnStop->setEnabled(true);
        for (QWidget* w :
             std::initializer_list<QWidget*>{btnAction, DeviceButton, FileButton, OptionsButton, txtOptions})
            w->setEnabled(false);
        tabOperation->setEnabled(false);
    } else {
        btnStop->setPalette(QPalette());
        btnStop->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{DeviceButton, FileButton, txtFile}) {
            w->setVisible(true);
            w->setEnabled(!operatorMode);
        }
        const bool configurable = selected &&
            (m_engine.SpecialSettingCount() > 0 || m_engine.HasSets() || m_engine.HasVectors() ||
             m_engine.HasByteOrder() || m_engine.HasRange());
        for (QWidget* w : std::initializer_list<QWidget*>{OptionsButton, txtOptions}) {
            w->setVisible(configurable);
            w->setEnabled(configurable && !operatorMode);
        }
        btnAction->setEnabled(selected);
        tabOperation->setEnabled(selected);
        tabOperation->setVisible(true);
    }

    m_host.SetButtonMenuLogic();

    const bool handler = data.udtHandlerType >= 1 && data.udtHandlerType <= 3;
    if (!m_engine.MainOperationIsTest() && handler) {
        // A handler starts the operations; the buttons have no part in it.
        for (QPushButton* b : {btnAction, btnStop}) {
            b->hide();
            b->setEnabled(false);
        }
        return;
    }
    static const QStringList keys = {QStringLiteral("PROGRA&M"), QStringLiteral("VERIF&Y"), QStringLiteral("&TEST"),
                                     QStringLiteral("&EXECUTE"), QStringLiteral("&ERASE")};
    // Without a device there is nothing to run, whatever the caption; STOP
    // follows the run. The caption is the panel's, which the button shows.
    if (!keys.contains(panel().actionCaption.toUpper())) {
        btnAction->setEnabled(selected && !inAction && !operatorMode);
        btnStop->setEnabled(!operatorMode && btnStop->isEnabled());
    } else {
        btnAction->setEnabled(selected && !inAction);
    }
    btnAction->setVisible(true);
    btnStop->setVisible(true);
}

void frmProgram::EnableOperations(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnAction, btnStop, DeviceButton, FileButton, OptionsButton})
        w->setEnabled(enabled);
    pgmrData().blnInAction = !enabled;
}

bool frmProgram::ActionIsRepeatable(int operation) const
{
    if (m_host.pgmrData().udtHandlerType == 3 && operation == OpNone)
        return true;
    if (operation == OpNone || operation == OpRead)
        return false;
    // A compare checks the buffer against one device, not a quantity.
    if (operation == OpVerify)
        return OperationCode() != 2;
    return true;
}

void frmProgram::Start_PowerSupplyLogFile()
{
    SettingsStore& store = m_host.settingsStore();
    const QString section = QStringLiteral("Application");
    if (m_engine.ParallelPort() != 0 && store.readInt(section, QStringLiteral("PSLogFile_Enable"), 0) == 1)
        m_engine.StartPowerSupplyLog(store.readText(section, QStringLiteral("PSLogFile_Dir")));
}

void frmProgram::Sleep(double seconds)
{
    if (seconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// --- The action button ---------------------------------------------------------------------------

void frmProgram::btnAction_Click()
{
    ProgrammerClass& data = pgmrData();
    // A second press, or one from a notice nested in a running operation, is ignored.
    if (data.blnInAction || mbActionClicked)
        return;
    mbActionClicked = true;

    if (m_engine.IsConcurrent() && data.udtSetMode == 1 && (data.lngSetWidth >= 2 || data.lngSetBanks >= 2)) {
        showMessage(QStringLiteral("SET mode is not supported on concurrent programmers!"),
                    QStringLiteral("SET Mode Error"), PromptIcon::Error);
        mbActionClicked = false;
        return;
    }

    const bool skua = autoHandler(data);
    // The handler feeds the devices; nobody is there to answer novice questions.
    if (skua)
        data.bNoviceMode = false;
    m_engine.NoviceMode(data.bNoviceMode);
    if (skua)
        m_host.HandlerEnabled(false);

    m_engine.ResetRunState();
    SaveCheckBoxValues();
    m_host.EnableMenu(false);
    EnableOperationSettings(false);
    Start_PowerSupplyLogFile();
    bSpecialConcurrent = false;

    if (!data.blnDeviceSelected) {
        showMessage(QStringLiteral("Please make a device selection before attempting ") +
                        QStringLiteral("to program one. To make a device selection click on ") +
                        QStringLiteral("the DEVICE button at the upper left of the main window."),
                    QStringLiteral("DEVICE SELECTION"), PromptIcon::Warning);
    } else {
        AskJobID();
        chooseRun();
    }

    // From here on nothing may keep the window locked.
    if (blnStopClicked) {
        m_engine.ResetRunState();
        m_engine.ConcludeRun();
    }
    UpdateFormCaption(false);
    data.blnInAction = false;
    EnableOperationSettings(true);
    m_host.EnableMenu(true);
    DisableCheckboxesAsNecessary();
    if (skua)
        m_host.HandlerEnabled(true);
    mbActionClicked = false;
}

void frmProgram::chooseRun()
{
    ProgrammerClass& data = pgmrData();
    OperationPanel& p = panel();
    const int operation = p.udtAction;
    const int quantity = m_host.numCopies();
    const bool handler = data.udtHandlerType != 0;

    const OptionRow& row2 = p.rows[2];
    if (operation == OpProgram && row2.hasSelection() && row2.code() != 8) {
        // An execute entry: only the checksum entries run on several sites at once.
        const QString entry = row2.text();
        const bool concurrentEntry = entry == QLatin1String("Verify_ChkSum") || entry == QLatin1String("P_Check") ||
            entry == QLatin1String("Brisco_ChkSum");
        if (!row2.visible || (quantity == 1 && data.udtHandlerType == 0) || !concurrentEntry ||
            !(ActionIsRepeatable(operation) && m_engine.IsConcurrent())) {
            ExecuteListRun();
            bSpecialConcurrent = false;
            if (autoHandler(data))
                m_host.HandlerEnabled(true);
            return;
        }
        bSpecialConcurrent = true;
    }

    if (isExtraOperation(operation)) {
        QString options = BuildExtraOptionString();
        m_engine.SetOperationOptionString(options);
    }

    if ((quantity != 1 || handler) && ActionIsRepeatable(operation) && m_engine.IsConcurrent())
        StartConcurrentRun();
    else
        SingleSiteRun();
}

// --- One device after the other ------------------------------------------------------------------

void frmProgram::ResetCounters()
{
    static_cast<RunCounts&>(*this) = RunCounts();
}

void frmProgram::beginRun()
{
    blnStopClicked = false;
    pgmrData().blnInAction = true;
    SetButtonStates();
    ResetCounters();
    setAllBars(0);
    QCoreApplication::processEvents();
}

class frmProgram::RunView : public DeviceRunView {
public:
    explicit RunView(frmProgram& form)
        : m_form(form)
    { }
    bool stopClicked() const override { return m_form.blnStopClicked; }
    void setOperationOptions() override { m_form.SetOperationOptions(); }
    void fillCheckedBars() override { m_form.fillCheckedBars(); }
    void clearBars() override { m_form.setAllBars(0); }
    void letEventsRun() override { EventPump::LetWaitingEventsRun(); }
    void pause(double seconds) override { Sleep(seconds); }
    void writeLog(const QString& text) override { m_form.m_host.WriteLogInfo(text, true); }

private:
    frmProgram& m_form;
};

void frmProgram::SingleSiteRun()
{
    ProgrammerClass& data = pgmrData();
    beginRun();

    const int operation = panel().udtAction;
    if (operation == OpRead) {
        data.blnBufferEmpty = true;
        data.blnFileLoaded = false;
    }
    const int quantity = m_host.numCopies();
    dtmJobStart = QDateTime();

    RunView view(*this);
    DeviceRun run(m_engine, data, view, *this);
    run.RunOperation(OperationCode(), quantity, ActionIsRepeatable(operation),
                     {cboDatPos->currentIndex(), cboBankNum->currentIndex()});

    if (operation == OpRead) {
        BufferType(QStringLiteral("<Device Content>"), QDateTime::currentDateTime(), BufferOrigin::DeviceRead);
        data.blnBufferEmpty = false;
        data.strFileName.clear();
        data.lngFileCSum = int(m_engine.BufferChecksum());
        data.lngFileSize = m_engine.BufferSize();
    }
    if (quantity != 1)
        ShowSessionSummary();
    data.blnInAction = false;
    SetDisplayInfo();
    SetButtonStates();
    HideSiteDisplay();
    setAllBars(0);
}

void frmProgram::ExecuteListRun()
{
    ProgrammerClass& data = pgmrData();
    const OptionRow& row2 = panel().rows[2];
    if (!row2.hasSelection())
        return;
    const int entry = row2.code() & 0xFF;
    if (entry >= m_engine.ExecuteKind())
        return;
    const bool briscoChecksum = row2.text() == QLatin1String("Brisco_ChkSum");

    beginRun();
    RunView view(*this);
    DeviceRun run(m_engine, data, view, *this);
    run.RunExecuteEntry(entry, m_host.numCopies(), briscoChecksum);

    data.blnInAction = false;
    SetDisplayInfo();
    SetButtonStates();
    HideSiteDisplay();
    setAllBars(0);
}

void frmProgram::ShowSessionSummary()
{
    if (blnStopClicked) {
        m_engine.ResetRunState();
        m_engine.ConcludeRun();
    }
    ShowJobSummary();
    RefreshAll();
}

void frmProgram::HideSiteDisplay()
{
    fraConcurrent->hide();
    fraConcurrent->lower();
}

// --- STOP ------------------------------------------------------------------------------------------

void frmProgram::btnStop_Click()
{
    // Nothing runs while the action button can be pressed.
    if (btnAction->isEnabled() && btnAction->isVisibleTo(this))
        return;
    blnStopClicked = true;
    m_engine.StopOperation();
    if (blnRunningConcurrent) {
        const int handler = pgmrData().udtHandlerType;
        if (handler == 0)
            m_host.StopManualSession();
        else if (handler >= 1 && handler <= 3)
            m_host.HandlerEnabled(false);
    }
}

void frmProgram::AbortCommand()
{
    blnStopClicked = true;
    m_engine.StopOperation();
    if (blnRunningConcurrent && pgmrData().udtHandlerType == 0)
        m_host.StopManualSession();
}

// --- Progress bars ---------------------------------------------------------------------------------

void frmProgram::setBar(int row, int value)
{
    // The panel keeps the value too, so that a redraw of the rows shows it.
    panel().rows[row].progress = value;
    ProgressBar1[row]->setValue(value);
}

void frmProgram::setStepBar(int row, int value)
{
    panel().rows[row].progress = value;
    ProgressBar1[row]->setStepValue(value);
}

void frmProgram::setAllBars(int value)
{
    for (int i = 0; i < kOptionRows; ++i)
        setBar(i, value);
}

void frmProgram::fillCheckedBars()
{
    const OptionRows& rows = panel().rows;
    for (int i = 0; i < kOptionRows; ++i)
        if (rows[i].check != CheckOff)
            setBar(i, 100);
}

void frmProgram::fillClearBufferBar()
{
    // A Read that clears the buffer first shows that step done at once.
    const OperationPanel& p = panel();
    if (p.udtAction == OpRead && p.rows[0].check != CheckOff && ProgressBar1[0]->value() == 0 && pgmrData().blnInAction)
        setBar(0, 100);
}

void frmProgram::showExtraProgress(const QString& caption, int percent)
{
    if (!m_extraProgressShowing) {
        m_extraProgressShowing = true;
        setEnabled(false);
        m_host.ShowExtraProgress(caption);
    }
    m_host.ExtraProgressPercentage(percent);
}

void frmProgram::hideExtraProgress()
{
    if (m_extraProgressShowing) {
        m_extraProgressShowing = false;
        m_host.HideExtraProgress();
    }
    setEnabled(true);
}

void frmProgram::SetOperationProgress(int stepCode, int percent)
{
    fillClearBufferBar();
    OperationPanel& p = panel();
    const int row = RunProgress::StepRow(stepCode, p.udtAction, p.rows[3]);
    if (row < 0) {
        if (stepCode == RunProgress::kFileLoadingStep)
            showExtraProgress(QStringLiteral("File Loading"), percent);
        else if (stepCode == RunProgress::kFlashingBiosStep)
            showExtraProgress(QStringLiteral("Flashing BIOS ROM"), percent);
        return;
    }
    const int steps = RunProgress::RowStepCount(p.rows[row]);
    if (steps == 0)
        return;
    setStepBar(row, RunProgress::BarValue(RunProgress::StepIndex(p.rows[row], stepCode), steps, percent));
}

void frmProgram::SetOperationComplete(int stepCode)
{
    try {
        fillClearBufferBar();
        OperationPanel& p = panel();
        const int row = RunProgress::StepRow(stepCode, p.udtAction, p.rows[3]);
        if (row < 0) {
            if (stepCode == RunProgress::kFileLoadingStep || stepCode == RunProgress::kFlashingBiosStep)
                hideExtraProgress();
            return;
        }
        const int steps = RunProgress::RowStepCount(p.rows[row]);
        if (steps == 0)
            return;
        if (p.rows[row].check != CheckOff)
            setStepBar(row, RunProgress::BarValue(RunProgress::StepIndex(p.rows[row], stepCode), steps, 100));
    } catch (const std::exception& e) {
        m_host.WriteLogInfo(QStringLiteral("G.OP: ") + SessionLog::escapeOutside(QString::fromLocal8Bit(e.what())),
                            true);
    }
}

// --- Closing --------------------------------------------------------------------------------------------

bool frmProgram::Form_Unload()
{
    ProgrammerClass& data = pgmrData();
    m_host.EnableEngineEvents(false);

    QString refusal;
    if (m_host.SkuaSessionRunning()) {
        m_host.AbortHandlerSession();
        data.blnInAction = false;
        refusal = QStringLiteral("Aborted abnormally! Job terminated! Please click OK and then close the application!");
    } else if (m_host.HeronSessionRunning()) {
        m_host.AbortHandlerSession();
        data.blnInAction = false;
        refusal = QStringLiteral("Aborted abnormally! Job terminated! Please click OK, close ALL the windows of Heron "
                                 "and then close the application!");
    } else if (!data.blnInAction && !mbActionClicked) {
        SaveCheckBoxValues();
        SettingsStore& store = m_host.settingsStore();
        const QString device = m_engine.DeviceName();
        // A STAPL part is not selected again at the next start.
        if (!device.startsWith(QLatin1String("STAPL"))) {
            store.writeBool(QStringLiteral("Device"), QStringLiteral("DevSelected"), data.blnDeviceSelected);
            store.writeText(QStringLiteral("Device"), QStringLiteral("SelectedDeviceName"), device);
        }
        data.lngPosSingle = qMax(0, cboDatPos->currentIndex());
        data.lngBankSingle = qMax(0, cboBankNum->currentIndex());
        if (m_panel)
            store.writeInt(QStringLiteral("Application"), QStringLiteral("Action"), m_panel->udtAction);
        hideExtraProgress();
        return true;
    } else {
        btnStop_Click();
        refusal = QStringLiteral("Aborted abnormally! Job terminated! Please click OK, wait till the current operation "
                                 "is aborted, and then close the application!");
    }
    showMessage(refusal, QStringLiteral("SysInfo"), PromptIcon::Error);
    // The window stays: its notices keep coming.
    m_host.EnableEngineEvents(true);
    return false;
}

// --- Job steps -------------------------------------------------------------------------------------------
// AskJobID, LgrExport and LgrImport are in JobSettings.cpp.

// The main window shows the Job Summary of the run that has just ended.
void frmProgram::ShowJobSummary()
{
    m_host.ShowJobSummary(*this);
}
