// tessaly-engine's data capture: "run ... --capture FILE" records the data
// capture of that run into FILE, and "run --job FILE" runs a stored job with
// the device, settings, options, buffer and operation the job holds, so that
// audits of job files can be prepared from scripts: the capture is the one
// the program records when it runs the same job.

#include "EngineCli.h"

#include "CliSink.h"

#include "DemoEngine.h"
#include "NullNoticeSink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace { } // namespace

void EngineCli::startCapture(DemoEngine& engine)
{
    if (m_captureFile.isEmpty())
        return;
    engine.DataCaptureFileName(QFileInfo(m_captureFile).absoluteFilePath());
    engine.StartDataCapture();
}

int EngineCli::runRecorded(const QStringList& argList)
{
    QStringList args = argList;
    const qsizetype at = args.indexOf(QStringLiteral("--capture"));
    if (at >= 0) {
        if (at + 1 >= args.size())
            return usage(QStringLiteral("--capture needs a value"));
        m_captureFile = args.at(at + 1);
        args.remove(at, 2);
        if (args.contains(QStringLiteral("--capture")))
            return usage(QStringLiteral("--capture is given twice"));
    }
    if (args.contains(QStringLiteral("--job")))
        return runJob(args);
    return runOperation(args);
}

int EngineCli::runJob(const QStringList& argList)
{
    QString job, op, socketText = QStringLiteral("1");
    bool json = false;
    for (qsizetype i = 0; i < argList.size(); ++i) {
        const QString& a = argList[i];
        if (a == QLatin1String("--json")) {
            json = true;
            continue;
        }
        QString* target = a == QLatin1String("--job") ? &job
            : a == QLatin1String("--op")              ? &op
            : a == QLatin1String("--socket")          ? &socketText
                                                      : nullptr;
        if (!target)
            return usage(a.startsWith(QLatin1String("--")) ? QStringLiteral("unknown option %1 with --job").arg(a)
                                                           : QStringLiteral("unexpected %1").arg(a));
        if (i + 1 >= argList.size())
            return usage(QStringLiteral("%1 needs a value").arg(a));
        *target = argList[++i];
    }
    const QMap<QString, int> codes = {{QStringLiteral("program"), 4}, {QStringLiteral("verify"), 9},
                                      {QStringLiteral("read"), 5},    {QStringLiteral("blank"), 1},
                                      {QStringLiteral("erase"), 3},   {QStringLiteral("secure"), 6},
                                      {QStringLiteral("test"), 8}};
    op = op.toLower();
    if (!op.isEmpty() && !codes.contains(op))
        return usage(QStringLiteral("unknown operation %1").arg(op));
    bool socketOk = false;
    const int socket = socketText.toInt(&socketOk);
    if (!socketOk || socket < 1 || socket > 64)
        return usage(QStringLiteral("--socket must be 1..64"));

    CliSink sink(m_err);
    DemoEngine engine;
    engine.setSocket(socket);
    engine.ApplicationPath(QCoreApplication::applicationDirPath());
    if (const int rc = engine.LoadAlgorithmDatabase(QStringLiteral("corvanealg.db"))) {
        m_err << engine.ErrorText(rc) << Qt::endl;
        return 2;
    }
    engine.setNoticeSink(&sink);
    // The job decides the device, its settings, the options and the buffer.
    const QString jobFile = QFileInfo(job).absoluteFilePath();
    const int loaded = engine.LoadJobFile(jobFile);
    if (loaded != 0 && loaded != 50) {
        m_err << engine.ErrorText(loaded) << Qt::endl;
        return 1;
    }
    sink.status.clear();

    // Without --op the job's own operation runs, as the program's action
    // button ran it when the job was saved: an operation code, or "E" and an
    // execute entry. A job that does not say (one made by "job make") programs.
    int code = 4, entry = -1;
    if (op.isEmpty()) {
        int size = 0;
        QString stored;
        engine.ReadJobValue(QStringLiteral("JobInfo"), QStringLiteral("Operation"), 2, QString(), size, stored);
        bool ok = false;
        const int number = stored.startsWith(QLatin1Char('E')) ? stored.mid(1).toInt(&ok) : stored.toInt(&ok);
        if (ok && number >= 0 && stored.startsWith(QLatin1Char('E')))
            entry = number;
        else if (ok && number >= 0)
            code = number;
    } else if (op == QLatin1String("test") && engine.MainOperationIsTest()) {
        entry = 0;
    } else {
        code = codes.value(op);
    }

    startCapture(engine);
    engine.ResetRunState();
    const int result = entry >= 0 ? engine.RunExecuteEntry(entry, false) : engine.RunOperation(code, false, false);
    engine.ConcludeRun();
    engine.StopDataCapture();

    const QString error = result == 0 ? QString() : engine.ErrorText(result);
    if (json) {
        m_out << QJsonDocument(QJsonObject{{QStringLiteral("job"), jobFile},
                                           {QStringLiteral("device"), engine.DeviceName()},
                                           {QStringLiteral("result"), result},
                                           {QStringLiteral("error"), error},
                                           {QStringLiteral("status"), QJsonArray::fromStringList(sink.status)},
                                           {QStringLiteral("checksum"), double(engine.BufferChecksum())}})
                     .toJson(QJsonDocument::Indented);
    } else {
        for (const QString& line : sink.status)
            m_out << line << '\n';
        if (result != 0)
            m_err << error << Qt::endl;
    }
    return result == 0 ? 0 : 1;
}
