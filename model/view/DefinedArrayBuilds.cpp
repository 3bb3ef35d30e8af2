// The builds that turn a view's member data into the arrays charts and statistics draw
// from: fill over all objects, optional transformation by mode, compaction by the mode's
// test, the filter, activity and zoom, then the ranges.
#include "model/view/DataView.h"

#include "app/application/ApplicationDataViews.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/StringUtilities.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/DefinedDataArrays.h"
#include "model/view/KeptArrayBuilds.h"
#include "model/view/NewArray.h"
#include "model/view/TextCategories.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/SheetVariableObject.h"
#include "numerics/stats/SampleSummaries.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <new>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// A worksheet column without a unit: its values in the default unit are its values, so
// they are copied rather than converted one by one.
bool ColumnWithoutUnit(BXDataSheet* sheet, const char* name)
{
    // A missing column or one without a description gives false, which sends the fill down the
    // converting path that handles the general case. The unit type starts at 0 and only a type
    // still 0 after the call counts as no unit; the multiplier is not looked at.
    BXSheetVariableObject* column = sheet->GetVariableObject(name);
    if (!column || !column->GetVariableDescription()) return false;
    BXNumericUnitType unitType = 0;
    BXNumericUnit unit = 0;
    double multiplier = 1;
    column->GetVariableDescription()->GetVariableUnit(&unitType, &unit, &multiplier);
    return unitType == 0;
}

// The types that may be mixed freely in one selection. Date, time, text and dip are left out, so
// in the type checks at the end of the file each of those is compatible only with itself.
int IsNumericMenuType(int type)
{
    return type == kMenuNumber || type == kMenuLongitude || type == kMenuLatitude || type == kMenuEasting ||
           type == kMenuNorthing || type == kMenuTrend || type == kMenuFormula;
}

} // namespace

// ---- the filter run before every build -----------------------------------------------------

void BXVirtualDataBase::RunTheViewersFilter()
{
    // A switch that is off, or no criterion list by that name, clears every row's
    // filtered-out flag; the application runs the named list otherwise.
    if (TheGlobalApplicationClass) {
        TheApplicationFilters()->ExecuteTheViewerFilter(filterOn, this, filterName);
        return;
    }
    // Without an application no criteria can be run: a filter that is on and has a name then
    // leaves the rows' flags as they stand.
    if (!filterOn || !filterName[0]) ClearFilteredOutBitForAllObjects();
}

// The test for one row: active, not filtered out, and inside the zoomed subset. The two flags are
// only as fresh as the last filter run, so callers run the filter first.
int BXVirtualDataBase::PassesFilterAndZoom(ObjectParameters* record)
{
    // A row without a record has no flags to fail, so it passes here. The loops in this file that
    // call this method test for null themselves and drop such rows.
    if (!record) return 1;
    if (!IsActive(record)) return 0;
    // The flag counts only while the filter is on, so one left from an earlier run does not hide a
    // row once the filter is switched off.
    if (filterOn && IsFilteredOutBitOn(record)) return 0;
    if (!ignoreZoom && !IsBelongsToZoomedSubsetBitOn(record)) return 0;
    return 1;
}

// Only ever sets the two results to 1, so the caller must start them at 0. Rows count whether or
// not they are active or have a value: the answer is about the filter and the zoom, not about
// which rows a build keeps.
void BXVirtualDataBase::FindFilterState(ObjectParameters** records, long n, int* filteredOut, int* outsideZoom)
{
    for (long j = 0; j < n; ++j) {
        if (!records[j]) continue;
        if (filterOn && IsFilteredOutBitOn(records[j])) *filteredOut = 1;
        if (!ignoreZoom && !IsBelongsToZoomedSubsetBitOn(records[j])) *outsideZoom = 1;
    }
}

char** BXVirtualDataBase::CreateListOfAllTheActiveFilterCriteria(long* count)
{
    // Zeroed before the early return, so a null list comes with a count of 0.
    if (count) *count = 0;
    if (!filterOn || !TheGlobalApplicationClass) return nullptr;
    return TheApplicationFilters()->CreateListOfAllTheActiveFilterCriteria(this, filterName, count);
}

// ---- fills over all objects of the view -------------------------------------------------------

long BXVirtualDataBase::FillFromTheCountedSheets(long variable, double* out,
                                                 const std::function<void(BXDataSheet*, const char*, long)>& fill)
{
    // Returns the number of rows the counted sheets take up, which is the index where the first
    // database's rows begin, or -1 when the position has no variable name and all of out is
    // already undefined. Two counted sheets of 100 and 50 rows are filled at 0 and 100, and 150
    // comes back.
    const long n = GetTheNumberOfObjects();
    const char* name = VariableName(variable);
    if (!name) {
        for (long j = 0; j < n; ++j) out[j] = UNDEFINED_VALUE;
        return -1;
    }
    // A sheet with the column fills each of its rows; the rows of any other are missing
    // values, written before its fill as every row once was (a pass over a million rows
    // less for each column filled).
    long at = 0;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        const long rows = sheets[i]->GetNumObjects();
        if (!sheets[i]->GetVariableObject(name))
            for (long j = std::max(at, 0L); j < std::min(at + rows, n); ++j) out[j] = UNDEFINED_VALUE;
        fill(sheets[i], name, at);
        at += rows;
    }
    // The rows after the sheets belong to the databases. They start as undefined, so a row that a
    // database's fill does not write is a missing value and not leftover memory.
    for (long j = std::max(at, 0L); j < n; ++j) out[j] = UNDEFINED_VALUE;
    return at;
}

// Writes one double per object of the view; out must have room for all of them. how is 0 for
// values in the default unit, 1 for values as stored and 2 for dichotomous values.
void BXVirtualDataBase::FillValuesOfAllObjects(long variable, double* out, int how)
{
    long at = FillFromTheCountedSheets(variable, out, [&](BXDataSheet* sheet, const char* name, long first) {
        // A sheet column without a unit takes the plain copy even when conversion is asked for,
        // since both give the same numbers. The shortcut is decided sheet by sheet, because the
        // same name can have a unit in one sheet and none in another.
        if (how == 1 || (how == 0 && ColumnWithoutUnit(sheet, name)))
            sheet->FillInValuesNoUnitConversion(name, first, out);
        else if (how == 2) sheet->FillInDichotomousValues(name, first, out);
        else sheet->FillInValues(name, first, out);
    });
    if (at < 0) return;
    const char* name = VariableName(variable);
    // Counted sheets first, then counted databases, each in list order. The text and record fills
    // below walk the same way, and that is what makes index j mean the same object in every array
    // of a build; a change of order has to be made in all of them.
    for (int i = 0; i < databaseCount; ++i) {
        if (!IsDatabaseCounted(i)) continue;
        if (how == 1) databases[i]->FillInValuesNoUnitConversion(name, at, out);
        else if (how == 2) databases[i]->FillInDichotomousValues(name, at, out);
        else databases[i]->FillInValues(name, at, out);
        at += databases[i]->GetNumObjects();
    }
}

// Unlike the value fill, this writes nothing when the position has no name and presets nothing, so
// callers set the array to null first wherever a missing text must read as null. Only the array
// belongs to the caller, not the texts it points to.
void BXVirtualDataBase::FillTextPointersOfAllObjects(long variable, char** out)
{
    const char* name = VariableName(variable);
    if (!name) return;
    long at = 0;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        sheets[i]->FillInTextPointers(name, at, out);
        at += sheets[i]->GetNumObjects();
    }
    for (int i = 0; i < databaseCount; ++i) {
        if (!IsDatabaseCounted(i)) continue;
        databases[i]->FillInTextPointers(name, at, out);
        at += databases[i]->GetNumObjects();
    }
}

// Either list may be null when the caller wants only the other: NameTheKeptRows asks for names
// alone, and the text pipeline below asks for records alone.
void BXVirtualDataBase::FillRecordsOfAllObjects(ObjectParameters** records, char** names)
{
    long at = 0;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        sheets[i]->FillInObjectParameters(at, records, names);
        at += sheets[i]->GetNumObjects();
    }
    for (int i = 0; i < databaseCount; ++i) {
        if (!IsDatabaseCounted(i)) continue;
        databases[i]->FillInObjectParameters(at, records, names);
        at += databases[i]->GetNumObjects();
    }
}

int BXVirtualDataBase::FillInDFPVector(double* out, long variable, int convertUnits)
{
    // 0 means there is nowhere to write or no such variable, and out is then untouched. A nonzero
    // convertUnits asks for the default unit, zero for the values as stored.
    if (!out || !VariableName(variable)) return 0;
    FillValuesOfAllObjects(variable, out, convertUnits ? 0 : 1);
    return 1;
}

ObjectParameters** BXVirtualDataBase::CreateListOfPointersToObjectParameters()
{
    return CreateObjectparaList(nullptr);
}

ObjectParameters** BXVirtualDataBase::CreateListOfPointersToObjectParameters(long* count)
{
    // The caller frees the list itself with delete[], but not the records it points to. The list
    // is in object order over the whole view, before any filter or zoom.
    return CreateObjectparaList(count);
}

// ---- label texts ------------------------------------------------------------------------------

char* BXVirtualDataBase::GetPointerToCachedTextValueOfDFPVariable(long i)
{
    // The index is that of the object in the whole view, not of a kept row, since ApplyLabelTexts
    // inserts one text per object before compaction. The pointer is good only until the list is
    // replaced by the next build that labels with a variable that is not text.
    if (!labelTextList || i < 0 || i >= labelTextList->Howmany()) return nullptr;
    return labelTextList->GetPointerToTextAbsolutePos(static_cast<int32_t>(i));
}

char* BXVirtualDataBase::GetPointerToNameInsteadOfObjectName(long i)
{
    if (!labelTextList || i < 0 || i >= labelTextList->Howmany()) return nullptr;
    return labelTextList->GetPointerToTextAbsolutePos(static_cast<int32_t>(i));
}

// Formats one value by its menu type. The size must be at least 1, because the text is emptied
// first; it also ends up empty when there is no application or the number cannot be formatted. The
// decimals passed in are used for dip values only, while plain numbers follow the format already
// set on the application.
void BXVirtualDataBase::WriteLabelText(long variable, int type, double value, unsigned dipDecimals, char* text,
                                       size_t size)
{
    text[0] = 0;
    if (type == kMenuDate) {
        GetDateOfAnyKindCStringfromDFP(value, text, size, variable);
    } else if (type == kMenuTime) {
        Str255 p;
        GetTimeStringfromDFP(value, &p);
        // The time arrives as a Pascal string with its length in the first byte and no terminating
        // zero. It is cut to leave room for the zero: 8 characters into a size of 6 become 5
        // characters and the terminator.
        const size_t length = std::min<size_t>(p[0], size - 1);
        std::memcpy(text, p + 1, length);
        text[length] = 0;
    } else if (type == kMenuDipPlunge) {
        FillInStringValueFromInternalDipValue(value, text, size, static_cast<int>(dipDecimals));
    } else if (!TheGlobalApplicationClass || !TheApplicationNumberFormat()->DFPtoCharString(value, text, size)) {
        text[0] = 0;
    }
}

// Gives 1 with the text in out, or 0 with out empty. A text that does not fit is refused, not cut
// short: an outSize of 8 takes up to 7 characters, and a text of 8 gives 0.
int BXVirtualDataBase::GetLabelTextOfObject(long row, long variable, char* out, int outSize)
{
    if (!out || outSize <= 0) return 0;
    out[0] = 0;
    if (variable < 0 || !VariableName(variable) || row < 0 || row >= GetTheNumberOfObjects()) return 0;
    const int type = GetVariableMenuIntegerTypeNumFromVariableList(variable);
    char text[256];
    // Cell texts are copied straight from the cell and do not pass through the 256 character
    // buffer, so only outSize limits their length.
    if (type == kMenuText) {
        const char* cell = GetPointerToTextValue(row, variable);
        if (!cell) return 0;
        if (std::strlen(cell) >= static_cast<size_t>(outSize)) return 0;
        std::memcpy(out, cell, std::strlen(cell) + 1);
        return 1;
    }
    // Date, time and dip texts are made from the value as stored, all other types from the value
    // in the default unit. ApplyLabelTexts makes the same choice, so a single label and a build's
    // label agree.
    const bool dateTimeOrDip = type == kMenuDate || type == kMenuTime || type == kMenuDipPlunge;
    unsigned decimals = 2;
    if (type == kMenuDipPlunge) GetDFPFormatForVariable(variable, nullptr, &decimals);
    // The number format object is shared by the application, so it is set just before it is used;
    // WriteLabelText takes whatever format it finds there.
    if (TheGlobalApplicationClass)
        TheApplicationNumberFormat()->SetFloatingFormat(stringNumberFormat != 0, stringDecimals, 2);
    WriteLabelText(variable, type, dateTimeOrDip ? GetValue(row, variable) : GetValueInDefaultUnit(row, variable),
                   decimals, text, sizeof text);
    if (std::strlen(text) >= static_cast<size_t>(outSize)) return 0;
    std::memcpy(out, text, std::strlen(text) + 1);
    return 1;
}

// Puts the label variable's texts in place of the set's object names. It writes one name per
// object of the view, so it has to run before the set is compacted. It returns 1 also when there
// is nothing to do; after 0 the callers give up the whole set.
int BXVirtualDataBase::ApplyLabelTexts(DefinedDataArrays* set, long labelTextVariable)
{
    if (labelTextVariable < 0 || !VariableName(labelTextVariable)) return 1;
    char** names = set->GetDefinedObjectNames();
    if (!names) return 1;
    long n = GetTheNumberOfObjects();
    int type = GetVariableMenuIntegerTypeNumFromVariableList(labelTextVariable);
    if (type == kMenuText) {
        // For a text variable the names point directly at the cells, so no list and no formatting
        // are needed.
        FillTextPointersOfAllObjects(labelTextVariable, names);
        return 1;
    }
    if (TheGlobalApplicationClass)
        TheApplicationNumberFormat()->SetFloatingFormat(stringNumberFormat != 0, stringDecimals, 2);
    // The former list goes first, which ends every pointer handed out from it by the two label
    // getters above.
    delete labelTextList;
    labelTextList = new (std::nothrow) SearchableBxNamedObjectList();
    double* values = NewArray<double>(n);
    if (!labelTextList || !values) {
        SendCharMessage("B S8  xcin cvt");
        delete labelTextList;
        labelTextList = nullptr;
        delete[] values;
        return 0;
    }
    int dateTimeOrDip = type == kMenuDate || type == kMenuTime || type == kMenuDipPlunge;
    // how is 1 for date, time and dip, whose formatting works on the stored value, and 0 for the
    // rest, which are shown in the default unit.
    FillValuesOfAllObjects(labelTextVariable, values, dateTimeOrDip ? 1 : 0);
    unsigned decimals = 2;
    if (type == kMenuDipPlunge) GetDFPFormatForVariable(labelTextVariable, nullptr, &decimals);
    char text[256];
    // Every object gets an entry, even one whose text comes out empty, because the texts are read
    // back by position: entry j must be object j.
    for (long j = 0; j < n; ++j) {
        WriteLabelText(labelTextVariable, type, values[j], decimals, text, sizeof text);
        int ok = 0;
        labelTextList->Insert(text, &ok);
        if (!ok) {
            SendCharMessage("B S8  xcin cvt");
            delete labelTextList;
            labelTextList = nullptr;
            delete[] values;
            return 0;
        }
    }
    delete[] values;
    // The pointers are taken in a second pass, once the last text is in, so that no insert follows
    // that could move the texts they point to.
    for (long j = 0; j < n; ++j) names[j] = labelTextList->GetPointerToTextAbsolutePos(static_cast<int32_t>(j));
    // The set outlives the list (the next build replaces it): it keeps its own copies.
    if (!set->KeepOwnCopiesOfObjectNames()) {
        SendCharMessage("B S8  xcin cvt");
        return 0;
    }
    return 1;
}

// ---- flag lists -------------------------------------------------------------------------------

unsigned char* BXVirtualDataBase::CreateFlagListForNonEmptyObjectName()
{
    // One flag for each object of the view, kept or not, in object order: 1 where the name has at
    // least one character. The caller frees the flags with delete[]; null means an empty view or
    // no memory.
    long n = GetTheNumberOfObjects();
    if (n < 1) return nullptr;
    unsigned char* flags = NewArray<unsigned char>(n);
    if (!flags) return nullptr;
    for (long j = 0; j < n; ++j) {
        const char* name = GetPointerToObjectName(j);
        flags[j] = name && name[0] ? 1 : 0;
    }
    return flags;
}

// Flags that exclude no object, for callers that have to pass a flag list. Null for an empty view
// or when there is no memory; the caller frees it with delete[].
unsigned char* BXVirtualDataBase::CreateFlagListSetToOneForAllObjects()
{
    long n = GetTheNumberOfObjects();
    if (n < 1) return nullptr;
    unsigned char* flags = NewArray<unsigned char>(n);
    if (flags) std::memset(flags, 1, static_cast<size_t>(n));
    return flags;
}

// Flags the objects whose text in this variable is not empty, in the same layout as the lists
// above, and the caller frees them likewise. The texts array is only a helper and is freed here.
unsigned char* BXVirtualDataBase::CreateFlagListForNonEmptyTextVariable(long variable)
{
    long n = GetTheNumberOfObjects();
    if (n < 1) return nullptr;
    unsigned char* flags = NewArray<unsigned char>(n);
    char** texts = NewArray<char*>(n);
    if (!flags || !texts) {
        delete[] flags;
        delete[] texts;
        return nullptr;
    }
    // The text fill writes nothing for a position without a name, so the nulls set here are what
    // turns such a variable into flags that are all 0.
    for (long j = 0; j < n; ++j) texts[j] = nullptr;
    FillTextPointersOfAllObjects(variable, texts);
    for (long j = 0; j < n; ++j) flags[j] = texts[j] && texts[j][0] ? 1 : 0;
    delete[] texts;
    return flags;
}

// ---- the builds -------------------------------------------------------------------------------

int BXVirtualDataBase::CheckChosenVariablePositions(const int32_t* variables, long count)
{
    // Valid positions run from 0 to total - 1; with 10 variables, 9 passes and 10 does not. The
    // first bad one ends the check with a message, and an empty list passes. The builds call this
    // before they use a position.
    int total = GetTheNumberOfVariables();
    for (long i = 0; i < count; ++i) {
        if (variables[i] < 0) {
            SendCharMessage("!! Index in prov list below 0");
            return 0;
        }
        if (variables[i] >= total) {
            SendCharMessage("!!@ Index in prov list >= max");
            return 0;
        }
    }
    return 1;
}

// Count the objects, make the set with objects, run the filter, copy the positions, fill
// names, values (how per variable: 0 converted, 1 as stored, 2 dichotomous) and records.
BXVirtualDataBase::FillMarksHeld::FillMarksHeld(BXVirtualDataBase* view, bool rowsMarked) : view(view)
{
    // Holds the fill marks of each counted sheet for as long as this object lives. The destructor
    // walks the same sheets to release them, so which sheets are counted must not change in
    // between. Holds can nest: SplitByVariable keeps one open around the one StartABuild makes,
    // and each is matched by its own release.
    for (int i = 0; i < view->sheetCount; ++i)
        if (view->IsSheetCounted(i) && view->sheets[i]) view->sheets[i]->HoldTheFillMarks(rowsMarked);
}

BXVirtualDataBase::FillMarksHeld::~FillMarksHeld()
{
    for (int i = 0; i < view->sheetCount; ++i)
        if (view->IsSheetCounted(i) && view->sheets[i]) view->sheets[i]->ReleaseTheFillMarks();
}

// Returns a set with one row for each object of the view, not yet compacted, or null when it
// cannot be made. The caller owns it. A nonzero filterHasRun means the caller ran the filter and
// marked the rows, so neither is done again here.
DefinedDataArrays* BXVirtualDataBase::StartABuild(const int32_t* variables, long count, int mode, int filterHasRun,
                                                  int withNames)
{
    long n = GetTheNumberOfObjects();
    // The worksheets' fill of the records below writes every row's when they hold all the
    // rows: the list is then not cleared first.
    long sheetRows = 0;
    for (int i = 0; i < sheetCount; ++i)
        if (IsSheetCounted(i) && sheets[i]) sheetRows += sheets[i]->GetNumObjects();
    // 2 when the sheets alone make up the view, 1 otherwise. Sheets of 60 and 40 rows in a view of
    // 100 objects give 2; add a database of 10 objects and the sheets' 100 no longer equal 110,
    // which gives 1.
    int instruction = sheetRows == n ? 2 : 1;
    auto* set = new (std::nothrow) DefinedDataArrays(count, n, &instruction);
    if (!set) return nullptr;
    // The constructor answers through the variable that carried the instruction: 0 means that the
    // set could not be set up and is of no use.
    if (!instruction) {
        delete set;
        return nullptr;
    }
    // Remembered and put back after the filter run, so that a build started while a caller is
    // already deferring does not end the caller's deferral.
    const bool wasDeferring = deferFilterMarkClearing;
    if (!filterHasRun) {
        // The clearing of the filtered-out marks a filter that is off asks for is put off to
        // the first fill below, which walks every row anyway: the rows are walked once.
        deferFilterMarkClearing = true;
        RunTheViewersFilter();
        deferFilterMarkClearing = wasDeferring;
    }
    int32_t* index = set->GetDefinedVariableNameIndicesInVirt();
    char** names = set->GetDefinedVariableNames();
    double** arrays = set->GetDefinedDFPArrays();
    if (!set->GetTheObjectList()) SendCharMessage("ObParaList = NULL");
    if (!set->GetDefinedObjectNames()) SendCharMessage("Obnames = NULL");
    // The first fill marks the rows and the others find them marked; a caller that ran the
    // filter marked every row as the fills would (PrepareTheRowsForAnArrayBuild), and then
    // no fill reads the records.
    const FillMarksHeld held(this, filterHasRun != 0);
    for (long v = 0; v < count; ++v) {
        index[v] = variables[v];
        names[v] = GetPointerToVariableName(variables[v]);
        // Mode -1 takes every variable as stored. Mode 221 takes the first converted and the
        // others as dichotomous, so three variables are filled with how 0, 2 and 2. Every other
        // mode converts them all.
        int how = mode == -1 ? 1 : (mode == 221 && v > 0 ? 2 : 0);
        FillValuesOfAllObjects(variables[v], arrays[v], how);
    }
    // Marks still put off (no fill reached a sheet) are cleared before anything reads them;
    // a caller that defers its own clearing keeps it put off.
    if (!filterHasRun && !wasDeferring)
        for (int i = 0; i < sheetCount; ++i)
            if (IsSheetCounted(i) && sheets[i]) sheets[i]->ApplyDeferredRowFlags();
    // With withNames at 0 the names are not read at all; SplitByVariable uses this and calls
    // NameTheKeptRows later if they turn out to be needed.
    FillRecordsOfAllObjects(set->GetTheObjectList(), withNames ? set->GetDefinedObjectNames() : nullptr);
    return set;
}

// The start both split builds share: the set with its label texts, compacted by filter,
// activity and zoom; null when it cannot be made or no object is left.
DefinedDataArrays* BXVirtualDataBase::StartASplitBuild(const int32_t* variables, long count, long labelTextVariable,
                                                       int withNames, int rowsPrepared, const PreparedRowState* prepared)
{
    // Mode 0 fills every value in its default unit. The label texts are written before the
    // compaction, because they are placed by object number and the compaction then carries them
    // along with their rows.
    DefinedDataArrays* set = StartABuild(variables, count, 0, rowsPrepared, withNames);
    if (!set) return nullptr;
    if (!ApplyLabelTexts(set, labelTextVariable)) {
        delete set;
        return nullptr;
    }
    int compacted = rowsPrepared && prepared ? set->CompactWithRespectToFiltersOnly(filterOn, ignoreZoom, *prepared)
                                             : set->CompactWithRespectToFiltersOnly(filterOn, ignoreZoom);
    // Both 0 and -2 mean there is no usable set, and the callers get null for either.
    if (compacted == 0 || compacted == -2) {
        delete set;
        return nullptr;
    }
    return set;
}

namespace {

// Changes the values in place, over every row of the view, because the filter and the zoom are
// applied only afterwards. A mode that is not listed, 0 among them, leaves the set as it is.
void Transform(DefinedDataArrays* set, int mode, double* clipping)
{
    double** a = set->GetDefinedDFPArrays();
    const long n = set->GetNumberOfDefinedObjects();
    const long m = set->GetNumberOfDefinedVariables();
    switch (mode) {
    // Carries the second variable's last defined value forward into its gaps, but only in rows
    // where the first variable is defined. Rows before the first defined value take that first
    // value. With the first variable defined throughout, a second of none, 5, none, 8, none
    // becomes 5, 5, 5, 8, 8.
    case 223: {
        if (m < 2) return;
        long j = 0;
        while (j < n && !IsDefinedArrayValue(a[1][j])) ++j;
        if (j == n) return;
        double latest = a[1][j];
        for (j = 0; j < n; ++j) {
            if (IsDefinedArrayValue(a[1][j])) latest = a[1][j];
            else if (IsDefinedArrayValue(a[0][j])) a[1][j] = latest;
        }
        return;
    }
    case 224:
    case 225:
    case 226: {
        // The number of leading variables that are turned into percentages of their row total.
        // With 4 variables, mode 224 takes the first 3, mode 225 all 4 and mode 226 the first 2;
        // the ones left over keep their values.
        long k = mode == 224 ? m - 1 : (mode == 225 ? m : m - 2);
        if (k < 1) return;
        // All rows are checked before any is changed: one complete row with a negative value calls
        // the whole transformation off, so the set never holds a mix of percentages and raw values
        // for that reason. A negative value in an incomplete row does not count.
        for (long j = 0; j < n; ++j) {
            int complete = 1, negative = 0;
            for (long v = 0; v < k; ++v) {
                if (!IsDefinedArrayValue(a[v][j])) complete = 0;
                else if (a[v][j] < 0) negative = 1;
            }
            if (complete && negative) return;
        }
        for (long j = 0; j < n; ++j) {
            double total = 0;
            int complete = 1;
            for (long v = 0; v < k; ++v) {
                if (!IsDefinedArrayValue(a[v][j])) complete = 0;
                else total += a[v][j];
            }
            // A row with a missing part, or with a total of 0, has no percentages and keeps its
            // values as they are. A row of 1, 1, 2 has the total 4 and becomes 25, 25, 50.
            if (!complete || total <= 0) continue;
            for (long v = 0; v < k; ++v) a[v][j] = a[v][j] / total * 100.0;
        }
        return;
    }
    case 229: {
        if (m < 3) return;
        int clipped = 0;
        // The limits lie in pairs, low then high, for the first three variables: variable 1 uses
        // clipping[2] and clipping[3]. An undefined low limit means that variable is not clipped.
        // The limits themselves are inside: with 0 and 10, a 10 stays and 10.5 becomes undefined.
        for (int v = 0; v < 3; ++v) {
            double lo = clipping[2 * v], hi = clipping[2 * v + 1];
            if (lo == UNDEFINED_VALUE) continue;
            for (long j = 0; j < n; ++j)
                if (IsDefinedArrayValue(a[v][j]) && (a[v][j] < lo || a[v][j] > hi)) {
                    a[v][j] = UNDEFINED_VALUE;
                    clipped = 1;
                }
        }
        // Limits that removed at least one value are used up: all six are reset in the view's own
        // rangeClipping, so the next build is not clipped by them. Limits that removed nothing
        // stay in force.
        if (clipped)
            for (int i = 0; i < 6; ++i) clipping[i] = UNDEFINED_VALUE;
        return;
    }
    case 230:
        // Standardizing one value makes no sense, so sets of fewer than two rows keep their
        // values. Each variable is standardized by itself over all rows of the view.
        if (n < 2) return;
        for (long v = 0; v < m; ++v) StandardizeVector(a[v], static_cast<int>(n));
        return;
    // Modes 237 and 238 are opposites: the first reads a missing value as 0, the second reads a 0
    // as missing. Both run before the compaction, so the row tests that follow see the changed
    // values.
    case 237:
        for (long v = 0; v < m; ++v)
            for (long j = 0; j < n; ++j)
                if (a[v][j] == UNDEFINED_VALUE) a[v][j] = 0;
        return;
    case 238:
        for (long v = 0; v < m; ++v)
            for (long j = 0; j < n; ++j)
                if (a[v][j] == 0) a[v][j] = UNDEFINED_VALUE;
        return;
    default: return;
    }
}

// The ranges close every build: null when no chosen variable has a defined value.
DefinedDataArrays* FinishABuild(DefinedDataArrays* set)
{
    // Takes over the set: on 0 it is deleted here, so callers go on with the returned pointer only
    // and must not touch the one they passed in. A negative result is reported but the set is
    // still returned.
    int result = set->CalculateMinMaxValues();
    if (result == 0) {
        delete set;
        return nullptr;
    }
    if (result < 0) SendCharMessage("OOps");
    return set;
}

} // namespace

// Replaces each text variable's values by numbers for its texts, counted from 0 in the order they
// first occur. Rows of clay, sand, empty, clay become 0, 1, undefined, 0, with the list clay,
// sand. It must run before the compaction, as row j of the set has to be object j of the view.
void BXVirtualDataBase::NumberTheTextsOfAllObjects(DefinedDataArrays* set, const int32_t* variables, long count,
                                                   std::vector<std::vector<std::string>>* texts)
{
    // Sized before any early return, so there is one list per chosen variable. The list of a
    // variable that is not text stays empty, which NumberTheTextsOfTheKeptRows reads as nothing to
    // renumber.
    texts->assign(static_cast<size_t>(count), {});
    const long n = set->GetNumberOfDefinedObjects();
    double** arrays = set->GetDefinedDFPArrays();
    if (n < 1 || !arrays) return;
    std::vector<char*> cells(static_cast<size_t>(n));
    for (long v = 0; v < count; ++v) {
        if (GetVariableMenuIntegerTypeNumFromVariableList(variables[v]) != kMenuText || !arrays[v]) continue;
        // The buffer is shared by all the variables, and a fill may leave entries unwritten, so it
        // is cleared to keep one variable's texts from showing up in the next.
        std::fill(cells.begin(), cells.end(), nullptr);
        FillTextPointersOfAllObjects(variables[v], cells.data());
        std::map<std::string, long> numbers;
        std::vector<std::string>& kept = (*texts)[static_cast<size_t>(v)];
        for (long j = 0; j < n; ++j) {
            const char* text = cells[static_cast<size_t>(j)];
            if (!text || !text[0]) {
                arrays[v][j] = UNDEFINED_VALUE;
                continue;
            }
            // emplace leaves an entry that is already there alone and returns it, so at->second is
            // the text's first number either way. The next number is the size of the list, which
            // keeps numbers and list positions equal. Texts that differ only in case are different
            // texts.
            auto [at, added] = numbers.emplace(text, static_cast<long>(kept.size()));
            if (added) kept.emplace_back(text);
            arrays[v][j] = static_cast<double>(at->second);
        }
    }
}

// Makes every defined value 0 or 1, in place, for mode 235. It runs before the compaction, since
// the texts are matched to the set's rows by object number.
void BXVirtualDataBase::TurnEveryValueIntoZeroOrOne(DefinedDataArrays* set, const int32_t* variables, long count)
{
    const long n = set->GetNumberOfDefinedObjects();
    double** arrays = set->GetDefinedDFPArrays();
    if (n < 1 || !arrays) return;
    std::vector<char*> cells(static_cast<size_t>(n));
    for (long v = 0; v < count; ++v) {
        if (!arrays[v]) continue;
        if (GetVariableMenuIntegerTypeNumFromVariableList(variables[v]) == kMenuText) {
            std::fill(cells.begin(), cells.end(), nullptr);
            FillTextPointersOfAllObjects(variables[v], cells.data());
            for (long j = 0; j < n; ++j) {
                const char* text = cells[static_cast<size_t>(j)];
                if (!text || !text[0]) {
                    arrays[v][j] = UNDEFINED_VALUE;
                    continue;
                }
                // Only the first character decides: those in the string give 0, all others 1. So
                // No and false give 0, while Yes and 1 give 1. The empty text has to be sorted out
                // before this, because strchr would also find the string's terminating zero.
                const bool no = std::strchr("0NnFfUuAaIi", text[0]) != nullptr;
                arrays[v][j] = no ? 0 : 1;
            }
            continue;
        }
        // Any defined number other than 0 becomes 1, negative ones too, and undefined values stay
        // undefined.
        for (long j = 0; j < n; ++j)
            if (IsDefinedArrayValue(arrays[v][j])) arrays[v][j] = arrays[v][j] == 0 ? 0 : 1;
    }
}

// After the compaction some texts may have no row left, so the numbers are closed up in the order
// the kept rows first use them. With the texts clay, sand, silt and kept values 2, 0, 2, the
// values become 0, 1, 0 and the set's list is silt, clay.
void BXVirtualDataBase::NumberTheTextsOfTheKeptRows(DefinedDataArrays* set,
                                                    std::vector<std::vector<std::string>>* texts)
{
    double** arrays = set->GetDefinedDFPArrays();
    const long n = set->GetNumberOfDefinedObjects();
    for (size_t v = 0; v < texts->size(); ++v) {
        const std::vector<std::string>& all = (*texts)[v];
        if (all.empty() || !arrays || !arrays[v]) continue;
        std::vector<long> renumbered(all.size(), -1);
        std::vector<std::string> inOrder;
        for (long j = 0; j < n; ++j) {
            const double value = arrays[v][j];
            // The value is about to index renumbered, so anything undefined or outside the list is
            // passed over and left as it is.
            if (!IsDefinedArrayValue(value) || value < 0 || value >= static_cast<double>(all.size())) continue;
            long& number = renumbered[static_cast<size_t>(value)];
            // -1 marks a text no kept row has used so far. Its first use gives it the next free
            // number and appends it to the list in the same step, so number and list position
            // agree.
            if (number < 0) {
                number = static_cast<long>(inOrder.size());
                inOrder.push_back(all[static_cast<size_t>(value)]);
            }
            arrays[v][j] = static_cast<double>(number);
        }
        set->SetUniqueTexts(static_cast<long>(v), std::move(inOrder));
    }
}

// The general build: settle what the mode means, try a kept copy, fill, label, transform, compact,
// find the ranges. The caller owns the result. Null stands for bad input, no memory, no row left
// or no defined value alike.
DefinedDataArrays* BXVirtualDataBase::BuildDefinedDFPArrays(unsigned char* objectFlags, long labelVariable,
                                                           int32_t* variables, long numberOfVariables, int mode,
                                                           int withObjects, long labelTextVariable)
{
    // Kept because mode is rewritten below: modes 227 and 0 both go on as 0 yet can end
    // differently, so a kept build has to be described by the mode that was asked for.
    const int requestedMode = mode;
    // Lending is for this build alone, not for builds made on the way (a filter's).
    const int lendThis = lendingKeptBuilds;
    // Put back only around the calls that copy or keep a build, and 0 again once this method
    // returns. The setting therefore serves one build, and a caller has to set it anew for the
    // next.
    lendingKeptBuilds = 0;
    int everyVariableDefined = 0;
    int transformation = 0;
    // Without object flags and label variable, 227 keeps rows as mode 0 does and adds a test on
    // the finished set. With either of them it stays 227 and goes to the full compaction.
    if (mode == 227 && !objectFlags && labelVariable == -1) {
        mode = 0;
        everyVariableDefined = 1;
    }
    // These three change values but do not choose rows by them, so after the transformation they
    // keep rows by the filter, activity and zoom alone.
    if (mode == 230 || mode == 237 || mode == 238) {
        transformation = mode;
        mode = 0;
    }
    // These stay above 0 and so go through the full compaction below, but with the row test of
    // mode 1, not one of their own.
    if (mode == 223 || mode == 224 || mode == 225 || mode == 226 || mode == 229) transformation = mode;
    // Mode 235 keeps the rows of mode 1 after every value has become 0 or 1.
    const bool zeroOrOne = mode == 235;
    if (zeroOrOne) mode = 1;
    if (!variables || numberOfVariables < 1) return nullptr;
    if (!withObjects) {
        SendCharMessage("This is an obsolete option");
        Core_Sys_Beep(100);
    }
    if (!CheckChosenVariablePositions(variables, numberOfVariables)) return nullptr;
    // A redraw of an unchanged chart gets a copy of the build it had, once the rows are as a
    // build would find them.
    KeptArrayBuildState state;
    const bool textLevels = labelTextVariable == kDefinedArraysTextLevels;
    // Only a build that follows from the chosen variables, the mode and the label variable can be
    // kept. Transformed values, text levels, zeros and ones, object flags, a label variable for
    // the row test and negative modes all rule it out.
    const int reusable = !textLevels && !zeroOrOne && transformation == 0 && mode >= 0 && !objectFlags && labelVariable == -1 &&
                         withObjects &&
                         DescribeAKeptArrayBuild(variables, numberOfVariables, requestedMode, labelTextVariable, &state);
    if (reusable) {
        // This also leaves the filter run and the rows marked. If no kept copy is found, reusable
        // is passed to StartABuild as filterHasRun so that the work is not repeated.
        PrepareTheRowsForAnArrayBuild(&state);
        lendingKeptBuilds = lendThis;
        DefinedDataArrays* again = CopyAKeptArrayBuild(state);
        lendingKeptBuilds = 0;
        if (again) return again;
    }
    DefinedDataArrays* set = StartABuild(variables, numberOfVariables, mode, reusable);
    if (!set) return nullptr;
    // Rows marked for the build had their out-of-range marks cleared with the marking.
    ObjectParameters** records = reusable ? nullptr : set->GetTheObjectList();
    for (long j = 0; records && j < set->GetNumberOfDefinedObjects(); ++j)
        if (records[j]) ClearBelongsToOutOfValueRangeBitOn(records[j]);
    // Labels, text numbers and the transformation all come before the compaction, because each of
    // them counts on row j of the set being object j of the view.
    if (!ApplyLabelTexts(set, labelTextVariable)) {
        delete set;
        return nullptr;
    }
    std::vector<std::vector<std::string>> levelTexts;
    if (textLevels) NumberTheTextsOfAllObjects(set, variables, numberOfVariables, &levelTexts);
    if (zeroOrOne) TurnEveryValueIntoZeroOrOne(set, variables, numberOfVariables);
    Transform(set, transformation, rangeClipping);
    int compacted = 1;
    if (mode > 0) {
        int compactMode = transformation ? 1 : mode;
        compacted = set->CompactWithRespectToEveryThing(compactMode, filterOn, ignoreZoom, objectFlags, labelVariable);
    } else if (mode == 0) {
        compacted = set->CompactWithRespectToFiltersOnly(filterOn, ignoreZoom);
        // The extra test of mode 227: if a chosen variable has no defined value among the rows
        // that passed, the build ends as if no row were left.
        if (compacted != 0 && compacted != -2 && everyVariableDefined && !set->AllVariablesHaveMoreThanZerodefined())
            compacted = 0;
    } else {
        // A negative mode applies neither filter nor zoom: only the index list is built, over the
        // rows as they were filled.
        compacted = set->BuildArrayIndexList();
    }
    if (compacted == 0 || compacted == -2) {
        delete set;
        return nullptr;
    }
    // Before the ranges are found, so that they are those of the closed-up numbers and not of the
    // numbers given over all objects.
    if (textLevels) NumberTheTextsOfTheKeptRows(set, &levelTexts);
    set = FinishABuild(set);
    // Only a finished build is kept, one with rows and ranges. A null result is not remembered and
    // is worked out again the next time.
    if (set && reusable) {
        lendingKeptBuilds = lendThis;
        KeepTheArrayBuild(&state, set);
        lendingKeptBuilds = 0;
    }
    return set;
}

// Reads the names that a split put off. The set is compacted by now, so names are read for the
// whole view and picked by each kept row's object number: with kept rows 2 and 5, names[0] is that
// of object 2 and names[1] that of object 5.
void BXVirtualDataBase::NameTheKeptRows(DefinedDataArrays* set)
{
    char** names = set->GetDefinedObjectNames();
    const int32_t* rows = set->GetDefinedArrayIndex();
    const long n = GetTheNumberOfObjects(), kept = set->GetNumberOfDefinedObjects();
    if (!names || !rows || n < 1) return;
    std::vector<char*> all(static_cast<size_t>(n), nullptr);
    FillRecordsOfAllObjects(nullptr, all.data());
    for (long r = 0; r < kept; ++r)
        if (rows[r] >= 0 && rows[r] < n) names[r] = all[static_cast<size_t>(rows[r])];
}

// Builds the arrays and splits them by the texts of groupVariable. packed chooses the layout: 0
// for slots, 2 for compact, anything else for packed. The caller owns the result; null means bad
// input, no rows, or a split that could not be made.
DefinedDataArrays* BXVirtualDataBase::SplitByVariable(int32_t* variables, long numberOfVariables, long groupVariable,
                                                      long labelTextVariable, int packed, int rowsPrepared,
                                                      const PreparedRowState* prepared)
{
    if (!variables || numberOfVariables < 1) return nullptr;
    if (!CheckChosenVariablePositions(variables, numberOfVariables)) return nullptr;
    // The rows are marked by the first fill, for the values and the groups alike (or were
    // marked by the caller).
    const FillMarksHeld held(this, rowsPrepared != 0);
    // A packed split drops the rows' names; they are read only if the set stays unsplit.
    const int namesLater = packed == 1 && (labelTextVariable < 0 || !VariableName(labelTextVariable));
    DefinedDataArrays* set =
        StartASplitBuild(variables, numberOfVariables, labelTextVariable, !namesLater, rowsPrepared, prepared);
    if (!set) return nullptr;
    // The way out when there is nothing to split by: the set is returned whole, with its names
    // read now if they were put off. Like FinishABuild it takes over the set.
    auto unsplit = [this, set, namesLater]() {
        if (namesLater) NameTheKeptRows(set);
        return FinishABuild(set);
    };
    // The categories are those of the rows that pass the filter and the zoom. The set's rows
    // are those rows unless a row marked filtered out passes while the filter is off: then
    // the category builder reads every row's record again; otherwise the categories come
    // from the set's rows and the grouping texts alone, as the builder would list them.
    if (filterOn || set->GetNumberOfDefinedObjects() == GetTheNumberOfObjects()) {
        int made = 0;
        char* pool = nullptr;
        ObjectTextIds textIds;
        // made tells how texts is laid out and freed. With 2 it holds one entry per distinct text,
        // and textIds.of gives each object's text number; otherwise it holds one entry per object.
        char** texts = CategoryTextsOfAllObjects(groupVariable, nullptr, &made, &pool, &textIds);
        if (!texts) return unsplit();
        const long kept = set->GetNumberOfDefinedObjects();
        const int32_t* rows = set->GetDefinedArrayIndex();
        std::vector<char*> names;
        std::vector<int32_t> firsts, rowsOf;
        std::unique_ptr<int32_t[]> category;
        // With every row kept and no empty text, the texts' numbers are the categories, in
        // the order they first occur, with their first rows and counts. Otherwise each row's
        // category (-1 for an empty text) is found as the set's splits take it, and the rows
        // of each category counted on the way.
        bool numbered = made == 2 && rows && kept == GetTheNumberOfObjects() && textIds.of;
        for (size_t t = 0; numbered && t < textIds.first.size(); ++t) numbered = texts[t] && texts[t][0];
        if (!numbered) {
            // The memory is left unset, so each kept row's entry must be written before the split:
            // by the loop with -1 when there is no index list, otherwise by one of the two
            // branches below. At least one element is asked for, so an empty set needs no special
            // case.
            category = std::make_unique_for_overwrite<int32_t[]>(static_cast<size_t>(kept > 0 ? kept : 1));
            if (!rows)
                for (long r = 0; r < kept; ++r) category[r] = -1;
        }
        if (numbered) {
            // The numbers found with the texts already are the categories, so they are moved and
            // not counted again; textIds must not be used after this. The names still point into
            // the texts, which is why those are freed only after the split.
            names.assign(texts, texts + textIds.first.size());
            firsts = std::move(textIds.first);
            rowsOf = std::move(textIds.objects);
            category = std::move(textIds.of);
        } else if (made == 2) {
            // Pooled texts: a row's text is that of its text number (texts holds each
            // number's text), so each number is looked at once: kUnseen, kEmpty, or the
            // category it opened.
            constexpr int32_t kUnseen = -1, kEmpty = -2;
            std::vector<int32_t> categoryOfText;
            // Kept objects 3, 4, 7 with text numbers 5, 2, 5 give the categories 0, 1, 0: text 5
            // is seen first and opens category 0 with first object 3, text 2 opens category 1 with
            // first object 4. rowsOf ends as 2 and 1.
            for (long r = 0; rows && r < kept; ++r) {
                const int32_t j = rows[r];
                const auto t = static_cast<size_t>(textIds.of[j]);
                // The table grows only as far as the highest text number met so far, and new
                // entries start as not yet seen.
                if (t >= categoryOfText.size()) categoryOfText.resize(t + 1, kUnseen);
                int32_t c = categoryOfText[t];
                if (c == kUnseen) {
                    char* text = texts[t];
                    if (!text || !text[0]) {
                        c = kEmpty;
                    } else {
                        c = static_cast<int32_t>(firsts.size());
                        firsts.push_back(j);
                        names.push_back(text);
                        rowsOf.push_back(0);
                    }
                    categoryOfText[t] = c;
                }
                category[r] = c == kEmpty ? -1 : c;
                if (c >= 0) ++rowsOf[static_cast<size_t>(c)];
            }
        } else {
            std::unordered_map<std::string_view, int32_t> categoryOfName;
            for (long r = 0; rows && r < kept; ++r) {
                const int32_t j = rows[r];
                char* text = texts[j];
                category[r] = -1;
                if (!text || !text[0]) continue;
                const auto next = static_cast<int32_t>(firsts.size());
                // The keys are views into the texts, not copies, so the texts must outlive the
                // map. The insertion took place exactly when the number that comes back is next,
                // since all earlier categories have smaller numbers.
                const int32_t c = categoryOfName.emplace(std::string_view(text), next).first->second;
                if (c == next) {
                    firsts.push_back(j);
                    names.push_back(text);
                    rowsOf.push_back(0);
                }
                category[r] = c;
                ++rowsOf[static_cast<size_t>(c)];
            }
        }
        const long categories = static_cast<long>(firsts.size());
        int split = 1;
        if (categories > 0)
            split = set->SplitByTheCategoryOfEachRow(packed == 0   ? DefinedDataArrays::kSplitInSlots
                                                     : packed == 2 ? DefinedDataArrays::kSplitCompact
                                                                   : DefinedDataArrays::kSplitPacked,
                                                     names.data(), firsts.data(), categories, std::move(category),
                                                     &rowsOf);
        // With 1 the texts were made for each object and are freed along with the list; otherwise
        // only the list is freed here, and the pool, if there is one, separately. This must stay
        // after the split, which reads the names from them.
        if (made == 1) KillCharstrPtrListAndContent(&texts, GetTheNumberOfObjects());
        else delete[] texts;
        delete[] pool;
        if (!split) {
            delete set;
            return nullptr;
        }
        // No category means that every kept row has an empty text, and the arrays are then
        // returned unsplit.
        return categories > 0 ? FinishABuild(set) : unsplit();
    }
    // Reached when the filter is off and some rows were dropped. The list is built from the filter
    // and zoom state already on the rows, so it must come after the start of the build, which sets
    // that state.
    DefinedTextListAndOccurence* list =
        BuildDefinedTextListAndOccurenceListHonorXZoomAndFilterAlreadySetGetEverything(groupVariable);
    if (list && list->GetNumberOfDefinedObjects() > 0) {
        long categories = 0, listed = 0;
        char** names = list->GetPointerToTextList(&categories);
        int32_t* ids = list->GetPointerToIDList(&listed);
        int32_t* indices = list->GetPointerToTrueObjectIndexList(&listed);
        int32_t* firsts = list->GetPointerToFirstOccurenceList();
        // A split that cannot be made is no answer: the unsplit arrays would pass for one
        // category each.
        const int split =
            packed == 0   ? set->SplitTheDFPArraysAndCopyTheCategoryNameList(names, firsts, categories, indices, ids,
                                                                             listed)
            : packed == 2 ? set->KeepTheCategoryOfEachObjectAndCopyTheCategoryNameList(names, firsts, categories,
                                                                                       indices, ids, listed)
                          : set->PackTheDFPArraysAndCopyTheCategoryNameList(names, firsts, categories, indices, ids,
                                                                            listed);
        if (!split) {
            delete list;
            delete set;
            return nullptr;
        }
        // The split has copied the names, so the list can go before the ranges are found.
        delete list;
        return FinishABuild(set);
    }
    delete list;
    return unsplit();
}

DefinedDataArrays* BXVirtualDataBase::BuildDefinedDFPArraysSplitByVariable(int32_t* variables,
                                                                          long numberOfVariables,
                                                                          long groupVariable,
                                                                          long labelTextVariable)
{
    return SplitByVariable(variables, numberOfVariables, groupVariable, labelTextVariable, 0);
}

DefinedDataArrays* BXVirtualDataBase::BuildDefinedDFPArraysSplitByVariablePacked(int32_t* variables,
                                                                                long numberOfVariables,
                                                                                long groupVariable,
                                                                                long labelTextVariable)
{
    return SplitByVariable(variables, numberOfVariables, groupVariable, labelTextVariable, 1);
}

DefinedDataArrays* BXVirtualDataBase::BuildDefinedDFPArraysSplitByVariableCompact(int32_t* variables,
                                                                                 long numberOfVariables,
                                                                                 long groupVariable,
                                                                                 long labelTextVariable)
{
    return SplitByVariable(variables, numberOfVariables, groupVariable, labelTextVariable, 2);
}

DefinedDataArrays* BXVirtualDataBase::BuildDefinedDFPArraysSplitByVariables(long valueVariable,
                                                                           long firstGroupVariable,
                                                                           long secondGroupVariable,
                                                                           long labelTextVariable, bool packed)
{
    return SplitByTwoVariables(valueVariable, firstGroupVariable, secondGroupVariable, labelTextVariable, packed);
}

// Builds one value variable split by two grouping variables at once. Only the value is filled into
// the set; the groups come from two text lists. The caller owns the result.
DefinedDataArrays* BXVirtualDataBase::SplitByTwoVariables(long valueVariable, long firstGroupVariable,
                                                          long secondGroupVariable, long labelTextVariable,
                                                          bool packed, int rowsPrepared,
                                                          const PreparedRowState* prepared)
{
    int32_t chosen[3] = {static_cast<int32_t>(valueVariable), static_cast<int32_t>(firstGroupVariable),
                         static_cast<int32_t>(secondGroupVariable)};
    // The range test looks at the arguments as they were passed, since chosen already holds them
    // cut to 32 bits and a position that is too large could look valid there. Negative positions
    // are caught by the check that follows.
    if (valueVariable > INT32_MAX || firstGroupVariable > INT32_MAX || secondGroupVariable > INT32_MAX ||
        !CheckChosenVariablePositions(chosen, 3))
        return nullptr;
    // Rows the caller marked stay as marked through the fills.
    std::optional<FillMarksHeld> held;
    if (rowsPrepared) held.emplace(this, true);
    DefinedDataArrays* set = StartASplitBuild(chosen, 1, labelTextVariable, 1, rowsPrepared, prepared);
    if (!set) return nullptr;
    // Each list is asked for with the other grouping variable beside it, so that both are made for
    // the same pair of variables. Entry k of one list has to go with entry k of the other.
    DefinedTextListAndOccurence* first =
        BuildDefinedTextListAndOccurenceListHonorXZoomAndFilterAlreadySetGetEverything2(firstGroupVariable,
                                                                                        secondGroupVariable);
    DefinedTextListAndOccurence* second =
        BuildDefinedTextListAndOccurenceListHonorXZoomAndFilterAlreadySetGetEverything2(secondGroupVariable,
                                                                                        firstGroupVariable);
    // If either list cannot be had, the set is returned unsplit. A split that was tried and failed
    // gives null instead.
    if (first && second) {
        long n1 = 0, n2 = 0, l1 = 0, l2 = 0;
        char** names1 = first->GetPointerToTextList(&n1);
        char** names2 = second->GetPointerToTextList(&n2);
        int32_t* ids1 = first->GetPointerToIDList(&l1);
        int32_t* ids2 = second->GetPointerToIDList(&l2);
        int32_t* index1 = first->GetPointerToTrueObjectIndexList(&l1);
        int32_t* index2 = second->GetPointerToTrueObjectIndexList(&l2);
        // The lengths are compared first, because the split walks both lists side by side; lists
        // of different length are refused without calling it.
        int ok = l1 == l2 && set->SplitTheDFPArraysAndCopyTheCategoryNameLists(
                                 names1, first->GetPointerToFirstOccurenceList(), n1, index1, ids1, l1, names2,
                                 second->GetPointerToFirstOccurenceList(), n2, index2, ids2, l2, packed);
        if (!ok) {
            delete first;
            delete second;
            delete set;
            return nullptr;
        }
    }
    delete first;
    delete second;
    return FinishABuild(set);
}

// Takes the variables as x and y in turn and returns one pair of arrays per polygon: 6 entries
// make 3 polygons, with polygon p at arrays[2p] and arrays[2p + 1]. An odd number of entries is
// refused. No filter or zoom is applied, and the values are those stored.
DefinedDataArraysForPoly* BXVirtualDataBase::BuildDefinedDFPArraysForPoly(int32_t* variablePairs,
                                                                         long numberOfEntries)
{
    if (!variablePairs || numberOfEntries < 2 || numberOfEntries % 2 != 0) return nullptr;
    if (!CheckChosenVariablePositions(variablePairs, numberOfEntries)) return nullptr;
    long polygons = numberOfEntries / 2;
    double** arrays = NewArray<double*>(2 * polygons);
    int32_t* counts = NewArray<int32_t>(polygons);
    if (!arrays || !counts) {
        delete[] arrays;
        delete[] counts;
        return nullptr;
    }
    // Everything is empty before the set takes it over, so a polygon that is skipped below, or a
    // build given up halfway, leaves null arrays and zero counts and no stray pointers.
    for (long i = 0; i < 2 * polygons; ++i) arrays[i] = nullptr;
    for (long p = 0; p < polygons; ++p) counts[p] = 0;
    // From here the arrays and counts belong to the set, which is why a later failure deletes only
    // the set. The writes to arrays and counts below reach it through the same memory.
    auto* set = new (std::nothrow) DefinedDataArraysForPoly(polygons, arrays, counts);
    if (!set) {
        delete[] arrays;
        delete[] counts;
        return nullptr;
    }
    for (long p = 0; p < polygons; ++p) {
        long x = variablePairs[2 * p], y = variablePairs[2 * p + 1];
        // The points run from index 0 to the largest one set, hence the 1 added: a largest index
        // of 4 makes 5 points, and -1 makes none. A polygon without points keeps its place with a
        // count of 0.
        long points = GetLargestNumberOfObjectIndexSetInJointVariable(x, y) + 1;
        if (points <= 0 || points > INT32_MAX) continue;
        double* xs = NewArray<double>(points);
        double* ys = NewArray<double>(points);
        if (!xs || !ys) {
            delete[] xs;
            delete[] ys;
            delete set;
            return nullptr;
        }
        // Indices below the largest may have no value, and those points stay undefined.
        for (long j = 0; j < points; ++j) xs[j] = ys[j] = UNDEFINED_VALUE;
        FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(x, y, xs, ys);
        arrays[2 * p] = xs;
        arrays[2 * p + 1] = ys;
        counts[p] = static_cast<int32_t>(points);
    }
    return set;
}

// Collects the rows that have a text, a record, a value if one is asked for, and that pass the
// filter and zoom. The result is parallel arrays of count entries, which the caller frees with
// delete[]; the texts and records they point to are not the caller's. Returns 0, with all results
// null or 0, when nothing is kept.
int BXVirtualDataBase::CreatePtrTotextAndObPtrPArraysAndOptionallyDFPArray(long textVariable, char*** texts,
                                                                          ObjectParameters*** objects,
                                                                          int32_t** rows, long valueVariable,
                                                                          double** values, long* count)
{
    if (texts) *texts = nullptr;
    if (objects) *objects = nullptr;
    if (rows) *rows = nullptr;
    if (values) *values = nullptr;
    if (count) *count = 0;
    if (!texts || !objects || !count) return 0;
    // The text variable must exist and be of type text. A negative valueVariable is allowed and
    // means no values are wanted, so only its upper end is checked.
    if (textVariable < 0 || textVariable >= GetTheNumberOfVariables() ||
        GetVariableMenuIntegerTypeNumFromVariableList(textVariable) != kMenuText ||
        valueVariable >= GetTheNumberOfVariables())
        return 0;
    int withValues = valueVariable >= 0 && values;
    long n = GetTheNumberOfObjects();
    char** t = NewArray<char*>(n + 2);
    ObjectParameters** r = NewArray<ObjectParameters*>(n + 2);
    int32_t* index = NewArray<int32_t>(n + 2);
    double* v = withValues ? NewArray<double>(n + 2) : nullptr;
    if (!t || !r || !index || (withValues && !v)) {
        delete[] t;
        delete[] r;
        delete[] index;
        delete[] v;
        return 0;
    }
    for (long j = 0; j < n + 2; ++j) {
        t[j] = nullptr;
        r[j] = nullptr;
        index[j] = static_cast<int32_t>(j);
        if (v) v[j] = UNDEFINED_VALUE;
    }
    // The filter has to run before the rows are tested, because both FindFilterState and
    // PassesFilterAndZoom read the marks it leaves.
    RunTheViewersFilter();
    if (v) FillValuesOfAllObjects(valueVariable, v, 0);
    FillTextPointersOfAllObjects(textVariable, t);
    FillRecordsOfAllObjects(r, nullptr);
    long kept = 0;
    int filteredOut = 0, outsideZoom = 0;
    // Looks at all records, so it has to come before the loop below, which overwrites the front of
    // r with the kept ones.
    FindFilterState(r, n, &filteredOut, &outsideZoom);
    for (long j = 0; j < n; ++j) {
        ObjectParameters* record = r[j];
        int keep = t[j] && t[j][0] && record && (!v || v[j] != UNDEFINED_VALUE) && PassesFilterAndZoom(record);
        if (!keep) {
            // Dropped rows have their selection flags brought in line; kept rows are left alone.
            if (record) SynchronizeSelectedAndLastSelectedFlag(record);
            continue;
        }
        // The arrays are compacted in place. kept is never larger than j, so a write never reaches
        // an entry that is still to be read. Rows 1 and 4 kept out of 5 end at 0 and 1, with index
        // 1 and 4.
        t[kept] = t[j];
        r[kept] = record;
        index[kept] = static_cast<int32_t>(j);
        if (v) v[kept] = v[j];
        ++kept;
    }
    // Reported before the test for an empty result, so the application learns that the filter or
    // zoom hides rows even when none is left.
    if (TheGlobalApplicationClass) TheApplicationDataViews()->ThisIsTheFilterstateOfThisPipeline(filteredOut, outsideZoom);
    if (kept < 1) {
        delete[] t;
        delete[] r;
        delete[] index;
        delete[] v;
        return 0;
    }
    *texts = t;
    *objects = r;
    // The index is made in any case and freed here when the caller did not ask for it.
    if (rows) *rows = index;
    else delete[] index;
    if (values) *values = v;
    else delete[] v;
    *count = kept;
    return 1;
}

// Lists the records and object numbers of the rows that pass, without regard to any variable. The
// caller frees both arrays with delete[] but not the records.
int BXVirtualDataBase::BuilObjectAndArrayIndexlistForVisibleData(ObjectParameters*** objects, int32_t** rows,
                                                                 long* count, int on, char* name, int honourZoom)
{
    if (objects) *objects = nullptr;
    if (rows) *rows = nullptr;
    if (count) *count = 0;
    if (!objects || !rows || !count) return 0;
    // This changes the view itself: the filter and zoom settings given here stay in force after
    // the call. They must be set before the filter runs and the rows are tested, as both read
    // them.
    SetVirtualDatabaseFilterState(on, name);
    IgnoreXZoom(honourZoom ? 0 : 1);
    RunTheViewersFilter();
    long n = 0;
    ObjectParameters** records = CreateListOfPointersToObjectParameters(&n);
    int32_t* index = NewArray<int32_t>(n);
    if (!records || !index) {
        delete[] records;
        delete[] index;
        return 0;
    }
    long kept = 0;
    for (long j = 0; j < n; ++j) {
        ObjectParameters* r = records[j];
        if (!r || !PassesFilterAndZoom(r)) continue;
        records[kept] = r;
        // The number is the row's position in the whole view, while the list is closed up in place
        // from the front.
        index[kept] = static_cast<int32_t>(j);
        ++kept;
    }
    if (kept < 1) {
        delete[] records;
        delete[] index;
        return 0;
    }
    *objects = records;
    *rows = index;
    *count = kept;
    return 1;
}

// ---- type checks ------------------------------------------------------------------------------

int BXVirtualDataBase::DateOrTimeInSelectionList(int32_t* variables, long count)
{
    // No list means no date or time in it, so null gives 0.
    if (!variables) return 0;
    for (long i = 0; i < count; ++i) {
        int type = GetVariableMenuIntegerTypeNumFromVariableList(variables[i]);
        if (type == kMenuDate || type == kMenuTime) return 1;
    }
    return 0;
}

int BXVirtualDataBase::DateOrTimeOrTextInSelectionList(int32_t* variables, long count)
{
    if (!variables) return 0;
    for (long i = 0; i < count; ++i) {
        int type = GetVariableMenuIntegerTypeNumFromVariableList(variables[i]);
        if (type == kMenuDate || type == kMenuTime || type == kMenuText) return 1;
    }
    return 0;
}

int BXVirtualDataBase::DoWeHaveIncompatible2FirstVarInSelectionListAllowAnyNumericCombination(int32_t* variables,
                                                                                             long count)
{
    if (!variables || count < 2) return 0;
    int a = GetVariableMenuIntegerTypeNumFromVariableList(variables[0]);
    int b = GetVariableMenuIntegerTypeNumFromVariableList(variables[1]);
    // Equal types always go together, and so do two different numeric ones, such as number and
    // longitude. Date with time does not, nor does number with text.
    return a != b && !(IsNumericMenuType(a) && IsNumericMenuType(b));
}

// 1 when a later entry's type differs from the first's and they are not both numeric; 0
// at a position with no variable.
int BXVirtualDataBase::IncompatibleTypesFrom(const int32_t* variables, long count)
{
    if (count < 2) return 0;
    if (!VariableName(variables[0])) return 0;
    int first = GetVariableMenuIntegerTypeNumFromVariableList(variables[0]);
    for (long i = 1; i < count; ++i) {
        // The entries are taken in order, so a mismatch found before a missing position still
        // gives 1; only from the missing position on is nothing checked.
        if (!VariableName(variables[i])) return 0;
        int type = GetVariableMenuIntegerTypeNumFromVariableList(variables[i]);
        if (type != first && !(IsNumericMenuType(type) && IsNumericMenuType(first))) return 1;
    }
    return 0;
}

int BXVirtualDataBase::DoWeHaveIncompatibleVariablesTypesInSelectionList(int32_t* variables, long count)
{
    if (!variables) return 0;
    return IncompatibleTypesFrom(variables, count);
}

int BXVirtualDataBase::DoWeHaveIncompatibleVariablesTypesInPairdedChartSelectionList(int32_t* variables, long count)
{
    if (!variables || count < 4) return 0;
    // The first half of the list and the second half are checked each by itself, so their types
    // may differ from one another. An odd last entry is ignored: with 5 entries, positions 0 and 1
    // are compared, then 2 and 3.
    long half = count / 2;
    // All positions are checked before any types are compared, so a missing variable in either
    // half gives 0 even if the other half has a mismatch.
    for (long i = 0; i < 2 * half; ++i)
        if (!VariableName(variables[i])) return 0;
    return IncompatibleTypesFrom(variables, half) || IncompatibleTypesFrom(variables + half, half);
}
