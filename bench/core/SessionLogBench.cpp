// The session log of a 1,000-device run (five time-stamped lines a device),
// against the same lines each written with open, write and close of the file
// in the same run. The ratio counters are session log time / baseline time
// (below 1: faster), for the time that passed and for the processor time
// (user and system) used, which other work on the machine does not change.

#include "SessionLog.h"
#include "Stopwatch.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kDevices = 1000;
constexpr int kLinesPerDevice = 5;

QString lineText(int device, int line)
{
    return QStringLiteral("Device %1: operation step %2 completed on socket 1, checksum 0x1A2B3C4D")
        .arg(device)
        .arg(line);
}

Seconds sessionLogSeconds(const QString& folder)
{
    const Stopwatch watch;
    SessionLog log(folder);
    for (int d = 0; d < kDevices; ++d)
        for (int l = 0; l < kLinesPerDevice; ++l)
            log.WriteLogInfo(lineText(d, l), true);
    return watch.elapsed();
}

// Returns a negative time when a write failed.
Seconds openWriteCloseSeconds(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/baseline.log"));
    const QString stamp = SessionLog::generalDate(QDateTime::currentDateTime()) + QStringLiteral("  ");
    const Stopwatch watch;
    for (int d = 0; d < kDevices; ++d)
        for (int l = 0; l < kLinesPerDevice; ++l) {
            const QByteArray bytes = (stamp + lineText(d, l) + QStringLiteral("\r\n")).toUtf8();
            const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
            if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
                return {-1, -1};
            ::close(fd);
        }
    return watch.elapsed();
}

void BM_SessionLog1000Devices(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("DATALOG"));
    Seconds logSeconds, baselineSeconds;
    for (auto _ : state) {
        logSeconds += sessionLogSeconds(folder);
        state.PauseTiming();
        const Seconds baseline = openWriteCloseSeconds(dir.path());
        if (baseline.wall < 0)
            state.SkipWithError("baseline write failed");
        baselineSeconds += baseline;
        QFile::remove(dir.filePath(QStringLiteral("baseline.log")));
        state.ResumeTiming();
    }
    setPairCounters(state, "log", logSeconds, "open_write_close", baselineSeconds);
    state.SetItemsProcessed(int64_t(state.iterations()) * kDevices * kLinesPerDevice);
}

BENCHMARK(BM_SessionLog1000Devices)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
