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

// A file read in two passes holds no copy of its image. survey() finds where
// the data lies: sorted ranges that neither touch nor overlap. It answers
// Unsure where the read above would, and also for records that overlap,
// which only the whole image can compare. place() then hands each record's
// bytes over in file order.
Outcome survey(const OpenedFile& file, bool motorola, std::vector<AddressRange>& ranges);
Outcome place(const OpenedFile& file, bool motorola, const FileImage::Place& onData);

} // namespace FastRecords
