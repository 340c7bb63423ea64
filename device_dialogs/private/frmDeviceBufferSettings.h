#pragma once
// "Device Buffer Settings": the buffer offset of a device with buffer
// settings, with the range of offsets it may take and the display format.

#include <QDialog>

class DeviceConfigureHost;
class ProgrammerClass;
class ProgrammerEngine;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RadixFields;

class frmDeviceBufferSettings : public QDialog {
    Q_OBJECT
public:
    frmDeviceBufferSettings(ProgrammerEngine& engine, ProgrammerClass& settings, DeviceConfigureHost& host,
                            QWidget* parent = nullptr);

    void Radix_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLineEdit* txtBufferOffset = nullptr;
    QLineEdit* txtRange = nullptr;
    QGroupBox* fraDisplayFormat = nullptr;
    QRadioButton* optDecimal = nullptr;
    QRadioButton* optHexadecimal = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void ShowRange();

    ProgrammerEngine& m_engine;
    ProgrammerClass& m_settings;
    DeviceConfigureHost& m_host;
    RadixFields* m_offset = nullptr;
    int m_rangeStart = 0;
    int m_rangeStop = 0;
    bool m_loading = false;
};
