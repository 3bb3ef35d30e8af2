/*
 * Copies the row records of a view when constructed, then groups the copies by marker look,
 * matches them to a legend, writes them back or saves their markers as a text column. The
 * constructors share Capture, which fills the copies and the source pointers as parallel lists;
 * later calls index both by the same object number. Source pointers may outlive their rows, so
 * methods that follow one first ask the view for its current records and look the pointer up
 * there. Numbering and re-mapping write the same id list, so the call made last decides what the
 * ids mean.
 */
#include "palettes/snapshots/ObjectSelectionStateItem.h"

#include "app/application/ApplicationFilters.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/MarkerDefinitions.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

// The marker look of a record as one key: number, size and the three colour components.
struct SnapshotLook {
    int16_t marker;
    int16_t size;
    uint16_t red, green, blue;
    bool operator==(const SnapshotLook& o) const
    {
        return marker == o.marker && size == o.size && red == o.red && green == o.green && blue == o.blue;
    }
};

struct SnapshotLookHash {
    size_t operator()(const SnapshotLook& l) const
    {
        // The same five fields as operator== go in, so equal looks hash alike. The signed fields
        // pass through uint16_t so that a negative value adds 16 bits and not a sign-extended 64.
        // Marker 1 with size 10 gives 1 * 65537 + 10 = 65547 before the colours are mixed in.
        uint64_t h = static_cast<uint16_t>(l.marker);
        h = h * 0x10001u + static_cast<uint16_t>(l.size);
        h = h * 0x10001u + l.red;
        h = h * 0x10001u + l.green;
        h = h * 0x10001u + l.blue;
        // Folds the high bits into the low ones, which would otherwise depend mostly on the last
        // components added.
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

SnapshotLook LookOf(const ObjectParameters& r)
{
    const RGBColor colour = GetObjectSymbolColor(&r);
    // Marker and size are narrowed to the 16 bits a legend's short arrays use, so a record and a
    // legend entry compare at the same width.
    return {static_cast<int16_t>(GetEditableSymbol(&r)), static_cast<int16_t>(GetEditableSymbolSize(&r)), colour.red,
            colour.green, colour.blue};
}

// The view's live records as a set, for matching by identity.
std::unordered_set<ObjectParameters*> LiveRecordsOf(BXVirtualDataBase* view, std::vector<ObjectParameters*>* inOrder)
{
    std::unordered_set<ObjectParameters*> live;
    if (!view) return live;
    long count = 0;
    // The array belongs to the caller and is freed here; the records it points to stay with the
    // view.
    std::unique_ptr<ObjectParameters*[]> list(view->CreateListOfPointersToObjectParameters(&count));
    if (!list || count <= 0) return live;
    live.reserve(static_cast<size_t>(count));
    for (long i = 0; i < count; ++i) {
        if (list[i]) live.insert(list[i]);
        if (inOrder) inOrder->push_back(list[i]);   // row i stays at position i
    }
    return live;
}

void SetOrClearFlag(ObjectParameters& r, uint16_t bit, int on)
{
    if (on) SetObjectBits(&r, bit);
    else ClearObjectBits(&r, bit);
}

} // namespace

ObjectSelectionStateItem::ObjectSelectionStateItem(BXVirtualDataBase* view, ObjectStateEvent event) : eventKind(event)
{
    Capture(view);
}

ObjectSelectionStateItem::ObjectSelectionStateItem(BXVirtualDataBase* view, ObjectStateEvent event, char zoomOnly,
                                                   char filtered, char* filterName)
    : eventKind(event)
{
    // The filter has to run before Capture: re-mapping reads the filtered-out bit from the copies,
    // and a later run would not reach them. Without an application object the copies carry
    // whatever bits the records already had.
    if (view && TheGlobalApplicationClass) TheApplicationFilters()->ExecuteTheViewerFilter(filtered, view, filterName);
    zoomOnlyFlag = zoomOnly ? 1 : 0;
    filteredFlag = filtered ? 1 : 0;
    Capture(view);
}

ObjectSelectionStateItem::ObjectSelectionStateItem(BXVirtualDataBase* view, long variable, ObjectStateEvent event)
    : eventKind(event)
{
    // The plain copy is made first, so an invalid variable number leaves an ordinary snapshot and
    // h below indexes existing entries.
    Capture(view);
    if (!view || variable < 0 || variable >= view->GetTheNumberOfVariables()) return;
    for (int32_t h = 0; h < objectCount; ++h) {
        const char* text = view->GetPointerToTextValue(h, variable);
        if (!text) continue;
        RGBColor colour{0, 0, 0};
        // Set anew for each row, so nothing read from one row's text can leak into the next.
        int marker = 0, size = 0, active = 1, nameShown = 0, selected = 0, zoomed = 1;
        if (!ManagedToConvertSymbolicMarkerDefAndFlags(text, &colour, &marker, &size, &active, &nameShown, &selected,
                                                       &zoomed))
            continue;
        // The copy alone is changed here. The live record takes the column's look when Load is
        // called.
        ObjectParameters& r = stored[static_cast<size_t>(h)];
        SetEditableSymbol(&r, marker);
        SetEditableSymbolSize(&r, size);
        SetObjectSymbolColor(&r, colour);
        SetOrClearFlag(r, kObjectActiveBit, active);
        SetOrClearFlag(r, kObjectNameToBeDrawnBit, nameShown);
        SetOrClearFlag(r, kObjectSelectedBit, selected);
        SetOrClearFlag(r, kObjectZoomedSubsetBit, zoomed);
    }
}

ObjectSelectionStateItem::~ObjectSelectionStateItem() = default;

void ObjectSelectionStateItem::Capture(BXVirtualDataBase* view)
{
    creationTime = TheGlobalApplicationClass ? TheApplicationDates()->GetCurrentDateTimeAsExtendedBitPattern() : 0;
    capturedView = view;
    // Every early return from here on leaves objectCount at 0 and the lists empty, which the other
    // methods treat as nothing to do.
    if (!view) return;
    long count = 0;
    std::unique_ptr<ObjectParameters*[]> list(view->CreateListOfPointersToObjectParameters(&count));
    if (!list || count <= 0 || count > INT32_MAX) return;
    sources.assign(list.get(), list.get() + count);
    stored.reserve(static_cast<size_t>(count));
    // A null entry still gets a default record; skipping it would shift the later copies against
    // their source pointers.
    for (long i = 0; i < count; ++i) stored.push_back(list[i] ? *list[i] : ObjectParameters{});
    objectCount = static_cast<int32_t>(count);
}

void ObjectSelectionStateItem::CreateUniqueIDListForEntirePipeline()
{
    if (objectCount == 0) return;
    groupIds.assign(static_cast<size_t>(objectCount), 0);
    std::unordered_map<SnapshotLook, int32_t, SnapshotLookHash> groups;
    groups.reserve(64);
    const std::unordered_set<ObjectParameters*> live = LiveRecordsOf(capturedView, nullptr);
    for (int32_t i = 0; i < objectCount; ++i) {
        // The live look counts where the record is still there, else the stored one.
        ObjectParameters* source = sources[static_cast<size_t>(i)];
        // The pointer is dereferenced only after it was found among the view's current records,
        // since a deleted row would leave it dangling.
        const ObjectParameters& r = source && live.count(source) ? *source : stored[static_cast<size_t>(i)];
        // The size is read before the insertion, so a new look gets the next free number, while a
        // known look keeps its own. Looks A, B, A, C give ids 0, 1, 0, 2 and a group count of 3.
        auto [it, added] = groups.emplace(LookOf(r), static_cast<int32_t>(groups.size()));
        groupIds[static_cast<size_t>(i)] = it->second;
    }
    groupCount = static_cast<int32_t>(groups.size());
}

void ObjectSelectionStateItem::ReMapTheGroupIDForEveryObject(RGBColor* colours, short* markerNumbers,
                                                             short* markerSizes, long count)
{
    // The ids always follow the legend's order, also when it has as many entries as
    // there are groups: the legend need not list the looks in order of first appearance.
    if (objectCount == 0 || !colours || !markerNumbers || !markerSizes || count < 0) return;
    // Makes the list the right length when no numbering ran before; the loop below then sets every
    // entry. The group count is left as it was.
    if (groupIds.size() != static_cast<size_t>(objectCount)) groupIds.assign(static_cast<size_t>(objectCount), -1);
    std::unordered_map<SnapshotLook, int32_t, SnapshotLookHash> entries;
    entries.reserve(static_cast<size_t>(count));
    // emplace keeps an existing key, so when a legend holds the same look at positions 0 and 2,
    // its objects get 0.
    for (long p = 0; p < count && p < INT32_MAX; ++p)
        entries.emplace(SnapshotLook{markerNumbers[p], markerSizes[p], colours[p].red, colours[p].green, colours[p].blue},
                        static_cast<int32_t>(p));
    for (int32_t j = 0; j < objectCount; ++j) {
        // Matching uses the stored copy, unlike the numbering above, so live records restyled
        // since the capture still match the legend by their old look.
        const ObjectParameters& r = stored[static_cast<size_t>(j)];
        int32_t id = -1;
        const bool outsideZoom = zoomOnlyFlag && !HasObjectBits(&r, kObjectZoomedSubsetBit);
        const bool filteredOut = filteredFlag && HasObjectBits(&r, kObjectFilteredOutBit);
        if (!outsideZoom && !filteredOut) {
            auto found = entries.find(LookOf(r));
            if (found != entries.end()) id = found->second;
        }
        groupIds[static_cast<size_t>(j)] = id;
    }
}

int32_t* ObjectSelectionStateItem::GetPointerToUniqueIDList(long* count)
{
    // The count is the number of objects even when the result is null because no ids were made
    // yet. The pointer leads into the snapshot's own list, and a later numbering or re-mapping
    // changes what it shows.
    if (count) *count = objectCount;
    return groupIds.empty() ? nullptr : groupIds.data();
}

ObjectParameters* ObjectSelectionStateItem::GetObjectParameterList(long* count)
{
    if (count) *count = objectCount;
    return stored.empty() ? nullptr : stored.data();
}

ObjectParameters** ObjectSelectionStateItem::GetObjectParameterListPointerToSource(long* count)
{
    if (count) *count = objectCount;
    if (sources.empty()) return nullptr;
    // The captured view is called here, so it must still exist. The answer array is reused: the
    // next call overwrites it, while the captured pointers themselves stay unchanged.
    const std::unordered_set<ObjectParameters*> live = LiveRecordsOf(capturedView, nullptr);
    checkedSources.resize(sources.size());
    for (size_t i = 0; i < sources.size(); ++i) checkedSources[i] = live.count(sources[i]) ? sources[i] : nullptr;
    return checkedSources.data();
}

void ObjectSelectionStateItem::Load(BXVirtualDataBase* view)
{
    if (!view || objectCount == 0) return;
    const std::unordered_set<ObjectParameters*> live = LiveRecordsOf(view, nullptr);
    for (int32_t i = 0; i < objectCount; ++i) {
        ObjectParameters* source = sources[static_cast<size_t>(i)];
        // The whole record is written back, flags included, not just its marker look. Rows added
        // after the capture are left alone.
        if (source && live.count(source)) *source = stored[static_cast<size_t>(i)];
    }
}

void ObjectSelectionStateItem::SaveToSources(BXVirtualDataBase* view, char* name)
{
    if (!view || !name || !name[0]) return;
    SearchableBxNamedObjectList* variables = view->GetVariableList();
    std::string column = name;
    // Tries suffixes until a name is free: with Marks and Marks_1 taken, the column becomes
    // Marks_2.
    for (int k = 1; variables && variables->DoesItExistReturnAbsolutePosBinarySearch(column.c_str()) >= 0; ++k)
        column = std::string(name) + "_" + std::to_string(k);

    long windowCount = 0;
    std::unique_ptr<void*[]> windows(view->CreateListOfVoidBaseWindowPointersForMembers(&windowCount));
    for (long w = 0; windows && w < windowCount; ++w)
        if (auto* window = static_cast<BaseWindow*>(windows[w])) window->ExecuteAppendColumns(1, column.data(), 15);

    // Fetched again because appending columns may have rebuilt the list. A negative position means
    // that no window produced the column, and nothing is written.
    variables = view->GetVariableList();
    const int32_t variable = variables ? variables->DoesItExistReturnAbsolutePosBinarySearch(column.c_str()) : -1;
    if (variable < 0) return;
    std::vector<ObjectParameters*> rows;
    LiveRecordsOf(view, &rows);
    // Maps a record to its present row, so the text lands beside the right object after rows were
    // reordered or deleted.
    std::unordered_map<ObjectParameters*, long> rowOf;
    rowOf.reserve(rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r]) rowOf.emplace(rows[r], static_cast<long>(r));
    char text[256];
    for (int32_t i = 0; i < objectCount; ++i) {
        auto found = rowOf.find(sources[static_cast<size_t>(i)]);
        if (!sources[static_cast<size_t>(i)] || found == rowOf.end()) continue;
        // The text describes the live record as it is at this moment, not the stored copy.
        FillInSymbolicRepresentationForMarkerIncludingFlags(found->first, text, sizeof text);
        view->SetTextValue(found->second, variable, text);
    }
}
