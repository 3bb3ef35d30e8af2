// The linear regression family: every fit kind's texts and tables against numpy and scipy,
// the undefined line (no ANOVA or figures), the failures, the sequence lengths, the two
// worksheets and the chart request, and NIST's certified lines and polynomials.
#include "statistics/methods/regression/LinearRegression.h"

#include "foundation/records/ObjectParameters.h"
#include "model/view/KeptArrayBuilds.h"
#include "numerics/fit/CurveFitParameters.h"
#include "numerics/tests/CertifiedRegressions.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"
#include "statistics/methods/regression/tests/oracle/AnalyserModels.inc"
#include "viewer/records/ChartTypeTable.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Runs the linear regression method on a headless palette and compares what it hands over with
// reference figures. Fit installs the method, sets its pop-ups and computes; the text comes back
// as the return value, while tables and chart requests collect in the bench's viewer and
// worksheets are fetched with TakeResultWorksheets. The cell helpers read the tables of the latest
// Fit, so they make sense only after one. Most expected numbers pass through the same formatting
// helpers and are compared as text, which checks the printed form along with the value.
class LinearRegressionTest : public AnalyserMethodTest {
public:
    // Type, order item, output and sequence text as the user sets them, then Compute with
    // X in browser 0 and Y in browser 1.
    std::string Fit(BXVirtualDataBase* view, long type, long orderItem = 1, long output = 3, const char* sequence = nullptr)
    {
        Install(method, view);
        // The recorded tables are plain pointers that are deleted here. Clearing them also keeps
        // the count right, since Anova() relies on seeing the tables of one fit alone.
        for (BXTableObjects* table : bench.viewer.tables) delete table;
        bench.viewer.tables.clear();
        bench.viewer.charts.clear();
        bench.palette.controls.SetPopUpValue(0, type);
        bench.palette.controls.SetPopUpValue(1, orderItem);
        bench.palette.controls.SetPopUpValue(2, output);
        // A null sequence leaves the edit field as the install set it, while an empty string
        // really empties it.
        if (sequence) bench.palette.controls.SetEditText(0, sequence);
        return Compute(method, view, {0}, {1});
    }
    BXVirtualDataBase* Fixture()
    {
        return sheets.AddWorksheet("M", {AnalyserColumn("X", kModelX), AnalyserColumn("Y", kModelY)});
    }
    // The equation table is the last one handed over; the ANOVA table, when there is one, before it.
    std::string Equation() { return Cell(0, 5); }
    // Two tables mean that an ANOVA table came first; with one table there is only the equation.
    BXTableObjects* Anova() { return bench.viewer.tables.size() == 2 ? bench.viewer.tables[0] : nullptr; }
    std::string AnovaCell(long column, long row)
    {
        // A missing table or cell reads as "(none)", so a comparison fails with a readable text
        // and does not follow a null pointer.
        const char* text = Anova() ? Anova()->GetPointerToCellContent(column, row) : nullptr;
        return text ? text : "(none)";
    }

    // One method object serves all fits of a test and is reinstalled by each. The bench is
    // inherited, so it exists before this member is built and outlives it.
    Statistics_Linear_Regression method{&bench.palette, 12};
};

std::string Figures(double r2, double rms)
{
    // The two numbers are formatted differently: the first goes through RegressionFixed4, the
    // second through AnalyserG.
    return "    !IR;!S2; = " + RegressionFixed4(r2) + "    !IRMS;!sr; = " + AnalyserG(rms);
}

TEST_F(LinearRegressionTest, EveryKindGivesItsTablesTextAndEquation)
{
    auto g = [](double v) { return AnalyserG(v); };
    // A negative number brings its own minus, so a sign is added for positive ones only; zero gets
    // none.
    auto signedG = [](double v) { return (v > 0 ? "+" : "") + AnalyserG(v); };
    struct Case {
        long type;
        std::string text, title, equation, anovaTitle;   // anovaTitle empty: no ANOVA table
        const double* anova;                             // SS reg, SS res, F
    };
    // The reference arrays hold the coefficients first, then the two figures, then the three ANOVA
    // values. For Y on X these are indexes 0 and 1, 2 and 3, and 4 to 6; the cubic has four
    // coefficients, so its ANOVA values begin at 6. Kinds 2, 6 and 8 expect neither figures nor an
    // ANOVA table, and kinds 5 to 8 expect no text.
    const Case cases[] = {
        {1, "f(x) = ax + b " + g(kYOnX[0]) + "\t" + g(kYOnX[1]) + "\r", "Linear Regression: Y on X",
         "f = " + g(kYOnX[0]) + "!BX; + " + g(kYOnX[1]) + Figures(kYOnX[2], kYOnX[3]), "Y on X Linear Regression ANOVA",
         kYOnX + 4},
        {2, "f(x) = ax " + g(kThruZero[0]) + "\r", "Linear Regression: Thru Zero", "f = " + g(kThruZero[0]) + "!BX;", "",
         nullptr},
        {3, "f(x) = ax + b " + g(kMajorAxis[0]) + "\t" + g(kMajorAxis[1]) + "\r", "Linear Regression: Major Axis",
         "f = " + g(kMajorAxis[0]) + "!BX; + " + g(kMajorAxis[1]) + Figures(kMajorAxis[2], kMajorAxis[3]),
         "Major Axis Linear Regression ANOVA", kMajorAxis + 4},
        {4, "f(x) = ax + b " + g(kReducedMajorAxis[0]) + "\t" + g(kReducedMajorAxis[1]) + "\r",
         "Linear Regression: Reduced Major Axis",
         "f = " + g(kReducedMajorAxis[0]) + "!BX; + " + g(kReducedMajorAxis[1]) +
             Figures(kReducedMajorAxis[2], kReducedMajorAxis[3]),
         "Reduced Major Axis Linear Regression ANOVA", kReducedMajorAxis + 4},
        {5, "", "Polynomial Regression",
         "f=" + g(kPolynomial3[0]) + signedG(kPolynomial3[1]) + "!BX;" + signedG(kPolynomial3[2]) + "!BX;!S2;" +
             signedG(kPolynomial3[3]) + "!BX;!S3;" + Figures(kPolynomial3[4], kPolynomial3[5]),
         "Polynomial Regression ANOVA", kPolynomial3 + 6},
        {6, "", "Exponential Regression", "f=" + g(kExponential[0]) + "*exp(" + g(kExponential[1]) + "!BX;)", "", nullptr},
        {7, "", "Logarithmic Regression",
         "f=" + g(kLogarithmic[0]) + signedG(kLogarithmic[1]) + "*ln(!BX;)" + Figures(kLogarithmic[2], kLogarithmic[3]),
         "Logarithmic Regression ANOVA", kLogarithmic + 4},
        {8, "", "Power Regression", "f=" + g(kPower[0]) + "*!BX;!S" + g(kPower[1]) + ";", "", nullptr},
    };
    BXVirtualDataBase* view = Fixture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Fit(view, c.type, 2), c.text);   // order item 2: a cubic for "Polynomial"
        // Stops the test on a wrong count, because the cell checks that follow read from these
        // tables.
        ASSERT_EQ(bench.viewer.tables.size(), c.anovaTitle.empty() ? 1u : 2u);
        EXPECT_EQ(Cell(0, 0), c.title);
        EXPECT_EQ(Equation(), c.equation);
        // The two axis fits do not cast one variable as dependent, so the labels are neutral for
        // them.
        const bool axes = c.type == 3 || c.type == 4;
        EXPECT_EQ(Cell(0, 2), axes ? "Variable 1:" : "Independent Var:");
        EXPECT_EQ(Cell(0, 3), axes ? "Variable 2:" : "Dependent Var:");
        EXPECT_EQ(Cell(1, 2), "X");
        EXPECT_EQ(Cell(1, 3), "Y");
        if (c.anova) {
            EXPECT_EQ(AnovaCell(2, 0), c.anovaTitle);
            // Row 2 is the regression and row 3 the residual; column 1 holds sums of squares,
            // column 2 degrees of freedom and column 4 the F value.
            EXPECT_EQ(AnovaCell(1, 2), g(c.anova[0]));
            EXPECT_EQ(AnovaCell(1, 3), g(c.anova[1]));
            EXPECT_EQ(AnovaCell(4, 2), g(c.anova[2]));
            // The cubic spends one degree of freedom on each of its three powers of X, the other
            // kinds with a table spend one in total.
            EXPECT_EQ(AnovaCell(2, 2), c.type == 5 ? "3" : "1");
        }
    }
}

TEST_F(LinearRegressionTest, UndefinedLinesZeroInterceptsAndFailedCurves)
{
    // All X equal: the equation says so under the preset title, and no ANOVA table or fit
    // figures are made from predictions of 0.
    BXVirtualDataBase* vertical = sheets.AddWorksheet(
        "V", {{"X", kBXSubNumbers, {"2", "2", "2", "2"}}, {"Y", kBXSubNumbers, {"1", "5", "3", "8"}}});
    // Thru Zero is held to the same answer as the rest, although its own divisor, the sum of
    // squared X, is 16 here and not 0.
    for (long type : {1L, 2L, 3L, 4L}) {
        EXPECT_EQ(Fit(vertical, type), "") << type;
        ASSERT_EQ(bench.viewer.tables.size(), 1u) << type;
        EXPECT_EQ(Cell(0, 0), "Regression Equation");
        EXPECT_EQ(Equation(), "Undefined (Line Vertical)");
    }
    // Fit asks for the plot by default, so the empty chart list shows that a failed curve also
    // stops the chart request.
    for (long type : {5L, 6L, 7L, 8L}) {
        EXPECT_EQ(Fit(vertical, type), "The data did not yield a valid result for this type of regression !\n") << type;
        EXPECT_TRUE(bench.viewer.tables.empty());
        EXPECT_TRUE(bench.viewer.charts.empty());
    }
    // A cubic on two distinct X values is their line: its table and figures are on one
    // term (SS 6 and 4, F = 6 / (4 / 4)), not on three.
    BXVirtualDataBase* twoXs = sheets.AddWorksheet(
        "T", {{"X", kBXSubNumbers, {"1", "1", "1", "2", "2", "2"}}, {"Y", kBXSubNumbers, {"1", "2", "3", "3", "4", "5"}}});
    // The Y means are 2 at X = 1 and 4 at X = 2, around an overall mean of 3. That gives a
    // regression sum of 6 and a residual sum of 4, with 6 - 2 = 4 residual degrees of freedom,
    // hence 6 / 10 = 0.6 and a root mean square of 1 in the equation's figures.
    Fit(twoXs, 5, 2);
    ASSERT_TRUE(Anova());
    EXPECT_EQ(AnovaCell(2, 2), "1");
    EXPECT_EQ(AnovaCell(2, 3), "4");
    EXPECT_EQ(AnovaCell(4, 2), "6");
    EXPECT_NE(Equation().find(Figures(0.6, 1)), std::string::npos) << Equation();
    // An intercept of exactly 0 adds nothing after the X.
    BXVirtualDataBase* origin = sheets.AddWorksheet(
        "O", {{"X", kBXSubNumbers, {"1", "2", "3"}}, {"Y", kBXSubNumbers, {"2", "4", "6"}}});
    // The text still prints the intercept as 0; it is the equation below that drops it.
    EXPECT_EQ(Fit(origin, 1), "f(x) = ax + b 2\t0\r");
    EXPECT_EQ(Equation(), "f = 2!BX;" + Figures(1, 0));
    // A negative Y or X leaves the curves that need positive values without a fit.
    BXVirtualDataBase* negative = sheets.AddWorksheet(
        "N", {{"X", kBXSubNumbers, {"-1", "2", "3", "4"}}, {"Y", kBXSubNumbers, {"2", "-4", "6", "7"}}});
    // One sheet serves the three kinds: the -1 has no logarithm for the fits that use ln X, and
    // the -4 none for those that use ln Y.
    for (long type : {6L, 7L, 8L})
        EXPECT_EQ(Fit(negative, type), "The data did not yield a valid result for this type of regression !\n") << type;
    // Nothing selected in one browser.
    Install(method, origin);
    EXPECT_EQ(Compute(method, origin, {0}, {}), "Select both a dependent and an independent variable.\n");
    // The state that makes Compute complain must also keep the button disabled.
    EXPECT_FALSE(method.CanYouExecuteAndEnableDisableYourNonExecuteControls());
}

TEST_F(LinearRegressionTest, TheOrderPopUpServesOnlyPolynomials)
{
    Install(method, Fixture());
    const auto& order = bench.palette.controls.popUps[1];
    EXPECT_EQ(order.label, "Order:");
    // The list starts at order 2, so an item's number is its order less one: item 2 asks for a
    // cubic and item 5 for order 6.
    EXPECT_EQ(order.items, (std::vector<std::string>{"2", "3", "4", "5", "6"}));
    // The plot is preset, the same output that Fit uses when none is given.
    EXPECT_EQ(bench.palette.controls.popUps[2].value, 3);
    EXPECT_EQ(bench.palette.controls.popUps[3].label, "Place Graph:");
    EXPECT_EQ(bench.palette.controls.editFields[0].text, "100    ");
    // Both browsers need a row first, or the enable method would return false for each type in the
    // loop.
    bench.palette.controls.SetSelectedRows(0, {0});
    bench.palette.controls.SetSelectedRows(1, {1});
    for (long type = 1; type <= 8; ++type) {
        bench.palette.controls.SetPopUpValue(0, type);
        // This call is also what refreshes the pop-up's enabled state, so it has to come between
        // setting the type and checking it.
        EXPECT_TRUE(method.CanYouExecuteAndEnableDisableYourNonExecuteControls());
        EXPECT_EQ(bench.palette.controls.popUps[1].enabled, type == 5) << type;
    }
}

TEST_F(LinearRegressionTest, PredictedSequenceLengthsAndRange)
{
    BXVirtualDataBase* view = Fixture();
    struct Case {
        const char* text;
        long output, rows;
        bool message;
    };
    // Lengths below 2 and texts without a number come out as 2 rows, and 250000 is cut to 100000
    // with a message. The last case repeats that length with the plot chosen, where neither
    // message nor sheet is expected.
    const Case cases[] = {{"0", 2, 2, false},      {"1", 2, 2, false}, {"-5", 2, 2, false},
                          {"abc", 2, 2, false},    {"", 2, 2, false},  {"7", 2, 7, false},
                          {"250000", 2, 100000, true}, {"250000", 3, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = Fit(view, 1, 1, c.output, c.text);
        EXPECT_EQ(text.find("Size of sequence reduced to maximum value.\n") != std::string::npos, c.message);
        // Fetched before the output is tested, so that the plot case can show that no sheet was
        // made.
        auto made = TakeResultWorksheets();
        if (c.output != 2) {
            EXPECT_TRUE(made.empty());
            continue;
        }
        ASSERT_EQ(made.size(), 1u);
        BXTableWindow* sheet = made[0].get();
        // The rfind from position 0 is a prefix test; whatever follows in the title is left open.
        EXPECT_EQ(SheetTitle(sheet).rfind("Predicted_Sequence", 0), 0u);
        EXPECT_EQ(SheetColumns(sheet), "X|Y_Pred");
        BXVirtualDataBase* out = sheet->GetVirtualDataBase();
        ASSERT_EQ(out->GetTheNumberOfObjects(), c.rows);
        // From the smallest X, in steps of the range over the count, never reaching the largest.
        const double step = 7.0 / (double)c.rows;
        EXPECT_EQ(out->GetValue(0L, 0L), 1.0);
        EXPECT_DOUBLE_EQ(out->GetValue(c.rows - 1, 0L), 1.0 + (double)(c.rows - 1) * step);
        EXPECT_LT(out->GetValue(c.rows - 1, 0L), 8.0);
        // The second row's prediction is the line at 1 + step, checked against the reference slope
        // and intercept.
        EXPECT_DOUBLE_EQ(out->GetValue(1L, 1L), kYOnX[0] * (1.0 + step) + kYOnX[1]);
        EXPECT_STREQ(out->GetPointerToObjectName(0), "Ob1");
    }
}

TEST_F(LinearRegressionTest, ObservedAgainstPredictedTakesTheSourceRows)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "S", {{"Dose", kBXSubNumbers, {"1", "2", "", "4", "5"}}, {"Effect", kBXSubNumbers, {"3", "5", "9", "9", "12"}}});
    ObjectParameters* fourth = view->GetObject(3);
    ASSERT_NE(fourth, nullptr);
    // The symbol marks one source row, so that the sheet can be checked for carrying over row
    // attributes along with names and values.
    SetEditableSymbol(fourth, 7);
    // The first fit is given its own arrays, the second lends the view the set it made and
    // the third is lent the set the view keeps: the same sheet every time.
    const uint64_t reused = TheNumberOfReusedArrayBuilds();
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        Fit(view, 2, 1, 1);
        auto made = TakeResultWorksheets();
        ASSERT_EQ(made.size(), 1u);
        BXTableWindow* sheet = made[0].get();
        EXPECT_EQ(SheetTitle(sheet).rfind("Observed_vs_pred", 0), 0u);
        EXPECT_EQ(SheetColumns(sheet), "Dose|Effect|Effect_Pred|Residual");
        BXVirtualDataBase* out = sheet->GetVirtualDataBase();
        ASSERT_EQ(out->GetTheNumberOfObjects(), 4);   // the row without a dose is left out
        // The slope through the origin is the sum of XY over the sum of squared X on the four
        // complete rows: 109 / 46, about 2.37.
        const double a = (1 * 3 + 2 * 5 + 4 * 9 + 5 * 12) / 46.0;
        // Names keep their source numbering, so the dropped third row shows as a gap between o1
        // and o3.
        const char* names[] = {"o0", "o1", "o3", "o4"};
        const double xs[] = {1, 2, 4, 5}, ys[] = {3, 5, 9, 12};
        for (long i = 0; i < 4; ++i) {
            EXPECT_STREQ(out->GetPointerToObjectName(i), names[i]);
            EXPECT_EQ(out->GetValue(i, 0L), xs[i]);
            EXPECT_EQ(out->GetValue(i, 1L), ys[i]);
            EXPECT_DOUBLE_EQ(out->GetValue(i, 2L), a * xs[i]);
            // The residual is observed minus predicted; in the first row that is 3 - 2.37, about
            // 0.63.
            EXPECT_DOUBLE_EQ(out->GetValue(i, 3L), ys[i] - a * xs[i]);
        }
        // The marked source row, index 3, has moved up to index 2 because the row before it was
        // dropped.
        EXPECT_EQ(GetEditableSymbol(out->GetObject(2)), 7);
    }
    // Identical sheets alone would not show that a kept array set was ever used; the rising
    // counter does.
    EXPECT_GT(TheNumberOfReusedArrayBuilds(), reused) << "no run was served the kept set";
    EXPECT_TRUE(bench.viewer.charts.empty());
}

TEST_F(LinearRegressionTest, PlotAsksForTheScatterChartFittedTheSameWay)
{
    BXVirtualDataBase* view = Fixture();
    struct Case {
        long type, orderItem, placeGraph;
        int kind, lineKind, degree;
    };
    // The four lines share one curve kind and differ in the line kind, 0 to 3. The degree is the
    // order item plus one even where the order is not used: item 4 gives 5, item 1 gives 2.
    const Case cases[] = {{1, 1, 1, 1, 0, 2}, {2, 1, 2, 1, 1, 2}, {3, 1, 1, 1, 2, 2}, {4, 1, 1, 1, 3, 2},
                          {5, 4, 2, 2, 0, 5}, {6, 1, 1, 3, 0, 2}, {7, 1, 1, 4, 0, 2}, {8, 1, 1, 5, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Install(method, view);
        // Set ahead of Fit, which installs the method once more, so the request check below also
        // depends on this choice lasting through that second install.
        bench.palette.controls.SetPopUpValue(3, c.placeGraph);
        Fit(view, c.type, c.orderItem, 3);
        ASSERT_EQ(bench.viewer.charts.size(), 1u);
        const auto& request = bench.viewer.charts[0];
        EXPECT_EQ(request.request, c.placeGraph == 1 ? RecordingStatisticsViewer::ChartRequest::kReplaceActive
                                                     : RecordingStatisticsViewer::ChartRequest::kNewChart);
        EXPECT_EQ(request.chartType, bxBinaryScatterID);
        EXPECT_EQ(request.boxes[0], std::vector<long>{0});
        EXPECT_EQ(request.boxes[1], std::vector<long>{1});
        EXPECT_TRUE(request.boxes[2].empty());
        ASSERT_EQ(request.dataKind, 1);
        // The size has to match before the bytes are copied into the struct, or the copy could
        // read past the recorded data.
        ASSERT_EQ(request.data.size(), sizeof(Curve_Fit_Parameters));
        Curve_Fit_Parameters fit;
        std::memcpy(&fit, request.data.data(), sizeof fit);
        EXPECT_EQ(fit.curveFitOn, 1);
        EXPECT_EQ(fit.curveKind, c.kind);
        EXPECT_EQ(fit.linearTrendKind, c.lineKind);
        EXPECT_EQ(fit.polynomialDegree, c.degree);
        EXPECT_TRUE(TakeResultWorksheets().empty());
    }
}

// NIST's certified values through the equation texts: each "%g" number is the certified
// one to its six digits.
TEST_F(LinearRegressionTest, CertifiedLinesAndPolynomialsPrintTheirCertifiedDigits)
{
    using namespace certified;
    auto sheetOf = [this](const char* name, const double* x, const double* y, size_t n) {
        HeadlessColumn cx{"x", kBXSubNumbers, {}}, cy{"y", kBXSubNumbers, {}};
        for (size_t i = 0; i < n; ++i) {
            char text[40];
            // Seventeen significant digits bring a double back unchanged from text, so the fit
            // sees exactly the reference data.
            std::snprintf(text, sizeof text, "%.17g", x[i]);
            cx.values.push_back(text);
            std::snprintf(text, sizeof text, "%.17g", y[i]);
            cy.values.push_back(text);
        }
        return sheets.AddWorksheet(name, {cx, cy});
    };
    auto g = [](double v) { return AnalyserG(v); };
    auto signedG = [](double v) { return (v > 0 ? "+" : "") + AnalyserG(v); };

    // Norris, least squares of y on x.
    Fit(sheetOf("Norris", kNorrisX, kNorrisY, std::size(kNorrisX)), 1);
    // The negative intercept shows the other form of the equation: a space and the number's own
    // minus, with no plus.
    EXPECT_EQ(Equation(), "f = 1.00212!BX; -0.262323" + Figures(0.999993745883712, 0.884796396144373));
    EXPECT_EQ(AnovaCell(4, 2), g(5436385.54079785));
    // NoInt1 and NoInt2 through the origin.
    Fit(sheetOf("NoInt1", kNoInt1X, kNoInt1Y, std::size(kNoInt1X)), 2);
    EXPECT_EQ(Equation(), "f = " + g(2.07438016528926) + "!BX;");
    Fit(sheetOf("NoInt2", kNoInt2X, kNoInt2Y, std::size(kNoInt2X)), 2);
    EXPECT_EQ(Equation(), "f = " + g(0.727272727272727) + "!BX;");

    // Pontius as a polynomial of order 2, the Wamplers of order 5.
    auto polynomial = [&](const std::vector<double>& b, double r2, double sd) {
        std::string text = "f=" + g(b[0]) + signedG(b[1]) + "!BX;";
        // Powers are written from 2 up; the constant and the plain X term above carry no exponent.
        for (size_t j = 2; j < b.size(); ++j) text += signedG(b[j]) + "!BX;!S" + std::to_string(j) + ";";
        return text + Figures(r2, sd);
    };
    for (const Dataset& d : CertifiedDatasets()) {
        if (d.name != "Pontius" && d.name.rfind("Wampler", 0) != 0) continue;
        SCOPED_TRACE(d.name);
        const long degree = (long)d.b.size() - 1;
        // The pop-up's first item is order 2, so degree 2 needs item 1 and degree 5 needs item 4.
        Fit(sheetOf(d.name.c_str(), d.x[0].data(), d.y.data(), d.y.size()), 5, degree - 1);
        if (d.residualSD > 0) {
            EXPECT_EQ(Equation(), polynomial(d.b, d.r2, d.residualSD));
        } else {
            // An exact fit (Wampler 1 and 2): the certified 0 comes out as rounding noise,
            // far below the data's own resolution.
            const std::string expected = polynomial(d.b, d.r2, 1), got = Equation();
            // The expected text was built with a deviation of 1, which prints as a single
            // character. Cutting it off leaves everything up to that number, and the rest of the
            // actual text is then read as a number of its own.
            const std::string head = expected.substr(0, expected.size() - 1);
            ASSERT_EQ(got.substr(0, head.size()), head);
            // The bound works out at 3.4e-6.
            EXPECT_LT(std::stod(got.substr(head.size())), 1e-12 * 3.4e6);
        }
        // The F value is compared just for the sets that give a positive one.
        if (d.f > 0) {
            EXPECT_EQ(AnovaCell(4, 2), g(d.f));
        }
    }
}

} // namespace
