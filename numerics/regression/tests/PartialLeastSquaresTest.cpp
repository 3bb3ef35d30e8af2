/*
 * Checks the partial least squares calculator, which does its work in the constructor and reports
 * through the ok flag and public result arrays. Calibration blocks for y and x come first, then
 * the observed responses and predictors to predict, then tolerance, leave-one-out flag, two
 * scaling flags, component count and report settings. Results are indexed by component, response
 * and object, where index l means a model of l + 1 components. Expected values come from ordinary
 * least squares, which the method must reproduce in these small cases.
 */
#include "numerics/regression/PartialLeastSquares.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Blocks given variable by variable, as the calculator takes them.
struct Block {
    // The pointers aim into the buffers of columns, so a Block must outlive the calculator's use
    // of it. Copying one would leave the copy pointing into the original, and resizing a column
    // would leave its pointer dangling.
    std::vector<std::vector<double>> columns;
    std::vector<double*> pointers;
    explicit Block(std::vector<std::vector<double>> c) : columns(std::move(c))
    {
        for (auto& v : columns) pointers.push_back(v.data());
    }
    double** data() { return pointers.data(); }
    long variables() const { return static_cast<long>(columns.size()); }
    long objects() const { return columns.empty() ? 0 : static_cast<long>(columns[0].size()); }
};

// Hand-derived: x = 1..4, y = 3, 5, 7, 10 has the least-squares line y = 0.5 + 2.3 x. With
// one predictor a single component is that line whatever the scaling.
TEST(PartialLeastSquares, OneComponentIsOrdinaryLeastSquares)
{
    // The four pairs cover each combination of the two scaling flags.
    const int flags[][2] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    for (const auto& f : flags) {
        Block y({{3, 5, 7, 10}}), x({{1, 2, 3, 4}});
        Block px({{5, 0, 1}}), py({{12, 0.5, 2}});
        int ok = 0;
        // A component count of 0 asks for as many as the data allow, which is 1 with a single
        // predictor.
        PLSCalculatorClass pls(y.data(), 1, 4, x.data(), 1, 4, py.data(), 1, 3, px.data(), 1, 3,
                               1e-12, 0, f[0], f[1], 0, 0, nullptr, &ok);
        ASSERT_EQ(ok, 1);
        EXPECT_EQ(pls.componentsOut, 1);
        EXPECT_EQ(pls.objectsOut, 3);
        EXPECT_EQ(pls.responsesOut, 1);
        // The line gives 0.5 + 2.3 · 5 = 12, then 0.5 at x = 0 and 2.8 at x = 1.
        EXPECT_NEAR(pls.predicted[0][0][0], 12.0, 1e-10);
        EXPECT_NEAR(pls.predicted[0][0][1], 0.5, 1e-10);
        EXPECT_NEAR(pls.predicted[0][0][2], 2.8, 1e-10);
        // Errors are predicted minus observed, 2.8 - 2 = 0.8. The other two are 0, and the root
        // mean square divides by the 3 objects, not by 2.
        EXPECT_NEAR(pls.errors[0][0][2], 0.8, 1e-10);
        EXPECT_NEAR(pls.errorSD[0][0], std::sqrt(0.64 / 3.0), 1e-10);
        // A lone loading has unit length, but its sign is arbitrary, hence the absolute value.
        EXPECT_NEAR(std::fabs(pls.lastLoadings[0]), 1.0, 1e-12);
    }
}

// y = 1 + 2 x1 - x2 exactly: with as many components as predictors the calibration objects
// are predicted to rounding error. A constant third predictor must not divide by zero.
TEST(PartialLeastSquares, ExactResponseAndConstantColumn)
{
    Block y({{1, 4, 3, 6, 5}}), x({{1, 2, 3, 4, 5}, {2, 1, 4, 3, 6}, {7, 7, 7, 7, 7}});
    int ok = 0;
    // The calibration blocks are also the prediction blocks. Two components suffice for three
    // predictors because the constant column adds no direction.
    PLSCalculatorClass pls(y.data(), 1, 5, x.data(), 3, 5, y.data(), 1, 5, x.data(), 3, 5, 1e-13, 0,
                           1, 1, 2, 0, nullptr, &ok);
    ASSERT_EQ(ok, 1);
    for (int i = 0; i < 5; i++) {
        EXPECT_TRUE(std::isfinite(pls.predicted[0][0][i]));
        EXPECT_NEAR(pls.predicted[1][0][i], y.columns[0][i], 1e-9);
        EXPECT_NEAR(pls.errors[1][0][i], 0.0, 1e-9);
    }
    EXPECT_NEAR(pls.errorSD[1][0], 0.0, 1e-9);
    // One component must still miss the response, which proves that the second one brings the
    // exact fit.
    EXPECT_GT(pls.errorSD[0][0], 1e-3);
    EXPECT_EQ(pls.predictorsOut, 3);
    // A constant column has no spread about its mean, so its loading must be exactly 0.
    EXPECT_EQ(pls.lastLoadings[2], 0.0);
}

TEST(PartialLeastSquares, ComponentCountsAndMissingObservedResponses)
{
    Block y({{3, 5, 7, 10}}), x({{1, 2, 3, 4}, {1, 0, 2, 1}});
    Block px({{5, 6}, {1, 1}});
    // Starts at 1 so that the refusal has to write the 0 itself.
    int ok = 1;
    {
        PLSCalculatorClass pls(y.data(), 1, 4, x.data(), 2, 4, nullptr, 1, 0, px.data(), 2, 2, 1e-12,
                               0, 1, 1, 3, 0, nullptr, &ok);
        EXPECT_EQ(ok, 0);   // one more than the two predictors
    }
    PLSCalculatorClass pls(y.data(), 1, 4, x.data(), 2, 4, nullptr, 1, 0, px.data(), 2, 2, 1e-12, 0,
                           1, 1, 0, 0, nullptr, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(pls.componentsOut, 2);
    for (int l = 0; l < 2; l++) {
        // With no observed responses there is nothing to compare, so errors and their SD are
        // undefined while the predictions are still made.
        EXPECT_EQ(pls.errorSD[l][0], UNDEFINED_VALUE);
        for (int i = 0; i < 2; i++) {
            EXPECT_EQ(pls.errors[l][0][i], UNDEFINED_VALUE);
            EXPECT_TRUE(std::isfinite(pls.predicted[l][0][i]));
        }
    }
}

// Leave-one-out with one component on x = 1..4, y = 3, 5, 7, 10 is leave-one-out least
// squares; by hand the lines through the other three points predict 7/3, 36/7, 53/7 and 9.
// The prediction block passed (two objects) is smaller than the calibration block: the
// outputs still cover the four calibration objects.
TEST(PartialLeastSquares, LeaveOneOutByHand)
{
    const double expected[] = {7.0 / 3.0, 36.0 / 7.0, 53.0 / 7.0, 9.0};
    const double observed[] = {3, 5, 7, 10};
    Block px({{1, 2}});
    // The second round swaps object 1's response for 100; its prediction must stay 7/3, since the
    // fit that predicts it leaves that object out.
    for (double firstResponse : {3.0, 100.0}) {
        Block y({{firstResponse, 5, 7, 10}}), x({{1, 2, 3, 4}});
        int ok = 0;
        PLSCalculatorClass pls(y.data(), 1, 4, x.data(), 1, 4, nullptr, 1, 0, px.data(), 1, 2, 1e-12,
                               1, 0, 0, 1, 0, nullptr, &ok);
        ASSERT_EQ(ok, 1);
        ASSERT_EQ(pls.objectsOut, 4);
        ASSERT_EQ(pls.responsesOut, 1);
        // Object 1's prediction never depends on its own response.
        EXPECT_NEAR(pls.predicted[0][0][0], expected[0], 1e-10);
        // The changed response enters the fits for the other three objects, so the values worked
        // out by hand hold only for the original data.
        if (firstResponse != 3.0) continue;
        double sum = 0;
        for (int i = 0; i < 4; i++) {
            EXPECT_NEAR(pls.predicted[0][0][i], expected[i], 1e-10);
            EXPECT_NEAR(pls.errors[0][0][i], expected[i] - observed[i], 1e-10);
            sum += (expected[i] - observed[i]) * (expected[i] - observed[i]);
        }
        EXPECT_NEAR(pls.errorSD[0][0], std::sqrt(sum / 4), 1e-10);
    }
}

TEST(PartialLeastSquares, PassLimitAndHostileBlocks)
{
    Block y({{3, 5, 7, 10}}), x({{1, 2, 3, 4}, {1, 0, 2, 1}});
    int ok = 0;
    // A tolerance of -1 cannot be met by any change between passes, so the iteration runs until
    // its pass limit. Reaching the limit still counts as success.
    PLSCalculatorClass pls(y.data(), 1, 4, x.data(), 2, 4, nullptr, 1, 0, x.data(), 2, 4, -1.0, 0, 1,
                           1, 1, 0, nullptr, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(pls.lastPasses, 501);
    // Mismatched object counts, a prediction block of other variables, a one-object
    // cross-validation.
    PLSCalculatorClass a(y.data(), 1, 4, x.data(), 2, 3, nullptr, 1, 0, nullptr, 2, 0, 1e-9, 0, 0, 0,
                         1, 0, nullptr, &ok);
    EXPECT_EQ(ok, 0);
    PLSCalculatorClass c(y.data(), 1, 4, x.data(), 2, 4, nullptr, 1, 0, x.data(), 1, 4, 1e-9, 0, 0, 0,
                         1, 0, nullptr, &ok);
    EXPECT_EQ(ok, 0);
    // Leaving out the single object would leave none to calibrate on.
    PLSCalculatorClass d(y.data(), 1, 1, x.data(), 1, 1, nullptr, 1, 0, nullptr, 1, 0, 1e-9, 1, 0, 0,
                         1, 0, nullptr, &ok);
    EXPECT_EQ(ok, 0);
}

TEST(PartialLeastSquares, ReportWrittenOnlyWhenComplete)
{
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/plsreportXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/report.txt";
    Block y({{3, 5, 7, 10}}), x({{1, 2, 3, 4}});
    int ok = 0;
    {
        PLSCalculatorClass pls(y.data(), 1, 4, x.data(), 1, 4, nullptr, 1, 0, x.data(), 1, 4, 1e-12, 0,
                               0, 0, 1, 1, path.c_str(), &ok);
        EXPECT_EQ(ok, 1);
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of the prefix.
    EXPECT_EQ(s.rfind("Original Data: \nMatrix: X\n", 0), 0u);
    EXPECT_NE(s.find("Standard Deviations of each Column:"), std::string::npos);
    EXPECT_EQ(s.find('\r'), std::string::npos);

    const std::string missing = std::string(folder) + "/no/such/folder/report.txt";
    // The numbers are those of the run that succeeded; a report path in a folder that does not
    // exist is enough to turn ok to 0.
    PLSCalculatorClass failed(y.data(), 1, 4, x.data(), 1, 4, nullptr, 1, 0, x.data(), 1, 4, 1e-12, 0,
                              0, 0, 1, 1, missing.c_str(), &ok);
    EXPECT_EQ(ok, 0);
    // The folder can be removed only once it is empty, so the report goes first.
    std::remove(path.c_str());
    std::remove(folder);
}

}  // namespace
