// Three-dimensional pie slices: an elliptical wedge on top, the same wedge lowered by the
// depth as the bottom, two flat sides and the rounded side, painted back to front in an
// order chosen from where the slice lies, so that each slice hides its own hidden faces.
#include "graphics/port/GraphicsPort.h"

#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "numerics/distributions/ApproximateDistributions.h"

#include <cmath>

namespace {

// The helper angle of an arc-convention angle (pathForArc counts from the bottom).
double HelperAngle(double t) {
    // The direction is reversed: 0 becomes 180, 180 becomes 0, while 90 stays 90 and 270 goes
    // through -90 back to 270. Because of the reversal, sweeps change sign when they go with a
    // helper angle. One wrap is enough for angles up to 540.
    double a = 180 - t;
    return a < 0 ? a + 360 : a;
}

CGAffineTransform OvalMap(CGRect r) {
    // Maps the unit circle to the ellipse inscribed in r. For a rectangle at (10, 20) measuring
    // 100 by 40, the centre is (60, 40) and the unit point (0, 1) lands on (60, 60).
    return CGAffineTransformMake(r.size.width / 2, 0, 0, r.size.height / 2, r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}

CGRect Shrunk(CGRect r, double ratio) {
    // The centre stays in place, so the origin must be moved while the size is still the old one.
    // A width of 100 from x = 0 with ratio 0.4 becomes 40 wide from x = 30.
    r.origin.x += r.size.width * (1 - ratio) / 2;
    r.origin.y += r.size.height * (1 - ratio) / 2;
    r.size.width *= ratio;
    r.size.height *= ratio;
    return r;
}

// The top face in its own colour where the caller gives one.
void SetTheTopFaceColour(CGContext* c, int useTopColour, const RGBColor* topColour, float opacity) {
    // Without a top colour the fill is left alone, so the top face takes the colour already in the
    // context.
    if (!useTopColour || !topColour) return;
    double r, g, b;
    GetRGBColorInNullToUnity(topColour, &r, &g, &b);
    CGFloat topFill[4] = {(float)r, (float)g, (float)b, opacity};
    CGContextSetFillColor(c, topFill);
}

}  // namespace

void GraphicsPort::TopOrBottomOfPieSlice(CGContext* c, CGRect r, double start, double sweep, int stroke) {
    CGContextBeginPath(c);
    // Starting at the centre makes the closed path a wedge rather than a segment cut off by a
    // chord. The angles are helper angles, so callers pass the slice's sweep negated.
    CGContextMoveToPoint(c, r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    pathForArc(c, r, start, sweep);
    CGContextClosePath(c);
    if (stroke)
        CGContextDrawPath(c, kCGPathFillStroke);
    else
        CGContextFillPath(c);
}

void GraphicsPort::SideOfPieSlice(CGContext* c, CGRect top, CGRect bottom, double x, double y, int strokeEdges) {
    // Points are transformed when they are added, and the path survives the restore. The oval's
    // matrix is therefore gone before anything is stroked, and the pen is not stretched with the
    // ellipse.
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
    // Just the two upright edges are stroked, at the centre and at the rim. The edges along the
    // top and bottom belong to the outlines of those faces.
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
    // The wall of a ring's hole is the same band on smaller ellipses with the same centres.
    if (inner) {
        top = Shrunk(top, ratio);
        bottom = Shrunk(bottom, ratio);
    }
    // One band between two helper angles: the top arc forward, the bottom arc back.
    auto band = [&](double fromHelper, double toHelper, double sweep) {
        CGContextBeginPath(c);
        // A slice from 45 to 90 is band(135, 90, 45): the top arc runs from 135 down to 90, the
        // bottom arc from 90 back up to 135, and closing the path joins the ends. The band is
        // filled but not outlined.
        pathForArc(c, top, fromHelper, -sweep);
        pathForArc(c, bottom, toHelper, sweep);
        CGContextClosePath(c);
        CGContextFillPath(c);
    };
    double crossing = HelperAngle(crossingAngle), second = HelperAngle(secondCrossingAngle);
    switch (crossingCase) {
        // The caller hands over the sweep already negated, and the sign is turned back here
        // because band expects it positive.
        case 0: band(startAngle, endAngle, -negatedSweep); break;
        case 1:
        case 2:
            if (band1) band(startAngle, crossing, firstSweep);
            if (band2) band(crossing, endAngle, secondSweep);
            break;
        case 3:
            // A slice from 60 to 300 gives sweeps of 30, 180 and 30, which add up to its 240
            // degrees. The first crossing is fixed at 90 in this case, so crossingAngle is not
            // used.
            if (band1) band(startAngle, HelperAngle(90), firstSweep);
            if (band2) band(HelperAngle(90), second, secondSweep);
            if (band3) band(second, endAngle, lastSweep);
            break;
        default: break;
    }
}

// What both three-dimensional slices work from. Where a slice from s to e degrees crosses
// the side edges of the drum (90 and 270): the case (0 none, 1 at 90, 2 at 270, 3 at both),
// the first crossing and the sweeps of the pieces, and whether the end lies nearer the back
// (180) than the start; then the helper angles of its ends, the top and bottom faces'
// rectangles and the unit points of its two ends.
struct GraphicsPort::SliceFrame {
    bool endNearer = false;
    int crossingCase = 0;
    // These stay zero when there is no crossing, and lastSweep is set only for case 3.
    double crossingAngle = 0, firstSweep = 0, secondSweep = 0, lastSweep = 0;
    double aS = 0, aE = 0;
    CGRect top = {}, bottom = {};
    double sx = 0, sy = 0, ex = 0, ey = 0;
};

int GraphicsPort::BeginSlice(double x1, double y1, double x2, double y2, double start, double sweep, double depth, int useEdgeColour,
                             const RGBColor* edgeColour, SliceFrame* f) {
    FlushPort();
    const double s = start, e = start + sweep;
    // A slice from 100 to 200 ends 20 degrees from 180 and starts 80 away, so its end is the
    // nearer one. A tie counts as the start being nearer.
    f->endNearer = std::fabs(180 - e) < std::fabs(180 - s);
    // The double crossing must be tested first, since such a slice also satisfies the next
    // condition. The comparisons are strict, so a slice that ends exactly at 90 does not get an
    // extra band with no sweep.
    if (s < 90 && e > 270) {
        f->crossingCase = 3;
        f->crossingAngle = 90;
        f->firstSweep = 90 - s;
        f->secondSweep = 180;
        f->lastSweep = e - 270;
    } else if (s < 90 && e > 90) {
        f->crossingCase = 1;
        f->crossingAngle = 90;
        f->firstSweep = 90 - s;
        f->secondSweep = e - 90;
    } else if (s < 270 && e > 270) {
        f->crossingCase = 2;
        f->crossingAngle = 270;
        f->firstSweep = 270 - s;
        f->secondSweep = e - 270;
    }
    f->aS = HelperAngle(s);
    f->aE = HelperAngle(e);
    Rect topBox, bottomBox;
    FillInSquareInRect(x1, y1, x2, y2, &topBox);
    // The depth is taken off in world coordinates, before the mapping to device pixels.
    FillInSquareInRect(x1, y1 - depth, x2, y2 - depth, &bottomBox);
    CGContext* c = quartzContext;
    // Without a Quartz context the slice is not drawn; callers must stop on 0, as the rectangles
    // and end points in the frame have not been set.
    if (!c) return 0;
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
        // Edges without a colour of their own take the pen colour with a fifth less lightness, for
        // example 40000 instead of 50000. The subtraction cannot go below zero.
        hsl.lightness = (uint16_t)(hsl.lightness - hsl.lightness / 5);
        HSL2RGB(&hsl, &edge);
    }
    GetRGBColorInNullToUnity(&edge, &r, &g, &b);
    CGFloat stroke[4] = {(float)r, (float)g, (float)b, lineOpacity};
    CGContextSetStrokeColor(c, stroke);
    MakeCGRectFromRect(&topBox, &f->top);
    MakeCGRectFromRect(&bottomBox, &f->bottom);
    // Helper angles are measured from the y axis, so x is the sine and y the cosine: 0 gives (0,
    // 1) and 90 gives (1, 0).
    f->sx = std::sin(AngleToRadians(f->aS));
    f->sy = std::cos(AngleToRadians(f->aS));
    f->ex = std::sin(AngleToRadians(f->aE));
    f->ey = std::cos(AngleToRadians(f->aE));
    return 1;
}

void GraphicsPort::DrawPieSliceNewCG(double x1, double y1, double x2, double y2, double start, double sweep, double depth, const RGBColor*,
                                     int useEdgeColour, const RGBColor* edgeColour, int useTopColour, const RGBColor* topColour) {
    SliceFrame f;
    if (!BeginSlice(x1, y1, x2, y2, start, sweep, depth, useEdgeColour, edgeColour, &f)) return;
    const double s = start, w = sweep, e = s + w;
    CGContext* c = quartzContext;

    auto bottomFace = [&] { TopOrBottomOfPieSlice(c, f.bottom, f.aS, -w, 1); };
    auto startSide = [&] { SideOfPieSlice(c, f.top, f.bottom, f.sx, f.sy, 1); };
    auto endSide = [&] { SideOfPieSlice(c, f.top, f.bottom, f.ex, f.ey, 1); };
    auto round = [&] {
        RoundSideOfPieSlice(c, f.top, f.bottom, f.crossingCase, f.aS, f.aE, f.crossingAngle, f.firstSweep, f.secondSweep, -w, 270,
                            f.lastSweep, 1, 1, 1, 0, 1);
    };
    // The bottom goes first because the sides, the rounded wall and the top may all cover it.
    bottomFace();
    // Of the two flat sides, the one whose angle is closer to 180 is painted later in all these
    // branches. A slice within 0 to 180 has its end closer, and one that starts at 180 or beyond
    // has its start closer; in between, endNearer decides.
    if (e <= 180) {
        startSide();
        round();
        endSide();
    } else if (e <= 270 || s < 180) {
        if (f.endNearer) {
            startSide();
            endSide();
        } else {
            endSide();
            startSide();
        }
        // Here the slice spans 180 or lies between 180 and 270, and the rounded wall covers both
        // flat sides.
        round();
    } else {
        endSide();
        round();
        startSide();
    }
    // The colour changes only now, so that the bottom and the sides keep the face colour set by
    // BeginSlice.
    SetTheTopFaceColour(c, useTopColour, topColour, fillOpacity);
    TopOrBottomOfPieSlice(c, f.top, f.aS, -w, 1);
}

// ---------------------------------------------------------------------------------------
// Ring slices

void GraphicsPort::TopOrBottomOfDonutSlice(CGContext* c, CGRect r, double start, double sweep, int stroke, double ratio) {
    double cx = r.origin.x + r.size.width / 2, cy = r.origin.y + r.size.height / 2;
    // This equals half the height times the ratio: 100 by 40 with ratio 0.5 gives radii of 25 and
    // 10. A zero width would otherwise divide by zero.
    double rx = r.size.width / 2 * ratio, ry = r.size.width != 0 ? rx * r.size.height / r.size.width : 0;
    auto holePoint = [&](double a, double* x, double* y) {
        double m = ConvertAngleFrom0_360_FromNorth_To_Regular_Arithmetic(a);
        *x = cx + rx * COS_DEG(m);
        *y = cy + ry * SIN_DEG(m);
    };
    double x, y;
    CGContextBeginPath(c);
    holePoint(start, &x, &y);
    CGContextMoveToPoint(c, x, y);
    pathForArc(c, r, start, sweep);
    holePoint(start + sweep, &x, &y);
    CGContextAddLineToPoint(c, x, y);
    // The inner arc runs backwards from the slice's end to its start, so the outline goes once
    // round the ring piece without crossing itself.
    pathForArc(c, Shrunk(r, ratio), start + sweep, -sweep);
    CGContextClosePath(c);
    if (stroke)
        CGContextDrawPath(c, kCGPathFillStroke);
    else
        CGContextFillPath(c);
}

void GraphicsPort::SideOfDonutSlice(CGContext* c, CGRect top, CGRect bottom, double x, double y, int strokeEdges, double ratio) {
    auto inMap = [&](CGRect r, auto add) {
        Bx_CGContextSaveGState(c);
        CGContextConcatCTM(c, OvalMap(r));
        add();
        Bx_CGContextRestoreGState(c);
    };
    // The side starts at the hole's edge instead of the centre. With a ratio of 0.5, the rim point
    // (1, 0) pairs with (0.5, 0).
    double ix = ratio * x, iy = ratio * y;
    CGContextBeginPath(c);
    inMap(top, [&] {
        CGContextMoveToPoint(c, ix, iy);
        CGContextAddLineToPoint(c, x, y);
    });
    inMap(bottom, [&] {
        CGContextAddLineToPoint(c, x, y);
        CGContextAddLineToPoint(c, ix, iy);
    });
    CGContextClosePath(c);
    CGContextFillPath(c);
    if (!strokeEdges) return;
    for (int edge = 0; edge < 2; ++edge) {
        double ex = edge ? x : ix, ey = edge ? y : iy;
        CGContextBeginPath(c);
        inMap(top, [&] { CGContextMoveToPoint(c, ex, ey); });
        inMap(bottom, [&] { CGContextAddLineToPoint(c, ex, ey); });
        CGContextStrokePath(c);
    }
}

void GraphicsPort::DrawDonutSliceNewCG(double x1, double y1, double x2, double y2, double start, double sweep, double depth, const RGBColor*,
                                       int useEdgeColour, const RGBColor* edgeColour, int useTopColour, const RGBColor* topColour,
                                       double holeRatio) {
    SliceFrame f;
    if (!BeginSlice(x1, y1, x2, y2, start, sweep, depth, useEdgeColour, edgeColour, &f)) return;
    const double s = start, w = sweep, e = s + w;
    CGContext* c = quartzContext;
    auto startSide = [&] { SideOfDonutSlice(c, f.top, f.bottom, f.sx, f.sy, 1, holeRatio); };
    auto endSide = [&] { SideOfDonutSlice(c, f.top, f.bottom, f.ex, f.ey, 1, holeRatio); };
    auto byCase = [&](int inner) {
        RoundSideOfPieSlice(c, f.top, f.bottom, f.crossingCase, f.aS, f.aE, f.crossingAngle, f.firstSweep, f.secondSweep, -w, 270,
                            f.lastSweep, 1, 1, 1, inner, holeRatio);
    };
    // One band of an explicit range, as a case-0 call.
    auto range = [&](double t0, double t1, int inner) {
        // Case 0 ignores the crossing arguments, so zeros will do. For 90 to 150 this fills the
        // band between helper angles 90 and 30 with a sweep of 60.
        RoundSideOfPieSlice(c, f.top, f.bottom, 0, HelperAngle(t0), HelperAngle(t1), 0, 0, 0, -(t1 - t0), 270, 0, 1, 1, 1, inner, holeRatio);
    };
    TopOrBottomOfDonutSlice(c, f.bottom, f.aS, -w, 1, holeRatio);
    if (e <= 180) {
        startSide();
        // The walls are split at 90 so that both walls of the part nearer 180 are painted after
        // both walls of the other part.
        if (f.crossingCase == 1) {
            range(s, 90, 0);
            range(s, 90, 1);
            range(90, e, 0);
            range(90, e, 1);
        } else {
            byCase(0);
            byCase(1);
        }
        endSide();
    } else if (e <= 270) {
        if (f.endNearer && f.crossingCase == 1) {
            startSide();
            range(s, 90, 0);
            range(s, 90, 1);
            // The hole's wall of this part goes before the end side and the outer wall after it,
            // so the side covers the one and is covered by the other.
            range(90, e, 1);
            endSide();
            range(90, e, 0);
        } else if (f.endNearer) {
            // With no crossing at 90 the walls need no split: the hole's wall comes first, then
            // the flat sides, and the outer wall last.
            byCase(1);
            startSide();
            endSide();
            byCase(0);
        } else {
            byCase(1);
            endSide();
            startSide();
            byCase(0);
        }
    } else if (s >= 180) {
        endSide();
        byCase(0);
        startSide();
    } else if (f.endNearer) {
        startSide();
        endSide();
        byCase(0);
    } else {
        endSide();
        startSide();
        byCase(0);
    }
    // As with the full slice, the top comes last and only it takes the top colour.
    SetTheTopFaceColour(c, useTopColour, topColour, fillOpacity);
    TopOrBottomOfDonutSlice(c, f.top, f.aS, -w, 1, holeRatio);
}
