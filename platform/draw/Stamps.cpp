// Shapes stamped as glyphs on PDF pages: the table of recurring shapes, the user font whose
// glyphs draw them, and the placement of a recurring shape as a glyph position.
#include "platform/draw/DrawInternal.h"

#include <algorithm>
#include <cmath>

namespace draw_internal {

// One glyph: a shape's outline relative to the point its glyph is placed at, filled with its
// rule or stroked with its pen.
struct Stamp {
    std::vector<PathOp> ops;
    cairo_fill_rule_t rule;
    bool stroked = false;
    double lineWidth = 1;
    cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
    cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
    double miterLimit = 10;
    double pen[4] = {1, 0, 0, 1};  // the stroke transform's linear part
    double ink[4] = {0, 0, 0, 0};   // an outline's inked box relative to its placement (x0, y0, x1, y1)
};

namespace {

// Shapes larger or more complex than this are rarely repeated; they stay paths.
constexpr double kMaxStampSide = 512;
constexpr size_t kMaxStampOps = 128;
// Bounds on the tables, so that a page of endless different shapes (a contour map's
// polygons) costs a few megabytes at most: past them new shapes stay paths.
constexpr size_t kMaxKnownShapes = 1 << 16;
constexpr size_t kMaxKnownBytes = 4u << 20;
constexpr int32_t kMaxStampGlyphs = 1 << 14;
constexpr size_t kMaxStampBytes = 8u << 20;
// Shapes whose outlines agree to 1/1024 pixel are one stamp.
constexpr double kKeyScale = 1024;
// A fill's place within its pixel, in its glyph's outline, is rounded to this fraction.
constexpr double kFillPlaceScale = 4;

const cairo_user_data_key_t kStampsKey{};

// The box an outline's stroke inks, relative to its placement, in device space: its pen's box
// mapped back through the pen.
void MeasureTheOutline(Stamp* stamp) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    AddPathOps(cr, stamp->ops);
    const cairo_matrix_t pen{stamp->pen[0], stamp->pen[1], stamp->pen[2], stamp->pen[3], 0, 0};
    cairo_transform(cr, &pen);
    cairo_set_line_width(cr, stamp->lineWidth);
    cairo_set_line_cap(cr, stamp->cap);
    cairo_set_line_join(cr, stamp->join);
    cairo_set_miter_limit(cr, stamp->miterLimit);
    double x0, y0, x1, y1;
    cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
    double ax = INFINITY, ay = INFINITY, bx = -INFINITY, by = -INFINITY;
    for (double x : {x0, x1})
        for (double y : {y0, y1}) {
            double dx = x, dy = y;
            cairo_user_to_device(cr, &dx, &dy);
            ax = std::min(ax, dx);
            ay = std::min(ay, dy);
            bx = std::max(bx, dx);
            by = std::max(by, dy);
        }
    const bool measured = cairo_status(cr) == CAIRO_STATUS_SUCCESS && std::isfinite(ax) && std::isfinite(ay) &&
                          std::isfinite(bx) && std::isfinite(by);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    if (measured) {
        stamp->ink[0] = ax;
        stamp->ink[1] = ay;
        stamp->ink[2] = bx;
        stamp->ink[3] = by;
    } else {
        stamp->ink[0] = stamp->ink[1] = -INFINITY;  // meets every other outline
        stamp->ink[2] = stamp->ink[3] = INFINITY;
    }
}

// Cairo bounds a run of glyphs by its placements padded with the font's extents, and clips
// the run to that: the extents must reach as far from a placement as any stamp can.
cairo_status_t InitStamps(cairo_scaled_font_t*, cairo_t*, cairo_font_extents_t* extents) {
    extents->ascent = extents->descent = kMaxStampSide;
    extents->height = extents->max_x_advance = 2 * kMaxStampSide;
    extents->max_y_advance = 0;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t RenderStamp(cairo_scaled_font_t* font, unsigned long index, cairo_t* cr, cairo_text_extents_t* extents) {
    extents->x_advance = 0;
    extents->y_advance = 0;
    auto* stamps = (const std::vector<Stamp>*)cairo_font_face_get_user_data(cairo_scaled_font_get_font_face(font), &kStampsKey);
    if (!stamps || index >= stamps->size()) return CAIRO_STATUS_SUCCESS;
    const Stamp& stamp = (*stamps)[index];
    // Font space is device space here (the font is used at size 1 under the identity matrix).
    AddPathOps(cr, stamp.ops);
    if (stamp.stroked) {
        // The outline is in place; the pen takes the stroke transform, as the path's own
        // stroke does.
        const cairo_matrix_t pen{stamp.pen[0], stamp.pen[1], stamp.pen[2], stamp.pen[3], 0, 0};
        cairo_transform(cr, &pen);
        cairo_set_line_width(cr, stamp.lineWidth);
        cairo_set_line_cap(cr, stamp.cap);
        cairo_set_line_join(cr, stamp.join);
        cairo_set_miter_limit(cr, stamp.miterLimit);
        cairo_stroke(cr);
        return CAIRO_STATUS_SUCCESS;
    }
    cairo_set_fill_rule(cr, stamp.rule);
    cairo_fill(cr);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

ShapeStamps::~ShapeStamps() {
    // Cairo keeps the face, and with it the outlines, while a page still needs them.
    if (face_) cairo_font_face_destroy(face_);
}

bool ShapeStamps::Find(const DevicePath& shape, const BatchStyle& style, double x0, double y0, double x1, double y1, cairo_glyph_t* glyph,
                       double* ink) {
    if (!(x1 - x0 <= kMaxStampSide && y1 - y0 <= kMaxStampSide) || shape.ops.size() > kMaxStampOps) return false;
    if (!(x0 >= -kSafeCoordinate && y0 >= -kSafeCoordinate && x1 <= kSafeCoordinate && y1 <= kSafeCoordinate)) return false;
    const bool stroked = style.operation == 2;
    const cairo_fill_rule_t rule = style.fillRule;
    // A glyph stands on a whole pixel, its shape's place within the pixel kept in its outline:
    // a rasteriser that places glyphs on whole pixels then moves it nowhere (a glyph placed at
    // the shape's first point moved a dot by up to half a pixel each way). A fill's place in the
    // pixel is rounded to a quarter, so that fills at nearby places share a glyph; an
    // outline and a translucent fill (painted among shapes that meet it, as the path is)
    // keep their places exactly.
    const PathPoint first = shape.ops.front().p[0];
    PathPoint origin{std::floor(first.x), std::floor(first.y)};
    if (!stroked && style.fill[3] >= 1) {
        origin.x -= std::nearbyint((first.x - origin.x) * kFillPlaceScale) / kFillPlaceScale - (first.x - origin.x);
        origin.y -= std::nearbyint((first.y - origin.y) * kFillPlaceScale) / kFillPlaceScale - (first.y - origin.y);
    }
    key_.clear();
    key_.push_back(stroked ? (char)-1 : (char)rule);
    if (stroked) {
        // An outline is one stamp for one pen only.
        const double pen[7] = {style.lineWidth, style.miterLimit, style.matrix.xx, style.matrix.yx, style.matrix.xy, style.matrix.yy,
                               (double)((int)style.cap * 16 + (int)style.join)};
        key_.append((const char*)pen, sizeof pen);
    }
    for (const PathOp& op : shape.ops) {
        key_.push_back((char)op.kind);
        const int n = op.kind == PathOp::Curve ? 3 : 1;
        for (int i = 0; i < n; ++i) {
            const int32_t q[2] = {(int32_t)std::lround((op.p[i].x - origin.x) * kKeyScale), (int32_t)std::lround((op.p[i].y - origin.y) * kKeyScale)};
            key_.append((const char*)q, sizeof q);
        }
    }
    auto it = known_.find(key_);
    if (it == known_.end()) {
        // Seen once: it stays a path until it recurs.
        if (known_.size() < kMaxKnownShapes && knownBytes_ + key_.size() <= kMaxKnownBytes) {
            known_.emplace(key_, -1);
            knownBytes_ += key_.size();
        }
        return false;
    }
    if (it->second < 0) {
        if (!face_) {
            face_ = cairo_user_font_face_create();
            cairo_user_font_face_set_init_func(face_, InitStamps);
            cairo_user_font_face_set_render_glyph_func(face_, RenderStamp);
            stamps_ = new std::vector<Stamp>();
            cairo_font_face_set_user_data(face_, &kStampsKey, stamps_, [](void* table) { delete (std::vector<Stamp>*)table; });
        }
        const size_t bytes = shape.ops.size() * sizeof(PathOp);
        if ((int32_t)stamps_->size() >= kMaxStampGlyphs || stampBytes_ + bytes > kMaxStampBytes) return false;
        stampBytes_ += bytes;
        Stamp stamp{shape.ops, rule};
        if (stroked) {
            stamp.stroked = true;
            stamp.lineWidth = style.lineWidth;
            stamp.cap = style.cap;
            stamp.join = style.join;
            stamp.miterLimit = style.miterLimit;
            stamp.pen[0] = style.matrix.xx;
            stamp.pen[1] = style.matrix.yx;
            stamp.pen[2] = style.matrix.xy;
            stamp.pen[3] = style.matrix.yy;
        }
        for (PathOp& op : stamp.ops)
            for (PathPoint& p : op.p) {
                p.x -= origin.x;
                p.y -= origin.y;
            }
        if (stroked) {
            MeasureTheOutline(&stamp);
        } else {
            // A fill inks within its shape's bounds.
            stamp.ink[0] = x0 - origin.x;
            stamp.ink[1] = y0 - origin.y;
            stamp.ink[2] = x1 - origin.x;
            stamp.ink[3] = y1 - origin.y;
        }
        stamps_->push_back(std::move(stamp));
        it->second = (int32_t)stamps_->size() - 1;
    }
    glyph->index = (unsigned long)it->second;
    glyph->x = std::floor(first.x);
    glyph->y = std::floor(first.y);
    if (ink) {
        const double* box = (*stamps_)[(size_t)it->second].ink;
        ink[0] = glyph->x + box[0];
        ink[1] = glyph->y + box[1];
        ink[2] = glyph->x + box[2];
        ink[3] = glyph->y + box[3];
    }
    return true;
}

}  // namespace draw_internal
