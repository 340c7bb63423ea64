// Data capture on the main window, over a recording engine and a fake host:
// switching recording with its buttons, tag and caption, the capture and
// report files and folders with their captions, demo mode, and the runs of
// auto compare that end early.

#include "CaptureHost.h"
#include "DataCaptureCommands.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class FakeCaptureHost : public CaptureHost {
public:
    RecordingEngine recorder;
    SettingsStore store;
    ProgrammerClass settings{recorder, store};
    QStringList status, log, events; // events: suffix, caption, abort, ...
    QString suffix;
    QList<std::optional<QString>> folders;

    ProgrammerEngine& engine() override { return recorder; }
    ProgrammerClass& pgmrData() override { return settings; }
    void WriteLogInfo(const QString& text, bool) override { log << text; }
    void AddStatusTextLine(const QString& text) override { status << text; }
    void AddSuffix(const QString& s, bool) override { suffix = s; }
    void UpdateFormCaption() override { events << "caption"; }
    void SelectTab(int position) override { events << QStringLiteral("tab %1").arg(position); }
    void SetQuantityText(const QString& text) override { events << "quantity " + text; }
    void AbortCommand() override { events << "abort"; }
    void PressActionButton() override { events << "action"; }
    void SetHandlerStateInfo() override { events << "handler"; }
    bool LoadJob(const QString& path) override
    {
        events << "load " + path;
        return true;
    }
    std::optional<QString> ChooseFolder(const QString&) override
    {
        return folders.isEmpty() ? std::nullopt : folders.takeFirst();
    }
    void DoEvents() override { }
    QWidget* dialogParent() override { return nullptr; }
};

struct CommandsFixture {
    FakeCaptureHost host;
    QAction mnuFileName{"&File Name"}, mnuCapture{"&Capture"}, mnuJobPath{"&Job Path"},
        mnuDataCaptureFilePath{"File &Path"}, mnuAutoCompare{"&Auto Compare"}, mnuDCReportFile{"&Report File"};
    QWidget toolbar; // the buttons' frame, as on the main window
    QToolButton cmdAutoCompare{&toolbar}, cmdRec{&toolbar}, cmdStopDC{&toolbar};
    std::unique_ptr<DataCaptureCommands> dc;

    CommandsFixture()
    {
        testPrompter().reset();
        testModalRunner().reset();
        mnuCapture.setCheckable(true);
        cmdStopDC.setProperty("tag", QStringLiteral("None"));
        cmdStopDC.setEnabled(false);
        dc = std::make_unique<DataCaptureCommands>(
            CaptureControls{&mnuFileName, &mnuCapture, &mnuJobPath, &mnuDataCaptureFilePath, &mnuAutoCompare,
                            &mnuDCReportFile, &cmdAutoCompare, &cmdRec, &cmdStopDC},
            host);
        dc->connectControls();
    }
    void jobReady()
    {
        host.recorder.setResult(DispId::ManualJobReady, true);
        host.settings.strJobName = QStringLiteral("/jobs/a.corvane");
    }
    QString tag() const { return cmdStopDC.property("tag").toString(); }
};

} // namespace

TEST(CaptureCommandsTest, RecordingNeedsAStoredJob)
{
    CommandsFixture f;
    f.host.settings.strJobName = QStringLiteral("/jobs/a.corvane"); // named, but not loaded or saved
    f.mnuCapture.trigger();
    EXPECT_FALSE(f.mnuCapture.isChecked());
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].text,
              QStringLiteral("Please save or load a corvane job file before recording the data."));
    EXPECT_EQ(testPrompter().messages()[0].title, QStringLiteral("Job"));
    EXPECT_FALSE(f.host.recorder.called(DispId::StartDataCapture));
}

// The record button switches recording on (buttons, tag, caption suffix) and
// the stop button aborts the running command and switches it off again.
TEST(CaptureCommandsTest, RecordAndStop)
{
    CommandsFixture f;
    f.jobReady();
    f.cmdRec.click();
    EXPECT_TRUE(f.dc->InDataCapture());
    EXPECT_FALSE(f.cmdRec.isEnabled());
    EXPECT_TRUE(f.cmdStopDC.isEnabled());
    EXPECT_FALSE(f.cmdAutoCompare.isEnabled());
    EXPECT_EQ(f.tag(), QStringLiteral("Rec"));
    EXPECT_EQ(f.host.suffix, QStringLiteral(" {Recording Data}"));
    EXPECT_TRUE(f.host.recorder.called(DispId::StartDataCapture));
    EXPECT_TRUE(f.dc->IsRec());

    f.cmdStopDC.click();
    EXPECT_FALSE(f.dc->InDataCapture());
    EXPECT_TRUE(f.host.events.contains("abort"));
    EXPECT_TRUE(f.cmdRec.isEnabled());
    EXPECT_FALSE(f.cmdStopDC.isEnabled());
    EXPECT_TRUE(f.cmdAutoCompare.isEnabled());
    EXPECT_EQ(f.tag(), QStringLiteral("None"));
    EXPECT_EQ(f.host.suffix, QString());
    EXPECT_TRUE(f.host.recorder.called(DispId::StopDataCapture));
    EXPECT_FALSE(f.dc->IsRec());

    // The menu entry switches the same way.
    f.mnuCapture.trigger();
    EXPECT_TRUE(f.mnuCapture.isChecked());
    f.mnuCapture.trigger();
    EXPECT_FALSE(f.mnuCapture.isChecked());
}

// A capture file set without prompting restarts recording into it; one
// chosen from the menu switches recording off. The caption shows what the
// engine reports.
TEST(CaptureCommandsTest, CaptureFileWhileRecording)
{
    CommandsFixture f;
    f.jobReady();
    f.cmdRec.click();
    f.host.recorder.clearCalls();
    f.dc->SetDataCaptureFileName(QStringLiteral("/cap/new.dat"), false);
    EXPECT_EQ(f.host.recorder.callNames(),
              QStringList({"DataCaptureFileName", "DataCaptureFileName", "StartDataCapture"}));
    EXPECT_EQ(f.mnuFileName.text(), QStringLiteral("&File Name    /cap/new.dat"));
    EXPECT_EQ(f.host.settings.strDataCaptureFileName, QStringLiteral("/cap/new.dat"));
    EXPECT_TRUE(f.dc->InDataCapture());

    f.mnuFileName.trigger(); // cancelled: nothing changes
    EXPECT_TRUE(f.dc->InDataCapture());
    EXPECT_EQ(f.host.settings.strDataCaptureFileName, QStringLiteral("/cap/new.dat"));

    testPrompter().queueFileName(QStringLiteral("/cap/chosen.dat"));
    f.mnuFileName.trigger();
    EXPECT_EQ(f.host.settings.strDataCaptureFileName, QStringLiteral("/cap/chosen.dat"));
    EXPECT_FALSE(f.dc->InDataCapture());
    EXPECT_EQ(f.tag(), QStringLiteral("None"));
}

// A report file in a folder that does not exist is refused with a box and a
// log line, and the chooser comes back.
TEST(CaptureCommandsTest, ReportFileAndFolders)
{
    CommandsFixture f;
    const QString missing = TestEnvironment::tempRoot() + QStringLiteral("/none/r.txt");
    const QString good = TestEnvironment::tempRoot() + QStringLiteral("/r.txt");
    testPrompter().queueFileName(missing);
    testPrompter().queueFileName(good);
    f.mnuDCReportFile.trigger();
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].text, QStringLiteral("Cannot find the the directory of ") + missing);
    EXPECT_EQ(testPrompter().messages()[0].title, QStringLiteral("Report File"));
    EXPECT_EQ(f.host.log, QStringList({QStringLiteral("Error Message: Cannot find the the directory of ") + missing}));
    EXPECT_EQ(f.host.settings.strDataCaptureReportFileName, good);
    EXPECT_EQ(f.mnuDCReportFile.text(), QStringLiteral("&Report File    ") + good);

    f.host.folders = {QStringLiteral("/jobs"), std::nullopt, QStringLiteral("/captures")};
    f.mnuJobPath.trigger();
    f.mnuDataCaptureFilePath.trigger(); // cancelled
    EXPECT_EQ(f.mnuDataCaptureFilePath.text(), QStringLiteral("File &Path"));
    f.mnuDataCaptureFilePath.trigger();
    EXPECT_EQ(f.mnuJobPath.text(), QStringLiteral("&Job Path   /jobs"));
    EXPECT_EQ(f.mnuDataCaptureFilePath.text(), QStringLiteral("File &Path   /captures"));
    EXPECT_EQ(f.host.settings.strDataCaptureJobPath, QStringLiteral("/jobs"));
    EXPECT_EQ(f.host.recorder.DataCaptureFilePath(), QStringLiteral("/captures"));
}

TEST(CaptureCommandsTest, DemoModeAndItsFailure)
{
    CommandsFixture f;
    f.host.settings.udtParallelPort = 2;
    f.dc->SetDemoMode(7);
    EXPECT_EQ(f.host.settings.udtParallelPort, 0);
    EXPECT_EQ(f.host.settings.udtPgmrType, 7);
    EXPECT_EQ(f.host.recorder.callsOf(DispId::SelectProgrammerModel).value(0).args, QVariantList({7}));
    EXPECT_TRUE(f.host.events.contains("caption") && f.host.events.contains("handler"));
    EXPECT_TRUE(f.host.status.isEmpty());

    f.host.recorder.setResult(DispId::ParallelPort, 1); // the port does not change
    f.dc->SetDemoMode(7);
    EXPECT_EQ(f.host.status, QStringList({"Failed to set the demo mode."}));
    EXPECT_EQ(f.host.log, QStringList({"Failed to set the demo mode."}));
}

// With no job file under the job path the run reports "No file is valid..."
// and shows no viewer; the station (port, type, model, novice mode) and the
// buttons and tag are as they were.
TEST(CaptureCommandsTest, AutoCompareWithoutJobsRestoresTheStation)
{
    CommandsFixture f;
    const QString report = TestEnvironment::tempRoot() + QStringLiteral("/report.txt");
    f.host.settings.strDataCaptureReportFileName = report;
    f.host.settings.strDataCaptureJobPath = TestEnvironment::tempRoot() + QStringLiteral("/emptyjobs");
    QDir().mkpath(f.host.settings.strDataCaptureJobPath);
    f.host.settings.udtParallelPort = 2;
    f.host.settings.udtPgmrType = 13;
    f.host.settings.bNoviceMode = true;
    f.host.recorder.ParallelPort(2);
    f.host.recorder.NoviceMode(true);
    f.cmdStopDC.setProperty("tag", QStringLiteral("none"));

    f.cmdAutoCompare.click();
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].text,
              QStringLiteral("No file is valid. Please make sure the directory is correct."));
    EXPECT_EQ(testPrompter().messages()[0].title, QStringLiteral("Result"));
    EXPECT_TRUE(testModalRunner().shown().isEmpty());
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("\r\nNo file is valid. Please make sure the directory is correct.\r\n"));
    EXPECT_TRUE(f.host.log.contains("Set the Novice Mode to be false."));
    EXPECT_TRUE(f.host.events.contains("tab 1") && f.host.events.contains("quantity 1"));
    EXPECT_EQ(f.host.recorder.callsOf(DispId::ShowMessages).last().args, QVariantList({true}));

    EXPECT_EQ(f.host.settings.udtParallelPort, 2);
    EXPECT_EQ(f.host.settings.udtPgmrType, 13);
    EXPECT_TRUE(f.host.settings.bNoviceMode);
    EXPECT_EQ(f.host.recorder.ParallelPort(), 2);
    EXPECT_TRUE(f.host.recorder.NoviceMode());
    EXPECT_EQ(f.tag(), QStringLiteral("none"));
    EXPECT_TRUE(f.cmdRec.isEnabled() && f.cmdAutoCompare.isEnabled());
    EXPECT_FALSE(f.cmdStopDC.isEnabled());
}

TEST(CaptureCommandsTest, AutoCompareStopsWhenTheReportCannotBeCreated)
{
    CommandsFixture f;
    f.host.settings.strDataCaptureReportFileName = TestEnvironment::tempRoot() + QStringLiteral("/no/dir/r.txt");
    f.dc->AutoCompare();
    const QString text = QStringLiteral("Cannot create the report file. Please check if the directory exists and no "
                                        "other application is using the file.");
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages()[0].text, text);
    EXPECT_EQ(testPrompter().messages()[0].title, QStringLiteral("Report File"));
    EXPECT_EQ(f.host.log, QStringList({QStringLiteral("Error Message: ") + text}));
    EXPECT_FALSE(f.host.recorder.called(DispId::ShowMessages));
    EXPECT_FALSE(f.host.recorder.called(DispId::SelectProgrammerModel));
}
