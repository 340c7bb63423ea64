#include "frmLedgerlineSupervisor.h"

#include "DialogWidgets.h"
#include "JobDataRows.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "Twips.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

QTableWidgetItem* cell(QTableWidget* grid, int row, int column)
{
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The grid is edited through txtJob only.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, column, item);
    }
    return item;
}

} // namespace

frmLedgerlineSupervisor::frmLedgerlineSupervisor(ProgrammerEngine& engine, ProgrammerClass& pgmrData, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_data(pgmrData)
{
    setObjectName(QStringLiteral("frmLedgerlineSupervisor"));
    setWindowTitle(QStringLiteral("Ledgerline Supervisor Options"));
    setModal(false);

    txtJob = editField(this, "txtJob");
    fgdJob = new QTableWidget(JobDataRows::kRowCount, 2, this);
    fgdJob->setObjectName(QStringLiteral("fgdJob"));
    fgdJob->setToolTip(QStringLiteral("Job Data"));
    fgdJob->horizontalHeader()->hide();
    fgdJob->verticalHeader()->hide();
    fgdJob->setWordWrap(true);
    chkTextFormat = checkBox(QStringLiteral("Text Format"), this, "chkTextFormat");
    cmdClose = button(QStringLiteral("&Close"), this, "cmdClose");
    cmdClose->setDefault(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkTextFormat);
    bottom->addStretch(1);
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtJob);
    layout->addWidget(fgdJob, 1);
    layout->addLayout(bottom);
    resize(Twips::toPixels(8400), Twips::toPixels(6600));

    // Escape closes the window as Close does (QDialog's reject hides it).
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::hide);
    connect(chkTextFormat, &QCheckBox::clicked, this, &frmLedgerlineSupervisor::chkTextFormat_Click);
    connect(fgdJob, &QTableWidget::cellClicked, this, &frmLedgerlineSupervisor::fgdJob_Click);
    connect(txtJob, &QLineEdit::textChanged, this, &frmLedgerlineSupervisor::txtJob_Change);
}

void frmLedgerlineSupervisor::Form_Load()
{
    const QStringList labels = JobDataRows::Labels();
    for (int row = 0; row < JobDataRows::kRowCount; ++row) {
        cell(fgdJob, row, 0)->setText(labels.value(row));
        cell(fgdJob, row, 1);
    }
    LoadEngineJobData();
    sizeColumns();
    chkTextFormat->setChecked(m_engine.JobFileBinary() == 0);
    m_loaded = true;
}

void frmLedgerlineSupervisor::LoadEngineJobData()
{
    QStringList values;
    try {
        values = JobDataRows::ReadValues(m_engine, m_data);
    } catch (const std::exception& e) {
        showMessage(QString::fromLocal8Bit(e.what()), QStringLiteral("Error"), PromptIcon::Error);
    }
    for (int row = JobDataRows::kFirstValueRow - 1; row < JobDataRows::kRowCount; ++row)
        cell(fgdJob, row, 1)->setText(values.value(row));
    JobName = m_data.strJobName;
    ApplyLedgerlineMode(m_data.bOperatorMode);
}

void frmLedgerlineSupervisor::ShowJobData()
{
    if (m_loaded)
        LoadEngineJobData();
    show();
    raise();
    activateWindow();
}

void frmLedgerlineSupervisor::ApplyLedgerlineMode(bool operatorMode)
{
    chkTextFormat->setEnabled(!operatorMode);
}

void frmLedgerlineSupervisor::showEvent(QShowEvent* event)
{
    if (!m_loaded)
        Form_Load();
    QDialog::showEvent(event);
}

void frmLedgerlineSupervisor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    sizeColumns();
}

void frmLedgerlineSupervisor::sizeColumns()
{
    const int width = fgdJob->width();
    fgdJob->setColumnWidth(0, width / 5);
    fgdJob->setColumnWidth(1, std::max(0, width * 4 / 5 - Twips::toPixels(350)));
}

void frmLedgerlineSupervisor::chkTextFormat_Click()
{
    m_engine.JobFileBinary(chkTextFormat->isChecked() ? 0 : 1);
}

void frmLedgerlineSupervisor::fgdJob_Click(int row, int column)
{
    fgdJob->setCurrentCell(row, column);
    txtJob->setFocus();
    txtJob->setText(cell(fgdJob, row, column)->text());
}

void frmLedgerlineSupervisor::txtJob_Change()
{
    if (QTableWidgetItem* current = fgdJob->currentItem())
        current->setText(txtJob->text());
}
