#pragma once
// The session log: "BlackBox.log" in the log folder, one line per call, each
// line handed to the system (one write call of the whole line) before the call
// returns, so a crash of the program loses nothing. The file stays open between
// lines; it is opened again when someone else moved or replaced it: a line
// makes sure the open file is still the one at the path, unless the last look
// is less than kLookIntervalMs old. A burst of lines (an engine's steps) thus
// costs one look, and lines written in the moment after a change go to the
// file they would have gone to a moment earlier. The first
// write of every run and the first write after the log passed 1 MB move the
// current log to one of 160 archives "Corvane<n>.log". When the current log
// cannot be opened or written the line goes to "Corvane.dat"; when that fails
// too, the failure handler hears of it once.
//
// Texts are written as given: line breaks in them are the program's own. A
// value from outside the program (a file name, an engine, job or handler text)
// goes through escapeOutside() first, so that it cannot start a line that
// looks like one of the program's. A carriage return that does not end a line
// never reaches the file as such.

#include "SessionLogWatch.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

#include <sys/types.h>

class SessionLog {
public:
    // The lines written in front of a text that contains "Job Starts".
    struct JobStartLines {
        QString versionLine;
        QString modeLine;   // "Operator Mode" or "Supervisor Mode"
        QString deviceLine; // without the "Device: " prefix; escaped when written
        QString bufferLine; // without the "Buffer: " prefix; escaped when written
    };

    static constexpr int kArchiveCount = 160;
    static constexpr qint64 kRotateSize = 1048576;
    static constexpr qint64 kLookIntervalMs = 10;

    explicit SessionLog(QString folder);
    ~SessionLog();
    SessionLog(const SessionLog&) = delete;
    SessionLog& operator=(const SessionLog&) = delete;

    // The next write starts a new current log (at the main window's load).
    void StartNewRun();
    // Appends text (prefixed with the date and time when timeStamp), CR LF ended.
    void WriteLogInfo(const QString& text, bool timeStamp);

    // A value from outside the program made safe for the log: control
    // characters (carriage return, line feed, escape, ...) are shown as "\r",
    // "\n", "\x1b", ...; tabs and everything else stay as they are.
    static QString escapeOutside(const QString& value);

    void setJobStartLines(std::function<JobStartLines()> provider) { m_jobStartLines = std::move(provider); }
    // The clock used for time stamps and for the age of archives (tests fix
    // it); none is the system's.
    void setClock(std::function<QDateTime()> clock);
    // Called with writeFailureText() the first time a line could be written
    // neither to the current log nor to "Corvane.dat"; once per session.
    void setWriteFailureHandler(std::function<void(const QString& text)> handler)
    {
        m_writeFailureHandler = std::move(handler);
    }
    QString writeFailureText() const;

    QString folder() const { return m_folder; }
    QString currentLogPath() const;
    static QString archiveName(int n);
    quint32 lineCount() const { return m_lineCount; }

    // "General date" form of a time stamp: short date and long time.
    static QString generalDate(const QDateTime& when);

private:
    void writeLine(const QString& text, bool timeStamp);
    void makeFolder();
    void rotate();
    QDateTime now() const;
    QString timeStampNow();
    // Opens the current log unless the open one is still the file at its
    // path; m_size is then its size.
    bool ensureOpen();
    void closeCurrent();
    bool writeFallback(const QByteArray& bytes);

    QString m_folder;
    QByteArray m_currentPath; // encoded for the system calls
    int m_rotationSlot = -1;
    quint32 m_lineCount = 0;
    std::function<JobStartLines()> m_jobStartLines;
    std::function<QDateTime()> m_clock;
    std::function<void(const QString&)> m_writeFailureHandler;
    bool m_failureReported = false;
    // The open current log and the file it is, to notice a replaced file.
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    qint64 m_size = 0;       // of the open file, after our last line
    qint64 m_lastLookMs = 0; // when a line last made sure of the open file
    // Tells when the names on the way to the file may have changed; until
    // then the open file is the one at the path.
    SessionLogWatch m_watch;
    QByteArray m_lineBytes;
    // The last time stamp text and the second it was made for.
    QString m_stamp;
    qint64 m_stampSecond = 0;
};
