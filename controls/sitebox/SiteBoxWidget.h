#pragma once
// Our site control: one box of the site display. It shows the site number, the
// state in a colour that reads at a glance (ready, busy, the fourth state,
// passed in green, failed in red) and the result and fail texts. A display may
// hold 64 of them and repaints them often during a session, so a box is one
// widget with no children that paints itself from cached fonts and colours.

#include "SiteBox.h"
#include "SiteBoxFactory.h"

#include <QWidget>

class SiteBoxWidget : public QWidget, public PlainSiteBox {
public:
    explicit SiteBoxWidget(QWidget* parent = nullptr);

    bool Visible() const override { return PlainSiteBox::Visible(); }
    void Visible(bool visible) override;
    void Move(int left, int top, int width, int height) override;

    // The word shown for a display state ("Ready", "Busy", ...).
    static QString stateText(int state);

protected:
    void changed() override;
    void paintEvent(QPaintEvent* event) override;
};

// Hands the programming window SiteBoxWidget boxes.
class SiteBoxWidgetFactory : public SiteBoxFactory {
public:
    std::unique_ptr<SiteBox> createSiteBox(QObject* parent) override;
};
