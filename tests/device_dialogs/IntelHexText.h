#pragma once
// The text of a small Intel HEX file: one data record holding bytes at
// address, then the end record.

#include <QByteArray>
#include <QtGlobal>

inline QByteArray intelHexText(quint16 address, const QByteArray& bytes)
{
    QByteArray record;
    record.append(char(bytes.size()));
    record.append(char(address >> 8));
    record.append(char(address & 0xFF));
    record.append(char(0));
    record.append(bytes);
    quint8 sum = 0;
    for (const char c : record)
        sum = quint8(sum + quint8(c));
    return ":" + record.toHex().toUpper() + QByteArray::number(quint8(-sum), 16).rightJustified(2, '0').toUpper() +
        "\n:00000001FF\n";
}
