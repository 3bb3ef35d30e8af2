// Filled areas: a polygon recorded with the port's ordinary pen moves (a QuickDraw polygon
// record, or the polyline builder in Quartz), filled with a colour, a fill pattern or a
// picture, and outlined. Fills never change the port's pen colour.
#include "graphics/port/GraphicsPort.h"

#include "foundation/platform/QuartzStateHelpers.h"
#include "graphics/patterns/PatternDrawingEngineForQuartz.h"
#include "graphics/patterns/PatternMod.h"
#include "model/records/VariableGraphicsProperties.h"

namespace {
// The grey of a pattern that has no Quartz form.
const RGBColor kFillGrey = {57343, 57343, 57343};
}  // namespace

// ---------------------------------------------------------------------------------------
// Recording

int GraphicsPort::InsertPolygonInStream() {
    // The flush comes before OpenPoly, so whatever it draws is not recorded into the new polygon.
    FlushPort();
    if (quartzContext) return 1;
    // ClosePolygon leaves recordedPolygon set, so a second call returns 0 until DeletePolygon has
    // cleared it. Opening over an existing record would lose its handle.
    if (recordedPolygon) return 0;
    recordedPolygon = OpenPoly();
    return recordedPolygon ? 1 : 0;
}

// In Quartz there is nothing to close, as the builder's nodes are the polygon. In QuickDraw the
// flush must come before ClosePoly, so that the lines it draws still land in the record. The
// handle is kept for the fills and outlines that follow.
void GraphicsPort::ClosePolygon() {
    if (quartzContext) return;
    FlushPort();
    if (recordedPolygon) ClosePoly();
}

// Draws the builder's line into the open record itself instead of calling FlushPort. retainBuilder
// is raised around DrawPolyLine and then put back to its earlier value, so a caller that had set
// it finds it unchanged.
void GraphicsPort::ClosePolygonRecordPolyLineBuilderInPolygonIfQuickDrawButDoNotFlush() {
    if (quartzContext || !recordedPolygon) return;
    int saved = retainBuilder;
    retainBuilder = 1;
    DrawPolyLine(nullptr);
    retainBuilder = saved;
    ClosePoly();
}

// Ends the polygon's life in both back-ends. Clearing the handle after KillPoly lets
// InsertPolygonInStream open the next polygon and makes a second call harmless.
void GraphicsPort::DeletePolygon() {
    if (quartzContext) {
        FreeBuilder();
        return;
    }
    if (recordedPolygon) KillPoly(recordedPolygon);
    recordedPolygon = nullptr;
}

// ---------------------------------------------------------------------------------------
// The two back-ends

void GraphicsPort::TraceBuilderPath(ShapeInk ink) {
    // Leaves the path current for the caller to fill or stroke. A Quartz fill closes an open path
    // by itself, a stroke does not, so an outline closes only when the last node comes back to the
    // first.
    CGContextBeginPath(quartzContext);
    // Set once the first real node is placed, so a gap at the start does not use up the move. The
    // nodes A, gap, B give a move to A and a line to B.
    bool open = false;
    for (const PolyLineNode& n : builderNodes) {
        if (n.v == kPolyLineGapNodeV) continue;  // a gap joins its neighbours in an area
        const float x = PathX(n.h, ink), y = PathY(n.v, ink);
        if (!open)
            CGContextMoveToPoint(quartzContext, x, y);
        else
            CGContextAddLineToPoint(quartzContext, x, y);
        open = true;
    }
}

// Chooses the ink in a fixed order. A pattern numbered 0 or above wins over a colour and is
// painted with patternAlpha. A pattern with a negative number replaces the colour by the grey,
// painted with colourAlpha. With neither pattern nor colour nothing is drawn.
void GraphicsPort::QuartzFill(const RGBColor* colour, const PatternDepotCoveringAllTypesOfPatterns* pattern, float patternAlpha,
                              float colourAlpha) {
    if (!hasBuilder) return;
    if (pattern && pattern->quartzPatternNumber >= 0) {
        RemoveSuperfluousPointsInPolyLineBuilder();
        // The engine is given the context before the path is traced and stays alive until the fill
        // has run. Keep it in the same scope as CGContextFillPath.
        PatternDrawingEngineForQuartz engine(GetPortMagnificationForQuartzPatterns(), &pattern->colour, patternAlpha, quartzContext,
                                             pattern->quartzPatternNumber);
        TraceBuilderPath(ShapeInk::Paint);
        CGContextFillPath(quartzContext);
        return;
    }
    if (pattern) colour = &kFillGrey;
    if (!colour) return;
    RemoveSuperfluousPointsInPolyLineBuilder();
    double r, g, b;
    GetRGBColorInNullToUnity(colour, &r, &g, &b);
    CGFloat components[4] = {(float)r, (float)g, (float)b, colourAlpha};
    CGContextSetFillColor(quartzContext, components);
    TraceBuilderPath(ShapeInk::Paint);
    CGContextFillPath(quartzContext);
}

// Compared, not subtracted: a polygon's box may span the whole 32-bit range, where the
// difference of its sides overflows.
void GraphicsPort::QuickDrawFlatLine(const Rect& box) {
    // Three cases: a vertical line, a horizontal line and a single point. A box with left and
    // right 5, top 2 and bottom 9 gives a line from (5,2) to (5,9). An inverted box matches none
    // of them and draws nothing.
    if (box.right == box.left && box.bottom > box.top) {
        ::MoveTo(box.left, box.top);
        ::LineTo(box.left, box.bottom);
    } else if (box.bottom == box.top && box.right > box.left) {
        ::MoveTo(box.left, box.top);
        ::LineTo(box.right, box.top);
    } else if (box.bottom == box.top && box.right == box.left) {
        ::MoveTo(box.left, box.top);
        ::LineTo(box.left, box.top);
    }
}

void GraphicsPort::QuickDrawFill(const RGBColor* colour, const PatternDepotCoveringAllTypesOfPatterns* pattern) {
    // Both the handle and the pointer it holds are tested before the record is read.
    if (!recordedPolygon || !*recordedPolygon) return;
    // Copied out of the handle, because QuickDraw calls may move the block it refers to.
    Rect box = (*recordedPolygon)->polyBBox;
    if (box.right > box.left && box.bottom > box.top) {
        if (pattern) {
            // A pattern takes precedence over the colour, and one without a tile draws nothing
            // here, where Quartz would fall back to grey.
            if (pattern->colorPattern) FillCPoly(recordedPolygon, pattern->colorPattern);
        } else if (colour) {
            ::RGBForeColor(colour);
            PaintPoly(recordedPolygon);
        }
        return;
    }
    // A flat polygon is a line in the fill colour, never patterned.
    if (!colour) return;
    ::RGBForeColor(colour);
    QuickDrawFlatLine(box);
}

// ---------------------------------------------------------------------------------------
// Fills

void GraphicsPort::FillAtFillOpacity(const RGBColor* colour, const PatternDepotCoveringAllTypesOfPatterns* pattern) {
    if (quartzContext) {
        // A fixed alpha applies to the pattern but not to a plain colour. With fixedAlpha 0.3,
        // fillOpacity 0.8 and no axis mode, a pattern is painted at 0.3 and a colour, or the grey,
        // at 0.8.
        float patternAlpha = fixedAlphaSet ? (float)fixedAlpha : fillOpacity;
        float colourAlpha = axisDrawnMode ? axisOpacity : fillOpacity;
        QuartzFill(colour, pattern, patternAlpha, colourAlpha);
        return;
    }
    QuickDrawFill(colour, pattern);
}

void GraphicsPort::FillPolygonNew(const RGBColor* colour, PatternDepotCoveringAllTypesOfPatterns* pattern) {
    if (!colour && !pattern) return;
    FillAtFillOpacity(colour, pattern);
}

void GraphicsPort::FillPolygonNew() {
    RGBColor pen = penColour.colour;
    if (quartzContext) {
        // Here the fixed alpha does reach a plain colour, but the axis opacity outranks it.
        float alpha = axisDrawnMode ? axisOpacity : (fixedAlphaSet ? (float)fixedAlpha : fillOpacity);
        QuartzFill(&pen, nullptr, alpha, alpha);
        return;
    }
    QuickDrawFill(&pen, nullptr);
}

void GraphicsPort::FillPolygon(RGBColMod* colour, PatternMod* pattern, float opacity) {
    if (!colour && !pattern) return;
    const RGBColor* c = colour ? colour->GetRGBolor() : nullptr;
    PatternDepotCoveringAllTypesOfPatterns* record = pattern ? pattern->GetTheColorPattern() : nullptr;
    if (quartzContext) {
        // The caller's opacity stands in for fillOpacity, and fixedAlpha is not consulted.
        // QuickDraw ignores opacity altogether.
        float alpha = axisDrawnMode ? axisOpacity : opacity;
        QuartzFill(c, record, alpha, alpha);
        return;
    }
    QuickDrawFill(c, record);
}

void GraphicsPort::FillPolygon(const RGBColor* colour, PatternMod* pattern, float opacity) {
    if (!colour) {
        // The cast selects the RGBColMod overload; a bare nullptr would fit both overloads and not
        // compile.
        FillPolygon((RGBColMod*)nullptr, pattern, opacity);
        return;
    }
    RGBColMod temporary(0, 0, 0);
    temporary.ChangeColor(colour);
    FillPolygon(&temporary, pattern, opacity);
}

void GraphicsPort::FillPolygon(RGBColMod* colour, PatternMod* pattern) {
    if (!colour && !pattern) return;
    const RGBColor* c = colour ? colour->GetRGBolor() : nullptr;
    FillAtFillOpacity(c, pattern ? pattern->GetTheColorPattern() : nullptr);
}

void GraphicsPort::FillPolygon(const RGBColor* colour, PatternMod* pattern) {
    if (!colour) {
        FillPolygon((RGBColMod*)nullptr, pattern);
        return;
    }
    RGBColMod temporary(0, 0, 0);
    temporary.ChangeColor(colour);
    FillPolygon(&temporary, pattern);
}

void GraphicsPort::FillPolygon(PatternMod* pattern) {
    PatternDepotCoveringAllTypesOfPatterns* record = pattern ? pattern->GetTheColorPattern() : nullptr;
    if (quartzContext) {
        RGBColor pen = penColour.colour;
        float patternAlpha = fixedAlphaSet ? (float)fixedAlpha : fillOpacity;
        float colourAlpha = axisDrawnMode ? axisOpacity : fillOpacity;
        // The pen colour counts only when there is no pattern record; a record without a Quartz
        // form still turns grey.
        QuartzFill(&pen, record, patternAlpha, colourAlpha);
        return;
    }
    if (record) {
        QuickDrawFill(nullptr, record);
        return;
    }
    // No pattern: paint in the QuickDraw colour already set, then outline.
    if (!recordedPolygon || !*recordedPolygon) return;
    Rect box = (*recordedPolygon)->polyBBox;
    if (box.right > box.left && box.bottom > box.top) {
        PaintPoly(recordedPolygon);
        DrawPolygonOutline();
    } else {
        QuickDrawFlatLine(box);
    }
}

void GraphicsPort::FillPolygonWithPict(Picture** picture) {
    if (quartzContext || !recordedPolygon || !*recordedPolygon || !picture) return;
    Rect box = (*recordedPolygon)->polyBBox;
    // A box 9 pixels wide or high is skipped, one of 10 by 10 is drawn.
    if (box.right - box.left < 10 || box.bottom - box.top < 10) return;
    RgnHandle polygonRegion = NewRgn();
    RgnHandle savedClip = NewRgn();
    if (!polygonRegion || !savedClip) {
        if (polygonRegion) DisposeRgn(polygonRegion);
        if (savedClip) DisposeRgn(savedClip);
        return;
    }
    GetClip(savedClip);
    // Between OpenRgn and CloseRgn the framed polygon is collected as a region's outline and does
    // not appear on the port.
    OpenRgn();
    FramePoly(recordedPolygon);
    CloseRgn(polygonRegion);
    // Cutting the polygon with the old clip keeps the picture out of areas that were already
    // clipped away.
    SectRgn(polygonRegion, savedClip, polygonRegion);
    SetClip(polygonRegion);
    DrawPicture(picture, &box);
    // The clip must be put back before savedClip is disposed of. SetClip copies the region, so
    // both handles can then go.
    SetClip(savedClip);
    DisposeRgn(polygonRegion);
    DisposeRgn(savedClip);
}

// ---------------------------------------------------------------------------------------
// Outlines

void GraphicsPort::DrawPolygonOutline() {
    if (quartzContext) {
        if (!hasBuilder) return;
        RemoveSuperfluousPointsInPolyLineBuilder();
        TraceBuilderPath(ShapeInk::Frame);
        CGContextStrokePath(quartzContext);
        return;
    }
    if (!recordedPolygon || !*recordedPolygon) return;
    Rect box = (*recordedPolygon)->polyBBox;
    if (box.right > box.left && box.bottom > box.top)
        FramePoly(recordedPolygon);
    else
        QuickDrawFlatLine(box);
}

void GraphicsPort::FillAndStrokePolygon(const RGBColor* fill, PatternMod* pattern, const RGBColor* line, float opacity) {
    FillPolygon(fill, pattern, opacity);
    // Raised before the colour change, so that it covers both RGBForeColor and the outline.
    // Afterwards it is set to 0 whatever it was before, and the port keeps the line colour.
    retainBuilder = 1;
    RGBForeColor(line);
    DrawPolygonOutline();
    retainBuilder = 0;
}

void GraphicsPort::FillAndStrokePolygon(const RGBColor* fill, PatternMod* pattern, const RGBColor* line) {
    FillPolygon(fill, pattern);
    retainBuilder = 1;
    RGBForeColor(line);
    DrawPolygonOutline();
    retainBuilder = 0;
}

void GraphicsPort::FillAndStrokePolygon(VariableGraphicsProperties* properties, PatternDepotCoveringAllTypesOfPatterns* pattern,
                                        const char* mask) {
    if (!properties) return;
    if (properties->usePattern) {
        PatternMod patternObject(pattern);
        FillPolygon((RGBColMod*)nullptr, &patternObject);
    } else {
        RGBColMod colour(0, 0, 0);
        colour.ChangeColor(&properties->fillColour);
        FillPolygon(&colour, (PatternMod*)nullptr);
    }
    // Line type 25 ends the call after the fill, leaving pen thickness and colour as they were.
    if (properties->lineType == 25) return;
    retainBuilder = 1;
    PenThickness(properties->lineThickness, properties->lineThickness);
    RGBForeColor(&properties->lineColour);
    // DrawPolyLine is used here because it takes the mask, which DrawPolygonOutline has no
    // parameter for.
    DrawPolyLine(mask);
    retainBuilder = 0;
}

void GraphicsPort::StrokeSquareWithLineType(double x1, double y1, double x2, double y2, const RGBColor* colour, const char* mask) {
    // A rectangle without width or height draws nothing and leaves the port's colour alone.
    if (x1 == x2 || y1 == y2) return;
    RGBForeColor(colour);
    StrokeStackedRectangle(x1, y1, x2, y2, mask);
}
