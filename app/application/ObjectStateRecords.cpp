// The application's list of object-state snapshots: the named records the object-state
// palettes show. The permanent ones come from text variables that hold symbolic marker
// records; the list owns its snapshots.
#include "app/application/ApplicationObjectStates.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/text/MarkerDefinitions.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "palettes/snapshots/ObjectSelectionStateItem.h"

#include <cstring>
#include <new>
#include <string>
#include <strings.h>

namespace {

constexpr int32_t kManualRecordEvent = 4;

// The source's name without the worksheet or database file extension it ends in.
std::string ObjectStateSourceName(BXVirtualDataBase* view)
{
    char name[1024] = "";
    view->CopySourceObjectsNameAsUTF8(0, name);
    std::string shown = name;
    // The comparison ignores case and at most one extension goes: "Wells.QWS" becomes "Wells", and
    // "run.ws.db" becomes "run.ws". A name that is nothing but an extension stays as it is,
    // because the size must exceed n.
    for (const char* extension : {".qws", ".ws", ".db"}) {
        const size_t n = std::strlen(extension);
        if (shown.size() > n && strcasecmp(shown.c_str() + shown.size() - n, extension) == 0) {
            shown.resize(shown.size() - n);
            break;
        }
    }
    return shown;
}

// Whether some row of the text variable holds a symbolic marker record.
bool HoldsObjectRecords(BXVirtualDataBase* view, long variable)
{
    // The scan stops at the first row whose text converts, so a variable with a single marker
    // record among ordinary text qualifies.
    const long rows = view->GetTheNumberOfObjects();
    for (long row = 0; row < rows; ++row) {
        const char* text = view->GetPointerToTextValue(row, variable);
        if (text && *text && ManagedToConvertSymbolicMarkerDef(text)) return true;
    }
    return false;
}

} // namespace

SearchableBxNamedObjectList* ApplicationObjectStates::GetPointerToListOfObjectStates()
{
    // Made on first use. After a failed allocation the result is null, which callers must check,
    // and the next call tries again.
    if (!TheListOfObjectStates) TheListOfObjectStates = new (std::nothrow) SearchableBxNamedObjectList;
    return TheListOfObjectStates;
}

void ApplicationObjectStates::KillTheListOfObjectStates()
{
    if (!TheListOfObjectStates) return;
    // The snapshots are deleted here through their real type, since the list hands them out as
    // untyped pointers; this has to come before the list itself goes.
    for (int32_t k = 0; k < TheListOfObjectStates->Howmany(); ++k)
        delete static_cast<ObjectSelectionStateItem*>(TheListOfObjectStates->GetPointerToDataAbsolutePos(k));
    delete TheListOfObjectStates;
    TheListOfObjectStates = nullptr;
}

void ApplicationObjectStates::ShuffleInPermanentObjectRecords(BXVirtualDataBase* view)
{
    SearchableBxNamedObjectList* list = GetPointerToListOfObjectStates();
    if (!list || !view) return;
    const std::string source = ObjectStateSourceName(view);
    const long sources = view->GetNumberOfVirtualsSourceObjects();
    const long variables = view->GetTheNumberOfVariables();
    for (long v = 0; v < variables; ++v) {
        // The type test comes first, so the row scan runs for text variables only.
        if (view->GetVariableMenuIntegerTypeNumFromVariableList(v) != kMenuText || !HoldsObjectRecords(view, v)) continue;
        const char* variable = view->GetPointerToVariableName(v);
        // The name doubles as the key against duplicates: variable "Marks" of "wells.qws" with one
        // source object gives "Marks:wells:1". A later call that builds the same name keeps the
        // existing snapshot and does not rebuild it.
        const std::string name = std::string(variable ? variable : "") + ":" + source + ":" + std::to_string(sources);
        if (list->DoesItExistReturnAbsolutePos(name.c_str()) >= 0) continue;
        auto* snapshot = new (std::nothrow) ObjectSelectionStateItem(view, v, kManualRecordEvent);
        if (!snapshot) return;
        int ok = 0;
        list->Insert(name.c_str(), snapshot, &ok);
        // The list owns the snapshot only once Insert reports success; until then it belongs to
        // this function.
        if (!ok) delete snapshot;
    }
}

void ApplicationObjectStates::AddNewObjectStateRecord(BXVirtualDataBase* view, int32_t event)
{
    SearchableBxNamedObjectList* list = GetPointerToListOfObjectStates();
    if (!list || !view) return;
    auto* snapshot = new (std::nothrow) ObjectSelectionStateItem(view, event);
    if (!snapshot) return;
    // The count includes the permanent records, so with two of them in the list the first snapshot
    // added here is "Snapshot 3".
    const std::string name = "Snapshot " + std::to_string(list->Howmany() + 1);
    int ok = 0;
    list->Insert(name.c_str(), snapshot, &ok);
    if (!ok) delete snapshot;
}

void ApplicationObjectStates::DeleteObjectStateRecord(long index)
{
    // Reads the member directly, so a delete request never creates the list.
    SearchableBxNamedObjectList* list = TheListOfObjectStates;
    if (!list || index < 0 || index >= list->Howmany()) return;
    delete static_cast<ObjectSelectionStateItem*>(list->GetPointerToDataAbsolutePos(static_cast<int32_t>(index)));
    // The slot is cleared before the entry is removed, so the list never holds a pointer to the
    // deleted snapshot.
    list->SetPointerToDataAbsolutePos(static_cast<int32_t>(index), nullptr);
    list->MarkItemForDeletionAbsolutePos(static_cast<int32_t>(index));
    list->DeleteAllItemsMarkedForDeletion();
}
