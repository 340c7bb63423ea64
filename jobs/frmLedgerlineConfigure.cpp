#include "frmLedgerlineConfigure.h"

#include "DialogWidgets.h"
#include "LedgerlineDialogs.h"
#include "LedgerlinePassword.h"
#include "ModalRunner.h"
#include "Prompter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace {

void note(const QString& text)
{
    showMessage(text, QStringLiteral("Note"), PromptIcon::Information);
}

// A frame with its choices on the left and its help button on the right.
QGroupBox* frame(const QString& title, const char* name, QWidget* parent, QList<QWidget*> choices, QPushButton* help)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    auto* layout = new QHBoxLayout(box);
    auto* column = new QVBoxLayout;
    for (QWidget* w : choices) {
        w->setParent(box);
        column->addWidget(w);
    }
    layout->addLayout(column, 1);
    help->setParent(box);
    layout->addWidget(help, 0, Qt::AlignTop);
    return box;
}

} // namespace

frmLedgerlineConfigure::frmLedgerlineConfigure(ProgrammerEngine& engine, std::function<void(const QString&)> writeLog,
                                               QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_writeLog(std::move(writeLog))
{
    setObjectName(QStringLiteral("frmLedgerlineConfigure"));
    setWindowTitle(QStringLiteral("Ledgerline Mode"));

    optNormal = radioButton(QStringLiteral("Normal"), this, "optNormal");
    optOperator = radioButton(QStringLiteral("Operator"), this, "optOperator");
    cmdHelpMode = button(QStringLiteral("&Help"), this, "cmdHelpMode");
    fraStartupMode =
        frame(QStringLiteral(" Tessaly Start-up Mode "), "fraStartupMode", this, {optNormal, optOperator}, cmdHelpMode);

    chkMarkInput = checkBox(QStringLiteral("Enable"), this, "chkMarkInput");
    cmdHelpMark = button(QStringLiteral("H&elp"), this, "cmdHelpMark");
    fraMarkInput = frame(QStringLiteral(" Mark Input Fields "), "fraMarkInput", this, {chkMarkInput}, cmdHelpMark);

    chkVerifyChecksum = checkBox(QStringLiteral("Enable Verify Checksum"), this, "chkVerifyChecksum");
    chkRemind = checkBox(QStringLiteral("Please remind me each time I save a job"), this, "chkRemind");
    cmdHelpChecksum = button(QStringLiteral("He&lp"), this, "cmdHelpChecksum");
    fraVerifyChecksum = frame(QStringLiteral("Verify Checksum of Data"), "fraVerifyChecksum", this,
                              {chkVerifyChecksum, chkRemind}, cmdHelpChecksum);

    const OkCancelButtons okCancel = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = okCancel.ok;
    cmdCancel = okCancel.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraStartupMode);
    layout->addWidget(fraMarkInput);
    layout->addWidget(fraVerifyChecksum);
    layout->addLayout(okCancel.row);

    connect(cmdHelpMode, &QPushButton::clicked, this, [] {
        note(QStringLiteral("Note:\r\nNormal Mode allows user interface to all software functions.\r\nOperator Mode "
                            "limits user interface to loading existing jobs.     \r\nA password is required to exit "
                            "operator mode."));
    });
    connect(cmdHelpMark, &QPushButton::clicked, this, [] {
        note(QStringLiteral("Note:\r\nEnables and Disables the input fields of the laser configure dialog box."));
    });
    connect(cmdHelpChecksum, &QPushButton::clicked, this, [] {
        note(QStringLiteral("Note:\r\nEnable Verify Checksum: Verify the checksum of the datafile when the job is "
                            "loaded.\r\nPlease remind me each time I save a job: When you save a job, the program "
                            "will show you the setting and you can cancel the job saving."));
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmLedgerlineConfigure::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLedgerlineConfigure::reject);
}

std::optional<LedgerlineConfiguration> frmLedgerlineConfigure::Run(const LedgerlineConfiguration& shown)
{
    m_chosen.reset();
    setEnabled(true);
    (shown.operatorMode ? optOperator : optNormal)->setChecked(true);
    chkMarkInput->setChecked(shown.markInputFields);
    chkVerifyChecksum->setChecked(shown.verifyChecksum);
    chkRemind->setChecked(shown.remindToVerifyChecksum);
    runModal(*this);
    return m_chosen;
}

void frmLedgerlineConfigure::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

void frmLedgerlineConfigure::cmdOK_Click()
{
    setEnabled(false);
    try {
        LedgerlineConfiguration chosen;
        chosen.markInputFields = chkMarkInput->isChecked();
        chosen.operatorMode = optOperator->isChecked();
        LedgerlinePassword::SetStartupModeOnProgrammer(m_engine, chosen.operatorMode);
        chosen.verifyChecksum = chkVerifyChecksum->isChecked();
        chosen.remindToVerifyChecksum = chkRemind->isChecked();
        m_chosen = chosen;
        accept();
    } catch (const std::exception& e) {
        const QString description = QString::fromLocal8Bit(e.what());
        showMessage(description, QStringLiteral("Error"), PromptIcon::Error);
        if (m_writeLog)
            m_writeLog(description);
        reject();
    }
    setEnabled(true);
}
