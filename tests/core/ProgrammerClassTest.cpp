#include "DefaultSettings.h"
#include "MainWindowSettings.h"
#include "PasswordHash.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "SettingsStore.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString rawStoreFile()
{
    QFile f(SettingsStore::userFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

class ProgrammerClassTest : public testing::Test {
protected:
    std::unique_ptr<ProgrammerClass> create()
    {
        return std::make_unique<ProgrammerClass>(engine, store, [this] { return quantity; });
    }
    QString stored(const QString& section, const QString& key)
    {
        return SettingsStore().readText(section, key, QStringLiteral("<missing>"));
    }

    RecordingEngine engine;
    SettingsStore store;
    int quantity = 1;
};

} // namespace

TEST_F(ProgrammerClassTest, FirstStartWithAnEmptyStoreWritesTheDefaultsAtExit)
{
    {
        auto pgmrData = create();
        EXPECT_EQ(pgmrData->udtPgmrType, 13);
        EXPECT_EQ(pgmrData->udtParallelPort, 0);
        EXPECT_EQ(pgmrData->lgrType, 1);
        EXPECT_TRUE(pgmrData->blnBufferEmpty);
        EXPECT_FALSE(pgmrData->blnDeviceSelected);
        EXPECT_FALSE(pgmrData->IsEntireDeviceRange());
        EXPECT_FALSE(pgmrData->HasOperatorPassword());
        EXPECT_TRUE(pgmrData->strJobName.isEmpty());
        MainWindowSettings main;
        main.Load(store);
        main.Save(store);
        RangeSettings range;
        range.Load(store);
        range.Save(store);
        ASSERT_TRUE(pgmrData->SaveConfigData());
    }

    for (const DefaultSetting& e : defaultSettings())
        EXPECT_EQ(stored(e.section, e.key), e.text) << e.section.toStdString() << " / " << e.key.toStdString();
    // Row 8 of the option grids is not stored.
    for (const char* prefix :
         {"", "USR_PGM_", "USR_VFY_", "USR_READ_", "USR_BLANKCHECK_", "USR_TEST_", "USR_SECURE_", "USR_ERASE_"})
        EXPECT_EQ(stored("Configuration", QStringLiteral("%1CB_8").arg(QLatin1String(prefix))),
                  QStringLiteral("<missing>"));
    // The window size is written only when the window is not minimized.
    EXPECT_EQ(stored("Settings", QStringLiteral("MainWidth")), QStringLiteral("<missing>"));
}

TEST_F(ProgrammerClassTest, EverySettingRoundTripsThroughASaveAndALoad)
{
    {
        auto p = create();
        p->strFileName = QStringLiteral("pattern.hex");
        p->strFilePath = QStringLiteral("/data/patterns");
        p->strFileDrive = QStringLiteral("D:");
        p->udtHandlerType = 3;
        p->bEnableMarkEditor = true;
        p->bEnableCenterOfRotation = true;
        p->lngMasterSiteID = 4;
        p->udtCSumMethod = 1;
        p->lngDefBufVal = 255;
        p->bClearBeforeRead = false;
        p->udtCSumType = 2;
        p->blnAutoFileID = false;
        p->blnAutoLowAddr = false;
        p->blnLoadEntireFile = false;
        p->blnAutoBufLoad = true;
        p->bNoviceMode = false;
        p->bBeepOn = false;
        p->blnSaveEntireContents = false;
        p->blnClearLoad = false;
        p->lngLowAddrSave = 16;
        p->lngHighAddrSave = 0x7FFFF;
        p->lngLowAddrLoad = 32;
        p->lngHighAddrLoad = 0xFFFFFFFFu;
        p->lngBufLoadAddr = 64;
        p->udtByteOrder = 0;
        p->lngSetWidth = 4;
        p->lngSetBanks = 2;
        p->lngPosSingle = 3;
        p->lngBankSingle = 1;
        p->udtSetMode = 1;
        p->udtVectorDisplay = 2;
        p->udtVectorXValue = 4;
        p->lngVectorSeed = 65535;
        p->udtRadix = 1;
        p->bMatchChipPinAndSocket = true;
        p->bOperatorMode = true;
        p->strJobName = QStringLiteral("LastJob");
        p->strJobDir = QStringLiteral("/jobs");
        p->bVerifyChecksum = false;
        p->bRemindToVerifyChecksum = false;
        p->strDataCaptureFileName = QStringLiteral("DCTest.Dat");
        p->strDataCaptureJobPath = QStringLiteral("/dc/jobs");
        p->strDataCaptureFilePath = QStringLiteral("/dc/files");
        p->strDataCaptureReportFileName = QStringLiteral("/dc/report.txt");
        p->lngDCDiffColor = 0x00FF00;
        for (int t = 0; t < 8; ++t)
            for (int b = 0; b < 7; ++b) {
                p->setIntUserCheckbox(t, b, qint16((t + b) % 3));
                p->setIntUserListboxIndex(t, b, qint16(t * 10 + b));
            }
        ASSERT_TRUE(p->SaveConfigData());
    }
    EXPECT_EQ(stored("Configuration", QStringLiteral("bBeepOn")), QStringLiteral("False"));
    EXPECT_EQ(stored("Configuration", QStringLiteral("lngHighAddrLoad")), QStringLiteral("4294967295"));
    EXPECT_EQ(stored("Ledgerline", QStringLiteral("Job Name")), QStringLiteral("LastJob"));

    auto p = create();
    EXPECT_EQ(p->strFileName, QStringLiteral("pattern.hex"));
    EXPECT_EQ(p->strFilePath, QStringLiteral("/data/patterns"));
    EXPECT_EQ(p->strFileDrive, QStringLiteral("D:"));
    EXPECT_EQ(p->udtHandlerType, 3);
    EXPECT_TRUE(p->bEnableMarkEditor);
    EXPECT_TRUE(p->bEnableCenterOfRotation);
    EXPECT_EQ(p->lngMasterSiteID, 4);
    EXPECT_EQ(p->udtCSumMethod, 1);
    EXPECT_EQ(p->lngDefBufVal, 255);
    EXPECT_FALSE(p->bClearBeforeRead);
    EXPECT_EQ(p->udtCSumType, 2);
    EXPECT_FALSE(p->blnAutoFileID);
    EXPECT_FALSE(p->blnAutoLowAddr);
    EXPECT_FALSE(p->blnLoadEntireFile);
    EXPECT_TRUE(p->blnAutoBufLoad);
    EXPECT_FALSE(p->bNoviceMode);
    EXPECT_FALSE(p->bBeepOn);
    EXPECT_FALSE(p->blnSaveEntireContents);
    EXPECT_FALSE(p->blnClearLoad);
    EXPECT_EQ(p->lngLowAddrSave, 16);
    EXPECT_EQ(p->lngHighAddrSave, 0x7FFFF);
    EXPECT_EQ(p->lngLowAddrLoad, 32u);
    EXPECT_EQ(p->lngHighAddrLoad, 0xFFFFFFFFu);
    EXPECT_EQ(p->lngBufLoadAddr, 64);
    EXPECT_EQ(p->udtByteOrder, 0);
    EXPECT_EQ(p->lngSetWidth, 4);
    EXPECT_EQ(p->lngSetBanks, 2);
    EXPECT_EQ(p->lngPosSingle, 3);
    EXPECT_EQ(p->lngBankSingle, 1);
    EXPECT_EQ(p->udtSetMode, 1);
    EXPECT_EQ(p->udtVectorDisplay, 2);
    EXPECT_EQ(p->udtVectorXValue, 4);
    EXPECT_EQ(p->lngVectorSeed, 65535);
    EXPECT_EQ(p->udtRadix, 1);
    EXPECT_TRUE(p->bMatchChipPinAndSocket);
    EXPECT_TRUE(p->bOperatorMode);
    EXPECT_TRUE(p->strJobName.isEmpty()) << "the stored job name is not used at start";
    EXPECT_FALSE(p->bAutoLoadJob);
    EXPECT_EQ(p->strJobDir, QStringLiteral("/jobs"));
    EXPECT_FALSE(p->bVerifyChecksum);
    EXPECT_FALSE(p->bRemindToVerifyChecksum);
    EXPECT_EQ(p->strDataCaptureFileName, QStringLiteral("DCTest.Dat"));
    EXPECT_EQ(p->strDataCaptureJobPath, QStringLiteral("/dc/jobs"));
    EXPECT_EQ(p->strDataCaptureFilePath, QStringLiteral("/dc/files"));
    EXPECT_EQ(p->strDataCaptureReportFileName, QStringLiteral("/dc/report.txt"));
    EXPECT_EQ(p->lngDCDiffColor, 0x00FF00);
    for (int t = 0; t < 8; ++t)
        for (int b = 0; b < 7; ++b) {
            EXPECT_EQ(p->intUserCheckbox(t, b), (t + b) % 3) << t << "," << b;
            EXPECT_EQ(p->intUserListboxIndex(t, b), t * 10 + b) << t << "," << b;
        }
    // Values that are not persisted come back at their creation values.
    EXPECT_EQ(p->udtPgmrType, 13);
    EXPECT_EQ(p->udtParallelPort, 0);
    EXPECT_EQ(p->lngBufferOffset, 0);
}

TEST_F(ProgrammerClassTest, MainWindowAndRangeSettingsRoundTrip)
{
    MainWindowSettings out;
    out.NumDevices = 250;
    out.ShowInHex = false;
    out.PrimarySource = QStringLiteral("TRAY1");
    out.AlternateSource = QStringLiteral("TRAY2");
    out.PrimaryDestination = QStringLiteral("TRAY3");
    out.AlternateDestination = QStringLiteral("TRAY4");
    out.Marker = QStringLiteral("ACME");
    out.Package = QStringLiteral("PLCC32");
    out.DoRejectAlignment = false;
    out.LgrAutoFileDirectory = QStringLiteral("/auto");
    out.LgrInlineFileName = QStringLiteral("inline.job");
    out.bDoTADTest = false;
    out.SystemCheck = 2;
    out.SerialNumber = QStringLiteral("SN1234");
    out.Save(store);
    SaveMainWindowPlacement(store, 150, 300, 9390, 6790);
    RangeSettings range;
    range.blnEntireDevice = false;
    range.lngLowWordRange = 0x100;
    range.lngHighWordRange = 0x1FF;
    range.Save(store);
    ASSERT_TRUE(store.sync());

    SettingsStore other;
    MainWindowSettings in;
    in.Load(other);
    EXPECT_EQ(in.NumDevices, 250);
    EXPECT_EQ(in.MainLeft, 150);
    EXPECT_EQ(in.MainTop, 300);
    EXPECT_FALSE(in.ShowInHex);
    EXPECT_EQ(in.PrimarySource, QStringLiteral("TRAY1"));
    EXPECT_EQ(in.AlternateSource, QStringLiteral("TRAY2"));
    EXPECT_EQ(in.PrimaryDestination, QStringLiteral("TRAY3"));
    EXPECT_EQ(in.AlternateDestination, QStringLiteral("TRAY4"));
    EXPECT_EQ(in.Marker, QStringLiteral("ACME"));
    EXPECT_EQ(in.Package, QStringLiteral("PLCC32"));
    EXPECT_FALSE(in.DoRejectAlignment);
    EXPECT_EQ(in.LgrAutoFileDirectory, QStringLiteral("/auto"));
    EXPECT_EQ(in.LgrInlineFileName, QStringLiteral("inline.job"));
    EXPECT_FALSE(in.bDoTADTest);
    EXPECT_EQ(in.SystemCheck, 2);
    EXPECT_EQ(in.SerialNumber, QStringLiteral("SN1234"));
    EXPECT_EQ(stored("Settings", QStringLiteral("MainWidth")), QStringLiteral("9390"));
    EXPECT_EQ(stored("Settings", QStringLiteral("MainHeight")), QStringLiteral("6790"));
    RangeSettings back;
    back.Load(other);
    EXPECT_FALSE(back.blnEntireDevice);
    EXPECT_EQ(back.lngLowWordRange, 0x100);
    EXPECT_EQ(back.lngHighWordRange, 0x1FF);

    // A handler's new serial number reaches the file at once.
    ASSERT_TRUE(SaveHandlerSerialNumber(store, QStringLiteral("SN26X")));
    EXPECT_TRUE(rawStoreFile().contains(QStringLiteral("SN26X")));
}

TEST_F(ProgrammerClassTest, UnusableStoredValuesReadAsTheirDefaultsOrZero)
{
    store.writeText(QStringLiteral("Configuration"), QStringLiteral("lngPosSingle"), QStringLiteral("-3"));
    store.writeText(QStringLiteral("Configuration"), QStringLiteral("lngBankSingle"), QStringLiteral("-1"));
    store.writeText(QStringLiteral("Configuration"), QStringLiteral("lngSetWidth"), QStringLiteral("four"));
    store.writeText(QStringLiteral("Configuration"), QStringLiteral("udtCSumType"), QStringLiteral("1x"));
    store.writeText(QStringLiteral("Configuration"), QStringLiteral("lngDefBufVal"), QStringLiteral("300"));
    store.writeText(QStringLiteral("Configuration"), QStringLiteral("MasterSiteID"), QStringLiteral("70000"));
    store.writeText(QStringLiteral("Configuration"), QStringLiteral("bBeepOn"), QStringLiteral("maybe"));
    store.writeText(QStringLiteral("Configuration"), QStringLiteral("USR_PGM_CB_3"), QStringLiteral("x"));
    store.writeText(QStringLiteral("Data Capture"), QStringLiteral("Error Color"), QStringLiteral("red"));
    store.writeText(QStringLiteral("Device"), QStringLiteral("NumDevices"), QStringLiteral("lots"));
    store.writeText(QStringLiteral("Skuahdlr"), QStringLiteral("System Check"), QStringLiteral("TRUE"));
    auto p = create();
    EXPECT_EQ(p->lngPosSingle, 0);
    EXPECT_EQ(p->lngBankSingle, 0);
    EXPECT_EQ(p->lngSetWidth, 1);
    EXPECT_EQ(p->udtCSumType, 1);
    EXPECT_EQ(p->lngDefBufVal, 0);
    EXPECT_EQ(p->lngMasterSiteID, 1);
    EXPECT_TRUE(p->bBeepOn);
    EXPECT_EQ(p->intUserCheckbox(1, 2), 1);
    EXPECT_EQ(p->lngDCDiffColor, 255);
    MainWindowSettings main;
    main.Load(store);
    EXPECT_EQ(main.NumDevices, 1);
    EXPECT_EQ(main.SystemCheck, 0);
}

TEST_F(ProgrammerClassTest, OptionGridsIgnoreOutOfRangeCellsAndKeepTabsApart)
{
    auto p = create();
    p->setIntUserCheckbox(7, 7, 2);
    p->setStrUserListboxText(3, 4, QStringLiteral("Verify Once"));
    EXPECT_EQ(p->intUserCheckbox(7, 7), 2);
    EXPECT_EQ(p->strUserListboxText(3, 4), QStringLiteral("Verify Once"));
    for (const auto& [tab, box] : {std::pair{-1, 0}, std::pair{8, 0}, std::pair{0, -1}, std::pair{0, 8}}) {
        p->setIntUserCheckbox(tab, box, 5);
        p->setIntUserListboxIndex(tab, box, 5);
        p->setStrUserListboxText(tab, box, QStringLiteral("x"));
        EXPECT_EQ(p->intUserCheckbox(tab, box), 0);
        EXPECT_EQ(p->intUserListboxIndex(tab, box), 0);
        EXPECT_EQ(p->strUserListboxText(tab, box), QString());
    }
    // Tabs 4 to 7 each keep their own values across a restart.
    for (int t = 4; t < 8; ++t)
        p->setIntUserListboxIndex(t, 0, qint16(100 + t));
    ASSERT_TRUE(p->SaveConfigData());
    EXPECT_EQ(stored("Configuration", QStringLiteral("USR_BLANKCHECK_LB_1")), QStringLiteral("104"));
    EXPECT_EQ(stored("Configuration", QStringLiteral("USR_ERASE_LB_1")), QStringLiteral("107"));
    p.reset();
    auto again = create();
    for (int t = 4; t < 8; ++t)
        EXPECT_EQ(again->intUserListboxIndex(t, 0), 100 + t);
    EXPECT_EQ(again->intUserCheckbox(7, 7), 0) << "box 7 is not stored";
    EXPECT_EQ(again->strUserListboxText(3, 4), QString()) << "texts are not stored";
}

TEST_F(ProgrammerClassTest, DefaultConfigureResetsTheConfigurationAndKeepsTheRest)
{
    store.writeText(QStringLiteral("Data Capture"), QStringLiteral("File Path"), QStringLiteral("/dc"));
    store.writeText(QStringLiteral("Data Capture"), QStringLiteral("Error Color"), QStringLiteral("65280"));
    store.writeBool(QStringLiteral("Configuration"), QStringLiteral("bBeepOn"), false);
    store.writeInt(QStringLiteral("Handler"), QStringLiteral("Type"), 2);
    store.writeText(QStringLiteral("Ledgerline"), QStringLiteral("Job File Directory"), QStringLiteral("/jobs"));
    store.writeText(QStringLiteral("buffer"), QStringLiteral("filename"), QStringLiteral("keep.hex"));
    store.writeInt(QStringLiteral("Configuration"), QStringLiteral("MasterSiteID"), 3);
    store.writeInt(QStringLiteral("Configuration"), QStringLiteral("lngSetWidth"), 8);
    store.writeBool(QStringLiteral("Ledgerline"), QStringLiteral("Default Mode"), true);
    ASSERT_TRUE(store.sync());
    {
        auto p = create();
        p->SetOperatorPassword(QStringLiteral("secret"));
        p->strSerialNumber = QStringLiteral("SN99");
        p->bEnableMarkEditor = true;
        p->setIntUserCheckbox(2, 3, 0);
        p->blnInAction = true;
        p->SetDefaultConfig();
        EXPECT_EQ(p->udtHandlerType, 0);
        EXPECT_EQ(p->udtParallelPort, 1);
        EXPECT_EQ(p->udtPgmrType, 13);
        EXPECT_EQ(p->strFilePath, QStringLiteral("/"));
        EXPECT_TRUE(p->strJobDir.isEmpty());
        EXPECT_FALSE(p->bOperatorMode);
        EXPECT_FALSE(p->blnInAction);
        EXPECT_FALSE(p->blnLoadEntireFile);
        EXPECT_TRUE(p->bNoviceMode);
        EXPECT_EQ(p->lngSetWidth, 1);
        EXPECT_EQ(p->intUserCheckbox(2, 3), 1);
        // Kept.
        EXPECT_FALSE(p->bBeepOn);
        EXPECT_EQ(p->strFileName, QStringLiteral("keep.hex"));
        EXPECT_EQ(p->strSerialNumber, QStringLiteral("SN99"));
        EXPECT_TRUE(p->bEnableMarkEditor);
        EXPECT_EQ(p->lngMasterSiteID, 3);
        EXPECT_TRUE(p->VerifyOperatorPassword(QStringLiteral("secret")));
        EXPECT_EQ(p->strDataCaptureFilePath, QStringLiteral("/dc"));
        ASSERT_TRUE(p->SaveConfigData());
    }
    EXPECT_EQ(stored("Handler", QStringLiteral("Type")), QStringLiteral("0"));
    EXPECT_EQ(stored("Ledgerline", QStringLiteral("Job File Directory")), QString());
    EXPECT_EQ(stored("Configuration", QStringLiteral("bBeepOn")), QStringLiteral("False"));
    EXPECT_EQ(stored("Data Capture", QStringLiteral("File Path")), QStringLiteral("/dc"));
    EXPECT_EQ(stored("Data Capture", QStringLiteral("Error Color")), QStringLiteral("65280"));
    // The empty job folder stays empty on the next start.
    EXPECT_TRUE(create()->strJobDir.isEmpty());
}

TEST_F(ProgrammerClassTest, DefaultConfigureChoosesTheAlternateFamilyModel)
{
    auto p = create();
    engine.setResult(DispId::ProgrammerType, 20);
    p->SetDefaultConfig();
    EXPECT_EQ(p->udtPgmrType, 20);
    engine.setResult(DispId::ProgrammerType, 7);
    p->SetDefaultConfig();
    EXPECT_EQ(p->udtPgmrType, 13);
    p->setForeignTitle(true);
    p->SetDefaultConfig();
    EXPECT_EQ(p->udtPgmrType, 20);
}

TEST_F(ProgrammerClassTest, AConcurrentProgrammerLearnsTheStoredMasterSite)
{
    store.writeInt(QStringLiteral("Configuration"), QStringLiteral("MasterSiteID"), 5);
    create();
    EXPECT_FALSE(engine.called(DispId::MasterSiteId));

    engine.setResult(DispId::IsConcurrent, true);
    create();
    const QList<EngineCall> calls = engine.callsOf(DispId::MasterSiteId);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].args.value(0).toInt(), 5);
}

TEST_F(ProgrammerClassTest, QuantityComesFromTheMainWindow)
{
    auto p = create();
    quantity = 42;
    EXPECT_EQ(p->lngNumCopies(), 42);
}

TEST_F(ProgrammerClassTest, OperatorPasswordIsKeptOnlyAsAHash)
{
    const QString twenty = QStringLiteral("Abcdefghijklmnopqrst");
    {
        auto p = create();
        p->SetOperatorPassword(twenty);
        ASSERT_TRUE(p->SaveConfigData());
    }
    const QString raw = rawStoreFile();
    EXPECT_FALSE(raw.contains(QStringLiteral("Abcdef"))) << "no clear text in the store";
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(stored("Ledgerline", QStringLiteral("Operator Parameter%1").arg(n)), QStringLiteral("FFFF"));
    EXPECT_TRUE(stored("Ledgerline", QStringLiteral("Operator Password Hash")).startsWith(QStringLiteral("$argon2")));
    {
        auto p = create();
        EXPECT_TRUE(p->HasOperatorPassword());
        // Only the first 15 characters count, as the programmer keeps them.
        EXPECT_TRUE(p->VerifyOperatorPassword(twenty.left(15)));
        EXPECT_TRUE(p->VerifyOperatorPassword(twenty));
        EXPECT_FALSE(p->VerifyOperatorPassword(twenty.left(14)));
        EXPECT_FALSE(p->VerifyOperatorPassword(QString()));
        // An empty password removes it.
        p->SetOperatorPassword(QString());
        ASSERT_TRUE(p->SaveConfigData());
    }
    EXPECT_EQ(stored("Ledgerline", QStringLiteral("Operator Password Hash")), QString());
    auto p = create();
    EXPECT_FALSE(p->HasOperatorPassword());
    EXPECT_TRUE(p->VerifyOperatorPassword(QString()));
}

TEST_F(ProgrammerClassTest, AnOlderReversiblePasswordIsTurnedIntoTheHashAtOnce)
{
    // "ab1" in the older form (character code combined with the mask 0x5A).
    const QString codes[] = {QString::number('a' ^ 0x5A), QString::number('b' ^ 0x5A), QString::number('1' ^ 0x5A)};
    for (int n = 1; n <= 15; ++n)
        store.writeText(QStringLiteral("ledgerline"), QStringLiteral("operator parameter%1").arg(n),
                        n <= 3 ? codes[n - 1] : QStringLiteral("FFFF"));
    ASSERT_TRUE(store.sync());

    auto p = create();
    EXPECT_TRUE(p->VerifyOperatorPassword(QStringLiteral("ab1")));
    // Written back without waiting for the shutdown.
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(stored("Ledgerline", QStringLiteral("Operator Parameter%1").arg(n)), QStringLiteral("FFFF"));
    const QString hash = stored("Ledgerline", QStringLiteral("Operator Password Hash"));
    EXPECT_TRUE(PasswordHash::verify(hash, QStringLiteral("ab1")));
    EXPECT_FALSE(rawStoreFile().contains(codes[0] + QLatin1Char('\n')));
}

TEST(MainWindowPlacement, APositionThatWouldHideTheWindowGivesWayToOneOnAScreen)
{
    const QSize size(626, 452);
    // A wide screen, a second one to its right, one to the left of the origin.
    const QList<QRect> screens{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024)};
    const struct {
        QPoint stored;
        QPoint opened;
        const char* what;
    } cases[] = {
        {{100, 60}, {100, 60}, "on the first screen"},
        {{2500, 300}, {2500, 300}, "on the second screen"},
        {{-1000, 10}, {-1000, 10}, "left of the origin"},
        {{1800, 10}, {1800, 10}, "across two screens, the title strip on the first"},
        {{1830, 1015}, {0, 0}, "title strip only partly on a screen"},
        {{-590, 10}, {-590, 10}, "mostly off to the left, the title strip still reachable"},
        {{3150, 10}, {0, 0}, "all but 50 pixels off the right-hand screen"},
        {{0, -20}, {0, 0}, "title above the top"},
        {{0, 1030}, {0, 0}, "title below the first screen's bottom"},
        {{100000, 100000}, {0, 0}, "far away"},
        {{-100000, 0}, {0, 0}, "far to the left"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VisibleWindowPosition(c.stored, size, screens), c.opened) << c.what;

    // The default itself off every screen: the first screen's corner.
    const QList<QRect> away{QRect(2000, 500, 1024, 768)};
    EXPECT_EQ(VisibleWindowPosition(QPoint(-5000, -5000), size, away), QPoint(2000, 500));
    EXPECT_EQ(VisibleWindowPosition(QPoint(-5000, -5000), size, {}), QPoint(-5000, -5000)) << "no screens known";
}
