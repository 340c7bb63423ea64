// Ledgerline jobs on the demo engine: what a job restores, in which order the
// program hears about it, files that are refused, saves that fail, handler
// job files and the job commands of tessaly-engine.

#include "EngineTestSupport.h"

#include "EngineCli.h"
#include "JobFile.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <sys/resource.h>

namespace {

// Answers the job notices the way the program does and records them.
class JobSink : public RecordingSink {
public:
    DemoEngine* engine = nullptr;
    QString note;                             // handed over on JobNoteRequested
    QString dataFolder, dataFile;             // answers to QueryFilePath / QueryFileName
    QList<std::array<QString, 3>> exportKeys; // section, key, value (kind 4 when the key starts "Selection")
    QStringList importKeys;                   // "section/key" read back on ImportJobSettings
    QMap<QString, QString> imported;          // what they read
    int jobLoadedAnswer = 0;
    int historyAnswer = 0;
    std::function<void()> onJobLoaded;

    void DeviceChanged(const QString& name) override { notices << QStringLiteral("19 ") + name; }
    void FileLocationChanged(const QString& value) override { notices << QStringLiteral("40 ") + value; }
    void BufferCleared() override { notices << QStringLiteral("68"); }
    void JobLoadError(const QString& text) override { notices << QStringLiteral("34 ") + text; }
    void JobSaveError(const QString& text) override { notices << QStringLiteral("35 ") + text; }
    void LogMessage(const QString& text) override { notices << QStringLiteral("84 ") + text; }
    void JobLoadFinished(int ok) override { notices << QStringLiteral("60 %1").arg(ok); }
    void JobNoteChanged(const QString& text, int kind) override
    {
        notices << QStringLiteral("70 %1 ").arg(kind) + text;
    }
    void ConfirmJobHistory(const QString& history, int& answer) override
    {
        notices << QStringLiteral("62 ") + history;
        answer = historyAnswer;
    }
    void JobLoaded(int& answer, int kind) override
    {
        notices << QStringLiteral("71 %1").arg(kind);
        if (onJobLoaded)
            onJobLoaded();
        answer = jobLoadedAnswer;
    }
    void JobNoteRequested() override
    {
        notices << QStringLiteral("69");
        engine->JobNote(note);
    }
    void QueryFilePath(QString& answer) override { answer = dataFolder; }
    void QueryFileName(QString& answer) override
    {
        answer = dataFile.isEmpty() ? QStringLiteral("<Unknown>") : dataFile;
    }
    void ExportJobSettings() override
    {
        notices << QStringLiteral("64");
        for (const auto& [section, key, value] : exportKeys)
            EXPECT_EQ(engine->WriteJobValue(section, key, key.startsWith(QLatin1String("Selection")) ? 4 : 2, {},
                                            int(value.size()), value),
                      0);
    }
    void ImportJobSettings() override
    {
        notices << QStringLiteral("65");
        for (const QString& path : importKeys) {
            QString value;
            int size = 0;
            EXPECT_EQ(engine->ReadJobValue(path.section('/', 0, 0), path.section('/', 1), 2, {}, size, value), 0);
            imported.insert(path, value);
        }
        engine->ImportFinished();
    }

    // Notice codes only, for order checks ("19", "55", "71", ...).
    QStringList codes() const
    {
        QStringList out;
        for (const QString& n : notices)
            out << n.section(' ', 0, 0);
        return out;
    }
};

struct JobFixture {
    std::unique_ptr<DemoEngine> engine;
    JobSink sink;

    JobFixture() { restart(); }
    void restart()
    {
        engine = std::make_unique<DemoEngine>();
        EXPECT_EQ(engine->LoadAlgorithmDatabase(QStringLiteral("corvanealg.db")), 0);
        engine->setNoticeSink(&sink);
        sink.engine = engine.get();
        sink.clear();
    }
    void select(const QString& device)
    {
        QString name = device;
        ASSERT_EQ(engine->SelectDeviceByName(name), 0);
    }
    QString path(const QString& name) const { return TestEnvironment::tempRoot() + QLatin1Char('/') + name; }
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray bufferOf(DemoEngine& engine)
{
    return QByteArray(reinterpret_cast<const char*>(engine.buffer().data()), qsizetype(engine.buffer().size()));
}

// What a loaded job must give back, read from the engine.
struct EngineSetup {
    QString device;
    QList<int> settings;
    quint32 checksum = 0;
    int bufferSize = 0;
    QByteArray buffer;
    QString marker;
    bool operator==(const EngineSetup&) const = default;
};

EngineSetup setupOf(DemoEngine& e)
{
    return {e.DeviceName(),
            {e.SetWidth(),
             e.SetBanks(),
             e.SetMode(),
             e.DataPosition(),
             e.BankNumber(),
             e.RangeStart(),
             e.RangeStop(),
             e.BufferOffset(),
             e.BigEndian(),
             e.VectorSeed(),
             e.VectorXValue(),
             e.Radix(),
             e.ChecksumMethod(),
             e.ChecksumType(),
             e.DefaultBufferValue(),
             e.ClearBufferBeforeRead(),
             e.JobVerifyChecksum(),
             e.VerifyPasses(),
             e.EraseByRange(),
             e.CryptOption(1)},
            e.BufferChecksum(),
            e.BufferSize(),
            bufferOf(e),
            e.MarkerLineText(1)};
}

// A manual job with non-default settings, part of the buffer loaded and a
// few program keys (the first write of a key wins).
EngineSetup prepareJob(JobFixture& f)
{
    f.select(QStringLiteral("M27C1024"));
    f.engine->DefaultBufferValue(0x5A);
    f.engine->SetWidth(2);
    f.engine->SetMode(1);
    f.engine->DataPosition(1);
    const QString data = f.path(QStringLiteral("pump.bin"));
    writeAll(data, randomBytes(4096, 7));
    EXPECT_EQ(f.engine->LoadFile(data, 0), 0);
    f.engine->BigEndian(1);
    f.engine->RangeStart(0x100);
    f.engine->RangeStop(0x1FFF);
    f.engine->BufferOffset(16);
    f.engine->VectorSeed(1234);
    f.engine->VectorXValue(3);
    f.engine->Radix(1);
    f.engine->ChecksumMethod(1);
    f.engine->ChecksumType(2);
    f.engine->JobVerifyChecksum(true);
    f.engine->VerifyPasses(2);
    f.engine->EraseByRange(1);
    f.engine->CryptOption(1, 1);
    f.engine->MarkerLineText(1, QStringLiteral("LOT 42"));
    f.sink.note = QStringLiteral("12/13/2026    09:00:00\r\nSoftware Revision: 1.0.0\r\nAuthor: ann\r\nsecond\r\n"
                                 "12/12/2026    08:00:00\r\nSoftware Revision: 1.0.0\r\nAuthor: bob\r\nfirst");
    f.sink.dataFolder = TestEnvironment::tempRoot();
    f.sink.dataFile = QStringLiteral("pump.bin");
    f.sink.exportKeys = {
        {"JobInfo", "ActiveTab", "&Verify"},        {"GUI-Program", "Selection0", "Program & Verify"},
        {"GUI-Program", "EnableSelection0", "1"},   {"GUI-Program", "Selection0", "No_Content"},
        {"GUI-Secure", "Selection0", "No_Content"}, {"GUI-Program", "Selection1", "with = and : and\nnew line"}};
    return setupOf(*f.engine);
}

} // namespace

TEST(JobStore, BothEncodingsRestoreTheWholeJobInTheProgramsOrder)
{
    for (const int binary : {0, 1}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        JobFixture f;
        const EngineSetup saved = prepareJob(f);
        f.engine->JobFileBinary(binary);
        const QString job = f.path(QStringLiteral("pump.corvane"));
        f.sink.clear();
        ASSERT_EQ(f.engine->SaveJobFile(job), 0);
        EXPECT_TRUE(f.engine->ManualJobReady());
        EXPECT_EQ(f.sink.codes().mid(0, 2), (QStringList{"64", "69"}));
        EXPECT_EQ(readAll(job).startsWith("[Ledgerline]"), binary == 0);
        const quint32 crc = f.engine->JobFileCrc();

        f.restart();
        f.select(QStringLiteral("27C64"));
        f.sink.clear();
        f.sink.importKeys = {
            "JobInfo/ActiveTab",     "GUI-Program/Selection0", "GUI-Program/Selection1", "gui-program/enableselection0",
            "GUI-Secure/Selection0", "GUI-Erase/Selection0",   "JobInfo/CorvaneType",    "JobInfo/Date"};
        ASSERT_EQ(f.engine->LoadJobFile(job), 0);

        EXPECT_EQ(setupOf(*f.engine), saved);
        EXPECT_EQ(f.engine->JobFileCrc(), crc);
        EXPECT_TRUE(f.engine->ManualJobReady());
        // Device first (the program reloads its window), then the settings and
        // the buffer, then JobLoaded, the note and the import.
        const QStringList codes = f.sink.codes();
        const auto at = [&](const char* code) { return codes.indexOf(QLatin1String(code)); };
        ASSERT_GE(at("19"), 0);
        EXPECT_EQ(f.sink.notices[at("19")], "19 M27C1024");
        EXPECT_LT(at("19"), at("28"));
        EXPECT_LT(at("28"), at("55"));
        EXPECT_LT(at("41"), at("55"));
        EXPECT_LT(at("55"), at("71"));
        EXPECT_LT(at("71"), at("70"));
        EXPECT_LT(at("70"), at("65"));
        EXPECT_EQ(codes.count("62"), 0); // saved by this same software
        EXPECT_TRUE(f.sink.notices.contains("41 pump.bin"));
        EXPECT_TRUE(f.sink.notices.contains("71 1"));
        EXPECT_EQ(f.sink.notices[at("70")],
                  QStringLiteral("70 1 ") +
                      QStringLiteral("12/13/2026    09:00:00\r\nSoftware Revision: 1.0.0\r\nAuthor: ann\r\n"
                                     "second\r\n12/12/2026    08:00:00\r\nSoftware Revision: 1.0.0\r\n"
                                     "Author: bob\r\nfirst"));
        EXPECT_EQ(f.sink.imported["JobInfo/ActiveTab"], "&Verify");
        EXPECT_EQ(f.sink.imported["GUI-Program/Selection0"], "Program & Verify");
        EXPECT_EQ(f.sink.imported["GUI-Program/Selection1"], "with = and : and\nnew line");
        EXPECT_EQ(f.sink.imported["gui-program/enableselection0"], "1");
        EXPECT_EQ(f.sink.imported["GUI-Secure/Selection0"], "No_Content");
        EXPECT_EQ(f.sink.imported["GUI-Erase/Selection0"], "");
        EXPECT_EQ(f.sink.imported["JobInfo/CorvaneType"], "Lgr");
        EXPECT_FALSE(f.sink.imported["JobInfo/Date"].isEmpty());

        // Loaded again over changes on the same device, it gives the same setup.
        f.engine->SetWidth(1);
        f.engine->BigEndian(0);
        f.engine->VerifyPasses(0);
        f.engine->MarkerLineText(1, QStringLiteral("other"));
        ASSERT_EQ(f.engine->LoadJobFile(job), 0);
        EXPECT_EQ(setupOf(*f.engine), saved);
    }
}

TEST(JobStore, SilentSaveInTheOtherEncodingKeepsTheCrcAndLeavesOtherFilesAlone)
{
    JobFixture f;
    prepareJob(f);
    const QString job = f.path(QStringLiteral("pump.corvane"));
    ASSERT_EQ(f.engine->SaveJobFile(job), 0);
    const quint32 crc = f.engine->JobFileCrc();
    f.restart();
    f.sink.note = QStringLiteral("changed by nobody"); // a silent save hands over the job's own note
    ASSERT_EQ(f.engine->LoadJobFile(job), 0);
    f.sink.note = f.sink.notices.filter(QRegularExpression("^70 ")).value(0).mid(5);

    f.engine->JobFileBinary(1);
    f.engine->SilentJobSave(true);
    ASSERT_EQ(f.engine->SaveJobFile(job), 0);
    EXPECT_FALSE(readAll(job).startsWith("[Ledgerline]"));
    EXPECT_EQ(f.engine->JobFileCrc(), crc);

    // The silent save after a load that failed never writes that file.
    const QString other = f.path(QStringLiteral("other.corvane"));
    writeAll(other, "not a job");
    EXPECT_NE(f.engine->LoadJobFile(other), 0);
    EXPECT_EQ(f.engine->SaveJobFile(other), JobResult::NotCurrent);
    EXPECT_EQ(readAll(other), "not a job");
    f.engine->SilentJobSave(false);

    f.restart();
    ASSERT_EQ(f.engine->LoadJobFile(job), 0);
    EXPECT_EQ(f.engine->JobFileCrc(), crc);
}

TEST(JobStore, OtherSoftwareIsConfirmedAndRevisionsAreKeptNewestFirst)
{
    JobFixture f;
    prepareJob(f);
    f.engine->ApplicationVersion(QStringLiteral("1.0.0"));
    const QString job = f.path(QStringLiteral("pump.corvane"));
    ASSERT_EQ(f.engine->SaveJobFile(job), 0);

    f.restart();
    f.engine->ApplicationVersion(QStringLiteral("2.0.0"));
    f.sink.historyAnswer = -10;
    EXPECT_EQ(f.engine->LoadJobFile(job), JobResult::Refused);
    EXPECT_TRUE(f.sink.notices.contains("62 Tessaly 1.0.0, demo engine 3.2.21"));
    EXPECT_EQ(f.engine->BufferSize(), 0);
    EXPECT_FALSE(f.engine->ManualJobReady());

    f.sink.clear();
    f.sink.historyAnswer = 0;
    ASSERT_EQ(f.engine->LoadJobFile(job), 0);
    EXPECT_LT(f.sink.codes().indexOf("70"), f.sink.codes().indexOf("62"));
    EXPECT_LT(f.sink.codes().indexOf("62"), f.sink.codes().indexOf("65"));
    ASSERT_EQ(f.engine->SaveJobFile(job), 0);
    JobDocument doc;
    ASSERT_TRUE(JobFile::read(job, doc).ok());
    EXPECT_EQ(doc.value("Revisions", "1"), "Tessaly 2.0.0, demo engine 3.2.21");
    EXPECT_EQ(doc.value("Revisions", "2"), "Tessaly 1.0.0, demo engine 3.2.21");
    EXPECT_FALSE(doc.has("Revisions", "3"));

    // A job the program refuses (JobLoaded answered 1) is not taken.
    f.restart();
    f.engine->ApplicationVersion(QStringLiteral("2.0.0"));
    f.sink.jobLoadedAnswer = 1;
    EXPECT_EQ(f.engine->LoadJobFile(job), JobResult::Refused);
    EXPECT_FALSE(f.engine->ManualJobReady());
    EXPECT_EQ(f.sink.codes().count("65"), 0);
}

// --- The previous format -----------------------------------------------------------------------------

namespace {

// Writes the version-1 job of tests/data: text only, the CRC of everything
// before it on the last line, no revisions, options or marker settings.
QByteArray versionOneJob()
{
    QByteArray text = "[Ledgerline]\nVersion=1\n\n[JobInfo]\nCorvaneType=Lgr\nDate=06/01/2025\nTime=14:30:00\n"
                      "User=ann\nNote=06/01/2025    14:30:00\\r\\nSoftware Revision: 0.9.0\\r\\nAuthor: ann\\r\\n"
                      "first run\n\n[Device]\nName=27C64\nSetWidth=1\nSetBanks=1\nSetMode=0\nRangeStart=0\n"
                      "RangeStop=4095\nBufferOffset=0\nBigEndian=0\nRadix=1\n\n[Checksum]\nMethod=0\nType=0\n\n"
                      "[Buffer]\nFile=/data/old/pump.hex\nHasData=1\nLoaded=0-3F\nChecksum=0\nFileType=1\n\n"
                      "[Keys:JobInfo]\nActiveTab=&Program\n\n[Keys:GUI-Program]\nSelection0:note=Program\n"
                      "EnableSelection0=1\n\n[Data]\nFill=FF\nSize=8192\n";
    QByteArray bytes(64, 0);
    quint32 sum = 0;
    for (int i = 0; i < 64; ++i) {
        bytes[i] = char(i * 7 + 3);
        sum += quint8(bytes[i]);
    }
    text.replace("Checksum=0\n", "Checksum=" + QByteArray::number(sum + 0xFF * (8192 - 64), 16).toUpper() + "\n");
    text += "00000000 " + bytes.left(32).toHex().toUpper() + "\n";
    text += "00000020 " + bytes.mid(32).toHex().toUpper() + "\n";
    const quint32 crc = JobFile::crc32(text.constData(), text.size());
    text += "Crc=" + QByteArray::number(crc, 16).toUpper().rightJustified(8, '0') + "\n";
    return text;
}

const QString kVersionOneFile = QStringLiteral(TESSALY_TEST_DATA_DIR "/job-version1.corvane");

} // namespace

TEST(JobStore, PreviousVersionFileIsWhatItsGeneratorWrites)
{
    // TESSALY_WRITE_TEST_DATA=1 writes the file again after a format change.
    if (qEnvironmentVariableIntValue("TESSALY_WRITE_TEST_DATA") == 1)
        writeAll(kVersionOneFile, versionOneJob());
    EXPECT_EQ(readAll(kVersionOneFile), versionOneJob());
}

TEST(JobStore, PreviousVersionLoadsWith50)
{
    JobFixture f;
    f.sink.importKeys = {"GUI-Program/Selection0", "JobInfo/ActiveTab"};
    EXPECT_EQ(f.engine->LoadJobFile(kVersionOneFile), JobResult::OlderVersion);
    EXPECT_EQ(f.engine->DeviceName(), "27C64");
    EXPECT_EQ(f.engine->RangeStop(), 4095);
    EXPECT_EQ(f.engine->Radix(), 1);
    EXPECT_EQ(f.engine->BufferSize(), 8192);
    quint32 sum = 0xFF * (8192 - 64);
    for (int i = 0; i < 64; ++i)
        sum += quint8(i * 7 + 3);
    EXPECT_EQ(f.engine->BufferChecksum(), sum);
    EXPECT_EQ(f.engine->buffer().at(1), 10);
    EXPECT_EQ(f.sink.imported["GUI-Program/Selection0"], "Program");
    EXPECT_EQ(f.sink.imported["JobInfo/ActiveTab"], "&Program");
    EXPECT_TRUE(f.sink.notices.contains("41 pump.hex"));
    EXPECT_TRUE(f.sink.notices.contains("40 /data/old"));
    EXPECT_TRUE(f.engine->ManualJobReady());
    EXPECT_EQ(f.engine->LgrVersion(), "1");
    EXPECT_EQ(f.engine->OpenJobFile(kVersionOneFile), JobResult::OlderVersion);
    f.engine->CloseJobFile();

    // Saved again, it is of the current version.
    const QString copy = f.path(QStringLiteral("pump.corvane"));
    ASSERT_EQ(f.engine->SaveJobFile(copy), 0);
    f.restart();
    EXPECT_EQ(f.engine->LoadJobFile(copy), 0);
    EXPECT_EQ(f.engine->buffer().at(1), 10);
}

// --- Files that are refused --------------------------------------------------------------------------

TEST(JobStore, DamagedForeignAndUnknownFilesAreRefusedAndChangeNothing)
{
    JobFixture f;
    prepareJob(f);
    const QString textJob = f.path(QStringLiteral("good.corvane"));
    ASSERT_EQ(f.engine->SaveJobFile(textJob), 0);
    f.engine->JobFileBinary(1);
    const QString binaryJob = f.path(QStringLiteral("good-binary.corvane"));
    ASSERT_EQ(f.engine->SaveJobFile(binaryJob), 0);
    const QByteArray text = readAll(textJob);
    const QByteArray binary = readAll(binaryJob);

    // A valid file (right CRC) for a device the database does not hold, and an
    // automated-handler job where a manual job is asked for.
    JobDocument doc;
    ASSERT_TRUE(JobFile::read(textJob, doc).ok());
    doc.set("Device", "Name", "NoSuchPart");
    QString error;
    ASSERT_TRUE(JobFile::write(f.path("unknown.corvane"), doc, false, error));
    doc.set("Device", "Name", "M27C1024");
    doc.set("JobInfo", "CorvaneType", "LgrAuto");
    ASSERT_TRUE(JobFile::write(f.path("auto.corvane"), doc, true, error));

    QByteArray tamperedText = text;
    const qsizetype record = tamperedText.indexOf("\n00000000 ") + 12;
    tamperedText[record] = tamperedText[record] == '0' ? '1' : '0';
    QByteArray tamperedBinary = binary;
    tamperedBinary[binary.size() - 100] = char(~binary[binary.size() - 100]);
    QByteArray newer = text;
    newer.replace("Version=2", "Version=3");

    struct Case {
        const char* name;
        QByteArray content; // written to name unless empty
        int result;
        const char* text;
    };
    const Case cases[] = {
        {"truncated-text.corvane", text.left(text.size() / 2), JobResult::Damaged, "ends early"},
        {"truncated-binary.corvane", binary.left(binary.size() - 100), JobResult::Damaged, "ends early"},
        {"header-only.corvane", "[Ledg", JobResult::Damaged, "ends early"},
        {"tampered-text.corvane", tamperedText, JobResult::Damaged, "does not match its CRC"},
        {"tampered-binary.corvane", tamperedBinary, JobResult::Damaged, "does not match its CRC"},
        {"foreign.corvane", "PK\x03\x04 some archive", JobResult::NotAJob, "is not a Ledgerline job file"},
        {"image.hex", ":0400000001020304F2\n", JobResult::NotAJob, "is not a Ledgerline job file"},
        {"newer.corvane", newer, JobResult::Newer, "job format 3"},
        {"unknown.corvane", {}, JobResult::UnknownDevice, "NoSuchPart"},
        {"auto.corvane", {}, JobResult::WrongKind, "not a manual job"},
        {"missing.corvane", {}, JobResult::NotFound, "was not found"},
    };

    // The current setup: a loaded job.
    f.restart();
    ASSERT_EQ(f.engine->LoadJobFile(textJob), 0);
    const EngineSetup before = setupOf(*f.engine);
    const quint32 crc = f.engine->JobFileCrc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = f.path(QLatin1String(c.name));
        if (!c.content.isEmpty())
            writeAll(path, c.content);
        f.sink.clear();
        EXPECT_EQ(f.engine->LoadJobFile(path), c.result);
        ASSERT_EQ(f.sink.codes(), (QStringList{"34", "60"}));
        EXPECT_TRUE(f.sink.notices[0].contains(QLatin1String(c.text))) << f.sink.notices[0].toStdString();
        EXPECT_EQ(f.sink.notices[1], "60 0");
        EXPECT_EQ(setupOf(*f.engine), before);
        EXPECT_EQ(f.engine->JobFileCrc(), crc);
        EXPECT_TRUE(f.engine->ManualJobReady());
        // As a handler file to open, only the ones that are whole files open.
        const bool whole = c.result == JobResult::UnknownDevice || c.result == JobResult::WrongKind;
        f.sink.clear();
        const int opened = f.engine->OpenJobFile(path);
        EXPECT_EQ(opened == 0, whole);
        if (!whole) {
            EXPECT_TRUE(f.engine->ErrorText(opened).contains(QLatin1String(c.text)));
        }
        EXPECT_TRUE(f.sink.notices.isEmpty()); // the program decides what to show
        f.engine->CloseJobFile();
    }

    // With the engine's messages off the error goes to the log only.
    f.engine->ShowMessages(false);
    f.sink.clear();
    EXPECT_EQ(f.engine->LoadJobFile(f.path("missing.corvane")), JobResult::NotFound);
    EXPECT_EQ(f.sink.codes(), (QStringList{"84", "60"}));
}

// --- Atomic saves ------------------------------------------------------------------------------------

TEST(JobStore, SaveThatFailsMidwayLeavesThePreviousJob)
{
    JobFixture f;
    prepareJob(f);
    const QString job = f.path(QStringLiteral("pump.corvane"));
    ASSERT_EQ(f.engine->SaveJobFile(job), 0);
    const QByteArray previous = readAll(job);
    const quint32 crc = f.engine->JobFileCrc();

    // A file size limit makes the disk "full" halfway through the new file.
    f.sink.note = QStringLiteral("a new note");
    f.sink.clear();
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = rlim_t(previous.size() / 2);
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = f.engine->SaveJobFile(job);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, JobResult::WriteFailed);
    ASSERT_EQ(f.sink.codes().filter("35").size(), 1);
    EXPECT_TRUE(f.sink.notices.filter(QRegularExpression("^35 ")).first().contains("pump.corvane"));
    EXPECT_EQ(readAll(job), previous);
    EXPECT_EQ(QDir(TestEnvironment::tempRoot()).entryList({"pump.corvane*"}, QDir::Files | QDir::Hidden),
              QStringList{"pump.corvane"});
    EXPECT_EQ(f.engine->JobFileCrc(), crc);
}

// --- Handler job files -------------------------------------------------------------------------------

TEST(JobStore, HandlerJobFilesKeepTheirKeysAndTheManualJobsCrc)
{
    JobFixture f;
    int size = 0;
    QString value;
    EXPECT_NE(f.engine->CreateAutoJobFile(f.path("early.lgrauto")), 0); // no manual job yet
    EXPECT_EQ(f.engine->WriteJobValue("JobInfo", "LgrFileName", 2, {}, 1, "x"), JobResult::NoJob);
    EXPECT_EQ(f.engine->ReadJobValue("JobInfo", "LgrFileName", 2, {}, size, value), JobResult::NoJob);

    prepareJob(f);
    const QString manual = f.path(QStringLiteral("pump.corvane"));
    ASSERT_EQ(f.engine->SaveJobFile(manual), 0);
    const quint32 manualCrc = f.engine->JobFileCrc();

    const QString autoFile = f.path(QStringLiteral("line3.lgrauto"));
    f.sink.note = QStringLiteral("auto note");
    ASSERT_EQ(f.engine->CreateAutoJobFile(autoFile), 0);
    EXPECT_EQ(f.engine->WriteJobValue("JobInfo", "LgrFileName", 2, {}, int(manual.size()), manual), 0);
    EXPECT_EQ(f.engine->WriteJobValue("Skua", "PrimarySource", 2, {}, 4, "Tray"), 0);
    EXPECT_EQ(f.engine->WriteJobValue("Skua", "PrimarySource", 2, {}, 4, "Tape"), 0); // first write stays
    EXPECT_EQ(f.engine->WriteJobValue("JobInfo", "CorvaneType", 2, {}, 3, "Lgr"), JobResult::BadKey);
    EXPECT_EQ(f.engine->WriteJobValue("Skua", "Odd", 3, {}, 1, "x"), JobResult::BadKey);
    f.engine->CloseJobFile();
    ASSERT_TRUE(QFile::exists(autoFile));

    f.restart();
    ASSERT_EQ(f.engine->OpenJobFile(autoFile), 0);
    EXPECT_TRUE(f.engine->JobFileValid());
    const auto read = [&](const char* section, const char* key) {
        QString v;
        int n = 0;
        EXPECT_EQ(f.engine->ReadJobValue(section, key, 2, {}, n, v), 0);
        EXPECT_EQ(n, v.size());
        return v;
    };
    EXPECT_EQ(read("JobInfo", "CorvaneType"), "LgrAuto");
    EXPECT_EQ(read("JobInfo", "Note"), "auto note");
    EXPECT_EQ(read("JobInfo", "LgrFileName"), manual);
    EXPECT_EQ(read("Skua", "PrimarySource"), "Tray");
    EXPECT_EQ(read("Skua", "Missing"), "");
    const quint32 stored = f.engine->JobFileCrc();
    EXPECT_EQ(stored, manualCrc ^ f.engine->JobCrcMask());
    f.engine->CloseJobFile();
    EXPECT_FALSE(f.engine->JobFileValid());

    // The program's integrity check on JobLoaded passes through the mask.
    bool passed = false;
    f.sink.onJobLoaded = [&] {
        const quint32 loaded = f.engine->JobFileCrc();
        passed = loaded != stored && stored == (f.engine->JobCrcMask() ^ loaded);
    };
    ASSERT_EQ(f.engine->LoadJobFile(manual), 0);
    EXPECT_TRUE(passed);

    // A failed integrity check refuses the job.
    f.sink.onJobLoaded = [&] { f.engine->JobIntegrityOk(false); };
    EXPECT_EQ(f.engine->LoadJobFile(manual), JobResult::Refused);
    EXPECT_FALSE(f.engine->ManualJobReady());

    const QString inlineFile = f.path(QStringLiteral("line4.lgrinline"));
    ASSERT_EQ(f.engine->CreateInlineJobFile(inlineFile), 0);
    EXPECT_EQ(f.engine->WriteJobValue("Inline", "Entry1", 2, {}, 12, "pump.corvane"), 0);
    f.engine->CloseJobFile();
    ASSERT_EQ(f.engine->OpenJobFile(inlineFile), 0);
    EXPECT_TRUE(f.engine->JobFileValid());
    EXPECT_EQ(read("JobInfo", "CorvaneType"), "LgrInline");
    EXPECT_EQ(read("Inline", "Entry1"), "pump.corvane");
    f.engine->CloseJobFile();
}

// --- tessaly-engine job --------------------------------------------------------------------------------

namespace { } // namespace

TEST(JobStore, CliMakesShowsAndChecksJobs)
{
    const QString data = TestEnvironment::tempRoot() + QStringLiteral("/pump.bin");
    writeAll(data, randomBytes(1000, 3));
    for (const bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        const QString job = TestEnvironment::tempRoot() + (binary ? "/b.corvane" : "/t.corvane");
        QStringList make{"job", "make", "--device", "27C256", "--file", data, "--note", "line one\nline two", job};
        if (binary)
            make.insert(2, "--binary");
        CliRun run = cli(make);
        ASSERT_EQ(run.rc, 0) << run.err.toStdString();

        run = cli({"job", "show", job, "--json"});
        ASSERT_EQ(run.rc, 0) << run.err.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
        EXPECT_EQ(o["kind"].toString(), "Lgr");
        EXPECT_EQ(o["device"].toString(), "27C256");
        EXPECT_EQ(o["dataPattern"].toString(), "pump.bin");
        EXPECT_EQ(o["size"].toInt(), 32768);
        quint32 sum = 0;
        for (char c : randomBytes(1000, 3))
            sum += quint8(c);
        EXPECT_EQ(o["checksum"].toDouble(), double(sum + 0xFF * (32768 - 1000)));
        EXPECT_EQ(o["note"].toString(), "line one\nline two");
        EXPECT_EQ(o["encoding"].toString(), binary ? "binary" : "text");
        EXPECT_TRUE(o["keys"].isArray());
        EXPECT_EQ(cli({"job", "check", job}).rc, 0);

        QByteArray bytes = readAll(job);
        writeAll(job, bytes.left(bytes.size() - 40));
        run = cli({"job", "check", job});
        EXPECT_EQ(run.rc, 1);
        EXPECT_TRUE(run.err.contains("ends early")) << run.err.toStdString();
        EXPECT_EQ(cli({"job", "show", job}).rc, 1);
    }
    const QJsonObject old =
        QJsonDocument::fromJson(cli({"job", "show", kVersionOneFile, "--json"}).out.toUtf8()).object();
    EXPECT_EQ(old["version"].toInt(), 1);
    EXPECT_EQ(old["keys"].toArray().size(), 3);
    EXPECT_TRUE(cli({"job", "check", kVersionOneFile}).out.contains("previous version"));
    EXPECT_EQ(cli({"job", "make", "--file", data, "x.corvane"}).rc, 64);
    EXPECT_EQ(cli({"job", "rename", "x.corvane"}).rc, 64);
    EXPECT_EQ(cli({"job", "make", "--device", "NoSuchPart", "--file", data, "x.corvane"}).rc, 2);
}
