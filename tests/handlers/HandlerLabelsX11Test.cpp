// A label printed at the end of a handler session, for real: our handler
// control with label printing set on its window, the bridge and the main
// window on the demo engine, and the stand-in label editor driven through the
// X11 keystroke sink on a virtual display (tests/handlers/on-virtual-display).
// Skipped without an X11 display or xdotool.

#include "CorvaneSkuaAutoHandler.h"
#include "DemoEngine.h"
#include "frmMain.h"
#include "frmProgram.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "SiteBoxWidget.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "TestHelpers.h"
#include "X11KeystrokeSink.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using testhelpers::readLines;
using testhelpers::selectModel;
using testhelpers::waitForLine;

const QString kFakeEditor = QStringLiteral(TESSALY_FAKE_LABEL_EDITOR);

} // namespace

TEST(HandlerLabelsX11, ASessionWithLabelPrintingOnPrintsTheCountsInTheEditor)
{
    if (!X11KeystrokeSink::available())
        GTEST_SKIP() << "no X11 display with xdotool";
    const QString temp = TestEnvironment::tempRoot();
    const QString record = temp + QStringLiteral("/record.txt");
    const QString folder = temp + QStringLiteral("/Ptouch 31");
    ASSERT_TRUE(QDir().mkpath(folder));
    qputenv("TESSALY_FAKE_EDITOR_RECORD", QFile::encodeName(record));
    {
        SettingsStore store;
        store.writeInt("Handler", "Type", 2);
        store.writeText("Skuahdlr", "Serial Number", "SNSkua");
        store.writeText("LabelEditor", "Program31", kFakeEditor);
        store.writeText("LabelEditor", "Folder31", folder);
        // The launcher runs the editor as its child process and ends it should the test fail.
        store.writeText("LabelEditor", "Launcher", "timeout 60");
        ASSERT_TRUE(store.sync());
    }

    DemoEngine engine;
    StartupValues startup;
    CorvaneSkuaAutoHandler handler;
    SiteBoxWidgetFactory siteBoxes;
    if (!selectModel(engine, "CX-8") || !engine.IsConcurrent())
        GTEST_SKIP() << "the demo engine has no concurrent CX-8 programmer";
    frmMain main(engine, startup);
    main.setAutoHandler(&handler);
    main.setSiteBoxFactory(&siteBoxes);
    main.Form_Load();
    main.show();
    ASSERT_EQ(handler.connection(), CorvaneSkuaAutoHandler::Connection::Skua);
    handler.setScript({});
    main.frmP->SelectDevice("27C256");

    // As an operator sets it on the handler's window.
    const QString labelFile = temp + QStringLiteral("/My Labels/tube 1.lbx");
    handler.chkPrintLabels->setChecked(true);
    handler.txtLabelFile->setText(labelFile);
    main.txtNumCopies->setText("3");
    testModalRunner().queue([](QDialog& d) { d.findChild<QPushButton*>("btnOK")->click(); });
    handler.cmdStart->click();
    ASSERT_TRUE(waitForLine(record, "exit")) << readLines(record).join('\n').toStdString();

    const QString cwd = engine.AlternateFamily() ? folder : QDir::currentPath();
    EXPECT_EQ(readLines(record),
              (QStringList{"arg " + labelFile, "cwd " + cwd, "key Ctrl+A", "key Ctrl+V", "paste Passed: 3 Failed: 0",
                           "key Ctrl+P", "key Return", "key Alt+F", "key X", "exit"}));
    EXPECT_EQ(handler.PassedCount(), 3);
    EXPECT_EQ(testModalRunner().shown(), QStringList{"frmJobSummary"});
    main.Form_Unload();
}
