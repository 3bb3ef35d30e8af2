// The slice labels of pie charts. They live in the chart's own depot, one record per row of
// the data view in row order (2-D pies in the first, 3-D pies in the second), so their
// placement and looks never reach the same rows' labels in other charts. Depot records
// follow rows by position: stored viewers rely on it.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/labels/XYOffsetVector.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {
// Keeps and edits the slice labels of pie charts, with one depot record standing for each row of
// the data view. The commands go through ForEachPieLabelRecord, which gets the row list, has the
// depot brought to the row count and calls a small visitor with each record and its row. Selection
// belongs to the rows, so visitors either copy it to the record first or test the row itself;
// whether a label is shown, its offsets and its looks belong to the record. The commands for all
// labels fall back to the rows' own flags when the chart is no such pie.
constexpr int kLeastTextSize = 2, kLargestTextSize = 255;

void CopySelection(ObjectParameters* record, const ObjectParameters* row)
{
    // Both bits of the record end up equal to the row's selected bit, because the second test
    // reads the record after the first has written it.
    if (HasObjectBits(row, kObjectSelectedBit))
        SetObjectBits(record, kObjectSelectedBit);
    else
        ClearObjectBits(record, kObjectSelectedBit);
    if (HasObjectBits(record, kObjectSelectedBit))
        SetObjectBits(record, kObjectLastSelectionBit);
    else
        ClearObjectBits(record, kObjectLastSelectionBit);
}

bool Shown(const ObjectParameters* r) { return HasObjectBits(r, kObjectNameToBeDrawnBit); }
bool PieLabelsSelected(const ObjectParameters* r) { return HasObjectBits(r, kObjectSelectedBit); }

void Show(ObjectParameters* r, bool on)
{
    if (on)
        SetObjectBits(r, kObjectNameToBeDrawnBit);
    else
        ClearObjectBits(r, kObjectNameToBeDrawnBit);
}

// The text size a step or a setting gives, held to what the 8-bit field can show.
uint8_t ClampedTextSize(long size)
{
    // Clamping comes before the narrowing cast: 300 becomes 255 and 0 becomes 2, whereas a bare
    // cast would turn 300 into 44.
    return static_cast<uint8_t>(std::clamp<long>(size, kLeastTextSize, kLargestTextSize));
}
}  // namespace

int ViewerDrawingLoop::EnsureThePieLabelRecordsAreOK(long count)
{
    if (!IsAPieWithSliceLabels(chart.chartType) || count < 1) return 0;
    // A reference to the chart's slot, so that the swap at the end replaces the member itself.
    Bx_XYOffset_Vector*& depot = mirrors.pieOffsets[chart.chartType == bxSimpleObjectPieID ? 0 : 1];
    if (depot && depot->Howmany() == count) return 1;
    int ok = 0;
    auto fresh = std::make_unique<Bx_XYOffset_Vector>(count, &ok);
    // The old depot has not been touched yet, so a failure here leaves the existing labels in
    // place.
    if (!ok) return 0;
    const long old = depot ? depot->Howmany() : 0;
    for (long i = 0; i < count; ++i) {
        ObjectParameters* r = fresh->GetPointerToObject(i);
        // Records are matched by position. Growing from 3 to 5 rows copies records 0 to 2 and
        // starts 3 and 4 unselected, hidden and without offset; shrinking to 2 drops record 2.
        if (i < old) {
            *r = *depot->GetPointerToObject(i);
            fresh->SetPointerToObjectOfDBObject(i, depot->GetPointerToObjectOfDBObject(i));
        } else {
            InitObjectData(r);
            ClearObjectBits(r, kObjectSelectedBit | kObjectNameToBeDrawnBit);
            SetObjectNameOffsets(r, 0, 0);
        }
    }
    // Pointers into the old depot are dead from here on, so none may be kept across a change of
    // the row count.
    delete depot;
    depot = fresh.release();
    return 1;
}

Bx_XYOffset_Vector* ViewerDrawingLoop::ThePieLabelDepotForTheRows(ObjectParameters*** rows, long* count)
{
    *rows = nullptr;
    *count = 0;
    if (!chart.dataView) return nullptr;
    *rows = chart.dataView->CreateListOfPointersToObjectParameters(count);
    // The row list can be allocated even when null is returned, so the caller must delete[] it in
    // both cases.
    if (!*rows || *count < 1 || !EnsureThePieLabelRecordsAreOK(*count)) return nullptr;
    return mirrors.pieOffsets[chart.chartType == bxSimpleObjectPieID ? 0 : 1];
}

template <typename Visit>
long ViewerDrawingLoop::ForEachPieLabelRecord(Visit visit)
{
    ObjectParameters** rows = nullptr;
    long count = 0;
    long changed = 0;
    // Rows without parameters are skipped but still use up their index, which keeps record i with
    // row i. The result is the sum of what the visitor returned.
    if (Bx_XYOffset_Vector* depot = ThePieLabelDepotForTheRows(&rows, &count))
        for (long i = 0; i < count && i < depot->Howmany(); ++i)
            if (rows[i]) changed += visit(depot->GetPointerToObject(i), rows[i]);
    // Frees the array of pointers alone, not the parameters they point to; a null list is
    // harmless.
    delete[] rows;
    return changed;
}

void ViewerDialogs::DoViewerSetPieSliceLabel(int code)
{
    ForEachPieLabelRecord([code](ObjectParameters* r, ObjectParameters* row) -> long {
        // Inactive rows are left out altogether: their records keep even their old selection bits.
        if (!HasObjectBits(row, kObjectActiveBit)) return 0;
        CopySelection(r, row);
        const bool sel = PieLabelsSelected(r);
        switch (code) {
        case 1: if (sel) Show(r, true); break;
        case 0: if (sel) Show(r, false); break;
        case -3: Show(r, true); break;
        case -4: Show(r, false); break;
        case -5: if (sel) SetObjectNameOffsets(r, 0, 0); break;
        case -6: SetObjectNameOffsets(r, 0, 0); break;
        case -2: break;
        default:
            // Codes -1 and above 1 flip the selected labels, so 2 hides a shown one. Code -2 just
            // copies the selection, and codes below -6 do the same.
            if ((code == -1 || code > 1) && sel) Show(r, !Shown(r));
            break;
        }
        return 0;
    });
    InvalidateDrawingArea();
}

void ViewerEditCommands::SetConnectionThicknessForAllSelectedAndNameDrawnInPies(int thickness)
{
    ForEachPieLabelRecord([thickness](ObjectParameters* r, ObjectParameters* row) -> long {
        // The test reads the row's selection, since the record's bit may be older; the record is
        // then marked to agree. The thickness has to fit in 0 to 255, because the cast keeps eight
        // bits.
        if (!PieLabelsSelected(row) || !Shown(r)) return 0;
        SetObjectBits(r, kObjectSelectedBit);
        SetObjectConnectionThickness(r, static_cast<uint8_t>(thickness));
        return 1;
    });
}

void ViewerEditCommands::SetConnectionTypeForAllSelectedAndNameDrawnInPies(int type)
{
    ForEachPieLabelRecord([type](ObjectParameters* r, ObjectParameters* row) -> long {
        if (!PieLabelsSelected(row) || !Shown(r)) return 0;
        SetObjectBits(r, kObjectSelectedBit);
        SetObjectConnectionType(r, static_cast<uint8_t>(type));
        return 1;
    });
}

void ViewerInteraction::SetTextColorForSelectedAndIsDrawnPieSliceObjects(RGBColor* colour)
{
    if (!colour) return;
    // Copied before the walk, so the visitor does not depend on the caller's pointer.
    const RGBColor c = *colour;
    ForEachPieLabelRecord([c](ObjectParameters* r, ObjectParameters* row) -> long {
        if (!PieLabelsSelected(row) || !Shown(r)) return 0;
        SetObjectBits(r, kObjectSelectedBit);
        SetObjectTextColor(r, c);
        return 1;
    });
}

long ViewerInteraction::DoFontsForSelectedAndPieLabelOn(short family)
{
    return ForEachPieLabelRecord([family](ObjectParameters* r, ObjectParameters* row) -> long {
        CopySelection(r, row);
        if (!PieLabelsSelected(r) || !Shown(r)) return 0;
        SetObjectTextFont(r, family);
        return 1;
    });
}

long ViewerInteraction::DoFontSizeForSelectedAndPieLabelOn(int size)
{
    return ForEachPieLabelRecord([size](ObjectParameters* r, ObjectParameters* row) -> long {
        CopySelection(r, row);
        if (!PieLabelsSelected(r) || !Shown(r)) return 0;
        SetObjectTextSize(r, ClampedTextSize(size));
        return 1;
    });
}

long ViewerInteraction::ChangeFontSizeForSelectedAndPieLabelOn(int delta)
{
    // The step is a byte, as the size is: 255 is one down, not 255 up.
    const long step = static_cast<int8_t>(static_cast<uint8_t>(delta & 0xFF));
    return ForEachPieLabelRecord([step](ObjectParameters* r, ObjectParameters* row) -> long {
        CopySelection(r, row);
        if (!PieLabelsSelected(r) || !Shown(r)) return 0;
        // The sum is made in a long and then clamped: 250 plus 10 gives 255 rather than wrapping
        // to 4, and 2 minus 1 stays at 2.
        SetObjectTextSize(r, ClampedTextSize(static_cast<long>(GetObjectTextSize(r)) + step));
        return 1;
    });
}

long ViewerInteraction::DoFontSstyleForSelectedAndPieLabelOn(BXFontStyle style)
{
    return ForEachPieLabelRecord([style](ObjectParameters* r, ObjectParameters* row) -> long {
        CopySelection(r, row);
        if (!PieLabelsSelected(r) || !Shown(r)) return 0;
        SetObjectTextStyle(r, static_cast<int32_t>(style));
        return 1;
    });
}

long ViewerInteraction::GetNumObjectsSelectedAndNameDrawnPie()
{
    return ForEachPieLabelRecord([](ObjectParameters* r, ObjectParameters* row) -> long {
        // Counting also writes: the records take over the rows' selection as they are visited.
        CopySelection(r, row);
        return PieLabelsSelected(r) && Shown(r) ? 1 : 0;
    });
}

int ViewerDrawingLoop::DoViewerAnyPieSelectedLabelsOn()
{
    bool found = false;
    ForEachPieLabelRecord([&found](ObjectParameters* r, ObjectParameters* row) -> long {
        // After the first hit the remaining records are passed over, and their selection bits are
        // not brought up to date.
        if (found) return 0;
        CopySelection(r, row);
        if (PieLabelsSelected(r) && Shown(r)) found = true;
        return 0;
    });
    return found ? 1 : 0;
}

void ViewerInteraction::DoViewerMatchPieSliceToObjectSelections()
{
    ForEachPieLabelRecord([](ObjectParameters* r, ObjectParameters* row) -> long {
        CopySelection(r, row);
        return 0;
    });
}

void ViewerDialogs::DoViewerSetAllLabelsOn()
{
    // Pie labels are shown through their records, so the rows' name flags stay as they are. For
    // other charts the copy of the objects is made before the flags change.
    if (IsAPieWithSliceLabels(chart.chartType)) return DoViewerSetPieSliceLabel(-3);
    if (!chart.dataView) return;
    CreateACopyOfTheObjectsExludingFlags();
    chart.dataView->SetNameDrawFlagForAllObjects();
    ReportObjectChange(3);
}

void ViewerDialogs::DoViewerSetAllLabelsOff()
{
    if (IsAPieWithSliceLabels(chart.chartType)) return DoViewerSetPieSliceLabel(-4);
    if (!chart.dataView) return;
    CreateACopyOfTheObjectsExludingFlags();
    chart.dataView->ClearNameDrawFlagForAllObjects();
    ReportObjectChange(3);
}

void ViewerInteraction::DoViewerResetAllLabelOffset()
{
    if (IsAPieWithSliceLabels(chart.chartType)) return DoViewerSetPieSliceLabel(-6);
    if (!chart.dataView) return;
    long count = 0;
    ObjectParameters** rows = chart.dataView->CreateListOfPointersToObjectParameters(&count);
    // The list may be null, which the loop condition covers; the delete[] below accepts that too.
    for (long i = 0; rows && i < count; ++i)
        if (rows[i]) {
            ResetNameOffsets(rows[i]);
            SetObjectBits(rows[i], kObjectChangedBit);
        }
    delete[] rows;
    InvalidateDrawingArea();
    chart.dataView->MarkAllObjectsAsUnChanged();
    if (TheGlobalApplicationClass)
        TheApplicationMessageHub()->MessageFromUserToUser(static_cast<SourceUserMessage>(9), this, nullptr);
}
