#pragma once
// The devices of corvanealg.db: identity, organisation and capabilities, read
// once when the database is loaded. A device takes its capabilities from its
// family and the few values its own overrides change.

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

struct sqlite3;

struct DeviceInfo {
    QString name;
    QString maker;
    QString package;
    QString family;
    qint64 size = 0; // bytes, or fuses for fuse-map devices
    int widthBits = 8;
    QByteArray chipId; // electronic signature
    int pinCount = 0;

    int blankValue = 0xFF;
    bool fuseMap = false;
    int programNsPerByte = 20000;
    int eraseMs = 0;

    bool hasRange = false;
    bool hasByteOrder = false;
    bool hasSets = false;
    bool hasVectors = false;
    bool canBlankCheck = false;
    bool canErase = false;
    bool canSecure = false;
    bool hasContinuity = false;
    bool hasAutoContinuity = false;
    bool hasIdCheck = false;
    bool canRead = false;
    bool canProgram = false;
    bool canCompare = false;
    bool noPlainContinuity = false;
    bool canSum = false;
    bool canEraseAndBlank = false;
    bool mainOperationIsTest = false;
    int verifyKind = 0;
    bool canVerifyTwice = false;
    bool canTestTwice = false;
    bool hasBufferSettings = false;
    int secureInVerify = 0;
    bool hasAutoRange = false;
    bool hasEncryption = false;
    bool lockBlankEraseRow = false;
    bool staplMode = false;
    bool keepFileTypeAfterEdit = false;
    int vectorCount = 0;

    QStringList securityOptions; // n = 1..count
    QStringList executeEntries;  // n = 0..count-1
    QStringList specialSettingNames;
    QStringList specialSettingValues;
    QMap<QString, QString> values; // algorithm configuration and extra operations

    // Bytes per addressable unit of the device (2 for 16-bit parts).
    int unitBytes() const { return widthBits > 8 ? 2 : 1; }
    bool storesData() const { return size > 0; }
};

class DeviceDatabase {
public:
    // Reads every device from an open database. Returns false (and leaves the
    // list empty) when the tables cannot be read.
    bool load(sqlite3* db, QString* error = nullptr);
    void clear() { m_devices.clear(); }

    const std::vector<DeviceInfo>& devices() const { return m_devices; }
    // Case-insensitive lookup; nullptr when unknown.
    const DeviceInfo* find(const QString& name) const;
    // Indexes of the devices whose name, maker and package together contain
    // every blank-separated term of the text (case-insensitive), in list order.
    std::vector<int> search(const QString& text) const;

private:
    std::vector<DeviceInfo> m_devices;
};

// "32K x 8", "2194 fuses", "64K x 16"; hex: "8000 x 8".
QString deviceOrganization(const DeviceInfo& device, bool hex);
