#pragma once
// The editor's byte grid: address, hex and ASCII columns. Virtual: it paints
// only the rows in sight and keeps no widget or item per byte, so a buffer of
// many megabytes scrolls as fast as a small one.

#include "HexEditModel.h"

#include <QAbstractScrollArea>

class HexView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit HexView(HexEditModel& model, QWidget* parent = nullptr);

    qint64 cursor() const { return m_cursor; }
    // Moves the cursor (and the view, when the byte is out of sight).
    void setCursor(qint64 address, bool extendSelection = false);
    // The selected range, or the cursor byte alone.
    qint64 selectionFirst() const { return qMin(m_anchor, m_cursor); }
    qint64 selectionLast() const { return qMax(m_anchor, m_cursor); }
    void selectRange(qint64 first, qint64 last);
    bool asciiColumn() const { return m_ascii; }
    void setAsciiColumn(bool ascii);

    void setHexAddresses(bool hex);
    bool hexAddresses() const { return m_hexAddresses; }
    void setVirginValue(int value)
    {
        m_virgin = value;
        viewport()->update();
    }
    // The first row in sight.
    qint64 topRow() const;
    int visibleRows() const;
    // Call after the model's bytes or length changed behind the view's back.
    void refresh();

signals:
    void cursorMoved(qint64 address);
    void edited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Tab switches between the hex and ASCII columns instead of leaving the grid.
    bool focusNextPrevChild(bool next) override;

private:
    void updateScrollBar();
    int addressDigits() const { return m_hexAddresses ? 8 : 10; }
    int hexLeft() const;
    int asciiLeft() const;
    void typeHexDigit(int digit);
    void typeAscii(char c);
    void moveBy(qint64 delta, bool extend);
    // The byte under a viewport point and whether it is in the ASCII column; -1 for none.
    qint64 addressAt(QPoint point, bool* asciiColumn) const;

    HexEditModel& m_model;
    qint64 m_cursor = 0;
    qint64 m_anchor = 0;
    bool m_lowNibble = false;
    bool m_ascii = false;
    bool m_hexAddresses = true;
    int m_virgin = -1;
    int m_charWidth = 8;
    int m_rowHeight = 16;
};
