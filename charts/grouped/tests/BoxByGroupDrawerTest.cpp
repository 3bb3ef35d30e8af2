// The box-and-whisker drawer by group, drawn through chart 84: the figures of each cell at
// its place and in its group's look, the category axis with its group separators, the
// proportional widths, the per-group diamonds, the data points in the hit list, the group
// legend and its names, and printing that leaves the screen's state alone.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/distribution/BoxFigures.h"
#include "charts/common/tests/LocalMarkerRows.h"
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

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace grouped_box_drawer_test {
namespace {

// v and w both hold 1 … 8 in category A and 1 … 5 in category B of g: per cell A the median
// 4.5, quartiles 2.5 and 6.5 and fences −3.5 and 12.5; per cell B 3, 2 and 4, fences −1
// and 7. Cells: v/A at 1.5, v/B at 2.5, w/A at 3.5, w/B at 4.5; the groups part at 3.
class BoxByGroupDrawerTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        std::vector<std::string> values, groups;
        for (int i = 1; i <= 8; i++) values.push_back(std::to_string(i)), groups.push_back("A");
        for (int i = 1; i <= 5; i++) values.push_back(std::to_string(i)), groups.push_back("B");
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Grouped", {{"v", kBXSubNumbers, values},
                                                          {"w", kBXSubNumbers, values},
                                                          {"g", kBXSubText, groups}}));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 6), 1);
        ASSERT_EQ(viewer->chart.chartType, bxBoxAndWhiskerByGroup);
        viewer->chart.boxColour[0] = kFillV;
        viewer->chart.boxColour[1] = kFillW;
        for (int i = 0; i < 2; i++) {
            viewer->chart.boxFlags[1][i] = 1;
            viewer->chart.boxByte[i] = 0;
        }
        viewer->chart.legendOn = 0;
    }
    // "Type:", "Whisk:", "Add:" and the five check boxes over the variables, grouped by g.
    void Choose(int type, int whisk, int add, std::initializer_list<int> boxes, std::vector<long> variables = {0, 1})
    {
        SetPaletteValues(viewer, {}, boxes, {type, whisk, add, 2});
        ASSERT_EQ(SetSelectionLists(viewer, {variables, {2}}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(variables[0]), 2);
    }
    void Snapshot(const char* name)
    {
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str());
    }
    static constexpr RGBColor kFillV{52000, 56000, 65535};
    static constexpr RGBColor kFillW{65535, 52000, 40000};
};

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kPixelV = 0xCBDAFF;
constexpr uint32_t kPixelW = 0xFFCB9C;

}  // namespace

// Plain boxes span each cell's quartiles in its group's fill; the fence whiskers run beyond
// the data; the groups are parted by a solid line at 3 unless check box 4 removes it.
TEST_F(BoxByGroupDrawerTest, BoxesStandAtTheirCellsInTheirGroupsLook)
{
    Choose(1, 2, 1, {0, 0, 0, 0, 0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("grouped-box-plain.png");
    EXPECT_EQ(ReadLog().find("Plot failed"), std::string::npos);
    struct Probe {
        double x, y;
        uint32_t colour;
        const char* what;
    } probes[] = {
        {1.25, 3.0, kPixelV, "v/A inside its quartiles"},
        {1.25, 6.0, kPixelV, "v/A up to 6.5"},
        {1.25, 7.0, kWhite, "v/A above its upper quartile"},
        {1.25, 2.2, kWhite, "v/A below its lower quartile"},
        {2.25, 3.5, kPixelV, "v/B inside 2 … 4"},
        {2.25, 4.6, kWhite, "v/B above 4"},
        {3.25, 3.0, kPixelW, "w/A in the second group's fill"},
        {4.25, 3.5, kPixelW, "w/B"},
        {1.95, 4.0, kWhite, "between the bodies of v/A and v/B"},
    };
    for (const Probe& p : probes) EXPECT_EQ(At(p.x, p.y), p.colour) << p.what;
    EXPECT_NE(At(1.5, 11.5), kWhite) << "v/A's whisker runs on to the fence 12.5";
    EXPECT_NE(At(1.5, -3.0), kWhite) << "and down to −3.5";
    EXPECT_EQ(At(1.5, 13.2), kWhite) << "nothing beyond the cap";
    EXPECT_NE(At(2.5, 6.5), kWhite) << "v/B's whisker to 7";
    EXPECT_EQ(At(2.5, 8.0), kWhite);
    EXPECT_NE(At(3.0, 9.0), kWhite) << "the group separator";
    EXPECT_EQ(At(2.0, 9.0), kWhite) << "no line between the cells of one group";

    Choose(1, 2, 1, {0, 0, 0, 0, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(At(3.0, 9.0), kWhite) << "check box 4 removes the separator";
}

// The notched box narrows to its waist at the median; the 5–95 box spans Q(1/20) to
// Q(19/20); bars stand from 0 to the mean; proportional widths (one variable) make the cell
// of 8 values 1.23 wide and the cell of 5 values 0.77.
TEST_F(BoxByGroupDrawerTest, NotchesPercentilesBarsAndWidthsFollowTheCells)
{
    Choose(2, 1, 1, {0, 0, 0, 0, 0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("grouped-box-notched.png");
    EXPECT_EQ(At(1.15, 4.5), kWhite) << "the waist at (xL + 0.2, 4.5)";
    EXPECT_EQ(At(1.25, 3.0), kPixelV) << "the body below the waist";

    Choose(4, 1, 1, {0, 0, 0, 0, 0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("grouped-box-percentile.png");
    EXPECT_EQ(At(1.25, 1.8), kPixelV) << "Q(1/20) of 1 … 8 is 1";
    EXPECT_EQ(At(1.25, 7.8), kPixelV) << "Q(19/20) is 8";

    Choose(5, 1, 1, {0, 0, 0, 0, 0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("grouped-box-mean-bars.png");
    EXPECT_EQ(At(1.25, 4.0), kPixelV) << "the mean bar of v/A up to 4.5";
    EXPECT_EQ(At(1.25, 4.8), kWhite);
    EXPECT_EQ(At(2.25, 2.5), kPixelV) << "v/B up to 3";
    EXPECT_EQ(At(2.25, 3.6), kWhite);

    Choose(1, 1, 1, {0, 0, 0, 1, 0}, {0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("grouped-box-proportional.png");
    const double w0 = 8.0 / 13 * 2, w1 = 5.0 / 13 * 2;
    const double c0 = 1 + w0 / 2, c1 = 1 + w0 + w1 / 2;
    EXPECT_EQ(At(c0 + 0.38 * w0, 4.0), kPixelV) << "the wider cell's body";
    EXPECT_EQ(At(c0 + 0.45 * w0, 4.0), kWhite);
    EXPECT_EQ(At(c1 - 0.38 * w1, 3.5), kPixelV) << "the narrower cell's body";
    EXPECT_EQ(At(c1 - 0.45 * w1, 3.5), kWhite);
}

// Diamonds take their group's pooled error: 1 … 8 and 1 … 5 give a diamond around each mean;
// a group whose count does not exceed its categories has no degrees of freedom and gets no
// diamond (nor a division by zero).
TEST_F(BoxByGroupDrawerTest, DiamondsNeedDegreesOfFreedomInTheirGroup)
{
    Choose(13, 1, 1, {0, 0, 0, 0, 0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("grouped-box-diamonds.png");
    EXPECT_EQ(At(1.5, 5.0), kPixelV) << "v/A's diamond around 4.5";
    EXPECT_EQ(At(3.5, 4.0), kPixelW) << "w/A's diamond around 4.5";

    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("One each", {{"v", kBXSubNumbers, {"1", "3"}},
                                                       {"g", kBXSubText, {"A", "B"}}}));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 6), 1);
    viewer->chart.boxColour[0] = kFillV;
    viewer->chart.boxFlags[1][0] = 1;
    SetPaletteValues(viewer, {}, {0, 0, 0, 0, 0}, {13, 1, 1, 2});
    ASSERT_EQ(SetSelectionLists(viewer, {{0}, {1}}), 1);
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_NE(At(1.5, 1.0), kPixelV) << "no diamond for one value in a group of two cells";
}

// With the points off the Y range is the diamonds' own, and it holds the diamond of every
// cell, each sized by its group's pooled deviation and t: here w's cells, of a wide spread
// in A and few values in B, pool a deviation the chart's other group does not share.
TEST_F(BoxByGroupDrawerTest, TheRangeHoldsEveryCellsDiamondWithThePointsOff)
{
    const std::vector<std::vector<double>> v = {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2}};
    const std::vector<std::vector<double>> w = {{0, 100, 0, 100, 0, 100, 0, 100}, {190, 190}};
    std::vector<std::string> vs, ws, gs;
    for (int c = 0; c < 2; c++)
        for (size_t i = 0; i < v[c].size(); i++) {
            vs.push_back(std::to_string(v[c][i]));
            ws.push_back(std::to_string(w[c][i]));
            gs.push_back(c == 0 ? "A" : "B");
        }
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Spread", {{"v", kBXSubNumbers, vs}, {"w", kBXSubNumbers, ws}, {"g", kBXSubText, gs}}));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 6), 1);
    viewer->chart.legendOn = 0;
    Choose(13, 1, 1, {0, 0, 0, 0, 0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("grouped-box-diamonds-in-range.png");
    AxisPropertyItem* y = viewer->drawing.currentAxis ? viewer->drawing.currentAxis->GetLeftYAxis() : nullptr;
    ASSERT_NE(y, nullptr);
    for (const auto* group : {&v, &w}) {
        const std::vector<std::vector<double>>& cells = *group;
        const std::vector<long> counts = {static_cast<long>(cells[0].size()), static_cast<long>(cells[1].size())};
        std::vector<std::vector<double>> padded = cells;   // a column of every row, its first values counted
        for (auto& p : padded) p.resize(8, UNDEFINED_VALUE);
        std::vector<double*> arrays = {padded[0].data(), padded[1].data()};
        double sd = 0, t = 0;
        ASSERT_EQ(BoxDiamondSpread(arrays.data(), 2, 8, counts, &sd, &t), 1);
        for (const auto& cell : cells) {
            double mean = 0;
            for (double x : cell) mean += x;
            mean /= static_cast<double>(cell.size());
            BoxDiamond d;
            ASSERT_EQ(BoxDiamondOf(mean, static_cast<long>(cell.size()), sd, t, &d), 1);
            EXPECT_LE(std::max(d.top, d.bottom), y->GetMax()) << "a diamond around " << mean << " reaches past the top";
            EXPECT_GE(std::min(d.top, d.bottom), y->GetMin()) << "a diamond around " << mean << " reaches past the bottom";
        }
    }
}

// Without the points a redraw of unchanged data reads the split the view kept and draws
// the same picture; a value typed into the worksheet is drawn at the next drawing. Two rows
// of one value each still make figures: the rows count, not the largest cell's values.
TEST_F(BoxByGroupDrawerTest, RedrawsReadTheKeptSplitUntilAValueChanges)
{
    auto picture = [&] {
        std::vector<uint32_t> pixels;
        for (int v = 0; v < 800; v += 2)
            for (int h = 0; h < 900; h += 2) pixels.push_back(WindowPixel(h, v));
        return pixels;
    };
    // The boxes, the bars with their standard errors and the diamonds (their statistics
    // kept with the split), each drawn afresh and then from the kept split.
    const int types[][2] = {{5, 2}, {13, 1}, {1, 1}};
    uint64_t reused = 0;
    for (const auto& [type, add] : types) {
        SCOPED_TRACE(type);
        Choose(type, 2, add, {0, 0, 0, 0, 0});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<uint32_t> first = picture();
        viewer->InvalidateDrawingArea();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        reused = TheNumberOfReusedArrayBuilds();
        viewer->InvalidateDrawingArea();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 1);
        reused = TheNumberOfReusedArrayBuilds();
        EXPECT_TRUE(picture() == first) << "the kept split draws what the first drawing drew";
    }
    EXPECT_EQ(At(1.25, 7.0), kWhite) << "v/A's upper quartile 6.5";
    // v's first row, 1 in A, typed as 20: A's upper quartile becomes 7.5.
    ASSERT_NE(source->GetVirtualDataBase()->GetDataSheet(0), nullptr);
    ASSERT_EQ(source->GetVirtualDataBase()->GetDataSheet(0)->SetValue(0L, "v", 20.0), 1);
    viewer->InvalidateDrawingArea();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused);
    EXPECT_EQ(At(1.25, 7.0), kPixelV) << "the typed value is drawn";

    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("One each", {{"v", kBXSubNumbers, {"1", "3"}},
                                                       {"g", kBXSubText, {"A", "B"}}}));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 6), 1);
    viewer->chart.boxColour[0] = kFillV;
    viewer->chart.boxFlags[1][0] = 1;
    viewer->chart.boxByte[0] = 0;
    viewer->chart.legendOn = 0;
    SetPaletteValues(viewer, {}, {0, 0, 0, 0, 0}, {5, 1, 1, 2});
    ASSERT_EQ(SetSelectionLists(viewer, {{0}, {1}}), 1);
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(At(2.5, 2.0), kPixelV) << "B's bar up to its mean 3";
    EXPECT_EQ(At(1.5, 2.0), kWhite) << "above A's bar, which ends at 1";
}

// With data points every defined value is a hit-list entry at its cell, in its row; with
// the legend on and points off the group legend is drawn and names the groups for the
// legend clicks; a line form draws no legend and clears the flag. Printing keeps the
// screen's hit list and names.
TEST_F(BoxByGroupDrawerTest, DataPointsHitListAndGroupLegend)
{
    Choose(1, 1, 1, {0, 1, 0, 0, 0});
    viewer->chart.legendOn = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("grouped-box-points.png");
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 26u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    int h = 0, v = 0;
    port->GetIntegerCoordinates(4.5, 5, &h, &v);
    bool found = false;
    for (const HitListEntry& e : hits) found |= e.h == h && e.v == v && e.objectIndex == 12;
    EXPECT_TRUE(found) << "row 12 (w = 5 in B) at (4.5, 5)";

    Choose(1, 1, 1, {0, 0, 0, 0, 0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("grouped-box-legend.png");
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    SearchableBxNamedObjectList* names = viewer->window.legendNames[1];
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->Howmany(), 2);
    EXPECT_STREQ(names->GetPointerToTextAbsolutePos(0), "v");
    EXPECT_STREQ(names->GetPointerToTextAbsolutePos(1), "w");
    const longRect legend = viewer->chart.legendRect[0];
    EXPECT_GT(legend.right, legend.left);
    EXPECT_GT(legend.bottom, legend.top);

    ExpectTheScreenAndPrintToAgree(viewer, "grouped-box");
    names = viewer->window.legendNames[1];
    const std::string pdf = ReviewPicturePath("grouped-box-again.pdf");
    ASSERT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), 900, 800), 1);
    EXPECT_EQ(viewer->window.legendNames[1], names) << "the print leaves the legend clicks' names";
    ASSERT_EQ(names->Howmany(), 2);

    Choose(9, 1, 2, {0, 0, 0, 0, 0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("grouped-box-mean-line.png");
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 0);
}

// With local markers the points' legend lists the marker groups, named by the chart's legend
// grouping variable as the worksheet shows it (g's texts), as the scatter names them.
TEST_F(BoxByGroupDrawerTest, TheLocalMarkerGroupsOfThePointsAreNamedByTheirGroupingVariable)
{
    Choose(1, 1, 1, {0, 1, 0, 0, 0});
    ASSERT_EQ(GiveTheRowsLocalMarkers(viewer, [](long r) { return r < 8 ? RGBColor{65535, 0, 0} : RGBColor{0, 0, 65535}; }),
              13);
    viewer->chart.legendOn = 1;
    viewer->mirrors.markerGroupVariable = 2;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("grouped-box-points-group-names.png");
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    SearchableBxNamedObjectList* names = viewer->chart.localMarkers[0];
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->Howmany(), 2);
    EXPECT_STREQ(names->GetPointerToTextAbsolutePos(0), "A");
    EXPECT_STREQ(names->GetPointerToTextAbsolutePos(1), "B");
}

// The category axis puts the X axes' states back (minor ticks and grids left at none) and
// titles the axis with the grouping variable's name, once, in the middle.
TEST_F(BoxByGroupDrawerTest, TheCategoryAxisPutsTheAxisStatesBackAndTitlesIt)
{
    Choose(1, 1, 1, {0, 0, 0, 0, 0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    AxisPropertyItem* lower = viewer->drawing.currentAxis->GetLowerXAxis();
    const AxisTickType major = lower->GetMajorTickType();
    const int label = lower->GetLabelState();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    lower = viewer->drawing.currentAxis->GetLowerXAxis();
    EXPECT_EQ(lower->GetMajorTickType(), major);
    EXPECT_EQ(lower->GetMinorTickType(), kNoTicks);
    EXPECT_EQ(lower->GetMinorGridType(), kNoGrid);
    EXPECT_EQ(lower->GetLabelState(), label);
    EXPECT_STREQ(lower->GetPointerToTitle(), "g");

    // Ink in a band under the category labels, at world x.
    auto inkUnder = [&](double x) {
        GraphicsPort* port = viewer->GetGraphicsPort();
        int h = 0, v = 0;
        port->GetIntegerCoordinates(x, viewer->drawing.currentAxis->GetLeftYAxis()->GetMin(), &h, &v);
        long ink = 0;
        for (int dv = 18; dv < 40; dv++)
            for (int dh = -6; dh <= 6; dh++)
                ink += (ProbePortPixel(viewer->GetBaseWindowPort(), h + dh, v + dv) & 0xFF) < 0x80;
        return ink;
    };
    EXPECT_GT(inkUnder(3.0), 0) << "the axis title in the middle";
    EXPECT_EQ(inkUnder(2.0), 0);
}

// The category line (type 14) lays its cells on shared places, as the X range has only
// those: arranged by group (pop-up 3 at 2) each variable is a line across the categories A
// and B, medians 4.5 and 3; arranged by variable each category is a line across v and w; a
// single variable has one place, each category's median a dot on it. Every line and dot
// stays inside the plot frame (review pictures grouped-box-category-line-*.png).
TEST_F(BoxByGroupDrawerTest, TheCategoryLineSharesItsPlacesAmongTheGroups)
{
    struct Case {
        int arrangement;
        std::vector<long> variables;
        double xMax;
        std::vector<std::pair<double, double>> inked;   // points on the lines or dots
        const char* picture;
    } cases[] = {
        {2, {0, 1}, 3, {{1.5, 4.5}, {2.0, 3.75}, {2.5, 3}}, "grouped-box-category-line-by-group.png"},
        {1, {0, 1}, 3, {{2.0, 4.5}, {2.0, 3}}, "grouped-box-category-line-by-variable.png"},
        {2, {0}, 2, {{1.5, 4.5}, {1.5, 3}}, "grouped-box-category-line-one-variable.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        SetPaletteValues(viewer, {}, {0, 0, 0, 0, 0}, {14, 1, 1, c.arrangement});
        ASSERT_EQ(SetSelectionLists(viewer, {c.variables, {2}}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(c.variables[0]), 2);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        Snapshot(c.picture);
        AxisPropertyItem* x = viewer->drawing.currentAxis->GetLowerXAxis();
        AxisPropertyItem* y = viewer->drawing.currentAxis->GetLeftYAxis();
        ASSERT_DOUBLE_EQ(x->GetMax(), c.xMax);
        GraphicsPort* port = viewer->GetGraphicsPort();
        const auto inkedNear = [&](double wx, double wy) {
            int h = 0, v = 0;
            port->GetIntegerCoordinates(wx, wy, &h, &v);
            for (int dh = -2; dh <= 2; dh++)
                for (int dv = -2; dv <= 2; dv++)
                    if ((ProbePortPixel(viewer->GetBaseWindowPort(), h + dh, v + dv) & 0xFF) < 0xE0) return true;
            return false;
        };
        for (const auto& [wx, wy] : c.inked) EXPECT_TRUE(inkedNear(wx, wy)) << wx << ", " << wy;
        int right = 0, top = 0, bottom = 0, h = 0;
        port->GetIntegerCoordinates(x->GetMax(), y->GetMax(), &right, &top);
        port->GetIntegerCoordinates(x->GetMax(), y->GetMin(), &h, &bottom);
        long outside = 0;
        for (int dh = right + 3; dh < right + 140; dh++)
            for (int v = top + 3; v < bottom - 3; v++)
                outside += (ProbePortPixel(viewer->GetBaseWindowPort(), dh, v) & 0xFF) < 0xE0;
        EXPECT_EQ(outside, 0) << "drawn right of the plot frame";
    }
}

}  // namespace grouped_box_drawer_test
