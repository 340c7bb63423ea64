#pragma once
// A progress bar of the programming window's operation rows. The bars show no
// text, yet QProgressBar builds its text (the value put into the format in the
// bar's locale) for each new value just to decide whether that value needs a
// repaint; the engine reports dozens of steps per device, so a bar whose text
// is hidden has none to build. Screen readers get the percentage from the
// value itself.

#include <QProgressBar>

class StepProgressBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

    QString text() const override { return isTextVisible() ? QProgressBar::text() : QString(); }
};
