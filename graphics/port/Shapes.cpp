// Rectangles, rounded rectangles, ovals, circles, arcs and wedges given as pixel rectangles,
// filled plainly or with a fill pattern, in both back-ends; the Quartz path helpers the
// oval and arc drawing rests on; the rotated filled oval and its ellipse sampling.
#include "graphics/port/GraphicsPort.h"

#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "graphics/patterns/PatternDrawingEngineForQuartz.h"
#include "graphics/patterns/PatternMod.h"
#include "numerics/polygon/Bezier.h"
#include "platform/draw/Quartz.h"

#include <cmath>

namespace {
const RGBColor kShapeFillGrey = {57343, 57343, 57343};

// Widening to double before the subtraction avoids integer overflow and keeps the half pixel: left
// 10 and right 15 give 12.5.
double CentreX(const Rect* r) { return r->left + ((double)r->right - r->left) / 2; }
double CentreY(const Rect* r) { return r->top + ((double)r->bottom - r->top) / 2; }

// The pen's colour as the fill or the stroke of c, at the given opacity.
void SetShapeFillToPen(CGContext* c, const RGBColor* pen, float alpha) {
    double red, green, blue;
    GetRGBColorInNullToUnity(pen, &red, &green, &blue);
    CGFloat fill[4] = {(float)red, (float)green, (float)blue, alpha};
    CGContextSetFillColor(c, fill);
}
void SetShapeStrokeToPen(CGContext* c, const RGBColor* pen, float alpha) {
    double red, green, blue;
    GetRGBColorInNullToUnity(pen, &red, &green, &blue);
    CGFloat stroke[4] = {(float)red, (float)green, (float)blue, alpha};
    CGContextSetStrokeColor(c, stroke);
}

// The scale-and-translate map that takes the unit circle onto the oval of r.
CGAffineTransform UnitCircleToOval(CGRect r) {
    // For an origin of (10,20) and a size of 40 by 20 the scales are 20 and 10 and the shift is
    // (30,30), so the circle's point (1,0) lands on (50,30), the middle of the right side.
    return CGAffineTransformMake(r.size.width / 2, 0, 0, r.size.height / 2, r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}
}  // namespace

// ---------------------------------------------------------------------------------------
// Ellipse sampling

void SampleEllipseFirstHalf(double a, double b, long n, bool asFloat, std::vector<DFP_XY>* out) {
    // Samples the half with y at or above 0, from left to right, in three passes: fine steps next
    // to -a, n coarse steps across, and finer steps up to a. The curve is steepest at its ends,
    // where coarse steps would show corners. The point at -a is not stored, so the caller adds it.
    // Writing the test as !(a > 0) also turns away a NaN.
    if (!out || n <= 0 || !(a > 0)) return;
    // With asFloat each step is rounded to float, so the rounding builds up as it would in float
    // variables.
    auto keep = [asFloat](double v) { return asFloat ? (double)(float)v : v; };
    auto y = [&](double x) {
        double t = (1 - x * x / (a * a)) * b * b;
        // Rounding can carry x just past the end and make t negative; the height is then 0 instead
        // of a NaN.
        return keep(t > 0 ? std::sqrt(t) : 0.0);
    };
    double k = keep(2 * a / (double)n);
    double x = keep(-a);
    // With a 16 and n 32, k is 1, and this pass goes from -16 to about -15 in steps of 0.1.
    while (x < -a + k) {
        x = keep(x + k / 10);
        out->push_back(DFP_XY{x, y(x)});
    }
    // The coarse pass starts again from -a, and its first point is one whole k further on, about
    // where the fine pass stopped. In the same example it stores -15 to 15, as 16 is not below a.
    x = keep(-a);
    for (long i = 0; i < n; ++i) {
        double next = keep(x + k);
        if (next < a) {
            x = next;
            out->push_back(DFP_XY{x, y(x)});
        }
    }
    double fine = keep(k / 10 * 0.125);
    // A step of zero would leave x where it is, and the loop below would not end.
    if (!(fine > 0)) return;
    while (x < a) {
        x = keep(x + fine);
        if (x > a) break;
        out->push_back(DFP_XY{x, y(x)});
    }
}

// ---------------------------------------------------------------------------------------
// Quartz path helpers

void GraphicsPort::addOvalToPath(CGContext* c, CGRect r) {
    if (!c) return;
    Bx_CGContextSaveGState(c);
    CGContextConcatCTM(c, UnitCircleToOval(r));
    // Despite its name the method starts a new path, so anything already in the current path is
    // dropped.
    CGContextBeginPath(c);
    CGContextAddArc(c, 0, 0, 1, 0, 6.2831855f, 1);
    // Quartz transforms points as they are added, and the path is not part of the saved state.
    // Restoring here keeps the oval but drops the scale, which would otherwise stretch the line
    // width of a later stroke.
    Bx_CGContextRestoreGState(c);
}

void GraphicsPort::frameOval(CGContext* c, CGRect r) {
    if (!c) return;
    addOvalToPath(c, r);
    CGContextStrokePath(c);
}

void GraphicsPort::paintOval(CGContext* c, CGRect r) {
    if (!c) return;
    addOvalToPath(c, r);
    CGContextFillPath(c);
}

void GraphicsPort::pathForArc(CGContext* c, CGRect r, double start, double sweep) {
    if (!c) return;
    // Unlike addOvalToPath this adds to the current path, which is how paintArc can put the centre
    // in first. The caller must begin the path.
    Bx_CGContextSaveGState(c);
    CGContextConcatCTM(c, UnitCircleToOval(r));
    // Turns degrees counted clockwise from twelve o'clock into radians counted from the x axis.
    // Start 0 and sweep 90 become 90 and 0 degrees, that is 1.5708 and 0.
    float m0 = (float)((90 - start) * 3.141592653589793 / 180);
    float m1 = (float)((90 - start - sweep) * 3.141592653589793 / 180);
    CGContextAddArc(c, 0, 0, 1, m0, m1, sweep >= 0 ? 1 : 0);
    Bx_CGContextRestoreGState(c);
}

void GraphicsPort::paintArc(CGContext* c, CGRect r, double start, double sweep) {
    if (!c) return;
    SetShapeFillToPen(c, &penColour.colour, fillOpacity);
    CGContextBeginPath(c);
    // Starting at the centre makes the arc join on with a straight line, and closing the path adds
    // the other side of the slice.
    CGContextMoveToPoint(c, r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    pathForArc(c, r, start, sweep);
    CGContextClosePath(c);
    CGContextFillPath(c);
}

void GraphicsPort::frameArc(CGContext* c, CGRect r, double start, double sweep) {
    if (!c) return;
    SetShapeStrokeToPen(c, &penColour.colour, lineOpacity);
    CGContextBeginPath(c);
    // No centre point is added, so the stroke shows the curve without the two radii.
    pathForArc(c, r, start, sweep);
    CGContextStrokePath(c);
}

static CGRect ShiftedRect(const Rect* r) {
    // Moves a pixel rectangle by half a pixel, from the corner of a pixel to its middle, without
    // changing its size. World rectangles go through PlainRect and are not moved.
    return CGRectMake(r->left + 0.5f, r->top + 0.5f, (double)r->right - r->left, (double)r->bottom - r->top);
}
static CGRect PlainRect(const DFPRect* r) { return CGRectMake(r->left, r->top, r->right - r->left, r->bottom - r->top); }

void GraphicsPort::addOvalToPath(CGContext* c, const Rect* r) { addOvalToPath(c, ShiftedRect(r)); }
void GraphicsPort::frameOval(CGContext* c, const Rect* r) { frameOval(c, ShiftedRect(r)); }
void GraphicsPort::paintOval(CGContext* c, const Rect* r) { paintOval(c, ShiftedRect(r)); }
void GraphicsPort::pathForArc(CGContext* c, const Rect* r, double start, double sweep) { pathForArc(c, ShiftedRect(r), start, sweep); }
void GraphicsPort::paintArc(CGContext* c, const Rect* r, double start, double sweep) { paintArc(c, ShiftedRect(r), start, sweep); }
void GraphicsPort::frameArc(CGContext* c, const Rect* r, double start, double sweep) { frameArc(c, ShiftedRect(r), start, sweep); }
void GraphicsPort::frameOval(CGContext* c, const DFPRect* r) { frameOval(c, PlainRect(r)); }
void GraphicsPort::paintOval(CGContext* c, const DFPRect* r) { paintOval(c, PlainRect(r)); }

// ---------------------------------------------------------------------------------------
// Paths of the shapes

void GraphicsPort::RoundRectPath(const Rect* r, int ovalWidth, int ovalHeight, ShapeInk ink) {
    // Radii are half the oval's sides but at least 2, so an ovalWidth of 3 gives 2 and not 1.5.
    float rx = std::max(2.0f, (float)ovalWidth / 2), ry = std::max(2.0f, (float)ovalHeight / 2);
    // The straight sides need at least 2 pixels between the corners. With an ovalWidth of 10 the
    // radius is 5, and a rectangle narrower than 12 is drawn with square corners instead.
    if ((double)r->right - r->left < 2 * rx + 2 || (double)r->bottom - r->top < 2 * ry + 2) {
        if (ink == ShapeInk::Paint)
            PaintRect(r);
        else
            FrameRect(r);
        return;
    }
    CGContext* c = quartzContext;
    float l = r->left, t = r->top, rt = r->right, b = r->bottom;
    CGContextBeginPath(c);
    // Starts below the top left corner and goes round by way of the top. Each corner is a
    // quadratic curve whose control point is the rectangle's own corner, and the last line
    // supplies the left side.
    CGContextMoveToPoint(c, l, t + ry);
    CGContextAddQuadCurveToPoint(c, l, t, l + rx, t);
    CGContextAddLineToPoint(c, rt - rx, t);
    CGContextAddQuadCurveToPoint(c, rt, t, rt, t + ry);
    CGContextAddLineToPoint(c, rt, b - ry);
    CGContextAddQuadCurveToPoint(c, rt, b, rt - rx, b);
    CGContextAddLineToPoint(c, l + rx, b);
    CGContextAddQuadCurveToPoint(c, l, b, l, b - ry);
    CGContextAddLineToPoint(c, l, t + ry);
    if (ink == ShapeInk::Paint)
        CGContextFillPath(c);
    else
        CGContextStrokePath(c);
}

void GraphicsPort::CirclePath(const Rect* r) {
    // The radius comes from the width alone; the height matters only for the centre. The caller
    // fills or strokes the path.
    CGContextBeginPath(quartzContext);
    CGContextAddArc(quartzContext, (float)(CentreX(r) + pixelShiftX), (float)(CentreY(r) + pixelShiftY), (float)(((double)r->right - r->left) / 2),
                    0, 6.28f, 0);
}

void GraphicsPort::ArcPath(const Rect* r, int start, int sweep, ArcForm form) {
    CGContext* c = quartzContext;
    float cx = (float)(CentreX(r) + pixelShiftX), cy = (float)(CentreY(r) + pixelShiftY);
    // The shapes count degrees from twelve o'clock, Quartz from three, hence the 90. Start 0 and
    // sweep 90 run from -90 to 0 degrees, which is the upper right quarter when y grows downwards.
    double a0 = AngleToRadians(start - 90), a1 = AngleToRadians(start + sweep - 90);
    CGContextBeginPath(c);
    // With the centre as first point the fill becomes a slice; without it the path is the bare
    // arc.
    if (form == ArcForm::Wedge) CGContextMoveToPoint(c, cx, cy);
    // A negative sweep runs anticlockwise on the screen, as QuickDraw draws it.
    CGContextAddArc(c, cx, cy, (float)(((double)r->right - r->left) / 2), (float)a0, (float)a1, sweep < 0 ? 1 : 0);
}

void GraphicsPort::OvaloidPath(const Rect* r) {
    CGContext* c = quartzContext;
    float l = r->left, t = r->top, rt = r->right, b = r->bottom, cx = (float)CentreX(r), cy = (float)CentreY(r);
    CGContextBeginPath(c);
    // Four quadratic curves with the box's corners as control points, slightly fuller than a true
    // ellipse. In a box of 100 by 100 the first curve passes through (12.5,12.5), where a circle
    // would pass through about (14.6,14.6).
    CGContextMoveToPoint(c, l, cy);
    CGContextAddQuadCurveToPoint(c, l, t, cx, t);
    CGContextAddQuadCurveToPoint(c, rt, t, rt, cy);
    CGContextAddQuadCurveToPoint(c, rt, b, cx, b);
    CGContextAddQuadCurveToPoint(c, l, b, l, cy);
}

// ---------------------------------------------------------------------------------------
// Shapes

template <class QuickDrawShape, class QuartzShape>
void GraphicsPort::DrawShape(bool drawable, QuickDrawShape quickDraw, QuartzShape quartz) {
    // Flushed before the test, so pending drawing comes out ahead of the shape, and comes out even
    // when there is nothing to draw.
    FlushPort();
    // The lambdas use their pointers without testing them, so callers must put each pointer that
    // may be null into this condition.
    if (!drawable) return;
    if (!quartzContext) {
        quickDraw();
        return;
    }
    quartz();
}

void GraphicsPort::RectPath(int left, int top, int right, int bottom, ShapeInk ink) {
    CGContext* c = quartzContext;
    // The ink is passed on to PathX and PathY, so the same rectangle may get different coordinates
    // for a fill and for a stroke. Pass the ink that matches the call that follows.
    const float l = PathX(left, ink), t = PathY(top, ink), rt = PathX(right, ink), b = PathY(bottom, ink);
    CGContextBeginPath(c);
    CGContextMoveToPoint(c, l, t);
    CGContextAddLineToPoint(c, rt, t);
    CGContextAddLineToPoint(c, rt, b);
    CGContextAddLineToPoint(c, l, b);
    CGContextAddLineToPoint(c, l, t);
}

void GraphicsPort::FrameRect(const Rect* r) {
    // The leading colons reach the QuickDraw routine; without them the method would call itself.
    // The same holds for the other shapes below.
    DrawShape(r, [&] { ::FrameRect(r); }, [&] {
        RectPath(r->left, r->top, r->right, r->bottom, ShapeInk::Frame);
        CGContextStrokePath(quartzContext);
    });
}

void GraphicsPort::PaintRect(const Rect* r) {
    DrawShape(r, [&] { ::PaintRect(r); }, [&] {
        RectPath(r->left, r->top, r->right, r->bottom, ShapeInk::Paint);
        CGContextFillPath(quartzContext);
    });
}

void GraphicsPort::FrameRoundRect(const Rect* r, int ovalWidth, int ovalHeight) {
    // RoundRectPath strokes or fills by itself, because it may hand over to FrameRect or
    // PaintRect, so no path call follows here.
    DrawShape(r, [&] { ::FrameRoundRect(r, ovalWidth, ovalHeight); }, [&] { RoundRectPath(r, ovalWidth, ovalHeight, ShapeInk::Frame); });
}

void GraphicsPort::PaintRoundRect(const Rect* r, int ovalWidth, int ovalHeight) {
    DrawShape(r, [&] { ::PaintRoundRect(r, ovalWidth, ovalHeight); }, [&] { RoundRectPath(r, ovalWidth, ovalHeight, ShapeInk::Paint); });
}

void GraphicsPort::FrameOval(const Rect* r) {
    DrawShape(r, [&] { ::FrameOval(r); }, [&] { frameOval(quartzContext, r); });
}

void GraphicsPort::PaintOval(const Rect* r) {
    DrawShape(r, [&] { ::PaintOval(r); }, [&] { paintOval(quartzContext, r); });
}

// A world rectangle has no QuickDraw form: without a Quartz context nothing is drawn.
void GraphicsPort::FrameOval(const DFPRect* r) {
    DrawShape(r, [] {}, [&] { frameOval(quartzContext, r); });
}

void GraphicsPort::PaintOval(const DFPRect* r) {
    DrawShape(r, [] {}, [&] { paintOval(quartzContext, r); });
}

void GraphicsPort::FrameOvaloid(const Rect* r) {
    // QuickDraw draws an ordinary oval; the four-curve form exists in Quartz only.
    DrawShape(r, [&] { ::FrameOval(r); }, [&] {
        OvaloidPath(r);
        CGContextStrokePath(quartzContext);
    });
}

void GraphicsPort::PaintOvaloid(const Rect* r) {
    DrawShape(r, [&] { ::PaintOval(r); }, [&] {
        // Takes the pen's colour and fillOpacity afresh, whereas PaintOval fills with whatever the
        // context holds.
        SetShapeFillToPen(quartzContext, &penColour.colour, fillOpacity);
        OvaloidPath(r);
        CGContextFillPath(quartzContext);
    });
}

void GraphicsPort::DrawCircleOutline(const Rect* r) {
    DrawShape(r, [&] { ::FrameOval(r); }, [&] {
        // The two back-ends agree for a square rectangle. For others QuickDraw fits an oval to the
        // box, while CirclePath draws a circle as wide as the box.
        CirclePath(r);
        CGContextStrokePath(quartzContext);
    });
}

void GraphicsPort::PaintCircle(const Rect* r) { PaintCircle(r, 1); }

void GraphicsPort::PaintCircle(const Rect* r, long times) {
    DrawShape(r, [&] {
        // Repeats are not wasted in Quartz, where translucent layers add up: two at opacity 0.5
        // cover like one at 0.75. A count of 0 or less draws nothing.
        for (long k = 0; k < times; ++k) ::PaintOval(r);
    }, [&] {
        // A circle of one size filled again and again (the dots of a dense plot) is, on an
        // image, repainted from its first drawing at its centre; its path is built once.
        struct CircleLookKey {
            // Four chars and a float leave no padding, so the bytes handed over by sizeof all have
            // set values. The centre is passed separately, so circles of one radius share a key
            // wherever they lie.
            char shape[4];
            float radius;
        } look{{'f', 'c', 'i', 'r'}, (float)(((double)r->right - r->left) / 2)};
        const float cx = (float)(CentreX(r) + pixelShiftX), cy = (float)(CentreY(r) + pixelShiftY);
        for (long left = times; left > 0; --left) {
            // A true result ends the whole loop, which is why the call is told how many repeats
            // are left. Otherwise the circle is drawn once between the Begin and End calls.
            if (CGContextBeginLook(quartzContext, &look, sizeof look, cx, cy, left)) return;
            CirclePath(r);
            CGContextFillPath(quartzContext);
            CGContextEndLook(quartzContext);
        }
    });
}

// No alpha is set here; the circle is painted once with the fill the context already has.
void GraphicsPort::PaintCircleWithFixedTransparency(const Rect* r) { PaintCircle(r); }

void GraphicsPort::FrameArc(const Rect* r, int start, int sweep) {
    // QuickDraw takes 16-bit angles, so start and sweep must lie within -32768 to 32767 on that
    // side.
    DrawShape(r, [&] { ::FrameArc(r, (int16_t)start, (int16_t)sweep); }, [&] {
        ArcPath(r, start, sweep, ArcForm::Outline);
        CGContextStrokePath(quartzContext);
    });
}

void GraphicsPort::PaintArc(const Rect* r, int start, int sweep) {
    DrawShape(r, [&] { ::PaintArc(r, (int16_t)start, (int16_t)sweep); }, [&] {
        ArcPath(r, start, sweep, ArcForm::Wedge);
        CGContextFillPath(quartzContext);
    });
}

// ---------------------------------------------------------------------------------------
// Pattern fills

template <class Paint>
void GraphicsPort::QuartzPatternFill(PatternDepotCoveringAllTypesOfPatterns* pattern, Paint paint, const Rect* centredOn) {
    // The pattern must not be null; callers see to it through DrawShape's condition. The grey is
    // set through the port's RGBForeColor and is not put back here.
    if (pattern->quartzPatternNumber < 0) {
        RGBForeColor(&kShapeFillGrey);
        paint();
        return;
    }
    float alpha = fixedAlphaSet ? (float)fixedAlpha : fillOpacity;
    // The engine must outlive paint, which fills with what the engine has set up. A paint that
    // sets its own fill colour, as PaintOvaloid does, would replace the pattern.
    PatternDrawingEngineForQuartz engine(GetPortMagnificationForQuartzPatterns(), &pattern->colour, alpha, quartzContext,
                                         pattern->quartzPatternNumber);
    if (!centredOn) {
        paint();
        return;
    }
    // Pattern space lies in base space: the rectangle's middle is taken there, and a cell's
    // middle put on it.
    const CGAffineTransform t = CGContextGetCTM(quartzContext);
    const double x = 0.5 * ((double)centredOn->left + centredOn->right), y = 0.5 * ((double)centredOn->top + centredOn->bottom);
    const double bx = t.a * x + t.c * y + t.tx, by = t.b * x + t.d * y + t.ty;
    // With a middle of x 20, a scale of 2 and no shift, bx is 40. A cell 8 wide gets the phase 36
    // and so covers 36 to 44, centred on 40.
    CGContextSetPatternPhase(quartzContext, CGSizeMake(bx - 0.5 * engine.cellWidth, by - 0.5 * engine.cellHeight));
    paint();
    // The phase stays in the context, so it is set back to zero or later patterns would start
    // displaced.
    CGContextSetPatternPhase(quartzContext, CGSizeMake(0, 0));
}

// In QuickDraw a pattern record without a tile draws nothing.
void GraphicsPort::FillCRect(const Rect* r, PatternDepotCoveringAllTypesOfPatterns* pattern) {
    DrawShape(r && pattern, [&] { if (pattern->colorPattern) ::FillCRect(r, pattern->colorPattern); },
              [&] { QuartzPatternFill(pattern, [&] { PaintRect(r); }); });
}

void GraphicsPort::FillCRectWithACellCentred(const Rect* r, PatternDepotCoveringAllTypesOfPatterns* pattern) {
    // Passing r as the last argument asks for the centring. QuickDraw has no such step and draws
    // the same as FillCRect.
    DrawShape(r && pattern, [&] { if (pattern->colorPattern) ::FillCRect(r, pattern->colorPattern); },
              [&] { QuartzPatternFill(pattern, [&] { PaintRect(r); }, r); });
}

void GraphicsPort::FillCRoundRect(const Rect* r, int ovalWidth, int ovalHeight, PatternDepotCoveringAllTypesOfPatterns* pattern) {
    DrawShape(r && pattern, [&] { if (pattern->colorPattern) ::FillCRoundRect(r, ovalWidth, ovalHeight, pattern->colorPattern); },
              [&] { QuartzPatternFill(pattern, [&] { PaintRoundRect(r, ovalWidth, ovalHeight); }); });
}

void GraphicsPort::FillCOval(const Rect* r, PatternDepotCoveringAllTypesOfPatterns* pattern) {
    DrawShape(r && pattern, [&] { if (pattern->colorPattern) ::FillCOval(r, pattern->colorPattern); },
              [&] { QuartzPatternFill(pattern, [&] { PaintOval(r); }); });
}

void GraphicsPort::FillCOval(const DFPRect* r, PatternDepotCoveringAllTypesOfPatterns* pattern) {
    // The inner call picks the world rectangle's PaintOval, so the oval is filled without the half
    // pixel shift.
    DrawShape(r && pattern, [] {}, [&] { QuartzPatternFill(pattern, [&] { PaintOval(r); }); });
}

void GraphicsPort::FillCArc(const Rect* r, int start, int sweep, PatternDepotCoveringAllTypesOfPatterns* pattern) {
    DrawShape(r && pattern, [&] { if (pattern->colorPattern) ::FillCArc(r, (int16_t)start, (int16_t)sweep, pattern->colorPattern); },
              [&] { QuartzPatternFill(pattern, [&] { PaintArc(r, start, sweep); }); });
}

// Painted at once, with no flush first: the callers fill many squares in a row.
void GraphicsPort::FillSquareDirect(int left, int top, int right, int bottom) {
    // A Rect lists top before left, unlike the parameters. Swapped values would still compile, as
    // all four are integers.
    Rect r{top, left, bottom, right};
    if (!quartzContext) {
        ::PaintRect(&r);
        return;
    }
    RectPath(left, top, right, bottom, ShapeInk::Paint);
    CGContextFillPath(quartzContext);
}

// ---------------------------------------------------------------------------------------
// The rotated filled oval

void GraphicsPort::PaintOval(const Rect* r, double angle) {
    if (!r) return;
    // An oval looks the same after half a turn, so both angles take the plain route. The
    // comparison is exact; 360, for instance, goes through the sampling.
    if (angle == 0 || angle == 180) {
        PaintOval(r);
        return;
    }
    // In point below, a positive angle turns clockwise on a screen whose y grows downwards. It is
    // negated to turn anticlockwise unless an axis is reversed.
    if (!reversedX && !reversedY) angle = -angle;
    double c = std::cos(AngleToRadians(angle)), s = std::sin(AngleToRadians(angle));
    FlushPort();
    // QuickDraw has no rotated oval, so the upright one is painted.
    if (!quartzContext) {
        ::PaintOval(r);
        return;
    }
    SetShapeFillToPen(quartzContext, &penColour.colour, fixedAlphaSet ? (float)fixedAlpha : fillOpacity);
    double cx = CentreX(r), cy = CentreY(r);
    float a = (float)(((double)r->right - r->left) / 2), b = (float)(((double)r->bottom - r->top) / 2);
    // Coarse steps of about 2 pixels, but at least 32 of them: a width of 200 gives 100 steps, a
    // width of 40 still gets 32.
    long n = std::max<long>(32, ((long)r->right - r->left) / 2);
    std::vector<DFP_XY> samples;
    // Room for the coarse steps plus the fine ones at both ends, roughly 10 and 80, so the vector
    // need not grow.
    samples.reserve((size_t)n + 118);
    SampleEllipseFirstHalf(a, b, n, true, &samples);
    // Turns a point given relative to the centre and moves it into place. With c 0 and s 1 the
    // point (a,0) goes to (cx, cy + a), straight below the centre.
    auto point = [&](double x, double y, float* px, float* py) {
        *px = (float)(cx + c * x - s * y);
        *py = (float)(cy + s * x + c * y);
    };
    float px, py;
    CGContextBeginPath(quartzContext);
    // The samples leave out the left end, so the path starts there explicitly.
    point(-a, 0, &px, &py);
    CGContextMoveToPoint(quartzContext, px, py);
    for (const DFP_XY& q : samples) {
        point(q.x, q.y, &px, &py);
        CGContextAddLineToPoint(quartzContext, px, py);
    }
    // Rounding may stop the samples just short of the right end, so that point is added as well.
    point(a, 0, &px, &py);
    CGContextAddLineToPoint(quartzContext, px, py);
    // The second half is the first mirrored in y and taken backwards, so the outline runs on from
    // the right end to the left. In forward order it would jump back across the oval.
    for (auto it = samples.rbegin(); it != samples.rend(); ++it) {
        point(it->x, -it->y, &px, &py);
        CGContextAddLineToPoint(quartzContext, px, py);
    }
    point(-a, 0, &px, &py);
    CGContextAddLineToPoint(quartzContext, px, py);
    CGContextFillPath(quartzContext);
}
