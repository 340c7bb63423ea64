// The Job Summary report: its text for typical runs (checked against golden
// files), the yield and units arithmetic, its formatting and the run log's
// header and record.

#include "JobSummaryReport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The report's long time format may name the time zone: the golden texts are
// made in UTC.
const bool kInUtc = [] {
    qputenv("TZ", "UTC");
    return true;
}();

QString goldenPath(const QString& name)
{
    return QStringLiteral(TESSALY_TEST_DATA_DIR "/job-summary/") + name;
}

// Compares text with the golden file; TESSALY_UPDATE_GOLDEN=1 writes it instead.
void expectGolden(const QString& name, const QString& text)
{
    QFile file(goldenPath(name));
    if (qEnvironmentVariableIntValue("TESSALY_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_EQ(text, QString::fromUtf8(file.readAll())) << name.toStdString();
}

JobSummaryData baseRun()
{
    JobSummaryData d;
    d.locale = QLocale::c();
    d.now = QDateTime(QDate(2026, 1, 5), QTime(13, 45, 7));
    d.jobName = "pump-controller";
    d.engineVersion = 0x03020A;
    d.programmerModel = "CX-8/USB";
    d.dataPatternName = "C:\\jobs\\pump.hex";
    d.dataPatternDate = "1/4/26 9:30:00 AM";
    d.fileCSum = 0x1FE0;
    d.fileSize = 32768;
    d.operationsLog = {"Program", "Verify Twice", "", "Secure"};
    d.deviceName = "27C256";
    d.deviceSize = "32K x 8";
    d.user = "mira";
    return d;
}

// Ten devices on an 8-site programmer: a stuck bit on site 3, an empty socket on site 5.
JobSummaryData concurrentRun()
{
    JobSummaryData d = baseRun();
    d.passed = 10;
    d.failed = 3;
    d.categories = {10, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0};
    d.showSiteYields = true;
    for (int s = 1; s <= 8; ++s) {
        JobSummaryData::Site site;
        site.name = QString::number(s);
        site.passed = s == 3 ? 0 : (s == 5 ? 0 : (s <= 4 ? 2 : 1));
        site.failed = s == 3 ? 2 : (s == 5 ? 1 : 0);
        site.total = site.passed + site.failed;
        site.countersRead = s != 5;
        site.counterTotal = 1000 + quint32(s);
        site.counterSinceReset = quint32(s);
        d.sites.push_back(site);
    }
    return d;
}

} // namespace

TEST(JobSummaryReport, GoldenTexts)
{
    JobSummaryData stopped = baseRun();
    stopped.stopped = true;
    stopped.jobID = "LOT-7";
    stopped.operatorMode = true;
    stopped.passed = 1;
    stopped.categories[0] = 1;
    stopped.hexRadix = true;
    stopped.sites.push_back({"1", 0, 0, 0, true, 5, 5});

    JobSummaryData handler = concurrentRun();
    handler.handlerType = 1;
    handler.failed = 4;
    handler.alignmentFailures = 1;
    handler.categories[12] = 1;
    handler.jobStart = QDateTime(QDate(2026, 1, 5), QTime(12, 0, 0));
    handler.jobEnd = QDateTime(QDate(2026, 1, 5), QTime(13, 0, 0));
    handler.delayDays = 0.25 / 24; // 15 minutes
    handler.showSiteYields = false;

    JobSummaryData inline_ = baseRun();
    inline_.handlerType = 3;
    inline_.mediaTransferOnly = true;
    inline_.passed = 0;
    inline_.failed = 0;
    inline_.boardsToDo = 20;
    inline_.passedBoards = 12;
    inline_.rejectedBoards = 2;
    inline_.visionInspection = true;
    inline_.visionProgramNumber = "4";
    inline_.visionFileName = "board.vis";
    inline_.visionPartsInspected = 14;
    for (int i = 0; i < 8; ++i)
        inline_.visionCategories[std::size_t(i)] = {QString("Cat %1").arg(i), i, 8 - i};

    const struct {
        QString name;
        JobSummaryData data;
    } cases[] = {{"concurrent.txt", concurrentRun()},
                 {"stopped-one-device.txt", stopped},
                 {"automated-handler.txt", handler},
                 {"inline-media-transfer.txt", inline_}};
    for (const auto& c : cases) {
        const JobSummaryReport report(c.data);
        expectGolden(c.name, report.plainText());
        const QString logName = QString(c.name).replace(".txt", ".log");
        if (!report.logLine().isEmpty() || QFile::exists(goldenPath(logName)))
            expectGolden(logName, report.logLine());
    }
}

TEST(JobSummaryReport, YieldIsRoundedBeforeItIsSplit)
{
    const struct {
        qint64 passed, failed;
        const char* text;
    } cases[] = {{6, 1, "85.71%"},      {1, 0, "100.00%"}, {0, 0, "N/A"},    {0, 5, "0.00%"}, {136, 67, "67.00%"},
                 {19999, 1, "100.00%"}, {1, 2, "33.33%"},  {2, 1, "66.67%"}, {1, 7, "12.50%"}};
    for (const auto& c : cases)
        EXPECT_EQ(JobSummaryReport::FormatYield(c.passed, c.failed), c.text) << c.passed << "/" << c.failed;
}

TEST(JobSummaryReport, UnitsPerHourLeavesThePauseOut)
{
    const QDateTime start(QDate(2026, 1, 5), QTime(12, 0));
    const QDateTime end(QDate(2026, 1, 5), QTime(14, 0));
    EXPECT_DOUBLE_EQ(JobSummaryReport::UnitsPerHour(100, start, end, 0), 50);
    EXPECT_DOUBLE_EQ(JobSummaryReport::UnitsPerHour(100, start, end, 1.0 / 24), 100);
    EXPECT_DOUBLE_EQ(JobSummaryReport::UnitsPerHour(100, start, start, 0), 0) << "no time: no rate";
    EXPECT_DOUBLE_EQ(JobSummaryReport::UnitsPerHour(100, QDateTime(), QDateTime(), 0), 0);
}

TEST(JobSummaryReport, FormattingOfTheRuns)
{
    JobSummaryData d = concurrentRun();
    d.stopped = true;
    d.jobName = "<b>pump</b>";
    const JobSummaryReport report(d);
    const QList<ReportRun>& runs = report.runs();
    ASSERT_GE(runs.size(), 4);
    EXPECT_EQ(runs[0].pointSize, 14);
    EXPECT_TRUE(runs[0].underline);
    EXPECT_TRUE(runs[0].text.startsWith("Job Summary  --  "));
    EXPECT_EQ(runs[1].text, "\r\nThis job has been stopped.\r\n");
    EXPECT_TRUE(runs[1].bold && runs[1].red);
    EXPECT_EQ(runs[1].pointSize, 12);
    EXPECT_EQ(runs[2].text, "\r\nJob:\r\n");
    EXPECT_TRUE(runs[2].underline);
    EXPECT_FALSE(runs[2].red);
    EXPECT_EQ(runs[3].text, "\tName:");
    EXPECT_TRUE(runs[3].italic);
    // The job's own text stays as it is: plain text, bold.
    bool found = false;
    for (const ReportRun& run : runs)
        if (run.text == "<b>pump</b>\r\n") {
            found = true;
            EXPECT_TRUE(run.bold);
        }
    EXPECT_TRUE(found);
}

TEST(JobSummaryReport, RunLogHeaderAndRecordHaveOneFieldPerColumn)
{
    const QString header = JobSummaryReport::logHeader();
    EXPECT_TRUE(header.startsWith("User,Handler Type,Date & Time,Successful operations:  ,Already secured:        ,"));
    EXPECT_TRUE(header.contains("All other failures:     ,Overall Yield,Units/Hour,Site 1 Passed,Site 1 Failed,"
                                "Site 1 Total,Site 1 Yield,Site 2 Passed,"));
    EXPECT_TRUE(header.endsWith("Site 24 SM Odometer Base,Site 24 SM Odometer Socket,\r\n"));
    const qsizetype columns = header.count(',');
    EXPECT_EQ(columns, 3 + 13 + 2 + 24 * 4 + 24 * 2);

    JobSummaryData d = concurrentRun();
    d.user = "mira";
    const QString line = JobSummaryReport(d).logLine();
    EXPECT_EQ(line.count(','), columns);
    EXPECT_TRUE(
        line.startsWith("mira,Concurrent handler,Mon Jan 05 13:45:07 2026,10,0,0,1,0,0,0,0,0,0,0,2,0,76.92%,,"));
    EXPECT_TRUE(line.endsWith("\r\n"));

    for (const auto& [type, text] : std::vector<std::pair<int, QString>>{
             {1, "K-series handler"}, {2, "M-series handler"}, {3, "P-series handler"}, {9, "N/A"}}) {
        d.handlerType = type;
        EXPECT_EQ(JobSummaryReport(d).logLine().section(',', 1, 1), text);
    }
    // One operation or none: the report ends early and there is no record.
    d.passed = 1;
    d.failed = 0;
    EXPECT_TRUE(JobSummaryReport(d).logLine().isEmpty());
    EXPECT_FALSE(JobSummaryReport(d).plainText().contains("Socket Module Insertion Counters"));
}

TEST(JobSummaryReport, LogDatesAreEnglishWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(JobSummaryReport::LogDateTime(QDateTime(QDate(2026, 3, 1), QTime(7, 5, 9))), "Sun Mar 01 07:05:09 2026");
    QLocale::setDefault(QLocale::c());
}
