#include "DataPatternText.h"

#include "ProgrammerClass.h"

#include <QStringList>

QString SizeDisplayText(qint64 size, bool hex)
{
    return hex ? QString::number(quint64(size), 16).toUpper() + QStringLiteral("H bytes")
               : QString::number(size) + QStringLiteral(" bytes");
}

QString ChecksumDisplayText(quint32 checksum, bool hex)
{
    return hex ? QString::number(checksum, 16).toUpper() : QString::number(checksum);
}

QString AddressText(quint64 value, bool hex)
{
    return hex ? QString::number(value, 16).toUpper() : QString::number(value);
}

DataFileParts SplitDataFilePath(const QString& fullPath)
{
    DataFileParts parts;
    const QStringList components = fullPath.split(QLatin1Char('/'));
    parts.drive = components.first();
    parts.name = components.last();
    parts.path = fullPath.left(fullPath.size() - parts.name.size());
    return parts;
}

void StoreDataFilePath(ProgrammerClass& data, const QString& fullPath)
{
    const DataFileParts parts = SplitDataFilePath(fullPath);
    data.strFileDrive = parts.drive;
    data.strFileName = parts.name;
    data.strDisplayedFileName = parts.name;
    data.strFilePath = parts.path;
}

QString JoinDataFilePath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

bool AllDecimalDigits(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
