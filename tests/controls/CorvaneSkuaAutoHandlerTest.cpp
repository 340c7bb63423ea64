// Our automated-handler control against a recording program: the events of a
// session in their order, the counters, how sessions end, retries, the job
// data round trip, the inline connection rule, marker data and labels.

#include "RecordingAutoProgram.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct AutoHandler : testing::Test {
    RecordingProgram program;
    CorvaneSkuaAutoHandler handler;

    void SetUp() override
    {
        program.handler = &handler;
        handler.setEventSink(&program);
        handler.setScript({});
        handler.OpenAutoHandler();
        program.events.clear();
    }

    // The events of one step that loads sites and sorts them in order.
    static QStringList step(const QList<int>& sites, const std::map<int, QString>& results = {})
    {
        QStringList events;
        for (int site : sites)
            events << QString("ready %1").arg(site);
        events << "broadcast";
        for (int site : sites)
            events << QString("query %1").arg(site)
                   << QString("status %1 %2").arg(site).arg(results.count(site) ? results.at(site) : "0 0")
                   << QString("finished %1").arg(site);
        return events;
    }

    // The events before the first step, the usable sites emptied.
    static QStringList sessionStart(const QList<int>& sites = {1, 2, 3, 4, 5, 6, 7, 8})
    {
        QStringList events = {"markerChanged", "pins", "jobTime 1", "siteCount", "perModule", "began"};
        for (int site : sites)
            events << QString("finished %1").arg(site);
        return events << "init";
    }
};

} // namespace

TEST_F(AutoHandler, TwelveDevicesOnEightSitesWithOneFailingSocket)
{
    program.words = {{3, 1 | (28 << 8)}};
    EXPECT_EQ(handler.RunHandlerSession(12), 0);
    EXPECT_FALSE(handler.sessionRunning());

    QStringList expected = sessionStart();
    expected << step({1, 2, 3, 4, 5, 6, 7, 8}, {{3, "1 28"}})
             << "text Step 1: 7 passed, 1 failed, 5 remaining"
             // The site that failed is loaded last: it is not needed again.
             << "yield" << step({1, 2, 4, 5, 6}) << "text Step 2: 12 passed, 1 failed, 0 remaining"
             << "text Session complete: 12 devices passed."
             << "conclude"
             << "jobTime 2";
    EXPECT_EQ(program.events, expected);

    EXPECT_EQ(handler.PassedCount(), 12);
    EXPECT_EQ(handler.FailedCount(), 1);
    EXPECT_EQ(handler.RemainingCount(), 0);
    EXPECT_EQ(handler.Quantity(), 12);
    EXPECT_EQ(handler.ActiveSiteCount(), 0);
    EXPECT_EQ(program.countsAtStatus, "12/1") << "counted before the program shows the site";
    EXPECT_EQ(handler.lblPassed->text(), "Passed: 12");
    EXPECT_EQ(handler.lblFailed->text(), "Failed: 1");
    EXPECT_EQ(handler.lblRemaining->text(), QString("Remaining: %1").arg(handler.RemainingCount()));
    ASSERT_EQ(handler.siteLabels().size(), 8);
    EXPECT_EQ(handler.siteLabels().at(2)->text(), "3\nfail");
    EXPECT_TRUE(program.log.last().contains("12 passed, 1 failed (0 failed alignment)"));
    // The program is never told the session runs as inline.
    EXPECT_FALSE(handler.HeronSessionRunning());
}

TEST_F(AutoHandler, OnlySitesTheProgramAllowsAreLoaded)
{
    program.siteCount = 4;
    program.unusable = {2};
    EXPECT_EQ(handler.RunHandlerSession(2), 0);
    QStringList expected = sessionStart({1, 3, 4});
    expected << step({1, 3}) << "text Step 1: 2 passed, 0 failed, 0 remaining"
             << "text Session complete: 2 devices passed."
             << "conclude"
             << "jobTime 2";
    EXPECT_EQ(program.events, expected);

    // No site at all: the session fails but still ends for the program.
    program.events.clear();
    program.unusable = {1, 2, 3, 4};
    EXPECT_EQ(handler.RunHandlerSession(2), CorvaneSkuaAutoHandler::kNoProgram);
    EXPECT_FALSE(program.events.contains("ready 1"));
    EXPECT_EQ(program.events.mid(program.events.size() - 2), (QStringList{"conclude", "jobTime 2"}));
}

TEST_F(AutoHandler, FailedDevicesAreRetriedAndReportedOnce)
{
    program.siteCount = 2;
    program.words = {{1, 1 | (21 << 8)}, {2, 1 | (28 << 8)}};
    program.passOnRepeat = {1};
    handler.setRetriesOnFail(2);
    EXPECT_EQ(handler.RunHandlerSession(1), 0);
    const qsizetype first = program.events.indexOf("query 1");
    ASSERT_GE(first, 0);
    EXPECT_EQ(program.events.mid(first, 5),
              (QStringList{"query 1", "repeat 1", "query 1", "status 1 0 0", "finished 1"}));
    // Quantity 1 needs one site only.
    EXPECT_FALSE(program.events.contains("ready 2"));

    // A device that keeps failing is tried as often as allowed, then binned.
    program.events.clear();
    program.passOnRepeat.clear();
    program.words = {{1, 1 | (21 << 8)}};
    EXPECT_EQ(handler.RunHandlerSession(1), 0);
    EXPECT_EQ(program.events.count("repeat 1"), 2);
    EXPECT_EQ(program.events.count("status 1 1 21"), 1);
    EXPECT_EQ(handler.FailedCount(), 1);
    EXPECT_EQ(handler.PassedCount(), 1);

    // A site that cannot be read fails its device without a failure code.
    program.events.clear();
    program.words = {{1, -1}};
    handler.setRetriesOnFail(0);
    EXPECT_EQ(handler.RunHandlerSession(1), 0);
    EXPECT_TRUE(program.events.contains("status 1 1 0"));
}

TEST_F(AutoHandler, AnEmptyTrayAndAlignmentFailuresEndTheSession)
{
    program.siteCount = 4;
    CorvaneSkuaAutoHandler::Script script;
    script.trayDevices = 5;
    script.alignmentFailures = {2};
    handler.setScript(script);
    EXPECT_EQ(handler.RunHandlerSession(12), 0);
    // Pick 2 never reached a site: site 2 got pick 3 instead.
    QStringList expected = sessionStart({1, 2, 3, 4});
    expected << "text Device 2 failed alignment and was put in the fail bin." << step({1, 2, 3, 4})
             << "text Step 1: 4 passed, 1 failed, 8 remaining"
             << "text The input tray is empty: 4 devices passed."
             << "conclude"
             << "jobTime 2";
    EXPECT_EQ(program.events, expected);
    EXPECT_EQ(handler.FailedCount(), 1);
    EXPECT_EQ(handler.RemainingCount(), 8);
    EXPECT_TRUE(program.log.last().contains("(1 failed alignment)"));

    // Empty pockets cost time unless the handler skips them.
    script.emptyPockets = {1, 3};
    handler.setScript(script);
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        program.events.clear();
        handler.SkipEmptyTrayPockets(skip);
        EXPECT_EQ(handler.RunHandlerSession(12), 0);
        EXPECT_EQ(program.events.filter("Pocket").size(), skip ? 0 : 2);
        EXPECT_DOUBLE_EQ(handler.DelayTime() * 86400, skip ? 0 : 2 * CorvaneSkuaAutoHandler::kMissedPickSeconds);
        EXPECT_EQ(handler.PassedCount() + handler.FailedCount(), 5) << "the same devices";
    }
}

TEST_F(AutoHandler, SessionsEndOnStopAbortAndStoppedSites)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool abortNotice;
        int passed;
    };
    const QList<Case> cases = {
        {"operator presses Stop after a step",
         [this] {
             CorvaneSkuaAutoHandler::Script script;
             script.stopAfterSteps = 1;
             handler.setScript(script);
         },
         true, 8},
        {"the program aborts while site 3 is read",
         [this] {
             program.onStatusRequest = [this](int site) {
                 if (site == 3)
                     handler.AbortHandlerSession();
             };
         },
         false, 3},
        {"the program's Stop disables the handler",
         [this] {
             program.onStatusRequest = [this](int site) {
                 if (site == 3)
                     handler.HandlerEnabled(false);
             };
         },
         false, 3},
        {"site 3 reports that it stopped",
         [this] {
             program.words = {{3, CorvaneSkuaAutoHandler::kSiteStopped}};
         },
         false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program.events.clear();
        program.words.clear();
        program.onStatusRequest = nullptr;
        handler.setScript({});
        handler.HandlerEnabled(true);
        c.arrange();

        EXPECT_EQ(handler.RunHandlerSession(20), 0);
        EXPECT_FALSE(handler.sessionRunning());
        EXPECT_EQ(program.events.contains("abort"), c.abortNotice);
        EXPECT_EQ(program.events.count("broadcast"), 1);
        EXPECT_EQ(handler.PassedCount(), c.passed);
        EXPECT_EQ(handler.ActiveSiteCount(), 0);
        // Every site is emptied at the start and once its device is out;
        // unjudged devices are not reported.
        for (int site = 1; site <= 8; ++site)
            EXPECT_EQ(program.events.count(QString("finished %1").arg(site)), 2) << site;
        EXPECT_FALSE(program.events.contains(QString("status %1 0 0").arg(c.passed + 1)));
        EXPECT_EQ(program.events.mid(program.events.size() - 2), (QStringList{"conclude", "jobTime 2"}));
    }
}

TEST_F(AutoHandler, SessionsThatCannotRun)
{
    program.initResult = 7;
    EXPECT_EQ(handler.RunHandlerSession(4), 7);
    EXPECT_FALSE(program.events.contains("broadcast"));
    EXPECT_TRUE(program.events.contains("jobTime 2"));

    // Nothing passes on any site: the handler gives up after three steps.
    program.events.clear();
    program.initResult = 0;
    program.siteCount = 2;
    program.words = {{1, 1 | (28 << 8)}, {2, 1 | (50 << 8)}};
    EXPECT_EQ(handler.RunHandlerSession(5), 0);
    EXPECT_EQ(program.events.count("broadcast"), CorvaneSkuaAutoHandler::kFailedStepsLimit);
    EXPECT_TRUE(program.events.contains("text Session stopped: no device passed in 3 steps."));
    EXPECT_EQ(handler.FailedCount(), 6);

    CorvaneSkuaAutoHandler unconnected;
    unconnected.setEventSink(&program);
    EXPECT_EQ(unconnected.RunHandlerSession(4), CorvaneSkuaAutoHandler::kNoProgram);
    CorvaneSkuaAutoHandler alone;
    alone.OpenAutoHandler();
    EXPECT_EQ(alone.RunHandlerSession(4), CorvaneSkuaAutoHandler::kNoProgram) << "no receiver of the events";
}

TEST_F(AutoHandler, StartOnItsWindowBracketsTheSession)
{
    program.siteCount = 2;
    handler.Quantity(2);
    ASSERT_TRUE(handler.isVisible());
    ASSERT_TRUE(handler.cmdStart->isEnabled());
    handler.cmdStart->click();
    ASSERT_GE(program.events.size(), 8);
    EXPECT_EQ(
        program.events.mid(0, 7),
        (QStringList{"quantityCheck", "repeatable", "bufferEmpty", "started", "powerLog", "jobId", "markerChanged"}));
    EXPECT_EQ(program.events.mid(program.events.size() - 3), (QStringList{"conclude", "jobTime 2", "stopped"}));
    EXPECT_EQ(handler.PassedCount(), 2);

    // An action that cannot be repeated is refused before anything starts.
    program.events.clear();
    program.repeatable = 0;
    handler.cmdStart->click();
    EXPECT_EQ(program.events,
              (QStringList{"quantityCheck", "repeatable", "text The selected action cannot run on the handler."}));

    // The program disables the handler while it runs an action or a job dialog.
    handler.HandlerEnabled(false);
    EXPECT_FALSE(handler.cmdStart->isEnabled());
    handler.HandlerEnabled(true);
    handler.JobFileBusy(true);
    EXPECT_FALSE(handler.cmdStart->isEnabled());
    EXPECT_FALSE(handler.cmdLoadJob->isEnabled());
}

TEST_F(AutoHandler, InlineSessionsCountBoardsAndPauses)
{
    handler.CloseAutoHandler();
    handler.SerialNumber("HX6-0042");
    ASSERT_TRUE(handler.OpenInlineHandler());
    CorvaneSkuaAutoHandler::Script script;
    script.pauses = {{1, 3600}};
    handler.setScript(script);
    program.words = {{3, 1 | (28 << 8)}};
    program.events.clear();
    EXPECT_EQ(handler.RunHandlerSession(12), 0);
    EXPECT_EQ(handler.BoardsToDo(), 2);
    EXPECT_EQ(handler.PassedBoards(), 1);
    EXPECT_EQ(handler.RejectedBoards(), 1); // site 3 failed on the first board
    EXPECT_DOUBLE_EQ(handler.DelayTime(), 1.0 / 24);
    EXPECT_EQ(handler.VisionInspection(), 0);
    EXPECT_EQ(handler.VisionPartsInspected(), 0);
}

TEST_F(AutoHandler, InlineConnectionNeedsASixAsThirdSerialCharacter)
{
    handler.CloseAutoHandler();
    EXPECT_FALSE(handler.isVisible());
    struct Case {
        QString serial;
        bool reachable;
        bool connects;
    };
    const QList<Case> cases = {
        {"SNSkua", true, false}, {"AB6123", true, true}, {"AB6123", false, false},
        {"6", true, false},      {"", true, false},      {"666", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial.toStdString());
        CorvaneSkuaAutoHandler::Script script;
        script.inlineReachable = c.reachable;
        handler.setScript(script);
        handler.SerialNumber(c.serial);
        EXPECT_EQ(handler.OpenInlineHandler(), c.connects);
        EXPECT_EQ(handler.connection() == CorvaneSkuaAutoHandler::Connection::Inline, c.connects);
        EXPECT_EQ(handler.isVisible(), c.connects);
        handler.CloseInlineHandler();
        EXPECT_EQ(handler.connection(), CorvaneSkuaAutoHandler::Connection::None);
    }

    // The automated handler asks for a serial number only when it has none;
    // a machine that reports another one tells the program.
    CorvaneSkuaAutoHandler fresh;
    fresh.setEventSink(&program);
    program.events.clear();
    fresh.OpenAutoHandler();
    EXPECT_EQ(fresh.SerialNumber(), "SNSkua");
    fresh.CloseAutoHandler();
    CorvaneSkuaAutoHandler::Script script;
    script.machineSerialNumber = "HX8-1234";
    fresh.setScript(script);
    fresh.OpenAutoHandler();
    EXPECT_EQ(fresh.SerialNumber(), "HX8-1234");
    EXPECT_EQ(program.events, (QStringList{"serial HX8-1234"}));
}

TEST_F(AutoHandler, JobDataRoundTripThroughTheJobFile)
{
    handler.PrimarySource("TRAY3");
    handler.AlternateDestination("");
    handler.MarkerName("ACME");
    handler.PackageName("PLCC44");
    handler.Quantity(250);
    handler.RejectAlignment(true);
    handler.SkipEmptyTrayPockets(true);
    handler.SystemCheck(-2);
    handler.SkuaEraseBeforeMark(true);
    handler.setRetriesOnFail(1);
    handler.setLabelPrinting(true, "/labels/lot.lbx");
    EXPECT_EQ(handler.SaveHandlerJobData(), 0);
    EXPECT_EQ(program.jobStore.value("SkuaHandler/PrimarySource"), "TRAY3");
    EXPECT_EQ(program.jobStore.value("SkuaHandler/RejectAlignment"), "True");
    EXPECT_FALSE(program.jobStore.contains("SkuaHandler/ManualJob")) << "auto files name the manual job themselves";

    CorvaneSkuaAutoHandler loaded;
    loaded.setEventSink(&program);
    program.events.clear();
    EXPECT_EQ(loaded.LoadHandlerJobData(), 0);
    EXPECT_EQ(loaded.PrimarySource(), "TRAY3");
    EXPECT_EQ(loaded.AlternateSource(), "SHUTTLE2");
    EXPECT_EQ(loaded.AlternateDestination(), "");
    EXPECT_EQ(loaded.MarkerName(), "ACME");
    EXPECT_EQ(loaded.PackageName(), "PLCC44");
    EXPECT_EQ(loaded.Quantity(), 250);
    EXPECT_TRUE(loaded.RejectAlignment());
    EXPECT_TRUE(loaded.SkipEmptyTrayPockets());
    EXPECT_EQ(loaded.SystemCheck(), -2);
    EXPECT_TRUE(loaded.SkuaEraseBeforeMark());
    EXPECT_EQ(loaded.retriesOnFail(), 1);
    EXPECT_TRUE(loaded.labelPrinting());
    EXPECT_EQ(loaded.labelFile(), "/labels/lot.lbx");
    EXPECT_EQ(program.events, (QStringList{"quantity 250"}));

    // A missing or unreadable value refuses the whole job data.
    struct Case {
        QString key;
        QString value;
        int result;
    };
    const QList<Case> cases = {
        {"Format", "", CorvaneSkuaAutoHandler::kJobDataMissing},
        {"Format", "9", CorvaneSkuaAutoHandler::kJobDataInvalid},
        {"Package", "", CorvaneSkuaAutoHandler::kJobDataMissing},
        {"Quantity", "many", CorvaneSkuaAutoHandler::kJobDataInvalid},
        {"Quantity", "-1", CorvaneSkuaAutoHandler::kJobDataInvalid},
        {"RejectAlignment", "Yes", CorvaneSkuaAutoHandler::kJobDataInvalid},
        {"EraseBeforeMark", "", CorvaneSkuaAutoHandler::kJobDataMissing},
    };
    const QMap<QString, QString> good = program.jobStore;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.key + "=" + c.value).toStdString());
        program.jobStore = good;
        program.jobStore["SkuaHandler/" + c.key] = c.value;
        CorvaneSkuaAutoHandler refused;
        refused.setEventSink(&program);
        EXPECT_EQ(refused.LoadHandlerJobData(), c.result);
        EXPECT_EQ(refused.PrimarySource(), "SHUTTLE1") << "nothing is applied";
        EXPECT_TRUE(program.log.last().contains(c.key));
    }
}

TEST_F(AutoHandler, AnInlineJobNamesItsManualJob)
{
    handler.CloseAutoHandler();
    handler.SerialNumber("AB6123");
    ASSERT_TRUE(handler.OpenInlineHandler());
    handler.JobName("/jobs/board.corvane");
    EXPECT_EQ(handler.SaveHandlerJobData(), 0);
    EXPECT_EQ(program.jobStore.value("SkuaHandler/ManualJob"), "/jobs/board.corvane");

    CorvaneSkuaAutoHandler loaded;
    loaded.setEventSink(&program);
    loaded.setScript({});
    loaded.SerialNumber("AB6123");
    ASSERT_TRUE(loaded.OpenInlineHandler());
    EXPECT_EQ(loaded.InlineJobEntry(1), "");
    EXPECT_EQ(loaded.LoadHandlerJobData(), 0);
    EXPECT_EQ(loaded.InlineJobEntry(1), "/jobs/board.corvane");
    EXPECT_EQ(loaded.InlineJobEntry(2), "");

    QStringList items;
    for (int i = 1; !loaded.InlineJobItemName(i).isEmpty(); ++i)
        items << loaded.InlineJobItemName(i) + "=" + loaded.InlineJobItemValue(i);
    ASSERT_GE(items.size(), 3);
    EXPECT_TRUE(items.first().startsWith("Handler====")) << "a section line";
    EXPECT_TRUE(items.contains("Manual Job=/jobs/board.corvane"));
    EXPECT_TRUE(loaded.InlineJobItemName(0).isEmpty());
}

TEST_F(AutoHandler, JobButtonsAskForAFileAndRaiseTheRequests)
{
    CorvaneSkuaAutoHandler::Script script;
    script.loadJobFile = "/jobs/lot7.lgrauto";
    script.saveJobFile = "/jobs/lot8.lgrauto";
    handler.setScript(script);
    handler.cmdLoadJob->click();
    handler.cmdSaveJob->click();
    handler.cmdManualJob->click();
    EXPECT_EQ(program.events, (QStringList{"loadAuto /jobs/lot7.lgrauto", "saveAuto /jobs/lot8.lgrauto", "loadJob"}));
    EXPECT_EQ(handler.LgrAutoDirectory(), "/jobs");
    EXPECT_EQ(handler.lblStatus->text(), "/jobs/lot8.lgrauto saved.");

    // Cancelled choosers raise nothing; a failed load is shown.
    program.events.clear();
    handler.setScript({});
    handler.cmdLoadJob->click();
    EXPECT_TRUE(program.events.isEmpty());
    script.loadJobFile = "/jobs/broken.lgrauto";
    handler.setScript(script);
    program.fileResult = -1;
    handler.cmdLoadJob->click();
    EXPECT_EQ(handler.lblStatus->text(), "Could not load /jobs/broken.lgrauto (-1).");
    // An operator loads jobs but does not save them.
    handler.OperatorMode(true);
    EXPECT_TRUE(handler.cmdLoadJob->isEnabled());
    EXPECT_FALSE(handler.cmdSaveJob->isEnabled());
    handler.OperatorMode(false);

    // The inline handler loads and saves inline jobs.
    handler.CloseAutoHandler();
    handler.SerialNumber("AB6123");
    script.loadJobFile = "/jobs/line.lgrinline";
    handler.setScript(script);
    ASSERT_TRUE(handler.OpenInlineHandler());
    program.events.clear();
    program.fileResult = 0;
    handler.cmdLoadJob->click();
    handler.cmdSaveJob->click();
    EXPECT_EQ(program.events, (QStringList{"loadInline /jobs/line.lgrinline", "saveInline /jobs/lot8.lgrauto"}));
    EXPECT_EQ(handler.LgrInlineJobName(), "/jobs/lot8.lgrauto");
}

TEST_F(AutoHandler, MarkerDataAreFetchedOnlyWhenTheyChanged)
{
    EXPECT_EQ(handler.HandlerMarkerLine(0), "");
    handler.refreshMarker();
    EXPECT_EQ(program.events, (QStringList{"markerChanged"}));

    program.events.clear();
    program.markerChanged = 1;
    handler.cmdMarker->click();
    EXPECT_EQ(program.events, (QStringList{"markerChanged", "markerUpdate", "markerLines"}));
    const CorvaneSkuaAutoHandler::MarkerSnapshot marker = handler.markerSnapshot();
    EXPECT_EQ(marker.values, (QMap<int, double>{{23, 88}, {24, 87}}));
    EXPECT_EQ(marker.lineValues[1], (QMap<int, double>{{71, 289.5}, {72, 291}}));
    EXPECT_TRUE(marker.lineValues[0].isEmpty());
    EXPECT_TRUE(marker.eraseBeforeMark);
    EXPECT_EQ(handler.HandlerMarkerLine(2), "LINE 2");
    EXPECT_EQ(handler.HandlerMarkerLine(3), "");

    // Marker editing switched off: the button is not offered.
    handler.MarkEditorEnabled(false);
    EXPECT_FALSE(handler.cmdMarker->isEnabled());
}

TEST_F(AutoHandler, ALabelIsPrintedAfterTheSessionWhenAsked)
{
    program.siteCount = 2;
    program.words = {{2, 1 | (28 << 8)}};
    EXPECT_TRUE(handler.LabelEditorVersion3());
    EXPECT_EQ(handler.RunHandlerSession(2), 0);
    EXPECT_FALSE(program.events.contains("printLabel")) << "off by default";

    program.events.clear();
    handler.setLabelPrinting(true, "/labels/lot.lbx");
    handler.JobName("/jobs/lot7.corvane");
    EXPECT_EQ(handler.RunHandlerSession(2), 0);
    EXPECT_EQ(
        program.events.mid(program.events.size() - 4),
        (QStringList{"labeler /labels/lot.lbx", "labelText lot7 Passed: 2 Failed: 1", "printLabel", "exitLabeler"}));
}

TEST_F(AutoHandler, MediaTransferMovesDevicesWithoutProgramming)
{
    handler.setMediaTransferOnly(true);
    EXPECT_EQ(handler.RunHandlerSession(3), 0);
    EXPECT_TRUE(handler.MediaTransferOnly());
    EXPECT_EQ(handler.PassedCount(), 3);
    EXPECT_FALSE(program.events.contains("began"));
    EXPECT_FALSE(program.events.contains("broadcast"));
    EXPECT_TRUE(program.events.contains("jobTime 2"));
}

TEST_F(AutoHandler, APauseCountsAsDelayAndStopEndsIt)
{
    // The operator pauses during the first step and stops while paused.
    program.onStatusRequest = [this](int site) {
        if (site == 1 && handler.cmdPause->text() == "&Pause")
            handler.cmdPause->click();
    };
    QTimer::singleShot(50, &handler, [this] {
        EXPECT_EQ(handler.cmdPause->text(), "&Resume");
        EXPECT_EQ(handler.lblStatus->text(), "Paused.");
        handler.cmdStop->click();
    });
    EXPECT_EQ(handler.RunHandlerSession(20), 0);
    EXPECT_EQ(program.events.count("broadcast"), 1);
    EXPECT_TRUE(program.events.contains("abort"));
    EXPECT_EQ(handler.PassedCount(), 8);
    EXPECT_GE(handler.DelayTime() * 86400, 0.04);
    EXPECT_EQ(handler.lblStatus->text(), "Session stopped by the operator.");
}

TEST_F(AutoHandler, AVisionSystemReportsWhatItInspected)
{
    CorvaneSkuaAutoHandler::VisionReport vision;
    vision.fileName = "marks.vis";
    vision.programNumber = 12;
    vision.categoryNames[0] = "Marking";
    vision.categoryPassed[0] = 3;
    vision.categoryFailed[7] = 1;
    CorvaneSkuaAutoHandler::Script script;
    script.vision = vision;
    handler.setScript(script);
    program.siteCount = 2;
    EXPECT_EQ(handler.RunHandlerSession(3), 0);
    EXPECT_EQ(handler.VisionInspection(), 1);
    EXPECT_EQ(handler.VisionFileName(), "marks.vis");
    EXPECT_EQ(handler.VisionProgramNumber(), QVariant(12));
    EXPECT_EQ(handler.VisionPartsInspected(), 3);
    EXPECT_EQ(handler.VisionCategoryName(0), "Marking");
    EXPECT_EQ(handler.VisionCategoryPassed(0), 3);
    EXPECT_EQ(handler.VisionCategoryFailed(7), 1);
    EXPECT_EQ(handler.VisionCategoryFailed(8), 0) << "eight categories";
}

TEST(CorvaneSkuaAutoHandlerWindow, IsMadeWhenTheHandlerConnectsAndShowsWhatWasSetBefore)
{
    RecordingProgram program;
    CorvaneSkuaAutoHandler handler;
    program.handler = &handler;
    handler.setEventSink(&program);
    handler.setScript({});
    handler.setLabelPrinting(true, QStringLiteral("/labels/lot 8.lbx"));
    EXPECT_EQ(handler.cmdStart, nullptr) << "a station without this handler never makes its window";
    EXPECT_TRUE(handler.findChildren<QWidget*>().isEmpty());

    handler.OpenAutoHandler();
    ASSERT_NE(handler.cmdStart, nullptr);
    EXPECT_TRUE(handler.isVisible());
    EXPECT_TRUE(handler.chkPrintLabels->isChecked());
    EXPECT_EQ(handler.txtLabelFile->text(), "/labels/lot 8.lbx");
    EXPECT_TRUE(handler.lblStatus->text().startsWith("Connected"));
    EXPECT_EQ(handler.lblRemaining->text(), QString("Remaining: %1").arg(handler.RemainingCount()));
    EXPECT_TRUE(handler.cmdStart->isEnabled());
}
