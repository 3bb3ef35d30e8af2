// The structural charts through the viewer's print pass into an 800 x 600 image: the
// stereogram scatter (22, lines as markers on the equal-area meridional net), the
// contoured stereogram (21, interval 10 %), the rose (23, interval 10°) and the X-Y vector
// chart (46, one arrow per row at X, Y along the angle Y), over N rows of two columns
// uniform in 0 … 100 (fixed seed) read as trend and plunge, direction, or position; 22 and
// 46 also into an 800 x 600 PDF file. The polar chart (42) over N angles uniform in
// 0 … 360 with one and with three radius columns; the gridded vector matrix (45) over ten
// angle columns of N rows (10^2 … 10^5, 10^3 … 10^6 arrows); the Fry diagram (86), which no
// chart-type table reaches, by its screen drawer over 101, 317 and 1,001 objects (about
// 10^4, 10^5 and 10^6 difference points).
// Expected growth: linear in N (the projection, the counting window per datum and the
// binning are constant work per row; the contours' tracing depends on the grid alone);
// N log N for the polar chart's angle sort and the Fry diagram's distance sort.
// N = 10^4, 10^5, 10^6.
#include "ViewerBench.h"

#include "bench/BenchFiles.h"
#include "charts/structural/FryDiagram.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ChartTypeTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct StructuralPage : viewerbench::BenchViewer {
    StructuralPage(long n, int chartType) : BenchViewer({viewerbench::UniformXY(n, 40u)}, 800, 600)
    {
        SetChartTypeByID(viewer, chartType);
        StructAxisProperty& record = viewer->chart.structuralAxis;
        record.equalAreaProjection = 1;
        record.netKind = 1;
        record.fullCircleRose = 1;
        viewer->chart.sliderSettings[kStereoContourIntervalSlider] = 10;
        viewer->chart.binCounts[kRoseCountingIntervalBin] = 10;
        SetPaletteValues(viewer, {}, {0, 0, 0}, {1, 1, 1, 1});
        // The X-Y vector chart takes its angles from the second column.
        SetVariablePicks(viewer, 0, 1, chartType == bxTheSecondScatterVectorPlotID ? 1 : -1);
        viewer->chart.sliderSettings[kVectorScaleSlider] = 1;
        RunTheScreenPass(viewer);
    }
};

StructuralPage& StructuralPageFor(long n, int chartType)
{
    return viewerbench::KeptPage<StructuralPage>(std::pair<long, int>{n, chartType},
                                                 [n, chartType] { return std::make_unique<StructuralPage>(n, chartType); });
}

void StructuralPrintIntoImage(benchmark::State& state, int chartType)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, StructuralPageFor(n, chartType).viewer, n);
}

void StructuralPrintIntoPDF(benchmark::State& state, int chartType)
{
    const long n = state.range(0);
    const double bytes = viewerbench::TimeThePrintPassIntoPDF(state, StructuralPageFor(n, chartType).viewer,
                                                              BenchFolderFor("structural") + "/passes.pdf", n);
    state.counters["PDF_MB"] = bytes / 1e6;
}

// `columns` columns of n values uniform in 0 … 360 with one decimal, named by `stem`
// and their number (fixed seed).
std::vector<HeadlessColumn> AngleColumns(long n, int columns, const char* stem, uint32_t seed)
{
    std::vector<HeadlessColumn> out;
    char text[32];
    for (int c = 0; c < columns; ++c) {
        out.push_back({stem + std::to_string(c + 1), kBXSubNumbers, {}});
        out.back().values.reserve(static_cast<size_t>(n));
        for (long i = 0; i < n; ++i) {
            std::snprintf(text, sizeof text, "%.1f", viewerbench::Next(&seed) % 3600 / 10.0);
            out.back().values.emplace_back(text);
        }
    }
    return out;
}

// Chart 42 (the seventh button's second item): the angle first, then `radii` radius
// columns uniform in 0 … 100, one series line each, no markers.
struct PolarPage : viewerbench::BenchViewer {
    PolarPage(long n, int radii) : BenchViewer({PolarColumns(n, radii)}, 800, 600)
    {
        if (!SetChartTypeThroughGridCell(viewer, 6, 2)) std::abort();
        SetPaletteValues(viewer, {0.2}, {0, 0, 0, 0}, {1});
        std::vector<long> list;
        for (int r = 1; r <= radii; ++r) list.push_back(r);
        SetSelectionLists(viewer, {list});
        SetVariablePicks(viewer, 1, 0);
        RunTheScreenPass(viewer);
    }
    static std::vector<HeadlessColumn> PolarColumns(long n, int radii)
    {
        std::vector<HeadlessColumn> c = AngleColumns(n, 1, "angle", 42u);
        for (HeadlessColumn& r : viewerbench::UniformXY(n, 43u)) c.push_back(std::move(r));
        if (radii == 3)
            for (HeadlessColumn& r : viewerbench::UniformXY(n, 44u)) c.push_back(std::move(r));
        c.resize(static_cast<size_t>(1 + radii), HeadlessColumn{});
        for (int r = 1; r <= radii; ++r) c[static_cast<size_t>(r)].name = "radius" + std::to_string(r);
        return c;
    }
};

void PolarPrintIntoImage(benchmark::State& state, int radii)
{
    const long n = state.range(0);
    PolarPage& page = viewerbench::KeptPage<PolarPage>(std::pair<long, int>{n, radii},
                                                       [n, radii] { return std::make_unique<PolarPage>(n, radii); });
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer, n * radii);
}

// Chart 45 (the first button's twelfth item), angles only: an arrow a cell.
struct VectorMatrixPage : viewerbench::BenchViewer {
    explicit VectorMatrixPage(long rows) : BenchViewer({AngleColumns(rows, 10, "dip", 45u)}, 800, 600)
    {
        if (!SetChartTypeThroughGridCell(viewer, 0, 12)) std::abort();
        SetPaletteValues(viewer, {}, {0}, {1, 1, 9, 4});
        SetSelectionLists(viewer, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}});
        RunTheScreenPass(viewer);
    }
};

void VectorMatrixPrintIntoImage(benchmark::State& state)
{
    const long rows = state.range(0);
    VectorMatrixPage& page =
        viewerbench::KeptPage<VectorMatrixPage>(rows, [rows] { return std::make_unique<VectorMatrixPage>(rows); });
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer, 10 * rows);
}

// Chart 86 by its screen drawer on the window's 800 x 600 port, with "Process Large
// Dataset" on: every ordered pair of n objects a difference point, sorted by distance.
struct FryPage : viewerbench::BenchViewer {
    explicit FryPage(long n) : BenchViewer({viewerbench::UniformXY(n, 86u)}, 800, 600)
    {
        SetChartTypeByID(viewer, bxFryChartID);
        SetPaletteValues(viewer, {}, {0, 1}, {});
        SetVariablePicks(viewer, 0, 1);
        viewer->chart.legendOn = 0;
        RunTheScreenPass(viewer);
    }
};

void FryScreenDrawing(benchmark::State& state)
{
    const long n = state.range(0);
    FryPage& page = viewerbench::KeptPage<FryPage>(n, [n] { return std::make_unique<FryPage>(n); });
    BXGraphicsViewerWindow* viewer = page.viewer;
    for (auto _ : state) {
        GrafPtr previous = nullptr;
        GetPort(&previous);
        SetPort(viewer->GetBaseWindowPort());
        viewer->drawing.drawingActiveChart = 1;
        ChartTypeRowOf(bxFryChartID)->screen(32, 0, nullptr, reinterpret_cast<SRefCon>(viewer));
        viewer->drawing.drawingActiveChart = 0;
        SetPort(previous);
    }
    const long points = n * (n - 1);
    state.SetComplexityN(points);
    state.SetItemsProcessed(state.iterations() * points);
}

#define STRUCTURAL_SIZES RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK_CAPTURE(StructuralPrintIntoImage, stereogram_22, bxStructuralScatterID)->STRUCTURAL_SIZES;
BENCHMARK_CAPTURE(StructuralPrintIntoImage, contoured_21, bxStructuralContourID)->STRUCTURAL_SIZES;
BENCHMARK_CAPTURE(StructuralPrintIntoImage, rose_23, bxStructuralRoseID)->STRUCTURAL_SIZES;
BENCHMARK_CAPTURE(StructuralPrintIntoImage, xy_vector_46, bxTheSecondScatterVectorPlotID)->STRUCTURAL_SIZES;
// From 10^3 rows, so that the test command's single smallest case stays cheap.
#define STRUCTURAL_PDF_SIZES RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK_CAPTURE(StructuralPrintIntoPDF, stereogram_22, bxStructuralScatterID)->STRUCTURAL_PDF_SIZES;
BENCHMARK_CAPTURE(StructuralPrintIntoPDF, xy_vector_46, bxTheSecondScatterVectorPlotID)->STRUCTURAL_PDF_SIZES;
BENCHMARK_CAPTURE(PolarPrintIntoImage, polar_42_one_radius, 1)
    ->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK_CAPTURE(PolarPrintIntoImage, polar_42_three_radii, 3)
    ->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(VectorMatrixPrintIntoImage)
    ->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(FryScreenDrawing)->Arg(101)->Arg(317)->Arg(1001)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

}  // namespace
