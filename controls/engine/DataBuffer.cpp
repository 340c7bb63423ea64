#include "DataBuffer.h"

#include <algorithm>
#include <cstring>

quint32 byteSum(const std::uint8_t* bytes, std::size_t count)
{
    quint32 sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += bytes[i];
    return sum;
}

quint32 wordSum(const std::uint8_t* bytes, std::size_t count, bool startsOnOddAddress)
{
    // Words are formed at even buffer addresses, so a block that starts on an
    // odd address contributes its first byte as a high byte.
    quint32 sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const bool high = ((i + (startsOnOddAddress ? 1 : 0)) & 1) != 0;
        sum += high ? quint32(bytes[i]) << 8 : quint32(bytes[i]);
    }
    return sum;
}

void DataBuffer::resize(std::size_t size)
{
    m_bytes.resize(size, static_cast<std::uint8_t>(m_fill));
    while (!m_loaded.empty()) {
        auto last = std::prev(m_loaded.end());
        if (size == 0 || last->first >= size)
            m_loaded.erase(last);
        else {
            last->second = std::min(last->second, size - 1);
            break;
        }
    }
}

void DataBuffer::clear()
{
    std::fill(m_bytes.begin(), m_bytes.end(), static_cast<std::uint8_t>(m_fill));
    m_loaded.clear();
    m_hasData = false;
}

void DataBuffer::write(std::size_t address, const std::uint8_t* bytes, std::size_t count)
{
    if (address >= m_bytes.size())
        return;
    count = std::min(count, m_bytes.size() - address);
    std::memcpy(m_bytes.data() + address, bytes, count);
}

void DataBuffer::markLoaded(std::size_t first, std::size_t count)
{
    if (count == 0)
        return;
    std::size_t last = first + count - 1;
    // Merge with every range that overlaps or touches [first, last].
    auto it = m_loaded.upper_bound(first);
    if (it != m_loaded.begin()) {
        auto prev = std::prev(it);
        if (prev->second + 1 >= first) {
            first = prev->first;
            last = std::max(last, prev->second);
            it = m_loaded.erase(prev);
        }
    }
    while (it != m_loaded.end() && it->first <= last + 1) {
        last = std::max(last, it->second);
        it = m_loaded.erase(it);
    }
    m_loaded.emplace(first, last);
}

quint32 DataBuffer::checksum(int method, std::size_t first, std::size_t last) const
{
    if (m_bytes.empty() || first > last || first >= m_bytes.size())
        return 0;
    last = std::min(last, m_bytes.size() - 1);
    const std::size_t count = last - first + 1;
    return method == 1 ? wordSum(m_bytes.data() + first, count, (first & 1) != 0)
                       : byteSum(m_bytes.data() + first, count);
}

quint32 DataBuffer::checksumOfLoaded(int method) const
{
    quint32 sum = 0;
    for (const auto& [first, last] : m_loaded)
        sum += checksum(method, first, last);
    return sum;
}
