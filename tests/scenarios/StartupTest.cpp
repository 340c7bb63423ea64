// Whole-program start-up and shutdown, driven in-process through the entry.

#include "FindControl.h"
#include "DemoEngine.h"
#include "Entry.h"
#include "InstanceLock.h"
#include "RecordingEngine.h"
#include "ProgrammerClass.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "frmMain.h"
#include "frmProgram.h"
#include "frmSplash.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using TestEnvironment::logLines;

frmMain* findMainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<frmMain*>(w))
            return m;
    return nullptr;
}

// Chooses File > Exit as soon as the main window is shown.
struct ExitWhenShown {
    bool shown = false;
    QSize clientArea, programWindow;
    QTimer poll;
    ExitWhenShown()
    {
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            frmMain* m = findMainWindow();
            if (!m || !m->isVisible())
                return;
            poll.stop();
            shown = true;
            QApplication::processEvents(); // let the frame lay itself out
            clientArea = m->mdiArea->viewport()->size();
            programWindow = m->frmP->parentWidget()->size();
            control<QAction>(*m, "mnuExit")->trigger();
        });
        poll.start();
    }
};

} // namespace

TEST(Startup, StartAndExitWriteTheLogInOrder)
{
    DemoEngine engine;
    ExitWhenShown exit;
    EXPECT_EQ(RunTessaly(engine, {"-Lgr", "/jobs/a b.corvane"}), 0);
    EXPECT_TRUE(exit.shown);
    EXPECT_TRUE(testPrompter().records().isEmpty());
    EXPECT_GT(exit.clientArea.height(), 200);
    EXPECT_EQ(exit.programWindow, exit.clientArea) << "the programming window fills the client area";

    const QStringList lines = logLines();
    ASSERT_GE(lines.size(), 8);
    ASSERT_NE(engine.AlgorithmDbRevision(), 0);
    EXPECT_EQ(lines[0], "Tessaly 3.2.21  Algo DB Rev. " + QString::number(engine.AlgorithmDbRevision(), 16).toUpper())
        << "the revision is known before the database is loaded";
    EXPECT_TRUE(lines[1].startsWith("Date: "));
    EXPECT_TRUE(lines[2].startsWith("Time: "));
    EXPECT_TRUE(lines[3].startsWith("User: "));
    EXPECT_EQ(lines[4], "") << "an empty line after the user";
    EXPECT_TRUE(lines[5].endsWith("  Command line: -Lgr \"/jobs/a b.corvane\"")) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].endsWith("  Application Tessaly is being shut down!"));
    EXPECT_TRUE(lines[7].endsWith("  System has been shut down successfully!"));
}

TEST(Startup, TwoRunsArchiveTheFirstLog)
{
    for (int run = 0; run < 2; ++run) {
        DemoEngine engine;
        ExitWhenShown exit;
        ASSERT_EQ(RunTessaly(engine, {QString("run%1").arg(run)}), 0);
    }
    EXPECT_TRUE(logLines("Corvane0.log").filter("Command line: run0").size() == 1);
    EXPECT_TRUE(logLines().filter("Command line: run1").size() == 1);
    EXPECT_TRUE(logLines().filter("Command line: run0").isEmpty());
}

TEST(Startup, SecondInstanceIsRefusedAndChangesNothing)
{
    InstanceLock first;
    ASSERT_TRUE(first.acquire());
    // A lock held by this very process counts as another instance for a new lock object.
    DemoEngine engine;
    EXPECT_EQ(RunTessaly(engine, {}), 1);
    ASSERT_EQ(testPrompter().messages().size(), 1);
    const PromptRecord box = testPrompter().messages().first();
    EXPECT_EQ(box.text, "Only one instance of this application could be run at a time!");
    EXPECT_EQ(box.title, "Instance Error");
    EXPECT_EQ(box.icon, PromptIcon::Error);
    EXPECT_FALSE(QDir(TestEnvironment::dataRoot() + "/Corvane").exists()) << "no log written";
    EXPECT_TRUE(QDir(TestEnvironment::configFolder()).isEmpty()) << "no settings written";
}

TEST(Startup, MissingAlgorithmDatabaseEndsWithoutTheMainWindow)
{
    const QString empty = TestEnvironment::tempRoot() + "/no-db";
    QDir().mkpath(empty);
    qputenv("TESSALY_ALGO_DIR", QFile::encodeName(empty));
    DemoEngine engine;
    bool mainShown = false;
    QTimer::singleShot(0, [&] { mainShown = findMainWindow() && findMainWindow()->isVisible(); });
    EXPECT_EQ(RunTessaly(engine, {}), 1);
    EXPECT_FALSE(mainShown);
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages().first().title, "Algo Database Error");
    EXPECT_EQ(testPrompter().messages().first().text,
              "Error loading CorvaneAlg.db.  Exiting the software, contact Corvane Technical Support.");
    const QStringList lines = logLines();
    EXPECT_TRUE(lines.filter("Command line:").isEmpty());
    EXPECT_EQ(lines.filter("System has been shut down successfully!").size(), 1);
}

TEST(Startup, DatabaseResultsPickTheirBoxes)
{
    struct Case {
        int result;
        QString title;
    };
    for (const Case& c :
         {Case{0x71, "Version Mismatch"}, Case{0x7E, "CorvanePgmr.ocx error"}, Case{5, "Algo Database Error"}}) {
        testPrompter().reset();
        RecordingEngine engine;
        engine.setResult(DispId::LoadAlgorithmDatabase, c.result);
        StartupValues startup;
        frmMain main(engine, startup);
        main.Form_Load();
        EXPECT_TRUE(main.blnTerminate);
        ASSERT_EQ(testPrompter().messages().size(), 1);
        EXPECT_EQ(testPrompter().messages().first().title, c.title);
        EXPECT_FALSE(engine.called(DispId::InitStatus)) << "the load ends at the database";
    }
}

TEST(Startup, NonZeroInitStatusEndsSilently)
{
    RecordingEngine engine;
    engine.setResult(DispId::InitStatus, 3);
    StartupValues startup;
    frmMain main(engine, startup);
    main.Form_Load();
    EXPECT_TRUE(main.blnTerminate);
    EXPECT_TRUE(testPrompter().records().isEmpty());
    EXPECT_FALSE(engine.called(DispId::ApplyDefaultConfiguration));
}

TEST(Startup, EngineSeesTheStartupCallsInOrder)
{
    RecordingEngine engine;
    engine.setResult(DispId::ShowMessages, true);
    engine.setResult(DispId::EngineVersion, (3 << 16) | (0x1A << 8) | 0x0F);
    engine.setResult(DispId::AlgorithmDbRevision, 0x9A);
    StartupValues startup;
    frmMain main(engine, startup);
    main.Form_Load();
    ASSERT_FALSE(main.blnTerminate);
    EXPECT_EQ(main.VersionLine(), "Tessaly 3.1A.F  Algo DB Rev. 9A");

    // Where the engine needs the order: the path before the database, the
    // database before the programmer starts, the defaults with the engine's
    // boxes off, and the user's settings after the defaults.
    const QList<EngineCall>& calls = engine.calls();
    auto first = [&calls](DispId id) {
        for (qsizetype i = 0; i < calls.size(); ++i)
            if (calls[i].id == id)
                return i;
        ADD_FAILURE() << dispIdName(id).toStdString() << " not called";
        return qsizetype(-1);
    };
    const qsizetype defaults = first(DispId::ApplyDefaultConfiguration);
    EXPECT_LT(first(DispId::ApplicationPath), first(DispId::LoadAlgorithmDatabase));
    EXPECT_LT(first(DispId::LoadAlgorithmDatabase), first(DispId::InitStatus));
    EXPECT_LT(first(DispId::InitStatus), defaults);
    ASSERT_GE(defaults, 2);
    EXPECT_EQ(calls[defaults - 1].id, DispId::ShowMessages);
    EXPECT_EQ(calls[defaults - 1].args, QVariantList{false}) << "no boxes while the defaults go in";
    ASSERT_LT(defaults + 1, calls.size());
    EXPECT_EQ(calls[defaults + 1].id, DispId::ShowMessages);
    EXPECT_EQ(calls[defaults + 1].args, QVariantList{true}) << "the engine's own setting comes back";
    // The programmer's port and type are read as the defaults left them.
    for (DispId id :
         {DispId::ParallelPort, DispId::ProgrammerType, DispId::NoviceMode, DispId::BeepOn, DispId::SetChipPinMatch})
        EXPECT_GT(first(id), defaults) << dispIdName(id).toStdString();
    EXPECT_EQ(engine.callsOf(DispId::ApplicationVersion).first().args, QVariantList{TESSALY_VERSION_STRING});
    EXPECT_EQ(engine.callsOf(DispId::LoadAlgorithmDatabase).first().args[0].toString(), "corvanealg.db");
    EXPECT_EQ(engine.callsOf(DispId::ApplyDefaultConfiguration).first().args, (QVariantList{0, 0, 0}));
    EXPECT_EQ(main.windowTitle(), "Ostrand-03");
    EXPECT_FALSE(control<QAction>(main, "mnuViewJob")->isVisible());
    EXPECT_FALSE(control<QAction>(main, "mnuOptimization")->isVisible());
    EXPECT_FALSE(control<QAction>(main, "mnuSetProgrammerID")->isVisible());
}

TEST(Startup, AlternateFamilyRunsTheRemainingStepsAfterADatabaseErrorButStillEnds)
{
    RecordingEngine engine;
    engine.setResult(DispId::LoadAlgorithmDatabase, 2);
    engine.setResult(DispId::AlternateFamily, true);
    engine.setResult(DispId::EngineVersion, 0x010203);
    StartupValues startup;
    frmMain main(engine, startup);
    EXPECT_EQ(main.VersionLine(), "DTessaly 1.2.3  Algo DB Rev. 0");
    main.Form_Load();
    EXPECT_TRUE(main.blnTerminate);
    EXPECT_TRUE(engine.called(DispId::InitStatus));
    EXPECT_TRUE(engine.called(DispId::ApplyDefaultConfiguration));
    EXPECT_TRUE(startup.BriscoFlag) << "the alternate family forces the Brisco flag";
    EXPECT_TRUE(control<QAction>(main, "mnuViewJob")->isVisible());
    EXPECT_TRUE(control<QAction>(main, "mnuOptimization")->isVisible());
    EXPECT_TRUE(control<QAction>(main, "mnuSetProgrammerID")->isVisible());
    EXPECT_EQ(testPrompter().messages().size(), 1);
}

TEST(Splash, InitStepsChangeTheLabel)
{
    frmSplash splash;
    EXPECT_EQ(splash.lblStep->text(), "Loading Corvane Engine...");
    splash.ShowInitStep(1);
    EXPECT_EQ(splash.lblStep->text(), "Loading Corvane Engine...");
    splash.ShowInitStep(2);
    EXPECT_EQ(splash.lblStep->text(), "Loading Algorithm Database...");
    splash.ShowInitStep(3);
    EXPECT_EQ(splash.lblStep->text(), "Establishing Communication...");
    splash.ShowInitStep(7);
    EXPECT_EQ(splash.lblStep->text(), "Establishing Communication...");
    EXPECT_EQ(splash.lblStep->textFormat(), Qt::PlainText);
}

TEST(Splash, ShowingPaintsTheWindowOnce)
{
    // A second paint straight after the first waits for the display.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    frmSplash splash;
    splash.installEventFilter(&counter);
    splash.ShowPainted();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(counter.paints, 1);
}

TEST(Splash, ShowsTheProductPictureAlsoWhereAStepRepaintsIt)
{
    frmSplash splash;
    const QRect strip = splash.lblStep->geometry();
    splash.lblStep->hide();
    const qreal ratio = splash.devicePixelRatioF();
    QPixmap direct(splash.size() * ratio);
    direct.setDevicePixelRatio(ratio);
    {
        QPainter painter(&direct);
        PaintProductPicture(painter, splash.rect());
    }
    const QImage expected = direct.toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(splash.grab().toImage().convertToFormat(QImage::Format_RGB32), expected);

    // A step repaints the label's strip alone: there the picture is the same.
    QImage repainted(splash.size() * ratio, QImage::Format_RGB32);
    repainted.setDevicePixelRatio(ratio);
    repainted.fill(Qt::magenta);
    splash.render(&repainted, strip.topLeft(), QRegion(strip), QWidget::DrawWindowBackground);
    const QRect pixels(strip.topLeft() * ratio, strip.size() * ratio);
    EXPECT_EQ(repainted.copy(pixels), expected.copy(pixels));
}

TEST(Notices, ValueNoticesLandInTheSettingsAndQueriesAnswerFromThem)
{
    RecordingEngine engine;
    engine.setResult(DispId::DeviceSize, 0x8000);
    StartupValues startup;
    frmMain main(engine, startup);
    main.Form_Load();
    ProgrammerClass& data = main.pgmrData();

    engine.sink()->FileLocationChanged("C:\\patterns");
    EXPECT_EQ(data.strFilePath, "C:\\patterns");
    EXPECT_EQ(data.strFileDrive, "C:");
    engine.sink()->FileLocationChanged("/home/op/patterns");
    EXPECT_EQ(data.strFileDrive, "") << "no drive letters here";
    engine.sink()->LoadedFileNameChanged("a.hex");
    engine.sink()->ByteOrderChanged(0);
    EXPECT_EQ(data.udtByteOrder, 1) << "0 from the engine is little endian";
    engine.sink()->ByteOrderChanged(1);
    EXPECT_EQ(data.udtByteOrder, 0);
    engine.sink()->RadixChanged(-1);
    EXPECT_EQ(data.udtRadix, 1);
    engine.sink()->RadixChanged(1);
    EXPECT_EQ(data.udtRadix, 0) << "only -1 means hexadecimal";
    engine.sink()->SetWidthChanged(4);
    engine.sink()->PositionChanged(2);
    engine.sink()->HighLoadAddressChanged(-1);
    EXPECT_EQ(data.lngSetWidth, 4);
    EXPECT_EQ(data.lngPosSingle, 2);
    EXPECT_EQ(data.lngHighAddrLoad, 0xFFFFFFFFu);

    QString text;
    engine.sink()->QueryFileName(text);
    EXPECT_EQ(text, "a.hex");
    data.strFileName.clear();
    engine.sink()->QueryFileName(text);
    EXPECT_EQ(text, "<Unknown>");
    int value = 0;
    engine.sink()->QueryHighLoadAddress(value);
    EXPECT_EQ(value, -1);

    engine.sink()->RangeStartChanged(0x100);
    engine.sink()->RangeStopChanged(0x7FFF);
    EXPECT_FALSE(data.IsEntireDeviceRange());
    engine.sink()->RangeStartChanged(0);
    engine.sink()->RangeStopChanged(0x7FFF);
    EXPECT_TRUE(data.IsEntireDeviceRange());
}

TEST(QuantityBox, KeepsTheQuantityAndRefusesWhatIsNotANumber)
{
    RecordingEngine engine;
    StartupValues startup;
    frmMain main(engine, startup);
    main.txtNumCopies->setText("12");
    EXPECT_NE(main.lngNumCopies, 12) << "changes during load change nothing";
    main.Form_Load();
    ASSERT_TRUE(main.bInitialized);

    struct Case {
        QString typed;
        QString shown;
        int quantity;
    };
    for (const Case& c : {Case{"007", "7", 7}, Case{" 2.5 ", "2", 2}, Case{"3.5", "4", 4}, Case{"-3", "-3", -3},
                          Case{"0", "0", 0}, Case{"1e3", "1000", 1000}}) {
        main.txtNumCopies->setText(c.typed);
        EXPECT_EQ(main.txtNumCopies->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(main.lngNumCopies, c.quantity) << c.typed.toStdString();
    }
    EXPECT_TRUE(testPrompter().messages().isEmpty());

    main.txtNumCopies->setText("");
    EXPECT_EQ(main.lngNumCopies, 0);
    EXPECT_EQ(main.txtNumCopies->text(), "");

    main.txtNumCopies->setText("70000");
    EXPECT_EQ(main.txtNumCopies->text(), "65535");
    EXPECT_EQ(main.lngNumCopies, 65535);
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].text, "The copies number should be between 1 and 65535.");
    EXPECT_EQ(testPrompter().messages()[0].title, "Copies Number Error");

    main.txtNumCopies->setText("abc");
    EXPECT_EQ(main.txtNumCopies->text(), "1");
    EXPECT_EQ(main.lngNumCopies, 1);
    EXPECT_EQ(testPrompter().messages().size(), 1);

    const QStringList log = logLines();
    EXPECT_EQ(log.filter(QRegularExpression("  Error Message: The copies number should be between 1 and 65535\\. "
                                            "Copies = 70000$"))
                  .size(),
              1);
    EXPECT_EQ(log.filter(QRegularExpression("  Illegel key input in programmer window\\. Copies = abc$")).size(), 1);
}

TEST(SessionLogLines, JobStartsNamesTheModeAndTheProgrammingWindowsLines)
{
    RecordingEngine engine;
    StartupValues startup;
    frmMain main(engine, startup);
    main.Form_Load();
    ASSERT_FALSE(main.blnTerminate);
    main.WriteLogInfo("Job Starts", true);
    main.pgmrData().bOperatorMode = true;
    main.WriteLogInfo("Job Starts", true);

    const QStringList lines = logLines();
    const qsizetype first = lines.indexOf(main.VersionLine(), 1);
    ASSERT_GT(first, 0);
    EXPECT_EQ(lines[first + 1], "Supervisor Mode");
    EXPECT_TRUE(lines[first + 2].endsWith("  Device: " + main.frmP->txtDevice->text()));
    EXPECT_TRUE(lines[first + 3].endsWith("  Buffer: <Empty>"));
    EXPECT_TRUE(lines[first + 4].endsWith("  Job Starts"));
    EXPECT_EQ(lines[first + 6], "Operator Mode");
}

TEST(Notices, StatusTextsGoToTheLogAndToTheStatusListWhenSwitchedOn)
{
    RecordingEngine engine;
    StartupValues startup;
    frmMain main(engine, startup);
    main.Form_Load();
    ASSERT_TRUE(main.frmP);
    engine.sink()->StatusMessage("Blank check passed");
    EXPECT_EQ(main.frmP->cboStatus->currentText(), "Blank check passed");
    engine.sink()->StatusMessagesEnabled(false);
    engine.sink()->StatusMessage("Quiet line");
    EXPECT_EQ(main.frmP->cboStatus->currentText(), "Blank check passed");
    EXPECT_EQ(logLines().filter(QRegularExpression("  (Blank check passed|Quiet line)$")).size(), 2);
}
