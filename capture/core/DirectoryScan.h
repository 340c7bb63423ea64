#pragma once
// The directory scan of auto compare: every plain file below a directory and
// every directory below it, in the order the scan meets them.

#include <QString>
#include <QStringList>

#include <functional>

// Appends to files every plain file of directory (as directory, "/" and its
// name), then to directories every directory of it, then scans each of those
// directories the same way, in the order they were appended. Names keep their
// case and come in name order within a directory. Symbolic links to
// directories are neither listed nor followed, so a tree that links back to a
// parent is scanned once. keepResponsive (when given) runs between entries,
// now and then, so the window can handle the operator's input.
void ScanDirectoryTree(const QString& directory, QStringList& files, QStringList& directories,
                       const std::function<void()>& keepResponsive = {});
