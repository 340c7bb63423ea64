// Time from process start to the main window shown and painted, for Tessaly on
// the demo engine against a bare Qt window (with and without a label) started
// the same way; the summary gives the medians and, round by round, the median
// ratio and its spread for the time that passed and for the processor time.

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
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// One start of a program: the time that passed and the processor time the
// process used (user and system), in milliseconds.
struct Start {
    double wall = -1;
    double cpu = 0;
};

std::vector<Start> g_tessaly, g_bare, g_bareText;

Start runOnce(const char* program, const char* argument)
{
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(end - start).count(), ms(usage.ru_utime) + ms(usage.ru_stime)};
}

// Each round starts the three programs one after the other (in turn a
// different one first), so that the ratios of a round compare starts that met
// the same load on the machine.
void BM_StartupRounds(benchmark::State& state)
{
    struct Subject {
        const char* program;
        const char* argument;
        std::vector<Start>* samples;
    };
    const Subject subjects[] = {{BARE_WINDOW_BINARY, nullptr, &g_bare},
                                {BARE_WINDOW_BINARY, "--text", &g_bareText},
                                {TESSALY_BINARY, nullptr, &g_tessaly}};
    std::size_t round = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < 3; ++i) {
            const Subject& subject = subjects[(round + i) % 3];
            const Start s = runOnce(subject.program, subject.argument);
            if (s.wall < 0) {
                state.SkipWithError("a program did not start and end cleanly");
                return;
            }
            subject.samples->push_back(s);
        }
        state.SetIterationTime(g_tessaly.back().wall / 1000.0);
        ++round;
    }
}

BENCHMARK(BM_StartupRounds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

struct Spread {
    double median = 0, low = 0, high = 0;
};

Spread spread(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

Spread field(const std::vector<Start>& samples, double Start::*member)
{
    std::vector<double> v;
    for (const Start& s : samples)
        v.push_back(s.*member);
    return spread(v);
}

// Round by round: tessaly / baseline.
Spread ratios(const std::vector<Start>& baseline, double Start::*member)
{
    std::vector<double> r;
    for (std::size_t i = 0; i < std::min(g_tessaly.size(), baseline.size()); ++i)
        if (baseline[i].*member > 0)
            r.push_back(g_tessaly[i].*member / (baseline[i].*member));
    return spread(r);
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
    if (g_tessaly.empty() || g_bare.empty() || g_bareText.empty())
        return 0;
    const double t = field(g_tessaly, &Start::wall).median, b = field(g_bare, &Start::wall).median,
                 bt = field(g_bareText, &Start::wall).median;
    std::printf("median start to shown: tessaly %.1f ms, bare Qt window %.1f ms (ratio %.2fx), "
                "bare window with a label %.1f ms (ratio %.2fx)\n",
                t, b, t / b, bt, t / bt);
    const Spread wall = ratios(g_bareText, &Start::wall), cpu = ratios(g_bareText, &Start::cpu),
                 wallBare = ratios(g_bare, &Start::wall);
    std::printf("round by round, tessaly / bare window with a label: median %.2f (%.2f to %.2f), processor time "
                "median %.2f (%.2f to %.2f); tessaly / bare Qt window: median %.2f (%.2f to %.2f)\n",
                wall.median, wall.low, wall.high, cpu.median, cpu.low, cpu.high, wallBare.median, wallBare.low,
                wallBare.high);
    return 0;
}
