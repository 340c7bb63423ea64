#include "AutoJobHandler.h"

#include "AutoHandler.h"

AutoJobHandler::AutoJobHandler(AutoHandlerControl& control, std::function<void()> updateSkuaMarker)
    : m_control(control)
    , m_updateSkuaMarker(std::move(updateSkuaMarker))
{ }

void AutoJobHandler::JobFileBusy(bool busy)
{
    m_control.JobFileBusy(busy);
}

void AutoJobHandler::HandlerEnabled(bool on)
{
    m_control.HandlerEnabled(on);
}

bool AutoJobHandler::OperatorMode()
{
    return m_control.OperatorMode();
}

void AutoJobHandler::OperatorMode(bool on)
{
    m_control.OperatorMode(on);
}

int AutoJobHandler::LoadHandlerJobData()
{
    return m_control.LoadHandlerJobData();
}

int AutoJobHandler::SaveHandlerJobData()
{
    return m_control.SaveHandlerJobData();
}

void AutoJobHandler::StartupAutoJobFile(const QString& path)
{
    m_control.StartupAutoJobFile(path);
}

void AutoJobHandler::LgrInlineJobName(const QString& name)
{
    m_control.LgrInlineJobName(name);
}

QString AutoJobHandler::InlineJobEntry(int i)
{
    return m_control.InlineJobEntry(i);
}

void AutoJobHandler::UpdateSkuaMarker()
{
    if (m_updateSkuaMarker)
        m_updateSkuaMarker();
}

QString AutoJobHandler::PrimarySource()
{
    return m_control.PrimarySource();
}

QString AutoJobHandler::AlternateSource()
{
    return m_control.AlternateSource();
}

QString AutoJobHandler::PrimaryDestination()
{
    return m_control.PrimaryDestination();
}

QString AutoJobHandler::AlternateDestination()
{
    return m_control.AlternateDestination();
}

QString AutoJobHandler::MarkerName()
{
    return m_control.MarkerName();
}

QString AutoJobHandler::PackageName()
{
    return m_control.PackageName();
}

QString AutoJobHandler::InlineJobItemName(int i)
{
    return m_control.InlineJobItemName(i);
}

QString AutoJobHandler::InlineJobItemValue(int i)
{
    return m_control.InlineJobItemValue(i);
}
