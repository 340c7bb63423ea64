// The Serialization dialog over a recording engine: its two layouts, what it
// reads when it opens, every check of OK in its order, and the one call that
// hands the settings to the engine.

#include "FindControl.h"
#include "RecordingEngine.h"
#include "ScriptedPrompter.h"
#include "SerializationDialog.h"
#include "SerializationFrm.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QStringList messageTexts()
{
    QStringList texts;
    for (const PromptRecord& r : testPrompter().messages())
        texts << r.title + ": " + r.text;
    return texts;
}

// An existing file to name as the serialization program.
QString programFile()
{
    const QString path = TestEnvironment::tempRoot() + QStringLiteral("/serializer");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
}

// Records the calls, with the syntax checks an engine makes.
class SerialEngine : public RecordingEngine {
public:
    bool IsDecimalText(const QString& text) override
    {
        RecordingEngine::IsDecimalText(text);
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
        return digits.match(text.trimmed()).hasMatch();
    }
    bool IsHexText(const QString& text) override
    {
        RecordingEngine::IsHexText(text);
        static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
        return digits.match(text.trimmed()).hasMatch();
    }
};

class SerializationFixture : public ::testing::Test {
protected:
    std::unique_ptr<SerializationFrm> open(int kind, bool concurrent = false)
    {
        auto dialog = std::make_unique<SerializationFrm>(engine, concurrent);
        dialog->SelectKind(kind);
        return dialog;
    }

    // The arguments of the one SetSerialization call.
    QVariantList handedOver() const
    {
        const QList<EngineCall> calls = engine.callsOf(DispId::SetSerialization);
        EXPECT_EQ(calls.size(), 1);
        return calls.isEmpty() ? QVariantList() : calls[0].args;
    }

    void fillComplex(SerializationFrm& d)
    {
        d.Serial_DataFile->setText("serial.dat");
        d.SerializeProgram->setText(programFile() + " --next");
        d.First_Ser_Num->setText("100");
        d.Last_Ser_Num->setText("199");
    }

    SerialEngine engine;
};

} // namespace

TEST(SerializationProgram, TheFileIsThePathBeforeTheArguments)
{
    EXPECT_EQ(SerializationProgramFile("  /opt/serial/next --count 2 "), "/opt/serial/next");
    EXPECT_EQ(SerializationProgramFile("\"/opt/my serial/next\" --count"), "/opt/my serial/next");
    EXPECT_EQ(SerializationProgramFile("\"/opt/unclosed"), "/opt/unclosed");
    EXPECT_EQ(SerializationProgramFile("next"), "next");
}

TEST_F(SerializationFixture, NoneShowsOnlyTheTypeAndItsButtonsAndOkSwitchesSerializationOff)
{
    auto d = open(2);
    EXPECT_TRUE(d->optNone->isChecked());
    EXPECT_TRUE(d->fraSimple->isHidden());
    EXPECT_TRUE(d->fraComplex->isHidden());
    EXPECT_TRUE(d->Serial_DataFile->isHidden());
    EXPECT_TRUE(d->OK->isHidden());
    EXPECT_FALSE(d->OK2->isHidden());
    EXPECT_FALSE(d->Cancel2->isHidden());
    d->OK2_Click();
    EXPECT_EQ(engine.callNames().filter("Serial").last(), "ClearSerialization");
    EXPECT_FALSE(engine.called(DispId::SetSerialization));
}

TEST_F(SerializationFixture, OpeningReadsTheEngineAndSimpleHandsEverythingOverInOneCall)
{
    engine.setResult(DispId::SerialRadix, 1);
    engine.setResult(DispId::SerialBufferAddress, "496");
    engine.setResult(DispId::SerialNumberSizeIndex, 3);
    engine.setResult(DispId::SerialByteOrder, 1);
    engine.setResult(DispId::SerialDataFile, "numbers.dat");
    engine.setResult(DispId::SerialLogFile, "kept.log");
    engine.setResult(DispId::SerialRetryFailed, true);
    engine.setResult(DispId::VerifySerialNumber, true);
    auto d = open(0);
    EXPECT_TRUE(d->optSimple->isChecked());
    EXPECT_FALSE(d->fraSimple->isHidden());
    EXPECT_TRUE(d->fraComplex->isHidden());
    EXPECT_EQ(d->Buffer_Address->text(), "1F0") << "hexadecimal radix";
    EXPECT_EQ(d->SerialNumSizeCombo->currentText(), "3 Bytes");
    EXPECT_EQ(d->SerialNumSizeCombo->count(), 7) << "None to 6 Bytes";
    EXPECT_EQ(d->SerialNumSizeCombo->itemText(6), "6 Bytes");
    EXPECT_EQ(d->Serial_DataFile->text(), "numbers.dat");
    // Not concurrent: no log file and no retries.
    EXPECT_TRUE(d->SerialLogFile->text().isEmpty());
    EXPECT_FALSE(d->SerialLogFile->isEnabled());
    EXPECT_FALSE(d->Attempt_Retry->isEnabled());
    EXPECT_FALSE(d->Attempt_Retry->isChecked());
    EXPECT_EQ(d->Serial_DataFile->maxLength(), 120);
    EXPECT_EQ(d->Buffer_Address->maxLength(), 10);
    EXPECT_EQ(d->First_Ser_Num->maxLength(), 32);

    d->Bytes2SkipCombo->setCurrentIndex(1);
    engine.clearCalls();
    d->OK_Click();
    EXPECT_EQ(handedOver(), QVariantList({0, 3, "numbers.dat", "1F0", 1, 1, true, "", false, 1, "", "", "", 0}));
    EXPECT_EQ(engine.callNames().last(), "VerifySerialNumber");
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(SerializationFixture, OnAConcurrentProgrammerTheLogFileAndRetriesCount)
{
    engine.setResult(DispId::SerialLogFile, "sites.log");
    engine.setResult(DispId::SerialRetryFailed, true);
    auto d = open(1, true);
    EXPECT_TRUE(d->SerialLogFile->isEnabled());
    EXPECT_TRUE(d->Attempt_Retry->isChecked());
    fillComplex(*d);
    d->OK_Click();
    const QVariantList args = handedOver();
    ASSERT_EQ(args.size(), 14);
    EXPECT_EQ(args[0], 3) << "complex on a concurrent programmer";
    EXPECT_EQ(args[7], "sites.log");
    EXPECT_EQ(args[8], true);
}

TEST_F(SerializationFixture, ComplexChecksComeInTheirOrder)
{
    auto d = open(1, true);
    d->SerialLogFile->clear();
    struct Step {
        std::function<void()> fill;
        QString message;
    };
    const Step steps[] = {
        {[] {}, "Error: Error, You must enter a Serialization Data File."},
        {[&] { d->Serial_DataFile->setText("s.dat"); }, "Error: Error, You must enter a Serialization Log File."},
        {[&] { d->SerialLogFile->setText("s.log"); }, "Error: Error, You must enter a Serialization Program File."},
        {[&] { d->SerializeProgram->setText(TestEnvironment::tempRoot() + "/missing --x"); },
         "Error: Error, You must enter an existing Serialization Program File."},
        {[&] { d->SerializeProgram->setText(programFile() + " --x"); },
         "Error: Error, You must enter a starting serial number."},
        {[&] { d->First_Ser_Num->setText("1"); }, "Error: Error, You must enter a last serial number."},
    };
    for (const Step& step : steps) {
        testPrompter().reset();
        step.fill();
        d->OK_Click();
        EXPECT_EQ(messageTexts(), QStringList{step.message});
        EXPECT_EQ(testPrompter().messages().value(0).icon, PromptIcon::None);
    }
    EXPECT_FALSE(engine.called(DispId::SetSerialization));
    EXPECT_EQ(d->result(), 0) << "still open";
}

TEST_F(SerializationFixture, NotConcurrentAnEmptyLogFileIsAccepted)
{
    auto d = open(1);
    fillComplex(*d);
    d->OK_Click();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(handedOver().value(7), "");
    EXPECT_EQ(handedOver().value(12), programFile() + " --next") << "the program text goes over as typed";
}

TEST_F(SerializationFixture, FileNamesOfUpTo120CharactersAreTaken)
{
    const QString dir = QDir::homePath() + "/";
    for (const int length : {120, 121}) {
        SCOPED_TRACE(length);
        testPrompter().reset();
        engine.clearCalls();
        auto d = open(0);
        testPrompter().queueFileName(dir + QString(length - dir.size(), 'd'));
        d->BrowseData_Click();
        EXPECT_EQ(d->Serial_DataFile->text().size(), std::min(length, 120));
        d->OK_Click();
        if (length == 120) {
            EXPECT_TRUE(engine.called(DispId::SetSerialization));
        } else {
            EXPECT_EQ(messageTexts(),
                      QStringList{"Tessaly: Error, The Maximum character input for the Serialization File is 120."});
            EXPECT_FALSE(engine.called(DispId::SetSerialization));
        }
    }
}

TEST_F(SerializationFixture, ChoosersStartAtHomeWithTheirFilters)
{
    auto d = open(1);
    testPrompter().queueFileName("/opt/serial/next");
    d->BrowseProgram_Click();
    d->BrowseLog_Click(); // cancelled: the stored value stays
    QStringList seen;
    for (const PromptRecord& r : testPrompter().records())
        seen << r.kind + " " + r.text;
    EXPECT_EQ(seen, QStringList({"open " + QDir::homePath(), "open " + QDir::homePath()}));
    EXPECT_EQ(d->SerializeProgram->text(), "/opt/serial/next");
    EXPECT_EQ(d->SerialProgram, "/opt/serial/next");
}

TEST_F(SerializationFixture, TheRadixConvertsTheAddressOrSaysItCannot)
{
    auto d = open(0);
    d->Buffer_Address->setText("496");
    d->optHex->setChecked(true);
    EXPECT_EQ(d->Buffer_Address->text(), "1F0");
    d->optDecimal->setChecked(true);
    EXPECT_EQ(d->Buffer_Address->text(), "496");
    d->Buffer_Address->setText("49x");
    d->optHex->setChecked(true);
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(messageTexts(), QStringList{"Radix: Illegal charactor! Please check the settings."});
    EXPECT_EQ(testPrompter().messages()[0].icon, PromptIcon::Error);

    testPrompter().reset();
    d->OK_Click();
    EXPECT_EQ(messageTexts(),
              QStringList{"Error: The value entered is not a Valid optHex value, Please enter a new value."});
    EXPECT_TRUE(d->Buffer_Address->text().isEmpty());
    EXPECT_FALSE(engine.called(DispId::SetSerialization));
}

TEST_F(SerializationFixture, AFailedHandOverIsSevereAndClosesTheDialog)
{
    engine.setResult(DispId::SetSerialization, 5);
    QWidget owner;
    QDialog* d = OpenSerializationDialog(engine, 0, false, &owner);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    QPointer<QDialog> alive(d);
    control<QPushButton>(*d, "OK")->click();
    EXPECT_EQ(messageTexts(), QStringList{"SEVERE: Error in Serialization Process. Please Contact Customer Support"});
    for (const EngineCall& call : engine.callsOf(DispId::VerifySerialNumber))
        EXPECT_TRUE(call.args.isEmpty()) << "the verify flag is not set after a failure";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "closed and gone";
}
