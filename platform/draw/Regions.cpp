// Regions over cairo_region_t. An oval or polygon region keeps its outline so that hit tests
// follow the exact shape; every operation works on the pixel set.
#include "platform/draw/DrawInternal.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace draw_internal;

namespace {

// The address of `master` is what callers hold as a RgnHandle. It must stay the first member:
// DisposeRgn casts the handle straight back to the block, and dereferencing the handle must yield
// the record.
struct RegionBlock {
    MacRegion* master;
    MacRegion record;
};

// Null both for a null handle and for one whose master pointer is null, so each caller needs one
// test before touching the record.
MacRegion* Rec(RgnHandle rgn) { return (rgn && *rgn) ? *rgn : nullptr; }

// Takes ownership of `pixels` and frees the region's old set, so `pixels` must be a new region,
// not the one `r` already holds. The outline goes too, because it described the old pixels; a
// caller that has an outline for the new ones must set it after this call.
void Assign(MacRegion* r, cairo_region_t* pixels) {
    cairo_region_destroy(r->pixels);
    r->pixels = pixels;
    delete r->shape;
    r->shape = nullptr;
}

cairo_rectangle_int_t ToCairo(const Rect& r) {
    // Rectangles are ordered and kept inside the range Cairo's int rectangles can hold.
    const int64_t lim = 1 << 29;
    // With both edges within 2^29 of zero, a width is at most 2^30 and still fits an int.
    int64_t l = std::clamp<int64_t>(r.left, -lim, lim), t = std::clamp<int64_t>(r.top, -lim, lim);
    int64_t rr = std::clamp<int64_t>(r.right, -lim, lim), b = std::clamp<int64_t>(r.bottom, -lim, lim);
    // A reversed rectangle is not swapped: left 10 and right 4 give the empty rectangle. Width is
    // 0 exactly when the result is empty, so callers test the width alone.
    if (rr <= l || b <= t) return {0, 0, 0, 0};
    return {(int)l, (int)t, (int)(rr - l), (int)(b - t)};
}

// Recording of OpenRgn .. CloseRgn.
struct OpenRegionState {
    bool open = false;
    // Owned by the recording until CloseRgn hands it to a region.
    cairo_region_t* pixels = nullptr;
    DevicePath lines;       // LineTo outlines, filled even-odd at CloseRgn
    DevicePath lastShape;   // the single shape drawn, for hit tests
    cairo_fill_rule_t lastRule = CAIRO_FILL_RULE_WINDING;
    // Shapes added so far, not counting lines; `lastShape` stands for the whole recording only
    // when this is 1.
    int shapes = 0;
};
OpenRegionState gOpen;
// A token to compare with, showing that a recording is open. It is the address of gOpen, not of a
// RegionBlock, so no region record lies behind it.
RgnHandle gOpenMarker = reinterpret_cast<RgnHandle>(&gOpen);

}  // namespace

namespace draw_internal {

RgnHandle RecordingRegion() { return gOpen.open ? gOpenMarker : nullptr; }

void AddShapeToRecordingRegion(const DevicePath& path, cairo_fill_rule_t rule) {
    if (!gOpen.open) return;
    cairo_region_t* shape = RasterisePath(path, rule);
    // Exclusive or: where two recorded shapes overlap, the shared pixels drop out, so a small
    // shape inside a larger one cuts a hole.
    cairo_region_xor(gOpen.pixels, shape);
    cairo_region_destroy(shape);
    gOpen.lastShape = path;
    gOpen.lastRule = rule;
    ++gOpen.shapes;
}

void AddLineToRecordingRegion(PathPoint from, PathPoint to) {
    if (!gOpen.open) return;
    // Starts a new subpath only when this line does not begin exactly where the last one ended, so
    // a chain of lines builds up one outline that can be filled.
    if (!gOpen.lines.hasCurrent || gOpen.lines.current.x != from.x || gOpen.lines.current.y != from.y) gOpen.lines.MoveTo(from);
    gOpen.lines.LineTo(to);
}

void SetRegionToPath(RgnHandle rgn, const DevicePath& path, cairo_fill_rule_t rule) {
    MacRegion* r = Rec(rgn);
    if (!r) return;
    Assign(r, RasterisePath(path, rule));
    // Set after Assign, which deletes the outline the region had. For the same reason `path` must
    // not be that old outline.
    r->shape = new DevicePath(path);
    r->shapeRule = rule;
}

// A region's rectangles never overlap, so the path covers the same pixels under either fill rule.
void AddRegionToPath(const cairo_region_t* region, DevicePath* path) {
    int n = cairo_region_num_rectangles(region);
    Affine identity;
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region, i, &r);
        path->AddRect(identity, r.x, r.y, r.width, r.height);
    }
}

}  // namespace draw_internal

RgnHandle NewRgn() {
    RegionBlock* block = new RegionBlock;
    block->record.pixels = cairo_region_create();
    block->record.shape = nullptr;
    block->record.shapeRule = CAIRO_FILL_RULE_WINDING;
    block->master = &block->record;
    return &block->master;
}

void DisposeRgn(RgnHandle rgn) {
    // The recording marker was not allocated by NewRgn, so it is left alone.
    if (!rgn || rgn == gOpenMarker) return;
    RegionBlock* block = reinterpret_cast<RegionBlock*>(rgn);
    cairo_region_destroy(block->record.pixels);
    delete block->record.shape;
    delete block;
}

// The region keeps ownership. The pointer goes stale once an operation replaces the region's
// pixels or the region is disposed of.
const cairo_region_t* GetRegionCairoRegion(RgnHandle rgn) {
    MacRegion* r = Rec(rgn);
    return r ? r->pixels : nullptr;
}

void OpenRgn() {
    // Opening again discards an unfinished recording; its pixels are a bare pointer that the reset
    // below would leak.
    if (gOpen.open) cairo_region_destroy(gOpen.pixels);
    gOpen = OpenRegionState();
    gOpen.open = true;
    gOpen.pixels = cairo_region_create();
}

void CloseRgn(RgnHandle rgn) {
    if (!gOpen.open) return;
    if (!gOpen.lines.Empty()) {
        cairo_region_t* poly = RasterisePath(gOpen.lines, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_region_xor(gOpen.pixels, poly);
        cairo_region_destroy(poly);
    }
    MacRegion* r = Rec(rgn);
    if (r) {
        Assign(r, gOpen.pixels);
        // The region owns the pixels now; clearing the pointer keeps the cleanup below from
        // destroying them. With no destination region they are destroyed there instead.
        gOpen.pixels = nullptr;
        // An outline is kept only when it alone describes the pixels: one shape and no lines, or
        // lines and no shape. For a mixture, hit tests use the pixel set.
        if (gOpen.shapes == 1 && gOpen.lines.Empty()) {
            r->shape = new DevicePath(gOpen.lastShape);
            r->shapeRule = gOpen.lastRule;
        } else if (gOpen.shapes == 0 && !gOpen.lines.Empty()) {
            r->shape = new DevicePath(gOpen.lines);
            r->shapeRule = CAIRO_FILL_RULE_EVEN_ODD;
        }
    }
    if (gOpen.pixels) cairo_region_destroy(gOpen.pixels);
    gOpen = OpenRegionState();
}

void RectRgn(RgnHandle rgn, const Rect* r) {
    MacRegion* m = Rec(rgn);
    if (!m || !r) return;
    cairo_rectangle_int_t c = ToCairo(*r);
    // An empty or reversed rectangle empties the region, while a null one leaves it as it was.
    Assign(m, c.width > 0 ? cairo_region_create_rectangle(&c) : cairo_region_create());
}

void SetRectRgn(RgnHandle rgn, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Rect r{top, left, bottom, right};
    RectRgn(rgn, &r);
}

void CopyRgn(RgnHandle source, RgnHandle destination) {
    MacRegion* s = Rec(source);
    MacRegion* d = Rec(destination);
    if (!s || !d || s == d) return;
    // Copied first and attached after Assign, which clears the destination's outline.
    DevicePath* shape = s->shape ? new DevicePath(*s->shape) : nullptr;
    Assign(d, cairo_region_copy(s->pixels));
    d->shape = shape;
    d->shapeRule = s->shapeRule;
}

void SetEmptyRgn(RgnHandle rgn) {
    if (MacRegion* m = Rec(rgn)) Assign(m, cairo_region_create());
}

// The result is built in a copy, so the destination may be either operand. It has no outline
// afterwards, even if its pixels did not change.
static void Combine(RgnHandle a, RgnHandle b, RgnHandle destination, cairo_status_t (*op)(cairo_region_t*, const cairo_region_t*)) {
    MacRegion* ra = Rec(a);
    MacRegion* rb = Rec(b);
    MacRegion* rd = Rec(destination);
    if (!ra || !rb || !rd) return;
    cairo_region_t* result = cairo_region_copy(ra->pixels);
    op(result, rb->pixels);
    Assign(rd, result);
}

void SectRgn(RgnHandle a, RgnHandle b, RgnHandle d) { Combine(a, b, d, cairo_region_intersect); }
void UnionRgn(RgnHandle a, RgnHandle b, RgnHandle d) { Combine(a, b, d, cairo_region_union); }
void DiffRgn(RgnHandle a, RgnHandle b, RgnHandle d) { Combine(a, b, d, cairo_region_subtract); }
void XorRgn(RgnHandle a, RgnHandle b, RgnHandle d) { Combine(a, b, d, cairo_region_xor); }

void OffsetRgn(RgnHandle rgn, int32_t dh, int32_t dv) {
    MacRegion* m = Rec(rgn);
    if (!m) return;
    cairo_region_translate(m->pixels, dh, dv);
    // The outline moves with the pixels, or hit tests would still answer for the old place.
    if (m->shape)
        for (PathOp& op : m->shape->ops)
            for (PathPoint& p : op.p) {
                p.x += dh;
                p.y += dv;
            }
}

// Growing a region by a box is the union of its rectangles grown; shrinking is the
// complement of the grown complement.
static cairo_region_t* Grow(const cairo_region_t* region, int dh, int dv) {
    int n = cairo_region_num_rectangles(region);
    std::vector<cairo_rectangle_int_t> rects((size_t)n);
    for (int i = 0; i < n; ++i) {
        cairo_region_get_rectangle(region, i, &rects[(size_t)i]);
        // Each side moves out by dh or dv: x 10, width 5 grown by 2 becomes x 8, width 9. Grown
        // rectangles may overlap; Cairo merges them when it builds the region.
        rects[(size_t)i].x -= dh;
        rects[(size_t)i].y -= dv;
        rects[(size_t)i].width += 2 * dh;
        rects[(size_t)i].height += 2 * dv;
    }
    return cairo_region_create_rectangles(rects.data(), n);
}

// Positive amounts shrink the region and negative ones grow it. The outline is dropped, so later
// hit tests use the pixels.
void InsetRgn(RgnHandle rgn, int32_t dh, int32_t dv) {
    MacRegion* m = Rec(rgn);
    if (!m || cairo_region_is_empty(m->pixels)) return;
    const int32_t lim = 1 << 20;
    // Bounded so that negating and doubling the amounts cannot overflow.
    dh = std::clamp(dh, -lim, lim);
    dv = std::clamp(dv, -lim, lim);
    cairo_region_t* result = cairo_region_copy(m->pixels);
    // Horizontal and vertical parts separately: an outset in one direction and an inset in
    // the other are both allowed.
    auto apply = [&](int h, int v) {
        if (h == 0 && v == 0) return;
        if (h <= 0 && v <= 0) {
            cairo_region_t* g = Grow(result, -h, -v);
            cairo_region_destroy(result);
            result = g;
            return;
        }
        cairo_rectangle_int_t e;
        cairo_region_get_extents(result, &e);
        // The box must reach past the region on every side, or the complement would have nothing
        // outside to grow inwards. For pixels 0 to 10 and h = 2 the box spans -3 to 13; the
        // complement's strips, -3 to 0 and 10 to 13, grow to -5 to 2 and 8 to 15, leaving 2 to 8.
        e.x -= h + 1;
        e.y -= v + 1;
        e.width += 2 * h + 2;
        e.height += 2 * v + 2;
        cairo_region_t* complement = cairo_region_create_rectangle(&e);
        cairo_region_subtract(complement, result);
        cairo_region_t* grown = Grow(complement, h, v);
        cairo_region_subtract(result, grown);
        cairo_region_destroy(grown);
        cairo_region_destroy(complement);
    };
    apply(dh, 0);
    apply(0, dv);
    Assign(m, result);
}

bool PtInRgn(Point point, RgnHandle rgn) {
    MacRegion* m = Rec(rgn);
    if (!m) return false;
    if (m->shape) {
        // The exact outline decides, as the drawn shape would.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A1, 1, 1);
        // The one-pixel surface only supplies a context: cairo_in_fill takes no account of surface
        // size or clipping.
        cairo_t* cr = cairo_create(s);
        EmitDevicePath(cr, *m->shape);
        cairo_set_fill_rule(cr, m->shapeRule);
        // The half steps test the centre of the pixel.
        bool inside = cairo_in_fill(cr, point.h + 0.5, point.v + 0.5);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        return inside;
    }
    if (point.h < INT_MIN + 1 || point.v < INT_MIN + 1) return false;
    return cairo_region_contains_point(m->pixels, point.h, point.v);
}

bool RectInRgn(const Rect* r, RgnHandle rgn) {
    MacRegion* m = Rec(rgn);
    if (!m || !r) return false;
    cairo_rectangle_int_t c = ToCairo(*r);
    if (c.width <= 0) return false;
    // A partial overlap counts as inside. The pixel set decides, even for a region with an
    // outline.
    return cairo_region_contains_rectangle(m->pixels, &c) != CAIRO_REGION_OVERLAP_OUT;
}

bool EmptyRgn(RgnHandle rgn) {
    MacRegion* m = Rec(rgn);
    return !m || cairo_region_is_empty(m->pixels);
}

bool EqualRgn(RgnHandle a, RgnHandle b) {
    MacRegion* ra = Rec(a);
    MacRegion* rb = Rec(b);
    // A missing region equals nothing, not even another missing one. Outlines are not compared,
    // only pixels.
    if (!ra || !rb) return false;
    return cairo_region_equal(ra->pixels, rb->pixels);
}

Rect* GetRegionBounds(RgnHandle rgn, Rect* bounds) {
    if (!bounds) return bounds;
    *bounds = Rect{0, 0, 0, 0};
    MacRegion* m = Rec(rgn);
    if (!m || cairo_region_is_empty(m->pixels)) return bounds;
    cairo_rectangle_int_t e;
    cairo_region_get_extents(m->pixels, &e);
    *bounds = Rect{e.y, e.x, e.y + e.height, e.x + e.width};
    return bounds;
}

// Each set bit becomes a pixel of the region, placed by the bitmap's bounds. The region is left
// unchanged when an error is returned.
OSErr BitMapToRegion(RgnHandle rgn, const BitMap* bitmap) {
    MacRegion* m = Rec(rgn);
    if (!m || !bitmap) return paramErr;
    GrafPtr port = PortOfBitMap(bitmap);
    const Rect& b = bitmap->bounds;
    int64_t w = (int64_t)b.right - b.left, h = (int64_t)b.bottom - b.top;
    if (w <= 0 || h <= 0) {
        Assign(m, cairo_region_create());
        return noErr;
    }
    if (w > 65536 || h > 65536) return rgnOverflowErr;
    bool cairoOrder = false;
    const unsigned char* data = (const unsigned char*)bitmap->baseAddr;
    int64_t stride = bitmap->rowBytes;
    if (port) {
        if (port->depth != 1) return pixmapTooDeepErr;
        // Drawing Cairo still holds back must reach the memory before it is read.
        cairo_surface_flush(port->surface);
        data = cairo_image_surface_get_data(port->surface);
        stride = cairo_image_surface_get_stride(port->surface);
        cairoOrder = true;  // Cairo packs one-bit pixels from the low bit of each word
        // The bounds may be larger than the surface, and reading must stop at its edge.
        w = std::min<int64_t>(w, cairo_image_surface_get_width(port->surface));
        h = std::min<int64_t>(h, cairo_image_surface_get_height(port->surface));
    }
    // A row must hold at least w bits; this also turns away a negative rowBytes.
    if (!data || stride * 8 < w) return paramErr;
    std::vector<cairo_rectangle_int_t> rects;
    for (int64_t y = 0; y < h; ++y) {
        const unsigned char* row = data + y * stride;
        auto bit = [&](int64_t x) -> bool {
            // Pixel 33 is bit 1 of word 1 here; in the other order, highest bit first, pixel 9 is
            // bit 6 of byte 1.
            if (cairoOrder) return (((const uint32_t*)row)[x >> 5] >> (x & 31)) & 1u;
            return (row[x >> 3] >> (7 - (x & 7))) & 1u;
        };
        int64_t x = 0;
        while (x < w) {
            while (x < w && !bit(x)) ++x;
            int64_t start = x;
            while (x < w && bit(x)) ++x;
            // Each run of set bits is a rectangle one pixel high: bits 2 to 4 with a left bound of
            // 10 give x 12, width 3. The test fails when a row ends in clear bits.
            if (x > start) rects.push_back({(int)(start + b.left), (int)(y + b.top), (int)(x - start), 1});
        }
    }
    Assign(m, cairo_region_create_rectangles(rects.data(), (int)rects.size()));
    return noErr;
}
