/*
 * Records two state bits for each row of a data view and can later write one of them back. The
 * constructor takes the view's record list and packs each record's bits into a parallel byte
 * array; Load asks the view for its current list and matches the two by record address. The item
 * owns both arrays but not the records, which may be gone by the time Load runs.
 */
#include "model/view/ObjectSelectionAndXZoomStateItem.h"

#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/Time.h"

#include <new>
#include <unordered_map>

ObjectSelectionAndXZoomStateItem::ObjectSelectionAndXZoomStateItem(BXVirtualDataBase* view, ObjectStateEvent event)
    : eventKind(event)
{
    uint32_t seconds = 0;
    GetDateTime(&seconds);
    creationTime = static_cast<double>(seconds);
    if (!view) return;
    long count = 0;
    ObjectParameters** list = view->CreateObjectparaList(&count);
    // An empty or failed list leaves objectCount at 0, which makes Load return at once.
    if (!list || count <= 0) {
        delete[] list;
        return;
    }
    states = new (std::nothrow) uint8_t[count];
    if (!states) {
        delete[] list;
        return;
    }
    // The item takes over the list only after states was allocated; until then each exit must
    // delete it.
    sources = list;
    objectCount = static_cast<int32_t>(count);
    for (int32_t i = 0; i < objectCount; ++i) {
        ObjectParameters* record = sources[i];
        // Selected adds 1 and zoomed adds 2, so a record with both gives 3. A null record keeps
        // its place with 0.
        states[i] = record ? static_cast<uint8_t>(IsSelected(record) + 2 * IsBelongsToZoomedSubsetBitOn(record)) : 0;
    }
}

ObjectSelectionAndXZoomStateItem::~ObjectSelectionAndXZoomStateItem()
{
    delete[] sources;
    delete[] states;
}

void ObjectSelectionAndXZoomStateItem::Load(BXVirtualDataBase* view, LoadOptionsForObjects what)
{
    if (!view || objectCount == 0 || (what != 1 && what != 2)) return;
    long count = 0;
    ObjectParameters** live = view->CreateObjectparaList(&count);
    if (!live) return;
    // Records that left the view since the snapshot are skipped: only live ones are touched.
    std::unordered_map<ObjectParameters*, uint8_t> taken;
    taken.reserve(static_cast<size_t>(objectCount));
    // The stored addresses serve only as keys and are not dereferenced, since a record may no
    // longer exist.
    for (int32_t i = 0; i < objectCount; ++i)
        if (sources[i]) taken.emplace(sources[i], states[i]);
    for (long i = 0; i < count; ++i) {
        ObjectParameters* record = live[i];
        if (!record) continue;
        auto found = taken.find(record);
        // A record added since the snapshot keeps its present bits.
        if (found == taken.end()) continue;
        if (what == 1) {
            if (found->second & 1)
                SetSelectedFlag(record);
            else
                ClearSelectedFlag(record);
        } else {
            if (found->second & 2)
                SetBelongsToZoomedSubsetBitOn(record);
            else
                ClearBelongsToZoomedSubsetBitOn(record);
        }
    }
    // Frees the array of pointers only; the records stay with the view.
    delete[] live;
}
