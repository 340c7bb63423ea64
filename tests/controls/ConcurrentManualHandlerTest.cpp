// Our manual concurrent handler: the events of a session in their order, how
// it chooses the sites to load, how a session stops, and the guide's buttons.

#include "ConcurrentManualHandler.h"

#include <QPushButton>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Plays the program: answers from per-site results and records each event.
class RecordingSink : public ManualHandlerEvents {
public:
    QStringList events;
    int siteCount = 4;
    QList<int> unusable;
    // QuerySiteStatus word per site (status | failure code << 8); passes by default.
    std::map<int, int> words;
    int initResult = 0;
    std::function<void(int site)> onStatusRequest;

    void OperationBeganNotice() override { events << "began"; }
    void InitOperationRequest(int& result) override
    {
        events << "init";
        result = initResult;
    }
    void BroadcastRequest(int& result) override
    {
        events << "broadcast";
        result = 0;
    }
    void RepeatOnSiteRequest(int site, int& result) override
    {
        events << QString("repeat %1").arg(site);
        words[site] = 0; // re-seated: it passes now
        result = 0;
    }
    void SiteReadyNotice(int site, int& result) override
    {
        events << QString("ready %1").arg(site);
        result = 0;
    }
    void SiteFinishedNotice(int site, int& result) override
    {
        events << QString("finished %1").arg(site);
        result = 0;
    }
    void SiteStatusRequest(int site, int& result) override
    {
        events << QString("query %1").arg(site);
        if (onStatusRequest)
            onStatusRequest(site);
        result = words.count(site) ? words[site] : 0;
    }
    void SiteStatusNotice(int nSite, int nStatusCode, int nFailCode) override
    {
        events << QString("status %1 %2 %3").arg(nSite).arg(nStatusCode).arg(nFailCode);
    }
    void SiteCountRequest(int& count) override { count = siteCount; }
    void SiteFlagRequest(int site, bool& result) override { result = !unusable.contains(site); }
    void MasterSiteQuery(int& site) override { site = 1; }
    void LogTextNotice(const QString& strInfo) override { log << strInfo; }
    void SerializationValueRequest(QVariant&) override { }
    void SerializationValue2Request(QVariant&) override { }
    void SerialNumberTextRequest(QString&, const QVariant&) override { }
    void SerializationStepANotice(const QVariant&) override { }
    void SerializationStepBNotice(const QVariant&) override { }
    void SerializationRecordNotice(const QString&, const QVariant&, const QVariant&) override { }
    void SerializationCountRequest(QVariant&) override { }
    void SerializationSiteRequest(QVariant&, const QVariant&) override { }
    void SerializationSetNotice(const QVariant&) override { }
    void SerializationStatusRequest(QVariant&) override { }

    QStringList log;
};

struct Handler : testing::Test {
    RecordingSink sink;
    ConcurrentManualHandler handler;
    QList<QList<int>> loads;

    void SetUp() override
    {
        handler.setEventSink(&sink);
        handler.setScript({[this](const ConcurrentManualHandler::Step& step) {
                               loads << step.load;
                               return loads.size() < 20;
                           },
                           {}});
    }
};

} // namespace

TEST_F(Handler, ASessionRunsStepsUntilTheQuantityHasPassed)
{
    sink.unusable = {4};
    sink.words = {{2, 1 | (28 << 8)}};
    EXPECT_EQ(handler.RunManualSession(3), 0);
    EXPECT_FALSE(handler.sessionRunning());

    const QStringList expected = {
        "began",
        "finished 1",
        "finished 2",
        "finished 3", // the sockets start empty
        "ready 1",
        "ready 2",
        "ready 3",
        "init",
        "broadcast",
        "query 1",
        "status 1 0 0",
        "query 2",
        "status 2 1 28",
        "query 3",
        "status 3 0 0",
        "finished 1",
        "finished 2",
        "finished 3",
        // One more device: a site that did not just fail is loaded.
        "ready 1",
        "init",
        "broadcast",
        "query 1",
        "status 1 0 0",
        "finished 1",
    };
    EXPECT_EQ(sink.events, expected);
    EXPECT_EQ(loads, (QList<QList<int>>{{1, 2, 3}, {1}}));
    ASSERT_EQ(sink.log.size(), 2);
    EXPECT_TRUE(sink.log.last().contains("3 devices passed"));
}

TEST_F(Handler, FailedSitesAreLoadedLastAndMayBeRepeated)
{
    sink.words = {{1, 1 | (14 << 8)}};
    handler.setScript({[this](const ConcurrentManualHandler::Step& step) {
                           loads << step.load;
                           return true;
                       },
                       [](const ConcurrentManualHandler::Step& step) { return step.failed; }});
    EXPECT_EQ(handler.RunManualSession(5), 0);
    EXPECT_EQ(loads.first(), (QList<int>{1, 2, 3, 4}));
    const qsizetype repeat = sink.events.indexOf("repeat 1");
    ASSERT_GE(repeat, 0);
    EXPECT_EQ(sink.events.mid(repeat, 3), (QStringList{"repeat 1", "query 1", "status 1 0 0"}));
    EXPECT_EQ(loads.last(), (QList<int>{1}));
}

TEST_F(Handler, SessionsEndOnStopOrFailure)
{
    // The program stops the session while a site is read.
    sink.onStatusRequest = [this](int site) {
        if (site == 2)
            handler.StopManualSession();
    };
    EXPECT_EQ(handler.RunManualSession(10), 0);
    EXPECT_FALSE(sink.events.contains("query 3"));
    EXPECT_EQ(sink.events.count("init"), 1);

    // A stopped site ends the session as well.
    sink.events.clear();
    sink.onStatusRequest = nullptr;
    sink.words = {{1, ConcurrentManualHandler::kSiteStopped}};
    EXPECT_EQ(handler.RunManualSession(10), 0);
    EXPECT_FALSE(sink.events.contains("status 1 139 0"));
    EXPECT_EQ(sink.events.count("init"), 1);

    // The operation cannot start: the session fails with its result.
    sink.events.clear();
    sink.words.clear();
    sink.initResult = 7;
    EXPECT_EQ(handler.RunManualSession(10), 7);
    EXPECT_FALSE(sink.events.contains("broadcast"));

    // The operator stops instead of loading.
    handler.setScript({[](const ConcurrentManualHandler::Step&) { return false; }, {}});
    sink.events.clear();
    EXPECT_EQ(handler.RunManualSession(10), 0);
    EXPECT_FALSE(sink.events.contains("init"));

    // Nothing to work with.
    sink.unusable = {1, 2, 3, 4};
    EXPECT_EQ(handler.RunManualSession(10), -1);
    ConcurrentManualHandler alone;
    EXPECT_EQ(alone.RunManualSession(1), -1) << "no receiver of the events";
}

TEST_F(Handler, TheGuideWaitsForTheOperatorsButtons)
{
    handler.setScript({});
    sink.siteCount = 2;
    int presses = 0;
    std::function<void()> press = [&] {
        if (!handler.sessionRunning())
            return;
        ++presses;
        EXPECT_TRUE(handler.isVisible());
        EXPECT_TRUE(handler.lblInstruction->text().contains("sites 1, 2"))
            << handler.lblInstruction->text().toStdString();
        if (presses == 1)
            handler.cmdStart->click();
        else
            handler.close(); // closing the guide stops the session
        QTimer::singleShot(0, &handler, press);
    };
    QTimer::singleShot(0, &handler, press);
    EXPECT_EQ(handler.RunManualSession(10), 0);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(sink.events.count("init"), 1);
    EXPECT_FALSE(handler.isVisible());
}
