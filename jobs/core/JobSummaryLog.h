#pragma once
// The files the Job Summary leaves for the site: the run log "JobSum.log" in
// the folder that "CORVANEELOG" names, and the saved report text. Failures to
// write are ignored: a summary never stops the program.

#include <QString>

namespace JobSummaryLog {

// The run log in the log folder (the folder is not created).
QString runLogPath(const QString& logFolder);
// Appends the record to the run log, after the header when the file is new.
void appendRunLog(const QString& logFolder, const QString& header, const QString& record);
// Appends the report text as one quoted item: a double quote, the text, a
// double quote and CR LF.
void appendQuotedReport(const QString& path, const QString& text);

} // namespace JobSummaryLog
