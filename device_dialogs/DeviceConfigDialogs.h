#pragma once
// The device configuration road of the programming window's "Device &Config"
// button: the "Device Configure" button row with one button per setting the
// selected device has, and the dialogs behind the buttons. The row works on
// the settings object and the engine; what it needs of the programming window
// and the main window comes through DeviceConfigureHost.

#include <QString>

class ProgrammerClass;
class ProgrammerEngine;
class QWidget;

class DeviceConfigureHost {
public:
    virtual ~DeviceConfigureHost() = default;

    // The programming window: a repaint of its lower half, the transfer of
    // the settings object's device configuration to the engine, its lines and
    // its buttons.
    virtual void RefreshAll() = 0;
    virtual void SetDeviceConfigureOptions() = 0;
    virtual void SetDisplayInfo() = 0;
    virtual void SetButtonStates() = 0;
    // The main window's range procedures and its session log.
    virtual void GetEngineRangeValues(int& lRangeStart, int& lRangeStop) = 0;
    virtual void SetEngineRangeValues(int lRangeStart, int lRangeStop) = 0;
    virtual void WriteLogInfo(const QString& text, bool timeStamp) = 0;
};

// Shows the "Device Configure" row modally; returns once it is closed.
void ShowDeviceConfigure(ProgrammerEngine& engine, ProgrammerClass& settings, DeviceConfigureHost& host,
                         QWidget* parent = nullptr);
