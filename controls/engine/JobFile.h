#pragma once
// Ledgerline job files as the demo engine stores them: the engine's own
// entries (device, settings, stamp, note, ...), the program's keys and the
// buffer's bytes, in one of two encodings.
//
// Text form (UTF-8): "[Ledgerline]" with the format version and the content
// CRC, then "[Section]" blocks of "Key=Value" lines, the program's keys in
// "[Keys:Section]" blocks ("Key:note=Value" for note text), the buffer as
// hexadecimal records under "[Data]" and "[End]" last.
// Binary form: a magic, the version, then the content as length-prefixed
// fields and the raw buffer, then the CRC.
//
// The CRC is CRC-32 over the content in its binary layout, whatever the
// encoding, so a job keeps its CRC when it is saved again in the other form.
// Files of the previous format (version 1: text only, CRC over the file's own
// bytes before the final "Crc=" line) are still read.

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

struct JobEntry {
    QString section;
    QString key;
    QString value;
};

// A key the program (or the handler control) wrote through WriteJobValue.
struct JobKey {
    QString section;
    QString key;
    int kind = 2; // 2 = text, 4 = note text
    QString value;
};

struct JobDocument {
    int version = 0;        // format version as read (0: not read from a file)
    bool binary = false;    // encoding as read
    quint32 contentCrc = 0; // crc() as found when read
    QList<JobEntry> entries;
    QList<JobKey> keys;
    quint8 fill = 0xFF;              // value of buffer bytes the text form leaves out
    std::vector<std::uint8_t> bytes; // the buffer, whole

    // The first entry of section/key; null when there is none.
    QString value(const QString& section, const QString& key) const;
    bool has(const QString& section, const QString& key) const;
    void set(const QString& section, const QString& key, const QString& value);
    const JobKey* findKey(const QString& section, const QString& key) const;

    quint32 crc() const; // of the content, as the file carries it
};

// Results of the engine's job members besides 0.
namespace JobResult {
enum : int {
    OlderVersion = 50, // loaded; the file is of the previous format
    Refused = 120,     // the program refused the loaded job
    NotFound = 121,
    Unreadable = 122,
    NotAJob = 123,
    Damaged = 124,
    Newer = 125,
    UnknownDevice = 126,
    WrongKind = 127, // a handler job file where a manual job was asked for
    WriteFailed = 128,
    NoJob = 129, // no job file is open for keys
    NoDevice = 130,
    BadKey = 131,
    Busy = 132,       // another job load or save is under way
    NotCurrent = 133, // a silent save of a file that is not the current job
};
}

namespace JobFile {

constexpr int kFormatVersion = 2;
constexpr int kPreviousVersion = 1;

enum class Status {
    Ok,
    NotFound,
    Unreadable,
    Foreign,   // not a job file at all
    Truncated, // ends before its content does
    Damaged,   // malformed, or its content does not match its CRC
    Newer,     // a format this engine does not know yet
};

struct ReadResult {
    Status status = Status::Ok;
    QString error; // a sentence for the operator, naming the file
    bool ok() const { return status == Status::Ok; }
};

// Reads and checks a whole job file; doc is only filled when the result is Ok.
ReadResult read(const QString& path, JobDocument& doc);
ReadResult decode(const QByteArray& content, const QString& fileName, JobDocument& doc);

// Writes beside the file and renames it over the old one once everything is
// on disk, so a failed save leaves the previous file as it was.
bool write(const QString& path, const JobDocument& doc, bool binary, QString& error);

QByteArray encodeText(const JobDocument& doc);

// Helpers the previous format shares with tests that produce such files.
QString escape(const QString& text, bool isKey);
quint32 crc32(const char* data, qsizetype size, quint32 crc = 0);

} // namespace JobFile
