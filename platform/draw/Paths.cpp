// Device-space paths, their safe emission into Cairo, rasterisation into regions, and the
// fill batching of vector surfaces.
#include "platform/draw/DrawInternal.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace draw_internal {

void DevicePath::MoveTo(PathPoint p) {
    ops.push_back({PathOp::Move, {p, p, p}});
    hasCurrent = true;
    current = subpathStart = p;
}

void DevicePath::LineTo(PathPoint p) {
    if (!hasCurrent) {
        MoveTo(p);
        return;
    }
    ops.push_back({PathOp::Line, {p, p, p}});
    current = p;
}

void DevicePath::CurveTo(PathPoint a, PathPoint b, PathPoint c) {
    if (!hasCurrent) MoveTo(a);
    ops.push_back({PathOp::Curve, {a, b, c}});
    current = c;
}

void DevicePath::Close() {
    if (!hasCurrent) return;
    ops.push_back({PathOp::Close, {subpathStart, subpathStart, subpathStart}});
    current = subpathStart;
}

void DevicePath::Append(const DevicePath& other) {
    ops.insert(ops.end(), other.ops.begin(), other.ops.end());
    if (other.hasCurrent) {
        hasCurrent = true;
        current = other.current;
        subpathStart = other.subpathStart;
    }
}

void DevicePath::AddRect(const Affine& m, double x, double y, double w, double h) {
    MoveTo(m.Apply(x, y));
    LineTo(m.Apply(x + w, y));
    LineTo(m.Apply(x + w, y + h));
    LineTo(m.Apply(x, y + h));
    Close();
}

void DevicePath::AddArc(const Affine& m, double cx, double cy, double rx, double ry, double a0, double a1, bool negative, bool connect) {
    if (!std::isfinite(a0) || !std::isfinite(a1)) return;
    // Cairo's conventions: a positive arc runs until a1 >= a0, a negative one until a1 <= a0.
    if (!negative) {
        while (a1 < a0) a1 += 2 * M_PI;
    } else {
        while (a1 > a0) a1 -= 2 * M_PI;
    }
    double sweep = a1 - a0;
    if (std::fabs(sweep) > 4 * M_PI) sweep = std::copysign(2 * M_PI, sweep);
    PathPoint start = m.Apply(cx + rx * std::cos(a0), cy + ry * std::sin(a0));
    if (connect && hasCurrent)
        LineTo(start);
    else
        MoveTo(start);
    // A NaN sweep (angles from a file) makes one segment.
    int segments = std::max(1, SaturatingCast<int>(std::ceil(std::fabs(sweep) / (M_PI / 2) - 1e-9)));
    double step = sweep / segments;
    double k = 4.0 / 3.0 * std::tan(step / 4);
    double a = a0;
    for (int i = 0; i < segments; ++i) {
        double b = a + step;
        double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
        PathPoint c1 = m.Apply(cx + rx * (ca - k * sa), cy + ry * (sa + k * ca));
        PathPoint c2 = m.Apply(cx + rx * (cb + k * sb), cy + ry * (sb - k * cb));
        PathPoint e = m.Apply(cx + rx * cb, cy + ry * sb);
        CurveTo(c1, c2, e);
        a = b;
    }
}

void DevicePath::AddEllipse(const Affine& m, double x, double y, double w, double h) {
    AddArc(m, x + w / 2, y + h / 2, w / 2, h / 2, 0, 2 * M_PI, false, false);
    Close();
}

void DevicePath::AddRoundRect(const Affine& m, double x, double y, double w, double h, double ovalW, double ovalH) {
    double rx = std::min(std::fabs(ovalW) / 2, w / 2), ry = std::min(std::fabs(ovalH) / 2, h / 2);
    if (rx <= 0 || ry <= 0) {
        AddRect(m, x, y, w, h);
        return;
    }
    AddArc(m, x + w - rx, y + ry, rx, ry, -M_PI / 2, 0, false, false);
    AddArc(m, x + w - rx, y + h - ry, rx, ry, 0, M_PI / 2, false, true);
    AddArc(m, x + rx, y + h - ry, rx, ry, M_PI / 2, M_PI, false, true);
    AddArc(m, x + rx, y + ry, rx, ry, M_PI, 3 * M_PI / 2, false, true);
    Close();
}

bool DevicePath::Bounds(double* x0, double* y0, double* x1, double* y1) const {
    if (ops.empty()) return false;
    double ax = INFINITY, ay = INFINITY, bx = -INFINITY, by = -INFINITY;
    for (const PathOp& op : ops) {
        int n = op.kind == PathOp::Curve ? 3 : 1;
        for (int i = 0; i < n; ++i) {
            ax = std::min(ax, op.p[i].x);
            ay = std::min(ay, op.p[i].y);
            bx = std::max(bx, op.p[i].x);
            by = std::max(by, op.p[i].y);
        }
    }
    *x0 = ax;
    *y0 = ay;
    *x1 = bx;
    *y1 = by;
    return true;
}

int DevicePath::Orientation() const {
    // The signed area of each subpath's control polygon: for the convex shapes drawn here
    // (rectangles, ellipses, arcs) its sign is the sign of the enclosed area.
    int sign = 0;
    double area = 0;
    PathPoint start{0, 0}, last{0, 0};
    bool open = false;
    auto finish = [&]() -> bool {
        if (!open) return true;
        area += last.x * start.y - start.x * last.y;
        int s = area > 1e-12 ? 1 : area < -1e-12 ? -1 : 0;
        open = false;
        area = 0;
        if (s == 0) return true;  // a degenerate subpath adds no winding
        if (sign == 0) sign = s;
        return sign == s;
    };
    for (const PathOp& op : ops) {
        if (op.kind == PathOp::Move) {
            if (!finish()) return 0;
            start = last = op.p[0];
            open = true;
            continue;
        }
        int n = op.kind == PathOp::Curve ? 3 : 1;
        for (int i = 0; i < n; ++i) {
            area += last.x * op.p[i].y - op.p[i].x * last.y;
            last = op.p[i];
        }
        if (op.kind == PathOp::Close) {
            if (!finish()) return 0;
            open = true;  // a close leaves the pen at the start of a new, still empty subpath
            last = start;
            area = 0;
        }
    }
    if (!finish()) return 0;
    return sign;
}

// ---------------------------------------------------------------------------------------
// Emission with clipping to the safe range

void FlattenCurve(std::vector<PathPoint>& out, PathPoint p0, PathPoint p1, PathPoint p2, PathPoint p3, int depth) {
    // A curve lies within the hull of its control points: when all four are beyond one edge
    // of the safe box, clipping keeps nothing of it but where it ends, so its chord serves.
    // Without this an arc of a huge radius (a pie in a cell of millions of pixels) was cut
    // into hundreds of thousands of points only to be clipped away.
    const double S = kSafeCoordinate;
    if ((p0.x < -S && p1.x < -S && p2.x < -S && p3.x < -S) || (p0.x > S && p1.x > S && p2.x > S && p3.x > S) ||
        (p0.y < -S && p1.y < -S && p2.y < -S && p3.y < -S) || (p0.y > S && p1.y > S && p2.y > S && p3.y > S)) {
        out.push_back(p3);
        return;
    }
    double dx = p3.x - p0.x, dy = p3.y - p0.y;
    double d1 = std::fabs((p1.x - p3.x) * dy - (p1.y - p3.y) * dx);
    double d2 = std::fabs((p2.x - p3.x) * dy - (p2.y - p3.y) * dx);
    if (depth >= 18 || (d1 + d2) * (d1 + d2) <= 0.01 * (dx * dx + dy * dy)) {
        out.push_back(p3);
        return;
    }
    PathPoint a{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2}, b{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2}, c{(p2.x + p3.x) / 2, (p2.y + p3.y) / 2};
    PathPoint ab{(a.x + b.x) / 2, (a.y + b.y) / 2}, bc{(b.x + c.x) / 2, (b.y + c.y) / 2};
    PathPoint mid{(ab.x + bc.x) / 2, (ab.y + bc.y) / 2};
    FlattenCurve(out, p0, a, ab, mid, depth + 1);
    FlattenCurve(out, mid, bc, c, p3, depth + 1);
}

namespace {

// Sutherland-Hodgman against one edge of the safe box.
std::vector<PathPoint> ClipPolygonEdge(const std::vector<PathPoint>& in, int edge) {
    const double S = kSafeCoordinate;
    auto inside = [&](PathPoint p) {
        switch (edge) {
            case 0: return p.x >= -S;
            case 1: return p.x <= S;
            case 2: return p.y >= -S;
            default: return p.y <= S;
        }
    };
    auto cross = [&](PathPoint a, PathPoint b) {
        double t;
        switch (edge) {
            case 0: t = (-S - a.x) / (b.x - a.x); break;
            case 1: t = (S - a.x) / (b.x - a.x); break;
            case 2: t = (-S - a.y) / (b.y - a.y); break;
            default: t = (S - a.y) / (b.y - a.y); break;
        }
        PathPoint r{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        r.x = std::clamp(r.x, -S, S);
        r.y = std::clamp(r.y, -S, S);
        return r;
    };
    std::vector<PathPoint> out;
    if (in.empty()) return out;
    PathPoint prev = in.back();
    for (PathPoint cur : in) {
        bool ci = inside(cur), pi = inside(prev);
        if (ci) {
            if (!pi) out.push_back(cross(prev, cur));
            out.push_back(cur);
        } else if (pi) {
            out.push_back(cross(prev, cur));
        }
        prev = cur;
    }
    return out;
}

// Liang-Barsky clip of a segment to the safe box.
bool ClipSegment(PathPoint& a, PathPoint& b) {
    const double S = kSafeCoordinate;
    double t0 = 0, t1 = 1, dx = b.x - a.x, dy = b.y - a.y;
    double p[4] = {-dx, dx, -dy, dy}, q[4] = {a.x + S, S - a.x, a.y + S, S - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
    }
    PathPoint na{a.x + t0 * dx, a.y + t0 * dy}, nb{a.x + t1 * dx, a.y + t1 * dy};
    a = na;
    b = nb;
    return true;
}

void EmitClipped(cairo_t* cr, const DevicePath& path) {
    std::vector<PathPoint> poly;
    bool closed = false;
    auto flush = [&]() {
        if (poly.size() < 2) {
            poly.clear();
            return;
        }
        if (closed) {
            std::vector<PathPoint> c = poly;
            for (int e = 0; e < 4 && !c.empty(); ++e) c = ClipPolygonEdge(c, e);
            if (c.size() >= 2) {
                cairo_move_to(cr, c[0].x, c[0].y);
                for (size_t i = 1; i < c.size(); ++i) cairo_line_to(cr, c[i].x, c[i].y);
                cairo_close_path(cr);
            }
        } else {
            for (size_t i = 1; i < poly.size(); ++i) {
                PathPoint a = poly[i - 1], b = poly[i];
                if (!ClipSegment(a, b)) continue;
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, b.x, b.y);
            }
        }
        poly.clear();
        closed = false;
    };
    for (const PathOp& op : path.ops) {
        switch (op.kind) {
            case PathOp::Move:
                flush();
                poly.push_back(op.p[0]);
                break;
            case PathOp::Line:
                poly.push_back(op.p[0]);
                break;
            case PathOp::Curve:
                if (poly.empty()) poly.push_back(op.p[0]);
                FlattenCurve(poly, poly.back(), op.p[0], op.p[1], op.p[2], 0);
                break;
            case PathOp::Close: {
                closed = true;
                PathPoint start = poly.empty() ? op.p[0] : poly.front();
                flush();
                poly.push_back(start);
                break;
            }
        }
    }
    flush();
}

}  // namespace

void AddPathOps(cairo_t* cr, const std::vector<PathOp>& ops) {
    for (const PathOp& op : ops) {
        switch (op.kind) {
            case PathOp::Move: cairo_move_to(cr, op.p[0].x, op.p[0].y); break;
            case PathOp::Line: cairo_line_to(cr, op.p[0].x, op.p[0].y); break;
            case PathOp::Curve: cairo_curve_to(cr, op.p[0].x, op.p[0].y, op.p[1].x, op.p[1].y, op.p[2].x, op.p[2].y); break;
            case PathOp::Close: cairo_close_path(cr); break;
        }
    }
}

void EmitDevicePath(cairo_t* cr, const DevicePath& path) {
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    double x0, y0, x1, y1;
    if (path.Bounds(&x0, &y0, &x1, &y1)) {
        bool finite = std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
        if (finite && x0 >= -kSafeCoordinate && y0 >= -kSafeCoordinate && x1 <= kSafeCoordinate && y1 <= kSafeCoordinate) {
            AddPathOps(cr, path.ops);
        } else if (finite) {
            EmitClipped(cr, path);
        }
    }
    cairo_set_matrix(cr, &saved);
}

// ---------------------------------------------------------------------------------------
// Rasterisation

cairo_region_t* RasterisePath(const DevicePath& path, cairo_fill_rule_t rule) {
    double x0, y0, x1, y1;
    if (!path.Bounds(&x0, &y0, &x1, &y1) || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return cairo_region_create();
    // Regions live in port coordinates; a shape reaching beyond this box keeps its part inside.
    const double limit = 1 << 20;
    double left = std::floor(std::max(x0, -limit)), top = std::floor(std::max(y0, -limit));
    double right = std::ceil(std::min(x1, limit)), bottom = std::ceil(std::min(y1, limit));
    if (right <= left || bottom <= top) return cairo_region_create();
    const double maxSide = 16384;
    if (right - left > maxSide) right = left + maxSide;
    if (bottom - top > maxSide) bottom = top + maxSide;
    int w = (int)(right - left), h = (int)(bottom - top);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A1, w, h);
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(mask);
        return cairo_region_create();
    }
    // Device paths are emitted under the identity matrix, so the mask's origin moves
    // through the surface's device offset rather than the context's matrix.
    cairo_surface_set_device_offset(mask, -left, -top);
    cairo_t* cr = cairo_create(mask);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    EmitDevicePath(cr, path);
    cairo_set_fill_rule(cr, rule);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    std::vector<cairo_rectangle_int_t> rects;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = (const uint32_t*)(data + (size_t)y * stride);
        int x = 0;
        while (x < w) {
            auto bit = [&](int xx) { return (row[xx >> 5] >> (xx & 31)) & 1u; };
            while (x < w && !bit(x)) ++x;
            int start = x;
            while (x < w && bit(x)) ++x;
            if (x > start) rects.push_back({start + (int)left, y + (int)top, x - start, 1});
        }
    }
    cairo_surface_destroy(mask);
    return cairo_region_create_rectangles(rects.data(), (int)rects.size());
}

// ---------------------------------------------------------------------------------------
// Batching

cairo_path_t* CopyPendingPath(cairo_t* cr) { return cairo_has_current_point(cr) ? cairo_copy_path(cr) : nullptr; }

void PutBackPendingPath(cairo_t* cr, cairo_path_t* pending) {
    if (!pending) return;
    if (pending->status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr, pending);
    cairo_path_destroy(pending);
}

bool IsVectorSurface(cairo_surface_t* surface) {
    switch (cairo_surface_get_type(surface)) {
        case CAIRO_SURFACE_TYPE_PDF:
        case CAIRO_SURFACE_TYPE_PS:
        case CAIRO_SURFACE_TYPE_SVG:
        case CAIRO_SURFACE_TYPE_RECORDING:
        case CAIRO_SURFACE_TYPE_SCRIPT:
            return true;
        default:
            return false;
    }
}

bool BatchStyle::SameAs(const BatchStyle& o) const {
    if (operation != o.operation || op != o.op || antialias != o.antialias || clipSerial != o.clipSerial) return false;
    if ((operation & 1) && (fillRule != o.fillRule || !std::equal(fill, fill + 4, o.fill))) return false;
    if (operation & 2) {
        if (!std::equal(stroke, stroke + 4, o.stroke) || lineWidth != o.lineWidth || cap != o.cap || join != o.join ||
            miterLimit != o.miterLimit || dash != o.dash || dashOffset != o.dashOffset ||
            matrix.xx != o.matrix.xx || matrix.yx != o.matrix.yx || matrix.xy != o.matrix.xy || matrix.yy != o.matrix.yy ||
            matrix.x0 != o.matrix.x0 || matrix.y0 != o.matrix.y0)
            return false;
    }
    return true;
}

void PaintWithStyle(cairo_t* cr, const BatchStyle& style, const DevicePath& path) {
    cairo_save(cr);
    cairo_set_operator(cr, style.op);
    cairo_set_antialias(cr, style.antialias);
    EmitDevicePath(cr, path);
    if (style.operation & 1) {
        cairo_set_fill_rule(cr, style.fillRule);
        cairo_set_source_rgba(cr, style.fill[0], style.fill[1], style.fill[2], style.fill[3]);
        if (style.operation & 2)
            cairo_fill_preserve(cr);
        else
            cairo_fill(cr);
    }
    if (style.operation & 2) {
        cairo_set_matrix(cr, &style.matrix);
        cairo_set_source_rgba(cr, style.stroke[0], style.stroke[1], style.stroke[2], style.stroke[3]);
        cairo_set_line_width(cr, style.lineWidth);
        cairo_set_line_cap(cr, style.cap);
        cairo_set_line_join(cr, style.join);
        cairo_set_miter_limit(cr, style.miterLimit);
        cairo_set_dash(cr, style.dash.data(), (int)style.dash.size(), style.dashOffset);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

namespace {
constexpr double kCell = 16;
constexpr int kMaxCellsPerShape = 64;
// The cells in which pending outlines are told apart, and the most cells an outline's box
// may reach (a stamp is at most 512 pixels a side: with a broad pen, some 70 x 70 cells).
constexpr double kOutlineCell = 8;
constexpr double kMaxCellsPerOutline = 8192;
uint64_t CellKey(int64_t cx, int64_t cy) { return ((uint64_t)(uint32_t)cx << 32) | (uint32_t)cy; }
bool GlyphsByRows(const cairo_glyph_t& a, const cairo_glyph_t& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }
}  // namespace

// The glyphs of a style that are sorted into runs of shapes that do not meet: translucent
// undashed outlines and translucent fills.
bool FillBatcher::PaintedApart(const BatchStyle& s) {
    return (s.operation == 2 && s.stroke[3] < 1 && s.dash.empty()) || (s.operation == 1 && s.fill[3] < 1);
}

// A device pixel of cr's target is one unit of its page, whole pixels whole units.
bool FillBatcher::DevicePixelsArePoints(cairo_t* cr) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    double sx = 0, sy = 0, ox = 0.5, oy = 0.5;
    cairo_surface_get_device_scale(target, &sx, &sy);
    cairo_surface_get_device_offset(target, &ox, &oy);
    return sx == 1 && sy == 1 && ox == std::floor(ox) && oy == std::floor(oy);
}

// Translucent fills, alone or under an undashed outline of their paint.
bool FillBatcher::ApartWhenMet(const BatchStyle& s) {
    return s.fill[3] < 1 && (s.operation == 1 || (s.operation == 3 && s.dash.empty() && std::equal(s.fill, s.fill + 4, s.stroke)));
}

// Two styles whose glyphs, sorted into runs apart, may be pending together: one paint (colour,
// opacity, operator, anti-aliasing and clip), whether it fills, outlines or does both.
bool FillBatcher::SamePaint(const BatchStyle& a, const BatchStyle& b) {
    if (!(PaintedApart(a) || ApartWhenMet(a)) || !(PaintedApart(b) || ApartWhenMet(b))) return false;
    if (a.op != b.op || a.antialias != b.antialias || a.clipSerial != b.clipSerial) return false;
    const double* ca = a.operation == 2 ? a.stroke : a.fill;
    const double* cb = b.operation == 2 ? b.stroke : b.fill;
    return std::equal(ca, ca + 4, cb);
}

bool FillBatcher::Overlaps(double x0, double y0, double x1, double y1) const {
    for (size_t i = 0; i + 3 < boxes_.size(); i += 4)
        if (x0 <= boxes_[i + 2] && boxes_[i] <= x1 && y0 <= boxes_[i + 3] && boxes_[i + 1] <= y1) return true;
    return false;
}

void FillBatcher::Mark(double x0, double y0, double x1, double y1) {
    boxes_.insert(boxes_.end(), {x0, y0, x1, y1});
}

void FillBatcher::Add(cairo_t* cr, const BatchStyle& style, const DevicePath& shape) {
    if (!enabled) {
        if (stamping) {
            if (!rasterStamps_) rasterStamps_ = std::make_unique<RasterStamps>();
            if (rasterStamps_->Paint(cr, style, shape)) return;
        }
        PaintWithStyle(cr, style, shape);
        return;
    }
    double x0, y0, x1, y1;
    const bool bounded = shape.Bounds(&x0, &y0, &x1, &y1);
    // Translucent fills (alone, or under an outline of their paint) join one path while they
    // meet nothing in it; on a page whose device pixels are its points, one that meets the
    // path is stamped, as are those of its paint that follow while its glyphs are pending.
    // (On a page of finer pixels a glyph's place is a fraction of a point, which a rasteriser
    // may round: such fills stay paths.)
    const bool apartWhenMet = ApartWhenMet(style);
    const bool fillsApart = apartWhenMet && stamping && DevicePixelsArePoints(cr);
    if (bounded && (!apartWhenMet || (fillsApart && pendingGlyphs_ > 0 && SamePaint(style, glyphStyle_))) &&
        Stamp(cr, style, shape, x0, y0, x1, y1))
        return;
    FlushGlyphs(cr);
    const double sx0 = x0, sy0 = y0, sx1 = x1, sy1 = y1;
    if (count_ > 0 && (!style.SameAs(style_) || count_ >= kMaxShapes)) FlushShapes(cr);
    if (!bounded) return;
    if (style.operation & 2) {
        double sx = std::hypot(style.matrix.xx, style.matrix.yx), sy = std::hypot(style.matrix.xy, style.matrix.yy);
        double grow = style.lineWidth * std::max(sx, sy) * (style.join == CAIRO_LINE_JOIN_MITER ? std::max(1.0, style.miterLimit) : 1.0) / 2 +
                      (style.cap == CAIRO_LINE_CAP_SQUARE ? style.lineWidth * std::max(sx, sy) : 0) + 1;
        x0 -= grow;
        y0 -= grow;
        x1 += grow;
        y1 += grow;
    }
    // Decide whether the shape's result could differ from painting it alone.
    bool translucent = ((style.operation & 1) && style.fill[3] < 1) || ((style.operation & 2) && style.stroke[3] < 1);
    int orientation = (style.operation & 1) ? shape.Orientation() : 1;
    bool needsSeparation = style.operation == 3 || translucent || style.op != CAIRO_OPERATOR_OVER ||
                           ((style.operation & 1) && (style.fillRule == CAIRO_FILL_RULE_EVEN_ODD || orientation == 0 ||
                                                      (count_ > 0 && orientation != orientation_)));
    if (count_ > 0 && needsSeparation) {
        // The overlap test covers every shape gathered so far.
        bool touches = false;
        int64_t cx0 = (int64_t)std::floor(x0 / kCell), cy0 = (int64_t)std::floor(y0 / kCell);
        int64_t cx1 = (int64_t)std::floor(x1 / kCell), cy1 = (int64_t)std::floor(y1 / kCell);
        if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) <= kMaxCellsPerShape) {
            // The grid answers quickly for small shapes; big boxes are checked one by one.
            for (int64_t cy = cy0; cy <= cy1 && !touches; ++cy)
                for (int64_t cx = cx0; cx <= cx1 && !touches; ++cx)
                    if (cells_.Contains(CellKey(cx, cy))) touches = true;
            if (!touches) {
                // Cells are only filled for small shapes; compare against the others directly.
                for (size_t i = 0; i + 3 < boxes_.size() && !touches; i += 4) {
                    double bw = boxes_[i + 2] - boxes_[i], bh = boxes_[i + 3] - boxes_[i + 1];
                    if ((std::floor(bw / kCell) + 2) * (std::floor(bh / kCell) + 2) > kMaxCellsPerShape &&
                        x0 <= boxes_[i + 2] && boxes_[i] <= x1 && y0 <= boxes_[i + 3] && boxes_[i + 1] <= y1)
                        touches = true;
                }
            }
        } else {
            touches = Overlaps(x0, y0, x1, y1);
        }
        if (touches) {
            if (fillsApart && Stamp(cr, style, shape, sx0, sy0, sx1, sy1)) return;
            FlushShapes(cr);
        }
    }
    if (count_ == 0) {
        style_ = style;
        orientation_ = orientation;
    }
    path_.Append(shape);
    path_.hasCurrent = false;  // each shape starts its own subpath
    ++count_;
    Mark(x0, y0, x1, y1);
    int64_t cx0 = (int64_t)std::floor(x0 / kCell), cy0 = (int64_t)std::floor(y0 / kCell);
    int64_t cx1 = (int64_t)std::floor(x1 / kCell), cy1 = (int64_t)std::floor(y1 / kCell);
    if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) <= kMaxCellsPerShape) {
        for (int64_t cy = cy0; cy <= cy1; ++cy)
            for (int64_t cx = cx0; cx <= cx1; ++cx) {
                cells_.Insert(CellKey(cx, cy));
            }
    }
}

RasterStamps* FillBatcher::RasterStampsForLooks() {
    if (enabled || !stamping) return nullptr;
    if (!rasterStamps_) rasterStamps_ = std::make_unique<RasterStamps>();
    return rasterStamps_.get();
}

bool FillBatcher::Stamp(cairo_t* cr, const BatchStyle& style, const DevicePath& shape, double x0, double y0, double x1, double y1) {
    // A glyph is painted alone, as the shape would be; opaque plain fills are stamped, since
    // the glyphs of one text object may knock each other out where they overlap. Translucent
    // undashed strokes and translucent fills, which are painted one by one as paths, are
    // stamped in runs of shapes that do not meet (opaque strokes stay paths: they join into
    // one stroke). A translucent fill then outline in one paint (a marker) is its fill's
    // glyph followed by its outline's.
    const bool fill = style.operation == 1 && style.fill[3] >= 1;
    const bool apart = PaintedApart(style);
    const bool both = style.operation == 3 && ApartWhenMet(style);
    if (!stamping || !(fill || apart || both) || style.op != CAIRO_OPERATOR_OVER || style.antialias != CAIRO_ANTIALIAS_DEFAULT)
        return false;
    // Image surfaces place glyphs on whole pixels, and a recording may be replayed onto one.
    if (cairo_surface_get_type(cairo_get_group_target(cr)) != CAIRO_SURFACE_TYPE_PDF) return false;
    if (!stamps_) stamps_ = std::make_unique<ShapeStamps>();
    cairo_glyph_t glyph;
    double ink[4];
    if (both) {
        BatchStyle filled = style, outlined = style;
        filled.operation = 1;
        outlined.operation = 2;
        cairo_glyph_t outlineGlyph;
        double outlineInk[4];
        // Both are looked up, so that each is known when the marker recurs.
        const bool fillFound = stamps_->Find(shape, filled, x0, y0, x1, y1, &glyph, ink);
        const bool outlineFound = stamps_->Find(shape, outlined, x0, y0, x1, y1, &outlineGlyph, outlineInk);
        if (!fillFound || !outlineFound) return false;
        FlushShapes(cr);
        PlaceApart(cr, filled, glyph, ink);
        PlaceApart(cr, outlined, outlineGlyph, outlineInk);
        return true;
    }
    if (!stamps_->Find(shape, style, x0, y0, x1, y1, &glyph, ink)) return false;
    FlushShapes(cr);
    if (apart) {
        PlaceApart(cr, style, glyph, ink);
        return true;
    }
    if (pendingGlyphs_ > 0 && (!style.SameAs(glyphStyle_) || pendingGlyphs_ >= kMaxGlyphs)) FlushGlyphs(cr);
    if (pendingGlyphs_ == 0) glyphStyle_ = style;
    runs_[0].push_back({glyph, {}, 0});
    ++pendingGlyphs_;
    return true;
}

void FillBatcher::PlaceApart(cairo_t* cr, const BatchStyle& style, const cairo_glyph_t& glyph, const double* ink) {
    // Outlines alone keep to one pen a set; fills join the outlines of their paint.
    const bool joins = style.operation == 2 && glyphStyle_.operation == 2 ? style.SameAs(glyphStyle_) : SamePaint(style, glyphStyle_);
    if (pendingGlyphs_ > 0 && !joins) FlushGlyphs(cr);
    // Translucent shapes that overlap must be painted one after the other (the glyphs of one
    // text object knock each other out where they meet). The pending shapes are sorted into
    // runs: each joins the first run with no shape in the cells it reaches (what it inks, and
    // a pixel of anti-aliasing round it), and the runs are painted one after another. Fills
    // and outlines painted in one colour at one opacity come to the same picture in any order
    // (painting one colour at one opacity over another paint of it commutes, to a
    // rasteriser's rounding), so a shape painted before an earlier one it meets changes
    // nothing: a marker's fill and outline of one paint, and its neighbours', share a set.
    // When every run is met, or the set holds kMaxGlyphs shapes, a new set begins; the sets
    // are painted so that every pixel sees its shapes in the order of the sets' runs in turn
    // (PaintTheSets).
    const double cells[4] = {std::floor((ink[0] - 1) / kOutlineCell), std::floor((ink[1] - 1) / kOutlineCell),
                             std::floor((ink[2] + 1) / kOutlineCell), std::floor((ink[3] + 1) / kOutlineCell)};
    if (!((cells[2] - cells[0] + 1) * (cells[3] - cells[1] + 1) <= kMaxCellsPerOutline)) {
        // A shape of no measure, or one reaching too far, meets every other: alone.
        FlushGlyphs(cr);
        glyphStyle_ = style;
        runs_[0].push_back({glyph, {}, 0});
        pendingGlyphs_ = 1;
        FlushGlyphs(cr);
        return;
    }
    const int64_t cx0 = (int64_t)cells[0], cy0 = (int64_t)cells[1], cx1 = (int64_t)cells[2], cy1 = (int64_t)cells[3];
    uint32_t met = 0;
    for (int64_t cy = cy0; cy <= cy1; ++cy)
        for (int64_t cx = cx0; cx <= cx1; ++cx) met |= outlineCells_.Bits(CellKey(cx, cy));
    constexpr uint32_t kEveryRun = ~0u >> (32 - kOutlineRuns);
    if (pendingGlyphs_ > 0 && ((met & kEveryRun) == kEveryRun || setGlyphs_ >= kMaxGlyphs)) {
        // With many pending, the batch is painted where a new set would begin (the order is
        // the same); a set's shapes join by the style that began it, as a batch's do.
        if (pendingGlyphs_ >= kMaxApartGlyphs) {
            FlushGlyphs(cr);
        } else {
            outlineCells_.Clear();
            setGlyphs_ = 0;
            if (++sets_ * kOutlineRuns > runs_.size()) runs_.resize(sets_ * kOutlineRuns);
        }
        glyphStyle_ = style;
        met = 0;
    }
    int run = 0;
    while (met & (1u << run)) ++run;
    for (int64_t cy = cy0; cy <= cy1; ++cy)
        for (int64_t cx = cx0; cx <= cx1; ++cx) outlineCells_.Insert(CellKey(cx, cy), 1u << run);
    const Placement placed{glyph, {(int32_t)cx0, (int32_t)cy0, (int32_t)cx1, (int32_t)cy1}, 0};
    if (pendingGlyphs_ == 0) {
        glyphStyle_ = style;
        std::copy(placed.cells, placed.cells + 4, batchCells_);
    } else {
        batchCells_[0] = std::min(batchCells_[0], placed.cells[0]);
        batchCells_[1] = std::min(batchCells_[1], placed.cells[1]);
        batchCells_[2] = std::max(batchCells_[2], placed.cells[2]);
        batchCells_[3] = std::max(batchCells_[3], placed.cells[3]);
    }
    runs_[(sets_ - 1) * kOutlineRuns + run].push_back(placed);
    ++pendingGlyphs_;
    ++setGlyphs_;
}

void FillBatcher::PaintTheRunsInTurn(cairo_t* cr) {
    for (std::vector<Placement>& run : runs_) {
        if (run.empty()) continue;
        levelGlyphs_.clear();
        for (const Placement& p : run) levelGlyphs_.push_back(p.glyph);
        run.clear();
        // No two translucent shapes of a run meet, so their order is free: by rows, the
        // placements' steps are short and the page smaller.
        if (PaintedApart(glyphStyle_))
            std::sort(levelGlyphs_.begin(), levelGlyphs_.end(), GlyphsByRows);
        cairo_show_glyphs(cr, levelGlyphs_.data(), (int)levelGlyphs_.size());
        ++glyphRuns;
    }
}

// The runs of several sets in as few text objects as keep the order in which the runs in
// turn paint every pixel. In that order each shape takes the first level above the levels of
// the shapes before it whose cells it shares: no two shapes of a level meet, and a shape is
// painted after every shape before it that it meets. Where the levels are fewer than the runs
// by an eighth or more, they are painted, and stacks of markers at places apart (a box plot's
// outliers below and above its box, which begin a set each time every run at their place is
// met) share text objects; otherwise the runs are, in turn (glyphs moved into other text
// objects without making fewer of them only lengthen the steps between placements). The
// levels of cells are held in a grid over the cells the shapes reach, when it is not large.
void FillBatcher::PaintTheSets(cairo_t* cr) {
    constexpr int64_t kMaxGridCells = 1 << 20;
    const int64_t columns = (int64_t)batchCells_[2] - batchCells_[0] + 1, rows = (int64_t)batchCells_[3] - batchCells_[1] + 1;
    if (columns * rows > kMaxGridCells) return PaintTheRunsInTurn(cr);
    levelGrid_.assign((size_t)(columns * rows), 0);
    auto cell = [&](int64_t cx, int64_t cy) -> uint32_t& { return levelGrid_[(size_t)((cy - batchCells_[1]) * columns + (cx - batchCells_[0]))]; };
    uint32_t levels = 0, inTurn = 0;
    // A stack's shapes follow each other with the same cells: the level of the shape before
    // is written into its cells when a shape with other cells comes.
    const Placement* last = nullptr;
    for (size_t k = 0; k < sets_; ++k) {
        for (int r = 0; r < kOutlineRuns; ++r) {
            std::vector<Placement>& run = runs_[k * kOutlineRuns + r];
            if (run.empty()) break;  // a set's runs are its first ones
            ++inTurn;
            for (Placement& p : run) {
                if (last && std::equal(p.cells, p.cells + 4, last->cells)) {
                    p.level = last->level + 1;
                } else {
                    if (last)
                        for (int64_t cy = last->cells[1]; cy <= last->cells[3]; ++cy)
                            for (int64_t cx = last->cells[0]; cx <= last->cells[2]; ++cx) cell(cx, cy) = last->level + 1;
                    p.level = 0;
                    for (int64_t cy = p.cells[1]; cy <= p.cells[3]; ++cy)
                        for (int64_t cx = p.cells[0]; cx <= p.cells[2]; ++cx) p.level = std::max(p.level, cell(cx, cy));
                }
                last = &p;
                levels = std::max(levels, p.level + 1);
            }
        }
    }
    if ((uint64_t)levels * 8 > (uint64_t)inTurn * 7) return PaintTheRunsInTurn(cr);
    // The glyphs by level, each level's by rows.
    levelStarts_.assign(levels + 1, 0);
    for (const std::vector<Placement>& run : runs_)
        for (const Placement& p : run) ++levelStarts_[p.level + 1];
    for (uint32_t l = 0; l < levels; ++l) levelStarts_[l + 1] += levelStarts_[l];
    levelGlyphs_.resize(levelStarts_[levels]);
    for (std::vector<Placement>& run : runs_) {
        for (const Placement& p : run) levelGlyphs_[levelStarts_[p.level]++] = p.glyph;
        run.clear();
    }
    for (uint32_t l = 0, start = 0; l < levels; start = levelStarts_[l++]) {
        cairo_glyph_t* glyphs = levelGlyphs_.data() + start;
        const int count = (int)(levelStarts_[l] - start);
        std::sort(glyphs, glyphs + count, GlyphsByRows);
        cairo_show_glyphs(cr, glyphs, count);
        ++glyphRuns;
    }
}

void FillBatcher::FlushGlyphs(cairo_t* cr) {
    if (pendingGlyphs_ == 0) return;
    cairo_save(cr);
    cairo_identity_matrix(cr);  // glyph positions and outlines are in device space
    cairo_set_operator(cr, glyphStyle_.op);
    cairo_set_font_face(cr, stamps_->Face());
    cairo_set_font_size(cr, 1);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    const double* colour = glyphStyle_.operation == 2 ? glyphStyle_.stroke : glyphStyle_.fill;
    cairo_set_source_rgba(cr, colour[0], colour[1], colour[2], colour[3]);
    if (sets_ > 1)
        PaintTheSets(cr);
    else
        PaintTheRunsInTurn(cr);
    cairo_restore(cr);
    pendingGlyphs_ = 0;
    sets_ = 1;
    setGlyphs_ = 0;
    outlineCells_.Clear();
    ++flushes;
}

void FillBatcher::Flush(cairo_t* cr) {
    FlushShapes(cr);
    FlushGlyphs(cr);
}

void FillBatcher::FlushShapes(cairo_t* cr) {
    if (count_ == 0) return;
    // The caller's path under construction survives the paint.
    cairo_path_t* pending = CopyPendingPath(cr);
    PaintWithStyle(cr, style_, path_);
    cairo_new_path(cr);
    PutBackPendingPath(cr, pending);
    path_.Clear();
    count_ = 0;
    cells_.Clear();
    boxes_.clear();
    ++flushes;
}

}  // namespace draw_internal
