// Simple axes of plain numbers for histograms, small charts and dialog samples: a closed
// box with numbered ticks out of it (X along the top edge, Y along the left edge), a
// variant with X ticks only, one with a 0-to-1 unit scale along the base, the two axis
// titles; a vertical colour scale with value labels; and where the labels of one axis of
// an axis description start, for charts that draw category labels themselves.
//
// The look is fixed: ticks 9 pixels long, labels 3 pixels beyond the tick end, in the
// port's current font, size, colour and pen. Every walk is guarded (AxisWalk.h): a range
// or step from a file that would never end, or end only after too many labels, draws the
// box without that scale.
#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/draw/AxisDrawHelpers.h"
#include "graphics/axes/draw/AxisWalk.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <cmath>

namespace {

constexpr int kTickLength = 9;
constexpr int kLabelGap = 3;
constexpr int kGeneralFormat = -1;
// The most value labels of a colour scale.
constexpr int kMaxColourScaleLabels = 1000;

// The decimals of the labels of a scale stepping by step, or kGeneralFormat.
int DecimalsOfStep(double step)
{
    const double e = std::log10(step);
    if (!(e >= -8) || e > 6) return kGeneralFormat;
    if (e >= 0) return 0;
    return static_cast<int>(std::fabs(std::trunc(e))) + 1;
}

void LabelText(double value, int decimals, char* text, size_t size)
{
    if (decimals == kGeneralFormat)
        ::realtostr(text, size, value);
    else
        ::realtostr(text, size, value, decimals);
    // A tick stepped to from below zero can land a rounding error short of it.
    DropTheSignOfAShownZero(text);
}

// A label step below a hundredth of the range, or above the range, becomes a twentieth.
double RepairedStep(double step, double range)
{
    if (step < range / 100) step = range / 20;
    if (step > range) step = range / 20;
    return step;
}

struct SimpleBox {
    double xmin, ymin, xmax, ymax, xstep, ystep;
};

} // namespace

// ---- boxed axes ---------------------------------------------------------------------------

namespace {

enum class SimpleScales { kXAndY, kXOnly, kXAndYWithUnitBase };

// A scale label at the current text location, drawn when the walk's spacing admits it.
void DrawSpacedLabel(GraphicsPort* port, axis_draw::LabelSpacing& labels, long ordinal, const char* text, int width)
{
    const axis_draw::LabelBox box = axis_draw::LabelBoxAtCurrentText(port, width, port->GetStringHeight(text),
                                                                     port->GetStringDescent(text));
    if (labels.Admit(ordinal, box) && !labels.Rehearsing()) port->DrawCharStr(text);
}

// A tick of a scale out from the edge point (x, y), leaving the pen at its end; a rehearsal
// of the labels' walk only places the pen there.
void SimpleTick(GraphicsPort* port, const axis_draw::LabelSpacing& labels, double x, double y, long dh, long dv)
{
    if (labels.Rehearsing()) {
        port->PlacePen(x, y);
        port->moveR(dh, dv);
    } else {
        port->PortMoveto(x, y);
        port->lineR(dh, dv);
    }
}

void DrawSimpleAxes(GraphicsPort* port, SimpleBox b, SimpleScales scales)
{
    if (b.xmin == b.xmax) b.xmax = b.xmin + 1;
    if (b.ymin == b.ymax) b.ymax = b.ymin + 1;
    double* box = port->GetWorldAxisClipRect();
    box[0] = b.xmin;
    box[1] = b.ymin;
    box[2] = b.xmax;
    box[3] = b.ymax;
    port->BuildAxisClipRect();
    port->PortMoveto(b.xmin, b.ymin);
    port->Drawto(b.xmin, b.ymax);
    port->Drawto(b.xmax, b.ymax);
    port->Drawto(b.xmax, b.ymin);
    port->Drawto(b.xmin, b.ymin);
    if (!(b.xstep > 0) || !(b.ystep > 0)) return;

    const int xDecimals = DecimalsOfStep(b.xstep);
    const int yDecimals = DecimalsOfStep(b.ystep);
    b.xstep = RepairedStep(b.xstep, b.xmax - b.xmin);
    if (scales != SimpleScales::kXOnly) b.ystep = RepairedStep(b.ystep, b.ymax - b.ymin);
    int reversedX = 0, reversedY = 0;
    port->GetAxisOrientation(&reversedX, &reversedY);
    char text[64];
    // The two scales meet at a corner: the Y labels keep clear of the X labels as well as
    // of each other.
    axis_draw::LabelSpacing xLabels(port, true), yLabels(port, false);
    yLabels.Avoid(&xLabels.Drawn());

    // X scale on the top edge.
    const double xStart = reversedX ? b.xmax : b.xmin, xEnd = reversedX ? b.xmin : b.xmax;
    const double xStep = reversedX ? -b.xstep : b.xstep;
    if (AxisWalkCanStart(xStart, xEnd, xStep, "simple axis X scale")) {
        const double edge = reversedY ? b.ymin : b.ymax;
        xLabels.Evenly([&] {
            long ordinal = 0;
            for (double v = xStart; reversedX ? v >= xEnd : v <= xEnd; v += xStep, ++ordinal) {
                SimpleTick(port, xLabels, v, edge, 0, -kTickLength);
                if (xLabels.OnStride(ordinal)) {
                    LabelText(v, xDecimals, text, sizeof text);
                    const int w = port->GetStringWidth(text);
                    port->moveR(-(w / 2), -kLabelGap);
                    DrawSpacedLabel(port, xLabels, ordinal, text, w);
                }
                if (!AxisWalkAdvances(v, v + xStep, xStep)) break;
            }
        });
    }
    if (scales == SimpleScales::kXOnly) return;

    // Y scale on the left edge, top to bottom.
    const double yStart = reversedY ? b.ymin : b.ymax, yEnd = reversedY ? b.ymax : b.ymin;
    const double yStep = reversedY ? b.ystep : -b.ystep;
    if (AxisWalkCanStart(yStart, yEnd, yStep, "simple axis Y scale")) {
        const double edge = reversedX ? b.xmax : b.xmin;
        const bool centred = scales == SimpleScales::kXAndYWithUnitBase;
        yLabels.Evenly([&] {
            long ordinal = 0;
            for (double v = yStart; reversedY ? v <= yEnd : v >= yEnd; v += yStep, ++ordinal) {
                SimpleTick(port, yLabels, edge, v, -kTickLength, 0);
                if (yLabels.OnStride(ordinal)) {
                    LabelText(v, yDecimals, text, sizeof text);
                    const int w = port->GetStringWidth(text);
                    port->moveR(-w - kLabelGap, centred ? port->GetStringHeight(text) / 2 : 0);
                    DrawSpacedLabel(port, yLabels, ordinal, text, w);
                }
                if (!AxisWalkAdvances(v, v + yStep, yStep)) break;
            }
        });
    }
    if (scales != SimpleScales::kXAndYWithUnitBase) return;

    // The unit scale in quarters along the bottom edge.
    const double base = reversedY ? b.ymax : b.ymin;
    const double quarter = (b.xmax - b.xmin) / 4;
    const int heightOfA = port->GetStringHeight(nullptr);
    for (int i = 0; i <= 4; ++i) {
        port->PortMoveto(reversedX ? b.xmax - i * quarter : b.xmin + i * quarter, base);
        port->lineR(0, kTickLength);
        ::realtostr(text, sizeof text, i * 0.25);
        port->moveR(-(port->GetStringWidth(text) / 2), heightOfA + kLabelGap);
        port->DrawCharStr(text);
    }
}

} // namespace

void GraphicsPort::DrawXYAxis(double xmin, double ymin, double xmax, double ymax, double xstep, double ystep)
{
    DrawSimpleAxes(this, {xmin, ymin, xmax, ymax, xstep, ystep}, SimpleScales::kXAndY);
}

void GraphicsPort::DrawXYAxisXOnly(double xmin, double ymin, double xmax, double ymax, double xstep, double ystep)
{
    DrawSimpleAxes(this, {xmin, ymin, xmax, ymax, xstep, ystep}, SimpleScales::kXOnly);
}

void GraphicsPort::DrawXYAxisWithUnitAxixAtBase(double xmin, double ymin, double xmax, double ymax, double xstep, double ystep)
{
    DrawSimpleAxes(this, {xmin, ymin, xmax, ymax, xstep, ystep}, SimpleScales::kXAndYWithUnitBase);
}

void GraphicsPort::DrawXYAxisLabels(double xmin, double ymin, double xmax, double ymax, double, double, char* xTitle, char* yTitle)
{
    int reversedXNow = 0, reversedYNow = 0;
    GetAxisOrientation(&reversedXNow, &reversedYNow);
    const double dx = xmax - xmin, dy = ymax - ymin;
    if (xTitle) {
        PortMoveto(xmin + dx * 0.5, reversedYNow ? ymin - dy / 14 : ymax + dy / 14);
        moveR(-(GetStringWidth(xTitle) / 2), 0);
        DrawCharStr(xTitle);
    }
    if (yTitle) {
        PortMoveto(reversedXNow ? xmax + dx / 12 : xmin - dx / 12, ymin + dy * 0.5);
        moveR(-GetStringHeight(yTitle), GetStringWidth(yTitle) / 2);
        DrawCharStrAngle(yTitle, 90);
    }
    SetTextRotationAngle(0);
}

void GraphicsPort::DrawXYAxis(double xmin, double ymin, double xmax, double ymax, double xstep, double ystep, char* xTitle, char* yTitle)
{
    DrawXYAxis(xmin, ymin, xmax, ymax, xstep, ystep);
    DrawXYAxisLabels(xmin, ymin, xmax, ymax, xstep, ystep, xTitle, yTitle);
}

// ---- colour scale -------------------------------------------------------------------------

void GraphicsPort::DrawColorScale(double vmin, double vmax, double x0, double x1, double y0, double y1, int direction, double* shownMin,
                                  double* shownMax)
{
    RGBColMod colour(0, 0, 0);
    if (direction == 0) colour.ContourDirection(0);
    double lo, hi, step;
    AutoAxis().get_autorange(vmin, vmax, &lo, &hi, &step);
    if (hi - lo > 1.5 * (vmax - vmin)) {
        lo = vmin;
        hi = vmax;
        step = (vmax - vmin) * 0.25;
        if (step < 1e-30) {
            lo = vmin - 1e-8;
            hi = vmax + 1e-8;
            step = (hi - lo) * 0.25;
        }
    }
    if (shownMin) *shownMin = lo;
    if (shownMax) *shownMax = hi;
    if (hi - lo - step < 1e-30) step *= 0.25;

    const double band = (y1 - y0) / 256;
    for (int j = 1; j <= 256; ++j) {
        colour.ContourColor(lo, hi, lo + (hi - lo) / 256 * (j - 1));
        RGBForeColor(colour.GetRGBolor());
        FillSquare(x0, y0 + (j - 1) * band, x1, y0 + j * band);
    }
    const RGBColor black = {0, 0, 0};
    RGBForeColor(&black);
    DrawSquare(x0, y0, x1, y1);

    const double e = (y1 - y0) / 512;
    double slope, intercept;
    if (!getlinfunc(lo, y0 + e, hi, y1 - e, &slope, &intercept)) return;
    ApplicationTextSetup();
    int reversedXNow = 0, reversedYNow = 0;
    GetAxisOrientation(&reversedXNow, &reversedYNow);
    const double edge = reversedXNow ? x0 : x1;
    char text[64];
    // A step below the spacing of doubles at lo (a narrow range far from zero) makes no
    // progress: the labels stop there, and after kMaxColourScaleLabels in any case.
    // The labels run from the y0 end to the y1 end, whichever of the two is given higher.
    // They stand for the values lo to hi: past hi by more than the bar's margin (a 512th at
    // each end) they stop whatever their place, as on a bar of no height, which puts every
    // value at its one end.
    const bool upward = y1 >= y0;
    auto beforeTheEnd = [&](double y) { return upward ? y <= y1 : y >= y1; };
    const double last = hi + (hi - lo) / 256;
    int labels = 0;
    for (double v = lo; beforeTheEnd(slope * v + intercept) && v <= last && labels < kMaxColourScaleLabels; ++labels) {
        PortMoveto(edge, slope * v + intercept);
        lineR(5, 0);
        moveR(2, 0);
        ::realtostr(text, sizeof text, v);
        DrawCharStr(text);
        const double next = v + step;
        if (!(next > v)) break;
        v = next;
    }
    SystemTextSetup();
}

// ---- label start points -------------------------------------------------------------------

double GraphicsPort::GetLabelStartPoint(AxisProperty* property, int axis, double* along)
{
    return GetLabelStartPoint(property, axis, along, nullptr, nullptr);
}

double GraphicsPort::GetLabelStartPoint(AxisProperty* property, int axis, double* along, double* titleX, double* titleY)
{
    if (!property || !property->HasAllFourItems()) return UNDEFINED_VALUE;
    // Axis numbers of category charts: 1 lower X, 2 left Y, 3 upper X, anything else right Y.
    const WhichAxisAreWeGoingToDraw side = axis == 1 ? kLowerXAxis : axis == 2 ? kLeftYAxis : axis == 3 ? kUpperXAxis : kRightYAxis;
    double xmin, ymin, xmax, ymax, xstep, ystep, xmid, ymid;
    if (!property->GetAxisExtremalValuesAndStepAndMidpoints(side, &xmin, &ymin, &xmax, &ymax, &xstep, &ystep, &xmid, &ymid))
        return UNDEFINED_VALUE;
    AxisPropertyItem* item = side == kLowerXAxis ? property->GetLowerXAxis()
                           : side == kLeftYAxis  ? property->GetLeftYAxis()
                           : side == kUpperXAxis ? property->GetUpperXAxis()
                                                 : property->GetRightYAxis();
    const double u = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetAxisMarkFactor() : 0.002;
    double offset = 0, labelX = 0, labelY = 0, ownTitleX = 0, ownTitleY = 0;
    if (item->GetAxisState()) {
        int lx, ly, tx, ty;
        item->FillInLabelOffset(&lx, &ly);
        item->FillInTitleOffset(&tx, &ty);
        offset = item->GetAxisOffset() * u;
        labelX = lx * u;
        labelY = ly * u;
        ownTitleX = tx * u;
        ownTitleY = ty * u;
    }
    int rx = 0, ry = 0;
    GetAxisOrientation(&rx, &ry);
    const double dx = xmax - xmin, dy = ymax - ymin;
    const bool xSide = side == kLowerXAxis || side == kUpperXAxis;
    const double t = item->GetMajorTickLength() * 0.01 * (xSide ? dy : dx);
    AxisPropertyItem* lowerX = property->GetLowerXAxis();
    AxisPropertyItem* leftY = property->GetLeftYAxis();
    double result = 0;
    switch (side) {
    case kLowerXAxis:
        result = (ry ? leftY->GetMax() + offset * dy + t : leftY->GetMin() - offset * dy - t) + (ry ? -labelY : labelY) * dy;
        break;
    case kUpperXAxis:
        result = (ry ? leftY->GetMin() - offset * dy - t : leftY->GetMax() + offset * dy + t) + (ry ? -labelY : labelY) * dy;
        break;
    case kLeftYAxis:
        result = (rx ? lowerX->GetMax() + offset * dx + t : lowerX->GetMin() - offset * dx - t) + (rx ? -labelX : labelX) * dx;
        break;
    default:
        result = (rx ? lowerX->GetMin() - offset * dx - t : lowerX->GetMax() + offset * dx + t) + (rx ? -labelX : labelX) * dx;
        break;
    }
    if (along) *along = xSide ? (rx ? -labelX : labelX) * dx : (ry ? -labelY : labelY) * dy;
    if (titleX) *titleX = (rx ? -ownTitleX : ownTitleX) * dx;
    if (titleY) *titleY = (ry ? -ownTitleY : ownTitleY) * dy;
    return result;
}
