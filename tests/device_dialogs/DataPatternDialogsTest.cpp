// The Data Pattern, load and save dialogs on the demo engine: what they show,
// what they refuse, what they store, and the programming window's load road.

#include "DataPatternFixture.h"
#include "DataPatternText.h"
#include "ProgramDataPattern.h"
#include "RecordingEngine.h"
#include "frmBufferCmd.h"
#include "frmBufferLoad.h"
#include "frmBufferSave.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

void typeInto(QLineEdit* field, const QString& text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

const QString kIntelHexName = QStringLiteral("Intel HEX");

// Runs the dialog with action as the operator's part and returns what it hands back.
template <typename Dialog, typename Action>
auto runWith(Dialog& dialog, Action action)
{
    testModalRunner().queue([action](QDialog&) { action(); });
    return dialog.run();
}

} // namespace

// --- Load dialog ------------------------------------------------------------------------------

TEST_F(DataPatternFixture, LoadRefusesNoFileAndAFileThatIsGone)
{
    frmBufferLoad load(engine, data(), host);
    const QString path = intelHexFile("gone.hex", 0, "\x01\x02");
    const std::optional<LoadOutcome> outcome = runWith(load, [&] {
        load.cmdOK_Click();
        testPrompter().queueFileName(path);
        load.cmdBrowse_Click();
        QFile::remove(path);
        load.cmdOK_Click();
    });

    EXPECT_EQ(messageTexts(),
              QStringList({"File Name Error: You must select a valid file!",
                           "File Name Error: You must select a valid file!"}));
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(data().strFileName.isEmpty());
}

TEST_F(DataPatternFixture, LoadStartsAtHomeShowsTheChosenFileAndKeepsTheTwoAddressChecksApart)
{
    const QString path = intelHexFile("pattern.hex", 0x100, QByteArray(16, '\x5A'));
    frmBufferLoad load(engine, data(), host);
    EXPECT_FALSE(load.LoadFileAs->isEnabled()) << "nothing to load yet";
    EXPECT_FALSE(load.LowAddrLoad->isEnabled());
    EXPECT_TRUE(load.DefaultValText->isEnabled());
    EXPECT_FALSE(load.fraDisplayFormat->isVisible());

    testPrompter().queueFileName(path);
    load.cmdBrowse_Click();
    ASSERT_EQ(testPrompter().records().size(), 1);
    EXPECT_EQ(testPrompter().records()[0].text, QDir::homePath()) << "no folder stored: the home folder";
    EXPECT_EQ(load.startFolder(), QFileInfo(path).absolutePath());

    EXPECT_EQ(load.FileNameText->text(), path);
    EXPECT_EQ(load.SizeText->text(), QString::number(QFileInfo(path).size()) + " bytes");
    EXPECT_EQ(load.TypeText->text(), kIntelHexName);
    EXPECT_EQ(load.LoadFileAs->currentText(), kIntelHexName);
    EXPECT_FALSE(load.DateText->text().isEmpty());
    EXPECT_TRUE(load.LoadFileAs->isEnabled());

    load.AutoAddrLoad->setChecked(true);
    EXPECT_FALSE(load.LoadEntireFile->isChecked());
    EXPECT_EQ(load.LowAddrLoad->text(), "256") << "the file's lowest address";
    EXPECT_FALSE(load.LowAddrLoad->isEnabled());
    EXPECT_TRUE(load.HighAddrLoad->isEnabled());

    load.LoadEntireFile->setChecked(true);
    EXPECT_FALSE(load.AutoAddrLoad->isChecked());
    EXPECT_EQ(load.LowAddrLoad->text(), "0");
    EXPECT_EQ(load.HighAddrLoad->text(), "4294967295");
    EXPECT_EQ(load.BufAddrLoad->text(), "0");
    for (QWidget* w : std::initializer_list<QWidget*>{load.LowAddrLoad, load.HighAddrLoad, load.BufAddrLoad})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(DataPatternFixture, LoadOkStoresTheRangeAndTheFileForTheWindowToLoad)
{
    const QString path = intelHexFile("range.hex", 0x100, QByteArray(32, '\x11'));
    frmBufferLoad load(engine, data(), host);
    testPrompter().queueFileName(path);
    load.cmdBrowse_Click();
    load.LoadEntireFile->setChecked(false);
    load.AutoAddrLoad->setChecked(false);
    load.ClearBuf->setChecked(false);
    typeInto(load.LowAddrLoad, "300");
    typeInto(load.HighAddrLoad, "280");
    typeInto(load.BufAddrLoad, "16");
    host.dirty = true;

    EXPECT_FALSE(runWith(load, [&] { load.cmdOK_Click(); }));
    EXPECT_EQ(messageTexts(),
              QStringList({"Configuration Error: The lowest address is larger than the highest "
                           "address! Please check the configuration!"}));

    // With the lowest address found automatically, the order of the typed ones does not matter.
    const std::optional<LoadOutcome> outcome = runWith(load, [&] {
        load.AutoAddrLoad->setChecked(true);
        load.cmdOK_Click();
    });
    EXPECT_EQ(testPrompter().messages().size(), 1);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(load.result(), QDialog::Accepted);
    EXPECT_EQ(outcome->fileType, 1);
    EXPECT_FALSE(host.dirty) << "the buffer is to hold the file";
    EXPECT_EQ(data().lngLowAddrLoad, 256u);
    EXPECT_EQ(data().lngHighAddrLoad, 280u);
    EXPECT_EQ(data().lngBufLoadAddr, 16);
    EXPECT_TRUE(data().blnAutoLowAddr);
    EXPECT_FALSE(data().blnLoadEntireFile);
    EXPECT_FALSE(data().blnClearLoad);
    EXPECT_TRUE(engine.AutoLowAddressEnabled());
    EXPECT_EQ(data().strFileDrive, "");
    EXPECT_EQ(data().strFilePath, QFileInfo(path).absolutePath() + "/");
    EXPECT_EQ(data().strFileName, "range.hex");
    EXPECT_EQ(data().strDisplayedFileName, "range.hex");
    EXPECT_TRUE(data().blnFileLoaded);
    EXPECT_FALSE(data().blnBufferEmpty);
}

TEST_F(DataPatternFixture, LoadOfAFormatWithoutAddressesLocksTheOptionsAndKeepsTheirSettings)
{
    const QString path = writeFile("plain.bin", QByteArray(64, '\x33'));
    data().lngLowAddrLoad = 7;
    data().lngHighAddrLoad = 9;
    data().lngBufLoadAddr = 11;
    data().blnAutoLowAddr = false;
    data().blnLoadEntireFile = false;
    data().blnClearLoad = false;
    frmBufferLoad load(engine, data(), host);
    testPrompter().queueFileName(path);
    load.cmdBrowse_Click();

    EXPECT_EQ(load.LoadFileAs->currentText(), "Binary");
    EXPECT_TRUE(load.LoadEntireFile->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{load.LoadEntireFile, load.ClearBuf, load.AutoAddrLoad,
                                                      load.LowAddrLoad, load.HighAddrLoad, load.BufAddrLoad})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(load.LoadFileAs->isEnabled());

    const std::optional<LoadOutcome> outcome = runWith(load, [&] { load.cmdOK_Click(); });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->fileType, 0);
    EXPECT_EQ(data().lngLowAddrLoad, 7u);
    EXPECT_EQ(data().lngHighAddrLoad, 9u);
    EXPECT_EQ(data().lngBufLoadAddr, 11);
    EXPECT_FALSE(data().blnAutoLowAddr);
    EXPECT_FALSE(data().blnLoadEntireFile);
    EXPECT_FALSE(data().blnClearLoad);
}

TEST_F(DataPatternFixture, LoadValidatesEachTypedNumberAndPutsTheLastAcceptedOneBack)
{
    struct Case {
        int radix;
        const char* field; // "low", "high" or "default"
        QString typed;
        QString message; // empty: accepted
        QString shown;   // the field afterwards
    };
    const QList<Case> cases = {
        {0, "low", "4294967295", "", "4294967295"},
        {0, "low", "4294967296", "Out of Range Error: You must enter a value between 0 and 4294967295", "429496729"},
        {0, "high", "12x", "Input Error: You must enter a valid decimal number!", "12"},
        {1, "high", "FFFFFFFF", "", "FFFFFFFF"},
        {1, "low", "FG", "Input Error: You must enter a valid hexadecimal number!", "F"},
        {0, "default", "255", "", "255"},
        {0, "default", "256", "Out of Range Error: You must enter a value between 0 and 255", "25"},
        {1, "default", "FF", "", "FF"},
        {1, "default", "100", "Out of Range Error: You must enter a value between 0 and FF", "10"},
        {0, "default", "7a", "Input Error: You must enter a valid decimal number!", "7"},
    };
    const QString path = intelHexFile("valid.hex", 0, "\x01");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        testPrompter().reset();
        engine.Radix(c.radix);
        frmBufferLoad load(engine, data(), host);
        testPrompter().queueFileName(path);
        load.cmdBrowse_Click();
        load.LoadEntireFile->setChecked(false);
        load.AutoAddrLoad->setChecked(false);
        QLineEdit* field = QString(c.field) == "low" ? load.LowAddrLoad
            : QString(c.field) == "high"             ? load.HighAddrLoad
                                                     : load.DefaultValText->lineEdit();
        typeInto(field, c.typed);
        EXPECT_EQ(messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(field->text(), c.shown);
    }
}

TEST_F(DataPatternFixture, LoadApplyStoresTheDefaultValueAndTheIntelAddressSize)
{
    engine.Radix(1);
    frmBufferLoad load(engine, data(), host);
    EXPECT_EQ(load.DefaultValText->itemText(0), "0");
    EXPECT_EQ(load.DefaultValText->itemText(1), "FF");
    typeInto(load.DefaultValText->lineEdit(), "A5");
    load.optWord->setChecked(true);
    load.cmdApply_Click();
    EXPECT_EQ(data().lngDefBufVal, 0xA5);
    EXPECT_EQ(engine.DefaultBufferValue(), 0xA5);
    EXPECT_TRUE(engine.IntelWordAddress());
    EXPECT_TRUE(load.isVisible() || load.result() == 0) << "Apply keeps the dialog open";
}

// An operator who empties a number field to type afresh and then leaves it finds the last
// accepted value back, in the radix shown, in both dialogs.
TEST_F(DataPatternFixture, ANumberFieldLeftEmptyGetsItsLastAcceptedValueBack)
{
    auto emptyAndLeave = [](QLineEdit* field) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_TRUE(field->text().isEmpty());
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &leave);
    };
    struct Case {
        bool save;
        int radix;
        const char* field;
        QString typed;
    };
    const QList<Case> cases = {
        {false, 0, "LowAddrLoad", "300"},  {false, 1, "HighAddrLoad", "1F0"},  {false, 0, "BufAddrLoad", "16"},
        {false, 0, "DefaultValText", "7"}, {false, 1, "DefaultValText", "A5"}, {true, 0, "LowAddrSave", "10"},
        {true, 1, "HighAddrSave", "1F"},
    };
    const QString path = intelHexFile("refill.hex", 0, "\x01");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed.toStdString());
        testPrompter().reset();
        engine.Radix(c.radix);
        std::unique_ptr<QDialog> dialog;
        if (c.save) {
            auto* save = new frmBufferSave(engine, data(), host);
            dialog.reset(save);
            testPrompter().queueFileName(TestEnvironment::tempRoot() + "/refill-out.hex");
            save->cmdBrowse_Click();
            save->SaveEntireBuf->setChecked(false);
        } else {
            auto* load = new frmBufferLoad(engine, data(), host);
            dialog.reset(load);
            testPrompter().queueFileName(path);
            load->cmdBrowse_Click();
            load->LoadEntireFile->setChecked(false);
            load->AutoAddrLoad->setChecked(false);
        }
        QLineEdit* field = QString(c.field) == "DefaultValText" ? dialog->findChild<QComboBox*>(c.field)->lineEdit()
                                                                : dialog->findChild<QLineEdit*>(c.field);
        ASSERT_NE(field, nullptr);
        typeInto(field, c.typed);
        emptyAndLeave(field);
        EXPECT_EQ(field->text(), c.typed);
        EXPECT_TRUE(testPrompter().messages().isEmpty()) << messageTexts().join("\n").toStdString();
    }
}

// --- Save dialog ---------------------------------------------------------------------------------

TEST_F(DataPatternFixture, SaveOffersOnlyWritableFormatsWithTheCurrentOneSelected)
{
    engine.CurrentFileType(3);
    data().strFileName = "old.hex";
    data().strFilePath = TestEnvironment::tempRoot() + "/";
    frmBufferSave save(engine, data(), host);
    QStringList offered;
    for (int i = 0; i < save.SaveFileAs->count(); ++i)
        offered << save.SaveFileAs->itemText(i);
    EXPECT_FALSE(offered.contains("STAPL"));
    EXPECT_EQ(offered.size(), engine.FileTypeCount() - 1);
    EXPECT_EQ(save.SaveFileAs->currentText(), "Motorola S-Record");
    EXPECT_EQ(save.FileNameText->text(), TestEnvironment::tempRoot() + "/old.hex");
    EXPECT_EQ(save.GetFileTypeIndex("motorola s-record"), 3);
    EXPECT_EQ(save.GetFileTypeIndex("No Such Format"), -1);

    data().strFileName.clear();
    frmBufferSave fresh(engine, data(), host);
    EXPECT_TRUE(fresh.FileNameText->text().isEmpty());
    EXPECT_FALSE(fresh.fraSaveOptions->isEnabled()) << "nothing to save to until a file is chosen";
}

TEST_F(DataPatternFixture, SaveRefusesWhatCannotBeSavedAndAsksBeforeOverwriting)
{
    const QString blocker = writeFile("not-a-folder", "x");
    const QString existing = writeFile("existing.hex", "keep me");
    struct Case {
        QString file; // empty: none chosen
        bool entire;
        QString low, high;
        QString message;
    };
    const QList<Case> cases = {
        {"", true, "", "", "File Name Error: You must specify a file name!"},
        {blocker + "/sub/out.hex", true, "", "", "File Name Error: You must specify a valid path!"},
        {TestEnvironment::tempRoot() + "/order.hex", false, "20", "10",
         "Configuration Error: Lowest address is larger than Highest address!\r\nPlease check your configuration!"},
        {existing, true, "", "", ": Do you want to overwrite the existing file?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        testPrompter().reset();
        frmBufferSave save(engine, data(), host);
        if (!c.file.isEmpty()) {
            testPrompter().queueFileName(c.file);
            save.cmdBrowse_Click();
        }
        save.SaveEntireBuf->setChecked(c.entire);
        if (!c.entire) {
            typeInto(save.LowAddrSave, c.low);
            typeInto(save.HighAddrSave, c.high);
        }
        testPrompter().queueAnswer(PromptAnswer::No);
        save.cmdOK_Click();
        EXPECT_EQ(messageTexts(), QStringList{c.message});
        EXPECT_NE(save.result(), QDialog::Accepted) << "the dialog stays open";
    }
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep me");
    EXPECT_FALSE(QFileInfo::exists(TestEnvironment::tempRoot() + "/order.hex"));
}

TEST_F(DataPatternFixture, SaveValidatesAddressesAndConvertsThemWithTheRadix)
{
    engine.Radix(0);
    frmBufferSave save(engine, data(), host);
    testPrompter().queueFileName(TestEnvironment::tempRoot() + "/r.hex");
    save.cmdBrowse_Click();
    save.SaveEntireBuf->setChecked(false);
    typeInto(save.HighAddrSave, "268435455");
    EXPECT_TRUE(testPrompter().messages().isEmpty());
    typeInto(save.LowAddrSave, "268435456");
    EXPECT_EQ(messageTexts(), QStringList({"Out of Range Error: You must enter a value between 0 and 268435455"}));
    EXPECT_EQ(save.LowAddrSave->text(), "26843545");

    typeInto(save.LowAddrSave, "255");
    save.optHexadecimal->setChecked(true);
    EXPECT_EQ(save.LowAddrSave->text(), "FF");
    EXPECT_EQ(save.HighAddrSave->text(), "FFFFFFF");
    EXPECT_EQ(save.LowAddrSave->maxLength(), 7);
    save.optDecimal->setChecked(true);
    EXPECT_EQ(save.LowAddrSave->text(), "255");
}

TEST_F(DataPatternFixture, AFailedSaveKeepsTheCurrentFileButStoresTheOptions)
{
    const QString folder = TestEnvironment::tempRoot() + "/";
    data().strFileName = "old.hex";
    data().strFilePath = folder;
    data().strDisplayedFileName = "old.hex";
    host.dirty = true;
    engine.Radix(0);
    frmBufferSave save(engine, data(), host);
    testPrompter().queueFileName(folder + "new.hex");
    save.cmdBrowse_Click();
    save.SaveFileAs->setCurrentText(kIntelHexName);
    save.SaveEntireBuf->setChecked(false);
    typeInto(save.HighAddrSave, "99999"); // beyond the 32 KiB buffer
    save.optHexadecimal->setChecked(true);
    save.cmdOK_Click();

    EXPECT_EQ(messageTexts(), QStringList({"File Saving:     Error Saving the File!      "}));
    EXPECT_EQ(save.result(), QDialog::Accepted) << "the dialog hides all the same";
    EXPECT_FALSE(QFileInfo::exists(folder + "new.hex"));
    EXPECT_EQ(data().strFileName, "old.hex");
    EXPECT_EQ(data().strDisplayedFileName, "old.hex");
    EXPECT_EQ(data().strFilePath, folder);
    EXPECT_TRUE(host.dirty) << "the buffer was not written anywhere";
    EXPECT_FALSE(data().blnSaveEntireContents);
    EXPECT_EQ(data().udtRadix, 1);
    EXPECT_EQ(engine.Radix(), 1);

    // The same range inside the buffer is written and becomes the current file.
    testPrompter().reset();
    frmBufferSave again(engine, data(), host);
    testPrompter().queueFileName(folder + "sub/new.hex");
    again.cmdBrowse_Click();
    again.SaveFileAs->setCurrentText(kIntelHexName);
    again.SaveEntireBuf->setChecked(false);
    typeInto(again.LowAddrSave, "10");
    typeInto(again.HighAddrSave, "1F");
    again.cmdOK_Click();
    EXPECT_TRUE(testPrompter().messages().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder + "sub/new.hex")) << "the missing folder is made";
    EXPECT_EQ(data().strFileName, "new.hex");
    EXPECT_EQ(data().strFilePath, folder + "sub/");
    EXPECT_FALSE(host.dirty);
    EXPECT_EQ(data().lngLowAddrSave, 0x10);
    EXPECT_EQ(data().lngHighAddrSave, 0x1F);
}

// --- Data Pattern dialog --------------------------------------------------------------------------

TEST_F(DataPatternFixture, DataPatternCancelRestoresTheChecksumChoiceAndOkStoresIt)
{
    engine.ChecksumMethod(0);
    engine.ChecksumType(0);
    {
        frmBufferCmd cmd(engine, data(), host, {});
        EXPECT_EQ(cmd.CSumMethod->itemText(0), "8  Bits");
        const DataPatternStep step = runWith(cmd, [&] {
            cmd.CSumMethod->setCurrentIndex(1);
            cmd.CSumType->setCurrentIndex(2);
            EXPECT_EQ(engine.ChecksumMethod(), 1) << "set at once";
            EXPECT_EQ(engine.ChecksumType(), 2);
            cmd.cmdCancel_Click();
        });
        EXPECT_FALSE(step.open);
        EXPECT_FALSE(step.load);
        EXPECT_EQ(engine.ChecksumMethod(), 0);
        EXPECT_EQ(engine.ChecksumType(), 0);
    }
    frmBufferCmd cmd(engine, data(), host, {});
    const DataPatternStep step = runWith(cmd, [&] {
        cmd.CSumMethod->setCurrentIndex(1);
        cmd.CSumType->setCurrentIndex(2);
        cmd.cmdOK_Click();
    });
    EXPECT_FALSE(step.open);
    EXPECT_EQ(data().udtCSumMethod, 1);
    EXPECT_EQ(data().udtCSumType, 2);
}

// While the dialog is open the window's lines show its number format; the
// stored format and the engine's stay as they were until OK.
TEST_F(DataPatternFixture, TheWindowShowsTheDialogsNumberFormatOnlyWhileItIsOpen)
{
    const QString path = intelHexFile("radix.hex", 0, QByteArray(4, '\x01'));
    ASSERT_EQ(engine.LoadFile(path, 1), 0);
    data().blnFileLoaded = true;
    data().strFilePath = QFileInfo(path).absolutePath() + "/";
    data().strFileName = "radix.hex";
    data().udtRadix = 0;
    engine.Radix(0);
    frmBufferCmd cmd(engine, data(), host, {});
    cmd.optHexadecimal->setChecked(true);

    ASSERT_FALSE(host.shown.isEmpty());
    EXPECT_EQ(host.shown.last().radix, 1);
    EXPECT_EQ(host.shown.last().size, 32768);
    EXPECT_EQ(host.shown.last().name, "radix.hex");
    EXPECT_EQ(cmd.SizeText->text(), "8000H bytes");
    EXPECT_EQ(data().udtRadix, 0);
    EXPECT_EQ(engine.Radix(), 0);

    runWith(cmd, [&] { cmd.cmdOK_Click(); });
    EXPECT_EQ(data().udtRadix, 1);
    EXPECT_EQ(engine.Radix(), 1);
}

TEST(DataPatternDialog, WithoutACompatibilityChecksumTheTypeIsFixedToDevice)
{
    RecordingEngine engine;
    engine.setResult(DispId::CompatibilityChecksumAvailable, false);
    SettingsStore store;
    ProgrammerClass data(engine, store);
    FakeDataPatternHost host(data);
    frmBufferCmd cmd(engine, data, host, {});
    EXPECT_EQ(cmd.CSumType->currentText(), "Device");
    EXPECT_FALSE(cmd.CSumType->isEnabled());
    ASSERT_TRUE(engine.called(DispId::ChecksumType));
    EXPECT_EQ(engine.callsOf(DispId::ChecksumType).last().args, QVariantList({1}));
}

TEST_F(ProgramWindowFixture, TheLoadRoadLoadsTheRangeShowsTheLineAndReportsAFailedLoad)
{
    const QString good = intelHexFile("road.hex", 0x10, QByteArray("\x01\x02\x03\x04", 4));
    const QString outside = intelHexFile("outside.hex", 0xFFF0, QByteArray(4, '\x07')); // beyond 32 KiB
    form.showDataPatternDialog = DataPatternDialogHook(engine, {});
    auto openFile = [this](const QString& path, bool clearFirst) {
        testModalRunner().queue([](QDialog& d) { static_cast<frmBufferCmd&>(d).cmdOpen_Click(); });
        testModalRunner().queue([this, path, clearFirst](QDialog& d) {
            auto& load = static_cast<frmBufferLoad&>(d);
            testPrompter().queueFileName(path);
            load.cmdBrowse_Click();
            load.ClearBuf->setChecked(clearFirst);
            load.LoadEntireFile->setChecked(false);
            load.AutoAddrLoad->setChecked(false);
            typeInto(load.LowAddrLoad, "16");
            typeInto(load.HighAddrLoad, "17");
            load.cmdOK_Click();
        });
    };
    QString pattern, size;
    openFile(good, true);
    openFile(outside, false);
    testModalRunner().queue([&](QDialog& d) {
        auto& cmd = static_cast<frmBufferCmd&>(d);
        pattern = cmd.FileNameText->text();
        size = cmd.SizeText->text();
        cmd.cmdOK_Click();
    });
    form.FileButton_Click();

    EXPECT_EQ(testModalRunner().shown(),
              QStringList({"frmBufferCmd", "frmBufferLoad", "frmBufferCmd", "frmBufferLoad", "frmBufferCmd"}));
    EXPECT_EQ(messageTexts(), QStringList({"File Loading:     Error loading the file!     "}));
    EXPECT_EQ(engine.buffer().at(0), 0x01);
    EXPECT_EQ(engine.buffer().at(1), 0x02);
    EXPECT_EQ(engine.buffer().at(2), 0xFF) << "only addresses 16 and 17 of the file";
    EXPECT_TRUE(form.FileButton->isEnabled());
    EXPECT_EQ(data().lngHighAddrSave, engine.BufferSize() - 1);
    EXPECT_EQ(size, "32768 bytes");
    EXPECT_EQ(pattern, QFileInfo(good).absoluteFilePath()) << "a file that failed to load is not the data pattern";
    EXPECT_EQ(data().strFileName, "road.hex");
    EXPECT_TRUE(form.txtFile->text().contains("    CSUM=")) << form.txtFile->text().toStdString();
}

TEST_F(DataPatternFixture, AnAcceptedEditMarksTheBufferDirtyAndStarsTheFileName)
{
    const QString path = intelHexFile("edit.hex", 0, QByteArray(8, '\x01'));
    data().strFilePath = QFileInfo(path).absolutePath() + "/";
    data().strFileName = "edit.hex";
    QString pathPrefix = data().strFilePath;
    ASSERT_EQ(engine.LoadFile(path, 1), 0);
    data().blnFileLoaded = true; // as the window records the engine's "buffer loaded"
    QVariant editorResult = 2;
    frmBufferCmd cmd(engine, data(), host, [&] { return editorResult; });
    EXPECT_EQ(cmd.FileNameText->text(), path);

    cmd.cmdEdit_Click(); // not accepted
    EXPECT_FALSE(host.dirty);
    EXPECT_EQ(cmd.FileNameText->text(), path);

    editorResult = 1;
    cmd.cmdEdit_Click();
    EXPECT_TRUE(host.dirty);
    EXPECT_EQ(cmd.FileNameText->text(), path + "*");
    EXPECT_TRUE(cmd.TypeText->text().isEmpty());
    EXPECT_EQ(engine.CurrentFileType(), 0) << "the demo devices do not keep the file type";
    EXPECT_EQ(host.origin.BufferOriginName, "edit.hex*");
    ASSERT_FALSE(host.shown.isEmpty());
    EXPECT_EQ(host.shown.last().name, "edit.hex*") << "the window's line names the edited file";
    EXPECT_EQ(host.shown.last().checksum, int(engine.BufferChecksum()));

    editorResult = QVariant();
    cmd.cmdEdit_Click(); // the buffer could not be opened: nothing changes
    EXPECT_EQ(host.origin.BufferOriginName, "edit.hex*");
}

TEST(DataPatternText, SizesChecksumsAndPathsAsTheDialogsShowThem)
{
    EXPECT_EQ(SizeDisplayText(1024, false), "1024 bytes");
    EXPECT_EQ(SizeDisplayText(1024, true), "400H bytes");
    EXPECT_EQ(ChecksumDisplayText(0xBEEF, true), "BEEF");
    const DataFileParts parts = SplitDataFilePath("/home/op/data/x.hex");
    EXPECT_EQ(parts.drive, "");
    EXPECT_EQ(parts.path, "/home/op/data/");
    EXPECT_EQ(parts.name, "x.hex");
}

TEST(DataPatternText, WhereTheChooserStartsAndWhatAnEditedPatternIsCalled)
{
    RecordingEngine engine;
    SettingsStore store;
    ProgrammerClass data(engine, store);
    data.strFilePath = "/data/";
    data.strFileName.clear();
    EXPECT_EQ(LoadStartFolder(data, "/home/op"), "/home/op") << "no file stored";
    data.strFileName = "x.hex";
    EXPECT_EQ(LoadStartFolder(data, "/home/op"), "/data/");
    data.strFilePath.clear();
    EXPECT_EQ(LoadStartFolder(data, "/home/op"), "/home/op");

    BufferOrigin origin;
    origin.BufferType("x.hex", QDateTime::currentDateTime(), BufferOrigin::FileLoaded);
    origin.BufferType("User Input", QDateTime::currentDateTime(), BufferOrigin::Edited);
    EXPECT_EQ(EditedPatternName(origin, "/data/x.hex"), "/data/x.hex*");
    origin.clear();
    origin.BufferType("<Device Content>", QDateTime::currentDateTime(), BufferOrigin::DeviceRead);
    origin.BufferType("User Input", QDateTime::currentDateTime(), BufferOrigin::Edited);
    EXPECT_EQ(EditedPatternName(origin, "/data/x.hex"), "<Device Content>*");
}

TEST(DataPatternText, TypedAddressesReadInTheShownRadixAndFallBackToTheLastOne)
{
    struct Case {
        QString text;
        bool hex;
        qint64 expected; // the last value is 7
    };
    const Case cases[] = {
        {"255", false, 255}, {" 16 ", false, 16},          {"", false, 7}, {"  ", true, 7}, {"1x", false, 7},
        {"FF", true, 255},   {"fffffff", true, 0xFFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedAddress(c.text, c.hex, 7), c.expected) << c.text.toStdString() << (c.hex ? " hex" : "");
}
