#pragma once
// File, Configure: programmer port and model, user mode, and the Ledgerline
// job summary and job ID options.

#include <QDialog>
#include <QVariant>

#include <optional>

class ConfigurationHost;
class ProgrammerClass;
class ProgrammerEngine;
class SettingsStore;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmConfigure : public QDialog {
    Q_OBJECT
public:
    frmConfigure(ProgrammerEngine& engine, ProgrammerClass& pgmrData, SettingsStore& store, ConfigurationHost& host,
                 QWidget* parent = nullptr);
    ~frmConfigure() override;

    // What OK did.
    struct Result {
        // OK changed the programmer model.
        bool changedModel = false;
    };
    // Shows the dialog; OK applies what it shows to the settings object, the
    // engine and the store, and closes it. Nothing when it was not closed by OK.
    std::optional<Result> Run();

    QComboBox* cboLPTPort = nullptr;
    QComboBox* cboProgrammerModel = nullptr;
    QGroupBox* fraUserMode = nullptr;
    QRadioButton* optNovice = nullptr;
    QRadioButton* optExperienced = nullptr;
    QCheckBox* chkJobID = nullptr;
    QGroupBox* fraAutoSave = nullptr;
    QCheckBox* AutoSaveLgr_Check = nullptr;
    QLabel* lblAutoSaveDir = nullptr;
    QLineEdit* AutoSaveLgr_Dir = nullptr;
    QPushButton* DirBrowser = nullptr;
    QCheckBox* chkAutoBufLoad = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void reject() override;

private:
    void CreateControls();
    void Form_Load();
    void FillModelList();
    void DirBrowser_Click();
    void cmdOK_Click();
    void ApplyOK();

    ProgrammerEngine& m_engine;
    ProgrammerClass& pgmrData;
    SettingsStore& m_store;
    ConfigurationHost& m_host;
    int m_loadedPgmrType = 0;
    QVariant m_loadedIdentity;
    int m_loadedPort = 0;
    bool m_portWasDemo = false;
    bool m_changedModel = false;
    // False once OK has been pressed, true again on Cancel.
    bool m_cancelled = true;
};
