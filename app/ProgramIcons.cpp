#include "ProgramIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <utility>

namespace {

// The button pictures are drawn on a 24 x 24 grid, the program's on a
// 128 x 128 one; a stroke of 1 is one grid unit.
qreal gridOf(ProgramPicture picture)
{
    return picture == ProgramPicture::Program ? 128 : 24;
}

QPen pen(const char* color, qreal width = 1, bool round = false)
{
    QPen p{QColor(QLatin1String(color)), width};
    p.setJoinStyle(round ? Qt::RoundJoin : Qt::MiterJoin);
    p.setCapStyle(round ? Qt::RoundCap : Qt::FlatCap);
    return p;
}

void box(QPainter& p, const QRectF& r, const char* fill, const char* stroke = nullptr, qreal radius = 0)
{
    p.setBrush(QColor(QLatin1String(fill)));
    p.setPen(stroke ? pen(stroke) : QPen(Qt::NoPen));
    if (radius > 0)
        p.drawRoundedRect(r, radius, radius);
    else
        p.drawRect(r);
}

void shape(QPainter& p, const QList<QPointF>& points, const char* fill, const char* stroke)
{
    p.setBrush(QColor(QLatin1String(fill)));
    p.setPen(pen(stroke));
    p.drawPolygon(QPolygonF(points));
}

void line(QPainter& p, const QList<QPointF>& points, const char* stroke, qreal width, bool round = false)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(stroke, width, round));
    p.drawPolyline(QPolygonF(points));
}

// Short lines of the same colour and width, each from a point to a point.
void strokes(QPainter& p, const QList<QLineF>& lines, const char* stroke, qreal width = 1, bool round = false)
{
    p.setPen(pen(stroke, width, round));
    p.drawLines(lines);
}

void chipWithPins(QPainter& p)
{
    box(p, QRectF(6, 4, 12, 16), "#30343a", nullptr, 1);
    strokes(p, {{3, 7, 6, 7}, {3, 11, 6, 11}, {3, 15, 6, 15}, {18, 7, 21, 7}, {18, 11, 21, 11}, {18, 15, 21, 15}},
            "#9aa5b1", 1.5);
}

void draw(QPainter& p, ProgramPicture picture)
{
    switch (picture) {
    case ProgramPicture::LoadJob: // an open folder
        shape(p, {{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 19}, {2, 19}}, "#e8c15a", "#7a5d12");
        shape(p, {{2, 19}, {5, 11}, {22, 11}, {19, 19}}, "#f4d77f", "#7a5d12");
        break;
    case ProgramPicture::SaveJob: // a diskette
        box(p, QRectF(3, 3, 18, 18), "#3d6ea8", "#1c3a5e", 1.5);
        box(p, QRectF(7, 3, 10, 6), "#dfe7f0");
        box(p, QRectF(6, 13, 12, 8), "#ffffff", "#1c3a5e");
        break;
    case ProgramPicture::DeviceMarker: // a chip under a marking pen
        box(p, QRectF(3, 13, 12, 8), "#30343a", nullptr, 1);
        shape(p, {{14, 3}, {21, 10}, {15, 12}, {12, 9}}, "#c0392b", "#6e1f17");
        strokes(p, {{12, 9, 9, 14}}, "#e74c3c", 2);
        break;
    case ProgramPicture::AutoCompare: // two pages and a tick
        box(p, QRectF(2, 3, 11, 14), "#ffffff", "#4a5562");
        box(p, QRectF(8, 7, 11, 14), "#eef3f8", "#4a5562");
        line(p, {{11, 14}, {14, 17}, {20, 10}}, "#2e8b3e", 2.5);
        break;
    case ProgramPicture::Record:
        p.setBrush(QColor(0xd6, 0x2c, 0x2c));
        p.setPen(pen("#7d1111"));
        p.drawEllipse(QPointF(12, 12), 8, 8);
        break;
    case ProgramPicture::Stop: box(p, QRectF(5, 5, 14, 14), "#3a3f46", "#15181c", 1.5); break;
    case ProgramPicture::Ledgerline: // a ledger with its lines
        box(p, QRectF(4, 2, 16, 20), "#2f6b4f", "#16392a", 1);
        box(p, QRectF(7, 5, 10, 14), "#f6f3e4");
        strokes(p, {{8, 8, 16, 8}, {8, 11, 16, 11}, {8, 14, 16, 14}, {8, 17, 13, 17}}, "#5b6b62");
        break;
    case ProgramPicture::Verify: // a chip with a tick
        chipWithPins(p);
        line(p, {{8, 12}, {11, 15}, {16, 9}}, "#5fd068", 2.5);
        break;
    case ProgramPicture::Test: // a chip with a trace
        chipWithPins(p);
        line(p, {{8, 16}, {11, 8}, {13, 14}, {16, 9}}, "#f1c40f", 2);
        break;
    case ProgramPicture::Program: // a chip with a tick on a blue tile
        box(p, QRectF(8, 8, 112, 112), "#1f4e79", nullptr, 14);
        box(p, QRectF(36, 26, 56, 76), "#30343a", nullptr, 4);
        strokes(p,
                {{22, 38, 36, 38},
                 {22, 54, 36, 54},
                 {22, 70, 36, 70},
                 {22, 86, 36, 86},
                 {92, 38, 106, 38},
                 {92, 54, 106, 54},
                 {92, 70, 106, 70},
                 {92, 86, 106, 86}},
                "#c9d1d9", 5, true);
        p.setBrush(QColor(0x9a, 0xa5, 0xb1));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(46, 36), 4, 4);
        line(p, {{48, 66}, {59, 77}, {81, 51}}, "#5fd068", 8, true);
        break;
    }
}

class DrawnIcon final : public QIconEngine {
public:
    explicit DrawnIcon(ProgramPicture picture)
        : m_picture(picture)
    { }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // Every window asks for the window icon in the same few sizes.
        const Drawn key{size * scale, mode};
        for (const auto& [drawnKey, drawn] : m_drawn)
            if (drawnKey == key)
                return drawn;
        QPixmap picture(key.pixels);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(picture.width() / gridOf(m_picture), picture.height() / gridOf(m_picture));
            draw(p, m_picture);
        }
        picture.setDevicePixelRatio(scale);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            // Disabled and selected pictures look as the style makes them.
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        if (m_drawn.size() >= kKept)
            m_drawn.removeFirst();
        m_drawn.append({key, picture});
        return picture;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // A window icon is handed to the desktop in each available size; a few
    // are plenty for a drawing that scales.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        if (m_picture != ProgramPicture::Program)
            return {};
        return {QSize(16, 16), QSize(32, 32), QSize(64, 64)};
    }
    QString key() const override { return QStringLiteral("DrawnIcon"); }
    QIconEngine* clone() const override { return new DrawnIcon(m_picture); }

private:
    struct Drawn {
        QSize pixels;
        QIcon::Mode mode;
        bool operator==(const Drawn&) const = default;
    };
    static constexpr qsizetype kKept = 8;

    ProgramPicture m_picture;
    QList<std::pair<Drawn, QPixmap>> m_drawn;
};

} // namespace

QIcon programIcon(ProgramPicture picture)
{
    return QIcon(new DrawnIcon(picture));
}

void installProgramIcon()
{
    QApplication::setWindowIcon(programIcon(ProgramPicture::Program));
}
