// The filter editor's new-worksheet button over 10^4, 10^5 and 10^6 objects of 10 number
// variables: the selected filter (one active criterion, Var1 at least half the objects)
// lets half of them through, and all ten variables are chosen, so the new worksheet holds
// n/2 rows of 10 columns. Timed: the button's work, from the filtered arrays to the filled
// worksheet window; the window is closed outside the timing. Items are the source objects;
// the goal is a cost linear in them.
#include "ViewerBench.h"

#include "app/window/testing/RecordingWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "dialogs/viewer/ViewerFilterWindow.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/controls/Controls.h"
#include "worksheet/testing/WorksheetWindows.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The setup runs once per size, outside the timing: a sheet inside a view, one filter in the
// application's shared store, then the editor over a recording parent window. The timed loop holds
// only the button press, and the tail empties the store again, since it outlives this function.
void FilteredWorksheet(benchmark::State& state)
{
    viewerbench::EnsureTheApplication();
    const long rows = state.range(0);
    constexpr long kVariables = 10;
    int ok = 0;
    auto* sheet = new BXDataSheet("Wells", &ok);
    for (long j = 0; j < kVariables; ++j) {
        const std::string name = "Var" + std::to_string(j + 1);
        sheet->InsertNewVariableColumn(name.c_str(), j, kBXSubNumbers);
        sheet->GetVariableDescription(j)->SetVariableType(GetVariableMainTypeFromPositionInMenuList(kMenuNumber),
                                                          kBXSubNumbers);
    }
    for (long r = 0; r < rows; ++r) sheet->AppendNewObjectRow("o");
    auto view = std::make_unique<BXVirtualDataBase>();
    view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    view->InsertDataSheet(sheet, 1);
    view->BuildTheVariableList();
    // Var1 holds the row number itself, and each further variable adds 0.1: row 3 of Var3 is 3.2.
    // The filter's cut can therefore be worked out from the row count.
    for (long r = 0; r < rows; ++r)
        for (long j = 0; j < kVariables; ++j) view->SetValue(r, j, static_cast<double>(r) + 0.1 * static_cast<double>(j));

    FilterStore* store = TheGlobalApplicationClass->GetFilterStore();
    store->CreateNewFilterCriteriumList("Half");
    const long list = store->GetIndexOfFilterCriteriumnList("Half");
    auto* half = new FilterCriterium();
    half->DefineCriteriumAsVariable("Var1", 1);
    half->SetFilterAction(kFilterGreaterOrEqual);
    // With 10000 rows the threshold is 5000, so rows 5000 to 9999 pass, which is 5000 objects.
    half->SetDFPValue(static_cast<double>(rows / 2));
    half->SetFilterActive(1);
    store->InsertNewFilterCriteriumInListr(half, list);

    RecordingWindow parent;
    parent.dataView = view.get();
    char title[] = "Data Filtering";
    auto editor = std::make_unique<ViewerFilterWindow>(&parent, title);
    if (!editor->WasWindowCreationSuccessful()) {
        state.SkipWithError("the filter editor could not be made");
        return;
    }
    editor->MakeItemsInvisible(1, 1);
    const int32_t filter = static_cast<int32_t>(list);
    // The selections stand in for the user's clicks. Both lists must be set before
    // EnableDisableAsRequired, which brings the editor's items in line with them.
    SetDataBrowserSelectionsFromLongList(editor->GetList(ViewerFilterWindow::kFilters), &filter, 1);
    std::vector<int32_t> all;
    for (int32_t j = 0; j < kVariables; ++j) all.push_back(j);
    SetDataBrowserSelectionsFromLongList(editor->GetList(ViewerFilterWindow::kVariables), all.data(),
                                         static_cast<int32_t>(all.size()));
    editor->EnableDisableAsRequired();

    long made = 0;
    for (auto _ : state) {
        editor->HandleItemHit(10);
        // Each press leaves a worksheet window open. Deleting it here keeps windows from piling up
        // over the iterations, and the pause keeps the deletion out of the figure.
        state.PauseTiming();
        for (BXTableWindow* w : WorksheetWindows()) {
            // A window without a view counts as 0 rows, so a press that fills nothing shows up in
            // the rows_made counter.
            made = w->GetVirtualDataBase() ? w->GetVirtualDataBase()->GetTheNumberOfObjects() : 0;
            delete w;
        }
        state.ResumeTiming();
    }
    state.counters["rows_made"] = static_cast<double>(made);
    state.SetItemsProcessed(state.iterations() * rows);

    // The editor goes first, while the store's lists and the parent's view still exist.
    editor.reset();
    // This removes every list in the store, not just Half. Removing a list does not free its
    // criteria, so they are deleted first; index 0 is used each time because the remaining lists
    // move down.
    while (store->GetNumberOfFilterCriteriaLists() > 0) {
        auto* criteria = store->GetPointerToFilterCriteriumnList(0L);
        for (int32_t i = 0; criteria && i < criteria->Howmany(); ++i)
            delete static_cast<FilterCriterium*>(criteria->GetPointerToDataAbsolutePos(i));
        store->DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(0);
    }
    // The unique_ptr owns the view and the parent only borrows it. The parent is destroyed before
    // the view, and clearing the pointer detaches the two beforehand.
    parent.dataView = nullptr;
}
BENCHMARK(FilteredWorksheet)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
