// Ledgerline jobs as an operator uses them on the demo engine: a set-up saved
// as a job and brought back from the menu and from "-Lgr", an older job
// converted after its backup, an automated-handler job file whose manual job
// changed, and a damaged job that changes nothing.

#include "DemoEngine.h"
#include "frmLedgerlineNote.h"
#include "frmLgrReport.h"
#include "frmMain.h"
#include "frmProgram.h"
#include "JobDialogScripts.h"
#include "JobHandler.h"
#include "ProgrammerClass.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "StartupValues.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// What the operator sees of a set-up.
struct SeenSetup {
    QString device, file, tab;
    QStringList rows;
    QString note;
    bool operator==(const SeenSetup&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SeenSetup& s)
{
    return os << s.device.toStdString() << " | " << s.file.toStdString() << " | " << s.tab.toStdString() << " | "
              << s.rows.join(';').toStdString() << " | " << s.note.toStdString();
}

struct Program {
    DemoEngine engine;
    StartupValues startup;
    std::unique_ptr<frmMain> main;
    frmProgram* program = nullptr;

    explicit Program(const QString& startupJob = {})
    {
        startup.StartupJobFile = startupJob;
        main = std::make_unique<frmMain>(engine, startup);
        main->Form_Load();
        main->show();
        program = main->frmP;
    }
    ~Program() { main->Form_Unload(); }

    ProgrammerClass& data() { return main->pgmrData(); }

    void loadDataFile(const QString& name, const QByteArray& intelHex)
    {
        const QString path = TestEnvironment::tempRoot() + "/" + name;
        writeAll(path, intelHex);
        ASSERT_EQ(engine.LoadFile(path, engine.DetectFileType(path)), 0);
    }

    void selectTab(const QString& name)
    {
        for (int i = 0; i < program->tabOperation->count(); ++i)
            if (program->tabOperation->tabText(i).remove('&') == name) {
                program->tabOperation->setCurrentIndex(i);
                return;
            }
        ADD_FAILURE() << "no tab " << name.toStdString();
    }

    // The device, a data pattern and changed options on the Verify tab.
    void setUp()
    {
        program->SelectDevice("27C256");
        loadDataFile("pattern.hex", ":0400000012345678E8\n:00000001FF\n");
        selectTab("Verify");
        for (int i = 0; i < kOptionRows; ++i) {
            QComboBox* list = program->cboOperation[i];
            QCheckBox* check = program->Check1[i];
            if (!list->isVisible())
                continue;
            if (list->count() > 1 && list->isEnabled()) {
                list->setCurrentIndex(list->count() - 1);
                program->cboOperation_Click(i);
            }
            if (check->isEnabled())
                check->click();
        }
    }

    SeenSetup seen()
    {
        SeenSetup s;
        s.device = program->txtDevice->text();
        s.file = program->txtFile->text();
        s.tab = program->tabOperation->tabText(program->tabOperation->currentIndex());
        for (int i = 0; i < kOptionRows; ++i)
            if (program->cboOperation[i]->isVisible())
                s.rows << program->cboOperation[i]->currentText() + (program->Check1[i]->isChecked() ? "+" : "-");
        s.note = data().strJobNote;
        return s;
    }

    void saveJobAs(const QString& path, const QString& note)
    {
        testPrompter().queueAnswer(PromptAnswer::Yes); // the verify-checksum reminder
        testPrompter().queueFileName(path);
        queueNote(note);
        main->findChild<QAction*>("mnuSaveJobAs")->trigger();
    }

    void loadJobFromMenu(const QString& path)
    {
        testPrompter().queueFileName(path);
        queueAcceptReport();
        main->findChild<QAction*>("mnuLoadJob")->trigger();
    }
};

QString jobFolder()
{
    const QString folder = TestEnvironment::tempRoot() + "/jobs/line 1";
    return folder;
}

} // namespace

TEST(JobScenario, ASavedJobComesBackFromTheMenuAndFromTheCommandLine)
{
    const QString job = jobFolder() + "/pump.corvane";
    SeenSetup saved;
    {
        Program p;
        p.setUp();
        p.saveJobAs(job, "first shift");
        ASSERT_TRUE(QFile::exists(job)) << testPrompter().messageTexts().join('\n').toStdString();
        EXPECT_EQ(p.data().strJobName, job);
        EXPECT_EQ(p.data().strJobDir, jobFolder() + "/");
        EXPECT_TRUE(p.data().strJobNote.endsWith("\r\nfirst shift\r\n")) << p.data().strJobNote.toStdString();
        EXPECT_TRUE(p.data().strJobNote.contains("Software Revision: Tessaly "));
        saved = p.seen();
        ASSERT_EQ(saved.tab, "&Verify");
    }
    const QByteArray written = readAll(job);

    {
        // Another device and no data first: the job must bring everything back.
        Program p;
        p.program->SelectDevice("27C64");
        p.main->ClearBuffer();
        testModalRunner().reset();
        p.loadJobFromMenu(job);
        EXPECT_EQ(testModalRunner().shown(), QStringList{"frmLgrReport"});
        EXPECT_EQ(p.seen(), saved);
        EXPECT_EQ(p.data().strJobName, job);
        EXPECT_EQ(readAll(job), written) << "the silent re-save found nothing to change";

        // View Note shows the history and stores nothing, even on its Close button.
        QString history, okText;
        testModalRunner().queue([&](QDialog& d) {
            history = d.findChild<QPlainTextEdit*>("txtHistory")->toPlainText();
            okText = d.findChild<QPushButton*>("cmdOK")->text();
            EXPECT_FALSE(d.findChild<QPushButton*>("cmdCancel")->isVisible());
            d.findChild<QPushButton*>("cmdOK")->click();
        });
        p.main->findChild<QAction*>("mnuViewNote")->trigger();
        EXPECT_TRUE(history.contains("first shift"));
        EXPECT_EQ(okText, "&Close");
        EXPECT_EQ(p.data().strJobNote, saved.note);
    }

    {
        queueAcceptReport();
        Program p(job);
        EXPECT_EQ(p.seen(), saved);
        EXPECT_EQ(p.data().strJobName, job);
    }
}

TEST(JobScenario, SaveJobAddsANoteEntryAndACancelledSaveAsKeepsTheJob)
{
    const QString job = jobFolder() + "/pump.corvane";
    Program p;
    p.setUp();
    p.saveJobAs(job, "first");
    ASSERT_TRUE(QFile::exists(job));

    // Save Job: no verify-checksum question, the note goes on top of the history.
    testPrompter().reset();
    queueNote("second");
    p.main->findChild<QAction*>("mnuSaveJob")->trigger();
    EXPECT_TRUE(testPrompter().messages().isEmpty());
    const QString note = p.data().strJobNote;
    EXPECT_LT(note.indexOf("second"), note.indexOf("first"));

    // Save Job As to another name whose note is cancelled: nothing written, same job.
    testPrompter().queueFileName(jobFolder() + "/other.corvane");
    testModalRunner().queue([](QDialog& d) { d.findChild<QPushButton*>("cmdCancel")->click(); });
    p.main->findChild<QAction*>("mnuSaveJobAs")->trigger();
    EXPECT_FALSE(QFile::exists(jobFolder() + "/other.corvane"));
    EXPECT_EQ(p.data().strJobName, job);
    EXPECT_EQ(p.data().strJobDir, jobFolder() + "/");

    // The loaded job has the note as saved.
    Program fresh;
    fresh.loadJobFromMenu(job);
    EXPECT_EQ(fresh.data().strJobNote, note);
}

TEST(JobScenario, AnOlderJobIsBackedUpAndConverted)
{
    const QString folder = jobFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString job = folder + "/pump.corvane";
    const QByteArray older = readAll(TESSALY_TEST_DATA_DIR "/job-version1.corvane");
    ASSERT_FALSE(older.isEmpty());
    writeAll(job, older);

    Program p;
    p.loadJobFromMenu(job);
    // The older job names a Program option the list no longer holds: told, in
    // supervisor mode the import goes on; then the conversion message.
    const QStringList boxes = testPrompter().messageTexts();
    ASSERT_EQ(boxes.size(), 2) << boxes.join('\n').toStdString();
    EXPECT_EQ(boxes[0],
              "'Program' operation option is not found in Program tab. The ledgerline file may be "
              "obsolete.\rPlease review the selected options and re-save the job.");
    EXPECT_EQ(testPrompter().messages()[0].title, "Load Ledgerline");
    EXPECT_EQ(boxes[1],
              "The ' pump.corvane ' Ledger Line file is an older version.\r\nA backup of this file will be "
              "saved.\r\nTo convert to the current version, select Save or SaveAs from the Ledgerline menu.");
    EXPECT_EQ(readAll(folder + "/pump_Backup.corvane"), older);
    EXPECT_TRUE(p.program->txtDevice->text().startsWith("27C64")) << p.program->txtDevice->text().toStdString();
    EXPECT_FALSE(p.main->lgrConversion.anyOlder());
    EXPECT_FALSE(p.main->lgrConversion.bConversionPending) << "the re-save after the load saved it";

    // The re-save after the load wrote the current format.
    EXPECT_EQ(p.engine.OpenJobFile(job), 0);
    p.engine.CloseJobFile();
}

TEST(JobScenario, AnAutomatedHandlerJobWhoseManualJobChangedIsRefused)
{
    const QString job = jobFolder() + "/pump.corvane";
    const QString autoJob = jobFolder() + "/pump-auto.corvane";
    Program p;
    p.setUp();
    p.saveJobAs(job, "manual");
    int rc = 99;
    queueNote("auto");
    p.main->SaveLgrAutoFile(autoJob, rc);
    ASSERT_EQ(rc, 0);
    ASSERT_TRUE(QFile::exists(autoJob));

    // As saved, the handler's job file loads its manual job.
    testPrompter().reset();
    queueAcceptReport();
    p.main->LoadLgrAutoFile(autoJob, rc);
    EXPECT_EQ(rc, 0) << testPrompter().messageTexts().join('\n').toStdString();
    EXPECT_EQ(p.data().strJobName, job);
    EXPECT_EQ(p.data().strLgrAutoNote.count("auto"), 1);

    // The manual job saved again with other data no longer matches.
    p.data().lgrType = 1;
    p.loadDataFile("other.hex", ":0400000001020304F2\n:00000001FF\n");
    queueNote("changed");
    p.main->findChild<QAction*>("mnuSaveJob")->trigger();
    testPrompter().reset();
    queueAcceptReport();
    p.main->LoadLgrAutoFile(autoJob, rc);
    EXPECT_EQ(rc, -1);
    ASSERT_FALSE(testPrompter().messages().isEmpty());
    const PromptRecord box = testPrompter().messages().first();
    EXPECT_EQ(box.text, "The integrity check failed. The manual handler job file is invalid or corrupted.");
    EXPECT_EQ(box.title, "Ledgerline Loading Error");
    EXPECT_EQ(box.icon, PromptIcon::Error);
    EXPECT_EQ(p.engine.BufferSize() == 0 || p.program->txtFile->text() == "<Empty>", true);
}

TEST(JobScenario, ADamagedJobChangesNothing)
{
    const QString job = jobFolder() + "/pump.corvane";
    Program p;
    p.setUp();
    p.saveJobAs(job, "kept");
    QByteArray damaged = readAll(job);
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    const QString broken = jobFolder() + "/broken.corvane";
    writeAll(broken, damaged);

    const SeenSetup before = p.seen();
    const QString caption = p.program->windowTitle();
    testPrompter().reset();
    testModalRunner().reset();
    testPrompter().queueFileName(broken);
    p.main->findChild<QAction*>("mnuLoadJob")->trigger();

    EXPECT_EQ(p.seen(), before);
    EXPECT_EQ(p.data().strJobName, job);
    EXPECT_EQ(p.program->windowTitle(), caption);
    EXPECT_EQ(readAll(broken), damaged) << "no re-save over a file that did not load";
    EXPECT_TRUE(testModalRunner().shown().isEmpty());
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages().first().title, "Job Loading Error...");
}

namespace {

// An inline handler whose job names the manual job it runs.
struct InlineHandler : JobHandler {
    QString entry;
    QString InlineJobEntry(int) override { return entry; }
    QString InlineJobItemName(int i) override { return i == 1 ? QStringLiteral("Board") : QString(); }
    QString InlineJobItemValue(int) override { return QStringLiteral("=== Top"); }
};

} // namespace

TEST(JobScenario, InlineHandlerJobFilesNameTheirManualJobAndKindsAreChecked)
{
    const QString job = jobFolder() + "/pump.corvane";
    const QString inlineJob = jobFolder() + "/line.corvane";
    InlineHandler handler;
    handler.entry = job;
    SeenSetup saved;
    {
        Program p;
        p.main->setJobHandler(&handler);
        p.setUp();
        p.saveJobAs(job, "manual");
        saved = p.seen();
        int rc = 99;
        queueNote("inline");
        p.main->SaveLgrInlineFile(inlineJob, rc);
        ASSERT_EQ(rc, 0);
        ASSERT_TRUE(QFile::exists(inlineJob));
        p.data().lgrType = 1;
    }

    Program p;
    p.main->setJobHandler(&handler);
    p.program->SelectDevice("27C64");
    QStringList report;
    testModalRunner().queue([&](QDialog& d) {
        auto& r = static_cast<frmLgrReport&>(d);
        for (int row = 0; row < r.mfgLgrInlineReport->rowCount(); ++row)
            if (r.mfgLgrInlineReport->item(row, 0))
                report << r.mfgLgrInlineReport->item(row, 0)->text() + "=" + r.mfgLgrInlineReport->item(row, 1)->text();
        r.cmdOK->click();
    });
    int rc = 99;
    p.main->LoadLgrInlineFile(inlineJob, rc, true);
    EXPECT_EQ(rc, 0) << testPrompter().messageTexts().join('\n').toStdString();
    EXPECT_EQ(report.value(1), "Board==== Top");
    EXPECT_EQ(p.seen().device, saved.device);
    EXPECT_EQ(p.seen().file, saved.file);
    EXPECT_TRUE(p.data().strLgrInlineNote.contains("inline"));
    EXPECT_EQ(p.data().strJobName, job);

    // A manual job given as a handler's job file is refused by kind.
    testPrompter().reset();
    p.main->LoadLgrInlineFile(job, rc, true);
    EXPECT_EQ(rc, -1);
    p.main->ReadLgrAutoFile(job, rc, true);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(testPrompter().messageTexts(),
              (QStringList{"This is not an Inline Job file. Please reselect the file.",
                           "This is not an Auto Handler Job file. Please reselect the file."}));
}

TEST(JobScenario, AHandlerJobOnTheCommandLineNeedsItsHandlerMode)
{
    const QString inlineJob = jobFolder() + "/line.corvane";
    ASSERT_TRUE(QDir().mkpath(jobFolder()));
    {
        Program p;
        p.setUp();
        int rc = 99;
        queueNote("inline");
        p.main->SaveLgrInlineFile(inlineJob, rc);
        ASSERT_EQ(rc, 0);
        ASSERT_TRUE(QFile::exists(inlineJob));
        p.data().lgrType = 1;
    }
    testPrompter().reset();
    Program p(inlineJob);
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].title, "Mode Error");
    EXPECT_TRUE(testPrompter().messages()[0].text.startsWith("This is a Ledgerline File for inline handler."));
}

TEST(JobScenario, KeysSaveAndLoadAJobWithTheFocusInTheQuantityBox)
{
    const QString job = jobFolder() + "/keys.corvane";
    Program p;
    p.setUp();
    const SeenSetup saved = p.seen();
    // A key for the menus pressed while the Quantity box has the focus (the
    // scripted dialogs leave the window inactive behind them).
    const auto press = [&](Qt::Key key) {
        p.main->activateWindow();
        QApplication::setActiveWindow(p.main.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(p.main.get()));
        p.main->txtNumCopies->setFocus();
        QTest::keyClick(p.main->txtNumCopies, key, Qt::ControlModifier);
    };

    testPrompter().queueAnswer(PromptAnswer::Yes);
    testPrompter().queueFileName(job);
    queueNote("by keys");
    press(Qt::Key_A);
    ASSERT_TRUE(QFile::exists(job));
    EXPECT_EQ(p.main->txtNumCopies->selectedText(), "") << "Ctrl+A saved the job instead of selecting the text";

    p.program->SelectDevice("27C64");
    testPrompter().queueFileName(job);
    queueAcceptReport();
    press(Qt::Key_L);
    EXPECT_EQ(p.seen().device, saved.device);
    EXPECT_EQ(p.data().strJobName, job);

    // Ctrl+S saves the named job: only the note is asked.
    testModalRunner().reset();
    testPrompter().reset();
    queueNote("again");
    press(Qt::Key_S);
    EXPECT_EQ(testModalRunner().shown(), QStringList{"frmLedgerlineNote"});
    EXPECT_TRUE(testPrompter().records().isEmpty());
    EXPECT_LT(p.data().strJobNote.indexOf("again"), p.data().strJobNote.indexOf("by keys"));
}
