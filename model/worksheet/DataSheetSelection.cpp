// Selection, labels and marker looks over all rows of a worksheet.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace {
// Colours match only when all three channels are equal; there is no tolerance, so a difference of
// one in a single channel counts as another colour.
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
    // A sheet without a list is no error here: nothing is logged and no row counts as changed.
    if (!list) return 0;
    long changed = 0;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        auto* r = static_cast<ObjectParameters*>(list->GetPointerToDataAbsolutePos(i));
        if (!r) {
            SendCharMessage(missing);
            continue;
        }
        // The callback alone decides whether a row counts, so it must answer true only after it
        // has altered the record; flagging and counting follow from that answer.
        if (change(r)) {
            SetChangeFlag(r);
            ++changed;
        }
    }
    return changed;
}
// The column words of 64 rows, as a command over every row changes them.
struct RowWords {
    // One bit per row in each word: row 70 is bit 6 of word 1. The records word marks the rows
    // that have a record and is input only, as ChangeEveryRowsWords never writes it back.
    uint64_t records, selected, active, changed, last, zoomed;
};

// Offers the words of every group of 64 followed rows to change; the words it changed are
// written back (rows without a record keep every bit off).
template <class Change>
void ChangeEveryRowsWords(RowStateColumns& columns, Change change)
{
    for (std::size_t w = 0, n = columns.Words(); w < n; ++w) {
        const RowWords was = {columns.RecordsOfWord(w), columns.Word(kObjectSelectedBit, w),
                              columns.Word(kObjectActiveBit, w), columns.Word(kObjectChangedBit, w),
                              columns.Word(kObjectLastSelectionBit, w), columns.Word(kObjectZoomedSubsetBit, w)};
        // The command works on a copy, so each column can be compared with its former word and
        // only those that differ are stored.
        RowWords now = was;
        change(now);
        if (now.selected != was.selected) columns.SetWord(kObjectSelectedBit, w, now.selected);
        if (now.active != was.active) columns.SetWord(kObjectActiveBit, w, now.active);
        if (now.changed != was.changed) columns.SetWord(kObjectChangedBit, w, now.changed);
        if (now.last != was.last) columns.SetWord(kObjectLastSelectionBit, w, now.last);
        if (now.zoomed != was.zoomed) columns.SetWord(kObjectZoomedSubsetBit, w, now.zoomed);
    }
}

// Logs each of the texts once for each row without a record, as a walk over every row
// meeting those rows logs them.
void LogRowsWithoutRecord(const RowStateColumns& columns, std::initializer_list<const char*> texts)
{
    // With two texts and three such rows, six messages go out, in the order the texts are given
    // for each row.
    for (std::size_t k = columns.RowsWithoutRecord(); k > 0; --k)
        for (const char* text : texts) SendCharMessage(text);
}
} // namespace

template <typename Visit>
void BXDataSheet::VisitSelectedRows(const char* missing, Visit visit)
{
    if (!objectList) return;
    // Follow comes before the first read of the columns in every command here; the count of rows
    // without a record and the state words are taken from the columns after it.
    rowState.Follow();
    // The messages for missing records all go out before the first visit, not in between the
    // visited rows.
    for (std::size_t k = rowState.RowsWithoutRecord(); k > 0; --k) SendCharMessage(missing);
    rowState.VisitRowsWithBits(kObjectSelectedBit | kObjectActiveBit, [&](std::size_t, ObjectParameters* r) { visit(r); });
}

// The macro returns from the function that uses it when there is no list, so it fits only void
// functions, and nothing that must always run may follow it. The row count is read once, before
// the loop. The record r is handed over as found and can be null.
#define FOR_EVERY_ROW(r)                                                                                  \
    if (!objectList) return;                                                                              \
    for (int32_t i_ = 0, n_ = objectList->Howmany(); i_ < n_; ++i_)                                       \
        if (ObjectParameters* r = static_cast<ObjectParameters*>(objectList->GetPointerToDataAbsolutePos(i_)); true)

// The commands over every row's selection and marks of change work on the columns' words,
// 64 rows at a time, with the rules of the operations on one record (a row that is not
// active keeps its selection bit; a row whose selection changes is marked changed).
void BXDataSheet::SelectAllObjects()
{
    if (!objectList) return;
    rowState.Follow();
    LogRowsWithoutRecord(rowState, {"nil ob 3", "nil ob 10", "nil ob 12"});
    ChangeEveryRowsWords(rowState, [](RowWords& r) {
        // Each row with a record that was not both selected and active is marked, inactive ones
        // included. With records 1111, active 0111, selected 0001 and last 1000, changed gains
        // 1110, last becomes 1001 and selected becomes 0111.
        r.changed |= r.records & ~(r.selected & r.active);
        // Must run before the selection is widened below, or the state to go back to would be
        // lost. Inactive rows keep their earlier last bit.
        r.last = (r.active & r.selected) | (~r.active & r.last);
        r.selected |= r.active;
    });
}

void BXDataSheet::UnselectAllObjects()
{
    if (!objectList) return;
    rowState.Follow();
    LogRowsWithoutRecord(rowState, {"nil ob 3", "nil ob 18"});
    ChangeEveryRowsWords(rowState, [](RowWords& r) {
        r.changed |= r.selected & r.active;
        // Here the last selection is taken over for inactive rows too, unlike in SelectAllObjects.
        // With active 0111 and selected 1011, last becomes 1011, changed gains 0011 and selected
        // ends as 1000.
        r.last = r.selected;
        r.selected &= ~r.active;
    });
}

// Present and last selection trade places on active rows, so a second call brings back what the
// first one undid. With active 0111, selected 1000 and last 1011, the first call gives selected
// 1011 and last 1000; the second returns to selected 1000 and last 1011.
void BXDataSheet::UndoLastSelectionChange()
{
    if (!objectList) return;
    rowState.Follow();
    ChangeEveryRowsWords(rowState, [](RowWords& r) {
        // An active row takes its last selection and keeps its present one as the last; a row
        // that is not active with a last selection stays as it is; any other row ends
        // unselected with its present selection as the last.
        const uint64_t kept = r.last & ~r.active;
        // Both this and the new selection are worked out before last and selected are overwritten,
        // since each result depends on the old value of the other.
        const uint64_t before = r.selected & r.active;
        const uint64_t selected = r.last & (r.active | r.selected);
        r.last = kept | (r.selected & ~kept);
        r.selected = selected;
        // The exclusive or leaves the active rows whose selection flipped. An inactive row that
        // loses its selection bit is not marked.
        r.changed |= before ^ (selected & r.active);
    });
}

// No row is marked changed by this. An UndoLastSelectionChange straight afterwards finds no last
// selection and so unselects every active row.
void BXDataSheet::ClearLastSelectionBitForAllObjects()
{
    if (!objectList) return;
    rowState.Follow();
    LogRowsWithoutRecord(rowState, {"nil ob 24"});
    ChangeEveryRowsWords(rowState, [](RowWords& r) { r.last = 0; });
}

void BXDataSheet::MarkAllObjectsAsChanged()
{
    if (!objectList) return;
    rowState.Follow();
    LogRowsWithoutRecord(rowState, {"nil ob 12"});
    // Assigning the records word rather than all ones keeps the bit off for rows without a record,
    // which GetNumbeOfChangedObjects would otherwise count.
    ChangeEveryRowsWords(rowState, [](RowWords& r) { r.changed = r.records; });
}

void BXDataSheet::MarkAllObjectsAsUnChanged()
{
    if (!objectList) return;
    rowState.Follow();
    LogRowsWithoutRecord(rowState, {"nil ob 20"});
    ChangeEveryRowsWords(rowState, [](RowWords& r) { r.changed = 0; });
}

void BXDataSheet::SetNameDrawFlagForAllObjects()
{
    FOR_EVERY_ROW(r)
    {
        // Rows that already draw their name are left alone, so they are not flagged for redrawing
        // without need.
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
        // A toggle alters the row whatever its state, so the change flag needs no test first.
        ToggleNameToBeDrawnFlag(r);
        SetChangeFlag(r);
    });
}

void BXDataSheet::SetTextColorForSelectedAndIsDrawnObjects(RGBColor* color)
{
    if (!color) return;
    VisitSelectedRows("nil ob 3", [&](ObjectParameters* r) {
        // Rows whose name is not drawn keep their text colour, even when selected; turning the
        // name on later does not bring this colour in.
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
        // Rows that already have the colour are neither flagged nor counted: five selected rows,
        // two of them in this colour, give 3.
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
    // Goes over all rows, selected or not, and ChangeRowRecords sets the change flags. If both
    // colours are the same, the matching rows are still flagged and counted.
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
        // The wanted marker is narrowed to 16 bits for the comparison, while the setter receives
        // the full int.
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
        // Offsets are reset without looking at their old values, so the result is the number of
        // selected rows visited, not of those that had an offset.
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

// Every row into the zoomed subset, or out of it, marked changed either way: words of the
// columns, as a zoom of a chart and its undoing change every row at once.
void BXDataSheet::SetZoomSubsetFlagForAllObjects()
{
    if (!objectList) return;
    rowState.Follow();
    LogRowsWithoutRecord(rowState, {"nil ob 17", "nil ob 12"});
    ChangeEveryRowsWords(rowState, [](RowWords& r) {
        // Both columns take the records word, so rows without a record stay out of the subset and
        // unmarked.
        r.zoomed = r.records;
        r.changed = r.records;
    });
}

void BXDataSheet::ClearZoomSubsetFlagForAllObjects()
{
    if (!objectList) return;
    rowState.Follow();
    LogRowsWithoutRecord(rowState, {"nil ob 24", "nil ob 12"});
    ChangeEveryRowsWords(rowState, [](RowWords& r) {
        r.zoomed = 0;
        // Every row with a record is marked, even one that was already outside the zoomed subset.
        r.changed = r.records;
    });
}

void BXDataSheet::ClearFilteredOutBitForAllObjects()
{
    // The bits are cleared right now, so a pending request is dropped; left standing, it would
    // later wipe filter bits set after this call.
    deferredClear = 0;
    ChangeFlagsOfAllRows(kObjectFilteredOutBit, 0);
}

// Only the request is noted; the rows keep their bits until ApplyDeferredRowFlags runs. Repeated
// requests merge into one, as the bit is or-ed in.
void BXDataSheet::DeferClearingFilteredOutBits() { deferredClear |= kObjectFilteredOutBit; }

void BXDataSheet::ApplyDeferredRowFlags()
{
    if (!deferredClear) return;
    const uint16_t clear = deferredClear;
    // The request is reset before the rows are changed, so a call that came back here meanwhile
    // would find nothing pending.
    deferredClear = 0;
    ChangeFlagsOfAllRows(clear, 0);
}

// ---- queries ----------------------------------------------------------------------------------------

long BXDataSheet::GetNumbeOfSelectedObjects()
{
    if (!objectList) return 0;
    rowState.Follow();
    LogRowsWithoutRecord(rowState, {"nil ob 3"});
    // A row counts only when its selected and active bits are both on: selected 1011 with active
    // 0111 adds 2.
    long n = 0;
    for (std::size_t w = 0, words = rowState.Words(); w < words; ++w)
        n += __builtin_popcountll(rowState.Word(kObjectSelectedBit, w) & rowState.Word(kObjectActiveBit, w));
    return n;
}

// Runs the full count instead of stopping at the first hit, and so also logs the rows without a
// record.
int BXDataSheet::AreAnyObjectSelected() { return GetNumbeOfSelectedObjects() > 0; }

long BXDataSheet::GetNumbeOfChangedObjects()
{
    if (!objectList) return 0;
    rowState.Follow();
    LogRowsWithoutRecord(rowState, {"nil ob 5"});
    long n = 0;
    // The changed bit counts by itself here, whether or not the row is active.
    for (std::size_t w = 0, words = rowState.Words(); w < words; ++w)
        n += __builtin_popcountll(rowState.Word(kObjectChangedBit, w));
    return n;
}

long BXDataSheet::GetNumObjectsSelectedAndNameDrawn()
{
    long n = 0;
    VisitSelectedRows("nil ob 3", [&](ObjectParameters* r) { n += IsNameToBeDrawn(r); });
    return n;
}

int BXDataSheet::AreAnyObjectsSelectedAndNameDrawn() { return GetNumObjectsSelectedAndNameDrawn() > 0; }

// Row 0 goes to place start of the map, row 1 to the next, and so on. Rows that are not selected
// and active have their place cleared, so old bits there do not survive.
void BXDataSheet::FillInTheBitStringWithCurrentSelectionsStartAt(FlagMap* map, long start)
{
    if (!map || !objectList) return;
    rowState.Follow();
    LogRowsWithoutRecord(rowState, {"nil ob 3"});
    const std::size_t n = rowState.Rows();
    // Words past the end read as zero, because the fill below may ask for the word after the last
    // one.
    const auto selectedOfWord = [&](std::size_t w) {
        return w < rowState.Words() ? rowState.Word(kObjectSelectedBit, w) & rowState.Word(kObjectActiveBit, w) : 0;
    };
    if (map->data && map->width == 1) {
        // One bit a row: the map's words are filled 32 rows at a time, the places outside the
        // map left out as setting them one by one leaves them.
        const long from = std::max<long>(start, 0);
        const long to = std::min<long>(start + static_cast<long>(n), map->height);
        for (long k = from / 32; k * 32 < to; ++k) {
            const long lo = std::max(from, k * 32), hi = std::min(to, k * 32 + 32);
            const auto row = static_cast<std::size_t>(lo - start);
            const std::size_t w = row >> 6, shift = row & 63;
            // The 32 rows wanted can straddle two column words. With start 10, the map word for
            // places 64 to 95 begins at row 54: word 0 has only 10 rows left, and the next word is
            // shifted up by 10 to follow them. Up to a shift of 32 one word is enough, and the
            // test also rules out an undefined shift by 64.
            uint64_t bits = selectedOfWord(w) >> shift;
            if (shift > 32) bits |= selectedOfWord(w + 1) << (64 - shift);
            const auto place = static_cast<unsigned>(lo - k * 32);
            // Built in 64 bits because a full word needs a shift by 32. With start 10, 100 rows
            // and a map high enough, the first mask covers bits 10 to 31 and the last one, for
            // places 96 to 109, the low 14 bits.
            const uint64_t mask = ((uint64_t{1} << (hi - lo)) - 1) << place;
            map->data[k] = static_cast<uint32_t>((map->data[k] & ~mask) | ((bits << place) & mask));
        }
        return;
    }
    for (std::size_t w = 0; w < rowState.Words(); ++w) {
        const uint64_t selected = rowState.Word(kObjectSelectedBit, w) & rowState.Word(kObjectActiveBit, w);
        // The last word may be only partly used, so the inner loop ends at the row count.
        for (std::size_t row = w * 64; row < std::min(n, w * 64 + 64); ++row) {
            const int32_t y = static_cast<int32_t>(start + static_cast<long>(row));
            if ((selected >> (row & 63)) & 1u) map->SetBit(0, y);
            else map->ClearBit(0, y);
        }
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
        // Missing records are passed over without a message here and do not count as touched.
        if (!r) continue;
        // Take red rows A and C and a blue row B, with A and B selected, and a match on red. With
        // neither flag, A and C end selected and B unselected; with extend, B stays selected too;
        // with remove, only B stays selected. If both flags are set, remove decides.
        if (match(*r)) {
            if (remove) ClearSelectedFlag(r);
            else SetSelectedFlag(r);
        } else if (extend || remove) {
            continue;
        } else {
            ClearSelectedFlag(r);
        }
        // Reached for each row that was set or cleared, even if it was already in that state. With
        // neither flag the result is therefore the number of records, not of matches: 3 in the
        // example above, and 2 with extend or remove.
        SetChangeFlag(r);
        ++touched;
    }
    return touched;
}

long BXDataSheet::SetObjectSelectedFromColor(RGBColor* color, int extend, int remove)
{
    // Without a colour the present selection stays as it is, even when extend is off.
    if (!color) return 0;
    return SelectMatching([&](const ObjectParameters& r) { return SameColor(GetObjectSymbolColor(&r), *color); }, extend, remove);
}

long BXDataSheet::SetObjectSelectedFromMarker(int symbol, int extend, int remove)
{
    // The stored marker is read as unsigned 16 bits and compared with the full int, so a stored -1
    // matches 65535 and a negative symbol matches no row.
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
            // A negative symbol excludes nothing here, since the unsigned marker always differs
            // from it; the colour alone then decides.
            return static_cast<uint16_t>(GetEditableSymbol(&r)) != symbol && SameColor(GetObjectSymbolColor(&r), *color);
        },
        extend, remove);
}

long BXDataSheet::SetObjectSelectedFromMarkerNotColor(RGBColor* color, int symbol, int extend, int remove)
{
    if (!color) return 0;
    return SelectMatching(
        [&](const ObjectParameters& r) {
            // The colour is what gets excluded here, yet a null colour still ends the call above
            // with no row touched, rather than selecting by marker alone.
            return static_cast<uint16_t>(GetEditableSymbol(&r)) == symbol && !SameColor(GetObjectSymbolColor(&r), *color);
        },
        extend, remove);
}
