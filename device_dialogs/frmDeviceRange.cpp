#include "frmDeviceRange.h"

#include "DeviceConfigDialogs.h"
#include "DeviceConfigRules.h"
#include "DialogWidgets.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "RadixFields.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kConversionMessage = QStringLiteral("The number you input is out of range.  Please reenter the number!") +
    QStringLiteral("\r\n") +
    QStringLiteral("The correct range is 0 to 268435455 for decimal and 0 to FFFFFFF for hex!");

} // namespace

frmDeviceRange::frmDeviceRange(ProgrammerEngine& engine, ProgrammerClass& settings, DeviceConfigureHost& host,
                               QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_settings(settings)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmDeviceRange"));
    setWindowTitle(QStringLiteral("Device Range"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    CreateControls();

    m_loading = true;
    const bool hex = m_engine.Radix() != 0;
    optHexadecimal->setChecked(hex);
    optDecimal->setChecked(!hex);
    chkEntireFile->setChecked(m_settings.IsEntireDeviceRange());
    if (m_engine.HasAutoRange()) {
        chkAutoRange->setChecked(m_engine.AutoRange());
    } else {
        chkAutoRange->setChecked(false);
        chkAutoRange->setVisible(false);
    }
    if (m_engine.EraseByRange() == 1)
        optRange->setChecked(true);
    else
        optChip->setChecked(true);
    int start = 0, stop = 0;
    m_host.GetEngineRangeValues(start, stop);
    m_fields->add(txtLowAddr, start);
    m_fields->add(txtHighAddr, stop);
    m_fields->add(txtBufferOffset, m_settings.lngBufferOffset);
    m_fields->showIn(hex);
    m_loading = false;
    chkAutoRange_Click();
}

void frmDeviceRange::CreateControls()
{
    chkEntireFile = checkBox(QStringLiteral("&Entire File:"), this, "chkEntireFile");
    chkAutoRange = checkBox(QStringLiteral("&Auto Range:"), this, "chkAutoRange");
    lblLowAddr = plainLabel(QStringLiteral("Lowest Address of Device:"), this, "lblLowAddr");
    txtLowAddr = editField(this, "txtLowAddr");
    lblHighAddr = plainLabel(QStringLiteral("Highest Address of Device:"), this, "lblHighAddr");
    txtHighAddr = editField(this, "txtHighAddr");
    lblBufferOffset = plainLabel(QStringLiteral("Buffer Offset:"), this, "lblBufferOffset");
    txtBufferOffset = editField(this, "txtBufferOffset");
    fraEraseBy = new QGroupBox(QStringLiteral("Erase By"), this);
    fraEraseBy->setObjectName(QStringLiteral("fraEraseBy"));
    optChip = radioButton(QStringLiteral("Ch&ip"), fraEraseBy, "optChip");
    optRange = radioButton(QStringLiteral("&Range"), fraEraseBy, "optRange");
    auto* eraseLayout = new QHBoxLayout(fraEraseBy);
    eraseLayout->addWidget(optChip);
    eraseLayout->addWidget(optRange);
    fraDisplayFormat = displayFormatFrame(this, optDecimal, optHexadecimal);
    optDecimal->setText(QStringLiteral("&Decimal"));
    optHexadecimal->setText(QStringLiteral("&Hexadecimal"));
    const OkCancelButtons buttons = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;

    auto* grid = new QGridLayout;
    grid->addWidget(chkEntireFile, 0, 0);
    grid->addWidget(chkAutoRange, 0, 1);
    grid->addWidget(lblLowAddr, 1, 0);
    grid->addWidget(txtLowAddr, 1, 1);
    grid->addWidget(lblHighAddr, 2, 0);
    grid->addWidget(txtHighAddr, 2, 1);
    grid->addWidget(lblBufferOffset, 3, 0);
    grid->addWidget(txtBufferOffset, 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(fraEraseBy);
    layout->addWidget(fraDisplayFormat);
    layout->addLayout(buttons.row);

    RadixFields::Rule rule;
    rule.decimalLimit = kMaxDeviceAddress;
    m_fields = new RadixFields(m_engine, rule, this);

    connectUnlessBusy(chkAutoRange, &QCheckBox::toggled, this, m_loading, &frmDeviceRange::chkAutoRange_Click);
    connectUnlessBusy(chkEntireFile, &QCheckBox::toggled, this, m_loading, &frmDeviceRange::chkEntireFile_Click);
    connectUnlessBusy(optHexadecimal, &QRadioButton::toggled, this, m_loading, &frmDeviceRange::Radix_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmDeviceRange::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDeviceRange::cmdCancel_Click);
}

void frmDeviceRange::chkAutoRange_Click()
{
    const bool automatic = chkAutoRange->isChecked();
    m_loading = true;
    if (automatic)
        chkEntireFile->setChecked(true);
    m_loading = false;
    chkEntireFile->setEnabled(!automatic);
    fraEraseBy->setVisible(automatic);
    txtBufferOffset->setEnabled(!automatic);
    lblBufferOffset->setEnabled(!automatic);
    if (automatic)
        m_fields->set(txtBufferOffset, 0);
    chkEntireFile_Click();
}

void frmDeviceRange::chkEntireFile_Click()
{
    const bool entire = chkEntireFile->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{txtLowAddr, lblLowAddr, txtHighAddr, lblHighAddr})
        w->setEnabled(!entire);
    if (entire) {
        m_fields->set(txtLowAddr, 0);
        m_fields->set(txtHighAddr, m_engine.DeviceSize() - 1);
    }
}

void frmDeviceRange::Radix_Click()
{
    m_fields->switchTo(optHexadecimal->isChecked(),
                       [] { showMessage(kConversionMessage, QStringLiteral("Input Error"), PromptIcon::Error); });
}

void frmDeviceRange::cmdOK_Click()
{
    const QString prefix = QStringLiteral("&H0");
    int low = int(m_fields->value(txtLowAddr, prefix));
    int high = int(m_fields->value(txtHighAddr, prefix));
    int offset = int(m_fields->value(txtBufferOffset, prefix));
    const bool accepted = m_engine.ValidateRange(low, high, offset);
    if (chkAutoRange->isChecked())
        m_engine.EraseByRange(optRange->isChecked() ? 1 : 0);
    if (!accepted) {
        // The engine's nearest range is shown; the operator decides again.
        m_fields->set(txtLowAddr, low);
        m_fields->set(txtHighAddr, high);
        return;
    }
    m_settings.SetEntireDeviceRange(chkEntireFile->isChecked());
    if (m_engine.HasAutoRange())
        m_engine.AutoRange(chkAutoRange->isChecked());
    const int radix = optHexadecimal->isChecked() ? 1 : 0;
    m_engine.Radix(radix);
    m_settings.udtRadix = radix;
    m_host.SetEngineRangeValues(low, high);
    m_settings.lngBufferOffset = offset;
    accept();
}

void frmDeviceRange::cmdCancel_Click()
{
    reject();
}
