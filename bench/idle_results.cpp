// What a chart leaves for the viewer's idle time, made there: the worksheet of a gridding
// chart's 1,000 x 1,000 values, the Voronoi area worksheets of 10^4, 10^5 and 10^6 records
// (one row appended per record: expected linear, the time per record at 10^6 at most 1.5
// times that at 10^4), and 100 queued tables flushed onto a page that already holds 1,000
// objects (their placement must not add a second look-up per object to the drawing loop's).
// Fixed seed 77; items are the values, records and tables made.
#include "bench/ViewerBench.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/tables/BXTableObjects.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

viewerbench::BenchViewer& IdleResultsViewer()
{
    return viewerbench::KeptPage<viewerbench::BenchViewer>(
        1, [] { return std::make_unique<viewerbench::BenchViewer>(
                    std::vector<std::vector<HeadlessColumn>>{viewerbench::UniformXY(100, 77)}); });
}

char* IdleBenchText(const char* text)
{
    const size_t n = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(std::malloc(n));
    std::memcpy(copy, text, n);
    return copy;
}

void BM_GridWorksheetOfAMillionValues(benchmark::State& state)
{
    BXGraphicsViewerWindow* v = IdleResultsViewer().viewer;
    const int side = static_cast<int>(state.range(0));
    SetChartTypeByID(v, bxGridder);
    uint32_t seed = 77;
    for (auto _ : state) {
        state.PauseTiming();
        auto** values = static_cast<double**>(std::malloc(sizeof(double*) * side));
        for (int j = 0; j < side; ++j) {
            values[j] = static_cast<double*>(std::malloc(sizeof(double) * side));
            for (int i = 0; i < side; ++i) values[j][i] = viewerbench::Next(&seed) % 10000 / 100.0;
        }
        v->requests.pendingWorksheets->Push(values);
        v->requests.pendingWorksheetChartType = bxGridder;
        v->pendingGrid.columns = side;
        v->pendingGrid.rows = side;
        v->pendingGrid.xMin = 0, v->pendingGrid.xMax = 100;
        v->pendingGrid.yMin = 0, v->pendingGrid.yMax = 100;
        state.ResumeTiming();
        std::unique_ptr<BXTableWindow> made(v->CreateThePendingWorksheetForDensityDiagram());
        state.PauseTiming();
        if (!made) state.SkipWithError("no grid worksheet");
        made.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_GridWorksheetOfAMillionValues)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_VoronoiWorksheet(benchmark::State& state)
{
    BXGraphicsViewerWindow* v = IdleResultsViewer().viewer;
    const long records = state.range(0);
    uint32_t seed = 77;
    for (auto _ : state) {
        state.PauseTiming();
        auto* stack = new VoidPointerStack;
        for (long k = 0; k < records; ++k) {
            auto* r = static_cast<VoronoiAreaRecord*>(std::malloc(sizeof(VoronoiAreaRecord)));
            std::memset(static_cast<void*>(r), 0, sizeof *r);
            r->parameters = ObjectParameters{};
            r->rowName = IdleBenchText("cell");
            r->x = viewerbench::Next(&seed) % 10000 / 100.0;
            r->y = viewerbench::Next(&seed) % 10000 / 100.0;
            r->area = 1.0 + viewerbench::Next(&seed) % 100;
            r->percentOfTotal = r->area / records;
            stack->Push(r);
        }
        v->requests.pendingWorksheets->Push(stack);
        v->requests.pendingWorksheetChartType = bxVoronoiDiagramID;
        state.ResumeTiming();
        std::unique_ptr<BXTableWindow> made(v->CreateThePendingWorksheetForVoronoiDiagram());
        state.PauseTiming();
        if (!made) state.SkipWithError("no Voronoi worksheet");
        made.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_VoronoiWorksheet)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FlushHundredTablesOntoAThousandObjects(benchmark::State& state)
{
    viewerbench::BenchViewer& page = IdleResultsViewer();
    BXGraphicsViewerWindow* v = page.viewer;
    SetChartTypeByID(v, bxBinaryScatterID);
    while (v->pages.objects->Howmany() < 1000) page.AddObject(kPageObjectFilledRectangle, longRect{10, 20, 10, 20});
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 0; k < state.range(0); ++k) {
            int ok = 0;
            auto* t = new BXTableObjects(&ok);
            t->SetDefaultWidthAndHeight(40, 12);
            t->AddColumns(2);
            v->requests.newTables->Push(t);
        }
        state.ResumeTiming();
        v->FlushCreatedTablesIntoThePlottingPipeline();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// One round: the page holds exactly 1,000 objects when the tables arrive.
BENCHMARK(BM_FlushHundredTablesOntoAThousandObjects)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
