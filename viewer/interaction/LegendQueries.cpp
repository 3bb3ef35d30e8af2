// Small questions about the active chart's legends that the legend hits, the menus, the
// frame drawing and the selection share: is the first legend a colour bar, does chart 7
// put its colour bar in the second legend's place, may the colour palette ramp
// logarithmically, and which marker stands for a local-marker group.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/ObjectParameters.h"
#include "viewer/records/ChartTypeTable.h"

namespace {

// Whether chart `type` with the option pop-ups `popUp0`, `popUp1` draws a colour-bar
// legend, by chart type alone or by its options.
bool DrawsAColourBar(int32_t type, int popUp0, int popUp1, int32_t threeDColumnSubType)
{
    switch (type) {
    case 10: return threeDColumnSubType == 2 || threeDColumnSubType == 5;
    case 5: return popUp0 == 4;
    case 7: return popUp0 == 2 || popUp0 == 3;
    case 15: case 16: case 17: case 18: case 43: case 76: case 82: case 129: case 138: case 139: case 144: return true;
    case 111: return popUp0 == 1;
    case 103: return popUp0 > 1;
    case 95: return popUp0 >= 3 && popUp0 <= 8;
    case 94: return popUp1 <= 7;
    default: return false;
    }
}

int FillInSymbolFromList(SearchableBxNamedObjectList* list, int index, int* marker, int* size, RGBColor* colour,
                         SymbolMod** symbol)
{
    if (!list || index < 0 || index >= list->Howmany()) return 0;
    auto* record = static_cast<ObjectParameters*>(list->GetPointerToDataAbsolutePos(index));
    if (!record) return 0;
    const int number = static_cast<uint16_t>(GetEditableSymbol(record));
    if (marker) *marker = number;
    if (size) *size = GetEditableSymbolSize(record);
    if (colour) *colour = GetObjectSymbolColor(record);
    if (symbol) *symbol = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetSymbol(number) : nullptr;
    return 1;
}

} // namespace

int ViewerDrawingLoop::AColorBarLegendIsDrawn()
{
    if (!chart.legendOn || !chart.legendShown[0]) return 0;
    const int32_t type = chart.chartType;
    // Only the types whose answer depends on the options read the palette.
    const bool byOptions = type == bx3DScatterID || type == bxBubbleScatterID || type == bxBubbleMatrixID ||
        type == bxPointFrequencyInPolygonID || type == bxThematicPolygonChart || type == bxMosaicMatrixChart;
    const int popUp0 = byOptions ? GetPallettesPopupMenuValue(0) : 0;
    const int popUp1 = type == bxMosaicMatrixChart ? GetPallettesPopupMenuValue(1) : 0;
    return DrawsAColourBar(type, popUp0, popUp1, threeDColumnSubType) ? 1 : 0;
}

int ViewerDrawingLoop::AColorBarLegendIsDrawnAtSecondPos()
{
    if (!chart.legendOn || !chart.legendShown[1] || chart.chartType != bxBubbleScatterID) return 0;
    return GetPallettesPopupMenuValue(0) == 5 ? 1 : 0;
}

int ViewerDrawingLoop::AColorBarLegendIsDrawnAtSecondPos(TheViewersSwapSpace* state)
{
    if (!state || !state->legendOn || !state->legendShown[1] || state->chartType != bxBubbleScatterID) return 0;
    return GetPallettesPopupMenuValue(state, 0) == 5 ? 1 : 0;
}

// Counts and heights of these charts start at zero, where a logarithmic ramp has no place.
int ViewerDrawingLoop::LogRampPermittedForColorPallette()
{
    switch (chart.chartType) {
    case bxBubbleScatterID:
    case bx3DHistogramID:
    case bxContour3DID:
    case bxContour3DIDXY:
    case bxVoronoiDiagramID:
    case bxBubbleMatrixID:
    case bxHeatMapDiagram: return 0;
    default: return 1;
    }
}

int ViewerDrawingLoop::FillInSymbolForUniqueLocalObject(int index, int* marker, int* size, RGBColor* colour,
                                                              SymbolMod** symbol)
{
    return FillInSymbolFromList(chart.localMarkers[0], index, marker, size, colour, symbol);
}

int ViewerDrawingLoop::FillInSymbolForUniqueLocalObject2(int index, int* marker, int* size, RGBColor* colour,
                                                               SymbolMod** symbol)
{
    return FillInSymbolFromList(chart.localMarkers[1], index, marker, size, colour, symbol);
}
