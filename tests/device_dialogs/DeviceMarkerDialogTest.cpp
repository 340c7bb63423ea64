// "Device Marker" over a recording engine: what it shows of the engine's
// marker data, the 20-character rule of the text lines, and what OK and
// Cancel leave in the engine.

#include "DeviceMarkerDialog.h"
#include "FindControl.h"
#include "RecordingEngine.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "frmDeviceMarker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

struct Marker : testing::Test {
    RecordingEngine engine;

    void SetUp() override
    {
        engine.MarkerPackage(0);
        engine.MarkerLineText(0, "LOT 7");
        engine.MarkerLineText(1, "");
        engine.MarkerLineText(2, "ACME");
        engine.MarkerEditFlag("N");
        engine.clearCalls();
        testPrompter().reset();
        testModalRunner().reset();
    }

    // Runs the dialog with action on it; the engine's writes as "Name(args)".
    QStringList edit(std::function<void(frmDeviceMarker&)> action, bool* written = nullptr)
    {
        engine.clearCalls();
        testModalRunner().queue([action](QDialog& d) { action(static_cast<frmDeviceMarker&>(d)); });
        const bool ok = EditMarkerData(engine);
        if (written)
            *written = ok;
        QStringList writes;
        for (const EngineCall& c : engine.calls()) {
            const bool indexed = c.id == DispId::MarkerLineText;
            if (c.args.size() == (indexed ? 2 : 1)) {
                QStringList args;
                for (const QVariant& a : c.args)
                    args << a.toString();
                writes << dispIdName(c.id) + "(" + args.join(", ") + ")";
            }
        }
        return writes;
    }

    QStringList boxes() const
    {
        QStringList out;
        for (const PromptRecord& r : testPrompter().messages())
            out << r.title + ": " + r.text + (r.icon == PromptIcon::Error ? " [error]" : "");
        return out;
    }
};

} // namespace

TEST_F(Marker, OpensCentredWithTheEnginesLinesPackageAndEraseFlag)
{
    const struct {
        qint16 package;
        const char* flag;
        int shownIndex;
        bool erase;
    } cases[] = {{0, "N", 0, false}, {1, "Y", 1, true}, {3, "Y", -1, true}, {2, "", -1, false}, {-1, "y", -1, false}};
    for (const auto& c : cases) {
        engine.MarkerPackage(c.package);
        engine.MarkerEditFlag(c.flag);
        edit([&](frmDeviceMarker& d) {
            EXPECT_EQ(d.cboPackage->currentIndex(), c.shownIndex) << c.package;
            EXPECT_EQ(d.CheckBox_EraseState->isChecked(), c.erase) << c.flag;
            EXPECT_TRUE(d.CheckBox_EraseState->isEnabled());
            EXPECT_EQ(d.txtText[0]->text(), "LOT 7");
            EXPECT_EQ(d.txtText[1]->text(), "");
            EXPECT_EQ(d.txtText[2]->text(), "ACME");
            EXPECT_TRUE(d.bCancel);
            const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
            EXPECT_LE((d.geometry().center() - centre).manhattanLength(), 10);
            d.cmdCancel->click();
        });
    }
}

TEST_F(Marker, ShowsItsControlsWithTheirTexts)
{
    frmDeviceMarker d;
    EXPECT_EQ(d.windowTitle(), "Device Marker");
    QStringList labels;
    for (const char* name : {"lblPackage", "lblText_0", "lblText_1", "lblText_2"}) {
        QLabel* label = control<QLabel>(d, name);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        labels << label->text();
    }
    EXPECT_EQ(labels, (QStringList{"Marker Package:", "Text 1: ", "Text 2: ", "Text 3: "}));
    QComboBox* package = control<QComboBox>(d, "cboPackage");
    EXPECT_EQ(package->count(), 2);
    EXPECT_EQ(package->itemText(0), "Plastic");
    EXPECT_EQ(package->itemText(1), "Ceramic");
    EXPECT_EQ(package->toolTip(), "Package");
    EXPECT_EQ(control<QLineEdit>(d, "txtText_0")->toolTip(), "Text Line");
    EXPECT_EQ(control<QCheckBox>(d, "CheckBox_EraseState")->text(), "Erase before Mark");
    EXPECT_EQ(d.cmdOK->text(), "OK");
    EXPECT_TRUE(d.cmdOK->isDefault());
    EXPECT_EQ(d.cmdCancel->text(), "Cancel");
}

TEST_F(Marker, OkWritesPackageLinesAndEraseFlag)
{
    bool written = false;
    const QStringList writes = edit(
        [](frmDeviceMarker& d) {
            d.cboPackage->setCurrentIndex(1);
            d.txtText[0]->setText("SN 0042");
            d.txtText[1]->setText("  spaced  ");
            d.txtText[2]->setText("");
            d.CheckBox_EraseState->setChecked(true);
            d.cmdOK->click();
        },
        &written);
    EXPECT_TRUE(written);
    EXPECT_EQ(writes,
              (QStringList{"MarkerPackage(1)", "MarkerLineText(0, SN 0042)", "MarkerLineText(1,   spaced  )",
                           "MarkerLineText(2, )", "MarkerEditFlag(Y)"}));

    engine.MarkerEditFlag("Y");
    EXPECT_TRUE(edit([](frmDeviceMarker& d) {
                    d.CheckBox_EraseState->setChecked(false);
                    d.cmdOK->click();
                }).endsWith("MarkerEditFlag(N)"));
}

TEST_F(Marker, CancelLeavesTheEngineAsItWas)
{
    bool written = true;
    const QStringList writes = edit(
        [](frmDeviceMarker& d) {
            d.cboPackage->setCurrentIndex(1);
            d.txtText[0]->setText("changed");
            d.CheckBox_EraseState->setChecked(true);
            d.cmdCancel->click();
        },
        &written);
    EXPECT_FALSE(written);
    EXPECT_EQ(writes, QStringList());
    EXPECT_EQ(engine.MarkerLineText(0), "LOT 7");
}

TEST_F(Marker, AnUnlistedPackageIsKeptWhenNothingIsSelected)
{
    engine.MarkerPackage(3);
    const QStringList writes = edit([](frmDeviceMarker& d) {
        d.txtText[1]->setText("new");
        d.cmdOK->click();
    });
    EXPECT_EQ(writes,
              (QStringList{"MarkerLineText(0, LOT 7)", "MarkerLineText(1, new)", "MarkerLineText(2, ACME)",
                           "MarkerEditFlag(N)"}));
    EXPECT_EQ(engine.MarkerPackage(), 3);
}

// Up to 20 characters a line; the first longer line is named by the focus and
// the dialog stays open until the operator shortens it.
TEST_F(Marker, ALineLongerThanTwentyCharactersKeepsTheDialogOpen)
{
    const QString twenty(20, 'X');
    const QString twentyOne(21, 'X');
    const QString wide = QString::fromUcs4(std::u32string(20, U'\U0001F600').c_str()); // 20 characters, 40 units
    const struct {
        QString lines[3];
        int refused; // -1: accepted
    } cases[] = {
        {{twenty, twenty, twenty}, -1}, {{wide, "", ""}, -1},     {{twentyOne, twentyOne, ""}, 0},
        {{twenty, twentyOne, ""}, 1},   {{"", "", twentyOne}, 2}, {{"", "", wide + "!"}, 2},
    };
    for (const auto& c : cases) {
        testPrompter().reset();
        bool written = false;
        const QStringList writes = edit(
            [&](frmDeviceMarker& d) {
                for (int i = 0; i < 3; ++i)
                    d.txtText[i]->setText(c.lines[i]);
                d.cmdOK->click();
                if (c.refused < 0)
                    return;
                EXPECT_TRUE(d.isVisible());
                EXPECT_TRUE(d.bCancel);
                EXPECT_EQ(d.focusWidget(), d.txtText[c.refused]);
                // Shortened, the same OK goes through.
                for (QLineEdit* line : d.txtText)
                    line->setText("ok");
                d.cmdOK->click();
            },
            &written);
        EXPECT_TRUE(written);
        if (c.refused < 0) {
            EXPECT_EQ(boxes(), QStringList());
            EXPECT_TRUE(writes.contains("MarkerLineText(0, " + c.lines[0] + ")"));
        } else {
            EXPECT_EQ(
                boxes(),
                QStringList{"Text Line Error: The length of the text field exceeds the limit(20 charactors). [error]"});
            EXPECT_TRUE(writes.contains(QString("MarkerLineText(%1, ok)").arg(c.refused)));
        }
    }
}

TEST_F(Marker, OnlyThreeTextLines)
{
    frmDeviceMarker d;
    d.SetTextLine(1, "kept");
    d.SetTextLine(3, "four");
    d.SetTextLine(-1, "none");
    EXPECT_EQ(d.GetTextLine(5), "");
    EXPECT_EQ(d.GetTextLine(1), "kept");
    EXPECT_EQ(boxes(), QStringList(3, "Marker Error: The marker only allows 3 text lines. [error]"));
}
