#include "SiteBoxWidget.h"

#include "Twips.h"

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

void SiteBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const StateLook look = lookOf(DisplayState());
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), look.fill);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame);

    const QRect inner = rect().adjusted(4, 2, -4, -2);
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    painter.setPen(look.text);

    // The site number, large, with the state beside it (or under it in a narrow box).
    const int scale = qMin(inner.height(), inner.width());
    QFont numberFont = font();
    numberFont.setBold(true);
    numberFont.setPixelSize(qBound(9, scale / 3, 28));
    painter.setFont(numberFont);
    const QString number = QString::number(SiteNumber());
    const int numberHeight = painter.fontMetrics().height();
    const int numberWidth = painter.fontMetrics().horizontalAdvance(number);
    painter.drawText(QRect(inner.left(), inner.top(), inner.width(), numberHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     number);

    QFont textFont = font();
    textFont.setPixelSize(qBound(8, scale / 6, 14));
    painter.setFont(textFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = metrics.height();
    const QString state = stateText(DisplayState());
    int y = inner.top() + numberHeight;
    if (numberWidth + 4 + metrics.horizontalAdvance(state) <= inner.width()) {
        painter.drawText(QRect(inner.left(), inner.top(), inner.width(), numberHeight),
                         Qt::AlignRight | Qt::AlignVCenter, state);
    } else if (!state.isEmpty() && y + lineHeight <= inner.bottom() + 1) {
        painter.drawText(QRect(inner.left(), y, inner.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(state, Qt::ElideRight, inner.width()));
        y += lineHeight;
    }

    for (const QString& text : {ResultText(), FailText()}) {
        if (text.isEmpty() || y + lineHeight > inner.bottom() + 1)
            continue;
        painter.drawText(QRect(inner.left(), y, inner.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(text, Qt::ElideRight, inner.width()));
        y += lineHeight;
    }
}

std::unique_ptr<SiteBox> SiteBoxWidgetFactory::createSiteBox(QObject* parent)
{
    return std::make_unique<SiteBoxWidget>(qobject_cast<QWidget*>(parent));
}
