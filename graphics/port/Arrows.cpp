// Filled arrowheads at the end of a line, sized from the pen and the magnification, and
// the direction of a line as a text rotation angle.
#include "graphics/port/GraphicsPort.h"

#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "numerics/distributions/ApproximateDistributions.h"

#include <cmath>

// Degrees from the positive x axis towards positive y. Vertical lines are answered first, which
// avoids dividing by zero, and two equal points give 0. The arctangent covers only half a turn, so
// the signs choose the quadrant: (-1, -1) gives 45 + 180 = 225, and (1, -1) gives -45 + 360 = 315.
double DirectionAngleOfLine(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0) return dy == 0 ? 0 : (dy > 0 ? 90 : 270);
    if (dy == 0) return dx < 0 ? 180 : 0;
    double theta = std::atan(dy / dx) / 3.141592653589793 * 180;
    if (dx < 0) theta += 180;
    if (dx > 0 && dy < 0) theta += 360;
    return theta;
}

// Moves the origin by half a unit and leaves the size alone: left 10 and right 20 give x 10.5 and
// width 10.
void MakeCGRectFromRect(const Rect* r, CGRect* out) {
    *out = CGRectMake(r->left + 0.5, r->top + 0.5, (double)r->right - r->left, (double)r->bottom - r->top);
}

// Adds no half unit, unlike the Rect form above.
void MakeCGRectFromDFPRect(const DFPRect* r, CGRect* out) { *out = CGRectMake(r->left, r->top, r->right - r->left, r->bottom - r->top); }

// Negated for text rotation: a line from (0, 0) to (1, 1) gives -45.
long double GraphicsPort::GetAngleFromPoints(int x1, int y1, int x2, int y2) { return -(long double)DirectionAngleOfLine(x1, y1, x2, y2); }

// Builds the head along the x axis with the line's end at the origin, then turns it to the line's
// direction and moves it to (x2, y2). Returns 4 corners with a notch, else 3.
int GraphicsPort::GetArrowHeadPoints(int x1, int y1, int x2, int y2, int halfWidth, int backLength, int tipLength, int notch,
                                     Point points[4]) {
    double m = magnification, p = penWidth;
    // Dividing by the magnification lets the pen's share survive the scaling below: with m 2, p 2
    // and halfWidth 4, q is 1 and H is 2 * 5 = 10.
    double q = m != 0 ? p / m : p;
    int32_t H = Integer(m * Integer(halfWidth + q)), B = Integer(m * Integer(backLength + q)), T = Integer(m * Integer(tipLength + q));
    double theta = DirectionAngleOfLine(x1, y1, x2, y2);
    double c = COS_DEG(theta), s = SIN_DEG(theta);
    const double frame[4][2] = {{(double)T, 0}, {(double)-B, (double)-H}, {0, 0}, {(double)-B, (double)H}};
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        // The notch is the line's end itself. Leaving it out joins the two back corners directly,
        // and n keeps the points contiguous.
        if (i == 2 && !notch) continue;
        double u = frame[i][0], v = frame[i][1];
        points[n].h = Integer(c * u - s * v + x2);
        points[n].v = Integer(s * u + c * v + y2);
        ++n;
    }
    return n;
}

void GraphicsPort::DrawArrowHead(int x1, int y1, int x2, int y2, int halfWidth, int backLength, int tipLength, int notch) {
    Point pts[4];
    // Comes before the pen changes below, since the size depends on penWidth.
    int n = GetArrowHeadPoints(x1, y1, x2, y2, halfWidth, backLength, tipLength, notch, pts);
    if (quartzContext) {
        int keptW = requestedPenWidth, keptH = requestedPenHeight;
        PenThickness(255, 255);
        double r, g, b;
        GetRGBColorInNullToUnity(&penColour.colour, &r, &g, &b);
        CGFloat fill[4] = {(float)r, (float)g, (float)b, axisDrawnMode ? axisOpacity : lineOpacity};
        CGContextSetFillColor(quartzContext, fill);
        CGContextBeginPath(quartzContext);
        CGContextMoveToPoint(quartzContext, pts[0].h + pixelShiftX, pts[0].v + pixelShiftY);
        for (int i = 1; i < n; ++i) CGContextAddLineToPoint(quartzContext, pts[i].h + pixelShiftX, pts[i].v + pixelShiftY);
        CGContextAddLineToPoint(quartzContext, pts[0].h + pixelShiftX, pts[0].v + pixelShiftY);
        CGContextFillPath(quartzContext);
        // Leaves the context with the fill opacity, not the line opacity the arrow used, unless an
        // axis is being drawn.
        fill[3] = axisDrawnMode ? axisOpacity : fillOpacity;
        CGContextSetFillColor(quartzContext, fill);
        if (keptW > 0) PenThickness(keptW, keptH);
        return;
    }
    PenSize(1, 1);
    PolyHandle poly = OpenPoly();
    if (!poly) return;
    ::MoveTo(pts[0].h, pts[0].v);
    for (int i = 1; i < n; ++i) ::LineTo(pts[i].h, pts[i].v);
    ::LineTo(pts[0].h, pts[0].v);
    ClosePoly();
    PaintPoly(poly);
    // Outlines the painted shape with the 1 by 1 pen set above.
    FramePoly(poly);
    KillPoly(poly);
}

void GraphicsPort::DrawArrowAtEnd(int x1, int y1, int x2, int y2, int halfWidth, int backLength, int tipLength) {
    DrawArrowHead(x1, y1, x2, y2, halfWidth, backLength, tipLength, 1);
}

void GraphicsPort::DrawArrowAtEndSimple(int x1, int y1, int x2, int y2, int halfWidth, int backLength, int tipLength) {
    DrawArrowHead(x1, y1, x2, y2, halfWidth, backLength, tipLength, 0);
}
