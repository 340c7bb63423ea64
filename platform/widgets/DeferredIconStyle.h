#pragma once

#include <QProxyStyle>

// The application's style with its standard icons loaded when they are first
// drawn or measured, not when a widget asks for them. Most are asked for by
// widgets that seldom show them (a menu bar's overflow button, the buttons of
// a sub-window without buttons), and loading the first one reads and loads
// every image format plug-in.
class DeferredIconStyle final : public QProxyStyle {
public:
    // Wraps a new instance of the style the application uses now (given on
    // the command line, in the environment or by the platform); install it
    // with QApplication::setStyle before the first widget is made.
    static DeferredIconStyle* wrappingApplicationStyle();

    explicit DeferredIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
