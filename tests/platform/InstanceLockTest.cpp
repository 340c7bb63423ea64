#include "InstanceLock.h"

#include <QFile>
#include <QProcess>
#include <QThread>

#include <unistd.h>

#include <gtest/gtest.h>

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo)
{
    auto first = std::make_unique<InstanceLock>();
    ASSERT_TRUE(first->acquire());
    EXPECT_TRUE(first->acquire()) << "holding it twice is fine";
    InstanceLock second;
    EXPECT_FALSE(second.acquire());
    first.reset();
    EXPECT_TRUE(second.acquire());
}

TEST(InstanceLock, IsRefusedWhileAnotherProcessHoldsIt)
{
    InstanceLock lock;
    QProcess holder;
    // --no-fork: the process that takes the lock is the one that sleeps, so
    // killing it is all it takes to end the hold.
    holder.start(QStringLiteral("flock"),
                 {QStringLiteral("--no-fork"), lock.path(), QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    // Wait until the other process has the lock.
    bool refused = false;
    for (int i = 0; i < 1000 && !refused; ++i) { // up to 10 s on a busy machine
        InstanceLock probe;
        refused = !probe.acquire();
        if (!refused)
            QThread::msleep(10);
    }
    EXPECT_TRUE(refused);

    // A crash of the holder leaves the file but not the lock.
    holder.kill();
    holder.waitForFinished();
    EXPECT_TRUE(QFile::exists(lock.path()));
    EXPECT_TRUE(lock.acquire());
}

TEST(InstanceLock, TheFileNamesTheHolderWhateverItHeldBefore)
{
    for (const QByteArray& before : {QByteArray(), QByteArray("123\n"), QByteArray(200, 'x')}) {
        InstanceLock lock;
        QFile file(lock.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(before);
        file.close();
        ASSERT_TRUE(lock.acquire());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray::number(qint64(::getpid())) + '\n') << before.size();
    }
}
