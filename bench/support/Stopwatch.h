#pragma once
// Time that passed and processor time (user and system) used, measured
// together: a ratio of processor times is what other work on the machine does
// not change.

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <string>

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

// Per-iteration seconds of a measured side and its baseline, and their ratios,
// for the time that passed and for the processor time.
inline void setPairCounters(benchmark::State& state, const std::string& name, const Seconds& measured,
                            const std::string& baseline, const Seconds& base)
{
    const double n = double(state.iterations());
    state.counters[name + "_s"] = measured.wall / n;
    state.counters[baseline + "_s"] = base.wall / n;
    state.counters["ratio"] = measured.wall / base.wall;
    state.counters[name + "_cpu_s"] = measured.cpu / n;
    state.counters[baseline + "_cpu_s"] = base.cpu / n;
    state.counters["cpu_ratio"] = measured.cpu / base.cpu;
}
