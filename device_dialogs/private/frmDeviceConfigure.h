#pragma once
// "Device Configure": one row of buttons, one per setting the selected
// device has (its special settings, vectors, byte order, range, set, buffer
// settings), each opening its dialog; after each the programming window
// shows the settings again.

#include <QDialog>

#include <vector>

class DeviceConfigureHost;
class ProgrammerClass;
class ProgrammerEngine;
class QPushButton;

class frmDeviceConfigure : public QDialog {
    Q_OBJECT
public:
    frmDeviceConfigure(ProgrammerEngine& engine, ProgrammerClass& settings, DeviceConfigureHost& host,
                       QWidget* parent = nullptr);

    void btnSpecial_Click(int index);
    void btnVector_Click();
    void btnByteOrder_Click();
    void btnRange_Click();
    void btnArray_Click();
    void cmdBufferSettings_Click();
    void btnDone_Click();
    void cmdCancel_Click();

    // The special buttons by the index of their setting; nullptr for a setting without one.
    std::vector<QPushButton*> btnSpecial;
    QPushButton* btnVector = nullptr;
    QPushButton* btnByteOrder = nullptr;
    QPushButton* btnRange = nullptr;
    QPushButton* btnArray = nullptr;
    QPushButton* cmdBufferSettings = nullptr;
    QPushButton* btnDone = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void Form_Load();
    // Shows a dialog of the row modally, then the programming window again.
    void ShowSettingDialog(QDialog& dialog);
    // The programming window shows what the row changed.
    void RefreshProgramWindow();

    ProgrammerEngine& m_engine;
    ProgrammerClass& m_settings;
    DeviceConfigureHost& m_host;
};
