#pragma once
// The engine's data buffer: the bytes a Program writes and a Verify compares,
// filled with the default value, with the address ranges that data files or
// device reads have written, and the checksums the program shows.

#include <QtGlobal>

#include <cstdint>
#include <map>
#include <vector>

class DataBuffer {
public:
    void resize(std::size_t size); // keeps the data below the new size
    void clear();                  // every byte = fill value, nothing loaded
    std::size_t size() const { return m_bytes.size(); }

    int fillValue() const { return m_fill; }
    void setFillValue(int value) { m_fill = value & 0xFF; }

    // True once data was loaded, read or edited; BufferSize is 0 before.
    bool hasData() const { return m_hasData; }
    void setHasData(bool on) { m_hasData = on; }

    std::uint8_t* data() { return m_bytes.data(); }
    const std::uint8_t* data() const { return m_bytes.data(); }
    std::uint8_t at(std::size_t address) const { return m_bytes[address]; }
    void write(std::size_t address, const std::uint8_t* bytes, std::size_t count);
    void markLoaded(std::size_t first, std::size_t count);

    // Loaded address ranges as [first, last] pairs, merged and sorted.
    const std::map<std::size_t, std::size_t>& loadedRanges() const { return m_loaded; }

    // Sum of bytes (method 0) or of 16-bit little-endian words (method 1),
    // modulo 2^32, over [first, last]. A trailing odd byte counts as a low byte.
    quint32 checksum(int method, std::size_t first, std::size_t last) const;
    quint32 checksumOfLoaded(int method) const;

private:
    std::vector<std::uint8_t> m_bytes;
    std::map<std::size_t, std::size_t> m_loaded;
    int m_fill = 0xFF;
    bool m_hasData = false;
};

// The same sums over any byte block, used for device contents too.
quint32 byteSum(const std::uint8_t* bytes, std::size_t count);
quint32 wordSum(const std::uint8_t* bytes, std::size_t count, bool startsOnOddAddress = false);
