#include "EngineTestSupport.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

TEST(DeviceDatabase, HoldsRealDevicesAndEveryCapabilityIsReachable)
{
    EngineFixture f;
    const auto& devices = f.engine->deviceDatabase().devices();
    ASSERT_GE(devices.size(), 60u);

    // Each branch of the tabs, rows and display lines needs some device.
    const std::vector<std::pair<const char*, std::function<bool(const DeviceInfo&)>>> capabilities = {
        {"range", [](const DeviceInfo& d) { return d.hasRange; }},
        {"byte order", [](const DeviceInfo& d) { return d.hasByteOrder; }},
        {"sets", [](const DeviceInfo& d) { return d.hasSets; }},
        {"vectors", [](const DeviceInfo& d) { return d.hasVectors; }},
        {"no blank check", [](const DeviceInfo& d) { return !d.canBlankCheck; }},
        {"erase", [](const DeviceInfo& d) { return d.canErase; }},
        {"erase & blank", [](const DeviceInfo& d) { return d.canEraseAndBlank; }},
        {"plain secure", [](const DeviceInfo& d) { return d.canSecure && d.securityOptions.isEmpty(); }},
        {"named security", [](const DeviceInfo& d) { return !d.securityOptions.isEmpty(); }},
        {"continuity only", [](const DeviceInfo& d) { return d.hasContinuity && !d.hasIdCheck; }},
        {"auto continuity", [](const DeviceInfo& d) { return d.hasAutoContinuity; }},
        {"id check", [](const DeviceInfo& d) { return d.hasIdCheck; }},
        {"no continuity", [](const DeviceInfo& d) { return !d.hasContinuity; }},
        {"no plain continuity", [](const DeviceInfo& d) { return d.noPlainContinuity; }},
        {"cannot read", [](const DeviceInfo& d) { return !d.canRead; }},
        {"compare", [](const DeviceInfo& d) { return d.canCompare; }},
        {"sum", [](const DeviceInfo& d) { return d.canSum; }},
        {"main operation test", [](const DeviceInfo& d) { return d.mainOperationIsTest; }},
        {"verify kind 2", [](const DeviceInfo& d) { return d.verifyKind == 2; }},
        {"verify twice", [](const DeviceInfo& d) { return d.canVerifyTwice; }},
        {"test twice", [](const DeviceInfo& d) { return d.canTestTwice; }},
        {"test once only", [](const DeviceInfo& d) { return d.hasVectors && !d.canTestTwice; }},
        {"buffer settings", [](const DeviceInfo& d) { return d.hasBufferSettings; }},
        {"secure in verify", [](const DeviceInfo& d) { return d.secureInVerify == -1; }},
        {"auto range", [](const DeviceInfo& d) { return d.hasAutoRange; }},
        {"encryption", [](const DeviceInfo& d) { return d.hasEncryption; }},
        {"lock blank/erase row", [](const DeviceInfo& d) { return d.lockBlankEraseRow; }},
        {"stapl", [](const DeviceInfo& d) { return d.staplMode && d.name.startsWith(QLatin1String("STAPL")); }},
        {"keep file type", [](const DeviceInfo& d) { return d.keepFileTypeAfterEdit; }},
        {"fuse map", [](const DeviceInfo& d) { return d.fuseMap; }},
        {"execute Flash", [](const DeviceInfo& d) { return d.executeEntries.contains(QStringLiteral("Flash")); }},
        {"execute P_Check", [](const DeviceInfo& d) { return d.executeEntries.contains(QStringLiteral("P_Check")); }},
        {"special settings with E-FIELD",
         [](const DeviceInfo& d) {
             return d.specialSettingNames.contains(QStringLiteral("E-FIELD")) && d.specialSettingNames.size() > 1;
         }},
        {"extra operations", [](const DeviceInfo& d) { return d.values.contains(QStringLiteral("extra_operations")); }},
        {"CMD_NOCHIP",
         [](const DeviceInfo& d) {
             return d.values.value(QStringLiteral("EXTRA_CMDS")).contains(QStringLiteral("CMD_NOCHIP"));
         }},
        {"virgin 0",
         [](const DeviceInfo& d) {
             return d.values.value(QStringLiteral("algcfg.virgin")).endsWith(QLatin1Char('0'));
         }},
    };
    for (const auto& [name, has] : capabilities)
        EXPECT_TRUE(std::any_of(devices.begin(), devices.end(), has)) << "no device with " << name;

    for (const char* name :
         {"Corvane Diagnostics", "Brisco Diagnostics", "GAL16V8", "GAL22V10", "ATF1502AS", "28C256"}) {
        const bool found = std::any_of(devices.begin(), devices.end(),
                                       [&](const DeviceInfo& d) { return d.name.endsWith(QLatin1String(name)); });
        EXPECT_TRUE(found) << name;
    }
}

TEST(DeviceDatabase, OrganizationAndPackageOfTheSelectedDevice)
{
    EngineFixture f;
    EXPECT_EQ(f.engine->DeviceName(), "No Device Selected");
    const struct {
        const char* device;
        const char* decimal;
        const char* hex;
        const char* package;
        int size;
    } cases[] = {
        {"27c256", "32K x 8", "8000 x 8", "DIP28", 32768},
        {"M27C1024", "64K x 16", "10000 x 16", "DIP40", 131072},
        {"GAL16V8", "2194 fuses", "892 fuses", "DIP20", 2194},
        {"W25Q128JV", "16M x 8", "1000000 x 8", "SOIC8", 16777216},
        {"74HC00", "", "", "DIP14", 0},
    };
    for (const auto& c : cases) {
        f.select(QString::fromLatin1(c.device));
        EXPECT_EQ(f.engine->DeviceOrganization(false), c.decimal) << c.device;
        EXPECT_EQ(f.engine->DeviceOrganization(true), c.hex) << c.device;
        EXPECT_EQ(f.engine->DevicePackage(), c.package) << c.device;
        EXPECT_EQ(f.engine->DeviceSize(), c.size) << c.device;
    }
}

TEST(DeviceDatabase, LoadResults)
{
    const QString folder = TestEnvironment::tempRoot() + QStringLiteral("/algo");
    QDir().mkpath(folder);
    // Each load also runs after the revision was asked for (which reads the
    // file for the load to take), with the same result.
    auto loadFrom = [&](const QString& name) {
        qputenv("TESSALY_ALGO_DIR", QFile::encodeName(folder));
        int rc = -1;
        for (const bool revisionFirst : {false, true}) {
            DemoEngine engine;
            if (revisionFirst)
                engine.AlgorithmDbRevision();
            const int loaded = engine.LoadAlgorithmDatabase(name);
            EXPECT_EQ(engine.InitStatus() != 0, loaded != 0);
            if (revisionFirst) {
                EXPECT_EQ(loaded, rc) << "revision asked first";
            }
            rc = loaded;
        }
        qputenv("TESSALY_ALGO_DIR", QFile::encodeName(TestEnvironment::algorithmFolder()));
        return rc;
    };

    // Missing.
    const int missing = loadFrom(QStringLiteral("corvanealg.db"));
    EXPECT_NE(missing, 0);
    EXPECT_NE(missing, 0x71);

    // Found without regard to case, under the name the messages use.
    QFile::copy(TestEnvironment::algorithmFolder() + QStringLiteral("/corvanealg.db"),
                folder + QStringLiteral("/CorvaneAlg.db"));
    EXPECT_EQ(loadFrom(QStringLiteral("corvanealg.db")), 0);

    // A path is not a name.
    EXPECT_NE(loadFrom(QStringLiteral("../algo/CorvaneAlg.db")), 0);

    // Another schema version is a version mismatch.
    QFile::remove(folder + QStringLiteral("/CorvaneAlg.db"));
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {folder + QStringLiteral("/corvanealg.db"),
                  QStringLiteral("CREATE TABLE meta(key TEXT, value TEXT); "
                                 "INSERT INTO meta VALUES('schema_version','1');")});
    ASSERT_TRUE(sqlite.waitForFinished());
    EXPECT_EQ(loadFrom(QStringLiteral("corvanealg.db")), 0x71);

    // Not a database at all.
    QFile::remove(folder + QStringLiteral("/corvanealg.db"));
    QFile junk(folder + QStringLiteral("/corvanealg.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not sqlite");
    junk.close();
    const int unreadable = loadFrom(QStringLiteral("corvanealg.db"));
    EXPECT_NE(unreadable, 0);
    EXPECT_NE(unreadable, 0x71);
}

TEST(DeviceDatabase, TheFileReadForTheRevisionServesOnlyTheLoadOfThatFile)
{
    DemoEngine shipped;
    ASSERT_EQ(shipped.LoadAlgorithmDatabase(QStringLiteral("corvanealg.db")), 0);

    DemoEngine engine;
    EXPECT_EQ(engine.AlgorithmDbRevision(), shipped.AlgorithmDbRevision()) << "the revision before the load";
    ASSERT_EQ(engine.LoadAlgorithmDatabase(QStringLiteral("corvanealg.db")), 0);
    EXPECT_EQ(engine.deviceDatabase().devices().size(), shipped.deviceDatabase().devices().size());
    EXPECT_EQ(engine.AlgorithmDbRevision(), shipped.AlgorithmDbRevision());

    // Read for the revision in one folder, loaded from another: the other folder counts.
    DemoEngine moved;
    EXPECT_EQ(moved.AlgorithmDbRevision(), shipped.AlgorithmDbRevision());
    const QString empty = TestEnvironment::tempRoot() + QStringLiteral("/empty");
    QDir().mkpath(empty);
    qputenv("TESSALY_ALGO_DIR", QFile::encodeName(empty));
    EXPECT_NE(moved.LoadAlgorithmDatabase(QStringLiteral("corvanealg.db")), 0);
    EXPECT_TRUE(moved.deviceDatabase().devices().empty());
    qputenv("TESSALY_ALGO_DIR", QFile::encodeName(TestEnvironment::algorithmFolder()));
}
