#pragma once
// Who last worked with each socket module: for every module on the programmer
// a file "<module id>.log" in the folder "SocketModuleLocation" beside the log
// folder gets a line with the user's name and the time whenever another user
// than the last one starts using it. Module ids seen lately are kept in a ring,
// so that the caption refreshes of one session do not read the files again.

#include <QDateTime>
#include <QString>

#include <array>

class ProgrammerEngine;

class SocketModuleLocation {
public:
    // Records the modules of the engine's sites for user, with logFolder the
    // "CORVANEELOG" value. Nothing happens without both, on the DEMO port, or
    // with a log folder of 8 characters or fewer.
    void record(ProgrammerEngine& engine, const QString& logFolder, const QString& user, const QDateTime& now);

    // The folder of the module files for a log folder (empty: none).
    static QString folderFor(const QString& logFolder);
    // Whether an id from the engine may name a file.
    static bool safeFileName(const QString& id);

    static constexpr int kRingSlots = 50;

private:
    // True when id was seen lately; otherwise it is kept.
    bool seenLately(const QString& id, int slotCount);

    std::array<QString, kRingSlots> m_ring;
    int m_position = 0;
};
