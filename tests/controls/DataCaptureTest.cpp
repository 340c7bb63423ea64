// Data capture on the demo engine: what a recorded run writes, finding and
// matching a job's recorded capture, the comparison per kind with its
// difference file, the difference dialog and the capture options of
// tessaly-engine.

#include "EngineTestSupport.h"

#include "DataCapture.h"
#include "ScriptedModalRunner.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

QString tempPath(const QString& name)
{
    return TestEnvironment::tempRoot() + QLatin1Char('/') + name;
}

void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A stored 27C256 job whose buffer holds data made from seed.
QString makeJob(const QString& name, quint32 seed)
{
    const QString data = tempPath(name + QStringLiteral(".bin"));
    writeText(data, randomBytes(32768, seed));
    const QString job = tempPath(QStringLiteral("jobs/") + name + QStringLiteral(".corvane"));
    QDir().mkpath(QFileInfo(job).absolutePath());
    const CliRun made = cli({"job", "make", "--device", "27C256", "--file", data, job});
    EXPECT_EQ(made.rc, 0) << made.err.toStdString();
    return job;
}

struct CaptureFixture : EngineFixture {
    // Loads the job and runs Program with one verify pass as one run.
    int runJob(const QString& job)
    {
        EXPECT_EQ(engine->LoadJobFile(job), 0);
        engine->VerifyPasses(1);
        engine->ResetRunState();
        int code = 4;
        const int rc = engine->RunOperation(code, false, false);
        engine->ConcludeRun();
        return rc;
    }
    // Records one run of job into file.
    int record(const QString& job, const QString& file)
    {
        engine->DataCaptureFileName(file);
        engine->StartDataCapture();
        const int rc = runJob(job);
        engine->StopDataCapture();
        return rc;
    }
};

} // namespace

// Every run while recording adds one capture naming its job, with the
// algorithm, buffer and communication data; nothing is added once stopped.
TEST(DataCaptureTest, RecordsOneCapturePerRun)
{
    CaptureFixture f;
    const QString job = makeJob(QStringLiteral("first"), 1);
    const QString file = tempPath(QStringLiteral("captures/first.dat"));
    QDir().mkpath(QFileInfo(file).absolutePath());

    f.engine->DataCaptureFileName(file);
    EXPECT_EQ(f.engine->DataCaptureFileName(), file);
    f.engine->StartDataCapture();
    // Each recorded run starts on a new device, so the second Program on the
    // same EPROM passes as the first did.
    ASSERT_EQ(f.runJob(job), 0);
    ASSERT_EQ(f.runJob(job), 0);
    f.engine->StopDataCapture();
    ASSERT_EQ(f.runJob(job), 0);

    bool ok = false;
    const QList<CaptureRecord> captures = CaptureFile::read(file, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(captures.size(), 2);
    const CaptureRecord& c = captures.first();
    EXPECT_EQ(c.job, QFileInfo(job).absoluteFilePath());
    EXPECT_EQ(c.linesOf(CaptureKind::Algorithm).mid(0, 2),
              QStringList({"ALGO Device 27C256", "ALGO Operation 4 Program"}));
    const QStringList buffer = c.linesOf(CaptureKind::Buffer);
    ASSERT_EQ(buffer.size(), 2);
    EXPECT_TRUE(buffer[0].startsWith(QLatin1String("BUF Write 000000-007FFF "))) << buffer[0].toStdString();
    EXPECT_EQ(buffer[0].section(' ', 3), buffer[1].section(' ', 3)) << "verify sees the bytes written";
    const QStringList comm = c.linesOf(CaptureKind::Communication);
    EXPECT_TRUE(comm.contains(QStringLiteral("COMM Step 5 Sent 32768 Received 0")));
    EXPECT_TRUE(comm.contains(QStringLiteral("COMM Step 8 Sent 0 Received 32768")));
    EXPECT_EQ(comm.last(), QStringLiteral("COMM Result 0"));
    EXPECT_EQ(captures[1].lines, c.lines) << "the same job run twice records the same data";
}

// A concurrent programmer records the run of the site a single operation
// works on (its master site), one capture per run, with the data a single
// socket records for the job: also when another site shows the progress.
TEST(DataCaptureTest, ConcurrentProgrammerRecordsItsMasterSite)
{
    CaptureFixture f;
    const QString job = makeJob(QStringLiteral("sites"), 7);
    const QString single = tempPath(QStringLiteral("sites/single.dat"));
    const QString concurrent = tempPath(QStringLiteral("sites/concurrent.dat"));
    QDir().mkpath(tempPath(QStringLiteral("sites")));
    ASSERT_EQ(f.record(job, single), 0);
    const QList<CaptureRecord> expected = CaptureFile::read(single);
    ASSERT_EQ(expected.size(), 1);

    f.engine->SelectProgrammerModel(7); // CX-4
    f.engine->MasterSiteId(2);
    f.engine->DataCaptureFileName(concurrent);
    f.engine->StartDataCapture();
    ASSERT_EQ(f.runJob(job), 0); // a single operation, on the master site
    f.engine->ResetRunState();   // a session: the operation for the sites, then a broadcast led by site 1
    int code = 4;
    ASSERT_EQ(f.engine->RunOperation(code, true, false), 0);
    ASSERT_EQ(f.engine->BroadcastToSites(), 0);
    f.engine->ConcludeRun();
    f.engine->StopDataCapture();

    const QList<CaptureRecord> captures = CaptureFile::read(concurrent);
    ASSERT_EQ(captures.size(), 2);
    for (const CaptureRecord& c : captures)
        EXPECT_EQ(c.lines, expected[0].lines);
}

// A failing step is recorded as incomplete, followed by the engine's result.
TEST(DataCaptureTest, FailedRunRecordsItsIncompleteStepAndResult)
{
    CaptureFixture f;
    const QString job = makeJob(QStringLiteral("faulty"), 2);
    f.select(QStringLiteral("27C256"));
    f.engine->putChipInSocket(QStringLiteral("27C256"), ChipFault::StuckBit);
    const QString file = tempPath(QStringLiteral("faulty.dat"));
    EXPECT_NE(f.record(job, file), 0);
    const QList<CaptureRecord> captures = CaptureFile::read(file);
    ASSERT_EQ(captures.size(), 1);
    const QStringList comm = captures[0].linesOf(CaptureKind::Communication);
    ASSERT_GE(comm.size(), 2);
    EXPECT_EQ(comm[comm.size() - 2], QStringLiteral("COMM Step 8 Incomplete"));
    EXPECT_EQ(comm.last(), QStringLiteral("COMM Result 28"));
}

// The recorded capture of the loaded job: by its path first, else by its
// file name in any case, in the one directory asked; difference files and
// other files are passed over.
TEST(DataCaptureTest, FindsTheLoadedJobsCapture)
{
    CaptureFixture f;
    const QString job = makeJob(QStringLiteral("Audit"), 3);
    const QString dir = tempPath(QStringLiteral("found"));
    const QByteArray head = QByteArray(CaptureFile::kMagic) + '\n';
    writeText(dir + QStringLiteral("/a.dat"), head + "CAPTURE 2026-01-01T00:00:00 /elsewhere/AUDIT.CORVANE\nALGO x\n");
    writeText(dir + QStringLiteral("/b.dat-Error"),
              head + "CAPTURE 2026-01-01T00:00:00 " + QFileInfo(job).absoluteFilePath().toUtf8() + "\n");
    writeText(dir + QStringLiteral("/c.txt"), "notes\n");
    writeText(dir + QStringLiteral("/sub/d.dat"),
              head + "CAPTURE 2026-01-01T00:00:00 " + QFileInfo(job).absoluteFilePath().toUtf8() + "\n");

    EXPECT_EQ(f.engine->FindDataCaptureFile(dir), QString()) << "no job loaded";
    ASSERT_EQ(f.engine->LoadJobFile(job), 0);
    EXPECT_EQ(f.engine->FindDataCaptureFile(dir), dir + QStringLiteral("/a.dat"));
    EXPECT_EQ(f.engine->FindDataCaptureFile(dir + QStringLiteral("/sub")), dir + QStringLiteral("/sub/d.dat"));
    writeText(dir + QStringLiteral("/z.dat"),
              head + "CAPTURE 2026-01-01T00:00:00 " + QFileInfo(job).absoluteFilePath().toUtf8() + "\n");
    EXPECT_EQ(f.engine->FindDataCaptureFile(dir), dir + QStringLiteral("/z.dat")) << "the job's own path wins";
    EXPECT_EQ(f.engine->FindDataCaptureFile(tempPath(QStringLiteral("missing"))), QString());
}

// An unchanged job matches its recorded capture; a job whose data pattern
// changed differs in the buffer data only, and the difference file holds
// that kind's lines, which the difference dialog shows.
TEST(DataCaptureTest, MatchCompareAndShowDifferences)
{
    CaptureFixture f;
    const QString job = makeJob(QStringLiteral("pattern"), 4);
    const QString root = tempPath(QStringLiteral("recorded"));
    QDir().mkpath(root + QStringLiteral("/deeper"));
    const QString recorded = root + QStringLiteral("/deeper/pattern.dat");
    ASSERT_EQ(f.record(job, recorded), 0);

    const QString fresh = root + QStringLiteral("/DCTest.Dat");
    f.engine->DataCaptureFilePath(root);
    ASSERT_EQ(f.record(job, fresh), 0);
    EXPECT_FALSE(f.engine->MatchDataCapture(fresh)) << "the capture is not in the root itself";
    f.engine->DataCaptureFilePath(root + QStringLiteral("/deeper"));
    EXPECT_TRUE(f.engine->MatchDataCapture(fresh));

    // The job's data pattern changes.
    ASSERT_EQ(f.engine->LoadJobFile(job), 0);
    const QString other = tempPath(QStringLiteral("other.bin"));
    writeText(other, randomBytes(32768, 99));
    ASSERT_EQ(f.engine->LoadFile(other, 0), 0);
    ASSERT_EQ(f.engine->SaveJobFile(job), 0);
    QFile::remove(fresh);
    ASSERT_EQ(f.record(job, fresh), 0);
    EXPECT_FALSE(f.engine->MatchDataCapture(fresh));

    const QString diff = recorded + QStringLiteral("-Error");
    EXPECT_TRUE(f.engine->CompareDataCapture(1, diff, recorded));
    EXPECT_FALSE(f.engine->CompareDataCapture(2, diff, recorded));
    EXPECT_TRUE(f.engine->CompareDataCapture(3, diff, recorded));
    const QString text = readText(diff);
    EXPECT_TRUE(text.contains(QLatin1String("[Buffer data]\n- BUF Write 000000-007FFF "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("\n+ BUF Verify 000000-007FFF ")));
    EXPECT_FALSE(text.contains(QLatin1String("[Algorithm data]")));
    EXPECT_FALSE(text.contains(QLatin1String("[Communication data]")));

    testModalRunner().reset();
    QString shown, kind;
    testModalRunner().queue([&](QDialog& dialog) {
        shown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtDifference"))->toPlainText();
        kind = dialog.findChild<QLabel*>(QStringLiteral("lblKind"))->text();
        dialog.reject();
    });
    f.engine->ShowDataCaptureDifference(2, recorded, diff);
    EXPECT_EQ(testModalRunner().shown(), QStringList({"DataCaptureDifferenceDialog"}));
    EXPECT_EQ(kind, QStringLiteral("Buffer data"));
    EXPECT_EQ(shown.count(QLatin1Char('\n')), 3) << shown.toStdString();
    testModalRunner().queue([&](QDialog& dialog) {
        shown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtDifference"))->toPlainText();
        dialog.reject();
    });
    f.engine->ShowDataCaptureDifference(1, recorded, diff);
    EXPECT_EQ(shown, QStringLiteral("No differences in the algorithm data."));

    // Equal again: the section goes, and with it the file.
    ASSERT_EQ(f.engine->LoadJobFile(job), 0);
    QFile::remove(fresh);
    ASSERT_EQ(f.engine->LoadFile(tempPath(QStringLiteral("pattern.bin")), 0), 0);
    ASSERT_EQ(f.engine->SaveJobFile(job), 0);
    ASSERT_EQ(f.record(job, fresh), 0);
    EXPECT_TRUE(f.engine->CompareDataCapture(2, diff, recorded));
    EXPECT_FALSE(QFile::exists(diff));
}

TEST(DataCaptureTest, DifferenceKeepsOrderAndSides)
{
    EXPECT_EQ(CaptureFile::difference({"a", "b", "c"}, {"a", "x", "c", "d"}), QStringList({"- b", "+ x", "+ d"}));
    EXPECT_EQ(CaptureFile::difference({}, {}), QStringList());
    EXPECT_EQ(CaptureFile::unescape(CaptureFile::escape(QStringLiteral("a\\b\nc\rd"))), QStringLiteral("a\\b\nc\rd"));
}

// A capture file of something else is never written into.
TEST(DataCaptureTest, ForeignFileIsLeftAlone)
{
    CaptureFixture f;
    const QString job = makeJob(QStringLiteral("foreign"), 5);
    const QString file = tempPath(QStringLiteral("notes.txt"));
    writeText(file, "my notes\n");
    f.sink.clear();
    EXPECT_EQ(f.record(job, file), 0);
    EXPECT_EQ(readText(file), QStringLiteral("my notes\n"));
    EXPECT_TRUE(f.sink.notices.contains(QStringLiteral("17 The data capture file %1 cannot be written.").arg(file)))
        << f.sink.notices.join('\n').toStdString();
}

// tessaly-engine records a run with --capture and runs a stored job with --job.
TEST(DataCaptureTest, CommandLineRecordsRunsAndStoredJobs)
{
    const QString job = makeJob(QStringLiteral("scripted"), 6);
    const QString jobCapture = tempPath(QStringLiteral("cli/job.dat"));
    const QString plainCapture = tempPath(QStringLiteral("cli/plain.dat"));
    QDir().mkpath(tempPath(QStringLiteral("cli")));

    const CliRun byJob = cli({"run", "--job", job, "--capture", jobCapture, "--json"});
    ASSERT_EQ(byJob.rc, 0) << byJob.err.toStdString();
    EXPECT_EQ(byJob.json().object().value("device").toString(), QStringLiteral("27C256"));
    const QList<CaptureRecord> recorded = CaptureFile::read(jobCapture);
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded[0].job, QFileInfo(job).absoluteFilePath());

    const CliRun plain =
        cli({"run", "--device", "27C256", "--op", "blank", "--socket", "2", "--capture", plainCapture});
    ASSERT_EQ(plain.rc, 0) << plain.err.toStdString();
    const QList<CaptureRecord> blank = CaptureFile::read(plainCapture);
    ASSERT_EQ(blank.size(), 1);
    EXPECT_EQ(blank[0].job, QString());
    EXPECT_TRUE(blank[0].lines.contains(QStringLiteral("ALGO Operation 1 Blank")));

    // The job's capture is what the engine finds and matches for that job.
    EngineFixture f;
    ASSERT_EQ(f.engine->LoadJobFile(job), 0);
    EXPECT_EQ(f.engine->FindDataCaptureFile(tempPath(QStringLiteral("cli"))), jobCapture);

    for (const QStringList& bad :
         {QStringList{"run", "--job", job, "--capture"}, QStringList{"run", "--job", job, "--device", "27C256"},
          QStringList{"run", "--job", job, "--op", "dance"}})
        EXPECT_EQ(cli(bad).rc, 64) << bad.join(' ').toStdString();
    EXPECT_EQ(cli({"run", "--job", tempPath(QStringLiteral("none.corvane"))}).rc, 1);
}
