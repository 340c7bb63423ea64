#pragma once
// The texts of the programming window's upper half: the device, data-pattern
// and option lines, computed from plain values (the caption: WindowCaption).

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

struct DataPatternLineInfo {
    QString originName;
    quint32 checksum = 0;
    QDateTime date;
    qint64 size = 0;
    int radix = 0; // 0 decimal, otherwise hexadecimal
    int fileType = 0;
    int fuseChecksum = 0;
};
// The line for a buffer that holds data (an empty buffer shows its origin name alone).
QString DataPatternLine(const DataPatternLineInfo& info);

struct DeviceLineInfo {
    bool selected = false;
    QString name, organization, package;
    bool mainOperationIsTest = false;
};
QString DeviceLine(const DeviceLineInfo& info);

struct OptionLineInfo {
    int radix = 0;
    bool hasRange = false;
    bool entireDevice = false;
    qint64 rangeStart = 0, rangeStop = 0;
    bool hasSets = false;
    int setWidth = 1, setBanks = 1, setMode = 0;
    bool hasByteOrder = false;
    int byteOrder = 1; // 1 little endian
    bool hasVectors = false;
    int vectorDisplay = 0, vectorXValue = 0, vectorSeed = 0;
};
QString OptionLine(const OptionLineInfo& info);

// Upper-case hexadecimal digits, no prefix.
QString HexText(quint32 value);
// Decimal digits with the blank a non-negative number gets in front.
QString DecimalWithBlank(qint64 value);
// "MM/DD/YYYY" with the system's date separator.
QString MonthDayYear(const QDate& date);
