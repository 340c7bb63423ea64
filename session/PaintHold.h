#pragma once
// Keeps a widget of the programming window from painting until the next pass
// of waiting events. A widget marks itself for a repaint on every change (a
// new status line, a new step of a bar), and a run brings changes far faster
// than anyone can see them; with its updates off until that pass the widget
// takes each change at once and is drawn once for all of them. A widget whose
// updates are off already (its window holds all painting) is left alone.

#include <functional>

class QWidget;

class PaintHold {
public:
    // released runs in the pass that ends a hold, just before the widget's
    // updates come back on. The hold belongs to the widget and goes with it.
    PaintHold(QWidget* widget, std::function<void()> released);

    // Holds the widget's painting until the next pass, unless this hold does
    // already; false when the widget's window holds all of its painting.
    bool hold();

private:
    QWidget* m_widget;
    std::function<void()> m_released;
    bool m_holding = false;
};
