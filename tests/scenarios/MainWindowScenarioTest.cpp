// The main window after a real load: its menus and toolbar, the quantity box,
// the idle and busy rules, the Tools and Help commands and the shutdown.

#include "FindControl.h"
#include "DemoEngine.h"
#include "EngineDialogs.h"
#include "HelpDialogs.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "frmExtraProgress.h"
#include "frmMain.h"
#include "frmProgram.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <limits>

namespace {

using TestEnvironment::logLines;

// A loaded main window on a recording engine.
struct LoadedMain {
    RecordingEngine engine;
    StartupValues startup;
    std::unique_ptr<frmMain> main;

    explicit LoadedMain(bool alternate = false)
    {
        engine.setResult(DispId::AlternateFamily, alternate);
        main = std::make_unique<frmMain>(engine, startup);
        main->Form_Load();
    }
    ~LoadedMain() { main->Form_Unload(); }
};

// "&Caption|shortcut|visible" per entry, "-" for a separator (hidden ones "(-)").
QStringList describe(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            out << (a->isVisible() ? "-" : "(-)");
            continue;
        }
        out << a->text() + "|" + a->shortcut().toString() + "|" + (a->isVisible() ? "shown" : "hidden");
    }
    return out;
}

void rightRelease(QWidget* w)
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

} // namespace

TEST(MainMenus, CaptionsAccessKeysShortcutsAndVisibilityFollowTheTable)
{
    LoadedMain m;
    frmMain& w = *m.main;
    QStringList bar;
    for (const QAction* a : w.menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Tools", "&Ledgerline", "DataCapt&ure", "&Help"}));

    QStringList tasks;
    for (int i = 0; i < 16; ++i)
        tasks << "&Tasks||hidden";
    const struct {
        QMenu* menu;
        QStringList entries;
    } table[] = {
        {control<QMenu>(w, "mnuFile"), {"&Configure||shown", "Session &Log||hidden", "-", "E&xit||shown"}},
        {control<QMenu>(w, "mnuTools"),
         {"Programmer Dia&gnostics||shown", "&Default Configure||shown", "&Options||shown", "Device &Marker||hidden",
          "Op&timization||hidden", "&Socket Module Counter||hidden", "Se&rialization||hidden", "&Power Supply||hidden",
          "Set Programmer &ID||hidden", "&Flash BIOS||hidden"}},
        {control<QMenu>(w, "mnuLedgerline"),
         QStringList{"&Enter Operator Mode|Ctrl+E|shown", "-", "&Load Job|Ctrl+L|shown", "-", "&Save Job|Ctrl+S|shown",
                     "Save Job &As|Ctrl+A|shown", "-", "Ledgerline &Configure||shown", "Change Pass&word||shown",
                     "&View Job||hidden", "View &Note||shown", "(-)"} +
             tasks},
        {control<QMenu>(w, "mnuDataCapture"),
         // Start-up names the capture file (none yet) and the default report file.
         {"&File Name    ||shown", "&Capture||shown", "-", "&Job Path    ||shown", "File &Path    ||shown",
          "&Auto Compare||shown", "-",
          "&Report File    " + TestEnvironment::dataRoot() + "/Corvane/DataCaptureReport.Txt||shown"}},
        {control<QMenu>(w, "mnuHelp"), {"&Tech Support||shown", "-", "&About Ostrand-03...||shown"}},
        {control<QMenu>(w, "mnuPopup"), {"&Copies||shown", "&Ledgerline||shown"}},
    };
    for (const auto& row : table)
        EXPECT_EQ(describe(row.menu), row.entries) << row.menu->title().toStdString();
    EXPECT_FALSE(control<QAction>(w, "mnuOptimization")->isEnabled());
    EXPECT_FALSE(control<QAction>(w, "mnuViewNoteSeparator")->isEnabled());
    EXPECT_FALSE(w.menuBar()->actions().contains(control<QMenu>(w, "mnuPopup")->menuAction()))
        << "never in the menu bar";
}

TEST(MainMenus, DataCaptureFoldersFollowTheirCaptionsAfterFourBlanks)
{
    {
        SettingsStore store;
        store.writeText("Data Capture", "Job Path", "/capture/jobs");
        store.writeText("Data Capture", "File Path", "/capture/files");
        store.sync();
    }
    LoadedMain m;
    EXPECT_EQ(control<QAction>(*m.main, "mnuJobPath")->text(), "&Job Path    /capture/jobs");
    EXPECT_EQ(control<QAction>(*m.main, "mnuDataCaptureFilePath")->text(), "File &Path    /capture/files");
    EXPECT_EQ(m.engine.callsOf(DispId::DataCaptureFilePath).last().args, QVariantList{"/capture/files"});
}

TEST(MainMenus, AlternateFamilyShowsItsEntriesAndButtons)
{
    LoadedMain m(true);
    frmMain& w = *m.main;
    EXPECT_TRUE(control<QAction>(w, "mnuOptimization")->isVisible());
    EXPECT_TRUE(control<QAction>(w, "mnuOptimization")->isEnabled());
    EXPECT_TRUE(control<QAction>(w, "mnuSetProgrammerID")->isVisible());
    EXPECT_TRUE(control<QAction>(w, "mnuViewJob")->isVisible());
    for (QToolButton* b : {control<QToolButton>(w, "btnLedgerline"), control<QToolButton>(w, "cmdVerify"),
                           control<QToolButton>(w, "cmdTest")}) {
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_TRUE(b->isEnabled());
    }
}

TEST(MainToolbar, ButtonsInOrderWithTipsPicturesAndVisibility)
{
    LoadedMain m;
    frmMain& w = *m.main;
    EXPECT_TRUE(w.statusBar()->isHidden());
    EXPECT_EQ(control<QLabel>(w, "Label1")->text(), "Quantity:");
    EXPECT_EQ(w.txtNumCopies->toolTip(),
              "This is the number of times you wish to successfully perform a DEVICE "
              "command. The range is between 1 and 65535.");

    QStringList order;
    for (QObject* child : control<QFrame>(w, "fraButtons")->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            order << widget->objectName();
    EXPECT_EQ(order,
              (QStringList{"Label1", "txtNumCopies", "cmdLoadJob", "cmdSaveJob", "cmdDeviceMarker", "cmdAutoCompare",
                           "cmdRec", "cmdStopDC", "btnLedgerline", "cmdVerify", "cmdTest"}));

    const struct {
        QToolButton* button;
        const char* tip;
        bool shown;
    } buttons[] = {
        {control<QToolButton>(w, "cmdLoadJob"), "Load A Job", false},
        {control<QToolButton>(w, "cmdSaveJob"), "Save A Job", false},
        {control<QToolButton>(w, "cmdDeviceMarker"), "Device Marker", false},
        {control<QToolButton>(w, "cmdAutoCompare"), "Data Capture Auto Compare", true},
        {control<QToolButton>(w, "cmdRec"), "Data Capture Record", true},
        {control<QToolButton>(w, "cmdStopDC"), "Stop Data Capture", true},
        {control<QToolButton>(w, "btnLedgerline"), "Ledgerline View", false},
        {control<QToolButton>(w, "cmdVerify"), "Verify", false},
        {control<QToolButton>(w, "cmdTest"), "Test", false},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->toolTip(), b.tip);
        EXPECT_EQ(!b.button->isHidden(), b.shown) << b.tip;
        EXPECT_FALSE(b.button->icon().pixmap(24).isNull()) << b.tip << ": a picture of its own";
    }
    EXPECT_FALSE(control<QToolButton>(w, "cmdStopDC")->isEnabled());
    EXPECT_EQ(control<QToolButton>(w, "cmdStopDC")->property("tag").toString(), "None");
}

TEST(MainToolbar, PopupOnlyForTheAlternateFamilyAndItsTwoToggles)
{
    {
        LoadedMain m;
        rightRelease(control<QFrame>(*m.main, "fraButtons"));
        EXPECT_FALSE(control<QMenu>(*m.main, "mnuPopup")->isVisible()) << "no menu without the alternate family";
        control<QAction>(*m.main, "mnuLedgerlinePopup")->trigger();
        EXPECT_TRUE(control<QToolButton>(*m.main, "btnLedgerline")->isHidden())
            << "the buttons belong to the alternate family";
    }
    LoadedMain m(true);
    frmMain& w = *m.main;
    rightRelease(control<QFrame>(w, "fraButtons"));
    EXPECT_TRUE(control<QMenu>(w, "mnuPopup")->isVisible());
    control<QMenu>(w, "mnuPopup")->hide();

    control<QAction>(w, "mnuCopies")->trigger();
    EXPECT_FALSE(w.txtNumCopies->isEnabled());
    EXPECT_TRUE(w.txtNumCopies->isHidden());
    EXPECT_TRUE(control<QLabel>(w, "Label1")->isHidden());
    control<QAction>(w, "mnuCopies")->trigger();
    EXPECT_TRUE(w.txtNumCopies->isEnabled());
    EXPECT_FALSE(control<QLabel>(w, "Label1")->isHidden());

    control<QAction>(w, "mnuLedgerlinePopup")->trigger();
    for (QToolButton* b : {control<QToolButton>(w, "btnLedgerline"), control<QToolButton>(w, "cmdVerify"),
                           control<QToolButton>(w, "cmdTest")})
        EXPECT_TRUE(b->isHidden() && !b->isEnabled());
    control<QAction>(w, "mnuLedgerlinePopup")->trigger();
    for (QToolButton* b : {control<QToolButton>(w, "btnLedgerline"), control<QToolButton>(w, "cmdVerify"),
                           control<QToolButton>(w, "cmdTest")})
        EXPECT_TRUE(!b->isHidden() && b->isEnabled());
}

TEST(QuantityBox, ValuesBeyondThirtyTwoBitsTakeTheBoundsRoads)
{
    LoadedMain m;
    frmMain& w = *m.main;
    struct Case {
        QString typed;
        QString shown;
        int quantity;
        int messages;
    };
    for (const Case& c :
         {Case{"1e12", "65535", 65535, 1}, Case{"99999999999999999999", "65535", 65535, 1},
          Case{"1e400", "65535", 65535, 1}, Case{"-1e12", "-2147483648", std::numeric_limits<int>::min(), 0},
          Case{"-2147483648", "-2147483648", std::numeric_limits<int>::min(), 0}, Case{"1e-400", "0", 0, 0}}) {
        testPrompter().reset();
        w.txtNumCopies->setText(c.typed);
        EXPECT_EQ(w.txtNumCopies->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(w.lngNumCopies, c.quantity) << c.typed.toStdString();
        EXPECT_EQ(testPrompter().messages().size(), c.messages) << c.typed.toStdString();
    }
}

TEST(QuantityBox, SkuaModePutsBackTheHandlersQuantity)
{
    LoadedMain m;
    frmMain& w = *m.main;
    w.pgmrData().udtHandlerType = 2;
    w.txtNumCopies->setText("25");
    ASSERT_EQ(w.lngNumCopies, 25);
    w.txtNumCopies->setText("x");
    EXPECT_EQ(w.txtNumCopies->text(), QString::number(w.HandlerQuantity()));
    EXPECT_EQ(w.lngNumCopies, w.HandlerQuantity());
    EXPECT_EQ(logLines().filter("Illegel key input in programmer window. Copies = x").size(), 1);
}

TEST(MainWindowRules, BusyDisablesFileAndLedgerlineAndEnableMenuGroupsTheRest)
{
    LoadedMain m;
    frmMain& w = *m.main;
    w.pgmrData().blnInAction = true;
    w.SetButtonMenuLogic();
    EXPECT_FALSE(control<QMenu>(w, "mnuFile")->menuAction()->isEnabled());
    EXPECT_FALSE(control<QMenu>(w, "mnuLedgerline")->menuAction()->isEnabled());
    EXPECT_TRUE(control<QMenu>(w, "mnuLedgerline")->menuAction()->isVisible());
    w.pgmrData().blnInAction = false;
    w.SetButtonMenuLogic();
    EXPECT_TRUE(control<QMenu>(w, "mnuFile")->menuAction()->isEnabled());
    EXPECT_TRUE(control<QMenu>(w, "mnuLedgerline")->menuAction()->isEnabled());

    w.EnableMenu(false);
    for (QMenu* menu : {control<QMenu>(w, "mnuFile"), control<QMenu>(w, "mnuTools"), control<QMenu>(w, "mnuLedgerline"),
                        control<QMenu>(w, "mnuHelp")})
        EXPECT_FALSE(menu->menuAction()->isEnabled()) << menu->title().toStdString();
    EXPECT_TRUE(control<QMenu>(w, "mnuDataCapture")->menuAction()->isEnabled())
        << "data capture is not part of the group";
    EXPECT_FALSE(w.txtNumCopies->isEnabled());
    EXPECT_FALSE(control<QAction>(w, "mnuDeviceMarker")->isEnabled());
    EXPECT_FALSE(control<QToolButton>(w, "cmdLoadJob")->isEnabled());
    w.EnableMenu(true);
    for (QMenu* menu : {control<QMenu>(w, "mnuFile"), control<QMenu>(w, "mnuTools"), control<QMenu>(w, "mnuLedgerline"),
                        control<QMenu>(w, "mnuHelp")})
        EXPECT_TRUE(menu->menuAction()->isEnabled()) << menu->title().toStdString();
    EXPECT_TRUE(w.txtNumCopies->isEnabled());
}

TEST(MainWindowRules, ProgrammingWindowFollowsTheClientArea)
{
    LoadedMain m;
    frmMain& w = *m.main;
    w.show();
    for (const QSize size : {QSize(900, 700), QSize(640, 480)}) {
        w.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(w.frmP->parentWidget()->geometry(), QRect(QPoint(0, 0), w.mdiArea->viewport()->size()));
    }
}

TEST(DefaultConfigure, CancelChangesNothing)
{
    LoadedMain m;
    frmMain& w = *m.main;
    w.pgmrData().udtHandlerType = 3;
    w.pgmrData().strJobDir = "/jobs";
    const int statusLines = w.frmP->cboStatus->count();
    m.engine.clearCalls();
    testPrompter().queueAnswer(PromptAnswer::Cancel);
    control<QAction>(w, "mnuDefaultConfigure")->trigger();
    ASSERT_EQ(testPrompter().messages().size(), 1);
    const PromptRecord ask = testPrompter().messages()[0];
    EXPECT_EQ(ask.text, "The default configure will be set!");
    EXPECT_EQ(ask.title, "Default Configure");
    EXPECT_EQ(ask.icon, PromptIcon::Question);
    EXPECT_EQ(ask.buttons, PromptButtons::OkCancel);
    EXPECT_EQ(w.frmP->cboStatus->count(), statusLines);
    EXPECT_TRUE(m.engine.calls().isEmpty());
    EXPECT_EQ(w.pgmrData().udtHandlerType, 3);
    EXPECT_EQ(w.pgmrData().strJobDir, "/jobs");
}

TEST(DefaultConfigure, OkResetsTheSettingsTheEngineAndTheBuffer)
{
    LoadedMain m;
    frmMain& w = *m.main;
    ProgrammerClass& data = w.pgmrData();
    data.udtHandlerType = 3;
    data.strJobDir = "/jobs";
    data.bBeepOn = false;
    m.engine.clearCalls();
    testPrompter().queueAnswer(PromptAnswer::Ok);
    control<QAction>(w, "mnuDefaultConfigure")->trigger();

    EXPECT_EQ(w.frmP->cboStatus->findText("Set the default configure..."), w.frmP->cboStatus->count() - 1);
    EXPECT_EQ(data.udtHandlerType, 0);
    EXPECT_EQ(data.udtParallelPort, 1);
    EXPECT_TRUE(data.strJobDir.isEmpty());
    EXPECT_FALSE(data.bBeepOn) << "beep is not part of the defaults";
    const QList<EngineCall> applied = m.engine.callsOf(DispId::ApplyDefaultConfiguration);
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied[0].args, (QVariantList{0, 0, 0}));
    // The buffer is cleared after the engine's defaults are in.
    qsizetype applyAt = -1, clearAt = -1;
    for (qsizetype i = 0; i < m.engine.calls().size(); ++i) {
        const EngineCall& c = m.engine.calls()[i];
        if (c.id == DispId::ApplyDefaultConfiguration)
            applyAt = i;
        if (c.id == DispId::RunOperation && !c.args.isEmpty() && c.args[0].toInt() == 10)
            clearAt = i;
    }
    EXPECT_GT(clearAt, applyAt);
    EXPECT_GE(applyAt, 0);
}

TEST(ToolsMenu, DiagnosticsPickTheDeviceOfTheProgrammerTypeAndFlashBiosFlagsOnlyItsAction)
{
    LoadedMain m;
    frmMain& w = *m.main;
    QList<bool> flashDuringSelection;
    m.engine.onCall = [&](const EngineCall& c) {
        if (c.id == DispId::SelectDeviceByName)
            flashDuringSelection << w.FlashInProgress();
    };
    struct Case {
        int type;
        QAction* entry;
        QString device;
        bool flash;
    };
    for (const Case& c : {Case{13, control<QAction>(w, "mnuDiagnostics"), "Corvane Diagnostics", false},
                          Case{20, control<QAction>(w, "mnuDiagnostics"), "Brisco Diagnostics", false},
                          Case{13, control<QAction>(w, "mnuFlashBIOS"), "Corvane Diagnostics", true}}) {
        m.engine.clearCalls();
        flashDuringSelection.clear();
        w.pgmrData().udtPgmrType = c.type;
        c.entry->trigger();
        const QList<EngineCall> selected = m.engine.callsOf(DispId::SelectDeviceByName);
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected[0].args[0].toString(), c.device);
        EXPECT_EQ(flashDuringSelection, QList<bool>{c.flash});
        EXPECT_FALSE(w.FlashInProgress()) << "cleared after the action";
    }
}

TEST(ToolsMenu, DiagnosticsOnTheDemoEngineSelectTheDevice)
{
    DemoEngine engine;
    StartupValues startup;
    frmMain w(engine, startup);
    w.Form_Load();
    ASSERT_FALSE(w.blnTerminate);
    w.pgmrData().udtPgmrType = 13;
    control<QAction>(w, "mnuDiagnostics")->trigger();
    EXPECT_EQ(engine.DeviceName(), "Corvane Diagnostics");
    EXPECT_TRUE(w.frmP->txtDevice->text().startsWith("Corvane Diagnostics"));
    w.Form_Unload();
}

TEST(ToolbarButtons, OperationModeActionRunsTheTabsOperationAndNothingForAMissingTab)
{
    DemoEngine engine;
    StartupValues startup;
    frmMain w(engine, startup);
    w.Form_Load();
    w.txtNumCopies->setText("1");
    w.frmP->SelectDevice("27C256");
    QTabBar* tabs = w.frmP->tabOperation;
    ASSERT_GE(tabs->count(), 2);
    ASSERT_EQ(tabs->currentIndex(), 0);

    w.OperationModeAction(2);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "&Verify");
    EXPECT_EQ(w.frmP->lngNumPassed + w.frmP->lngNumFailed, 1) << "one device verified";

    const int statusLines = w.frmP->cboStatus->count();
    w.OperationModeAction(tabs->count() + 1);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "&Verify");
    EXPECT_EQ(w.frmP->cboStatus->count(), statusLines) << "no other operation runs in its place";
    w.Form_Unload();
}

TEST(ToolsMenu, SetProgrammerIdRereadsTheTypeOnlyWhenTheDialogSaysSo)
{
    LoadedMain m(true);
    frmMain& w = *m.main;
    w.pgmrData().udtPgmrType = 20;
    m.engine.setResult(DispId::ProgrammerType, 21);
    m.engine.setResult(DispId::SetProgrammerIdDialog, false);
    control<QAction>(w, "mnuSetProgrammerID")->trigger();
    EXPECT_EQ(w.pgmrData().udtPgmrType, 20);
    m.engine.setResult(DispId::SetProgrammerIdDialog, true);
    control<QAction>(w, "mnuSetProgrammerID")->trigger();
    EXPECT_EQ(w.pgmrData().udtPgmrType, 21);

    // Each of the engine's own dialogs is all its entry does.
    for (const auto& [entry, member] : {std::pair{"mnuPowerSupply", "ShowPowerSupplyDialog"},
                                        std::pair{"mnuSocketModuleCounter", "ShowSocketModuleCounter"}}) {
        m.engine.clearCalls();
        control<QAction>(w, entry)->trigger();
        EXPECT_EQ(m.engine.callNames(), QStringList{member}) << entry;
    }
}

TEST(ToolsMenu, OptimizationKeepsTheCentreOfRotationUnlessCancelled)
{
    LoadedMain m(true);
    frmMain& w = *m.main;
    w.pgmrData().bEnableCenterOfRotation = false;
    testModalRunner().queue([](QDialog& d) {
        d.findChild<QCheckBox*>("chkCenterOfRotation")->setChecked(true);
        d.findChild<QPushButton*>("cmdOK")->click();
    });
    control<QAction>(w, "mnuOptimization")->trigger();
    EXPECT_TRUE(w.pgmrData().bEnableCenterOfRotation);
    control<QAction>(w, "mnuOptimization")->trigger(); // nothing queued: cancelled
    EXPECT_TRUE(w.pgmrData().bEnableCenterOfRotation);
}

TEST(DemoEngineDialogs, ProgrammerIdPowerSupplyAndSocketCounter)
{
    DemoEngine engine;
    const int before = engine.ProgrammerType();
    testModalRunner().queue([](QDialog& d) { d.accept(); });
    EXPECT_FALSE(engine.SetProgrammerIdDialog()) << "OK on the same identity changes nothing";
    testModalRunner().queue([](QDialog& d) {
        auto* list = d.findChild<QComboBox*>("cboProgrammerId");
        list->setCurrentIndex(list->findData(21));
        d.accept();
    });
    EXPECT_TRUE(engine.SetProgrammerIdDialog());
    EXPECT_EQ(engine.ProgrammerType(), 21);
    EXPECT_TRUE(engine.AlternateFamily());
    EXPECT_FALSE(engine.SetProgrammerIdDialog()) << "cancelled";
    EXPECT_EQ(engine.ProgrammerType(), 21);
    engine.SelectProgrammerModel(before);

    testModalRunner().queue([](QDialog& d) {
        d.findChild<QDoubleSpinBox*>("spnVcc")->setValue(3.3);
        d.accept();
    });
    EXPECT_EQ(engine.ShowPowerSupplyDialog(), 0);
    double shown = 0;
    testModalRunner().queue([&](QDialog& d) {
        shown = d.findChild<QDoubleSpinBox*>("spnVcc")->value();
        d.reject();
    });
    engine.ShowPowerSupplyDialog();
    EXPECT_DOUBLE_EQ(shown, 3.3) << "the level set before is kept";

    ASSERT_EQ(engine.LoadAlgorithmDatabase("corvanealg.db"), 0);
    QString device = "27C256";
    ASSERT_EQ(engine.SelectDeviceByName(device), 0);
    for (int i = 0; i < 2; ++i) {
        int blank = 4;
        EXPECT_EQ(engine.RunOperation(blank, false, false), 0);
    }
    QString total, sinceReset;
    testModalRunner().queue([&](QDialog& d) {
        auto& counter = static_cast<SocketModuleCounterDialog&>(d);
        total = counter.lblTotal->text();
        d.findChild<QPushButton*>("btnReset")->click();
        d.accept();
    });
    engine.ShowSocketModuleCounter();
    EXPECT_EQ(total, "2");
    quint32 t1 = 0, s1 = 9, t2 = 0, s2 = 9;
    EXPECT_EQ(engine.GetSocketModuleCounters(1, t1, s1, t2, s2), 0);
    EXPECT_EQ(t1, 2u);
    EXPECT_EQ(s1, 0u) << "reset by the dialog";
}

TEST(HelpMenu, TechSupportShowsTheContactValuesAndAboutOnlyThePicture)
{
    LoadedMain m;
    frmMain& w = *m.main;
    QString title, text;
    testModalRunner().queue([&](QDialog& d) {
        title = d.windowTitle();
        text = static_cast<frmTechSupport&>(d).lblContact->text();
        d.accept();
    });
    control<QAction>(w, "mnuTechSupport")->trigger();
    EXPECT_EQ(title, "Tech Support");
    EXPECT_TRUE(text.startsWith("To contact Technical support:"));
    for (const char* value : {"+1 (800) 555-0142", "+1 (503) 555-0187", "+1 (503) 555-0190", "support@tessaly.example"})
        EXPECT_TRUE(text.contains(value)) << value;

    int labels = -1;
    testModalRunner().queue([&](QDialog& d) {
        title = d.windowTitle();
        labels = d.findChildren<QLabel*>().size();
        d.accept();
    });
    control<QAction>(w, "mnuAbout")->trigger();
    EXPECT_EQ(testModalRunner().shown(), (QStringList{"frmTechSupport", "frmAbout"}));
    EXPECT_EQ(title, "About Ostrand-03");
    EXPECT_EQ(labels, 0) << "the picture and OK, no text";
}

TEST(ExtraProgressWindow, ShowsForLongStepsWhileTheMainWindowWaits)
{
    LoadedMain m;
    frmMain& w = *m.main;
    w.ShowExtraProgress("File Loading");
    frmExtraProgress& progress = w.extraProgress();
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.windowTitle(), "File Loading");
    EXPECT_FALSE(w.isEnabled());
    w.ExtraProgressPercentage(250);
    EXPECT_EQ(progress.lblPercent->text(), "48%");
    w.HideExtraProgress();
    EXPECT_FALSE(progress.isVisible());
    EXPECT_FALSE(progress.bShowing);
    EXPECT_TRUE(w.isEnabled());
}

TEST(Shutdown, RunsInOrderAndKeepsThePlacementWhenMinimized)
{
    {
        SettingsStore store;
        store.writeInt("Settings", "MainLeft", 1500);
        store.writeInt("Settings", "MainTop", 900);
        store.writeInt("Settings", "MainWidth", 7000);
        store.writeInt("Settings", "MainHeight", 5000);
        store.sync();
    }
    RecordingEngine engine;
    StartupValues startup;
    {
        frmMain w(engine, startup);
        w.Form_Load();
        w.txtNumCopies->setText("12");
        w.showMinimized();
        engine.clearCalls();
        w.Form_Unload();
    }
    const QStringList calls = engine.callNames();
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.first(), "StopDataCapture");
    EXPECT_EQ(calls.last(), "ShutdownEngine");

    SettingsStore store;
    EXPECT_EQ(store.readInt("Device", "NumDevices", 0), 12);
    EXPECT_EQ(store.readInt("Settings", "MainLeft", 0), 1500);
    EXPECT_EQ(store.readInt("Settings", "MainTop", 0), 900);
    EXPECT_EQ(store.readInt("Settings", "MainWidth", 0), 7000);
    EXPECT_EQ(store.readInt("Settings", "MainHeight", 0), 5000);

    const QStringList lines = logLines();
    const qsizetype first = lines.indexOf(QRegularExpression(".*  Application Tessaly is being shut down!$"));
    ASSERT_GE(first, 0);
    EXPECT_TRUE(lines[first + 1].endsWith("  System has been shut down successfully!"));
}
