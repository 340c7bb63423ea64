// Saving and loading a Ledgerline job that holds a 16 MiB buffer, against
// writing and reading the same bytes as a plain file in the same run. Two
// baselines for the save: a plain QFile write, and a QSaveFile write (synced
// to disk and renamed), which is what every job save does. The ratio counters
// are job time / baseline time.

#include "DemoEngine.h"

#include <QElapsedTimer>
#include <QString>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int kBufferBytes = 16 * 1024 * 1024;

struct JobSetup {
    QTemporaryDir dir;
    QByteArray bytes;
    std::unique_ptr<DemoEngine> engine;

    JobSetup()
    {
        qputenv("TESSALY_ROOT", QFile::encodeName(dir.filePath(QStringLiteral("root"))));
        qputenv("TESSALY_ALGO_DIR", ALGO_DIR);
        bytes = QByteArray(kBufferBytes, Qt::Uninitialized);
        QRandomGenerator generator(99);
        generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), kBufferBytes / 4);
        const QString data = dir.filePath(QStringLiteral("image.bin"));
        QFile file(data);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        engine = std::make_unique<DemoEngine>();
        engine->LoadAlgorithmDatabase(QStringLiteral("corvanealg.db"));
        QString device = QStringLiteral("W25Q128JV");
        engine->SelectDeviceByName(device);
        engine->LoadFile(data, 0);
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

JobSetup& setup()
{
    static JobSetup s;
    return s;
}

double seconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

void plainWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

void syncedWrite(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.commit();
}

QByteArray plainRead(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void saveAndLoad(benchmark::State& state, int binary)
{
    JobSetup& s = setup();
    s.engine->JobFileBinary(binary);
    const QString job = s.path(binary ? "job-binary.corvane" : "job-text.corvane");
    const QString plain = s.path("plain.bin");
    const QString synced = s.path("synced.bin");
    double save = 0, load = 0, write = 0, writeSynced = 0, read = 0;
    for (auto _ : state) {
        save += seconds([&] {
            if (s.engine->SaveJobFile(job) != 0)
                state.SkipWithError("save failed");
        });
        load += seconds([&] {
            if (s.engine->LoadJobFile(job) != 0)
                state.SkipWithError("load failed");
        });
        state.PauseTiming();
        write += seconds([&] { plainWrite(plain, s.bytes); });
        writeSynced += seconds([&] { syncedWrite(synced, s.bytes); });
        read += seconds([&] { benchmark::DoNotOptimize(plainRead(plain)); });
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["save_s"] = save / n;
    state.counters["load_s"] = load / n;
    state.counters["plain_write_s"] = write / n;
    state.counters["synced_write_s"] = writeSynced / n;
    state.counters["plain_read_s"] = read / n;
    state.counters["ratio"] = (save + load) / (write + read);
    state.counters["ratio_synced"] = (save + load) / (writeSynced + read);
    state.SetBytesProcessed(int64_t(state.iterations()) * kBufferBytes * 2);
}

void BM_JobSaveLoadBinary16MiB(benchmark::State& state)
{
    saveAndLoad(state, 1);
}

void BM_JobSaveLoadText16MiB(benchmark::State& state)
{
    saveAndLoad(state, 0);
}

BENCHMARK(BM_JobSaveLoadBinary16MiB)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_JobSaveLoadText16MiB)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
