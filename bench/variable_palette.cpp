// The "Variables & Plot Options" palette at the sizes of large worksheets:
// - a full design for a pie chart (one browser over 10^4 variables, an object list of
//   10^5 rows, three sliders, three pop-ups, a button row, four check boxes) through the
//   application's activation path, filling and first draw included;
// - type-to-select in an object list of 10^6 objects, the match near the end (a scan of
//   every name);
// - restoring a polygon chart's selection of 10^4 entries through a position list of 10^4
//   coordinate pairs.
// Expected growth: linear in items for each (the browsers ask for cells only while shown).
// Worksheets are made once, outside the timing; names are fixed, nothing is random.
#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/testing/RecordingWindow.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/view/tests/ViewFixtures.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/testing/TestFixtures.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

bool MakeTheApplication()
{
    static const bool made = [] {
        TestDisplayAvailable();
        return CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    }();
    return made;
}

struct Worksheets {
    std::unique_ptr<BXDataSheet> wide, tall;
    BXVirtualDataBase view;
};

// A view of two worksheets: `variables` columns over one row, and one column over
// `objects` rows; `pairs` makes the columns coordinate pairs (P<i>_X, P<i>_Y).
std::unique_ptr<Worksheets> MakeView(int variables, int objects, bool pairs)
{
    auto sheets = std::make_unique<Worksheets>();
    std::vector<std::string> names;
    for (int i = 0; i < variables; ++i)
        names.push_back(pairs ? "P" + std::to_string(i / 2) + (i % 2 ? "_Y" : "_X") : "Var" + std::to_string(i));
    std::vector<viewtest::Column> columns;
    for (const std::string& name : names) columns.push_back({name.c_str(), 1});
    sheets->wide.reset(viewtest::MakeSheet("W", columns, 1));
    sheets->tall.reset(viewtest::MakeSheet("Obj", {{"Value", 1}}, objects));
    sheets->view.SetTheKindOfVirtualDataBase(kBXViewOfUser);
    sheets->view.InsertDataSheet(sheets->wide.get(), 0);
    sheets->view.InsertDataSheet(sheets->tall.get(), 0);
    sheets->view.BuildTheVariableList();
    return sheets;
}

void FullDesignWithALargeObjectList(benchmark::State& state)
{
    if (!MakeTheApplication()) {
        state.SkipWithError("no application object");
        return;
    }
    static std::unique_ptr<Worksheets> sheets = MakeView(10000, 100000, false);
    RecordingWindow viewer(kWindowTypeViewer);
    viewer.dataView = &sheets->view;
    long* lists[8] = {};
    long sizes[8] = {};
    for (auto _ : state) {
        const int designed = TheApplicationMessageHub()->AViewerHasComeToFront(&viewer, &sheets->view, 1, 1, 13, nullptr, 0,
                                                                               -1, -1, -1, 5, lists, sizes, nullptr);
        if (!designed) {
            state.SkipWithError("the design failed");
            break;
        }
        TheApplicationMessageHub()->GetTheVariableSelPallette()->Draw();
        viewer.paletteCalls.clear();
        viewer.paletteSettings.clear();
    }
    state.SetItemsProcessed(state.iterations() * (10000 + 100000));
    TheApplicationMessageHub()->TheCurrentViewerIsClosingDown(&viewer);
}

void TypeToSelectInAMillionObjects(benchmark::State& state)
{
    if (!MakeTheApplication()) {
        state.SkipWithError("no application object");
        return;
    }
    static std::unique_ptr<Worksheets> sheets = MakeView(2, 1000000, false);
    int error = 1;
    NewVariableSelPallette palette(&error, 1);
    if (error || !palette.InstallObjectList(&sheets->view, 0)) {
        state.SkipWithError("no palette");
        return;
    }
    palette.SetFocus(NewVariableSelPallette::kFocusObjectList);
    UseFakeClock(0);
    for (auto _ : state) {
        AdvanceFakeTicks(100);   // a new search each time
        palette.SetObjectSelection(0);
        benchmark::DoNotOptimize(palette.TypeToSelect("Obj999990"));
    }
    UseRealClock();
    state.SetItemsProcessed(state.iterations() * 1000000);
}

void RestorePolygonSelectionsThroughAPositionList(benchmark::State& state)
{
    if (!MakeTheApplication()) {
        state.SkipWithError("no application object");
        return;
    }
    static std::unique_ptr<Worksheets> sheets = MakeView(20000, 1, true);
    RecordingWindow viewer(kWindowTypeViewer);
    viewer.polygonBrowsers[0] = 1;
    long* lists[8] = {};
    long sizes[8] = {};
    TheApplicationMessageHub()->AViewerHasComeToFront(&viewer, &sheets->view, 1, 0, 5, nullptr, 0, -1, -1, -1, -1,
                                                     lists, sizes, nullptr);
    NewVariableSelPallette* palette = TheApplicationMessageHub()->GetTheVariableSelPallette();
    if (!palette || palette->GetPositionListCount(0) != 10000) {
        state.SkipWithError("no polygon browser");
        return;
    }
    std::vector<long> positions;
    for (long i = 0; i < 10000; ++i) positions.push_back(2 * i);   // every pair's first member
    lists[0] = positions.data();
    sizes[0] = 10000;
    for (auto _ : state) {
        long restored = 0;
        benchmark::DoNotOptimize(palette->SetVariableSelectionsFallBackOnLongs(lists, sizes, &restored, -1, -1, -1, -1));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    TheApplicationMessageHub()->TheCurrentViewerIsClosingDown(&viewer);
}

} // namespace

BENCHMARK(FullDesignWithALargeObjectList)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeToSelectInAMillionObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(RestorePolygonSelectionsThroughAPositionList)->Unit(benchmark::kMillisecond);
