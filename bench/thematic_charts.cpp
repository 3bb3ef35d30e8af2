// The thematic maps through the viewer's whole print pass, into an 800 x 600 image and into
// a PDF file: a base map of 100 star-shaped polygons of N nodes each (fixed seed; 100 N
// nodes in all) on a 10 x 10 grid, with N rows naming polygons at random and an associated
// value. The polygon map shaded by counts and by the median of the values, the polyline map
// of the same columns, and the points-in-polygon map counting N points.
// Expected growth: linear in N (the name walk and the counts: N log N and N times the
// polygons a point's box falls in). N = 10^2, 10^3, 10^4 (10^4 to 10^6 nodes).
#include "bench/BenchFiles.h"
#include "ViewerBench.h"
#include "viewer/records/ChartTypeTable.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kThematicPolygons = 100;

// `polygons` stars of `n` nodes on a grid of ten cells a row, then `rows` tagging rows and
// points over the grid.
std::vector<HeadlessColumn> ThematicBaseMap(long n, int polygons = kThematicPolygons, long rows = -1)
{
    uint32_t seed = 92u;
    if (rows < 0) rows = n;
    std::vector<HeadlessColumn> columns;
    for (int p = 0; p < polygons; ++p) {
        const double cx = 10.0 * (p % 10) + 5, cy = 10.0 * (p / 10) + 5;
        HeadlessColumn x{"P" + std::to_string(p) + "_X", kBXSubNumbers, {}}, y{"P" + std::to_string(p) + "_Y", kBXSubNumbers, {}};
        for (long j = 0; j < n; ++j) {
            const double a = 2 * M_PI * static_cast<double>(j) / static_cast<double>(n);
            const double r = 2.5 + 2.0 * (viewerbench::Next(&seed) % 1000) / 1000.0;
            x.values.push_back(std::to_string(cx + r * std::cos(a)));
            y.values.push_back(std::to_string(cy + r * std::sin(a)));
        }
        columns.push_back(std::move(x));
        columns.push_back(std::move(y));
    }
    HeadlessColumn id{"ID", kBXSubText, {}}, value{"Value", kBXSubNumbers, {}}, px{"PX", kBXSubNumbers, {}},
        py{"PY", kBXSubNumbers, {}};
    const double height = 10.0 * ((polygons + 9) / 10);
    for (long j = 0; j < rows; ++j) {
        id.values.push_back("P" + std::to_string(viewerbench::Next(&seed) % polygons));
        value.values.push_back(std::to_string(viewerbench::Next(&seed) % 1000));
        px.values.push_back(std::to_string((viewerbench::Next(&seed) % 100000) / 1000.0));
        py.values.push_back(std::to_string((viewerbench::Next(&seed) % 100000) / 100000.0 * height));
    }
    columns.push_back(std::move(id));
    columns.push_back(std::move(value));
    columns.push_back(std::move(px));
    columns.push_back(std::move(py));
    return columns;
}

enum class ThematicLook { Counts, Median, Polylines, PointCounts };

struct ThematicPage : viewerbench::BenchViewer {
    ThematicPage(long n, ThematicLook look) : BenchViewer({ThematicBaseMap(n)}, 800, 600)
    {
        const int32_t chart = look == ThematicLook::Polylines ? 96 : look == ThematicLook::PointCounts ? 103 : 95;
        SetChartTypeThroughGridCell(viewer, 0, 1);
        SetChartTypeByID(viewer, chart);
        std::vector<long> xs;
        for (int p = 0; p < kThematicPolygons; ++p) xs.push_back(2L * p);
        SetSelectionLists(viewer, {xs});
        const int32_t id = 2 * kThematicPolygons;
        if (chart == 103) {
            SetVariablePicks(viewer, 0, id + 2, id + 3);
            SetPaletteValues(viewer, {}, {0, 1, 0, 1}, {3});
        } else if (chart == 96) {
            SetVariablePicks(viewer, 0, -1);
            SetPaletteValues(viewer, {}, {1, 0, 1}, {});
        } else {
            SetVariablePicks(viewer, 0, id, id + 1);
            // "Show:" 5 counts, or 3 the statistic with "Calc:" 5 the median.
            SetPaletteValues(viewer, {}, {1, 0, 0, 1}, {look == ThematicLook::Median ? 3 : 5, 5});
        }
        RunTheScreenPass(viewer);
    }
};

ThematicPage& ThematicPageFor(long n, ThematicLook look)
{
    return viewerbench::KeptPage<ThematicPage>(std::pair<long, int>{n, static_cast<int>(look)},
                                               [n, look] { return std::make_unique<ThematicPage>(n, look); });
}

void ThematicIntoPDF(benchmark::State& state, ThematicLook look)
{
    const long n = state.range(0);
    const double bytes = viewerbench::TimeThePrintPassIntoPDF(state, ThematicPageFor(n, look).viewer,
                                                              BenchFolderFor("thematic") + "/map.pdf",
                                                              n * kThematicPolygons);
    state.counters["PDF_MB"] = bytes / 1e6;
}

void ThematicIntoImage(benchmark::State& state, ThematicLook look)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, ThematicPageFor(n, look).viewer, n * kThematicPolygons);
}

#define THEMATIC_SIZES RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK_CAPTURE(ThematicIntoImage, polygon_counts, ThematicLook::Counts)->THEMATIC_SIZES;
BENCHMARK_CAPTURE(ThematicIntoPDF, polygon_counts, ThematicLook::Counts)->THEMATIC_SIZES;
BENCHMARK_CAPTURE(ThematicIntoImage, polygon_median, ThematicLook::Median)->THEMATIC_SIZES;
BENCHMARK_CAPTURE(ThematicIntoImage, polylines, ThematicLook::Polylines)->THEMATIC_SIZES;
BENCHMARK_CAPTURE(ThematicIntoPDF, polylines, ThematicLook::Polylines)->THEMATIC_SIZES;
BENCHMARK_CAPTURE(ThematicIntoImage, point_counts, ThematicLook::PointCounts)->THEMATIC_SIZES;
BENCHMARK_CAPTURE(ThematicIntoPDF, point_counts, ThematicLook::PointCounts)->THEMATIC_SIZES;

// Chart 95 over 1,000 polygons of N / 1000 nodes each (N nodes in all) tagged by N rows,
// shaded by counts or by the median. Expected growth: N log N (the name walk).
struct LargeMapPage : viewerbench::BenchViewer {
    static constexpr int kPolygons = 1000;
    LargeMapPage(long n, ThematicLook look) : BenchViewer({ThematicBaseMap(n / kPolygons, kPolygons, n)}, 800, 600)
    {
        SetChartTypeThroughGridCell(viewer, 0, 1);
        SetChartTypeByID(viewer, bxThematicPolygonChart);
        std::vector<long> xs;
        for (int p = 0; p < kPolygons; ++p) xs.push_back(2L * p);
        SetSelectionLists(viewer, {xs});
        SetVariablePicks(viewer, 0, 2 * kPolygons, 2 * kPolygons + 1);
        SetPaletteValues(viewer, {}, {1, 0, 0, 1}, {look == ThematicLook::Median ? 3 : 5, 5});
        RunTheScreenPass(viewer);
    }
};

void LargeMapIntoImage(benchmark::State& state, ThematicLook look)
{
    const long n = state.range(0);
    LargeMapPage& page = viewerbench::KeptPage<LargeMapPage>(
        std::pair<long, int>{n, static_cast<int>(look)}, [n, look] { return std::make_unique<LargeMapPage>(n, look); });
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer, n);
}

void LargeMapIntoPDF(benchmark::State& state, ThematicLook look)
{
    const long n = state.range(0);
    LargeMapPage& page = viewerbench::KeptPage<LargeMapPage>(
        std::pair<long, int>{n, static_cast<int>(look)}, [n, look] { return std::make_unique<LargeMapPage>(n, look); });
    state.counters["PDF_MB"] =
        viewerbench::TimeThePrintPassIntoPDF(state, page.viewer, BenchFolderFor("thematic") + "/large.pdf", n) / 1e6;
}

#define LARGE_MAP_SIZES RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN)
BENCHMARK_CAPTURE(LargeMapIntoImage, polygon_counts_1000, ThematicLook::Counts)->LARGE_MAP_SIZES;
BENCHMARK_CAPTURE(LargeMapIntoPDF, polygon_counts_1000, ThematicLook::Counts)->LARGE_MAP_SIZES;
BENCHMARK_CAPTURE(LargeMapIntoImage, polygon_median_1000, ThematicLook::Median)->LARGE_MAP_SIZES;

// A thematic group: chart 95 (100 stars of 100 nodes, counts) as master and a scatter of N
// of the sheet's points drawn in the map's frame. Expected growth: linear in N.
struct GroupPage : viewerbench::BenchViewer {
    explicit GroupPage(long n) : BenchViewer({ThematicBaseMap(100, kThematicPolygons, n)}, 800, 600)
    {
        SetChartTypeThroughGridCell(viewer, 0, 1);
        SetChartTypeByID(viewer, bxThematicPolygonChart);
        std::vector<long> xs;
        for (int p = 0; p < kThematicPolygons; ++p) xs.push_back(2L * p);
        SetSelectionLists(viewer, {xs});
        const int32_t id = 2 * kThematicPolygons;
        SetVariablePicks(viewer, 0, id, id + 1);
        SetPaletteValues(viewer, {}, {1, 0, 0, 1}, {5, 5});
        const longRect pane = viewer->chart.frame;
        if (AddChart(viewer, 24, "sites") != 1) std::abort();
        SetSelectionLists(viewer, {{id + 2}, {id + 3}});
        SetVariablePicks(viewer, id + 2, id + 3);
        viewer->chart.frame = pane;
        if (JoinChartsThematically(viewer, {0, 1}) != 1) std::abort();
        RunTheScreenPass(viewer);
    }
};

void GroupIntoImage(benchmark::State& state)
{
    const long n = state.range(0);
    GroupPage& page = viewerbench::KeptPage<GroupPage>(n, [n] { return std::make_unique<GroupPage>(n); });
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer, n);
}

void GroupIntoPDF(benchmark::State& state)
{
    const long n = state.range(0);
    GroupPage& page = viewerbench::KeptPage<GroupPage>(n, [n] { return std::make_unique<GroupPage>(n); });
    state.counters["PDF_MB"] =
        viewerbench::TimeThePrintPassIntoPDF(state, page.viewer, BenchFolderFor("thematic") + "/group.pdf", n) / 1e6;
}

#define GROUP_SIZES RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK(GroupIntoImage)->GROUP_SIZES;
BENCHMARK(GroupIntoPDF)->GROUP_SIZES;

// Chart 104: N rows of a query range and two target ranges (bands, target at the bottom,
// data order, chart colours). Expected growth: linear in N.
std::vector<HeadlessColumn> AlignmentRows(long n)
{
    uint32_t seed = 104u;
    std::vector<HeadlessColumn> columns{{"QS", kBXSubNumbers, {}},  {"QE", kBXSubNumbers, {}},
                                        {"T1S", kBXSubNumbers, {}}, {"T1E", kBXSubNumbers, {}},
                                        {"T2S", kBXSubNumbers, {}}, {"T2E", kBXSubNumbers, {}}};
    for (long j = 0; j < n; ++j)
        for (int pair = 0; pair < 3; ++pair) {
            const long start = viewerbench::Next(&seed) % 90000;
            columns[2 * pair].values.push_back(std::to_string(start));
            columns[2 * pair + 1].values.push_back(std::to_string(start + 1 + viewerbench::Next(&seed) % 10000));
        }
    return columns;
}

struct AlignmentPage : viewerbench::BenchViewer {
    explicit AlignmentPage(long n) : BenchViewer({AlignmentRows(n)}, 800, 600)
    {
        SetChartTypeThroughGridCell(viewer, 0, 1);
        SetChartTypeByID(viewer, bxSequenceToSequenceID);
        SetSelectionLists(viewer, {{}, {2, 4}});
        SetVariablePicks(viewer, 0, 2);
        SetPaletteValues(viewer, {}, {}, {1, 1, 1, 1});
        RunTheScreenPass(viewer);
    }
};

void AlignmentIntoImage(benchmark::State& state)
{
    const long n = state.range(0);
    AlignmentPage& page = viewerbench::KeptPage<AlignmentPage>(n, [n] { return std::make_unique<AlignmentPage>(n); });
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer, n);
}

void AlignmentIntoPDF(benchmark::State& state)
{
    const long n = state.range(0);
    AlignmentPage& page = viewerbench::KeptPage<AlignmentPage>(n, [n] { return std::make_unique<AlignmentPage>(n); });
    state.counters["PDF_MB"] =
        viewerbench::TimeThePrintPassIntoPDF(state, page.viewer, BenchFolderFor("thematic") + "/alignment.pdf", n) / 1e6;
}

#define ALIGNMENT_SIZES RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK(AlignmentIntoImage)->ALIGNMENT_SIZES;
BENCHMARK(AlignmentIntoPDF)->ALIGNMENT_SIZES;

}  // namespace
