#pragma once
// Our site control: one box of the site display. It shows the site number, the
// state in a colour that reads at a glance (ready, busy, the fourth state,
// passed in green, failed in red) and the result and fail texts. A display may
// hold 64 of them and repaints them often during a session, so a box is one
// widget with no children that paints itself from cached fonts and colours.

#include "SiteBox.h"
#include "SiteBoxFactory.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QStaticText>
#include <QWidget>

#include <optional>

class QPainter;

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
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The two fonts and their measures follow the box's size and font only,
    // so a repaint during a session measures nothing but its texts.
    void prepareFonts();
    bool m_fontsValid = false;
    QFont m_numberFont;
    QFont m_textFont;
    std::optional<QFontMetrics> m_numberMetrics;
    std::optional<QFontMetrics> m_textMetrics;
    // The few texts a box shows over and over ("Busy", "Passed", "Program OK",
    // its number), laid out once for each font.
    void drawCached(QPainter& painter, QPoint topLeft, const QString& text, bool large);
    QHash<QString, QStaticText> m_numberTexts;
    QHash<QString, QStaticText> m_texts;
};

// Hands the programming window SiteBoxWidget boxes.
class SiteBoxWidgetFactory : public SiteBoxFactory {
public:
    std::unique_ptr<SiteBox> createSiteBox(QObject* parent) override;
};
