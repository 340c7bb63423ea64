// The device marker as a supervisor works it on the demo engine: Tools,
// Device Marker and the toolbar button open the dialog on the marker's data,
// OK keeps the changes in the engine, Cancel keeps nothing.

#include "DemoEngine.h"
#include "FindControl.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "StartupValues.h"
#include "frmDeviceMarker.h"
#include "frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct Bench {
    DemoEngine engine;
    StartupValues startup;
    frmMain main{engine, startup};

    Bench()
    {
        testModalRunner().reset();
        testPrompter().reset();
        main.Form_Load();
        main.show();
    }
    ~Bench() { main.Form_Unload(); }

    void onMarkerDialog(std::function<void(frmDeviceMarker&)> action)
    {
        testModalRunner().queue([action](QDialog& d) { action(static_cast<frmDeviceMarker&>(d)); });
    }
};

} // namespace

TEST(DeviceMarkerScenario, TheMarkerKeepsWhatTheDialogAcceptedAndNothingOfACancel)
{
    Bench b;
    b.onMarkerDialog([](frmDeviceMarker& d) {
        EXPECT_EQ(d.cboPackage->currentText(), "Plastic");
        EXPECT_FALSE(d.CheckBox_EraseState->isChecked());
        d.cboPackage->setCurrentIndex(1);
        d.txtText[0]->setText("TESSALY");
        d.txtText[2]->setText("LOT 2026-12");
        d.CheckBox_EraseState->setChecked(true);
        d.cmdOK->click();
    });
    control<QAction>(b.main, "mnuDeviceMarker")->trigger();
    EXPECT_EQ(b.engine.MarkerPackage(), 1);
    EXPECT_EQ(b.engine.MarkerLineText(0), "TESSALY");
    EXPECT_EQ(b.engine.MarkerLineText(1), "");
    EXPECT_EQ(b.engine.MarkerLineText(2), "LOT 2026-12");
    EXPECT_EQ(b.engine.MarkerEditFlag(), "Y");

    b.onMarkerDialog([](frmDeviceMarker& d) {
        EXPECT_EQ(d.cboPackage->currentText(), "Ceramic");
        EXPECT_EQ(d.txtText[2]->text(), "LOT 2026-12");
        EXPECT_TRUE(d.CheckBox_EraseState->isChecked());
        d.cboPackage->setCurrentIndex(0);
        d.txtText[0]->setText("OTHER");
        d.cmdCancel->click();
    });
    control<QToolButton>(b.main, "cmdDeviceMarker")->click();
    EXPECT_EQ(testModalRunner().shown(), (QStringList{"frmDeviceMarker", "frmDeviceMarker"}));
    EXPECT_EQ(b.engine.MarkerPackage(), 1);
    EXPECT_EQ(b.engine.MarkerLineText(0), "TESSALY");
    EXPECT_EQ(testPrompter().messages().size(), 0);
}

TEST(DeviceMarkerScenario, WithoutAHandlerControlTheMarkerDataStaysInTheEngine)
{
    Bench b;
    b.engine.MarkerValue87(QString());
    b.engine.MarkerEditFlag(QString());
    b.main.RequestUpdateMarkerSettings();
    EXPECT_EQ(b.engine.MarkerValue87(), "");
    EXPECT_EQ(b.engine.MarkerEditFlag(), "");
}
