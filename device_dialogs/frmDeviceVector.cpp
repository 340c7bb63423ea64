#include "frmDeviceVector.h"

#include "DeviceConfigRules.h"
#include "DialogWidgets.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "RadixFields.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmDeviceVector::frmDeviceVector(ProgrammerEngine& engine, ProgrammerClass& settings, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("frmDeviceVector"));
    setWindowTitle(QStringLiteral("Vector Configuration"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    CreateControls();

    m_loading = true;
    const ProgrammerClass& data = m_settings;
    const bool hex = m_engine.Radix() != 0;
    optHexadecimal->setChecked(hex);
    optDecimal->setChecked(!hex);
    switch (data.udtVectorDisplay) {
    case 0: btnErrorsOnly->setChecked(true); break;
    case 1: btnAll->setChecked(true); break;
    default: btnSingleStep->setChecked(true); break;
    }
    switch (data.udtVectorXValue) {
    case 0: btnZero->setChecked(true); break;
    case 1: btnOne->setChecked(true); break;
    case 2: btnRandom->setChecked(true); break;
    case 3: btnPseudoRandom->setChecked(true); break;
    default: btnPullUp->setChecked(true); break;
    }
    m_seed->showIn(hex);
    m_loading = false;
    XValue_Click();
}

void frmDeviceVector::CreateControls()
{
    fraXValue = new QGroupBox(QStringLiteral("X Value"), this);
    fraXValue->setObjectName(QStringLiteral("fraXValue"));
    btnZero = radioButton(QStringLiteral("&0"), fraXValue, "btnZero");
    btnOne = radioButton(QStringLiteral("&1"), fraXValue, "btnOne");
    btnRandom = radioButton(QStringLiteral("&Random"), fraXValue, "btnRandom");
    btnPseudoRandom = radioButton(QStringLiteral("&Pseudo-Random"), fraXValue, "btnPseudoRandom");
    btnPullUp = radioButton(QStringLiteral("Pull-&Up"), fraXValue, "btnPullUp");
    lblSeed = plainLabel(QStringLiteral("Seed:"), fraXValue, "lblSeed");
    txtSeed = editField(fraXValue, "txtSeed");
    auto* xLayout = new QVBoxLayout(fraXValue);
    for (QWidget* w : std::initializer_list<QWidget*>{btnZero, btnOne, btnRandom, btnPseudoRandom, btnPullUp})
        xLayout->addWidget(w);
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(lblSeed);
    seedRow->addWidget(txtSeed);
    xLayout->addLayout(seedRow);

    fraDisplay = new QGroupBox(QStringLiteral("Display"), this);
    fraDisplay->setObjectName(QStringLiteral("fraDisplay"));
    btnErrorsOnly = radioButton(QStringLiteral("&Errors Only"), fraDisplay, "btnErrorsOnly");
    btnSingleStep = radioButton(QStringLiteral("&Single Step"), fraDisplay, "btnSingleStep");
    btnAll = radioButton(QStringLiteral("&All"), fraDisplay, "btnAll");
    auto* displayLayout = new QVBoxLayout(fraDisplay);
    for (QWidget* w : std::initializer_list<QWidget*>{btnErrorsOnly, btnSingleStep, btnAll})
        displayLayout->addWidget(w);

    fraDisplayFormat = displayFormatFrame(this, optDecimal, optHexadecimal);
    optDecimal->setText(QStringLiteral("&Decimal"));
    optHexadecimal->setText(QStringLiteral("&Hexadecimal"));

    const OkCancelButtons buttons = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;

    auto* frames = new QHBoxLayout;
    frames->addWidget(fraXValue);
    auto* right = new QVBoxLayout;
    right->addWidget(fraDisplay);
    right->addWidget(fraDisplayFormat);
    frames->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons.row);

    RadixFields::Rule rule;
    rule.decimalLimit = kMaxVectorSeed;
    rule.decimalLength = 5;
    rule.hexLength = 4;
    m_seed = new RadixFields(m_engine, rule, this);
    m_seed->add(txtSeed, m_settings.lngVectorSeed);

    for (QRadioButton* option : {btnZero, btnOne, btnRandom, btnPseudoRandom, btnPullUp})
        connectUnlessBusy(option, &QRadioButton::toggled, this, m_loading, &frmDeviceVector::XValue_Click);
    connectUnlessBusy(optHexadecimal, &QRadioButton::toggled, this, m_loading, &frmDeviceVector::Radix_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmDeviceVector::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDeviceVector::cmdCancel_Click);
}

void frmDeviceVector::XValue_Click()
{
    // The seed only matters for pseudo-random X values.
    const bool seeded = btnPseudoRandom->isChecked();
    txtSeed->setEnabled(seeded);
    lblSeed->setEnabled(seeded);
}

void frmDeviceVector::Radix_Click()
{
    // A seed is at most 65535 (FFFF): both formats can show every accepted one.
    m_seed->switchTo(optHexadecimal->isChecked(), {});
}

void frmDeviceVector::cmdOK_Click()
{
    ProgrammerClass& data = m_settings;
    data.udtVectorDisplay = btnErrorsOnly->isChecked() ? 0 : btnAll->isChecked() ? 1 : 2;
    data.udtVectorXValue = btnZero->isChecked() ? 0
        : btnOne->isChecked()                   ? 1
        : btnRandom->isChecked()                ? 2
        : btnPseudoRandom->isChecked()          ? 3
                                                : 4;
    if (btnPseudoRandom->isChecked())
        data.lngVectorSeed = int(m_seed->value(txtSeed));
    const int radix = optHexadecimal->isChecked() ? 1 : 0;
    data.udtRadix = radix;
    m_engine.Radix(radix);
    accept();
}

void frmDeviceVector::cmdCancel_Click()
{
    reject();
}
