// The operator's data-pattern road through the whole program on the demo
// engine: load an Intel HEX range, edit a byte, save a range as Motorola
// S-records, load it back, and a save that fails.

#include "DemoEngine.h"
#include "HexView.h"
#include "IntelHexText.h"
#include "ProgrammerClass.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "frmBufferCmd.h"
#include "frmBufferLoad.h"
#include "frmBufferSave.h"
#include "frmMain.h"
#include "frmProgram.h"
#include "vwBufViewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

QString writeIntelHex(const QString& path, quint16 address, const QByteArray& bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(intelHexText(address, bytes));
    return path;
}

// Types text as keystrokes, so the widgets' edit signals fire as for an operator.
void typeKeys(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

void typeInto(QLineEdit* field, const QString& text)
{
    field->clear();
    typeKeys(field, text);
}

template <typename D>
D& as(QDialog& d)
{
    return static_cast<D&>(d);
}

struct Program {
    DemoEngine engine;
    vwBufViewer viewer{[this](const QString& name) -> std::span<std::uint8_t> {
        if (name != engine.SharedBufferName())
            return {};
        return {engine.buffer().data(), engine.buffer().size()};
    }};
    StartupValues startup;
    frmMain main{engine, startup};

    Program()
    {
        main.setBufferViewer(&viewer);
        main.Form_Load();
        EXPECT_FALSE(main.blnTerminate);
        main.frmP->SelectDevice(QStringLiteral("27C256"));
    }
    ~Program() { main.Form_Unload(); }
    frmProgram& window() { return *main.frmP; }
    ProgrammerClass& data() { return main.pgmrData(); }
    QString line() { return window().txtFile->text(); }
};

// Queues Open and a load dialog that loads the file (a range of it when low/high are given).
void queueLoad(const QString& path, const QString& low = {}, const QString& high = {})
{
    testModalRunner().queue([](QDialog& d) { as<frmBufferCmd>(d).cmdOpen_Click(); });
    testModalRunner().queue([=](QDialog& d) {
        auto& load = as<frmBufferLoad>(d);
        testPrompter().queueFileName(path);
        load.cmdBrowse_Click();
        load.ClearBuf->setChecked(true);
        if (!low.isEmpty()) {
            load.LoadEntireFile->setChecked(false);
            load.AutoAddrLoad->setChecked(false);
            typeInto(load.LowAddrLoad, low);
            typeInto(load.HighAddrLoad, high);
        } else {
            load.LoadEntireFile->setChecked(true);
        }
        load.cmdOK_Click();
    });
}

// Queues the save dialog's part: a range saved in the named format.
void queueSave(const QString& path, const QString& format, const QString& low, const QString& high)
{
    testModalRunner().queue([=](QDialog& d) {
        auto& save = as<frmBufferSave>(d);
        testPrompter().queueFileName(path);
        save.cmdBrowse_Click();
        save.SaveFileAs->setCurrentText(format);
        save.SaveEntireBuf->setChecked(false);
        typeInto(save.LowAddrSave, low);
        typeInto(save.HighAddrSave, high);
        save.cmdOK_Click();
    });
}

const QRegularExpression kLoadedLine(
    QStringLiteral("^pattern\\.hex    CSUM=([0-9A-F]+)    \\d\\d.\\d\\d.\\d{4}    Buffer Size= 32768 bytes$"));

} // namespace

TEST(DataPatternScenario, LoadEditSaveAsMotorolaAndLoadBackWithTheSameChecksum)
{
    Program program;
    const QString folder = TestEnvironment::tempRoot();
    const QString hex =
        writeIntelHex(folder + "/pattern.hex", 0x100, QByteArray("\x10\x20\x30\x40\x50\x60\x70\x80", 8));
    const QString srec = folder + "/saved/out.s19";

    queueLoad(hex, "256", "259"); // four of the file's eight bytes
    testModalRunner().queue([](QDialog& d) { as<frmBufferCmd>(d).cmdOK_Click(); });
    program.window().FileButton_Click();
    EXPECT_TRUE(testPrompter().messages().isEmpty());
    const QString loadedLine = program.line();
    ASSERT_TRUE(kLoadedLine.match(loadedLine).hasMatch()) << loadedLine.toStdString();
    EXPECT_EQ(program.engine.buffer().at(0), 0x10);
    EXPECT_EQ(program.engine.buffer().at(4), 0xFF) << "only the range was loaded";

    // Edit a byte, then save a range as Motorola S-records.
    testModalRunner().reset();
    QString editedLine, editedPattern, editedChecksum;
    testModalRunner().queue([&](QDialog& d) {
        auto& cmd = as<frmBufferCmd>(d);
        cmd.cmdEdit_Click();
        editedLine = program.line();
        editedPattern = cmd.FileNameText->text();
        editedChecksum = cmd.CheckSumText->text();
        cmd.cmdSave_Click();
        cmd.cmdOK_Click();
    });
    testModalRunner().queue([](QDialog& editor) {
        auto* view = editor.findChild<HexView*>();
        view->setCursor(0x20);
        typeKeys(view, "ab");
        editor.accept();
    });
    queueSave(srec, "Motorola S-Record", "0", "511");
    program.window().FileButton_Click();

    EXPECT_EQ(testModalRunner().shown(), QStringList({"frmBufferCmd", "vwBufViewer", "frmBufferSave"}));
    EXPECT_TRUE(testPrompter().messages().isEmpty());
    EXPECT_EQ(program.engine.buffer().at(0x20), 0xAB);
    EXPECT_TRUE(editedLine.startsWith("pattern.hex*    CSUM=")) << editedLine.toStdString();
    EXPECT_EQ(editedPattern, hex + "*");
    EXPECT_NE(editedLine.section("    ", 1, 1), loadedLine.section("    ", 1, 1)) << "the checksum follows the edit";
    EXPECT_TRUE(QFileInfo::exists(srec));
    EXPECT_EQ(program.data().strFileName, "out.s19");
    EXPECT_FALSE(program.window().bBufferDirty);

    // Loaded back whole: the buffer sums the same.
    testModalRunner().reset();
    queueLoad(srec);
    QString reloadedChecksum, reloadedType;
    testModalRunner().queue([&](QDialog& d) {
        auto& cmd = as<frmBufferCmd>(d);
        reloadedChecksum = cmd.CheckSumText->text();
        reloadedType = cmd.TypeText->text();
        cmd.cmdOK_Click();
    });
    program.window().FileButton_Click();
    EXPECT_TRUE(testPrompter().messages().isEmpty());
    EXPECT_EQ(reloadedType, "Motorola S-Record");
    EXPECT_EQ(reloadedChecksum, editedChecksum);
    EXPECT_TRUE(program.line().startsWith("out.s19    CSUM=")) << program.line().toStdString();
    EXPECT_EQ(program.engine.buffer().at(0x20), 0xAB);

    // A save the engine refuses (past the 32 KiB buffer) leaves out.s19 the data pattern.
    testModalRunner().reset();
    QString patternAfterFailure;
    testModalRunner().queue([&](QDialog& d) {
        auto& cmd = as<frmBufferCmd>(d);
        cmd.cmdSave_Click();
        patternAfterFailure = cmd.FileNameText->text();
        cmd.cmdOK_Click();
    });
    queueSave(folder + "/too-far.s19", "Motorola S-Record", "0", "99999");
    program.window().FileButton_Click();
    QStringList texts;
    for (const PromptRecord& r : testPrompter().messages())
        texts << r.text;
    EXPECT_TRUE(texts.contains("    Error Saving the File!      ")) << texts.join(" | ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + "/too-far.s19"));
    EXPECT_EQ(program.data().strFileName, "out.s19");
    EXPECT_EQ(patternAfterFailure, srec);
}

TEST(DataPatternScenario, AnEditorThatIsCancelledLeavesBufferAndLineAlone)
{
    Program program;
    const QString hex =
        writeIntelHex(TestEnvironment::tempRoot() + "/pattern.hex", 0, QByteArray("\x01\x02\x03\x04", 4));
    queueLoad(hex);
    testModalRunner().queue([](QDialog& d) { as<frmBufferCmd>(d).cmdOK_Click(); });
    program.window().FileButton_Click();
    const QString before = program.line();
    QString after;
    testModalRunner().queue([&](QDialog& d) {
        as<frmBufferCmd>(d).cmdEdit_Click();
        after = program.line();
        as<frmBufferCmd>(d).cmdOK_Click();
    });
    testModalRunner().queue([](QDialog& editor) {
        typeKeys(editor.findChild<HexView*>(), "ee");
        editor.reject();
    });
    program.window().FileButton_Click();
    EXPECT_EQ(program.engine.buffer().at(0), 0x01);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(program.window().bBufferDirty);

    // While another editor holds the buffer it cannot be opened for editing.
    ASSERT_TRUE(program.engine.BeginBufferEdit());
    testPrompter().reset();
    EXPECT_FALSE(program.main.ViewBuffer_Click().isValid());
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].text, "             Can't open the buffer to edit!         ");
    EXPECT_EQ(testPrompter().messages()[0].title, "Buffer Error");
    EXPECT_EQ(testPrompter().messages()[0].icon, PromptIcon::Error);
    program.engine.EndBufferEdit();
}
