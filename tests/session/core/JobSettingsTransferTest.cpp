// The tabs' set-up written into a job and applied again from one, on demo
// devices, with the job's keys kept in a map the way the engine keeps them
// (the first value written for a key stays).

#include "DemoEngine.h"
#include "DemoPanelFixture.h"
#include "JobSettingsTransfer.h"
#include "OperationPanel.h"
#include "ProgrammerClass.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <QMap>

#include <gtest/gtest.h>

#include <memory>

namespace {

class KeyEngine : public DemoEngine {
public:
    QMap<QString, QString> keys; // "section/key" -> value
    int importsFinished = 0;
    bool showMessages = true;

    int WriteJobValue(const QString& section, const QString& key, int, const QString&, int,
                      const QString& value) override
    {
        if (!keys.contains(section + "/" + key))
            keys.insert(section + "/" + key, value);
        return 0;
    }
    int ReadJobValue(const QString& section, const QString& key, int, const QString&, int& size,
                     QString& value) override
    {
        value = keys.value(section + "/" + key);
        size = int(value.size());
        return 0;
    }
    void ImportFinished() override { ++importsFinished; }
    using DemoEngine::ShowMessages;
    bool ShowMessages() override { return showMessages; }
};

struct TransferFixture : DemoPanelFixture<KeyEngine> {
    int tabNamed(const QString& caption) const
    {
        for (int p = 1; p <= panel->tabs().count(); ++p)
            if (panel->tabs().at(p)->caption == caption)
                return p;
        return 0;
    }

    void exportJob() { JobSettingsTransfer(engine, *panel, data->bOperatorMode).LgrExport(); }
    void importJob() { JobSettingsTransfer(engine, *panel, data->bOperatorMode).LgrImport(); }

    // Row i of the selected tab as "text:check".
    QString row(int i) const { return panel->rows[i].text() + ":" + QString::number(panel->rows[i].check); }
};

} // namespace

TEST(JobSettingsNames, TabNamesKeepOnlyAsciiLettersAndViewableTextIsNotBlank)
{
    EXPECT_EQ(JobTabName("&Program"), "Program");
    EXPECT_EQ(JobTabName("Te&st 2 (fast)"), "Testfast");
    EXPECT_EQ(JobTabName("Prüfen"), "Prfen");
    EXPECT_FALSE(ContainsViewableCharacters(""));
    EXPECT_FALSE(ContainsViewableCharacters(" \t\r\n"));
    EXPECT_TRUE(ContainsViewableCharacters("  x "));
}

TEST_F(TransferFixture, ExportWritesEveryTabThenPlaceholdersForTheStandardTabsTheDeviceLacks)
{
    select("27C256");
    panel->SelectTab(tabNamed("&Verify"));
    panel->setRowCheck(0, CheckOff);
    exportJob();

    EXPECT_EQ(engine.keys.value("JobInfo/ActiveTab"), "&Verify");
    EXPECT_EQ(panel->selectedTab(), tabNamed("&Verify")) << "the tab selected before is selected again";
    EXPECT_EQ(engine.keys.value("GUI-Verify/Selection0"), "Continuity & ID");
    EXPECT_EQ(engine.keys.value("GUI-Verify/EnableSelection0"), "0");
    EXPECT_EQ(engine.keys.value("GUI-Verify/Selection3"), "Verify Twice");
    EXPECT_EQ(engine.keys.value("GUI-Verify/EnableSelection3"), "2") << "a forced row is greyed";
    EXPECT_EQ(engine.keys.value("GUI-Program/Selection2"), "Program") << "real values come before placeholders";
    EXPECT_EQ(engine.keys.value("GUI-Verify/Selection1"), "") << "an empty list gives an empty value";
    for (const char* lacking : {"Test", "Secure", "Erase"})
        for (int i = 0; i < kOptionRows; ++i) {
            EXPECT_EQ(engine.keys.value(QString("GUI-%1/Selection%2").arg(lacking).arg(i)), "No_Content");
            EXPECT_EQ(engine.keys.value(QString("GUI-%1/EnableSelection%2").arg(lacking).arg(i)), "0");
        }
}

// The job says what its run does: the active tab's operation, and the
// options that tab pushes, whatever the engine held before the save.
TEST_F(TransferFixture, ExportStoresTheActiveTabsOperationAndPushesItsOptions)
{
    select("27C256");
    const struct {
        const char* tab;
        const char* operation;
        int verifyPasses;
        bool blankCheck;
    } cases[] = {
        {"&Program", "4", 2, true}, {"&Verify", "9", 2, false}, {"&Blank", "1", 0, true}, {"&Read", "5", 0, false}};
    for (const auto& c : cases) {
        engine.keys.clear();
        engine.VerifyPasses(0);
        engine.BlankCheckStep(false);
        engine.ContinuityCheck(false);
        panel->SelectTab(tabNamed(c.tab));
        exportJob();
        EXPECT_EQ(engine.keys.value("JobInfo/Operation"), c.operation) << c.tab;
        EXPECT_EQ(engine.VerifyPasses(), c.verifyPasses) << c.tab;
        EXPECT_EQ(engine.BlankCheckStep(), c.blankCheck) << c.tab;
        EXPECT_TRUE(engine.ContinuityCheck()) << c.tab << ": its Continuity & ID row is on";
    }
}

TEST_F(TransferFixture, ImportBringsBackRowsAndTheActiveTabAndMatchesSecureEntries)
{
    select("ATmega328P");
    const int verify = tabNamed("&Verify");
    panel->SelectTab(verify);
    panel->setRowIndex(4, 1);
    panel->setRowCheck(4, CheckOff);
    exportJob();
    const QString saved4 = row(4);
    // The secure choice stored as the bare name still finds its Secure(...) entry.
    engine.keys["GUI-Secure/Selection4"] = "Lock Mode 3";

    select("ATmega328P"); // fresh rows, first tab
    ASSERT_NE(row(4), saved4);
    importJob();
    EXPECT_EQ(panel->selectedTab(), verify);
    EXPECT_EQ(row(4), saved4);
    EXPECT_EQ(engine.importsFinished, 1);
    EXPECT_TRUE(testPrompter().messages().isEmpty());
    panel->SelectTab(tabNamed("&Secure"));
    EXPECT_EQ(panel->rows[4].text(), "Secure(Lock Mode 3)");
}

TEST_F(TransferFixture, AnOptionNoLongerOfferedIsReportedAndStopsTheImportOnlyInOperatorMode)
{
    const QString message = "'Gone' operation option is not found in Program tab. The ledgerline file may be "
                            "obsolete.\rPlease review the selected options and re-save the job.";
    struct Case {
        bool operatorMode;
        bool showMessages;
        int boxes;
        bool laterRowsApplied;
    } cases[] = {{false, true, 1, true}, {true, true, 1, false}, {true, false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "operator " << c.operatorMode << " messages " << c.showMessages);
        testPrompter().reset();
        data = std::make_unique<ProgrammerClass>(engine, *store);
        panel = std::make_unique<OperationPanel>(engine, *data);
        select("27C256");
        engine.keys.clear();
        engine.importsFinished = 0;
        engine.showMessages = c.showMessages;
        data->bOperatorMode = c.operatorMode;
        engine.keys["JobInfo/ActiveTab"] = "&Verify";
        engine.keys["GUI-Program/Selection0"] = "Gone";
        engine.keys["GUI-Program/EnableSelection0"] = "0";
        engine.keys["GUI-Program/EnableSelection3"] = "0";
        // A hidden row is neither compared nor changed.
        engine.keys["GUI-Program/Selection4"] = "Also gone";

        importJob();
        ASSERT_EQ(testPrompter().messages().size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(testPrompter().messages().first().text, message);
            EXPECT_EQ(testPrompter().messages().first().title, "Load Ledgerline");
        }
        EXPECT_EQ(engine.importsFinished, 1);
        panel->SelectTab(tabNamed("&Program"));
        EXPECT_EQ(panel->rows[3].check == CheckOff, c.laterRowsApplied);
    }
}
