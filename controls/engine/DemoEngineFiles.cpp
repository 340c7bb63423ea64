// The buffer and data-file members of the demo engine.

#include "DemoEngine.h"

#include "FileFormats.h"

#include <QDateTime>
#include <QFileInfo>

namespace {
constexpr int kFileLoadingStep = 20; // shown by the program as "File Loading"

QString hex(quint64 value)
{
    return QString::number(value, 16).toUpper();
}
} // namespace

quint32 DemoEngine::BufferChecksum()
{
    if (m_buffer.size() == 0)
        return 0;
    switch (m_checksumType) {
    case 1: {
        // The device's range as the operations see it (offset applied).
        const bool singleDevice = !m_device || !m_device->hasSets || m_settings.setWidth * m_settings.setBanks == 1;
        if (m_device && m_device->hasRange && singleDevice) {
            const qint64 first = qint64(m_settings.rangeStart) + m_settings.bufferOffset;
            const qint64 last = qint64(m_settings.rangeStop) + m_settings.bufferOffset;
            if (last < 0 || first > last)
                return 0;
            return m_buffer.checksum(m_checksumMethod, static_cast<std::size_t>(qMax<qint64>(0, first)),
                                     static_cast<std::size_t>(last));
        }
        return m_buffer.checksum(m_checksumMethod, 0, m_buffer.size() - 1);
    }
    case 2: return m_buffer.checksumOfLoaded(m_checksumMethod);
    default: return m_buffer.checksum(m_checksumMethod, 0, m_buffer.size() - 1);
    }
}

int DemoEngine::BufferSize()
{
    return m_buffer.hasData() ? static_cast<int>(m_buffer.size()) : 0;
}

void DemoEngine::BufferSize(int size)
{
    // The editor reports how much data it holds after an accepted edit.
    m_buffer.setHasData(size > 0);
    if (size > 0)
        m_buffer.markLoaded(0, qMin<std::size_t>(static_cast<std::size_t>(size), m_buffer.size()));
}

int DemoEngine::CurrentFileType()
{
    return m_currentFileType;
}
void DemoEngine::CurrentFileType(int type)
{
    m_currentFileType = type;
}

QVariant DemoEngine::BufferViewValue()
{
    // The viewer reads the byte at the address it set last.
    const qint64 address = m_bufferViewAddress;
    if (address < 0 || address >= qint64(m_buffer.size()))
        return QVariant();
    return int(m_buffer.at(static_cast<std::size_t>(address)));
}

void DemoEngine::BufferViewValue(const QVariant& value)
{
    // An address alone selects the byte; a pair (address, value) writes it.
    const QVariantList pair = value.toList();
    if (pair.size() == 2) {
        const qint64 address = pair[0].toLongLong();
        if (address >= 0 && address < qint64(m_buffer.size())) {
            const std::uint8_t byte = static_cast<std::uint8_t>(pair[1].toInt() & 0xFF);
            m_buffer.write(static_cast<std::size_t>(address), &byte, 1);
            m_buffer.markLoaded(static_cast<std::size_t>(address), 1);
            m_buffer.setHasData(true);
        }
        m_bufferViewAddress = address;
        return;
    }
    m_bufferViewAddress = value.toLongLong();
}

void DemoEngine::BufferDataFlags(int flags)
{
    // 256: the edit keeps the file type; 258: the edited data is valid.
    if (flags & 2)
        m_buffer.setHasData(true);
}

void DemoEngine::EditedDeviceSize(int /*size*/)
{
    // Fuse editing keeps the device's own size on the DEMO port.
}

void DemoEngine::EditPreset(int /*value*/) { }

int DemoEngine::ChecksumMethod()
{
    return m_checksumMethod;
}
void DemoEngine::ChecksumMethod(int method)
{
    m_checksumMethod = method == 1 ? 1 : 0;
}
int DemoEngine::ChecksumType()
{
    return m_checksumType;
}
void DemoEngine::ChecksumType(int type)
{
    m_checksumType = type >= 0 && type <= 2 ? type : 0;
}

bool DemoEngine::CompatibilityChecksumAvailable()
{
    return m_device && m_device->storesData();
}

int DemoEngine::FuseChecksum()
{
    if (!m_device || !m_device->fuseMap || m_buffer.size() == 0)
        return m_fuseChecksum;
    const std::vector<std::uint8_t> fuses(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return Jedec::fuseChecksum(fuses);
}

bool DemoEngine::AutoLowAddressEnabled()
{
    return m_autoLowEnabled;
}
void DemoEngine::AutoLowAddressEnabled(bool on)
{
    m_autoLowEnabled = on;
}
int DemoEngine::AutoLowAddressValue()
{
    return static_cast<int>(m_autoLow);
}

void DemoEngine::ReadAutoAddressRange(int& low, int& high)
{
    low = static_cast<int>(m_autoLow);
    high = static_cast<int>(m_autoHigh);
}

bool DemoEngine::IntelWordAddress()
{
    return m_intelWordAddress;
}
void DemoEngine::IntelWordAddress(bool word)
{
    m_intelWordAddress = word;
}

int DemoEngine::FileTypeCount()
{
    return FileFormats::Count;
}
QString DemoEngine::FileTypeName(int index)
{
    return FileFormats::name(index);
}
bool DemoEngine::FileTypeCanSave(int index)
{
    return FileFormats::canSave(index);
}
bool DemoEngine::FileTypeHasAddresses(int index)
{
    return FileFormats::hasAddresses(index);
}

qint64 DemoEngine::fileSizeLimit(int format) const
{
    // Formats that select their device may hold any device's data.
    if (format == FileFormats::DeviceImage || format == FileFormats::Stapl)
        return 0;
    // Binary data starts at buffer address 0: a longer file cannot fit.
    if (format == FileFormats::Binary)
        return qint64(qMax<std::size_t>(m_buffer.size(), 1));
    // Text records take a few characters per byte, and a file may hold more
    // than one range loads; one far larger than that is refused unread.
    return qint64(m_buffer.size()) * 64 + (qint64(1) << 20);
}

int DemoEngine::DetectFileType(const QString& path)
{
    const int format = FileFormats::detect(path);
    if (format < 0)
        return FileFormats::Binary;
    // Remember the file's address span for the automatic lowest address.
    m_autoLow = m_autoHigh = 0;
    if (FileFormats::hasAddresses(format)) {
        FileImage image;
        QString error;
        quint64 low = 0, high = 0;
        if (FileFormats::read(path, format, m_intelWordAddress, image, error, nullptr, fileSizeLimit(format)) &&
            image.lowestAddress(low, high)) {
            m_autoLow = static_cast<quint32>(qMin<quint64>(low, 0xFFFFFFFFu));
            m_autoHigh = static_cast<quint32>(qMin<quint64>(high, 0xFFFFFFFFu));
        }
    }
    return format;
}

QDateTime DemoEngine::FileDate(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.lastModified() : QDateTime();
}

qint64 DemoEngine::FileSize(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

int DemoEngine::LoadFile(const QString& path, int fileType)
{
    return loadImage(path, fileType, false, false, false, 0, 0xFFFFFFFFu, 0);
}

int DemoEngine::LoadFileRange(const QString& path, int fileType, bool clearLoad, bool autoLowAddr, quint32 lowAddrLoad,
                              quint32 highAddrLoad, quint32 bufLoadAddr)
{
    return loadImage(path, fileType, true, clearLoad, autoLowAddr, lowAddrLoad, highAddrLoad, bufLoadAddr);
}

int DemoEngine::loadImage(const QString& path, int fileType, bool rangeLoad, bool clearLoad, bool autoLowAddr,
                          quint32 low, quint32 high, quint32 bufLoadAddr)
{
    struct ProgressWindow {
        EngineNoticeSink* sink;
        ~ProgressWindow()
        {
            if (sink)
                sink->OperationComplete(kFileLoadingStep); // always hides the window again
        }
    };
    if (m_sink)
        m_sink->OperationProgress(kFileLoadingStep, 0);
    const ProgressWindow progress{m_sink};

    if (fileType < 0 || fileType >= FileFormats::Count)
        return setError(EngineError::FileUnknownFormat, {});
    const QFileInfo info(path);
    if (!info.exists())
        return setError(EngineError::FileNotFound, QStringLiteral("The data file %1 was not found.").arg(path));
    const bool selectsDevice = fileType == FileFormats::DeviceImage || fileType == FileFormats::Stapl;
    if (!m_device && !selectsDevice)
        return setError(EngineError::FileNoDevice, {});

    FileImage image;
    QString error;
    FileFormats::Fault fault = FileFormats::Fault::None;
    // Large record files are read in two passes: no copy of their image beside the buffer.
    if (!FileFormats::read(path, fileType, m_intelWordAddress, image, error, &fault, fileSizeLimit(fileType), true)) {
        switch (fault) {
        case FileFormats::Fault::NotFound:
            return setError(EngineError::FileNotFound, QStringLiteral("The data file %1 was not found.").arg(path));
        case FileFormats::Fault::NotRegular:
        case FileFormats::Fault::Unreadable:
        case FileFormats::Fault::Changed:
            return setError(EngineError::FileUnreadable, QStringLiteral("%1 Nothing was loaded.").arg(error));
        case FileFormats::Fault::TooLarge: {
            const quint64 size = m_buffer.size();
            if (fileType == FileFormats::Binary)
                return setError(EngineError::FileOutsideDevice,
                                QStringLiteral("%1 holds data for buffer addresses %2 to %3, beyond the %4 buffer of "
                                               "%5 bytes (last address %6). Nothing was loaded.")
                                    .arg(info.fileName(), hex(size), hex(quint64(info.size()) - 1), m_device->name)
                                    .arg(size)
                                    .arg(size ? hex(size - 1) : QStringLiteral("none")));
            return setError(EngineError::FileOutsideDevice,
                            QStringLiteral("%1 is %2 bytes, far more than the %3 buffer of %4 bytes can take. "
                                           "Nothing was loaded.")
                                .arg(info.fileName())
                                .arg(info.size())
                                .arg(m_device ? m_device->name : QString())
                                .arg(size));
        }
        default:
            return setError(EngineError::FileDamaged,
                            QStringLiteral("%1 was not loaded: %2").arg(info.fileName(), error));
        }
    }
    if (m_sink)
        m_sink->OperationProgress(kFileLoadingStep, 50);

    // Files that name their device select it.
    if (selectsDevice && !image.deviceName.isEmpty()) {
        const DeviceInfo* device = m_database.find(image.deviceName);
        if (!device && fileType == FileFormats::Stapl)
            device = m_database.find(QStringLiteral("STAPL ") + image.deviceName);
        if (!device)
            return setError(EngineError::FileWrongDevice,
                            QStringLiteral("%1 is for device %2, which the database does not hold.")
                                .arg(info.fileName(), image.deviceName));
        if (device != m_device)
            selectDevice(device);
    }
    if (!m_device)
        return setError(EngineError::FileNoDevice, {});
    if (image.isFuseMap) {
        if (!m_device->fuseMap)
            return setError(
                EngineError::FileWrongDevice,
                QStringLiteral("%1 is a fuse map; %2 is not a fuse-map device.").arg(info.fileName(), m_device->name));
        if (qint64(image.jedec.fuses.size()) != m_device->size)
            return setError(EngineError::FileWrongDevice,
                            QStringLiteral("%1 holds %2 fuses; %3 has %4.")
                                .arg(info.fileName())
                                .arg(image.jedec.fuses.size())
                                .arg(m_device->name)
                                .arg(m_device->size));
    }
    if (image.byteCount() == 0)
        return setError(EngineError::FileEmpty, QStringLiteral("%1 holds no data.").arg(info.fileName()));

    // Where each byte goes: file address a lands at a - from + to.
    const bool addressed = rangeLoad && FileFormats::hasAddresses(fileType);
    quint64 fileLow = 0, fileHigh = 0;
    image.lowestAddress(fileLow, fileHigh);
    const quint64 from = addressed ? (autoLowAddr ? fileLow : low) : 0;
    const quint64 to = addressed ? bufLoadAddr : 0;
    const quint64 last = addressed ? high : ~quint64(0);
    const quint64 size = m_buffer.size();

    quint64 skipped = 0, taken = 0;
    quint64 outsideLow = ~quint64(0), outsideHigh = 0;
    for (const AddressRange& range : image.ranges()) {
        const quint64 first = std::max<quint64>(range.start, from);
        const quint64 end = std::min<quint64>(range.end - 1, last);
        if (first > end) {
            skipped += range.end - range.start;
            continue;
        }
        skipped += range.end - range.start - (end - first + 1);
        const quint64 destFirst = first - from + to;
        const quint64 destLast = end - from + to;
        if (destLast >= size) {
            outsideLow = std::min(outsideLow, std::max(destFirst, size));
            outsideHigh = std::max(outsideHigh, destLast);
        }
        taken += end - first + 1;
    }
    if (outsideHigh > 0 || outsideLow != ~quint64(0))
        return setError(EngineError::FileOutsideDevice,
                        QStringLiteral("%1 holds data for buffer addresses %2 to %3, beyond the %4 buffer of %5 bytes "
                                       "(last address %6). Nothing was loaded.")
                            .arg(info.fileName(), hex(outsideLow), hex(outsideHigh), m_device->name)
                            .arg(size)
                            .arg(size ? hex(size - 1) : QStringLiteral("none")));
    if (taken == 0)
        return setError(
            EngineError::FileEmpty,
            QStringLiteral("%1 holds no data between addresses %2 and %3.").arg(info.fileName(), hex(from), hex(last)));

    // Only now, with the whole file accepted, does the buffer change.
    if (clearLoad)
        m_buffer.clear();
    const bool placed = image.place(
        [&](quint64 address, const std::uint8_t* bytes, std::size_t count) {
            const quint64 first = std::max<quint64>(address, from);
            const quint64 end = std::min<quint64>(address + count - 1, last);
            if (first > end)
                return;
            const quint64 dest = first - from + to;
            const std::size_t n = static_cast<std::size_t>(end - first + 1);
            m_buffer.write(static_cast<std::size_t>(dest), bytes + (first - address), n);
            m_buffer.markLoaded(static_cast<std::size_t>(dest), n);
        },
        error);
    if (!placed) {
        // The second pass of a file that changed in between wrote part of it:
        // that part goes, as no load took place.
        m_buffer.clear();
        m_currentFileType = 0;
        if (m_sink)
            m_sink->BufferCleared();
        return setError(EngineError::FileUnreadable, QStringLiteral("%1 The buffer was cleared.").arg(error));
    }
    m_buffer.setHasData(true);
    m_lastLoadedBytes = taken;
    m_currentFileType = fileType;
    if (image.isFuseMap) {
        m_vectors = image.jedec.vectors;
        m_jedecPins = image.jedec.pinCount;
        m_securityFuse = image.jedec.securityFuse;
        m_fuseChecksum = image.jedec.fuseChecksum;
    }
    if (fileType == FileFormats::Stapl)
        m_fileSecurityOption = image.securityOption;
    if (addressed && autoLowAddr && m_sink)
        m_sink->LowLoadAddressChanged(static_cast<int>(from));

    status(QStringLiteral("Loaded %1 bytes from %2 (%3)").arg(taken).arg(info.fileName(), FileFormats::name(fileType)));
    if (image.repeatedBytes > 0)
        status(QStringLiteral("%1 bytes of %2 repeat earlier records with the same values and were loaded once")
                   .arg(image.repeatedBytes)
                   .arg(info.fileName()));
    if (skipped > 0)
        status(QStringLiteral("%1 bytes of %2 lie outside addresses %3 to %4 and were not loaded")
                   .arg(skipped)
                   .arg(info.fileName(), hex(from), hex(last)));
    if (m_sink) {
        m_sink->FileLocationChanged(info.absolutePath());
        m_sink->LoadedFileNameChanged(info.fileName());
        m_sink->BufferLoaded();
    }
    return setError(0, {});
}

int DemoEngine::SaveFile(const QString& path, int formatIndex)
{
    return saveRange(path, formatIndex, 0, m_buffer.size() ? m_buffer.size() - 1 : 0);
}

int DemoEngine::SaveFileRange(const QString& path, int formatIndex, bool entire, quint32 lowest, quint32 highest)
{
    if (entire)
        return SaveFile(path, formatIndex);
    return saveRange(path, formatIndex, lowest, highest);
}

int DemoEngine::saveRange(const QString& path, int formatIndex, quint64 lowest, quint64 highest)
{
    if (!FileFormats::canSave(formatIndex))
        return setError(EngineError::FileFormatReadOnly,
                        QStringLiteral("%1 files cannot be written.").arg(FileFormats::name(formatIndex)));
    if (m_buffer.size() == 0 || lowest > highest || highest >= m_buffer.size())
        return setError(EngineError::FileBadRange,
                        QStringLiteral("Addresses %1 to %2 lie outside the buffer of %3 bytes.")
                            .arg(hex(lowest), hex(highest))
                            .arg(m_buffer.size()));
    const bool fuseFormat = formatIndex == FileFormats::Jedec || formatIndex == FileFormats::JedecFullMap;
    if (fuseFormat && !(m_device && m_device->fuseMap))
        return setError(EngineError::FileWrongDevice, QStringLiteral("Only fuse maps can be saved as JEDEC files."));
    FileFormats::SaveExtras extras;
    extras.deviceName = m_device ? m_device->name : QString();
    extras.jedec.pinCount = m_jedecPins ? m_jedecPins : (m_device ? m_device->pinCount : 0);
    extras.jedec.vectors = m_vectors;
    extras.jedec.securityFuse = m_securityFuse;
    extras.jedec.header = QStringLiteral("Tessaly demo engine, device %1").arg(extras.deviceName);
    if (fuseFormat) {
        lowest = 0;
        highest = m_buffer.size() - 1;
    }
    QString error;
    const std::size_t count = static_cast<std::size_t>(highest - lowest + 1);
    if (!FileFormats::write(path, formatIndex, m_intelWordAddress, m_buffer.data() + lowest, lowest, count, extras,
                            error))
        return setError(EngineError::FileWriteFailed, error);
    status(QStringLiteral("Saved %1 bytes to %2 (%3)")
               .arg(count)
               .arg(QFileInfo(path).fileName(), FileFormats::name(formatIndex)));
    return setError(0, {});
}

QString DemoEngine::SharedBufferName()
{
    return QStringLiteral("Tessaly.DemoEngine.Buffer");
}

bool DemoEngine::BeginBufferEdit()
{
    // One editor at a time, and only on a device's buffer.
    if (!m_device || m_buffer.size() == 0 || m_bufferEditDepth > 0)
        return false;
    m_editSnapshot = m_buffer;
    m_editCommitted = false;
    m_bufferEditDepth = 1;
    return true;
}

void DemoEngine::CommitBufferEdit(int /*value*/)
{
    if (m_bufferEditDepth == 0)
        return;
    // Bytes the editor changed count as loaded data (the compatibility checksum sums them).
    const std::size_t size = qMin(m_buffer.size(), m_editSnapshot.size());
    const std::uint8_t* now = m_buffer.data();
    const std::uint8_t* before = m_editSnapshot.data();
    std::size_t i = 0;
    while (i < size) {
        if (now[i] == before[i]) {
            ++i;
            continue;
        }
        const std::size_t first = i;
        while (i < size && now[i] != before[i])
            ++i;
        m_buffer.markLoaded(first, i - first);
    }
    m_buffer.setHasData(true);
    m_editCommitted = true;
    status(QStringLiteral("Buffer edit accepted"));
}

void DemoEngine::EndBufferEdit()
{
    if (m_bufferEditDepth == 0)
        return;
    if (!m_editCommitted)
        m_buffer = m_editSnapshot;
    m_editSnapshot = DataBuffer();
    m_editCommitted = false;
    m_bufferEditDepth = 0;
}
