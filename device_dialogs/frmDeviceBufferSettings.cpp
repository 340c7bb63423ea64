#include "frmDeviceBufferSettings.h"

#include "DeviceConfigDialogs.h"
#include "DeviceConfigRules.h"
#include "DialogWidgets.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "RadixFields.h"

#include <QFormLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmDeviceBufferSettings::frmDeviceBufferSettings(ProgrammerEngine& engine, ProgrammerClass& settings,
                                                 DeviceConfigureHost& host, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_settings(settings)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmDeviceBufferSettings"));
    setWindowTitle(QStringLiteral("Device Buffer Settings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    txtBufferOffset = editField(this, "txtBufferOffset");
    txtRange = readOnlyField(this, "txtRange");
    fraDisplayFormat = displayFormatFrame(this, optDecimal, optHexadecimal);
    optDecimal->setText(QStringLiteral("&Decimal"));
    optHexadecimal->setText(QStringLiteral("&Hexadecimal"));
    const OkCancelButtons buttons = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;
    auto* fields = new QFormLayout;
    fields->addRow(plainLabel(QStringLiteral("Buffer Offset:"), this, "lblBufferOffset"), txtBufferOffset);
    fields->addRow(plainLabel(QStringLiteral("Range:"), this, "lblRange"), txtRange);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(fraDisplayFormat);
    layout->addLayout(buttons.row);

    RadixFields::Rule rule;
    rule.decimalLimit = kMaxDeviceAddress;
    // The offset may lie below the buffer's start, down to the negated range start.
    rule.allowNegative = true;
    m_offset = new RadixFields(m_engine, rule, this);
    m_offset->add(txtBufferOffset, m_settings.lngBufferOffset);

    m_loading = true;
    const bool hex = m_engine.Radix() != 0;
    optHexadecimal->setChecked(hex);
    optDecimal->setChecked(!hex);
    m_host.GetEngineRangeValues(m_rangeStart, m_rangeStop);
    m_offset->showIn(hex);
    ShowRange();
    m_loading = false;

    connectUnlessBusy(optHexadecimal, &QRadioButton::toggled, this, m_loading, &frmDeviceBufferSettings::Radix_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmDeviceBufferSettings::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDeviceBufferSettings::cmdCancel_Click);
}

void frmDeviceBufferSettings::ShowRange()
{
    const bool hex = m_offset->hex();
    txtRange->setText(NumberText(-qint64(m_rangeStart), hex) + QStringLiteral(" --- ") +
                      NumberText(kMaxDeviceAddress, hex));
}

void frmDeviceBufferSettings::Radix_Click()
{
    m_offset->switchTo(optHexadecimal->isChecked(), {});
    ShowRange();
}

void frmDeviceBufferSettings::cmdOK_Click()
{
    const qint64 offset = m_offset->value(txtBufferOffset);
    int start = m_rangeStart, stop = m_rangeStop, checked = int(offset);
    const bool valid = m_engine.ValidateRange(start, stop, checked) && offset >= -qint64(m_rangeStart);
    if (!valid) {
        showMessage(QStringLiteral("The buffer offset value is invalid!"), QStringLiteral("Invalid Value"),
                    PromptIcon::Error);
        m_host.WriteLogInfo(QStringLiteral("The buffer offset value is invalid!"), true);
        m_host.WriteLogInfo(QStringLiteral("The buffer offset is out of the range."), true);
        return;
    }
    m_settings.lngBufferOffset = int(offset);
    const int radix = optHexadecimal->isChecked() ? 1 : 0;
    m_settings.udtRadix = radix;
    m_engine.Radix(radix);
    m_host.WriteLogInfo(
        QStringLiteral("Buffer offset is set to be 0x") + QString::number(quint32(qint32(offset)), 16).toUpper(), true);
    accept();
}

void frmDeviceBufferSettings::cmdCancel_Click()
{
    reject();
}
