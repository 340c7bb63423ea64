#pragma once
// "Data Pattern": what the buffer holds (origin, date, size, format,
// checksum), the checksum method and type, the number display, and Open,
// Save, Edit and Clear. The programming window shows it again after every
// Open, once it has performed the load confirmed there, until OK or Cancel.

#include "DataPatternDialogs.h"

#include <QDialog>
#include <QVariant>

#include <functional>

class DataPatternHost;
class ProgrammerClass;
class ProgrammerEngine;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmBufferCmd : public QDialog {
    Q_OBJECT
public:
    // viewBuffer runs the buffer editor (the main window's ViewBuffer_Click):
    // 1 accepted, 2 not accepted, empty when the buffer cannot be edited.
    frmBufferCmd(ProgrammerEngine& engine, ProgrammerClass& settings, DataPatternHost& host,
                 std::function<QVariant()> viewBuffer, QWidget* parent = nullptr);

    // Shows the dialog once and tells whether it stays open and what load Open confirmed.
    DataPatternStep run();

    // Fills the information fields (on every activation and after Clear).
    void InitFileInfo();

    void CSumMethod_Click();
    void CSumType_Click();
    void optRadix_Click();
    void cmdOpen_Click();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdClear_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLineEdit* FileNameText = nullptr;
    QLineEdit* DateText = nullptr;
    QLineEdit* SizeText = nullptr;
    QLineEdit* TypeText = nullptr;
    QLabel* lblCSum = nullptr;
    QLineEdit* CheckSumText = nullptr;
    QLabel* lblCheckSum = nullptr;
    QComboBox* CSumMethod = nullptr;
    QComboBox* CSumType = nullptr;
    QRadioButton* optDecimal = nullptr;
    QRadioButton* optHexadecimal = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    bool hex() const;
    // The origin's date as the date fields show it.
    QString originDateText() const;
    void ShowFileInfo();
    void RefreshProgramWindow();
    void CommitRadix();
    void ReadRadix();
    void showNumbers();

    ProgrammerEngine& m_engine;
    ProgrammerClass& m_settings;
    DataPatternHost& m_host;
    std::function<QVariant()> m_viewBuffer;
    DataPatternStep m_step;
    int m_savedChecksumType = 0;
    int m_savedChecksumMethod = 0;
    bool m_inFileInfo = false;
    bool m_filling = false;
};
