#pragma once
// The capture result viewer "Data Capture Result": one row per job of an auto
// compare run with its three difference flags, the job file and its time, the
// recorded capture and the difference file, and a note. The rows (and their
// sort and export) are a ResultTable; the window shows them in the grid
// hfgList, colours the differences, sorts on a header click or from the Sort
// button, shows the differences of a row through the engine and appends the
// table to the report file.

#include "ResultTable.h"

#include <QDialog>
#include <QString>

#include <functional>

class ProgrammerClass;
class ProgrammerEngine;
class QMenu;
class QTableWidget;
class QToolBar;
class QToolButton;

class frmDataCapture : public QDialog {
    Q_OBJECT
public:
    // selectReportFile: the main window's SelectDCReportFile (file, prompt).
    frmDataCapture(ProgrammerEngine& engine, ProgrammerClass& settings,
                   std::function<void(const QString&, bool)> selectReportFile, QWidget* parent = nullptr);

    void AddItem(bool bDiffAlgo, bool bDiffBuf, bool bDiffComm, const QString& strJobFileName,
                 const QString& strSourceFile, const QString& strDestFile, const QString& strNote);
    QString ReportFileName;
    // Appends the table to strFileName, or to ReportFileName when that is empty.
    void ExportReport(const QString& strFileName, const QString& strHeader);
    // Shows the differences of kind (1 algorithm, 2 buffer, 3 communication)
    // of a data row (1 = the first; 0 = the current row).
    void ShowDCDiff(int kind, int row);
    void SortTable(int column);
    void AutoSizeColumns();
    // Colours "Yes" cells of the difference columns (colour as a blue-green-red value).
    void CheckError(int color);
    // The window's sizing: the first time also the first layout (sorts, column
    // widths, the table appended to the report, the colours).
    void Form_Resize();
    // A toolbar button pressed, or one of its drop-down items chosen.
    void tbDC_ButtonClick(QToolButton* button);
    void tbDC_ButtonMenuClick(QToolButton* button, const QString& key, const QString& text);
    // Mouse on the grid: a release at (row, column), row 0 being the header.
    void hfgList_MouseUp(int row, int column);
    void hfgList_DblClick();

    const ResultTable& table() const { return m_table; }
    // Grid row of the current row (1 = the first data row; 0 none).
    int currentRow() const { return m_row; }

    QToolBar* tbDC = nullptr;
    QTableWidget* hfgList = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnDifference = nullptr;
    QToolButton* btnSort = nullptr;
    QToolButton* btnAutoSize = nullptr;
    QToolButton* btnColor = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* addButton(const char* name, const QString& caption, const QString& key, const QString& tip,
                           const QString& prefix, const QList<QPair<QString, QString>>& items);
    void showTable();
    void selectRow(int row);

    ProgrammerEngine& m_engine;
    ProgrammerClass& m_settings;
    std::function<void(const QString&, bool)> m_selectReportFile;
    ResultTable m_table;
    bool m_laidOut = false;
    // Where the mouse was last released: the header row until a data row is clicked.
    bool m_lastReleaseInHeader = true;
    bool m_ignoreNextRelease = false;
    bool m_wholeRow = false;
    int m_row = 0;
};
