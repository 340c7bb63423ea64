#include "ConfigurationCommands.h"
#include "ConfigurationHost.h"
#include "DirDialog.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"
#include "Twips.h"
#include "frmConfigure.h"
#include "frmOptimization.h"
#include "frmOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

QString b(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// An engine with a list of programmer model names.
class ModelEngine : public RecordingEngine {
public:
    QStringList names;
    QString ProgrammerModelName(int index) override
    {
        RecordingEngine::ProgrammerModelName(index);
        return names.value(index);
    }
};

class FakeHost : public ConfigurationHost {
public:
    explicit FakeHost(ProgrammerClass*& data)
        : m_data(data)
    { }

    void SaveCurrentComboBoxStrings() override { calls << QStringLiteral("SaveCurrentComboBoxStrings"); }
    void CheckNewComboBoxStringsAgainstOld(bool changed) override
    {
        calls << QStringLiteral("CheckNewComboBoxStringsAgainstOld(%1)").arg(b(changed));
    }
    void UpdateFormCaption() override { calls << QStringLiteral("UpdateFormCaption"); }
    void RefreshAll() override { calls << QStringLiteral("RefreshAll"); }
    void DisableCheckboxesAsNecessary() override { calls << QStringLiteral("DisableCheckboxesAsNecessary"); }
    void WriteLogInfo(const QString& text, bool) override { log << text; }
    void SetHandlerStateInfo() override { calls << QStringLiteral("SetHandlerStateInfo"); }
    void SetLgrMode(bool operatorMode) override
    {
        calls << QStringLiteral("SetLgrMode(%1)").arg(b(operatorMode));
        // Leaving operator mode needs the password; refusedPassword plays a wrong one.
        if (operatorMode || !refusePassword)
            m_data->bOperatorMode = operatorMode;
    }
    void ApplyOperatorModeControls() override { calls << QStringLiteral("ApplyOperatorModeControls"); }
    void ApplySupervisorModeControls() override { calls << QStringLiteral("ApplySupervisorModeControls"); }
    bool ForeignTitle() const override { return foreignTitle; }
    bool TapeLoaderFlag() const override { return tapeLoader; }
    void SetTapeLoaderFlag(bool on) override { tapeLoaderWritten = on; }
    bool HandlerRejectAlignment() override { return rejectAlignment; }
    void SetHandlerRejectAlignment(bool on) override { rejectAlignmentWritten = on; }
    bool HandlerSkipEmptyTrayPockets() override { return skipEmpty; }
    void SetHandlerSkipEmptyTrayPockets(bool on) override { skipEmptyWritten = on; }
    void HandlerSetAdvanceTapeAtStart(bool on) override { advanceTapeWritten = on; }

    QStringList calls;
    QStringList log;
    bool refusePassword = false;
    bool foreignTitle = false;
    bool tapeLoader = true;
    bool rejectAlignment = true;
    bool skipEmpty = false;
    // What the Options command wrote to the handler settings; nothing unless written.
    std::optional<bool> tapeLoaderWritten;
    std::optional<bool> rejectAlignmentWritten;
    std::optional<bool> skipEmptyWritten;
    std::optional<bool> advanceTapeWritten;

private:
    ProgrammerClass*& m_data;
};

template <typename T>
T* child(QObject& parent, const char* name)
{
    T* w = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void click(QObject& dialog, const char* name)
{
    if (auto* b = child<QPushButton>(dialog, name))
        b->click();
}

class ConfigureTest : public testing::Test {
protected:
    ConfigureTest()
    {
        for (int i = 0; i < 22; ++i)
            engine.names << QStringLiteral("RX-%1").arg(200 + i * 10);
        engine.names[20] = QStringLiteral("BR-1");
        engine.names[21] = QStringLiteral("BR-2");
        engine.setResult(DispId::ProgrammerModelCount, 22);
        engine.setResult(DispId::ProgrammerType, 13);
        engine.setResult(DispId::ParallelPort, 0);
        data = pgmrData.get();
    }

    QString application(const char* key)
    {
        return SettingsStore().readText(QStringLiteral("Application"), QLatin1String(key), QStringLiteral("<missing>"));
    }

    ModelEngine engine;
    SettingsStore store;
    std::unique_ptr<ProgrammerClass> pgmrData = std::make_unique<ProgrammerClass>(engine, store);
    ProgrammerClass* data = nullptr;
    FakeHost host{data};
};

} // namespace

TEST_F(ConfigureTest, OpensWithItsControlsAndTheStoredChoices)
{
    store.writeText(QStringLiteral("Application"), QStringLiteral("AutoSaveLgr_Dir"),
                    QStringLiteral("/reports <b>x</b>"));
    pgmrData->blnAutoBufLoad = true;
    engine.setResult(DispId::ParallelPort, 2);
    frmConfigure dialog(engine, *pgmrData, store, host);

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Configure"));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog.pos(), QPoint(Twips::toPixels(2000), Twips::toPixels(1000)));
    struct Text {
        const char* name;
        QString text;
    };
    for (const Text& t :
         {Text{"optNovice", QStringLiteral("&Novice")}, Text{"optExperienced", QStringLiteral("&Experienced")},
          Text{"chkJobID", QStringLiteral("Enable Job &ID")},
          Text{"AutoSaveLgr_Check", QStringLiteral("Enable Auto Save &Job Summary Report")},
          Text{"chkAutoBufLoad", QStringLiteral("&Auto Load Buffer at Startup")},
          Text{"DirBrowser", QStringLiteral("...")}, Text{"cmdOK", QStringLiteral("&OK")},
          Text{"cmdCancel", QStringLiteral("&Cancel")}}) {
        auto* w = child<QAbstractButton>(dialog, t.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->text(), t.text) << t.name;
    }
    EXPECT_EQ(child<QGroupBox>(dialog, "fraUserMode")->title(), QStringLiteral(" User Mode "));
    EXPECT_EQ(child<QGroupBox>(dialog, "fraAutoSave")->title(), QStringLiteral("Auto Save Job Summary Report"));
    EXPECT_EQ(child<QLabel>(dialog, "lblAutoSaveDir")->text(), QStringLiteral("Auto Save Directory:"));
    EXPECT_TRUE(dialog.cmdOK->isDefault());
    EXPECT_FALSE(dialog.chkAutoBufLoad->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.chkAutoBufLoad->isChecked());

    QStringList ports;
    for (int i = 0; i < dialog.cboLPTPort->count(); ++i)
        ports << dialog.cboLPTPort->itemText(i);
    EXPECT_EQ(
        ports,
        (QStringList{QStringLiteral("DEMO"), QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3")}));
    EXPECT_EQ(dialog.cboLPTPort->currentText(), QStringLiteral("LPT2"));
    EXPECT_FALSE(dialog.Run().has_value()) << "closed without OK";
    EXPECT_TRUE(dialog.AutoSaveLgr_Check->isChecked()) << "\"1\" by default in this dialog";
    EXPECT_FALSE(dialog.chkJobID->isChecked());
    EXPECT_EQ(dialog.AutoSaveLgr_Dir->text(), QStringLiteral("/reports <b>x</b>"));
    EXPECT_TRUE(dialog.AutoSaveLgr_Dir->isReadOnly());
    EXPECT_TRUE(dialog.optNovice->isChecked());
    EXPECT_EQ(dialog.cboProgrammerModel->count(), 20);
    EXPECT_EQ(dialog.cboProgrammerModel->currentText(), QStringLiteral("RX-330"));
}

TEST_F(ConfigureTest, ModelCodesDoNotShiftWhenAlternateModelsAreLeftOut)
{
    // An early entry bearing an alternate model's name is left out as well.
    engine.names[5] = QStringLiteral("BR-1");
    engine.setResult(DispId::ProgrammerType, 7);
    testModalRunner().queue([](QDialog& d) {
        auto& dialog = static_cast<frmConfigure&>(d);
        EXPECT_EQ(dialog.cboProgrammerModel->count(), 19);
        EXPECT_EQ(dialog.cboProgrammerModel->currentText(), QStringLiteral("RX-270"));
        EXPECT_EQ(dialog.cboProgrammerModel->findText(QStringLiteral("BR-1")), -1);
        dialog.cboProgrammerModel->setCurrentIndex(dialog.cboProgrammerModel->findText(QStringLiteral("RX-390")));
        click(dialog, "cmdOK");
    });
    RunConfigureCommand(engine, *pgmrData, store, host);

    EXPECT_EQ(pgmrData->udtPgmrType, 19);
    const QList<EngineCall> selected = engine.callsOf(DispId::SelectProgrammerModel);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].args.value(0).toInt(), 19);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("CheckNewComboBoxStringsAgainstOld(true)")));
}

TEST_F(ConfigureTest, TheAlternateFamilyOffersOnlyItsTwoModels)
{
    struct Case {
        int current;
        bool foreign;
        QString selected;
        int stored;
    };
    for (const Case& c : {Case{21, false, QStringLiteral("BR-2"), 21}, Case{20, false, QStringLiteral("BR-1"), 20},
                          Case{13, true, QStringLiteral("BR-1"), 20}}) {
        engine.setResult(DispId::ProgrammerType, c.current);
        host.foreignTitle = c.foreign;
        testModalRunner().queue([&c](QDialog& d) {
            auto& dialog = static_cast<frmConfigure&>(d);
            EXPECT_EQ(dialog.cboProgrammerModel->count(), 2);
            EXPECT_EQ(dialog.cboProgrammerModel->itemText(0), QStringLiteral("BR-1"));
            EXPECT_EQ(dialog.cboProgrammerModel->currentText(), c.selected);
            click(dialog, "cmdOK");
        });
        RunConfigureCommand(engine, *pgmrData, store, host);
        EXPECT_EQ(pgmrData->udtPgmrType, c.stored) << c.current;
    }
}

TEST_F(ConfigureTest, OkInSupervisorModeAppliesTheChoicesAndWritesTheApplicationKeys)
{
    const QString reports = TestEnvironment::dataRoot();
    testModalRunner().queue([](QDialog& d) {
        auto& dialog = static_cast<frmConfigure&>(d);
        dialog.cboLPTPort->setCurrentIndex(0);
        dialog.optExperienced->setChecked(true);
        dialog.AutoSaveLgr_Check->setChecked(false);
        dialog.chkJobID->setChecked(true);
        click(dialog, "DirBrowser");
        click(dialog, "cmdOK");
    });
    testModalRunner().queue([reports](QDialog& d) {
        auto& picker = static_cast<DirDialog&>(d);
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("AutoSave Ledgerline Directory Browser"));
        picker.ChangeFolder(reports);
        click(picker, "cmdOK");
    });
    RunConfigureCommand(engine, *pgmrData, store, host);

    EXPECT_EQ(testModalRunner().shown(), (QStringList{QStringLiteral("frmConfigure"), QStringLiteral("DirDialog")}));
    EXPECT_FALSE(pgmrData->bNoviceMode);
    EXPECT_EQ(pgmrData->udtParallelPort, 0);
    EXPECT_EQ(engine.callsOf(DispId::ParallelPort).last().args.value(0).toInt(), 0);
    EXPECT_EQ(engine.callsOf(DispId::NoviceMode).last().args.value(0).toBool(), false);
    EXPECT_EQ(application("AutoSaveLgr_Enable"), QStringLiteral("0"));
    EXPECT_EQ(application("JobID_Enable"), QStringLiteral("1"));
    EXPECT_EQ(application("AutoSaveLgr_Dir"), reports);
    EXPECT_EQ(host.calls,
              (QStringList{QStringLiteral("SaveCurrentComboBoxStrings"), QStringLiteral("UpdateFormCaption"),
                           QStringLiteral("SetHandlerStateInfo"), QStringLiteral("ApplySupervisorModeControls"),
                           QStringLiteral("RefreshAll"), QStringLiteral("DisableCheckboxesAsNecessary"),
                           QStringLiteral("CheckNewComboBoxStringsAgainstOld(false)")}));
}

TEST_F(ConfigureTest, OperatorModeHidesTheJobControlsAndWritesNoApplicationKeys)
{
    pgmrData->bOperatorMode = true;
    testModalRunner().queue([](QDialog& d) {
        auto& dialog = static_cast<frmConfigure&>(d);
        for (QWidget* w : {static_cast<QWidget*>(dialog.AutoSaveLgr_Check),
                           static_cast<QWidget*>(dialog.AutoSaveLgr_Dir), static_cast<QWidget*>(dialog.DirBrowser),
                           static_cast<QWidget*>(dialog.lblAutoSaveDir), static_cast<QWidget*>(dialog.chkJobID)})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        click(dialog, "cmdOK");
    });
    RunConfigureCommand(engine, *pgmrData, store, host);

    EXPECT_TRUE(host.calls.contains(QStringLiteral("ApplyOperatorModeControls")));
    EXPECT_FALSE(host.calls.contains(QStringLiteral("ApplySupervisorModeControls")));
    for (const char* key : {"AutoSaveLgr_Enable", "AutoSaveLgr_Dir", "JobID_Enable"})
        EXPECT_EQ(application(key), QStringLiteral("<missing>")) << key;
}

TEST_F(ConfigureTest, ANewProgrammerLeavesOperatorModeOnlyThroughThePasswordSwitch)
{
    // Port DEMO at load, LPT1 chosen: the programmer's own mode applies.
    pgmrData->bOperatorMode = true;
    engine.setResult(DispId::ProgrammerOperatorMode, false);
    host.refusePassword = true;
    testModalRunner().queue([](QDialog& d) {
        static_cast<frmConfigure&>(d).cboLPTPort->setCurrentIndex(1);
        click(d, "cmdOK");
    });
    RunConfigureCommand(engine, *pgmrData, store, host);

    EXPECT_TRUE(host.calls.contains(QStringLiteral("SetLgrMode(false)")));
    EXPECT_TRUE(pgmrData->bOperatorMode) << "a refused password keeps operator mode";
    EXPECT_TRUE(host.calls.contains(QStringLiteral("ApplyOperatorModeControls")));
    EXPECT_EQ(application("JobID_Enable"), QStringLiteral("<missing>"));

    // The other way needs no password.
    host.calls.clear();
    pgmrData->bOperatorMode = false;
    engine.setResult(DispId::ParallelPort, 0);
    engine.setResult(DispId::ProgrammerOperatorMode, true);
    testModalRunner().queue([](QDialog& d) {
        static_cast<frmConfigure&>(d).cboLPTPort->setCurrentIndex(3);
        click(d, "cmdOK");
    });
    RunConfigureCommand(engine, *pgmrData, store, host);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("SetLgrMode(true)")));
    EXPECT_TRUE(pgmrData->bOperatorMode);
}

TEST_F(ConfigureTest, TheSameProgrammerOnTheSamePortKeepsTheProgramsMode)
{
    engine.setResult(DispId::ParallelPort, 1);
    engine.setResult(DispId::ProgrammerIdentity, QStringLiteral("ID-1"));
    engine.setResult(DispId::ProgrammerOperatorMode, true);
    testModalRunner().queue([](QDialog& d) { click(d, "cmdOK"); });
    RunConfigureCommand(engine, *pgmrData, store, host);
    EXPECT_FALSE(engine.called(DispId::ProgrammerOperatorMode));
    EXPECT_FALSE(pgmrData->bOperatorMode);
}

TEST_F(ConfigureTest, AFailureDuringOkShowsTheMasterSiteMessageAndKeepsTheDialogOpen)
{
    engine.onCall = [](const EngineCall& call) {
        if (call.id == DispId::SelectProgrammerModel)
            throw std::runtime_error("model switch failed");
    };
    bool stillOpen = false;
    testModalRunner().queue([&stillOpen](QDialog& d) {
        click(d, "cmdOK");
        stillOpen = d.isVisible() && d.result() != QDialog::Accepted;
        click(d, "cmdCancel");
    });
    RunConfigureCommand(engine, *pgmrData, store, host);
    engine.onCall = nullptr;

    EXPECT_TRUE(stillOpen);
    const QList<PromptRecord> boxes = testPrompter().messages();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("The master site number is out of range!"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("Master Site Error"));
    EXPECT_EQ(boxes[0].icon, PromptIcon::Error);
    ASSERT_EQ(host.log.size(), 1);
    EXPECT_TRUE(host.log[0].contains(QStringLiteral("model switch failed")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is restored";
    EXPECT_FALSE(host.calls.contains(QStringLiteral("CheckNewComboBoxStringsAgainstOld(false)")));
}

TEST_F(ConfigureTest, CancelChangesNothing)
{
    testModalRunner().queue([](QDialog& d) {
        static_cast<frmConfigure&>(d).cboLPTPort->setCurrentIndex(3);
        click(d, "cmdCancel");
    });
    RunConfigureCommand(engine, *pgmrData, store, host);
    EXPECT_FALSE(engine.called(DispId::SelectProgrammerModel));
    EXPECT_EQ(engine.callsOf(DispId::ParallelPort).size(), 1) << "read at load, never set";
    EXPECT_EQ(pgmrData->udtParallelPort, 0);
    EXPECT_EQ(application("AutoSaveLgr_Enable"), QStringLiteral("<missing>"));
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("RefreshAll"), QStringLiteral("DisableCheckboxesAsNecessary")}));
}

TEST_F(ConfigureTest, ASkuaHandlerForcesExperiencedMode)
{
    pgmrData->udtHandlerType = 2;
    pgmrData->bNoviceMode = true;
    frmConfigure dialog(engine, *pgmrData, store, host);
    EXPECT_FALSE(pgmrData->bNoviceMode);
    EXPECT_TRUE(dialog.optExperienced->isChecked());
    EXPECT_FALSE(dialog.optNovice->isEnabled());

    pgmrData->udtHandlerType = 3;
    pgmrData->bNoviceMode = true;
    frmConfigure inline3(engine, *pgmrData, store, host);
    EXPECT_TRUE(inline3.optNovice->isChecked());
    EXPECT_TRUE(inline3.optNovice->isEnabled());
}

namespace {

class OptionsTest : public ConfigureTest {
protected:
    int shownHeight = 0;
};

} // namespace

TEST_F(OptionsTest, WithoutAHandlerOnlyTheProgrammerRowsShowAndOkReachesTheEngine)
{
    engine.setResult(DispId::BeepOn, false);
    engine.setResult(DispId::ElapsedTimeOn, true);
    engine.setResult(DispId::ChipPinMatch, 3);
    testModalRunner().queue([this](QDialog& d) {
        auto& dialog = static_cast<frmOptions&>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("User Options"));
        EXPECT_TRUE(dialog.fraBeep.off->isChecked());
        EXPECT_TRUE(dialog.fraETime.on->isChecked());
        EXPECT_TRUE(dialog.fraChipPin.on->isChecked());
        EXPECT_FALSE(dialog.fraSkipEmpty.frame->isVisible());
        EXPECT_FALSE(dialog.fraTADTest.frame->isVisible());
        EXPECT_FALSE(dialog.fraRejectAlign.frame->isVisible());
        shownHeight = dialog.height();
        dialog.fraBeep.on->setChecked(true);
        dialog.fraETime.off->setChecked(true);
        dialog.fraChipPin.off->setChecked(true);
        click(dialog, "cmdOK");
    });
    RunOptionsCommand(engine, *pgmrData, host);

    EXPECT_EQ(engine.callsOf(DispId::BeepOn).last().args, QVariantList{true});
    EXPECT_EQ(engine.callsOf(DispId::ElapsedTimeOn).last().args, QVariantList{false});
    EXPECT_EQ(engine.callsOf(DispId::SetChipPinMatch).last().args, QVariantList{false});
    EXPECT_TRUE(pgmrData->bBeepOn);
    EXPECT_FALSE(pgmrData->bMatchChipPinAndSocket);
    EXPECT_EQ(host.calls,
              (QStringList{QStringLiteral("UpdateFormCaption"), QStringLiteral("RefreshAll"),
                           QStringLiteral("DisableCheckboxesAsNecessary")}));

    // The same dialog with a handler is 1665 twips taller.
    pgmrData->udtHandlerType = 1;
    const int withoutHandler = shownHeight;
    testModalRunner().queue([this](QDialog& d) {
        shownHeight = d.height();
        click(d, "cmdCancel");
    });
    RunOptionsCommand(engine, *pgmrData, host);
    EXPECT_EQ(shownHeight - withoutHandler, 3 * Twips::toPixels(555));
    EXPECT_NEAR(shownHeight - withoutHandler, Twips::toPixels(1665), 2);
}

TEST_F(OptionsTest, WithAHandlerItsChoicesAreShownAndHandedBack)
{
    pgmrData->udtHandlerType = 2;
    host.rejectAlignment = false;
    host.skipEmpty = true;
    host.tapeLoader = true;
    testModalRunner().queue([](QDialog& d) {
        auto& dialog = static_cast<frmOptions&>(d);
        EXPECT_TRUE(dialog.fraSkipEmpty.frame->isVisible());
        EXPECT_TRUE(dialog.fraSkipEmpty.on->isChecked());
        EXPECT_TRUE(dialog.fraTADTest.on->isChecked());
        EXPECT_TRUE(dialog.fraRejectAlign.off->isChecked());
        dialog.fraSkipEmpty.off->setChecked(true);
        dialog.fraTADTest.off->setChecked(true);
        dialog.fraRejectAlign.on->setChecked(true);
        click(dialog, "cmdOK");
    });
    RunOptionsCommand(engine, *pgmrData, host);
    EXPECT_EQ(host.skipEmptyWritten, false);
    EXPECT_EQ(host.tapeLoaderWritten, false);
    EXPECT_EQ(host.advanceTapeWritten, false);
    EXPECT_EQ(host.rejectAlignmentWritten, true);
}

TEST_F(OptionsTest, CancelChangesNoEngineOrHandlerSetting)
{
    pgmrData->udtHandlerType = 1;
    testModalRunner().queue([](QDialog& d) {
        auto& dialog = static_cast<frmOptions&>(d);
        dialog.fraBeep.off->setChecked(true);
        dialog.fraRejectAlign.off->setChecked(true);
        click(dialog, "cmdCancel");
    });
    engine.clearCalls();
    RunOptionsCommand(engine, *pgmrData, host);
    for (const EngineCall& call : engine.calls())
        EXPECT_TRUE(call.args.isEmpty()) << "engine setter called: " << dispIdName(call.id).toStdString();
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("RefreshAll"), QStringLiteral("DisableCheckboxesAsNecessary")}));
    for (const std::optional<bool>& written :
         {host.tapeLoaderWritten, host.rejectAlignmentWritten, host.skipEmptyWritten, host.advanceTapeWritten})
        EXPECT_FALSE(written.has_value()) << "a handler setting was written";
    EXPECT_TRUE(pgmrData->bBeepOn);
}

TEST(Optimization, ShowsTheFlagAndChangesItOnlyOnOk)
{
    frmOptimization dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Optimization"));
    EXPECT_EQ(dialog.fraAutoHandler->title(), QStringLiteral("Auto Handler"));
    EXPECT_EQ(dialog.chkCenterOfRotation->text(), QStringLiteral("Center Of Rotation"));
    testModalRunner().queue([](QDialog& d) {
        auto& dlg = static_cast<frmOptimization&>(d);
        EXPECT_TRUE(dlg.chkCenterOfRotation->isChecked());
        dlg.chkCenterOfRotation->setChecked(false);
        click(d, "cmdCancel");
    });
    EXPECT_EQ(dialog.Run(true), std::nullopt);
    testModalRunner().queue([](QDialog& d) {
        EXPECT_TRUE(static_cast<frmOptimization&>(d).chkCenterOfRotation->isChecked());
        static_cast<frmOptimization&>(d).chkCenterOfRotation->setChecked(false);
        click(d, "cmdOK");
    });
    EXPECT_EQ(dialog.Run(true), false);
}

TEST(DirDialogTest, ShowsTheGivenFolderAndReturnsTheChosenOne)
{
    const QString start = TestEnvironment::dataRoot();
    const QString other = TestEnvironment::configFolder();
    DirDialog picker;
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Path"));
    testModalRunner().queue([&](QDialog& d) {
        auto& p = static_cast<DirDialog&>(d);
        EXPECT_EQ(p.SelectedDirEdit->text(), start);
        p.ChangeFolder(other);
        EXPECT_EQ(p.SelectedDirEdit->text(), other);
        p.ChangeFolder(other + QStringLiteral("/does-not-exist"));
        EXPECT_EQ(p.SelectedDirEdit->text(), other);
        click(d, "cmdCancel");
    });
    EXPECT_EQ(picker.Run(start), std::nullopt);

    testModalRunner().queue([&](QDialog& d) {
        EXPECT_EQ(static_cast<DirDialog&>(d).SelectedDirEdit->text(), start) << "each run starts at its folder";
        static_cast<DirDialog&>(d).ChangeFolder(other);
        click(d, "cmdOK");
    });
    EXPECT_EQ(picker.Run(start), other);
}
