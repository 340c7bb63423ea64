#pragma once
// Milliseconds of a monotonic clock that only has to tell one short slice of
// time from the next (a few milliseconds apart): the time the system keeps
// anyway, read without a system call. Called dozens of times per device of a
// run, where the precise clock reads the processor's counter each time.

#include <QtGlobal>

qint64 coarseMonotonicMs();
