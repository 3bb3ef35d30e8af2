#pragma once
// What the viewer benchmarks share: the headless application made once with what the
// running program sets up at start-up, seeded columns of numbers, and a viewer over its
// own worksheets in a window of a chosen size and page scale, deleted with them.
#include "app/application/GlobalApplicationClass.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/collections/PointerList.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/controls/Controls.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

class BXGraphicsViewerWindow;

namespace viewerbench {

// The magnification items the benchmarks use.
constexpr int kScale100 = 13;
constexpr int kScale400 = 29;

// The headless application with the fixed menus, the default axis records, the marker
// symbols and scripted (headless) answers to modal questions, made once per program.
inline void EnsureTheApplication()
{
    static const bool made = [] {
        if (!(CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject())) return false;
        menutest::LoadTheFixedMenus();
        EnsureTheApplicationsDefaultAxisRecords();
        TheGlobalApplicationClass->SetupTheSymbols();
        EnableModalScripting(true);
        AllowHeadlessAnswers();
        return true;
    }();
    if (!made) std::abort();
}

// The benches load no preference colours, and a chart's Z-map palette is then all black: a
// ramp from blue to red, so that surfaces, cells, lines and colour legends draw in colours as
// a user's do.
inline void LoadAColourRamp(BXGraphicsViewerWindow* v)
{
    for (int i = 0; i < 256; i++)
        v->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 40000, static_cast<uint16_t>((255 - i) * 257)};
}

// A linear congruential step (the benchmarks' fixed seeds stay reproducible everywhere).
inline uint32_t Next(uint32_t* seed)
{
    *seed = *seed * 1664525u + 1013904223u;
    return *seed >> 8;
}

// Columns x and y of `rows` values uniform in 0 … 100 with two decimals.
inline std::vector<HeadlessColumn> UniformXY(long rows, uint32_t seed)
{
    HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}};
    x.values.reserve(static_cast<size_t>(rows));
    y.values.reserve(static_cast<size_t>(rows));
    char text[32];
    for (long i = 0; i < rows; ++i) {
        std::snprintf(text, sizeof text, "%.2f", Next(&seed) % 10000 / 100.0);
        x.values.emplace_back(text);
        std::snprintf(text, sizeof text, "%.2f", Next(&seed) % 10000 / 100.0);
        y.values.emplace_back(text);
    }
    return {x, y};
}

// Column `name` of a random walk of `n` steps, each uniform in -1 … 1, from `start`.
inline HeadlessColumn RandomWalkColumn(const std::string& name, long n, uint32_t* seed, double start)
{
    HeadlessColumn c{name, kBXSubNumbers, {}};
    c.values.reserve(static_cast<size_t>(n));
    char text[32];
    double v = start;
    for (long i = 0; i < n; ++i) {
        v += (Next(seed) % 2001) / 1000.0 - 1.0;
        std::snprintf(text, sizeof text, "%.3f", v);
        c.values.emplace_back(text);
    }
    return c;
}

// Column `name` of a ramp from `top` down towards 0 over the `n` rows.
inline HeadlessColumn RampColumn(const char* name, long n, double top)
{
    HeadlessColumn c{name, kBXSubNumbers, {}};
    c.values.reserve(static_cast<size_t>(n));
    char text[32];
    for (long i = 0; i < n; ++i) {
        std::snprintf(text, sizeof text, "%.6f", top * static_cast<double>(n - i) / static_cast<double>(n));
        c.values.emplace_back(text);
    }
    return c;
}

// Columns s0, s1 … of `series` columns of `categories` values each, uniform in 0 … 100.
inline std::vector<HeadlessColumn> SeriesColumns(long categories, long series, uint32_t seed)
{
    std::vector<HeadlessColumn> columns;
    for (long j = 0; j < series; ++j) {
        HeadlessColumn c{"s" + std::to_string(j), kBXSubNumbers, {}};
        for (long i = 0; i < categories; ++i) c.values.push_back(std::to_string((Next(&seed) % 10000) / 100.0));
        columns.push_back(std::move(c));
    }
    return columns;
}

// The 3-D bars of every series through their chart-type cell, the first series' names as
// the categories, viewed from 45 degrees up and across, in the bar form given.
inline void ShowTheThreeDBars(BXGraphicsViewerWindow* v, long series, long form)
{
    if (!SetChartTypeThroughGridCell(v, 2, 7)) std::abort();
    std::vector<long> all;
    for (long j = 0; j < series; ++j) all.push_back(j);
    SetSelectionLists(v, {all});
    v->chart.picks[0] = 0;
    v->chart.picks[1] = -1;
    SetPaletteValues(v, {45, 45, 12.5, 0.15}, {0, 0, 0, 0}, {static_cast<int>(form)});
}

// A viewer over a new worksheet "Bench" of x (1, 2) and y (3, 4), for the benchmarks that
// time what a chart does with a viewer, not its data: the flag records and the headless
// application are made anew, with the fixed menus and the default axis records (no marker
// symbols, no scripted answers). The program stops when the viewer cannot be made; the
// worksheet stays with it for the run.
inline BXGraphicsViewerWindow* NewTwoPointChartViewer()
{
    if (!(CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject())) std::abort();
    menutest::LoadTheFixedMenus();
    EnsureTheApplicationsDefaultAxisRecords();
    auto* source = new HeadlessWorksheet("Bench", {{"x", kBXSubNumbers, {"1", "2"}}, {"y", kBXSubNumbers, {"3", "4"}}});
    int status = 0;
    BXGraphicsViewerWindow* viewer = MakeHeadlessViewer({source}, &status);
    if (status != 1) std::abort();
    return viewer;
}

// The small worksheet of the benchmarks whose page matters, not their data.
inline std::vector<HeadlessColumn> ThreeRows() { return {{"x", kBXSubNumbers, {"1", "2", "3"}}}; }

// A viewer over one worksheet per column set, its window sized (0 keeps the size the
// viewer was made with) and, with a magnification item, at that page scale.
struct BenchViewer {
    std::vector<HeadlessWorksheet*> sources;
    BXGraphicsViewerWindow* viewer = nullptr;

    explicit BenchViewer(const std::vector<std::vector<HeadlessColumn>>& sheets, int width = 0, int height = 0,
                         int magnification = 0)
    {
        EnsureTheApplication();
        for (size_t i = 0; i < sheets.size(); ++i)
            sources.push_back(new HeadlessWorksheet(i == 0 ? "Bench" : ("Bench " + std::to_string(i)).c_str(), sheets[i]));
        int status = 0;
        viewer = MakeHeadlessViewer(sources, &status);
        if (!viewer || status != 1) std::abort();
        if (width > 0 && height > 0) SizeTheViewerWindow(viewer, width, height);
        if (magnification > 0)
            SetBevelButtonMenuValue(viewer->controls.magnification, static_cast<MenuItemIndex>(magnification));
    }
    ~BenchViewer()
    {
        delete viewer;
        for (HeadlessWorksheet* s : sources) delete s;
    }
    BenchViewer(const BenchViewer&) = delete;
    BenchViewer& operator=(const BenchViewer&) = delete;

    // Chart 24 (the X-Y scatter) through its chart-type cell, x against y, markers only;
    // the screen pass then places it on its page.
    void ShowTheScatter()
    {
        long column = -1, row = -1;
        if (!viewer->GetCoordinatesForDiaID(bxBinaryScatterID, &column, &row) ||
            !SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1)))
            std::abort();
        SetVariablePicks(viewer, 0, 1);
        SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
        RunTheScreenPass(viewer);
    }

    // A page object of `kind` with this frame, on top of the page.
    BXOtherPlotObjects* AddObject(int kind, longRect frame) { return AddPageObject(viewer, kind, frame); }
};

// The page made for `key` by make(), kept while the benchmarks of that key run (making a
// page of 10^6 rows is not what they time); a new key deletes the old page first. The last
// page is left to the process's end: destroyed with the statics, its windows would reach
// the platform's event queue after that queue's own static had gone.
template <typename Page, typename Key, typename Make> Page& KeptPage(const Key& key, Make make)
{
    static Page* page = nullptr;
    static Key kept{};
    if (!page || !(kept == key)) {
        delete page;
        page = nullptr;
        kept = key;
        page = make().release();
    }
    return *page;
}

// A scatter of `rows` uniform rows (seed given), chart 24 shown, in a window of this size.
inline std::unique_ptr<BenchViewer> ScatterPage(long rows, uint32_t seed, int width, int height, int magnification = 0)
{
    auto page = std::make_unique<BenchViewer>(std::vector<std::vector<HeadlessColumn>>{UniformXY(rows, seed)}, width,
                                              height, magnification);
    page->ShowTheScatter();
    return page;
}

// The size of a file written, 0 when there is none; the file is removed.
inline double TakeTheWrittenFile(const std::string& path)
{
    struct stat info {};
    const double bytes = stat(path.c_str(), &info) == 0 ? static_cast<double>(info.st_size) : 0;
    std::remove(path.c_str());
    return bytes;
}

// One command that writes `path` through a scripted answer, timed whole per iteration; the
// file is measured and removed, and a run that leaves none is an error (`nothing` says so).
// Rates count n rows.
inline void TimeTheWrittenFile(benchmark::State& state, BXGraphicsViewerWindow* viewer, const std::string& path,
                               const char* nothing, void (*script)(std::string),
                               void (*command)(BXGraphicsViewerWindow*), long n)
{
    double bytes = 0;
    for (auto _ : state) {
        script(path);
        command(viewer);
        if ((bytes = TakeTheWrittenFile(path)) <= 0) {
            state.SkipWithError(nothing);
            break;
        }
    }
    ClearModalScripts();
    AllowHeadlessAnswers();
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["file_MB"] = bytes / 1e6;
}

// A chart page's print pass timed into an 800 × 600 PDF file at `path` (the file finished
// and measured each iteration, removed at the end), or into an 800 × 600 image; rates count
// n items (the image form: itemsPerPass when given, the growth still fitted to n). The PDF form answers the last file's size in bytes, 0 when one was not written
// (the run is then an error).
inline double TimeThePrintPassIntoPDF(benchmark::State& state, BXGraphicsViewerWindow* viewer, const std::string& path,
                                      long n)
{
    double bytes = 0;
    for (auto _ : state) {
        cairo_surface_t* pdf = cairo_pdf_surface_create(path.c_str(), 800, 600);
        RunThePrintPass(viewer, pdf, 800, 600);
        cairo_surface_finish(pdf);
        const bool written = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(pdf);
        if (!written) {
            state.SkipWithError("the PDF was not written");
            bytes = 0;
            break;
        }
        struct stat info {};
        bytes = stat(path.c_str(), &info) == 0 ? static_cast<double>(info.st_size) : 0;
    }
    // QUOREL_BENCH_PDF names a place to keep the last file, to look at or compare.
    if (getenv("QUOREL_BENCH_PDF") == nullptr || std::rename(path.c_str(), getenv("QUOREL_BENCH_PDF")) != 0)
        std::remove(path.c_str());
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
    return bytes;
}

inline void TimeThePrintPassIntoImage(benchmark::State& state, BXGraphicsViewerWindow* viewer, long n,
                                      long itemsPerPass = 0)
{
    for (auto _ : state) {
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
        RunThePrintPass(viewer, image, 800, 600);
        if (getenv("QUOREL_BENCH_PNG")) cairo_surface_write_to_png(image, getenv("QUOREL_BENCH_PNG"));
        cairo_surface_destroy(image);
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * (itemsPerPass > 0 ? itemsPerPass : n));
}

// The Export command's own path: the file chooser answered with `path`, the page exported
// in `format` (3 PDF, 2 image) at `resolution` (the menu value, 1 = 72 and 3 = 300 dots per
// inch).
inline void TimeTheExport(benchmark::State& state, BXGraphicsViewerWindow* viewer, const std::string& path, int format,
                          int resolution, long n)
{
    viewer->exportSettings[kExportFormatSetting] = format;
    viewer->exportSettings[kExportResolutionSetting] = resolution;
    TimeTheWrittenFile(state, viewer, path, "nothing was written", ScriptPutFile,
                       [](BXGraphicsViewerWindow* v) { v->DoWindowExportAfterUserHasSelectedPathway(); }, n);
}

} // namespace viewerbench
