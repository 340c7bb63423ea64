#pragma once
// The DEMO programmer's own dialogs: device selection (with the socket menu
// that puts good or faulty chips in the socket) and the special-setting editor.
// Both are shown through runModal so tests can fill them.

#include "DeviceDatabase.h"
#include "VirtualChip.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QTableWidget;

class DeviceSelectionDialog : public QDialog {
    Q_OBJECT
public:
    // socketAction: called when the operator changes the chip in the socket
    // (ChipFault::None = a new blank chip of the highlighted device).
    DeviceSelectionDialog(const DeviceDatabase& database, const QString& lastChoice,
                          std::function<void(const QString& device, ChipFault fault)> socketAction,
                          QWidget* parent = nullptr);

    QString selectedDevice() const;
    int visibleCount() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filter(const QString& text);
    void showDetails();

    const DeviceDatabase& m_database;
    QString m_lastChoice;
    std::function<void(const QString&, ChipFault)> m_socketAction;
    QLineEdit* m_search = nullptr;
    QTableWidget* m_list = nullptr;
    QLabel* m_details = nullptr;
};

class SpecialSettingDialog : public QDialog {
    Q_OBJECT
public:
    SpecialSettingDialog(const QString& deviceName, const QString& settingName, const QString& value,
                         QWidget* parent = nullptr);
    QString value() const;

private:
    QLineEdit* m_value = nullptr;
};
