// Loading a 16 MiB image as Intel HEX and as Motorola S-record into the demo
// engine, against srec_cat converting the same files to binary in the same
// run. The ratio counter is engine time / srec_cat time (below 1: faster).

#include "DemoEngine.h"
#include "FileFormats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

BENCHMARK(BM_LoadIntelHex16MiB)->Unit(benchmark::kMillisecond)->Iterations(3);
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
