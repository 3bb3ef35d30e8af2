// Saving and opening viewer files: a viewer of 1 page x 1 chart, one of 10 pages x 10
// charts, and one page with 1,000 page objects (rectangles), over one worksheet file that
// stays open (opening reuses its window), and the same files' bytes read into records and
// the records written back, with no window. Each case reports the file's size. Expected:
// linear in the pages, charts and objects; the globals (axis records) are a fixed cost.
#include "bench/DataBaseBench.h"

#include "app/documents/Documents.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/view/DataView.h"
#include "platform/files/Files.h"
#include "viewer/files/ViewerFileRecords.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/testing/HeadlessViewer.h"

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// snprintf limits the copy to the size of spec.path and ends it with a null, so an overlong path
// is cut instead of running past the field.
FSSpec BenchFileSpec(const std::string& path)
{
    FSSpec spec{};
    std::snprintf(spec.path, sizeof spec.path, "%s", path.c_str());
    FSPathMakeFSSpec(path.c_str(), &spec);
    return spec;
}

// The worksheet window that every viewer here draws from. The lambda runs at the first call only
// and its result is kept for the whole process, nullptr included, so a failed first attempt is not
// tried again and each later benchmark reports that it has no viewer.
BaseWindow* TheSource()
{
    static BaseWindow* window = [] () -> BaseWindow* {
        // This scope destroys the headless worksheet and its record before the file is opened
        // below, so the window handed out is the one loaded from disk and not the one that wrote
        // it.
        const std::string path = BenchFolder() + "/Rocks.qws";
        {
            HeadlessWorksheet sheet("Rocks.qws", {{"SiO2", kBXSubNumbers, {"48.5", "52.1", "60.3"}},
                                                  {"MgO", kBXSubNumbers, {"7.9", "5.2", "2.4"}}});
            ComRecordBetweenWindowAndData record;
            InitComRecord(&record);
            // The callback reports success only when the sheet's save returns 1; any other outcome
            // makes the source unavailable.
            if (SafeReplaceFile(path.c_str(), [&](int refNum) {
                    return sheet.GetVirtualDataBase()->SaveTableWindowSheet(static_cast<short>(refNum), &record) == 1;
                }) != noErr)
                return nullptr;
        }
        FSSpec spec = BenchFileSpec(path);
        char name[] = "Rocks.qws";
        if (OpenWorksheetDocument(&spec, name) != noErr) return nullptr;
        // Opening gives back an error code and no window, so the new document is picked up as the
        // front window. Nothing may open or raise another window between these two calls.
        BaseWindow* front = FrontWindowObject();
        return front;
    }();
    return window;
}

// Builds a viewer of the given shape, where charts and objects are counts per page. The caller
// owns the result and deletes it; nullptr means that there was no source worksheet or that the
// constructor failed.
BXGraphicsViewerWindow* MakeViewer(int pages, int charts, int objects)
{
    EnsureTheApplicationsDefaultAxisRecords();
    BaseWindow* source = TheSource();
    if (!source) return nullptr;
    char title[GlobalApplicationClass::kNewUserNameSize] = "Results";
    BXVirtualDataBase* view = TheGlobalApplicationClass->GetAppropriateVirtualDataBaseForUser(&source, 1, title);
    int status = 0;
    auto* viewer = new BXGraphicsViewerWindow(title, view, nullptr, &status);
    // The constructor reports failure through status, so a half-made viewer still exists at this
    // point and has to be deleted.
    if (status != 1) {
        delete viewer;
        return nullptr;
    }
    // The first page and the first chart of each page are taken as already there, hence the p > 0
    // test and the chart count from 1. For 10 pages x 10 charts that is 9 calls of AddPage and 10
    // x 9 = 90 of AddChart.
    for (int p = 0; p < pages; ++p) {
        if (p > 0) AddPage(viewer);
        for (int c = 1; c < charts; ++c) AddChart(viewer);
        for (int o = 0; o < objects; ++o) {
            auto* object = new BXOtherPlotObjects(viewer);
            object->SetState(kPageObjectRectangle);
            longRect frame{10 + o % 300, 20 + o % 200, 60 + o % 300, 80 + o % 200};
            object->SetFrame(&frame);
            // The list receives the pointer itself, so the object must not be deleted here.
            viewer->pages.objects->Push(object);
        }
    }
    // Back to the first page, so that every shape is saved with the same page active, however many
    // pages were added.
    viewer->SetActivePage(0, 0);
    return viewer;
}

// Gives -1 when the file cannot be examined, which would then show up as a `bytes` counter of -1.
long FileSize(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

// The viewer is built once, outside the timing. Each iteration saves to the same path, so from the
// second one on the file already exists.
void SaveViewer(benchmark::State& state)
{
    if (!DataBaseBenchReady()) return state.SkipWithError("no application");
    BXGraphicsViewerWindow* viewer = MakeViewer(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    if (!viewer) return state.SkipWithError("no viewer");
    const std::string path = BenchFolder() + "/Saved.qvi";
    FSSpec spec = BenchFileSpec(path);
    // WriteNewFile returns 0 on success, unlike the constructor's status, where 1 is success.
    for (auto _ : state)
        if (viewer->WriteNewFile(&spec) != 0) return state.SkipWithError("save failed");
    state.counters["bytes"] = double(FileSize(path));
    delete viewer;
}

void OpenViewer(benchmark::State& state)
{
    if (!DataBaseBenchReady()) return state.SkipWithError("no application");
    BXGraphicsViewerWindow* viewer = MakeViewer(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    if (!viewer) return state.SkipWithError("no viewer");
    const std::string path = BenchFolder() + "/Opened.qvi";
    FSSpec spec = BenchFileSpec(path);
    if (viewer->WriteNewFile(&spec) != 0) return state.SkipWithError("save failed");
    // The viewer that wrote the file goes before the timing starts, so the loop opens the file
    // without its author still on screen.
    delete viewer;
    for (auto _ : state) {
        if (!TheGlobalApplicationClass->TryToLoadUpA_Tarno_2_ViewerFileWithAllItsBellsAndWhisles(&spec, 10))
            return state.SkipWithError("open failed");
        // Closing is kept out of the figure, but it must happen in each iteration, or the viewers
        // would pile up and later openings would run among more and more windows.
        state.PauseTiming();
        DeleteViewerWindows();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(FileSize(path));
}

// The bytes of a saved viewer of that shape, for the reader and writer of records alone.
std::vector<uint8_t> SavedViewerBytes(benchmark::State& state)
{
    // An empty result stands for every failure: no viewer, a failed save or a file that cannot be
    // read. Callers need to test only for that.
    BXGraphicsViewerWindow* viewer = MakeViewer(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    if (!viewer) return {};
    const std::string path = BenchFolder() + "/Records.qvi";
    FSSpec spec = BenchFileSpec(path);
    const bool saved = viewer->WriteNewFile(&spec) == 0;
    // Deleted before the result is tested, so both outcomes release the viewer.
    delete viewer;
    if (!saved) return {};
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators copy the raw bytes; formatted extraction would skip those that look
    // like white space.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file's bytes read into records: what opening a viewer does before it builds the window.
void ReadViewerRecords(benchmark::State& state)
{
    // The application is needed even though only bytes are parsed, because they come from a real
    // viewer saved first.
    if (!DataBaseBenchReady()) return state.SkipWithError("no application");
    const std::vector<uint8_t> bytes = SavedViewerBytes(state);
    if (bytes.empty()) return state.SkipWithError("save failed");
    for (auto _ : state) {
        // Fresh records in each iteration, so no parse starts from the previous one's content;
        // making and destroying them is part of the time.
        ViewerFileRecords records;
        if (!ReadViewerFileRecords(bytes.data(), bytes.size(), &records, nullptr)) return state.SkipWithError("read failed");
        benchmark::DoNotOptimize(records.pages.data());
    }
    state.counters["bytes"] = double(bytes.size());
}

// The records written back as a viewer file's bytes.
void WriteViewerRecords(benchmark::State& state)
{
    if (!DataBaseBenchReady()) return state.SkipWithError("no application");
    const std::vector<uint8_t> bytes = SavedViewerBytes(state);
    ViewerFileRecords records;
    if (bytes.empty() || !ReadViewerFileRecords(bytes.data(), bytes.size(), &records, nullptr))
        return state.SkipWithError("no records");
    // Declared outside the loop so that the size of the last output can still be reported after
    // it.
    std::vector<uint8_t> written;
    for (auto _ : state)
        if (!WriteViewerFileRecords(&records, &written)) return state.SkipWithError("write failed");
    state.counters["bytes"] = double(written.size());
}

// pages, charts per page, page objects per page
BENCHMARK(SaveViewer)->Args({1, 1, 0})->Args({10, 10, 0})->Args({1, 1, 1000})->Unit(benchmark::kMillisecond);
// Compared with {1, 1, 0}, the second case shows what 100 charts on 10 pages add and the third
// what 1,000 page objects add.
BENCHMARK(OpenViewer)->Args({1, 1, 0})->Args({10, 10, 0})->Args({1, 1, 1000})->Unit(benchmark::kMillisecond);
BENCHMARK(ReadViewerRecords)->Args({1, 1, 0})->Args({10, 10, 0})->Args({1, 1, 1000})->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteViewerRecords)->Args({1, 1, 0})->Args({10, 10, 0})->Args({1, 1, 1000})->Unit(benchmark::kMicrosecond);

} // namespace
