#pragma once
// The records behind the opaque drawing types, and the helpers the drawing modules share.
// Only platform/draw includes this.
#include "platform/core/SaturatingCast.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/DrawTrace.h"

#include <cairo.h>

typedef struct _PangoLayout PangoLayout;

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace draw_internal {

// Cairo keeps coordinates in 24.8 fixed point; anything beyond this range is clipped
// before it reaches Cairo (a shape far outside any surface keeps its visible part).
constexpr double kSafeCoordinate = 2097152.0;  // 2^21 device pixels

// A path in device coordinates (doubles), built by our own calls so that nothing overflows
// before it is clipped.
struct PathPoint {
    double x, y;
};
struct PathOp {
    enum Kind : uint8_t { Move, Line, Curve, Close } kind;
    PathPoint p[3];
};

// Appends the points of the cubic from p0 (not repeated) through p1 and p2 to p3, within
// 0.1 pixel; a piece lying wholly beyond one edge of the safe box becomes its chord.
void FlattenCurve(std::vector<PathPoint>& out, PathPoint p0, PathPoint p1, PathPoint p2, PathPoint p3, int depth = 0);

struct Affine {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
    PathPoint Apply(double x, double y) const { return {xx * x + xy * y + x0, yx * x + yy * y + y0}; }
};

class DevicePath {
public:
    std::vector<PathOp> ops;
    bool hasCurrent = false;
    PathPoint current{0, 0};
    PathPoint subpathStart{0, 0};

    void Clear() { ops.clear(); hasCurrent = false; }
    bool Empty() const { return ops.empty(); }
    void MoveTo(PathPoint p);
    void LineTo(PathPoint p);
    void CurveTo(PathPoint a, PathPoint b, PathPoint c);
    void Close();
    void Append(const DevicePath& other);
    // Shapes in a space mapped by `m` to device space.
    void AddRect(const Affine& m, double x, double y, double w, double h);
    // An elliptical arc around (cx, cy) with radii rx, ry from angle a0 to a1 (radians,
    // Cairo's sense: increasing angle turns from +x towards +y); negative = decreasing.
    void AddArc(const Affine& m, double cx, double cy, double rx, double ry, double a0, double a1, bool negative, bool connect);
    void AddEllipse(const Affine& m, double x, double y, double w, double h);
    void AddRoundRect(const Affine& m, double x, double y, double w, double h, double ovalW, double ovalH);
    bool Bounds(double* x0, double* y0, double* x1, double* y1) const;
    // Sign of the enclosed area of each subpath: +1 all positive, -1 all negative, 0 mixed/none.
    int Orientation() const;
};

// Emit a device path into cr (whose user space is replaced by the device space for the
// call), clipping it to the safe range when it reaches beyond.
void EmitDevicePath(cairo_t* cr, const DevicePath& path);
// The operations as they stand, under the caller's matrix, with no checks.
void AddPathOps(cairo_t* cr, const std::vector<PathOp>& ops);

// A clip that is whole-pixel rectangles cut by one convex polygon (a chart's triangle), in
// device space: Cairo cannot list it as rectangles, but a raster stamp wholly inside the
// polygon is painted there as without it.
struct ClipPolygon {
    std::vector<cairo_rectangle_t> rectangles;  // the clip before the polygon cut it
    std::vector<PathPoint> corners;               // convex, in order
};

// Fill batching on vector surfaces: shapes of one style gathered into one path.
struct BatchStyle {
    int operation = 0;  // 1 fill, 2 stroke, 3 fill then stroke
    cairo_fill_rule_t fillRule = CAIRO_FILL_RULE_WINDING;
    double fill[4] = {0, 0, 0, 1};
    double stroke[4] = {0, 0, 0, 1};
    double lineWidth = 1;
    cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
    cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
    double miterLimit = 10;
    std::vector<double> dash;
    double dashOffset = 0;
    cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};  // the stroke transform
    cairo_operator_t op = CAIRO_OPERATOR_OVER;
    cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT;
    uint64_t clipSerial = 0;
    // The clip's polygon under clipSerial, when it has one (not part of the style's look).
    const ClipPolygon* clipPolygon = nullptr;
    bool SameAs(const BatchStyle& other) const;
};

struct Stamp;

// Stamps: on a PDF page, a filled shape that recurs (a marker) becomes a glyph of a font the
// page carries, so its outline is written once and each placement costs a glyph position. A
// translucent outline (stroke) or fill becomes a glyph too, in a run of shapes of its paint it
// does not meet: where two meet, they are painted one after the other, as paths are.
// A shape becomes a glyph the second time it is seen; glyphs are placed on a 1/64-pixel
// grid, whose positions a PDF states exactly, so long runs of placements never drift.
class ShapeStamps {
public:
    ShapeStamps() = default;
    ShapeStamps(const ShapeStamps&) = delete;
    ShapeStamps& operator=(const ShapeStamps&) = delete;
    ~ShapeStamps();
    // The glyph that paints `shape` (its bounds given) with `rule`, and where it goes; false
    // while the shape has not recurred, or when it is too large or too complex to stamp.
    // A fill takes the style's rule, a stroke the style's pen; `ink`, when asked for, is the
    // device box (x0, y0, x1, y1) the placed glyph inks (a fill's bounds as the shape stood
    // when its glyph was made: exact for a translucent fill, which keeps its place).
    bool Find(const DevicePath& shape, const BatchStyle& style, double x0, double y0, double x1, double y1, cairo_glyph_t* glyph,
              double* ink = nullptr);
    // The font whose glyphs are the stamps; it keeps their outlines as long as Cairo needs them.
    cairo_font_face_t* Face() const { return face_; }

private:
    cairo_font_face_t* face_ = nullptr;
    std::vector<Stamp>* stamps_ = nullptr;  // owned by face_
    std::unordered_map<std::string, int32_t> known_;  // shape key -> glyph, or -1 when seen once
    std::string key_;
    size_t knownBytes_ = 0;  // the keys' bytes
    size_t stampBytes_ = 0;  // the glyphs' outlines' bytes
};

// Raster stamps: on an image surface, a small shape that recurs in one style (a marker) is
// rendered once into a small image, with its anti-aliasing, and composited at each place
// it recurs. Shapes are one stamp when they agree to 1/256 pixel after a shift by whole
// pixels, so a stamp keeps the shape's position within its pixel (its look there) and the
// result is the shape's own fill, to the rounding of one composite. The target's clip is
// honoured when it is a set of whole-pixel rectangles; under any other clip, and for large,
// complex or non-OVER shapes, the shape stays a path. A view of an image (a subsurface, as
// a page printed into an image is drawn through) takes stamps as the image does.
//
// Looks: a caller that draws one look again and again (a marker in one style) may record
// the stamps its drawing of the look painted, placed from the device pixel of the look's
// anchor, and repaint them at another anchor without building its shapes. A look is
// recorded only when every paint of it became a stamp.
class RasterStamps {
public:
    RasterStamps() = default;
    RasterStamps(const RasterStamps&) = delete;
    RasterStamps& operator=(const RasterStamps&) = delete;
    ~RasterStamps();
    // Paints `shape` in `style` into cr's target through a stamp; false when it cannot (the
    // caller paints the path).
    bool Paint(cairo_t* cr, const BatchStyle& style, const DevicePath& shape);
    size_t StampCount() const { return images_.size(); }
    // The look recorded under `key` repainted `times` times over (the pixels that many
    // repaints one after another give) with its anchor pixel at (ax, ay) under the clip of
    // `clipSerial`; the colours its drawing left are given back. False when there is no such
    // look or it cannot be composited here (the caller draws it).
    bool RepaintLook(cairo_t* cr, const std::string& key, int ax, int ay, uint64_t clipSerial, const double** fill,
                     const double** stroke, long times = 1);
    // Records the paints that follow as the look `key` anchored at pixel (ax, ay), until
    // EndLook keeps it with the colours the drawing left.
    void BeginLook(const std::string& key, int ax, int ay);
    void BreakLook() { lookBroken_ = true; }  // a paint no stamp took: the look stays unrecorded
    void EndLook(const double* fill, const double* stroke);
    size_t LookCount() const { return looks_.size(); }
    // A buffer for callers to build look keys in (no allocation per look).
    std::string& LookKeyBuffer() { return lookKey_; }
    // Gives back the kept mapping of a view of an image: its drawing ends (the context goes,
    // or the port's surface is about to be finished or replaced).
    void ReleaseTheView();

private:
    // A stamp's pixels are rows of `width` in the table's pool, from `offset`.
    struct Image {
        size_t offset = 0;
        int dx = 0, dy = 0;  // the stamp's top left, in pixels from the shape's key pixel
        int width = 0, height = 0;
        // The box of its pixels that are not clear, from its top left (empty when all are).
        int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
    };
    struct Scratch;
    struct Target;
    struct Look;
    bool ReadTarget(cairo_t* cr, Target* t);
    cairo_surface_t* KeepTheView(cairo_surface_t* target);
    bool Visible(int left, int top, int width, int height) const;
    bool Composite(Target& t, const Image& image, int left, int top, long times = 1);
    bool UpdateClip(cairo_t* cr, uint64_t serial, const ClipPolygon* polygon);
    // Whether the device box lies wholly inside the clip's polygon (true when it has none).
    bool InsideThePolygon(int left, int top, int width, int height) const;
    void Forget();
    void ForgetLooks();
    void ForgetScratch();
    // Renders the shape (moved to the stamp's top left) into the image's pixels in the pool.
    bool Render(const BatchStyle& style, const DevicePath& moved, Image* image);
    // The stamp of a key, or null. `hash` is the key's hash.
    Image* FindStamp(uint64_t hash) const;
    // key_ for the shape in the style, its points relative to the key pixel (keyX, keyY).
    void BuildKey(const BatchStyle& style, const DevicePath& shape, double keyX, double keyY);
    void FileStamp(uint64_t hash, Image* image);
    // True the first time a crisp shape's key hash is met.
    bool MeetOnce(uint64_t hash);
    // The stamps by key: open addressing on the key's hash, with the keys' bytes in one
    // string (a table of tens of thousands of string keys missed the cache at every look-up,
    // and most look-ups of a filled area miss). A slot is free while its image is null.
    struct StampSlot {
        uint64_t hash;
        uint32_t keyOffset, keyLength;
        Image* image;
    };
    std::vector<StampSlot> slots_;
    std::string keys_;
    std::deque<Image> images_;  // every stamp, its place kept while the table lasts
    std::vector<uint32_t> pool_;  // every stamp's pixels
    std::unordered_map<uint64_t, Scratch*> scratch_;  // by width and height
    // Hashes of the keys of crisp shapes met once: such a shape is painted as its
    // path the first time (the stamp would give the same pixels), and stamped when it recurs.
    // Open addressing, 0 a free slot; a hash met by two keys only makes the second stamped at
    // once, with the same pixels.
    std::vector<uint64_t> metOnce_;
    size_t metOnceCount_ = 0;
    std::string key_;
    size_t bytes_ = 0;
    // The last stamp painted, its style and its outline relative to its key pixel.
    Image* last_ = nullptr;
    BatchStyle lastStyle_;
    std::vector<PathOp> lastOps_;
    // The clip in target pixels, for the clip serial it was read under.
    std::vector<cairo_rectangle_int_t> clip_;
    std::vector<cairo_rectangle_t> listedClip_;  // as Cairo listed it, kept for its memory
    // The clip's polygon as inward edges: a x + b y + c >= 0 inside.
    std::vector<double> polygonEdges_;
    uint64_t clipSerial_ = 0;
    const void* clipTarget_ = nullptr;
    bool clipUsable_ = false;
    // Recorded looks, and the one being recorded.
    std::unordered_map<std::string, Look*> looks_;
    std::string lookKey_;
    // The look last repainted, found again without the table while the key repeats.
    std::string lastLookKey_;
    const Look* lastLook_ = nullptr;
    Look* recording_ = nullptr;
    std::string recordingKey_;
    int lookX_ = 0, lookY_ = 0;
    bool lookBroken_ = false;
    // The view of an image painted through last (held) and its kept mapping.
    cairo_surface_t* view_ = nullptr;
    cairo_surface_t* viewMapped_ = nullptr;
};

// The occupied cells of a batch: a set of cell keys that keeps its table from one batch to
// the next. A batch is often one or two shapes (every change of colour or pen ends one), and
// a node set allocated and freed a node for each cell of each shape. Each cell also holds a
// set of bits its insertions gave it (the runs of glyphs whose outlines reach the cell).
class CellSet {
public:
    bool Contains(uint64_t key) const { return Find(key) != nullptr; }
    // The cell's bits, none when the cell is not in the set.
    uint32_t Bits(uint64_t key) const {
        const Slot* s = Find(key);
        return s ? s->bits : 0;
    }
    // Inserts the cell, adding `bits` to its own.
    void Insert(uint64_t key, uint32_t bits = 0) {
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& s = slots_[i];
            if (s.generation != generation_) {
                s = Slot{key, generation_, bits};
                ++size_;
                return;
            }
            if (s.key == key) {
                s.bits |= bits;
                return;
            }
        }
    }
    void Clear() {
        if (size_ == 0) return;
        size_ = 0;
        if (++generation_ == 0) {
            // After four billion batches the stamps start again from a table of free slots.
            for (Slot& s : slots_) s.generation = 0;
            generation_ = 1;
        }
    }

private:
    struct Slot {
        uint64_t key;
        uint32_t generation;  // the slot is occupied when it holds the set's generation
        uint32_t bits;
    };
    const Slot* Find(uint64_t key) const {
        if (size_ == 0) return nullptr;
        for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (s.generation != generation_) return nullptr;
            if (s.key == key) return &s;
        }
    }
    size_t Home(uint64_t key) const { return (size_t)((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1); }
    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        const uint32_t was = generation_;
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{0, 0, 0});
        generation_ = 1;
        size_ = 0;
        for (const Slot& s : old)
            if (s.generation == was) Insert(s.key, s.bits);
    }
    std::vector<Slot> slots_;
    size_t size_ = 0;
    uint32_t generation_ = 1;
};

class FillBatcher {
public:
    static constexpr int kMaxShapes = 512;
    static constexpr size_t kMaxGlyphs = 8192;
    // Pending translucent outlines of one style are sorted into sets of this many runs of
    // glyphs, each run a text object of outlines that do not meet; as many sets as come, up
    // to about kMaxApartGlyphs shapes pending.
    static constexpr int kOutlineRuns = 32;
    static_assert(kOutlineRuns >= 1 && kOutlineRuns <= 32, "a run is a bit of a cell's set");
    static constexpr size_t kMaxApartGlyphs = 1 << 16;
    bool enabled = false;
    // Recurring opaque fills on PDF pages become glyphs, and recurring small shapes on image
    // surfaces become raster stamps (tests turn both off to compare).
    bool stamping = true;
    // Add a shape painted with `style`; paints what is pending first when the shape cannot
    // join. The caller's cr state (source, line settings) is set by Flush when needed.
    void Add(cairo_t* cr, const BatchStyle& style, const DevicePath& shape);
    void Flush(cairo_t* cr);
    bool Pending() const { return count_ > 0 || pendingGlyphs_ > 0; }
    size_t RasterStampCount() const { return rasterStamps_ ? rasterStamps_->StampCount() : 0; }
    // The raster stamps of an image target (null where there are none: vector surfaces, or
    // stamping off).
    RasterStamps* RasterStampsForLooks();
    // The drawing on the target ends: what the stamps keep of it is given back.
    void EndTheTarget() {
        if (rasterStamps_) rasterStamps_->ReleaseTheView();
    }
    int flushes = 0;  // painted batches, for tests
    int glyphRuns = 0;  // painted runs of glyphs (text objects), for tests

private:
    bool Stamp(cairo_t* cr, const BatchStyle& style, const DevicePath& shape, double x0, double y0, double x1, double y1);
    // A translucent shape's glyph into the first run of the pending set it meets nothing in.
    void PlaceApart(cairo_t* cr, const BatchStyle& style, const cairo_glyph_t& glyph, const double* ink);
    static bool PaintedApart(const BatchStyle& s);
    static bool ApartWhenMet(const BatchStyle& s);
    static bool DevicePixelsArePoints(cairo_t* cr);
    static bool SamePaint(const BatchStyle& a, const BatchStyle& b);
    void FlushShapes(cairo_t* cr);
    void FlushGlyphs(cairo_t* cr);
    // The pending runs painted one after another, or (several sets) by levels (Paths.cpp).
    void PaintTheRunsInTurn(cairo_t* cr);
    void PaintTheSets(cairo_t* cr);
    bool Overlaps(double x0, double y0, double x1, double y1) const;
    void Mark(double x0, double y0, double x1, double y1);
    std::unique_ptr<ShapeStamps> stamps_;  // made on the first stamp
    std::unique_ptr<RasterStamps> rasterStamps_;  // made on the first raster paint
    // Placements pending, all in glyphStyle_, by set and run (fills take the first run
    // alone); the last set is open. A translucent shape's placement keeps the cells of the
    // fine grid it reaches, and the level it is painted at.
    struct Placement {
        cairo_glyph_t glyph;
        int32_t cells[4];  // first column, first row, last column, last row
        uint32_t level;
    };
    std::vector<std::vector<Placement>> runs_ = std::vector<std::vector<Placement>>(kOutlineRuns);
    size_t sets_ = 1;
    size_t pendingGlyphs_ = 0;
    size_t setGlyphs_ = 0;  // the open set's placements
    int32_t batchCells_[4] = {};  // the cells the pending translucent shapes reach span these
    // The cells of a fine grid that the open set's outlines reach, each with the runs (a bit
    // each) whose outlines reach it.
    CellSet outlineCells_;
    // What painting by levels uses: each cell's first level free, the glyphs by level.
    std::vector<uint32_t> levelGrid_;
    std::vector<cairo_glyph_t> levelGlyphs_;
    std::vector<uint32_t> levelStarts_;
    BatchStyle glyphStyle_;
    BatchStyle style_;
    DevicePath path_;
    int count_ = 0;
    int orientation_ = 0;
    CellSet cells_;  // occupied cells of a coarse grid
    std::vector<double> boxes_;    // bounds of the shapes in the batch (x0, y0, x1, y1)
};

// Paint one device path with a style directly.
void PaintWithStyle(cairo_t* cr, const BatchStyle& style, const DevicePath& path);

bool IsVectorSurface(cairo_surface_t* surface);

// The path a caller has under construction in cr, copied so that it survives what clears it
// (a batch's paint, a clip, a restored state), and put back after; null when there is none.
// A path without a current point is empty here: a sub-path is only ever started with its
// first point. Copying an empty path still allocates, and every batch painted came here.
cairo_path_t* CopyPendingPath(cairo_t* cr);
void PutBackPendingPath(cairo_t* cr, cairo_path_t* pending);

// Region rasterisation: the pixels whose centres a path covers (no anti-aliasing).
cairo_region_t* RasterisePath(const DevicePath& path, cairo_fill_rule_t rule);

}  // namespace draw_internal

struct MacRegion {
    cairo_region_t* pixels;            // the region's pixels, always valid
    draw_internal::DevicePath* shape;  // an oval or polygon region keeps its outline for hit tests
    cairo_fill_rule_t shapeRule;
};

struct PixPat {
    cairo_surface_t* tile;  // null: a plain colour
    RGBColor color;
    int16_t patType;
};

struct PolygonData {
    std::vector<Point> points;
};

struct PictureRecording {
    cairo_surface_t* surface;  // recording surface in the picture's local coordinates
    cairo_t* cr;               // open while the picture records
    uint64_t appliedClipSerial;
    draw_internal::FillBatcher batcher;  // recordings are vector surfaces: fills are batched
    Rect frame;
    int32_t counts[16];        // lines, rects, round rects, ovals, arcs, polys, regions, text, bitmaps, pixmaps, comments
    int16_t version;
    Fixed hRes = 72 << 16;     // the resolution the picture was opened with (GetPictInfo reports it)
    Fixed vRes = 72 << 16;
};
enum { kCountLine, kCountRect, kCountRRect, kCountOval, kCountArc, kCountPoly, kCountRegion, kCountText, kCountBitMap, kCountPixMap, kCountComment };
constexpr uint32_t kPictureMagic = 0x51504354;  // 'QPCT'

struct OpaqueGrafPtr {
    int16_t kind;
    int16_t depth;                 // 1, 16 or 32 for offscreen worlds; 32 otherwise
    cairo_surface_t* surface;      // retained backing surface
    cairo_surface_t* overlay;      // patterned XOR drawing on window ports
    double deviceScale;
    Rect portRect;                 // local bounds: portRect.left/top is the origin
    RgnHandle visRgn;
    RgnHandle clipRgn;
    Point globalOrigin;
    PenState pen;
    RGBColor foreColor;
    RGBColor backColor;
    PixPatHandle penPixPat;        // not owned
    PixPatHandle backPixPat;       // not owned
    int16_t txFont, txFace, txSize, txMode;
    void* owner;
    PicHandle picture;             // recording in progress
    cairo_t* cr;                   // the port's context, its clip rebuilt when the clip changes
    uint64_t clipSerial;           // changes with the clip, visible region and origin
    uint64_t appliedClipSerial;
    draw_internal::FillBatcher batcher;
    PixMap pixMap;
    PixMapPtr pixMapPtr;
    ColorTable colorTable;
    CTabPtr colorTablePtr;
    int32_t lockCount;
};

namespace draw_internal {
// 32-bit coordinate arithmetic that saturates instead of wrapping.
inline int32_t SatAdd(int64_t a, int64_t b) {
    return SaturatingCast<int32_t>(a + b);
}
GrafPtr CurrentPort();   // never null: a scratch port stands in when none was set
bool IsLivePort(GrafPtr port);
const std::vector<GrafPtr>& LivePorts();
GrafPtr PortOfBitMap(const BitMap* bitmap);
cairo_t* PortContext(GrafPtr port);   // recording context while a picture is open
void MarkPortClipDirty(GrafPtr port);
void RetireCairoContext(GrafPtr port);  // before the surface changes size
void FlushPortBatch(GrafPtr port);
void CountPictureOp(GrafPtr port, int which);
void SetSourceColor(cairo_t* cr, const RGBColor& c, int depth);
double Channel(uint16_t v);
// The open region being recorded (OpenRgn), or null.
RgnHandle RecordingRegion();
void AddShapeToRecordingRegion(const DevicePath& path, cairo_fill_rule_t rule);
void AddLineToRecordingRegion(PathPoint from, PathPoint to);
// Make a region from a shape path; rule is the fill rule for the path.
void SetRegionToPath(RgnHandle rgn, const DevicePath& path, cairo_fill_rule_t rule);
// Add a region's rectangles to a device path.
void AddRegionToPath(const cairo_region_t* region, DevicePath* path);
Affine PortToDevice(GrafPtr port);
std::string TextFromQuickDrawBytes(const unsigned char* bytes, size_t length);
// Pango at 72 dpi: a layout for text in the family, face and size (pixels), on `cr` or for measuring.
// A `passing` layout on `cr` is drawn and let go before the next text is laid out: it may
// share its context with the ones before it.
PangoLayout* MakeTextLayout(cairo_t* cr, const std::string& family, int face, double size, const std::string& utf8, bool passing = false);
// Whether the text caches (font descriptions, kept measurements) are in use: the text
// benchmark measures both ways.
bool TextCachesEnabled();
// The clip of `cr` as device-space rectangles into `out` (may be null), when Cairo can list
// it so; false for a clip that is no set of rectangles.
bool DeviceClipRectangles(cairo_t* cr, std::vector<cairo_rectangle_t>* out);
// The Cairo context behind a Quartz context, its pending fills painted.
cairo_t* QuartzCairo(CGContextRef context);
// The recording behind a picture record's bytes, when they are one of ours.
PictureRecording* LivePictureRecording(const void* bytes, size_t size);
}  // namespace draw_internal
