// Structural editing through a data view: variables and rows added, inserted and deleted
// with generated unique names, text statistics, the single-worksheet forwards and the
// markers of the row records. A member here is a member counted for the view.
#include "model/view/DataView.h"

#include "app/application/ApplicationProgress.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/StringUtilities.h"
#include "model/database/BXDataBaseNode.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {
// Does nothing while TheApplicationProgress() gives null, so callers can report without checking.
// The counter goes over by address; no caller here advances it itself, they only set it to 0 and
// pass it on.
void Progress(long* counter, long total, const char* text)
{
    if (TheApplicationProgress()) TheApplicationProgress()->ActionAlert(counter, total, const_cast<char*>(text));
}

// Strips spaces at both ends only; tabs and inner spaces stay. Null and all-blank names both come
// back empty, so callers need no null check of their own. For "  a b " first is 2 and last is 4,
// which gives the three characters "a b".
std::string Trimmed(const char* name)
{
    std::string text(name ? name : "");
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The type of a variable is kept as one heap byte that a list entry points to. Until the entry is
// accepted the caller owns the byte and must delete it as an unsigned char. The type number is cut
// to 8 bits, and a failed allocation is reported and returns null.
unsigned char* NewTypeRecord(int type)
{
    unsigned char* byte = new (std::nothrow) unsigned char(static_cast<unsigned char>(type));
    if (!byte) SendCharMessage("Could not cre virtvarstruct in insertnewcolumn");
    return byte;
}

// Every type number other than kMenuText makes a number column in the worksheets.
BXSubVariableType SubTypeOf(int typeNumber) { return typeNumber == kMenuText ? kBXSubText : kBXSubNumbers; }
} // namespace

// After a member refused a column, the view's list is made again from what the members
// hold, so that view and worksheets agree.
void BXVirtualDataBase::ResyncVariableListWithMembers() { BuildTheVariableList(); }

// ---- columns --------------------------------------------------------------------------

template <class Make>
int BXVirtualDataBase::MadeInEveryCountedSheet(Make make, bool stopAtFailure)
{
    int made = 1;
    for (int i = 0; i < sheetCount && (made || !stopAtFailure); ++i) {
        if (!IsSheetCounted(i) || make(sheets[i])) continue;
        SendCharMessage("Insert col err");
        made = 0;
    }
    return made;
}

// Takes a failure flag and returns the opposite, 1 for success. On failure the list is rebuilt
// from the members, because some of them may already hold the new column while others do not.
int BXVirtualDataBase::FinishTheColumnChange(int failed)
{
    if (!failed) return 1;
    ResyncVariableListWithMembers();
    return 0;
}

// Works on a second list: the entries before the insertion point, the new columns, then the rest.
// New names are made unique there, the finished list replaces the old one, and only then do the
// members get their columns. A failure before the swap leaves the view as it was. Position -1
// appends, and a position equal to the number of variables is accepted too.
int BXVirtualDataBase::InsertNewColumns(long position, char* name, long count)
{
    const int appending = position == -1;
    if (!variableList) BuildTheVariableList();
    // Only an append may start from an empty list; an insertion needs existing positions to refer
    // to.
    if (!variableList && appending) variableList = new (std::nothrow) SearchableBxNamedObjectList();
    if (!variableList || count <= 0) return 0;
    long n = variableList->Howmany();
    if (!appending && (position < 0 || position > n)) return 0;
    long at = appending ? n : position;
    // Estimated steps: one per existing variable, two per new column (built, then recorded) and
    // one for a pass over the names. Ten variables and three new columns give 10 + 6 + 1 = 17.
    long total = n + 2 * count + 1;
    long counter = 0;

    std::string base = Trimmed(name);
    if (base.empty()) base = "V";
    // The caller's buffer takes the trimmed name; "V" only where the buffer had room for it.
    if (name && base.size() <= std::strlen(name)) std::strcpy(name, base.c_str());

    // Until the swap both lists point to the same type records for the existing variables. The
    // error paths below therefore free only the bytes of the new columns and leave the others to
    // the old list.
    auto* list = new (std::nothrow) SearchableBxNamedObjectList();
    if (!list) return 0;
    int ok = 0;
    for (long i = 0; i < at; ++i) {
        list->Insert(variableList->GetPointerToTextAbsolutePos(static_cast<int32_t>(i)),
                     variableList->GetPointerToDataAbsolutePos(static_cast<int32_t>(i)), &ok);
        if (!ok) {
            delete list;
            return 0;
        }
        Progress(&counter, total, "Caching Existing Columns");
    }
    for (long k = 0; k < count; ++k) {
        // A single column keeps the plain name; several are numbered from the old variable count
        // plus one, wherever they are inserted. With 5 variables, base "V" and count 2 the names
        // are V_6 and V_7.
        std::string entry = count == 1 ? base : base + "_" + std::to_string(n + 1 + k);
        unsigned char* byte = NewTypeRecord(1);
        list->Insert(entry.c_str(), byte, &ok);
        // The refused byte is in no entry and is freed by itself; the loop then frees those of the
        // new columns already accepted, which start at position at.
        if (!ok) {
            delete byte;
            for (long j = at; j < list->Howmany(); ++j)
                delete static_cast<unsigned char*>(list->GetPointerToDataAbsolutePos(static_cast<int32_t>(j)));
            delete list;
            return 0;
        }
        Progress(&counter, total, "Building New Columns");
    }
    for (long i = at; i < n; ++i) {
        list->Insert(variableList->GetPointerToTextAbsolutePos(static_cast<int32_t>(i)),
                     variableList->GetPointerToDataAbsolutePos(static_cast<int32_t>(i)), &ok);
        // All new columns are in the list by now, so their bytes sit exactly at positions at to at
        // + count - 1. Entries on either side carry records of the old list.
        if (!ok) {
            for (long j = at; j < at + count; ++j)
                delete static_cast<unsigned char*>(list->GetPointerToDataAbsolutePos(static_cast<int32_t>(j)));
            delete list;
            return 0;
        }
    }
    // With no earlier variables nothing can clash: a single name stands alone and several differ
    // by their numbers.
    if (n > 0) {
        // Repeats until a pass renames nothing, since a new name may itself be in use. If "A" is
        // added at position 5 beside an existing "A" it becomes "A_5"; if "A_5" exists as well,
        // the next pass makes it "A_5_5".
        for (int noted = 1; noted;) {
            noted = 0;
            Progress(&counter, total, "Validating Variable Names");
            if (!list->SortObjectList()) break;
            // Positions are collected first and renamed after the walk, so that the texts do not
            // change while neighbours in sorted order are being compared.
            std::vector<int32_t> renames;
            int32_t entries = list->Howmany();
            for (int32_t s = 0; s + 1 < entries; ++s) {
                int32_t a = 0, b = 0;
                const char* first = list->GetPointerToText(s, &a);
                const char* second = list->GetPointerToText(s + 1, &b);
                if (strcmpUpper(first, second) != 0) continue;
                // Only positions of new columns are noted. Existing variables keep their names,
                // even where two of them are equal.
                if (a >= at && a < at + count) renames.push_back(a);
                if (b >= at && b < at + count) renames.push_back(b);
            }
            // The middle one of three equal names is noted by both of its pairs; without this step
            // it would get its suffix twice in one pass.
            std::sort(renames.begin(), renames.end());
            renames.erase(std::unique(renames.begin(), renames.end()), renames.end());
            for (int32_t p : renames) {
                std::string renamed = std::string(list->GetPointerToTextAbsolutePos(p)) + "_" + std::to_string(p);
                list->ChangeTextAbsolutePos(p, renamed.c_str());
                noted = 1;
            }
        }
    }
    delete variableList;   // its type records now belong to the new list
    variableList = list;

    int failed = 0;
    for (long k = 0; k < count && !failed; ++k) {
        long p = at + k;
        std::string entry(variableList->GetPointerToTextAbsolutePos(static_cast<int32_t>(p)));
        // The worksheets get the name as the list now holds it, after any renaming. The first
        // refusal ends the whole run, later columns included.
        failed = !MadeInEveryCountedSheet(
            [&](BXDataSheet* sheet) {
                return appending ? sheet->AppendNewVariableColumnSafeName(entry.c_str())
                                 : sheet->InsertNewVariableColumn(entry.c_str(), p);
            },
            true);
        // Databases take part in an append only; an insertion at a position goes to the worksheets
        // alone.
        if (appending)
            for (int i = 0; i < databaseCount && !failed; ++i)
                if (IsDatabaseCounted(i) && !databases[i]->AppendNewVariableColumn(entry.c_str())) failed = 1;
        Progress(&counter, total, "Recording New Columns");
    }
    return FinishTheColumnChange(failed);
}

// Unlike the overload without a type, this one edits the view's list in place, has no default for
// a blank name, and refuses a position equal to the number of variables. It builds a missing list
// only for an append. A worksheet that refuses a column does not stop the others, and databases
// are not given the column.
int BXVirtualDataBase::InsertNewColumns(long position, char* name, long count, int typeNumber)
{
    const int appending = position == -1;
    if (!variableList && appending) {
        BuildTheVariableList();
        if (!variableList) variableList = new (std::nothrow) SearchableBxNamedObjectList();
    }
    if (!variableList || count <= 0) return 0;
    long n = variableList->Howmany();
    if (!appending && (position < 0 || position >= n)) return 0;
    long at = appending ? n : position;
    std::string base = Trimmed(name);
    int failed = 0;
    for (long j = 0; j < count; ++j) {
        unsigned char* byte = NewTypeRecord(typeNumber);
        int ok = 0;
        // The list may change the name to keep it unique, so the name it stored is read back and
        // used for the worksheets; otherwise the two would disagree.
        char* stored = variableList->InsertAtAbsolutePosMakeUniqueNameIfExistReturnAccept(
            static_cast<int32_t>(at + j), base.c_str(), byte, &ok);
        if (!stored || !ok) {
            delete byte;
            // Columns finished in earlier rounds stay. The list needs rebuilding only if a
            // worksheet refused one of them; if none did, list and worksheets already match.
            if (failed) ResyncVariableListWithMembers();
            return 0;
        }
        std::string entry(stored);
        const int made = MadeInEveryCountedSheet(
            [&](BXDataSheet* sheet) {
                return sheet->InsertNewVariableColumn(entry.c_str(), at + j, SubTypeOf(typeNumber));
            },
            false);
        if (!made) failed = 1;
    }
    return FinishTheColumnChange(failed);
}

// Adds one column whose name carries its position in the list: "Sum" at position 7 becomes
// "Sum_7". The number is added whether or not the plain name is free.
int BXVirtualDataBase::InsertNewColumnAtPositionAdd_Num(long position, char* name, int typeNumber)
{
    const int appending = position == -1;
    if (!variableList && appending) {
        BuildTheVariableList();
        if (!variableList) variableList = new (std::nothrow) SearchableBxNamedObjectList();
    }
    if (!variableList) return 0;
    long n = variableList->Howmany();
    if (!appending && (position < 0 || position >= n)) return 0;
    long at = appending ? n : position;
    std::string entry = Trimmed(name) + "_" + std::to_string(at);
    unsigned char* byte = NewTypeRecord(typeNumber);
    int ok = 0;
    if (!variableList->InsertAtAbsolutePos(static_cast<int32_t>(at), entry.c_str(), byte, &ok) || !ok) {
        delete byte;
        return 0;
    }
    const int made = MadeInEveryCountedSheet(
        [&](BXDataSheet* sheet) {
            // The worksheet call takes a writable buffer, so each worksheet gets a fresh copy and
            // cannot alter the name the next one receives.
            std::string copy(entry);
            return sheet->AppendNewVariableColumn_WS_HIGHSPEED(copy.data(), SubTypeOf(typeNumber));
        },
        false);
    return FinishTheColumnChange(!made);
}

// Concerns the databases of the view; worksheets get no column here. For a name already listed the
// result is 1 only if some database was extended, so 0 can simply mean that nothing was lacking.
// For a new name it is 1 once the list has accepted it, whatever the databases answer.
int BXVirtualDataBase::AppendVariableToDataBasesIfItDoesNotExistForAlllNodesForceAllocations(char* name,
                                                                                          VariableDescription* like)
{
    if (!variableList) BuildTheVariableList();
    if (!variableList) variableList = new (std::nothrow) SearchableBxNamedObjectList();
    if (!variableList) return 0;
    std::string wanted = Trimmed(name);
    const int32_t listed = variableList->DoesItExistReturnAbsolutePosBinarySearch(wanted.c_str());
    if (listed >= 0) {
        // A variable that only some worksheets of a database hold (a run into it writes every
        // row of the view): the others get the column too.
        const char* spelled = variableList->GetPointerToTextAbsolutePos(listed);
        // The list's own spelling is used rather than the caller's, so that the added columns
        // match the name the view already shows.
        std::string entry(spelled ? spelled : wanted.c_str());
        int appended = 0;
        for (int i = 0; i < databaseCount; ++i)
            if (IsDatabaseCounted(i) && databases[i]->DoesAnyVisibleFileLackTheVariable(entry.c_str()) &&
                databases[i]->AppendNewVariableColumnToAllNodesWhichDoesNotHaveIt(entry.c_str(), like))
                appended = 1;
        return appended;
    }
    // The type comes from the variable given as a model, or is 1 without one.
    unsigned char* byte = NewTypeRecord(like ? like->GetVariableMainTypeAsPositionInMenuList() : 1);
    int ok = 0;
    char* stored = variableList->InsertAtAbsolutePosMakeUniqueNameIfExistReturnAccept(variableList->Howmany(),
                                                                                      wanted.c_str(), byte, &ok);
    if (!stored || !ok) {
        delete byte;
        return 0;
    }
    std::string entry(stored);
    for (int i = 0; i < databaseCount; ++i)
        if (IsDatabaseCounted(i))
            databases[i]->AppendNewVariableColumnToAllNodesWhichDoesNotHaveIt(entry.c_str(), like);
    return 1;
}

// ---- rows -----------------------------------------------------------------------------

int BXVirtualDataBase::AppendNewRows(char* name, long count)
{
    if (count <= 0) return 0;
    std::string base = Trimmed(name);
    int worksheets = 0;
    for (int i = 0; i < sheetCount; ++i) worksheets += IsSheetCounted(i);
    long total = count * worksheets;
    long counter = 0;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        // Read again for each worksheet, so numbering starts from the view's row count at that
        // moment. At 10 rows, base "R" and count 3 give R11, R12 and R13; a single row keeps the
        // plain name.
        long first = GetTheNumberOfObjects() + 1;
        for (long k = 0; k < count; ++k) {
            std::string row = count == 1 ? base : base + std::to_string(first + k);
            if (!sheets[i]->AppendNewObjectRow(row.c_str())) {
                SendCharMessage("Could not app row");
                return 0;
            }
            Progress(&counter, total, "Creating New Rows");
        }
    }
    return 1;
}

// Row k goes in at position + k, which keeps the new rows in order. Names count from 0 with an
// underscore, so two rows of "R" are R_0 and R_1, unlike the numbering of an append. A refusal is
// reported and turns the result to 0, but the remaining rows are still tried.
int BXVirtualDataBase::InsertNewRows(long position, char* name, long count)
{
    if (position == -1) return AppendNewRows(name, count);
    if (count <= 0 || position < 0 || position >= GetTheNumberOfObjects()) return 0;
    std::string base = Trimmed(name);
    long total = count;
    long counter = 0;
    int failed = 0;
    for (long k = 0; k < count; ++k) {
        std::string row = base + "_" + std::to_string(k);
        for (int i = 0; i < sheetCount; ++i) {
            if (!IsSheetCounted(i)) continue;
            if (!sheets[i]->InsertNewObjectRow(row.c_str(), position + k)) {
                SendCharMessage("Insert row err");
                failed = 1;
            }
        }
        Progress(&counter, total, "Inserting New Rows");
    }
    return failed ? 0 : 1;
}

// Needs a view of exactly one worksheet and no database. If that worksheet is not counted the call
// succeeds without adding anything. A null entry in names makes a row with an empty name.
int BXVirtualDataBase::AppendNewRowsBulk(char** names, long count)
{
    if (sheetCount != 1 || databaseCount != 0 || !names) return 0;
    if (!IsSheetCounted(0)) return 1;
    for (long k = 0; k < count; ++k) {
        if (!sheets[0]->AppendNewObjectRow(names[k] ? names[k] : "")) {
            SendCharMessage("Could not app row");
            return 0;
        }
    }
    return 1;
}

// Hands the whole array to the worksheet in one call instead of row by row. Position -1 goes to
// the append; a position equal to the row count is refused, so rows at the end must be added with
// -1.
int BXVirtualDataBase::InsertNewRowsBulk(long position, char** names, long count)
{
    if (sheetCount != 1 || databaseCount != 0 || !names) return 0;
    if (position == -1) return AppendNewRowsBulk(names, count);
    if (position < 0 || position >= GetTheNumberOfObjects()) return 0;
    if (!sheets[0]->InsertNewObjectRowsBulk(names, count, position)) {
        SendCharMessage("Insert row err");
        return 0;
    }
    return 1;
}

// Removes the variable from the counted worksheets first and from the view's list last. A
// worksheet that refuses is only reported, and the list entry goes all the same.
int BXVirtualDataBase::DeleteVariable(const char* name)
{
    if (!variableList || !name) return 0;
    int32_t position = variableList->DoesItExistReturnAbsolutePosBinarySearch(name);
    if (position < 0) return 0;
    // The name passed in may point into text that the deletion itself releases; the copy stays
    // valid throughout.
    std::string copy(name);
    for (int i = 0; i < sheetCount; ++i)
        if (IsSheetCounted(i) && !sheets[i]->TryToDeleteVariable(copy.c_str())) SendCharMessage("delete var err in sheet");
    auto* byte = static_cast<unsigned char*>(variableList->GetPointerToDataAbsolutePos(position));
    // The entry lets go of its record before the byte is freed, so the list never holds a pointer
    // to freed memory. Should the entry then not be removable, it remains with a null record.
    variableList->SetPointerToDataAbsolutePos(position, nullptr);
    delete byte;
    if (!variableList->DeleteObjectAbsolutePos(position)) {
        SendCharMessage("delete var err for virt va");
        return 0;
    }
    return 1;
}

int BXVirtualDataBase::DeleteObject(long row) { return DeleteObjects(row, 1); }

int BXVirtualDataBase::DeleteObjects(long row, long count)
{
    int worksheets = 0;
    for (int i = 0; i < sheetCount; ++i) worksheets += IsSheetCounted(i);
    // A notice only: the deletion still goes ahead across several worksheets.
    if (worksheets > 1) SendCharMessage("@ del ob while not only 1 sheee");
    if (row < 0 || count <= 0) return 0;
    // Each view row is deleted in the worksheet that holds it, at its row there; a range
    // over several worksheets deletes in each the rows it holds.
    struct Part {
        BXDataSheet* sheet;
        long first, count;
    };
    // All parts are worked out before anything is deleted, so a range reaching past the worksheets
    // is refused with no row lost. It also keeps the row counts used for the offsets from shifting
    // during the work.
    std::vector<Part> parts;
    long before = 0, end = row + count;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        long n = sheets[i]->GetNumObjects();
        // Cuts the range to the view rows this worksheet holds, before up to before + n. With
        // worksheets of 5 and 4 rows, row 3 and count 4, end is 7: the first gives rows 3 and 4
        // (first 3, count 2), the second its rows 0 and 1 (first 0, count 2).
        long from = row > before ? row : before;
        long to = end < before + n ? end : before + n;
        if (from < to) parts.push_back({sheets[i], from - before, to - from});
        before += n;
    }
    // Rows beyond the worksheets (database rows or past the end) cannot be deleted here.
    if (end > before) return 0;
    for (const Part& part : parts) {
        int done = part.count == 1 ? part.sheet->DeleteObjectRow(part.first)
                                   : part.sheet->DeleteObjectRows(part.first, part.count);
        if (!done) {
            SendCharMessage("Insert row err");
            return 0;
        }
    }
    return 1;
}

// Works only when exactly one worksheet is counted, since the runs are passed on unchanged as that
// worksheet's rows. No runs count as success, no counted worksheet gives 0, and -2 means that
// nothing was touched because several are counted.
int BXVirtualDataBase::DeleteObjectRuns(const std::vector<RowRun>& runs)
{
    if (runs.empty()) return 1;
    int counted = -1;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        if (counted >= 0) return -2;  // the runs may cross worksheets
        counted = i;
    }
    if (counted < 0) return 0;
    return sheets[counted]->DeleteObjectRowRuns(runs);
}

// Values arrive one per view variable in the view's order and are rearranged for the worksheet's
// columns. Every -2 is returned before the worksheet is changed, so the caller can still take
// another way.
int BXVirtualDataBase::InsertObjectRuns(const std::vector<RowRun>& runs, char** names,
                                        ObjectParameters* const* records, const std::vector<RowRunValues>& values)
{
    if (sheetCount != 1 || databaseCount != 0 || !IsSheetCounted(0) || !variableList) return -2;
    if (static_cast<int32_t>(values.size()) != variableList->Howmany()) return -2;
    BXDataSheet* sheet = sheets[0];
    // The view's variables in the sheet's column order; a variable the sheet lacks would
    // be made as its values are written, which only the run-by-run writes do.
    const long columns = sheet->GetNumVariables();
    // A negative column count is raised to 0 before the cast, which would otherwise turn it into a
    // huge size. Columns that no view variable names keep an empty default entry.
    std::vector<RowRunValues> byColumn(static_cast<size_t>(std::max(columns, 0L)));
    std::vector<char> taken(byColumn.size(), 0);
    for (size_t v = 0; v < values.size(); ++v) {
        const char* name = VariableName(static_cast<long>(v));
        const long at = name ? sheet->GetVariablePos(name) : -1;
        // Two view variables leading to the same column are refused, as the second would overwrite
        // the values of the first. If the view lists A, B and the sheet holds B, A, then values[0]
        // goes to column 1 and values[1] to column 0.
        if (at < 0 || at >= columns || taken[static_cast<size_t>(at)]) return -2;
        taken[static_cast<size_t>(at)] = 1;
        byColumn[static_cast<size_t>(at)] = values[v];
    }
    return sheet->InsertObjectRowRuns(runs, names, records, byColumn);
}

// ---- text statistics ------------------------------------------------------------------

int BXVirtualDataBase::GetTextVariableStatistics(long variable, double* statistics)
{
    if (!variableList || !statistics) return 0;
    const char* listed = VariableName(variable);
    double shortest = 0, longest = 0, count = 0, total = 0;
    int first = 1;
    long rows = 0;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        rows += sheets[i]->GetNumObjects();
        // Zeroed for each worksheet, so a variable that is not listed adds rows but no texts.
        double member[7] = {0, 0, 0, 0, 0, 0, 0};
        if (listed) sheets[i]->GetTextVariableStatistics(listed, member);
        // The first counted worksheet sets the starting values; comparing against the initial 0
        // would keep the shortest length at 0.
        if (first) {
            shortest = member[0];
            longest = member[1];
            count = member[5];
            total = member[6];
            first = 0;
        } else {
            if (member[0] < shortest) shortest = member[0];
            if (member[1] > longest) longest = member[1];
            count += member[5];
            total += member[6];
        }
    }
    statistics[0] = shortest;
    statistics[1] = longest;
    // The mean is taken from the sums, not from the worksheets' own means. Counts 8 and 2 with
    // totals 40 and 20 give 60 / 10 = 6.
    statistics[2] = count > 0 ? total / count : 0;
    // This is the midpoint between shortest and longest, not a median: 2 and 10 give 6.
    statistics[3] = shortest + (longest - shortest) / 2;
    statistics[4] = static_cast<double>(rows);
    statistics[5] = static_cast<double>(rows) - count;
    statistics[6] = total;
    return 1;
}

// ---- single-worksheet forwards --------------------------------------------------------

int BXVirtualDataBase::SaveTableWindowSheet(short refNum, ComRecordBetweenWindowAndData* record)
{
    if (sheetCount != 1) return 0;
    // The worksheet must have its file object from the reference number before it can save; if
    // that fails nothing is written.
    if (!sheets[0]->MakeLiveFileObjectFromRefnum(refNum)) return 0;
    return sheets[0]->SaveVersion2_0(record);
}

int BXVirtualDataBase::SetTableWindowSheetSelectionState(int state)
{
    if (sheetCount != 1) return 0;
    sheets[0]->SetSheetSelection(state);
    return 1;
}

void BXVirtualDataBase::TakeACopyOfTheFSSpec(FSSpec* spec)
{
    // Both conditions are only reported. The first worksheet gets the spec whenever there is one,
    // even if the view has several.
    if (sheetCount != 1) SendCharMessage("@ 11212");
    else if (!IsSheetCounted(0)) SendCharMessage("@ 1a1212");
    if (sheetCount > 0) sheets[0]->TakeACopyOfTheFSSpec(spec);
}

int BXVirtualDataBase::HaveYouGotAnAssociatedFile()
{
    if (sheetCount != 1) SendCharMessage("BSqq 11212");
    else if (!IsSheetCounted(0)) SendCharMessage("BSqq 1a1212");
    // Answers for the first worksheet even after a report above, and gives 0 only for itself when
    // there is no worksheet.
    return sheetCount > 0 ? sheets[0]->HaveYouGotAnAssociatedFile() : 0;
}

// Stricter than the two calls before it: each unmet condition returns null, so callers must check
// the result. The file is asked about last, once it is certain that a single counted worksheet
// exists.
FSSpec* BXVirtualDataBase::GetSheetsFFSpec()
{
    if (sheetCount != 1) {
        SendCharMessage("BSzz 11212");
        return nullptr;
    }
    if (!IsSheetCounted(0)) {
        SendCharMessage("BSzz 1a1212");
        return nullptr;
    }
    if (!sheets[0]->HaveYouGotAnAssociatedFile()) {
        SendCharMessage("BSzz qw 1a1212");
        return nullptr;
    }
    return sheets[0]->GetSheetsFFSpec();
}

// ---- row records and markers ----------------------------------------------------------

ObjectParameters** BXVirtualDataBase::CreateObjectparaList(long* count)
{
    long total = GetTheNumberOfObjects();
    ObjectParameters** records = new (std::nothrow) ObjectParameters*[total > 0 ? total : 1];
    if (!records) return nullptr;
    // Slots that are not filled stay null rather than undefined, which is why readers of the array
    // test each entry.
    for (long i = 0; i < total; ++i) records[i] = nullptr;
    FillRecordsOfAllObjects(records, nullptr);
    if (count) *count = total;
    return records;
}

// Gives a new symbol, size and colour to the records that are used in a diagram and match the old
// symbol, size and all three colour parts. A record differing in one of these keeps its look.
void BXVirtualDataBase::ChangeSymbolForUniqueLocalObject(int oldSymbol, int oldSize, RGBColor* oldColour,
                                                         int newSymbol, int newSize, RGBColor* newColour)
{
    if (!oldColour || !newColour) return;
    long count = 0;
    ObjectParameters** records = CreateObjectparaList(&count);
    if (!records) return;
    for (long i = 0; i < count; ++i) {
        ObjectParameters* r = records[i];
        if (!r) continue;
        // Cleared before the comparison, on every record, so that afterwards the flag marks just
        // the records changed by this call.
        ClearChangeFlag(r);
        const RGBColor colour = GetObjectSymbolColor(r);
        if (!IsUsedInDiagramBitOn(r) || GetEditableSymbol(r) != oldSymbol || GetEditableSymbolSize(r) != oldSize ||
            colour.red != oldColour->red || colour.green != oldColour->green || colour.blue != oldColour->blue)
            continue;
        SetObjectSymbolColor(r, *newColour);
        SetEditableSymbolSize(r, static_cast<int16_t>(newSize));
        SetEditableSymbol(r, static_cast<int16_t>(newSymbol));
        SetChangeFlag(r);
    }
    // Frees the array of pointers only; the changed records live on.
    delete[] records;
}

// Overwrites the type byte in the view's list and leaves the worksheets alone. A missing list, a
// position out of range and an entry without a record all end in the same report, with nothing
// written.
void BXVirtualDataBase::ChangeVariableListsVirtualVarMenuTypeNum(long variable, unsigned char typeNumber)
{
    unsigned char* byte = nullptr;
    if (variableList && variable >= 0 && variable < variableList->Howmany())
        byte = static_cast<unsigned char*>(variableList->GetPointerToDataAbsolutePos(static_cast<int32_t>(variable)));
    if (!byte) {
        SendCharMessage("Virt var struct NULL in ccc");
        return;
    }
    *byte = typeNumber;
}
