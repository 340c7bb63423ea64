#include "JobDataRows.h"

#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"

#include <QVariant>

namespace JobDataRows {

namespace {

constexpr int kConfigureOptions = 32;

QString text(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString text(int value)
{
    return QString::number(value);
}

QString text(qint64 value)
{
    return QString::number(value);
}

QString text(const QString& value)
{
    return value;
}

QString text(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return text(value.toBool());
    return value.toString();
}

// Puts the engine's checksum method and type back however the reads between end.
class ChecksumSettingsGuard {
public:
    explicit ChecksumSettingsGuard(ProgrammerEngine& engine)
        : m_engine(engine)
        , m_method(engine.ChecksumMethod())
        , m_type(engine.ChecksumType())
    { }
    ~ChecksumSettingsGuard()
    {
        m_engine.ChecksumMethod(m_method);
        m_engine.ChecksumType(m_type);
    }
    ChecksumSettingsGuard(const ChecksumSettingsGuard&) = delete;
    ChecksumSettingsGuard& operator=(const ChecksumSettingsGuard&) = delete;

private:
    ProgrammerEngine& m_engine;
    int m_method;
    int m_type;
};

QString plainBufferChecksum(ProgrammerEngine& engine)
{
    ChecksumSettingsGuard guard(engine);
    engine.ChecksumMethod(0);
    engine.ChecksumType(0);
    return text(qint64(engine.BufferChecksum()));
}

} // namespace

QString SignedText(int value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QStringList Labels()
{
    QStringList labels = {
        QStringLiteral("Create Date"),
        QStringLiteral("Create Time"),
        QStringLiteral("User"),
        QStringLiteral("Note"),
        QStringLiteral("Device"),
        QStringLiteral("LedgerlineVersion"),
        QStringLiteral("VerifyChecksum"),
        QStringLiteral("CSum"),
        QStringLiteral("CSum Format"),
        QStringLiteral("Buffer CSum Method"),
        QStringLiteral("Data Directory"),
        QStringLiteral("Data File Name"),
        QStringLiteral("Buffer Default"),
        QStringLiteral("File Format"),
        QStringLiteral("Buffer Lower Address"),
        QStringLiteral("Buffer Higher Address"),
        QStringLiteral("Buffer Load Address"),
        QStringLiteral("Auto Range Detection"),
        QStringLiteral("Starting Word of Range"),
        QStringLiteral("Ending Word of Range"),
        QStringLiteral("Erase By"),
        QStringLiteral("Buffer Offset"),
        QStringLiteral("ClearBuffer Before Reading"),
        QStringLiteral("Byte Order"),
        QStringLiteral("Data Path Width(Number of EPROMs)"),
        QStringLiteral("Position"),
        QStringLiteral("Number of Banks"),
        QStringLiteral("Bank Number"),
        QStringLiteral("Programming Mode"),
        QStringLiteral("Display"),
        QStringLiteral("X' Value:"),
        QStringLiteral("Seed"),
        QStringLiteral("Vector Test After Verify"),
        QStringLiteral("Vector Test After Secure"),
        QStringLiteral("Blank Check Before Programming"),
        QStringLiteral("Erase Before Programming"),
        QStringLiteral("Verify After Programming"),
        QStringLiteral("Secure After Programming"),
        QStringLiteral("Continuity Test"),
        QStringLiteral("Autostart On Continuity"),
        QStringLiteral("Check electronic Identifiers"),
        QStringLiteral("Serialization Method"),
        QStringLiteral("First Serial Number"),
        QStringLiteral("Last Serial Number"),
        QStringLiteral("Serializtion Program"),
        QStringLiteral("Serializtion Log File"),
        QStringLiteral("Attempt Retry of Failed Serial Number"),
        QStringLiteral("Serial number size"),
        QStringLiteral("Serial number data file"),
        QStringLiteral("Serialization Buffer address for serial number"),
        QStringLiteral("Serialization Buffer bytes to skip"),
        QStringLiteral("Serialization Byte order"),
        QStringLiteral("Serialization log file"),
        QStringLiteral("Checksum"),
        QStringLiteral("Verify Checksum"),
        QStringLiteral("Package Type"),
        QStringLiteral("Speed"),
        QStringLiteral("Power"),
    };
    for (int line = 1; line <= 3; ++line)
        labels << QStringLiteral("Line %1").arg(line) << QStringLiteral("X") << QStringLiteral("Y")
               << QStringLiteral("Angle") << QStringLiteral("Size");
    labels << QStringLiteral("Auto File Type") << QStringLiteral("Radix Hex")
           << QStringLiteral("Auto Load Lowest Address");
    for (int i = 0; i < kConfigureOptions; ++i)
        labels << QStringLiteral("ConfigureOptions[") + SignedText(i) + QLatin1Char(']');
    return labels;
}

QStringList ReadValues(ProgrammerEngine& engine, const ProgrammerClass& data)
{
    QStringList values(kFirstValueRow - 1);
    values << text(engine.DeviceName()) << text(engine.LgrVersion()) << text(engine.JobVerifyChecksum())
           << plainBufferChecksum(engine) << text(engine.ChecksumMethod()) << text(engine.ChecksumType());

    values << text(data.strFilePath) << text(data.strFileName) << text(data.lngDefBufVal)
           << text(engine.FileTypeName(engine.DataFileFormat())) << text(qint64(data.lngLowAddrLoad))
           << text(qint64(data.lngHighAddrLoad)) << text(data.lngBufLoadAddr);

    values << text(engine.AutoRange()) << text(engine.RangeStart()) << text(engine.RangeStop())
           << text(engine.EraseByRange()) << text(data.lngBufferOffset) << text(data.bClearBeforeRead)
           << text(data.udtByteOrder);

    values << text(data.lngSetWidth) << text(data.lngPosSingle + 1) << text(data.lngSetBanks)
           << text(data.lngBankSingle + 1) << text(data.udtSetMode) << text(data.udtVectorDisplay)
           << text(engine.VectorXValue()) << text(data.lngVectorSeed);

    values << text(engine.TestPasses()) << text(engine.SecureTestPasses()) << text(engine.BlankCheckStep())
           << text(engine.EraseStep()) << text(engine.VerifyPasses()) << text(engine.SecureStep())
           << text(engine.ContinuityCheck()) << text(engine.AutoContinuity()) << text(engine.IdCheck());

    values << text(engine.SerializationMethod()) << text(engine.JobFirstSerialNumber())
           << text(engine.JobLastSerialNumber()) << text(engine.SerializationProgram())
           << text(engine.SerializationLogFile()) << text(engine.RetryFailedSerial()) << text(engine.SerialNumberSize())
           << text(engine.SerialNumberDataFile()) << text(engine.JobSerialBufferAddress())
           << text(engine.JobSerialBytesToSkip()) << text(engine.JobSerialByteOrder())
           << text(engine.SerializationLogFile());

    values << text(engine.JobChecksum()) << text(engine.JobVerifyChecksum()) << text(int(engine.MarkerPackage()))
           << text(engine.MarkerValue88()) << text(engine.MarkerValue87());

    for (int line = 0; line < 3; ++line)
        values << text(engine.MarkerLineText(line)) << text(engine.MarkerLineValue289(line))
               << text(engine.MarkerLineValue290(line)) << text(engine.MarkerLineValue291(line))
               << text(engine.MarkerLineValue292(line));

    values << text(engine.AutoFileType()) << text(engine.Radix()) << text(engine.AutoLowAddressEnabled());

    for (int i = 0; i < kConfigureOptions; ++i)
        values << SignedText(engine.ConfigureOption(i));
    return values;
}

} // namespace JobDataRows
