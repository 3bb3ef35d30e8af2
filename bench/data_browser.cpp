// A data browser of 100,000 items: filling it (items added and sorted through the compare
// callback) and scrolling it by a page; and a list filled one row at a time to 10^2, 10^3
// and 10^4 rows, each row revealed and drawn as it comes, as a message list fills while a
// fit runs (expected linear in the rows: an added row costs the same in a long list as in
// a short one). On a display (DISPLAY set) the tree view is built and drawn as well, and
// the counter gives the cells asked for per scroll; without one the model alone is
// measured.
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <benchmark/benchmark.h>

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr ItemCount kItems = 100000;
uint64_t gCellsAsked = 0;

OSStatus ItemData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID, DataBrowserItemDataRef ref, Boolean)
{
    ++gCellsAsked;
    char text[32];
    snprintf(text, sizeof text, "Variable %u", item);
    CFStringRef s = PlatformCFStringCreateWithUTF8(text);
    SetDataBrowserItemDataText(ref, s);
    CFRelease(s);
    return noErr;
}

Boolean Compare(ControlRef, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID)
{
    return (a * 2654435761u) < (b * 2654435761u);  // an order unlike the IDs'
}

bool gDisplay = false;

WindowRef MakeWindow()
{
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        gDisplay = getenv("DISPLAY") && TestDisplayAvailable();
    }
    ResetPlatformForTest();
    Rect r{50, 50, 650, 650};
    WindowRef window = nullptr;
    CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &r, &window);
    ShowWindow(window);
    return window;
}

// Sorted through the compare callback, or in the order the items come.
ControlRef MakeBrowser(WindowRef window, bool sorted = true)
{
    Rect r{0, 0, 600, 600};
    ControlRef browser = nullptr;
    CreateDataBrowserControl(window, &r, kDataBrowserListView, &browser);
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = ItemData;
    if (sorted) callbacks.u.v1.itemCompareCallback = Compare;
    SetDataBrowserCallbacks(browser, &callbacks);
    DataBrowserListViewColumnDesc column{};
    column.propertyDesc = {'name', kDataBrowserTextType, kDataBrowserListViewDefaultColumnFlags};
    column.headerBtnDesc.titleString = CFSTR("Name");
    column.headerBtnDesc.minimumWidth = 300;
    AddDataBrowserListViewColumn(browser, &column, kDataBrowserListViewAppendColumn);
    if (sorted) SetDataBrowserSortProperty(browser, 'name');
    return browser;
}

void Settle()
{
    if (gDisplay) PumpFor(20);
}

void BM_DataBrowserFill(benchmark::State& state)
{
    WindowRef window = MakeWindow();
    for (auto _ : state) {
        ControlRef browser = MakeBrowser(window);
        AddDataBrowserItems(browser, kDataBrowserNoItem, kItems, nullptr, 'name');
        Settle();
        state.PauseTiming();
        DisposeControl(browser);
        state.ResumeTiming();
    }
    state.counters["items_per_second"] =
        benchmark::Counter(static_cast<double>(kItems), benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(gDisplay ? "tree view" : "model");
    ResetPlatformForTest();
}
BENCHMARK(BM_DataBrowserFill)->Unit(benchmark::kMillisecond);

void BM_DataBrowserScrollByAPage(benchmark::State& state)
{
    WindowRef window = MakeWindow();
    ControlRef browser = MakeBrowser(window);
    AddDataBrowserItems(browser, kDataBrowserNoItem, kItems, nullptr, 'name');
    Settle();
    UInt16 rowHeight = 18;
    GetDataBrowserTableViewRowHeight(browser, &rowHeight);
    UInt32 page = 600u - 20u;
    UInt32 top = 0;
    gCellsAsked = 0;
    for (auto _ : state) {
        top += page;
        if (top > kItems * rowHeight - 2 * page) top = 0;
        SetDataBrowserScrollPosition(browser, top, 0);
        if (gDisplay) {
            // The view draws the new page now, as it would on screen.
            while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        }
    }
    state.counters["cells_asked_per_scroll"] =
        benchmark::Counter(static_cast<double>(gCellsAsked), benchmark::Counter::kAvgIterations);
    state.SetLabel(gDisplay ? "tree view" : "model");
    ResetPlatformForTest();
}
BENCHMARK(BM_DataBrowserScrollByAPage)->Unit(benchmark::kMicrosecond);

void BM_DataBrowserAddRowByRow(benchmark::State& state)
{
    const auto rows = static_cast<DataBrowserItemID>(state.range(0));
    WindowRef window = MakeWindow();
    for (auto _ : state) {
        ControlRef browser = MakeBrowser(window, false);
        for (DataBrowserItemID id = 1; id <= rows; ++id) {
            AddDataBrowserItems(browser, kDataBrowserNoItem, 1, &id, kDataBrowserItemNoProperty);
            RevealDataBrowserItem(browser, id, 'name', kDataBrowserRevealOnly);
            Draw1Control(browser);
            if (gDisplay)
                while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        }
        state.PauseTiming();
        DisposeControl(browser);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel(gDisplay ? "tree view" : "model");
    ResetPlatformForTest();
}
BENCHMARK(BM_DataBrowserAddRowByRow)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
