#include "JobChecks.h"

namespace {

// A placeholder such as "<Empty>" instead of a file.
bool bufferPlaceholder(const SaveJobFacts& f)
{
    return f.bufferLine.contains(QLatin1Char('<')) && f.bufferLine.contains(QLatin1Char('>'));
}

bool noDevice(const SaveJobFacts& f)
{
    return f.deviceLine.contains(QLatin1String("<None Selected>"));
}

bool staplDevice(const SaveJobFacts& f)
{
    return f.deviceName.startsWith(QLatin1String("STAPL"));
}

JobRefusal bufferRefusal()
{
    return {QStringLiteral("Please save the buffer to a file and then save the job again."),
            QStringLiteral("Ledgerline")};
}

JobRefusal deviceRefusal()
{
    return {QStringLiteral("No device has been selected. You must select a device before saving a job!"),
            QStringLiteral("Ledgerline Failure")};
}

JobRefusal staplRefusal()
{
    return {QStringLiteral("Ledgerline does not presently support STAPL file"), QStringLiteral("Ledgerline Failure")};
}

} // namespace

std::optional<JobRefusal> SaveJobRefusal(const SaveJobFacts& f, bool silent)
{
    if (!silent && bufferPlaceholder(f))
        return bufferRefusal();
    if (noDevice(f))
        return deviceRefusal();
    if (staplDevice(f))
        return staplRefusal();
    if (!f.extraCommands.isEmpty() && f.extraCommands.contains(QLatin1String("CMD_NOCHIP")))
        return JobRefusal{QStringLiteral("Cannot save the job. Special configure is not supported in Ledgerline."),
                          QStringLiteral("Error")};
    return std::nullopt;
}

std::optional<JobRefusal> SaveJobAsRefusal(const SaveJobFacts& f)
{
    if (noDevice(f))
        return deviceRefusal();
    if (staplDevice(f))
        return staplRefusal();
    if (bufferPlaceholder(f))
        return bufferRefusal();
    return std::nullopt;
}

bool JobIntegrityPasses(int lgrType, quint32 lLgrCRC, quint32 lLgrAutoStoredCRC, quint32 jobCrcMask)
{
    return lLgrCRC == lLgrAutoStoredCRC || lgrType != 2 || lLgrAutoStoredCRC == (jobCrcMask ^ lLgrCRC);
}

QString IntegrityFailedText()
{
    return QStringLiteral("The integrity check failed. The manual handler job file is invalid or corrupted.");
}
