// Curves beyond Cairo's safe coordinate range are flattened before they are clipped: the
// pieces clipping drops cost one point each, so arcs of huge radii stay cheap, and what lies
// inside the range still fills as before.
#include "platform/draw/DrawInternal.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using draw_internal::CellSet;
using draw_internal::DevicePath;
using draw_internal::PathPoint;

namespace {

// The quarter circle around (cx, cy) from angle 0 to 90 degrees as one cubic.
struct Quarter {
    PathPoint p0, p1, p2, p3;
    Quarter(double cx, double cy, double r)
    {
        const double k = 0.5522847498 * r;
        p0 = {cx + r, cy};
        p1 = {cx + r, cy + k};
        p2 = {cx + k, cy + r};
        p3 = {cx, cy + r};
    }
};

TEST(CurveFlattening, PiecesBeyondTheSafeRangeCostOnePointEach)
{
    struct Case {
        const char* what;
        Quarter arc;
        size_t atMost;
    } cases[] = {
        // Every point a billion pixels from the origin: nothing is inside the range.
        {"wholly outside", Quarter(0, 0, 1e9), 64},
        // The arc starts inside the range at (-1000, -10^6) and leaves it about 3 x 10^6
        // pixels on: only that stretch needs points.
        {"crossing the range", Quarter(-1000 - 1e9, -1e6, 1e9), 4096},
    };
    for (const Case& c : cases) {
        std::vector<PathPoint> out;
        draw_internal::FlattenCurve(out, c.arc.p0, c.arc.p1, c.arc.p2, c.arc.p3);
        EXPECT_LE(out.size(), c.atMost) << c.what;
        ASSERT_FALSE(out.empty()) << c.what;
        EXPECT_EQ(out.back().x, c.arc.p3.x) << c.what;
        EXPECT_EQ(out.back().y, c.arc.p3.y) << c.what;
    }
}

TEST(CurveFlattening, AnArcInsideTheRangeStaysWithinATenthOfAPixel)
{
    const double r = 100;
    Quarter arc(50, 50, r);
    std::vector<PathPoint> out;
    draw_internal::FlattenCurve(out, arc.p0, arc.p1, arc.p2, arc.p3);
    ASSERT_GT(out.size(), 8u);
    // The cubic is within 0.03 pixel of the circle at this radius; each chord's midpoint
    // lies within 0.1 pixel of the cubic.
    PathPoint previous = arc.p0;
    for (const PathPoint& p : out) {
        const double mx = (previous.x + p.x) / 2 - 50, my = (previous.y + p.y) / 2 - 50;
        EXPECT_NEAR(std::hypot(mx, my), r, 0.15);
        previous = p;
    }
}

TEST(CurveFlattening, AHugeCircleAroundTheSurfaceStillFillsIt)
{
    // A circle of radius 10^9 whose centre is 10^9 - 20 pixels left of the surface's left
    // edge covers the surface's left 20 columns and nothing right of them.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 10);
    cairo_t* cr = cairo_create(surface);
    DevicePath path;
    draw_internal::Affine identity;
    const double r = 1e9;
    path.AddArc(identity, 20 - r, 5, r, r, 0, 2 * M_PI, false, false);
    path.Close();
    draw_internal::EmitDevicePath(cr, path);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    cairo_surface_flush(surface);
    auto alpha = [&](int x, int y) {
        const uint32_t* row = (const uint32_t*)(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
        return row[x] >> 24;
    };
    EXPECT_EQ(alpha(0, 0), 255u);
    EXPECT_EQ(alpha(18, 9), 255u);
    EXPECT_EQ(alpha(22, 0), 0u);
    EXPECT_EQ(alpha(39, 9), 0u);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

} // namespace

// The occupied cells of a fill batch keep their table from one batch to the next: a cell is
// found exactly when it was marked since the batch began, whatever its key (the cells left
// of and above the origin make keys at both ends of the range), however many cells a batch
// marks and however many batches came before.
TEST(BatchCells, AKeyIsFoundOnlyWhileItsBatchLasts) {
    CellSet cells;
    const std::vector<uint64_t> edges = {0, 1, UINT64_MAX, UINT64_MAX - 1, uint64_t{1} << 32, 0xFFFFFFFFull};
    EXPECT_FALSE(cells.Contains(0));
    for (uint64_t key : edges) cells.Insert(key);
    cells.Insert(0);  // twice: still one cell
    for (uint64_t key : edges) EXPECT_TRUE(cells.Contains(key)) << key;
    EXPECT_FALSE(cells.Contains(2));
    EXPECT_FALSE(cells.Contains(uint64_t{2} << 32));
    cells.Clear();
    for (uint64_t key : edges) EXPECT_FALSE(cells.Contains(key)) << key;

    // Batches of many cells (the table grows within one) alternate with small ones; each
    // finds its own cells and none of the batch before.
    for (uint64_t batch = 1; batch <= 40; ++batch) {
        const uint64_t count = batch % 2 ? 3 : 500;
        for (uint64_t i = 0; i < count; ++i) cells.Insert((batch << 40) + i * 7);
        for (uint64_t i = 0; i < count; ++i) ASSERT_TRUE(cells.Contains((batch << 40) + i * 7)) << batch << " " << i;
        EXPECT_FALSE(cells.Contains((batch << 40) + 1));
        EXPECT_FALSE(cells.Contains(((batch - 1) << 40) + 7));
        cells.Clear();
    }
}
