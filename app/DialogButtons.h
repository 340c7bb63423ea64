#pragma once
// The OK/Cancel pair of the shell's dialogs: OK is the default button and
// Cancel never becomes it.

#include <QPushButton>
#include <QString>

struct OkCancelButtons {
    QPushButton* ok;
    QPushButton* cancel;
};

inline OkCancelButtons createOkCancelButtons(QWidget* parent, const QString& okText, const QString& cancelText)
{
    auto* ok = new QPushButton(okText, parent);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(cancelText, parent);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    return {ok, cancel};
}
