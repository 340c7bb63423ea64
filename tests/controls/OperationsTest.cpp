#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {

int run(EngineFixture& f, int code)
{
    int c = code;
    return f.engine->RunOperation(c, false, false);
}

// Loads data of the device's size as a binary file (fuse devices get 0/1).
QByteArray loadPattern(EngineFixture& f, quint32 seed)
{
    QByteArray data = randomBytes(f.engine->DeviceSize(), seed);
    if (f.engine->DeviceOrganization(false).endsWith(QLatin1String("fuses")))
        for (char& c : data)
            c = static_cast<char>(c & 1);
    const QString path = f.writeFile(QStringLiteral("pattern.bin"), data);
    EXPECT_EQ(f.engine->LoadFile(path, 0), 0);
    return data;
}

} // namespace

TEST(Operations, ProgramVerifyReadRoundTripForEachFamilySurvivesARestart)
{
    const char* devices[] = {"27C256",  "AT27C010", "AT28C256",  "AM29F040B",  "AM29F400BB",
                             "24LC256", "93LC46B",  "W25Q16JV",  "PIC16F84A",  "ATmega8",
                             "AT89C51", "GAL16V8",  "ATF1502AS", "SST49LF008A"};
    for (const char* device : devices) {
        SCOPED_TRACE(device);
        EngineFixture f;
        f.select(QString::fromLatin1(device));
        const QByteArray data = loadPattern(f, qHash(QByteArray(device)));
        f.engine->ContinuityCheck(true);
        f.engine->IdCheck(true);
        f.engine->EraseStep(f.engine->CanErase());
        f.engine->VerifyPasses(1);
        int rc = run(f, 4);
        ASSERT_EQ(rc, 0) << f.engine->ErrorText(rc).toStdString();

        // A restart finds the programmed chip still in the socket.
        f.restart();
        f.select(QString::fromLatin1(device));
        const QString path = f.writeFile(QStringLiteral("pattern.bin"), data);
        ASSERT_EQ(f.engine->LoadFile(path, 0), 0);
        rc = run(f, 9);
        EXPECT_EQ(rc, 0) << f.engine->ErrorText(rc).toStdString();
        run(f, 10);
        rc = run(f, 5);
        ASSERT_EQ(rc, 0) << f.engine->ErrorText(rc).toStdString();
        EXPECT_EQ(f.buffer(), data);
        EXPECT_EQ(f.engine->BufferSize(), data.size());
    }
}

TEST(Operations, ProgrammingANonBlankEpromOverOtherDataFailsVerifyAtTheFirstDifference)
{
    EngineFixture f;
    f.select(QStringLiteral("27C64"));
    QByteArray first(8192, '\xFF');
    first[0x20] = '\x0F';
    ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("a.bin"), first), 0), 0);
    f.engine->VerifyPasses(1);
    ASSERT_EQ(run(f, 4), 0);

    QByteArray second = first;
    second[0x20] = '\xF0';
    second[0x40] = '\x55';
    ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("b.bin"), second), 0), 0);
    f.engine->ResetRunState(); // same chip, new run
    f.sink.clear();
    EXPECT_EQ(run(f, 4), 28);
    EXPECT_EQ(f.engine->ErrorText(28), "Verify failed at address 000020: buffer F0, device 00.");
    EXPECT_TRUE(f.sink.notices.filter(QStringLiteral("17 ")).size() == 1) << "a warning about non-blank cells";

    // With a blank check first the programmer refuses before writing.
    f.engine->BlankCheckStep(true);
    f.engine->ResetRunState();
    EXPECT_EQ(run(f, 4), 26);
    EXPECT_TRUE(f.engine->ErrorText(26).contains(QStringLiteral("000020")));
}

TEST(Operations, ASecuredChipRefusesReadUntilErased)
{
    EngineFixture f;
    f.select(QStringLiteral("AT89C51"));
    loadPattern(f, 7);
    f.engine->EraseStep(true);
    f.engine->VerifyPasses(1);
    f.engine->SecureStep(true);
    f.engine->SecurityOption(3);
    ASSERT_EQ(run(f, 4), 0);
    EXPECT_TRUE(f.sink.status.contains(QStringLiteral("Device secured (Lock Bits 1+2+3)")));

    f.restart();
    f.select(QStringLiteral("AT89C51"));
    EXPECT_EQ(run(f, 5), 27);
    EXPECT_EQ(run(f, 9), 27);
    EXPECT_EQ(run(f, 6), 39);
    EXPECT_EQ(run(f, 3), 0);
    EXPECT_EQ(run(f, 5), 0);
}

TEST(Operations, FaultyChipsFailTheirOwnWay)
{
    const struct {
        const char* device;
        ChipFault fault;
        int code;
        int expected;
    } cases[] = {
        {"27C256", ChipFault::Missing, 4, 15},        {"27C256", ChipFault::OpenPin, 1, 14},
        {"AM29F040B", ChipFault::WrongDevice, 9, 23}, {"AM29F040B", ChipFault::Shorted, 5, 4},
        {"AM29F040B", ChipFault::StuckBit, 4, 28},    {"74HC00", ChipFault::Functional, 8, 38},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device + std::string(" ") + chipFaultName(c.fault).toStdString());
        EngineFixture f;
        f.select(QString::fromLatin1(c.device));
        f.engine->putChipInSocket(QString(), c.fault);
        if (f.engine->DeviceSize() > 0) {
            const QString zeros = f.writeFile(QStringLiteral("z.bin"), QByteArray(f.engine->DeviceSize(), '\0'));
            ASSERT_EQ(f.engine->LoadFile(zeros, 0), 0);
        }
        f.engine->ContinuityCheck(true);
        f.engine->IdCheck(true);
        f.engine->VerifyPasses(1);
        f.sink.clear();
        const int rc = run(f, c.code);
        EXPECT_EQ(rc, c.expected) << f.engine->ErrorText(rc).toStdString();
        EXPECT_NE(f.engine->ErrorText(rc), QString());
        EXPECT_EQ(f.sink.status.last(), QStringLiteral("FAIL: ") + f.engine->ErrorText(rc));
        if (c.fault == ChipFault::Shorted) {
            EXPECT_EQ(f.sink.notices.filter(QStringLiteral("16 ")).size(), 1) << "overcurrent raises an error message";
        }
    }

    // A worn-out chip does not erase.
    EngineFixture f;
    f.select(QStringLiteral("AM29F040B"));
    f.engine->putChipInSocket(QString(), ChipFault::WornOut);
    QByteArray zeros(524288, '\0');
    ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("z.bin"), zeros), 0), 0);
    ASSERT_EQ(run(f, 4), 0);
    EXPECT_EQ(run(f, 3), 22);
}

TEST(Operations, StepsFollowTheOptionsWithNothingElseBetween)
{
    const struct {
        const char* device;
        int code;
        std::function<void(DemoEngine&)> options;
        QList<int> steps;
    } cases[] = {
        {"AM29F040B",
         4,
         [](DemoEngine& e) {
             e.ContinuityCheck(true);
             e.IdCheck(true);
             e.EraseStep(true);
             e.BlankCheckStep(true);
             e.VerifyPasses(2);
         },
         {1, 2, 4, 3, 5, 8, 7}},
        {"GAL16V8",
         4,
         [](DemoEngine& e) {
             e.VerifyPasses(1);
             e.TestPasses(2);
             e.SecureStep(true);
             e.SecureTestPasses(1);
         },
         {5, 8, 12, 11, 9, 12}},
        {"27C256", 5, [](DemoEngine& e) { e.ContinuityCheck(true); }, {1, 13}},
        {"27C256", 1, [](DemoEngine&) {}, {19}},
        {"27C256", 2, [](DemoEngine&) {}, {14}},
        {"27C256", 7, [](DemoEngine&) {}, {15}},
        {"AT89C51",
         9,
         [](DemoEngine& e) {
             e.VerifyPasses(1);
             e.VerifySecure(1);
         },
         {8, 9}},
        {"AT89C51", 15, [](DemoEngine&) {}, {6}},
        {"AM29F040B", 3, [](DemoEngine& e) { e.BlankCheckStep(true); }, {4, 3}},
        {"GAL22V10", 8, [](DemoEngine& e) { e.TestPasses(2); }, {12, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " code " + std::to_string(c.code));
        EngineFixture f;
        f.select(QString::fromLatin1(c.device));
        c.options(*f.engine);
        EXPECT_EQ(run(f, c.code), 0);
        EXPECT_EQ(f.sink.completedSteps(), c.steps);
        for (const QString& n : f.sink.notices)
            EXPECT_TRUE(n.startsWith(QLatin1String("13 ")) || n.startsWith(QLatin1String("14 ")) ||
                        n.startsWith(QLatin1String("15 ")))
                << n.toStdString();
    }
}

TEST(Operations, ExecuteEntries)
{
    EngineFixture f;
    f.select(QStringLiteral("74HC00"));
    ASSERT_TRUE(f.engine->MainOperationIsTest());
    int entry = 0;
    EXPECT_EQ(f.engine->RunExecuteEntry(entry, false), 0);
    EXPECT_EQ(f.sink.completedSteps(), QList<int>{5});

    f.select(QStringLiteral("SST49LF008A"));
    EXPECT_EQ(f.engine->AlgorithmName(0), "Flash");
    loadPattern(f, 3);
    f.sink.clear();
    EXPECT_EQ(f.engine->RunExecuteEntry(entry, false), 0);
    EXPECT_EQ(f.sink.completedSteps(), (QList<int>{23, 23, 23})) << "the BIOS progress window for every phase";
    entry = 9;
    EXPECT_EQ(f.engine->RunExecuteEntry(entry, false), 60);
}

TEST(Operations, StopEndsTheRunWithinTheStep)
{
    EngineFixture f;
    f.select(QStringLiteral("27C256"));
    f.engine->VerifyPasses(1);
    f.sink.onProgress = [&](int step, int percent) {
        if (step == 5 && percent == 30)
            f.engine->StopOperation();
    };
    EXPECT_EQ(run(f, 4), 5);
    EXPECT_EQ(f.sink.completedSteps(), QList<int>{});
    EXPECT_EQ(f.sink.notices.last(), "15 Operation stopped");
    EXPECT_FALSE(f.sink.notices.contains(QStringLiteral("13 5 40")));

    // A STOP while idle does not abort the next operation.
    f.sink.onProgress = nullptr;
    f.engine->StopOperation();
    f.engine->ResetRunState();
    EXPECT_EQ(run(f, 4), 0);

    f.sink.clear();
    f.engine->pressStopKey();
    EXPECT_EQ(f.sink.notices, QStringList{"66"});
}

TEST(Operations, WithoutADeviceNothingIsCounted)
{
    EngineFixture f;
    int code = 4;
    EXPECT_NE(f.engine->RunOperation(code, false, false), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(f.engine->ErrorText(2), "No device is selected.");
}

TEST(Operations, EachPositionOfASetIsItsOwnChip)
{
    EngineFixture f;
    f.select(QStringLiteral("27C64"));
    f.engine->SetWidth(2);
    f.engine->SetMode(1);
    const QByteArray data = randomBytes(2 * 8192, 11);
    ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("set.bin"), data), 0), 0);
    f.engine->VerifyPasses(1);
    for (int position = 0; position < 2; ++position) {
        f.engine->DataPosition(position);
        ASSERT_EQ(run(f, 4), 0) << position;
    }
    run(f, 10);
    f.engine->DataPosition(1);
    ASSERT_EQ(run(f, 5), 0);
    const QByteArray read = f.buffer();
    for (int i = 0; i < data.size(); ++i)
        ASSERT_EQ(read[i], i % 2 ? data[i] : '\xFF') << i; // odd bytes belong to position 1
}

TEST(Operations, RangeAndOffsetChooseWhatIsProgrammed)
{
    EngineFixture f;
    f.select(QStringLiteral("24LC16B"));
    const QByteArray data = randomBytes(2048, 5);
    ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("r.bin"), data), 0), 0);
    f.engine->RangeStart(0x100);
    f.engine->RangeStop(0x1FF);
    f.engine->BufferOffset(0x300); // device 0x100 takes buffer 0x400
    ASSERT_EQ(run(f, 4), 0);
    f.engine->SelectEntireDeviceRange();
    f.engine->BufferOffset(0);
    run(f, 10);
    ASSERT_EQ(run(f, 5), 0);
    const QByteArray read = f.buffer();
    EXPECT_EQ(read.mid(0x100, 0x100), data.mid(0x400, 0x100));
    EXPECT_EQ(read.left(0x100), QByteArray(0x100, '\xFF'));
}

TEST(Operations, EachProgramOfARunGetsTheNextDevice)
{
    EngineFixture f;
    f.select(QStringLiteral("27C64"));
    loadPattern(f, 21);
    f.engine->BlankCheckStep(true);
    f.engine->VerifyPasses(1);
    f.engine->ResetRunState();
    EXPECT_EQ(run(f, 4), 0);
    EXPECT_EQ(run(f, 4), 0) << "the operator inserted a fresh blank device";
    f.engine->ResetRunState();
    EXPECT_EQ(run(f, 4), 26) << "a new run starts with the device left in the socket";
    EXPECT_EQ(run(f, 9), 0);
}
