#pragma once
// What the main window's commands and idle/busy rules need of the main
// window beyond its controls: the settings object, the programming window,
// the Ledgerline mode, the engine's message switches and the automated
// handler's steps. frmMain implements it.

class ProgrammerClass;
class QWidget;
class frmProgram;

class MainCommandHost {
public:
    virtual ~MainCommandHost() = default;

    // The settings object; nullptr before it exists.
    virtual ProgrammerClass* settingsObject() = 0;
    // The programming window; nullptr before the load and after the unload.
    virtual frmProgram* programWindow() = 0;
    // The parent of the commands' dialogs.
    virtual QWidget* dialogParent() = 0;

    virtual void ClearBuffer() = 0;
    virtual void UpdateFormCaption() = 0;
    virtual void DisableCheckboxesAsNecessary() = 0;
    // The Ledgerline mode switch and the control sets of the two modes.
    virtual void SetLgrMode(bool operatorMode) = 0;
    virtual void ApplyOperatorModeControls() = 0;
    virtual void ApplySupervisorModeControls() = 0;
    // The engine's warning boxes and status lines.
    virtual void EnablePgmrWarningMessage(bool enable) = 0;
    virtual void EnablePgmrStatusMessage(bool enable) = 0;

    // --- Automated handler ----------------------------------------------------------------
    virtual void CloseAutoHandler() = 0;
    virtual void CloseInlineHandler() = 0;
    virtual void SetHandlerCenterOfRotation(bool on) = 0;
};
