#include "frmDeviceArray.h"

#include "DialogWidgets.h"
#include "NumberFields.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"

#include <QFormLayout>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmDeviceArray::frmDeviceArray(ProgrammerEngine& engine, ProgrammerClass& settings, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("frmDeviceArray"));
    setWindowTitle(QStringLiteral("Device Set"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    txtDataWidth = editField(this, "txtDataWidth");
    txtNumBanks = editField(this, "txtNumBanks");
    for (QLineEdit* field : {txtDataWidth, txtNumBanks})
        field->setMaxLength(2);
    fraMode = new QGroupBox(QStringLiteral("Programming Mode"), this);
    fraMode->setObjectName(QStringLiteral("fraMode"));
    btnSingle = radioButton(QStringLiteral("S&ingle"), fraMode, "btnSingle");
    btnSets = radioButton(QStringLiteral("S&ets"), fraMode, "btnSets");
    auto* modeLayout = new QHBoxLayout(fraMode);
    modeLayout->addWidget(btnSingle);
    modeLayout->addWidget(btnSets);
    const OkCancelButtons buttons = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;
    auto* fields = new QFormLayout;
    fields->addRow(plainLabel(QStringLiteral("Data Path Width:"), this, "lblDataWidth"), txtDataWidth);
    fields->addRow(plainLabel(QStringLiteral("Number of Banks:"), this, "lblNumBanks"), txtNumBanks);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(fraMode);
    layout->addLayout(buttons.row);

    m_lastWidth = m_settings.lngSetWidth;
    m_lastBanks = m_settings.lngSetBanks;
    txtDataWidth->setText(QString::number(m_lastWidth));
    txtNumBanks->setText(QString::number(m_lastBanks));
    if (m_settings.udtSetMode == 0)
        btnSingle->setChecked(true);
    else
        btnSets->setChecked(true);

    for (auto [field, last] : {std::pair{txtDataWidth, &m_lastWidth}, std::pair{txtNumBanks, &m_lastBanks}})
        watchNumberField(
            field, this, [this, field = field, last = last] { FieldChanged(field, *last); },
            [last = last] { return QString::number(*last); });
    connect(cmdOK, &QPushButton::clicked, this, &frmDeviceArray::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDeviceArray::cmdCancel_Click);
}

void frmDeviceArray::FieldChanged(QLineEdit* field, qint64& lastAccepted)
{
    const QString text = field->text();
    if (text.trimmed().isEmpty())
        return; // emptied to type afresh
    if (m_engine.IsDecimalText(text)) {
        // Any two decimal digits are a width or bank count, 0 too.
        lastAccepted = text.trimmed().toLongLong();
        return;
    }
    field->setText(QString::number(lastAccepted));
    showMessage(QStringLiteral("You must enter a valid decimal number!"), QStringLiteral("Input Error"),
                PromptIcon::Error);
}

void frmDeviceArray::cmdOK_Click()
{
    ProgrammerClass& data = m_settings;
    data.lngSetWidth = int(m_lastWidth);
    data.lngSetBanks = int(m_lastBanks);
    data.udtSetMode = btnSets->isChecked() ? 1 : 0;
    data.lngPosSingle = 0;
    data.lngBankSingle = 0;
    accept();
}

void frmDeviceArray::cmdCancel_Click()
{
    reject();
}
