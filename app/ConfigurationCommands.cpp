#include "ConfigurationCommands.h"

#include "ConfigurationHost.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "frmConfigure.h"
#include "frmOptions.h"

void RunConfigureCommand(ProgrammerEngine& engine, ProgrammerClass& pgmrData, SettingsStore& store,
                         ConfigurationHost& host, QWidget* parent)
{
    std::optional<frmConfigure::Result> result;
    {
        frmConfigure dialog(engine, pgmrData, store, host, parent);
        result = dialog.Run();
        host.RefreshAll();
    }
    host.DisableCheckboxesAsNecessary();
    if (result)
        host.CheckNewComboBoxStringsAgainstOld(result->changedModel);
    if (pgmrData.udtHandlerType == 1 || pgmrData.udtHandlerType == 2)
        pgmrData.bNoviceMode = false;
    engine.NoviceMode(pgmrData.bNoviceMode);
}

void RunOptionsCommand(ProgrammerEngine& engine, ProgrammerClass& pgmrData, ConfigurationHost& host, QWidget* parent)
{
    frmOptions::Choices shown;
    shown.bBeepOn = engine.BeepOn();
    shown.bETimeOn = engine.ElapsedTimeOn();
    shown.bChipPinMatchSocketOn = engine.ChipPinMatch() != 0;
    shown.bDoTADTest = host.TapeLoaderFlag();
    const bool handler = pgmrData.udtHandlerType != 0;
    if (handler) {
        shown.bRejectAlignment = host.HandlerRejectAlignment();
        shown.bSkipEmptyTrayPockets = host.HandlerSkipEmptyTrayPockets();
    }
    frmOptions dialog(&host, parent);
    const std::optional<frmOptions::Choices> chosen = dialog.Run(shown, handler);

    host.RefreshAll();
    host.DisableCheckboxesAsNecessary();
    if (!chosen)
        return;
    engine.BeepOn(chosen->bBeepOn);
    pgmrData.bBeepOn = chosen->bBeepOn;
    engine.ElapsedTimeOn(chosen->bETimeOn);
    engine.SetChipPinMatch(chosen->bChipPinMatchSocketOn);
    pgmrData.bMatchChipPinAndSocket = chosen->bChipPinMatchSocketOn;
    if (handler) {
        host.SetHandlerSkipEmptyTrayPockets(chosen->bSkipEmptyTrayPockets);
        host.SetTapeLoaderFlag(chosen->bDoTADTest);
        host.HandlerSetAdvanceTapeAtStart(chosen->bDoTADTest);
        host.SetHandlerRejectAlignment(chosen->bRejectAlignment);
    }
}
