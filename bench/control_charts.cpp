// The control chart 110 through the viewer's whole print pass, into a PDF file and into an
// 800 x 600 image: the individuals chart (kind 6) and the Levey-Jennings chart (kind 5)
// over N samples, the X-bar and R chart (kind 1) over N rows in subgroups of 5 sorted by
// name, the p chart (kind 8) with varying sample sizes (step limits) and the lag plot
// (kind 12); each with a category label every 1,000th sample and with none. The two rule
// engines are timed apart over N values (a print answers no rule request, by design).
// Expected growth: linear in N (the subgroup sort N log N in the number of subgroups).
// N = 10^4, 10^5, 10^6 for every kind (the subgroups keep one entry per row, so the X-bar
// and R chart's N / 5 subgroups cost memory linear in N).
#include "bench/BenchFiles.h"
#include "ViewerBench.h"

#include "charts/qc/ControlChartRules.h"
#include "viewer/records/ChartTypeTable.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Columns: 0 x (values near 100), 1 n (sizes 50 … 99), 2 d (defectives), 3 g (subgroup
// names of five rows each), 4 l (a label every 1,000th row, or none).
std::vector<HeadlessColumn> ControlColumns(long n, bool labels)
{
    HeadlessColumn x{"x", kBXSubNumbers, {}}, sizes{"n", kBXSubNumbers, {}}, d{"d", kBXSubNumbers, {}},
        g{"g", kBXSubText, {}}, l{"l", kBXSubText, {}};
    uint32_t seed = 91;
    char text[32];
    for (long i = 0; i < n; ++i) {
        std::snprintf(text, sizeof text, "%.3f", 100 + (viewerbench::Next(&seed) % 20000) / 1000.0 - 10);
        x.values.emplace_back(text);
        const uint32_t size = 50 + viewerbench::Next(&seed) % 50;
        sizes.values.emplace_back(std::to_string(size));
        d.values.emplace_back(std::to_string(viewerbench::Next(&seed) % (size / 5 + 1)));
        std::snprintf(text, sizeof text, "s%07ld", (i / 5 * 7919) % (n / 5 + 1));
        g.values.emplace_back(text);
        l.values.emplace_back(labels && i % 1000 == 0 ? "run " + std::to_string(i) : "");
    }
    return {x, sizes, d, g, l};
}

struct ControlPage : viewerbench::BenchViewer {
    ControlPage(long n, int kind, bool labels) : BenchViewer({ControlColumns(n, labels)}, 800, 600)
    {
        SetChartTypeByID(viewer, bxQCChartFamilyChartID);
        // The subgroup kinds take their subgroups from the third pick, sorted by name;
        // the others their labels.
        const bool subgroups = kind <= 4;
        SetVariablePicks(viewer, kind == 8 ? 2 : 0, 1, subgroups ? 3 : 4);
        SetPaletteValues(viewer, {3}, {0, 0, 0, 0}, {kind, subgroups ? 2 : 1, 1});
        viewer->chart.markersShown[0] = 1;
        RunTheScreenPass(viewer);
    }
};

ControlPage& ControlPageFor(long n, int kind, bool labels)
{
    return viewerbench::KeptPage<ControlPage>(std::tuple<long, int, bool>{n, kind, labels}, [n, kind, labels] {
        return std::make_unique<ControlPage>(n, kind, labels);
    });
}

void ControlPrintIntoPDF(benchmark::State& state, int kind, bool labels)
{
    const long n = state.range(0);
    ControlPage& page = ControlPageFor(n, kind, labels);
    const double bytes =
        viewerbench::TimeThePrintPassIntoPDF(state, page.viewer, BenchFolderFor("control") + "/passes.pdf", n);
    state.counters["PDF_MB"] = bytes / 1e6;
}

void ControlPrintIntoImage(benchmark::State& state, int kind, bool labels)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, ControlPageFor(n, kind, labels).viewer, n);
}

#define CONTROL_SIZES RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
#define CONTROL_KIND(name, kind)                                                        \
    BENCHMARK_CAPTURE(ControlPrintIntoPDF, name##_labels, kind, true)->CONTROL_SIZES;          \
    BENCHMARK_CAPTURE(ControlPrintIntoImage, name##_labels, kind, true)->CONTROL_SIZES;        \
    BENCHMARK_CAPTURE(ControlPrintIntoPDF, name##_no_labels, kind, false)->CONTROL_SIZES;      \
    BENCHMARK_CAPTURE(ControlPrintIntoImage, name##_no_labels, kind, false)->CONTROL_SIZES
CONTROL_KIND(individuals, kQCIndividuals);
CONTROL_KIND(levey_jennings, kQCLeveyJennings);
CONTROL_KIND(p_chart_step_limits, kQCp);
CONTROL_KIND(lag_plot, kQCLag);
CONTROL_KIND(xbar_r_by_name, kQCXBarR);

// The rule engines over N values inside zone C (a slow sine with a little noise): WECO scans
// rules 1 to 6 over all N before rule 7 fires, Westgard rule 1 and its gate.
void ControlRuleEngines(benchmark::State& state)
{
    const long n = state.range(0);
    std::vector<double> v(static_cast<size_t>(n));
    uint32_t seed = 5;
    for (long i = 0; i < n; ++i)
        v[static_cast<size_t>(i)] = 0.2 * std::sin(i * 0.37) + (viewerbench::Next(&seed) % 100) / 1000.0;
    const ControlZones z = ControlZonesInThirds(0, 3, -3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(WecoCheck(v.data(), n, z));
        benchmark::DoNotOptimize(WestgardCheck(v.data(), n, 0, 1));
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(ControlRuleEngines)->CONTROL_SIZES;

}  // namespace
