#include "JobSummaryLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace JobSummaryLog {

QString runLogPath(const QString& logFolder)
{
    return QDir(logFolder).filePath(QStringLiteral("JobSum.log"));
}

void appendRunLog(const QString& logFolder, const QString& header, const QString& record)
{
    const QString path = runLogPath(logFolder);
    const bool isNew = !QFileInfo::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return; // ignored: the run goes on without its record
    if (isNew)
        file.write(header.toUtf8());
    file.write(record.toUtf8());
}

void appendQuotedReport(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return; // ignored
    file.write((QLatin1Char('"') + text + QStringLiteral("\"\r\n")).toUtf8());
}

} // namespace JobSummaryLog
