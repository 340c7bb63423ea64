#pragma once
// The engine's value notices and value questions as they meet the settings
// object: which notice keeps which member (and in what form), what each
// question answers, and which member holds a job note of each kind.

#include <QString>

class ProgrammerClass;

// Notices that hand over a text.
enum class TextNotice {
    FilePath,       // 20: strFilePath
    FileName,       // 21: strFileName
    FileLocation,   // 40: strFilePath and its drive (strFileDrive)
    LoadedFileName, // 41: strFileName
};

// Notices that hand over a number.
enum class NumberNotice {
    DefaultBufferValue, // 22: lngDefBufVal
    BufferLoadAddress,  // 23: lngBufLoadAddr
    LowLoadAddress,     // 24: lngLowAddrLoad (unsigned)
    HighLoadAddress,    // 25: lngHighAddrLoad (unsigned)
    BufferOffset,       // 26: lngBufferOffset
    ClearBeforeRead,    // 27: bClearBeforeRead (non-zero is on)
    ByteOrder,          // 28: udtByteOrder (the engine's 0 is our 1)
    SetWidth,           // 29: lngSetWidth
    SetBanks,           // 30: lngSetBanks
    SetMode,            // 31: udtSetMode
    VectorDisplay,      // 32: udtVectorDisplay
    VectorSeed,         // 33: lngVectorSeed
    Radix,              // 53: udtRadix (only -1 is hexadecimal)
    VectorXValue,       // 59: udtVectorXValue
    Bank,               // 80: lngBankSingle
    Position,           // 81: lngPosSingle
};

// Questions answered with a text.
enum class TextQuery {
    FileName, // 38: strFileName, "<Unknown>" when there is none
    FilePath, // 39: strFilePath
    JobName,  // 85: strJobName
};

// Questions answered with a number.
enum class NumberQuery {
    SetMode,           // 43: udtSetMode
    LowLoadAddress,    // 44: lngLowAddrLoad
    HighLoadAddress,   // 45: lngHighAddrLoad
    BufferLoadAddress, // 46: lngBufLoadAddr
};

void KeepTextNotice(ProgrammerClass& data, TextNotice notice, const QString& value);
void KeepNumberNotice(ProgrammerClass& data, NumberNotice notice, int value);

// Without a settings object the answers are those of empty settings.
QString AnswerTextQuery(const ProgrammerClass* data, TextQuery query);
int AnswerNumberQuery(const ProgrammerClass* data, NumberQuery query);

// The job note of a kind: 1 the manual job's, 2 the automated handler's, 3 the
// inline handler's; nullptr for any other kind.
QString* JobNoteOfKind(ProgrammerClass& data, int kind);
