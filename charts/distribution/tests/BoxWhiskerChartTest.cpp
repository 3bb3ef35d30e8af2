// The box-and-whisker chart 41 drawn through the viewer's screen pass and its print drawer:
// boxes, whiskers, bars and lines where the box figures put them, the data points in the hit
// list with their rows, the conditions it posts, and printing that leaves the screen alone.
#include "viewer/core/ViewerChartFamilies.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/distribution/BoxWhiskerCharts.h"
#include "charts/distribution/BoxFigures.h"
#include "foundation/collections/HitLists.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/KeptArrayBuilds.h"
#include "model/worksheet/DataSheet.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SourceFolder.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Column a holds 1 … 5 (median 3, quartiles 2 and 4, fences −1 and 7); column b holds
// 10, 20, 30, 40 and one empty cell; column t is text; column o is 1 … 4 and 20, an
// outlier beyond the upper fence 7.
class BoxWhiskerChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        HeadlessColumn a{"a", kBXSubNumbers, {"1", "2", "3", "4", "5"}};
        HeadlessColumn b{"b", kBXSubNumbers, {"10", "20", "30", "40", ""}};
        HeadlessColumn t{"t", kBXSubText, {"p", "q", "r", "s", "u"}};
        HeadlessColumn o{"o", kBXSubNumbers, {"1", "2", "3", "4", "20"}};
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Boxes", {a, b, t, o}));
        // Item 5 of the eighth chart-type button is chart 41.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 5), 1);
        ASSERT_EQ(viewer->chart.chartType, bxBoxAndWhisker);
        // Light fills, so the median lines and points show inside the boxes.
        for (RGBColor& c : viewer->chart.boxColour) c = RGBColor{52000, 56000, 65535};
    }
    // "Type:", "Whisk:", "Add:" and the four check boxes, over the variables of list 0.
    void Choose(int type, int whisk, int add, std::initializer_list<int> boxes, std::vector<long> variables)
    {
        SetPaletteValues(viewer, {}, boxes, {type, whisk, add});
        ASSERT_EQ(SetSelectionLists(viewer, {variables}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(variables.empty() ? -1 : variables[0]), -1);
    }
    void Snapshot(const char* name)
    {
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath((std::string("/build/") + name).c_str()).c_str());
    }

};

constexpr uint32_t kBoxWhite = 0xFFFFFF;

}  // namespace

// The plain box of 1 … 5 spans the quartiles 2 to 4 at centre 1.5 and its whiskers reach the
// fences −1 and 7, beyond the data; the notched box narrows towards its median; the
// percentile outline is widest at the median and meets the centre at both ends.
TEST_F(BoxWhiskerChartTest, BoxesAndWhiskersStandWhereTheFiguresPutThem)
{
    Choose(1, 2, 1, {0, 0, 0, 0}, {0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("box-whisker-plain.png");
    EXPECT_NE(At(1.5, 3.5), kBoxWhite) << "inside the box";
    EXPECT_NE(At(1.2, 2.5), kBoxWhite) << "inside the box, off the centre";
    EXPECT_EQ(At(1.2, 4.5), kBoxWhite) << "above the box, beside the whisker";
    EXPECT_NE(At(1.5, 6.0), kBoxWhite) << "the upper whisker runs on to the fence";
    EXPECT_NE(At(1.5, -0.5), kBoxWhite) << "the lower whisker runs down to the fence";
    EXPECT_NE(At(1.55, 7.0), kBoxWhite) << "the upper cap";
    EXPECT_EQ(At(1.5, 7.6), kBoxWhite) << "nothing beyond the cap";
    EXPECT_EQ(At(1.2, 3.5), 0xCBDAFFu) << "the box's fill";
    EXPECT_LT(At(1.2, 3.0) & 0xFF, 0xB0u) << "the median line across it";

    // Notched: at the median the box is cut in by 0.2 on each side (the notch of 1.57 ×
    // IQR / √5 = 1.40 is held inside the quartiles).
    Choose(2, 1, 1, {0, 0, 0, 0}, {0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("box-whisker-notched.png");
    EXPECT_EQ(At(1.15, 3.0), kBoxWhite) << "the notch at the median";
    EXPECT_NE(At(1.5, 3.0), kBoxWhite);

    // Box-percentile: 0.4 wide on each side at the median, a point at the ends.
    Choose(3, 1, 1, {0, 0, 0, 0}, {0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("box-whisker-percentile.png");
    EXPECT_NE(At(1.2, 3.0), kBoxWhite);
    EXPECT_EQ(At(1.2, 1.2), kBoxWhite) << "narrow near the smallest value";
}

// Bars reach the mean (3 and 25), the maximum or the minimum of each column; a line form
// through the medians joins the columns; two columns stand at 1.5 and 2.5.
TEST_F(BoxWhiskerChartTest, BarsAndLinesReachTheirColumnsValues)
{
    struct Case {
        int type;
        double top[2];
    } cases[] = {{5, {3, 25}}, {6, {5, 40}}, {7, {1, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Choose(c.type, 1, 1, {0, 0, 0, 0}, {0, 1});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        for (int i = 0; i < 2; i++) {
            EXPECT_NE(At(1.5 + i, c.top[i] * 0.9), kBoxWhite) << "inside bar " << i;
            EXPECT_EQ(At(1.5 + i, c.top[i] + 2), kBoxWhite) << "above bar " << i;
        }
        EXPECT_EQ(At(2.0, 0.5), kBoxWhite) << "between the bars";
    }
    Snapshot("box-whisker-bars.png");
    // The mean bar with a standard-error bar: the error bar runs above the bar's top.
    Choose(5, 1, 3, {0, 0, 0, 0}, {0, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("box-whisker-error-bars.png");
    EXPECT_NE(At(2.5, 25 + 5), kBoxWhite) << "the deviation bar above the mean of b";

    // Line through the medians 3 and 25: its middle lies at 14.
    Choose(12, 1, 1, {0, 0, 0, 0}, {0, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("box-whisker-line.png");
    EXPECT_NE(At(2.0, 14.0), kBoxWhite);
    EXPECT_EQ(At(2.0, 20.0), kBoxWhite);
}

// With data points on, every defined value is a hit-list entry at its column carrying its
// object's data-view row; printing draws its own list and leaves the screen's.
TEST_F(BoxWhiskerChartTest, DataPointsAreHitsWithTheirRowsAndPrintingKeepsThem)
{
    Choose(1, 3, 1, {0, 1, 0, 0}, {0, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("box-whisker-points.png");
    ShortXYVectorWithDataPointer* screen = viewer->window.hitList;
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->HowMany(), 9) << "five of a, four of b";
    GraphicsPort* port = viewer->GetGraphicsPort();
    int h = 0, v = 0;
    port->GetIntegerCoordinates(2.5, 40, &h, &v);
    bool found = false;
    for (int32_t e = 0; e < screen->HowMany(); e++) {
        int16_t x = 0, y = 0;
        screen->GetXAndYAndData(e, &x, &y);
        if (x == h && y == v) found = screen->GetObjectIndex(e) == 3;
    }
    EXPECT_TRUE(found) << "b's 40 is row 3";
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxBoxAndWhisker)->print);
    EXPECT_EQ(viewer->window.hitList, screen);
    EXPECT_EQ(screen->HowMany(), 9);
}

// No pick asks for one; a text variable among the chosen ones is refused with its reason;
// neither posts anything in print. A call without a viewer writes the family's tag.
TEST_F(BoxWhiskerChartTest, ConditionsShowOnScreenOnly)
{
    Choose(1, 2, 1, {0, 0, 0, 0}, {});
    SetVariablePicks(viewer, -1, -1);
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("Bx_InsufficientSelections_Box & Whisker, Box-Percentile, Diamond Mean Comparison and "
                       "Univariate Bar & Line Plots"));
    Choose(1, 2, 1, {0, 0, 0, 0}, {0, 2});
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("UnUsableDateOrTimeOrTextData"));
    ExpectThePrintPostsNothing(bxBoxAndWhisker);
    ExpectTheEntryWritesItsTag(bxBoxAndWhisker, "@ ent box");
}

// Diamonds: a with five values and b with four give N − k = 7, a pooled deviation of
// √((10 + 500) / 7) and the 95 % t; each diamond spans its mean ± t · s_p / √n at its
// centre and comes to a point at the box's sides. The column legend is drawn for the
// diamonds and never for a line form.
TEST_F(BoxWhiskerChartTest, DiamondsSpanTheirIntervalsAndTheLegendFollowsTheForm)
{
    viewer->chart.legendOn = 1;
    Choose(13, 1, 1, {0, 0, 0, 0}, {0, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("box-whisker-diamonds.png");
    const double sp = std::sqrt((10.0 + 500.0) / 7.0);
    BoxDiamond d;
    ASSERT_EQ(BoxDiamondOf(25, 4, sp, t_PercentPointApproximation(0.025, 7), &d), 1);
    const double top = std::max(d.top, d.bottom);
    EXPECT_NEAR(top, 25 + 2.3646 * sp / 2, 0.05) << "t of 7 degrees at 2.5 %, to the approximation's accuracy";
    EXPECT_NE(At(2.5, top - 0.5), kBoxWhite) << "inside b's diamond near its top";
    EXPECT_EQ(At(2.5, top + 1.5), kBoxWhite) << "above b's diamond";
    EXPECT_EQ(At(2.2, top - 0.5), kBoxWhite) << "the diamond narrows to its top";
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);

    Choose(9, 1, 1, {0, 0, 0, 0}, {0, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0);

    // Without the data points the Y axis still holds every diamond: a's own spread is small
    // (3 standard errors reach 0.88) but the pooled deviation takes its diamond below −6.
    Choose(13, 1, 1, {0, 0, 0, 0}, {0, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("box-whisker-diamonds-without-points.png");
    ASSERT_EQ(BoxDiamondOf(3, 5, sp, t_PercentPointApproximation(0.025, 7), &d), 1);
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    AxisPropertyItem* y = viewer->drawing.currentAxis->GetLeftYAxis();
    EXPECT_LE(y->GetMin(), std::min(d.top, d.bottom));
    EXPECT_GE(y->GetMax(), 25 + 3 * std::sqrt(500.0 / 3) / 2) << "b's 3 standard errors";
    EXPECT_NE(At(1.5, std::min(d.top, d.bottom) + 0.5), kBoxWhite) << "a's diamond near its bottom";
}

// Columns of one value each leave N − k = 0: no diamond is drawn (nothing of infinite
// size either) and the chart still draws.
TEST_F(BoxWhiskerChartTest, DiamondsOfSingleValuesAreLeftOut)
{
    HeadlessWorksheet lone("Lone", {HeadlessColumn{"x", kBXSubNumbers, {"7", ""}}, HeadlessColumn{"y", kBXSubNumbers, {"", "9"}}});
    int made = 0;
    auto* single = static_cast<ViewerChartFamilies*>(MakeHeadlessViewerLayers({&lone}, &made, 900, 800));
    ASSERT_NE(single, nullptr);
    ASSERT_EQ(SetChartTypeThroughGridCell(single, 7, 5), 1);
    std::swap(viewer, single);
    Choose(13, 1, 1, {0, 0, 0, 0}, {0, 1});
    EXPECT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("box-whisker-single-values.png");
    ASSERT_NE(viewer->GetGraphicsPort(), nullptr);
    // The range runs from x's value to y's; inside it a diamond would cover the centres.
    EXPECT_EQ(At(1.5, 7.5), kBoxWhite) << "no diamond above x's mean";
    EXPECT_EQ(At(2.5, 8.5), kBoxWhite) << "no diamond below y's mean";
    std::swap(viewer, single);
    delete single;
}

// "Whisk:" 3 draws a value beyond the fences as an outlier marker and keeps it inside the
// Y range; the whisker stops at the fence.
TEST_F(BoxWhiskerChartTest, OutliersBeyondTheFencesAreMarkedInsideTheRange)
{
    Choose(1, 3, 1, {0, 0, 0, 0}, {3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("box-whisker-outlier.png");
    EXPECT_NE(At(1.5, 20), kBoxWhite) << "the outlier's marker";
    EXPECT_NE(At(1.5, 6.5), kBoxWhite) << "the whisker below the fence";
    EXPECT_EQ(At(1.5, 12), kBoxWhite) << "no whisker between the fence and the outlier";
}

// A redraw of unchanged data reads the values the view kept, with the statistics the first
// drawing worked out into them, and draws the same picture; a value typed into the
// worksheet is drawn at the next drawing: the outlier 20 typed as 12.
TEST_F(BoxWhiskerChartTest, RedrawsReadTheKeptValuesUntilAValueChanges)
{
    auto picture = [&] {
        std::vector<uint32_t> pixels;
        for (int v = 0; v < 800; v += 2)
            for (int h = 0; h < 900; h += 2) pixels.push_back(WindowPixel(h, v));
        return pixels;
    };
    Choose(1, 3, 1, {0, 0, 0, 0}, {3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<uint32_t> first = picture();
    EXPECT_EQ(At(1.5, 12), kBoxWhite);
    uint64_t reused = TheNumberOfReusedArrayBuilds();
    for (int redraw = 0; redraw < 2; redraw++) {
        viewer->InvalidateDrawingArea();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_TRUE(picture() == first) << "redraw " << redraw;
    }
    EXPECT_GT(TheNumberOfReusedArrayBuilds(), reused);
    reused = TheNumberOfReusedArrayBuilds();
    ASSERT_NE(source->GetVirtualDataBase()->GetDataSheet(0), nullptr);
    ASSERT_EQ(source->GetVirtualDataBase()->GetDataSheet(0)->SetValue(4L, "o", 12.0), 1);
    viewer->InvalidateDrawingArea();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused);
    EXPECT_NE(At(1.5, 12), kBoxWhite) << "the typed outlier's marker";
}
