// Loading a 16 MiB image as Intel HEX and as Motorola S-record into the demo
// engine, against srec_cat converting the same files to binary in the same
// run. The ratio counter is engine time / srec_cat time (below 1: faster).
//
// The memory a whole load takes: the peak resident size of a
// "tessaly-engine load" of the Intel HEX image (the largest of three runs),
// against srec_cat's conversion of it and against the engine's idle size (a
// device listing).
// The aim counter is the 16 MiB buffer plus a quarter over the idle size;
// aim_ratio is the peak over it (at most 1: within).

#include "DemoEngine.h"
#include "FileFormats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kImageBytes = 16 * 1024 * 1024;

struct Files {
    QTemporaryDir dir;
    QString intel, motorola;
    Files()
    {
        const QString bin = dir.filePath(QStringLiteral("image.bin"));
        QFile file(bin);
        file.open(QIODevice::WriteOnly);
        QByteArray bytes(kImageBytes, Qt::Uninitialized);
        QRandomGenerator generator(1234);
        generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), kImageBytes / 4);
        file.write(bytes);
        file.close();
        intel = dir.filePath(QStringLiteral("image.hex"));
        motorola = dir.filePath(QStringLiteral("image.s28"));
        QProcess::execute(QStringLiteral(SREC_CAT), {bin, "-binary", "-o", intel, "-intel"});
        QProcess::execute(QStringLiteral(SREC_CAT), {bin, "-binary", "-o", motorola, "-motorola"});
    }
};

Files& files()
{
    static Files f;
    return f;
}

double srecCatSeconds(const QString& file, const char* flag)
{
    QElapsedTimer timer;
    timer.start();
    QProcess::execute(
        QStringLiteral(SREC_CAT),
        {file, QString::fromLatin1(flag), "-o", files().dir.filePath(QStringLiteral("out.bin")), "-binary"});
    return timer.nsecsElapsed() / 1e9;
}

void loadIntoEngine(benchmark::State& state, const QString& file, int format, const char* flag)
{
    qputenv("TESSALY_ROOT", QFile::encodeName(files().dir.filePath(QStringLiteral("root"))));
    qputenv("TESSALY_ALGO_DIR", ALGO_DIR);
    DemoEngine engine;
    engine.LoadAlgorithmDatabase(QStringLiteral("corvanealg.db"));
    QString device = QStringLiteral("W25Q128JV");
    engine.SelectDeviceByName(device);
    double engineSeconds = 0, baselineSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (engine.LoadFile(file, format) != 0)
            state.SkipWithError("load failed");
        engineSeconds += timer.nsecsElapsed() / 1e9;
        state.PauseTiming();
        baselineSeconds += srecCatSeconds(file, flag);
        state.ResumeTiming();
    }
    state.counters["engine_s"] = engineSeconds / state.iterations();
    state.counters["srec_cat_s"] = baselineSeconds / state.iterations();
    state.counters["ratio"] = engineSeconds / baselineSeconds;
    state.SetBytesProcessed(int64_t(state.iterations()) * kImageBytes);
}

void BM_LoadIntelHex16MiB(benchmark::State& state)
{
    loadIntoEngine(state, files().intel, FileFormats::IntelHex, "-intel");
}

void BM_LoadMotorola16MiB(benchmark::State& state)
{
    loadIntoEngine(state, files().motorola, FileFormats::Motorola, "-motorola");
}

// The high-water mark of a running process's resident size in KiB, or -1.
qint64 residentPeakKiB(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Runs a program to its end; its peak resident size in MiB, or -1. The peak
// is read from the process while it runs: the figure the system gives a
// parent after the end also counts the parent's own size at the start of the
// child, which would be this benchmark's.
double peakMiB(const QString& program, const QStringList& arguments)
{
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& a : arguments)
        words.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    qint64 peak = -1;
    int status = 0;
    for (;;) {
        peak = std::max(peak, residentPeakKiB(pid));
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0)
            return -1;
        ::usleep(200);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || peak < 0)
        return -1;
    return peak / 1024.0;
}

void BM_LoadIntelHex16MiBPeakMemory(benchmark::State& state)
{
    const QString engine = QCoreApplication::applicationDirPath() + QStringLiteral("/tessaly-engine");
    const QString device = QStringLiteral("W25Q128JV");
    qputenv("TESSALY_ROOT", QFile::encodeName(files().dir.filePath(QStringLiteral("memory-root"))));
    qputenv("TESSALY_ALGO_DIR", ALGO_DIR);
    double load = 0, idle = 0, baseline = 0;
    for (auto _ : state) {
        load = std::max(load,
                        peakMiB(engine, {QStringLiteral("load"), QStringLiteral("--device"), device, files().intel}));
        idle = std::max(idle, peakMiB(engine, {QStringLiteral("devices"), QStringLiteral("--search"), device}));
        baseline = std::max(baseline,
                            peakMiB(QStringLiteral(SREC_CAT),
                                    {files().intel, QStringLiteral("-intel"), QStringLiteral("-o"),
                                     files().dir.filePath(QStringLiteral("out.bin")), QStringLiteral("-binary")}));
    }
    if (load < 0 || idle < 0 || baseline < 0)
        state.SkipWithError("a program failed");
    const double aim = kImageBytes / 1048576.0 + 1.25 * idle;
    state.counters["engine_load_mib"] = load;
    state.counters["engine_idle_mib"] = idle;
    state.counters["srec_cat_mib"] = baseline;
    state.counters["aim_mib"] = aim;
    state.counters["aim_ratio"] = load / aim;
}

BENCHMARK(BM_LoadIntelHex16MiB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadIntelHex16MiBPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadMotorola16MiB)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
