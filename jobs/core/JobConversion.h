#pragma once
// Job files of an older version: which ones the last loads met, the message
// that tells the operator, and the backup copies made before the files are
// converted by a later save.

#include <QString>

struct JobConversionState {
    bool bOldManualJob = false;
    QString strOldManualJob;
    bool bOldAutoJob = false;
    QString strOldAutoJob;
    bool bOldInlineJob = false;
    QString strOldInlineJob;
    // An older manual job was backed up and has not been saved since.
    bool bConversionPending = false;

    bool anyOlder() const { return bOldManualJob || bOldAutoJob || bOldInlineJob; }
};

namespace JobConversion {

// The message naming every older file, manual first; empty when there is none.
QString ConversionMessage(const JobConversionState& state);

// Copies path to its backup name, asking before an existing backup is
// replaced. False (after a box) when there is no backup name or the copy fails.
bool BackUpJobFile(const QString& path);

// Backs up the flagged files, manual, automated, inline, stopping at the first
// failure (then a box says so).
bool BackUpOldJobFiles(const JobConversionState& state);

// Tells the operator about older files, backs them up and clears the flags.
// True when nothing was older or every backup was made; a manual job backed up
// becomes a pending conversion.
bool LgrConversionPrompt(JobConversionState& state);

} // namespace JobConversion
