// Names, backups and older versions of job files, the checks of the job
// commands, note entries and the setup verification's items.

#include "JobChecks.h"
#include "JobConversion.h"
#include "JobFileNames.h"
#include "JobHandler.h"
#include "JobNotes.h"
#include "JobReport.h"
#include "ScriptedPrompter.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(JobFileNames, BackupNameFolderAndDisplayName)
{
    const struct {
        QString path, backup, folder, name;
    } cases[] = {
        {"/home/op/.jobs/pump.corvane", "/home/op/.jobs/pump_Backup.corvane", "/home/op/.jobs/", "pump.corvane"},
        {"/home/op/.jobs/pump", "/home/op/.jobs/pump_Backup", "/home/op/.jobs/", "pump"},
        {"/jobs/pump.v2.corvane", "/jobs/pump.v2_Backup.corvane", "/jobs/", "pump.v2.corvane"},
        {"C:\\jobs\\pump.corvane", "C:\\jobs\\pump_Backup.corvane", "C:\\jobs\\", "pump.corvane"},
        {"/jobs/pump/pump.corvane", "/jobs/pump/pump_Backup.corvane", "/jobs/pump/", "pump.corvane"},
        {"pump.corvane", "pump_Backup.corvane", "", "pump.corvane"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(JobFileNames::BackupName(c.path), c.backup);
        EXPECT_EQ(JobFileNames::JobDirOf(c.path), c.folder);
        EXPECT_EQ(JobFileNames::DisplayName(c.path), c.name);
    }
}

TEST(JobConversion, MessageNamesEveryOlderFileInOrder)
{
    JobConversionState s;
    EXPECT_EQ(JobConversion::ConversionMessage(s), "");
    s.bOldAutoJob = true;
    s.strOldAutoJob = "C:\\line\\auto.corvane";
    s.bOldInlineJob = true;
    s.strOldInlineJob = "/line/inline.corvane";
    EXPECT_EQ(JobConversion::ConversionMessage(s),
              "The ' auto.corvane ' Ledger Line file is an older version.\r\nA backup of this file will be saved.\r\n"
              "To convert to the current version, click Save or SaveAs in the handler window.\r\n\r\n"
              "The ' inline.corvane ' Ledger Line file is an older version.\r\nA backup of this file will be saved.\r\n"
              "To convert to the current version, simply Save or SaveAs.");
}

TEST(JobConversion, BackupCopiesAndAsksBeforeReplacingOne)
{
    const QString job = TestEnvironment::tempRoot() + "/pump.corvane";
    const QString backup = TestEnvironment::tempRoot() + "/pump_Backup.corvane";
    writeAll(job, "new");

    // First backup: copied, writable even when the job is not.
    QFile::setPermissions(job, QFileDevice::ReadOwner);
    EXPECT_TRUE(JobConversion::BackUpJobFile(job));
    EXPECT_EQ(readAll(backup), "new");
    EXPECT_TRUE(QFileInfo(backup).permissions() & QFileDevice::WriteOwner);
    EXPECT_TRUE(testPrompter().records().isEmpty());
    QFile::setPermissions(job, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // No: the old backup stays and that counts as done.
    writeAll(backup, "old");
    testPrompter().queueAnswer(PromptAnswer::No);
    EXPECT_TRUE(JobConversion::BackUpJobFile(job));
    EXPECT_EQ(readAll(backup), "old");
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].text, job + " backup already exists!\r\n\t   Overwrite?");
    EXPECT_EQ(testPrompter().messages()[0].buttons, PromptButtons::YesNo);

    // Yes over a read-only backup: told, left, still done.
    testPrompter().reset();
    QFile::setPermissions(backup, QFileDevice::ReadOwner);
    testPrompter().queueAnswer(PromptAnswer::Yes);
    EXPECT_TRUE(JobConversion::BackUpJobFile(job));
    EXPECT_EQ(readAll(backup), "old");
    ASSERT_EQ(testPrompter().messages().size(), 2);
    EXPECT_EQ(testPrompter().messages()[1].text, backup + " is Read-Only and cannot be overwritten.");

    // Yes over a writable one: replaced.
    testPrompter().reset();
    QFile::setPermissions(backup, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    testPrompter().queueAnswer(PromptAnswer::Yes);
    EXPECT_TRUE(JobConversion::BackUpJobFile(job));
    EXPECT_EQ(readAll(backup), "new");
}

TEST(JobConversion, PromptBacksUpClearsTheFlagsAndReportsAFailedBackup)
{
    const QString job = TestEnvironment::tempRoot() + "/pump.corvane";
    writeAll(job, "job");
    JobConversionState s;
    s.bOldManualJob = true;
    s.strOldManualJob = job;
    EXPECT_TRUE(JobConversion::LgrConversionPrompt(s));
    EXPECT_TRUE(s.bConversionPending);
    EXPECT_FALSE(s.anyOlder());
    EXPECT_TRUE(QFile::exists(TestEnvironment::tempRoot() + "/pump_Backup.corvane"));
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].icon, PromptIcon::Information);

    // Nothing older: nothing shown, nothing pending changes.
    testPrompter().reset();
    EXPECT_TRUE(JobConversion::LgrConversionPrompt(s));
    EXPECT_TRUE(testPrompter().records().isEmpty());

    // A file that cannot be copied: both boxes, no pending conversion.
    JobConversionState missing;
    missing.bOldAutoJob = true;
    missing.strOldAutoJob = TestEnvironment::tempRoot() + "/gone/auto.corvane";
    EXPECT_FALSE(JobConversion::LgrConversionPrompt(missing));
    EXPECT_FALSE(missing.bConversionPending);
    EXPECT_FALSE(missing.anyOlder());
    QStringList texts;
    for (const PromptRecord& r : testPrompter().messages())
        texts << r.text;
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[1], "The current directory has read only access.\r\nUnable to backup:  " + missing.strOldAutoJob);
    EXPECT_EQ(texts[2], "\t!Error!\r\nCould not back up older version of Ledger Line!");
}

TEST(JobChecks, SaveRefusalsComeInTheirCommandsOrder)
{
    const SaveJobFacts ok{"27C256    32K x 8", "pump.hex    CSUM=1234", "27C256", ""};
    auto with = [&](auto change) {
        SaveJobFacts f = ok;
        change(f);
        return f;
    };
    const SaveJobFacts empty = with([](SaveJobFacts& f) { f.bufferLine = "<Empty>"; });
    const SaveJobFacts noDevice = with([](SaveJobFacts& f) {
        f.deviceLine = "<None Selected>";
        f.bufferLine = "<Empty>";
    });
    const SaveJobFacts stapl = with([](SaveJobFacts& f) { f.deviceName = "STAPL Player"; });
    const SaveJobFacts noChip = with([](SaveJobFacts& f) { f.extraCommands = "CMD_A CMD_NOCHIP"; });

    auto title = [](const std::optional<JobRefusal>& r) { return r ? r->title : QString("none"); };
    EXPECT_EQ(title(SaveJobRefusal(ok, false)), "none");
    EXPECT_EQ(title(SaveJobRefusal(empty, false)), "Ledgerline");
    EXPECT_EQ(title(SaveJobRefusal(empty, true)), "none") << "the silent re-save takes a placeholder";
    EXPECT_EQ(title(SaveJobRefusal(noDevice, false)), "Ledgerline") << "the data pattern is looked at first";
    EXPECT_EQ(title(SaveJobRefusal(noDevice, true)), "Ledgerline Failure");
    EXPECT_EQ(title(SaveJobRefusal(stapl, false)), "Ledgerline Failure");
    EXPECT_EQ(SaveJobRefusal(noChip, true)->text,
              "Cannot save the job. Special configure is not supported in Ledgerline.");

    EXPECT_EQ(title(SaveJobAsRefusal(noDevice)), "Ledgerline Failure") << "Save As looks at the device first";
    EXPECT_EQ(SaveJobAsRefusal(noDevice)->text,
              "No device has been selected. You must select a device before saving a job!");
    EXPECT_EQ(title(SaveJobAsRefusal(empty)), "Ledgerline");
    EXPECT_EQ(SaveJobAsRefusal(stapl)->text, "Ledgerline does not presently support STAPL file");
    EXPECT_EQ(title(SaveJobAsRefusal(noChip)), "none");
}

TEST(JobChecks, OnlyAnAutomatedHandlerJobCanFailItsIntegrity)
{
    const quint32 mask = 0x5A5AA5A5, crc = 0x12345678;
    const struct {
        int lgrType;
        quint32 stored;
        bool passes;
    } cases[] = {
        {2, crc, true}, {2, crc ^ mask, true}, {2, 0xDEADBEEF, false},
        {2, 0, false},  {1, 0xDEADBEEF, true}, {3, 0xDEADBEEF, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JobIntegrityPasses(c.lgrType, crc, c.stored, mask), c.passes) << c.lgrType << " " << c.stored;
}

TEST(JobNotes, EntryLinesAndHistory)
{
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString entry = JobNotes::NoteEntry(when, "Tessaly 3.2.21", "ann", "line A\r\nline B");
    const QStringList lines = entry.split("\r\n");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].contains("    ")) << "date and time four blanks apart";
    EXPECT_EQ(lines[1], "Software Revision: Tessaly 3.2.21");
    EXPECT_EQ(lines[2], "Author: ann");
    EXPECT_EQ(lines[3], "line A");
    EXPECT_EQ(JobNotes::NewNote("new", "old", false), "new\r\nold");
    EXPECT_EQ(JobNotes::NewNote("new", "old", true), "new");
    EXPECT_EQ(JobNotes::NoteCaption(1), "Ledgerline File Note");
    EXPECT_EQ(JobNotes::NoteCaption(2), "Ledgerline Auto File Note");
    EXPECT_EQ(JobNotes::NoteCaption(3), "Ledgerline Inline File Note");
    EXPECT_EQ(JobNotes::NoteCaption(7), "Ledgerline File Note");
}

namespace {

class ItemHandler : public JobHandler {
public:
    QString PrimarySource() override { return "SHUTTLE1"; }
    QString PackageName() override { return "TSOP32"; }
    QString InlineJobItemName(int i) override { return i <= 2 ? QString("Item%1").arg(i) : QString(); }
    QString InlineJobItemValue(int i) override { return i == 1 ? "=== Board" : "4"; }
};

QStringList describe(const QList<JobReportItem>& items)
{
    QStringList out;
    for (const JobReportItem& i : items)
        out << QString("%1:%2=%3").arg(i.kind).arg(i.name, i.value);
    return out;
}

} // namespace

TEST(JobReport, ItemsByKind)
{
    const ManualJobFacts manual{"pump.hex", 0x7f7d18, "27C256", "note 1"};
    const HandlerJobFacts job{"/jobs/pump.corvane", "auto note", "/jobs/line.inl", "inline note"};
    ItemHandler handler;
    const QStringList manualItems = {"1:Buffer File Name= pump.hex", "1:Checksum= 7F7D18", "1:Device Name= 27C256",
                                     "1:Note=note 1"};
    EXPECT_EQ(describe(JobReportItems(1, false, manual, job, handler)), manualItems);
    const QStringList autoItems = {"2:Lgr File Name=/jobs/pump.corvane",
                                   "2:Primary Source=SHUTTLE1",
                                   "2:Alternate Source=",
                                   "2:Primary Destination=",
                                   "2:Alternate Destination=",
                                   "2:Marker=",
                                   "2:Package=TSOP32",
                                   "2:Note= auto note"};
    EXPECT_EQ(describe(JobReportItems(2, true, manual, job, handler)), manualItems + autoItems);
    const QStringList inlineItems = {"3:Inline File Name=/jobs/line.inl", "3:Item1==== Board", "3:Item2=4",
                                     "3:Note= inline note"};
    EXPECT_EQ(describe(JobReportItems(3, false, manual, job, handler)), inlineItems);
    EXPECT_EQ(describe(JobReportItems(3, true, manual, job, handler)), manualItems + inlineItems);
}
