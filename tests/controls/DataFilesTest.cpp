#include "EngineTestSupport.h"

#include "FileFormats.h"
#include "TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QString temp(const QString& name)
{
    return TestEnvironment::tempRoot() + QLatin1Char('/') + name;
}

struct RecordFormat {
    int index;
    const char* flag; // srec_cat's name for it
    const char* suffix;
    bool fixedRecords = false; // srec_cat writes its own record size only
    bool words = false;        // 16-bit data: blocks on even addresses
    bool gaps = true;          // srec_cat 1.64 cannot read its own Four Packed Code with gaps
};

const RecordFormat kRecordFormats[] = {
    {FileFormats::IntelHex, "-intel", "hex"},
    {FileFormats::Motorola, "-motorola", "s19"},
    {FileFormats::Tektronix, "-tektronix", "tek"},
    {FileFormats::TektronixExtended, "-tektronix_extended", "tex"},
    {FileFormats::TiTxt, "-ti_txt", "txt"},
    {FileFormats::AsciiHex, "-ascii_hex", "asc"},
    {FileFormats::MosTechnology, "-mos_tech", "mos"},
    // TI-Tagged is left out: srec_cat 1.64 cannot read back what it writes in it.
    {FileFormats::Signetics, "-signetics", "sig"},
    {FileFormats::AtmelGeneric, "-atmel_generic", "atm", true, true},
    {FileFormats::FourPackedCode, "-four_packed_code", "fpc", true, false, false},
    {FileFormats::Spectrum, "-spectrum", "spc", true},
    {FileFormats::Wilson, "-wilson", "wil"},
};

} // namespace

TEST(DataFiles, RecordFormatsGiveTheSameBytesAsSrecCat)
{
    // Two blocks with a gap, at odd addresses, in records of an unusual size.
    const QString source = temp(QStringLiteral("source.bin"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(randomBytes(4096, 42));
    file.close();

    for (const RecordFormat& format : kRecordFormats) {
        SCOPED_TRACE(format.flag);
        EngineFixture f;
        f.select(QStringLiteral("27C256"));
        const QString data = temp(QStringLiteral("data.") + QString::fromLatin1(format.suffix));
        const QString reference = temp(QStringLiteral("reference.bin"));
        const QString end1 = format.words ? "0x302" : "0x301", offset1 = format.words ? "0x40" : "0x41";
        const QString end2 = format.words ? "0xA14" : "0xA13";
        QStringList write = {source, "-binary", "-crop", "0", end1, "-offset", offset1};
        if (format.gaps)
            write << source << "-binary"
                  << "-crop"
                  << "0x800" << end2 << "-offset"
                  << "0x1000";
        write << "-o" << data << format.flag;
        if (!format.fixedRecords)
            write << "-obs"
                  << "13";
        ASSERT_EQ(srecCat(write), 0);
        ASSERT_EQ(srecCat({data, format.flag, "-fill", "0xFF", "0", "0x8000", "-o", reference, "-binary"}), 0);

        EXPECT_EQ(f.engine->DetectFileType(data), format.index);
        const int rc = f.engine->LoadFileRange(data, format.index, true, false, 0, 0xFFFFFFFFu, 0);
        ASSERT_EQ(rc, 0) << f.engine->ErrorText(rc).toStdString();
        const QByteArray expected = readAll(reference);
        EXPECT_EQ(f.buffer(), expected);
        EXPECT_EQ(f.engine->lastLoadedBytes(), format.words ? 0x302u + 0x214u : format.gaps ? 0x301u + 0x213u : 0x301u);
        quint32 sum = 0;
        for (char c : expected)
            sum += static_cast<unsigned char>(c);
        EXPECT_EQ(f.engine->BufferChecksum(), sum);
        EXPECT_EQ(f.engine->CurrentFileType(), format.index);
        EXPECT_TRUE(f.sink.notices.contains(QStringLiteral("55")));
    }
}

TEST(DataFiles, WideAddressRecordsReachTheTopOfLargeDevices)
{
    const struct {
        const char* flag;
        int index;
        QStringList extra;
    } cases[] = {
        {"-motorola", FileFormats::Motorola, {"-address-length=4"}}, // S3 records
        {"-intel", FileFormats::IntelHex, {}},                       // extended linear addresses
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        EngineFixture f;
        f.select(QStringLiteral("AM29F016D"));
        const QString data = temp(QStringLiteral("wide.rec"));
        QStringList args = {"-generate", "0x1FFF00", "0x200000", "-repeat-string", "Tessaly", "-o", data, c.flag};
        args << c.extra;
        ASSERT_EQ(srecCat(args), 0);
        ASSERT_EQ(f.engine->LoadFile(data, c.index), 0);
        EXPECT_EQ(f.buffer().mid(0x1FFF00, 7), QByteArray("Tessaly"));
        EXPECT_EQ(f.buffer().right(1), QByteArray("s")); // byte 0xFF of the repeated 7-byte string
    }
}

TEST(DataFiles, SavedRangesReadBackBySrecCat)
{
    EngineFixture f;
    f.select(QStringLiteral("27C256"));
    const QByteArray data = randomBytes(32768, 9);
    ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("all.bin"), data), 0), 0);
    for (const RecordFormat& format : kRecordFormats) {
        SCOPED_TRACE(format.flag);
        ASSERT_TRUE(f.engine->FileTypeCanSave(format.index));
        const QString saved = temp(QStringLiteral("saved.") + QString::fromLatin1(format.suffix));
        const quint32 low = format.words ? 0x122 : 0x123, high = format.words ? 0x2F1 : 0x2F0;
        ASSERT_EQ(f.engine->SaveFileRange(saved, format.index, false, low, high), 0);
        const QString back = temp(QStringLiteral("back.bin"));
        ASSERT_EQ(srecCat({saved, format.flag, "-offset", QStringLiteral("-%1").arg(low), "-o", back, "-binary"}), 0);
        EXPECT_EQ(readAll(back), data.mid(low, high - low + 1));
    }
    EXPECT_NE(f.engine->SaveFileRange(temp(QStringLiteral("x.hex")), FileFormats::IntelHex, false, 0x10, 0x8000), 0);
    EXPECT_NE(f.engine->SaveFile(temp(QStringLiteral("x.stp")), FileFormats::Stapl), 0);
    EXPECT_EQ(f.engine->SaveFileRange(temp(QStringLiteral("odd.atm")), FileFormats::AtmelGeneric, false, 1, 4), 91);
}

TEST(DataFiles, DamagedTruncatedAndOversizedFilesLeaveTheBufferAlone)
{
    const QByteArray goodHex = ":0400000001020304F2\n:00000001FF\n";
    const QByteArray jedecBody = "\x02test*\nQF2194*\nF0*\nL0000 11000000*\nL0008 1*\n";
    const struct {
        const char* name;
        int format;
        QByteArray content;
    } cases[] = {
        {"checksum.hex", FileFormats::IntelHex, ":0400000001020304F3\n:00000001FF\n"},
        {"letters.hex", FileFormats::IntelHex, ":04000000010203ZZF2\n"},
        {"cut.hex", FileFormats::IntelHex, ":040000000102"},
        {"cut.s19", FileFormats::Motorola, "S1130000000102030405060708090A0B0C0D0E0F7"},
        {"beyond.hex", FileFormats::IntelHex, ":02FFFF00AABB9B\n:00000001FF\n"}, // 27C64 ends at 0x1FFF
        {"beyond.bin", FileFormats::Binary, QByteArray(8193, 'x')},
        {"fuses.jed", FileFormats::Jedec,
         jedecBody +
             "C0005*\n\x03"
             "0000"},
        {"nofuses.jed", FileFormats::Jedec,
         "\x02test*\nL0000 1*\n\x03"
         "0000"},
        {"cut.jed", FileFormats::Jedec, jedecBody},
        {"empty.hex", FileFormats::IntelHex, ":00000001FF\n"},
        {"image.cvi", FileFormats::DeviceImage, "CVIMG1\ndevice=27C64\nsize=10\nsum=0\n\nabc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        f.select(QStringLiteral("27C64"));
        ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("good.hex"), goodHex), FileFormats::IntelHex), 0);
        const QByteArray before = f.buffer();
        const quint32 checksum = f.engine->BufferChecksum();
        f.sink.clear();

        const int rc = f.engine->LoadFile(f.writeFile(QString::fromLatin1(c.name), c.content), c.format);
        EXPECT_NE(rc, 0);
        EXPECT_FALSE(f.engine->ErrorText(rc).isEmpty());
        EXPECT_FALSE(f.engine->ErrorText(rc).startsWith(QLatin1String("Unknown error")));
        EXPECT_EQ(f.buffer(), before);
        EXPECT_EQ(f.engine->BufferChecksum(), checksum);
        EXPECT_EQ(f.sink.notices.first(), "13 20 0") << "the file-loading window shows ...";
        EXPECT_EQ(f.sink.notices.last(), "14 20") << "... and is closed again";
        EXPECT_FALSE(f.sink.notices.contains(QStringLiteral("55")));
    }
}

TEST(DataFiles, RangeLoadPlacesTheChosenAddressesAndReportsTheRest)
{
    EngineFixture f;
    f.select(QStringLiteral("27C64"));
    const QString data = temp(QStringLiteral("r.hex"));
    QByteArray counting(256, '\0');
    for (int i = 0; i < 256; ++i)
        counting[i] = static_cast<char>(i);
    const QString source = f.writeFile(QStringLiteral("counting.bin"), counting);
    ASSERT_EQ(srecCat({source, "-binary", "-offset", "0x1000", "-o", data, "-intel"}), 0);

    ASSERT_EQ(f.engine->LoadFileRange(data, FileFormats::IntelHex, true, false, 0x1010, 0x101F, 0x200), 0);
    QByteArray expected(8192, '\xFF');
    for (int i = 0; i < 16; ++i)
        expected[0x200 + i] = static_cast<char>(0x10 + i);
    EXPECT_EQ(f.buffer(), expected);
    EXPECT_EQ(f.engine->lastLoadedBytes(), 16u);
    EXPECT_EQ(f.sink.status.filter(QStringLiteral("240 bytes of r.hex lie outside")).size(), 1);

    // The lowest address of the file, found when the file was chosen.
    EXPECT_EQ(f.engine->DetectFileType(data), FileFormats::IntelHex);
    EXPECT_EQ(f.engine->AutoLowAddressValue(), 0x1000);
    ASSERT_EQ(f.engine->LoadFileRange(data, FileFormats::IntelHex, true, true, 0, 0xFFFFFFFFu, 0), 0);
    EXPECT_EQ(static_cast<unsigned char>(f.buffer()[0xFF]), 0xFF);
    EXPECT_EQ(f.buffer()[0x10], '\x10');
}

TEST(DataFiles, JedecFuseMapsWithChecksums)
{
    EngineFixture f;
    f.select(QStringLiteral("GAL16V8"));
    // Fuses 0, 1 and 8 blown: bytes 0x03 and 0x01, checksum 0004.
    const QByteArray jedec = "\x02GAL16V8 test*\nQP20* QF2194*\nF0*\nL0000 11000000*\nL0008 1*\nC0004*\n"
                             "V0001 C01XXXXXXXNXXXXXXXXN*\n\x03"
                             "0000";
    ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("g.jed"), jedec), FileFormats::Jedec), 0);
    EXPECT_EQ(f.engine->CurrentFileType(), 2);
    EXPECT_EQ(f.engine->FuseChecksum(), 4);
    EXPECT_EQ(f.engine->BufferSize(), 2194);
    const QByteArray fuses = f.buffer();
    EXPECT_EQ(fuses.left(9), QByteArray("\x01\x01\0\0\0\0\0\0\x01", 9));

    // Written back by our writer, read again; the full map is file type 13.
    for (int format : {int(FileFormats::Jedec), int(FileFormats::JedecFullMap)}) {
        const QString saved = temp(QStringLiteral("back%1.jed").arg(format));
        ASSERT_EQ(f.engine->SaveFile(saved, format), 0);
        EngineFixture g;
        g.select(QStringLiteral("GAL16V8"));
        ASSERT_EQ(g.engine->LoadFile(saved, format), 0);
        EXPECT_EQ(g.buffer(), fuses);
        EXPECT_EQ(g.engine->CurrentFileType(), format);
        EXPECT_TRUE(readAll(saved).contains("V0001 C01XXXXXXXNXXXXXXXXN*"));
    }

    // A fuse map of another size belongs to another device.
    f.select(QStringLiteral("GAL22V10"));
    EXPECT_EQ(f.engine->LoadFile(temp(QStringLiteral("back2.jed")), FileFormats::Jedec), 86);
}

TEST(DataFiles, FilesThatNameTheirDeviceSelectIt)
{
    EngineFixture f;
    f.select(QStringLiteral("AT28C64B"));
    ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("d.bin"), randomBytes(8192, 1)), 0), 0);
    const QString image = temp(QStringLiteral("part.cvi"));
    ASSERT_EQ(f.engine->SaveFile(image, FileFormats::DeviceImage), 0);
    const QByteArray data = f.buffer();

    f.select(QStringLiteral("27C512"));
    EXPECT_EQ(f.engine->DetectFileType(image), FileFormats::DeviceImage);
    ASSERT_EQ(f.engine->LoadFile(image, FileFormats::DeviceImage), 0);
    EXPECT_EQ(f.engine->DeviceName(), "AT28C64B");
    EXPECT_EQ(f.engine->CurrentFileType(), 4);
    EXPECT_EQ(f.buffer(), data);

    const QString stapl = f.writeFile(QStringLiteral("cpld.stp"),
                                      "NOTE \"DEVICE\" \"EPM7064S\";\nNOTE \"SECURITY_OPTION\" \"2\";\n"
                                      "ACTION PROGRAM = DO_PROGRAM;\nPROCEDURE DO_PROGRAM;\nENDPROC;\nCRC 1234;\n");
    EXPECT_EQ(f.engine->DetectFileType(stapl), FileFormats::Stapl);
    ASSERT_EQ(f.engine->LoadFile(stapl, FileFormats::Stapl), 0);
    EXPECT_EQ(f.engine->DeviceName(), "STAPL EPM7064S");
    EXPECT_EQ(f.engine->CurrentFileType(), 16);
    EXPECT_EQ(f.engine->FileSecurityOption(), 2);
    EXPECT_TRUE(f.engine->StaplMode());
}

TEST(DataFiles, FormatListAndFileFacts)
{
    EngineFixture f;
    ASSERT_EQ(f.engine->FileTypeCount(), FileFormats::Count);
    EXPECT_EQ(f.engine->FileTypeName(1), "Intel HEX");
    EXPECT_FALSE(f.engine->FileTypeHasAddresses(0));
    EXPECT_TRUE(f.engine->FileTypeHasAddresses(3));
    EXPECT_FALSE(f.engine->FileTypeCanSave(16));
    const QString path = f.writeFile(QStringLiteral("facts.bin"), QByteArray(1234, 'a'));
    EXPECT_EQ(f.engine->FileSize(path), 1234);
    EXPECT_TRUE(f.engine->FileDate(path).isValid());
    EXPECT_FALSE(f.engine->FileDate(temp(QStringLiteral("none"))).isValid());
    EXPECT_EQ(f.engine->LoadFile(path, 0), 87) << "a device comes first";
}
