// The editors' program grid: a grid of 3 columns in a window of 300 by 300
// pixels, on the offscreen platform. One paint of the whole window with 16
// and with 16384 rows (only the visible cells are drawn, so both should cost
// the same), and paging with the keyboard from the top of 16384 rows to the
// bottom, one page a move.
#include "bench_app.h"
#include "dialogs/torvane_grid.h"

#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QVBoxLayout>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// Every cell is a number of one decimal, as the editors show them.
class CNumberGrid : public CTorvaneGrid {
public:
    QString GetCellText(int row, int column) const override
    {
        return QString::number(800.0 + row * 0.5 + column * 100.0, 'f', 1);
    }
    void BeginEdit(int row, int column, int rowOffset, int, int x, bool create) override
    {
        beginEditAt(editorCell(), row, column, rowOffset, x, create);
    }
};

struct GRID_BENCH {
    GRID_BENCH()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* placeholder = new QFrame(&window);
        placeholder->setFixedSize(300, 300);
        layout->addWidget(placeholder);
        if (!host.Create(placeholder))
            throw std::runtime_error("the grid was not hosted");
        grid.SetColumns(3);
        for (int column = 0; column < 3; ++column)
            grid.SetColumnWidth(column, 90);
        window.show();
        // Exposed, so that every scroll repaints the window as on screen.
        for (int round = 0; round < 10 && !window.windowHandle()->isExposed(); ++round)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!window.windowHandle()->isExposed())
            throw std::runtime_error("the window was not exposed");
    }
    QWidget window;
    CNumberGrid grid;
    CTorvaneGridCtl host{grid, &window};
};

GRID_BENCH& Bench()
{
    return bench_app::Once<GRID_BENCH>([] { return new GRID_BENCH(); });
}

void BM_GridPaint(benchmark::State& state)
{
    GRID_BENCH& bench = Bench();
    bench.grid.SetRows(static_cast<int>(state.range(0)));
    QImage image(bench.grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        bench.grid.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_GridPageToBottom(benchmark::State& state)
{
    GRID_BENCH& bench = Bench();
    bench.grid.SetRows(16384);
    int moves = 0;
    for (auto _ : state) {
        bench.grid.Reset();
        bench.grid.EditCellAt(0, 1, true);
        moves = 0;
        while (bench.grid.MoveCell(Qt::Key_PageDown))
            ++moves;
        if (bench.grid.GetCurrentRow() != 16383)
            state.SkipWithError("paging did not reach the last row");
    }
    state.counters["pages"] = moves;
}

} // namespace

BENCHMARK(BM_GridPaint)->Arg(16)->Arg(16384)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridPageToBottom)->Unit(benchmark::kMillisecond)->Iterations(3);

TORVANE_BENCH_APP_MAIN()
