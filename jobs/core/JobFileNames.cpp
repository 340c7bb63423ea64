#include "JobFileNames.h"

namespace {

qsizetype lastSeparator(const QString& path)
{
    return qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

} // namespace

namespace JobFileNames {

QString BackupName(const QString& path)
{
    if (path.isEmpty())
        return {};
    const qsizetype nameStart = lastSeparator(path) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart)
        return path + QStringLiteral("_Backup");
    return path.left(dot) + QStringLiteral("_Backup") + path.mid(dot);
}

QString JobDirOf(const QString& path)
{
    return path.left(lastSeparator(path) + 1);
}

QString DisplayName(const QString& path)
{
    return path.mid(lastSeparator(path) + 1);
}

} // namespace JobFileNames
