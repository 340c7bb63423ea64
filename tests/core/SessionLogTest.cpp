#include "SessionLog.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SessionLogTest : public testing::Test {
protected:
    QString folder = TestEnvironment::dataRoot() + "/Corvane/DATALOG";

    QString path(const QString& name) const { return folder + "/" + name; }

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
