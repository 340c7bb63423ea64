#pragma once
// The data file formats the engine reads and writes: record formats through
// libsrecord, raw binary, JEDEC fuse maps, our own device image and STAPL
// files. Reading never touches the buffer: it yields a FileImage that the
// engine places only when the whole file was read without fault.

#include "JedecFile.h"

#include <QString>

#include <cstdint>
#include <vector>

struct FileSegment {
    quint64 address = 0;
    std::vector<std::uint8_t> bytes;
};

struct FileImage {
    std::vector<FileSegment> segments; // in file order; later data overrides earlier
    bool isFuseMap = false;
    JedecData jedec;        // fuse maps only
    QString deviceName;     // device images and STAPL files
    int securityOption = 0; // STAPL files: 1-based, 0 = none

    quint64 byteCount() const;
    bool lowestAddress(quint64& low, quint64& high) const;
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

// Format of an existing file from its content (and its extension when the
// content does not decide); -1 when the file cannot be read.
int detect(const QString& path);

// Reads the whole file. intelWordAddress: Intel HEX addresses count words.
bool read(const QString& path, int format, bool intelWordAddress, FileImage& out, QString& error);

// Writes count bytes starting at buffer address base. For fuse formats the
// bytes are fuses (0/1) and the jedec fields supply pins and vectors.
struct SaveExtras {
    QString deviceName;
    JedecData jedec;
};
bool write(const QString& path, int format, bool intelWordAddress, const std::uint8_t* bytes, quint64 base,
           std::size_t count, const SaveExtras& extras, QString& error);

} // namespace FileFormats
