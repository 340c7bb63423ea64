#include "ModuleHelpers.h"

#include "Prompter.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool parseHexDigits(const QString& digits, qint64& out)
{
    if (digits.isEmpty())
        return false;
    // Leading zeros do not count against the 32-bit limit ("&H0FFFF").
    int first = 0;
    while (first < digits.size() - 1 && digits.at(first) == QLatin1Char('0'))
        ++first;
    if (digits.size() - first > 8)
        return false;
    qint64 value = 0;
    for (QChar c : digits) {
        const int d = c.isDigit()                              ? c.unicode() - '0'
            : (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ? c.unicode() - 'A' + 10
                                                               : -1;
        if (d < 0)
            return false;
        value = value * 16 + d;
    }
    out = value;
    return true;
}

} // namespace

qint64 HexTextToLong(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QString upper = text.toUpper();
    if (upper == QLatin1String("FFFF") || upper == QLatin1String("&HFFFF") || upper == QLatin1String("&H0FFFF"))
        return 65535;

    const QString trimmed = upper.trimmed();
    QString digits;
    bool wellFormed = true;
    if (trimmed.startsWith(QLatin1Char('&'))) {
        if (trimmed.startsWith(QLatin1String("&H")))
            digits = trimmed.mid(2);
        else
            wellFormed = false;
    } else {
        digits = trimmed;
    }

    qint64 value = 0;
    if (wellFormed && parseHexDigits(digits, value))
        return value;

    showMessage(QStringLiteral("The data '") + upper.mid(2) + QStringLiteral("' is not valid! Please check your input"),
                QStringLiteral("Input Error"), PromptIcon::Error);
    return 0;
}

bool MakeDirectoryPath(const QString& path)
{
    if (path.isEmpty())
        return true;
    const QDir dir;
    for (int i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        if (c != QLatin1Char('/'))
            continue;
        const QString prefix = path.left(i + 1);
        if (prefix == QLatin1String("/") || QFileInfo(prefix).isDir())
            continue;
        dir.mkdir(prefix); // errors ignored: the final check tells
    }
    if (!QFileInfo(path).isDir())
        dir.mkdir(path);
    return QFileInfo(path).isDir();
}

double UnsignedValue(qint32 value)
{
    return value < 0 ? double(value) + 4294967296.0 : double(value);
}
