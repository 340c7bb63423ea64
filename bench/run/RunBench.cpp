// The programming window's run cycle, each against a baseline in the same run:
// - a 1,000-device Program run on the demo engine at instant speed, pressed on
//   the action button of the main window (prompts answered at once), against
//   the same 1,000 engine calls made directly with no notice receiver;
// - 32,000 lines added to the status list, against the same lines added to a
//   bare QComboBox.
// The ratio counters are the program's mean time / the baseline's mean time;
// the engine writes every chip to disk, so the run also reports processor time,
// which the disk's mood does not change.

#include "DemoEngine.h"
#include "Prompter.h"
#include "StartupValues.h"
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

#include <cstdio>
#include <ctime>

namespace {

constexpr int kDevices = 1000;
constexpr int kStatusLines = 32000;

// Every "Insert next device" is answered OK at once.
class OkPrompter : public Prompter {
public:
    PromptAnswer message(const QString&, const QString&, PromptIcon, PromptButtons) override
    {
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

// Mean seconds per iteration of each benchmark, wall clock and processor.
double g_runSeconds = 0, g_engineSeconds = 0, g_statusSeconds = 0, g_comboSeconds = 0;
double g_runCpu = 0, g_engineCpu = 0;

double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

void addSample(double& mean, int& count, double seconds)
{
    mean = (mean * count + seconds) / (count + 1);
    ++count;
}

void BM_EngineCallsAlone(benchmark::State& state)
{
    Program p;
    // The options the run pushes, then the engine on its own.
    p.main->frmP->SetOperationOptions();
    const int operationCode = p.main->frmP->OperationCode();
    p.engine.setNoticeSink(nullptr);
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = cpuSeconds();
        p.engine.ResetRunState();
        for (int d = 0; d < kDevices; ++d) {
            p.engine.DataPosition(0);
            p.engine.BankNumber(0);
            int code = operationCode;
            if (p.engine.RunOperation(code, false, false) != 0)
                state.SkipWithError("the engine failed a device");
        }
        p.engine.ConcludeRun();
        const double seconds = timer.nsecsElapsed() / 1e9;
        g_engineCpu = (g_engineCpu * runs + cpuSeconds() - cpu) / (runs + 1);
        addSample(g_engineSeconds, runs, seconds);
        state.SetIterationTime(seconds);
    }
}

void BM_ProgramRunOfThousandDevices(benchmark::State& state)
{
    Program p;
    p.main->txtNumCopies->setText(QString::number(kDevices));
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = cpuSeconds();
        p.main->frmP->btnAction->click();
        const double seconds = timer.nsecsElapsed() / 1e9;
        g_runCpu = (g_runCpu * runs + cpuSeconds() - cpu) / (runs + 1);
        addSample(g_runSeconds, runs, seconds);
        state.SetIterationTime(seconds);
        if (p.main->frmP->lngNumPassed != kDevices)
            state.SkipWithError("not every device passed");
    }
    if (g_engineSeconds > 0 && g_engineCpu > 0) {
        state.counters["ratio"] = g_runSeconds / g_engineSeconds;
        state.counters["cpu_ratio"] = g_runCpu / g_engineCpu;
    }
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

BENCHMARK(BM_EngineCallsAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProgramRunOfThousandDevices)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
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

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_engineSeconds > 0 && g_comboSeconds > 0)
        std::printf("1,000 devices: run %.1f ms, engine calls alone %.1f ms (ratio %.3f); processor time %.1f ms "
                    "against %.1f ms (ratio %.3f); 32,000 status lines: %.1f ms, bare QComboBox %.1f ms (ratio %.2f)\n",
                    g_runSeconds * 1e3, g_engineSeconds * 1e3, g_runSeconds / g_engineSeconds, g_runCpu * 1e3,
                    g_engineCpu * 1e3, g_runCpu / g_engineCpu, g_statusSeconds * 1e3, g_comboSeconds * 1e3,
                    g_statusSeconds / g_comboSeconds);
    Prompter::install(nullptr);
    return 0;
}
