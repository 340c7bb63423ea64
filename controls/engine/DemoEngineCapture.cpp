// Data capture of the demo engine: the engine's capture members, what an
// operation records while recording is on (DataCaptureScope), and the dialog
// that shows the differences of a comparison. The capture and difference
// files are described in DataCapture.h.

#include "DemoEngine.h"

#include "DataCapture.h"
#include "ForwardingNoticeSink.h"
#include "JobFile.h"
#include "ModalRunner.h"
#include "OperationRunner.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace {

QString hex(qint64 value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString operationName(int code)
{
    switch (code) {
    case 0: return QStringLiteral("Secure/Test");
    case 1: return QStringLiteral("Blank");
    case 2: return QStringLiteral("Compare");
    case 3: return QStringLiteral("Erase");
    case 4: return QStringLiteral("Program");
    case 5: return QStringLiteral("Read");
    case 6: return QStringLiteral("Secure");
    case 7: return QStringLiteral("Sum");
    case 8: return QStringLiteral("Test");
    case 9: return QStringLiteral("Verify");
    case 14: return QStringLiteral("Extra");
    case 15: return QStringLiteral("Encrypt");
    default: return QStringLiteral("Operation");
    }
}

// Shows one kind's section of a difference file.
class DataCaptureDifferenceDialog : public QDialog {
public:
    DataCaptureDifferenceDialog(int kind, const QString& source, const QString& destination)
    {
        setObjectName(QStringLiteral("DataCaptureDifferenceDialog"));
        setWindowTitle(QStringLiteral("Data Capture Difference"));
        auto* layout = new QVBoxLayout(this);
        const auto label = [&](const char* name, const QString& text) {
            auto* l = new QLabel(text, this);
            l->setObjectName(QLatin1String(name));
            l->setTextFormat(Qt::PlainText);
            layout->addWidget(l);
        };
        const QString kindName = CaptureKind::name(kind);
        label("lblKind", kindName.isEmpty() ? QStringLiteral("Unknown data kind %1").arg(kind) : kindName);
        label("lblSource", QStringLiteral("Recorded: ") + source);
        label("lblDestination", QStringLiteral("Differences: ") + destination);
        auto* text = new QPlainTextEdit(this);
        text->setObjectName(QStringLiteral("txtDifference"));
        text->setReadOnly(true);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        bool ok = false;
        const QStringList lines = CaptureFile::differenceSection(destination, kind, &ok);
        if (!ok)
            text->setPlainText(QStringLiteral("The difference file %1 cannot be read.").arg(destination));
        else if (lines.isEmpty())
            text->setPlainText(QStringLiteral("No differences in the %1.").arg(kindName.toLower()));
        else
            text->setPlainText(lines.join(QLatin1Char('\n')));
        layout->addWidget(text, 1);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        resize(640, 400);
    }
};

} // namespace

// Records the buffer and communication data of each step as it completes.
class CaptureSink : public ForwardingNoticeSink {
public:
    CaptureSink(EngineNoticeSink* next, DataCaptureRecorder& recorder, const RunContext& context, int code,
                bool executeEntry)
        : ForwardingNoticeSink(next)
        , m_recorder(recorder)
        , m_context(context)
        , m_runner(context)
        , m_code(executeEntry ? -1 : code)
    {
        m_runner.range(m_first, m_last);
    }

    void OperationProgress(int step, int percent) override
    {
        if (percent == 0)
            m_openStep = step;
        ForwardingNoticeSink::OperationProgress(step, percent);
    }

    void OperationComplete(int step) override
    {
        record(step);
        m_openStep = 0;
        ForwardingNoticeSink::OperationComplete(step);
    }

    void finish(int result)
    {
        if (m_openStep != 0)
            m_recorder.append(QStringLiteral("COMM Step %1 Incomplete").arg(m_openStep));
        m_recorder.append(QStringLiteral("COMM Result %1").arg(result));
    }

private:
    // CRC-32 of the buffer bytes of the operation's device range, as a
    // Program writes them or a Read leaves them.
    quint32 rangeCrc() const
    {
        const DataBuffer& buffer = *m_context.buffer;
        const bool fuses = m_context.device->fuseMap;
        quint32 crc = 0;
        char chunk[4096];
        int used = 0;
        for (qint64 a = m_first; a <= m_last; ++a) {
            const qint64 at = m_runner.bufferAddress(a);
            quint8 value =
                at >= 0 && at < qint64(buffer.size()) ? buffer.at(std::size_t(at)) : quint8(buffer.fillValue());
            if (fuses)
                value = value ? 1 : 0;
            chunk[used++] = char(value);
            if (used == int(sizeof chunk)) {
                crc = JobFile::crc32(chunk, used, crc);
                used = 0;
            }
        }
        return JobFile::crc32(chunk, used, crc);
    }

    void buffer(const char* what)
    {
        m_recorder.append(QStringLiteral("BUF %1 %2-%3 %4")
                              .arg(QLatin1String(what), hex(m_first, 6), hex(m_last, 6), hex(rangeCrc(), 8)));
    }

    void record(int step)
    {
        const DeviceInfo& device = *m_context.device;
        const qint64 count = m_last - m_first + 1;
        qint64 sent = 0, received = 0;
        switch (step) {
        case 1: sent = received = qMax(device.pinCount, 8); break; // a probe per pin
        case 2:
            sent = 2;
            received = device.chipId.isEmpty() ? 2 : device.chipId.size();
            break;
        case 3:
        case 19: received = count; break;
        case 4: sent = m_context.settings->eraseByRange == 1 && device.hasRange ? 9 : 1; break;
        case 5:
            if (m_code == 4) {
                sent = count;
                buffer("Write");
            } else {
                sent = received = 2;
            }
            break;
        case 6: sent = 64; break;
        case 7:
        case 8:
            received = count;
            buffer("Verify");
            break;
        case 9: sent = 2; break;
        case 11:
        case 12: {
            const int vectors = m_context.vectors && !m_context.vectors->isEmpty() ? int(m_context.vectors->size())
                                                                                   : device.vectorCount;
            sent = received = vectors;
            break;
        }
        case 13:
            received = count;
            buffer("Read");
            break;
        case 14:
            received = count;
            buffer("Compare");
            break;
        case 15:
            received = 4;
            buffer("Sum");
            break;
        case 23: sent = count; break;
        default: break;
        }
        m_recorder.append(QStringLiteral("COMM Step %1 Sent %2 Received %3").arg(step).arg(sent).arg(received));
    }

    DataCaptureRecorder& m_recorder;
    RunContext m_context;
    OperationRunner m_runner; // for the operation's range and buffer addresses
    int m_code;
    qint64 m_first = 0, m_last = -1;
    int m_openStep = 0;
};

// --- One operation while recording ------------------------------------------------------------

DataCaptureScope::DataCaptureScope(DemoEngine& engine, int code, bool executeEntry)
    : m_engine(engine)
{
    if (!begin(code, executeEntry, !engine.m_jobAnnounced))
        return;
    const DeviceInfo& device = *engine.m_device;
    if (m_newDevice) {
        VirtualChip chip;
        const QString slot = engine.chipSlotKey();
        if (!SocketStore::loadHeader(slot, chip) || chip.fault == ChipFault::None) {
            VirtualChip fresh;
            fresh.device = device.name;
            SocketStore::saveBlank(slot, fresh, device.size, std::uint8_t(device.blankValue));
            engine.m_chipLoaded = false;
        }
    }
    engine.m_sink = sink(engine.m_sink);
    m_installed = true;
}

DataCaptureScope::DataCaptureScope(DemoEngine& engine, int code, bool executeEntry, bool newRun, Site)
    : m_engine(engine)
{
    begin(code, executeEntry, newRun);
}

bool DataCaptureScope::begin(int code, bool executeEntry, bool newRun)
{
    DemoEngine& engine = m_engine;
    DataCaptureRecorder& recorder = engine.m_capture;
    if (!recorder.recording() || !engine.m_device)
        return false;
    m_recording = true;
    m_code = code;
    m_executeEntry = executeEntry;
    if (newRun || !recorder.isOpen())
        recorder.open(engine.m_manualReady && !engine.m_jobPath.isEmpty()
                          ? QFileInfo(engine.m_jobPath).absoluteFilePath()
                          : QString());
    // A new device for a run that programs, blank checks or erases it, so
    // that every recorded run of a job starts alike; unless the operator put
    // a faulty one in (the caller looks at the chip).
    m_newDevice = newRun && (code == 4 || code == 1 || code == 3) && !executeEntry;

    const DeviceInfo& device = *engine.m_device;
    const OperationOptions& o = engine.m_options;
    const DeviceSettings& s = engine.m_settings;
    recorder.append(QStringLiteral("ALGO Device ") + CaptureFile::escape(device.name));
    recorder.append(executeEntry ? QStringLiteral("ALGO Operation E%1 %2")
                                       .arg(code)
                                       .arg(code >= 0 && code < device.executeEntries.size()
                                                ? CaptureFile::escape(device.executeEntries.at(code))
                                                : QStringLiteral("?"))
                                 : QStringLiteral("ALGO Operation %1 %2").arg(code).arg(operationName(code)));
    recorder.append(QStringLiteral("ALGO Options ContinuityCheck=%1 AutoContinuity=%2 AutoSelection=%3 IdCheck=%4 "
                                   "EraseStep=%5 BlankCheckStep=%6 VerifyPasses=%7 TestPasses=%8 Encrypt=%9 ")
                        .arg(int(o.continuityCheck))
                        .arg(int(o.autoContinuity))
                        .arg(o.autoSelection)
                        .arg(int(o.idCheck))
                        .arg(int(o.eraseStep))
                        .arg(int(o.blankCheckStep))
                        .arg(o.verifyPasses)
                        .arg(o.testPasses)
                        .arg(o.cryptOption[1]) +
                    QStringLiteral("Decrypt=%1 SecureStep=%2 SecureTestPasses=%3 VerifySecure=%4 SecurityOption=%5")
                        .arg(o.cryptOption[2])
                        .arg(int(o.secureStep))
                        .arg(o.secureTestPasses)
                        .arg(o.verifySecure)
                        .arg(o.securityOption));
    if (code == 14 && !executeEntry)
        recorder.append(QStringLiteral("ALGO Extra ") + CaptureFile::escape(o.extraOptionString));
    recorder.append(QStringLiteral("ALGO Settings Range=%1-%2 Offset=%3 BigEndian=%4 SetWidth=%5 SetBanks=%6 "
                                   "DataPosition=%7 BankNumber=%8 EraseByRange=%9")
                        .arg(hex(s.rangeStart, 6), hex(s.rangeStop, 6))
                        .arg(s.bufferOffset)
                        .arg(s.bigEndian)
                        .arg(s.setWidth)
                        .arg(s.setBanks)
                        .arg(s.dataPosition)
                        .arg(s.bankNumber)
                        .arg(s.eraseByRange));

    return true;
}

EngineNoticeSink* DataCaptureScope::sink(EngineNoticeSink* next)
{
    if (!m_recording)
        return next;
    delete m_sink;
    m_sink = new CaptureSink(next, m_engine.m_capture, m_engine.runContext(), m_code, m_executeEntry);
    return m_sink;
}

void DataCaptureScope::finish(int result)
{
    if (m_sink && !m_finished)
        m_sink->finish(result);
    m_finished = true;
}

DataCaptureScope::~DataCaptureScope()
{
    if (m_sink) {
        // A single-site operation's result is set by the time its scope ends.
        finish(m_engine.m_lastError);
        if (m_installed)
            m_engine.m_sink = m_sink->next();
        delete m_sink;
    }
    if (m_engine.m_capture.takeFailure())
        m_engine.warn(QStringLiteral("The data capture file %1 cannot be written.").arg(m_engine.m_capture.fileName));
}

// --- The engine's capture members ---------------------------------------------------------------

QString DemoEngine::DataCaptureFileName()
{
    return m_capture.fileName;
}

void DemoEngine::DataCaptureFileName(const QString& name)
{
    if (name == m_capture.fileName)
        return;
    m_capture.fileName = name;
    // Recording goes on into the new file with a capture of its own.
    m_capture.close();
}

QString DemoEngine::DataCaptureFilePath()
{
    return m_capture.filePath;
}

void DemoEngine::DataCaptureFilePath(const QString& path)
{
    m_capture.filePath = path;
}

void DemoEngine::StartDataCapture()
{
    m_capture.start();
    if (m_capture.fileName.isEmpty())
        warn(QStringLiteral("No data capture file is set: nothing is recorded."));
}

void DemoEngine::StopDataCapture()
{
    m_capture.stop();
}

QString DemoEngine::FindDataCaptureFile(const QString& directory)
{
    return CaptureFile::findFor(directory, m_manualReady ? m_jobPath : QString());
}

bool DemoEngine::MatchDataCapture(const QString& freshCapture)
{
    const QString job = m_manualReady ? m_jobPath : QString();
    const QString recordedFile = CaptureFile::findFor(m_capture.filePath, job, {freshCapture});
    if (recordedFile.isEmpty())
        return false;
    const QList<CaptureRecord> fresh = CaptureFile::read(freshCapture);
    const QList<CaptureRecord> recorded = CaptureFile::read(recordedFile);
    const CaptureRecord* now = CaptureFile::captureOf(fresh, job, true);
    const CaptureRecord* then = CaptureFile::captureOf(recorded, job, false);
    return now && then && now->lines == then->lines;
}

bool DemoEngine::CompareDataCapture(int kind, const QString& differenceFile, const QString& recordedFile)
{
    if (CaptureKind::prefix(kind).isEmpty())
        return false;
    const QString job = m_manualReady ? m_jobPath : QString();
    const QList<CaptureRecord> fresh = CaptureFile::read(m_capture.fileName);
    const QList<CaptureRecord> recorded = CaptureFile::read(recordedFile);
    const CaptureRecord* now = CaptureFile::captureOf(fresh, job, true);
    const CaptureRecord* then = CaptureFile::captureOf(recorded, job, true);
    const QStringList before = then ? then->linesOf(kind) : QStringList();
    const QStringList after = now ? now->linesOf(kind) : QStringList();
    QStringList lines;
    if (!then)
        lines << QStringLiteral("- (no capture in %1)").arg(recordedFile);
    if (!now)
        lines << QStringLiteral("+ (no capture in %1)").arg(m_capture.fileName);
    if (then && now)
        lines = CaptureFile::difference(before, after);
    CaptureFile::writeDifference(differenceFile, kind, lines, recordedFile, m_capture.fileName);
    return lines.isEmpty();
}

void DemoEngine::ShowDataCaptureDifference(int kind, const QString& source, const QString& destination)
{
    DataCaptureDifferenceDialog dialog(kind, source, destination);
    runModal(dialog);
}
