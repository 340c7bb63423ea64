#include "StepProgressBar.h"

#include <QEvent>

void StepProgressBar::takeWaitingStep()
{
    if (!m_stepWaiting)
        return;
    m_stepWaiting = false;
    QProgressBar::setValue(m_stepValue);
}

void StepProgressBar::setValue(int value)
{
    m_stepWaiting = false;
    if (value == QProgressBar::value())
        return;
    m_paintHold.hold();
    QProgressBar::setValue(value);
}

void StepProgressBar::setStepValue(int value)
{
    if (value == this->value())
        return;
    // A value the bar would refuse (out of its range) is refused at once.
    const bool ranged = minimum() != 0 || maximum() != 0;
    if (ranged && (value < minimum() || value > maximum()))
        return;
    if (!m_paintHold.hold()) {
        // Nothing waits for a pass that holds nothing: the bar takes it now.
        setValue(value);
        return;
    }
    m_stepValue = value;
    m_stepWaiting = true;
}

bool StepProgressBar::event(QEvent* e)
{
    // Whatever draws the bar before the pass (a grab, a window expose) shows
    // the value it has.
    if (e->type() == QEvent::Paint)
        takeWaitingStep();
    return QProgressBar::event(e);
}
