#pragma once
// The data file formats the engine reads and writes: record formats through
// libsrecord, raw binary, JEDEC fuse maps, our own device image and STAPL
// files. Reading never touches the buffer: it yields a FileImage that the
// engine places only when the whole file was read without fault.

#include "JedecFile.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class OpenedFile;

struct FileSegment {
    quint64 address = 0;
    std::vector<std::uint8_t> bytes;
};

// Addresses [start, end) that hold data.
struct AddressRange {
    quint64 start = 0;
    quint64 end = 0;
};

// The first of sorted, disjoint ranges that ends after address: the one that
// holds it, or the one after it (end() when there is none).
template <typename Ranges>
auto rangeEndingAfter(Ranges& ranges, quint64 address)
{
    return std::upper_bound(ranges.begin(), ranges.end(), address,
                            [](quint64 a, const AddressRange& r) { return a < r.end; });
}

struct FileImage {
    // After a successful read: sorted by address, without overlaps, each
    // segment at most FileFormats::kSegmentBytes long.
    std::vector<FileSegment> segments;
    quint64 repeatedBytes = 0; // bytes that repeated earlier records with the same values
    bool isFuseMap = false;
    JedecData jedec;        // fuse maps only
    QString deviceName;     // device images and STAPL files
    int securityOption = 0; // STAPL files: 1-based, 0 = none

    // A file read in two passes (FileFormats::read's inTwoPasses) holds no
    // segments: its data ranges, sorted and apart, its format and the opened
    // file, read again by place().
    std::vector<AddressRange> twoPassRanges;
    std::shared_ptr<const OpenedFile> twoPassFile;
    int twoPassFormat = -1;

    quint64 byteCount() const;
    bool lowestAddress(quint64& low, quint64& high) const;
    // Where the data lies, sorted by address, without overlaps.
    std::vector<AddressRange> ranges() const;
    // Hands every byte of data over as (address, bytes, count), in pieces
    // that do not overlap. A file read in two passes is read again here:
    // false (with error) when it changed since the first pass. The pieces
    // handed over until then may hold its new values, yet only ever at
    // addresses the first pass found.
    using Place = std::function<void(quint64 address, const std::uint8_t* bytes, std::size_t count)>;
    bool place(const Place& onData, QString& error) const;
};

namespace FileFormats {

enum Index {
    Binary = 0,
    IntelHex = 1,
    Jedec = 2,
    Motorola = 3,
    DeviceImage = 4,
    Tektronix = 5,
    TektronixExtended = 6,
    TiTxt = 7,
    AsciiHex = 8,
    MosTechnology = 9,
    TiTagged = 10,
    Signetics = 11,
    AtmelGeneric = 12,
    JedecFullMap = 13,
    FourPackedCode = 14,
    Spectrum = 15,
    Stapl = 16,
    Wilson = 17,
    Count = 18
};

QString name(int index);
bool hasAddresses(int index);
bool canSave(int index);
// Format index whose name matches (case-insensitive), or -1.
int indexOfName(const QString& name);

// Longest segment a read yields: large images come as a run of blocks, so
// building one never copies what was read before.
constexpr std::size_t kSegmentBytes = std::size_t(1) << 20;

// Appends data at an address, continuing the last segment when the data
// follows it, in segments of at most kSegmentBytes.
void appendData(std::vector<FileSegment>& segments, quint64 address, const std::uint8_t* data, std::size_t count);

// Why a read or a detection failed.
enum class Fault {
    None,
    NotFound,   // no such file
    NotRegular, // a directory, FIFO, device node or socket
    TooLarge,   // larger than the caller's limit
    Unreadable, // the system refused to open or read it
    Changed,    // the file vanished, was replaced or changed while it was read
    Damaged,    // the content is not a valid file of the format
};

// Format of an existing file: its first record, or a text format its
// extension names, or binary for other content; -1 when the file cannot be
// read (error says why; fault, when given, the kind).
int detect(const QString& path, QString* error = nullptr, Fault* fault = nullptr);

// Reads the whole file. intelWordAddress: Intel HEX records count words.
// maxFileBytes > 0: a longer file is refused by its size before it is read.
// Records that give the same address different values are refused; repeats
// with the same values are merged (FileImage::repeatedBytes).
// inTwoPasses: a binary file, and an Intel HEX file with byte addresses or a
// Motorola S-record file that our own reader takes, with no record over
// another, is only surveyed and checked here; FileImage::place() reads its
// data. A large image then never has a copy in memory beside the buffer it
// goes to.
bool read(const QString& path, int format, bool intelWordAddress, FileImage& out, QString& error,
          Fault* fault = nullptr, qint64 maxFileBytes = 0, bool inTwoPasses = false);

// Reads a record format through libsrecord alone, where read() would use our
// own reader first: the differential fuzzer compares the two.
bool readWithLibrary(const QString& path, int format, FileImage& out, QString& error);

// Writes count bytes starting at buffer address base. For fuse formats the
// bytes are fuses (0/1) and the jedec fields supply pins and vectors.
struct SaveExtras {
    QString deviceName;
    JedecData jedec;
};
// The file is written beside the target under a temporary name and renamed
// over it only when complete and flushed: a failed write leaves the old file
// as it was. Only a regular file (or a new name) is replaced.
bool write(const QString& path, int format, bool intelWordAddress, const std::uint8_t* bytes, quint64 base,
           std::size_t count, const SaveExtras& extras, QString& error);

} // namespace FileFormats
