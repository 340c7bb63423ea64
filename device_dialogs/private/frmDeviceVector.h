#pragma once
// "Vector Configuration": the value driven for "X" vector bits (with the seed
// of the pseudo-random values), which vector results are shown, and the
// display format.

#include <QDialog>

class ProgrammerClass;
class ProgrammerEngine;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RadixFields;

class frmDeviceVector : public QDialog {
    Q_OBJECT
public:
    frmDeviceVector(ProgrammerEngine& engine, ProgrammerClass& settings, QWidget* parent = nullptr);

    void XValue_Click();
    void Radix_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    QGroupBox* fraXValue = nullptr;
    QRadioButton* btnZero = nullptr;
    QRadioButton* btnOne = nullptr;
    QRadioButton* btnRandom = nullptr;
    QRadioButton* btnPseudoRandom = nullptr;
    QRadioButton* btnPullUp = nullptr;
    QLabel* lblSeed = nullptr;
    QLineEdit* txtSeed = nullptr;
    QGroupBox* fraDisplay = nullptr;
    QRadioButton* btnErrorsOnly = nullptr;
    QRadioButton* btnSingleStep = nullptr;
    QRadioButton* btnAll = nullptr;
    QGroupBox* fraDisplayFormat = nullptr;
    QRadioButton* optDecimal = nullptr;
    QRadioButton* optHexadecimal = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void CreateControls();

    ProgrammerEngine& m_engine;
    ProgrammerClass& m_settings;
    RadixFields* m_seed = nullptr;
    bool m_loading = false;
};
