#include "ProgramStarter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

qint64 DetachedProgramStarter::start(const QString& program, const QStringList& arguments, const QString& workingFolder,
                                     QString* error)
{
    // A missing working folder would make the child run somewhere else
    // silently; it is a failed start instead.
    if (!workingFolder.isEmpty() && !QFileInfo(workingFolder).isDir()) {
        if (error)
            *error = QStringLiteral("The folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(workingFolder));
        return 0;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid) || pid <= 0) {
        if (error)
            *error = process.errorString();
        return 0;
    }
    return pid;
}
