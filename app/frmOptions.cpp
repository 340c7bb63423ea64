#include "frmOptions.h"

#include "DialogWidgets.h"
#include "ConfigurationHost.h"
#include "ModalRunner.h"
#include "Twips.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Every row is this tall, so that three hidden rows take 1665 twips off.
constexpr int kRowTwips = 555;

void showChoice(const frmOptions::Row& row, bool on)
{
    (on ? row.on : row.off)->setChecked(true);
}

} // namespace

frmOptions::frmOptions(ConfigurationHost* host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("User Options"));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const QString on = QStringLiteral("On"), off = QStringLiteral("Off");
    const QString yes = QStringLiteral("Yes"), no = QStringLiteral("No");
    fraBeep = AddRow("Beep", QStringLiteral("Error Beep:"), on, off);
    fraETime = AddRow("ETime", QStringLiteral("Elapsed Time:"), on, off);
    fraChipPin = AddRow("ChipPin", QStringLiteral("Matching Chip Pin Count with Socket:"), yes, no);
    fraSkipEmpty = AddRow("SkipEmpty", QStringLiteral("Skip Empty Tray Pockets:"), yes, no);
    fraTADTest = AddRow("TADTest", QStringLiteral("Advance Tape Loader at start of all jobs:"), yes, no);
    fraRejectAlign = AddRow("RejectAlign", QStringLiteral("Align The Rejected Devices"), yes, no);

    const OkCancelButtons okCancel = createOkCancelButtons(this, QStringLiteral("OK"), QStringLiteral("Cancel"));
    cmdOK = okCancel.ok;
    cmdCancel = okCancel.cancel;
    auto* buttons = new QWidget(this);
    buttons->setFixedHeight(Twips::toPixels(kRowTwips));
    buttons->setLayout(okCancel.row);
    okCancel.row->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buttons);

    move(Twips::toPixels(2000), Twips::toPixels(1000));
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::reject);
}

frmOptions::Row frmOptions::AddRow(const char* name, const QString& label, const QString& onText,
                                   const QString& offText)
{
    Row row;
    row.frame = new QWidget(this);
    row.frame->setObjectName(QStringLiteral("fra") + QLatin1String(name));
    row.frame->setFixedHeight(Twips::toPixels(kRowTwips));
    row.on = new QRadioButton(onText, row.frame);
    row.on->setObjectName(QStringLiteral("opt") + QLatin1String(name) + onText);
    row.off = new QRadioButton(offText, row.frame);
    row.off->setObjectName(QStringLiteral("opt") + QLatin1String(name) + offText);
    // Each row's pair is exclusive on its own.
    auto* group = new QButtonGroup(row.frame);
    group->addButton(row.on);
    group->addButton(row.off);
    auto* rowLayout = new QHBoxLayout(row.frame);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(label, row.frame);
    text->setMinimumWidth(Twips::toPixels(3600));
    rowLayout->addWidget(text);
    rowLayout->addWidget(row.on);
    rowLayout->addWidget(row.off);
    layout()->addWidget(row.frame);
    return row;
}

std::optional<frmOptions::Choices> frmOptions::Run(const Choices& shown, bool handlerRows)
{
    fraSkipEmpty.frame->setVisible(handlerRows);
    fraTADTest.frame->setVisible(handlerRows);
    fraRejectAlign.frame->setVisible(handlerRows);
    m_shown = shown;
    m_chosen.reset();
    runModal(*this);
    return m_chosen;
}

void frmOptions::showEvent(QShowEvent* event)
{
    showChoice(fraBeep, m_shown.bBeepOn);
    showChoice(fraETime, m_shown.bETimeOn);
    showChoice(fraChipPin, m_shown.bChipPinMatchSocketOn);
    showChoice(fraSkipEmpty, m_shown.bSkipEmptyTrayPockets);
    showChoice(fraTADTest, m_shown.bDoTADTest);
    showChoice(fraRejectAlign, m_shown.bRejectAlignment);
    m_chosen.reset();
    QDialog::showEvent(event);
}

void frmOptions::cmdOK_Click()
{
    Choices chosen;
    chosen.bBeepOn = fraBeep.on->isChecked();
    chosen.bETimeOn = fraETime.on->isChecked();
    chosen.bChipPinMatchSocketOn = fraChipPin.on->isChecked();
    chosen.bSkipEmptyTrayPockets = fraSkipEmpty.on->isChecked();
    chosen.bDoTADTest = fraTADTest.on->isChecked();
    chosen.bRejectAlignment = fraRejectAlign.on->isChecked();
    if (m_host)
        m_host->UpdateFormCaption();
    m_chosen = chosen;
    accept();
}

void frmOptions::reject()
{
    m_chosen.reset();
    QDialog::reject();
}
