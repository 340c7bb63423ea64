#pragma once
// The Job Summary window: the report of the run that has just ended, shown
// modally by the programming window at the end of a run of several devices or
// of a concurrent or handler session. Loading it builds the report, writes it
// to the session log and, with "CORVANEELOG" and "USER" set, appends the run's
// record to "JobSum.log". Save appends the report to a text file, Print prints
// it (or the selection), OK hands it to the engine for saving when the
// settings ask for that.

#include "JobSummaryReport.h"

#include <QDialog>

class ProgramHost;
class ProgrammerEngine;
class QPrinter;
class QPushButton;
class QTextEdit;
class frmProgram;

class frmJobSummary : public QDialog {
    Q_OBJECT
public:
    // Builds the report of window's run; logFolder and user are the
    // "CORVANEELOG" and "USER" values (read from the environment when not given).
    frmJobSummary(ProgrammerEngine& engine, ProgramHost& host, frmProgram& window, QWidget* parent = nullptr);
    frmJobSummary(ProgrammerEngine& engine, ProgramHost& host, const JobSummaryData& data, QWidget* parent = nullptr);

    // What the report is made of, read from the programming window, the
    // engine and the handler.
    static JobSummaryData Collect(ProgrammerEngine& engine, ProgramHost& host, frmProgram& window);

    const JobSummaryReport& report() const { return m_report; }

    void cmdSave_Click();
    void btnPrint_Click();
    void btnOK_Click();
    // The Esc key takes the OK road.
    void reject() override;

    QTextEdit* rtfReport = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnOK = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void CreateControls();
    void fillReport();
    void print(QPrinter& printer, bool selectionOnly);

    ProgrammerEngine& m_engine;
    ProgramHost& m_host;
    JobSummaryData m_data;
    JobSummaryReport m_report;
    QString m_logFolder;
    QString m_user;
};
