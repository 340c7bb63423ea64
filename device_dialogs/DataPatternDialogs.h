#pragma once
// The Data Pattern road as the programming window runs it: one Data Pattern
// dialog per press of the Data Pattern button, shown again after every Open
// until its OK or Cancel ends it.

#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class DataPatternHost;
class ProgrammerClass;
class ProgrammerEngine;
class QWidget;
class frmBufferCmd;

// A load confirmed in "Load File Into Buffer": the settings object holds the
// file and its load options; the programming window loads it in this format.
struct LoadOutcome {
    int fileType = 0;
};

// How one showing of the Data Pattern dialog ended.
struct DataPatternStep {
    // True after Open (the dialog comes back once the load is done), false after OK or Cancel.
    bool open = true;
    std::optional<LoadOutcome> load;
};

class DataPatternDialog {
public:
    // viewBuffer runs the buffer editor (the main window's ViewBuffer_Click):
    // 1 accepted, 2 not accepted, empty when the buffer cannot be edited.
    DataPatternDialog(ProgrammerEngine& engine, ProgrammerClass& settings, DataPatternHost& host,
                      std::function<QVariant()> viewBuffer, QWidget* parent = nullptr);
    ~DataPatternDialog();

    // Shows the dialog once.
    DataPatternStep show();

private:
    std::unique_ptr<frmBufferCmd> m_dialog;
};
