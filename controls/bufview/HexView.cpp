#include "HexView.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
constexpr int kRow = HexEditModel::kBytesPerRow;
constexpr int kMargin = 4;

QString hex2(std::uint8_t b)
{
    static const char digits[] = "0123456789ABCDEF";
    const QChar pair[2] = {QLatin1Char(digits[b >> 4]), QLatin1Char(digits[b & 0xF])};
    return QString(pair, 2);
}
} // namespace

HexView::HexView(HexEditModel& model, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("HexView"));
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics fm(font());
    m_charWidth = fm.horizontalAdvance(QLatin1Char('0'));
    m_rowHeight = fm.height();
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    updateScrollBar();
}

int HexView::hexLeft() const
{
    return kMargin + (addressDigits() + 2) * m_charWidth;
}

int HexView::asciiLeft() const
{
    return hexLeft() + (kRow * 3 + 1) * m_charWidth;
}

qint64 HexView::topRow() const
{
    return verticalScrollBar()->value();
}

int HexView::visibleRows() const
{
    return qMax(1, viewport()->height() / m_rowHeight);
}

void HexView::updateScrollBar()
{
    const qint64 rows = m_model.rowCount();
    // 16 MiB is a million rows: well inside the scroll bar's int range.
    verticalScrollBar()->setRange(0, int(qMax<qint64>(0, rows - visibleRows())));
    verticalScrollBar()->setPageStep(visibleRows());
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, qMax(0, asciiLeft() + (kRow + 1) * m_charWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void HexView::refresh()
{
    m_cursor = qBound<qint64>(0, m_cursor, qMax<qint64>(0, m_model.length() - 1));
    m_anchor = qBound<qint64>(0, m_anchor, qMax<qint64>(0, m_model.length() - 1));
    updateScrollBar();
    viewport()->update();
}

void HexView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void HexView::setHexAddresses(bool hex)
{
    m_hexAddresses = hex;
    updateScrollBar();
    viewport()->update();
}

void HexView::setAsciiColumn(bool ascii)
{
    m_ascii = ascii;
    m_lowNibble = false;
    viewport()->update();
}

void HexView::setCursor(qint64 address, bool extendSelection)
{
    if (m_model.length() == 0)
        return;
    address = qBound<qint64>(0, address, m_model.length() - 1);
    m_cursor = address;
    if (!extendSelection)
        m_anchor = address;
    m_lowNibble = false;
    const qint64 row = address / kRow;
    if (row < topRow())
        verticalScrollBar()->setValue(int(row));
    else if (row >= topRow() + visibleRows())
        verticalScrollBar()->setValue(int(row - visibleRows() + 1));
    viewport()->update();
    emit cursorMoved(m_cursor);
}

void HexView::selectRange(qint64 first, qint64 last)
{
    setCursor(first);
    setCursor(last, true);
}

void HexView::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const QPalette pal = palette();
    p.fillRect(viewport()->rect(), pal.base());
    p.translate(-horizontalScrollBar()->value(), 0);
    const QFontMetrics fm(font());
    const qint64 first = topRow();
    const qint64 last = qMin(m_model.rowCount(), first + visibleRows() + 1);
    const qint64 selFirst = selectionFirst(), selLast = selectionLast();
    const bool selecting = selFirst != selLast;
    const QColor dim = pal.color(QPalette::Disabled, QPalette::Text);

    for (qint64 row = first; row < last; ++row) {
        const int y = int(row - first) * m_rowHeight;
        const int baseline = y + fm.ascent();
        const qint64 address = row * kRow;
        p.setPen(dim);
        p.drawText(kMargin, baseline,
                   m_hexAddresses ? QStringLiteral("%1").arg(address, 8, 16, QLatin1Char('0')).toUpper()
                                  : QStringLiteral("%1").arg(address, 10, 10, QLatin1Char('0')));
        const int count = int(qMin<qint64>(kRow, m_model.length() - address));
        for (int i = 0; i < count; ++i) {
            const qint64 a = address + i;
            const std::uint8_t b = m_model.at(a);
            const QRect hexCell(hexLeft() + i * 3 * m_charWidth, y, 2 * m_charWidth, m_rowHeight);
            const QRect asciiCell(asciiLeft() + i * m_charWidth, y, m_charWidth, m_rowHeight);
            const bool selected = selecting && a >= selFirst && a <= selLast;
            if (selected) {
                p.fillRect(hexCell, pal.highlight());
                p.fillRect(asciiCell, pal.highlight());
            }
            if (a == m_cursor) {
                // The cursor is solid in the column being typed into, an outline in the other.
                const QRect active = m_ascii ? asciiCell : hexCell;
                const QRect other = m_ascii ? hexCell : asciiCell;
                p.fillRect(active, pal.highlight());
                p.setPen(pal.color(QPalette::Highlight));
                p.drawRect(other.adjusted(0, 0, -1, -1));
            }
            p.setPen(selected || (a == m_cursor && !m_ascii) ? pal.color(QPalette::HighlightedText)
                                                             : (b == m_virgin ? dim : pal.color(QPalette::Text)));
            p.drawText(hexCell.left(), baseline, hex2(b));
            const QChar c = (b >= 0x20 && b < 0x7F) ? QChar(b) : QLatin1Char('.');
            p.setPen(selected || (a == m_cursor && m_ascii) ? pal.color(QPalette::HighlightedText)
                                                            : (b == m_virgin ? dim : pal.color(QPalette::Text)));
            p.drawText(asciiCell.left(), baseline, QString(c));
        }
    }
}

void HexView::moveBy(qint64 delta, bool extend)
{
    setCursor(m_cursor + delta, extend);
}

void HexView::typeHexDigit(int digit)
{
    const std::uint8_t old = m_model.at(m_cursor);
    const std::uint8_t value =
        m_lowNibble ? std::uint8_t((old & 0xF0) | digit) : std::uint8_t((digit << 4) | (old & 0x0F));
    if (!m_model.setByte(m_cursor, value))
        return;
    emit edited();
    if (m_lowNibble) {
        m_lowNibble = false;
        if (m_cursor + 1 < m_model.length())
            setCursor(m_cursor + 1);
        else
            viewport()->update();
    } else {
        m_lowNibble = true;
        viewport()->update();
    }
}

void HexView::typeAscii(char c)
{
    if (!m_model.setByte(m_cursor, std::uint8_t(c)))
        return;
    emit edited();
    if (m_cursor + 1 < m_model.length())
        setCursor(m_cursor + 1);
    else
        viewport()->update();
}

void HexView::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const qint64 page = qint64(visibleRows()) * kRow;
    switch (event->key()) {
    case Qt::Key_Left: moveBy(-1, shift); return;
    case Qt::Key_Right: moveBy(1, shift); return;
    case Qt::Key_Up: moveBy(-kRow, shift); return;
    case Qt::Key_Down: moveBy(kRow, shift); return;
    case Qt::Key_PageUp: moveBy(-page, shift); return;
    case Qt::Key_PageDown: moveBy(page, shift); return;
    case Qt::Key_Home: setCursor(ctrl ? 0 : m_cursor - m_cursor % kRow, shift); return;
    case Qt::Key_End: setCursor(ctrl ? m_model.length() - 1 : m_cursor - m_cursor % kRow + kRow - 1, shift); return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: setAsciiColumn(!m_ascii); return;
    case Qt::Key_Z:
        if (ctrl) {
            if (m_model.undo()) {
                m_lowNibble = false;
                viewport()->update();
                emit edited();
            }
            return;
        }
        break;
    default: break;
    }
    if (ctrl || m_model.length() == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    if (text.size() == 1) {
        const char c = text.at(0).toLatin1();
        if (m_ascii && c >= 0x20 && c < 0x7F) {
            typeAscii(c);
            return;
        }
        if (!m_ascii && std::isxdigit(static_cast<unsigned char>(c))) {
            typeHexDigit(QString(QChar(c)).toInt(nullptr, 16));
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool HexView::focusNextPrevChild(bool)
{
    return false;
}

void HexView::mousePressEvent(QMouseEvent* event)
{
    const qint64 address = addressAt(event->position().toPoint(), &m_ascii);
    if (address >= 0)
        setCursor(address, event->modifiers() & Qt::ShiftModifier);
}

void HexView::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with the button held selects a range.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    bool ascii = m_ascii;
    const qint64 address = addressAt(event->position().toPoint(), &ascii);
    if (address >= 0 && address != m_cursor)
        setCursor(address, true);
}

qint64 HexView::addressAt(QPoint point, bool* asciiColumn) const
{
    const QPoint pos = point + QPoint(horizontalScrollBar()->value(), 0);
    const qint64 row = topRow() + pos.y() / m_rowHeight;
    int column = -1;
    bool inAscii = false;
    if (pos.x() >= asciiLeft()) {
        column = (pos.x() - asciiLeft()) / m_charWidth;
        inAscii = true;
    } else if (pos.x() >= hexLeft()) {
        column = (pos.x() - hexLeft()) / (3 * m_charWidth);
    }
    if (column < 0 || column >= kRow)
        return -1;
    const qint64 address = row * kRow + column;
    if (address >= m_model.length())
        return -1;
    *asciiColumn = inAscii;
    return address;
}
