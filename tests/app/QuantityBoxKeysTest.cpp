// Keys pressed in the Quantity box that belong to the menus and buttons: they
// act there and never reach the box as text.

#include "RecordingEngine.h"
#include "StartupValues.h"
#include "TestEnvironment.h"
#include "frmMain.h"
#include "frmProgram.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

TEST(QuantityBoxKeys, MenuAndButtonKeysActThereAndLeaveTheQuantityAlone)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // True when the key did what it stands for.
        std::function<bool(frmMain&, RecordingEngine&, int triggered)> acted;
        const char* action; // the menu entry watched, if any
    } cases[] = {
        {"Alt+F opens the File menu", Qt::Key_F, Qt::AltModifier,
         [](frmMain& w, RecordingEngine&, int) {
             return QApplication::activePopupWidget() == w.findChild<QMenu*>("mnuFile");
         },
         nullptr},
        {"Alt+D presses the programming window's Device button", Qt::Key_D, Qt::AltModifier,
         [](frmMain&, RecordingEngine& e, int) { return e.called(DispId::ShowDeviceSelection); }, nullptr},
        {"Ctrl+A is Save Job As, not select-all", Qt::Key_A, Qt::ControlModifier,
         [](frmMain&, RecordingEngine&, int triggered) { return triggered == 1; }, "mnuSaveJobAs"},
        {"Ctrl+L is Load Job", Qt::Key_L, Qt::ControlModifier,
         [](frmMain&, RecordingEngine&, int triggered) { return triggered == 1; }, "mnuLoadJob"},
        {"Alt+Q belongs to nothing and is not typed either", Qt::Key_Q, Qt::AltModifier,
         [](frmMain&, RecordingEngine&, int) { return true; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingEngine engine;
        StartupValues startup;
        frmMain main(engine, startup);
        main.Form_Load();
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        main.txtNumCopies->setText("5");
        main.txtNumCopies->setFocus();
        int triggered = 0;
        if (c.action)
            QObject::connect(main.findChild<QAction*>(c.action), &QAction::triggered, [&triggered] { ++triggered; });
        engine.clearCalls();

        QTest::keyClick(main.txtNumCopies, c.key, c.modifiers);

        EXPECT_TRUE(c.acted(main, engine, triggered));
        EXPECT_EQ(main.txtNumCopies->text(), "5");
        EXPECT_EQ(main.lngNumCopies, 5);
        EXPECT_TRUE(TestEnvironment::logLines().filter("Illegel key input").isEmpty());
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        main.close();
    }
}
