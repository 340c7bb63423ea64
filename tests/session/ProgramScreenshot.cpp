// Writes a PNG of the main window with the programming window on a demo
// device, for a look at the layout: program_screenshot OUT.png [DEVICE].
// Run through scripts/screenshot, which gives it a fresh data root and settings.

#include "DemoEngine.h"
#include "StartupValues.h"
#include "WidgetServices.h"
#include "frmMain.h"
#include "frmProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installWidgetServices();
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc < 2) {
        std::fprintf(stderr, "usage: program_screenshot OUT.png [DEVICE]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString device = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("27C256");

    DemoEngine engine;
    StartupValues startup;
    startup.UserName = QStringLiteral("operator");
    frmMain window(engine, startup);
    window.Form_Load();
    if (window.blnTerminate || !window.frmP) {
        std::fprintf(stderr, "start-up failed\n");
        return 1;
    }
    window.show();
    window.resize(window.size().expandedTo(QSize(640, 500)));
    window.frmP->SelectDevice(device);
    window.frmP->AddStatusTextLine(QStringLiteral("Device selected: ") + device);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();

    if (!window.grab().save(out)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    window.Form_Unload();
    return 0;
}
