#include "JobSummaryReport.h"

#include <cmath>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QChar kTab = QLatin1Char('\t');

QString hexText(int value)
{
    return QString::number(quint32(value), 16).toUpper();
}

QString tabs(int n)
{
    return QString(n, kTab);
}

// Rounds to the nearest whole number, ties to even.
qint64 roundEven(double value)
{
    return qint64(std::nearbyint(value));
}

QString handlerText(int handlerType)
{
    switch (handlerType) {
    case 0: return QStringLiteral("Concurrent handler");
    case 1: return QStringLiteral("K-series handler");
    case 2: return QStringLiteral("M-series handler");
    case 3: return QStringLiteral("P-series handler");
    default: return QStringLiteral("N/A");
    }
}

QString hoursMinutesSeconds(double days)
{
    const qint64 seconds = qMax<qint64>(0, roundEven(days * 86400.0));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

JobSummaryReport::JobSummaryReport(const JobSummaryData& data)
{
    build(data);
}

const std::array<QString, 13>& JobSummaryReport::categoryLabels()
{
    static const std::array<QString, 13> labels = {
        QStringLiteral("Successful operations:  "), QStringLiteral("Already secured:        "),
        QStringLiteral("Bad electronic IDs:     "), QStringLiteral("Continuity failures:    "),
        QStringLiteral("Erase failures:         "), QStringLiteral("Functional failures:    "),
        QStringLiteral("Illegal bit failures:   "), QStringLiteral("Non-blank failures:     "),
        QStringLiteral("Overcurrent failures:   "), QStringLiteral("Program failures:       "),
        QStringLiteral("Security failures:      "), QStringLiteral("Verify failures:        "),
        QStringLiteral("All other failures:     "),
    };
    return labels;
}

QString JobSummaryReport::FormatYield(qint64 passed, qint64 failed)
{
    if (passed == 0 && failed == 0)
        return QStringLiteral("N/A");
    // Rounded first, then split, so that 99.995% and more reads 100.00%.
    const qint64 r = roundEven(double(passed) * 10000.0 / double(passed + failed));
    return QStringLiteral("%1.%2%").arg(r / 100).arg(r % 100, 2, 10, QLatin1Char('0'));
}

double JobSummaryReport::UnitsPerHour(qint64 passed, const QDateTime& start, const QDateTime& end, double pauseDays)
{
    double elapsedDays = 0;
    if (start.isValid() && end.isValid())
        elapsedDays = double(start.msecsTo(end)) / 86400000.0;
    const double hours = 24.0 * (elapsedDays - pauseDays);
    if (hours == 0)
        return 0;
    return double(passed) / hours;
}

QString JobSummaryReport::LogDateTime(const QDateTime& when)
{
    return QLocale::c().toString(when, QStringLiteral("ddd MMM dd HH:mm:ss yyyy"));
}

QString JobSummaryReport::logHeader()
{
    QString header = QStringLiteral("User,Handler Type,Date & Time,");
    for (const QString& label : categoryLabels())
        header += label + QLatin1Char(',');
    header += QStringLiteral("Overall Yield,Units/Hour,");
    for (int i = 1; i <= 24; ++i)
        header += QStringLiteral("Site %1 Passed,Site %1 Failed,Site %1 Total,Site %1 Yield,").arg(i);
    for (int i = 1; i <= 24; ++i)
        header += QStringLiteral("Site %1 SM Odometer Base,Site %1 SM Odometer Socket,").arg(i);
    return header + kCrLf;
}

QString JobSummaryReport::plainText() const
{
    QString text;
    for (const ReportRun& run : m_runs)
        text += run.text;
    return text;
}

// --- Building blocks ----------------------------------------------------------------------------

void JobSummaryReport::add(const QString& text, bool bold, bool italic)
{
    ReportRun run = m_format;
    run.text = text;
    run.bold = m_format.bold || bold;
    run.italic = italic;
    if (!m_runs.isEmpty()) {
        ReportRun& last = m_runs.last();
        if (last.pointSize == run.pointSize && last.underline == run.underline && last.bold == run.bold &&
            last.italic == run.italic && last.red == run.red) {
            last.text += text;
            return;
        }
    }
    m_runs.append(run);
}

void JobSummaryReport::heading(const QString& title)
{
    m_format.underline = true;
    add(kCrLf + title + QLatin1Char(':') + kCrLf);
    m_format.underline = false;
}

void JobSummaryReport::row(const QString& label, int n, const QString& value, bool bold)
{
    add(kTab + label + QLatin1Char(':'), false, true);
    add(tabs(n));
    add(value + kCrLf, bold);
}

void JobSummaryReport::subRow(const QString& label, int n, const QString& value)
{
    add(tabs(2) + label, false, true);
    add(tabs(n) + value + kCrLf);
}

// --- The report --------------------------------------------------------------------------------

void JobSummaryReport::build(const JobSummaryData& d)
{
    const QLocale& locale = d.locale;
    const bool handlerRun = d.handlerType != 0;
    const bool mediaTransfer = handlerRun && d.mediaTransferOnly;

    m_format.pointSize = 14;
    m_format.underline = true;
    add(QStringLiteral("Job Summary  --  ") + locale.toString(d.now.date(), QLocale::LongFormat) +
        QStringLiteral("  ") + locale.toString(d.now.time(), QLocale::LongFormat) + kCrLf);
    m_format.pointSize = 12;
    m_format.underline = false;

    if (d.stopped) {
        m_format.bold = true;
        m_format.red = true;
        add(kCrLf + QStringLiteral("This job has been stopped.") + kCrLf);
        m_format.bold = false;
        m_format.red = false;
    }

    heading(QStringLiteral("Job"));
    if (mediaTransfer)
        row(QStringLiteral("Warning"), 3, QStringLiteral("Devices not programmed. Media transfer only."), true);
    row(QStringLiteral("Name"), 3, d.jobName, true);
    row(QStringLiteral("Operating Mode"), 2,
        d.operatorMode ? QStringLiteral("Operator Mode") : QStringLiteral("Supervisor Mode"), true);
    if (!d.jobID.isEmpty())
        row(QStringLiteral("Job ID"), 3, d.jobID, true);
    const int v = d.engineVersion;
    row(QStringLiteral("Software Revision"), 2,
        QStringLiteral("V") + hexText(v / 65536) + QLatin1Char('.') + hexText((v & 0xFFFF) / 256) + QLatin1Char('.') +
            hexText(v & 0xFF) + QLatin1Char('\r'),
        true);
    const qsizetype slash = d.programmerModel.indexOf(QLatin1Char('/'));
    row(QStringLiteral("Programmer"), 3, slash < 0 ? d.programmerModel : d.programmerModel.left(slash), true);

    if (!mediaTransfer) {
        heading(QStringLiteral("File"));
        row(QStringLiteral("Name"), 2, d.dataPatternName, true);
    }
    row(QStringLiteral("CSUM"), 1, hexText(d.fileCSum));
    row(QStringLiteral("Date"), 2, d.dataPatternDate);
    row(QStringLiteral("Size"), 2, d.hexRadix ? hexText(d.fileSize) : QString::number(d.fileSize));

    row(QStringLiteral("Operations"), 1, d.operationsLog.value(0));
    for (qsizetype i = 1; i < d.operationsLog.size(); ++i)
        if (!d.operationsLog.at(i).isEmpty())
            add(tabs(3) + d.operationsLog.at(i) + kCrLf);

    if (!mediaTransfer) {
        heading(QStringLiteral("Device"));
        row(QStringLiteral("Name"), 2, d.deviceName, true);
        row(QStringLiteral("Size"), 2, d.deviceSize);
    }

    const qint64 total = d.passed + d.failed;
    heading(QStringLiteral("Statistics"));
    row(QStringLiteral("Successful operations"), 3, QString::number(d.passed), true);
    row(QStringLiteral("Total operations"), 4, QString::number(total));
    row(QStringLiteral("Total failures"), 5, QString::number(d.failed));
    for (int i = 1; i <= 11; ++i)
        if (d.categories[std::size_t(i)] >= 1)
            subRow(categoryLabels()[std::size_t(i)], 3, QString::number(d.categories[std::size_t(i)]));
    if ((d.handlerType == 1 || d.handlerType == 2) && d.alignmentFailures >= 1)
        subRow(QStringLiteral("Alignment failures:"), 3, QString::number(d.alignmentFailures));
    if (d.categories[12] > 0)
        subRow(categoryLabels()[12], 3, QString::number(d.categories[12]));
    const QString yield = FormatYield(d.passed, d.failed);
    row(QStringLiteral("Overall Yield"), 3, yield);

    QString unitsPerHourText;
    if (handlerRun && !mediaTransfer) {
        row(QStringLiteral("Start Time"), 3, locale.toString(d.jobStart.time(), QLocale::LongFormat));
        row(QStringLiteral("End Time"), 3, locale.toString(d.jobEnd.time(), QLocale::LongFormat));
        const qint64 u = roundEven(UnitsPerHour(d.passed, d.jobStart, d.jobEnd, 0));
        const qint64 q = roundEven(UnitsPerHour(d.passed, d.jobStart, d.jobEnd, d.delayDays));
        unitsPerHourText = QString::number(u);
        row(QStringLiteral("Units/Hour"), 5, unitsPerHourText);
        add(tabs(5) + QLatin1Char(' ') + kCrLf);
        row(QStringLiteral("Potential Units/Hour"), 3, QString::number(q), true);
        row(QStringLiteral("Delay Time During the Job"), 3, hoursMinutesSeconds(d.delayDays), true);
        const double efficiency = q != 0 ? double(u) / double(q) : 0.0;
        row(QStringLiteral("Operation Efficiency"), 3, QString::number(efficiency * 100.0, 'f', 2) + QLatin1Char('%'),
            true);
    }

    if (d.handlerType == 3) {
        row(QStringLiteral("Boards To Do"), 3, QString::number(d.boardsToDo));
        row(QStringLiteral("Total Boards Processed"), 3, QString::number(d.passedBoards + d.rejectedBoards));
        row(QStringLiteral("Passed Boards"), 3, QString::number(d.passedBoards));
        row(QStringLiteral("Rejected Boards"), 3, QString::number(d.rejectedBoards));
    }

    if (d.visionInspection) {
        heading(QStringLiteral("2D Vision Inspection Statistics"));
        row(QStringLiteral("Program Number"), 3, d.visionProgramNumber, true);
        row(QStringLiteral("File Name"), 3, d.visionFileName);
        row(QStringLiteral("Total Number Of Parts Inspected"), 3, QString::number(d.visionPartsInspected));
        for (const JobSummaryData::VisionCategory& c : d.visionCategories)
            row(c.name, 3,
                QStringLiteral("Passed:  ") + QString::number(c.passed) + kTab + QStringLiteral("Failed:  ") +
                    QString::number(c.failed));
    }

    if (total <= 1)
        return;

    if (d.showSiteYields) {
        heading(QStringLiteral("Site Yields"));
        for (const JobSummaryData::Site& s : d.sites)
            row(QStringLiteral("Site ") + s.name, 1,
                QStringLiteral("Passed: ") + QString::number(s.passed) + kTab + QStringLiteral("Failed: ") +
                    QString::number(s.failed) + kTab + QStringLiteral("Total: ") + QString::number(s.total) + kTab +
                    FormatYield(s.passed, s.failed));
    }

    heading(QStringLiteral("Socket Module Insertion Counters"));
    for (const JobSummaryData::Site& s : d.sites)
        row(QStringLiteral("Site ") + s.name, 1,
            s.countersRead ? QStringLiteral("Total: ") + QString::number(s.counterTotal) + kTab +
                    QStringLiteral("Since Reset: ") + QString::number(s.counterSinceReset)
                           : QStringLiteral("N/A"));

    buildLogLine(d, yield, unitsPerHourText);
}

void JobSummaryReport::buildLogLine(const JobSummaryData& d, const QString& yield, const QString& unitsPerHour)
{
    QStringList fields;
    fields << d.user << handlerText(d.handlerType) << LogDateTime(d.now);
    fields << QString::number(d.passed);
    for (int i = 1; i <= 12; ++i)
        fields << QString::number(d.categories[std::size_t(i)]);
    fields << yield << unitsPerHour;
    for (int i = 0; i < 24; ++i) {
        if (d.showSiteYields && std::size_t(i) < d.sites.size()) {
            const JobSummaryData::Site& s = d.sites[std::size_t(i)];
            fields << QString::number(s.passed) << QString::number(s.failed) << QString::number(s.total)
                   << FormatYield(s.passed, s.failed);
        } else {
            fields << QString() << QString() << QString() << QString();
        }
    }
    for (int i = 0; i < 24; ++i) {
        if (std::size_t(i) < d.sites.size() && d.sites[std::size_t(i)].countersRead) {
            const JobSummaryData::Site& s = d.sites[std::size_t(i)];
            fields << QString::number(s.counterTotal) << QString::number(s.counterSinceReset);
        } else {
            fields << QString() << QString();
        }
    }
    for (const QString& field : fields)
        m_logLine += field + QLatin1Char(',');
    m_logLine += kCrLf;
}
