#pragma once
// The DEMO programmer's own dialogs: device selection (with the socket menu
// that puts good or faulty chips in the socket), the special-setting editor,
// the power supply levels, the programmer ID and the socket module counter.
// All are shown through runModal so tests can fill them.

#include "DeviceDatabase.h"
#include "EngineState.h"
#include "VirtualChip.h"

#include <QDialog>

#include <QList>
#include <QPair>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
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

    // On a concurrent programmer the socket menu acts on the site chosen in
    // the site list (sites of empty module slots cannot be chosen).
    void offerSites(int siteCount, const std::function<bool(int site)>& installed,
                    std::function<void(int site, const QString& device, ChipFault fault)> siteAction);
    int selectedSite() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filter(const QString& text);
    void showDetails();
    void changeSocket(ChipFault fault);

    const DeviceDatabase& m_database;
    QString m_lastChoice;
    std::function<void(const QString&, ChipFault)> m_socketAction;
    std::function<void(int, const QString&, ChipFault)> m_siteAction;
    QComboBox* m_site = nullptr;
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

class PowerSupplyDialog : public QDialog {
    Q_OBJECT
public:
    explicit PowerSupplyDialog(const PowerSupplyLevels& levels, QWidget* parent = nullptr);
    PowerSupplyLevels levels() const;

    QDoubleSpinBox* spnVcc = nullptr;
    QDoubleSpinBox* spnVpp = nullptr;
    QDoubleSpinBox* spnVio = nullptr;
};

// Chooses the identity the programmer reports: one of the models (type code
// and name) it can be set to.
class ProgrammerIdDialog : public QDialog {
    Q_OBJECT
public:
    ProgrammerIdDialog(const QList<QPair<int, QString>>& models, int current, QWidget* parent = nullptr);
    int selectedType() const;

    QComboBox* cboProgrammerId = nullptr;
};

// Shows the module's counters; "Reset" clears the since-reset count when the
// dialog is closed with OK.
class SocketModuleCounterDialog : public QDialog {
    Q_OBJECT
public:
    SocketModuleCounterDialog(const QString& moduleId, const SocketModuleCount& count, QWidget* parent = nullptr);
    bool resetRequested() const { return m_reset; }

    QLabel* lblTotal = nullptr;
    QLabel* lblSinceReset = nullptr;

private:
    bool m_reset = false;
};
