// The worksheet: construction, lookups, values, attributes and fills.
#include "model/worksheet/DataSheet.h"

#include "foundation/globals/GlobalFlags.h"

#include "app/application/ApplicationSharedValues.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/files/FileNameText.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "model/database/BXDataBaseNode.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"

#include <algorithm>
#include <cstring>
#include <new>

// Puts the coordinates in their unset state. The four limits take UNDEFINED_VALUE and the entries
// of values take -1, so that 0 can't pass for "not set".
void InitMatrixCoordinates(MatrixCoordinates* r)
{
    if (!r) return;
    r->xStart = r->xEnd = r->yStart = r->yEnd = UNDEFINED_VALUE;
    for (int32_t& v : r->values) v = -1;
}

// The other constructor delegates here first, so the name, the unset matrix coordinates and *ok
// are in place before it stores its lists. The ok pointer may be null.
BXDataSheet::BXDataSheet(const char* sheetName, int* ok)
{
    SetSheetName(sheetName);
    InitMatrixCoordinates(&matrixCoordinates);
    if (ok) *ok = 1;
}

// Makes a sheet over lists and a file object that it does not own: the pointers are stored as they
// are, and only spec is copied. The dataBorrowedFromNode mark is what keeps the destructor from
// deleting them.
BXDataSheet::BXDataSheet(const char* sheetName, SearchableBxNamedObjectList* variables,
                         SearchableBxNamedObjectList* objects, FileObject* file, FSSpec* spec, int* ok)
    : BXDataSheet(sheetName, ok)
{
    variableList = variables;
    objectList = objects;
    fileObject = file;
    if (spec) fileSpec = *spec;
    hasAssociatedFile = 1;
    dataBorrowedFromNode = 1;
}

// Ownership decides the path here. Borrowed data goes back to the node, and the early return keeps
// every delete below it from running; otherwise the file object, the records, the columns and then
// the two lists are freed.
BXDataSheet::~BXDataSheet()
{
    // Retired records are freed before the ownership test, so they go away with the sheet even
    // when its lists are borrowed.
    ObjectParameters::DeleteRecords(retiredObjects.data(), retiredObjects.size());
    if (dataBorrowedFromNode) {
        if (dataNode) dataNode->GiveBackOwnershipForAllDataPassedWhenWasOpened(fileObject, &fileSpec);
        return;
    }
    delete fileObject;
    if (objectList) {
        // A batch of rows' records at a time, each batch under one lock of the record blocks.
        void* batch[4096];
        // The records are reached through the list, so they must go before the list itself is
        // deleted. With 10000 rows and full batches the steps free 4096, 4096 and 1808 records.
        const int32_t rows = objectList->Howmany();
        for (int32_t i = 0; i < rows;) {
            const int32_t got = objectList->CopyDataAbsoluteRange(i, 4096, batch);
            // The loop moves on by what was really copied, so an answer of 0 or less has to end
            // it, or it would never finish.
            if (got <= 0) break;
            ObjectParameters::DeleteRecords(reinterpret_cast<ObjectParameters* const*>(batch), static_cast<size_t>(got));
            i += got;
        }
    }
    if (variableList) {
        // The columns are reached only through the list, so they are deleted before it. A missing
        // column is logged, and deleting the null pointer then does nothing.
        for (int32_t i = 0; i < variableList->Howmany(); ++i) {
            auto* column = static_cast<BXSheetVariableObject*>(variableList->GetPointerToDataAbsolutePos(i));
            if (!column) SendCharMessage("BXSheetVariableObject not associated with var at sheet destruction");
            delete column;
        }
    }
    delete objectList;
    delete variableList;
}

// A null text gives an empty name; the size passed on is that of the name array itself.
void BXDataSheet::SetSheetName(const char* text)
{
    CopyTextWithinSize(name, sizeof name, text ? text : "");
}

// Does nothing for a sheet without an associated file, and keeps the present name when the file
// name can't be turned into text.
void BXDataSheet::SetYourNameFromFile()
{
    if (!hasAssociatedFile) return;
    char text[511];
    if (FillInFileNameAsUTF8(&fileSpec, text, sizeof text)) SetSheetName(text);
}

void BXDataSheet::SetOwnerBaseWindow(void* window)
{
    // The window's proxy icon has no counterpart on this platform: nothing to set.
    ownerBaseWindow = static_cast<BaseWindow*>(window);
}

// ---- counts and lookups --------------------------------------------------------------------------

long BXDataSheet::GetNumVariables() { return variableList ? variableList->Howmany() : 0; }
long BXDataSheet::GetNumObjects() { return objectList ? objectList->Howmany() : 0; }

// Without an object list there is no row that could lack a record, so the answer is true.
// Otherwise the row-state columns must cover as many rows as the list holds and must count none
// without a record; a difference in row counts alone gives false.
bool BXDataSheet::EveryRowHasARecord()
{
    if (!objectList) return true;
    rowState.Follow();
    return static_cast<long>(rowState.Rows()) == objectList->Howmany() && rowState.RowsWithoutRecord() == 0;
}

char* BXDataSheet::GetPointerToVariableName(int column)
{
    return variableList ? variableList->GetPointerToTextAbsolutePos(column) : nullptr;
}

const char* BXDataSheet::GetPointerToObjectName(int row)
{
    return objectList ? objectList->GetPointerToTextAbsolutePos(row) : nullptr;
}

// Returns -1 for a null name or a missing list. Every access by variable name comes through here,
// so even a plain read such as GetValue may rewrite the kept answers.
long BXDataSheet::GetVariablePos(const char* variable)
{
    if (!variableList || !variable) return -1;
    // Filters and fills ask for a few variables row after row, and each search cleans and
    // compares names: the last answers are kept while the list, its entries and the style
    // marks that names are compared without stay as they were.
    const char start = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenStart : 0;
    const char end = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenEnd : 0;
    const uint64_t stamp = variableList->GetChangeStamp();
    VariableLookups& kept = variableLookups;
    // A change in any one of the four empties the cache by setting used to 0. The old strings stay
    // in their slots but are out of reach, as the search below stops at used.
    if (kept.list != variableList || kept.stamp != stamp || kept.startMark != start || kept.endMark != end) {
        kept.list = variableList;
        kept.stamp = stamp;
        kept.startMark = start;
        kept.endMark = end;
        kept.used = 0;
    }
    const size_t length = std::strlen(variable);
    // Names are matched byte for byte, with no cleaning. A different spelling that the list's own
    // search treats as the same name simply takes a slot of its own, with the same position.
    for (size_t k = 0; k < kept.used; ++k)
        if (kept.names[k].size() == length && std::memcmp(kept.names[k].data(), variable, length) == 0)
            return kept.positions[k];
    // A negative answer is kept like any other. EnsureColumn therefore depends on the change stamp
    // moving when it inserts a column: otherwise its second lookup would find the old negative
    // answer.
    const long position = variableList->DoesItExistReturnAbsolutePosBinarySearch(variable);
    // Free slots are used first; after that next runs round the slots and the entry it points at
    // is overwritten, whether or not it was used lately. Emptying the cache leaves next alone,
    // since the modulo keeps it in range from any value.
    const size_t slot = kept.used < VariableLookups::kKept ? kept.used++ : kept.next++ % VariableLookups::kKept;
    kept.names[slot].assign(variable, length);
    kept.positions[slot] = position;
    return position;
}

// The one range check for column numbers: a negative position, such as a failed lookup gives, and
// one past the end both answer null.
BXSheetVariableObject* BXDataSheet::GetVariableObject(long column)
{
    if (!variableList || column < 0 || column >= variableList->Howmany()) return nullptr;
    return static_cast<BXSheetVariableObject*>(variableList->GetPointerToDataAbsolutePos(static_cast<int32_t>(column)));
}

BXSheetVariableObject* BXDataSheet::GetVariableObject(const char* variable)
{
    long column = GetVariablePos(variable);
    return column < 0 ? nullptr : GetVariableObject(column);
}

// Only -1, the answer of a failed lookup, is logged here. Other columns outside the list give null
// silently.
VariableDescription* BXDataSheet::GetVariableDescription(long column)
{
    if (column == -1) {
        SendCharMessage("Vano -1 err");
        return nullptr;
    }
    BXSheetVariableObject* c = GetVariableObject(column);
    return c ? c->GetVariableDescription() : nullptr;
}

// Falls back to 1 both without a variable list and for a column that isn't there; only the second
// case is logged.
int BXDataSheet::GetVariableMenuIntegerTypeNum(long column)
{
    if (!variableList) return 1;
    BXSheetVariableObject* c = GetVariableObject(column);
    if (!c) {
        SendCharMessage("Sheet get virt var ttype dummy err");
        return 1;
    }
    return c->GetVariableDescription()->GetVariableMainTypeAsPositionInMenuList();
}

// ---- values ----------------------------------------------------------------------------------------

double BXDataSheet::GetValue(long row, long column)
{
    // The row is not compared with the object list here, unlike in the form that takes a variable
    // name; the column gets it as it is.
    BXSheetVariableObject* c = GetVariableObject(column);
    return c ? c->GetDFPValue(static_cast<int32_t>(row)) : UNDEFINED_VALUE;
}

// The row must exist in the object list before the column is asked. A bad row, an unknown variable
// and a value that is itself undefined all look the same to the caller.
double BXDataSheet::GetValue(long row, const char* variable)
{
    if (!objectList || row < 0 || row >= GetNumObjects()) return UNDEFINED_VALUE;
    BXSheetVariableObject* c = GetVariableObject(variable);
    return c ? c->GetDFPValue(static_cast<int32_t>(row)) : UNDEFINED_VALUE;
}

double BXDataSheet::GetValueInDefaultUnit(long row, const char* variable)
{
    if (!objectList || row < 0 || row >= GetNumObjects()) return UNDEFINED_VALUE;
    BXSheetVariableObject* c = GetVariableObject(variable);
    return c ? c->GetDFPValueInDefaultUnit(static_cast<int32_t>(row)) : UNDEFINED_VALUE;
}

const char* BXDataSheet::GetPointerToTextValue(long row, long column)
{
    BXSheetVariableObject* c = GetVariableObject(column);
    return c ? c->GetPointerToTextValue(static_cast<int32_t>(row)) : nullptr;
}

// Null for an unknown variable. As with the form by column number, the row goes to the column
// without a comparison with the object list.
const char* BXDataSheet::GetPointerToTextValue(long row, const char* variable)
{
    BXSheetVariableObject* c = GetVariableObject(variable);
    return c ? c->GetPointerToTextValue(static_cast<int32_t>(row)) : nullptr;
}

// The variable list is made only when a first column is needed; 0 means that memory ran out.
int BXDataSheet::EnsureVariableList()
{
    if (variableList) return 1;
    variableList = new (std::nothrow) SearchableBxNamedObjectList();
    return variableList ? 1 : 0;
}

// The column of the name, made (room for the row plus 10, growing by 10) when absent.
int BXDataSheet::EnsureColumn(const char* variable, long row, BXSubVariableType sub, BXSheetVariableObject** column)
{
    *column = nullptr;
    // The row must already be there: setting a value never adds a row. The test comes before any
    // column is made, so a refused row leaves no empty column behind.
    if (!objectList || row < 0 || row >= GetNumObjects() || !variable) {
        SendCharMessage("Obnames not sufficient: BUG BUG");
        return 0;
    }
    if (!EnsureVariableList()) return 0;
    long pos = GetVariablePos(variable);
    if (pos < 0) {
        int ok = 0;
        // The type in sub matters only here, when the column is made. A column that already exists
        // is returned as it is, whatever type the caller asked for. A first write to row 7 makes
        // room for 17 rows.
        auto* made = new (std::nothrow) BXSheetVariableObject(static_cast<int32_t>(row + 10), 10, sub, &ok);
        if (!made) return 0;
        // A column whose constructor reports failure is never offered to the list, since the test
        // stops at its first true term. Until the insertion succeeds the column belongs to this
        // method, which must delete it.
        if (!ok || !variableList->Insert(variable, made, &ok) || !ok) {
            delete made;
            return 0;
        }
        // The node hears of new columns only, and only once the column is in the list.
        if (dataNode) dataNode->TheVariableSetupHasBeenChangedByASheet(nullptr, const_cast<char*>(variable));
        // The list decides where the new name goes, so its position is looked up again rather than
        // assumed to be the last.
        pos = GetVariablePos(variable);
        if (pos < 0) {
            SendCharMessage("Baan i boetta setvalue");
            return 0;
        }
    }
    *column = GetVariableObjectOrLog(pos);
    return *column ? 1 : 0;
}

// Makes a text column when the variable is absent. Returns 0 when EnsureColumn refuses, and
// otherwise what the column answers.
int BXDataSheet::SetValue(int row, const char* variable, const char* text)
{
    BXSheetVariableObject* c;
    if (!EnsureColumn(variable, row, kBXSubText, &c)) return 0;
    return c->SetTextValue(row, text);
}

int BXDataSheet::SetValue(long row, const char* variable, double value)
{
    BXSheetVariableObject* c;
    if (!EnsureColumn(variable, row, kBXSubNumbers, &c)) return 0;
    return c->SetDFPValue(static_cast<int32_t>(row), value);
}

// EnsureColumn compares firstRow alone with the object list; count goes on to the column as given.
int BXDataSheet::SetVector(long firstRow, const char* variable, double* values, long count)
{
    BXSheetVariableObject* c;
    if (!EnsureColumn(variable, firstRow, kBXSubNumbers, &c)) return 0;
    return c->SetDFPValues(static_cast<int32_t>(firstRow), values, static_cast<int32_t>(count));
}

int BXDataSheet::SetVector_Of_Text(int firstRow, const char* variable, char** texts, long count)
{
    BXSheetVariableObject* c;
    if (!EnsureColumn(variable, firstRow, kBXSubText, &c)) return 0;
    return c->SetTextValues(firstRow, texts, static_cast<int32_t>(count));
}

// ---- attributes -------------------------------------------------------------------------------------

RGBColor* BXDataSheet::GetPointerToNameColor(const char* variable)
{
    BXSheetVariableObject* c = GetVariableObject(variable);
    return c ? c->GetPointerToVariableNameColor() : nullptr;
}

// Attribute setters never make a column, unlike SetValue: for an unknown variable they do nothing.
void BXDataSheet::SetVariableNameColor(const char* variable, RGBColor* color)
{
    if (BXSheetVariableObject* c = GetVariableObject(variable)) c->SetVariableNameColor(color);
}

RGBColor* BXDataSheet::GetPointerToValueColor(long row, const char* variable)
{
    BXSheetVariableObject* c = GetVariableObject(variable);
    return c ? c->GetPointerToValueColor(static_cast<int32_t>(row)) : nullptr;
}

void BXDataSheet::SetValueColor(long fromRow, long toRow, const char* variable, RGBColor* color)
{
    if (BXSheetVariableObject* c = GetVariableObject(variable))
        c->SetValueColor(static_cast<int32_t>(fromRow), static_cast<int32_t>(toRow), color);
}

void BXDataSheet::SetColumnWidth(long width, const char* variable)
{
    if (BXSheetVariableObject* c = GetVariableObject(variable)) c->SetColumnWidth(static_cast<int32_t>(width));
}

// Two different answers for nothing found: 0 when there is no variable list at all, -1 when the
// list lacks the variable.
long BXDataSheet::GetColumnWidth(const char* variable)
{
    if (!variableList) return 0;
    BXSheetVariableObject* c = GetVariableObject(variable);
    return c ? c->GetColumnWidth() : -1;
}

void BXDataSheet::SetDelimiters(int tab, int comma, int semicolon, int space, int other, char otherCharacter,
                                char quote)
{
    delimiterTab = tab;
    delimiterComma = comma;
    delimiterSemicolon = semicolon;
    delimiterSpace = space;
    delimiterOther = other;
    delimiterOtherCharacter = otherCharacter;
    quoteCharacter = quote;
}

// A caller may pass null for any setting it doesn't need.
void BXDataSheet::GetDelimiters(int32_t* tab, int32_t* comma, int32_t* semicolon, int32_t* space, int32_t* other,
                                char* otherCharacter, char* quote) const
{
    if (tab) *tab = delimiterTab;
    if (comma) *comma = delimiterComma;
    if (semicolon) *semicolon = delimiterSemicolon;
    if (space) *space = delimiterSpace;
    if (other) *other = delimiterOther;
    if (otherCharacter) *otherCharacter = delimiterOtherCharacter;
    if (quote) *quote = quoteCharacter;
}

// ---- rows -------------------------------------------------------------------------------------------

ObjectParameters* BXDataSheet::GetObject(long row)
{
    if (!objectList || row < 0 || row >= objectList->Howmany()) return nullptr;
    return static_cast<ObjectParameters*>(objectList->GetPointerToDataAbsolutePos(static_cast<int32_t>(row)));
}

// Writes every one of the count entries of out, with null for positions that are not rows. The
// fast paths fill the first done entries and the last loop the rest.
void BXDataSheet::GetObjects(long first, int count, ObjectParameters** out)
{
    if (!out || count <= 0) return;
    int done = 0;
    const long rows = objectList ? objectList->Howmany() : 0;
    if (first >= 0 && first < rows) {
        // The rows' records in order are the row-state columns' (followed first): one array
        // read instead of a walk along the list's chain of entries.
        rowState.Follow();
        if (static_cast<long>(rowState.Rows()) == rows) {
            // With 100 rows, first 95 and count 10, done is 5, and the last loop writes null into
            // the other five entries.
            done = static_cast<int>(std::min<long>(count, rows - first));
            for (int i = 0; i < done; ++i) out[i] = rowState.RecordOfRow(static_cast<std::size_t>(first + i));
        } else {
            static_assert(sizeof(ObjectParameters*) == sizeof(void*));
            // Taken when the row-state columns and the list disagree on the number of rows: the
            // list is then the source, and it may copy fewer than asked.
            done = objectList->CopyDataAbsoluteRange(static_cast<int32_t>(first), count, reinterpret_cast<void**>(out));
        }
    }
    // GetObject checks each row for itself, which also covers a negative first. With first -2 and
    // count 5 on a long enough sheet, two nulls are followed by the records of rows 0, 1 and 2.
    for (int i = done; i < count; ++i) out[i] = GetObject(first + i);
}

// Here first is a place in the output arrays, not a row: all rows are copied, from row 0 on. With
// 100 rows and first 50, entries 50 to 149 are written, so the arrays need room for first plus the
// number of rows. Either array may be null.
void BXDataSheet::FillInObjectParameters(long first, ObjectParameters** records, char** names)
{
    if (!objectList) {
        SendCharMessage("TheObjectNames NULL in FillInObjectParameters!");
        return;
    }
    const int32_t rows = objectList->Howmany();
    if (records) GetObjects(0, rows, records + first);
    if (names && rows > 0) objectList->CopyTextsAbsoluteRange(0, rows, names + first);
}

void BXDataSheet::FillInObjectParameters(long first, ObjectParameters** records)
{
    FillInObjectParameters(first, records, nullptr);
}

// ---- fills --------------------------------------------------------------------------------------------

long BXDataSheet::MarkAllRowsUsedInDiagram()
{
    // Inside a hold one marking is enough, so later fills skip the pass over the rows. A waiting
    // deferredClear still forces it. The -1 says that no rows were counted.
    if (fillMarkHolds > 0 && rowsMarkedInHold && deferredClear == 0) return -1;
    // The waiting clears are taken over and reset, so that they are applied once, in the same pass
    // that sets the mark.
    const uint16_t clear = deferredClear;
    deferredClear = 0;
    const long withoutRecord = ChangeFlagsOfAllRows(clear, kObjectUsedInDiagramBit);
    if (fillMarkHolds > 0) rowsMarkedInHold = true;
    return withoutRecord;
}

// Holds nest, and only the outermost one resets the state. Passing rowsMarked as true says that
// the marks are already in place, so that even the first fill skips its pass if no clear is
// waiting.
void BXDataSheet::HoldTheFillMarks(bool rowsMarked)
{
    if (fillMarkHolds++ == 0) rowsMarkedInHold = false;
    if (rowsMarked) rowsMarkedInHold = true;
}

void BXDataSheet::ReleaseTheFillMarks()
{
    // The count never drops below 0, so an extra release has no effect. The end of the outermost
    // hold makes the next fill mark the rows again.
    if (fillMarkHolds > 0 && --fillMarkHolds == 0) rowsMarkedInHold = false;
}

template <typename Visit> void BXDataSheet::VisitEveryRowRecord(Visit visit)
{
    if (!objectList) return;
    // The rows' records in order are the columns' (followed first), so the walk reads one
    // array of pointers and the records, not the object list.
    rowState.Follow();
    const std::size_t n = rowState.Rows();
    constexpr std::size_t kAhead = 16;
    // The first 16 records are fetched ahead here, and each step below then asks for the one 16
    // rows on. With 100 rows, step 0 fetches row 16 and step 83 fetches row 99. The second
    // argument, 1, announces a write.
    for (std::size_t i = 0; i < std::min(n, kAhead); ++i) __builtin_prefetch(rowState.RecordOfRow(i), 1);
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(rowState.RecordOfRow(i + kAhead), 1);
        // The visitor also gets null for rows without a record and must test for it. The row count
        // was read before the loop, so a visit must not add or remove rows.
        visit(rowState.RecordOfRow(i), static_cast<long>(i));
    }
}

// Returns the number of rows without a record. A bit in both masks ends up set, on either path.
// Which path runs depends on whether both masks lie wholly within kObjectBitsInColumns.
long BXDataSheet::ChangeFlagsOfAllRows(uint16_t clear, uint16_t set)
{
    if (!((clear | set) & ~kObjectBitsInColumns)) {
        // Bits the columns hold change 64 rows a word, with no record read.
        if (!objectList) return 0;
        rowState.Follow();
        const auto withoutRecord = static_cast<long>(rowState.RowsWithoutRecord());
        // One message for each missing record, as many as the path through the records would log.
        if (clear & kObjectFilteredOutBit)
            for (long k = 0; k < withoutRecord; ++k) SendCharMessage("nil ob 22");
        // Takes the bits one at a time, lowest first: rest & -rest picks the lowest bit and rest &
        // (rest - 1) drops it. From binary 0110 the steps are 0010 and then 0100.
        for (uint16_t rest = static_cast<uint16_t>((clear | set) & kObjectBitsInColumns); rest;
             rest &= static_cast<uint16_t>(rest - 1)) {
            const auto bit = static_cast<uint16_t>(rest & -rest);
            for (std::size_t w = 0, n = rowState.Words(); w < n; ++w) {
                // A bit to be set is given only to rows that have a record, as on the slower path,
                // which skips the others. A bit that is only cleared gets an all-zero word.
                const uint64_t want = (set & bit) ? rowState.RecordsOfWord(w) : 0;
                if (rowState.Word(bit, w) != want) rowState.SetWord(bit, w, want);
            }
        }
        return withoutRecord;
    }
    long withoutRecord = 0;
    VisitEveryRowRecord([this, clear, set, &withoutRecord](ObjectParameters* r, long row) {
        if (!r) {
            ++withoutRecord;
            // A missing record is logged as clearing its filtered-out mark logs it.
            if (clear & kObjectFilteredOutBit) SendCharMessage("nil ob 22");
            return;
        }
        // A record already as wanted is left unwritten: over many rows, memory that is
        // only read costs half of memory that is written back.
        const auto i = static_cast<std::size_t>(row);
        const uint16_t before = rowState.FlagsOfRow(i);
        // Clearing comes before setting, so set wins. From binary 0101, clear 0001 and set 1000
        // give 1100.
        const auto flags = static_cast<uint16_t>((before & ~clear) | set);
        if (flags == before) return;
        // When neither mask touches a bit held in the columns, those bits can't have changed, and
        // the call for the record's flags is enough.
        if ((clear | set) & kObjectBitsInColumns) rowState.SetFlagsOfRow(i, flags);
        else rowState.SetRecordFlagsOfRow(i, flags);
    });
    return withoutRecord;
}

// Does in one call what an array build needs: applies the waiting clears, marks the rows as used,
// hands out their flags if asked and returns the weighted sum of their state bits, or 0 without an
// object list. Unlike MarkAllRowsUsedInDiagram it doesn't consult the fill holds.
uint64_t BXDataSheet::MarkEveryRowForAnArrayBuild(long firstRow, bool clearOutOfRange, uint16_t* flagsOfRows,
                                                  std::size_t rows)
{
    const auto clear = static_cast<uint16_t>(deferredClear | (clearOutOfRange ? kObjectOutOfValueRangeBit : 0));
    deferredClear = 0;
    if (!objectList) return 0;
    // Bits the columns hold change by words, the used-in-diagram mark among them.
    ChangeFlagsOfAllRows(static_cast<uint16_t>(clear & kObjectBitsInColumns), kObjectUsedInDiagramBit);
    rowState.Follow();
    // Rows past the end of the caller's array are passed over, and only the bits held in the
    // columns are handed out. The column bits were changed above, so these flags already carry the
    // used mark.
    auto handOut = [flagsOfRows, rows](std::size_t row, uint16_t flags) {
        if (flagsOfRows && row < rows) flagsOfRows[row] = static_cast<uint16_t>(flags & kObjectBitsInColumns);
    };
    // The records are read only to clear a bit of their own that one of them may have on:
    // most builds find none, and then read the columns alone.
    const auto recordClear = static_cast<uint16_t>(clear & ~kObjectBitsInColumns & rowState.RecordBitsThatMayBeOn());
    if (recordClear) {
        // This pass clears the records' own bits and hands out the flags on the way, so the branch
        // below is needed only when no record has to be read.
        rowState.ChangeRecordBitsOfEveryRow(recordClear, 0, handOut);
        // Notes that these bits are now off in every row, so that a later build can skip the
        // records. This may only follow a pass over all rows.
        rowState.RecordBitsClearedInEveryRow(recordClear);
    } else if (flagsOfRows && rows) {
        rowState.VisitColumnBitsOfEveryRow(handOut);
    }
    // The state an array build reads is the columns' alone.
    return rowState.WeightedSumOfBits(kRowStateBitsOfArrayBuilds, static_cast<uint64_t>(firstRow));
}

BXSheetVariableObject* BXDataSheet::GetVariableObjectOrLog(long column)
{
    BXSheetVariableObject* c = GetVariableObject(column);
    if (!c) SendCharMessage("DUm NULL in GetOB");
    return c;
}

// The common frame of the fills: missing writes placeholders for an unknown variable, fill lets
// the column write its values, and either way the rows are marked afterwards. A missing list, a
// null output or a missing column object ends the call with no rows marked.
template <typename Missing, typename Fill>
void BXDataSheet::FillTheRows(const char* variable, bool hasOut, Missing missing, Fill fill)
{
    if (!variableList || !objectList) {
        SendCharMessage("Try to get a fill when varnames or obna are NULL");
        return;
    }
    if (!hasOut) return;
    int32_t rows = objectList->Howmany();
    long pos = GetVariablePos(variable);
    if (pos < 0) {
        missing(rows);
    } else {
        BXSheetVariableObject* c = GetVariableObjectOrLog(pos);
        if (!c) return;
        fill(c, rows);
    }
    MarkAllRowsUsedInDiagram();
}

// Output starts at out[first], so out needs room for first plus the number of rows. For an unknown
// variable with 3 rows and first 10, out[10] to out[12] become UNDEFINED_VALUE.
void BXDataSheet::FillNumbers(const char* variable, long first, double* out, FillKind kind)
{
    FillTheRows(
        variable, out != nullptr,
        [&](int32_t rows) {
            for (int32_t j = 0; j < rows; ++j) out[first + j] = UNDEFINED_VALUE;
        },
        [&](BXSheetVariableObject* c, int32_t rows) {
            switch (kind) {
            case kFillValues: c->FillInThevalues(static_cast<int32_t>(first), rows, out); break;
            case kFillNoUnit: c->FillInThevaluesNoUnitConversion(static_cast<int32_t>(first), rows, out); break;
            case kFillDichotomous: c->FillInTheDichotomousvalues(static_cast<int32_t>(first), rows, out); break;
            }
        });
}

long BXDataSheet::MarkRowsAsAFillDoes(const char* variable)
{
    // The checks of FillNumbers that end a fill before it marks the rows.
    if (!variableList || !objectList) {
        SendCharMessage("Try to get a fill when varnames or obna are NULL");
        return -1;
    }
    long pos = GetVariablePos(variable);
    // An unknown variable still goes on to the marking, just as a fill marks the rows after
    // writing placeholders; only a known position without its column object stops here. The -1 may
    // also mean that a hold made the marking needless.
    if (pos >= 0 && !GetVariableObjectOrLog(pos)) return -1;
    return MarkAllRowsUsedInDiagram();
}

void BXDataSheet::FillInValues(const char* variable, long first, double* out)
{
    FillNumbers(variable, first, out, kFillValues);
}

void BXDataSheet::FillInValuesNoUnitConversion(const char* variable, long first, double* out)
{
    FillNumbers(variable, first, out, kFillNoUnit);
}

void BXDataSheet::FillInDichotomousValues(const char* variable, long first, double* out)
{
    FillNumbers(variable, first, out, kFillDichotomous);
}

// Hands out pointers, not copies of the texts.
void BXDataSheet::FillInTextPointers(const char* variable, long first, char** out)
{
    FillTheRows(
        variable, out != nullptr,
        [&](int32_t rows) {
            // All rows of an unknown variable share this one pointer, so it must not be written
            // through. It is null when there is no application object.
            char* empty = TheGlobalApplicationClass ? TheApplicationSharedValues()->GetPointerToEmptyString() : nullptr;
            for (int32_t j = 0; j < rows; ++j) out[first + j] = empty;
        },
        [&](BXSheetVariableObject* c, int32_t rows) { c->FillInTextPointers(static_cast<int32_t>(first), rows, out); });
}

// Unlike the other fills this one writes no placeholders and marks no rows: if either variable is
// absent, a and b stay as they were, so the caller must have set them beforehand.
void BXDataSheet::FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(const char* firstVariable,
                                                                     const char* secondVariable, long index,
                                                                     double* a, double* b)
{
    if (!variableList) {
        SendCharMessage("Try to get a fill when varnames are NULL");
        return;
    }
    long p = GetVariablePos(firstVariable), q = GetVariablePos(secondVariable);
    if (p < 0 || q < 0) return;
    BXSheetVariableObject* x = GetVariableObject(p);
    BXSheetVariableObject* y = GetVariableObject(q);
    if (!x || !y) {
        SendCharMessage("DUm NULL in GetOB");
        return;
    }
    double addX = 0, addY = 0;
    VariableDescription* dx = x->GetVariableDescription();
    VariableDescription* dy = y->GetVariableDescription();
    // Both offsets come from a single description, and the first variable's has priority. If the
    // first holds 2 and 3 and the second 5 and 7, and both want translation, 2 and 3 are used.
    // With neither, both offsets stay 0.
    if (dx->ShouldWeApplyTranslation()) {
        addX = dx->GetTranslationX();
        addY = dx->GetTranslationY();
    } else if (dy->ShouldWeApplyTranslation()) {
        addX = dy->GetTranslationX();
        addY = dy->GetTranslationY();
    }
    x->FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(static_cast<int32_t>(index), y, a, b, addX, addY);
}

// When the variable or its column is missing, both results become UNDEFINED_VALUE and the answer
// is 0; either pointer may be null in that case. Otherwise the column fills them and its answer is
// returned.
int BXDataSheet::GetMinMaxValues(const char* variable, double* minimum, double* maximum)
{
    long pos = GetVariablePos(variable);
    if (pos < 0) {
        if (minimum) *minimum = UNDEFINED_VALUE;
        if (maximum) *maximum = UNDEFINED_VALUE;
        return 0;
    }
    BXSheetVariableObject* c = GetVariableObject(pos);
    if (!c) {
        SendCharMessage("DUm NULL in GetMinmax");
        if (minimum) *minimum = UNDEFINED_VALUE;
        if (maximum) *maximum = UNDEFINED_VALUE;
        return 0;
    }
    return c->GetMinMaxValues(minimum, maximum);
}

// Leaves out untouched when it returns 0 for a sheet without rows or for an unknown variable.
int BXDataSheet::GetTextVariableStatistics(const char* variable, double* out)
{
    if (GetNumObjects() == 0) return 0;
    BXSheetVariableObject* c = GetVariableObject(variable);
    return c ? c->GetTextVariableStatistics(out) : 0;
}

int BXDataSheet::AreThereAnyRealDFPDataInThisVariable(const char* variable)
{
    if (!variableList || !objectList) return 0;
    BXSheetVariableObject* c = GetVariableObject(variable);
    return c ? c->AreThereAnyRealDFPDataInThisVariable() : 0;
}

// Both variables must exist, otherwise the answer is 0. The first column does the work, with the
// second as its partner.
long BXDataSheet::GetLargestNumberOfObjectIndexSetInJointVariable(const char* first, const char* second)
{
    BXSheetVariableObject* x = GetVariableObject(first);
    BXSheetVariableObject* y = GetVariableObject(second);
    return x && y ? x->GetLargestNumberOfObjectIndexSetInJointVariable(y) : 0;
}
