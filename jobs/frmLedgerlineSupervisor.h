#pragma once
// The supervisor job data viewer: everything the current job holds in one
// two-column grid, read afresh each time it is loaded, and the format the
// engine writes job files in. Shown without waiting; edits in the grid stay
// in the grid. In operator mode the format is not offered.

#include <QDialog>
#include <QString>

class ProgrammerClass;
class ProgrammerEngine;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmLedgerlineSupervisor : public QDialog {
    Q_OBJECT
public:
    frmLedgerlineSupervisor(ProgrammerEngine& engine, ProgrammerClass& pgmrData, QWidget* parent = nullptr);

    // Fills the values of the grid from the engine and the settings object and
    // remembers the job name.
    void LoadEngineJobData();
    // Loads the values and shows the window without waiting.
    void ShowJobData();
    // The "Text Format" choice is a supervisor's.
    void ApplyLedgerlineMode(bool operatorMode);

    // The job name (strJobName) at the last load.
    QString JobName;

    QLineEdit* txtJob = nullptr;
    QTableWidget* fgdJob = nullptr;
    QCheckBox* chkTextFormat = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void sizeColumns();
    void chkTextFormat_Click();
    void fgdJob_Click(int row, int column);
    void txtJob_Change();

    ProgrammerEngine& m_engine;
    ProgrammerClass& m_data;
    bool m_loaded = false;
};
