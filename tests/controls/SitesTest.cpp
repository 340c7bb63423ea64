#include "EngineTestSupport.h"

#include "EngineDialogs.h"
#include "ScriptedModalRunner.h"
#include "SiteBank.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int kCx4 = 7, kCx8 = 8, kCx16 = 9, kCx16E = 10, kCx2 = 11, kCx6 = 12;

// A concurrent demo programmer with a device selected and all zeros loaded,
// so that a stuck bit shows when verified.
struct SitesFixture : EngineFixture {
    explicit SitesFixture(int model, const QString& device = QStringLiteral("27C64"))
    {
        engine->SelectProgrammerModel(model);
        select(device);
        const QString zeros = writeFile(QStringLiteral("zeros.bin"), QByteArray(engine->DeviceSize(), '\0'));
        EXPECT_EQ(engine->LoadFile(zeros, 0), 0);
        engine->ContinuityCheck(true);
        engine->IdCheck(true);
        engine->VerifyPasses(1);
        sink.clear();
    }

    // As a session starts: the operation for the sites, then one broadcast.
    void startAndBroadcast(int code)
    {
        engine->ResetRunState();
        int c = code;
        ASSERT_EQ(engine->RunOperation(c, true, false), 0);
        ASSERT_EQ(engine->BroadcastToSites(), 0);
    }

    QList<int> words()
    {
        QList<int> result;
        for (int site = 1; site <= engine->SiteCount(); ++site)
            result << engine->QuerySiteStatus(site);
        return result;
    }

    quint32 socketTotal(int site)
    {
        quint32 t1 = 0, s1 = 0, t2 = 0, s2 = 0;
        EXPECT_EQ(engine->GetSocketModuleCounters(site, t1, s1, t2, s2), 0);
        return t1;
    }
};

constexpr int failed(int code)
{
    return SiteCode::word(SiteCode::Failed, code);
}

} // namespace

TEST(Sites, ModelsDescribeTheirSitesAndModules)
{
    const struct {
        int model;
        bool concurrent;
        int sites;
        int perModule;
        QList<int> emptySites;
    } cases[] = {
        {0, false, 1, 1, {}},   {6, false, 1, 1, {}},     {kCx4, true, 4, 4, {}},
        {kCx8, true, 8, 4, {}}, {kCx16, true, 16, 4, {}}, {kCx16E, true, 16, 4, {5, 6, 7, 8}},
        {kCx2, true, 2, 1, {}}, {kCx6, true, 6, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        EngineFixture f;
        f.engine->SelectProgrammerModel(c.model);
        EXPECT_EQ(f.engine->IsConcurrent(), c.concurrent);
        EXPECT_EQ(f.engine->SiteCount(), c.sites);
        EXPECT_EQ(f.engine->SitesPerModule(), c.perModule);
        if (!c.concurrent) {
            // A single-site programmer answers the site members as it always has.
            EXPECT_FALSE(f.engine->SiteInstalled(1));
            EXPECT_FALSE(f.engine->HandlerSiteFlag(1).isValid());
            EXPECT_EQ(f.engine->BroadcastToSites(), 0);
            EXPECT_EQ(f.engine->QuerySiteStatus(1), 0);
            QString id;
            int status = 7;
            EXPECT_EQ(f.engine->GetSocketModuleId(1, id, status), 0);
            EXPECT_TRUE(id.isEmpty());
            continue;
        }
        QSet<QString> ids;
        for (int site = 1; site <= c.sites; ++site) {
            const bool fitted = !c.emptySites.contains(site);
            EXPECT_EQ(f.engine->SiteInstalled(site), fitted) << site;
            EXPECT_EQ(f.engine->HandlerSiteFlag(site).toBool(), fitted) << site;
            QString id;
            int status = 0;
            EXPECT_EQ(f.engine->GetSocketModuleId(site, id, status), 0);
            EXPECT_EQ(id.isEmpty(), !fitted) << site;
            EXPECT_EQ(status, fitted ? 0 : -1) << site;
            if (fitted)
                ids.insert(id);
        }
        const int fittedModules = (c.sites - int(c.emptySites.size())) / c.perModule;
        EXPECT_EQ(ids.size(), fittedModules) << "one identifier per fitted module";
        EXPECT_FALSE(f.engine->SiteInstalled(0));
        EXPECT_FALSE(f.engine->SiteInstalled(c.sites + 1));
        // The model list offers the concurrent models to the Configure dialog.
        EXPECT_LT(c.model, f.engine->ProgrammerModelCount());
    }
}

TEST(Sites, EachSiteRunsOnItsOwnChipAndFailsWithTheCodeOfItsFault)
{
    SitesFixture f(kCx8);
    // One fault per site; the codes fall in the categories the program counts.
    const struct {
        int site;
        ChipFault fault;
        int word;
    } cases[] = {
        {1, ChipFault::None, SiteCode::Passed}, {2, ChipFault::StuckBit, failed(28)},
        {3, ChipFault::Missing, failed(15)},    {4, ChipFault::WrongDevice, failed(23)},
        {5, ChipFault::OpenPin, failed(14)},    {6, ChipFault::Shorted, failed(4)},
        {7, ChipFault::None, SiteCode::Passed}, {8, ChipFault::Functional, SiteCode::Passed},
    };
    for (const auto& c : cases)
        f.engine->putChipInSite(c.site, QString(), c.fault);
    f.startAndBroadcast(4);
    EXPECT_EQ(f.sink.completedSteps(), (QList<int>{1, 2, 5, 8})) << "the progress of the first site only";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site);
        EXPECT_EQ(f.engine->QuerySiteStatus(c.site), c.word);
        // The box shows the result text for a pass, the fail code's text for a failure.
        if (c.word == SiteCode::Passed) {
            EXPECT_EQ(f.engine->SiteResultText(c.site - 1), "Program OK");
            EXPECT_TRUE(f.engine->siteErrorText(c.site).isEmpty());
        } else {
            EXPECT_EQ(f.engine->SiteResultText(c.site - 1), "");
            EXPECT_FALSE(f.engine->FailCodeText(c.word >> 8).isEmpty());
            EXPECT_TRUE(f.sink.status.contains(QStringLiteral("Site %1: FAIL: ").arg(c.site) +
                                               f.engine->siteErrorText(c.site)));
        }
    }
    EXPECT_EQ(f.engine->chipInSite(1).data, std::vector<std::uint8_t>(8192, 0));
    EXPECT_EQ(f.engine->chipInSite(7).data, std::vector<std::uint8_t>(8192, 0));
    EXPECT_EQ(f.engine->chipInSite(2).data[f.engine->chipInSite(2).stuckAddress()], 1);
    // Every site's state is told as it changes: all sites busy at once, then each result.
    const QStringList siteNotices = f.sink.notices.filter(QRegularExpression(QStringLiteral("^18 ")));
    for (int site = 1; site <= 8; ++site)
        EXPECT_EQ(siteNotices.at(site - 1), QStringLiteral("18 %1 %2").arg(site).arg(SiteCode::Busy));
    EXPECT_EQ(f.sink.notices.filter(QRegularExpression(QStringLiteral("^18 2 "))),
              (QStringList{QStringLiteral("18 2 %1").arg(SiteCode::Busy), QStringLiteral("18 2 %1").arg(failed(28))}));
    // An overcurrent on a site goes to the log, not into a message box.
    EXPECT_TRUE(f.sink.notices.filter(QStringLiteral("16 ")).isEmpty());

    // Other operations fail by their own category: blank check and auto selection.
    f.engine->putChipInSite(4, QString(), ChipFault::WrongDevice);
    f.engine->IdCheck(false);
    f.engine->AutoSelection(2);
    f.startAndBroadcast(1);
    EXPECT_EQ(f.engine->QuerySiteStatus(1), failed(26)) << "programmed with zeros: not blank";
    EXPECT_EQ(f.engine->QuerySiteStatus(4), failed(25));
    f.engine->AutoContinuity(true);
    f.startAndBroadcast(1);
    EXPECT_EQ(f.engine->QuerySiteStatus(3), failed(16)) << "auto continuity waits for a device in vain";
}

TEST(Sites, TheOperatorWorksTheSitesOneDeviceAtATime)
{
    SitesFixture f(kCx4);
    f.engine->putChipInSite(3, QString(), ChipFault::StuckBit);
    f.startAndBroadcast(4);
    EXPECT_EQ(f.words(), (QList<int>{0, 0, failed(28), 0}));
    EXPECT_EQ(f.engine->SiteResultText(0), "Program OK");

    // A second broadcast runs no site until a new device is ready.
    ASSERT_EQ(f.engine->BroadcastToSites(), 0);
    EXPECT_EQ(f.socketTotal(1), 1u);

    f.sink.clear();
    EXPECT_EQ(f.engine->MarkSiteFinished(1), 0);
    EXPECT_EQ(f.engine->QuerySiteStatus(1), SiteCode::Idle);
    EXPECT_EQ(f.engine->MarkSiteReady(1), 0);
    EXPECT_EQ(f.engine->QuerySiteStatus(1), SiteCode::Ready);
    EXPECT_EQ(
        f.sink.notices,
        (QStringList{QStringLiteral("18 1 %1").arg(SiteCode::Idle), QStringLiteral("18 1 %1").arg(SiteCode::Ready)}));
    // The next device of a Program run is a fresh blank chip; a faulty chip stays.
    EXPECT_EQ(f.engine->RepeatOnSite(1), 0);
    EXPECT_EQ(f.engine->RepeatOnSite(3), 0);
    EXPECT_EQ(f.words(), (QList<int>{0, 0, failed(28), 0}));
    f.engine->MarkSiteReady(2);
    ASSERT_EQ(f.engine->BroadcastToSites(), 0);
    EXPECT_EQ(f.socketTotal(1), 2u);
    EXPECT_EQ(f.socketTotal(2), 2u);
    EXPECT_EQ(f.socketTotal(3), 2u);
    EXPECT_EQ(f.socketTotal(4), 1u);
    quint32 t1 = 0, s1 = 0, moduleTotal = 0, moduleSinceReset = 0;
    ASSERT_EQ(f.engine->GetSocketModuleCounters(4, t1, s1, moduleTotal, moduleSinceReset), 0);
    EXPECT_EQ(moduleTotal, 7u) << "the module counts the insertions of all its sockets";
    EXPECT_EQ(moduleSinceReset, 7u);

    // Nothing runs before the operation is started, nor twice at once.
    f.engine->ResetRunState();
    EXPECT_NE(f.engine->BroadcastToSites(), 0);
    EXPECT_NE(f.engine->RepeatOnSite(1), 0);
    EXPECT_EQ(f.words(), (QList<int>{2, 2, 2, 2})) << "a new run finds a device ready in every socket";
    int code = 4;
    ASSERT_EQ(f.engine->RunOperation(code, true, false), 0);
    f.sink.onProgress = [&](int, int) {
        f.sink.onProgress = nullptr;
        EXPECT_NE(f.engine->RepeatOnSite(2), 0);
    };
    ASSERT_EQ(f.engine->BroadcastToSites(), 0);
    EXPECT_EQ(f.engine->QuerySiteStatus(0), f.engine->QuerySiteStatus(1)) << "site 0 is the master site";
    EXPECT_EQ(f.engine->QuerySiteStatus(5), -1);
    EXPECT_EQ(f.engine->SiteResultText(9), "");
}

TEST(Sites, AStopEndsTheBroadcastAndEverySiteAsksToStop)
{
    SitesFixture f(kCx4);
    f.engine->ResetRunState();
    int code = 4;
    ASSERT_EQ(f.engine->RunOperation(code, true, false), 0);
    f.sink.onProgress = [&](int step, int percent) {
        if (step == 5 && percent == 30)
            f.engine->StopOperation();
    };
    ASSERT_EQ(f.engine->BroadcastToSites(), 0);
    EXPECT_EQ(f.words(), (QList<int>{139, 139, 139, 139}));
    EXPECT_EQ(f.socketTotal(1), 1u) << "the device was in the socket";
    f.sink.onProgress = nullptr;

    // A new device clears it; a late STOP does not abort the next run.
    f.engine->StopOperation();
    EXPECT_EQ(f.engine->MarkSiteReady(2), 0);
    EXPECT_EQ(f.engine->RepeatOnSite(2), 0);
    EXPECT_EQ(f.engine->QuerySiteStatus(2), SiteCode::Passed);
    EXPECT_EQ(f.engine->QuerySiteStatus(1), 139);
}

TEST(Sites, EmptyModuleSlotsTakeNoPartInTheRun)
{
    SitesFixture f(kCx16E);
    f.startAndBroadcast(4);
    for (int site = 1; site <= 16; ++site) {
        SCOPED_TRACE(site);
        const bool fitted = site < 5 || site > 8;
        EXPECT_EQ(f.engine->QuerySiteStatus(site), fitted ? SiteCode::Passed : SiteCode::Idle);
        quint32 t1 = 0, s1 = 0, t2 = 0, s2 = 0;
        EXPECT_EQ(f.engine->GetSocketModuleCounters(site, t1, s1, t2, s2) == 0, fitted);
    }
    EXPECT_NE(f.engine->MarkSiteReady(6), 0);
    EXPECT_NE(f.engine->MarkSiteFinished(6), 0);
    EXPECT_NE(f.engine->RepeatOnSite(6), 0);
    EXPECT_EQ(f.sink.status.filter(QStringLiteral("PASS")).size(), 12);
}

TEST(Sites, ChipsAndCountersPersistAndTheCounterDialogResetsAModule)
{
    {
        SitesFixture f(kCx8);
        f.engine->putChipInSite(6, QString(), ChipFault::Missing);
        f.startAndBroadcast(4);
        f.engine->MarkSiteReady(5);
        f.engine->RepeatOnSite(5);
        EXPECT_EQ(f.socketTotal(5), 2u);
        EXPECT_EQ(f.socketTotal(6), 0u) << "an empty socket takes no insertion";
    }
    SitesFixture f(kCx8); // a restart on the same data root
    EXPECT_EQ(f.engine->chipInSite(5).data, std::vector<std::uint8_t>(8192, 0));
    EXPECT_EQ(f.engine->chipInSite(6).fault, ChipFault::Missing);
    EXPECT_EQ(f.socketTotal(5), 2u);
    f.startAndBroadcast(9);
    EXPECT_EQ(f.words(), (QList<int>{0, 0, 0, 0, 0, failed(15), 0, 0})) << "the programmed chips verify";
    // A single operation on a concurrent programmer works on the master site.
    f.engine->MasterSiteId(6);
    int code = 9;
    EXPECT_EQ(f.engine->RunOperation(code, false, false), 15);

    f.engine->MasterSiteId(5);
    QString total;
    testModalRunner().queue([&](QDialog& d) {
        total = static_cast<SocketModuleCounterDialog&>(d).lblTotal->text();
        d.findChild<QPushButton*>(QStringLiteral("btnReset"))->click();
        d.accept();
    });
    f.engine->ShowSocketModuleCounter();
    EXPECT_EQ(total, "7") << "module 2: sites 5 (3), 7 and 8 (2 each), 6 empty";
    f.restart();
    quint32 t1 = 0, s1 = 9, t2 = 0, s2 = 9;
    ASSERT_EQ(f.engine->GetSocketModuleCounters(5, t1, s1, t2, s2), 0);
    EXPECT_EQ(t1, 3u);
    EXPECT_EQ(s1, 0u);
    EXPECT_EQ(t2, 7u);
    EXPECT_EQ(s2, 0u);
    ASSERT_EQ(f.engine->GetSocketModuleCounters(1, t1, s1, t2, s2), 0);
    EXPECT_EQ(s2, 8u) << "the other module keeps its count";
}

TEST(Sites, TheSocketMenuPutsTheChipInTheChosenSite)
{
    SitesFixture f(kCx16E);
    QStringList offered;
    testModalRunner().queue([&](QDialog& d) {
        auto* site = d.findChild<QComboBox*>(QStringLiteral("cboSite"));
        ASSERT_NE(site, nullptr);
        auto* model = qobject_cast<QStandardItemModel*>(site->model());
        for (int i = 0; i < site->count(); ++i)
            if (model->item(i)->isEnabled())
                offered << site->itemText(i);
        site->setCurrentIndex(site->findData(10));
        d.findChild<QAction*>(QStringLiteral("actFault_stuck-bit"))->trigger();
        d.reject();
    });
    f.engine->ShowDeviceSelection();
    EXPECT_EQ(offered.size(), 12) << "sites of the empty module slot cannot be chosen";
    EXPECT_FALSE(offered.contains(QStringLiteral("Site 5")));
    EXPECT_EQ(f.engine->chipInSite(10).fault, ChipFault::StuckBit);
    EXPECT_EQ(f.engine->chipInSocket().fault, ChipFault::None) << "the single socket is left alone";
}

TEST(Sites, CommandLineListsModelsAndRunsEverySite)
{
    CliRun run = cli({"models", "--json"});
    ASSERT_EQ(run.rc, 0) << run.err.toStdString();
    const QJsonArray models = run.json().array();
    ASSERT_EQ(models.size(), 15);
    const QJsonObject cx8 = models.at(8).toObject();
    EXPECT_EQ(cx8,
              (QJsonObject{{"name", "CX-8"}, {"code", 8}, {"concurrent", true}, {"sites", 8}, {"sitesPerModule", 4}}));
    EXPECT_EQ(models.at(0).toObject()["concurrent"].toBool(), false);

    const QString zeros = TestEnvironment::tempRoot() + QStringLiteral("/zeros.bin");
    QFile file(zeros);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, '\0'));
    file.close();
    run = cli({"run", "--model", "CX-16E", "--device", "27C64", "--op", "program", "--file", zeros, "--fault",
               "2:stuck-bit,9:missing", "--json"});
    EXPECT_EQ(run.rc, 1) << run.err.toStdString();
    const QJsonArray sites = run.json().object()["sites"].toArray();
    ASSERT_EQ(sites.size(), 12) << "the installed sites";
    EXPECT_EQ(sites.at(1).toObject()["failCode"].toInt(), 28);
    EXPECT_EQ(sites.at(4).toObject()["site"].toInt(), 9);
    EXPECT_EQ(sites.at(4).toObject()["failCode"].toInt(), 15);
    EXPECT_EQ(sites.at(0).toObject()["result"].toInt(), 0);
    EXPECT_EQ(sites.at(0).toObject()["insertions"].toInt(), 1);

    // The chips stay in their sites; the stored model is left as it was.
    run = cli({"run", "--model", "cx-16e", "--device", "27C64", "--op", "verify", "--file", zeros});
    EXPECT_TRUE(run.out.startsWith(QLatin1String("Site 1: PASS\nSite 2: FAIL 28 Verify failed")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("Site 9: FAIL 15 "))) << run.out.toStdString();
    EngineFixture f;
    EXPECT_FALSE(f.engine->IsConcurrent());

    EXPECT_EQ(cli({"run", "--model", "CX-99", "--device", "27C64", "--op", "program"}).rc, 64);
    EXPECT_EQ(cli({"run", "--model", "CX-4", "--device", "27C64", "--op", "program", "--fault", "5:missing"}).rc, 64);
    // A device whose main operation is a test runs its first algorithm on every site.
    run = cli({"run", "--model", "CX-2", "--device", "74HC00", "--op", "test", "--fault", "2:functional"});
    EXPECT_EQ(run.out, "Site 1: PASS\nSite 2: FAIL 38 Functional test failed at vector 9 of 16 (pass 1).\n")
        << run.out.toStdString();
    // A single-site model runs as before.
    run = cli({"run", "--model", "RX-210", "--device", "27C64", "--op", "blank", "--json"});
    EXPECT_EQ(run.json().object()["result"].toInt(), 0);
}

// The sites of a broadcast read one after another into the one buffer; the
// file gets the master site's data (the first installed site's when the
// master's module slot is empty), and nothing when that site's read failed.
TEST(Sites, CommandLineReadSavesTheMasterSitesData)
{
    const QString zeros = TestEnvironment::tempRoot() + QStringLiteral("/zeros.bin");
    QFile file(zeros);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, '\0'));
    file.close();
    const struct {
        int model;
        const char* name;
        int master;
        const char* stuck; // sites whose programmed chip keeps a bit set
        int readSite;
    } cases[] = {{kCx4, "CX-4", 2, "1:stuck-bit,3:stuck-bit,4:stuck-bit", 2},
                 {kCx16E, "CX-16E", 5, "2:stuck-bit,16:stuck-bit", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            EngineFixture f;
            f.engine->MasterSiteId(c.master);
            f.engine->SelectProgrammerModel(c.model);
        }
        EXPECT_EQ(
            cli({"run", "--model", c.name, "--device", "27C64", "--op", "program", "--file", zeros, "--fault", c.stuck})
                .rc,
            1);
        const QString out = TestEnvironment::tempRoot() + QStringLiteral("/read-%1.bin").arg(c.model);
        CliRun run = cli({"run", "--model", c.name, "--device", "27C64", "--op", "read", "--file", out, "--json"});
        EXPECT_EQ(run.rc, 0) << run.err.toStdString();
        const QJsonObject saved = run.json().object()["file"].toObject();
        EXPECT_EQ(saved["site"].toInt(), c.readSite);
        EXPECT_EQ(saved["result"].toInt(), 0);
        QFile readBack(out);
        ASSERT_TRUE(readBack.open(QIODevice::ReadOnly));
        EXPECT_EQ(readBack.readAll(), QByteArray(8192, '\0'));
    }

    // The read site's socket is empty: no file, and the run fails.
    const QString out = TestEnvironment::tempRoot() + QStringLiteral("/none.hex");
    CliRun run =
        cli({"run", "--model", "CX-16E", "--device", "27C64", "--op", "read", "--file", out, "--fault", "1:missing"});
    EXPECT_EQ(run.rc, 1);
    EXPECT_TRUE(run.out.contains(QLatin1String("Site 1: read data not saved"))) << run.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
    // A file that cannot be written fails the run after every site has read.
    const QString unwritable = TestEnvironment::tempRoot() + QStringLiteral("/no-such-folder/read.bin");
    run = cli({"run", "--model", "CX-4", "--device", "27C64", "--op", "read", "--file", unwritable, "--json"});
    EXPECT_EQ(run.rc, 1);
    EXPECT_EQ(run.json().object()["file"].toObject()["result"].toInt(), 91);
    EXPECT_EQ(run.json().object()["sites"].toArray().size(), 4);
}

// Writing the sites' chips runs among the window's events; a step whose time
// those events overran must still end.
TEST(Sites, SlowEventsDuringAPacedStepDoNotStallIt)
{
    SitesFixture f(kCx2);
    qputenv("TESSALY_DEMO_SPEED", "0.02");
    f.sink.onProgress = [](int, int) { QTimer::singleShot(0, [] { QThread::msleep(15); }); };
    QElapsedTimer timer;
    timer.start();
    f.startAndBroadcast(4);
    EXPECT_EQ(f.words(), (QList<int>{0, 0}));
    EXPECT_LT(timer.elapsed(), 20000);
}

TEST(Sites, SimpleSerializationGivesEachSitesChipItsOwnNumberAndChecksIt)
{
    SitesFixture f(kCx4);
    // The ordinary verify is off; the stuck bit of site 3's chip (at AAA, a
    // third into a 27C64) lies under the serial number's first byte.
    f.engine->VerifyPasses(0);
    const QString log = TestEnvironment::tempRoot() + QStringLiteral("/sites-serial.log");
    ASSERT_EQ(f.engine->SetSerialization(1, 2, {}, "AAA", 0, 1, true, log, false, 1, "0A00", {}, {}, 0), 0);
    f.engine->VerifySerialNumber(true);
    f.engine->putChipInSite(3, QString(), ChipFault::StuckBit);
    f.startAndBroadcast(4);

    EXPECT_EQ(f.words(), (QList<int>{0, 0, failed(28), 0}));
    EXPECT_TRUE(f.engine->siteErrorText(3).startsWith("Serial number verify failed at address 000AAA"))
        << f.engine->siteErrorText(3).toStdString();
    for (int site = 1; site <= 4; ++site) {
        const VirtualChip chip = f.engine->chipInSite(site);
        EXPECT_EQ(chip.data[0xAAA], site == 3 ? 0x0B : 0x0A) << site;
        EXPECT_EQ(chip.data[0xAAB], site - 1) << site;
        EXPECT_EQ(chip.data[0xAAC], 0) << "the rest is the pattern";
    }
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    for (int site = 1; site <= 4; ++site)
        EXPECT_TRUE(lines[site - 1].endsWith(QStringLiteral("  0A0%1  27C64  %2")
                                                 .arg(site - 1)
                                                 .arg(site == 3 ? QStringLiteral("FAILED") : QStringLiteral("PASSED"))))
            << lines[site - 1].toStdString();
    EXPECT_EQ(f.engine->SerializationValue({}).toLongLong(), 0x0A04);
}
