// The ROC chart and its summary table: curve points and areas against R's pROC (ties as
// diagonal steps), the standard errors and comparisons, the paired correlation against
// DeLong's; drawn through the viewer's passes with its hit list, pane messages, table
// requests and print.
#include "charts/statcharts/RocStatistics.h"

#include "charts/statcharts/tests/StatChartPrint.h"
#include "charts/statcharts/tests/oracle/RocR.inc"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/statcharts/StatisticsCharts.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace roc_test {

using namespace roc;

// Each stage calls BuildTheCurve and checks one rule of its result: points in ascending order of
// test value, one point per distinct value, pointOf leading from an object to its point, and a
// code that says why no curve was drawn.
TEST(RocCurves, PointsAndAreasFollowTheDrawnPolylineAsPROCHasThem)
{
    // The positives score 2 and 4, the negatives 1 and 3. A point counts the scores strictly above
    // its value: above 1 lie both positives and one of two negatives, so tpf is 1 and fpf 0.5;
    // above 4 lies nothing, so the last point is 0, 0.
    const double state[] = {0, 1, 0, 1}, test[] = {1, 2, 3, 4};
    struct Case {
        bool mirror;
        std::vector<double> fpf, tpf;
        double area;
    };
    // Mirroring swaps the roles of the states, so the fpf and tpf lists change places. Above 1
    // there are then both of the new negatives (2 and 4) and one of the two new positives (3),
    // which gives fpf 1 and tpf 0.5.
    const Case cases[] = {{false, {0.5, 0.5, 0, 0}, {1, 0.5, 0.5, 0}, kRocExampleAreas[0]},
                          {true, {1, 0.5, 0.5, 0}, {0.5, 0.5, 0, 0}, kRocExampleAreas[1]}};
    for (const Case& c : cases) {
        Curve curve;
        BuildTheCurve(test, state, 4, c.mirror, &curve);
        ASSERT_EQ(curve.code, kCurveDrawn);
        EXPECT_EQ(curve.fpf, c.fpf);
        EXPECT_EQ(curve.tpf, c.tpf);
        EXPECT_DOUBLE_EQ(curve.area, c.area);
    }
    // Tied scores: each run of equal values one point, its objects all on it.
    const long n = static_cast<long>(std::size(kRocState));
    const double* tests[2] = {kRocTest1, kRocTest2};
    for (int k = 0; k < 2; ++k) {
        Curve curve;
        BuildTheCurve(tests[k], kRocState, n, false, &curve);
        ASSERT_EQ(curve.code, kCurveDrawn);
        // Fewer points than objects shows that the fixture holds ties and that they were merged;
        // without ties the lookup through pointOf below would prove much less.
        EXPECT_LT(curve.values.size(), static_cast<size_t>(n));
        EXPECT_NEAR(curve.area, kRocAreas[k], 1e-12) << k;
        for (long i = 0; i < n; ++i) EXPECT_EQ(curve.values[curve.pointOf[i]], tests[k][i]);
    }
    // The tied fixture reversed, and with a NaN (sorted by the index sort): the same points,
    // each object on its own value's point.
    {
        std::vector<double> reversed(kRocTest1, kRocTest1 + n), states(kRocState, kRocState + n);
        std::reverse(reversed.begin(), reversed.end());
        std::reverse(states.begin(), states.end());
        Curve forward, backward;
        BuildTheCurve(kRocTest1, kRocState, n, false, &forward);
        BuildTheCurve(reversed.data(), states.data(), n, false, &backward);
        // Exact equality is meant, for the areas too: the order of the input rows must not reach
        // the points or the sums made from them.
        EXPECT_EQ(backward.values, forward.values);
        EXPECT_EQ(backward.positives, forward.positives);
        EXPECT_EQ(backward.tpf, forward.tpf);
        EXPECT_EQ(backward.fpf, forward.fpf);
        EXPECT_EQ(backward.area, forward.area);
        // Object i of the reversed data is object n - 1 - i of the original, so both must lead to
        // the same point.
        for (long i = 0; i < n; ++i) EXPECT_EQ(backward.pointOf[i], forward.pointOf[n - 1 - i]) << i;
        // The NaN goes last, at index n, and with a state of its own so that both arrays keep the
        // same length.
        reversed.push_back(std::nan(""));
        states.push_back(1);
        Curve withNaN;
        BuildTheCurve(reversed.data(), states.data(), n + 1, false, &withNaN);
        // The loop stops before index n because NaN is unequal to itself, so the comparison would
        // fail there even with a correct point.
        for (long i = 0; i < n; ++i) EXPECT_EQ(withNaN.values[withNaN.pointOf[i]], reversed[i]) << i;
    }
    Curve curve;
    // Both states are present but there are just two distinct scores, so the refusal comes from
    // the scores. The area must then be UNDEFINED_VALUE and not a number that looks real.
    const double two[] = {1, 1, 2, 2};
    BuildTheCurve(two, state, 4, false, &curve);
    EXPECT_EQ(curve.code, kTooFewDistinctValues);
    EXPECT_EQ(curve.area, UNDEFINED_VALUE);
    // The scores 1 to 4 are distinct enough here, so the missing negatives decide the code. The
    // curve still holds the previous refusal, which the call has to overwrite.
    const double allPositive[] = {1, 1, 1, 1};
    BuildTheCurve(test, allPositive, 4, false, &curve);
    EXPECT_EQ(curve.code, kNoPositivesOrNoNegatives);
}

// The result points into the vectors passed in and copies no data, so they must outlive each use
// of it. An empty second pair becomes null pointers with n2 zero, which is how a single curve is
// described. dataKind is left alone; a test that needs it sets it afterwards.
SummaryInput Input(double a1, double a2, int comparison, const std::vector<double>& t1,
                   const std::vector<double>& s1, const std::vector<double>& t2, const std::vector<double>& s2)
{
    SummaryInput in;
    in.a1 = a1;
    in.a2 = a2;
    in.comparison = comparison;
    in.test1 = t1.data();
    in.state1 = s1.data();
    in.n1 = static_cast<long>(t1.size());
    in.test2 = t2.empty() ? nullptr : t2.data();
    in.state2 = s2.empty() ? nullptr : s2.data();
    in.n2 = static_cast<long>(t2.size());
    in.name1 = "T1";
    in.name2 = "T2";
    return in;
}

// Takes the column first, then the row. A null table and a null cell text both read as an empty
// string, so a case that expects no table can be compared like the others.
std::string Cell(BXTableObjects* t, long c, long r)
{
    const char* s = t ? t->GetPointerToCellContent(c, r) : nullptr;
    return s ? s : "";
}

TEST(RocSummary, StandardErrorsAndTheUnpairedTestOfTwoSmallCurves)
{
    // The areas are given and not computed from these scores, so one data set with two positives
    // and two negatives can serve both curves.
    const std::vector<double> t{1, 2, 3, 4}, s{0, 1, 0, 1};
    const SummaryInput in = Input(0.875, 0.5, 1, t, s, t, s);
    const Summary r = SummariseTheAreas(in);
    ASSERT_EQ(r.kind, kUnpairedTable);
    EXPECT_NEAR(r.se1, 0.207707, 5e-7);
    EXPECT_NEAR(r.se2, 0.322749, 5e-7);
    // Unpaired, the squared errors add: the root of 0.207707² + 0.322749² is 0.383809. Then z is
    // (0.875 - 0.5) / 0.383809 = 0.97705, and the two-tailed p is twice the one-tailed one.
    EXPECT_NEAR(r.seD, 0.383809, 5e-7);
    EXPECT_NEAR(r.z, 0.97705, 5e-6);
    EXPECT_NEAR(r.pOne, 0.164, 5e-4);
    EXPECT_NEAR(r.pTwo, 0.329, 5e-4);
    // The caller owns the table that is returned, hence the unique_ptr.
    std::unique_ptr<BXTableObjects> table(BuildTheRocSummaryTable(in, r));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetNumRows(), 11);
    EXPECT_EQ(Cell(table.get(), 0, 0), "ROC Summary (Unpaired Test)");
    EXPECT_EQ(Cell(table.get(), 1, 2), "T2");
    EXPECT_EQ(Cell(table.get(), 0, 5), "!ISE;: 0.207707");
    EXPECT_EQ(Cell(table.get(), 1, 6), "!In;!s+;: 2    !In;!s-;: 2");
    EXPECT_EQ(Cell(table.get(), 0, 10), "!Ip;!s(one-tail);: 0.164    !Ip;!s(two-tail);: 0.329");

    // One curve: its area and SE; an area below 0.5 reported from the other side.
    const Summary one = SummariseTheAreas(Input(0.3, UNDEFINED_VALUE, 0, t, s, {}, {}));
    EXPECT_DOUBLE_EQ(one.a1, 0.7);
    // The error is taken at the reported area 0.7, not at the 0.3 passed in.
    EXPECT_DOUBLE_EQ(one.se1, StandardError(0.7, 2, 2));
    // The empty vectors written as {} are temporaries that last until the end of the whole
    // statement. Keeping an Input made this way in a variable would be sound only because an empty
    // vector is stored as null; with data in it the pointers would dangle.
    table.reset(BuildTheRocSummaryTable(Input(0.875, UNDEFINED_VALUE, 0, t, s, {}, {}),
                                        SummariseTheAreas(Input(0.875, UNDEFINED_VALUE, 0, t, s, {}, {}))));
    EXPECT_EQ(table->GetNumRows(), 6);
    EXPECT_EQ(Cell(table.get(), 0, 0), "ROC Summary");
    EXPECT_EQ(Cell(table.get(), 0, 4), "!IArea;: 0.875");
    EXPECT_EQ(Cell(table.get(), 0, 5), "!ISE;: 0.207707");
}

TEST(RocSummary, ErrorTablesForTooFewAndRefusedPairs)
{
    struct Case {
        std::vector<double> states;
        int comparison;
        TableKind kind;
        const char* text;
    };
    // The first case has one positive against three negatives, which is too few even for a single
    // curve. The negative comparison codes stand for pairs already refused by the caller, and 7 is
    // a code without a table.
    const Case cases[] = {
        {{0, 1, 0, 0}, 0, kTooFew, "Error: Too few true positive / true negative data points"},
        {{0, 1, 0, 1}, -3, kUnableToPair, "Error: Unable to perform a paired test with these data"},
        {{0, 1, 0, 1}, -1, kUnableToPair, "Error: Unable to perform a paired test with these data"},
        {{0, 1, 0, 1}, 7, kNoTable, ""},
    };
    const std::vector<double> t{1, 2, 3, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comparison);
        const SummaryInput in = Input(0.75, 0.75, c.comparison, t, c.states, t, c.states);
        const Summary s = SummariseTheAreas(in);
        EXPECT_EQ(s.kind, c.kind);
        std::unique_ptr<BXTableObjects> table(BuildTheRocSummaryTable(in, s));
        EXPECT_EQ(Cell(table.get(), 0, 0), c.text);
    }
}

// The paired comparison's correlation of the areas is DeLong's; the z that follows uses the
// areas' Hanley-McNeil standard errors, so it is near DeLong's z, not equal to it.
TEST(RocSummary, ThePairedTestTakesDeLongsCorrelationOfTheAreas)
{
    const long n = static_cast<long>(std::size(kRocState));
    const std::vector<double> s(kRocState, kRocState + n), t1(kRocTest1, kRocTest1 + n), t2(kRocTest2, kRocTest2 + n);
    // kRocPaired holds z, the two-tailed p and the correlation, in that order, as the checks below
    // use them.
    EXPECT_NEAR(PairedAreaCorrelation(t1.data(), t2.data(), s.data(), n), kRocPaired[2], 1e-12);
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        SummaryInput in = Input(kRocAreas[0], kRocAreas[1], 2, t1, s, t2, s);
        // The kind changes the label of the correlation row and nothing else checked here: r, z
        // and p are held to the same values for both.
        in.dataKind = kind;
        const Summary r = SummariseTheAreas(in);
        ASSERT_EQ(r.kind, kPairedTable);
        EXPECT_NEAR(r.r, kRocPaired[2], 1e-12);
        EXPECT_NEAR(r.z, kRocPaired[0], 0.05);
        EXPECT_NEAR(r.pTwo, kRocPaired[1], 0.02);
        std::unique_ptr<BXTableObjects> table(BuildTheRocSummaryTable(in, r));
        ASSERT_NE(table, nullptr);
        // One row more than the unpaired table's 11; row 7 holds the correlation.
        EXPECT_EQ(table->GetNumRows(), 12);
        EXPECT_EQ(Cell(table.get(), 0, 7).rfind(kind == 1 ? "!Ir;!Vp+;: " : "!Ir;!ut;!s+;: ", 0), 0u);
    }
    // Reversing one test reverses its placements: the correlation of the reported areas stays.
    std::vector<double> reversed(t2);
    // Changing the sign turns the order round and keeps the ties, so the second area falls on the
    // other side of 0.5. Without allowing for that, the correlation would come back with its sign
    // changed.
    for (double& x : reversed) x = -x;
    EXPECT_NEAR(PairedAreaCorrelation(t1.data(), reversed.data(), s.data(), n), kRocPaired[2], 1e-12);
}

HeadlessColumn Numbers(const char* name, std::vector<std::string> values)
{
    return HeadlessColumn{name, kBXSubNumbers, std::move(values)};
}

// Each test sets picks and palette values, may raise the summary request, runs a drawing pass and
// then reads what it left: the hit list, the pane message and the table queue. The picks are
// column numbers of the worksheet made here, 0 to 3.
class RocChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        Make({Numbers("Test", {"1", "2", "3", "4", "2.5"}), Numbers("State", {"0", "1", "0", "1", "1"}),
              Numbers("Second", {"2", "1", "4", "3", "5"}), Numbers("State2", {"0", "1", "0", "1", "0"})});
    }
    // Builds a new viewer, so a test can call it again to replace the data from SetUp. The ROC
    // chart has no cell in the grid, so an ordinary cell is chosen first and the type is then set
    // by its ID; picks and palette follow for the chart now in place.
    void Make(const std::vector<HeadlessColumn>& columns)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Cases", columns));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxROCChart);
        SetVariablePicks(viewer, 0, 1);
        viewer->chart.legendOn = 1;
        Palette(1, {1, 0, 0, 0});
    }
    // Boxes must hold four values, as each is read by index; the fourth mirrors the curve. Type 1
    // asks for one curve, 2 for two compared unpaired and 3 for two compared paired.
    void Palette(int type, std::vector<int> boxes, int data = 1)
    {
        SetPaletteValues(viewer, {}, {boxes[0], boxes[1], boxes[2], boxes[3]}, {type, data});
    }
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }
    // The one queued table's cell, the queue emptied.
    std::vector<std::string> TakeTheTable(long column, std::vector<long> rows)
    {
        std::vector<std::string> out;
        void* t = nullptr;
        // EXPECT and not ASSERT: the function returns a value, and the loop below must still empty
        // the queue when the count is wrong.
        EXPECT_EQ(viewer->requests.newTables ? viewer->requests.newTables->Howmany() : 0, 1);
        while (viewer->requests.newTables && viewer->requests.newTables->Pop(&t)) {
            auto* table = static_cast<BXTableObjects*>(t);
            for (long r : rows) out.push_back(Cell(table, column, r));
            // A popped table belongs to the caller. Its cells have been copied into strings by
            // now.
            delete table;
        }
        return out;
    }
};

TEST_F(RocChartTest, EveryObjectSitsOnItsCutOffsPointAndTheTableHasTheArea)
{
    // Raises the request that the next screen pass serves; the pass queues the table and sets this
    // back to 0.
    viewer->actionRequests.rocSummary = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("roc-one-curve.png");
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 5u);
    // Sorted 1 N, 2 P, 2.5 P, 3 N, 4 P: the points above each value.
    const double fpf[5] = {0.5, 0.5, 0, 0, 0.5}, tpf[5] = {1, 2.0 / 3, 1.0 / 3, 0, 1.0 / 3};
    GraphicsPort* port = viewer->GetGraphicsPort();
    // Hits come in worksheet order, not sorted order. The last object scores 2.5: above it lie one
    // of two negatives (3) and one of three positives (4), hence 0.5 and 1/3.
    for (int i = 0; i < 5; ++i) {
        int h = 0, v = 0;
        // The expected pixel comes from the port's own scaling after the drawing, so the check
        // does not depend on the window or axis size.
        port->GetIntegerCoordinates(fpf[i], tpf[i], &h, &v);
        EXPECT_EQ(hits[i].h, h) << i;
        EXPECT_EQ(hits[i].v, v) << i;
        EXPECT_EQ(hits[i].definedIndex, i);
    }
    EXPECT_EQ(viewer->actionRequests.rocSummary, 0);
    // Positives 2, 2.5, 4 against negatives 1, 3: four of six pairs ordered.
    char se[64];
    std::snprintf(se, sizeof se, "!ISE;: %g", StandardError(2.0 / 3, 3, 2));
    char area[64];
    std::snprintf(area, sizeof area, "!IArea;: %g", 2.0 / 3);
    EXPECT_EQ(TakeTheTable(0, {0, 4, 5}), (std::vector<std::string>{"ROC Summary", area, se}));
}

TEST_F(RocChartTest, TheMirroredCurveCountsItsOwnPositivesInTheTable)
{
    Palette(1, {1, 0, 0, 1});
    viewer->actionRequests.rocSummary = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // Mirrored the negatives 1, 3 are the positives: area 1/3, reported as 2/3 with two
    // positives and three negatives.
    char se[64];
    // The counts are not interchangeable: by the Hanley-McNeil formula, area 2/3 gives about 0.276
    // with two positives and three negatives, but 0.265 the other way round.
    std::snprintf(se, sizeof se, "!ISE;: %g", StandardError(2.0 / 3, 2, 3));
    EXPECT_EQ(TakeTheTable(0, {5}), (std::vector<std::string>{se}));
}

TEST_F(RocChartTest, TwoCurvesTheirComparisonsAndTheCutOffs)
{
    SetVariablePicks(viewer, 0, 1, 2, 3);
    struct Case {
        int type;
        int state2;   // the fourth pick
        size_t hits;
        const char* title;
    };
    // With fourth pick 3 the second curve takes State2, whose last state differs from State's, so
    // the paired test is refused while both curves are still drawn with ten hits. With pick 1 both
    // share State. Type 1 ignores the second pair and leaves five hits.
    const Case cases[] = {{2, 3, 10, "ROC Summary (Unpaired Test)"},
                          {3, 3, 10, "Error: Unable to perform a paired test with these data"},
                          {3, 1, 10, "ROC Summary (Paired Test)"},
                          {1, 3, 5, "ROC Summary"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.state2);
        SetVariablePicks(viewer, 0, 1, 2, c.state2);
        Palette(c.type, {1, 1, 1, 0});
        viewer->actionRequests.rocSummary = 1;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.type == 3 && c.state2 == 1) Snapshot("roc-two-curves.png");
        if (c.type == 1) Snapshot("roc-cut-offs.png");
        EXPECT_EQ(ScreenHitList(viewer).size(), c.hits);
        EXPECT_TRUE(LegendDrawn(viewer, 0));
        // This also empties the queue, which the next case needs because it expects exactly one
        // table.
        EXPECT_EQ(TakeTheTable(0, {0}), (std::vector<std::string>{c.title}));
    }
}

TEST_F(RocChartTest, TooFewCutOffsShowNoDataVariabilityAndNoCurve)
{
    // Only two distinct scores, so no curve can be built; the pass still completes and reports the
    // reason in the pane.
    Make({Numbers("Test", {"1", "1", "2", "2"}), Numbers("State", {"0", "1", "0", "1"})});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::Other);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "No_Data_Variability"), keys.end());
    EXPECT_TRUE(ScreenHitList(viewer).empty());
}

TEST_F(RocChartTest, ThePrintAgreesWithTheScreenAndServesNoRequest)
{
    viewer->actionRequests.rocSummary = 1;
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxROCChart)->print);
    EXPECT_EQ(viewer->actionRequests.rocSummary, 1);
    // Cleared so that the screen drawing in the comparison below does not serve the request left
    // standing by the print.
    viewer->actionRequests.rocSummary = 0;
    const SeriesPrintAgreement agreement = DrawTheChartOnScreenAndInPrint(viewer, "roc-print");
    EXPECT_TRUE(agreement.hitListKept);
    // Guards against an empty agreement, since two blank drawings would also match.
    EXPECT_GT(agreement.inked, 100);
    EXPECT_LE(PrintInkDifferingFromTheScreen(viewer, "roc-print.pdf"), 8);
}

// Extreme test values and settings past the menus: each drawing ends.
TEST_F(RocChartTest, ExtremeValuesAndSettingsPastTheMenusDrawWithoutFault)
{
    // The two largest scores lie 2e308 apart, beyond the range of a double (about 1.8e308), so a
    // span found by subtraction becomes infinite. The two fives add a tie.
    Make({Numbers("Test", {"1e308", "-1e308", "1e-300", "5", "5"}), Numbers("State", {"0", "1", "0", "1", "1"})});
    for (int type = 0; type <= 4; ++type)
        for (int boxes : {0, 5, 10, 15}) {
            // The bits of boxes switch the four check boxes: 5 sets the first and third, 10 the
            // second and fourth. Types 0 and 4 lie outside the three choices, and the same number
            // goes to the second pop-up.
            Palette(type, {boxes & 1, (boxes >> 1) & 1, (boxes >> 2) & 1, (boxes >> 3) & 1}, type);
            viewer->actionRequests.rocSummary = 1;
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxROCChart)->print);
        }
    // The passes above may leave tables queued, and their number is not checked; they are deleted
    // here.
    void* t = nullptr;
    while (viewer->requests.newTables && viewer->requests.newTables->Pop(&t)) delete static_cast<BXTableObjects*>(t);
}

}  // namespace roc_test
