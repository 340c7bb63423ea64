#include "frmDataCapture.h"

#include "CaptureReport.h"
#include "ModalRunner.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "Twips.h"

#include <QAction>
#include <QColorDialog>
#include <QHeaderView>
#include <QMenu>
#include <QResizeEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr int kGreyColumns = 0xC0C0C0; // 12632256, light grey

QColor fromBgr(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int toBgr(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

bool isCentred(int column)
{
    return column <= ResultTable::DiffComm || column == ResultTable::Modified;
}

const char* const kKey = "key";
const char* const kPrefix = "tipPrefix";

} // namespace

frmDataCapture::frmDataCapture(ProgrammerEngine& engine, ProgrammerClass& settings,
                               std::function<void(const QString&, bool)> selectReportFile, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_settings(settings)
    , m_selectReportFile(std::move(selectReportFile))
{
    setObjectName(QStringLiteral("frmDataCapture"));
    setWindowTitle(QStringLiteral("Data Capture Result"));
    tbDC = new QToolBar(this);
    tbDC->setObjectName(QStringLiteral("tbDC"));
    tbDC->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnSave =
        addButton("btnSave", QStringLiteral("Save"), QStringLiteral("Save"), QStringLiteral("Save the Report"), {}, {});
    btnDifference =
        addButton("btnDifference", QStringLiteral("Difference"), QStringLiteral("Diff"),
                  QStringLiteral("Show the Difference By Algo Data"), QStringLiteral("Show the Difference By "),
                  {{QStringLiteral("Algo Data"), QStringLiteral("Algo")},
                   {QStringLiteral("Comm Data"), QStringLiteral("Comm")},
                   {QStringLiteral("Buffer Data"), QStringLiteral("Buf")}});
    btnSort = addButton("btnSort", QStringLiteral("Sort"), QStringLiteral("SortAlgo"),
                        QStringLiteral("Sort By Algo Difference"), QStringLiteral("Sort By "),
                        {{QStringLiteral("Algo Difference"), QStringLiteral("SortAlgo")},
                         {QStringLiteral("Buffer Difference"), QStringLiteral("SortBuf")},
                         {QStringLiteral("Job Name"), QStringLiteral("SortJob")},
                         {QStringLiteral("Job Modified Time"), QStringLiteral("SortModified")},
                         {QStringLiteral("Source Data File"), QStringLiteral("SortSrc")},
                         {QStringLiteral("Destination"), QStringLiteral("SortDest")},
                         {QStringLiteral("Note"), QStringLiteral("SortNote")}});
    btnAutoSize = addButton("btnAutoSize", QStringLiteral("Auto Size"), QStringLiteral("AutoSize"),
                            QStringLiteral("Auto Size the Columns"), {}, {});
    btnColor = addButton("btnColor", QStringLiteral("Color"), QStringLiteral("Color"), {}, {},
                         {{QStringLiteral("Data Difference"), QStringLiteral("DataDiff")}});

    hfgList = new QTableWidget(0, ResultTable::kColumns, this);
    hfgList->setObjectName(QStringLiteral("hfgList"));
    hfgList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hfgList->setSelectionBehavior(QAbstractItemView::SelectRows);
    hfgList->setSelectionMode(QAbstractItemView::SingleSelection);
    hfgList->setWordWrap(false);
    hfgList->verticalHeader()->hide();
    hfgList->horizontalHeader()->setSectionsClickable(true);
    connect(hfgList->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { hfgList_MouseUp(0, column); });
    connect(hfgList, &QTableWidget::cellPressed, this, [this](int, int) {
        // Pressing removes the highlight; a release after it counts again.
        m_ignoreNextRelease = false;
        hfgList->clearSelection();
    });
    connect(hfgList, &QTableWidget::cellClicked, this,
            [this](int row, int column) { hfgList_MouseUp(row + 1, column); });
    connect(hfgList, &QTableWidget::cellDoubleClicked, this, [this](int, int) { hfgList_DblClick(); });
    showTable();
    resize(Twips::toPixels(9600), Twips::toPixels(5400));
}

QToolButton* frmDataCapture::addButton(const char* name, const QString& caption, const QString& key, const QString& tip,
                                       const QString& prefix, const QList<QPair<QString, QString>>& items)
{
    auto* button = new QToolButton(tbDC);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(tip);
    button->setProperty(kKey, key);
    button->setProperty(kPrefix, prefix);
    if (!items.isEmpty()) {
        auto* menu = new QMenu(button);
        for (const auto& [text, itemKey] : items) {
            QAction* item = menu->addAction(text);
            item->setObjectName(itemKey);
            connect(item, &QAction::triggered, this,
                    [this, button, itemKey, text] { tbDC_ButtonMenuClick(button, itemKey, text); });
        }
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    connect(button, &QToolButton::clicked, this, [this, button] { tbDC_ButtonClick(button); });
    tbDC->addWidget(button);
    return button;
}

void frmDataCapture::AddItem(bool bDiffAlgo, bool bDiffBuf, bool bDiffComm, const QString& strJobFileName,
                             const QString& strSourceFile, const QString& strDestFile, const QString& strNote)
{
    m_table.addItem(bDiffAlgo, bDiffBuf, bDiffComm, strJobFileName, strSourceFile, strDestFile, strNote);
    // Redrawing waits until the row is complete.
    hfgList->setUpdatesEnabled(false);
    showTable();
    hfgList->setUpdatesEnabled(true);
}

void frmDataCapture::showTable()
{
    hfgList->setRowCount(m_table.rowCount());
    for (int c = 0; c < ResultTable::kColumns; ++c) {
        auto* head = new QTableWidgetItem(m_table.header(c));
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        head->setTextAlignment(Qt::AlignCenter);
        hfgList->setHorizontalHeaderItem(c, head);
    }
    for (int r = 0; r < m_table.rowCount(); ++r)
        for (int c = 0; c < ResultTable::kColumns; ++c) {
            QTableWidgetItem* item = hfgList->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                hfgList->setItem(r, c, item);
            }
            // Paths and notes are shown as they are: items never take rich text.
            item->setText(m_table.row(r)[std::size_t(c)]);
            item->setTextAlignment(isCentred(c) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            if (c % 2 == 0)
                item->setBackground(fromBgr(kGreyColumns));
        }
}

void frmDataCapture::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmDataCapture::Form_Resize()
{
    if (!m_laidOut) {
        m_laidOut = true;
        const int row = m_row;
        // Differences first, as the header labels then show.
        SortTable(ResultTable::JobName);
        AutoSizeColumns();
        SortTable(ResultTable::DiffBuf);
        SortTable(ResultTable::DiffAlgo);
        m_row = qMin(row, m_table.rowCount());
        ExportReport(QString(), QString());
        btnDifference->setProperty(kKey, QStringLiteral("Algo"));
        btnColor->setProperty(kKey, QStringLiteral("DataDiff"));
        CheckError(m_settings.lngDCDiffColor);
    }
    const int toolbar = tbDC->sizeHint().height();
    tbDC->setGeometry(0, 0, width(), toolbar);
    hfgList->setGeometry(0, toolbar, qMax(0, width() - Twips::toPixels(120)),
                         qMax(0, height() - toolbar - Twips::toPixels(480)));
}

void frmDataCapture::SortTable(int column)
{
    m_table.sortTable(column);
    showTable();
    CheckError(m_settings.lngDCDiffColor);
}

void frmDataCapture::AutoSizeColumns()
{
    // Only while the mouse was last released over the header row.
    if (!m_lastReleaseInHeader)
        return;
    for (int c = 0; c < ResultTable::kColumns; ++c) {
        qreal widest = 0;
        const auto measure = [&](const QTableWidgetItem* item) {
            if (!item)
                return;
            const QFontMetricsF metrics(item->font());
            qreal w = metrics.horizontalAdvance(QStringLiteral("AA") + item->text());
            if (item->font().bold())
                w *= 1.2;
            widest = qMax(widest, w);
        };
        measure(hfgList->horizontalHeaderItem(c));
        for (int r = 0; r < hfgList->rowCount(); ++r)
            measure(hfgList->item(r, c));
        hfgList->setColumnWidth(c, int(widest + 0.5));
    }
}

void frmDataCapture::CheckError(int color)
{
    for (int r = 0; r < hfgList->rowCount(); ++r)
        for (int c = ResultTable::DiffAlgo; c <= ResultTable::DiffComm; ++c) {
            QTableWidgetItem* item = hfgList->item(r, c);
            if (!item)
                continue;
            const bool yes = item->text().compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
            QFont font = item->font();
            font.setBold(yes);
            item->setFont(font);
            item->setForeground(yes ? fromBgr(color) : QColor(Qt::black));
        }
}

void frmDataCapture::ExportReport(const QString& strFileName, const QString& strHeader)
{
    // A report that cannot be written is skipped.
    m_table.exportReport(strFileName.isEmpty() ? ReportFileName : strFileName, strHeader);
}

void frmDataCapture::selectRow(int row)
{
    m_row = row;
    m_wholeRow = row >= 1 && row <= m_table.rowCount();
    if (m_wholeRow)
        hfgList->selectRow(row - 1);
}

void frmDataCapture::hfgList_MouseUp(int row, int column)
{
    if (m_ignoreNextRelease) {
        m_ignoreNextRelease = false;
        return;
    }
    m_lastReleaseInHeader = row == 0;
    if (row == 0) {
        if (column < 0 || column >= ResultTable::kColumns)
            return;
        SortTable(column);
        // The cursor goes to the first row; no whole row is selected.
        hfgList->clearSelection();
        m_row = m_table.rowCount() > 0 ? 1 : 0;
        m_wholeRow = false;
        return;
    }
    selectRow(row);
}

void frmDataCapture::hfgList_DblClick()
{
    m_ignoreNextRelease = true;
    tbDC_ButtonClick(btnDifference);
}

void frmDataCapture::ShowDCDiff(int kind, int row)
{
    if (row == 0)
        row = m_row;
    if (!m_wholeRow || row < 1 || row > m_table.rowCount()) {
        showMessage(QStringLiteral("Please select a row first."), QStringLiteral("Selection Error"), PromptIcon::Error);
        return;
    }
    const ResultTable::Row& r = m_table.row(row - 1);
    const QString source = r[ResultTable::SourceFile];
    const QString destination = r[ResultTable::DestFile];
    if (source.isEmpty() || source == QLatin1String("N/A")) {
        showMessage(QStringLiteral("No source file found."), QStringLiteral("No Source"), PromptIcon::Error);
        return;
    }
    if (destination.isEmpty() || destination == QLatin1String("N/A")) {
        showMessage(QStringLiteral("No destionation file found."), QStringLiteral("No Destionation"),
                    PromptIcon::Error);
        return;
    }
    m_engine.ShowDataCaptureDifference(kind, source, destination);
}

void frmDataCapture::tbDC_ButtonMenuClick(QToolButton* button, const QString& key, const QString& text)
{
    // The button repeats the item from now on.
    button->setProperty(kKey, key);
    button->setToolTip(button->property(kPrefix).toString() + text);
    tbDC_ButtonClick(button);
}

void frmDataCapture::tbDC_ButtonClick(QToolButton* button)
{
    const QString key = button->property(kKey).toString().toLower();
    if (key == QLatin1String("save")) {
        const QString previous = m_settings.strDataCaptureReportFileName;
        if (m_selectReportFile)
            m_selectReportFile(previous, true);
        // The chosen file, or the configured one when the chooser was cancelled.
        ReportFileName = m_settings.strDataCaptureReportFileName;
        if (m_selectReportFile)
            m_selectReportFile(previous, false);
        ExportReport(QString(),
                     CaptureReport::generalNow() + CaptureReport::kLineBreak + QString(22, QLatin1Char('=')) +
                         CaptureReport::kLineBreak);
    } else if (key == QLatin1String("autosize")) {
        AutoSizeColumns();
    } else if (key.startsWith(QLatin1String("sort"))) {
        static const QList<QPair<QString, int>> columns = {{QStringLiteral("sortalgo"), ResultTable::DiffAlgo},
                                                           {QStringLiteral("sortbuf"), ResultTable::DiffBuf},
                                                           {QStringLiteral("sortjob"), ResultTable::JobName},
                                                           {QStringLiteral("sortmodified"), ResultTable::Modified},
                                                           {QStringLiteral("sortsrc"), ResultTable::SourceFile},
                                                           {QStringLiteral("sortdest"), ResultTable::DestFile},
                                                           {QStringLiteral("sortnote"), ResultTable::Note}};
        for (const auto& [name, column] : columns)
            if (key == name)
                SortTable(column);
    } else if (key == QLatin1String("algo")) {
        ShowDCDiff(1, m_row);
    } else if (key == QLatin1String("buf")) {
        ShowDCDiff(2, m_row);
    } else if (key == QLatin1String("comm")) {
        ShowDCDiff(3, m_row);
    } else if (key == QLatin1String("datadiff")) {
        QColorDialog chooser(fromBgr(m_settings.lngDCDiffColor), this);
        chooser.setObjectName(QStringLiteral("dlgColor"));
        // A cancelled chooser keeps the colour.
        if (runModal(chooser) == QDialog::Accepted)
            m_settings.lngDCDiffColor = toBgr(chooser.currentColor());
        CheckError(m_settings.lngDCDiffColor);
    }
}
