#include "StepProgressBar.h"

#include <QMetaObject>

void StepProgressBar::setStepValue(int value)
{
    if (value == this->value())
        return;
    // Updates already off (the bar's window holds all of its painting) stay
    // as they are; the bar is drawn when they come back on.
    if (!m_holding && updatesEnabled()) {
        m_holding = true;
        setUpdatesEnabled(false);
        QMetaObject::invokeMethod(this, &StepProgressBar::paintHeldValue, Qt::QueuedConnection);
    }
    setValue(value);
}

void StepProgressBar::paintHeldValue()
{
    m_holding = false;
    // Turning updates back on schedules the repaint of the whole bar.
    setUpdatesEnabled(true);
}
