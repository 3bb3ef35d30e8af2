// The pie, glyph, spider, multiple series and bubble charts through the viewer's whole print
// pass, as a print or a PDF export runs it, into an 800 x 600 image and into a PDF file
// (its size a counter):
// - chart 14, one three-slice pie per row at its X-Y point, 10 % of the rows selected, and
//   chart 117, three bars per row, at N = 10^4, 10^5, 10^6 rows (linear in N);
// - chart 13, 101 objects (the most a pie takes) over 1, 10 and 50 glyph variables, and its
//   click selection (the drawing that applies a pending click, two runs);
// - chart 32, 360 objects over 3, 40 and 100 axes in types 2, 3 and 7 with the backdrop;
// - charts 75 and 79, 4,000 objects over 2 and 20 series, a column and an area kind;
// - chart 7, bubbles at N = 10^4, 10^5, 10^6 in types 1 and 2 with lines 2 and 10 % of the
//   rows selected (linear in N).
// Rows come from the benchmarks' fixed seeds; bench/peers/pie_peers.py draws the same rows.
#include "bench/BenchFiles.h"
#include "ViewerBench.h"
#include "viewer/records/ChartTypeTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Columns x and y uniform in 0 … 100 and `extra` columns v0, v1 … of values in 1 … 100
// (two decimals), `rows` rows, from one seed.
std::vector<HeadlessColumn> PieBenchColumns(long rows, int extra, uint32_t seed)
{
    std::vector<HeadlessColumn> columns = viewerbench::UniformXY(rows, seed);
    char text[32];
    for (int k = 0; k < extra; ++k) {
        HeadlessColumn c{"v" + std::to_string(k), kBXSubNumbers, {}};
        c.values.reserve(static_cast<size_t>(rows));
        for (long i = 0; i < rows; ++i) {
            std::snprintf(text, sizeof text, "%.2f", 1 + viewerbench::Next(&seed) % 9900 / 100.0);
            c.values.emplace_back(text);
        }
        columns.push_back(std::move(c));
    }
    return columns;
}

// The one page these benchmarks keep, whatever its kind: a new key deletes the page before
// it (two viewers of these kinds left alive together are not what is measured, and their
// teardown at exit is not either). Making a page of 10^6 rows is not what is timed.
struct PieBenchKept {
    std::shared_ptr<void> page;
    std::string key;
};
PieBenchKept& ThePieBenchPage()
{
    static PieBenchKept kept;
    return kept;
}
template <typename Page, typename Make> Page& PieBenchPage(const std::string& key, Make make)
{
    PieBenchKept& kept = ThePieBenchPage();
    if (!kept.page || kept.key != key) {
        kept.page.reset();
        kept.key = key;
        kept.page = std::shared_ptr<Page>(make());
    }
    return *static_cast<Page*>(kept.page.get());
}

// Every tenth row selected, then the screen pass that places the chart on its page.
void SelectATenthAndPlace(BXGraphicsViewerWindow* viewer, long rows)
{
    std::vector<long> selected;
    for (long i = 0; i < rows; i += 10) selected.push_back(i);
    SetSelectedRows(viewer, selected);
    RunTheScreenPass(viewer);
}

std::vector<long> PieBenchRange(long first, long count)
{
    std::vector<long> out;
    for (long k = 0; k < count; ++k) out.push_back(first + k);
    return out;
}

// Glyphs at X-Y points: chart 14 (pies) or 117 (bars) of v0, v1, v2 at (x, y).
struct GlyphPage : viewerbench::BenchViewer {
    GlyphPage(long n, int chartType) : BenchViewer({PieBenchColumns(n, 3, 31)}, 800, 600)
    {
        if (!SetChartTypeThroughGridCell(viewer, 3, chartType == bxPieScatterID ? 5 : 7)) std::abort();
        if (chartType == bxBarScatterID) SetChartTypeByID(viewer, bxBarScatterID);
        SetPaletteValues(viewer, {0, 1}, {0, 0, 0}, {1});
        SetSelectionLists(viewer, {{}, {}, {2, 3, 4}});
        SetVariablePicks(viewer, 0, 1, 2);
        SelectATenthAndPlace(viewer, n);
    }
};

GlyphPage& GlyphPageFor(long n, int chartType)
{
    return PieBenchPage<GlyphPage>("glyphs " + std::to_string(n) + " " + std::to_string(chartType),
                                   [n, chartType] { return std::make_unique<GlyphPage>(n, chartType); });
}

void GlyphsIntoPDF(benchmark::State& state, int chartType)
{
    const long n = state.range(0);
    const double bytes = viewerbench::TimeThePrintPassIntoPDF(state, GlyphPageFor(n, chartType).viewer,
                                                              BenchFolderFor("pies") + "/glyphs.pdf", n);
    state.counters["PDF_MB"] = bytes / 1e6;
    state.counters["bytes_per_glyph"] = bytes / static_cast<double>(n);
}

void GlyphsIntoImage(benchmark::State& state, int chartType)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, GlyphPageFor(n, chartType).viewer, n);
}

#define PIE_ROW_SIZES RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK_CAPTURE(GlyphsIntoPDF, scatter_pies_14, bxPieScatterID)->PIE_ROW_SIZES;
BENCHMARK_CAPTURE(GlyphsIntoImage, scatter_pies_14, bxPieScatterID)->PIE_ROW_SIZES;
BENCHMARK_CAPTURE(GlyphsIntoPDF, scatter_bars_117, bxBarScatterID)->PIE_ROW_SIZES;
BENCHMARK_CAPTURE(GlyphsIntoImage, scatter_bars_117, bxBarScatterID)->PIE_ROW_SIZES;

// Chart 13: 101 objects, one pie per glyph variable.
struct PieGridPage : viewerbench::BenchViewer {
    explicit PieGridPage(int glyphs) : BenchViewer({PieBenchColumns(101, glyphs, 37)}, 800, 600)
    {
        if (!SetChartTypeThroughGridCell(viewer, 3, 1)) std::abort();
        SetPaletteValues(viewer, {0, 10, 0}, {0, 0, 0, 0}, {1, 2, 1});
        SetSelectionLists(viewer, {PieBenchRange(2, glyphs)});
        SetVariablePicks(viewer, 2, -1);
        RunTheScreenPass(viewer);
    }
};

PieGridPage& PieGridPageFor(int glyphs)
{
    return PieBenchPage<PieGridPage>("grid " + std::to_string(glyphs),
                                     [glyphs] { return std::make_unique<PieGridPage>(glyphs); });
}

void PieGridIntoImage(benchmark::State& state)
{
    const int glyphs = static_cast<int>(state.range(0));
    viewerbench::TimeThePrintPassIntoImage(state, PieGridPageFor(glyphs).viewer, 101L * glyphs);
}
BENCHMARK(PieGridIntoImage)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

void PieGridIntoPDF(benchmark::State& state)
{
    const int glyphs = static_cast<int>(state.range(0));
    const double bytes = viewerbench::TimeThePrintPassIntoPDF(state, PieGridPageFor(glyphs).viewer,
                                                              BenchFolderFor("pies") + "/grid.pdf", 101L * glyphs);
    state.counters["PDF_MB"] = bytes / 1e6;
}
BENCHMARK(PieGridIntoPDF)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// The screen drawing that applies a click on the first pie: the selection run and the run
// that draws it.
void PieGridClickSelection(benchmark::State& state)
{
    PieGridPage& page = PieGridPageFor(static_cast<int>(state.range(0)));
    BXGraphicsViewerWindow* viewer = page.viewer;
    const longRect f = viewer->chart.frame;
    const int16_t h = static_cast<int16_t>(f.left + (f.right - f.left) / 20),
                  v = static_cast<int16_t>(f.top + (f.bottom - f.top) / 20);
    for (auto _ : state) {
        viewer->StoreThePendingChartSelection(Rect{static_cast<int16_t>(v - 2), static_cast<int16_t>(h - 2),
                                                   static_cast<int16_t>(v + 2), static_cast<int16_t>(h + 2)},
                                              0, 0, 0);
        RunTheScreenPass(viewer);
    }
    state.SetItemsProcessed(state.iterations() * 101 * state.range(0));
}
BENCHMARK(PieGridClickSelection)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Chart 32: 360 objects over `axes` axes, in `type` with the backdrop.
struct SpiderPage : viewerbench::BenchViewer {
    SpiderPage(int axes, int type) : BenchViewer({PieBenchColumns(360, axes, 41)}, 800, 600)
    {
        if (!SetChartTypeThroughGridCell(viewer, 6, 1)) std::abort();
        viewer->chart.spiderAxis.backdrop = 1;
        SetPaletteValues(viewer, {}, {0, 1}, {type});
        SetSelectionLists(viewer, {PieBenchRange(2, axes)});
        SetVariablePicks(viewer, 2, -1);
        RunTheScreenPass(viewer);
    }
};

void SpiderIntoImage(benchmark::State& state, int type)
{
    const int axes = static_cast<int>(state.range(0));
    SpiderPage& page = PieBenchPage<SpiderPage>("spider " + std::to_string(axes) + " " + std::to_string(type),
                                                [axes, type] { return std::make_unique<SpiderPage>(axes, type); });
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer, 360L * axes);
}
#define SPIDER_AXES Arg(3)->Arg(40)->Arg(100)->Unit(benchmark::kMillisecond)
BENCHMARK_CAPTURE(SpiderIntoImage, type_2, 2)->SPIDER_AXES;
BENCHMARK_CAPTURE(SpiderIntoImage, type_3, 3)->SPIDER_AXES;
BENCHMARK_CAPTURE(SpiderIntoImage, type_7, 7)->SPIDER_AXES;

// Charts 75 and 79: 4,000 objects over `series` series against the category x, in the
// "Type:" item given (1 columns, 2 area).
struct SeriesBandsPage : viewerbench::BenchViewer {
    SeriesBandsPage(int chartType, int series, int item) : BenchViewer({PieBenchColumns(4000, series, 43)}, 800, 600)
    {
        if (!SetChartTypeThroughGridCell(viewer, 5, chartType == bxNormalizedBarSeries ? 1 : 2)) std::abort();
        SetPaletteValues(viewer, {0.25, 0.2}, {0, 0, 1}, {item, 1, 2, 1});
        SetSelectionLists(viewer, {PieBenchRange(2, series)});
        SetVariablePicks(viewer, 2, 0);
        RunTheScreenPass(viewer);
    }
};

void SeriesBandsIntoImage(benchmark::State& state, int chartType, int item)
{
    const int series = static_cast<int>(state.range(0));
    SeriesBandsPage& page = PieBenchPage<SeriesBandsPage>(
        "bands " + std::to_string(chartType) + " " + std::to_string(series) + " " + std::to_string(item),
        [chartType, series, item] { return std::make_unique<SeriesBandsPage>(chartType, series, item); });
    viewerbench::TimeThePrintPassIntoImage(state, page.viewer, 4000L * series);
}
#define SERIES_COUNTS Arg(2)->Arg(20)->Unit(benchmark::kMillisecond)
BENCHMARK_CAPTURE(SeriesBandsIntoImage, columns_75, bxNormalizedBarSeries, 1)->SERIES_COUNTS;
BENCHMARK_CAPTURE(SeriesBandsIntoImage, area_75, bxNormalizedBarSeries, 2)->SERIES_COUNTS;
BENCHMARK_CAPTURE(SeriesBandsIntoImage, bars_79, bxNormalizedBarSeriesVerticalVersion, 1)->SERIES_COUNTS;
BENCHMARK_CAPTURE(SeriesBandsIntoImage, area_79, bxNormalizedBarSeriesVerticalVersion, 2)->SERIES_COUNTS;

// Chart 7: bubbles at (x, y) sized by v0, of `type`, one line through all (lines 2).
struct BubblePage : viewerbench::BenchViewer {
    BubblePage(long n, int type) : BenchViewer({PieBenchColumns(n, 1, 47)}, 800, 600)
    {
        if (!SetChartTypeThroughGridCell(viewer, 0, 11)) std::abort();
        SetPaletteValues(viewer, {1}, {0, 0, 0}, {type, 1, 2});
        SetVariablePicks(viewer, 0, 1, 2);
        SelectATenthAndPlace(viewer, n);
    }
};

BubblePage& BubblePageFor(long n, int type)
{
    return PieBenchPage<BubblePage>("bubbles " + std::to_string(n) + " " + std::to_string(type),
                                    [n, type] { return std::make_unique<BubblePage>(n, type); });
}

void BubblesIntoImage(benchmark::State& state, int type)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, BubblePageFor(n, type).viewer, n);
}

void BubblesIntoPDF(benchmark::State& state, int type)
{
    const long n = state.range(0);
    const double bytes = viewerbench::TimeThePrintPassIntoPDF(state, BubblePageFor(n, type).viewer,
                                                              BenchFolderFor("pies") + "/bubbles.pdf", n);
    state.counters["PDF_MB"] = bytes / 1e6;
    state.counters["bytes_per_bubble"] = bytes / static_cast<double>(n);
}
BENCHMARK_CAPTURE(BubblesIntoImage, type_1_lines_2, 1)->PIE_ROW_SIZES;
BENCHMARK_CAPTURE(BubblesIntoImage, type_2_lines_2, 2)->PIE_ROW_SIZES;
BENCHMARK_CAPTURE(BubblesIntoPDF, type_1_lines_2, 1)->PIE_ROW_SIZES;

}  // namespace
