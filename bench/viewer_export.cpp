// What leaves a viewer, through each command's own path: chart 24 over a worksheet of N
// rows (x and y uniform in 0 … 100, fixed seed) exported through the Export sheet as a PDF
// file at 72 and 300 dots per inch and as a PNG image at 300 (the page picture pass and the
// file written), through File > Export as PDF (every page as it prints), printed to a PDF
// file through the print loop, and copied whole to the clipboard (PDF at the clipboard's
// 300 dots per inch); the file choosers and the print dialog are answered into a temporary
// folder. Expected growth: linear in N (one pass over the points per output; the PNG's
// pixels are fixed by the page). N = 10^4, 10^5, 10^6. The peers draw the same points to
// PDF beside it: bench/peers/scatter_pdf.py.
#include "bench/BenchFiles.h"
#include "ViewerBench.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>
#include <string>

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

// One command that writes its file through a scripted answer, timed whole.
void TimeTheWrittenFile(benchmark::State& state, const char* file, const char* nothing, void (*script)(std::string),
                        void (*command)(BXGraphicsViewerWindow*))
{
    const long n = state.range(0);
    viewerbench::TimeTheWrittenFile(state, PageFor(n).viewer, BenchFolderFor("export") + "/" + file, nothing, script,
                                    command, n);
}

// File > Export as PDF: every page drawn as it prints into one file.
void ExportAllPages(benchmark::State& state)
{
    TimeTheWrittenFile(state, "pages.pdf", "nothing was written", ScriptPutFile,
                       [](BXGraphicsViewerWindow* viewer) { viewer->DoWindowExportAllPagesAsPDF(); });
}
BENCHMARK(ExportAllPages)->EXPORT_SIZES;

// File > Print… with the dialog's answer a PDF file: the whole print loop.
void PrintThePage(benchmark::State& state)
{
    TimeTheWrittenFile(state, "printed.pdf", "nothing was printed", ScriptPrint,
                       [](BXGraphicsViewerWindow* viewer) { viewer->PrintTheWIndow(); });
}
BENCHMARK(PrintThePage)->EXPORT_SIZES;

// Edit > Copy of the whole page: the PDF the clipboard is given.
void CopyThePage(benchmark::State& state)
{
    const long n = state.range(0);
    ExportPage& page = PageFor(n);
    for (auto _ : state) page.viewer->CopyGraphicsViewerToClipboard();
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(CopyThePage)->EXPORT_SIZES;

} // namespace
