#pragma once
// Tools, Options: error beep, elapsed time, chip-pin check and, with a handler,
// the handler's tray, tape-loader and alignment choices.

#include <QDialog>

#include <optional>

class ConfigurationHost;
class QPushButton;
class QRadioButton;
class QWidget;

class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(ConfigurationHost* host = nullptr, QWidget* parent = nullptr);

    // The dialog's choices, On/Yes as true.
    struct Choices {
        bool bBeepOn = false;
        bool bETimeOn = false;
        bool bChipPinMatchSocketOn = false;
        bool bSkipEmptyTrayPockets = false;
        bool bDoTADTest = false;
        bool bRejectAlignment = false;
    };

    // Shows the dialog with the choices as given; the choices as the operator
    // left them on OK, nothing on Cancel. Without a handler the tray-pocket,
    // tape-loader and alignment rows are hidden and the dialog is shorter by
    // their height.
    std::optional<Choices> Run(const Choices& shown, bool handlerRows);

    // One row: its frame and its On/Yes and Off/No buttons.
    struct Row {
        QWidget* frame = nullptr;
        QRadioButton* on = nullptr;
        QRadioButton* off = nullptr;
    };
    Row fraBeep, fraETime, fraChipPin, fraSkipEmpty, fraTADTest, fraRejectAlign;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Row AddRow(const char* name, const QString& label, const QString& onText, const QString& offText);
    void cmdOK_Click();

    ConfigurationHost* m_host;
    Choices m_shown;
    std::optional<Choices> m_chosen;
};
