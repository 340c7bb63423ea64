// Ledgerline jobs of the demo engine: what a manual job holds (device,
// settings, buffer, note, the program's keys), the handler job files, and the
// notices the program expects while a job is loaded or saved.

#include "DemoEngine.h"

#include "UserName.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <cstring>

namespace {

const QString kJobInfo = QStringLiteral("JobInfo");
const QString kDevice = QStringLiteral("Device");
const QString kChecksum = QStringLiteral("Checksum");
const QString kOptions = QStringLiteral("Options");
const QString kMarker = QStringLiteral("Marker");
const QString kBuffer = QStringLiteral("Buffer");
const QString kRevisions = QStringLiteral("Revisions");
const QString kHandler = QStringLiteral("Handler");
const QString kManualType = QStringLiteral("Lgr");
const QString kAutoType = QStringLiteral("LgrAuto");
const QString kInlineType = QStringLiteral("LgrInline");

constexpr int kMarkerValueIds[] = {87, 88, 122, 123, 124, 125, 126, 127, 128, 129};
constexpr int kMarkerLineIds[] = {289, 290, 291, 292};

QString number(qint64 v)
{
    return QString::number(v);
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString hex(quint64 v)
{
    return QString::number(v, 16).toUpper();
}

// Reads the entries of a job, remembering the first that is not a number.
struct Fields {
    const JobDocument& doc;
    QString bad;

    qint64 integer(const QString& section, const QString& key, qint64 fallback, int base = 10)
    {
        if (!doc.has(section, key))
            return fallback;
        bool ok = false;
        const qint64 v = doc.value(section, key).toLongLong(&ok, base);
        if (!ok && bad.isEmpty())
            bad = QStringLiteral("[%1] %2").arg(section, key);
        return ok ? v : fallback;
    }
    bool boolean(const QString& section, const QString& key, bool fallback)
    {
        return integer(section, key, fallback ? 1 : 0) != 0;
    }
};

// "0-FFFF,20000-2FFFF": the loaded address ranges of the buffer.
QString rangesText(const std::map<std::size_t, std::size_t>& ranges)
{
    QStringList parts;
    for (const auto& [first, last] : ranges)
        parts << hex(first) + QLatin1Char('-') + hex(last);
    return parts.join(QLatin1Char(','));
}

bool parseRanges(const QString& text, quint64 size, std::vector<std::pair<quint64, quint64>>& out)
{
    if (text.isEmpty())
        return true;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const qsizetype dash = part.indexOf(QLatin1Char('-'));
        bool ok1 = false, ok2 = false;
        const quint64 first = part.left(dash).toULongLong(&ok1, 16);
        const quint64 last = part.mid(dash + 1).toULongLong(&ok2, 16);
        if (dash < 0 || !ok1 || !ok2 || first > last || last >= size)
            return false;
        out.emplace_back(first, last);
    }
    return true;
}

int resultOf(JobFile::Status status)
{
    switch (status) {
    case JobFile::Status::Ok: return 0;
    case JobFile::Status::NotFound: return JobResult::NotFound;
    case JobFile::Status::Unreadable: return JobResult::Unreadable;
    case JobFile::Status::Foreign: return JobResult::NotAJob;
    case JobFile::Status::Truncated:
    case JobFile::Status::Damaged: return JobResult::Damaged;
    case JobFile::Status::Newer: return JobResult::Newer;
    }
    return JobResult::Damaged;
}

bool engineOwnedKey(const QString& section, const QString& key)
{
    static const QStringList owned = {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("User"),
                                      QStringLiteral("CorvaneType"), QStringLiteral("Note")};
    return section.compare(kJobInfo, Qt::CaseInsensitive) == 0 && owned.contains(key, Qt::CaseInsensitive);
}

} // namespace

// --- What a job holds ----------------------------------------------------------------------------

QString DemoEngine::softwareRevision() const
{
    const int v = kEngineVersion;
    const QString version =
        m_applicationVersion.isEmpty() ? QStringLiteral(TESSALY_VERSION_STRING) : m_applicationVersion;
    return QStringLiteral("Tessaly %1, demo engine %2.%3.%4")
        .arg(version)
        .arg(v >> 16)
        .arg((v >> 8) & 0xFF)
        .arg(QString::number(v & 0xFF, 16).toUpper());
}

void DemoEngine::stampJob(JobDocument& doc, const QString& type, bool keepStamp)
{
    // A silent save rewrites the job as it was loaded: same stamp, same
    // revisions, so its CRC (kept by automated-handler job files) holds.
    const bool keep = keepStamp && m_manualJob.has(kJobInfo, QStringLiteral("Date"));
    const QDateTime now = QDateTime::currentDateTime();
    doc.set(kJobInfo, QStringLiteral("CorvaneType"), type);
    doc.set(kJobInfo, QStringLiteral("Date"),
            keep ? m_manualJob.value(kJobInfo, QStringLiteral("Date")) : now.toString(QStringLiteral("MM/dd/yyyy")));
    doc.set(kJobInfo, QStringLiteral("Time"),
            keep ? m_manualJob.value(kJobInfo, QStringLiteral("Time")) : now.toString(QStringLiteral("HH:mm:ss")));
    doc.set(kJobInfo, QStringLiteral("User"),
            keep ? m_manualJob.value(kJobInfo, QStringLiteral("User")) : logOnUserName());

    // The note: whatever the program hands over when asked.
    m_jobNote.clear();
    if (m_sink)
        m_sink->JobNoteRequested();
    doc.set(kJobInfo, QStringLiteral("Note"), m_jobNote);

    // Software revisions that saved the job, newest first, each once in a row.
    QStringList revisions;
    if (type == kManualType && !m_jobPath.isEmpty())
        for (int i = 1; m_manualJob.has(kRevisions, QString::number(i)); ++i)
            revisions << m_manualJob.value(kRevisions, QString::number(i));
    if (!keep && (revisions.isEmpty() || revisions.first() != softwareRevision()))
        revisions.prepend(softwareRevision());
    for (int i = 0; i < revisions.size(); ++i)
        doc.set(kRevisions, QString::number(i + 1), revisions[i]);
}

void DemoEngine::captureManualJob(JobDocument& doc)
{
    const DeviceSettings& s = m_settings;
    doc.set(kDevice, QStringLiteral("Name"), m_device->name);
    doc.set(kDevice, QStringLiteral("ClearBufferBeforeRead"), flag(s.clearBufferBeforeRead));
    doc.set(kDevice, QStringLiteral("SetWidth"), number(s.setWidth));
    doc.set(kDevice, QStringLiteral("SetBanks"), number(s.setBanks));
    doc.set(kDevice, QStringLiteral("SetMode"), number(s.setMode));
    doc.set(kDevice, QStringLiteral("DataPosition"), number(s.dataPosition));
    doc.set(kDevice, QStringLiteral("BankNumber"), number(s.bankNumber));
    doc.set(kDevice, QStringLiteral("RangeStart"), number(s.rangeStart));
    doc.set(kDevice, QStringLiteral("RangeStop"), number(s.rangeStop));
    doc.set(kDevice, QStringLiteral("BufferOffset"), number(s.bufferOffset));
    doc.set(kDevice, QStringLiteral("BigEndian"), number(s.bigEndian));
    doc.set(kDevice, QStringLiteral("VectorDisplay"), number(s.vectorDisplay));
    doc.set(kDevice, QStringLiteral("VectorXValue"), number(s.vectorXValue));
    doc.set(kDevice, QStringLiteral("VectorSeed"), number(s.vectorSeed));
    doc.set(kDevice, QStringLiteral("Radix"), number(s.radix));
    doc.set(kDevice, QStringLiteral("EraseByRange"), number(s.eraseByRange));
    doc.set(kDevice, QStringLiteral("AutoRange"), flag(s.autoRange));
    doc.set(kDevice, QStringLiteral("VerifyChecksum"), flag(m_jobVerifyChecksum));
    for (int i = 0; i < m_specialValues.size(); ++i)
        doc.set(kDevice, QStringLiteral("Special%1").arg(i + 1), m_specialValues[i]);

    doc.set(kChecksum, QStringLiteral("Method"), number(m_checksumMethod));
    doc.set(kChecksum, QStringLiteral("Type"), number(m_checksumType));

    const OperationOptions& o = m_options;
    doc.set(kOptions, QStringLiteral("BlankCheckStep"), flag(o.blankCheckStep));
    doc.set(kOptions, QStringLiteral("SecureStep"), flag(o.secureStep));
    doc.set(kOptions, QStringLiteral("ContinuityCheck"), flag(o.continuityCheck));
    doc.set(kOptions, QStringLiteral("AutoContinuity"), flag(o.autoContinuity));
    doc.set(kOptions, QStringLiteral("AutoSelection"), number(o.autoSelection));
    doc.set(kOptions, QStringLiteral("IdCheck"), flag(o.idCheck));
    doc.set(kOptions, QStringLiteral("EraseStep"), flag(o.eraseStep));
    doc.set(kOptions, QStringLiteral("VerifyPasses"), number(o.verifyPasses));
    doc.set(kOptions, QStringLiteral("TestPasses"), number(o.testPasses));
    doc.set(kOptions, QStringLiteral("CryptOption1"), number(o.cryptOption[1]));
    doc.set(kOptions, QStringLiteral("CryptOption2"), number(o.cryptOption[2]));
    doc.set(kOptions, QStringLiteral("SecureTestPasses"), number(o.secureTestPasses));
    doc.set(kOptions, QStringLiteral("VerifySecure"), number(o.verifySecure));
    doc.set(kOptions, QStringLiteral("SecurityOption"), number(o.securityOption));
    doc.set(kOptions, QStringLiteral("OptionString"), o.extraOptionString);

    captureSerialization(doc);

    doc.set(kMarker, QStringLiteral("Package"), number(m_markerPackage));
    for (int id : kMarkerValueIds)
        doc.set(kMarker, QStringLiteral("Value%1").arg(id), markerValue(id));
    for (int line = 0; line < 3; ++line) {
        doc.set(kMarker, QStringLiteral("Line%1").arg(line + 1), m_markerLines[line]);
        for (int id : kMarkerLineIds)
            doc.set(kMarker, QStringLiteral("Line%1.%2").arg(line + 1).arg(id), markerLineValue(id, line));
    }

    // The data pattern's file as the program knows it.
    QString folder, name;
    if (m_sink) {
        m_sink->QueryFilePath(folder);
        m_sink->QueryFileName(name);
    }
    if (name == QLatin1String("<Unknown>"))
        name.clear();
    const QString file = name.isEmpty() ? QString()
        : folder.isEmpty()              ? name
                                        : QDir::cleanPath(folder + QLatin1Char('/') + name);
    doc.set(kBuffer, QStringLiteral("File"), file);
    doc.set(kBuffer, QStringLiteral("HasData"), flag(m_buffer.hasData()));
    doc.set(kBuffer, QStringLiteral("Loaded"), rangesText(m_buffer.loadedRanges()));
    doc.set(kBuffer, QStringLiteral("Checksum"), hex(BufferChecksum()));
    doc.set(kBuffer, QStringLiteral("FileType"), number(m_currentFileType));
    doc.set(kBuffer, QStringLiteral("AutoLowAddress"), flag(m_autoLowEnabled));
    doc.set(kBuffer, QStringLiteral("IntelWordAddress"), flag(m_intelWordAddress));
    doc.set(kBuffer, QStringLiteral("FuseChecksum"), number(m_fuseChecksum));
    doc.set(kBuffer, QStringLiteral("JedecPins"), number(m_jedecPins));
    doc.set(kBuffer, QStringLiteral("SecurityFuse"), number(m_securityFuse));
    doc.set(kBuffer, QStringLiteral("FileSecurityOption"), number(m_fileSecurityOption));
    doc.set(kBuffer, QStringLiteral("Vectors"), m_vectors.join(QLatin1Char('\n')));
    doc.fill = quint8(m_buffer.fillValue());
    doc.bytes.assign(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

int DemoEngine::checkManualJob(const JobDocument& doc, const QString& fileName, QString& error) const
{
    const QString type = doc.value(kJobInfo, QStringLiteral("CorvaneType"));
    if (type != kManualType) {
        error = type == kAutoType || type == kInlineType
            ? QStringLiteral("%1 is a handler job file, not a manual job.").arg(fileName)
            : QStringLiteral("%1 does not say which kind of job it is.").arg(fileName);
        return JobResult::WrongKind;
    }
    const QString name = doc.value(kDevice, QStringLiteral("Name"));
    const DeviceInfo* device = m_database.find(name);
    if (!device) {
        error = QStringLiteral("%1 is for device %2, which the database does not hold.").arg(fileName, name);
        return JobResult::UnknownDevice;
    }
    Fields f{doc, {}};
    const qint64 width = f.integer(kDevice, QStringLiteral("SetWidth"), 1);
    const qint64 banks = f.integer(kDevice, QStringLiteral("SetBanks"), 1);
    for (const JobEntry& e : doc.entries)
        if (e.section == kDevice || e.section == kChecksum || e.section == kOptions)
            if (!e.key.startsWith(QLatin1String("Special")) && e.key != QLatin1String("Name") &&
                e.key != QLatin1String("OptionString"))
                f.integer(e.section, e.key, 0);
    if (!f.bad.isEmpty()) {
        error = QStringLiteral("%1 is damaged: %2 is not a number.").arg(fileName, f.bad);
        return JobResult::Damaged;
    }
    quint64 expected = 0;
    if (device->storesData())
        expected = quint64(device->size) *
            (device->hasSets
                 ? quint64(qBound(qint64(1), width, qint64(32))) * quint64(qBound(qint64(1), banks, qint64(32)))
                 : 1);
    if (doc.bytes.size() != expected) {
        error = QStringLiteral("%1 holds a buffer of %2 bytes; %3 with its settings has %4.")
                    .arg(fileName)
                    .arg(doc.bytes.size())
                    .arg(device->name)
                    .arg(expected);
        return JobResult::Damaged;
    }
    std::vector<std::pair<quint64, quint64>> ranges;
    if (!parseRanges(doc.value(kBuffer, QStringLiteral("Loaded")), expected, ranges)) {
        error = QStringLiteral("%1 is damaged: its loaded ranges lie outside the buffer.").arg(fileName);
        return JobResult::Damaged;
    }
    return checkJobSerialization(doc, fileName, error);
}

void DemoEngine::applyManualJob(const JobDocument& doc)
{
    Fields f{doc, {}};
    const DeviceInfo* device = m_database.find(doc.value(kDevice, QStringLiteral("Name")));
    // The program reloads its window for the device first; the device is
    // then selected afresh and the job's settings and buffer replace whatever
    // that reload pushed.
    if (m_sink)
        m_sink->DeviceChanged(device->name);
    if (m_device != device) {
        selectDevice(device);
    } else {
        // Already selected (by that reload, or before): what selecting resets
        // and the job does not carry starts afresh; the chip stays in its socket.
        m_specialValues = device->specialSettingValues;
        m_chipLoaded = false;
    }

    // The job's settings are the engine's own change: the program hears of each.
    const QScopedValueRollback ownChange(m_ownChange, true);
    const DeviceSettings d;
    ClearBufferBeforeRead(f.boolean(kDevice, QStringLiteral("ClearBufferBeforeRead"), d.clearBufferBeforeRead));
    SetWidth(int(f.integer(kDevice, QStringLiteral("SetWidth"), d.setWidth)));
    SetBanks(int(f.integer(kDevice, QStringLiteral("SetBanks"), d.setBanks)));
    SetMode(int(f.integer(kDevice, QStringLiteral("SetMode"), d.setMode)));
    DataPosition(int(f.integer(kDevice, QStringLiteral("DataPosition"), 0)));
    BankNumber(int(f.integer(kDevice, QStringLiteral("BankNumber"), 0)));
    RangeStart(int(f.integer(kDevice, QStringLiteral("RangeStart"), m_settings.rangeStart)));
    RangeStop(int(f.integer(kDevice, QStringLiteral("RangeStop"), m_settings.rangeStop)));
    BufferOffset(int(f.integer(kDevice, QStringLiteral("BufferOffset"), 0)));
    BigEndian(int(f.integer(kDevice, QStringLiteral("BigEndian"), 0)));
    VectorDisplay(int(f.integer(kDevice, QStringLiteral("VectorDisplay"), 0)));
    VectorXValue(int(f.integer(kDevice, QStringLiteral("VectorXValue"), 0)));
    VectorSeed(int(f.integer(kDevice, QStringLiteral("VectorSeed"), 0)));
    Radix(int(f.integer(kDevice, QStringLiteral("Radix"), 0)));
    EraseByRange(int(f.integer(kDevice, QStringLiteral("EraseByRange"), 0)));
    AutoRange(f.boolean(kDevice, QStringLiteral("AutoRange"), false));
    m_jobVerifyChecksum = f.boolean(kDevice, QStringLiteral("VerifyChecksum"), false);
    for (int i = 0; i < m_specialValues.size(); ++i)
        if (doc.has(kDevice, QStringLiteral("Special%1").arg(i + 1)))
            m_specialValues[i] = doc.value(kDevice, QStringLiteral("Special%1").arg(i + 1));
    ChecksumMethod(int(f.integer(kChecksum, QStringLiteral("Method"), 0)));
    ChecksumType(int(f.integer(kChecksum, QStringLiteral("Type"), 0)));

    OperationOptions& o = m_options;
    o = OperationOptions();
    o.blankCheckStep = f.boolean(kOptions, QStringLiteral("BlankCheckStep"), false);
    o.secureStep = f.boolean(kOptions, QStringLiteral("SecureStep"), false);
    o.continuityCheck = f.boolean(kOptions, QStringLiteral("ContinuityCheck"), false);
    o.autoContinuity = f.boolean(kOptions, QStringLiteral("AutoContinuity"), false);
    o.autoSelection = int(f.integer(kOptions, QStringLiteral("AutoSelection"), 0));
    o.idCheck = f.boolean(kOptions, QStringLiteral("IdCheck"), false);
    o.eraseStep = f.boolean(kOptions, QStringLiteral("EraseStep"), false);
    o.verifyPasses = int(f.integer(kOptions, QStringLiteral("VerifyPasses"), 0));
    o.testPasses = int(f.integer(kOptions, QStringLiteral("TestPasses"), 0));
    o.cryptOption[1] = int(f.integer(kOptions, QStringLiteral("CryptOption1"), 0));
    o.cryptOption[2] = int(f.integer(kOptions, QStringLiteral("CryptOption2"), 0));
    o.secureTestPasses = int(f.integer(kOptions, QStringLiteral("SecureTestPasses"), 0));
    o.verifySecure = int(f.integer(kOptions, QStringLiteral("VerifySecure"), 0));
    o.securityOption = int(f.integer(kOptions, QStringLiteral("SecurityOption"), 0));
    o.extraOptionString = doc.value(kOptions, QStringLiteral("OptionString"));
    applyJobSerialization(doc);

    // Older jobs hold no marker settings; the marker keeps its own then.
    if (doc.has(kMarker, QStringLiteral("Package"))) {
        m_markerPackage = qint16(f.integer(kMarker, QStringLiteral("Package"), 0));
        for (int id : kMarkerValueIds)
            m_markerValues.insert(id, doc.value(kMarker, QStringLiteral("Value%1").arg(id)));
        for (int line = 0; line < 3; ++line) {
            m_markerLines[line] = doc.value(kMarker, QStringLiteral("Line%1").arg(line + 1));
            for (int id : kMarkerLineIds)
                setMarkerLineValue(id, line, doc.value(kMarker, QStringLiteral("Line%1.%2").arg(line + 1).arg(id)));
        }
    }

    // The buffer: fill value, bytes, loaded ranges.
    DefaultBufferValue(doc.fill);
    m_buffer.clear();
    if (m_buffer.size() != doc.bytes.size())
        m_buffer.resize(doc.bytes.size());
    if (!doc.bytes.empty())
        std::memcpy(m_buffer.data(), doc.bytes.data(), doc.bytes.size());
    std::vector<std::pair<quint64, quint64>> ranges;
    parseRanges(doc.value(kBuffer, QStringLiteral("Loaded")), doc.bytes.size(), ranges);
    for (const auto& [first, last] : ranges)
        m_buffer.markLoaded(std::size_t(first), std::size_t(last - first + 1));
    const bool hasData = f.boolean(kBuffer, QStringLiteral("HasData"), !ranges.empty());
    m_buffer.setHasData(hasData);
    m_currentFileType = int(f.integer(kBuffer, QStringLiteral("FileType"), 0));
    m_autoLowEnabled = f.boolean(kBuffer, QStringLiteral("AutoLowAddress"), m_autoLowEnabled);
    m_intelWordAddress = f.boolean(kBuffer, QStringLiteral("IntelWordAddress"), m_intelWordAddress);
    m_fuseChecksum = int(f.integer(kBuffer, QStringLiteral("FuseChecksum"), 0));
    m_jedecPins = int(f.integer(kBuffer, QStringLiteral("JedecPins"), 0));
    m_securityFuse = int(f.integer(kBuffer, QStringLiteral("SecurityFuse"), 0));
    m_fileSecurityOption = int(f.integer(kBuffer, QStringLiteral("FileSecurityOption"), 0));
    const QString vectors = doc.value(kBuffer, QStringLiteral("Vectors"));
    m_vectors = vectors.isEmpty() ? QStringList() : vectors.split(QLatin1Char('\n'));

    if (!m_sink)
        return;
    if (hasData) {
        const QString file = doc.value(kBuffer, QStringLiteral("File"));
        const QFileInfo info(file);
        m_sink->FileLocationChanged(file.isEmpty() ? QString() : info.path());
        m_sink->LoadedFileNameChanged(file.isEmpty() ? QString() : info.fileName());
        m_sink->BufferLoaded();
    } else {
        m_sink->BufferCleared();
    }
}

int DemoEngine::inspectJobFile(const QString& path, JobDocument& doc, QString& error) const
{
    const JobFile::ReadResult read = JobFile::read(path, doc);
    if (!read.ok()) {
        error = read.error;
        return resultOf(read.status);
    }
    if (doc.value(kJobInfo, QStringLiteral("CorvaneType")) == kManualType)
        if (const int rc = checkManualJob(doc, QFileInfo(path).fileName(), error))
            return rc;
    return doc.version == JobFile::kPreviousVersion ? JobResult::OlderVersion : 0;
}

// Errors go to the program's error box unless the engine's messages are off
// (ShowMessages false, or a silent save); then only to its log.
int DemoEngine::jobLoadFailed(int code, const QString& text)
{
    if (m_sink) {
        if (m_showMessages)
            m_sink->JobLoadError(text);
        else
            m_sink->LogMessage(text);
        m_sink->JobLoadFinished(0);
    }
    return setError(code, text);
}

int DemoEngine::jobSaveFailed(int code, const QString& text, bool silent)
{
    if (m_sink) {
        if (silent || !m_showMessages)
            m_sink->LogMessage(text);
        else
            m_sink->JobSaveError(text);
    }
    return setError(code, text);
}

// --- Manual jobs ---------------------------------------------------------------------------------

int DemoEngine::LoadJobFile(const QString& path)
{
    if (m_loadingJob || m_savingJob)
        return jobLoadFailed(JobResult::Busy, QStringLiteral("Another job is being loaded or saved."));
    JobDocument doc;
    QString error;
    const int checked = inspectJobFile(path, doc, error);
    if (checked != 0 && checked != JobResult::OlderVersion)
        return jobLoadFailed(checked, error);
    if (const int rc = checkManualJob(doc, QFileInfo(path).fileName(), error))
        return jobLoadFailed(rc, error); // a handler job file

    // Nothing has changed up to here; from now on the job replaces the setup.
    applyManualJob(doc);
    const QScopedValueRollback<const JobDocument*> loading(m_loadingJob, &doc);
    m_jobPath = path;
    m_manualCrc = doc.contentCrc;
    m_manualReady = false;
    m_jobIntegrityOk = true;
    const QString fileName = QFileInfo(path).fileName();

    const auto refuse = [&](const QString& text) {
        m_buffer.clear();
        m_manualJob = JobDocument();
        m_jobPath.clear();
        m_manualCrc = 0;
        status(text);
        return setError(JobResult::Refused, text);
    };
    int answer = 0;
    if (m_sink)
        m_sink->JobLoaded(answer, 1);
    if (answer != 0 || !m_jobIntegrityOk)
        return refuse(QStringLiteral("Job %1 was refused").arg(fileName));
    if (m_sink)
        m_sink->JobNoteChanged(doc.value(kJobInfo, QStringLiteral("Note")), 1);

    // A job saved by other software is confirmed by the operator first.
    const QString newest = doc.value(kRevisions, QStringLiteral("1"));
    if (!newest.isEmpty() && newest != softwareRevision() && m_sink) {
        QStringList history;
        for (int i = 1; doc.has(kRevisions, QString::number(i)); ++i)
            history << doc.value(kRevisions, QString::number(i));
        int confirmed = 0;
        m_sink->ConfirmJobHistory(history.join(QStringLiteral("\r\n")), confirmed);
        if (confirmed != 0) {
            const int rc = refuse(QStringLiteral("Job %1 was not confirmed").arg(fileName));
            m_sink->BufferCleared();
            return rc;
        }
    }
    if (m_sink)
        m_sink->ImportJobSettings();

    doc.bytes = {};
    m_manualJob = doc;
    m_manualReady = true;
    status(QStringLiteral("Job %1 loaded").arg(fileName));
    setError(0, {});
    return checked;
}

int DemoEngine::SaveJobFile(const QString& path)
{
    const bool silent = m_silentJobSave;
    if (m_loadingJob || m_savingJob)
        return jobSaveFailed(JobResult::Busy, QStringLiteral("Another job is being loaded or saved."), silent);
    if (!m_device)
        return jobSaveFailed(JobResult::NoDevice, QStringLiteral("Select a device before saving a job."), silent);
    // The silent save after a load rewrites only the job that was loaded.
    if (silent && (!m_manualReady || QFileInfo(path) != QFileInfo(m_jobPath)))
        return jobSaveFailed(JobResult::NotCurrent,
                             QStringLiteral("%1 is not the current job and was left as it is.").arg(path), true);

    // The program writes its keys first, then hands over the note.
    JobDocument doc;
    {
        const QScopedValueRollback saving(m_savingJob, &doc);
        if (m_sink)
            m_sink->ExportJobSettings();
    }
    stampJob(doc, kManualType, silent);
    captureManualJob(doc);
    const quint32 crc = doc.crc();
    const bool binary = m_jobFileBinary != 0;
    if (silent && crc == m_manualCrc && m_manualJob.version == JobFile::kFormatVersion &&
        m_manualJob.binary == binary && QFileInfo::exists(path))
        return setError(0, {}); // the file already holds exactly this job

    QString error;
    if (!JobFile::write(path, doc, binary, error))
        return jobSaveFailed(JobResult::WriteFailed, error, silent);
    doc.bytes = {};
    doc.version = JobFile::kFormatVersion;
    doc.binary = binary;
    m_manualJob = doc;
    m_jobPath = path;
    m_manualCrc = crc;
    m_manualReady = true;
    status(QStringLiteral("Job saved to %1").arg(QFileInfo(path).fileName()));
    return setError(0, {});
}

bool DemoEngine::ManualJobReady()
{
    return m_manualReady;
}

quint32 DemoEngine::JobFileCrc()
{
    if (m_loadingJob)
        return m_manualCrc;
    // An open automated-handler file answers with the CRC it keeps.
    if (m_handlerOpen && m_handlerJob.value(kJobInfo, QStringLiteral("CorvaneType")) == kAutoType)
        return m_handlerJob.value(kHandler, QStringLiteral("ManualCrc")).toUInt(nullptr, 16);
    return m_manualCrc;
}

quint32 DemoEngine::JobCrcMask()
{
    return kJobCrcMask;
}

void DemoEngine::JobIntegrityOk(bool ok)
{
    m_jobIntegrityOk = ok;
}

void DemoEngine::JobNote(const QString& note)
{
    m_jobNote = note;
}

bool DemoEngine::JobVerifyChecksum()
{
    return m_jobVerifyChecksum;
}

void DemoEngine::JobVerifyChecksum(bool on)
{
    m_jobVerifyChecksum = on;
}

void DemoEngine::SilentJobSave(bool on)
{
    m_silentJobSave = on;
}

void DemoEngine::ImportFinished()
{
    // The import runs inside LoadJobFile's ImportJobSettings notice, so the
    // load goes on when the notice returns; nothing waits for this call.
}

void DemoEngine::JobFileState(int /*state*/)
{
    // Older-version loads and Save As need nothing of the demo engine: the
    // format of a saved file follows from the save itself.
}

int DemoEngine::JobFileBinary()
{
    return m_jobFileBinary;
}

void DemoEngine::JobFileBinary(int value)
{
    m_jobFileBinary = value ? 1 : 0;
}

QString DemoEngine::LgrVersion()
{
    return m_manualReady ? QString::number(m_manualJob.version) : QString();
}

QVariant DemoEngine::JobChecksum()
{
    return m_manualReady ? QVariant(m_manualJob.value(kBuffer, QStringLiteral("Checksum"))) : QVariant();
}

// --- Keys ----------------------------------------------------------------------------------------

JobDocument* DemoEngine::jobForWriting()
{
    if (m_savingJob)
        return m_savingJob;
    return m_handlerOpen && m_handlerCreated ? &m_handlerJob : nullptr;
}

const JobDocument* DemoEngine::jobForReading() const
{
    if (m_loadingJob)
        return m_loadingJob;
    if (m_handlerOpen)
        return &m_handlerJob;
    if (m_savingJob)
        return m_savingJob;
    return m_manualReady ? &m_manualJob : nullptr;
}

int DemoEngine::WriteJobValue(const QString& section, const QString& key, int kind, const QString& /*reserved*/,
                              int /*size*/, const QString& value)
{
    JobDocument* job = jobForWriting();
    if (!job)
        return JobResult::NoJob;
    if ((kind != 2 && kind != 4) || section.isEmpty() || key.isEmpty() || engineOwnedKey(section, key))
        return JobResult::BadKey;
    // The first value written for a key during one save stays: the program
    // writes placeholders after the real values.
    if (!job->findKey(section, key))
        job->keys.append({section, key, kind, value});
    return 0;
}

int DemoEngine::ReadJobValue(const QString& section, const QString& key, int /*kind*/, const QString& /*reserved*/,
                             int& size, QString& value)
{
    const JobDocument* job = jobForReading();
    value.clear();
    size = 0;
    if (!job)
        return JobResult::NoJob;
    if (const JobKey* k = job->findKey(section, key))
        value = k->value;
    else if (engineOwnedKey(section, key))
        for (const JobEntry& e : job->entries)
            if (e.section == kJobInfo && e.key.compare(key, Qt::CaseInsensitive) == 0)
                value = e.value;
    // Missing keys read as empty.
    size = int(value.size());
    return 0;
}

// --- Handler job files -----------------------------------------------------------------------------

int DemoEngine::OpenJobFile(const QString& path)
{
    CloseJobFile();
    JobDocument doc;
    const JobFile::ReadResult read = JobFile::read(path, doc);
    // The program decides what a file that does not open means (a job named
    // on the command line that is missing loads nothing); no notice here.
    if (!read.ok())
        return setError(resultOf(read.status), read.error);
    doc.bytes = {};
    m_handlerJob = doc;
    m_handlerPath = path;
    m_handlerOpen = true;
    m_handlerCreated = false;
    setError(0, {});
    return doc.version == JobFile::kPreviousVersion ? JobResult::OlderVersion : 0;
}

bool DemoEngine::JobFileValid()
{
    // Every opened file passed its CRC; an automated-handler file must also
    // keep the CRC of its manual job.
    if (!m_handlerOpen)
        return false;
    const QString type = m_handlerJob.value(kJobInfo, QStringLiteral("CorvaneType"));
    if (type == kAutoType) {
        bool ok = false;
        m_handlerJob.value(kHandler, QStringLiteral("ManualCrc")).toUInt(&ok, 16);
        return ok;
    }
    return type == kInlineType || type == kManualType;
}

void DemoEngine::CloseJobFile()
{
    if (!m_handlerOpen)
        return;
    if (m_handlerCreated) {
        QString error;
        if (JobFile::write(m_handlerPath, m_handlerJob, m_jobFileBinary != 0, error))
            status(QStringLiteral("Job saved to %1").arg(QFileInfo(m_handlerPath).fileName()));
        else
            jobSaveFailed(JobResult::WriteFailed, error, false);
    }
    m_handlerJob = JobDocument();
    m_handlerPath.clear();
    m_handlerOpen = false;
    m_handlerCreated = false;
}

int DemoEngine::CreateAutoJobFile(const QString& file)
{
    if (!m_manualReady)
        return jobSaveFailed(JobResult::NoJob, QStringLiteral("Load or save a manual job before saving %1.").arg(file),
                             false);
    // A file created before and never closed is dropped, not written.
    m_handlerOpen = false;
    JobDocument doc;
    stampJob(doc, kAutoType, false);
    doc.set(kHandler, QStringLiteral("ManualCrc"),
            QStringLiteral("%1").arg(m_manualCrc ^ kJobCrcMask, 8, 16, QLatin1Char('0')).toUpper());
    doc.set(kHandler, QStringLiteral("ManualJob"), m_jobPath);
    m_handlerJob = doc;
    m_handlerPath = file;
    m_handlerOpen = true;
    m_handlerCreated = true;
    return setError(0, {});
}

int DemoEngine::CreateInlineJobFile(const QString& name)
{
    m_handlerOpen = false;
    JobDocument doc;
    stampJob(doc, kInlineType, false);
    m_handlerJob = doc;
    m_handlerPath = name;
    m_handlerOpen = true;
    m_handlerCreated = true;
    return setError(0, {});
}
