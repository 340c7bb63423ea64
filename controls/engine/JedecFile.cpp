#include "JedecFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kStx = '\x02';
constexpr char kEtx = '\x03';

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// One field between '*' marks, read in place.
struct Field {
    const char* text;
    qsizetype size;
    char operator[](qsizetype i) const { return text[i]; }
    QByteArray from(qsizetype pos) const { return QByteArray(text + pos, size - pos); }
};

// Reads an unsigned decimal number at pos (after blanks); false when none.
bool readNumber(const Field& field, qsizetype& pos, qint64& value)
{
    while (pos < field.size && isBlank(field[pos]))
        ++pos;
    const qsizetype start = pos;
    value = 0;
    while (pos < field.size && field[pos] >= '0' && field[pos] <= '9') {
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
    const std::uint8_t* f = fuses.data();
    const std::size_t n = fuses.size();
    quint32 sum = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        sum += unsigned(f[i] != 0) | unsigned(f[i + 1] != 0) << 1 | unsigned(f[i + 2] != 0) << 2 |
            unsigned(f[i + 3] != 0) << 3 | unsigned(f[i + 4] != 0) << 4 | unsigned(f[i + 5] != 0) << 5 |
            unsigned(f[i + 6] != 0) << 6 | unsigned(f[i + 7] != 0) << 7;
    unsigned last = 0;
    for (std::size_t b = 0; i + b < n; ++b)
        if (f[i + b])
            last |= 1u << b;
    return static_cast<quint16>((sum + last) & 0xFFFF);
}

bool parse(const QByteArray& text, JedecData& out, QString& error)
{
    out = JedecData();
    const qsizetype stx = text.indexOf(kStx);
    if (stx < 0) {
        error = QStringLiteral("not a JEDEC file (no start of text)");
        return false;
    }
    const qsizetype etx = text.indexOf(kEtx, stx + 1);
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
            const auto* bytes = reinterpret_cast<const unsigned char*>(text.constData());
            for (qsizetype i = stx; i <= etx; ++i)
                sum += bytes[i];
            if ((sum & 0xFFFF) != declared) {
                error = QStringLiteral("transmission checksum mismatch (file %1, computed %2)")
                            .arg(declared, 4, 16, QLatin1Char('0'))
                            .arg(sum & 0xFFFF, 4, 16, QLatin1Char('0'))
                            .toUpper();
                return false;
            }
        }
    }

    // The fields lie between STX and ETX, each ended by '*'; they are read in
    // place, one pass over the text.
    const char* const body = text.constData() + stx + 1;
    const qsizetype bodySize = etx - stx - 1;
    const auto* firstStar = static_cast<const char*>(std::memchr(body, '*', std::size_t(bodySize)));
    if (!firstStar) {
        error = QStringLiteral("the file holds no fields");
        return false;
    }
    out.header = QString::fromLatin1(body, firstStar - body).trimmed();

    qint64 fuseCount = -1;
    int defaultFuse = -1;
    qint64 declaredChecksum = -1;
    struct Run {
        qint64 address;
        const char* bits; // the field's text from the first fuse value on
        qsizetype size;
        qint64 count; // fuse values in it
    };
    std::vector<Run> runs;

    qsizetype pos0 = (firstStar - body) + 1;
    for (;;) {
        const auto* star = static_cast<const char*>(std::memchr(body + pos0, '*', std::size_t(bodySize - pos0)));
        if (!star) {
            // The piece after the final '*' must be blank: a field without
            // its terminator means the file was cut short.
            for (qsizetype i = pos0; i < bodySize; ++i)
                if (!isBlank(body[i])) {
                    error = QStringLiteral("the last field is not terminated");
                    return false;
                }
            break;
        }
        const Field field{body + pos0, star - (body + pos0)};
        pos0 = (star - body) + 1;
        qsizetype pos = 0;
        while (pos < field.size && isBlank(field[pos]))
            ++pos;
        if (pos >= field.size)
            continue;
        const char kind = field[pos++];
        qint64 n = 0;
        switch (kind) {
        case 'Q': {
            if (pos >= field.size)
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
            qint64 count = 0;
            for (qsizetype i = pos; i < field.size; ++i) {
                const char c = field[i];
                if (c == '0' || c == '1')
                    ++count;
                else if (!isBlank(c)) {
                    error = QStringLiteral("bad fuse value '%1' in L%2").arg(QLatin1Char(c)).arg(n);
                    return false;
                }
            }
            runs.push_back({n, field.text + pos, field.size - pos, count});
            break;
        }
        case 'C': {
            const QByteArray hex = field.from(pos).trimmed();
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
            out.vectors << QString::fromLatin1(field.from(pos).simplified());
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
    // Without a default every fuse needs a value: 2 marks a fuse not yet given.
    if (defaultFuse < 0)
        std::fill(out.fuses.begin(), out.fuses.end(), std::uint8_t(2));
    for (const Run& run : runs) {
        if (run.address + run.count > fuseCount) {
            error = QStringLiteral("fuses L%1 lie beyond the fuse count %2").arg(run.address).arg(fuseCount);
            return false;
        }
        std::uint8_t* fuse = out.fuses.data() + run.address;
        for (qsizetype i = 0; i < run.size; ++i) {
            const char c = run.bits[i];
            if (c == '0' || c == '1')
                *fuse++ = c == '1' ? 1 : 0;
        }
    }
    if (defaultFuse < 0 && std::find(out.fuses.begin(), out.fuses.end(), std::uint8_t(2)) != out.fuses.end()) {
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
    // Each row: "L" + at least 5 digits + ' ' + up to 32 fuses + "*\r\n".
    text.reserve(text.size() + qsizetype(data.fuses.size() / kRow + 1) * (kRow + 16));
    const std::uint8_t* fuses = data.fuses.data();
    for (std::size_t row = 0; row < data.fuses.size(); row += kRow) {
        const std::size_t end = std::min(data.fuses.size(), row + kRow);
        const bool allDefault = std::all_of(fuses + row, fuses + end, [](std::uint8_t f) { return f == 0; });
        if (allDefault && !fullMap)
            continue;
        char line[kRow + 32];
        int n = std::snprintf(line, 24, "L%05lld ", static_cast<long long>(row));
        for (std::size_t i = row; i < end; ++i)
            line[n++] = fuses[i] ? '1' : '0';
        line[n++] = '*';
        line[n++] = '\r';
        line[n++] = '\n';
        text.append(line, n);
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
