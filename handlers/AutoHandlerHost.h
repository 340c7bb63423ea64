#pragma once
// What the automated handler's bridge needs of the main window: its event
// switch, the programming window and the settings object, the session log,
// the menus and Quantity box, and the procedures that the handler's job,
// marker and label requests reach. frmMain implements it; tests use fakes.
// The defaults answer as a main window with nothing to do.

#include <QString>

class ProgrammerClass;
class frmProgram;

class AutoHandlerHost {
public:
    virtual ~AutoHandlerHost() = default;

    // The main window's bEnableEvent.
    virtual bool eventsEnabled() { return true; }
    // The programming window (nullptr while there is none).
    virtual frmProgram* programWindow() { return nullptr; }
    // The settings object (nullptr while there is none).
    virtual ProgrammerClass* settingsObject() { return nullptr; }
    // The session-log writer.
    virtual void WriteLogInfo(const QString&, bool) { }
    // The handler's status text: logged, and shown while events are taken.
    virtual void HandlerStatusText(const QString&) { }
    // The menus, job buttons and Quantity box as a group.
    virtual void EnableMenu(bool) { }
    // The Quantity box shows the quantity (its change handling applies), or
    // runs its change handling again.
    virtual void ShowQuantity(int) { }
    virtual void CheckQuantity() { }
    // The program's folder.
    virtual QString programFolder() { return {}; }
    // A new handler serial number, stored at once.
    virtual void SaveSerialNumber(const QString&) { }

    // --- Jobs (0 = done in the results) ----------------------------------------------------
    virtual void LoadLgrAutoFile(const QString&, int&) { }
    virtual void SaveLgrAutoFile(const QString&, int&) { }
    virtual void LoadLgrInlineFile(const QString&, int&, bool) { }
    virtual void SaveLgrInlineFile(const QString&, int&) { }
    virtual bool LgrConversionPrompt() { return true; }
    // The Ledgerline "&Load Job" command.
    virtual void LoadJobCommand() { }

    // --- Marker and labels ----------------------------------------------------------------------
    virtual void RequestUpdateMarkerSettings() { }
    virtual void InitLabelerPrint(const QString&) { }
    virtual QString GetLabelText() { return {}; }
    virtual void SetLabelerText(const QString&) { }
    virtual void MoveLabelText(int) { }
    virtual void OpenLabelFile(const QString&) { }
    virtual void PrintLabel() { }
    virtual void SaveLabelFile() { }
    virtual void ExitPrintApp() { }
};
