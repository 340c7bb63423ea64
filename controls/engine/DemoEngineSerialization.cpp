// Serialization on the DEMO programmer: the settings of the Serialization
// dialog, the values the program and the handlers read back, and the serial
// number each programmed device gets. Simple serialization is done here in
// full; complex serialization needs the serialization program of a real
// programming station, so its settings are kept but a Program with them is
// refused. No outside program is ever started.

#include "DemoEngine.h"

namespace {

// Result of a Program refused or failed by serialization (counted as a failure without a category).
constexpr int kSerializationFailed = 62;

const QString kComplexRefused =
    QStringLiteral("Complex serialization needs the serialization program of a real programming station. "
                   "The DEMO programmer runs no serialization program: choose simple serialization or none.");

qint64 toNumber(const QVariant& value, qint64 otherwise)
{
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    return ok ? n : otherwise;
}

// The settings the dialog hands over, each list index as the engine keeps it.
SerialSettings serialSettings(int type, int sizeIndex, const QString& dataFile, int skipIndex, int byteOrderIndex,
                              bool verify, const QString& logFile, bool retryFailed, int radix,
                              const QString& firstSerial, const QString& lastSerial, const QString& program,
                              int compatibilityIndex)
{
    SerialSettings s;
    s.type = type;
    s.sizeIndex = sizeIndex;
    s.dataFile = dataFile;
    s.skipIndex = skipIndex == 1 ? 1 : 0;
    s.byteOrderIndex = byteOrderIndex == 1 ? 1 : 0;
    s.verify = verify;
    s.logFile = logFile;
    s.retryFailed = retryFailed;
    s.radix = radix == 1 ? 1 : 0;
    s.firstSerial = firstSerial;
    s.lastSerial = lastSerial;
    s.program = program;
    s.compatibilityIndex = compatibilityIndex == 1 ? 1 : 0;
    return s;
}

// --- A job's [Serialization] section ---------------------------------------------------------

const QString kJobSection = QStringLiteral("Serialization");

// The settings a job keeps and the buffer address as SetSerialization takes
// it (in the radix); false with bad naming the first entry that is not a number.
bool jobSerialSettings(const JobDocument& doc, SerialSettings& s, QString& addressText, QString& bad)
{
    const auto integer = [&](const char* key, qint64 fallback) {
        const QString name = QLatin1String(key);
        if (!doc.has(kJobSection, name))
            return fallback;
        bool ok = false;
        const qint64 v = doc.value(kJobSection, name).toLongLong(&ok);
        if (!ok && bad.isEmpty())
            bad = QStringLiteral("[%1] %2").arg(kJobSection, name);
        return ok ? v : fallback;
    };
    const auto text = [&](const char* key) { return doc.value(kJobSection, QLatin1String(key)); };
    s = serialSettings(int(integer("Type", -1)), int(integer("SizeIndex", 0)), text("DataFile"),
                       int(integer("SkipIndex", 0)), int(integer("ByteOrderIndex", 0)), integer("Verify", 0) != 0,
                       text("LogFile"), integer("RetryFailed", 0) != 0, int(integer("Radix", 0)), text("FirstSerial"),
                       text("LastSerial"), text("Program"), int(integer("CompatibilityIndex", 0)));
    const qint64 address = integer("BufferAddress", 0);
    addressText = address < 0 ? QString::number(address) : QString::number(address, s.radix == 1 ? 16 : 10);
    return bad.isEmpty();
}

} // namespace

int DemoEngine::SetSerialization(int type, int sizeIndex, const QString& dataFile, const QString& bufferAddressText,
                                 int skipIndex, int byteOrderIndex, bool verify, const QString& logFile,
                                 bool retryFailed, int radix, const QString& firstSerial, const QString& lastSerial,
                                 const QString& program, int compatibilityIndex)
{
    const SerialSettings s = serialSettings(type, sizeIndex, dataFile, skipIndex, byteOrderIndex, verify, logFile,
                                            retryFailed, radix, firstSerial, lastSerial, program, compatibilityIndex);
    QString error;
    if (const int rc = m_serial.configure(s, bufferAddressText, error)) {
        // The program shows its own box for a refused hand-over; the reason goes to the log.
        setError(kSerializationFailed, error);
        status(QStringLiteral("Serialization refused: ") + error);
        return rc;
    }
    status(m_serial.isSimple()
               ? QStringLiteral("Simple serialization: next serial number %1").arg(m_serial.textOf(m_serial.next()))
               : QStringLiteral("Complex serialization settings kept"));
    return 0;
}

QString DemoEngine::SerialDataFile()
{
    return m_serial.settings().dataFile;
}

QString DemoEngine::SerialLogFile()
{
    return m_serial.settings().logFile;
}

QString DemoEngine::FirstSerialNumber()
{
    return m_serial.settings().firstSerial;
}

QString DemoEngine::LastSerialNumber()
{
    return m_serial.settings().lastSerial;
}

QString DemoEngine::SerialProgram()
{
    return m_serial.settings().program;
}

QString DemoEngine::SerialBufferAddress()
{
    return QString::number(m_serial.settings().bufferAddress);
}

int DemoEngine::SerialNumberSizeIndex()
{
    return m_serial.settings().sizeIndex;
}

int DemoEngine::SerialBytesToSkip()
{
    return m_serial.settings().skipIndex;
}

int DemoEngine::SerialByteOrder()
{
    return m_serial.settings().byteOrderIndex;
}

bool DemoEngine::SerialRetryFailed()
{
    return m_serial.settings().retryFailed;
}

int DemoEngine::SerialRadix()
{
    return m_serial.settings().radix;
}

int DemoEngine::SerialCompatMode()
{
    return m_serial.settings().compatibilityIndex;
}

bool DemoEngine::SerializationAvailable()
{
    // Serial numbers go into devices programmed from the buffer.
    return m_device && m_device->storesData() && m_device->canProgram && !m_device->mainOperationIsTest;
}

int DemoEngine::SerializationConfigured(QVariant& value)
{
    if (!m_serial.configured())
        return 0;
    value = m_serial.settings().type;
    return 1;
}

int DemoEngine::SerializationType()
{
    // The kind the dialog shows first: 0 simple, 1 complex, 2 none.
    return m_serial.isSimple() ? 0 : m_serial.isComplex() ? 1 : 2;
}

QVariant DemoEngine::SerializationValue(const QVariant& /*value*/)
{
    return m_serial.next();
}

QString DemoEngine::SerialNumberText(const QString& text, const QVariant& value)
{
    return text + m_serial.textOf(toNumber(value, m_serial.next()));
}

void DemoEngine::SerializationStepA(const QVariant& value)
{
    // Moves on by the given number of serial numbers (one when none is given).
    const qint64 steps = qMax<qint64>(1, toNumber(value, 1));
    m_serial.setNext(m_serial.next() + steps * m_serial.step());
}

void DemoEngine::SerializationStepB(const QVariant& value)
{
    // Takes numbers back, so that a retried device gets its number again.
    const qint64 steps = qMax<qint64>(1, toNumber(value, 1));
    m_serial.setNext(m_serial.next() - steps * m_serial.step());
}

void DemoEngine::SerializationRecord(const QString& text, const QVariant& a, const QVariant& b)
{
    if (m_serial.configured())
        m_serial.appendLog(text + QStringLiteral("  ") + a.toString() + QStringLiteral("  ") + b.toString());
}

QVariant DemoEngine::SerializationCount()
{
    return m_serial.used();
}

void DemoEngine::SerializationSetValue(const QVariant& value)
{
    m_serial.setNext(toNumber(value, m_serial.next()));
}

QVariant DemoEngine::SerializationSiteValue(const QVariant& value)
{
    // The number a site (1-based) gets when every site of a run takes one in turn.
    const qint64 site = qMax<qint64>(1, toNumber(value, 1));
    return m_serial.next() + (site - 1) * m_serial.step();
}

void DemoEngine::ClearSerialization()
{
    if (m_serial.configured())
        status(QStringLiteral("Serialization off"));
    m_serial.clear();
}

QVariant DemoEngine::SerializationStatus()
{
    // 0: simple serialization ready, 1: complex (not run here), -1: none.
    return m_serial.isSimple() ? 0 : m_serial.isComplex() ? 1 : -1;
}

bool DemoEngine::VerifySerialNumber()
{
    return m_serial.settings().verify;
}

void DemoEngine::VerifySerialNumber(bool on)
{
    m_serial.setVerify(on);
}

int DemoEngine::serializeBeforeProgram()
{
    m_serialPending = false;
    if (!m_serial.configured() || !SerializationAvailable())
        return 0;
    if (m_serial.isComplex()) {
        status(QStringLiteral("FAIL: ") + kComplexRefused);
        return setError(kSerializationFailed, kComplexRefused);
    }
    QString error;
    const QByteArray bytes = m_serial.bytesOf(m_serial.next(), error);
    const qint64 address = m_serial.settings().bufferAddress;
    if (!bytes.isEmpty() && address + bytes.size() > qint64(m_buffer.size()))
        error = QStringLiteral("The serial number's buffer address %1 lies outside the buffer of %2 bytes.")
                    .arg(QString::number(address, 16).toUpper())
                    .arg(m_buffer.size());
    if (!error.isEmpty()) {
        status(QStringLiteral("FAIL: ") + error);
        return setError(kSerializationFailed, error);
    }
    m_buffer.write(std::size_t(address), reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                   std::size_t(bytes.size()));
    m_buffer.markLoaded(std::size_t(address), std::size_t(bytes.size()));
    m_buffer.setHasData(true);
    status(QStringLiteral("Serial number %1 at buffer address %2")
               .arg(m_serial.textOf(m_serial.next()), QString::number(address, 16).toUpper()));
    m_serialPending = true;
    return 0;
}

void DemoEngine::serializeAfterProgram(int result)
{
    if (!m_serialPending)
        return;
    m_serialPending = false;
    // A stopped device used no number.
    if (result == EngineError::Stopped)
        return;
    if (!m_serial.deviceDone(m_device->name, result == 0))
        warn(QStringLiteral("The serialization log file %1 could not be written.").arg(m_serial.logFilePath()));
}

void DemoEngine::addSerialCheck(RunContext& context)
{
    if (!m_serialPending || !m_serial.settings().verify)
        return;
    QString error;
    context.serialBytes = m_serial.bytesOf(m_serial.next(), error);
    context.serialAddress = m_serial.settings().bufferAddress;
}

// --- Serialization kept in a job ------------------------------------------------------------------

void DemoEngine::captureSerialization(JobDocument& doc) const
{
    // A job without serialization gets no section, so that jobs saved before
    // serialization was kept keep their content (and their CRC) when saved again.
    if (!m_serial.configured())
        return;
    const SerialSettings& s = m_serial.settings();
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    doc.set(kJobSection, QStringLiteral("Type"), QString::number(s.type));
    doc.set(kJobSection, QStringLiteral("SizeIndex"), QString::number(s.sizeIndex));
    doc.set(kJobSection, QStringLiteral("DataFile"), s.dataFile);
    doc.set(kJobSection, QStringLiteral("BufferAddress"), QString::number(s.bufferAddress));
    doc.set(kJobSection, QStringLiteral("SkipIndex"), QString::number(s.skipIndex));
    doc.set(kJobSection, QStringLiteral("ByteOrderIndex"), QString::number(s.byteOrderIndex));
    doc.set(kJobSection, QStringLiteral("Verify"), flag(s.verify));
    doc.set(kJobSection, QStringLiteral("LogFile"), s.logFile);
    doc.set(kJobSection, QStringLiteral("RetryFailed"), flag(s.retryFailed));
    doc.set(kJobSection, QStringLiteral("Radix"), QString::number(s.radix));
    doc.set(kJobSection, QStringLiteral("FirstSerial"), s.firstSerial);
    doc.set(kJobSection, QStringLiteral("LastSerial"), s.lastSerial);
    doc.set(kJobSection, QStringLiteral("Program"), s.program);
    doc.set(kJobSection, QStringLiteral("CompatibilityIndex"), QString::number(s.compatibilityIndex));
}

int DemoEngine::checkJobSerialization(const JobDocument& doc, const QString& fileName, QString& error) const
{
    if (!doc.has(kJobSection, QStringLiteral("Type")))
        return 0;
    SerialSettings s;
    QString addressText, bad;
    if (!jobSerialSettings(doc, s, addressText, bad)) {
        error = QStringLiteral("%1 is damaged: %2 is not a number.").arg(fileName, bad);
        return JobResult::Damaged;
    }
    SerialNumbers probe;
    QString why;
    if (s.type != -1 && probe.configure(s, addressText, why) != 0) {
        error = QStringLiteral("%1 holds serialization settings that cannot be used: %2").arg(fileName, why);
        return JobResult::Damaged;
    }
    return 0;
}

void DemoEngine::applyJobSerialization(const JobDocument& doc)
{
    SerialSettings s;
    QString addressText, bad, error;
    // Checked before: a job without the section (or with type -1) has none.
    if (!doc.has(kJobSection, QStringLiteral("Type")) || !jobSerialSettings(doc, s, addressText, bad) || s.type < 0 ||
        m_serial.configure(s, addressText, error) != 0) {
        ClearSerialization();
        return;
    }
    // The count is not the job's: the series carries on where it stopped.
    m_serial.resumeSeries();
    status(m_serial.isSimple()
               ? QStringLiteral("Simple serialization: next serial number %1").arg(m_serial.textOf(m_serial.next()))
               : QStringLiteral("Complex serialization settings kept"));
}

// --- The serialization of the current job, as the job viewer lists it ------------------------

QVariant DemoEngine::SerializationMethod()
{
    return m_serial.isSimple() ? QStringLiteral("Simple")
        : m_serial.isComplex() ? QStringLiteral("Complex")
                               : QStringLiteral("None");
}

QVariant DemoEngine::JobFirstSerialNumber()
{
    return m_serial.settings().firstSerial;
}

QVariant DemoEngine::JobLastSerialNumber()
{
    return m_serial.settings().lastSerial;
}

QVariant DemoEngine::SerializationProgram()
{
    return m_serial.settings().program;
}

QVariant DemoEngine::SerializationLogFile()
{
    return m_serial.configured() ? m_serial.logFilePath() : QString();
}

QVariant DemoEngine::RetryFailedSerial()
{
    return m_serial.settings().retryFailed;
}

QVariant DemoEngine::SerialNumberSize()
{
    return m_serial.settings().sizeIndex;
}

QVariant DemoEngine::SerialNumberDataFile()
{
    return m_serial.settings().dataFile;
}

QVariant DemoEngine::JobSerialBufferAddress()
{
    return m_serial.settings().bufferAddress;
}

QVariant DemoEngine::JobSerialBytesToSkip()
{
    return m_serial.settings().skipIndex;
}

QVariant DemoEngine::JobSerialByteOrder()
{
    return m_serial.settings().byteOrderIndex;
}
