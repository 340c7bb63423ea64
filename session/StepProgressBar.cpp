#include "StepProgressBar.h"

#include "PaintHold.h"

void StepProgressBar::setStepValue(int value)
{
    if (value == this->value())
        return;
    // Updates already off (the bar's window holds all of its painting) stay
    // as they are; the bar is drawn when they come back on.
    if (!m_holding)
        m_holding = holdPaintingUntilEventsRun(this, [this] {
            m_holding = false;
            m_heldLook.reset();
        });
    setValue(value);
}

bool StepProgressBar::event(QEvent* e)
{
    // A paint event too: whatever draws the bar gets its whole look.
    m_heldLook.reset();
    return QProgressBar::event(e);
}

void StepProgressBar::initStyleOption(QStyleOptionProgressBar* option) const
{
    if (!m_holding || !option) {
        QProgressBar::initStyleOption(option);
        return;
    }
    if (!m_heldLook) {
        QProgressBar::initStyleOption(option);
        m_heldLook = *option;
        return;
    }
    *option = *m_heldLook;
    option->progress = value();
    option->text = text();
}
