#include "RecordingEngine.h"

QStringList RecordingEngine::callNames() const
{
    QStringList names;
    for (const EngineCall& c : m_calls)
        names << dispIdName(c.id);
    return names;
}

bool RecordingEngine::called(DispId id) const
{
    return std::any_of(m_calls.begin(), m_calls.end(), [id](const EngineCall& c) { return c.id == id; });
}

QList<EngineCall> RecordingEngine::callsOf(DispId id) const
{
    QList<EngineCall> out;
    for (const EngineCall& c : m_calls)
        if (c.id == id)
            out << c;
    return out;
}

void RecordingEngine::record(DispId id, QVariantList args)
{
    m_calls.append(EngineCall{id, std::move(args)});
    if (onCall)
        onCall(m_calls.last());
}

int RecordingEngine::ProgrammerType()
{
    record(DispId::ProgrammerType, {});
    return answer<int>(DispId::ProgrammerType, QStringLiteral("ProgrammerType"));
}

QString RecordingEngine::ProgrammerModel()
{
    record(DispId::ProgrammerModel, {});
    return answer<QString>(DispId::ProgrammerModel, QStringLiteral("ProgrammerModel"));
}

int RecordingEngine::ProgrammerModelCount()
{
    record(DispId::ProgrammerModelCount, {});
    return answer<int>(DispId::ProgrammerModelCount, QStringLiteral("ProgrammerModelCount"));
}

int RecordingEngine::ParallelPort()
{
    record(DispId::ParallelPort, {});
    return answer<int>(DispId::ParallelPort, QStringLiteral("ParallelPort"));
}

void RecordingEngine::ParallelPort(int port)
{
    record(DispId::ParallelPort, {QVariant::fromValue(port)});
    m_props.insert(QStringLiteral("ParallelPort"), QVariant::fromValue(port));
}

int RecordingEngine::MasterSiteId()
{
    record(DispId::MasterSiteId, {});
    return answer<int>(DispId::MasterSiteId, QStringLiteral("MasterSiteId"));
}

void RecordingEngine::MasterSiteId(int site)
{
    record(DispId::MasterSiteId, {QVariant::fromValue(site)});
    m_props.insert(QStringLiteral("MasterSiteId"), QVariant::fromValue(site));
}

QString RecordingEngine::ProgrammerDescription()
{
    record(DispId::ProgrammerDescription, {});
    return answer<QString>(DispId::ProgrammerDescription, QStringLiteral("ProgrammerDescription"));
}

QString RecordingEngine::ProgrammerInfoText()
{
    record(DispId::ProgrammerInfoText, {});
    return answer<QString>(DispId::ProgrammerInfoText, QStringLiteral("ProgrammerInfoText"));
}

bool RecordingEngine::AlternateFamily()
{
    record(DispId::AlternateFamily, {});
    return answer<bool>(DispId::AlternateFamily, QStringLiteral("AlternateFamily"));
}

bool RecordingEngine::IsConcurrent()
{
    record(DispId::IsConcurrent, {});
    return answer<bool>(DispId::IsConcurrent, QStringLiteral("IsConcurrent"));
}

int RecordingEngine::SiteCount()
{
    record(DispId::SiteCount, {});
    return answer<int>(DispId::SiteCount, QStringLiteral("SiteCount"));
}

QVariant RecordingEngine::ProgrammerIdentity()
{
    record(DispId::ProgrammerIdentity, {});
    return answer<QVariant>(DispId::ProgrammerIdentity, QStringLiteral("ProgrammerIdentity"));
}

void RecordingEngine::ApplicationPath(const QString& folder)
{
    record(DispId::ApplicationPath, {QVariant::fromValue(folder)});
}

void RecordingEngine::ApplicationVersion(const QString& version)
{
    record(DispId::ApplicationVersion, {QVariant::fromValue(version)});
}

int RecordingEngine::DemoProgrammerType()
{
    record(DispId::DemoProgrammerType, {});
    return answer<int>(DispId::DemoProgrammerType, QStringLiteral("DemoProgrammerType"));
}

bool RecordingEngine::ShowMessages()
{
    record(DispId::ShowMessages, {});
    return answer<bool>(DispId::ShowMessages, QStringLiteral("ShowMessages"));
}

void RecordingEngine::ShowMessages(bool show)
{
    record(DispId::ShowMessages, {QVariant::fromValue(show)});
    m_props.insert(QStringLiteral("ShowMessages"), QVariant::fromValue(show));
}

void RecordingEngine::BriscoMode(bool on)
{
    record(DispId::BriscoMode, {QVariant::fromValue(on)});
}

QString RecordingEngine::ProgrammerModelName(int index)
{
    record(DispId::ProgrammerModelName, {QVariant::fromValue(index)});
    return answer<QString>(DispId::ProgrammerModelName, QStringLiteral("ProgrammerModelName"));
}

void RecordingEngine::SelectProgrammerModel(int programmerType)
{
    record(DispId::SelectProgrammerModel, {QVariant::fromValue(programmerType)});
}

int RecordingEngine::LoadAlgorithmDatabase(const QString& fileName)
{
    record(DispId::LoadAlgorithmDatabase, {QVariant::fromValue(fileName)});
    return answer<int>(DispId::LoadAlgorithmDatabase, QStringLiteral("LoadAlgorithmDatabase"));
}

int RecordingEngine::InitStatus()
{
    record(DispId::InitStatus, {});
    return answer<int>(DispId::InitStatus, QStringLiteral("InitStatus"));
}

void RecordingEngine::ShutdownEngine()
{
    record(DispId::ShutdownEngine, {});
}

void RecordingEngine::ApplyDefaultConfiguration(int a, int b, int c)
{
    record(DispId::ApplyDefaultConfiguration, {QVariant::fromValue(a), QVariant::fromValue(b), QVariant::fromValue(c)});
}

int RecordingEngine::AlgorithmDbRevision()
{
    record(DispId::AlgorithmDbRevision, {});
    return answer<int>(DispId::AlgorithmDbRevision, QStringLiteral("AlgorithmDbRevision"));
}

int RecordingEngine::EngineVersion()
{
    record(DispId::EngineVersion, {});
    return answer<int>(DispId::EngineVersion, QStringLiteral("EngineVersion"));
}

void RecordingEngine::SetOwnerWindow(quintptr windowHandle)
{
    record(DispId::SetOwnerWindow, {QVariant::fromValue(windowHandle)});
}

int RecordingEngine::ShowPowerSupplyDialog()
{
    record(DispId::ShowPowerSupplyDialog, {});
    return answer<int>(DispId::ShowPowerSupplyDialog, QStringLiteral("ShowPowerSupplyDialog"));
}

bool RecordingEngine::SetProgrammerIdDialog()
{
    record(DispId::SetProgrammerIdDialog, {});
    return answer<bool>(DispId::SetProgrammerIdDialog, QStringLiteral("SetProgrammerIdDialog"));
}

qint16 RecordingEngine::ModelSuffixNumber()
{
    record(DispId::ModelSuffixNumber, {});
    return answer<qint16>(DispId::ModelSuffixNumber, QStringLiteral("ModelSuffixNumber"));
}

int RecordingEngine::SitesPerModule()
{
    record(DispId::SitesPerModule, {});
    return answer<int>(DispId::SitesPerModule, QStringLiteral("SitesPerModule"));
}

void RecordingEngine::SetChipPinMatch(bool match)
{
    record(DispId::SetChipPinMatch, {QVariant::fromValue(match)});
}

int RecordingEngine::ChipPinMatch()
{
    record(DispId::ChipPinMatch, {});
    return answer<int>(DispId::ChipPinMatch, QStringLiteral("ChipPinMatch"));
}

bool RecordingEngine::NoviceMode()
{
    record(DispId::NoviceMode, {});
    return answer<bool>(DispId::NoviceMode, QStringLiteral("NoviceMode"));
}

void RecordingEngine::NoviceMode(bool on)
{
    record(DispId::NoviceMode, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("NoviceMode"), QVariant::fromValue(on));
}

bool RecordingEngine::BeepOn()
{
    record(DispId::BeepOn, {});
    return answer<bool>(DispId::BeepOn, QStringLiteral("BeepOn"));
}

void RecordingEngine::BeepOn(bool on)
{
    record(DispId::BeepOn, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("BeepOn"), QVariant::fromValue(on));
}

bool RecordingEngine::ElapsedTimeOn()
{
    record(DispId::ElapsedTimeOn, {});
    return answer<bool>(DispId::ElapsedTimeOn, QStringLiteral("ElapsedTimeOn"));
}

void RecordingEngine::ElapsedTimeOn(bool on)
{
    record(DispId::ElapsedTimeOn, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("ElapsedTimeOn"), QVariant::fromValue(on));
}

void RecordingEngine::StartPowerSupplyLog(const QString& folder)
{
    record(DispId::StartPowerSupplyLog, {QVariant::fromValue(folder)});
}

QString RecordingEngine::DeviceName()
{
    record(DispId::DeviceName, {});
    return answer<QString>(DispId::DeviceName, QStringLiteral("DeviceName"));
}

QString RecordingEngine::DevicePackage()
{
    record(DispId::DevicePackage, {});
    return answer<QString>(DispId::DevicePackage, QStringLiteral("DevicePackage"));
}

QString RecordingEngine::DeviceOrganization(bool hex)
{
    record(DispId::DeviceOrganization, {QVariant::fromValue(hex)});
    return answer<QString>(DispId::DeviceOrganization, QStringLiteral("DeviceOrganization"));
}

int RecordingEngine::DeviceSize()
{
    record(DispId::DeviceSize, {});
    return answer<int>(DispId::DeviceSize, QStringLiteral("DeviceSize"));
}

bool RecordingEngine::ShowDeviceSelection()
{
    record(DispId::ShowDeviceSelection, {});
    return answer<bool>(DispId::ShowDeviceSelection, QStringLiteral("ShowDeviceSelection"));
}

int RecordingEngine::SelectDeviceByName(QString& name)
{
    record(DispId::SelectDeviceByName, {QVariant::fromValue(name)});
    return answer<int>(DispId::SelectDeviceByName, QStringLiteral("SelectDeviceByName"));
}

void RecordingEngine::DeviceSelectionApplied()
{
    record(DispId::DeviceSelectionApplied, {});
}

bool RecordingEngine::HasRange()
{
    record(DispId::HasRange, {});
    return answer<bool>(DispId::HasRange, QStringLiteral("HasRange"));
}

bool RecordingEngine::KeepFileTypeAfterEdit()
{
    record(DispId::KeepFileTypeAfterEdit, {});
    return answer<bool>(DispId::KeepFileTypeAfterEdit, QStringLiteral("KeepFileTypeAfterEdit"));
}

bool RecordingEngine::HasByteOrder()
{
    record(DispId::HasByteOrder, {});
    return answer<bool>(DispId::HasByteOrder, QStringLiteral("HasByteOrder"));
}

bool RecordingEngine::HasSets()
{
    record(DispId::HasSets, {});
    return answer<bool>(DispId::HasSets, QStringLiteral("HasSets"));
}

bool RecordingEngine::HasVectors()
{
    record(DispId::HasVectors, {});
    return answer<bool>(DispId::HasVectors, QStringLiteral("HasVectors"));
}

bool RecordingEngine::CanBlankCheck()
{
    record(DispId::CanBlankCheck, {});
    return answer<bool>(DispId::CanBlankCheck, QStringLiteral("CanBlankCheck"));
}

bool RecordingEngine::CanErase()
{
    record(DispId::CanErase, {});
    return answer<bool>(DispId::CanErase, QStringLiteral("CanErase"));
}

bool RecordingEngine::CanSecure()
{
    record(DispId::CanSecure, {});
    return answer<bool>(DispId::CanSecure, QStringLiteral("CanSecure"));
}

bool RecordingEngine::HasContinuity()
{
    record(DispId::HasContinuity, {});
    return answer<bool>(DispId::HasContinuity, QStringLiteral("HasContinuity"));
}

bool RecordingEngine::HasAutoContinuity()
{
    record(DispId::HasAutoContinuity, {});
    return answer<bool>(DispId::HasAutoContinuity, QStringLiteral("HasAutoContinuity"));
}

bool RecordingEngine::HasIdCheck()
{
    record(DispId::HasIdCheck, {});
    return answer<bool>(DispId::HasIdCheck, QStringLiteral("HasIdCheck"));
}

bool RecordingEngine::CanRead()
{
    record(DispId::CanRead, {});
    return answer<bool>(DispId::CanRead, QStringLiteral("CanRead"));
}

bool RecordingEngine::CanProgram()
{
    record(DispId::CanProgram, {});
    return answer<bool>(DispId::CanProgram, QStringLiteral("CanProgram"));
}

bool RecordingEngine::CanCompare()
{
    record(DispId::CanCompare, {});
    return answer<bool>(DispId::CanCompare, QStringLiteral("CanCompare"));
}

bool RecordingEngine::NoPlainContinuity()
{
    record(DispId::NoPlainContinuity, {});
    return answer<bool>(DispId::NoPlainContinuity, QStringLiteral("NoPlainContinuity"));
}

int RecordingEngine::SecurityOptionCount()
{
    record(DispId::SecurityOptionCount, {});
    return answer<int>(DispId::SecurityOptionCount, QStringLiteral("SecurityOptionCount"));
}

int RecordingEngine::SpecialSettingCount()
{
    record(DispId::SpecialSettingCount, {});
    return answer<int>(DispId::SpecialSettingCount, QStringLiteral("SpecialSettingCount"));
}

int RecordingEngine::ExecuteKind()
{
    record(DispId::ExecuteKind, {});
    return answer<int>(DispId::ExecuteKind, QStringLiteral("ExecuteKind"));
}

bool RecordingEngine::CanSum()
{
    record(DispId::CanSum, {});
    return answer<bool>(DispId::CanSum, QStringLiteral("CanSum"));
}

bool RecordingEngine::CanEraseAndBlank()
{
    record(DispId::CanEraseAndBlank, {});
    return answer<bool>(DispId::CanEraseAndBlank, QStringLiteral("CanEraseAndBlank"));
}

bool RecordingEngine::MainOperationIsTest()
{
    record(DispId::MainOperationIsTest, {});
    return answer<bool>(DispId::MainOperationIsTest, QStringLiteral("MainOperationIsTest"));
}

int RecordingEngine::VerifyKind()
{
    record(DispId::VerifyKind, {});
    return answer<int>(DispId::VerifyKind, QStringLiteral("VerifyKind"));
}

bool RecordingEngine::CanVerifyTwice()
{
    record(DispId::CanVerifyTwice, {});
    return answer<bool>(DispId::CanVerifyTwice, QStringLiteral("CanVerifyTwice"));
}

bool RecordingEngine::CanTestTwice()
{
    record(DispId::CanTestTwice, {});
    return answer<bool>(DispId::CanTestTwice, QStringLiteral("CanTestTwice"));
}

bool RecordingEngine::HasBufferSettings()
{
    record(DispId::HasBufferSettings, {});
    return answer<bool>(DispId::HasBufferSettings, QStringLiteral("HasBufferSettings"));
}

int RecordingEngine::SecureInVerify()
{
    record(DispId::SecureInVerify, {});
    return answer<int>(DispId::SecureInVerify, QStringLiteral("SecureInVerify"));
}

bool RecordingEngine::HasAutoRange()
{
    record(DispId::HasAutoRange, {});
    return answer<bool>(DispId::HasAutoRange, QStringLiteral("HasAutoRange"));
}

bool RecordingEngine::HasEncryption()
{
    record(DispId::HasEncryption, {});
    return answer<bool>(DispId::HasEncryption, QStringLiteral("HasEncryption"));
}

QString RecordingEngine::SecurityOptionName(int n)
{
    record(DispId::SecurityOptionName, {QVariant::fromValue(n)});
    return answer<QString>(DispId::SecurityOptionName, QStringLiteral("SecurityOptionName"));
}

QString RecordingEngine::SpecialSettingName(int index)
{
    record(DispId::SpecialSettingName, {QVariant::fromValue(index)});
    return answer<QString>(DispId::SpecialSettingName, QStringLiteral("SpecialSettingName"));
}

void RecordingEngine::EditSpecialSetting(int index)
{
    record(DispId::EditSpecialSetting, {QVariant::fromValue(index)});
}

QString RecordingEngine::AlgorithmName(int n)
{
    record(DispId::AlgorithmName, {QVariant::fromValue(n)});
    return answer<QString>(DispId::AlgorithmName, QStringLiteral("AlgorithmName"));
}

QString RecordingEngine::AlgConfigValue(const QString& key)
{
    record(DispId::AlgConfigValue, {QVariant::fromValue(key)});
    return answer<QString>(DispId::AlgConfigValue, QStringLiteral("AlgConfigValue"));
}

QString RecordingEngine::ExtraOperations()
{
    record(DispId::ExtraOperations, {});
    return answer<QString>(DispId::ExtraOperations, QStringLiteral("ExtraOperations"));
}

bool RecordingEngine::LockBlankEraseRow()
{
    record(DispId::LockBlankEraseRow, {});
    return answer<bool>(DispId::LockBlankEraseRow, QStringLiteral("LockBlankEraseRow"));
}

bool RecordingEngine::StaplMode()
{
    record(DispId::StaplMode, {});
    return answer<bool>(DispId::StaplMode, QStringLiteral("StaplMode"));
}

int RecordingEngine::FileSecurityOption()
{
    record(DispId::FileSecurityOption, {});
    return answer<int>(DispId::FileSecurityOption, QStringLiteral("FileSecurityOption"));
}

int RecordingEngine::EFieldSize()
{
    record(DispId::EFieldSize, {});
    return answer<int>(DispId::EFieldSize, QStringLiteral("EFieldSize"));
}

void RecordingEngine::EFieldEditMode(bool on)
{
    record(DispId::EFieldEditMode, {QVariant::fromValue(on)});
}

bool RecordingEngine::ClearBufferBeforeRead()
{
    record(DispId::ClearBufferBeforeRead, {});
    return answer<bool>(DispId::ClearBufferBeforeRead, QStringLiteral("ClearBufferBeforeRead"));
}

void RecordingEngine::ClearBufferBeforeRead(bool on)
{
    record(DispId::ClearBufferBeforeRead, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("ClearBufferBeforeRead"), QVariant::fromValue(on));
}

int RecordingEngine::DefaultBufferValue()
{
    record(DispId::DefaultBufferValue, {});
    return answer<int>(DispId::DefaultBufferValue, QStringLiteral("DefaultBufferValue"));
}

void RecordingEngine::DefaultBufferValue(int value)
{
    record(DispId::DefaultBufferValue, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("DefaultBufferValue"), QVariant::fromValue(value));
}

int RecordingEngine::SetWidth()
{
    record(DispId::SetWidth, {});
    return answer<int>(DispId::SetWidth, QStringLiteral("SetWidth"));
}

void RecordingEngine::SetWidth(int width)
{
    record(DispId::SetWidth, {QVariant::fromValue(width)});
    m_props.insert(QStringLiteral("SetWidth"), QVariant::fromValue(width));
}

int RecordingEngine::SetBanks()
{
    record(DispId::SetBanks, {});
    return answer<int>(DispId::SetBanks, QStringLiteral("SetBanks"));
}

void RecordingEngine::SetBanks(int banks)
{
    record(DispId::SetBanks, {QVariant::fromValue(banks)});
    m_props.insert(QStringLiteral("SetBanks"), QVariant::fromValue(banks));
}

int RecordingEngine::DataPosition()
{
    record(DispId::DataPosition, {});
    return answer<int>(DispId::DataPosition, QStringLiteral("DataPosition"));
}

void RecordingEngine::DataPosition(int position)
{
    record(DispId::DataPosition, {QVariant::fromValue(position)});
    m_props.insert(QStringLiteral("DataPosition"), QVariant::fromValue(position));
}

int RecordingEngine::BankNumber()
{
    record(DispId::BankNumber, {});
    return answer<int>(DispId::BankNumber, QStringLiteral("BankNumber"));
}

void RecordingEngine::BankNumber(int bank)
{
    record(DispId::BankNumber, {QVariant::fromValue(bank)});
    m_props.insert(QStringLiteral("BankNumber"), QVariant::fromValue(bank));
}

int RecordingEngine::RangeStart()
{
    record(DispId::RangeStart, {});
    return answer<int>(DispId::RangeStart, QStringLiteral("RangeStart"));
}

void RecordingEngine::RangeStart(int start)
{
    record(DispId::RangeStart, {QVariant::fromValue(start)});
    m_props.insert(QStringLiteral("RangeStart"), QVariant::fromValue(start));
}

int RecordingEngine::RangeStop()
{
    record(DispId::RangeStop, {});
    return answer<int>(DispId::RangeStop, QStringLiteral("RangeStop"));
}

void RecordingEngine::RangeStop(int stop)
{
    record(DispId::RangeStop, {QVariant::fromValue(stop)});
    m_props.insert(QStringLiteral("RangeStop"), QVariant::fromValue(stop));
}

int RecordingEngine::BufferOffset()
{
    record(DispId::BufferOffset, {});
    return answer<int>(DispId::BufferOffset, QStringLiteral("BufferOffset"));
}

void RecordingEngine::BufferOffset(int offset)
{
    record(DispId::BufferOffset, {QVariant::fromValue(offset)});
    m_props.insert(QStringLiteral("BufferOffset"), QVariant::fromValue(offset));
}

int RecordingEngine::BigEndian()
{
    record(DispId::BigEndian, {});
    return answer<int>(DispId::BigEndian, QStringLiteral("BigEndian"));
}

void RecordingEngine::BigEndian(int value)
{
    record(DispId::BigEndian, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("BigEndian"), QVariant::fromValue(value));
}

int RecordingEngine::VectorDisplay()
{
    record(DispId::VectorDisplay, {});
    return answer<int>(DispId::VectorDisplay, QStringLiteral("VectorDisplay"));
}

void RecordingEngine::VectorDisplay(int value)
{
    record(DispId::VectorDisplay, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("VectorDisplay"), QVariant::fromValue(value));
}

int RecordingEngine::VectorXValue()
{
    record(DispId::VectorXValue, {});
    return answer<int>(DispId::VectorXValue, QStringLiteral("VectorXValue"));
}

void RecordingEngine::VectorXValue(int value)
{
    record(DispId::VectorXValue, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("VectorXValue"), QVariant::fromValue(value));
}

int RecordingEngine::VectorSeed()
{
    record(DispId::VectorSeed, {});
    return answer<int>(DispId::VectorSeed, QStringLiteral("VectorSeed"));
}

void RecordingEngine::VectorSeed(int value)
{
    record(DispId::VectorSeed, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("VectorSeed"), QVariant::fromValue(value));
}

int RecordingEngine::Radix()
{
    record(DispId::Radix, {});
    return answer<int>(DispId::Radix, QStringLiteral("Radix"));
}

void RecordingEngine::Radix(int value)
{
    record(DispId::Radix, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("Radix"), QVariant::fromValue(value));
}

int RecordingEngine::EraseByRange()
{
    record(DispId::EraseByRange, {});
    return answer<int>(DispId::EraseByRange, QStringLiteral("EraseByRange"));
}

void RecordingEngine::EraseByRange(int value)
{
    record(DispId::EraseByRange, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("EraseByRange"), QVariant::fromValue(value));
}

bool RecordingEngine::AutoRange()
{
    record(DispId::AutoRange, {});
    return answer<bool>(DispId::AutoRange, QStringLiteral("AutoRange"));
}

void RecordingEngine::AutoRange(bool on)
{
    record(DispId::AutoRange, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("AutoRange"), QVariant::fromValue(on));
}

int RecordingEngine::SetMode()
{
    record(DispId::SetMode, {});
    return answer<int>(DispId::SetMode, QStringLiteral("SetMode"));
}

void RecordingEngine::SetMode(int mode)
{
    record(DispId::SetMode, {QVariant::fromValue(mode)});
    m_props.insert(QStringLiteral("SetMode"), QVariant::fromValue(mode));
}

void RecordingEngine::SelectEntireDeviceRange()
{
    record(DispId::SelectEntireDeviceRange, {});
}

bool RecordingEngine::ValidateRange(int& start, int& stop, int& offset)
{
    record(DispId::ValidateRange, {QVariant::fromValue(start), QVariant::fromValue(stop), QVariant::fromValue(offset)});
    return answer<bool>(DispId::ValidateRange, QStringLiteral("ValidateRange"));
}

bool RecordingEngine::IsHexText(const QString& text)
{
    record(DispId::IsHexText, {QVariant::fromValue(text)});
    return answer<bool>(DispId::IsHexText, QStringLiteral("IsHexText"));
}

bool RecordingEngine::IsDecimalText(const QString& text)
{
    record(DispId::IsDecimalText, {QVariant::fromValue(text)});
    return answer<bool>(DispId::IsDecimalText, QStringLiteral("IsDecimalText"));
}

bool RecordingEngine::BlankCheckStep()
{
    record(DispId::BlankCheckStep, {});
    return answer<bool>(DispId::BlankCheckStep, QStringLiteral("BlankCheckStep"));
}

void RecordingEngine::BlankCheckStep(bool on)
{
    record(DispId::BlankCheckStep, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("BlankCheckStep"), QVariant::fromValue(on));
}

bool RecordingEngine::SecureStep()
{
    record(DispId::SecureStep, {});
    return answer<bool>(DispId::SecureStep, QStringLiteral("SecureStep"));
}

void RecordingEngine::SecureStep(bool on)
{
    record(DispId::SecureStep, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("SecureStep"), QVariant::fromValue(on));
}

bool RecordingEngine::ContinuityCheck()
{
    record(DispId::ContinuityCheck, {});
    return answer<bool>(DispId::ContinuityCheck, QStringLiteral("ContinuityCheck"));
}

void RecordingEngine::ContinuityCheck(bool on)
{
    record(DispId::ContinuityCheck, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("ContinuityCheck"), QVariant::fromValue(on));
}

bool RecordingEngine::AutoContinuity()
{
    record(DispId::AutoContinuity, {});
    return answer<bool>(DispId::AutoContinuity, QStringLiteral("AutoContinuity"));
}

void RecordingEngine::AutoContinuity(bool on)
{
    record(DispId::AutoContinuity, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("AutoContinuity"), QVariant::fromValue(on));
}

int RecordingEngine::AutoSelection()
{
    record(DispId::AutoSelection, {});
    return answer<int>(DispId::AutoSelection, QStringLiteral("AutoSelection"));
}

void RecordingEngine::AutoSelection(int value)
{
    record(DispId::AutoSelection, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("AutoSelection"), QVariant::fromValue(value));
}

bool RecordingEngine::IdCheck()
{
    record(DispId::IdCheck, {});
    return answer<bool>(DispId::IdCheck, QStringLiteral("IdCheck"));
}

void RecordingEngine::IdCheck(bool on)
{
    record(DispId::IdCheck, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("IdCheck"), QVariant::fromValue(on));
}

bool RecordingEngine::EraseStep()
{
    record(DispId::EraseStep, {});
    return answer<bool>(DispId::EraseStep, QStringLiteral("EraseStep"));
}

void RecordingEngine::EraseStep(bool on)
{
    record(DispId::EraseStep, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("EraseStep"), QVariant::fromValue(on));
}

int RecordingEngine::VerifyPasses()
{
    record(DispId::VerifyPasses, {});
    return answer<int>(DispId::VerifyPasses, QStringLiteral("VerifyPasses"));
}

void RecordingEngine::VerifyPasses(int passes)
{
    record(DispId::VerifyPasses, {QVariant::fromValue(passes)});
    m_props.insert(QStringLiteral("VerifyPasses"), QVariant::fromValue(passes));
}

int RecordingEngine::TestPasses()
{
    record(DispId::TestPasses, {});
    return answer<int>(DispId::TestPasses, QStringLiteral("TestPasses"));
}

void RecordingEngine::TestPasses(int passes)
{
    record(DispId::TestPasses, {QVariant::fromValue(passes)});
    m_props.insert(QStringLiteral("TestPasses"), QVariant::fromValue(passes));
}

int RecordingEngine::CryptOption(int index)
{
    record(DispId::CryptOption, {QVariant::fromValue(index)});
    return answer<int>(DispId::CryptOption, QStringLiteral("CryptOption[%1]").arg(index));
}

void RecordingEngine::CryptOption(int index, int value)
{
    record(DispId::CryptOption, {QVariant::fromValue(index), QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("CryptOption[%1]").arg(index), QVariant::fromValue(value));
}

int RecordingEngine::SecureTestPasses()
{
    record(DispId::SecureTestPasses, {});
    return answer<int>(DispId::SecureTestPasses, QStringLiteral("SecureTestPasses"));
}

void RecordingEngine::SecureTestPasses(int passes)
{
    record(DispId::SecureTestPasses, {QVariant::fromValue(passes)});
    m_props.insert(QStringLiteral("SecureTestPasses"), QVariant::fromValue(passes));
}

int RecordingEngine::VerifySecure()
{
    record(DispId::VerifySecure, {});
    return answer<int>(DispId::VerifySecure, QStringLiteral("VerifySecure"));
}

void RecordingEngine::VerifySecure(int value)
{
    record(DispId::VerifySecure, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("VerifySecure"), QVariant::fromValue(value));
}

int RecordingEngine::SecurityOption()
{
    record(DispId::SecurityOption, {});
    return answer<int>(DispId::SecurityOption, QStringLiteral("SecurityOption"));
}

void RecordingEngine::SecurityOption(int n)
{
    record(DispId::SecurityOption, {QVariant::fromValue(n)});
    m_props.insert(QStringLiteral("SecurityOption"), QVariant::fromValue(n));
}

void RecordingEngine::SetOperationOptionString(QString& text)
{
    record(DispId::SetOperationOptionString, {QVariant::fromValue(text)});
}

int RecordingEngine::RunOperation(int& code, bool concurrent, bool concurrentFlag)
{
    record(DispId::RunOperation,
           {QVariant::fromValue(code), QVariant::fromValue(concurrent), QVariant::fromValue(concurrentFlag)});
    return answer<int>(DispId::RunOperation, QStringLiteral("RunOperation"));
}

int RecordingEngine::RunExecuteEntry(int& entry, bool concurrent)
{
    record(DispId::RunExecuteEntry, {QVariant::fromValue(entry), QVariant::fromValue(concurrent)});
    return answer<int>(DispId::RunExecuteEntry, QStringLiteral("RunExecuteEntry"));
}

void RecordingEngine::StopOperation()
{
    record(DispId::StopOperation, {});
}

void RecordingEngine::ResetRunState()
{
    record(DispId::ResetRunState, {});
}

int RecordingEngine::ConcludeRun()
{
    record(DispId::ConcludeRun, {});
    return answer<int>(DispId::ConcludeRun, QStringLiteral("ConcludeRun"));
}

QString RecordingEngine::ErrorText(int errorNumber)
{
    record(DispId::ErrorText, {QVariant::fromValue(errorNumber)});
    return answer<QString>(DispId::ErrorText, QStringLiteral("ErrorText"));
}

QString RecordingEngine::FailCodeText(int failCode)
{
    record(DispId::FailCodeText, {QVariant::fromValue(failCode)});
    return answer<QString>(DispId::FailCodeText, QStringLiteral("FailCodeText"));
}

quint32 RecordingEngine::BufferChecksum()
{
    record(DispId::BufferChecksum, {});
    return answer<quint32>(DispId::BufferChecksum, QStringLiteral("BufferChecksum"));
}

int RecordingEngine::BufferSize()
{
    record(DispId::BufferSize, {});
    return answer<int>(DispId::BufferSize, QStringLiteral("BufferSize"));
}

void RecordingEngine::BufferSize(int size)
{
    record(DispId::BufferSize, {QVariant::fromValue(size)});
    m_props.insert(QStringLiteral("BufferSize"), QVariant::fromValue(size));
}

int RecordingEngine::CurrentFileType()
{
    record(DispId::CurrentFileType, {});
    return answer<int>(DispId::CurrentFileType, QStringLiteral("CurrentFileType"));
}

void RecordingEngine::CurrentFileType(int type)
{
    record(DispId::CurrentFileType, {QVariant::fromValue(type)});
    m_props.insert(QStringLiteral("CurrentFileType"), QVariant::fromValue(type));
}

QVariant RecordingEngine::BufferViewValue()
{
    record(DispId::BufferViewValue, {});
    return answer<QVariant>(DispId::BufferViewValue, QStringLiteral("BufferViewValue"));
}

void RecordingEngine::BufferViewValue(const QVariant& value)
{
    record(DispId::BufferViewValue, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("BufferViewValue"), QVariant::fromValue(value));
}

void RecordingEngine::BufferDataFlags(int flags)
{
    record(DispId::BufferDataFlags, {QVariant::fromValue(flags)});
}

void RecordingEngine::EditedDeviceSize(int size)
{
    record(DispId::EditedDeviceSize, {QVariant::fromValue(size)});
}

void RecordingEngine::EditPreset(int value)
{
    record(DispId::EditPreset, {QVariant::fromValue(value)});
}

int RecordingEngine::ChecksumMethod()
{
    record(DispId::ChecksumMethod, {});
    return answer<int>(DispId::ChecksumMethod, QStringLiteral("ChecksumMethod"));
}

void RecordingEngine::ChecksumMethod(int method)
{
    record(DispId::ChecksumMethod, {QVariant::fromValue(method)});
    m_props.insert(QStringLiteral("ChecksumMethod"), QVariant::fromValue(method));
}

int RecordingEngine::ChecksumType()
{
    record(DispId::ChecksumType, {});
    return answer<int>(DispId::ChecksumType, QStringLiteral("ChecksumType"));
}

void RecordingEngine::ChecksumType(int type)
{
    record(DispId::ChecksumType, {QVariant::fromValue(type)});
    m_props.insert(QStringLiteral("ChecksumType"), QVariant::fromValue(type));
}

bool RecordingEngine::CompatibilityChecksumAvailable()
{
    record(DispId::CompatibilityChecksumAvailable, {});
    return answer<bool>(DispId::CompatibilityChecksumAvailable, QStringLiteral("CompatibilityChecksumAvailable"));
}

int RecordingEngine::FuseChecksum()
{
    record(DispId::FuseChecksum, {});
    return answer<int>(DispId::FuseChecksum, QStringLiteral("FuseChecksum"));
}

bool RecordingEngine::AutoLowAddressEnabled()
{
    record(DispId::AutoLowAddressEnabled, {});
    return answer<bool>(DispId::AutoLowAddressEnabled, QStringLiteral("AutoLowAddressEnabled"));
}

void RecordingEngine::AutoLowAddressEnabled(bool on)
{
    record(DispId::AutoLowAddressEnabled, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("AutoLowAddressEnabled"), QVariant::fromValue(on));
}

int RecordingEngine::AutoLowAddressValue()
{
    record(DispId::AutoLowAddressValue, {});
    return answer<int>(DispId::AutoLowAddressValue, QStringLiteral("AutoLowAddressValue"));
}

bool RecordingEngine::IntelWordAddress()
{
    record(DispId::IntelWordAddress, {});
    return answer<bool>(DispId::IntelWordAddress, QStringLiteral("IntelWordAddress"));
}

void RecordingEngine::IntelWordAddress(bool word)
{
    record(DispId::IntelWordAddress, {QVariant::fromValue(word)});
    m_props.insert(QStringLiteral("IntelWordAddress"), QVariant::fromValue(word));
}

int RecordingEngine::FileTypeCount()
{
    record(DispId::FileTypeCount, {});
    return answer<int>(DispId::FileTypeCount, QStringLiteral("FileTypeCount"));
}

QString RecordingEngine::FileTypeName(int index)
{
    record(DispId::FileTypeName, {QVariant::fromValue(index)});
    return answer<QString>(DispId::FileTypeName, QStringLiteral("FileTypeName"));
}

bool RecordingEngine::FileTypeCanSave(int index)
{
    record(DispId::FileTypeCanSave, {QVariant::fromValue(index)});
    return answer<bool>(DispId::FileTypeCanSave, QStringLiteral("FileTypeCanSave"));
}

bool RecordingEngine::FileTypeHasAddresses(int index)
{
    record(DispId::FileTypeHasAddresses, {QVariant::fromValue(index)});
    return answer<bool>(DispId::FileTypeHasAddresses, QStringLiteral("FileTypeHasAddresses"));
}

int RecordingEngine::DetectFileType(const QString& path)
{
    record(DispId::DetectFileType, {QVariant::fromValue(path)});
    return answer<int>(DispId::DetectFileType, QStringLiteral("DetectFileType"));
}

QDateTime RecordingEngine::FileDate(const QString& path)
{
    record(DispId::FileDate, {QVariant::fromValue(path)});
    return answer<QDateTime>(DispId::FileDate, QStringLiteral("FileDate"));
}

qint64 RecordingEngine::FileSize(const QString& path)
{
    record(DispId::FileSize, {QVariant::fromValue(path)});
    return answer<qint64>(DispId::FileSize, QStringLiteral("FileSize"));
}

int RecordingEngine::LoadFile(const QString& path, int fileType)
{
    record(DispId::LoadFile, {QVariant::fromValue(path), QVariant::fromValue(fileType)});
    return answer<int>(DispId::LoadFile, QStringLiteral("LoadFile"));
}

int RecordingEngine::LoadFileRange(const QString& path, int fileType, bool clearLoad, bool autoLowAddr,
                                   quint32 lowAddrLoad, quint32 highAddrLoad, quint32 bufLoadAddr)
{
    record(DispId::LoadFileRange,
           {QVariant::fromValue(path), QVariant::fromValue(fileType), QVariant::fromValue(clearLoad),
            QVariant::fromValue(autoLowAddr), QVariant::fromValue(lowAddrLoad), QVariant::fromValue(highAddrLoad),
            QVariant::fromValue(bufLoadAddr)});
    return answer<int>(DispId::LoadFileRange, QStringLiteral("LoadFileRange"));
}

int RecordingEngine::SaveFile(const QString& path, int formatIndex)
{
    record(DispId::SaveFile, {QVariant::fromValue(path), QVariant::fromValue(formatIndex)});
    return answer<int>(DispId::SaveFile, QStringLiteral("SaveFile"));
}

int RecordingEngine::SaveFileRange(const QString& path, int formatIndex, bool entire, quint32 lowest, quint32 highest)
{
    record(DispId::SaveFileRange,
           {QVariant::fromValue(path), QVariant::fromValue(formatIndex), QVariant::fromValue(entire),
            QVariant::fromValue(lowest), QVariant::fromValue(highest)});
    return answer<int>(DispId::SaveFileRange, QStringLiteral("SaveFileRange"));
}

void RecordingEngine::ReadAutoAddressRange(int& low, int& high)
{
    record(DispId::ReadAutoAddressRange, {QVariant::fromValue(low), QVariant::fromValue(high)});
}

QString RecordingEngine::SharedBufferName()
{
    record(DispId::SharedBufferName, {});
    return answer<QString>(DispId::SharedBufferName, QStringLiteral("SharedBufferName"));
}

bool RecordingEngine::BeginBufferEdit()
{
    record(DispId::BeginBufferEdit, {});
    return answer<bool>(DispId::BeginBufferEdit, QStringLiteral("BeginBufferEdit"));
}

void RecordingEngine::CommitBufferEdit(int value)
{
    record(DispId::CommitBufferEdit, {QVariant::fromValue(value)});
}

void RecordingEngine::EndBufferEdit()
{
    record(DispId::EndBufferEdit, {});
}

bool RecordingEngine::UnsignedGreater(quint32 a, quint32 b)
{
    record(DispId::UnsignedGreater, {QVariant::fromValue(a), QVariant::fromValue(b)});
    return answer<bool>(DispId::UnsignedGreater, QStringLiteral("UnsignedGreater"));
}

QString RecordingEngine::UnsignedToText(quint32 value)
{
    record(DispId::UnsignedToText, {QVariant::fromValue(value)});
    return answer<QString>(DispId::UnsignedToText, QStringLiteral("UnsignedToText"));
}

quint32 RecordingEngine::TextToUnsigned(const QString& text)
{
    record(DispId::TextToUnsigned, {QVariant::fromValue(text)});
    return answer<quint32>(DispId::TextToUnsigned, QStringLiteral("TextToUnsigned"));
}

void RecordingEngine::JobNote(const QString& note)
{
    record(DispId::JobNote, {QVariant::fromValue(note)});
}

bool RecordingEngine::JobFileValid()
{
    record(DispId::JobFileValid, {});
    return answer<bool>(DispId::JobFileValid, QStringLiteral("JobFileValid"));
}

quint32 RecordingEngine::JobFileCrc()
{
    record(DispId::JobFileCrc, {});
    return answer<quint32>(DispId::JobFileCrc, QStringLiteral("JobFileCrc"));
}

bool RecordingEngine::ManualJobReady()
{
    record(DispId::ManualJobReady, {});
    return answer<bool>(DispId::ManualJobReady, QStringLiteral("ManualJobReady"));
}

bool RecordingEngine::JobVerifyChecksum()
{
    record(DispId::JobVerifyChecksum, {});
    return answer<bool>(DispId::JobVerifyChecksum, QStringLiteral("JobVerifyChecksum"));
}

void RecordingEngine::JobVerifyChecksum(bool on)
{
    record(DispId::JobVerifyChecksum, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("JobVerifyChecksum"), QVariant::fromValue(on));
}

void RecordingEngine::SilentJobSave(bool on)
{
    record(DispId::SilentJobSave, {QVariant::fromValue(on)});
}

quint32 RecordingEngine::JobCrcMask()
{
    record(DispId::JobCrcMask, {});
    return answer<quint32>(DispId::JobCrcMask, QStringLiteral("JobCrcMask"));
}

void RecordingEngine::JobIntegrityOk(bool ok)
{
    record(DispId::JobIntegrityOk, {QVariant::fromValue(ok)});
}

int RecordingEngine::LoadJobFile(const QString& path)
{
    record(DispId::LoadJobFile, {QVariant::fromValue(path)});
    return answer<int>(DispId::LoadJobFile, QStringLiteral("LoadJobFile"));
}

int RecordingEngine::SaveJobFile(const QString& path)
{
    record(DispId::SaveJobFile, {QVariant::fromValue(path)});
    return answer<int>(DispId::SaveJobFile, QStringLiteral("SaveJobFile"));
}

int RecordingEngine::WriteJobValue(const QString& section, const QString& key, int kind, const QString& reserved,
                                   int size, const QString& value)
{
    record(DispId::WriteJobValue,
           {QVariant::fromValue(section), QVariant::fromValue(key), QVariant::fromValue(kind),
            QVariant::fromValue(reserved), QVariant::fromValue(size), QVariant::fromValue(value)});
    return answer<int>(DispId::WriteJobValue, QStringLiteral("WriteJobValue"));
}

int RecordingEngine::ReadJobValue(const QString& section, const QString& key, int kind, const QString& reserved,
                                  int& size, QString& value)
{
    record(DispId::ReadJobValue,
           {QVariant::fromValue(section), QVariant::fromValue(key), QVariant::fromValue(kind),
            QVariant::fromValue(reserved), QVariant::fromValue(size), QVariant::fromValue(value)});
    return answer<int>(DispId::ReadJobValue, QStringLiteral("ReadJobValue"));
}

void RecordingEngine::ImportFinished()
{
    record(DispId::ImportFinished, {});
}

int RecordingEngine::OpenJobFile(const QString& path)
{
    record(DispId::OpenJobFile, {QVariant::fromValue(path)});
    return answer<int>(DispId::OpenJobFile, QStringLiteral("OpenJobFile"));
}

void RecordingEngine::CloseJobFile()
{
    record(DispId::CloseJobFile, {});
}

int RecordingEngine::CreateAutoJobFile(const QString& file)
{
    record(DispId::CreateAutoJobFile, {QVariant::fromValue(file)});
    return answer<int>(DispId::CreateAutoJobFile, QStringLiteral("CreateAutoJobFile"));
}

int RecordingEngine::CreateInlineJobFile(const QString& name)
{
    record(DispId::CreateInlineJobFile, {QVariant::fromValue(name)});
    return answer<int>(DispId::CreateInlineJobFile, QStringLiteral("CreateInlineJobFile"));
}

void RecordingEngine::JobFileState(int state)
{
    record(DispId::JobFileState, {QVariant::fromValue(state)});
}

bool RecordingEngine::PasswordEnabled()
{
    record(DispId::PasswordEnabled, {});
    return answer<bool>(DispId::PasswordEnabled, QStringLiteral("PasswordEnabled"));
}

void RecordingEngine::OperatorModeActive(bool on)
{
    record(DispId::OperatorModeActive, {QVariant::fromValue(on)});
}

bool RecordingEngine::VerifyPassword(const QString& password)
{
    record(DispId::VerifyPassword, {QVariant::fromValue(password)});
    return answer<bool>(DispId::VerifyPassword, QStringLiteral("VerifyPassword"));
}

bool RecordingEngine::ChangePassword(const QString& current, const QString& replacement)
{
    record(DispId::ChangePassword, {QVariant::fromValue(current), QVariant::fromValue(replacement)});
    return answer<bool>(DispId::ChangePassword, QStringLiteral("ChangePassword"));
}

void RecordingEngine::SetStartupMode(bool operatorMode, const QString& password)
{
    record(DispId::SetStartupMode, {QVariant::fromValue(operatorMode), QVariant::fromValue(password)});
}

bool RecordingEngine::ProgrammerOperatorMode()
{
    record(DispId::ProgrammerOperatorMode, {});
    return answer<bool>(DispId::ProgrammerOperatorMode, QStringLiteral("ProgrammerOperatorMode"));
}

void RecordingEngine::SetOperatorPasswordHash(const QString& hash)
{
    record(DispId::SetOperatorPasswordHash, {QVariant::fromValue(hash)});
}

void RecordingEngine::AutoSaveJobSummary(const QString& report)
{
    record(DispId::AutoSaveJobSummary, {QVariant::fromValue(report)});
}

QString RecordingEngine::LgrVersion()
{
    record(DispId::LgrVersion, {});
    return answer<QString>(DispId::LgrVersion, QStringLiteral("LgrVersion"));
}

int RecordingEngine::DataFileFormat()
{
    record(DispId::DataFileFormat, {});
    return answer<int>(DispId::DataFileFormat, QStringLiteral("DataFileFormat"));
}

QVariant RecordingEngine::SerializationMethod()
{
    record(DispId::SerializationMethod, {});
    return answer<QVariant>(DispId::SerializationMethod, QStringLiteral("SerializationMethod"));
}

QVariant RecordingEngine::JobFirstSerialNumber()
{
    record(DispId::JobFirstSerialNumber, {});
    return answer<QVariant>(DispId::JobFirstSerialNumber, QStringLiteral("JobFirstSerialNumber"));
}

QVariant RecordingEngine::JobLastSerialNumber()
{
    record(DispId::JobLastSerialNumber, {});
    return answer<QVariant>(DispId::JobLastSerialNumber, QStringLiteral("JobLastSerialNumber"));
}

QVariant RecordingEngine::SerializationProgram()
{
    record(DispId::SerializationProgram, {});
    return answer<QVariant>(DispId::SerializationProgram, QStringLiteral("SerializationProgram"));
}

QVariant RecordingEngine::SerializationLogFile()
{
    record(DispId::SerializationLogFile, {});
    return answer<QVariant>(DispId::SerializationLogFile, QStringLiteral("SerializationLogFile"));
}

QVariant RecordingEngine::RetryFailedSerial()
{
    record(DispId::RetryFailedSerial, {});
    return answer<QVariant>(DispId::RetryFailedSerial, QStringLiteral("RetryFailedSerial"));
}

QVariant RecordingEngine::SerialNumberSize()
{
    record(DispId::SerialNumberSize, {});
    return answer<QVariant>(DispId::SerialNumberSize, QStringLiteral("SerialNumberSize"));
}

QVariant RecordingEngine::SerialNumberDataFile()
{
    record(DispId::SerialNumberDataFile, {});
    return answer<QVariant>(DispId::SerialNumberDataFile, QStringLiteral("SerialNumberDataFile"));
}

QVariant RecordingEngine::JobSerialBufferAddress()
{
    record(DispId::JobSerialBufferAddress, {});
    return answer<QVariant>(DispId::JobSerialBufferAddress, QStringLiteral("JobSerialBufferAddress"));
}

QVariant RecordingEngine::JobSerialBytesToSkip()
{
    record(DispId::JobSerialBytesToSkip, {});
    return answer<QVariant>(DispId::JobSerialBytesToSkip, QStringLiteral("JobSerialBytesToSkip"));
}

QVariant RecordingEngine::JobSerialByteOrder()
{
    record(DispId::JobSerialByteOrder, {});
    return answer<QVariant>(DispId::JobSerialByteOrder, QStringLiteral("JobSerialByteOrder"));
}

QVariant RecordingEngine::JobChecksum()
{
    record(DispId::JobChecksum, {});
    return answer<QVariant>(DispId::JobChecksum, QStringLiteral("JobChecksum"));
}

QVariant RecordingEngine::AutoFileType()
{
    record(DispId::AutoFileType, {});
    return answer<QVariant>(DispId::AutoFileType, QStringLiteral("AutoFileType"));
}

int RecordingEngine::ConfigureOption(int index)
{
    record(DispId::ConfigureOption, {QVariant::fromValue(index)});
    return answer<int>(DispId::ConfigureOption, QStringLiteral("ConfigureOption"));
}

int RecordingEngine::JobFileBinary()
{
    record(DispId::JobFileBinary, {});
    return answer<int>(DispId::JobFileBinary, QStringLiteral("JobFileBinary"));
}

void RecordingEngine::JobFileBinary(int value)
{
    record(DispId::JobFileBinary, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("JobFileBinary"), QVariant::fromValue(value));
}

int RecordingEngine::BroadcastToSites()
{
    record(DispId::BroadcastToSites, {});
    return answer<int>(DispId::BroadcastToSites, QStringLiteral("BroadcastToSites"));
}

int RecordingEngine::RepeatOnSite(int site)
{
    record(DispId::RepeatOnSite, {QVariant::fromValue(site)});
    return answer<int>(DispId::RepeatOnSite, QStringLiteral("RepeatOnSite"));
}

int RecordingEngine::QuerySiteStatus(int site)
{
    record(DispId::QuerySiteStatus, {QVariant::fromValue(site)});
    return answer<int>(DispId::QuerySiteStatus, QStringLiteral("QuerySiteStatus"));
}

int RecordingEngine::MarkSiteReady(int site)
{
    record(DispId::MarkSiteReady, {QVariant::fromValue(site)});
    return answer<int>(DispId::MarkSiteReady, QStringLiteral("MarkSiteReady"));
}

int RecordingEngine::MarkSiteFinished(int site)
{
    record(DispId::MarkSiteFinished, {QVariant::fromValue(site)});
    return answer<int>(DispId::MarkSiteFinished, QStringLiteral("MarkSiteFinished"));
}

int RecordingEngine::GetSocketModuleId(int site, QString& id, int& status)
{
    record(DispId::GetSocketModuleId,
           {QVariant::fromValue(site), QVariant::fromValue(id), QVariant::fromValue(status)});
    return answer<int>(DispId::GetSocketModuleId, QStringLiteral("GetSocketModuleId"));
}

bool RecordingEngine::SiteInstalled(int site)
{
    record(DispId::SiteInstalled, {QVariant::fromValue(site)});
    return answer<bool>(DispId::SiteInstalled, QStringLiteral("SiteInstalled"));
}

int RecordingEngine::GetSocketModuleCounters(int site, quint32& total1, quint32& sinceReset1, quint32& total2,
                                             quint32& sinceReset2)
{
    record(DispId::GetSocketModuleCounters,
           {QVariant::fromValue(site), QVariant::fromValue(total1), QVariant::fromValue(sinceReset1),
            QVariant::fromValue(total2), QVariant::fromValue(sinceReset2)});
    return answer<int>(DispId::GetSocketModuleCounters, QStringLiteral("GetSocketModuleCounters"));
}

void RecordingEngine::ShowSocketModuleCounter()
{
    record(DispId::ShowSocketModuleCounter, {});
}

QString RecordingEngine::SiteResultText(int boxIndex)
{
    record(DispId::SiteResultText, {QVariant::fromValue(boxIndex)});
    return answer<QString>(DispId::SiteResultText, QStringLiteral("SiteResultText"));
}

QVariant RecordingEngine::HandlerEngineShort()
{
    record(DispId::HandlerEngineShort, {});
    return answer<QVariant>(DispId::HandlerEngineShort, QStringLiteral("HandlerEngineShort"));
}

QVariant RecordingEngine::HandlerSiteValueA(int site)
{
    record(DispId::HandlerSiteValueA, {QVariant::fromValue(site)});
    return answer<QVariant>(DispId::HandlerSiteValueA, QStringLiteral("HandlerSiteValueA"));
}

QVariant RecordingEngine::HandlerSiteValueB(int site)
{
    record(DispId::HandlerSiteValueB, {QVariant::fromValue(site)});
    return answer<QVariant>(DispId::HandlerSiteValueB, QStringLiteral("HandlerSiteValueB"));
}

QVariant RecordingEngine::HandlerSiteFlag(int site)
{
    record(DispId::HandlerSiteFlag, {QVariant::fromValue(site)});
    return answer<QVariant>(DispId::HandlerSiteFlag, QStringLiteral("HandlerSiteFlag"));
}

QVariant RecordingEngine::HandlerSiteValueC(int site)
{
    record(DispId::HandlerSiteValueC, {QVariant::fromValue(site)});
    return answer<QVariant>(DispId::HandlerSiteValueC, QStringLiteral("HandlerSiteValueC"));
}

QVariant RecordingEngine::HandlerEngineValueA()
{
    record(DispId::HandlerEngineValueA, {});
    return answer<QVariant>(DispId::HandlerEngineValueA, QStringLiteral("HandlerEngineValueA"));
}

QVariant RecordingEngine::HandlerEngineValueB()
{
    record(DispId::HandlerEngineValueB, {});
    return answer<QVariant>(DispId::HandlerEngineValueB, QStringLiteral("HandlerEngineValueB"));
}

void RecordingEngine::HandlerEngineSetA(const QVariant& value)
{
    record(DispId::HandlerEngineSetA, {QVariant::fromValue(value)});
}

void RecordingEngine::HandlerEngineSetB(const QVariant& value)
{
    record(DispId::HandlerEngineSetB, {QVariant::fromValue(value)});
}

QVariant RecordingEngine::HandlerEngineCheck(const QVariant& value)
{
    record(DispId::HandlerEngineCheck, {QVariant::fromValue(value)});
    return answer<QVariant>(DispId::HandlerEngineCheck, QStringLiteral("HandlerEngineCheck"));
}

QVariant RecordingEngine::HandlerEngineQueryA(const QVariant& value)
{
    record(DispId::HandlerEngineQueryA, {QVariant::fromValue(value)});
    return answer<QVariant>(DispId::HandlerEngineQueryA, QStringLiteral("HandlerEngineQueryA"));
}

QVariant RecordingEngine::HandlerEngineQueryB(const QVariant& value)
{
    record(DispId::HandlerEngineQueryB, {QVariant::fromValue(value)});
    return answer<QVariant>(DispId::HandlerEngineQueryB, QStringLiteral("HandlerEngineQueryB"));
}

void RecordingEngine::HandlerPassVariant(const QVariant& value)
{
    record(DispId::HandlerPassVariant, {QVariant::fromValue(value)});
}

int RecordingEngine::SetSerialization(int type, int sizeIndex, const QString& dataFile,
                                      const QString& bufferAddressText, int skipIndex, int byteOrderIndex, bool verify,
                                      const QString& logFile, bool retryFailed, int radix, const QString& firstSerial,
                                      const QString& lastSerial, const QString& program, int compatibilityIndex)
{
    record(DispId::SetSerialization,
           {QVariant::fromValue(type), QVariant::fromValue(sizeIndex), QVariant::fromValue(dataFile),
            QVariant::fromValue(bufferAddressText), QVariant::fromValue(skipIndex), QVariant::fromValue(byteOrderIndex),
            QVariant::fromValue(verify), QVariant::fromValue(logFile), QVariant::fromValue(retryFailed),
            QVariant::fromValue(radix), QVariant::fromValue(firstSerial), QVariant::fromValue(lastSerial),
            QVariant::fromValue(program), QVariant::fromValue(compatibilityIndex)});
    return answer<int>(DispId::SetSerialization, QStringLiteral("SetSerialization"));
}

QString RecordingEngine::SerialDataFile()
{
    record(DispId::SerialDataFile, {});
    return answer<QString>(DispId::SerialDataFile, QStringLiteral("SerialDataFile"));
}

QString RecordingEngine::SerialLogFile()
{
    record(DispId::SerialLogFile, {});
    return answer<QString>(DispId::SerialLogFile, QStringLiteral("SerialLogFile"));
}

QString RecordingEngine::FirstSerialNumber()
{
    record(DispId::FirstSerialNumber, {});
    return answer<QString>(DispId::FirstSerialNumber, QStringLiteral("FirstSerialNumber"));
}

QString RecordingEngine::LastSerialNumber()
{
    record(DispId::LastSerialNumber, {});
    return answer<QString>(DispId::LastSerialNumber, QStringLiteral("LastSerialNumber"));
}

QString RecordingEngine::SerialProgram()
{
    record(DispId::SerialProgram, {});
    return answer<QString>(DispId::SerialProgram, QStringLiteral("SerialProgram"));
}

QString RecordingEngine::SerialBufferAddress()
{
    record(DispId::SerialBufferAddress, {});
    return answer<QString>(DispId::SerialBufferAddress, QStringLiteral("SerialBufferAddress"));
}

int RecordingEngine::SerialNumberSizeIndex()
{
    record(DispId::SerialNumberSizeIndex, {});
    return answer<int>(DispId::SerialNumberSizeIndex, QStringLiteral("SerialNumberSizeIndex"));
}

int RecordingEngine::SerialBytesToSkip()
{
    record(DispId::SerialBytesToSkip, {});
    return answer<int>(DispId::SerialBytesToSkip, QStringLiteral("SerialBytesToSkip"));
}

int RecordingEngine::SerialByteOrder()
{
    record(DispId::SerialByteOrder, {});
    return answer<int>(DispId::SerialByteOrder, QStringLiteral("SerialByteOrder"));
}

bool RecordingEngine::SerialRetryFailed()
{
    record(DispId::SerialRetryFailed, {});
    return answer<bool>(DispId::SerialRetryFailed, QStringLiteral("SerialRetryFailed"));
}

int RecordingEngine::SerialRadix()
{
    record(DispId::SerialRadix, {});
    return answer<int>(DispId::SerialRadix, QStringLiteral("SerialRadix"));
}

int RecordingEngine::SerialCompatMode()
{
    record(DispId::SerialCompatMode, {});
    return answer<int>(DispId::SerialCompatMode, QStringLiteral("SerialCompatMode"));
}

bool RecordingEngine::SerializationAvailable()
{
    record(DispId::SerializationAvailable, {});
    return answer<bool>(DispId::SerializationAvailable, QStringLiteral("SerializationAvailable"));
}

int RecordingEngine::SerializationConfigured(QVariant& value)
{
    record(DispId::SerializationConfigured, {QVariant::fromValue(value)});
    return answer<int>(DispId::SerializationConfigured, QStringLiteral("SerializationConfigured"));
}

QVariant RecordingEngine::SerializationValue(const QVariant& value)
{
    record(DispId::SerializationValue, {QVariant::fromValue(value)});
    return answer<QVariant>(DispId::SerializationValue, QStringLiteral("SerializationValue"));
}

QString RecordingEngine::SerialNumberText(const QString& text, const QVariant& value)
{
    record(DispId::SerialNumberText, {QVariant::fromValue(text), QVariant::fromValue(value)});
    return answer<QString>(DispId::SerialNumberText, QStringLiteral("SerialNumberText"));
}

void RecordingEngine::SerializationStepA(const QVariant& value)
{
    record(DispId::SerializationStepA, {QVariant::fromValue(value)});
}

void RecordingEngine::SerializationStepB(const QVariant& value)
{
    record(DispId::SerializationStepB, {QVariant::fromValue(value)});
}

void RecordingEngine::SerializationRecord(const QString& text, const QVariant& a, const QVariant& b)
{
    record(DispId::SerializationRecord, {QVariant::fromValue(text), QVariant::fromValue(a), QVariant::fromValue(b)});
}

QVariant RecordingEngine::SerializationCount()
{
    record(DispId::SerializationCount, {});
    return answer<QVariant>(DispId::SerializationCount, QStringLiteral("SerializationCount"));
}

void RecordingEngine::SerializationSetValue(const QVariant& value)
{
    record(DispId::SerializationSetValue, {QVariant::fromValue(value)});
}

QVariant RecordingEngine::SerializationSiteValue(const QVariant& value)
{
    record(DispId::SerializationSiteValue, {QVariant::fromValue(value)});
    return answer<QVariant>(DispId::SerializationSiteValue, QStringLiteral("SerializationSiteValue"));
}

void RecordingEngine::ClearSerialization()
{
    record(DispId::ClearSerialization, {});
}

QVariant RecordingEngine::SerializationStatus()
{
    record(DispId::SerializationStatus, {});
    return answer<QVariant>(DispId::SerializationStatus, QStringLiteral("SerializationStatus"));
}

int RecordingEngine::SerializationType()
{
    record(DispId::SerializationType, {});
    return answer<int>(DispId::SerializationType, QStringLiteral("SerializationType"));
}

bool RecordingEngine::VerifySerialNumber()
{
    record(DispId::VerifySerialNumber, {});
    return answer<bool>(DispId::VerifySerialNumber, QStringLiteral("VerifySerialNumber"));
}

void RecordingEngine::VerifySerialNumber(bool on)
{
    record(DispId::VerifySerialNumber, {QVariant::fromValue(on)});
    m_props.insert(QStringLiteral("VerifySerialNumber"), QVariant::fromValue(on));
}

QString RecordingEngine::DataCaptureFileName()
{
    record(DispId::DataCaptureFileName, {});
    return answer<QString>(DispId::DataCaptureFileName, QStringLiteral("DataCaptureFileName"));
}

void RecordingEngine::DataCaptureFileName(const QString& name)
{
    record(DispId::DataCaptureFileName, {QVariant::fromValue(name)});
    m_props.insert(QStringLiteral("DataCaptureFileName"), QVariant::fromValue(name));
}

QString RecordingEngine::DataCaptureFilePath()
{
    record(DispId::DataCaptureFilePath, {});
    return answer<QString>(DispId::DataCaptureFilePath, QStringLiteral("DataCaptureFilePath"));
}

void RecordingEngine::DataCaptureFilePath(const QString& path)
{
    record(DispId::DataCaptureFilePath, {QVariant::fromValue(path)});
    m_props.insert(QStringLiteral("DataCaptureFilePath"), QVariant::fromValue(path));
}

void RecordingEngine::StartDataCapture()
{
    record(DispId::StartDataCapture, {});
}

bool RecordingEngine::MatchDataCapture(const QString& freshCapture)
{
    record(DispId::MatchDataCapture, {QVariant::fromValue(freshCapture)});
    return answer<bool>(DispId::MatchDataCapture, QStringLiteral("MatchDataCapture"));
}

QString RecordingEngine::FindDataCaptureFile(const QString& directory)
{
    record(DispId::FindDataCaptureFile, {QVariant::fromValue(directory)});
    return answer<QString>(DispId::FindDataCaptureFile, QStringLiteral("FindDataCaptureFile"));
}

void RecordingEngine::StopDataCapture()
{
    record(DispId::StopDataCapture, {});
}

bool RecordingEngine::CompareDataCapture(int kind, const QString& differenceFile, const QString& recordedFile)
{
    record(DispId::CompareDataCapture,
           {QVariant::fromValue(kind), QVariant::fromValue(differenceFile), QVariant::fromValue(recordedFile)});
    return answer<bool>(DispId::CompareDataCapture, QStringLiteral("CompareDataCapture"));
}

void RecordingEngine::ShowDataCaptureDifference(int kind, const QString& source, const QString& destination)
{
    record(DispId::ShowDataCaptureDifference,
           {QVariant::fromValue(kind), QVariant::fromValue(source), QVariant::fromValue(destination)});
}

qint16 RecordingEngine::MarkerPackage()
{
    record(DispId::MarkerPackage, {});
    return answer<qint16>(DispId::MarkerPackage, QStringLiteral("MarkerPackage"));
}

void RecordingEngine::MarkerPackage(qint16 package)
{
    record(DispId::MarkerPackage, {QVariant::fromValue(package)});
    m_props.insert(QStringLiteral("MarkerPackage"), QVariant::fromValue(package));
}

QString RecordingEngine::MarkerValue87()
{
    record(DispId::MarkerValue87, {});
    return answer<QString>(DispId::MarkerValue87, QStringLiteral("MarkerValue87"));
}

void RecordingEngine::MarkerValue87(const QString& value)
{
    record(DispId::MarkerValue87, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("MarkerValue87"), QVariant::fromValue(value));
}

QString RecordingEngine::MarkerValue88()
{
    record(DispId::MarkerValue88, {});
    return answer<QString>(DispId::MarkerValue88, QStringLiteral("MarkerValue88"));
}

void RecordingEngine::MarkerValue88(const QString& value)
{
    record(DispId::MarkerValue88, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("MarkerValue88"), QVariant::fromValue(value));
}

QString RecordingEngine::MarkerEditFlag()
{
    record(DispId::MarkerEditFlag, {});
    return answer<QString>(DispId::MarkerEditFlag, QStringLiteral("MarkerEditFlag"));
}

void RecordingEngine::MarkerEditFlag(const QString& flag)
{
    record(DispId::MarkerEditFlag, {QVariant::fromValue(flag)});
    m_props.insert(QStringLiteral("MarkerEditFlag"), QVariant::fromValue(flag));
}

QString RecordingEngine::MarkerValue123()
{
    record(DispId::MarkerValue123, {});
    return answer<QString>(DispId::MarkerValue123, QStringLiteral("MarkerValue123"));
}

void RecordingEngine::MarkerValue123(const QString& value)
{
    record(DispId::MarkerValue123, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("MarkerValue123"), QVariant::fromValue(value));
}

QString RecordingEngine::MarkerValue124()
{
    record(DispId::MarkerValue124, {});
    return answer<QString>(DispId::MarkerValue124, QStringLiteral("MarkerValue124"));
}

void RecordingEngine::MarkerValue124(const QString& value)
{
    record(DispId::MarkerValue124, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("MarkerValue124"), QVariant::fromValue(value));
}

QString RecordingEngine::MarkerValue125()
{
    record(DispId::MarkerValue125, {});
    return answer<QString>(DispId::MarkerValue125, QStringLiteral("MarkerValue125"));
}

void RecordingEngine::MarkerValue125(const QString& value)
{
    record(DispId::MarkerValue125, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("MarkerValue125"), QVariant::fromValue(value));
}

QString RecordingEngine::MarkerValue126()
{
    record(DispId::MarkerValue126, {});
    return answer<QString>(DispId::MarkerValue126, QStringLiteral("MarkerValue126"));
}

void RecordingEngine::MarkerValue126(const QString& value)
{
    record(DispId::MarkerValue126, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("MarkerValue126"), QVariant::fromValue(value));
}

QString RecordingEngine::MarkerValue127()
{
    record(DispId::MarkerValue127, {});
    return answer<QString>(DispId::MarkerValue127, QStringLiteral("MarkerValue127"));
}

void RecordingEngine::MarkerValue127(const QString& value)
{
    record(DispId::MarkerValue127, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("MarkerValue127"), QVariant::fromValue(value));
}

QString RecordingEngine::MarkerValue128()
{
    record(DispId::MarkerValue128, {});
    return answer<QString>(DispId::MarkerValue128, QStringLiteral("MarkerValue128"));
}

void RecordingEngine::MarkerValue128(const QString& value)
{
    record(DispId::MarkerValue128, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("MarkerValue128"), QVariant::fromValue(value));
}

QString RecordingEngine::MarkerValue129()
{
    record(DispId::MarkerValue129, {});
    return answer<QString>(DispId::MarkerValue129, QStringLiteral("MarkerValue129"));
}

void RecordingEngine::MarkerValue129(const QString& value)
{
    record(DispId::MarkerValue129, {QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("MarkerValue129"), QVariant::fromValue(value));
}

QString RecordingEngine::MarkerLineText(int line)
{
    record(DispId::MarkerLineText, {QVariant::fromValue(line)});
    return answer<QString>(DispId::MarkerLineText, QStringLiteral("MarkerLineText[%1]").arg(line));
}

void RecordingEngine::MarkerLineText(int line, const QString& text)
{
    record(DispId::MarkerLineText, {QVariant::fromValue(line), QVariant::fromValue(text)});
    m_props.insert(QStringLiteral("MarkerLineText[%1]").arg(line), QVariant::fromValue(text));
}

QString RecordingEngine::MarkerLineValue289(int line)
{
    record(DispId::MarkerLineValue289, {QVariant::fromValue(line)});
    return answer<QString>(DispId::MarkerLineValue289, QStringLiteral("MarkerLineValue289[%1]").arg(line));
}

void RecordingEngine::MarkerLineValue289(int line, const QString& value)
{
    record(DispId::MarkerLineValue289, {QVariant::fromValue(line), QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("MarkerLineValue289[%1]").arg(line), QVariant::fromValue(value));
}

QString RecordingEngine::MarkerLineValue290(int line)
{
    record(DispId::MarkerLineValue290, {QVariant::fromValue(line)});
    return answer<QString>(DispId::MarkerLineValue290, QStringLiteral("MarkerLineValue290[%1]").arg(line));
}

void RecordingEngine::MarkerLineValue290(int line, const QString& value)
{
    record(DispId::MarkerLineValue290, {QVariant::fromValue(line), QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("MarkerLineValue290[%1]").arg(line), QVariant::fromValue(value));
}

QString RecordingEngine::MarkerLineValue291(int line)
{
    record(DispId::MarkerLineValue291, {QVariant::fromValue(line)});
    return answer<QString>(DispId::MarkerLineValue291, QStringLiteral("MarkerLineValue291[%1]").arg(line));
}

void RecordingEngine::MarkerLineValue291(int line, const QString& value)
{
    record(DispId::MarkerLineValue291, {QVariant::fromValue(line), QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("MarkerLineValue291[%1]").arg(line), QVariant::fromValue(value));
}

QString RecordingEngine::MarkerLineValue292(int line)
{
    record(DispId::MarkerLineValue292, {QVariant::fromValue(line)});
    return answer<QString>(DispId::MarkerLineValue292, QStringLiteral("MarkerLineValue292[%1]").arg(line));
}

void RecordingEngine::MarkerLineValue292(int line, const QString& value)
{
    record(DispId::MarkerLineValue292, {QVariant::fromValue(line), QVariant::fromValue(value)});
    m_props.insert(QStringLiteral("MarkerLineValue292[%1]").arg(line), QVariant::fromValue(value));
}

QString RecordingEngine::MarkerLineCompare(int line)
{
    record(DispId::MarkerLineCompare, {QVariant::fromValue(line)});
    return answer<QString>(DispId::MarkerLineCompare, QStringLiteral("MarkerLineCompare"));
}
