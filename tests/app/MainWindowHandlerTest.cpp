// The main window with an automated-handler control hosted: the settings it
// hands over at load and reads back at shutdown, connecting by handler type,
// the Quantity box in Skua mode, the handler's status texts while the program
// shuts down, and the closing refusal during a handler session.

#include "FakeAutoHandler.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "frmMain.h"
#include "frmProgram.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kSkua = QStringLiteral("Skuahdlr");

QString stored(const QString& section, const QString& key)
{
    return SettingsStore().readText(section, key, QStringLiteral("<missing>"));
}

void storeSettings(int handlerType, const QString& serialNumber)
{
    SettingsStore store;
    store.writeInt(QStringLiteral("Handler"), QStringLiteral("Type"), handlerType);
    store.writeText(kSkua, QStringLiteral("Serial Number"), serialNumber);
    ASSERT_TRUE(store.sync());
}

// A started main window hosting the fake control (declared first: it outlives the window).
struct Station {
    RecordingEngine engine;
    StartupValues startup;
    FakeAutoHandler handler;
    std::unique_ptr<frmMain> main;

    void start()
    {
        main = std::make_unique<frmMain>(engine, startup);
        main->setAutoHandler(&handler);
        main->Form_Load();
        ASSERT_FALSE(main->blnTerminate);
    }
    void stop()
    {
        main->close();
        main.reset();
    }
};

} // namespace

TEST(MainWindowHandler, StoredSettingsAreHandedOverAtLoadInOrderAndReadBackAtShutdown)
{
    {
        SettingsStore store;
        store.writeText(kSkua, QStringLiteral("Primary Source"), QStringLiteral("TRAY1"));
        store.writeText(kSkua, QStringLiteral("Alternate Source"), QStringLiteral("TRAY2"));
        store.writeText(kSkua, QStringLiteral("Primary Destination"), QStringLiteral("BIN1"));
        store.writeText(kSkua, QStringLiteral("Alternate Destination"), QStringLiteral("BIN2"));
        store.writeText(kSkua, QStringLiteral("Marker"), QStringLiteral("ACME"));
        store.writeText(kSkua, QStringLiteral("Package"), QStringLiteral("PLCC44"));
        store.writeText(kSkua, QStringLiteral("DoRejectAlignment"), QStringLiteral("FALSE"));
        store.writeText(kSkua, QStringLiteral("LgrAuto File Directory"), QStringLiteral("/jobs/auto"));
        store.writeText(kSkua, QStringLiteral("LgrInline File Name"), QStringLiteral("LINE-4"));
        store.writeText(kSkua, QStringLiteral("bDoTADTest"), QStringLiteral("False"));
        store.writeText(kSkua, QStringLiteral("System Check"), QStringLiteral("TRUE"));
        store.writeText(kSkua, QStringLiteral("bEnableMarkEditor"), QStringLiteral("True"));
        ASSERT_TRUE(store.sync());
    }
    Station s;
    s.start();
    ASSERT_NE(s.handler.sink(), nullptr) << "the container answers the control's events";
    const QStringList expected{"PrimarySource(TRAY1)",
                               "AlternateSource(TRAY2)",
                               "PrimaryDestination(BIN1)",
                               "AlternateDestination(BIN2)",
                               "MarkerName(ACME)",
                               "PackageName(PLCC44)",
                               "RejectAlignment(false)",
                               "SetAdvanceTapeAtStart(false)",
                               "SystemCheck(0)",
                               "SerialNumber(SNSkua)",
                               "LgrAutoDirectory(/jobs/auto)",
                               "MarkEditorEnabled(true)",
                               "LgrInlineJobName(LINE-4)"};
    EXPECT_EQ(s.handler.calls.mid(0, expected.size()), expected);
    EXPECT_EQ(s.main->markerTarget(), &s.handler);
    s.handler.labelEditor3 = false;
    EXPECT_FALSE(s.main->labelEditorVersion3());

    // The handler's own changes are what the shutdown stores.
    s.handler.primarySource = "SHUTTLE3";
    s.handler.packageName = "TSOP48";
    s.handler.lgrAutoDirectory = "/jobs/other";
    s.handler.lgrInlineJobName = "LINE-9";
    s.handler.systemCheck = 3;
    s.handler.rejectAlignment = true;
    s.handler.serialNumber = "HX6-1";
    s.stop();
    EXPECT_EQ(s.handler.sink(), nullptr) << "the container is gone";
    EXPECT_EQ(stored(kSkua, "Primary Source"), "SHUTTLE3");
    EXPECT_EQ(stored(kSkua, "Alternate Source"), "TRAY2");
    EXPECT_EQ(stored(kSkua, "Package"), "TSOP48");
    EXPECT_EQ(stored(kSkua, "LgrAuto File Directory"), "/jobs/other");
    EXPECT_EQ(stored(kSkua, "LgrInline File Name"), "LINE-9");
    EXPECT_EQ(stored(kSkua, "System Check"), "3");
    EXPECT_EQ(stored(kSkua, "DoRejectAlignment"), "True");
    EXPECT_EQ(stored(kSkua, "bDoTADTest"), "False");
    EXPECT_EQ(stored(kSkua, "Serial Number"), "SNSkua") << "no handler configured: the stored number stays";
}

TEST(MainWindowHandler, ConnectionFollowsTheHandlerType)
{
    struct Case {
        const char* name;
        int type;
        QString serial;
        bool reachable;
        QStringList connection;
        int typeAfter;
    } cases[] = {
        {"none", 0, "SNSkua", true, {"CloseAutoHandler", "CloseInlineHandler"}, 0},
        {"HX-80",
         2,
         "SN-80",
         true,
         {"CenterOfRotation(false)", "MarkEditorEnabled(false)", "CloseInlineHandler", "SerialNumber(SN-80)",
          "OpenAutoHandler"},
         2},
        {"inline of another series", 3, "SNSkua", true, {"CenterOfRotation(false)", "MarkEditorEnabled(false)"}, 3},
        {"inline",
         3,
         "HX6-01",
         true,
         {"CenterOfRotation(false)", "MarkEditorEnabled(false)", "CloseAutoHandler", "OpenInlineHandler"},
         3},
        {"unreachable inline",
         3,
         "HX6-01",
         false,
         {"CenterOfRotation(false)", "MarkEditorEnabled(false)", "CloseAutoHandler", "OpenInlineHandler",
          "CloseInlineHandler"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeSettings(c.type, c.serial);
        {
            SettingsStore store;
            store.writeBool(kSkua, QStringLiteral("bEnableCenterOfRotation"), true);
            ASSERT_TRUE(store.sync());
        }
        Station s;
        s.handler.inlineReachable = c.reachable;
        s.handler.serialNumber = c.serial;
        s.start();
        // The connection steps follow the settings handed over.
        const int from = s.handler.calls.indexOf("LgrInlineJobName()") + 1;
        EXPECT_EQ(s.handler.calls.mid(from, c.connection.size()), c.connection)
            << s.handler.calls.join(", ").toStdString();
        EXPECT_EQ(s.main->pgmrData().udtHandlerType, c.typeAfter);
        s.stop();
        EXPECT_EQ(stored("Handler", "Type"), QString::number(c.typeAfter));
        EXPECT_EQ(stored(kSkua, "Serial Number"), c.serial);
    }
}

TEST(MainWindowHandler, TheQuantityBoxFollowsTheHandlerInSkuaMode)
{
    storeSettings(1, "SN-70");
    Station s;
    s.handler.quantity = 40;
    s.start();
    s.handler.clearCalls();
    s.main->txtNumCopies->setText("25");
    EXPECT_EQ(s.handler.calls, QStringList{"Quantity(25)"});
    s.main->txtNumCopies->setText("abc");
    EXPECT_EQ(s.main->txtNumCopies->text(), "25") << "the handler's quantity comes back";

    // The handler's own quantity reaches the box through its events.
    s.handler.sink()->QuantityNotice(60);
    EXPECT_EQ(s.main->lngNumCopies, 60);
    s.stop();
}

TEST(MainWindowHandler, WhileShuttingDownHandlerTextsAreLoggedButSessionEventsIgnored)
{
    Station s;
    s.start();
    frmProgram& program = *s.main->frmP;
    const int statusLines = program.cboStatus->count();
    s.handler.sink()->StatusTextNotice("Tray 1 <empty>");
    EXPECT_EQ(program.cboStatus->count(), statusLines + 1);

    s.main->bEnableEvent = false;
    s.handler.sink()->SessionStartedNotice();
    s.handler.sink()->StatusTextNotice("Tray 2 empty");
    s.handler.sink()->LogTextNotice("Handler parked");
    EXPECT_FALSE(s.main->pgmrData().blnInAction);
    EXPECT_EQ(program.cboStatus->count(), statusLines + 1);
    s.main->bEnableEvent = true;
    s.stop();

    const QString log = TestEnvironment::logLines().join('\n');
    EXPECT_TRUE(log.contains("Status Text Tray 1 <empty>")) << log.toStdString();
    EXPECT_TRUE(log.contains("Status Text Tray 2 empty"));
    EXPECT_TRUE(log.contains("Handler parked"));
}

TEST(MainWindowHandler, TheWindowDoesNotCloseDuringAHandlerSession)
{
    for (bool heron : {false, true}) {
        storeSettings(2, "SN-80");
        Station s;
        s.start();
        (heron ? s.handler.heronRunning : s.handler.skuaRunning) = true;
        testPrompter().reset();
        s.handler.clearCalls();
        EXPECT_FALSE(s.main->close());
        EXPECT_TRUE(s.handler.calls.contains("AbortHandlerSession"));
        EXPECT_EQ(testPrompter().messages().size(), 1);
        s.handler.skuaRunning = s.handler.heronRunning = false;
        s.stop();
    }
}

TEST(MainWindowHandler, ASessionOfTheProgramRunsOnTheHandlerAndStopDisablesIt)
{
    storeSettings(3, "HX6-01");
    Station s;
    s.engine.setResult(DispId::IsConcurrent, true);
    s.engine.setResult(DispId::SiteCount, 2);
    s.start();
    ASSERT_EQ(s.main->pgmrData().udtHandlerType, 3);
    frmProgram& program = *s.main->frmP;
    s.main->lngNumCopies = 5;
    s.handler.boardsToDo = 4;
    s.handler.passedBoards = 3;
    s.handler.rejectedBoards = 1;
    s.handler.visionInspection = 1;
    s.handler.session = [&](int) {
        program.btnStop_Click();
        return 0;
    };
    QString summary;
    testModalRunner().queue([&](QDialog& d) {
        summary = d.findChild<QTextEdit*>("rtfReport")->toPlainText();
        d.reject();
    });
    s.handler.clearCalls();
    program.StartConcurrentRun();
    EXPECT_EQ(s.handler.calls, (QStringList{"RunHandlerSession(5)", "HandlerEnabled(0)"}));
    EXPECT_TRUE(summary.contains("Boards To Do:\t\t\t4")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("Total Boards Processed:\t\t\t4"));
    EXPECT_TRUE(summary.contains("2D Vision Inspection Statistics"));
    EXPECT_TRUE(summary.contains("vision.prg"));
    s.stop();
}
