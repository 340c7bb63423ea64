// The operator's device configuration and serialization roads through the
// whole program on the demo engine, with the chips read back afterwards the
// way scripts read them: through tessaly-engine.

#include "DemoEngine.h"
#include "EngineCli.h"
#include "ProgrammerClass.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SerializationFrm.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "frmByteOrder.h"
#include "frmDeviceArray.h"
#include "frmDeviceConfigure.h"
#include "frmDeviceRange.h"
#include "frmMain.h"
#include "frmProgram.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

template <typename D>
D& as(QDialog& d)
{
    return static_cast<D&>(d);
}

// Types text as keystrokes, so the field's checks run as for an operator.
void typeInto(QLineEdit* field, const QString& text)
{
    field->clear();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
    }
}

QByteArray randomBytes(int count, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

// The chip tessaly-engine reads for device (at a position and bank of a set).
QByteArray readBack(const QString& device, int position = 0, int bank = 0)
{
    const QString out = TestEnvironment::tempRoot() + QStringLiteral("/readback.bin");
    QFile::remove(out);
    QString stdOut, stdErr;
    QTextStream o(&stdOut), e(&stdErr);
    EngineCli cli(o, e);
    const int rc = cli.run({"run", "--device", device, "--op", "read", "--file", out, "--position",
                            QString::number(position), "--bank", QString::number(bank)});
    e.flush();
    EXPECT_EQ(rc, 0) << stdErr.toStdString();
    QFile file(out);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

struct Bench {
    DemoEngine engine;
    StartupValues startup;
    frmMain main{engine, startup};
    frmProgram* program = nullptr;

    explicit Bench(const QString& device)
    {
        main.Form_Load();
        main.show();
        program = main.frmP;
        // A device the program brought back from the last session stays as it was set up.
        if (engine.DeviceName() != device)
            program->SelectDevice(device);
    }
    ~Bench() { main.Form_Unload(); }

    QByteArray loadPattern(int size, quint32 seed)
    {
        const QByteArray data = randomBytes(size, seed);
        const QString path = TestEnvironment::tempRoot() + QStringLiteral("/pattern.bin");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        file.close();
        EXPECT_EQ(engine.LoadFile(path, 0), 0);
        return data;
    }

    // Device Config, one button of the row with the dialog's part, then OK.
    void configure(QPushButton* frmDeviceConfigure::*button, std::function<void(QDialog&)> dialogPart)
    {
        testModalRunner().queue([button](QDialog& d) {
            auto& row = as<frmDeviceConfigure>(d);
            (row.*button)->click();
            row.btnDone->click();
        });
        testModalRunner().queue(std::move(dialogPart));
        program->OptionsButton->click();
    }

    // Program on the Program tab for a quantity.
    void programDevices(int quantity)
    {
        for (int i = 0; i < program->tabOperation->count(); ++i)
            if (program->tabOperation->tabText(i) == QLatin1String("&Program"))
                program->tabOperation->setCurrentIndex(i);
        // A secured chip could not be read back.
        for (int row = 0; row < kOptionRows; ++row)
            if (program->cboOperation[row]->currentText().contains(QLatin1String("Secure")) &&
                program->Check1[row]->isChecked())
                program->Check1[row]->click();
        main.txtNumCopies->setText(QString::number(quantity));
        program->btnAction->click();
    }
};

// Takes a copy of the chip in the socket each time the operator is asked for the next one.
class ChipCollector : public ScriptedPrompter {
public:
    explicit ChipCollector(DemoEngine& engine)
        : m_engine(engine)
    {
        Prompter::install(this);
    }
    ~ChipCollector() override { Prompter::install(&testPrompter()); }

    PromptAnswer message(const QString& text, const QString& title, PromptIcon icon, PromptButtons buttons) override
    {
        if (text == QLatin1String("Insert next device"))
            chips << m_engine.chipInSocket();
        return ScriptedPrompter::message(text, title, icon, buttons);
    }

    QList<VirtualChip> chips;

private:
    DemoEngine& m_engine;
};

QByteArray bytesOf(const VirtualChip& chip, int at, int count)
{
    return QByteArray(reinterpret_cast<const char*>(chip.data.data()) + at, count);
}

} // namespace

TEST(DeviceConfigScenario, ARangeOnA28C256ProgramsOnlyThatRange)
{
    Bench b(QStringLiteral("AT28C256"));
    const QByteArray data = b.loadPattern(32768, 1);
    b.configure(&frmDeviceConfigure::btnRange, [](QDialog& d) {
        auto& range = as<frmDeviceRange>(d);
        range.chkEntireFile->setChecked(false);
        typeInto(range.txtLowAddr, "4096");
        typeInto(range.txtHighAddr, "8191");
        range.cmdOK->click();
    });
    EXPECT_EQ(b.program->txtOptions->text(), "Range:  4096 - 8191");
    b.programDevices(1);
    EXPECT_EQ(b.program->lngNumPassed, 1);

    const QByteArray chip = readBack(QStringLiteral("AT28C256"));
    ASSERT_EQ(chip.size(), 32768);
    EXPECT_EQ(chip.mid(4096, 4096), data.mid(4096, 4096));
    EXPECT_EQ(chip.left(4096) + chip.mid(8192), QByteArray(32768 - 4096, '\xFF'));
}

TEST(DeviceConfigScenario, ASixteenBitDeviceWithItsByteOrderSwappedReadsBackSwapped)
{
    Bench b(QStringLiteral("M27C1024"));
    const QByteArray data = b.loadPattern(131072, 2);
    b.configure(&frmDeviceConfigure::btnByteOrder, [](QDialog& d) {
        auto& order = as<frmByteOrder>(d);
        order.btnBigEndian->setChecked(true);
        order.cmdOK->click();
    });
    EXPECT_TRUE(b.program->txtOptions->text().contains("Big Endian")) << b.program->txtOptions->text().toStdString();
    b.programDevices(1);
    EXPECT_EQ(b.program->lngNumPassed, 1);

    const QByteArray chip = readBack(QStringLiteral("M27C1024"));
    ASSERT_EQ(chip.size(), data.size());
    for (int i = 0; i < data.size(); i += 2)
        ASSERT_TRUE(chip[i] == data[i + 1] && chip[i + 1] == data[i]) << "word at " << i;
}

TEST(DeviceConfigScenario, ASetOfTwoByTwoAddressesEachChip)
{
    Bench b(QStringLiteral("27C64"));
    b.configure(&frmDeviceConfigure::btnArray, [](QDialog& d) {
        auto& set = as<frmDeviceArray>(d);
        typeInto(set.txtDataWidth, "2");
        typeInto(set.txtNumBanks, "2");
        set.btnSets->setChecked(true);
        set.cmdOK->click();
    });
    EXPECT_EQ(b.program->txtOptions->text(), "Range:  Full;   Set:  2 wide,  2 banks;   Mode:  Sets");
    const QByteArray data = b.loadPattern(4 * 8192, 3);
    b.programDevices(1);
    EXPECT_EQ(b.program->lngNumPassed, 4) << "one set: every device of it";

    for (int bank = 0; bank < 2; ++bank)
        for (int position = 0; position < 2; ++position) {
            SCOPED_TRACE(QStringLiteral("position %1, bank %2").arg(position).arg(bank).toStdString());
            const QByteArray chip = readBack(QStringLiteral("27C64"), position, bank);
            ASSERT_EQ(chip.size(), 8192);
            QByteArray expected(8192, '\0');
            for (int i = 0; i < 8192; ++i)
                expected[i] = data[bank * 16384 + 2 * i + position];
            EXPECT_EQ(chip, expected);
        }
}

TEST(DeviceConfigScenario, SimpleSerializationGivesFiveDevicesConsecutiveNumbersAndFiveLogLines)
{
    Bench b(QStringLiteral("AT28C256"));
    b.loadPattern(32768, 4);
    QAction* menu = b.main.findChild<QAction*>(QStringLiteral("mnuSerialization"));
    ASSERT_NE(menu, nullptr);
    menu->trigger();
    auto* dialog = b.main.findChild<SerializationFrm*>(QStringLiteral("SerializationFrm"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->optNone->isChecked()) << "nothing configured yet";
    dialog->optSimple->setChecked(true);
    dialog->SerialNumSizeCombo->setCurrentIndex(2);
    dialog->ByteOrderCombo->setCurrentIndex(1); // forward: highest byte first
    dialog->Buffer_Address->setText("256");
    dialog->OK->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(testPrompter().messages().isEmpty());

    ChipCollector collector(b.engine);
    b.programDevices(5);
    EXPECT_EQ(b.program->lngNumPassed, 5);
    collector.chips << b.engine.chipInSocket();
    ASSERT_EQ(collector.chips.size(), 5);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(bytesOf(collector.chips[n], 256, 2),
                  QByteArray::fromHex(QByteArray("000") + QByteArray::number(n + 1)))
            << "device " << n + 1;
    EXPECT_EQ(readBack(QStringLiteral("AT28C256")).mid(256, 2), QByteArray::fromHex("0005"));

    QFile log(TestEnvironment::dataRoot() + QStringLiteral("/DemoEngine/serial.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    for (int n = 0; n < 5; ++n)
        EXPECT_TRUE(lines[n].endsWith(QStringLiteral("  000%1  AT28C256  PASSED").arg(n + 1)))
            << lines[n].toStdString();

    // Opened again, the dialog shows what the engine keeps.
    menu->trigger();
    auto* again = b.main.findChild<SerializationFrm*>(QStringLiteral("SerializationFrm"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->optSimple->isChecked());
    EXPECT_EQ(again->Buffer_Address->text(), "256");
    EXPECT_EQ(again->SerialNumSizeCombo->currentIndex(), 2);
    again->Cancel->click();
}

TEST(DeviceConfigScenario, AJobWithSimpleSerializationCarriesOnItsNumbersAfterARestart)
{
    const QString job = TestEnvironment::tempRoot() + QStringLiteral("/serial.corvane");
    QByteArray saved;
    {
        Bench b(QStringLiteral("AT28C256"));
        b.loadPattern(32768, 6);
        b.main.findChild<QAction*>(QStringLiteral("mnuSerialization"))->trigger();
        auto* dialog = b.main.findChild<SerializationFrm*>(QStringLiteral("SerializationFrm"));
        ASSERT_NE(dialog, nullptr);
        dialog->optSimple->setChecked(true);
        dialog->SerialNumSizeCombo->setCurrentIndex(2);
        dialog->ByteOrderCombo->setCurrentIndex(1); // forward: highest byte first
        dialog->Buffer_Address->setText("256");
        dialog->OK->click();

        testPrompter().queueAnswer(PromptAnswer::Yes); // the verify-checksum reminder
        testPrompter().queueFileName(job);
        testModalRunner().queue([](QDialog& d) {
            ASSERT_EQ(d.objectName(), "frmLedgerlineNote");
            d.findChild<QPlainTextEdit*>("txtNote")->setPlainText("serialized");
            d.findChild<QPushButton*>("cmdOK")->click();
        });
        b.main.findChild<QAction*>(QStringLiteral("mnuSaveJobAs"))->trigger();
        ASSERT_TRUE(QFile::exists(job));
        saved = [&] {
            QFile file(job);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        // Two devices after the save take 0001 and 0002.
        b.programDevices(2);
        EXPECT_EQ(b.program->lngNumPassed, 2);
        EXPECT_TRUE(b.main.close());
    }

    // The next day: another device first, then the job from the menu.
    Bench b(QStringLiteral("27C256"));
    testPrompter().reset();
    testPrompter().queueFileName(job);
    testModalRunner().queue([](QDialog& d) {
        ASSERT_EQ(d.objectName(), "frmLgrReport");
        d.findChild<QPushButton*>("cmdOK")->click();
    });
    b.main.findChild<QAction*>(QStringLiteral("mnuLoadJob"))->trigger();
    ASSERT_EQ(b.engine.DeviceName(), "AT28C256");
    EXPECT_EQ(b.engine.SerializationMethod(), "Simple");

    ChipCollector collector(b.engine);
    b.programDevices(2);
    EXPECT_EQ(b.program->lngNumPassed, 2);
    collector.chips << b.engine.chipInSocket();
    ASSERT_EQ(collector.chips.size(), 2);
    EXPECT_EQ(bytesOf(collector.chips[0], 256, 2), QByteArray::fromHex("0003"));
    EXPECT_EQ(bytesOf(collector.chips[1], 256, 2), QByteArray::fromHex("0004"));
    EXPECT_EQ(readBack(QStringLiteral("AT28C256")).mid(256, 2), QByteArray::fromHex("0004"));

    QFile log(TestEnvironment::dataRoot() + QStringLiteral("/DemoEngine/serial.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << "no number given twice";
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(lines[n].endsWith(QStringLiteral("  000%1  AT28C256  PASSED").arg(n + 1)))
            << lines[n].toStdString();
    QFile file(job);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved) << "the job keeps the settings, not the count";
}

TEST(DeviceConfigScenario, WithoutSerializationForTheDeviceTheMenuItemDoesNothing)
{
    Bench b(QStringLiteral("74HC00")); // tested, never programmed from a buffer
    ASSERT_FALSE(b.engine.SerializationAvailable());
    b.main.findChild<QAction*>(QStringLiteral("mnuSerialization"))->trigger();
    EXPECT_EQ(b.main.findChild<SerializationFrm*>(), nullptr);
    EXPECT_TRUE(testPrompter().records().isEmpty());
}

TEST(DeviceConfigScenario, TheRangeChosenInTheDialogIsThereAfterARestart)
{
    {
        Bench b(QStringLiteral("AT28C256"));
        b.configure(&frmDeviceConfigure::btnRange, [](QDialog& d) {
            auto& range = as<frmDeviceRange>(d);
            range.chkEntireFile->setChecked(false);
            typeInto(range.txtLowAddr, "16");
            typeInto(range.txtHighAddr, "255");
            range.cmdOK->click();
        });
        EXPECT_TRUE(b.main.close());
    }
    Bench again(QStringLiteral("AT28C256"));
    EXPECT_EQ(again.engine.RangeStart(), 16);
    EXPECT_EQ(again.engine.RangeStop(), 255);
    EXPECT_EQ(again.program->txtOptions->text(), "Range:  16 - 255");
}
