// Label printing for real: the stand-in label editor started through the
// program's own starter and driven through the X11 keystroke sink on a
// virtual display (tests/handlers/on-virtual-display). Skipped without an X11
// display or xdotool.

#include "LabelPrinter.h"
#include "QtPrinters.h"
#include "SettingsStore.h"
#include "TestHelpers.h"
#include "X11KeystrokeSink.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using testhelpers::readLines;
using testhelpers::waitForLine;

const QString kFakeEditor = QStringLiteral(TESSALY_FAKE_LABEL_EDITOR);

struct X11Labels : testing::Test {
    QTemporaryDir temp;
    SettingsStore store{temp.path() + QStringLiteral("/Tessaly.ini")};
    QStringList log;
    LabelPrinter printer{
        store, {[] { return true; }, [] { return true; }, [this](const QString& text, bool) { log << text; }}};
    QString record = temp.path() + QStringLiteral("/record.txt");

    void SetUp() override
    {
        if (!X11KeystrokeSink::available())
            GTEST_SKIP() << "no X11 display with xdotool";
        qputenv("TESSALY_FAKE_EDITOR_RECORD", QFile::encodeName(record));
        qputenv("TESSALY_FAKE_EDITOR_TEXT", "TEMPLATE 1");
    }
};

} // namespace

TEST_F(X11Labels, TheStartedEditorGetsTheKeystrokesAndClipboardTexts)
{
    const QString folder = temp.path() + QStringLiteral("/Ptouch 31");
    ASSERT_TRUE(QDir().mkpath(folder));
    store.writeText("LabelEditor", "Program31", kFakeEditor);
    store.writeText("LabelEditor", "Folder31", folder);
    // The launcher runs the editor as its child process.
    store.writeText("LabelEditor", "Launcher", "timeout 60");
    const QString labelFile = temp.path() + QStringLiteral("/My Labels/tube 1.lbx");

    printer.InitLabelerPrint(labelFile);
    // Whatever the clipboard held before, the text is the editor's.
    QGuiApplication::clipboard()->setText(QStringLiteral("copied earlier"));
    EXPECT_EQ(printer.GetLabelText(), "TEMPLATE 1");
    printer.SetLabelerText(QStringLiteral("LOT 42 / QTY 100"));
    printer.MoveLabelText(1);
    printer.PrintLabel();
    printer.ExitPrintApp();
    ASSERT_TRUE(waitForLine(record, "exit")) << readLines(record).join('\n').toStdString();

    EXPECT_EQ(readLines(record),
              (QStringList{"arg " + labelFile, "cwd " + folder, "key Ctrl+A", "key Ctrl+C", "copy TEMPLATE 1",
                           "key Ctrl+A", "key Ctrl+V", "paste LOT 42 / QTY 100", "key Ctrl+A", "key Alt+E", "key S",
                           "key Down", "key Ctrl+P", "key Return", "key Alt+F", "key X", "exit"}));
    EXPECT_EQ(log,
              (QStringList{"SendKeys(Ctrl + A)", "SendKeys(Ctrl + C)", "SendKeys(Ctrl + P)", "SendKeys(Enter)",
                           "SendKeys('X')"}));
    EXPECT_TRUE(printer.labelEditorClosed());
}

TEST_F(X11Labels, AnEditorWindowTheProgramDidNotStartIsLeftAlone)
{
    const QString foreignRecord = temp.path() + QStringLiteral("/foreign.txt");
    QProcess foreign;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TESSALY_FAKE_EDITOR_RECORD"), foreignRecord);
    foreign.setProcessEnvironment(environment);
    foreign.start(kFakeEditor, {QStringLiteral("foreign.lbx")});
    ASSERT_TRUE(foreign.waitForStarted());
    X11KeystrokeSink probe;
    ASSERT_NE(probe.findWindow(LabelPrinter::kEditorTitle, foreign.processId(), 20000), 0u);

    // What the program starts shows no window of its own.
    store.writeText("LabelEditor", "Program31", "sleep");
    store.writeText("LabelEditor", "Folder31", temp.path());
    printer.setStartWait(500);
    printer.InitLabelerPrint(QStringLiteral("2"));
    printer.SetLabelerText(QStringLiteral("LOT 9"));
    EXPECT_EQ(printer.GetLabelText(), QString());
    printer.PrintLabel();
    printer.ExitPrintApp();

    QCoreApplication::processEvents(QEventLoop::AllEvents, 300);
    EXPECT_EQ(log, QStringList{"Exception happens when the Tessaly tries to close PTouch Editor."});
    EXPECT_EQ(readLines(foreignRecord), (QStringList{"arg foreign.lbx", "cwd " + QDir::currentPath()}));
    foreign.kill();
    foreign.waitForFinished();
}

int main(int argc, char** argv)
{
    // The display's own platform, so that the clipboard is the one the
    // editor sees.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
