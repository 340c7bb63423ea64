#include "PaintHold.h"

#include <QMetaObject>
#include <QWidget>

bool holdPaintingUntilEventsRun(QWidget* widget, std::function<void()> released)
{
    if (!widget->updatesEnabled())
        return false;
    widget->setUpdatesEnabled(false);
    // Turning updates back on schedules the repaint of the whole widget.
    QMetaObject::invokeMethod(
        widget,
        [widget, released = std::move(released)] {
            if (released)
                released();
            widget->setUpdatesEnabled(true);
        },
        Qt::QueuedConnection);
    return true;
}
