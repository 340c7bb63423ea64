// Label printing over a recording keystroke sink and program starter: when
// the editor is started and with what, the keystrokes and clipboard texts of
// each request, the log lines and boxes, and that nothing reaches a window
// that is not the started editor's.

#include "LabelPrinter.h"
#include "RecordingLabelServices.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kError = QStringLiteral("PTouch Editor Error");
const QString kStartFailed = QStringLiteral("Exception happens when the Tessaly tries to activate PTouch Editor.");
const QString kCloseFailed = QStringLiteral("Exception happens when the Tessaly tries to close PTouch Editor.");

struct Labels : testing::Test {
    SettingsStore store{TestEnvironment::tempRoot() + QStringLiteral("/labels.ini")};
    RecordingKeystrokeSink sink;
    RecordingProgramStarter starter;
    bool alternateFamily = false;
    bool version3 = true;
    QStringList log;
    LabelPrinter printer{store,
                         {[this] { return alternateFamily; }, [this] { return version3; },
                          [this](const QString& text, bool stamp) { log << (stamp ? "stamped " : "") + text; }},
                         sink,
                         starter};

    void SetUp() override { sink.windows.insert(4242, 7); }

    QStringList boxes() const
    {
        QStringList out;
        for (const PromptRecord& r : testPrompter().messages())
            out << r.title + ": " + r.text + (r.icon == PromptIcon::Error ? " (error)" : "");
        return out;
    }
};

} // namespace

TEST_F(Labels, TheEditorStartsOnceUntilTheProgramClosesIt)
{
    EXPECT_TRUE(printer.labelEditorClosed());
    printer.InitLabelerPrint(QStringLiteral("tube.lbx"));
    printer.InitLabelerPrint(QStringLiteral("reel.lbx"));
    ASSERT_EQ(starter.starts.size(), 1);
    EXPECT_EQ(starter.starts[0].arguments, QStringList{QStringLiteral("tube.lbx")});
    EXPECT_FALSE(printer.labelEditorClosed());

    printer.ExitPrintApp();
    EXPECT_EQ(sink.keys(), (QStringList{"%(F)", "X"}));
    EXPECT_EQ(log, QStringList{"stamped SendKeys('X')"});
    EXPECT_TRUE(printer.labelEditorClosed());
    EXPECT_TRUE(boxes().isEmpty());

    printer.InitLabelerPrint(QStringLiteral("reel.lbx"));
    ASSERT_EQ(starter.starts.size(), 2);
    EXPECT_EQ(starter.starts[1].arguments, QStringList{QStringLiteral("reel.lbx")});
}

TEST_F(Labels, TheVersionAndFamilyChooseProgramAndWorkingFolder)
{
    const struct {
        bool version3;
        bool alternateFamily;
        QString program;
        QString folder;
    } cases[] = {
        {true, false, "C:\\Program Files\\brother\\Ptouch31\\Ptedit3.exe", ""},
        {true, true, "C:\\Program Files\\brother\\Ptouch31\\Ptedit3.exe", "C:\\Program Files\\brother\\Ptouch31"},
        {false, false, "c:\\ptouch21\\ptedit.exe", ""},
        {false, true, "c:\\ptouch21\\ptedit.exe", "C:\\PTOUCH21"},
    };
    const QString ownFolder = QDir::currentPath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.toStdString() + (c.alternateFamily ? " in its folder" : ""));
        version3 = c.version3;
        alternateFamily = c.alternateFamily;
        starter.starts.clear();
        printer.InitLabelerPrint(QStringLiteral("My Labels/tube 1.lbx"));
        printer.ExitPrintApp();
        ASSERT_EQ(starter.starts.size(), 1);
        EXPECT_EQ(starter.starts[0].program, c.program);
        // The name with blanks is one argument.
        EXPECT_EQ(starter.starts[0].arguments, QStringList{QStringLiteral("My Labels/tube 1.lbx")});
        EXPECT_EQ(starter.starts[0].workingFolder, c.folder);
        EXPECT_EQ(QDir::currentPath(), ownFolder);
    }
}

TEST_F(Labels, ConfiguredProgramsGoBehindTheLauncher)
{
    store.writeText("LabelEditor", "Launcher", "wine --bottle \"label printer\"");
    store.writeText("LabelEditor", "Program21", "/opt/ptouch 21/ptedit.exe ");
    store.writeText("LabelEditor", "Folder21", "/opt/ptouch 21");
    version3 = false;
    alternateFamily = true;
    printer.InitLabelerPrint(QStringLiteral("tube.lbx"));
    ASSERT_EQ(starter.starts.size(), 1);
    EXPECT_EQ(starter.starts[0].program, "wine");
    EXPECT_EQ(starter.starts[0].arguments,
              (QStringList{"--bottle", "label printer", "/opt/ptouch 21/ptedit.exe", "tube.lbx"}));
    EXPECT_EQ(starter.starts[0].workingFolder, "/opt/ptouch 21");
}

TEST_F(Labels, AFailedStartIsReportedAndTheNextRequestTriesAgain)
{
    starter.nextPid = 0;
    printer.InitLabelerPrint(QStringLiteral("tube.lbx"));
    EXPECT_TRUE(printer.labelEditorClosed());
    EXPECT_EQ(log, QStringList{"stamped " + kStartFailed});
    EXPECT_EQ(boxes(), QStringList{kError + ": " + kStartFailed + " (error)"});

    // Nothing was started, so there is no window to drive.
    printer.SetLabelerText(QStringLiteral("LOT 1"));
    EXPECT_TRUE(sink.keys().isEmpty());

    starter.nextPid = 4242;
    printer.InitLabelerPrint(QStringLiteral("tube.lbx"));
    EXPECT_EQ(starter.starts.size(), 2);
    EXPECT_FALSE(printer.labelEditorClosed());
}

TEST_F(Labels, EachRequestSendsItsKeystrokesInOrder)
{
    sink.copied = QStringLiteral("LOT 42");
    const struct {
        const char* name;
        std::function<void()> request;
        QStringList events;
        QStringList log;
    } cases[] = {
        {"set text",
         [this] { printer.SetLabelerText("LOT 7\r\nQTY 100"); },
         {"activate 7", "clipboard LOT 7\r\nQTY 100", "keys ^A", "keys ^V"},
         {}},
        {"get text",
         [this] { EXPECT_EQ(printer.GetLabelText(), "LOT 42"); },
         {"activate 7", "keys ^(A)", "keys ^(C)"},
         {"stamped SendKeys(Ctrl + A)", "stamped SendKeys(Ctrl + C)"}},
        {"move up",
         [this] { printer.MoveLabelText(0); },
         {"activate 7", "keys ^(A)", "keys %(E)", "keys S", "keys {UP}"},
         {}},
        {"move down",
         [this] { printer.MoveLabelText(1); },
         {"activate 7", "keys ^(A)", "keys %(E)", "keys S", "keys {DOWN}"},
         {}},
        {"move left",
         [this] { printer.MoveLabelText(2); },
         {"activate 7", "keys ^(A)", "keys %(E)", "keys S", "keys {LEFT}"},
         {}},
        {"move right",
         [this] { printer.MoveLabelText(3); },
         {"activate 7", "keys ^(A)", "keys %(E)", "keys S", "keys {RIGHT}"},
         {}},
        {"move nowhere", [this] { printer.MoveLabelText(7); }, {"activate 7", "keys ^(A)", "keys %(E)", "keys S"}, {}},
        {"open",
         [this] { printer.OpenLabelFile("/labels/reel 2.lbx"); },
         {"activate 7", "clipboard /labels/reel 2.lbx", "keys ^(O)", "keys ^V", "keys {ENTER}"},
         {"stamped SendKeys(Ctrl + O)", "stamped SendKeys(Ctrl + V)", "stamped SendKeys(Enter)"}},
        {"print",
         [this] { printer.PrintLabel(); },
         {"activate 7", "keys ^(P)", "keys {ENTER}"},
         {"stamped SendKeys(Ctrl + P)", "stamped SendKeys(Enter)"}},
        {"save", [this] { printer.SaveLabelFile(); }, {"activate 7", "keys ^S"}, {}},
    };
    printer.InitLabelerPrint(QStringLiteral("tube.lbx"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink.events.clear();
        log.clear();
        c.request();
        // Every request looks for the window of the editor it started.
        ASSERT_FALSE(sink.events.isEmpty());
        EXPECT_EQ(sink.events.takeFirst(), "find 4242");
        EXPECT_EQ(sink.events, c.events);
        EXPECT_EQ(log, c.log);
    }
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Labels, OnlyAFreshlyStartedEditorIsWaitedFor)
{
    printer.InitLabelerPrint(QStringLiteral("tube.lbx"));
    printer.SaveLabelFile();
    printer.SaveLabelFile();
    ASSERT_EQ(sink.waits.size(), 2);
    EXPECT_GT(sink.waits[0], 10000);
    EXPECT_EQ(sink.waits[1], 0);
}

TEST_F(Labels, WithoutTheEditorsWindowNothingIsSentAndOnlyClosingComplains)
{
    const struct {
        const char* name;
        std::function<void()> setUp;
    } cases[] = {
        {"no window at all", [this] { sink.windows.clear(); }},
        // A window with the editor's title that another process shows.
        {"another program's window",
         [this] {
             sink.windows = {{999, 9}};
         }},
        {"window that cannot be activated", [this] { sink.activates = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink = RecordingKeystrokeSink{};
        sink.windows.insert(4242, 7);
        c.setUp();
        sink.clipboard = QStringLiteral("what the operator copied");
        log.clear();
        testPrompter().reset();
        printer.InitLabelerPrint(QStringLiteral("tube.lbx"));

        printer.SetLabelerText(QStringLiteral("LOT 7"));
        EXPECT_EQ(printer.GetLabelText(), QString());
        printer.MoveLabelText(1);
        printer.OpenLabelFile(QStringLiteral("reel.lbx"));
        printer.PrintLabel();
        printer.SaveLabelFile();
        EXPECT_TRUE(sink.keys().isEmpty());
        EXPECT_EQ(sink.clipboard, "what the operator copied");
        EXPECT_TRUE(log.isEmpty());
        EXPECT_TRUE(boxes().isEmpty());

        printer.ExitPrintApp();
        EXPECT_TRUE(sink.keys().isEmpty());
        EXPECT_EQ(log, QStringList{"stamped " + kCloseFailed});
        EXPECT_EQ(boxes(), QStringList{kError + ": " + kCloseFailed + " (error)"});
        // The program no longer counts on that editor: the next request starts one.
        EXPECT_TRUE(printer.labelEditorClosed());
    }
}
