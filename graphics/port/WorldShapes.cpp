// The shapes of pixel rectangles given in world coordinates, lines with grid kinds and dash
// masks, world rectangles filled directly, as polygons or with patterns, and the clip
// rectangle of the axes with its tests.
#include "graphics/port/GraphicsPort.h"

#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/patterns/PatternMod.h"

#include <algorithm>
#include <cmath>

namespace {
// Turns boxes, circles, arcs and lines given in world coordinates into device shapes and hands
// them to the port's drawing calls. Boxes pass through FillInSquareInlongRect, which converts and
// sorts the corners. Plain lines are either stroked at once as two nodes or go through the pen
// calls, and masked lines are stacked as nodes for DrawPolyLine. Squares with a fill or line
// colour are recorded as a polygon, painted and then deleted. The clip tests compare world values
// with axisClipWorld, except the triangle test against a region, which works in device pixels.
const char kDottedGridMask[] = "*   *   *   *   *   *   *   *   *   *   *   *   *   *   *   *   ";
}  // namespace

// The corners are sorted after conversion, so they may be any two opposite ones and either axis
// may run backwards on the device.
void GraphicsPort::FillInSquareInlongRect(double x1, double y1, double x2, double y2, longRect* r) {
    int h1, v1, h2, v2;
    GetIntegerCoordinates(x1, y1, &h1, &v1);
    GetIntegerCoordinates(x2, y2, &h2, &v2);
    r->left = std::min(h1, h2);
    r->right = std::max(h1, h2);
    r->top = std::min(v1, v2);
    r->bottom = std::max(v1, v2);
}

void GraphicsPort::FillInSquareInRect(double x1, double y1, double x2, double y2, Rect* r) {
    longRect l;
    FillInSquareInlongRect(x1, y1, x2, y2, &l);
    CopylongRectToRect(&l, r);  // 32-bit sides: large zoomed output does not wrap
}

void GraphicsPort::GetRectFromWorldCoordinates(double x1, double y1, double x2, double y2, Rect* r) { FillInSquareInRect(x1, y1, x2, y2, r); }

// ---------------------------------------------------------------------------------------
// Shapes and lines

// The device box of a world circle; its radius is measured along X.
static Rect DeviceBoxOfTheWorldCircle(GraphicsPort* port, double x, double y, double r) {
    int h, v, hr;
    port->GetIntegerCoordinates(x, y, &h, &v);
    port->GetIntegerCoorX(x + r, &hr);
    // The edge point may land left of the centre when X runs backwards: centre 100 and edge 80
    // still give radius 20. The same radius is used vertically, so the shape stays round even if
    // the X and Y scales differ.
    int radius = std::abs(hr - h);
    return Rect{v - radius, h - radius, v + radius, h + radius};
}

void GraphicsPort::DrawCircleOutline(double x, double y, double r) {
    Rect box = DeviceBoxOfTheWorldCircle(this, x, y, r);
    DrawCircleOutline(&box);
}

void GraphicsPort::PaintCircle(double x, double y, double r) {
    Rect box = DeviceBoxOfTheWorldCircle(this, x, y, r);
    PaintOval(&box);
}

void GraphicsPort::MarkerCircleAt(double x, double y, long size) {
    int h, v;
    GetIntegerCoordinates(x, y, &h, &v);
    // size is a radius in unmagnified pixels, not world units: size 3 at magnification 2 gives r
    // 6, whatever the axis scale.
    double r = size * magnification;
    Rect box{Integer(v - r), Integer(h - r), Integer(v + r), Integer(h + r)};
    PaintOval(&box);
}

void GraphicsPort::DrawOval(double x1, double y1, double x2, double y2) {
    Rect r;
    FillInSquareInRect(x1, y1, x2, y2, &r);
    if (!quartzContext) {
        ::FrameOval(&r);
        return;
    }
    // CGContextStrokePath strokes the context's current path and clears it, so the path has to be
    // built anew for each oval.
    CirclePath(&r);
    CGContextStrokePath(quartzContext);
}

void GraphicsPort::DrawArc(double x1, double y1, double x2, double y2, double start, double sweep) {
    Rect r;
    FillInSquareInRect(x1, y1, x2, y2, &r);
    FrameArc(&r, Integer(start), Integer(sweep));
}

// A Quartz arc's start angle from the port's, which counts from the other side.
static double QuartzArcStartAngle(double start) {
    // Start 30 becomes 150. Start 270 gives -90, and the added turn makes it 270; a single turn is
    // enough for starts up to 540.
    double a = 180 - start;
    if (a < 0) a += 360;
    return a;
}

void GraphicsPort::DrawArcOutlineNewCG(double x1, double y1, double x2, double y2, double start, double sweep) {
    FlushPort();
    if (!quartzContext) return;
    Rect r;
    FillInSquareInRect(x1, y1, x2, y2, &r);
    // The start angle is mirrored, so the sweep has to change sign too: start 30 with sweep 60
    // runs from 150 by -60 to 90, which is the mirror of the end angle 90.
    frameArc(quartzContext, &r, QuartzArcStartAngle(start), -sweep);
}

void GraphicsPort::PaintArcNewCG(double x1, double y1, double x2, double y2, double start, double sweep) {
    FlushPort();
    if (!quartzContext) return;
    Rect r;
    FillInSquareInRect(x1, y1, x2, y2, &r);
    // The sweep is negated for the same reason as in DrawArcOutlineNewCG; the two must stay alike
    // or a filled arc and its outline would part.
    paintArc(quartzContext, &r, QuartzArcStartAngle(start), -sweep);
}

void GraphicsPort::DrawLine(double x1, double y1, double x2, double y2) {
    FlushPort();
    // The shortcut is taken only with no builder present or retained and no polygon being
    // recorded, since a direct stroke would bypass the path being collected. In those cases the
    // pen calls below are used.
    if (quartzContext && !hasBuilder && !retainBuilder && !recordedPolygon) {
        // The line of two nodes the builder would stroke, and the pen where it would leave
        // it, without the builder: a contour's segments are tens of thousands of such lines.
        int h1, v1;
        TakeWorldPenPlace(x1, y1, &h1, &v1);
        currentDeviceH = h1;
        currentDeviceV = v1;
        const PolyLineNode first{v1, h1};
        // The second node starts as a gap and becomes a point only if both end coordinates are
        // defined. Otherwise the current device position stays at the first point.
        PolyLineNode nodes[2] = {first, PolyLineNode{kPolyLineGapNodeV, 0}};
        if (x2 != UNDEFINED_VALUE && y2 != UNDEFINED_VALUE) {
            int h2, v2;
            GetIntegerCoordinates(x2, y2, &h2, &v2);
            currentDeviceH = h2;
            currentDeviceV = v2;
            nodes[1] = PolyLineNode{v2, h2};
        }
        StrokeNodesSolid(nodes, 2);
        return;
    }
    PortMoveto(x1, y1);
    Drawto(x2, y2);
    FlushPort();
}

void GraphicsPort::DrawLine(double x1, double y1, double x2, double y2, AxisGridType kind) {
    // Kind 2 draws nothing, kind 1 is dotted, and any other value falls through to a solid line.
    if (kind == 2) return;
    if (kind == 1) {
        DrawLine(x1, y1, x2, y2, kDottedGridMask);
        return;
    }
    DrawLine(x1, y1, x2, y2);
}

void GraphicsPort::DrawLine(double x1, double y1, double x2, double y2, const char* mask) {
    // A null mask means a solid line here, whereas the masked DrawSquare draws nothing for it.
    if (!mask) {
        DrawLine(x1, y1, x2, y2);
        return;
    }
    StartStackingLineDrawingCommands(x1, y1);
    StackNewLineNode(x2, y2);
    DrawPolyLine(mask);
}

// The pen returns to the first corner to close the outline, and the result is whatever FlushPort
// reports.
int GraphicsPort::DrawSquare(double x1, double y1, double x2, double y2) {
    PortMoveto(x1, y1);
    Drawto(x1, y2);
    Drawto(x2, y2);
    Drawto(x2, y1);
    Drawto(x1, y1);
    return FlushPort();
}

int GraphicsPort::DrawWorldOutline() {
    FlushPort();
    return DrawSquare(worldXmin, worldYmin, worldXmax, worldYmax);
}

void GraphicsPort::StrokeStackedRectangle(double x1, double y1, double x2, double y2, const char* mask) {
    // The four sides are stacked as five nodes, the first corner repeated, and go to DrawPolyLine
    // in one call, so the mask is applied to the outline as one line and not side by side.
    StartStackingLineDrawingCommands(x1, y1);
    StackNewLineNode(x1, y2);
    StackNewLineNode(x2, y2);
    StackNewLineNode(x2, y1);
    StackNewLineNode(x1, y1);
    DrawPolyLine(mask);
}

void GraphicsPort::DrawSquare(double x1, double y1, double x2, double y2, const char* mask) {
    if (!mask) return;
    StrokeStackedRectangle(x1, y1, x2, y2, mask);
}

// ---------------------------------------------------------------------------------------
// World rectangles

void GraphicsPort::FillSquareWithMinimumHeightUp(double x1, double y1, double x2, double y2, long minimumHeight) {
    // Emptiness is judged on the exact world values, so a thin box whose sides round to the same
    // pixel still goes on.
    if (x1 == x2 || y1 == y2) return;
    longRect r;
    FillInSquareInlongRect(x1, y1, x2, y2, &r);
    // The bottom stays fixed and the top moves up: at magnification 1, top 98 and bottom 100 with
    // a minimum of 5 give top 95.
    if ((long)r.bottom - r.top < minimumHeight) r.top = Integer(r.bottom - minimumHeight * magnification);
    if (quartzContext) {
        FillSquareDirect(r.left, r.top, r.right, r.bottom);
        return;
    }
    Rect q;
    CopylongRectToRect(&r, &q);
    ::PaintRect(&q);
    ::FrameRect(&q);
}

// A minimum of 0 leaves the height alone, because sorting keeps bottom at or below top on the
// device, so their difference is not negative.
void GraphicsPort::FillSquare(double x1, double y1, double x2, double y2) { FillSquareWithMinimumHeightUp(x1, y1, x2, y2, 0); }

void GraphicsPort::FillSquare(double x1, double y1, double x2, double y2, PatternMod* pattern) {
    if (x1 == x2 || y1 == y2 || !pattern) return;
    Rect r;
    FillInSquareInRect(x1, y1, x2, y2, &r);
    FillCRect(&r, pattern->GetTheColorPattern());
}

void GraphicsPort::FillSquareWithACellCentred(double x1, double y1, double x2, double y2, PatternMod* pattern) {
    if (x1 == x2 || y1 == y2 || !pattern) return;
    Rect r;
    FillInSquareInRect(x1, y1, x2, y2, &r);
    FillCRectWithACellCentred(&r, pattern->GetTheColorPattern());
}

// On 1 the closed polygon is still held by the port, and the caller has to end with DeletePolygon.
// On 0 the callers return at once, without painting or deleting.
int GraphicsPort::RecordSquarePolygon(double x1, double y1, double x2, double y2) {
    if (!InsertPolygonInStream()) {
        // A polygon left open elsewhere would swallow this outline: draw nothing.
        SendCharMessage("Square polygon could not be started");
        return 0;
    }
    PortMoveto(x1, y1);
    Drawto(x1, y2);
    Drawto(x2, y2);
    Drawto(x2, y1);
    Drawto(x1, y1);
    ClosePolygon();
    return 1;
}

void GraphicsPort::FillSquare(double x1, double y1, double x2, double y2, const RGBColor* fill, PatternMod* pattern) {
    if (x1 == x2 || y1 == y2) return;
    if (!RecordSquarePolygon(x1, y1, x2, y2)) return;
    FillPolygon(fill, pattern);
    DeletePolygon();
}

void GraphicsPort::StrokeSquare(double x1, double y1, double x2, double y2, const RGBColor* line) {
    if (x1 == x2 || y1 == y2) return;
    // The colour is set before recording starts and is not put back, so it remains the foreground
    // colour after the call.
    RGBForeColor(line);
    if (!RecordSquarePolygon(x1, y1, x2, y2)) return;
    DrawPolygonOutline();
    DeletePolygon();
}

void GraphicsPort::FillAndStrokeSquare(double x1, double y1, double x2, double y2, const RGBColor* fill, PatternMod* pattern,
                                       const RGBColor* line) {
    if (x1 == x2 || y1 == y2) return;
    if (!RecordSquarePolygon(x1, y1, x2, y2)) return;
    FillPolygon(fill, pattern);
    // One recorded outline serves both the fill and the stroke. Retaining covers the colour change
    // and the stroke, so that the builder survives between them, and is switched off before the
    // polygon is deleted. Both early returns come before this point, so neither can leave it on.
    SetRetainThePolyLineBuilderTo(1);
    RGBForeColor(line);
    DrawPolygonOutline();
    SetRetainThePolyLineBuilderTo(0);
    DeletePolygon();
}

void GraphicsPort::EraseRectangle(double x1, double y1, double x2, double y2) {
    longRect r;
    FillInSquareInlongRect(x1, y1, x2, y2, &r);
}

// ---------------------------------------------------------------------------------------
// The clip rectangle of the axes

void GraphicsPort::BuildAxisClipRect() {
    // axisClipWorld holds two corners: entries 0 and 2 are the X limits, 1 and 3 the Y limits.
    // Left and top move in by one pixel while right and bottom stay, so a box from 100 to 300
    // clips from 101 to 300.
    longRect r;
    FillInSquareInlongRect(axisClipWorld[0], axisClipWorld[1], axisClipWorld[2], axisClipWorld[3], &r);
    // A box far outside the device maps to the saturated ends; the inner edge stays there.
    axisClipRect.left = r.left < INT32_MAX ? r.left + 1 : r.left;
    axisClipRect.top = r.top < INT32_MAX ? r.top + 1 : r.top;
    axisClipRect.right = r.right;
    axisClipRect.bottom = r.bottom;
}

// This uses the stored axisClipRect without recomputing it, so BuildAxisClipRect has to run first,
// and again after the axis limits or the scale change.
void GraphicsPort::SetAxisAsClipRectangle() {
    Rect r;
    CopylongRectToRect(&axisClipRect, &r);
    ClipRect(&r);
}

// The clip is the port's own device rectangle; the world limits are not consulted.
void GraphicsPort::SetWorldAsClipRectangle() {
    Rect r;
    CopylongRectToRect(&portRect, &r);
    ClipRect(&r);
}

// The limits themselves count as inside, and a NaN coordinate is outside. The entries are not
// sorted here, so 0 must not exceed 2, nor 1 exceed 3.
int GraphicsPort::IsPointInClip(double x, double y) {
    return axisClipWorld[0] <= x && x <= axisClipWorld[2] && axisClipWorld[1] <= y && y <= axisClipWorld[3];
}

int GraphicsPort::IsSquareInClip(double x1, double y1, double x2, double y2) { return IsPointInClip(x1, y1) || IsPointInClip(x2, y2); }

int GraphicsPort::IsTriangleInClip(double x1, double y1, double x2, double y2, double x3, double y3) {
    if (IsPointInClip(x1, y1) || IsPointInClip(x2, y2) || IsPointInClip(x3, y3)) return 1;
    double minX = std::min({x1, x2, x3}), maxX = std::max({x1, x2, x3});
    double minY = std::min({y1, y2, y3}), maxY = std::max({y1, y2, y3});
    auto inX = [&](double v) { return axisClipWorld[0] <= v && v <= axisClipWorld[2]; };
    auto inY = [&](double v) { return axisClipWorld[1] <= v && v <= axisClipWorld[3]; };
    // With no vertex inside, this asks whether a corner of the bounding box is. For a clip from 0
    // to 10 both ways, (-5, 5), (5, -5), (-5, -5) has the box corner (5, 5) inside and gives 1.
    // That says the box reaches in, not that the triangle itself does.
    return ((inX(minX) || inX(maxX)) && (inY(minY) || inY(maxY))) ? 1 : 0;
}

int GraphicsPort::DoWeNeedToContourThisTriangle(double x1, double y1, double x2, double y2, double x3, double y3, RgnHandle clipRegion,
                                                RgnHandle plainClip) {
    // The result is 1 or 2, never 0, and the clip chosen here stays set on return. With all three
    // vertices in clipRegion the answer is 2 under plainClip; with two or fewer it is 1 under
    // clipRegion.
    const double xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    int inside = 0;
    for (int i = 0; i < 3; ++i) {
        int h, v;
        GetIntegerCoordinates(xs[i], ys[i], &h, &v);
        // Point takes the vertical coordinate first, the reverse of the order
        // GetIntegerCoordinates fills.
        Point p{v, h};
        inside += clipRegion && PtInRgn(p, clipRegion);
    }
    if (inside == 3) {
        SetClip(plainClip);
        return 2;
    }
    SetClip(clipRegion);
    return 1;
}
