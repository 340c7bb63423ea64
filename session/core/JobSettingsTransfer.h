#pragma once
// How the operation tabs were set up, written into a job while the engine
// saves it and applied again while it loads one: the active tab, and for every
// tab the entry each option row showed and the state of its check box. Works
// on the panel's model; the window mirrors the result afterwards.

#include <QString>

class OperationPanel;
class ProgrammerEngine;

// A tab's name in the job's sections: its caption without anything but ASCII
// letters ("&Program" -> "Program").
QString JobTabName(const QString& caption);

// What the action button runs on the panel's active tab, as a job stores it:
// the operation code ("4", "9", ...), "E" and the number of an execute entry
// ("E2"), or empty without an operation.
QString JobOperation(const OperationPanel& panel);

// The text has a character that shows (not blank, not a control character).
bool ContainsViewableCharacters(const QString& text);

class JobSettingsTransfer {
public:
    JobSettingsTransfer(ProgrammerEngine& engine, OperationPanel& panel, bool operatorMode);

    // ExportJobSettings: writes every tab's rows, then placeholders for the
    // standard operations the device lacks (the engine keeps the first value
    // written for a key); then the active tab's operation ([JobInfo]
    // Operation, see JobOperation) and its options pushed into the engine, so
    // the options the job stores are those its run uses.
    void LgrExport();
    // ImportJobSettings: applies the stored rows tab by tab, reports options
    // the lists no longer hold (in operator mode the first one ends the
    // import) and shows the tab that was active; tells the engine when done.
    void LgrImport();

private:
    QString read(const QString& section, const QString& key, int kind, bool& ok);
    void write(const QString& section, const QString& key, int kind, const QString& value);

    ProgrammerEngine& m_engine;
    OperationPanel& m_panel;
    bool m_operatorMode;
};
