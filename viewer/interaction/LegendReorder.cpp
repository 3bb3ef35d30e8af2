// Reordering of legend entries: a legend entry dragged onto another's place moves one slot
// of the active chart's per-entry arrays to the new position. The order map gives the series
// drawn at each position; the attributes stored beside it travel with their slot, so every
// series keeps its own colour and pattern in its new place. A move is a rotation of the
// slots between the two positions, the same for every array of one operation; the other
// slots stay as they are, and a position outside 0 to 255 (or no move) changes nothing.
#include "viewer/core/ViewerInteraction.h"

#include <algorithm>

namespace {

bool LegendMoveIsValid(long from, long to)
{
    return from >= 0 && from < kSeriesCount && to >= 0 && to < kSeriesCount && from != to;
}

// Slot `from` to position `to` in each of the arrays, the slots between moving one place.
template <typename... Arrays>
void RotateLegendSlots(long from, long to, Arrays*... arrays)
{
    if (!LegendMoveIsValid(from, to)) return;
    auto rotate = [from, to](auto* a) {
        if (to < from)
            std::rotate(a + to, a + from, a + from + 1);
        else
            std::rotate(a + from, a + from + 1, a + to + 1);
    };
    (rotate(arrays), ...);
}

} // namespace

void ViewerInteraction::MoveVariableObjectIndicesForCurrentLineDiagramSelection(long from, long to)
{
    RotateLegendSlots(from, to, chart.orderMaps[kOrderMapLine]);
}

void ViewerInteraction::MoveVariableObjectIndicesForCurrentLineDiagramSelection2(long from, long to)
{
    RotateLegendSlots(from, to, chart.orderMaps[kOrderMapSecondLine]);
}

void ViewerInteraction::MoveVariableObjectIndicesForCurrentSpiderLineDiagramSelection(long from, long to)
{
    RotateLegendSlots(from, to, chart.orderMaps[kOrderMapGeneral]);
}

void ViewerInteraction::MoveVariableObjectIndicesForCurrentSelection(long from, long to)
{
    RotateLegendSlots(from, to, chart.orderMaps[kOrderMapGeneral], chart.barFillColour, chart.barFillPattern,
                      chart.barSeriesByte, chart.boxPercent);
}

void ViewerInteraction::MoveVariableObjectIndicesForCurrentSelectionPieVersion(long from, long to)
{
    RotateLegendSlots(from, to, chart.orderMaps[kOrderMapGeneral], chart.pieSliceColour, chart.pieFillPattern,
                      chart.pieSeriesByte);
}

void ViewerInteraction::MoveVariableObjectIndicesForCurrentBoxEtcSelection(long from, long to)
{
    RotateLegendSlots(from, to, chart.boxOrder, chart.boxColour, chart.boxFillPattern, chart.boxByte,
                      chart.boxFlags[1], chart.boxFlags[0], chart.boxOutlineColour);
}

void ViewerInteraction::MoveVariableObjectIndicesForCurrentGroupLegendSelection(long from, long to)
{
    RotateLegendSlots(from, to, chart.orderMaps[kOrderMapGroup]);
}

void ViewerInteraction::MoveVariableObjectIndicesForCurrentGroupLegendSelection2(long from, long to)
{
    RotateLegendSlots(from, to, chart.orderMaps[kOrderMapSecondGroup]);
}

void ViewerInteraction::MoveVariableObjectIndicesForCurrentGlobalMarkerSelection(long from, long to)
{
    RotateLegendSlots(from, to, chart.orderMaps[kOrderMapGlobalMarkers]);
}

void ViewerInteraction::MoveVariableObjectIndicesForCurrentGlobalMarkerSelection2(long from, long to)
{
    RotateLegendSlots(from, to, chart.orderMaps[kOrderMapSecondGlobalMarkers]);
}
