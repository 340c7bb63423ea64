#pragma once
// Starts another program without waiting for it, from an argument list (never
// a shell command line), in a working folder of its own. The program's own
// working folder is never changed.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;

    // Starts `program` with `arguments` in `workingFolder` (empty: the
    // program's current folder). Returns the started process's id, or 0 when
    // it could not be started; `error` then says why.
    virtual qint64 start(const QString& program, const QStringList& arguments, const QString& workingFolder,
                         QString* error = nullptr) = 0;
};

// The real starter: a detached QProcess.
class DetachedProgramStarter : public ProgramStarter {
public:
    qint64 start(const QString& program, const QStringList& arguments, const QString& workingFolder,
                 QString* error = nullptr) override;
};
