#include "PaintHold.h"

#include <QMetaObject>
#include <QWidget>

void holdPaintingUntilEventsRun(QWidget* widget)
{
    if (!widget->updatesEnabled())
        return;
    widget->setUpdatesEnabled(false);
    // Turning updates back on schedules the repaint of the whole widget.
    QMetaObject::invokeMethod(
        widget, [widget] { widget->setUpdatesEnabled(true); }, Qt::QueuedConnection);
}
