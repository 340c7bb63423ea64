#pragma once
// The Job Summary of a run: what was run, with what result, on which sites and
// socket modules. Data in (JobSummaryData, gathered by the window from the
// programming window, the engine and the handler), formatted report out: runs
// of text with their formatting for the report box, the same as plain text for
// saving and the session log, and the run's record for the shared run log
// "JobSum.log". Every text from the engine, the job or the handler is taken as
// plain text.

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

struct JobSummaryData {
    // When the report is made, and the locale its dates and times follow.
    QDateTime now;
    QLocale locale = QLocale::system();

    bool stopped = false;           // blnStopClicked
    int handlerType = 0;            // udtHandlerType
    bool mediaTransferOnly = false; // the automated handler's MediaTransferOnly
    bool operatorMode = false;
    QString jobName;
    QString jobID;
    int engineVersion = 0;
    QString programmerModel;
    QString dataPatternName;
    QString dataPatternDate; // in the general date format already
    int fileCSum = 0;
    int fileSize = 0;
    bool hexRadix = false;
    QStringList operationsLog;
    QString deviceName;
    QString deviceSize;

    // Passed count, the 11 failure categories and the other failures, in the
    // order of the report (category 0 is the passed count).
    std::array<qint64, 13> categories{};
    qint64 passed = 0;
    qint64 failed = 0;
    qint64 alignmentFailures = 0;

    // Handler runs.
    QDateTime jobStart;
    QDateTime jobEnd;
    double delayDays = 0; // the handler's DelayTime as a time value in days
    qint64 boardsToDo = 0;
    qint64 passedBoards = 0;
    qint64 rejectedBoards = 0;
    struct VisionCategory {
        QString name;
        qint64 passed = 0;
        qint64 failed = 0;
    };
    bool visionInspection = false;
    QString visionProgramNumber;
    QString visionFileName;
    qint64 visionPartsInspected = 0;
    std::array<VisionCategory, 8> visionCategories{};

    struct Site {
        QString name;
        qint64 passed = 0;
        qint64 failed = 0;
        qint64 total = 0;
        // The socket-module counters shown (false: they could not be read).
        bool countersRead = false;
        quint32 counterTotal = 0;
        quint32 counterSinceReset = 0;
    };
    // Site yields are shown for a concurrent run of a quantity.
    bool showSiteYields = false;
    std::vector<Site> sites;

    // The "USER" value for the run log.
    QString user;
};

struct ReportRun {
    QString text;
    int pointSize = 12;
    bool underline = false;
    bool bold = false;
    bool italic = false;
    bool red = false;
    bool operator==(const ReportRun&) const = default;
};

class JobSummaryReport {
public:
    explicit JobSummaryReport(const JobSummaryData& data);

    const QList<ReportRun>& runs() const { return m_runs; }
    QString plainText() const;
    // The run's record for "JobSum.log" (ending in CR LF); empty when the run
    // has fewer than two operations.
    QString logLine() const { return m_logLine; }

    // The first line of a new "JobSum.log" (ending in CR LF).
    static QString logHeader();
    // "85.71%" for 6 passes and 1 failure; "N/A" for none of either.
    static QString FormatYield(qint64 passed, qint64 failed);
    // Passed devices per hour between start and end, less the pause (in days).
    static double UnitsPerHour(qint64 passed, const QDateTime& start, const QDateTime& end, double pauseDays);
    // "Mon Jan 05 13:45:07 2026", in English whatever the locale.
    static QString LogDateTime(const QDateTime& when);
    // The category labels, padded to 24 characters.
    static const std::array<QString, 13>& categoryLabels();

private:
    void build(const JobSummaryData& data);
    void add(const QString& text, bool bold = false, bool italic = false);
    void heading(const QString& title);
    void row(const QString& label, int tabs, const QString& value, bool bold = false);
    void subRow(const QString& label, int tabs, const QString& value);
    void buildLogLine(const JobSummaryData& data, const QString& yield, const QString& unitsPerHour);

    QList<ReportRun> m_runs;
    ReportRun m_format;
    QString m_logLine;
};
