// The statistical charts through the viewer's print pass, into an 800 x 600 image and into
// a PDF (its bytes as a counter), fixed seed:
// - the heat map (chart 129) of N objects x 10 variables, unordered and ordered by mean on
//   both axes (expected: linear in N beyond the sorts' share), N = 10^4 and 10^5;
// - the heat map with its objects clustered (group average) at 500, 1,000 and 2,000 objects
//   x 10 variables (distance matrix and linkage: fitted against N^2);
// - the Kaplan-Meier chart (51) of two groups of N summarised rows each, N = 10^4 and 10^5;
// - the cluster dendrogram (31) of 500, 1,000 and 2,000 objects x 10 variables (its bound;
//   distance matrix and linkage: the fit picks the power of N);
// - the logistic regression chart (115) of N objects, with X alone and with three added
//   variables (eight curves), objects at their predictions, 10 % selected, N = 10^4, 10^5
//   and 10^6 (expected: linear in N times the fit's iterations);
// - the ROC chart (116) of N objects, one curve with its object markers and two paired
//   curves, 10 % selected, N = 10^4, 10^5 and 10^6 (expected: N log N, the sort of the scores);
// - the summary table's paired comparison of two ROC areas of N objects (both curves, the
//   correlations of the scores among positives and among negatives by Pearson's r or
//   Kendall's tau, DeLong's correlation of the areas, z and p), N = 10^4, 10^5 and 10^6:
//   the table is made only by a screen drawing on request, so it is timed apart.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "bench/PortSurfaces.h"
#include "app/application/GlobalApplicationClass.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "charts/statcharts/RocStatistics.h"
#include "foundation/globals/GlobalFlags.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace statistical_charts_bench {

// A viewer over its worksheet, kept for the whole run: the window system's queues are gone
// by the time static objects would be destroyed at exit.
struct ChartBench {
    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;
};

void MakeTheApplication()
{
    EnsureGlobalsAndApplication();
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

// Every tenth row selected.
void SelectATenth(BXGraphicsViewerWindow* viewer, long rows)
{
    std::vector<long> selected;
    for (long r = 0; r < rows; r += 10) selected.push_back(r);
    SetSelectedRows(viewer, selected);
}

ChartBench* DendrogramOf(long objects)
{
    static std::map<long, ChartBench*> made;
    auto& slot = made[objects];
    if (!slot) {
        std::vector<HeadlessColumn> columns(10);
        uint32_t seed = 31;
        for (int k = 0; k < 10; ++k) {
            columns[k].name = "v" + std::to_string(k);
            for (long o = 0; o < objects; ++o) {
                seed = seed * 1664525u + 1013904223u;
                columns[k].values.push_back(std::to_string((seed >> 8) % 100000 / 100.0));
            }
        }
        slot = Viewer(columns, 31);
        SetVariablePicks(slot->viewer, 0, 1);
        slot->viewer->chart.clusterOptions[0] = 1;   // object markers
        slot->viewer->chart.clusterOptions[1] = 1;   // Euclidean distance
        SetPaletteValues(slot->viewer, {}, {1, 0, 0}, {1});
    }
    return slot;
}

// X, a 0/1 outcome drawn from a logistic model of X, A (0/1), B and C.
ChartBench* LogisticOf(long objects)
{
    static std::map<long, ChartBench*> made;
    auto& slot = made[objects];
    if (!slot) {
        HeadlessColumn x{"X"}, y{"Y"}, a{"A"}, b{"B"}, c{"C"};
        uint32_t seed = 115;
        auto uniform = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return ((seed >> 8) + 0.5) / 16777216.0;
        };
        for (long o = 0; o < objects; ++o) {
            const double xv = uniform() * 10, av = uniform() < 0.5 ? 0 : 1, bv = uniform() * 4, cv = uniform() * 2 - 1;
            const double eta = -3 + 0.6 * xv + 0.8 * av - 0.3 * bv + 0.5 * cv;
            x.values.push_back(std::to_string(xv));
            y.values.push_back(uniform() < 1 / (1 + std::exp(-eta)) ? "1" : "0");
            a.values.push_back(av ? "1" : "0");
            b.values.push_back(std::to_string(bv));
            c.values.push_back(std::to_string(cv));
        }
        slot = Viewer({x, y, a, b, c}, 115);
        SetVariablePicks(slot->viewer, 0, 1);
        if (SetSelectionLists(slot->viewer, {{}, {}, {2, 3, 4}}) != 1) std::abort();
        SelectATenth(slot->viewer, objects);
    }
    return slot;
}

// Two scores of one 0/1 state, the second a noisier reading of the first.
ChartBench* RocOf(long objects)
{
    static std::map<long, ChartBench*> made;
    auto& slot = made[objects];
    if (!slot) {
        HeadlessColumn test{"Test"}, state{"State"}, second{"Second"};
        uint32_t seed = 116;
        auto uniform = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return ((seed >> 8) + 0.5) / 16777216.0;
        };
        for (long o = 0; o < objects; ++o) {
            const bool positive = uniform() < 0.4;
            const double score = uniform() * 10 + (positive ? 2 : 0);
            test.values.push_back(std::to_string(score));
            state.values.push_back(positive ? "1" : "0");
            second.values.push_back(std::to_string(score + uniform() * 6 - 3));
        }
        slot = Viewer({test, state, second}, 116);
        SelectATenth(slot->viewer, objects);
    }
    return slot;
}

void PrintIt(benchmark::State& state, BXGraphicsViewerWindow* viewer, bool pdf, long items)
{
    double bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        cairo_surface_t* surface = pdf ? cairo_pdf_surface_create_for_stream(CountBenchPdfBytes, &bytes, 800, 600)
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
void Dendrogram(benchmark::State& state, bool pdf)
{
    PrintIt(state, DendrogramOf(state.range(0))->viewer, pdf, state.range(0));
}
void DendrogramIntoImage(benchmark::State& s) { Dendrogram(s, false); }
void DendrogramIntoPDF(benchmark::State& s) { Dendrogram(s, true); }
// "Use:" 1 (X alone) or 2 (X and the added variables), probability scale, objects at
// their predictions.
void Logistic(benchmark::State& state, int use, bool pdf)
{
    BXGraphicsViewerWindow* v = LogisticOf(state.range(0))->viewer;
    SetPaletteValues(v, {}, {1, 1}, {1, use, 3});
    PrintIt(state, v, pdf, state.range(0));
}
void LogisticOnePredictorIntoImage(benchmark::State& s) { Logistic(s, 1, false); }
void LogisticOnePredictorIntoPDF(benchmark::State& s) { Logistic(s, 1, true); }
void LogisticThreeAddedIntoImage(benchmark::State& s) { Logistic(s, 2, false); }
void LogisticThreeAddedIntoPDF(benchmark::State& s) { Logistic(s, 2, true); }
// One curve with the diagonal and object markers, or two paired curves over one state.
void Roc(benchmark::State& state, bool paired, bool pdf)
{
    BXGraphicsViewerWindow* v = RocOf(state.range(0))->viewer;
    if (paired) {
        SetVariablePicks(v, 0, 1, 2, 1);
        SetPaletteValues(v, {}, {1, 0, 0, 0}, {3, 1});
    } else {
        SetVariablePicks(v, 0, 1);
        SetPaletteValues(v, {}, {1, 1, 0, 0}, {1, 1});
    }
    PrintIt(state, v, pdf, state.range(0));
}
void RocOneCurveIntoImage(benchmark::State& s) { Roc(s, false, false); }
void RocOneCurveIntoPDF(benchmark::State& s) { Roc(s, false, true); }
void RocTwoPairedIntoImage(benchmark::State& s) { Roc(s, true, false); }
void RocTwoPairedIntoPDF(benchmark::State& s) { Roc(s, true, true); }
// The two scores and the state of RocOf, as arrays; the curves built, then compared.
void RocPairedComparison(benchmark::State& state, int dataKind)
{
    const long n = state.range(0);
    std::vector<double> test(n), second(n), positive(n);
    uint32_t seed = 116;
    auto uniform = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return ((seed >> 8) + 0.5) / 16777216.0;
    };
    for (long o = 0; o < n; ++o) {
        positive[o] = uniform() < 0.4 ? 1 : 0;
        test[o] = uniform() * 10 + 2 * positive[o];
        second[o] = test[o] + uniform() * 6 - 3;
    }
    double z = 0;
    for (auto _ : state) {
        roc::Curve one, two;
        roc::BuildTheCurve(test.data(), positive.data(), n, false, &one);
        roc::BuildTheCurve(second.data(), positive.data(), n, false, &two);
        roc::SummaryInput in;
        in.a1 = one.area;
        in.a2 = two.area;
        in.comparison = 2;
        in.dataKind = dataKind;
        in.test1 = test.data();
        in.test2 = second.data();
        in.state1 = in.state2 = positive.data();
        in.n1 = in.n2 = n;
        const roc::Summary s = roc::SummariseTheAreas(in);
        if (s.kind != roc::kPairedTable) std::abort();
        z = s.z;
    }
    state.counters["z"] = z;
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
void RocPairedComparisonPearson(benchmark::State& s) { RocPairedComparison(s, 1); }
void RocPairedComparisonKendall(benchmark::State& s) { RocPairedComparison(s, 2); }

BENCHMARK(HeatMapUnorderedIntoImage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(HeatMapUnorderedIntoPDF)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(HeatMapByMeanIntoImage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(HeatMapByMeanIntoPDF)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(HeatMapClusteredIntoImage)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);
BENCHMARK(KaplanMeierIntoImage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(KaplanMeierIntoPDF)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(DendrogramIntoImage)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(DendrogramIntoPDF)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(LogisticOnePredictorIntoImage)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(LogisticOnePredictorIntoPDF)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(LogisticThreeAddedIntoImage)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(LogisticThreeAddedIntoPDF)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(RocOneCurveIntoImage)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(RocOneCurveIntoPDF)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(RocTwoPairedIntoImage)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(RocPairedComparisonPearson)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(RocPairedComparisonKendall)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(RocTwoPairedIntoPDF)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace statistical_charts_bench
