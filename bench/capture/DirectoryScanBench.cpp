// The directory scan of auto compare over a job tree of 10,000 files (100
// folders of 100 files, in two levels), against a plain recursive listing of
// the same tree with std::filesystem in the same run. The ratio counters are
// scan time / listing time (below 1: faster), for the time that passed and
// for the processor time used, which other work on the machine does not change.

#include "DirectoryScan.h"
#include "Stopwatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 100;

// Ten groups of ten folders, a hundred job files in each folder.
bool makeTree(const QString& root)
{
    for (int f = 0; f < kFolders; ++f) {
        const QString folder = QStringLiteral("%1/Group%2/Line%3").arg(root).arg(f / 10).arg(f % 10);
        if (!QDir().mkpath(folder))
            return false;
        for (int i = 0; i < kFilesPerFolder; ++i) {
            QFile file(QStringLiteral("%1/Job%2.corvane").arg(folder).arg(i, 3, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly))
                return false;
        }
    }
    return true;
}

Seconds scanSeconds(const QString& root, qsizetype& files)
{
    const Stopwatch watch;
    QStringList found, directories;
    ScanDirectoryTree(root, found, directories);
    files = found.size();
    return watch.elapsed();
}

Seconds listingSeconds(const QString& root, qsizetype& files)
{
    const Stopwatch watch;
    std::vector<std::string> found;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(root.toStdString(), ec), end; !ec && it != end;
         it.increment(ec))
        if (it->is_regular_file())
            found.push_back(it->path().native());
    files = qsizetype(found.size());
    return watch.elapsed();
}

void BM_ScanJobTree10000Files(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("jobs"));
    if (!makeTree(root)) {
        state.SkipWithError("cannot make the job tree");
        return;
    }
    Seconds scan, listing;
    for (auto _ : state) {
        qsizetype scanned = 0, listed = 0;
        scan += scanSeconds(root, scanned);
        state.PauseTiming();
        listing += listingSeconds(root, listed);
        if (scanned != kFolders * kFilesPerFolder || listed != scanned)
            state.SkipWithError("the scan and the listing disagree");
        state.ResumeTiming();
    }
    setPairCounters(state, "scan", scan, "listing", listing);
    state.SetItemsProcessed(int64_t(state.iterations()) * kFolders * kFilesPerFolder);
}

BENCHMARK(BM_ScanJobTree10000Files)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
