// What chart-independent code asks of the loaded chart and the page's charts: which palette
// list feeds which axis, whether a series chart draws any line, each chart's filter
// subscription, and whether the window can be seen at all.
//
// A chart's filter settings live in its chart-list record and, for the loaded chart, in the
// window's mirrors; a setter keeps both in step, so saving the loaded chart back into its
// record never undoes a change made through the record.
#include "viewer/core/ViewerDrawingLoop.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The line type that stands for no line at all; any other value counts as one to draw.
constexpr uint8_t kNoLine = 25;
const char kNoSuchChart[] = "@hjAu9k0";

bool IsOneOf(int32_t id, std::initializer_list<int32_t> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// types holds one byte per series for up to 256 of them, and later series start over: with n =
// 300, series 256 to 299 look at entries 0 to 43 again. A null table or an n of 0 or less gives 0.
int ViewerDrawingLoop::ShouldAnyLinesBeDrawn(unsigned char* types, long n)
{
    if (!types) return 0;
    for (long i = 0; i < n; ++i)
        if (types[i % 256] != kNoLine) return 1;
    return 0;
}

// Answers 1 for the same four types as the second list box's Y2 test further down, so a change to
// either set of ids concerns the other.
int ViewerDrawingLoop::TheDiagramMustRespondToThirdListBoxAsXChangeWithAxisUpdate()
{
    return IsOneOf(chart.chartType,
                   {bxBinarySeriesHorizontalDoubleY, bxHorizontalLineDiaDoubleY, bxHorizontalLineDiaDoubleYDoubleX,
                    bxBinarySeriesHorizontalDoubleYDoubleX})
        ? 1
        : 0;
}

int ViewerDrawingLoop::TheDiagramMustRespondToThirdListBoxAsYChangeWithAxisUpdate()
{
    return IsOneOf(chart.chartType,
                   {bxBinarySeriesVerticalDoubleX, bxVerticalLineDiaDoubleX, bxVerticalLineDiaDoubleXDoubleY,
                    bxBinarySeriesVerticalDoubleXDoubleY})
        ? 1
        : 0;
}

// Narrower than the third list box's Y test: the two types with both axes doubled give 0 here.
int ViewerDrawingLoop::TheDiagramMustRespondToSecondListBoxAsX2ChangeWithAxisUpdate()
{
    return IsOneOf(chart.chartType, {bxBinarySeriesVerticalDoubleX, bxVerticalLineDiaDoubleX}) ? 1 : 0;
}

int ViewerDrawingLoop::TheDiagramMustRespondToSecondListBoxAsY2ChangeWithAxisUpdate()
{
    return IsOneOf(chart.chartType,
                   {bxBinarySeriesHorizontalDoubleY, bxHorizontalLineDiaDoubleY, bxHorizontalLineDiaDoubleYDoubleX,
                    bxBinarySeriesHorizontalDoubleYDoubleX})
        ? 1
        : 0;
}

// Has three answers: 1 for yes, -1 for the types in the second set of ids, and 0 for the rest. As
// -1 is also true in a plain condition, a caller that means yes has to compare with 1.
int ViewerDrawingLoop::IsFirstListBoxX()
{
    if (IsOneOf(chart.chartType,
                {bxVerticalLineID,
                 bxYValueHistID,
                 bxBubbleScatterID,
                 bxBarAreaLineCat_Y_Value_X_Cat_ID,
                 bxPieScatterID,
                 bxContourXYID,
                 bxBinaryScatterID,
                 bxBinarySeriesVertical,
                 bxBinarySeriesVerticalDoubleX,
                 bxVerticalLineDiaDoubleX,
                 bxBoxAndWhisker,
                 bxVerticalLineDiaDoubleXDoubleY,
                 bxBinarySeriesVerticalDoubleXDoubleY,
                 bxNormalizedBarSeries,
                 bxTheDensitycatterID,
                 bxVoronoiDiagramID,
                 bxBoxAndWhiskerByGroup,
                 bxTrianglePieScatterID,
                 bxSquarePieScatterID,
                 bxLogisticRegressionChart,
                 bxBarScatterID,
                 bxWindRoseOverlappedScatterDiagram,
                 bxWindRoseStackedScatterDiagram}))
        return 1;
    if (IsOneOf(chart.chartType,
                {bxUnivariateHistHorisontalID, bxUnivariateHistverticalID, bxContourMapID,
                 bxUnivariateCategoricalHistHorisontalID, bxUnivariateCategoricalHistverticalID, bxDotPlotDiagram,
                 bxContourMapID_Thematic}))
        return -1;
    return 0;
}

// A count of 1 sends the filter methods below to the window's mirrors, whether there is no list or
// a list of one; the record is then not consulted. An empty list counts 0 and takes the lookup by
// chart number.
long ViewerDrawingLoop::GetNumberOfLiveCharts()
{
    return pages.chartList ? pages.chartList->Howmany() : 1;
}

TheViewersSwapSpaceClass* ViewerDrawingLoop::OwnerOfLiveChart(long c, bool log)
{
    TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(c);
    if (!owner && log) SendCharMessage(kNoSuchChart);
    return owner;
}

// name must have room for kFilterNameSize bytes. It is filled in even when the chart is not found,
// with "Untitled" and a return of 0, so the text alone does not tell success.
int ViewerDrawingLoop::GetNameOfFilterSubscribedByLiveChart(long c, char* name)
{
    if (!name) return 0;
    if (GetNumberOfLiveCharts() == 1) return CopyTextWithinSize(name, kFilterNameSize, mirrors.filterName), 1;
    TheViewersSwapSpaceClass* owner = OwnerOfLiveChart(c, false);
    CopyTextWithinSize(name, kFilterNameSize, owner ? owner->GetPointerToTheNameOfTheFilterWeSubscribeTo() : "Untitled");
    return owner ? 1 : 0;
}

int ViewerDrawingLoop::SetNameOfFilterSubscribedByLiveChart(long c, char* name)
{
    if (!name) return 0;
    if (GetNumberOfLiveCharts() == 1) return CopyTextWithinSize(mirrors.filterName, kFilterNameSize, name), 1;
    TheViewersSwapSpaceClass* owner = OwnerOfLiveChart(c, true);
    if (!owner) return 0;
    owner->SetNameOfTheFilterWeSubscribeTo(name);
    if (c == pages.loadedChart) CopyTextWithinSize(mirrors.filterName, kFilterNameSize, name);
    return 1;
}

int ViewerDrawingLoop::IsTheFilterActive(long c)
{
    if (GetNumberOfLiveCharts() == 1) return mirrors.filterActive;
    TheViewersSwapSpaceClass* owner = OwnerOfLiveChart(c, true);
    // A chart that is not found is logged and answered with the mirror's value.
    return owner ? owner->IsTheFilterActive() : mirrors.filterActive;
}

void ViewerDrawingLoop::SetTheFilterActiveState(long c, int on)
{
    // Brings every nonzero value to 1 before it is narrowed: a bare cast to uint8_t would turn 256
    // into 0.
    const auto flag = static_cast<uint8_t>(on ? 1 : 0);
    if (GetNumberOfLiveCharts() == 1) {
        mirrors.filterActive = flag;
        return;
    }
    TheViewersSwapSpaceClass* owner = OwnerOfLiveChart(c, true);
    if (!owner) return;
    owner->SetTheFilterActiveState(flag);
    if (c == pages.loadedChart) mirrors.filterActive = flag;
}

int ViewerDrawingLoop::ShouldWeDrawRegionsWhichMatchVariables(long c)
{
    if (GetNumberOfLiveCharts() == 1) return mirrors.drawMatchingRegions;
    TheViewersSwapSpaceClass* owner = OwnerOfLiveChart(c, true);
    return owner ? owner->ShouldWeDrawRegionsWhichMatchVariables() : mirrors.drawMatchingRegions;
}

void ViewerDrawingLoop::SetShouldWeDrawRegionsWhichMatchVariables(long c, int on)
{
    const auto flag = static_cast<uint8_t>(on ? 1 : 0);
    if (GetNumberOfLiveCharts() == 1) {
        mirrors.drawMatchingRegions = flag;
        return;
    }
    TheViewersSwapSpaceClass* owner = OwnerOfLiveChart(c, true);
    // An unknown chart changes neither a record nor the mirror.
    if (!owner) return;
    owner->SetShouldWeDrawRegionsWhichMatchVariables(flag);
    if (c == pages.loadedChart) mirrors.drawMatchingRegions = flag;
}

// Intersects the port's visible region with the content rectangle and asks whether anything is
// left. A failed region allocation gives 0, as if nothing could be seen.
int ViewerDrawingLoop::IsContentRectVisible()
{
    Rect content{};
    GetContentRect(content);
    RgnHandle visible = NewRgn();
    if (!visible) return 0;
    // Without a port the new region stays empty, so the answer is 0.
    if (GetBaseWindowPort()) GetPortVisibleRegion(GetBaseWindowPort(), visible);
    RgnHandle saved = NewRgn(), area = NewRgn();
    if (!saved || !area) {
        // One of the two later regions may have been made although the other failed, hence the
        // test before each disposal.
        for (RgnHandle r : {visible, saved, area})
            if (r) DisposeRgn(r);
        return 0;
    }
    // The clip serves as a converter: setting it to the rectangle and reading it back gives the
    // rectangle as a region. The clip found here is saved first and put back afterwards, or later
    // drawing would be cut to the content.
    GetClip(saved);
    ClipRect(&content);
    GetClip(area);
    SectRgn(visible, area, area);
    SetClip(saved);
    const int seen = EmptyRgn(area) ? 0 : 1;
    for (RgnHandle r : {visible, saved, area}) DisposeRgn(r);
    return seen;
}
