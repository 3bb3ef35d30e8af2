// Result tables at the sizes statistics produce:
// - building the life table of 10,000 times (8 columns, every cell formatted, centred and
//   sized, as the survival chart does);
// - ScaleTable on a table of 1,000 rows x 8 columns (each row selected, resized and
//   unselected in turn: the size rules walk the rows, so growth is quadratic in rows);
// - drawing a table of 20 columns x 1,000 rows into a 1000 x 1000 image (Quartz mode; the
//   cells below the picture are still walked, as on a long page);
// - the pairwise log-rank test over 10 groups of 10^4 rows each (all 90 ordered pairs; the
//   distinct times found by sorting).
// Items are cells, rows or pairs. Fixed data, no randomness.
#include "app/application/HeadlessApplication.h"
#include "bench/BenchGlobals.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DefinedDataArrays.h"
#include "platform/core/System.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"
#include "viewer/core/SurvivalTables.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

bool Ready() { return EnsureHeadlessApplication(); }

std::unique_ptr<BXTableObjects> Sized(long columns, long rows)
{
    RGBColor black{0, 0, 0};
    int size = 9;
    return std::make_unique<BXTableObjects>(columns, rows, &black, 0, &size);
}

void LifeTable(benchmark::State& state)
{
    if (!Ready()) return state.SkipWithError("no application object");
    const long rows = 10000;
    std::vector<std::vector<double>> columns(8, std::vector<double>(rows));
    std::vector<double*> pointers;
    for (long i = 0; i < rows; ++i) {
        columns[0][i] = i * 0.5;
        columns[1][i] = rows - i;
        columns[2][i] = i % 3;
        columns[3][i] = rows - i - (i % 3) * 0.5;
        columns[4][i] = i % 2;
        columns[5][i] = (i % 2) / double(rows - i);
        columns[6][i] = 1 - columns[5][i];
        columns[7][i] = 1.0 / (1 + i);
    }
    for (auto& c : columns) pointers.push_back(c.data());
    for (auto _ : state) benchmark::DoNotOptimize(MakeLifeTableTable(pointers.data(), rows, "Group"));
    state.SetItemsProcessed(state.iterations() * rows * 8);
}
BENCHMARK(LifeTable)->Unit(benchmark::kMillisecond);

void ScaleTableRows(benchmark::State& state)
{
    const long rows = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        auto t = Sized(8, rows);
        state.ResumeTiming();
        t->ScaleTable(1.5, 1.25);
        benchmark::DoNotOptimize(t.get());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(ScaleTableRows)->Unit(benchmark::kMillisecond);

void DrawCells(benchmark::State& state)
{
    if (!Ready()) return state.SkipWithError("no application object");
    const int side = 1000;
    Rect bounds{0, 0, side, side};
    GWorldPtr world = nullptr;
    NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap);
    CGContextRef context = nullptr;
    CreateCGContextForPort(world, &context);
    CGContextTranslateCTM(context, 0, side);
    CGContextScaleCTM(context, 1, -1);
    GraphicsPort port(longRect{0, side, 0, side});
    longRect r{0, side, 0, side};
    port.ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
    auto t = Sized(20, 1000);
    for (long c = 0; c < 20; ++c) {
        t->SetColumnWidth(c, 48);
        for (long row = 0; row < 1000; ++row) t->SetCellContent(c, row, row * 0.25 + c, 2L);
    }
    for (auto _ : state) {
        longRect rect{0, side, 0, side};
        benchmark::DoNotOptimize(t->Draw(&port, &rect, 0, 0, nullptr));
        port.FlushPort();
    }
    state.SetItemsProcessed(state.iterations() * 20 * 1000);
    longRect none{0, 0, 0, 0};
    port.ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &none);
    CGContextRelease(context);
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);
}
BENCHMARK(DrawCells)->Unit(benchmark::kMillisecond);

void PairwiseLogRank(benchmark::State& state)
{
    const long groups = 10, rows = 10000;
    std::vector<std::unique_ptr<DefinedDataArrays>> owners;
    std::vector<DefinedDataArrays*> pointers;
    for (long g = 0; g < groups; ++g) {
        int instruction = 0;
        owners.push_back(std::make_unique<DefinedDataArrays>(4, rows, &instruction));
        double** a = owners.back()->GetDefinedDFPArrays();
        for (long i = 0; i < rows; ++i) {
            a[0][i] = i * 1.0 + g * 0.5;   // half the times shared with the neighbour group
            a[1][i] = rows - i;
            a[2][i] = (i + g) % 7 == 0;
            a[3][i] = (i + g) % 3 == 0;
        }
        pointers.push_back(owners.back().get());
    }
    for (auto _ : state)
        for (long a = 0; a < groups; ++a)
            for (long b = 0; b < groups; ++b) {
                if (a == b) continue;
                double hr, chi, p;
                MakelogRankTableTablePairwise(pointers.data(), groups, a, b, &hr, &chi, &p);
                benchmark::DoNotOptimize(hr);
            }
    state.SetItemsProcessed(state.iterations() * groups * (groups - 1));
}
BENCHMARK(PairwiseLogRank)->Unit(benchmark::kMillisecond);

} // namespace
