#include "OperationRunner.h"

#include "EngineNotices.h"
#include "StepPacer.h"

#include <algorithm>

namespace {

QString hex(qint64 value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// Step codes reported for each phase of an operation.
namespace Step {
constexpr int Continuity = 1;
constexpr int IdCheck = 2;
constexpr int PreBlankCheck = 3;
constexpr int Erase = 4;
constexpr int Main = 5; // program, or the main test
constexpr int Encrypt = 6;
constexpr int VerifySecondPass = 7;
constexpr int Verify = 8;
constexpr int Secure = 9;
constexpr int TestSecondPass = 11;
constexpr int Test = 12;
constexpr int Read = 13;
constexpr int Compare = 14;
constexpr int Sum = 15;
constexpr int BlankCheck = 19;
constexpr int FlashBios = 23;
} // namespace Step

// Key of the 8051 encryption table: read-out data is XNOR-ed with it.
quint8 encryptionKey(qint64 address)
{
    return static_cast<quint8>(0xA5 ^ ((address % 64) * 37));
}

} // namespace

OperationRunner::OperationRunner(const RunContext& context)
    : m_ctx(context)
    , m_device(*context.device)
{ }

int OperationRunner::fail(int code, const QString& text)
{
    m_errorText = text;
    return code;
}

void OperationRunner::status(const QString& text)
{
    if (m_ctx.sink)
        m_ctx.sink->StatusMessage(text);
}

void OperationRunner::warning(const QString& text)
{
    if (!m_ctx.sink)
        return;
    // With messages silenced the text still reaches the session log.
    if (m_ctx.showMessages)
        m_ctx.sink->WarningMessage(text);
    else
        m_ctx.sink->LogMessage(text);
}

bool OperationRunner::isEepromLike() const
{
    return m_device.family == QLatin1String("parallel_eeprom") || m_device.family == QLatin1String("i2c_eeprom") ||
        m_device.family == QLatin1String("microwire_eeprom");
}

qint64 OperationRunner::scanMs(qint64 bytes) const
{
    // Reading and comparing run at about 4 MB/s on the DEMO port.
    return 30 + bytes / 4000;
}

void OperationRunner::range(qint64& first, qint64& last) const
{
    first = 0;
    last = m_device.size - 1;
    if (m_device.hasRange) {
        first = std::clamp<qint64>(m_ctx.settings->rangeStart, 0, last);
        last = std::clamp<qint64>(m_ctx.settings->rangeStop, first, last);
    }
}

qint64 OperationRunner::bufferAddress(qint64 deviceAddress) const
{
    const DeviceSettings& s = *m_ctx.settings;
    const qint64 unit = m_device.unitBytes();
    const qint64 width = m_device.hasSets ? qMax(1, s.setWidth) : 1;
    const qint64 position = m_device.hasSets ? qBound(0, s.dataPosition, int(width) - 1) : 0;
    const qint64 bank = m_device.hasSets ? qBound(0, s.bankNumber, qMax(1, s.setBanks) - 1) : 0;
    qint64 within = deviceAddress % unit;
    if (unit == 2 && m_device.hasByteOrder && s.bigEndian == 1)
        within = 1 - within;
    const qint64 word = deviceAddress / unit;
    return bank * m_device.size * width + word * unit * width + position * unit + within + s.bufferOffset;
}

quint8 OperationRunner::expectedByte(qint64 deviceAddress) const
{
    const qint64 at = bufferAddress(deviceAddress);
    const DataBuffer& buffer = *m_ctx.buffer;
    quint8 value = at >= 0 && at < qint64(buffer.size()) ? buffer.at(at) : quint8(buffer.fillValue());
    if (m_device.fuseMap)
        value = value ? 1 : 0;
    return value;
}

quint8 OperationRunner::chipByte(qint64 deviceAddress) const
{
    const VirtualChip& chip = *m_ctx.chip;
    if (chip.fault == ChipFault::Missing)
        return m_device.fuseMap ? 0 : 0xFF; // a floating bus
    return deviceAddress < qint64(chip.data.size()) ? chip.data[deviceAddress] : quint8(m_device.blankValue);
}

int OperationRunner::powerUp()
{
    if (m_ctx.chip->fault == ChipFault::Shorted) {
        const QString text =
            QStringLiteral("Overcurrent detected at power-up (Vcc %1 mA). The device was switched off.").arg(412);
        if (m_ctx.sink) {
            if (m_ctx.showMessages)
                m_ctx.sink->ErrorMessage(text);
            else
                m_ctx.sink->LogMessage(text);
        }
        return fail(EngineError::Overcurrent, text);
    }
    return 0;
}

int OperationRunner::continuity(int stepCode)
{
    const OperationOptions& o = *m_ctx.options;
    if (!m_device.hasContinuity || !(o.continuityCheck || o.autoContinuity))
        return 0;
    const VirtualChip& chip = *m_ctx.chip;
    const int pins = qMax(m_device.pinCount, 8);
    int error = 0;
    const int rc = StepPacer(m_ctx.sink, *m_ctx.stop).run(stepCode, 250, [&](int chunk, int chunks) {
        if (chunk + 1 < chunks)
            return 0;
        if (chip.fault == ChipFault::Missing)
            error = o.autoContinuity
                ? fail(EngineError::AutoContinuityTimeout,
                       QStringLiteral("Auto continuity: no device was inserted in socket before the time-out."))
                : fail(EngineError::SocketEmpty, QStringLiteral("Continuity failed: no device in the socket."));
        else if (chip.fault == ChipFault::OpenPin)
            error = fail(EngineError::ContinuityFailed,
                         QStringLiteral("Continuity failed: pin %1 is open. Check that the device is seated correctly.")
                             .arg(pins / 2 + 1));
        return error;
    });
    if (rc == 0)
        status(QStringLiteral("Continuity test passed (%1 pins)").arg(pins));
    return rc;
}

int OperationRunner::idCheck(int stepCode)
{
    const OperationOptions& o = *m_ctx.options;
    const bool autoSelect = o.autoSelection == 2;
    if (!m_device.hasIdCheck || !(o.idCheck || autoSelect) || m_device.chipId.isEmpty())
        return 0;
    const VirtualChip& chip = *m_ctx.chip;
    QByteArray read;
    QString readName = m_device.name;
    if (chip.fault == ChipFault::WrongDevice) {
        const DeviceInfo* other = m_ctx.database ? m_ctx.database->find(chip.device) : nullptr;
        read = other && !other->chipId.isEmpty() ? other->chipId : QByteArray::fromHex("0000");
        readName = other ? other->name : QStringLiteral("unknown device");
    } else if (chip.fault != ChipFault::Missing) {
        read = m_device.chipId;
    }
    const int rc = StepPacer(m_ctx.sink, *m_ctx.stop).run(stepCode, 120, [&](int chunk, int chunks) {
        if (chunk + 1 < chunks)
            return 0;
        if (read.isEmpty() || read == QByteArray(read.size(), '\xFF'))
            return fail(EngineError::IdUnreadable,
                        QStringLiteral("Device ID could not be read (read FFFF). Is a device in the socket?"));
        if (read != m_device.chipId) {
            if (autoSelect)
                return fail(EngineError::AutoSelectionMismatch,
                            QStringLiteral("Auto selection found %1 (ID %2), not the selected %3.")
                                .arg(readName, QString::fromLatin1(read.toHex().toUpper()), m_device.name));
            return fail(EngineError::IdMismatch,
                        QStringLiteral("Device ID mismatch: expected %1, read %2.")
                            .arg(QString::fromLatin1(m_device.chipId.toHex().toUpper()),
                                 QString::fromLatin1(read.toHex().toUpper())));
        }
        return 0;
    });
    if (rc == 0)
        status(QStringLiteral("Device ID %1 (%2)").arg(QString::fromLatin1(read.toHex().toUpper()), m_device.name));
    return rc;
}

int OperationRunner::checkedPrologue(int idStep)
{
    if (int rc = powerUp())
        return rc;
    if (int rc = continuity(Step::Continuity))
        return rc;
    return idCheck(idStep);
}

int OperationRunner::blankCheck(int stepCode)
{
    if (!m_device.canBlankCheck)
        return fail(EngineError::NotSupported, QStringLiteral("%1 cannot be blank checked.").arg(m_device.name));
    qint64 first = 0, last = 0;
    range(first, last);
    const qint64 count = last - first + 1;
    const int rc = StepPacer(m_ctx.sink, *m_ctx.stop).run(stepCode, scanMs(count), [&](int chunk, int chunks) {
        const qint64 from = first + count * chunk / chunks;
        const qint64 to = first + count * (chunk + 1) / chunks;
        for (qint64 a = from; a < to; ++a) {
            const quint8 value = chipByte(a);
            if (value != m_device.blankValue)
                return fail(EngineError::NotBlank,
                            QStringLiteral("Device is not blank at address %1 (read %2, blank %3).")
                                .arg(hex(a, 6), hex(value, 2), hex(m_device.blankValue, 2)));
        }
        return 0;
    });
    if (rc == 0)
        status(QStringLiteral("Blank check passed"));
    return rc;
}

int OperationRunner::erase(int stepCode)
{
    if (!m_device.canErase)
        return fail(EngineError::NotSupported, QStringLiteral("%1 cannot be erased electrically.").arg(m_device.name));
    VirtualChip& chip = *m_ctx.chip;
    qint64 first = 0, last = m_device.size - 1;
    const bool byRange = m_ctx.settings->eraseByRange == 1 && m_device.hasRange;
    if (byRange)
        range(first, last);
    const qint64 count = last - first + 1;
    qint64 unerased = 0;
    const int rc =
        StepPacer(m_ctx.sink, *m_ctx.stop)
            .run(stepCode, m_device.eraseMs + scanMs(count) / 4, [&](int chunk, int chunks) {
                const qint64 from = first + count * chunk / chunks;
                const qint64 to = first + count * (chunk + 1) / chunks;
                for (qint64 a = from; a < to && a < qint64(chip.data.size()); ++a) {
                    // A worn-out chip keeps every 4 KiB's first cell programmed.
                    if (chip.fault == ChipFault::WornOut && a % 4096 == 0 && chip.data[a] != m_device.blankValue) {
                        ++unerased;
                        continue;
                    }
                    chip.data[a] = static_cast<quint8>(m_device.blankValue);
                }
                m_chipChanged = true;
                return 0;
            });
    if (rc)
        return rc;
    if (!byRange) {
        chip.secured = false;
        chip.securityOption = 0;
        chip.encrypted = false;
    }
    if (unerased > 0)
        return fail(EngineError::EraseFailed,
                    QStringLiteral("Erase failed: %1 location(s) did not erase.").arg(unerased));
    status(byRange ? QStringLiteral("Range erased") : QStringLiteral("Device erased"));
    return 0;
}

int OperationRunner::program(int stepCode)
{
    VirtualChip& chip = *m_ctx.chip;
    if (chip.secured)
        return fail(EngineError::AlreadySecured,
                    QStringLiteral("The device is secured and cannot be programmed. Erase it first."));
    qint64 first = 0, last = 0;
    range(first, last);
    const qint64 count = last - first + 1;
    const qint64 ms = 50 + count * m_device.programNsPerByte / 1000000;
    const bool stuck = chip.fault == ChipFault::StuckBit;
    const bool missing = chip.fault == ChipFault::Missing;
    qint64 overwritten = 0;
    const int rc = StepPacer(m_ctx.sink, *m_ctx.stop).run(stepCode, ms, [&](int chunk, int chunks) {
        if (missing)
            return 0; // nothing answers on an empty socket
        const qint64 from = first + count * chunk / chunks;
        const qint64 to = first + count * (chunk + 1) / chunks;
        for (qint64 a = from; a < to && a < qint64(chip.data.size()); ++a) {
            const quint8 old = chip.data[a];
            const quint8 want = expectedByte(a);
            quint8 result;
            if (isEepromLike())
                result = want; // byte-erasable: written as given
            else if (m_device.fuseMap)
                result = old | want; // fuses can only be set
            else
                result = old & want; // cells can only go from 1 to 0
            if (stuck && a == qint64(chip.stuckAddress()))
                result = m_device.fuseMap ? 0 : (result | 0x01);
            if (result != want && old != m_device.blankValue)
                ++overwritten;
            chip.data[a] = result;
        }
        m_chipChanged = true;
        return 0;
    });
    if (rc)
        return rc;
    ++chip.programCycles;
    if (overwritten > 0)
        warning(QStringLiteral("%1 location(s) were not blank and could not take the new data.").arg(overwritten));
    status(QStringLiteral("Programmed %1 %2")
               .arg(count)
               .arg(m_device.fuseMap ? QStringLiteral("fuses") : QStringLiteral("bytes")));
    return 0;
}

int OperationRunner::verify(int stepCode, bool compareOnly)
{
    const VirtualChip& chip = *m_ctx.chip;
    if (chip.secured)
        return fail(EngineError::Secured,
                    QStringLiteral("The device is secured: its contents cannot be read back for verify."));
    qint64 first = 0, last = 0;
    range(first, last);
    const qint64 count = last - first + 1;
    const bool decrypt = m_ctx.options->cryptOption[2] != 0;
    qint64 differences = 0;
    qint64 firstDifference = -1;
    quint8 expectedAt = 0, readAt = 0;
    const int rc = StepPacer(m_ctx.sink, *m_ctx.stop).run(stepCode, scanMs(count), [&](int chunk, int chunks) {
        const qint64 from = first + count * chunk / chunks;
        const qint64 to = first + count * (chunk + 1) / chunks;
        for (qint64 a = from; a < to; ++a) {
            quint8 value = chipByte(a);
            if (chip.encrypted && !decrypt)
                value = static_cast<quint8>(~(value ^ encryptionKey(a)));
            const quint8 expected = expectedByte(a);
            if (value != expected) {
                if (firstDifference < 0) {
                    firstDifference = a;
                    expectedAt = expected;
                    readAt = value;
                }
                ++differences;
                // A verify stops at the first fault; a compare counts them all.
                if (!compareOnly)
                    break;
            }
        }
        if (firstDifference >= 0 && !compareOnly)
            return 1;
        return 0;
    });
    if (rc == EngineError::Stopped)
        return rc;
    if (firstDifference >= 0) {
        const QString where = QStringLiteral("at address %1: buffer %2, device %3")
                                  .arg(hex(firstDifference, 6), hex(expectedAt, 2), hex(readAt, 2));
        if (compareOnly)
            return fail(EngineError::VerifyFailed,
                        QStringLiteral("Compare found %1 difference(s), the first %2.").arg(differences).arg(where));
        return fail(EngineError::VerifyFailed, QStringLiteral("Verify failed %1.").arg(where));
    }
    if (rc)
        return rc;
    status(compareOnly ? QStringLiteral("Compare passed: device equals buffer") : QStringLiteral("Verify passed"));
    return 0;
}

qint64 OperationRunner::deviceAddress(qint64 bufferAddress) const
{
    // The inverse of bufferAddress(): -1 when the buffer address belongs to
    // another chip of the set or lies outside the range an operation covers.
    const DeviceSettings& s = *m_ctx.settings;
    const qint64 unit = m_device.unitBytes();
    const qint64 width = m_device.hasSets ? qMax(1, s.setWidth) : 1;
    const qint64 bank = m_device.hasSets ? qBound(0, s.bankNumber, qMax(1, s.setBanks) - 1) : 0;
    const qint64 relative = bufferAddress - s.bufferOffset - bank * m_device.size * width;
    if (relative < 0)
        return -1;
    const qint64 word = relative / (unit * width);
    qint64 within = relative % (unit * width) % unit;
    if (unit == 2 && m_device.hasByteOrder && s.bigEndian == 1)
        within = 1 - within;
    const qint64 address = word * unit + within;
    qint64 first = 0, last = 0;
    range(first, last);
    return address >= first && address <= last && this->bufferAddress(address) == bufferAddress ? address : -1;
}

int OperationRunner::verifySerialNumber()
{
    const QByteArray& expected = m_ctx.serialBytes;
    if (expected.isEmpty())
        return 0;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const qint64 at = m_ctx.serialAddress + i;
        const qint64 address = deviceAddress(at);
        if (address < 0)
            return fail(EngineError::VerifyFailed,
                        QStringLiteral("Serial number verify failed: buffer address %1 is not programmed into "
                                       "the device.")
                            .arg(hex(at, 6)));
        const quint8 want = m_device.fuseMap ? (expected[i] ? 1 : 0) : quint8(expected[i]);
        if (chipByte(address) != want) {
            QByteArray onChip;
            for (qsizetype j = 0; j < expected.size(); ++j) {
                const qint64 a = deviceAddress(m_ctx.serialAddress + j);
                onChip.append(char(a < 0 ? 0xFF : chipByte(a)));
            }
            return fail(EngineError::VerifyFailed,
                        QStringLiteral("Serial number verify failed at address %1: wrote %2, device holds %3.")
                            .arg(hex(address, 6), QString::fromLatin1(expected.toHex().toUpper()),
                                 QString::fromLatin1(onChip.toHex().toUpper())));
        }
    }
    status(QStringLiteral("Serial number verified"));
    return 0;
}

int OperationRunner::read(int stepCode)
{
    const VirtualChip& chip = *m_ctx.chip;
    if (!m_device.canRead)
        return fail(EngineError::NotSupported, QStringLiteral("%1 cannot be read.").arg(m_device.name));
    if (chip.secured)
        return fail(EngineError::Secured, QStringLiteral("The device is secured: read-out is locked."));
    DataBuffer& buffer = *m_ctx.buffer;
    if (m_ctx.settings->clearBufferBeforeRead)
        buffer.clear();
    qint64 first = 0, last = 0;
    range(first, last);
    const qint64 count = last - first + 1;
    const bool decrypt = m_ctx.options->cryptOption[2] != 0;
    const int rc = StepPacer(m_ctx.sink, *m_ctx.stop).run(stepCode, scanMs(count), [&](int chunk, int chunks) {
        const qint64 from = first + count * chunk / chunks;
        const qint64 to = first + count * (chunk + 1) / chunks;
        for (qint64 a = from; a < to; ++a) {
            const qint64 at = bufferAddress(a);
            if (at < 0 || at >= qint64(buffer.size()))
                continue;
            quint8 value = chipByte(a);
            if (chip.encrypted && !decrypt)
                value = static_cast<quint8>(~(value ^ encryptionKey(a)));
            buffer.data()[at] = value;
            buffer.markLoaded(static_cast<std::size_t>(at), 1);
        }
        return 0;
    });
    if (rc)
        return rc;
    buffer.setHasData(true);
    m_bufferRead = true;
    status(QStringLiteral("Read %1 %2 from the device")
               .arg(count)
               .arg(m_device.fuseMap ? QStringLiteral("fuses") : QStringLiteral("bytes")));
    return 0;
}

int OperationRunner::secure(int stepCode)
{
    if (!m_device.canSecure)
        return fail(EngineError::NotSupported, QStringLiteral("%1 has no security option.").arg(m_device.name));
    VirtualChip& chip = *m_ctx.chip;
    if (chip.secured)
        return fail(EngineError::AlreadySecured, QStringLiteral("The device is already secured."));
    const int option = m_ctx.options->securityOption;
    const int rc = StepPacer(m_ctx.sink, *m_ctx.stop).run(stepCode, 150, [](int, int) { return 0; });
    if (rc)
        return rc;
    chip.secured = true;
    chip.securityOption = option;
    m_chipChanged = true;
    const QString name = option >= 1 && option <= m_device.securityOptions.size()
        ? m_device.securityOptions.at(option - 1)
        : QStringLiteral("Security");
    status(QStringLiteral("Device secured (%1)").arg(name));
    return 0;
}

int OperationRunner::testVectors(int stepCode, int pass)
{
    const int vectors = m_ctx.vectors && !m_ctx.vectors->isEmpty() ? int(m_ctx.vectors->size()) : m_device.vectorCount;
    const VirtualChip& chip = *m_ctx.chip;
    // The design's vectors only pass when the chip holds that design.
    int failing = -1;
    if (chip.fault == ChipFault::Functional || chip.fault == ChipFault::Missing)
        failing = vectors / 2;
    else if (m_device.fuseMap && m_ctx.vectors && !m_ctx.vectors->isEmpty()) {
        for (qint64 a = 0; a < m_device.size && failing < 0; ++a)
            if (chipByte(a) != expectedByte(a))
                failing = int(a % qMax(1, vectors));
    }
    const int rc = StepPacer(m_ctx.sink, *m_ctx.stop).run(stepCode, 20 + vectors * 4, [&](int chunk, int chunks) {
        const int from = vectors * chunk / chunks, to = vectors * (chunk + 1) / chunks;
        if (failing >= from && failing < to)
            return fail(EngineError::FunctionalTestFailed,
                        QStringLiteral("Functional test failed at vector %1 of %2 (pass %3).")
                            .arg(failing + 1)
                            .arg(vectors)
                            .arg(pass));
        if (m_ctx.settings->vectorDisplay == 1)
            for (int v = from; v < to; ++v)
                status(QStringLiteral("Vector %1 passed").arg(v + 1, 4, 10, QLatin1Char('0')));
        return 0;
    });
    if (rc == 0)
        status(QStringLiteral("Vector test passed: %1 vectors (pass %2)").arg(vectors).arg(pass));
    return rc;
}

int OperationRunner::test(int passes)
{
    if (!m_device.hasVectors)
        return fail(EngineError::NotSupported, QStringLiteral("%1 has no test vectors.").arg(m_device.name));
    for (int pass = 1; pass <= passes; ++pass)
        if (int rc = testVectors(pass == 1 ? Step::Test : Step::TestSecondPass, pass))
            return rc;
    return 0;
}

int OperationRunner::sum(int stepCode)
{
    qint64 first = 0, last = 0;
    range(first, last);
    const qint64 count = last - first + 1;
    quint32 device = 0, buffer = 0;
    const int rc = StepPacer(m_ctx.sink, *m_ctx.stop).run(stepCode, scanMs(count), [&](int chunk, int chunks) {
        const qint64 from = first + count * chunk / chunks;
        const qint64 to = first + count * (chunk + 1) / chunks;
        for (qint64 a = from; a < to; ++a) {
            device += chipByte(a);
            buffer += expectedByte(a);
        }
        return 0;
    });
    if (rc)
        return rc;
    status(QStringLiteral("Device sum = %1, buffer sum = %2").arg(hex(device, 8), hex(buffer, 8)));
    if (device != buffer)
        return fail(EngineError::SumMismatch,
                    QStringLiteral("Sum mismatch: device %1, buffer %2.").arg(hex(device, 8), hex(buffer, 8)));
    return 0;
}

int OperationRunner::encrypt(int stepCode)
{
    if (!m_device.hasEncryption)
        return fail(EngineError::NotSupported, QStringLiteral("%1 has no encryption table.").arg(m_device.name));
    const int rc = StepPacer(m_ctx.sink, *m_ctx.stop).run(stepCode, 80, [](int, int) { return 0; });
    if (rc)
        return rc;
    m_ctx.chip->encrypted = true;
    m_chipChanged = true;
    status(QStringLiteral("Encryption table programmed"));
    return 0;
}

int OperationRunner::run(int code)
{
    const OperationOptions& o = *m_ctx.options;
    const bool stores = m_device.storesData();
    switch (code) {
    case 1: // blank
        if (int rc = checkedPrologue(Step::IdCheck))
            return rc;
        return blankCheck(Step::BlankCheck);
    case 2: // compare
        if (!stores)
            break;
        if (int rc = checkedPrologue(Step::IdCheck))
            return rc;
        return verify(Step::Compare, true);
    case 3: // erase
        if (int rc = checkedPrologue(Step::IdCheck))
            return rc;
        if (int rc = erase(Step::Erase))
            return rc;
        return o.blankCheckStep ? blankCheck(Step::PreBlankCheck) : 0;
    case 4: { // program with its options
        if (m_device.mainOperationIsTest)
            return runExecuteEntry(0);
        if (!m_device.canProgram || !stores)
            break;
        if (int rc = checkedPrologue(Step::IdCheck))
            return rc;
        if (o.eraseStep && m_device.canErase)
            if (int rc = erase(Step::Erase))
                return rc;
        if (o.blankCheckStep)
            if (int rc = blankCheck(Step::PreBlankCheck))
                return rc;
        if (int rc = program(Step::Main))
            return rc;
        const int verifyPasses = m_device.verifyKind > 0 ? o.verifyPasses : 0;
        for (int pass = 1; pass <= verifyPasses; ++pass)
            if (int rc = verify(pass == 1 ? Step::Verify : Step::VerifySecondPass, false))
                return rc;
        if (int rc = verifySerialNumber())
            return rc;
        if (o.cryptOption[1])
            if (int rc = encrypt(Step::Encrypt))
                return rc;
        if (o.testPasses > 0 && m_device.hasVectors)
            if (int rc = test(o.testPasses))
                return rc;
        if (o.secureStep && m_device.canSecure) {
            if (int rc = secure(Step::Secure))
                return rc;
            if (o.secureTestPasses > 0 && m_device.hasVectors)
                return test(o.secureTestPasses);
        }
        return 0;
    }
    case 0: // the main tab's secure/test row alone
        if (int rc = checkedPrologue(Step::IdCheck))
            return rc;
        if (o.secureStep && m_device.canSecure) {
            if (int rc = secure(Step::Secure))
                return rc;
            return o.secureTestPasses > 0 && m_device.hasVectors ? test(o.secureTestPasses) : 0;
        }
        return m_device.hasVectors ? test(qMax(1, o.testPasses)) : 0;
    case 5: // read
        if (!stores)
            break;
        if (int rc = checkedPrologue(Step::IdCheck))
            return rc;
        return read(Step::Read);
    case 6: // secure
        if (int rc = checkedPrologue(Step::IdCheck))
            return rc;
        if (int rc = secure(Step::Secure))
            return rc;
        return o.secureTestPasses > 0 && m_device.hasVectors ? test(o.secureTestPasses) : 0;
    case 7: // sum
        if (!stores)
            break;
        if (int rc = checkedPrologue(Step::IdCheck))
            return rc;
        return sum(Step::Sum);
    case 8: // test
        if (int rc = checkedPrologue(Step::IdCheck))
            return rc;
        return test(qMax(1, o.testPasses));
    case 9: { // verify with its options
        if (!stores)
            break;
        if (int rc = checkedPrologue(Step::IdCheck))
            return rc;
        const int passes = qMax(1, o.verifyPasses);
        for (int pass = 1; pass <= passes; ++pass)
            if (int rc = verify(pass == 1 ? Step::Verify : Step::VerifySecondPass, false))
                return rc;
        if (o.testPasses > 0 && m_device.hasVectors)
            if (int rc = test(o.testPasses))
                return rc;
        if (o.verifySecure && m_device.canSecure)
            return secure(Step::Secure);
        return 0;
    }
    case 15: // encrypt
        if (int rc = checkedPrologue(Step::IdCheck))
            return rc;
        return encrypt(Step::Encrypt);
    case 14: { // extra operation: "@name:n,n,..."
        const QString& text = o.extraOptionString;
        const QString ops = m_device.values.value(QStringLiteral("extra_operations"));
        const int colon = text.indexOf(QLatin1Char(':'));
        const QString name = text.mid(1, colon - 1).remove(QLatin1Char('&'));
        if (!text.startsWith(QLatin1Char('@')) || colon < 0 ||
            !ops.contains(QLatin1Char('@') + name + QLatin1Char(':')))
            return fail(EngineError::BadExtraOperation,
                        QStringLiteral("Operation '%1' is not available for %2.").arg(name, m_device.name));
        if (int rc = checkedPrologue(Step::IdCheck))
            return rc;
        // The rows of the entry, to name what was chosen.
        const int start = ops.indexOf(QLatin1Char('@') + name + QLatin1Char(':')) + name.size() + 2;
        const int end = ops.indexOf(QLatin1Char('@'), start);
        const QStringList rows = ops.mid(start, end < 0 ? -1 : end - start).split(QLatin1Char(':'));
        const QStringList picks = text.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const int rc = StepPacer(m_ctx.sink, *m_ctx.stop).run(Step::Main, 300, [](int, int) { return 0; });
        if (rc)
            return rc;
        for (int r = 0; r < picks.size() && r < rows.size(); ++r) {
            const int item = picks[r].toInt();
            const QStringList items = rows[r].mid(4).split(QLatin1Char('|'));
            if (item >= 1 && item <= items.size())
                status(QStringLiteral("%1: %2 done").arg(name, items[item - 1]));
        }
        return 0;
    }
    default: break;
    }
    return fail(EngineError::NotSupported,
                QStringLiteral("Operation %1 is not supported by %2.").arg(code).arg(m_device.name));
}

int OperationRunner::runExecuteEntry(int entry)
{
    if (entry < 0 || entry >= m_device.executeEntries.size())
        return fail(EngineError::BadExecuteEntry,
                    QStringLiteral("Algorithm %1 does not exist for %2.").arg(entry).arg(m_device.name));
    const QString name = m_device.executeEntries.at(entry);
    status(QStringLiteral("Running %1").arg(name));
    if (int rc = checkedPrologue(Step::IdCheck))
        return rc;
    if (name == QLatin1String("Flash")) {
        // BIOS flashing shows its own progress window.
        if (int rc = erase(Step::FlashBios))
            return rc;
        if (int rc = program(Step::FlashBios))
            return rc;
        return verify(Step::FlashBios, false);
    }
    if (name == QLatin1String("Verify_ChkSum") || name == QLatin1String("Brisco_ChkSum"))
        return m_device.storesData()
            ? sum(Step::Main)
            : StepPacer(m_ctx.sink, *m_ctx.stop).run(Step::Main, 200, [](int, int) { return 0; });
    if (m_device.hasVectors)
        return testVectors(Step::Main, 1);
    const int rc = StepPacer(m_ctx.sink, *m_ctx.stop).run(Step::Main, 400, [](int, int) { return 0; });
    if (rc == 0)
        status(QStringLiteral("%1 passed").arg(name));
    return rc;
}
