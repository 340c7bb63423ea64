#pragma once
// "Device Range": the addresses an operation covers (or the entire device),
// automatic range detection with its erase choice, the buffer offset, and the
// display format. OK has the engine check the range; a range it refuses is
// shown corrected and the dialog stays open.

#include <QDialog>

class DeviceConfigureHost;
class ProgrammerClass;
class ProgrammerEngine;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RadixFields;

class frmDeviceRange : public QDialog {
    Q_OBJECT
public:
    frmDeviceRange(ProgrammerEngine& engine, ProgrammerClass& settings, DeviceConfigureHost& host,
                   QWidget* parent = nullptr);

    void chkAutoRange_Click();
    void chkEntireFile_Click();
    void Radix_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    QCheckBox* chkEntireFile = nullptr;
    QCheckBox* chkAutoRange = nullptr;
    QLabel* lblLowAddr = nullptr;
    QLineEdit* txtLowAddr = nullptr;
    QLabel* lblHighAddr = nullptr;
    QLineEdit* txtHighAddr = nullptr;
    QLabel* lblBufferOffset = nullptr;
    QLineEdit* txtBufferOffset = nullptr;
    QGroupBox* fraEraseBy = nullptr;
    QRadioButton* optChip = nullptr;
    QRadioButton* optRange = nullptr;
    QGroupBox* fraDisplayFormat = nullptr;
    QRadioButton* optDecimal = nullptr;
    QRadioButton* optHexadecimal = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void CreateControls();

    ProgrammerEngine& m_engine;
    ProgrammerClass& m_settings;
    DeviceConfigureHost& m_host;
    RadixFields* m_fields = nullptr;
    bool m_loading = false;
};
