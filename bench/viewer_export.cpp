// Export of a viewer's page through the Export command's own path (the page picture pass
// and the file written), and the whole-page clipboard copy: chart 24 over a worksheet of N
// rows (x and y uniform in 0 … 100, fixed seed) exported as a PDF file at 72 and 300 dots
// per inch and as a PNG image at 300, the file chooser answered into a temporary folder;
// the copy of the page at N = 10^6. Expected growth: linear in N (one pass over the points
// per export; the PNG's pixels are fixed by the page). N = 10^4, 10^5, 10^6.
#include "bench/BenchFiles.h"
#include "ViewerBench.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

using ExportPage = viewerbench::BenchViewer;

// Building 10^6 rows is not what is timed: one page per size, kept across benchmarks.
ExportPage& PageFor(long n)
{
    return viewerbench::KeptPage<ExportPage>(n, [n] { return viewerbench::ScatterPage(n, 24, 800, 600); });
}

// format: 3 PDF, 2 image; resolution: the menu value (1 = 72, 3 = 300).
void Export(benchmark::State& state, int format, int resolution, const char* extension)
{
    const long n = state.range(0);
    ExportPage& page = PageFor(n);
    const std::string path = BenchFolderFor("export") + "/page" + extension;
    viewerbench::TimeTheExport(state, page.viewer, path, format, resolution, n);
}

#define EXPORT_SIZES RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK_CAPTURE(Export, pdf_72dpi, 3, 1, ".pdf")->EXPORT_SIZES;
BENCHMARK_CAPTURE(Export, pdf_300dpi, 3, 3, ".pdf")->EXPORT_SIZES;
BENCHMARK_CAPTURE(Export, png_300dpi, 2, 3, ".png")->EXPORT_SIZES;

void CopyThePage(benchmark::State& state)
{
    ExportPage& page = PageFor(state.range(0));
    for (auto _ : state) page.viewer->CopyGraphicsViewerToClipboard();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CopyThePage)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);

} // namespace
