#include "DisplayText.h"

#include <QLocale>

QString HexText(quint32 value)
{
    return QString::number(value, 16).toUpper();
}

QString DecimalWithBlank(qint64 value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString MonthDayYear(const QDate& date)
{
    QChar separator = QLatin1Char('/');
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (QChar c : format) {
        if (c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-')) {
            separator = c;
            break;
        }
    }
    auto two = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    return two(date.month()) + separator + two(date.day()) + separator +
        QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
}

QString DataPatternLine(const DataPatternLineInfo& info)
{
    QString line = info.originName + QStringLiteral("    CSUM=") + HexText(info.checksum) + QStringLiteral("    ") +
        MonthDayYear(info.date.date()) + QStringLiteral("    Buffer Size=") +
        (info.radix != 0 ? HexText(quint32(info.size)) : DecimalWithBlank(info.size)) +
        (info.fileType == 2 ? QStringLiteral(" fuses") : QStringLiteral(" bytes"));
    if (info.fileType == 13)
        line += QStringLiteral("    Fuse Checksum = ") + HexText(quint32(info.fuseChecksum));
    return line;
}

QString DeviceLine(const DeviceLineInfo& info)
{
    if (!info.selected)
        return QStringLiteral("<None Selected>");
    QString line = info.name + QStringLiteral("    ");
    if (!info.mainOperationIsTest)
        line += info.organization + QStringLiteral("    ");
    return line + info.package;
}

QString OptionLine(const OptionLineInfo& info)
{
    QString line;
    auto item = [&line](const QString& text) { line += text + QStringLiteral(";   "); };
    auto number = [&info](qint64 v) { return info.radix == 1 ? HexText(quint32(v)) : QString::number(v); };

    if (info.hasRange) {
        if (info.entireDevice)
            item(QStringLiteral("Range:  Full"));
        else
            item(QStringLiteral("Range:  ") + number(info.rangeStart) + QStringLiteral(" - ") + number(info.rangeStop));
    }
    if (info.hasSets) {
        item(QStringLiteral("Set: ") + DecimalWithBlank(info.setWidth) + QStringLiteral(" wide, ") +
             (info.setBanks == 1 ? QStringLiteral("1 bank")
                                 : DecimalWithBlank(info.setBanks) + QStringLiteral(" banks")));
        item(info.setMode == 1 ? QStringLiteral("Mode:  Sets") : QStringLiteral("Mode:  Single"));
    }
    if (info.hasByteOrder)
        item(info.byteOrder == 1 ? QStringLiteral("Little Endian") : QStringLiteral("Big Endian"));
    if (info.hasVectors) {
        const QString display = info.vectorDisplay == 1 ? QStringLiteral("All")
            : info.vectorDisplay == 2                   ? QStringLiteral("Single Step")
                                                        : QStringLiteral("Errors Only");
        item(QStringLiteral("Vector Display:  ") + display);
        static const char* const xValues[] = {"0", "1", "Random", "Pseudo-Random", "Pull-Up"};
        const int x = info.vectorXValue >= 0 && info.vectorXValue <= 4 ? info.vectorXValue : 0;
        item(QStringLiteral("X Value:  ") + QLatin1String(xValues[x]));
        if (x == 3)
            item(QStringLiteral("Seed:  ") + QString::number(info.vectorSeed));
    }

    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    if (line.size() > 1)
        line.chop(1);
    return line;
}
