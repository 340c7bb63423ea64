#pragma once
// Ledgerline, Configure: the mode the programmer starts in (kept by the
// programmer itself, per module on a concurrent one), the marker dialog's input
// fields, and the data-pattern checksum check of loaded jobs with its reminder.
// The current mode is not changed here.

#include <QDialog>

#include <functional>
#include <optional>

class ProgrammerEngine;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

struct LedgerlineConfiguration {
    bool markInputFields = false; // bEnableMarkEditor
    bool operatorMode = false;    // start in operator mode
    bool verifyChecksum = true;   // bVerifyChecksum
    bool remindToVerifyChecksum = true;
};

class frmLedgerlineConfigure : public QDialog {
    Q_OBJECT
public:
    // writeLog takes the description of an unexpected failure for the session log.
    frmLedgerlineConfigure(ProgrammerEngine& engine, std::function<void(const QString&)> writeLog,
                           QWidget* parent = nullptr);

    // Shows the values given; on OK the start-up mode has gone to the
    // programmer and the values as left are returned; nothing on Cancel.
    std::optional<LedgerlineConfiguration> Run(const LedgerlineConfiguration& shown);

    QGroupBox* fraStartupMode = nullptr;
    QRadioButton* optNormal = nullptr;
    QRadioButton* optOperator = nullptr;
    QPushButton* cmdHelpMode = nullptr;
    QGroupBox* fraMarkInput = nullptr;
    QCheckBox* chkMarkInput = nullptr;
    QPushButton* cmdHelpMark = nullptr;
    QGroupBox* fraVerifyChecksum = nullptr;
    QCheckBox* chkVerifyChecksum = nullptr;
    QCheckBox* chkRemind = nullptr;
    QPushButton* cmdHelpChecksum = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();

    ProgrammerEngine& m_engine;
    std::function<void(const QString&)> m_writeLog;
    std::optional<LedgerlineConfiguration> m_chosen;
};
