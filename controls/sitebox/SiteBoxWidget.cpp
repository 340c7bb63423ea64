#include "SiteBoxWidget.h"

#include "Twips.h"

#include <QEvent>
#include <QPainter>

namespace {

struct StateLook {
    QColor fill;
    QColor text;
};

StateLook lookOf(int state)
{
    switch (state) {
    case SiteBox::Ready: return {QColor(0xF4, 0xF4, 0xF4), Qt::black};
    case SiteBox::Busy: return {QColor(0xFF, 0xD8, 0x4D), Qt::black};
    case SiteBox::StateFour: return {QColor(0x9F, 0xC5, 0xE8), Qt::black};
    case SiteBox::Passed: return {QColor(0x1E, 0x9E, 0x3A), Qt::white};
    case SiteBox::Failed: return {QColor(0xD0, 0x21, 0x21), Qt::white};
    default: return {QColor(0xC8, 0xC8, 0xC8), Qt::black};
    }
}

} // namespace

SiteBoxWidget::SiteBoxWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SiteBox"));
    // Every pixel is painted: nothing beneath needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QWidget::setVisible(false);
}

QString SiteBoxWidget::stateText(int state)
{
    switch (state) {
    case Ready: return QStringLiteral("Ready");
    case Busy: return QStringLiteral("Busy");
    case StateFour: return QStringLiteral("Standby");
    case Passed: return QStringLiteral("Passed");
    case Failed: return QStringLiteral("Failed");
    default: return QString();
    }
}

void SiteBoxWidget::Visible(bool visible)
{
    PlainSiteBox::Visible(visible);
    QWidget::setVisible(visible);
}

void SiteBoxWidget::Move(int left, int top, int width, int height)
{
    PlainSiteBox::Move(left, top, width, height);
    setGeometry(Twips::toPixels(left), Twips::toPixels(top), qMax(0, Twips::toPixels(width)),
                qMax(0, Twips::toPixels(height)));
}

void SiteBoxWidget::changed()
{
    update();
}

void SiteBoxWidget::resizeEvent(QResizeEvent* event)
{
    m_fontsValid = false;
    QWidget::resizeEvent(event);
}

void SiteBoxWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_fontsValid = false;
    QWidget::changeEvent(event);
}

void SiteBoxWidget::prepareFonts()
{
    m_fontsValid = true;
    const QRect inner = rect().adjusted(4, 2, -4, -2);
    const int scale = qMax(0, qMin(inner.height(), inner.width()));
    m_numberFont = font();
    m_numberFont.setBold(true);
    m_numberFont.setPixelSize(qBound(9, scale / 3, 28));
    m_numberMetrics.emplace(m_numberFont);
    m_textFont = font();
    m_textFont.setPixelSize(qBound(8, scale / 6, 14));
    m_textMetrics.emplace(m_textFont);
    m_numberTexts.clear();
    m_texts.clear();
}

void SiteBoxWidget::drawCached(QPainter& painter, QPoint topLeft, const QString& text, bool large)
{
    QHash<QString, QStaticText>& cache = large ? m_numberTexts : m_texts;
    auto it = cache.find(text);
    if (it == cache.end()) {
        if (cache.size() >= 16)
            cache.clear(); // a box sees a handful of texts; this only bounds odd ones
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        laidOut.prepare(QTransform(), large ? m_numberFont : m_textFont);
        it = cache.insert(text, laidOut);
    }
    painter.drawStaticText(topLeft, *it);
}

void SiteBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const StateLook look = lookOf(DisplayState());
    // The frame as two fills: cheaper than stroking a rectangle.
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), look.fill);

    const QRect inner = rect().adjusted(4, 2, -4, -2);
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    if (!m_fontsValid)
        prepareFonts();
    painter.setPen(look.text);

    // The site number, large, with the state beside it (or under it in a narrow box).
    const QFontMetrics& numberMetrics = *m_numberMetrics;
    const int numberHeight = numberMetrics.height();
    const QString number = QString::number(SiteNumber());
    painter.setFont(m_numberFont);
    drawCached(painter, inner.topLeft(), number, true);

    const QFontMetrics& metrics = *m_textMetrics;
    const int lineHeight = metrics.height();
    // Texts that do not fit end in an ellipsis.
    const auto fitted = [&](const QString& text) {
        return metrics.horizontalAdvance(text) <= inner.width()
            ? text
            : metrics.elidedText(text, Qt::ElideRight, inner.width());
    };
    painter.setFont(m_textFont);
    const QString state = stateText(DisplayState());
    const int stateWidth = metrics.horizontalAdvance(state);
    int y = inner.top() + numberHeight;
    if (numberMetrics.horizontalAdvance(number) + 4 + stateWidth <= inner.width()) {
        const int top = inner.top() + (numberHeight - lineHeight) / 2;
        drawCached(painter, QPoint(inner.right() + 1 - stateWidth, top), state, false);
    } else if (!state.isEmpty() && y + lineHeight <= inner.bottom() + 1) {
        drawCached(painter, QPoint(inner.left(), y), fitted(state), false);
        y += lineHeight;
    }

    for (const QString& text : {ResultText(), FailText()}) {
        if (text.isEmpty() || y + lineHeight > inner.bottom() + 1)
            continue;
        drawCached(painter, QPoint(inner.left(), y), fitted(text), false);
        y += lineHeight;
    }
}

std::unique_ptr<SiteBox> SiteBoxWidgetFactory::createSiteBox(QObject* parent)
{
    return std::make_unique<SiteBoxWidget>(qobject_cast<QWidget*>(parent));
}
