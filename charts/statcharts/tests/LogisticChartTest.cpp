// The logistic regression chart: the model range term by term against every curve, the
// curve labels, the summary table against R's fits; drawn through the viewer's passes with
// its axes, curves, objects, legend names, table request, pane messages and print.
#include "charts/statcharts/LogisticCurves.h"

#include "charts/statcharts/tests/StatChartPrint.h"
#include "charts/statcharts/tests/oracle/LogisticR.inc"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/statcharts/StatisticsCharts.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/regression/LogisticRegression.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace logistic_chart_test {

using namespace logistic_curves;

TEST(LogisticCurves, TheModelRangeTermByTermIsThatOfEveryCurve)
{
    // The fixed seed gives the same models on every run, so a failing trial number can be
    // repeated.
    std::mt19937 random(115);
    std::uniform_real_distribution<double> u(-3, 3);
    for (int trial = 0; trial < 20; ++trial) {
        Model m;
        m.b0 = u(random);
        m.bx = u(random);
        // Runs through 0 to 4 added variables, four trials each. Every added variable doubles the
        // curves, so a model has between 1 and 16.
        const int added = trial % 5;
        for (int k = 0; k < added; ++k) {
            m.b.push_back(u(random));
            // Drawn in any order, then sorted into low and high so that low never exceeds high.
            const double a = u(random), b = u(random);
            m.low.push_back(std::min(a, b));
            m.high.push_back(std::max(a, b));
        }
        double lo = 0, hi = 0;
        // Takes the logit range between x = -2 and x = 5 without observed proportions, so only the
        // model decides the result.
        ModelRange(m, -2, 5, true, nullptr, 0, false, &lo, &hi);
        double want0 = INFINITY, want1 = -INFINITY;
        for (long j = 0; j < (1L << added); ++j) {
            want0 = std::min({want0, Logit(m, -2, j), Logit(m, 5, j)});
            want1 = std::max({want1, Logit(m, -2, j), Logit(m, 5, j)});
        }
        // Each end's extreme over the curves, ordered.
        double e0 = INFINITY, e1 = -INFINITY;
        // Bit patterns 0 to 2^added - 1 number the curves. The lowest value is sought at the left
        // end and the highest at the right end.
        for (long j = 0; j < (1L << added); ++j) {
            e0 = std::min(e0, Logit(m, -2, j));
            e1 = std::max(e1, Logit(m, 5, j));
        }
        // A falling model turns the ends round. With b0 = 0, bx = -1 and no added variable, e0 is
        // 2 and e1 is -5, so the range must come out as -5 to 2.
        EXPECT_NEAR(lo, std::min(e0, e1), 1e-12) << trial;
        EXPECT_NEAR(hi, std::max(e0, e1), 1e-12) << trial;
    }
    // Observed proportions of 0 and 1 widen the logit range by their raw values; the
    // probability range stays 0..1.
    Model flat;
    // With bx left at its default this model has a logit of 0.25 everywhere, so a logit range of 0
    // to 1 can come only from the proportions.
    flat.b0 = 0.25;
    const double proportions[] = {0, 0.5, 1};
    double lo = 0, hi = 0;
    ModelRange(flat, 0, 1, true, proportions, 3, true, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1);
    ModelRange(flat, 0, 1, false, proportions, 3, true, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1);
    std::vector<double> x, y;
    // Both ends of the X range are 2; a range without width gives no samples.
    CurveSamples(flat, 0, 2, 2, true, &x, &y);
    EXPECT_TRUE(x.empty());
    // Fifty equal steps from 0 to 10 make 51 samples, 0.2 apart, with both ends included. The flat
    // model has the same probability at each, about 0.562.
    CurveSamples(flat, 0, 0, 10, false, &x, &y);
    // Fatal, since back() and the index below need samples to be there.
    ASSERT_EQ(x.size(), 51u);
    EXPECT_DOUBLE_EQ(x.back(), 10);
    EXPECT_DOUBLE_EQ(y[7], 1 / (1 + std::exp(-0.25)));
}

TEST(LogisticCurves, LabelsNameEachCurvesEndsAndTheVariablesLetters)
{
    // Without added variables there is one curve, named after the X variable and with no letters.
    Model one;
    EXPECT_EQ(CurveLabels(one, "Dose"), (std::vector<std::string>{"Y = f(Dose)"}));
    Model two;
    // Two added variables give four curves. The first runs from 0 to 1 and shows its ends as 0 and
    // 1; the second, from 2.5 to 9, shows S and L. The first changes fastest, so the second label,
    // 1S, means the first at its high end and the second at its low end.
    two.b = {1, 1};
    two.low = {0, 2.5};
    two.high = {1, 9};
    EXPECT_EQ(CurveLabels(two, "Dose"), (std::vector<std::string>{"0S (AB)", "1S (AB)", "0L (AB)", "1L (AB)"}));
}

// The fits of the chart's order (Y, added variables, X) against R's glm.
TEST(LogisticCurves, TheSummaryTableHoldsTheFitsNumbersAsRHasThem)
{
    // coef and se start with the intercept, followed by the predictors in fit order, so predictor
    // k is at k + 1.
    struct Case {
        int predictors;
        const double *coef, *se, *fit;
    };
    const Case cases[] = {{1, kLogOneCoef, kLogOneSe, kLogOneFit}, {3, kLogThreeCoef, kLogThreeSe, kLogThreeFit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.predictors);
        // Copies, because the fit takes pointers to non-const doubles while the reference arrays
        // are constant.
        std::vector<double> y(std::begin(kLogY), std::end(kLogY)), a(std::begin(kLogA), std::end(kLogA)),
            b(std::begin(kLogB), std::end(kLogB)), x(std::begin(kLogX), std::end(kLogX));
        // The outcome has to come first and X last, with A and B between them; the names below are
        // built in the same order, and the table pairs the two by position.
        std::vector<double*> columns{y.data()};
        if (c.predictors == 3) columns.insert(columns.end(), {a.data(), b.data()});
        columns.push_back(x.data());
        int status = 0;
        LogisticRegressionClass fit(columns.data(), c.predictors, 40, 150, 1, &status);
        ASSERT_EQ(status, 1);
        std::vector<std::string> nameTexts{"Y"};
        if (c.predictors == 3) nameTexts.insert(nameTexts.end(), {"A", "B"});
        nameTexts.push_back("X");
        std::vector<char*> names;
        // These pointers lead into the strings of nameTexts, so that vector must be complete by
        // now and outlive the table's construction.
        for (std::string& s : nameTexts) names.push_back(s.data());
        // The caller owns the returned table; the unique_ptr frees it on every way out, a failed
        // assertion included.
        std::unique_ptr<BXTableObjects> t(
            BuildTheStatSummaryTableForLogisticRegression(&fit, names.data(), c.predictors));
        ASSERT_NE(t, nullptr);
        // Five rows precede the predictors and the intercept follows them: 7 rows for one
        // predictor, 9 for three.
        ASSERT_EQ(t->GetNumRows(), c.predictors + 6);
        ASSERT_EQ(t->GetNumColumns(), 7);
        // Takes the column first, then the row. A cell without content reads as an empty string.
        auto cell = [&](long col, long row) {
            const char* s = t->GetPointerToCellContent(col, row);
            return std::string(s ? s : "");
        };
        // Formats the expected number with realtostr, so the comparison is of texts at a given
        // number of decimals.
        auto fixed = [](double v, int decimals) {
            char text[64];
            realtostr(text, sizeof text, v, decimals);
            return std::string(text);
        };
        EXPECT_EQ(cell(0, 0), "Logistic Regression Statistics");
        EXPECT_EQ(cell(0, 2), "Y");
        EXPECT_EQ(cell(0, 4), c.predictors == 1 ? "Independent Var" : "Independent Vars");
        // -2LL, chi-square, AIC and BIC to the table's 6 decimals; df exactly.
        EXPECT_EQ(cell(1, 2), fixed(c.fit[0], 6));
        EXPECT_EQ(cell(2, 2), fixed(c.fit[1], 6));
        EXPECT_EQ(cell(3, 2), std::to_string(c.predictors));
        EXPECT_EQ(cell(5, 2), fixed(c.fit[2], 6));
        EXPECT_EQ(cell(6, 2), fixed(c.fit[3], 6));
        // Predictors get letters in order and k + 1 skips the outcome's name, so with three of
        // them X is labelled "C: X".
        for (int k = 0; k < c.predictors; ++k) {
            const std::string label = std::string(1, static_cast<char>('A' + k)) + ": " + nameTexts[k + 1];
            EXPECT_EQ(cell(0, 5 + k), label);
            EXPECT_EQ(cell(1, 5 + k), fixed(c.coef[k + 1], 4)) << k;
            EXPECT_EQ(cell(2, 5 + k), fixed(c.se[k + 1], 4)) << k;
            EXPECT_EQ(cell(4, 5 + k), fixed(std::exp(c.coef[k + 1]), 4)) << k;
            // The lower 95% limit of the odds ratio is taken on the coefficient's scale and then
            // raised to the exponential. A coefficient of 0.5 with an error of 0.1 gives a ratio
            // of about 1.6487 and a limit of exp(0.304), about 1.3553.
            EXPECT_EQ(cell(5, 5 + k), fixed(std::exp(c.coef[k + 1] - 1.96 * c.se[k + 1]), 4)) << k;
        }
        // The reference arrays hold the intercept first, the table shows it last and leaves its
        // error cell blank.
        EXPECT_EQ(cell(0, 5 + c.predictors), "Intercept");
        EXPECT_EQ(cell(1, 5 + c.predictors), fixed(c.coef[0], 4));
        EXPECT_EQ(cell(2, 5 + c.predictors), "");
    }
}

std::vector<std::string> Texts(const double* values, size_t n)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < n; ++i) {
        char text[40];
        // Seventeen significant digits bring a double back unchanged from its text, so the chart
        // fits the same numbers as the reference arrays. The longest such text has 24 characters
        // and fits the buffer.
        std::snprintf(text, sizeof text, "%.17g", values[i]);
        out.push_back(text);
    }
    return out;
}

// Sets up a chart of 40 rows with X, Y, A and B in columns 0 to 3; the selection lists in the
// tests use these indexes.
class LogisticChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        Make({{"X", kBXSubNumbers, Texts(kLogX, 40)},
              {"Y", kBXSubNumbers, Texts(kLogY, 40)},
              {"A", kBXSubNumbers, Texts(kLogA, 40)},
              {"B", kBXSubNumbers, Texts(kLogB, 40)}});
    }
    // Can be called again in a test for other data. The viewer is new each time and goes back to
    // the plain palette, so selections and palette changes must come after it.
    void Make(const std::vector<HeadlessColumn>& columns)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Doses", columns));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxLogisticRegressionChart);
        SetVariablePicks(viewer, 0, 1);
        viewer->chart.legendOn = 1;
        Palette(1, 1, 1);
    }
    // Type 1 is the probability scale and 2 the logit scale. Use 1 fits X alone and 2 brings in
    // the added variables. Show 1 draws no objects, 2 places them at their outcome and 3 at their
    // prediction.
    void Palette(int type, int use, int show, bool observed = true, bool curvesFirst = true)
    {
        SetPaletteValues(viewer, {}, {observed ? 1 : 0, curvesFirst ? 1 : 0}, {type, use, show});
    }
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }
    // Reads the names in list order, so a comparison also checks the order of the curves. Without
    // a list the result is empty.
    std::vector<std::string> LegendNames()
    {
        std::vector<std::string> out;
        SearchableBxNamedObjectList* list = viewer->window.legendNames[0];
        for (long i = 0; list && i < list->Howmany(); ++i) {
            const char* s = list->GetPointerToTextAbsolutePos(static_cast<int32_t>(i));
            out.push_back(s ? s : "");
        }
        return out;
    }
    // Counts by emptying the queue: each table is popped and deleted, so a second call returns 0
    // and pointers taken from the queue before are dead.
    long QueuedTables()
    {
        long count = 0;
        void* t = nullptr;
        while (viewer->requests.newTables && viewer->requests.newTables->Pop(&t)) {
            delete static_cast<BXTableObjects*>(t);
            ++count;
        }
        return count;
    }
};

TEST_F(LogisticChartTest, TheProbabilityScaleRunsFromZeroToOneWithOneCurveForX)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("logistic-probability.png");
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    EXPECT_EQ(LegendNames(), (std::vector<std::string>{"Y = f(X)"}));
    // The fixture's palette shows no objects, so the pass has nothing to enter as a hit.
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    EXPECT_EQ(axes->GetLeftYAxis()->GetMin(), 0);
    EXPECT_EQ(axes->GetLeftYAxis()->GetMax(), 1);
    // Over a span of 1 these bounds allow between 2 and 10 intervals on the axis.
    EXPECT_GE(axes->GetLeftYAxis()->GetStep(), 0.1);
    EXPECT_LE(axes->GetLeftYAxis()->GetStep(), 0.5);
}

TEST_F(LogisticChartTest, AddedVariablesGiveACurveForEachOfTheirEndsAndTheTableTheirRows)
{
    // The third list names the added variables: columns 2 and 3 are A and B.
    ASSERT_EQ(SetSelectionLists(viewer, {{}, {}, {2, 3}}), 1);
    for (int type = 1; type <= 2; ++type) {
        SCOPED_TRACE(type);
        Palette(type, 2, 1);
        // Set again in each round, because the screen pass that serves the request clears it.
        viewer->actionRequests.logisticSummary = 1;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        Snapshot(type == 1 ? "logistic-four-curves.png" : "logistic-four-curves-logit.png");
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        EXPECT_EQ(LegendNames(), (std::vector<std::string>{"0S (AB)", "1S (AB)", "0L (AB)", "1L (AB)"}));
        EXPECT_EQ(viewer->actionRequests.logisticSummary, 0);
        ASSERT_NE(viewer->requests.newTables, nullptr);
        ASSERT_EQ(viewer->requests.newTables->Howmany(), 1);
        // GetItem leaves the table in the queue, so the pointer is good only until QueuedTables
        // deletes it at the end of the round.
        auto* table = static_cast<BXTableObjects*>(viewer->requests.newTables->GetItem(0));
        EXPECT_STREQ(table->GetPointerToCellContent(0, 5), "A: A");
        EXPECT_STREQ(table->GetPointerToCellContent(0, 7), "C: X");
        char coefficient[64];
        // The reference coefficients run intercept, A, B, X, so index 3 belongs to X, the third
        // predictor in table row 7.
        realtostr(coefficient, sizeof coefficient, kLogThreeCoef[3], 4);
        EXPECT_STREQ(table->GetPointerToCellContent(1, 7), coefficient);
        // Also empties the queue, without which the second round would find two tables.
        EXPECT_EQ(QueuedTables(), 1);
    }
    // The logit scale's Y range holds every curve at both ends of X.
    AxisProperty* axes = viewer->drawing.currentAxis;
    // The axes are those of the loop's last pass, type 2, so their Y range is in logits.
    ASSERT_NE(axes, nullptr);
    Model m;
    m.b0 = kLogThreeCoef[0];
    m.bx = kLogThreeCoef[3];
    m.b = {kLogThreeCoef[1], kLogThreeCoef[2]};
    // Each added variable is held at its smallest and largest value: 0 and 1 for A, the extremes
    // of the data for B.
    m.low = {0, *std::min_element(std::begin(kLogB), std::end(kLogB))};
    m.high = {1, *std::max_element(std::begin(kLogB), std::end(kLogB))};
    const double xMin = axes->GetLowerXAxis()->GetMin(), xMax = axes->GetLowerXAxis()->GetMax();
    for (long j = 0; j < 4; ++j)
        for (double x : {xMin, xMax}) {
            EXPECT_GE(Logit(m, x, j), axes->GetLeftYAxis()->GetMin() - 1e-3) << j;
            EXPECT_LE(Logit(m, x, j), axes->GetLeftYAxis()->GetMax() + 1e-3) << j;
        }
}

TEST_F(LogisticChartTest, ObjectsSitAtTheirPredictionOrOutcomeAndNotOnTheLogitScale)
{
    struct Case {
        int type, show;
        bool hits;
    };
    // Outcomes have no place on the logit scale, where 0 and 1 would be infinitely far off, so
    // type 2 with show 2 has no hits. Predictions lie strictly between them and can be shown on
    // both scales.
    const Case cases[] = {{1, 3, true}, {1, 2, true}, {2, 3, true}, {2, 2, false}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.show);
        Palette(c.type, 1, c.show);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), c.hits ? 40u : 0u);
        if (!c.hits) continue;
        std::vector<double> y(std::begin(kLogY), std::end(kLogY)), x(std::begin(kLogX), std::end(kLogX));
        double* columns[2] = {y.data(), x.data()};
        int status = 0;
        // Repeats the chart's fit. The flag follows the scale, so the predicted values are in the
        // units of the Y axis the port converts with.
        LogisticRegressionClass fit(columns, 1, 40, 150, c.type == 1, &status);
        long count = 0;
        const double* predicted = fit.GetPointerToVector(10, &count);
        GraphicsPort* port = viewer->GetGraphicsPort();
        // Checks objects 0, 7, 14, 21, 28 and 35. Positions must match to the pixel, and hit i
        // must belong to row i.
        for (int i = 0; i < 40; i += 7) {
            int h = 0, v = 0;
            port->GetIntegerCoordinates(kLogX[i], c.show == 3 ? predicted[i] : kLogY[i], &h, &v);
            EXPECT_EQ(hits[i].h, h) << i;
            EXPECT_EQ(hits[i].v, v) << i;
        }
    }
}

TEST_F(LogisticChartTest, ALineTypeWithoutALineDrawsNoCurve)
{
    // With observed points and objects both off, only the curve can darken the inside of the plot.
    Palette(1, 1, 1, false);
    // Draws anew on every call, so it sees the line settings made just before.
    auto ink = [&] {
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        cairo_surface_t* image = ScreenPassImage(viewer);
        long dark = 0;
        const int stride = cairo_image_surface_get_stride(image);
        const unsigned char* px = cairo_image_surface_get_data(image);
        GraphicsPort* port = viewer->GetGraphicsPort();
        // The plot's inside, clear of the axes: where only a curve inks.
        int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
        // Pixel rows count downwards, so the corner at 0.95 gives the smaller v and the loop runs
        // from there to 0.05.
        port->GetIntegerCoordinates(0.5, 0.95, &h0, &v0);
        port->GetIntegerCoordinates(9.5, 0.05, &h1, &v1);
        for (int v = v0; v < v1; ++v)
            for (int h = h0; h < h1; ++h)
                if (px[v * stride + 4 * h + 1] < 128) ++dark;
        // The image has to stay until the count is done, because px points into its memory.
        cairo_surface_destroy(image);
        return dark;
    };
    viewer->chart.lineType[0] = 1;
    viewer->chart.lineWidth[0] = 2;
    EXPECT_GT(ink(), 20);
    // Only the line type changes; the width of 2 stays, so the missing ink is due to the type
    // alone.
    viewer->chart.lineType[0] = 25;
    EXPECT_EQ(ink(), 0);
}

TEST_F(LogisticChartTest, PaneMessagesAndTheTableBeyondTheCurves)
{
    // "Use:" 2 without added variables.
    Palette(1, 2, 1);
    // The palette asks for added variables while none are selected, and the pass posts that there
    // is no valid data.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::NoValidData);
    // One outcome class: the fit is refused and the screen says so.
    Make({{"X", kBXSubNumbers, {"1", "2", "3", "4"}}, {"Y", kBXSubNumbers, {"1", "1", "1", "1"}}});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::Other);
    // A notice about the viewer's tools may stand first; in that case the chart's own key is the
    // second one.
    EXPECT_EQ(keys.empty() ? "" : keys[keys.size() > 1 && keys[0] == "Viewertools_not_displayed" ? 1 : 0],
              "Failed_Regression");
    // Nine added variables: no curves, the pane message, and the requested table.
    std::vector<HeadlessColumn> columns{{"X", kBXSubNumbers, Texts(kLogX, 40)}, {"Y", kBXSubNumbers, Texts(kLogY, 40)}};
    std::mt19937 random(9);
    std::normal_distribution<double> z;
    std::vector<long> added;
    for (int k = 0; k < 9; ++k) {
        std::vector<double> values(40);
        // Rounds to three decimals, 0.12345 to 0.123, which keeps the column texts close to typed
        // data.
        for (double& v : values) v = std::round(z(random) * 1000) / 1000;
        columns.push_back({std::string("V") + std::to_string(k), kBXSubNumbers, Texts(values.data(), 40)});
        // The new columns follow X and Y, so V0 is column 2 and V8 is column 10. Nine variables
        // would mean 2^9 = 512 curves.
        added.push_back(2 + k);
    }
    Make(columns);
    ASSERT_EQ(SetSelectionLists(viewer, {{}, {}, added}), 1);
    Palette(1, 2, 1);
    viewer->actionRequests.logisticSummary = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::Other);
    // Searches all posted keys, since the message need not be the first.
    EXPECT_NE(std::find(keys.begin(), keys.end(), "DrawTooManyDataPointsForThisChartMessage"), keys.end());
    EXPECT_TRUE(LegendNames().empty());
    // The fit itself still works with nine variables, so the requested table is delivered although
    // no curve is drawn.
    EXPECT_EQ(QueuedTables(), 1);
}

TEST_F(LogisticChartTest, ThePrintAgreesWithTheScreenAndServesNoRequest)
{
    Palette(1, 1, 3);
    viewer->actionRequests.logisticSummary = 1;
    // A print on its own must leave the request standing, so that the next screen pass can still
    // serve it.
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxLogisticRegressionChart)->print);
    EXPECT_EQ(viewer->actionRequests.logisticSummary, 1);
    // Cleared by hand, because the comparison below includes a screen pass, which would otherwise
    // build a table.
    viewer->actionRequests.logisticSummary = 0;
    const SeriesPrintAgreement agreement = DrawTheChartOnScreenAndInPrint(viewer, "logistic-print");
    EXPECT_TRUE(agreement.hitListKept);
    EXPECT_GT(agreement.inked, 100);
    EXPECT_LE(PrintInkDifferingFromTheScreen(viewer, "logistic-print.pdf"), 8);
}

}  // namespace logistic_chart_test
