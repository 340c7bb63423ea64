#include "DemoEngine.h"

#include "AlgorithmDatabaseFile.h"
#include "EngineDialogs.h"
#include "ModalRunner.h"
#include "OperationRunner.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSettings>

#include <algorithm>

namespace {

struct Model {
    int type;
    const char* name;
};
// Programmer models of the DEMO port; 20 and 21 are the alternate family.
// The CX models are concurrent: their sites are laid out in SiteBank.
constexpr Model kModels[] = {
    {0, "RX-210"},  {1, "RX-220"}, {2, "RX-230"}, {3, "RX-240"},   {4, "RX-250"},
    {5, "RX-260"},  {6, "RX-270"}, {7, "CX-4"},   {8, "CX-8"},     {9, "CX-16"},
    {10, "CX-16E"}, {11, "CX-2"},  {12, "CX-6"},  {20, "BX-1200"}, {21, "BX-1400"},
};
constexpr int kStandardModels = 13;

QString engineStateFile()
{
    return Paths::dataRoot() + QStringLiteral("/DemoEngine/engine.ini");
}

// Finds name in folder without regard to case (the database is named
// "corvanealg.db" by the program and "CorvaneAlg.db" in its messages).
QString findCaseInsensitive(const QString& folder, const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".."))
        return {}; // a name, not a path
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

QString genericErrorText(int code)
{
    switch (code) {
    case EngineError::Ok: return QStringLiteral("No error.");
    case EngineError::NoDevice: return QStringLiteral("No device is selected.");
    case EngineError::NotSupported: return QStringLiteral("The selected device does not support this operation.");
    case EngineError::Overcurrent: return QStringLiteral("Overcurrent detected. The device was switched off.");
    case EngineError::Stopped: return QStringLiteral("The operation was stopped by the operator.");
    case EngineError::NoDatabase: return QStringLiteral("The algorithm database is not loaded.");
    case EngineError::ContinuityFailed: return QStringLiteral("Continuity test failed.");
    case EngineError::SocketEmpty: return QStringLiteral("No device in the socket.");
    case EngineError::AutoContinuityTimeout: return QStringLiteral("Auto continuity timed out waiting for a device.");
    case EngineError::ProgramFailed: return QStringLiteral("Programming failed.");
    case EngineError::EraseFailed: return QStringLiteral("Erase failed.");
    case EngineError::IdMismatch: return QStringLiteral("Device ID mismatch.");
    case EngineError::IdUnreadable: return QStringLiteral("Device ID could not be read.");
    case EngineError::AutoSelectionMismatch: return QStringLiteral("Auto selection found a different device.");
    case EngineError::NotBlank: return QStringLiteral("The device is not blank.");
    case EngineError::Secured: return QStringLiteral("The device is secured: read-out is locked.");
    case EngineError::VerifyFailed: return QStringLiteral("Verify failed.");
    case EngineError::IllegalBit:
        return QStringLiteral("Illegal bit: a cell cannot change from 0 to 1 without an erase.");
    case EngineError::FunctionalTestFailed: return QStringLiteral("Functional test failed.");
    case EngineError::AlreadySecured: return QStringLiteral("The device is already secured.");
    case EngineError::SumMismatch: return QStringLiteral("Sum mismatch between device and buffer.");
    case EngineError::BadExecuteEntry: return QStringLiteral("The algorithm does not exist for this device.");
    case EngineError::BadExtraOperation: return QStringLiteral("The operation does not exist for this device.");
    case EngineError::FileNotFound: return QStringLiteral("The data file was not found.");
    case EngineError::FileUnreadable: return QStringLiteral("The data file cannot be read.");
    case EngineError::FileDamaged: return QStringLiteral("The data file is damaged.");
    case EngineError::FileOutsideDevice: return QStringLiteral("The data file holds data outside the device.");
    case EngineError::FileWrongDevice: return QStringLiteral("The data file is for another device.");
    case EngineError::FileNoDevice: return QStringLiteral("Select a device before loading a data file.");
    case EngineError::FileUnknownFormat: return QStringLiteral("Unknown data file format.");
    case EngineError::FileEmpty: return QStringLiteral("The data file holds no data.");
    case EngineError::FileWriteFailed: return QStringLiteral("The data file cannot be written.");
    case EngineError::FileFormatReadOnly: return QStringLiteral("The file format cannot be written.");
    case EngineError::FileBadRange: return QStringLiteral("The address range to save lies outside the buffer.");
    case kDatabaseMissing: return QStringLiteral("CorvaneAlg.db was not found.");
    case kDatabaseVersionMismatch:
        return QStringLiteral("CorvaneEng.dll and CorvaneAlg.db versions mismatched (0x71).");
    case kDatabaseUnreadable: return QStringLiteral("CorvaneAlg.db cannot be read.");
    default: return QStringLiteral("Unknown error (code %1).").arg(code);
    }
}

} // namespace

// --- Life cycle and engine state -------------------------------------------------

DemoEngine::DemoEngine()
    : m_applicationPath(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString())
{
    loadEngineState();
}

DemoEngine::~DemoEngine() = default;

void DemoEngine::loadEngineState()
{
    QSettings state(engineStateFile(), QSettings::IniFormat);
    m_port = state.value(QStringLiteral("Programmer/Port"), 0).toInt();
    m_model = state.value(QStringLiteral("Programmer/Model"), 0).toInt();
    m_masterSite = state.value(QStringLiteral("Programmer/MasterSite"), 1).toInt();
    m_lastChoice = state.value(QStringLiteral("DeviceSelection/LastDevice")).toString();
    m_savedState = stateSnapshot();
}

QStringList DemoEngine::stateSnapshot() const
{
    return {QString::number(m_port), QString::number(m_model), QString::number(m_masterSite), m_lastChoice};
}

void DemoEngine::saveEngineState() const
{
    // Setters call this freely; the file (and its sync to disk) is only
    // written when something really changed.
    const QStringList snapshot = stateSnapshot();
    if (snapshot == m_savedState)
        return;
    m_savedState = snapshot;
    QSettings state(engineStateFile(), QSettings::IniFormat);
    state.setValue(QStringLiteral("Programmer/Port"), m_port);
    state.setValue(QStringLiteral("Programmer/Model"), m_model);
    state.setValue(QStringLiteral("Programmer/MasterSite"), m_masterSite);
    state.setValue(QStringLiteral("DeviceSelection/LastDevice"), m_lastChoice);
}

QString DemoEngine::algorithmFolder() const
{
    const QString overridden = qEnvironmentVariable("TESSALY_ALGO_DIR");
    return overridden.isEmpty() ? m_applicationPath : overridden;
}

int DemoEngine::LoadAlgorithmDatabase(const QString& fileName)
{
    m_database.clear();
    selectDevice(nullptr);
    const QString path = findCaseInsensitive(algorithmFolder(), fileName);
    const bool kept = !path.isEmpty() && path == m_databaseRead.path;
    AlgorithmDatabaseRead read = kept ? std::move(m_databaseRead.read) : readAlgorithmDatabase(path, kSchemaVersion);
    m_databaseRead = {};
    // Everything is read now; the file is not needed while the engine runs.
    if (read.revision)
        m_dbRevision = *read.revision;
    m_database = std::move(read.devices);
    return m_loadResult = read.result;
}

int DemoEngine::InitStatus()
{
    // Nothing to establish on the DEMO port beyond a loaded database.
    return m_loadResult == 0 ? 0 : 1;
}

int DemoEngine::EngineVersion()
{
    return kEngineVersion;
}

int DemoEngine::AlgorithmDbRevision()
{
    // The program logs the revision before it has the database loaded, as the
    // programmer knows the file it ships with; read it from the file then.
    if (m_loadResult != 0 && m_dbRevision == 0) {
        // The whole file is read, for the load that follows to take.
        const QString path = findCaseInsensitive(algorithmFolder(), QStringLiteral("corvanealg.db"));
        if (!path.isEmpty() && path != m_databaseRead.path)
            m_databaseRead = {path, readAlgorithmDatabase(path, kSchemaVersion)};
        const std::optional<int> revision = !path.isEmpty() && m_databaseRead.read.revision
            ? m_databaseRead.read.revision
            : readAlgorithmDatabaseRevision(path);
        m_dbRevision = revision.value_or(m_dbRevision);
    }
    return m_dbRevision;
}

void DemoEngine::ShutdownEngine()
{
    saveEngineState();
}

void DemoEngine::SetOwnerWindow(quintptr windowHandle)
{
    m_ownerWindow = windowHandle;
}

void DemoEngine::BriscoMode(bool on)
{
    m_brisco = on;
}

void DemoEngine::ApplicationVersion(const QString& version)
{
    m_applicationVersion = version;
}

void DemoEngine::ApplicationPath(const QString& folder)
{
    m_applicationPath = folder;
}

bool DemoEngine::ShowMessages()
{
    return m_showMessages;
}

void DemoEngine::ShowMessages(bool show)
{
    m_showMessages = show;
}

void DemoEngine::ApplyDefaultConfiguration(int, int, int)
{
    // Back to the device's own defaults: full range, no offset, single devices.
    const QScopedValueRollback ownChange(m_ownChange, true);
    const DeviceSettings defaults;
    ClearBufferBeforeRead(defaults.clearBufferBeforeRead);
    SetWidth(defaults.setWidth);
    SetBanks(defaults.setBanks);
    DataPosition(0);
    BankNumber(0);
    BufferOffset(0);
    BigEndian(0);
    VectorDisplay(0);
    VectorXValue(0);
    VectorSeed(0);
    SetMode(0);
    m_settings.eraseByRange = 0;
    m_settings.autoRange = false;
    SelectEntireDeviceRange();
    m_options = OperationOptions();
}

// --- Programmer identity ------------------------------------------------------------

int DemoEngine::ProgrammerType()
{
    return m_model;
}

QString DemoEngine::ProgrammerModel()
{
    return ProgrammerModelName(m_model);
}

int DemoEngine::ProgrammerModelCount()
{
    return kStandardModels;
}

QString DemoEngine::ProgrammerModelName(int index)
{
    for (const Model& m : kModels)
        if (m.type == index)
            return QString::fromLatin1(m.name);
    return {};
}

void DemoEngine::SelectProgrammerModel(int programmerType)
{
    if (ProgrammerModelName(programmerType).isEmpty())
        return;
    m_model = programmerType;
    saveEngineState();
}

int DemoEngine::DemoProgrammerType()
{
    return 0;
}

bool DemoEngine::AlternateFamily()
{
    return m_model >= 20;
}

int DemoEngine::ParallelPort()
{
    return m_port;
}

void DemoEngine::ParallelPort(int port)
{
    if (port < 0 || port > 3)
        return;
    m_port = port;
    saveEngineState();
}

int DemoEngine::MasterSiteId()
{
    return m_masterSite;
}

void DemoEngine::MasterSiteId(int site)
{
    m_masterSite = qMax(1, site);
}

QString DemoEngine::ProgrammerDescription()
{
    return QStringLiteral("Demo Programmer");
}

QString DemoEngine::ProgrammerInfoText()
{
    return QStringLiteral("Firmware %1.%2")
        .arg(kEngineVersion >> 16)
        .arg((kEngineVersion >> 8) & 0xFF, 2, 10, QLatin1Char('0'));
}

qint16 DemoEngine::ModelSuffixNumber()
{
    return 48; // pins of the universal socket
}

QVariant DemoEngine::ProgrammerIdentity()
{
    return QStringLiteral("DEMO-%1-%2").arg(ProgrammerModel()).arg(m_port);
}

int DemoEngine::ShowPowerSupplyDialog()
{
    PowerSupplyDialog dialog(m_powerSupply);
    if (runModal(dialog) == QDialog::Accepted && !(dialog.levels() == m_powerSupply)) {
        m_powerSupply = dialog.levels();
        status(QStringLiteral("Power supply: VCC %1 V, VPP %2 V, VIO %3 V")
                   .arg(m_powerSupply.vcc, 0, 'f', 2)
                   .arg(m_powerSupply.vpp, 0, 'f', 2)
                   .arg(m_powerSupply.vio, 0, 'f', 2));
    }
    return 0;
}

bool DemoEngine::SetProgrammerIdDialog()
{
    QList<QPair<int, QString>> models;
    for (const Model& m : kModels)
        models.append({m.type, QString::fromLatin1(m.name)});
    ProgrammerIdDialog dialog(models, m_model);
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedType() == m_model)
        return false;
    SelectProgrammerModel(dialog.selectedType());
    return true;
}

void DemoEngine::SetChipPinMatch(bool match)
{
    m_chipPinMatch = match;
}

int DemoEngine::ChipPinMatch()
{
    return m_chipPinMatch ? 1 : 0;
}

bool DemoEngine::NoviceMode()
{
    return m_novice;
}

void DemoEngine::NoviceMode(bool on)
{
    m_novice = on;
}

bool DemoEngine::BeepOn()
{
    return m_beep;
}

void DemoEngine::BeepOn(bool on)
{
    m_beep = on;
}

bool DemoEngine::ElapsedTimeOn()
{
    return m_elapsed;
}

void DemoEngine::ElapsedTimeOn(bool on)
{
    m_elapsed = on;
}

void DemoEngine::StartPowerSupplyLog(const QString& /*folder*/)
{
    // No power supply to log on the DEMO port.
}

// --- Device selection ------------------------------------------------------------------

std::size_t DemoEngine::bufferSizeFor(const DeviceInfo* device) const
{
    if (!device || !device->storesData())
        return 0;
    std::size_t size = static_cast<std::size_t>(device->size);
    if (device->hasSets)
        size *= static_cast<std::size_t>(qMax(1, m_settings.setWidth) * qMax(1, m_settings.setBanks));
    return size;
}

void DemoEngine::resizeBuffer()
{
    m_buffer.resize(bufferSizeFor(m_device));
}

void DemoEngine::selectDevice(const DeviceInfo* device)
{
    const QScopedValueRollback ownChange(m_ownChange, true);
    m_device = device;
    m_buffer.resize(0);
    m_buffer.clear();
    resizeBuffer();
    m_currentFileType = 0;
    m_vectors.clear();
    m_jedecPins = 0;
    m_securityFuse = 0;
    m_fileSecurityOption = 0;
    m_chipLoaded = false;
    m_specialValues = device ? device->specialSettingValues : QStringList();
    m_options = OperationOptions();
    if (!device)
        return;
    SelectEntireDeviceRange();
    BufferOffset(0);
    DataPosition(0);
    BankNumber(0);
    // The chip in the socket becomes one of the new device, unless the
    // operator put a wrong one there on purpose.
    VirtualChip chip;
    const QString file = SocketStore::fileOf(m_socket);
    const bool found = SocketStore::loadHeader(file, chip);
    if (!found ||
        (chip.device.compare(device->name, Qt::CaseInsensitive) != 0 && chip.fault != ChipFault::WrongDevice &&
         chip.fault != ChipFault::Missing))
        putChipInSocket(device->name, ChipFault::None);
    m_lastChoice = device->name;
    saveEngineState();
}

QString DemoEngine::DeviceName()
{
    return m_device ? m_device->name : QStringLiteral("No Device Selected");
}

QString DemoEngine::DevicePackage()
{
    return m_device ? m_device->package : QString();
}

QString DemoEngine::DeviceOrganization(bool hex)
{
    return m_device ? deviceOrganization(*m_device, hex) : QString();
}

int DemoEngine::DeviceSize()
{
    return m_device ? static_cast<int>(m_device->size) : 0;
}

bool DemoEngine::ShowDeviceSelection()
{
    if (m_database.devices().empty())
        return false;
    DeviceSelectionDialog dialog(m_database, m_device ? m_device->name : m_lastChoice,
                                 [this](const QString& device, ChipFault fault) { putChipInSocket(device, fault); });
    if (sites().concurrent())
        dialog.offerSites(
            m_sites.siteCount(), [this](int site) { return m_sites.installed(site); },
            [this](int site, const QString& device, ChipFault fault) { putChipInSite(site, device, fault); });
    if (runModal(dialog) != QDialog::Accepted)
        return false;
    const DeviceInfo* chosen = m_database.find(dialog.selectedDevice());
    if (!chosen)
        return false;
    selectDevice(chosen);
    return true;
}

int DemoEngine::SelectDeviceByName(QString& name)
{
    if (m_database.devices().empty())
        return EngineError::NoDatabase;
    const DeviceInfo* device = m_database.find(name);
    if (!device)
        return -1;
    name = device->name;
    selectDevice(device);
    return 0;
}

void DemoEngine::DeviceSelectionApplied()
{
    if (m_device)
        status(QStringLiteral("Device %1 (%2, %3) ready on the DEMO port")
                   .arg(m_device->name, m_device->maker, m_device->package));
}

// --- Capabilities --------------------------------------------------------------------------

bool DemoEngine::HasRange()
{
    return m_device && m_device->hasRange;
}
bool DemoEngine::KeepFileTypeAfterEdit()
{
    return m_device && m_device->keepFileTypeAfterEdit;
}
bool DemoEngine::HasByteOrder()
{
    return m_device && m_device->hasByteOrder;
}
bool DemoEngine::HasSets()
{
    return m_device && m_device->hasSets;
}
bool DemoEngine::HasVectors()
{
    return m_device && m_device->hasVectors;
}
bool DemoEngine::CanBlankCheck()
{
    return m_device && m_device->canBlankCheck;
}
bool DemoEngine::CanErase()
{
    return m_device && m_device->canErase;
}
bool DemoEngine::CanSecure()
{
    return m_device && m_device->canSecure;
}
bool DemoEngine::HasContinuity()
{
    return m_device && m_device->hasContinuity;
}
bool DemoEngine::HasAutoContinuity()
{
    return m_device && m_device->hasAutoContinuity;
}
bool DemoEngine::HasIdCheck()
{
    return m_device && m_device->hasIdCheck;
}
bool DemoEngine::CanRead()
{
    return m_device && m_device->canRead;
}
bool DemoEngine::CanProgram()
{
    return m_device && m_device->canProgram;
}
bool DemoEngine::CanCompare()
{
    return m_device && m_device->canCompare;
}
bool DemoEngine::NoPlainContinuity()
{
    return m_device && m_device->noPlainContinuity;
}
bool DemoEngine::CanSum()
{
    return m_device && m_device->canSum;
}
bool DemoEngine::CanEraseAndBlank()
{
    return m_device && m_device->canEraseAndBlank;
}
bool DemoEngine::MainOperationIsTest()
{
    return m_device && m_device->mainOperationIsTest;
}
int DemoEngine::VerifyKind()
{
    return m_device ? m_device->verifyKind : 0;
}
bool DemoEngine::CanVerifyTwice()
{
    return m_device && m_device->canVerifyTwice;
}
bool DemoEngine::CanTestTwice()
{
    return m_device && m_device->canTestTwice;
}
bool DemoEngine::HasBufferSettings()
{
    return m_device && m_device->hasBufferSettings;
}
int DemoEngine::SecureInVerify()
{
    return m_device ? m_device->secureInVerify : 0;
}
bool DemoEngine::HasAutoRange()
{
    return m_device && m_device->hasAutoRange;
}
bool DemoEngine::HasEncryption()
{
    return m_device && m_device->hasEncryption;
}
bool DemoEngine::LockBlankEraseRow()
{
    return m_device && m_device->lockBlankEraseRow;
}
bool DemoEngine::StaplMode()
{
    return m_device && m_device->staplMode;
}
int DemoEngine::FileSecurityOption()
{
    return m_fileSecurityOption;
}

int DemoEngine::SecurityOptionCount()
{
    return m_device ? int(m_device->securityOptions.size()) : 0;
}

QString DemoEngine::SecurityOptionName(int n)
{
    return m_device && n >= 1 && n <= m_device->securityOptions.size() ? m_device->securityOptions.at(n - 1)
                                                                       : QString();
}

int DemoEngine::ExecuteKind()
{
    return m_device ? int(m_device->executeEntries.size()) : 0;
}

QString DemoEngine::AlgorithmName(int n)
{
    return m_device && n >= 0 && n < m_device->executeEntries.size() ? m_device->executeEntries.at(n) : QString();
}

int DemoEngine::SpecialSettingCount()
{
    return m_device ? int(m_device->specialSettingNames.size()) : 0;
}

QString DemoEngine::SpecialSettingName(int index)
{
    return m_device && index >= 0 && index < m_device->specialSettingNames.size()
        ? m_device->specialSettingNames.at(index)
        : QString();
}

void DemoEngine::EditSpecialSetting(int index)
{
    if (!m_device || index < 0 || index >= m_specialValues.size())
        return;
    const QString name = m_device->specialSettingNames.at(index);
    SpecialSettingDialog dialog(m_device->name, name, m_specialValues.at(index));
    if (runModal(dialog) != QDialog::Accepted)
        return;
    m_specialValues[index] = dialog.value();
    status(QStringLiteral("%1 set to %2").arg(name, dialog.value()));
}

QString DemoEngine::AlgConfigValue(const QString& key)
{
    return m_device ? m_device->values.value(key) : QString();
}

QString DemoEngine::ExtraOperations()
{
    return m_device ? m_device->values.value(QStringLiteral("extra_operations")) : QString();
}

int DemoEngine::EFieldSize()
{
    if (!m_device)
        return 0;
    for (const QString& name : m_device->specialSettingNames)
        if (name.toUpper() == QLatin1String("E-FIELD") || name.toUpper() == QLatin1String("EFIELD"))
            return 16;
    return 0;
}

void DemoEngine::EFieldEditMode(bool /*on*/)
{
    // The E-Field is edited in the buffer; nothing to switch on the DEMO port.
}

// --- Device settings -------------------------------------------------------------------------

bool DemoEngine::ClearBufferBeforeRead()
{
    return m_settings.clearBufferBeforeRead;
}
void DemoEngine::ClearBufferBeforeRead(bool on)
{
    change(m_settings.clearBufferBeforeRead, on,
           [](EngineNoticeSink* s, bool v) { s->ClearBeforeReadChanged(v ? -1 : 0); });
}

int DemoEngine::DefaultBufferValue()
{
    return m_buffer.fillValue();
}
void DemoEngine::DefaultBufferValue(int value)
{
    value = qBound(0, value, 255);
    if (value == m_buffer.fillValue())
        return;
    m_buffer.setFillValue(value);
    // An empty buffer shows the new fill value at once.
    if (!m_buffer.hasData())
        m_buffer.clear();
    if (m_sink && m_ownChange)
        m_sink->DefaultBufferValueChanged(value);
}

int DemoEngine::SetWidth()
{
    return m_settings.setWidth;
}
void DemoEngine::SetWidth(int width)
{
    change(m_settings.setWidth, qBound(1, width, 32), [](EngineNoticeSink* s, int v) { s->SetWidthChanged(v); });
    resizeBuffer();
}

int DemoEngine::SetBanks()
{
    return m_settings.setBanks;
}
void DemoEngine::SetBanks(int banks)
{
    change(m_settings.setBanks, qBound(1, banks, 32), [](EngineNoticeSink* s, int v) { s->SetBanksChanged(v); });
    resizeBuffer();
}

int DemoEngine::DataPosition()
{
    return m_settings.dataPosition;
}
void DemoEngine::DataPosition(int position)
{
    change(m_settings.dataPosition, qMax(0, position), [](EngineNoticeSink* s, int v) { s->PositionChanged(v); });
}

int DemoEngine::BankNumber()
{
    return m_settings.bankNumber;
}
void DemoEngine::BankNumber(int bank)
{
    change(m_settings.bankNumber, qMax(0, bank), [](EngineNoticeSink* s, int v) { s->BankChanged(v); });
}

int DemoEngine::RangeStart()
{
    return m_settings.rangeStart;
}
void DemoEngine::RangeStart(int start)
{
    change(m_settings.rangeStart, start, [](EngineNoticeSink* s, int v) { s->RangeStartChanged(v); });
}

int DemoEngine::RangeStop()
{
    return m_settings.rangeStop;
}
void DemoEngine::RangeStop(int stop)
{
    change(m_settings.rangeStop, stop, [](EngineNoticeSink* s, int v) { s->RangeStopChanged(v); });
}

int DemoEngine::BufferOffset()
{
    return m_settings.bufferOffset;
}
void DemoEngine::BufferOffset(int offset)
{
    change(m_settings.bufferOffset, offset, [](EngineNoticeSink* s, int v) { s->BufferOffsetChanged(v); });
}

int DemoEngine::BigEndian()
{
    return m_settings.bigEndian;
}
void DemoEngine::BigEndian(int value)
{
    change(m_settings.bigEndian, value == 1 ? 1 : 0, [](EngineNoticeSink* s, int v) { s->ByteOrderChanged(v); });
}

int DemoEngine::VectorDisplay()
{
    return m_settings.vectorDisplay;
}
void DemoEngine::VectorDisplay(int value)
{
    change(m_settings.vectorDisplay, value >= 0 && value <= 2 ? value : 0,
           [](EngineNoticeSink* s, int v) { s->VectorDisplayChanged(v); });
}

int DemoEngine::VectorXValue()
{
    return m_settings.vectorXValue;
}
void DemoEngine::VectorXValue(int value)
{
    change(m_settings.vectorXValue, value >= 0 && value <= 4 ? value : 0,
           [](EngineNoticeSink* s, int v) { s->VectorXValueChanged(v); });
}

int DemoEngine::VectorSeed()
{
    return m_settings.vectorSeed;
}
void DemoEngine::VectorSeed(int value)
{
    change(m_settings.vectorSeed, qBound(0, value, 65535), [](EngineNoticeSink* s, int v) { s->VectorSeedChanged(v); });
}

int DemoEngine::Radix()
{
    return m_settings.radix;
}
void DemoEngine::Radix(int value)
{
    change(m_settings.radix, value == 1 ? 1 : 0, [](EngineNoticeSink* s, int v) { s->RadixChanged(v == 1 ? -1 : 0); });
}

int DemoEngine::EraseByRange()
{
    return m_settings.eraseByRange;
}
void DemoEngine::EraseByRange(int value)
{
    m_settings.eraseByRange = value == 1 ? 1 : 0;
}

bool DemoEngine::AutoRange()
{
    return m_settings.autoRange;
}
void DemoEngine::AutoRange(bool on)
{
    m_settings.autoRange = on && HasAutoRange();
}

int DemoEngine::SetMode()
{
    return m_settings.setMode;
}
void DemoEngine::SetMode(int mode)
{
    change(m_settings.setMode, mode == 1 ? 1 : 0, [](EngineNoticeSink* s, int v) { s->SetModeChanged(v); });
}

void DemoEngine::SelectEntireDeviceRange()
{
    RangeStart(0);
    RangeStop(m_device && m_device->size > 0 ? static_cast<int>(m_device->size - 1) : 0);
}

bool DemoEngine::ValidateRange(int& start, int& stop, int& offset)
{
    const qint64 last = m_device && m_device->size > 0 ? m_device->size - 1 : 0;
    constexpr qint64 kMaxAddress = 0x0FFFFFFF;
    bool valid =
        start >= 0 && start <= stop && stop <= last && offset >= -start && qint64(offset) + stop <= kMaxAddress;
    if (valid)
        return true;
    // Give the caller the nearest range the device accepts.
    start = static_cast<int>(std::clamp<qint64>(start, 0, last));
    stop = static_cast<int>(std::clamp<qint64>(stop, start, last));
    offset = static_cast<int>(std::clamp<qint64>(offset, -qint64(start), kMaxAddress - stop));
    return false;
}

bool DemoEngine::IsHexText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 8)
        return false;
    for (QChar c : t)
        if (!isxdigit(c.toLatin1()))
            return false;
    return true;
}

bool DemoEngine::IsDecimalText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 10)
        return false;
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    return t.toULongLong() <= 0xFFFFFFFFull;
}

bool DemoEngine::UnsignedGreater(quint32 a, quint32 b)
{
    return a > b;
}

QString DemoEngine::UnsignedToText(quint32 value)
{
    return QString::number(value);
}

quint32 DemoEngine::TextToUnsigned(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    return ok ? static_cast<quint32>(qMin<qulonglong>(value, 0xFFFFFFFFull)) : 0;
}

// --- Operation options ---------------------------------------------------------------------------

bool DemoEngine::BlankCheckStep()
{
    return m_options.blankCheckStep;
}
void DemoEngine::BlankCheckStep(bool on)
{
    m_options.blankCheckStep = on;
}
bool DemoEngine::SecureStep()
{
    return m_options.secureStep;
}
void DemoEngine::SecureStep(bool on)
{
    m_options.secureStep = on;
}
bool DemoEngine::ContinuityCheck()
{
    return m_options.continuityCheck;
}
void DemoEngine::ContinuityCheck(bool on)
{
    m_options.continuityCheck = on;
}
bool DemoEngine::AutoContinuity()
{
    return m_options.autoContinuity;
}
void DemoEngine::AutoContinuity(bool on)
{
    m_options.autoContinuity = on;
}
int DemoEngine::AutoSelection()
{
    return m_options.autoSelection;
}
void DemoEngine::AutoSelection(int value)
{
    m_options.autoSelection = value == 2 ? 2 : 0;
}
bool DemoEngine::IdCheck()
{
    return m_options.idCheck;
}
void DemoEngine::IdCheck(bool on)
{
    m_options.idCheck = on;
}
bool DemoEngine::EraseStep()
{
    return m_options.eraseStep;
}
void DemoEngine::EraseStep(bool on)
{
    m_options.eraseStep = on;
}
int DemoEngine::VerifyPasses()
{
    return m_options.verifyPasses;
}
void DemoEngine::VerifyPasses(int passes)
{
    m_options.verifyPasses = qBound(0, passes, 2);
}
int DemoEngine::TestPasses()
{
    return m_options.testPasses;
}
void DemoEngine::TestPasses(int passes)
{
    m_options.testPasses = qBound(0, passes, 2);
}
int DemoEngine::SecureTestPasses()
{
    return m_options.secureTestPasses;
}
void DemoEngine::SecureTestPasses(int passes)
{
    m_options.secureTestPasses = qBound(0, passes, 2);
}
int DemoEngine::VerifySecure()
{
    return m_options.verifySecure;
}
void DemoEngine::VerifySecure(int value)
{
    m_options.verifySecure = value;
}
int DemoEngine::SecurityOption()
{
    return m_options.securityOption;
}
void DemoEngine::SecurityOption(int n)
{
    m_options.securityOption = qMax(0, n);
}

int DemoEngine::CryptOption(int index)
{
    return index == 1 || index == 2 ? m_options.cryptOption[index] : 0;
}

void DemoEngine::CryptOption(int index, int value)
{
    if (index == 1 || index == 2)
        m_options.cryptOption[index] = value ? 1 : 0;
}

void DemoEngine::SetOperationOptionString(QString& text)
{
    m_options.extraOptionString = text;
}

// --- Sockets and running operations ------------------------------------------------------------

void DemoEngine::setSocket(int socket)
{
    m_socket = qMax(1, socket);
    m_chipLoaded = false;
}

QString DemoEngine::chipSlotKey() const
{
    if (m_device && m_device->hasSets)
        return SocketStore::fileOf(m_socket, m_settings.dataPosition, m_settings.bankNumber);
    return SocketStore::fileOf(m_socket);
}

VirtualChip DemoEngine::chipInSocket() const
{
    VirtualChip chip;
    SocketStore::load(chipSlotKey(), chip);
    return chip;
}

void DemoEngine::putChipInSocket(const QString& deviceName, ChipFault fault)
{
    const DeviceInfo* device = m_database.find(deviceName.isEmpty() && m_device ? m_device->name : deviceName);
    VirtualChip chip;
    chip.fault = fault;
    if (fault == ChipFault::WrongDevice && device) {
        // Another part of the same family, with a signature of its own.
        const DeviceInfo* other = nullptr;
        for (const DeviceInfo& d : m_database.devices())
            if (d.name != device->name && d.family == device->family && !d.chipId.isEmpty() &&
                d.chipId != device->chipId) {
                other = &d;
                break;
            }
        device = other ? other : device;
    }
    if (fault != ChipFault::Missing && device) {
        chip.device = device->name;
        SocketStore::saveBlank(chipSlotKey(), chip, device->size, static_cast<std::uint8_t>(device->blankValue));
    } else {
        SocketStore::save(chipSlotKey(), chip);
    }
    m_chipLoaded = false;
    status(fault == ChipFault::None
               ? QStringLiteral("A new blank %1 is in socket %2").arg(chip.device).arg(m_socket)
               : QStringLiteral("Socket %1 now holds a chip with fault '%2'").arg(m_socket).arg(chipFaultName(fault)));
}

bool DemoEngine::prepareChip(bool newDeviceInRun)
{
    const bool found = SocketStore::load(chipSlotKey(), m_chip);
    const bool foreign = found && m_chip.device.compare(m_device->name, Qt::CaseInsensitive) != 0 &&
        m_chip.fault != ChipFault::WrongDevice && m_chip.fault != ChipFault::Missing;
    bool fresh = false;
    if (!found || foreign || (newDeviceInRun && m_chip.fault == ChipFault::None)) {
        // The fresh chip reaches its file once the operation is over, with
        // whatever the operation did to it: one file replaced per device.
        m_chip = VirtualChip();
        m_chip.device = m_device->name;
        m_chip.data.assign(static_cast<std::size_t>(qMax<qint64>(0, m_device->size)),
                           static_cast<std::uint8_t>(m_device->blankValue));
        fresh = true;
    }
    // A chip of another size (wrong device) is read through this device's pins.
    if (m_chip.fault != ChipFault::Missing)
        m_chip.data.resize(static_cast<std::size_t>(qMax<qint64>(0, m_device->size)),
                           static_cast<std::uint8_t>(m_device->blankValue));
    return fresh;
}

void DemoEngine::pressStopKey()
{
    if (m_sink)
        m_sink->StopRequested();
}

void DemoEngine::status(const QString& text)
{
    if (m_sink)
        m_sink->StatusMessage(text);
}

void DemoEngine::warn(const QString& text)
{
    if (!m_sink)
        return;
    if (m_showMessages)
        m_sink->WarningMessage(text);
    else
        m_sink->LogMessage(text);
}

int DemoEngine::setError(int code, const QString& text)
{
    m_lastError = code;
    m_lastErrorText = text.isEmpty() ? genericErrorText(code) : text;
    return code;
}

int DemoEngine::RunOperation(int& code, bool concurrent, bool /*concurrentFlag*/)
{
    if (code == -1)
        return setError(0, {}); // nothing to prepare on a single-site programmer
    if (code == 10) {
        m_buffer.clear();
        m_currentFileType = 0;
        m_vectors.clear();
        m_fileSecurityOption = 0;
        return setError(0, {});
    }
    if (sites().concurrent())
        return runOnSites(code, concurrent, false);
    if (!m_device) {
        code = 1; // not a device failure
        return setError(EngineError::NoDevice, {});
    }
    if (m_running)
        return setError(EngineError::NotSupported, QStringLiteral("An operation is already running."));

    // While recording, what the operation does goes into the capture.
    const DataCaptureScope capture(*this, code);
    // The program asks for the next device before every Program after the
    // first of a run; that device is a fresh blank chip.
    announceJob();
    const std::pair<int, int> slot{m_settings.dataPosition, m_settings.bankNumber};
    const bool repeated = code == 4 && m_slotsUsedInRun.count(slot) > 0;
    m_slotsUsedInRun.insert(slot);
    const bool fresh = prepareChip(repeated);
    if (code == 4)
        if (const int refused = serializeBeforeProgram()) {
            if (fresh)
                SocketStore::save(chipSlotKey(), m_chip);
            return refused;
        }

    m_running = true;
    m_stopRequested = false;
    OperationRunner runner(runContext());
    const int result = runner.run(code);
    m_running = false;
    if (code == 4)
        serializeAfterProgram(result);
    // Every device operation is one insertion for the socket module.
    ++m_socketModuleCount.total;
    ++m_socketModuleCount.sinceReset;
    if (fresh || runner.chipChanged())
        SocketStore::save(chipSlotKey(), m_chip);
    if (runner.bufferRead())
        m_currentFileType = 0;
    if (result == EngineError::NotSupported)
        code = 1;
    if (result == EngineError::Stopped) {
        status(QStringLiteral("Operation stopped"));
        return setError(result, {});
    }
    status(result == 0 ? QStringLiteral("PASS") : QStringLiteral("FAIL: ") + runner.errorText());
    return setError(result, runner.errorText());
}

RunContext DemoEngine::runContext()
{
    RunContext context;
    context.sink = m_sink;
    context.device = m_device;
    context.database = &m_database;
    context.settings = &m_settings;
    context.options = &m_options;
    context.buffer = &m_buffer;
    context.chip = &m_chip;
    context.vectors = &m_vectors;
    context.stop = &m_stopRequested;
    context.showMessages = m_showMessages;
    addSerialCheck(context);
    return context;
}

int DemoEngine::RunExecuteEntry(int& entry, bool concurrent)
{
    if (sites().concurrent())
        return runOnSites(entry, concurrent, true);
    if (!m_device)
        return setError(EngineError::NoDevice, {});
    if (m_running)
        return setError(EngineError::NotSupported, QStringLiteral("An operation is already running."));
    const DataCaptureScope capture(*this, entry, true);
    announceJob();
    const bool fresh = prepareChip(false);
    m_running = true;
    m_stopRequested = false;
    OperationRunner runner(runContext());
    const int result = runner.runExecuteEntry(entry);
    m_running = false;
    if (fresh || runner.chipChanged())
        SocketStore::save(chipSlotKey(), m_chip);
    if (result == EngineError::Stopped) {
        status(QStringLiteral("Operation stopped"));
        return setError(result, {});
    }
    status(result == 0 ? QStringLiteral("PASS") : QStringLiteral("FAIL: ") + runner.errorText());
    return setError(result, runner.errorText());
}

void DemoEngine::StopOperation()
{
    // Only a running operation can be stopped; a late STOP must not abort the next.
    if (m_running)
        m_stopRequested = true;
}

void DemoEngine::ResetRunState()
{
    m_stopRequested = false;
    m_slotsUsedInRun.clear();
    m_jobAnnounced = false;
    resetSitesRun();
}

int DemoEngine::ConcludeRun()
{
    m_stopRequested = false;
    m_slotsUsedInRun.clear();
    m_jobAnnounced = false;
    resetSitesRun();
    return 0;
}

void DemoEngine::announceJob()
{
    // As a programmer does, the first device operation of a run opens it with
    // a status line; the program writes its job preamble (version, mode,
    // device, data pattern) in front of it in the session log.
    if (m_jobAnnounced)
        return;
    m_jobAnnounced = true;
    status(QStringLiteral("Job Starts"));
}

QString DemoEngine::ErrorText(int errorNumber)
{
    if (errorNumber == m_lastError && !m_lastErrorText.isEmpty())
        return m_lastErrorText;
    return genericErrorText(errorNumber);
}

QString DemoEngine::FailCodeText(int failCode)
{
    return genericErrorText(failCode);
}
