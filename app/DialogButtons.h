#pragma once
// The OK/Cancel pair of the shell's dialogs: OK is the default button and
// Cancel never becomes it.

#include <QHBoxLayout>
#include <QPushButton>
#include <QString>

struct OkCancelButtons {
    QPushButton* ok;
    QPushButton* cancel;
    QHBoxLayout* row; // the pair at the right end of a row, for the caller to place
};

inline OkCancelButtons createOkCancelButtons(QWidget* parent, const QString& okText, const QString& cancelText)
{
    auto* ok = new QPushButton(okText, parent);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(cancelText, parent);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return {ok, cancel, row};
}
