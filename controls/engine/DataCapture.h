#pragma once
// Data capture of the demo engine: what flows while a job runs, recorded into
// a capture file so that a later run of the same job can be compared with it.
//
// Capture file (UTF-8 text, one item per line):
//
//   Tessaly data capture 1
//   CAPTURE <recorded yyyy-MM-ddTHH:mm:ss> <job file path, or "-" without a job>
//   ALGO Device <device name>
//   ALGO Operation <operation code> <operation name>
//   ALGO Options <Name=value ...>          the operation options in force
//   ALGO Settings <Name=value ...>         range, offset, byte order, sets
//   BUF <Write|Verify|Read|Compare|Sum> <first>-<last> <CRC-32>
//   COMM Step <step code> Sent <bytes> Received <bytes>
//   COMM Step <step code> Incomplete
//   COMM Result <result code>
//   CAPTURE ...                            the next capture
//
// One capture is written per job run: the first operation of a run while
// recording opens it with its CAPTURE line, and every operation of the run
// appends its lines. The first word says the kind of data: ALGO is the
// algorithm data (device, operation and the options used), BUF the buffer
// data (address ranges of the device, hexadecimal, and the CRC-32 of the
// buffer bytes written, verified, read, compared or summed) and COMM the
// communication data (each step the programmer took, with the bytes sent to
// and received from the device summed over the step, and the result). Two
// captures have equal data of a kind when their lines of that kind are equal
// in order; the CAPTURE line itself (its time) is never compared. Texts keep
// their line on one line: a backslash, line feed and carriage return are
// written "\\", "\n" and "\r".
//
// Difference file (the recorded file's name followed by "-Error"):
//
//   Tessaly data capture differences 1
//   Recorded <recorded capture file>
//   Current <current capture file>
//   [Algorithm data]                        one section per kind that differs
//   - <line of the recorded capture only>
//   + <line of the current capture only>
//
// A comparison rewrites only the section of its own kind and removes it when
// that kind is equal; a file left without sections is removed.

#include <QList>
#include <QString>
#include <QStringList>

namespace CaptureKind {
enum : int { Algorithm = 1, Buffer = 2, Communication = 3 };
// "Algorithm data", "Buffer data", "Communication data"; empty for others.
QString name(int kind);
// Line prefix of the kind: "ALGO", "BUF", "COMM".
QString prefix(int kind);
} // namespace CaptureKind

struct CaptureRecord {
    QString job;       // job file path, empty without a job
    QString recorded;  // time the capture began
    QStringList lines; // every data line, in order, with its prefix
    QStringList linesOf(int kind) const;
};

namespace CaptureFile {

extern const char* const kMagic;
extern const char* const kDifferenceMagic;

QString escape(const QString& text);
QString unescape(const QString& text);

// The captures of a file in order; empty (ok false) when the file cannot be
// read or is no capture file.
QList<CaptureRecord> read(const QString& path, bool* ok = nullptr);
// Whether the file starts as a capture file (reads only its first line).
bool isCaptureFile(const QString& path);
// The last capture of job in the list (same path, else same file name without
// regard to case); with allowOther, the last capture of all when none is the
// job's. Null when there is none.
const CaptureRecord* captureOf(const QList<CaptureRecord>& captures, const QString& job, bool allowOther);
// The recorded capture file for job in directory (not its subdirectories):
// the file holding a capture of the same job path wins over one holding a
// capture of the same job file name; files are looked at in name order.
// Difference files and the files in skip are passed over. Empty when none.
QString findFor(const QString& directory, const QString& job, const QStringList& skip = {});
// The lines of one kind that only one side has: "- " recorded, "+ " current,
// in the order of the lines.
QStringList difference(const QStringList& recorded, const QStringList& current);
// Puts (or, with empty lines, removes) the section of kind into the
// difference file; returns false when the file cannot be written.
bool writeDifference(const QString& path, int kind, const QStringList& lines, const QString& recordedFile,
                     const QString& currentFile);
// The lines of kind's section of a difference file; ok false when the file
// cannot be read or is no difference file.
QStringList differenceSection(const QString& path, int kind, bool* ok = nullptr);

} // namespace CaptureFile

// The recording side: where captures go, whether recording is on, and the
// capture of the current run, written line by line as it grows.
class DataCaptureRecorder {
public:
    QString fileName; // capture file recorded into
    QString filePath; // root folder of recorded captures

    bool recording() const { return m_recording; }
    void start();
    void stop();
    // Opens a new capture for job (written at once); later lines join it.
    bool open(const QString& job);
    bool isOpen() const { return m_open; }
    // Ends the current capture: the next operation opens a new one.
    void close() { m_open = false; }
    bool append(const QString& line);
    // True once after a write failed, so the engine says so once per recording.
    bool takeFailure();

private:
    bool write(const QString& text);
    bool m_recording = false;
    bool m_open = false;
    bool m_failed = false;
    bool m_failureTaken = false;
};

class DemoEngine;
class CaptureSink;
class EngineNoticeSink;

// One operation of the demo engine while recording: opens the run's capture
// at its first operation, writes the algorithm data at once and the buffer
// and communication data as the steps complete (its sink sits between the
// engine and the program's sink for the operation), and the result at the
// end. A run recorded from its first Program, Blank or Erase starts on a new
// blank device, as an audited run would, so that the socket's history does
// not enter the capture. Does nothing while the engine is not recording.
class DataCaptureScope {
public:
    DataCaptureScope(DemoEngine& engine, int code, bool executeEntry = false);
    // The master site's operation on a concurrent programmer, newRun for the
    // first one of the run: nothing is put into the engine; the site's run
    // takes sink(next) as its sink and gives its result to finish.
    struct Site { };
    DataCaptureScope(DemoEngine& engine, int code, bool executeEntry, bool newRun, Site);
    ~DataCaptureScope();
    DataCaptureScope(const DataCaptureScope&) = delete;
    DataCaptureScope& operator=(const DataCaptureScope&) = delete;

    // Whether the run starts on a new blank device (see above).
    bool newDevice() const { return m_newDevice; }
    // The recording sink in front of next; next itself while not recording.
    EngineNoticeSink* sink(EngineNoticeSink* next);
    void finish(int result);

private:
    bool begin(int code, bool executeEntry, bool newRun);

    DemoEngine& m_engine;
    CaptureSink* m_sink = nullptr;
    bool m_installed = false; // m_sink is the engine's sink for the operation
    bool m_recording = false;
    bool m_newDevice = false;
    bool m_finished = false;
    int m_code = 0;
    bool m_executeEntry = false;
};
