// Export of a viewer's page through the Export command's own path (the page picture pass
// and the file written), and the whole-page clipboard copy: chart 24 over a worksheet of N
// rows (x and y uniform in 0 … 100, fixed seed) exported as a PDF file at 72 and 300 dots
// per inch and as a PNG image at 300, the file chooser answered into a temporary folder;
// the copy of the page at N = 10^6. Expected growth: linear in N (one pass over the points
// per export; the PNG's pixels are fixed by the page). N = 10^4, 10^5, 10^6.
#include <benchmark/benchmark.h>

#include "app/application/GlobalApplicationClass.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewer.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct ExportPage {
    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;
    explicit ExportPage(long n)
    {
        static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
        if (!made) std::abort();
        static const bool once = [] {
            menutest::LoadTheFixedMenus();
            EnsureTheApplicationsDefaultAxisRecords();
            TheGlobalApplicationClass->SetupTheSymbols();
            EnableModalScripting(true);
            AllowHeadlessAnswers();
            return true;
        }();
        (void)once;
        uint32_t seed = 24;
        char text[32];
        HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}};
        x.values.reserve(static_cast<size_t>(n));
        y.values.reserve(static_cast<size_t>(n));
        for (long i = 0; i < n; ++i) {
            seed = seed * 1664525u + 1013904223u;
            std::snprintf(text, sizeof text, "%.2f", (seed >> 8) % 10000 / 100.0);
            x.values.emplace_back(text);
            seed = seed * 1664525u + 1013904223u;
            std::snprintf(text, sizeof text, "%.2f", (seed >> 8) % 10000 / 100.0);
            y.values.emplace_back(text);
        }
        source = new HeadlessWorksheet("Bench", {x, y});
        int status = 0;
        viewer = MakeHeadlessViewer({source}, &status);
        if (!viewer || status != 1) std::abort();
        SizeWindow(viewer->GetWindowPtr(), 800, 600, false);
        long column = -1, row = -1;
        if (!viewer->GetCoordinatesForDiaID(24, &column, &row) ||
            !SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1)))
            std::abort();
        SetVariablePicks(viewer, 0, 1);
        SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
        RunTheScreenPass(viewer); // places the chart on its page
    }
    ~ExportPage()
    {
        delete viewer;
        delete source;
    }
};

// Building 10^6 rows is not what is timed: one page per size, kept across benchmarks.
ExportPage& PageFor(long n)
{
    static long size = -1;
    static std::unique_ptr<ExportPage> page;
    if (size != n) {
        page.reset();
        size = n;
        page = std::make_unique<ExportPage>(n);
    }
    return *page;
}

// format: 3 PDF, 2 image; resolution: the menu value (1 = 72, 3 = 300).
void Export(benchmark::State& state, int format, int resolution, const char* extension)
{
    const long n = state.range(0);
    ExportPage& page = PageFor(n);
    const std::string path = "/tmp/quorel-bench-export-" + std::to_string(getpid()) + extension;
    page.viewer->exporting.format = format;
    page.viewer->exporting.exportResolution = resolution;
    double bytes = 0;
    for (auto _ : state) {
        ScriptPutFile(path);
        page.viewer->DoWindowExportAfterUserHasSelectedPathway();
        struct stat info {};
        bytes = stat(path.c_str(), &info) == 0 ? static_cast<double>(info.st_size) : 0;
        if (bytes <= 0) {
            state.SkipWithError("nothing was written");
            break;
        }
        std::remove(path.c_str());
    }
    ClearModalScripts();
    AllowHeadlessAnswers();
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["file_MB"] = bytes / 1e6;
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
BENCHMARK(CopyThePage)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
