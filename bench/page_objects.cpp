// Page objects. Workloads, each with a fixed seed:
// - a page of N mixed objects (smoothed filled polygons of 12 points, filled rectangles,
//   translucent pictures with and without their offscreen cache, outlined ovals and text
//   lines) drawn into an 800 x 600 image and into a PDF page; N = 1,000 to 10,000, with the
//   complexity fit (both linear: each object is drawn once);
// - a hit test on a smoothed polygon of 5,000 points (linear in the points);
// - 10,000 selected objects deleted in one action, then two further actions that retire the
//   deletion records (the retirement must stay near-linear), and the replay of a set of
//   10,000 records;
// - the layer manager's stack of a page of 10,000 objects (linear: the page is walked by a
//   cursor);
// - writing and reading a page of 10,000 objects with 1,000 groups as drawn object blocks.
#include "bench/PortSurfaces.h"
#include "bench/BenchFiles.h"
#include "ViewerBench.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/port/GraphicsPort.h"
#include "tests/support/QuartzPorts.h"
#include "tests/support/RecordedPicture.h"
#include "platform/core/Memory.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/pageobjects/PlotableObjectStack.h"
#include "viewer/testing/HeadlessViewer.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

// Times how page objects are drawn, hit, deleted, replayed, stacked and saved. The drawing and
// file benchmarks build objects without a viewer and delete them themselves. The undo and stack
// benchmarks go through a local viewer fixture, whose page holds the objects and whose undo store
// must be emptied before they go. Setup stays outside the timed loops, or is paused inside them
// where an iteration uses up its objects. Pages come from fixed seeds or from the object index, so
// runs can be compared.
class BXGraphicsViewerWindow;

namespace {

using viewerbench::Next;

PicHandle SmallPicture()
{
    // Each call records a new picture, so no two objects on a page are given the same handle.
    return RecordFilledPicture(16, 16, Rect{0, 0, 16, 16}, RGBColor{0, 0x8000, 0x8000});
}

// Places n points at equal angles around (cx, cy), each with its own radius from 0.8 r to 0.998 r,
// which gives a jagged outline. It takes one number per point from the caller's seed, so whatever
// is drawn from that seed next depends on n. The list is allocated here and handed to the caller.
SearchableBxNamedObjectList* Ring(int n, double cx, double cy, double r, uint32_t* seed)
{
    auto* list = new SearchableBxNamedObjectList;
    int ok = 0;
    for (int i = 0; i < n; ++i) {
        // For n = 12 the points are 30 degrees apart. With r = 14, a draw of 50 gives 14 * (0.8 +
        // 0.1) = 12.6.
        const double a = 2 * M_PI * i / n, rr = r * (0.8 + 0.2 * (Next(seed) % 100) / 100.0);
        // A Point holds the vertical coordinate first, hence the sine with cy before the cosine
        // with cx.
        list->Insert("S", new Point{int32_t(cy + rr * std::sin(a)), int32_t(cx + rr * std::cos(a))}, &ok);
    }
    return list;
}

// N mixed objects over an 800 x 600 page.
std::vector<BXOtherPlotObjects*> MixedPage(long n)
{
    // The seed starts afresh on each call, so a page of 1,000 objects has the same contents as the
    // first 1,000 of a larger page.
    uint32_t seed = 40;
    std::vector<BXOtherPlotObjects*> page;
    RGBColor fill{0xC000, 0x4000, 0x2000};
    for (long i = 0; i < n; ++i) {
        // h is at most 759 and v at most 559, so the 40 x 30 frame below ends by 799 and 589 and
        // stays on the page.
        const int32_t h = int32_t(Next(&seed) % 760), v = int32_t(Next(&seed) % 560);
        auto* o = new BXOtherPlotObjects();
        // The order is top, bottom, left, right, unlike a Rect, which has top, left, bottom,
        // right.
        longRect f{v, v + 30, h, h + 40};
        // The kinds take turns by index, and two of the six cases are pictures, so about a third
        // of the page is pictures.
        switch (i % 6) {
        case 0:
            o->SetState(9);
            // The ring is centred in the 40 x 30 cell, and its radius stays below 15, half the
            // cell's height, so it does not leave the cell.
            o->SetPolygon(Ring(12, h + 20, v + 15, 14, &seed));
            // Must follow SetPolygon, since the frame is derived from the points; f is not used in
            // this case.
            o->SetFrameFromPolygon();
            o->SetFillColor(&fill);
            break;
        case 1:
            o->SetState(3);
            o->SetFrame(&f);
            o->SetFillColor(&fill);
            break;
        case 2:
        case 3:
            o->SetState(3);
            o->SetFrame(&f);
            o->AssociatePictureWithObject(SmallPicture());
            o->SetFillAndLineOpaqueness(0.5f, 1.0f);
            // Building the cache here keeps its cost out of the timed drawing; case 3 takes the
            // same path without it.
            if (i % 6 == 2) o->EnsureThePictureHasAValidUnlockedGWorld();   // with its cache
            break;
        case 4:
            o->SetState(6);
            o->SetFrame(&f);
            break;
        default:
            o->SetState(0);
            o->SetFrame(&f);
            o->SetText("page text");
            break;
        }
        page.push_back(o);
    }
    return page;
}

void Free(std::vector<BXOtherPlotObjects*>& page)
{
    for (BXOtherPlotObjects* o : page) delete o;
    page.clear();
}

void BM_MixedPageIntoImage(benchmark::State& state)
{
    // The flag records are global, so they are created once, before the first object, and found in
    // place by later benchmarks.
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    std::vector<BXOtherPlotObjects*> page = MixedPage(state.range(0));
    {
        // The inner block ends the port's life before the objects drawn into it are freed.
        OffscreenQuartzPort image(800, 600);
        GraphicsPort& port = image.Port();
        port.World(0, 0, 800, 600);
        port.AxisOrientation(0, 1);
        port.SetPortMagnification(1.0);
        for (auto _ : state) {
            for (BXOtherPlotObjects* o : page) o->Draw(&port);
            // Flushed inside the loop, so that drawing still pending in the context counts towards
            // the iteration that issued it.
            CGContextFlush(image.Context());
        }
        state.SetComplexityN(state.range(0));
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    Free(page);
}

void BM_MixedPageIntoPDF(benchmark::State& state)
{
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    std::vector<BXOtherPlotObjects*> page = MixedPage(state.range(0));
    double bytes = 0;
    for (auto _ : state) {
        // Reset per iteration, so the counter reports the size of one PDF and not the sum over the
        // run.
        bytes = 0;
        // The surface is made and torn down within each iteration, so finishing the document is
        // timed too. The byte count is declared outside the loop because the stream callback may
        // still add to it while the port is destroyed.
        CairoQuartzPort pdf(cairo_pdf_surface_create_for_stream(CountBenchPdfBytes, &bytes, 800, 600), 800, 600, false);
        GraphicsPort& port = pdf.Port();
        port.World(0, 0, 800, 600);
        port.AxisOrientation(0, 1);
        port.SetPortMagnification(1.0);
        for (BXOtherPlotObjects* o : page) o->Draw(&port);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["pdf_MB"] = bytes / 1e6;
    Free(page);
}

void BM_HitOnASmoothedPolygon(benchmark::State& state)
{
    uint32_t seed = 7;
    BXOtherPlotObjects polygon;
    polygon.SetState(9);
    // The radii run from 2,400 to nearly 3,000, and the point tested below is the centre, so no
    // vertex lies near it.
    polygon.SetPolygon(Ring(int(state.range(0)), 4000, 4000, 3000, &seed));
    polygon.SetFrameFromPolygon();
    long segment = 0, vertex = 0;
    for (auto _ : state) benchmark::DoNotOptimize(polygon.AnyTypeOfPolygonHit(4000, 4000, 2, &segment, &vertex));
    state.SetComplexityN(state.range(0));
}

// A viewer over a small worksheet; its page gets n selected, reporting rectangles at a time.
struct BenchViewer : viewerbench::BenchViewer {
    BenchViewer() : viewerbench::BenchViewer({viewerbench::ThreeRows()}) {}
    // Adds to what the page already holds. The page keeps the objects until they are deleted
    // through the undo store or by Clear.
    void Fill(long n)
    {
        for (long i = 0; i < n; ++i) {
            auto* o = new BXOtherPlotObjects(viewer);
            o->SetState(2);
            // Object 600 gets top 100, bottom 120, left 600 and right 630. Frames repeat every
            // 3,500 objects, so a large page has exact overlaps.
            longRect f{int32_t(i % 500), int32_t(i % 500 + 20), int32_t(i % 700), int32_t(i % 700 + 30)};
            o->SetFrame(&f);
            o->SetSelected(1);
            viewer->pages.objects->Push(o);
            // Comes last, so that setting the state, frame and selection happens before the object
            // reports changes.
            o->StartToReportChanges();
        }
    }
    // Every object but the chart anchors goes; the undo store is emptied.
    void Clear()
    {
        // The store goes first, while the objects its records were made for still exist.
        viewer->PurgeGraphObjectUndoStack();
        VoidPointerStack* list = viewer->pages.objects;
        // Anchors are set aside until the list is empty; pushed back at once, they would be popped
        // again and the loop would not end.
        std::vector<void*> anchors;
        void* item = nullptr;
        while (list->Pop(&item)) {
            auto* o = static_cast<BXOtherPlotObjects*>(item);
            if (o->GetState() == kPageObjectChartAnchor)
                anchors.push_back(o);
            else
                delete o;
        }
        for (void* a : anchors) list->Push(a);
    }
};

void BM_DeleteThenRetire(benchmark::State& state)
{
    BenchViewer bench;
    BXGraphicsViewerWindow* v = bench.viewer;
    RGBColor red{0xFFFF, 0, 0};
    for (auto _ : state) {
        // An iteration consumes its objects, so the page is refilled each time with the clock
        // stopped.
        state.PauseTiming();
        bench.Fill(state.range(0));
        // This object outlives the deletion and gives the two later actions something to change.
        auto* keep = new BXOtherPlotObjects(v);
        keep->SetState(2);
        v->pages.objects->Push(keep);
        keep->StartToReportChanges();
        // It must be unselected, or the deletion below would take it as well.
        keep->SetSelected(0);
        state.ResumeTiming();
        // Raised before the deletion, so that all n objects fall into one new undo set.
        v->SetNewUndoSetFlag(1);
        v->DeleteSelectedOtherObjects();
        for (int k = 0; k < 2; ++k) {
            // Two further actions: the second retires the deletions and frees their objects.
            v->SetNewUndoSetFlag(1);
            keep->SetLineColor(&red);
        }
        v->SetNewUndoSetFlag(0);
        state.PauseTiming();
        // Only the kept object and the chart anchors should remain. The smallest run adds 1,000
        // objects, so a count above 10 shows that deleted ones are still listed.
        if (v->pages.objects->Howmany() > 10) state.SkipWithError("the deleted objects were not freed");
        bench.Clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_ReplayOfASet(benchmark::State& state)
{
    BenchViewer bench;
    BXGraphicsViewerWindow* v = bench.viewer;
    bench.Fill(state.range(0));
    RGBColor red{0xFFFF, 0, 0};
    v->SetNewUndoSetFlag(1);
    // All the recolourings fall under the one set opened above, which gives a set of about n
    // records to replay.
    for (int32_t i = 0; i < v->pages.objects->Howmany(); ++i)
        static_cast<BXOtherPlotObjects*>(v->pages.objects->GetItem(i))->SetLineColor(&red);
    v->SetNewUndoSetFlag(0);
    for (auto _ : state) v->ExecuteTheOtherObjectsUndoStack();   // undo, redo, undo ...
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench.Clear();
}

void BM_CreatePlotableObjectStack(benchmark::State& state)
{
    BenchViewer bench;
    bench.Fill(state.range(0));
    // The returned stack belongs to the caller, so its deletion is part of the time measured.
    for (auto _ : state) delete bench.viewer->CreatePlotableObjectStack();
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench.Clear();
}

void BM_WriteAndReadAPage(benchmark::State& state)
{
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    const long n = state.range(0);
    VoidPointerStack page;
    for (long i = 0; i < n; ++i) {
        auto* o = new BXOtherPlotObjects();
        // Indexes 9, 19, 29 and so on become groups (state 20), the rest plain objects (state 2).
        o->SetState(i % 10 == 9 ? 20 : 2);
        longRect f{int32_t(i % 500), int32_t(i % 500 + 20), int32_t(i % 700), int32_t(i % 700 + 30)};
        o->SetFrame(&f);
        page.Push(o);
    }
    // Every tenth object groups the nine before it: 1,000 groups in 10,000 objects.
    for (long i = 9; i < n; i += 10) {
        auto* g = static_cast<BXOtherPlotObjects*>(page.GetItem(int32_t(i)));
        // The group at 9 takes objects 0 to 8, the one at 19 takes 10 to 18. Members stay on the
        // page as well, which matters when it is torn down.
        for (long k = i - 9; k < i; ++k) g->InsertMember(static_cast<BXOtherPlotObjects*>(page.GetItem(int32_t(k))));
    }
    const std::string path = BenchFolderFor("page-objects") + "/page";
    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    // Copying one byte less than the field keeps the zero set above as terminator, even for a path
    // that fills it.
    std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
    for (auto _ : state) {
        int ok = 0;
        {
            // The writer has its own block, so it is closed and destroyed before the reader opens
            // the same path.
            BxFile_Handler w(&spec, 'BXQv', kLittleEndian, "BX_BX_MAC_0008", &ok);
            w.Open(kBxFileWrite);
            for (int32_t i = 0; i < page.Howmany(); ++i) static_cast<BXOtherPlotObjects*>(page.GetItem(i))->Save(&w, &page);
            if (!w.Close()) state.SkipWithError("write failed");
        }
        VoidPointerStack back;
        {
            BxFile_Handler r(&spec, 'BXQv', kLittleEndian, "BX_BX_MAC_0008", &ok);
            r.Open(kBxFileRead);
            for (long i = 0; i < n; ++i) {
                auto* o = new BXOtherPlotObjects();
                // Nothing here pushes the object: Read is given the list, and the cleanup below
                // finds the objects there. After a failed read the object is deleted here instead.
                if (!o->Read(&r, &back, nullptr)) {
                    delete o;
                    break;
                }
            }
            static_cast<void>(r.Close());  // a reader's close loses nothing
        }
        // Runs once the whole page is back, when groups and members are all present to be linked;
        // it counts as part of reading.
        RebuildGroupsAndAnchoredObjectsInLiveCharts(&back);
        state.PauseTiming();
        // Members are in both the page and a group's list. Each group first gives up its list,
        // which is deleted alone, so that the loop after it deletes each object once.
        for (int32_t i = 0; i < back.Howmany(); ++i)
            if (auto* o = static_cast<BXOtherPlotObjects*>(back.GetItem(i)); o->GetState() == 20)
                delete o->GiveMeYourListAndGiveUpOwnerShip();
        void* item = nullptr;
        while (back.Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    // The source page needs the same two steps, lists first and then objects.
    for (int32_t i = 0; i < page.Howmany(); ++i)
        if (auto* o = static_cast<BXOtherPlotObjects*>(page.GetItem(i)); o->GetState() == 20)
            delete o->GiveMeYourListAndGiveUpOwnerShip();
    void* item = nullptr;
    while (page.Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
    unlink(path.c_str());
}

} // namespace

// The multiplier of 10 over this range gives just two sizes, 1,000 and 10,000.
BENCHMARK(BM_MixedPageIntoImage)->RangeMultiplier(10)->Range(1000, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixedPageIntoPDF)->RangeMultiplier(10)->Range(1000, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitOnASmoothedPolygon)->Arg(500)->Arg(5000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteThenRetire)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayOfASet)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreatePlotableObjectStack)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
// There is one size only, so no complexity fit is asked for.
BENCHMARK(BM_WriteAndReadAPage)->Arg(10000)->Unit(benchmark::kMillisecond);
