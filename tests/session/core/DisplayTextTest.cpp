// The device, data-pattern and option lines.

#include "DisplayText.h"

#include <gtest/gtest.h>

TEST(DisplayText, DataPatternLine)
{
    DataPatternLineInfo info;
    info.originName = "image.hex";
    info.checksum = 0x1FE00;
    info.date = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
    info.size = 32768;

    const QString date = MonthDayYear(info.date.date());
    EXPECT_EQ(date.left(2), "03");
    EXPECT_EQ(date.mid(3, 2), "05");
    EXPECT_EQ(date.right(4), "2024");

    info.radix = 0;
    EXPECT_EQ(DataPatternLine(info), "image.hex    CSUM=1FE00    " + date + "    Buffer Size= 32768 bytes");
    info.radix = 1;
    EXPECT_EQ(DataPatternLine(info), "image.hex    CSUM=1FE00    " + date + "    Buffer Size=8000 bytes");
    info.fileType = 2;
    info.size = 2194;
    info.radix = 0;
    EXPECT_EQ(DataPatternLine(info), "image.hex    CSUM=1FE00    " + date + "    Buffer Size= 2194 fuses");
    info.fileType = 13;
    info.fuseChecksum = 0xbeef;
    EXPECT_EQ(DataPatternLine(info),
              "image.hex    CSUM=1FE00    " + date + "    Buffer Size= 2194 bytes    Fuse Checksum = BEEF");
    info.checksum = 0xFFFFFFFF;
    EXPECT_TRUE(DataPatternLine(info).contains("CSUM=FFFFFFFF"));
}

TEST(DisplayText, DeviceLine)
{
    DeviceLineInfo d;
    EXPECT_EQ(DeviceLine(d), "<None Selected>");
    d.selected = true;
    d.name = "27C256";
    d.organization = "32K x 8";
    d.package = "DIP28";
    EXPECT_EQ(DeviceLine(d), "27C256    32K x 8    DIP28");
    d.mainOperationIsTest = true;
    EXPECT_EQ(DeviceLine(d), "27C256    DIP28");
}

TEST(DisplayText, OptionLine)
{
    struct Case {
        const char* name;
        OptionLineInfo info;
        const char* line;
    };
    auto with = [](auto change) {
        OptionLineInfo i;
        change(i);
        return i;
    };
    const QList<Case> cases = {
        {"no items", {}, ""},
        {"full range", with([](OptionLineInfo& i) {
             i.hasRange = true;
             i.entireDevice = true;
         }),
         "Range:  Full"},
        {"decimal range", with([](OptionLineInfo& i) {
             i.hasRange = true;
             i.rangeStart = 16;
             i.rangeStop = 4095;
         }),
         "Range:  16 - 4095"},
        {"hex range", with([](OptionLineInfo& i) {
             i.hasRange = true;
             i.radix = 1;
             i.rangeStart = 16;
             i.rangeStop = 4095;
         }),
         "Range:  10 - FFF"},
        {"one bank", with([](OptionLineInfo& i) {
             i.hasSets = true;
             i.setWidth = 2;
         }),
         "Set:  2 wide, 1 bank;   Mode:  Single"},
        {"sets mode", with([](OptionLineInfo& i) {
             i.hasSets = true;
             i.setWidth = 4;
             i.setBanks = 3;
             i.setMode = 1;
         }),
         "Set:  4 wide,  3 banks;   Mode:  Sets"},
        {"byte order", with([](OptionLineInfo& i) {
             i.hasByteOrder = true;
             i.byteOrder = 0;
         }),
         "Big Endian"},
        {"vectors", with([](OptionLineInfo& i) {
             i.hasVectors = true;
             i.vectorDisplay = 1;
             i.vectorXValue = 2;
         }),
         "Vector Display:  All;   X Value:  Random"},
        {"pseudo-random seed", with([](OptionLineInfo& i) {
             i.hasVectors = true;
             i.vectorDisplay = 2;
             i.vectorXValue = 3;
             i.vectorSeed = 77;
         }),
         "Vector Display:  Single Step;   X Value:  Pseudo-Random;   Seed:  77"},
        {"everything", with([](OptionLineInfo& i) {
             i.hasRange = i.entireDevice = i.hasByteOrder = i.hasVectors = true;
             i.vectorXValue = 4;
         }),
         "Range:  Full;   Little Endian;   Vector Display:  Errors Only;   X Value:  Pull-Up"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OptionLine(c.info), QString::fromLatin1(c.line)) << c.name;
}

TEST(DisplayText, Numbers)
{
    EXPECT_EQ(HexText(0xABCDEF), "ABCDEF");
    EXPECT_EQ(HexText(0), "0");
    EXPECT_EQ(DecimalWithBlank(12), " 12");
    EXPECT_EQ(DecimalWithBlank(-3), "-3");
}
