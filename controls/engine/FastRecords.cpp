#include "FastRecords.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

using FastRecords::Outcome;

constexpr std::size_t kBlock = std::size_t(1) << 20; // read at a time
constexpr std::size_t kLongestLine = 1024;           // longer: not a record of ours

// Hex digit values; 0x10 marks any other character.
constexpr std::array<std::uint8_t, 256> kHex = [] {
    std::array<std::uint8_t, 256> table{};
    for (auto& v : table)
        v = 0x10;
    for (int c = 0; c < 10; ++c)
        table['0' + c] = std::uint8_t(c);
    for (int c = 0; c < 6; ++c) {
        table['A' + c] = std::uint8_t(10 + c);
        table['a' + c] = std::uint8_t(10 + c);
    }
    return table;
}();

// Decodes count hex pairs; false on any other character.
bool decode(const char* text, std::size_t count, std::uint8_t* into)
{
    unsigned bad = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned hi = kHex[static_cast<unsigned char>(text[2 * i])];
        const unsigned lo = kHex[static_cast<unsigned char>(text[2 * i + 1])];
        bad |= hi | lo;
        into[i] = static_cast<std::uint8_t>(hi << 4 | (lo & 0x0F));
    }
    return (bad & 0x10) == 0;
}

enum class Step { Next, Done, Unsure };

// Hands each line (without its '\n', and without one '\r' before it) to
// onLine, reading the file in blocks.
template <typename OnLine>
Outcome forEachLine(const OpenedFile& file, OnLine&& onLine)
{
    const std::unique_ptr<char[]> buffer(new char[kBlock + kLongestLine]);
    char* const data = buffer.get();
    std::size_t held = 0; // bytes of an unfinished line at the front
    qint64 offset = 0;
    for (;;) {
        const qint64 got = file.readAt(offset, data + held, kBlock);
        if (got < 0)
            return Outcome::Unsure;
        offset += got;
        const std::size_t end = held + std::size_t(got);
        const bool last = std::size_t(got) < kBlock;
        std::size_t start = 0;
        for (;;) {
            const auto* newline = static_cast<const char*>(std::memchr(data + start, '\n', end - start));
            if (!newline)
                break;
            std::size_t length = std::size_t(newline - (data + start));
            if (length > 0 && data[start + length - 1] == '\r')
                --length;
            const Step step = onLine(data + start, length);
            if (step != Step::Next)
                return step == Step::Done ? Outcome::Read : Outcome::Unsure;
            start = std::size_t(newline - data) + 1;
        }
        if (last) {
            // The last line may end the file without a line end.
            if (start < end) {
                const Step step = onLine(data + start, end - start);
                if (step == Step::Unsure)
                    return Outcome::Unsure;
            }
            return Outcome::Read;
        }
        held = end - start;
        if (held > kLongestLine)
            return Outcome::Unsure;
        std::memmove(data, data + start, held);
    }
}

// Hands the bytes of each data record of a well-formed Intel HEX file (byte
// addresses) to onData(address, bytes, count), in file order; onData answers
// false to stop the walk as Unsure.
template <typename OnData>
Outcome walkIntel(const OpenedFile& file, OnData&& onData)
{
    bool linear = true; // extended linear (04) or segment (02) addresses
    quint64 base = 0;
    std::uint8_t bytes[kLongestLine / 2];
    return forEachLine(file, [&](const char* line, std::size_t length) {
        if (length == 0)
            return Step::Next;
        // ':' count(1) address(2) type(1) data(count) checksum(1)
        if (line[0] != ':' || length < 11 || (length - 1) % 2 != 0)
            return Step::Unsure;
        const std::size_t n = (length - 1) / 2;
        if (n > 255 + 5 || !decode(line + 1, n, bytes) || bytes[0] != n - 5)
            return Step::Unsure;
        unsigned sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += bytes[i];
        if ((sum & 0xFF) != 0)
            return Step::Unsure;
        const std::size_t count = bytes[0];
        const unsigned offset = unsigned(bytes[1]) << 8 | bytes[2];
        switch (bytes[3]) {
        case 0x00: {
            if (count == 0 || (!linear && offset + count > 0x10000))
                return Step::Unsure; // segment wrap, empty record: left to libsrecord
            const quint64 address = base + offset;
            if (address + count > (quint64(1) << 32))
                return Step::Unsure;
            return onData(address, bytes + 4, count) ? Step::Next : Step::Unsure;
        }
        case 0x01: return count == 0 ? Step::Done : Step::Unsure;
        case 0x02:
            if (count != 2)
                return Step::Unsure;
            linear = false;
            base = quint64(unsigned(bytes[4]) << 8 | bytes[5]) << 4;
            return Step::Next;
        case 0x04:
            if (count != 2)
                return Step::Unsure;
            linear = true;
            base = quint64(unsigned(bytes[4]) << 8 | bytes[5]) << 16;
            return Step::Next;
        case 0x03:
        case 0x05: return count == 4 ? Step::Next : Step::Unsure;
        default: return Step::Unsure;
        }
    });
}

// As walkIntel, for a well-formed Motorola S-record file.
template <typename OnData>
Outcome walkMotorola(const OpenedFile& file, OnData&& onData)
{
    quint64 dataRecords = 0;
    std::uint8_t bytes[kLongestLine / 2];
    return forEachLine(file, [&](const char* line, std::size_t length) {
        if (length == 0)
            return Step::Next;
        // 'S' type count(1) address(2-4) data checksum(1)
        if (line[0] != 'S' || length < 6 || length % 2 != 0)
            return Step::Unsure;
        const std::size_t n = (length - 2) / 2;
        if (n > 255 + 1 || !decode(line + 2, n, bytes) || bytes[0] != n - 1)
            return Step::Unsure;
        unsigned sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += bytes[i];
        if ((sum & 0xFF) != 0xFF)
            return Step::Unsure;
        const std::size_t count = bytes[0];
        switch (line[1]) {
        case '0': return count >= 3 ? Step::Next : Step::Unsure;
        case '1':
        case '2':
        case '3': {
            const std::size_t addressBytes = std::size_t(line[1] - '0') + 1;
            if (count <= addressBytes + 1)
                return Step::Unsure; // empty record: left to libsrecord
            quint64 address = 0;
            for (std::size_t i = 0; i < addressBytes; ++i)
                address = address << 8 | bytes[1 + i];
            const std::size_t dataBytes = count - addressBytes - 1;
            if (address + dataBytes > (quint64(1) << 32))
                return Step::Unsure;
            ++dataRecords;
            return onData(address, bytes + 1 + addressBytes, dataBytes) ? Step::Next : Step::Unsure;
        }
        case '5':
        case '6': {
            // The count of data records so far; libsrecord refuses a wrong one.
            const std::size_t countBytes = line[1] == '5' ? 2 : 3;
            if (count != countBytes + 1)
                return Step::Unsure;
            quint64 declared = 0;
            for (std::size_t i = 0; i < countBytes; ++i)
                declared = declared << 8 | bytes[1 + i];
            return declared == dataRecords ? Step::Next : Step::Unsure;
        }
        case '7':
        case '8':
        case '9': return count == std::size_t('9' - line[1] + 2 + 1) ? Step::Next : Step::Unsure;
        default: return Step::Unsure;
        }
    });
}

template <typename OnData>
Outcome walk(const OpenedFile& file, bool motorola, OnData&& onData)
{
    return motorola ? walkMotorola(file, onData) : walkIntel(file, onData);
}

Outcome readWhole(const OpenedFile& file, bool motorola, std::vector<FileSegment>& out)
{
    const Outcome outcome = walk(file, motorola, [&](quint64 address, const std::uint8_t* bytes, std::size_t count) {
        FileFormats::appendData(out, address, bytes, count);
        return true;
    });
    // A file without data is libsrecord's to judge.
    if (outcome == Outcome::Unsure || out.empty()) {
        out.clear();
        return Outcome::Unsure;
    }
    return outcome;
}

} // namespace

namespace FastRecords {

Outcome readIntel(const OpenedFile& file, std::vector<FileSegment>& out)
{
    return readWhole(file, false, out);
}

Outcome readMotorola(const OpenedFile& file, std::vector<FileSegment>& out)
{
    return readWhole(file, true, out);
}

Outcome survey(const OpenedFile& file, bool motorola, std::vector<AddressRange>& ranges)
{
    ranges.clear();
    const Outcome outcome = walk(file, motorola, [&](quint64 address, const std::uint8_t*, std::size_t count) {
        const quint64 end = address + count;
        // Records mostly follow each other: the last range grows.
        if (!ranges.empty() && address >= ranges.back().end) {
            if (address == ranges.back().end)
                ranges.back().end = end;
            else
                ranges.push_back({address, end});
            return true;
        }
        // One that goes back lands between the ranges it does not overlap;
        // one that overlaps is left to the whole read, which compares values.
        auto next = rangeEndingAfter(ranges, address);
        if (next != ranges.end() && next->start < end)
            return false;
        if (next != ranges.end() && next->start == end)
            next->start = address;
        else
            next = ranges.insert(next, {address, end});
        if (next != ranges.begin() && std::prev(next)->end == next->start) {
            std::prev(next)->end = next->end;
            ranges.erase(next);
        }
        return true;
    });
    if (outcome == Outcome::Unsure || ranges.empty()) {
        ranges.clear();
        return Outcome::Unsure;
    }
    return outcome;
}

Outcome place(const OpenedFile& file, bool motorola, const FileImage::Place& onData)
{
    return walk(file, motorola, [&](quint64 address, const std::uint8_t* bytes, std::size_t count) {
        onData(address, bytes, count);
        return true;
    });
}

} // namespace FastRecords
