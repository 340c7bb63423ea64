#include "SessionLog.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>

#include <thread>

#include <sys/resource.h>

namespace {

class SessionLogTest : public testing::Test {
protected:
    QString folder = TestEnvironment::dataRoot() + "/Corvane/DATALOG";

    QString path(const QString& name) const { return folder + "/" + name; }

    // Lines within a moment of the last look at the log's path go to the open
    // file; the first line after that moment sees a change made before it.
    static void aMomentLater()
    {
        // The log's clock moves in ticks of up to 10 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(SessionLog::kLookIntervalMs + 20));
    }

    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void put(const QString& name, const QByteArray& content, const QDateTime& modified = {})
    {
        QDir().mkpath(folder);
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.flush();
        if (modified.isValid())
            f.setFileTime(modified, QFileDevice::FileModificationTime);
    }
};

// Files of this process cannot grow past `bytes` while it lives: a write that
// would cross the limit gets in only up to it, the next one fails, as on a
// full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

} // namespace

TEST_F(SessionLogTest, CreatesTheFolderAndWritesCrLfLines)
{
    SessionLog log(folder);
    log.WriteLogInfo("first", false);
    log.WriteLogInfo("two\r\nlines", false);
    EXPECT_EQ(read("BlackBox.log"), "first\r\ntwo\r\nlines\r\n");
    EXPECT_EQ(log.lineCount(), 2u);
}

TEST_F(SessionLogTest, TimeStampPrefixesGeneralDateAndTwoBlanks)
{
    SessionLog log(folder);
    const QDateTime when(QDate(2026, 1, 5), QTime(13, 45, 7));
    log.setClock([when] { return when; });
    log.WriteLogInfo("stamped", true);
    EXPECT_EQ(QString::fromUtf8(read("BlackBox.log")), SessionLog::generalDate(when) + "  stamped\r\n");
    EXPECT_TRUE(SessionLog::generalDate(when).contains("13:45:07") ||
                SessionLog::generalDate(when).contains("1:45:07"));
}

TEST_F(SessionLogTest, EachRunArchivesThePreviousLogIntoTheFirstFreeSlot)
{
    {
        SessionLog run1(folder);
        run1.WriteLogInfo("run 1", false);
    }
    {
        SessionLog run2(folder);
        run2.WriteLogInfo("run 2", false);
    }
    EXPECT_EQ(read("Corvane0.log"), "run 1\r\n");
    EXPECT_EQ(read("BlackBox.log"), "run 2\r\n");

    for (int n = 1; n <= 4; ++n)
        put(SessionLog::archiveName(n), "old");
    SessionLog run3(folder);
    run3.WriteLogInfo("run 3", false);
    EXPECT_EQ(read("Corvane5.log"), "run 2\r\n");
    EXPECT_EQ(read("BlackBox.log"), "run 3\r\n");

    // Within a run there is no further rotation.
    run3.WriteLogInfo("more", false);
    EXPECT_EQ(read("BlackBox.log"), "run 3\r\nmore\r\n");
}

TEST_F(SessionLogTest, WithAllArchivesPresentTheOldestIsReplaced)
{
    const QDateTime base = QDateTime::currentDateTime().addDays(-10);
    for (int n = 0; n < SessionLog::kArchiveCount; ++n)
        put(SessionLog::archiveName(n), "archive", base.addSecs(n == 97 ? -3600 : n));
    put("BlackBox.log", "previous");
    SessionLog log(folder);
    log.WriteLogInfo("new", false);
    EXPECT_EQ(read("Corvane97.log"), "previous");
    EXPECT_EQ(read("Corvane0.log"), "archive");
}

TEST_F(SessionLogTest, PassingOneMegabyteRotatesOnTheFollowingWrite)
{
    SessionLog log(folder);
    log.WriteLogInfo("start", false);
    const QString big(SessionLog::kRotateSize, 'x');
    log.WriteLogInfo(big, false);
    EXPECT_GT(QFileInfo(path("BlackBox.log")).size(), SessionLog::kRotateSize) << "still appended";
    log.WriteLogInfo("after", false);
    EXPECT_EQ(read("BlackBox.log"), "after\r\n");
    EXPECT_GT(QFileInfo(path("Corvane0.log")).size(), SessionLog::kRotateSize);
}

TEST_F(SessionLogTest, JobStartsIsPrecededByVersionModeDeviceAndBuffer)
{
    SessionLog log(folder);
    log.setClock([] { return QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0)); });
    log.setJobStartLines([] {
        return SessionLog::JobStartLines{"Tessaly 3.2.21  Algo DB Rev. 9A", "Supervisor Mode", "27C256 <DIP28>",
                                         "<Empty>"};
    });
    log.WriteLogInfo("job starts lower case", true);
    log.WriteLogInfo("Operation: Job Starts now", true);
    const QStringList lines = QString::fromUtf8(read("BlackBox.log")).split("\r\n");
    const QString stamp = SessionLog::generalDate(QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0))) + "  ";
    const QStringList expected = {stamp + "job starts lower case",
                                  "Tessaly 3.2.21  Algo DB Rev. 9A",
                                  "Supervisor Mode",
                                  stamp + "Device: 27C256 <DIP28>",
                                  stamp + "Buffer: <Empty>",
                                  stamp + "Operation: Job Starts now",
                                  ""};
    EXPECT_EQ(lines, expected);
}

TEST_F(SessionLogTest, UnopenableCurrentLogFallsBackToCorvaneDat)
{
    SessionLog log(folder);
    log.WriteLogInfo("ok", false);
    QFile::remove(path("BlackBox.log"));
    QDir().mkpath(path("BlackBox.log")); // a folder in the way
    aMomentLater();
    log.WriteLogInfo("diverted", false);
    EXPECT_EQ(read("Corvane.dat"), "diverted\r\n");
}

TEST_F(SessionLogTest, PreviousLogIsKeptWhenItCannotBeArchived)
{
    // Every slot is taken and the oldest one, 0, cannot be replaced.
    for (int n = 1; n < SessionLog::kArchiveCount; ++n)
        put(SessionLog::archiveName(n), "archive");
    QDir().mkpath(path("Corvane0.log/blocker"));
    std::filesystem::last_write_time(path("Corvane0.log").toStdString(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
    put("BlackBox.log", "previous\r\n");
    SessionLog log(folder);
    log.WriteLogInfo("new", false);
    EXPECT_EQ(read("BlackBox.log"), "previous\r\nnew\r\n");
}

TEST_F(SessionLogTest, OutsideValuesCannotStartALineOfTheirOwn)
{
    const struct {
        QString value;
        QString escaped;
    } cases[] = {
        {"plain name.job", "plain name.job"},
        {"a\r\nb", "a\\r\\nb"},
        {"a\rb\nc", "a\\rb\\nc"},
        {"tab\tstays", "tab\tstays"},
        {QString("esc\x1b[2Jbell\x07") + QChar(0x7f), "esc\\x1b[2Jbell\\x07\\x7f"},
        {QString("nel") + QChar(0x85) + "ls" + QChar(0x2028) + "ps" + QChar(0x2029), "nel\\x85ls\\u2028ps\\u2029"},
        {QString::fromUtf8("Ümlaut \\ back\\slash"), QString::fromUtf8("Ümlaut \\ back\\slash")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SessionLog::escapeOutside(c.value), c.escaped) << c.value.toStdString();

    SessionLog log(folder);
    const QString forged = "x.job\r\n01/01/2026 10:00:00  System has been shut down successfully!";
    log.WriteLogInfo("Job file: " + SessionLog::escapeOutside(forged), false);
    // The program's own line break stays; the engine's text after it is escaped.
    log.WriteLogInfo("Error Message: Failed.\r\n" + SessionLog::escapeOutside("bad\ndevice"), false);
    // A carriage return that ends no line never reaches the file, escaped or not.
    log.WriteLogInfo("over\rwrite\r", false);
    EXPECT_EQ(read("BlackBox.log"),
              "Job file: x.job\\r\\n01/01/2026 10:00:00  System has been shut down successfully!\r\n"
              "Error Message: Failed.\r\nbad\\ndevice\r\n"
              "over\\rwrite\\r\r\n");
}

TEST_F(SessionLogTest, TheJobStartDeviceAndBufferLinesAreEscaped)
{
    SessionLog log(folder);
    log.setJobStartLines([] {
        return SessionLog::JobStartLines{"Tessaly 3.2.21", "Operator Mode", "27C256\r\nforged",
                                         "/data/x\nSystem has been shut down successfully!.hex"};
    });
    log.WriteLogInfo("Job Starts", false);
    const QStringList lines = QString::fromUtf8(read("BlackBox.log")).split("\r\n");
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[2].endsWith("Device: 27C256\\r\\nforged")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].endsWith("Buffer: /data/x\\nSystem has been shut down successfully!.hex"))
        << lines[3].toStdString();
}

TEST_F(SessionLogTest, ALineThatDoesNotFitGoesWholeToCorvaneDatAndNeverHalfIntoTheLog)
{
    SessionLog log(folder);
    int failures = 0;
    log.setWriteFailureHandler([&](const QString&) { ++failures; });
    log.WriteLogInfo("first", false);
    ASSERT_EQ(read("BlackBox.log"), "first\r\n");
    {
        // The log is 7 bytes; 4 more fit. "diverted\r\n" (10) does not, but
        // fits into the empty "Corvane.dat".
        FileSizeLimit limit(11);
        log.WriteLogInfo("diverted", false);
    }
    EXPECT_EQ(read("BlackBox.log"), "first\r\n");
    EXPECT_EQ(read("Corvane.dat"), "diverted\r\n");
    EXPECT_EQ(failures, 0);

    // Once the limit is gone the log takes lines again.
    log.WriteLogInfo("second", false);
    EXPECT_EQ(read("BlackBox.log"), "first\r\nsecond\r\n");
}

TEST_F(SessionLogTest, WhenNeitherFileCanBeWrittenTheHandlerHearsOncePerSession)
{
    for (const bool dataRootIsFile : {true, false}) {
        SCOPED_TRACE(dataRootIsFile ? "the data root is a file" : "the disk is full");
        std::filesystem::remove_all(TestEnvironment::dataRoot().toStdString());
        if (dataRootIsFile) {
            QDir().mkpath(TestEnvironment::dataRoot());
            QFile f(TestEnvironment::dataRoot() + "/Corvane");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        } else {
            put("BlackBox.log", "12345");
            put("Corvane.dat", "12345");
        }
        SessionLog log(folder);
        QStringList told;
        log.setWriteFailureHandler([&](const QString& text) { told << text; });
        {
            // The previous log is archived; the new one takes 5 bytes at most,
            // "Corvane.dat" not one more.
            FileSizeLimit limit(5);
            log.WriteLogInfo("lost", false);
            log.WriteLogInfo("lost too", true);
        }
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0], "The session log cannot be written to " + QDir::toNativeSeparators(folder) + ".");
        EXPECT_EQ(log.writeFailureText(), told[0]);
        if (!dataRootIsFile) {
            // Nothing half written stays behind.
            EXPECT_EQ(read("Corvane0.log"), "12345");
            EXPECT_EQ(read("BlackBox.log"), QByteArray());
            EXPECT_EQ(read("Corvane.dat"), "12345");
        }
    }
}

TEST_F(SessionLogTest, ArchivesDatedAheadOfNowAreReplacedBeforeAnyDatedInThePast)
{
    // The clock was set back by a year: every archive lies in the future.
    const QDateTime now = QDateTime::currentDateTime();
    for (int n = 0; n < SessionLog::kArchiveCount; ++n)
        put(SessionLog::archiveName(n), "archive", now.addDays(365).addSecs(n));
    put("BlackBox.log", "run 0", now.addSecs(-3600));
    for (int run = 1; run <= 3; ++run) {
        SessionLog log(folder);
        log.setClock([&] { return now.addSecs(run); });
        log.WriteLogInfo(QString("run %1").arg(run), false);
        QFile(path("BlackBox.log")).setFileTime(now.addSecs(run), QFileDevice::FileModificationTime);
    }
    // Each run's log took the next archive dated ahead; none replaced another.
    EXPECT_EQ(read("Corvane0.log"), "run 0");
    EXPECT_EQ(read("Corvane1.log"), "run 1\r\n");
    EXPECT_EQ(read("Corvane2.log"), "run 2\r\n");
    EXPECT_EQ(read("Corvane3.log"), "archive");
    EXPECT_EQ(read("BlackBox.log"), "run 3\r\n");
}

TEST_F(SessionLogTest, ALogMovedOrDeletedBetweenLinesIsStartedAfresh)
{
    SessionLog log(folder);
    log.WriteLogInfo("one", false);
    ASSERT_TRUE(QFile::rename(path("BlackBox.log"), path("moved.log")));
    aMomentLater();
    log.WriteLogInfo("two", false);
    ASSERT_TRUE(QFile::remove(path("BlackBox.log")));
    aMomentLater();
    log.WriteLogInfo("three", false);
    EXPECT_EQ(read("moved.log"), "one\r\n");
    EXPECT_EQ(read("BlackBox.log"), "three\r\n");
}

TEST_F(SessionLogTest, ALogMovedInTheMiddleOfABurstOfLinesLosesNoneOfThem)
{
    SessionLog log(folder);
    log.WriteLogInfo("one", false);
    ASSERT_TRUE(QFile::rename(path("BlackBox.log"), path("moved.log")));
    // Right after the move, a line may still go to the moved file; none goes astray.
    for (int i = 0; i < 50; ++i)
        log.WriteLogInfo(QString("burst %1").arg(i), false);
    aMomentLater();
    log.WriteLogInfo("after", false);
    const QByteArray moved = read("moved.log"), current = read("BlackBox.log");
    EXPECT_TRUE(moved.startsWith("one\r\n"));
    EXPECT_TRUE(current.endsWith("after\r\n"));
    QByteArray burst;
    for (int i = 0; i < 50; ++i)
        burst += QString("burst %1\r\n").arg(i).toLatin1();
    EXPECT_EQ(moved.mid(5) + current.chopped(7), burst) << "every line once, in order";
}

TEST_F(SessionLogTest, ALogReplacedOrAFolderOnItsWayMovedBetweenLinesIsNoticed)
{
    const QString parent = QFileInfo(folder).path();
    struct Case {
        const char* name;
        std::function<void()> change;
        QString movedLog; // where the first line is now
    };
    const QList<Case> cases = {
        {"another file renamed over the log",
         [&] {
             put("other.log", "other\r\n");
             ASSERT_TRUE(std::rename(QFile::encodeName(path("other.log")).constData(),
                                     QFile::encodeName(path("BlackBox.log")).constData()) == 0);
         },
         QString()},
        {"the log's folder renamed", [&] { ASSERT_TRUE(QDir().rename(folder, folder + ".old")); },
         folder + ".old/BlackBox.log"},
        {"a folder above it renamed", [&] { ASSERT_TRUE(QDir().rename(parent, parent + ".old")); },
         parent + ".old/DATALOG/BlackBox.log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(TestEnvironment::dataRoot().toStdString());
        SessionLog log(folder);
        // Lines come and go for a while before the change.
        log.WriteLogInfo("zero", false);
        log.WriteLogInfo("one", false);
        c.change();
        aMomentLater();
        log.WriteLogInfo("two", false);
        if (c.movedLog.isEmpty()) {
            EXPECT_EQ(read("BlackBox.log"), "other\r\ntwo\r\n");
        } else {
            QFile moved(c.movedLog);
            ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
            EXPECT_EQ(moved.readAll(), "zero\r\none\r\n");
            EXPECT_EQ(read("BlackBox.log"), "two\r\n");
        }
        log.WriteLogInfo("three", false);
        EXPECT_TRUE(read("BlackBox.log").endsWith("two\r\nthree\r\n")) << "and it stays with the new file";
    }
}

TEST_F(SessionLogTest, ALogReachedThroughASymbolicLinkFollowsTheLinkToANewFolder)
{
    // The log folder is a link into another tree; that tree's top is renamed
    // and built again, so the link leads to a new, empty folder.
    const QString tree = TestEnvironment::dataRoot() + "/tree";
    QDir().mkpath(tree + "/logs");
    QDir().mkpath(QFileInfo(folder).path());
    ASSERT_TRUE(QFile::link(tree + "/logs", folder));
    SessionLog log(folder);
    log.WriteLogInfo("zero", false);
    log.WriteLogInfo("one", false);
    ASSERT_TRUE(QDir().rename(tree, tree + ".old"));
    QDir().mkpath(tree + "/logs");
    aMomentLater();
    log.WriteLogInfo("two", false);
    EXPECT_EQ(read("BlackBox.log"), "two\r\n");
    QFile moved(tree + ".old/logs/BlackBox.log");
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), "zero\r\none\r\n");
}
