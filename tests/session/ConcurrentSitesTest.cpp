// Concurrent sessions in the programming window: when the action button
// starts one, what the handler's calls do to the site display and the
// counters, STOP during a session, and how a session ends.

#include "FakeProgramHost.h"
#include "PanelFixture.h"
#include "ProgrammerClass.h"
#include "ScriptedPrompter.h"
#include "SiteBoxFactory.h"
#include "frmProgram.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The main window with a stand-in for the handler controls: the test's
// session function plays the handler while the session call runs.
class SessionHost : public FakeProgramHost {
public:
    using FakeProgramHost::FakeProgramHost;
    std::function<int(int)> session;
    int manualSessions = 0;
    int handlerSessions = 0;
    int stops = 0;
    int summaries = 0;
    int handlerPassed = 0, handlerFailed = 0, handlerRemaining = 0;
    // The window's state when the summary was asked for.
    bool stoppedAtSummary = false;

    int RunManualSession(int quantity) override
    {
        ++manualSessions;
        return session ? session(quantity) : 0;
    }
    int RunHandlerSession(int quantity) override
    {
        ++handlerSessions;
        return session ? session(quantity) : 0;
    }
    void StopManualSession() override { ++stops; }
    void ShowJobSummary(frmProgram& window) override
    {
        ++summaries;
        stoppedAtSummary = window.blnStopClicked;
    }
    int HandlerPassedCount() override { return handlerPassed; }
    int HandlerFailedCount() override { return handlerFailed; }
    int HandlerRemainingCount() override { return handlerRemaining; }
};

struct ConcurrentWindow : testing::Test {
    CapabilityEngine engine;
    SessionHost host{engine};
    frmProgram form{engine, host};

    // A memory on an 8-site programmer in two modules of four; site 3 is the master.
    void SetUp() override
    {
        for (const auto& [id, value] : Caps{{DispId::DeviceName, "27C256"},
                                            {DispId::CanProgram, true},
                                            {DispId::CanRead, true},
                                            {DispId::ShowMessages, true},
                                            {DispId::SelectDeviceByName, 0},
                                            {DispId::IsConcurrent, true},
                                            {DispId::SiteCount, 8},
                                            {DispId::SitesPerModule, 4},
                                            {DispId::MasterSiteId, 3},
                                            {DispId::SiteResultText, "Program OK"},
                                            {DispId::FailCodeText, "Verify error"}})
            engine.setResult(id, value);
        form.resize(900, 600);
        form.show();
        form.Form_Load();
        form.SelectDevice("27C256");
        ASSERT_TRUE(host.data.blnDeviceSelected);
        host.copies = 10;
        engine.clearCalls();
        testPrompter().reset();
    }

    QStringList statusLines() const
    {
        QStringList out;
        for (int i = 0; i < form.cboStatus->count(); ++i)
            out << form.cboStatus->itemText(i);
        return out;
    }
};

} // namespace

TEST_F(ConcurrentWindow, AManualSessionShowsAndCountsWhatTheSitesReport)
{
    bool runningInside = false;
    QStringList labelsInside;
    host.session = [&](int quantity) {
        EXPECT_EQ(quantity, 10);
        runningInside = form.blnRunningConcurrent && host.data.blnInAction;
        form.ConcurrentOperationBegan();
        EXPECT_EQ(form.PerformInitConcurrentOperation(), 0);
        form.SetSiteStatus(1, 0, 0);
        form.SetSiteStatus(2, 0, 0);
        form.SetSiteStatus(3, 1, 28); // verify
        form.SetSiteStatus(5, 1, 14); // continuity
        form.SetSiteStatus(6, 1, 62); // only failed
        form.SetSiteStatus(7, 1, 90); // other
        form.SetSiteStatus(8, 3, 0);
        labelsInside = {form.lblPassed->text(), form.lblFailed->text(), form.lblRemaining->text()};
        EXPECT_TRUE(form.fraConcurrent->isVisible());
        return 0;
    };
    form.btnAction_Click();

    EXPECT_TRUE(runningInside);
    EXPECT_EQ(host.manualSessions, 1);
    EXPECT_EQ(labelsInside, (QStringList{"Passed: 2", "Failed: 4", "Remaining: 8"}));
    EXPECT_EQ(form.lngNumPassed, 2);
    EXPECT_EQ(form.lngNumFailed, 4);
    EXPECT_EQ(form.lngNumLeft, 8) << "only passes count towards the quantity";
    EXPECT_EQ(form.lngNumFailedVerify, 1);
    EXPECT_EQ(form.lngNumFailedContinuity, 1);
    EXPECT_EQ(form.lngNumFailedOther, 1);

    ASSERT_EQ(form.GetSiteCount(), 8);
    EXPECT_EQ(form.siteBox(0).DisplayState(), SiteBox::Passed);
    EXPECT_EQ(form.siteBox(0).ResultText(), "Program OK");
    EXPECT_EQ(form.siteBox(2).DisplayState(), SiteBox::Failed);
    EXPECT_EQ(form.siteBox(2).FailText(), "Verify error");
    EXPECT_EQ(form.siteBox(2).ResultText(), "");
    EXPECT_EQ(form.siteBox(3).DisplayState(), SiteBox::Ready) << "a site without a report stays ready";
    EXPECT_EQ(form.siteBox(7).DisplayState(), SiteBox::Busy);
    EXPECT_EQ(form.siteBox(7).ResultText(), "Program OK") << "busy shows the engine's result text too";
    EXPECT_EQ(engine.callsOf(DispId::SiteResultText).size(), 3);

    EXPECT_TRUE(statusLines().contains("Function completed."));
    EXPECT_EQ(host.summaries, 1);
    EXPECT_FALSE(form.blnRunningConcurrent);
    EXPECT_FALSE(host.data.blnInAction);
    EXPECT_TRUE(form.fraConcurrent->isHidden());
    EXPECT_TRUE(testPrompter().messages().isEmpty());
    // The engine was asked to run the operation on the sites, not as one device.
    ASSERT_EQ(engine.callsOf(DispId::RunOperation).size(), 1);
    EXPECT_EQ(engine.callsOf(DispId::RunOperation).first().args.mid(1), (QVariantList{true, false}));
}

TEST_F(ConcurrentWindow, WhichPressesBecomeASession)
{
    struct Case {
        int copies;
        int handlerType;
        bool concurrent;
        int manual;
        int handler;
    } cases[] = {
        {10, 0, true, 1, 0}, {1, 0, true, 0, 0},  {1, 1, true, 0, 1},
        {1, 3, true, 0, 1},  {5, 0, false, 0, 0}, {2, 7, true, 1, 0}, // a stored type beyond 3 reads as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.copies << " copies, handler " << c.handlerType);
        host.copies = c.copies;
        host.data.udtHandlerType = c.handlerType;
        engine.setResult(DispId::IsConcurrent, c.concurrent);
        host.manualSessions = host.handlerSessions = 0;
        engine.clearCalls();
        testPrompter().reset();
        for (int i = 0; i < c.copies - 1; ++i)
            testPrompter().queueAnswer(PromptAnswer::Ok);
        form.btnAction_Click();
        EXPECT_EQ(host.manualSessions, c.manual);
        EXPECT_EQ(host.handlerSessions, c.handler);
        const bool session = c.manual + c.handler > 0;
        EXPECT_EQ(engine.callsOf(DispId::RunOperation).size(), session ? 0 : c.copies);
    }
}

TEST_F(ConcurrentWindow, AFailedSessionIsReportedAndShowsNoSummary)
{
    for (bool messages : {true, false}) {
        SCOPED_TRACE(messages);
        engine.setResult(DispId::ShowMessages, messages);
        testPrompter().reset();
        host.log.clear();
        host.summaries = 0;
        host.session = [](int) { return 3; };
        form.btnAction_Click();
        ASSERT_EQ(testPrompter().messages().size(), messages ? 1 : 0);
        if (messages) {
            EXPECT_EQ(testPrompter().messages()[0].text, "Failed to run concurrent session");
            EXPECT_EQ(testPrompter().messages()[0].icon, PromptIcon::Warning);
        }
        EXPECT_EQ(host.log, QStringList{"Error Message: Failed to run concurrent session"});
        EXPECT_EQ(host.summaries, 0);
        EXPECT_FALSE(host.data.blnInAction);
    }
}

TEST_F(ConcurrentWindow, StopDuringASessionStopsTheEngineAndTheHandler)
{
    host.session = [&](int) {
        form.ConcurrentOperationBegan();
        form.SetSiteStatus(1, 0, 0);
        EXPECT_TRUE(form.btnStop->isEnabled());
        form.btnStop->click();
        EXPECT_EQ(host.stops, 1);
        EXPECT_TRUE(engine.called(DispId::StopOperation));
        return 0;
    };
    form.btnAction_Click();
    EXPECT_TRUE(host.stoppedAtSummary);
    EXPECT_EQ(host.summaries, 1);
    // A stopped run is concluded on the engine before its summary.
    const QStringList names = engine.callNames();
    EXPECT_TRUE(names.contains("ResetRunState"));
    EXPECT_TRUE(names.contains("ConcludeRun"));

    // With a handler, STOP disables it instead; an abort stops only a manual session.
    host.stops = 0;
    host.data.udtHandlerType = 1;
    form.blnRunningConcurrent = true;
    form.AbortCommand();
    EXPECT_EQ(host.stops, 0);
    host.data.udtHandlerType = 0;
    form.AbortCommand();
    EXPECT_EQ(host.stops, 1);
    form.blnRunningConcurrent = false;
}

TEST_F(ConcurrentWindow, SiteStatusForTheMasterSiteAndOutsideTheBoxes)
{
    form.ConcurrentOperationBegan();
    form.SetSiteStatus(0, 0, 0);
    EXPECT_EQ(form.siteBox(2).DisplayState(), SiteBox::Passed) << "site 0 is the master site (3)";
    form.SetSiteStatus(9, 0, 0);
    form.SetSiteStatus(-1, 1, 28);
    EXPECT_EQ(form.lngNumPassed, 1);
    EXPECT_EQ(form.lngNumFailed, 0);
    form.SetSiteStatus(4, 4, 0);
    EXPECT_EQ(form.siteBox(3).DisplayState(), SiteBox::StateFour);
    form.SetSiteStatus(4, 2, 0);
    EXPECT_EQ(form.siteBox(3).DisplayState(), SiteBox::Ready);
    form.SetSiteStatus(4, 9, 0);
    EXPECT_EQ(form.siteBox(3).DisplayState(), SiteBox::Ready) << "an unknown code changes no state";
    EXPECT_EQ(form.siteBox(2).SitePassed(), 1);
    EXPECT_EQ(form.siteBox(2).SiteName(), "3");
}

TEST_F(ConcurrentWindow, TheSiteDisplayFollowsTheEngineSites)
{
    struct CountingFactory : SiteBoxFactory {
        int made = 0;
        std::unique_ptr<SiteBox> createSiteBox(QObject*) override
        {
            ++made;
            return std::make_unique<PlainSiteBox>();
        }
    } factory;
    form.setSiteBoxFactory(&factory);
    EXPECT_EQ(factory.made, 1) << "the first box comes from the factory too";

    form.ConcurrentOperationBegan();
    ASSERT_EQ(form.GetSiteCount(), 8);
    EXPECT_EQ(factory.made, 8);
    for (int i = 0; i < 8; ++i) {
        const SiteBox& box = form.siteBox(i);
        EXPECT_TRUE(box.Visible());
        EXPECT_EQ(box.SiteNumber(), i + 1);
        EXPECT_EQ(box.SitesInModule(), 4);
        EXPECT_FALSE(box.InModule()) << "modules stand in columns without a handler";
        EXPECT_EQ(box.DisplayState(), SiteBox::Ready);
        EXPECT_GT(box.Width(), 0);
    }
    ASSERT_EQ(form.linGrp().size(), 8u);
    EXPECT_TRUE(form.linGrp()[7].visible);
    EXPECT_EQ(form.lblRemaining->text(), "Remaining: 0");

    // A programmer of two sites without modules: boxes go, lines hide.
    engine.setResult(DispId::SiteCount, 2);
    engine.setResult(DispId::SitesPerModule, 0);
    form.ConcurrentOperationBegan();
    ASSERT_EQ(form.GetSiteCount(), 2);
    EXPECT_EQ(factory.made, 9);
    for (const SiteCounts::Line& line : form.linGrp())
        EXPECT_FALSE(line.visible);
    EXPECT_EQ(form.siteBox(1).SitesInModule(), 1);
    form.HideSiteDisplay();
    EXPECT_TRUE(form.fraConcurrent->isHidden());
}

TEST_F(ConcurrentWindow, SessionsTheHandlerBeginsAndEnds)
{
    host.data.udtHandlerType = 1;
    host.data.udtSetMode = 1;
    host.data.lngSetWidth = 2;
    engine.setResult(DispId::HasSets, true);
    form.HandlerSessionStarted();
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].text, "Set mode is not allowed for a concurrent operation");
    EXPECT_TRUE(form.blnRunningConcurrent) << "the warning does not stop the session";
    EXPECT_EQ(form.lngNumLeft, 10);
    EXPECT_TRUE(host.data.blnInAction);

    form.ConcurrentOperationBegan();
    EXPECT_TRUE(form.siteBox(0).InModule()) << "with a handler the modules stand in strips";
    host.handlerPassed = 7;
    host.handlerFailed = 2;
    host.handlerRemaining = 3;
    form.SetSiteStatus(1, 0, 0);
    EXPECT_EQ(form.lblPassed->text(), "Passed: 7") << "the handler's counts are shown";
    EXPECT_EQ(form.lblFailed->text(), "Failed: 2");
    EXPECT_EQ(form.lblRemaining->text(), "Remaining: 3");

    engine.clearCalls();
    form.HandlerSessionStopped();
    EXPECT_EQ(host.summaries, 1);
    EXPECT_FALSE(host.stoppedAtSummary) << "a session the handler finished is not called stopped";
    EXPECT_TRUE(engine.called(DispId::ResetRunState));
    EXPECT_TRUE(engine.called(DispId::ConcludeRun));
    EXPECT_TRUE(form.blnStopClicked);
    EXPECT_FALSE(form.blnRunningConcurrent);
    EXPECT_FALSE(host.data.blnInAction);
    EXPECT_EQ(form.lngNumPassed, 0) << "the counters are reset after the summary";
    EXPECT_TRUE(form.fraConcurrent->isHidden());

    // The handler's abort during the next session: the summary says stopped.
    form.HandlerSessionStarted();
    form.AbortCommand();
    form.HandlerSessionStopped();
    EXPECT_EQ(host.summaries, 2);
    EXPECT_TRUE(host.stoppedAtSummary);
}

TEST_F(ConcurrentWindow, TheOperationStartsForTheSitesWithTheHandlersFlag)
{
    for (int handler : {0, 2}) {
        host.data.udtHandlerType = handler;
        engine.clearCalls();
        EXPECT_EQ(form.PerformInitConcurrentOperation(), 0);
        EXPECT_EQ(engine.callsOf(DispId::DataPosition).first().args, QVariantList{0});
        EXPECT_EQ(engine.callsOf(DispId::BankNumber).first().args, QVariantList{0});
        ASSERT_EQ(engine.callsOf(DispId::RunOperation).size(), 1);
        EXPECT_EQ(engine.callsOf(DispId::RunOperation).first().args.mid(1), (QVariantList{true, handler != 0}));
    }

    // The pass-throughs answer the engine's results for the site named.
    engine.setResult(DispId::QuerySiteStatus, 139);
    engine.setResult(DispId::MarkSiteReady, 5);
    EXPECT_EQ(form.GetSiteStatus(4), 139);
    EXPECT_EQ(form.SetSiteReady(2), 5);
    EXPECT_EQ(engine.callsOf(DispId::QuerySiteStatus).first().args, QVariantList{4});
    EXPECT_EQ(engine.callsOf(DispId::MarkSiteReady).first().args, QVariantList{2});
}
