// Keeping the page's items in place when the page area on screen changes (a new scale, a
// resized window, the print settings, a page read from a file): every chart area, legend
// and free object is mapped from the old page area to the new one. Precise areas are
// mapped in doubles and rounded to their integer twins, so repeated changes do not drift;
// legends keep precise twins in memory and are mapped by them alike, onto the printer's
// page truncated as they always were.
#include "viewer/core/ViewerInteraction.h"

#include "foundation/collections/PointerList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cmath>

namespace {

constexpr int32_t kTextFrame = 10;
constexpr int32_t kChartAnchor = 100;

// The precise area re-synced with its integer twin, side by side, where it no longer
// rounds to it (the integer one was moved or sized, or its drawer sized it to its contents
// at this scale, as a text line's and a legend's do: taken whole there, the twin lost the
// precision of the item's place at every draw of a small scale, and the item crept), mapped
// and rounded back. Also when the scale grows past the largest yet: taking the precise area
// from the pixels there threw away what the pixels of a smaller scale could not hold, and a
// chart or object looked at small and then large moved by a pixel or two of the small
// scale, for good.
void MapArea(DFPRect* precise, longRect* area, const DFPRect& from, const DFPRect& to)
{
    MatchEachSideOfDFPRectIfDeviateFromNearest(precise, area);
    MapDFPRectFromOldToNewDFPRect(precise, &from, &to);
    CopyDFPRectTolongRectNearest(precise, area);
}

// A legend is mapped by its precise twin at every change: rounded from its pixels on the
// screen's changes, it moved by up to a pixel on its first trip to a small scale and back;
// truncated, a pixel toward the page's top left at every step of a window resize with the
// page fitted to it, a pixel off where it was saved in a file opened in a window of another
// size, and printed or exported at a small scale, up to a pixel of that scale off where it
// printed from 100 %.
void MapLegendPrecisely(longRect* legend, DFPRect* precise, const DFPRect& from, const DFPRect& to)
{
    if (legend->left == -1) return;
    MapArea(precise, legend, from, to);
}

// On the printer's page a legend keeps the truncated pixel it has always printed at, so a
// page prints from 100 % as it did; taken from the precise twin, it prints there from every
// other scale too. The small allowance keeps a twin that stands on a whole pixel from
// truncating to the one below through the rounding of doubles.
void MapLegendOntoThePrintersPage(longRect* legend, DFPRect* precise, const DFPRect& from, const DFPRect& to)
{
    if (legend->left == -1) return;
    MatchEachSideOfDFPRectIfDeviateFromNearest(precise, legend);
    MapDFPRectFromOldToNewDFPRect(precise, &from, &to);
    auto truncated = [](double v) { return static_cast<int32_t>(std::floor(v + 1e-9)); };
    *legend = longRect{truncated(precise->top), truncated(precise->bottom), truncated(precise->left),
                       truncated(precise->right)};
}

} // namespace

void ViewerDrawingLoop::PlatenScaleHasChanged()
{
    if (printedPageGeometry) {
        PutThePageGeometryBack(printedPageGeometry);
        printedPageGeometry = nullptr;
        return;
    }
    RemapThePage(kRemapScaleChanged, nullptr);
}

void ViewerInteraction::PlatenScaleHasChangedForResizeOnly(longRect* newWell)
{
    RemapThePage(kRemapResizeOnly, newWell);
}

void ViewerInteraction::PlatenScaleHasChangedToPrintSettings()
{
    if (printingPagesGoBack && !printedPageGeometry) printedPageGeometry = TakeANewPageGeometry();
    RemapThePage(kRemapPrintSettings, nullptr);
}

void ViewerDocumentFiles::PlatenScaleHasChangedRestoredFromFile(longRect* oldLivePrintableArea)
{
    if (oldLivePrintableArea) RemapThePage(kRemapRestoredFromFile, oldLivePrintableArea);
}

void ViewerDrawingLoop::RemapThePage(RemapKind kind, longRect* argument)
{
    // An unplaced window chart gets its default place in the new area; everything else is
    // mapped all the same, so nothing is left at its old place.
    const bool windowChartPlaced = chart.frame.left != -1;
    const longRect old = kind == kRemapRestoredFromFile ? *argument : well.livePrintableArea;
    longRect imageWell{};
    if (kind == kRemapPrintSettings)
        GetImageWellRectForPrinting(imageWell);
    else
        GetImageWellRect(imageWell);
    if (kind == kRemapResizeOnly && argument) *argument = imageWell;
    const longRect now = well.livePrintableArea;
    const bool screenChange = kind == kRemapScaleChanged || kind == kRemapResizeOnly;
    if (screenChange && old.top == now.top && old.bottom == now.bottom && old.left == now.left &&
        old.right == now.right)
        return;
    // An area that was never laid out gives no scale to map from; mapping from it would
    // blow every frame up to the integer limits.
    if (old.right <= old.left || old.bottom <= old.top) return;
    DFPRect from{}, to{};
    CopylongRectToDFPRect(&old, &from);
    CopylongRectToDFPRect(&now, &to);
    if (kind == kRemapScaleChanged) {
        well.lastPlatenChange[0] = from;
        well.lastPlatenChange[1] = to;
    }
    auto mapLegend = [&](longRect* legend, DFPRect* precise) {
        if (kind == kRemapPrintSettings)
            MapLegendOntoThePrintersPage(legend, precise, from, to);
        else
            MapLegendPrecisely(legend, precise, from, to);
    };

    if (windowChartPlaced) {
        MapArea(&mirrors.liveDiagramArea, &chart.frame, from, to);
        if (kind == kRemapScaleChanged) MapDFPRectFromOldToNewDFPRect(&well.preciseSecondArea, &from, &to);
        const bool moved = drawing.MovedBesideTheAxes(chart.legendRect[0]);
        mapLegend(&chart.legendRect[0], &mirrors.legendAreas[0]);
        if (moved) drawing.KeepMovedBesideTheAxes(chart.legendRect[0]);
        mapLegend(&chart.legendRect[1], &mirrors.legendAreas[1]);
    }
    for (long j = 0; j < HowmanyViewerLiveChartsInSwapSpace(); ++j) {
        TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(j);
        TheViewersSwapSpace* record = owner ? owner->GetPointerToViewerSwapSpace() : nullptr;
        if (!record || record->frame.left == -1) continue;
        DFPRect precise{};
        owner->GetLiveDiagramAreaDFPRect(&precise);
        MapArea(&precise, &record->frame, from, to);
        owner->SetLiveDiagramAreaDFPRect(&precise);
        const bool moved = drawing.MovedBesideTheAxes(record->legendRect[0]);
        DFPRect* legends = owner->GetPointerToLegendDFPRects();
        mapLegend(&record->legendRect[0], &legends[0]);
        if (moved) drawing.KeepMovedBesideTheAxes(record->legendRect[0]);
        mapLegend(&record->legendRect[1], &legends[1]);
    }
    if (screenChange) PurgeGraphObjectUndoStack();
    if (pages.objects)
        for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
            auto* object = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
            if (!object) continue;
            if (object->GetState() == kTextFrame) object->KillWEInstanceForTextBox();
            // Group members follow their group's frame.
            if (object->GetState() == kChartAnchor || object->IsMemberOfAGroup()) continue;
            // The object's own precise frame is mapped, as a chart's is: starting again from
            // the pixels at every change moved it by the rounding of each smaller scale.
            longRect frame = *object->GetFrame();
            DFPRect precise{};
            object->FillInDFPScalingRect(&precise);
            MapArea(&precise, &frame, from, to);
            object->SetFrame(&frame);
            object->SetDFPScalingRect(&precise);
        }
    if (screenChange) well.scaleGrew = 0;
}
