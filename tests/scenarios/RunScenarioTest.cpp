// Whole-program runs as an operator works them: the main window with the demo
// engine at instant speed, a device chosen in the engine's dialog, a data
// file loaded, devices programmed, verified, read back and blank-checked,
// STOP pressed and the window closed while a run is going on.

#include "DemoEngine.h"
#include "ForwardingNoticeSink.h"
#include "ProgrammerClass.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "frmMain.h"
#include "frmProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

using TestEnvironment::logLines;

// Acts once at the engine's first step progress past 0, that is while it runs,
// before the window hears of it.
class FirstProgress : public ForwardingNoticeSink {
public:
    FirstProgress(EngineNoticeSink* next, std::function<void()> action)
        : ForwardingNoticeSink(next)
        , m_action(std::move(action))
    { }
    void OperationProgress(int step, int percent) override
    {
        if (percent > 0 && m_action)
            std::exchange(m_action, nullptr)();
        ForwardingNoticeSink::OperationProgress(step, percent);
    }

private:
    std::function<void()> m_action;
};

struct Bench {
    DemoEngine engine;
    // Outlives the window, which hands the engine its own sink back as it goes.
    std::unique_ptr<FirstProgress> firstProgress;
    StartupValues startup;
    frmMain main{engine, startup};
    frmProgram* program = nullptr;

    Bench()
    {
        main.Form_Load();
        main.show();
        program = main.frmP;
    }

    // Device, then the 27C256 in the engine's list, then OK.
    void chooseDevice(const QString& name)
    {
        testModalRunner().queue([name](QDialog& d) {
            d.findChild<QLineEdit*>("txtSearch")->setText(name);
            auto* list = d.findChild<QTableWidget*>("lstDevices");
            for (int row = 0; row < list->rowCount(); ++row)
                if (list->item(row, 0)->text() == name)
                    list->selectRow(row);
            d.findChild<QPushButton*>("btnOK")->click();
        });
        program->DeviceButton->click();
    }

    // The file goes in through the engine (the Data Pattern dialog has a
    // scenario of its own); its notices tell the windows.
    void loadDataFile(const QByteArray& intelHex)
    {
        const QString path = TestEnvironment::tempRoot() + "/pattern.hex";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(intelHex);
        file.close();
        ASSERT_EQ(engine.LoadFile(path, engine.DetectFileType(path)), 0);
    }

    void selectTab(const QString& caption)
    {
        for (int i = 0; i < program->tabOperation->count(); ++i)
            if (program->tabOperation->tabText(i) == caption) {
                program->tabOperation->setCurrentIndex(i);
                return;
            }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }

    void setQuantity(const QString& text) { main.txtNumCopies->setText(text); }

    // Does something while the engine runs.
    void whileRunning(std::function<void()> action)
    {
        firstProgress = std::make_unique<FirstProgress>(engine.sink(), std::move(action));
        engine.setNoticeSink(firstProgress.get());
    }
};

} // namespace

TEST(RunScenario, ProgramThreeVerifyReadBackAndBlankCheckAProgrammedChip)
{
    Bench b;
    b.chooseDevice("27C256");
    ASSERT_TRUE(b.program->txtDevice->text().startsWith("27C256    ")) << b.program->txtDevice->text().toStdString();
    b.loadDataFile(":0400000012345678E8\n:00000001FF\n");
    const QString fileLine = b.program->txtFile->text();
    ASSERT_TRUE(fileLine.startsWith("pattern.hex    CSUM=")) << fileLine.toStdString();
    const QString checksum = fileLine.section("CSUM=", 1).section(' ', 0, 0);

    // Program three devices, answering the prompt for the second and the third.
    b.selectTab("&Program");
    b.setQuantity("3");
    b.program->btnAction->click();
    EXPECT_EQ(testPrompter().messageTexts(), QStringList({"Insert next device", "Insert next device"}));
    EXPECT_EQ(b.program->lngNumPassed, 3);
    EXPECT_EQ(b.program->lngNumFailed, 0);
    EXPECT_EQ(b.program->cboStatus->currentText(), "PASS");
    EXPECT_TRUE(b.program->btnAction->isEnabled());
    EXPECT_FALSE(b.program->btnStop->isEnabled());
    for (QProgressBar* bar : b.program->ProgressBar1)
        EXPECT_EQ(bar->value(), 0);

    // The last chip verifies against the buffer.
    testPrompter().reset();
    b.setQuantity("1");
    b.selectTab("&Verify");
    b.program->btnAction->click();
    EXPECT_EQ(b.program->lngNumPassed, 1);
    EXPECT_TRUE(testPrompter().messageTexts().isEmpty()) << testPrompter().messageTexts().join(" | ").toStdString();

    // Reading it back replaces the data pattern with the device's content.
    b.selectTab("&Read");
    b.setQuantity("3");
    b.program->btnAction->click();
    EXPECT_EQ(b.program->lngNumPassed, 1) << "a Read runs once";
    EXPECT_TRUE(testPrompter().messageTexts().isEmpty());
    EXPECT_TRUE(b.program->txtFile->text().startsWith("<Device Content>    CSUM=" + checksum + "    "))
        << b.program->txtFile->text().toStdString();
    EXPECT_TRUE(b.main.pgmrData().strFileName.isEmpty());

    // A programmed chip is not blank: the failure is counted, logged and shown.
    b.setQuantity("1");
    b.selectTab("&Blank");
    b.program->btnAction->click();
    EXPECT_EQ(b.program->lngNumPassed, 0);
    EXPECT_EQ(b.program->lngNumFailed, 1);
    ASSERT_EQ(testPrompter().messages().size(), 1);
    const PromptRecord box = testPrompter().messages().first();
    EXPECT_TRUE(box.text.startsWith("Failed to perform operation on device.\r\n")) << box.text.toStdString();
    EXPECT_EQ(box.icon, PromptIcon::Warning);
    EXPECT_EQ(
        logLines().filter(QRegularExpression("  Error Message: Failed to perform operation on device\\.$")).size(), 1);
}

TEST(RunScenario, StopDuringARunFailsTheDeviceAndEndsTheRun)
{
    Bench b;
    b.chooseDevice("27C256");
    b.setQuantity("5");
    b.whileRunning([&] { b.program->btnStop->click(); });
    b.program->btnAction->click();
    EXPECT_EQ(b.program->lngNumFailed, 1);
    EXPECT_EQ(b.program->lngNumPassed, 0);
    EXPECT_EQ(testPrompter().messageTexts(), QStringList{"Operation aborted"}) << "no prompt for a next device";
    EXPECT_EQ(logLines().filter(QRegularExpression("  Operation stopped$")).size(), 1);
    EXPECT_FALSE(b.main.pgmrData().blnInAction);
    EXPECT_TRUE(b.program->btnAction->isEnabled());

    // The next run starts afresh.
    testPrompter().reset();
    b.setQuantity("1");
    b.program->btnAction->click();
    EXPECT_EQ(b.program->lngNumPassed, 1);
    EXPECT_EQ(b.program->lngNumFailed, 0);
}

TEST(RunScenario, TheWindowRefusesToCloseWhileARunIsGoingOn)
{
    Bench b;
    b.chooseDevice("27C256");
    b.setQuantity("2");
    bool closed = true;
    b.whileRunning([&] { closed = b.main.close(); });
    b.program->btnAction->click();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(b.main.isVisible());
    const QList<PromptRecord> boxes = testPrompter().messages();
    ASSERT_GE(boxes.size(), 2);
    EXPECT_EQ(boxes[0].title, "SysInfo");
    EXPECT_EQ(boxes[0].text,
              "Aborted abnormally! Job terminated! Please click OK, wait till the current operation is "
              "aborted, and then close the application!");
    EXPECT_EQ(boxes[1].text, "Operation aborted") << "closing pressed STOP";
    EXPECT_TRUE(b.main.bEnableEvent) << "the window stays and keeps its notices";

    // Once the run is over the window closes and remembers the device.
    EXPECT_TRUE(b.main.close());
    EXPECT_FALSE(b.main.bEnableEvent);
}

TEST(RunScenario, AStoredDeviceWithoutStoredRangeProgramsTheWholeChip)
{
    // A settings file made by hand or copied: a device, but no range keys.
    {
        SettingsStore store;
        store.writeBool("Device", "DevSelected", true);
        store.writeText("Device", "SelectedDeviceName", "AT28C256");
        ASSERT_TRUE(store.sync());
    }
    {
        Bench b;
        ASSERT_TRUE(b.program->txtDevice->text().startsWith("AT28C256")) << b.program->txtDevice->text().toStdString();
        EXPECT_TRUE(b.program->txtOptions->text().contains("Range:  Full"))
            << b.program->txtOptions->text().toStdString();
        b.selectTab("&Program");
        b.program->btnAction->click();
        EXPECT_EQ(b.program->lngNumPassed, 1);
        EXPECT_EQ(logLines().filter(QRegularExpression("  Programmed 32768 bytes$")).size(), 1)
            << logLines().join("\n").toStdString();
        EXPECT_TRUE(b.main.pgmrData().IsEntireDeviceRange());
        EXPECT_TRUE(b.main.close());
    }
    SettingsStore store;
    EXPECT_EQ(store.readText("Configuration", "blnEntireDevice"), "True");
    EXPECT_EQ(store.readInt("Configuration", "lngLowWordRange", -1), 0);
    EXPECT_EQ(store.readInt("Configuration", "lngHighWordRange", -1), 32767);
}

TEST(RunScenario, EachRunIsIntroducedInTheLogWithItsDeviceAndDataPattern)
{
    Bench b;
    b.chooseDevice("27C256");
    b.loadDataFile(":0400000012345678E8\n:00000001FF\n");
    const QString deviceLine = b.program->txtDevice->text();
    const QString bufferLine = b.program->txtFile->text();
    b.selectTab("&Program");
    b.setQuantity("2");
    b.program->btnAction->click();
    ASSERT_EQ(b.program->lngNumPassed, 2);

    const QStringList lines = logLines();
    const QStringList starts = lines.filter(QRegularExpression("  Job Starts$"));
    ASSERT_EQ(starts.size(), 1) << "once per run, not per device:\n" << lines.join("\n").toStdString();
    const qsizetype at = lines.indexOf(starts.first());
    ASSERT_GE(at, 4);
    EXPECT_EQ(lines[at - 4], b.main.VersionLine());
    EXPECT_EQ(lines[at - 3], "Supervisor Mode");
    EXPECT_TRUE(lines[at - 2].endsWith("  Device: " + deviceLine)) << lines[at - 2].toStdString();
    EXPECT_TRUE(lines[at - 1].endsWith("  Buffer: " + bufferLine)) << lines[at - 1].toStdString();
    EXPECT_TRUE(bufferLine.startsWith("pattern.hex    CSUM=")) << bufferLine.toStdString();
}
