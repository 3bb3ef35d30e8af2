// The category-to-marker sheet over a text column of 10^5 rows holding 10^3 or 10^4
// categories ("c0", "c1", …, row r in category r mod k): timed, the sheet built with its
// list of categories, every category given marker 20 and OK writing the rows' markers.
// Items are the rows; the goal is a cost that does not grow with rows × categories.
#include "ViewerBench.h"

#include "app/window/testing/RecordingWindow.h"
#include "dialogs/attributes/MapCategoryToMarkerDialog.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/VariableDescription.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The marker picker answers marker 20 instead of opening.
class BenchMarkerSheet : public MapCategoryToMarkerDialog {
public:
    using MapCategoryToMarkerDialog::MapCategoryToMarkerDialog;
    void HandleDialogItemBevelButtonAsMarkerSelPallette(ControlRef) override { markerNumber = 20; }
};

void CategoryMarkers(benchmark::State& state)
{
    viewerbench::EnsureTheApplication();
    const long rows = 100000, categories = state.range(0);
    int ok = 0;
    auto* sheet = new BXDataSheet("Rocks", &ok);
    sheet->InsertNewVariableColumn("Group", 0, kBXSubText);
    sheet->GetVariableDescription(0)->SetVariableType(GetVariableMainTypeFromPositionInMenuList(kMenuText), kBXSubText);
    for (long r = 0; r < rows; ++r) {
        sheet->AppendNewObjectRow("o");
        sheet->SetValue(static_cast<int>(r), "Group", ("c" + std::to_string(r % categories)).c_str());
    }
    auto view = std::make_unique<BXVirtualDataBase>();
    view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    view->InsertDataSheet(sheet, 1);
    view->BuildTheVariableList();
    RecordingWindow parent;
    parent.dataView = view.get();
    std::vector<int32_t> all(static_cast<size_t>(categories));
    for (long k = 0; k < categories; ++k) all[static_cast<size_t>(k)] = static_cast<int32_t>(k);

    long written = 0;
    for (auto _ : state) {
        char title[] = "Map From Data to Markers";
        auto dialog = std::make_unique<BenchMarkerSheet>(&parent, title, 0);
        SetDataBrowserSelectionsFromLongList(dialog->GetList(), all.data(), static_cast<int32_t>(all.size()));
        dialog->HandleItemHit(4);
        dialog->HandleItemHit(1);
        state.PauseTiming();
        written = 0;
        for (long r = 0; r < rows; ++r) written += GetEditableSymbol(view->GetObject(r)) == 20 ? 1 : 0;
        for (long r = 0; r < rows; ++r) SetEditableSymbol(view->GetObject(r), 3);
        dialog.reset();
        state.ResumeTiming();
    }
    state.counters["rows_written"] = static_cast<double>(written);
    state.SetItemsProcessed(state.iterations() * rows);
    parent.dataView = nullptr;
}
BENCHMARK(CategoryMarkers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
