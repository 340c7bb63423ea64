// What the main window tells the operator about a session it cannot keep: a
// settings file the store refused and a session log that cannot be written.

#include "Paths.h"
#include "RecordingEngine.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "frmMain.h"
#include "frmProgram.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(MainWindowFaults, ARefusedSettingsFileIsLoggedListedAndShown)
{
    // A folder where the settings file should be.
    ASSERT_TRUE(QDir().mkpath(SettingsStore::userFilePath()));
    RecordingEngine engine;
    StartupValues startup;
    frmMain main(engine, startup);
    main.Form_Load();
    ASSERT_FALSE(main.blnTerminate);

    const QString refusal = SettingsStore(SettingsStore::userFilePath()).refusal();
    ASSERT_FALSE(refusal.isEmpty());
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].title, "Settings");
    EXPECT_EQ(testPrompter().messages()[0].text, refusal);
    EXPECT_EQ(testPrompter().messages()[0].icon, PromptIcon::Warning);
    EXPECT_NE(main.frmP->cboStatus->findText(refusal), -1);
    EXPECT_EQ(TestEnvironment::logLines().filter("  " + SessionLog::escapeOutside(refusal)).size(), 1);
    main.close();
}

TEST(MainWindowFaults, ALogThatCannotBeWrittenIsListedAndShownOnce)
{
    RecordingEngine engine;
    StartupValues startup;
    frmMain main(engine, startup);
    main.Form_Load();
    ASSERT_TRUE(testPrompter().messages().isEmpty());

    // The log folder is replaced by a file: neither the log nor its fallback can be written.
    ASSERT_TRUE(QDir(Paths::logFolder()).removeRecursively());
    QFile blocker(Paths::logFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    main.WriteLogInfo("lost", true);
    main.WriteLogInfo("lost too", true);

    const QString text = main.sessionLog().writeFailureText();
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].title, "Session Log");
    EXPECT_EQ(testPrompter().messages()[0].text, text);
    EXPECT_EQ(testPrompter().messages()[0].icon, PromptIcon::Warning);
    EXPECT_EQ(main.frmP->cboStatus->currentText(), text);
    main.close();
}
