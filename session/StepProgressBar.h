#pragma once
// A progress bar of the programming window's operation rows. The bars show no
// text, yet QProgressBar builds its text (the value put into the format in the
// bar's locale) for each new value just to decide whether that value needs a
// repaint; the engine reports dozens of steps per device, so a bar whose text
// is hidden has none to build. Screen readers get the percentage from the
// value itself.
//
// value() and setValue() hide QProgressBar's: through a StepProgressBar they
// are the bar's value as the program set it, a step that waits for the next
// pass of waiting events included.

#include "PaintHold.h"

#include <QProgressBar>

class StepProgressBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

    QString text() const override { return isTextVisible() ? QProgressBar::text() : QString(); }

    // The value the program gave the bar last.
    int value() const { return m_stepWaiting ? m_stepValue : QProgressBar::value(); }

    // Sets the value at once (a step still waiting is dropped) but leaves the
    // painting to the next pass of waiting events: a bar repaints itself on
    // the spot for each new value.
    void setValue(int value);

    // An engine step: value() has it at once, the bar itself takes it with the
    // next pass of waiting events, which also draws it. An engine reports
    // steps far faster than anyone can see them, and each value a bar takes
    // costs a value-changed signal, an event for screen readers and a look at
    // whether to repaint; a burst of steps costs one of each.
    void setStepValue(int value);

protected:
    bool event(QEvent* e) override;

private:
    void takeWaitingStep();

    // The pass that ends the hold hands the bar a waiting step and draws it;
    // a bar whose window holds all of its painting takes a step at once.
    PaintHold m_paintHold{this, [this] { takeWaitingStep(); }};
    bool m_stepWaiting = false;
    int m_stepValue = 0;
};
