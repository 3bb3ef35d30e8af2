// Drawing the loaded chart's fitted curves inside its frame, and the colours of fitted
// lines and belts, where the viewer's colour theme has the last word.
//
// Stages of DrawCurveFits:
//   1. entry: nothing without fitting on and at least one fit; the frame in pixels, moved
//      inwards by the axes' pens, becomes the clip (an empty intersection draws nothing);
//   2. straight lines, pass 1: filled confidence belts (bands or major-axis ellipses);
//   3. straight lines, pass 2: belt outlines, then the line across the whole frame;
//   4. splines, Fourier smoothings and least-squares curves over their data's range (user
//      functions over the frame's);
//   5. end: pen 1 in the default text colour, clip and Quartz state restored.
// Every sampling loop stops when x no longer advances (a step below the spacing of doubles,
// or an infinite frame) and after its sample count, so no frame keeps it running.
#include "viewer/core/ViewerDrawingLoop.h"
#include "viewer/services/CurveFitHolder.h"
#include "numerics/fit/FFTTrend.h"
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/fit/LinearTrend.h"
#include "viewer/services/FrameClip.h"
#include "viewer/services/LookDefaults.h"

#include "app/application/ApplicationColourThemes.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "prefs/themes/ColorThemes.h"

#include <algorithm>
#include <cmath>

namespace {

// These three index themeOverrides; the legend slot below indexes a colour theme's own switches
// and colours instead.
constexpr int kRegressionLineOverride = 0;
constexpr int kConfidenceOutlineOverride = 1;
constexpr int kConfidenceFillOverride = 2;
constexpr int kLegendOutlineThemeSlot = 8;
constexpr int kNoLineType = 25;
// A double, so the step sizes divided by it stay fractional.
constexpr double kCurveSteps = 300;
constexpr long kEllipsePoints = 64;
constexpr double kDegreesPerRadian = 57.29577951308232;

// Compared with a trend's kind. Least-squares lines get confidence bands and major-axis lines get
// ellipses; GetConfidenceDefs reports no belt for the other two.
enum TrendMethod { kLeastSquares = 0, kThroughOrigin = 1, kMajorAxis = 2, kReducedMajorAxis = 3 };

// Calls f(x) at from, from + step, ... while x < to (x <= to when inclusive); also stops
// when x does not advance and after `limit` samples.
template <class F>
void Sample(double from, double to, double step, bool inclusive, long limit, F f)
{
    long k = 0;
    for (double x = from; inclusive ? x <= to : x < to;) {
        f(x);
        // Counted after the call, so f runs at most limit + 1 times: a limit of 302 allows 303
        // samples, enough for the 301 points of 300 steps plus one from rounding.
        if (++k > limit) break;
        const double next = x + step;
        // Written as a negation so that a NaN, for which every comparison is false, ends the loop
        // too. At infinity, x + step equals x and also stops here.
        if (!(next > x)) break;
        x = next;
    }
}

// The same walking down from `from` while x >= to.
template <class F>
void SampleDown(double from, double to, double step, long limit, F f)
{
    long k = 0;
    for (double x = from; x >= to;) {
        f(x);
        if (++k > limit) break;
        const double next = x - step;
        if (!(next < x)) break;
        x = next;
    }
}

// The slope may be non-finite or the undefined marker. Callers test this before using slope * a +
// intercept, which has no meaning for such a line.
bool IsVertical(const LinearTrendObject* t)
{
    return !std::isfinite(t->slope) || t->slope == UNDEFINED_VALUE;
}

// One line of a fit, as a polyline in a dash mask (a fit with its own look) or as plain
// moves and lines; points are (x, y) in fit space, swapped for orientation 2.
class FitLine {
public:
    // Nothing is stroked until the object is destroyed, so its scope must end before the pen is
    // changed for something else. The port must outlive it.
    FitLine(GraphicsPort* port, bool swap, const char* mask, bool polyline, bool hidden)
        : port(port), swap(swap), mask(mask), polyline(polyline), hidden(hidden)
    {
    }
    void Point(double x, double y)
    {
        if (hidden) return;
        // With swap set, a point at 3 along the independent axis and 7 along the dependent one
        // goes to the port as x = 7, y = 3.
        if (swap) std::swap(x, y);
        // The first point opens the path and later ones extend it, so a line that gets no points
        // leaves the port alone.
        if (first) {
            if (polyline)
                port->StartStackingLineDrawingCommands(x, y);
            else
                port->PortMoveto(x, y);
            first = false;
        } else if (polyline) {
            port->StackNewLineNode(x, y);
        } else {
            port->Drawto(x, y);
        }
    }
    ~FitLine()
    {
        // Without a first point no polyline was started, so there is nothing to finish.
        if (hidden || first) return;
        if (polyline)
            port->DrawPolyLine(mask);
        else
            port->FlushPort();
    }

private:
    GraphicsPort* port;
    bool swap, first = true;
    const char* mask;
    bool polyline, hidden;
};

const char* DashMask(int lineType)
{
    if (!TheGlobalApplicationClass || lineType < 1) return nullptr;
    // Line types count from 1 and the table from 0: type 1 takes entry 0. Lower types, or a run
    // without an application object, give a null mask.
    return TheApplicationDrawingResources()->GetPointerToLineTypeCharArray(lineType - 1);
}

} // namespace

double ViewerDrawingLoop::GetConfidencePercentLevelFromPopupValue(int code)
{
    // Codes 0 and 5 both mean 95, code 3 means 90, and a code outside 0 to 7 falls back to 95, so
    // callers need no range check.
    static const double percent[] = {95, 85, 87.5, 90, 92.5, 95, 97.5, 99};
    return code >= 0 && code < 8 ? percent[code] : 95;
}

// Decides whether a trend's belt is outlined and filled, and at which confidence code. The outputs
// are zeroed first, so a null trend or a kind without a belt reads as nothing shown.
void ViewerDrawingLoop::GetConfidenceDefs(LinearTrendObject* trend, int* shown, int* filled, int* code)
{
    *shown = *filled = *code = 0;
    if (!trend || trend->kind == kThroughOrigin || trend->kind == kReducedMajorAxis) return;
    // Code 255 in the trend means that it has no belt settings of its own and follows the chart's.
    // There the fill needs two settings on together; a trend's own fill depends on one.
    if (trend->confidenceLevelCode == 255) {
        const Curve_Fit_Parameters& s = chart.curveFit;
        *shown = s.showBelt;
        *filled = s.showSecondBelt && s.fittedCurveStep;
        *code = s.confidenceLevelCode;
    } else {
        *shown = trend->showBand;
        *filled = trend->showSecondBand;
        *code = trend->confidenceLevelCode;
    }
}

void ViewerDrawingLoop::SetRGBColorForRegressionLine(GraphicsPort* port, RGBColor* colour)
{
    const ThemeOverride& o = themeOverrides[kRegressionLineOverride];
    // An override that is on replaces the caller's colour whatever its source, be it the fit's own
    // look or the chart's settings.
    port->RGBForeColor(o.on ? &o.colour : colour);
}

void ViewerDrawingLoop::SetRGBColorForConfidenceOutline(GraphicsPort* port, RGBColor* colour)
{
    port->RGBForeColor(GetPointerToRelevantConfidenceOutlineColor(colour));
}

void ViewerDrawingLoop::SetRGBColorForConfidenceFill(GraphicsPort* port, RGBColor* colour)
{
    port->RGBForeColor(GetPointerToRelevantConfidenceFillColor(colour));
}

void ViewerDrawingLoop::ChangeColorOfRGBColModForConfidenceFill(RGBColMod* mod, RGBColor* colour)
{
    if (mod) mod->ChangeColor(GetPointerToRelevantConfidenceFillColor(colour));
}

// Returns either the override's own colour or the caller's pointer, not a copy. The caller's
// colour must outlive the result, and a write through the result would change the override for
// later drawing.
RGBColor* ViewerDrawingLoop::GetPointerToRelevantConfidenceOutlineColor(RGBColor* colour)
{
    ThemeOverride& o = themeOverrides[kConfidenceOutlineOverride];
    return o.on ? &o.colour : colour;
}

RGBColor* ViewerDrawingLoop::GetPointerToRelevantConfidenceFillColor(RGBColor* colour)
{
    ThemeOverride& o = themeOverrides[kConfidenceFillOverride];
    return o.on ? &o.colour : colour;
}

RGBColor* ViewerDrawingLoop::GetPointerToLegendItemOutlineColor()
{
    // Static so that the returned pointer stays valid when no application object supplies the
    // shared colour.
    static RGBColor headless{0, 0, 0};
    RGBColor* shared = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetLegendOutlineColor() : &headless;
    *shared = legendItemOutlineColour;
    // The colour was first set to the viewer's own; a theme then replaces it only if one is chosen
    // (-1 is none), its record is found and its switch for this slot is on. Each call rewrites the
    // one shared colour, so a pointer kept from an earlier call sees the new value.
    if (TheGlobalApplicationClass && window.colourTheme != -1)
        if (ViewerColorThemeRecord* theme = TheApplicationColourThemes()->GetPointerToColorThemeNo(window.colourTheme))
            if (theme->switches[kLegendOutlineThemeSlot]) *shared = theme->colours[kLegendOutlineThemeSlot];
    return shared;
}

void ViewerDrawingLoop::DrawCurveFits(double xMin, double xMax, double yMin, double yMax, GraphicsPort* port,
                                           int orientation)
{
    // Set before the early returns, so the request counts as served even when there is nothing to
    // draw.
    drawing.curveFitsServed = 1;
    HolderForAssembliesOfDifferentCurveFits* fits = chart.curveFits;
    Curve_Fit_Parameters& s = chart.curveFit;
    if (!port || !s.curveFitOn || !fits) return;
    if (fits->numberOfLinearTrends + fits->numberOfSplines + fits->numberOfRegressions +
            fits->numberOfFFTTrends <= 0)
        return;
    // Number of segments for a straight line. On linear axes it stays straight and 4 are plenty;
    // on a logarithmic axis it bends and needs as many as a curve.
    const double divisor = port->AreThereAnyLogarithmicAxisInvolved() ? 300 : 4;

    // ---- 1. the frame, inside the axes' pens, as the clip
    int h1 = 0, v1 = 0, h2 = 0, v2 = 0;
    port->GetIntegerCoordinates(xMin, yMin, &h1, &v1);
    port->GetIntegerCoordinates(xMax, yMax, &h2, &v2);
    // Edges are worked out as long and narrowed only when the Rect is built, so a frame far
    // outside the 16-bit range is cut to its limits instead of wrapping round.
    auto clamp16 = [](long v) { return static_cast<int16_t>(std::clamp(v, -32767L, 32767L)); };
    long left = std::min(h1, h2), right = std::max(h1, h2), top = std::min(v1, v2), bottom = std::max(v1, v2);
    if (AxisProperty* axes = drawing.currentAxis) {
        const double m = port->GetPortMagnification();
        // Pixels to move the left and top edges inwards. A pen of 4 at magnification 1 gives 4 -
        // (4 - 1) / 2 = 3, the division being whole-number. A missing axis or a thickness of 255
        // gives 1, the minimum. The literals are 1L because all returns of the lambda must have
        // one type.
        auto leading = [&](AxisPropertyItem* item) {
            if (!item || item->GetMajorPenthickness() == 255) return 1L;
            long t = static_cast<long>(item->GetMajorPenthickness() * m);
            long inset = t - (t - 1) / 2;
            return inset < 1 ? 1L : inset;
        };
        // The right and bottom edges use a slightly smaller inset: the same pen of 4 gives 4 - 1.1
        // * 1 = 2.9, cut to 2, again with a minimum of 1.
        auto trailing = [&](AxisPropertyItem* item) {
            if (!item || item->GetMajorPenthickness() == 255) return 1L;
            long t = static_cast<long>(item->GetMajorPenthickness() * m);
            long inset = static_cast<long>(t - 1.1 * ((t - 1) / 2));
            return inset < 1 ? 1L : inset;
        };
        left += leading(axes->GetLeftYAxis());
        top += leading(axes->GetUpperXAxis());
        right -= trailing(axes->GetRightYAxis());
        bottom -= trailing(axes->GetLowerXAxis());
    }
    Rect frame{clamp16(top), clamp16(left), clamp16(bottom), clamp16(right)};
    FrameClip clip(this, port, &frame, true);
    if (!clip.ok || clip.empty) return;

    RGBColor settingsColour = s.curveColor;
    auto settingsPen = [&] {
        port->PenThickness(s.penThickness, s.penThickness);
        SetRGBColorForRegressionLine(port, &settingsColour);
    };
    // A fully defined look sets thickness and colour; a fit with neither a look nor a colour of
    // its own falls back to the chart's settings. It is called again after belt drawing to undo
    // the belt's pen.
    auto ownPen = [&](GeneralLineAndConfidenceBeltProperty& look) {
        if (look.propertiesDefined) {
            port->PenThickness(look.linePenThickness, look.linePenThickness);
            SetRGBColorForRegressionLine(port, &look.lineColor);
        } else if (look.colorDefined) {
            SetRGBColorForRegressionLine(port, &look.lineColor);
        } else {
            settingsPen();
        }
    };
    // A line in the fit's look: its line type's dashes (none for type 25) or plain lines.
    auto line = [&](GeneralLineAndConfidenceBeltProperty& look, bool swap) {
        // Only a fully defined look brings dashes or hides the line. The returned FitLine has no
        // points yet, so its creation draws nothing.
        const bool own = look.propertiesDefined;
        return FitLine(port, swap, own ? DashMask(look.lineType) : nullptr, own, own && look.lineType == kNoLineType);
    };
    auto beltLine = [&](GeneralLineAndConfidenceBeltProperty& look, bool swap) {
        const bool own = look.propertiesDefined;
        return FitLine(port, swap, own ? DashMask(look.beltLineType) : nullptr, own,
                       own && look.beltLineType == kNoLineType);
    };
    settingsPen();

    // Only orientation 2 swaps the axes. Everything below computes in fit space and leaves the
    // exchange to FitLine or to the polygon's node helper.
    const bool swapped = orientation == 2;
    // Fit space: the independent variable runs along a, the dependent along b.
    const double aMin = swapped ? yMin : xMin, aMax = swapped ? yMax : xMax;
    // sa is the step for curves and bands, la the step for straight lines. Both are 0 when the
    // frame has no extent along a.
    const double sa = (aMax - aMin) / kCurveSteps, la = (aMax - aMin) / divisor;
    // Two samples above the step count, so that rounding in the repeated additions does not cut a
    // curve short.
    const long curveLimit = static_cast<long>(kCurveSteps) + 2;
    const long lineLimit = static_cast<long>(divisor) + 2;
    // Once set, it ends every remaining loop in stages 2 to 4, not just the current one; stage 5
    // still runs and resets the pen.
    bool stop = false;

    // Angle in degrees of the line as drawn. With swapped axes it is taken from the line's ends at
    // yMin and yMax: slope 2 and intercept 0 over y from 0 to 10 give x from 0 to 20, so atan(10 /
    // 20), about 26.6, where the unswapped angle is about 63.4. A vertical fit then lies flat at
    // 0, and a flat one stands at 90.
    auto ellipseAngle = [&](LinearTrendObject* t) {
        if (!swapped) return IsVertical(t) ? 90.0 : std::atan(t->slope) * kDegreesPerRadian;
        if (IsVertical(t)) return 0.0;
        const double x0 = t->slope * yMin + t->intercept, x1 = t->slope * yMax + t->intercept;
        if (x0 == x1) return 90.0;
        return std::atan((yMax - yMin) / (x1 - x0)) * kDegreesPerRadian;
    };
    auto ellipseCentre = [&](LinearTrendObject* t, double* cx, double* cy) {
        *cx = swapped ? t->yMean : t->xMean;
        *cy = swapped ? t->xMean : t->yMean;
    };
    // A trend needs a successful fit and some spread in both variables; data with a single x or a
    // single y value is passed over in both passes.
    auto usable = [&](LinearTrendObject* t) {
        return t && !t->failed && t->xMaximum != t->xMinimum && t->yMaximum != t->yMinimum;
    };

    // ---- 2. filled belts
    for (long i = 0; !stop && i < fits->numberOfLinearTrends; ++i) {
        LinearTrendObject* t = fits->linearTrends ? fits->linearTrends[i] : nullptr;
        if (!t) continue;
        GeneralLineAndConfidenceBeltProperty& look = t->lineLook;
        ownPen(look);
        int shown = 0, filled = 0, code = 0;
        GetConfidenceDefs(t, &shown, &filled, &code);
        if (!usable(t)) continue;
        if (orientation < 0 || orientation > 2) continue;
        // A band needs a value at each a, which a vertical line cannot give. The major-axis
        // ellipse only needs an angle, so it goes on.
        if (IsVertical(t) && t->kind != kMajorAxis) continue;
        // A zero step means a frame without extent, in which no other trend could be drawn either.
        if (sa == 0 || la == 0) {
            stop = true;
            break;
        }
        if (!shown) continue;
        const double p = GetConfidencePercentLevelFromPopupValue(code);
        if (!filled) continue;
        RGBColor fill = look.propertiesDefined ? look.beltFillColor : s.beltFillColor;
        if (look.propertiesDefined) {
            port->PenThickness(look.beltPenThickness, look.beltPenThickness);
            SetRGBColorForConfidenceFill(port, &look.beltFillColor);
            // The fit's own look can still switch the fill off; the pen set just above is put back
            // before moving on.
            if (!look.drawBelt) {
                ownPen(look);
                continue;
            }
        }
        if (t->kind == kMajorAxis) {
            // The ellipse is left out only when both spreads are 0; one non-zero spread is enough
            // to draw it.
            if (!(t->spreadAlong == 0 && t->spreadAcross == 0)) {
                // Scales both spreads to the chosen confidence level, taking the number of points
                // into account.
                const double k = GetNumberOfStandardDeviationsCorrespondingToThisConfidencePercent(p, t->n);
                double cx = 0, cy = 0;
                ellipseCentre(t, &cx, &cy);
                port->DrawNormalEllipsoid(cx, cy, k * t->spreadAlong, k * t->spreadAcross, t->r, ellipseAngle(t),
                                          kEllipsePoints, GetPointerToRelevantConfidenceFillColor(&fill), nullptr);
            }
        } else if (t->kind == kLeastSquares && t->bandAvailable) {
            if (port->InsertPolygonInStream()) {
                bool first = true;
                // Takes fit-space points and does its own swapping, because the polygon is built
                // with direct port calls and not through a FitLine.
                auto node = [&](double a, double b) {
                    const double x = swapped ? b : a, y = swapped ? a : b;
                    if (first) {
                        port->PortMoveto(x, y);
                        first = false;
                    } else {
                        port->Drawto(x, y);
                    }
                };
                auto upper = [&](double a) { return t->GetUpperConfidenceBandValue(a, p); };
                auto lower = [&](double a) { return t->GetLowerConfidenceBandValue(a, p); };
                // The outline runs along the upper band from aMin to aMax and back along the lower
                // one. Walking both in the same direction would make the edges cross. The first
                // corner is placed here, so sampling starts one step later.
                node(aMin, upper(aMin));
                Sample(aMin + sa, aMax, sa, true, curveLimit, [&](double a) { node(a, upper(a)); });
                // Repeated additions may end just short of aMax, so the corner is given
                // explicitly; the same goes for aMin after the way back.
                node(aMax, upper(aMax));
                SampleDown(aMax, aMin, sa, curveLimit, [&](double a) { node(a, lower(a)); });
                node(aMin, lower(aMin));
                node(aMin, upper(aMin));
                port->ClosePolygon();
                // The path is retained across the colour change and the fill, then released before
                // the polygon is deleted; keep these calls in this order.
                port->SetRetainThePolyLineBuilderTo(1);
                port->RGBForeColor(GetPointerToRelevantConfidenceFillColor(&fill));
                port->FillPolygon(static_cast<PatternMod*>(nullptr));
                port->SetRetainThePolyLineBuilderTo(0);
                port->DeletePolygon();
                port->FlushPort();
            }
        }
        ownPen(look);
    }

    // ---- 3. belt outlines and the lines themselves
    for (long i = 0; !stop && i < fits->numberOfLinearTrends; ++i) {
        LinearTrendObject* t = fits->linearTrends ? fits->linearTrends[i] : nullptr;
        if (!t) continue;
        GeneralLineAndConfidenceBeltProperty& look = t->lineLook;
        ownPen(look);
        int shown = 0, filled = 0, code = 0;
        GetConfidenceDefs(t, &shown, &filled, &code);
        if (!usable(t)) continue;
        if (sa == 0 || la == 0) {
            stop = true;
            break;
        }
        if (orientation < 0 || orientation > 2) continue;
        const double p = GetConfidencePercentLevelFromPopupValue(code);
        RGBColor outline = look.secondColor;
        // Uses the same centre, scale and angle as the filled ellipse, so outline and fill
        // coincide. A belt line type without a mask falls back to the mask of type 1.
        auto outlineEllipse = [&](double angle) {
            if (t->spreadAlong == 0 && t->spreadAcross == 0) return;
            const double k = GetNumberOfStandardDeviationsCorrespondingToThisConfidencePercent(p, t->n);
            double cx = 0, cy = 0;
            ellipseCentre(t, &cx, &cy);
            const char* mask = DashMask(look.beltLineType);
            port->DrawNormalEllipsoidOutline(cx, cy, k * t->spreadAlong, k * t->spreadAcross, t->r, angle,
                                             kEllipsePoints, GetPointerToRelevantConfidenceOutlineColor(&outline),
                                             mask ? mask : DashMask(1));
        };
        if (IsVertical(t)) {
            if (t->kind == kMajorAxis || t->kind == kLeastSquares) {
                // Two points at a fixed position along a, spanning the frame in the dependent
                // direction, replace the slope formula. The line is drawn when this block ends,
                // before the ellipse outline and the pen change below.
                auto l = line(look, swapped);
                const double bMin = swapped ? xMin : yMin, bMax = swapped ? xMax : yMax;
                l.Point(t->xMinimum, bMin);
                l.Point(t->xMinimum, bMax);
            }
            if (t->kind == kMajorAxis) outlineEllipse(ellipseAngle(t));
            ownPen(look);
            continue;
        }
        if (shown) {
            // Without a fully defined look, band outlines keep the pen and colour that ownPen set
            // above.
            if (look.propertiesDefined) {
                port->PenThickness(look.beltPenThickness, look.beltPenThickness);
                SetRGBColorForConfidenceOutline(port, &look.secondColor);
            }
            if (t->kind == kMajorAxis) {
                outlineEllipse(ellipseAngle(t));
            } else if (t->kind == kLeastSquares && t->bandAvailable) {
                for (int side = 0; side < 2; ++side) {
                    // One FitLine for each side, so that the two bands are separate strokes; a
                    // shared one would join the end of the upper band to the start of the lower.
                    auto l = beltLine(look, swapped);
                    Sample(aMin, aMax, sa, false, curveLimit, [&](double a) {
                        l.Point(a, side == 0 ? t->GetUpperConfidenceBandValue(a, p)
                                             : t->GetLowerConfidenceBandValue(a, p));
                    });
                }
            }
        }
        ownPen(look);
        auto l = line(look, swapped);
        // For a linear frame from 0 to 100 the step is 25 and the samples fall at 0, 25, 50 and
        // 75. The loop excludes aMax, so the next line adds the end at 100 and the line reaches
        // the frame's edge.
        Sample(aMin, aMax, la, false, lineLimit, [&](double a) { l.Point(a, t->slope * a + t->intercept); });
        l.Point(aMax, t->slope * aMax + t->intercept);
    }

    // ---- 4. curves over their data
    for (long i = 0; !stop && i < fits->numberOfSplines; ++i) {
        NaturalSpline* spline = fits->splines ? fits->splines[i] : nullptr;
        if (!spline) continue;
        ownPen(spline->lineLook);
        double x0 = 0, x1 = 0;
        spline->GetXminAndXmax(&x0, &x1);
        // The step comes from the spline's own data range, not the frame: data from 2 to 8 gives 6
        // / 300 = 0.02. Parts outside the frame are left to the clip.
        const double step = (x1 - x0) / kCurveSteps;
        if (step == 0) {
            stop = true;
            break;
        }
        auto l = line(spline->lineLook, swapped);
        Sample(x0, x1, step, false, curveLimit, [&](double x) { l.Point(x, spline->GetYvalueAtX(x)); });
    }
    for (long i = 0; !stop && i < fits->numberOfFFTTrends; ++i) {
        FFTTrendObject* fourier = fits->fftTrends ? fits->fftTrends[i] : nullptr;
        if (!fourier) continue;
        double x0 = 0, x1 = 0;
        fourier->GetXminAndXmax(&x0, &x1);
        const double step = (x1 - x0) / kCurveSteps;
        if (step == 0) {
            stop = true;
            break;
        }
        // Fourier smoothings are drawn as plain undashed lines in whatever pen is set at this
        // point.
        FitLine l(port, swapped, nullptr, false, false);
        Sample(x0, x1, step, false, curveLimit, [&](double x) { l.Point(x, fourier->GetYvalueAtX(x)); });
    }
    for (long i = 0; !stop && i < fits->numberOfRegressions; ++i) {
        GeneralizedRegressionObject* regression = fits->regressions ? fits->regressions[i] : nullptr;
        if (!regression) continue;
        GeneralLineAndConfidenceBeltProperty& look = regression->lineLook;
        ownPen(look);
        // This type has no data range to sample, so it is plotted from its names over the frame
        // and must be handled before GetXminAndXmax.
        if (regression->GetType() == kRegressionWithoutData) {
            // FitLine, which hides lines of type 25 elsewhere, is not used on this path, so the
            // test is made here.
            if (look.propertiesDefined && look.lineType == kNoLineType) continue;
            // Passed as a zero-based dash index: line type 3 becomes 2, and a fit without its own
            // look uses 0.
            const long dash = look.propertiesDefined ? look.lineType - 1 : 0;
            PlotTheUserDefinedFunction(regression->GetPointerToXname(), regression->GetPointerToYname(), aMin, aMax, sa,
                                       orientation, dash, port);
            continue;
        }
        double x0 = 0, x1 = 0;
        regression->GetXminAndXmax(&x0, &x1);
        const double step = (x1 - x0) / kCurveSteps;
        if (step == 0) {
            stop = true;
            break;
        }
        // A failed regression shows a tip in the pane in place of its curve, and the remaining
        // regressions are still drawn.
        if (!regression->OKRegression()) {
            DrawViewerGraphPaneTips(PaneFailedRegression, port);
            continue;
        }
        auto l = line(look, swapped);
        Sample(x0, x1, step, false, curveLimit, [&](double x) { l.Point(x, regression->GetYValueAtX(x)); });
    }

    // ---- 5. end
    port->FlushPort();
    port->PenThickness(1, 1);
    RGBColor text = DefaultServiceTextColour();
    port->RGBForeColor(&text);
}
