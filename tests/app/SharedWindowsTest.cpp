// The small shared windows and services of the main window: the progress
// window of long engine steps and the common file and colour dialog.

#include "CommonDialog.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "frmExtraProgress.h"

#include <QColorDialog>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

TEST(ExtraProgress, PercentagesCountModulo101AndHundredHides)
{
    frmExtraProgress progress;
    EXPECT_EQ(progress.lblPercent->text(), "0%");
    EXPECT_FALSE(progress.bShowing);
    progress.szCaption = "Flashing BIOS ROM";
    progress.ShowPercentage(30);
    progress.ShowProgress();
    EXPECT_EQ(progress.windowTitle(), "Flashing BIOS ROM");
    EXPECT_EQ(progress.pgrOp->value(), 0) << "a new step starts at 0";
    EXPECT_EQ(progress.lblPercent->text(), "0%");
    EXPECT_TRUE(progress.bShowing);
    EXPECT_TRUE(progress.isVisible());

    struct Case {
        int percent;
        QString label;
        bool visible;
    };
    for (const Case& c :
         {Case{37, "37%", true}, Case{-5, "37%", true}, Case{250, "48%", true}, Case{100, "100%", false}}) {
        progress.ShowPercentage(c.percent);
        EXPECT_EQ(progress.lblPercent->text(), c.label) << c.percent;
        EXPECT_EQ(progress.isVisible(), c.visible) << c.percent;
    }
    EXPECT_EQ(progress.pgrOp->value(), 100);

    progress.ShowProgress();
    progress.ShowPercentage(201);
    EXPECT_EQ(progress.lblPercent->text(), "100%");
    EXPECT_FALSE(progress.isVisible()) << "201 modulo 101 is 100";

    progress.ShowProgress();
    progress.HideForm();
    EXPECT_FALSE(progress.bShowing);
    EXPECT_FALSE(progress.isVisible());
}

TEST(CommonDialogService, FiltersBecomeQtFormWithUpperCasePatterns)
{
    struct Case {
        QString vb;
        QString qt;
    };
    for (const Case& c : {
             Case{"Job Files (*.corvane)|*.corvane", "Job Files (*.corvane *.CORVANE)"},
             Case{"Text|*.txt;*.log|All Files (*.*)|*.*", "Text (*.txt *.TXT *.log *.LOG);;All Files (*)"},
             Case{"Data|*.DAT", "Data (*.DAT)"},
         })
        EXPECT_EQ(CommonDialog::QtFilter(c.vb), c.qt) << c.vb.toStdString();
}

TEST(CommonDialogService, OpenSaveAndColourReportTheChoiceOrTheCancel)
{
    CommonDialog dlg;
    dlg.DialogTitle = "Open Job";
    dlg.InitDir = "/jobs";
    dlg.Filter = "Job Files|*.corvane";
    testPrompter().queueFileName("/jobs/a.corvane");
    EXPECT_EQ(dlg.ShowOpen(), "/jobs/a.corvane");
    EXPECT_EQ(dlg.FileName, "/jobs/a.corvane");
    ASSERT_EQ(testPrompter().records().size(), 1);
    EXPECT_EQ(testPrompter().records()[0].title, "Open Job");

    testPrompter().queueFileName("");
    EXPECT_EQ(dlg.ShowSave(), std::nullopt);
    EXPECT_EQ(dlg.FileName, "/jobs/a.corvane") << "a cancel keeps the previous name";

    dlg.Color = 255; // red, as stored
    QColor offered;
    testModalRunner().queue([&](QDialog& d) {
        auto& chooser = static_cast<QColorDialog&>(d);
        offered = chooser.currentColor();
        chooser.setCurrentColor(QColor(0x12, 0x34, 0x56));
        d.accept();
    });
    EXPECT_EQ(dlg.ShowColor(), 0x563412);
    EXPECT_EQ(offered, QColor(Qt::red));
    EXPECT_EQ(dlg.Color, 0x563412);
    EXPECT_EQ(dlg.ShowColor(), std::nullopt) << "nothing queued: cancelled";
    EXPECT_EQ(dlg.Color, 0x563412);
}
