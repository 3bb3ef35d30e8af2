// Where the active chart's axes lie in the window, left behind by its last screen drawing,
// and whether an axis dialog can open for the chart.
//
// Rectangular charts hand their world box to BuildAxisRectangles: the plot rectangle
// (after the axis offsets) goes into the chart's zoom frame, and four 10-pixel bands
// centred on its edges plus the whole plot grown by 5 go into the window's band slots.
// Charts of other shapes register rings, quadrilaterals and segments with the application
// while they draw; PtIsInAnUnspecifiedAxisRegion tests a point against the kind each chart
// type registers. Printing and exports never touch either, so both describe the screen.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationChartPane.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <algorithm>
#include <initializer_list>

namespace {
// One offset step moves an axis by this share of its span.
constexpr double kAxisOffsetUnit = 0.002;
// Added on both sides of an edge, which gives the 10-pixel bands. Being in pixels, it does not
// change with the chart's scale.
constexpr int kBandHalfWidth = 5;

// Axis-region kinds the chart drawers register.
constexpr typeoftextbox kQuadrilateralRegion = 17;
constexpr typeoftextbox kRingRegion = 18;
constexpr typeoftextbox kHalfRingRegion = 19;
constexpr typeoftextbox kSegmentRegion = 20;

bool AxisHotRegionsIn(long value, std::initializer_list<long> set) { return std::find(set.begin(), set.end(), value) != set.end(); }

// Holds a coordinate at the 16-bit limits of a Rect field, so that a strongly zoomed box does not
// wrap to the other side of the window.
int16_t AxisHotRegionsShort(long value) { return static_cast<int16_t>(std::clamp<long>(value, -32768, 32767)); }

// The world box widened by the offsets of the four axes; a reversed axis takes the
// opposite side's offset at each end.
void WidenByTheAxisOffsets(AxisProperty* axes, double* xMin, double* yMin, double* xMax, double* yMax)
{
    // Without a description, or with one of the four axes missing, the box stays exactly as it
    // came in. No side is widened on its own.
    if (!axes) return;
    AxisPropertyItem* lowerX = axes->GetLowerXAxis();
    AxisPropertyItem* upperX = axes->GetUpperXAxis();
    AxisPropertyItem* leftY = axes->GetLeftYAxis();
    AxisPropertyItem* rightY = axes->GetRightYAxis();
    if (!lowerX || !upperX || !leftY || !rightY) return;
    // The spans are taken before any edge moves, so every offset is a share of the original box.
    // An offset of 50 on a span of 100 is 50 * 100 * 0.002 = 10 units.
    const double dx = *xMax - *xMin, dy = *yMax - *yMin;
    const double left = leftY->GetAxisOffset() * dx * kAxisOffsetUnit;
    const double right = rightY->GetAxisOffset() * dx * kAxisOffsetUnit;
    const double lower = lowerX->GetAxisOffset() * dy * kAxisOffsetUnit;
    const double upper = upperX->GetAxisOffset() * dy * kAxisOffsetUnit;
    // The X direction decides where the offsets of the two Y axes go. For a box from 0 to 100 and
    // a left offset of 10 units, a normal X axis gives an xMin of -10. A reversed one gives an
    // xMax of 110, since the left side of the plot is then the high end.
    if (lowerX->IsAxisReversed()) {
        *xMax += left;
        *xMin -= right;
    } else {
        *xMin -= left;
        *xMax += right;
    }
    // The same exchange for Y: its direction decides which end takes the offsets of the lower and
    // upper X axes.
    if (leftY->IsAxisReversed()) {
        *yMax += lower;
        *yMin -= upper;
    } else {
        *yMin -= lower;
        *yMax += upper;
    }
}

// The world box in window pixels, ordered whichever way the axes run.
Rect PixelRectOf(GraphicsPort* port, double xMin, double yMin, double xMax, double yMax)
{
    int l = 0, r = 0, t = 0, b = 0;
    // Each world edge is converted on its own. A reversed axis can bring the higher pixel first,
    // and the swaps below put that right, so callers can rely on left <= right and top <= bottom.
    port->GetIntegerCoorX(xMin, &l);
    port->GetIntegerCoorX(xMax, &r);
    port->GetIntegerCoorY(yMax, &t);
    port->GetIntegerCoorY(yMin, &b);
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    return Rect{AxisHotRegionsShort(t), AxisHotRegionsShort(l), AxisHotRegionsShort(b), AxisHotRegionsShort(r)};
}
} // namespace

void ViewerInteraction::ClearTheAxisBands()
{
    // Clears the run from the left band to the whole plot, which relies on these slots being
    // numbered without a gap and in that order.
    for (int k = kLeftAxisBand; k <= kWholePlotBand; ++k) window.axisHotRects[k] = Rect{0, 0, 0, 0};
}

void ViewerInteraction::BuildAxisRectangles(GraphicsPort* port, double xMin, double yMin, double xMax,
                                                 double yMax)
{
    // Only the active chart's screen drawing may write the bands. A print session, rendered output
    // or another chart being drawn leaves the previous bands in place.
    if (!port || printSession || drawing.renderingOutput || !drawing.drawingActiveChart) return;
    window.axisHotRects[kColumnGraphAxisRect] = Rect{0, 0, 0, 0};
    // The four limits are by-value parameters, so widening them does not reach the caller's box.
    WidenByTheAxisOffsets(drawing.currentAxis, &xMin, &yMin, &xMax, &yMax);
    const Rect p = PixelRectOf(port, xMin, yMin, xMax, yMax);
    // The chart's record takes the bare plot rectangle. The 5-pixel margin goes into the window's
    // bands alone.
    chart.axisHotRect = p;
    const int d = kBandHalfWidth;
    // For a plot with left 100, top 50, right 400 and bottom 300 this band runs from 95 to 105
    // across and from 45 to 305 down. Each band reaches 5 pixels past the corners, so neighbouring
    // bands overlap there.
    window.axisHotRects[kLeftAxisBand] = Rect{AxisHotRegionsShort(p.top - d), AxisHotRegionsShort(p.left - d), AxisHotRegionsShort(p.bottom + d), AxisHotRegionsShort(p.left + d)};
    window.axisHotRects[kRightAxisBand] =
        Rect{AxisHotRegionsShort(p.top - d), AxisHotRegionsShort(p.right - d), AxisHotRegionsShort(p.bottom + d), AxisHotRegionsShort(p.right + d)};
    window.axisHotRects[kUpperAxisBand] = Rect{AxisHotRegionsShort(p.top - d), AxisHotRegionsShort(p.left - d), AxisHotRegionsShort(p.top + d), AxisHotRegionsShort(p.right + d)};
    window.axisHotRects[kLowerAxisBand] =
        Rect{AxisHotRegionsShort(p.bottom - d), AxisHotRegionsShort(p.left - d), AxisHotRegionsShort(p.bottom + d), AxisHotRegionsShort(p.right + d)};
    window.axisHotRects[kWholePlotBand] =
        Rect{AxisHotRegionsShort(p.top - d), AxisHotRegionsShort(p.left - d), AxisHotRegionsShort(p.bottom + d), AxisHotRegionsShort(p.right + d)};
}

// Called with one side at a time, and each call registers one segment for that side: 1 lower, 2
// upper, 3 left, 4 right.
void ViewerInteraction::BuildMosaicAxisHotRect(GraphicsPort* port, int side)
{
    AxisProperty* axes = drawing.currentAxis;
    if (!port || printSession || drawing.renderingOutput || !axes || !IsTheLoadedChartTheActiveChart()) return;
    AxisPropertyItem* lowerX = axes->GetLowerXAxis();
    AxisPropertyItem* leftY = axes->GetLeftYAxis();
    if (!lowerX || !leftY) return;
    // No box is passed in, so the limits come from the lower X and left Y axes. Both must exist.
    double xMin = lowerX->GetMin(), xMax = lowerX->GetMax();
    double yMin = leftY->GetMin(), yMax = leftY->GetMax();
    window.axisHotRects[kColumnGraphAxisRect] = Rect{0, 0, 0, 0};
    WidenByTheAxisOffsets(axes, &xMin, &yMin, &xMax, &yMax);
    Rect p = PixelRectOf(port, xMin, yMin, xMax, yMax);
    CheckRectangle(&p);
    chart.axisHotRect = p;

    TextBoxStructure segment{};
    segment.type = kSegmentRegion;
    auto ends = [&segment](int x1, int y1, int x2, int y2) {
        segment.cornerX[0] = x1;
        segment.cornerY[0] = y1;
        segment.cornerX[1] = x2;
        segment.cornerY[1] = y2;
    };
    switch (side) {
    case 1: ends(p.left, p.bottom, p.right, p.bottom); break;
    case 2: ends(p.left, p.top, p.right, p.top); break;
    case 3: ends(p.left, p.top, p.left, p.bottom); break;
    case 4: ends(p.right, p.top, p.right, p.bottom); break;
    // An unknown side registers nothing, though the chart's plot rectangle has already been
    // updated above.
    default: return;
    }
    if (ApplicationChartPane* app = TheApplicationChartPane()) app->AxisDrawingMethodProvidesThisAxisRegion(&segment);
}

int ViewerInteraction::PtIsInAnUnspecifiedAxisRegion(Point* point)
{
    ApplicationChartPane* app = TheApplicationChartPane();
    // Without a point or application, or with an action button of 2 or higher selected, no region
    // is hit.
    if (!point || !app || GetSelectedActionSelButton() >= 2) return 0;
    const long type = chart.chartType;
    auto hits = [&](typeoftextbox kind) { return app->HitInProvidedType(point, kind) ? 1 : 0; };
    if (AxisHotRegionsIn(type, {4, 5, 10, 17, 31, 32, 43, 75, 79, 94, 101, 102, 128, 131, 132, 136, 137, 143}))
        return hits(kSegmentRegion);
    if (type == bxContour3DID) return hits(kQuadrilateralRegion);
    // The rose and, below, the lineament plot can be a full or a half circle, chosen by popup 3
    // and popup 1. Value 1 tests the full ring, other values the half ring.
    if (type == bxStructuralRoseID) return hits(GetPallettesPopupMenuValue(3) == 1 ? kRingRegion : kHalfRingRegion);
    if (type == bxStereoLineamentID) return hits(GetPallettesPopupMenuValue(1) == 1 ? kRingRegion : kHalfRingRegion);
    // These types are tested against two kinds, and a hit in either is enough. The segments are
    // asked only when the ring was missed.
    if (AxisHotRegionsIn(type, {42, 122, 123, 124, 141, 142})) return hits(kRingRegion) || hits(kSegmentRegion) ? 1 : 0;
    if (AxisHotRegionsIn(type, {13, 21, 22})) return hits(kRingRegion);
    return 0;
}

int ViewerDrawingLoop::CanWeOpenAxisDialogsForUnspecifiedAxisRegion()
{
    // Must agree with the type groups of OpenAxisDialogsForUnspecifiedAxisRegion. A type listed
    // here without a group there opens nothing, and a type left out goes on to the test for
    // two-dimensional charts.
    return AxisHotRegionsIn(chart.chartType, {4,   5,   10,  13,  17,  18,  21,  22,  23,  31,  32,  42,  43,  47,  75,
                                79,  94,  101, 102, 122, 123, 124, 128, 131, 132, 136, 137, 141, 142, 143})
               ? 1
               : 0;
}

int ViewerDrawingLoop::CanWeOpenAxisDialogsForBinaryAxis(int* anyTitleSetByUser, int* anyRangeSetByUser,
                                                               int* fromPlotTemplate)
{
    // The results are cleared before the first return, so they are defined even when the answer is
    // 0. Each pointer may be null.
    for (int* out : {anyTitleSetByUser, anyRangeSetByUser, fromPlotTemplate})
        if (out) *out = 0;
    if (!UsesBinaryAxisClicks()) return 0;
    // A template record answers the question by itself: its axes must exist, and the variable
    // picks below are not looked at.
    if (PlotTemplateRecord* record = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection()) {
        AxisProperty* axes = record->GetAxisProperty();
        if (!axes) return 0;
        int titles = 0, ranges = 0;
        for (AxisPropertyItem* item : {axes->GetLeftYAxis(), axes->GetLowerXAxis(), axes->GetRightYAxis(),
                                       axes->GetUpperXAxis()}) {
            // A missing axis is skipped and does not count against the chart. One axis with a user
            // title or range is enough to set the matching result.
            if (!item) continue;
            if (item->IsTitleDefinedByUser()) titles = 1;
            if (item->IsMinMaxStepDefinedByUser()) ranges = 1;
        }
        if (anyTitleSetByUser) *anyTitleSetByUser = titles;
        if (anyRangeSetByUser) *anyRangeSetByUser = ranges;
        if (fromPlotTemplate) *fromPlotTemplate = 1;
        return 1;
    }
    if (!drawing.currentAxis) return 0;
    const long type = chart.chartType;
    // The listed types need picked variables, with -1 marking an empty pick. Type 24 needs the
    // first two, while type 7 needs the third as well. Types outside the list pass as long as the
    // chart has axes.
    if (AxisHotRegionsIn(type, {7, 14, 15, 24, 25, 46, 76, 78, 82, 91, 112, 113, 115, 117, 125, 126})) {
        if (chart.picks[0] == -1 || chart.picks[1] == -1) return 0;
        if (AxisHotRegionsIn(type, {7, 14, 15, 46, 91, 112, 113, 117}) && chart.picks[2] == -1) return 0;
    }
    return 1;
}
