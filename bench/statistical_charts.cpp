// The statistical charts through the viewer's print pass, into an 800 x 600 image and into
// a PDF (its bytes as a counter), fixed seed:
// - the heat map (chart 129) of N objects x 10 variables, unordered and ordered by mean on
//   both axes (expected: linear in N beyond the sorts' share), N = 10^4 and 10^5;
// - the heat map with its objects clustered (group average) at 500, 1,000 and 2,000 objects
//   x 10 variables (distance matrix and linkage: fitted against N^2);
// - the Kaplan-Meier chart (51) of two groups of N summarised rows each, N = 10^4 and 10^5.
#include <benchmark/benchmark.h>

#include "app/application/GlobalApplicationClass.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace statistical_charts_bench {

cairo_status_t CountBytes(void* closure, const unsigned char*, unsigned int length)
{
    *static_cast<double*>(closure) += length;
    return CAIRO_STATUS_SUCCESS;
}

// A viewer over its worksheet, kept for the whole run: the window system's queues are gone
// by the time static objects would be destroyed at exit.
struct ChartBench {
    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;
};

void MakeTheApplication()
{
    static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made) std::abort();
    static const bool once = [] {
        menutest::LoadTheFixedMenus();
        EnsureTheApplicationsDefaultAxisRecords();
        TheGlobalApplicationClass->SetupTheSymbols();
        return true;
    }();
    (void)once;
}

// A viewer over the columns with chart `type` and list 0 of every column.
ChartBench* Viewer(std::vector<HeadlessColumn> columns, int type)
{
    MakeTheApplication();
    auto* b = new ChartBench;
    const long n = static_cast<long>(columns.size());
    b->source = new HeadlessWorksheet("Bench", columns);
    int status = 0;
    b->viewer = MakeHeadlessViewerOfSize({b->source}, &status, 900, 700);
    if (!b->viewer || SetChartTypeThroughGridCell(b->viewer, 0, 1) != 1) std::abort();
    SetChartTypeByID(b->viewer, type);
    std::vector<long> all;
    for (long k = 0; k < n; ++k) all.push_back(k);
    if (SetSelectionLists(b->viewer, {all}) != 1) std::abort();
    b->viewer->chart.legendOn = 0;
    for (int i = 0; i < 256; i++)
        b->viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>((255 - i) * 257)};
    // The first screen drawing lays the chart's pane out on the page.
    (void)RunTheScreenPass(b->viewer);
    return b;
}

ChartBench* HeatMapOf(long objects)
{
    static std::map<long, ChartBench*> made;
    auto& slot = made[objects];
    if (!slot) {
        std::vector<HeadlessColumn> columns(10);
        uint32_t seed = 129;
        for (int k = 0; k < 10; ++k) {
            columns[k].name = "v" + std::to_string(k);
            columns[k].values.reserve(static_cast<size_t>(objects));
            for (long o = 0; o < objects; ++o) {
                seed = seed * 1664525u + 1013904223u;
                columns[k].values.push_back(std::to_string((seed >> 8) % 100000 / 100.0 + k));
            }
        }
        slot = Viewer(columns, 129);
    }
    return slot;
}

ChartBench* KaplanMeierOf(long rows)
{
    static std::map<long, ChartBench*> made;
    auto& slot = made[rows];
    if (!slot) {
        std::vector<HeadlessColumn> columns;
        uint32_t seed = 51;
        for (const char* g : {"A", "B"}) {
            HeadlessColumn t{std::string(g) + "_Time"}, n{std::string(g) + "_Number"}, w{std::string(g) + "_Censor"},
                d{std::string(g) + "_Event"};
            long atRisk = 3 * rows;
            for (long i = 0; i < rows; ++i) {
                seed = seed * 1664525u + 1013904223u;
                const long censored = (seed >> 9) % 2, events = 1 + (seed >> 12) % 2;
                t.values.push_back(std::to_string(i + 1));
                n.values.push_back(std::to_string(atRisk));
                w.values.push_back(std::to_string(censored));
                d.values.push_back(std::to_string(events));
                atRisk -= censored + events;
            }
            for (auto* c : {&t, &n, &w, &d}) columns.push_back(*c);
        }
        slot = Viewer(columns, 51);
        SetPaletteValues(slot->viewer, {}, {1}, {});
    }
    return slot;
}

void PrintIt(benchmark::State& state, BXGraphicsViewerWindow* viewer, bool pdf, long items)
{
    double bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        cairo_surface_t* surface = pdf ? cairo_pdf_surface_create_for_stream(CountBytes, &bytes, 800, 600)
                                       : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
        benchmark::DoNotOptimize(RunThePrintPass(viewer, surface, 800, 600));
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }
    state.SetComplexityN(items);
    state.SetItemsProcessed(state.iterations() * items);
    if (pdf) state.counters["PDF_bytes"] = bytes;
}

void HeatMap(benchmark::State& state, int order, bool pdf)
{
    BXGraphicsViewerWindow* v = HeatMapOf(state.range(0))->viewer;
    SetPaletteValues(v, {0.2, 0.2}, {0, 0, 0, 0, 0}, {order, order, 1, 1, 1});
    PrintIt(state, v, pdf, state.range(0));
}

void HeatMapUnorderedIntoImage(benchmark::State& s) { HeatMap(s, 1, false); }
void HeatMapUnorderedIntoPDF(benchmark::State& s) { HeatMap(s, 1, true); }
void HeatMapByMeanIntoImage(benchmark::State& s) { HeatMap(s, 4, false); }
void HeatMapByMeanIntoPDF(benchmark::State& s) { HeatMap(s, 4, true); }
void HeatMapClusteredIntoImage(benchmark::State& state)
{
    BXGraphicsViewerWindow* v = HeatMapOf(state.range(0))->viewer;
    SetPaletteValues(v, {0.2, 0.2}, {0, 0, 0, 0, 0}, {1, 13, 1, 1, 1});
    PrintIt(state, v, false, state.range(0));
}
void KaplanMeier(benchmark::State& state, bool pdf)
{
    PrintIt(state, KaplanMeierOf(state.range(0))->viewer, pdf, state.range(0));
}
void KaplanMeierIntoImage(benchmark::State& s) { KaplanMeier(s, false); }
void KaplanMeierIntoPDF(benchmark::State& s) { KaplanMeier(s, true); }

BENCHMARK(HeatMapUnorderedIntoImage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(HeatMapUnorderedIntoPDF)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(HeatMapByMeanIntoImage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(HeatMapByMeanIntoPDF)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(HeatMapClusteredIntoImage)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);
BENCHMARK(KaplanMeierIntoImage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(KaplanMeierIntoPDF)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace statistical_charts_bench
