// The note dialog's three layouts and what OK stores, the software history
// dialog, and the job setup verification's pages and grids.

#include "FindControl.h"
#include "JobReport.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedModalRunner.h"
#include "SettingsStore.h"
#include "Twips.h"
#include "frmLedgerlineNote.h"
#include "frmLgrReport.h"
#include "frmLgrSWHistory.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

struct NoteFixture : testing::Test {
    RecordingEngine engine;
    SettingsStore store;
    ProgrammerClass data{engine, store};
};

// "layout | OK caption | remove shown | cancel shown | note enabled".
QString layoutOf(frmLedgerlineNote& d)
{
    return QString("%1|%2|%3|%4|%5")
        .arg(d.intMode)
        .arg(d.cmdOK->text())
        .arg(d.chkRemoveHistory->isVisible())
        .arg(d.cmdCancel->isVisible())
        .arg(d.txtNote->isEnabled());
}

} // namespace

TEST_F(NoteFixture, LayoutsAndWhatOkStores)
{
    data.strJobNote = "old manual";
    data.strLgrAutoNote = "old auto";

    const struct {
        const char* what;
        int kind;
        void (frmLedgerlineNote::*show)();
        bool remove;
        const char* layout;
        QString ProgrammerClass::*stored;
        const char* storedEnd; // nullptr: unchanged
    } cases[] = {
        {"view", 1, &frmLedgerlineNote::ShowNote, false, "1|&Close|0|0|0", &ProgrammerClass::strJobNote, nullptr},
        {"save", 1, &frmLedgerlineNote::ShowSave, true, "2|&OK|0|1|1", &ProgrammerClass::strJobNote,
         "Author: ann\r\ntyped\r\nold manual"},
        {"save as, history removed", 1, &frmLedgerlineNote::ShowSaveAs, true, "3|&OK|1|1|1",
         &ProgrammerClass::strJobNote, "Author: ann\r\ntyped"},
        {"auto kind goes to its own note", 2, &frmLedgerlineNote::ShowSaveAs, false, "3|&OK|1|1|1",
         &ProgrammerClass::strLgrAutoNote, "typed\r\nold auto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = data.*c.stored;
        data.lgrType = 1; // the dialog's kind decides, not the job kind of the moment
        frmLedgerlineNote d(data, "Tessaly 3.2.21", "ann");
        d.lgrType = c.kind;
        EXPECT_FALSE(d.bCancel) << "a dialog never opened is not cancelled";
        QString layout, history, caption;
        testModalRunner().queue([&](QDialog&) {
            layout = layoutOf(d);
            history = d.txtHistory->toPlainText();
            caption = d.windowTitle();
            d.txtNote->setPlainText("typed");
            d.chkRemoveHistory->setChecked(c.remove);
            d.cmdOK->click();
        });
        (d.*c.show)();
        EXPECT_EQ(layout, c.layout);
        EXPECT_EQ(history, before);
        EXPECT_EQ(caption, c.kind == 2 ? "Ledgerline Auto File Note" : "Ledgerline File Note");
        EXPECT_FALSE(d.bCancel);
        const QString after = data.*c.stored;
        if (!c.storedEnd) {
            EXPECT_EQ(after, before);
            continue;
        }
        EXPECT_TRUE(after.contains("Software Revision: Tessaly 3.2.21")) << after.toStdString();
        EXPECT_TRUE(after.endsWith(c.storedEnd)) << after.toStdString();
        data.*c.stored = before;
    }
}

TEST_F(NoteFixture, CancelStoresNothing)
{
    data.strJobNote = "kept";
    frmLedgerlineNote d(data, "rev", "ann");
    testModalRunner().queue([&](QDialog&) {
        d.txtNote->setPlainText("typed");
        d.cmdCancel->click();
    });
    d.ShowSave();
    EXPECT_TRUE(d.bCancel);
    EXPECT_EQ(data.strJobNote, "kept");
}

TEST(SoftwareHistory, OkConfirmsAndCancelDoesNot)
{
    for (const bool ok : {true, false}) {
        frmLgrSWHistory d("Tessaly 2\r\nTessaly 1");
        EXPECT_EQ(d.windowTitle(), "Ledgerline Sotware History");
        EXPECT_TRUE(d.txtHistory->isReadOnly());
        testModalRunner().queue([&](QDialog&) { (ok ? d.cmdOK : d.cmdCancel)->click(); });
        EXPECT_EQ(d.Run(), ok);
    }
}

TEST(SetupVerification, PagesFollowTheJobKind)
{
    const struct {
        int lgrType;
        bool manualPage;
        const char* visible; // pages 0..2
        int current;
    } cases[] = {
        {1, true, "100", 0}, {1, false, "100", 0}, {2, false, "010", 1},
        {2, true, "110", 1}, {3, false, "001", 2}, {3, true, "101", 2},
    };
    for (const auto& c : cases) {
        frmLgrReport r(c.lgrType, c.manualPage, false);
        QString visible;
        for (int i = 0; i < 3; ++i)
            visible += r.sstLgrReport->isTabVisible(i) ? "1" : "0";
        EXPECT_EQ(visible, c.visible) << c.lgrType << c.manualPage;
        EXPECT_EQ(r.sstLgrReport->currentIndex(), c.current);
        EXPECT_EQ(r.windowTitle(), "Job Setup Verification");
    }
}

TEST(SetupVerification, ItemsFillGridsAndNotes)
{
    frmLgrReport r(3, true, false);
    EXPECT_EQ(r.txtLgrInlineNote->toPlainText(), "History Note:\n");
    EXPECT_EQ(r.mfgLgrReport->item(0, 0)->text(), "Field");
    r.AddItem("Buffer File Name", " pump.hex", 1);
    r.AddItem("Note", "<b>manual</b>", 1);
    r.AddItem("Inline File Name", "line.inl", 3);
    for (int i = 1; i <= 12; ++i)
        r.AddItem(QString("Item%1").arg(i), i == 2 ? "=== Section" : "v", 3);

    EXPECT_EQ(r.mfgLgrReport->item(1, 0)->text(), "Buffer File Name");
    EXPECT_EQ(r.mfgLgrReport->item(1, 1)->text(), " pump.hex");
    EXPECT_EQ(r.txtLgrNote->toPlainText(), "<b>manual</b>") << "the note replaces the box, as plain text";
    EXPECT_EQ(r.mfgLgrInlineReport->item(0, 1)->text(), "line.inl") << "the inline grid starts at its title row";
    EXPECT_EQ(r.mfgLgrInlineReport->rowCount(), 21) << "grown by 10 twice";
    EXPECT_EQ(r.mfgLgrInlineReport->item(12, 0)->text(), "Item12");
    const QTableWidgetItem* section = r.mfgLgrInlineReport->item(2, 0);
    EXPECT_TRUE(section->font().italic() && section->font().bold());
    EXPECT_EQ(section->font().pointSize(), 10);
    EXPECT_EQ(r.mfgLgrInlineReport->rowHeight(2), Twips::toPixels(400));
    EXPECT_FALSE(r.mfgLgrInlineReport->item(3, 0)->font().italic());
    EXPECT_EQ(r.mfgLgrInlineReport->item(0, 1)->font().family(), "Times New Roman");
}

TEST(SetupVerification, OkAcceptsCancelRefusesAndAJobErrorOffersCancelOnly)
{
    for (const bool ok : {true, false}) {
        frmLgrReport r(1, false, false);
        testModalRunner().queue([&](QDialog&) { (ok ? r.cmdOK : r.cmdCancel)->click(); });
        EXPECT_EQ(r.Run(), ok);
    }
    frmLgrReport error(1, false, true);
    bool okShown = true;
    testModalRunner().queue([&](QDialog&) {
        okShown = error.cmdOK->isVisible() || error.cmdOK->isEnabled();
        error.cmdCancel->click();
    });
    EXPECT_FALSE(error.Run());
    EXPECT_FALSE(okShown);
}
