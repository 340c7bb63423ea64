// Concurrent sessions on the demo engine's concurrent programmers, run as an
// operator works them through the manual concurrent handler: faulty chips in
// some sockets, the counts by category, the site display, the Job Summary
// with its site yields and insertion counters, the run log, STOP in the middle
// of a session, and a programmer with an empty module slot.

#include "ConcurrentManualHandler.h"
#include "DemoEngine.h"
#include "frmJobSummary.h"
#include "frmMain.h"
#include "frmProgram.h"
#include "ProgrammerClass.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SiteBoxWidget.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

using testhelpers::selectModel;

// Puts a faulty chip in a site's socket where the demo engine has sites.
template <typename Engine>
bool putFault(Engine& engine, int site, ChipFault fault)
{
    if constexpr (requires { engine.putChipInSite(site, QString(), fault); }) {
        engine.putChipInSite(site, QString(), fault);
        return true;
    } else {
        return false;
    }
}

struct Station {
    DemoEngine engine;
    StartupValues startup;
    ConcurrentManualHandler handler;
    SiteBoxWidgetFactory siteBoxes;
    std::unique_ptr<frmMain> main;
    frmProgram* program = nullptr;
    // The operator's steps: the sites loaded in each.
    QList<QList<int>> loads;
    // What the Job Summary showed, and the counter labels then.
    QString summary;
    QStringList labels;
    int summaries = 0;

    bool start(const QString& model)
    {
        if (!selectModel(engine, model) || !engine.IsConcurrent())
            return false;
        main = std::make_unique<frmMain>(engine, startup);
        main->setManualHandler(&handler);
        main->setSiteBoxFactory(&siteBoxes);
        main->Form_Load();
        main->show();
        program = main->frmP;
        handler.setScript({[this](const ConcurrentManualHandler::Step& step) {
                               loads << step.load;
                               return loads.size() < 10;
                           },
                           {}});
        return program != nullptr;
    }

    void chooseDevice(const QString& name)
    {
        testModalRunner().queue([name](QDialog& d) {
            d.findChild<QLineEdit*>("txtSearch")->setText(name);
            auto* list = d.findChild<QTableWidget*>("lstDevices");
            for (int row = 0; row < list->rowCount(); ++row)
                if (list->item(row, 0)->text() == name)
                    list->selectRow(row);
            d.findChild<QPushButton*>("btnOK")->click();
        });
        program->DeviceButton->click();
    }

    // A pattern that programs every cell of a 27C256 to 0, so that a stuck bit shows wherever it is.
    void loadDataFile()
    {
        const QString path = TestEnvironment::tempRoot() + "/pattern.hex";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int address = 0; address < 0x8000; address += 32) {
            const int sum = 32 + (address >> 8) + (address & 0xFF);
            const QString record = QString(":20%1").arg(address, 4, 16, QLatin1Char('0')) + "00" + QString(64, '0') +
                QString("%1\n").arg((0x100 - sum % 0x100) % 0x100, 2, 16, QLatin1Char('0'));
            file.write(record.toUpper().toLatin1());
        }
        file.write(":00000001FF\n");
        file.close();
        ASSERT_EQ(engine.LoadFile(path, engine.DetectFileType(path)), 0);
    }

    void selectTab(const QString& caption)
    {
        for (int i = 0; i < program->tabOperation->count(); ++i)
            if (program->tabOperation->tabText(i) == caption) {
                program->tabOperation->setCurrentIndex(i);
                return;
            }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }

    // Presses the action button for a quantity, taking the Job Summary's text.
    void run(int quantity)
    {
        main->txtNumCopies->setText(QString::number(quantity));
        testModalRunner().queue([this](QDialog& d) {
            ++summaries;
            summary = d.findChild<QTextEdit*>("rtfReport")->toPlainText();
            labels = {program->lblPassed->text(), program->lblFailed->text(), program->lblRemaining->text()};
            d.findChild<QPushButton*>("btnOK")->click();
        });
        program->btnAction->click();
    }
};

class EnvValue {
public:
    EnvValue(const char* name, const QByteArray& value)
        : m_name(name)
    {
        qputenv(name, value);
    }
    ~EnvValue() { qunsetenv(m_name); }

private:
    const char* m_name;
};

} // namespace

TEST(ConcurrentScenario, TenDevicesOnEightSitesWithAStuckBitAndAnEmptySocket)
{
    const QString logFolder = QDir(TestEnvironment::tempRoot()).filePath("Corvane/ELOGFILE");
    QDir().mkpath(logFolder);
    EnvValue elog("CORVANEELOG", QFile::encodeName(logFolder));
    EnvValue user("USER", "mira");

    Station s;
    if (!s.start("CX-8"))
        GTEST_SKIP() << "the demo engine has no concurrent CX-8 programmer";
    s.chooseDevice("27C256");
    s.loadDataFile();
    ASSERT_TRUE(putFault(s.engine, 3, ChipFault::StuckBit));
    ASSERT_TRUE(putFault(s.engine, 5, ChipFault::Missing));
    s.selectTab("&Program");
    s.run(10);

    frmProgram& p = *s.program;
    EXPECT_EQ(p.lngNumPassed, 10);
    EXPECT_EQ(p.lngNumFailed, 2);
    EXPECT_EQ(p.lngNumFailedVerify, 1) << "the stuck bit";
    EXPECT_EQ(p.lngNumFailedContinuity, 1) << "the empty socket";
    EXPECT_EQ(p.lngNumLeft, 0);
    ASSERT_EQ(s.loads.size(), 2);
    EXPECT_EQ(s.loads[0], (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(s.loads[1], (QList<int>{1, 2, 4, 6})) << "the failed sites are loaded last";
    EXPECT_EQ(s.labels, (QStringList{"Passed: 10", "Failed: 2", "Remaining: 0"}));
    EXPECT_EQ(p.GetSiteCount(), 8);
    EXPECT_TRUE(p.fraConcurrent->isHidden()) << "the site display goes with the session";
    EXPECT_FALSE(p.blnRunningConcurrent);
    EXPECT_TRUE(p.btnAction->isEnabled());

    ASSERT_EQ(s.summaries, 1);
    EXPECT_TRUE(s.summary.contains("Successful operations:\t\t\t10")) << s.summary.toStdString();
    EXPECT_TRUE(s.summary.contains("Continuity failures:    \t\t\t1"));
    EXPECT_TRUE(s.summary.contains("Verify failures:        \t\t\t1"));
    EXPECT_TRUE(s.summary.contains("Overall Yield:\t\t\t83.33%"));
    EXPECT_TRUE(s.summary.contains("Site 1:\tPassed: 2\tFailed: 0\tTotal: 2\t100.00%"));
    EXPECT_TRUE(s.summary.contains("Site 3:\tPassed: 0\tFailed: 1\tTotal: 1\t0.00%"));
    EXPECT_TRUE(s.summary.contains("Site 8:\tPassed: 1\tFailed: 0\tTotal: 1\t100.00%"));
    EXPECT_TRUE(s.summary.contains("Socket Module Insertion Counters:"));
    for (int site = 1; site <= 8; ++site)
        EXPECT_TRUE(s.summary.contains(QString("Site %1:\tTotal: ").arg(site))) << site;

    QFile jobSum(QDir(logFolder).filePath("JobSum.log"));
    ASSERT_TRUE(jobSum.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(jobSum.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("User,Handler Type,Date & Time,"));
    EXPECT_TRUE(lines[1].startsWith("mira,Concurrent handler,")) << lines[1].toStdString();
    const QStringList fields = lines[1].split(',');
    EXPECT_EQ(fields.mid(3, 14).join(','), "10,0,0,1,0,0,0,0,0,0,0,1,0,83.33%");
    EXPECT_EQ(fields.mid(18, 4).join(','), "2,0,2,100.00%") << "site 1";
}

TEST(ConcurrentScenario, StopInTheMiddleOfASession)
{
    Station s;
    if (!s.start("CX-8"))
        GTEST_SKIP() << "the demo engine has no concurrent CX-8 programmer";
    s.chooseDevice("27C256");
    s.loadDataFile();
    s.selectTab("&Program");
    // STOP while the first sites are programmed.
    auto pressed = std::make_shared<bool>(false);
    for (QProgressBar* bar : s.program->ProgressBar1)
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [&s, pressed](int value) {
            if (*pressed || value == 0)
                return;
            *pressed = true;
            s.program->btnStop->click();
        });
    s.run(40);
    ASSERT_TRUE(*pressed);
    EXPECT_EQ(s.loads.size(), 1) << "no further step after STOP";
    EXPECT_LT(s.program->lngNumPassed, 40);
    ASSERT_EQ(s.summaries, 1);
    EXPECT_TRUE(s.summary.contains("This job has been stopped.")) << s.summary.toStdString();
    EXPECT_FALSE(s.handler.sessionRunning());
    EXPECT_FALSE(s.main->pgmrData().blnInAction);
    EXPECT_TRUE(s.program->btnAction->isEnabled());
}

TEST(ConcurrentScenario, ASessionLeavesOutTheEmptyModuleSlot)
{
    Station s;
    if (!s.start("CX-16E"))
        GTEST_SKIP() << "the demo engine has no CX-16E programmer";
    s.chooseDevice("27C256");
    s.loadDataFile();
    s.selectTab("&Program");
    s.run(12);
    EXPECT_EQ(s.program->lngNumPassed, 12);
    EXPECT_EQ(s.program->lngNumFailed, 0);
    ASSERT_EQ(s.program->GetSiteCount(), 16);
    ASSERT_FALSE(s.loads.isEmpty());
    for (int site = 5; site <= 8; ++site) {
        EXPECT_FALSE(s.loads[0].contains(site)) << site;
        EXPECT_EQ(s.program->siteBox(site - 1).SiteTotal(), 0) << site;
        EXPECT_TRUE(s.summary.contains(QString("Site %1:\tN/A").arg(site))) << site;
    }
    EXPECT_TRUE(s.summary.contains("Site 9:\tPassed: 1\tFailed: 0\tTotal: 1\t100.00%"));
}
