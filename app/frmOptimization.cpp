#include "frmOptimization.h"

#include "DialogWidgets.h"
#include "ModalRunner.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmOptimization::frmOptimization(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptimization"));
    setWindowTitle(QStringLiteral("Optimization"));

    fraAutoHandler = new QGroupBox(QStringLiteral("Auto Handler"), this);
    fraAutoHandler->setObjectName(QStringLiteral("fraAutoHandler"));
    chkCenterOfRotation = new QCheckBox(QStringLiteral("Center Of Rotation"), fraAutoHandler);
    chkCenterOfRotation->setObjectName(QStringLiteral("chkCenterOfRotation"));
    auto* frameLayout = new QVBoxLayout(fraAutoHandler);
    frameLayout->addWidget(chkCenterOfRotation);

    const OkCancelButtons okCancel = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = okCancel.ok;
    cmdCancel = okCancel.cancel;
    QHBoxLayout* buttons = okCancel.row;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraAutoHandler);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmOptimization::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptimization::reject);
}

std::optional<bool> frmOptimization::Run(bool bCenterOfRotation)
{
    m_shownValue = bCenterOfRotation;
    m_chosen.reset();
    runModal(*this);
    return m_chosen;
}

void frmOptimization::showEvent(QShowEvent* event)
{
    chkCenterOfRotation->setChecked(m_shownValue);
    QDialog::showEvent(event);
}

void frmOptimization::cmdOK_Click()
{
    m_chosen = chkCenterOfRotation->isChecked();
    accept();
}
