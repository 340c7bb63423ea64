#pragma once
// The hidden window that hosts the automated-handler control: it is never
// shown, lives from the main window's load to the end of its shutdown, and
// holds the control's event sink (the bridge) and the job procedures' view of
// the control. Creating it connects the control's events to the bridge;
// destroying it disconnects them.

#include "AutoHandlerBridge.h"
#include "AutoJobHandler.h"

#include <QWidget>

#include <functional>

class AutoHandlerControl;
class AutoHandlerHost;
class ProgrammerEngine;

class frmSkuaHdlrContainer : public QWidget {
    Q_OBJECT
public:
    frmSkuaHdlrContainer(AutoHandlerControl& control, ProgrammerEngine& engine, AutoHandlerHost& host,
                         std::function<void()> updateSkuaMarker);
    ~frmSkuaHdlrContainer() override;

    AutoHandlerControl& CorvaneSkuaAutoHandler() { return m_control; }
    AutoHandlerBridge& events() { return m_events; }
    JobHandler& jobHandler() { return m_jobHandler; }

private:
    AutoHandlerControl& m_control;
    AutoHandlerBridge m_events;
    AutoJobHandler m_jobHandler;
};
