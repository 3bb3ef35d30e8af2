// The box-and-whisker chart 135 by two split groups: its cells (first group major, the empty
// combination kept in its place), the Y range each style needs, its checks and conditions,
// the groups named by the first group's categories, and printing against the screen.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/grouped/GroupedCharts.h"
#include "charts/grouped/TwoGroupBoxRange.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/KeptArrayBuilds.h"
#include "model/worksheet/DataSheet.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace two_group_box_test {
namespace {

// x by f (A, B) and s (u, v, w): A-u 1 2 3, A-v 4 5, A-w 6 7 8, B-u 10 11, B-w 12 13 14; B-v
// has no rows. t is a text column.
class BoxByTwoGroupsChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        HeadlessColumn x{"x", kBXSubNumbers, {"1", "2", "3", "4", "5", "6", "7", "8", "10", "11", "12", "13", "14"}};
        HeadlessColumn f{"f", kBXSubText, {"A", "A", "A", "A", "A", "A", "A", "A", "B", "B", "B", "B", "B"}};
        HeadlessColumn s{"s", kBXSubText, {"u", "u", "u", "v", "v", "w", "w", "w", "u", "u", "w", "w", "w"}};
        HeadlessColumn t{"t", kBXSubText, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"}};
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Two groups", {x, f, s, t}));
        SetChartTypeByID(viewer, bx_2Way_Split_BW_BarEtc_Diagram);
        ASSERT_EQ(viewer->chart.chartType, bx_2Way_Split_BW_BarEtc_Diagram);
        viewer->chart.boxColour[0] = RGBColor{52000, 56000, 65535};
        viewer->chart.boxColour[1] = RGBColor{65535, 52000, 40000};
        for (int i = 0; i < 2; i++) viewer->chart.boxFlags[1][i] = 1, viewer->chart.boxByte[i] = 0;
        viewer->chart.legendOn = 0;
    }
    void Choose(int type, int whisk, int add, std::initializer_list<int> boxes, int32_t x = 0, int32_t y = 1,
                int32_t z = 2, int line = 1)
    {
        SetPaletteValues(viewer, {}, boxes, {type, whisk, add, line});
        SetVariablePicks(viewer, x, y, z);
    }
    double XMax() const { return viewer->drawing.currentAxis->GetLowerXAxis()->GetMax(); }
};

constexpr uint32_t kWhite = 0xFFFFFF;

BoxColumnSummary Cell(std::vector<double> values)
{
    BoxColumnSummary c;
    c.m = static_cast<long>(values.size());
    if (c.m == 0) return c;
    std::vector<int32_t> index(values.size());
    for (size_t i = 0; i < index.size(); i++) index[i] = static_cast<int32_t>(i);
    BoxQuantilesOf(values.data(), index.data(), static_cast<int32_t>(c.m), &c.quantiles);
    double sum = 0, squares = 0;
    c.minimum = values[0], c.maximum = values[0];
    for (double v : values) sum += v, c.minimum = std::min(c.minimum, v), c.maximum = std::max(c.maximum, v);
    c.mean = sum / static_cast<double>(c.m);
    for (double v : values) squares += (v - c.mean) * (v - c.mean);
    c.standardDeviation = c.m > 1 ? std::sqrt(squares / static_cast<double>(c.m - 1)) : UNDEFINED_VALUE;
    c.standardError = c.m > 1 ? c.standardDeviation / std::sqrt(static_cast<double>(c.m)) : UNDEFINED_VALUE;
    return c;
}

}  // namespace

// The style of each "Type:" value, and the range each style takes before rounding.
TEST(TwoGroupBoxRangeTest, EachStyleTakesItsOwnRange)
{
    const int styles[16] = {1, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 7, 13};
    for (int type = 0; type <= 15; type++) EXPECT_EQ(TwoGroupBoxStyleOfType(type), styles[type]) << type;

    // Means of 10, 15 and 20 (each cell 1 apart around it), an empty cell among them.
    const std::vector<BoxColumnSummary> means = {Cell({9, 11}), Cell({}), Cell({14, 16}), Cell({19, 21})};
    const std::vector<BoxColumnSummary> negative = {Cell({-9, -5}), Cell({-3, -2})};
    const std::vector<BoxColumnSummary> boxes = {Cell({1, 2, 3, 4, 5, 6, 7, 8}), Cell({1, 2, 3, 4, 5})};
    const std::vector<BoxColumnSummary> single = {Cell({7}), Cell({1, 3})};
    struct Case {
        const char* what;
        const std::vector<BoxColumnSummary>* cells;
        int style;
        bool line;
        int whisk, add;
        bool all;
        double low, high;
        bool failed;
    } cases[] = {
        {"mean bars from zero", &means, 3, false, 1, 1, false, 0, 20, false},
        {"the mean line without zero", &means, 7, false, 1, 1, false, 10, 20, false},
        {"maxima bars of negatives end at 0", &negative, 4, false, 1, 1, false, -5, 0, false},
        {"medians", &means, 10, false, 1, 1, false, 10, 20, false},
        {"the category line takes the medians", &means, 7, true, 1, 2, false, 10, 20, false},
        {"kind 2 narrows to the first cell's fences", &boxes, 1, false, 2, 1, false, -3.5, 12.5, false},
        {"kind 3 marks outliers: the data extent stays", &boxes, 1, false, 3, 1, false, -3.5, 12.5, false},
        {"kind 4 narrows to the first cell's deciles", &boxes, 1, false, 4, 1, false, 1, 8, false},
        {"all points keep the data extent", &boxes, 1, false, 4, 1, true, 1, 8, false},
        {"an empty cell stops no mean", &means, 3, false, 1, 2, false, 0, 20 + 1.1 * 1, false},
        {"an empty cell fails the whiskers", &means, 1, false, 2, 1, false, 6, 24, true},
        {"one value: no interval with an error", &single, 7, false, 1, 2, false, 0.9, 7, false},
        {"one value: the mean alone without", &single, 7, false, 1, 1, false, 2, 7, false},
        {"style 13: the data extent", &boxes, 13, false, 1, 1, false, 1, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TwoGroupBoxRange r = TwoGroupBoxYRange(*c.cells, c.style, c.line, c.whisk, c.add, c.all, 1.1);
        EXPECT_NEAR(r.low, c.low, 1e-9);
        EXPECT_NEAR(r.high, c.high, 1e-9);
        EXPECT_EQ(r.statisticsFailed, c.failed);
    }
}

// Six cells A-u … B-w stand at 1.5 to 6.5 over X to 7, in their first group's fill; the
// empty B-v draws nothing; with the fence whiskers the empty cell posts condition 11 and
// the chart is drawn all the same. The group legend names A and B.
TEST_F(BoxByTwoGroupsChartTest, CellsStandInFirstGroupMajorOrder)
{
    Choose(1, 2, 1, {0, 0, 0, 0});
    viewer->chart.legendOn = 1;
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("two-group-box.png").c_str());
    EXPECT_TRUE(Posted("Insufficient Data for Statistics"));
    EXPECT_DOUBLE_EQ(XMax(), 7);
    EXPECT_EQ(ReadLog().find("Plot failed"), std::string::npos);
    const uint32_t a = 0xCBDAFF, b = 0xFFCB9C;
    EXPECT_EQ(At(1.25, 2.2), a) << "A-u around its median 2";
    EXPECT_EQ(At(3.25, 7.2), a) << "A-w around 7";
    EXPECT_EQ(At(4.25, 10.2), b) << "B-u in B's fill";
    EXPECT_EQ(At(6.25, 13.2), b) << "B-w around 13";
    for (double y : {2.0, 6.0, 10.0, 13.0}) EXPECT_EQ(At(5.25, y), kWhite) << "the empty B-v at " << y;
    SearchableBxNamedObjectList* names = viewer->window.legendNames[1];
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->Howmany(), 2);
    EXPECT_STREQ(names->GetPointerToTextAbsolutePos(0), "A");
    EXPECT_STREQ(names->GetPointerToTextAbsolutePos(1), "B");

    // With data points every row has its one entry; the print keeps them.
    Choose(1, 1, 1, {0, 1, 0, 0});
    const SeriesPrintAgreement p = DrawTheChartOnScreenAndInPrint(viewer, "two-group-box");
    EXPECT_EQ(ScreenHitList(viewer).size(), 13u);
    EXPECT_TRUE(p.hitListKept);
    EXPECT_GT(p.inked, 300);
    EXPECT_LT(p.differing, p.inked / 5);
}

// Without the points a redraw of unchanged data reads the split the view kept, with the
// statistics its earlier drawing worked out, and draws the same picture; a value typed
// into the worksheet is drawn at the next drawing.
TEST_F(BoxByTwoGroupsChartTest, RedrawsReadTheKeptSplitUntilAValueChanges)
{
    auto picture = [&] {
        std::vector<uint32_t> pixels;
        for (int v = 0; v < 800; v += 2)
            for (int h = 0; h < 900; h += 2) pixels.push_back(WindowPixel(h, v));
        return pixels;
    };
    const int types[][2] = {{5, 2}, {1, 1}};
    uint64_t reused = 0;
    for (const auto& [type, add] : types) {
        SCOPED_TRACE(type);
        Choose(type, 2, add, {0, 0, 0, 0});
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<uint32_t> first = picture();
        const bool posted = Posted("Insufficient Data for Statistics");
        viewer->InvalidateDrawingArea();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        reused = TheNumberOfReusedArrayBuilds();
        viewer->InvalidateDrawingArea();
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 1);
        reused = TheNumberOfReusedArrayBuilds();
        EXPECT_TRUE(picture() == first) << "the kept split draws what the first drawing drew";
        EXPECT_EQ(Posted("Insufficient Data for Statistics"), posted);
    }
    EXPECT_EQ(At(1.25, 4.5), kWhite) << "A-u's box ends below 3";
    // A-u's 1 typed as 9: its box (2, 3, 9) reaches up past 4.5.
    ASSERT_NE(source->GetVirtualDataBase()->GetDataSheet(0), nullptr);
    ASSERT_EQ(source->GetVirtualDataBase()->GetDataSheet(0)->SetValue(0L, "x", 9.0), 1);
    viewer->InvalidateDrawingArea();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused);
    EXPECT_EQ(At(1.25, 4.5), 0xCBDAFFu) << "the typed value is drawn";
}

// Missing or equal picks stop the chart with their conditions (nothing in print); a text
// value variable turns condition 1's text into the unusable-data one; with one first-group
// category the category line spans X to 2.
TEST_F(BoxByTwoGroupsChartTest, ChecksAndTheCategoryLineExtent)
{
    struct Case {
        int32_t x, y, z;
        const char* key;
    } cases[] = {
        {0, -1, 2,
         "Bx_InsufficientSelections_Clustered (2-Level) Box & Whisker, Box-Percentile, Diamond Mean Comparison and "
         "Univariate Bar & Line Plots"},
        {0, 1, 1, "AllSelectionsMustBeDifferentSelectionsMessage"},
        {0, 0, 2, "AllSelectionsMustBeDifferentSelectionsMessage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Choose(1, 1, 1, {0, 0, 0, 0}, c.x, c.y, c.z);
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_TRUE(Posted(c.key));
        ExpectThePrintPostsNothing(bx_2Way_Split_BW_BarEtc_Diagram);
    }
    Choose(1, 1, 1, {0, 0, 0, 0}, 3, 1, 2);
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("UnUsableDateOrTimeOrTextData"));

    // s first (u, v, w), f second: one line per s category over f.
    Choose(14, 1, 1, {0, 0, 0, 0}, 0, 2, 1, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_DOUBLE_EQ(XMax(), 3) << "pop-up 3 at 2: the second group's two categories";
    Choose(14, 1, 1, {0, 0, 0, 0}, 0, 2, 1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_DOUBLE_EQ(XMax(), 4) << "otherwise the first group's three";

    HeadlessColumn x{"x", kBXSubNumbers, {"1", "2", "3"}};
    HeadlessColumn f{"f", kBXSubText, {"A", "A", "A"}};
    HeadlessColumn s{"s", kBXSubText, {"u", "v", "v"}};
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("One first", {x, f, s}));
    SetChartTypeByID(viewer, bx_2Way_Split_BW_BarEtc_Diagram);
    Choose(14, 1, 1, {0, 0, 0, 0}, 0, 1, 2, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_DOUBLE_EQ(XMax(), 2);
}

// Cells of thousands of values are summarised without their values unless a figure reads
// them: the percentile outline and the mean marker are drawn from the values all the same.
// A-u and A-v each hold 4500 ones and 500 thousands: the box of ones, its fences at 1 and the
// thousands marked beyond them, the 5-95 box from 1 to 1000; the mean 100.9 alone in its band
// but for the mean marker.
TEST_F(BoxByTwoGroupsChartTest, FiguresThatReadTheValuesDrawThemOverLargeCells)
{
    std::vector<std::string> x, f, s;
    for (int i = 0; i < 10000; i++) {
        x.push_back(i % 20 < 2 ? "1000" : "1");
        f.push_back("A");
        s.push_back(i % 2 ? "v" : "u");
    }
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Large cells", {{"x", kBXSubNumbers, x}, {"f", kBXSubText, f},
                                                          {"s", kBXSubText, s}}));
    SetChartTypeByID(viewer, bx_2Way_Split_BW_BarEtc_Diagram);
    viewer->chart.boxColour[0] = RGBColor{52000, 56000, 65535};
    viewer->chart.boxFlags[1][0] = 1, viewer->chart.boxByte[0] = 0;
    viewer->chart.legendOn = 0;
    const uint32_t fill = 0xCBDAFF;
    // The pixels of the band from y0 to y1 around the first cell's centre line neither white
    // nor the box's fill.
    auto marked = [&](double x0, double x1, double y0, double y1) {
        int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
        GraphicsPort* port = viewer->GetGraphicsPort();
        if (!port) return -1;
        port->GetIntegerCoordinates(x0, y1, &h0, &v0);
        port->GetIntegerCoordinates(x1, y0, &h1, &v1);
        int count = 0;
        for (int v = v0; v <= v1; v++)
            for (int h = h0; h <= h1; h++) count += WindowPixel(h, v) != kWhite && WindowPixel(h, v) != fill;
        return count;
    };
    const struct {
        int type, meanMarker;
        bool markerDrawn;
    } cases[] = {{1, 0, false}, {1, 1, true}, {2, 1, true}, {4, 1, true}, {4, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << ", mean marker " << c.meanMarker);
        Choose(c.type, 3, 1, {c.meanMarker, 0, 0, 0}, 0, 1, 2);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(marked(1.4, 1.6, 60, 140) > 0, c.markerDrawn);
        EXPECT_EQ(marked(1.4, 1.6, 200, 900), 0) << "nothing else in the band";
    }
    // The percentile outline's shape is made of the cells' values: both cells filled.
    Choose(3, 3, 1, {0, 0, 0, 0}, 0, 1, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("two-group-box-large-cells.png").c_str());
    EXPECT_EQ(At(1.5, 500), fill);
    EXPECT_EQ(At(2.5, 500), fill);
    EXPECT_EQ(ReadLog().find("Plot failed"), std::string::npos);
}

}  // namespace two_group_box_test
