#pragma once
// The checks of the job commands that need no window: what refuses a save,
// and the integrity of a job loaded through an automated-handler job file.

#include <QString>

#include <optional>

struct SaveJobFacts {
    QString deviceLine;    // the programming window's device line
    QString bufferLine;    // its data-pattern line
    QString deviceName;    // the engine's DeviceName
    QString extraCommands; // the engine's AlgConfigValue("EXTRA_CMDS")
};

struct JobRefusal {
    QString text;
    QString title;
};

// Save Job (silent: the re-save after a load, which does not look at the data
// pattern) and Save Job As (its own order, and no look at the extra commands).
std::optional<JobRefusal> SaveJobRefusal(const SaveJobFacts& facts, bool silent);
std::optional<JobRefusal> SaveJobAsRefusal(const SaveJobFacts& facts);

// A loaded job passes unless it came with an automated-handler job file whose
// stored CRC matches neither the job's CRC nor that CRC masked by the engine.
bool JobIntegrityPasses(int lgrType, quint32 lLgrCRC, quint32 lLgrAutoStoredCRC, quint32 jobCrcMask);

// The integrity message, as box and status line.
QString IntegrityFailedText();
