// The internal clipboard as a store: clearing, the undo object, the edit text, copy
// sessions and the reading of their columns, and drawn objects.
#include "model/clipboard/InternalClipboard.h"

#include "model/clipboard/ClipboardInternals.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/text/CoreText.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cstring>
#include <new>

namespace {
// Holds what was last copied together with what is needed to undo the last worksheet change, and
// owns all of it. A copy session is opened, filled column by column and then finished, after which
// the columns stay readable. The same columns can be relabelled as the data of a deletion or
// overwrite, while most other entry points clear everything first. Clearing does not reset
// undoKind, so methods that replace the contents set it themselves. The counter here is the test
// hook's state; a negative value means no failure is planned.
long TheAllocationsBeforeFailure = -1;
} // namespace

void DeleteClipboardTextColumn(SearchableBxNamedObjectList* texts)
{
    if (!texts) return;
    // The data behind the entries is freed before the list, which is the way to reach it. The list
    // keeps stale pointers after this loop, so it must not be used between here and its deletion.
    for (int32_t i = 0; i < texts->Howmany(); ++i) {
        auto* record = static_cast<ObjectParameters*>(texts->GetPointerToDataAbsolutePos(i));
        DeleteObjectAndItsData(&record);
    }
    delete texts;
}

// The count is how many allocations still succeed: 2 lets two through and refuses the third, 0
// refuses the next one, and a negative count switches the hook off.
void InternalClipboardFailAllocationAfter(long count)
{
    TheAllocationsBeforeFailure = count;
}

bool ClipboardAllocationAllowed()
{
    if (TheAllocationsBeforeFailure < 0) return true;
    if (TheAllocationsBeforeFailure == 0) {
        // Switched off again at once, so one request gives one failure and the code that handles
        // it can allocate normally.
        TheAllocationsBeforeFailure = -1;
        return false;
    }
    --TheAllocationsBeforeFailure;
    return true;
}

// ---- DFPColumnDescription -----------------------------------------------------------------

DFPColumnDescription::DFPColumnDescription(int32_t n, int* ok)
{
    if (ok) *ok = 1;
    // A column of zero or fewer values is valid: ok stays 1 and no array is made.
    if (n <= 0) return;
    values = ClipboardNewArray<double>(static_cast<size_t>(n));
    if (!values) {
        if (ok) *ok = 0;
        return;
    }
    count = n;
    // New doubles have no defined content, so unset rows are marked undefined and later read as
    // empty.
    for (int32_t j = 0; j < n; ++j) values[j] = UNDEFINED_VALUE;
}

DFPColumnDescription::~DFPColumnDescription()
{
    delete[] values;
    delete[] customDateFormat;
}

void DFPColumnDescription::SetDFPvalueNo(int32_t j, double value)
{
    // A write outside the column is reported and dropped; the same index in GetValue silently
    // reads as undefined.
    if (j < 0 || j >= count || !values) {
        SendCharMessage("@ uu89 (as", static_cast<long>(j));
        Core_Sys_Beep(100);
        return;
    }
    values[j] = value;
    // Raised by any stored value, even an undefined one, but not by the filling in the
    // constructor.
    valueSet = 1;
}

double DFPColumnDescription::GetValue(int32_t j) const
{
    if (j < 0 || j >= count || !values) return UNDEFINED_VALUE;
    return values[j];
}

void DFPColumnDescription::RemoveTheFirstValue()
{
    if (count <= 0 || !values) return;
    // Moves the rest down within the same array: 7, 8, 9 becomes 8, 9 with count 2. The ranges
    // overlap, which memmove allows and memcpy does not.
    std::memmove(values, values + 1, static_cast<size_t>(count - 1) * sizeof(double));
    --count;
}

void DFPColumnDescription::SetVariableNumericFormat(int32_t format, int32_t decimals)
{
    numericFormat = format;
    decimalPlaces = decimals;
}

void DFPColumnDescription::GetVariableNumericFormat(int32_t* format, int32_t* decimals) const
{
    if (format) *format = numericFormat;
    if (decimals) *decimals = decimalPlaces;
}

void DFPColumnDescription::SetVariableUnit(int32_t type, int32_t u, double multiplier)
{
    unitType = type;
    unit = u;
    unitMultiplier = multiplier;
}

void DFPColumnDescription::GetVariableUnit(int32_t* type, int32_t* u, double* multiplier) const
{
    if (type) *type = unitType;
    if (u) *u = unit;
    if (multiplier) *multiplier = unitMultiplier;
}

void DFPColumnDescription::SetDateIsNewDateTimeFormat(int32_t extended, int32_t selector, const char* customFormat)
{
    extendedDateFormat = extended;
    dateFormatSelector = selector;
    // A null or empty custom format leaves the earlier custom text in place; the flag and selector
    // have already changed.
    if (!customFormat || !*customFormat) return;
    size_t length = std::strlen(customFormat);
    // The copy is made before the old text is freed, so a failed allocation keeps the old custom
    // format.
    char* copy = ClipboardNewArray<char>(length + 1);
    if (!copy) {
        SendCharMessage("@ uu89 (df");
        return;
    }
    std::memcpy(copy, customFormat, length + 1);
    delete[] customDateFormat;
    customDateFormat = copy;
}

int32_t DFPColumnDescription::IsDateNewDateTimeFormat(int32_t* selector) const
{
    if (selector) *selector = dateFormatSelector;
    return extendedDateFormat;
}

// ---- InternalClipboard: clearing ---------------------------------------------------------

InternalClipboard::InternalClipboard() = default;

InternalClipboard::~InternalClipboard()
{
    RemoveAllAllocations();
}

void InternalClipboard::FreeColumns()
{
    if (!columns) return;
    for (int32_t j = 0; j < columns->Howmany(); ++j) {
        auto* record = static_cast<InternalClipboardColumn*>(columns->GetPointerToDataAbsolutePos(j));
        if (!record) continue;
        // The record is a plain holder, so its numbers and texts are freed separately before it.
        // Deleting a null pointer does nothing, so unused members need no check.
        delete record->numbers;
        DeleteClipboardTextColumn(record->texts);
        delete record;
    }
    delete columns;
    columns = nullptr;
}

void InternalClipboard::FreeFormulaRecord()
{
    if (!formulaRecord) return;
    // The entries are arrays of doubles and need the array form of delete; whoever hands over a
    // record must have allocated them that way.
    for (int32_t j = 0; j < formulaRecord->Howmany(); ++j)
        delete[] static_cast<double*>(formulaRecord->GetPointerToDataAbsolutePos(j));
    delete formulaRecord;
    formulaRecord = nullptr;
}

void InternalClipboard::FreeUndoIndexes()
{
    delete[] undoIndexes;
    undoIndexes = nullptr;
    undoIndexCount = 0;
}

void InternalClipboard::FreeTextHandle()
{
    if (text) DisposeHandle(text);
    text = nullptr;
}

// Leaves undoKind and the inserted position and count as they were. Pointers are nulled as they
// are freed, so repeated calls do no harm, as when a failed session is cleared and the destructor
// follows.
void InternalClipboard::RemoveAllAllocations()
{
    FreeColumns();
    if (picture) KillPicture(picture);
    picture = nullptr;
    FreeTextHandle();
    if (pdfData) DisposeHandle(pdfData);
    pdfData = nullptr;
    delete copyIndexes;
    copyIndexes = nullptr;
    if (drawnObjects) {
        for (void* object = drawnObjects->GetFirst(); object; object = drawnObjects->GetNext())
            delete static_cast<BXOtherPlotObjects*>(object);
        delete drawnObjects;
        drawnObjects = nullptr;
    }
    FreeUndoIndexes();
    FreeFormulaRecord();
    sessionOpen = 0;
    copyFinished = 0;
    copyIndexKind = kCopyIndexNone;
    // A top of -2 is no real row, so a continuous copy given no area does not count as starting at
    // row 0 and gets no line of names.
    copyArea = longRect{-2, -2, -2, -2};
    editText[0] = 0;
}

// Keeps the picture, PDF data and drawn objects, and also the copy indexes with their kind and
// area.
void InternalClipboard::RemoveAllWorksheetRelatedAllocations()
{
    FreeColumns();
    FreeTextHandle();
    FreeUndoIndexes();
    FreeFormulaRecord();
    sessionOpen = 0;
    copyFinished = 0;
    editText[0] = 0;
}

void InternalClipboard::ClearStack()
{
    RemoveAllAllocations();
    undoKind = kUndoNothing;
}

// ---- the undo object ---------------------------------------------------------------------

int InternalClipboard::IsThereAnUndoObject(UndoObjectType* kind) const
{
    if (kind) *kind = undoKind;
    return IsThereAnUndoObject();
}

void InternalClipboard::StackInsertRowPos(int32_t position, int32_t count)
{
    // An insertion is undone from its place and size alone, so copied columns are not kept and
    // can't be pasted afterwards.
    RemoveAllAllocations();
    undoKind = kUndoInsertedRowRange;
    insertedPosition = position;
    insertedCount = count;
}

void InternalClipboard::StackInsertColumnPos(int32_t position, int32_t count)
{
    RemoveAllAllocations();
    undoKind = kUndoInsertedColumnRange;
    insertedPosition = position;
    insertedCount = count;
}

int InternalClipboard::GetLastInsertedRowInfo(int32_t* position, int32_t* count) const
{
    // Rows and columns share the position and count members, so undoKind has to tell whose they
    // are. On a return of 0 the outputs are left untouched.
    if (undoKind != kUndoInsertedRowRange) return 0;
    if (position) *position = insertedPosition;
    if (count) *count = insertedCount;
    return 1;
}

int InternalClipboard::GetLastInsertedColumnInfo(int32_t* position, int32_t* count) const
{
    if (undoKind != kUndoInsertedColumnRange) return 0;
    if (position) *position = insertedPosition;
    if (count) *count = insertedCount;
    return 1;
}

// The held columns stay; only the undo indexes are replaced. No room: nothing to undo.
void InternalClipboard::ReplaceUndoIndexesBySortedCopy(const int32_t* indexes, int32_t count)
{
    FreeUndoIndexes();
    if (!indexes || count <= 0) return;
    int32_t* copy = ClipboardNewArray<int32_t>(static_cast<size_t>(count));
    if (!copy) {
        // Held columns are of no use for undo without their positions, so they are dropped as
        // well.
        RemoveAllAllocations();
        undoKind = kUndoNothing;
        return;
    }
    std::memcpy(copy, indexes, static_cast<size_t>(count) * sizeof(int32_t));
    // The private copy is sorted and the caller's list keeps its order. Duplicates stay, as the
    // count is unchanged.
    SortlongVector(copy, count);
    undoIndexes = copy;
    undoIndexCount = count;
}

void InternalClipboard::DefineAsInsertedColumns(const int32_t* indexes, int32_t count)
{
    RemoveAllAllocations();
    // Set before the indexes are stored, because a failed copy resets it to kUndoNothing; the
    // other order would announce an undo that has no indexes.
    undoKind = kUndoInsertedColumns;
    ReplaceUndoIndexesBySortedCopy(indexes, count);
}

void InternalClipboard::DefineAsInsertedRows(const int32_t* indexes, int32_t count)
{
    RemoveAllAllocations();
    undoKind = kUndoInsertedRows;
    ReplaceUndoIndexesBySortedCopy(indexes, count);
}

void InternalClipboard::DefineTheExistingDataAsDeletedColumns(const int32_t* indexes, int32_t count)
{
    // Nothing is cleared here: the columns already held from the copy session are the deleted data
    // that an undo puts back.
    undoKind = kUndoDeletedColumns;
    ReplaceUndoIndexesBySortedCopy(indexes, count);
}

void InternalClipboard::DefineTheExistingDataAsDeletedRows(const int32_t* indexes, int32_t count)
{
    undoKind = kUndoDeletedRows;
    ReplaceUndoIndexesBySortedCopy(indexes, count);
}

void InternalClipboard::DefineTheExistingDataAsOverWrittenColumnDataColumns(const int32_t* indexes, int32_t count)
{
    undoKind = kUndoOverWrittenColumns;
    ReplaceUndoIndexesBySortedCopy(indexes, count);
}

// Takes ownership of order, which must come from new[], and overwrites it with its inverse. The
// caller must not use it afterwards, since it is freed at once when it can't be inverted.
void InternalClipboard::StackSortPointerVectorAsUndoVector(int32_t* order, int32_t count)
{
    RemoveAllAllocations();
    undoIndexes = order;
    undoIndexCount = order && count > 0 ? count : 0;
    undoKind = kUndoSortOrder;
    // The inverse is built aside, so an order that is no permutation (or no room to
    // invert it) is found before anything is overwritten; then Undo would apply a wrong
    // order, so nothing is kept to undo.
    int32_t* inverse = undoIndexCount > 0 ? ClipboardNewArray<int32_t>(static_cast<size_t>(count)) : nullptr;
    bool permutation = inverse != nullptr;
    if (inverse) {
        for (int32_t j = 0; j < count; ++j) inverse[j] = -1;
        for (int32_t j = 0; j < count && permutation; ++j) {
            int32_t k = order[j];
            // Order 2, 0, 1 gives inverse 1, 2, 0. Order 0, 0, 1 stops at its second entry because
            // place 0 is taken. The range is tested first, so a bad index is not used to read the
            // array.
            if (k < 0 || k >= count || inverse[k] != -1) permutation = false;
            else inverse[k] = j;
        }
    }
    // A null or empty order also ends here, without a message. An array passed with a count of 0
    // is still freed, since undoIndexes already took it.
    if (!permutation) {
        if (undoIndexCount > 0) SendCharMessage("@ undo sort order not kept", static_cast<long>(count));
        delete[] inverse;
        FreeUndoIndexes();
        undoKind = kUndoNothing;
        return;
    }
    std::memcpy(order, inverse, static_cast<size_t>(count) * sizeof(int32_t));
    delete[] inverse;
}

void InternalClipboard::StackSortPointerVectorAsUndoVectorMakeCopy(const int32_t* order, int32_t count)
{
    // For callers that keep their order. If the copy fails, the null passed on still clears the
    // clipboard and leaves nothing to undo.
    int32_t* copy = order && count > 0 ? ClipboardNewArray<int32_t>(static_cast<size_t>(count)) : nullptr;
    if (copy) std::memcpy(copy, order, static_cast<size_t>(count) * sizeof(int32_t));
    StackSortPointerVectorAsUndoVector(copy, copy ? count : 0);
}

int32_t* InternalClipboard::GetPointerToIndexList(int32_t* count)
{
    if (count) *count = undoIndexCount;
    // The array stays the clipboard's own and is gone after the next clear or replacement, so the
    // caller must not free or keep it.
    return undoIndexes;
}

void InternalClipboard::ProvidingFormulaEditorCalculationRecordTakeOwnership(SearchableBxNamedObjectList** record)
{
    RemoveAllAllocations();
    if (record) {
        // Taken after the clear, which would free it. Nulling the caller's pointer leaves a single
        // owner.
        formulaRecord = *record;
        *record = nullptr;
    }
    undoKind = kUndoFormulaCalculations;
    sessionOpen = 0;
    copyFinished = 0;
}

SearchableBxNamedObjectList* InternalClipboard::GetFormulaEditorCalculationRecordAndLooseOwnerAndClear()
{
    SearchableBxNamedObjectList* record = formulaRecord;
    // Ownership goes to the caller, who must free the list and its arrays; without this line the
    // next clear would free them again. Other contents stay held.
    formulaRecord = nullptr;
    copyFinished = 0;
    undoKind = kUndoNothing;
    return record;
}

// ---- edit text ---------------------------------------------------------------------------

int InternalClipboard::PutEditControlTextStringToClipboard(const char* textToKeep)
{
    // The clear also empties editText, so it has to come before the new text is stored.
    RemoveAllAllocations();
    undoKind = kUndoNothing;
    // Kept whole up to a worksheet text's limit, so an undo never loses the end of a cell.
    CopyTextWithinSize(editText, sizeof editText, textToKeep ? textToKeep : "");
    if (editText[0]) undoKind = kUndoEditText;
    return CopyAnyTextStuffToScrap();
}

// ---- copy sessions -----------------------------------------------------------------------

int InternalClipboard::StartANewCopySession()
{
    RemoveAllAllocations();
    copyFinished = 0;
    // If the list can't be made, the session stays closed and later AddColumn calls return 0.
    columns = ClipboardAllocationAllowed() ? new (std::nothrow) SearchableBxNamedObjectList() : nullptr;
    sessionOpen = columns ? 1 : 0;
    return sessionOpen;
}

// Copies the holder, not the data it points to. On success the clipboard owns that data; on
// failure the caller still owns the refused column, while the columns added earlier are freed.
int InternalClipboard::AddColumn(const char* name, InternalClipboardColumn* column)
{
    if (!sessionOpen || !columns) return 0;
    auto* record = ClipboardAllocationAllowed() ? new (std::nothrow) InternalClipboardColumn(*column) : nullptr;
    int ok = 0;
    // The hook is asked a second time, so tests can fail the insertion separately from the record.
    // ok then stays 0 and both cases share one cleanup.
    if (record && ClipboardAllocationAllowed()) columns->Insert(name ? name : "", record, &ok);
    if (!ok) {
        delete record;
        // One refused column ends the whole session, so a partial copy can't be pasted.
        RemoveAllAllocations();
        sessionOpen = 0;
        return 0;
    }
    return 1;
}

int InternalClipboard::AddTextColumn(const char* name, SearchableBxNamedObjectList* texts)
{
    InternalClipboardColumn column;
    // A local holder is enough here, because AddColumn makes its own copy.
    column.texts = texts;
    return AddColumn(name, &column);
}

int InternalClipboard::AddDFPColumn(const char* name, DFPColumnDescription* column)
{
    InternalClipboardColumn record;
    record.numbers = column;
    return AddColumn(name, &record);
}

void InternalClipboard::ProvideTheContinuousCopyArea(const longRect* area)
{
    if (area) copyArea = *area;
    copyIndexKind = kCopyContinuousArea;
}

void InternalClipboard::PrivideAWorksheetCopyIndex(int32_t index, IndexType kind)
{
    // Mixing kinds is reported but not refused: the newest kind then applies to the indexes
    // already stored as well.
    if (copyIndexKind != kCopyIndexNone && copyIndexKind != kind) SendCharMessage("@ yu787l,", static_cast<long>(kind));
    copyIndexKind = kind;
    if (!copyIndexes && ClipboardAllocationAllowed()) copyIndexes = new (std::nothrow) IntegerStack();
    // A lost index is reported and the session goes on without it.
    if (!copyIndexes || !copyIndexes->Push(index)) SendCharMessage("@ yZZu787l,", static_cast<long>(index));
}

void InternalClipboard::CopySessionFinished(int ok)
{
    if (ok) {
        copyFinished = 1;
        // Only a continuous area sets the undo kind here; other copies keep the kind set before
        // the session. The overload below takes it from the caller instead.
        if (copyIndexKind == kCopyContinuousArea) undoKind = kUndoPastedArea;
    } else {
        RemoveAllAllocations();
        copyFinished = 0;
    }
    sessionOpen = 0;
}

void InternalClipboard::CopySessionFinished(int ok, UndoObjectType kind)
{
    if (ok) {
        copyFinished = 1;
        undoKind = kind;
    } else {
        RemoveAllAllocations();
        copyFinished = 0;
    }
    sessionOpen = 0;
}

// ---- reading the columns -----------------------------------------------------------------

int32_t InternalClipboard::GetNumberOfColumnObjects()
{
    return columns ? columns->Howmany() : 0;
}

InternalClipboardColumn* InternalClipboard::ColumnAt(int32_t j)
{
    if (!columns || j < 0 || j >= columns->Howmany()) return nullptr;
    return static_cast<InternalClipboardColumn*>(columns->GetPointerToDataAbsolutePos(j));
}

void* InternalClipboard::GetPointerToColumnObject(int32_t j, int* isText)
{
    // Readable while a session is open or after it finished well; a cleared clipboard gives null.
    if (!sessionOpen && !copyFinished) return nullptr;
    InternalClipboardColumn* record = ColumnAt(j);
    if (!record) return nullptr;
    if (record->numbers) {
        if (isText) *isText = 0;
        return record->numbers;
    }
    if (record->texts) {
        if (isText) *isText = 1;
        return record->texts;
    }
    return nullptr;
}

char* InternalClipboard::GetPointerToColumnObjectName(int32_t j, int* isText)
{
    // Uses the object lookup for its checks: a non-null answer also proves that the column list
    // exists.
    if (!GetPointerToColumnObject(j, isText)) return nullptr;
    return columns->GetPointerToTextAbsolutePos(j);
}

// The first column speaks for all of them. If its record is empty the answer is 0, even when later
// columns hold values.
int32_t InternalClipboard::GetNumberOfRows()
{
    InternalClipboardColumn* first = ColumnAt(0);
    if (!first) return 0;
    if (first->texts) return first->texts->Howmany();
    if (first->numbers) return first->numbers->GetNumAllocated();
    return 0;
}

int InternalClipboard::HasADFPValueBeenExplicitelySetOrText()
{
    InternalClipboardColumn* first = ColumnAt(0);
    if (!first) return 0;
    // A text column counts as set whatever its entries hold; as with the rows, only the first
    // column is asked.
    if (first->texts) return 1;
    return first->numbers ? first->numbers->HasADFPValueHasBeenExplicitelySet() : 0;
}

// ---- drawn objects -----------------------------------------------------------------------

void InternalClipboard::PutOtherPlotObjectListOnClipboard(VoidPointerStack* list)
{
    if (!list) return;
    RemoveAllAllocations();
    // The clipboard now owns the list and its objects, and frees both at the next full clear.
    drawnObjects = list;
    // A failure to clear the system scrap is only reported; the objects stay held.
    if (ClearCurrentScrap() != noErr) SendCharMessage("@j8j8z");
}
