#include "EventPump.h"

#include "CoarseClock.h"

#include <QCoreApplication>

namespace EventPump {

void LetWaitingEventsRun()
{
    static bool passed = false;
    static qint64 lastPassMs = 0;
    const qint64 now = coarseMonotonicMs();
    if (passed && now - lastPassMs < kSliceMs)
        return;
    QCoreApplication::processEvents();
    // The slice starts when the pass is over, as the events may have taken a while.
    lastPassMs = coarseMonotonicMs();
    passed = true;
}

} // namespace EventPump
