#include "DataFileIo.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

QString notRegular(const QString& path, mode_t mode)
{
    return QStringLiteral("%1 is %2, not a regular file.").arg(path, kindOf(mode));
}

// The process's file creation mask, read without changing it.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return static_cast<mode_t>(mask & 0777);
            }
    }
    return 022;
}

} // namespace

void (*DataFileTesting::afterOpen)(const QString& path) = nullptr;
void (*DataFileTesting::beforeSecondPass)(const QString& path) = nullptr;

OpenedFile::~OpenedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

OpenedFile::Result OpenedFile::open(const QString& path, QString& error)
{
    m_path = path;
    const QByteArray name = QFile::encodeName(path);
    struct stat st { };
    if (::stat(name.constData(), &st) != 0) {
        const int code = errno;
        error = QStringLiteral("Cannot read %1: %2").arg(path, systemError(code));
        return code == ENOENT || code == ENOTDIR ? NotFound : Unreadable;
    }
    // Checked before opening: opening a device can already act on it.
    if (!S_ISREG(st.st_mode)) {
        error = notRegular(path, st.st_mode);
        return NotRegular;
    }
    // Non-blocking, so a FIFO put in the file's place meanwhile cannot hang the open.
    m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0) {
        const int code = errno;
        error = QStringLiteral("Cannot read %1: %2").arg(path, systemError(code));
        return code == ENOENT ? NotFound : Unreadable;
    }
    if (::fstat(m_fd, &m_stat) != 0 || !S_ISREG(m_stat.st_mode)) {
        error = notRegular(path, m_stat.st_mode);
        return NotRegular;
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    return Ok;
}

QByteArray OpenedFile::procPath() const
{
    return "/proc/self/fd/" + QByteArray::number(m_fd);
}

qint64 OpenedFile::readAt(qint64 offset, char* into, std::size_t count) const
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(m_fd, into + done, count - done, offset + qint64(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    return qint64(done);
}

bool OpenedFile::readAll(QByteArray& into, QString& error) const
{
    into.resize(size());
    const qint64 got = readAt(0, into.data(), std::size_t(size()));
    if (got == size())
        return true;
    into.clear();
    error = got < 0 ? QStringLiteral("Cannot read %1: %2").arg(m_path, systemError(errno))
                    : QStringLiteral("%1 became shorter while it was read.").arg(m_path);
    return false;
}

bool OpenedFile::unchanged(QString& error) const
{
    struct stat now { };
    if (::fstat(m_fd, &now) != 0 || now.st_size != m_stat.st_size || now.st_mtim.tv_sec != m_stat.st_mtim.tv_sec ||
        now.st_mtim.tv_nsec != m_stat.st_mtim.tv_nsec) {
        error = QStringLiteral("%1 changed while it was read.").arg(m_path);
        return false;
    }
    struct stat named { };
    if (::stat(QFile::encodeName(m_path).constData(), &named) != 0 || named.st_dev != m_stat.st_dev ||
        named.st_ino != m_stat.st_ino) {
        error = QStringLiteral("%1 was removed or replaced while it was read.").arg(m_path);
        return false;
    }
    return true;
}

ReplaceFile::~ReplaceFile()
{
    discard();
}

void ReplaceFile::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.isEmpty())
        ::unlink(m_temp.constData());
    m_temp.clear();
}

bool ReplaceFile::open(const QString& target, QString& error)
{
    m_target = target;
    QString finalPath = target;
    // A link is followed: the file it names is replaced, the link stays.
    const QFileInfo info(target);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        finalPath = info.canonicalFilePath();
    m_final = QFile::encodeName(finalPath);

    mode_t mode = 0666 & ~currentUmask();
    struct stat st { };
    if (::stat(m_final.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            error = notRegular(target, st.st_mode);
            return false;
        }
        mode = st.st_mode & 07777;
    }
    const QFileInfo finalInfo(finalPath);
    QByteArray pattern =
        QFile::encodeName(finalInfo.absolutePath() + QStringLiteral("/.") + finalInfo.fileName()) + ".XXXXXX";
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
        error = QStringLiteral("Cannot write %1: %2").arg(target, systemError(errno));
        return false;
    }
    m_temp = pattern;
    ::fchmod(m_fd, mode);
    return true;
}

QByteArray ReplaceFile::procPath() const
{
    return "/proc/self/fd/" + QByteArray::number(m_fd);
}

bool ReplaceFile::write(const char* data, std::size_t count, QString& error)
{
    while (count > 0) {
        const ssize_t n = ::write(m_fd, data, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = QStringLiteral("Cannot write %1: %2").arg(m_target, systemError(n < 0 ? errno : ENOSPC));
            return false;
        }
        data += n;
        count -= std::size_t(n);
    }
    return true;
}

bool ReplaceFile::commit(QString& error)
{
    if (m_fd < 0 || m_temp.isEmpty()) {
        error = QStringLiteral("Cannot write %1").arg(m_target);
        return false;
    }
    const bool synced = ::fsync(m_fd) == 0;
    int code = errno;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!synced || !closed) {
        error = QStringLiteral("Cannot write %1: %2").arg(m_target, systemError(synced ? errno : code));
        discard();
        return false;
    }
    if (::rename(m_temp.constData(), m_final.constData()) != 0) {
        error = QStringLiteral("Cannot write %1: %2").arg(m_target, systemError(errno));
        discard();
        return false;
    }
    m_temp.clear();
    return true;
}
