// Selection, labels and marker looks over all rows of a worksheet.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <algorithm>

namespace {
int SameColor(const RGBColor& a, const RGBColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Offers every row record to `change`, which answers whether it changed the record; changed
// records are flagged for redrawing. A missing record is logged with `missing` and skipped.
// Answers how many records changed.
template <class Change>
long ChangeRowRecords(SearchableBxNamedObjectList* list, const char* missing, Change change)
{
    if (!list) return 0;
    long changed = 0;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        auto* r = static_cast<ObjectParameters*>(list->GetPointerToDataAbsolutePos(i));
        if (!r) {
            SendCharMessage(missing);
            continue;
        }
        if (change(r)) {
            SetChangeFlag(r);
            ++changed;
        }
    }
    return changed;
}
} // namespace

template <typename Visit>
void BXDataSheet::VisitSelectedRows(const char* missing, Visit visit)
{
    if (!objectList) return;
    rowState.Follow();
    for (std::size_t k = rowState.RowsWithoutRecord(); k > 0; --k) SendCharMessage(missing);
    rowState.VisitRowsWithSelectedBit([&](std::size_t, ObjectParameters* r) {
        if (r && HasObjectBits(r, kObjectActiveBit)) visit(r);
    });
}

#define FOR_EVERY_ROW(r)                                                                                  \
    if (!objectList) return;                                                                              \
    for (int32_t i_ = 0, n_ = objectList->Howmany(); i_ < n_; ++i_)                                       \
        if (ObjectParameters* r = static_cast<ObjectParameters*>(objectList->GetPointerToDataAbsolutePos(i_)); true)

void BXDataSheet::SelectAllObjects()
{
    FOR_EVERY_ROW(r)
    {
        if (!IsSelected(r)) {
            SetSelectedFlag(r);
            SetChangeFlag(r);
        } else {
            SynchronizeSelectedAndLastSelectedFlag(r);
        }
    }
}

void BXDataSheet::UnselectAllObjects()
{
    FOR_EVERY_ROW(r)
    {
        if (IsSelected(r)) {
            ClearSelectedFlag(r);
            SetChangeFlag(r);
        } else {
            SynchronizeSelectedAndLastSelectedFlag(r);
        }
    }
}

void BXDataSheet::UndoLastSelectionChange()
{
    FOR_EVERY_ROW(r)
    {
        if (!r) continue;
        int before = IsSelected(r);
        ::UndoLastSelectionChange(r);
        if (IsSelected(r) != before) SetChangeFlag(r);
    }
}

void BXDataSheet::ClearLastSelectionBitForAllObjects() { FOR_EVERY_ROW(r) ClearLastSelectionBit(r); }
void BXDataSheet::MarkAllObjectsAsChanged() { FOR_EVERY_ROW(r) SetChangeFlag(r); }
void BXDataSheet::MarkAllObjectsAsUnChanged() { FOR_EVERY_ROW(r) ClearChangeFlag(r); }

void BXDataSheet::SetNameDrawFlagForAllObjects()
{
    FOR_EVERY_ROW(r)
    {
        if (r && !IsNameToBeDrawn(r)) {
            SetNameToBeDrawnFlag(r);
            SetChangeFlag(r);
        }
    }
}

void BXDataSheet::ClearNameDrawFlagForAllObjects()
{
    FOR_EVERY_ROW(r)
    {
        if (IsNameToBeDrawn(r)) {
            ClearNameToBeDrawnFlag(r);
            SetChangeFlag(r);
        }
    }
}

void BXDataSheet::SetNameDrawFlagForSelectedObjects()
{
    VisitSelectedRows("nil ob 3", [](ObjectParameters* r) {
        if (!IsNameToBeDrawn(r)) {
            SetNameToBeDrawnFlag(r);
            SetChangeFlag(r);
        }
    });
}

void BXDataSheet::ClearNameDrawFlagForSelectedObjects()
{
    VisitSelectedRows("nil ob 3", [](ObjectParameters* r) {
        if (IsNameToBeDrawn(r)) {
            ClearNameToBeDrawnFlag(r);
            SetChangeFlag(r);
        }
    });
}

void BXDataSheet::ToggleNameDrawFlagForSelectedObjects()
{
    VisitSelectedRows("nil ob 3", [](ObjectParameters* r) {
        ToggleNameToBeDrawnFlag(r);
        SetChangeFlag(r);
    });
}

void BXDataSheet::SetTextColorForSelectedAndIsDrawnObjects(RGBColor* color)
{
    if (!color) return;
    VisitSelectedRows("nil ob 3", [&](ObjectParameters* r) {
        if (IsNameToBeDrawn(r) && !SameColor(GetObjectTextColor(r), *color)) {
            SetObjectTextColor(r, *color);
            SetChangeFlag(r);
        }
    });
}

long BXDataSheet::SetNewColorForSelectedObjects(RGBColor* color)
{
    if (!color) return 0;
    long changed = 0;
    VisitSelectedRows("Prog error in Setnewcolor BXDAtasheet", [&](ObjectParameters* r) {
        if (SameColor(GetObjectSymbolColor(r), *color)) return;
        SetObjectSymbolColor(r, *color);
        SetChangeFlag(r);
        ++changed;
    });
    return changed;
}

long BXDataSheet::SetNewColorForObjectsObjectsWithThisOriginalColor(RGBColor* oldColor, RGBColor* newColor)
{
    if (!oldColor || !newColor) return 0;
    return ChangeRowRecords(objectList, "Prog error in Setnewcolor BXDAtasheet", [&](ObjectParameters* r) {
        if (!SameColor(GetObjectSymbolColor(r), *oldColor)) return false;
        SetObjectSymbolColor(r, *newColor);
        return true;
    });
}

long BXDataSheet::SetNewMarkerForSelectedObjects(int symbol)
{
    long changed = 0;
    VisitSelectedRows("Prog error in Setnewmarker BXDAtasheet", [&](ObjectParameters* r) {
        if (GetEditableSymbol(r) == static_cast<int16_t>(symbol)) return;
        SetEditableSymbol(r, symbol);
        SetChangeFlag(r);
        ++changed;
    });
    return changed;
}

long BXDataSheet::SetNewMarkerSizeForSelectedObjects(int size)
{
    long changed = 0;
    VisitSelectedRows("Prog error in Setnewmarker BXDAtasheet", [&](ObjectParameters* r) {
        if (GetEditableSymbolSize(r) == static_cast<int16_t>(size)) return;
        SetEditableSymbolSize(r, size);
        SetChangeFlag(r);
        ++changed;
    });
    return changed;
}

long BXDataSheet::ResetNameOffsetsOfSelectedObjects()
{
    long changed = 0;
    VisitSelectedRows("Prog error in Setnewmarker BXDAtasheet", [&](ObjectParameters* r) {
        ResetNameOffsets(r);
        SetChangeFlag(r);
        ++changed;
    });
    return changed;
}

void BXDataSheet::SetGeneralSubsetFlagForAllObjects()
{
    FOR_EVERY_ROW(r)
    {
        SetBelongsToGeneralSubsetBitOn(r);
        SetChangeFlag(r);
    }
}

void BXDataSheet::SetZoomSubsetFlagForAllObjects()
{
    FOR_EVERY_ROW(r)
    {
        SetBelongsToZoomedSubsetBitOn(r);
        SetChangeFlag(r);
    }
}

void BXDataSheet::ClearZoomSubsetFlagForAllObjects()
{
    FOR_EVERY_ROW(r)
    {
        ClearBelongsToZoomedSubsetBitOn(r);
        SetChangeFlag(r);
    }
}

void BXDataSheet::ClearFilteredOutBitForAllObjects()
{
    deferredClear = 0;
    ChangeFlagsOfAllRows(kObjectFilteredOutBit, 0);
}

void BXDataSheet::DeferClearingFilteredOutBits() { deferredClear |= kObjectFilteredOutBit; }

void BXDataSheet::ApplyDeferredRowFlags()
{
    if (!deferredClear) return;
    const uint16_t clear = deferredClear;
    deferredClear = 0;
    ChangeFlagsOfAllRows(clear, 0);
}

// ---- queries ----------------------------------------------------------------------------------------

long BXDataSheet::GetNumbeOfSelectedObjects()
{
    long n = 0;
    VisitSelectedRows("nil ob 3", [&](ObjectParameters*) { ++n; });
    return n;
}

int BXDataSheet::AreAnyObjectSelected() { return GetNumbeOfSelectedObjects() > 0; }

long BXDataSheet::GetNumbeOfChangedObjects()
{
    if (!objectList) return 0;
    long n = 0;
    for (int32_t i = 0; i < objectList->Howmany(); ++i)
        n += IsChanged(static_cast<ObjectParameters*>(objectList->GetPointerToDataAbsolutePos(i)));
    return n;
}

long BXDataSheet::GetNumObjectsSelectedAndNameDrawn()
{
    long n = 0;
    VisitSelectedRows("nil ob 3", [&](ObjectParameters* r) { n += IsNameToBeDrawn(r); });
    return n;
}

int BXDataSheet::AreAnyObjectsSelectedAndNameDrawn() { return GetNumObjectsSelectedAndNameDrawn() > 0; }

void BXDataSheet::FillInTheBitStringWithCurrentSelectionsStartAt(FlagMap* map, long start)
{
    if (!map || !objectList) return;
    rowState.Follow();
    const std::size_t n = rowState.Rows();
    for (std::size_t row = 0; row < n; ++row) {
        ObjectParameters* r = rowState.RecordOfRow(row);
        if (!r) SendCharMessage("nil ob 3");
        const int32_t y = static_cast<int32_t>(start + static_cast<long>(row));
        if (r && rowState.IsSelectedBitOn(row) && HasObjectBits(r, kObjectActiveBit)) map->SetBit(0, y);
        else map->ClearBit(0, y);
    }
}

// ---- selection by marker and label --------------------------------------------------------------------

template <typename Match>
long BXDataSheet::SelectMatching(Match match, int extend, int remove)
{
    if (!objectList) return 0;
    long touched = 0;
    for (int32_t i = 0; i < objectList->Howmany(); ++i) {
        auto* r = static_cast<ObjectParameters*>(objectList->GetPointerToDataAbsolutePos(i));
        if (!r) continue;
        if (match(*r)) {
            if (remove) ClearSelectedFlag(r);
            else SetSelectedFlag(r);
        } else if (extend || remove) {
            continue;
        } else {
            ClearSelectedFlag(r);
        }
        SetChangeFlag(r);
        ++touched;
    }
    return touched;
}

long BXDataSheet::SetObjectSelectedFromColor(RGBColor* color, int extend, int remove)
{
    if (!color) return 0;
    return SelectMatching([&](const ObjectParameters& r) { return SameColor(GetObjectSymbolColor(&r), *color); }, extend, remove);
}

long BXDataSheet::SetObjectSelectedFromMarker(int symbol, int extend, int remove)
{
    return SelectMatching([&](const ObjectParameters& r) { return static_cast<uint16_t>(GetEditableSymbol(&r)) == symbol; },
                          extend, remove);
}

long BXDataSheet::SetObjectSelectedFromNameOn(int extend, int remove)
{
    return SelectMatching([](const ObjectParameters& r) { return HasObjectBits(&r, kObjectNameToBeDrawnBit); }, extend,
                          remove);
}

long BXDataSheet::SetObjectSelectedFromColorAndMarker(RGBColor* color, int symbol, int extend, int remove)
{
    if (!color) return 0;
    return SelectMatching(
        [&](const ObjectParameters& r) {
            return static_cast<uint16_t>(GetEditableSymbol(&r)) == symbol && SameColor(GetObjectSymbolColor(&r), *color);
        },
        extend, remove);
}

long BXDataSheet::SetObjectSelectedFromColorNotMarker(RGBColor* color, int symbol, int extend, int remove)
{
    if (!color) return 0;
    return SelectMatching(
        [&](const ObjectParameters& r) {
            return static_cast<uint16_t>(GetEditableSymbol(&r)) != symbol && SameColor(GetObjectSymbolColor(&r), *color);
        },
        extend, remove);
}

long BXDataSheet::SetObjectSelectedFromMarkerNotColor(RGBColor* color, int symbol, int extend, int remove)
{
    if (!color) return 0;
    return SelectMatching(
        [&](const ObjectParameters& r) {
            return static_cast<uint16_t>(GetEditableSymbol(&r)) == symbol && !SameColor(GetObjectSymbolColor(&r), *color);
        },
        extend, remove);
}
