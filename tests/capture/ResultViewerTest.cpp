// The capture result viewer: its first layout (order, headers, colours, the
// table appended to the report), header clicks, the difference display per
// kind with its checks, the toolbar's drop-down items, Save and the colour
// chooser.

#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"
#include "frmDataCapture.h"

#include <QAction>
#include <QColorDialog>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct ViewerFixture {
    RecordingEngine engine;
    SettingsStore store;
    ProgrammerClass settings{engine, store};
    QList<QPair<QString, bool>> selectCalls;
    // Stands in for the main window's SelectDCReportFile: a prompt takes the
    // next queued file (none: cancelled).
    QStringList chosen;
    frmDataCapture viewer{engine, settings, [this](const QString& file, bool prompt) {
                              selectCalls.append({file, prompt});
                              if (!prompt)
                                  settings.strDataCaptureReportFileName = file;
                              else if (!chosen.isEmpty())
                                  settings.strDataCaptureReportFileName = chosen.takeFirst();
                          }};
    QString report = TestEnvironment::tempRoot() + QStringLiteral("/report.txt");

    ViewerFixture()
    {
        testPrompter().reset();
        testModalRunner().reset();
        settings.strDataCaptureReportFileName = report;
        viewer.AddItem(false, false, false, QStringLiteral("/jobs/b.corvane"), QStringLiteral("/cap/b.dat"),
                       QStringLiteral("N/A"), QStringLiteral("No error found."));
        viewer.AddItem(false, true, false, QStringLiteral("/jobs/c.corvane"), QStringLiteral("/cap/c.dat"),
                       QStringLiteral("/cap/c.dat-Error"), QStringLiteral("Error(s) found."));
        viewer.AddItem(true, true, true, QStringLiteral("/jobs/a.corvane"), QStringLiteral("N/A"),
                       QStringLiteral("N/A"),
                       QStringLiteral("/JOBS/A.CORVANE does not have a data file. Cannot test."));
        viewer.ReportFileName = report;
        viewer.Form_Resize();
    }
    QString cell(int row, int column) const { return viewer.hfgList->item(row - 1, column)->text(); }
    QAction* item(QToolButton* button, const char* key) const
    {
        return button->menu()->findChild<QAction*>(QLatin1String(key));
    }
};

} // namespace

TEST(ResultViewerTest, FirstLayoutPutsDifferencesFirstColoursThemAndReportsTheTable)
{
    ViewerFixture f;
    QTableWidget& grid = *f.viewer.hfgList;
    EXPECT_EQ(f.viewer.windowTitle(), QStringLiteral("Data Capture Result"));
    EXPECT_EQ(QStringList({f.cell(1, 3), f.cell(2, 3), f.cell(3, 3)}),
              QStringList({"/jobs/a.corvane", "/jobs/c.corvane", "/jobs/b.corvane"}));
    EXPECT_EQ(grid.horizontalHeaderItem(3)->text(), QStringLiteral("Job Name(Asc)"));
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), QStringLiteral("Different Buffer Data(Desc)"));
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), QStringLiteral("Different Algo Data(Desc)"));
    EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), QStringLiteral("Different Comm Data"));

    // "Yes" in the colour of differences (255: red) and bold; "No" black.
    const QTableWidgetItem* yes = grid.item(0, 0);
    EXPECT_EQ(yes->foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(yes->font().bold());
    const QTableWidgetItem* no = grid.item(2, 1);
    EXPECT_EQ(no->foreground().color(), QColor(Qt::black));
    EXPECT_FALSE(no->font().bold());
    EXPECT_EQ(grid.item(0, 4)->background().color(), QColor(0xC0, 0xC0, 0xC0));

    const QString text = readText(f.report);
    EXPECT_TRUE(text.startsWith(QStringLiteral("0. Different Algo Data(Desc)\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1. Yes\r\nYes\r\nYes\r\n/jobs/a.corvane\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("No error found.\r\n\r\n\r\n\r\n\r\n\r\n\r\n")));

    // Later sizings only lay the window out.
    f.viewer.Form_Resize();
    EXPECT_EQ(readText(f.report), text);
}

TEST(ResultViewerTest, HeaderClickSortsAndASecondReversesIt)
{
    ViewerFixture f;
    f.viewer.hfgList->horizontalHeader()->sectionClicked(7);
    EXPECT_EQ(f.viewer.hfgList->horizontalHeaderItem(7)->text(), QStringLiteral("Note(Desc)"));
    const QString firstNote = f.cell(1, 7);
    f.viewer.hfgList->horizontalHeader()->sectionClicked(7);
    EXPECT_EQ(f.viewer.hfgList->horizontalHeaderItem(7)->text(), QStringLiteral("Note(Asc)"));
    EXPECT_EQ(f.cell(3, 7), firstNote);
    EXPECT_EQ(f.viewer.currentRow(), 1);
}

// The Difference button (and a double click) shows the chosen kind of the
// selected row through the engine, once a whole data row is selected and it
// has both files.
TEST(ResultViewerTest, DifferencesOfARow)
{
    ViewerFixture f;
    const struct {
        int row; // 0: nothing selected
        QString title;
        QString text;
    } cases[] = {
        {0, "Selection Error", "Please select a row first."},
        {1, "No Source", "No source file found."},
        {3, "No Destionation", "No destionation file found."},
    };
    for (const auto& c : cases) {
        testPrompter().reset();
        if (c.row)
            f.viewer.hfgList_MouseUp(c.row, 2);
        f.viewer.btnDifference->click();
        ASSERT_EQ(testPrompter().messages().size(), 1) << c.text.toStdString();
        EXPECT_EQ(testPrompter().messages()[0].title, c.title);
        EXPECT_EQ(testPrompter().messages()[0].text, c.text);
        EXPECT_EQ(testPrompter().messages()[0].icon, PromptIcon::Error);
    }
    EXPECT_FALSE(f.engine.called(DispId::ShowDataCaptureDifference));

    f.viewer.hfgList_MouseUp(2, 5);
    f.viewer.hfgList_DblClick();
    f.viewer.hfgList_MouseUp(2, 5); // the release of the double click changes nothing
    f.item(f.viewer.btnDifference, "Buf")->trigger();
    EXPECT_EQ(f.viewer.btnDifference->toolTip(), QStringLiteral("Show the Difference By Buffer Data"));
    f.viewer.btnDifference->click();
    const QList<EngineCall> shown = f.engine.callsOf(DispId::ShowDataCaptureDifference);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].args, QVariantList({1, "/cap/c.dat", "/cap/c.dat-Error"}));
    EXPECT_EQ(shown[1].args.first().toInt(), 2);
    EXPECT_EQ(shown[2].args.first().toInt(), 2);

    // A header click leaves no whole row selected.
    f.viewer.hfgList_MouseUp(0, 3);
    testPrompter().reset();
    f.viewer.btnDifference->click();
    EXPECT_EQ(testPrompter().messages().value(0).text, QStringLiteral("Please select a row first."));
}

TEST(ResultViewerTest, SortItemsTakeTheButtonsKeyAndTip)
{
    ViewerFixture f;
    f.item(f.viewer.btnSort, "SortJob")->trigger();
    EXPECT_EQ(f.viewer.btnSort->toolTip(), QStringLiteral("Sort By Job Name"));
    EXPECT_EQ(f.viewer.hfgList->horizontalHeaderItem(3)->text(), QStringLiteral("Job Name(Desc)"));
    f.viewer.btnSort->click();
    EXPECT_EQ(f.viewer.hfgList->horizontalHeaderItem(3)->text(), QStringLiteral("Job Name(Asc)"));
}

// Save appends the table, under a dated header, to the chosen file (CSV by
// its name) or, when the chooser is cancelled, to the configured report; the
// configured report file stays as it was.
TEST(ResultViewerTest, SaveExportsToTheChosenOrTheConfiguredFile)
{
    ViewerFixture f;
    const QString csv = TestEnvironment::tempRoot() + QStringLiteral("/table.CSV");
    f.chosen << csv;
    f.viewer.btnSave->click();
    EXPECT_EQ(f.settings.strDataCaptureReportFileName, f.report);
    EXPECT_EQ(f.selectCalls.size(), 2);
    const QString written = readText(csv);
    EXPECT_TRUE(written.contains(QStringLiteral("\r\n======================\r\n\r\n\"Different Algo Data(Desc)\",")))
        << written.toStdString();

    const qsizetype before = readText(f.report).size();
    f.viewer.btnSave->click(); // chooser cancelled
    const QString report = readText(f.report);
    EXPECT_GT(report.size(), before);
    EXPECT_TRUE(report.mid(before).contains(QStringLiteral("======================\r\n\r\n0. Different")));
}

TEST(ResultViewerTest, ColourChooserChangesTheColourOfDifferences)
{
    ViewerFixture f;
    testModalRunner().queue([](QDialog& d) {
        static_cast<QColorDialog&>(d).setCurrentColor(QColor(0, 0, 255));
        d.accept();
    });
    f.item(f.viewer.btnColor, "DataDiff")->trigger();
    EXPECT_EQ(testModalRunner().shown(), QStringList({"dlgColor"}));
    EXPECT_EQ(f.settings.lngDCDiffColor, 0xFF0000); // blue as a blue-green-red value
    EXPECT_EQ(f.viewer.hfgList->item(0, 0)->foreground().color(), QColor(0, 0, 255));

    f.viewer.btnColor->click(); // cancelled: the colour stays
    EXPECT_EQ(f.settings.lngDCDiffColor, 0xFF0000);
}
