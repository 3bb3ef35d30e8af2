// DrawXYAxisDummy and DrawXYAxisNew: two further drawers of the four axes of a description
// that draw everything in one body, in DrawXYAxis's order (minor grids, major grids, then
// ticks, labels, title and axis line per side). The plain drawer walks from each axis's
// minimum to its maximum by adding the step; the newer one adds the minimum start and
// maximum stop, grids to the edges, the special X scale, label angles, skipping,
// staggering, shadows and main axis types on the lower X and left Y axes (linear only).
// Neither reports text boxes, searches title references or repairs steps, and both leave
// the text rotation at the last text drawn.
//
// Dotted grids use the pen pattern of a QuickDraw port (the X axes' lines rows of 0xFF and
// 0x00, the Y axes' lines 0x55 rows); on a Quartz port a dash of one pixel on and one off.
// Every walk is checked before it starts, as in DrawXYAxis.
#include "graphics/axes/draw/AxisSideSteps.h"

#include "foundation/dates/DateStrings.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "model/worksheet/VariableDescription.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace axis_draw;

namespace {

const char kSolidMask[] = "****************************************************************";
const Pattern kXGridPattern = {{0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00}};
const Pattern kYGridPattern = {{0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}};

struct OneBodyDrawer {
    GraphicsPort* port;
    AxisProperty* property;
    bool isNew;
    AxisDrawState s;
    AxisPropertyItem* items[4] = {nullptr, nullptr, nullptr, nullptr};

    OneBodyDrawer(GraphicsPort* p, AxisProperty* d, bool newer) : port(p), property(d), isNew(newer) { s.property = d; }

    AxisPropertyItem* Companion(WhichAxisAreWeGoingToDraw side) const
    {
        return IsXSide(side) ? items[kLeftYAxis] : items[kLowerXAxis];
    }
    double Lo(WhichAxisAreWeGoingToDraw side) const { return IsXSide(side) ? s.xmin : s.ymin; }
    double Hi(WhichAxisAreWeGoingToDraw side) const { return IsXSide(side) ? s.xmax : s.ymax; }
    double Step(WhichAxisAreWeGoingToDraw side) const { return IsXSide(side) ? s.xstep : s.ystep; }
    // The lower sides of the newer drawer have the extra features, on linear axes only.
    bool Featured(WhichAxisAreWeGoingToDraw side, AxisPropertyItem* item) const
    {
        return isNew && (side == kLowerXAxis || side == kLeftYAxis) && item->GetTheScaleType() != kLogAxisScale;
    }

    void Line(WhichAxisAreWeGoingToDraw side, double position)
    {
        DrawGridLineAcross(port, s, side, Companion(side), position, kSolidMask);
    }

    // Runs draw with the grid's colour, pen and (when dotted) pattern or dash; the pen
    // state of a QuickDraw port is put back afterwards.
    template <class Draw>
    void WithGridPen(WhichAxisAreWeGoingToDraw side, AxisPropertyItem* item, bool major, Draw draw)
    {
        const AxisGridType type = major ? item->GetMajorGridType() : item->GetMinorGridType();
        if (type == kNoGrid) return;
        RGBColor colour;
        if (major)
            item->GetMajorColor(&colour);
        else
            item->GetMinorColor(&colour);
        UsePen(port, colour, major ? item->GetMajorGridPenthickness() : item->GetMinorGridPenthickness());
        const bool quickDraw = port->IsPortInQuickDrawState();
        CGContextRef context = quickDraw ? nullptr : port->GetCGContextForPort();
        PenState saved;
        if (quickDraw) GetPenState(&saved);
        if (type == kDottedGrid) {
            if (quickDraw) {
                PenPat(IsXSide(side) ? &kXGridPattern : &kYGridPattern);
            } else if (context) {
                const CGFloat m = (CGFloat)port->GetPortMagnification();
                const CGFloat dash[2] = {m, m};
                CGContextSetLineDash(context, 0, dash, 2);
            }
        }
        draw();
        if (quickDraw)
            SetPenState(&saved);
        else if (context && type == kDottedGrid)
            CGContextSetLineDash(context, 0, nullptr, 0);
    }

    // Linear positions from first by step while not above last (the step added), no two
    // within a device pixel along the side.
    template <class Visit>
    void Walk(WhichAxisAreWeGoingToDraw side, double first, double last, double step, Visit visit)
    {
        if (!AxisWalkCanStart(first, last, step, "axis")) return;
        PositionPixelSpacing spacing(port, IsXSide(side));
        for (double p = first; p <= last;) {
            if (spacing.Clear(p)) visit(p);
            const double next = p + step;
            if (!(next > p)) break;
            p = next;
        }
    }

    // Minor positions of a linear axis: n between the majors from first to last, and with
    // fillOut also below first and above last up to the axis ends.
    template <class Visit>
    void MinorWalk(AxisPropertyItem* item, WhichAxisAreWeGoingToDraw side, double first, double last, bool fillOut,
                   Visit visit)
    {
        const int n = item->GetNumberOfMinorTicks();
        const double step = Step(side), m = step / (n + 1);
        if (!AxisWalkCanStart(first, last, m, "axis")) return;
        PositionPixelSpacing spacing(port, IsXSide(side));
        Walk(side, first, last, step, [&](double p) {
            double q = p;
            for (int j = 1; j <= n; ++j) {
                q = fillOut ? q + m : p + j * m;
                if (q > last) break;
                if (spacing.Clear(q)) visit(q);
            }
        });
        if (!fillOut) return;
        PositionPixelSpacing below(port, IsXSide(side)), above(port, IsXSide(side));
        if (AxisWalkCanStart(Lo(side), first, m, "axis"))
            for (double q = first - m; q >= Lo(side) && q - m < q; q -= m)
                if (below.Clear(q)) visit(q);
        if (AxisWalkCanStart(last, Hi(side), m, "axis"))
            for (double q = last + m; q <= Hi(side) && q + m > q; q += m)
                if (above.Clear(q)) visit(q);
    }

    // Minor positions k x 10^(p-1), k 2 to 9 (to 8 for labels), strictly inside the range.
    template <class Visit>
    void LogMinorWalk(WhichAxisAreWeGoingToDraw side, int firstExponent, int lastK, Visit visit)
    {
        const double lo = Lo(side), hi = Hi(side);
        const int top = (int)std::trunc(std::log10(hi));
        for (int p = firstExponent + 1; top >= p - 1; ++p) {
            const double d = std::pow(10.0, p - 1);
            for (int k = 2; k <= lastK; ++k) {
                const double v = k * d;
                if (v > lo && v < hi) visit(v);
            }
        }
    }

    int FirstLogExponent(WhichAxisAreWeGoingToDraw side) const
    {
        const double l = std::log10(Lo(side));
        if (isNew) return (int)std::trunc(l);
        return (int)(l > 0 ? std::trunc(l + 0.1) : std::trunc(l - 0.1));
    }

    void MinorGrid(WhichAxisAreWeGoingToDraw side, AxisPropertyItem* item)
    {
        if (item->GetTheScaleType() == kLogAxisScale) {
            if (!SetSideScale(port, s, side, 1)) return;
            WithGridPen(side, item, false, [&] {
                LogMinorWalk(side, (int)std::trunc(std::log10(Lo(side))), 9, [&](double v) { Line(side, v); });
            });
            return;
        }
        SetSideScale(port, s, side, 0);
        const bool lowerX = isNew && side == kLowerXAxis;
        if (lowerX && s.specialScaleForX) return;
        WithGridPen(side, item, false, [&] {
            if (lowerX)
                MinorWalk(item, side, item->GetMinStart(), item->GetMaxStop(), true, [&](double v) { Line(side, v); });
            else
                MinorWalk(item, side, Lo(side), Hi(side), false, [&](double v) { Line(side, v); });
        });
    }

    void MajorGrid(WhichAxisAreWeGoingToDraw side, AxisPropertyItem* item)
    {
        const double lo = Lo(side), hi = Hi(side), step = Step(side);
        if (isNew && side == kLowerXAxis && s.specialScaleForX) {
            SetSideScale(port, s, side, 0);
            const double* positions = property->GetPointerToLabelPositionsSpecialScaleForX();
            const int32_t count = property->NumLabelsSpecialScaleForX();
            WithGridPen(side, item, true, [&] {
                if (positions)
                    for (int32_t i = 0; i < count; ++i) Line(side, positions[i]);
            });
            return;
        }
        if (item->GetTheScaleType() == kLogAxisScale) {
            if (!SetSideScale(port, s, side, 1)) return;
            WithGridPen(side, item, true, [&] {
                const int top = (int)std::trunc(std::log10(hi));
                for (int p = (int)std::trunc(std::log10(lo)) + 1; top >= p; ++p) Line(side, std::pow(10.0, p));
            });
            return;
        }
        SetSideScale(port, s, side, 0);
        WithGridPen(side, item, true, [&] {
            if (Featured(side, item)) {
                const double start = item->GetMinStart(), stop = item->GetMaxStop();
                const double first = lo >= start ? start + step : start;
                const double last = hi <= stop ? hi - 0.5 * step : stop;
                Walk(side, first, last, step, [&](double v) { Line(side, v); });
                if (side == kLowerXAxis && item->ShouldWeDrawGridToEdges()) {
                    Line(side, lo);
                    Line(side, hi);
                }
            } else {
                Walk(side, lo + step, hi - 0.5 * step, step, [&](double v) { Line(side, v); });
            }
        });
    }

    // The label text: dates in the user's date form, anything else as the axis drawers do.
    static void LabelText(AxisPropertyItem* item, double value, char* out, size_t size)
    {
        if (item->GetPointerToVarFormat()->kind == kMenuDate) {
            Str255 text;
            GetDateStringfromDFP(value, &text);
            CopyTextWithinSize(out, size, reinterpret_cast<const char*>(text + 1), text[0]);
            return;
        }
        FormatAxisTickLabel(item, value, out, size);
    }

    // The plain placement of a label from its anchor (any angle other than 0 stands at 90).
    void PlacePlainLabel(WhichAxisAreWeGoingToDraw side, AxisPropertyItem* item, int h, int w)
    {
        const bool rotated = item->GetLabelAngle() != 0;
        const long p = port->GetPseudoPixelSize();
        switch (side) {
        case kLowerXAxis:
            if (rotated)
                port->moveR(0, Trunc(w + 0.5 * h)), port->moveR(Trunc(0.5 * h), 0);
            else
                port->moveR(0, Trunc(1.5 * h)), port->moveR(Trunc(-0.5 * w), 0);
            break;
        case kUpperXAxis:
            port->moveR(0, Trunc(-0.5 * h));
            port->moveR(rotated ? Trunc(0.5 * h) : Trunc(-0.5 * w), 0);
            break;
        case kLeftYAxis:
            if (rotated)
                port->moveR(0, Trunc(0.5 * w)), port->moveR(Trunc(-0.5 * h), 0);
            else
                port->moveR(0, Trunc(0.5 * h)), port->moveR(Trunc(-w - 0.3 * h), 0);
            break;
        default:
            if (rotated)
                port->moveR(0, Trunc(0.5 * w)), port->moveR(h + 4 * p, 0);
            else
                port->moveR(4 * p, Trunc(0.5 * h));
            break;
        }
        port->SetTextRotationAngle(rotated ? 90 : 0);
    }

    template <class SideSteps>
    void Side(WhichAxisAreWeGoingToDraw side, AxisPropertyItem* item)
    {
        const bool xSide = IsXSide(side);
        const bool logarithmic = item->GetTheScaleType() == kLogAxisScale;
        if (logarithmic) {
            if (!SetSideScale(port, s, side, 1)) return;
        } else {
            port->SetGraphicsPortInLogarithmicModeForX(0, s.xmin, s.xmax);
            port->SetGraphicsPortInLogarithmicModeForY(0, s.ymin, s.ymax);
        }
        SideSteps steps(port, s, item, Companion(side), side == kUpperXAxis || side == kRightYAxis);
        steps.reportBoxes = false;
        steps.honourLineFlags = false;
        s.maxLabelHeight = s.maxLabelWidth = s.staggerShift = 0;
        const bool featured = Featured(side, item);
        const bool special = isNew && side == kLowerXAxis && s.specialScaleForX;
        const double lo = Lo(side), hi = Hi(side), step = Step(side);
        const double first = featured ? item->GetMinStart() : lo, last = featured ? item->GetMaxStop() : hi;
        auto moveToAnchor = [&](double v) { steps.MoveToLabelAnchor(v); };

        // Ticks.
        int decades = 0;
        const double* positions = property->GetPointerToLabelPositionsSpecialScaleForX();
        const int32_t count = property->NumLabelsSpecialScaleForX();
        if (item->GetMajorTickType() != kNoTicks) steps.UseAxisPen(item->GetMajorTagPenthickness());
        auto majorTick = [&](double v) {
            if (item->GetMajorTickType() != kNoTicks) steps.Tick(v, steps.majorLength, item->GetMajorTickType());
        };
        std::vector<double> majors;
        if (special) {
            if (positions)
                for (int32_t i = 0; i < count; ++i) majorTick(positions[i]);
        } else if (logarithmic) {
            const int top = (int)std::trunc(std::log10(hi));
            for (int p = FirstLogExponent(side); top >= p; ++p) {
                const double v = std::max(lo, std::pow(10.0, p));
                majorTick(v);
                majors.push_back(v);
                ++decades;
            }
        } else {
            Walk(side, first, last, step, majorTick);
        }
        if (item->GetMinorTickType() != kNoTicks && !special) {
            steps.UseMinorPen();
            auto minorTick = [&](double v) { steps.Tick(v, steps.minorLength, item->GetMinorTickType()); };
            if (logarithmic)
                LogMinorWalk(side, FirstLogExponent(side), 9, minorTick);
            else
                MinorWalk(item, side, first, last, featured, minorTick);
        }

        // Labels.
        if (item->GetLabelState()) {
            UseLabelFont(port, item);
            SetAxisNumberFormatForItem(item);
            char text[kAxisLabelTextSize];
            using Measures = LabelMeasures::Measures;
            auto plainLabel = [&](double v) -> const Measures& {
                moveToAnchor(v);
                LabelText(item, v, text, sizeof text);
                const Measures& m = steps.labelMeasures.Of(text);
                if (m.height > s.maxLabelHeight) s.maxLabelHeight = m.height;
                if (m.width > s.maxLabelWidth) s.maxLabelWidth = m.width;
                PlacePlainLabel(side, item, m.height, m.width);
                return m;
            };
            // Every walk's labels keep apart by the one spacing rule (LabelSpacing).
            LabelSpacing walk(port, xSide);
            walk.Avoid(&s.labelBoxes);
            using Offer = typename SideSteps::Offer;
            // The label plainLabel just placed, with its measures.
            auto drawPlain = [&](const Measures& m, Offer offer, long ordinal) {
                const LabelBox box = LabelBoxAtCurrentText(port, m.width, m.height, m.descent);
                if ((offer == Offer::OnStride ? walk.Admit(ordinal, box) : walk.Clear(box)) && !walk.Rehearsing())
                    port->DrawCharStr(text);
            };
            steps.labels = &walk;
            if (special) {
                char** texts = property->GetPointerToLabelsSpecialScaleForX();
                steps.offer = Offer::ClearOfDrawn;
                if (positions && texts)
                    for (int32_t i = 0; i < count; ++i) {
                        CopyTextWithinSize(text, sizeof text, texts[i] ? texts[i] : "");
                        moveToAnchor(positions[i]);
                        steps.PlaceAndDrawLinearLabel(text, true);
                    }
            } else if (logarithmic) {
                walk.Evenly([&] {
                    s.maxLabelHeight = s.maxLabelWidth = 0;
                    long ordinal = 0;
                    for (double v : majors) {
                        const bool offered = walk.OnStride(ordinal);
                        // A rehearsal asks only where the labels it offers would stand. The
                        // drawing pass measures every decade's label: their largest sizes
                        // place the title.
                        if (offered || !walk.Rehearsing()) {
                            const Measures& measures = plainLabel(v);
                            if (offered) drawPlain(measures, Offer::OnStride, ordinal);
                        }
                        ++ordinal;
                    }
                });
                if (decades <= 2 && item->GetMinorGridType() != kNoGrid) {
                    port->SetTextSize((int)(item->GetLabelPointSize() * 0.9168));
                    LogMinorWalk(side, (int)std::trunc(std::log10(lo)), 8,
                                 [&](double v) { drawPlain(plainLabel(v), Offer::ClearOfDrawn, 0); });
                }
            } else {
                const int skip = property->ShouldWeSkipFirstAndLastLabel();
                const int every = featured ? item->GetSkipEveryWhichLabel() : 0;
                double v = skip ? first + step : first;
                LabelAnchorBounds bounds(port, xSide, lo, hi);
                steps.offer = Offer::OnStride;
                // Each pass starts from what the walk found: the labels' sizes are those the
                // drawing pass measured.
                const double from = v;
                const int staggeredBefore = steps.k;
                if (AxisWalkCanStart(v, last, step, "axis"))
                    walk.Evenly([&] {
                        v = from;
                        steps.k = staggeredBefore;
                        s.maxLabelHeight = s.maxLabelWidth = 0;
                        for (int i = 0; v <= last; ++i) {
                            const long ordinal = every == 0 ? i : i / every;
                            if ((every == 0 || i % every == 0) && walk.OnStride(ordinal) && steps.LabelNearAxis(v)) {
                                moveToAnchor(v);
                                if (!bounds.Clear(port)) {
                                    // Far beyond the axis: not drawn.
                                } else if (featured) {
                                    LabelText(item, v, text, sizeof text);
                                    steps.labelOrdinal = ordinal;
                                    steps.PlaceAndDrawLinearLabel(text);
                                } else {
                                    drawPlain(plainLabel(v), Offer::OnStride, ordinal);
                                }
                            }
                            const double next = (skip && hi <= v + 1.5 * step) ? v + 2.5 * step : v + step;
                            if (!(next > v)) break;
                            v = next;
                        }
                    });
            }
            walk.HandOver(&s.labelBoxes);
            steps.labels = nullptr;
        }

        // Title.
        if (logarithmic) SetSideScale(port, s, side, 0);
        if (item->GetTitleState()) {
            const char* title = item->GetPointerToTitle() ? item->GetPointerToTitle() : "";
            UseTitleFont(port, item);
            port->SetTextRotationAngle(xSide ? 0 : 90);
            const int ht = port->GetStringHeight(title), wt = port->GetStringWidth(title);
            int reversedX = 0, reversedY = 0;
            port->GetAxisOrientation(&reversedX, &reversedY);
            const double xRange = s.xmax - s.xmin, yRange = s.ymax - s.ymin;
            const double tx = s.titleOffsetX[side] * xRange * (reversedX ? -1 : 1);
            const double ty = s.titleOffsetY[side] * yRange * (reversedY ? -1 : 1);
            if (xSide)
                port->PortMoveto(s.xmid + tx, steps.AxisLine() + steps.outward * steps.majorLength + ty);
            else
                port->PortMoveto(steps.AxisLine() + steps.outward * steps.majorLength + tx, s.ymid + ty);
            const double Lh = s.maxLabelHeight, Lw = s.maxLabelWidth;
            const long p = port->GetPseudoPixelSize();
            const bool labels = item->GetLabelState() != 0, unrotated = item->GetLabelAngle() == 0;
            switch (side) {
            case kLowerXAxis: {
                double dy = !labels ? 1.5 * ht : unrotated ? 1.5 * Lh + 1.5 * ht : Lw + 0.5 * Lh + 1.5 * ht;
                if (featured && labels && unrotated && item->GetAlternateLabelPosition()) dy += 1.5 * Lh;
                port->moveR(Trunc(-0.5 * wt), Trunc(dy));
                break;
            }
            case kUpperXAxis:
                port->moveR(Trunc(-0.5 * wt),
                            Trunc(!labels ? -1.5 * ht : unrotated ? -(1.5 * Lh + 1.5 * ht) : -(Lw + 0.5 * Lh + 1.5 * ht)));
                break;
            case kLeftYAxis:
                port->moveR(!labels ? Trunc(-0.5 * ht) : Trunc(-Lw - 0.9 * Lh), Trunc(0.5 * wt));
                break;
            default:
                port->moveR(!labels      ? ht + 4 * p
                            : unrotated ? Trunc(Lw + (logarithmic ? 8 : 10) * p + ht)
                                        : Trunc(Lh + 8 * p + ht),
                            Trunc(0.5 * wt));
                break;
            }
            if (isNew && side == kLowerXAxis && !logarithmic)
                DrawAxisText(port, item, title, item->GetTitleShadowState());
            else
                port->DrawCharStr(title);
        }

        // Axis line.
        if (featured || special) {
            steps.MainAxisLine();
        } else {
            steps.UseAxisPen(item->GetMajorPenthickness());
            const double at = steps.AxisLine();
            if (xSide)
                DrawWorldLine(port, s.xmin, at, s.xmax, at);
            else
                DrawWorldLine(port, at, s.ymin, at, s.ymax);
        }
    }

    void Run()
    {
        CGContextRef context = (isNew && !port->IsPortInQuickDrawState()) ? port->GetCGContextForPort() : nullptr;
        if (context) Bx_CGContextSaveGState(context);
        Draw(context);
        if (context) Bx_CGContextRestoreGState(context);
    }

    void Draw(CGContextRef context)
    {
        if (!property) return;
        items[kLowerXAxis] = property->GetLowerXAxis();
        items[kUpperXAxis] = property->GetUpperXAxis();
        items[kLeftYAxis] = property->GetLeftYAxis();
        items[kRightYAxis] = property->GetRightYAxis();
        for (AxisPropertyItem* item : items)
            if (!item) return;
        if (!PrepareAxisDrawState(port, s, items)) return;
        port->SetPortIntoAxisDrawnMode(1);
        if (context) CGContextSetShouldAntialias(context, items[kLowerXAxis]->GetAxisAntialiasState() != 0);

        const WhichAxisAreWeGoingToDraw gridOrder[4] = {kLowerXAxis, kLeftYAxis, kUpperXAxis, kRightYAxis};
        for (WhichAxisAreWeGoingToDraw side : gridOrder)
            if (items[side]->GetAxisState() && FetchSideValues(s, side)) MinorGrid(side, items[side]);
        for (WhichAxisAreWeGoingToDraw side : gridOrder)
            if (items[side]->GetAxisState() && FetchSideValues(s, side)) MajorGrid(side, items[side]);
        for (WhichAxisAreWeGoingToDraw side : {kLowerXAxis, kUpperXAxis}) {
            if (items[side]->GetAxisState() && FetchSideValues(s, side)) Side<XSide>(side, items[side]);
        }
        for (WhichAxisAreWeGoingToDraw side : {kLeftYAxis, kRightYAxis}) {
            if (items[side]->GetAxisState() && FetchSideValues(s, side)) Side<YSide>(side, items[side]);
        }

        if (items[kLowerXAxis]->GetTheScaleType() == kLogAxisScale) port->SetGraphicsPortInLogarithmicModeForX(1, s.xmin, s.xmax);
        if (items[kLeftYAxis]->GetTheScaleType() == kLogAxisScale) port->SetGraphicsPortInLogarithmicModeForY(1, s.ymin, s.ymax);
        port->PenThickness(1, 1);
        port->SetPortIntoAxisDrawnMode(0);
    }
};

}  // namespace

void GraphicsPort::DrawXYAxisDummy(AxisProperty* property) { OneBodyDrawer(this, property, false).Run(); }

void GraphicsPort::DrawXYAxisNew(AxisProperty* property) { OneBodyDrawer(this, property, true).Run(); }
