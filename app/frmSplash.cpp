#include "frmSplash.h"

#include "Twips.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(Twips::toPixels(7800), Twips::toPixels(4710));

    lblStep = new QLabel(this);
    lblStep->setObjectName(QStringLiteral("lblStep"));
    lblStep->setTextFormat(Qt::PlainText);
    lblStep->setText(QStringLiteral("Loading Corvane Engine..."));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    lblStep->setFont(font);
    lblStep->setAttribute(Qt::WA_TranslucentBackground);
    lblStep->setStyleSheet(QStringLiteral("color: #e8eef5; background: transparent;"));
    lblStep->setGeometry(Twips::toPixels(360), height() - Twips::toPixels(600), width() - Twips::toPixels(720),
                         Twips::toPixels(300));

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::ShowPainted()
{
    // A second paint right after the first would wait for the display to
    // have taken the first one.
    m_painted = false;
    show();
    if (!m_painted)
        repaint();
}

void frmSplash::ShowInitStep(int step)
{
    switch (step) {
    case 2: lblStep->setText(QStringLiteral("Loading Algorithm Database...")); break;
    case 3: lblStep->setText(QStringLiteral("Establishing Communication...")); break;
    default: return;
    }
    lblStep->repaint();
}

void frmSplash::paintEvent(QPaintEvent* event)
{
    m_painted = true;
    // Drawn straight into the window, only where it is asked for: a step
    // repaints the see-through label's strip, where the picture has only its sky.
    QPainter p(this);
    p.setClipRegion(event->region());
    PaintProductPicture(p, rect());
}

void PaintProductPicture(QPainter& p, const QRect& area)
{
    // Drawn rather than shipped as an image file.
    const int width = area.width(), height = area.height();
    p.save();
    p.translate(area.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(0x1d, 0x3a, 0x5f));
    sky.setColorAt(1, QColor(0x0b, 0x17, 0x26));
    p.fillRect(QRect(0, 0, width, height), sky);

    // What lies outside the painter's clip is not drawn at all (the texts
    // would be laid out for nothing).
    const auto needed = [&p](const QRectF& r) { return !p.hasClipping() || p.clipBoundingRect().intersects(r); };

    // A chip in a socket.
    const QRectF chip(width * 0.08, height * 0.22, width * 0.22, height * 0.36);
    if (needed(chip.adjusted(-12, -2, 12, 2))) {
        p.setPen(QPen(QColor(0x9f, 0xb4, 0xc8), 2));
        for (int i = 0; i < 7; ++i) {
            const double y = chip.top() + 10 + i * (chip.height() - 20) / 6.0;
            p.drawLine(QPointF(chip.left() - 10, y), QPointF(chip.left(), y));
            p.drawLine(QPointF(chip.right(), y), QPointF(chip.right() + 10, y));
        }
        p.setBrush(QColor(0x22, 0x26, 0x2b));
        p.drawRoundedRect(chip, 4, 4);
    }

    const QRectF titleArea(width * 0.38, height * 0.18, width * 0.6, height * 0.25);
    if (needed(titleArea)) {
        QFont title(QStringLiteral("Arial"));
        title.setPixelSize(height / 6);
        title.setBold(true);
        p.setFont(title);
        p.setPen(Qt::white);
        p.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tessaly"));
    }
    const QRectF subtitleArea(width * 0.38, height * 0.43, width * 0.58, height * 0.25);
    if (needed(subtitleArea)) {
        QFont sub(QStringLiteral("Arial"));
        sub.setPixelSize(height / 18);
        p.setFont(sub);
        p.setPen(QColor(0xb8, 0xc7, 0xd6));
        // Wrapped, so the line fits whatever the fonts of the machine measure.
        p.drawText(subtitleArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Device programming for the production floor"));
    }
    p.restore();
}
