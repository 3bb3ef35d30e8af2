// Editing a worksheet: columns, rows, names, order, types and value transformations.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/StringUtilities.h"
#include "model/database/BXDataBaseNode.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/System.h"

#include <new>
#include <string>
#include <vector>

// ---- columns -----------------------------------------------------------------------------------

int BXDataSheet::InsertColumnAt(const char* variable, long position, BXSubVariableType sub, const char* failureLog)
{
    // The shared end of the insert and append methods for columns. It does not look for a column
    // of the same name; a caller that cares must have looked first.
    if (!variable || !EnsureVariableList()) return 0;
    int ok = 0;
    // The constructor reports failure through ok, so a column can be allocated and still be
    // unusable. Both cases go the same way, since deleting a null pointer does nothing.
    auto* column = new (std::nothrow) BXSheetVariableObject(10, 10, sub, &ok);
    if (!column || !ok) {
        delete column;
        SendCharMessage(failureLog);
        return 0;
    }
    // A position at or past the end appends: with 3 columns, positions 3 and 7 both give a fourth
    // column at index 3, while position 1 pushes the second column on. The append methods rely on
    // this by passing the current count.
    int32_t count = variableList->Howmany();
    int inserted = position >= count ? variableList->Insert(variable, column, &ok)
                                     : variableList->InsertAtAbsolutePos(static_cast<int32_t>(position), variable,
                                                                         column, &ok);
    // The list did not take the column, so it still belongs to this method and is freed here.
    if (!inserted || !ok) {
        delete column;
        SendCharMessage(failureLog);
        return 0;
    }
    // The node learns of a change by a pair of names, old then new: a null old name means an added
    // column, a null new name a deleted one, and both a rename. It is told once the column is in
    // the list.
    if (dataNode) dataNode->TheVariableSetupHasBeenChangedByASheet(nullptr, const_cast<char*>(variable));
    return 1;
}

int BXDataSheet::InsertNewVariableColumn(const char* variable, long position)
{
    return InsertNewVariableColumn(variable, position, kBXSubNumbers);
}

int BXDataSheet::InsertNewVariableColumn(const char* variable, long position, BXSubVariableType sub)
{
    if (!variable || position < 0) return 0;
    // Without a list the first column can go at position 0 and nowhere else. InsertColumnAt would
    // turn a larger position into an append, so it is refused here.
    if (!variableList && position != 0) return 0;
    // A name that would have to be changed inserts nothing: callers check names first.
    if (GetVariablePos(variable) >= 0) {
        SendCharMessage("Name modified ! even when tested previously on the virts list");
        return 0;
    }
    return InsertColumnAt(variable, position, sub, "@ kkkkyyyy67");
}

int BXDataSheet::AppendNewVariableColumnSafeName(const char* variable)
{
    // The name is taken as given, neither trimmed nor compared with the existing ones, so the
    // caller answers for its being new.
    return InsertColumnAt(variable, GetNumVariables(), kBXSubNumbers, "@ ioio7878jk");
}

int BXDataSheet::AppendNewVariableColumnIfNotExist(char* variable, BXSubVariableType sub)
{
    if (!variable) return 0;
    // Trimming has to precede the lookup: " Mass " would otherwise miss an existing "Mass" and add
    // a second column. It works in the caller's buffer, which must therefore be writable and not a
    // literal.
    RemoveLeadingAndTrailingSpacesInString(variable);
    if (GetVariablePos(variable) >= 0) return 1;
    return InsertColumnAt(variable, GetNumVariables(), sub, "@ ioio7878jk");
}

int BXDataSheet::AppendNewVariableColumn_WS_HIGHSPEED(char* variable, BXSubVariableType sub)
{
    if (!variable) return 0;
    // Differs from AppendNewVariableColumnIfNotExist in leaving out the lookup for an existing
    // name, which the caller must have settled.
    RemoveLeadingAndTrailingSpacesInString(variable);
    return InsertColumnAt(variable, GetNumVariables(), sub, "@ ioio7878jk");
}

int BXDataSheet::DeleteVariableColumn(long position)
{
    if (!variableList || position < 0 || position >= variableList->Howmany()) return 0;
    BXSheetVariableObject* column = GetVariableObject(position);
    if (!column) return 0;
    // The name is copied because the list entry that holds it goes before the node is told of it.
    std::string old = variableList->GetPointerToTextAbsolutePos(static_cast<int32_t>(position));
    if (!variableList->DeleteObjectAbsolutePos(static_cast<int32_t>(position))) return 0;
    // Deleting a list entry does not free its data, so the column is freed here, and after the
    // entry: had the list refused, the column would still be in use.
    delete column;
    if (dataNode) dataNode->TheVariableSetupHasBeenChangedByASheet(const_cast<char*>(old.c_str()), nullptr);
    return 1;
}

int BXDataSheet::TryToDeleteVariable(const char* variable)
{
    // A sheet without a variable list is a failure, but a name that is not in the list is a
    // success, since the variable is already gone.
    if (!variableList) {
        SysBeep(100);
        SendCharMessage("@ jki 89b");
        return 0;
    }
    long pos = GetVariablePos(variable);
    if (pos < 0) return 1;
    return DeleteVariableColumn(pos);
}

// ---- rows ----------------------------------------------------------------------------------------

int BXDataSheet::PrepareColumnsForRowInsert(int32_t count)
{
    // Runs before the object list is touched, so that a 0 leaves rows and columns in step. The
    // first pass finds a missing column before the second asks a column to grow, and it lets the
    // callers' later loops use the column pointers without testing them. The variable list must
    // exist.
    int32_t n = variableList->Howmany();
    for (int32_t i = 0; i < n; ++i) {
        if (!GetVariableObject(i)) {
            SendCharMessage("@ InsertNewObj");
            return 0;
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        if (!GetVariableObject(i)->ReserveRoomForInsertedRows(count)) {
            SendCharMessage("Mem er InsertNewObj");
            return 0;
        }
    }
    return 1;
}

int BXDataSheet::CheckColumnsForRowDelete()
{
    // Byte columns cannot lose single rows, so one such column stops the whole deletion while the
    // object list is still unchanged. As in PrepareColumnsForRowInsert, passing this check is what
    // allows the later loops to skip the null test.
    int32_t n = variableList->Howmany();
    for (int32_t i = 0; i < n; ++i) {
        BXSheetVariableObject* c = GetVariableObject(i);
        if (!c || c->GetVariableSubType() == kBXSubBytes) {
            SendCharMessage("@ DeleteObj column");
            return 0;
        }
    }
    return 1;
}

int BXDataSheet::AppendNewObjectRow(const char* object)
{
    // The first row of a sheet makes the list. Unlike InsertNewObjectRow, this adds to the object
    // list alone and leaves the columns untouched.
    if (!objectList) {
        objectList = new (std::nothrow) SearchableBxNamedObjectList();
        if (!objectList) return 0;
    }
    ObjectParameters* record = CreateNewObjectData();
    if (!record) return 0;
    int ok = 0;
    // A null name becomes an empty one. The record belongs to the list's row from here on, unless
    // the insert fails, when it is freed.
    if (!objectList->Insert(object ? object : "", record, &ok) || !ok) {
        delete record;
        return 0;
    }
    return 1;
}

int BXDataSheet::InsertNewObjectRow(const char* object, long position)
{
    // A position equal to the number of rows is allowed and puts the row at the end.
    if (!objectList || !variableList || position < 0 || position > objectList->Howmany()) return 0;
    // Must come before the list insert: once the row is in the list, a column without room could
    // not follow it.
    if (!PrepareColumnsForRowInsert(1)) return 0;
    ObjectParameters* record = CreateNewObjectData();
    if (!record) return 0;
    int ok = 0;
    if (!objectList->InsertAtAbsolutePos(static_cast<int32_t>(position), object ? object : "", record, &ok) || !ok) {
        delete record;
        return 0;
    }
    // The row is in the list by now. A column that cannot take its empty value turns the result to
    // 0, but the remaining columns still get theirs so that they stay in step.
    int result = 1;
    for (int32_t i = 0; i < variableList->Howmany(); ++i)
        if (!GetVariableObject(i)->InsertUndefinedOrEmptyValue(static_cast<int32_t>(position))) result = 0;
    return result;
}

int BXDataSheet::InsertNewObjectRowsBulk(char** objects, long count, long position)
{
    // The list and the columns count rows in 32 bits, so a larger count is refused before the
    // casts below could cut it.
    if (!objects || count < 1 || count > 0x7FFFFFFF || !objectList || !variableList || position < 0 ||
        position > objectList->Howmany())
        return 0;
    if (!PrepareColumnsForRowInsert(static_cast<int32_t>(count))) return 0;
    // The slots start as null so that the cleanup can delete them all: if the third of five
    // records fails, two are freed and three deletes do nothing.
    std::vector<void*> records(static_cast<size_t>(count), nullptr);
    for (auto& r : records) {
        r = CreateNewObjectData();
        if (!r) {
            for (void* made : records) delete static_cast<ObjectParameters*>(made);
            return 0;
        }
    }
    int ok = 0;
    if (!objectList->InsertAtAbsolutePosBulk(static_cast<int32_t>(position), objects, records.data(),
                                             static_cast<int32_t>(count), &ok) ||
        !ok) {
        // Entries already linked keep their records; free only the ones not in the list.
        for (void* r : records) {
            // Whether a record was linked is decided by searching the list for its pointer. That
            // is slow for many rows but happens on the failure path alone.
            int found = 0;
            for (int32_t i = 0; i < objectList->Howmany() && !found; ++i)
                found = objectList->GetPointerToDataAbsolutePos(i) == r;
            if (!found) delete static_cast<ObjectParameters*>(r);
        }
        return 0;
    }
    int result = 1;
    for (int32_t i = 0; i < variableList->Howmany(); ++i)
        if (!GetVariableObject(i)->InsertUndefinedOrEmptyValues(static_cast<int32_t>(position),
                                                                  static_cast<int32_t>(count)))
            result = 0;
    return result;
}

int BXDataSheet::DeleteObjectRow(long position)
{
    if (!objectList || !variableList || position < 0 || position >= objectList->Howmany()) return 0;
    if (!CheckColumnsForRowDelete()) return 0;
    // Fetched before the entry goes, since afterwards the list has no way back to it.
    auto* record = static_cast<ObjectParameters*>(objectList->GetPointerToDataAbsolutePos(static_cast<int32_t>(position)));
    if (!objectList->DeleteObjectAbsolutePos(static_cast<int32_t>(position))) return 0;
    // Retired only after the list has let go of it; earlier, a refused deletion would leave the
    // record both in a live row and among the retired ones.
    if (record) retiredObjects.push_back(record);
    int result = 1;
    for (int32_t i = 0; i < variableList->Howmany(); ++i) {
        if (!GetVariableObject(i)->DeleteValue(static_cast<int32_t>(position))) {
            SendCharMessage("@ DeleteObjectRow column");
            result = 0;
        }
    }
    return result;
}

int BXDataSheet::DeleteObjectRows(long position, long count)
{
    // The count is compared with the rows left instead of adding it to the position, which could
    // overflow. With 10 rows and position 7, a count of 3 passes and 4 does not.
    if (!objectList || !variableList || position < 0 || count < 1 || position >= objectList->Howmany() ||
        count > objectList->Howmany() - position)
        return 0;
    if (!CheckColumnsForRowDelete()) return 0;
    // The rows are marked first and removed together, so positions do not shift while the loop
    // runs. Their records are collected in the same loop because the entries are gone afterwards.
    std::vector<ObjectParameters*> leaving;
    for (long i = position; i < position + count; ++i) {
        leaving.push_back(static_cast<ObjectParameters*>(objectList->GetPointerToDataAbsolutePos(static_cast<int32_t>(i))));
        objectList->MarkItemForDeletionAbsolutePos(static_cast<int32_t>(i));
    }
    if (!objectList->DeleteAllItemsMarkedForDeletion()) return 0;
    for (ObjectParameters* r : leaving)
        if (r) retiredObjects.push_back(r);
    int result = 1;
    for (int32_t i = 0; i < variableList->Howmany(); ++i) {
        if (!GetVariableObject(i)->DeleteValues(static_cast<int32_t>(position), static_cast<int32_t>(count))) {
            SendCharMessage("@ DeleteObjectRows column");
            result = 0;
        }
    }
    return result;
}

int BXDataSheet::DeleteObjectRowRuns(const std::vector<RowRun>& runs)
{
    if (!objectList || !variableList) return 0;
    const int32_t rows = objectList->Howmany();
    // Here end is the first row after the previous run, so runs must ascend without overlapping.
    // With 10 rows, a run of 3 from row 2 sets it to 5; a next run may start at 5 but not at 4.
    // Starting from 0 also rejects a negative first row, and a first row past the end fails the
    // count test.
    int32_t end = 0;
    for (const RowRun& r : runs) {
        if (r.first < end || r.count < 1 || r.count > rows - r.first) return 0;
        end = r.first + r.count;
    }
    if (runs.empty()) return 1;
    if (!CheckColumnsForRowDelete()) return 0;
    // All runs are marked at their positions before the deletion and then leave in one pass, so no
    // run has to be corrected for the ones before it.
    std::vector<ObjectParameters*> leaving;
    for (const RowRun& r : runs)
        for (int32_t i = r.first; i < r.first + r.count; ++i) {
            leaving.push_back(static_cast<ObjectParameters*>(objectList->GetPointerToDataAbsolutePos(i)));
            objectList->MarkItemForDeletionAbsolutePos(i);
        }
    if (!objectList->DeleteAllItemsMarkedForDeletion()) return 0;
    for (ObjectParameters* r : leaving)
        if (r) retiredObjects.push_back(r);
    // From here on the rows are gone and cannot be brought back by returning 0, hence -1 for a
    // column that fails.
    int result = 1;
    for (int32_t i = 0; i < variableList->Howmany(); ++i) {
        // The columns still hold all their old values, so they take the runs with the same
        // positions as the list did.
        if (!GetVariableObject(i)->DeleteValueRuns(runs)) {
            SendCharMessage("@ DeleteObjectRows column");
            result = -1;
        }
    }
    return result;
}

int BXDataSheet::InsertObjectRowRuns(const std::vector<RowRun>& runs, char** names, ObjectParameters* const* records,
                                     const std::vector<RowRunValues>& values)
{
    if (!variableList || !names) return 0;
    if (runs.empty()) return 1;
    // A sheet that never had a row makes its list as its first appended row does.
    if (!objectList) {
        objectList = new (std::nothrow) SearchableBxNamedObjectList();
        if (!objectList) return 0;
    }
    const int32_t before = objectList->Howmany();
    // The sums are kept in 64 bits so that they cannot wrap before the limit is tested. A run is
    // measured against the rows as they stand with the earlier runs back: with 5 rows, a run of 2
    // from row 1 makes 7, so a next run may start at row 6, which the original 5 rows would not
    // allow.
    int64_t rows = before, end = 0;
    for (const RowRun& r : runs) {
        if (r.count < 1 || r.first < end || r.first > rows) return 0;
        rows += r.count;
        end = static_cast<int64_t>(r.first) + r.count;
    }
    if (rows > 0x7FFFFFFF) return 0;
    const int32_t columns = variableList->Howmany();
    // The value lists are matched to the columns by position, so a differing count means they were
    // saved for another set of columns.
    if (static_cast<int32_t>(values.size()) != columns) return 0;
    // All columns are examined before a record is made or a row added, so both refusals leave the
    // rows as they were.
    for (int32_t i = 0; i < columns; ++i) {
        BXSheetVariableObject* c = GetVariableObject(i);
        if (!c) return 0;
        if (c->GetVariableSubType() == kBXSubBytes) return -2;
    }
    const int32_t added = static_cast<int32_t>(rows - before);
    // Holds the new records for the bulk insert, which takes untyped pointers, and for freeing
    // them should that insert or the reordering fail.
    std::vector<void*> made(static_cast<size_t>(added), nullptr);
    {
        // The records made at once, each a copy of its saved record or of a new one as
        // CreateNewObjectData makes it (the defaults asked for once, not once a row).
        std::vector<ObjectParameters*> fresh(static_cast<size_t>(added), nullptr);
        if (added > 0 && !ObjectParameters::MakeRecords(static_cast<size_t>(added), fresh.data())) return 0;
        ObjectParameters initial;
        InitObjectData(&initial);
        for (int32_t k = 0; k < added; ++k) {
            ObjectParameters* record = fresh[static_cast<size_t>(k)];
            *record = records && records[k] ? *records[k] : initial;
            made[static_cast<size_t>(k)] = record;
        }
    }
    // The rows join at the end of the list and move to their places in one reordering.
    std::vector<int32_t> order;
    // order[i] is the place, in the list with the new rows appended, of the row that shall end up
    // at i. With 5 old rows (0 to 4) and runs of 2 from row 1 and 1 from row 6, the new rows are 5
    // to 7 and the order becomes 0, 5, 6, 1, 2, 3, 7, 4.
    order.reserve(static_cast<size_t>(rows));
    // kept steps through the old rows and back through the new ones. Both only go up, so each
    // group keeps its own order.
    int32_t kept = 0, back = before;
    for (const RowRun& r : runs) {
        while (static_cast<int32_t>(order.size()) < r.first) order.push_back(kept++);
        for (int32_t i = 0; i < r.count; ++i) order.push_back(back++);
    }
    while (kept < before) order.push_back(kept++);
    // Rows that all come at the end are in their places already.
    bool inPlace = true;
    // With 5 old rows and one run of 2 from row 5 the order is simply 0 to 6, and the reordering
    // can be left out.
    for (int32_t i = 0; i < rows && inPlace; ++i) inPlace = order[static_cast<size_t>(i)] == i;
    int ok = 0;
    // The reordering is tried only after a complete insert, as its index list covers the old and
    // new rows together.
    if (!objectList->InsertAtAbsolutePosBulk(before, names, made.data(), added, &ok) || !ok ||
        (!inPlace && !objectList->ReOrderAccordingToThisIPList(order.data()))) {
        while (objectList->Howmany() > before) objectList->DeleteObjectAbsolutePos(objectList->Howmany() - 1);
        // The entries past the old count have just been taken off the list, which does not free
        // their records, so all of the new records can be deleted here whichever step failed.
        for (void* r : made) delete static_cast<ObjectParameters*>(r);
        return 0;
    }
    int result = 1;
    for (int32_t i = 0; i < columns; ++i) {
        const RowRunValues& v = values[static_cast<size_t>(i)];
        // The columns are given the old row count as well, because the object list has already
        // grown.
        if (!GetVariableObject(i)->InsertValueRuns(runs, before, v.numbers, v.texts)) {
            SendCharMessage("@ InsertObjectRows column");
            result = -1;
        }
    }
    return result;
}

int BXDataSheet::CreateNewObjectListUpToAndIncludingThis(long index, const char* object)
{
    // Meant for a sheet without rows; a list that exists but is empty is replaced.
    if (objectList && objectList->Howmany() > 0) {
        SendCharMessage("@ call not make s");
        return 0;
    }
    if (index < 0) return 0;
    auto* list = new (std::nothrow) SearchableBxNamedObjectList();
    if (!list) return 0;
    // The new list has to be installed at once because AppendNewObjectRow works on the member. The
    // old one is kept aside until all rows are made, so that a failure can put it back.
    SearchableBxNamedObjectList* old = objectList;
    objectList = list;
    // The index counts from 0 and the placeholder names from 1: index 3 gives Ob1, Ob2 and Ob3,
    // then the named object as the fourth row.
    for (long p = 0; p < index; ++p) {
        std::string placeholder = "Ob" + std::to_string(p + 1);
        if (!AppendNewObjectRow(placeholder.c_str())) {
            // Deleting a list leaves its records alone, so they are freed first, while the list
            // can still give their pointers.
            for (int32_t i = 0; i < list->Howmany(); ++i)
                delete static_cast<ObjectParameters*>(list->GetPointerToDataAbsolutePos(i));
            delete list;
            objectList = old;
            return 0;
        }
    }
    if (!AppendNewObjectRow(object)) {
        for (int32_t i = 0; i < list->Howmany(); ++i)
            delete static_cast<ObjectParameters*>(list->GetPointerToDataAbsolutePos(i));
        delete list;
        objectList = old;
        return 0;
    }
    delete old;   // an empty list
    return 1;
}

int BXDataSheet::ExpandObjectListUpToAndIncludingThis(long index, const char* object)
{
    if (!objectList) return 0;
    long rows = objectList->Howmany();
    if (index < rows) {
        SendCharMessage("ExpandObjectListUpToAndIncludingThis when space avail");
        return 0;
    }
    // Placeholders fill the gap up to the wanted row: with 4 rows and index 6, Ob5 and Ob6 are
    // added and the named object becomes row 6. An index equal to the row count adds no
    // placeholder.
    for (long p = rows; p < index; ++p) {
        std::string placeholder = "Ob" + std::to_string(p + 1);
        if (!AppendNewObjectRow(placeholder.c_str())) return 0;
    }
    return AppendNewObjectRow(object);
}

// ---- names -----------------------------------------------------------------------------------------

int BXDataSheet::ChangeObjectName(long position, const char* object)
{
    if (!objectList || !object) return 0;
    return objectList->ChangeTextAbsolutePos(static_cast<int32_t>(position), object);
}

int BXDataSheet::RenameVariable(long position, const char* variable, int resort)
{
    if (!variable) return 0;
    // On a sheet without a variable list, naming a column creates it, as a text column. The code
    // then goes on as for an existing one, so position 0 is renamed to the name it has just been
    // given.
    if (!variableList) {
        if (!EnsureVariableList()) return 0;
        int ok = 0;
        auto* column = new (std::nothrow) BXSheetVariableObject(10, 10, kBXSubText, &ok);
        if (!column || !ok || !variableList->Insert(variable, column, &ok) || !ok) {
            delete column;
            return 0;
        }
        if (dataNode) dataNode->TheVariableSetupHasBeenChangedByASheet(nullptr, const_cast<char*>(variable));
    }
    if (position < 0 || position >= variableList->Howmany()) return 0;
    // The node is told before the change because old points at the list's own text, which the
    // change replaces.
    if (dataNode) {
        char* old = variableList->GetPointerToTextAbsolutePos(static_cast<int32_t>(position));
        if (!old) SendCharMessage("@ 565656jjj");
        else dataNode->TheVariableSetupHasBeenChangedByASheet(old, const_cast<char*>(variable));
    }
    // Without the resort, lookups by name cannot count on the new name until the list is sorted
    // again, so a caller that renames several columns sorts once at the end.
    return resort ? variableList->ChangeTextAbsolutePos(static_cast<int32_t>(position), variable)
                  : variableList->ChangeTextAbsolutePosNoResort(static_cast<int32_t>(position), variable);
}

int BXDataSheet::ChangeVariableName(long position, const char* variable) { return RenameVariable(position, variable, 1); }

int BXDataSheet::ChangeVariableNameNoResort(long position, const char* variable)
{
    return RenameVariable(position, variable, 0);
}

int BXDataSheet::ChangeVariableNamesAccordingToSecondList(SearchableBxNamedObjectList* oldNames,
                                                         SearchableBxNamedObjectList* newNames)
{
    if (!variableList || !oldNames || !newNames) return 0;
    // The two lists are parallel: the name at a position in oldNames becomes the one at the same
    // position in newNames. A column missing from oldNames is logged and keeps its name.
    for (int32_t i = 0; i < variableList->Howmany(); ++i) {
        // A copy, so the name being searched for does not depend on the list's text.
        std::string current = variableList->GetPointerToTextAbsolutePos(i);
        int32_t pos = oldNames->DoesItExistReturnAbsolutePosBinarySearch(current.c_str());
        if (pos < 0) {
            SendCharMessage("@gtkjg u");
            continue;
        }
        const char* wanted = newNames->GetPointerToTextAbsolutePos(pos);
        const char* before = oldNames->GetPointerToTextAbsolutePos(pos);
        if (wanted && before && strcmpUpper(wanted, before) != 0) variableList->ChangeTextAbsolutePosNoResort(i, wanted);
    }
    // The renames above skip the sorting, so the index used for finding names is put right here,
    // once for all of them.
    variableList->SortObjectList();
    return 1;
}

// ---- order -------------------------------------------------------------------------------------------

int BXDataSheet::ReorderList(SearchableBxNamedObjectList** list, const int32_t* indices, long n)
{
    // indices[j] is the old position of the entry that moves to j: {2, 0, 1} turns A, B, C into C,
    // A, B. The index list must cover the whole list.
    if (!*list || !indices || n != (*list)->Howmany()) return 0;
    // Checks for a true permutation. In {0, 0, 1} the second 0 is refused; it would put one data
    // pointer into two entries and lose the third entry.
    std::vector<char> seen(static_cast<size_t>(n), 0);
    for (long j = 0; j < n; ++j) {
        if (indices[j] < 0 || indices[j] >= n || seen[static_cast<size_t>(indices[j])]) return 0;
        seen[static_cast<size_t>(indices[j])] = 1;
    }
    // The new list shares the data pointers of the old one. This works because deleting a list
    // does not free its data, so either list can be dropped: the new one on failure, the old one
    // on success.
    auto* made = new (std::nothrow) SearchableBxNamedObjectList();
    if (!made) return 0;
    for (long j = 0; j < n; ++j) {
        int ok = 0;
        if (!made->Insert((*list)->GetPointerToTextAbsolutePos(indices[j]),
                          (*list)->GetPointerToDataAbsolutePos(indices[j]), &ok) ||
            !ok) {
            delete made;
            return 0;
        }
    }
    delete *list;
    *list = made;
    return 1;
}

int BXDataSheet::ReorderObjectNameListAccordingToIndexList(const int32_t* indices, long n)
{
    if (!ReorderList(&objectList, indices, n)) return 0;
    // The old list object no longer exists, so a node that still held its address must be given
    // the new one. The column values have not moved; ReorderVariableObjectAccordingToIndexList
    // does that, one variable at a time, with the same indices.
    if (dataNode) dataNode->TheObjectListHasBeenDeletedAndChangedToThis(objectList);
    return 1;
}

int BXDataSheet::ReorderVariableNameListAccordingToIndexList(const int32_t* indices, long n)
{
    if (!ReorderList(&variableList, indices, n)) return 0;
    // As with the rows, the node gets the address of the list that replaced the deleted one. The
    // column objects themselves are the same.
    if (dataNode) dataNode->TheVariableListHasBeenDeletedAndChangedToThisItHasJustBeenReorderd(variableList);
    return 1;
}

int BXDataSheet::ReorderVariableObjectAccordingToIndexList(const char* variable, const int32_t* indices, long n)
{
    // Having nothing to reorder counts as success, both for missing lists and for an unknown
    // variable. A 0 means that the column object is missing or that its own reordering failed.
    if (!variableList || !objectList) return 1;
    long pos = GetVariablePos(variable);
    if (pos < 0) return 1;
    BXSheetVariableObject* c = GetVariableObjectOrLog(pos);
    if (!c) return 0;
    return c->ReorderVariableObjectAccordingToIndexList(indices, static_cast<int32_t>(n));
}

// ---- types -------------------------------------------------------------------------------------------

int BXDataSheet::ChangeVariableTypeTo(const char* variable, BXMainVariableType type, int extended, int selector,
                                      char* customFormat)
{
    long pos = GetVariablePos(variable);
    if (pos < 0) return 0;
    BXSheetVariableObject* c = GetVariableObjectOrLog(pos);
    if (!c) return 0;
    return c->ChangeVariableTypeTo(type, extended, selector, customFormat);
}

int BXDataSheet::ChangeTextVariableTypeToNumberIfNoDataLoss(const char* variable, const char* ignoredText)
{
    if (!variableList || !objectList) return 0;
    long pos = GetVariablePos(variable);
    // An unknown variable is a failure here, unlike in the reordering above.
    if (pos < 0) return 0;
    BXSheetVariableObject* c = GetVariableObjectOrLog(pos);
    if (!c) return 0;
    return c->ChangeTextVariableTypeToNumberIfNoDataLoss(ignoredText);
}

int BXDataSheet::ChangeMacOSDateBitPatternToExtendedBitPatternAndSynchronizeWithVarDescription(long column)
{
    // The result tells whether the column was found; the conversion itself reports nothing back.
    BXSheetVariableObject* c = GetVariableObjectOrLog(column);
    if (!c) return 0;
    c->ChangeMacOSDateBitPatternToExtendedBitPatternAndSynchronizeWithVarDescription();
    return 1;
}

int BXDataSheet::ChangeExtendedBitPatternToMacOSDateBitPatterAndSynchronizeWithVarDescription(long column)
{
    BXSheetVariableObject* c = GetVariableObjectOrLog(column);
    if (!c) return 0;
    c->ChangeExtendedBitPatternToMacOSDateBitPatterAndSynchronizeWithVarDescription();
    return 1;
}

// ---- value transformations -----------------------------------------------------------------------

int BXDataSheet::TransformationReady(const char* variable, long* column)
{
    // The column is set only when both lists exist, so callers use it after a nonzero answer
    // alone. A name that is not in the list gives a negative position and the answer 0.
    if (!variableList || !objectList) {
        SendCharMessage("Try to get a fill when varnames or obna are NULL");
        return 0;
    }
    *column = GetVariablePos(variable);
    return *column >= 0;
}

void BXDataSheet::ChangeZeroToUndef(const char* variable)
{
    long column;
    if (!TransformationReady(variable, &column)) return;
    // Negative zero also compares equal to 0.0 and becomes undefined. Each row is judged by its
    // own value, so the direction of the loop does not affect the result.
    for (long row = GetNumObjects() - 1; row >= 0; --row)
        if (GetValue(row, column) == 0.0) SetValue(row, variable, UNDEFINED_VALUE);
}

void BXDataSheet::ChangeUndefToZero(const char* variable)
{
    long column;
    if (!TransformationReady(variable, &column)) return;
    // Undefined is found by plain equality, which relies on the marker being a number that equals
    // itself, as a NaN would not.
    for (long row = GetNumObjects() - 1; row >= 0; --row)
        if (GetValue(row, column) == UNDEFINED_VALUE) SetValue(row, variable, 0.0);
}

void BXDataSheet::BracketContinuousSeriesWithZero(const char* variable)
{
    long column;
    if (!TransformationReady(variable, &column)) return;
    const double U = UNDEFINED_VALUE;
    long n = GetNumObjects();
    // Puts a zero in the undefined cell on either side of a series: U U 5 7 U U becomes U 0 5 7 0
    // U. A series that starts in the first row or ends in the last has no cell there and gets no
    // zero on that side. The gap in 5 U 7 is filled with a single 0.
    for (long j = 0; j < n - 1; ++j) {
        // Both values are read afresh at each step, so a zero just written is seen as a. The test
        // a != 0.0 then keeps it from spreading down through the remaining undefined cells.
        double a = GetValue(j, column), b = GetValue(j + 1, column);
        if (b == U && a != 0.0 && a != U) SetValue(j + 1, variable, 0.0);
        else if (a == U && b != 0.0 && b != U) SetValue(j, variable, 0.0);
    }
}

void BXDataSheet::UnBracketContinuousSeriesWithZero(const char* variable)
{
    long column;
    if (!TransformationReady(variable, &column)) return;
    const double U = UNDEFINED_VALUE;
    long n = GetNumObjects();
    // Takes back the zeros of BracketContinuousSeriesWithZero: U 0 5 7 0 U becomes U U 5 7 U U.
    // The middle cell of three is the one changed, so the first and last rows keep their values
    // and fewer than three rows change nothing.
    for (long i = 0; i < n - 2; ++i) {
        double a = GetValue(i, column), b = GetValue(i + 1, column), c = GetValue(i + 2, column);
        // The zero must have an undefined neighbour on exactly one side. In 5 0 7 it may be a real
        // value or a filled gap, and in U 0 U it borders no series, so both stay.
        if (a == U && b == 0.0 && c != U) SetValue(i + 1, variable, U);
        else if (a != U && b == 0.0 && c == U) SetValue(i + 1, variable, U);
    }
}
