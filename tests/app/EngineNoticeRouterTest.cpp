// The engine's notices on the router alone, with a fake programming window and
// a fake main window: the gates and switches, where each notice goes, and the
// answers to the engine's questions.

#include "EngineNoticeRouter.h"
#include "NoticeHost.h"
#include "ProgramWindow.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SiteBox.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

class FakeProgramWindow : public ProgramWindow {
public:
    explicit FakeProgramWindow(int boxes = 4)
        : sites(std::size_t(boxes))
    { }

    void SetOperationProgress(int stepCode, int percent) override { progress << QList<int>{stepCode, percent}; }
    void SetOperationComplete(int stepCode) override { completed << stepCode; }
    void AddStatusTextLine(const QString& text) override { statusLines << text; }
    void UpdateFormCaption(bool bDoSMLog) override
    {
        calls << (bDoSMLog ? "UpdateFormCaption(true)" : "UpdateFormCaption(false)");
    }
    void Form_Reload(bool bLedgerlineMode, const QString& deviceName) override
    {
        calls << QStringLiteral("Form_Reload(%1, %2)").arg(bLedgerlineMode).arg(deviceName);
    }
    void SetDisplayInfo() override { calls << "SetDisplayInfo"; }
    void SetSelectedDevice() override { calls << "SetSelectedDevice"; }
    void DisableCheckboxesAsNecessary() override { calls << "DisableCheckboxesAsNecessary"; }
    void BufferLoaded() override { calls << "BufferLoaded"; }
    void SetOperationOptions() override { calls << "SetOperationOptions"; }
    void SaveCheckBoxValues() override { calls << "SaveCheckBoxValues"; }
    void DeviceReloadRequested() override { calls << "DeviceReloadRequested"; }
    void SetDeviceConfigureOptions() override { calls << "SetDeviceConfigureOptions"; }
    void SetOperationOptionState(const QString& operation, const QString& option, int state) override
    {
        optionStates << QStringLiteral("%1/%2=%3").arg(operation, option).arg(state);
    }
    void btnStop_Click() override { stopClicked = true; }
    void SetStopClicked(bool clicked) override { stopClicked = clicked; }
    void SetButtonStates() override { calls << "SetButtonStates"; }
    int siteBoxCount() const override { return int(sites.size()); }
    SiteBox& siteBox(int index) override { return sites.at(std::size_t(index)); }
    int passedCount() const override { return passed; }
    int failedCount() const override { return failed; }
    int remainingCount() const override { return remaining; }
    void LgrExport() override { calls << "LgrExport"; }
    void LgrImport() override { calls << "LgrImport"; }

    QStringList calls, statusLines, optionStates;
    QList<QList<int>> progress;
    QList<int> completed;
    std::vector<PlainSiteBox> sites;
    bool stopClicked = false;
    int passed = 0, failed = 0, remaining = 0;
};

class FakeNoticeHost : public NoticeHost {
public:
    void WriteLogInfo(const QString& text, bool timeStamp) override
    {
        log << text;
        EXPECT_TRUE(timeStamp) << text.toStdString();
    }
    bool eventsEnabled() const override { return events; }
    bool initialized() const override { return started; }
    int numCopies() const override { return copies; }
    QString quantityText() const override { return quantity; }
    void ClearBuffer() override { ++clearings; }
    void SetLgrMode(bool operatorMode) override
    {
        // Leaving operator mode needs the password; refusePassword plays a wrong one.
        if (data && (operatorMode || !refusePassword))
            data->bOperatorMode = operatorMode;
    }
    QVariant HandlerEngineQueryFlag() override { return handlerFlag; }
    int HandlerPassedCount() override { return 70; }
    int HandlerFailedCount() override { return 71; }
    int HandlerActiveSiteCount() override { return 72; }
    int HandlerRemainingCount() override { return 73; }
    int HandlerQuantity() override { return 74; }
    int LgrJobLoaded(int jobKind) override
    {
        loadedJobKind = jobKind;
        return -3;
    }
    bool ShowJobHistory(const QString& history) override
    {
        shownHistory = history;
        return acceptHistory;
    }
    void ShowSerialization() override { ++serializations; }

    QStringList log;
    bool events = true;
    bool started = true;
    int copies = 1;
    QString quantity;
    int clearings = 0;
    ProgrammerClass* data = nullptr;
    bool refusePassword = false;
    QVariant handlerFlag = "handler";
    std::optional<int> loadedJobKind;
    QString shownHistory;
    bool acceptHistory = true;
    int serializations = 0;
};

struct Router {
    RecordingEngine engine;
    SettingsStore store;
    ProgrammerClass data{engine, store};
    FakeProgramWindow window;
    FakeNoticeHost host;
    EngineNoticeRouter router{engine, store, host};

    Router()
    {
        engine.setResult(DispId::SiteCount, 4);
        host.data = &data;
        router.setSettingsObject(&data);
        router.setProgramWindow(&window);
    }
};

} // namespace

TEST(NoticeRouter, BoxesAndStatusLinesFollowTheirSwitchesAndTextsAreAlwaysLogged)
{
    Router r;
    r.router.ErrorMessage("Programmer not responding");
    r.router.WarningMessage("Supply low");
    r.router.StatusMessage("Blank check passed");
    r.router.EnablePgmrErrorMessage(false);
    r.router.EnablePgmrWarningMessage(false);
    r.router.StatusMessagesEnabled(false);
    r.router.ErrorMessage("Second error");
    r.router.WarningMessage("Second warning");
    r.router.StatusMessage("Quiet line");
    r.router.LogMessage("Only for the log");
    r.router.StatusMessagesEnabled(true);
    r.router.EnablePgmrStatusMessage(false);
    r.router.StatusMessage("Switched off by the program");

    const QList<PromptRecord> boxes = testPrompter().messages();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].text, "Programmer not responding");
    EXPECT_EQ(boxes[0].title, "SysInfo");
    EXPECT_EQ(boxes[0].icon, PromptIcon::Error);
    EXPECT_EQ(boxes[1].text, "Supply low");
    EXPECT_EQ(boxes[1].title, "Warning");
    EXPECT_EQ(boxes[1].icon, PromptIcon::Warning);
    EXPECT_EQ(r.window.statusLines, QStringList{"Blank check passed"});
    EXPECT_EQ(r.host.log,
              (QStringList{"Programmer not responding", "Supply low", "Blank check passed", "Second error",
                           "Second warning", "Quiet line", "Only for the log", "Switched off by the program"}));
}

TEST(NoticeRouter, WithEventsOffOrNoProgrammingWindowOnlyTheLogIsWritten)
{
    Router r;
    r.host.events = false;
    r.router.StatusMessage("Late status");
    r.router.ErrorMessage("Late error");
    r.router.WarningMessage("Late warning");
    r.router.OperationProgress(5, 50);
    r.router.OperationComplete(5);
    QVariant value = 7;
    r.router.SiteStatus(99, value);
    r.router.SiteStatus(1, value);
    EXPECT_TRUE(testPrompter().messages().isEmpty());
    EXPECT_TRUE(r.window.statusLines.isEmpty());
    EXPECT_TRUE(r.window.progress.isEmpty());
    EXPECT_TRUE(r.window.completed.isEmpty());
    EXPECT_FALSE(r.window.sites[0].siteValue().isValid());
    EXPECT_EQ(r.host.log, (QStringList{"Late status", "Late error", "Late warning"}));

    // Events on, but the programming window is gone: its notices have nowhere to go.
    r.host.events = true;
    r.router.setProgramWindow(nullptr);
    r.router.StatusMessage("After the window");
    r.router.OperationProgress(5, 60);
    r.router.DeviceChanged("27C256");
    r.router.StopRequested();
    int passed = -1;
    r.router.QueryPassedCount(passed);
    EXPECT_EQ(passed, 0);
    EXPECT_TRUE(r.window.statusLines.isEmpty());
    EXPECT_TRUE(r.window.calls.isEmpty());
    EXPECT_FALSE(r.window.stopClicked);
    EXPECT_EQ(r.host.log.last(), "After the window");
}

TEST(NoticeRouter, ProgressAndWindowNoticesReachTheProgrammingWindow)
{
    Router r;
    r.router.OperationProgress(5, 60);
    r.router.OperationComplete(5);
    EXPECT_EQ(r.window.progress, (QList<QList<int>>{{5, 60}}));
    EXPECT_EQ(r.window.completed, QList<int>{5});

    struct Case {
        std::function<void(EngineNoticeRouter&)> notice;
        QStringList calls;
    } cases[] = {
        {[](auto& n) { n.DeviceChanged("27C256"); }, {"Form_Reload(1, 27C256)", "SetDisplayInfo"}},
        {[](auto& n) { n.DeviceSelected(); }, {"SetSelectedDevice", "DisableCheckboxesAsNecessary"}},
        {[](auto& n) { n.BufferLoaded(); }, {"BufferLoaded"}},
        {[](auto& n) { n.ApplyOperationOptions(); }, {"SetOperationOptions", "SaveCheckBoxValues"}},
        {[](auto& n) { n.DeviceReloadRequested(); }, {"DeviceReloadRequested"}},
        {[](auto& n) { n.PushDeviceConfiguration(); }, {"SetDeviceConfigureOptions"}},
        {[](auto& n) { n.ExportJobSettings(); }, {"LgrExport"}},
        {[](auto& n) { n.ImportJobSettings(); }, {"LgrImport"}},
        {[](auto& n) { n.StateChanged(1, 2); }, {"UpdateFormCaption(false)"}},
    };
    for (const Case& c : cases) {
        r.window.calls.clear();
        c.notice(r.router);
        EXPECT_EQ(r.window.calls, c.calls) << c.calls.join(", ").toStdString();
    }
    EXPECT_TRUE(r.data.blnDeviceSelected);

    r.router.OperationOptionStateChanged("Program", "Verify", 1);
    EXPECT_EQ(r.window.optionStates, QStringList{"Program/Verify=1"});

    // Before start-up has finished a state change leaves the caption alone.
    r.host.started = false;
    r.window.calls.clear();
    r.router.StateChanged(1, 2);
    EXPECT_TRUE(r.window.calls.isEmpty());

    r.data.strJobName = "Lot 7";
    r.router.JobClosed();
    EXPECT_TRUE(r.data.strJobName.isEmpty());
    EXPECT_EQ(r.window.calls, QStringList{"UpdateFormCaption(false)"});
}

TEST(NoticeRouter, SiteNoticesReachTheirBoxOrAreRefused)
{
    Router r;
    QVariant master = "master";
    r.router.SiteStatus(0, master);
    EXPECT_EQ(r.window.sites[0].siteValue(), "master");
    QVariant first = "first", fourth = "fourth";
    r.router.SiteStatus(1, first);
    r.router.SiteStatus(4, fourth);
    EXPECT_EQ(r.window.sites[0].siteValue(), "first") << "site 0 and site 1 share the first box";
    EXPECT_EQ(r.window.sites[3].siteValue(), "fourth");

    for (int site : {-1, 5}) {
        testPrompter().reset();
        QVariant value = "x";
        r.router.SiteStatus(site, value);
        ASSERT_EQ(testPrompter().messages().size(), 1);
        EXPECT_EQ(testPrompter().messages()[0].text, "Wrong site info! Site: " + QString::number(site));
        EXPECT_EQ(testPrompter().messages()[0].title, "SiteBox");
        EXPECT_EQ(testPrompter().messages()[0].icon, PromptIcon::Error);
    }

    // A site the engine knows but whose box the display has not built.
    r.window.sites.resize(1);
    testPrompter().reset();
    QVariant third = "third";
    r.router.SiteStatus(3, third);
    EXPECT_TRUE(testPrompter().messages().isEmpty());
    EXPECT_EQ(r.window.sites[0].siteValue(), "first");
}

TEST(NoticeRouter, CountingQuestionsAskTheHandlerOnlyWhenOneIsConfigured)
{
    Router r;
    r.window.passed = 7;
    r.window.failed = 2;
    r.window.remaining = 3;
    r.window.sites[1].setDisplayState(2);
    r.window.sites[3].setDisplayState(2);
    r.window.sites[2].setDisplayState(1);
    r.host.copies = 12;
    auto ask = [&r] {
        int passed = -1, failed = -1, active = -1, left = -1, requested = -1;
        r.router.QueryPassedCount(passed);
        r.router.QueryFailedCount(failed);
        r.router.QueryActiveSiteCount(active);
        r.router.QueryRemainingCount(left);
        r.router.QueryRequestedCount(requested);
        return QList<int>{passed, failed, active, left, requested};
    };
    EXPECT_EQ(ask(), (QList<int>{7, 2, 2, 3, 12}));
    r.data.udtHandlerType = 3;
    EXPECT_EQ(ask(), (QList<int>{70, 71, 72, 73, 74}));

    QVariant flag;
    r.router.QueryHandlerFlag(flag);
    EXPECT_EQ(flag, "handler");
}

TEST(NoticeRouter, QuestionsAreAnsweredFromTheQuantityBoxTheSettingsAndTheStore)
{
    Router r;
    r.host.quantity = "25 pcs";
    double quantity = -1;
    r.router.QueryQuantity(quantity);
    EXPECT_EQ(quantity, 25);

    r.store.writeText("Application", "AutoSaveLgr_Dir", "/jobs/auto");
    QString folder;
    r.router.QueryAutoSaveJobFolder(folder);
    EXPECT_EQ(folder, "/jobs/auto");

    r.router.LoadedFileNameChanged("a.hex");
    r.router.HighLoadAddressChanged(-1);
    QString name;
    int high = 0;
    r.router.QueryFileName(name);
    r.router.QueryHighLoadAddress(high);
    EXPECT_EQ(name, "a.hex");
    EXPECT_EQ(high, -1);

    bool a = true, b = true;
    r.router.AlwaysFalseQueryA(a);
    r.router.AlwaysFalseQueryB(b);
    EXPECT_FALSE(a || b);
    int yielded = -1;
    r.router.Yield(yielded);
    EXPECT_EQ(yielded, 0);
}

TEST(NoticeRouter, BeforeTheSettingsObjectExistsValueNoticesKeepNothing)
{
    Router r;
    r.router.setSettingsObject(nullptr);
    r.router.FileNameChanged("a.hex");
    r.router.SetWidthChanged(4);
    r.router.DeviceSelected();
    r.router.ActionStateChanged(-1);
    r.router.JobNoteChanged("note", 1);
    EXPECT_TRUE(r.data.strFileName.isEmpty());
    EXPECT_EQ(r.data.lngSetWidth, 1);
    EXPECT_FALSE(r.data.blnDeviceSelected);
    EXPECT_FALSE(r.data.blnInAction);
    EXPECT_TRUE(r.data.strJobNote.isEmpty());
    EXPECT_TRUE(r.window.calls.isEmpty());

    QString text = "x";
    int number = 9;
    bool answer = true;
    r.router.QueryFileName(text);
    EXPECT_EQ(text, "<Unknown>");
    r.router.QuerySetMode(number);
    EXPECT_EQ(number, 0);
    r.router.OperatorModeRequest(true, answer);
    EXPECT_FALSE(answer);
}

TEST(NoticeRouter, TheRangeGoesToTheEngineAndDecidesTheEntireDeviceFlag)
{
    Router r;
    r.engine.setResult(DispId::DeviceSize, 0x8000);
    struct Case {
        int start, stop;
        bool entire;
    } cases[] = {{0x100, 0x7FFF, false}, {0, 0x7FFF, true}, {0, 0x7FFE, false}};
    for (const Case& c : cases) {
        r.engine.setResult(DispId::RangeStart, c.start);
        r.engine.clearCalls();
        r.router.RangeStartChanged(c.start);
        r.router.RangeStopChanged(c.stop);
        EXPECT_EQ(r.engine.callsOf(DispId::RangeStart).first().args, QVariantList{c.start});
        EXPECT_EQ(r.engine.callsOf(DispId::RangeStop).first().args, QVariantList{c.stop});
        EXPECT_EQ(r.data.IsEntireDeviceRange(), c.entire) << c.start << ".." << c.stop;
    }
}

TEST(NoticeRouter, TheRunStateStopAndBufferNotices)
{
    Router r;
    r.window.stopClicked = true;
    r.router.ActionStateChanged(-1);
    EXPECT_TRUE(r.data.blnInAction);
    EXPECT_FALSE(r.window.stopClicked);
    r.router.StopRequested();
    EXPECT_TRUE(r.window.stopClicked);
    r.router.ActionStateChanged(0);
    EXPECT_FALSE(r.data.blnInAction);
    EXPECT_TRUE(r.window.stopClicked) << "the end of an action leaves STOP as it is";
    EXPECT_EQ(r.window.calls, (QStringList{"SetButtonStates", "SetButtonStates"}));

    r.router.BufferCleared();
    EXPECT_EQ(r.host.clearings, 1);
}

TEST(NoticeRouter, JobNotices)
{
    Router r;
    r.router.JobNoteChanged("manual note", 1);
    r.router.JobNoteChanged("handler note", 2);
    r.router.JobNoteChanged("inline note", 3);
    r.router.JobNoteChanged("nobody's", 4);
    EXPECT_EQ(r.data.strJobNote, "manual note");
    EXPECT_EQ(r.data.strLgrAutoNote, "handler note");
    EXPECT_EQ(r.data.strLgrInlineNote, "inline note");
    for (int kind : {3, 1, 2, 0}) {
        r.engine.clearCalls();
        r.data.lgrType = kind;
        r.router.JobNoteRequested();
        const QList<EngineCall> notes = r.engine.callsOf(DispId::JobNote);
        if (kind == 0) {
            EXPECT_TRUE(notes.isEmpty());
            continue;
        }
        ASSERT_EQ(notes.size(), 1);
        const QString expected = kind == 1 ? "manual note" : kind == 2 ? "handler note" : "inline note";
        EXPECT_EQ(notes[0].args[0].toString(), expected);
    }

    r.router.JobLoadFinished(0);
    EXPECT_EQ(r.window.statusLines,
              QStringList{"Failed to load the job. It is not a job file or the file is corrupted."});
    EXPECT_EQ(r.host.clearings, 0);
    r.router.JobLoadFinished(-1);
    EXPECT_EQ(r.host.clearings, 1) << "a loaded job clears the buffer";

    int answer = 0;
    r.router.JobLoaded(answer, 2);
    EXPECT_EQ(answer, -3);
    EXPECT_EQ(r.host.loadedJobKind, 2);

    r.router.JobLoadError("bad job");
    r.router.JobSaveError("disk full");
    const QList<PromptRecord> boxes = testPrompter().messages();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].title, "Job Loading Error...");
    EXPECT_EQ(boxes[1].title, "Job Saving Error...");
    EXPECT_EQ(boxes[1].text, "disk full");

    r.router.SerializationRequested();
    EXPECT_EQ(r.host.serializations, 1);
}

TEST(NoticeRouter, JobHistoryIsAskedOnlyWhileTheEngineShowsMessages)
{
    Router r;
    struct Case {
        bool showMessages, accept;
        int answer;
        QString shown;
    } cases[] = {{false, false, 0, ""}, {true, true, 0, "history"}, {true, false, -10, "history"}};
    for (const Case& c : cases) {
        r.engine.setResult(DispId::ShowMessages, c.showMessages);
        r.host.acceptHistory = c.accept;
        r.host.shownHistory.clear();
        int answer = 5;
        r.router.ConfirmJobHistory("history", answer);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(r.host.shownHistory, c.shown);
    }
}

TEST(NoticeRouter, OperatorModeRequestsSwitchAwayFromTheAskedModeAndSayWhetherItStayed)
{
    Router r;
    struct Case {
        bool before, flag, refuse;
        bool after, answer;
    } cases[] = {
        // Asked for the mode it is in, it switches to the other one and says no.
        {false, false, false, true, false},
        {true, false, false, true, false},
        {true, true, false, false, false},
        // Leaving operator mode needs the password: refused, the mode stays and the answer is yes.
        {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        r.data.bOperatorMode = c.before;
        r.host.refusePassword = c.refuse;
        bool answer = !c.answer;
        r.router.OperatorModeRequest(c.flag, answer);
        EXPECT_EQ(r.data.bOperatorMode, c.after) << c.before << c.flag << c.refuse;
        EXPECT_EQ(answer, c.answer) << c.before << c.flag << c.refuse;
    }
}
