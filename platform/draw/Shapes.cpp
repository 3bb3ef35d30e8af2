// QuickDraw pens, shapes, polygons, pixels, colour patterns and the drawing of regions.
// Rules: no anti-aliasing; the pen hangs right and down; Paint covers [left, right) x
// [top, bottom); Frame is the shape minus the shape inset by the pen, even-odd; LineTo fills
// the hull swept by the pen rectangle; arcs are degrees from 12 o'clock, clockwise.
#include "platform/draw/DrawInternal.h"
#include "platform/resources/Resources.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

using namespace draw_internal;

namespace {

// Turns calls on the current port into paths in local coordinates and hands them to DrawArea,
// which maps them to device space, picks a colour, pattern or operator for the verb, and either
// queues the shape in a batch or fills it at once. A line goes first to an open polygon, then to
// an open region, and reaches the surface when neither is being recorded. Code that reads or
// writes pixel memory directly must flush the port's batch and the Cairo surface beforehand, and
// mark the surface dirty after writing. Polygons and colour patterns are heap blocks owned by the
// caller until KillPoly or DisposePixPat, while ports hold bare pattern handles.
enum Verb { kPaint, kErase, kInvert, kFillPat };

// The polygon being recorded by OpenPoly, if any.
PolyHandle gOpenPoly = nullptr;

// True when the eight rows all equal value. DrawArea asks with 0xFF (every bit set) and 0x00
// (every bit clear) to replace a pattern by a plain colour, which can be batched.
bool SolidPattern(const Pattern& p, uint8_t value) {
    for (uint8_t b : p.pat)
        if (b != value) return false;
    return true;
}

// Builds a repeating 8 x 8 tile from the pattern bits. A null back leaves the clear bits
// transparent, so what lies below shows through. The caller owns the returned pattern and must
// destroy it.
cairo_pattern_t* PatternSource(const Pattern& pat, const RGBColor& fore, const RGBColor* back, const Rect& portRect) {
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_surface_flush(tile);
    unsigned char* data = cairo_image_surface_get_data(tile);
    int stride = cairo_image_surface_get_stride(tile);
    // Keeps the high byte of each 16-bit component and packs it as an opaque ARGB32 pixel, so
    // 0x8000 becomes 0x80.
    auto pack = [](const RGBColor& c) {
        return 0xFF000000u | ((uint32_t)(c.red >> 8) << 16) | ((uint32_t)(c.green >> 8) << 8) | (c.blue >> 8);
    };
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The high bit of a row is its leftmost pixel: a row of 0x80 sets x = 0 alone.
            bool set = (pat.pat[y] >> (7 - x)) & 1;
            ((uint32_t*)(data + y * stride))[x] = set ? pack(fore) : back ? pack(*back) : 0;
        }
    // The tile was written behind Cairo's back, so Cairo has to be told before it reads the
    // surface.
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
    // The pattern holds its own reference to the tile, so dropping this one leaves the tile alive
    // for as long as the pattern is.
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    // Nearest sampling keeps the pattern's pixels hard-edged when the port is scaled; a smoothing
    // filter would blend set and clear bits.
    cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
    // Patterns are aligned to the port's local origin.
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, -(double)(portRect.left & 7), -(double)(portRect.top & 7));
    cairo_pattern_set_matrix(p, &m);
    return p;
}

// Makes a source from a colour pattern: its tile repeated, or its plain colour when it has no
// tile. Returns null for a null or emptied handle, which DrawArea takes as nothing to draw. The
// caller destroys the result.
cairo_pattern_t* PixPatSource(PixPatHandle pp) {
    if (!pp || !*pp) return nullptr;
    PixPat* p = *pp;
    if (!p->tile) return cairo_pattern_create_rgb(Channel(p->color.red), Channel(p->color.green), Channel(p->color.blue));
    cairo_pattern_t* pat = cairo_pattern_create_for_surface(p->tile);
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pat, CAIRO_FILTER_NEAREST);
    return pat;
}

// Returns a new context on the port's overlay, which is created transparent on first use and then
// kept by the port. The caller destroys the context, not the overlay.
cairo_t* OverlayContext(GrafPtr port) {
    if (!port->overlay) {
        // These are the backing surface's sizes in device pixels, so the overlay matches it pixel
        // for pixel; the device scale is set after creation and doesn't change the pixel count.
        int w = cairo_image_surface_get_width(port->surface), h = cairo_image_surface_get_height(port->surface);
        port->overlay = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_surface_set_device_scale(port->overlay, port->deviceScale, port->deviceScale);
    }
    cairo_t* cr = cairo_create(port->overlay);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    return cr;
}

// Paint a local-coordinate path in the current port. The path is taken by value and mapped
// to device space in place: every shape is a path built for this one call, and a copy of
// each (a polygon of a hundred points, a line's pen sweep) was an allocation per shape.
void DrawArea(GrafPtr port, DevicePath device, cairo_fill_rule_t rule, Verb verb, PixPatHandle fillPat, int countKind) {
    // An empty path leaves before it is counted in a picture, so a zero-degree arc or an empty
    // region adds nothing.
    if (device.Empty()) return;
    cairo_t* cr = PortContext(port);
    // PortContext hands back a context other than the port's own while a picture is recorded. The
    // path then stays in local coordinates, because the identity transform below is used in place
    // of the port's.
    bool recording = cr != port->cr;
    CountPictureOp(port, countKind);
    Affine toDevice = recording ? Affine() : PortToDevice(port);
    for (PathOp& op : device.ops)
        for (PathPoint& p : op.p) p = toDevice.Apply(p.x, p.y);
    // The mask drops the bits above the low six, so a mode with higher flags set still compares
    // equal to patXor or patCopy.
    int16_t mode = port->pen.pnMode & 0x3F;
    bool xorMode = verb == kPaint && (mode == patXor || mode == srcXor);
    // Patterned XOR on a window port goes to the overlay: drawing it twice removes it.
    if (xorMode && port->kind == kPortKindWindow && !recording) {
        cairo_t* ov = OverlayContext(port);
        // Cairo's XOR operator keeps source or destination where just one of them is opaque and
        // clears the pixel where both are. Opaque white over opaque white therefore turns
        // transparent, which is how a second drawing erases the first.
        cairo_set_operator(ov, CAIRO_OPERATOR_XOR);
        RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
        if (SolidPattern(port->pen.pnPat, 0xFF)) {
            cairo_set_source_rgb(ov, 1, 1, 1);
        } else {
            // A null background keeps the clear bits transparent, so that XOR leaves the overlay
            // alone there.
            cairo_pattern_t* p = PatternSource(port->pen.pnPat, white, nullptr, port->portRect);
            cairo_matrix_t m;
            cairo_pattern_get_matrix(p, &m);
            cairo_matrix_translate(&m, port->portRect.left, port->portRect.top);
            cairo_pattern_set_matrix(p, &m);
            cairo_set_source(ov, p);
            cairo_pattern_destroy(p);
        }
        // The overlay shares the backing store's clip.
        cairo_region_t* clip = cairo_region_copy(GetRegionCairoRegion(port->clipRgn));
        // Drawing is limited to the part of the clip region that is also visible. The work is done
        // on a copy because the intersection overwrites its first operand and the port's clip must
        // survive.
        cairo_region_intersect(clip, GetRegionCairoRegion(port->visRgn));
        DevicePath clipPath;
        AddRegionToPath(clip, &clipPath);
        cairo_region_destroy(clip);
        // Regions are in local coordinates, while the shape has already been mapped, so the clip
        // outline needs the same mapping before the two can be used together.
        for (PathOp& op : clipPath.ops)
            for (PathPoint& p : op.p) p = toDevice.Apply(p.x, p.y);
        EmitDevicePath(ov, clipPath);
        cairo_clip(ov);
        EmitDevicePath(ov, device);
        cairo_set_fill_rule(ov, rule);
        cairo_fill(ov);
        cairo_destroy(ov);
        DRAW_TRACE("QDXorOverlay", nullptr, 0, nullptr, nullptr, 1, 0);
        return;
    }
    // A plain colour with a plain operator can join a batch on vector surfaces.
    const RGBColor* plain = nullptr;
    // After the choices below, a shape has either plain set or patternSource true, unless it
    // inverts. The final drawing step relies on this.
    bool patternSource = false;
    // For painting, a colour pattern on the pen outranks the 8 x 8 pen pattern, and the foreground
    // colour counts only when no colour pattern is set.
    if (verb == kPaint && !xorMode) {
        if (port->penPixPat && *port->penPixPat) {
            if (!(*port->penPixPat)->tile) plain = &(*port->penPixPat)->color;
            else patternSource = true;
        } else if (SolidPattern(port->pen.pnPat, 0xFF)) {
            plain = &port->foreColor;
        } else if (SolidPattern(port->pen.pnPat, 0x00) && mode == patCopy) {
            // With every bit clear, patCopy paints the background colour over the whole shape.
            plain = &port->backColor;
        } else if (!SolidPattern(port->pen.pnPat, 0x00)) {
            patternSource = true;
        } else {
            return;  // an empty pattern in an OR mode draws nothing
        }
    } else if (verb == kErase) {
        // Erasing uses the background colour pattern's tile, then its plain colour, and falls back
        // to the port's background colour when there is no such pattern.
        if (port->backPixPat && *port->backPixPat && (*port->backPixPat)->tile) patternSource = true;
        else plain = (port->backPixPat && *port->backPixPat) ? &(*port->backPixPat)->color : &port->backColor;
    } else if (verb == kFillPat) {
        if (!fillPat || !*fillPat) return;
        if ((*fillPat)->tile) patternSource = true;
        else plain = &(*fillPat)->color;
    }
    // One-bit ports are kept out of the batch and go through SetSourceColor below, which is given
    // the depth.
    if (plain && port->depth != 1) {
        BatchStyle style;
        style.operation = 1;
        style.fillRule = rule;
        style.fill[0] = Channel(plain->red);
        style.fill[1] = Channel(plain->green);
        style.fill[2] = Channel(plain->blue);
        style.fill[3] = 1;
        style.antialias = CAIRO_ANTIALIAS_NONE;
        // The style carries the clip's serial number so that fills made under different clips are
        // distinguishable in the batch.
        style.clipSerial = port->clipSerial;
        DRAW_TRACE("QDFill", nullptr, 0, style.fill, nullptr, 1, 0);
        // A picture has a batcher of its own. Queuing a recorded fill in the port's batcher would
        // mix it with what is drawn on screen.
        FillBatcher* batcher = recording ? &(*port->picture)->recording->batcher : &port->batcher;
        if (batcher->enabled)
            batcher->Add(cr, style, device);
        else
            PaintWithStyle(cr, style, device);
        return;
    }
    // Fills still queued were asked for earlier, so they must reach the surface before this shape
    // is drawn directly, or they would later cover it.
    FlushPortBatch(port);
    cairo_save(cr);
    if (plain) {
        SetSourceColor(cr, *plain, port->depth);
    } else if (verb == kInvert || xorMode) {
        // The difference of white and a destination value d is 1 - d, so each pixel is inverted,
        // and inverting the same area again restores it. A value of 0.25 becomes 0.75, then 0.25.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
    } else if (patternSource) {
        cairo_pattern_t* p = nullptr;
        // Just the classic pen pattern needs the port's colours. Its clear bits take the
        // background colour in patCopy and stay transparent in the other modes that get here.
        if (verb == kPaint && !(port->penPixPat && *port->penPixPat))
            p = PatternSource(port->pen.pnPat, port->foreColor, mode == patCopy ? &port->backColor : nullptr, port->portRect);
        else
            p = PixPatSource(verb == kPaint ? port->penPixPat : verb == kErase ? port->backPixPat : fillPat);
        if (!p) {
            // The restore pairs with the save above; leaving without it would unbalance the
            // context for the next shape.
            cairo_restore(cr);
            return;
        }
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
    }
    EmitDevicePath(cr, device);
    cairo_set_fill_rule(cr, rule);
    cairo_fill(cr);
    cairo_restore(cr);
}

Affine Identity() { return Affine(); }

// Refuses null, empty and inverted rectangles alike, so the path builders can count on a positive
// width and height.
bool RectUsable(const Rect* r) { return r && r->right > r->left && r->bottom > r->top; }

DevicePath RectPath(const Rect& r) {
    DevicePath p;
    p.ops.reserve(5);  // a rectangle's operations, in one allocation
    // The subtraction is done in double, so a rectangle spanning nearly the whole 32-bit range
    // doesn't overflow.
    p.AddRect(Identity(), r.left, r.top, (double)r.right - r.left, (double)r.bottom - r.top);
    return p;
}

DevicePath OvalPath(const Rect& r) {
    DevicePath p;
    p.AddEllipse(Identity(), r.left, r.top, (double)r.right - r.left, (double)r.bottom - r.top);
    return p;
}

DevicePath RoundRectPath(const Rect& r, double ow, double oh) {
    DevicePath p;
    p.AddRoundRect(Identity(), r.left, r.top, (double)r.right - r.left, (double)r.bottom - r.top, ow, oh);
    return p;
}

// Moves each edge inwards by the pen's size, with saturation in place of wraparound. The result
// may be empty or inverted when the pen is thick, and the caller has to test it. The pen is
// widened before negation so that even the lowest 32-bit value can be negated.
Rect InsetByPen(const Rect& r, const Point& pen) {
    return Rect{SatAdd(r.top, pen.v), SatAdd(r.left, pen.h), SatAdd(r.bottom, -(int64_t)pen.v), SatAdd(r.right, -(int64_t)pen.h)};
}

// A pen with zero width or height draws nothing, though LineTo still moves its location.
bool PenVisible(GrafPtr port) { return port->pen.pnSize.h > 0 && port->pen.pnSize.v > 0; }

// Frame of a shape: the shape with the inset shape cut out, even-odd.
template <typename MakePath>
void FrameShape(const Rect* r, MakePath make, int countKind) {
    GrafPtr port = CurrentPort();
    if (!RectUsable(r)) return;
    // Tested before the pen's visibility, so a hidden pen can still outline a region. The region
    // gets the full shape, not the band that would be drawn.
    if (RecordingRegion()) {
        AddShapeToRecordingRegion(make(*r, 0), CAIRO_FILL_RULE_WINDING);
        return;
    }
    if (!PenVisible(port)) return;
    DevicePath path = make(*r, 0);
    Rect inner = InsetByPen(*r, port->pen.pnSize);
    // A rectangle from 0 to 10 with a pen of 1 gets an inner one from 1 to 9, leaving a band one
    // unit wide. With a pen of 5 the inner one is empty and the shape is filled solid. The second
    // argument tells the path builder that this is the inner shape.
    if (inner.right > inner.left && inner.bottom > inner.top) path.Append(make(inner, 1));
    DrawArea(port, std::move(path), CAIRO_FILL_RULE_EVEN_ODD, kPaint, nullptr, countKind);
}

// Common end of the paint, erase, invert and fill calls for shapes that use the winding rule.
// Polygons bypass it because they need even-odd.
void ShapeVerb(DevicePath path, Verb verb, PixPatHandle pat, int countKind) {
    GrafPtr port = CurrentPort();
    if (RecordingRegion()) return;  // only frames and lines outline an open region
    DrawArea(port, std::move(path), CAIRO_FILL_RULE_WINDING, verb, pat, countKind);
}

// The convex hull of the pen rectangle at both ends of a line.
DevicePath PenSweep(Point a, Point b, Point pen) {
    PathPoint pts[8];
    int n = 0;
    for (Point p : {a, b}) {
        double x = p.h, y = p.v;
        // The pen's location is its top left corner, so the rectangle extends right and down from
        // each end point. When both ends are equal, the hull is a single pen rectangle, and a line
        // of no length still leaves a dot.
        pts[n++] = {x, y};
        pts[n++] = {x + pen.h, y};
        pts[n++] = {x + pen.h, y + pen.v};
        pts[n++] = {x, y + pen.v};
    }
    // Eight points by insertion, in x then y order (every line of a drawing comes here; equal
    // points are alike, so any sort leaves the same array).
    for (int i = 1; i < n; ++i) {
        const PathPoint q = pts[i];
        int j = i;
        for (; j > 0 && (q.x < pts[j - 1].x || (q.x == pts[j - 1].x && q.y < pts[j - 1].y)); --j) pts[j] = pts[j - 1];
        pts[j] = q;
    }
    // Positive when o, p, q turn one way, negative for the other, and zero when they lie on one
    // line or coincide.
    auto cross = [](PathPoint o, PathPoint p, PathPoint q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    PathPoint hull[16];
    int k = 0;
    // Builds one side of the hull from left to right. A point that makes no strict turn is
    // dropped, which also removes duplicates and points in the middle of an edge. From (0,0) to
    // (10,0) with a 1 x 1 pen, the finished hull is (0,0), (11,0), (11,1), (0,1).
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // Comes back from right to left for the other side. The limit t stops the popping from eating
    // into the side already finished.
    for (int i = n - 2, t = k + 1; i >= 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    DevicePath path;
    path.ops.reserve((size_t)k);
    // The walk back ends on the starting point, so the last entry repeats the first and is left
    // out; Close supplies that edge.
    for (int i = 0; i < k - 1; ++i) {
        if (i == 0) path.MoveTo(hull[i]);
        else path.LineTo(hull[i]);
    }
    path.Close();
    return path;
}

// An arc's wedge (paint) or band (frame) in Cairo angles.
void ArcAngles(int32_t start, int32_t arc, double* a0, double* a1, bool* negative) {
    // Cairo measures from 3 o'clock and, with y pointing down, runs clockwise too, so a quarter
    // turn is all that separates the two. A start of 0 becomes -90 degrees and a start of 90
    // becomes 0.
    double s = std::fmod((double)start - 90.0, 360.0) * M_PI / 180.0;
    double sweep = std::clamp((double)arc, -360.0, 360.0) * M_PI / 180.0;
    *a0 = s;
    *a1 = s + sweep;
    *negative = sweep < 0;
}

}  // namespace

namespace draw_internal {
// Adds one to a counter of the picture being recorded and does nothing when none is. Indexes
// outside 0 to 15 are ignored so they can't write past the counters.
void CountPictureOp(GrafPtr port, int which) {
    if (port && port->picture && *port->picture && (*port->picture)->recording && which >= 0 && which < 16)
        ++(*port->picture)->recording->counts[which];
}
}  // namespace draw_internal

// ---------------------------------------------------------------------------------------
// Pen and colour

void PenSize(int32_t width, int32_t height) {
    GrafPtr port = CurrentPort();
    // Point lists v before h, so the height comes first. Negative sizes become 0, which hides the
    // pen, and sizes above 65536 are cut to it.
    port->pen.pnSize = Point{std::clamp(height, 0, 1 << 16), std::clamp(width, 0, 1 << 16)};
}

void PenMode(int16_t mode) { CurrentPort()->pen.pnMode = mode; }

void PenPat(const Pattern* pattern) {
    if (!pattern) return;
    GrafPtr port = CurrentPort();
    port->pen.pnPat = *pattern;
    // DrawArea prefers a colour pattern, so it has to be removed for the new pattern to show.
    port->penPixPat = nullptr;
}

// Resets size, mode and pattern but leaves the pen where it is.
void PenNormal() {
    GrafPtr port = CurrentPort();
    port->pen.pnSize = Point{1, 1};
    port->pen.pnMode = patCopy;
    std::memset(port->pen.pnPat.pat, 0xFF, 8);
    port->penPixPat = nullptr;
}

void GetPenState(PenState* state) {
    if (state) *state = CurrentPort()->pen;
}
void SetPenState(const PenState* state) {
    // The location is part of the state, so this also moves the pen back. The pen's colour pattern
    // is kept outside PenState and isn't changed.
    if (state) CurrentPort()->pen = *state;
}
// Saves the pen, colours, pattern handles and text settings for SetPortDrawingState. The handles
// are copied, not the patterns, so a saved pattern must stay alive until the state has been put
// back.
void GetPortDrawingState(PortDrawingState* state) {
    if (!state) return;
    GrafPtr port = CurrentPort();
    *state = PortDrawingState{port->pen, port->foreColor, port->backColor, port->penPixPat, port->backPixPat,
                              port->txFont, port->txFace, port->txSize, port->txMode};
}
void SetPortDrawingState(const PortDrawingState* state) {
    if (!state) return;
    GrafPtr port = CurrentPort();
    // The fields are written directly because the setters have side effects: RGBBackColor, for
    // one, would clear the background pattern.
    port->pen = state->pen;
    port->foreColor = state->foreColor;
    port->backColor = state->backColor;
    port->penPixPat = state->penPixPat;
    port->backPixPat = state->backPixPat;
    port->txFont = state->txFont;
    port->txFace = state->txFace;
    port->txSize = state->txSize;
    port->txMode = state->txMode;
}
void GetPen(Point* point) {
    if (point) *point = CurrentPort()->pen.pnLoc;
}

// Moves the pen without drawing. It adds no point to an open polygon: the polygon takes its start
// from the pen's location at the first LineTo, and a later MoveTo doesn't begin a new outline.
void MoveTo(int32_t h, int32_t v) {
    CurrentPort()->pen.pnLoc = Point{v, h};
    double args[2] = {(double)h, (double)v};
    DRAW_TRACE("MoveTo", args, 2, nullptr, nullptr, 1, 0);
}

void Move(int32_t dh, int32_t dv) {
    Point& p = CurrentPort()->pen.pnLoc;
    // Adds in 64 bits and clamps, so a move past the coordinate range stops at its edge.
    p.h = (int32_t)std::clamp<int64_t>((int64_t)p.h + dh, INT32_MIN, INT32_MAX);
    p.v = (int32_t)std::clamp<int64_t>((int64_t)p.v + dv, INT32_MIN, INT32_MAX);
}

void LineTo(int32_t h, int32_t v) {
    GrafPtr port = CurrentPort();
    Point from = port->pen.pnLoc, to{v, h};
    // The pen moves before any of the early returns, so its location is right for the next call
    // whether the line is drawn, recorded or hidden.
    port->pen.pnLoc = to;
    double args[2] = {(double)h, (double)v};
    DRAW_TRACE("LineTo", args, 2, nullptr, nullptr, 1, 0);
    // An open polygon takes the line even if a region is open as well, and nothing is drawn.
    if (gOpenPoly && *gOpenPoly) {
        std::vector<Point>& pts = (*gOpenPoly)->data->points;
        if (pts.empty()) {
            // Room for a small polygon at once: grown one doubling at a time, the points of a
            // contour band's outline were half a dozen allocations per polygon.
            pts.reserve(16);
            // The starting point is stored once, with the first line; later lines add just their
            // end. Two calls thus give three points.
            pts.push_back(from);
        }
        pts.push_back(to);
        return;
    }
    if (RecordingRegion()) {
        AddLineToRecordingRegion({(double)from.h, (double)from.v}, {(double)to.h, (double)to.v});
        return;
    }
    if (!PenVisible(port)) return;
    DrawArea(port, PenSweep(from, to, port->pen.pnSize), CAIRO_FILL_RULE_WINDING, kPaint, nullptr, kCountLine);
}

// Draws relative to the pen, with the end point clamped as in Move, and leaves the recording and
// drawing to LineTo.
void Line(int32_t dh, int32_t dv) {
    Point p = CurrentPort()->pen.pnLoc;
    LineTo((int32_t)std::clamp<int64_t>((int64_t)p.h + dh, INT32_MIN, INT32_MAX), (int32_t)std::clamp<int64_t>((int64_t)p.v + dv, INT32_MIN, INT32_MAX));
}

void RGBForeColor(const RGBColor* color) {
    // The pen's colour pattern stays in place, and while it is set DrawArea paints with it and not
    // with this colour.
    if (color) CurrentPort()->foreColor = *color;
}
void RGBBackColor(const RGBColor* color) {
    if (!color) return;
    GrafPtr port = CurrentPort();
    port->backColor = *color;
    // Erasing prefers the background pattern, so it must go for the new colour to take effect.
    port->backPixPat = nullptr;
}
void GetForeColor(RGBColor* color) {
    if (color) *color = CurrentPort()->foreColor;
}
void GetBackColor(RGBColor* color) {
    if (color) *color = CurrentPort()->backColor;
}

// Constants other than the five named here give black.
static RGBColor ClassicColor(int32_t c) {
    switch (c) {
        case whiteColor: return {0xFFFF, 0xFFFF, 0xFFFF};
        case redColor: return {0xFFFF, 0, 0};
        case greenColor: return {0, 0xFFFF, 0};
        case blueColor: return {0, 0, 0xFFFF};
        default: return {0, 0, 0};
    }
}
void ForeColor(int32_t c) {
    RGBColor color = ClassicColor(c);
    RGBForeColor(&color);
}
void BackColor(int32_t c) {
    RGBColor color = ClassicColor(c);
    RGBBackColor(&color);
}

// Copies eight rows into p and returns it, so the getters can be used inside an expression. A null
// p is passed straight back.
static Pattern* FillPattern(Pattern* p, const uint8_t (&rows)[8]) {
    if (p) std::memcpy(p->pat, rows, 8);
    return p;
}
Pattern* GetQDGlobalsBlack(Pattern* p) { return FillPattern(p, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}); }
Pattern* GetQDGlobalsWhite(Pattern* p) { return FillPattern(p, {0, 0, 0, 0, 0, 0, 0, 0}); }
// 0xAA and 0x55 are opposite bit patterns, so alternating rows form a checkerboard with half the
// pixels set.
Pattern* GetQDGlobalsGray(Pattern* p) { return FillPattern(p, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}); }
Pattern* GetQDGlobalsLightGray(Pattern* p) { return FillPattern(p, {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}); }
Pattern* GetQDGlobalsDarkGray(Pattern* p) { return FillPattern(p, {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}); }

// ---------------------------------------------------------------------------------------
// Shapes

void FrameRect(const Rect* r) {
    // The inner flag is ignored because a rectangle's shape depends on its bounds alone; round
    // rectangles need it for their corners.
    FrameShape(r, [](const Rect& x, int) { return RectPath(x); }, kCountRect);
}
void PaintRect(const Rect* r) {
    if (RectUsable(r)) ShapeVerb(RectPath(*r), kPaint, nullptr, kCountRect);
}
void EraseRect(const Rect* r) {
    if (RectUsable(r)) ShapeVerb(RectPath(*r), kErase, nullptr, kCountRect);
}
void InvertRect(const Rect* r) {
    if (RectUsable(r)) ShapeVerb(RectPath(*r), kInvert, nullptr, kCountRect);
}
void FillCRect(const Rect* r, PixPatHandle pattern) {
    if (RectUsable(r)) ShapeVerb(RectPath(*r), kFillPat, pattern, kCountRect);
}

void FrameOval(const Rect* r) {
    FrameShape(r, [](const Rect& x, int) { return OvalPath(x); }, kCountOval);
}
void PaintOval(const Rect* r) {
    if (RectUsable(r)) ShapeVerb(OvalPath(*r), kPaint, nullptr, kCountOval);
}
void EraseOval(const Rect* r) {
    if (RectUsable(r)) ShapeVerb(OvalPath(*r), kErase, nullptr, kCountOval);
}
void FillCOval(const Rect* r, PixPatHandle pattern) {
    if (RectUsable(r)) ShapeVerb(OvalPath(*r), kFillPat, pattern, kCountOval);
}

void FrameRoundRect(const Rect* r, int32_t ow, int32_t oh) {
    // Read here because the path builder has to shrink the corner ovals by the same pen that
    // FrameShape insets by.
    Point pen = CurrentPort()->pen.pnSize;
    FrameShape(r, [&](const Rect& x, int inner) {
        // The inner corners lose one pen thickness on each side, which keeps the band even round
        // the bend. A corner 16 wide with a pen 3 wide has an inner corner 10 wide.
        return RoundRectPath(x, (double)ow - (inner ? 2.0 * pen.h : 0), (double)oh - (inner ? 2.0 * pen.v : 0));
    }, kCountRRect);
}
void PaintRoundRect(const Rect* r, int32_t ow, int32_t oh) {
    if (RectUsable(r)) ShapeVerb(RoundRectPath(*r, ow, oh), kPaint, nullptr, kCountRRect);
}
void EraseRoundRect(const Rect* r, int32_t ow, int32_t oh) {
    if (RectUsable(r)) ShapeVerb(RoundRectPath(*r, ow, oh), kErase, nullptr, kCountRRect);
}
void FillCRoundRect(const Rect* r, int32_t ow, int32_t oh, PixPatHandle pattern) {
    if (RectUsable(r)) ShapeVerb(RoundRectPath(*r, ow, oh), kFillPat, pattern, kCountRRect);
}

// Builds the slice between two radii for the arc calls. An arc of 0 gives an empty path, which
// DrawArea ignores.
static DevicePath WedgePath(const Rect& r, int32_t start, int32_t arc) {
    DevicePath p;
    double w = (double)r.right - r.left, h = (double)r.bottom - r.top;
    double cx = r.left + w / 2, cy = r.top + h / 2;
    // A full turn is a plain ellipse; as a wedge it would carry two coinciding edges to the
    // centre.
    if (arc >= 360 || arc <= -360) {
        p.AddEllipse(Identity(), r.left, r.top, w, h);
        return p;
    }
    if (arc == 0) return p;
    double a0, a1;
    bool negative;
    ArcAngles(start, arc, &a0, &a1, &negative);
    // Starting at the centre and joining the arc to it gives the first radius, and Close gives the
    // second.
    p.MoveTo({cx, cy});
    p.AddArc(Identity(), cx, cy, w / 2, h / 2, a0, a1, negative, true);
    p.Close();
    return p;
}

void FrameArc(const Rect* r, int32_t start, int32_t arc) {
    GrafPtr port = CurrentPort();
    // Unlike the other frames, an arc adds nothing to an open region, since a band of an arc isn't
    // a closed outline of its own.
    if (!RectUsable(r) || arc == 0 || !PenVisible(port) || RecordingRegion()) return;
    double w = (double)r->right - r->left, h = (double)r->bottom - r->top;
    double cx = r->left + w / 2, cy = r->top + h / 2;
    double a0, a1;
    bool negative;
    ArcAngles(start, arc >= 360 ? 360 : arc <= -360 ? -360 : arc, &a0, &a1, &negative);
    double irx = w / 2 - port->pen.pnSize.h, iry = h / 2 - port->pen.pnSize.v;
    DevicePath p;
    // When the pen is as thick as half the oval, no hole remains in the middle, so the whole wedge
    // is filled.
    if (irx <= 0 || iry <= 0) {
        p = WedgePath(*r, start, arc);
    } else {
        // The band between the oval and the oval inset by the pen, inside the wedge.
        p.AddArc(Identity(), cx, cy, w / 2, h / 2, a0, a1, negative, false);
        // The inner arc runs back from a1 to a0 in the opposite direction. This joins the two into
        // one outline, and in a full turn the opposite windings cancel in the middle, leaving the
        // hole open under the winding rule.
        p.AddArc(Identity(), cx, cy, irx, iry, a1, a0, !negative, true);
        p.Close();
    }
    DrawArea(port, std::move(p), CAIRO_FILL_RULE_WINDING, kPaint, nullptr, kCountArc);
}
void PaintArc(const Rect* r, int32_t start, int32_t arc) {
    if (RectUsable(r)) ShapeVerb(WedgePath(*r, start, arc), kPaint, nullptr, kCountArc);
}
void EraseArc(const Rect* r, int32_t start, int32_t arc) {
    if (RectUsable(r)) ShapeVerb(WedgePath(*r, start, arc), kErase, nullptr, kCountArc);
}
void FillCArc(const Rect* r, int32_t start, int32_t arc, PixPatHandle pattern) {
    if (RectUsable(r)) ShapeVerb(WedgePath(*r, start, arc), kFillPat, pattern, kCountArc);
}

// ---------------------------------------------------------------------------------------
// Polygons

namespace {
// A polygon and its master pointer in one allocation. The handle is the address of master, which
// must remain the first member because KillPoly casts the handle back to the block.
struct PolyBlock {
    Polygon* master;
    Polygon record;
};
// Recomputes the bounding box and size from the points. Bottom and right are the largest
// coordinates themselves, without the pen's thickness. No points give an empty box at the origin.
void UpdatePolyBox(Polygon* p) {
    const std::vector<Point>& pts = p->data->points;
    if (pts.empty()) {
        p->polyBBox = Rect{0, 0, 0, 0};
    } else {
        Rect b{pts[0].v, pts[0].h, pts[0].v, pts[0].h};
        for (const Point& q : pts) {
            b.top = std::min(b.top, q.v);
            b.left = std::min(b.left, q.h);
            b.bottom = std::max(b.bottom, q.v);
            b.right = std::max(b.right, q.h);
        }
        p->polyBBox = b;
    }
    // Ten bytes plus four for each point: three points give 22. The size is capped at 32767 so
    // that a large polygon doesn't wrap to a negative 16-bit value.
    p->polySize = (int16_t)std::min<size_t>(10 + pts.size() * 4, 32767);
}
// Joins the points in order and closes the outline, so the last point need not repeat the first.
// The handle must have passed PolyUsable.
DevicePath PolyPath(PolyHandle poly) {
    DevicePath path;
    const std::vector<Point>& pts = (*poly)->data->points;
    path.ops.reserve(pts.size() + 1);
    for (size_t i = 0; i < pts.size(); ++i) {
        PathPoint p{(double)pts[i].h, (double)pts[i].v};
        if (i == 0) path.MoveTo(p);
        else path.LineTo(p);
    }
    path.Close();
    return path;
}
// Two points are the least that make an edge. The pointer tests come first so that the size is
// read just when there is data.
bool PolyUsable(PolyHandle poly) { return poly && *poly && (*poly)->data && (*poly)->data->points.size() >= 2; }
}  // namespace

// Starts recording: LineTo now stores points in place of drawing. The handle belongs to the caller
// and must go to KillPoly. Opening another polygon redirects recording to the new one and leaves
// the earlier one allocated.
PolyHandle OpenPoly() {
    PolyBlock* block = new PolyBlock;
    block->record.data = new PolygonData;
    block->record.polySize = 10;
    block->record.polyBBox = Rect{0, 0, 0, 0};
    block->master = &block->record;
    gOpenPoly = &block->master;
    return gOpenPoly;
}

void ClosePoly() {
    // The box isn't kept up during recording, so it is valid from here on.
    if (gOpenPoly && *gOpenPoly) UpdatePolyBox(*gOpenPoly);
    gOpenPoly = nullptr;
}

void KillPoly(PolyHandle poly) {
    if (!poly) return;
    // Killing the polygon being recorded ends the recording too; otherwise the next LineTo would
    // append to freed memory.
    if (poly == gOpenPoly) gOpenPoly = nullptr;
    PolyBlock* block = reinterpret_cast<PolyBlock*>(poly);
    delete block->record.data;
    delete block;
}

void OffsetPoly(PolyHandle poly, int32_t dh, int32_t dv) {
    if (!poly || !*poly) return;
    for (Point& p : (*poly)->data->points) {
        // Saturation stops points at the edge of the coordinate range, so a very large offset
        // flattens the polygon there and doesn't wrap it round.
        p.h = SatAdd(p.h, dh);
        p.v = SatAdd(p.v, dv);
    }
    UpdatePolyBox(*poly);
}

// Strokes the edges between consecutive points and, unlike the filling calls, doesn't add a
// closing edge: a polygon left open by its points is framed open.
void FramePoly(PolyHandle poly) {
    if (!PolyUsable(poly)) return;
    GrafPtr port = CurrentPort();
    const std::vector<Point>& pts = (*poly)->data->points;
    if (RecordingRegion()) {
        for (size_t i = 1; i < pts.size(); ++i)
            AddLineToRecordingRegion({(double)pts[i - 1].h, (double)pts[i - 1].v}, {(double)pts[i].h, (double)pts[i].v});
        return;
    }
    if (!PenVisible(port)) return;
    DevicePath path;
    // The sweeps overlap at the corners. PenSweep gives them all the same direction, so under the
    // winding rule the overlaps add up and stay filled, where even-odd would leave holes at the
    // joints.
    for (size_t i = 1; i < pts.size(); ++i) path.Append(PenSweep(pts[i - 1], pts[i], port->pen.pnSize));
    DrawArea(port, std::move(path), CAIRO_FILL_RULE_WINDING, kPaint, nullptr, kCountPoly);
    // The pen ends at the last point, as if the edges had been drawn with LineTo.
    port->pen.pnLoc = pts.back();
}
void PaintPoly(PolyHandle poly) {
    // Goes to DrawArea directly for the even-odd rule: parts where a self-crossing polygon covers
    // itself twice stay unpainted.
    if (PolyUsable(poly) && !RecordingRegion()) DrawArea(CurrentPort(), PolyPath(poly), CAIRO_FILL_RULE_EVEN_ODD, kPaint, nullptr, kCountPoly);
}
void ErasePoly(PolyHandle poly) {
    if (PolyUsable(poly) && !RecordingRegion()) DrawArea(CurrentPort(), PolyPath(poly), CAIRO_FILL_RULE_EVEN_ODD, kErase, nullptr, kCountPoly);
}
void FillCPoly(PolyHandle poly, PixPatHandle pattern) {
    if (PolyUsable(poly) && !RecordingRegion()) DrawArea(CurrentPort(), PolyPath(poly), CAIRO_FILL_RULE_EVEN_ODD, kFillPat, pattern, kCountPoly);
}

// ---------------------------------------------------------------------------------------
// Regions drawn

static DevicePath RegionPath(RgnHandle rgn) {
    DevicePath p;
    if (rgn && *rgn) AddRegionToPath(GetRegionCairoRegion(rgn), &p);
    return p;
}

// Draws the band inside the region's edge: the region minus a copy inset by the pen. It works on
// temporary regions, so rgn is unchanged, and both are disposed once DrawArea has its path.
void FrameRgn(RgnHandle rgn) {
    GrafPtr port = CurrentPort();
    if (!rgn || !*rgn || !PenVisible(port) || RecordingRegion()) return;
    RgnHandle inner = NewRgn();
    CopyRgn(rgn, inner);
    InsetRgn(inner, port->pen.pnSize.h, port->pen.pnSize.v);
    RgnHandle band = NewRgn();
    DiffRgn(rgn, inner, band);
    DrawArea(port, RegionPath(band), CAIRO_FILL_RULE_WINDING, kPaint, nullptr, kCountRegion);
    DisposeRgn(band);
    DisposeRgn(inner);
}
void PaintRgn(RgnHandle rgn) { ShapeVerb(RegionPath(rgn), kPaint, nullptr, kCountRegion); }
void EraseRgn(RgnHandle rgn) { ShapeVerb(RegionPath(rgn), kErase, nullptr, kCountRegion); }
void InvertRgn(RgnHandle rgn) { ShapeVerb(RegionPath(rgn), kInvert, nullptr, kCountRegion); }
void FillCRgn(RgnHandle rgn, PixPatHandle pattern) { ShapeVerb(RegionPath(rgn), kFillPat, pattern, kCountRegion); }

// ---------------------------------------------------------------------------------------
// Pixels

static bool PixelAddress(GrafPtr port, int32_t h, int32_t v, unsigned char** row, int* x) {
    if (cairo_surface_get_type(port->surface) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    // The difference is taken in 64 bits and scaled before rounding down, so negative positions
    // stay negative and are refused. With a scale of 2, a point 3 units from the left edge is at
    // device column 6.
    int64_t px = (int64_t)std::floor(((int64_t)h - port->portRect.left) * port->deviceScale);
    int64_t py = (int64_t)std::floor(((int64_t)v - port->portRect.top) * port->deviceScale);
    int w = cairo_image_surface_get_width(port->surface), hgt = cairo_image_surface_get_height(port->surface);
    if (px < 0 || py < 0 || px >= w || py >= hgt) return false;
    // Queued fills must land before the pixel is read or written: a read would miss them, and a
    // write would be painted over later. The Cairo flush then completes its own pending drawing
    // before memory is touched.
    FlushPortBatch(port);
    cairo_surface_flush(port->surface);
    *row = cairo_image_surface_get_data(port->surface) + py * cairo_image_surface_get_stride(port->surface);
    *x = (int)px;
    return true;
}

// One pixel of the port's depth at a row's offset x.
static void StorePixel(GrafPtr port, unsigned char* row, int x, const RGBColor* color) {
    switch (port->depth) {
        case 1: {
            // Pixels are packed 32 to a word, counted from the low bit: x = 37 is bit 5 of word 1.
            uint32_t* word = (uint32_t*)row + (x >> 5);
            double lum = 0.299 * Channel(color->red) + 0.587 * Channel(color->green) + 0.114 * Channel(color->blue);
            // A one-bit surface stores dark as a set bit, so the colour is reduced to its
            // brightness and cut at one half. Pure green, at 0.587, counts as light; pure red, at
            // 0.299, as dark.
            if (lum < 0.5) *word |= 1u << (x & 31);
            else *word &= ~(1u << (x & 31));
            break;
        }
        case 16:
            ((uint16_t*)row)[x] = (uint16_t)(((color->red >> 11) << 11) | ((color->green >> 10) << 5) | (color->blue >> 11));
            break;
        default:
            ((uint32_t*)row)[x] = 0xFF000000u | ((uint32_t)(color->red >> 8) << 16) | ((uint32_t)(color->green >> 8) << 8) | (color->blue >> 8);
            break;
    }
}

void SetCPixel(int32_t h, int32_t v, const RGBColor* color) {
    if (!color) return;
    GrafPtr port = CurrentPort();
    // A picture stores drawing operations and not pixels, so the dot is recorded as a 1 x 1
    // rectangle.
    if (port->picture) {
        Rect r{v, h, v + 1, h + 1};
        RGBColor saved = port->foreColor;
        PenState pen = port->pen;
        port->foreColor = *color;
        PenNormal();
        PaintRect(&r);
        port->foreColor = saved;
        port->pen = pen;
        return;
    }
    // Writing to memory bypasses the Cairo clip, so both regions have to be tested by hand. A
    // point outside either is quietly dropped.
    if (!PtInRgn(Point{v, h}, port->clipRgn) || !PtInRgn(Point{v, h}, port->visRgn)) return;
    unsigned char* row;
    int x;
    if (!PixelAddress(port, h, v, &row, &x)) return;
    StorePixel(port, row, x, color);
    cairo_surface_mark_dirty(port->surface);
}

// The pixels SetCPixel would set one by one, with one flush of the surface before and one
// mark after; a region that is one rectangle is tested as that rectangle.
void SetCPixels(const int32_t* h, const int32_t* v, long count, const RGBColor* color) {
    if (!color || !h || !v || count <= 0) return;
    GrafPtr port = CurrentPort();
    // The shortcut below writes to image memory, so pictures and other surfaces take the
    // single-pixel call for each point.
    if (port->picture || cairo_surface_get_type(port->surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        for (long i = 0; i < count; ++i) SetCPixel(h[i], v[i], color);
        return;
    }
    // Succeeds just for a region that is exactly one rectangle of pixels. Null, empty and more
    // complex regions return false, and their points are tested with PtInRgn.
    auto rectangleOf = [](RgnHandle rgn, cairo_rectangle_int_t* r) {
        MacRegion* m = (rgn && *rgn) ? *rgn : nullptr;
        if (!m || m->shape || cairo_region_num_rectangles(m->pixels) != 1) return false;
        cairo_region_get_rectangle(m->pixels, 0, r);
        return true;
    };
    cairo_rectangle_int_t clip, vis;
    const bool clipIsRect = rectangleOf(port->clipRgn, &clip), visIsRect = rectangleOf(port->visRgn, &vis);
    auto inside = [](const cairo_rectangle_int_t& r, int32_t x, int32_t y) {
        // The far edges are computed in 64 bits because x + width can pass the 32-bit limit in a
        // very wide region. They are exclusive: a region at 0 with width 10 takes 0 to 9.
        return x >= r.x && y >= r.y && (int64_t)x < (int64_t)r.x + r.width && (int64_t)y < (int64_t)r.y + r.height;
    };
    bool touched = false;
    for (long i = 0; i < count; ++i) {
        const Point p{v[i], h[i]};
        // PtInRgn's own refusal of the lowest coordinates holds in the rectangle test too.
        const bool usable = h[i] >= INT_MIN + 1 && v[i] >= INT_MIN + 1;
        const bool inClip = clipIsRect ? usable && inside(clip, h[i], v[i]) : PtInRgn(p, port->clipRgn);
        if (!inClip) continue;
        const bool inVis = visIsRect ? usable && inside(vis, h[i], v[i]) : PtInRgn(p, port->visRgn);
        if (!inVis) continue;
        unsigned char* row;
        int x;
        if (!PixelAddress(port, h[i], v[i], &row, &x)) continue;   // flushes the surface once only: nothing is pending after
        StorePixel(port, row, x, color);
        touched = true;
    }
    // When every point was clipped or outside the surface, nothing was written and there is
    // nothing to mark.
    if (touched) cairo_surface_mark_dirty(port->surface);
}

// Reads a pixel without regard to the clip. Points outside the surface, and surfaces that aren't
// images, give white.
void GetCPixel(int32_t h, int32_t v, RGBColor* color) {
    if (!color) return;
    *color = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    GrafPtr port = CurrentPort();
    unsigned char* row;
    int x;
    if (!PixelAddress(port, h, v, &row, &x)) return;
    // 257 is 65535 / 255, so the full 8-bit range maps onto the full 16-bit one: 255 gives 65535
    // and 128 gives 32896.
    auto widen = [](unsigned v8) { return (uint16_t)(v8 * 257); };
    switch (port->depth) {
        case 1: {
            bool set = (((uint32_t*)row)[x >> 5] >> (x & 31)) & 1u;
            uint16_t c = set ? 0 : 0xFFFF;
            *color = RGBColor{c, c, c};
            break;
        }
        case 16: {
            uint16_t p = ((uint16_t*)row)[x];
            // Five and six bits are widened to eight by repeating their top bits below, so the
            // extremes stay exact: 31 gives 255, 0 gives 0, and 16 gives 132.
            unsigned r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
            *color = RGBColor{widen((r << 3) | (r >> 2)), widen((g << 2) | (g >> 4)), widen((b << 3) | (b >> 2))};
            break;
        }
        default: {
            uint32_t p = ((uint32_t*)row)[x];
            unsigned a = p >> 24;
            if (a == 0) break;  // an untouched (transparent) pixel reads as white paper
            // ARGB32 colours are stored multiplied by alpha, so they are divided by it again,
            // rounded to nearest. A stored 64 with alpha 128 gives (16320 + 64) / 128 = 128. The
            // minimum guards against a component larger than its alpha.
            auto un = [&](unsigned c) { return (unsigned)std::min(255u, (c * 255 + a / 2) / a); };
            *color = RGBColor{widen(un((p >> 16) & 255)), widen(un((p >> 8) & 255)), widen(un(p & 255))};
            break;
        }
    }
}

void ScrollRect(const Rect* r, int32_t dh, int32_t dv, RgnHandle updateRgn) {
    ScrollPortPixels(r, dh, dv, true, updateRgn);
}

// Shifts the pixels of r inside the clip and visible regions, and treats the strip left behind as
// exposed: it is erased on request and returned in updateRgn.
void ScrollPortPixels(const Rect* r, int32_t dh, int32_t dv, bool eraseExposed, RgnHandle updateRgn) {
    GrafPtr port = CurrentPort();
    // Emptied before the rectangle is tested, so that an unusable r reports no exposed area.
    if (updateRgn) SetEmptyRgn(updateRgn);
    if (!RectUsable(r)) return;
    cairo_t* cr = PortContext(port);
    // Queued fills belong to the picture being scrolled and have to be on the surface before it is
    // copied.
    FlushPortBatch(port);
    RgnHandle area = NewRgn();
    RectRgn(area, r);
    SectRgn(area, port->clipRgn, area);
    SectRgn(area, port->visRgn, area);
    RgnHandle moved = NewRgn();
    CopyRgn(area, moved);
    OffsetRgn(moved, dh, dv);
    // What stays visible is the area shifted and cut to itself. For an area from 0 to 100 and dh =
    // 10, moved is 10 to 100 and the exposed strip is 0 to 10.
    SectRgn(moved, area, moved);
    // Pixels can be moved just in an image; otherwise this step is left out, and the exposed strip
    // is still worked out and handled below.
    if (cairo_surface_get_type(port->surface) == CAIRO_SURFACE_TYPE_IMAGE && !port->picture) {
        // A copy of the pixels, shifted, inside what stays visible.
        cairo_surface_t* copy = cairo_surface_create_similar_image(port->surface, port->depth == 1 ? CAIRO_FORMAT_A1 : port->depth == 16 ? CAIRO_FORMAT_RGB16_565 : CAIRO_FORMAT_ARGB32,
                                                                   cairo_image_surface_get_width(port->surface), cairo_image_surface_get_height(port->surface));
        cairo_surface_set_device_scale(copy, port->deviceScale, port->deviceScale);
        cairo_t* c = cairo_create(copy);
        cairo_set_source_surface(c, port->surface, 0, 0);
        cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
        // Source and destination overlap, so the shift reads from a separate copy and never from
        // pixels it has already overwritten.
        cairo_paint(c);
        cairo_destroy(c);
        cairo_save(cr);
        DevicePath clip = RegionPath(moved);
        Affine toDevice = PortToDevice(port);
        for (PathOp& op : clip.ops)
            for (PathPoint& p : op.p) p = toDevice.Apply(p.x, p.y);
        EmitDevicePath(cr, clip);
        cairo_clip(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, copy, dh, dv);
        // SOURCE replaces the destination, alpha included. Blending would let old pixels show
        // through wherever the moved ones are transparent.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(copy);
    }
    RgnHandle exposed = NewRgn();
    DiffRgn(area, moved, exposed);
    // Erasing has to follow the copy, because the exposed strip still held pixels that were to be
    // moved.
    if (eraseExposed) EraseRgn(exposed);
    if (updateRgn) CopyRgn(exposed, updateRgn);
    DisposeRgn(exposed);
    DisposeRgn(moved);
    DisposeRgn(area);
}

// ---------------------------------------------------------------------------------------
// Colour patterns

namespace {
// A colour pattern and its master pointer in one allocation, laid out like PolyBlock: master must
// stay first for DisposePixPat to recover the block from the handle.
struct PixPatBlock {
    PixPat* master;
    PixPat record;
};
}  // namespace

// Makes a pattern with no tile and the colour black, so it paints solid black until SetPixPatTile
// or MakeRGBPat changes it. The caller owns it.
PixPatHandle NewPixPat() {
    PixPatBlock* b = new PixPatBlock;
    b->record = PixPat{nullptr, RGBColor{0, 0, 0}, 1};
    b->master = &b->record;
    return &b->master;
}

void DisposePixPat(PixPatHandle pattern) {
    if (!pattern) return;
    PixPatBlock* b = reinterpret_cast<PixPatBlock*>(pattern);
    // Ports keep the bare handle, so each live port that uses this pattern must let go of it
    // before the block is freed. They fall back to the classic pen pattern or the background
    // colour.
    for (GrafPtr port : LivePorts()) {
        if (port->penPixPat == pattern) port->penPixPat = nullptr;
        if (port->backPixPat == pattern) port->backPixPat = nullptr;
    }
    if (b->record.tile) cairo_surface_destroy(b->record.tile);
    delete b;
}

// Replaces the pattern's tile. The pattern takes a reference of its own and the caller keeps and
// releases its own. A null tile turns the pattern back to its plain colour.
void SetPixPatTile(PixPatHandle pattern, cairo_surface_t* tile) {
    if (!pattern || !*pattern) return;
    if ((*pattern)->tile) cairo_surface_destroy((*pattern)->tile);
    (*pattern)->tile = tile ? cairo_surface_reference(tile) : nullptr;
    (*pattern)->patType = tile ? 1 : 2;
}

void MakeRGBPat(PixPatHandle pattern, const RGBColor* color) {
    if (!pattern || !*pattern || !color) return;
    // Drawing goes by the tile and looks at the colour when there is none, so the tile has to be
    // removed for the colour to show.
    SetPixPatTile(pattern, nullptr);
    (*pattern)->color = *color;
    (*pattern)->patType = 2;
}

// Loads a pattern's tile from the resource's PNG file and returns a new pattern that the caller
// must dispose of, or null if the file is missing or can't be read.
PixPatHandle GetPixPat(int16_t patternID) {
    std::string path = GetResourceFilePath('ppat', patternID);
    if (path.empty()) return nullptr;
    cairo_surface_t* tile = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports a failed load through the status of a surface object and doesn't return null,
    // and that object has to be destroyed as well.
    if (cairo_surface_status(tile) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(tile);
        return nullptr;
    }
    PixPatHandle p = NewPixPat();
    SetPixPatTile(p, tile);
    // The pattern now has its own reference, so the loader's is given up.
    cairo_surface_destroy(tile);
    return p;
}

// The port borrows the handle. Null goes back to the pattern set by PenPat.
void PenPixPat(PixPatHandle pattern) { CurrentPort()->penPixPat = pattern; }
// Borrowed likewise; with null, erasing uses the port's background colour.
void BackPixPat(PixPatHandle pattern) { CurrentPort()->backPixPat = pattern; }

// ---------------------------------------------------------------------------------------
// HSL with 16-bit components

void RGB2HSL(const RGBColor* rgb, HSLColor* hsl) {
    if (!rgb || !hsl) return;
    double r = Channel(rgb->red), g = Channel(rgb->green), b = Channel(rgb->blue);
    double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    double l = (mx + mn) / 2, h = 0, s = 0, d = mx - mn;
    // A grey has no spread between its components, so hue and saturation stay 0. The test also
    // keeps the divisions below from dividing by zero.
    if (d > 0) {
        s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
        // Hue is counted in sixths of a turn from the largest component: red at 0, green at 2,
        // blue at 4. When blue exceeds green, red's share is negative and 6 is added: (1, 0, 0.5)
        // gives -0.5 + 6 = 5.5, or about 0.917 of a turn.
        if (mx == r) h = (g - b) / d + (g < b ? 6 : 0);
        else if (mx == g) h = (b - r) / d + 2;
        else h = (r - g) / d + 4;
        h /= 6;
    }
    // Clamps and rounds to 16 bits, so a tiny floating-point excess over 1 can't wrap round to 0.
    auto q = [](double v) { return (uint16_t)std::lround(std::clamp(v, 0.0, 1.0) * 65535); };
    *hsl = HSLColor{q(h), q(s), q(l)};
}

void HSL2RGB(const HSLColor* hsl, RGBColor* rgb) {
    if (!rgb || !hsl) return;
    double h = Channel(hsl->hue), s = Channel(hsl->saturation), l = Channel(hsl->lightness);
    auto q = [](double v) { return (uint16_t)std::lround(std::clamp(v, 0.0, 1.0) * 65535); };
    if (s <= 0) {
        *rgb = RGBColor{q(l), q(l), q(l)};
        return;
    }
    // qv and p are the largest and smallest components of the result. With s = 1 and l = 0.5 they
    // are 1 and 0.
    double qv = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - qv;
    // Gives one component from the hue shifted by a third of a turn: it rises over the first
    // sixth, stays high to one half, falls until two thirds, then stays low. For hue 0, red is
    // read at 1/3 and is high, while green at 0 is low.
    auto hue = [&](double t) {
        if (t < 0) t += 1;
        if (t > 1) t -= 1;
        if (t < 1.0 / 6) return p + (qv - p) * 6 * t;
        if (t < 0.5) return qv;
        if (t < 2.0 / 3) return p + (qv - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    *rgb = RGBColor{q(hue(h + 1.0 / 3)), q(hue(h)), q(hue(h - 1.0 / 3))};
}

// ---------------------------------------------------------------------------------------
// HSV with 16-bit components

void RGB2HSV(const RGBColor* rgb, HSVColor* hsv) {
    if (!rgb || !hsv) return;
    double r = Channel(rgb->red), g = Channel(rgb->green), b = Channel(rgb->blue);
    double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn, h = 0;
    if (d > 0) {
        if (mx == r) h = (g - b) / d + (g < b ? 6 : 0);
        else if (mx == g) h = (b - r) / d + 2;
        else h = (r - g) / d + 4;
        h /= 6;
    }
    auto q = [](double v) { return (uint16_t)std::lround(std::clamp(v, 0.0, 1.0) * 65535); };
    *hsv = HSVColor{q(h), q(mx > 0 ? d / mx : 0), q(mx)};
}

void HSV2RGB(const HSVColor* hsv, RGBColor* rgb) {
    if (!rgb || !hsv) return;
    double h = Channel(hsv->hue) * 6, s = Channel(hsv->saturation), v = Channel(hsv->value);
    auto q = [](double x) { return (uint16_t)std::lround(std::clamp(x, 0.0, 1.0) * 65535); };
    // The highest hue is a full turn, the same colour as hue 0, so it is put in the first sector.
    if (h >= 6) h = 0;
    int sector = (int)h;
    // f is the position inside the sector. p is the lowest component, qv falls from v towards p
    // across the sector and t rises from p towards v.
    double f = h - sector, p = v * (1 - s), qv = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // These values serve sector 0, from red to yellow. Hue 21845, a third of a turn, falls in
    // sector 2 with f at 0; at full saturation and value that gives (0, 1, 0), pure green.
    double r = v, g = t, b = p;
    switch (sector) {
    case 1: r = qv, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = qv, b = v; break;
    case 4: r = t, g = p, b = v; break;
    case 5: r = v, g = p, b = qv; break;
    default: break;
    }
    *rgb = RGBColor{q(r), q(g), q(b)};
}

// ---------------------------------------------------------------------------------------
// CMY and wheel angles

void CMY2RGB(const CMYColor* cmy, RGBColor* rgb) {
    if (!cmy || !rgb) return;
    *rgb = RGBColor{static_cast<uint16_t>(65535 - cmy->cyan), static_cast<uint16_t>(65535 - cmy->magenta),
                    static_cast<uint16_t>(65535 - cmy->yellow)};
}

// Gives the direction from the rectangle's centre to the point in whole degrees from 0 to 359,
// clockwise from 12 o'clock. The centre itself, or a null rectangle, gives 0.
void PtToAngle(const Rect* rect, Point point, int16_t* angle) {
    if (!angle) return;
    *angle = 0;
    if (!rect) return;
    // Offsets are measured in half widths and half heights, so a corner is at 45 degrees from the
    // vertical whatever the proportions. In a rectangle 200 wide and 100 high, the top right
    // corner has x = 1 and y = -1, which gives 45.
    const double halfW = (rect->right - rect->left) / 2.0, halfH = (rect->bottom - rect->top) / 2.0;
    const double dx = point.h - (rect->left + halfW), dy = point.v - (rect->top + halfH);
    // A flat rectangle measures the other direction alone.
    const double x = halfW > 0 ? dx / halfW : dx, y = halfH > 0 ? dy / halfH : dy;
    if (x == 0 && y == 0) return;
    // Screen y points down, so it is negated, and x comes first to make 12 o'clock the zero and
    // clockwise positive.
    long degrees = std::lround(std::atan2(x, -y) * 180.0 / 3.14159265358979323846);
    // The arc tangent is negative on the left half; adding a turn brings it into range, so -90 at
    // 9 o'clock becomes 270.
    degrees = ((degrees % 360) + 360) % 360;
    *angle = static_cast<int16_t>(degrees);
}
