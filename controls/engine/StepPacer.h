#pragma once
// Paces an operation's steps: reports progress and completion through the
// notice sink, takes the step's realistic time scaled by TESSALY_DEMO_SPEED
// (1 = real time, 0 = instant) and notices a stop request within the step.

#include <QtGlobal>

#include <functional>

class EngineNoticeSink;

class StepPacer {
public:
    StepPacer(EngineNoticeSink* sink, const bool& stopRequested);

    static double speedFromEnvironment();

    // While one exists, every step runs at instant speed: the sites of a
    // concurrent programmer work alongside the one whose steps take the time.
    class InstantScope {
    public:
        InstantScope();
        ~InstantScope();
        InstantScope(const InstantScope&) = delete;
        InstantScope& operator=(const InstantScope&) = delete;
    };

    // Runs work(chunk, chunks) for each of the step's chunks. work returns 0 to
    // go on or an error code to end the step. Returns 0 when the step finished
    // (OperationComplete raised), EngineError::Stopped when stopped, or
    // work's error.
    int run(int stepCode, qint64 realMilliseconds, const std::function<int(int chunk, int chunks)>& work);

private:
    void wait(qint64 milliseconds);

    EngineNoticeSink* m_sink;
    const bool& m_stop;
    double m_speed;
};
