// The factor analysis method: its refusals, the three worksheets read back through their
// own views (names, inactive eigenvalue rows, column counts with and without varimax,
// copied row markers) against R's eigen(cor(X)), and the mended failure and Q-mode bound.
#include "statistics/methods/multivariate/FactorAnalysisMethod.h"

#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"
#include "worksheet/table/BXTableWindow.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using FactorAnalysisMethodTest = AnalyserMethodTest;

// Runs StatisticsFactorAnalysis through the palette's controls and checks both the messages it
// says and the worksheets it makes. Each test installs the method first, then calls Compute with
// the indices of the selected variables and compares the returned text. TakeResultWorksheets hands
// the finished worksheets to the test, which finds one by the end of its title, with null when
// none matches. Views and sheet pointers belong to those worksheets, so they are fetched again
// after each run. The tests cover the numbers, then the position of each block, then runs that
// must leave nothing behind.
BXTableWindow* FactorSheetNamed(std::vector<std::unique_ptr<BXTableWindow>>& sheets, const char* suffix)
{
    for (auto& sheet : sheets) {
        const std::string title = sheet->GetPointerToWindowTitle() ? sheet->GetPointerToWindowTitle() : "";
        // The length is compared first because the subtraction is unsigned: for a title shorter
        // than the suffix it would wrap to a huge position and compare would throw.
        if (title.size() >= std::strlen(suffix) && title.compare(title.size() - std::strlen(suffix), std::string::npos, suffix) == 0)
            return sheet.get();
    }
    return nullptr;
}

TEST_F(FactorAnalysisMethodTest, RModeWorksheetsAgainstRAndTheRefusals)
{
    // The ninth row has no value for B, and its A and C lie far from the others, so letting it
    // into the analysis would visibly shift the expected results. Eight complete rows remain.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "F", {{"A", kBXSubNumbers, {"2.1", "3.4", "1.9", "4.8", "5.2", "3.3", "2.7", "4.1", "9"}},
              {"B", kBXSubNumbers, {"1.0", "2.2", "1.4", "3.9", "4.1", "2.0", "2.5", "3.1", ""}},
              {"C", kBXSubNumbers, {"7.5", "6.1", "8.2", "5.0", "4.4", "6.6", "6.9", "5.3", "1"}}});
    StatisticsFactorAnalysis method(&bench.palette, 20);
    Install(method, view);
    EXPECT_EQ(Compute(method, view, {0}), "At least 2 variables must be selected !\n");
    // Three variables allow 1 to 3 factors, so the values probe just below the range, a negative
    // number, just above it and text that is no number.
    for (const char* k : {"0", "-1", "4", "two"}) {
        bench.palette.controls.SetEditText(0, k);
        EXPECT_EQ(Compute(method, view, {0, 1, 2}), "Number of Factors Incorrectly Set !\n") << k;
    }
    EXPECT_TRUE(TakeResultWorksheets().empty());

    // k = p is accepted; the incomplete last row is left out of the analysis.
    bench.palette.controls.SetEditText(0, "3");
    EXPECT_EQ(Compute(method, view, {0, 1, 2}), "Pre-Processing: None\n");
    std::vector<std::unique_ptr<BXTableWindow>> made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 3u);
    made.clear();

    bench.palette.controls.SetEditText(0, "2");
    Compute(method, view, {0, 1, 2});
    made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 3u);
    BXTableWindow* loadings = FactorSheetNamed(made, "(Loadings)");
    BXTableWindow* scores = FactorSheetNamed(made, "(Fact Scores)");
    BXTableWindow* matrix = FactorSheetNamed(made, "(Correlation)");
    ASSERT_TRUE(loadings && scores && matrix);
    BXVirtualDataBase* l = loadings->GetVirtualDataBase();
    // The columns are the two factors followed by the communality and the unique part; the seven
    // rows are four summary rows and the three variables.
    ASSERT_EQ(l->GetTheNumberOfVariables(), 4);   // k + 2
    ASSERT_EQ(l->GetTheNumberOfObjects(), 7);
    EXPECT_STREQ(l->GetPointerToVariableName(2), "Communality");
    // Rows 0 and 3 are the first and last summary rows and must be inactive; row 4 is the first
    // variable and must stay active.
    EXPECT_FALSE(IsActive(l->GetObject(0)));
    EXPECT_FALSE(IsActive(l->GetObject(3)));
    EXPECT_TRUE(IsActive(l->GetObject(4)));
    // R: eigenvalues 2.911924 and 0.076196 of 3; 97.064 % and 2.540 %; |loadings| of
    // factor 1 0.993617, 0.974677, 0.987246; communalities of two factors 0.993048 ….
    EXPECT_NEAR(l->GetValue(0L, 0L), 2.911923753, 1e-6);
    // Row 1 holds the percentage of the total and row 2 the running sum. The eigenvalues of a 3 x
    // 3 correlation matrix add up to 3, so factor 2 has 0.076196 / 3 = 2.54 %.
    EXPECT_NEAR(l->GetValue(1L, 1L), 2.53986001, 1e-5);
    EXPECT_NEAR(l->GetValue(2L, 1L), 97.06412509 + 2.53986001, 1e-5);
    // The sign of an eigenvector is arbitrary, so the loadings are compared by size only.
    EXPECT_NEAR(std::fabs(l->GetValue(4L, 0L)), 0.99361663, 1e-6);
    EXPECT_NEAR(std::fabs(l->GetValue(6L, 0L)), 0.98724570, 1e-6);
    EXPECT_NEAR(l->GetValue(5L, 2L), 0.99975375, 1e-6);
    // The variance of a variable is 1 in a correlation matrix, so the communality and the unique
    // part of B must share exactly that.
    EXPECT_NEAR(l->GetValue(5L, 2L) + l->GetValue(5L, 3L), 1.0, 1e-9);
    BXVirtualDataBase* s = scores->GetVirtualDataBase();
    EXPECT_EQ(s->GetTheNumberOfObjects(), 8);
    EXPECT_STREQ(s->GetPointerToVariableName(1), "F_Score_2");
    BXVirtualDataBase* m = matrix->GetVirtualDataBase();
    EXPECT_EQ(m->GetTheNumberOfObjects(), 12);   // three blocks of 1 + p rows
    // Row 0 is the heading of the first block, so row 1 in column 0 is the correlation of A with
    // itself.
    EXPECT_NEAR(m->GetValue(1L, 0L), 1.0, 1e-12);
    EXPECT_TRUE(IsWindowCollapsed(loadings->GetWindowPtr()));
    made.clear();

    // With varimax: 2k + 3 loadings columns and 2k score columns.
    bench.palette.controls.SetCheckBoxValue(0, 1);
    Compute(method, view, {0, 1, 2});
    made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 3u);
    // With k = 2 the seven columns are two loadings, communality, unique part, two rotated
    // loadings and their communality.
    EXPECT_EQ(FactorSheetNamed(made, "(Loadings)")->GetVirtualDataBase()->GetTheNumberOfVariables(), 7);
    EXPECT_EQ(FactorSheetNamed(made, "(Fact Scores)")->GetVirtualDataBase()->GetTheNumberOfVariables(), 4);
}

std::vector<std::string> FactorRowNames(BXVirtualDataBase* view)
{
    // A missing name becomes an empty string, so the comparison of the lists fails visibly instead
    // of reading through null.
    std::vector<std::string> names;
    for (long r = 0; r < view->GetTheNumberOfObjects(); ++r) {
        const char* name = view->GetPointerToObjectName(r);
        names.push_back(name ? name : "");
    }
    return names;
}

// Where each block lands: the matrix worksheet's row names and its three blocks (reproduced
// plus residual is the correlation), the communalities beside the loadings, the varimax
// communality of the rotated loadings, the scores rows named as the source's complete rows;
// in Q-mode the objects' cosine matrix and the variables as score rows.
TEST_F(FactorAnalysisMethodTest, EveryBlockLandsInItsRowsAndColumns)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "F", {{"A", kBXSubNumbers, {"2.1", "3.4", "1.9", "4.8", "5.2", "3.3", "2.7", "4.1", "9"}},
              {"B", kBXSubNumbers, {"1.0", "2.2", "1.4", "3.9", "4.1", "2.0", "2.5", "3.1", ""}},
              {"C", kBXSubNumbers, {"7.5", "6.1", "8.2", "5.0", "4.4", "6.6", "6.9", "5.3", "1"}}});
    std::vector<std::string> complete;
    // Only the first eight rows are collected, since the ninth lacks a value and must not appear
    // among the score rows.
    for (long r = 0; r < 8; ++r) complete.push_back(view->GetPointerToObjectName(r));
    StatisticsFactorAnalysis method(&bench.palette, 20);
    Install(method, view);
    bench.palette.controls.SetCheckBoxValue(0, 1);
    Compute(method, view, {0, 1, 2});
    std::vector<std::unique_ptr<BXTableWindow>> made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 3u);
    BXVirtualDataBase* l = FactorSheetNamed(made, "(Loadings)")->GetVirtualDataBase();
    BXVirtualDataBase* s = FactorSheetNamed(made, "(Fact Scores)")->GetVirtualDataBase();
    BXVirtualDataBase* m = FactorSheetNamed(made, "(Correlation)")->GetVirtualDataBase();
    const std::vector<std::string> blocks = {"Correlation", "A", "B", "C", "Reproduced Correlation", "A", "B", "C",
                                             "Residual Correlation", "A", "B", "C"};
    EXPECT_EQ(FactorRowNames(m), blocks);
    EXPECT_EQ(FactorRowNames(s), complete);
    // The number of factors is not set in this test, so k has to agree with the initial value of
    // the edit field.
    const long p = 3, k = 2;
    for (long i = 0; i < p; ++i) {
        // Each block is a heading row followed by p rows. With p = 3 the correlations are rows 1
        // to 3, the reproduced values rows 5 to 7 (j + p + 2) and the residuals rows 9 to 11 (j +
        // 2p + 3).
        for (long j = 0; j < p; ++j)
            EXPECT_NEAR(m->GetValue(j + p + 2, i) + m->GetValue(j + 2 * p + 3, i), m->GetValue(j + 1, i), 1e-12) << i << j;
        EXPECT_NEAR(m->GetValue(i + 1, i), 1.0, 1e-12);
        // The communality is the diagonal of the reproduced matrix and the unique part that of the
        // residual matrix; the comparison is exact, so both worksheets must hold the same number.
        EXPECT_EQ(l->GetValue(i + 4, k), m->GetValue(i + p + 2, i));        // Communality
        EXPECT_EQ(l->GetValue(i + 4, k + 1), m->GetValue(i + 2 * p + 3, i)); // Unique
        const double a = l->GetValue(i + 4, k + 2), b = l->GetValue(i + 4, k + 3);
        // With two factors the rotated loadings are columns 4 and 5, and column 6 must be the sum
        // of their squares.
        EXPECT_NEAR(l->GetValue(i + 4, 2 * k + 2), a * a + b * b, 1e-12) << i;
    }
    for (long r = 0; r < 8; ++r)
        for (long c = 0; c < 2 * k; ++c) EXPECT_NE(s->GetValue(r, c), UNDEFINED_VALUE) << r << "," << c;
    made.clear();

    bench.palette.controls.SetCheckBoxValue(0, 0);
    // The second item of this pop-up selects Q-mode, where objects and variables change places:
    // the eight complete rows become the columns analysed and A, B and C the score rows.
    bench.palette.controls.SetPopUpValue(0, 2);
    Compute(method, view, {0, 1, 2});
    made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 3u);
    l = FactorSheetNamed(made, "(Loadings)")->GetVirtualDataBase();
    s = FactorSheetNamed(made, "(Fact Scores)")->GetVirtualDataBase();
    m = FactorSheetNamed(made, "(Cosine Theta)")->GetVirtualDataBase();
    std::vector<std::string> cosine = {"Cosine Theta"};
    cosine.insert(cosine.end(), complete.begin(), complete.end());
    // In this mode the matrix worksheet has a single block, one heading and eight object rows,
    // without reproduced or residual values.
    EXPECT_EQ(FactorRowNames(m), cosine);
    EXPECT_EQ(FactorRowNames(s), (std::vector<std::string>{"A", "B", "C"}));
    const std::vector<std::string> loadingRows = FactorRowNames(l);
    // The comparison starts behind the four summary rows, which come before the objects here as
    // they do before the variables in R-mode.
    EXPECT_EQ(std::vector<std::string>(loadingRows.begin() + 4, loadingRows.end()), complete);
    ASSERT_EQ(m->GetTheNumberOfVariables(), 8);
    for (long o = 0; o < 8; ++o) {
        EXPECT_STREQ(m->GetPointerToVariableName(o), complete[(size_t)o].c_str());
        EXPECT_NEAR(m->GetValue(o + 1, o), 1.0, 1e-12);
    }
}

TEST_F(FactorAnalysisMethodTest, AFailedAnalysisAndALargeQModeLeaveNoWorksheets)
{
    StatisticsFactorAnalysis method(&bench.palette, 20);
    Install(method);
    // One complete row: nothing to analyse.
    BXVirtualDataBase* thin = sheets.AddWorksheet("Thin", {{"A", kBXSubNumbers, {"1"}}, {"B", kBXSubNumbers, {"2"}}});
    // Pre-processing reports before the analysis fails, so both messages are expected, in this
    // order.
    EXPECT_EQ(Compute(method, thin, {0, 1}), "Pre-Processing: None\nToo Close to Singular: Poor Precision !\n");
    EXPECT_TRUE(TakeResultWorksheets().empty());
    // Q-mode above 5,000 objects is refused before anything is made.
    HeadlessColumn a{"A", kBXSubNumbers, {}}, b{"B", kBXSubNumbers, {}};
    // The inclusive bound makes 5001 rows, the smallest number that must be refused.
    for (long i = 0; i <= kFactorQModeObjectLimit; ++i) {
        a.values.push_back(std::to_string(i % 97));
        b.values.push_back(std::to_string(i % 89));
    }
    bench.palette.controls.SetPopUpValue(0, 2);
    // No pre-processing message is expected, which shows the refusal comes first. The text spells
    // out 5000, so it has to change along with kFactorQModeObjectLimit.
    EXPECT_EQ(Compute(method, sheets.AddWorksheet("Big", {a, b}), {0, 1}), "Q-mode is limited to 5000 objects !\n");
    EXPECT_TRUE(TakeResultWorksheets().empty());
}

} // namespace
