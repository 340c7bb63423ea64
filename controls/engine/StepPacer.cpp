#include "StepPacer.h"

#include "EngineNotices.h"
#include "EngineState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {
constexpr int kChunks = 10;
int instantScopes = 0;
} // namespace

StepPacer::InstantScope::InstantScope()
{
    ++instantScopes;
}

StepPacer::InstantScope::~InstantScope()
{
    --instantScopes;
}

StepPacer::StepPacer(EngineNoticeSink* sink, const bool& stopRequested)
    : m_sink(sink)
    , m_stop(stopRequested)
    , m_speed(instantScopes > 0 ? 0.0 : speedFromEnvironment())
{ }

double StepPacer::speedFromEnvironment()
{
    bool ok = false;
    const double speed = qEnvironmentVariable("TESSALY_DEMO_SPEED").toDouble(&ok);
    if (!ok)
        return 1.0;
    return qBound(0.0, speed, 100.0);
}

void StepPacer::wait(qint64 milliseconds)
{
    const qint64 scaled = static_cast<qint64>(milliseconds * m_speed);
    if (scaled <= 0)
        return;
    // The window must stay usable (STOP) while a step takes its time.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < scaled && !m_stop) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The events may have taken the rest of the time (or more).
        const qint64 left = scaled - timer.elapsed();
        if (left > 0)
            QThread::msleep(static_cast<unsigned long>(qMin<qint64>(10, left)));
    }
}

int StepPacer::run(int stepCode, qint64 realMilliseconds, const std::function<int(int, int)>& work)
{
    if (m_stop)
        return EngineError::Stopped;
    if (m_sink)
        m_sink->OperationProgress(stepCode, 0);
    for (int chunk = 0; chunk < kChunks; ++chunk) {
        wait(realMilliseconds / kChunks);
        if (m_stop)
            return EngineError::Stopped;
        if (const int error = work(chunk, kChunks))
            return error;
        if (m_sink && chunk + 1 < kChunks)
            m_sink->OperationProgress(stepCode, (chunk + 1) * 100 / kChunks);
    }
    if (m_sink)
        m_sink->OperationComplete(stepCode);
    return 0;
}
