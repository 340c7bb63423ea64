#pragma once
// "Device Set": how many devices sit side by side in a set and in how many
// banks, and whether a run programs the whole set or one device of it.

#include <QDialog>
#include <QtGlobal>

class ProgrammerClass;
class ProgrammerEngine;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmDeviceArray : public QDialog {
    Q_OBJECT
public:
    frmDeviceArray(ProgrammerEngine& engine, ProgrammerClass& settings, QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();

    QLineEdit* txtDataWidth = nullptr;
    QLineEdit* txtNumBanks = nullptr;
    QGroupBox* fraMode = nullptr;
    QRadioButton* btnSingle = nullptr;
    QRadioButton* btnSets = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void FieldChanged(QLineEdit* field, qint64& lastAccepted);

    ProgrammerEngine& m_engine;
    ProgrammerClass& m_settings;
    qint64 m_lastWidth = 0;
    qint64 m_lastBanks = 0;
};
