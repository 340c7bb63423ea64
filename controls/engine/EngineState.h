#pragma once
// Plain values the engine keeps per selected device: the device settings the
// program transfers, and the operation options it pushes before each run.

#include <QString>
#include <QtGlobal>

struct DeviceSettings {
    bool clearBufferBeforeRead = true;
    int setWidth = 1;
    int setBanks = 1;
    int dataPosition = 0;
    int bankNumber = 0;
    int rangeStart = 0;
    int rangeStop = 0;
    int bufferOffset = 0;
    int bigEndian = 0;
    int vectorDisplay = 0;
    int vectorXValue = 0;
    int vectorSeed = 0;
    int radix = 0;
    int eraseByRange = 0;
    bool autoRange = false;
    int setMode = 0;
};

struct OperationOptions {
    bool blankCheckStep = false;
    bool secureStep = false;
    bool continuityCheck = false;
    bool autoContinuity = false;
    int autoSelection = 0;
    bool idCheck = false;
    bool eraseStep = false;
    int verifyPasses = 0;
    int testPasses = 0;
    int cryptOption[3] = {0, 0, 0};
    int secureTestPasses = 0;
    int verifySecure = 0;
    int securityOption = 0;
    QString extraOptionString;
};

// Result codes of operations and file work. The operation codes match the
// failure categories the program counts (continuity, ID, verify, ...).
namespace EngineError {
enum : int {
    Ok = 0,
    NoDevice = 2,
    NotSupported = 3,
    Overcurrent = 4,
    Stopped = 5,
    NoDatabase = 6,
    ContinuityFailed = 14,
    SocketEmpty = 15,
    AutoContinuityTimeout = 16,
    ProgramFailed = 21,
    EraseFailed = 22,
    IdMismatch = 23,
    IdUnreadable = 24,
    AutoSelectionMismatch = 25,
    NotBlank = 26,
    Secured = 27,
    VerifyFailed = 28,
    IllegalBit = 37,
    FunctionalTestFailed = 38,
    AlreadySecured = 39,
    SumMismatch = 50,
    BadExecuteEntry = 60,
    BadExtraOperation = 61,
    FileNotFound = 81,
    FileUnreadable = 82,
    FileDamaged = 83,
    FileOutsideDevice = 85,
    FileWrongDevice = 86,
    FileNoDevice = 87,
    FileUnknownFormat = 88,
    FileEmpty = 89,
    FileWriteFailed = 91,
    FileFormatReadOnly = 92,
    FileBadRange = 93,
};
}

// Supply levels of the simulated programmer.
struct PowerSupplyLevels {
    double vcc = 5.0;  // device supply, volts
    double vpp = 12.5; // programming voltage, volts
    double vio = 3.3;  // logic level of the pin drivers, volts
    bool operator==(const PowerSupplyLevels&) const = default;
};

// Insertions counted by a socket module: in all, and since the last reset.
struct SocketModuleCount {
    quint32 total = 0;
    quint32 sinceReset = 0;
};
