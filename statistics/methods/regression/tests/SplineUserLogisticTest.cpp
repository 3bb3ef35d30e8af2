// The cubic spline (sequence lengths, the knots against scipy's natural spline, too few
// knots, the chart), the user-defined regression's hand-over and its two result forms, and
// the logistic regression's request with the "Use:" rule.
#include "statistics/methods/regression/SplineUserLogistic.h"

#include "numerics/fit/CurveFitParameters.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"
#include "statistics/methods/regression/tests/oracle/AnalyserModels.inc"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using SplineUserLogisticTest = AnalyserMethodTest;

TEST_F(SplineUserLogisticTest, TheSplineSequenceMatchesScipyAndKeepsItsBounds)
{
    Statistics_Cubic_Spline method(&bench.palette, 14);
    BXVirtualDataBase* view = sheets.AddWorksheet("S", {AnalyserColumn("X", kSplineX), AnalyserColumn("Y", kSplineY)});
    // The controls have to exist before the loop sets them.
    Install(method, view);
    EXPECT_EQ(bench.palette.controls.editFields[0].label, "Number in Sequence:");
    struct Case {
        const char* text;
        long output, rows;
        bool message;
    };
    // Requests of 0 and 1 are raised to two rows without a word, while 250000 is cut to 100000
    // with a message. Under output 1 the same 250000 has no effect: the rows are those of the
    // source, six here, and no message appears.
    const Case cases[] = {{"0", 2, 2, false}, {"1", 2, 2, false}, {"250000", 2, 100000, true},
                          {"250000", 1, 6, false}, {"4", 2, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Output 1 predicts at the source rows, 2 writes an evenly spaced sequence, and 3 asks for
        // a chart.
        bench.palette.controls.SetPopUpValue(0, c.output);
        bench.palette.controls.SetEditText(0, c.text);
        EXPECT_EQ(Compute(method, view, {0}, {1}),
                  std::string(c.message ? "Size of sequence reduced to maximum value.\n" : "") + "Cubic Spline OK\n");
        auto made = TakeResultWorksheets();
        // An assertion that ends the test, because the lines below index the first sheet.
        ASSERT_EQ(made.size(), 1u);
        const std::string title = SheetTitle(made[0].get());
        EXPECT_NE(title.find("(Spline)"), std::string::npos) << title;
        // The observed Y is shown only where the rows are the source's own; a generated sequence
        // has none to show.
        EXPECT_EQ(SheetColumns(made[0].get()), c.output == 1 ? "X|Y|Y_Pred" : "X|Y_Pred");
        BXVirtualDataBase* out = made[0]->GetVirtualDataBase();
        ASSERT_EQ(out->GetTheNumberOfObjects(), c.rows);
        if (c.rows == 4) {
            // Over 0 .. 8 in four steps: 0, 2, 4, 6, never 8.
            for (long j = 0; j < 4; ++j) {
                // The step is the range divided by the row count, 8 / 4 = 2, and not by the count
                // less one. These values are exact in binary, so equality is a fair test.
                EXPECT_EQ(out->GetValue(j, 0L), 2.0 * (double)j);
                EXPECT_NEAR(out->GetValue(j, 1L), kSplineAt0246[j], 1e-12);
            }
        }
        if (c.output == 1) {
            // The source's row names are carried over, so a prediction can be traced back to its
            // row.
            EXPECT_STREQ(out->GetPointerToObjectName(2), "o2");
            EXPECT_NEAR(out->GetValue(3, 2L), kSplineY[3], 1e-12);   // the spline passes its knots
        }
    }
    // Plot: the scatter chart with the natural spline switched on.
    bench.palette.controls.SetPopUpValue(0, 3);
    bench.palette.controls.SetPopUpValue(1, 2);
    EXPECT_EQ(Compute(method, view, {0}, {1}), "Cubic Spline OK\n");
    ASSERT_EQ(bench.viewer.charts.size(), 1u);
    EXPECT_EQ(bench.viewer.charts[0].request, RecordingStatisticsViewer::ChartRequest::kNewChart);
    EXPECT_EQ(bench.viewer.charts[0].chartType, 24);
    // The size is checked before the bytes are copied into the structure; a shorter block would
    // make the copy read past its end.
    ASSERT_EQ(bench.viewer.charts[0].data.size(), sizeof(Curve_Fit_Parameters));
    Curve_Fit_Parameters fit;
    // Copied rather than cast, since a byte buffer need not be aligned for the structure.
    std::memcpy(&fit, bench.viewer.charts[0].data.data(), sizeof fit);
    EXPECT_EQ(fit.curveFitOn, 1);
    EXPECT_EQ(fit.curveKind, 7);
    EXPECT_TRUE(TakeResultWorksheets().empty());

    // Two distinct x (three rows): no spline, no message, nothing made.
    BXVirtualDataBase* two = sheets.AddWorksheet(
        "T", {{"X", kBXSubNumbers, {"1", "2", "2"}}, {"Y", kBXSubNumbers, {"4", "5", "6"}}});
    for (long output : {1L, 2L, 3L}) {
        bench.palette.controls.SetPopUpValue(0, output);
        EXPECT_EQ(Compute(method, two, {0}, {1}), "") << output;
    }
    EXPECT_TRUE(TakeResultWorksheets().empty());
    // Still the one chart from the plot above: output 3 asked for no second one.
    EXPECT_EQ(bench.viewer.charts.size(), 1u);
    // A missing selection is reported, unlike too few knots, which ends the run silently.
    EXPECT_EQ(Compute(method, two, {0}, {}), "Select both a dependent and an independent variable.\n");
}

// A palette that records the user-defined session it was asked to start.
class SessionPalette : public RecordingStatisticsPalette {
public:
    using RecordingStatisticsPalette::RecordingStatisticsPalette;
    // Keeps the pair in the order independent, dependent, and answers 1 without starting anything.
    int StartUserDefSessionWithTheseVariables(long x, long y) override
    {
        sessions.emplace_back(x, y);
        return 1;
    }
    std::vector<std::pair<long, long>> sessions;
};

TEST_F(SplineUserLogisticTest, UserDefinedRegressionHandsOverAndWritesItsResults)
{
    // A palette of its own, since the bench's does not record sessions. It shares the bench's
    // viewer, so the result tables can still be read there.
    SessionPalette palette(&bench.viewer);
    Statistics_UserDef_Regression method(&palette, 13);
    ASSERT_EQ(method.InstallYourControls(nullptr, nullptr), 1);
    EXPECT_EQ(palette.controls.buttonRows[0].titles, std::vector<std::string>{"Proceed"});
    // Only the independent is selected at first, which must give the message and start no session.
    palette.controls.SetSelectedRows(0, {2});
    RunCompute(&method, &palette, nullptr);
    EXPECT_NE(palette.text.find("You need to select both an independent and a dependent variable.\n"), std::string::npos);
    EXPECT_TRUE(palette.sessions.empty());
    palette.controls.SetSelectedRows(1, {0});
    RunCompute(&method, &palette, nullptr);
    // The pair holds the selected row numbers, x first. The earlier refused run has left no entry.
    EXPECT_EQ(palette.sessions, (std::vector<std::pair<long, long>>{{2, 0}}));

    // The fitted values are passed ahead of the observed ones. Their differences are 0.5, -0.5 and
    // 0.25, whose squares add up to the 0.5625 in the text below.
    double x[] = {1, 2, 3}, fitted[] = {1.5, 2.5, 2.75}, observed[] = {1, 3, 2.5};
    char line1[] = "Residual SS: 0.5625", line2[] = "Iterations: 4", equation[] = "a*x+b", xName[] = "Dose",
         yName[] = "Effect";
    // The table.
    method.ResultsAreBeingProvided(x, fitted, observed, 3, line1, line2, equation, nullptr, xName, yName, 1);
    // The last argument picks the form: 1 gives a table in the viewer, 0 a worksheet.
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(ResultTableCellTexts(bench.Last()),
              "Regression Equation: a*x+b|\n|\nIndependent Var:|Dose\nDependent Var:|Effect\n|\n"
              "Residual SS: 0.5625|\nIterations: 4|\n");
    EXPECT_EQ(bench.Last()->GetCellWidth(1, 0), 250);
    EXPECT_EQ(bench.Last()->GetCellHeight(0, 4), 3);
    // The worksheet without names, with and without the third array; a name list refuses it.
    method.ResultsAreBeingProvided(x, fitted, nullptr, 3, line1, line2, nullptr, nullptr, nullptr, yName, 0);
    method.ResultsAreBeingProvided(x, fitted, observed, 3, line1, line2, nullptr, nullptr, xName, yName, 0);
    auto made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 2u);
    // The two sheets are told apart by their columns, so the test does not depend on the order in
    // which the windows are found.
    BXTableWindow* plain = SheetColumns(made[0].get()) == "X|Y" ? made[0].get() : made[1].get();
    BXTableWindow* full = plain == made[0].get() ? made[1].get() : made[0].get();
    // Without an x name both columns take the default titles, even though a y name was passed.
    EXPECT_EQ(SheetColumns(plain), "X|Y");
    EXPECT_EQ(SheetTitle(plain).rfind("User-defined", 0), 0u);
    EXPECT_STREQ(plain->GetVirtualDataBase()->GetPointerToObjectName(0), "Ob0");
    // With no observed array the second column holds the fitted values, here the third one.
    EXPECT_EQ(plain->GetVirtualDataBase()->GetValue(2, 1L), 2.75);
    EXPECT_EQ(SheetColumns(full), "Dose|Effect|Predicted_Value|Residual");
    BXVirtualDataBase* out = full->GetVirtualDataBase();
    EXPECT_EQ(out->GetValue(1, 1L), 3.0);
    EXPECT_EQ(out->GetValue(1, 2L), 2.5);
    // The residual is fitted minus observed: 2.5 - 3 = -0.5.
    EXPECT_EQ(out->GetValue(1, 3L), -0.5);
    EXPECT_STREQ(out->GetPointerToObjectName(2), "Ob2");
    made.clear();
    // Stands for any non-null list. It points at plain doubles, so the call must turn it down
    // without looking inside.
    SearchableBxNamedObjectList* someList = reinterpret_cast<SearchableBxNamedObjectList*>(x);
    method.ResultsAreBeingProvided(x, fitted, observed, 3, line1, line2, nullptr, someList, xName, yName, 0);
    // Zero rows make no worksheet either, even with the other arguments in order.
    method.ResultsAreBeingProvided(x, fitted, observed, 0, line1, line2, nullptr, nullptr, xName, yName, 0);
    EXPECT_TRUE(TakeResultWorksheets().empty());
}

TEST_F(SplineUserLogisticTest, LogisticRegressionAsksForItsChartWithThePalettesSettings)
{
    Logistic_Regression method(&bench.palette, 37);
    Install(method);
    // Stops the test here if a pop-up is missing, as the lines below index them.
    ASSERT_EQ(bench.palette.controls.popUps.size(), 3u);
    for (const auto& popUp : bench.palette.controls.popUps) EXPECT_FALSE(popUp.items.empty()) << popUp.label;
    EXPECT_EQ(bench.palette.controls.popUps[1].label, "Use:");
    EXPECT_EQ(bench.palette.controls.browsers[2].flags, 9u);
    // Set once for both passes; the selection has to survive while its list is disabled.
    bench.palette.controls.SetSelectedRows(2, {3, 4});
    bench.palette.controls.SetCheckBoxValue(1, 0);
    for (long use : {1L, 2L}) {
        SCOPED_TRACE(use);
        // Drops the request of the previous pass, so the count of one below belongs to this pass.
        bench.viewer.charts.clear();
        bench.palette.controls.SetPopUpValue(1, use);
        bench.palette.controls.SetSelectedRows(0, {0});
        bench.palette.controls.SetSelectedRows(1, {});
        // With no dependent selected the method cannot run, but the call still updates the enabled
        // state that the next line reads.
        EXPECT_FALSE(method.CanYouExecuteAndEnableDisableYourNonExecuteControls());
        EXPECT_EQ(bench.palette.controls.browsers[2].enabled, use != 1);
        EXPECT_EQ(Compute(method, nullptr, {0}, {}), "Select both a dependent and an independent variable.\n");
        // Success prints nothing: the chart request is the whole result.
        EXPECT_EQ(Compute(method, nullptr, {0}, {1}), "");
        ASSERT_EQ(bench.viewer.charts.size(), 1u);
        const auto& request = bench.viewer.charts[0];
        // The active chart is replaced, where the spline's plot asks for a new one.
        EXPECT_EQ(request.request, RecordingStatisticsViewer::ChartRequest::kReplaceActive);
        EXPECT_EQ(request.chartType, bxLogisticRegressionChart);
        EXPECT_EQ(request.boxes[0], std::vector<long>{0});
        EXPECT_EQ(request.boxes[1], std::vector<long>{1});
        EXPECT_EQ(request.boxes[2], (std::vector<long>{3, 4}));   // passed even while disabled
        // The second box is the 0 set before the loop; the first keeps the value it was installed
        // with.
        EXPECT_EQ(request.checkBoxes, (std::vector<long>{1, 0}));
        // Only the middle value follows the loop; the other two pop-ups stay at their first item.
        EXPECT_EQ(request.popUps, (std::vector<long>{1, use, 1}));
        ASSERT_EQ(request.dataKind, 2);
        int32_t summary = 0;
        // Checked before the copy, so that exactly one 32-bit integer is read from the request's
        // bytes.
        ASSERT_EQ(request.data.size(), sizeof summary);
        std::memcpy(&summary, request.data.data(), sizeof summary);
        EXPECT_EQ(summary, 1);
    }
}

} // namespace
