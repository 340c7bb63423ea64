// Tessaly: the operator's program for device programmers. This is the one
// place that picks the engine (the demo engine, a simulated programmer) and
// the controls hosted with it (our buffer viewer, manual concurrent handler,
// automated handler and site boxes).

#include "ConcurrentManualHandler.h"
#include "CorvaneSkuaAutoHandler.h"
#include "DeferredIconStyle.h"
#include "DemoEngine.h"
#include "Entry.h"
#include "FontWarmup.h"
#include "Paths.h"
#include "SiteBoxWidget.h"
#include "vwBufViewer.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The font configuration is read beside the connection to the display.
    FontWarmup fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    QApplication::setOrganizationName(QStringLiteral("Tessaly"));
    QApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION_STRING));
    QApplication::setStyle(DeferredIconStyle::wrappingApplicationStyle());
    fonts.wait();

    DemoEngine engine;
    engine.ApplicationPath(Paths::applicationFolder());
    // The engine shares its buffer under SharedBufferName; the viewer finds it by that name.
    vwBufViewer viewer([&engine](const QString& name) -> std::span<std::uint8_t> {
        if (name != engine.SharedBufferName())
            return {};
        return {engine.buffer().data(), engine.buffer().size()};
    });
    ConcurrentManualHandler manualHandler;
    CorvaneSkuaAutoHandler autoHandler;
    SiteBoxWidgetFactory siteBoxes;
    HostedControls controls;
    controls.viewer = &viewer;
    controls.manualHandler = &manualHandler;
    controls.siteBoxes = &siteBoxes;
    controls.autoHandler = &autoHandler;
    controls.handlerLabels = &autoHandler;
    return RunTessaly(engine, QApplication::arguments().mid(1), controls);
}
