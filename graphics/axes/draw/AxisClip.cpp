// The area charts draw their data into: the plot area widened by the axis offsets (the
// bands between the plot frame and offset axis lines), as a device rectangle for the clip
// and as a world rectangle three times its size for testing points before drawing them;
// and two drawers for charts without ticks: the bare frame of axis lines and the lower X
// title centred in the plot.
//
// Device rectangles are computed from the port's 32-bit mapping (which saturates), so
// large pages and high-resolution exports do not wrap; they hold the pixels of all four
// range ends. A description missing an item the
// operation needs (a failed read) answers 0 and leaves the rectangles as they were.
#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Which items give the ranges and the logarithmic floor of one clip operation.
struct ClipRanges {
    const AxisPropertyItem* x;        // the X range
    const AxisPropertyItem* y;        // the Y range
    const AxisPropertyItem* logX;     // the items whose logarithmic scale floors the world rectangle, or null
    const AxisPropertyItem* logY;
};

double OffsetUnit() { return TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetAxisMarkFactor() : 0.002; }

// The horizontal and vertical extents of the plot area widened by the stored offsets of
// all four items (whatever their states); reversal decided by the lower X and left Y items.
void ClipExtents(AxisProperty* p, double x0, double x1, double y0, double y1, double* left, double* right, double* low, double* high)
{
    const double u = OffsetUnit();
    const double dx = x1 - x0, dy = y1 - y0;
    const double oL = p->GetLeftYAxis()->GetAxisOffset(), oR = p->GetRightYAxis()->GetAxisOffset();
    const double oB = p->GetLowerXAxis()->GetAxisOffset(), oT = p->GetUpperXAxis()->GetAxisOffset();
    const bool xReversed = p->GetLowerXAxis()->IsAxisReversed(), yReversed = p->GetLeftYAxis()->IsAxisReversed();
    *left = x0 - (xReversed ? oR : oL) * dx * u;
    *right = x1 + (xReversed ? oL : oR) * dx * u;
    *low = y0 - (yReversed ? oT : oB) * dy * u;
    *high = y1 + (yReversed ? oB : oT) * dy * u;
}

void DeviceRectOfExtents(GraphicsPort* port, double left, double right, double low, double high, Rect* r)
{
    int h1, h2, v1, v2;
    port->GetIntegerCoorX(left, &h1);
    port->GetIntegerCoorX(right, &h2);
    port->GetIntegerCoorY(low, &v1);
    port->GetIntegerCoorY(high, &v2);
    // A rectangle ends before its right column and bottom row, while a line on the far end
    // of a range (the X maximum, the Y minimum on an upright axis) is stroked on exactly
    // those pixels: the clip takes them in, so data drawn on any of the four ends shows.
    auto past = [](int end) { return end < std::numeric_limits<int>::max() ? end + 1 : end; };
    r->left = std::min(h1, h2);
    r->right = past(std::max(h1, h2));
    r->top = std::min(v1, v2);
    r->bottom = past(std::max(v1, v2));
}

int FillClip(GraphicsPort* port, AxisProperty* p, const ClipRanges& c, Rect* deviceRect, DFPRect* worldRect)
{
    double left, right, low, high;
    ClipExtents(p, c.x->GetMin(), c.x->GetMax(), c.y->GetMin(), c.y->GetMax(), &left, &right, &low, &high);
    if (worldRect) {
        DFPRect w{std::min(low, high), std::max(low, high), std::min(left, right), std::max(left, right)};
        const double width = w.right - w.left, height = w.bottom - w.top;
        w.left -= width;
        w.right += width;
        w.top -= height;
        w.bottom += height;
        if (c.logX && c.logX->GetTheScaleType() == kLogAxisScale && w.left <= 0) w.left = 1e-99;
        if (c.logY && c.logY->GetTheScaleType() == kLogAxisScale && w.top <= 0) w.top = 1e-99;
        *worldRect = w;
    }
    if (deviceRect) DeviceRectOfExtents(port, left, right, low, high, deviceRect);
    return 1;
}

} // namespace

int GraphicsPort::FillInAxisClipQuickDrawRect(AxisProperty* property, Rect* deviceRect, DFPRect* worldRect)
{
    if (!property || !property->HasAllFourItems()) return 0;
    AxisPropertyItem *x = property->GetLowerXAxis(), *y = property->GetLeftYAxis();
    return FillClip(this, property, {x, y, x, y}, deviceRect, worldRect);
}

int GraphicsPort::FillInAxisClipQuickDrawRectUpperXAndLeftYBased(AxisProperty* property, Rect* deviceRect, DFPRect* worldRect)
{
    if (!property || !property->HasAllFourItems()) return 0;
    AxisPropertyItem *x = property->GetUpperXAxis(), *y = property->GetLeftYAxis();
    return FillClip(this, property, {x, y, x, y}, deviceRect, worldRect);
}

int GraphicsPort::FillInAxisClipQuickDrawRectLowerXAndRightYBased(AxisProperty* property, Rect* deviceRect, DFPRect* worldRect)
{
    if (!property || !property->HasAllFourItems()) return 0;
    return FillClip(this, property, {property->GetLowerXAxis(), property->GetRightYAxis(), nullptr, nullptr}, deviceRect, worldRect);
}

int GraphicsPort::FillInAxisClipQuickDrawRectUpperXAndRightYBased(AxisProperty* property, Rect* deviceRect, DFPRect* worldRect)
{
    if (!property || !property->HasAllFourItems()) return 0;
    return FillClip(this, property, {property->GetUpperXAxis(), property->GetRightYAxis(), nullptr, nullptr}, deviceRect, worldRect);
}

int GraphicsPort::FillInAxisClipQuickDrawRect(AxisProperty* property, double xmin, double xmax, double ymin, double ymax, Rect* deviceRect)
{
    if (!property || !property->HasAllFourItems()) return 0;
    double left, right, low, high;
    ClipExtents(property, xmin, xmax, ymin, ymax, &left, &right, &low, &high);
    if (deviceRect) DeviceRectOfExtents(this, left, right, low, high, deviceRect);
    return 1;
}

int GraphicsPort::FillInAxisClipQuickDrawRectIgnoreOffsets(AxisProperty* property, Rect* deviceRect)
{
    if (!property) return 0;
    AxisPropertyItem *x = property->GetLowerXAxis(), *y = property->GetLeftYAxis();
    if (!x || !y) return 0;
    AxisOrientation(x->IsAxisReversed() ? 1 : 0, y->IsAxisReversed() ? 1 : 0);
    int h1, v1, h2, v2;
    GetIntegerCoordinates(x->GetMin(), y->GetMin(), &h1, &v1);
    GetIntegerCoordinates(x->GetMax(), y->GetMax(), &h2, &v2);
    if (deviceRect) *deviceRect = Rect{std::min(v1, v2), std::min(h1, h2), std::max(v1, v2), std::max(h1, h2)};
    return 1;
}

void GraphicsPort::DrawXYAxisFrameOnly(AxisProperty* property)
{
    if (!property || !property->HasAllFourItems()) return;
    AxisPropertyItem* lowerX = property->GetLowerXAxis();
    AxisPropertyItem* leftY = property->GetLeftYAxis();
    AxisOrientation(lowerX->IsAxisReversed() ? 1 : 0, leftY->IsAxisReversed() ? 1 : 0);
    double xmin = lowerX->GetMin(), xmax = lowerX->GetMax(), xstep = lowerX->GetStep();
    double ymin = leftY->GetMin(), ymax = leftY->GetMax(), ystep = leftY->GetStep();
    if (xmin >= xmax) {
        SendCharMessage("DrawXYAxis xmin >= xmax");
        xmin -= 0.5;
        xmax += 0.5;
        xstep = 0.1;
    }
    if (ymin >= ymax) {
        SendCharMessage("DrawXYAxis ymin >= ymax");
        ymin -= 0.5;
        ymax += 0.5;
        ystep = 0.1;
    }
    if (xstep == 0) {
        SendCharMessage("DrawXYAxis xstep == 0");
        return;
    }
    if (ystep == 0) {
        SendCharMessage("DrawXYAxis ystep == 0");
        return;
    }
    int reversedXNow, reversedYNow;
    GetAxisOrientation(&reversedXNow, &reversedYNow);
    const double yLow = reversedYNow ? ymax : ymin, yHigh = reversedYNow ? ymin : ymax;
    const double xLow = reversedXNow ? xmax : xmin, xHigh = reversedXNow ? xmin : xmax;
    struct Line {
        AxisPropertyItem* item;
        double x1, y1, x2, y2;
    };
    const Line lines[4] = {{lowerX, xmin, yLow, xmax, yLow},
                           {property->GetUpperXAxis(), xmin, yHigh, xmax, yHigh},
                           {leftY, xLow, ymin, xLow, ymax},
                           {property->GetRightYAxis(), xHigh, ymin, xHigh, ymax}};
    SetPortIntoAxisDrawnMode(1);
    for (const Line& line : lines) {
        if (!line.item->GetAxisState()) continue;
        RGBColor colour;
        line.item->GetAxisColor(&colour);
        RGBForeColor(&colour);
        PenThickness(line.item->GetMajorPenthickness(), line.item->GetMajorPenthickness());
        PortMoveto(line.x1, line.y1);
        Drawto(line.x2, line.y2);
    }
    PenThickness(1, 1);
    SetPortIntoAxisDrawnMode(0);
}

void GraphicsPort::DrawLowerXVariableNameInCentre(AxisProperty* property)
{
    if (!property) return;
    AxisPropertyItem *x = property->GetLowerXAxis(), *y = property->GetLeftYAxis();
    if (!x || !y) return;
    SetTextRotationAngle(0);
    SetFont(x->GetPointerToTitleFontName());
    SetFontStyle(x->GetTitleStyle());
    SetTextSize(x->GetTitlePointSize());
    RGBColor colour;
    x->GetTitleColor(&colour);
    RGBTextColor(&colour);
    PortMoveto(x->GetMin() + 0.5 * (x->GetMax() - x->GetMin()), y->GetMin() + 0.5 * (y->GetMax() - y->GetMin()));
    const char* title = x->GetPointerToTitle();
    const int w = title ? GetStringWidth(title) : 0;
    if (w == 0) return;
    const int h = GetStringHeight(nullptr);
    moveR(static_cast<long>(-w * 0.5), static_cast<long>(h * 0.5));
    DrawCharStr(title);
}
