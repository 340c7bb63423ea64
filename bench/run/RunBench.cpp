// The programming window's run cycle, each against a baseline in the same run:
// - a 1,000-device Program run on the demo engine at instant speed, pressed on
//   the action button of the main window (prompts answered at once), against
//   the same 1,000 engine calls made directly with no notice receiver;
// - 32,000 lines added to the status list, against the same lines added to a
//   bare QComboBox.
// The 1,000-device pair runs five times. The two sides take turns device by
// device: each "Insert next device" of the program run runs the next device
// of the engine calls alone, and that time is taken out of the run's, so that
// a load on the machine that comes and goes weighs on both sides alike. The
// summary gives the median of the five ratios (program run i / engine calls
// i) and their spread, for the time that passed and for the processor time,
// which the disk and other work on the machine change least, and the system's
// part of the processor time of each side (the system calls: the session log,
// the chip files). Each side's times come from one look at the clocks at
// either end of each of its turns, one system call a look; what a look costs
// falls partly on the turn before it and partly on the turn after, so the
// thousand looks of a round weigh on both sides alike.

#include "ClosingRunner.h"
#include "DemoEngine.h"
#include "Prompter.h"
#include "StartupValues.h"
#include "Stopwatch.h"
#include "WidgetServices.h"
#include "frmMain.h"
#include "frmProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>
#include <time.h>

namespace {

// RUN_BENCH_DEVICES runs fewer (or more) devices, and RUN_BENCH_SIDE=program
// or =engine runs one side only, for a look with a profiler; RUN_BENCH_ROUNDS
// prints the figures of each round.
const int kDevices = [] {
    const int n = qEnvironmentVariableIntValue("RUN_BENCH_DEVICES");
    return n > 0 ? n : 1000;
}();
const QByteArray kOnlySide = qgetenv("RUN_BENCH_SIDE");
const bool kEachRound = qEnvironmentVariableIsSet("RUN_BENCH_ROUNDS");
bool runsSide(const char* side)
{
    return kOnlySide.isEmpty() || kOnlySide == side;
}
constexpr int kStatusLines = 32000;

// Runs between two devices of the program run, while it asks for the next one.
std::function<void()> g_betweenDevices;

// Every "Insert next device" is answered OK at once.
class OkPrompter : public Prompter {
public:
    PromptAnswer message(const QString& text, const QString&, PromptIcon, PromptButtons) override
    {
        if (g_betweenDevices && text == QLatin1String("Insert next device"))
            g_betweenDevices();
        return PromptAnswer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString existingDirectory(const QString&, const QString&) override { return {}; }
};

struct Program {
    DemoEngine engine;
    StartupValues startup;
    std::unique_ptr<frmMain> main;
    Program()
    {
        main = std::make_unique<frmMain>(engine, startup);
        main->Form_Load();
        main->show();
        main->frmP->SelectDevice(QStringLiteral("27C256"));
    }
    ~Program()
    {
        main->close();
        engine.setNoticeSink(nullptr);
    }
};

constexpr int kRounds = 5;

// Seconds of each round of the device pair; mean seconds of the status pair.
std::vector<Seconds> g_engineRounds, g_runRounds;
// The system's share of the processor time of each round (system calls).
std::vector<double> g_engineSystem, g_runSystem;
double g_statusSeconds = 0, g_comboSeconds = 0;

void addSample(double& mean, int& count, double seconds)
{
    mean = (mean * count + seconds) / (count + 1);
    ++count;
}

// The time that passed, the processor time used by the process (user and
// system, which add up to its exact run time) and the system's part of it.
struct ClockReading {
    qint64 wallNs = 0;
    double cpu = 0;
    double system = 0;

    static ClockReading now()
    {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        timespec wall{};
        ::clock_gettime(CLOCK_MONOTONIC, &wall);
        const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
        return {qint64(wall.tv_sec) * 1000000000 + wall.tv_nsec, seconds(usage.ru_utime) + seconds(usage.ru_stime),
                seconds(usage.ru_stime)};
    }
};

// Adds the time from start to end to seconds and its system part to system.
void addTurn(const ClockReading& start, const ClockReading& end, Seconds& seconds, double& system)
{
    seconds += Seconds{double(end.wallNs - start.wallNs) / 1e9, end.cpu - start.cpu};
    system += end.system - start.system;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct RatioSpread {
    double median = 0, low = 0, high = 0;
};

RatioSpread ratios(double Seconds::*field)
{
    std::vector<double> r;
    for (std::size_t i = 0; i < std::min(g_runRounds.size(), g_engineRounds.size()); ++i)
        if (g_engineRounds[i].*field > 0)
            r.push_back(g_runRounds[i].*field / (g_engineRounds[i].*field));
    if (r.empty())
        return {};
    std::sort(r.begin(), r.end());
    return {r[r.size() / 2], r.front(), r.back()};
}

// The engine on its own: the options the run pushes, then the same engine
// calls for each device, with no notice receiver.
class EngineCallsAlone {
public:
    EngineCallsAlone()
    {
        m_program.main->frmP->SetOperationOptions();
        m_operationCode = m_program.main->frmP->OperationCode();
        m_program.engine.setNoticeSink(nullptr);
    }

    // The devices [from, to) of a round, whose first device starts the
    // engine's run and whose last concludes it. False when the engine failed
    // one.
    bool devices(int from, int to)
    {
        DemoEngine& engine = m_program.engine;
        bool passed = true;
        if (from == 0)
            engine.ResetRunState();
        for (int d = from; d < to; ++d) {
            engine.DataPosition(0);
            engine.BankNumber(0);
            int code = m_operationCode;
            if (engine.RunOperation(code, false, false) != 0)
                passed = false;
        }
        if (to == kDevices)
            engine.ConcludeRun();
        return passed;
    }

private:
    Program m_program;
    int m_operationCode = 0;
};

void BM_ProgramRunOfThousandDevices(benchmark::State& state)
{
    EngineCallsAlone alone;
    Program p;
    p.main->txtNumCopies->setText(QString::number(kDevices));
    for (auto _ : state) {
        Seconds engine;
        double engineSystem = 0;
        auto engineDevices = [&](int from, int to) {
            if (!runsSide("engine"))
                return;
            const ClockReading start = ClockReading::now();
            const bool passed = alone.devices(from, to);
            addTurn(start, ClockReading::now(), engine, engineSystem);
            if (!passed)
                state.SkipWithError("the engine failed a device");
        };
        // The engine calls alone take their turns while the program run asks
        // for the next device; the last device and the end of their run follow it.
        int next = 0;
        g_betweenDevices = [&] {
            if (next < kDevices - 1) {
                engineDevices(next, next + 1);
                ++next;
            }
        };
        const ClockReading start = ClockReading::now();
        if (runsSide("program"))
            p.main->frmP->btnAction->click();
        Seconds total;
        double systemTotal = 0;
        addTurn(start, ClockReading::now(), total, systemTotal);
        g_betweenDevices = nullptr;
        const Seconds round{total.wall - engine.wall, total.cpu - engine.cpu};
        g_runSystem.push_back(systemTotal - engineSystem);
        g_runRounds.push_back(round);
        state.SetIterationTime(round.wall);
        engineDevices(next, kDevices);
        g_engineSystem.push_back(engineSystem);
        g_engineRounds.push_back(engine);
        if (kEachRound)
            std::fprintf(stderr,
                         "round %d: program run %.1f ms (processor %.1f, system %.1f), engine calls %.1f ms (processor "
                         "%.1f, system %.1f)\n",
                         int(g_runRounds.size()), round.wall * 1e3, round.cpu * 1e3, g_runSystem.back() * 1e3,
                         engine.wall * 1e3, engine.cpu * 1e3, engineSystem * 1e3);
        if (runsSide("program") && p.main->frmP->lngNumPassed != kDevices)
            state.SkipWithError("not every device passed");
    }
    state.counters["ratio"] = ratios(&Seconds::wall).median;
    state.counters["cpu_ratio"] = ratios(&Seconds::cpu).median;
}

void BM_BareComboBoxLines(benchmark::State& state)
{
    int runs = 0;
    for (auto _ : state) {
        QComboBox box;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kStatusLines; ++i) {
            box.addItem(QStringLiteral("Programming device %1").arg(i));
            box.setCurrentIndex(box.count() - 1);
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        addSample(g_comboSeconds, runs, seconds);
        state.SetIterationTime(seconds);
    }
}

void BM_StatusListLines(benchmark::State& state)
{
    Program p;
    int runs = 0;
    for (auto _ : state) {
        p.main->frmP->cboStatus->clear();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kStatusLines; ++i)
            p.main->frmP->AddStatusTextLine(QStringLiteral("Programming device %1").arg(i));
        const double seconds = timer.nsecsElapsed() / 1e9;
        addSample(g_statusSeconds, runs, seconds);
        state.SetIterationTime(seconds);
    }
    if (g_comboSeconds > 0)
        state.counters["ratio"] = g_statusSeconds / g_comboSeconds;
}

BENCHMARK(BM_ProgramRunOfThousandDevices)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRounds);
BENCHMARK(BM_BareComboBoxLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StatusListLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir temp;
    const QByteArray base = QFile::encodeName(temp.path());
    QDir().mkpath(temp.path() + "/runtime");
    QFile::setPermissions(temp.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("TESSALY_ROOT", base + "/root");
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_RUNTIME_DIR", base + "/runtime");
    qputenv("TESSALY_ALGO_DIR", ALGO_DIR);
    qputenv("TESSALY_DEMO_SPEED", "0");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installWidgetServices();
    OkPrompter prompter;
    Prompter::install(&prompter);
    ClosingRunner runner;
    ModalRunner::install(&runner);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!g_runRounds.empty() && !g_engineRounds.empty()) {
        const RatioSpread wall = ratios(&Seconds::wall), cpu = ratios(&Seconds::cpu);
        std::printf("%d devices, %d rounds: program run / engine calls alone, median %.3f (%.3f to %.3f); "
                    "processor time median %.3f (%.3f to %.3f)\n",
                    kDevices, kRounds, wall.median, wall.low, wall.high, cpu.median, cpu.low, cpu.high);
        std::printf("system time per round, median: program run %.1f ms, engine calls alone %.1f ms\n",
                    median(g_runSystem) * 1e3, median(g_engineSystem) * 1e3);
    }
    if (g_comboSeconds > 0)
        std::printf("32,000 status lines: %.1f ms, bare QComboBox %.1f ms (ratio %.2f)\n", g_statusSeconds * 1e3,
                    g_comboSeconds * 1e3, g_statusSeconds / g_comboSeconds);
    ModalRunner::install(nullptr);
    Prompter::install(nullptr);
    return 0;
}
