#include "frmOperatorPwd.h"

#include "DialogWidgets.h"
#include "LedgerlineDialogs.h"
#include "ModalRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmOperatorPwd::frmOperatorPwd(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOperatorPwd"));
    setWindowTitle(QStringLiteral("Ledgerline Password"));

    lblPwd = plainLabel(QStringLiteral("Please input the Ledgerline password:"), this, "lblPwd");
    txtPwd = passwordField(this, "txtPwd");
    lblPwd->setBuddy(txtPwd);
    const OkCancelButtons okCancel = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = okCancel.ok;
    cmdCancel = okCancel.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPwd);
    layout->addWidget(txtPwd);
    layout->addLayout(okCancel.row);

    connect(cmdOK, &QPushButton::clicked, this, &frmOperatorPwd::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOperatorPwd::reject);
}

std::optional<QString> frmOperatorPwd::Run()
{
    m_entered.reset();
    txtPwd->clear();
    runModal(*this);
    return m_entered;
}

void frmOperatorPwd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
    txtPwd->setFocus();
}

void frmOperatorPwd::cmdOK_Click()
{
    m_entered = txtPwd->text();
    accept();
}
