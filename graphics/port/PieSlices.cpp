// Three-dimensional pie slices: an elliptical wedge on top, the same wedge lowered by the
// depth as the bottom, two flat sides and the rounded side, painted back to front in an
// order chosen from where the slice lies, so that each slice hides its own hidden faces.
#include "graphics/port/GraphicsPort.h"

#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/platform/QuartzStateHelpers.h"

#include <cmath>

namespace {

// The helper angle of an arc-convention angle (pathForArc counts from the bottom).
double HelperAngle(double t) {
    double a = 180 - t;
    return a < 0 ? a + 360 : a;
}

CGAffineTransform OvalMap(CGRect r) {
    return CGAffineTransformMake(r.size.width / 2, 0, 0, r.size.height / 2, r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}

CGRect Shrunk(CGRect r, double ratio) {
    r.origin.x += r.size.width * (1 - ratio) / 2;
    r.origin.y += r.size.height * (1 - ratio) / 2;
    r.size.width *= ratio;
    r.size.height *= ratio;
    return r;
}

}  // namespace

void GraphicsPort::TopOrBottomOfPieSlice(CGContext* c, CGRect r, double start, double sweep, int stroke) {
    CGContextBeginPath(c);
    CGContextMoveToPoint(c, r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    pathForArc(c, r, start, sweep);
    CGContextClosePath(c);
    if (stroke)
        CGContextDrawPath(c, kCGPathFillStroke);
    else
        CGContextFillPath(c);
}

void GraphicsPort::SideOfPieSlice(CGContext* c, CGRect top, CGRect bottom, double x, double y, int strokeEdges) {
    auto inMap = [&](CGRect r, auto add) {
        Bx_CGContextSaveGState(c);
        CGContextConcatCTM(c, OvalMap(r));
        add();
        Bx_CGContextRestoreGState(c);
    };
    CGContextBeginPath(c);
    inMap(top, [&] {
        CGContextMoveToPoint(c, 0, 0);
        CGContextAddLineToPoint(c, x, y);
    });
    inMap(bottom, [&] {
        CGContextAddLineToPoint(c, x, y);
        CGContextAddLineToPoint(c, 0, 0);
    });
    CGContextClosePath(c);
    CGContextFillPath(c);
    if (!strokeEdges) return;
    for (int edge = 0; edge < 2; ++edge) {
        double ex = edge ? x : 0, ey = edge ? y : 0;
        CGContextBeginPath(c);
        inMap(top, [&] { CGContextMoveToPoint(c, ex, ey); });
        inMap(bottom, [&] { CGContextAddLineToPoint(c, ex, ey); });
        CGContextStrokePath(c);
    }
}

void GraphicsPort::RoundSideOfPieSlice(CGContext* c, CGRect top, CGRect bottom, int crossingCase, double startAngle, double endAngle,
                                       double crossingAngle, double firstSweep, double secondSweep, double negatedSweep,
                                       double secondCrossingAngle, double lastSweep, int band1, int band2, int band3, int inner,
                                       double ratio) {
    if (inner) {
        top = Shrunk(top, ratio);
        bottom = Shrunk(bottom, ratio);
    }
    // One band between two helper angles: the top arc forward, the bottom arc back.
    auto band = [&](double fromHelper, double toHelper, double sweep) {
        CGContextBeginPath(c);
        pathForArc(c, top, fromHelper, -sweep);
        pathForArc(c, bottom, toHelper, sweep);
        CGContextClosePath(c);
        CGContextFillPath(c);
    };
    double crossing = HelperAngle(crossingAngle), second = HelperAngle(secondCrossingAngle);
    switch (crossingCase) {
        case 0: band(startAngle, endAngle, -negatedSweep); break;
        case 1:
        case 2:
            if (band1) band(startAngle, crossing, firstSweep);
            if (band2) band(crossing, endAngle, secondSweep);
            break;
        case 3:
            if (band1) band(startAngle, HelperAngle(90), firstSweep);
            if (band2) band(HelperAngle(90), second, secondSweep);
            if (band3) band(second, endAngle, lastSweep);
            break;
        default: break;
    }
}

void GraphicsPort::DrawPieSliceNewCG(double x1, double y1, double x2, double y2, double start, double sweep, double depth, const RGBColor*,
                                     int useEdgeColour, const RGBColor* edgeColour, int useTopColour, const RGBColor* topColour) {
    FlushPort();
    double s = start, w = sweep, e = s + w;
    bool endNearer = std::fabs(180 - e) < std::fabs(180 - s);
    int crossingCase = 0;
    double crossingAngle = 0, firstSweep = 0, secondSweep = 0, lastSweep = 0;
    if (s < 90 && e > 270) {
        crossingCase = 3;
        crossingAngle = 90;
        firstSweep = 90 - s;
        secondSweep = 180;
        lastSweep = e - 270;
    } else if (s < 90 && e > 90) {
        crossingCase = 1;
        crossingAngle = 90;
        firstSweep = 90 - s;
        secondSweep = e - 90;
    } else if (s < 270 && e > 270) {
        crossingCase = 2;
        crossingAngle = 270;
        firstSweep = 270 - s;
        secondSweep = e - 270;
    }
    double aS = HelperAngle(s), aE = HelperAngle(e);
    Rect topBox, bottomBox;
    FillInSquareInRect(x1, y1, x2, y2, &topBox);
    FillInSquareInRect(x1, y1 - depth, x2, y2 - depth, &bottomBox);
    CGContext* c = quartzContext;
    if (!c) return;

    double r, g, b;
    GetRGBColorInNullToUnity(&penColour.colour, &r, &g, &b);
    CGFloat face[4] = {(float)r, (float)g, (float)b, fillOpacity};
    CGContextSetFillColor(c, face);
    RGBColor edge;
    if (useEdgeColour && edgeColour) {
        edge = *edgeColour;
    } else {
        HSLColor hsl;
        RGB2HSL(&penColour.colour, &hsl);
        hsl.lightness = (uint16_t)(hsl.lightness - hsl.lightness / 5);
        HSL2RGB(&hsl, &edge);
    }
    GetRGBColorInNullToUnity(&edge, &r, &g, &b);
    CGFloat stroke[4] = {(float)r, (float)g, (float)b, lineOpacity};
    CGContextSetStrokeColor(c, stroke);
    CGRect top, bottom;
    MakeCGRectFromRect(&topBox, &top);
    MakeCGRectFromRect(&bottomBox, &bottom);
    double sx = std::sin(AngleToRadians(aS)), sy = std::cos(AngleToRadians(aS));
    double ex = std::sin(AngleToRadians(aE)), ey = std::cos(AngleToRadians(aE));

    auto bottomFace = [&] { TopOrBottomOfPieSlice(c, bottom, aS, -w, 1); };
    auto startSide = [&] { SideOfPieSlice(c, top, bottom, sx, sy, 1); };
    auto endSide = [&] { SideOfPieSlice(c, top, bottom, ex, ey, 1); };
    auto round = [&] {
        RoundSideOfPieSlice(c, top, bottom, crossingCase, aS, aE, crossingAngle, firstSweep, secondSweep, -w, 270, lastSweep, 1, 1, 1, 0, 1);
    };
    bottomFace();
    if (e <= 180) {
        startSide();
        round();
        endSide();
    } else if (e <= 270 || s < 180) {
        if (endNearer) {
            startSide();
            endSide();
        } else {
            endSide();
            startSide();
        }
        round();
    } else {
        endSide();
        round();
        startSide();
    }
    if (useTopColour && topColour) {
        GetRGBColorInNullToUnity(topColour, &r, &g, &b);
        CGFloat topFill[4] = {(float)r, (float)g, (float)b, fillOpacity};
        CGContextSetFillColor(c, topFill);
    }
    TopOrBottomOfPieSlice(c, top, aS, -w, 1);
}
