#include "EngineTestSupport.h"

#include "EngineDialogs.h"
#include "ScriptedModalRunner.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
DeviceSelectionDialog& asSelection(QDialog& d)
{
    return static_cast<DeviceSelectionDialog&>(d);
}
} // namespace

TEST(DeviceSelection, SearchAsYouTypeAndKeyboardChoice)
{
    EngineFixture f;
    int shownAfterTyping = 0;
    QString highlighted;
    testModalRunner().queue([&](QDialog& d) {
        auto* search = d.findChild<QLineEdit*>(QStringLiteral("txtSearch"));
        ASSERT_NE(search, nullptr);
        // Name, maker and package all count; every word must match.
        QTest::keyClicks(search, QStringLiteral("atmel dip40"));
        shownAfterTyping = asSelection(d).visibleCount();
        QTest::keyClick(search, Qt::Key_Down);
        highlighted = asSelection(d).selectedDevice();
        QTest::keyClick(search, Qt::Key_Return);
    });
    ASSERT_TRUE(f.engine->ShowDeviceSelection());
    EXPECT_EQ(shownAfterTyping, 4); // ATmega16, AT89C51, AT89C52, AT89S52
    EXPECT_EQ(f.engine->DeviceName(), highlighted);
    EXPECT_EQ(f.engine->DeviceName(), "AT89C51");
    EXPECT_EQ(testModalRunner().shown(), QStringList{"DeviceSelectionDialog"});
}

TEST(DeviceSelection, CancelKeepsTheDeviceAndTheLastChoiceIsRemembered)
{
    EngineFixture f;
    testModalRunner().queue([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("txtSearch"))->setText(QStringLiteral("24lc256"));
        d.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    ASSERT_TRUE(f.engine->ShowDeviceSelection());
    EXPECT_EQ(f.engine->DeviceName(), "24LC256");

    testModalRunner().queue([](QDialog& d) { d.reject(); });
    EXPECT_FALSE(f.engine->ShowDeviceSelection());
    EXPECT_EQ(f.engine->DeviceName(), "24LC256");

    f.restart();
    QString preselected;
    testModalRunner().queue([&](QDialog& d) {
        preselected = asSelection(d).selectedDevice();
        d.reject();
    });
    EXPECT_FALSE(f.engine->ShowDeviceSelection());
    EXPECT_EQ(preselected, "24LC256");
    EXPECT_EQ(f.engine->DeviceName(), "No Device Selected");
}

TEST(DeviceSelection, SelectByNameIgnoresCaseAndRefusesUnknownNames)
{
    EngineFixture f;
    QString name = QStringLiteral("w25q64jv");
    EXPECT_EQ(f.engine->SelectDeviceByName(name), 0);
    EXPECT_EQ(name, "W25Q64JV");
    QString unknown = QStringLiteral("27C999");
    EXPECT_EQ(f.engine->SelectDeviceByName(unknown), -1);
    EXPECT_EQ(f.engine->DeviceName(), "W25Q64JV");
}

TEST(DeviceSelection, SocketMenuPutsAFaultyChipInTheSocket)
{
    EngineFixture f;
    f.select(QStringLiteral("ATmega8"));
    testModalRunner().queue([](QDialog& d) {
        d.findChild<QAction*>(QStringLiteral("actFault_wrong-device"))->trigger();
        d.reject();
    });
    EXPECT_FALSE(f.engine->ShowDeviceSelection());
    EXPECT_EQ(f.engine->chipInSocket().fault, ChipFault::WrongDevice);

    f.engine->IdCheck(true);
    int code = 4;
    EXPECT_EQ(f.engine->RunOperation(code, false, false), 23);
    EXPECT_TRUE(f.engine->ErrorText(23).contains(QStringLiteral("expected 1E9307")))
        << f.engine->ErrorText(23).toStdString();

    // A new blank chip ends the failure road.
    testModalRunner().queue([](QDialog& d) {
        d.findChild<QAction*>(QStringLiteral("actNewChip"))->trigger();
        d.reject();
    });
    f.engine->ShowDeviceSelection();
    code = 4;
    const int rc = f.engine->RunOperation(code, false, false);
    EXPECT_EQ(rc, 0) << f.engine->ErrorText(rc).toStdString();
}
