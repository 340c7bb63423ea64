// The device settings as the demo engine applies them to the chips (range,
// byte order, sets as tessaly-engine reads them back) and its serialization.

#include "EngineTestSupport.h"
#include "JobFile.h"
#include "SerialNumbers.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

int run(EngineFixture& f, int code)
{
    int c = code;
    return f.engine->RunOperation(c, false, false);
}

QByteArray chipBytes(const VirtualChip& chip)
{
    return QByteArray(reinterpret_cast<const char*>(chip.data.data()), qsizetype(chip.data.size()));
}

// The chip as tessaly-engine reads it into a binary file.
QByteArray readBack(const QString& device, const QStringList& extra = {})
{
    const QString out = TestEnvironment::tempRoot() + QStringLiteral("/readback.bin");
    QFile::remove(out);
    const CliRun r = cli(QStringList{"run", "--device", device, "--op", "read", "--file", out} + extra);
    EXPECT_EQ(r.rc, 0) << r.err.toStdString();
    QFile file(out);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QStringList logLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

SerialSettings simpleSerial(int size, int radix, int order)
{
    SerialSettings s;
    s.type = 0;
    s.sizeIndex = size;
    s.radix = radix;
    s.byteOrderIndex = order;
    return s;
}

} // namespace

TEST(DeviceSettings, ByteOrderSwapsTheWordsOfSixteenBitDevicesOnly)
{
    struct Case {
        const char* device;
        bool swapped;
    };
    for (const Case c : {Case{"M27C1024", true}, Case{"27C256", false}}) {
        SCOPED_TRACE(c.device);
        EngineFixture f;
        f.select(QString::fromLatin1(c.device));
        const QByteArray data = randomBytes(f.engine->DeviceSize(), 7);
        ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("w.bin"), data), 0), 0);
        f.engine->BigEndian(1);
        f.engine->VerifyPasses(1);
        ASSERT_EQ(run(f, 4), 0) << f.engine->ErrorText(0).toStdString();

        QByteArray expected = data;
        if (c.swapped)
            for (int i = 0; i + 1 < expected.size(); i += 2)
                std::swap(expected[i], expected[i + 1]);
        EXPECT_EQ(readBack(QString::fromLatin1(c.device)), expected) << "tessaly-engine reads in Intel order";
        // Read in the same byte order, the buffer comes back as it was.
        f.engine->BigEndian(1);
        run(f, 10);
        ASSERT_EQ(run(f, 5), 0);
        EXPECT_EQ(f.buffer(), data);
    }
}

TEST(DeviceSettings, TheRangeLimitsBlankCheckAndVerifyToo)
{
    EngineFixture f;
    f.select(QStringLiteral("AT28C256"));
    const QByteArray data = randomBytes(32768, 3);
    ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("r.bin"), data), 0), 0);
    f.engine->RangeStart(0x100);
    f.engine->RangeStop(0x1FF);
    ASSERT_EQ(run(f, 4), 0);
    EXPECT_EQ(run(f, 9), 0) << "only the range is compared";

    const QByteArray chip = readBack(QStringLiteral("AT28C256"));
    EXPECT_EQ(chip.mid(0x100, 0x100), data.mid(0x100, 0x100));
    EXPECT_EQ(chip.left(0x100) + chip.mid(0x200), QByteArray(32768 - 0x100, '\xFF'));

    f.engine->RangeStart(0x200);
    f.engine->RangeStop(0x7FFF);
    EXPECT_EQ(run(f, 1), 0) << "the rest of the device is still blank";
    f.engine->SelectEntireDeviceRange();
    EXPECT_EQ(run(f, 1), 26);
    EXPECT_EQ(run(f, 9), 28);
}

TEST(DeviceSettings, TessalyEngineReadsEveryChipOfASet)
{
    EngineFixture f;
    f.select(QStringLiteral("27C64"));
    f.engine->SetWidth(2);
    f.engine->SetBanks(2);
    const QByteArray data = randomBytes(4 * 8192, 13);
    ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("set.bin"), data), 0), 0);
    for (int bank = 0; bank < 2; ++bank)
        for (int position = 0; position < 2; ++position) {
            f.engine->DataPosition(position);
            f.engine->BankNumber(bank);
            ASSERT_EQ(run(f, 4), 0);
        }
    for (int bank = 0; bank < 2; ++bank)
        for (int position = 0; position < 2; ++position) {
            SCOPED_TRACE(QStringLiteral("position %1 bank %2").arg(position).arg(bank).toStdString());
            const QByteArray chip = readBack(
                QStringLiteral("27C64"), {"--position", QString::number(position), "--bank", QString::number(bank)});
            ASSERT_EQ(chip.size(), 8192);
            // Bank b holds buffer [b * 16 KiB, +16 KiB), its positions take alternate bytes.
            for (int i = 0; i < 8192; i += 1021)
                ASSERT_EQ(chip[i], data[bank * 16384 + 2 * i + position]) << i;
        }
    EXPECT_NE(cli({"run", "--device", "27C64", "--op", "read", "--position", "x"}).rc, 0);
}

TEST(SerialNumberBytes, SizeRadixAndOrderDecideTheBytes)
{
    struct Case {
        int size, radix, order;
        qint64 number;
        QByteArray bytes; // empty: does not fit
    };
    const Case cases[] = {
        {2, 1, 1, 0x1234, QByteArray::fromHex("1234")}, // hexadecimal, highest byte first
        {2, 1, 0, 0x1234, QByteArray::fromHex("3412")}, // reversed
        {3, 0, 1, 1234, QByteArray::fromHex("001234")}, // decimal as BCD digits
        {1, 0, 1, 99, QByteArray::fromHex("99")},
        {1, 0, 1, 100, QByteArray()}, // three digits in one byte
        {1, 1, 0, 0x100, QByteArray()},
        {6, 1, 1, 0xA1B2C3D4E5, QByteArray::fromHex("00A1B2C3D4E5")},
    };
    for (const Case& c : cases) {
        SerialNumbers serial;
        QString error;
        ASSERT_EQ(serial.configure(simpleSerial(c.size, c.radix, c.order), "0", error), 0);
        error.clear();
        EXPECT_EQ(serial.bytesOf(c.number, error), c.bytes) << c.number;
        EXPECT_EQ(error.isEmpty(), !c.bytes.isEmpty()) << error.toStdString();
    }
}

TEST(SerialNumberBytes, SettingsThatCannotWorkAreRefused)
{
    SerialNumbers serial;
    QString error;
    EXPECT_NE(serial.configure(simpleSerial(0, 0, 0), "0", error), 0) << "no size";
    EXPECT_NE(serial.configure(simpleSerial(2, 0, 0), "1F", error), 0) << "hex address in decimal";
    EXPECT_FALSE(serial.configured());
    EXPECT_EQ(serial.configure(simpleSerial(2, 1, 0), "1F", error), 0);
    EXPECT_EQ(serial.settings().bufferAddress, 0x1F);
    SerialSettings complex;
    complex.type = 2;
    EXPECT_EQ(serial.configure(complex, "", error), 0) << "complex settings are only kept";
    EXPECT_TRUE(serial.isComplex());
}

class Serialization : public ::testing::Test {
protected:
    Serialization()
    {
        f.select(QStringLiteral("AT28C256"));
        EXPECT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("p.bin"), QByteArray(32768, '\x10')), 0), 0);
        f.engine->VerifyPasses(1);
        f.engine->ResetRunState();
    }

    int set(int type, int size, const QString& address, int skip, int order, int radix, const QString& first,
            const QString& dataFile = {}, bool retry = false)
    {
        return f.engine->SetSerialization(type, size, dataFile, address, skip, order, true, logFile, retry, radix,
                                          first, "", "", 0);
    }

    // Programs one more device of the run and returns the chip.
    QByteArray programNext(int expected = 0)
    {
        const int rc = run(f, 4);
        EXPECT_EQ(rc, expected) << f.engine->ErrorText(rc).toStdString();
        return chipBytes(f.engine->chipInSocket());
    }

    EngineFixture f;
    QString logFile = TestEnvironment::tempRoot() + QStringLiteral("/serial/run.log");
};

TEST_F(Serialization, EachProgrammedDeviceGetsTheNextNumberAndALogLine)
{
    ASSERT_EQ(set(0, 2, "1F0", 0, 1, 1, "00FE"), 0);
    EXPECT_EQ(f.engine->SerialBufferAddress(), "496");
    EXPECT_EQ(f.engine->SerializationType(), 0);
    QVariant type;
    EXPECT_NE(f.engine->SerializationConfigured(type), 0);
    EXPECT_EQ(f.engine->SerialLogFile(), logFile);
    EXPECT_EQ(f.engine->SerializationMethod(), "Simple") << "as the job viewer lists it";
    EXPECT_EQ(f.engine->JobSerialBufferAddress().toInt(), 0x1F0);

    for (const char* bytes : {"00FE", "00FF", "0100"}) {
        const QByteArray chip = programNext();
        EXPECT_EQ(chip.mid(0x1F0, 2), QByteArray::fromHex(bytes));
        EXPECT_EQ(chip.mid(0x1F2, 2), QByteArray(2, '\x10')) << "the rest is the pattern";
    }
    EXPECT_EQ(f.engine->SerializationCount().toInt(), 3);
    EXPECT_EQ(f.engine->SerializationValue({}).toLongLong(), 0x101);
    const QStringList lines = logLines(logFile);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith("  00FE  AT28C256  PASSED")) << lines[0].toStdString();
    EXPECT_TRUE(lines[2].endsWith("  0100  AT28C256  PASSED")) << lines[2].toStdString();
}

TEST_F(Serialization, EveryOtherSkipsANumberAndRetriesReuseAFailedOne)
{
    ASSERT_EQ(set(0, 1, "5", 1, 1, 0, "7", {}, true), 0);
    EXPECT_EQ(programNext().at(5), '\x07');
    EXPECT_EQ(programNext().at(5), '\x09');
    f.engine->ResetRunState();
    f.engine->putChipInSocket({}, ChipFault::StuckBit); // fails its verify
    programNext(28);
    f.engine->ResetRunState();
    f.engine->putChipInSocket({}, ChipFault::None);
    EXPECT_EQ(programNext().at(5), '\x11') << "11 in BCD, retried after the failure";
    const QStringList lines = logLines(logFile);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[2].endsWith("  11  AT28C256  FAILED")) << lines[2].toStdString();
}

TEST_F(Serialization, TheDataFileKeepsTheNextNumberBetweenRuns)
{
    const QString dataFile = TestEnvironment::tempRoot() + QStringLiteral("/serial.dat");
    ASSERT_EQ(set(0, 2, "0", 0, 1, 0, "41", dataFile), 0);
    programNext();
    programNext();
    f.restart();
    f.select(QStringLiteral("AT28C256"));
    ASSERT_EQ(set(0, 2, "0", 0, 1, 0, "1", dataFile), 0);
    EXPECT_EQ(f.engine->SerializationValue({}).toLongLong(), 43);

    // A file that holds other data is read but never written.
    const QString other = f.writeFile(QStringLiteral("other.dat"), "not a counter\n");
    ASSERT_EQ(set(0, 2, "0", 0, 1, 0, "5", other), 0);
    programNext();
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "not a counter\n");
}

TEST_F(Serialization, ComplexSerializationIsRefusedAndNothingRuns)
{
    ASSERT_EQ(f.engine->SetSerialization(2, 2, "s.dat", "0", 0, 1, false, "", false, 0, "1", "9", "/bin/true x", 1), 0);
    EXPECT_EQ(f.engine->SerialProgram(), "/bin/true x");
    EXPECT_EQ(f.engine->SerializationType(), 1);
    EXPECT_EQ(f.engine->SerializationMethod(), "Complex");
    f.sink.clear();
    const int rc = run(f, 4);
    EXPECT_NE(rc, 0);
    EXPECT_TRUE(f.engine->ErrorText(rc).contains("serialization program of a real programming station"))
        << f.engine->ErrorText(rc).toStdString();
    EXPECT_TRUE(f.sink.completedSteps().isEmpty()) << "no step ran";
    EXPECT_EQ(f.engine->chipInSocket().data, std::vector<std::uint8_t>(32768, 0xFF));
    EXPECT_TRUE(logLines(logFile).isEmpty());

    f.engine->ClearSerialization();
    EXPECT_EQ(f.engine->SerializationType(), 2);
    EXPECT_EQ(run(f, 4), 0);
}

TEST_F(Serialization, WithoutALogFileTheEngineKeepsItsOwn)
{
    logFile.clear();
    ASSERT_EQ(set(0, 1, "0", 0, 1, 0, "3"), 0);
    programNext();
    EXPECT_EQ(logLines(TestEnvironment::dataRoot() + QStringLiteral("/DemoEngine/serial.log")).size(), 1);
}

TEST_F(Serialization, VerifySerialNumberFailsADeviceWhoseChipDoesNotHoldItsNumber)
{
    // The ordinary verify is off: only the serial number's own check can see
    // the stuck bit, which a 32 KiB chip has a third of the way in (2AAA).
    f.engine->VerifyPasses(0);
    const struct {
        bool verify;
        ChipFault chip;
        const char* address;
        int result;
    } cases[] = {
        {true, ChipFault::None, "2AAA", 0},
        {true, ChipFault::StuckBit, "2AAA", 28},
        {false, ChipFault::StuckBit, "2AAA", 0}, // kept, but not checked
        {true, ChipFault::StuckBit, "0100", 0},  // the stuck bit lies outside the number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("verify %1, %2 at %3")
                         .arg(c.verify)
                         .arg(chipFaultName(c.chip), QLatin1String(c.address))
                         .toStdString());
        ASSERT_EQ(set(0, 2, QLatin1String(c.address), 0, 1, 1, "1000"), 0);
        f.engine->VerifySerialNumber(c.verify);
        f.engine->ResetRunState();
        f.engine->putChipInSocket({}, c.chip);
        programNext(c.result);
        const QString last = logLines(logFile).value(logLines(logFile).size() - 1);
        EXPECT_TRUE(last.endsWith(c.result ? "  1000  AT28C256  FAILED" : "  1000  AT28C256  PASSED"))
            << last.toStdString();
        if (c.result) {
            EXPECT_EQ(f.engine->ErrorText(c.result),
                      "Serial number verify failed at address 002AAA: wrote 1000, device holds 1100.");
        }
    }

    // A number that does not reach the chip (outside the range) fails too.
    f.engine->ResetRunState();
    f.engine->putChipInSocket({}, ChipFault::None);
    f.engine->RangeStart(0);
    f.engine->RangeStop(0x1FFF);
    ASSERT_EQ(set(0, 2, "2AAA", 0, 1, 1, "1000"), 0);
    programNext(28);
    EXPECT_EQ(f.engine->ErrorText(28),
              "Serial number verify failed: buffer address 002AAA is not programmed into the device.");
}

TEST(SerialNumberVerify, FindsTheNumberThroughByteOrderAndBufferOffset)
{
    // On a 16-bit device with swapped byte order and a buffer offset, buffer
    // address 101 is device address F0: the check must look where Program wrote.
    EngineFixture f;
    f.select(QStringLiteral("M27C1024"));
    ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("p.bin"), QByteArray(f.engine->DeviceSize(), '\x10')), 0),
              0);
    f.engine->BigEndian(1);
    f.engine->BufferOffset(0x10);
    ASSERT_EQ(f.engine->SetSerialization(0, 2, {}, "101", 0, 1, true, {}, false, 1, "ABCD", {}, {}, 0), 0);
    f.engine->VerifySerialNumber(true);
    ASSERT_EQ(run(f, 4), 0) << f.engine->ErrorText(28).toStdString();
    const QByteArray chip = chipBytes(f.engine->chipInSocket());
    EXPECT_EQ(chip.mid(0xF0, 4), QByteArray::fromHex("AB1010CD"));
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(Serialization, AJobKeepsTheSettingsAndItsNumbersCarryOnAfterARestart)
{
    // Where the count lives: the engine's own counter, or the data file.
    const struct {
        int binary;
        const char* dataFile;
        const char* first;
    } cases[] = {{0, "", "0100"}, {1, "serial.dat", "0200"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.binary ? "binary job, data file" : "text job, engine's counter");
        const QString dataFile =
            *c.dataFile ? TestEnvironment::tempRoot() + QLatin1Char('/') + QLatin1String(c.dataFile) : QString();
        const QString first = QLatin1String(c.first);
        ASSERT_EQ(f.engine->SetSerialization(0, 2, dataFile, "1F0", 1, 0, true, logFile, true, 1, first, "0FFF", "", 1),
                  0);
        programNext();
        const QString job = TestEnvironment::tempRoot() + QStringLiteral("/serial%1.corvane").arg(c.binary);
        f.engine->JobFileBinary(c.binary);
        ASSERT_EQ(f.engine->SaveJobFile(job), 0);
        programNext(); // after the save: the job must not give this number again
        const QByteArray saved = fileBytes(job);

        f.restart();
        f.select(QStringLiteral("27C64"));
        ASSERT_EQ(f.engine->LoadJobFile(job), 0);
        EXPECT_EQ(f.engine->DeviceName(), "AT28C256");
        EXPECT_EQ(f.engine->SerializationType(), 0);
        EXPECT_EQ(f.engine->SerialNumberSizeIndex(), 2);
        EXPECT_EQ(f.engine->SerialDataFile(), dataFile);
        EXPECT_EQ(f.engine->SerialBufferAddress(), "496");
        EXPECT_EQ(f.engine->SerialBytesToSkip(), 1);
        EXPECT_EQ(f.engine->SerialByteOrder(), 0);
        EXPECT_TRUE(f.engine->VerifySerialNumber());
        EXPECT_EQ(f.engine->SerialLogFile(), logFile);
        EXPECT_TRUE(f.engine->SerialRetryFailed());
        EXPECT_EQ(f.engine->SerialRadix(), 1);
        EXPECT_EQ(f.engine->FirstSerialNumber(), first);
        EXPECT_EQ(f.engine->LastSerialNumber(), "0FFF");
        EXPECT_EQ(f.engine->SerialCompatMode(), 1);

        const int next = first.toInt(nullptr, 16) + 4; // every other number, two given
        EXPECT_EQ(f.engine->SerializationValue({}).toLongLong(), next);
        f.engine->ResetRunState();
        EXPECT_EQ(programNext().mid(0x1F0, 2), QByteArray(1, char(next & 0xFF)) + char(next >> 8));
        EXPECT_EQ(fileBytes(job), saved) << "the count is not kept in the job";

        const QJsonObject shown = cli({"job", "show", job, "--json"}).json().object();
        EXPECT_EQ(shown["serialization"]["method"].toString(), "Simple");
        EXPECT_EQ(shown["serialization"]["FirstSerial"].toString(), first);
        EXPECT_EQ(shown["serialization"]["BufferAddress"].toString(), "496");
    }
}

TEST_F(Serialization, AJobWithoutSerializationLoadsWithNone)
{
    const QString plain = TestEnvironment::tempRoot() + QStringLiteral("/plain.corvane");
    ASSERT_EQ(f.engine->SaveJobFile(plain), 0);
    // Jobs without serialization keep their content (and CRC) as before.
    EXPECT_FALSE(fileBytes(plain).contains("[Serialization]"));
    EXPECT_EQ(cli({"job", "show", plain, "--json"}).json()["serialization"]["method"].toString(), "None");

    const struct {
        QString job;
        int result;
    } cases[] = {{plain, 0}, {QStringLiteral(TESSALY_TEST_DATA_DIR "/job-version1.corvane"), JobResult::OlderVersion}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job.toStdString());
        ASSERT_EQ(set(0, 2, "0", 0, 1, 0, "7"), 0);
        EXPECT_EQ(f.engine->LoadJobFile(c.job), c.result);
        EXPECT_EQ(f.engine->SerializationMethod(), "None");
        QVariant type;
        EXPECT_EQ(f.engine->SerializationConfigured(type), 0);
    }
}

TEST_F(Serialization, AJobWithSerializationSettingsThatCannotWorkIsRefused)
{
    ASSERT_EQ(set(0, 2, "10", 0, 1, 0, "5"), 0);
    const QString good = TestEnvironment::tempRoot() + QStringLiteral("/good.corvane");
    ASSERT_EQ(f.engine->SaveJobFile(good), 0);
    JobDocument doc;
    ASSERT_TRUE(JobFile::read(good, doc).ok());

    const struct {
        const char* key;
        const char* value;
        const char* error;
    } cases[] = {
        {"SizeIndex", "two", "bad.corvane is damaged: [Serialization] SizeIndex is not a number."},
        {"SizeIndex", "0",
         "bad.corvane holds serialization settings that cannot be used: Simple serialization "
         "needs a serial number size of 1 to 6 bytes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        JobDocument bad = doc;
        bad.set("Serialization", QLatin1String(c.key), QLatin1String(c.value));
        const QString path = TestEnvironment::tempRoot() + QStringLiteral("/bad.corvane");
        QString error;
        ASSERT_TRUE(JobFile::write(path, bad, false, error)) << error.toStdString();
        ASSERT_EQ(set(0, 1, "20", 0, 1, 0, "9"), 0);
        EXPECT_EQ(f.engine->LoadJobFile(path), JobResult::Damaged);
        EXPECT_EQ(f.engine->ErrorText(JobResult::Damaged), c.error);
        EXPECT_EQ(f.engine->FirstSerialNumber(), "9") << "the serialization is as it was";
        EXPECT_EQ(f.engine->SerialBufferAddress(), "20");
    }
}
