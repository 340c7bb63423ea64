#pragma once
// Values the program's entry sets once before the main window loads; later
// windows read them.

#include "CommandLine.h"

#include <QString>

struct StartupValues {
    QString UserName;             // log-on name, or "Unknown"
    bool ForeignTitle = false;    // the title lacks "tessaly": programmer type forced to 20
    bool BriscoFlag = false;      // "-Brisco" on the command line, or the alternate family
    QString StartupJobFile;       // token after "-Lgr"; emptied when start-up has finished
    bool FlashInProgress = false; // only while the Flash BIOS command runs its action
    QString rawCommandLine;
    CommandLineTokens tokens;
};
