#pragma once
// The main window's commands and rules: the Tools, Help and Ledgerline menu
// commands, the toolbar's operation buttons and pop-up menu, and the idle/busy
// rules that enable and show the menus and buttons. They work on the main
// window's controls (MainControls) and on what MainCommandHost offers; the
// main window keeps the procedure names and calls these.

class MainCommandHost;
class ProgrammerEngine;
struct MainControls;
struct StartupValues;

class MainCommands {
public:
    MainCommands(MainControls& ui, ProgrammerEngine& engine, StartupValues& startup, MainCommandHost& host);

    // --- Idle and busy rules ------------------------------------------------------------------
    void SetButtonMenuLogic();
    void EnableMenu(bool enable);

    // --- Toolbar ----------------------------------------------------------------------------------
    // Runs the operation of tab nIndex (1-based) as if the operator chose the
    // tab and pressed the action button.
    void OperationModeAction(int nIndex);
    // Pop-up menu: shows or hides the Quantity box, and the Ledgerline buttons.
    void mnuCopies_Click();
    void mnuLedgerlinePopup_Click();

    // --- Ledgerline ---------------------------------------------------------------------------------
    // Enter: switches between operator and supervisor mode.
    void mnuEnterNewMode_Click();

    // --- Tools ---------------------------------------------------------------------------------------
    void mnuDiagnostics_Click();
    void mnuFlashBIOS_Click();
    void mnuDefaultConfigure_Click();
    void mnuOptimization_Click();
    void mnuSetProgrammerID_Click();
    void mnuPowerSupply_Click();
    void mnuSocketModuleCounter_Click();

    // --- Help -----------------------------------------------------------------------------------------
    void mnuTechSupport_Click();
    void mnuAbout_Click();

private:
    MainControls& ui;
    ProgrammerEngine& m_engine;
    StartupValues& m_startup;
    MainCommandHost& m_host;
};
