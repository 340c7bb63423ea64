// Our automated-handler control feeding the demo engine's concurrent sites
// through a program that relays the site events to the engine as the
// automated-handler bridge does.

#include "EngineTestSupport.h"
#include "RecordingAutoProgram.h"

#include "SiteBank.h"

#include <gtest/gtest.h>

namespace {

constexpr int kCx8 = 8;
constexpr int kProgram = 4;

class EngineProgram : public RecordingProgram {
public:
    DemoEngine* engine = nullptr;
    int programPassed = 0;
    int programFailed = 0;
    QList<int> failCodes;

    void SiteCountRequest(int& count) override { count = engine->SiteCount(); }
    void SitesPerModuleRequest(int& count) override { count = engine->SitesPerModule(); }
    void SiteFlagRequest(int site, bool& result) override { result = engine->HandlerSiteFlag(site).toBool(); }
    void InitOperationRequest(int& result) override
    {
        int code = kProgram;
        result = engine->RunOperation(code, true, true);
    }
    void BroadcastRequest(int& result) override { result = engine->BroadcastToSites(); }
    void RepeatOnSiteRequest(int site, int& result) override { result = engine->RepeatOnSite(site); }
    void SiteReadyNotice(int site, int& result) override { result = engine->MarkSiteReady(site); }
    void SiteFinishedNotice(int site, int& result) override { result = engine->MarkSiteFinished(site); }
    void SiteStatusRequest(int site, int& result) override { result = engine->QuerySiteStatus(site); }
    void SiteStatusNotice(int, int status, int failCode) override
    {
        // As the program counts: passes, and failures with their codes.
        if (status == 0)
            ++programPassed;
        else if (status == 1) {
            ++programFailed;
            failCodes << failCode;
        }
    }
    void ConcludeRunRequest(int& result) override { result = engine->ConcludeRun(); }
    void WriteJobValueRequest(const QString& section, const QString& key, int kind, const QString& reserved, int size,
                              const QString& value) override
    {
        EXPECT_EQ(engine->WriteJobValue(section, key, kind, reserved, size, value), 0) << key.toStdString();
    }
    void ReadJobValueRequest(const QString& section, const QString& key, int kind, const QString& reserved, int& size,
                             QString& value) override
    {
        EXPECT_EQ(engine->ReadJobValue(section, key, kind, reserved, size, value), 0) << key.toStdString();
    }
};

// An inline handler connected to the program.
struct InlineHandler {
    EngineProgram program;
    CorvaneSkuaAutoHandler handler;

    explicit InlineHandler(DemoEngine* engine)
    {
        program.engine = engine;
        program.handler = &handler;
        handler.setEventSink(&program);
        handler.setScript({});
        handler.SerialNumber(QStringLiteral("AB6123"));
        EXPECT_TRUE(handler.OpenInlineHandler());
    }
};

quint32 insertions(DemoEngine& engine, int site)
{
    quint32 t1 = 0, s1 = 0, t2 = 0, s2 = 0;
    EXPECT_EQ(engine.GetSocketModuleCounters(site, t1, s1, t2, s2), 0);
    return t1;
}

} // namespace

TEST(AutoHandlerOnTheDemoEngine, TwelveDevicesOnEightSitesWithAFaultySocket)
{
    EngineFixture f;
    f.engine->SelectProgrammerModel(kCx8);
    f.select(QStringLiteral("27C64"));
    // All zeros to program, so that the stuck bit shows when verified.
    const QString zeros = f.writeFile(QStringLiteral("zeros.bin"), QByteArray(f.engine->DeviceSize(), '\0'));
    ASSERT_EQ(f.engine->LoadFile(zeros, 0), 0);
    f.engine->VerifyPasses(1);
    f.engine->putChipInSite(3, QString(), ChipFault::StuckBit);
    f.engine->ResetRunState();
    QList<quint32> before;
    for (int site = 1; site <= 8; ++site)
        before << insertions(*f.engine, site);

    EngineProgram program;
    program.engine = f.engine.get();
    CorvaneSkuaAutoHandler handler;
    program.handler = &handler;
    handler.setEventSink(&program);
    handler.setScript({});
    handler.OpenAutoHandler();
    ASSERT_EQ(handler.RunHandlerSession(12), 0);

    EXPECT_EQ(handler.PassedCount(), 12);
    EXPECT_EQ(handler.FailedCount(), 1);
    EXPECT_EQ(program.programPassed, 12);
    EXPECT_EQ(program.programFailed, 1);
    EXPECT_EQ(program.failCodes, (QList<int>{28})) << "verify failure of the stuck bit";
    // The second step loads five sites, the faulty one last and so not at all;
    // no site runs without a device the handler put there.
    const QList<quint32> expected = {2, 2, 1, 2, 2, 2, 1, 1};
    for (int site = 1; site <= 8; ++site)
        EXPECT_EQ(insertions(*f.engine, site) - before.at(site - 1), expected.at(site - 1)) << site;
    for (int site = 1; site <= 8; ++site)
        EXPECT_EQ(f.engine->QuerySiteStatus(site), SiteCode::Ready) << "the run was concluded";

    // Two devices need two sites: the others, ready after the last run, are
    // emptied first and do not run.
    for (int site = 1; site <= 8; ++site)
        before[site - 1] = insertions(*f.engine, site);
    ASSERT_EQ(handler.RunHandlerSession(2), 0);
    EXPECT_EQ(handler.PassedCount(), 2);
    for (int site = 1; site <= 8; ++site)
        EXPECT_EQ(insertions(*f.engine, site) - before.at(site - 1), site <= 2 ? 1u : 0u) << site;
}

TEST(AutoHandlerOnTheDemoEngine, HandlerJobDataGoThroughTheEnginesJobFile)
{
    EngineFixture f;
    const QString file = f.writeFile(QStringLiteral("line.lgrinline"), {});

    InlineHandler saving(f.engine.get());
    saving.handler.PrimarySource(QStringLiteral("CONVEYOR"));
    saving.handler.PackageName(QStringLiteral("PLCC44"));
    saving.handler.Quantity(40);
    saving.handler.RejectAlignment(true);
    saving.handler.JobName(QStringLiteral("/jobs/board.corvane"));
    ASSERT_EQ(f.engine->CreateInlineJobFile(file), 0);
    EXPECT_EQ(saving.handler.SaveHandlerJobData(), 0);
    f.engine->CloseJobFile();

    InlineHandler loading(f.engine.get());
    ASSERT_EQ(f.engine->OpenJobFile(file), 0);
    EXPECT_EQ(loading.handler.LoadHandlerJobData(), 0);
    f.engine->CloseJobFile();
    EXPECT_EQ(loading.handler.PrimarySource(), "CONVEYOR");
    EXPECT_EQ(loading.handler.PackageName(), "PLCC44");
    EXPECT_EQ(loading.handler.Quantity(), 40);
    EXPECT_TRUE(loading.handler.RejectAlignment());
    EXPECT_EQ(loading.handler.InlineJobEntry(1), "/jobs/board.corvane");

    // A job file without the handler's data is refused.
    ASSERT_EQ(f.engine->CreateInlineJobFile(file), 0);
    f.engine->CloseJobFile();
    ASSERT_EQ(f.engine->OpenJobFile(file), 0);
    EXPECT_EQ(loading.handler.LoadHandlerJobData(), CorvaneSkuaAutoHandler::kJobDataMissing);
    f.engine->CloseJobFile();
}
