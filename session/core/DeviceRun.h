#pragma once
// One press of the action button on one socket: the walk over the requested
// devices. It decides how many devices the press runs, prompts before each
// one, steps through the positions and banks of a SET, calls the engine once
// per device, counts passed and failed devices, reports failures and stops
// at STOP. Two walks share it: an operation (the engine's RunOperation) and
// an entry of the execute list (RunExecuteEntry). What belongs to the window
// (the STOP flag, the option rows, the bars, letting events run, the session
// log) comes through DeviceRunView.

#include <QString>
#include <QtGlobal>

class ProgrammerClass;
class ProgrammerEngine;

// Counters of a run; they keep their values until the next run resets them.
struct RunCounts {
    qint32 lngNumPassed = 0;
    qint32 lngNumFailed = 0;
    qint32 lngNumLeft = 0;
    qint32 lngNumFailedOverCurrent = 0;
    qint32 lngNumFailedContinuity = 0;
    qint32 lngNumFailedProgramming = 0;
    qint32 lngNumFailedErase = 0;
    qint32 lngNumFailedBadID = 0;
    qint32 lngNumFailedNonBlank = 0;
    qint32 lngNumFailedSecurity = 0;
    qint32 lngNumFailedVerify = 0;
    qint32 lngNumFailedIllegalBit = 0;
    qint32 lngNumFailedFunctionality = 0;
    qint32 lngNumFailedAlreadySecured = 0;
    qint32 lngNumFailedOther = 0;
};

// The window's side of a walk.
class DeviceRunView {
public:
    virtual ~DeviceRunView() = default;
    // True once STOP was pressed; it may turn true inside an engine call.
    virtual bool stopClicked() const = 0;
    // Hands the checked option rows to the engine; called before every device.
    virtual void setOperationOptions() = 0;
    // Fills the bars of the checked rows: the first device passed.
    virtual void fillCheckedBars() = 0;
    // Empties every bar before the next device.
    virtual void clearBars() = 0;
    // Lets waiting events run, so that STOP and repaints get their turn.
    virtual void letEventsRun() = 0;
    // Waits without letting events run.
    virtual void pause(double seconds) = 0;
    // Writes a time-stamped line to the session log.
    virtual void writeLog(const QString& text) = 0;
};

class DeviceRun {
public:
    // A quantity below 1 runs up to this many devices.
    static constexpr int kUnlimitedDevices = 65535;

    DeviceRun(ProgrammerEngine& engine, const ProgrammerClass& data, DeviceRunView& view, RunCounts& counts);

    // Where a device sits when the SET is not walked: the position and bank
    // the operator selected (single mode).
    struct Selection {
        int position = 0;
        int bank = 0;
    };

    // Runs operationCode on the requested quantity of devices. A repeatable
    // operation (or a device whose main operation is a test) runs the
    // quantity, any other runs once. With SET mode on and a SET of more than
    // one device, every position of every bank is a device of its own.
    void RunOperation(int operationCode, int quantity, bool repeatable, Selection selected);
    // Runs the execute-list entry on the requested quantity of devices (one
    // when the main operation is a test). The Brisco checksum entry reports
    // its own failures.
    void RunExecuteEntry(int entry, int quantity, bool briscoChecksum);

    // The number of devices a quantity asks for.
    static qint64 DevicesFor(int quantity) { return quantity < 1 ? kUnlimitedDevices : quantity; }

private:
    enum class Kind { Operation, ExecuteEntry };
    struct Walk {
        Kind kind = Kind::Operation;
        int code = 0;
        bool briscoChecksum = false;
        qint64 devices = 1;
        bool promptAfterFirst = true;
        bool setMode = false;
        int width = 1, banks = 1;
        int position = 0, bank = 0;
    };

    void walk(const Walk& w);
    // The engine call for one device; code is what the engine wrote back.
    int runDevice(const Walk& w, int& code);
    void reportFailure(const Walk& w, int result, int code);
    void countFailure();
    bool promptNextDevice(const QString& text);

    ProgrammerEngine& m_engine;
    const ProgrammerClass& m_data;
    DeviceRunView& m_view;
    RunCounts& m_counts;
};
