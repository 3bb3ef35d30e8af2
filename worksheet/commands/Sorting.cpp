// Sorting and reordering the rows of a worksheet, the undo of a row order, and the
// window's own column tables after a column reorder.
//
// An order list holds, at position k, the old row index of the row that goes to k. Every
// sort is the foundation's Shell sort of such a list, never a stable sort: the order it
// leaves among equal keys is what users have always seen, and saved work depends on it.
// Descending order is the ascending list reversed. A sort with several keys sorts by the
// first key, then re-sorts each run of rows equal in all keys so far (a group, told by
// alternating 0/1 marks) by the next key.
//
// Rows move only when the data view agrees (one worksheet, selected in it); when it
// refuses, nothing is stored for undo, the window is not marked and nobody is told.
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/table/NewWindows.h"

#include "app/application/ApplicationClipboards.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"
#include "worksheet/dialogs/SortWithKeysDialog.h"

#include <memory>
#include <new>
#include <vector>

namespace {

constexpr char kDescending = 2;

// The values of one sort key over all rows: object names, the texts of a text column, or
// the doubles of any other column.
struct SortKey {
    bool text = false;
    std::vector<const char*> texts;
    std::vector<double> numbers;
};

// Key 0 is the object-name column, key k >= 1 is variable k - 1. False for a key outside
// the view.
bool FillSortKey(BXVirtualDataBase* view, long key, long n, SortKey& out)
{
    const long variables = view->GetTheNumberOfVariables();
    if (key < 0 || key > variables) return false;
    const long variable = key - 1;
    out.text = key == 0 || view->GetVariableMenuIntegerTypeNumFromVariableList(variable) == kMenuText;
    if (out.text) {
        out.texts.resize(static_cast<size_t>(n));
        for (long o = 0; o < n; ++o)
            out.texts[static_cast<size_t>(o)] =
                key == 0 ? view->GetPointerToObjectName(o) : view->GetPointerToTextValue(o, variable);
    } else {
        out.numbers.resize(static_cast<size_t>(n));
        for (long o = 0; o < n; ++o) out.numbers[static_cast<size_t>(o)] = view->GetValue(o, variable);
    }
    return true;
}

// Sorts the slice of the order list as it stands (no re-initialisation).
void SortSlice(const SortKey& key, int32_t* slice, int32_t m, char caseSensitive)
{
    if (!key.text)
        SortDPFVectorIndex_DO_NOT_Init_Index(key.numbers.data(), slice, m);
    else if (caseSensitive)
        SortCharStringVectorIndexCaseSensitive_DO_NOT_Init_Index(key.texts.data(), slice, m);
    else
        SortCharStringVectorIndexCompareUpperCase_DO_NOT_Init_Index(key.texts.data(), slice, m);
}

// The group marks after one more key: old boundaries stay, new ones appear where the new
// key changes inside an old group. equal(a, b) compares the key values of rows a and b.
template <typename Equal>
void ConsolidateMarks(char* marks, const int32_t* order, long n, Equal equal)
{
    long start = 0;
    while (start < n) {
        long end = start + 1;
        while (end < n && marks[end] == marks[start]) ++end;
        if (start > 0) marks[start] = static_cast<char>(1 - marks[start - 1]);
        for (long k = start + 1; k < end; ++k)
            marks[k] = equal(order[k], order[k - 1]) ? marks[k - 1] : static_cast<char>(1 - marks[k - 1]);
        start = end;
    }
}

void StoreSortUndo(int32_t* order, long n)
{
    InternalClipboard* undo = TheGlobalApplicationClass ? TheApplicationClipboards()->GetUndoClipboard() : nullptr;
    if (undo)
        undo->StackSortPointerVectorAsUndoVector(order, static_cast<int32_t>(n));
    else
        delete[] order;
}

// Moves the rows of the view into the order; false when the view refuses, with every
// row where it was.
bool ApplyRowOrder(BXVirtualDataBase* view, const int32_t* order, long n)
{
    if (!view->ReorderObjectNameListAccordingToIndexList(order, n)) return false;
    const long variables = view->GetTheNumberOfVariables();
    for (long v = 0; v < variables; ++v) view->ReorderVariableObjectAccordingToIndexList(v, order, n);
    return true;
}

} // namespace

int BXTableWindow::ConsolidateSortMaskWithRespectToValues(char* marks, char** texts, int32_t* order,
                                                          char caseSensitive, long n)
{
    if (!marks || !texts || !order || n <= 0) return 0;
    ConsolidateMarks(marks, order, n, [&](int32_t a, int32_t b) {
        return strcmpUpperOrCaseSensitive(texts[a], texts[b], caseSensitive) == 0;
    });
    return 1;
}

int BXTableWindow::ConsolidateSortMaskWithRespectToValues(char* marks, double* values, int32_t* order, long n)
{
    if (!marks || !values || !order || n <= 0) return 0;
    ConsolidateMarks(marks, order, n, [&](int32_t a, int32_t b) { return values[a] == values[b]; });
    return 1;
}

// Applies a finished order list, keeps it for undo (the undo store takes it) and tells
// everyone; an order the view refuses is dropped and nothing else happens.
int BXTableWindow::FinishRowReorder(int32_t* order, long n)
{
    if (order && !ApplyRowOrder(dataView, order, n)) {
        delete[] order;
        return 0;
    }
    if (order) StoreSortUndo(order, n);
    InvalidateDrawingArea();
    SetWindowHasUnsavedChanges(1);
    TellTheUsersOfTheSheet(kSourceObjectsChanged, nullptr, 0);
    return 1;
}

int BXTableWindow::SortRowsByFirstSelectedColumn(int descending)
{
    if (!dataView) return 0;
    const long n = dataView->GetTheNumberOfObjects();
    if (n < 2) return 0;
    const long column = FirstVariableSelected();
    SortKey key;
    int32_t* order = nullptr;
    if (column >= 0 && FillSortKey(dataView, column, n, key)) {
        order = new (std::nothrow) int32_t[static_cast<size_t>(n)];
        if (!order) return 0;
        InitializeSortIndexList(order, static_cast<int32_t>(n));
        SortSlice(key, order, static_cast<int32_t>(n), 0);
        if (descending) InvertSortIndexList(order, static_cast<int32_t>(n));
    }
    // Without a column nothing moves, but the command still counts as done.
    return FinishRowReorder(order, n);
}

void BXTableWindow::DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable()
{
    SortRowsByFirstSelectedColumn(0);
}

void BXTableWindow::DoWorkSheetSortWorksheetInDecreasingOrderFromSelectedVariable()
{
    SortRowsByFirstSelectedColumn(1);
}

int BXTableWindow::DoWorkSheetSortWorksheet(long* keys, char* directions, long count, char caseSensitive)
{
    if (!dataView || !keys || !directions || count <= 0) return 0;
    const long n = dataView->GetTheNumberOfObjects();
    if (n < 2) return 0;
    std::unique_ptr<int32_t[]> order(new (std::nothrow) int32_t[static_cast<size_t>(n)]);
    std::unique_ptr<char[]> marks(new (std::nothrow) char[static_cast<size_t>(n)]);
    if (!order || !marks) return 0;
    InitializeSortIndexList(order.get(), static_cast<int32_t>(n));
    // Before the first key all rows are one group; each key re-sorts every group of two
    // or more rows and then splits the groups where its values change.
    for (long k = 0; k < n; ++k) marks[k] = 1;

    SortKey key;
    for (long i = 0; i < count; ++i) {
        if (!FillSortKey(dataView, keys[i], n, key)) {
            SendCharMessage("@ sort key", keys[i]);
            return 0;
        }
        for (long start = 0; start < n;) {
            long end = start + 1;
            while (end < n && marks[end] == marks[start]) ++end;
            const int32_t length = static_cast<int32_t>(end - start);
            if (length >= 2) {
                SortSlice(key, order.get() + start, length, caseSensitive);
                if (directions[i] == kDescending) InvertSortIndexList(order.get() + start, length);
            }
            start = end;
        }
        if (key.text)
            ConsolidateSortMaskWithRespectToValues(marks.get(), const_cast<char**>(key.texts.data()), order.get(),
                                                   caseSensitive, n);
        else
            ConsolidateSortMaskWithRespectToValues(marks.get(), key.numbers.data(), order.get(), n);
    }
    return FinishRowReorder(order.release(), n);
}

int BXTableWindow::TryToUndoThePreviousSort()
{
    if (!dataView || !TheGlobalApplicationClass) return 0;
    const long n = dataView->GetTheNumberOfObjects();
    if (n < 2) return 0;
    InternalClipboard* undo = TheApplicationClipboards()->GetUndoClipboard();
    UndoObjectType kind = kUndoNothing;
    if (!undo || !undo->IsThereAnUndoObject(&kind) || kind != kUndoSortOrder) return 0;
    int32_t length = 0;
    int32_t* list = undo->GetPointerToIndexList(&length);
    if (!list || length <= 0) return 0;
    if (length != n) {
        // Rows came or went since the sort: the record no longer names these rows.
        undo->ClearStack();
        return 0;
    }
    std::unique_ptr<int32_t[]> inverse(new (std::nothrow) int32_t[static_cast<size_t>(n)]);
    if (!inverse || !ApplyRowOrder(dataView, list, n)) return 0;
    // The record now restores the order just left, so a second undo redoes the sort.
    for (long k = 0; k < n; ++k) inverse[list[k]] = static_cast<int32_t>(k);
    for (long k = 0; k < n; ++k) list[k] = inverse[k];
    return 1;
}

// ---- the reorder and sort-with-keys dialogs -----------------------------------------------------

namespace {

// Shows a reorder or sort dialog over the window once it has taken its list; a dialog
// that cannot be made or refuses the list goes again.
template <class Dialog>
void OpenListDialog(BXTableWindow* window, BaseWindow*& slot, Dialog* dialog, SearchableBxNamedObjectList* list,
                    int reorderType)
{
    if (!MadeWholeOrLogged(dialog, "Mem Err zxra")) return;
    if (!dialog->ProvidePointerToTheSearchListToReorderOnlyAPointerList(list)) {
        delete dialog;
        slot = nullptr;
        return;
    }
    if constexpr (requires(Dialog* d) { d->SetTypeToBeReordered(1); }) dialog->SetTypeToBeReordered(reorderType);
    slot = dialog;
    dialog->ShowTheDialogAsSheet(window);
}

} // namespace

void BXTableWindow::DoWorkSheetSortUseKey()
{
    if (!dataView || sortWithKeysDialog) return;
    char title[] = "Sort With Keys";
    OpenListDialog(this, sortWithKeysDialog, new (std::nothrow) SortWithKeysDialog(this, title),
                   dataView->GetVariableList(), 0);
}

void BXTableWindow::DoWorkSheetReorderRows()
{
    if (!dataView || reorderDialog) return;
    char title[] = "Reorder Rows";
    OpenListDialog(this, reorderDialog, new (std::nothrow) ReorderColumnsOrRowsDialog(this, title),
                   dataView->GetObjectListForFirstSheet(), 2);
}

void BXTableWindow::DoWorkSheetReorderColumns()
{
    if (!dataView || reorderDialog) return;
    char title[] = "Reorder Columns";
    OpenListDialog(this, reorderDialog, new (std::nothrow) ReorderColumnsOrRowsDialog(this, title),
                   dataView->GetVariableList(), 1);
}

int BXTableWindow::ReorderVariableNameListAccordingToIndexList(long* order, long count)
{
    if (!order || count < 2) return 0;
    if (count > allocatedColumnCount || !columnTypeNumbers || !columnWidths) {
        SendCharMessage("@ reorder tables", count);
        return 0;
    }
    std::vector<uint8_t> types(columnTypeNumbers, columnTypeNumbers + count);
    std::vector<uint16_t> widths(columnWidths, columnWidths + count);
    for (long k = 0; k < count; ++k) {
        if (order[k] < 0 || order[k] >= count) {
            SendCharMessage("@ reorder index", order[k]);
            return 0;
        }
    }
    ClearAllSelections();
    for (long k = 0; k < count; ++k) {
        columnTypeNumbers[k] = types[static_cast<size_t>(order[k])];
        columnWidths[k] = widths[static_cast<size_t>(order[k])];
    }
    for (long j = 0; j < popupCount && variablePopups; ++j) {
        const long column = anchorVariable + j;
        if (column >= allocatedColumnCount) break;
        SetControl32BitValue(variablePopups[j],
                             TranslateFromVirtualPopupMenuSettingToVariablePopupMenuSetting(columnTypeNumbers[column]));
    }
    EnshureCorrectNumberOfControls(static_cast<unsigned short>(count), 0);
    return 1;
}
