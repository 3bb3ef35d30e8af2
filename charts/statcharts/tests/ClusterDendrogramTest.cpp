// The cluster dendrogram: the merge heights of the five dissimilarities against R, the rows
// and brackets of the tree walk, the user range rule; drawn through the viewer's passes with
// its rows, margin, pane messages, legends and print.
#include "charts/statcharts/ClusterDendrogram.h"

#include "charts/statcharts/tests/StatChartPrint.h"
#include "charts/statcharts/tests/oracle/ClusterDendrogramR.inc"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/statcharts/StatisticsCharts.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/text/FontDescription.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/multivariate/Covariance.h"
#include "numerics/multivariate/WeightedPairGroup.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace cluster_dendrogram_test {

using namespace cluster_dendrogram;

// The sorted merge heights of the weighted pair-group average over a variable-major matrix.
std::vector<double> Heights(std::vector<double> values, long n, long p, int measure, bool standardise)
{
    // Points x[k] at column k inside values, so with n = 10 and p = 3 the third variable starts at
    // element 20. Nothing is copied here; the pointers hold only as long as values does.
    std::vector<double*> x(static_cast<size_t>(p));
    for (long k = 0; k < p; ++k) x[k] = values.data() + k * n;
    // Works through x on the by-value copy of the caller's data, so the caller can pass the same
    // vector for the next measure and still get raw values.
    if (standardise) StandardDizeMatrix(x.data(), n, p);
    std::vector<double> cells(static_cast<size_t>(n * n));
    std::vector<double*> d(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) d[i] = cells.data() + i * n;
    FillTheDissimilarities(x.data(), n, p, measure, d.data());
    // One slot per object, although n objects merge only n - 1 times.
    std::vector<int32_t> keeps(static_cast<size_t>(n)), absorbs(static_cast<size_t>(n));
    std::vector<double> levels(static_cast<size_t>(n));
    int32_t* pairs[2] = {keeps.data(), absorbs.data()};
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_EQ(WeightedPairGroupAverage(d.data(), pairs, levels.data(), n, 1), 1);
    // Drops the unused last slot; left in, it would sort in among the real heights and shift the
    // comparison.
    levels.resize(static_cast<size_t>(n - 1));
    // Sorting makes the comparison independent of the order in which the clustering reports its
    // merges.
    std::sort(levels.begin(), levels.end());
    return levels;
}

TEST(ClusterDendrogramNumbers, MergeHeightsOfEveryMeasureMatchR)
{
    const std::vector<double> x(std::begin(kClusterX), std::end(kClusterX));
    const double* expected[5] = {kClusterHeightsMeasure1, kClusterHeightsMeasure2, kClusterHeightsMeasure3,
                                 kClusterHeightsMeasure4, kClusterHeightsMeasure5};
    // Rounds 1 to 5 are the raw measures. Round 6 is measure 1 over standardised variables; it has
    // its own expected array, since expected[5] would lie past the end.
    for (int measure = 1; measure <= 6; ++measure) {
        SCOPED_TRACE(measure);
        const bool standardised = measure == 6;
        const std::vector<double> h = Heights(x, 10, 3, standardised ? 1 : measure, standardised);
        const double* want = standardised ? kClusterHeightsStandardised : expected[measure - 1];
        // The tolerance is relative above 1 and absolute below it: a height of 250 may differ by
        // 2.5e-10, a height of 0.3 by 1e-12.
        for (size_t k = 0; k < h.size(); ++k) EXPECT_NEAR(h[k], want[k], 1e-12 * std::max(1.0, want[k])) << k;
    }
    // A stored measure outside the menu is Euclidean, title included.
    EXPECT_EQ(Heights(x, 10, 3, 9, false), Heights(x, 10, 3, 1, false));
    EXPECT_STREQ(DistanceTitle(0), "Euclidean Distance");
    // Over one variable every correlation is 0: everything joins at 1.
    EXPECT_EQ(Heights({1, 4, 2, 8}, 4, 1, kCorrelation, false), (std::vector<double>{1, 1, 1}));
}

TEST(ClusterDendrogramLayout, RowsAndBracketsFollowTheMergesByDistance)
{
    // Merge k joins cluster absorbs[k] into cluster keeps[k] at distances[k]. A cluster goes by
    // the object that keeps it, and rows is indexed by object, so its size is the number of
    // objects.
    struct Case {
        std::vector<int32_t> keeps, absorbs;
        std::vector<double> distances;
        std::vector<long> rows;
        std::vector<Bracket> brackets;
        long undrawn;
    };
    // In the first case object 0 takes row 0, then object 2 (joined at 1.0) row 1, object 4 (9.19)
    // row 2 and object 1 (9.68) row 3, with object 3, which 1 had absorbed, above it on row 4. A
    // bracket reads merge, distance, low row, high row; those of the bottom cluster come first,
    // then the one inside the cluster of 1.
    const Case cases[] = {
        // Five objects: 0 at the bottom, the clusters it absorbs above it by distance.
        {{0, 1, 0, 0},
         {2, 3, 4, 1},
         {1.0, 1.41, 9.19, 9.68},
         {0, 3, 1, 4, 2},
         {{0, 1.0, 0, 1}, {2, 9.19, 0, 2}, {3, 9.68, 0, 3}, {1, 1.41, 3, 4}},
         0},
        // Two objects: one bracket.
        {{0}, {1}, {2.5}, {0, 1}, {{0, 2.5, 0, 1}}, 0},
        // A merge of two objects the largest merge's cluster never reaches stays undrawn
        // and its objects keep row 0.
        {{0, 2, 0}, {1, 3, 1}, {1, 2, 3}, {0, 2, 0, 0}, {{0, 1, 0, 1}, {2, 3, 0, 2}}, 1},
    };
    for (const Case& c : cases) {
        // The object counts 5, 2 and 4 differ, so the trace tells the cases apart.
        SCOPED_TRACE(c.rows.size());
        Layout out;
        ASSERT_TRUE(LayOutTheTree(c.keeps.data(), c.absorbs.data(), c.distances.data(),
                                  static_cast<long>(c.rows.size()), &out));
        EXPECT_EQ(out.rows, c.rows);
        // Fatal, because the loop below indexes both vectors by the expected count.
        ASSERT_EQ(out.brackets.size(), c.brackets.size());
        for (size_t k = 0; k < c.brackets.size(); ++k) {
            EXPECT_EQ(out.brackets[k].merge, c.brackets[k].merge) << k;
            EXPECT_EQ(out.brackets[k].distance, c.brackets[k].distance) << k;
            EXPECT_EQ(out.brackets[k].lowRow, c.brackets[k].lowRow) << k;
            EXPECT_EQ(out.brackets[k].highRow, c.brackets[k].highRow) << k;
        }
        EXPECT_EQ(out.undrawn, c.undrawn);
    }
}

TEST(ClusterDendrogramLayout, AUserRangeMustHoldTheTreeInFewerThanFiftySteps)
{
    struct Case {
        double min, max, step;
        bool accepted;
    };
    // The tree reaches 9. A range from 0.5 cuts off its start and one up to 8 its end. Over 0 to
    // 10 a step of 0.2 makes exactly 50 steps and is refused, while 0.21 makes about 47.6 and
    // passes. A zero step and a NaN end are refused as well.
    const Case cases[] = {{0, 10, 1, true},   {-2, 12, 2, true},  {0.5, 10, 1, false}, {0, 8, 1, false},
                          {0, 10, 0, false},  {0, 10, 0.2, false}, {0, 10, 0.21, true}, {0, NAN, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(UserRangeIsAccepted(c.min, c.max, c.step, 9), c.accepted) << c.min << " " << c.max << " " << c.step;
}

HeadlessColumn Numbers(const char* name, std::vector<std::string> values)
{
    return HeadlessColumn{name, kBXSubNumbers, std::move(values)};
}

// Five objects whose merges are (0, 2), (1, 3), then {0, 2} with {1, 3}, then object 4: rows
// 0, 2, 1, 3, 4 for objects 0 to 4.
const std::vector<HeadlessColumn> kFiveObjects = {Numbers("A", {"0", "10", "1", "11", "30"}),
                                                  Numbers("B", {"0", "0", "0", "1", "0"})};
// Indexed by object, not by row. With measure 1 the merges come at 1, about 1.41, about 10.02 and
// about 24.51, which puts object 2 directly above object 0 and object 4 on top.
const long kFiveRows[5] = {0, 2, 1, 3, 4};

// Leaves each test with a viewer holding a dendrogram of the five objects, not yet drawn. A test
// changes settings or calls Make again, then runs the pass itself.
class ClusterDendrogramChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside a called function ends only that function; this wrapper ends
        // SetUp too, so Make never runs on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        Make(kFiveObjects);
    }
    // Builds a new viewer and sets every option again, so settings a test made before a second
    // call must be repeated after it. The list holds the column indexes of the variables to
    // cluster by.
    void Make(const std::vector<HeadlessColumn>& columns, std::vector<long> list = {0, 1})
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Objects", columns));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxHierClusterID);
        SetVariablePicks(viewer, 0, 1);
        ASSERT_EQ(SetSelectionLists(viewer, {list}), 1);
        // Element 0 switches the markers and element 1 holds the measure, counted from 1.
        viewer->chart.clusterOptions[0] = 1;
        viewer->chart.clusterOptions[1] = 1;
        viewer->chart.legendOn = 1;
        SetPaletteValues(viewer, {}, {1, 0, 0}, {1});
    }
    // The picture is for looking at only; its result is dropped so that no test depends on it.
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }
    // Returns the key of the chart's own message: the first with a known prefix, else the first
    // posted, "?" when a condition came without keys, and an empty string when nothing is posted.
    // The search is needed because other keys can stand before the chart's own.
    std::string PaneKey()
    {
        std::vector<std::string> keys;
        if (PostedPaneCondition(viewer, &keys) == PostedPane::None) return "";
        for (const std::string& k : keys)
            if (k.rfind("Draw", 0) == 0 || k.rfind("bx_", 0) == 0 || k.rfind("Bx_", 0) == 0) return k;
        return keys.empty() ? "?" : keys.front();
    }
};

TEST_F(ClusterDendrogramChartTest, EveryObjectHasItsRowAndTheMarkerMarginLeftOfTheTree)
{
    int zeroWithNames = 0;
    // Names on must come first: that round records the zero position which the round without names
    // is compared with.
    for (int names = 1; names >= 0; --names) {
        SCOPED_TRACE(names);
        viewer->chart.cluster->labelFont->SetShown(static_cast<uint8_t>(names));
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        Snapshot(names ? "cluster-dendrogram.png" : "cluster-dendrogram-no-names.png");
        EXPECT_EQ(PaneKey(), "");
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 5u);
        GraphicsPort* port = viewer->GetGraphicsPort();
        int zero = 0, unused = 0;
        port->GetIntegerCoordinates(0, 0, &zero, &unused);
        // The font has to be set before the width is measured, because the string width depends on
        // it.
        port->SetFont(viewer->chart.cluster->labelFont);
        // The marker margin is as wide as eight capital A's in the label font, and the markers sit
        // in its middle, half that width left of distance zero.
        const int half = port->GetStringWidth("AAAAAAAA") / 2;
        for (int i = 0; i < 5; ++i) {
            int h = 0, v = 0;
            port->GetIntegerCoordinates(0, static_cast<double>(kFiveRows[i]), &h, &v);
            EXPECT_EQ(hits[i].v, v) << i;
            // One pixel of slack covers the rounding of the halved width; the row position above
            // has to match exactly.
            EXPECT_NEAR(hits[i].h, zero - half, 1) << i;
            EXPECT_EQ(hits[i].definedIndex, i);
        }
        if (names)
            zeroWithNames = zero;
        else
            EXPECT_LT(zero, zeroWithNames);   // the margin lost the names' width
        EXPECT_TRUE(LegendDrawn(viewer, 0));
    }
}

TEST_F(ClusterDendrogramChartTest, UndefinedValuesLeaveTheirObjectOutOrReadAsZero)
{
    // Object 1 has no defined B. The third check value that Make sets is 0, so the object is left
    // out: four hits and a message.
    Make({Numbers("A", {"0", "10", "1", "11", "30"}), Numbers("B", {"0", "", "0", "1", "0"})});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), 4u);
    EXPECT_EQ(PaneKey(), "bx_SomeObjectsRemovedByCompactionInClusterMessage");
    Make({Numbers("A", {"0", "10", "1", "11", "30"}), Numbers("B", {"0", "", "0", "1", "0"})});
    // Turns on the third check value, which makes the undefined B count as zero. It must follow
    // Make, which resets it to 0.
    SetPaletteValues(viewer, {}, {1, 0, 1}, {1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), 5u);
    EXPECT_EQ(PaneKey(), "");
}

TEST_F(ClusterDendrogramChartTest, TooFewTooManyOrUnusableObjectsShowTheirPaneMessage)
{
    struct Case {
        std::vector<HeadlessColumn> columns;
        std::vector<long> list;
        const char* key;
    };
    // Enough objects to go over the chart's limit. The values run through 0 to 96 again and again,
    // so object 2000 gets 2000 % 97 = 60.
    std::vector<std::string> many(2001);
    for (size_t i = 0; i < many.size(); ++i) many[i] = std::to_string(i % 97);
    // The last case has usable columns but an empty selection list, so its message is about the
    // selection and not the data.
    const Case cases[] = {
        {{Numbers("A", {"1"}), Numbers("B", {"2"})}, {0, 1}, "DrawNoValidDataOrLessThen2Message"},
        {{Numbers("A", many), Numbers("B", many)}, {0, 1}, "DrawNoValidDataOrLargerThen1000Message"},
        {kFiveObjects, {}, "Bx_InsufficientSelections_Cluster Diagram"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Make(c.columns, c.list);
        // The pass reports 1 even when all it shows is a message, so the key and the empty hit
        // list are what tell the outcome.
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PaneKey(), c.key);
        EXPECT_TRUE(ScreenHitList(viewer).empty());
    }
}

TEST_F(ClusterDendrogramChartTest, IdenticalObjectsDrawNoTreeButTheLegend)
{
    // Three equal objects lie at distance 0 from each other, so every merge height is 0.
    Make({Numbers("A", {"3", "3", "3"}), Numbers("B", {"1", "1", "1"})});
    for (int markers = 0; markers <= 1; ++markers) {
        viewer->chart.clusterOptions[0] = markers;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_TRUE(ScreenHitList(viewer).empty());
        EXPECT_TRUE(LegendDrawn(viewer, 0)) << markers;
    }
}

TEST_F(ClusterDendrogramChartTest, TheSettingsReportCopiesTheMarkersSwitchAndTheMeasure)
{
    viewer->chart.paletteLayout = 50;
    // The reported values, 0 for the markers and 3 for the measure, both differ from the 1 and 1
    // that Make stored, so a report that copied nothing would fail here.
    int counts[5] = {0, 0, 0, 3, 0}, checks[5] = {0, 1, 0, 0, 0}, popUps[5] = {3, 0, 0, 0, 0};
    double sliders[5] = {};
    char floating[5] = {};
    viewer->NewSettingsHasOccured(-1, counts, sliders, floating, checks, popUps, -1);
    EXPECT_EQ(viewer->chart.clusterOptions[0], 0);
    EXPECT_EQ(viewer->chart.clusterOptions[1], 3);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("cluster-dendrogram-correlation.png");
    EXPECT_EQ(ScreenHitList(viewer).size(), 5u);
}

TEST_F(ClusterDendrogramChartTest, ThePrintAgreesWithTheScreenAndLeavesItsHitList)
{
    const SeriesPrintAgreement agreement = DrawTheChartOnScreenAndInPrint(viewer, "cluster-dendrogram-print");
    EXPECT_TRUE(agreement.hitListKept);
    // Asks for some ink first, since two blank drawings would agree as well.
    EXPECT_GT(agreement.inked, 100);
    // A few glyph-edge pixels of the names fall apart.
    EXPECT_LE(PrintInkDifferingFromTheScreen(viewer, "cluster-dendrogram-print.pdf"), 8);
}

// The pop-up values of this family's palettes are item numbers of these menus: one item per
// choice, in the order the charts read them.
TEST_F(ClusterDendrogramChartTest, TheFamilysPopUpMenusHoldOneItemPerChoice)
{
    // Pairs a menu with its number of items and the text of item 1. An added, removed or reordered
    // item would change what a stored pop-up value selects.
    struct Case {
        int16_t id;
        uint16_t items;
        const char* first;
    } cases[] = {{4004, 5, "Euclidean Distance"}, {4031, 3, "Difference (A - B)"}, {4071, 4, "No Limits"},
                 {4062, 2, "Probability Scale"},   {4063, 3, "X Only"},             {4064, 3, "No Objects"},
                 {4067, 3, "One Curve"},           {4072, 2, "Pearson's Correlation"}};
    for (const Case& c : cases) {
        MenuRef menu = GetMenu(c.id);
        ASSERT_NE(menu, nullptr) << c.id;
        EXPECT_EQ(CountMenuItems(menu), c.items) << c.id;
        // Menu items count from 1, as the stored pop-up values do.
        const char* text = GetMenuItemTextUTF8(menu, 1);
        EXPECT_STREQ(text ? text : "", c.first) << c.id;
        DisposeMenu(menu);
    }
}

// Extreme values and measures past the menu: each drawing ends.
TEST_F(ClusterDendrogramChartTest, ExtremeValuesAndSettingsPastTheMenuDrawWithoutFault)
{
    // The difference of 1e308 and -1e308 is beyond the largest double and becomes infinite, while
    // the square of 1e-300 underflows to 0.
    Make({Numbers("A", {"1e308", "-1e308", "1e-300", "5", "5"}), Numbers("B", {"-1e308", "1e308", "0", "5", "-5"})});
    // Measures 0 and 6 lie just outside the menu's 1 to 5. The two low bits of boxes drive the
    // first two check values: 2 gives 0 and 1. That makes 28 combinations, each drawn on screen
    // and printed.
    for (int measure = 0; measure <= 6; ++measure)
        for (int boxes = 0; boxes < 4; ++boxes) {
            viewer->chart.clusterOptions[1] = measure;
            viewer->chart.clusterOptions[0] = boxes & 1;
            SetPaletteValues(viewer, {}, {boxes & 1, boxes >> 1, 0}, {1});
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            // Nothing is compared after the print; the test asks only that it returns.
            viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxHierClusterID)->print);
        }
}

}  // namespace cluster_dendrogram_test
