// The Job Summary window and the files it leaves: the session log and the
// run log when it loads, Save, Print, the OK road, what it reads from the
// programming window, and the socket-module location files.

#include "FakeProgramHost.h"
#include "JobSummaryLog.h"
#include "RecordingEngine.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SocketModuleLocation.h"
#include "TestEnvironment.h"
#include "frmJobSummary.h"
#include "frmProgram.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <map>

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Sets an environment variable for the test's duration (empty: unset).
class EnvValue {
public:
    EnvValue(const char* name, const QString& value)
        : m_name(name)
        , m_old(qgetenv(name))
        , m_had(qEnvironmentVariableIsSet(name))
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    ~EnvValue()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

// Socket modules by site: id and status as the engine writes them back.
class ModuleEngine : public RecordingEngine {
public:
    std::map<int, std::pair<QString, int>> modules;
    std::map<int, std::array<quint32, 4>> counters;
    int GetSocketModuleId(int site, QString& id, int& status) override
    {
        RecordingEngine::GetSocketModuleId(site, id, status);
        const auto it = modules.find(site);
        id = it == modules.end() ? QString() : it->second.first;
        status = it == modules.end() ? -1 : it->second.second;
        return 0;
    }
    int GetSocketModuleCounters(int site, quint32& t1, quint32& r1, quint32& t2, quint32& r2) override
    {
        RecordingEngine::GetSocketModuleCounters(site, t1, r1, t2, r2);
        const auto it = counters.find(site);
        if (it == counters.end())
            return 1;
        t1 = it->second[0];
        r1 = it->second[1];
        t2 = it->second[2];
        r2 = it->second[3];
        return 0;
    }
};

JobSummaryData sevenDevices()
{
    JobSummaryData d;
    d.now = QDateTime(QDate(2026, 1, 5), QTime(13, 45, 7));
    d.jobName = "pump";
    d.passed = 6;
    d.failed = 1;
    d.categories = {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    d.sites.push_back({"1", 6, 1, 7, true, 40, 7});
    d.user = "mira";
    return d;
}

struct Summary : testing::Test {
    ModuleEngine engine;
    FakeProgramHost host{engine};
    QString logFolder = QDir(TestEnvironment::tempRoot()).filePath("CorvaneELog");
    EnvValue elog{"CORVANEELOG", logFolder};

    void SetUp() override
    {
        QDir().mkpath(logFolder);
        testPrompter().reset();
        testModalRunner().reset();
    }
    QString runLog() const { return readAll(QDir(logFolder).filePath("JobSum.log")); }
};

} // namespace

TEST_F(Summary, LoadingLogsTheReportAndAppendsTheRunRecord)
{
    {
        frmJobSummary first(engine, host, sevenDevices());
        EXPECT_EQ(first.windowTitle(), "Job Summary");
        EXPECT_TRUE(first.rtfReport->toPlainText().contains("Overall Yield:\t\t\t85.71%"));
        EXPECT_EQ(host.log, QStringList{first.report().plainText()});
    }
    const QString afterOne = runLog();
    EXPECT_TRUE(afterOne.startsWith(JobSummaryReport::logHeader()));
    EXPECT_TRUE(afterOne.endsWith(JobSummaryReport(sevenDevices()).logLine()));

    frmJobSummary second(engine, host, sevenDevices());
    const QString afterTwo = runLog();
    EXPECT_EQ(afterTwo.count("User,Handler Type"), 1) << "the header only heads a new file";
    EXPECT_EQ(afterTwo.count("mira,Concurrent handler,"), 2);

    // Without the site's log environment nothing is written.
    for (const auto& [folder, user] : std::vector<std::pair<QString, QString>>{{logFolder, ""}, {"", "mira"}}) {
        EnvValue noFolder("CORVANEELOG", folder);
        JobSummaryData d = sevenDevices();
        d.user = user;
        frmJobSummary quiet(engine, host, d);
        EXPECT_EQ(runLog(), afterTwo);
    }
}

TEST_F(Summary, SaveAppendsTheReportAsOneQuotedItem)
{
    frmJobSummary summary(engine, host, sevenDevices());
    const QString path = QDir(TestEnvironment::tempRoot()).filePath("summary.txt");
    testPrompter().queueFileName(path);
    testPrompter().queueFileName(path);
    summary.cmdSave->click();
    summary.cmdSave->click();
    const QString quoted = '"' + summary.report().plainText() + "\"\r\n";
    EXPECT_EQ(readAll(path), quoted + quoted);

    testPrompter().queueFileName(QString()); // cancelled
    summary.cmdSave_Click();
    EXPECT_EQ(readAll(path), quoted + quoted);
}

TEST_F(Summary, OkHandsTheReportToTheEngineWhenTheSettingsAskForIt)
{
    for (int setting : {0, 1, 2}) {
        host.store.writeInt("Application", "AutoSaveLgr_Enable", setting);
        for (bool escape : {false, true}) {
            engine.clearCalls();
            frmJobSummary summary(engine, host, sevenDevices());
            if (escape)
                summary.reject();
            else
                summary.btnOK->click();
            EXPECT_EQ(summary.result(), QDialog::Accepted);
            const auto saves = engine.callsOf(DispId::AutoSaveJobSummary);
            ASSERT_EQ(saves.size(), setting == 1 ? 1 : 0) << setting;
            if (setting == 1)
                EXPECT_EQ(saves.first().args, QVariantList{summary.report().plainText()});
        }
    }
}

TEST_F(Summary, PrintGoesThroughThePrintDialog)
{
    frmJobSummary summary(engine, host, sevenDevices());
    const QString pdf = QDir(TestEnvironment::tempRoot()).filePath("summary.pdf");
    summary.btnPrint->click(); // cancelled: nothing printed
    EXPECT_FALSE(QFile::exists(pdf));

    testModalRunner().queue([&](QDialog& dialog) {
        auto& print = static_cast<QPrintDialog&>(dialog);
        EXPECT_FALSE(print.testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_FALSE(print.testOption(QAbstractPrintDialog::PrintSelection)) << "nothing selected";
        dialog.accept();
        // The operator chose to print to a file.
        print.printer()->setOutputFormat(QPrinter::PdfFormat);
        print.printer()->setOutputFileName(pdf);
    });
    summary.btnPrint->click();
    EXPECT_TRUE(readAll(pdf).startsWith("%PDF"));

    // With a selection, the dialog offers to print only that.
    summary.rtfReport->selectAll();
    testModalRunner().queue([](QDialog& dialog) {
        auto& print = static_cast<QPrintDialog&>(dialog);
        EXPECT_TRUE(print.testOption(QAbstractPrintDialog::PrintSelection));
        EXPECT_EQ(print.printRange(), QAbstractPrintDialog::Selection);
        dialog.reject();
    });
    summary.btnPrint->click();
    EXPECT_EQ(testModalRunner().shown().size(), 3);
}

TEST_F(Summary, WhatTheReportReadsFromTheProgrammingWindow)
{
    engine.setResult(DispId::IsConcurrent, true);
    engine.setResult(DispId::SiteCount, 4);
    engine.setResult(DispId::SitesPerModule, 4);
    engine.setResult(DispId::ProgrammerModel, "CX-4");
    engine.counters = {{1, {10, 1, 100, 11}}, {2, {20, 2, 200, 22}}, {4, {40, 4, 400, 44}}};
    frmProgram window(engine, host);
    window.Form_Load();
    host.copies = 10;
    host.data.strJobName = "pump";
    window.show();
    window.ConcurrentOperationBegan();
    window.SetSiteStatus(1, 0, 0);
    window.SetSiteStatus(2, 1, 28);
    window.SetSiteStatus(1, 0, 0);

    // The window's action is Program on a concurrent programmer: site yields show.
    window.panel().udtAction = OpProgram;
    JobSummaryData d = frmJobSummary::Collect(engine, host, window);
    EXPECT_EQ(d.passed, 2);
    EXPECT_EQ(d.failed, 1);
    EXPECT_EQ(d.categories[11], 1);
    EXPECT_EQ(d.jobName, "pump");
    EXPECT_EQ(d.programmerModel, "CX-4");
    EXPECT_TRUE(d.showSiteYields);
    ASSERT_EQ(d.sites.size(), 4u);
    EXPECT_EQ(d.sites[0].passed, 2);
    EXPECT_EQ(d.sites[1].failed, 1);
    EXPECT_EQ(d.sites[0].counterTotal, 100u) << "modules of four: the module's pair";
    EXPECT_EQ(d.sites[1].counterSinceReset, 22u);
    EXPECT_FALSE(d.sites[2].countersRead);

    // Single-site modules use the first pair; a quantity of 1 or a hidden display has no yields.
    engine.setResult(DispId::SitesPerModule, 1);
    host.copies = 1;
    d = frmJobSummary::Collect(engine, host, window);
    EXPECT_EQ(d.sites[0].counterTotal, 10u);
    EXPECT_FALSE(d.showSiteYields);
    host.copies = 10;
    window.HideSiteDisplay();
    EXPECT_FALSE(frmJobSummary::Collect(engine, host, window).showSiteYields);
}

TEST(SocketModuleLocation, RecordsEachModulesUserOnceUntilAnotherComes)
{
    ModuleEngine engine;
    engine.setResult(DispId::ParallelPort, 1);
    engine.setResult(DispId::SiteCount, 4);
    engine.modules = {{1, {"SM-A", 0}}, {2, {"SM-A", 0}}, {3, {"SM-B", -2}}, {4, {"", 0}}};
    const QString logFolder = QDir(TestEnvironment::tempRoot()).filePath("corvane/DATALOG1");
    const QString folder = QDir(TestEnvironment::tempRoot()).filePath("corvane/SocketModuleLocation");
    QDir().mkpath(QDir(TestEnvironment::tempRoot()).filePath("corvane"));
    const QDateTime now(QDate(2026, 1, 5), QTime(13, 45, 7));

    SocketModuleLocation location;
    location.record(engine, logFolder, "mira", now);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"SM-A 0.log", "SM-B-2.log"}));
    EXPECT_EQ(readAll(QDir(folder).filePath("SM-A 0.log")), "mira\tMon Jan 05 13:45:07 2026\r\n");

    // Seen lately: not read again, even after its file has gone.
    QFile::remove(QDir(folder).filePath("SM-A 0.log"));
    location.record(engine, logFolder, "mira", now);
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("SM-A 0.log")));

    // A new window: the same user adds nothing; another user (even one whose
    // name starts alike) adds a line.
    SocketModuleLocation again;
    again.record(engine, logFolder, "mira", now);
    EXPECT_EQ(readAll(QDir(folder).filePath("SM-B-2.log")).count("\r\n"), 1);
    SocketModuleLocation third;
    third.record(engine, logFolder, "mi", now);
    EXPECT_EQ(readAll(QDir(folder).filePath("SM-B-2.log")),
              "mira\tMon Jan 05 13:45:07 2026\r\nmi\tMon Jan 05 13:45:07 2026\r\n");
}

TEST(SocketModuleLocation, WritesNothingWithoutItsConditions)
{
    ModuleEngine engine;
    engine.setResult(DispId::ParallelPort, 1);
    engine.setResult(DispId::SiteCount, 2);
    engine.modules = {{1, {"../escape", 0}}, {2, {"bad\nname", 0}}};
    const QString root = TestEnvironment::tempRoot();
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList before = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    SocketModuleLocation location;
    location.record(engine, QDir(root).filePath("DATALOG1"), "", now); // no user
    location.record(engine, "", "mira", now);                          // no log folder
    location.record(engine, "12345678", "mira", now);                  // nothing left of the folder
    engine.setResult(DispId::ParallelPort, 0);
    location.record(engine, QDir(root).filePath("DATALOG1"), "mira", now); // the DEMO port
    EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

    // Ids that cannot name a file in the folder are skipped.
    engine.setResult(DispId::ParallelPort, 1);
    location.record(engine, QDir(root).filePath("DATALOG1"), "mira", now);
    EXPECT_TRUE(QDir(QDir(root).filePath("SocketModuleLocation")).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(root).filePath("escape 0.log")));
    for (const char* id : {"SM-1 0", "RX-260", "a b"})
        EXPECT_TRUE(SocketModuleLocation::safeFileName(id)) << id;
    for (const char* id : {"", "a/b", "..", "x..y", "tab\there"})
        EXPECT_FALSE(SocketModuleLocation::safeFileName(id)) << id;

    // The RX-260 is one module whatever the engine says of its sites.
    engine.setResult(DispId::ProgrammerModel, "RX-260");
    SocketModuleLocation single;
    single.record(engine, QDir(root).filePath("DATALOG1"), "mira", now);
    EXPECT_EQ(QDir(QDir(root).filePath("SocketModuleLocation")).entryList(QDir::Files), QStringList{"RX-260.log"});
}
