// Shapes particular chart families need: confidence ellipses of a bivariate normal around a
// fitted line, pie arches around a world point, points along arcs, and wind-rose petals.
#include "graphics/port/GraphicsPort.h"

#include "foundation/blockfile/ByteOrder.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/NumericVectors.h"
#include "graphics/patterns/PatternDrawingEngineForQuartz.h"
#include "graphics/patterns/PatternMod.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/polygon/Bezier.h"

#include <cmath>

// ---------------------------------------------------------------------------------------
// Confidence ellipses

void GraphicsPort::EllipsePoints(double cx, double cy, double sx, double sy, double r, double angle, long count, std::vector<DFP_XY>* out) {
    // The angle is in degrees. The map below turns each point by it around the origin and only
    // then shifts it to (cx, cy), so the samples can be taken on an unrotated ellipse.
    double c = std::cos(AngleToRadians(angle)), s = std::sin(AngleToRadians(angle));
    // Each semi-axis is the deviation times the root of 1 - r². With sx = 2 and r = 0.6 this is
    // sqrt(2 * 0.64 * 2) = 1.6.
    double a = std::sqrt(sx * (1 - r * r) * sx);
    double b = std::sqrt((1 - r * r) * sy * sy);
    // An r beyond 1 or -1 puts a negative number under the root and gives NaN. Zero flattens the
    // ellipse on that axis instead of sending NaN through the mapping.
    if (!std::isfinite(a)) a = 0;
    if (!std::isfinite(b)) b = 0;
    std::vector<DFP_XY> half;
    SampleEllipseFirstHalf(a, b, count, false, &half);
    auto map = [&](double x, double y) { return DFP_XY{cx + c * x - s * y, cy + s * x + c * y}; };
    // The outline leaves from (-a, 0), passes the sampled half to (a, 0) and comes back over the
    // same samples reversed with y negated. The start is repeated at the end to close it, so the
    // result has at least three points and callers may read points[0] unchecked.
    out->push_back(map(-a, 0));
    for (const DFP_XY& q : half) out->push_back(map(q.x, q.y));
    out->push_back(map(a, 0));
    // The mirrored half comes from the samples as kept in floats.
    for (auto it = half.rbegin(); it != half.rend(); ++it) out->push_back(map((float)it->x, -(double)(float)it->y));
    out->push_back(map(-a, 0));
}

void GraphicsPort::DrawNormalEllipsoid(double cx, double cy, double sx, double sy, double r, double angle, long count, const RGBColor* fill,
                                       const RGBColor* line) {
    if (!InsertPolygonInStream()) {
        // An open polygon elsewhere would take these lines and draw them stray: stop.
        SendCharMessage("@ yt hll");
        return;
    }
    std::vector<DFP_XY> points;
    EllipsePoints(cx, cy, sx, sy, r, angle, count, &points);
    PortMoveto(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) Drawto(points[i].x, points[i].y);
    ClosePolygon();
    // Fill and outline both use the one polygon, so the builder is retained across the two paints
    // and let go before the polygon is deleted.
    SetRetainThePolyLineBuilderTo(1);
    if (fill) {
        RGBForeColor(fill);
        FillPolygon((PatternMod*)nullptr);
    }
    // The outline comes second so that the fill cannot cover its inner half. A null colour skips
    // that pass alone.
    if (line) {
        RGBForeColor(line);
        DrawPolygonOutline();
    }
    SetRetainThePolyLineBuilderTo(0);
    DeletePolygon();
    FlushPort();
}

void GraphicsPort::DrawNormalEllipsoidOutline(double cx, double cy, double sx, double sy, double r, double angle, long count,
                                              const RGBColor* colour, const char* mask) {
    // Without a mask nothing happens, not even the colour change. A null colour draws in whatever
    // colour the port has.
    if (!mask) return;
    if (colour) RGBForeColor(colour);
    std::vector<DFP_XY> points;
    EllipsePoints(cx, cy, sx, sy, r, angle, count, &points);
    StartStackingLineDrawingCommands(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) StackNewLineNode(points[i].x, points[i].y);
    DrawPolyLine(mask);
}

// ---------------------------------------------------------------------------------------
// Arches

void GraphicsPort::ArchRect(double cx, double cy, double radius, Rect* box) {
    // Only the centre is a world position; the radius is already in device pixels. With the centre
    // at h = 100 and a radius of 20.5, left is 79 and right is 120, because Integer cuts toward
    // zero.
    int h, v;
    GetIntegerCoordinates(cx, cy, &h, &v);
    box->left = Integer(h - radius);
    box->top = Integer(v - radius);
    box->right = Integer(h + radius);
    box->bottom = Integer(v + radius);
}

void GraphicsPort::FillArch(double cx, double cy, double radius, double start, double sweep, const RGBColor* colour,
                            PatternDepotCoveringAllTypesOfPatterns* pattern) {
    Rect box;
    ArchRect(cx, cy, radius, &box);
    // QuickDraw arcs take whole degrees, so half a degree is added before the cut: 44.6 becomes
    // 45.
    int s = Integer(start + 0.5), w = Integer(sweep + 0.5);
    // A pattern wins over a colour. With neither, nothing is painted.
    if (pattern) {
        FillCArc(&box, s, w, pattern);
    } else if (colour) {
        RGBForeColor(colour);
        PaintArc(&box, s, w);
    }
}

void GraphicsPort::FillArchOld(double cx, double cy, double radius, double start, double sweep, const RGBColor* colour, PatternMod* pattern) {
    FillArch(cx, cy, radius, start, sweep, colour, pattern ? pattern->GetTheColorPattern() : nullptr);
}

void GraphicsPort::FrameArch(double cx, double cy, double radius, double start, double sweep) {
    Rect box;
    ArchRect(cx, cy, radius, &box);
    FrameArc(&box, Integer(start + 0.5), Integer(sweep + 0.5));
}

int GraphicsPort::GetArchCoordinatePairs(double cx, double cy, double radius, double start, double sweep, long n, double* xs, double* ys,
                                         long* count) {
    // Both arrays need room for n + 1 values, as both ends of the arc are included. A refused call
    // leaves the outputs untouched.
    if (n <= 0 || !xs || !ys || !count) return 0;
    // The start is measured clockwise from north and becomes an angle counterclockwise from east:
    // 30 gives 60, and 120 gives 330. Subtracting the step in the loop therefore makes a positive
    // sweep run clockwise.
    double m = start <= 90 ? 90 - start : 450 - start;
    *count = n + 1;
    for (long j = 0; j <= n; ++j) {
        xs[j] = cx + radius * COS_DEG(m);
        ys[j] = cy + radius * SIN_DEG(m);
        m -= sweep / n;
    }
    return 1;
}

int GraphicsPort::GetArchCoordinatePairsForOval(DFPRect rect, double start, double sweep, long n, double* xs, double* ys, long* count) {
    if (n <= 0 || !xs || !ys || !count) return 0;
    double m = ConvertAngleFrom0_360_FromNorth_To_Regular_Arithmetic(start);
    // The arc is centred on the middle of the rectangle with half its width and height as radii. A
    // sine of 1 lands on rect.bottom.
    double w = rect.right - rect.left, h = rect.bottom - rect.top;
    *count = n + 1;
    for (long j = 0; j <= n; ++j) {
        xs[j] = rect.left + w / 2 + (w / 2) * COS_DEG(m);
        ys[j] = rect.top + h / 2 + (h / 2) * SIN_DEG(m);
        m -= sweep / n;
    }
    return 1;
}

// ---------------------------------------------------------------------------------------
// Wind-rose petals

void GraphicsPort::ScaleTheDataForWindRosePetals(double* angle, double* radius, int compass) {
    // The two arguments change meaning: angle and radius go in, x and y come out. Both are copied
    // first because the results overwrite them. Without compass, 90 and 2 become 0 and 2.
    double rho = *radius, theta = std::fmod(*angle, 360);
    if (compass) theta = StructuralAngleDegreesFromGeometricDegreesAndViceVersa(theta);
    *angle = rho * COS_DEG(theta);
    *radius = rho * SIN_DEG(theta);
}

void GraphicsPort::AddArcForWindRoseIfQuickDraw(double from, double to, double radius, int compass) {
    auto drawTo = [&](double d) {
        double x = d, y = radius;
        ScaleTheDataForWindRosePetals(&x, &y, compass);
        Drawto(x, y);
    };
    // One vertex a degree: bounded so that absurd directions cannot run away.
    if (!std::isfinite(from) || !std::isfinite(to) || std::fabs(to - from) > 36000) return;
    // The arc can run either way, which lets a ring return along its inner edge. From 10 to 12.5
    // the vertices are 10, 11, 12 and then 12.5.
    if (from < to)
        for (double d = from; d < to; d += 1) drawTo(d);
    else
        for (double d = from; d > to; d -= 1) drawTo(d);
    // The end is added outside the loops, so a fractional span still finishes exactly on it and
    // equal angles give one vertex.
    drawTo(to);
}

void GraphicsPort::FillOrStrokeAddPetalSegment(double from, double to, double inner, double outer, int compass, int kind,
                                               const RGBColor* fill, PatternMod* pattern, const RGBColor* line) {
    auto point = [&](double d, double rho, double* x, double* y) {
        *x = d;
        *y = rho;
        ScaleTheDataForWindRosePetals(x, y, compass);
    };
    double x, y;
    if (!quartzContext) {
        // Kind 4 is drawn as lines, without opening a polygon. With an inner radius it goes up one
        // side, along the outer arc and down the other side, leaving the inner arc undrawn.
        if (kind == 4) {
            RGBForeColor(line);
            if (inner != 0) {
                point(from, inner, &x, &y);
                PortMoveto(x, y);
                AddArcForWindRoseIfQuickDraw(from, to, outer, compass);
                point(to, inner, &x, &y);
                Drawto(x, y);
            } else {
                PortMoveto(0, 0);
                AddArcForWindRoseIfQuickDraw(from, to, outer, compass);
                Drawto(0, 0);
            }
            FlushPort();
            return;
        }
        if (!InsertPolygonInStream()) return;
        if (inner != 0) {
            point(from, inner, &x, &y);
            PortMoveto(x, y);
            AddArcForWindRoseIfQuickDraw(from, to, outer, compass);
            // The inner arc runs backwards, from to to from, so that the ring's outline does not
            // cross itself.
            AddArcForWindRoseIfQuickDraw(to, from, inner, compass);
        } else {
            PortMoveto(0, 0);
            AddArcForWindRoseIfQuickDraw(from, to, outer, compass);
            Drawto(0, 0);
        }
        ClosePolygon();
        if (kind == 1)
            FillPolygon(fill, pattern);
        else if (kind == 2) {
            RGBForeColor(line);
            DrawPolygonOutline();
        } else if (kind == 3)
            FillAndStrokePolygon(fill, pattern, line);
        DeletePolygon();
        KillExistingPolyLineSegmentIfAny();
        return;
    }
    FlushPort();
    float S, U;
    if (compass) {
        S = (float)from;
        U = (float)-(to - from);
    } else {
        S = (float)StructuralAngleDegreesFromGeometricDegreesAndViceVersa(from);
        U = (float)(to - from);
    }
    // The start is mirrored about the vertical and brought back above zero: 30 gives 150, while
    // 270 gives -90 and then 270.
    float V = 180 - S;
    if (V < 0) V += 360;
    Rect innerBox, outerBox;
    // Petals are centred on the world origin, so each box is the square around (0, 0) that holds
    // the whole circle.
    FillInSquareInRect(-inner, -inner, inner, inner, &innerBox);
    FillInSquareInRect(-outer, -outer, outer, outer, &outerBox);
    CGRect innerRect, outerRect;
    MakeCGRectFromRect(&innerBox, &innerRect);
    MakeCGRectFromRect(&outerBox, &outerRect);
    PatternDepotCoveringAllTypesOfPatterns* record = pattern ? pattern->GetTheColorPattern() : nullptr;
    bool quartzPattern = record && record->quartzPatternNumber >= 0;
    if (!quartzPattern) RGBForeColor(kind == 4 ? line : fill);
    CGContextBeginPath(quartzContext);
    // The second arc starts where the first ends and sweeps back by the same amount. With V = 150
    // and U = -30 the inner arc goes from 150 to 120 and the outer from 120 to 150; closing the
    // path adds the last side.
    if (inner != 0) {
        pathForArc(quartzContext, innerRect, V, U);
        pathForArc(quartzContext, outerRect, V + U, -U);
    } else {
        // With no inner radius the path starts at the circle's centre, which makes a wedge.
        CGContextMoveToPoint(quartzContext, outerRect.origin.x + outerRect.size.width / 2, outerRect.origin.y + outerRect.size.height / 2);
        pathForArc(quartzContext, outerRect, V, U);
    }
    CGContextClosePath(quartzContext);
    if (quartzPattern) {
        // A fixed alpha, once set, overrides the port's fill opacity. The engine is a local object
        // that stays alive until the path has been painted.
        float alpha = fixedAlphaSet ? (float)fixedAlpha : fillOpacity;
        PatternDrawingEngineForQuartz engine(GetPortMagnificationForQuartzPatterns(), &record->colour, alpha, quartzContext,
                                             record->quartzPatternNumber);
        if (kind == 4)
            CGContextStrokePath(quartzContext);
        else
            CGContextFillPath(quartzContext);
        return;
    }
    if (kind == 4)
        CGContextStrokePath(quartzContext);
    else
        CGContextFillPath(quartzContext);
}
