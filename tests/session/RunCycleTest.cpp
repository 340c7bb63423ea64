// The run cycle of the programming window: how many devices a press runs,
// the prompts, counting and failure reports, STOP, the progress bars, the
// status list and the closing rules while something runs.

#include "FakeProgramHost.h"
#include "PanelFixture.h"
#include "ProgrammerClass.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "frmProgram.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A scripted engine whose operations answer through a test's function, which
// may also write the operation code back as a real engine does.
class RunEngine : public CapabilityEngine {
public:
    std::function<int(int& code)> operation;
    int runs = 0;
    int RunOperation(int& code, bool concurrent, bool flag) override
    {
        const int recorded = RecordingEngine::RunOperation(code, concurrent, flag);
        ++runs;
        return operation ? operation(code) : recorded;
    }
};

struct RunWindow : testing::Test {
    RunEngine engine;
    FakeProgramHost host{engine};
    frmProgram form{engine, host};

    // A memory with Program, Verify (with Compare), Read and Blank tabs.
    void SetUp() override
    {
        for (const auto& [id, value] : Caps{{DispId::DeviceName, "27C256"},
                                            {DispId::CanProgram, true},
                                            {DispId::VerifyKind, 1},
                                            {DispId::CanVerifyTwice, true},
                                            {DispId::CanCompare, true},
                                            {DispId::CanRead, true},
                                            {DispId::CanBlankCheck, true},
                                            {DispId::HasContinuity, true},
                                            {DispId::ShowMessages, true},
                                            {DispId::SelectDeviceByName, 0}})
            engine.setResult(id, value);
        form.resize(700, 480);
        form.show();
        form.Form_Load();
        form.SelectDevice("27C256");
        ASSERT_TRUE(host.data.blnDeviceSelected);
        engine.clearCalls();
    }

    void selectTab(const QString& key)
    {
        for (int p = 1; p <= form.tabOperation->count(); ++p) {
            form.SelectTab(p);
            if (form.btnAction->text() == key || form.tabOperation->tabText(p - 1) == key)
                return;
        }
        ADD_FAILURE() << "no tab " << key.toStdString();
    }

    QStringList promptTexts() const
    {
        QStringList out;
        for (const PromptRecord& r : testPrompter().messages())
            out << r.text;
        return out;
    }
};

} // namespace

TEST_F(RunWindow, QuantityDecidesHowOftenAnOperationRuns)
{
    struct Case {
        QString tab;
        QString row3; // empty: leave as built
        int copies;
        int runs;
        int code;
    } cases[] = {
        {"PROGRA&M", "", 3, 3, 4},       {"REA&D", "", 3, 1, 5},  {"VERIF&Y", "Verify Once", 3, 3, 9},
        {"VERIF&Y", "Compare", 3, 1, 2}, {"B&LANK", "", 2, 2, 1}, {"PROGRA&M", "", 1, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab.toStdString() + " " + c.row3.toStdString());
        testPrompter().reset();
        engine.clearCalls();
        engine.runs = 0;
        host.copies = c.copies;
        selectTab(c.tab);
        if (!c.row3.isEmpty()) {
            OptionRow& row = form.panel().rows[3];
            ASSERT_GE(row.find(c.row3), 0);
            form.panel().setRowIndex(3, row.find(c.row3));
        }
        form.btnAction_Click();
        EXPECT_EQ(engine.runs, c.runs);
        EXPECT_EQ(promptTexts().count("Insert next device"), c.runs - 1);
        EXPECT_EQ(form.lngNumPassed, c.runs);
        EXPECT_EQ(engine.callsOf(DispId::RunOperation).first().args, (QVariantList{c.code, false, false}));
    }
}

TEST_F(RunWindow, QuantityZeroRunsUpTo65535DevicesPromptingBeforeEachAfterTheFirst)
{
    host.copies = 0;
    // Keep the record small: only the operations matter here.
    engine.onCall = [this](const EngineCall& call) {
        if (call.id != DispId::RunOperation && engine.calls().size() > 256)
            engine.clearCalls();
    };
    form.btnAction_Click();
    EXPECT_EQ(engine.runs, 65535);
    EXPECT_EQ(form.lngNumPassed, 65535);
    EXPECT_EQ(promptTexts().count("Insert next device"), 65534);
}

TEST_F(RunWindow, CancelAtAPromptEndsTheRunKeepingWhatWasDone)
{
    host.copies = 5;
    testPrompter().queueAnswer(PromptAnswer::Ok);
    testPrompter().queueAnswer(PromptAnswer::Cancel);
    form.btnAction_Click();
    EXPECT_EQ(engine.runs, 2);
    EXPECT_EQ(form.lngNumPassed, 2);
    EXPECT_FALSE(host.data.blnInAction);
    EXPECT_TRUE(form.btnAction->isEnabled());
}

TEST_F(RunWindow, ASetRunVisitsEveryPositionOfEveryBankWithItsOwnPrompt)
{
    engine.setResult(DispId::HasSets, true);
    host.data.lngSetWidth = 2;
    host.data.lngSetBanks = 2;
    host.data.udtSetMode = 1;
    form.SetDeviceConfigureOptions();
    ASSERT_EQ(host.data.lngSetWidth, 2);
    engine.clearCalls();

    QStringList positions;
    engine.onCall = [&](const EngineCall& call) {
        if (call.id == DispId::RunOperation) {
            const QList<EngineCall> pos = engine.callsOf(DispId::DataPosition);
            const QList<EngineCall> bank = engine.callsOf(DispId::BankNumber);
            positions << pos.last().args[0].toString() + "/" + bank.last().args[0].toString();
        }
    };
    form.btnAction_Click();
    EXPECT_EQ(
        promptTexts(),
        QStringList({"Insert device at data position 0 in bank 0", "Insert device at data position 1 in bank 0",
                     "Insert device at data position 0 in bank 1", "Insert device at data position 1 in bank 1"}));
    EXPECT_EQ(positions, QStringList({"0/0", "1/0", "0/1", "1/1"}));
    EXPECT_EQ(form.lngNumPassed, 4);

    testPrompter().reset();
    engine.runs = 0;
    testPrompter().queueAnswer(PromptAnswer::Cancel);
    form.btnAction_Click();
    EXPECT_EQ(promptTexts(), QStringList{"Insert device at data position 0 in bank 0"});
    EXPECT_EQ(engine.runs, 0);
    EXPECT_EQ(form.lngNumPassed + form.lngNumFailed, 0) << "a cancelled first position counts nothing";
}

TEST_F(RunWindow, SingleModeUsesTheSelectedPositionForEveryDevice)
{
    engine.setResult(DispId::HasSets, true);
    host.data.lngSetWidth = 4;
    host.data.lngSetBanks = 2;
    host.data.udtSetMode = 0;
    host.data.lngPosSingle = 3;
    host.data.lngBankSingle = 1;
    form.SetDeviceConfigureOptions();
    form.SetDisplayInfo();
    engine.clearCalls();
    host.copies = 2;
    form.btnAction_Click();
    for (const EngineCall& c : engine.callsOf(DispId::DataPosition))
        EXPECT_EQ(c.args[0].toInt(), 3);
    for (const EngineCall& c : engine.callsOf(DispId::BankNumber))
        EXPECT_EQ(c.args[0].toInt(), 1);
    EXPECT_EQ(promptTexts(), QStringList{"Insert next device"});
}

TEST_F(RunWindow, StopDuringAnOperationCountsOneFailureAndConcludesTheRun)
{
    host.copies = 3;
    engine.operation = [this](int&) {
        // The engine's STOP notice arrives nested inside the operation.
        form.btnStop_Click();
        return 99;
    };
    form.btnAction_Click();
    EXPECT_EQ(engine.runs, 1);
    EXPECT_EQ(form.lngNumFailed, 1);
    EXPECT_EQ(form.lngNumFailedOther, 1);
    EXPECT_EQ(form.lngNumPassed, 0);
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].text, "Operation aborted");
    EXPECT_EQ(testPrompter().messages()[0].icon, PromptIcon::Warning);
    EXPECT_TRUE(host.log.isEmpty()) << "a stop is no engine error";

    // The engine stops inside the operation, then its run state is reset
    // before the run is concluded.
    QStringList order;
    for (const QString& name : engine.callNames())
        if (QStringList({"RunOperation", "StopOperation", "ResetRunState", "ConcludeRun"}).contains(name))
            order << name;
    order = order.mid(order.indexOf("RunOperation"), 4);
    EXPECT_EQ(order, QStringList({"RunOperation", "StopOperation", "ResetRunState", "ConcludeRun"}));
    EXPECT_FALSE(host.data.blnInAction);
    EXPECT_FALSE(form.mbActionClicked);
    EXPECT_TRUE(form.btnAction->isEnabled());
    EXPECT_FALSE(form.btnStop->isEnabled());
    EXPECT_EQ(host.menus, (QList<bool>{false, true}));
}

TEST_F(RunWindow, EscapePressesStopOnlyWhileItCanBePressed)
{
    auto* escape = form.findChild<QShortcut*>();
    ASSERT_TRUE(escape);
    EXPECT_EQ(escape->key(), QKeySequence(Qt::Key_Escape));
    emit escape->activated();
    EXPECT_FALSE(form.blnStopClicked) << "STOP is disabled while nothing runs";

    engine.operation = [&](int&) {
        emit escape->activated();
        return 0;
    };
    form.btnAction_Click();
    EXPECT_TRUE(form.blnStopClicked);
    EXPECT_EQ(form.lngNumFailed, 1);
}

TEST_F(RunWindow, StopIsIgnoredWhileNothingRuns)
{
    form.btnStop_Click();
    EXPECT_FALSE(form.blnStopClicked);
    EXPECT_FALSE(engine.called(DispId::StopOperation));
}

TEST_F(RunWindow, FailuresAreCountedLoggedAndShownUnlessTheEngineClearsTheDevice)
{
    struct Case {
        QString tab;
        int writeBack; // -1: the code stays
        bool showMessages;
        int failed;
        bool box;
    } cases[] = {
        {"PROGRA&M", -1, true, 1, true},
        {"PROGRA&M", -1, false, 1, false},
        {"PROGRA&M", 1, true, 0, false}, // the engine made the code 1: not the device's fault
        {"B&LANK", -1, true, 1, true},   // a Blank check runs code 1 and fails like any other
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab.toStdString() + " " + std::to_string(c.writeBack));
        testPrompter().reset();
        host.log.clear();
        selectTab(c.tab);
        engine.setResult(DispId::ShowMessages, c.showMessages);
        engine.setResult(DispId::ErrorText, "Device not blank at 0000");
        engine.operation = [&](int& code) {
            if (c.writeBack >= 0)
                code = c.writeBack;
            return 21;
        };
        form.btnAction_Click();
        EXPECT_EQ(form.lngNumFailed, c.failed);
        EXPECT_EQ(form.lngNumFailedOther, c.failed);
        const QString message = "Failed to perform operation on device.\r\nDevice not blank at 0000";
        EXPECT_EQ(host.log, c.failed ? QStringList{"Error Message: " + message} : QStringList{});
        EXPECT_EQ(promptTexts(), c.box ? QStringList{message} : QStringList{});
    }
}

TEST_F(RunWindow, EveryDeviceGetsTheChosenCodeWhateverTheEngineWroteBack)
{
    host.copies = 2;
    engine.operation = [](int& code) {
        code = 1;
        return 21;
    };
    form.btnAction_Click();
    const QList<EngineCall> runs = engine.callsOf(DispId::RunOperation);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[1].args[0].toInt(), 4);
}

TEST_F(RunWindow, TheFirstPassFillsTheCheckedBarsLaterPassesLeaveThemEmpty)
{
    host.copies = 2;
    form.panel().setRowCheck(0, CheckOff);
    // Every value each bar takes, by device.
    QList<QList<int>> values(kOptionRows);
    int device = 0;
    for (int i = 0; i < kOptionRows; ++i)
        QObject::connect(form.ProgressBar1[i], &QProgressBar::valueChanged, &form,
                         [&values, &device, i](int value) { values[i] << device * 1000 + value; });
    engine.operation = [&](int&) {
        ++device;
        return 0;
    };
    form.btnAction_Click();
    ASSERT_EQ(device, 2);
    const OptionRows& rows = form.panel().rows;
    EXPECT_EQ(rows[0].check, CheckOff);
    for (int i = 0; i < kOptionRows; ++i) {
        // The first device fills a checked row's bar and clears it again; the second leaves it alone.
        const QList<int> expected = rows[i].check != CheckOff ? QList<int>{1100, 1000} : QList<int>{};
        EXPECT_EQ(values[i], expected) << "row " << i;
        EXPECT_EQ(form.ProgressBar1[i]->value(), 0);
    }
}

TEST_F(RunWindow, EngineStepsMoveTheBarsOfTheirRows)
{
    engine.setResult(DispId::HasVectors, true);
    form.DisableCheckboxesAsNecessary();
    OptionRow& row3 = form.panel().rows[3];
    ASSERT_GE(row3.find("Verify Twice & Test Twice"), 0);
    form.panel().setRowIndex(3, row3.find("Verify Twice & Test Twice"));

    form.SetOperationProgress(11, 50);
    EXPECT_EQ(form.ProgressBar1[3]->value(), 88) << "(100 x 3)/4 + 50/4, half to even";
    form.SetOperationProgress(11, 10);
    EXPECT_EQ(form.ProgressBar1[3]->value(), 78);
    form.SetOperationComplete(11);
    EXPECT_EQ(form.ProgressBar1[3]->value(), 100);
    form.SetOperationProgress(5, 40);
    EXPECT_EQ(form.ProgressBar1[2]->value(), 40);

    form.panel().setRowCheck(3, CheckOff);
    form.SetOperationProgress(6, 30);
    EXPECT_EQ(form.ProgressBar1[3]->value(), 8) << "the first of four steps: 30/4";
    form.SetOperationComplete(6);
    EXPECT_EQ(form.ProgressBar1[3]->value(), 8) << "completion leaves an unchecked row alone";
}

TEST_F(RunWindow, BarsMovedByEngineStepsAreDrawnWhenTheWaitingEventsRun)
{
    // Steps come faster than a bar is worth repainting; each bar still has
    // its value at once and takes it, and is drawn, with the next pass of
    // waiting events: once for a burst, with the last value.
    QCoreApplication::processEvents();
    QProgressBar* const bar2 = form.ProgressBar1[2];
    QList<int> taken;
    QObject::connect(bar2, &QProgressBar::valueChanged, &form, [&taken](int value) { taken << value; });
    for (int percent = 10; percent <= 90; percent += 10) {
        form.SetOperationProgress(5, percent);
        form.SetOperationProgress(8, percent);
        EXPECT_EQ(form.ProgressBar1[2]->value(), percent);
    }
    EXPECT_EQ(taken, QList<int>{});
    QCoreApplication::processEvents();
    EXPECT_EQ(taken, QList<int>{90});
    EXPECT_EQ(bar2->value(), 90);
    for (int i = 0; i < kOptionRows; ++i)
        EXPECT_TRUE(form.ProgressBar1[i]->updatesEnabled()) << "row " << i << " would never be drawn again";
    // A value set at once (a fill, a clear, another tab's rows) replaces a step still waiting.
    form.SetOperationProgress(5, 40);
    form.ProgressBar1[2]->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar2->value(), 0);
    EXPECT_EQ(taken, (QList<int>{90, 0}));
    // A window that holds all of its painting keeps it held, and lets go of it as before.
    form.setUpdatesEnabled(false);
    form.SetOperationProgress(5, 50);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.ProgressBar1[2]->updatesEnabled());
    form.setUpdatesEnabled(true);
    EXPECT_TRUE(form.ProgressBar1[2]->updatesEnabled());
    EXPECT_EQ(form.ProgressBar1[2]->value(), 50);
}

TEST_F(RunWindow, ABarDrawnBeforeTheWaitingEventsRunShowsItsValueAndSize)
{
    QProgressBar* bar = form.ProgressBar1[2];
    QCoreApplication::processEvents();
    // Drawn on demand between steps, and again after it grew in the middle of them.
    for (const int grow : {0, 40}) {
        SCOPED_TRACE(grow);
        form.SetOperationProgress(5, 30);
        bar->resize(bar->width() + grow, bar->height());
        form.SetOperationProgress(5, 60);
        const QImage between = bar->grab().toImage();
        QCoreApplication::processEvents();
        EXPECT_EQ(between, bar->grab().toImage());
    }
}

TEST_F(RunWindow, LongEngineStepsShowTheProgressWindowAndLockTheWindow)
{
    form.SetOperationProgress(20, 0);
    form.SetOperationProgress(20, 60);
    EXPECT_FALSE(form.isEnabled());
    form.SetOperationComplete(20);
    EXPECT_TRUE(form.isEnabled());
    form.SetOperationProgress(23, 10);
    form.SetOperationComplete(23);
    EXPECT_EQ(host.progress,
              QStringList({"show File Loading", "0", "60", "hide", "show Flashing BIOS ROM", "10", "hide"}));
}

TEST_F(RunWindow, TheActionIsRefusedWithoutADeviceAndForSetsOnConcurrentProgrammers)
{
    engine.setResult(DispId::IsConcurrent, true);
    host.data.udtSetMode = 1;
    host.data.lngSetBanks = 2;
    form.btnAction_Click();
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].text, "SET mode is not supported on concurrent programmers!");
    EXPECT_EQ(testPrompter().messages()[0].title, "SET Mode Error");
    EXPECT_FALSE(engine.called(DispId::ResetRunState));
    EXPECT_FALSE(form.mbActionClicked);

    testPrompter().reset();
    engine.setResult(DispId::IsConcurrent, false);
    host.data.blnDeviceSelected = false;
    form.btnAction_Click();
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].title, "DEVICE SELECTION");
    EXPECT_EQ(testPrompter().messages()[0].text,
              "Please make a device selection before attempting to program one. To make a device selection click "
              "on the DEVICE button at the upper left of the main window.");
    EXPECT_EQ(engine.runs, 0);
    EXPECT_EQ(host.menus, (QList<bool>{false, true}));
}

TEST_F(RunWindow, APressFromInsideARunningOperationIsIgnored)
{
    host.copies = 1;
    engine.operation = [this](int&) {
        form.btnAction_Click();
        return 0;
    };
    form.btnAction_Click();
    EXPECT_EQ(engine.runs, 1);
    EXPECT_EQ(form.lngNumPassed, 1);
}

TEST_F(RunWindow, NoviceModeIsPushedAndTheHandlerTakesItAway)
{
    host.data.bNoviceMode = true;
    form.btnAction_Click();
    EXPECT_EQ(engine.callsOf(DispId::NoviceMode).last().args, QVariantList{true});
    host.data.udtHandlerType = 2;
    form.btnAction_Click();
    EXPECT_FALSE(host.data.bNoviceMode);
    EXPECT_EQ(engine.callsOf(DispId::NoviceMode).last().args, QVariantList{false});
}

TEST_F(RunWindow, AnExtraOperationGetsItsOptionTextBeforeItRuns)
{
    engine.setResult(DispId::ExtraOperations, "@Unlock:REQ|All sectors:OPT|Verify after");
    form.SelectDevice("27C256");
    selectTab("Unlock");
    engine.clearCalls();
    form.btnAction_Click();
    const QStringList names = engine.callNames();
    ASSERT_TRUE(engine.called(DispId::SetOperationOptionString));
    EXPECT_EQ(engine.callsOf(DispId::SetOperationOptionString).first().args, QVariantList{"@Unlock:1,0,"});
    EXPECT_LT(names.indexOf("SetOperationOptionString"), names.indexOf("RunOperation"));
    EXPECT_EQ(engine.callsOf(DispId::RunOperation).first().args[0].toInt(), 14);
}

TEST_F(RunWindow, AnExecuteEntryRunsThroughTheEntryList)
{
    engine.algorithmNames = {"Flash", "Verify_ChkSum"};
    form.SelectDevice("27C256");
    ASSERT_EQ(form.btnAction->text(), "&EXECUTE");
    OptionRow& row2 = form.panel().rows[2];
    form.panel().setRowIndex(2, row2.find("Verify_ChkSum"));
    host.copies = 2;
    engine.setResult(DispId::RunExecuteEntry, 3);
    engine.clearCalls();
    form.btnAction_Click();
    const QList<EngineCall> entries = engine.callsOf(DispId::RunExecuteEntry);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].args, (QVariantList{1, false}));
    EXPECT_FALSE(engine.called(DispId::RunOperation));
    EXPECT_EQ(form.lngNumFailed, 2);
    EXPECT_EQ(promptTexts(),
              QStringList({"Failed to perform operation on device", "Insert next device",
                           "Failed to perform operation on device"}));
}

TEST_F(RunWindow, ReadAndCompareAreNotRepeatableTheOthersAre)
{
    struct Case {
        QString tab, row3;
        int operation;
        bool repeatable;
    } cases[] = {{"PROGRA&M", "", OpProgram, true},
                 {"REA&D", "", OpRead, false},
                 {"VERIF&Y", "Compare", OpVerify, false},
                 {"VERIF&Y", "Verify Twice", OpVerify, true},
                 {"B&LANK", "", OpBlank, true}};
    for (const Case& c : cases) {
        selectTab(c.tab);
        if (!c.row3.isEmpty())
            form.panel().setRowIndex(3, form.panel().rows[3].find(c.row3));
        EXPECT_EQ(form.ActionIsRepeatable(c.operation), c.repeatable) << c.tab.toStdString();
    }
    EXPECT_FALSE(form.ActionIsRepeatable(OpNone));
    host.data.udtHandlerType = 3;
    EXPECT_TRUE(form.ActionIsRepeatable(OpNone)) << "the inline handler repeats whatever it is given";
}

TEST_F(RunWindow, ClosingWhileAnOperationRunsIsRefusedAndStopsIt)
{
    bool mayClose = true;
    engine.operation = [&](int&) {
        mayClose = form.Form_Unload();
        return 0;
    };
    form.btnAction_Click();
    EXPECT_FALSE(mayClose);
    EXPECT_TRUE(engine.called(DispId::StopOperation));
    const QList<PromptRecord> boxes = testPrompter().messages();
    ASSERT_GE(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text,
              "Aborted abnormally! Job terminated! Please click OK, wait till the current operation is "
              "aborted, and then close the application!");
    EXPECT_EQ(boxes[0].title, "SysInfo");
    EXPECT_EQ(boxes[0].icon, PromptIcon::Error);
    EXPECT_EQ(host.events, (QList<bool>{false, true})) << "the window stays, so do its notices";
    EXPECT_FALSE(host.store.contains("Device", "SelectedDeviceName"));

    host.events.clear();
    EXPECT_TRUE(form.Form_Unload());
    EXPECT_EQ(host.events, QList<bool>{false});
    EXPECT_EQ(host.store.readText("Device", "SelectedDeviceName"), "27C256");
    EXPECT_TRUE(host.store.readBool("Device", "DevSelected", false));
}

TEST_F(RunWindow, ThePowerSupplyLogStartsOnlyOnARealPortWhenEnabled)
{
    host.store.writeText("Application", "PSLogFile_Enable", "1");
    host.store.writeText("Application", "PSLogFile_Dir", "/var/log/ps");
    form.Start_PowerSupplyLogFile();
    EXPECT_FALSE(engine.called(DispId::StartPowerSupplyLog)) << "the DEMO port has no power supply";
    engine.setResult(DispId::ParallelPort, 1);
    form.Start_PowerSupplyLogFile();
    ASSERT_TRUE(engine.called(DispId::StartPowerSupplyLog));
    EXPECT_EQ(engine.callsOf(DispId::StartPowerSupplyLog).first().args, QVariantList{"/var/log/ps"});
}

TEST_F(RunWindow, TheStatusListIsEmptiedWhenItHoldsMoreThan31999Lines)
{
    QStringList lines;
    for (int i = 0; i < 32000; ++i)
        lines << QString::number(i);
    form.cboStatus->addItems(lines);
    form.AddStatusTextLine("after");
    EXPECT_EQ(form.cboStatus->count(), 1);
    EXPECT_EQ(form.cboStatus->currentText(), "after");

    form.cboStatus->clear();
    form.cboStatus->addItems(lines.mid(1));
    form.AddStatusTextLine("kept");
    EXPECT_EQ(form.cboStatus->count(), 32000) << "31999 lines are kept";
}

TEST_F(RunWindow, TheStatusListTakesTheComboBoxsOwnEdits)
{
    StatusLineBox* status = form.cboStatus;
    status->clear();
    form.AddStatusTextLine("second");
    status->insertItem(0, "first");
    status->addItems({"third", "fourth"});
    status->setItemText(2, "THIRD");
    status->removeItem(3);
    form.AddStatusTextLine("last");

    QStringList texts;
    for (int i = 0; i < status->count(); ++i)
        texts << status->itemText(i);
    EXPECT_EQ(texts, QStringList({"first", "second", "THIRD", "last"}));
    EXPECT_EQ(status->currentText(), "last");
    EXPECT_EQ(status->findText("THIRD"), 2);
}

TEST_F(RunWindow, TheStatusListIsDrawnWhenTheWaitingEventsRun)
{
    StatusLineBox* status = form.cboStatus;
    form.AddStatusTextLine("zero");
    QCoreApplication::processEvents();
    // The list moves to its last line once per pass of waiting events, and
    // whatever draws it before that pass shows that line.
    QList<int> moves;
    QObject::connect(status, &QComboBox::currentIndexChanged, &form, [&moves](int index) { moves << index; });
    const int before = status->count();
    form.AddStatusTextLine("one");
    form.AddStatusTextLine("two");
    EXPECT_EQ(status->currentText(), "two");
    EXPECT_EQ(status->currentIndex(), before + 1);
    EXPECT_EQ(moves, QList<int>{});
    QCoreApplication::processEvents();
    EXPECT_EQ(moves, QList<int>{before + 1});
    EXPECT_TRUE(status->updatesEnabled()) << "the list would never be drawn again";
    form.AddStatusTextLine("three");
    const QImage between = status->grab().toImage();
    QCoreApplication::processEvents();
    EXPECT_EQ(between, status->grab().toImage());
}

TEST_F(RunWindow, TheButtonRulesReadTheActionFromThePanelNotFromTheButton)
{
    // In operator mode only the main operations may be started.
    host.data.bOperatorMode = true;
    selectTab("REA&D");
    form.btnAction->setText("PROGRA&M");
    form.SetButtonStates();
    EXPECT_FALSE(form.btnAction->isEnabled());
    selectTab("PROGRA&M");
    form.btnAction->setText("REA&D");
    form.SetButtonStates();
    EXPECT_TRUE(form.btnAction->isEnabled());
}
