// The option rows a device offers per tab, their defaults, forced rows,
// interlocks and per-tab memory, and what reaches the engine.

#include "OptionCodes.h"
#include "PanelFixture.h"

TEST_F(PanelFixture, ContinuityRowDefaultsToContinuityAndIdAlsoWithoutPlainContinuity)
{
    caps(memoryDevice());
    chooseDevice();
    EXPECT_EQ(texts(row(0)),
              QStringList({"Continuity", "Auto Continuity", "ID Check", "Auto Selection", "Continuity & ID",
                           "Continuity & Auto Selection", "Auto Continuity & ID", "Auto Continuity & Auto Selection"}));
    EXPECT_EQ(codes(row(0)), QList<int>({1, 29, 2, 3, 4, 5, 30, 31}));
    EXPECT_EQ(row(0).text(), "Continuity & ID");

    caps({{DispId::NoPlainContinuity, true}});
    chooseDevice();
    EXPECT_EQ(row(0).items.first().text, "Auto Continuity");
    EXPECT_EQ(row(0).text(), "Continuity & ID");
}

TEST_F(PanelFixture, AutomatedHandlersLeaveOutAutoContinuity)
{
    caps(memoryDevice());
    for (int handler : {0, 1, 2, 3}) {
        data->udtHandlerType = handler;
        chooseDevice();
        const bool automated = handler == 1 || handler == 2;
        EXPECT_EQ(texts(row(0)).contains("Auto Continuity"), !automated) << handler;
        EXPECT_EQ(texts(row(0)).contains("Auto Continuity & ID"), !automated) << handler;
        EXPECT_EQ(row(0).text(), "Continuity & ID") << handler;
    }
    // The Read tab's continuity row never offers them.
    data->udtHandlerType = 0;
    chooseDevice();
    selectOperation(OpRead);
    EXPECT_EQ(
        texts(row(1)),
        QStringList({"Continuity", "ID Check", "Auto Selection", "Continuity & ID", "Continuity & Auto Selection"}));
}

TEST_F(PanelFixture, ProgramTabRowsForACapableDevice)
{
    caps(memoryDevice());
    caps({{DispId::CanErase, true},
          {DispId::HasEncryption, true},
          {DispId::HasVectors, true},
          {DispId::CanTestTwice, true},
          {DispId::CanSecure, true}});
    engine.securityNames = {"Lock 1", "Lock 2"};
    chooseDevice();
    ASSERT_EQ(panel->udtAction, OpProgram);
    EXPECT_EQ(panel->actionCaption, "PROGRA&M");
    EXPECT_EQ(texts(row(1)), QStringList({"Blank Check", "Erase", "Erase & Blank Check"}));
    EXPECT_EQ(texts(row(2)), QStringList({"Program"}));
    EXPECT_EQ(texts(row(3)),
              QStringList({"Verify Once", "Verify Twice", "Verify Once & Encrypt", "Verify Twice & Encrypt",
                           "Verify Once & Test Once", "Verify Once & Test Twice", "Verify Twice & Test Once",
                           "Verify Twice & Test Twice", "Encrypt"}));
    EXPECT_EQ(codes(row(3)), QList<int>({9, 10, 4105, 4106, 13, 14, 15, 16, 4096}));
    EXPECT_EQ(
        texts(row(4)),
        QStringList({"Secure(Lock 1)", "Secure(Lock 2)", "Secure(Lock 1) & Test Once", "Secure(Lock 2) & Test Once",
                     "Secure(Lock 1) & Test Twice", "Secure(Lock 2) & Test Twice"}));
    EXPECT_EQ(codes(row(4)), QList<int>({257, 258, 513, 514, 769, 770}));
    // The program row is forced; the others are the operator's.
    EXPECT_EQ(row(2).check, CheckForced);
    EXPECT_FALSE(row(2).checkEnabled);
    for (int i : {0, 1, 3, 4}) {
        EXPECT_TRUE(row(i).visible);
        EXPECT_TRUE(row(i).checkEnabled) << i;
    }
}

TEST_F(PanelFixture, VerifyRowWithoutVerifyTwice)
{
    caps({{DispId::CanProgram, true}, {DispId::VerifyKind, 1}, {DispId::HasVectors, true}});
    chooseDevice();
    EXPECT_EQ(texts(row(3)), QStringList({"Verify", "Verify & Test"}));
    caps({{DispId::CanTestTwice, true}, {DispId::HasEncryption, true}});
    chooseDevice();
    EXPECT_EQ(texts(row(3)),
              QStringList({"Verify", "Verify & Encrypt", "Verify & Test Once", "Verify & Test Twice", "Encrypt"}));
    // Without Read the test items join the secure row.
    EXPECT_EQ(texts(row(4)), QStringList({"Test Once", "Test Twice"}));
}

TEST_F(PanelFixture, ExecuteEntriesOnTheProgramRow)
{
    caps({{DispId::CanProgram, true}});
    engine.algorithmNames = {"Flash", "", "P_Check", "Verify_ChkSum"};
    chooseDevice();
    EXPECT_EQ(panel->actionCaption, "&EXECUTE");
    EXPECT_EQ(texts(row(2)), QStringList({"Program", "Flash", "Verify_ChkSum"}));
    EXPECT_EQ(codes(row(2)), QList<int>({8, 1024, 1027}));

    panel->BriscoFlag = true;
    chooseDevice();
    EXPECT_EQ(texts(row(2)), QStringList({"Program", "Flash", "P_Check", "Verify_ChkSum"}));

    // A device whose main operation is Test keeps only its first entry,
    // unless the Flash BIOS command runs, and then up to "Flash".
    caps({{DispId::MainOperationIsTest, true}, {DispId::CanProgram, false}});
    engine.algorithmNames = {"Selftest", "Board", "Flash", "After"};
    panel->BriscoFlag = false;
    chooseDevice();
    EXPECT_EQ(texts(row(2)), QStringList({"Selftest"}));
    panel->FlashInProgress = true;
    chooseDevice();
    EXPECT_EQ(texts(row(2)), QStringList({"Selftest", "Board", "Flash"}));
}

TEST_F(PanelFixture, MainOperationTestShowsTestTabAndKeepsRowTwoChecked)
{
    caps({{DispId::MainOperationIsTest, true}, {DispId::HasVectors, true}});
    engine.algorithmNames = {"Functional Test"};
    chooseDevice();
    EXPECT_EQ(panel->tabs().at(1)->caption, "Te&st");
    EXPECT_EQ(panel->actionCaption, "&TEST");
    EXPECT_EQ(row(2).check, CheckOn);
    EXPECT_FALSE(row(2).checkEnabled);
    EXPECT_FALSE(row(2).listEnabled);
}

TEST_F(PanelFixture, ForcedRowsPerOperation)
{
    caps(memoryDevice());
    caps({{DispId::CanErase, true},
          {DispId::CanEraseAndBlank, true},
          {DispId::HasVectors, true},
          {DispId::CanSecure, true},
          {DispId::KeepFileTypeAfterEdit, true},
          {DispId::LockBlankEraseRow, true}});
    chooseDevice();
    EXPECT_EQ(row(1).check, CheckForced);
    EXPECT_EQ(row(3).check, CheckForced);
    EXPECT_EQ(row(4).check, CheckOn);

    struct Forced {
        int op;
        int row;
    };
    for (Forced f : {Forced{OpVerify, 3}, Forced{OpRead, 2}, Forced{OpBlank, 2}, Forced{OpTest, 4}, Forced{OpSecure, 4},
                     Forced{OpErase, 1}}) {
        selectOperation(f.op);
        ASSERT_EQ(panel->udtAction, f.op);
        EXPECT_EQ(row(f.row).check, CheckForced) << f.op;
        EXPECT_FALSE(row(f.row).checkEnabled) << f.op;
        EXPECT_TRUE(row(f.row).visible) << f.op;
    }
    selectOperation(OpErase);
    EXPECT_EQ(texts(row(1)), QStringList({"Erase & Blank Check", "Erase"}));
}

TEST_F(PanelFixture, StaplDeviceWithStaplFileForcesBlankAndVerifyRows)
{
    caps({{DispId::DeviceName, "STAPL EPM7064S"},
          {DispId::CanProgram, true},
          {DispId::VerifyKind, 2},
          {DispId::CanErase, true},
          {DispId::StaplMode, true},
          {DispId::CurrentFileType, 16}});
    chooseDevice();
    EXPECT_EQ(row(1).check, CheckForced);
    EXPECT_EQ(row(3).check, CheckForced);
}

TEST_F(PanelFixture, VerifyTabCompareAndSumDisableRowFour)
{
    caps(memoryDevice());
    caps({{DispId::HasVectors, true}, {DispId::CanTestTwice, true}, {DispId::HasEncryption, true}});
    chooseDevice();
    selectOperation(OpVerify);
    EXPECT_EQ(texts(row(3)),
              QStringList({"Compare", "Decrypt & Compare", "Encrypt", "Sum", "Verify Once", "Verify Twice",
                           "Decrypt & Verify Once", "Decrypt & Verify Twice"}));
    EXPECT_EQ(texts(row(4)), QStringList({"Test Once", "Test Twice"}));

    for (const char* choice : {"Sum", "Compare", "Decrypt & Compare", "Verify Once"}) {
        row(4).check = CheckOn;
        panel->setRowIndex(3, row(3).find(choice));
        panel->ApplyRowInterlocks();
        const bool compareOnly = QString(choice) != "Verify Once";
        EXPECT_EQ(row(4).check, compareOnly ? CheckOff : CheckOn) << choice;
        EXPECT_EQ(row(4).checkEnabled, !compareOnly) << choice;
        EXPECT_EQ(row(4).listEnabled, !compareOnly) << choice;
    }
}

TEST_F(PanelFixture, TabMemoryIsRestoredExactlyAfterMovingAwayAndBack)
{
    caps(memoryDevice());
    caps({{DispId::CanErase, true}, {DispId::CanSecure, true}});
    chooseDevice();
    panel->setRowIndex(0, 2);
    panel->setRowCheck(0, CheckOff);
    panel->setRowIndex(1, 1);
    panel->setRowIndex(3, 0);
    panel->setRowCheck(3, CheckOff);
    panel->setRowCheck(4, CheckOff);
    const OptionRows before = panel->rows;

    selectOperation(OpVerify);
    panel->setRowIndex(0, 0);
    selectOperation(OpRead);
    selectOperation(OpProgram);
    for (int i = 0; i < kOptionRows; ++i) {
        EXPECT_EQ(row(i).index, before[i].index) << i;
        EXPECT_EQ(row(i).check, before[i].check) << i;
    }
    selectOperation(OpVerify);
    EXPECT_EQ(row(0).index, 0) << "the Verify tab kept its own choice";
}

TEST_F(PanelFixture, ARowWithoutARememberedPositionShowsItsLastItem)
{
    caps(memoryDevice());
    chooseDevice();
    const int program = panel->tabs().TabOfOperation[OpProgram];
    panel->setMemIndex(program, 3, -1);
    panel->setMemIndex(program, 0, 99);
    panel->udtAction = OpNone;
    panel->DisableCheckboxesAsNecessary();
    EXPECT_EQ(row(3).index, int(row(3).items.size()) - 1);
    EXPECT_EQ(row(0).index, int(row(0).items.size()) - 1);
}

TEST_F(PanelFixture, MemoryOfTabsBeyondTheStoredGridLastsTheRun)
{
    caps(memoryDevice());
    caps({{DispId::HasVectors, true},
          {DispId::CanSecure, true},
          {DispId::CanErase, true},
          {DispId::ExtraOperations, "@One:OPT|a|b@Two:REC|c|d"}});
    chooseDevice();
    const int two = panel->tabs().TabOfOperation[9];
    ASSERT_EQ(two, 9);
    panel->SelectTab(two);
    panel->setRowIndex(0, 0);
    panel->SelectTab(1);
    panel->SelectTab(two);
    EXPECT_EQ(row(0).index, 0);
    EXPECT_EQ(data->intUserListboxIndex(two, 0), 0) << "the settings object keeps only positions 0..7";
}

TEST_F(PanelFixture, ExtraOperationMarkersSetTheCheckBoxes)
{
    caps({{DispId::CanProgram, true},
          {DispId::ExtraOperations, "@Unlock:REQ|Global|Sector:OPT|Verify After:REC|Report:XXX|Plain"}});
    chooseDevice();
    panel->SelectTab(2);
    ASSERT_EQ(panel->udtAction, 8);
    EXPECT_EQ(panel->actionCaption, "EXECUTE");
    EXPECT_EQ(texts(row(0)), QStringList({"Global", "Sector"}));
    EXPECT_EQ(row(0).check, CheckForced);
    EXPECT_FALSE(row(0).checkEnabled);
    EXPECT_EQ(row(1).check, CheckOff);
    EXPECT_TRUE(row(1).checkEnabled);
    EXPECT_EQ(row(2).check, CheckOn);
    EXPECT_TRUE(row(2).checkEnabled);
    EXPECT_TRUE(row(3).visible);
    EXPECT_FALSE(row(4).visible);
    for (const OptionItem& item : row(0).items)
        EXPECT_EQ(item.code, 0);

    panel->setRowIndex(0, 1);
    EXPECT_EQ(panel->BuildExtraOptionString(), "@Unlock:2,0,1,1,");
    EXPECT_EQ(panel->OperationCode(), 14);
}

TEST_F(PanelFixture, OperatorModeDisablesEveryListAndCheckBox)
{
    caps(memoryDevice());
    caps({{DispId::CanSecure, true}});
    data->bOperatorMode = true;
    chooseDevice();
    for (int op : {OpProgram, OpVerify, OpRead, OpBlank, OpSecure}) {
        selectOperation(op);
        for (const OptionRow& r : panel->rows) {
            EXPECT_FALSE(r.listEnabled) << op;
            EXPECT_FALSE(r.checkEnabled) << op;
        }
        const bool restricted = op == OpRead || op == OpBlank || op == OpSecure;
        EXPECT_EQ(panel->actionEnabled, !restricted) << op;
    }
}

TEST_F(PanelFixture, SetOperationOptionStateFindsTheTabByItsLetters)
{
    caps(memoryDevice());
    caps({{DispId::CanSecure, true}});
    chooseDevice();
    selectOperation(OpRead);

    panel->SetOperationOptionState("program", "SECURE", 0);
    EXPECT_EQ(panel->udtAction, OpRead) << "the tab selected before is selected again";
    const int program = panel->tabs().TabOfOperation[OpProgram];
    EXPECT_EQ(panel->memText(program, 4), "Secure");
    EXPECT_EQ(panel->memCheck(program, 4), CheckOff);

    panel->SetOperationOptionState("PrOgRaM", "secure", 1);
    EXPECT_EQ(panel->memCheck(program, 4), CheckOn);

    // Nothing matches: nothing changes.
    panel->SetOperationOptionState("Program", "No Such Option", 0);
    panel->SetOperationOptionState("Nowhere", "Secure", 0);
    EXPECT_EQ(panel->memCheck(program, 4), CheckOn);
    EXPECT_EQ(panel->udtAction, OpRead);
}

// --- What reaches the engine -------------------------------------------------------------------

TEST_F(PanelFixture, OptionCodesSetTheEngine)
{
    struct Expect {
        qint32 code;
        bool on;
        QList<std::pair<DispId, int>> values; // getter results afterwards
    };
    const QList<Expect> table = {
        {4,
         true,
         {{DispId::ContinuityCheck, 1}, {DispId::AutoContinuity, 0}, {DispId::AutoSelection, 0}, {DispId::IdCheck, 1}}},
        {31,
         true,
         {{DispId::ContinuityCheck, 1}, {DispId::AutoContinuity, 1}, {DispId::IdCheck, 0}, {DispId::AutoSelection, 2}}},
        {3, false, {{DispId::ContinuityCheck, 0}, {DispId::IdCheck, 0}, {DispId::AutoSelection, 0}}},
        {38, true, {{DispId::EraseStep, 1}, {DispId::BlankCheckStep, 1}}},
        {12, true, {{DispId::VerifyPasses, 1}, {DispId::TestPasses, 2}}},
        {12, false, {{DispId::VerifyPasses, 0}, {DispId::TestPasses, 0}}},
        {15, true, {{DispId::VerifyPasses, 2}, {DispId::TestPasses, 1}}},
        {4096, true, {{DispId::VerifyPasses, 0}, {DispId::TestPasses, 0}}},
        {4106, true, {{DispId::VerifyPasses, 2}}},
        {258,
         true,
         {{DispId::SecurityOption, 2},
          {DispId::VerifySecure, 2},
          {DispId::SecureStep, 1},
          {DispId::SecureTestPasses, 0}}},
        {258, false, {{DispId::SecurityOption, 0}, {DispId::VerifySecure, 0}, {DispId::SecureStep, 0}}},
        {513, true, {{DispId::SecurityOption, 1}, {DispId::SecureStep, 1}, {DispId::SecureTestPasses, 1}}},
        {770, true, {{DispId::SecurityOption, 2}, {DispId::SecureTestPasses, 2}}},
        {36, true, {{DispId::SecureStep, 1}, {DispId::VerifySecure, 0}, {DispId::SecureTestPasses, 1}}},
        {19, true, {{DispId::SecureStep, 0}, {DispId::TestPasses, 2}}},
        {39, true, {{DispId::VerifySecure, 1}, {DispId::TestPasses, 2}}},
    };
    for (const Expect& e : table) {
        CapabilityEngine fresh;
        ApplyOptionCode(fresh, e.code, e.on, 0);
        for (const auto& [id, value] : e.values) {
            int got = -99;
            switch (id) {
            case DispId::ContinuityCheck: got = fresh.ContinuityCheck(); break;
            case DispId::AutoContinuity: got = fresh.AutoContinuity(); break;
            case DispId::AutoSelection: got = fresh.AutoSelection(); break;
            case DispId::IdCheck: got = fresh.IdCheck(); break;
            case DispId::EraseStep: got = fresh.EraseStep(); break;
            case DispId::BlankCheckStep: got = fresh.BlankCheckStep(); break;
            case DispId::VerifyPasses: got = fresh.VerifyPasses(); break;
            case DispId::TestPasses: got = fresh.TestPasses(); break;
            case DispId::SecurityOption: got = fresh.SecurityOption(); break;
            case DispId::VerifySecure: got = fresh.VerifySecure(); break;
            case DispId::SecureStep: got = fresh.SecureStep(); break;
            case DispId::SecureTestPasses: got = fresh.SecureTestPasses(); break;
            default: break;
            }
            EXPECT_EQ(got, value) << "code " << e.code << " on " << e.on << " " << dispIdName(id).toStdString();
        }
    }
}

TEST_F(PanelFixture, VerifyAndTestTwicePushesOneVerifyAndTwoTestPasses)
{
    caps({{DispId::CanProgram, true},
          {DispId::VerifyKind, 1},
          {DispId::HasVectors, true},
          {DispId::CanTestTwice, true}});
    chooseDevice();
    panel->setRowIndex(3, row(3).find("Verify & Test Twice"));
    panel->setRowCheck(3, CheckOn);
    panel->SetOperationOptions();
    EXPECT_EQ(engine.VerifyPasses(), 1);
    EXPECT_EQ(engine.TestPasses(), 2);
    EXPECT_EQ(engine.CryptOption(1), 0) << "no encryption chosen on the Program tab";
    EXPECT_TRUE(panel->GetOperationsLog().contains("Verify & Test Twice"));
}

TEST_F(PanelFixture, CheckedOptionTextsAndTheByteOrder)
{
    caps(memoryDevice());
    chooseDevice();
    panel->setRowCheck(0, CheckOff);
    panel->setRowIndex(3, 1);
    data->udtByteOrder = 0;
    panel->SetOperationOptions();
    const QStringList log = panel->GetOperationsLog();
    ASSERT_EQ(log.size(), kOptionRows);
    EXPECT_EQ(log[0], row(1).text());
    EXPECT_EQ(log[1], "Program");
    EXPECT_EQ(log[2], "Verify Twice");
    EXPECT_EQ(log[3], "");
    EXPECT_EQ(engine.BigEndian(), 1);
}

TEST_F(PanelFixture, ReadWithClearBufferFirstHandsOverTheStoredFillValue)
{
    caps(memoryDevice());
    caps({{DispId::HasEncryption, true}});
    chooseDevice();
    selectOperation(OpRead);
    data->lngDefBufVal = 0xA5;
    panel->setRowCheck(0, CheckOn);
    panel->setRowIndex(2, row(2).find("Decrypt & Read"));
    panel->SetOperationOptions();
    EXPECT_EQ(engine.DefaultBufferValue(), 0xA5);
    EXPECT_TRUE(engine.ClearBufferBeforeRead());
    EXPECT_EQ(engine.CryptOption(2), 1);

    panel->setRowIndex(2, row(2).find("Read"));
    panel->setRowCheck(0, CheckOff);
    panel->SetOperationOptions();
    EXPECT_FALSE(engine.ClearBufferBeforeRead());
    EXPECT_EQ(engine.CryptOption(2), 0);
}

TEST(OperationCodes, ByOperationAndRows)
{
    struct Case {
        int op;
        int row2Check, row3Check, row4Check;
        qint32 row3Code;
        int code;
    };
    const QList<Case> cases = {
        {OpProgram, CheckForced, CheckOn, CheckOn, 9, 4},
        {OpProgram, CheckOff, CheckOn, CheckOn, 9, 0},
        {OpProgram, CheckOff, CheckOn, CheckOff, 9, 6},
        {OpProgram, CheckOff, CheckOn, CheckForced, 9, 6},
        {OpVerify, 0, CheckOn, 0, 33, 9},
        {OpVerify, 0, CheckForced, 0, 33, 7},
        {OpVerify, 0, CheckForced, 0, 32, 2},
        {OpVerify, 0, CheckForced, 0, 8224, 2},
        {OpVerify, 0, CheckForced, 0, 4096, 15},
        {OpVerify, 0, CheckForced, 0, 9, 9},
        {OpRead, 0, 0, 0, 0, 5},
        {OpBlank, 0, 0, 0, 0, 1},
        {OpTest, 0, 0, 0, 0, 8},
        {OpSecure, 0, 0, 0, 0, 6},
        {OpErase, 0, 0, 0, 0, 3},
        {8, 0, 0, 0, 0, 14},
        {13, 0, 0, 0, 0, 14},
        {14, 0, 0, 0, 0, 9},
        {OpNone, 0, 0, 0, 0, 9},
    };
    for (const Case& c : cases) {
        OptionRows rows;
        rows[2].check = c.row2Check;
        rows[3].check = c.row3Check;
        rows[4].check = c.row4Check;
        rows[3].add("x", c.row3Code);
        rows[3].index = 0;
        EXPECT_EQ(OperationCode(c.op, rows), c.code) << c.op << " " << c.row3Code;
    }
}

TEST(OptionText, LettersOnly)
{
    EXPECT_EQ(LettersOnly("&Program"), "Program");
    EXPECT_EQ(LettersOnly("Te&st 2 (x)"), "Testx");
}

// --- Configuration change check ------------------------------------------------------------------

TEST_F(PanelFixture, ConfigurationChangeKeepsChoicesThatStillExistAndReportsTheOthers)
{
    caps(memoryDevice());
    caps({{DispId::HasEncryption, true}});
    chooseDevice();
    panel->setRowIndex(3, row(3).find("Encrypt"));
    panel->setRowIndex(1, 0);
    panel->SaveCurrentComboBoxStrings();
    EXPECT_EQ(panel->udtAction, OpProgram);
    EXPECT_EQ(panel->savedOptionText(1, 3), "Encrypt");

    // The new configuration has no encryption; the blank row is unchanged.
    caps({{DispId::HasEncryption, false}});
    QStringList reported;
    panel->optionNotFound = [&](const QString& caption, const QString& text, bool changedModel) {
        reported << caption + "|" + text + "|" + (changedModel ? "changed" : "same");
        return false;
    };
    panel->udtAction = OpNone;
    panel->DisableCheckboxesAsNecessary();
    panel->CheckNewComboBoxStringsAgainstOld(false);
    EXPECT_TRUE(reported.contains("&Program|Encrypt|same")) << reported.join(", ").toStdString();
    EXPECT_EQ(panel->udtAction, OpProgram);
    EXPECT_EQ(row(3).index, 0) << "falls back to the first item";
    EXPECT_EQ(row(1).index, 0);
}

// --- Security choice of a loaded file -----------------------------------------------------------

TEST_F(PanelFixture, AFilesSecureStepChecksTheFirstSecureRowUnlessItIsForced)
{
    struct Case {
        const char* name;
        QStringList securityNames;
        int op;
        bool secureStep;
        int check;
    } cases[] = {
        {"secure step on", {}, OpProgram, true, CheckOn},
        {"secure step off", {}, OpProgram, false, CheckOff},
        {"named security options", {"Lock 1", "Lock 2"}, OpProgram, false, CheckOff},
        {"a forced secure row", {}, OpSecure, false, CheckForced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        caps(memoryDevice());
        caps({{DispId::CanSecure, true}, {DispId::HasVectors, true}, {DispId::SecureStep, c.secureStep}});
        engine.securityNames = c.securityNames;
        chooseDevice();
        selectOperation(c.op);
        if (row(4).check != CheckForced)
            panel->setRowCheck(4, c.secureStep ? CheckOff : CheckOn);
        panel->ApplySecureOptionFromFile();
        EXPECT_EQ(row(4).check, c.check);
        // The tab remembers it.
        const int tab = panel->tabs().TabOfOperation[c.op];
        EXPECT_EQ(panel->memCheck(tab, 4), c.check);
    }
}

TEST_F(PanelFixture, AStaplFilesSecurityOptionBecomesTheChoiceOfTheSecuringTabs)
{
    caps(memoryDevice());
    caps({{DispId::CanSecure, true},
          {DispId::StaplMode, true},
          {DispId::FileSecurityOption, 2},
          {DispId::SecureStep, true}});
    engine.securityNames = {"Lock 1", "Lock 2", "Lock 3"};
    chooseDevice();
    // Every tab has been shown once, so that its memory is its own.
    for (int op : {OpSecure, OpVerify, OpProgram})
        selectOperation(op);
    const int verifyTab = panel->tabs().TabOfOperation[OpVerify];
    panel->setMemCheck(verifyTab, 4, CheckOn);
    panel->setRowCheck(4, CheckOff);
    panel->ApplySecureOptionFromFile();
    EXPECT_EQ(row(4).text(), "Secure(Lock 2)");
    EXPECT_EQ(row(4).check, CheckOn) << "the secure step";

    selectOperation(OpSecure);
    EXPECT_EQ(row(4).text(), "Secure(Lock 2)");
    EXPECT_EQ(panel->memCheck(verifyTab, 4), CheckOff) << "a STAPL file leaves verify's test row off";

    // No option in the file: the first choice.
    engine.setResult(DispId::FileSecurityOption, 0);
    selectOperation(OpProgram);
    panel->ApplySecureOptionFromFile();
    EXPECT_EQ(row(4).text(), "Secure(Lock 1)");
}
