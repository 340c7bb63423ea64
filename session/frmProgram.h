#pragma once
// The programming window: where the operator picks the device, the data pattern
// and the operation, and runs it. This first cut is the empty MDI child that
// start-up and shutdown need; its procedures grow with the tabs, display and
// run cycle.

#include <QString>
#include <QWidget>

class ProgrammerEngine;
class ProgramHost;

class frmProgram : public QWidget {
    Q_OBJECT
public:
    frmProgram(ProgrammerEngine& engine, ProgramHost& host, QWidget* parent = nullptr);
    ~frmProgram() override;

    // Refreshes the window caption (job name kept unless changeJobName).
    void UpdateFormCaption(bool changeJobName = false);
    // Repaints device, data-pattern and option lines.
    void RefreshAll();
    // Lays the controls out for the current size.
    void Form_Resize();
    // Re-evaluates the option rows' check boxes.
    void DisableCheckboxesAsNecessary();
    // Remembers the option lists before a configuration change ...
    void SaveCurrentComboBoxStrings();
    // ... and compares them afterwards.
    void CheckNewComboBoxStringsAgainstOld(bool programmerModelChanged);
    // Reloads the window for the current device.
    void Reload();
    // Unload: true when the window may close (nothing runs).
    bool QueryUnload();

    ProgrammerEngine& engine() { return m_engine; }

private:
    ProgrammerEngine& m_engine;
    ProgramHost& m_host;
};
