#include "StatusLineBox.h"

#include "StatusLineModel.h"

#include <QEvent>

StatusLineBox::StatusLineBox(QWidget* parent)
    : QComboBox(parent)
{
    setModel(new StatusLineModel(this));
}

void StatusLineBox::appendLine(const QString& text)
{
    // The list's own model keeps bare texts; a replaced model takes the line as usual.
    if (auto* lines = dynamic_cast<StatusLineModel*>(model()))
        lines->append(text);
    else
        addItem(text);
    if (m_paintHold.hold())
        m_moveWaiting = true;
    else
        setCurrentIndex(count() - 1);
}

void StatusLineBox::takeWaitingMove()
{
    if (!m_moveWaiting)
        return;
    m_moveWaiting = false;
    setCurrentIndex(count() - 1);
}

bool StatusLineBox::event(QEvent* e)
{
    // Whatever draws the list before the pass (a grab, a window expose)
    // shows the line it has.
    if (e->type() == QEvent::Paint)
        takeWaitingMove();
    return QComboBox::event(e);
}
