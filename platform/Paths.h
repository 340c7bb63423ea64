#pragma once
// Where the program keeps its files. Windows-style paths of the system
// ("C:\Corvane\DATALOG") live under the data root: $TESSALY_ROOT when set,
// else ~/.local/share/Tessaly.

#include <QString>

namespace Paths {

QString dataRoot();
// "C:\X\Y" -> <root>/X/Y; backslashes become '/'. A path without a drive is
// taken relative to the root as well.
QString mapWindowsPath(const QString& windowsPath);
// The log folder "C:\Corvane\DATALOG".
QString logFolder();
// The program's own folder.
QString applicationFolder();

} // namespace Paths
