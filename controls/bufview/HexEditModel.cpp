#include "HexEditModel.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>

void HexEditModel::attach(std::span<std::uint8_t> bytes)
{
    m_bytes = bytes;
    m_length = qint64(bytes.size());
    m_undo.clear();
}

void HexEditModel::detach()
{
    m_bytes = {};
    m_length = 0;
    m_undo.clear();
}

void HexEditModel::setLength(qint64 length)
{
    m_length = std::clamp<qint64>(length, 0, qint64(m_bytes.size()));
}

bool HexEditModel::editable(qint64 first, qint64 last) const
{
    return !m_readOnly && first >= 0 && first <= last && last < m_length;
}

bool HexEditModel::setByte(qint64 address, std::uint8_t value)
{
    if (!editable(address, address))
        return false;
    std::uint8_t& byte = m_bytes[static_cast<std::size_t>(address)];
    m_undo.push_back({address, {byte}});
    byte = value;
    return true;
}

bool HexEditModel::fill(qint64 first, qint64 last, std::uint8_t value)
{
    if (!editable(first, last))
        return false;
    std::uint8_t* begin = m_bytes.data() + first;
    const std::size_t count = static_cast<std::size_t>(last - first + 1);
    m_undo.push_back({first, std::vector<std::uint8_t>(begin, begin + count)});
    std::memset(begin, value, count);
    return true;
}

bool HexEditModel::undo()
{
    if (m_undo.empty())
        return false;
    const Edit& edit = m_undo.back();
    std::copy(edit.before.begin(), edit.before.end(), m_bytes.begin() + edit.first);
    m_undo.pop_back();
    return true;
}

void HexEditModel::undoAll()
{
    while (undo()) { }
}

qint64 HexEditModel::highestEdited() const
{
    qint64 highest = -1;
    for (const Edit& edit : m_undo)
        highest = std::max(highest, edit.first + qint64(edit.before.size()) - 1);
    return highest;
}

qint64 HexEditModel::find(const QByteArray& pattern, qint64 from) const
{
    const qint64 n = pattern.size();
    if (n == 0 || n > m_length)
        return -1;
    from = std::clamp<qint64>(from, 0, m_length);
    const auto* p = reinterpret_cast<const std::uint8_t*>(pattern.constData());
    const std::uint8_t* base = m_bytes.data();
    const std::boyer_moore_horspool_searcher searcher(p, p + n);
    auto search = [&](qint64 first, qint64 end) -> qint64 {
        // end: one past the last byte a match may cover.
        if (end - first < n)
            return -1;
        const std::uint8_t* hit = std::search(base + first, base + end, searcher);
        return hit == base + end ? -1 : qint64(hit - base);
    };
    const qint64 hit = search(from, m_length);
    if (hit >= 0)
        return hit;
    // Wrap round: matches that start before from.
    return search(0, std::min(m_length, from + n - 1));
}

QByteArray parseHexBytes(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        if (!isxdigit(c.toLatin1()))
            return {};
        digits += c;
    }
    if (digits.isEmpty() || digits.size() % 2 != 0)
        return {};
    QByteArray bytes;
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        bool ok = false;
        const uint value = digits.mid(i, 2).toUInt(&ok, 16);
        if (!ok)
            return {};
        bytes.append(char(value));
    }
    return bytes;
}
