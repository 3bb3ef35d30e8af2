#pragma once
// The tick-and-label steps of the X sides (lower and upper) and of the Y sides (left and
// right) as objects over one side of one drawing: the side's geometry (axis position,
// outward direction, tick lengths, offsets in world units) is worked out once, and the
// steps (ticks, labels, title with its reference search, axis line) are members, so the
// one-body drawers can use the label placement, title and axis line of a side as well.
// Texts are placed from a world anchor by whole device-pixel moves (y down), each product
// truncated toward zero.
#include "graphics/axes/draw/AxisDrawHelpers.h"
#include "graphics/axes/draw/LabelSpacing.h"
#include "graphics/axes/format/AxisLabelFormat.h"

#include "foundation/text/CoreText.h"
#include "platform/core/SaturatingCast.h"

#include <cmath>
#include <cstdlib>

namespace axis_draw {

constexpr double kDegrees = M_PI / 180.0;
// Toward zero as a plain conversion, but a position that is NaN or beyond the range (an
// axis far off the device, from a file's values) saturates instead of being undefined.
inline long Trunc(double v) { return SaturatingCast<long>(v); }


enum class ScaleKind { Linear, Logarithmic, Special };

// What the two sides of a direction share; Side (XSide or YSide) supplies the geometry:
// Tick, MoveToLabelAnchor, PlaceAndDrawLinearLabel, PlaceLogLabel, PlaceTitle,
// TitleSearchPosition, LabelKind, PlainAxisLine and AxisLine, and the range along the
// axis (Lo, Hi, Step).
template <class Side>
struct SideStepsBase {
    GraphicsPort* port;
    AxisDrawState& s;
    AxisPropertyItem* item;
    AxisPropertyItem* companion;
    WhichAxisAreWeGoingToDraw side;
    int reversedX = 0, reversedY = 0;
    double xRange = 0, yRange = 0;
    double outward = -1;       // the sign of the world direction away from the plot
    double majorLength = 0, minorLength = 0;
    double labelDX = 0, labelDY = 0;
    double start = 0, stop = 0;
    int k = 0;                 // staggered labels drawn so far
    bool reportBoxes = true;   // report label and title boxes to the application
    bool honourLineFlags = true;   // the item's skipped and delayed axis lines
    // The spacing of the walk being drawn (null: every label is drawn) and how the next
    // label is offered to it: on the walk's stride with its ordinal, or only clear of those
    // drawn (labels outside an even walk).
    LabelSpacing* labels = nullptr;
    enum class Offer { OnStride, ClearOfDrawn } offer = Offer::OnStride;
    long labelOrdinal = 0;
    // The measures of this side's label texts (its walks rehearse before they draw).
    LabelMeasures labelMeasures{port};

    SideStepsBase(GraphicsPort* p, AxisDrawState& state, AxisPropertyItem* drawn, AxisPropertyItem* across,
                  WhichAxisAreWeGoingToDraw which)
        : port(p), s(state), item(drawn), companion(across), side(which)
    {
        port->GetAxisOrientation(&reversedX, &reversedY);
        xRange = s.xmax - s.xmin;
        yRange = s.ymax - s.ymin;
        labelDX = s.labelOffsetX[side] * xRange * (reversedX ? -1 : 1);
        labelDY = s.labelOffsetY[side] * yRange * (reversedY ? -1 : 1);
        start = item->GetMinStart();
        stop = item->GetMaxStop();
    }
    Side& Self() { return static_cast<Side&>(*this); }

    // A tick walk from a start or stop far past the axis (from a file) goes on beyond it:
    // ticks more than the axis's own length past either end are not drawn, as labels there
    // are not (LabelAnchorBounds), so a side draws ticks bounded by its length.
    bool NearAxis(double v)
    {
        const double lo = Self().Lo(), hi = Self().Hi(), length = std::fabs(hi - lo);
        if (!std::isfinite(length)) return true;
        return v >= std::min(lo, hi) - length && v <= std::max(lo, hi) + length;
    }
    // The same for the label of a position, whose anchor stands off it by the label offset:
    // a walk's label out there is neither moved to nor measured.
    bool LabelNearAxis(double v) { return NearAxis(v + (IsXSide(side) ? labelDX : labelDY)); }

    void UseAxisPen(int thickness)
    {
        RGBColor colour;
        item->GetAxisColor(&colour);
        UsePen(port, colour, thickness);
    }
    void UseMinorPen()
    {
        RGBColor colour;
        item->GetMinorColor(&colour);
        UsePen(port, colour, item->GetMinorTagPenThickness());
    }
    // Takes the pen to a label's anchor (world coordinates). A rehearsal of the labels' walk
    // (LabelSpacing::Evenly) only places the pen: it starts no line and strokes none.
    void MovePenToLabel(double x, double y)
    {
        if (labels && labels->Rehearsing())
            port->PlacePen(x, y);
        else
            port->PortMoveto(x, y);
    }
    // Draws the label placed at the current text location unless it would touch a label
    // of its walk; true when drawn (or, in a rehearsal of the walk, when it would be).
    bool DrawLabelHere(const char* text, int h, int w)
    {
        if (labels) {
            const LabelBox box = LabelBoxAtCurrentText(port, w, h, labelMeasures.Of(text).descent);
            if (!(offer == Offer::OnStride ? labels->Admit(labelOrdinal, box) : labels->Clear(box))) return false;
            if (labels->Rehearsing()) return true;
        }
        if (reportBoxes) ReportTextBox(port, w, h, Self().LabelKind());
        DrawAxisText(port, item, text, item->GetLabelShadowState());
        return true;
    }
    void SideAxisLine()
    {
        UseAxisPen(item->GetMajorPenthickness());
        Self().PlainAxisLine(Self().AxisLine(), true);
    }

    // Ticks and labels of a linear axis: majors from start while not beyond stop by more
    // than 1 % of the step (calendar steps for extended dates), minors between them and
    // outward to the axis ends, every n-th label with the first and last left out on request,
    // and of those every k-th that keeps them apart (LabelSpacing). No tick of a walk comes
    // within a device pixel of the last one it drew (PositionPixelSpacing): up to 255 minor
    // ticks a step put tens of thousands on an axis of a few hundred pixels.
    void LinearTicksAndLabels()
    {
        const double lo = Self().Lo(), hi = Self().Hi(), step = Self().Step(), limit = stop + 0.01 * step;
        const bool walkable = AxisWalkCanStart(start, limit, step, "axis ticks");
        auto next = [&](double v) { return port->GetNextMajorStepPosForAxis(item, v, step); };
        if (item->GetMajorTickType() != kNoTicks && walkable) {
            UseAxisPen(item->GetMajorTagPenthickness());
            PositionPixelSpacing spacing(port, IsXSide(side));
            for (double v = start; v <= limit;) {
                if (spacing.Clear(v)) Self().Tick(v, majorLength, item->GetMajorTickType());
                const double n = next(v);
                if (!(n > v)) break;
                v = n;
            }
        }
        if (item->GetMinorTickType() != kNoTicks) {
            UseMinorPen();
            const int n = item->GetNumberOfMinorTicks();
            const double m = step / (n + 1);
            const AxisTickType type = item->GetMinorTickType();
            PositionPixelSpacing inside(port, IsXSide(side)), below(port, IsXSide(side)), above(port, IsXSide(side));
            if (walkable && AxisWalkCanStart(start, stop, m, "axis ticks"))
                for (double v = start; v <= limit;) {
                    double q = v;
                    for (int j = 0; j < n; ++j) {
                        q += m;
                        if (q > stop) break;
                        if (inside.Clear(q)) Self().Tick(q, minorLength, type);
                    }
                    const double nv = next(v);
                    if (!(nv > v)) break;
                    v = nv;
                }
            if (AxisWalkCanStart(lo, start, m, "axis ticks"))
                for (double q = start - m; q >= lo && q - m < q; q -= m)
                    if (below.Clear(q)) Self().Tick(q, minorLength, type);
            if (AxisWalkCanStart(stop, hi, m, "axis ticks"))
                for (double q = stop + m; q <= hi && q + m > q; q += m)
                    if (above.Clear(q)) Self().Tick(q, minorLength, type);
        }
        if (item->GetLabelState() && walkable) {
            UseLabelFont(port, item);
            SetAxisNumberFormatForItem(item);
            const int every = item->GetSkipEveryWhichLabel();
            double v = start;
            if (s.skipFirstAndLastLabel) v = next(v);
            LabelAnchorBounds bounds(port, IsXSide(side), lo, hi);
            LabelSpacing walk(port, IsXSide(side));
            walk.Avoid(&s.labelBoxes);
            labels = &walk;
            offer = Offer::OnStride;
            // Each pass starts from what the walk found: the labels' sizes are those the
            // drawing pass measured.
            const double first = v;
            const int staggeredBefore = k, heightBefore = s.maxLabelHeight, widthBefore = s.maxLabelWidth;
            walk.Evenly([&] {
                v = first;
                k = staggeredBefore;
                s.maxLabelHeight = heightBefore;
                s.maxLabelWidth = widthBefore;
                for (int i = 0; v <= limit && i <= kMaxAxisWalkPositions; ++i) {
                    const long ordinal = every == 0 ? i : i / every;
                    if ((every == 0 || i % every == 0) && walk.OnStride(ordinal) && LabelNearAxis(v)) {
                        Self().MoveToLabelAnchor(v);
                        if (bounds.Clear(port)) {
                            char text[kAxisLabelTextSize];
                            FormatAxisTickLabel(item, v, text, sizeof text);
                            labelOrdinal = ordinal;
                            Self().PlaceAndDrawLinearLabel(text);
                        }
                    }
                    double from = v;
                    if (s.skipFirstAndLastLabel && v + 1.5 * step >= hi) from = v + 1.5 * step;
                    const double nv = next(from);
                    if (!(nv > v)) break;
                    v = nv;
                }
            });
            walk.HandOver(&s.labelBoxes);
            labels = nullptr;
        }
    }

    // Ticks and labels of a logarithmic axis whose mode the port took: decades from the
    // rounded first exponent, minors 2 to 9 of each decade, and with three decades or fewer
    // minor labels 2 to 8, each drawn only when clear of every label drawn. A start or
    // stop not above 0 (or not finite) is the side's range end here.
    void LogTicksAndLabels(bool minorLabelsWanted)
    {
        const double from = LogWalkEnd(start, Self().Lo()), to = LogWalkEnd(stop, Self().Hi());
        const int p0 = RoundToCorrectIntegerForLog(std::log10(from));
        const int pmax = (int)std::trunc(std::log10(to));
        const bool majorTicks = item->GetMajorTickType() != kNoTicks;
        if (majorTicks) UseAxisPen(item->GetMajorTagPenthickness());
        int decades = 0;
        for (int p = p0; p <= pmax; ++p) {
            double v = std::pow(10.0, p);
            if (v < from) v = from;
            if (v > to) break;
            if (majorTicks) Self().Tick(v, majorLength, item->GetMajorTickType());
            ++decades;
        }
        if (item->GetMinorTickType() != kNoTicks) {
            UseMinorPen();
            for (int p = p0 + 1; p - 1 <= pmax; ++p) {
                const double d = std::pow(10.0, p - 1);
                double u = d + d;
                for (int j = 2; j <= 9; ++j, u += d) {
                    if (u >= to) break;
                    if (u > from) Self().Tick(u, minorLength, item->GetMinorTickType());
                }
            }
        }
        if (!item->GetLabelState()) return;
        UseLabelFont(port, item);
        SetAxisNumberFormatForItem(item);
        s.maxLabelHeight = s.maxLabelWidth = 0;
        const int every = item->GetSkipEveryWhichLabel();
        const int logLabels = item->GetAxisLogLabelBehavior();
        char text[kAxisLabelTextSize];
        LabelSpacing walk(port, IsXSide(side));
        walk.Avoid(&s.labelBoxes);
        labels = &walk;
        offer = Offer::OnStride;
        walk.Evenly([&] {
            s.maxLabelHeight = s.maxLabelWidth = 0;
            int i = 0;
            for (int p = p0; p <= pmax; ++p, ++i) {
                double v = std::pow(10.0, p);
                if (Side::kRaiseBeforeStopTest && v < from) v = from;
                if (v > to) break;
                if (v < from) v = from;
                labelOrdinal = every == 0 ? i : i / every;
                const bool offered = (every == 0 || i % every == 0) && walk.OnStride(labelOrdinal);
                // A rehearsal asks only where the labels it offers would stand. The drawing
                // pass measures every decade's label: their largest sizes place the title.
                if (!offered && walk.Rehearsing()) continue;
                if (logLabels) SetAxisNumberFormatForLogDecade(item, std::pow(10.0, p));
                Self().MoveToLabelAnchor(v);
                FormatAxisTickLabel(item, v, text, sizeof text);
                int h, w;
                Self().PlaceLogLabel(text, &h, &w);
                if (offered) DrawLabelHere(text, h, w);
            }
        });
        offer = Offer::ClearOfDrawn;
        if (decades > 3 || !minorLabelsWanted) {
            walk.HandOver(&s.labelBoxes);
            labels = nullptr;
            return;
        }
        port->SetTextSize((int)(0.9168 * item->GetLabelPointSize()));
        for (int p = p0 + 1; p - 1 <= pmax; ++p) {
            if (logLabels) SetAxisNumberFormatForLogDecade(item, std::pow(10.0, p - 1));
            const double d = std::pow(10.0, p - 1);
            double u = d + d;
            for (int j = 2; j <= 8; ++j, u += d) {
                if (u >= to) break;
                if (u <= from) continue;
                Self().MoveToLabelAnchor(u);
                FormatAxisTickLabel(item, u, text, sizeof text);
                int h, w;
                Self().PlaceLogLabel(text, &h, &w);
                DrawLabelHere(text, h, w);
            }
        }
        walk.HandOver(&s.labelBoxes);
        labels = nullptr;
    }

    // The title reference rule after the title's moves: record where the title stands, or
    // in mode 1 move its offset across the axis one unit at a time towards the reference
    // point (at most to +-100, never more than one step past it), then mode 0.
    void ApplyTitleReferenceRule(ScaleKind kind, int ht, int wt)
    {
        long at = Self().TitleSearchPosition();
        const long r = item->GetTitleReferencePoint();
        if (item->GetTitleReferenceMode() != 1) {
            item->SetTitleReferencePoint((int32_t)at);
            return;
        }
        if (r == at) {
            item->SetTitleReferenceMode(0);
            return;
        }
        int direction = 0, previousOffset = 0;
        long previous = 0;
        for (int pass = 0; pass < 202; ++pass) {
            int x = 0, y = 0;
            item->FillInTitleOffset(&x, &y);
            const int stepDirection = Side::kOffsetRaisesPosition == (r > at) ? 1 : -1;
            int& searched = Side::kSearchesX ? x : y;
            searched += stepDirection;
            if (searched > 100 || searched < -100) break;
            item->SetTitleOffset((short)x, (short)y);
            const bool turned = direction != 0 && direction != stepDirection;
            if (!turned) direction = stepDirection;
            Self().PlaceTitle(kind, searched, ht, wt);
            at = Self().TitleSearchPosition();
            if (turned) {
                if (std::labs(previous - r) < std::labs(at - r)) {
                    Self().PlaceTitle(kind, previousOffset, ht, wt);
                    at = Self().TitleSearchPosition();
                }
                break;
            }
            previousOffset = searched;
            previous = at;
            if (at == r) break;
        }
        item->SetTitleReferencePoint((int32_t)at);
        item->SetTitleReferenceMode(0);
    }
};

struct XSide : SideStepsBase<XSide> {
    static constexpr bool kSearchesX = false;            // the title search moves the y offset
    static constexpr bool kOffsetRaisesPosition = false;  // a larger offset: a smaller device y
    static constexpr bool kRaiseBeforeStopTest = true;
    bool upper;
    double axisY = 0;          // the height of the axis line

    XSide(GraphicsPort* p, AxisDrawState& state, AxisPropertyItem* drawn, AxisPropertyItem* leftY, bool isUpper)
        : SideStepsBase(p, state, drawn, leftY, isUpper ? kUpperXAxis : kLowerXAxis), upper(isUpper)
    {
        const double lowerOffset = s.axisOffset[kLowerXAxis] * yRange, upperOffset = s.axisOffset[kUpperXAxis] * yRange;
        if (!upper) {
            axisY = reversedY ? companion->GetMax() + lowerOffset : companion->GetMin() - lowerOffset;
            outward = reversedY ? 1 : -1;
        } else {
            axisY = reversedY ? companion->GetMin() - upperOffset : companion->GetMax() + upperOffset;
            outward = reversedY ? -1 : 1;
        }
        majorLength = yRange * item->GetMajorTickLength() * 0.01;
        minorLength = yRange * item->GetMinorTickLength() * 0.01;
    }

    double Lo() const { return s.xmin; }
    double Hi() const { return s.xmax; }
    double Step() const { return s.xstep; }
    long TitleSearchPosition()
    {
        long h = 0, v = 0;
        port->FillInCurrentDeviceCoordinates(&h, &v);
        return v;
    }
    double AxisLine() const { return axisY; }
    int LabelKind() const { return upper ? 7 : 3; }
    int TitleKind() const { return upper ? 5 : 1; }

    void Tick(double v, double length, AxisTickType type) { if (NearAxis(v)) DrawXTick(port, v, axisY, -outward * length, type); }
    void MoveToLabelAnchor(double v) { this->MovePenToLabel(v + labelDX, axisY + outward * majorLength + labelDY); }

    // Measures a label text, updating H, W and T; answers h, w and the width of "A".
    void Measure(const char* text, int* h, int* w, int* wa)
    {
        const LabelMeasures::Measures& m = labelMeasures.Of(text);
        *h = m.height;
        *w = m.width;
        *wa = labelMeasures.Of("A").width;
        s.staggerShift = (int)Trunc(1.5 * *h);
        if (*h > s.maxLabelHeight) s.maxLabelHeight = *h;
        if (*w > s.maxLabelWidth) s.maxLabelWidth = *w;
    }

    // Places a linear or special-scale label from its anchor by its angle and draws it.
    void PlaceAndDrawLinearLabel(const char* text, bool special = false)
    {
        int h, w, wa;
        Measure(text, &h, &w, &wa);
        const double angle = item->GetLabelAngle(), b = std::fabs(angle);
        const bool alternate = item->GetAlternateLabelPosition() != 0;
        bool staggered = false;
        if (!upper) {
            if (angle == 90) {
                port->moveR(0, Trunc(w + 0.5 * h));
                port->moveR(Trunc(0.5 * h), 0);
            } else if (angle == -90) {
                port->moveR(0, wa);
                port->moveR(Trunc(-0.5 * h), 0);
            } else if (angle == 0) {
                port->moveR(0, (alternate && (k & 1)) ? Trunc(1.5 * h + s.staggerShift) : Trunc(1.5 * h));
                port->moveR(Trunc(-0.5 * w), 0);
                staggered = alternate;
            } else if (angle < 0) {
                const double lift = h * std::sin((angle + 90) * kDegrees);
                port->moveR(0, special ? Trunc(wa + lift) : Trunc(0.5 * h + lift));
                port->moveR(Trunc(-0.5 * h), 0);
            } else {
                port->moveR(Trunc(0.5 * h), special ? wa : Trunc(0.5 * h));
                port->moveR(0, Trunc(w * std::sin(b * kDegrees)));
                port->moveR(Trunc(-w * std::cos(b * kDegrees)), 0);
                port->moveR(0, Trunc(wa * std::cos(b * kDegrees)));
            }
        } else {
            if (angle == 90) {
                port->moveR(Trunc(0.5 * h), Trunc(-0.5 * h));
            } else if (angle == -90) {
                port->moveR(Trunc(-0.5 * h), Trunc(-0.5 * h - w));
            } else if (angle == 0) {
                if (alternate) {
                    port->moveR(0, (k & 1) ? Trunc(-0.5 * h - s.staggerShift) : Trunc(-0.5 * h));
                    port->moveR(Trunc(-0.5 * w), 0);
                    staggered = true;
                } else {
                    port->moveR(Trunc(-0.5 * w), Trunc(-0.5 * h));
                }
            } else if (angle < 0) {
                const double a = (angle + 90) * kDegrees;
                port->moveR(Trunc(-w * std::sin(a)), Trunc(-0.5 * h - w * std::cos(a)));
            } else {
                port->moveR(0, Trunc(-0.5 * h));
            }
        }
        port->SetTextRotationAngle(angle);
        if (DrawLabelHere(text, h, w) && staggered) ++k;
    }

    // Places a logarithmic label (rotated labels stand at 90 degrees); answers its measures.
    void PlaceLogLabel(const char* text, int* h, int* w)
    {
        int wa;
        Measure(text, h, w, &wa);
        const bool rotated = item->GetLabelAngle() != 0;
        if (!upper) {
            if (rotated) {
                port->moveR(0, Trunc(*w + 0.5 * *h));
                port->moveR(Trunc(0.5 * *h), 0);
            } else {
                port->moveR(0, Trunc(1.5 * *h));
                port->moveR(Trunc(-0.5 * *w), 0);
            }
        } else {
            port->moveR(0, Trunc(-0.5 * *h));
            port->moveR(rotated ? Trunc(0.5 * *h) : Trunc(-0.5 * *w), 0);
        }
        port->SetTextRotationAngle(rotated ? 90 : 0);
    }

    // The relative moves of the title from its anchor.
    void TitleMoves(ScaleKind kind, int ht, int wt)
    {
        const double angle = item->GetLabelAngle(), sinb = std::sin(std::fabs(angle) * kDegrees);
        const bool labels = item->GetLabelState() != 0, alternate = item->GetAlternateLabelPosition() != 0;
        const long centre = Trunc(-0.5 * wt);
        const double H = s.maxLabelHeight, W = s.maxLabelWidth;
        if (!upper) {
            if (!labels) {
                port->moveR(centre, kind == ScaleKind::Special ? 2L * ht : Trunc(1.5 * ht));
            } else if (angle == 0) {
                if (kind != ScaleKind::Logarithmic && alternate) port->moveR(0, s.staggerShift);
                port->moveR(centre, Trunc(1.5 * H + (kind == ScaleKind::Special ? 2.0 : 1.5) * ht));
            } else {
                port->moveR(centre, Trunc((kind == ScaleKind::Logarithmic ? 2.0 : 3.0) * ht + W * sinb));
            }
        } else {
            if (kind == ScaleKind::Special) {
                port->moveR(centre, -ht);
            } else if (!labels) {
                port->moveR(centre, kind == ScaleKind::Logarithmic ? Trunc(-1.5 * ht) : -ht);
            } else if (angle == 0) {
                if (kind == ScaleKind::Logarithmic) {
                    port->moveR(centre, Trunc(-(1.5 * H + 1.5 * ht)));
                } else {
                    if (alternate) port->moveR(0, -s.staggerShift);
                    port->moveR(centre, Trunc(-2.0 * ht));
                }
            } else {
                port->moveR(centre, kind == ScaleKind::Logarithmic ? Trunc(-(W + 0.5 * H + 1.5 * ht))
                                                                    : Trunc(-(2 * ht + W * sinb)));
            }
        }
    }

    void PlaceTitle(ScaleKind kind, int storedOffsetY, int ht, int wt)
    {
        const double tx = s.titleOffsetX[side] * xRange * (reversedX ? -1 : 1);
        const double ty = storedOffsetY * AxisOffsetUnit() * yRange * (reversedY ? -1 : 1);
        port->PortMoveto(s.xmid + tx, axisY + outward * majorLength + ty);
        TitleMoves(kind, ht, wt);
    }

    // The title with the reference search of a linear or logarithmic axis, or the plain
    // placement of the special scale.
    void DrawTitle(ScaleKind kind)
    {
        if (!item->GetTitleState()) return;
        const char* title = item->GetPointerToTitle() ? item->GetPointerToTitle() : "";
        UseTitleFont(port, item);
        port->SetTextRotationAngle(0);
        const int ht = port->GetStringHeight(title), wt = port->GetStringWidth(title);
        int storedX = 0, storedY = 0;
        item->FillInTitleOffset(&storedX, &storedY);
        PlaceTitle(kind, storedY, ht, wt);
        if (upper && kind == ScaleKind::Special) {
            item->SetTitleReferencePoint((int32_t)TitleSearchPosition());
        } else if (kind != ScaleKind::Special) {
            ApplyTitleReferenceRule(kind, ht, wt);
        }
        ReportTextBox(port, wt, ht, TitleKind());
        DrawAxisText(port, item, title, item->GetTitleShadowState());
    }

    // A horizontal axis line at y from xmin to xmax, stored for later when the item delays
    // its lines (slot of the side), left out when it skips them.
    void PlainAxisLine(double y, bool mayDelay)
    {
        if (honourLineFlags && item->GetAxisSkipLineState()) return;
        if (honourLineFlags && mayDelay && item->GetDelayedAxisLineDrawingState()) {
            RGBColor colour;
            item->GetAxisColor(&colour);
            port->StoreAxisLineForDelayedDraw(s.xmin, y, s.xmax, y, item->GetMajorPenthickness(), &colour,
                                              item->GetAxisAntialiasState(), side);
            return;
        }
        DrawWorldLine(port, s.xmin, y, s.xmax, y);
    }

    void ArrowHead(double y)
    {
        RGBColor colour;
        item->GetAxisColor(&colour);
        const double dx = 0.04 * xRange, dy = 0.04 * yRange;
        FillTriangle(port, &colour, s.xmax + 0.9 * dx, y, s.xmax - 0.1 * dx, y - dy, s.xmax - 0.1 * dx, y + dy);
    }

    // The axis line of a linear lower axis or of the special scale, by the main axis type.
    void MainAxisLine()
    {
        UseAxisPen(item->GetMajorPenthickness());
        const int type = item->GetMainAxisType();
        const double lo = companion->GetMin(), hi = companion->GetMax();
        const double fixed = item->GetAxisFixedPosition();
        switch (type) {
        case 1: PlainAxisLine(axisY, true); break;
        case 2: PlainAxisLine((lo <= 0 && 0 <= hi) ? 0.0 : axisY, false); break;
        case 4: PlainAxisLine((lo <= fixed && fixed <= hi) ? fixed : axisY, false); break;
        case 3:
        case 5: {
            const double at = type == 3 ? 0.0 : fixed;
            if (lo <= at && at <= hi) {
                PlainAxisLine(at, false);
                ArrowHead(at);
            } else {
                PlainAxisLine(axisY, false);
            }
            break;
        }
        default: break;
        }
    }

    void Special()
    {
        port->SetGraphicsPortInLogarithmicModeForX(0, s.xmin, s.xmax);
        port->SetGraphicsPortInLogarithmicModeForY(0, s.ymin, s.ymax);
        if (upper) {
            SideAxisLine();
            if (s.specialScaleForX == 2) DrawTitle(ScaleKind::Special);
            return;
        }
        const double* positions = s.property->GetPointerToLabelPositionsSpecialScaleForX();
        char** texts = s.property->GetPointerToLabelsSpecialScaleForX();
        const int32_t count = s.property->NumLabelsSpecialScaleForX();
        if (item->GetMajorTickType() != kNoTicks && positions) {
            UseAxisPen(item->GetMajorTagPenthickness());
            for (int32_t i = 0; i < count; ++i) Tick(positions[i], majorLength, item->GetMajorTickType());
        }
        if (item->GetLabelState() && positions && texts) {
            UseLabelFont(port, item);
            // The special scale's marks stand unevenly: each is drawn when clear of those
            // drawn before it.
            LabelSpacing marks(port, true);
            marks.Avoid(&s.labelBoxes);
            labels = &marks;
            offer = Offer::ClearOfDrawn;
            for (int32_t i = 0; i < count; ++i) {
                char text[kAxisLabelTextSize];
                CopyTextWithinSize(text, sizeof text, texts[i] ? texts[i] : "");
                MoveToLabelAnchor(positions[i]);
                PlaceAndDrawLinearLabel(text, true);
            }
            marks.HandOver(&s.labelBoxes);
            labels = nullptr;
        }
        DrawTitle(ScaleKind::Special);
        MainAxisLine();
    }

    void Linear()
    {
        port->SetGraphicsPortInLogarithmicModeForX(0, s.xmin, s.xmax);
        port->SetGraphicsPortInLogarithmicModeForY(0, s.ymin, s.ymax);
        LinearTicksAndLabels();
        DrawTitle(ScaleKind::Linear);
        if (upper)
            SideAxisLine();
        else
            MainAxisLine();
    }

    void Logarithmic()
    {
        if (!port->SetGraphicsPortInLogarithmicModeForX(1, s.xmin, s.xmax)) return;
        LogTicksAndLabels(item->GetMinorTickType() != kNoTicks);
        port->SetGraphicsPortInLogarithmicModeForX(0, s.xmin, s.xmax);
        DrawTitle(ScaleKind::Logarithmic);
        SideAxisLine();
    }

    void Draw()
    {
        port->SetGraphicsPortInLogarithmicModeForY(0, s.ymin, s.ymax);
        s.maxLabelHeight = s.maxLabelWidth = s.staggerShift = 0;
        k = 0;
        if (s.specialScaleForX)
            Special();
        else if (item->GetTheScaleType() == kLogAxisScale)
            Logarithmic();
        else
            Linear();
    }
};



struct YSide : SideStepsBase<YSide> {
    static constexpr bool kSearchesX = true;             // the title search moves the x offset
    static constexpr bool kOffsetRaisesPosition = true;  // a larger offset: a larger device x
    static constexpr bool kRaiseBeforeStopTest = false;
    bool right;
    double axisX = 0;          // the x of the axis line

    YSide(GraphicsPort* p, AxisDrawState& state, AxisPropertyItem* drawn, AxisPropertyItem* lowerX, bool isRight)
        : SideStepsBase(p, state, drawn, lowerX, isRight ? kRightYAxis : kLeftYAxis), right(isRight)
    {
        const double leftOffset = s.axisOffset[kLeftYAxis] * xRange, rightOffset = s.axisOffset[kRightYAxis] * xRange;
        if (!right) {
            axisX = reversedX ? companion->GetMax() + leftOffset : companion->GetMin() - leftOffset;
            outward = reversedX ? 1 : -1;
        } else {
            axisX = reversedX ? companion->GetMin() - rightOffset : companion->GetMax() + rightOffset;
            outward = reversedX ? -1 : 1;
        }
        majorLength = xRange * item->GetMajorTickLength() * 0.01;
        minorLength = xRange * item->GetMinorTickLength() * 0.01;
    }

    double Lo() const { return s.ymin; }
    double Hi() const { return s.ymax; }
    double Step() const { return s.ystep; }
    long TitleSearchPosition()
    {
        long h = 0, v = 0;
        port->FillInCurrentDeviceCoordinates(&h, &v);
        return h;
    }
    double AxisLine() const { return axisX; }
    int LabelKind() const { return right ? 15 : 11; }
    int TitleKind() const { return right ? 13 : 9; }

    void Tick(double v, double length, AxisTickType type) { if (NearAxis(v)) DrawYTick(port, v, axisX, -outward * length, type); }
    void MoveToLabelAnchor(double v) { this->MovePenToLabel(axisX + outward * majorLength + labelDX, v + labelDY); }

    void Measure(const char* text, int* h, int* w, bool linear)
    {
        const LabelMeasures::Measures& m = labelMeasures.Of(text);
        *h = m.height;
        *w = m.width;
        if (linear) s.staggerShift = (int)Trunc(1.5 * *h);
        if (*h > s.maxLabelHeight) s.maxLabelHeight = *h;
        if (*w > s.maxLabelWidth) s.maxLabelWidth = *w;
    }

    // The special scale is the X axes' only; the flag is taken for one calling form.
    void PlaceAndDrawLinearLabel(const char* text, bool /*special*/ = false)
    {
        int h, w;
        Measure(text, &h, &w, true);
        const double a = item->GetLabelAngle(), b = std::fabs(a);
        const bool alternate = item->GetAlternateLabelPosition() != 0;
        const bool odd = alternate && (k & 1);
        bool counts = false;
        if (!right) {
            if (a == 90) {
                port->moveR(0, Trunc(0.5 * w));
                port->moveR(Trunc(-0.5 * h), 0);
                counts = alternate;
            } else if (a == -90) {
                port->moveR(0, Trunc(-0.5 * w));
                port->moveR(Trunc(-1.5 * h), 0);
                counts = alternate;
            } else if (a == 0) {
                port->moveR(0, Trunc(0.5 * h));
                port->moveR(Trunc(-w - 0.3 * h), 0);
            } else if (a < 0) {
                port->moveR(Trunc(-(w * std::cos(b * kDegrees) + h * std::sin(b * kDegrees))), 0);
                port->moveR(0, Trunc(-w * std::sin(b * kDegrees)));
            } else {
                port->moveR(Trunc(-w * std::cos(a * kDegrees)), 0);
                port->moveR(0, Trunc(w * std::sin(a * kDegrees)));
                // Clear of the tick end: half the width of an "A".
                port->moveR(Trunc(-0.5 * labelMeasures.Of("A").width), 0);
            }
            if (counts && odd) port->moveR(-s.staggerShift, 0);
        } else {
            if (a == 90) {
                port->moveR(odd ? Trunc(1.5 * h + s.staggerShift) : Trunc(1.5 * h), Trunc(0.5 * w));
                counts = alternate;
            } else if (a == -90) {
                port->moveR(Trunc(0.5 * h), 0);
                port->moveR(odd ? s.staggerShift : 0, Trunc(-0.5 * w));
                counts = alternate;
            } else if (a == 0) {
                port->moveR(Trunc(0.5 * h), Trunc(0.5 * h));
            } else if (a < 0) {
                port->moveR(Trunc(0.5 * h), Trunc(0.5 * h * std::cos(a * kDegrees)));
            } else {
                port->moveR(Trunc(0.5 * h + h * std::sin(a * kDegrees)), Trunc(0.5 * h * std::cos(a * kDegrees)));
            }
        }
        port->SetTextRotationAngle(a);
        if (DrawLabelHere(text, h, w) && counts) ++k;
    }

    void PlaceLogLabel(const char* text, int* h, int* w)
    {
        Measure(text, h, w, false);
        const bool rotated = item->GetLabelAngle() != 0;
        if (!right) {
            if (rotated) {
                port->moveR(0, Trunc(0.5 * *w));
                port->moveR(Trunc(-0.5 * *h), 0);
            } else {
                port->moveR(0, Trunc(0.5 * *h));
                port->moveR(Trunc(-*w - 0.3 * *h), 0);
            }
        } else {
            if (rotated) {
                port->moveR(0, Trunc(0.5 * *w));
                port->moveR(2L * *h, 0);
            } else {
                port->moveR(Trunc(0.3 * *h), Trunc(0.5 * *h));
            }
        }
        port->SetTextRotationAngle(rotated ? 90 : 0);
    }

    void TitleMoves(ScaleKind kind, int ht, int wt)
    {
        const bool logarithmic = kind == ScaleKind::Logarithmic;
        const double b = std::fabs(item->GetLabelAngle());
        const bool labels = item->GetLabelState() != 0;
        const bool staggerNear90 = item->GetAlternateLabelPosition() && std::fabs(b - 90) < 1.1;
        const double H = s.maxLabelHeight, W = s.maxLabelWidth;
        const long down = Trunc(0.5 * wt);
        if (!right) {
            if (!labels)
                port->moveR(Trunc(-0.5 * ht), down);
            else if (logarithmic)
                port->moveR(Trunc(-W - 0.9 * H), down);
            else if (b == 0)
                port->moveR((long)(-W - H), down);
            else {
                port->moveR(Trunc(-W * std::cos(b * kDegrees) - 1.5 * H - H * std::sin(b * kDegrees)), down);
                if (staggerNear90) port->moveR(-s.staggerShift, 0);
            }
        } else {
            if (!labels)
                port->moveR(ht + 4L * port->GetPseudoPixelSize(), down);
            else if (item->GetLabelAngle() == 0)
                port->moveR((long)(W + 2 * H), down);
            else {
                port->moveR(Trunc(W * std::cos(b * kDegrees) + 2.5 * H + H * std::sin(b * kDegrees)), down);
                if (!logarithmic && staggerNear90) port->moveR(s.staggerShift, 0);
            }
        }
    }

    void PlaceTitle(ScaleKind kind, int storedOffsetX, int ht, int wt)
    {
        const double tx = storedOffsetX * AxisOffsetUnit() * xRange * (reversedX ? -1 : 1);
        const double ty = s.titleOffsetY[side] * yRange * (reversedY ? -1 : 1);
        port->PortMoveto(axisX + outward * majorLength + tx, s.ymid + ty);
        TitleMoves(kind, ht, wt);
    }

    void DrawTitle(ScaleKind kind)
    {
        if (!item->GetTitleState()) return;
        const char* title = item->GetPointerToTitle() ? item->GetPointerToTitle() : "";
        UseTitleFont(port, item);
        port->SetTextRotationAngle(90);
        const int ht = port->GetStringHeight(title), wt = port->GetStringWidth(title);
        int storedX = 0, storedY = 0;
        item->FillInTitleOffset(&storedX, &storedY);
        PlaceTitle(kind, storedX, ht, wt);
        ApplyTitleReferenceRule(kind, ht, wt);
        ReportTextBox(port, wt, ht, TitleKind());
        DrawAxisText(port, item, title, item->GetTitleShadowState());
    }

    void PlainAxisLine(double x, bool mayDelay)
    {
        if (honourLineFlags && item->GetAxisSkipLineState()) return;
        if (honourLineFlags && mayDelay && item->GetDelayedAxisLineDrawingState()) {
            RGBColor colour;
            item->GetAxisColor(&colour);
            port->StoreAxisLineForDelayedDraw(x, s.ymin, x, s.ymax, item->GetMajorPenthickness(), &colour,
                                              item->GetAxisAntialiasState(), side);
            return;
        }
        DrawWorldLine(port, x, s.ymin, x, s.ymax);
    }

    void ArrowHead(double x)
    {
        RGBColor colour;
        item->GetAxisColor(&colour);
        const double dy = 0.04 * yRange, dx = 0.04 * xRange;
        FillTriangle(port, &colour, x, s.ymax + 0.9 * dy, x - dx, s.ymax - 0.1 * dy, x + dx, s.ymax - 0.1 * dy);
    }

    void MainAxisLine()
    {
        UseAxisPen(item->GetMajorPenthickness());
        const int type = item->GetMainAxisType();
        const double lo = companion->GetMin(), hi = companion->GetMax(), fixed = item->GetAxisFixedPosition();
        if (type == 1) {
            PlainAxisLine(axisX, true);
        } else if (type >= 2 && type <= 5) {
            const double at = (type == 2 || type == 3) ? 0.0 : fixed;
            const bool inside = lo <= at && at <= hi;
            PlainAxisLine(inside ? at : axisX, false);
            if (inside && (type == 3 || type == 5)) ArrowHead(at);
        }
    }

    void Linear()
    {
        port->SetGraphicsPortInLogarithmicModeForY(0, s.ymin, s.ymax);
        port->SetGraphicsPortInLogarithmicModeForX(0, s.xmin, s.xmax);
        LinearTicksAndLabels();
        DrawTitle(ScaleKind::Linear);
        if (right)
            SideAxisLine();
        else
            MainAxisLine();
    }

    void Logarithmic()
    {
        if (!port->SetGraphicsPortInLogarithmicModeForY(1, s.ymin, s.ymax)) return;
        port->SetGraphicsPortInLogarithmicModeForX(0, s.xmin, s.xmax);
        // The right axis's minor labels follow its minor grid, the left one's its minor ticks.
        LogTicksAndLabels(right ? item->GetMinorGridType() != kNoGrid : item->GetMinorTickType() != kNoTicks);
        port->SetGraphicsPortInLogarithmicModeForY(0, s.ymin, s.ymax);
        DrawTitle(ScaleKind::Logarithmic);
        SideAxisLine();
    }

    void Draw()
    {
        port->SetGraphicsPortInLogarithmicModeForX(0, s.xmin, s.xmax);
        s.maxLabelHeight = s.maxLabelWidth = s.staggerShift = 0;
        k = 0;
        if (item->GetTheScaleType() == kLogAxisScale)
            Logarithmic();
        else
            Linear();
    }
};

}  // namespace axis_draw
