#include "graphics/primitives/ternary/TernaryDiagram.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/polygon/PlainPolygon.h"

#include <cstring>
#include <new>

namespace {

constexpr double H = kTernaryH, S = kTernaryS, R = kTernaryR;

// The middles of the left and right edges, as the names are placed on them.
constexpr double kEdgeMiddleY = 0.433012701892;
constexpr double kLeftEdgeMiddleX = 0.2499999999996024;
constexpr double kRightEdgeMiddleX = 0.7500000000003976;
// The edges' slant: the sides rise at 60 degrees, whose sine is H.
constexpr double kCos60 = 0.5;

int Rounded(double v) { return (int)(v + 0.5); }

// The point at k tenths up the left edge, and the point on the right edge at the same height.
void LeftEdgePoint(int k, double* x, double* y)
{
    if (k == 0) {
        *x = 0;
        *y = 0;
    } else if (k == 10) {
        *x = 0.5;
        *y = H;
    } else {
        *y = k / 10.0 * H;
        *x = *y * R;
    }
}
void RightEdgePoint(int k, double* x, double* y)
{
    *x = 1 - k / 10.0 * H * R;
    *y = k / 10.0 * H;
}

void UsePercentValueFont(GraphicsPort* port, TernaryAxisProperty* axis)
{
    port->SetFont(axis->percentLabelFont);
    port->RGBTextColor(&axis->percentLabelColour);
    port->SetFontStyle((BXFontStyle)axis->percentLabelFontStyle);
    port->SetTextSize(axis->percentLabelTextSize);
}

void UseAxisNameFont(GraphicsPort* port, TernaryAxisProperty* axis)
{
    port->SetFont(axis->axisNameFont);
    port->RGBTextColor(&axis->axisNameColour);
    port->SetFontStyle((BXFontStyle)axis->axisNameFontStyle);
    port->SetTextSize(axis->axisNameTextSize);
}

// Lines of constant c = f, b = 1 - f and a = 1 - f, always in tenths of the whole triangle,
// in the port's pen and colour.
void TraceGrid(GraphicsPort* port)
{
    for (int i = 1; i <= 9; ++i) {
        const double f = i / 10.0, h = f * H;
        port->PortMoveto(h * R, h);
        port->Drawto(((1 - f) * S + h) * R, h);
        port->Drawto(1 - f, 0);
        port->PortMoveto(h * R, h);
        port->Drawto(f, 0);
    }
    port->FlushPort();
}

// The outline from the a corner round the triangle, left open in the polyline builder.
void TraceOutline(GraphicsPort* port)
{
    port->PortMoveto(0, 0);
    port->Drawto(1, 0);
    port->Drawto(0.5, H);
    port->Drawto(0, 0);
}

void DrawGrid(GraphicsPort* port, TernaryAxisProperty* axis)
{
    port->RGBForeColor(&axis->gridColour);
    port->PenThickness(axis->gridLineThickness, axis->gridLineThickness);
    TraceGrid(port);
}

void DrawFrame(GraphicsPort* port, TernaryAxisProperty* axis)
{
    port->RGBForeColor(&axis->frameColour);
    port->PenThickness(axis->frameLineThickness, axis->frameLineThickness);
    TraceOutline(port);
    port->FlushPort();
}

void FinishAxisDrawing(GraphicsPort* port)
{
    port->PenThickness(1, 1);
    port->SetPortIntoAxisDrawnMode(0);
}

// The triangle's corners in device pixels, (0, 0) first.
void DeviceCorners(GraphicsPort* port, int h[3], int v[3])
{
    port->GetIntegerCoordinates(0, 0, &h[0], &v[0]);
    port->GetIntegerCoordinates(1, 0, &h[1], &v[1]);
    port->GetIntegerCoordinates(0.5, H, &h[2], &v[2]);
}

// The corners pushed e pixels outward, so markers on the frame are not cut.
void WidenedCorners(GraphicsPort* port, int h[3], int v[3])
{
    DeviceCorners(port, h, v);
    const int e = (int)(2 * port->GetPortMagnification());
    h[0] -= e;
    v[0] += e;
    h[1] += e;
    v[1] += e;
    v[2] -= e;
}

RgnHandle TraceRegion(GraphicsPort* port, const int h[3], const int v[3])
{
    RgnHandle region = NewRgn();
    if (!region) return nullptr;
    port->PenThickness(255, 255);
    OpenRgn();
    ::MoveTo(h[0], v[0]);
    ::LineTo(h[1], v[1]);
    ::LineTo(h[2], v[2]);
    ::LineTo(h[0], v[0]);
    CloseRgn(region);
    port->PenThickness(1, 1);
    return region;
}

// The texts as the drawers write them: values, then the padding each orientation gives.
void FormatValue(char* text, int value) { inttostr(text, 16, value); }

void Append(char* text, const char* tail)
{
    const size_t used = std::strlen(text);
    CopyTextWithinSize(text + used, 16 - used, tail);
}

}  // namespace

// ---- frame and grid --------------------------------------------------------------------

void TernaryPlotWitoutData(GraphicsPort* port, TernaryAxisProperty* axis)
{
    if (!port || !axis) return;
    port->SetPortIntoAxisDrawnMode(1);
    if (axis->gridStyle != 2) DrawGrid(port, axis);
    DrawFrame(port, axis);
    FinishAxisDrawing(port);
}

void TernaryPlotWitoutDataAndGrid(GraphicsPort* port, TernaryAxisProperty* axis)
{
    if (!port || !axis) return;
    port->SetPortIntoAxisDrawnMode(1);
    DrawFrame(port, axis);
    FinishAxisDrawing(port);
}

void PlainTernaryPlotWitoutData(GraphicsPort* port, TernaryAxisProperty* axis) { TernaryPlotWitoutDataAndGrid(port, axis); }

namespace {

// Marker 0, the upright cross of half-size 4 round the pen, which stays where it was. The
// port's own Symbol(0) strokes with lineR, which draws nothing on a Quartz port unless a
// polyline is open, so each arm is opened as a polyline of its own.
void UprightCross(GraphicsPort* port)
{
    constexpr int s = 4;
    port->moveRStartLine(-s, 0);
    port->lineR(2 * s, 0);
    port->moveRStartLine(-s, s);
    port->lineR(0, -2 * s);
    port->FlushPort();
    port->moveR(0, s);
}

}  // namespace

void TernaryPlotBasic(const double* a, const double* b, const double* c, long count, GraphicsPort* port,
                      TernaryAxisProperty* axis)
{
    if (!port || !axis) return;
    // Grid and frame in the caller's pen and colour.
    TraceGrid(port);
    TraceOutline(port);
    port->FlushPort();
    if (!a || !b || !c) return;
    for (long j = 0; j < count; ++j) {
        if (a[j] == UNDEFINED_VALUE || b[j] == UNDEFINED_VALUE || c[j] == UNDEFINED_VALUE) continue;
        double x, y;
        if (!TernaryPlotGet2DXYProjection(a[j], b[j], c[j], &x, &y)) continue;
        port->Direct_Moveto(x, y);
        UprightCross(port);
    }
    port->FlushPort();
}

// ---- percent values --------------------------------------------------------------------

void GetTernaryPercentValueTexts(double p, double q, double r, int counterClockwise, TernaryEdgeTexts* texts)
{
    const double w = q - p, b0 = r - w, c0 = 1 - (p + r);
    const int aStep = Rounded((q * 100 - p * 100) * 0.1);
    const int bStep = Rounded((r * 100 - b0 * 100) * 0.1);
    const int cStep = Rounded(((w + c0) * 100 - c0 * 100) * 0.1);
    if (!counterClockwise) {
        const int aTop = Rounded(q * 100), bTop = Rounded(r * 100), cBottom = Rounded(c0 * 100);
        for (int k = 0; k <= 10; ++k) {
            FormatValue(texts->left[k], cBottom + k * cStep);
            if (std::strlen(texts->left[k]) == 1) Append(texts->left[k], " ");
            if (k >= 1) Append(texts->left[k], " ");
            FormatValue(texts->bottom[k], aTop - k * aStep);
            FormatValue(texts->right[k], bTop - k * bStep);
        }
        return;
    }
    const int aBottom = Rounded(p * 100), bBottom = Rounded(b0 * 100), cTop = Rounded((w + c0) * 100);
    for (int k = 0; k <= 10; ++k) {
        FormatValue(texts->left[k], cTop - k * cStep);
        if (std::strlen(texts->left[k]) == 1) Append(texts->left[k], " ");
        Append(texts->left[k], k <= 9 ? "  " : " ");
        FormatValue(texts->bottom[k], aBottom + k * aStep);
        Append(texts->bottom[k], "  ");
        FormatValue(texts->right[k], bBottom + k * bStep);
    }
}

void TernaryPlotWitoutDataAxisPercentValues(GraphicsPort* port, TernaryAxisProperty* axis, double p, double q, double r,
                                            int counterClockwise, int extra)
{
    if (counterClockwise) {
        TernaryPlotWitoutDataAxisPercentValuesDrawCounterClockwise(port, axis, p, q, r, extra);
        return;
    }
    if (!port || !axis || !axis->showPercentLabels) return;
    port->SetPortIntoAxisDrawnMode(1);
    TernaryEdgeTexts texts;
    GetTernaryPercentValueTexts(p, q, r, 0, &texts);
    UsePercentValueFont(port, axis);
    const int hA = port->GetStringHeight("A");
    double x, y;
    // Left edge: values of c, horizontal, ending left of the edge.
    for (int k = 0; k <= 10; ++k) {
        LeftEdgePoint(k, &x, &y);
        port->Direct_Moveto(x, y);
        port->moveR(-port->GetStringWidth(texts.left[k]), 0);
        port->moveR(-2, (int)(0.5 * hA * H));
        port->DrawCharStr(texts.left[k]);
    }
    // Bottom edge: values of a, falling at -60 degrees.
    port->SetTextRotationAngle(-60);
    const int w2 = port->GetStringWidth("  ");
    for (int k = 0; k <= 10; ++k) {
        port->Direct_Moveto(k / 10.0, 0);
        port->moveR((int)(w2 * R), (int)(w2 * H));
        port->moveR((int)(-hA * 0.5), 4);
        port->DrawCharStr(texts.bottom[k]);
    }
    // Right edge: values of b, rising at +60 degrees.
    port->SetTextRotationAngle(60);
    const int w4 = port->GetStringWidth("    "), dy = (int)(H * hA);
    for (int k = 0; k <= 10; ++k) {
        RightEdgePoint(k, &x, &y);
        port->Direct_Moveto(x, y);
        port->moveR((int)(w4 * R), -(int)(w4 * H));
        port->moveR(0, dy);
        port->DrawCharStr(texts.right[k]);
    }
    port->SetTextRotationAngle(0);
    port->SetPortIntoAxisDrawnMode(0);
}

void TernaryPlotWitoutDataAxisPercentValuesDrawCounterClockwise(GraphicsPort* port, TernaryAxisProperty* axis, double p,
                                                                double q, double r, int)
{
    if (!port || !axis || !axis->showPercentLabels) return;
    port->SetPortIntoAxisDrawnMode(1);
    TernaryEdgeTexts texts;
    GetTernaryPercentValueTexts(p, q, r, 1, &texts);
    UsePercentValueFont(port, axis);
    const int hA = port->GetStringHeight("A");
    double x, y;
    // Left edge: values of c, falling at -60 degrees away from the edge.
    port->SetTextRotationAngle(-60);
    for (int k = 0; k <= 10; ++k) {
        LeftEdgePoint(k, &x, &y);
        port->Direct_Moveto(x, y);
        const int t = -(int)(port->GetStringWidth(texts.left[k]) * 1.1);
        port->moveR((int)(t * 0.5), 0);
        port->moveR(0, (int)(t * H));
        port->moveR((int)(-0.25 * hA), (int)(hA * H * 0.5));
        port->DrawCharStr(texts.left[k]);
    }
    // Bottom edge: values of a, rising at +60 degrees below the edge.
    port->SetTextRotationAngle(60);
    const int hx = (int)(0.5 * hA);
    for (int k = 0; k <= 10; ++k) {
        port->Direct_Moveto(k / 10.0, 0);
        port->moveR(hx, 0);
        const int t = (int)(port->GetStringWidth(texts.bottom[k]) * 1.15);
        port->moveR((int)(-0.5 * t), (int)(H * t));
        port->DrawCharStr(texts.bottom[k]);
    }
    // Right edge: values of b, horizontal, right of the edge.
    port->SetTextRotationAngle(0);
    const int w2 = port->GetStringWidth("  ");
    for (int k = 0; k <= 10; ++k) {
        RightEdgePoint(k, &x, &y);
        port->Direct_Moveto(x, y);
        port->moveR(w2, hx);
        port->DrawCharStr(texts.right[k]);
    }
    port->SetTextRotationAngle(0);
    port->SetPortIntoAxisDrawnMode(0);
}

// ---- axis names ------------------------------------------------------------------------

void TernaryPlotWitoutDataDrawAxisNames(GraphicsPort* port, const char* first, const char* second, const char* third,
                                        TernaryAxisProperty* axis)
{
    if (!port || !axis || !axis->showAxisNames) return;
    port->SetPortIntoAxisDrawnMode(1);
    // The names stand clear of the percent values when those are shown.
    UsePercentValueFont(port, axis);
    const int gap = axis->showPercentLabels ? (int)(port->GetStringWidth(" 50") * 1.1) : port->GetStringWidth(" ");
    UseAxisNameFont(port, axis);
    const int d = (int)((int)(gap * 1.2 + port->GetStringHeight("A")) * 0.85);

    const char* none = "";
    first = first ? first : none;
    second = second ? second : none;
    third = third ? third : none;

    // Each side name steps back half its width along its own slant (cos 60 across, sin 60
    // down or up), so that its middle stands off the middle of its edge and the whole name
    // runs parallel to the edge. R (the edge's x per unit of height) in place of cos 60
    // would turn that step off the slant by a fifteenth of the half-width, towards the edge
    // on the right side, where a long name then reaches into the percent values.
    const int w1 = port->GetStringWidth(first);
    port->Direct_Moveto(kLeftEdgeMiddleX, kEdgeMiddleY);
    port->moveR(-(int)((w1 / 2) * kCos60), (int)((w1 / 2) * H));
    port->moveR((int)(-d * H), -(int)(d * 0.5));
    port->SetTextRotationAngle(60);
    port->DrawCharStr(first);

    port->Direct_Moveto(kRightEdgeMiddleX, kEdgeMiddleY);
    const int w2 = port->GetStringWidth(second);
    port->SetTextRotationAngle(-60);
    port->moveR(-(int)((w2 / 2) * kCos60), -(int)((w2 / 2) * H));
    port->moveR((int)(H * d * 1.1), -(int)(d * 0.7 * 1.1));
    port->DrawCharStr(second);

    port->SetTextRotationAngle(0);
    const int w3 = port->GetStringWidth(third);
    port->Direct_Moveto(0.5, 0);
    port->moveR(-(w3 / 2), (int)(d * 1.4));
    port->DrawCharStr(third);
    port->SetPortIntoAxisDrawnMode(0);
}

// ---- clipping shapes -------------------------------------------------------------------

RgnHandle CreateRgnForTriangleContourClipping(GraphicsPort* port)
{
    if (!port) return nullptr;
    int h[3], v[3];
    DeviceCorners(port, h, v);
    return TraceRegion(port, h, v);
}

RgnHandle CreateRgnForTriangleMarkerClipping(GraphicsPort* port)
{
    if (!port) return nullptr;
    int h[3], v[3];
    WidenedCorners(port, h, v);
    return TraceRegion(port, h, v);
}

PlainPolygon* CreatePolygonRgnForTriangleMarkerClipping(GraphicsPort* port)
{
    if (!port) return nullptr;
    int h[3], v[3];
    WidenedCorners(port, h, v);
    double* x = new (std::nothrow) double[4];
    if (!x) return nullptr;
    double* y = new (std::nothrow) double[4];
    if (!y) {
        delete[] x;
        return nullptr;
    }
    for (int i = 0; i < 4; ++i) {
        x[i] = h[i % 3];
        y[i] = v[i % 3];
    }
    PlainPolygon* polygon = new (std::nothrow) PlainPolygon(x, y, 4);
    if (!polygon) {
        delete[] x;
        delete[] y;
    }
    return polygon;
}

void AddTernaryTriangleToClippingRegion(GraphicsPort* port)
{
    // Only Quartz ports clip to a path; QuickDraw ports take the region form.
    if (!port || port->IsPortInQuickDrawState()) return;
    port->PenThickness(255, 255);
    TraceOutline(port);
    port->AddPathToClippingRegion();
    port->PenThickness(1, 1);
}

// ---- zoom window -----------------------------------------------------------------------

void TernaryPlotGetZoomState(const TernaryAxisProperty* axis, double* p, double* q, double* r)
{
    *p = ((int)axis->zoomFirstFrom - 1) * 0.1;
    *q = axis->zoomFirstTo * 0.1;
    *r = axis->zoomSecondTo * 0.1;
}

void TernaryPlotChangeZoomState(TernaryAxisProperty* axis, double aMin, double aMax, double, double, double cMin, double)
{
    // The extremes are shares of a whole; anything else (a NaN from an empty column) is
    // held to the unit range so the indices stay bytes of the window.
    auto share = [](double v, double otherwise) { return v >= 0 && v <= 1 ? v : (v > 1 ? 1.0 : (v < 0 ? 0.0 : otherwise)); };
    aMin = share(aMin, 0);
    aMax = share(aMax, 1);
    cMin = share(cMin, 0);
    int a = (int)(9 * aMin + 1.5);
    if (a > 9 * aMin + 1) --a;
    int b = (int)(9 * aMax + 1.5);
    if (9 * aMax + 1 > b) ++b;
    if (b > 10) b = 10;
    int cMax;
    if (a <= 0) {
        a = 1;
        cMax = 10;
    } else {
        cMax = 11 - a;
    }
    int c = 12 - a - (int)(9 * cMin + 1.5);
    if (c < b - a + 1) c = b - a + 1;
    if (c > cMax) c = cMax;
    axis->zoomFirstFrom = (uint8_t)a;
    axis->zoomFirstTo = (uint8_t)b;
    axis->zoomSecondTo = (uint8_t)c;
}
