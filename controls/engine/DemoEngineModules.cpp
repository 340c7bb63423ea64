// Members for Ledgerline jobs, concurrent sites, handler relays,
// serialization, data capture and the marker. The DEMO port has one site and
// no handler; these answer as a programmer without those modules does.

#include "DemoEngine.h"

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
