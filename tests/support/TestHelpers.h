#pragma once
// Small helpers several test programs share: choosing a demo programmer model
// by name, and reading the stand-in label editor's record while the program's
// events keep running.

#include "ProgrammerEngine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>

namespace testhelpers {

// Selects the programmer model whose name is `name`; false when there is none.
inline bool selectModel(ProgrammerEngine& engine, const QString& name)
{
    for (int code = 0; code < 64; ++code)
        if (engine.ProgrammerModelName(code) == name) {
            engine.SelectProgrammerModel(code);
            return engine.ProgrammerModel().startsWith(name);
        }
    return false;
}

// The non-empty lines of a text file (none when it cannot be read).
inline QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Keeps the program's events going (the label editor asks us for the
// clipboard text) until the file holds `line`.
inline bool waitForLine(const QString& path, const QString& line, int ms = 20000)
{
    for (QDeadlineTimer deadline(ms); !deadline.hasExpired();) {
        if (readLines(path).contains(line))
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return false;
}

} // namespace testhelpers
