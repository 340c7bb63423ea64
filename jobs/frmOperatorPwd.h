#pragma once
// The Ledgerline password entry, asked before leaving operator mode.

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class frmOperatorPwd : public QDialog {
    Q_OBJECT
public:
    explicit frmOperatorPwd(QWidget* parent = nullptr);

    // Shows the dialog with an empty box: the text typed on OK, nothing on Cancel.
    std::optional<QString> Run();

    QLabel* lblPwd = nullptr;
    QLineEdit* txtPwd = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();

    std::optional<QString> m_entered;
};
