#pragma once
// Reading corvanealg.db: the schema check, the revision and every device in
// one go. It touches nothing but the file, so it may run on another thread.

#include "DeviceDatabase.h"

#include <QString>

#include <optional>

// Result codes of LoadAlgorithmDatabase besides 0.
inline constexpr int kDatabaseMissing = 0x70;
inline constexpr int kDatabaseVersionMismatch = 0x71;
inline constexpr int kDatabaseUnreadable = 0x72;

struct AlgorithmDatabaseRead {
    int result = kDatabaseMissing;
    // Read when the schema is the one expected.
    std::optional<int> revision;
    DeviceDatabase devices;
};

// Reads the database file at path (empty: no file was found) of the given
// schema version.
AlgorithmDatabaseRead readAlgorithmDatabase(const QString& path, int schemaVersion);
// The revision alone, whatever the schema; nullopt when it cannot be read.
std::optional<int> readAlgorithmDatabaseRevision(const QString& path);
