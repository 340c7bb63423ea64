#include "EngineCli.h"

#include "CliSink.h"

#include "DemoEngine.h"
#include "FileFormats.h"
#include "NullNoticeSink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include <memory>
#include <optional>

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
              " [--file FILE] [--format NAME] [--socket N] [--position N] [--bank N] [--fault KIND] [--json]\n"
              "       tessaly-engine models [--json]\n"
              "       tessaly-engine run --model NAME --device NAME --op OPERATION [--file FILE] [--format NAME]"
              " [--fault SITE:KIND,...] [--json]\n"
              "         (--op read --file FILE: the master site's data, or the first installed site's"
              " when the master's slot is empty)\n"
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
    // The serialization settings as the job keeps them, with the method they give.
    QJsonObject serialization;
    for (const JobEntry& e : doc.entries)
        if (e.section == QLatin1String("Serialization"))
            serialization.insert(e.key, e.value);
    const int serialType = serialization.value(QStringLiteral("Type")).toString(QStringLiteral("-1")).toInt();
    serialization.insert(QStringLiteral("method"),
                         serialType == 0 || serialType == 1       ? QStringLiteral("Simple")
                             : serialType == 2 || serialType == 3 ? QStringLiteral("Complex")
                                                                  : QStringLiteral("None"));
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
                       {QStringLiteral("serialization"), serialization},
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

// --- models and runs on the sites of a concurrent programmer ---------------------------------

namespace {

// Model codes of the DEMO port: the model list, then the alternate family.
QList<int> modelCodes(DemoEngine& engine)
{
    QList<int> codes;
    for (int code = 0; code < engine.ProgrammerModelCount(); ++code)
        codes << code;
    codes << 20 << 21;
    return codes;
}

int modelCode(DemoEngine& engine, const QString& name)
{
    for (int code : modelCodes(engine))
        if (engine.ProgrammerModelName(code).compare(name, Qt::CaseInsensitive) == 0)
            return code;
    return -1;
}

int modelsCommand(const QStringList& argList, QTextStream& out, QTextStream& err)
{
    const Arguments args = parse(argList, {}, {QStringLiteral("json")});
    if (!args.problem.isEmpty() || !args.words.isEmpty()) {
        err << "tessaly-engine: "
            << (args.problem.isEmpty() ? QStringLiteral("unexpected %1").arg(args.words.join(' ')) : args.problem)
            << Qt::endl;
        printUsage(err);
        return 64;
    }
    DemoEngine engine;
    QJsonArray list;
    for (int code : modelCodes(engine)) {
        const SiteLayout* layout = SiteBank::layoutOf(code);
        const int sites = layout ? layout->sites : 1;
        const int perModule = layout ? layout->sitesPerModule : 1;
        const QString name = engine.ProgrammerModelName(code);
        if (args.flags.contains(QStringLiteral("json"))) {
            list.append(QJsonObject{{QStringLiteral("name"), name},
                                    {QStringLiteral("code"), code},
                                    {QStringLiteral("concurrent"), layout != nullptr},
                                    {QStringLiteral("sites"), sites},
                                    {QStringLiteral("sitesPerModule"), perModule}});
            continue;
        }
        out << QStringLiteral("%1 %2 ").arg(name, -8).arg(code, 2);
        if (!layout) {
            out << "single site\n";
            continue;
        }
        int fitted = 0;
        const int modules = (sites + perModule - 1) / perModule;
        for (int m = 0; m < modules; ++m)
            fitted += layout->emptyModules & (1u << m) ? 0 : 1;
        out << QStringLiteral("%1 sites, %2 per module").arg(sites).arg(perModule);
        if (fitted < modules)
            out << QStringLiteral(", %1 of %2 module slots fitted").arg(fitted).arg(modules);
        out << '\n';
    }
    if (args.flags.contains(QStringLiteral("json")))
        printJson(out, QJsonDocument(list));
    out.flush();
    return 0;
}

// "3:stuck-bit,5:missing": the chips to put in sites before the run.
bool parseSiteFaults(const QString& text, int siteCount, QList<QPair<int, ChipFault>>& faults, QString& problem)
{
    for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int colon = item.indexOf(QLatin1Char(':'));
        bool siteOk = false, known = false;
        const int site = item.left(colon).toInt(&siteOk);
        const ChipFault fault = chipFaultFromName(item.mid(colon + 1), &known);
        if (colon < 0 || !siteOk || site < 1 || site > siteCount || !known) {
            problem = QStringLiteral("--fault takes SITE:KIND with a site of 1..%1, not %2").arg(siteCount).arg(item);
            return false;
        }
        faults.append({site, fault});
    }
    return true;
}

// The format a read is saved in: --format, else the file's suffix (Intel HEX,
// Motorola S-records, JEDEC, anything else binary).
int saveFormatOf(const Arguments& args, const QString& file, QString& problem)
{
    if (args.values.contains(QStringLiteral("format")))
        return formatOf(args, file, problem);
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("hex"))
        return FileFormats::IntelHex;
    if (suffix == QLatin1String("s19") || suffix == QLatin1String("srec") || suffix == QLatin1String("mot"))
        return FileFormats::Motorola;
    return suffix == QLatin1String("jed") ? int(FileFormats::Jedec) : int(FileFormats::Binary);
}

// The sites of a broadcast read one after another into the one buffer; this
// keeps what the buffer held when the chosen site's read had passed.
class SiteReadSink : public CliSink {
public:
    SiteReadSink(QTextStream& err, DemoEngine& engine)
        : CliSink(err)
        , m_engine(engine)
    { }
    int site = 0;
    std::optional<DataBuffer> data;
    void SiteStatus(int reported, QVariant& value) override
    {
        if (site != 0 && reported == site && value.toInt() == SiteCode::Passed)
            data = m_engine.buffer();
    }

private:
    DemoEngine& m_engine;
};

// The site whose read a single file receives: the master site, or the first
// installed one when the master's module slot is empty.
int readSiteOf(DemoEngine& engine)
{
    if (engine.SiteInstalled(engine.MasterSiteId()))
        return engine.MasterSiteId();
    for (int site = 1; site <= engine.SiteCount(); ++site)
        if (engine.SiteInstalled(site))
            return site;
    return 0;
}

// The operation on every installed site of a concurrent model, as a session
// starts it: the operation for the sites, then one broadcast. Returns -1 when
// the model has one site (the ordinary run takes over).
int runOnModel(const Arguments& args, int code, QTextStream& out, QTextStream& err)
{
    DemoEngine engine;
    SiteReadSink sink(err, engine);
    engine.ApplicationPath(QCoreApplication::applicationDirPath());
    const QString modelName = args.values.value(QStringLiteral("model"));
    const int model = modelCode(engine, modelName);
    if (model < 0) {
        err << "tessaly-engine: unknown model " << modelName << Qt::endl;
        printUsage(err);
        return 64;
    }
    if (!SiteBank::layoutOf(model))
        return -1;
    if (args.values.contains(QStringLiteral("socket"))) {
        err << "tessaly-engine: --socket is for single-site models; name sites in --fault" << Qt::endl;
        printUsage(err);
        return 64;
    }
    // The model is the run's own: the stored one comes back afterwards.
    const int storedModel = engine.ProgrammerType();
    engine.SelectProgrammerModel(model);
    const auto restore = qScopeGuard([&] { engine.SelectProgrammerModel(storedModel); });
    QList<QPair<int, ChipFault>> faults;
    QString problem;
    if (!parseSiteFaults(args.values.value(QStringLiteral("fault")), engine.SiteCount(), faults, problem)) {
        err << "tessaly-engine: " << problem << Qt::endl;
        printUsage(err);
        return 64;
    }
    if (const int rc = engine.LoadAlgorithmDatabase(QStringLiteral("corvanealg.db"))) {
        err << engine.ErrorText(rc) << Qt::endl;
        return 2;
    }
    engine.setNoticeSink(&sink);
    QString name = args.values.value(QStringLiteral("device"));
    if (engine.SelectDeviceByName(name) != 0) {
        err << "Unknown device: " << args.values.value(QStringLiteral("device")) << Qt::endl;
        return 2;
    }
    for (const auto& [site, fault] : faults)
        engine.putChipInSite(site, name, fault);
    const QString op = args.values.value(QStringLiteral("op")).toLower();
    const QString file = args.values.value(QStringLiteral("file"));
    const bool saveRead = !file.isEmpty() && op == QLatin1String("read");
    const int saveFormat = saveRead ? saveFormatOf(args, file, problem) : -1;
    if (!problem.isEmpty()) {
        err << "tessaly-engine: " << problem << Qt::endl;
        printUsage(err);
        return 64;
    }
    if (saveRead)
        sink.site = readSiteOf(engine);
    if (!file.isEmpty() && !saveRead) {
        QString unreadable;
        const int format = formatOf(args, file, problem, &unreadable);
        if (!problem.isEmpty()) {
            err << "tessaly-engine: " << problem << Qt::endl;
            return 64;
        }
        const int rc = format < 0 ? int(EngineError::FileNotFound) : engine.LoadFile(file, format);
        if (rc != 0) {
            err << (unreadable.isEmpty() ? engine.ErrorText(rc) : unreadable) << Qt::endl;
            return 1;
        }
    }
    sink.status.clear();

    engine.ContinuityCheck(engine.HasContinuity());
    engine.IdCheck(engine.HasIdCheck());
    engine.VerifyPasses(op == QLatin1String("program") && engine.VerifyKind() > 0 ? 1 : 0);
    engine.TestPasses(op == QLatin1String("test") ? 1 : 0);
    engine.ResetRunState();
    int result = 0;
    if (op == QLatin1String("test") && engine.MainOperationIsTest()) {
        int entry = 0;
        result = engine.RunExecuteEntry(entry, true);
    } else {
        result = engine.RunOperation(code, true, false);
    }
    if (result == 0)
        result = engine.BroadcastToSites();
    if (result != 0) {
        err << engine.ErrorText(result) << Qt::endl;
        return 1;
    }

    QJsonArray sites;
    bool allPassed = true;
    for (int site = 1; site <= engine.SiteCount(); ++site) {
        if (!engine.SiteInstalled(site))
            continue;
        const int word = engine.QuerySiteStatus(site);
        const int failCode = word == SiteCode::kSiteStopped ? EngineError::Stopped : word >> 8;
        const bool passed = word == SiteCode::Passed;
        allPassed = allPassed && passed;
        const QString error = passed ? QString() : engine.siteErrorText(site);
        if (args.flags.contains(QStringLiteral("json"))) {
            QString module;
            int moduleStatus = 0;
            engine.GetSocketModuleId(site, module, moduleStatus);
            quint32 total = 0, sinceReset = 0, moduleTotal = 0, moduleSinceReset = 0;
            engine.GetSocketModuleCounters(site, total, sinceReset, moduleTotal, moduleSinceReset);
            sites.append(QJsonObject{{QStringLiteral("site"), site},
                                     {QStringLiteral("result"), passed ? 0 : 1},
                                     {QStringLiteral("failCode"), failCode},
                                     {QStringLiteral("failText"), passed ? QString() : engine.FailCodeText(failCode)},
                                     {QStringLiteral("error"), error},
                                     {QStringLiteral("module"), module},
                                     {QStringLiteral("insertions"), double(total)}});
        } else {
            out << (passed ? QStringLiteral("Site %1: PASS\n").arg(site)
                           : QStringLiteral("Site %1: FAIL %2 %3\n").arg(site).arg(failCode).arg(error));
        }
    }
    // A read's file receives one site's data, as a single socket's read does;
    // when that site failed, nothing is written.
    QJsonObject saved;
    if (saveRead) {
        int rc = EngineError::NotSupported;
        QString error = QStringLiteral("the site's read failed");
        if (sink.data) {
            engine.buffer() = *sink.data;
            rc = engine.SaveFile(file, saveFormat);
            error = rc == 0 ? QString() : engine.ErrorText(rc);
        }
        allPassed = allPassed && rc == 0;
        saved = QJsonObject{{QStringLiteral("site"), sink.site},
                            {QStringLiteral("path"), file},
                            {QStringLiteral("result"), rc},
                            {QStringLiteral("error"), error}};
        if (!args.flags.contains(QStringLiteral("json")))
            out << (rc == 0 ? QStringLiteral("Site %1: read data saved to %2\n").arg(sink.site).arg(file)
                            : QStringLiteral("Site %1: read data not saved: %2\n").arg(sink.site).arg(error));
        if (sink.data && rc != 0)
            err << error << Qt::endl;
    }
    if (args.flags.contains(QStringLiteral("json"))) {
        QJsonObject result{{QStringLiteral("model"), engine.ProgrammerModel()},
                           {QStringLiteral("device"), engine.DeviceName()},
                           {QStringLiteral("sites"), sites},
                           {QStringLiteral("status"), QJsonArray::fromStringList(sink.status)}};
        if (saveRead)
            result.insert(QStringLiteral("file"), saved);
        printJson(out, QJsonDocument(result));
    }
    out.flush();
    return allPassed ? 0 : 1;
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
    if (command == QLatin1String("models"))
        return modelsCommand(rest, m_out, m_err);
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
                                  QStringLiteral("format"), QStringLiteral("socket"), QStringLiteral("fault"),
                                  QStringLiteral("position"), QStringLiteral("bank"), QStringLiteral("model")},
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
    if (args.values.contains(QStringLiteral("model")))
        if (const int rc = runOnModel(args, codes.value(op), m_out, m_err); rc >= 0)
            return rc;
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
    // A device of a set: the chip at that position and bank (0-based).
    for (const QString& key : {QStringLiteral("position"), QStringLiteral("bank")}) {
        if (!args.values.contains(key))
            continue;
        bool ok = false;
        const int value = args.values.value(key).toInt(&ok);
        if (!ok || value < 0 || value > 31)
            return usage(QStringLiteral("--%1 must be 0..31").arg(key));
        if (key == QLatin1String("position"))
            engine.DataPosition(value);
        else
            engine.BankNumber(value);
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
        const int format = saveFormatOf(args, file, problem);
        if (!problem.isEmpty())
            return usage(problem);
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
