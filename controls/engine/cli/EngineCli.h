#pragma once
// The tessaly-engine command line: the demo engine's devices, data files and
// virtual sockets for scripts and checks, without the program's windows.
//
//   tessaly-engine devices [--search TEXT] [--json]
//   tessaly-engine load --device NAME [--default N] [--method 0|1] [--type 0|1|2]
//                       [--format NAME] FILE [--json]
//   tessaly-engine run --device NAME --op program|verify|read|blank|erase|secure|test
//                      [--file FILE] [--format NAME] [--socket N] [--position N] [--bank N]
//                      [--fault KIND] [--json]
//   tessaly-engine models [--json]
//   tessaly-engine run --model NAME --device NAME --op ... [--file FILE] [--format NAME]
//                      [--fault SITE:KIND,...] [--json]   (every installed site of a concurrent model)
//   tessaly-engine run ... --capture FILE      records the run's data capture into FILE
//   tessaly-engine run --job FILE [--op NAME] [--socket N] [--capture FILE] [--json]
//                      (without --op, the operation the job was saved with)
//   tessaly-engine job show FILE [--json] | job check FILE
//   tessaly-engine job make --device NAME --file DATA [--format NAME] [--note TEXT] [--binary] OUT

#include <QStringList>
#include <QTextStream>

class DemoEngine;

class EngineCli {
public:
    EngineCli(QTextStream& out, QTextStream& err)
        : m_out(out)
        , m_err(err)
    { }

    // args without the program name; returns the process exit code.
    int run(const QStringList& args);

private:
    int devices(const QStringList& args);
    int load(const QStringList& args);
    int runOperation(const QStringList& args);
    int usage(const QString& problem);
    // Data capture of a run and runs of stored jobs (EngineCliCapture.cpp).
    int runRecorded(const QStringList& args);
    int runJob(const QStringList& args);
    void startCapture(DemoEngine& engine);
    QString m_captureFile;

    QTextStream& m_out;
    QTextStream& m_err;
};
