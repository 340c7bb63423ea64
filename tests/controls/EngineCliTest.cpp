#include "EngineTestSupport.h"

#include "EngineCli.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(EngineCli, DevicesAsJson)
{
    const CliRun run = cli({"devices", "--search", "w25q", "--json"});
    ASSERT_EQ(run.rc, 0) << run.err.toStdString();
    const QJsonArray devices = run.json().array();
    ASSERT_EQ(devices.size(), 5);
    for (const QJsonValue& v : devices)
        for (const char* key : {"name", "maker", "package", "size", "width"})
            EXPECT_TRUE(v.toObject().contains(QLatin1String(key))) << key;
    const QJsonObject last = devices.last().toObject();
    EXPECT_EQ(last["name"].toString(), "W25Q128JV");
    EXPECT_EQ(last["size"].toDouble(), 16777216.0);
    EXPECT_EQ(last["width"].toInt(), 8);
    EXPECT_EQ(last["maker"].toString(), "Winbond");

    EXPECT_EQ(cli({"devices", "--json"}).json().array().size(), 80);
}

TEST(EngineCli, LoadReportsFormatSizeLoadedAndChecksum)
{
    const QString hex = TestEnvironment::tempRoot() + QStringLiteral("/c.hex");
    ASSERT_EQ(srecCat({"-generate", "0x10", "0x20", "-constant", "0x02", "-o", hex, "-intel"}), 0);
    CliRun run = cli({"load", "--device", "27C64", "--default", "0", hex, "--json"});
    ASSERT_EQ(run.rc, 0) << run.err.toStdString();
    QJsonObject o = run.json().object();
    EXPECT_EQ(o["format"].toString(), "Intel HEX");
    EXPECT_EQ(o["size"].toInt(), 8192);
    EXPECT_EQ(o["loaded"].toInt(), 16);
    EXPECT_EQ(o["checksum"].toDouble(), 32.0);

    run = cli({"load", "--device", "27C64", "--default", "0", "--method", "1", "--type", "2", hex, "--json"});
    EXPECT_EQ(run.json().object()["checksum"].toDouble(), 8 * 0x0202);

    QFile bad(TestEnvironment::tempRoot() + QStringLiteral("/bad.hex"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(":0400000001020304FF\n");
    bad.close();
    run = cli({"load", "--device", "27C64", bad.fileName(), "--json"});
    EXPECT_NE(run.rc, 0);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("bad.hex was not loaded"))) << run.err.toStdString();

    EXPECT_NE(cli({"load", "--device", "NoSuchPart", hex}).rc, 0);
    EXPECT_EQ(cli({"load", hex}).rc, 64);
}

TEST(EngineCli, RunUsesThePersistentSockets)
{
    const QString data = TestEnvironment::tempRoot() + QStringLiteral("/p.bin");
    QFile file(data);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = randomBytes(8192, 77);
    file.write(bytes);
    file.close();

    CliRun run = cli({"run", "--device", "AT28C64B", "--op", "program", "--file", data, "--json"});
    ASSERT_EQ(run.rc, 0) << run.out.toStdString() << run.err.toStdString();
    QJsonObject o = run.json().object();
    EXPECT_EQ(o["result"].toInt(), 0);
    EXPECT_EQ(o["error"].toString(), "");
    const QJsonArray status = o["status"].toArray();
    EXPECT_TRUE(status.contains(QJsonValue("Verify passed")));
    EXPECT_EQ(status.last().toString(), "PASS");

    // Another invocation, same socket: the chip keeps its data.
    run = cli({"run", "--device", "AT28C64B", "--op", "verify", "--file", data, "--json"});
    EXPECT_EQ(run.json().object()["result"].toInt(), 0);
    const QString out = TestEnvironment::tempRoot() + QStringLiteral("/read.bin");
    run = cli({"run", "--device", "AT28C64B", "--op", "read", "--file", out, "--json"});
    EXPECT_EQ(run.json().object()["result"].toInt(), 0);
    QFile readBack(out);
    ASSERT_TRUE(readBack.open(QIODevice::ReadOnly));
    EXPECT_EQ(readBack.readAll(), bytes);

    // Socket 2 holds a blank chip.
    run = cli({"run", "--device", "AT28C64B", "--op", "verify", "--file", data, "--socket", "2", "--json"});
    EXPECT_EQ(run.rc, 1);
    EXPECT_EQ(run.json().object()["result"].toInt(), 28);
    EXPECT_TRUE(run.json().object()["error"].toString().startsWith(QLatin1String("Verify failed at address 000000")));

    run = cli({"run", "--device", "AT28C64B", "--op", "secure", "--json"});
    EXPECT_EQ(run.json().object()["result"].toInt(), 0);
    run = cli({"run", "--device", "AT28C64B", "--op", "read", "--json"});
    EXPECT_EQ(run.json().object()["result"].toInt(), 27);

    run = cli({"run", "--device", "74HC00", "--op", "test", "--fault", "functional", "--json"});
    EXPECT_EQ(run.json().object()["result"].toInt(), 38);

    EXPECT_EQ(cli({"run", "--device", "27C64", "--op", "fly"}).rc, 64);
}

// --help and --version answer on standard output and succeed; anything unknown is a usage error.
TEST(EngineCli, HelpAndVersion)
{
    const CliRun help = cli({"--help"});
    EXPECT_EQ(help.rc, 0);
    EXPECT_TRUE(help.out.startsWith(QLatin1String("usage: tessaly-engine devices"))) << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty());

    const CliRun version = cli({"--version"});
    EXPECT_EQ(version.rc, 0);
    EXPECT_EQ(version.out, QStringLiteral("tessaly-engine (Tessaly) " TESSALY_VERSION_STRING "\ndemo engine 3.2.21\n"));

    const CliRun unknown = cli({"--frobnicate"});
    EXPECT_EQ(unknown.rc, 64);
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_TRUE(unknown.err.contains(QLatin1String("unknown command --frobnicate")));
}

TEST(EngineCli, AReadWhoseFileCannotBeWrittenFails)
{
    const QString out = TestEnvironment::tempRoot() + QStringLiteral("/no-such-folder/read.hex");
    CliRun run = cli({"run", "--device", "27C64", "--op", "read", "--file", out});
    EXPECT_EQ(run.rc, 1);
    EXPECT_FALSE(run.out.contains(QLatin1String("PASS"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("FAIL: Cannot write"))) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("Cannot write"))) << run.err.toStdString();

    run = cli({"run", "--device", "27C64", "--op", "read", "--file", out, "--json"});
    EXPECT_EQ(run.rc, 1);
    const QJsonObject o = run.json().object();
    EXPECT_EQ(o["result"].toInt(), 91);
    EXPECT_FALSE(o["status"].toArray().contains(QJsonValue("PASS")));
    EXPECT_FALSE(QFileInfo::exists(out));
}
