// The data view as a whole: its members, its rows, the merged variable list and the
// saving of the members for a user.
#include "model/view/DataView.h"

#include "app/application/ApplicationDataViews.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/KeptArrayBuilds.h"
#include "model/view/ObjectSelectionAndXZoomStateItem.h"
#include "model/view/Pipeline.h"
#include "model/view/ViewAlerts.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/windows/Windows.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

// Starts the ranges as undefined rather than zero, because 0 is a possible data value and could
// not be told from a range that nobody has set. The arrays, counts and lists that the destructor
// and the other methods test are not set in this body, so their starting values must come from the
// class declaration.
BXVirtualDataBase::BXVirtualDataBase()
{
    for (double& d : rangeClipping) d = UNDEFINED_VALUE;
    // Treats the members of plotRanges from minX on as one run of 12 doubles. The struct must keep
    // at least 12 doubles there with nothing between them; moving minX or putting another type
    // into the run would make this loop write to the wrong place.
    double* ranges = &plotRanges.minX;
    for (int i = 0; i < 12; ++i) ranges[i] = UNDEFINED_VALUE;
}

BXVirtualDataBase::~BXVirtualDataBase()
{
    if (zoomStates) {
        // The stack hands back untyped pointers, so an item is cast to its real type before the
        // delete; deleting through void* would not run its destructor.
        void* item = nullptr;
        while (zoomStates->Pop(&item)) delete static_cast<ObjectSelectionAndXZoomStateItem*>(item);
        delete zoomStates;
    }
    // ownedMembers is one count for the whole view, not a mark per member: as soon as it is above
    // zero, everything in both arrays is deleted. That is why the insert methods turn away a
    // reference once an owned member is in. With a count of zero the members are left alone and
    // just the arrays that point to them are freed.
    if (ownedMembers > 0) {
        for (int i = 0; i < sheetCount; ++i) delete sheets[i];
        for (int i = 0; i < databaseCount; ++i) delete databases[i];
    }
    delete[] sheets;
    delete[] databases;
    // A plain delete would not do here, because the type bytes hang on the list as separate
    // allocations that FreeVariableList releases first.
    FreeVariableList(variableList);
    delete pipeline;
    delete labelTextList;
    DeleteKeptArrayBuilds(keptBuilds);
    KillSheetAndDbNameLists();
    if (execVarStats) SendCharMessage("BUG this should never survive to here (EXECSTATOB");
}

// ---- settings -------------------------------------------------------------------------

void BXVirtualDataBase::SetTheNumericFormatForDFPVariablesInStrings(BXNumericFormat format, int decimals)
{
    stringNumberFormat = format;
    stringDecimals = decimals;
}

// Either pointer may be null when the caller wants just one of the two values.
void BXVirtualDataBase::GetTheNumericFormatForDFPVariablesInStrings(BXNumericFormat* format, unsigned* decimals)
{
    if (format) *format = stringNumberFormat;
    if (decimals) *decimals = static_cast<unsigned>(stringDecimals);
}

void BXVirtualDataBase::SetVirtualDatabaseFilterState(int on, const char* name)
{
    CopyTextWithinSize(filterName, sizeof filterName, name ? name : "");
    // The name is copied first because the state depends on it: a filter without a name counts as
    // off. With on = 1 and an empty or null name the result is 0, and a long name is cut to the
    // size of filterName.
    filterOn = on && filterName[0] ? 1 : 0;
}

// Drops both cached title lists. The pointers handed out by
// GetPointersToSheetnamesAndDataBaseNames point to these very lists, so they must not be used
// after this call. The null left behind makes the next request build the lists again.
void BXVirtualDataBase::KillSheetAndDbNameLists()
{
    for (SearchableBxNamedObjectList*& list : memberTitleLists) {
        delete list;
        list = nullptr;
    }
}

// Hands out the cached title lists, building the ones that are not there yet. The view keeps
// ownership, so callers must not delete them. A list that exists is returned as it stands; new
// titles show up after KillSheetAndDbNameLists. On failure both results are null and 0 is
// returned.
int BXVirtualDataBase::GetPointersToSheetnamesAndDataBaseNames(SearchableBxNamedObjectList** sheetNames,
                                                              SearchableBxNamedObjectList** databaseNames)
{
    if (sheetNames) *sheetNames = nullptr;
    if (databaseNames) *databaseNames = nullptr;
    const int32_t counts[2] = {sheetCount, databaseCount};
    for (int kindOfMember = 0; kindOfMember < 2; ++kindOfMember) {
        if (memberTitleLists[kindOfMember]) continue;
        auto* names = new (std::nothrow) SearchableBxNamedObjectList();
        int ok = names ? 1 : 0;
        char name[1024];   // CopySourceObjectsNameAsUTF8 writes up to 1,024 bytes
        for (int32_t i = 0; i < counts[kindOfMember] && ok; ++i) {
            // CopySourceObjectsNameAsUTF8 numbers the sheets first and the databases after them.
            // With 3 sheets, database 0 is therefore asked for as source 3.
            CopySourceObjectsNameAsUTF8(kindOfMember == 0 ? i : sheetCount + i, name);
            names->Insert(name, &ok);
        }
        if (!ok) {
            delete names;
            // A list of the other kind may already be in the cache, so both are dropped and the
            // caller gets either the pair or nothing.
            KillSheetAndDbNameLists();
            return 0;
        }
        memberTitleLists[kindOfMember] = names;
    }
    if (sheetNames) *sheetNames = memberTitleLists[0];
    if (databaseNames) *databaseNames = memberTitleLists[1];
    return 1;
}

// ---- members --------------------------------------------------------------------------

namespace {
// Grows the array by exactly one place through a new allocation, so pointers into the old array
// are void afterwards. The old array is released after the copy; when the allocation fails, array
// and count stay as they were and the member still belongs to the caller.
template <typename T>
int AppendToArray(T*** array, int32_t* count, T* member)
{
    T** grown = new (std::nothrow) T*[*count + 1];
    if (!grown) return 0;
    for (int32_t i = 0; i < *count; ++i) grown[i] = (*array)[i];
    grown[*count] = member;
    delete[] *array;
    *array = grown;
    *count += 1;
    return 1;
}

// 1 when order holds every position 0 to n - 1 exactly once.
int IsPermutation(const int32_t* order, long n)
{
    std::vector<char> seen(static_cast<size_t>(n > 0 ? n : 0), 0);
    for (long j = 0; j < n; ++j) {
        // The range is tested before seen is read, so a bad value cannot index outside it. For n =
        // 3, {0, 1, 3} fails on the range and {0, 2, 2} fails on the repeated 2. With n distinct
        // values in range, none can be left out.
        if (order[j] < 0 || order[j] >= n || seen[order[j]]) return 0;
        seen[order[j]] = 1;
    }
    return 1;
}

void BringToFront(BaseWindow* window)
{
    if (window && window->GetWindowPtr()) SelectWindow(window->GetWindowPtr());
}
} // namespace

// Adds a sheet at the end. With owned = 1 the view takes over the deletion, with 0 it holds a
// reference. The result 0 means nothing was added and ownership did not pass. The first test keeps
// a reference out of a view that deletes its members, where the destructor would delete an object
// that somebody else still uses.
int BXVirtualDataBase::InsertDataSheet(BXDataSheet* sheet, int owned)
{
    if (ownedMembers > 0 && owned == 0) {
        ProgrammingErrors("InsertDataSheet insert ref in base with real stuff");
        return 0;
    }
    if (!AppendToArray(&sheets, &sheetCount, sheet)) return 0;
    ownedMembers += owned;
    return 1;
}

// Follows the same ownership rule as InsertDataSheet, and shares its ownedMembers count: an owned
// sheet also bars a database that comes as a reference.
int BXVirtualDataBase::InsertDataBase(BXDataBaseMainContainer* database, int owned)
{
    if (ownedMembers > 0 && owned == 0) {
        ProgrammingErrors("InsertDataBase insert ref in base with real stuff");
        return 0;
    }
    if (!AppendToArray(&databases, &databaseCount, database)) return 0;
    ownedMembers += owned;
    return 1;
}

int BXVirtualDataBase::InsertNewDataSheet(char* name)
{
    int ok = 0;
    BXDataSheet* sheet = new (std::nothrow) BXDataSheet(name ? name : "", &ok);
    if (!sheet) return 0;
    // Covers two failures with one delete: a sheet that reported trouble while being constructed,
    // and one the view could not take in. In the second case InsertDataSheet has not taken
    // ownership, so the sheet is still ours to release.
    if (!ok || !InsertDataSheet(sheet, 1)) {
        delete sheet;
        return 0;
    }
    return 1;
}

// Decides whether a sheet takes part in the rows of this view: it must exist and be selected for
// the view's kind. Row numbers, origins and sums rest on this test, so a change in the selection
// renumbers the rows behind that sheet.
int BXVirtualDataBase::IsSheetCounted(int i)
{
    return i >= 0 && i < sheetCount && sheets[i] && sheets[i]->IsSheetSelected(kind);
}

int BXVirtualDataBase::IsDatabaseCounted(int i)
{
    return i >= 0 && i < databaseCount && databases[i] && databases[i]->IsDBaseSelected(kind);
}

// The total fixes the range of valid view rows, 0 to total - 1. It must be summed over the same
// members as LocateRow walks, otherwise rows would be counted that cannot be found.
int BXVirtualDataBase::GetTheNumberOfObjects()
{
    long total = 0;
    for (int i = 0; i < sheetCount; ++i)
        if (IsSheetCounted(i)) total += sheets[i]->GetNumObjects();
    for (int i = 0; i < databaseCount; ++i)
        if (IsDatabaseCounted(i)) total += databases[i]->GetNumObjects();
    return static_cast<int>(total);
}

// Turns a row of the view into a member and a row within it. Counted sheets come first, then
// counted databases, both in array order. On success exactly one of sheet and database is set; on
// failure both are null and localRow is not written, so test the result before using it.
int BXVirtualDataBase::LocateRow(long row, BXDataSheet** sheet, BXDataBaseMainContainer** database, long* localRow)
{
    if (sheet) *sheet = nullptr;
    if (database) *database = nullptr;
    if (row < 0) return 0;
    long before = 0;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        long n = sheets[i]->GetNumObjects();
        // before is the number of rows in the counted members already passed. With sheets of 10
        // and 5 rows, row 12 is not below 10, so before becomes 10; 12 is below 15, which gives
        // the second sheet and local row 2.
        if (row < before + n) {
            if (sheet) *sheet = sheets[i];
            if (localRow) *localRow = row - before;
            return 1;
        }
        before += n;
    }
    // before carries on from the sheets. In the example above, row 15 is the first row of the
    // first counted database.
    for (int i = 0; i < databaseCount; ++i) {
        if (!IsDatabaseCounted(i)) continue;
        long n = databases[i]->GetNumObjects();
        if (row < before + n) {
            if (database) *database = databases[i];
            if (localRow) *localRow = row - before;
            return 1;
        }
        before += n;
    }
    return 0;
}

void BXVirtualDataBase::GetNumberOfSheetsAndDatabases(int* sheetNumber, int* databaseNumber)
{
    if (sheetNumber) *sheetNumber = sheetCount;
    if (databaseNumber) *databaseNumber = databaseCount;
}

// Lists the window of each member, counted or not, sheets before databases. The caller releases
// the array with delete[], but not the windows. Entries can be null for members without a window
// and have to be tested.
void** BXVirtualDataBase::CreateListOfVoidBaseWindowPointersForMembers(long* count)
{
    long n = sheetCount + databaseCount;
    void** windows = new (std::nothrow) void*[n > 0 ? n : 1];
    if (!windows) return nullptr;
    long k = 0;
    for (int i = 0; i < sheetCount; ++i) windows[k++] = sheets[i]->GetOwnerBaseWindow();
    for (int i = 0; i < databaseCount; ++i) windows[k++] = databases[i]->GetOwnerBaseWindow();
    if (count) *count = n;
    return windows;
}

// Finds a readable name for a source in three steps: the associated file name, then the window
// title, then "Unknown". The index runs over the sheets and on into the databases, and one that
// fits neither also ends at "Unknown". The buffer must hold 1024 bytes, as no size is passed in.
void BXVirtualDataBase::CopySourceObjectsNameAsUTF8(long i, char* out)
{
    constexpr size_t kSourceNameSize = 1024;
    if (!out) return;
    BaseWindow* window = nullptr;
    if (i >= 0 && i < sheetCount && sheets[i]) window = sheets[i]->GetOwnerBaseWindow();
    else if (i >= sheetCount && i < sheetCount + databaseCount && databases[i - sheetCount])
        window = databases[i - sheetCount]->GetOwnerBaseWindow();
    if (window && window->FillInYourAssociatedFileNameAsUTF8(out, kSourceNameSize) && out[0]) return;
    const char* title = window ? window->GetPointerToWindowTitle() : nullptr;
    CopyTextWithinSize(out, kSourceNameSize, title && title[0] ? title : "Unknown");
}

// Rearranges the member arrays; a null order leaves that kind as it is, though its count must
// still match. Entry j names the old position of the member that moves to place j, so {2, 0, 1}
// puts the old third sheet first. View rows follow the member order and so change their meaning.
int BXVirtualDataBase::ReOrderSheetsAndDataBases(const int32_t* sheetOrder, long sheetOrderCount,
                                                 const int32_t* databaseOrder, long databaseOrderCount)
{
    if (sheetOrderCount != sheetCount || databaseOrderCount != databaseCount) return 0;
    // An order that is not a permutation would lose one member and list another twice.
    if ((sheetOrder && !IsPermutation(sheetOrder, sheetCount)) ||
        (databaseOrder && !IsPermutation(databaseOrder, databaseCount)))
        return 0;
    BXDataSheet** newSheets = nullptr;
    BXDataBaseMainContainer** newDatabases = nullptr;
    // Both new arrays are obtained before either old one is touched. A failed allocation thus
    // leaves the view in its former order instead of with sheets moved and databases not.
    if (sheetOrder && sheetCount > 0) {
        newSheets = new (std::nothrow) BXDataSheet*[sheetCount];
        if (!newSheets) return 0;
    }
    if (databaseOrder && databaseCount > 0) {
        newDatabases = new (std::nothrow) BXDataBaseMainContainer*[databaseCount];
        if (!newDatabases) {
            delete[] newSheets;
            return 0;
        }
    }
    if (newSheets) {
        for (int j = 0; j < sheetCount; ++j) newSheets[j] = sheets[sheetOrder[j]];
        delete[] sheets;
        sheets = newSheets;
    }
    if (newDatabases) {
        for (int j = 0; j < databaseCount; ++j) newDatabases[j] = databases[databaseOrder[j]];
        delete[] databases;
        databases = newDatabases;
    }
    return 1;
}

// Compares members by address, so two sheets with equal contents are different sources. Members
// that are not counted take part as well.
int BXVirtualDataBase::AreThereAnyOverlapOfDataSources(BXVirtualDataBase* other)
{
    if (!other) return 0;
    for (int i = 0; i < sheetCount; ++i)
        for (int j = 0; j < other->sheetCount; ++j)
            if (sheets[i] == other->sheets[j]) return 1;
    for (int i = 0; i < databaseCount; ++i)
        for (int j = 0; j < other->databaseCount; ++j)
            if (databases[i] == other->databases[j]) return 1;
    return 0;
}

// Sends the name of a listed variable to the window of each member, counted or not, and leaves the
// appending to the window. The result 1 tells that the name was found and the windows were asked,
// not that a column was added; 0 means the index has no usable name.
int BXVirtualDataBase::EnsureAllSheetObjectsHaveTheTargetVariableAndFullAllocations(long variable)
{
    const char* listed = VariableName(variable);
    if (!listed) return 0;
    // The windows may rebuild this view's list while they append; keep a copy of the name.
    std::string name(listed);
    // A worksheet that lacks the target, alone or in a database, gets it in the target's type
    // where a column of the default type would clash with it (a date, a time, a dip): a
    // number column there would make the pipeline announce a type mismatch and show that
    // worksheet's results as plain numbers. Every other numeric type merges with numbers,
    // and text targets are refused.
    int type = GetVariableMenuIntegerTypeNumFromVariableList(variable);
    // The three types that must be kept go to the window as they are; the rest are sent as 0.
    if (type != kMenuDate && type != kMenuTime && type != kMenuDipPlunge) type = 0;
    for (int i = 0; i < sheetCount; ++i)
        if (BaseWindow* window = sheets[i]->GetOwnerBaseWindow())
            window->ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(name.data(), type);
    for (int i = 0; i < databaseCount; ++i)
        if (BaseWindow* window = databases[i]->GetOwnerBaseWindow())
            window->ExecuteAppendColumnIfVarMissingInAnySheetObjectForceFullAllocation(name.data(), type);
    return 1;
}

// ---- files of the members -------------------------------------------------------------

int BXVirtualDataBase::AreAlldataSourcesInPipelineCurrentOnDisk(int* allHaveFiles)
{
    // With no members the function returns before writing allHaveFiles, so a caller that reads it
    // has to set it beforehand.
    if (sheetCount + databaseCount == 0) {
        SendCharMessage("@ 67 kk n 12");
        return 0;
    }
    // Two separate findings are collected: whether the members have files, and whether they have
    // unsaved changes. Both loops run to the end, so allHaveFiles is complete even if an early
    // member has changes. A saved but edited sheet gives files = 1 and current = 0, hence the
    // result 0.
    int files = 1, current = 1;
    for (int i = 0; i < sheetCount; ++i) {
        if (!sheets[i]->HaveYouGotAnAssociatedFile()) files = 0;
        BaseWindow* window = sheets[i]->GetOwnerBaseWindow();
        if (window && window->AreThereAnyUnsavedChanges()) current = 0;
    }
    for (int i = 0; i < databaseCount; ++i) {
        if (!databases[i]->HaveYouGotAnAssociatedFile()) files = 0;
        BaseWindow* window = databases[i]->GetOwnerBaseWindow();
        if (window && window->AreThereAnyUnsavedChanges()) current = 0;
    }
    if (allHaveFiles) *allHaveFiles = files;
    return files && current;
}

// Works in two rounds: members without a file go through Save As first, then those with unsaved
// changes are saved. Returns 1 when the rounds end without a refusal, 0 when the user declined to
// save, and -1 when the action result was 2 or Save As left a member without a file.
int BXVirtualDataBase::SaveAllFilesWichAreNotCurrentOnFile()
{
    if (sheetCount + databaseCount == 0) {
        SendCharMessage("@ 67 kk n 12");
        return 0;
    }
    // Lets both rounds treat sheets and databases alike. Exactly one of sheet and database is set,
    // and HasFile relies on that when it picks the database for a null sheet.
    struct Member {
        BaseWindow* window;
        BXDataSheet* sheet;
        BXDataBaseMainContainer* database;
        int HasFile() const { return sheet ? sheet->HaveYouGotAnAssociatedFile() : database->HaveYouGotAnAssociatedFile(); }
    };
    std::vector<Member> members;
    for (int i = 0; i < sheetCount; ++i) members.push_back({sheets[i]->GetOwnerBaseWindow(), sheets[i], nullptr});
    for (int i = 0; i < databaseCount; ++i)
        members.push_back({databases[i]->GetOwnerBaseWindow(), nullptr, databases[i]});

    for (Member& m : members) {
        if (m.HasFile() || !m.window) continue;
        BringToFront(m.window);
        // A refusal here ends the whole run, unlike in the second round, because a member without
        // a file cannot be current on disk whatever happens to the others.
        if (!m.window->AcceptToSaveTheFile()) return m.window->GetTheNavigationUserActionResult() == 2 ? -1 : 0;
        m.window->DoWindowSaveAs();
        // The file is asked for again because DoWindowSaveAs gives no answer that is used here; a
        // member that still has none ends the run with -1.
        if (!m.HasFile()) return -1;
    }
    int refused = 0;
    for (Member& m : members) {
        if (!m.window || !m.window->AreThereAnyUnsavedChanges()) continue;
        BringToFront(m.window);
        if (m.window->AcceptToSaveTheFile()) {
            m.window->DoWindowSave();
        } else {
            if (m.window->GetTheNavigationUserActionResult() == 2) return -1;
            // A refusal is remembered and the next member is still offered, so declining one does
            // not stop the saving of the rest.
            refused = 1;
        }
    }
    return refused ? 0 : 1;
}

// ---- merged variable list -------------------------------------------------------------

void BXVirtualDataBase::FreeVariableList(SearchableBxNamedObjectList* list)
{
    // The type bytes must go before the list, since the list holds the only pointers to them. A
    // null list is accepted, which lets callers pass variableList without a test.
    if (!list) return;
    for (int32_t i = 0; i < list->Howmany(); ++i)
        delete static_cast<unsigned char*>(list->GetPointerToDataAbsolutePos(i));
    delete list;
}

void BXVirtualDataBase::KillAndNulllTheVariableList()
{
    FreeVariableList(variableList);
    variableList = nullptr;
}

// Returns null for a missing list, an index out of range and an empty name alike. The pointer
// leads into the list and dies with it, so copy the text before anything that may rebuild the
// list.
const char* BXVirtualDataBase::VariableName(long variable)
{
    if (!variableList || variable < 0 || variable >= variableList->Howmany()) return nullptr;
    const char* name = variableList->GetPointerToTextAbsolutePos(static_cast<int32_t>(variable));
    return name && *name ? name : nullptr;
}

// Gathers the variables of the members into one sorted list without duplicates and makes it the
// view's list. Returns its length, or -1 with no list at all, since the old one is released at the
// start. countedOnly limits the members and also makes refused names tolerable; checkTypes looks
// for names with clashing types.
int BXVirtualDataBase::NewListFromMembers(int countedOnly, int checkTypes)
{
    KillAndNulllTheVariableList();
    SearchableBxNamedObjectList* list = new (std::nothrow) SearchableBxNamedObjectList();
    if (!list) {
        SendCharMessage("@ 778jkrt23ap601");
        return -1;
    }
    // 1 appended, 0 dropped, -1 the build ends.
    auto add = [&](const char* name, int type) -> int {
        // The type travels as a single byte on the heap, attached to its name. Once Insert
        // succeeds it belongs to the list entry; if Insert refuses, it is released at once because
        // nothing else points to it.
        unsigned char* byte = new (std::nothrow) unsigned char(static_cast<unsigned char>(type));
        if (!byte) return -1;
        int ok = 0;
        if (!list->Insert(name, byte, &ok) || !ok) {
            delete byte;
            return countedOnly ? 0 : -1;
        }
        return 1;
    };
    int failed = 0;
    for (int i = 0; i < sheetCount && !failed; ++i) {
        if (countedOnly && !IsSheetCounted(i)) continue;
        long n = sheets[i]->GetNumVariables();
        for (long j = 0; j < n && !failed; ++j)
            if (add(sheets[i]->GetPointerToVariableName(static_cast<int>(j)),
                    sheets[i]->GetVariableMenuIntegerTypeNum(j)) < 0)
                failed = 1;
    }
    for (int i = 0; i < databaseCount && !failed; ++i) {
        if (countedOnly && !IsDatabaseCounted(i)) continue;
        long n = databases[i]->GetNumVariables();
        for (long j = 0; j < n && !failed; ++j) {
            char* name = databases[i]->GetPointerToVariableName(static_cast<int>(j));
            if (!name) {
                SendCharMessage(countedOnly ? "Bs vana from dbnode in ui78" : "Bs vana from dbnode in build34");
                continue;
            }
            if (add(name, databases[i]->GetVariableMenuIntegerTypeNum(j)) < 0) failed = 1;
        }
    }
    if (failed) {
        FreeVariableList(list);
        return -1;
    }
    int32_t count = list->Howmany();
    // An empty list is still installed. GetTheNumberOfVariables then finds a list and answers 0
    // instead of building again.
    if (count == 0) {
        variableList = list;
        return 0;
    }
    // Sorting brings equal names next to each other, which the type check below needs, as it
    // compares neighbours only.
    if (!list->SortObjectList()) {
        FreeVariableList(list);
        return -1;
    }
    int mismatches = 0;
    std::string firstProblem;
    if (checkTypes) {
        for (int32_t i = 0; i + 1 < count; ++i) {
            const char* a = list->GetPointerToText(i);
            const char* b = list->GetPointerToText(i + 1);
            if (strcmpUpper(a, b) != 0) continue;
            int typeA = *static_cast<unsigned char*>(list->GetPointerToData(i));
            int typeB = *static_cast<unsigned char*>(list->GetPointerToData(i + 1));
            // Different types are not enough, they must also be incompatible. The count is of
            // neighbouring pairs: three entries of one name with clashing types A, B, A give 2
            // mismatches.
            if (typeA == typeB || !IncompatibleVariableTypes(typeA, typeB)) continue;
            if (mismatches == 0) firstProblem = b ? b : "";
            ++mismatches;
        }
    }
    list->TagAllDuplicateUCaseCompareNamesExceptTheAbsoluteFirstForDeletion();
    // The bytes of the tagged entries are released while the entries can still be reached; after
    // DeleteAllItemsMarkedForDeletion their pointers would be lost. The surviving first entry
    // keeps its byte, which thereby becomes the type of the merged variable.
    for (int32_t i = 0; i < count; ++i) {
        if (!list->IsItemMarkedForDeletionAbsolutePos(i)) continue;
        delete static_cast<unsigned char*>(list->GetPointerToDataAbsolutePos(i));
        list->SetPointerToDataAbsolutePos(i, nullptr);
    }
    list->DeleteAllItemsMarkedForDeletion();
    // The list is installed before the alert, so the view already has its variables while the
    // message is shown.
    variableList = list;
    if (mismatches) MismatchAlert(mismatches, firstProblem.c_str());
    return variableList->Howmany();
}

void BXVirtualDataBase::MismatchAlert(int mismatches, const char* firstProblem)
{
    // The application's mismatch count serves as a latch: the first alert raises it, and later
    // builds stay silent while it is not zero. Without an application object there is nowhere to
    // keep the count, and no alert is given.
    if (!TheGlobalApplicationClass || TheApplicationDataViews()->GetVariableTypeMismatchCount() != 0) return;
    std::string message = "Variable Type Mismatch in Pipeline ! Number of Mismatches: " + std::to_string(mismatches);
    std::string explanation = std::string("First Problem Variable: ") + firstProblem;
    DataViewAlertTheUser(message.c_str(), explanation.c_str());
    TheApplicationDataViews()->RaiseVariableTypeMismatchCount();
}

int BXVirtualDataBase::BuildTheVariableList()
{
    KillAndNulllTheVariableList();
    long total = 0;
    for (int i = 0; i < sheetCount; ++i)
        if (IsSheetCounted(i)) total += sheets[i]->GetNumVariables();
    for (int i = 0; i < databaseCount; ++i)
        if (IsDatabaseCounted(i)) total += databases[i]->GetNumVariables();
    // When the counted members bring no variables, the list is made from all members instead, and
    // without the type check.
    if (total <= 0) return BuildVariableListIgnoreSourceSelectionState();
    return NewListFromMembers(1, 1);
}

int BXVirtualDataBase::BuildVariableListIgnoreSourceSelectionState() { return NewListFromMembers(0, 0); }

// A list that exists answers at once, even if members have changed since;
// KillAndNulllTheVariableList forces a fresh build. A failed build passes its -1 on, so the result
// is not fit as an array size untested.
int BXVirtualDataBase::GetTheNumberOfVariables()
{
    if (variableList) return variableList->Howmany();
    return BuildTheVariableList();
}

// Rebuilds the list and tells where each new variable stood in the old one. If the old order was
// Au, Cu and the new one is Cu, Au, the table is {1, 0}; a negative entry means there is no old
// place. The caller releases it with delete[]. Null comes back without an old list, after a failed
// build, for an empty new list and when memory runs out.
int32_t* BXVirtualDataBase::BuildNewVariableListAndCreateMappingTableTowardsTheOld(long* count)
{
    if (!variableList) return nullptr;
    SearchableBxNamedObjectList* old = variableList;
    // Detaches the old list before building, because BuildTheVariableList releases whatever
    // variableList points to and the old names are needed for the lookup.
    variableList = nullptr;
    int built = BuildTheVariableList();
    if (built < 0) {
        KillAndNulllTheVariableList();
        // A failed build puts the old list back, so the view is not left without variables.
        variableList = old;
        return nullptr;
    }
    int32_t* table = nullptr;
    if (built > 0) {
        table = new (std::nothrow) int32_t[built];
        if (table) {
            if (count) *count = built;
            for (int32_t j = 0; j < built; ++j) {
                const char* name = variableList->GetPointerToTextAbsolutePos(j);
                if (!name || !*name) {
                    SendCharMessage("@ tt7aa0kk");
                    table[j] = -1;
                    continue;
                }
                table[j] = old->DoesItExistReturnAbsolutePosBinarySearch(name);
            }
        }
    }
    FreeVariableList(old);
    return table;
}

VariableDescription* BXVirtualDataBase::GetVariableDescriptionForTableWindow(long variable)
{
    if (!variableList || variable < 0 || variable >= variableList->Howmany()) return nullptr;
    const char* name = variableList->GetPointerToTextAbsolutePos(static_cast<int32_t>(variable));
    // The first sheet is searched first, and a view over it mostly lists its variables in
    // its own order: the same place holding the same name (names are unique in a sheet) is
    // the answer the search would give, without the search the menus would run per column.
    if (name && sheetCount > 0 && variable < sheets[0]->GetNumVariables())
        if (const char* there = sheets[0]->GetPointerToVariableName(static_cast<int>(variable)); there && std::strcmp(there, name) == 0)
            return sheets[0]->GetVariableDescription(variable);
    return GetVariableDescriptionForTableWindow(name);
}

// The first sheet with the name wins, then the first database that can supply a description; a
// database that knows the name but has none is passed over. Members need not be counted. The
// description is the member's own, not a copy.
VariableDescription* BXVirtualDataBase::GetVariableDescriptionForTableWindow(const char* name)
{
    if (!name) {
        SendCharMessage("@ fail 23$");
        return nullptr;
    }
    for (int i = 0; i < sheetCount; ++i) {
        long position = sheets[i]->GetVariablePos(name);
        if (position >= 0) return sheets[i]->GetVariableDescription(position);
    }
    for (int i = 0; i < databaseCount; ++i)
        if (databases[i]->GetVariablePos(name) >= 0)
            if (VariableDescription* d = databases[i]->GetTheFirstAvailableVariableDescription(name)) return d;
    return nullptr;
}

// Answers 1 when no type can be found. A missing list or an index past the end does so silently,
// while a negative index or an entry without a byte also logs a message.
int BXVirtualDataBase::GetVariableMenuIntegerTypeNumFromVariableList(long variable)
{
    if (!variableList || variable >= variableList->Howmany()) return 1;
    unsigned char* byte =
        variable < 0 ? nullptr : static_cast<unsigned char*>(variableList->GetPointerToDataAbsolutePos(static_cast<int32_t>(variable)));
    if (!byte) {
        SendCharMessage("Virt var type not found");
        return 1;
    }
    return *byte;
}

// Divides the indexes into text and the rest, keeping their order. The two arrays belong to the
// caller, and one stays null when its count is 0. For 5 variables of which 2 are text, the arrays
// get 3 and 2 places. On failure both pointers are null.
int BXVirtualDataBase::SplitVariableIndexListIntoNumericAndTextLists(const int32_t* variables, long n,
                                                                     int32_t** numeric, long* numericCount,
                                                                     int32_t** text, long* textCount)
{
    if (numeric) *numeric = nullptr;
    if (text) *text = nullptr;
    if (numericCount) *numericCount = 0;
    if (textCount) *textCount = 0;
    if (n <= 0 || !variables || !numeric || !text) return 0;
    long texts = 0;
    for (long i = 0; i < n; ++i)
        if (GetVariableMenuIntegerTypeNumFromVariableList(variables[i]) == kMenuText) ++texts;
    long numbers = n - texts;
    int32_t* numberList = numbers ? new (std::nothrow) int32_t[numbers] : nullptr;
    int32_t* textList = texts ? new (std::nothrow) int32_t[texts] : nullptr;
    if ((numbers && !numberList) || (texts && !textList)) {
        delete[] numberList;
        delete[] textList;
        return 0;
    }
    long a = 0, b = 0;
    for (long i = 0; i < n; ++i) {
        // This must sort the indexes by the same test as the counting loop, since the array sizes
        // come from there.
        if (GetVariableMenuIntegerTypeNumFromVariableList(variables[i]) == kMenuText)
            textList[b++] = variables[i];
        else
            numberList[a++] = variables[i];
    }
    *numeric = numberList;
    *text = textList;
    if (numericCount) *numericCount = numbers;
    if (textCount) *textCount = texts;
    return 1;
}

// Counts what is neither text, date nor time, so coordinates, dips and azimuths are numbers here.
// A formula type counts too.
int BXVirtualDataBase::GetTheNumberOfNumberVariables()
{
    if (!variableList) BuildTheVariableList();
    if (!variableList) return 0;
    int numbers = 0;
    for (int32_t i = 0; i < variableList->Howmany(); ++i) {
        int type = GetVariableMenuIntegerTypeNumFromVariableList(i);
        if (type != kMenuText && type != kMenuDate && type != kMenuTime) ++numbers;
    }
    return numbers;
}

void BXVirtualDataBase::CheckVariableSetupForViewer(int32_t* first, int32_t* second, int32_t* third, int32_t* fourth)
{
    if (!variableList) BuildTheVariableList();
    if (!variableList) {
        SendCharMessage("Build var list err from checkvarsetup for viewer");
        return;
    }
    int32_t n = variableList->Howmany();
    if (first) {
        if (*first < 0) *first = 0;
        // The first index is brought into the list: with 5 variables, 9 becomes 4, and an empty
        // list gives 0. The other three are replaced only when negative, by 1, 2 and 3.
        if (*first > n - 1) *first = n > 0 ? n - 1 : 0;
    }
    if (second && *second < 0) *second = 1;
    if (third && *third < 0) *third = 2;
    if (fourth && *fourth < 0) *fourth = 3;
}

int BXVirtualDataBase::ReorderVariableNameListForGraphicViewerAccordingToIndexList(const int32_t* order, long n)
{
    if (!variableList || !order || variableList->Howmany() != n) return 0;
    // Each type byte moves to exactly one new entry; an order that repeats a position
    // would hand one byte to two entries.
    if (!IsPermutation(order, n)) return 0;
    SearchableBxNamedObjectList* list = new (std::nothrow) SearchableBxNamedObjectList();
    if (!list) return 0;
    for (long j = 0; j < n; ++j) {
        int ok = 0;
        if (!list->Insert(variableList->GetPointerToTextAbsolutePos(order[j]),
                          variableList->GetPointerToDataAbsolutePos(order[j]), &ok) ||
            !ok) {
            // Plain delete and not FreeVariableList: the type bytes still belong to the old list,
            // which stays in use after a failure.
            delete list;
            return 0;
        }
    }
    delete variableList;   // its bytes now belong to the new list
    variableList = list;
    return 1;
}

// Tells whether exactly one sheet is counted. The pointer is also written when there are several,
// so it is meaningful only together with the result 1. Databases are not looked at.
int BXVirtualDataBase::SingleCountedSheet(BXDataSheet** sheet)
{
    int found = 0;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        if (sheet) *sheet = sheets[i];
        ++found;
    }
    return found == 1;
}

int BXVirtualDataBase::ReorderVariableNameListAccordingToIndexList(const int32_t* order, long n)
{
    BXDataSheet* sheet = nullptr;
    // The same order is applied to the view's list and to the sheet, which makes sense for a
    // single sheet whose variables stand in the same places as in the list.
    if (!variableList || variableList->Howmany() != n || !SingleCountedSheet(&sheet)) return 0;
    if (!ReorderVariableNameListForGraphicViewerAccordingToIndexList(order, n)) return 0;
    if (!sheet->ReorderVariableNameListAccordingToIndexList(order, n)) {
        SendCharMessage("@ vvc gt5");
        Core_Sys_Beep(100);
    }
    return 1;
}

// Checks a planned order without changing anything. Broken coordinate pairs are refused outright,
// while a broken X-Y pair is left to the user. If longitude is 0 and latitude 1, the order {0, 2,
// 1} puts variable 2 behind the longitude and returns 0.
int BXVirtualDataBase::IsItOKToReorderVarWithThisPointerListWarUserIfNot(const int32_t* order, long n)
{
    if (!variableList || !order || variableList->Howmany() != n || !SingleCountedSheet(nullptr)) return 0;
    for (long j = 0; j + 1 < n; ++j) {
        int here = GetVariableMenuIntegerTypeNumFromVariableList(order[j]);
        int next = GetVariableMenuIntegerTypeNumFromVariableList(order[j + 1]);
        if (here == kMenuLongitude && next != kMenuLatitude) {
            DataViewAlertTheUser("You cannot move variables tagged as longitude and latitude apart.",
                                 "Longitude and latitude variables always come in pairs and cannot be separated.");
            return 0;
        }
        if (here == kMenuEasting && next != kMenuNorthing) {
            DataViewAlertTheUser("You cannot move variables tagged as easting and northing apart.",
                                 "Easting and northing variables always come in pairs and cannot be separated.");
            return 0;
        }
    }
    auto endsIn = [](const char* name, char upper) {
        size_t length = std::strlen(name);
        // More than two characters are needed so that something stands before the ending. Adding
        // 32 gives the lower-case letter in ASCII.
        return length > 2 && name[length - 2] == '_' && (name[length - 1] == upper || name[length - 1] == upper + 32);
    };
    for (long j = 0; j + 1 < n; ++j) {
        long v = order[j];
        const char* x = GetPointerToVariableName(v);
        if (!x || !endsIn(x, 'X') || v + 1 >= n) continue;
        const char* y = GetPointerToVariableName(v + 1);
        if (!y || !endsIn(y, 'Y')) continue;
        // Compares the names without their last two characters, ignoring case: for "Well_X" and
        // "Well_Y" the first 4 characters decide.
        if (strcmpUpper(x, y, static_cast<long>(std::strlen(x)) - 2) != 0) continue;
        // v + 1 is the old neighbour of v. If it also follows v in the new order, the pair stays
        // together and needs no question.
        if (order[j + 1] == v + 1) continue;
        // The user is asked once, at the first pair that would break, and the answer holds for the
        // whole order.
        return DataViewShallWeProceed("A valid X-Y variable-pair will be disconnected if you proceed with the reorder operation.",
                                      "Do you want to OK the variable reordering or Cancel the operation ?")
                   ? 1
                   : 0;
    }
    return 1;
}

void GetVariableMainTypeTextFromPositionInMenuList(int type, char* out)
{
    if (!out) return;
    const char* text = "Error";
    switch (type) {
    case kMenuNumber: text = "Number"; break;
    case kMenuLongitude: text = "Longitude"; break;
    case kMenuLatitude: text = "Latitude"; break;
    case kMenuEasting: text = "Easting"; break;
    case kMenuNorthing: text = "Northing"; break;
    case kMenuTrend: text = "Trend"; break;
    case kMenuDipPlunge: text = "Dip/Plunge"; break;
    case kMenuAzimuth: text = "Azimuth"; break;
    case kMenuDate: text = "Date"; break;
    case kMenuTime: text = "Time"; break;
    case kMenuText: text = "Text"; break;
    case kMenuFormula: text = "Formula"; break;
    default: break;
    }
    // The buffer must have room for 11 bytes: the longest text, "Dip/Plunge", has 10 characters
    // and a terminator. An unknown type comes out as "Error".
    CopyTextWithinSize(out, 11, text);
}
