// Derived worksheets and projections over large sheets. Needs a display (DISPLAY set): the commands make and
// change real worksheet windows; without one the benchmarks report an error.
//
// Derived worksheets and projections (fixed seed 32):
//   - a summary of 10^6 rows x 5 number variables by a text grouping variable of 1,000
//     categories, all eight statistics (40,000 cells); expected linear in the rows;
//   - a transpose of a 1,000 x 1,000 number sheet into a new worksheet;
//   - 50 x 50 grid polygons appended to a sheet (5,000 columns with their names tidied);
//   - 'CpJs' on one coordinate pair of 10^6 rows, end to end: read both columns, re-project
//     from geographic to UTM zone 32 and to State Plane, write both back (target under 1 s).
#include "bench/WorksheetWindowBench.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "projections/records/TransformationObject.h"
#include "worksheet/derived/DerivedWorksheets.h"
#include "worksheet/table/BXTableWindow.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

void BM_SummaryOf1e6RowsBy1000Categories(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    std::mt19937 random(32);
    std::uniform_real_distribution<double> uniform(0, 100);
    auto source = BenchWorksheet(1000000, 5, 1000, [&](long, int) { return uniform(random); });
    if (!source) return state.SkipWithError("no window");
    long variables[] = {1, 2, 3, 4, 5};
    int all[9] = {1, 1, 1, 1, 1, 1, 1, 1, 0};
    for (auto _ : state) {
        BXTableWindow* sheet = CreateSummaryWorksheet(source->GetVirtualDataBase(), "Bench.qws", 0, variables, 5, -1,
                                                      all, 1, PivotTableSheetName);
        if (!sheet) return state.SkipWithError("no summary");
        state.PauseTiming();
        delete sheet;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_SummaryOf1e6RowsBy1000Categories)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Transpose1000By1000(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    auto source = BenchWorksheet(1000, 1000, 0, [](long i, int j) { return i * 0.5 + j; });
    if (!source) return state.SkipWithError("no window");
    std::vector<long> columns(1000);
    for (long c = 0; c < 1000; ++c) columns[c] = c + 1;
    for (auto _ : state) {
        BXTableWindow* sheet = source->CreateTransposedWorksheetFromVariableSelectionsInGlobalList(columns.data(), 1000);
        if (!sheet) return state.SkipWithError("no transpose");
        state.PauseTiming();
        delete sheet;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_Transpose1000By1000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_GridPolygons50By50(benchmark::State& state)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    for (auto _ : state) {
        state.PauseTiming();
        auto sheet = BenchWorksheet(3, 2, 0, [](long i, int j) { return i + j; });
        if (!sheet) return state.SkipWithError("no window");
        state.ResumeTiming();
        if (!sheet->AppendGridFromMinMaxStep(0, 0, 50, 50, 1, 1)) return state.SkipWithError("no grid");
        state.PauseTiming();
        sheet.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_GridPolygons50By50)->Unit(benchmark::kMillisecond)->Iterations(3);

// Points in a window of 6 by 10 degrees around the zone's centre, re-projected from
// geographic coordinates of the same datum.
void BM_ChangeProjectionOfOnePairOf1e6Rows(benchmark::State& state, ProjectionSystem system, ProjectionDatum datum,
                                           int32_t zone, double longitude, double latitude)
{
    if (!WorksheetBenchReady()) return state.SkipWithError("no display");
    std::mt19937 random(32);
    std::uniform_real_distribution<double> lon(longitude - 3, longitude + 3), lat(latitude - 5, latitude + 5);
    auto sheet = BenchWorksheet(1000000, 2, 0, [&](long, int j) { return j == 0 ? lon(random) : lat(random); });
    if (!sheet) return state.SkipWithError("no window");
    BXVirtualDataBase* view = sheet->GetVirtualDataBase();
    std::vector<double> x(1000000), y(1000000);
    view->FillInDFPVector(x.data(), 0, 0);
    view->FillInDFPVector(y.data(), 1, 0);
    for (auto _ : state) {
        TransformationObject geographic(kProjectionGeographic, datum, 0, nullptr, kUnitDegrees);
        TransformationObject target(system, datum, zone, nullptr, kUnitMeters);
        char message[256] = {}, explanation[256] = {};
        if (sheet->ExecuteNewProjectionForVariablePair(&geographic, &target, 0, 1, message, explanation) != 1)
            return state.SkipWithError(message[0] ? message : "not transformed");
        state.PauseTiming();
        view->SetValuesInSingleSheetDB(0, 0, x.data(), 1000000);
        view->SetValuesInSingleSheetDB(0, 1, y.data(), 1000000);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK_CAPTURE(BM_ChangeProjectionOfOnePairOf1e6Rows, utm32, kProjectionUTM, kDatumWGS84, 32, 9.0, 45.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ChangeProjectionOfOnePairOf1e6Rows, state_plane_401, kProjectionStatePlane, kDatumNAD83, 401,
                  -122.0, 40.5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
