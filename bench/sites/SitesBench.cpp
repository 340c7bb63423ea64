// Concurrent sessions, each against a baseline in the same run:
// - a 1,000-device Program session on a 16-site demo programmer at instant
//   speed, pressed on the action button of the main window and worked through
//   the manual concurrent handler (the operator loads at once), against the
//   same engine calls made directly with no notice receiver;
// - a repaint of 64 site boxes whose states and texts changed, against the
//   same repaint of 64 bare labels whose texts changed.
// The ratio counters are the program's mean time / the baseline's mean time.

#include "ConcurrentManualHandler.h"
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

#include <cstdio>

namespace {

constexpr int kDevices = 1000;
constexpr int kBoxes = 64;
constexpr int kRepaints = 100;

// The Job Summary at the end of the session closes at once.
class ClosingRunner : public ModalRunner {
public:
    int run(QDialog&) override { return QDialog::Accepted; }
};

bool selectModel(ProgrammerEngine& engine, const QString& name)
{
    for (int code = 0; code < 64; ++code)
        if (engine.ProgrammerModelName(code) == name) {
            engine.SelectProgrammerModel(code);
            return engine.IsConcurrent() && engine.SiteCount() == 16;
        }
    return false;
}

struct Station {
    DemoEngine engine;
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

void addSample(double& mean, int& count, double seconds)
{
    mean = (mean * count + seconds) / (count + 1);
    ++count;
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
        QElapsedTimer timer;
        timer.start();
        s.engine.ResetRunState();
        int passed = 0;
        for (int site = 1; site <= 16; ++site)
            s.engine.MarkSiteFinished(site);
        while (passed < kDevices) {
            const int load = qMin(16, kDevices - passed);
            for (int site = 1; site <= load; ++site)
                s.engine.MarkSiteReady(site);
            int code = operationCode;
            s.engine.DataPosition(0);
            s.engine.BankNumber(0);
            s.engine.RunOperation(code, true, false);
            s.engine.BroadcastToSites();
            for (int site = 1; site <= load; ++site) {
                if ((s.engine.QuerySiteStatus(site) & 0xFF) == 0)
                    ++passed;
                s.engine.SiteResultText(site - 1);
            }
            for (int site = 1; site <= load; ++site)
                s.engine.MarkSiteFinished(site);
        }
        s.engine.ConcludeRun();
        const double seconds = timer.nsecsElapsed() / 1e9;
        addSample(g_engineSeconds, runs, seconds);
        state.SetIterationTime(seconds);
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
        QElapsedTimer timer;
        timer.start();
        s.main->frmP->btnAction->click();
        const double seconds = timer.nsecsElapsed() / 1e9;
        addSample(g_sessionSeconds, runs, seconds);
        state.SetIterationTime(seconds);
        if (s.main->frmP->lngNumPassed != kDevices)
            state.SkipWithError("not every device passed");
    }
    if (g_engineSeconds > 0)
        state.counters["ratio"] = g_sessionSeconds / g_engineSeconds;
}

// 64 widgets in an 8 x 8 grid of a shown window; each round changes them all
// and repaints the window at once.
template <typename Widget, typename Prepare, typename Change>
void repaintRounds(benchmark::State& state, double& mean, Prepare prepare, Change change)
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
        QElapsedTimer timer;
        timer.start();
        for (int r = 0; r < kRepaints; ++r, ++round) {
            for (int i = 0; i < kBoxes; ++i)
                change(*widgets[std::size_t(i)], i, round);
            frame.repaint();
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        addSample(mean, runs, seconds);
        state.SetIterationTime(seconds);
    }
}

void BM_BareLabels(benchmark::State& state)
{
    repaintRounds<QLabel>(
        state, g_labelSeconds, [](QLabel&, int) {},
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
    repaintRounds<SiteBoxWidget>(state, g_boxSeconds, prepare, [](SiteBoxWidget& box, int, int round) {
        if (round % 2) {
            box.ResultText(QStringLiteral("Program OK"));
            box.ShowPassed();
        } else {
            box.ResultText(QStringLiteral("Program..."));
            box.ShowStateBusy();
        }
    });
    if (g_labelSeconds > 0)
        state.counters["ratio"] = g_boxSeconds / g_labelSeconds;
}

BENCHMARK(BM_SiteEngineCallsAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SessionOfThousandDevices)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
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
    return 0;
}
