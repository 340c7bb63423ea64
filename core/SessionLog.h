#pragma once
// The session log: "BlackBox.log" in the log folder, one line per call, each
// line on disk when the call returns. The first write of every run and the
// first write after the log passed 1 MB move the current log to one of 160
// archives "Corvane<n>.log". When the current log cannot be opened the line
// goes to "Corvane.dat".

#include <QDateTime>
#include <QString>
#include <functional>

class SessionLog {
public:
    // The lines written in front of a text that contains "Job Starts".
    struct JobStartLines {
        QString versionLine;
        QString modeLine;   // "Operator Mode" or "Supervisor Mode"
        QString deviceLine; // without the "Device: " prefix
        QString bufferLine; // without the "Buffer: " prefix
    };

    static constexpr int kArchiveCount = 160;
    static constexpr qint64 kRotateSize = 1048576;

    explicit SessionLog(QString folder);

    // The next write starts a new current log (at the main window's load).
    void StartNewRun();
    // Appends text (prefixed with the date and time when timeStamp), CR LF ended.
    void WriteLogInfo(const QString& text, bool timeStamp);

    void setJobStartLines(std::function<JobStartLines()> provider) { m_jobStartLines = std::move(provider); }
    // The clock used for time stamps (tests fix it); none is the system's.
    void setClock(std::function<QDateTime()> clock);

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
    QString timeStampNow();

    QString m_folder;
    int m_rotationSlot = -1;
    quint32 m_lineCount = 0;
    std::function<JobStartLines()> m_jobStartLines;
    std::function<QDateTime()> m_clock;
    // The last time stamp text and the second it was made for.
    QString m_stamp;
    qint64 m_stampSecond = 0;
};
