#pragma once
// Time that passed and processor time (user and system) used, measured
// together: a ratio of processor times is what other work on the machine does
// not change.

#include <QElapsedTimer>

#include <ctime>

struct Seconds {
    double wall = 0;
    double cpu = 0;
    Seconds& operator+=(const Seconds& o)
    {
        wall += o.wall;
        cpu += o.cpu;
        return *this;
    }
};

inline double cpuNow()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

class Stopwatch {
public:
    Stopwatch()
        : m_cpu(cpuNow())
    {
        m_wall.start();
    }
    Seconds elapsed() const { return {m_wall.nsecsElapsed() / 1e9, cpuNow() - m_cpu}; }

private:
    QElapsedTimer m_wall;
    double m_cpu;
};
