/*
 * Checks the normality test, the normal-distribution routines beneath it and the studentized range
 * against reference values computed elsewhere, and pins down what each answers at the edges of its
 * input. The Shapiro-Wilk cases go through CalculateNormalityTests, which takes raw data and fills
 * row 0 of a table, and through Shapiro_Wilks_Normality_Test, whose arrays count from 1 and whose
 * init flag and coefficient array carry over between calls. Tables are filled with a marker value
 * beforehand, so that a cell the code should not write shows up. The range cases run the upper and
 * lower tails against each other as well as against the reference.
 */
#include "numerics/hypothesis/NormalityTests.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "tests/support/Undefined.h"

namespace {


// Gives a table with one known value in its cells; the tests use -5, which neither W nor p can
// take, so a cell still at -5 was not written.
TenColumnsTenRowsTable FilledTable(double value)
{
    TenColumnsTenRowsTable t;
    for (double& c : t.cell)
        c = value;
    return t;
}

// W and p from an independent transcription of the published approximations with exact
// normal quantiles (mpmath, 30 digits); inputs unsorted as callers pass them.
struct NormalityCase {
    // Holds defined values only; the test puts the missing entry in itself, so the expected mean
    // can be taken straight from this list.
    std::vector<double> data;
    double w;
    double p;
};

TEST(ShapiroWilk, MatchesReferenceWAndP)
{
    // The sizes 3, 5, 10, 20 and 30 lie on both sides of the n <= 11 branch, and 3 takes the
    // closed form.
    const NormalityCase cases[] = {
        {{1.0, 2.0, 4.0}, 0.96428571428571441, 0.63688588213249531},
        {{1.0, 2.0, 4.0, 7.0, 11.0}, 0.93443385932549206, 0.62690164316273655},
        {{2.1, 3.4, 1.9, 5.6, 4.4, 3.3, 2.8, 6.1, 3.9, 4.0}, 0.95570426662675012, 0.73600256963950494},
        {{9.488, 11.023, 9.548, 9.37, 8.14, 9.573, 12.224, 10.848, 12.074, 10.498,
          10.79, 10.371, 6.668, 11.711, 11.013, 10.998, 6.617, 6.512, 8.221, 9.064},
         0.92361997443091193, 0.11634439353832547},
        {{3.7404, 0.0477, 1.9552, 0.3419, 0.1558, 0.1253, 0.3689, 1.6935, 0.1993, 0.8713,
          1.0186, 0.4658, 0.7935, 0.0648, 0.0615, 0.2306, 1.1407, 0.5579, 0.3771, 0.8808,
          0.6036, 0.3563, 1.5817, 1.2006, 0.2798, 0.8543, 0.7449, 2.0805, 1.3073, 0.3396},
         0.81314461351629908, 0.00011490133627215348},
    };
    for (const NormalityCase& c : cases) {
        std::vector<double> values = c.data;
        values.insert(values.begin() + 1, U);   // missing entries are skipped
        TenColumnsTenRowsTable t = FilledTable(-5);
        ASSERT_EQ(CalculateNormalityTests(values.data(), static_cast<long>(values.size()), &t), 0);
        EXPECT_NEAR(t.at(4, 0), c.w, 1e-6) << c.data.size();
        // The absolute part rules for small p: at p = 0.000115 it allows about 1% of p, while the
        // relative part adds only about 1e-9.
        EXPECT_NEAR(t.at(5, 0), c.p, 1e-6 + 1e-5 * c.p) << c.data.size();
        double mean = 0;
        for (double v : c.data)
            mean += v;
        EXPECT_NEAR(t.at(0, 0), mean / static_cast<double>(c.data.size()), 1e-12);
        // The arguments of at() are column, then row: (6, 0) is the cell just past the results and
        // (0, 1) the start of the next row.
        EXPECT_EQ(t.at(6, 0), -5);   // only columns 0 to 5 of row 0
        EXPECT_EQ(t.at(0, 1), -5);
    }
}

TEST(ShapiroWilk, FaultsLeaveTheTableUntouched)
{
    TenColumnsTenRowsTable t = FilledTable(-5);
    // Three entries but two defined values: the minimum applies to what is left after the missing
    // ones are dropped.
    double two[] = {1, U, 2};
    EXPECT_EQ(CalculateNormalityTests(two, 3, &t), kShapiroWilkTooFew);
    double constant[] = {4, 4, 4, 4, 4};
    EXPECT_EQ(CalculateNormalityTests(constant, 5, &t), kShapiroWilkNoRange);
    for (double c : t.cell)
        ASSERT_EQ(c, -5);
}

TEST(ShapiroWilk, ThreeValuesUseTheClosedForm)
{
    // Element 0 is a filler, as the routine reads x[1] to x[n]; the sample is 1, 2, 4, and the
    // coefficient checked below is likewise a[1].
    double x[] = {0, 1, 2, 4};
    double a[2] = {0, 0};
    bool init = false;
    double w = 1, p = 0;
    int fault = -1;
    Shapiro_Wilks_Normality_Test(init, x, 3, 3, 1, a, w, p, fault);
    EXPECT_TRUE(init);
    // Exact equality holds because the coefficient is the five-digit constant itself, not a
    // computed square root of 1/2.
    EXPECT_EQ(a[1], 0.70711);
    EXPECT_EQ(fault, 0);
    // The constants are 6/pi and pi/3 rounded. For this sample W = 0.9643, the arcsine of its root
    // is 1.38067, and p = 1.909859 * 0.33347 = 0.6369, as in the first case above.
    EXPECT_DOUBLE_EQ(p, 1.909859 * (std::asin(std::sqrt(w)) - 1.047198));
}

TEST(ShapiroWilk, LargeSamplesWarnButFill)
{
    std::vector<double> v(5001);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = std::sin(static_cast<double>(i) * 0.7) + static_cast<double>(i % 17) * 0.01;
    TenColumnsTenRowsTable t = FilledTable(-5);
    EXPECT_EQ(CalculateNormalityTests(v.data(), static_cast<long>(v.size()), &t), 0);
    EXPECT_NE(t.at(4, 0), -5);
    EXPECT_GT(t.at(4, 0), 0);
    EXPECT_LE(t.at(4, 0), 1);
}

TEST(ShapiroWilk, SmallSampleBeyondGammaAndGuards)
{
    // n <= 11: a W1 whose log reaches gamma answers p = 1e-19 (asked for through -W).
    double x[12] = {};
    // The x values are all zero and have no range; that does not matter here, since a negative w
    // hands the routine W itself.
    double a[12] = {};
    bool init = false;
    double w = -0.3, p = 0;   // W = 0.3 for n = 4: ln 0.7 lies above gamma(4) = -0.437
    int fault = -1;
    Shapiro_Wilks_Normality_Test(init, x, 4, 4, 2, a, w, p, fault);
    EXPECT_EQ(p, 1e-19);
    // 1 - W is 0.5 and its log -0.693, under gamma(4), so p comes from the normal approximation
    // and not from the floor of 1e-19.
    w = -0.5;   // ln 0.5 lies below it
    Shapiro_Wilks_Normality_Test(init, x, 4, 4, 2, a, w, p, fault);
    EXPECT_GT(p, 1e-19);
    EXPECT_LT(p, 0.01);

    // Ten values need five coefficients, half of n; the 4 passed is one short. Both init and w are
    // reset, because the calls above left their own state in them.
    init = false;
    w = 1;
    Shapiro_Wilks_Normality_Test(init, x, 10, 10, 4, a, w, p, fault);
    EXPECT_EQ(fault, kShapiroWilkHalfTooSmall);
    // After the filler the sample reads 3, 2, 1, 4, 5: the routine wants ascending input and
    // reports a fault instead of sorting.
    double unsorted[] = {0, 3, 2, 1, 4, 5};
    init = false;
    Shapiro_Wilks_Normality_Test(init, unsorted, 5, 5, 2, a, w, p, fault);
    EXPECT_EQ(fault, kShapiroWilkNotAscending);
    // Censoring needs 20 values or more.
    double sorted[] = {0, 1, 2, 3, 4, 5, 6};
    init = false;
    w = 1;
    // n is 6 but only 5 values count as observed, so one is censored.
    Shapiro_Wilks_Normality_Test(init, sorted, 6, 5, 3, a, w, p, fault);
    EXPECT_EQ(fault, kShapiroWilkBadCensoring);
}

TEST(NormalRoutines, TailAreasAndDeviates)
{
    // Reference values: mpmath ncdf and the exact normal quantile.
    EXPECT_EQ(alnorm(0, 0), 0.5);
    // The second argument picks the tail: 0 the area below x, 1 the area above.
    EXPECT_EQ(alnorm(0, 1), 0.5);
    // The true areas differ slightly from 1 and 0 (the one above 20 is near 3e-89), so exact
    // equality expects the routine to cut off far out, yet at 8 it must still give 6.2e-16.
    EXPECT_EQ(alnorm(-20, 1), 1);
    EXPECT_EQ(alnorm(20, 1), 0);
    EXPECT_NEAR(alnorm(1.5, 0), 0.93319279873114191, 1e-7);
    EXPECT_NEAR(alnorm(3, 1), 0.0013498980316300946, 1e-9);
    EXPECT_NEAR(alnorm(-0.7, 1), 0.75803634777692697, 1e-7);
    EXPECT_NEAR(alnorm(8, 1), 6.2209605742717841e-16, 1e-20);

    double z = 0;
    int fault = -1;
    GetNormDeviateFromLowerTailOfP(0.975, z, fault);
    EXPECT_EQ(fault, 0);
    EXPECT_NEAR(z, 1.959963984540054, 1e-6);
    GetNormDeviateFromLowerTailOfP(0.01, z, fault);
    EXPECT_NEAR(z, -2.3263478740408408, 1e-6);
    GetNormDeviateFromLowerTailOfP(1e-10, z, fault);
    EXPECT_NEAR(z, -6.3613409024040557, 1e-5);
    // The ends 0 and 1 have no finite deviate: fault becomes 1, and z is set to 0 instead of
    // keeping the last result.
    GetNormDeviateFromLowerTailOfP(0, z, fault);
    EXPECT_EQ(fault, 1);
    EXPECT_EQ(z, 0);
    GetNormDeviateFromLowerTailOfP(1, z, fault);
    EXPECT_EQ(fault, 1);

    // Raises the first argument to the power of the second, with 0 to the power 0 taken as 1.
    EXPECT_EQ(dingyopphoyedidingy(0, 0), 1);
    EXPECT_EQ(dingyopphoyedidingy(5, 0), 1);
    EXPECT_DOUBLE_EQ(dingyopphoyedidingy(2, -3), 0.125);
    EXPECT_DOUBLE_EQ(dingyopphoyedidingy(9, 0.5), 3);
    const double c[] = {1, 2, 3};
    // Coefficients come in ascending order and the second argument is their number: 1 + 2*2 + 3*4
    // = 17, and with one coefficient just the constant.
    EXPECT_EQ(alg_poly_2(c, 3, 2), 17);
    EXPECT_EQ(alg_poly_2(c, 1, 2), 1);
}

TEST(StudentizedRange, UpperTailAgainstIntegration)
{
    // 1 - P(Q <= q) by direct integration (mpmath, 20 digits; scipy's studentized_range
    // agrees), to 12 digits; 200 degrees of freedom are 200, not the known-scale case.
    struct Case {
        double q, v, r, upper;
    };
    // The two rows at q = 3.314 differ only in v, 0.0523 against 0.0500, so taking 200 degrees of
    // freedom as infinite would miss by 0.002.
    const Case cases[] = {
        {3.877, 10, 3, 0.049987088753253}, {2.0, 5, 4, 0.54248372721733},  {4.5, 20, 6, 0.046182927328330},
        {3.0, 2, 3, 0.28834998276503},     {3.314, 200, 3, 0.052262976453150}, {3.314, INFINITY, 3, 0.050044140406110},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(StudentQ(c.q, c.v, c.r), c.upper, 1e-12) << c.q << " " << c.v << " " << c.r;
        int32_t fault = -1;
        double lower = -1;
        ProbabilityRange(c.q, c.v, c.r, &fault, &lower);
        EXPECT_EQ(fault, 0);
        // The lower tail is integrated on its own, not as 1 minus StudentQ, so this also checks
        // that the two integrals agree.
        EXPECT_NEAR(lower, 1 - c.upper, 1e-12);
    }
    // No range at all, a range past every mean, and no number.
    EXPECT_EQ(StudentQ(0, 10, 3), 1);
    EXPECT_EQ(StudentQ(-2, 10, 3), 1);
    EXPECT_EQ(StudentQ(INFINITY, 10, 3), 0);
    EXPECT_EQ(StudentQ(std::nan(""), 10, 3), U);
    // The arguments must satisfy v >= 1 and finite r >= 2; each of these four calls breaks one of
    // those conditions.
    EXPECT_EQ(StudentQ(3, std::nan(""), 3), U);
    EXPECT_EQ(StudentQ(3, 10, INFINITY), U);
    EXPECT_EQ(StudentQ(3, 0.5, 3), U);
    EXPECT_EQ(StudentQ(3, 10, 1), U);
    int32_t fault = 0;
    double probability = -1;
    // A range below zero is a valid question with probability 0, so it is no fault, unlike the r
    // below 2 that follows.
    ProbabilityRange(-1, 10, 3, &fault, &probability);
    EXPECT_EQ(fault, 0);
    EXPECT_EQ(probability, 0);
    ProbabilityRange(3, 10, 1.5, &fault, &probability);
    EXPECT_EQ(fault, 1);
    EXPECT_EQ(probability, 0);
}

}   // namespace
