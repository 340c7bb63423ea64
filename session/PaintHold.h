#pragma once
// Keeps a widget of the programming window from painting until the next pass
// of waiting events. A widget marks itself for a repaint on every change (a
// new status line, a new current line), and a run brings changes far faster
// than anyone can see them; with its updates off until that pass the widget
// takes each change at once and is drawn once for all of them. A widget whose
// updates are off already (its window holds all painting) is left alone.
// Returns whether this call holds the widget; released, when given, runs in
// that pass just before the widget's updates come back on.

#include <functional>

class QWidget;

bool holdPaintingUntilEventsRun(QWidget* widget, std::function<void()> released = {});
