// The Bland and Altman chart: its numbers against R in the three modes, the zero stops,
// identical methods and a single object, the symmetric range; drawn through the viewer's
// passes with its hit list, pane messages, table request and print.
#include "charts/statcharts/BlandAltmanStatistics.h"

#include "charts/statcharts/tests/oracle/BlandAltmanR.inc"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/statcharts/StatisticsCharts.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace bland_altman_test {

TEST(BlandAltmanNumbers, MeanSpreadAndLimitsOfThePlottedValuesMatchR)
{
    const long n = static_cast<long>(std::size(kBaA));
    // Mode 1 reads the first of these tables, hence the mode - 1 below. Each table holds the mean,
    // the standard deviation, the lower and upper limits of agreement, then the lower and upper 95
    // and 99 percent limits.
    const double* expected[3] = {kBaMode1, kBaMode2, kBaMode3};
    for (int mode = 1; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        BlandAltmanNumbers b;
        ASSERT_EQ(ComputeBlandAltmanNumbers(kBaA, kBaB, n, static_cast<BlandAltmanPlot>(mode), &b), kBlandAltmanDone);
        const double* e = expected[mode - 1];
        // The tolerance is relative: an expected 2.5 at 12 digits allows 2.5e-12, and an expected
        // 0 would allow nothing.
        auto near = [](double got, double want, double digits) {
            EXPECT_NEAR(got, want, std::fabs(want) * std::pow(10.0, -digits));
        };
        near(b.mean, e[0], 12);
        near(b.sd, e[1], 12);
        near(b.mean - 1.96 * b.sd, e[2], 12);
        near(b.mean + 1.96 * b.sd, e[3], 12);
        // Fatal, because the four confidence limits checked next mean nothing unless this flag is
        // set.
        ASSERT_TRUE(b.limits);
        // The library's t percent points come from fixed-step bisections: the limits' half
        // widths agree to 5 digits.
        near(b.upper95 - b.mean, e[5] - e[0], 5);
        near(b.mean - b.lower95, e[0] - e[4], 5);
        near(b.upper99 - b.mean, e[7] - e[0], 5);
        near(b.mean - b.lower99, e[0] - e[6], 5);
    }
}

TEST(BlandAltmanNumbers, ZeroStopsIdenticalMethodsAndASingleObject)
{
    // The pair -3 and 3 averages 0, which stops the percentage plot. The 0 in zeroB stops the
    // ratio plot. The difference plot divides by neither and accepts the same data.
    const double a[] = {1, 2, -3}, b[] = {2, 2, 3}, zeroB[] = {2, 0, 3};
    BlandAltmanNumbers out;
    EXPECT_EQ(ComputeBlandAltmanNumbers(a, b, 3, BlandAltmanPlot::Percentage, &out), kBlandAltmanAverageOfZero);
    EXPECT_EQ(ComputeBlandAltmanNumbers(a, zeroB, 3, BlandAltmanPlot::Ratio, &out), kBlandAltmanDivisorOfZero);
    EXPECT_EQ(ComputeBlandAltmanNumbers(a, zeroB, 3, BlandAltmanPlot::Difference, &out), kBlandAltmanDone);

    // The same array stands for both methods, so every difference is exactly 0 and exact
    // comparison is justified.
    ASSERT_EQ(ComputeBlandAltmanNumbers(a, a, 3, BlandAltmanPlot::Difference, &out), kBlandAltmanDone);
    EXPECT_EQ(out.plotted, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(out.mean, 0);
    EXPECT_EQ(out.sd, 0);

    // A count of 1 uses the first pair alone: one difference has a mean but no spread, so there
    // are no limits either.
    ASSERT_EQ(ComputeBlandAltmanNumbers(a, b, 1, BlandAltmanPlot::Difference, &out), kBlandAltmanDone);
    EXPECT_FALSE(out.limits);
    EXPECT_EQ(out.sd, UNDEFINED_VALUE);
}

TEST(BlandAltmanNumbers, ARangeSpanningZeroBecomesSymmetric)
{
    struct Case {
        double lo, hi, wantLo, wantHi;
    };
    // The end farther from zero sets both ends: -2 to 5 becomes -5 to 5. Ranges on one side of
    // zero stay as they are, and so does 0 to 3, which touches zero without spanning it.
    const Case cases[] = {{-2, 5, -5, 5}, {-8, 3, -8, 8}, {1, 4, 1, 4}, {-4, -1, -4, -1}, {0, 3, 0, 3}};
    for (const Case& c : cases) {
        double lo = c.lo, hi = c.hi;
        BlandAltmanSymmetricRange(&lo, &hi);
        EXPECT_EQ(lo, c.wantLo);
        EXPECT_EQ(hi, c.wantHi);
    }
}

// The automatic plotted range holds every line the chart draws strictly inside, so none
// falls off the axis: a lower limit of agreement below the lowest difference (the mean
// pulled up by one large difference), limits on the polished ends, and no lines at all.
TEST(BlandAltmanNumbers, TheAutomaticRangeHoldsTheMeanAndBothLimitsInside)
{
    struct Case {
        double lo, hi;
        std::vector<double> lines;
    };
    const Case cases[] = {
        {-1.5, 0.5, {-0.5, -1.6, 0.6}},
        {-1.0, 1.0, {-0.1, -2.11, 1.91}},
        {2.0, 4.0, {3.0, 1.0, 5.0}},
        {-3.0, 3.0, {-3.0, 3.0}},
        {0.25, 0.75, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lo);
        double lo = 0, hi = 0, step = 0;
        BlandAltmanPlottedRange(c.lo, c.hi, c.lines, &lo, &hi, &step);
        EXPECT_LE(lo, c.lo);
        EXPECT_GE(hi, c.hi);
        // The comparison is strict for the lines but not for the data ends. In the first case the
        // line at -1.6 lies below the data's -1.5, so the range has to reach beyond the line.
        for (double y : c.lines) {
            EXPECT_GT(y, lo);
            EXPECT_LT(y, hi);
        }
        // Symmetry is asked for only where the result spans zero. In the first case a low end
        // below -1.6 therefore also forces the high end above 1.6, although the data stop at 0.5.
        if (lo < 0 && hi > 0) EXPECT_EQ(lo, -hi);
    }
    // The lines follow the settings: limits of agreement, confidence limits or none.
    const double a[] = {10, 12, 9, 15, 11}, b[] = {11, 12.5, 8, 14, 12};
    BlandAltmanNumbers n;
    ASSERT_EQ(ComputeBlandAltmanNumbers(a, b, 5, BlandAltmanPlot::Difference, &n), kBlandAltmanDone);
    // The flag adds the mean line in front; the number selects the limits, 2 for agreement, 3 for
    // 95 percent, 4 for 99 percent and 1 for none. The doubles are compared exactly, so the
    // heights must come from this same arithmetic.
    EXPECT_EQ(BlandAltmanLineHeights(n, true, 2), (std::vector<double>{n.mean, n.mean - 1.96 * n.sd, n.mean + 1.96 * n.sd}));
    EXPECT_EQ(BlandAltmanLineHeights(n, false, 3), (std::vector<double>{n.lower95, n.upper95}));
    EXPECT_EQ(BlandAltmanLineHeights(n, false, 4), (std::vector<double>{n.lower99, n.upper99}));
    EXPECT_TRUE(BlandAltmanLineHeights(n, false, 1).empty());
    BlandAltmanNumbers single;
    ASSERT_EQ(ComputeBlandAltmanNumbers(a, b, 1, BlandAltmanPlot::Difference, &single), kBlandAltmanDone);
    // Setting 2 asks for limits of agreement, but a single object has none, so the list is empty
    // and no undefined height reaches the axis.
    EXPECT_EQ(BlandAltmanLineHeights(single, false, 2).size(), 0u);
}

HeadlessColumn Numbers(const char* name, std::vector<std::string> values)
{
    return HeadlessColumn{name, kBXSubNumbers, std::move(values)};
}

// Each test starts with five objects measured by methods A and B, shown as differences with limits
// of agreement. Tests call Make for other data and Palette for other settings, then run a pass.
class BlandAltmanChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        // A fatal assertion inside a called function leaves only that function; this wrapper stops
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        Make({Numbers("A", {"10", "12", "9", "15", "11"}), Numbers("B", {"11", "12.5", "8", "14", "12"})});
    }
    // Ends by restoring plot 1 and limits 2, so a test that wants other settings has to call
    // Palette after Make.
    void Make(const std::vector<HeadlessColumn>& columns)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Methods", columns));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxTheBlandAltmanScatterID);
        SetVariablePicks(viewer, 0, 1);
        Palette(1, 2);
    }
    // plot is 1 for differences, 2 for percentages and 3 for ratios; limits uses the numbers of
    // BlandAltmanLineHeights; outside puts the line labels beyond the plot instead of within it.
    void Palette(int plot, int limits, bool outside = true)
    {
        SetPaletteValues(viewer, {}, {1, 1, outside ? 1 : 0}, {plot, limits});
    }
    // The result is discarded on purpose: a picture that cannot be written does not fail the test.
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }
};

TEST_F(BlandAltmanChartTest, EachModePlotsEveryObjectAtItsAverageAndPlottedValue)
{
    const double a[] = {10, 12, 9, 15, 11}, b[] = {11, 12.5, 8, 14, 12};
    const char* pictures[] = {"bland-altman-difference.png", "bland-altman-percentage.png", "bland-altman-ratio.png"};
    for (int mode = 1; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        // The three modes also vary the other settings: limits run through 2, 3 and 4, and the
        // labels move inside for mode 2.
        Palette(mode, mode + 1, mode != 2);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        Snapshot(pictures[mode - 1]);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        // Fatal, since the loop below indexes five entries.
        ASSERT_EQ(hits.size(), 5u);
        GraphicsPort* port = viewer->GetGraphicsPort();
        for (int i = 0; i < 5; ++i) {
            const double average = (a[i] + b[i]) / 2;
            // The expected heights are worked out here from the raw values, apart from the
            // statistics code. The first object, 10 and 11, has average 10.5 and plots at -1,
            // about -9.52 percent, or about 0.909.
            const double y = mode == 1 ? a[i] - b[i] : mode == 2 ? (a[i] - b[i]) / average * 100 : a[i] / b[i];
            int h = 0, v = 0;
            // The port still holds the scaling of the pass just run, so the data point maps to the
            // very pixel the hit list should name.
            port->GetIntegerCoordinates(average, y, &h, &v);
            EXPECT_EQ(hits[i].h, h) << i;
            EXPECT_EQ(hits[i].v, v) << i;
            EXPECT_EQ(hits[i].objectIndex, i);
        }
    }
}

// The differences of the fixture run from -1 to 1 while its limits of agreement lie near
// -2.1 and 1.9: the drawn Y axis reaches past both, in every limit setting.
TEST_F(BlandAltmanChartTest, TheDrawnYAxisHoldsTheMeanAndTheLimitLines)
{
    // These repeat the columns SetUp gives the viewer and must change with them.
    const double a[] = {10, 12, 9, 15, 11}, b[] = {11, 12.5, 8, 14, 12};
    BlandAltmanNumbers n;
    // The differences -1, -0.5, 1, 1, -1 have mean -0.1 and standard deviation about 1.025, which
    // puts the limits of agreement at about -2.11 and 1.91.
    ASSERT_EQ(ComputeBlandAltmanNumbers(a, b, 5, BlandAltmanPlot::Difference, &n), kBlandAltmanDone);
    for (int limits = 2; limits <= 4; ++limits) {
        SCOPED_TRACE(limits);
        Palette(1, limits);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_NE(viewer->drawing.currentAxis, nullptr);
        const double lo = viewer->drawing.currentAxis->GetLeftYAxis()->GetMin();
        const double hi = viewer->drawing.currentAxis->GetLeftYAxis()->GetMax();
        for (double y : BlandAltmanLineHeights(n, true, limits)) {
            EXPECT_GT(y, lo);
            EXPECT_LT(y, hi);
        }
    }
    // The loop ended on the 99 percent limits; this returns to the limits of agreement for the
    // picture.
    Palette(1, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("bland-altman-limits-inside.png");
}

// The boxes of the texts a pass draws (left, top, right, bottom in device pixels).
struct TextBox {
    double left, top, right, bottom;
};

std::vector<TextBox> DrawnTextBoxes(const DrawTraceCapture& trace)
{
    std::vector<TextBox> boxes;
    for (const DrawTraceCapture::Entry& e : trace.Entries()) {
        // Other drawing operations, short records and texts whose third argument is not 0 are left
        // out, so the boxes can be compared as upright rectangles.
        if (e.operation != "ATSUDrawText" || e.arguments.size() < 6 || e.arguments[2] != 0) continue;
        // Arguments 0 and 1 place the text, 4 is how far its top lies above that point, 3 and 5
        // are width and height. The values 100, 50, 0, 30, 9, 12 give a box from (100, 41) to
        // (130, 53).
        const double x = e.arguments[0], top = e.arguments[1] - e.arguments[4];
        boxes.push_back(TextBox{x, top, x + e.arguments[3], top + e.arguments[5]});
    }
    return boxes;
}

// A mean difference at or near 0 puts the mean line on the zero line: their labels, at the
// lines' right ends, stand apart, inside the plot or outside, and no text of the chart
// covers another.
TEST_F(BlandAltmanChartTest, TheMeanAndZeroBiasLabelsStandApartWhereTheLinesMeet)
{
    const char* seconds[] = {"11", "11", "9.5", "15.5", "10"};  // differences -1 1 -0.5 -0.5 1: mean 0
    const char* near[] = {"11", "11", "9.5", "15.5", "9.9"};    // mean 0.02
    for (const char* const* b : {seconds, near}) {
        Make({Numbers("A", {"10", "12", "9", "15", "11"}), Numbers("B", {b[0], b[1], b[2], b[3], b[4]})});
        for (bool outside : {true, false}) {
            SCOPED_TRACE(std::string(b[4]) + (outside ? " outside" : " inside"));
            // Limits setting 1 draws no limit lines, so the labels in question are those of the
            // mean and of zero.
            Palette(1, 1, outside);
            // Created before the pass, so that it records the pass's drawing, and anew for each
            // setting, so that texts of different passes do not mix.
            DrawTraceCapture trace;
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            const std::vector<TextBox> boxes = DrawnTextBoxes(trace);
            // Without at least two boxes the pair loop would check nothing and the test would pass
            // on an empty chart.
            ASSERT_GE(boxes.size(), 2u);
            for (size_t i = 0; i < boxes.size(); ++i)
                for (size_t j = i + 1; j < boxes.size(); ++j) {
                    const TextBox &p = boxes[i], &q = boxes[j];
                    // Boxes must overlap by more than half a pixel in both directions to count, so
                    // labels that merely touch pass.
                    const bool overlap = p.left < q.right - 0.5 && q.left < p.right - 0.5 && p.top < q.bottom - 0.5 &&
                                         q.top < p.bottom - 0.5;
                    EXPECT_FALSE(overlap) << i << " (" << p.left << "," << p.top << ")-(" << p.right << ","
                                          << p.bottom << ") and " << j << " (" << q.left << "," << q.top << ")-("
                                          << q.right << "," << q.bottom << ")";
                }
            if (outside && b == near) Snapshot("bland-altman-mean-on-zero.png");
        }
    }
}

TEST_F(BlandAltmanChartTest, ZeroAveragesAndDivisorsShowTheirPaneMessagesAndKeepTheRequests)
{
    struct Case {
        std::vector<HeadlessColumn> columns;
        int plot;
        const char* key;
    };
    // In the first case -2 and 2 average 0 under the percentage plot; in the second, B holds a 0
    // that the ratio plot would divide by.
    const Case cases[] = {
        {{Numbers("A", {"1", "-2", "3"}), Numbers("B", {"2", "2", "3"})}, 2, "Average of Zero"},
        {{Numbers("A", {"1", "2", "3"}), Numbers("B", {"2", "0", "3"})}, 3, "x/y when y is Zero"},
    };
    for (const Case& c : cases) {
        Make(c.columns);
        Palette(c.plot, 2);
        SetTableRequest(viewer, TableRequest::BlandAltmanTable, 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::Other);
        EXPECT_NE(std::find(keys.begin(), keys.end(), c.key), keys.end()) << c.key;
        // A pass that stops at a pane message makes no table, so the request must still be waiting
        // for a later drawing.
        EXPECT_EQ(GetTableRequest(viewer, TableRequest::BlandAltmanTable), 1);
    }
}

TEST_F(BlandAltmanChartTest, TheTableRequestQueuesOneTableOnTheNextScreenDrawing)
{
    SetTableRequest(viewer, TableRequest::BlandAltmanTable, 1);
    // The print runs first to show that it leaves the request alone; the screen pass after it is
    // what takes the request up.
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxTheBlandAltmanScatterID)->print);
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::BlandAltmanTable), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(GetTableRequest(viewer, TableRequest::BlandAltmanTable), 0);
    ASSERT_NE(viewer->requests.newTables, nullptr);
    EXPECT_EQ(viewer->requests.newTables->Howmany(), 1);
    // The popped tables belong to the test, which deletes them as BXTableObjects because the list
    // hands out untyped pointers.
    void* t = nullptr;
    while (viewer->requests.newTables->Pop(&t)) delete static_cast<BXTableObjects*>(t);
}

TEST_F(BlandAltmanChartTest, ThePrintAgreesWithTheScreenAndLeavesItsHitList)
{
    Palette(1, 3, false);
    const SeriesPrintAgreement agreement = DrawTheChartOnScreenAndInPrint(viewer, "bland-altman-print");
    Snapshot("bland-altman-print-screen.png");
    EXPECT_TRUE(agreement.hitListKept);
    // A floor on the ink, so that two nearly blank drawings cannot count as agreement.
    EXPECT_GT(agreement.inked, 100);
    // Most of this chart's ink is text, whose glyph edges fall a pixel apart when drawn two
    // ways: over the pane, ink of either drawing needs a mark within a pixel in the other.
    cairo_surface_t* screen = ScreenPassImage(viewer);
    cairo_surface_t* printed = RasterisePDFPage(ReviewPicturePath("bland-altman-print.pdf").c_str(), 0, 1.0);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(printed, nullptr);
    // The print puts the pane at its page place, the screen shifted by the page offset.
    cairo_surface_t* shifted = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(screen),
                                                          cairo_image_surface_get_height(screen));
    cairo_t* cr = cairo_create(shifted);
    // White goes down first because the shifted page need not cover the whole surface, and
    // uncovered pixels would otherwise stay black and count as ink.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, printed, viewer->drawing.globalOffset[0], viewer->drawing.globalOffset[1]);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo requires a flush before a surface's pixels are read directly.
    cairo_surface_flush(shifted);
    const longRect f = viewer->chart.frame;
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    // Rect takes top, left, bottom, right. The pane is drawn in by two pixels on each side, which
    // keeps its border out of the comparison.
    const Rect pane{static_cast<short>(f.top + gy + 2), static_cast<short>(f.left + gx + 2),
                    static_cast<short>(f.bottom + gy - 2), static_cast<short>(f.right + gx - 2)};
    EXPECT_EQ(InkDifferingWithin(shifted, screen, pane), 0);
    cairo_surface_destroy(shifted);
    cairo_surface_destroy(printed);
    cairo_surface_destroy(screen);
}

}  // namespace bland_altman_test

namespace bland_altman_test {

// Extreme and equal measurements with every plot and limit setting past the menus: each
// drawing ends.
TEST_F(BlandAltmanChartTest, ExtremeValuesAndSettingsPastTheMenusDrawWithoutFault)
{
    // The first pair's difference, 2e308, overflows a double to infinity while its average is 0;
    // the third pair's ratio, 1e-600, underflows to 0; the equal pairs have difference 0.
    Make({Numbers("A", {"1e308", "-1e308", "1e-300", "5", "5"}), Numbers("B", {"-1e308", "1e308", "1e300", "5", "5"})});
    // The known settings are plots 1 to 3 and limits 1 to 4, so both loops go below and beyond
    // them.
    for (int plot = 0; plot <= 5; ++plot)
        for (int limits = 0; limits <= 6; ++limits) {
            Palette(plot, limits, limits % 2 == 0);
            ASSERT_EQ(RunTheScreenPass(viewer), 1);
            viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxTheBlandAltmanScatterID)->print);
        }
    // One object with equal values leaves no limits and a data range of zero width, which the axis
    // still has to cope with. Make has also put the settings back to plot 1 and limits 2.
    Make({Numbers("A", {"4"}), Numbers("B", {"4"})});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
}

}  // namespace bland_altman_test
