#pragma once
// The program's entry: single instance, user name, command line, splash, the
// main window's load, and either the main window or the end of the program.

#include <QStringList>

class AutoHandlerControl;
class BufferViewer;
class HandlerLabelOptions;
class ManualHandlerControl;
class ProgrammerEngine;
class SiteBoxFactory;

// The outside controls the main window hosts besides the engine (nullptr: none).
struct HostedControls {
    BufferViewer* viewer = nullptr;
    ManualHandlerControl* manualHandler = nullptr;
    SiteBoxFactory* siteBoxes = nullptr;
    AutoHandlerControl* autoHandler = nullptr;
    // The automated handler's label printing option, read from the settings
    // before the start and stored again when the program ends normally.
    HandlerLabelOptions* handlerLabels = nullptr;
};

// Runs the program on engine with the given arguments (without the program
// name), hosting viewer as the buffer viewer; returns the process exit code.
int RunTessaly(ProgrammerEngine& engine, const QStringList& arguments, BufferViewer* viewer = nullptr);
// The same, hosting the given controls.
int RunTessaly(ProgrammerEngine& engine, const QStringList& arguments, const HostedControls& controls);
