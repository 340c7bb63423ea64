#pragma once
// A progress bar of the programming window's operation rows. The bars show no
// text, yet QProgressBar builds its text (the value put into the format in the
// bar's locale) for each new value just to decide whether that value needs a
// repaint; the engine reports dozens of steps per device, so a bar whose text
// is hidden has none to build. Screen readers get the percentage from the
// value itself.

#include <QProgressBar>
#include <QStyleOptionProgressBar>

#include <optional>

class StepProgressBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

    QString text() const override { return isTextVisible() ? QProgressBar::text() : QString(); }

    // Sets the value at once (value() has it) but leaves the painting to the
    // next pass of waiting events: a bar repaints itself on the spot for
    // each new value, and an engine reports steps far faster than anyone can
    // see them. The bar's updates stay off until that pass, so a burst of
    // values costs one repaint.
    void setStepValue(int value);

protected:
    bool event(QEvent* e) override;
    void initStyleOption(QStyleOptionProgressBar* option) const override;

private:
    bool m_holding = false;
    // While the bar holds its painting, QProgressBar still builds a whole
    // style option (palette, font metrics, state) for every new value, only
    // to ask whether to repaint at once, which a held bar does not do. The
    // look taken at the first value stands in for the rest, with the value
    // brought up to date; any event to the bar (a paint, a resize, a change
    // of state, font or style) and the pass that draws the bar drop it.
    mutable std::optional<QStyleOptionProgressBar> m_heldLook;
};
