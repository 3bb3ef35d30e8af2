// Where a chart type sits in the viewer's chart-type grid, the variable lists each cell
// remembers (which the chart drawers read), the swap with the previous selection of a
// chart type, and keeping the stratigraphic column list and the label variable in step
// with the variables of the chart's data view.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/PaletteRecords.h"
#include "model/view/DataView.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

// The menu type number of a text variable.
constexpr int kTextVariableType = 15;

// The menu type number of variable `name` of the view; -1 when the view lacks it.
int TypeOfNamedVariable(BXVirtualDataBase* view, const char* name, int32_t* position = nullptr)
{
    // `position` is written once both a variable list and a name exist. When either is missing, -1
    // comes back and `position` keeps what the caller put there.
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    if (!variables || !name) return -1;
    const int32_t at = variables->DoesItExistReturnAbsolutePos(name);
    if (position) *position = at;
    if (at < 0) return -1;
    return view->GetVariableMenuIntegerTypeNumFromVariableList(at);
}

// Makes `to` hold the four picks and each of the kListCount selection lists of `from`. The revert
// below calls it three times, with a temporary record in the middle, to swap two records.
void CopyRecord(DiagramSpecificParameters* from, DiagramSpecificParameters* to)
{
    long x = -1, y = -1, z = -1, z2 = -1;
    from->GetvariableSelections(&x, &y, &z, &z2);
    to->SetvariableSelections(x, y, z, z2);
    for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j)
        to->MakeACopyOfTheSelectionList(j, from->GetPointerToTheSelectionList(j), from->GetSizeOfSelectionList(j));
}

} // namespace

// A zero result means the type has no cell. LoadTheDiagramSpecificParameters tests it before it
// uses the column and row as a slot.
int ViewerDrawingLoop::GetCoordinatesForDiaID(long chartType, long* column, long* row)
{
    return grid.FindCell(chartType, column, row);
}

// Hands the caller a copy of list `list` from the palette memory of the selected chart-type
// button. Nothing here keeps or frees that copy. The size is zeroed before anything can fail, so a
// null result comes with size 0.
long* ViewerDialogs::GetViewerToolsSelectionList(int list, long* size)
{
    if (size) *size = 0;
    int item = -1;
    if (GetSelectedPushButton(&item) < 0) return nullptr;
    DiagramSpecificParameters* memory = SelectedPaletteMemory();
    if (!memory) {
        SendCharMessage("@ nvtsl@memory");
        return nullptr;
    }
    long* copy = memory->CreateAndReturnACopyOfTheSelectionList(list);
    if (copy && size) *size = memory->GetSizeOfSelectionList(list);
    return copy;
}

// The palette memory of grid cell (column, row) sits where the palette, the chart record
// and the viewer file keep it: one record per cell, in the grid's own order.
long ViewerDrawingLoop::PaletteMemorySlot(long column, long row)
{
    // Row 1, column 2 gives kChartTypeButtonCount + 2. The column needs its own range test,
    // because column -1 of row 1 would otherwise land on the last cell of row 0. A row that is too
    // large is caught by the slot limit.
    const long slot = row * kChartTypeButtonCount + column;
    if (column < 0 || column >= kChartTypeButtonCount || row < 0 || slot >= kPaletteMemoryCount) {
        SendCharMessage("@ pmslot@range");
        return -1;
    }
    return slot;
}

// Null for a cell outside the grid, and also when the slot itself holds no record, so callers test
// the result before using it.
DiagramSpecificParameters* ViewerDrawingLoop::PaletteMemoryOfCell(long column, long row)
{
    const long slot = PaletteMemorySlot(column, row);
    return slot < 0 ? nullptr : chart.paletteMemory[slot];
}

// The recorder holds the selections of one chart type, named by its unique id. A valid record made
// for another type does not count, and neither does any record while the chart has no type.
int ViewerEditCommands::AreThereAnyRecordOfVariableToolsVariableSelectionsForCurrentChart()
{
    if (chart.chartType == kNoChartTypeID || chart.chartType == kChartTypeNone) return 0;
    LastSelectionsRecorder* recorder = window.lastSelections;
    return recorder && recorder->IsRecordValid() && recorder->GetUniqueID() == chart.chartType ? 1 : 0;
}

// Command form of the revert. It drops the result, so a missing record or an unselected button
// passes silently.
void ViewerEditCommands::DoViewerRevertToLastVariableSelectionForChart()
{
    RevertToTheLastVariableSelectionForChart();
}

// Swaps the current selections with the recorded ones, so a second call brings the first state
// back. It returns -1 when no chart-type button is selected and 0 otherwise, which means that 0
// does not tell a finished swap from one that had nothing to do.
int ViewerEditCommands::RevertToTheLastVariableSelectionForChart()
{
    if (!AreThereAnyRecordOfVariableToolsVariableSelectionsForCurrentChart()) return 0;
    int item = -1;
    if (GetSelectedPushButton(&item) < 0) return -1;
    DiagramSpecificParameters* current = SelectedPaletteMemory();
    DiagramSpecificParameters* recorded = window.lastSelections->GetPointerToDiagramSpecificParameters();
    if (!current || !recorded) return 0;
    std::unique_ptr<LastSelectionsRecorder> swap(new (std::nothrow) LastSelectionsRecorder);
    DiagramSpecificParameters* held = swap ? swap->GetPointerToDiagramSpecificParameters() : nullptr;
    if (!held) return 0;
    // The order matters: the recorded selections go to `held` before the current ones overwrite
    // them, and the current record is overwritten last. `held` still has the restored values
    // afterwards, and the code below reads them from there.
    CopyRecord(recorded, held);
    CopyRecord(current, recorded);
    // The recorder now describes the selections just replaced, so it is stamped with this chart
    // type and marked valid. The next revert passes the check at the top because of this.
    window.lastSelections->SetUniqueID(chart.chartType);
    window.lastSelections->SetValidRecord(1);
    CopyRecord(held, current);
    long picks[4] = {-1, -1, -1, -1};
    held->GetvariableSelections(&picks[0], &picks[1], &picks[2], &picks[3]);
    // The chart keeps its own 32-bit copy of the picks, which has to follow the palette record or
    // the two would disagree.
    for (int k = 0; k < 4; ++k) chart.picks[k] = static_cast<int32_t>(picks[k]);
    // These pointers come from `held`, which is destroyed with `swap` when the function returns,
    // so they are good for the length of the message call and no longer. A null list is sent with
    // size 0.
    long* lists[DiagramSpecificParameters::kListCount];
    long sizes[DiagramSpecificParameters::kListCount];
    for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j) {
        lists[j] = held->GetPointerToTheSelectionList(j);
        sizes[j] = lists[j] ? held->GetSizeOfSelectionList(j) : 0;
    }
    if (TheGlobalApplicationClass)
        TheApplicationMessageHub()->TheCurrentViewerNeedsToRevertSelections(this, picks[0], picks[1], picks[2],
                                                                           picks[3], 0, lists, sizes);
    InvalidateDrawingArea();
    return 0;
}

// Loads selections that were stored against another list of variable names. Each list entry is a
// position in `names` and is rewritten, in the caller's own array, as the position of the same
// name in the chart's data view. The picks are taken as given, without this translation.
void ViewerEditCommands::LoadTheDiagramSpecificParameters(long chartType, SearchableBxNamedObjectList* names,
                                                              long* picks, long* counts, long** lists,
                                                              DiagramSlidersEtc* sliders)
{
    if (!picks || !counts || !lists || !names) return;
    long column = -1, row = -1;
    if (!GetCoordinatesForDiaID(chartType, &column, &row)) {
        SendCharMessage("@ ltdsp@notype");
        return;
    }
    for (int k = 0; k < 4; ++k) chart.picks[k] = static_cast<int32_t>(picks[k]);
    SearchableBxNamedObjectList* variables = chart.dataView ? chart.dataView->GetVariableList() : nullptr;
    const long known = names->Howmany();
    for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j) {
        const long count = counts[j];
        if (count <= 0) continue;
        // A count above the number of names is reported but does not stop the load, since the loop
        // below checks each entry by itself.
        if (known < count) SendCharMessage("@ ltdsp@names");
        long* list = lists[j];
        if (!list) continue;
        for (long i = 0; i < count; ++i) {
            // With names {Depth, Age} and a list {1, 5}, entry 1 gives "Age" and becomes that
            // variable's position in the view, say 7. Entry 5 is outside the names and becomes -1,
            // so the list ends as {7, -1}.
            const long at = list[i];
            const char* name = at >= 0 && at < known ? names->GetPointerToTextAbsolutePos(static_cast<int32_t>(at))
                                                     : nullptr;
            if (!name) {
                SendCharMessage("@ ltdsp@index");
                list[i] = -1;
                continue;
            }
            list[i] = variables ? variables->DoesItExistReturnAbsolutePos(name) : -1;
        }
    }
    // By now the caller's lists and the chart's picks have changed already, and a missing palette
    // record does not undo that.
    DiagramSpecificParameters* record = PaletteMemoryOfCell(column, row);
    if (!record) return;
    if (chartType == bxBarAreaLineCat_Y_Value_X_Cat_ID || chartType == bxBarAreaLineCat_X_Value_Y_Cat_ID ||
        chartType == bxBinaryScatterID)
        SendCharMessage("");
    record->SetvariableSelections(chart.picks[0], chart.picks[1], chart.picks[2], chart.picks[3]);
    // Names that could not be resolved reach this call as -1 entries, with the counts unchanged.
    record->LoadIgnoreMinusOnereferences(counts, lists, sliders);
}

// Brings the column list back in step with the data view: entries whose variable is gone are
// dropped, and those whose variable changed between text and numeric are retyped. Entries are
// marked during the loop and removed after it, so the positions stay steady while it runs.
void ViewerDrawingLoop::RemoveAnyEntryWhichHasNonExistantVariableNameInStratListAndUpdateTypes()
{
    SearchableBxNamedObjectList* entries = chart.stratigraphicColumns;
    BXVirtualDataBase* view = chart.dataView;
    if (!entries || !view) return;
    for (int32_t e = 0; e < entries->Howmany(); ++e) {
        const char* name = entries->GetPointerToTextAbsolutePos(e);
        auto* column = static_cast<StratigraphicDiagramColumnDescription*>(entries->GetPointerToDataAbsolutePos(e));
        if (!name || !name[0] || !column) continue;
        // Kinds 3 to 5 are judged by their member list and not by their own name. Such a column
        // goes when it has no member list or when no member survives.
        if (column->kind >= 3 && column->kind <= 5) {
            SearchableBxNamedObjectList* members = column->members;
            if (members) {
                for (int32_t m = 0; m < members->Howmany(); ++m) {
                    const int type = TypeOfNamedVariable(view, members->GetPointerToTextAbsolutePos(m));
                    // A member stays only when its variable exists and is not text, so a member
                    // that turned into text is dropped like a missing one.
                    if (type != -1 && type != kTextVariableType) continue;
                    delete static_cast<StratigraphicDiagramColumnDescription*>(members->GetPointerToDataAbsolutePos(m));
                    // The description has just been freed, so the list's pointer to it is cleared
                    // before the item is marked.
                    members->SetPointerToDataAbsolutePos(m, nullptr);
                    members->MarkItemForDeletionAbsolutePos(m);
                }
                members->DeleteAllItemsMarkedForDeletion();
                if (members->Howmany() > 0) continue;
            }
            delete members;
            column->members = nullptr;
            delete column;
            entries->SetPointerToDataAbsolutePos(e, nullptr);
            entries->MarkItemForDeletionAbsolutePos(e);
            continue;
        }
        const int type = TypeOfNamedVariable(view, name);
        if (type == -1) {
            delete column->members;
            delete column;
            entries->SetPointerToDataAbsolutePos(e, nullptr);
            entries->MarkItemForDeletionAbsolutePos(e);
        } else if (column->numeric && type == kTextVariableType) {
            // A numeric column whose variable became text takes kind 2 as well as the new type. In
            // the opposite case below, the type and the numeric flag change and the kind stays.
            column->kind = 2;
            column->variableType = kTextVariableType;
            column->numeric = 0;
        } else if (!column->numeric && type != kTextVariableType) {
            column->variableType = type;
            column->numeric = 1;
        }
    }
    entries->DeleteAllItemsMarkedForDeletion();
}

// Runs one member function on each chart of the page by bringing the charts in turn into the live
// state. Without a chart list, the live chart is the only one handled. `single` must leave
// pages.activeChart alone, because the last line uses it to bring the active chart back.
void ViewerInteraction::ForEveryChartOfThePage(void (ViewerInteraction::*single)())
{
    if (!pages.chartList) {
        (this->*single)();
        return;
    }
    // The live chart is stored first, as the loop replaces the live state and unsaved changes
    // would be lost.
    ShuffleOutCurrentChartToChartList(pages.activeChart);
    const long count = HowmanyViewerLiveChartsInSwapSpace();
    for (long n = 0; n < count; ++n) {
        ShuffleInThisChartFromChartList(n);
        (this->*single)();
        // Storing the chart again is what keeps the changes made by `single`; the next round
        // overwrites the live state.
        ShuffleOutCurrentChartToChartList(n);
    }
    ShuffleInThisChartFromChartList(pages.activeChart);
}

void ViewerInteraction::RemoveAnyEntryWhichHasNonExistantVariableNameInStratListAndUpdateTypesNew()
{
    ForEveryChartOfThePage(&ViewerInteraction::RemoveAnyEntryWhichHasNonExistantVariableNameInStratListAndUpdateTypes);
}

void ViewerEditCommands::ReInstallTheStratListInTheStratDiaPallette()
{
    if (!chart.dataView || !TheGlobalApplicationClass) return;
    TheApplicationMessageHub()->PassOurStratigraphyElementListToPallette(chart.stratigraphicColumns,
                                                                        chart.stratigraphicSelection);
}

// Finds the remembered variable again by name, because its position may have moved. Returns 0 when
// the view has no variables or the name is gone, 1 when no variable was set, and the position plus
// one otherwise. Position 4 gives 5, and position 0 gives 1, the same as unset.
int ViewerDrawingLoop::ReMapTheUseInsteadOfVariables()
{
    SearchableBxNamedObjectList* variables = chart.dataView ? chart.dataView->GetVariableList() : nullptr;
    if (!variables) {
        chart.nameVariable = -1;
        chart.useInsteadOfName[0] = 0;
        return 0;
    }
    if (chart.nameVariable == -1) return 1;
    char name[sizeof chart.useInsteadOfName];
    std::memcpy(name, chart.useInsteadOfName, sizeof name);
    // Terminating the local copy keeps the lookup inside the buffer even when the stored name
    // fills its whole field.
    name[sizeof name - 1] = 0;
    const int32_t at = name[0] ? variables->DoesItExistReturnAbsolutePos(name) : -1;
    chart.nameVariable = at;
    if (at < 0) {
        chart.useInsteadOfName[0] = 0;
        return 0;
    }
    return at + 1;
}

void ViewerInteraction::ReMapTheUseInsteadOfVariablesNew()
{
    ForEveryChartOfThePage(&ViewerInteraction::ReMapTheUseInsteadOfVariablesOnce);
}

// ForEveryChartOfThePage takes a member function that returns void, so this form drops the int
// result.
void ViewerEditCommands::ReMapTheUseInsteadOfVariablesOnce() { ReMapTheUseInsteadOfVariables(); }
