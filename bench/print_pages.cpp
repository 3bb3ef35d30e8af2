// Printing a window of 100 pages, each drawing its number, into a PDF file through the
// whole page loop (page format, settings, one QuickDraw page port per page, the file
// written at the end); the rate is pages per second.
#include "BenchFiles.h"

#include "app/window/BaseWindow.h"

#include <benchmark/benchmark.h>

namespace {

class HundredPageWindow : public BaseWindow {
public:
    long DetermineNumberOfPagesInDoc(PMRect) override { return 100; }
};

void BM_ExportHundredPagesAsPDF(benchmark::State& state)
{
    HundredPageWindow window;
    FSSpec file = BenchFileSpec(BenchFolder() + "/pages.pdf");
    for (auto _ : state) benchmark::DoNotOptimize(window.ExportTheWIndowAsPDF(&file));
    state.counters["pages"] = benchmark::Counter(100, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ExportHundredPagesAsPDF)->Unit(benchmark::kMillisecond);

} // namespace
