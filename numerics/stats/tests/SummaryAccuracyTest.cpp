// Means, standard deviations and the statistics built on them, on hard data: NIST's
// univariate datasets, read from their certified files or built from their published
// definitions, and every routine that forms
// sums of squares or products (two-sample tests, covariance and correlation, lines, a
// regression's table, components and factors, normality, logistic regression) with its data shifted by up to 10¹²
// or scaled by 10^±6.
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/fit/LinearTrend.h"
#include "numerics/fit/RegressionAnova.h"
#include "numerics/hypothesis/NormalityTests.h"
#include "numerics/hypothesis/RankTests.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/Covariance.h"
#include "numerics/multivariate/FactorAnalysis.h"
#include "numerics/multivariate/PreProcessing.h"
#include "numerics/multivariate/PrincipalComponents.h"
#include "numerics/regression/LogisticRegression.h"
#include "numerics/stats/DescriptiveStatistics.h"
#include "numerics/stats/SampleSummaries.h"
#include "numerics/tests/AgreedDigits.h"
#include "numerics/tests/ExactSums.h"
#include "numerics/tests/Invariance.h"
#include "numerics/tests/NistReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

namespace {


// The first `count` decimal digits of π, 3 first: Machin's π = 16·atan(1/5) - 4·atan(1/239)
// in fixed point, words of nine decimal digits, a few guard words beyond what is kept.
std::vector<double> DigitsOfPi(int count)
{
    // For 5,000 digits this is 555 + 4 = 559 words. One holds the integer part and the other 558
    // hold 5,022 decimals, so the errors of truncated divisions gather in words that are never
    // read.
    const long words = count / 9 + 4;
    constexpr uint64_t kBase = 1000000000;
    using Number = std::vector<uint64_t>;   // word 0 the integer part
    // Long division from the most significant word down, each remainder passing to the next word.
    // The last remainder is dropped. The divisors used here are small enough for carry * kBase +
    // a[i] to fit 64 bits; the largest square is 239² = 57121.
    auto divide = [&](Number& a, uint64_t d) {
        uint64_t carry = 0;
        for (long i = 0; i < words; i++) {
            const uint64_t value = carry * kBase + a[i];
            a[i] = value / d;
            carry = value % d;
        }
    };
    // Works from the least significant word up, since carries and borrows move that way. When
    // subtracting, a must not be smaller than b, because a borrow out of word 0 would be lost.
    auto add = [&](Number& a, const Number& b, bool subtract) {
        if (!subtract) {
            uint64_t carry = 0;
            for (long i = words - 1; i >= 0; i--) {
                a[i] += b[i] + carry;
                carry = a[i] / kBase;
                a[i] %= kBase;
            }
        } else {
            int64_t borrow = 0;
            for (long i = words - 1; i >= 0; i--) {
                // The difference is signed because it can fall below zero; one kBase is then added
                // back and the next higher word pays for it.
                int64_t value = static_cast<int64_t>(a[i]) - static_cast<int64_t>(b[i]) - borrow;
                borrow = value < 0 ? 1 : 0;
                a[i] = static_cast<uint64_t>(value + borrow * static_cast<int64_t>(kBase));
            }
        }
    };
    // multiple·atan(1/x) added to (or taken from) sum.
    auto addArcTangent = [&](Number& sum, uint64_t multiple, uint64_t x, bool subtract) {
        // At the top of each pass power holds multiple / x^k, and term is that value divided by k.
        // Keeping power apart from term lets the next pass need just one division by x².
        Number power(words, 0), term(words);
        power[0] = multiple;
        divide(power, x);
        const Number zero(words, 0);
        // The series ends when power has been truncated to zero in every word, since later terms
        // could add nothing at this precision.
        for (uint64_t k = 1; power != zero; k += 2) {
            term = power;
            divide(term, k);
            // The series alternates: k / 2 is 0 for k = 1, 1 for k = 3, 2 for k = 5, and odd
            // values flip the sign. For the subtracted arctangent the signs are reversed, so its k
            // = 3 term is added.
            add(sum, term, subtract != ((k / 2) % 2 == 1));
            divide(power, x * x);
        }
    };
    Number pi(words, 0);
    // This part has to come first. The words are unsigned, and the arctangent of 1/239 can be
    // taken away only from a sum that is already larger.
    addArcTangent(pi, 16, 5, false);
    addArcTangent(pi, 4, 239, true);
    std::vector<double> digits = {static_cast<double>(pi[0])};
    // Each word gives nine digits, highest first, leading zeros included. Word 1 is 141592653, so
    // d = 8 yields 1 and d = 7 yields 4.
    for (long i = 1; i < words && static_cast<int>(digits.size()) < count; i++)
        for (int d = 8; d >= 0 && static_cast<int>(digits.size()) < count; d--)
            digits.push_back(static_cast<double>(pi[i] / static_cast<uint64_t>(std::pow(10, d)) % 10));
    return digits;
}

// Parsing the text gives the double nearest to the written decimal, with no extra rounding from
// adding a fraction to a whole number.
double Decimal(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

// NumAcc2 to NumAcc4: the centre, then 500 pairs of the centre less and plus 0.1.
std::vector<double> Alternating(const std::string& whole)
{
    // The 1,001 values have the centre as their mean, and their squared deviations add up to 1000
    // * 0.01 = 10. Divided by n - 1 = 1000 that is 0.01, hence the certified deviation 0.1 for all
    // three datasets.
    std::vector<double> v = {Decimal(whole + ".2")};
    for (int i = 0; i < 500; i++) {
        v.push_back(Decimal(whole + ".1"));
        v.push_back(Decimal(whole + ".3"));
    }
    return v;
}

struct Univariate {
    std::string name;
    std::vector<double> values;
    double mean, sd;   // certified; 0 and 0 where the exact answer is all there is
    double digits;     // to the certified values
};

// Every routine that gives a mean and a standard deviation, against the exact answers for
// the data as doubles (the routines' own error) and against the certified values. PiDigits'
// certified values do not belong to the digits of π as computed here, so the true digits
// stand in with their exact answers. Lottery, Lew, Mavro and Michelso are read from their
// certified files: every digit of the mean, and of the deviation but for Mavro's and
// Michelso's, whose readings share five and six leading digits.
TEST(SummaryAccuracy, UnivariateDatasets)
{
    // The generated digits are checked before they serve as data: the first and sixth directly,
    // the rest through their sum.
    const std::vector<double> pi = DigitsOfPi(5000);
    ASSERT_EQ(pi[0], 3);
    ASSERT_EQ(pi[5], 9);
    double digitSum = 0;
    for (double d : pi) digitSum += d;
    ASSERT_EQ(digitSum, 22679);   // the first 5,000 digits of π sum to 22,679
    // The digits asked for fall as the shared leading digits grow. Near 10⁷ doubles lie about 2e-9
    // apart, so readings that differ by 0.1 carry only some eight digits of their spread.
    const std::vector<Univariate> cases = {
        {"NumAcc1", {10000001, 10000003, 10000002}, 10000002, 1, 15},
        {"NumAcc2", Alternating("1"), 1.2, 0.1, 13},
        {"NumAcc3", Alternating("1000000"), 1000000.2, 0.1, 9},
        {"NumAcc4", Alternating("10000000"), 10000000.2, 0.1, 8},
        {"digits of pi", pi, 0, 0, 0},
    };
    std::vector<Univariate> all = cases;
    for (auto [name, digits] : {std::pair{"Lottery", 15.0}, std::pair{"Lew", 15.0}, std::pair{"Mavro", 13.0},
                                std::pair{"Michelso", 13.5}}) {
        const nist_reference::Univariate file = nist_reference::ReadUnivariate(name);
        ASSERT_TRUE(file.ok) << name;
        all.push_back({name, file.values, file.mean, file.sd, digits});
    }
    for (const Univariate& c : all) {
        SCOPED_TRACE(c.name);
        const long n = static_cast<long>(c.values.size());
        std::vector<double> v = c.values;
        const ExactSquares exact = ExactOneWay({c.values});
        // The data form a single group, so the sum of squares within it is the whole sum about the
        // mean, and n - 1 gives the sample deviation.
        const double exactSD = std::sqrt(exact.within / (n - 1));
        struct Answer {
            double mean, sd;
            const char* how;
        };
        std::vector<Answer> answers;
        // The count is both input and output, so it is set to n again before every call that takes
        // its address.
        int32_t count = static_cast<int32_t>(n);
        const double mean1 = get_mean(v.data(), &count);
        count = static_cast<int32_t>(n);
        answers.push_back({mean1, get_sdv(v.data(), &count), "get_mean, get_sdv"});
        answers.push_back({CalculateMean(v.data(), n), CalculateStandardDeviation(v.data(), n), "Calculate"});
        double mean, minimum, maximum, sum;
        count = static_cast<int32_t>(n);
        const double variance = get_variance_mean_min_max_sum(v.data(), &count, &mean, &minimum, &maximum, &sum);
        answers.push_back({mean, std::sqrt(variance), "get_variance_mean_min_max_sum"});
        double kurtosis, skewness, m, s;
        if (CalculateKurtosisSkewnessMeanAndStdev(v.data(), n, &kurtosis, &skewness, &m, &s) == 1)
            answers.push_back({m, s, "CalculateKurtosisSkewnessMeanAndStdev"});
        ASSERT_EQ(GetMeanAndStandardDeviationOfVector(v.data(), static_cast<int>(n), &m, &s), 1);
        answers.push_back({m, s, "GetMeanAndStandardDeviationOfVector"});
        // One variable makes a 1 by 1 covariance matrix whose only entry is the variance. The
        // routine returns no mean, so mean1 fills that place in the answer.
        double* rows[] = {v.data()};
        double covariance = 0;
        double* out[] = {&covariance};
        CoreCovariance(rows, out, n, 1);
        answers.push_back({mean1, std::sqrt(covariance), "CoreCovariance"});
        for (const Answer& a : answers) {
            EXPECT_GE(AgreedDigits(a.mean, exact.mean), 14) << a.how << " mean against the exact answer";
            EXPECT_GE(AgreedDigits(a.sd, exactSD), 13) << a.how << " SD against the exact answer";
            // A zero marks a dataset without certified figures, which is held to its exact answers
            // alone.
            if (c.digits == 0) continue;
            EXPECT_GE(AgreedDigits(a.mean, c.mean), c.digits) << a.how << " mean against the certified value";
            EXPECT_GE(AgreedDigits(a.sd, c.sd), c.digits) << a.how << " SD against the certified value";
        }
    }
}

// ---------------------------------------------------------------- shifted and scaled data

// Values of 1/8 steps, exact under every shift used, from a fixed seed.
std::vector<double> Values(long count, uint32_t seed, double shift, double scale, double spread = 8)
{
    std::vector<double> v(count);
    for (double& x : v) {
        // The unsigned arithmetic wraps at 2³², which serves as the generator's modulus. The upper
        // 16 bits are reduced to 0 .. 63 for the default spread, giving values from 0 to 7.875.
        // The draws do not depend on shift or scale, so one seed yields the same underlying sample
        // under every transformation.
        seed = seed * 1664525u + 1013904223u;
        x = Transformed(static_cast<double>((seed >> 16) % static_cast<uint32_t>(spread * 8)) / 8, shift, scale);
    }
    return v;
}

// Like the functions below, this rebuilds its data from fixed seeds and lists its results in a
// fixed order, so lists from two calls match position by position. Each result carries the way it
// should change: with shift and scale, with scale, with scale squared, or not at all.
std::vector<Statistic> Summaries(double shift, double scale)
{
    std::vector<double> v = Values(40, 1, shift, scale);
    const long n = 40;
    int32_t count = n;
    std::vector<Statistic> out;
    out.push_back({get_mean(v.data(), &count), Follows::kLocation, "mean"});
    count = n;
    out.push_back({get_variance(v.data(), &count), Follows::kSquare, "variance"});
    out.push_back({CalculateStandardError(v.data(), n), Follows::kSpread, "standard error"});
    out.push_back({CalculateSkewness(v.data(), n), Follows::kNothing, "skewness"});
    out.push_back({CalculateKurtosis(v.data(), n), Follows::kNothing, "kurtosis"});
    double mean;
    out.push_back({Get_ConfidenceIntervalWidth_And_Mean(v.data(), n, 95, &mean), Follows::kSpread, "half-width"});
    // Standardising overwrites its input, so it works on a copy.
    std::vector<double> z = v;
    StandardizeVector(z.data(), n);
    for (int i = 0; i < 5; i++) out.push_back({z[i], Follows::kNothing, "standardised value"});
    return out;
}

std::vector<Statistic> TwoSampleTests(double shift, double scale)
{
    const long n = 25;
    std::vector<double> x = Values(n, 2, shift, scale), y = Values(n, 3, shift, scale);
    // 0.5 * x + y carries the image of zero one and a half times; taking half of it away leaves
    // one, so y shifts and scales exactly as x does. The final term moves the means apart by a
    // quarter of a unit in the data's own scale.
    for (long i = 0; i < n; i++) y[i] = 0.5 * x[i] + y[i] - Transformed(0, shift, scale) / 2 + 0.25 * scale;
    std::vector<Statistic> out;
    double t, p, u95, l95, u99, l99;
    int32_t df;
    pair_t_test_NEW(x.data(), y.data(), n, &t, &df, &p, &u95, &l95, &u99, &l99);
    for (double v : {t, p}) out.push_back({v, Follows::kNothing, "paired t, p"});
    // These limits belong to a difference of means, in which the shift cancels, so they follow the
    // scale alone.
    for (double v : {u95, l95, u99, l99}) out.push_back({v, Follows::kSpread, "paired limit"});
    pair_t_test(x.data(), y.data(), static_cast<int>(n), &t, &df, &p);
    for (double v : {t, p}) out.push_back({v, Follows::kNothing, "paired t (first form), p"});
    double z;
    // The given variances are in squared data units and must grow with scale², or z would change
    // with the scale.
    pair_z_test_NEW(x.data(), y.data(), n, 4 * scale * scale, 3 * scale * scale, &z, &df, &p);
    out.push_back({z, Follows::kNothing, "paired z"});
    double pooled, dfu, se;
    // The sizes differ, 25 against 22, so the weighting of the two variances matters to the
    // result.
    Unpaired_t_Test(x.data(), y.data(), n, n - 3, &pooled, &t, &dfu, &se, &u95, &l95, &u99, &l99);
    out.push_back({pooled, Follows::kSquare, "pooled variance"});
    out.push_back({t, Follows::kNothing, "unpaired t"});
    for (double v : {se, u95, l95, u99, l99}) out.push_back({v, Follows::kSpread, "unpaired standard error, limit"});
    Unpaired_z_Test(x.data(), y.data(), n, n - 3, 4 * scale * scale, 3 * scale * scale, &z, &dfu);
    out.push_back({z, Follows::kNothing, "unpaired z"});
    return out;
}

std::vector<Statistic> Associations(double shift, double scale)
{
    const long n = 30, p = 3;
    std::vector<std::vector<double>> data = {Values(n, 4, shift, scale), Values(n, 5, shift, scale),
                                             Values(n, 6, shift, scale)};
    // Two shifted columns are added, so one image of zero is taken off again. The third column is
    // thereby correlated with the first but moves as the others do.
    for (long o = 0; o < n; o++) data[2][o] = data[0][o] + data[2][o] - Transformed(0, shift, scale);
    // One missing reading in the second column exercises the handling of undefined values. The
    // first and third columns stay complete for the two-vector correlation.
    data[1][7] = U;
    std::vector<double*> x;
    for (auto& d : data) x.push_back(d.data());
    std::vector<Statistic> out;
    double rows[3][3];
    double* m[] = {rows[0], rows[1], rows[2]};
    CoreCovarianceDealsWithUndefined(x.data(), m, n, p);
    for (int i = 0; i < 3; i++)
        for (int j = i; j < 3; j++) out.push_back({m[i][j], Follows::kSquare, "covariance"});
    // The correlations overwrite the matrix that held the covariances, which is why those were
    // recorded first. The diagonal is left out this time, being 1 by definition.
    CoreCorrelationDealsWithUndefined(x.data(), m, n, p);
    for (int i = 0; i < 3; i++)
        for (int j = i + 1; j < 3; j++) out.push_back({m[i][j], Follows::kNothing, "correlation"});
    out.push_back({GetCorrelation(x[0], x[2], n), Follows::kNothing, "correlation of two vectors"});
    double mean, variance;
    CoreDifferenceMeanAndDiffVArianceCovariance(x.data(), n, 2, 0, &mean, &variance);
    out.push_back({mean, Follows::kSpread, "mean difference"});
    out.push_back({variance, Follows::kSquare, "variance of the difference"});
    std::vector<double> distances(n);
    FillInMahalanobisDistances(x.data(), n, p, distances.data(), 0);
    for (long o = 0; o < 5; o++) out.push_back({distances[o], Follows::kNothing, "Mahalanobis distance"});
    FillInMahalanobisDistances(x.data(), n, p, distances.data(), 1);
    for (long o = 0; o < 5; o++) out.push_back({distances[o], Follows::kNothing, "leave-one-out distance"});
    // Centring writes into its input, so the column is copied. Its undefined entry at position 7
    // lies beyond the five values recorded.
    std::vector<double> centred = data[1];
    double* column[] = {centred.data()};
    MeanCenterMatrix(column, n, 1);
    for (long o = 0; o < 5; o++) out.push_back({centred[o], Follows::kSpread, "centred value"});
    // This has to stay last: it standardises the columns in place, and any statistic taken
    // afterwards would see the changed data.
    StandardDizeMatrix(x.data(), n, p);
    for (long o = 0; o < 5; o++) out.push_back({x[0][o], Follows::kNothing, "standardised value"});
    return out;
}

// Principal components of the covariance and of the correlation matrix, and a principal-
// factor analysis: eigenvalues, the first component's loadings and the factor scores.
std::vector<Statistic> Components(double shift, double scale)
{
    const long n = 30, p = 3;
    // Each analysis gets freshly built data, so nothing one of them may write to its input can
    // reach the next.
    auto data = [&]() {
        std::vector<std::vector<double>> d = {Values(n, 12, shift, scale), Values(n, 13, shift, scale),
                                              Values(n, 14, shift, scale)};
        for (long o = 0; o < n; o++) d[2][o] = d[0][o] + d[2][o] / 2 - Transformed(0, shift, scale) / 2;
        return d;
    };
    std::vector<Statistic> out;
    // Kind 0 works on covariances, whose component variances grow with the square of the scale;
    // kind 1 works on correlations, which do not change. The loadings give directions only and
    // stay the same for both.
    for (int kind : {0, 1}) {
        std::vector<std::vector<double>> d = data();
        std::vector<double*> x;
        for (auto& c : d) x.push_back(c.data());
        int ok = 0;
        PCA pca(x.data(), n, p, kind, 0, &ok);
        EXPECT_EQ(ok, 1);
        // A failed analysis ends the list early, so that no results are read from an object that
        // was not set up.
        if (!ok) return out;
        for (long k = 0; k < p; k++)
            out.push_back({pca.GetPointerToMatrixWithEigValAtDiag()[k][k], kind == 0 ? Follows::kSquare : Follows::kNothing,
                           "component variance"});
        for (long v = 0; v < p; v++) out.push_back({pca.GetPointerToLoadings()[0][v], Follows::kNothing, "loading"});
    }
    std::vector<std::vector<double>> d = data();
    std::vector<double*> x;
    for (auto& c : d) x.push_back(c.data());
    int ok = 0;
    FACTOR factor(x.data(), n, p, 1, 1, 2, &ok);
    EXPECT_EQ(ok, 1);
    if (!ok) return out;
    // Here the eigenvalues are read from the first entry of each row, not from the diagonal as for
    // the components above.
    for (long k = 0; k < p; k++)
        out.push_back({factor.GetPointerToMatrixWithEigValAtDiag()[k][0], Follows::kNothing, "factor eigenvalue"});
    for (long o = 0; o < 5; o++) out.push_back({factor.GetPointerToFactorScores()[0][o], Follows::kNothing, "score"});
    return out;
}

std::vector<Statistic> LinesAndNormality(double shift, double scale)
{
    const long n = 40;
    std::vector<double> x = Values(n, 7, shift, scale), y = Values(n, 8, shift, scale);
    for (long i = 0; i < n; i++) y[i] = x[i] + 0.5 * y[i] - Transformed(0, shift, scale) / 2;
    std::vector<Statistic> out;
    for (int kind : {0, 2, 3}) {
        LinearTrendObject line(x.data(), y.data(), n, kind);
        // Both variables are scaled by the same factor, so it cancels from the slope as well as
        // from r.
        out.push_back({line.slope, Follows::kNothing, "slope"});
        out.push_back({line.r, Follows::kNothing, "r"});
        if (kind == 0) out.push_back({line.residualVariance, Follows::kSquare, "residual variance"});
    }
    // The regression table of y on fitted values x.
    long dfReg, dfRes, dfTot;
    double ssReg, ssRes, ssTot, msReg, msRes, f, p, r2, rms;
    EXPECT_EQ(AnovaTableForPlain_LinReg(y.data(), x.data(), n, 1, 0, &dfReg, &dfRes, &dfTot, &ssReg, &ssRes, &ssTot,
                                        &msReg, &msRes, &f, &p),
              1);
    for (double v : {ssReg, ssRes, ssTot, msReg, msRes}) out.push_back({v, Follows::kSquare, "regression table"});
    out.push_back({f, Follows::kNothing, "regression F"});
    EXPECT_EQ(GetCoefficientOfDeterminationAndRMSResidual(y.data(), x.data(), n, &r2, &rms, 2), 1);
    out.push_back({r2, Follows::kNothing, "R²"});
    out.push_back({rms, Follows::kSpread, "rms residual"});
    double sampleMean, sampleSd, d, c95, c99, c90, c98;
    int negative;
    // The reference mean 4 is moved with the data and the reference deviation 2 is only scaled.
    // Left as constants, they would make D depend on the transformation.
    EXPECT_EQ(GetKolmogorov_Smirnov(x.data(), n, Transformed(4, shift, scale), 2 * scale, &sampleMean, &sampleSd, &d,
                                    &negative, &c95, &c99, &c90, &c98),
              1);
    out.push_back({sampleMean, Follows::kLocation, "Kolmogorov-Smirnov mean"});
    out.push_back({sampleSd, Follows::kSpread, "Kolmogorov-Smirnov standard deviation"});
    out.push_back({d, Follows::kNothing, "Kolmogorov-Smirnov D"});
    TenColumnsTenRowsTable t;
    std::vector<double> v = x;
    // This routine reports success with 0, where the calls above report it with 1. The first index
    // of the table selects the statistic.
    EXPECT_EQ(CalculateNormalityTests(v.data(), n, &t), 0);
    out.push_back({t.at(0, 0), Follows::kLocation, "mean"});
    out.push_back({t.at(1, 0), Follows::kSpread, "standard deviation"});
    for (int c = 2; c <= 5; c++) out.push_back({t.at(c, 0), Follows::kNothing, "skewness, kurtosis, W, p"});
    return out;
}

// The slopes of the logistic model in units of the unscaled predictors (×s), so that they
// follow neither change.
std::vector<Statistic> Logistic(double shift, double scale)
{
    const long n = 60;
    // The same seeds as for x1 and x2 but without shift or scale, so the outcomes are identical
    // for every transformation and only the predictors change.
    const std::vector<double> a = Values(n, 9, 0, 1), b = Values(n, 10, 0, 1);
    std::vector<double> outcome(n), x1 = Values(n, 9, shift, scale), x2 = Values(n, 10, shift, scale);
    // The threshold runs through 8 .. 12 with i, so the two outcomes overlap: a sum of 10 counts
    // as 1 when i % 5 is 0 or 1, and as 0 otherwise. If the sum separated them perfectly, the
    // likelihood would have no finite maximum.
    for (long i = 0; i < n; i++) outcome[i] = a[i] + b[i] > 8 + (i % 5) ? 1 : 0;
    // The outcome is the first row and the predictors follow; the 2 passed below counts the
    // predictors alone.
    double* data[] = {outcome.data(), x1.data(), x2.data()};
    int status = 0;
    LogisticRegressionClass fit(data, 2, n, 150, 1, &status);
    EXPECT_EQ(status, 1);
    double** v = nullptr;
    double chi, df, pChi, intercept, minus2LL, aic, bic;
    fit.FillInSummary(&v, &chi, &df, &pChi, &intercept, &minus2LL, &aic, &bic);
    // Stretching a predictor by scale divides its slope by the same factor, and multiplying
    // restores it. The intercept is left out because it depends on the shift.
    return {{v[0][0] * scale, Follows::kNothing, "slope 1"},
            {v[0][1] * scale, Follows::kNothing, "slope 2"},
            {minus2LL, Follows::kNothing, "-2 log L"}};
}

TEST(SummaryAccuracy, EveryRoutineIgnoresShiftsAndFollowsScales)
{
    // The functions are passed uncalled, so each must take just a shift and a scale and build
    // everything else itself. The logistic fit is held to 7 where the others are held to 11.
    ExpectInvariance("summaries", Summaries, 11);
    ExpectInvariance("two-sample tests", TwoSampleTests, 11);
    ExpectInvariance("associations", Associations, 11);
    ExpectInvariance("components and factors", Components, 11);
    ExpectInvariance("lines and normality", LinesAndNormality, 11);
    ExpectInvariance("logistic regression", Logistic, 7);
}

}  // namespace
