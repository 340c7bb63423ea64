// The programming window: controls mirror the panel, the tab strip's
// before-click hook, device selection, reloads, the lines and the caption.

#include "DemoEngine.h"
#include "FakeProgramHost.h"
#include "NullNoticeSink.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"
#include "frmProgram.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

template <typename Engine>
struct Window {
    Engine& engine;
    FakeProgramHost host;
    frmProgram form;
    explicit Window(Engine& e)
        : engine(e)
        , host(e)
        , form(e, host)
    {
        form.resize(700, 480);
        form.show();
    }
};

std::unique_ptr<DemoEngine> demoEngine()
{
    auto engine = std::make_unique<DemoEngine>();
    engine->ApplicationPath(TestEnvironment::algorithmFolder());
    EXPECT_EQ(engine->LoadAlgorithmDatabase(QStringLiteral("corvanealg.db")), 0);
    return engine;
}

void click(QTabBar* bar, int index)
{
    const QPoint at = bar->tabRect(index).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QApplication::sendEvent(bar, &release);
}

} // namespace

TEST(frmProgram, StartsWithoutADeviceShowingTheLiteralPlaceholders)
{
    auto engine = demoEngine();
    Window<DemoEngine> w(*engine);
    w.form.Form_Load();
    EXPECT_EQ(w.form.txtDevice->text(), "<None Selected>");
    EXPECT_EQ(w.form.txtFile->text(), "<Empty>");
    ASSERT_EQ(w.form.tabOperation->count(), 1);
    EXPECT_EQ(w.form.tabOperation->tabText(0), "N/A");
    EXPECT_FALSE(w.form.btnAction->isEnabled());
    EXPECT_FALSE(w.form.OptionsButton->isVisible());
    EXPECT_TRUE(w.form.windowTitle().endsWith("  Demo Mode")) << w.form.windowTitle().toStdString();

    w.form.OptionsButton_Click();
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].text, "Please choose a device before selecting to modify it!");
    EXPECT_EQ(testPrompter().messages()[0].icon, PromptIcon::None);
}

TEST(frmProgram, ADeviceFillsTabsRowsAndLinesAndForcedRowsShowCheckedAndDisabled)
{
    auto engine = demoEngine();
    Window<DemoEngine> w(*engine);
    w.form.Form_Load();
    w.form.SelectDevice("27C256");

    EXPECT_TRUE(w.form.txtDevice->text().startsWith("27C256    ")) << w.form.txtDevice->text().toStdString();
    EXPECT_TRUE(w.form.txtDevice->text().endsWith("DIP28"));
    QStringList tabs;
    for (int i = 0; i < w.form.tabOperation->count(); ++i)
        tabs << w.form.tabOperation->tabText(i);
    EXPECT_EQ(tabs, QStringList({"&Program", "&Verify", "&Read", "&Blank"}));
    EXPECT_EQ(w.form.btnAction->text(), "PROGRA&M");
    EXPECT_TRUE(w.form.btnAction->isEnabled());
    EXPECT_EQ(w.form.tabOperation->tabToolTip(0), "Selects the PROGRAM DEVICE option");

    QCheckBox* program = w.form.Check1[2];
    EXPECT_EQ(program->checkState(), Qt::Checked) << "forced shows as checked, not partial";
    EXPECT_FALSE(program->isEnabled());
    EXPECT_TRUE(w.form.Check1[0]->isEnabled());
    EXPECT_EQ(w.form.cboOperation[0]->currentText(), "Continuity & ID");
    EXPECT_EQ(w.form.cboOperation[0]->currentData().toInt(), 4);
    EXPECT_TRUE(w.form.cboOperation[0]->font().bold());
    EXPECT_FALSE(w.form.cboOperation[4]->isVisible());
    EXPECT_TRUE(w.form.OptionsButton->isVisible()) << "the 27C256 has a range and sets";
    EXPECT_TRUE(w.form.txtOptions->text().startsWith("Range:  ")) << w.form.txtOptions->text().toStdString();
}

TEST(frmProgram, TheTabStripSavesTheRowsBeforeItChanges)
{
    auto engine = demoEngine();
    Window<DemoEngine> w(*engine);
    w.form.Form_Load();
    w.form.SelectDevice("AM29F040B");

    // The operator picks "Verify Once" and unchecks continuity on the Program tab.
    QComboBox* verify = w.form.cboOperation[3];
    verify->setCurrentIndex(verify->findText("Verify Once"));
    emit verify->activated(verify->currentIndex());
    w.form.Check1[0]->click();
    ASSERT_EQ(w.form.panel().rows[0].check, CheckOff);

    click(w.form.tabOperation, 1);
    ASSERT_EQ(w.form.btnAction->text(), "VERIF&Y");
    EXPECT_EQ(w.form.Check1[3]->checkState(), Qt::Checked);
    EXPECT_FALSE(w.form.Check1[3]->isEnabled());

    click(w.form.tabOperation, 0);
    ASSERT_EQ(w.form.btnAction->text(), "PROGRA&M");
    EXPECT_EQ(w.form.cboOperation[3]->currentText(), "Verify Once");
    EXPECT_FALSE(w.form.Check1[0]->isChecked());
}

TEST(frmProgram, SetSelectorsInSingleModeOnly)
{
    auto engine = demoEngine();
    Window<DemoEngine> w(*engine);
    w.form.Form_Load();
    w.form.SelectDevice("27C256");
    EXPECT_FALSE(w.form.fraSets->isVisible());

    ProgrammerClass& data = w.host.data;
    data.lngSetWidth = 2;
    data.lngSetBanks = 3;
    data.lngPosSingle = 5; // beyond the set: the last position
    data.lngBankSingle = 1;
    data.udtSetMode = 0;
    w.form.SetDisplayInfo();
    ASSERT_TRUE(w.form.fraSets->isVisible());
    EXPECT_EQ(w.form.cboDatPos->count(), 2);
    EXPECT_EQ(w.form.cboDatPos->itemText(0), " 1");
    EXPECT_EQ(w.form.cboDatPos->currentIndex(), 1);
    EXPECT_EQ(w.form.cboBankNum->currentIndex(), 1);
    EXPECT_LT(w.form.txtOptions->geometry().right(), w.form.fraSets->geometry().left());

    data.udtSetMode = 1;
    w.form.SetDisplayInfo();
    EXPECT_FALSE(w.form.fraSets->isVisible());
}

TEST(frmProgram, DeviceButtonEndsTheJobAndKeepsTheButtonState)
{
    RecordingEngine engine;
    engine.setResult(DispId::ShowDeviceSelection, true);
    engine.setResult(DispId::DeviceName, "27C256");
    engine.setResult(DispId::CanProgram, true);
    engine.setResult(DispId::ProgrammerModel, "RX-240");
    Window<RecordingEngine> w(engine);
    w.host.data.strJobName = "Lot 7";
    w.form.UpdateFormCaption();
    ASSERT_TRUE(w.form.windowTitle().contains("[Job - Lot 7]"));

    w.form.DeviceButton_Click();
    EXPECT_FALSE(w.form.windowTitle().contains("Job")) << w.form.windowTitle().toStdString();
    EXPECT_TRUE(w.host.data.blnDeviceSelected);
    EXPECT_TRUE(w.host.data.blnBufferEmpty) << "a buffer of size 0";
    EXPECT_TRUE(w.form.DeviceButton->isEnabled());
    EXPECT_TRUE(engine.called(DispId::DeviceSelectionApplied));
    EXPECT_LT(engine.callNames().indexOf("Radix"), engine.callNames().indexOf("ShowDeviceSelection"));
}

TEST(frmProgram, JobReloadWithoutANameSelectsNothingAndKeepsTheConfiguration)
{
    RecordingEngine engine;
    Window<RecordingEngine> w(engine);
    w.form.Form_Reload(true, QString());
    EXPECT_FALSE(engine.called(DispId::SelectDeviceByName));
    EXPECT_FALSE(engine.called(DispId::ApplyDefaultConfiguration));
    EXPECT_FALSE(w.host.data.blnDeviceSelected);
    EXPECT_EQ(w.form.txtDevice->text(), "<None Selected>");
    EXPECT_EQ(w.host.warnings, QList<bool>({false, true}));

    // An unknown job device resets the engine to its default configuration.
    engine.setResult(DispId::SelectDeviceByName, -1);
    w.form.Form_Reload(true, "Gone");
    ASSERT_TRUE(engine.called(DispId::ApplyDefaultConfiguration));
    EXPECT_EQ(engine.callsOf(DispId::ApplyDefaultConfiguration)[0].args, (QVariantList{0, 0, 0}));
    EXPECT_EQ(w.form.txtDevice->text(), "<None Selected>");
}

TEST(frmProgram, ReloadTakesTheEnginesCorrectedRange)
{
    // An engine that finds the stored range too long for the device.
    struct Correcting : RecordingEngine {
        bool ValidateRange(int& start, int& stop, int& offset) override
        {
            RecordingEngine::ValidateRange(start, stop, offset);
            start = 16;
            stop = 0x7FFF;
            offset = 32;
            return false;
        }
    } engine;
    engine.setResult(DispId::SelectDeviceByName, 0);
    Window<RecordingEngine> w(engine);
    w.host.store.writeBool("Device", "DevSelected", true);
    w.host.store.writeText("Device", "SelectedDeviceName", "27C256");
    w.form.Form_Reload(false, QString());
    EXPECT_TRUE(w.host.data.blnDeviceSelected);
    ASSERT_FALSE(engine.callsOf(DispId::SelectDeviceByName).isEmpty());
    EXPECT_EQ(engine.callsOf(DispId::SelectDeviceByName)[0].args[0].toString(), "27C256");
    // Not valid: the corrected range is handed back to the engine.
    auto setTo = [&](DispId id) {
        for (const EngineCall& c : engine.callsOf(id))
            if (!c.args.isEmpty())
                return c.args[0].toInt();
        return -1;
    };
    EXPECT_EQ(setTo(DispId::RangeStart), 16);
    EXPECT_EQ(setTo(DispId::RangeStop), 0x7FFF);
}

TEST(frmProgram, DeviceConfigurationGoesOutAndIsReadBack)
{
    RecordingEngine engine;
    Window<RecordingEngine> w(engine);
    ProgrammerClass& data = w.host.data;
    data.udtByteOrder = 0;
    data.SetEntireDeviceRange(true);
    data.udtVectorDisplay = 7;
    data.udtVectorXValue = 3;
    data.udtRadix = 5;
    engine.clearCalls();
    w.form.SetDeviceConfigureOptions();
    QStringList setters;
    for (const EngineCall& c : engine.calls())
        if (!c.args.isEmpty() || c.id == DispId::SelectEntireDeviceRange)
            setters << dispIdName(c.id);
    // Every setting goes out once; a position after its width, a bank after the number of banks.
    QStringList given = setters;
    given.sort();
    QStringList expected({"BigEndian", "SelectEntireDeviceRange", "BufferOffset", "SetWidth", "DataPosition",
                          "SetBanks", "BankNumber", "SetMode", "VectorDisplay", "VectorXValue", "VectorSeed", "Radix",
                          "DefaultBufferValue", "ClearBufferBeforeRead"});
    expected.sort();
    EXPECT_EQ(given, expected);
    EXPECT_LT(setters.indexOf("SetWidth"), setters.indexOf("DataPosition"));
    EXPECT_LT(setters.indexOf("SetBanks"), setters.indexOf("BankNumber"));
    EXPECT_EQ(engine.callsOf(DispId::VectorDisplay)[0].args[0].toInt(), 0);
    EXPECT_EQ(engine.callsOf(DispId::Radix)[0].args[0].toInt(), 1);
    EXPECT_EQ(engine.callsOf(DispId::BigEndian)[0].args[0].toInt(), 1);
    // Read back: the engine keeps what it was given.
    EXPECT_EQ(data.udtByteOrder, 0);
    EXPECT_EQ(data.udtVectorXValue, 3);
    EXPECT_EQ(data.udtRadix, 1);
}

TEST(frmProgram, BufferLoadedWithAMissingFileUsesTheCurrentDate)
{
    RecordingEngine engine;
    engine.setResult(DispId::BufferChecksum, 0x1234);
    engine.setResult(DispId::BufferSize, 32768);
    Window<RecordingEngine> w(engine);
    w.form.bEnableStatusTextUpdate = true;
    w.host.data.strFilePath = TestEnvironment::dataRoot();
    w.host.data.strFileName = "missing.hex";
    w.form.BufferLoaded();
    const QString text =
        "Failed to retrieve the data pattern date. The current date is going to be used for data pattern.";
    EXPECT_TRUE(w.host.log.contains(text));
    EXPECT_EQ(w.form.cboStatus->currentText(), text);
    EXPECT_TRUE(w.host.data.blnFileLoaded);
    EXPECT_EQ(w.form.BufferTypeGetType(), 1);
    EXPECT_TRUE(w.form.txtFile->text().startsWith("missing.hex    CSUM=1234    "))
        << w.form.txtFile->text().toStdString();
    EXPECT_TRUE(w.form.txtFile->text().endsWith("    Buffer Size= 32768 bytes"))
        << w.form.txtFile->text().toStdString();
    EXPECT_LE(qAbs(w.host.data.dtmFileDate.secsTo(QDateTime::currentDateTime())), 5);

    w.form.ShowBufferCleared();
    EXPECT_EQ(w.form.txtFile->text(), "<Empty>");
    EXPECT_EQ(w.form.BufferTypeGetName(), "<Empty>");
}

// A device whose main operation is a test has no data to sum: a load takes no checksum.
TEST(frmProgram, ALoadOnATestOnlyDeviceTakesNoChecksum)
{
    for (const bool testOnly : {false, true}) {
        SCOPED_TRACE(testOnly ? "test-only device" : "programmable device");
        RecordingEngine engine;
        engine.setResult(DispId::MainOperationIsTest, testOnly);
        engine.setResult(DispId::BufferChecksum, 0x1234);
        engine.setResult(DispId::BufferSize, 256);
        Window<RecordingEngine> w(engine);
        w.host.data.strFileName = "vectors.bin";
        engine.clearCalls();
        w.form.BufferLoaded();
        EXPECT_EQ(engine.called(DispId::BufferChecksum), !testOnly);
        EXPECT_EQ(w.host.data.lngFileCSum, testOnly ? 0 : 0x1234);
        EXPECT_EQ(w.host.data.lngFileSize, 256);
    }
}

TEST(frmProgram, AFailedLoadShowsTheLoadingError)
{
    RecordingEngine engine;
    engine.setResult(DispId::LoadFile, 7);
    Window<RecordingEngine> w(engine);
    int shown = 0;
    w.form.showDataPatternDialog = [&](frmProgram& f) {
        ++shown;
        f.bOK = shown == 1;
        f.bOpen = shown < 2; // the dialog comes back after the failure, then is cancelled
        f.pgmrData().strFileName = "bad.bin";
    };
    w.form.FileButton_Click();
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].text, "    Error loading the file!     ");
    EXPECT_EQ(testPrompter().messages()[0].title, "File Loading");
    EXPECT_EQ(testPrompter().messages()[0].icon, PromptIcon::Error);
    EXPECT_TRUE(w.form.FileButton->isEnabled());
}

TEST(frmProgram, DataPatternButtonLoadsAWholeFileAndShowsIt)
{
    auto engine = demoEngine();
    Window<DemoEngine> w(*engine);
    struct Forward : NullNoticeSink {
        frmProgram* form = nullptr;
        void BufferLoaded() override { form->BufferLoaded(); }
    } sink;
    sink.form = &w.form;
    engine->setNoticeSink(&sink);
    w.form.Form_Load();
    w.form.SelectDevice("27C256");

    // Two bytes at either end of the device: the whole file must arrive.
    const QString path = TestEnvironment::tempRoot() + "/pattern.hex";
    QFile hex(path);
    ASSERT_TRUE(hex.open(QIODevice::WriteOnly));
    hex.write(":0100000001FE\n:017FFF00027F\n:00000001FF\n");
    hex.close();
    w.form.showDataPatternDialog = [&](frmProgram& f) {
        // As the load dialog leaves a whole file for the window to load.
        f.bOpen = false;
        f.bOK = true;
        f.FileType = engine->DetectFileType(path);
        f.pgmrData().strFilePath = TestEnvironment::tempRoot() + "/";
        f.pgmrData().strFileName = "pattern.hex";
        f.pgmrData().lngLowAddrLoad = 0;
        f.pgmrData().lngHighAddrLoad = 0xFFFFFFFFu;
        f.pgmrData().lngBufLoadAddr = 0;
    };
    w.form.FileButton_Click();
    engine->setNoticeSink(nullptr);

    for (const PromptRecord& r : testPrompter().messages())
        ADD_FAILURE() << r.title.toStdString() << ": " << r.text.toStdString();
    EXPECT_EQ(engine->BufferChecksum(), 0xFFu * 32766 + 1 + 2);
    EXPECT_TRUE(w.form.txtFile->text().startsWith("pattern.hex    CSUM=7F7E05"))
        << w.form.txtFile->text().toStdString();
    EXPECT_EQ(w.host.data.lngFileSize, 32768);
    EXPECT_TRUE(w.form.FileButton->isEnabled());
}

TEST(frmProgram, AnOptionStateFromTheEngineReachesTheCheckBoxes)
{
    auto engine = demoEngine();
    Window<DemoEngine> w(*engine);
    w.form.Form_Load();
    w.form.SelectDevice("W25Q128JV");
    const int secureRow = 4;
    ASSERT_TRUE(w.form.cboOperation[secureRow]->currentText().startsWith("Secure("));
    ASSERT_TRUE(w.form.Check1[secureRow]->isChecked());

    w.form.SetOperationOptionState("program", w.form.cboOperation[secureRow]->currentText(), 0);
    EXPECT_FALSE(w.form.Check1[secureRow]->isChecked());
    w.form.SetOperationOptionState("PROGRAM", w.form.cboOperation[secureRow]->currentText(), 1);
    EXPECT_TRUE(w.form.Check1[secureRow]->isChecked());
    EXPECT_EQ(w.form.tabOperation->currentIndex(), 0) << "the shown tab stays";
}
