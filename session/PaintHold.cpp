#include "PaintHold.h"

#include <QMetaObject>
#include <QWidget>

PaintHold::PaintHold(QWidget* widget, std::function<void()> released)
    : m_widget(widget)
    , m_released(std::move(released))
{ }

bool PaintHold::hold()
{
    if (m_holding || !m_widget->updatesEnabled())
        return m_holding;
    m_holding = true;
    m_widget->setUpdatesEnabled(false);
    // Turning updates back on schedules the repaint of the whole widget. The
    // call goes with the widget, and so does this hold.
    QMetaObject::invokeMethod(
        m_widget,
        [this] {
            m_holding = false;
            if (m_released)
                m_released();
            m_widget->setUpdatesEnabled(true);
        },
        Qt::QueuedConnection);
    return true;
}
