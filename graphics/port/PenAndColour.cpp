// How lines and fills look: pen colour with the port's three opacities, pen thickness with
// magnification, antialiasing, shadows and clipping of the attached Quartz context, the
// delayed axis lines and the small fixed crosses.
#include "graphics/port/GraphicsPort.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/platform/QuartzStateHelpers.h"

// ---------------------------------------------------------------------------------------
// Colour

void GraphicsPort::ApplyQuartzColour(const RGBColor* c, float strokeAlpha, float fillAlpha) {
    // The context is used unchecked here, so callers test quartzContext first. The four
    // components, alpha last, rely on the context's current colour space being RGB.
    double r, g, b;
    GetRGBColorInNullToUnity(c, &r, &g, &b);
    CGFloat stroke[4] = {(float)r, (float)g, (float)b, strokeAlpha};
    CGFloat fill[4] = {(float)r, (float)g, (float)b, fillAlpha};
    CGContextSetStrokeColor(quartzContext, stroke);
    CGContextSetFillColor(quartzContext, fill);
}

// Common start of both RGBForeColor overloads. The flush comes first so that waiting points are
// stroked in the old colour, and it happens even when c is null. A return of 1 means the Quartz
// colour is still to be set; 0 means nothing is left to do, because c was null or QuickDraw
// already has the colour.
int GraphicsPort::TakePenColour(const RGBColor* c) {
    FlushPort();
    if (!c) return 0;
    penColour.ChangeColor(c);
    if (!quartzContext) {
        ::RGBForeColor(c);
        return 0;
    }
    return 1;
}

void GraphicsPort::RGBForeColor(const RGBColor* c) {
    if (!TakePenColour(c)) return;
    fixedAlphaSet = 0;
    if (axisDrawnMode)
        ApplyQuartzColour(c, axisOpacity, axisOpacity);
    else
        ApplyQuartzColour(c, lineOpacity, fillOpacity);
}

void GraphicsPort::RGBForeColor(const RGBColor* c, float alpha) {
    if (!TakePenColour(c)) return;
    fixedAlphaSet = 1;
    fixedAlpha = alpha;
    ApplyQuartzColour(c, alpha, alpha);
}

void GraphicsPort::RGBPencolor(RGBColMod* m) {
    FlushPort();
    if (!m) return;
    penColour.CopyColor(m);
    RGBColor c;
    m->GetColorData(&c);
    if (!quartzContext) {
        ::RGBForeColor(&c);
        return;
    }
    fixedAlphaSet = 0;
    // Stroke and fill share one alpha here, whereas RGBForeColor without an alpha gives fills
    // fillOpacity outside axis mode.
    float alpha = axisDrawnMode ? axisOpacity : lineOpacity;
    ApplyQuartzColour(&c, alpha, alpha);
}

void GraphicsPort::RGBForeColorReduceLightness(const RGBColor* c, double factor) {
    if (!c) return;
    HSLColor hsl;
    RGB2HSL(c, &hsl);
    // A factor from 0 to 1 keeps the product within 16 bits: 0.5 takes a lightness of 40000 to
    // 20000. The result goes through RGBForeColor, so the darkened colour also becomes penColour.
    hsl.lightness = (uint16_t)Integer(hsl.lightness * factor);
    RGBColor out;
    HSL2RGB(&hsl, &out);
    RGBForeColor(&out);
}

// ---------------------------------------------------------------------------------------
// Opacity

void GraphicsPort::SetPortOpaqueness(float line, float fill, float axis) {
    // Only the stored values change. A colour already set in the context keeps its alpha until the
    // next colour call reads these fields.
    lineOpacity = line;
    fillOpacity = fill;
    axisOpacity = axis;
}

void GraphicsPort::SetPortOpaquenessReturnCurrent(float* line, float* fill, float* axis) {
    // The old values are held in locals because the arguments are both input and output. A second
    // call with the same three variables puts the earlier opacities back.
    float l = lineOpacity, f = fillOpacity, a = axisOpacity;
    lineOpacity = *line;
    fillOpacity = *fill;
    axisOpacity = *axis;
    *line = l;
    *fill = f;
    *axis = a;
}

void GraphicsPort::GetPortOpaqueness(float* line, float* fill, float* axis) {
    *line = lineOpacity;
    *fill = fillOpacity;
    *axis = axisOpacity;
}

void GraphicsPort::SetPortIntoAxisDrawnMode(int on) { axisDrawnMode = on; }

// ---------------------------------------------------------------------------------------
// Pen thickness

int GraphicsPort::PenThickness(int w, int h) {
    FlushPort();
    // The refusal comes before any field is written, so a width above 255 leaves the pen as it
    // was, though waiting points have been flushed.
    if (w > 255) return 0;
    requestedPenWidth = w;
    requestedPenHeight = h;
    int scalingOff = TheGlobalApplicationRuntimeFlags ? TheGlobalApplicationRuntimeFlags->penThicknessScalingOff : 0;
    double thinnest = TheGlobalApplicationRuntimeFlags ? TheGlobalApplicationRuntimeFlags->penThicknessScale : 0.5;
    int width, height;
    double lineWidth;
    if (w == 255) {
        if (scalingOff) {
            width = height = 1;
            lineWidth = 1.0;
        } else {
            double t = magnification * thinnest;
            width = height = std::max(1, (int)Integer(t));
            lineWidth = t > 0 ? t : 1.0;
        }
    } else {
        if (scalingOff) {
            width = w;
            height = h;
            lineWidth = w;
        } else {
            width = Integer(w * magnification);
            height = Integer(h * magnification);
            // Quartz normally gets the fractional width: w = 3 at magnification 1.1 gives 3.3.
            // While antialiasing is suspended it gets the whole width, 3. This reads width before
            // the clamp below, so a zero can reach lineWidth, which is why that has its own test
            // for values not above zero.
            lineWidth = antialiasSuspended ? (double)width : w * magnification;
        }
        width = std::max(1, width);
        height = std::max(1, height);
        if (lineWidth <= 0) lineWidth = 1.0;
    }
    penWidth = width;
    penHeight = height;
    quartzLineWidth = (float)lineWidth;
    if (quartzContext)
        CGContextSetLineWidth(quartzContext, quartzLineWidth);
    else
        PenSize(width, height);
    return 1;
}

void GraphicsPort::SetPenThicknessScalingState(int* scaleOn) {
    if (!TheGlobalApplicationRuntimeFlags || !scaleOn) return;
    // The argument says "on" while the flag says "off", so both directions are inverted. The flag
    // is global, not the port's, and is read at the next PenThickness call; the current pen stays
    // unchanged.
    int previousOn = TheGlobalApplicationRuntimeFlags->penThicknessScalingOff ? 0 : 1;
    TheGlobalApplicationRuntimeFlags->penThicknessScalingOff = *scaleOn ? 0 : 1;
    *scaleOn = previousOn;
}

// ---------------------------------------------------------------------------------------
// Quartz graphics state

void GraphicsPort::SaveAndSetCGGraphicsStateToNoAntialias() {
    if (!quartzContext) return;
    Bx_CGContextSaveGState(quartzContext);
    CGContextSetShouldAntialias(quartzContext, false);
    // The saved state includes the line width, so RestoreCGGraphicsState brings back the
    // fractional width along with antialiasing.
    CGContextSetLineWidth(quartzContext, (float)penWidth);
    antialiasSuspended = 1;
}

void GraphicsPort::RestoreCGGraphicsState() {
    if (!quartzContext) return;
    Bx_CGContextRestoreGState(quartzContext);
    antialiasSuspended = 0;
}

void GraphicsPort::SetUpShadow(double dx, double dy, double blur) {
    if (!quartzContext) return;
    // The state stays pushed on return. The shadow applies to what is drawn afterwards until the
    // caller restores the state, for instance with RestoreCGGraphicsState.
    Bx_CGContextSaveGState(quartzContext);
    CGContextSetShadow(quartzContext, CGSizeMake((float)dx, (float)dy), (float)blur);
}

void GraphicsPort::AddPathToClippingRegion() {
    if (!quartzContext || !hasBuilder) return;
    RemoveSuperfluousPointsInPolyLineBuilder();
    // A clip is an area: its edges fall where a fill of the same path would end.
    TraceBuilderPath(ShapeInk::Paint);
    // A Quartz clip can only be narrowed, so the state is saved first and a later restore is what
    // removes it. The traced path is not part of the saved state and is still there for the clip.
    // The builder is then freed, so a later flush does not stroke these points.
    Bx_CGContextSaveGState(quartzContext);
    CGContextClip(quartzContext);
    FreeBuilder();
}

void GraphicsPort::AddRectangeToCGClippingPath(double x1, double y1, double x2, double y2) {
    if (!quartzContext) return;
    int h1, v1, h2, v2;
    GetIntegerCoordinates(x1, y1, &h1, &v1);
    GetIntegerCoordinates(x2, y2, &h2, &v2);
    Bx_CGContextSaveGState(quartzContext);
    // The corners may come in any order: h1 = 50 and h2 = 20 give x = 20 and a width of 30.
    CGContextClipToRect(quartzContext, CGRectMake(std::min(h1, h2), std::min(v1, v2), std::abs((double)h2 - h1), std::abs((double)v2 - v1)));
}

void GraphicsPort::SetBackroundToOpaque() {}
void GraphicsPort::SetBackroundToTransparent() {}

// ---------------------------------------------------------------------------------------
// Delayed axis lines

void GraphicsPort::InitDelayedAxisDataRecord() {
    for (DelayedAxisLine& slot : delayedAxis) slot.stored = 0;
}

void GraphicsPort::StoreAxisLineForDelayedDraw(double x1, double y1, double x2, double y2, long thickness, const RGBColor* colour,
                                               int antialias, WhichAxisAreWeGoingToDraw axis) {
    if ((int)axis < 0 || (int)axis > 3 || !colour) return;
    DelayedAxisLine& slot = delayedAxis[(int)axis];
    // World points become device points now, so a later change of the mapping does not move the
    // line. The thickness stays unscaled until PenThickness applies the magnification at drawing
    // time. A second line for the same axis replaces the first.
    GetIntegerCoordinates(x1, y1, &slot.x1, &slot.y1);
    GetIntegerCoordinates(x2, y2, &slot.x2, &slot.y2);
    slot.thickness = (int32_t)thickness;
    slot.colour = *colour;
    slot.antialias = antialias;
    slot.stored = 1;
}

void GraphicsPort::DrawDelayedAxesLines() {
    bool any = false;
    for (const DelayedAxisLine& slot : delayedAxis) any = any || slot.stored;
    if (!any) return;
    // Waiting points are drawn before a slot's antialiasing setting can affect them, and before
    // the builder is restarted below, which drops its points without drawing them.
    FlushPort();
    axisDrawnMode = 1;
    for (const DelayedAxisLine& slot : delayedAxis) {
        if (!slot.stored) continue;
        if (quartzContext) {
            Bx_CGContextSaveGState(quartzContext);
            CGContextSetShouldAntialias(quartzContext, slot.antialias != 0);
        }
        RGBForeColor(&slot.colour);
        PenThickness(slot.thickness, slot.thickness);
        StartStackingLineScreenCoordinateDrawingCommands(slot.x1, slot.y1);
        StackNewScreenCoordinateLineNode(slot.x2, slot.y2);
        // The line is only stacked so far. It has to be stroked before the restore takes away the
        // slot's colour, width and antialiasing.
        FlushPort();
        if (quartzContext) Bx_CGContextRestoreGState(quartzContext);
    }
    axisDrawnMode = 0;
}

// ---------------------------------------------------------------------------------------
// Fixed crosses around the current device position, which they leave where it was

void GraphicsPort::MoveToNextStroke(long dh, long dv) {
    moveR(dh, dv);
    if (!hasBuilder) return;
    // A start no line has left yet is moved rather than left behind as a point of its own.
    const size_t n = builderNodes.size();
    // True when the last node is a point that is alone in the builder or follows a gap, so no
    // segment reaches it yet.
    const bool loneStart = n > 0 && builderNodes[n - 1].v != kPolyLineGapNodeV &&
                           (n == 1 || builderNodes[n - 2].v == kPolyLineGapNodeV);
    if (loneStart)
        builderNodes.pop_back();
    else if (n > 0 && builderNodes[n - 1].v != kPolyLineGapNodeV)
        PushNode(0, kPolyLineGapNodeV);
    // With a lone start at (100, 100), a move by (-4, 0) leaves just (96, 100). After a drawn
    // segment, the same move adds a gap and then the new start.
    StackNewLineNodeDeviceCoordinates(currentDeviceH, currentDeviceV);
}

void GraphicsPort::Symbol(SymbolType type, int s) {
    // With s = 4 from (100, 100): a line from (96, 96) to (104, 104), another from (104, 96) to
    // (96, 104), then a move back to (100, 100). The moves add up to zero, so type 6 can run both
    // crosses in a row.
    auto diagonal = [&]() {
        MoveToNextStroke(-s, -s);
        lineR(2 * s, 2 * s);
        MoveToNextStroke(0, -2 * s);
        lineR(-2 * s, 2 * s);
        MoveToNextStroke(s, -s);
    };
    auto upright = [&]() {
        MoveToNextStroke(-s, 0);
        lineR(2 * s, 0);
        MoveToNextStroke(-s, s);
        lineR(0, -2 * s);
        MoveToNextStroke(0, s);
    };
    if (type == 0)
        diagonal();
    else if (type == 1)
        upright();
    else if (type == 6) {
        upright();
        diagonal();
    }
}

void GraphicsPort::Symbol(int type) {
    // This numbering differs from SymbolType: 0 is the upright cross and 1 the diagonal one. The
    // arm of 4 is in device units and is not magnified.
    switch (type) {
        case 0: Symbol((SymbolType)1, 4); break;
        case 1: Symbol((SymbolType)0, 4); break;
        case 2: Symbol((SymbolType)6, 4); break;
        default: lineR(0, 0); break;
    }
}
