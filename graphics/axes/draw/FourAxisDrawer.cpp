// DrawXYAxis: the axes of one axis description on a port, in this order:
//   1. the items' steps repaired (a step below 0.5 % of the range becomes 1 %),
//   2. the port's orientation from the items,
//   3. offset fractions, the shared label positions reset,
//   4. minor grids, then major grids (lower X, left Y, upper X, right Y),
//   5. ticks, labels, titles and axis lines per side (lower X, upper X, left Y, right Y),
//   6. the logarithmic modes of the lower X and left Y axes put back.
// A Quartz port's graphics state is saved first and restored on every way out.
//
// Grid lines run across the plot and on into the offset bands up to the offset axis lines.
// Every walk is checked before it starts (finite ends, at most 100,000 positions) and ends
// when a position does not advance, so no description read from a file can hang a drawing.
#include "graphics/axes/draw/AxisDrawHelpers.h"
#include "graphics/axes/format/AxisLabelFormat.h"

#include "foundation/platform/QuartzStateHelpers.h"

#include <cmath>

using namespace axis_draw;

namespace {

// The dotted mask marks one position in four. Both masks reach the port through DrawPolyLine at
// the end of DrawGridLineAcross.
const char kSolidGridMask[] = "****************************************************************";
const char kDottedGridMask[] = "*   *   *   *   *   *   *   *   *   *   *   *   *   *   *   *   ";

// Every type other than kDottedGrid gets the solid mask, kNoGrid included, so callers test for
// kNoGrid themselves before they draw.
const char* GridMask(AxisGridType type) { return type == kDottedGrid ? kDottedGridMask : kSolidGridMask; }


}  // namespace

// Returns 1 when the port is ready for the side's scale and 0 when it refuses the logarithmic one.
// A linear side sets its own direction only and leaves the other as it was. A logarithmic side,
// once accepted, also turns the other direction linear, so after a Y side an X axis may have lost
// its logarithmic mode; DrawXYAxis puts that back at its end.
int axis_draw::SetSideScale(GraphicsPort* port, const AxisDrawState& s, WhichAxisAreWeGoingToDraw side, int logarithmic)
{
    if (IsXSide(side)) {
        if (!logarithmic) return port->SetGraphicsPortInLogarithmicModeForX(0, s.xmin, s.xmax), 1;
        if (!port->SetGraphicsPortInLogarithmicModeForX(1, s.xmin, s.xmax)) return 0;
        port->SetGraphicsPortInLogarithmicModeForY(0, s.ymin, s.ymax);
        return 1;
    }
    if (!logarithmic) return port->SetGraphicsPortInLogarithmicModeForY(0, s.ymin, s.ymax), 1;
    if (!port->SetGraphicsPortInLogarithmicModeForY(1, s.ymin, s.ymax)) return 0;
    port->SetGraphicsPortInLogarithmicModeForX(0, s.xmin, s.xmax);
    return 1;
}

namespace {

// Colour and a square pen for one grid. The settings stay on the port until something replaces
// them; DrawXYAxis sets the thickness to 1 by 1 when it is done.
void UseGridPen(GraphicsPort* port, AxisPropertyItem* item, int major)
{
    RGBColor colour;
    if (major) {
        item->GetMajorColor(&colour);
        port->RGBForeColor(&colour);
        port->PenThickness(item->GetMajorGridPenthickness(), item->GetMajorGridPenthickness());
    } else {
        item->GetMinorColor(&colour);
        port->RGBForeColor(&colour);
        port->PenThickness(item->GetMinorGridPenthickness(), item->GetMinorGridPenthickness());
    }
}

// Decade exponents of a logarithmic walk from start to stop (both above 0).
int LastDecade(double stop) { return (int)std::trunc(std::log10(stop)); }

// On a linear scale the lines are placed in three walks: between start and stop, from start down
// to the axis minimum, and from stop up to the maximum. A logarithmic scale gets the multiples 2
// to 9 of each decade instead.
void DrawMinorGrid(GraphicsPort* port, AxisDrawState& s, WhichAxisAreWeGoingToDraw side, AxisPropertyItem* item,
                   AxisPropertyItem* companion)
{
    const bool xSide = IsXSide(side);
    const double lo = xSide ? s.xmin : s.ymin, hi = xSide ? s.xmax : s.ymax, step = xSide ? s.xstep : s.ystep;
    const int special = xSide ? s.specialScaleForX : 0;
    const char* mask = GridMask(item->GetMinorGridType());

    if (item->GetTheScaleType() != kLogAxisScale) {
        // The scale mode is set before the grid type is tested, so a side without a minor grid
        // still leaves the port in that side's mode. The other branches here and in DrawMajorGrid
        // keep the same order.
        SetSideScale(port, s, side, 0);
        if (item->GetMinorGridType() == kNoGrid || special) return;
        UseGridPen(port, item, 0);
        const double start = item->GetMinStart(), stop = item->GetMaxStop();
        const int n = item->GetNumberOfMinorTicks();
        // n minor ticks cut a major step into n + 1 parts: a step of 10 with 4 ticks gives m = 2,
        // and lines at 2, 4, 6 and 8 after a major position at 0.
        const double m = step / (n + 1);
        // The check uses m, not step, because the nested loops together visit about (stop - start)
        // / m positions. A refusal also drops the two outer walks.
        if (!AxisWalkCanStart(start, stop, m, "grid")) return;
        PositionPixelSpacing inside(port, xSide), below(port, xSide), above(port, xSide);
        for (double p = start; p <= stop;) {
            // Restarting from p at each major step keeps the rounding errors of adding m from
            // building up across the axis.
            double q = p;
            for (int j = 0; j < n; ++j) {
                q += m;
                if (q > stop) break;
                if (inside.Clear(q)) DrawGridLineAcross(port, s, side, companion, q, mask);
            }
            const double next = p + step;
            // Written as a negated comparison so that a NaN ends the walk too, as does a step too
            // small to change p.
            if (!(next > p)) break;
            p = next;
        }
        // The guard is asked from lo up to start although the loop runs downwards; the distance
        // and the number of positions are the same. With lo = 0, start = 5 and m = 1 the lines
        // fall at 4, 3, 2, 1 and 0, so the minimum itself is included.
        if (AxisWalkCanStart(lo, start, m, "grid"))
            for (double q = start - m; q >= lo; q -= m) {
                if (below.Clear(q)) DrawGridLineAcross(port, s, side, companion, q, mask);
                if (!(q - m < q)) break;
            }
        if (AxisWalkCanStart(stop, hi, m, "grid"))
            for (double q = stop + m; q <= hi; q += m) {
                if (above.Clear(q)) DrawGridLineAcross(port, s, side, companion, q, mask);
                if (!(q + m > q)) break;
            }
        return;
    }

    if (!SetSideScale(port, s, side, 1)) return;
    if (item->GetMinorGridType() == kNoGrid || special) return;
    UseGridPen(port, item, 0);
    const double start = LogWalkEnd(item->GetMinStart(), lo), stop = LogWalkEnd(item->GetMaxStop(), hi);
    const int last = LastDecade(stop);
    // tenth is the power of ten that opens the decade. From start = 1 to stop = 500, last is 2 and
    // tenth runs through 1, 10 and 100, giving 2 to 9, 20 to 90, then 200, 300 and 400. Lines on
    // start or stop are left out. No walk guard is needed, since the decimal exponents of finite
    // doubles span only some hundreds.
    for (int k = RoundToCorrectIntegerForLog(std::log10(start)) + 1; k - 1 <= last; ++k) {
        const double tenth = 0.1 * std::pow(10.0, k);
        double v = tenth + tenth;
        for (int j = 2; j <= 9; ++j, v += tenth) {
            if (v >= stop) break;
            if (v > start) DrawGridLineAcross(port, s, side, companion, v, mask);
        }
    }
}

// Three cases: positions listed by the description for a special X scale, major steps on a linear
// scale, and powers of ten on a logarithmic one. The special scale is tested first and so
// overrides the item's scale type.
void DrawMajorGrid(GraphicsPort* port, AxisDrawState& s, WhichAxisAreWeGoingToDraw side, AxisPropertyItem* item,
                   AxisPropertyItem* companion)
{
    const bool xSide = IsXSide(side);
    const double lo = xSide ? s.xmin : s.ymin, hi = xSide ? s.xmax : s.ymax, step = xSide ? s.xstep : s.ystep;
    const char* mask = GridMask(item->GetMajorGridType());

    if (xSide && s.specialScaleForX) {
        SetSideScale(port, s, side, 0);
        if (item->GetMajorGridType() == kNoGrid) return;
        UseGridPen(port, item, 1);
        const double* positions = s.property->GetPointerToLabelPositionsSpecialScaleForX();
        const int32_t count = s.property->NumLabelsSpecialScaleForX();
        // Listed positions are drawn as they come, with no spacing or range test; a null list
        // draws nothing.
        if (positions)
            for (int32_t i = 0; i < count; ++i) DrawGridLineAcross(port, s, side, companion, positions[i], mask);
        return;
    }

    if (item->GetTheScaleType() != kLogAxisScale) {
        SetSideScale(port, s, side, 0);
        if (item->GetMajorGridType() == kNoGrid) return;
        UseGridPen(port, item, 1);
        const double start = item->GetMinStart(), stop = item->GetMaxStop();
        // Lines on the axis ends are left out here. A start at or below lo moves on to the next
        // major position, and a stop at or above hi is pulled back by half a step, which also
        // absorbs rounding in p. With lo = 0, hi = 10 and major positions every 2, the limit is 9
        // and the lines are 2, 4, 6 and 8.
        double p = start <= lo ? port->GetNextMajorStepPosForAxis(item, start, step) : start;
        const double limit = stop >= hi ? hi - 0.5 * step : stop;
        if (AxisWalkCanStart(p, limit, step, "grid")) {
            PositionPixelSpacing spacing(port, xSide);
            // AxisWalkCanStart judged the walk by step, but the positions come from
            // GetNextMajorStepPosForAxis, which may move by other amounts. The count therefore
            // bounds the loop separately.
            for (int visited = 0; p <= limit && visited <= kMaxAxisWalkPositions; ++visited) {
                if (spacing.Clear(p)) DrawGridLineAcross(port, s, side, companion, p, mask);
                const double next = port->GetNextMajorStepPosForAxis(item, p, step);
                if (!(next > p)) break;
                p = next;
            }
        }
        // The two edge lines stand outside the guarded walk and its spacing test, so they are
        // drawn even when that walk was refused. Y sides have no such option here.
        if (xSide && item->ShouldWeDrawGridToEdges()) {
            DrawGridLineAcross(port, s, side, companion, lo, mask);
            DrawGridLineAcross(port, s, side, companion, hi, mask);
        }
        return;
    }

    if (!SetSideScale(port, s, side, 1)) return;
    if (item->GetMajorGridType() == kNoGrid) return;
    UseGridPen(port, item, 1);
    const double start = LogWalkEnd(item->GetMinStart(), lo), stop = LogWalkEnd(item->GetMaxStop(), hi);
    // LastDecade truncates towards zero, so below 1 it can be one decade too high: a stop of 0.05
    // gives -1, which is 0.1. The test of v against stop ends the loop in that case.
    const int last = LastDecade(stop);
    for (int e = RoundToCorrectIntegerForLog(std::log10(start)); e <= last; ++e) {
        double v = std::pow(10.0, e);
        // A power of ten short of start is moved up to it: with start = 50, an exponent of 1 gives
        // 10 and the line goes to 50.
        if (v < start) v = start;
        if (v > stop) break;
        DrawGridLineAcross(port, s, side, companion, v, mask);
    }
}

void RepairStep(AxisPropertyItem* item)
{
    // A range of 200 has a threshold of 1, so a step of 0.5 becomes 2; a zero or negative step on
    // a positive range is replaced as well. The new step is written into the item and outlives the
    // drawing.
    const double range = item->GetMax() - item->GetMin();
    if (0.005 * range > item->GetStep()) item->SetStep(range * 0.01);
}

}  // namespace

// The eight methods from here on draw one grid of one side. The state must already hold that
// side's values (FetchSideValues) and the offsets (PrepareAxisDrawState). A null item or companion
// draws nothing, and whether the axis is switched on is left to the caller.
void GraphicsPort::DrawMinorGridForLowerX(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state)
{
    if (item && companion) DrawMinorGrid(this, state, kLowerXAxis, item, companion);
}
void GraphicsPort::DrawMinorGridForUpperX(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state)
{
    if (item && companion) DrawMinorGrid(this, state, kUpperXAxis, item, companion);
}
void GraphicsPort::DrawMinorGridForLeftY(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state)
{
    if (item && companion) DrawMinorGrid(this, state, kLeftYAxis, item, companion);
}
void GraphicsPort::DrawMinorGridForRightY(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state)
{
    if (item && companion) DrawMinorGrid(this, state, kRightYAxis, item, companion);
}
void GraphicsPort::DrawMajorGridForLowerX(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state)
{
    if (item && companion) DrawMajorGrid(this, state, kLowerXAxis, item, companion);
}
void GraphicsPort::DrawMajorGridForUpperX(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state)
{
    if (item && companion) DrawMajorGrid(this, state, kUpperXAxis, item, companion);
}
void GraphicsPort::DrawMajorGridForLeftY(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state)
{
    if (item && companion) DrawMajorGrid(this, state, kLeftYAxis, item, companion);
}
void GraphicsPort::DrawMajorGridForRightY(AxisPropertyItem* item, AxisPropertyItem* companion, AxisDrawState& state)
{
    if (item && companion) DrawMajorGrid(this, state, kRightYAxis, item, companion);
}

// One grid line at a position along the side's direction.
// The companion is the left Y item for X sides, the lower X item for Y sides.
void axis_draw::DrawGridLineAcross(GraphicsPort* port, const AxisDrawState& s, WhichAxisAreWeGoingToDraw side, AxisPropertyItem* companion,
                double position, const char* mask)
{
    int reversedX = 0, reversedY = 0;
    port->GetAxisOrientation(&reversedX, &reversedY);
    if (IsXSide(side)) {
        // Offsets are fractions of the range. For Y from 0 to 50 with both offsets 0.02, the line
        // runs from -1 to 51. On a reversed axis the maximum lies at the lower side, so the ends
        // swap and it runs from 51 to -1.
        const double dy = s.ymax - s.ymin, lower = s.axisOffset[kLowerXAxis], upper = s.axisOffset[kUpperXAxis];
        const double y0 = reversedY ? companion->GetMax() + dy * lower : companion->GetMin() - dy * lower;
        const double y1 = reversedY ? companion->GetMin() - dy * upper : companion->GetMax() + dy * upper;
        port->StartStackingLineDrawingCommands(position, y0);
        port->StackNewLineNode(position, y1);
    } else {
        const double dx = s.xmax - s.xmin, left = s.axisOffset[kLeftYAxis], right = s.axisOffset[kRightYAxis];
        const double x0 = reversedX ? companion->GetMax() + dx * left : companion->GetMin() - dx * left;
        const double x1 = reversedX ? companion->GetMin() - dx * right : companion->GetMax() + dx * right;
        port->StartStackingLineDrawingCommands(x0, position);
        port->StackNewLineNode(x1, position);
    }
    port->DrawPolyLine(mask);
}

// The side values of one side into the record; 0 when the side cannot be drawn.
int axis_draw::FetchSideValues(AxisDrawState& s, WhichAxisAreWeGoingToDraw side)
{
    // One record serves all sides, and each call overwrites its ranges and steps. Fetch again
    // before drawing another side, and do not draw from the record after a 0.
    return s.property->GetAxisExtremalValuesAndStepAndMidpoints(side, &s.xmin, &s.ymin, &s.xmax, &s.ymax, &s.xstep,
                                                                &s.ystep, &s.xmid, &s.ymid);
}

// Returns 0 when all four axes are off; the port's orientation has been set by then all the same.
int axis_draw::PrepareAxisDrawState(GraphicsPort* port, AxisDrawState& s, AxisPropertyItem* items[4])
{
    AxisPropertyItem* lx = items[kLowerXAxis];
    AxisPropertyItem* ux = items[kUpperXAxis];
    AxisPropertyItem* ly = items[kLeftYAxis];
    AxisPropertyItem* ry = items[kRightYAxis];
    // The lower X and left Y items decide the direction. The opposite item does so only when the
    // first is off and its own state is exactly 1.
    const int reverseX = (!lx->GetAxisState() && ux->GetAxisState() == 1) ? ux->IsAxisReversed() : lx->IsAxisReversed();
    const int reverseY = (!ly->GetAxisState() && ry->GetAxisState() == 1) ? ry->IsAxisReversed() : ly->IsAxisReversed();
    port->AxisOrientation(reverseX ? 1 : 0, reverseY ? 1 : 0);
    if (!lx->GetAxisState() && !ux->GetAxisState() && !ly->GetAxisState() && !ry->GetAxisState()) return 0;

    const double unit = AxisOffsetUnit();
    const int honourAll = s.property->ShouldWeHonorAxisItemsEvenWhenOFF();
    for (int side = 0; side < 4; ++side) {
        AxisPropertyItem* item = items[side];
        // Zeroed before the skip because a grid line reads the offsets of both sides it runs
        // between; one that is off must add no extension.
        s.axisOffset[side] = s.titleOffsetX[side] = s.titleOffsetY[side] = s.labelOffsetX[side] = s.labelOffsetY[side] = 0;
        if (!item->GetAxisState() && !honourAll) continue;
        int tx = 0, ty = 0, lxo = 0, lyo = 0;
        item->FillInTitleOffset(&tx, &ty);
        item->FillInLabelOffset(&lxo, &lyo);
        // With a unit of 0.002, an offset of 10 becomes 0.02, or 2 % of the range.
        s.axisOffset[side] = item->GetAxisOffset() * unit;
        s.titleOffsetX[side] = tx * unit;
        s.titleOffsetY[side] = ty * unit;
        s.labelOffsetX[side] = lxo * unit;
        s.labelOffsetY[side] = lyo * unit;
    }
    s.specialScaleForX = s.property->UseSpecialScaleForX();
    s.skipFirstAndLastLabel = s.property->ShouldWeSkipFirstAndLastLabel();
    s.labelBoxes.clear();
    return 1;
}

void GraphicsPort::DrawXYAxis(AxisProperty* property)
{
    CGContextRef context = IsPortInQuickDrawState() ? nullptr : GetCGContextForPort();
    if (context) Bx_CGContextSaveGState(context);
    // Every way out goes through this, which keeps the save and restore of the context paired. A
    // new early return must do the same.
    auto leave = [&] {
        if (context) Bx_CGContextRestoreGState(context);
    };
    if (!property) return leave();

    AxisPropertyItem* lx = property->GetLowerXAxis();
    AxisPropertyItem* ly = property->GetLeftYAxis();
    AxisPropertyItem* ux = property->GetUpperXAxis();
    AxisPropertyItem* ry = property->GetRightYAxis();
    if (!lx || !ly || !ux || !ry) return leave();

    // All four items are repaired, even those switched off, and before any side values are
    // fetched.
    RepairStep(lx);
    RepairStep(ly);
    RepairStep(ux);
    RepairStep(ry);
    AxisDrawState s;
    s.property = property;
    // The order must agree with the values of the side enum, which PrepareAxisDrawState uses as
    // indexes into this array.
    AxisPropertyItem* items[4] = {lx, ux, ly, ry};
    if (!PrepareAxisDrawState(this, s, items)) return leave();

    // Switched on only after the last early return, so no path leaves the port in this mode.
    SetPortIntoAxisDrawnMode(1);
    // The lower X item decides antialiasing for all four sides, even when that axis is off.
    if (context) CGContextSetShouldAntialias(context, lx->GetAxisAntialiasState() != 0);

    // Grids: lower X, left Y, upper X, right Y; each X side with the left Y item across it,
    // each Y side with the lower X item.
    struct Side {
        WhichAxisAreWeGoingToDraw side;
        AxisPropertyItem* item;
        AxisPropertyItem* companion;
    };
    const Side gridOrder[4] = {{kLowerXAxis, lx, ly}, {kLeftYAxis, ly, lx}, {kUpperXAxis, ux, ly}, {kRightYAxis, ry, lx}};
    // Two full passes, so the major lines of every side are painted after all minor ones. The side
    // values are fetched anew in each pass because the sides share one record.
    for (const Side& g : gridOrder)
        if (g.item->GetAxisState() && FetchSideValues(s, g.side)) DrawMinorGrid(this, s, g.side, g.item, g.companion);
    for (const Side& g : gridOrder)
        if (g.item->GetAxisState() && FetchSideValues(s, g.side)) DrawMajorGrid(this, s, g.side, g.item, g.companion);

    if (!property->ShouldWeOnlyPlotTheGrids()) {
        if (lx->GetAxisState() && FetchSideValues(s, kLowerXAxis)) DrawMajorTicksAndLabelsForLowerX(lx, ly, s);
        if (ux->GetAxisState() && FetchSideValues(s, kUpperXAxis)) DrawMajorTicksAndLabelsForUpperX(ux, ly, s);
        if (ly->GetAxisState() && FetchSideValues(s, kLeftYAxis)) DrawMajorTicksAndLabelsForLeftY(ly, lx, s);
        if (ry->GetAxisState() && FetchSideValues(s, kRightYAxis)) DrawMajorTicksAndLabelsForRightY(ry, lx, s);
    }

    // Needed because drawing a logarithmic side turns the other direction linear. With both axes
    // logarithmic, only the last one handled would otherwise keep its mode for whatever is drawn
    // next.
    if (lx->GetTheScaleType() == kLogAxisScale) SetGraphicsPortInLogarithmicModeForX(1, s.xmin, s.xmax);
    if (ly->GetTheScaleType() == kLogAxisScale) SetGraphicsPortInLogarithmicModeForY(1, s.ymin, s.ymax);

    // These are fixed values, not the caller's earlier ones: a caller with another pen thickness
    // or text angle has to set it again.
    PenThickness(1, 1);
    SetTextRotationAngle(0);
    SetPortIntoAxisDrawnMode(0);
    leave();
}
