#pragma once
// "Load File Into Buffer": chooses a data file, its format and the load
// options. On OK it stores the choice in the settings object and hands back
// the format; the programming window performs the load.

#include "DataPatternDialogs.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <optional>

class DataPatternHost;
class ProgrammerClass;
class ProgrammerEngine;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmBufferLoad : public QDialog {
    Q_OBJECT
public:
    frmBufferLoad(ProgrammerEngine& engine, ProgrammerClass& settings, DataPatternHost& host,
                  QWidget* parent = nullptr);

    // Shows the dialog; the load its OK confirmed, nothing when it was cancelled.
    std::optional<LoadOutcome> run();

    void cmdBrowse_Click();
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The folder the file chooser starts in.
    QString startFolder() const { return m_startFolder; }

    QLineEdit* FileNameText = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QLineEdit* DateText = nullptr;
    QLineEdit* SizeText = nullptr;
    QLineEdit* TypeText = nullptr;
    QGroupBox* fraLoadOptions = nullptr;
    QLabel* lblLoadFileAs = nullptr;
    QComboBox* LoadFileAs = nullptr;
    QCheckBox* LoadEntireFile = nullptr;
    QCheckBox* ClearBuf = nullptr;
    QCheckBox* AutoAddrLoad = nullptr;
    QLabel* lblLowAddrLoad = nullptr;
    QLineEdit* LowAddrLoad = nullptr;
    QLabel* lblHighAddrLoad = nullptr;
    QLineEdit* HighAddrLoad = nullptr;
    QLabel* lblBufAddrLoad = nullptr;
    QLineEdit* BufAddrLoad = nullptr;
    QLabel* lblDefaultValText = nullptr;
    QComboBox* DefaultValText = nullptr;
    QPushButton* cmdApply = nullptr;
    QRadioButton* optByte = nullptr;
    QRadioButton* optWord = nullptr;
    QGroupBox* fraDisplayFormat = nullptr;
    QRadioButton* optDecimal = nullptr;
    QRadioButton* optHexadecimal = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void CreateControls();
    bool hex() const;
    QString maxAddressText() const;
    // How an address field shows value in the shown radix.
    QString addressText(quint32 value) const;
    void ShowChosenFile(const QString& path);
    void LoadFileAs_Click();
    void LoadEntireFile_Click();
    void AutoAddrLoad_Click();
    // Validates an address field after the operator changed it.
    void AddressChanged(QLineEdit* field, quint32& lastAccepted);
    void DefaultValueChanged();
    void setNoFileChosen();
    int defaultValue() const;

    ProgrammerEngine& m_engine;
    ProgrammerClass& m_settings;
    DataPatternHost& m_host;
    std::optional<LoadOutcome> m_outcome;
    QString m_startFolder;
    quint32 m_lastLow = 0;
    quint32 m_lastHigh = 0;
    quint32 m_lastBuf = 0;
    int m_lastDefault = 0;
    bool m_rule = false; // a rule is changing the controls: no validation
};
