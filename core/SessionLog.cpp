#include "SessionLog.h"

#include "CoarseClock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An archive dated more than this ahead of now was written before the clock
// was set back. The slack keeps a log written a moment ago on a file system
// whose clock runs a little ahead (a network share) from counting as such.
constexpr qint64 kAheadSlackSeconds = 60;

// Opens for appending without ever waiting: a FIFO in the way fails at once
// instead of blocking the program until someone reads it.
int openForAppend(const QByteArray& path)
{
    int fd;
    do
        fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags != -1)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    return fd;
}

// Appends the whole line with one write call. A write that got only part of it
// in (the disk filled up, a size limit) is cut back off, so the file never
// holds half a line.
bool appendWhole(int fd, const QByteArray& bytes)
{
    ssize_t n;
    do
        n = ::write(fd, bytes.constData(), size_t(bytes.size()));
    while (n < 0 && errno == EINTR);
    if (n == bytes.size())
        return true;
    if (n > 0) {
        struct stat st { };
        if (::fstat(fd, &st) == 0 && st.st_size >= n)
            (void)::ftruncate(fd, st.st_size - n);
    }
    return false;
}

// Appends text as UTF-8. Log lines are mostly ASCII, which goes over as it is.
void appendUtf8(QByteArray& out, const QString& text)
{
    const qsizetype n = text.size();
    const auto* u = reinterpret_cast<const char16_t*>(text.utf16());
    qsizetype i = 0;
    while (i < n && u[i] < 0x80)
        ++i;
    if (i == n) {
        const qsizetype at = out.size();
        out.resize(at + n);
        char* d = out.data() + at;
        for (qsizetype k = 0; k < n; ++k)
            d[k] = char(u[k]);
        return;
    }
    out.append(text.toUtf8());
}

void closeFd(int fd)
{
    // Not retried on EINTR: the descriptor is gone either way.
    ::close(fd);
}

// A carriage return of the text that does not end a line would send a viewer
// back to the start of the line; it is written as "\r".
QString withoutLoneCarriageReturns(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') && (i + 1 == text.size() || text[i + 1] != QLatin1Char('\n')))
            out += QLatin1String("\\r");
        else
            out += text[i];
    }
    return out;
}

} // namespace

SessionLog::SessionLog(QString folder)
    : m_folder(std::move(folder))
    , m_currentPath(QFile::encodeName(currentLogPath()))
{ }

SessionLog::~SessionLog()
{
    closeCurrent();
}

void SessionLog::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

QDateTime SessionLog::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

QString SessionLog::timeStampNow()
{
    if (m_clock)
        return generalDate(m_clock());
    // An engine writes many lines a second; the stamp only changes with the
    // second, and the local time and the locale's texts are costly to build.
    const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (second != m_stampSecond || m_stamp.isEmpty()) {
        m_stamp = generalDate(QDateTime::fromSecsSinceEpoch(second));
        m_stampSecond = second;
    }
    return m_stamp;
}

void SessionLog::StartNewRun()
{
    m_rotationSlot = -1;
    m_lineCount = 0;
}

QString SessionLog::currentLogPath() const
{
    return m_folder + QStringLiteral("/BlackBox.log");
}

QString SessionLog::archiveName(int n)
{
    return QStringLiteral("Corvane%1.log").arg(n);
}

QString SessionLog::writeFailureText() const
{
    return QStringLiteral("The session log cannot be written to %1.").arg(QDir::toNativeSeparators(m_folder));
}

QString SessionLog::generalDate(const QDateTime& when)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
        locale.toString(when.time(), QLocale::LongFormat);
}

QString SessionLog::escapeOutside(const QString& value)
{
    const auto needsEscape = [](char16_t u) {
        return u != u'\t' && (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029);
    };
    // Most values have nothing to escape: they are given back as they are.
    const auto* units = reinterpret_cast<const char16_t*>(value.utf16());
    if (std::none_of(units, units + value.size(), needsEscape))
        return value;
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (!needsEscape(u)) {
            out += c;
            continue;
        }
        switch (u) {
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        default:
            out += u > 0xFF ? QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'))
                            : QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        }
    }
    return out;
}

void SessionLog::WriteLogInfo(const QString& text, bool timeStamp)
{
    if (text.contains(QLatin1String("Job Starts")) && m_jobStartLines) {
        const JobStartLines lines = m_jobStartLines();
        writeLine(lines.versionLine, false);
        writeLine(lines.modeLine, false);
        // The device and data-pattern lines name a device and a file chosen outside.
        writeLine(QStringLiteral("Device: ") + escapeOutside(lines.deviceLine), true);
        writeLine(QStringLiteral("Buffer: ") + escapeOutside(lines.bufferLine), true);
    }
    writeLine(text, timeStamp);
}

void SessionLog::makeFolder()
{
    if (!QFileInfo(m_folder).isDir())
        QDir().mkpath(m_folder); // creates the parent folder too; errors show up as a failed open
}

void SessionLog::closeCurrent()
{
    if (m_fd >= 0)
        closeFd(m_fd);
    m_fd = -1;
    m_watch.stop();
}

bool SessionLog::ensureOpen()
{
    if (m_fd >= 0) {
        // Still the file at the path? Someone may have moved, deleted or
        // replaced it since the last line. Unless the watch saw something
        // change on the way to it, it is; the size is the one we made.
        const qint64 now = coarseMonotonicMs();
        if (now - m_lastLookMs < kLookIntervalMs)
            return true;
        m_lastLookMs = now;
        if (m_watch.unchanged())
            return true;
        // The watch starts again before the look, so that no change after the
        // look goes unseen.
        if (m_watch.watching())
            m_watch.watch(m_currentPath);
        struct stat st { };
        if (::stat(m_currentPath.constData(), &st) == 0 && st.st_dev == m_device && st.st_ino == m_inode) {
            m_size = st.st_size;
            return true;
        }
        closeCurrent();
    }
    // Watched from before the open: whatever happens to the path once the
    // file is open is noticed.
    m_watch.watch(m_currentPath);
    int fd = openForAppend(m_currentPath);
    if (fd < 0) {
        // The folder may have gone since the last line.
        makeFolder();
        m_watch.watch(m_currentPath);
        fd = openForAppend(m_currentPath);
    }
    if (fd < 0) {
        m_watch.stop();
        return false;
    }
    struct stat st { };
    if (::fstat(fd, &st) != 0) {
        closeFd(fd);
        m_watch.stop();
        return false;
    }
    // The open may have made the file: that notice, and any other so far, is
    // read now, so that the next look does not start the watch again for it.
    // The look at the path below decides whether the file is still there.
    if (m_watch.watching())
        (void)m_watch.unchanged();
    // A symbolic link at the path leads to a file in a folder nobody
    // watches: each line then looks at the path itself.
    struct stat link { };
    if (m_watch.watching() &&
        (::lstat(m_currentPath.constData(), &link) != 0 || link.st_dev != st.st_dev || link.st_ino != st.st_ino))
        m_watch.stop();
    m_fd = fd;
    m_lastLookMs = coarseMonotonicMs();
    m_device = st.st_dev;
    m_inode = st.st_ino;
    m_size = st.st_size;
    return true;
}

bool SessionLog::writeFallback(const QByteArray& bytes)
{
    const int fd = openForAppend(QFile::encodeName(m_folder + QStringLiteral("/Corvane.dat")));
    if (fd < 0)
        return false;
    const bool written = appendWhole(fd, bytes);
    closeFd(fd);
    return written;
}

void SessionLog::writeLine(const QString& text, bool timeStamp)
{
    if (m_rotationSlot == -1) {
        makeFolder();
        rotate();
    }

    // The line's bytes are put together in one buffer kept for the next line.
    QByteArray& bytes = m_lineBytes;
    bytes.resize(0);
    if (timeStamp) {
        appendUtf8(bytes, timeStampNow());
        bytes.append("  ", 2);
    }
    appendUtf8(bytes, withoutLoneCarriageReturns(text));
    bytes.append("\r\n", 2);

    // The size of the current log after the line: the file is only appended
    // to, by this program alone (one instance at a time).
    qint64 size = 0;
    bool written = ensureOpen() && appendWhole(m_fd, bytes);
    if (written) {
        m_size += bytes.size();
        size = m_size;
    } else {
        closeCurrent(); // opened afresh for the next line
        written = writeFallback(bytes);
        struct stat st { };
        size = ::stat(m_currentPath.constData(), &st) == 0 ? st.st_size : 0;
        if (!written && !m_failureReported) {
            m_failureReported = true;
            if (m_writeFailureHandler)
                m_writeFailureHandler(writeFailureText());
        }
    }

    if (size > kRotateSize)
        m_rotationSlot = -1;
    ++m_lineCount;
}

void SessionLog::rotate()
{
    closeCurrent();
    m_lineCount = 0;
    // The archive to replace is a missing one, else the oldest. An archive
    // dated ahead of now stems from before the clock was set back: it counts
    // as older than any archive dated in the past, so the logs written since
    // (the previous run's among them) are kept until they are the oldest.
    // Times in milliseconds since the epoch: a station that has filled every
    // slot looks at each archive at every start, one stat apiece.
    const qint64 aheadFrom = now().toMSecsSinceEpoch() + kAheadSlackSeconds * 1000;
    const QByteArray folder = QFile::encodeName(m_folder) + '/';
    int slot = 0;
    bool found = false;
    bool foundAhead = false;
    qint64 foundTime = 0;
    for (int n = 0; n < kArchiveCount; ++n) {
        struct stat archive { };
        if (::stat((folder + QFile::encodeName(archiveName(n))).constData(), &archive) != 0) {
            slot = n;
            break;
        }
        const qint64 modified = qint64(archive.st_mtim.tv_sec) * 1000 + archive.st_mtim.tv_nsec / 1000000;
        const bool ahead = modified > aheadFrom;
        if (!found || (ahead && !foundAhead) || (ahead == foundAhead && modified < foundTime)) {
            slot = n;
            found = true;
            foundAhead = ahead;
            foundTime = modified;
        }
    }
    m_rotationSlot = slot;

    const QString current = currentLogPath();
    if (!QFileInfo::exists(current))
        return;
    const QString target = m_folder + QLatin1Char('/') + archiveName(slot);
    QFile::remove(target);
    if (QFile::rename(current, target))
        return;
    // Renaming can fail (another folder, a locked file); a copy keeps the
    // previous run's log. Only a successful copy allows deleting the original;
    // otherwise the new run keeps appending to it.
    if (QFile::copy(current, target))
        QFile::remove(current);
}
