// The viewer's undo store of drawn objects and of the data objects' marker properties.
#include "viewer/pageobjects/UndoStore.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/view/DataView.h"
#include "platform/core/Memory.h"
#include "viewer/core/ViewerEditCommands.h"
#include "viewer/core/ViewerPage.h"
#include "viewer/core/ViewersSwapSpace.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// ---- one record

BXOtherObjectUndoDataStore::BXOtherObjectUndoDataStore(UndoMessage k, BXOtherPlotObjects* o)
    : kind(k), object(o), serial(o ? o->GetSerialNumber() : 0)
{
}

// The record owns its text, picture, PDF handle and polygon and frees whichever it still holds.
// Apply sets the picture or PDF pointer to null when the object takes it over, so a replayed
// record doesn't dispose of something the object now uses. The object itself is left alone.
BXOtherObjectUndoDataStore::~BXOtherObjectUndoDataStore()
{
    std::free(text);
    if (picture) KillPicture(picture);
    if (pdf) DisposeHandle(pdf);
    FreePolygon(polygon);
}

// Makes a deep copy: each point is duplicated under its name, so later edits of the object's
// polygon can't reach the record. The result belongs to the caller and goes back through
// FreePolygon. A null source gives null; if memory runs out midway, the points copied so far are
// returned.
SearchableBxNamedObjectList* BXOtherObjectUndoDataStore::CopyPolygon(SearchableBxNamedObjectList* source)
{
    if (!source) return nullptr;
    auto* copy = new (std::nothrow) SearchableBxNamedObjectList;
    if (!copy) return nullptr;
    for (int32_t i = 0; i < source->Howmany(); ++i) {
        const char* name = source->GetPointerToTextAbsolutePos(i);
        auto* point = static_cast<PageObjectPoint*>(source->GetPointerToDataAbsolutePos(i));
        if (!name || !point) continue;
        auto* p = new (std::nothrow) PageObjectPoint(*point);
        int ok = 0;
        if (!p) break;
        copy->Insert(name, p, &ok);
        if (!ok) {
            // A point the list did not accept has no other owner, so it is freed here before the
            // copy stops.
            delete p;
            break;
        }
    }
    return copy;
}

// The points go first, because the list stores them as untyped pointers and is the only way to
// reach them. Null is accepted, which lets the destructor call this for records without a polygon.
void BXOtherObjectUndoDataStore::FreePolygon(SearchableBxNamedObjectList* list)
{
    if (!list) return;
    for (int32_t i = 0; i < list->Howmany(); ++i) delete static_cast<PageObjectPoint*>(list->GetPointerToDataAbsolutePos(i));
    delete list;
}

// Lowers up to two flags on the object, applies the record and raises them again in the opposite
// order. An early exit between the two halves would leave the object cut off from its group or its
// members. A record without an object does nothing.
void BXOtherObjectUndoDataStore::UndoTheOperation()
{
    BXOtherPlotObjects* o = object;
    if (!o) return;
    // The members of a group recorded their own changes, which the replay restores.
    const bool property = (kind >= kUndoLineColor && kind <= kUndoLineType) || kind == kUndoFrame ||
                          kind == kUndoFlipHorizontal || kind == kUndoFlipVertical;
    if (property) o->SetPassesChangesToMembers(0);
    // A member's frame and line setters refuse it while it belongs to a group; its group
    // made those records with the flag lowered, and the replay lowers it the same way, or
    // an undone move would bring the group's frame back and leave its members moved.
    const bool member = o->IsMemberOfAGroup() && (kind == kUndoFrame || kind == kUndoRemoveLine ||
                                                  kind == kUndoRestoreLine);
    // Membership was read into `member` beforehand, so that the flag is raised afterwards just for
    // an object that had it.
    if (member) o->SetMemberFlag(0);
    Apply(o);
    if (member) o->SetMemberFlag(1);
    if (property) o->SetPassesChangesToMembers(1);
}

// Kinds that name an action call its opposite (a removed line is restored, a deleted object
// undeleted), while kinds that name a property write back the value saved in the record. An
// unknown kind changes nothing.
void BXOtherObjectUndoDataStore::Apply(BXOtherPlotObjects* o)
{
    switch (kind) {
    case kUndoRemoveLine: o->RestoreLine(); break;
    case kUndoRestoreLine: o->RemoveLine(); break;
    case kUndoAssociatePicture: o->UnAssociatePictureWithObject(value1); break;
    case kUndoUnAssociatePicture:
        // When the object accepts the picture, ownership passes to it and the record forgets the
        // pointer; otherwise the destructor would kill a picture in use. If it is refused, the
        // record keeps it and frees it later. The PDF case works the same way.
        if (picture && o->AssociatePictureWithObject(picture)) picture = nullptr;
        break;
    case kUndoAssociatePDF: o->UnAssociatPDFWithObject(value1); break;
    case kUndoUnAssociatePDF:
        if (pdf && o->AssociatePDFWithObject(pdf)) pdf = nullptr;
        break;
    case kUndoFrame: o->SetFrame(&rect); break;
    case kUndoFlipHorizontal: o->FlipHorizontal(); break;
    case kUndoFlipVertical: o->FlipVertical(); break;
    case kUndoOrigin: o->SetOrigo(point.h, point.v); break;
    case kUndoLineEnd: o->SetLineEnd(point.h, point.v); break;
    case kUndoText:
        if (text) o->SetText(text);
        break;
    case kUndoLineColor: o->SetLineColor(&colour); break;
    case kUndoPattern:
        o->SetPatternNum(value1);
        o->SetState(value2);
        break;
    case kUndoFillColor:
        // Pattern and state follow the colour, so the recorded pair is what gets written last.
        o->SetFillColor(&colour);
        o->SetPatternNum(value1);
        o->SetState(value2);
        break;
    case kUndoOrientation: o->SetTextOrientation(value1); break;
    case kUndoFontStyle: o->SetFontStyle(static_cast<BXFontStyle>(fontStyle)); break;
    case kUndoFontSize: o->SetFontSize(value1); break;
    // The family was widened to a 32-bit value for storage; the mask takes its low 16 bits back. A
    // stored -1 becomes 0xFFFF and then the short -1 again.
    case kUndoFont: o->SetFont(static_cast<short>(value1 & 0xFFFF)); break;
    case kUndoLineThickness: o->SetLineThickness(value1); break;
    case kUndoLineTermination: o->SetLineTermination(value1); break;
    case kUndoLineType: o->SetLineType(value1); break;
    case kUndoSmooth:
    case kUndoUnSmooth:
    // The three polygon kinds all carry the earlier outline. Unlike a picture, the polygon stays
    // with the record, whose destructor frees it, so the object must not hold on to this pointer.
    case kUndoPolygon: o->ReplacePolygonWithThis(polygon); break;
    case kUndoGroupFrame: o->SetGroupFrame(&rect); break;
    case kUndoDeleted: o->UndoTheDeletionState(); break;
    case kUndoUndeleted: o->SetObjectAsUndoableDeleted(); break;
    case kUndoRemoveFill: o->RestoreFill(); break;
    case kUndoRestoreFill: o->RemoveFill(); break;
    default: break;
    }
}

// ---- pushing records

namespace {
BXOtherObjectUndoDataStore* NewRecord(int kind, BXOtherPlotObjects* object)
{
    return new (std::nothrow) BXOtherObjectUndoDataStore(static_cast<UndoMessage>(kind), object);
}

// Takes ownership of the record whatever happens: it ends up in the set or is deleted. A null
// record, from a failed allocation, is accepted and reported as 0.
int Push(VoidPointerStack* set, BXOtherObjectUndoDataStore* record)
{
    if (!record) return 0;
    if (!set->Push(record)) {
        delete record;
        return 0;
    }
    return 1;
}

// Frees a marked object for good. A deleted group's members have their own records and
// their own place in the page list, so the group lets go of its list first.
void FreeForGood(BXOtherPlotObjects* object)
{
    // A marked object's state is its ordinary state plus the deletion mark, so this sum identifies
    // a deleted group. Only the list container is deleted here, not the members in it.
    if (object->GetState() == kPageObjectGroup + kPageObjectUndoablyDeleted && !object->OwnsMembers())
        delete object->GiveMeYourListAndGiveUpOwnerShip();
    delete object;
}

// Takes the doomed objects out of the list in one pass, keeping the others' order.
void RemoveFromList(VoidPointerStack* list, const std::unordered_set<BXOtherPlotObjects*>& doomed)
{
    // Popping yields the items from last to first, so the survivors are pushed back in reverse.
    // With A, B, C and B doomed, the pops give C, B, A, `kept` holds C, A, and the pushes restore
    // A, C. The doomed objects are only compared by address and must be freed by the caller.
    std::vector<void*> kept;
    kept.reserve(size_t(list->Howmany()));
    void* item = nullptr;
    while (list->Pop(&item))
        if (!doomed.count(static_cast<BXOtherPlotObjects*>(item))) kept.push_back(item);
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) list->Push(*it);
}

// Frees the records and the set but none of the objects they name. The pointer is passed by
// reference and set to null, so a second call does nothing.
void DestroySet(VoidPointerStack*& set)
{
    if (!set) return;
    void* item = nullptr;
    while (set->Pop(&item)) delete static_cast<BXOtherObjectUndoDataStore*>(item);
    delete set;
    set = nullptr;
}
} // namespace

// Shared body of the void overloads. It relies on parameters called `object` and `kind`, and
// `fill` sees the new `record`. It expands to several statements, one of them a return, so it must
// be the whole body of a void function and can't follow an unbraced `if`. The check comes first
// because it may replace window.undo[0], the set the record then goes to.
#define UNDO_PUSH(fill)                                                                                               \
    if (!CheckUndoStackConsistencyAndInitSwapIfNeeded()) return;                                                  \
    BXOtherObjectUndoDataStore* record = NewRecord(kind, object);                                                     \
    if (!record) return;                                                                                              \
    fill;                                                                                                             \
    Push(window.undo[0], record)

void ViewerEditCommands::PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind)
{
    UNDO_PUSH((void)0);
}

void ViewerEditCommands::PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, long v)
{
    UNDO_PUSH(record->value1 = static_cast<int32_t>(v));
}

void ViewerEditCommands::PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, long v1,
                                                                     long v2)
{
    // The extra parentheses keep the comma between the two assignments from splitting the macro's
    // argument in two.
    UNDO_PUSH((record->value1 = static_cast<int32_t>(v1), record->value2 = static_cast<int32_t>(v2)));
}

void ViewerEditCommands::PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind,
                                                                     BXFontStyle style)
{
    UNDO_PUSH(record->fontStyle = style);
}

void ViewerEditCommands::PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind,
                                                                     RGBColor* colour)
{
    // The colour is copied by value, so the caller's variable may change or vanish afterwards.
    // With null, the record keeps its initial colour.
    UNDO_PUSH(if (colour) record->colour = *colour);
}

void ViewerEditCommands::PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind,
                                                                     RGBColor* colour, long v1, long v2)
{
    // A null colour is recorded as black here, and the replay will then set black.
    UNDO_PUSH((record->colour = colour ? *colour : RGBColor{0, 0, 0}, record->value1 = static_cast<int32_t>(v1),
               record->value2 = static_cast<int32_t>(v2)));
}

// On 1 the store owns the picture; on 0 it still belongs to the caller, who has to dispose of it
// or keep using it. The shared macro can't serve here because it returns no result.
int ViewerEditCommands::PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind,
                                                                    Picture** picture)
{
    if (!CheckUndoStackConsistencyAndInitSwapIfNeeded()) return 0;
    BXOtherObjectUndoDataStore* record = NewRecord(kind, object);
    if (!record) return 0;
    record->picture = picture;
    if (!window.undo[0]->Push(record)) {
        // Cleared before the delete, since the record's destructor would otherwise kill a picture
        // the caller still owns.
        record->picture = nullptr;
        delete record;
        return 0;
    }
    return 1;
}

// Follows the same ownership rule as the picture overload: the handle passes to the store only
// when 1 is returned.
int ViewerEditCommands::PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind, char** pdf)
{
    if (!CheckUndoStackConsistencyAndInitSwapIfNeeded()) return 0;
    BXOtherObjectUndoDataStore* record = NewRecord(kind, object);
    if (!record) return 0;
    record->pdf = pdf;
    if (!window.undo[0]->Push(record)) {
        record->pdf = nullptr;
        delete record;
        return 0;
    }
    return 1;
}

void ViewerEditCommands::PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind,
                                                                     SearchableBxNamedObjectList* polygon)
{
    // The record gets its own copy, so the caller's polygon stays the caller's. The copy can be
    // null for a null source or when memory is short.
    UNDO_PUSH(record->polygon = BXOtherObjectUndoDataStore::CopyPolygon(polygon));
}

void ViewerEditCommands::PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind,
                                                                     longRect* rect)
{
    UNDO_PUSH(if (rect) record->rect = *rect);
}

void ViewerEditCommands::PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind,
                                                                     longRect* rect, long v)
{
    // A null rectangle is stored as -1 on all four sides, so the record has a definite value.
    UNDO_PUSH((record->rect = rect ? *rect : longRect{-1, -1, -1, -1}, record->value1 = static_cast<int32_t>(v)));
}

void ViewerEditCommands::PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind,
                                                                     longPoint* point)
{
    UNDO_PUSH(if (point) record->point = *point);
}

void ViewerEditCommands::PutCommandOnBXOtherPlotObjectsUndoStack(BXOtherPlotObjects* object, int kind,
                                                                     const char* text)
{
    UNDO_PUSH(if (text) {
        // The buffer is zero-filled and two bytes longer than the text, so copying n bytes leaves
        // it terminated: "abc" takes 5 bytes, three letters and two zeros. If the allocation
        // fails, the text stays null and the replay skips it.
        const size_t n = std::strlen(text);
        if ((record->text = static_cast<char*>(std::calloc(n + 2, 1)))) std::memcpy(record->text, text, n);
    });
}

#undef UNDO_PUSH

// ---- sets

namespace {
// Every page's object list of the viewer, the active page's first.
std::vector<VoidPointerStack*> PageLists(ViewerDrawingLoop* v)
{
    std::vector<VoidPointerStack*> lists;
    if (v->pages.objects) lists.push_back(v->pages.objects);
    if (v->pages.pageList)
        for (int32_t k = 0; k < v->pages.pageList->Howmany(); ++k) {
            auto* page = static_cast<ViewerPage*>(v->pages.pageList->GetPointerToDataAbsolutePos(k));
            // The active page's list may also be reachable through the page list; the comparison
            // keeps it from being entered twice, which would make every walk meet its objects
            // twice.
            if (page && page->objects && page->objects != v->pages.objects) lists.push_back(page->objects);
        }
    return lists;
}

// The list is kept beside the object so that a caller can take the object out of it, or tell
// whether it lies on the active page.
struct Placed {
    VoidPointerStack* list;
    BXOtherPlotObjects* object;
};

// Serial numbers to objects and their lists, made once for a walk over many records.
std::unordered_map<uint64_t, Placed> SerialIndex(ViewerDrawingLoop* v)
{
    // Building this walks every object on every page, so callers make it once per pass. It holds
    // plain pointers and is out of date as soon as an object is freed or moved to another list.
    // Should a serial number occur twice, emplace keeps the first, and the active page is walked
    // first.
    std::unordered_map<uint64_t, Placed> index;
    for (VoidPointerStack* list : PageLists(v))
        for (int32_t i = 0; i < list->Howmany(); ++i)
            if (auto* o = static_cast<BXOtherPlotObjects*>(list->GetItem(i))) index.emplace(o->GetSerialNumber(), Placed{list, o});
    return index;
}

// Deletes the marked objects among the placed ones for good, each list rebuilt once.
void DeleteMarkedForGood(const std::vector<Placed>& candidates)
{
    // Grouping by list lets each list be rebuilt once however many objects leave it, and the sets
    // absorb candidates given twice, which would otherwise be freed twice.
    std::unordered_map<VoidPointerStack*, std::unordered_set<BXOtherPlotObjects*>> doomed;
    for (const Placed& p : candidates)
        if (p.object->IsObjectSetAsUndoableDeleted()) doomed[p.list].insert(p.object);
    for (auto& [list, objects] : doomed) {
        // The objects leave their list before they are freed, so that the list never holds a
        // dangling pointer.
        RemoveFromList(list, objects);
        for (BXOtherPlotObjects* o : objects) FreeForGood(o);
    }
}
} // namespace

// Starts a new undo set when the flag asks for one: the set in window.undo[1] is dropped, the
// current set moves there, and an empty one takes its place. The flag is then cleared, so the
// action's further records join the same set. As this runs at the first record, an action that
// records nothing leaves the previous Undo intact. Returns 0 when there is no current set to push
// to.
int ViewerEditCommands::CheckUndoStackConsistencyAndInitSwapIfNeeded()
{
    if (!undoNewSet) return window.undo[0] != nullptr;
    if (VoidPointerStack* retired = window.undo[1]) {
        // The deletions leave the store: their objects, still marked, go for good, on
        // whichever page holds them. Which ones is settled now (the action that got here may
        // be about to delete one of them again, undoably); they leave their lists once the
        // action has finished its walk.
        std::vector<uint64_t> deleted;
        void* item = nullptr;
        while (retired->Pop(&item)) {
            auto* record = static_cast<BXOtherObjectUndoDataStore*>(item);
            // Only the serial number is kept, because the record is deleted on the next line and
            // the object may be gone by the time the deletion is carried out.
            if (record->kind == kUndoDeleted && record->serial) deleted.push_back(record->serial);
            delete record;
        }
        delete retired;
        if (!deleted.empty()) {
            const std::unordered_map<uint64_t, Placed> index = SerialIndex(this);
            for (uint64_t serial : deleted) {
                auto it = index.find(serial);
                // An object whose deletion has been undone is no longer marked and so isn't
                // queued.
                if (it != index.end() && it->second.object->IsObjectSetAsUndoableDeleted())
                    undoDeletionsDue.push_back(serial);
            }
        }
    }
    window.undo[1] = window.undo[0];
    window.undo[0] = new (std::nothrow) VoidPointerStack;
    undoNewSet = 0;
    return window.undo[0] != nullptr;
}

// Carries out the deletions queued when a set was dropped. It rebuilds object lists and frees
// objects, so no caller may be in the middle of walking a list. Serials that no longer match an
// object are passed over, and objects unmarked since they were queued are spared.
void ViewerEditCommands::DeleteTheObjectsTheUndoStoreLetGo()
{
    if (undoDeletionsDue.empty()) return;
    std::vector<uint64_t> due;
    // Swapping empties the queue before the work starts, so no serial is handled twice.
    due.swap(undoDeletionsDue);
    const std::unordered_map<uint64_t, Placed> index = SerialIndex(this);
    std::vector<Placed> candidates;
    for (uint64_t serial : due)
        if (auto it = index.find(serial); it != index.end()) candidates.push_back(it->second);
    DeleteMarkedForGood(candidates);
}

// Called with 1 before an action and 0 after it. The 1 makes the next record open a new set; the 0
// withdraws that request if nothing was recorded. Both calls first free what is due, which is why
// they belong outside any walk of an object list.
void ViewerEditCommands::SetNewUndoSetFlag(int on)
{
    DeleteTheObjectsTheUndoStoreLetGo();
    undoNewSet = on ? 1 : 0;
}

void ViewerEditCommands::RecordThePlacedObjectsForUndo(const std::vector<BXOtherPlotObjects*>& placed)
{
    if (placed.empty()) return;
    // Undone, a placed object is deleted as Clear deletes one, so that the next Undo brings
    // it back and a later action frees it for good.
    SetNewUndoSetFlag(1);
    for (BXOtherPlotObjects* object : placed) {
        object->StartToReportChanges();
        // The first record of the loop opens the new set and clears the flag, so all the placed
        // objects land in one set and a single Undo removes them together.
        PutCommandOnBXOtherPlotObjectsUndoStack(object, kUndoUndeleted);
    }
    SetNewUndoSetFlag(0);
}

// Replays the current set on the active page. The set is first moved to window.undo[1], which
// leaves an empty current set for the reverse records made on the way, so another Undo can take
// the first one back. A page without objects is left untouched, and so is the store.
void ViewerEditCommands::ExecuteTheOtherObjectsUndoStack()
{
    if (!pages.objects || pages.objects->Howmany() == 0) return;
    undoNewSet = 1;
    const int usable = CheckUndoStackConsistencyAndInitSwapIfNeeded();
    // No walk of the page is under way here: what the store let go of goes now, before the
    // replay looks objects up.
    DeleteTheObjectsTheUndoStoreLetGo();
    if (!usable) return;
    VoidPointerStack* retired = window.undo[1];
    if (!retired || retired->Howmany() == 0) return;
    // The replay frees no object, so one index serves the whole walk.
    const std::unordered_map<uint64_t, Placed> index = SerialIndex(this);
    // The walk runs from the newest record to the oldest, so that a value changed twice ends at
    // its first state. If a width went from 10 to 20 to 30, the records hold 10 and 20; the replay
    // sets 20, then 10. New records go to the other set and don't disturb this walk.
    for (BXOtherObjectUndoDataStore* record = static_cast<BXOtherObjectUndoDataStore*>(retired->GetLast()); record;
         record = static_cast<BXOtherObjectUndoDataStore*>(retired->GetPrevious())) {
        // A serial number of 0 marks a record without an object; those hold chart and legend
        // rectangles and are handled below.
        if (record->serial) {
            // Only an object still on the active page is undone.
            auto it = index.find(record->serial);
            if (it == index.end() || it->second.list != pages.objects) continue;
            // The object is found by its serial number and the stored pointer is replaced, since
            // the old address may no longer be valid.
            record->object = it->second.object;
            record->UndoTheOperation();
            continue;
        }
        longRect* loaded = nullptr;
        switch (record->kind) {
        case kUndoChartPane: loaded = &chart.frame; break;
        case kUndoFirstLegend: loaded = &chart.legendRect[0]; break;
        case kUndoSecondLegend: loaded = &chart.legendRect[1]; break;
        case kUndoStoredChartPane:
        case kUndoStoredFirstLegend:
        case kUndoStoredSecondLegend: {
            // Leaving the switch here keeps `loaded` null, so a stored rectangle that can't be
            // found is skipped altogether.
            if (!pages.chartList) break;
            TheViewersSwapSpace* stored = GetPointerToLiveCharsDataBlocktNo(record->value1);
            if (!stored) break;
            // The subtraction gives 0 for the first legend and 1 for the second, so these two
            // kinds must stay adjacent and in this order in the enumeration.
            longRect* r = record->kind == kUndoStoredChartPane ? &stored->frame
                                                               : &stored->legendRect[record->kind - kUndoStoredFirstLegend];
            // The present rectangle is copied into the new set before it is overwritten. The block
            // number goes with it, so that the next Undo finds the same stored chart.
            PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, record->kind, r, static_cast<long>(record->value1));
            *r = record->rect;
            break;
        }
        default: break;
        }
        if (loaded) {
            // Recording before writing turns the undo into an exchange: if the pane went from R1
            // to R2, the old record holds R1, this line saves R2, and then R1 is written. The next
            // Undo does the opposite.
            PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, record->kind, loaded);
            *loaded = record->rect;
        }
    }
}

// Looks at window.undo[0], the set the replay would move aside and use, and stops at the first
// record that applies to this page. It changes nothing, so it can be asked at any time.
int ViewerEditCommands::IsThereAnythingToUndoOnThisPage()
{
    VoidPointerStack* current = window.undo[0];
    if (!current || current->Howmany() == 0) return 0;
    // The replay's own conditions, so that the Edit menu never offers an Undo that does nothing.
    if (!pages.objects || pages.objects->Howmany() == 0) return 0;
    std::unordered_set<uint64_t> onThisPage;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i)
        if (auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i))) onThisPage.insert(o->GetSerialNumber());
    for (int32_t i = 0; i < current->Howmany(); ++i) {
        auto* record = static_cast<BXOtherObjectUndoDataStore*>(current->GetItem(i));
        if (!record) continue;
        if (record->serial) {
            // Undoably deleted objects remain in the page's list, so a deletion is found here as
            // well.
            if (onThisPage.count(record->serial)) return 1;
            continue;
        }
        switch (record->kind) {
        case kUndoChartPane:
        case kUndoFirstLegend:
        case kUndoSecondLegend: return 1;
        case kUndoStoredChartPane:
        case kUndoStoredFirstLegend:
        case kUndoStoredSecondLegend:
            if (pages.chartList && GetPointerToLiveCharsDataBlocktNo(record->value1)) return 1;
            break;
        default: break;
        }
    }
    return 0;
}

// Frees every marked object without consulting the undo records. Records that name these objects
// must be gone already or be looked up by serial number. The objects are gathered first because
// the deletion rebuilds the lists being walked.
void ViewerDrawingLoop::DeleteMarkedObjectsInEveryPage()
{
    std::vector<Placed> all;
    for (VoidPointerStack* list : PageLists(this))
        for (int32_t i = 0; i < list->Howmany(); ++i)
            if (auto* o = static_cast<BXOtherPlotObjects*>(list->GetItem(i))) all.push_back(Placed{list, o});
    DeleteMarkedForGood(all);
}

// Empties the store for good: records first, then the marked objects they could have brought back.
// Both sets end up null, so nothing more is recorded until SetNewUndoSetFlag(1) lets a new set be
// made.
void ViewerDrawingLoop::PurgeGraphObjectUndoStack()
{
    DestroySet(window.undo[0]);
    DestroySet(window.undo[1]);
    undoDeletionsDue.clear();   // every marked object goes now
    DeleteMarkedObjectsInEveryPage();
}

// Drops the records and the property copy but leaves the page lists as they are, objects marked as
// deleted included.
void ViewerEditCommands::DestroyTheUndoSetsKeepingObjects()
{
    DestroySet(window.undo[0]);
    DestroySet(window.undo[1]);
    FreeThePropertyCopy();
}

// ---- the Undo command and the property copy

void ViewerEditCommands::DoUndoCommand()
{
    // The selected tool decides which history is used. Tools 3 and 4 replay the object records;
    // with any other tool pages.undoMode chooses: 0 the last selection change, 1 the property
    // copy, 2 nothing.
    const int tool = GetSelectedActionSelButton();
    if (!chart.dataView) return;
    if (tool == 3 || tool == 4) {
        ExecuteTheOtherObjectsUndoStack();
        // What was undone may have moved, removed or brought back selected objects: the
        // frame around the selection follows them.
        StoreTheEncapsulatingFrame();
        InvalidateDrawingArea();
        return;
    }
    switch (pages.undoMode) {
    case 2: return;
    case 0: chart.dataView->UndoLastSelectionChange(); break;
    case 1: UndoTheChangeOfObjects(); break;
    default: return;
    }
    InvalidateDrawingArea();
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->ObjectPropertiesChangedByViewer(this, chart.dataView, 1);
}

// Frees the two arrays but not the rows that rowRecords points to, which belong to the data view.
// Calling it with nothing allocated is harmless, and the zero count makes the next copy allocate
// afresh.
void ViewerDialogs::FreeThePropertyCopy()
{
    delete[] propertyCopy.rows;
    delete[] propertyCopy.rowRecords;
    propertyCopy.rows = nullptr;
    propertyCopy.rowRecords = nullptr;
    propertyCopy.count = 0;
}

namespace {
// Every property but the selection bit.
void CopyExcludingSelection(ObjectParameters* to, const ObjectParameters* from)
{
    const uint16_t keep = GetObjectFlags(to) & kObjectSelectedBit;
    *to = *from;
    // The assignment above brought in the source's selection bit; here it is replaced by the one
    // the target had. A selected row given the properties of an unselected one stays selected.
    SetObjectFlags(to, static_cast<uint16_t>((GetObjectFlags(to) & ~kObjectSelectedBit) | keep));
}
} // namespace

// Saves the properties of all rows as the one-step undo for marker changes and sets undoMode to 1.
// It must run before the change it protects. The arrays are reused while the row count stays the
// same. If memory runs out, the mode becomes 2, so that Undo does nothing instead of using half a
// copy.
void ViewerDialogs::CreateACopyOfTheObjectsExludingFlagsServicingStats()
{
    BXVirtualDataBase* view = chart.dataView;
    if (!view) return;
    const int32_t n = view->GetTheNumberOfObjects();
    if (n <= 0) return;
    if (!propertyCopy.rows || propertyCopy.count != n) {
        FreeThePropertyCopy();
        propertyCopy.rows = new (std::nothrow) ObjectParameters[n];
        propertyCopy.rowRecords = new (std::nothrow) ObjectParameters*[n];
        if (!propertyCopy.rows || !propertyCopy.rowRecords) {
            FreeThePropertyCopy();
            pages.undoMode = 2;
            return;
        }
        propertyCopy.count = n;
    }
    for (int32_t r = 0; r < n; ++r) {
        ObjectParameters* row = view->GetObject(r);
        // The row's address is remembered next to its properties; UndoTheChangeOfObjects compares
        // the addresses to see whether the rows are still the same and in the same order.
        propertyCopy.rowRecords[r] = row;
        // Clearing the flags first leaves the copy's selection bit off, since the copying below
        // keeps whatever bit the target has.
        SetObjectFlags(&propertyCopy.rows[r], 0);
        if (row) CopyExcludingSelection(&propertyCopy.rows[r], row);
    }
    pages.undoMode = 1;
    InvalidateDrawingArea();
}

void ViewerDialogs::CreateACopyOfTheObjectsExludingFlags()
{
    BXVirtualDataBase* view = chart.dataView;
    // With nothing selected no copy is made, and the earlier copy and undo mode stay in force.
    if (!view || !view->AreAnyObjectSelected()) return;
    CreateACopyOfTheObjectsExludingFlagsServicingStats();
}

// Exchanges each row's properties with the saved ones, so a second Undo puts the change back. The
// selection bits stay as they are on both sides.
void ViewerEditCommands::UndoTheChangeOfObjects()
{
    BXVirtualDataBase* view = chart.dataView;
    if (!propertyCopy.rows || !view) {
        FreeThePropertyCopy();
        pages.undoMode = 2;
        return;
    }
    const int32_t n = view->GetTheNumberOfObjects();
    // When the counts differ the loop below doesn't run at all, which also keeps it from reading
    // past the end of rowRecords.
    bool sameRows = propertyCopy.count == n;
    // A copy taken before the rows were reordered, inserted or deleted would give markers
    // and colours to the wrong rows: it is dropped.
    for (int32_t r = 0; sameRows && r < n; ++r) sameRows = view->GetObject(r) == propertyCopy.rowRecords[r];
    if (!sameRows) {
        FreeThePropertyCopy();
        pages.undoMode = 2;
        return;
    }
    if (pages.undoMode != 1) {
        FreeThePropertyCopy();
        return;
    }
    for (int32_t r = 0; r < n; ++r) {
        ObjectParameters* row = view->GetObject(r);
        if (!row) continue;
        // The present values are set aside before the row is overwritten, and the copy then
        // receives them for the next Undo.
        ObjectParameters now = *row;
        CopyExcludingSelection(row, &propertyCopy.rows[r]);
        CopyExcludingSelection(&propertyCopy.rows[r], &now);
    }
}

// Matches the branch of DoUndoCommand that restores properties: a data view, a tool other than 3
// or 4, and mode 1. It doesn't compare the rows, so UndoTheChangeOfObjects may still drop the
// copy.
int ViewerEditCommands::CanYouUndoGeneralObjectPropertiesChange()
{
    const int tool = GetSelectedActionSelButton();
    return chart.dataView && tool != 3 && tool != 4 && pages.undoMode == 1;
}
