// The X-Y scatter through the viewer's whole print pass, as a print or a PDF export runs it:
// a worksheet of N rows (x and y uniform in 0 … 100, fixed seed) printed into a PDF file and
// into an 800 x 600 image, with markers of one style, with 10 % of the rows selected
// (halos), with line mode 2 (the X sort and the one-pixel thinning) and with area mode 7
// over 10 groups (ten worksheets, one hull each); and the screen pass at 10^5 rows.
// Expected growth: linear in N (one marker style keeps the page's fill batch unbroken, so
// the PDF's bytes per point stay the same; the file's size is reported as a counter).
// N = 10^4, 10^5, 10^6.
#include "bench/BenchFiles.h"
#include "ViewerBench.h"

#include <benchmark/benchmark.h>

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

enum class Look { Markers, Halos, LineMode2, AreaMode7 };

// N rows over `groups` worksheets, one seed each.
std::vector<std::vector<HeadlessColumn>> Groups(long n, int groups)
{
    std::vector<std::vector<HeadlessColumn>> sheets;
    for (int g = 0; g < groups; ++g) sheets.push_back(viewerbench::UniformXY(n / groups, 20u + static_cast<uint32_t>(g)));
    return sheets;
}

// Chart 24 over the groups; with `selected`, every tenth row is selected.
struct ScatterPage : viewerbench::BenchViewer {
    ScatterPage(long n, int groups, bool selected) : BenchViewer(Groups(n, groups), 800, 600)
    {
        ShowTheScatter();
        if (selected) {
            std::vector<long> rows;
            for (long i = 0; i < n; i += 10) rows.push_back(i);
            SetSelectedRows(viewer, rows);
            RunTheScreenPass(viewer);
        }
    }
};

// The page of one size and look, kept while the benchmarks of that size and look run:
// building 10^6 rows is not what is timed.
ScatterPage& PageFor(long n, Look look)
{
    return viewerbench::KeptPage<ScatterPage>(std::pair<long, int>{n, static_cast<int>(look)}, [n, look] {
        auto page = std::make_unique<ScatterPage>(n, look == Look::AreaMode7 ? 10 : 1, look == Look::Halos);
        if (look == Look::LineMode2) SetPaletteValues(page->viewer, {}, {0, 0}, {2, 1});
        if (look == Look::AreaMode7) SetPaletteValues(page->viewer, {}, {0, 0}, {1, 7});
        return page;
    });
}

void PrintIntoPDF(benchmark::State& state, Look look)
{
    const long n = state.range(0);
    ScatterPage& page = PageFor(n, look);
    const double bytes =
        viewerbench::TimeThePrintPassIntoPDF(state, page.viewer, BenchFolderFor("scatter") + "/passes.pdf", n);
    state.counters["PDF_MB"] = bytes / 1e6;
    state.counters["bytes_per_point"] = bytes / static_cast<double>(n);
}

void PrintIntoImage(benchmark::State& state, Look look)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, PageFor(n, look).viewer, n);
}

#define SCATTER_SIZES RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK_CAPTURE(PrintIntoPDF, markers, Look::Markers)->SCATTER_SIZES;
BENCHMARK_CAPTURE(PrintIntoImage, markers, Look::Markers)->SCATTER_SIZES;
BENCHMARK_CAPTURE(PrintIntoPDF, halos_10pc, Look::Halos)->SCATTER_SIZES;
BENCHMARK_CAPTURE(PrintIntoImage, halos_10pc, Look::Halos)->SCATTER_SIZES;
BENCHMARK_CAPTURE(PrintIntoPDF, line_mode_2, Look::LineMode2)->SCATTER_SIZES;
BENCHMARK_CAPTURE(PrintIntoImage, line_mode_2, Look::LineMode2)->SCATTER_SIZES;
BENCHMARK_CAPTURE(PrintIntoPDF, area_mode_7_10_groups, Look::AreaMode7)->SCATTER_SIZES;
BENCHMARK_CAPTURE(PrintIntoImage, area_mode_7_10_groups, Look::AreaMode7)->SCATTER_SIZES;

void ScreenPass(benchmark::State& state)
{
    ScatterPage& page = PageFor(state.range(0), Look::Markers);
    for (auto _ : state) RunTheScreenPass(page.viewer);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ScreenPass)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
