#include "InstanceLock.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Writes a lock file as another process holding the lock would.
void writeForeignLock(const QString& path, qint64 pid)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The holder's program name, as the lock's owner check compares it.
    const QString name = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
    f.write(QByteArray::number(pid) + "\n" + name.toUtf8() + "\n" + QSysInfo::machineHostName().toUtf8() + "\n"
            + QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n");
}

} // namespace

TEST(InstanceLock, IsRefusedWhileAnotherLiveProcessHoldsIt)
{
    InstanceLock lock;
    writeForeignLock(lock.path(), getppid());
    EXPECT_FALSE(lock.acquire());
}

TEST(InstanceLock, LockOfADeadProcessIsTakenOver)
{
    InstanceLock lock;
    writeForeignLock(lock.path(), 4194303); // beyond any pid in use
    EXPECT_TRUE(lock.acquire());
    EXPECT_TRUE(lock.acquire()) << "holding it twice is fine";
}
