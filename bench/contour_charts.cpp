// The contour family's print passes and the gridder: chart 15 (X-Y-Z contour, bands and
// bands with lines at 16 levels) of N uniform points into an 800 x 600 image and into a PDF
// file (its bytes as a counter); chart 4 (ternary scatter) of N compositions into the
// image; and the inverse-distance gridder of N points to a 200 x 200 grid at radius factors
// 0.025 and 0.25 in selections 1 to 3, and the point counts per cell (from 10^3 points, so
// that the quick run stays short; at radius 0.25 from 500 points: a node's circle holds a
// fifth of the points, which the balanced selections count by whole cells where they can).
// Chart 17 (ternary contour) of N compositions into the image. 10^6 for charts 15, 4, 43,
// the counts and the nearest point at radius 0.025 (whose peer is also scipy's cKDTree in
// bench/peers/data_model_peers.py: at most its time, growing as N log N at most); the peers are bench/peers/contour_chart_peers.py. Expected growth: N
// log N for charts 15 and 17 (the triangulation), linear for chart 4; the gridder linear in the
// points of each node's circle (its cells for the balanced selections). Fixed seeds; N = 10^4, 10^5. Chart 43 (the OpenGL surface)
// of N points per set, one set and three, through its print pass into the image (the
// triangulation, one feedback projection per point, the image copy and the text).
// Chart 16 (the colour-palette matrix) of an N x N worksheet, cells with contour lines at
// 32 levels, plain and smoothed (N = 100, 1000). Chart 82 (Voronoi) of N sites, kinds 1 to
// 4 (bare edges, by area, by Z, by Z per area), N = 10^3 to 10^5.
#include "bench/ViewerBench.h"

#include "charts/contour/ContourChartParts.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using viewerbench::BenchViewer;

std::vector<HeadlessColumn> UniformXYZ(long rows, uint32_t seed)
{
    HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}}, z{"z", kBXSubNumbers, {}};
    for (long i = 0; i < rows; ++i) {
        const double a = viewerbench::Next(&seed) % 10000 / 100.0, b = viewerbench::Next(&seed) % 10000 / 100.0;
        x.values.push_back(std::to_string(a));
        y.values.push_back(std::to_string(b));
        // Non-negative, so that the ternary scatter can take the three columns as components.
        z.values.push_back(std::to_string(a * a + 3 * b + (viewerbench::Next(&seed) % 100) / 10.0));
    }
    return {x, y, z};
}

std::unique_ptr<BenchViewer> ContourPage(long rows, int32_t chartType)
{
    auto page = std::make_unique<BenchViewer>(std::vector<std::vector<HeadlessColumn>>{UniformXYZ(rows, 4711)});
    SetChartTypeByID(page->viewer, chartType);
    SetVariablePicks(page->viewer, 0, 1, 2);
    page->viewer->chart.legendOn = 1;
    RunTheScreenPass(page->viewer);
    return page;
}

void BM_XYZContourPrint(benchmark::State& state, int mode, bool pdf)
{
    const long n = state.range(0);
    BenchViewer& page = viewerbench::KeptPage<BenchViewer>(n * 100 + 15, [&] { return ContourPage(n, bxContourXYID); });
    SetPaletteValues(page.viewer, {}, {0, 0, 0}, {mode, 13});
    if (pdf) {
        const double bytes = viewerbench::TimeThePrintPassIntoPDF(state, page.viewer, "/tmp/quorel-bench-contour.pdf", n);
        state.counters["pdf_bytes"] = bytes;
    } else {
        viewerbench::TimeThePrintPassIntoImage(state, page.viewer, n);
    }
}

void BM_TernaryScatterPrint(benchmark::State& state)
{
    const long n = state.range(0);
    BenchViewer& page =
        viewerbench::KeptPage<BenchViewer>(n * 100 + 4, [&] { return ContourPage(n, bxTernaryScatterID); });
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer, n);
}

// Chart 17 (ternary contour) of N compositions (the three columns, each row rescaled to
// 100 by the chart) coloured by the third, bands at 16 levels.
void BM_TernaryContourPrint(benchmark::State& state)
{
    const long n = state.range(0);
    BenchViewer& page = viewerbench::KeptPage<BenchViewer>(n * 100 + 17, [&] {
        auto made = std::make_unique<BenchViewer>(std::vector<std::vector<HeadlessColumn>>{UniformXYZ(n, 1717)});
        if (!SetChartTypeThroughGridCell(made->viewer, 4, 3)) std::abort();
        SetVariablePicks(made->viewer, 0, 1, 2, 2);
        made->viewer->chart.legendOn = 1;
        RunTheScreenPass(made->viewer);
        return made;
    });
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer, n);
}

void BM_Gridder(benchmark::State& state, int selection, double radius, bool counts)
{
    const long n = state.range(0);
    BenchViewer& page = viewerbench::KeptPage<BenchViewer>(n * 100 + 91, [&] { return ContourPage(2, bxGridder); });
    std::vector<double> x(n), y(n), z(n);
    uint32_t seed = 99;
    for (long i = 0; i < n; ++i) {
        x[i] = viewerbench::Next(&seed) % 100000 / 1000.0;
        y[i] = viewerbench::Next(&seed) % 100000 / 1000.0;
        z[i] = x[i] + y[i];
    }
    const double d = 100.0 / 199;
    for (auto _ : state) {
        double** grid = counts ? page.viewer->CreateFrequencyMatrixForSimpleGridder(x.data(), y.data(), z.data(), n,
                                                                                    200, 200, 0, 0, d, d)
                               : page.viewer->CreateMatrixForSimpleGridder(x.data(), y.data(), z.data(), n, 200, 200,
                                                                           1, selection, radius * 100, 1, 0, 0, d, d);
        benchmark::DoNotOptimize(grid);
        FreeGridderMatrix(grid, 200);
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_SurfacePrint(benchmark::State& state, int sets)
{
    const long n = state.range(0);
    BenchViewer& page = viewerbench::KeptPage<BenchViewer>(n * 100 + 43 + sets, [&] {
        auto made = std::make_unique<BenchViewer>(std::vector<std::vector<HeadlessColumn>>{UniformXYZ(n, 4343)});
        BXGraphicsViewerWindow* v = made->viewer;
        if (!SetChartTypeThroughGridCell(v, 2, 7)) std::abort();
        v->chart.chartType = bxContour3DIDXY;
        v->chart.paletteLayout = 3;
        viewerbench::LoadAColourRamp(v);
        SetVariablePicks(v, 0, 1, 2);
        SetSelectionLists(v, {{}, {}, sets == 1 ? std::vector<long>{2} : std::vector<long>{2, 0, 1}, {}});
        SetPaletteValues(v, {}, {1, 0, 0}, {2});
        v->SetThreeDViewValue(kThreeDElevation, 30);
        v->SetThreeDViewValue(kThreeDAzimuth, 45);
        v->SetThreeDViewValue(kThreeDRoll, 0);
        v->SetThreeDViewValue(kThreeDXYScaling, 1);
        v->SetThreeDViewValue(kThreeDZScaling, 1);
        v->chart.integerSettings[kDrawTheThreeDAxesSetting] = 1;
        v->chart.legendOn = 1;
        return made;
    });
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer, n, n * sets);
}

void Ramp(BXGraphicsViewerWindow* v) { viewerbench::LoadAColourRamp(v); }

// An N x N matrix of a smooth surface with a ridge (so that the 32 levels make long lines),
// every variable picked; kind 2 (cells and lines) or 5 (smoothed cells and lines).
void BM_MatrixPalettePrint(benchmark::State& state, int kind)
{
    const long n = state.range(0);
    BenchViewer& page = viewerbench::KeptPage<BenchViewer>(n * 100 + 16, [&] {
        std::vector<HeadlessColumn> columns;
        for (long c = 0; c < n; ++c) {
            HeadlessColumn column{std::to_string(c), kBXSubNumbers, {}};
            for (long r = 0; r < n; ++r) {
                const double x = 6.0 * c / n, y = 6.0 * r / n;
                column.values.push_back(std::to_string(std::sin(x) * std::cos(y) + 0.3 * std::sin(3 * x + 2 * y)));
            }
            columns.push_back(std::move(column));
        }
        auto made = std::make_unique<BenchViewer>(std::vector<std::vector<HeadlessColumn>>{columns});
        if (!SetChartTypeThroughGridCell(made->viewer, 4, 2)) std::abort();
        std::vector<long> all(n);
        for (long c = 0; c < n; ++c) all[c] = c;
        SetSelectionLists(made->viewer, {all});
        made->viewer->chart.legendOn = 1;
        Ramp(made->viewer);
        return made;
    });
    // Interval menu value 8: a level every 8 of the 256 entries, 32 levels; lines in one colour.
    SetPaletteValues(page.viewer, {}, {0, 1, 0}, {kind, 8, 1, 1});
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer, n * n);
}

// Chart 82 of N uniform sites (UniformXYZ, seed 8282) into the image, in kind range(1).
void BM_VoronoiPrint(benchmark::State& state)
{
    const long n = state.range(0);
    BenchViewer& page = viewerbench::KeptPage<BenchViewer>(n * 100 + 82, [&] {
        auto made = std::make_unique<BenchViewer>(std::vector<std::vector<HeadlessColumn>>{UniformXYZ(n, 8282)});
        SetChartTypeByID(made->viewer, bxVoronoiDiagramID);
        if (made->viewer->chart.chartType != bxVoronoiDiagramID) std::abort();
        SetVariablePicks(made->viewer, 0, 1, 2);
        made->viewer->chart.legendOn = 1;
        Ramp(made->viewer);
        return made;
    });
    SetPaletteValues(page.viewer, {}, {1, 0}, {static_cast<int>(state.range(1)), 1});
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer, n);
}

}  // namespace

BENCHMARK_CAPTURE(BM_XYZContourPrint, bands_image, 1, false)->RangeMultiplier(10)->Range(10000, 1000000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_XYZContourPrint, bands_and_lines_image, 3, false)->RangeMultiplier(10)->Range(10000, 1000000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_XYZContourPrint, bands_pdf, 1, true)->RangeMultiplier(10)->Range(10000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TernaryScatterPrint)->RangeMultiplier(10)->Range(10000, 1000000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TernaryContourPrint)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gridder, nearest_r0025, 1, 0.025, false)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gridder, nearest_r1, 1, 1.0, false)->Arg(500)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gridder, nearest_r025, 1, 0.25, false)->Arg(500)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gridder, quadrants_r025, 2, 0.25, false)->Arg(500)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gridder, octants_r025, 3, 0.25, false)->Arg(500)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gridder, counts, 1, 0.25, true)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SurfacePrint, one_set_image, 1)->RangeMultiplier(10)->Range(10000, 1000000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SurfacePrint, three_sets_image, 3)->RangeMultiplier(10)->Range(10000, 100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MatrixPalettePrint, cells_and_lines, 2)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MatrixPalettePrint, smoothed_cells_and_lines, 5)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoronoiPrint)->ArgsProduct({{1000, 10000, 100000}, {1, 2, 3, 4}})->Unit(benchmark::kMillisecond);
