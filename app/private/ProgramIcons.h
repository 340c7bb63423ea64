#pragma once
// The program's own pictures (its window icon and the main window's picture
// buttons), drawn in code at any size: nothing to read or parse at start-up,
// and sharp on every screen.

#include <QIcon>

enum class ProgramPicture {
    LoadJob,
    SaveJob,
    DeviceMarker,
    AutoCompare,
    Record,
    Stop,
    Ledgerline,
    Verify,
    Test,
    // The program's window icon, as on its desktop entry.
    Program,
};

QIcon programIcon(ProgramPicture picture);

// Gives every window of the program its icon.
void installProgramIcon();
