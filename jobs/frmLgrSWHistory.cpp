#include "frmLgrSWHistory.h"

#include "DialogWidgets.h"
#include "ModalRunner.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLgrSWHistory::frmLgrSWHistory(const QString& history, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLgrSWHistory"));
    setWindowTitle(QStringLiteral("Ledgerline Sotware History"));
    txtHistory = new QPlainTextEdit(this);
    txtHistory->setObjectName(QStringLiteral("txtHistory"));
    txtHistory->setReadOnly(true);
    txtHistory->setPlainText(history);
    const OkCancelButtons okCancel = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = okCancel.ok;
    cmdCancel = okCancel.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtHistory);
    layout->addLayout(okCancel.row);
    resize(480, 300);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        bOK = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmLgrSWHistory::Run()
{
    bOK = false;
    runModal(*this);
    return bOK;
}
