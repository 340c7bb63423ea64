// The main window's job procedures on a recording engine: the calls they make,
// the boxes they show and what they leave in the settings object.

#include "JobHandler.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "frmMain.h"
#include "frmProgram.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTabWidget>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct Main {
    RecordingEngine engine;
    StartupValues startup;
    std::unique_ptr<frmMain> main;

    Main()
    {
        main = std::make_unique<frmMain>(engine, startup);
        main->Form_Load();
        engine.clearCalls();
        testPrompter().reset();
        testModalRunner().reset();
    }
    ~Main() { main->Form_Unload(); }

    ProgrammerClass& data() { return main->pgmrData(); }
    EngineNoticeSink& sink() { return *engine.sink(); }

    // A device and a data pattern on the programming window's lines.
    void showSetUp()
    {
        data().blnDeviceSelected = true;
        data().strDeviceName = "27C256";
        data().blnBufferEmpty = false;
        main->frmP->SetDisplayInfo();
        main->frmP->bufferOrigin().BufferOriginName = "pump.hex";
        main->frmP->SetDisplayInfo();
    }

    QStringList boxes() const
    {
        QStringList out;
        for (const PromptRecord& r : testPrompter().messages())
            out << r.title + ": " + r.text;
        return out;
    }
};

struct Handler : JobHandler {
    QStringList calls;
    void JobFileBusy(bool on) override { calls << QString("busy %1").arg(on); }
    void HandlerEnabled(bool on) override { calls << QString("enabled %1").arg(on); }
    void OperatorMode(bool on) override { calls << QString("operator %1").arg(on); }
    using JobHandler::OperatorMode;
    int SaveHandlerJobData() override
    {
        calls << "save data";
        return 0;
    }
};

} // namespace

TEST(JobProcedures, IntegrityCheckRefusesOnlyAnAutomatedHandlerJobThatDoesNotMatch)
{
    const struct {
        const char* what;
        int lgrType;
        int stored;
        bool fails;
    } cases[] = {
        {"manual job, whatever is stored", 1, 0x1111, false},
        {"inline job, whatever is stored", 3, 0x1111, false},
        {"auto job, stored CRC", 2, 0x12345678, false},
        {"auto job, masked CRC", 2, int(0x12345678u ^ 0xA5A5A5A5u), false},
        {"auto job, another CRC", 2, 0x1111, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Main m;
        m.engine.setResult(DispId::JobFileCrc, 0x12345678u);
        m.engine.setResult(DispId::JobCrcMask, 0xA5A5A5A5u);
        m.data().lgrType = c.lgrType;
        m.main->lLgrAutoStoredCRC = c.stored;
        int answer = -1;
        m.sink().JobLoaded(answer, 1);
        EXPECT_EQ(answer, 0) << "the engine's messages are off: nothing is shown, the report accepts";
        const QList<EngineCall> integrity = m.engine.callsOf(DispId::JobIntegrityOk);
        ASSERT_FALSE(integrity.isEmpty());
        EXPECT_EQ(integrity.last().args[0].toBool(), !c.fails);
        EXPECT_EQ(m.engine.called(DispId::RunOperation), c.fails) << "the buffer is cleared";
        EXPECT_EQ(m.boxes(),
                  c.fails ? QStringList{"Ledgerline Loading Error: The integrity check failed. The manual "
                                        "handler job file is invalid or corrupted."}
                          : QStringList{});
        EXPECT_EQ(m.main->frmP->cboStatus->findText(
                      "The integrity check failed. The manual handler job file is invalid or corrupted.") >= 0,
                  c.fails);
        EXPECT_TRUE(testModalRunner().shown().isEmpty());
    }
}

TEST(JobProcedures, TheReportShowsWhenMessagesAreOnAndItsCancelRefusesTheJob)
{
    Main m;
    m.engine.setResult(DispId::ShowMessages, true);
    m.data().lgrType = 2;
    m.main->lLgrAutoStoredCRC = 0x1111;
    bool manualPage = false;
    testModalRunner().queue([&](QDialog& d) {
        auto* tabs = d.findChild<QTabWidget*>("sstLgrReport");
        manualPage = tabs->isTabVisible(0);
        d.findChild<QPushButton*>("cmdCancel")->click();
    });
    int answer = 0;
    m.sink().JobLoaded(answer, 1);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(testModalRunner().shown(), QStringList{"frmLgrReport"});
    EXPECT_TRUE(manualPage) << "a failed check shows the manual job's page";

    // The software history: shown while messages are on, Cancel answers -10.
    testModalRunner().queue([](QDialog& d) { d.findChild<QPushButton*>("cmdCancel")->click(); });
    m.sink().ConfirmJobHistory("Tessaly 1", answer);
    EXPECT_EQ(answer, -10);
    testModalRunner().queue([](QDialog& d) { d.findChild<QPushButton*>("cmdOK")->click(); });
    m.sink().ConfirmJobHistory("Tessaly 1", answer);
    EXPECT_EQ(answer, 0);
}

TEST(JobProcedures, LoadJobOffersJobFilesAndReSavesOnlyAJobThatLoaded)
{
    const struct {
        const char* what;
        bool operatorMode;
        int loadResult;
        bool reSaved;
    } cases[] = {
        {"supervisor, loaded", false, 0, true},
        {"operator, older version whose backup fails", true, 50, false},
        {"load failed", false, 122, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Main m;
        m.showSetUp();
        m.data().bOperatorMode = c.operatorMode;
        m.data().strJobName = "/jobs/before.corvane";
        m.engine.setResult(DispId::LoadJobFile, c.loadResult);
        testPrompter().queueFileName("/jobs/line 2/pump.corvane");
        m.main->findChild<QAction*>("mnuLoadJob")->trigger();

        EXPECT_EQ(m.main->dlgCommonDialog.Filter,
                  c.operatorMode ? "Corvane Job File (*.corvane)|*.corvane|All Files (*.*)|*.*"
                                 : "Corvane Job File (*.corvane)|*.corvane|Task Export File (*.tlk)|*.tlk|All Files "
                                   "(*.*)|*.*");
        EXPECT_EQ(m.data().strJobDir, "/jobs/line 2/");
        EXPECT_EQ(m.data().strJobName, c.loadResult == 122 ? "/jobs/before.corvane" : "/jobs/line 2/pump.corvane");
        const QList<EngineCall> states = m.engine.callsOf(DispId::JobFileState);
        ASSERT_EQ(states.size(), 1);
        EXPECT_EQ(states[0].args[0].toInt(), c.loadResult == 50 ? 0 : 1);
        EXPECT_EQ(m.engine.called(DispId::SaveJobFile), c.reSaved);
    }
}

TEST(JobProcedures, SilentReSaveOpensNoNoteAndTakesAPlaceholderDataPattern)
{
    Main m;
    m.showSetUp();
    m.main->frmP->bufferOrigin().BufferOriginName = "<Empty>";
    m.main->frmP->SetDisplayInfo();
    testPrompter().queueFileName("/jobs/pump.corvane");
    m.main->findChild<QAction*>("mnuLoadJob")->trigger();
    ASSERT_TRUE(m.engine.called(DispId::SaveJobFile)) << m.boxes().join('\n').toStdString();
    EXPECT_TRUE(testModalRunner().shown().isEmpty()) << "no note dialog, no report while messages are off";
    QStringList order;
    for (const EngineCall& call : m.engine.calls())
        if (call.id == DispId::SilentJobSave || call.id == DispId::SaveJobFile)
            order << QString("%1 %2").arg(dispIdName(call.id), call.args.value(0).toString());
    EXPECT_EQ(order, (QStringList{"SilentJobSave true", "SaveJobFile /jobs/pump.corvane", "SilentJobSave false"}));
}

TEST(JobProcedures, SaveJobRefusesAPlaceholderAndWithoutANameIsSaveJobAs)
{
    Main m;
    m.showSetUp();
    m.main->frmP->bufferOrigin().BufferOriginName = "<Empty>";
    m.main->frmP->SetDisplayInfo();
    m.data().strJobName = "/jobs/pump.corvane";
    m.main->findChild<QAction*>("mnuSaveJob")->trigger();
    EXPECT_EQ(m.boxes(), QStringList{"Ledgerline: Please save the buffer to a file and then save the job again."});
    EXPECT_FALSE(m.engine.called(DispId::SaveJobFile));

    // Without a name Save Job asks what Save Job As asks; Save Job As is
    // answered No at the verify-checksum question.
    testPrompter().reset();
    m.showSetUp();
    m.data().strJobName.clear();
    m.data().bVerifyChecksum = false;
    testPrompter().queueAnswer(PromptAnswer::No);
    m.main->findChild<QAction*>("mnuSaveJob")->trigger();
    EXPECT_EQ(m.boxes(),
              QStringList{"Verify Checksum: The verify checksum is disabled. Do you want to continue to "
                          "save the job?"});
    EXPECT_FALSE(m.engine.called(DispId::SaveJobFile));

    // With a name: no question, the note dialog, then the save of the manual job.
    testPrompter().reset();
    m.data().strJobName = "/jobs/pump.corvane";
    m.data().lgrType = 3;
    int lgrTypeWhileSaving = 0;
    m.engine.onCall = [&](const EngineCall& call) {
        if (call.id == DispId::SaveJobFile)
            lgrTypeWhileSaving = m.data().lgrType;
    };
    testModalRunner().queue([](QDialog& d) { d.findChild<QPushButton*>("cmdOK")->click(); });
    m.main->findChild<QAction*>("mnuSaveJob")->trigger();
    m.engine.onCall = nullptr;
    EXPECT_TRUE(m.boxes().isEmpty());
    EXPECT_EQ(testModalRunner().shown(), QStringList{"frmLedgerlineNote"});
    EXPECT_EQ(m.engine.callsOf(DispId::SaveJobFile).value(0).args.value(0).toString(), "/jobs/pump.corvane");
    EXPECT_EQ(lgrTypeWhileSaving, 1);
    EXPECT_EQ(m.data().lgrType, 3) << "the job kind is given back";
}

TEST(JobProcedures, AnAutomatedHandlerJobFileIsClosedWhateverFailsAfterItsCreation)
{
    Main m;
    Handler handler;
    m.main->setJobHandler(&handler);
    m.data().udtHandlerType = 1;
    m.data().strJobName = "/jobs/pump.corvane";
    m.engine.setResult(DispId::ManualJobReady, true);
    m.engine.setResult(DispId::WriteJobValue, 131);
    testModalRunner().queue([](QDialog& d) { d.findChild<QPushButton*>("cmdOK")->click(); });
    int rc = 0;
    m.main->SaveLgrAutoFile("/jobs/pump-auto.corvane", rc);
    EXPECT_EQ(rc, 131);
    EXPECT_TRUE(m.engine.called(DispId::CloseJobFile));
    EXPECT_FALSE(handler.calls.contains("save data"));
    const EngineCall write = m.engine.callsOf(DispId::WriteJobValue).value(0);
    EXPECT_EQ(write.args.value(0).toString(), "JobInfo");
    EXPECT_EQ(write.args.value(1).toString(), "LgrFileName");
    EXPECT_EQ(write.args.value(5).toString(), "/jobs/pump.corvane");

    // No manual job ready: refused before anything is created.
    m.engine.setResult(DispId::ManualJobReady, false);
    m.engine.clearCalls();
    m.main->SaveLgrAutoFile("/jobs/pump-auto.corvane", rc);
    EXPECT_EQ(rc, -1);
    EXPECT_FALSE(m.engine.called(DispId::CreateAutoJobFile));
    EXPECT_EQ(m.boxes().last(),
              "Saveing Error: To save an auto handler Ledgerline File, a mannual handler Ledgerline "
              "must be loaded/saved first.");
}

TEST(JobProcedures, HandlerIsMadeBusyAroundLoadJob)
{
    Main m;
    Handler handler;
    m.main->setJobHandler(&handler);
    m.data().udtHandlerType = 2;
    m.main->findChild<QAction*>("mnuLoadJob")->trigger(); // cancelled chooser
    EXPECT_EQ(handler.calls, (QStringList{"enabled 0", "busy 1", "busy 0", "enabled 1", "operator 0"}));
}

TEST(JobProcedures, JobIdIsAskedOnlyWhenEnabled)
{
    Main m;
    m.data().strJobID = "old";
    m.main->frmP->AskJobID();
    EXPECT_EQ(m.data().strJobID, "");
    EXPECT_TRUE(testPrompter().records().isEmpty());

    m.main->settingsStore().writeText("Application", "JobID_Enable", "1");
    testPrompter().queueInput(QString("LOT-42"));
    m.main->frmP->AskJobID();
    EXPECT_EQ(m.data().strJobID, "LOT-42");
    ASSERT_EQ(testPrompter().records().size(), 1);
    EXPECT_EQ(testPrompter().records()[0].text, "Enter Job ID");
    EXPECT_EQ(testPrompter().records()[0].title, "job ID");
}

TEST(JobProcedures, SaveJobAsAsksBeforeReplacingAFile)
{
    Main m;
    m.showSetUp();
    m.data().bRemindToVerifyChecksum = false;
    const QString existing = TestEnvironment::tempRoot() + "/pump.corvane";
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        testPrompter().reset();
        testModalRunner().reset();
        m.engine.clearCalls();
        testPrompter().queueFileName(existing);
        testPrompter().queueAnswer(answer);
        testModalRunner().queue([](QDialog& d) { d.findChild<QPushButton*>("cmdOK")->click(); });
        m.main->findChild<QAction*>("mnuSaveJobAs")->trigger();
        EXPECT_EQ(m.boxes(), QStringList{"Save Job As: pump.corvane already exists.\nDo you want to replace it?"});
        EXPECT_EQ(m.engine.called(DispId::SaveJobFile), answer == PromptAnswer::Yes);
        EXPECT_EQ(m.data().strJobName, answer == PromptAnswer::Yes ? existing : QString());
    }
}

TEST(JobProcedures, TheLastJobLoadsAtStartOnlyInOperatorModeWithTheAutomaticLoadOn)
{
    struct Case {
        bool autoLoad, operatorMode;
        QString jobName;
        bool loads;
        QString status; // the last status line, empty when none is added
    };
    const Case cases[] = {
        {true, true, "/jobs/pump.corvane", true, "Job /jobs/pump.corvane loaded."},
        {true, true, "", false, "No job file was selected in previous launches! Cannot load any job!"},
        {true, false, "/jobs/pump.corvane", false, ""},
        {false, true, "/jobs/pump.corvane", false, ""},
    };
    for (const Case& c : cases) {
        Main m;
        m.data().bAutoLoadJob = c.autoLoad;
        m.data().bOperatorMode = c.operatorMode;
        m.data().strJobName = c.jobName;
        QComboBox* status = m.main->frmP->cboStatus;
        const int linesBefore = status->count();
        m.main->AutoLoadJobAtStart();
        EXPECT_EQ(m.engine.callNames().count("LoadJobFile"), c.loads ? 1 : 0) << c.jobName.toStdString();
        EXPECT_EQ(status->count() > linesBefore ? status->itemText(status->count() - 1) : QString(), c.status);
    }
}
