#pragma once
// The rows of the supervisor job data viewer: a label and a value for
// everything the current job holds (device, data pattern, buffer and range
// settings, operation options, serialization, marker and the device configure
// options), read from the engine and the settings object when asked.

#include <QStringList>

class ProgrammerClass;
class ProgrammerEngine;

namespace JobDataRows {

// Rows are numbered from 1; rows 1 to 4 carry labels only.
inline constexpr int kRowCount = 108;
inline constexpr int kFirstValueRow = 5;

// The labels of rows 1..kRowCount (index 0 is row 1).
QStringList Labels();

// The values of rows 1..kRowCount (rows 1 to 4 empty). The buffer checksum is
// read with the engine's checksum method and type at 0; both are put back on
// every path, also when a read throws.
QStringList ReadValues(ProgrammerEngine& engine, const ProgrammerClass& data);

// A number as the job data shows it: one leading blank before a non-negative one.
QString SignedText(int value);

} // namespace JobDataRows
