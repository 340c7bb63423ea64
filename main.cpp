// Tessaly: the operator's program for device programmers. This is the one
// place that picks the engine: the demo engine, a simulated programmer.

#include "DemoEngine.h"
#include "Entry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    QApplication::setOrganizationName(QStringLiteral("Tessaly"));
    QApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION_STRING));

    DemoEngine engine;
    return RunTessaly(engine, QApplication::arguments().mid(1));
}
