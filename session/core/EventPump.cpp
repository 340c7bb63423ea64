#include "EventPump.h"

#include "CoarseClock.h"

#include <QCoreApplication>

namespace EventPump {

void LetWaitingEventsRun()
{
    // The clock counts from the system's start: the first call always passes.
    static qint64 lastPassMs = -kSliceMs;
    if (coarseMonotonicMs() - lastPassMs < kSliceMs)
        return;
    QCoreApplication::processEvents();
    // The slice starts when the pass is over, as the events may have taken a while.
    lastPassMs = coarseMonotonicMs();
}

} // namespace EventPump
