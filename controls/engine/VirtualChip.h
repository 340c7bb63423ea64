#pragma once
// The simulated chips in the DEMO programmer's sockets. Each socket's chip is
// kept in a file under the data root, so that what was programmed is still
// there after a restart. Operators can put a faulty chip in a socket to see
// how failures look.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

enum class ChipFault {
    None,        // a good chip
    Missing,     // empty socket: continuity fails
    WrongDevice, // another device's chip: the ID check fails
    StuckBit,    // one bit cannot be programmed: verify fails
    OpenPin,     // a pin without contact: continuity fails
    WornOut,     // erase leaves bits programmed
    Shorted,     // overcurrent on power-up
    Functional,  // logic that fails its test vectors
};

QString chipFaultName(ChipFault fault); // "stuck-bit", ...
ChipFault chipFaultFromName(const QString& name, bool* ok = nullptr);

struct VirtualChip {
    QString device; // device the chip is (empty: none)
    ChipFault fault = ChipFault::None;
    bool secured = false;
    int securityOption = 0;
    bool encrypted = false; // encryption table programmed
    quint32 programCycles = 0;
    std::vector<std::uint8_t> data; // the chip's memory (or fuses)

    // Address of the bit that a StuckBit chip cannot program.
    std::size_t stuckAddress() const { return data.empty() ? 0 : data.size() / 3; }
};

class SocketStore {
public:
    // Folder holding socket<N>.chip files, under the data root.
    static QString folder();
    // A socket holds one chip; in SET mode every position of every bank of
    // the set is a chip of its own.
    static QString fileOf(int socket, int position = 0, int bank = 0);

    // Reads a chip; false when there is no file yet or it is not a chip file
    // (then chip is left empty).
    static bool load(const QString& file, VirtualChip& chip);
    // Reads what a chip is (device, fault, security, cycles) without its
    // memory, which stays empty: a look at a chip of a large device costs
    // no read and no copy of its contents. False as for load().
    static bool loadHeader(const QString& file, VirtualChip& chip);
    static bool save(const QString& file, const VirtualChip& chip);
    // Saves chip with a memory of size bytes of blankValue, without holding
    // that memory; the chip's own memory is not looked at.
    static bool saveBlank(const QString& file, const VirtualChip& chip, qint64 size, std::uint8_t blankValue);
};
