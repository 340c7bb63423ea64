#pragma once
// The controls the program's windows and dialogs build again and again:
// plain-text labels, read-only fields, buttons that never become the default,
// the OK/Cancel row and the "Display Format" frame; and the wiring of a
// control whose procedure must not run while the dialog itself is setting its
// controls.

#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

QLabel* plainLabel(const QString& text, QWidget* parent, const char* name = nullptr);
QLineEdit* readOnlyField(QWidget* parent, const char* name);
QLineEdit* editField(QWidget* parent, const char* name);
QPushButton* button(const QString& text, QWidget* parent, const char* name);
QCheckBox* checkBox(const QString& text, QWidget* parent, const char* name);
QComboBox* comboBox(QWidget* parent, const char* name, const QString& toolTip);
QRadioButton* radioButton(const QString& text, QWidget* parent, const char* name);

// The OK/Cancel pair of a dialog: OK is the default button and Cancel never becomes it.
struct OkCancelButtons {
    QPushButton* ok;
    QPushButton* cancel;
    QHBoxLayout* row; // the pair at the right end of a row, for the caller to place
};
OkCancelButtons createOkCancelButtons(QWidget* parent, const QString& okText, const QString& cancelText);

// The "Display Format" frame, its Decimal and Hexadecimal choices side by side.
QGroupBox* displayFormatFrame(QWidget* parent, QRadioButton*& optDecimal, QRadioButton*& optHexadecimal);

// Runs dialog's procedure on the control's signal, unless busy says the dialog is setting
// its controls itself.
template <typename Sender, typename Signal, typename Dialog>
void connectUnlessBusy(Sender* control, Signal signal, Dialog* dialog, const bool& busy, void (Dialog::*procedure)())
{
    QObject::connect(control, signal, dialog, [dialog, &busy, procedure] {
        if (!busy)
            (dialog->*procedure)();
    });
}
