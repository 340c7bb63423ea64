// The automated handler's label printing option as the program keeps it: read
// from the settings into the handler's window at the start, stored with what
// the operator set there when the program ends.

#include "CorvaneSkuaAutoHandler.h"
#include "DemoEngine.h"
#include "Entry.h"
#include "FindControl.h"
#include "SettingsStore.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

TEST(HandlerLabelSettings, TheWindowShowsTheStoredOptionAndTheOperatorsChangeIsStored)
{
    {
        SettingsStore store;
        store.writeInt("Handler", "Type", 2);
        store.writeBool("Skuahdlr", "Print Labels", true);
        store.writeText("Skuahdlr", "Label File", "/labels/line 2.lbx");
        ASSERT_TRUE(store.sync());
    }
    DemoEngine engine;
    CorvaneSkuaAutoHandler handler;
    HostedControls controls;
    controls.autoHandler = &handler;
    controls.handlerLabels = &handler;

    bool shownChecked = false;
    QString shownFile;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        frmMain* main = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<frmMain*>(w); m && m->isVisible())
                main = m;
        if (!main)
            return;
        poll.stop();
        shownChecked = handler.chkPrintLabels->isChecked();
        shownFile = handler.txtLabelFile->text();
        handler.chkPrintLabels->setChecked(false);
        handler.txtLabelFile->setText("/labels/tray.lbx");
        control<QAction>(*main, "mnuExit")->trigger();
    });
    poll.start();
    ASSERT_EQ(RunTessaly(engine, {}, controls), 0);

    EXPECT_TRUE(shownChecked);
    EXPECT_EQ(shownFile, "/labels/line 2.lbx");
    const SettingsStore store;
    EXPECT_FALSE(store.readBool("Skuahdlr", "Print Labels", true));
    EXPECT_EQ(store.readText("Skuahdlr", "Label File"), "/labels/tray.lbx");
}
