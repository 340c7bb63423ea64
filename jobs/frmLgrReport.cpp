#include "frmLgrReport.h"

#include "DialogWidgets.h"
#include "ModalRunner.h"
#include "Twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* grid(QWidget* parent, const char* name)
{
    auto* g = new QTableWidget(1, 2, parent);
    g->setObjectName(QLatin1String(name));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setWordWrap(false);
    return g;
}

QPlainTextEdit* noteBox(QWidget* parent, const char* name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    return box;
}

// Items are set as text only, never interpreted.
QTableWidgetItem* cell(QTableWidget* g, int row, int column)
{
    QTableWidgetItem* item = g->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        g->setItem(row, column, item);
    }
    return item;
}

QWidget* page(QWidget* parent, QTableWidget* grid, QPlainTextEdit* note, bool noteLabel)
{
    auto* w = new QWidget(parent);
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(grid, 2);
    if (noteLabel)
        layout->addWidget(plainLabel(QStringLiteral("History Note:"), w));
    layout->addWidget(note, 1);
    return w;
}

} // namespace

frmLgrReport::frmLgrReport(int kind, bool showManualPage, bool jobError, QWidget* parent)
    : QDialog(parent)
    , lgrType(kind)
    , bShowCorvaneJobPage(showManualPage)
    , bJobError(jobError)
{
    setObjectName(QStringLiteral("frmLgrReport"));
    setWindowTitle(QStringLiteral("Job Setup Verification"));

    sstLgrReport = new QTabWidget(this);
    sstLgrReport->setObjectName(QStringLiteral("sstLgrReport"));
    mfgLgrReport = grid(this, "mfgLgrReport");
    mfgLgrAutoReport = grid(this, "mfgLgrAutoReport");
    mfgLgrInlineReport = grid(this, "mfgLgrInlineReport");
    txtLgrNote = noteBox(this, "txtLgrNote");
    txtLgrAutoNote = noteBox(this, "txtLgrAutoNote");
    txtLgrInlineNote = noteBox(this, "txtLgrInlineNote");
    sstLgrReport->addTab(page(sstLgrReport, mfgLgrReport, txtLgrNote, true), QStringLiteral("Ledgerline Job"));
    sstLgrReport->addTab(page(sstLgrReport, mfgLgrAutoReport, txtLgrAutoNote, true),
                         QStringLiteral("Auto Handler Job"));
    sstLgrReport->addTab(page(sstLgrReport, mfgLgrInlineReport, txtLgrInlineNote, false),
                         QStringLiteral("Inline Handler Job"));

    const OkCancelButtons okCancel = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = okCancel.ok;
    cmdCancel = okCancel.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sstLgrReport);
    layout->addLayout(okCancel.row);
    resize(560, 460);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        bCancel = false;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    Reset();
}

void frmLgrReport::Reset()
{
    // With every page hidden by these rules (a manual job that passed its
    // check), the manual page stays: the operator accepts what is on it.
    const bool noPage = lgrType == 1 && !bShowCorvaneJobPage;
    sstLgrReport->setTabVisible(0, bShowCorvaneJobPage || noPage);
    sstLgrReport->setTabVisible(1, lgrType != 1 && lgrType != 3);
    sstLgrReport->setTabVisible(2, lgrType != 1 && lgrType != 2);
    txtLgrNote->clear();
    txtLgrAutoNote->setPlainText(QStringLiteral("History Note:\n"));
    txtLgrInlineNote->setPlainText(QStringLiteral("History Note:\n"));
    for (QTableWidget* g : {mfgLgrReport, mfgLgrAutoReport, mfgLgrInlineReport}) {
        g->clearContents();
        g->setRowCount(1);
    }
    m_nextRow = {1, 1, 0};
    setTitleRows();
    fitColumns();

    if (lgrType >= 1 && lgrType <= 3)
        sstLgrReport->setCurrentIndex(lgrType - 1);
    cmdOK->setVisible(!bJobError);
    cmdOK->setEnabled(!bJobError);
    bCancel = true;
}

void frmLgrReport::setTitleRows()
{
    for (QTableWidget* g : {mfgLgrReport, mfgLgrAutoReport}) {
        cell(g, 0, 0)->setText(QStringLiteral("Field"));
        cell(g, 0, 1)->setText(QStringLiteral("Value"));
        for (int c = 0; c < 2; ++c) {
            QFont f = cell(g, 0, c)->font();
            f.setBold(true);
            cell(g, 0, c)->setFont(f);
        }
    }
    QTableWidget* inlineGrid = mfgLgrInlineReport;
    inlineGrid->setRowHeight(0, Twips::toPixels(600));
    QFont title(QStringLiteral("Times New Roman"), 12);
    title.setBold(true);
    cell(inlineGrid, 0, 0)->setFont(title);
    cell(inlineGrid, 0, 1)->setFont(title);
    cell(inlineGrid, 0, 1)->setTextAlignment(Qt::AlignCenter);
}

void frmLgrReport::fitColumns()
{
    for (QTableWidget* g : {mfgLgrReport, mfgLgrAutoReport, mfgLgrInlineReport}) {
        const int first = Twips::toPixels(2000);
        g->setColumnWidth(0, first);
        // The value column takes the rest, also once the grid is laid out
        // (the dialog's own resize comes before its grids have their size).
        g->horizontalHeader()->setStretchLastSection(true);
    }
}

void frmLgrReport::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitColumns();
}

QTableWidget* frmLgrReport::gridOf(int kind) const
{
    switch (kind) {
    case 1: return mfgLgrReport;
    case 2: return mfgLgrAutoReport;
    case 3: return mfgLgrInlineReport;
    default: return nullptr;
    }
}

QPlainTextEdit* frmLgrReport::noteOf(int kind) const
{
    switch (kind) {
    case 1: return txtLgrNote;
    case 2: return txtLgrAutoNote;
    case 3: return txtLgrInlineNote;
    default: return nullptr;
    }
}

void frmLgrReport::AddItem(const QString& name, const QString& value, int kind)
{
    QTableWidget* g = gridOf(kind);
    if (!g)
        return;
    if (name == QLatin1String("Note")) {
        noteOf(kind)->setPlainText(value);
        return;
    }
    const int row = m_nextRow[kind - 1]++;
    if (row >= g->rowCount())
        g->setRowCount(g->rowCount() + 10);
    cell(g, row, 0)->setText(name);
    cell(g, row, 1)->setText(value);
    if (kind != 3 || row == 0)
        return;
    cell(g, row, 1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (value.startsWith(QLatin1String("==="))) {
        // A section line.
        for (int c = 0; c < 2; ++c) {
            QFont f = cell(g, row, c)->font();
            f.setPointSize(10);
            f.setItalic(true);
            f.setBold(true);
            cell(g, row, c)->setFont(f);
        }
        g->setRowHeight(row, Twips::toPixels(400));
    }
}

void frmLgrReport::AddItems(const QList<JobReportItem>& items)
{
    for (const JobReportItem& item : items)
        AddItem(item.name, item.value, item.kind);
}

bool frmLgrReport::Run()
{
    runModal(*this);
    return !bCancel;
}
