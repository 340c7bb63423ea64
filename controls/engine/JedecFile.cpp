#include "JedecFile.h"

#include <algorithm>

namespace {

constexpr char kStx = '\x02';
constexpr char kEtx = '\x03';

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads an unsigned decimal number at pos (after blanks); false when none.
bool readNumber(const QByteArray& field, int& pos, qint64& value)
{
    while (pos < field.size() && isBlank(field[pos]))
        ++pos;
    const int start = pos;
    value = 0;
    while (pos < field.size() && field[pos] >= '0' && field[pos] <= '9') {
        value = value * 10 + (field[pos] - '0');
        if (value > 100000000)
            return false;
        ++pos;
    }
    return pos > start;
}

} // namespace

namespace Jedec {

quint16 fuseChecksum(const std::vector<std::uint8_t>& fuses)
{
    quint32 sum = 0;
    for (std::size_t i = 0; i < fuses.size(); i += 8) {
        unsigned byte = 0;
        for (std::size_t b = 0; b < 8 && i + b < fuses.size(); ++b)
            if (fuses[i + b])
                byte |= 1u << b;
        sum += byte;
    }
    return static_cast<quint16>(sum & 0xFFFF);
}

bool parse(const QByteArray& text, JedecData& out, QString& error)
{
    out = JedecData();
    const int stx = text.indexOf(kStx);
    if (stx < 0) {
        error = QStringLiteral("not a JEDEC file (no start of text)");
        return false;
    }
    const int etx = text.indexOf(kEtx, stx + 1);
    if (etx < 0) {
        error = QStringLiteral("the file is truncated (no end of text)");
        return false;
    }
    // Transmission checksum: four hex digits after ETX; "0000" means not given.
    const QByteArray tail = text.mid(etx + 1, 4);
    if (tail.size() == 4) {
        bool ok = false;
        const uint declared = tail.toUInt(&ok, 16);
        if (!ok) {
            error = QStringLiteral("the transmission checksum is not hexadecimal");
            return false;
        }
        if (declared != 0) {
            quint32 sum = 0;
            for (int i = stx; i <= etx; ++i)
                sum += static_cast<unsigned char>(text[i]);
            if ((sum & 0xFFFF) != declared) {
                error = QStringLiteral("transmission checksum mismatch (file %1, computed %2)")
                            .arg(declared, 4, 16, QLatin1Char('0'))
                            .arg(sum & 0xFFFF, 4, 16, QLatin1Char('0'))
                            .toUpper();
                return false;
            }
        }
    }

    const QByteArray body = text.mid(stx + 1, etx - stx - 1);
    const QList<QByteArray> fields = body.split('*');
    if (fields.size() < 2) {
        error = QStringLiteral("the file holds no fields");
        return false;
    }
    out.header = QString::fromLatin1(fields.first()).trimmed();

    qint64 fuseCount = -1;
    int defaultFuse = -1;
    qint64 declaredChecksum = -1;
    struct Run {
        qint64 address;
        QByteArray bits;
    };
    std::vector<Run> runs;

    // The last piece after the final '*' must be blank: a field without its
    // terminator means the file was cut short.
    if (!fields.last().trimmed().isEmpty()) {
        error = QStringLiteral("the last field is not terminated");
        return false;
    }
    for (int f = 1; f < fields.size() - 1; ++f) {
        QByteArray field = fields[f];
        int pos = 0;
        while (pos < field.size() && isBlank(field[pos]))
            ++pos;
        if (pos >= field.size())
            continue;
        const char kind = field[pos++];
        qint64 n = 0;
        switch (kind) {
        case 'Q': {
            if (pos >= field.size())
                break;
            const char what = field[pos++];
            if (!readNumber(field, pos, n)) {
                error = QStringLiteral("bad Q%1 field").arg(QLatin1Char(what));
                return false;
            }
            if (what == 'F')
                fuseCount = n;
            else if (what == 'P')
                out.pinCount = static_cast<int>(n);
            break;
        }
        case 'F':
            if (!readNumber(field, pos, n) || n > 1) {
                error = QStringLiteral("bad F (default fuse) field");
                return false;
            }
            defaultFuse = static_cast<int>(n);
            break;
        case 'G':
            if (!readNumber(field, pos, n) || n > 1) {
                error = QStringLiteral("bad G (security fuse) field");
                return false;
            }
            out.securityFuse = static_cast<int>(n);
            break;
        case 'L': {
            if (!readNumber(field, pos, n)) {
                error = QStringLiteral("bad L field address");
                return false;
            }
            QByteArray bits;
            for (; pos < field.size(); ++pos) {
                const char c = field[pos];
                if (c == '0' || c == '1')
                    bits.append(c);
                else if (!isBlank(c)) {
                    error = QStringLiteral("bad fuse value '%1' in L%2").arg(QLatin1Char(c)).arg(n);
                    return false;
                }
            }
            runs.push_back({n, bits});
            break;
        }
        case 'C': {
            const QByteArray hex = field.mid(pos).trimmed();
            bool ok = false;
            declaredChecksum = hex.toUInt(&ok, 16);
            if (!ok || hex.size() > 4) {
                error = QStringLiteral("bad C (fuse checksum) field");
                return false;
            }
            break;
        }
        case 'V': {
            if (!readNumber(field, pos, n)) {
                error = QStringLiteral("bad V (test vector) field");
                return false;
            }
            out.vectors << QString::fromLatin1(field.mid(pos).simplified());
            break;
        }
        default:
            // N notes, X, J, P, D, E, K, R, S, T, A: not needed for programming.
            break;
        }
    }

    if (fuseCount < 0) {
        if (!runs.empty()) {
            error = QStringLiteral("the fuse count (QF) is missing");
            return false;
        }
        fuseCount = 0;
    }
    if (fuseCount > 16 * 1024 * 1024) {
        error = QStringLiteral("fuse count %1 is too large").arg(fuseCount);
        return false;
    }
    out.fuses.assign(static_cast<std::size_t>(fuseCount), static_cast<std::uint8_t>(defaultFuse < 0 ? 0 : defaultFuse));
    std::vector<bool> seen;
    if (defaultFuse < 0)
        seen.assign(out.fuses.size(), false);
    for (const Run& run : runs) {
        if (run.address + run.bits.size() > fuseCount) {
            error = QStringLiteral("fuses L%1 lie beyond the fuse count %2").arg(run.address).arg(fuseCount);
            return false;
        }
        for (int i = 0; i < run.bits.size(); ++i) {
            out.fuses[run.address + i] = run.bits[i] == '1' ? 1 : 0;
            if (!seen.empty())
                seen[run.address + i] = true;
        }
    }
    if (!seen.empty() && std::find(seen.begin(), seen.end(), false) != seen.end()) {
        error = QStringLiteral("fuses without a value and no default (F) field");
        return false;
    }
    out.fuseChecksum = fuseChecksum(out.fuses);
    if (declaredChecksum >= 0) {
        out.hadFuseChecksum = true;
        if (declaredChecksum != out.fuseChecksum) {
            error = QStringLiteral("fuse checksum mismatch (file %1, computed %2)")
                        .arg(declaredChecksum, 4, 16, QLatin1Char('0'))
                        .arg(out.fuseChecksum, 4, 16, QLatin1Char('0'))
                        .toUpper();
            return false;
        }
    }
    return true;
}

QByteArray write(const JedecData& data, bool fullMap)
{
    constexpr int kRow = 32;
    QByteArray text;
    text.append(kStx);
    text.append(data.header.isEmpty() ? QByteArray("Tessaly demo engine") : data.header.toLatin1());
    text.append("*\r\n");
    if (data.pinCount > 0)
        text.append("QP" + QByteArray::number(data.pinCount) + "*\r\n");
    text.append("QF" + QByteArray::number(static_cast<qint64>(data.fuses.size())) + "*\r\n");
    if (!data.vectors.isEmpty())
        text.append("QV" + QByteArray::number(data.vectors.size()) + "*\r\n");
    text.append("G" + QByteArray::number(data.securityFuse) + "*\r\n");
    text.append("F0*\r\n");
    for (std::size_t row = 0; row < data.fuses.size(); row += kRow) {
        const std::size_t end = std::min(data.fuses.size(), row + kRow);
        const bool allDefault =
            std::all_of(data.fuses.begin() + row, data.fuses.begin() + end, [](std::uint8_t f) { return f == 0; });
        if (allDefault && !fullMap)
            continue;
        text.append('L' + QByteArray::number(static_cast<qint64>(row)).rightJustified(5, '0') + ' ');
        for (std::size_t i = row; i < end; ++i)
            text.append(data.fuses[i] ? '1' : '0');
        text.append("*\r\n");
    }
    text.append("C" + QByteArray::number(fuseChecksum(data.fuses), 16).toUpper().rightJustified(4, '0') + "*\r\n");
    for (int v = 0; v < data.vectors.size(); ++v)
        text.append('V' + QByteArray::number(v + 1).rightJustified(4, '0') + ' ' + data.vectors[v].toLatin1() +
                    "*\r\n");
    text.append(kEtx);
    quint32 sum = 0;
    for (char c : text)
        sum += static_cast<unsigned char>(c);
    text.append(QByteArray::number(sum & 0xFFFF, 16).toUpper().rightJustified(4, '0'));
    return text;
}

} // namespace Jedec
