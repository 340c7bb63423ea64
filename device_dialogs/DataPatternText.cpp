#include "DataPatternText.h"

#include "BufferOrigin.h"
#include "ModuleHelpers.h"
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

QString LoadStartFolder(const ProgrammerClass& data, const QString& home)
{
    return data.strFileName.isEmpty() || data.strFilePath.isEmpty() ? home : data.strFilePath;
}

QString EditedPatternName(const BufferOrigin& origin, const QString& path)
{
    return origin.BufferOriginKind == 1 ? path + QStringLiteral("*") : origin.BufferOriginName;
}

qint64 TypedAddress(const QString& text, bool hex, qint64 last)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return last;
    if (hex)
        return HexTextToLong(QStringLiteral("&H0") + t);
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    return ok ? value : last;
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
