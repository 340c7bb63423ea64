#pragma once
// Names around a job file: its backup copy, the folder the job dialogs start
// in, and the file name shown to the operator. Paths from job files or the
// handler may be Windows paths; they are split for display only, never
// rewritten for opening.

#include <QString>

namespace JobFileNames {

// "_Backup" before the last "." of the file-name part ("/jobs/pump.corvane" ->
// "/jobs/pump_Backup.corvane"); a name without "." gets "_Backup" appended.
// Empty for an empty path.
QString BackupName(const QString& path);

// The chosen file's folder with its final separator ("/jobs/pump.corvane" ->
// "/jobs/"); empty when the path names no folder.
QString JobDirOf(const QString& path);

// The part after the last "\" or "/".
QString DisplayName(const QString& path);

} // namespace JobFileNames
