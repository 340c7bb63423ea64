#pragma once
// The data-capture report file that auto compare appends to: the banner of a
// run, the summary text, and the line texts of auto compare.

#include <QString>

namespace CaptureReport {

// Line break of the report and of the table exports.
inline const QString kLineBreak = QStringLiteral("\r\n");

// What AppendDCReport writes: with header, two empty lines, the banner line
// (forty "=", a blank, the date and time, forty "="), an empty line and the
// date and time; with a text, an empty line, the text and a line break. now
// is the date and time as the report shows it.
QString appendText(const QString& text, bool header, const QString& now);

// Appends appendText(...) to the file, creating it when needed; false when it
// cannot be opened or written.
bool append(const QString& path, const QString& text, bool header, const QString& now);

// The current date and time in the system's general date format.
QString generalNow();

} // namespace CaptureReport
