// Selection and looks of the objects across a database tree.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "model/database/BXDataBaseNode.h"
#include "model/worksheet/ObjectParametersOperations.h"

namespace {
int SameColor(const RGBColor& a, const RGBColor& b)
{
    // Colours match on exact equality of the three channels; there is no tolerance for near
    // shades.
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
constexpr char kSetLog[] = "Illegal to set a datanode about this";
constexpr char kAskLog[] = "Illegal to ask a datanode about this";
} // namespace

// The visible files are those of the object sequence; this is the same walk as there.
template <typename Each>
int BXDataBaseNode::ForEachVisibleRecord(const char* nonFolderLog, Each fn)
{
    // Recursion below enters folders only, so this can log just for the node the caller started
    // at, and at most once for a walk.
    if (nodeType != kNodeFolder) {
        SendCharMessage(nonFolderLog);
        return 0;
    }
    // Link state 0 cuts off the whole subtree, including subfolders that are fully linked
    // themselves.
    if (linkState == 0) return 0;
    long n = GetNumberOfChildNodes();
    // Only a folder in state 2 shows its own files. In another nonzero state its files are
    // skipped, but the loop below still descends into its subfolders.
    if (linkState == 2) {
        for (long i = 0; i < n; ++i) {
            BXDataBaseNode* f = GetChildNodeNumber(i);
            if (!f || f->nodeType != kNodeWorksheetFile || f->linkState <= 0 || !f->objectList) continue;
            for (int32_t j = 0; j < f->objectList->Howmany(); ++j) {
                auto* r = static_cast<ObjectParameters*>(f->objectList->GetPointerToDataAbsolutePos(j));
                // Null records are skipped without a call, so a callback that counts positions
                // does not advance for them.
                if (r) fn(r);
            }
        }
    }
    // Subfolders need a second pass over the children: a folder's own files come before those of
    // its subfolders, whatever order the children were added in. Callbacks that number the records
    // depend on this order.
    for (long i = 0; i < n; ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (c && c->nodeType == kNodeFolder) c->ForEachVisibleRecord(nonFolderLog, fn);
    }
    // 1 means that the folder was walked, not that fn was called; an empty folder gives 1 as well.
    return 1;
}

// Returns how many records were recoloured. A null colour gives 0 without starting the walk, so
// nothing is logged for a wrong node type either.
long BXDataBaseNode::SetNewColorForSelectedObjects(RGBColor* color)
{
    long n = 0;
    if (color)
        ForEachVisibleRecord(kSetLog, [&](ObjectParameters* r) {
            if (IsSelected(r)) {
                SetObjectSymbolColor(r, *color);
                ++n;
            }
        });
    return n;
}

// Selection plays no part here: the record's present symbol colour decides. Each record is
// compared before it is written and visited once, so a recoloured record is not matched again.
// Records are counted even when both colours are equal.
long BXDataBaseNode::SetNewColorForObjectsObjectsWithThisOriginalColor(RGBColor* oldColor, RGBColor* newColor)
{
    long n = 0;
    if (oldColor && newColor)
        ForEachVisibleRecord(kSetLog, [&](ObjectParameters* r) {
            if (SameColor(GetObjectSymbolColor(r), *oldColor)) {
                SetObjectSymbolColor(r, *newColor);
                ++n;
            }
        });
    return n;
}

// The count is of selected visible records, whether or not they already had this marker. The
// marker is passed on without a range check here.
long BXDataBaseNode::SetNewMarkerForSelectedObjects(int marker)
{
    long n = 0;
    ForEachVisibleRecord(kSetLog, [&](ObjectParameters* r) {
        if (IsSelected(r)) {
            SetEditableSymbol(r, marker);
            ++n;
        }
    });
    return n;
}

long BXDataBaseNode::SetNewMarkerSizeForSelectedObjects(int size)
{
    long n = 0;
    ForEachVisibleRecord(kSetLog, [&](ObjectParameters* r) {
        if (IsSelected(r)) {
            SetEditableSymbolSize(r, size);
            ++n;
        }
    });
    return n;
}

// Returns the number of selected visible records whose offsets were reset, or 0 when the node is
// not a folder.
long BXDataBaseNode::ResetNameOffsetsOfSelectedObjects()
{
    long n = 0;
    ForEachVisibleRecord(kSetLog, [&](ObjectParameters* r) {
        if (IsSelected(r)) {
            ResetNameOffsets(r);
            ++n;
        }
    });
    return n;
}

void BXDataBaseNode::SetNameDrawFlagForSelectedObjects()
{
    ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) {
        if (IsSelected(r)) SetNameToBeDrawnFlag(r);
    });
}

void BXDataBaseNode::ClearNameDrawFlagForSelectedObjects()
{
    ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) {
        if (IsSelected(r)) ClearNameToBeDrawnFlag(r);
    });
}

// The flag is toggled for each record on its own, so a selection with mixed name flags stays mixed
// instead of ending in one common state.
void BXDataBaseNode::ToggleNameDrawFlagForSelectedObjects()
{
    ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) {
        if (IsSelected(r)) ToggleNameToBeDrawnFlag(r);
    });
}

// Both conditions must hold: a selected object whose name is not drawn keeps its text colour.
void BXDataBaseNode::SetTextColorForSelectedAndIsDrawnObjects(RGBColor* color)
{
    if (!color) return;
    ForEachVisibleRecord(kSetLog, [&](ObjectParameters* r) {
        if (IsSelected(r) && IsNameToBeDrawn(r)) SetObjectTextColor(r, *color);
    });
}

void BXDataBaseNode::SetNameDrawFlagForAllObjects() { ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) { SetNameToBeDrawnFlag(r); }); }
void BXDataBaseNode::ClearNameDrawFlagForAllObjects() { ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) { ClearNameToBeDrawnFlag(r); }); }

// The change flag is set only on records that go from unselected to selected. Those already
// selected just have their last-selected flag synchronized, so the change flags still tell which
// objects this call altered.
void BXDataBaseNode::SelectAllObjects()
{
    ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) {
        if (IsSelected(r)) {
            SynchronizeSelectedAndLastSelectedFlag(r);
        } else {
            SetSelectedFlag(r);
            SetChangeFlag(r);
        }
    });
}

// Mirror of SelectAllObjects: only records that lose their selection are marked as changed. With
// two of ten objects selected and all change flags clear beforehand, GetNumbeOfChangedObjects
// gives 2 afterwards.
void BXDataBaseNode::UnselectAllObjects()
{
    ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) {
        if (IsSelected(r)) {
            ClearSelectedFlag(r);
            SetChangeFlag(r);
        } else {
            SynchronizeSelectedAndLastSelectedFlag(r);
        }
    });
}

void BXDataBaseNode::ClearLastSelectionBitForAllObjects() { ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) { ClearLastSelectionBit(r); }); }

void BXDataBaseNode::UndoLastSelectionChange()
{
    ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) {
        // The state is taken before the undo so that only records whose selection really flips are
        // marked as changed. The leading :: on the next call is needed, because the plain name
        // would find this member function instead of the free function for one record.
        int before = IsSelected(r);
        ::UndoLastSelectionChange(r);
        if (IsSelected(r) != before) SetChangeFlag(r);
    });
}

void BXDataBaseNode::MarkAllObjectsAsChanged() { ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) { SetChangeFlag(r); }); }
void BXDataBaseNode::MarkAllObjectsAsUnChanged() { ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) { ClearChangeFlag(r); }); }
// Like the other whole-database flag methods around it, this ignores the selection but still
// reaches visible records only; objects in unlinked files keep their bits.
void BXDataBaseNode::SetGeneralSubsetFlagForAllObjects() { ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) { SetBelongsToGeneralSubsetBitOn(r); }); }
void BXDataBaseNode::SetZoomSubsetFlagForAllObjects() { ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) { SetBelongsToZoomedSubsetBitOn(r); }); }
void BXDataBaseNode::ClearZoomSubsetFlagForAllObjects() { ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) { ClearBelongsToZoomedSubsetBitOn(r); }); }
void BXDataBaseNode::ClearFilteredOutBitForAllObjects() { ForEachVisibleRecord(kSetLog, [](ObjectParameters* r) { ClearFilteredOutBit(r); }); }

// A node that is not a folder counts 0 and so answers no, after the walk has logged.
int BXDataBaseNode::AreAnyObjectSelected() { return GetNumbeOfSelectedObjects() > 0; }

int BXDataBaseNode::AreAnyObjectsSelectedAndNameDrawn() { return GetNumObjectsSelectedAndNameDrawn() > 0; }

// Each record adds the 0 or 1 of the && expression, so an object counts once and only when both
// conditions hold.
long BXDataBaseNode::GetNumObjectsSelectedAndNameDrawn()
{
    long n = 0;
    ForEachVisibleRecord(kAskLog, [&](ObjectParameters* r) { n += IsSelected(r) && IsNameToBeDrawn(r); });
    return n;
}

// The flag value itself is summed, so the result is a count only as long as IsSelected answers
// exactly 0 or 1.
long BXDataBaseNode::GetNumbeOfSelectedObjects()
{
    long n = 0;
    ForEachVisibleRecord(kSetLog, [&](ObjectParameters* r) { n += IsSelected(r); });
    return n;
}

long BXDataBaseNode::GetNumbeOfChangedObjects()
{
    long n = 0;
    ForEachVisibleRecord(kSetLog, [&](ObjectParameters* r) { n += IsChanged(r); });
    return n;
}

// Works on a single file node and ignores its link state, so an unlinked file can answer 1 too.
// Other node types, or a file without an object list, give 0 without logging. The search ends at
// the first selected object.
int BXDataBaseNode::HaveObjectsOfDataNodeAnySelections()
{
    if (nodeType != kNodeWorksheetFile || !objectList) return 0;
    for (int32_t j = 0; j < objectList->Howmany(); ++j)
        if (IsSelected(static_cast<ObjectParameters*>(objectList->GetPointerToDataAbsolutePos(j)))) return 1;
    return 0;
}

// Visible record k owns bit first + k, in the same order as the object sequence. With first = 10
// and objects 1 and 9 of ten selected, bits 11 and 19 are set and the other bits from 10 to 19 are
// cleared. Bits outside that range keep their values, so several fills can share one map.
void BXDataBaseNode::FillInTheBitStringWithCurrentSelectionsStartAt(FlagMap* bits, long first)
{
    if (nodeType != kNodeFolder) SendCharMessage("@ fillin 9113");
    if (!bits) return;
    long position = first;
    ForEachVisibleRecord(kSetLog, [&](ObjectParameters* r) {
        // Unselected records clear their bit explicitly, so the map need not be empty beforehand.
        if (IsSelected(r)) bits->SetBit(0, static_cast<int32_t>(position));
        else bits->ClearBit(0, static_cast<int32_t>(position));
        ++position;
    });
}

// Shared core of the SetObjectSelectedFrom... methods. With remove, matches are deselected and the
// rest left alone; with add, matches are selected and the rest left alone; with neither, matches
// become the whole selection. Remove wins if both are set. The result counts records handled, not
// records selected: replacing over ten visible objects with two matches returns 10, while adding
// returns 2.
template <typename Match>
long BXDataBaseNode::SelectMatching(Match match, int add, int remove)
{
    long n = 0;
    ForEachVisibleRecord(kSetLog, [&](ObjectParameters* r) {
        if (match(*r)) {
            if (remove) ClearSelectedFlag(r);
            else SetSelectedFlag(r);
        } else if (add || remove) {
            // This leaves only the callback for this record, so the record is neither counted nor
            // marked as changed; the walk goes on.
            return;
        } else {
            ClearSelectedFlag(r);
        }
        // Reached for each record whose flag was written, even if it already had that value.
        SetChangeFlag(r);
        ++n;
    });
    return n;
}

// A null colour returns 0 before the walk, so even in replace mode the old selection survives.
long BXDataBaseNode::SetObjectSelectedFromColor(RGBColor* color, int add, int remove)
{
    if (!color) return 0;
    return SelectMatching([&](const ObjectParameters& r) { return SameColor(GetObjectSymbolColor(&r), *color); }, add, remove);
}

// The stored symbol is compared as an unsigned 16-bit value, so a stored -1 matches marker 65535.
// A marker outside 0 to 65535 matches nothing, and in replace mode that empties the selection.
long BXDataBaseNode::SetObjectSelectedFromMarker(int marker, int add, int remove)
{
    return SelectMatching([&](const ObjectParameters& r) { return static_cast<uint16_t>(GetEditableSymbol(&r)) == marker; },
                          add, remove);
}

// The match is on the name-drawn bit alone, whatever the object's current selection.
long BXDataBaseNode::SetObjectSelectedFromNameOn(int add, int remove)
{
    return SelectMatching([](const ObjectParameters& r) { return HasObjectBits(&r, kObjectNameToBeDrawnBit); }, add,
                          remove);
}

long BXDataBaseNode::SetObjectSelectedFromColorAndMarker(RGBColor* color, int marker, int add, int remove)
{
    if (!color) return 0;
    return SelectMatching(
        [&](const ObjectParameters& r) {
            return static_cast<uint16_t>(GetEditableSymbol(&r)) == marker && SameColor(GetObjectSymbolColor(&r), *color);
        },
        add, remove);
}

// The colour must match and the marker must differ. A marker outside 0 to 65535 differs from any
// stored symbol, which leaves the colour as the only test.
long BXDataBaseNode::SetObjectSelectedFromColorNotMarker(RGBColor* color, int marker, int add, int remove)
{
    if (!color) return 0;
    return SelectMatching(
        [&](const ObjectParameters& r) {
            return static_cast<uint16_t>(GetEditableSymbol(&r)) != marker && SameColor(GetObjectSymbolColor(&r), *color);
        },
        add, remove);
}

// The marker must match and the colour must differ in at least one channel.
long BXDataBaseNode::SetObjectSelectedFromMarkerNotColor(RGBColor* color, int marker, int add, int remove)
{
    if (!color) return 0;
    return SelectMatching(
        [&](const ObjectParameters& r) {
            return static_cast<uint16_t>(GetEditableSymbol(&r)) == marker && !SameColor(GetObjectSymbolColor(&r), *color);
        },
        add, remove);
}
