// Which tabs a device gets, their order, captions and keys, and the extra
// operations text.

#include "PanelFixture.h"
#include "TabTable.h"

struct TabCase {
    const char* name;
    Caps caps;
    QStringList captions;
    QStringList keys;
};

TEST_F(PanelFixture, TabsFollowTheCapabilitiesInTableOrder)
{
    const QList<TabCase> cases = {
        {"no device", {{DispId::DeviceName, "No Device Selected"}}, {"N/A"}, {"Null"}},
        {"memory",
         {{DispId::CanProgram, true}, {DispId::VerifyKind, 1}, {DispId::CanRead, true}, {DispId::CanBlankCheck, true}},
         {"&Program", "&Verify", "&Read", "&Blank"},
         {"PROGRA&M", "VERIF&Y", "REA&D", "B&LANK"}},
        {"everything",
         {{DispId::CanProgram, true},
          {DispId::VerifyKind, 1},
          {DispId::CanRead, true},
          {DispId::CanBlankCheck, true},
          {DispId::HasVectors, true},
          {DispId::CanSecure, true},
          {DispId::CanErase, true}},
         {"&Program", "&Verify", "&Read", "&Blank", "T&est", "&Secure", "&Erase"},
         {"PROGRA&M", "VERIF&Y", "REA&D", "B&LANK", "&TEST", "SEC&URE", "ER&ASE"}},
        {"main operation is test",
         {{DispId::MainOperationIsTest, true}, {DispId::CanProgram, true}, {DispId::HasVectors, true}},
         {"Te&st", "T&est"},
         {"&TEST", "&TEST"}},
        {"execute entries", {{DispId::CanProgram, true}, {DispId::ExecuteKind, 2}}, {"&Program"}, {"&EXECUTE"}},
        {"verify kind 2 gives no verify tab",
         {{DispId::CanProgram, true}, {DispId::VerifyKind, 2}},
         {"&Program"},
         {"PROGRA&M"}},
        {"a device that can do none of it", {}, {}, {}},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEngine e;
        e.setResult(DispId::DeviceName, "27C256");
        for (const auto& [id, value] : c.caps)
            e.setResult(id, value);
        int action = OpNone;
        const TabTable t = BuildOperationTabs(e, action);
        QStringList captions, keys;
        for (const OperationTab& tab : t.tabs) {
            captions << tab.caption;
            keys << tab.key;
        }
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(keys, c.keys);
        // Every tab's position is found again under its operation.
        for (int p = 1; p <= t.count(); ++p) {
            if (t.at(p)->operation != OpNone) {
                EXPECT_EQ(t.WhichAction(p), t.at(p)->operation);
            }
        }
    }
}

TEST_F(PanelFixture, WithoutReadAndVerifyTheirEntriesAndTheCurrentOperationAreCleared)
{
    caps({{DispId::CanProgram, true}, {DispId::CanBlankCheck, true}});
    for (int before : {OpVerify, OpRead, OpBlank}) {
        int action = before;
        const TabTable t = BuildOperationTabs(engine, action);
        EXPECT_EQ(action, before == OpBlank ? OpBlank : OpNone);
        EXPECT_EQ(t.TabOfOperation[OpVerify], 0);
        EXPECT_EQ(t.TabOfOperation[OpRead], 0);
        EXPECT_EQ(t.TabOfOperation[OpBlank], 2);
    }
    int action = OpRead;
    caps({{DispId::CanRead, true}});
    BuildOperationTabs(engine, action);
    EXPECT_EQ(action, OpRead);
}

TEST_F(PanelFixture, ExtraOperationsGetTabsEightToThirteenOnly)
{
    caps({{DispId::CanProgram, true}, {DispId::ExtraOperations, "@A:OPT|x@B:REQ|y@C:@D:@E:@F:@G:REC|z@H:"}});
    int action = OpNone;
    const TabTable t = BuildOperationTabs(engine, action);
    ASSERT_EQ(t.count(), 7);
    EXPECT_EQ(t.at(2)->caption, "A");
    EXPECT_EQ(t.at(2)->key, "A");
    EXPECT_EQ(t.TabOfOperation[8], 2);
    EXPECT_EQ(t.TabOfOperation[13], 7);
    EXPECT_EQ(t.at(7)->caption, "F");
    EXPECT_EQ(t.TabOfOperation[14], 0) << "a seventh extra operation gets no tab";
    EXPECT_EQ(t.WhichAction(7), 13);
    EXPECT_EQ(t.WhichAction(9), OpNone);
}

TEST(ExtraOperations, NamesAndRowsOfTheText)
{
    const QString text = "@Unlock:REQ|Global Unlock|Sector Unlock:OPT|Verify After@Status Register:XYZ|Read|Write";
    EXPECT_EQ(ExtraOperationNames(text), QStringList({"Unlock", "Status Register"}));

    const QList<ExtraRow> unlock = ExtraOperationRows(text, "Unlock");
    ASSERT_EQ(unlock.size(), 2);
    EXPECT_EQ(unlock[0].marker, "REQ|");
    EXPECT_EQ(unlock[0].items, QStringList({"Global Unlock", "Sector Unlock"}));
    EXPECT_EQ(unlock[1].marker, "OPT|");
    EXPECT_EQ(unlock[1].items, QStringList({"Verify After"}));

    const QList<ExtraRow> status = ExtraOperationRows(text, "Status Register");
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0].marker, "XYZ|");
    EXPECT_EQ(status[0].items, QStringList({"Read", "Write"}));
    EXPECT_TRUE(ExtraOperationRows(text, "Missing").isEmpty());
}

TEST(ExtraOperations, EmptyOrMalformedTextGivesNoTabs)
{
    for (const char* text : {"", "Unlock:OPT|a", "@Unlock", "@:OPT|a", "@A:OPT|a@NoColon", "@"})
        EXPECT_TRUE(ExtraOperationNames(QString::fromLatin1(text)).isEmpty()) << text;
}
