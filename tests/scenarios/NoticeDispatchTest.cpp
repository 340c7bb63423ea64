// The engine's notices through the whole program (main window, notice router
// and programming window): their gates and switches, the questions they ask,
// the site, run and job notices.

#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "frmMain.h"
#include "frmProgram.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using TestEnvironment::logLines;

qsizetype logged(const QString& text)
{
    return logLines().filter(QRegularExpression("  " + QRegularExpression::escape(text) + "$")).size();
}

struct Main {
    RecordingEngine engine;
    StartupValues startup;
    frmMain main{engine, startup};
    Main()
    {
        engine.setResult(DispId::DeviceName, "27C256");
        engine.setResult(DispId::CanProgram, true);
        engine.setResult(DispId::HasContinuity, true);
        engine.setResult(DispId::SiteCount, 4);
        main.Form_Load();
    }
    ProgrammerClass& data() { return main.pgmrData(); }
    // The notices as the engine raises them.
    EngineNoticeSink& sink() { return *engine.sink(); }
};

} // namespace

TEST(NoticeDispatch, MessageBoxesFollowTheirSwitchesAndTextsAreAlwaysLogged)
{
    Main m;
    m.sink().ErrorMessage("Programmer not responding");
    m.sink().WarningMessage("Supply low");
    m.main.EnablePgmrErrorMessage(false);
    m.main.EnablePgmrWarningMessage(false);
    m.sink().ErrorMessage("Second error");
    m.sink().WarningMessage("Second warning");
    m.sink().LogMessage("Only for the log");

    const QList<PromptRecord> boxes = testPrompter().messages();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].title, "SysInfo");
    EXPECT_EQ(boxes[0].icon, PromptIcon::Error);
    EXPECT_EQ(boxes[1].title, "Warning");
    EXPECT_EQ(boxes[1].icon, PromptIcon::Warning);
    for (const char* text :
         {"Programmer not responding", "Supply low", "Second error", "Second warning", "Only for the log"})
        EXPECT_EQ(logged(text), 1) << text;

    m.sink().StatusMessagesEnabled(false);
    m.sink().StatusMessage("Quiet line");
    EXPECT_EQ(m.main.frmP->cboStatus->findText("Quiet line"), -1);
    EXPECT_EQ(logged("Quiet line"), 1);
}

TEST(NoticeDispatch, OnceTheProgrammingWindowClosesOnlyTheLogIsWritten)
{
    Main m;
    m.main.EnableEngineEvents(false);
    m.sink().StatusMessage("Late status");
    m.sink().ErrorMessage("Late error");
    m.sink().OperationProgress(5, 50);
    QVariant value = 7;
    m.sink().SiteStatus(99, value);
    EXPECT_TRUE(testPrompter().messages().isEmpty());
    EXPECT_EQ(m.main.frmP->cboStatus->findText("Late status"), -1);
    EXPECT_EQ(m.main.frmP->ProgressBar1[2]->value(), 0);
    EXPECT_EQ(logged("Late status"), 1);
    EXPECT_EQ(logged("Late error"), 1);
}

TEST(NoticeDispatch, SiteNoticesReachTheirBoxOrAreRefused)
{
    Main m;
    QVariant master = "master";
    m.sink().SiteStatus(0, master);
    EXPECT_EQ(m.main.frmP->siteBox(0).siteValue(), "master");
    QVariant first = "first";
    m.sink().SiteStatus(1, first);
    EXPECT_EQ(m.main.frmP->siteBox(0).siteValue(), "first") << "site 0 and site 1 share the first box";

    for (int site : {-1, 5}) {
        testPrompter().reset();
        QVariant value = "x";
        m.sink().SiteStatus(site, value);
        ASSERT_EQ(testPrompter().messages().size(), 1);
        EXPECT_EQ(testPrompter().messages()[0].text, "Wrong site info! Site: " + QString::number(site));
        EXPECT_EQ(testPrompter().messages()[0].title, "SiteBox");
    }
    EXPECT_EQ(m.main.frmP->siteBox(0).siteValue(), "first");

    int active = -1;
    m.sink().QueryActiveSiteCount(active);
    EXPECT_EQ(active, 0);
    m.main.frmP->siteBox(0).setDisplayState(2);
    m.sink().QueryActiveSiteCount(active);
    EXPECT_EQ(active, 1);
}

TEST(NoticeDispatch, QuestionsAreAnsweredFromTheWindowsAndSettings)
{
    Main m;
    struct Case {
        QString typed;
        double quantity;
    } cases[] = {{"25", 25}, {"", 0}, {"0", 0}};
    for (const Case& c : cases) {
        m.main.txtNumCopies->setText(c.typed);
        double answer = -1;
        m.sink().QueryQuantity(answer);
        EXPECT_EQ(answer, c.quantity) << c.typed.toStdString();
    }

    m.main.frmP->lngNumPassed = 7;
    m.main.frmP->lngNumFailed = 2;
    m.main.frmP->lngNumLeft = 3;
    int passed = 0, failed = 0, left = 0, requested = 0;
    m.sink().QueryPassedCount(passed);
    m.sink().QueryFailedCount(failed);
    m.sink().QueryRemainingCount(left);
    m.main.txtNumCopies->setText("12");
    m.sink().QueryRequestedCount(requested);
    EXPECT_EQ(QList<int>({passed, failed, left, requested}), QList<int>({7, 2, 3, 12}));

    m.main.settingsStore().writeText("Application", "AutoSaveLgr_Dir", "/jobs/auto");
    QString folder;
    m.sink().QueryAutoSaveJobFolder(folder);
    EXPECT_EQ(folder, "/jobs/auto");
    m.data().strJobName = "Lot 7";
    QString job;
    m.sink().QueryJobName(job);
    EXPECT_EQ(job, "Lot 7");
    int yielded = -1;
    m.sink().Yield(yielded);
    EXPECT_EQ(yielded, 0);
}

TEST(NoticeDispatch, JobNotesFollowTheirKind)
{
    Main m;
    m.sink().JobNoteChanged("manual note", 1);
    m.sink().JobNoteChanged("handler note", 2);
    m.sink().JobNoteChanged("inline note", 3);
    m.sink().JobNoteChanged("nobody's", 4);
    EXPECT_EQ(m.data().strJobNote, "manual note");
    EXPECT_EQ(m.data().strLgrAutoNote, "handler note");
    EXPECT_EQ(m.data().strLgrInlineNote, "inline note");

    for (int kind : {3, 1, 2, 0}) {
        m.engine.clearCalls();
        m.data().lgrType = kind;
        m.sink().JobNoteRequested();
        const QList<EngineCall> notes = m.engine.callsOf(DispId::JobNote);
        if (kind == 0) {
            EXPECT_TRUE(notes.isEmpty());
            continue;
        }
        ASSERT_EQ(notes.size(), 1);
        const QString expected = kind == 1 ? "manual note" : kind == 2 ? "handler note" : "inline note";
        EXPECT_EQ(notes[0].args[0].toString(), expected);
    }
}

TEST(NoticeDispatch, JobLoadResultAndOperatorModeRequests)
{
    Main m;
    m.sink().JobLoadFinished(0);
    EXPECT_EQ(m.main.frmP->cboStatus->currentText(),
              "Failed to load the job. It is not a job file or the file is corrupted.");
    m.engine.clearCalls();
    m.sink().JobLoadFinished(-1);
    ASSERT_TRUE(m.engine.called(DispId::RunOperation)) << "a loaded job clears the buffer";
    EXPECT_EQ(m.engine.callsOf(DispId::RunOperation).first().args[0].toInt(), 10);

    // Asked for the mode it is in, it switches to the other one and says no.
    m.data().bOperatorMode = false;
    bool answer = true;
    m.sink().OperatorModeRequest(false, answer);
    EXPECT_TRUE(m.data().bOperatorMode);
    EXPECT_FALSE(answer);
    m.sink().OperatorModeRequest(false, answer);
    EXPECT_TRUE(m.data().bOperatorMode);
    EXPECT_FALSE(answer);
    m.sink().OperatorModeRequest(true, answer);
    EXPECT_FALSE(m.data().bOperatorMode);
    EXPECT_FALSE(answer);
    // Leaving operator mode needs the password: refused, the mode stays and the answer is yes.
    m.data().bOperatorMode = true;
    m.engine.setResult(DispId::PasswordEnabled, true);
    m.sink().OperatorModeRequest(true, answer);
    EXPECT_TRUE(m.data().bOperatorMode);
    EXPECT_TRUE(answer);
}

TEST(NoticeDispatch, TheEngineSwitchesTheRunStateAndStopsARun)
{
    Main m;
    frmProgram& program = *m.main.frmP;
    program.blnStopClicked = true;
    m.sink().ActionStateChanged(-1);
    EXPECT_TRUE(m.data().blnInAction);
    EXPECT_FALSE(program.blnStopClicked);
    EXPECT_TRUE(program.btnStop->isEnabled());

    m.sink().StopRequested();
    EXPECT_TRUE(program.blnStopClicked);
    EXPECT_TRUE(m.engine.called(DispId::StopOperation));

    m.sink().ActionStateChanged(0);
    EXPECT_FALSE(m.data().blnInAction);
    EXPECT_FALSE(program.btnStop->isEnabled());
}

TEST(NoticeDispatch, ProgressNoticesMoveTheBarsOfTheRunningOperation)
{
    Main m;
    frmProgram& program = *m.main.frmP;
    program.SelectDevice("27C256");
    ASSERT_EQ(program.btnAction->text(), "PROGRA&M");
    m.sink().OperationProgress(5, 60);
    EXPECT_EQ(program.ProgressBar1[2]->value(), 60);
    m.sink().OperationComplete(5);
    EXPECT_EQ(program.ProgressBar1[2]->value(), 100);
}

TEST(NoticeDispatch, TheEnginesClearingNoticeDuringAClearingStartsNoSecondOne)
{
    Main m;
    m.engine.onCall = [&m](const EngineCall& call) {
        if (call.id == DispId::RunOperation && call.args.value(0).toInt() == 10)
            m.sink().BufferCleared();
    };
    for (int clearing = 1; clearing <= 2; ++clearing) {
        m.engine.clearCalls();
        m.main.ClearBuffer();
        EXPECT_EQ(m.engine.callsOf(DispId::RunOperation).size(), 1) << "clearing " << clearing;
    }
    m.engine.onCall = nullptr;
    EXPECT_EQ(m.main.frmP->txtFile->text(), "<Empty>");
}

TEST(NoticeDispatch, AnEngineTextCannotForgeALineOfTheLog)
{
    Main m;
    const QString forged = "Device ready\r\n01/01/2020 10:00:00  PASS";
    m.sink().StatusMessage(forged);
    m.sink().ErrorMessage(forged);

    const QStringList lines = logLines();
    EXPECT_TRUE(lines.filter(QRegularExpression("^01/01/2020")).isEmpty()) << lines.join("\n").toStdString();
    EXPECT_EQ(logged("Device ready\\r\\n01/01/2020 10:00:00  PASS"), 2) << "kept on its own line, made visible";
    // The operator sees the text as the engine gave it.
    EXPECT_EQ(m.main.frmP->cboStatus->currentText(), forged);
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].text, forged);
}
