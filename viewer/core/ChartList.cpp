// The chart list of a page: access by position, the two shuffles between the loaded chart
// and its owner, the copy of the series tables, reordering and overlaying.
#include "viewer/core/ViewerDrawingLoop.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

// A page without a chart list reports 0, not 1, although a chart may be loaded. Callers that need
// at least two charts therefore treat both cases alike.
long ViewerDrawingLoop::HowmanyViewerLiveChartsInSwapSpace()
{
    return pages.chartList ? pages.chartList->Howmany() : 0;
}

// Every access by position goes through this range test. A negative index, one past the end or a
// missing list all give null, which callers must handle.
TheViewersSwapSpaceClass* ViewerDrawingLoop::GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(long index)
{
    if (!pages.chartList || index < 0 || index >= pages.chartList->Howmany()) return nullptr;
    return static_cast<TheViewersSwapSpaceClass*>(pages.chartList->GetItem(static_cast<int32_t>(index)));
}

TheViewersSwapSpace* ViewerDrawingLoop::GetPointerToLiveCharsDataBlocktNo(long index)
{
    TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(index);
    return owner ? owner->GetPointerToViewerSwapSpace() : nullptr;
}

// Stores the loaded chart in its owner: first the mirrored properties, then the record fields. It
// must stay the exact counterpart of ShuffleInThisChartFromChartList; a property handled in only
// one of them would be lost or carried over to the next chart. The index is not compared with the
// loaded chart, so the caller must name the right owner.
void ViewerDrawingLoop::ShuffleOutCurrentChartToChartList(long index)
{
    TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(index);
    if (!owner) return;
    ViewerChartMirrors& m = mirrors;
    owner->SetTheFilterActiveState(m.filterActive);
    owner->SetShouldWeDrawRegionsWhichMatchVariables(m.drawMatchingRegions);
    owner->SetNameOfTheFilterWeSubscribeTo(m.filterName);
    owner->SetBarSeriesAxisProperties(&m.barSeriesAxis);
    owner->SetErrorbarParameters(m.errorBars);
    owner->SetChartSpecificVariableProperties(m.variableProperties);
    owner->SetLiveDiagramAreaDFPRect(&m.liveDiagramArea);
    owner->SetLegendDFPRects(m.legendAreas);
    owner->Set_TheDepotOf_DFP_longs_colors(&m.depot);
    owner->Set_TheDotPlotCache(&m.dotPlotCache);
    owner->SetTheManualContourAttributesForMatrix(&m.manualContour);
    owner->SetPieAxisLineAndFontProperty(&m.pieAxis);
    // Opacities outside 0 to 1 keep the owner's value.
    owner->SetOpaqnessValues(m.opacities[0], m.opacities[1], m.opacities[2], m.opacities[3], m.opacities[4]);
    owner->Set_PieOfsets(m.pieOffsets[0], m.pieOffsets[1]);
    // The owner expects an array of table pointers, so one is built that points at the mirror's
    // own tables.
    short* markers[kMarkerTableCount];
    for (int k = 0; k < kMarkerTableCount; ++k) markers[k] = m.markerTables[k];
    owner->SetVersion2Extras(&m.colourLegendExtras, m.groupNames, &m.backdropColour, m.backdropChoice, m.rocFont,
                             m.qualityControl[0], m.qualityControl[1], m.qualityControl[2], m.qualityControl[3],
                             m.mosaicTitles[0], m.mosaicTitles[1], m.mosaicTitles[2], m.mosaicTitles[3], markers,
                             m.extrasText, m.spiderOrder, m.markerGroupVariable);
    if (TheViewersSwapSpace* record = owner->GetPointerToViewerSwapSpace())
        CopyViewersSwapSpaceShuffleFields(&chart, record);
}

// Overwrites the mirrors and the loaded record with those of the given chart. Nothing is saved
// first, so changes to the chart loaded until now must be shuffled out beforehand if they are to
// survive. An index without an owner leaves everything as it was.
void ViewerDrawingLoop::ShuffleInThisChartFromChartList(long index)
{
    TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(index);
    if (!owner) return;
    ViewerChartMirrors& m = mirrors;
    m.filterActive = static_cast<uint8_t>(owner->IsTheFilterActive());
    m.drawMatchingRegions = static_cast<uint8_t>(owner->ShouldWeDrawRegionsWhichMatchVariables());
    // Copies the full size of the mirror's buffer and not just up to the terminator, so the
    // owner's name buffer must be at least that long.
    std::memcpy(m.filterName, owner->GetPointerToTheNameOfTheFilterWeSubscribeTo(), sizeof m.filterName);
    owner->GetBarSeriesAxisProperties(&m.barSeriesAxis);
    m.errorBars = owner->GetErrorbarParameters();
    m.variableProperties = owner->GetChartSpecificVariableProperties();
    owner->GetLiveDiagramAreaDFPRect(&m.liveDiagramArea);
    owner->GetLegendDFPRects(m.legendAreas);
    owner->Get_TheDepotOf_DFP_longs_colors(&m.depot);
    owner->Get_TheDotPlotCache(&m.dotPlotCache);
    owner->GetTheManualContourAttributesForMatrix(&m.manualContour);
    owner->GetThePieAxisLineAndFontProperty(&m.pieAxis);
    owner->GetOpaqnessValues(&m.opacities[0], &m.opacities[1], &m.opacities[2], &m.opacities[3], &m.opacities[4]);
    owner->Get_PieOfsets(&m.pieOffsets[0], &m.pieOffsets[1]);
    // Here the same pointer array works the other way: the owner writes through it straight into
    // the mirror's marker tables.
    short* markers[kMarkerTableCount];
    for (int k = 0; k < kMarkerTableCount; ++k) markers[k] = m.markerTables[k];
    owner->GetVersion2Extras(&m.colourLegendExtras, &m.groupNames, &m.backdropColour, &m.backdropChoice, &m.rocFont,
                             m.qualityControl[0], m.qualityControl[1], m.qualityControl[2], m.qualityControl[3],
                             &m.mosaicTitles[0], &m.mosaicTitles[1], &m.mosaicTitles[2], &m.mosaicTitles[3], markers,
                             m.extrasText, &m.spiderOrder, &m.markerGroupVariable);
    TheViewersSwapSpace* record = owner->GetPointerToViewerSwapSpace();
    if (!record) return;
    CopyViewersSwapSpaceShuffleFields(record, &chart);
    // Set last, after the record has been copied, so that loadedChart names the chart whose fields
    // are now in chart. The active chart is a separate setting and does not change here.
    pages.loadedChart = static_cast<int32_t>(index);
}

void ViewerDrawingLoop::ShuffleBackActiveLiveChartFromChartList()
{
    ShuffleInThisChartFromChartList(pages.activeChart);
}

int ViewerDrawingLoop::CopyBaseMemoryLineEtcPropertiesToThisBlock(TheViewersSwapSpace* record)
{
    if (!record) return 0;
    // The loaded record already holds its own values, so copying it onto itself counts as success
    // without any work.
    if (record == &chart) return 1;
    // The series tables: everything before the contour attributes and the six tables from
    // the thematic shorts to the Z-map colours; the reserved tables stay.
    std::unique_ptr<TheViewersSwapSpace> keep(NewZeroedViewersSwapSpace());
    // The backup is made before the record is touched, so a failed allocation returns 0 with the
    // record unchanged.
    if (!keep) return 0;
    *keep = *record;
    CopyViewersSwapSpaceShuffleFields(&chart, record);
    // The three offsets cut the record into four pieces. The first and third keep the values just
    // copied, the second and fourth are restored from the backup. This depends on the order of the
    // fields: moving one across a boundary changes whether it is copied, and placing
    // thematicShorts before contour would make the subtracted length wrap to a huge number.
    const size_t seriesEnd = offsetof(TheViewersSwapSpace, contour);
    const size_t thematicStart = offsetof(TheViewersSwapSpace, thematicShorts);
    const size_t thematicEnd = offsetof(TheViewersSwapSpace, colourScaleTitle);
    auto* to = reinterpret_cast<uint8_t*>(record);
    const auto* old = reinterpret_cast<const uint8_t*>(keep.get());
    // Everything outside the two ranges goes back to what the record held.
    std::memcpy(to + seriesEnd, old + seriesEnd, thematicStart - seriesEnd);
    std::memcpy(to + thematicEnd, old + thematicEnd, sizeof(TheViewersSwapSpace) - thematicEnd);
    return 1;
}

void ViewerDrawingLoop::CopyBaseMemoryLineEtcPropertiesToThisBlock_Virtual(void* record)
{
    CopyBaseMemoryLineEtcPropertiesToThisBlock(static_cast<TheViewersSwapSpace*>(record));
}

// Each entry names the old position of the chart that moves to that place, and the array must hold
// one entry for every chart in the list. With the order 2, 0, 1 the chart at 2 comes first. Chart
// groups need no update, because they store unique ids and not positions.
void ViewerDrawingLoop::ReOrderTheLiveCharts(long* newOrder)
{
    if (!pages.chartList || !newOrder) return;
    const int32_t n = pages.chartList->Howmany();
    // Every position must occur once; an entry outside the list is refused as well.
    std::vector<int> seen(static_cast<size_t>(n), 0);
    for (int32_t k = 0; k < n; ++k)
        if (newOrder[k] >= 0 && newOrder[k] < n) seen[static_cast<size_t>(newOrder[k])] = 1;
    // With n entries, a repeated position must leave another one out. For three charts the order
    // 0, 0, 2 never marks position 1 and is refused before anything has changed.
    for (int32_t k = 0; k < n; ++k)
        if (!seen[static_cast<size_t>(k)] || newOrder[k] < 0 || newOrder[k] >= n) {
            SendCharMessage("@B 9 999");
            Core_Sys_Beep(100);
            return;
        }
    // The active chart must be followed to its new place. With the order 2, 0, 1 and chart 0
    // active, the match is at k = 1, so the new active position is 1.
    int32_t newActive = -1;
    for (int32_t k = 0; k < n; ++k)
        if (newOrder[k] == pages.activeChart) newActive = k;
    if (newActive < 0) {
        SendCharMessage("@B a 9 999");
        Core_Sys_Beep(100);
        return;
    }
    // All owners are collected before the list is replaced, so a missing one ends the call with
    // the old order intact.
    std::vector<void*> owners(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        owners[static_cast<size_t>(k)] = pages.chartList->GetItem(static_cast<int32_t>(newOrder[k]));
        if (!owners[static_cast<size_t>(k)]) return;
    }
    auto* list = new (std::nothrow) VoidPointerStack;
    if (!list) return;
    for (void* owner : owners)
        if (!list->Push(owner)) {
            delete list;
            return;
        }
    // The old list goes only once the new one is complete. The owners are not deleted with it;
    // they live on in the new list.
    delete pages.chartList;
    pages.chartList = list;
    // Both positions are set to the active chart, so the active chart should also be the loaded
    // one when this method is called.
    pages.activeChart = pages.loadedChart = newActive;
}

// Gives all listed charts the frame of the first one. Every position is checked before the first
// write, so a single bad one leaves all frames unchanged.
void ViewerDrawingLoop::OverLayTheChartsInList(long count, long* positions)
{
    if (!positions || count <= 0) return;
    for (long k = 0; k < count; ++k)
        if (!GetPointerToLiveCharsDataBlocktNo(positions[k])) return;
    const longRect frame = GetPointerToLiveCharsDataBlocktNo(positions[0])->frame;
    for (long k = 1; k < count; ++k) {
        GetPointerToLiveCharsDataBlocktNo(positions[k])->frame = frame;
        // The loaded copy of the active chart has a frame of its own, which must follow the record
        // or the two would disagree.
        if (positions[k] == pages.activeChart) chart.frame = frame;
    }
}
