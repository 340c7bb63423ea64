// The device marker: the dialog's road into the engine and the marker data's
// road to the automated handler.

#include "frmMain.h"

void frmMain::EditDeviceMarker() { }
void frmMain::RequestUpdateMarkerSettings() { }
void frmMain::UpdateMarkerDefaults() { }
void frmMain::UpdateSkuaMarker(bool) { }
