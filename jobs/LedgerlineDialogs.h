#pragma once
// Small pieces the Ledgerline dialogs share.

class QLineEdit;
class QWidget;

// A password box: shows "*" for every character typed.
QLineEdit* passwordField(QWidget* parent, const char* name);

// Puts the window in the middle of the screen it is on.
void centreOnScreen(QWidget& window);
