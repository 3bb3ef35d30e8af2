// The viewer's rubber-band loops: marquees, squares, lines, the lasso, the zoom box and the
// rectangles that the direct move and resize of page objects and panes drag about.
//
// Each loop follows the mouse inside the drawing area while the button is held, draws an
// inverting striped outline into the window's overlay (drawing it again removes it), steps
// the stripes whenever more than 2 ticks pass or the shape changes, and hands back the last
// shape. The marquees, lines, lasso, zoom box and moved rectangle show the mouse in the
// placard and the rulers; the resize loops of the direct hits are the window's own, kept
// inside the drawing area. The lasso keeps its outline in a
// one-bit mask beside the overlay, so a new point costs two segments and a stripe step one
// pass over the outline's box, whatever the number of points.
#include "viewer/core/ViewerEditCommands.h"

#include "app/tracking/TrackingLoop.h"
#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/PlaneRecords.h"
#include "platform/core/Time.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

using namespace tracking;

namespace {

struct LineShape {
    Point from, to;
};

bool SameLine(const LineShape& a, const LineShape& b)
{
    return SamePoint(a.from, b.from) && SamePoint(a.to, b.to);
}

void FrameLine(const LineShape& line)
{
    MoveTo(line.from.h, line.from.v);
    LineTo(line.to.h, line.to.v);
}

void FrameOutline(const Rect& r)
{
    FrameRect(&r);
}

bool ShiftIsDown()
{
    return (GetCurrentKeyModifiers() & shiftKey) != 0;
}

// The port current while the viewer tracks, restored at the end.
class CurrentPortScope {
public:
    explicit CurrentPortScope(CGrafPtr port)
    {
        GetPort(&previous_);
        if (port) SetPort(port);
    }
    ~CurrentPortScope() { SetPort(previous_); }
    CurrentPortScope(const CurrentPortScope&) = delete;
    CurrentPortScope& operator=(const CurrentPortScope&) = delete;

private:
    GrafPtr previous_ = nullptr;
};

// The lasso's outline: the closed polygon through every point so far. The mask holds the
// outline's pixels (each segment inverted into it, as the pen inverts the overlay), so the
// overlay holds mask AND stripes while the outline shows: a new point inverts the old
// closing segment away and the new segment and closing segment in, and a stripe step
// inverts, in one pass over the outline's box, where the old and new stripes differ.
//
// The window remakes its overlay when its backing store changes size (a resize while the
// mouse is held): a new overlay holds nothing of the outline, so the outline is shown on it
// again, from a mask remade from the points when the size changed.
class LassoOutline {
public:
    explicit LassoOutline(CGrafPtr port) : port_(port) {}
    ~LassoOutline()
    {
        if (mask_) cairo_surface_destroy(mask_);
    }
    LassoOutline(const LassoOutline&) = delete;
    LassoOutline& operator=(const LassoOutline&) = delete;

    // The point becomes the outline's newest point.
    void Add(Point p, int phase)
    {
        points_.push_back(p);
        if (points_.size() == 1) {
            box_ = Rect{p.v, p.h, p.v + 1, p.h + 1};
            return;
        }
        box_.top = std::min(box_.top, p.v);
        box_.left = std::min(box_.left, p.h);
        box_.bottom = std::max(box_.bottom, p.v + 1);
        box_.right = std::max(box_.right, p.h + 1);
        if (!Ready(phase)) return;
        const Point first = points_.front(), previous = points_[points_.size() - 2];
        if (points_.size() > 2) Segment(previous, first, phase, true);   // the old closing segment goes
        Segment(previous, p, phase, true);
        Segment(p, first, phase, true);
    }
    // From the stripes of one phase to those of the next: where the two differ.
    void Step(int from, int to)
    {
        if (Ready(from)) InvertWhere(MarchingAnts(from), MarchingAnts(to));
    }
    // The outline goes from the overlay.
    void Erase(int phase)
    {
        if (Ready(phase)) InvertWhere(MarchingAnts(phase), Pattern{});
        shown_ = false;
    }

private:
    // The overlay to draw on, with the outline on it as it should be; false when the port
    // has no overlay or no mask can be made.
    bool Ready(int phase)
    {
        if (!port_ || !shown_) return false;
        cairo_surface_t* now = GetPortOverlaySurface(port_);
        if (!now) {
            // The overlay is made by the first inverting drawing; a dot inverted twice makes
            // it and leaves nothing.
            Rect bounds{};
            GetPortBounds(port_, &bounds);
            const Rect dot{bounds.top, bounds.left, bounds.top + 1, bounds.left + 1};
            PaintRect(&dot);
            PaintRect(&dot);
            now = GetPortOverlaySurface(port_);
            if (!now) return false;
        }
        if (now == overlay_ && cairo_surface_get_user_data(now, &kOursKey) == this) return mask_ != nullptr;
        // A new overlay: it holds nothing of ours.
        overlay_ = now;
        cairo_surface_set_user_data(now, &kOursKey, this, nullptr);
        Rect bounds{};
        GetPortBounds(port_, &bounds);
        origin_ = Point{bounds.top, bounds.left};
        const int width = cairo_image_surface_get_width(now), height = cairo_image_surface_get_height(now);
        if (!mask_ || cairo_image_surface_get_width(mask_) != width || cairo_image_surface_get_height(mask_) != height) {
            if (mask_) cairo_surface_destroy(mask_);
            mask_ = cairo_image_surface_create(CAIRO_FORMAT_A1, width, height);
            if (cairo_surface_status(mask_) != CAIRO_STATUS_SUCCESS) {
                cairo_surface_destroy(mask_);
                mask_ = nullptr;
                return false;
            }
            double sx = 1, sy = 1;
            cairo_surface_get_device_scale(now, &sx, &sy);
            cairo_surface_set_device_scale(mask_, sx, sy);
            // All but the newest point, which the caller is adding.
            const size_t drawn = points_.size() - 1;
            for (size_t k = 1; k < drawn; ++k) Segment(points_[k - 1], points_[k], phase, false);
            if (drawn >= 2) Segment(points_[drawn - 1], points_.front(), phase, false);
        }
        InvertWhere(MarchingAnts(phase), Pattern{});
        return true;
    }
    // Inverts the overlay's pixels that lie on the outline where the stripes a XOR b are set,
    // walking the mask's words over the outline's box (empty words are skipped whole).
    void InvertWhere(const Pattern& a, const Pattern& b)
    {
        if (!mask_ || !overlay_ || points_.size() < 2) return;
        cairo_surface_flush(mask_);
        cairo_surface_flush(overlay_);
        double sx = 1, sy = 1;
        cairo_surface_get_device_scale(overlay_, &sx, &sy);
        const int width = cairo_image_surface_get_width(mask_), height = cairo_image_surface_get_height(mask_);
        const unsigned char* bits = cairo_image_surface_get_data(mask_);
        unsigned char* pixels = cairo_image_surface_get_data(overlay_);
        const int maskStride = cairo_image_surface_get_stride(mask_), stride = cairo_image_surface_get_stride(overlay_);
        // One pixel of slack all round for the line ends.
        const int top = std::max(0, static_cast<int>((box_.top - origin_.v - 1) * sy));
        const int bottom = std::min(height, static_cast<int>((box_.bottom - origin_.v + 1) * sy) + 1);
        const int left = std::max(0, static_cast<int>((box_.left - origin_.h - 1) * sx));
        const int right = std::min(width, static_cast<int>((box_.right - origin_.h + 1) * sx) + 1);
        for (int y = top; y < bottom; ++y) {
            const auto* words = reinterpret_cast<const uint32_t*>(bits + y * maskStride);
            auto* row = reinterpret_cast<uint32_t*>(pixels + y * stride);
            const int32_t v = static_cast<int32_t>(std::floor(y / sy)) + origin_.v;
            const uint8_t stripes = a.pat[v & 7] ^ b.pat[v & 7];
            if (!stripes) continue;
            for (int w = left / 32; w * 32 < right; ++w) {
                uint32_t word = words[w];
                while (word) {
                    const int bit = __builtin_ctz(word);
                    word &= word - 1;
                    // Cairo packs one-bit pixels from the least significant bit on little-endian
                    // machines and from the most significant on big-endian ones.
                    const int x = w * 32 + (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? bit : 31 - bit);
                    if (x < left || x >= right) continue;
                    const int32_t h = static_cast<int32_t>(std::floor(x / sx)) + origin_.h;
                    if (stripes & (0x80 >> (h & 7))) row[x] = row[x] ? 0u : 0xFFFFFFFFu;
                }
            }
        }
        cairo_surface_mark_dirty(overlay_);
    }
    // Pen pixels of the segment from a to b, both ends included.
    void Path(cairo_t* cr, Point a, Point b) const
    {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr, 1.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        cairo_move_to(cr, a.h - origin_.h + 0.5, a.v - origin_.v + 0.5);
        cairo_line_to(cr, b.h - origin_.h + 0.5, b.v - origin_.v + 0.5);
    }
    // The marching-ants pattern of the phase, white where its bits are set, aligned to the
    // port's local coordinates as the pen's patterns are.
    cairo_pattern_t* Stripes(int phase) const
    {
        cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        cairo_surface_flush(tile);
        unsigned char* data = cairo_image_surface_get_data(tile);
        const int stride = cairo_image_surface_get_stride(tile);
        const Pattern rows = MarchingAnts(phase);
        for (int y = 0; y < 8; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int x = 0; x < 8; ++x) row[x] = (rows.pat[y] & (0x80 >> x)) ? 0xFFFFFFFFu : 0u;
        }
        cairo_surface_mark_dirty(tile);
        cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
        cairo_surface_destroy(tile);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
        cairo_matrix_t m;
        cairo_matrix_init_translate(&m, origin_.h, origin_.v);
        cairo_pattern_set_matrix(p, &m);
        return p;
    }
    // The segment inverted into the mask and, when asked, into the overlay in the stripes.
    void Segment(Point a, Point b, int phase, bool onOverlay)
    {
        if (!mask_) return;
        cairo_t* m = cairo_create(mask_);
        cairo_set_operator(m, CAIRO_OPERATOR_XOR);
        cairo_set_source_rgba(m, 0, 0, 0, 1);
        Path(m, a, b);
        cairo_stroke(m);
        cairo_destroy(m);
        if (!onOverlay || !overlay_) return;
        cairo_t* cr = cairo_create(overlay_);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_operator(cr, CAIRO_OPERATOR_XOR);
        cairo_pattern_t* stripes = Stripes(phase);
        cairo_set_source(cr, stripes);
        cairo_pattern_destroy(stripes);
        Path(cr, a, b);
        cairo_stroke(cr);
        cairo_destroy(cr);
        cairo_surface_mark_dirty(overlay_);
    }

    static inline cairo_user_data_key_t kOursKey;
    CGrafPtr port_ = nullptr;
    cairo_surface_t* overlay_ = nullptr;   // the port's, not owned
    cairo_surface_t* mask_ = nullptr;
    Point origin_{0, 0};
    std::vector<Point> points_;
    Rect box_{};
    bool shown_ = true;
};

}  // namespace

void ViewerEditCommands::ShowTheTrackedMouse(Point mouse)
{
    DrawMousePositionInPositionPlacard(&mouse);
    DrawMousePositionInRuler(&mouse);
}

// ---- marquees

int ViewerEditCommands::TrackMarqueePassive(Point start, Rect* result)
{
    if (!result) return 0;
    CurrentPortScope port(GetBaseWindowPort());
    Rect area{};
    MakeBigScreenClipRectForChart(&area);
    *result = FollowShape(
        GetWindowPtr(), true, Rect{start.v, start.h, start.v, start.h},
        [&](Point mouse) {
            mouse = ClampToBounds(mouse, area);
            ShowTheTrackedMouse(mouse);
            return SpannedRect(start.h, start.v, mouse.h, mouse.v);
        },
        FrameOutline, SameRect);
    return 1;
}

int ViewerEditCommands::TrackMarqueePassiveSquare(Point start, Rect* result)
{
    if (!result) return 0;
    Rect area{};
    MakeBigScreenClipRectForChart(&area);
    *result = FollowShape(
        GetWindowPtr(), true, Rect{start.v, start.h, start.v, start.h},
        [&](Point mouse) {
            mouse = ClampToBounds(mouse, area);
            ShowTheTrackedMouse(mouse);
            Rect r = SpannedRect(start.h, start.v, mouse.h, mouse.v);
            const int32_t width = r.right - r.left, height = r.bottom - r.top;
            if (width > height)
                r.bottom = r.top + width;
            else if (height > width)
                r.right = r.left + height;
            return r;
        },
        FrameOutline, SameRect);
    return 1;
}

// ---- lines

namespace {
// The line from a fixed end to the mouse; Shift snaps the mouse to 0, 45 or 90 degrees
// before it is kept inside the area.
Point FollowViewerLine(ViewerEditCommands* viewer, Point fixed, Point moving)
{
    Rect area{};
    viewer->MakeBigScreenClipRectForChart(&area);
    const LineShape last = FollowShape(
        viewer->GetWindowPtr(), true, LineShape{fixed, moving},
        [&](Point mouse) {
            if (ShiftIsDown()) viewer->AdjustPointsForShiftclickedLineGeneration(&fixed, &mouse);
            mouse = ClampToBounds(mouse, area);
            viewer->ShowTheTrackedMouse(mouse);
            return LineShape{fixed, mouse};
        },
        FrameLine, SameLine);
    return last.to;
}
}  // namespace

int ViewerEditCommands::TrackLineToolPassive(Point start, Rect* end)
{
    if (!end) return 0;
    const Point last = FollowViewerLine(this, start, start);
    end->top = last.v;
    end->left = last.h;
    return 1;
}

int ViewerEditCommands::TrackLinePassiveLineReshape(Point fixed, Point* moving, Rect* end)
{
    if (!moving || !end) return 0;
    const Point last = FollowViewerLine(this, fixed, *moving);
    *moving = last;
    end->top = last.v;
    end->left = last.h;
    return 1;
}

// ---- rectangles resized and moved by the direct hits on objects and panes. They are the
// window's own loops, kept inside the drawing area.

int ViewerEditCommands::TrackResizeRectPassiveMouseAnyWhere(Point corner, Point fixed, Rect* result)
{
    if (!result) return 0;
    MakeBigScreenClipRectForChart(result);
    return BaseWindow::TrackResizeRectPassiveMouseAnyWhere(corner, fixed, result);
}

int ViewerEditCommands::TrackResizeRectPassiveConstrainProportionsMouseAnyWhere(Point corner, Point fixed,
                                                                                    Rect* result)
{
    if (!result) return 0;
    MakeBigScreenClipRectForChart(result);
    return BaseWindow::TrackResizeRectPassiveConstrainProportionsMouseAnyWhere(corner, fixed, result);
}

int ViewerEditCommands::TrackResizeRectPassive(Point corner, Point fixed, Rect* result)
{
    if (!result) return 0;
    MakeBigScreenClipRectForChart(result);
    return BaseWindow::TrackResizeRectPassive(corner, fixed, result);
}

int ViewerEditCommands::TrackResizeRectPassiveConstrainProportions(Point corner, Point fixed, Rect* result)
{
    if (!result) return 0;
    MakeBigScreenClipRectForChart(result);
    return BaseWindow::TrackResizeRectPassiveConstrainProportions(corner, fixed, result);
}

// The rectangle moved with the mouse; the rulers mark both of its corners.
int ViewerEditCommands::TrackMoveRectPassive(Point start, Rect* rect, Rect* result)
{
    if (!rect || !result) return 0;
    Rect area{};
    MakeBigScreenClipRectForChart(&area);
    const Rect original = *rect;
    *result = FollowShape(
        GetWindowPtr(), true, original,
        [&](Point mouse) {
            mouse = ClampToBounds(mouse, area);
            const int32_t dh = mouse.h - start.h, dv = mouse.v - start.v;
            const Rect moved{original.top + dv, original.left + dh, original.bottom + dv, original.right + dh};
            DrawMousePositionInPositionPlacard(&mouse);
            Point topLeft{moved.top, moved.left}, bottomRight{moved.bottom, moved.right};
            DrawMousePositionInRuler(&topLeft, &bottomRight);
            return moved;
        },
        FrameRectOrLine, SameRect);
    return 1;
}

int ViewerEditCommands::TrackResizeRectPassiveTwoLockedPoints(Point mouse, Point lockedA, Point lockedB,
                                                                  Rect* result)
{
    if (!result) return 0;
    MakeBigScreenClipRectForChart(result);
    return BaseWindow::TrackResizeRectPassiveTwoLockedPoints(mouse, lockedA, lockedB, result);
}

int ViewerEditCommands::TrackResizeRectPassiveTwoLockedPointsHonorRectForInitialMouse(Point mouse, Point lockedA,
                                                                                          Point lockedB, Rect* result,
                                                                                          Rect* honour)
{
    if (!result) return 0;
    MakeBigScreenClipRectForChart(result);
    return BaseWindow::TrackResizeRectPassiveTwoLockedPointsHonorRectForInitialMouse(mouse, lockedA, lockedB, result,
                                                                                     honour);
}

int ViewerEditCommands::TrackMoveRectVectorPassive(Point start, Rect* rects, long count, Rect*, int* dh, int* dv)
{
    Rect area{};
    MakeBigScreenClipRectForChart(&area);
    return BaseWindow::TrackMoveRectVectorPassive(start, rects, count, &area, dh, dv);
}

int ViewerEditCommands::TrackFourCornersPassive(Point start, FourCorners* from, FourCorners* result, Rect*)
{
    Rect area{};
    MakeBigScreenClipRectForChart(&area);
    return BaseWindow::TrackFourCornersPassive(start, from, result, &area);
}

// ---- the lasso

int ViewerEditCommands::TrackLassoPassive(Point start, Rect, ShortXYVector** points)
{
    if (!points) return 0;
    int32_t size = 1000;
    auto* list = new (std::nothrow) ShortXYVector(&size);
    if (!list || !size) {
        delete list;
        return 0;
    }
    *points = list;
    Rect area{};
    MakeBigScreenClipRectForChart(&area);
    if (!list->AddNewPair(start.h, start.v)) {
        delete list;
        *points = nullptr;
        return 0;
    }
    bool failed = false;
    {
        XorPenSession session(GetWindowPtr(), true);
        MouseFollower follower(session.Port(), true);
        RefreshClock clock(2);
        LassoOutline outline(session.Port());
        outline.Add(start, session.Step());
        Point last = start;
        Point mouse = follower.First();
        for (;;) {
            mouse = ClampToBounds(mouse, area);
            if (std::abs(mouse.h - last.h) > 5 || std::abs(mouse.v - last.v) > 5) {
                if (!list->AddNewPair(mouse.h, mouse.v)) {
                    failed = true;
                    break;
                }
                outline.Add(mouse, session.Step());
                last = mouse;
            }
            if (clock.Due(false)) {
                const int from = session.Step();
                session.AdvanceStep();
                outline.Step(from, session.Step());
            }
            ShowTheTrackedMouse(mouse);
            session.Flush();
            if (!follower.Next(&mouse)) break;
        }
        outline.Erase(session.Step());
        session.Flush();
    }
    if (failed) {
        SendCharMessage("TrackLasso mem allocation error");
        delete list;
        *points = nullptr;
        return 0;
    }
    return 1;
}

// ---- the zoom box

int ViewerEditCommands::TrackResizeRectPassiveConstrainProportions(Point click, Point anchor, longRect* proportions,
                                                                       Rect* result)
{
    if (!result || !proportions) return 0;
    const double width = static_cast<double>(proportions->right) - proportions->left;
    const double height = static_cast<double>(proportions->bottom) - proportions->top;
    Rect reference{0, 0, static_cast<int32_t>(std::clamp(height, -1e9, 1e9)),
                   static_cast<int32_t>(std::clamp(width, -1e9, 1e9))};
    const int32_t startRight =
        height > 0 ? anchor.h + static_cast<int32_t>(std::trunc(std::clamp(5.0 * width / height, -1e9, 1e9)))
                   : anchor.h + 5;
    const Rect first = SpannedRect(anchor.h, anchor.v, startRight, anchor.v + 5);
    Rect area{};
    MakeBigScreenClipRectForChart(&area);
    Point released = click;
    Rect box = FollowShape(
        GetWindowPtr(), true, first,
        [&](Point mouse) {
            mouse = ClampToBounds(mouse, area);
            released = mouse;
            ShowTheTrackedMouse(mouse);
            Rect r = SpannedRect(anchor.h, anchor.v, mouse.h, mouse.v);
            EnsureProportionality(&reference, &r);
            return r;
        },
        FrameOutline, SameRect);
    if (std::abs(released.h - click.h) < 3 && std::abs(released.v - click.v) < 3) {
        box.bottom = box.top;
        box.right = box.left;
    }
    *result = box;
    return 1;
}

int ViewerEditCommands::ConstrainTheZoomToPaneShape()
{
    const int32_t type = chart.chartType;
    if (type == bxThematicPolygonChart || type == bxThematicPolylineChart) return GetPallettesCheckBoxValue(0) ? 1 : 0;
    if (type == bxPointFrequencyInPolygonID) return GetPallettesCheckBoxValue(1) ? 1 : 0;
    return 0;
}
