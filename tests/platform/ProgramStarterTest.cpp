// Starting another program: its arguments arrive one by one however many
// blanks they hold, it runs in its own working folder, and ours stays.

#include "ProgramStarter.h"
#include "TestEnvironment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

TEST(ProgramStarter, TheChildGetsItsArgumentsAndWorkingFolder)
{
    const QString folder = TestEnvironment::tempRoot() + QStringLiteral("/label editor");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString out = TestEnvironment::tempRoot() + QStringLiteral("/out.txt");
    const QString own = QDir::currentPath();

    DetachedProgramStarter starter;
    const qint64 pid = starter.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("printf '%s\\n' \"$PWD\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0\""),
         out, QStringLiteral("My Labels/tube 1.lbx"), QStringLiteral("*")},
        folder);
    EXPECT_GT(pid, 0);
    EXPECT_EQ(QDir::currentPath(), own);

    QFile file(out);
    for (QDeadlineTimer deadline(10000); !file.exists() && !deadline.hasExpired();)
        QThread::msleep(20);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts),
              (QStringList{folder, "My Labels/tube 1.lbx", "*"}));
}

TEST(ProgramStarter, AMissingProgramOrFolderIsAFailedStart)
{
    DetachedProgramStarter starter;
    QString error;
    EXPECT_EQ(starter.start(QStringLiteral("C:\\Program Files\\brother\\Ptouch31\\Ptedit3.exe"), {}, {}, &error), 0);
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_EQ(starter.start(QStringLiteral("/bin/true"), {}, QStringLiteral("C:\\PTOUCH21"), &error), 0);
    EXPECT_FALSE(error.isEmpty());
}
