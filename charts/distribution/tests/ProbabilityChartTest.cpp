// The normal probability chart 83: its scale, the hit list in variable and rank order, the
// theoretical line, titles and conditions, screen against print, and the by-group variant.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/distribution/ProbabilityCharts.h"
#include "charts/distribution/ProbabilityScale.h"
#include "foundation/numeric/Sorting.h"
#include "charts/line/tests/PrintAgreement.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// v = 1 … 10 in a shuffled order, w = 2 × v reversed, c constant, t text.
class ProbabilityChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        HeadlessColumn v{"v", kBXSubNumbers, {"3", "1", "4", "10", "5", "9", "2", "6", "8", "7"}};
        HeadlessColumn w{"w", kBXSubNumbers, {"20", "18", "16", "14", "12", "10", "8", "6", "4", "2"}};
        HeadlessColumn c{"c", kBXSubNumbers, {"5", "5", "5", "5", "5", "5", "5", "5", "5", "5"}};
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Probability", {v, w, c}));
        // Item 7 of the eighth chart-type button is chart 83.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 7), 1);
        ASSERT_EQ(viewer->chart.chartType, bxProbabilityChartID);
    }
    void Choose(int form, int theoretical, std::vector<long> variables)
    {
        SetPaletteValues(viewer, {}, {theoretical}, {form});
        ASSERT_EQ(SetSelectionLists(viewer, {variables}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(variables.empty() ? -1 : variables[0]), -1);
    }
    void Pixel(double x, double y, int* h, int* v) { viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, h, v); }
    uint32_t At(double x, double y)
    {
        int h = 0, v = 0;
        Pixel(x, y, &h, &v);
        return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF;
    }
};

}  // namespace

// P(0.5) = 50 and P(0.9999) = 99.99; the marks rise; the probability form places rank k of
// n at Blom's (k − 3/8) / (n + 1/4), the largest rank and a single value too, and leaves out
// only ranks beyond the scale's ends; the percent form leaves out none.
TEST(ProbabilityScaleTest, PositionsAndLeftOutRanks)
{
    EXPECT_DOUBLE_EQ(ProbabilityScalePosition(0.5), 50);
    EXPECT_DOUBLE_EQ(ProbabilityScalePosition(0.9999), 99.99);
    EXPECT_NEAR(ProbabilityScalePosition(0.0001), 0.01, 1e-3) << "the scale is near symmetric about 50";
    for (int i = 1; i < kProbabilityMarks; i++)
        EXPECT_LT(ProbabilityScalePosition(kProbabilityMarkPercents[i - 1] / 100),
                  ProbabilityScalePosition(kProbabilityMarkPercents[i] / 100));
    struct Case {
        int form;
        long k, n;
        bool plotted;
        double x;
    } cases[] = {
        {2, 10, 10, true, ProbabilityScalePosition(9.625 / 10.25)},
        {2, 1, 10, true, ProbabilityScalePosition(0.625 / 10.25)},
        {2, 1, 1, true, 50},
        {2, 2, 20000, false, 0},
        {2, 3, 20000, true, ProbabilityScalePosition(2.625 / 20000.25)},
        {2, 20000, 20000, false, 0},
        {1, 10, 10, true, 100},
        {1, 3, 10, true, 30},
        {1, 1, 1, true, 100},
    };
    for (const Case& c : cases) {
        double x = -1;
        EXPECT_EQ(ProbabilityChartX(c.form, c.k, c.n, &x), c.plotted) << c.form << " " << c.k << "/" << c.n;
        if (c.plotted) EXPECT_NEAR(x, c.x, 1e-3);
    }
}

// The ranks' order: the same value sequence as the foundation's index sort, ties included,
// with equal values in row order and NaN last, on the chart's path as well as directly.
TEST(ProbabilityScaleTest, OrderKeepsEqualValuesInRowOrder)
{
    const double small[] = {2, 1, 2, std::nan(""), 1, 2};
    int32_t order[6] = {};
    OrderProbabilityValues(small, order, 6);
    EXPECT_EQ(std::vector<int32_t>(order, order + 6), (std::vector<int32_t>{1, 4, 0, 2, 5, 3}));

    std::vector<double> tied(1000);
    for (size_t i = 0; i < tied.size(); i++) tied[i] = static_cast<double>((i * 7919) % 13);
    std::vector<int32_t> ours(tied.size()), foundation(tied.size());
    OrderProbabilityValues(tied.data(), ours.data(), 1000);
    SortDPFVectorIndex(tied.data(), foundation.data(), 1000);
    for (size_t k = 0; k < tied.size(); k++) {
        ASSERT_EQ(tied[static_cast<size_t>(ours[k])], tied[static_cast<size_t>(foundation[k])]) << k;
        if (k > 0 && tied[static_cast<size_t>(ours[k])] == tied[static_cast<size_t>(ours[k - 1])])
            ASSERT_GT(ours[k], ours[k - 1]) << "equal values in row order at " << k;
    }
}

// Two variables in the probability form: all ten points each, the largest value too,
// variable by variable in rank order, each at (P((k − 3/8) / 10.25), its k-th value) with
// its row: the sorted data, one point a value; in the percent form all ten at k × 10.
// Printing leaves the screen's list as it was.
TEST_F(ProbabilityChartTest, HitListHoldsEveryPlottedPointInVariableAndRankOrder)
{
    const double v[] = {3, 1, 4, 10, 5, 9, 2, 6, 8, 7};
    for (int form : {2, 1}) {
        SCOPED_TRACE(form);
        Choose(form, 1, {0, 1});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        const size_t per = 10;
        ASSERT_EQ(hits.size(), 2 * per);
        for (size_t k = 1; k <= per; k++) {
            const HitListEntry& e = hits[k - 1];
            ASSERT_GE(e.definedIndex, 0);
            ASSERT_LT(e.definedIndex, 10);
            EXPECT_DOUBLE_EQ(v[e.definedIndex], static_cast<double>(k)) << "rank " << k;
            EXPECT_EQ(e.objectIndex, e.definedIndex);
            int h = 0, pv = 0;
            Pixel(form == 2 ? ProbabilityScalePosition((k - 0.375) / 10.25) : k * 10.0, static_cast<double>(k), &h,
                  &pv);
            EXPECT_EQ(e.h, h);
            EXPECT_EQ(e.v, pv);
            // The second variable's rank k is 2k, in row 10 − k.
            EXPECT_EQ(hits[per + k - 1].definedIndex, static_cast<int32_t>(10 - k));
        }
        viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxProbabilityChartID)->print);
        EXPECT_EQ(ScreenHitList(viewer).size(), hits.size());
    }
}

// A selected row gets its ring at its rank's point and nowhere else: row 0 (v = 3) at
// rank 3.
TEST_F(ProbabilityChartTest, ASelectedRowIsRingedAtItsRank)
{
    Choose(2, 0, {0});
    SetSelectedRows(viewer, {});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* plain = ScreenPassImage(viewer);
    SetSelectedRows(viewer, {0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* ringed = ScreenPassImage(viewer);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(ringed, nullptr);
    int h = 0, v = 0;
    Pixel(ProbabilityScalePosition(2.625 / 10.25), 3, &h, &v);
    h += viewer->drawing.globalOffset[0];
    v += viewer->drawing.globalOffset[1];
    long near = 0, far = 0;
    const int width = cairo_image_surface_get_width(plain), height = cairo_image_surface_get_height(plain);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const auto at = [&](cairo_surface_t* s) {
                return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                         y * cairo_image_surface_get_stride(s))[x] & 0xFFFFFF;
            };
            if (at(plain) == at(ringed)) continue;
            (std::abs(x - h) <= 12 && std::abs(y - v) <= 12 ? near : far)++;
        }
    cairo_surface_destroy(plain);
    cairo_surface_destroy(ringed);
    EXPECT_GT(near, 0);
    EXPECT_EQ(far, 0);
    SetSelectedRows(viewer, {});
}

// The theoretical line runs through (P(0.0013), mean − 3 sd) and (P(0.9987), mean + 3 sd),
// so through (50, mean); check box 0 off draws none. The variable's own line and markers
// are off here so that only the theoretical line is inked. The titles follow the variables,
// and the upper title is the hidden placeholder.
TEST_F(ProbabilityChartTest, TheoreticalLineAndTitles)
{
    viewer->chart.lineType[0] = 25;
    viewer->chart.markersShown[0] = 0;
    viewer->chart.frameLineThickness = 3;
    const double mean = 5.5, sd = std::sqrt(82.5 / 9);
    Choose(2, 1, {0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("probability-theoretical.png").c_str());
    const double a = (6 * sd) / (ProbabilityScalePosition(0.9987) - ProbabilityScalePosition(0.0013));
    // Probed between the percent grid lines (30 at 42.95, 50, 80 at 61.31, 90 at 67.22).
    EXPECT_NE(At(46, mean - a * 4), 0xFFFFFFu);
    EXPECT_NE(At(64, mean + a * 14), 0xFFFFFFu);
    EXPECT_EQ(At(46, mean + 2), 0xFFFFFFu) << "nothing beside the line";
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    EXPECT_STREQ(axes->GetLeftYAxis()->GetPointerToTitle(), "Range of v");
    EXPECT_STREQ(axes->GetLowerXAxis()->GetPointerToTitle(), "Percent");
    EXPECT_STREQ(axes->GetUpperXAxis()->GetPointerToTitle(), "Not Editable: Placeholder for Normality Test");
    EXPECT_EQ(axes->GetUpperXAxis()->GetTitleState(), 0);
    EXPECT_EQ(axes->GetLowerXAxis()->GetMajorGridType(), kSolidGrid);
    EXPECT_EQ(viewer->chart.lineType[0], 25) << "the chart's own tables come back";

    Choose(2, 0, {0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(At(46, mean - a * 4), 0xFFFFFFu);

    Choose(2, 1, {0, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_STREQ(viewer->drawing.currentAxis->GetLeftYAxis()->GetPointerToTitle(), "Range of Selected Variables");
}

// No pick and no variability post their conditions on screen and nothing in print; a call
// without a viewer writes the family's tag.
TEST_F(ProbabilityChartTest, ConditionsShowOnScreenOnly)
{
    struct Case {
        std::vector<long> variables;
        const char* key;
    } cases[] = {{{}, "Bx_InsufficientSelections_Probability Chart"}, {{2}, "No_Data_Variability"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Choose(2, 1, c.variables);
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_TRUE(Posted(c.key));
        ExpectThePrintPostsNothing(bxProbabilityChartID);
    }
    ExpectTheEntryWritesItsTag(bxProbabilityChartID, "@ ent prob");
}

// Both forms with two variables, drawn on screen and printed into a PDF: the two agree over
// the pane.
TEST_F(ProbabilityChartTest, ScreenAndPrintAgree)
{
    viewer->chart.legendOn = 1;
    for (int form : {2, 1}) {
        SCOPED_TRACE(form);
        Choose(form, 1, {0, 1});
        const SeriesPrintAgreement a =
            DrawTheChartOnScreenAndInPrint(viewer, form == 2 ? "probability-form-2" : "probability-form-1");
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                ReviewPicturePath(form == 2 ? "probability-form-2.png" : "probability-form-1.png").c_str());
        EXPECT_TRUE(a.hitListKept);
        EXPECT_GT(a.inked, 500);
        EXPECT_LT(a.differing, a.inked / 5);
        EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    }
}

// The by-group variant keeps the variables' looks it finds and draws no theoretical line.
TEST_F(ProbabilityChartTest, TheByGroupVariantDrawsWithoutTheTheoreticalLine)
{
    viewer->chart.lineType[0] = 25;
    viewer->chart.markersShown[0] = 0;
    viewer->chart.frameLineThickness = 3;
    // The pass draws the chart without its line; the variant then draws over it with check
    // box 0 on.
    Choose(2, 0, {0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Choose(2, 1, {0});
    const double a = (6 * std::sqrt(82.5 / 9)) / (ProbabilityScalePosition(0.9987) - ProbabilityScalePosition(0.0013));
    NewProbabilityChartByGroupEntry(32, 0, nullptr, reinterpret_cast<SRefCon>(viewer));
    EXPECT_EQ(At(46, 5.5 - a * 4), 0xFFFFFFu);
    EXPECT_EQ(ScreenHitList(viewer).size(), 10u);
}
