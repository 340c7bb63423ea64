// Drawing the buffer editor's grid: a page at the end of a 16 MiB buffer and
// a page-down step through it, against the same page of a 4 KiB buffer in the
// same run. A virtual view costs the same whatever the buffer's size, so the
// ratio counters (16 MiB time / 4 KiB time) should stay near 1.

#include "HexEditModel.h"
#include "HexView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Grid {
    std::vector<std::uint8_t> bytes;
    HexEditModel model;
    HexView view{model};
    QImage canvas{800, 600, QImage::Format_ARGB32};
    explicit Grid(std::size_t size)
        : bytes(size, 0xA5)
    {
        model.attach(bytes);
        view.resize(800, 600);
        view.refresh();
        view.setCursor(qint64(size) - 1); // the last page
    }
    void paint() { view.viewport()->render(&canvas); }
    void pageDown()
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&view, &key);
        if (view.cursor() == qint64(bytes.size()) - 1)
            view.setCursor(0);
        paint();
    }
};

// Nanoseconds per call of step over n calls.
template <typename F>
double timePerCall(F&& step, int n)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i)
        step();
    return double(timer.nsecsElapsed()) / n;
}

void PaintLastPage(benchmark::State& state)
{
    Grid big(16u << 20), small(4096);
    for (auto _ : state)
        big.paint();
    state.counters["ratio_16MiB_to_4KiB"] =
        timePerCall([&] { big.paint(); }, 50) / timePerCall([&] { small.paint(); }, 50);
}
BENCHMARK(PaintLastPage)->Unit(benchmark::kMicrosecond);

void PageDownAndPaint(benchmark::State& state)
{
    Grid big(16u << 20), small(4096);
    for (auto _ : state)
        big.pageDown();
    state.counters["ratio_16MiB_to_4KiB"] =
        timePerCall([&] { big.pageDown(); }, 50) / timePerCall([&] { small.pageDown(); }, 50);
}
BENCHMARK(PageDownAndPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
