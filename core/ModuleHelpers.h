#pragma once
// Small shared routines of the program's module level.

#include <QString>
#include <QtGlobal>

// Reads a hexadecimal entry of a dialog (callers pass "&H" or "&H0" and the
// user's text). Every valid text reads as a non-negative number, up to
// FFFFFFFF. Text that is not hexadecimal shows the "Input Error" box and gives 0;
// empty text gives 0 without a box.
qint64 HexTextToLong(const QString& text);

// Creates every missing folder along path, level by level, ignoring
// errors. True when the whole path exists as a folder afterwards; an empty path
// is true without doing anything.
bool MakeDirectoryPath(const QString& path);

// A signed 32-bit number read as unsigned.
double UnsignedValue(qint32 value);
