#pragma once
// Ledgerline, Change Password: the current password (when one is set), the new
// one and its repetition. With a password set the dialog first shows only the
// current password and grows to offer the new one once something is typed.
// On a concurrent programmer every installed module takes the new password, or
// none does.

#include "LedgerlinePassword.h"

#include <QDialog>
#include <QString>

#include <functional>

class ProgrammerClass;
class ProgrammerEngine;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmLgrPwd : public QDialog {
    Q_OBJECT
public:
    // writeLog takes the description of an unexpected failure for the session log.
    frmLgrPwd(ProgrammerEngine& engine, ProgrammerClass& pgmrData, std::function<void(const QString&)> writeLog,
              QWidget* parent = nullptr);

    // Shows the dialog; true when the password was changed (or removed).
    bool Run();

    // Heights of the dialog's three layouts, in twips.
    int CurrentOnlyHeight() const;
    int FullHeight() const;
    int NoPasswordHeight() const;

    QLabel* lblNote = nullptr;
    QGroupBox* fraLgrPwd = nullptr;
    QLineEdit* txtLgrPwd = nullptr;
    QGroupBox* fraNewLgrPwd = nullptr;
    QLineEdit* txtNewLgrPwd = nullptr;
    QGroupBox* fraVerifyLgrPwd = nullptr;
    QLineEdit* txtVerifyLgrPwd = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    // Refused while the password is being changed.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void txtLgrPwd_Change();
    void cmdOK_Click();
    void changePassword();
    void setBusy(bool busy);
    void setHeightTwips(int twips);
    // Asks before a text longer than 15 characters is used; false: back to the dialog.
    bool acceptLength(const QString& text, LedgerlinePassword::Box box);

    ProgrammerEngine& m_engine;
    ProgrammerClass& m_data;
    std::function<void(const QString&)> m_writeLog;
    bool m_passwordSet = false;
    bool m_busy = false;
    bool m_changed = false;
};
