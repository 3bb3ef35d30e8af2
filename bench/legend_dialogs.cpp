// The local marker dialog (3902) over a worksheet whose objects carry their own markers, in
// 10 or 100 marker looks, with every other look's legend row selected:
// - one property change (the size step) written into every object of the selected looks
//   (goal: linear in the objects, 10^5 objects under 50 ms);
// - the Cancel restore, every object put back to the marker it had when the dialog opened.
// The counter gives the objects changed by one edit.
#include "ViewerBench.h"

#include "app/window/testing/RecordingWindow.h"
#include "dialogs/legends/MarkerDialogs.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "palettes/snapshots/ObjectSelectionStateItem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The look of marker group g: a colour, a symbol and a size step of its own.
RGBColor LegendBenchColour(long g)
{
    return RGBColor{static_cast<unsigned short>(g * 613 % 65536), static_cast<unsigned short>(65535 - g * 401 % 65536),
                    static_cast<unsigned short>(g * 97 % 65536)};
}

// A worksheet of `objects` rows behind a recording parent, object r in look r % groups, and
// the local marker dialog listing the looks, every other one selected.
struct LegendBench {
    std::unique_ptr<HeadlessWorksheet> sheet;
    RecordingWindow parent;
    std::unique_ptr<LocalMarkerDialog> dialog;
    long changed = 0;

    LegendBench(long objects, long groups)
    {
        viewerbench::EnsureTheApplication();
        HeadlessColumn x{"x", kBXSubNumbers, {}};
        x.values.reserve(static_cast<size_t>(objects));
        for (long r = 0; r < objects; ++r) x.values.push_back(std::to_string(r));
        sheet = std::make_unique<HeadlessWorksheet>("Legend Bench", std::vector<HeadlessColumn>{x});
        parent.dataView = sheet->GetVirtualDataBase();
        if (!parent.dataView) return;
        if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
        for (long r = 0; r < objects; ++r)
            if (ObjectParameters* o = parent.dataView->GetObject(r)) {
                const long g = r % groups;
                SetEditableSymbol(o, g % 20 + 1);
                SetEditableSymbolSize(o, g % 5 - 2);
                SetObjectSymbolColor(o, LegendBenchColour(g));
            }
        std::vector<RGBColor> colours(static_cast<size_t>(groups));
        std::vector<short> markers(static_cast<size_t>(groups));
        std::vector<char> sizes(static_cast<size_t>(groups));
        std::vector<unsigned char> pointer(static_cast<size_t>(groups));
        std::vector<std::string> names(static_cast<size_t>(groups));
        for (long g = 0; g < groups; ++g) {
            colours[static_cast<size_t>(g)] = LegendBenchColour(g);
            markers[static_cast<size_t>(g)] = static_cast<short>(g % 20 + 1);
            sizes[static_cast<size_t>(g)] = static_cast<char>(g % 5 - 2);
            pointer[static_cast<size_t>(g)] = static_cast<unsigned char>(g);
            names[static_cast<size_t>(g)] = "Look " + std::to_string(g + 1);
        }
        RGBColor opening = colours[0];
        char title[] = "Define Attributes";
        dialog = std::make_unique<LocalMarkerDialog>(&parent, &opening, nullptr, markers[0], sizes[0], title);
        if (!dialog->WasWindowCreationSuccessful()) return;
        for (std::string& n : names) dialog->ProvidingLegendItemName(n.data());
        dialog->ProvidingMultiItemData(colours.data(), markers.data(), sizes.data(), pointer.data(), groups, 0, 1);
        dialog->ProvidingLocalMarkerRecords(new ObjectSelectionStateItem(parent.dataView, 0));
        std::vector<DataBrowserItemID> ids;
        for (long g = 1; g < groups; g += 2) ids.push_back(static_cast<DataBrowserItemID>(g + 1));
        SetDataBrowserSelectedItems(dialog->GetLegendList(), static_cast<ItemCount>(ids.size()), ids.data(),
                                    kDataBrowserItemsAssign);
        dialog->HandleItemHit(dialog->GetLegendListItem());
        changed = objects / groups * static_cast<long>(ids.size());
    }
    bool Ready() const { return dialog && dialog->GetLegendList() && changed > 0; }
    // The objects whose size step is one the benchmarks choose (items 15 and 16: steps 4
    // and 5; the opening looks have -2 to 2).
    long ObjectsAtAChosenSize() const
    {
        long n = 0;
        for (long r = 0; r < parent.dataView->GetTheNumberOfObjects(); ++r)
            if (const ObjectParameters* o = parent.dataView->GetObject(r))
                n += GetEditableSymbolSize(o) == 4 || GetEditableSymbolSize(o) == 5;
        return n;
    }
    // The size step pop-up's item chosen and hit, as a user's choice reaches the dialog.
    void ChooseSize(int16_t item)
    {
        UDialogUtils::SetPopupMenuItemMenuSelect(dialog->GetfDialogPtr(), 7, item);
        dialog->HandleItemHit(7);
    }
};

void LocalMarkerChange(benchmark::State& state)
{
    LegendBench bench(state.range(0), state.range(1));
    if (!bench.Ready()) {
        state.SkipWithError("the dialog has no list");
        return;
    }
    int16_t item = 15;
    for (auto _ : state) {
        bench.ChooseSize(item);
        item = item == 15 ? 16 : 15;
        bench.parent.calls.clear();
    }
    if (bench.ObjectsAtAChosenSize() != bench.changed) state.SkipWithError("the change missed objects of the selected looks");
    state.counters["objects_changed"] = static_cast<double>(bench.changed);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LocalMarkerCancelRestore(benchmark::State& state)
{
    LegendBench bench(state.range(0), state.range(1));
    if (!bench.Ready()) {
        state.SkipWithError("the dialog has no list");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        bench.ChooseSize(16);
        bench.parent.calls.clear();
        state.ResumeTiming();
        bench.dialog->HandleItemHit(2);
    }
    if (bench.ObjectsAtAChosenSize() != 0) state.SkipWithError("the restore left changed objects");
    state.counters["objects_changed"] = static_cast<double>(bench.changed);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(LocalMarkerChange)->ArgsProduct({{10000, 100000}, {10, 100}})->Unit(benchmark::kMillisecond);
BENCHMARK(LocalMarkerCancelRestore)->ArgsProduct({{10000, 100000}, {10, 100}})->Unit(benchmark::kMillisecond);
