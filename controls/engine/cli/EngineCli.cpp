#include "EngineCli.h"

#include "DemoEngine.h"
#include "FileFormats.h"
#include "NullNoticeSink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

// Options of the form --name value, flags --name, and the remaining words.
struct Arguments {
    QMap<QString, QString> values;
    QStringList flags;
    QStringList words;
    QString problem;
};

Arguments parse(const QStringList& args, const QStringList& withValue, const QStringList& flags)
{
    Arguments parsed;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!a.startsWith(QLatin1String("--"))) {
            parsed.words << a;
            continue;
        }
        const QString name = a.mid(2);
        if (flags.contains(name)) {
            parsed.flags << name;
        } else if (withValue.contains(name)) {
            if (i + 1 >= args.size()) {
                parsed.problem = QStringLiteral("%1 needs a value").arg(a);
                return parsed;
            }
            parsed.values.insert(name, args[++i]);
        } else {
            parsed.problem = QStringLiteral("unknown option %1").arg(a);
            return parsed;
        }
    }
    return parsed;
}

class CliSink : public NullNoticeSink {
public:
    explicit CliSink(QTextStream& err)
        : m_err(err)
    { }
    void StatusMessage(const QString& text) override { status << text; }
    void WarningMessage(const QString& text) override { m_err << "warning: " << text << Qt::endl; }
    void ErrorMessage(const QString& text) override { m_err << "error: " << text << Qt::endl; }
    void LogMessage(const QString& text) override { m_err << text << Qt::endl; }
    QStringList status;

private:
    QTextStream& m_err;
};

struct Session {
    std::unique_ptr<DemoEngine> engine;
    std::unique_ptr<CliSink> sink;
};

// An engine with its database loaded from beside the program (or
// $TESSALY_ALGO_DIR) and the device selected.
int openEngine(Session& session, const QString& device, QTextStream& err)
{
    session.sink = std::make_unique<CliSink>(err);
    session.engine = std::make_unique<DemoEngine>();
    session.engine->ApplicationPath(QCoreApplication::applicationDirPath());
    if (const int rc = session.engine->LoadAlgorithmDatabase(QStringLiteral("corvanealg.db"))) {
        err << session.engine->ErrorText(rc) << Qt::endl;
        return 2;
    }
    session.engine->setNoticeSink(session.sink.get());
    if (device.isNull())
        return 0;
    QString name = device;
    if (session.engine->SelectDeviceByName(name) != 0) {
        err << "Unknown device: " << device << Qt::endl;
        return 2;
    }
    return 0;
}

void printJson(QTextStream& out, const QJsonDocument& document)
{
    out << document.toJson(QJsonDocument::Indented);
}

// The format named by --format, or the file's own; -1 when the file cannot
// be read (unreadable then says why).
int formatOf(const Arguments& args, const QString& file, QString& problem, QString* unreadable = nullptr)
{
    if (args.values.contains(QStringLiteral("format"))) {
        const int index = FileFormats::indexOfName(args.values.value(QStringLiteral("format")));
        if (index < 0)
            problem = QStringLiteral("unknown format %1").arg(args.values.value(QStringLiteral("format")));
        return index;
    }
    return FileFormats::detect(file, unreadable);
}

} // namespace

namespace {

void printUsage(QTextStream& stream)
{
    stream << "usage: tessaly-engine devices [--search TEXT] [--json]\n"
              "       tessaly-engine load --device NAME [--default N] [--method 0|1] [--type 0|1|2]"
              " [--format NAME] FILE [--json]\n"
              "       tessaly-engine run --device NAME --op program|verify|read|blank|erase|secure|test"
              " [--file FILE] [--format NAME] [--socket N] [--fault KIND] [--json]\n"
              "       tessaly-engine run ... --capture FILE\n"
              "       tessaly-engine run --job FILE [--op NAME] [--socket N] [--capture FILE] [--json]\n"
              "       tessaly-engine job show FILE [--json] | job check FILE\n"
              "       tessaly-engine job make --device NAME --file DATA [--format NAME] [--note TEXT] [--binary] OUT\n"
              "       tessaly-engine --help | --version"
           << Qt::endl;
}

} // namespace

// --- job: Ledgerline job files ----------------------------------------------------------------

namespace {

// Answers what the engine asks while it saves a job: the note and the data file.
class JobCliSink : public CliSink {
public:
    JobCliSink(QTextStream& err, DemoEngine& engine, const QString& note, const QString& dataFile)
        : CliSink(err)
        , m_errors(err)
        , m_engine(engine)
        , m_note(note)
        , m_dataFile(dataFile)
    { }
    void JobNoteRequested() override { m_engine.JobNote(m_note); }
    void QueryFileName(QString& answer) override { answer = m_dataFile.fileName(); }
    void QueryFilePath(QString& answer) override { answer = m_dataFile.absolutePath(); }
    void JobSaveError(const QString& text) override { m_errors << text << Qt::endl; }
    void JobLoadError(const QString& text) override { m_errors << text << Qt::endl; }

private:
    QTextStream& m_errors;
    DemoEngine& m_engine;
    QString m_note;
    QFileInfo m_dataFile;
};

QJsonObject jobSummary(const JobDocument& doc)
{
    const auto info = [&](const char* key) { return doc.value(QStringLiteral("JobInfo"), QLatin1String(key)); };
    const QString file = doc.value(QStringLiteral("Buffer"), QStringLiteral("File"));
    const bool hasData = doc.value(QStringLiteral("Buffer"), QStringLiteral("HasData")) == QLatin1String("1");
    QJsonArray keys;
    for (const JobKey& k : doc.keys)
        keys.append(QJsonObject{{QStringLiteral("section"), k.section},
                                {QStringLiteral("key"), k.key},
                                {QStringLiteral("kind"), k.kind},
                                {QStringLiteral("value"), k.value}});
    return QJsonObject{{QStringLiteral("kind"), info("CorvaneType")},
                       {QStringLiteral("version"), doc.version},
                       {QStringLiteral("encoding"), doc.binary ? QStringLiteral("binary") : QStringLiteral("text")},
                       {QStringLiteral("crc"), double(doc.crc())},
                       {QStringLiteral("date"), info("Date")},
                       {QStringLiteral("time"), info("Time")},
                       {QStringLiteral("user"), info("User")},
                       {QStringLiteral("device"), doc.value(QStringLiteral("Device"), QStringLiteral("Name"))},
                       {QStringLiteral("dataPattern"), file.isEmpty() ? QString() : QFileInfo(file).fileName()},
                       {QStringLiteral("dataFile"), file},
                       {QStringLiteral("size"), hasData ? double(doc.bytes.size()) : 0.0},
                       {QStringLiteral("checksum"),
                        double(doc.value(QStringLiteral("Buffer"), QStringLiteral("Checksum")).toUInt(nullptr, 16))},
                       {QStringLiteral("note"), info("Note")},
                       {QStringLiteral("keys"), keys}};
}

int jobShow(const Arguments& args, QTextStream& out, QTextStream& err)
{
    JobDocument doc;
    const JobFile::ReadResult read = JobFile::read(args.words.at(1), doc);
    if (!read.ok()) {
        err << read.error << Qt::endl;
        return 1;
    }
    const QJsonObject summary = jobSummary(doc);
    if (args.flags.contains(QStringLiteral("json"))) {
        printJson(out, QJsonDocument(summary));
        return 0;
    }
    for (const char* key : {"kind", "device", "dataFile", "size", "checksum", "date", "time", "user"}) {
        const QJsonValue v = summary.value(QLatin1String(key));
        out << key << ": "
            << (QLatin1String(key) == QLatin1String("checksum")
                    ? QString::number(quint32(v.toDouble()), 16).toUpper().rightJustified(8, QLatin1Char('0'))
                    : v.toVariant().toString())
            << '\n';
    }
    out << "format: " << doc.version << (doc.binary ? " binary" : " text") << '\n';
    for (const JobKey& k : doc.keys)
        out << "key [" << k.section << "] " << k.key << (k.kind == 4 ? " (note)" : "") << " = " << k.value << '\n';
    out << "note:\n" << summary.value(QStringLiteral("note")).toString() << Qt::endl;
    return 0;
}

int jobCheck(const Arguments& args, QTextStream& out, QTextStream& err)
{
    Session session;
    if (const int rc = openEngine(session, QString(), err))
        return rc;
    JobDocument doc;
    QString error;
    const QString file = args.words.at(1);
    const int rc = session.engine->inspectJobFile(file, doc, error);
    if (rc != 0 && rc != JobResult::OlderVersion) {
        err << error << Qt::endl;
        return 1;
    }
    out << QStringLiteral("%1: %2 job, format %3%4, CRC %5\n")
               .arg(QFileInfo(file).fileName(), doc.value(QStringLiteral("JobInfo"), QStringLiteral("CorvaneType")))
               .arg(doc.version)
               .arg(rc == JobResult::OlderVersion ? QStringLiteral(" (previous version)") : QString())
               .arg(QString::number(doc.crc(), 16).toUpper().rightJustified(8, QLatin1Char('0')));
    return 0;
}

int jobMake(const Arguments& args, QTextStream& out, QTextStream& err)
{
    const QString data = args.values.value(QStringLiteral("file"));
    const QString target = args.words.at(1);
    Session session;
    if (const int rc = openEngine(session, args.values.value(QStringLiteral("device")), err))
        return rc;
    DemoEngine& engine = *session.engine;
    QString problem;
    const int format = formatOf(args, data, problem);
    if (!problem.isEmpty()) {
        err << "tessaly-engine: " << problem << Qt::endl;
        return 64;
    }
    if (format < 0) {
        err << engine.ErrorText(EngineError::FileNotFound) << ' ' << data << Qt::endl;
        return 1;
    }
    int rc = FileFormats::hasAddresses(format) ? engine.LoadFileRange(data, format, true, false, 0, 0xFFFFFFFFu, 0)
                                               : engine.LoadFile(data, format);
    if (rc != 0) {
        err << engine.ErrorText(rc) << Qt::endl;
        return 1;
    }
    JobCliSink sink(err, engine, args.values.value(QStringLiteral("note")), data);
    engine.setNoticeSink(&sink);
    engine.JobFileBinary(args.flags.contains(QStringLiteral("binary")) ? 1 : 0);
    rc = engine.SaveJobFile(target);
    engine.setNoticeSink(nullptr);
    if (rc != 0)
        return 1;
    out << QStringLiteral("%1: %2 job for %3, %4 bytes, checksum %5\n")
               .arg(QFileInfo(target).fileName(),
                    args.flags.contains(QStringLiteral("binary")) ? QStringLiteral("binary") : QStringLiteral("text"),
                    engine.DeviceName())
               .arg(engine.BufferSize())
               .arg(QString::number(engine.BufferChecksum(), 16).toUpper().rightJustified(8, QLatin1Char('0')));
    return 0;
}

// job show|check|make ...; problems with the words go to the usage text.
int jobCommand(const QStringList& argList, QTextStream& out, QTextStream& err)
{
    const Arguments args = parse(
        argList, {QStringLiteral("device"), QStringLiteral("file"), QStringLiteral("format"), QStringLiteral("note")},
        {QStringLiteral("json"), QStringLiteral("binary")});
    const QString sub = args.words.value(0);
    QString problem = args.problem;
    if (problem.isEmpty() && args.words.size() != 2)
        problem = QStringLiteral("job needs show, check or make and one FILE");
    if (problem.isEmpty() && sub == QLatin1String("make") &&
        (!args.values.contains(QStringLiteral("device")) || !args.values.contains(QStringLiteral("file"))))
        problem = QStringLiteral("job make needs --device and --file");
    if (problem.isEmpty() && sub != QLatin1String("show") && sub != QLatin1String("check") &&
        sub != QLatin1String("make"))
        problem = QStringLiteral("unknown job command %1").arg(sub);
    if (!problem.isEmpty()) {
        err << "tessaly-engine: " << problem << Qt::endl;
        printUsage(err);
        return 64;
    }
    if (sub == QLatin1String("show"))
        return jobShow(args, out, err);
    if (sub == QLatin1String("check"))
        return jobCheck(args, out, err);
    return jobMake(args, out, err);
}

} // namespace

int EngineCli::usage(const QString& problem)
{
    if (!problem.isEmpty())
        m_err << "tessaly-engine: " << problem << Qt::endl;
    printUsage(m_err);
    return 64;
}

int EngineCli::run(const QStringList& args)
{
    if (args.isEmpty())
        return usage(QString());
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        printUsage(m_out);
        return 0;
    }
    if (command == QLatin1String("--version")) {
        // The engine's version as the session log writes it: hexadecimal parts.
        const int v = DemoEngine::kEngineVersion;
        const auto part = [](int value) { return QString::number(value, 16).toUpper(); };
        m_out << "tessaly-engine (Tessaly) " << TESSALY_VERSION_STRING << '\n'
              << "demo engine " << part(v >> 16) << '.' << part((v >> 8) & 0xFF) << '.' << part(v & 0xFF) << Qt::endl;
        return 0;
    }
    if (command == QLatin1String("devices"))
        return devices(rest);
    if (command == QLatin1String("load"))
        return load(rest);
    if (command == QLatin1String("run") &&
        (rest.contains(QStringLiteral("--capture")) || rest.contains(QStringLiteral("--job"))))
        return runRecorded(rest);
    if (command == QLatin1String("run"))
        return runOperation(rest);
    if (command == QLatin1String("job"))
        return jobCommand(rest, m_out, m_err);
    return usage(QStringLiteral("unknown command %1").arg(command));
}

int EngineCli::devices(const QStringList& argList)
{
    const Arguments args = parse(argList, {QStringLiteral("search")}, {QStringLiteral("json")});
    if (!args.problem.isEmpty() || !args.words.isEmpty())
        return usage(args.problem.isEmpty() ? QStringLiteral("unexpected %1").arg(args.words.join(' ')) : args.problem);
    Session session;
    if (const int rc = openEngine(session, QString(), m_err))
        return rc;
    const DeviceDatabase& db = session.engine->deviceDatabase();
    const std::vector<int> found = db.search(args.values.value(QStringLiteral("search")));
    if (args.flags.contains(QStringLiteral("json"))) {
        QJsonArray list;
        for (int i : found) {
            const DeviceInfo& d = db.devices()[i];
            list.append(QJsonObject{{QStringLiteral("name"), d.name},
                                    {QStringLiteral("maker"), d.maker},
                                    {QStringLiteral("package"), d.package},
                                    {QStringLiteral("family"), d.family},
                                    {QStringLiteral("size"), double(d.size)},
                                    {QStringLiteral("width"), d.widthBits},
                                    {QStringLiteral("organization"), deviceOrganization(d, false)}});
        }
        printJson(m_out, QJsonDocument(list));
    } else {
        for (int i : found) {
            const DeviceInfo& d = db.devices()[i];
            m_out << QStringLiteral("%1 %2 %3 %4\n")
                         .arg(d.name, -20)
                         .arg(d.maker, -20)
                         .arg(d.package, -8)
                         .arg(deviceOrganization(d, false));
        }
    }
    return 0;
}

int EngineCli::load(const QStringList& argList)
{
    const Arguments args = parse(argList,
                                 {QStringLiteral("device"), QStringLiteral("default"), QStringLiteral("method"),
                                  QStringLiteral("type"), QStringLiteral("format")},
                                 {QStringLiteral("json")});
    if (!args.problem.isEmpty())
        return usage(args.problem);
    if (!args.values.contains(QStringLiteral("device")) || args.words.size() != 1)
        return usage(QStringLiteral("load needs --device and one FILE"));
    const QString file = args.words.first();
    Session session;
    if (const int rc = openEngine(session, args.values.value(QStringLiteral("device")), m_err))
        return rc;
    DemoEngine& engine = *session.engine;
    bool ok = true;
    auto number = [&](const QString& name, int fallback, int low, int high) {
        if (!args.values.contains(name))
            return fallback;
        bool good = false;
        const QString text = args.values.value(name);
        const int value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&good, 16)
                                                                                    : text.toInt(&good);
        if (!good || value < low || value > high) {
            m_err << "tessaly-engine: --" << name << " must be " << low << ".." << high << Qt::endl;
            ok = false;
        }
        return value;
    };
    const int fill = number(QStringLiteral("default"), engine.DefaultBufferValue(), 0, 255);
    const int method = number(QStringLiteral("method"), 0, 0, 1);
    const int type = number(QStringLiteral("type"), 0, 0, 2);
    if (!ok)
        return 64;
    QString problem, unreadable;
    const int format = formatOf(args, file, problem, &unreadable);
    if (!problem.isEmpty())
        return usage(problem);
    if (format < 0) {
        if (QFileInfo::exists(file) && !unreadable.isEmpty())
            m_err << unreadable << Qt::endl;
        else
            m_err << engine.ErrorText(EngineError::FileNotFound) << ' ' << file << Qt::endl;
        return 1;
    }
    engine.DefaultBufferValue(fill);
    int clear = 10;
    engine.RunOperation(clear, false, false);
    engine.ChecksumMethod(method);
    engine.ChecksumType(type);
    const int rc = FileFormats::hasAddresses(format)
        ? engine.LoadFileRange(file, format, true, false, 0, 0xFFFFFFFFu, 0)
        : engine.LoadFile(file, format);
    if (rc != 0) {
        m_err << engine.ErrorText(rc) << Qt::endl;
        return 1;
    }
    const QJsonObject result{{QStringLiteral("device"), engine.DeviceName()},
                             {QStringLiteral("format"), FileFormats::name(format)},
                             {QStringLiteral("size"), engine.BufferSize()},
                             {QStringLiteral("loaded"), double(engine.lastLoadedBytes())},
                             {QStringLiteral("checksum"), double(engine.BufferChecksum())}};
    if (args.flags.contains(QStringLiteral("json")))
        printJson(m_out, QJsonDocument(result));
    else
        m_out << QStringLiteral("%1: %2 bytes loaded into a %3-byte buffer, checksum %4\n")
                     .arg(FileFormats::name(format))
                     .arg(engine.lastLoadedBytes())
                     .arg(engine.BufferSize())
                     .arg(QString::number(engine.BufferChecksum(), 16).toUpper().rightJustified(8, QLatin1Char('0')));
    return 0;
}

int EngineCli::runOperation(const QStringList& argList)
{
    const Arguments args = parse(argList,
                                 {QStringLiteral("device"), QStringLiteral("op"), QStringLiteral("file"),
                                  QStringLiteral("format"), QStringLiteral("socket"), QStringLiteral("fault")},
                                 {QStringLiteral("json")});
    if (!args.problem.isEmpty() || !args.words.isEmpty())
        return usage(args.problem.isEmpty() ? QStringLiteral("unexpected %1").arg(args.words.join(' ')) : args.problem);
    if (!args.values.contains(QStringLiteral("device")) || !args.values.contains(QStringLiteral("op")))
        return usage(QStringLiteral("run needs --device and --op"));
    const QMap<QString, int> codes = {{QStringLiteral("program"), 4}, {QStringLiteral("verify"), 9},
                                      {QStringLiteral("read"), 5},    {QStringLiteral("blank"), 1},
                                      {QStringLiteral("erase"), 3},   {QStringLiteral("secure"), 6},
                                      {QStringLiteral("test"), 8}};
    const QString op = args.values.value(QStringLiteral("op")).toLower();
    if (!codes.contains(op))
        return usage(QStringLiteral("unknown operation %1").arg(op));
    bool socketOk = true;
    const int socket = args.values.value(QStringLiteral("socket"), QStringLiteral("1")).toInt(&socketOk);
    if (!socketOk || socket < 1 || socket > 64)
        return usage(QStringLiteral("--socket must be 1..64"));

    Session session;
    session.sink = nullptr;
    // The socket is chosen before the device, so selecting it looks at the right chip.
    session.sink = std::make_unique<CliSink>(m_err);
    session.engine = std::make_unique<DemoEngine>();
    DemoEngine& engine = *session.engine;
    engine.setSocket(socket);
    engine.ApplicationPath(QCoreApplication::applicationDirPath());
    if (const int rc = engine.LoadAlgorithmDatabase(QStringLiteral("corvanealg.db"))) {
        m_err << engine.ErrorText(rc) << Qt::endl;
        return 2;
    }
    engine.setNoticeSink(session.sink.get());
    QString name = args.values.value(QStringLiteral("device"));
    if (engine.SelectDeviceByName(name) != 0) {
        m_err << "Unknown device: " << args.values.value(QStringLiteral("device")) << Qt::endl;
        return 2;
    }
    if (args.values.contains(QStringLiteral("fault"))) {
        bool known = false;
        const ChipFault fault = chipFaultFromName(args.values.value(QStringLiteral("fault")), &known);
        if (!known)
            return usage(QStringLiteral("unknown fault %1").arg(args.values.value(QStringLiteral("fault"))));
        engine.putChipInSocket(name, fault);
    }
    session.sink->status.clear();

    const QString file = args.values.value(QStringLiteral("file"));
    if (!file.isEmpty() && op != QLatin1String("read")) {
        QString problem, unreadable;
        const int format = formatOf(args, file, problem, &unreadable);
        if (!problem.isEmpty())
            return usage(problem);
        if (format < 0 && QFileInfo::exists(file) && !unreadable.isEmpty()) {
            m_err << unreadable << Qt::endl;
            return 1;
        }
        const int rc = format < 0 ? int(EngineError::FileNotFound) : engine.LoadFile(file, format);
        if (rc != 0) {
            m_err << engine.ErrorText(rc) << Qt::endl;
            return 1;
        }
    }

    // The options a programming window pushes for its default choices.
    engine.ContinuityCheck(engine.HasContinuity());
    engine.IdCheck(engine.HasIdCheck());
    engine.VerifyPasses(op == QLatin1String("program") && engine.VerifyKind() > 0 ? 1 : 0);
    engine.TestPasses(op == QLatin1String("test") ? 1 : 0);
    startCapture(engine);
    engine.ResetRunState();
    int code = codes.value(op);
    int result = 0;
    if (op == QLatin1String("test") && engine.MainOperationIsTest()) {
        int entry = 0;
        result = engine.RunExecuteEntry(entry, false);
    } else {
        result = engine.RunOperation(code, false, false);
    }
    if (result == 0 && op == QLatin1String("read") && !file.isEmpty()) {
        QString problem;
        int format = args.values.contains(QStringLiteral("format")) ? formatOf(args, file, problem) : -1;
        if (!problem.isEmpty())
            return usage(problem);
        if (format < 0) {
            const QString suffix = QFileInfo(file).suffix().toLower();
            format = suffix == QLatin1String("hex") ? int(FileFormats::IntelHex)
                : (suffix == QLatin1String("s19") || suffix == QLatin1String("srec") || suffix == QLatin1String("mot"))
                ? int(FileFormats::Motorola)
                : suffix == QLatin1String("jed") ? int(FileFormats::Jedec)
                                                 : int(FileFormats::Binary);
        }
        result = engine.SaveFile(file, format);
        // The read passed, but the run did not: its verdict is the failed save.
        if (result != 0) {
            session.sink->status.removeAll(QStringLiteral("PASS"));
            session.sink->status << QStringLiteral("FAIL: ") + engine.ErrorText(result);
        }
    }
    const QString error = result == 0 ? QString() : engine.ErrorText(result);
    if (args.flags.contains(QStringLiteral("json"))) {
        printJson(
            m_out,
            QJsonDocument(QJsonObject{{QStringLiteral("result"), result},
                                      {QStringLiteral("error"), error},
                                      {QStringLiteral("status"), QJsonArray::fromStringList(session.sink->status)},
                                      {QStringLiteral("checksum"), double(engine.BufferChecksum())}}));
    } else {
        for (const QString& line : session.sink->status)
            m_out << line << '\n';
        if (result != 0)
            m_err << error << Qt::endl;
    }
    return result == 0 ? 0 : 1;
}
