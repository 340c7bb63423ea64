// The program with our automated-handler control on the demo engine: an
// HX-80 session on an eight-site programmer with a faulty socket (counts by
// category, the handler's counters, the Job Summary and the run log), jobs
// saved and loaded from the handler's window (the handler's job file naming
// the manual job, refused once the manual job changed), and an inline job.

#include "CorvaneSkuaAutoHandler.h"
#include "DemoEngine.h"
#include "frmDeviceMarker.h"
#include "frmMain.h"
#include "frmProgram.h"
#include "JobDialogScripts.h"
#include "ProgrammerClass.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SiteBoxWidget.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "TestHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testhelpers::selectModel;

class EnvValue {
public:
    EnvValue(const char* name, const QByteArray& value)
        : m_name(name)
    {
        qputenv(name, value);
    }
    ~EnvValue() { qunsetenv(m_name); }

private:
    const char* m_name;
};

void storeHandler(int type, const QString& serialNumber)
{
    SettingsStore store;
    store.writeInt(QStringLiteral("Handler"), QStringLiteral("Type"), type);
    store.writeText(QStringLiteral("Skuahdlr"), QStringLiteral("Serial Number"), serialNumber);
    ASSERT_TRUE(store.sync());
}

// The program on the demo engine with our handler; the handler type and serial
// number are stored before it starts.
struct Line {
    DemoEngine engine;
    StartupValues startup;
    CorvaneSkuaAutoHandler handler;
    SiteBoxWidgetFactory siteBoxes;
    std::unique_ptr<frmMain> main;
    frmProgram* program = nullptr;

    void start()
    {
        main = std::make_unique<frmMain>(engine, startup);
        main->setAutoHandler(&handler);
        main->setSiteBoxFactory(&siteBoxes);
        main->Form_Load();
        main->show();
        program = main->frmP;
    }
    ~Line()
    {
        if (main)
            main->Form_Unload();
    }
    ProgrammerClass& data() { return main->pgmrData(); }

    void selectTab(const QString& name)
    {
        for (int i = 0; i < program->tabOperation->count(); ++i)
            if (program->tabOperation->tabText(i).remove('&') == name) {
                program->tabOperation->setCurrentIndex(i);
                return;
            }
        ADD_FAILURE() << "no tab " << name.toStdString();
    }

    // A pattern of zeros for the whole 27C256, so that a stuck bit shows wherever it is.
    void loadZeros()
    {
        const QString path = TestEnvironment::tempRoot() + "/zeros.bin";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(0x8000, '\0'));
        file.close();
        ASSERT_EQ(engine.LoadFile(path, 0), 0);
    }

    void loadHex(const QString& name, const QByteArray& intelHex)
    {
        const QString path = TestEnvironment::tempRoot() + "/" + name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(intelHex);
        file.close();
        ASSERT_EQ(engine.LoadFile(path, engine.DetectFileType(path)), 0);
    }

    void saveJobAs(const QString& path, const QString& note)
    {
        testPrompter().queueAnswer(PromptAnswer::Yes); // the verify-checksum reminder
        testPrompter().queueFileName(path);
        queueNote(note);
        main->findChild<QAction*>("mnuSaveJobAs")->trigger();
    }

    // The handler's job buttons, with the file the operator picks there.
    void handlerSavesJob(const QString& path)
    {
        CorvaneSkuaAutoHandler::Script script;
        script.saveJobFile = path;
        handler.setScript(script);
        handler.cmdSaveJob->click();
    }
    void handlerLoadsJob(const QString& path)
    {
        CorvaneSkuaAutoHandler::Script script;
        script.loadJobFile = path;
        handler.setScript(script);
        handler.cmdLoadJob->click();
    }
};

QString jobFolder()
{
    const QString folder = TestEnvironment::tempRoot() + "/jobs/line 2";
    QDir().mkpath(folder);
    return folder;
}

} // namespace

TEST(AutoHandlerScenario, TwelveDevicesOnEightSitesWithAFaultySocket)
{
    const QString logFolder = QDir(TestEnvironment::tempRoot()).filePath("Corvane/ELOGFILE");
    QDir().mkpath(logFolder);
    EnvValue elog("CORVANEELOG", QFile::encodeName(logFolder));
    EnvValue user("USER", "mira");
    storeHandler(2, "SNSkua");

    Line l;
    if (!selectModel(l.engine, "CX-8") || !l.engine.IsConcurrent())
        GTEST_SKIP() << "the demo engine has no concurrent CX-8 programmer";
    l.start();
    ASSERT_EQ(l.handler.connection(), CorvaneSkuaAutoHandler::Connection::Skua);
    EXPECT_TRUE(l.program->windowTitle().contains("HX-80 Handler")) << l.program->windowTitle().toStdString();
    l.handler.setScript({});
    l.program->SelectDevice("27C256");
    l.loadZeros();
    l.engine.putChipInSite(3, QString(), ChipFault::StuckBit);
    l.selectTab("Program");

    l.main->txtNumCopies->setText("12");
    EXPECT_EQ(l.handler.Quantity(), 12) << "the Quantity box reaches the handler";
    QString summary;
    QStringList labels;
    int summaries = 0;
    testModalRunner().queue([&](QDialog& d) {
        ++summaries;
        summary = d.findChild<QTextEdit*>("rtfReport")->toPlainText();
        labels = {l.program->lblPassed->text(), l.program->lblFailed->text(), l.program->lblRemaining->text()};
        d.findChild<QPushButton*>("btnOK")->click();
    });
    // With a handler the program's action button gives way to the handler's Start.
    EXPECT_FALSE(l.program->btnAction->isVisible());
    l.handler.cmdStart->click();

    EXPECT_EQ(l.handler.PassedCount(), 12);
    EXPECT_EQ(l.handler.FailedCount(), 1);
    EXPECT_FALSE(l.handler.sessionRunning());
    EXPECT_FALSE(l.data().blnInAction);
    EXPECT_FALSE(l.program->blnRunningConcurrent);
    EXPECT_TRUE(l.program->fraConcurrent->isHidden()) << "the site display goes with the session";
    ASSERT_EQ(summaries, 1) << testPrompter().messageTexts().join('\n').toStdString();
    EXPECT_EQ(labels, (QStringList{"Passed: 12", "Failed: 1", "Remaining: 0"})) << "the handler's counters";
    EXPECT_TRUE(summary.contains("Successful operations:\t\t\t12")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("Verify failures:        \t\t\t1")) << "the stuck bit";
    EXPECT_TRUE(summary.contains("Overall Yield:\t\t\t92.31%"));
    EXPECT_TRUE(summary.contains("Start Time"));
    EXPECT_TRUE(summary.contains("Potential Units/Hour"));
    EXPECT_TRUE(summary.contains("Site 3:\tPassed: 0\tFailed: 1\tTotal: 1\t0.00%"));

    QFile jobSum(QDir(logFolder).filePath("JobSum.log"));
    ASSERT_TRUE(jobSum.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(jobSum.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("mira,M-series handler,")) << lines[1].toStdString();

    // The handler keeps what it was handed and it is stored at exit.
    l.handler.PrimarySource("TRAY7");
    l.main->close();
    l.main.reset();
    EXPECT_EQ(SettingsStore().readText("Skuahdlr", "Primary Source"), "TRAY7");
}

TEST(AutoHandlerScenario, JobsSavedAndLoadedFromTheHandlersWindow)
{
    const QString job = jobFolder() + "/pump.corvane";
    const QString autoJob = jobFolder() + "/pump.lgrauto";
    storeHandler(1, "SNSkua");
    Line l;
    l.start();
    ASSERT_EQ(l.handler.connection(), CorvaneSkuaAutoHandler::Connection::Skua);
    l.program->SelectDevice("27C256");
    l.loadHex("pattern.hex", ":0400000012345678E8\n:00000001FF\n");
    l.saveJobAs(job, "manual");
    ASSERT_TRUE(QFile::exists(job));

    l.handler.PackageName("PLCC32");
    queueNote("auto");
    l.handlerSavesJob(autoJob);
    ASSERT_TRUE(QFile::exists(autoJob)) << testPrompter().messageTexts().join('\n').toStdString();
    EXPECT_FALSE(l.handler.jobFileBusy());

    // Another set-up, then the handler's job brings the manual job and its own settings back.
    l.program->SelectDevice("27C64");
    l.handler.PackageName("DIP28");
    testPrompter().reset();
    queueAcceptReport();
    l.handlerLoadsJob(autoJob);
    EXPECT_TRUE(testPrompter().messageTexts().isEmpty()) << testPrompter().messageTexts().join('\n').toStdString();
    EXPECT_EQ(l.data().strJobName, job);
    EXPECT_TRUE(l.program->txtDevice->text().startsWith("27C256"));
    EXPECT_EQ(l.handler.PackageName(), "PLCC32");
    EXPECT_EQ(l.data().lgrType, 2);
    EXPECT_TRUE(l.data().strLgrAutoNote.contains("auto"));

    // The manual job saved again with other data no longer matches the handler's job.
    l.data().lgrType = 1;
    l.loadHex("other.hex", ":0400000001020304F2\n:00000001FF\n");
    queueNote("changed");
    l.main->findChild<QAction*>("mnuSaveJob")->trigger();
    testPrompter().reset();
    queueAcceptReport();
    l.handlerLoadsJob(autoJob);
    ASSERT_FALSE(testPrompter().messages().isEmpty());
    EXPECT_EQ(testPrompter().messages().first().text,
              "The integrity check failed. The manual handler job file is invalid or corrupted.");
    EXPECT_TRUE(l.handler.lblStatus->text().startsWith("Could not load")) << l.handler.lblStatus->text().toStdString();
    testModalRunner().reset();
}

TEST(AutoHandlerScenario, AnInlineJobNamesTheManualJobItRuns)
{
    const QString job = jobFolder() + "/board.corvane";
    const QString inlineJob = jobFolder() + "/board.lgrinline";
    storeHandler(3, "HX6-001");
    Line l;
    l.start();
    ASSERT_EQ(l.handler.connection(), CorvaneSkuaAutoHandler::Connection::Inline);
    EXPECT_EQ(l.data().udtHandlerType, 3);
    EXPECT_TRUE(l.program->windowTitle().contains("HX-90 Handler"));
    l.program->SelectDevice("27C256");
    l.loadHex("pattern.hex", ":0400000012345678E8\n:00000001FF\n");
    l.saveJobAs(job, "manual");
    EXPECT_EQ(l.handler.jobName(), job) << "the job named in the caption reaches the handler";
    queueNote("inline");
    l.handlerSavesJob(inlineJob);
    ASSERT_TRUE(QFile::exists(inlineJob)) << testPrompter().messageTexts().join('\n').toStdString();

    l.program->SelectDevice("27C64");
    testPrompter().reset();
    queueAcceptReport();
    l.handlerLoadsJob(inlineJob);
    EXPECT_TRUE(testPrompter().messageTexts().isEmpty()) << testPrompter().messageTexts().join('\n').toStdString();
    EXPECT_EQ(l.data().strLgrInlineJobName, inlineJob);
    EXPECT_EQ(l.data().strJobName, job);
    EXPECT_TRUE(l.program->txtDevice->text().startsWith("27C256"));
    EXPECT_TRUE(l.data().strLgrInlineNote.contains("inline"));
    testModalRunner().reset();
}

TEST(AutoHandlerScenario, AnUnreachableInlineLineTurnsHandlerModeOff)
{
    storeHandler(3, "HX6-001");
    {
        Line l;
        CorvaneSkuaAutoHandler::Script script;
        script.inlineReachable = false;
        l.handler.setScript(script);
        l.start();
        EXPECT_EQ(l.handler.connection(), CorvaneSkuaAutoHandler::Connection::None);
        EXPECT_EQ(l.data().udtHandlerType, 0);
    }
    EXPECT_EQ(SettingsStore().readInt("Handler", "Type", -1), 0);
}

TEST(AutoHandlerScenario, TheEnginesMarkerLinesReachTheHandlerWhenTheyChanged)
{
    storeHandler(2, "SNSkua");
    Line l;
    l.start();
    for (int line = 0; line < 3; ++line)
        l.engine.MarkerLineText(line, QString("LOT 7 / %1").arg(line));
    l.engine.MarkerEditFlag("N");
    l.handler.refreshMarker();
    const auto marker = l.handler.markerSnapshot();
    EXPECT_EQ(marker.lines[0], "LOT 7 / 0");
    EXPECT_EQ(marker.lines[2], "LOT 7 / 2");

    // Unchanged lines are not fetched again; a changed one is.
    const auto updates = [] { return TestEnvironment::logLines().filter("Marker settings updated").size(); };
    EXPECT_EQ(updates(), 1);
    l.handler.refreshMarker();
    EXPECT_EQ(updates(), 1);
    l.engine.MarkerLineText(1, "LOT 8");
    l.handler.refreshMarker();
    EXPECT_EQ(updates(), 2);
    EXPECT_EQ(l.handler.markerSnapshot().lines[1], "LOT 8");
}

TEST(AutoHandlerScenario, TheHandlerGetsTheMarkersNumbersWithItsDefaultsForEmptySettings)
{
    storeHandler(2, "SNSkua");
    Line l;
    l.start();
    DemoEngine& e = l.engine;
    // Empty settings take the marker's defaults; set ones pass as they are.
    e.MarkerValue87("");
    e.MarkerValue88("2.5");
    e.MarkerValue123("");
    e.MarkerValue124("20");
    e.MarkerValue125("");
    e.MarkerValue126("0.25");
    e.MarkerValue127("");
    e.MarkerValue128("");
    e.MarkerValue129("1.5");
    e.MarkerEditFlag("Y");
    e.MarkerLineValue289(0, "1.25");
    e.MarkerLineValue290(0, "");
    e.MarkerLineValue291(0, "");
    e.MarkerLineValue292(0, "3");
    e.MarkerLineValue289(1, "");
    e.MarkerLineValue290(1, "0.5");
    e.MarkerLineValue291(1, "89.5");
    e.MarkerLineValue292(1, "");
    e.MarkerLineText(0, "TESSALY");

    l.handler.refreshMarker();
    const auto marker = l.handler.markerSnapshot();
    const QMap<int, double> values{{23, 2.5}, {24, 0}, {29, 4}, {30, 20}, {31, 0}, {32, 1.5}, {33, 0.25}, {34, 0.001}};
    EXPECT_EQ(marker.values, values);
    EXPECT_EQ(marker.lineValues[0], (QMap<int, double>{{71, 1.25}, {72, 0}, {73, 3}, {74, 0}}));
    EXPECT_EQ(marker.lineValues[1], (QMap<int, double>{{71, 0}, {72, 90}, {73, 0}, {74, 0.5}}))
        << "angles round to even";
    EXPECT_EQ(marker.lineValues[2], (QMap<int, double>{{71, 0}, {72, 0}, {73, 0}, {74, 0}}));
    EXPECT_TRUE(marker.eraseBeforeMark);
    EXPECT_EQ(marker.lines[0], "TESSALY");

    // The engine keeps the defaults it was given.
    EXPECT_EQ((QStringList{e.MarkerValue87(), e.MarkerValue123(), e.MarkerValue125(), e.MarkerValue127(),
                           e.MarkerValue128(), e.MarkerLineValue290(0), e.MarkerLineValue291(0),
                           e.MarkerLineValue289(1), e.MarkerLineValue292(1)}),
              (QStringList{"0", "4", "0.0", "0.001", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(e.MarkerValue88(), "2.5");
    EXPECT_EQ(e.MarkerEditFlag(), "Y");
}

TEST(AutoHandlerScenario, LinesEditedInTheDeviceMarkerReachTheHandlerAtTheNextSession)
{
    storeHandler(2, "SNSkua");
    Line l;
    if (!selectModel(l.engine, "CX-8") || !l.engine.IsConcurrent())
        GTEST_SKIP() << "the demo engine has no concurrent CX-8 programmer";
    l.start();
    l.handler.setScript({});
    l.program->SelectDevice("27C256");
    l.loadZeros();
    l.selectTab("Program");
    const auto updates = [] { return TestEnvironment::logLines().filter("Marker settings updated").size(); };
    const qsizetype before = updates();

    testModalRunner().queue([](QDialog& d) {
        auto& marker = static_cast<frmDeviceMarker&>(d);
        marker.txtText[0]->setText("LOT 12");
        marker.txtText[2]->setText("QA");
        marker.CheckBox_EraseState->setChecked(true);
        marker.cmdOK->click();
    });
    l.main->findChild<QAction*>("mnuDeviceMarker")->trigger();
    EXPECT_EQ(l.handler.markerSnapshot().lines[0], "") << "the handler asks for the lines itself";

    l.main->txtNumCopies->setText("2");
    int summaries = 0;
    testModalRunner().queue([&](QDialog& d) {
        ++summaries;
        d.findChild<QPushButton*>("btnOK")->click();
    });
    l.handler.cmdStart->click();
    EXPECT_EQ(summaries, 1) << testPrompter().messageTexts().join('\n').toStdString();
    EXPECT_EQ(updates(), before + 1) << "the changed lines were asked for once";
    const auto marker = l.handler.markerSnapshot();
    EXPECT_EQ(marker.lines, (std::array<QString, 3>{"LOT 12", "", "QA"}));
    EXPECT_TRUE(marker.eraseBeforeMark);
    EXPECT_EQ(l.handler.PassedCount(), 2);
}

TEST(AutoHandlerScenario, AnInlineHandlerOfAnotherSeriesIsNotConnectedAndTheOperatorIsToldWhy)
{
    storeHandler(3, "SNSkua");
    Line l;
    l.start();
    EXPECT_EQ(l.handler.connection(), CorvaneSkuaAutoHandler::Connection::None);
    EXPECT_FALSE(l.handler.isVisible());
    EXPECT_EQ(TestEnvironment::logLines().filter("No HX-90 inline handler is connected").size(), 1);
}
