// The main window's commands on their own: a fake main window (MainCommandHost)
// and bare controls, so that what a command writes to the settings, the
// handler and the engine's message switches shows directly.

#include "MainCommandHost.h"
#include "MainCommands.h"
#include "MainControls.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "StartupValues.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

class FakeCommandHost : public MainCommandHost {
public:
    ProgrammerClass* settingsObject() override { return data; }
    frmProgram* programWindow() override { return nullptr; }
    QWidget* dialogParent() override { return nullptr; }
    void ClearBuffer() override { warningsWhileClearing = warnings; }
    void UpdateFormCaption() override { ++captions; }
    void DisableCheckboxesAsNecessary() override { checkboxesAfterMode = lgrMode.has_value(); }
    void SetLgrMode(bool operatorMode) override { lgrMode = operatorMode; }
    void ApplyOperatorModeControls() override { controls = QStringLiteral("operator"); }
    void ApplySupervisorModeControls() override { controls = QStringLiteral("supervisor"); }
    void EnablePgmrWarningMessage(bool enable) override { warnings = enable; }
    void EnablePgmrStatusMessage(bool enable) override { status = enable; }
    void CloseAutoHandler() override { closedHandler = QStringLiteral("auto"); }
    void CloseInlineHandler() override { closedHandler = QStringLiteral("inline"); }
    void SetHandlerCenterOfRotation(bool on) override { centerOfRotation = on; }

    ProgrammerClass* data = nullptr;
    bool warnings = true;
    bool status = true;
    std::optional<bool> warningsWhileClearing;
    int captions = 0;
    std::optional<bool> lgrMode;
    bool checkboxesAfterMode = false;
    QString controls;
    QString closedHandler;
    std::optional<bool> centerOfRotation;
};

// Every control the commands touch, owned by one widget.
struct Controls {
    QWidget owner;
    MainControls ui;

    Controls()
    {
        for (QMenu** m : {&ui.mnuFile, &ui.mnuTools, &ui.mnuLedgerline, &ui.mnuDataCapture, &ui.mnuHelp, &ui.mnuPopup})
            *m = new QMenu(&owner);
        for (QToolButton** b : {&ui.cmdLoadJob, &ui.cmdSaveJob, &ui.cmdDeviceMarker, &ui.cmdAutoCompare, &ui.cmdRec,
                                &ui.cmdStopDC, &ui.btnLedgerline, &ui.cmdVerify, &ui.cmdTest})
            *b = new QToolButton(&owner);
        for (QAction** a : {&ui.mnuSessionLog, &ui.mnuDeviceMarker, &ui.mnuViewNoteSeparator})
            *a = new QAction(&owner);
        ui.mnuTasks = {new QAction(&owner), new QAction(&owner)};
        ui.Label1 = new QLabel(&owner);
        ui.txtNumCopies = new QLineEdit(&owner);
    }
};

struct Commands {
    RecordingEngine engine;
    SettingsStore store;
    ProgrammerClass data{engine, store};
    StartupValues startup;
    Controls controls;
    FakeCommandHost host;
    MainCommands commands{controls.ui, engine, startup, host};

    Commands() { host.data = &data; }
};

} // namespace

TEST(MainCommandsTest, DefaultConfigureClosesTheHandlerAndKeepsTheEnginesBoxesQuietWhileItResets)
{
    struct Case {
        int handler;
        QString closed;
    } cases[] = {{0, ""}, {1, "auto"}, {2, "auto"}, {3, "inline"}};
    for (const Case& c : cases) {
        Commands m;
        m.data.udtHandlerType = c.handler;
        std::optional<bool> warningsWhileApplying, statusWhileApplying;
        m.engine.onCall = [&](const EngineCall& call) {
            if (call.id == DispId::ApplyDefaultConfiguration) {
                warningsWhileApplying = m.host.warnings;
                statusWhileApplying = m.host.status;
            }
        };
        testPrompter().queueAnswer(PromptAnswer::Ok);
        m.commands.mnuDefaultConfigure_Click();

        EXPECT_EQ(m.host.closedHandler, c.closed) << c.handler;
        EXPECT_EQ(m.data.udtHandlerType, 0) << "the defaults are in the settings";
        EXPECT_EQ(warningsWhileApplying, false);
        EXPECT_EQ(statusWhileApplying, false);
        EXPECT_EQ(m.host.warningsWhileClearing, false) << "the buffer is cleared quietly too";
        EXPECT_TRUE(m.host.warnings && m.host.status) << "both switches are on again";
    }

    Commands m;
    m.data.udtHandlerType = 1;
    testPrompter().queueAnswer(PromptAnswer::Cancel);
    m.commands.mnuDefaultConfigure_Click();
    EXPECT_TRUE(m.host.closedHandler.isEmpty());
    EXPECT_EQ(m.data.udtHandlerType, 1);
    EXPECT_FALSE(m.engine.called(DispId::ApplyDefaultConfiguration));
    EXPECT_FALSE(m.host.warningsWhileClearing.has_value());
}

TEST(MainCommandsTest, EnterSwitchesToTheOtherLedgerlineModeAndRedoesTheOptionRows)
{
    for (bool operatorMode : {false, true}) {
        Commands m;
        m.data.bOperatorMode = operatorMode;
        m.commands.mnuEnterNewMode_Click();
        EXPECT_EQ(m.host.lgrMode, !operatorMode);
        EXPECT_TRUE(m.host.checkboxesAfterMode);
    }
}

TEST(MainCommandsTest, OptimizationHandsTheCentreOfRotationToTheHandlerEvenWhenCancelled)
{
    Commands m;
    m.data.bEnableCenterOfRotation = false;
    testModalRunner().queue([](QDialog& d) {
        d.findChild<QCheckBox*>("chkCenterOfRotation")->setChecked(true);
        d.findChild<QPushButton*>("cmdOK")->click();
    });
    m.commands.mnuOptimization_Click();
    EXPECT_TRUE(m.data.bEnableCenterOfRotation);
    EXPECT_EQ(m.host.centerOfRotation, true);

    m.host.centerOfRotation.reset();
    m.commands.mnuOptimization_Click(); // nothing queued: cancelled
    EXPECT_TRUE(m.data.bEnableCenterOfRotation);
    EXPECT_EQ(m.host.centerOfRotation, true);
}

TEST(MainCommandsTest, EnableMenuHandsTheControlsBackToTheLedgerlineMode)
{
    struct Case {
        bool operatorMode;
        QString controls;
    } cases[] = {{true, "operator"}, {false, "supervisor"}};
    for (const Case& c : cases) {
        Commands m;
        m.data.bOperatorMode = c.operatorMode;
        m.commands.EnableMenu(false);
        EXPECT_TRUE(m.host.controls.isEmpty()) << "disabling leaves the mode's controls alone";
        EXPECT_FALSE(m.controls.ui.txtNumCopies->isEnabled());
        m.commands.EnableMenu(true);
        EXPECT_EQ(m.host.controls, c.controls);
        EXPECT_TRUE(m.controls.ui.txtNumCopies->isEnabled());
    }
}
