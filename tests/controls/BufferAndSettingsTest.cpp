#include "EngineTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Sums written out again here, independently of the engine.
quint32 sumBytes(const QByteArray& b, int first, int last)
{
    quint32 s = 0;
    for (int i = first; i <= last; ++i)
        s += static_cast<unsigned char>(b[i]);
    return s;
}

quint32 sumWords(const QByteArray& b, int first, int last)
{
    quint32 s = 0;
    for (int i = first; i <= last; ++i)
        s += (i % 2 == 0) ? quint32(static_cast<unsigned char>(b[i])) : quint32(static_cast<unsigned char>(b[i])) << 8;
    return s;
}

} // namespace

TEST(Buffer, ChecksumByMethodAndType)
{
    EngineFixture f;
    f.select(QStringLiteral("27C64"));
    EXPECT_EQ(f.engine->BufferSize(), 0) << "no data before anything is loaded";
    // Three bytes at 0x101 (odd, so the word sum must pair them right).
    const QString hex = f.writeFile(QStringLiteral("three.hex"), ":03010100010203F5\n:00000001FF\n");
    ASSERT_EQ(f.engine->LoadFile(hex, 1), 0) << f.engine->ErrorText(f.engine->LoadFile(hex, 1)).toStdString();
    EXPECT_EQ(f.engine->BufferSize(), 8192);
    f.engine->RangeStart(0x100);
    f.engine->RangeStop(0x102);
    const QByteArray b = f.buffer();

    const struct {
        int method, type;
        quint32 expected;
    } cases[] = {
        {0, 0, sumBytes(b, 0, 8191)},
        {1, 0, sumWords(b, 0, 8191)},
        {0, 1, sumBytes(b, 0x100, 0x102)},
        {1, 1, sumWords(b, 0x100, 0x102)},
        {0, 2, 1 + 2 + 3},
        {1, 2, (1u << 8) + 2 + (3u << 8)},
    };
    for (const auto& c : cases) {
        f.engine->ChecksumMethod(c.method);
        f.engine->ChecksumType(c.type);
        EXPECT_EQ(f.engine->BufferChecksum(), c.expected) << "method " << c.method << " type " << c.type;
    }
}

TEST(Buffer, ClearAndDefaultValue)
{
    EngineFixture f;
    f.select(QStringLiteral("24LC02B"));
    const QString bin = f.writeFile(QStringLiteral("d.bin"), QByteArray(16, '\x11'));
    ASSERT_EQ(f.engine->LoadFile(bin, 0), 0);
    f.sink.clear();

    int code = 10;
    EXPECT_EQ(f.engine->RunOperation(code, false, false), 0);
    EXPECT_EQ(f.engine->BufferSize(), 0);
    EXPECT_EQ(f.buffer(), QByteArray(256, '\xFF'));

    f.engine->DefaultBufferValue(0);
    EXPECT_EQ(f.buffer(), QByteArray(256, '\0')) << "an empty buffer takes the new fill value";
    EXPECT_TRUE(f.sink.notices.isEmpty()) << "the program's own value is not echoed";

    f.engine->BufferViewValue(QVariantList{5, 0x42});
    f.engine->BufferViewValue(5);
    EXPECT_EQ(f.engine->BufferViewValue().toInt(), 0x42);
    EXPECT_EQ(f.engine->BufferSize(), 256);
}

TEST(DeviceSettings, ValueNoticesOnlyForTheEnginesOwnChanges)
{
    EngineFixture f;
    f.select(QStringLiteral("M27C1024"));
    // What the program sets is stored without a notice: an echo would let the
    // program recompute what it has just decided (the entire-device flag).
    f.engine->Radix(1);
    f.engine->BigEndian(1);
    f.engine->SetWidth(2);
    f.engine->RangeStart(0x10);
    f.engine->RangeStop(0);
    f.engine->RangeStop(0x20);
    EXPECT_TRUE(f.sink.notices.isEmpty()) << f.sink.notices.join(" | ").toStdString();
    EXPECT_EQ(f.engine->buffer().size(), 2u * 131072) << "a set of two devices side by side";
    f.engine->SelectEntireDeviceRange();
    EXPECT_TRUE(f.sink.notices.isEmpty());
    EXPECT_EQ(f.engine->RangeStart(), 0);
    EXPECT_EQ(f.engine->RangeStop(), 131071);

    // The engine's own changes are reported, each value that really changed once.
    f.engine->RangeStop(0x20);
    f.engine->ApplyDefaultConfiguration(0, 0, 0);
    EXPECT_EQ(f.sink.notices, (QStringList{"29 1", "28 0", "37 131071"}));
    f.sink.clear();
    QString other = QStringLiteral("27C256");
    ASSERT_EQ(f.engine->SelectDeviceByName(other), 0);
    EXPECT_EQ(f.sink.notices.filter(QRegularExpression("^(?!15 )")), (QStringList{"37 32767"}))
        << "a device change brings its whole range (status lines aside)";
}

TEST(DeviceSettings, ValidateRangeCorrectsWhatTheDeviceRefuses)
{
    EngineFixture f;
    f.select(QStringLiteral("27C256"));
    const struct {
        int start, stop, offset;
        bool valid;
        int wantStart, wantStop, wantOffset;
    } cases[] = {
        {0, 0x7FFF, 0, true, 0, 0x7FFF, 0},
        {0x100, 0x1FF, -0x100, true, 0x100, 0x1FF, -0x100},  // offset at its lowest
        {0x100, 0x1FF, -0x101, false, 0x100, 0x1FF, -0x100}, // below: raised
        {0x10, 0x8000, 0, false, 0x10, 0x7FFF, 0},           // past the device
        {0x200, 0x100, 0, false, 0x200, 0x200, 0},           // stop below start
        {-5, 0x10, 0, false, 0, 0x10, 0},
    };
    for (const auto& c : cases) {
        int start = c.start, stop = c.stop, offset = c.offset;
        EXPECT_EQ(f.engine->ValidateRange(start, stop, offset), c.valid) << c.start << ".." << c.stop;
        EXPECT_EQ(start, c.wantStart);
        EXPECT_EQ(stop, c.wantStop);
        EXPECT_EQ(offset, c.wantOffset);
    }
}

TEST(DeviceSettings, NumberTexts)
{
    EngineFixture f;
    EXPECT_TRUE(f.engine->IsHexText(QStringLiteral("FFFFFFFF")));
    EXPECT_FALSE(f.engine->IsHexText(QStringLiteral("1FFFFFFFF")));
    EXPECT_FALSE(f.engine->IsHexText(QStringLiteral("12G")));
    EXPECT_TRUE(f.engine->IsDecimalText(QStringLiteral("4294967295")));
    EXPECT_FALSE(f.engine->IsDecimalText(QStringLiteral("4294967296")));
    EXPECT_FALSE(f.engine->IsDecimalText(QStringLiteral("-1")));
    EXPECT_EQ(f.engine->TextToUnsigned(QStringLiteral("4294967295")), 4294967295u);
    EXPECT_EQ(f.engine->UnsignedToText(4294967295u), "4294967295");
    EXPECT_TRUE(f.engine->UnsignedGreater(0x80000000u, 1));
}

TEST(DeviceSettings, MarkerDefaultsAndValues)
{
    EngineFixture f;
    EXPECT_EQ(f.engine->MarkerEditFlag(), "N");
    EXPECT_EQ(f.engine->MarkerValue124(), "15");
    EXPECT_EQ(f.engine->MarkerValue126(), "0.001");
    EXPECT_EQ(f.engine->MarkerLineValue291(2), "0");
    f.engine->MarkerValue124(QStringLiteral("20"));
    f.engine->MarkerLineText(1, QStringLiteral("LOT 42"));
    f.engine->MarkerLineValue290(1, QStringLiteral("3.5"));
    EXPECT_EQ(f.engine->MarkerValue124(), "20");
    EXPECT_EQ(f.engine->MarkerLineText(1), "LOT 42");
    EXPECT_EQ(f.engine->MarkerLineValue290(1), "3.5");
    EXPECT_EQ(f.engine->MarkerLineValue290(0), "0");
    EXPECT_EQ(f.engine->MarkerLineText(3), "");
}

// The marker keeps what it is given; defaults for empty settings come from
// the program when it hands the data to the handler.
TEST(DeviceSettings, MarkerKeepsItsTextsAndPackageAsGiven)
{
    EngineFixture f;
    for (const QString& flag : {QStringLiteral("Y"), QStringLiteral("y"), QString()}) {
        f.engine->MarkerEditFlag(flag);
        EXPECT_EQ(f.engine->MarkerEditFlag(), flag);
    }
    const QString longLine(25, QLatin1Char('L'));
    f.engine->MarkerLineText(2, longLine);
    EXPECT_EQ(f.engine->MarkerLineText(2), longLine);
    f.engine->MarkerValue127(QString());
    EXPECT_EQ(f.engine->MarkerValue127(), "");
    f.engine->MarkerLineValue292(0, QString());
    EXPECT_EQ(f.engine->MarkerLineValue292(0), "");
    for (qint16 package : {qint16(1), qint16(3), qint16(-1)}) {
        f.engine->MarkerPackage(package);
        EXPECT_EQ(f.engine->MarkerPackage(), package);
    }
}
