#include "InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::InstanceLock(const QString& name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    m_path = folder + QLatin1Char('/') + name;
}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

bool InstanceLock::acquire()
{
    if (m_fd >= 0)
        return true;
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The holder's pid, for anyone looking; the lock itself is what counts.
    // Written over the previous holder's and then cut to length: the file
    // keeps its block, where emptying it first would free the block and, on
    // a disk mounted with discard, wait for the device at every start.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::pwrite(fd, pid.constData(), size_t(pid.size()), 0) == pid.size())
        (void)::ftruncate(fd, pid.size());
    m_fd = fd;
    return true;
}
