// The program's answers to the automated-handler control's events: which
// procedure or engine member each reaches, what goes back, which events are
// dropped while the program shuts down, and the site-box, pin-count, job,
// folder and marker answers.

#include "AutoHandlerBridge.h"
#include "AutoHandlerHost.h"
#include "FakeAutoHandler.h"
#include "FakeProgramHost.h"
#include "PanelFixture.h"
#include "ScriptedPrompter.h"
#include "frmProgram.h"

#include <QComboBox>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// The main window as the bridge sees it: records what the events reach.
class RecordingHost : public AutoHandlerHost {
public:
    RecordingHost(frmProgram& window, ProgrammerClass& data)
        : m_window(window)
        , m_data(data)
    { }

    bool enabled = true;
    QStringList calls;
    QString folder = "/opt/tessaly";
    int loadResult = 0;

    bool eventsEnabled() override { return enabled; }
    frmProgram* programWindow() override { return &m_window; }
    ProgrammerClass* settingsObject() override { return &m_data; }
    void WriteLogInfo(const QString& text, bool stamp) override { calls << (stamp ? "log+ " : "log ") + text; }
    void HandlerStatusText(const QString& text) override { calls << "status " + text; }
    void EnableMenu(bool on) override { calls << QString("EnableMenu(%1)").arg(on); }
    void ShowQuantity(int q) override { calls << QString("ShowQuantity(%1)").arg(q); }
    void CheckQuantity() override { calls << "CheckQuantity"; }
    QString programFolder() override { return folder; }
    void SaveSerialNumber(const QString& s) override { calls << "SaveSerialNumber(" + s + ")"; }
    void LoadLgrAutoFile(const QString& name, int& r) override
    {
        calls << "LoadLgrAutoFile(" + name + ")";
        r = loadResult;
    }
    void SaveLgrAutoFile(const QString& name, int&) override { calls << "SaveLgrAutoFile(" + name + ")"; }
    void LoadLgrInlineFile(const QString& name, int&, bool parse) override
    {
        calls << QString("LoadLgrInlineFile(%1,%2,%3)").arg(name, m_data.strLgrInlineJobName).arg(parse);
    }
    void SaveLgrInlineFile(const QString& name, int&) override { calls << "SaveLgrInlineFile(" + name + ")"; }
    bool LgrConversionPrompt() override
    {
        calls << "LgrConversionPrompt";
        return true;
    }
    void LoadJobCommand() override { calls << "LoadJobCommand"; }
    void RequestUpdateMarkerSettings() override { calls << "RequestUpdateMarkerSettings"; }
    void InitLabelerPrint(const QString& f) override { calls << "InitLabelerPrint(" + f + ")"; }
    QString GetLabelText() override { return "LOT 7"; }
    void SetLabelerText(const QString& t) override { calls << "SetLabelerText(" + t + ")"; }
    void MoveLabelText(int d) override { calls << QString("MoveLabelText(%1)").arg(d); }
    void OpenLabelFile(const QString& f) override { calls << "OpenLabelFile(" + f + ")"; }
    void PrintLabel() override { calls << "PrintLabel"; }
    void SaveLabelFile() override { calls << "SaveLabelFile"; }
    void ExitPrintApp() override { calls << "ExitPrintApp"; }

private:
    frmProgram& m_window;
    ProgrammerClass& m_data;
};

struct AutoBridge : testing::Test {
    CapabilityEngine engine;
    FakeProgramHost programHost{engine};
    frmProgram form{engine, programHost};
    FakeAutoHandler control;
    RecordingHost host{form, programHost.data};
    AutoHandlerBridge bridge{engine, control, host};

    void SetUp() override
    {
        form.Form_Load();
        engine.clearCalls();
        testPrompter().reset();
    }

    // A memory with Program, Read and Blank tabs, its tab of that key selected.
    void selectDeviceTab(const QString& key)
    {
        for (const auto& [id, value] : Caps{{DispId::DeviceName, "27C256"},
                                            {DispId::CanProgram, true},
                                            {DispId::CanRead, true},
                                            {DispId::CanBlankCheck, true},
                                            {DispId::SelectDeviceByName, 0}})
            engine.setResult(id, value);
        form.SelectDevice("27C256");
        for (int p = 1; p <= form.tabOperation->count(); ++p) {
            form.SelectTab(p);
            if (form.panel().tabs().at(p)->key == key)
                break;
        }
        engine.clearCalls();
    }
};

} // namespace

TEST_F(AutoBridge, WhileEventsAreOffOnlyTheAlwaysAnsweredEventsReachTheProgram)
{
    host.enabled = false;
    engine.setResult(DispId::SiteCount, 8);
    engine.setResult(DispId::MasterSiteId, 3);
    engine.setResult(DispId::SitesPerModule, 4);
    engine.setResult(DispId::ConcludeRun, 5);
    engine.setResult(DispId::HandlerSiteValueA, 6);
    engine.setResult(DispId::HandlerEngineCheck, -1);
    engine.setResult(DispId::ProgrammerDescription, "CX-8 Concurrent");
    engine.setResult(DispId::AlgConfigValue, "0x1C");

    // Gated: results stay as the control passed them and nothing is called.
    int count = -1, master = -1, perModule = -1, conclude = -1, state = -1, init = -1, setA = -1, module = -1;
    QVariant valueA = "kept";
    bool check = false;
    QString moduleText;
    bridge.SessionStartedNotice();
    bridge.SiteCountRequest(count);
    bridge.MasterSiteRequest(master);
    bridge.SitesPerModuleRequest(perModule);
    bridge.ConcludeRunRequest(conclude);
    bridge.SiteBoxStateRequest(1, state);
    bridge.InitOperationRequest(init);
    bridge.SiteValueARequest(1, valueA);
    bridge.EngineCheckRequest(1, check);
    bridge.EngineSetAValueNotice(2, setA);
    bridge.EngineSetBNotice(3);
    bridge.SocketModuleRequest(1, module, moduleText, module);
    bridge.QuantityNotice(9);
    bridge.QuantityCheckNotice();
    bridge.AskJobIdRequest();
    EXPECT_EQ((QList<int>{count, master, perModule, conclude, state, init, setA, module}),
              (QList<int>{-1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(valueA, "kept");
    EXPECT_FALSE(check);
    EXPECT_TRUE(engine.calls().isEmpty()) << engine.callNames().join(", ").toStdString();
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(", ").toStdString();
    EXPECT_TRUE(testPrompter().messages().isEmpty());

    // Always answered.
    int pins = 0, noJob = 0, repeatable = -1, empty = -1;
    QString text, folder;
    bridge.MasterSiteQuery(master);
    bridge.ProgrammerTextRequest(text);
    bridge.PinCountRequest(pins);
    bridge.ProgramFolderRequest(folder);
    bridge.NoJobRequest(noJob);
    bridge.RepeatableRequest(repeatable);
    bridge.BufferEmptyRequest(empty);
    bridge.PassVariantNotice(4);
    bridge.StatusTextNotice("Tray 1 empty");
    bridge.LogTextNotice("Picked 4");
    bridge.JobTimeNotice(1, QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    bridge.JobTimeNotice(2, QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
    EXPECT_EQ(master, 3);
    EXPECT_EQ(text, "CX-8 Concurrent");
    EXPECT_EQ(pins, 28);
    EXPECT_EQ(folder, "/opt/tessaly/");
    EXPECT_EQ(noJob, -1);
    EXPECT_EQ(repeatable, form.ActionIsRepeatable(form.udtAction()) ? 1 : 0);
    EXPECT_EQ(empty, 0);
    EXPECT_EQ(engine.callsOf(DispId::HandlerPassVariant).first().args, QVariantList{4});
    EXPECT_EQ(form.dtmJobStart, QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    EXPECT_EQ(form.dtmJobEnd, QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
    ASSERT_EQ(host.calls.size(), 2);
    EXPECT_EQ(host.calls[0], "status Tray 1 empty");
    EXPECT_TRUE(host.calls[1].startsWith("log+ Picked 4"));
}

TEST_F(AutoBridge, SessionAndEngineEventsWhileEventsAreOn)
{
    engine.setResult(DispId::SiteCount, 8);
    engine.setResult(DispId::MasterSiteId, 2);
    engine.setResult(DispId::SitesPerModule, 4);
    engine.setResult(DispId::ConcludeRun, 5);
    engine.setResult(DispId::HandlerSiteValueB, "b");
    engine.setResult(DispId::HandlerEngineQueryA, 11);
    engine.setResult(DispId::HandlerEngineShort, 12);
    engine.setResult(DispId::QuerySiteStatus, 139);
    engine.setResult(DispId::GetSocketModuleId, 0);

    int count = 0, master = 0, perModule = 0, conclude = 0, setB = -1, status = 0, module = -1, moduleStatus = 0;
    QVariant valueB, queryA, shortValue;
    QString moduleText;
    bridge.SiteCountRequest(count);
    bridge.MasterSiteRequest(master);
    bridge.SitesPerModuleRequest(perModule);
    bridge.ConcludeRunRequest(conclude);
    bridge.SiteValueBRequest(3, valueB);
    bridge.EngineQueryARequest(7, queryA);
    bridge.EngineShortRequest(shortValue);
    bridge.EngineSetBValueNotice(8, setB);
    bridge.SocketModuleRequest(5, moduleStatus, moduleText, module);
    bridge.SiteStatusRequest(4, status);
    EXPECT_EQ((QList<int>{count, master, perModule, conclude, setB, module}), (QList<int>{8, 2, 4, 5, 0, 0}));
    EXPECT_EQ(valueB, "b");
    EXPECT_EQ(queryA, 11);
    EXPECT_EQ(shortValue, 12);
    EXPECT_EQ(engine.callsOf(DispId::HandlerSiteValueB).first().args, QVariantList{3});
    EXPECT_EQ(engine.callsOf(DispId::HandlerEngineQueryA).first().args, QVariantList{7});
    EXPECT_EQ(engine.callsOf(DispId::HandlerEngineSetB).first().args, QVariantList{8});
    EXPECT_EQ(engine.callsOf(DispId::GetSocketModuleId).first().args.first(), 5);
    EXPECT_EQ(status, 139);
    EXPECT_FALSE(form.blnStopClicked) << "the handler stops its own session";

    bridge.SessionStartedNotice();
    EXPECT_TRUE(programHost.data.blnInAction);
    bridge.QuantityNotice(12);
    bridge.QuantityCheckNotice();
    EXPECT_EQ(host.calls, (QStringList{"EnableMenu(0)", "ShowQuantity(12)", "CheckQuantity"}));
}

TEST_F(AutoBridge, SiteBoxStatesInTheHandlersNumbering)
{
    engine.setResult(DispId::SiteCount, 4);
    bridge.OperationBeganNotice();
    ASSERT_EQ(form.siteBoxCount(), 4);
    struct Case {
        int display, state;
    } cases[] = {{1, 2}, {2, 3}, {4, 1}, {0, 0}, {3, 0}};
    for (const Case& c : cases) {
        form.siteBox(2).setDisplayState(c.display);
        int state = -1;
        bridge.SiteBoxStateRequest(3, state);
        EXPECT_EQ(state, c.state) << c.display;
    }

    form.siteBox(0).setDisplayState(2);
    int first = -1;
    bridge.SiteBoxStateRequest(0, first);
    EXPECT_EQ(first, 3) << "site 0 reads the first box";

    for (int wrong : {5, -1}) {
        testPrompter().reset();
        int state = 7;
        bridge.SiteBoxStateRequest(wrong, state);
        EXPECT_EQ(state, 7);
        ASSERT_EQ(testPrompter().messages().size(), 1);
        const PromptRecord box = testPrompter().messages()[0];
        EXPECT_EQ(box.text, QString("Wrong site info! Site: %1").arg(wrong));
        EXPECT_EQ(box.title, "SiteBox");
        EXPECT_EQ(box.icon, PromptIcon::Error);
    }
}

TEST(AutoHandlerBridgePins, PinCountTextsReadAsDecimalOrHexadecimal)
{
    struct Case {
        const char* text;
        int count;
    } cases[] = {{"28", 28}, {"0x1C", 28}, {"0X1c", 28}, {" 44 ", 44},  {"abc", 0},
                 {"", 0},    {"0x", 0},    {"0xZZ", 0},  {"28 pins", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(AutoHandlerBridge::PinCountFromText(c.text), c.count) << c.text;
}

TEST_F(AutoBridge, AReadSessionMarksTheBufferAsTheDevicesContent)
{
    engine.setResult(DispId::BufferChecksum, 0xBEEF);
    engine.setResult(DispId::BufferSize, 0x8000);
    engine.setResult(DispId::IsConcurrent, true);
    programHost.data.udtHandlerType = 2;

    selectDeviceTab("PROGRA&M");
    int empty = -1;
    bridge.BufferEmptyRequest(empty);
    EXPECT_EQ(empty, 0);
    engine.setResult(DispId::BufferSize, 0);
    bridge.BufferEmptyRequest(empty);
    EXPECT_EQ(empty, 1) << "a program session with nothing to write";

    int init = -1;
    bridge.InitOperationRequest(init);
    EXPECT_NE(form.BufferTypeGetName(), "<Device Content>");

    selectDeviceTab("REA&D");
    bridge.BufferEmptyRequest(empty);
    EXPECT_EQ(empty, 0) << "a read needs no data";
    engine.setResult(DispId::BufferSize, 0x8000);
    programHost.data.strFileName = "old.hex";
    bridge.InitOperationRequest(init);
    EXPECT_EQ(form.BufferTypeGetName(), "<Device Content>");
    EXPECT_EQ(form.BufferTypeGetType(), 2);
    EXPECT_TRUE(programHost.data.strFileName.isEmpty());
    EXPECT_FALSE(programHost.data.blnBufferEmpty);
    EXPECT_EQ(programHost.data.lngFileCSum, 0xBEEF);
    EXPECT_EQ(programHost.data.lngFileSize, 0x8000);
}

TEST_F(AutoBridge, JobsSerialNumberAndLabelsReachTheMainWindow)
{
    int noJob = 5;
    bridge.NoJobRequest(noJob);
    EXPECT_EQ(noJob, -1) << "before any job";
    programHost.data.strJobName = "/jobs/lot7.corvane";
    bridge.NoJobRequest(noJob);
    EXPECT_EQ(noJob, 0);

    host.enabled = false; // all of these are answered during shutdown too
    host.loadResult = 3;
    int result = -1;
    bridge.LoadLgrAutoFileRequested("/jobs/a.lgrauto", result);
    EXPECT_EQ(result, 3);
    bridge.SaveLgrAutoFileRequested("/jobs/b.lgrauto", result);
    bridge.LoadLgrInlineFileRequested("LINE-4", result);
    bridge.SaveLgrInlineFileRequested("LINE-5", result);
    bridge.LoadJobRequested();
    bridge.MarkerUpdateRequest();
    programHost.data.strSerialNumber = "SNSkua";
    QString serial;
    bridge.SerialNumberRequest(serial);
    EXPECT_EQ(serial, "SNSkua");
    bridge.SerialNumberNotice("HX6-0042");
    EXPECT_EQ(programHost.data.strSerialNumber, "HX6-0042");
    QString label;
    bridge.InitLabelerRequest("lot.lbx");
    bridge.GetLabelTextRequest(label);
    bridge.SetLabelTextRequest("LOT 8");
    bridge.MoveLabelTextRequest(3);
    bridge.OpenLabelFileRequest("other.lbx");
    bridge.PrintLabelRequest();
    bridge.SaveLabelFileRequest();
    bridge.ExitLabelerRequest();
    EXPECT_EQ(label, "LOT 7");
    EXPECT_EQ(host.calls,
              (QStringList{"LoadLgrAutoFile(/jobs/a.lgrauto)", "SaveLgrAutoFile(/jobs/b.lgrauto)",
                           "LoadLgrInlineFile(LINE-4,LINE-4,1)", "LgrConversionPrompt", "SaveLgrInlineFile(LINE-5)",
                           "LoadJobCommand", "RequestUpdateMarkerSettings", "SaveSerialNumber(HX6-0042)",
                           "InitLabelerPrint(lot.lbx)", "SetLabelerText(LOT 8)", "MoveLabelText(3)",
                           "OpenLabelFile(other.lbx)", "PrintLabel", "SaveLabelFile", "ExitPrintApp"}));

    int size = 0;
    QString value;
    bridge.WriteJobValueRequest("Skua", "Tray", 2, "", 5, "TRAY1");
    bridge.ReadJobValueRequest("Skua", "Tray", 2, "", size, value);
    EXPECT_EQ(engine.callsOf(DispId::WriteJobValue).first().args, (QVariantList{"Skua", "Tray", 2, "", 5, "TRAY1"}));
    EXPECT_EQ(engine.callsOf(DispId::ReadJobValue).first().args.mid(0, 4), (QVariantList{"Skua", "Tray", 2, ""}));
}

TEST_F(AutoBridge, ProgramFolderEndsInOneSeparator)
{
    for (const QString& stored : {QString("/opt/tessaly"), QString("/opt/tessaly/")}) {
        host.folder = stored;
        QString path;
        bridge.ProgramFolderRequest(path);
        EXPECT_EQ(path, "/opt/tessaly/");
    }
}

TEST_F(AutoBridge, MarkerLinesGoToTheHandlerAndChangesAreFound)
{
    for (int line = 0; line < 3; ++line)
        engine.MarkerLineText(line, QString("LINE %1").arg(line));
    bridge.MarkerLinesRequest();
    EXPECT_EQ(control.markerLines, (QStringList{"LINE 0", "LINE 1", "LINE 2"}));

    struct Case {
        const char* name;
        QString engineLine;
        QStringList handlerLines;
        QString eraseFlag;
        bool handlerErases;
        int changed;
    } cases[] = {
        {"all equal", "ABC", {"ABC", "ABC", "ABC"}, "N", false, 0},
        {"one line differs", "ABC", {"ABC", "ABD", "ABC"}, "N", false, 1},
        {"empty engine lines are not compared", "", {"X", "Y", "Z"}, "N", false, 0},
        {"erase flag differs", "ABC", {"ABC", "ABC", "ABC"}, "Y", false, 1},
        {"erase flag on both", "ABC", {"ABC", "ABC", "ABC"}, "Y", true, 0},
    };
    for (const Case& c : cases) {
        engine.setResult(DispId::MarkerLineCompare, c.engineLine);
        engine.setResult(DispId::MarkerEditFlag, c.eraseFlag);
        control.handlerMarkerLines = c.handlerLines;
        control.eraseBeforeMark = c.handlerErases;
        int changed = 5;
        bridge.MarkerChangedRequest(changed);
        EXPECT_EQ(changed, c.changed) << c.name;
    }
}
