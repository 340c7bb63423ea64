#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace Paths {

QString dataRoot()
{
    const QString root = qEnvironmentVariable("TESSALY_ROOT");
    if (!root.isEmpty())
        return QDir::cleanPath(root);
    return QDir::homePath() + QStringLiteral("/.local/share/Tessaly");
}

QString mapWindowsPath(const QString& windowsPath)
{
    QString rest = windowsPath;
    if (rest.size() >= 2 && rest.at(0).isLetter() && rest.at(1) == QLatin1Char(':'))
        rest = rest.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    const QString root = dataRoot();
    return rest.isEmpty() ? root : root + QLatin1Char('/') + rest;
}

QString logFolder()
{
    return mapWindowsPath(QStringLiteral("C:\\Corvane\\DATALOG"));
}

QString applicationFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace Paths
