// The Ledgerline modes on the demo engine, across restarts: the password, the
// locked controls of operator mode, the start-up mode and the job data viewer.

#include "DemoEngine.h"
#include "FindControl.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "frmLedgerlineConfigure.h"
#include "frmLedgerlineSupervisor.h"
#include "frmLgrPwd.h"
#include "frmMain.h"
#include "frmOperatorPwd.h"
#include "frmProgram.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One station: the demo engine and the program on it, started and ended as an operator would.
struct Station {
    std::unique_ptr<DemoEngine> engine;
    StartupValues startup;
    std::unique_ptr<frmMain> main;

    Station() { start(); }
    ~Station() { stop(); }
    void start()
    {
        engine = std::make_unique<DemoEngine>();
        main = std::make_unique<frmMain>(*engine, startup);
        main->Form_Load();
        ASSERT_FALSE(main->blnTerminate);
    }
    void stop()
    {
        if (!main)
            return;
        main->Form_Unload();
        main.reset();
        engine.reset();
    }
    void restart()
    {
        stop();
        start();
    }
    ProgrammerClass& data() { return main->pgmrData(); }
    QAction* action(const char* name) { return control<QAction>(*main, name); }

    void enter() { action("mnuEnterNewMode")->trigger(); }
    // Enter, answering the password entry with text.
    void enterWithPassword(const QString& text)
    {
        testModalRunner().queue([text](QDialog& d) {
            auto& w = static_cast<frmOperatorPwd&>(d);
            w.txtPwd->setText(text);
            w.cmdOK->click();
        });
        enter();
    }
    void changePassword(const QString& current, const QString& replacement)
    {
        testModalRunner().queue([=](QDialog& d) {
            auto& w = static_cast<frmLgrPwd&>(d);
            if (w.fraLgrPwd->isVisible())
                w.txtLgrPwd->setText(current);
            w.txtNewLgrPwd->setText(replacement);
            w.txtVerifyLgrPwd->setText(replacement);
            w.cmdOK->click();
        });
        action("mnuChangePassword")->trigger();
    }

    // What operator mode locks, as "name=on/off" (the hidden Device Marker
    // entry reads disabled whatever its setting).
    QStringList lockables()
    {
        QStringList out;
        for (const char* name : {"mnuDefaultConfigure", "mnuSaveJob", "mnuSaveJobAs", "mnuLgrConfigure",
                                 "mnuChangePassword", "mnuLoadJob"})
            out << QStringLiteral("%1=%2").arg(name, action(name)->isEnabled() ? "on" : "off");
        frmProgram& p = *main->frmP;
        for (QWidget* w : std::initializer_list<QWidget*>{p.DeviceButton, p.txtDevice, p.FileButton, p.txtFile,
                                                          p.cboDatPos, p.cboBankNum})
            out << QStringLiteral("%1=%2").arg(w->objectName(), w->isEnabled() ? "on" : "off");
        return out;
    }
    void expectOperatorMode()
    {
        EXPECT_TRUE(data().bOperatorMode);
        EXPECT_EQ(action("mnuEnterNewMode")->text(), "&Enter Supervisor Mode");
        EXPECT_EQ(lockables(),
                  (QStringList{"mnuDefaultConfigure=off", "mnuSaveJob=off", "mnuSaveJobAs=off", "mnuLgrConfigure=off",
                               "mnuChangePassword=off", "mnuLoadJob=on", "DeviceButton=off", "txtDevice=off",
                               "FileButton=off", "txtFile=off", "cboDatPos=off", "cboBankNum=off"}));
        for (int row = 0; row < kOptionRows; ++row) {
            EXPECT_FALSE(main->frmP->cboOperation[row]->isEnabled()) << row;
            EXPECT_FALSE(main->frmP->Check1[row]->isEnabled()) << row;
        }
        EXPECT_TRUE(main->frmP->windowTitle().endsWith("  <Operator Mode>")) << main->frmP->windowTitle().toStdString();
    }
    void expectSupervisorMode()
    {
        EXPECT_FALSE(data().bOperatorMode);
        EXPECT_EQ(action("mnuEnterNewMode")->text(), "&Enter Operator Mode");
        for (const QString& state : lockables())
            EXPECT_TRUE(state.endsWith("=on")) << state.toStdString();
    }
};

// Everything the program and the engine keep on disk, and the session log.
QByteArray everythingWritten()
{
    QByteArray all;
    for (const QString& root : {TestEnvironment::configFolder(), TestEnvironment::dataRoot()}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
    }
    return all;
}

} // namespace

TEST(OperatorModeScenario, APasswordLocksTheStationAcrossARestartUntilItIsGiven)
{
    Station s;
    s.expectSupervisorMode();
    EXPECT_FALSE(s.engine->PasswordEnabled());

    s.changePassword(QString(), "Garnet-42");
    EXPECT_TRUE(s.engine->PasswordEnabled());
    EXPECT_TRUE(s.data().VerifyOperatorPassword("Garnet-42"));

    s.enter();
    EXPECT_FALSE(testModalRunner().shown().contains("frmOperatorPwd")) << "entering operator mode asks nothing";
    s.expectOperatorMode();

    s.restart();
    EXPECT_TRUE(testPrompter().messages().isEmpty()) << "no password is asked while starting";
    s.expectOperatorMode();

    // Nothing on disk or in the log gives the password back.
    const QByteArray written = everythingWritten();
    EXPECT_FALSE(written.contains("Garnet-42"));
    SettingsStore store;
    for (int n = 1; n <= 15; ++n) {
        const QString stored = store.readText("Ledgerline", QStringLiteral("Operator Parameter%1").arg(n), "FFFF");
        EXPECT_TRUE(stored.isEmpty() || stored == "FFFF") << n << " " << stored.toStdString();
    }

    // A wrong password and a cancelled entry keep every lock.
    testModalRunner().reset();
    s.enterWithPassword("garnet-42");
    ASSERT_EQ(testPrompter().messages().size(), 1);
    const PromptRecord refused = testPrompter().messages().first();
    EXPECT_EQ(refused.text, "Invalid password! Cannot enter the supervisor mode!");
    EXPECT_EQ(refused.title, "Invalid Password");
    EXPECT_EQ(refused.icon, PromptIcon::Error);
    s.expectOperatorMode();
    s.enter(); // nothing queued: the entry is cancelled
    EXPECT_EQ(testModalRunner().shown(), (QStringList{"frmOperatorPwd", "frmOperatorPwd"}));
    EXPECT_EQ(testPrompter().messages().size(), 1);
    s.expectOperatorMode();

    s.enterWithPassword("Garnet-42");
    s.expectSupervisorMode();
    EXPECT_FALSE(everythingWritten().contains("Garnet-42"));

    // Left with the password, the station starts unlocked again.
    s.restart();
    s.expectSupervisorMode();
}

TEST(OperatorModeScenario, ThePasswordIsChangedAndRemovedThroughTheProgrammer)
{
    Station s;
    s.changePassword(QString(), "Garnet-42");
    s.changePassword("Garnet-42", "Topaz");
    EXPECT_TRUE(s.engine->VerifyPassword("Topaz"));
    EXPECT_FALSE(s.engine->VerifyPassword("Garnet-42"));
    EXPECT_TRUE(s.data().VerifyOperatorPassword("Topaz"));

    // A wrong current password changes nothing.
    s.changePassword("Garnet-42", "Opal");
    EXPECT_TRUE(s.engine->VerifyPassword("Topaz"));
    EXPECT_EQ(testPrompter().messages().last().text,
              "The Ledgerline password is invalid. Please enter the password again!");

    testPrompter().queueAnswer(PromptAnswer::Yes); // "Ledgerline password will be disabled."
    s.changePassword("Topaz", QString());
    EXPECT_FALSE(s.engine->PasswordEnabled());
    EXPECT_FALSE(s.data().HasOperatorPassword());

    testModalRunner().reset();
    s.enter();
    s.expectOperatorMode();
    s.enter();
    s.expectSupervisorMode();
    EXPECT_TRUE(testModalRunner().shown().isEmpty()) << "without a password the mode switches at once";

    // The program's copy reaches the engine again at the next start.
    s.restart();
    EXPECT_FALSE(s.engine->PasswordEnabled());
}

TEST(OperatorModeScenario, TheStartupModeIsTheProgrammersAndCancelTellsItNothing)
{
    Station s;
    const bool verifyBefore = s.data().bVerifyChecksum;
    testModalRunner().queue([](QDialog& d) {
        auto& w = static_cast<frmLedgerlineConfigure&>(d);
        EXPECT_TRUE(w.optNormal->isChecked());
        w.optOperator->setChecked(true);
        w.chkVerifyChecksum->setChecked(!w.chkVerifyChecksum->isChecked());
        w.cmdCancel->click();
    });
    s.action("mnuLgrConfigure")->trigger();
    EXPECT_FALSE(s.engine->ProgrammerOperatorMode());
    EXPECT_EQ(s.data().bVerifyChecksum, verifyBefore);

    testModalRunner().queue([](QDialog& d) {
        auto& w = static_cast<frmLedgerlineConfigure&>(d);
        w.optOperator->setChecked(true);
        w.chkVerifyChecksum->setChecked(false);
        w.chkMarkInput->setChecked(true);
        w.cmdOK->click();
    });
    s.action("mnuLgrConfigure")->trigger();
    EXPECT_TRUE(s.engine->ProgrammerOperatorMode());
    EXPECT_FALSE(s.data().bVerifyChecksum);
    EXPECT_FALSE(s.engine->JobVerifyChecksum());
    EXPECT_TRUE(s.data().bEnableMarkEditor);
    s.expectSupervisorMode(); // the current mode is not the dialog's

    s.restart();
    s.expectOperatorMode();
    s.enter(); // no password set
    s.expectSupervisorMode();
    s.restart();
    s.expectOperatorMode(); // the programmer still starts in operator mode
}

TEST(OperatorModeScenario, WithAnAutomatedHandlerOperatorModeAlsoLocksLoadJob)
{
    RecordingEngine engine;
    StartupValues startup;
    frmMain main(engine, startup);
    main.Form_Load();
    main.pgmrData().udtHandlerType = 1;
    QToolButton* loadButton = control<QToolButton>(main, "cmdLoadJob");
    QToolButton* saveButton = control<QToolButton>(main, "cmdSaveJob");

    main.SetLgrMode(true);
    EXPECT_FALSE(loadButton->isEnabled());
    EXPECT_FALSE(control<QAction>(main, "mnuLoadJob")->isEnabled());
    EXPECT_FALSE(saveButton->isEnabled());

    main.SetLgrMode(false);
    EXPECT_TRUE(loadButton->isEnabled());
    EXPECT_TRUE(control<QAction>(main, "mnuLoadJob")->isEnabled());
    EXPECT_TRUE(saveButton->isEnabled()) << "the save button follows the load button";

    // Without a handler the load button keeps its state and the others follow it.
    main.pgmrData().udtHandlerType = 0;
    loadButton->setEnabled(false);
    main.SetLgrMode(false);
    EXPECT_FALSE(saveButton->isEnabled());
    EXPECT_FALSE(control<QToolButton>(main, "cmdDeviceMarker")->isEnabled());
    EXPECT_EQ(engine.callsOf(DispId::OperatorModeActive).last().args, QVariantList{false});
    main.Form_Unload();
}

TEST(OperatorModeScenario, TheJobDataViewerShowsTheJobAndOffersTheFormatOnlyToTheSupervisor)
{
    Station s;
    s.main->btnLedgerline_Click();
    frmLedgerlineSupervisor* viewer = s.main->frmLgrSupervisor;
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->fgdJob->item(4, 1)->text(), s.engine->DeviceName());
    EXPECT_TRUE(viewer->chkTextFormat->isEnabled());

    s.enter();
    EXPECT_FALSE(viewer->chkTextFormat->isEnabled());
    viewer->cmdClose->click();
    s.action("mnuViewJob")->trigger();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->chkTextFormat->isEnabled());
}

TEST(OperatorModeScenario, EndingTheProgramWithoutItsShutdownLeavesTheStationLocked)
{
    Station s;
    s.changePassword(QString(), "Garnet-42");
    s.enter();
    // The program ends without its shutdown: the stored mode is still supervisor.
    s.main.reset();
    s.engine.reset();
    s.start();
    EXPECT_TRUE(testPrompter().messages().isEmpty());
    s.expectOperatorMode();
}
