#include "LedgerlineModeControls.h"

namespace LedgerlineModeControls {

namespace {

ModeControlStep enable(const char* name)
{
    return {ModeControlStep::Enable, QLatin1String(name)};
}

ModeControlStep disable(const char* name)
{
    return {ModeControlStep::Disable, QLatin1String(name)};
}

ModeControlStep follow(const char* name)
{
    return {ModeControlStep::FollowLoadJobButton, QLatin1String(name)};
}

ModeControlStep handlerOperatorMode(bool on)
{
    return {ModeControlStep::HandlerOperatorMode, QString(), on};
}

} // namespace

bool AutomatedHandler(int handlerType)
{
    return handlerType == 1 || handlerType == 2;
}

QList<ModeControlStep> OperatorMode(int handlerType)
{
    QList<ModeControlStep> steps = {
        disable("mnuDefaultConfigure"), disable("mnuSaveJob"),      disable("mnuSaveJobAs"),
        disable("cmdDeviceMarker"),     disable("mnuDeviceMarker"), disable("mnuLgrConfigure"),
        disable("mnuChangePassword"),   enable("mnuLoadJob"),
    };
    if (AutomatedHandler(handlerType))
        steps << disable("cmdLoadJob") << disable("mnuLoadJob") << handlerOperatorMode(true);
    steps << disable("cmdSaveJob") << disable("cmdDeviceMarker") << disable("mnuDeviceMarker");
    return steps;
}

QList<ModeControlStep> SupervisorMode(int handlerType)
{
    QList<ModeControlStep> steps = {
        enable("mnuDefaultConfigure"), enable("mnuLoadJob"),        enable("mnuSaveJob"),
        enable("mnuSaveJobAs"),        enable("cmdDeviceMarker"),   enable("mnuDeviceMarker"),
        enable("mnuLgrConfigure"),     enable("mnuChangePassword"),
    };
    if (AutomatedHandler(handlerType))
        steps << enable("cmdLoadJob") << enable("mnuLoadJob") << handlerOperatorMode(false);
    steps << follow("cmdSaveJob") << follow("cmdDeviceMarker") << follow("mnuDeviceMarker");
    return steps;
}

} // namespace LedgerlineModeControls
