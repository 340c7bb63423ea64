// The device marker: the dialog's road into the engine and the marker data's
// road to the automated handler.

#include "frmMain.h"

#include "DeviceMarkerDialog.h"
#include "MarkerTransfer.h"

#include <QAction>
#include <QToolButton>

void frmMain::ConnectMarkerCommands()
{
    connect(m_ui.mnuDeviceMarker, &QAction::triggered, this, &frmMain::EditDeviceMarker);
    connect(m_ui.cmdDeviceMarker, &QToolButton::clicked, this, &frmMain::EditDeviceMarker);
}

void frmMain::EditDeviceMarker()
{
    if (EditMarkerData(CorvaneProgrammer, this))
        UpdateSkuaMarker(true);
}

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
