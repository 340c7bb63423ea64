// The program's answers to the manual concurrent handler's events: which
// procedure or engine member each one reaches, what goes back, the stop on a
// stopped site, and which events are dropped while the program shuts down.

#include "FakeProgramHost.h"
#include "ManualHandlerBridge.h"
#include "RecordingEngine.h"
#include "ScriptedPrompter.h"
#include "frmProgram.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class StopHost : public FakeProgramHost {
public:
    using FakeProgramHost::FakeProgramHost;
    int stops = 0;
    void StopManualSession() override { ++stops; }
};

struct Bridge : testing::Test {
    RecordingEngine engine;
    StopHost host{engine};
    frmProgram form{engine, host};
    bool enabled = true;
    QStringList log;
    ManualHandlerBridge bridge{engine,
                               {[this] { return enabled; }, [this] { return &form; },
                                [this](const QString& text, bool stamp) { log << (stamp ? "stamped " : "") + text; }}};

    void SetUp() override
    {
        form.Form_Load();
        engine.clearCalls();
    }
};

} // namespace

TEST_F(Bridge, SiteEventsReachTheWindowAndTheEngine)
{
    engine.setResult(DispId::SiteCount, 8);
    engine.setResult(DispId::HandlerSiteFlag, -1);
    engine.setResult(DispId::MasterSiteId, 2);
    engine.setResult(DispId::MarkSiteReady, 0);
    engine.setResult(DispId::MarkSiteFinished, 4);
    engine.setResult(DispId::RepeatOnSite, 6);
    engine.setResult(DispId::BroadcastToSites, 7);
    engine.setResult(DispId::QuerySiteStatus, 1 | (28 << 8));

    int count = 0, master = 0, ready = -1, finished = -1, repeat = -1, broadcast = -1, status = -1;
    bool flag = false;
    bridge.SiteCountRequest(count);
    bridge.SiteFlagRequest(5, flag);
    bridge.MasterSiteQuery(master);
    bridge.SiteReadyNotice(3, ready);
    bridge.SiteFinishedNotice(3, finished);
    bridge.RepeatOnSiteRequest(4, repeat);
    bridge.BroadcastRequest(broadcast);
    bridge.SiteStatusRequest(4, status);
    EXPECT_EQ(count, 8);
    EXPECT_TRUE(flag);
    EXPECT_EQ(master, 2);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(finished, 4);
    EXPECT_EQ(repeat, 6);
    EXPECT_EQ(broadcast, 7);
    EXPECT_EQ(status, 1 | (28 << 8));
    EXPECT_EQ(engine.callsOf(DispId::HandlerSiteFlag).first().args, QVariantList{5});
    EXPECT_EQ(engine.callsOf(DispId::MarkSiteReady).first().args, QVariantList{3});
    EXPECT_EQ(engine.callsOf(DispId::RepeatOnSite).first().args, QVariantList{4});
    EXPECT_EQ(engine.callsOf(DispId::QuerySiteStatus).first().args, QVariantList{4});
    EXPECT_EQ(host.stops, 0);

    // The display is built and a site's result counted.
    bridge.OperationBeganNotice();
    EXPECT_EQ(form.GetSiteCount(), 8);
    bridge.SiteStatusNotice(3, 1, 28);
    EXPECT_EQ(form.lngNumFailedVerify, 1);
    int init = -1;
    bridge.InitOperationRequest(init);
    EXPECT_EQ(init, 0);
    EXPECT_TRUE(engine.called(DispId::RunOperation));
}

TEST_F(Bridge, AStoppedSitePressesStop)
{
    engine.setResult(DispId::QuerySiteStatus, 139);
    host.data.blnInAction = true;
    form.SetButtonStates();
    form.blnRunningConcurrent = true;
    int status = 0;
    bridge.SiteStatusRequest(2, status);
    EXPECT_EQ(status, 139);
    EXPECT_TRUE(form.blnStopClicked);
    EXPECT_TRUE(engine.called(DispId::StopOperation));
    EXPECT_EQ(host.stops, 1);
}

TEST_F(Bridge, DuringShutdownOnlyLogLinesAndSerializationAreAnswered)
{
    enabled = false;
    engine.setResult(DispId::SiteCount, 8);
    engine.setResult(DispId::MasterSiteId, 3);
    engine.setResult(DispId::SerializationCount, 12);
    int count = -1, status = -1, ready = -1, init = -1, master = 0;
    bool flag = true;
    bridge.SiteCountRequest(count);
    bridge.SiteStatusRequest(1, status);
    bridge.SiteReadyNotice(1, ready);
    bridge.InitOperationRequest(init);
    bridge.SiteFlagRequest(1, flag);
    bridge.OperationBeganNotice();
    bridge.SiteStatusNotice(1, 0, 0);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(ready, -1);
    EXPECT_EQ(init, -1);
    EXPECT_TRUE(flag);
    EXPECT_EQ(form.lngNumPassed, 0);
    EXPECT_TRUE(engine.calls().isEmpty()) << engine.callNames().join(", ").toStdString();

    QVariant serials;
    bridge.SerializationCountRequest(serials);
    bridge.MasterSiteQuery(master);
    bridge.LogTextNotice("Site 2 loaded\nJob Starts");
    EXPECT_EQ(serials, 12);
    EXPECT_EQ(master, 3);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("stamped Site 2 loaded"));
    EXPECT_FALSE(log[0].contains('\n')) << "an outside text cannot start a log line of its own";
}

TEST_F(Bridge, SerializationIsRelayedUnchanged)
{
    engine.setResult(DispId::SerializationConfigured, 1);
    engine.setResult(DispId::SerializationValue, "next");
    engine.setResult(DispId::SerialNumberText, "SN-0042");
    engine.setResult(DispId::SerializationSiteValue, 17);
    engine.setResult(DispId::SerializationStatus, 2);

    QVariant configured = 5, value2 = 6, site, status;
    QString text = "SN-";
    bridge.SerializationValueRequest(configured);
    bridge.SerializationValue2Request(value2);
    bridge.SerialNumberTextRequest(text, 42);
    bridge.SerializationStepANotice(1);
    bridge.SerializationStepBNotice(2);
    bridge.SerializationRecordNotice("rec", 3, 4);
    bridge.SerializationSiteRequest(site, 5);
    bridge.SerializationSetNotice(9);
    bridge.SerializationStatusRequest(status);

    EXPECT_EQ(configured, 1);
    EXPECT_EQ(value2, "next");
    EXPECT_EQ(text, "SN-0042");
    EXPECT_EQ(site, 17);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(engine.callsOf(DispId::SerializationValue).first().args, QVariantList{6});
    EXPECT_EQ(engine.callsOf(DispId::SerialNumberText).first().args, (QVariantList{"SN-", 42}));
    EXPECT_EQ(engine.callsOf(DispId::SerializationStepA).first().args, QVariantList{1});
    EXPECT_EQ(engine.callsOf(DispId::SerializationStepB).first().args, QVariantList{2});
    EXPECT_EQ(engine.callsOf(DispId::SerializationRecord).first().args, (QVariantList{"rec", 3, 4}));
    EXPECT_EQ(engine.callsOf(DispId::SerializationSiteValue).first().args, QVariantList{5});
    EXPECT_EQ(engine.callsOf(DispId::SerializationSetValue).first().args, QVariantList{9});
}
