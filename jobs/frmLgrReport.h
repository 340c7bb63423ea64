#pragma once
// Job setup verification: what a loaded job holds, on one page per job kind
// (manual, automated handler, inline handler), for the operator to accept or
// refuse. Items come from JobReportItems.

#include "JobReport.h"

#include <QDialog>

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class frmLgrReport : public QDialog {
    Q_OBJECT
public:
    // lgrType decides the pages offered and the one shown first; the manual
    // page shows only with bShowCorvaneJobPage; bJobError leaves Cancel alone.
    frmLgrReport(int lgrType, bool bShowCorvaneJobPage, bool bJobError, QWidget* parent = nullptr);

    void Reset();
    // An item named "Note" replaces the kind's note box; any other takes the
    // next row of the kind's grid.
    void AddItem(const QString& name, const QString& value, int kind);
    void AddItems(const QList<JobReportItem>& items);
    // Shows the dialog modally; true when OK was pressed.
    bool Run();

    int lgrType;
    bool bShowCorvaneJobPage;
    bool bJobError;
    bool bCancel = true;

    QTabWidget* sstLgrReport = nullptr;
    QTableWidget* mfgLgrReport = nullptr;
    QTableWidget* mfgLgrAutoReport = nullptr;
    QTableWidget* mfgLgrInlineReport = nullptr;
    QPlainTextEdit* txtLgrNote = nullptr;
    QPlainTextEdit* txtLgrAutoNote = nullptr;
    QPlainTextEdit* txtLgrInlineNote = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTableWidget* gridOf(int kind) const;
    QPlainTextEdit* noteOf(int kind) const;
    void setTitleRows();
    void fitColumns();

    // Next free row of the manual, automated and inline grids.
    std::array<int, 3> m_nextRow{1, 1, 0};
};
