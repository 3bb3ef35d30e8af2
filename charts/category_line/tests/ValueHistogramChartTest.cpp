// The value histograms (charts 2 and 3) through the viewer's passes over a six-row
// worksheet, and the merge of rows at one position alone: column rectangles stacked from
// the base at the positions' pixels, the width slider, hanging columns of a negative
// series, the refusal of negative stacks, areas, print against screen.

#include "charts/category_line/ValueHistograms.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/collections/HitLists.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Equal positions merge by the sizes of their values, not by the signed values: for rows 1 to 3
// the mean is (4 + 2 + 6) / 3 = 4, where a signed mean would give 8 / 3. The raw settings 0 and 99
// are expected to give 4 as well.
TEST(ValueHistogramMerge, RowsAtOnePositionGiveTheFirstTheLastOrTheMeanOfTheirSizes)
{
    // Rows 1, 2, 3 share position 2 with 4, -2 and 6, in data order.
    const double positions[5] = {1, 2, 2, 2, 3};
    const double values[5] = {1, 4, -2, 6, 5};
    const double* series[1] = {values};
    // The row indexes in ascending order of position, so that the rows sharing position 2 follow
    // one another.
    const std::vector<int32_t> order = {0, 1, 2, 3, 4};
    struct Case {
        int use;
        double merged;
    } cases[] = {{kUseFirst, 4}, {kUseLast, 6}, {kUseMean, 4}, {0, 4}, {99, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        const MergedPositions m = MergeTheRowsAtEqualPositions(positions, series, 1, order, c.use);
        ASSERT_EQ(m.at, (std::vector<double>{1, 2, 3}));
        EXPECT_EQ(m.values[0], (std::vector<double>{1, c.merged, 5}));
    }
    // A lone row keeps its signed value whatever the setting.
    const double lone[3] = {-3, 1, 2};
    const double lonePositions[3] = {1, 2, 3};
    const double* loneSeries[1] = {lone};
    // The mean is the telling setting here: averaging sizes would turn -3 into 3, so a position
    // with one row has to pass its value through untouched.
    EXPECT_EQ(MergeTheRowsAtEqualPositions(lonePositions, loneSeries, 1, {0, 1, 2}, kUseMean).values[0][0], -3);
}

// An area of 20 vertices a pixel column, zigzagging up and down in each, cut to the
// extremes of each column: at most four vertices a column are left, and every column is
// filled from the same highest to the same lowest pixel, with the same pixels inked but for
// the edges' anti-aliasing.
TEST(ValueHistogramAreaOutline, EachPixelColumnKeepsItsExtremesAndFillsTheSameSpan)
{
    constexpr int kWidth = 160, kHeight = 100, kPerColumn = 20;
    PrimitiveCanvas whole(kWidth, kHeight, true), cut(kWidth, kHeight, true);
    std::vector<DFPXYPoint> area;
    // 160 columns of 20 vertices make 3200 vertices for each of the two edges, 6400 in the whole
    // outline.
    const int n = kWidth * kPerColumn;
    // The upper edge swings between 20 and 90 and the lower one between 6 and 18, so they never
    // cross. One swing of the sine takes about 9 vertices, so each pixel column holds about two of
    // them.
    for (int i = 0; i < n; i++) area.push_back({1000.0 * i / n, 55 + 35 * std::sin(i * 0.7)});
    // The lower edge runs from right to left, so that upper and lower edge together make one
    // closed outline.
    for (int i = n; i-- > 0;) area.push_back({1000.0 * i / n, 12 + 6 * std::cos(i * 1.3)});
    // The cut works in place on a copy; the full outline stays for the comparison.
    std::vector<DFPXYPoint> kept = area;
    // Both ports need the same world, and the cut one needs it before the call below, because the
    // pixel columns follow from the port's scale.
    whole.port->World(0, 0, 1000, 100);
    cut.port->World(0, 0, 1000, 100);
    KeepEachPixelRunsExtremes(cut.port, &kept, true);
    // Two edges, four vertices a column and one column to spare for rounding at the end: at most
    // 1288 of the 6400 vertices.
    EXPECT_LE(kept.size(), static_cast<size_t>(2 * 4 * (kWidth + 1)));
    // The lower bound, 640, is a highest and a lowest vertex per column on each edge; fewer would
    // mean that extremes were lost.
    EXPECT_GE(kept.size(), static_cast<size_t>(2 * 2 * kWidth));
    const RGBColor black{0, 0, 0};
    // Both outlines go through the same calls, so a difference in the pixels can come only from
    // the vertices removed.
    for (auto [canvas, outline] : {std::pair{&whole, &area}, std::pair{&cut, &kept}}) {
        GraphicsPort* port = canvas->port;
        ASSERT_TRUE(port->InsertPolygonInStream());
        port->PortMoveto((*outline)[0].x, (*outline)[0].y);
        for (size_t i = 1; i < outline->size(); i++) port->Drawto((*outline)[i].x, (*outline)[i].y);
        port->Drawto((*outline)[0].x, (*outline)[0].y);
        port->ClosePolygon();
        port->FillPolygon(&black, nullptr);
        port->DeletePolygon();
    }
    long inked = 0, differing = 0;
    // The first and last columns are left out, since the outline's upright sides lie there.
    for (int h = 1; h < kWidth - 1; h++) {
        // An empty span to start with: the first inked pixel replaces both ends.
        int top[2] = {kHeight, kHeight}, bottom[2] = {-1, -1};
        for (int v = 0; v < kHeight; v++) {
            // Anything but pure white counts as ink, the pale pixels of an anti-aliased edge
            // included.
            const bool a = whole.Pixel(h, v) != 0xFFFFFFu, b = cut.Pixel(h, v) != 0xFFFFFFu;
            if (a) top[0] = std::min(top[0], v), bottom[0] = std::max(bottom[0], v);
            if (b) top[1] = std::min(top[1], v), bottom[1] = std::max(bottom[1], v);
            inked += a;
            differing += a != b;
        }
        ASSERT_LT(bottom[0], kHeight) << "column " << h << " is filled";
        EXPECT_NEAR(top[1], top[0], 1) << "column " << h;
        EXPECT_NEAR(bottom[1], bottom[0], 1) << "column " << h;
    }
    // A floor of 4800 inked pixels, so that two blank canvases cannot pass as equal.
    EXPECT_GT(inked, kWidth * 30);
    EXPECT_LT(differing, inked / 20);
    whole.Snapshot(ReviewPicturePath("value-histogram-area-whole.png").c_str());
    cut.Snapshot(ReviewPicturePath("value-histogram-area-cut.png").c_str());
}

// Position 2 occurs in two rows, s1 has a single negative value, s2 and s3 have none, and neg has
// nothing else.
const std::vector<HeadlessColumn> kHistogramColumns = {
    {"pos", kBXSubNumbers, {"1", "2", "2", "3", "4", "5"}},
    {"s1", kBXSubNumbers, {"1", "4", "-2", "6", "2", "3"}},
    {"s2", kBXSubNumbers, {"2", "1", "1", "1", "3", "2"}},
    {"s3", kBXSubNumbers, {"3", "2", "1", "2", "1", "4"}},
    {"neg", kBXSubNumbers, {"-1", "-2", "-3", "-1", "-2", "-4"}},
};
// These index kHistogramColumns and also serve as the viewer's variable numbers, so their order
// must follow the table's.
enum { kPos = 0, kS1, kS2, kS3, kNeg };

// Gives each test a viewer on the histogram worksheet with chart 2 of s2 and s3 chosen. A test may
// call Choose again for another setup, then runs a pass and reads the rectangles, the hit list and
// the posted messages it left.
class ValueHistogramChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Histogram", kHistogramColumns));
        Choose(2, {kS2, kS3});
    }
    // Chart 2 (button 2 item 8) or 3 (item 9), columns, width 1, no legend.
    void Choose(int type, std::vector<long> series, int kind = 1, double width = 1)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, type == 2 ? 8 : 9), 1);
        ASSERT_EQ(viewer->chart.chartType, type);
        SetPaletteValues(viewer, {width}, {}, {kind, 1});
        ASSERT_EQ(SetSelectionLists(viewer, {series}), 1);
        // The second pick is the position variable; a test that wants it missing sets -1 there
        // after Choose.
        SetVariablePicks(viewer, kS1, kPos);
        viewer->chart.legendOn = 0;
        viewer->chart.barFillColour[0] = RGBColor{60000, 20000, 20000};
        viewer->chart.barFillColour[1] = RGBColor{20000, 30000, 60000};
        viewer->chart.barSeriesByte[0] = viewer->chart.barSeriesByte[1] = 0;
        // Messages of an earlier pass go, so that a test choosing several charts in turn reads
        // only what its next pass posts.
        viewer->paneMessages.pending.clear();
    }
};

TEST_F(ValueHistogramChartTest, ColumnsStackFromTheBaseAtEachPositionInOrder)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("value-histogram-2-columns.png").c_str());
    cairo_surface_destroy(shown);
    const std::vector<Rect> rects = Rects();
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    // Six rows by two series: the two rows at position 2 keep their own columns and are not
    // merged. The exact count also guards the indexing below.
    ASSERT_EQ(rects.size(), 12u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    // Half a column: 5 pixels at the slider's 1, at the page's magnification.
    const double magnification = port->GetPortMagnification();
    const double half = 5 * magnification;
    for (int k = 0; k < 6; k++) {   // the rows are in position order already
        const double p = std::atof(kHistogramColumns[kPos].values[static_cast<size_t>(k)].c_str());
        const double a = std::atof(kHistogramColumns[kS2].values[static_cast<size_t>(k)].c_str());
        const double b = std::atof(kHistogramColumns[kS3].values[static_cast<size_t>(k)].c_str());
        int h = 0, v0 = 0, va = 0, vab = 0;
        port->GetIntegerCoordinates(p, 0, &h, &v0);
        port->GetIntegerCoordinates(p, a, &h, &va);
        port->GetIntegerCoordinates(p, a + b, &h, &vab);
        for (int s = 0; s < 2; s++) {
            SCOPED_TRACE(testing::Message() << "row " << k << " series " << s);
            // Rectangles come row by row with the series inside each row. Row 0 has 2 and 3, so
            // its columns span 0 to 2 and 2 to 5.
            const Rect& r = rects[static_cast<size_t>(k * 2 + s)];
            // Both columns of a stack lead back to the same worksheet row.
            EXPECT_EQ(hits[static_cast<size_t>(k * 2 + s)].objectIndex, k);
            // One pixel is added on each side before truncation: with h = 100 at magnification 1
            // the rectangle runs from 94 to 106.
            EXPECT_EQ(r.left, static_cast<int>(std::trunc(h - half - 1)));
            EXPECT_EQ(r.right, static_cast<int>(std::trunc(h + half + 1)));
            // Pixel rows grow downwards, so a column's top is its larger value, and the second
            // column's bottom is exactly the first one's top.
            EXPECT_EQ(r.bottom, s == 0 ? v0 : va);
            EXPECT_EQ(r.top, s == 0 ? va : vab);
        }
    }
    // The widest slider setting: 50 pixels at magnification 1, and one on each side.
    Choose(2, {kS2, kS3}, 1, 5.0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_FALSE(Rects().empty());
    const double wide = 25 * viewer->GetGraphicsPort()->GetPortMagnification();
    int h = 0, v = 0;
    viewer->GetGraphicsPort()->GetIntegerCoordinates(1, 0, &h, &v);
    // Each side is truncated by itself, as in the drawing; truncating the width once could differ
    // by a pixel.
    EXPECT_EQ(Rects()[0].right - Rects()[0].left,
              static_cast<int>(std::trunc(h + wide + 1)) - static_cast<int>(std::trunc(h - wide - 1)));
    EXPECT_NEAR(Rects()[0].right - Rects()[0].left, 52 * magnification, 2);
}

TEST_F(ValueHistogramChartTest, ANegativeSeriesHangsFromZeroAndNegativeStacksAreRefused)
{
    Choose(2, {kNeg});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    // The axis ends at zero, the base from which the negative columns hang.
    EXPECT_EQ(axes->GetLeftYAxis()->GetMax(), 0);
    GraphicsPort* port = viewer->GetGraphicsPort();
    int h = 0, v0 = 0, v1 = 0;
    port->GetIntegerCoordinates(1, 0, &h, &v0);
    port->GetIntegerCoordinates(1, -1, &h, &v1);
    const std::vector<Rect> rects = Rects();
    ASSERT_EQ(rects.size(), 6u);
    // Row 0 is -1 at position 1: the zero line is the rectangle's top and the value its bottom, so
    // the rectangle stays upright for negative values too.
    EXPECT_EQ(rects[0].top, v0);
    EXPECT_EQ(rects[0].bottom, v1);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("value-histogram-2-negative.png").c_str());
    cairo_surface_destroy(shown);
    // With several series one value -2 refuses the chart, with nothing kept.
    Choose(2, {kS1, kS2});
    // A refused chart still completes its pass with 1; the refusal shows only in the posted
    // message and the empty hit list.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("DrawNegativeStackedConditionIllegalValuesMessage"));
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    // A missing position pick.
    Choose(3, {kS2});
    SetVariablePicks(viewer, kS1, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::InsufficientSelections);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
}

TEST_F(ValueHistogramChartTest, AreasAddNoEntriesAndPrintAgreesWithTheScreen)
{
    struct Case {
        int type, kind;
        const char* name;
        size_t entries;
    } cases[] = {
        {2, 1, "value-histogram-2", 12}, {3, 1, "value-histogram-3", 12},
        {2, 2, "value-histogram-2-areas", 0}, {3, 2, "value-histogram-3-areas", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.type, {kS2, kS3}, c.kind);
        // This has to follow Choose, which switches the legend off.
        viewer->chart.legendOn = 1;
        const SeriesPrintAgreement a = DrawTheChartOnScreenAndInPrint(viewer, c.name);
        EXPECT_TRUE(a.hitListKept);
        // Counted after both drawings: 12 entries for columns, none for areas, which have no
        // rectangle per row.
        EXPECT_EQ(ScreenHitList(viewer).size(), c.entries);
        EXPECT_TRUE(LegendDrawn(viewer, 0));
        // The ink floor keeps a blank pair from passing the comparison, which allows less than a
        // fifth of the inked pixels to differ.
        EXPECT_GT(a.inked, 500);
        EXPECT_LT(a.differing, a.inked / 5);
    }
}

}  // namespace
