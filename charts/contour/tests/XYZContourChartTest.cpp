// The X-Y-Z contour chart through the viewer's screen and print passes: bands and lines of
// a plane sampled at scattered points (a plane is what any triangulation interpolates
// exactly, so every band and line is where the field puts it), the number of levels of
// the interval menu, the colour range from the legend, the hit list, the pane messages and
// the print agreeing with the screen.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/contour/ContourChartParts.h"
#include "charts/contour/XYZContourChart.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/collections/HitLists.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DefinedDataArrays.h"
#include "palettes/variables/PaletteDesignDefaults.h"
#include "platform/resources/Resources.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace xyz_contour_test {

// Palette entry i is (i, 0, 255 - i) in 8 bits, so a pixel names its entry.
RGBColor Entry(int i)
{
    return RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>((255 - i) * 257)};
}
int EntryOf(uint32_t pixel)
{
    const int r = static_cast<int>(pixel >> 16 & 255), g = static_cast<int>(pixel >> 8 & 255),
              b = static_cast<int>(pixel & 255);
    // Quartz's colour conversion may leave a channel one step off.
    return g <= 1 && std::abs(r + b - 255) <= 2 ? r : -1;
}

double Plane(double x, double y) { return 2 * x + 3 * y; }

// 200 points of a fixed seed over the square 0 to 10 with its four corners, so that the
// triangles cover the square; Z on the plane.
std::vector<HeadlessColumn> ScatteredPlane(int n = 200)
{
    std::vector<std::string> x, y, z, names;
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8 & 0xFFFF) / 65535.0 * 10.0;
    };
    for (int i = 0; i < n; ++i) {
        const double a = i < 4 ? (i & 1) * 10.0 : next(), b = i < 4 ? (i >> 1) * 10.0 : next();
        char t[64];
        std::snprintf(t, sizeof t, "%.17g", a);
        x.push_back(t);
        std::snprintf(t, sizeof t, "%.17g", b);
        y.push_back(t);
        std::snprintf(t, sizeof t, "%.17g", Plane(a, b));
        z.push_back(t);
    }
    return {HeadlessColumn{"X", kBXSubNumbers, x}, HeadlessColumn{"Y", kBXSubNumbers, y},
            HeadlessColumn{"Z", kBXSubNumbers, z}};
}

class XYZContourChartTest : public ChartViewerLayersTest {
protected:
    void Make(const std::vector<HeadlessColumn>& columns, int32_t x = 0, int32_t y = 1, int32_t z = 2)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Scattered", columns));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 4, 1), 1);
        ASSERT_EQ(viewer->chart.chartType, bxContourXYID);
        SetVariablePicks(viewer, x, y, z);
        for (int i = 0; i < 256; i++) viewer->chart.zMapColours[i] = Entry(i);
        viewer->chart.colorLegend.kind = 1;
        viewer->chart.legendOn = 0;
        Palette(1, 13);
    }
    void Palette(int mode, int interval, std::initializer_list<int> boxes = {0, 0, 0})
    {
        SetPaletteValues(viewer, {}, boxes, {mode, interval});
    }
    // The window pixel of a world point of the last screen drawing.
    void At(double x, double y, int* h, int* v) { viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, h, v); }
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }
};

// Bands of the plane 2x + 3y (0 to 50): a point between levels j - 1 and j shows entry
// trunc(j (256 / n + 0.1)), for the interval items of 16 and 12 levels. Probes near a level are left out (the edge pixel may go
// either way).
TEST_F(XYZContourChartTest, BandsOfAPlaneTakeTheEntryOfTheirLevel)
{
    ASSERT_NO_FATAL_FAILURE(Make(ScatteredPlane()));
    struct Case {
        int item, levels;
    };
    for (const Case c : {Case{13, 16}, Case{15, 12}, Case{23, 4}}) {
        SCOPED_TRACE(testing::Message() << "item " << c.item);
        Palette(1, c.item);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.item == 15) Snapshot("contour-xyz-bands.png");
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        const double step = 50.0 / (c.levels - 1), factor = 256.0 / c.levels + 0.1;
        int probed = 0;
        for (double x = 0.5; x < 10; x += 0.75)
            for (double y = 0.5; y < 10; y += 0.75) {
                const double z = Plane(x, y), k = z / step;
                if (std::fabs(k - std::round(k)) * step < 0.4) continue;
                const int j = static_cast<int>(std::ceil(k));
                int h = 0, v = 0;
                At(x, y, &h, &v);
                EXPECT_NEAR(EntryOf(WindowPixel(h, v)), std::min(static_cast<int>(j * factor), 255), 1) << x << ", " << y;
                probed++;
            }
        EXPECT_GT(probed, 100);
    }
}

// The interval menu's items give 256 / interval levels; a stored item outside the menu
// The triangles kept from one drawing serve the next only for the very same points: a
// kite A(0, 0), B(2, -1), C(2, 1), D(dx, 0) takes the diagonal B-C with D at 3 (outside the
// circle through A, B, C) and A-D with D at 2.3 (inside it); moving D back finds the first
// triangles again. The values are always the new ones.
TEST(KeptTriangulationTest, OnlyTheSamePointsTakeTheKeptTriangles)
{
    const struct {
        double dx, zShift;
        bool diagonalBC;
    } steps[] = {{3, 0, true}, {3, 10, true}, {2.3, 0, false}, {3, 20, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "D at " << s.dx << ", values + " << s.zShift);
        int instruction = 1;
        DefinedDataArrays set(3, 4, &instruction);
        ASSERT_EQ(instruction, 1);
        const double columns[3][4] = {{0, 2, 2, s.dx}, {0, -1, 1, 0}, {1 + s.zShift, 2 + s.zShift, 3 + s.zShift, 4 + s.zShift}};
        for (int v = 0; v < 3; ++v)
            for (int j = 0; j < 4; ++j) set.GetDefinedDFPArrays()[v][j] = columns[v][j];
        ASSERT_TRUE(TriangulateTheChartArrays(&set));
        ASSERT_EQ(set.GetNumberOfTriangles(), 2);
        const DefinedTriangleCorners* corners = set.GetTriangleCornerList();
        for (int t = 0; t < 2; ++t) {
            int mask = 0;
            for (int k = 0; k < 3; ++k) mask |= 1 << corners->corner[k][t];
            // B-C: both triangles hold points 1 and 2; A-D: points 0 and 3.
            EXPECT_EQ(mask & (s.diagonalBC ? 6 : 9), s.diagonalBC ? 6 : 9) << "triangle " << t;
        }
        for (int j = 0; j < 4; ++j) EXPECT_EQ(set.GetDefinedDFPArrays()[2][j], columns[2][j]);
    }
}

// counts as interval 16.
TEST(ContourLevelCountTest, TheIntervalItemGivesTheNumberOfLevels)
{
    const int cases[][2] = {{1, 256}, {12, 18}, {13, 16}, {15, 12}, {22, 5}, {23, 4}, {0, 16}, {24, 16}, {-7, 16}};
    for (const auto& c : cases) EXPECT_EQ(ContourLevelCountForInterval(c[0]), c[1]) << "item " << c[0];
}

// Each item of a contour chart's "Num:" pop-up names the number of levels its chart draws
// for that item: the interval-table charts 256 / interval, the ternary contour 256 / item.
// The menus offered "20 Levels" for 9 and "23 Levels" for 11, and more for fewer.
TEST(ContourLevelCountTest, TheNumMenusNameTheLevelsTheirChartsDraw)
{
    const struct {
        int chartType;
        int (*levels)(int);
    } charts[] = {{bxContourXYID, ContourLevelCountForInterval},        {bxContourMapID, ContourLevelCountForInterval},
                  {bxContourMapID_Thematic, ContourLevelCountForInterval}, {bxContourXYID_Thematic, ContourLevelCountForInterval},
                  {bxTheDensitycatterID, ContourLevelCountForInterval},       {bxContourTernaryID, TernaryContourLevelCount}};
    for (const auto& c : charts) {
        int menus[5] = {}, items[5] = {};
        ASSERT_GE(ListPaletteDesignMenus(0, c.chartType, menus, items, 5), 2) << "chart " << c.chartType;
        const ResourceMenu* num = GetResourceMenu(menus[1]);
        ASSERT_NE(num, nullptr) << "chart " << c.chartType;
        ASSERT_FALSE(num->items.empty());
        for (size_t i = 0; i < num->items.size(); ++i) {
            const int item = static_cast<int>(i) + 1;
            EXPECT_EQ(num->items[i].text, std::to_string(c.levels(item)) + " Levels")
                << "chart " << c.chartType << ", menu " << menus[1] << " item " << item;
        }
    }
}

// The "Type:" pop-up of the triangulating contour charts names what each item draws: item 1
// fills the bands, 2 draws the lines, 3 both. Item 1 read "Contour Lines" and item 2 "Filled
// Contours", and a fourth, "Contours and Markers", drew no markers.
TEST(ContourTypeMenuTest, TheTypeMenusNameWhatTheirItemsDraw)
{
    for (int chartType : {bxContourXYID, bxContourXYID_Thematic, bxContourTernaryID}) {
        int menus[5] = {}, items[5] = {};
        ASSERT_GE(ListPaletteDesignMenus(0, chartType, menus, items, 5), 1) << "chart " << chartType;
        const ResourceMenu* type = GetResourceMenu(menus[0]);
        ASSERT_NE(type, nullptr) << "chart " << chartType;
        ASSERT_EQ(type->items.size(), 3u) << "chart " << chartType;
        const bool fills[3] = {true, false, true}, lines[3] = {false, true, true};
        for (size_t i = 0; i < 3; ++i) {
            const std::string& text = type->items[i].text;
            EXPECT_EQ(text.find("Filled") != std::string::npos, fills[i]) << "chart " << chartType << " \"" << text << "\"";
            EXPECT_EQ(text.find("Lines") != std::string::npos, lines[i]) << "chart " << chartType << " \"" << text << "\"";
        }
    }
}

// Lines only in one colour: every inked pixel inside the plot lies within a pixel and a
// half of a level's line, and every level's line is drawn along its length.
TEST_F(XYZContourChartTest, SingleColourLinesOfAPlaneLieOnTheirLevels)
{
    ASSERT_NO_FATAL_FAILURE(Make(ScatteredPlane()));
    viewer->chart.contour.colours[0] = RGBColor{0, 0, 0};
    viewer->chart.contour.styles[0].lineType = 1;
    viewer->chart.contour.styles[0].penWidth = 1;
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
    Palette(2, 22, {0, 0, 1});   // interval 48: 5 levels, 0 to 50 by 12.5
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("contour-xyz-lines.png");
    // Single-colour lines alone draw no colour bar.
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0);
    int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
    At(0, 0, &h0, &v0);
    At(10, 10, &h1, &v1);
    const double sx = (h1 - h0) / 10.0, sy = (v1 - v0) / 10.0;   // pixels per unit (sy < 0)
    // The distance in pixels from pixel (h, v) to the line 2x + 3y = level.
    auto distance = [&](int h, int v, double level) {
        const double x = (h - h0) / sx, y = (v - v0) / sy;
        const double gx = 2 / sx, gy = 3 / sy;   // the field's gradient per pixel
        return std::fabs(Plane(x, y) - level) / std::hypot(gx, gy);
    };
    long inked = 0, astray = 0;
    for (int v = v1 + 3; v < v0 - 3; ++v)
        for (int h = h0 + 3; h < h1 - 3; ++h) {
            const uint32_t p = WindowPixel(h, v);
            if ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255) > 3 * 128) continue;
            inked++;
            double nearest = 1e9;
            for (int j = 0; j < 5; ++j) nearest = std::min(nearest, distance(h, v, 12.5 * j));
            if (nearest > 1.5) astray++;
        }
    EXPECT_GT(inked, 150);
    EXPECT_EQ(astray, 0);
    // Each inner level crosses the square: dark pixels within a pixel at points along it.
    for (double level : {12.5, 25.0, 37.5}) {
        for (double x = 1; x < 10; x += 1) {
            const double y = (level - 2 * x) / 3;
            if (y < 0.5 || y > 9.5) continue;
            int h = 0, v = 0;
            At(x, y, &h, &v);
            bool dark = false;
            for (int dv = -1; dv <= 1 && !dark; ++dv)
                for (int dh = -1; dh <= 1 && !dark; ++dh) {
                    const uint32_t p = WindowPixel(h + dh, v + dv);
                    dark = (p >> 16 & 255) + (p >> 8 & 255) + (p & 255) <= 3 * 128;
                }
            EXPECT_TRUE(dark) << "level " << level << " at x " << x;
        }
    }
}

// A typed range wider than the data widens the colour range: the bands run over it.
TEST_F(XYZContourChartTest, ATypedLegendRangeWidensTheBandsRange)
{
    ASSERT_NO_FATAL_FAILURE(Make(ScatteredPlane()));
    viewer->chart.colorLegend.kind = 3;
    viewer->mirrors.colourLegendExtras.rangeMinimum = -50;
    viewer->mirrors.colourLegendExtras.rangeMaximum = 50;
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
    Palette(1, 13);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    EXPECT_DOUBLE_EQ(viewer->mirrors.colourLegendExtras.dataMinimum, -50);
    EXPECT_DOUBLE_EQ(viewer->mirrors.colourLegendExtras.dataMaximum, 50);
    // z = 26 at (4, 6): levels -50 + 100 k / 15, between levels 11 and 12.
    int h = 0, v = 0;
    At(4, 6, &h, &v);
    EXPECT_NEAR(EntryOf(WindowPixel(h, v)), static_cast<int>(12 * (256.0 / 16 + 0.1)), 1);
}

// Every point has its hit entry at its pixel with its row, also where markers are off;
// selected points get a disc, and the print leaves the screen's hit list and agrees with
// the screen.
TEST_F(XYZContourChartTest, HitsArePointPixelsAndThePrintAgreesWithTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(Make(ScatteredPlane(40)));
    Palette(3, 13, {1, 1, 0});
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("contour-xyz-both-mesh.png");
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 40u);
    const std::vector<HeadlessColumn> columns = ScatteredPlane(40);
    for (size_t i = 0; i < hits.size(); ++i) {
        int h = 0, v = 0;
        At(std::stod(columns[0].values[hits[i].definedIndex]), std::stod(columns[1].values[hits[i].definedIndex]), &h,
           &v);
        EXPECT_EQ(hits[i].h, h);
        EXPECT_EQ(hits[i].v, v);
        EXPECT_EQ(hits[i].objectIndex, hits[i].definedIndex);
        EXPECT_NE(hits[i].data, nullptr);
    }
    const SeriesPrintAgreement agreement = DrawTheChartOnScreenAndInPrint(viewer, "contour-xyz-print");
    EXPECT_TRUE(agreement.hitListKept);
    EXPECT_GT(agreement.inked, 1000);
    EXPECT_LT(agreement.differing, agreement.inked / 20);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
}

// Picks and data the chart cannot draw: the pane says why on screen only, and nothing is
// drawn in the pane's middle.
TEST_F(XYZContourChartTest, UnusablePicksAndDataPostTheirMessageOnScreenOnly)
{
    const std::vector<HeadlessColumn> three = {HeadlessColumn{"X", kBXSubNumbers, {"0", "10", "0"}},
                                               HeadlessColumn{"Y", kBXSubNumbers, {"0", "0", "10"}},
                                               HeadlessColumn{"Z", kBXSubNumbers, {"0", "10", "20"}}};
    struct Case {
        const char* what;
        std::vector<HeadlessColumn> columns;
        int32_t x, y, z;
        PostedPane pane;
        const char* key;
        bool bands;
    };
    const Case cases[] = {
        {"X chosen as Y", ScatteredPlane(20), 0, 0, 2, PostedPane::Other, "DrawXEqualYVariableSelectionsMessage", false},
        {"no Z", ScatteredPlane(20), 0, 1, -1, PostedPane::InsufficientSelections,
         "Bx_InsufficientSelections_XYZ Contour Chart", false},
        {"two objects",
         {HeadlessColumn{"X", kBXSubNumbers, {"0", "1", ""}}, HeadlessColumn{"Y", kBXSubNumbers, {"0", "1", "2"}},
          HeadlessColumn{"Z", kBXSubNumbers, {"0", "1", "2"}}},
         0, 1, 2, PostedPane::NoValidData, "Bx_InsufficientSelections_XYZ Contour Chart", false},
        {"all Z equal",
         {HeadlessColumn{"X", kBXSubNumbers, {"0", "10", "0", "10"}},
          HeadlessColumn{"Y", kBXSubNumbers, {"0", "0", "10", "10"}},
          HeadlessColumn{"Z", kBXSubNumbers, {"5", "5", "5", "5"}}},
         0, 1, 2, PostedPane::None, nullptr, false},
        {"three objects", three, 0, 1, 2, PostedPane::None, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Make(c.columns, c.x, c.y, c.z));
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.pane);
        if (c.key) {
            EXPECT_NE(std::find(keys.begin(), keys.end(), c.key), keys.end());
        }
        // The one triangle of three points: (2, 2) inside it is banded, (8, 8) outside not.
        if (c.bands) {
            int h = 0, v = 0;
            At(2, 2, &h, &v);
            EXPECT_GE(EntryOf(WindowPixel(h, v)), 0);
            At(8, 8, &h, &v);
            EXPECT_EQ(EntryOf(WindowPixel(h, v)), -1);
            EXPECT_EQ(ScreenHitList(viewer).size(), 3u);
        }
        ExpectThePrintPostsNothing(bxContourXYID);
    }
}

// Stored settings beyond the menus and records and extreme values: every drawing ends.
TEST_F(XYZContourChartTest, ExtremeValuesAndStoredSettingsDrawWithoutFault)
{
    ASSERT_NO_FATAL_FAILURE(Make({HeadlessColumn{"X", kBXSubNumbers, {"1e308", "-1e308", "0", "5", "5", "1e6"}},
                                  HeadlessColumn{"Y", kBXSubNumbers, {"0", "1e300", "-3", "5", "5", "1e6"}},
                                  HeadlessColumn{"Z", kBXSubNumbers, {"1", "-1e308", "1e308", "2", "2", "0"}}}));
    viewer->chart.legendOn = 1;
    viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
    for (int lineType : {0, 25, 26, 255}) {
        viewer->chart.contour.styles[0].lineType = lineType;
        viewer->chart.contour.styles[0].penWidth = lineType;
        viewer->chart.contour.styles[0].pointSize = -lineType;
        for (int kind : {-5, -4, -3, 2, 4, 5}) {
            viewer->chart.colorLegend.kind = kind;
            viewer->mirrors.colourLegendExtras.classStart = -1e308;
            viewer->mirrors.colourLegendExtras.classWidth = kind;
            Palette(kind & 3, kind * 7, {1, 1, kind & 1});
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxContourXYID)->print);
        }
    }
}

}  // namespace xyz_contour_test
