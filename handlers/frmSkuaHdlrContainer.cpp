#include "frmSkuaHdlrContainer.h"

#include "AutoHandler.h"

frmSkuaHdlrContainer::frmSkuaHdlrContainer(AutoHandlerControl& control, ProgrammerEngine& engine, AutoHandlerHost& host,
                                           std::function<void()> updateSkuaMarker)
    : m_control(control)
    , m_events(engine, control, host)
    , m_jobHandler(control, std::move(updateSkuaMarker))
{
    setObjectName(QStringLiteral("frmSkuaHdlrContainer"));
    setWindowTitle(QStringLiteral("Should Not See Me"));
    m_control.setEventSink(&m_events);
}

frmSkuaHdlrContainer::~frmSkuaHdlrContainer()
{
    m_control.setEventSink(nullptr);
}
