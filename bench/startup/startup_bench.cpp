// Time from process start to the main window shown and painted, for Tessaly on
// the demo engine against a bare Qt window started the same way.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

std::vector<double> g_tessaly, g_bare, g_bareText;

double runOnce(const char* program, const char* argument)
{
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void measure(benchmark::State& state, const char* program, std::vector<double>& samples, const char* argument = nullptr)
{
    for (auto _ : state) {
        const double ms = runOnce(program, argument);
        if (ms < 0) {
            state.SkipWithError("the program did not start and end cleanly");
            return;
        }
        samples.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
}

void BM_TessalyStartup(benchmark::State& state)
{
    measure(state, TESSALY_BINARY, g_tessaly);
}

void BM_BareQtWindowStartup(benchmark::State& state)
{
    measure(state, BARE_WINDOW_BINARY, g_bare);
}

void BM_BareQtWindowWithTextStartup(benchmark::State& state)
{
    measure(state, BARE_WINDOW_BINARY, g_bareText, "--text");
}

BENCHMARK(BM_BareQtWindowStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareQtWindowWithTextStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TessalyStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Each run gets a fresh data root, settings and runtime folder, like a new user.
    QTemporaryDir temp;
    const QByteArray base = QFile::encodeName(temp.path());
    QDir().mkpath(temp.path() + "/runtime");
    QFile::setPermissions(temp.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("TESSALY_ROOT", (base + "/root").constData(), 1);
    setenv("XDG_CONFIG_HOME", (base + "/config").constData(), 1);
    setenv("XDG_RUNTIME_DIR", (base + "/runtime").constData(), 1);
    setenv("TESSALY_QUIT_WHEN_SHOWN", "1", 1);
    if (!getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double t = median(g_tessaly), b = median(g_bare), bt = median(g_bareText);
    if (b > 0 && bt > 0)
        std::printf("median start to shown: tessaly %.1f ms, bare Qt window %.1f ms (ratio %.2fx), "
                    "bare window with a label %.1f ms (ratio %.2fx)\n",
                    t, b, t / b, bt, t / bt);
    return 0;
}
