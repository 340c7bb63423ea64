// The device walk of one press of the action button, without a window: how
// many devices each walk runs, the prompts, the SET positions and banks,
// STOP, counting and the failure reports of the two walks.

#include "DeviceRun.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Operations and entries answer through a test's function, which may write
// the code back as a real engine does.
class WalkEngine : public RecordingEngine {
public:
    std::function<int(int& code)> answer;
    int operations = 0;
    int entries = 0;
    int RunOperation(int& code, bool concurrent, bool flag) override
    {
        const int recorded = RecordingEngine::RunOperation(code, concurrent, flag);
        ++operations;
        return answer ? answer(code) : recorded;
    }
    int RunExecuteEntry(int& entry, bool concurrent) override
    {
        const int recorded = RecordingEngine::RunExecuteEntry(entry, concurrent);
        ++entries;
        return answer ? answer(entry) : recorded;
    }
};

// Records what the walk asks of the window, in order.
class FakeRunView : public DeviceRunView {
public:
    bool stop = false;
    // Pressed from inside letEventsRun once that many devices ran.
    int stopInEventsAfter = -1;
    QStringList seen;
    QStringList log;
    int devices = 0;

    bool stopClicked() const override { return stop; }
    void setOperationOptions() override
    {
        ++devices;
        seen << "options";
    }
    void fillCheckedBars() override { seen << "fill"; }
    void clearBars() override { seen << "clear"; }
    void letEventsRun() override
    {
        if (devices == stopInEventsAfter)
            stop = true;
    }
    void pause(double seconds) override { seen << "pause " + QString::number(seconds); }
    void writeLog(const QString& text) override { log << text; }
};

struct DeviceWalk : testing::Test {
    WalkEngine engine;
    SettingsStore store;
    ProgrammerClass data{engine, store};
    FakeRunView view;
    RunCounts counts;
    DeviceRun run{engine, data, view, counts};

    void SetUp() override
    {
        testPrompter().reset();
        engine.setResult(DispId::ShowMessages, true);
    }

    QStringList prompts() const
    {
        QStringList out;
        for (const PromptRecord& r : testPrompter().messages())
            out << r.text;
        return out;
    }

    // "position/bank" of every device run.
    QStringList places() const
    {
        QStringList out;
        const QList<EngineCall> positions = engine.callsOf(DispId::DataPosition);
        const QList<EngineCall> banks = engine.callsOf(DispId::BankNumber);
        for (qsizetype i = 0; i < positions.size(); ++i)
            out << positions[i].args[0].toString() + "/" + banks[i].args[0].toString();
        return out;
    }

    void setShape(int width, int banks, int mode)
    {
        engine.setResult(DispId::HasSets, true);
        data.lngSetWidth = width;
        data.lngSetBanks = banks;
        data.udtSetMode = mode;
    }
};

} // namespace

TEST_F(DeviceWalk, TheQuantityTheTestMainAndTheWalkDecideHowManyDevicesRun)
{
    struct Case {
        const char* name;
        bool execute;
        int quantity;
        bool repeatable;
        bool testMain;
        int devices;
        int prompts;
    } cases[] = {
        {"repeatable operation", false, 3, true, false, 3, 2},
        {"read or compare: once", false, 3, false, false, 1, 0},
        {"test main: the quantity, no prompts", false, 3, false, true, 3, 0},
        {"quantity 0: up to 65535", false, 0, true, false, 65535, 65534},
        {"execute entry", true, 3, false, false, 3, 2},
        {"execute entry, test main: once", true, 3, false, true, 1, 0},
        {"execute entry, negative quantity", true, -4, false, false, 65535, 65534},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testPrompter().reset();
        engine.clearCalls();
        engine.operations = engine.entries = 0;
        counts = RunCounts();
        engine.setResult(DispId::MainOperationIsTest, c.testMain);
        // Keep the record small: the first device call and the counts matter here.
        QVariantList first;
        engine.onCall = [&](const EngineCall& call) {
            if (first.isEmpty() && (call.id == DispId::RunOperation || call.id == DispId::RunExecuteEntry))
                first = call.args;
            if (engine.calls().size() > 256)
                engine.clearCalls();
        };
        if (c.execute)
            run.RunExecuteEntry(2, c.quantity, false);
        else
            run.RunOperation(4, c.quantity, c.repeatable, {});
        engine.onCall = nullptr;

        EXPECT_EQ(c.execute ? engine.entries : engine.operations, c.devices);
        EXPECT_EQ(c.execute ? engine.operations : engine.entries, 0);
        EXPECT_EQ(first, c.execute ? (QVariantList{2, false}) : (QVariantList{4, false, false}));
        EXPECT_EQ(counts.lngNumPassed, c.devices);
        EXPECT_EQ(prompts().count("Insert next device"), c.prompts);
        EXPECT_EQ(prompts().size(), c.prompts);
    }
}

TEST_F(DeviceWalk, ASetRunVisitsEveryPositionOfEveryBankAndWrapsForTheNextSet)
{
    setShape(3, 2, 1);
    run.RunOperation(4, 2, true, {2, 1});
    const QStringList once = {"0/0", "1/0", "2/0", "0/1", "1/1", "2/1"};
    EXPECT_EQ(places(), once + once);
    ASSERT_EQ(prompts().size(), 12);
    EXPECT_EQ(prompts()[0], "Insert device at data position 0 in bank 0");
    EXPECT_EQ(prompts()[4], "Insert device at data position 1 in bank 1");
    EXPECT_EQ(prompts()[6], "Insert device at data position 0 in bank 0");
    EXPECT_EQ(testPrompter().messages()[0].buttons, PromptButtons::OkCancel);
    EXPECT_EQ(counts.lngNumPassed, 12);

    // A cancelled prompt ends the walk before its device.
    engine.clearCalls();
    testPrompter().reset();
    counts = RunCounts();
    testPrompter().queueAnswer(PromptAnswer::Ok);
    testPrompter().queueAnswer(PromptAnswer::Ok);
    testPrompter().queueAnswer(PromptAnswer::Cancel);
    run.RunOperation(4, 1, true, {});
    EXPECT_EQ(places(), QStringList({"0/0", "1/0"}));
    EXPECT_EQ(counts.lngNumPassed, 2);
    EXPECT_EQ(counts.lngNumFailed, 0);
}

TEST_F(DeviceWalk, WhereEachDeviceSitsOutsideASetWalk)
{
    struct Case {
        const char* name;
        bool hasSets;
        int width, banks, mode;
        bool execute;
        DeviceRun::Selection selected;
        QString place;
    } cases[] = {
        {"single mode: the selection", true, 4, 2, 0, false, {3, 1}, "3/1"},
        {"single mode, nothing selected", true, 4, 2, 0, false, {-1, -1}, "0/0"},
        {"a set of one device", true, 1, 1, 0, false, {3, 1}, "0/0"},
        {"no sets on the device", false, 4, 2, 0, false, {3, 1}, "0/0"},
        {"SET mode without sets: one socket", false, 4, 2, 1, false, {3, 1}, "0/0"},
        {"an execute entry never walks a set", true, 2, 2, 1, true, {1, 1}, "0/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.clearCalls();
        testPrompter().reset();
        setShape(c.width, c.banks, c.mode);
        engine.setResult(DispId::HasSets, c.hasSets);
        if (c.execute)
            run.RunExecuteEntry(0, 2, false);
        else
            run.RunOperation(4, 2, true, c.selected);
        EXPECT_EQ(places(), QStringList({c.place, c.place}));
        EXPECT_EQ(prompts(), QStringList{"Insert next device"});
    }
}

TEST_F(DeviceWalk, StopInsideAnOperationCountsOneFailureAndEndsTheWalk)
{
    for (bool execute : {false, true}) {
        SCOPED_TRACE(execute ? "execute entry" : "operation");
        engine.clearCalls();
        testPrompter().reset();
        view = FakeRunView();
        counts = RunCounts();
        int devices = 0;
        engine.answer = [&](int&) {
            // The second device is stopped while it runs.
            view.stop = ++devices == 2;
            return view.stop ? 99 : 0;
        };
        if (execute)
            run.RunExecuteEntry(0, 5, false);
        else
            run.RunOperation(4, 5, true, {});
        EXPECT_EQ(devices, 2);
        EXPECT_EQ(counts.lngNumPassed, 1);
        EXPECT_EQ(counts.lngNumFailed, 1);
        EXPECT_EQ(counts.lngNumFailedOther, 1);
        EXPECT_EQ(prompts(), QStringList({"Insert next device", "Operation aborted"}));
        EXPECT_EQ(testPrompter().messages().last().icon, PromptIcon::Warning);
        EXPECT_TRUE(view.log.isEmpty()) << "a stop is no engine error";
        EXPECT_EQ(view.seen.last(), "options") << "the bars of a stopped device stay as they are";
    }
}

TEST_F(DeviceWalk, StopBetweenDevicesEndsTheWalkWithoutAFailure)
{
    view.stopInEventsAfter = 1;
    run.RunOperation(4, 3, true, {});
    EXPECT_EQ(engine.callsOf(DispId::RunOperation).size(), 1);
    EXPECT_EQ(counts.lngNumPassed, 1);
    EXPECT_EQ(counts.lngNumFailed, 0);
    EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(DeviceWalk, FailuresAreCountedLoggedAndShownAsEachWalkReportsThem)
{
    const QString operationMessage = "Failed to perform operation on device.\r\nDevice not blank at 0000";
    struct Case {
        const char* name;
        bool execute;
        bool briscoChecksum;
        int code;
        int writeBack; // -1: the code stays
        bool showMessages;
        int failed;
        QStringList log;
        QStringList boxes;
    } cases[] = {
        {"operation", false, false, 4, -1, true, 1, {"Error Message: " + operationMessage}, {operationMessage}},
        {"operation, engine shows no messages",
         false,
         false,
         4,
         -1,
         false,
         1,
         {"Error Message: " + operationMessage},
         {}},
        {"the engine made the code 1: not the device's fault", false, false, 4, 1, true, 0, {}, {}},
        {"a Blank check runs code 1 and fails like any other",
         false,
         false,
         1,
         1,
         true,
         1,
         {"Error Message: " + operationMessage},
         {operationMessage}},
        {"execute entry", true, false, 0, -1, false, 1, {}, {"Failed to perform operation on device"}},
        {"execute entry written back to 1", true, false, 0, 1, true, 1, {}, {"Failed to perform operation on device"}},
        {"the Brisco checksum reports its own result", true, true, 0, -1, true, 1, {}, {}},
    };
    engine.setResult(DispId::ErrorText, "Device not blank at 0000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testPrompter().reset();
        view = FakeRunView();
        counts = RunCounts();
        engine.setResult(DispId::ShowMessages, c.showMessages);
        engine.answer = [&](int& code) {
            if (c.writeBack >= 0)
                code = c.writeBack;
            return 21;
        };
        if (c.execute)
            run.RunExecuteEntry(c.code, 1, c.briscoChecksum);
        else
            run.RunOperation(c.code, 1, true, {});
        EXPECT_EQ(counts.lngNumFailed, c.failed);
        EXPECT_EQ(counts.lngNumFailedOther, c.failed);
        EXPECT_EQ(counts.lngNumPassed, 0);
        EXPECT_EQ(view.log, c.log);
        EXPECT_EQ(prompts(), c.boxes);
    }
}

TEST_F(DeviceWalk, EveryDeviceGetsTheStartingCodeWhateverTheEngineWroteBack)
{
    for (bool execute : {false, true}) {
        engine.clearCalls();
        engine.answer = [](int& code) {
            code = 1;
            return 21;
        };
        if (execute)
            run.RunExecuteEntry(3, 2, false);
        else
            run.RunOperation(4, 2, true, {});
        const QList<EngineCall> runs = engine.callsOf(execute ? DispId::RunExecuteEntry : DispId::RunOperation);
        ASSERT_EQ(runs.size(), 2);
        EXPECT_EQ(runs[1].args[0].toInt(), execute ? 3 : 4);
    }
}

TEST_F(DeviceWalk, TheFirstPassFillsTheBarsAndAnExecuteEntryHoldsThemAMoment)
{
    int devices = 0;
    engine.answer = [&](int&) {
        // The first device fails: the bars fill with the first device that passes.
        return ++devices == 1 ? 21 : 0;
    };
    run.RunOperation(4, 3, true, {});
    EXPECT_EQ(view.seen, QStringList({"options", "clear", "options", "fill", "clear", "options", "clear"}));

    devices = 0;
    view = FakeRunView();
    counts = RunCounts();
    run.RunExecuteEntry(0, 3, false);
    EXPECT_EQ(view.seen, QStringList({"options", "clear", "options", "fill", "pause 1", "clear", "options", "clear"}));
    EXPECT_EQ(counts.lngNumPassed, 2);
}

TEST_F(DeviceWalk, TheOptionsAndThePlaceGoToTheEngineBeforeEachDevice)
{
    QStringList order;
    engine.onCall = [&](const EngineCall& call) {
        if (call.id == DispId::DataPosition || call.id == DispId::BankNumber || call.id == DispId::RunOperation)
            order << QString::number(view.devices) + " " + dispIdName(call.id);
    };
    run.RunOperation(4, 2, true, {});
    EXPECT_EQ(order,
              QStringList({"1 DataPosition", "1 BankNumber", "1 RunOperation", "2 DataPosition", "2 BankNumber",
                           "2 RunOperation"}));
}
