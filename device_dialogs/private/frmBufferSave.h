#pragma once
// "Save File From Buffer": chooses a target file, a writable format and the
// address range, and has the engine write the buffer.

#include <QDialog>
#include <QString>
#include <QtGlobal>

class DataPatternHost;
class ProgrammerClass;
class ProgrammerEngine;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmBufferSave : public QDialog {
    Q_OBJECT
public:
    frmBufferSave(ProgrammerEngine& engine, ProgrammerClass& settings, DataPatternHost& host,
                  QWidget* parent = nullptr);

    // The format index whose name equals name without regard to case, or -1.
    int GetFileTypeIndex(const QString& name);

    void cmdBrowse_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    QString startFolder() const { return m_startFolder; }

    QLineEdit* FileNameText = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QGroupBox* fraSaveOptions = nullptr;
    QLabel* lblSaveFileAs = nullptr;
    QComboBox* SaveFileAs = nullptr;
    QCheckBox* SaveEntireBuf = nullptr;
    QLabel* lblLowAddrSave = nullptr;
    QLineEdit* LowAddrSave = nullptr;
    QLabel* lblHighAddrSave = nullptr;
    QLineEdit* HighAddrSave = nullptr;
    QGroupBox* fraDisplayFormat = nullptr;
    QRadioButton* optDecimal = nullptr;
    QRadioButton* optHexadecimal = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void CreateControls();
    bool hex() const;
    void setAddresses(qint64 low, qint64 high);
    void SaveFileAs_Click();
    void SaveEntireBuf_Click();
    void Radix_Click();
    void AddressChanged(QLineEdit* field, qint64& lastAccepted);

    ProgrammerEngine& m_engine;
    ProgrammerClass& m_settings;
    DataPatternHost& m_host;
    QString m_startFolder;
    qint64 m_lastLow = 0;
    qint64 m_lastHigh = 0;
    bool m_shownHex = false;
    bool m_rule = false;
};
