#pragma once
// Number and path rules the three data-pattern dialogs share.

#include <QString>
#include <QtGlobal>

class ProgrammerClass;
struct BufferOrigin;

// "1024 bytes" in decimal, "400H bytes" in hexadecimal.
QString SizeDisplayText(qint64 size, bool hex);
// A checksum as decimal digits or upper-case hexadecimal digits without prefix.
QString ChecksumDisplayText(quint32 checksum, bool hex);
// An address as the address fields show it.
QString AddressText(quint64 value, bool hex);

// A data file's path split the way the settings keep it: the first component
// (the "drive": empty for an absolute path), the folder ending in "/", and the
// file name.
struct DataFileParts {
    QString drive;
    QString path;
    QString name;
};
DataFileParts SplitDataFilePath(const QString& fullPath);
// Folder and name joined again, with one "/" between them.
QString JoinDataFilePath(const QString& folder, const QString& name);
// Makes the file at fullPath the current data file of the settings object.
void StoreDataFilePath(ProgrammerClass& data, const QString& fullPath);

// The folder the load dialog's file chooser starts in: the stored data file's
// folder, or home when no data file is stored.
QString LoadStartFolder(const ProgrammerClass& data, const QString& home);

// The pattern the Data Pattern dialog names for an edited buffer: the data
// file's path marked "*" while the buffer came from a file, else the origin's
// own name (device content, typed input).
QString EditedPatternName(const BufferOrigin& origin, const QString& path);

// The address typed in a field in the shown radix; empty or unreadable text
// gives last.
qint64 TypedAddress(const QString& text, bool hex, qint64 last);

// True when text is a whole number in decimal digits, whatever its size.
bool AllDecimalDigits(const QString& text);
