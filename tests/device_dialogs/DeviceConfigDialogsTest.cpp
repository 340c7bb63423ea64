// The "Device Configure" row and its dialogs on the demo engine, over a fake
// programming and main window: which buttons a device gets, what each dialog
// shows, refuses and stores, and the refresh after each.

#include "DeviceConfigDialogs.h"
#include "DeviceConfigRules.h"
#include "DemoEngine.h"
#include "FindControl.h"
#include "ProgrammerClass.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"
#include "frmByteOrder.h"
#include "frmDeviceArray.h"
#include "frmDeviceBufferSettings.h"
#include "frmDeviceConfigure.h"
#include "frmDeviceRange.h"
#include "frmDeviceVector.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void typeInto(QLineEdit* field, const QString& text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

QStringList messageTexts()
{
    QStringList texts;
    for (const PromptRecord& r : testPrompter().messages())
        texts << r.title + ": " + r.text;
    return texts;
}

// The programming window and the main window as the row sees them: every call in order.
class FakeDeviceConfigureHost : public DeviceConfigureHost {
public:
    explicit FakeDeviceConfigureHost(ProgrammerEngine& engine)
        : engine(engine)
    { }
    void RefreshAll() override { calls << "RefreshAll"; }
    void SetDeviceConfigureOptions() override { calls << "SetDeviceConfigureOptions"; }
    void SetDisplayInfo() override { calls << "SetDisplayInfo"; }
    void SetButtonStates() override { calls << "SetButtonStates"; }
    void GetEngineRangeValues(int& start, int& stop) override
    {
        start = engine.RangeStart();
        stop = engine.RangeStop();
    }
    void SetEngineRangeValues(int start, int stop) override
    {
        calls << QStringLiteral("SetEngineRangeValues %1 %2").arg(start).arg(stop);
        engine.RangeStart(start);
        engine.RangeStop(stop);
    }
    void WriteLogInfo(const QString& text, bool) override { log << text; }

    ProgrammerEngine& engine;
    QStringList calls;
    QStringList log;
};

const QStringList kRefresh = {"SetDeviceConfigureOptions", "SetDisplayInfo", "SetButtonStates"};

class DeviceConfigFixture : public ::testing::Test {
protected:
    DeviceConfigFixture()
        : settings(engine, store)
        , host(engine)
    {
        engine.ApplicationPath(TestEnvironment::algorithmFolder());
        EXPECT_EQ(engine.LoadAlgorithmDatabase(QStringLiteral("corvanealg.db")), 0);
    }

    void select(const QString& device)
    {
        QString name = device;
        ASSERT_EQ(engine.SelectDeviceByName(name), 0);
    }

    DemoEngine engine;
    SettingsStore store;
    ProgrammerClass settings;
    FakeDeviceConfigureHost host;
};

} // namespace

// --- The button row -------------------------------------------------------------------------

TEST(DeviceConfigureRow, ButtonsFollowTheOfferWithoutGaps)
{
    using namespace RowGeometry;
    const ButtonRowLayout bare = LayoutButtonRow({});
    ASSERT_EQ(bare.buttons.size(), 1);
    EXPECT_EQ(bare.buttons[0].name, "btnDone");
    EXPECT_EQ(bare.buttons[0].left, kMargin) << "OK alone, at the left margin";
    EXPECT_EQ(bare.width, kMargin + kButtonWidth + kRightMargin);

    DeviceConfigureOffer offer;
    offer.specialNames = {"Fuses", "E-Field", "", "efield", "Boot Vector", "E-FIELD"};
    offer.range = true;
    offer.bufferSettings = true;
    const ButtonRowLayout row = LayoutButtonRow(offer);
    QStringList names;
    for (const RowButton& b : row.buttons)
        names << b.name + (b.index >= 0 ? QString::number(b.index) : QString()) + " " + b.caption;
    EXPECT_EQ(names,
              QStringList({"btnSpecial0 Fuses", "btnSpecial4 Boot Vector", "btnRange &Range",
                           "cmdBufferSettings B&uffer Settings", "btnDone &OK"}));
    for (int i = 1; i < row.buttons.size(); ++i)
        EXPECT_EQ(row.buttons[i].left - row.buttons[i - 1].left, kButtonWidth + kSpacing);
    EXPECT_EQ(row.width, row.buttons.last().left + kButtonWidth + kRightMargin);
}

TEST_F(DeviceConfigFixture, ASpecialButtonEditsTheSettingInTheEngineAndRefreshesTheWindow)
{
    select("ATmega328P"); // "Fuses", and an E-FIELD setting without a button
    engine.Radix(1);
    frmDeviceConfigure row(engine, settings, host);
    ASSERT_EQ(row.btnSpecial.size(), 2u);
    ASSERT_NE(row.btnSpecial[0], nullptr);
    EXPECT_EQ(row.btnSpecial[0]->text(), "Fuses");
    EXPECT_EQ(row.btnSpecial[1], nullptr);
    EXPECT_TRUE(row.btnVector->isHidden());
    EXPECT_TRUE(row.cmdCancel->isHidden());
    EXPECT_FALSE(row.cmdCancel->isEnabled());

    testModalRunner().queue([](QDialog& d) { d.reject(); }); // the engine's own dialog
    row.btnSpecial[0]->click();
    EXPECT_EQ(testModalRunner().shown().size(), 1);
    EXPECT_EQ(settings.udtRadix, 1);
    EXPECT_EQ(host.calls, kRefresh) << "no RefreshAll after a special setting";
}

TEST_F(DeviceConfigFixture, EachSettingDialogRefreshesTheWindowAfterwardsAndOkClosesTheRow)
{
    select("27C64"); // range and sets
    frmDeviceConfigure row(engine, settings, host);
    EXPECT_FALSE(row.btnRange->isHidden());
    EXPECT_FALSE(row.btnArray->isHidden());
    EXPECT_TRUE(row.btnByteOrder->isHidden());
    EXPECT_LT(row.btnRange->x(), row.btnArray->x());
    EXPECT_LT(row.btnArray->x(), row.btnDone->x());

    testModalRunner().queue([](QDialog& d) { d.reject(); });
    row.btnArray->click();
    EXPECT_EQ(testModalRunner().shown(), QStringList{"frmDeviceArray"});
    EXPECT_EQ(host.calls, QStringList{"RefreshAll"} + kRefresh);

    testModalRunner().queue([](QDialog& d) { static_cast<frmDeviceConfigure&>(d).btnDone->click(); });
    ShowDeviceConfigure(engine, settings, host);
    EXPECT_EQ(testModalRunner().shown().last(), "frmDeviceConfigure");
}

TEST_F(DeviceConfigFixture, BufferSettingsGiveTheOffsetToTheEngineEvenAfterCancel)
{
    select("24LC16B");
    settings.lngBufferOffset = 0x40;
    frmDeviceConfigure row(engine, settings, host);
    testModalRunner().queue([](QDialog& d) { d.reject(); });
    row.cmdBufferSettings->click();
    EXPECT_EQ(engine.BufferOffset(), 0x40);
    EXPECT_EQ(settings.lngDeviceSize, 2048);
    EXPECT_EQ(host.calls, kRefresh);
}

// --- Vector Configuration ---------------------------------------------------------------------

TEST_F(DeviceConfigFixture, VectorSeedIsEditableAndStoredOnlyForPseudoRandom)
{
    select("GAL16V8");
    settings.udtVectorXValue = 3;
    settings.udtVectorDisplay = 7; // any other value: single step
    settings.lngVectorSeed = 1234;
    frmDeviceVector vector(engine, settings);
    EXPECT_TRUE(vector.btnPseudoRandom->isChecked());
    EXPECT_TRUE(vector.btnSingleStep->isChecked());
    EXPECT_EQ(vector.txtSeed->text(), "1234");
    EXPECT_EQ(vector.txtSeed->maxLength(), 5);
    EXPECT_TRUE(vector.txtSeed->isEnabled());

    typeInto(vector.txtSeed, "70000");
    EXPECT_EQ(messageTexts(), QStringList{"Out of Range Error: You must enter a value between 0 and 65535"});
    EXPECT_EQ(vector.txtSeed->text(), "7000") << "the last accepted seed (typed on the way) comes back";
    typeInto(vector.txtSeed, "4660");
    vector.optHexadecimal->setChecked(true);
    EXPECT_EQ(vector.txtSeed->text(), "1234");
    EXPECT_EQ(vector.txtSeed->maxLength(), 4);
    typeInto(vector.txtSeed, "FG");
    EXPECT_EQ(messageTexts().last(), "Input Error: You must enter a valid hexadecimal number!");

    vector.btnRandom->setChecked(true);
    EXPECT_FALSE(vector.txtSeed->isEnabled());
    EXPECT_FALSE(vector.lblSeed->isEnabled());
    vector.btnAll->setChecked(true);
    vector.cmdOK_Click();
    EXPECT_EQ(settings.udtVectorXValue, 2);
    EXPECT_EQ(settings.udtVectorDisplay, 1);
    EXPECT_EQ(settings.lngVectorSeed, 1234) << "not pseudo-random: the seed is kept";
    EXPECT_EQ(settings.udtRadix, 1);
    EXPECT_EQ(engine.Radix(), 1);

    frmDeviceVector again(engine, settings);
    again.btnPseudoRandom->setChecked(true);
    typeInto(again.txtSeed, "FFFF");
    again.cmdOK_Click();
    EXPECT_EQ(settings.lngVectorSeed, 65535);
}

// --- Byte Order ------------------------------------------------------------------------------

TEST_F(DeviceConfigFixture, ByteOrderStoresOnlyOnOk)
{
    settings.udtByteOrder = 1;
    frmByteOrder order(settings);
    EXPECT_TRUE(order.btnLittleEndian->isChecked());
    order.btnBigEndian->setChecked(true);
    order.cmdCancel_Click();
    EXPECT_EQ(settings.udtByteOrder, 1);
    frmByteOrder again(settings);
    again.btnBigEndian->setChecked(true);
    again.cmdOK_Click();
    EXPECT_EQ(settings.udtByteOrder, 0);
}

// --- Device Range ----------------------------------------------------------------------------

TEST_F(DeviceConfigFixture, AutoRangeLocksTheEntireDeviceAndTheOffset)
{
    select("W25Q16JV"); // 2 MiB, auto range
    settings.SetEntireDeviceRange(false);
    engine.RangeStart(0x10);
    engine.RangeStop(0x20);
    settings.lngBufferOffset = 5;
    engine.AutoRange(false);
    frmDeviceRange range(engine, settings, host);
    EXPECT_FALSE(range.chkAutoRange->isHidden());
    EXPECT_TRUE(range.fraEraseBy->isHidden());
    EXPECT_EQ(range.txtLowAddr->text(), "16");
    EXPECT_TRUE(range.txtLowAddr->isEnabled());

    range.chkAutoRange->setChecked(true);
    EXPECT_TRUE(range.chkEntireFile->isChecked());
    EXPECT_FALSE(range.chkEntireFile->isEnabled());
    EXPECT_FALSE(range.fraEraseBy->isHidden());
    EXPECT_FALSE(range.txtBufferOffset->isEnabled());
    EXPECT_FALSE(range.lblBufferOffset->isEnabled());
    EXPECT_EQ(range.txtBufferOffset->text(), "0");
    EXPECT_EQ(range.txtLowAddr->text(), "0");
    EXPECT_EQ(range.txtHighAddr->text(), "2097151") << "DeviceSize - 1";
    EXPECT_FALSE(range.txtHighAddr->isEnabled());

    range.chkAutoRange->setChecked(false);
    EXPECT_TRUE(range.chkEntireFile->isEnabled());
    EXPECT_TRUE(range.fraEraseBy->isHidden());
    EXPECT_TRUE(range.txtBufferOffset->isEnabled());

    range.chkAutoRange->setChecked(true);
    range.optRange->setChecked(true);
    range.cmdOK_Click();
    EXPECT_EQ(range.result(), QDialog::Accepted);
    EXPECT_TRUE(engine.AutoRange());
    EXPECT_EQ(engine.EraseByRange(), 1);
    EXPECT_TRUE(settings.IsEntireDeviceRange());
    EXPECT_EQ(settings.lngBufferOffset, 0);
    EXPECT_EQ(host.calls, QStringList{"SetEngineRangeValues 0 2097151"});
}

TEST_F(DeviceConfigFixture, ARangeTheEngineRefusesComesBackCorrected)
{
    select("AT28C256"); // 32 KiB, no auto range
    settings.SetEntireDeviceRange(true);
    frmDeviceRange range(engine, settings, host);
    EXPECT_TRUE(range.chkAutoRange->isHidden());
    EXPECT_EQ(range.txtHighAddr->text(), "32767");
    range.chkEntireFile->setChecked(false);
    typeInto(range.txtLowAddr, "256");
    typeInto(range.txtHighAddr, "99999");
    range.cmdOK_Click();
    EXPECT_EQ(range.result(), 0) << "still open";
    EXPECT_EQ(range.txtHighAddr->text(), "32767");
    EXPECT_TRUE(host.calls.isEmpty());

    typeInto(range.txtHighAddr, "300000000");
    EXPECT_EQ(messageTexts(), QStringList{"Out of Range Error: You must enter a value between 0 and 268435455"});
    range.optHexadecimal->setChecked(true);
    EXPECT_EQ(range.txtLowAddr->text(), "100");
    EXPECT_EQ(range.txtLowAddr->maxLength(), 7);
    typeInto(range.txtHighAddr, "1FF");
    range.cmdOK_Click();
    EXPECT_EQ(range.result(), QDialog::Accepted);
    EXPECT_EQ(host.calls, QStringList{"SetEngineRangeValues 256 511"});
    EXPECT_FALSE(settings.IsEntireDeviceRange());
    EXPECT_EQ(settings.udtRadix, 1);
}

TEST_F(DeviceConfigFixture, ASwitchOfFormatThatCannotConvertSaysSo)
{
    select("AT28C256");
    settings.SetEntireDeviceRange(false);
    frmDeviceRange range(engine, settings, host);
    range.txtLowAddr->setText("12x"); // set without the typing check
    range.optHexadecimal->setChecked(true);
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].title, "Input Error");
    EXPECT_EQ(testPrompter().messages()[0].text,
              "The number you input is out of range.  Please reenter the number!\r\nThe correct range is 0 to "
              "268435455 for decimal and 0 to FFFFFFF for hex!");
}

// --- Device Set ------------------------------------------------------------------------------

TEST_F(DeviceConfigFixture, DeviceSetTakesAnyTwoDigitsAndStartsAtTheFirstDevice)
{
    settings.lngSetWidth = 2;
    settings.lngPosSingle = 1;
    settings.lngBankSingle = 1;
    frmDeviceArray set(engine, settings);
    EXPECT_TRUE(set.btnSingle->isChecked());
    EXPECT_EQ(set.txtDataWidth->maxLength(), 2);
    typeInto(set.txtNumBanks, "x");
    EXPECT_EQ(messageTexts(), QStringList{"Input Error: You must enter a valid decimal number!"});
    EXPECT_EQ(set.txtNumBanks->text(), "1");
    typeInto(set.txtDataWidth, "0");
    typeInto(set.txtNumBanks, "12");
    set.btnSets->setChecked(true);
    set.cmdOK_Click();
    EXPECT_EQ(settings.lngSetWidth, 0);
    EXPECT_EQ(settings.lngSetBanks, 12);
    EXPECT_EQ(settings.udtSetMode, 1);
    EXPECT_EQ(settings.lngPosSingle, 0);
    EXPECT_EQ(settings.lngBankSingle, 0);
}

// --- Device Buffer Settings --------------------------------------------------------------------

TEST_F(DeviceConfigFixture, TheBufferOffsetMayGoDownToTheNegatedRangeStart)
{
    select("24LC16B");
    engine.RangeStart(0x100);
    engine.RangeStop(0x1FF);
    frmDeviceBufferSettings buffer(engine, settings, host);
    EXPECT_EQ(buffer.txtRange->text(), "-256 --- 268435455");
    buffer.optHexadecimal->setChecked(true);
    EXPECT_EQ(buffer.txtRange->text(), "-100 --- FFFFFFF");
    buffer.optDecimal->setChecked(true);

    typeInto(buffer.txtBufferOffset, "-257");
    buffer.cmdOK_Click();
    EXPECT_EQ(buffer.result(), 0);
    EXPECT_EQ(messageTexts(), QStringList{"Invalid Value: The buffer offset value is invalid!"});
    EXPECT_EQ(host.log, QStringList({"The buffer offset value is invalid!", "The buffer offset is out of the range."}));

    host.log.clear();
    typeInto(buffer.txtBufferOffset, "-256");
    buffer.cmdOK_Click();
    EXPECT_EQ(buffer.result(), QDialog::Accepted);
    EXPECT_EQ(settings.lngBufferOffset, -256);
    EXPECT_EQ(host.log, QStringList{"Buffer offset is set to be 0xFFFFFF00"});
}
