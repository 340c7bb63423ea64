// The plain logic of data capture: the directory scan, the report text, the
// result table's sort and export, and the station state auto compare gives back.

#include "CaptureReport.h"
#include "DirectoryScan.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ResultTable.h"
#include "SettingsStore.h"
#include "StationState.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList relative(const QString& root, const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths)
        out << p.mid(root.size() + 1);
    return out;
}

} // namespace

// Files of a directory come first, then its directories; each directory is
// then scanned in the order it was listed. Names keep their case, links to
// directories are not followed (a link to the parent makes no loop), links to
// files count as files.
TEST(DirectoryScanTest, ListsFilesThenDirectoriesDepthFirst)
{
    const QString root = TestEnvironment::tempRoot() + QStringLiteral("/tree");
    touch(root + QStringLiteral("/b.corvane"));
    touch(root + QStringLiteral("/A.CORVANE"));
    touch(root + QStringLiteral("/one/x.txt"));
    touch(root + QStringLiteral("/one/deep/Y.Corvane"));
    touch(root + QStringLiteral("/two/z.corvane"));
    ASSERT_EQ(symlink("..", QFile::encodeName(root + QStringLiteral("/one/up")).constData()), 0);
    ASSERT_EQ(symlink("../b.corvane", QFile::encodeName(root + QStringLiteral("/two/link.corvane")).constData()), 0);

    QStringList files, directories;
    int breaths = 0;
    ScanDirectoryTree(root, files, directories, [&] { ++breaths; });
    EXPECT_EQ(relative(root, files),
              QStringList(
                  {"A.CORVANE", "b.corvane", "one/x.txt", "one/deep/Y.Corvane", "two/link.corvane", "two/z.corvane"}));
    EXPECT_EQ(relative(root, directories), QStringList({"one", "two", "one/deep"}));
    EXPECT_GT(breaths, 0);

    // Appends to what the lists hold; a trailing slash makes no double one.
    QStringList more = {"kept"}, dirs;
    ScanDirectoryTree(root + QStringLiteral("/two/"), more, dirs);
    EXPECT_EQ(more, QStringList({"kept", root + "/two/link.corvane", root + "/two/z.corvane"}));

    QStringList none, noDirs;
    ScanDirectoryTree(root + QStringLiteral("/missing"), none, noDirs);
    ScanDirectoryTree(QString(), none, noDirs);
    EXPECT_TRUE(none.isEmpty() && noDirs.isEmpty());
}

TEST(DirectoryScanTest, HasNoFixedLimit)
{
    const QString root = TestEnvironment::tempRoot() + QStringLiteral("/many");
    for (int i = 0; i < 2100; ++i)
        touch(root + QStringLiteral("/d%1/f.corvane").arg(i, 4, 10, QLatin1Char('0')));
    QStringList files, directories;
    ScanDirectoryTree(root, files, directories);
    EXPECT_EQ(files.size(), 2100);
    EXPECT_EQ(directories.size(), 2100);
}

TEST(CaptureReportTest, HeaderAndTextAsTheReportShowsThem)
{
    const QString rule(40, QLatin1Char('='));
    EXPECT_EQ(CaptureReport::appendText(QString(), true, QStringLiteral("NOW")),
              QStringLiteral("\r\n\r\n") + rule + QStringLiteral(" NOW") + rule + QStringLiteral("\r\n\r\nNOW\r\n"));
    EXPECT_EQ(CaptureReport::appendText(QStringLiteral("A passed.\r\nB"), false, QStringLiteral("NOW")),
              QStringLiteral("\r\nA passed.\r\nB\r\n"));
    EXPECT_EQ(CaptureReport::appendText(QString(), false, QStringLiteral("NOW")), QString());

    const QString file = TestEnvironment::tempRoot() + QStringLiteral("/report.txt");
    EXPECT_TRUE(CaptureReport::append(file, QString(), true, QStringLiteral("T1")));
    EXPECT_TRUE(CaptureReport::append(file, QStringLiteral("S"), false, QStringLiteral("T2")));
    EXPECT_TRUE(readText(file).endsWith(QStringLiteral("T1\r\n\r\nS\r\n")));
    EXPECT_FALSE(CaptureReport::append(TestEnvironment::tempRoot() + QStringLiteral("/no/such/dir/r.txt"), QString(),
                                       true, QStringLiteral("T")));
}

namespace {

ResultTable sample()
{
    ResultTable t;
    t.addRow({"No", "No", "No", "/jobs/b.corvane", "", "/cap/b.dat", "N/A", "No error found."});
    t.addRow({"No", "Yes", "No", "/jobs/C.corvane", "", "/cap/c.dat", "/cap/c.dat-Error", "Error(s) found."});
    t.addRow({"Yes", "Yes", "Yes", "/jobs/a.corvane", "", "N/A", "N/A", "does not have a data file."});
    t.addRow({"No", "No", "No", "/jobs/D.corvane", "", "/cap/d.dat", "N/A", "No error found."});
    return t;
}

QStringList column(const ResultTable& t, int c)
{
    QStringList out;
    for (const ResultTable::Row& r : t.rows())
        out << r[std::size_t(c)];
    return out;
}

} // namespace

// The first layout's sorts (job name, then buffer, then algorithm) put the
// rows with differences first, jobs in name order without regard to case
// within each group; a second sort of a column reverses it.
TEST(ResultTableTest, SortsAsTextWithoutCaseAndTogglesDirection)
{
    ResultTable t = sample();
    EXPECT_TRUE(t.sortTable(ResultTable::JobName));
    EXPECT_FALSE(t.sortTable(ResultTable::DiffBuf));
    EXPECT_FALSE(t.sortTable(ResultTable::DiffAlgo));
    EXPECT_EQ(column(t, ResultTable::JobName),
              QStringList({"/jobs/a.corvane", "/jobs/C.corvane", "/jobs/b.corvane", "/jobs/D.corvane"}));
    EXPECT_EQ(t.header(ResultTable::JobName), QStringLiteral("Job Name(Asc)"));
    EXPECT_EQ(t.header(ResultTable::DiffBuf), QStringLiteral("Different Buffer Data(Desc)"));
    EXPECT_EQ(t.header(ResultTable::DiffAlgo), QStringLiteral("Different Algo Data(Desc)"));
    EXPECT_EQ(t.header(ResultTable::DiffComm), QStringLiteral("Different Comm Data"));

    EXPECT_FALSE(t.sortTable(ResultTable::JobName));
    EXPECT_EQ(column(t, ResultTable::JobName),
              QStringList({"/jobs/D.corvane", "/jobs/C.corvane", "/jobs/b.corvane", "/jobs/a.corvane"}));
    EXPECT_EQ(t.header(ResultTable::JobName), QStringLiteral("Job Name(Desc)"));
}

TEST(ResultTableTest, AddItemWritesFlagsAndModifiedTime)
{
    const QString job = TestEnvironment::tempRoot() + QStringLiteral("/job.corvane");
    touch(job);
    ResultTable t;
    t.addItem(true, false, true, job, QStringLiteral("N/A"), QStringLiteral("N/A"), QStringLiteral("note"));
    const ResultTable::Row& r = t.row(0);
    EXPECT_EQ(QStringList({r[0], r[1], r[2], r[3]}), QStringList({"Yes", "No", "Yes", job}));
    EXPECT_EQ(r[ResultTable::Modified], QFileInfo(job).lastModified().toString("MM/dd/yyyy HH:mm:ss"));
    EXPECT_EQ(ResultTable::modifiedText(job + QStringLiteral(".gone")), QString());
}

// Text form: numbered first cell, a cell per line, two empty lines per row;
// CSV: quoted cells with doubled quotes, comma-terminated, an empty line per
// row; four line breaks end both.
TEST(ResultTableTest, ExportsTextAndCsv)
{
    ResultTable t;
    t.addRow({"No", "Yes", "No", "/j/say \"hi\".corvane", "01/02/2026 03:04:05", "/c/a.dat", "/c/a.dat-Error", "x"});
    const QString text = t.exportText(false, QStringLiteral("HEAD"));
    EXPECT_EQ(text,
              QStringLiteral("HEAD\r\n"
                             "0. Different Algo Data\r\nDifferent Buffer Data\r\nDifferent Comm Data\r\n"
                             "Job Name\r\nModified\r\nSource Data File\r\nDestination Data File\r\nNote\r\n"
                             "\r\n\r\n"
                             "1. No\r\nYes\r\nNo\r\n/j/say \"hi\".corvane\r\n01/02/2026 03:04:05\r\n/c/a.dat\r\n"
                             "/c/a.dat-Error\r\nx\r\n\r\n\r\n"
                             "\r\n\r\n\r\n\r\n"));
    const QString csv = t.exportText(true, QString());
    EXPECT_EQ(csv,
              QStringLiteral("\"Different Algo Data\",\"Different Buffer Data\",\"Different Comm Data\","
                             "\"Job Name\",\"Modified\",\"Source Data File\",\"Destination Data File\",\"Note\","
                             "\r\n\r\n"
                             "\"No\",\"Yes\",\"No\",\"/j/say \"\"hi\"\".corvane\",\"01/02/2026 03:04:05\","
                             "\"/c/a.dat\",\"/c/a.dat-Error\",\"x\",\r\n\r\n"
                             "\r\n\r\n\r\n\r\n"));

    const QString upper = TestEnvironment::tempRoot() + QStringLiteral("/R.CSV");
    const QString plain = TestEnvironment::tempRoot() + QStringLiteral("/r.txt");
    ASSERT_TRUE(t.exportReport(upper, QString()));
    ASSERT_TRUE(t.exportReport(upper, QString()));
    ASSERT_TRUE(t.exportReport(plain, QString()));
    EXPECT_EQ(readText(upper), csv + csv) << "appended";
    EXPECT_EQ(readText(plain), t.exportText(false, QString()));
    EXPECT_FALSE(t.exportReport(TestEnvironment::tempRoot() + QStringLiteral("/none/r.txt"), QString()));
}

TEST(StationStateTest, RestoresPortTypeModelAndNoviceMode)
{
    RecordingEngine engine;
    SettingsStore store;
    ProgrammerClass settings(engine, store);
    engine.ParallelPort(2);
    engine.setResult(DispId::ProgrammerType, 5);
    settings.udtParallelPort = 2;
    settings.udtPgmrType = 13;
    settings.bNoviceMode = true;
    engine.NoviceMode(true);
    const StationState saved = StationState::take(engine, settings);

    // What auto compare leaves behind.
    engine.ParallelPort(1);
    engine.setResult(DispId::ProgrammerType, 0);
    settings.udtParallelPort = 0;
    settings.udtPgmrType = 0;
    settings.bNoviceMode = false;
    engine.NoviceMode(false);
    engine.clearCalls();

    saved.restore(engine, settings);
    EXPECT_EQ(settings.udtParallelPort, 2);
    EXPECT_EQ(settings.udtPgmrType, 13);
    EXPECT_TRUE(settings.bNoviceMode);
    EXPECT_EQ(engine.ParallelPort(), 2);
    ASSERT_EQ(engine.callsOf(DispId::SelectProgrammerModel).size(), 1);
    EXPECT_EQ(engine.callsOf(DispId::SelectProgrammerModel).first().args.first().toInt(), 5);
    EXPECT_TRUE(engine.NoviceMode());
}
