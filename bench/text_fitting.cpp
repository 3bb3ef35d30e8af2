// Fitting labels to a column: 10,000 labels of 60 to 200 bytes shortened to 80 pixels, and
// the selection list of a 100,000-row data browser with every second row selected.
#include <benchmark/benchmark.h>

#include "foundation/globals/GlobalFlags.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/StringToolbox.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/QuickDraw.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Labels()
{
    std::vector<std::string> labels;
    const char* words[] = {"Porosity ", "depth ", "sample ", "\xC3\xA9tude ", "well ", "log ", "Temperature "};
    for (int i = 0; i < 10000; ++i) {
        // The remainder runs from 0 to 140, so targets lie between 60 and 200 bytes. For i = 1,
        // 7919 % 141 is 23 and the target 83. As 7919 and 141 share no factor, 141 labels in a row
        // have 141 different targets.
        size_t target = 60 + (size_t)(i * 7919) % 141;
        std::string s;
        // Starting at word i % 7 varies the opening word from label to label. The loop overshoots
        // the target, and the cut below brings the text back to it.
        for (int k = i; s.size() < target; ++k) s += words[k % 7];
        s.resize(UTF8CutLength(s, target));  // no half character at the end
        labels.push_back(s);
    }
    return labels;
}

void BM_AdjustTextToMaxWidth(benchmark::State& state)
{
    static const int made = CreateTheGlobalFlagRecords();
    (void)made;
    Rect r{0, 0, 50, 400};
    GWorldPtr world = nullptr;
    NewGWorld(&world, 32, &r, nullptr, nullptr, kNativeEndianPixMap);
    // Font and size belong to the current port, so the offscreen world must be set before the two
    // calls below.
    SetGWorld(world, nullptr);
    TextFont(systemFont);
    TextSize(12);
    std::vector<std::string> labels = Labels();
    std::vector<char> buffer(256);
    for (auto _ : state) {
        for (const std::string& label : labels) {
            // Shortening works in this buffer, so each call needs a fresh copy; otherwise a second
            // pass would measure labels already cut. With its closing null a label takes at most
            // 201 of the 256 bytes.
            std::memcpy(buffer.data(), label.c_str(), label.size() + 1);
            benchmark::DoNotOptimize(AdjustTextToMaxWidth(buffer.data(), 80));
        }
    }
    DisposeGWorld(world);
}
BENCHMARK(BM_AdjustTextToMaxWidth)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GetSelectionList(benchmark::State& state)
{
    static const int made = CreateTheGlobalFlagRecords();
    (void)made;
    Rect bounds{0, 0, 400, 300};
    WindowRef window = nullptr;
    CreateNewWindow(kDocumentWindowClass, 0, &bounds, &window);
    ControlRef browser = nullptr;
    CreateDataBrowserControl(window, &bounds, kDataBrowserListView, &browser);
    std::vector<DataBrowserItemID> ids(100000), selected;
    for (size_t i = 0; i < ids.size(); ++i) {
        // Item IDs start at 1 because 0 is kDataBrowserNoItem. Even indexes are selected, giving
        // IDs 1, 3, 5 and so on, 50,000 in all.
        ids[i] = (DataBrowserItemID)(i + 1);
        if (i % 2 == 0) selected.push_back(ids[i]);
    }
    AddDataBrowserItems(browser, kDataBrowserNoItem, ids.size(), ids.data(), 0);
    SetDataBrowserSelectedItems(browser, selected.size(), selected.data(), kDataBrowserItemsAssign);
    for (auto _ : state) {
        long count = 0;
        DataBrowserItemID* list = GetDataBrowserSelectionListWhichIWillDelete(browser, &count);
        benchmark::DoNotOptimize(list);
        // The caller owns the returned array. Freeing it inside the loop keeps memory level and
        // counts towards the time.
        delete[] list;
    }
    if (window) DisposeWindow(window);
}
BENCHMARK(BM_GetSelectionList)->Unit(benchmark::kMillisecond);

}  // namespace
