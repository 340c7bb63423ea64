#pragma once
// The main window's controls in the two Ledgerline modes, as ordered steps:
// operator mode leaves only loading and running jobs; supervisor mode gives
// everything back. The main window applies the steps to its controls by name
// in this order (a later step may undo an earlier one), then the programming
// window's own set.

#include <QList>
#include <QString>

struct ModeControlStep {
    enum Kind {
        Enable,              // control enabled
        Disable,             // control disabled
        FollowLoadJobButton, // control takes the Load Job button's enabled state
        HandlerOperatorMode, // the automated handler's OperatorMode, set to value
    };
    Kind kind;
    QString control; // objectName; empty for HandlerOperatorMode
    bool value = false;

    friend bool operator==(const ModeControlStep&, const ModeControlStep&) = default;
};

namespace LedgerlineModeControls {

// The automated handlers (HX-70, HX-80) load their own jobs.
bool AutomatedHandler(int handlerType);

QList<ModeControlStep> OperatorMode(int handlerType);
QList<ModeControlStep> SupervisorMode(int handlerType);

} // namespace LedgerlineModeControls
