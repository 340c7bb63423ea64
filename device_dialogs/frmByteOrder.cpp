#include "frmByteOrder.h"

#include "DialogWidgets.h"
#include "ProgrammerClass.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmByteOrder::frmByteOrder(ProgrammerClass& settings, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("frmByteOrder"));
    setWindowTitle(QStringLiteral("Byte Order"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    btnLittleEndian =
        radioButton(QStringLiteral("&MSB=1, LSB=0   Intel Format: Little Endian"), this, "btnLittleEndian");
    btnLittleEndian->setToolTip(QStringLiteral("Intel Format: Little Endian"));
    btnBigEndian = radioButton(QStringLiteral("MSB=0, &LSB=1   Motorola Format: Big Endian"), this, "btnBigEndian");
    btnBigEndian->setToolTip(QStringLiteral("Motorola Format: Big Endian"));
    const OkCancelButtons buttons = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(btnLittleEndian);
    layout->addWidget(btnBigEndian);
    layout->addLayout(buttons.row);
    connect(cmdOK, &QPushButton::clicked, this, &frmByteOrder::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmByteOrder::cmdCancel_Click);

    if (m_settings.udtByteOrder == 1)
        btnLittleEndian->setChecked(true);
    else
        btnBigEndian->setChecked(true);
}

void frmByteOrder::cmdOK_Click()
{
    m_settings.udtByteOrder = btnLittleEndian->isChecked() ? 1 : 0;
    accept();
}

void frmByteOrder::cmdCancel_Click()
{
    reject();
}
