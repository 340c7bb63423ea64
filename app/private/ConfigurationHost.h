#pragma once
// What the configuration dialogs and their menu commands need of the main
// window, the programming window and the automated handler. The main window
// implements it; tests use a recording fake.

#include <QString>

class ConfigurationHost {
public:
    virtual ~ConfigurationHost() = default;

    // --- Programming window -------------------------------------------------------------
    virtual void SaveCurrentComboBoxStrings() = 0;
    virtual void CheckNewComboBoxStringsAgainstOld(bool programmerModelChanged) = 0;
    virtual void UpdateFormCaption() = 0;
    virtual void RefreshAll() = 0;
    virtual void DisableCheckboxesAsNecessary() = 0;

    // --- Main window -------------------------------------------------------------------------
    virtual void WriteLogInfo(const QString& text, bool timeStamp) = 0;
    virtual void SetHandlerStateInfo() = 0;
    // The Ledgerline mode switch; leaving operator mode asks for the password
    // and may be refused (the mode then stays operator).
    virtual void SetLgrMode(bool operatorMode) = 0;
    virtual void ApplyOperatorModeControls() = 0;
    virtual void ApplySupervisorModeControls() = 0;
    // The program's title does not name the program (alternate model list).
    virtual bool ForeignTitle() const = 0;
    // The tape-loader flag of the User Options ("bDoTADTest").
    virtual bool TapeLoaderFlag() const = 0;
    virtual void SetTapeLoaderFlag(bool on) = 0;

    // --- Automated handler (called only with a handler configured) ---------------
    virtual bool HandlerRejectAlignment() = 0;
    virtual void SetHandlerRejectAlignment(bool on) = 0;
    virtual bool HandlerSkipEmptyTrayPockets() = 0;
    virtual void SetHandlerSkipEmptyTrayPockets(bool on) = 0;
    virtual void HandlerSetAdvanceTapeAtStart(bool on) = 0;
};
