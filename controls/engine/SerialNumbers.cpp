#include "SerialNumbers.h"

#include "Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

#include <algorithm>

namespace {

const QString kNextKey = QStringLiteral("NextSerialNumber=");

// A whole non-negative number in the radix; -1 when the text is not one.
qint64 numberIn(const QString& text, int radix)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 15)
        return -1;
    bool ok = false;
    const qint64 value = t.toLongLong(&ok, radix == 1 ? 16 : 10);
    return ok && value >= 0 && !t.startsWith(QLatin1Char('-')) && !t.startsWith(QLatin1Char('+')) ? value : -1;
}

// The next number a data file keeps, or -1.
qint64 nextInDataFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(kNextKey))
            return numberIn(line.mid(kNextKey.size()), 0);
    }
    return -1;
}

} // namespace

int SerialNumbers::configure(const SerialSettings& settings, const QString& bufferAddressText, QString& error)
{
    SerialSettings s = settings;
    if (s.type < 0 || s.type > 3) {
        error = QStringLiteral("Unknown serialization type %1.").arg(s.type);
        return 1;
    }
    const bool simple = s.type <= 1;
    if (simple) {
        if (s.sizeIndex < 1 || s.sizeIndex > 6) {
            error = QStringLiteral("Simple serialization needs a serial number size of 1 to 6 bytes.");
            return 1;
        }
        const qint64 address = numberIn(bufferAddressText, s.radix);
        if (address < 0 || address > 0x0FFFFFFF) {
            error = QStringLiteral("The buffer address for the serial number is not valid: %1").arg(bufferAddressText);
            return 1;
        }
        s.bufferAddress = address;
    } else {
        s.bufferAddress = qMax<qint64>(0, numberIn(bufferAddressText, s.radix));
    }
    m_settings = s;
    m_used = 0;
    // A data file that kept a number carries on from it; otherwise the first
    // serial number (when given) starts the count.
    const qint64 kept = nextInDataFile(s.dataFile);
    const qint64 first = numberIn(s.firstSerial, s.radix);
    m_start = first >= 0 ? first : 1;
    m_next = kept >= 0 ? kept : m_start;
    return 0;
}

void SerialNumbers::resumeSeries()
{
    if (!configured() || dataFileKeepsCount())
        return; // the data file's number was taken by configure
    QSettings counters(counterFilePath(), QSettings::IniFormat);
    bool ok = false;
    const qint64 kept = counters.value(seriesKey()).toLongLong(&ok);
    if (ok && kept >= 0)
        m_next = kept;
}

void SerialNumbers::clear()
{
    m_settings = SerialSettings();
    m_start = 1;
    m_next = 1;
    m_used = 0;
}

void SerialNumbers::setNext(qint64 value)
{
    m_next = qMax<qint64>(0, value);
    storeNext();
}

QByteArray SerialNumbers::bytesOf(qint64 number, QString& error) const
{
    const int size = m_settings.sizeIndex;
    QByteArray bytes(size, '\0'); // highest byte first
    if (m_settings.radix == 1) {
        const qint64 limit = size >= 8 ? -1 : (qint64(1) << (8 * size));
        if (number < 0 || (limit > 0 && number >= limit)) {
            error = QStringLiteral("Serial number %1 does not fit in %2 byte(s).").arg(textOf(number)).arg(size);
            return {};
        }
        for (int i = size - 1, shift = 0; i >= 0; --i, shift += 8)
            bytes[i] = char((number >> shift) & 0xFF);
    } else {
        // Decimal serial numbers are written as BCD: two digits per byte.
        const QString digits = QString::number(number);
        if (number < 0 || digits.size() > 2 * size) {
            error = QStringLiteral("Serial number %1 does not fit in %2 byte(s).").arg(number).arg(size);
            return {};
        }
        const QString padded = digits.rightJustified(2 * size, QLatin1Char('0'));
        for (int i = 0; i < size; ++i)
            bytes[i] = char((padded[2 * i].digitValue() << 4) | padded[2 * i + 1].digitValue());
    }
    if (m_settings.byteOrderIndex == 0)
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

QString SerialNumbers::textOf(qint64 number) const
{
    const int digits = 2 * qMax(1, m_settings.sizeIndex);
    return m_settings.radix == 1 ? QString::number(number, 16).toUpper().rightJustified(digits, QLatin1Char('0'))
                                 : QString::number(number).rightJustified(digits, QLatin1Char('0'));
}

QString SerialNumbers::logFilePath() const
{
    return m_settings.logFile.isEmpty() ? Paths::dataRoot() + QStringLiteral("/DemoEngine/serial.log")
                                        : m_settings.logFile;
}

bool SerialNumbers::appendLog(const QString& line) const
{
    const QString path = logFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // One line per entry, whatever the text holds.
    QString text = line;
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    out << text << '\n';
    out.flush();
    return file.error() == QFile::NoError;
}

bool SerialNumbers::deviceDone(const QString& device, bool passed)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    const bool logged = appendLog(stamp + QStringLiteral("  ") + textOf(m_next) + QStringLiteral("  ") + device +
                                  (passed ? QStringLiteral("  PASSED") : QStringLiteral("  FAILED")));
    ++m_used;
    if (passed || !m_settings.retryFailed) {
        m_next += step();
        storeNext();
    }
    return logged;
}

QString SerialNumbers::counterFilePath()
{
    return Paths::dataRoot() + QStringLiteral("/DemoEngine/serial-counters.ini");
}

bool SerialNumbers::dataFileKeepsCount() const
{
    // Only a data file of our own (or none yet) keeps the number: a file that
    // holds something else is never overwritten.
    const QString path = m_settings.dataFile;
    return !path.isEmpty() && (!QFileInfo::exists(path) || nextInDataFile(path) >= 0);
}

QString SerialNumbers::seriesKey() const
{
    return QStringLiteral("%1/%2")
        .arg(m_settings.radix == 1 ? QStringLiteral("Hexadecimal") : QStringLiteral("Decimal"))
        .arg(m_start);
}

void SerialNumbers::storeNext() const
{
    if (!configured())
        return;
    if (!dataFileKeepsCount()) {
        QSettings counters(counterFilePath(), QSettings::IniFormat);
        counters.setValue(seriesKey(), m_next);
        counters.sync();
        return;
    }
    const QString path = m_settings.dataFile;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return; // the count goes on in memory
    QTextStream(&file) << kNextKey << m_next << '\n';
}
