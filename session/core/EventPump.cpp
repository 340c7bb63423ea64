#include "EventPump.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <ctime>

namespace EventPump {

namespace {

// Milliseconds of a clock that only has to tell a slice from the next. Every
// engine notice asks it, dozens per device: the coarse clock is a read of the
// time the system keeps anyway, where the precise one reads the processor's
// counter.
qint64 sliceClockMs()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#else
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
#endif
}

} // namespace

void LetWaitingEventsRun()
{
    static bool passed = false;
    static qint64 lastPassMs = 0;
    const qint64 now = sliceClockMs();
    if (passed && now - lastPassMs < kSliceMs)
        return;
    QCoreApplication::processEvents();
    // The slice starts when the pass is over, as the events may have taken a while.
    lastPassMs = sliceClockMs();
    passed = true;
}

} // namespace EventPump
