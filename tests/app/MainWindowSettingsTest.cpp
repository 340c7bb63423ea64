#include "FindControl.h"
#include "PasswordHash.h"
#include "Paths.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedModalRunner.h"
#include "SettingsStore.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "Twips.h"
#include "frmMain.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

QString stored(const char* section, const char* key)
{
    return SettingsStore().readText(QLatin1String(section), QLatin1String(key), QStringLiteral("<missing>"));
}

QVariantList lastArgs(const RecordingEngine& engine, DispId id)
{
    const QList<EngineCall> calls = engine.callsOf(id);
    return calls.isEmpty() ? QVariantList{} : calls.last().args;
}

} // namespace

TEST(MainWindowSettings, FirstStartWithAnEmptyStoreThenExitWritesTheDefaults)
{
    RecordingEngine engine;
    StartupValues startup;
    {
        frmMain main(engine, startup);
        main.Form_Load();
        ASSERT_FALSE(main.blnTerminate);
        EXPECT_EQ(main.lngNumCopies, 1);
        main.close();
    }
    struct Expected {
        const char* section;
        const char* key;
        QString value;
    };
    const Expected expected[] = {
        {"Configuration", "bNoviceMode", QStringLiteral("True")},
        {"Configuration", "bBeepOn", QStringLiteral("True")},
        {"Configuration", "udtCSumType", QStringLiteral("1")},
        {"Configuration", "udtByteOrder", QStringLiteral("1")},
        {"Configuration", "lngSetWidth", QStringLiteral("1")},
        {"Configuration", "lngSetBanks", QStringLiteral("1")},
        {"Configuration", "blnEntireDevice", QStringLiteral("True")},
        {"Device", "NumDevices", QStringLiteral("1")},
        {"Ledgerline", "Job File Directory", Paths::applicationFolder()},
        {"Ledgerline", "Operator Password Hash", QString()},
        {"Data Capture", "Report File", TestEnvironment::dataRoot() + QStringLiteral("/Corvane/DataCaptureReport.Txt")},
        {"Skuahdlr", "Serial Number", QStringLiteral("SNSkua")},
        {"Skuahdlr", "bDoTADTest", QStringLiteral("True")},
        {"Settings", "ShowInHex", QStringLiteral("True")},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(stored(e.section, e.key), e.value) << e.section << " / " << e.key;
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(SettingsStore().readText(QStringLiteral("Ledgerline"), QStringLiteral("Operator Parameter%1").arg(n)),
                  QStringLiteral("FFFF"));
    EXPECT_NE(stored("Settings", "MainWidth"), QStringLiteral("<missing>"));
    EXPECT_NE(stored("Settings", "MainLeft"), QStringLiteral("<missing>"));
}

TEST(MainWindowSettings, StoredSettingsReachTheEngineAndTheQuantityBoxAtStart)
{
    {
        SettingsStore store;
        store.writeInt(QStringLiteral("Device"), QStringLiteral("NumDevices"), 250);
        store.writeBool(QStringLiteral("Configuration"), QStringLiteral("bBeepOn"), false);
        store.writeBool(QStringLiteral("Configuration"), QStringLiteral("Matching ChipPin and Socket"), true);
        store.writeBool(QStringLiteral("Configuration"), QStringLiteral("bNoviceMode"), true);
        store.writeInt(QStringLiteral("Handler"), QStringLiteral("Type"), 3);
        store.writeBool(QStringLiteral("Configuration"), QStringLiteral("blnEntireDevice"), false);
        store.writeInt(QStringLiteral("Configuration"), QStringLiteral("lngLowWordRange"), 16);
        store.writeInt(QStringLiteral("Configuration"), QStringLiteral("lngHighWordRange"), 255);
        store.writeText(QStringLiteral("Ledgerline"), QStringLiteral("Operator Password Hash"),
                        PasswordHash::hash(QStringLiteral("op-secret")));
        store.writeText(QStringLiteral("Skuahdlr"), QStringLiteral("Serial Number"), QStringLiteral("SN-77"));
        ASSERT_TRUE(store.sync());
    }
    RecordingEngine engine;
    StartupValues startup;
    frmMain main(engine, startup);
    main.Form_Load();
    EXPECT_EQ(main.lngNumCopies, 250);
    EXPECT_EQ(main.txtNumCopies->text(), QStringLiteral("250"));
    EXPECT_EQ(lastArgs(engine, DispId::BeepOn), QVariantList{false});
    EXPECT_EQ(lastArgs(engine, DispId::SetChipPinMatch), QVariantList{true});
    EXPECT_EQ(lastArgs(engine, DispId::NoviceMode), QVariantList{false}) << "a handler forces novice mode off";
    EXPECT_EQ(lastArgs(engine, DispId::RangeStart), QVariantList{16});
    EXPECT_EQ(lastArgs(engine, DispId::RangeStop), QVariantList{255});
    EXPECT_FALSE(main.pgmrData().IsEntireDeviceRange());
    EXPECT_EQ(main.pgmrData().strSerialNumber, QStringLiteral("SN-77"));

    // No programmer port: the engine gets the program's password as its hash.
    const QVariantList hash = lastArgs(engine, DispId::SetOperatorPasswordHash);
    ASSERT_EQ(hash.size(), 1);
    EXPECT_TRUE(PasswordHash::verify(hash[0].toString(), QStringLiteral("op-secret")));
    for (const EngineCall& call : engine.calls())
        for (const QVariant& arg : call.args)
            EXPECT_NE(arg.toString(), QStringLiteral("op-secret")) << dispIdName(call.id).toStdString();
    main.close();
}

TEST(MainWindowSettings, DefaultConfigureThenExitResetsTheConfigurationButKeepsBeepAndDataCapture)
{
    {
        SettingsStore store;
        store.writeBool(QStringLiteral("Configuration"), QStringLiteral("bBeepOn"), false);
        store.writeInt(QStringLiteral("Handler"), QStringLiteral("Type"), 1);
        store.writeText(QStringLiteral("Ledgerline"), QStringLiteral("Job File Directory"), QStringLiteral("/jobs"));
        store.writeText(QStringLiteral("Data Capture"), QStringLiteral("File Path"), QStringLiteral("/capture"));
        ASSERT_TRUE(store.sync());
    }
    RecordingEngine engine;
    StartupValues startup;
    {
        frmMain main(engine, startup);
        main.Form_Load();
        main.pgmrData().SetDefaultConfig();
        EXPECT_EQ(main.pgmrData().udtParallelPort, 1);
        main.close();
    }
    EXPECT_EQ(stored("Handler", "Type"), QStringLiteral("0"));
    EXPECT_EQ(stored("Ledgerline", "Job File Directory"), QString());
    EXPECT_EQ(stored("Configuration", "bBeepOn"), QStringLiteral("False"));
    EXPECT_EQ(stored("Data Capture", "File Path"), QStringLiteral("/capture"));
}

TEST(MainWindowSettings, AMinimizedWindowKeepsThePreviousPlacement)
{
    {
        SettingsStore store;
        store.writeInt(QStringLiteral("Settings"), QStringLiteral("MainWidth"), 1234);
        ASSERT_TRUE(store.sync());
    }
    RecordingEngine engine;
    StartupValues startup;
    {
        frmMain main(engine, startup);
        main.Form_Load();
        main.setWindowState(Qt::WindowMinimized);
        ASSERT_TRUE(main.isMinimized());
        main.close();
    }
    EXPECT_EQ(stored("Settings", "MainWidth"), QStringLiteral("1234"));
}

TEST(MainWindowSettings, TheMenusOpenTheConfigurationDialogs)
{
    RecordingEngine engine;
    StartupValues startup;
    frmMain main(engine, startup);
    main.Form_Load();
    EXPECT_EQ(control<QAction>(main, "mnuConfigure")->text(), QStringLiteral("&Configure"));
    EXPECT_EQ(control<QAction>(main, "mnuOptions")->text(), QStringLiteral("&Options"));
    testModalRunner().queue([](QDialog& d) { d.reject(); });
    control<QAction>(main, "mnuConfigure")->trigger();
    testModalRunner().queue([](QDialog& d) { d.reject(); });
    control<QAction>(main, "mnuOptions")->trigger();
    EXPECT_EQ(testModalRunner().shown(), (QStringList{QStringLiteral("frmConfigure"), QStringLiteral("frmOptions")}));
    main.close();
}

TEST(MainWindowSettings, AStoredPositionOffEveryScreenOpensTheWindowWhereItIsSeen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        int left, top;
        QPoint opened;
    } cases[] = {
        {1500, 900, QPoint(Twips::toPixels(1500), Twips::toPixels(900))},
        {Twips::fromPixels(screen.right() + 50), 900, QPoint(0, 0)},
        {-200000, 900, QPoint(0, 0)},
        {1500, Twips::fromPixels(screen.bottom() + 10), QPoint(0, 0)},
        {1500, -3000, QPoint(0, 0)},
    };
    for (const auto& c : cases) {
        {
            SettingsStore store;
            store.writeInt(QStringLiteral("Settings"), QStringLiteral("MainLeft"), c.left);
            store.writeInt(QStringLiteral("Settings"), QStringLiteral("MainTop"), c.top);
            ASSERT_TRUE(store.sync());
        }
        RecordingEngine engine;
        StartupValues startup;
        frmMain main(engine, startup);
        main.Form_Load();
        EXPECT_EQ(main.pos(), c.opened) << c.left << ", " << c.top;
        EXPECT_TRUE(screen.intersects(main.frameGeometry()));
    }
}
