#include "ConfigurationCommands.h"

#include "ConfigurationHost.h"
#include "ModalRunner.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "frmConfigure.h"
#include "frmOptions.h"

void RunConfigureCommand(ProgrammerEngine& engine, ProgrammerClass& pgmrData, SettingsStore& store,
                         ConfigurationHost& host, QWidget* parent)
{
    bool cancelled = true;
    bool modelChanged = false;
    {
        frmConfigure dialog(engine, pgmrData, store, host, parent);
        runModal(dialog);
        host.RefreshAll();
        cancelled = dialog.bCancel;
        modelChanged = dialog.ChangedModel();
    }
    host.DisableCheckboxesAsNecessary();
    if (!cancelled)
        host.CheckNewComboBoxStringsAgainstOld(modelChanged);
    if (pgmrData.udtHandlerType == 1 || pgmrData.udtHandlerType == 2)
        pgmrData.bNoviceMode = false;
    engine.NoviceMode(pgmrData.bNoviceMode);
}

void RunOptionsCommand(ProgrammerEngine& engine, ProgrammerClass& pgmrData, ConfigurationHost& host, QWidget* parent)
{
    frmOptions dialog(&host, parent);
    dialog.bBeepOn = engine.BeepOn();
    dialog.bETimeOn = engine.ElapsedTimeOn();
    dialog.bChipPinMatchSocketOn = engine.ChipPinMatch() != 0;
    dialog.bDoTADTest = host.TapeLoaderFlag();
    const bool handler = pgmrData.udtHandlerType != 0;
    if (handler) {
        dialog.bRejectAlignment = host.HandlerRejectAlignment();
        dialog.bSkipEmptyTrayPockets = host.HandlerSkipEmptyTrayPockets();
    } else {
        dialog.bSkipEmptyTrayPockets = false;
    }
    dialog.ShowHandlerRows(handler);
    runModal(dialog);

    host.RefreshAll();
    host.DisableCheckboxesAsNecessary();
    if (dialog.bCancel)
        return;
    engine.BeepOn(dialog.bBeepOn);
    pgmrData.bBeepOn = dialog.bBeepOn;
    engine.ElapsedTimeOn(dialog.bETimeOn);
    engine.SetChipPinMatch(dialog.bChipPinMatchSocketOn);
    pgmrData.bMatchChipPinAndSocket = dialog.bChipPinMatchSocketOn;
    if (handler) {
        host.SetHandlerSkipEmptyTrayPockets(dialog.bSkipEmptyTrayPockets);
        host.SetTapeLoaderFlag(dialog.bDoTADTest);
        host.HandlerSetAdvanceTapeAtStart(dialog.bDoTADTest);
        host.SetHandlerRejectAlignment(dialog.bRejectAlignment);
    }
}
