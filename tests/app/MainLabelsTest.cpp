// The main window's label procedures: they reach the label printer with the
// engine's family and the handler's editor version, and its lines land in the
// session log.

#include "LabelPrinter.h"
#include "RecordingEngine.h"
#include "RecordingLabelServices.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "frmMain.h"

#include <gtest/gtest.h>

TEST(MainLabels, TheProceduresDriveTheStartedEditor)
{
    RecordingEngine engine;
    engine.setResult(DispId::AlternateFamily, true);
    StartupValues startup;
    frmMain main(engine, startup);
    main.Form_Load();
    RecordingKeystrokeSink sink;
    RecordingProgramStarter starter;
    sink.windows.insert(4242, 7);
    sink.copied = QStringLiteral("LOT 42");
    main.setLabelServices(sink, starter);

    main.InitLabelerPrint(QStringLiteral("tube.lbx"));
    main.SetLabelerText(QStringLiteral("LOT 7"));
    EXPECT_EQ(main.GetLabelText(), "LOT 42");
    main.MoveLabelText(2);
    main.OpenLabelFile(QStringLiteral("reel.lbx"));
    main.PrintLabel();
    main.SaveLabelFile();
    main.ExitPrintApp();

    // Version 3.1 (no handler control chooses otherwise), in its folder, as
    // the engine is of the alternate family.
    ASSERT_EQ(starter.starts.size(), 1);
    EXPECT_EQ(starter.starts[0].program, "C:\\Program Files\\brother\\Ptouch31\\Ptedit3.exe");
    EXPECT_EQ(starter.starts[0].workingFolder, "C:\\Program Files\\brother\\Ptouch31");
    EXPECT_EQ(sink.keys(),
              (QStringList{"^A", "^V", "^(A)", "^(C)", "^(A)", "%(E)", "S", "{LEFT}", "^(O)", "^V", "{ENTER}", "^(P)",
                           "{ENTER}", "^S", "%(F)", "X"}));
    EXPECT_TRUE(main.labelPrinter().labelEditorClosed());
    QStringList logged;
    for (const QString& line : TestEnvironment::logLines())
        if (line.contains("SendKeys")) {
            EXPECT_GT(line.indexOf("  SendKeys"), 0) << "time-stamped: " << line.toStdString();
            logged << line.mid(line.indexOf("SendKeys"));
        }
    EXPECT_EQ(logged,
              (QStringList{"SendKeys(Ctrl + A)", "SendKeys(Ctrl + C)", "SendKeys(Ctrl + O)", "SendKeys(Ctrl + V)",
                           "SendKeys(Enter)", "SendKeys(Ctrl + P)", "SendKeys(Enter)", "SendKeys('X')"}));
    main.Form_Unload();
}
