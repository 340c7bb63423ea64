#include "AutoHandler.h"
#include "ManualHandler.h"

// Out of line, so that the interfaces' tables live in this library.
ManualHandlerEvents::~ManualHandlerEvents() = default;
ManualHandlerControl::~ManualHandlerControl() = default;
AutoHandlerEvents::~AutoHandlerEvents() = default;
AutoHandlerControl::~AutoHandlerControl() = default;
