// Concurrent sessions, each against a baseline in the same run:
// - a 1,000-device Program session on a 16-site demo programmer at instant
//   speed, pressed on the action button of the main window and worked through
//   the manual concurrent handler (the operator loads at once), against the
//   same engine calls made directly with no notice receiver;
// - a repaint of 64 site boxes whose states and texts changed, against the
//   same repaint of 64 bare labels whose texts changed.
// The ratio counters are the program's mean time / the baseline's mean time
// ("ratio", elapsed) and the ratio of the medians of processor time
// ("cpu_ratio"); at the end each comparison is printed with the median and
// the spread (fastest to slowest run) of both sides, elapsed and processor
// time, since other work on the machine skews elapsed times. A third run
// takes the session and the engine calls alone in turn on one station, so
// that both sides of each pair meet the same load on a shared machine.

#include "ConcurrentManualHandler.h"
#include "ClosingRunner.h"
#include "DemoEngine.h"
#include "ModalRunner.h"
#include "Prompter.h"
#include "SiteBoxWidget.h"
#include "StartupValues.h"
#include "WidgetServices.h"
#include "frmMain.h"
#include "frmProgram.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int kDevices = 1000;
constexpr int kBoxes = 64;
constexpr int kRepaints = 100;

// The Job Summary at the end of the session closes at once.
bool selectModel(ProgrammerEngine& engine, const QString& name)
{
    for (int code = 0; code < 64; ++code)
        if (engine.ProgrammerModelName(code) == name) {
            engine.SelectProgrammerModel(code);
            return engine.IsConcurrent() && engine.SiteCount() == 16;
        }
    return false;
}

// Keeps the receiver the main window gives the engine, so that a run of the
// engine calls alone can take it away and give it back.
class BenchEngine : public DemoEngine {
public:
    void setNoticeSink(EngineNoticeSink* sink) override
    {
        receiver = sink;
        DemoEngine::setNoticeSink(sink);
    }
    EngineNoticeSink* receiver = nullptr;
};

struct Station {
    BenchEngine engine;
    StartupValues startup;
    ConcurrentManualHandler handler;
    SiteBoxWidgetFactory siteBoxes;
    std::unique_ptr<frmMain> main;
    bool ready = false;
    Station()
    {
        ready = selectModel(engine, QStringLiteral("CX-16"));
        if (!ready)
            return;
        main = std::make_unique<frmMain>(engine, startup);
        main->setManualHandler(&handler);
        main->setSiteBoxFactory(&siteBoxes);
        main->Form_Load();
        main->show();
        main->frmP->SelectDevice(QStringLiteral("27C256"));
        handler.setScript({[](const ConcurrentManualHandler::Step&) { return true; }, {}});
    }
    ~Station()
    {
        if (main)
            main->close();
        engine.setNoticeSink(nullptr);
    }
};

double g_sessionSeconds = 0, g_engineSeconds = 0, g_boxSeconds = 0, g_labelSeconds = 0;

// One timed run: elapsed and processor seconds.
struct Sample {
    double wall = 0;
    double cpu = 0;
};
std::vector<Sample> g_sessionRuns, g_engineRuns, g_boxRuns, g_labelRuns;
std::vector<Sample> g_pairRatios; // session / engine calls alone, per pair in turn

double cpuNow()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

class Stopwatch {
public:
    Stopwatch()
        : m_cpu(cpuNow())
    {
        m_wall.start();
    }
    Sample elapsed() const { return {m_wall.nsecsElapsed() / 1e9, cpuNow() - m_cpu}; }

private:
    QElapsedTimer m_wall;
    double m_cpu;
};

struct Spread {
    double median = 0, low = 0, high = 0;
};

Spread spreadOf(const std::vector<Sample>& runs, double Sample::*part)
{
    std::vector<double> v;
    for (const Sample& r : runs)
        v.push_back(r.*part);
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

double medianRatio(const std::vector<Sample>& program, const std::vector<Sample>& baseline, double Sample::*part)
{
    const double base = spreadOf(baseline, part).median;
    return base > 0 ? spreadOf(program, part).median / base : 0;
}

// "name: median a ms (b-c)" for both clocks of one side of a comparison.
void printSide(const char* name, const std::vector<Sample>& runs)
{
    const Spread cpu = spreadOf(runs, &Sample::cpu);
    const Spread wall = spreadOf(runs, &Sample::wall);
    std::printf("  %-22s processor %8.1f ms (%.1f-%.1f), elapsed %8.1f ms (%.1f-%.1f), %zu runs\n", name,
                cpu.median * 1e3, cpu.low * 1e3, cpu.high * 1e3, wall.median * 1e3, wall.low * 1e3, wall.high * 1e3,
                runs.size());
}

void printComparison(const char* title, const char* programName, const std::vector<Sample>& program,
                     const char* baselineName, const std::vector<Sample>& baseline)
{
    if (program.empty() || baseline.empty())
        return;
    std::printf("%s\n", title);
    printSide(programName, program);
    printSide(baselineName, baseline);
    std::printf("  ratio of medians: processor %.3f, elapsed %.3f\n", medianRatio(program, baseline, &Sample::cpu),
                medianRatio(program, baseline, &Sample::wall));
}

void addSample(double& mean, int& count, double seconds)
{
    mean = (mean * count + seconds) / (count + 1);
    ++count;
}

// The engine calls a session of kDevices makes, without the program: every
// site loaded, the operation started and broadcast, each site's status and
// result text asked for, every site unloaded.
Sample engineCallsPass(DemoEngine& engine, int operationCode)
{
    const Stopwatch watch;
    engine.ResetRunState();
    int passed = 0;
    for (int site = 1; site <= 16; ++site)
        engine.MarkSiteFinished(site);
    while (passed < kDevices) {
        const int load = qMin(16, kDevices - passed);
        for (int site = 1; site <= load; ++site)
            engine.MarkSiteReady(site);
        int code = operationCode;
        engine.DataPosition(0);
        engine.BankNumber(0);
        engine.RunOperation(code, true, false);
        engine.BroadcastToSites();
        for (int site = 1; site <= load; ++site) {
            if ((engine.QuerySiteStatus(site) & 0xFF) == 0)
                ++passed;
            engine.SiteResultText(site - 1);
        }
        for (int site = 1; site <= load; ++site)
            engine.MarkSiteFinished(site);
    }
    engine.ConcludeRun();
    return watch.elapsed();
}

void BM_SiteEngineCallsAlone(benchmark::State& state)
{
    Station s;
    if (!s.ready) {
        state.SkipWithError("the demo engine has no 16-site programmer");
        return;
    }
    s.main->frmP->SetOperationOptions();
    const int operationCode = s.main->frmP->OperationCode();
    s.engine.setNoticeSink(nullptr);
    int runs = 0;
    for (auto _ : state) {
        const Sample sample = engineCallsPass(s.engine, operationCode);
        g_engineRuns.push_back(sample);
        addSample(g_engineSeconds, runs, sample.wall);
        state.SetIterationTime(sample.wall);
    }
}

void BM_SessionOfThousandDevices(benchmark::State& state)
{
    Station s;
    if (!s.ready) {
        state.SkipWithError("the demo engine has no 16-site programmer");
        return;
    }
    s.main->txtNumCopies->setText(QString::number(kDevices));
    int runs = 0;
    for (auto _ : state) {
        const Stopwatch watch;
        s.main->frmP->btnAction->click();
        const Sample sample = watch.elapsed();
        g_sessionRuns.push_back(sample);
        addSample(g_sessionSeconds, runs, sample.wall);
        state.SetIterationTime(sample.wall);
        if (s.main->frmP->lngNumPassed != kDevices)
            state.SkipWithError("not every device passed");
    }
    if (g_engineSeconds > 0) {
        state.counters["ratio"] = g_sessionSeconds / g_engineSeconds;
        state.counters["cpu_ratio"] = medianRatio(g_sessionRuns, g_engineRuns, &Sample::cpu);
    }
}

// The session and the engine calls alone in turn on one station: the ratio
// of each pair, processor and elapsed time.
void BM_SessionAndEngineCallsInTurn(benchmark::State& state)
{
    Station s;
    if (!s.ready) {
        state.SkipWithError("the demo engine has no 16-site programmer");
        return;
    }
    s.main->txtNumCopies->setText(QString::number(kDevices));
    s.main->frmP->SetOperationOptions();
    const int operationCode = s.main->frmP->OperationCode();
    EngineNoticeSink* const receiver = s.engine.receiver;
    for (auto _ : state) {
        s.engine.setNoticeSink(nullptr);
        const Sample alone = engineCallsPass(s.engine, operationCode);
        s.engine.setNoticeSink(receiver);
        const Stopwatch watch;
        s.main->frmP->btnAction->click();
        const Sample session = watch.elapsed();
        g_pairRatios.push_back({session.wall / alone.wall, session.cpu / alone.cpu});
        state.SetIterationTime(session.wall + alone.wall);
        if (s.main->frmP->lngNumPassed != kDevices)
            state.SkipWithError("not every device passed");
    }
    state.counters["cpu_ratio"] = spreadOf(g_pairRatios, &Sample::cpu).median;
}

// 64 widgets in an 8 x 8 grid of a shown window; each round changes them all
// and repaints the window at once.
template <typename Widget, typename Prepare, typename Change>
void repaintRounds(benchmark::State& state, double& mean, std::vector<Sample>& samples, Prepare prepare, Change change)
{
    QWidget frame;
    frame.resize(960, 640);
    auto* grid = new QGridLayout(&frame);
    std::vector<Widget*> widgets;
    for (int i = 0; i < kBoxes; ++i) {
        auto* w = new Widget(&frame);
        prepare(*w, i);
        grid->addWidget(w, i / 8, i % 8);
        widgets.push_back(w);
    }
    frame.show();
    QApplication::processEvents();
    int runs = 0;
    int round = 0;
    for (auto _ : state) {
        const Stopwatch watch;
        for (int r = 0; r < kRepaints; ++r, ++round) {
            for (int i = 0; i < kBoxes; ++i)
                change(*widgets[std::size_t(i)], i, round);
            frame.repaint();
        }
        const Sample sample = watch.elapsed();
        samples.push_back(sample);
        addSample(mean, runs, sample.wall);
        state.SetIterationTime(sample.wall);
    }
}

void BM_BareLabels(benchmark::State& state)
{
    repaintRounds<QLabel>(
        state, g_labelSeconds, g_labelRuns, [](QLabel&, int) {},
        [](QLabel& label, int i, int round) {
            label.setText(
                QStringLiteral("%1 %2").arg(i + 1).arg(round % 2 ? QStringLiteral("Passed") : QStringLiteral("Busy")));
        });
}

void BM_SiteBoxes(benchmark::State& state)
{
    const auto prepare = [](SiteBoxWidget& box, int i) {
        box.SiteNumber(i + 1);
        box.Visible(true);
    };
    repaintRounds<SiteBoxWidget>(state, g_boxSeconds, g_boxRuns, prepare, [](SiteBoxWidget& box, int, int round) {
        if (round % 2) {
            box.ResultText(QStringLiteral("Program OK"));
            box.ShowPassed();
        } else {
            box.ResultText(QStringLiteral("Program..."));
            box.ShowStateBusy();
        }
    });
    if (g_labelSeconds > 0) {
        state.counters["ratio"] = g_boxSeconds / g_labelSeconds;
        state.counters["cpu_ratio"] = medianRatio(g_boxRuns, g_labelRuns, &Sample::cpu);
    }
}

BENCHMARK(BM_SiteEngineCallsAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SessionOfThousandDevices)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SessionAndEngineCallsInTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareLabels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SiteBoxes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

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
    qunsetenv("CORVANEELOG");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installWidgetServices();
    ClosingRunner runner;
    ModalRunner::install(&runner);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_engineSeconds > 0)
        std::printf("1,000 devices on 16 sites: session %.1f ms, engine calls alone %.1f ms (ratio %.3f)\n",
                    g_sessionSeconds * 1e3, g_engineSeconds * 1e3, g_sessionSeconds / g_engineSeconds);
    if (g_labelSeconds > 0)
        std::printf("%d repaints of 64 site boxes: %.1f ms, 64 bare labels %.1f ms (ratio %.2f)\n", kRepaints,
                    g_boxSeconds * 1e3, g_labelSeconds * 1e3, g_boxSeconds / g_labelSeconds);
    printComparison("1,000 devices on 16 sites (median, fastest-slowest):", "session", g_sessionRuns,
                    "engine calls alone", g_engineRuns);
    if (!g_pairRatios.empty()) {
        const Spread cpu = spreadOf(g_pairRatios, &Sample::cpu);
        const Spread wall = spreadOf(g_pairRatios, &Sample::wall);
        std::printf("  in turn, session / engine calls alone per pair: processor %.3f (%.3f-%.3f), elapsed %.3f "
                    "(%.3f-%.3f), %zu pairs\n",
                    cpu.median, cpu.low, cpu.high, wall.median, wall.low, wall.high, g_pairRatios.size());
    }
    printComparison("100 repaints of 64 widgets (median, fastest-slowest):", "site boxes", g_boxRuns, "bare labels",
                    g_labelRuns);
    return 0;
}
