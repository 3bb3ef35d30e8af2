// Raster stamps: a recurring small shape on an image surface rendered once and composited
// at each place it recurs (see DrawInternal.h). In order, a paint:
//   1. takes only what a stamp reproduces: an OVER paint of a plain fill or stroke, small
//      and simple, onto a 32-bit image (or a group on one) whose device offset is whole;
//   2. keys the shape by its style and its outline relative to the whole pixel at its first
//      point (1/256-pixel steps), so the key keeps its place within the pixel; a crisp
//      shape (no anti-aliasing), whose stamp has exactly its path's pixels, is left to be
//      painted as its path the first time its key is met and stamped only when it recurs:
//      most shapes of a filled area (contour bands) never recur;
//   3. reads the clip once per clip serial as whole-pixel rectangles (any other clip: no
//      stamp), and drops a shape that lies wholly outside it;
//   4. renders a new key's stamp from the shape itself, unclipped, with Cairo;
//   5. composites the stamp over the target inside each clip rectangle, with the rounding
//      Cairo's own OVER composite uses.
// A view of an image (a subsurface) is mapped once and the mapping kept while the paints go
// on through that view (see KeepTheView): its pixels are the image's own.
// A recorded look repeats steps 3 and 5 for each stamp its drawing painted.
#include "platform/draw/DrawInternal.h"
#include "platform/core/Untraced.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace draw_internal {

struct RasterStamps::Look {
    struct Placed {
        const Image* image;
        int dx, dy;  // the stamp's top left, in pixels from the look's anchor pixel
    };
    std::vector<Placed> placed;
    double fill[4] = {0, 0, 0, 1}, stroke[4] = {0, 0, 0, 1};  // the colours the drawing left
};

// The pixels a paint writes: the target image's own or, for a view of an image, the kept
// mapping of what it shows; both marked changed after the paint.
struct RasterStamps::Target {
    cairo_surface_t* surface = nullptr;
    cairo_surface_t* mapped = nullptr;  // the stamps' kept mapping, not the target's own
    unsigned char* data = nullptr;
    int stride = 0, width = 0, height = 0;
    int ox = 0, oy = 0;  // device space to the pixels
    uint32_t opaqueBits = 0;
    bool wrote = false;
    Target() = default;
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() {
        if (!wrote) return;
        if (mapped) cairo_surface_mark_dirty(mapped);
        cairo_surface_mark_dirty(surface);
    }
};

// A surface of one stamp size that stamps of that size are rendered in, one after another,
// with a context of its own (a surface and context for each stamp cost more than a marker's
// paint).
struct RasterStamps::Scratch {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    ~Scratch() {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }
};

namespace {

// Past these a shape is rarely a repeated marker: it stays a path.
constexpr double kMaxRasterStampSide = 64;
constexpr size_t kMaxRasterStampOps = 96;
constexpr size_t kMaxRasterClipRects = 256;
// Bounds on the table (a page of endless different small shapes starts it afresh).
constexpr size_t kMaxRasterStamps = 1u << 16;
constexpr size_t kMaxRasterStampBytes = 16u << 20;
constexpr double kRasterKeyScale = 256;
constexpr size_t kMaxLooks = 4096;
constexpr size_t kMaxMetOnce = 1u << 16;
// The sizes of stamp kept a scratch surface (each is at most 194 x 194 pixels).
constexpr size_t kMaxScratchSizes = 64;

// True when the stamp of a paint in `style` has exactly the pixels painting its path gives.
// Without anti-aliasing a pixel is covered or not, and a covered pixel of the stamp holds the
// colour itself, which the composite lays over the target with the rounding of Cairo's own
// OVER. A fill and its stroke are one colour over the other in the stamp, then over the
// target: the same pixels only when the fill is opaque.
bool StampIsThePathsPixels(const BatchStyle& style) {
    return style.antialias == CAIRO_ANTIALIAS_NONE && (style.operation != 3 || style.fill[3] >= 1);
}

// A coordinate of a key: in 1/256-pixel steps, (int32_t)std::lround of them. A shape's points
// lie within a few hundred pixels of its key pixel, where the truncation and the fraction
// are exact and rounding half away from zero needs no call; any other value (one that is not
// a number among them) is left to std::lround.
inline int32_t KeyStep(double offset) {
    const double scaled = offset * kRasterKeyScale;
    if (!(std::fabs(scaled) < 1 << 30)) return (int32_t)std::lround(scaled);
    const int32_t whole = (int32_t)scaled;
    const double fraction = scaled - whole;
    return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

// d × ia / 255 plus s, saturated at 255, for two channels at a time, each in its own 16
// bits: (t + (t >> 8)) >> 8 with t = d × ia + 0x80 is the rounding Cairo's pixel library
// uses. A channel's product plus 0x80 stays below 65,536 and the sum with the source below
// 512, so no lane carries into the next.
inline uint32_t OverTwoChannels(uint32_t s, uint32_t d, uint32_t ia) {
    uint32_t t = d * ia + 0x00800080u;
    t = ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    t += s;
    t |= 0x01000100u - ((t >> 8) & 0x00ff00ffu);
    return t & 0x00ff00ffu;
}

// An opaque source needs no test of its own: with ia = 0 the sum is s itself.
inline uint32_t OverPixel(uint32_t s, uint32_t d) {
    const uint32_t ia = 255 - (s >> 24);
    const uint32_t rb = OverTwoChannels(s & 0x00ff00ffu, d & 0x00ff00ffu, ia);
    const uint32_t ag = OverTwoChannels((s >> 8) & 0x00ff00ffu, (d >> 8) & 0x00ff00ffu, ia);
    return rb | (ag << 8);
}

// A stamp of width x height copied out of the scratch surface's rows into `out`; the box of
// its pixels that are not clear (left, top, right, bottom) into `ink`, left as it was when
// every pixel is clear.
QUOREL_UNTRACED void CopyTheStamp(const unsigned char* data, int stride, int width, int height, uint32_t* out, int* ink) {
    int inkLeft = width, inkTop = height, inkRight = 0, inkBottom = 0;
    for (int y = 0; y < height; ++y) {
        uint32_t* row = out + (size_t)y * width;
        std::memcpy(row, data + (size_t)y * stride, (size_t)width * 4);
        for (int x = 0; x < width; ++x)
            if (row[x]) {
                inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x + 1);
                inkTop = std::min(inkTop, y), inkBottom = y + 1;
            }
    }
    if (inkRight > inkLeft) ink[0] = inkLeft, ink[1] = inkTop, ink[2] = inkRight, ink[3] = inkBottom;
}

// One row of a stamp laid `times` times over the pixels [ax, bx) of a target row; `from` is
// the stamp's row, whose first pixel lies over the target's pixel `left` + `ox`.
QUOREL_UNTRACED void CompositeTheRow(uint32_t* row, const uint32_t* from, int ax, int bx, int left, int ox, uint32_t opaqueBits,
                                     long times) {
    // A pixel's next value depends on its value alone, so once a composite leaves it as it
    // was, every later one does too; an opaque pixel is itself over anything (OverPixel
    // gives it unchanged).
    for (int x = ax; x < bx; ++x) {
        const uint32_t s = from[x - left];
        if (!s) continue;
        if (s >= 0xff000000u) {
            row[x + ox] = s;
            continue;
        }
        uint32_t v = OverPixel(s, row[x + ox] | opaqueBits);
        for (long k = 1; k < times; ++k) {
            const uint32_t next = OverPixel(s, v | opaqueBits);
            if (next == v) break;
            v = next;
        }
        row[x + ox] = v;
    }
}

}  // namespace

RasterStamps::~RasterStamps() {
    ReleaseTheView();
    Forget();
    ForgetScratch();
    delete recording_;
}

void RasterStamps::ReleaseTheView() {
    if (!viewMapped_) return;
    cairo_surface_unmap_image(view_, viewMapped_);
    cairo_surface_destroy(view_);
    view_ = viewMapped_ = nullptr;
}

// Mapping a view and giving the mapping back cost more than the paint of a small marker. A
// view of an image maps onto the image's own pixels (no copy), which every paint, the stamps'
// and Cairo's own, reads and writes: so the mapping is kept while the paints go through the
// same view, and given back when they go elsewhere or the drawing ends. The view is held
// meanwhile, so no other surface can take its place in memory, and it holds the image it
// shows; a view finished meanwhile (its port disposed of) no longer does, and refuses the
// mark that each paint through the kept mapping starts with.
cairo_surface_t* RasterStamps::KeepTheView(cairo_surface_t* target) {
    cairo_surface_flush(target);
    if (target == view_) {
        cairo_surface_mark_dirty(target);
        if (cairo_surface_status(target) == CAIRO_STATUS_SUCCESS) return viewMapped_;
        ReleaseTheView();
        return nullptr;
    }
    ReleaseTheView();
    cairo_surface_t* mapped = cairo_surface_map_to_image(target, nullptr);
    if (cairo_surface_status(mapped) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_unmap_image(target, mapped);
        return nullptr;
    }
    view_ = cairo_surface_reference(target);
    viewMapped_ = mapped;
    return mapped;
}

void RasterStamps::ForgetLooks() {
    for (auto& entry : looks_) delete entry.second;
    looks_.clear();
    lastLook_ = nullptr;
}

void RasterStamps::Forget() {
    ForgetLooks();
    // A look being recorded may hold stamps about to go.
    lookBroken_ = true;
    slots_.clear();
    keys_.clear();
    images_.clear();
    pool_.clear();
    // The shapes met once stay known: one met again after the table starts afresh is stamped.
    bytes_ = 0;
    last_ = nullptr;
}

RasterStamps::Image* RasterStamps::FindStamp(uint64_t hash) const {
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t i = (size_t)hash & mask;; i = (i + 1) & mask) {
        const StampSlot& slot = slots_[i];
        if (!slot.image) return nullptr;
        if (slot.hash == hash && slot.keyLength == key_.size() && std::memcmp(keys_.data() + slot.keyOffset, key_.data(), key_.size()) == 0)
            return slot.image;
    }
}

// Files `image` under key_, which the table does not hold.
void RasterStamps::FileStamp(uint64_t hash, Image* image) {
    // At most half full (images_ holds the new stamp already).
    if (images_.size() * 2 > slots_.size()) {
        std::vector<StampSlot> old(std::max<size_t>(slots_.size() * 2, 1024), StampSlot{0, 0, 0, nullptr});
        old.swap(slots_);
        const size_t mask = slots_.size() - 1;
        for (const StampSlot& slot : old) {
            if (!slot.image) continue;
            size_t i = (size_t)slot.hash & mask;
            while (slots_[i].image) i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }
    const size_t mask = slots_.size() - 1;
    size_t i = (size_t)hash & mask;
    while (slots_[i].image) i = (i + 1) & mask;
    slots_[i] = StampSlot{hash, (uint32_t)keys_.size(), (uint32_t)key_.size(), image};
    keys_ += key_;
}

bool RasterStamps::MeetOnce(uint64_t hash) {
    if (hash == 0) hash = 1;  // 0 marks a free slot
    if (metOnceCount_ >= kMaxMetOnce) {
        std::fill(metOnce_.begin(), metOnce_.end(), 0);
        metOnceCount_ = 0;
    }
    if ((metOnceCount_ + 1) * 2 > metOnce_.size()) {
        std::vector<uint64_t> old(std::max<size_t>(metOnce_.size() * 2, 1024), 0);
        old.swap(metOnce_);
        const size_t mask = metOnce_.size() - 1;
        for (uint64_t h : old) {
            if (!h) continue;
            size_t i = (size_t)h & mask;
            while (metOnce_[i]) i = (i + 1) & mask;
            metOnce_[i] = h;
        }
    }
    const size_t mask = metOnce_.size() - 1;
    for (size_t i = (size_t)hash & mask;; i = (i + 1) & mask) {
        if (metOnce_[i] == hash) return false;
        if (metOnce_[i] == 0) {
            metOnce_[i] = hash;
            ++metOnceCount_;
            return true;
        }
    }
}

void RasterStamps::ForgetScratch() {
    for (auto& entry : scratch_) delete entry.second;
    scratch_.clear();
}

bool RasterStamps::Render(const BatchStyle& style, const DevicePath& moved, Image* image) {
    const uint64_t size = (uint64_t)(uint32_t)image->width << 32 | (uint32_t)image->height;
    auto found = scratch_.find(size);
    Scratch* scratch = found != scratch_.end() ? found->second : nullptr;
    if (!scratch) {
        if (scratch_.size() >= kMaxScratchSizes) ForgetScratch();
        scratch = new Scratch;
        scratch->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image->width, image->height);
        scratch->cr = cairo_create(scratch->surface);
        scratch_.emplace(size, scratch);
    }
    if (cairo_status(scratch->cr) != CAIRO_STATUS_SUCCESS) {
        // A surface Cairo could not make stays in error: the next stamp of its size tries anew.
        scratch_.erase(size);
        delete scratch;
        return false;
    }
    // Cleared by a paint of the whole surface, so that Cairo knows it clear and paints the
    // stamp as onto a new surface.
    cairo_set_operator(scratch->cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(scratch->cr);
    cairo_set_operator(scratch->cr, CAIRO_OPERATOR_OVER);
    PaintWithStyle(scratch->cr, style, moved);
    cairo_surface_flush(scratch->surface);
    const unsigned char* data = cairo_image_surface_get_data(scratch->surface);
    if (cairo_status(scratch->cr) != CAIRO_STATUS_SUCCESS || !data) return false;
    const int stride = cairo_image_surface_get_stride(scratch->surface);
    image->offset = pool_.size();
    pool_.resize(pool_.size() + (size_t)image->width * (size_t)image->height);
    int ink[4] = {image->inkLeft, image->inkTop, image->inkRight, image->inkBottom};
    CopyTheStamp(data, stride, image->width, image->height, pool_.data() + image->offset, ink);
    image->inkLeft = ink[0], image->inkTop = ink[1], image->inkRight = ink[2], image->inkBottom = ink[3];
    return true;
}

bool RasterStamps::ReadTarget(cairo_t* cr, Target* t) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (!target || cairo_surface_status(target) != CAIRO_STATUS_SUCCESS || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    // Device space must be the pixels moved by whole pixels.
    double scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    if (scaleX != 1 || scaleY != 1 || offsetX != std::floor(offsetX) || offsetY != std::floor(offsetY) ||
        std::fabs(offsetX) > kSafeCoordinate || std::fabs(offsetY) > kSafeCoordinate)
        return false;
    t->surface = target;
    t->ox = (int)offsetX;
    t->oy = (int)offsetY;
    cairo_surface_t* pixels = target;
    // A subsurface answers the type of the surface it shows, but has no format of its own.
    if (cairo_image_surface_get_format(target) == CAIRO_FORMAT_INVALID) {
        t->mapped = KeepTheView(target);
        if (!t->mapped) return false;
        pixels = t->mapped;
    }
    const cairo_format_t format = cairo_image_surface_get_format(pixels);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
    t->opaqueBits = format == CAIRO_FORMAT_RGB24 ? 0xff000000u : 0;
    t->width = cairo_image_surface_get_width(pixels);
    t->height = cairo_image_surface_get_height(pixels);
    t->stride = cairo_image_surface_get_stride(pixels);
    return true;
}

bool RasterStamps::UpdateClip(cairo_t* cr, uint64_t serial, const ClipPolygon* polygon) {
    // The serial changes with every clip our own calls set, and whenever the Cairo context
    // is handed out for drawing directly; a clip's polygon stays while its serial does.
    const void* target = cairo_get_group_target(cr);
    if (serial == clipSerial_ && target == clipTarget_) return clipUsable_;
    clipSerial_ = serial;
    clipTarget_ = target;
    clip_.clear();
    polygonEdges_.clear();
    clipUsable_ = false;
    // Whole-pixel rectangles within the safe range, at most kMaxRasterClipRects of them.
    auto take = [this](const cairo_rectangle_t* rectangles, size_t count) {
        if (count > kMaxRasterClipRects) return false;
        for (size_t i = 0; i < count; ++i) {
            const cairo_rectangle_t& r = rectangles[i];
            const double x1 = r.x + r.width, y1 = r.y + r.height;
            if (r.x != std::floor(r.x) || r.y != std::floor(r.y) || x1 != std::floor(x1) || y1 != std::floor(y1) ||
                std::fabs(r.x) > kSafeCoordinate || std::fabs(r.y) > kSafeCoordinate || std::fabs(x1) > kSafeCoordinate ||
                std::fabs(y1) > kSafeCoordinate)
                return false;
            if (r.width > 0 && r.height > 0) clip_.push_back({(int)r.x, (int)r.y, (int)r.width, (int)r.height});
        }
        return true;
    };
    if (DeviceClipRectangles(cr, &listedClip_)) {
        clipUsable_ = take(listedClip_.data(), listedClip_.size());
    } else if (polygon && polygon->corners.size() >= 3 && take(polygon->rectangles.data(), polygon->rectangles.size())) {
        // The polygon's edges, each turned to face inwards (the corners go either way round).
        const size_t n = polygon->corners.size();
        double area = 0;
        for (size_t i = 0; i < n; ++i) {
            const PathPoint &a = polygon->corners[i], &b = polygon->corners[(i + 1) % n];
            area += a.x * b.y - b.x * a.y;
        }
        const double turn = area > 0 ? 1 : -1;
        clipUsable_ = area != 0 && std::isfinite(area);
        for (size_t i = 0; i < n && clipUsable_; ++i) {
            const PathPoint &a = polygon->corners[i], &b = polygon->corners[(i + 1) % n];
            const double nx = -(b.y - a.y) * turn, ny = (b.x - a.x) * turn, length = std::hypot(nx, ny);
            if (!(length > 0)) continue;  // a repeated corner
            polygonEdges_.insert(polygonEdges_.end(), {nx / length, ny / length, -(nx * a.x + ny * a.y) / length});
        }
    }
    if (!clipUsable_) clip_.clear(), polygonEdges_.clear();
    return clipUsable_;
}

// Every corner of the box at least kPolygonMargin inside every edge: each of its pixels lies
// wholly inside the polygon, beyond the rounding of its corners to Cairo's fixed point, so
// the clip covers it fully and a crisp paint there is as without the polygon.
bool RasterStamps::InsideThePolygon(int left, int top, int width, int height) const {
    constexpr double kPolygonMargin = 1.0 / 16;
    const double xs[2] = {(double)left, (double)left + width}, ys[2] = {(double)top, (double)top + height};
    for (size_t e = 0; e + 2 < polygonEdges_.size(); e += 3)
        for (double x : xs)
            for (double y : ys)
                if (!(polygonEdges_[e] * x + polygonEdges_[e + 1] * y + polygonEdges_[e + 2] >= kPolygonMargin)) return false;
    return true;
}

// The clip is in device space; the target's pixels are device space moved by its offset.
bool RasterStamps::Visible(int left, int top, int width, int height) const {
    for (const cairo_rectangle_int_t& r : clip_)
        if (left < r.x + r.width && r.x < left + width && top < r.y + r.height && r.y < top + height) return true;
    return false;
}

// The composite, `times` times over, inside each clip rectangle and the target.
bool RasterStamps::Composite(Target& t, const Image& image, int left, int top, long times) {
    if (!Visible(left, top, image.width, image.height)) return true;  // nothing of it would show
    if (!t.mapped) cairo_surface_flush(t.surface);
    unsigned char* data = t.mapped ? cairo_image_surface_get_data(t.mapped) : cairo_image_surface_get_data(t.surface);
    const uint32_t* stampData = pool_.data() + image.offset;
    const int stampWidth = image.width;
    if (!data) return false;
    const int ox = t.ox, oy = t.oy;
    for (const cairo_rectangle_int_t& r : clip_) {
        const int ax = std::max({left, r.x, -ox}), bx = std::min({left + image.width, r.x + r.width, t.width - ox});
        const int ay = std::max({top, r.y, -oy}), by = std::min({top + image.height, r.y + r.height, t.height - oy});
        for (int y = ay; y < by; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + (size_t)(y + oy) * t.stride);
            CompositeTheRow(row, stampData + (size_t)(y - top) * stampWidth, ax, bx, left, ox, t.opaqueBits, times);
        }
    }
    t.wrote = true;
    return true;
}

// The key of a shape in a style: the style's paint (its stroke's pen when it strokes), then
// each of its path's operations with its points relative to the key pixel. Written into
// key_ at its longest and cut to what was written.
void RasterStamps::BuildKey(const BatchStyle& style, const DevicePath& shape, double keyX, double keyY) {
    const size_t longest = 2 + 1 + sizeof style.fill + sizeof style.stroke + sizeof style.lineWidth + 2 + sizeof style.miterLimit +
                           sizeof style.dashOffset + sizeof(uint32_t) + style.dash.size() * sizeof(double) + 4 * sizeof(double) +
                           shape.ops.size() * (1 + 3 * 2 * sizeof(int32_t));
    if (key_.size() < longest) key_.resize(longest);
    char* at = key_.data();
    auto put = [&at](const auto& value) {
        std::memcpy(at, &value, sizeof value);
        at += sizeof value;
    };
    put((uint8_t)style.operation);
    put((uint8_t)style.antialias);
    if (style.operation & 1) {
        put((uint8_t)style.fillRule);
        put(style.fill);
    }
    if (style.operation & 2) {
        put(style.stroke);
        put(style.lineWidth);
        put((uint8_t)style.cap);
        put((uint8_t)style.join);
        put(style.miterLimit);
        put(style.dashOffset);
        put((uint32_t)style.dash.size());
        for (double d : style.dash) put(d);
        // The pen's shape follows the linear part of the stroke transform only.
        const double linear[4] = {style.matrix.xx, style.matrix.yx, style.matrix.xy, style.matrix.yy};
        put(linear);
    }
    for (const PathOp& op : shape.ops) {
        put((char)op.kind);
        const int n = op.kind == PathOp::Curve ? 3 : op.kind == PathOp::Close ? 0 : 1;
        for (int i = 0; i < n; ++i) {
            const int32_t q[2] = {KeyStep(op.p[i].x - keyX), KeyStep(op.p[i].y - keyY)};
            put(q);
        }
    }
    key_.resize((size_t)(at - key_.data()));
}

bool RasterStamps::Paint(cairo_t* cr, const BatchStyle& style, const DevicePath& shape) {
    // 1. What a stamp reproduces.
    if (style.op != CAIRO_OPERATOR_OVER || style.operation < 1 || style.operation > 3 || shape.ops.empty() ||
        shape.ops.size() > kMaxRasterStampOps)
        return BreakLook(), false;
    // Only an image (or a view of one) takes stamps: for any other target nothing is keyed.
    cairo_surface_t* group = cairo_get_group_target(cr);
    if (!group || cairo_surface_get_type(group) != CAIRO_SURFACE_TYPE_IMAGE) return BreakLook(), false;
    double x0, y0, x1, y1;
    if (!shape.Bounds(&x0, &y0, &x1, &y1) || !(x1 - x0 <= kMaxRasterStampSide && y1 - y0 <= kMaxRasterStampSide)) return BreakLook(), false;
    if (!(x0 >= -kSafeCoordinate && y0 >= -kSafeCoordinate && x1 <= kSafeCoordinate && y1 <= kSafeCoordinate)) return BreakLook(), false;

    // 2. The key. A shape that repeats the last one exactly, relative to its key pixel and in
    //    the same style (a run of one marker), takes the last stamp without it.
    const PathPoint first = shape.ops.front().p[0];
    const double keyX = std::floor(first.x), keyY = std::floor(first.y);
    Image* image = nullptr;
    if (last_ && shape.ops.size() == lastOps_.size() && style.SameAs(lastStyle_)) {
        bool same = true;
        for (size_t i = 0; i < shape.ops.size() && same; ++i) {
            const PathOp &a = shape.ops[i], &b = lastOps_[i];
            same = a.kind == b.kind;
            const int n = a.kind == PathOp::Curve ? 3 : a.kind == PathOp::Close ? 0 : 1;
            for (int k = 0; k < n && same; ++k) same = a.p[k].x - keyX == b.p[k].x && a.p[k].y - keyY == b.p[k].y;
        }
        if (same) image = last_;
    }
    if (!image) BuildKey(style, shape, keyX, keyY);

    uint64_t hash = 0;
    if (!image) {
        hash = std::hash<std::string>{}(key_);
        image = FindStamp(hash);
    }
    // A crisp shape met for the first time is painted as its path (a look being recorded
    // needs every paint a stamp).
    if (!image && !recording_ && StampIsThePathsPixels(style)) {
        if (MeetOnce(hash)) return false;
    }
    Target target;
    if (!ReadTarget(cr, &target)) return BreakLook(), false;

    // 3. The clip, and shapes wholly outside it.
    if (!UpdateClip(cr, style.clipSerial, style.clipPolygon)) return BreakLook(), false;
    int left, top, width, height;
    if (image) {
        left = (int)keyX + image->dx;
        top = (int)keyY + image->dy;
        width = image->width;
        height = image->height;
    } else {
        // Room for the stroke's half width, its joins and caps, and the anti-aliasing.
        double grow = 1;
        if (style.operation & 2) {
            const double sx = std::hypot(style.matrix.xx, style.matrix.yx), sy = std::hypot(style.matrix.xy, style.matrix.yy);
            const double pen = style.lineWidth * std::max(sx, sy);
            grow += pen / 2 * (style.join == CAIRO_LINE_JOIN_MITER ? std::max(1.0, style.miterLimit) : 1.0) +
                    (style.cap == CAIRO_LINE_CAP_SQUARE ? pen : 0);
        }
        if (!(grow <= kMaxRasterStampSide)) return BreakLook(), false;
        left = (int)std::floor(x0 - grow);
        top = (int)std::floor(y0 - grow);
        width = (int)std::ceil(x1 + grow) - left;
        height = (int)std::ceil(y1 + grow) - top;
        // Nothing of it would show; a look being recorded needs the stamp made.
        if (!Visible(left, top, width, height) && !recording_) return true;
    }
    // Under a clip's polygon only a crisp shape (its stamp is made anyway).
    if (!polygonEdges_.empty() && !StampIsThePathsPixels(style)) return BreakLook(), false;

    // 4. A new key's stamp.
    if (!image) {
        const size_t bytes = (size_t)width * (size_t)height * 4 + key_.size();
        if (images_.size() >= kMaxRasterStamps || bytes_ + bytes > kMaxRasterStampBytes) Forget();
        DevicePath moved = shape;
        for (PathOp& op : moved.ops)
            for (PathPoint& p : op.p) {
                p.x -= left;
                p.y -= top;
            }
        images_.emplace_back();
        image = &images_.back();
        image->dx = left - (int)keyX;
        image->dy = top - (int)keyY;
        image->width = width;
        image->height = height;
        if (!Render(style, moved, image)) {
            images_.pop_back();
            return BreakLook(), false;
        }
        FileStamp(hash, image);
        bytes_ += bytes;
    }
    if (image != last_) {
        last_ = image;
        lastStyle_ = style;
        lastOps_ = shape.ops;
        for (PathOp& op : lastOps_)
            for (PathPoint& p : op.p) {
                p.x -= keyX;
                p.y -= keyY;
            }
    }

    // Under a clip's polygon, only a stamp whose pixels lie wholly inside it: a crisp paint
    // covers its pixels or not, and the clip covers these fully. Its clear pixels are left
    // alone either way.
    if (!polygonEdges_.empty() && !InsideThePolygon(left + image->inkLeft, top + image->inkTop, image->inkRight - image->inkLeft,
                                                    image->inkBottom - image->inkTop))
        return BreakLook(), false;

    // 5. The composite.
    if (!Composite(target, *image, left, top)) return BreakLook(), false;
    if (recording_) recording_->placed.push_back({image, left - lookX_, top - lookY_});
    return true;
}

bool RasterStamps::RepaintLook(cairo_t* cr, const std::string& key, int ax, int ay, uint64_t clipSerial, const double** fill,
                               const double** stroke, long times) {
    if (!lastLook_ || key != lastLookKey_) {
        auto found = looks_.find(key);
        if (found == looks_.end()) return false;
        lastLook_ = found->second;
        lastLookKey_ = key;
    }
    Target target;
    // Under a clip's polygon each stamp would need its own test: the caller draws the look.
    if (!ReadTarget(cr, &target) || !UpdateClip(cr, clipSerial, nullptr) || !polygonEdges_.empty()) return false;
    const Look& look = *lastLook_;
    // Checked before anything is painted, so that a refusal leaves the look to be drawn whole.
    if (!(target.mapped ? cairo_image_surface_get_data(target.mapped) : cairo_image_surface_get_data(target.surface)))
        return false;
    // One stamp repeats pixel by pixel; stamps that cover one another repeat in their order.
    if (look.placed.size() == 1)
        Composite(target, *look.placed[0].image, ax + look.placed[0].dx, ay + look.placed[0].dy, times);
    else
        for (long k = 0; k < times; ++k)
            for (const Look::Placed& p : look.placed) Composite(target, *p.image, ax + p.dx, ay + p.dy);
    *fill = look.fill;
    *stroke = look.stroke;
    return true;
}

void RasterStamps::BeginLook(const std::string& key, int ax, int ay) {
    delete recording_;
    recording_ = new Look;
    recordingKey_ = key;
    lookX_ = ax;
    lookY_ = ay;
    lookBroken_ = false;
}

void RasterStamps::EndLook(const double* fill, const double* stroke) {
    if (!recording_) return;
    if (lookBroken_ || recording_->placed.empty()) {
        delete recording_;
    } else {
        std::copy(fill, fill + 4, recording_->fill);
        std::copy(stroke, stroke + 4, recording_->stroke);
        if (looks_.size() >= kMaxLooks) ForgetLooks();
        auto placed = looks_.emplace(recordingKey_, recording_);
        if (!placed.second) {
            if (lastLook_ == placed.first->second) lastLook_ = nullptr;
            delete placed.first->second;
            placed.first->second = recording_;
        }
    }
    recording_ = nullptr;
}

}  // namespace draw_internal
