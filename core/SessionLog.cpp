#include "SessionLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

SessionLog::SessionLog(QString folder)
    : m_folder(std::move(folder))
{ }

void SessionLog::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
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

QString SessionLog::generalDate(const QDateTime& when)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
        locale.toString(when.time(), QLocale::LongFormat);
}

void SessionLog::WriteLogInfo(const QString& text, bool timeStamp)
{
    if (text.contains(QLatin1String("Job Starts")) && m_jobStartLines) {
        const JobStartLines lines = m_jobStartLines();
        writeLine(lines.versionLine, false);
        writeLine(lines.modeLine, false);
        writeLine(QStringLiteral("Device: ") + lines.deviceLine, true);
        writeLine(QStringLiteral("Buffer: ") + lines.bufferLine, true);
    }
    writeLine(text, timeStamp);
}

void SessionLog::makeFolder()
{
    if (!QFileInfo(m_folder).isDir())
        QDir().mkpath(m_folder); // creates the parent folder too; errors show up as a failed open
}

void SessionLog::writeLine(const QString& text, bool timeStamp)
{
    if (m_rotationSlot == -1) {
        makeFolder();
        rotate();
    }

    const QString line = (timeStamp ? timeStampNow() + QStringLiteral("  ") + text : text) + QStringLiteral("\r\n");
    const QByteArray bytes = line.toUtf8();

    QFile log(currentLogPath());
    bool opened = log.open(QIODevice::WriteOnly | QIODevice::Append);
    if (!opened) {
        // The folder may have gone since the last line.
        makeFolder();
        opened = log.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    qint64 size = 0;
    if (opened) {
        log.write(bytes);
        log.flush();
        size = log.size(); // from the open file: no second look-up of the path
        log.close();
    } else {
        QFile fallback(m_folder + QStringLiteral("/Corvane.dat"));
        if (fallback.open(QIODevice::WriteOnly | QIODevice::Append))
            fallback.write(bytes);
        size = QFileInfo(currentLogPath()).size();
    }

    if (size > kRotateSize)
        m_rotationSlot = -1;
    ++m_lineCount;
}

void SessionLog::rotate()
{
    m_lineCount = 0;
    QDateTime reference = m_clock ? m_clock() : QDateTime::currentDateTime();
    int slot = 0;
    for (int n = 0; n < kArchiveCount; ++n) {
        const QFileInfo archive(m_folder + QLatin1Char('/') + archiveName(n));
        if (!archive.exists()) {
            slot = n;
            break;
        }
        const QDateTime modified = archive.lastModified();
        if (modified < reference) {
            slot = n;
            reference = modified;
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
