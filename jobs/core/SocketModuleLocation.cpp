#include "SocketModuleLocation.h"

#include "JobSummaryReport.h"
#include "ProgrammerEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The last line of the file; empty when it does not exist or has no lines.
QString lastLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString last;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        last = line;
    }
    return last;
}

} // namespace

QString SocketModuleLocation::folderFor(const QString& logFolder)
{
    if (logFolder.size() <= 8)
        return {};
    return QDir(logFolder.left(logFolder.size() - 8)).filePath(QStringLiteral("SocketModuleLocation"));
}

bool SocketModuleLocation::safeFileName(const QString& id)
{
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || id.contains(QLatin1String("..")))
        return false;
    for (const QChar c : id)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool SocketModuleLocation::seenLately(const QString& id, int slotCount)
{
    if (m_position < 0 || m_position >= slotCount)
        m_position = 0;
    for (int i = 0; i < slotCount; ++i)
        if (m_ring[std::size_t(i)] == id)
            return true;
    m_ring[std::size_t(m_position)] = id;
    m_position = (m_position + 1) % slotCount;
    return false;
}

void SocketModuleLocation::record(ProgrammerEngine& engine, const QString& logFolder, const QString& user,
                                  const QDateTime& now)
{
    if (logFolder.isEmpty() || user.isEmpty() || engine.ParallelPort() == 0)
        return;
    const QString folder = folderFor(logFolder);
    if (folder.isEmpty())
        return;
    // Only this one folder is made; a log folder whose parent is gone records nothing.
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        return;

    const int siteCount = engine.SiteCount();
    const int slotCount = qBound(1, siteCount, kRingSlots);
    const bool singleModel = engine.ProgrammerModel() == QLatin1String("RX-260");
    for (int site = 1; site <= siteCount; ++site) {
        QString id;
        if (singleModel) {
            id = QStringLiteral("RX-260");
        } else {
            QString moduleId;
            int status = 0;
            engine.GetSocketModuleId(site, moduleId, status);
            if (moduleId.isEmpty() || status == -1)
                continue;
            // The status follows with a sign position: a blank for 0 and up.
            id = moduleId + (status >= 0 ? QLatin1Char(' ') + QString::number(status) : QString::number(status));
        }
        if (!safeFileName(id) || seenLately(id, slotCount))
            continue;

        const QString path = QDir(folder).filePath(id + QStringLiteral(".log"));
        const QString last = lastLine(path);
        // The line's first field is the user's name.
        if (last.section(QLatin1Char('\t'), 0, 0) == user)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            continue; // ignored
        file.write((user + QLatin1Char('\t') + JobSummaryReport::LogDateTime(now) + QStringLiteral("\r\n")).toUtf8());
    }
}
