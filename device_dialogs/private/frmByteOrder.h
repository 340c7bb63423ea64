#pragma once
// "Byte Order": how 16-bit words of the buffer go into the device.

#include <QDialog>

class ProgrammerClass;
class QPushButton;
class QRadioButton;

class frmByteOrder : public QDialog {
    Q_OBJECT
public:
    explicit frmByteOrder(ProgrammerClass& settings, QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();

    QRadioButton* btnLittleEndian = nullptr;
    QRadioButton* btnBigEndian = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    ProgrammerClass& m_settings;
};
