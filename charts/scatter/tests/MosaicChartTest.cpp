// The mosaic and parquet matrix over two text columns whose table is [[3, 1, 0], [1, 2, 3]]
// (X categories a and b, Y categories p, q and r): tile rectangles of the three layouts
// with and without gaps, category orders, shading, the empty tile, selection bars and
// drags, matrix layouts and sizes, and output drawings that leave the screen's state alone.

#include "charts/common/tests/ChartViewerTest.h"
#include "charts/scatter/MosaicCellInfo.h"
#include "charts/scatter/MosaicShading.h"
#include "charts/scatter/ScatterCharts.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"

#include "platform/draw/Quartz.h"
#include "tests/support/SourceFolder.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <set>
#include <string>
#include <vector>

class BXGraphicsViewerWindow;

namespace {

// Rows: (a,p) x3, (a,q), (b,p), (b,q) x2, (b,r) x3.
const std::vector<std::string> kX{"a", "a", "a", "a", "b", "b", "b", "b", "b", "b"};
const std::vector<std::string> kY{"p", "p", "p", "q", "p", "q", "q", "r", "r", "r"};

struct Tile {
    std::string x, y;
    double observed, expected;
    int32_t selected;
    longRect rect;
};

class MosaicChartTest : public ChartViewerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerTest::SetUp());
        HeadlessColumn x{"x", kBXSubText, kX}, y{"y", kBXSubText, kY};
        // A third variable for the matrices: the same categories as x, reversed.
        std::vector<std::string> z(kX.rbegin(), kX.rend());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Counts", {x, y, HeadlessColumn{"z", kBXSubText, z}}));
        // The chart has no cell of its own in the chart-type grid: the lists live in the
        // memory of the selected cell, and the type is set after it.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxMosaicMatrixChart);
        SetVariablePicks(viewer, 0, 1);
        ASSERT_EQ(SetSelectionLists(viewer, {{0}, {1}}), 1);
        viewer->chart.borderX = viewer->chart.borderY = 0;
        viewer->chart.legendOn = 0;
        Options(1, 1, 0);
        // The pane messages' texts, which the running program loads at start-up.
        app->SetTheDisplayMessages(app->LoadAndCreateListOfDisplayMessages("Bx_ErrorMessages.txt"));
    }
    // Layout, colouring and tile gaps; no cell margins, the default orders and check boxes.
    void Options(int layout, int colouring, int gap, int xOrder = 1, int yOrder = 1)
    {
        SetPaletteValues(viewer, {0, 0, double(gap), double(gap)}, {1, 1}, {layout, colouring, xOrder, yOrder, 1});
    }
    std::vector<Tile> Tiles()
    {
        std::vector<Tile> tiles;
        VoidPointerStack* list = viewer->window.mosaicCells;
        if (!list) return tiles;
        for (int32_t i = 0; i < list->Howmany(); i++) {
            auto* r = static_cast<MosaicCellInfo*>(list->GetItem(i));
            tiles.push_back({r->xCategory ? r->xCategory : "", r->yCategory ? r->yCategory : "", r->observed,
                             r->expected, r->selected, r->rect});
        }
        return tiles;
    }
    const Tile* Find(const std::vector<Tile>& tiles, const char* x, const char* y)
    {
        for (const Tile& t : tiles)
            if (t.x == x && t.y == y) return &t;
        return nullptr;
    }
    // The unit square in window pixels: the chart pane.
    longRect Square() const { return Pane(); }
    uint32_t Centre(const Tile& t) { return WindowPixel((t.rect.left + t.rect.right) / 2, (t.rect.top + t.rect.bottom) / 2); }
    ObjectParameters* Object(long row) { return viewer->chart.dataView->GetObject(row); }

};

int Red(uint32_t p) { return p >> 16 & 255; }
int Blue(uint32_t p) { return p & 255; }

TEST_F(MosaicChartTest, TilesOfTheThreeLayoutsFillTheUnitSquareWithTheirGaps)
{
    // Expected tiles in unit-square fractions: x0, x1 (columns a, b), then per tile y0, y1.
    struct Case {
        int layout, gap;
        int tiles;
        double aWidth;        // width of column a
        double apHeight;      // height of tile (a, p)
        double brHeight;      // height of tile (b, r)
    } cases[] = {
        {1, 0, 5, 0.4, 0.75, 0.5},
        {2, 0, 6, 0.4, 0.4, 0.3},
        {3, 0, 6, 0.5, 1.0 / 3, 1.0 / 3},
        {1, 3, 5, 0.4 / 1.03, 0.75 / 1.06, 0.5 / 1.06},
        {3, 3, 6, 0.5 / 1.03, 1.0 / 3 / 1.06, 1.0 / 3 / 1.06},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout * 10 + c.gap);
        Options(c.layout, 12, c.gap);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<Tile> tiles = Tiles();
        ASSERT_EQ(static_cast<int>(tiles.size()), c.tiles);
        const longRect s = Square();
        const double W = s.right - s.left, H = s.bottom - s.top;
        const Tile* ap = Find(tiles, "a", "p");
        const Tile* br = Find(tiles, "b", "r");
        const Tile* bp = Find(tiles, "b", "p");
        ASSERT_TRUE(ap && br && bp);
        EXPECT_NEAR(ap->rect.left, s.left, 1);
        EXPECT_NEAR(ap->rect.right - ap->rect.left, c.aWidth * W, 1.5);
        EXPECT_NEAR(ap->rect.bottom - ap->rect.top, c.apHeight * H, 1.5);
        EXPECT_NEAR(ap->rect.bottom, s.bottom, 1);   // the first Y category sits at the bottom
        EXPECT_NEAR(br->rect.bottom - br->rect.top, c.brHeight * H, 1.5);
        EXPECT_NEAR(br->rect.right, s.right, 1);     // the last column ends at the right edge
        EXPECT_NEAR(br->rect.top, s.top, 1);         // and its last tile at the top
        // The X gap between the columns.
        EXPECT_NEAR(bp->rect.left - ap->rect.right, c.gap / 100.0 / (1 + c.gap / 100.0) * W, 1.5);
        // In a mosaic the empty tile (a, r) has no record; elsewhere it has one with 0.
        const Tile* ar = Find(tiles, "a", "r");
        EXPECT_EQ(ar != nullptr, c.layout != 1);
        if (ar) EXPECT_EQ(ar->observed, 0);
    }
}

TEST_F(MosaicChartTest, CategoryOrdersAndTheDescendingSortIsTheExactReverse)
{
    auto order = [&](int xOrder, int yOrder, bool ofX) {
        Options(3, 12, 0, xOrder, yOrder);
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> seen;
        for (const Tile& t : Tiles()) {
            const std::string& k = ofX ? t.x : t.y;
            if (std::find(seen.begin(), seen.end(), k) == seen.end()) seen.push_back(k);
        }
        return seen;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(order(1, 1, true), (V{"a", "b"}));
    EXPECT_EQ(order(2, 1, true), (V{"a", "b"}));
    EXPECT_EQ(order(3, 1, true), (V{"b", "a"}));
    EXPECT_EQ(order(4, 1, true), (V{"a", "b"}));   // totals 4 and 6
    EXPECT_EQ(order(5, 1, true), (V{"b", "a"}));
    EXPECT_EQ(order(1, 2, false), (V{"p", "q", "r"}));
    EXPECT_EQ(order(1, 3, false), (V{"r", "q", "p"}));
    // Totals 4, 3, 3: q and r tie; the descending order is the ascending one reversed.
    V up = order(1, 4, false), down = order(1, 5, false);
    ASSERT_EQ(up.size(), 3u);
    EXPECT_EQ(up.back(), "p");
    EXPECT_EQ(down, V(up.rbegin(), up.rend()));
}

TEST_F(MosaicChartTest, ExpectedCountsAndResidualShadingOfTheTiles)
{
    Options(1, 1, 0);   // Pearson
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/mosaic-pearson.png").c_str());
    std::vector<Tile> tiles = Tiles();
    struct Expect {
        const char *x, *y;
        double n, e;
    } table[] = {{"a", "p", 3, 1.6}, {"a", "q", 1, 1.2}, {"b", "p", 1, 2.4}, {"b", "q", 2, 1.8}, {"b", "r", 3, 1.8}};
    for (const Expect& e : table) {
        const Tile* t = Find(tiles, e.x, e.y);
        ASSERT_TRUE(t) << e.x << e.y;
        EXPECT_EQ(t->observed, e.n);
        EXPECT_NEAR(t->expected, e.e, 1e-12);
        // More than expected leans to the larger colour (blue), fewer to the smaller (red).
        const uint32_t p = Centre(*t);
        if (e.n > e.e)
            EXPECT_GT(Blue(p), Red(p)) << e.x << e.y;
        else
            EXPECT_GT(Red(p), Blue(p)) << e.x << e.y;
    }
}

TEST(MosaicShadingTest, LightnessPaletteIndexAndBounds)
{
    struct Case {
        int colouring;
        double n, e, bound, lightness;
    } cases[] = {
        {1, 2, 2, 0, 1.0},                        // Pearson 0: white
        {1, 10, 1, 0, 0.5},                       // |d| = 9 >= 4: full colour
        {1, 3, 1, 0, 1.0 - 2.0 / 8},              // d = 2
        {3, 0, 0, 0, 1.0 - (1.0 - 1.0) / 8},      // Freeman-Tukey of 0 and 0
        {4, 3, 1, 0, 1.0},                        // bound 0: every tile white
        {4, 3, 1, 4, 0.5 + 0.5 * 0.5},            // d = 2 of 4
        {2, 0, 1.5, 2, 1.0},                      // no objects: the term 0
        {2, 5, 5, 0, 1.0},
    };
    for (const Case& c : cases) {
        const double d = MosaicResidual(c.colouring, c.n, c.e);
        EXPECT_NEAR(MosaicLightness(c.colouring, d, c.bound), c.lightness, 1e-12) << c.colouring << " " << c.n;
    }
    EXPECT_NEAR(MosaicResidual(2, 2, 1), 4 * std::log(2.0), 1e-12);
    EXPECT_NEAR(MosaicResidual(4, 0, 0), 0 / 0.1, 1e-12);   // expected counts guarded at 0.1
    struct Index {
        double v, min, max;
        int index;
    } indices[] = {
        {1, 1, 3, 0}, {3, 1, 3, 255}, {2, 1, 3, 127}, {0, 1, 3, 0}, {9, 1, 3, 255},
        {2, UNDEFINED_VALUE, UNDEFINED_VALUE, 0}, {2, 1, UNDEFINED_VALUE, 0}, {2, 2, 2, 0}, {NAN, 1, 3, 0},
        {0, -1e300, 1e300, 127},
    };
    for (const Index& i : indices) EXPECT_EQ(MosaicPaletteIndex(i.v, i.min, i.max), i.index) << i.v;
}

TEST_F(MosaicChartTest, AnEmptyParquetTileShowsACrossAndSelectedSharesShowAsBars)
{
    // Two of the three objects of (b, r) selected: rows 7 and 8.
    SetObjectBits(Object(7), kObjectSelectedBit);
    SetObjectBits(Object(8), kObjectSelectedBit);
    for (int i = 0; i < 256; i++)
        viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>(65535 - i * 257)};
    Options(2, 6, 0);   // parquet, observed frequency
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/mosaic-parquet-observed.png").c_str());
    std::vector<Tile> tiles = Tiles();
    const Tile* ar = Find(tiles, "a", "r");
    ASSERT_TRUE(ar);
    EXPECT_EQ(ar->observed, 0);
    EXPECT_EQ(ar->selected, 0);
    // The cross runs through the centre; beside the diagonals the tile stays white.
    EXPECT_NE(Centre(*ar), 0xFFFFFFu);
    const int qh = ar->rect.left + (ar->rect.right - ar->rect.left) / 2, qv = ar->rect.top + 3;
    EXPECT_EQ(WindowPixel(qh, qv), 0xFFFFFFu);

    const Tile* br = Find(tiles, "b", "r");
    ASSERT_TRUE(br);
    EXPECT_EQ(br->selected, 2);
    // The bar fills the lower two thirds of the tile in the selection colour.
    const RGBColor s = app->GetTheApplicationPreferences()->selectedObjectColor;
    const uint32_t want = (uint32_t(s.red >> 8) << 16) | (uint32_t(s.green >> 8) << 8) | uint32_t(s.blue >> 8);
    const int h = (br->rect.left + br->rect.right) / 2;
    const int height = br->rect.bottom - br->rect.top;
    EXPECT_EQ(WindowPixel(h, br->rect.bottom - height / 3), want);
    EXPECT_NE(WindowPixel(h, br->rect.top + height / 6), want);
    // Common observed scale: the two tiles of count 3 share their colour, count 1 differs.
    const Tile* ap = Find(tiles, "a", "p");
    const Tile* aq = Find(tiles, "a", "q");
    ASSERT_TRUE(ap && aq);
    EXPECT_EQ(WindowPixel((ap->rect.left + ap->rect.right) / 2, ap->rect.top + 3),
              WindowPixel((br->rect.left + br->rect.right) / 2, br->rect.top + 3));
    EXPECT_NE(Centre(*aq), Centre(*ap));
    EXPECT_EQ(viewer->mosaic.colourRange[0], 1);
    EXPECT_EQ(viewer->mosaic.colourRange[1], 3);
}

TEST_F(MosaicChartTest, TheSelectionTableOfATileFollowsItsModifiers)
{
    GraphicsPort port(longRect{0, 100, 0, 100});
    port.World(0, 0, 1, 1);
    const int32_t objects[2] = {0, 1};   // 0 selected, 1 not, before each case
    const longRect over{60, 90, 10, 40}, away{200, 240, 200, 240};
    struct Case {
        longRect band;
        int add, remove;
        bool first, second;    // selected afterwards
        bool firstMarked, secondMarked;
    } cases[] = {
        {over, 0, 0, true, true, true, true},
        {over, 0, 1, false, false, false, true},
        {away, 1, 0, true, false, false, false},
        {away, 0, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add * 10 + c.remove + (c.band.left == 200 ? 100 : 0));
        viewer->chart.dataView->MarkAllObjectsAsUnChanged();
        SetObjectBits(Object(0), kObjectSelectedBit);
        ClearObjectBits(Object(1), kObjectSelectedBit);
        SynchronizeSelectedAndLastSelectedFlag(Object(0));
        SynchronizeSelectedAndLastSelectedFlag(Object(1));
        viewer->mosaic.selectionRect = c.band;
        viewer->mosaic.addToSelection = c.add;
        viewer->mosaic.removeFromSelection = c.remove;
        ViewerChartServices services(viewer);
        ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
        SetSelectionsForMosaicCell(context, &port, 0, 0, 0.5, 0.5, objects, 2);
        EXPECT_EQ(IsSelected(Object(0)) != 0, c.first);
        EXPECT_EQ(IsSelected(Object(1)) != 0, c.second);
        EXPECT_EQ(IsChanged(Object(0)) != 0, c.firstMarked);
        EXPECT_EQ(IsChanged(Object(1)) != 0, c.secondMarked);
    }
    // An object marked changed by an earlier tile of the pass keeps that decision.
    viewer->mosaic.selectionRect = away;
    viewer->mosaic.addToSelection = viewer->mosaic.removeFromSelection = 0;
    SetChangeFlag(Object(0));
    SetObjectBits(Object(0), kObjectSelectedBit);
    ViewerChartServices services(viewer);
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    SetSelectionsForMosaicCell(context, &port, 0, 0, 0.5, 0.5, objects, 2);
    EXPECT_TRUE(IsSelected(Object(0)));
    viewer->mosaic.selectionRect = longRect{-1, -1, -1, -1};
}

TEST_F(MosaicChartTest, ADragOverATileSelectsItsObjectsAndAnEmptyDragClearsTheSelection)
{
    Options(1, 12, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<Tile> first = Tiles();
    const Tile* br = Find(first, "b", "r");
    ASSERT_TRUE(br);
    const longRect target = br->rect;
    viewer->mosaic.selectionRect = longRect{target.top + 2, target.top + 6, target.left + 2, target.left + 6};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->mosaic.selectionRect.left, -1);
    EXPECT_EQ(viewer->mosaic.selectionMade, 1);
    for (long row = 0; row < 10; row++) EXPECT_EQ(IsSelected(Object(row)) != 0, row >= 7) << row;
    // The drawing after the pass shows the selection in the tile's record.
    const std::vector<Tile> second = Tiles();
    ASSERT_TRUE(Find(second, "b", "r"));
    EXPECT_EQ(Find(second, "b", "r")->selected, 3);

    // Option held over the same tile removes its objects again.
    viewer->mosaic.selectionRect = longRect{target.top + 2, target.top + 6, target.left + 2, target.left + 6};
    viewer->mosaic.removeFromSelection = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    for (long row = 7; row < 10; row++) EXPECT_FALSE(IsSelected(Object(row))) << row;
    viewer->mosaic.removeFromSelection = 0;

    // A plain drag outside every cell clears the selection.
    SetObjectBits(Object(0), kObjectSelectedBit);
    viewer->mosaic.selectionRect = longRect{-600, -590, -600, -590};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_FALSE(IsSelected(Object(0)));
}

TEST_F(MosaicChartTest, PrintingLeavesThePendingSelectionAndTheScreensRecordsAlone)
{
    Options(3, 6, 3);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    VoidPointerStack* screen = viewer->window.mosaicCells;
    ASSERT_NE(screen, nullptr);
    const std::vector<Tile> before = Tiles();
    ASSERT_EQ(before.size(), 6u);
    const longRect pending{5, 900, 5, 900};
    viewer->mosaic.selectionRect = pending;
    viewer->chart.frame.left += 37;   // a rebuilt list would hold other rectangles
    viewer->chart.frame.right += 37;
    viewer->NewMatrixMosaicPrintOrPict();
    EXPECT_EQ(viewer->window.mosaicCells, screen);
    const std::vector<Tile> after = Tiles();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); i++) EXPECT_EQ(after[i].rect.left, before[i].rect.left);
    EXPECT_EQ(viewer->mosaic.selectionRect.left, pending.left);
    for (long row = 0; row < 10; row++) EXPECT_FALSE(IsSelected(Object(row)));
    EXPECT_TRUE(PendingKeys().empty());
    viewer->mosaic.selectionRect = longRect{-1, -1, -1, -1};
}

TEST_F(MosaicChartTest, ThePrintDrawerDrawsTheTilesTheScreenShows)
{
    Options(1, 1, 3);   // mosaic, Pearson, gaps
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<Tile> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 5u);
    const longRect pane = viewer->chart.frame;
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    const int width = pane.right + 10, height = pane.bottom + 10;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    CGContextRef context = CGContextCreateForCairo(cr, height, false);
    viewer->drawing.screenContext = context;
    viewer->drawing.portBounds = longRect{0, height, 0, width};
    viewer->NewMatrixMosaicPrintOrPict();
    viewer->drawing.screenContext = nullptr;
    CGContextRelease(context);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    (void)cairo_surface_write_to_png(surface, QuorelSourcePath("/build/mosaic-print.png").c_str());
    const unsigned char* bytes = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (const Tile& t : tiles) {
        const int h = (t.rect.left + t.rect.right) / 2, v = (t.rect.top + t.rect.bottom) / 2;
        const uint32_t printed = *reinterpret_cast<const uint32_t*>(bytes + (v - gy) * stride + 4 * (h - gx)) & 0xFFFFFF;
        const uint32_t shown = WindowPixel(h, v);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(int(printed >> shift & 255), int(shown >> shift & 255), 2) << t.x << t.y;
    }
    cairo_surface_destroy(surface);
}

TEST_F(MosaicChartTest, MatricesOfThreeVariablesAgainstThemselvesInTheThreeLayouts)
{
    // Variables 0 (x), 1 (y), 2 (z) against themselves: diagonal cells push no records.
    struct Case {
        std::vector<long> xs, ys;
        int layout;
        std::set<std::pair<std::string, std::string>> cells;
    } cases[] = {
        {{0, 1, 2}, {0, 1, 2}, 1, {{"x", "y"}, {"x", "z"}, {"y", "x"}, {"y", "z"}, {"z", "x"}, {"z", "y"}}},
        {{0, 1, 2}, {0, 1, 2}, 2, {{"x", "y"}, {"x", "z"}, {"y", "z"}}},
        {{0, 1, 2}, {0, 1, 2}, 3, {{"y", "x"}, {"z", "x"}, {"z", "y"}}},
        {{0, 1}, {1, 2}, 2, {{"x", "y"}, {"x", "z"}, {"y", "z"}}},   // different lists: full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        ASSERT_EQ(SetSelectionLists(viewer, {c.xs, c.ys}), 1);
        SetPaletteValues(viewer, {0, 0, 3, 3}, {1, 1}, {1, 12, 1, 1, c.layout});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::set<std::pair<std::string, std::string>> seen;
        VoidPointerStack* list = viewer->window.mosaicCells;
        ASSERT_NE(list, nullptr);
        for (int32_t i = 0; i < list->Howmany(); i++) {
            auto* r = static_cast<MosaicCellInfo*>(list->GetItem(i));
            seen.insert({r->xName, r->yName});
        }
        EXPECT_EQ(seen, c.cells);
    }
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 1, 2}, {0, 1, 2}}), 1);
    SetPaletteValues(viewer, {0, 0, 3, 3}, {1, 1}, {1, 1, 1, 1, 2});
    viewer->chart.legendOn = 1;
    viewer->chart.borderX = 0.5;   // room for the legend left of the matrix
    const longRect f = viewer->chart.frame;
    viewer->chart.legendRect[0] = longRect{f.top + 10, 0, f.left + 5, 0};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/mosaic-lower-half-legend.png").c_str());
    EXPECT_EQ(viewer->drawing.activeLegendDrawn[0], 1);
    EXPECT_GT(viewer->chart.legendRect[0].bottom, viewer->chart.legendRect[0].top);
}

TEST_F(MosaicChartTest, RowsByCategoryGiveEachYVariableItsOwnRunOfColours)
{
    for (int i = 0; i < 256; i++)
        viewer->chart.barFillColour[i] =
            RGBColor{static_cast<uint16_t>((i * 40) % 256 * 257), static_cast<uint16_t>((i * 90) % 256 * 257),
                     static_cast<uint16_t>((i * 150) % 256 * 257)};
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 1, 2}, {0, 1, 2}}), 1);
    SetPaletteValues(viewer, {0, 0, 3, 3}, {1, 1}, {3, 9, 1, 1, 1});   // chessboard, rows by category
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/mosaic-rows-by-category.png").c_str());
    // The colour of each (Y variable, Y category) in every cell that shows it.
    std::map<std::pair<std::string, std::string>, std::set<uint32_t>> colours;
    VoidPointerStack* list = viewer->window.mosaicCells;
    ASSERT_NE(list, nullptr);
    for (int32_t i = 0; i < list->Howmany(); i++) {
        auto* r = static_cast<MosaicCellInfo*>(list->GetItem(i));
        const int h = (r->rect.left + r->rect.right) / 2, v = r->rect.top + 2;
        colours[{r->yName, r->yCategory}].insert(WindowPixel(h, v));
    }
    ASSERT_EQ(colours.size(), 2u + 3u + 2u);   // x: a b, y: p q r, z: a b
    std::set<uint32_t> all;
    for (auto& [key, seen] : colours) {
        EXPECT_EQ(seen.size(), 1u) << key.first << " " << key.second;
        all.insert(seen.begin(), seen.end());
    }
    EXPECT_EQ(all.size(), colours.size());   // the runs of the three variables are disjoint
}

TEST_F(MosaicChartTest, AligningTitlesTakesThePositionsOfTheLastDrawingUntilIndividualPlacementIsAsked)
{
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 2}, {1, 2}}), 1);
    SetPaletteValues(viewer, {0, 0, 3, 3}, {1, 1}, {2, 12, 1, 1, 1});   // parquet cells show titles
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const double* collected = viewer->mosaic.collectedTitles;
    EXPECT_NE(collected[0], UNDEFINED_VALUE);   // lower X titles of the last row
    EXPECT_NE(collected[2], UNDEFINED_VALUE);   // left Y titles of the first column
    const std::vector<double> seen(collected, collected + 4);
    EXPECT_EQ(viewer->mirrors.mosaicTitles[0], UNDEFINED_VALUE);

    viewer->actionRequests.mosaic = 1;   // "Align Cell Titles"
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->actionRequests.mosaic, 0);
    for (int k = 0; k < 4; k++) EXPECT_EQ(viewer->mirrors.mosaicTitles[k], seen[static_cast<size_t>(k)]) << k;

    viewer->actionRequests.mosaic = -1;   // "Individual Cell Title Placement"
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->actionRequests.mosaic, 0);
    for (double t : viewer->mirrors.mosaicTitles) EXPECT_EQ(t, UNDEFINED_VALUE);
}

TEST_F(MosaicChartTest, CellsTooNarrowPostTheTooSmallMessage)
{
    viewer->chart.frame = longRect{50, 700, 50, 650};   // 600 pixels wide
    for (auto [count, drawn] : {std::pair{20, true}, {21, false}}) {
        SCOPED_TRACE(count);
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(SetSelectionLists(viewer, {std::vector<long>(static_cast<size_t>(count), 0), {1}}), 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        bool tooSmall = false;
        for (const std::string& k : PendingKeys()) {
            tooSmall |= k == "DrawTooSmallCellMessage";
            EXPECT_NE(app->GetPointerToMessageListInGlobalMessageList(k.c_str()), nullptr) << k;
        }
        EXPECT_EQ(tooSmall, !drawn);
        EXPECT_EQ(Tiles().empty(), !drawn);
    }
}

TEST_F(MosaicChartTest, MissingListsAndPicksPostTheirConditionsAndOnlyAClickOnATileOpensItsRecord)
{
    SetVariablePicks(viewer, -1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    bool insufficient = false;
    for (const std::string& k : PendingKeys()) {
        insufficient |= k.rfind("Bx_InsufficientSelections_", 0) == 0;
        EXPECT_NE(app->GetPointerToMessageListInGlobalMessageList(k.c_str()), nullptr) << k;
    }
    EXPECT_TRUE(insufficient);
    viewer->paneMessages.pending.clear();
    viewer->NewMatrixMosaicPrintOrPict();
    EXPECT_TRUE(PendingKeys().empty());

    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_FALSE(Tiles().empty());
    EXPECT_EQ(viewer->ServiceIfNecessaryTheMosaicChart(Point{-500, -500}), 0);
    // On a tile the click opens the cell information window (Escape, waiting in the
    // queue, closes it again).
    const Tile t = Tiles()[0];
    PostKey(kVK_Escape, kEscapeCharCode, 0);
    EXPECT_EQ(viewer->ServiceIfNecessaryTheMosaicChart(
                  Point{static_cast<int16_t>((t.rect.top + t.rect.bottom) / 2),
                        static_cast<int16_t>((t.rect.left + t.rect.right) / 2)}),
              1);
    EventRecord left{};
    EXPECT_FALSE(GetNextEvent(keyDownMask, &left));
    viewer->chart.chartType = bxBinaryScatterID;
    EXPECT_EQ(viewer->ServiceIfNecessaryTheMosaicChart(
                  Point{static_cast<int16_t>((t.rect.top + t.rect.bottom) / 2),
                        static_cast<int16_t>((t.rect.left + t.rect.right) / 2)}),
              0);
}

TEST_F(MosaicChartTest, EmptyNumericAndLongCategoryColumnsDrawWithoutFault)
{
    // Empty texts, a column without any value, numbers with undefined cells, one very long
    // category and many single-object categories, every pair in every layout and colouring.
    const std::string longText(3000, 'w');
    HeadlessColumn a{"a", kBXSubText, {"u", "", "v", longText, "u", "", "v", "u"}};
    HeadlessColumn none{"none", kBXSubText, {"", "", "", "", "", "", "", ""}};
    HeadlessColumn n{"n", kBXSubNumbers, {"1", "1e300", "", "-4", "1", "0", "", "7"}};
    HeadlessColumn unique{"unique", kBXSubText, {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7"}};
    auto* odd = new HeadlessWorksheet("Odd", {a, none, n, unique});
    int ok = 0;
    BXGraphicsViewerWindow* other = MakeHeadlessViewerOfSize({odd}, &ok, 900, 800);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(SetChartTypeThroughGridCell(other, 0, 1), 1);
    SetChartTypeByID(other, bxMosaicMatrixChart);
    SetVariablePicks(other, 0, 1);
    ASSERT_EQ(SetSelectionLists(other, {{0, 1, 2, 3}, {0, 1, 2, 3}}), 1);
    other->chart.legendOn = 1;
    for (int layout : {1, 2, 3})
        for (int colouring : {1, 2, 3, 4, 6, 7, 9, 10, 12}) {
            SCOPED_TRACE(layout * 100 + colouring);
            SetPaletteValues(other, {0, 0, 3, 3}, {1, 1}, {layout, colouring, 5, 3, 2});
            ASSERT_EQ(RunTheScreenPass(other), 1);
            other->NewMatrixMosaicPrintOrPict();
        }
    delete other;
    delete odd;
}

TEST(MosaicCellInfoTest, RecordsCopyTheirTextsAndLeaveEmptyOnesNull)
{
    char name[] = "weight";
    MosaicCellInfo* r = NewMosaicCellInfo(name, "", nullptr, "heavy", 12, 7.45, 3, longRect{1, 2, 3, 4});
    ASSERT_NE(r, nullptr);
    name[0] = 'W';
    EXPECT_STREQ(r->xName, "weight");
    EXPECT_EQ(r->yName, nullptr);
    EXPECT_EQ(r->xCategory, nullptr);
    EXPECT_STREQ(r->yCategory, "heavy");
    EXPECT_EQ(r->rect.right, 4);
    FreeMosaicCellInfo(r);
    FreeMosaicCellInfo(nullptr);
}

}  // namespace
