#pragma once
// The programming window's status list: a combo box of lines whose current
// line is the last one added. It keeps its lines in a StatusLineModel and
// takes the combo box's own calls (addItem, clear, findText, ...) as well.
//
// currentIndex() and currentText() hide QComboBox's: through a StatusLineBox
// they are the current line as the program set it, a move to the last line
// that waits for the next pass of waiting events included.

#include "PaintHold.h"

#include <QComboBox>

class StatusLineBox : public QComboBox {
public:
    explicit StatusLineBox(QWidget* parent = nullptr);

    // Appends a line. The list has it at once and moves to it, and is drawn,
    // with the next pass of waiting events: each current line a combo box
    // takes costs signals, an event for screen readers and a repaint, and an
    // engine reports lines far faster than anyone reads them. A list whose
    // window holds all of its painting moves at once.
    void appendLine(const QString& text);

    int currentIndex() const { return m_moveWaiting ? count() - 1 : QComboBox::currentIndex(); }
    QString currentText() const { return m_moveWaiting ? itemText(count() - 1) : QComboBox::currentText(); }

protected:
    bool event(QEvent* e) override;

private:
    void takeWaitingMove();

    // The pass that ends the hold moves the list to its last line and draws it.
    PaintHold m_paintHold{this, [this] { takeWaitingMove(); }};
    bool m_moveWaiting = false;
};
