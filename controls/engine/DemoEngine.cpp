#include "DemoEngine.h"

#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <sqlite3.h>

namespace {

// Result codes of LoadAlgorithmDatabase besides 0 and the contract's 0x71.
constexpr int kDatabaseMissing = 0x70;
constexpr int kDatabaseUnreadable = 0x72;

QString engineStateFile()
{
    return Paths::dataRoot() + QStringLiteral("/DemoEngine/engine.ini");
}

// Finds name in folder without regard to case (the database is named
// "corvanealg.db" by the program and "CorvaneAlg.db" in its messages).
QString findCaseInsensitive(const QString& folder, const QString& name)
{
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

} // namespace

DemoEngine::DemoEngine()
{
    loadEngineState();
}

DemoEngine::~DemoEngine()
{
    closeDatabase();
}

void DemoEngine::closeDatabase()
{
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

void DemoEngine::loadEngineState()
{
    QSettings state(engineStateFile(), QSettings::IniFormat);
    m_port = state.value(QStringLiteral("Programmer/Port"), 0).toInt();
}

void DemoEngine::saveEngineState() const
{
    QSettings state(engineStateFile(), QSettings::IniFormat);
    state.setValue(QStringLiteral("Programmer/Port"), m_port);
}

QString DemoEngine::algorithmFolder() const
{
    const QString overridden = qEnvironmentVariable("TESSALY_ALGO_DIR");
    return overridden.isEmpty() ? m_applicationPath : overridden;
}

int DemoEngine::LoadAlgorithmDatabase(const QString& fileName)
{
    closeDatabase();
    const QString path = findCaseInsensitive(algorithmFolder(), fileName);
    if (path.isEmpty())
        return m_loadResult = kDatabaseMissing;

    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        closeDatabase();
        return m_loadResult = kDatabaseUnreadable;
    }
    auto metaValue = [this](const char* key, int& out) {
        sqlite3_stmt* stmt = nullptr;
        bool found = false;
        if (sqlite3_prepare_v2(m_db, "SELECT value FROM meta WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                out = sqlite3_column_int(stmt, 0);
                found = true;
            }
        }
        sqlite3_finalize(stmt);
        return found;
    };
    int schema = 0;
    if (!metaValue("schema_version", schema)) {
        closeDatabase();
        return m_loadResult = kDatabaseUnreadable;
    }
    if (schema != kSchemaVersion) {
        closeDatabase();
        return m_loadResult = 0x71;
    }
    metaValue("revision", m_dbRevision);
    return m_loadResult = 0;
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
    return m_dbRevision;
}

bool DemoEngine::AlternateFamily()
{
    return false;
}

int DemoEngine::ProgrammerType()
{
    return 13;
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

int DemoEngine::ParallelPort()
{
    return m_port;
}

void DemoEngine::ParallelPort(int port)
{
    m_port = port;
    saveEngineState();
}

void DemoEngine::ShutdownEngine()
{
    saveEngineState();
    closeDatabase();
}

QString DemoEngine::DeviceName()
{
    return QStringLiteral("No Device Selected");
}

// --- Members the first cut answers inertly ----------------------------------------

QString DemoEngine::ProgrammerModel()
{
    return {};
}

int DemoEngine::ProgrammerModelCount()
{
    return 0;
}

int DemoEngine::MasterSiteId()
{
    return 0;
}

void DemoEngine::MasterSiteId(int /*site*/)
{
}

QString DemoEngine::ProgrammerDescription()
{
    return {};
}

QString DemoEngine::ProgrammerInfoText()
{
    return {};
}

bool DemoEngine::IsConcurrent()
{
    return false;
}

int DemoEngine::SiteCount()
{
    return 0;
}

QVariant DemoEngine::ProgrammerIdentity()
{
    return {};
}

int DemoEngine::DemoProgrammerType()
{
    return 0;
}

QString DemoEngine::ProgrammerModelName(int /*index*/)
{
    return {};
}

void DemoEngine::SelectProgrammerModel(int /*programmerType*/)
{
}

int DemoEngine::ShowPowerSupplyDialog()
{
    return 0;
}

bool DemoEngine::SetProgrammerIdDialog()
{
    return false;
}

qint16 DemoEngine::ModelSuffixNumber()
{
    return 0;
}

int DemoEngine::SitesPerModule()
{
    return 0;
}

void DemoEngine::SetChipPinMatch(bool /*match*/)
{
}

int DemoEngine::ChipPinMatch()
{
    return 0;
}

bool DemoEngine::NoviceMode()
{
    return false;
}

void DemoEngine::NoviceMode(bool /*on*/)
{
}

bool DemoEngine::BeepOn()
{
    return false;
}

void DemoEngine::BeepOn(bool /*on*/)
{
}

bool DemoEngine::ElapsedTimeOn()
{
    return false;
}

void DemoEngine::ElapsedTimeOn(bool /*on*/)
{
}

void DemoEngine::StartPowerSupplyLog(const QString& /*folder*/)
{
}

QString DemoEngine::DevicePackage()
{
    return {};
}

QString DemoEngine::DeviceOrganization(bool /*hex*/)
{
    return {};
}

int DemoEngine::DeviceSize()
{
    return 0;
}

bool DemoEngine::ShowDeviceSelection()
{
    return false;
}

int DemoEngine::SelectDeviceByName(QString& /*name*/)
{
    return 0;
}

void DemoEngine::DeviceSelectionApplied()
{
}

bool DemoEngine::HasRange()
{
    return false;
}

bool DemoEngine::KeepFileTypeAfterEdit()
{
    return false;
}

bool DemoEngine::HasByteOrder()
{
    return false;
}

bool DemoEngine::HasSets()
{
    return false;
}

bool DemoEngine::HasVectors()
{
    return false;
}

bool DemoEngine::CanBlankCheck()
{
    return false;
}

bool DemoEngine::CanErase()
{
    return false;
}

bool DemoEngine::CanSecure()
{
    return false;
}

bool DemoEngine::HasContinuity()
{
    return false;
}

bool DemoEngine::HasAutoContinuity()
{
    return false;
}

bool DemoEngine::HasIdCheck()
{
    return false;
}

bool DemoEngine::CanRead()
{
    return false;
}

bool DemoEngine::CanProgram()
{
    return false;
}

bool DemoEngine::CanCompare()
{
    return false;
}

bool DemoEngine::NoPlainContinuity()
{
    return false;
}

int DemoEngine::SecurityOptionCount()
{
    return 0;
}

int DemoEngine::SpecialSettingCount()
{
    return 0;
}

int DemoEngine::ExecuteKind()
{
    return 0;
}

bool DemoEngine::CanSum()
{
    return false;
}

bool DemoEngine::CanEraseAndBlank()
{
    return false;
}

bool DemoEngine::MainOperationIsTest()
{
    return false;
}

int DemoEngine::VerifyKind()
{
    return 0;
}

bool DemoEngine::CanVerifyTwice()
{
    return false;
}

bool DemoEngine::CanTestTwice()
{
    return false;
}

bool DemoEngine::HasBufferSettings()
{
    return false;
}

int DemoEngine::SecureInVerify()
{
    return 0;
}

bool DemoEngine::HasAutoRange()
{
    return false;
}

bool DemoEngine::HasEncryption()
{
    return false;
}

QString DemoEngine::SecurityOptionName(int /*n*/)
{
    return {};
}

QString DemoEngine::SpecialSettingName(int /*index*/)
{
    return {};
}

void DemoEngine::EditSpecialSetting(int /*index*/)
{
}

QString DemoEngine::AlgorithmName(int /*n*/)
{
    return {};
}

QString DemoEngine::AlgConfigValue(const QString& /*key*/)
{
    return {};
}

QString DemoEngine::ExtraOperations()
{
    return {};
}

bool DemoEngine::LockBlankEraseRow()
{
    return false;
}

bool DemoEngine::StaplMode()
{
    return false;
}

int DemoEngine::FileSecurityOption()
{
    return 0;
}

int DemoEngine::EFieldSize()
{
    return 0;
}

void DemoEngine::EFieldEditMode(bool /*on*/)
{
}

bool DemoEngine::ClearBufferBeforeRead()
{
    return false;
}

void DemoEngine::ClearBufferBeforeRead(bool /*on*/)
{
}

int DemoEngine::DefaultBufferValue()
{
    return 0;
}

void DemoEngine::DefaultBufferValue(int /*value*/)
{
}

int DemoEngine::SetWidth()
{
    return 0;
}

void DemoEngine::SetWidth(int /*width*/)
{
}

int DemoEngine::SetBanks()
{
    return 0;
}

void DemoEngine::SetBanks(int /*banks*/)
{
}

int DemoEngine::DataPosition()
{
    return 0;
}

void DemoEngine::DataPosition(int /*position*/)
{
}

int DemoEngine::BankNumber()
{
    return 0;
}

void DemoEngine::BankNumber(int /*bank*/)
{
}

int DemoEngine::RangeStart()
{
    return 0;
}

void DemoEngine::RangeStart(int /*start*/)
{
}

int DemoEngine::RangeStop()
{
    return 0;
}

void DemoEngine::RangeStop(int /*stop*/)
{
}

int DemoEngine::BufferOffset()
{
    return 0;
}

void DemoEngine::BufferOffset(int /*offset*/)
{
}

int DemoEngine::BigEndian()
{
    return 0;
}

void DemoEngine::BigEndian(int /*value*/)
{
}

int DemoEngine::VectorDisplay()
{
    return 0;
}

void DemoEngine::VectorDisplay(int /*value*/)
{
}

int DemoEngine::VectorXValue()
{
    return 0;
}

void DemoEngine::VectorXValue(int /*value*/)
{
}

int DemoEngine::VectorSeed()
{
    return 0;
}

void DemoEngine::VectorSeed(int /*value*/)
{
}

int DemoEngine::Radix()
{
    return 0;
}

void DemoEngine::Radix(int /*value*/)
{
}

int DemoEngine::EraseByRange()
{
    return 0;
}

void DemoEngine::EraseByRange(int /*value*/)
{
}

bool DemoEngine::AutoRange()
{
    return false;
}

void DemoEngine::AutoRange(bool /*on*/)
{
}

int DemoEngine::SetMode()
{
    return 0;
}

void DemoEngine::SetMode(int /*mode*/)
{
}

void DemoEngine::SelectEntireDeviceRange()
{
}

bool DemoEngine::ValidateRange(int& /*start*/, int& /*stop*/, int& /*offset*/)
{
    return false;
}

bool DemoEngine::IsHexText(const QString& /*text*/)
{
    return false;
}

bool DemoEngine::IsDecimalText(const QString& /*text*/)
{
    return false;
}

bool DemoEngine::BlankCheckStep()
{
    return false;
}

void DemoEngine::BlankCheckStep(bool /*on*/)
{
}

bool DemoEngine::SecureStep()
{
    return false;
}

void DemoEngine::SecureStep(bool /*on*/)
{
}

bool DemoEngine::ContinuityCheck()
{
    return false;
}

void DemoEngine::ContinuityCheck(bool /*on*/)
{
}

bool DemoEngine::AutoContinuity()
{
    return false;
}

void DemoEngine::AutoContinuity(bool /*on*/)
{
}

int DemoEngine::AutoSelection()
{
    return 0;
}

void DemoEngine::AutoSelection(int /*value*/)
{
}

bool DemoEngine::IdCheck()
{
    return false;
}

void DemoEngine::IdCheck(bool /*on*/)
{
}

bool DemoEngine::EraseStep()
{
    return false;
}

void DemoEngine::EraseStep(bool /*on*/)
{
}

int DemoEngine::VerifyPasses()
{
    return 0;
}

void DemoEngine::VerifyPasses(int /*passes*/)
{
}

int DemoEngine::TestPasses()
{
    return 0;
}

void DemoEngine::TestPasses(int /*passes*/)
{
}

int DemoEngine::CryptOption(int /*index*/)
{
    return 0;
}

void DemoEngine::CryptOption(int /*index*/, int /*value*/)
{
}

int DemoEngine::SecureTestPasses()
{
    return 0;
}

void DemoEngine::SecureTestPasses(int /*passes*/)
{
}

int DemoEngine::VerifySecure()
{
    return 0;
}

void DemoEngine::VerifySecure(int /*value*/)
{
}

int DemoEngine::SecurityOption()
{
    return 0;
}

void DemoEngine::SecurityOption(int /*n*/)
{
}

void DemoEngine::SetOperationOptionString(QString& /*text*/)
{
}

int DemoEngine::RunOperation(int& /*code*/, bool /*concurrent*/, bool /*concurrentFlag*/)
{
    return 0;
}

int DemoEngine::RunExecuteEntry(int& /*entry*/, bool /*concurrent*/)
{
    return 0;
}

void DemoEngine::StopOperation()
{
}

void DemoEngine::ResetRunState()
{
}

int DemoEngine::ConcludeRun()
{
    return 0;
}

QString DemoEngine::ErrorText(int /*errorNumber*/)
{
    return {};
}

QString DemoEngine::FailCodeText(int /*failCode*/)
{
    return {};
}

quint32 DemoEngine::BufferChecksum()
{
    return 0;
}

int DemoEngine::BufferSize()
{
    return 0;
}

void DemoEngine::BufferSize(int /*size*/)
{
}

int DemoEngine::CurrentFileType()
{
    return 0;
}

void DemoEngine::CurrentFileType(int /*type*/)
{
}

QVariant DemoEngine::BufferViewValue()
{
    return {};
}

void DemoEngine::BufferViewValue(const QVariant& /*value*/)
{
}

void DemoEngine::BufferDataFlags(int /*flags*/)
{
}

void DemoEngine::EditedDeviceSize(int /*size*/)
{
}

void DemoEngine::EditPreset(int /*value*/)
{
}

int DemoEngine::ChecksumMethod()
{
    return 0;
}

void DemoEngine::ChecksumMethod(int /*method*/)
{
}

int DemoEngine::ChecksumType()
{
    return 0;
}

void DemoEngine::ChecksumType(int /*type*/)
{
}

bool DemoEngine::CompatibilityChecksumAvailable()
{
    return false;
}

int DemoEngine::FuseChecksum()
{
    return 0;
}

bool DemoEngine::AutoLowAddressEnabled()
{
    return false;
}

void DemoEngine::AutoLowAddressEnabled(bool /*on*/)
{
}

int DemoEngine::AutoLowAddressValue()
{
    return 0;
}

bool DemoEngine::IntelWordAddress()
{
    return false;
}

void DemoEngine::IntelWordAddress(bool /*word*/)
{
}

int DemoEngine::FileTypeCount()
{
    return 0;
}

QString DemoEngine::FileTypeName(int /*index*/)
{
    return {};
}

bool DemoEngine::FileTypeCanSave(int /*index*/)
{
    return false;
}

bool DemoEngine::FileTypeHasAddresses(int /*index*/)
{
    return false;
}

int DemoEngine::DetectFileType(const QString& /*path*/)
{
    return 0;
}

QDateTime DemoEngine::FileDate(const QString& /*path*/)
{
    return {};
}

qint64 DemoEngine::FileSize(const QString& /*path*/)
{
    return 0;
}

int DemoEngine::LoadFile(const QString& /*path*/, int /*fileType*/)
{
    return 0;
}

int DemoEngine::LoadFileRange(const QString& /*path*/, int /*fileType*/, bool /*clearLoad*/, bool /*autoLowAddr*/, quint32 /*lowAddrLoad*/, quint32 /*highAddrLoad*/, quint32 /*bufLoadAddr*/)
{
    return 0;
}

int DemoEngine::SaveFile(const QString& /*path*/, int /*formatIndex*/)
{
    return 0;
}

int DemoEngine::SaveFileRange(const QString& /*path*/, int /*formatIndex*/, bool /*entire*/, quint32 /*lowest*/, quint32 /*highest*/)
{
    return 0;
}

void DemoEngine::ReadAutoAddressRange(int& /*low*/, int& /*high*/)
{
}

QString DemoEngine::SharedBufferName()
{
    return {};
}

bool DemoEngine::BeginBufferEdit()
{
    return false;
}

void DemoEngine::CommitBufferEdit(int /*value*/)
{
}

void DemoEngine::EndBufferEdit()
{
}

bool DemoEngine::UnsignedGreater(quint32 /*a*/, quint32 /*b*/)
{
    return false;
}

QString DemoEngine::UnsignedToText(quint32 /*value*/)
{
    return {};
}

quint32 DemoEngine::TextToUnsigned(const QString& /*text*/)
{
    return 0;
}

void DemoEngine::JobNote(const QString& /*note*/)
{
}

bool DemoEngine::JobFileValid()
{
    return false;
}

quint32 DemoEngine::JobFileCrc()
{
    return 0;
}

bool DemoEngine::ManualJobReady()
{
    return false;
}

bool DemoEngine::JobVerifyChecksum()
{
    return false;
}

void DemoEngine::JobVerifyChecksum(bool /*on*/)
{
}

void DemoEngine::SilentJobSave(bool /*on*/)
{
}

quint32 DemoEngine::JobCrcMask()
{
    return 0;
}

void DemoEngine::JobIntegrityOk(bool /*ok*/)
{
}

int DemoEngine::LoadJobFile(const QString& /*path*/)
{
    return 0;
}

int DemoEngine::SaveJobFile(const QString& /*path*/)
{
    return 0;
}

int DemoEngine::WriteJobValue(const QString& /*section*/, const QString& /*key*/, int /*kind*/, const QString& /*reserved*/, int /*size*/, const QString& /*value*/)
{
    return 0;
}

int DemoEngine::ReadJobValue(const QString& /*section*/, const QString& /*key*/, int /*kind*/, const QString& /*reserved*/, int& /*size*/, QString& /*value*/)
{
    return 0;
}

void DemoEngine::ImportFinished()
{
}

int DemoEngine::OpenJobFile(const QString& /*path*/)
{
    return 0;
}

void DemoEngine::CloseJobFile()
{
}

int DemoEngine::CreateAutoJobFile(const QString& /*file*/)
{
    return 0;
}

int DemoEngine::CreateInlineJobFile(const QString& /*name*/)
{
    return 0;
}

void DemoEngine::JobFileState(int /*state*/)
{
}

bool DemoEngine::PasswordEnabled()
{
    return false;
}

void DemoEngine::OperatorModeActive(bool /*on*/)
{
}

bool DemoEngine::VerifyPassword(const QString& /*password*/)
{
    return false;
}

bool DemoEngine::ChangePassword(const QString& /*current*/, const QString& /*replacement*/)
{
    return false;
}

void DemoEngine::SetStartupMode(bool /*operatorMode*/, const QString& /*password*/)
{
}

bool DemoEngine::ProgrammerOperatorMode()
{
    return false;
}

void DemoEngine::SetOperatorPasswordHash(const QString& /*hash*/)
{
}

void DemoEngine::AutoSaveJobSummary(const QString& /*report*/)
{
}

QString DemoEngine::LgrVersion()
{
    return {};
}

int DemoEngine::DataFileFormat()
{
    return 0;
}

QVariant DemoEngine::SerializationMethod()
{
    return {};
}

QVariant DemoEngine::JobFirstSerialNumber()
{
    return {};
}

QVariant DemoEngine::JobLastSerialNumber()
{
    return {};
}

QVariant DemoEngine::SerializationProgram()
{
    return {};
}

QVariant DemoEngine::SerializationLogFile()
{
    return {};
}

QVariant DemoEngine::RetryFailedSerial()
{
    return {};
}

QVariant DemoEngine::SerialNumberSize()
{
    return {};
}

QVariant DemoEngine::SerialNumberDataFile()
{
    return {};
}

QVariant DemoEngine::JobSerialBufferAddress()
{
    return {};
}

QVariant DemoEngine::JobSerialBytesToSkip()
{
    return {};
}

QVariant DemoEngine::JobSerialByteOrder()
{
    return {};
}

QVariant DemoEngine::JobChecksum()
{
    return {};
}

QVariant DemoEngine::AutoFileType()
{
    return {};
}

int DemoEngine::ConfigureOption(int /*index*/)
{
    return 0;
}

int DemoEngine::JobFileBinary()
{
    return 0;
}

void DemoEngine::JobFileBinary(int /*value*/)
{
}

int DemoEngine::BroadcastToSites()
{
    return 0;
}

int DemoEngine::RepeatOnSite(int /*site*/)
{
    return 0;
}

int DemoEngine::QuerySiteStatus(int /*site*/)
{
    return 0;
}

int DemoEngine::MarkSiteReady(int /*site*/)
{
    return 0;
}

int DemoEngine::MarkSiteFinished(int /*site*/)
{
    return 0;
}

int DemoEngine::GetSocketModuleId(int /*site*/, QString& /*id*/, int& /*status*/)
{
    return 0;
}

bool DemoEngine::SiteInstalled(int /*site*/)
{
    return false;
}

int DemoEngine::GetSocketModuleCounters(int /*site*/, quint32& /*total1*/, quint32& /*sinceReset1*/, quint32& /*total2*/, quint32& /*sinceReset2*/)
{
    return 0;
}

void DemoEngine::ShowSocketModuleCounter()
{
}

QString DemoEngine::SiteResultText(int /*boxIndex*/)
{
    return {};
}

QVariant DemoEngine::HandlerEngineShort()
{
    return {};
}

QVariant DemoEngine::HandlerSiteValueA(int /*site*/)
{
    return {};
}

QVariant DemoEngine::HandlerSiteValueB(int /*site*/)
{
    return {};
}

QVariant DemoEngine::HandlerSiteFlag(int /*site*/)
{
    return {};
}

QVariant DemoEngine::HandlerSiteValueC(int /*site*/)
{
    return {};
}

QVariant DemoEngine::HandlerEngineValueA()
{
    return {};
}

QVariant DemoEngine::HandlerEngineValueB()
{
    return {};
}

void DemoEngine::HandlerEngineSetA(const QVariant& /*value*/)
{
}

void DemoEngine::HandlerEngineSetB(const QVariant& /*value*/)
{
}

QVariant DemoEngine::HandlerEngineCheck(const QVariant& /*value*/)
{
    return {};
}

QVariant DemoEngine::HandlerEngineQueryA(const QVariant& /*value*/)
{
    return {};
}

QVariant DemoEngine::HandlerEngineQueryB(const QVariant& /*value*/)
{
    return {};
}

void DemoEngine::HandlerPassVariant(const QVariant& /*value*/)
{
}

int DemoEngine::SetSerialization(int /*type*/, int /*sizeIndex*/, const QString& /*dataFile*/, const QString& /*bufferAddressText*/, int /*skipIndex*/, int /*byteOrderIndex*/, bool /*verify*/, const QString& /*logFile*/, bool /*retryFailed*/, int /*radix*/, const QString& /*firstSerial*/, const QString& /*lastSerial*/, const QString& /*program*/, int /*compatibilityIndex*/)
{
    return 0;
}

QString DemoEngine::SerialDataFile()
{
    return {};
}

QString DemoEngine::SerialLogFile()
{
    return {};
}

QString DemoEngine::FirstSerialNumber()
{
    return {};
}

QString DemoEngine::LastSerialNumber()
{
    return {};
}

QString DemoEngine::SerialProgram()
{
    return {};
}

QString DemoEngine::SerialBufferAddress()
{
    return {};
}

int DemoEngine::SerialNumberSizeIndex()
{
    return 0;
}

int DemoEngine::SerialBytesToSkip()
{
    return 0;
}

int DemoEngine::SerialByteOrder()
{
    return 0;
}

bool DemoEngine::SerialRetryFailed()
{
    return false;
}

int DemoEngine::SerialRadix()
{
    return 0;
}

int DemoEngine::SerialCompatMode()
{
    return 0;
}

bool DemoEngine::SerializationAvailable()
{
    return false;
}

int DemoEngine::SerializationConfigured(QVariant& /*value*/)
{
    return 0;
}

QVariant DemoEngine::SerializationValue(const QVariant& /*value*/)
{
    return {};
}

QString DemoEngine::SerialNumberText(const QString& /*text*/, const QVariant& /*value*/)
{
    return {};
}

void DemoEngine::SerializationStepA(const QVariant& /*value*/)
{
}

void DemoEngine::SerializationStepB(const QVariant& /*value*/)
{
}

void DemoEngine::SerializationRecord(const QString& /*text*/, const QVariant& /*a*/, const QVariant& /*b*/)
{
}

QVariant DemoEngine::SerializationCount()
{
    return {};
}

void DemoEngine::SerializationSetValue(const QVariant& /*value*/)
{
}

QVariant DemoEngine::SerializationSiteValue(const QVariant& /*value*/)
{
    return {};
}

void DemoEngine::ClearSerialization()
{
}

QVariant DemoEngine::SerializationStatus()
{
    return {};
}

int DemoEngine::SerializationType()
{
    return 0;
}

bool DemoEngine::VerifySerialNumber()
{
    return false;
}

void DemoEngine::VerifySerialNumber(bool /*on*/)
{
}

QString DemoEngine::DataCaptureFileName()
{
    return {};
}

void DemoEngine::DataCaptureFileName(const QString& /*name*/)
{
}

QString DemoEngine::DataCaptureFilePath()
{
    return {};
}

void DemoEngine::DataCaptureFilePath(const QString& /*path*/)
{
}

void DemoEngine::StartDataCapture()
{
}

bool DemoEngine::MatchDataCapture(const QString& /*freshCapture*/)
{
    return false;
}

QString DemoEngine::FindDataCaptureFile(const QString& /*directory*/)
{
    return {};
}

void DemoEngine::StopDataCapture()
{
}

bool DemoEngine::CompareDataCapture(int /*kind*/, const QString& /*differenceFile*/, const QString& /*recordedFile*/)
{
    return false;
}

void DemoEngine::ShowDataCaptureDifference(int /*kind*/, const QString& /*source*/, const QString& /*destination*/)
{
}

qint16 DemoEngine::MarkerPackage()
{
    return 0;
}

void DemoEngine::MarkerPackage(qint16 /*package*/)
{
}

QString DemoEngine::MarkerValue87()
{
    return {};
}

void DemoEngine::MarkerValue87(const QString& /*value*/)
{
}

QString DemoEngine::MarkerValue88()
{
    return {};
}

void DemoEngine::MarkerValue88(const QString& /*value*/)
{
}

QString DemoEngine::MarkerEditFlag()
{
    return {};
}

void DemoEngine::MarkerEditFlag(const QString& /*flag*/)
{
}

QString DemoEngine::MarkerValue123()
{
    return {};
}

void DemoEngine::MarkerValue123(const QString& /*value*/)
{
}

QString DemoEngine::MarkerValue124()
{
    return {};
}

void DemoEngine::MarkerValue124(const QString& /*value*/)
{
}

QString DemoEngine::MarkerValue125()
{
    return {};
}

void DemoEngine::MarkerValue125(const QString& /*value*/)
{
}

QString DemoEngine::MarkerValue126()
{
    return {};
}

void DemoEngine::MarkerValue126(const QString& /*value*/)
{
}

QString DemoEngine::MarkerValue127()
{
    return {};
}

void DemoEngine::MarkerValue127(const QString& /*value*/)
{
}

QString DemoEngine::MarkerValue128()
{
    return {};
}

void DemoEngine::MarkerValue128(const QString& /*value*/)
{
}

QString DemoEngine::MarkerValue129()
{
    return {};
}

void DemoEngine::MarkerValue129(const QString& /*value*/)
{
}

QString DemoEngine::MarkerLineText(int /*line*/)
{
    return {};
}

void DemoEngine::MarkerLineText(int /*line*/, const QString& /*text*/)
{
}

QString DemoEngine::MarkerLineValue289(int /*line*/)
{
    return {};
}

void DemoEngine::MarkerLineValue289(int /*line*/, const QString& /*value*/)
{
}

QString DemoEngine::MarkerLineValue290(int /*line*/)
{
    return {};
}

void DemoEngine::MarkerLineValue290(int /*line*/, const QString& /*value*/)
{
}

QString DemoEngine::MarkerLineValue291(int /*line*/)
{
    return {};
}

void DemoEngine::MarkerLineValue291(int /*line*/, const QString& /*value*/)
{
}

QString DemoEngine::MarkerLineValue292(int /*line*/)
{
    return {};
}

void DemoEngine::MarkerLineValue292(int /*line*/, const QString& /*value*/)
{
}

QString DemoEngine::MarkerLineCompare(int /*line*/)
{
    return {};
}
