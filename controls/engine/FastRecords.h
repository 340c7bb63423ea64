#pragma once
// Our own readers for well-formed Intel HEX (byte addresses) and Motorola
// S-record files, the two formats large images come in. They read the opened
// file in blocks, decode hex through a table and place each record's bytes
// straight into the image's segments.
//
// They decide only files whose every line is a plain, valid record of the
// kinds they know. Anything else (a damaged line, a garbage line, a record
// the format allows but they do not take) answers Unsure, and the caller
// reads the file through libsrecord, whose verdict and messages then stand.
// The records_diff fuzzer holds their results to libsrecord's.

#include "DataFileIo.h"
#include "FileFormats.h"

#include <vector>

namespace FastRecords {

enum class Outcome { Read, Unsure };

Outcome readIntel(const OpenedFile& file, std::vector<FileSegment>& out);
Outcome readMotorola(const OpenedFile& file, std::vector<FileSegment>& out);

} // namespace FastRecords
