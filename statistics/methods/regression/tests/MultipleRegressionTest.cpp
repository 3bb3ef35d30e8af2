// Multiple regression: the summary, ANOVA and partial rows against statsmodels (partial
// refits on the full model's rows, F with 1 and N - n - 1 df), the worksheet, the one-
// predictor, congested, fewer-rows and singular cases, the large-model question
// answered both ways, and NIST's Longley, Filip and Wampler problems in the summary table.
#include "statistics/methods/regression/MultipleRegression.h"

#include "numerics/tests/CertifiedRegressions.h"
#include "platform/testing/ScriptedAnswers.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"
#include "statistics/methods/regression/tests/oracle/AnalyserModels.inc"

#include <cmath>
#include <string>
#include <vector>

namespace {

class MultipleRegressionTest : public AnalyserMethodTest {
public:
    // Check boxes partial, colour and summary, then Compute with these predictors and the dependent.
    std::string Run(BXVirtualDataBase* view, std::vector<long> predictors, long dependent, int partial, int colour,
                    int summary)
    {
        Install(method, view);
        for (BXTableObjects* table : bench.viewer.tables) delete table;
        bench.viewer.tables.clear();
        bench.palette.controls.SetCheckBoxValue(0, partial);
        bench.palette.controls.SetCheckBoxValue(1, colour);
        bench.palette.controls.SetCheckBoxValue(2, summary);
        return Compute(method, view, predictors, {dependent});
    }
    BXTableObjects* Table(size_t i) { return i < bench.viewer.tables.size() ? bench.viewer.tables[i] : nullptr; }
    static std::string At(BXTableObjects* t, long column, long row)
    {
        const char* text = t ? t->GetPointerToCellContent(column, row) : nullptr;
        return text ? text : "(none)";
    }
    // A sheet of columns with the given names and values (NaN: empty).
    BXVirtualDataBase* Sheet(const std::vector<std::string>& names, const std::vector<std::vector<double>>& values)
    {
        std::vector<HeadlessColumn> columns;
        for (size_t c = 0; c < names.size(); ++c) {
            HeadlessColumn column{names[c], kBXSubNumbers, {}};
            for (double v : values[c]) {
                char text[40] = "";
                if (!std::isnan(v)) std::snprintf(text, sizeof text, "%.17g", v);
                column.values.push_back(text);
            }
            columns.push_back(column);
        }
        return sheets.AddWorksheet("R", columns);
    }
    BXVirtualDataBase* Fixture()
    {
        std::vector<std::vector<double>> v(4);
        for (int c = 0; c < 3; ++c) v[c].assign(kMultipleX + 10 * c, kMultipleX + 10 * c + 10);
        v[3].assign(std::begin(kMultipleY), std::end(kMultipleY));
        return Sheet({"A", "B", "C", "Y"}, v);
    }

    StatisticsMultipleRegression method{&bench.palette, 15};
};

std::string P3(double p)
{
    if (p < 0.001) return "< 0.001";
    char text[40];
    std::snprintf(text, sizeof text, "%.3f", p);
    return text;
}

// "%.2f" from 0.1 up, "%g" below.
std::string H2(double v)
{
    if (v < 0.1) return AnalyserG(v);
    char text[40];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

TEST_F(MultipleRegressionTest, SummaryAnovaAndPartialRowsAgainstStatsmodels)
{
    BXVirtualDataBase* view = Fixture();
    EXPECT_EQ(Run(view, {0, 1, 2}, 3, 1, 0, 1), "");
    ASSERT_EQ(bench.viewer.tables.size(), 2u);
    BXTableObjects* summary = Table(0);
    EXPECT_EQ(At(summary, 0, 0), "Regression Summary");
    EXPECT_EQ(At(summary, 1, 2), "\xCE\xB2");
    const char* names[4] = {"Intercept", "A", "B", "C"};
    for (long k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const long row = 4 + k;
        EXPECT_EQ(At(summary, 0, row), names[k]);
        EXPECT_EQ(At(summary, 1, row), AnalyserG(kMultipleB[k]));
        EXPECT_EQ(At(summary, 2, row), AnalyserG(kMultipleSE[k]));
        EXPECT_EQ(At(summary, 3, row), AnalyserG(kMultipleT[k]));
        EXPECT_EQ(At(summary, 4, row), P3(kMultipleP[k]));
        // The limits use the library's approximate critical t (2.57059 for 5 df, the exact
        // 2.57058 in the sixth digit).
        EXPECT_NEAR(std::stod(At(summary, 5, row)), kMultipleLCL[k], 2e-5 * std::fabs(kMultipleLCL[k]));
        EXPECT_NEAR(std::stod(At(summary, 6, row)), kMultipleUCL[k], 2e-5 * std::fabs(kMultipleUCL[k]));
    }
    EXPECT_EQ(At(summary, 0, 9), "R!S2; = " + AnalyserG(kMultipleFit[0]) + "  Adjusted R!S2; = " +
                                     AnalyserG(kMultipleFit[1]) + "  F = " + AnalyserG(kMultipleFit[2]) +
                                     "  df = 3 & 5  p = " + P3(kMultipleFit[3]));

    // ANOVA: regression, the three partial rows between separators, residual and total.
    BXTableObjects* anova = Table(1);
    EXPECT_EQ(At(anova, 2, 0), "Multiple Regression ANOVA");
    EXPECT_EQ(At(anova, 1, 2), H2(kMultipleFit[4]));
    EXPECT_EQ(At(anova, 2, 2), "3");
    EXPECT_EQ(At(anova, 3, 2), H2(kMultipleFit[6]));
    EXPECT_EQ(At(anova, 4, 2), H2(kMultipleFit[2]));
    EXPECT_EQ(anova->GetCellHeight(0, 3), 3);
    for (long k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const long row = 4 + k;
        EXPECT_EQ(At(anova, 0, row), names[k + 1]);
        EXPECT_EQ(At(anova, 1, row), H2(kMultiplePartial[3 * k]));
        EXPECT_EQ(At(anova, 2, row), "1");
        EXPECT_EQ(At(anova, 4, row), H2(kMultiplePartial[3 * k + 1]));
        EXPECT_EQ(At(anova, 5, row), P3(kMultiplePartial[3 * k + 2]));
    }
    EXPECT_EQ(anova->GetCellHeight(0, 7), 3);
    EXPECT_EQ(At(anova, 0, 8), "Residual");
    EXPECT_EQ(At(anova, 1, 8), H2(kMultipleFit[5]));
    EXPECT_EQ(At(anova, 2, 8), "5");
    EXPECT_EQ(At(anova, 0, 9), "Total");
    EXPECT_EQ(At(anova, 2, 9), "8");
    EXPECT_EQ(At(anova, 2, 11), "Y = 0.46 +0.82 * A +0.9 * B +0.275 * C  !IR;!S2;= " + AnalyserG(kMultipleFit[0]));

    // The worksheet: nine rows (the one without B is left out), coefficients as texts, the
    // partial p-values from row 1, then the data.
    auto made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(SheetTitle(made[0].get()).rfind("Multiple_Regression", 0), 0u);
    EXPECT_EQ(SheetColumns(made[0].get()), "Predicted|Residual|\xCE\xB2[0] to \xCE\xB2[h-1]|p Value|Y|A|B|C");
    BXVirtualDataBase* out = made[0]->GetVirtualDataBase();
    ASSERT_EQ(out->GetTheNumberOfObjects(), 9);
    EXPECT_STREQ(out->GetPointerToObjectName(6), "o7");
    EXPECT_STREQ(out->GetPointerToTextValue(2, 2), "\xCE\xB2[2] = 0.9");
    EXPECT_EQ(out->GetValue(0, 3L), UNDEFINED_VALUE);
    for (long k = 0; k < 3; ++k) EXPECT_NEAR(out->GetValue(k + 1, 3L), kMultiplePartial[3 * k + 2], 1e-9);
    EXPECT_EQ(out->GetValue(6, 4L), kMultipleY[7]);
    EXPECT_NEAR(out->GetValue(6, 0L) + out->GetValue(6, 1L), kMultipleY[7], 1e-12);
}

TEST_F(MultipleRegressionTest, OnePredictorCongestedFewRowsAndSingularCases)
{
    BXVirtualDataBase* view = Fixture();
    // One predictor: Compute on, the partial box disabled and ignored.
    Install(method, view);
    bench.palette.controls.SetSelectedRows(0, {0});
    bench.palette.controls.SetSelectedRows(1, {3});
    bench.palette.controls.SetCheckBoxValue(0, 1);
    EXPECT_TRUE(method.CanYouExecuteAndEnableDisableYourNonExecuteControls());
    EXPECT_FALSE(bench.palette.controls.checkBoxes[0].enabled);
    EXPECT_FALSE(bench.palette.controls.checkBoxes[1].enabled);
    bench.palette.controls.SetSelectedRows(0, {0, 1});
    method.CanYouExecuteAndEnableDisableYourNonExecuteControls();
    EXPECT_TRUE(bench.palette.controls.checkBoxes[0].enabled);
    EXPECT_TRUE(bench.palette.controls.checkBoxes[1].enabled);
    EXPECT_EQ(Run(view, {0}, 3, 1, 0, 0), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(Cell(0, 4), "Total");
    EXPECT_EQ(Cell(2, 6).rfind("Y = ", 0), 0u);
    EXPECT_EQ(SheetColumns(TakeResultWorksheets()[0].get()), "Predicted|Residual|\xCE\xB2[0] to \xCE\xB2[h-1]|Y|A");

    // Five predictors over eight rows: the congested text; four rows for six coefficients
    // add two "Ob" rows.
    std::vector<std::vector<double>> v(6);
    for (int c = 0; c < 6; ++c)
        for (int i = 0; i < 8; ++i) v[c].push_back(std::sin((c + 1.3) * (i + 0.7)) + (c == 5 ? i : 0));
    BXVirtualDataBase* five = Sheet({"P1", "P2", "P3", "P4", "P5", "Y"}, v);
    EXPECT_EQ(Run(five, {0, 1, 2, 3, 4}, 5, 0, 0, 0), "");
    EXPECT_EQ(Cell(2, 6).rfind("Congested table: Regression parameters in worksheet.  !IR;!S2;= ", 0), 0u);
    TakeResultWorksheets();
    // Four rows for four coefficients leave no residual degree of freedom: the fit is
    // refused, and the worksheet still shows, empty.
    for (auto& column : v) column.resize(4);
    BXVirtualDataBase* few = Sheet({"P1", "P2", "P3", "P4", "P5", "Y"}, v);
    EXPECT_EQ(Run(few, {0, 1, 2}, 5, 0, 0, 0), "Solution close to singular: no meaningful regression equation !\n");
    auto made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->GetVirtualDataBase()->GetTheNumberOfVariables(), 0);
    made.clear();

    // Text variables are warned about; the run goes on with the numbers the view gives, and
    // a text variable that gives none is refused by name.
    BXVirtualDataBase* texts = sheets.AddWorksheet(
        "T", {{"A", kBXSubNumbers, {"1", "2", "3", "4"}}, {"B", kBXSubText, {"a", "b", "a", "c"}},
              {"Y", kBXSubText, {"x", "y", "y", "x"}}});
    EXPECT_EQ(Run(texts, {0, 1}, 2, 0, 0, 0),
              "Warning: The dependent variable is not of type number.\nCheck that the data is appropriate for this "
              "analysis.\nWarning: At least one of the independent variables is not of type number.\nCheck that the "
              "data is appropriate for this analysis.\nThe variable \"B\" holds no numbers: this method needs numeric "
              "variables.\n");
    TakeResultWorksheets();
    int type = 0;
    EXPECT_TRUE(texts->GetTheVariableTypeFromIndex(1, &type));
    EXPECT_EQ(type, 15);
    EXPECT_TRUE(texts->GetTheVariableTypeFromIndex(0, &type));
    EXPECT_EQ(type, 1);
    EXPECT_FALSE(texts->GetTheVariableTypeFromIndex(3, &type));
    EXPECT_FALSE(texts->GetTheVariableTypeFromIndex(-1, &type));

    // A predictor that copies another: singular.
    BXVirtualDataBase* singular = Sheet({"A", "B", "Y"}, {{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, {1, 3, 2, 5, 4}});
    EXPECT_EQ(Run(singular, {0, 1}, 2, 0, 0, 0), "Solution close to singular: no meaningful regression equation !\n");
    EXPECT_TRUE(bench.viewer.tables.empty());
    EXPECT_EQ(TakeResultWorksheets().size(), 1u);
}

TEST_F(MultipleRegressionTest, MoreThan35PredictorsAskFirstAndKeepThePartialRowsOutOfTheTable)
{
    // 36 predictors over 40 rows of a fixed pattern, and the dependent.
    std::vector<std::string> names;
    std::vector<std::vector<double>> v(37);
    for (int c = 0; c < 37; ++c) {
        names.push_back(c < 36 ? "P" + std::to_string(c) : "Y");
        for (int i = 0; i < 40; ++i) v[c].push_back(std::sin((0.37 * c + 1.1) * (i + 0.7)));
    }
    BXVirtualDataBase* view = Sheet(names, v);
    std::vector<long> all36, first35;
    for (long c = 0; c < 36; ++c) all36.push_back(c);
    first35.assign(all36.begin(), all36.end() - 1);

    ScriptStandardAlert(2);   // Cancel: nothing is made
    EXPECT_EQ(Run(view, all36, 36, 1, 0, 0), "");
    EXPECT_TRUE(bench.viewer.tables.empty());
    EXPECT_TRUE(TakeResultWorksheets().empty());

    ScriptStandardAlert(1);   // OK: the table without partial rows, the p-values in the sheet
    Run(view, all36, 36, 1, 0, 0);
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(Cell(0, 3), "Residual");
    auto made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_STREQ(made[0]->GetVirtualDataBase()->GetPointerToVariableName(3), "p Value");
    const double p1 = made[0]->GetVirtualDataBase()->GetValue(1, 3L);
    EXPECT_TRUE(p1 >= 0 && p1 <= 1) << p1;
    made.clear();

    // 35 predictors: the rows, no question (an unscripted alert fails the test).
    Run(view, first35, 36, 1, 0, 0);
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(Cell(0, 4), "P0");
    EXPECT_EQ(Cell(0, 38), "P34");
    EXPECT_EQ(Cell(0, 40), "Residual");
    TakeResultWorksheets();
}

// NIST's certified values in the summary table, each cell its certified value in "%g".
TEST_F(MultipleRegressionTest, CertifiedProblemsPrintTheirCertifiedDigits)
{
    for (const certified::Dataset& d : certified::CertifiedDatasets()) {
        if (d.name != "Longley" && d.name != "Filip" && d.name.rfind("Wampler", 0) != 0) continue;
        SCOPED_TRACE(d.name);
        std::vector<std::string> names;
        std::vector<std::vector<double>> columns = d.x;
        std::vector<long> predictors;
        for (size_t k = 0; k < d.x.size(); ++k) {
            names.push_back("x" + std::to_string(k + 1));
            predictors.push_back((long)k);
        }
        names.push_back("y");
        columns.push_back(d.y);
        BXVirtualDataBase* view = Sheet(names, columns);
        Run(view, predictors, (long)d.x.size(), 0, 0, 1);
        ASSERT_EQ(bench.viewer.tables.size(), 2u);
        BXTableObjects* summary = Table(0);
        const long n = (long)d.x.size();
        for (long k = 0; k <= n; ++k) {
            SCOPED_TRACE(k);
            const long row = k == 0 ? 4 : 4 + k;
            EXPECT_EQ(At(summary, 1, row), AnalyserG(d.b[k]));
            if (!d.se.empty()) EXPECT_EQ(At(summary, 2, row), AnalyserG(d.se[k]));
        }
        const std::string line = At(summary, 0, n + 6);
        if (d.residualSD > 0) {
            EXPECT_EQ(line.rfind("R!S2; = " + AnalyserG(d.r2) + "  ", 0), 0u) << line;
            // The residual mean square, the certified standard deviation squared.
            // (Wampler 5's fifteen integer digits leave its two decimals to rounding.)
            const double ms = d.residualSD * d.residualSD;
            const std::string cell = At(Table(1), 3, 3);
            if (ms < 1e12)
                EXPECT_EQ(cell, H2(ms));
            else
                EXPECT_NEAR(std::stod(cell), ms, 1e-12 * ms);
        }
        TakeResultWorksheets();
    }
}

} // namespace
