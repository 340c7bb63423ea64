// The device marker: the dialog's road into the engine and the marker data's
// road to the automated handler.

#include "frmMain.h"

#include "MarkerTransfer.h"

void frmMain::EditDeviceMarker() { }

void frmMain::RequestUpdateMarkerSettings()
{
    // Without a hosted handler control there is nobody to hand the data to.
    HandlerMarkerTarget* target = markerTarget();
    if (!target)
        return;
    PassMarkerSettings(CorvaneProgrammer, *target);
    UpdateMarkerDefaults();
}

void frmMain::UpdateMarkerDefaults()
{
    if (HandlerMarkerTarget* target = markerTarget())
        PassMarkerDefaults(CorvaneProgrammer, *target);
}

// The marker takes its data when the handler asks for it; nothing to do here.
void frmMain::UpdateSkuaMarker(bool) { }
