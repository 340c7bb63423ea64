#pragma once
// Runs one operation of the DEMO programmer on the chip in a socket: the
// steps a real programmer takes for the operation code and the options the
// program pushed, with their progress, status texts and failures.

#include "DataBuffer.h"
#include "DeviceDatabase.h"
#include "EngineState.h"
#include "VirtualChip.h"

#include <QString>
#include <QStringList>

class EngineNoticeSink;

struct RunContext {
    EngineNoticeSink* sink = nullptr;
    const DeviceInfo* device = nullptr;
    const DeviceDatabase* database = nullptr;
    const DeviceSettings* settings = nullptr;
    const OperationOptions* options = nullptr;
    DataBuffer* buffer = nullptr;
    VirtualChip* chip = nullptr;
    const QStringList* vectors = nullptr; // test vectors of the loaded fuse file
    const bool* stop = nullptr;
    bool showMessages = true;
    // The serial number written into the buffer for this device, checked on
    // the chip after programming when not empty.
    QByteArray serialBytes;
    qint64 serialAddress = 0; // its buffer address
};

class OperationRunner {
public:
    explicit OperationRunner(const RunContext& context);

    // RunOperation codes: 0 row-4 steps of the main tab, 1 blank, 2 compare,
    // 3 erase, 4 program, 5 read, 6 secure, 7 sum, 8 test, 9 verify,
    // 14 extra operation, 15 encrypt.
    int run(int code);
    int runExecuteEntry(int entry);

    const QString& errorText() const { return m_errorText; }
    bool chipChanged() const { return m_chipChanged; }
    bool bufferRead() const { return m_bufferRead; }

    // Device address range an operation covers.
    void range(qint64& first, qint64& last) const;
    // Buffer address of a device address (may lie outside the buffer).
    qint64 bufferAddress(qint64 deviceAddress) const;

private:
    int fail(int code, const QString& text);
    void status(const QString& text);
    void warning(const QString& text);
    quint8 expectedByte(qint64 deviceAddress) const;
    quint8 chipByte(qint64 deviceAddress) const;
    bool isEepromLike() const;
    qint64 scanMs(qint64 bytes) const;

    int powerUp();
    int continuity(int stepCode);
    int idCheck(int stepCode);
    int blankCheck(int stepCode);
    int erase(int stepCode);
    int program(int stepCode);
    int verify(int stepCode, bool compareOnly);
    int read(int stepCode);
    int secure(int stepCode);
    int test(int passes);
    int sum(int stepCode);
    int encrypt(int stepCode);
    int testVectors(int stepCode, int pass);
    int verifySerialNumber();
    qint64 deviceAddress(qint64 bufferAddress) const;
    int checkedPrologue(int idStep);

    RunContext m_ctx;
    const DeviceInfo& m_device;
    QString m_errorText;
    bool m_chipChanged = false;
    bool m_bufferRead = false;
};
