// Data capture as an auditor works it, on the main window and the demo
// engine: captures recorded for stored jobs, one job's data pattern changed,
// auto compare over the job tree with its viewer and report, an auto compare
// aborted mid-tree, and a job tree that links back to its parent.

#include "DataCaptureCommands.h"
#include "DemoEngine.h"
#include "EngineCli.h"
#include "ProgrammerClass.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "frmDataCapture.h"
#include "frmMain.h"
#include "frmProgram.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTextStream>
#include <QToolButton>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QString root(const QString& name)
{
    return TestEnvironment::tempRoot() + QLatin1Char('/') + name;
}

QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed * 31 + (i >> 8)) & 0xFF);
    return bytes;
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// tessaly-engine's command line, in process; true when it exits with 0.
bool engineCli(const QStringList& args)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int rc = EngineCli(outStream, errStream).run(args);
    errStream.flush();
    EXPECT_EQ(rc, 0) << args.join(' ').toStdString() << ": " << err.toStdString();
    return rc == 0;
}

struct Station {
    DemoEngine engine;
    StartupValues startup;
    frmMain main{engine, startup};
    frmProgram* program = nullptr;
    ProgrammerClass* data = nullptr;

    Station()
    {
        testPrompter().reset();
        testModalRunner().reset();
        main.Form_Load();
        main.show();
        program = main.frmP;
        data = &main.pgmrData();
    }
    ~Station() { main.Form_Unload(); }

    QToolButton* button(const char* name) { return main.findChild<QToolButton*>(QLatin1String(name)); }

    // A 27C256 job whose buffer holds pattern(seed), stored at path.
    void makeJob(const QString& path, int seed)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString device = QStringLiteral("27C256");
        ASSERT_EQ(engine.SelectDeviceByName(device), 0);
        setPattern(seed);
        ASSERT_EQ(engine.SaveJobFile(path), 0);
    }
    void setPattern(int seed)
    {
        const QString file = root(QStringLiteral("pattern%1.bin").arg(seed));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(pattern(32768, seed));
        out.close();
        ASSERT_EQ(engine.LoadFile(file, 0), 0);
    }
    // The programming window's device, the buffer holding pattern(seed) and
    // the tab shown, stored as a job at path as they are.
    void saveOnTab(const QString& path, const QString& tab, int seed)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        program->SelectDevice(QStringLiteral("27C256"));
        setPattern(seed);
        QTabBar* tabs = program->tabOperation;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i).remove(QLatin1Char('&')) == tab)
                tabs->setCurrentIndex(i);
        ASSERT_EQ(tabs->tabText(tabs->currentIndex()).remove(QLatin1Char('&')), tab);
        ASSERT_EQ(engine.SaveJobFile(path), 0);
    }
    // Loads a job as Load Job does, accepting its setup verification.
    void loadJob(const QString& path)
    {
        testModalRunner().queue([](QDialog& d) {
            ASSERT_EQ(d.objectName(), "frmLgrReport");
            d.findChild<QPushButton*>("cmdOK")->click();
        });
        ASSERT_TRUE(main.LoadJob(path));
    }
    // Records one Program run of the job into capture, with the record button.
    void record(const QString& job, const QString& capture)
    {
        loadJob(job);
        main.SetDataCaptureFileName(capture, false);
        button("cmdRec")->click();
        ASSERT_TRUE(main.InDataCapture());
        program->SelectTab(1);
        main.txtNumCopies->setText(QStringLiteral("1"));
        program->btnAction_Click();
        button("cmdStopDC")->click();
        ASSERT_FALSE(main.InDataCapture());
    }
    void configure(const QString& jobs, const QString& captures, const QString& report)
    {
        data->strDataCaptureJobPath = jobs;
        data->strDataCaptureFilePath = captures;
        engine.DataCaptureFilePath(captures);
        data->strDataCaptureReportFileName = report;
    }
};

// The rows the viewer shows when it opens: Algo, Buffer, Comm, Job Name, Note.
struct ViewerRows {
    std::shared_ptr<QList<QStringList>> rows = std::make_shared<QList<QStringList>>();
    ViewerRows()
    {
        auto out = rows;
        testModalRunner().queue([out](QDialog& d) {
            auto* grid = d.findChild<QTableWidget*>(QStringLiteral("hfgList"));
            for (int r = 0; r < grid->rowCount(); ++r)
                out->append({grid->item(r, 0)->text(), grid->item(r, 1)->text(), grid->item(r, 2)->text(),
                             grid->item(r, 3)->text(), grid->item(r, 7)->text()});
            d.reject();
        });
    }
};

} // namespace

// Three recorded jobs, one of them changed since: two matches and one buffer
// difference, in the viewer and in the report, and the station as it was.
TEST(CaptureScenario, AutoCompareFindsTheChangedJob)
{
    Station s;
    const QString jobs = root(QStringLiteral("jobs")), captures = root(QStringLiteral("captures"));
    const QString a = jobs + QStringLiteral("/a.corvane"), b = jobs + QStringLiteral("/Sub/B.Corvane"),
                  c = jobs + QStringLiteral("/c.CORVANE");
    s.makeJob(a, 1);
    s.makeJob(b, 2);
    s.makeJob(c, 3);
    QFile notes(jobs + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    QDir().mkpath(captures + QStringLiteral("/deeper"));
    s.record(a, captures + QStringLiteral("/a.dat"));
    s.record(b, captures + QStringLiteral("/deeper/b.dat"));
    s.record(c, captures + QStringLiteral("/c.dat"));

    // b's data pattern changes.
    s.loadJob(b);
    s.setPattern(9);
    ASSERT_EQ(s.engine.SaveJobFile(b), 0);

    const QString report = root(QStringLiteral("report.txt"));
    s.configure(jobs, captures, report);
    s.engine.ParallelPort(2);
    s.data->udtParallelPort = 2;
    s.engine.SelectProgrammerModel(3);
    s.data->udtPgmrType = 13;
    s.data->bNoviceMode = true;
    s.engine.NoviceMode(true);
    testPrompter().reset();
    testModalRunner().reset();

    ViewerRows viewer;
    s.button("cmdAutoCompare")->click();

    ASSERT_EQ(testModalRunner().shown(), QStringList({"frmDataCapture"}));
    ASSERT_EQ(viewer.rows->size(), 3);
    EXPECT_EQ(viewer.rows->at(0), QStringList({"No", "Yes", "No", b, "Error(s) found."}));
    EXPECT_EQ(viewer.rows->at(1), QStringList({"No", "No", "No", a, "No error found."}));
    EXPECT_EQ(viewer.rows->at(2), QStringList({"No", "No", "No", c, "No error found."}));
    EXPECT_TRUE(QFile::exists(captures + QStringLiteral("/deeper/b.dat-Error")));
    EXPECT_FALSE(QFile::exists(captures + QStringLiteral("/a.dat-Error")));

    const QString text = readText(report);
    // Files of a folder come before those of its subfolders.
    const QString summary =
        a.toUpper() + " passed.\r\n" + c.toUpper() + " passed.\r\n" + b.toUpper() + " did not pass.\r\n";
    EXPECT_TRUE(text.contains("\r\n" + summary + "\r\n0. Different Algo Data(Desc)\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1. No\r\nYes\r\nNo\r\n") + b + "\r\n"));

    const QStringList log = TestEnvironment::logLines();
    EXPECT_TRUE(log.filter(jobs.toUpper() + "/NOTES.TXT is not a Corvane Ledgerline file.").size() == 1);
    EXPECT_TRUE(log.filter("Set the Novice Mode to be false.").size() == 1);

    // The station as it was found.
    EXPECT_EQ(s.engine.ParallelPort(), 2);
    EXPECT_EQ(s.data->udtParallelPort, 2);
    EXPECT_EQ(s.engine.ProgrammerType(), 3);
    EXPECT_EQ(s.data->udtPgmrType, 13);
    EXPECT_TRUE(s.data->bNoviceMode);
    EXPECT_TRUE(s.engine.NoviceMode());
    EXPECT_TRUE(s.engine.ShowMessages());
    EXPECT_EQ(s.button("cmdStopDC")->property("tag").toString(), QStringLiteral("None"));
    EXPECT_FALSE(s.button("cmdStopDC")->isEnabled());
    EXPECT_TRUE(s.button("cmdRec")->isEnabled());
    EXPECT_EQ(s.engine.DataCaptureFileName(), s.data->strDataCaptureFileName);
    EXPECT_TRUE(testPrompter().messages().isEmpty());
}

// The stop button during auto compare ends the run after the current job:
// the report holds the summary so far and the abort line; the station is
// given back all the same.
TEST(CaptureScenario, StopEndsAutoCompareMidTree)
{
    Station s;
    const QString jobs = root(QStringLiteral("jobs")), captures = root(QStringLiteral("captures"));
    const QString a = jobs + QStringLiteral("/a.corvane"), b = jobs + QStringLiteral("/b.corvane");
    s.makeJob(a, 1);
    s.makeJob(b, 2);
    QDir().mkpath(captures);
    s.record(a, captures + QStringLiteral("/a.dat"));
    s.record(b, captures + QStringLiteral("/b.dat"));
    const QString report = root(QStringLiteral("report.txt"));
    s.configure(jobs, captures, report);
    s.engine.ParallelPort(3);
    s.data->udtParallelPort = 3;

    // The operator presses stop as soon as the first job has passed.
    QAbstractItemModel* status = s.program->cboStatus->model();
    QObject::connect(status, &QAbstractItemModel::rowsInserted, status, [&](const QModelIndex&, int first, int) {
        if (status->index(first, 0).data().toString().endsWith(QLatin1String(" passed.")) &&
            s.button("cmdStopDC")->isEnabled())
            s.button("cmdStopDC")->click();
    });
    ViewerRows viewer;
    s.button("cmdAutoCompare")->click();

    ASSERT_EQ(viewer.rows->size(), 1);
    EXPECT_EQ(viewer.rows->at(0)[3], a);
    const QString text = readText(report);
    EXPECT_TRUE(text.contains("\r\n" + a.toUpper() + " passed.\r\n\r\nThe operation has been aborted.\r\n"))
        << text.toStdString();
    EXPECT_FALSE(text.contains(b.toUpper()));
    EXPECT_EQ(TestEnvironment::logLines().filter("Data Capture Auto Compare has been aborted.").size(), 1);
    EXPECT_EQ(s.engine.ParallelPort(), 3);
    EXPECT_EQ(s.data->udtParallelPort, 3);
    EXPECT_FALSE(s.main.dataCapture().abortRequested());
}

// A job tree holding a link to its own parent is scanned once; a job without
// a recorded capture is listed with all differences and no files.
TEST(CaptureScenario, TreeLinkingToItsParentAndAJobWithoutCapture)
{
    Station s;
    const QString jobs = root(QStringLiteral("tree/jobs")), captures = root(QStringLiteral("captures"));
    const QString a = jobs + QStringLiteral("/a.corvane");
    s.makeJob(a, 1);
    ASSERT_EQ(symlink("..", QFile::encodeName(jobs + QStringLiteral("/up")).constData()), 0);
    QDir().mkpath(captures);
    const QString report = root(QStringLiteral("report.txt"));
    s.configure(jobs, captures, report);

    ViewerRows viewer;
    s.button("cmdAutoCompare")->click();
    ASSERT_EQ(viewer.rows->size(), 1);
    EXPECT_EQ(viewer.rows->at(0),
              QStringList({"Yes", "Yes", "Yes", a, a.toUpper() + " does not have a data file. Cannot test."}));
    EXPECT_TRUE(readText(report).contains(a.toUpper() + " does not have a data file. Cannot test.\r\n"));
    EXPECT_EQ(TestEnvironment::logLines().filter("Cannot find the responding DC file.").size(), 1);
}

// Captures recorded from a script with "run --job" are those the program
// records for the same jobs: each job runs its own operation with the
// options of its tab. A job whose data pattern changed since shows only its
// buffer difference.
TEST(CaptureScenario, ScriptedCapturesMatchTheProgramsRunsOfTheSameJobs)
{
    Station s;
    const QString jobs = root(QStringLiteral("scripted/jobs")), captures = root(QStringLiteral("scripted/captures"));
    const QString programJob = jobs + QStringLiteral("/program.corvane");
    const QString blankJob = jobs + QStringLiteral("/blank.corvane");
    // The engine holds options of its own before each save; the job stores those of the tab.
    s.engine.ContinuityCheck(false);
    s.engine.VerifyPasses(0);
    s.saveOnTab(programJob, QStringLiteral("Program"), 1);
    s.engine.BlankCheckStep(false);
    s.saveOnTab(blankJob, QStringLiteral("Blank"), 2);
    QDir().mkpath(captures);
    for (const QString& job : {programJob, blankJob})
        ASSERT_TRUE(engineCli({"run", "--job", job, "--capture", captures + "/" + QFileInfo(job).baseName() + ".dat"}));
    EXPECT_TRUE(
        readText(captures + QStringLiteral("/blank.dat")).contains(QStringLiteral("\nALGO Operation 1 Blank\n")));

    // The program job's data pattern changes.
    s.loadJob(programJob);
    s.setPattern(9);
    ASSERT_EQ(s.engine.SaveJobFile(programJob), 0);

    s.configure(jobs, captures, root(QStringLiteral("scripted/report.txt")));
    testPrompter().reset();
    testModalRunner().reset();
    ViewerRows viewer;
    s.button("cmdAutoCompare")->click();

    ASSERT_EQ(viewer.rows->size(), 2);
    QMap<QString, QStringList> byJob;
    for (const QStringList& row : *viewer.rows)
        byJob.insert(row[3], row);
    EXPECT_EQ(byJob.value(blankJob), QStringList({"No", "No", "No", blankJob, "No error found."}));
    EXPECT_EQ(byJob.value(programJob), QStringList({"No", "Yes", "No", programJob, "Error(s) found."}))
        << readText(captures + QStringLiteral("/program.dat-Error")).toStdString();
}
