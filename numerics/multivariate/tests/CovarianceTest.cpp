#include "numerics/multivariate/Covariance.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/matrix/MatrixStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "tests/support/Undefined.h"
#include "numerics/multivariate/tests/VariableRows.h"

namespace {


void ExpectSquare(double** m, const Rows& r, double tol = 1e-15)
{
    for (size_t i = 0; i < r.size(); i++)
        for (size_t j = 0; j < r.size(); j++) EXPECT_NEAR(m[i][j], r[i][j], tol) << i << "," << j;
}

TEST(Covariance, CovarianceAndCorrelationTables)
{
    double** x = Data({{1, 2, 3}, {2, 4, 6}});
    double** c = CreateAMatrix(2, 2);
    CoreCovariance(x, c, 3, 2);
    ExpectSquare(c, {{1, 2}, {2, 4}});
    CoreCorrelation(x, c, 3, 2);
    ExpectSquare(c, {{1, 1}, {1, 1}});
    CoreCOSINE_THETA(x, c, 3, 2);
    ExpectSquare(c, {{1, 1}, {1, 1}});
    KillAMatrix(x, 2);

    x = Data({{1, 2, 3}, {3, 2, 1}});
    CoreCorrelation(x, c, 3, 2);
    ExpectSquare(c, {{1, -1}, {-1, 1}});
    KillAMatrix(x, 2);

    // A constant variable correlates 0 with everything, itself included.
    x = Data({{1, 1, 1}, {1, 2, 3}});
    CoreCorrelation(x, c, 3, 2);
    ExpectSquare(c, {{0, 0}, {0, 1}});
    EXPECT_EQ(GetCorrelation(x[0], x[1], 3), 0.0);
    KillAMatrix(x, 2);

    // A single object cannot give a covariance.
    x = Data({{1}, {2}});
    CoreCovariance(x, c, 1, 2);
    ExpectSquare(c, {{U, U}, {U, U}});
    KillAMatrix(x, 2);
    KillAMatrix(c, 2);
}

// On complete data the correlation takes each variable's sums once; it must give, bit for
// bit, what the pairwise form gives, far from zero and near constant variables included.
TEST(Covariance, CompleteDataCorrelationEqualsThePairwiseFormExactly)
{
    const long n = 600, p = 7;   // more than two blocks of objects; an odd number of variables
    double** x = CreateAMatrix(p, n);
    unsigned state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<double>((state >> 8) & 0xFFFF) / 65536.0;
    };
    for (long o = 0; o < n; o++) {
        x[0][o] = next();
        x[1][o] = 1e9 + next();                 // far from zero
        x[2][o] = -3.0 * x[0][o] + 0.01 * next();
        x[3][o] = 7.0;                          // constant
        x[4][o] = 7.0 + (o == 100 ? 1e-13 : 0.0);  // all but constant
        x[5][o] = 2025.0 + 1e-6 * next();
        x[6][o] = next() - 0.5 * x[0][o];
    }
    double** full = CreateAMatrix(p, p);
    double** pairwise = CreateAMatrix(p, p);
    CoreCorrelation(x, full, n, p);
    CoreCorrelationDealsWithUndefined(x, pairwise, n, p);
    for (long i = 0; i < p; i++)
        for (long j = 0; j < p; j++) EXPECT_EQ(full[i][j], pairwise[i][j]) << i << "," << j;
    EXPECT_EQ(full[3][3], 0.0);
    KillAMatrix(x, p);
    KillAMatrix(full, p);
    KillAMatrix(pairwise, p);
}

// Data spread over 1e300: the squares of the deviations are beyond a double, r is not
// (scipy: -0.0314970394174356 for x at scale 1 against y). Each form gives it, the diagonal
// included, and a pair spread over 1e300 on both sides correlates as at scale 1.
TEST(Covariance, DataSpreadOver1e300CorrelatesAsAtScaleOne)
{
    const std::vector<double> unit{1, 2, 3, -1, 5, 2.5, 4, 1.5}, y{2, 4, 1, 5, 3, 8, 7, 6};
    std::vector<double> big, bigY;
    for (size_t o = 0; o < unit.size(); o++) big.push_back(unit[o] * 1e300), bigY.push_back(y[o] * 1e300);
    const long n = static_cast<long>(unit.size());
    EXPECT_NEAR(GetCorrelation(big.data(), const_cast<double*>(y.data()), n), -0.0314970394174356, 1e-14);
    EXPECT_NEAR(GetCorrelation(big.data(), bigY.data(), n), -0.0314970394174356, 1e-14);
    double** x = Data({big, y});
    double** c = CreateAMatrix(2, 2);
    CoreCorrelation(x, c, n, 2);
    ExpectSquare(c, {{1, -0.0314970394174356}, {-0.0314970394174356, 1}}, 1e-14);
    CoreCorrelationDealsWithUndefined(x, c, n, 2);
    ExpectSquare(c, {{1, -0.0314970394174356}, {-0.0314970394174356, 1}}, 1e-14);
    KillAMatrix(x, 2);
    KillAMatrix(c, 2);
}

TEST(Covariance, PairwiseDeletion)
{
    double** x = Data({{1, U, 3}, {2, 4, 6}, {U, U, 5}});
    double** c = CreateAMatrix(3, 3, -1);
    CoreCovarianceDealsWithUndefined(x, c, 3, 3);
    // Pair (0, 1) uses objects 0 and 2: ((1*2 + 3*6) - 4*8/2)/1 = 4; variable 2 has one value.
    ExpectSquare(c, {{2, 4, U}, {4, 4, U}, {U, U, U}});
    CoreCorrelationDealsWithUndefined(x, c, 3, 3);
    ExpectSquare(c, {{1, 1, 0}, {1, 1, 0}, {0, 0, 0}});
    // Leaving object 0 out takes pair (0, 1) below two objects.
    CoreCovarianceDealsWithUndefinedSkipOneObject(x, c, 3, 3, 0);
    EXPECT_EQ(c[0][1], U);
    EXPECT_EQ(c[1][1], 2.0);
    KillAMatrix(x, 3);
    KillAMatrix(c, 3);
}

TEST(Covariance, DifferenceAndStandardisation)
{
    double** x = Data({{10, 12, 9, 11, 13}, {8, 11, 9, 9, 10}});
    double mean = 7, variance = 7;
    EXPECT_EQ(CoreDifferenceMeanAndDiffVArianceCovariance(x, 1, 0, 1, &mean, &variance), 0);
    EXPECT_EQ(mean, 7);
    EXPECT_EQ(CoreDifferenceMeanAndDiffVArianceCovariance(x, 5, 0, 1, &mean, &variance), 1);
    EXPECT_NEAR(mean, 1.6, 1e-15);      // differences 2, 1, 0, 2, 3
    EXPECT_NEAR(variance, 1.3, 1e-15);
    KillAMatrix(x, 2);

    x = Data({{2, 4, 6}, {5, U, U}, {3, 3, 3}});
    StandardDizeMatrix(x, 3, 3);
    EXPECT_NEAR(x[0][0], -1, 1e-15);
    EXPECT_EQ(x[0][1], 0);
    EXPECT_NEAR(x[0][2], 1, 1e-15);
    EXPECT_EQ(x[1][0], 5);   // one defined value: left alone
    EXPECT_EQ(x[1][1], U);
    EXPECT_EQ(x[2][1], 3);   // no spread: left alone
    KillAMatrix(x, 3);
}

// Variables standardised together come out bit for bit as each standardised alone, however
// many share the call: undefined cells in different rows, far from zero, constant, one value.
TEST(Covariance, StandardisingTogetherEqualsStandardisingAlone)
{
    const long n = 40, p = 6;
    auto fill = [&] {
        double** x = CreateAMatrix(p, n);
        for (long o = 0; o < n; o++) {
            x[0][o] = o % 7 == 3 ? U : 0.1 * static_cast<double>((o * 37) % 11);
            x[1][o] = 1e12 + static_cast<double>((o * 13) % 9) / 8;
            x[2][o] = o % 5 == 0 ? U : -2.5 + 0.01 * static_cast<double>(o);
            x[3][o] = 4.0;
            x[4][o] = o == 17 ? 9.0 : U;
            x[5][o] = static_cast<double>((o * o) % 17) - 8;
        }
        return x;
    };
    double** together = fill();
    double** alone = fill();
    StandardDizeMatrix(together, n, p);
    for (long v = 0; v < p; v++) StandardDizeMatrix(alone + v, n, 1);
    for (long v = 0; v < p; v++)
        for (long o = 0; o < n; o++) EXPECT_EQ(together[v][o], alone[v][o]) << v << "," << o;
    EXPECT_LT(std::fabs(together[1][0]), 3.0);   // standardised, not left near 10^12
    EXPECT_EQ(together[3][0], 4.0);
    EXPECT_EQ(together[4][17], 9.0);
    KillAMatrix(together, p);
    KillAMatrix(alone, p);
}

TEST(Covariance, MahalanobisAgainstReferences)
{
    // Reference distances computed once in 40-digit arithmetic (mpmath): pairwise covariance,
    // its inverse and the quadratic form about the means of the defined values.
    const Rows data = {{2, 4, 3, 7, 5, 1}, {1, 3, 5, 4, 8, 2}, {9, 7, 8, 6, 5, 7}};
    const double all[] = {1.4384772357397067635, 0.56620038675360081412, 1.6382828986783703966,
                          1.8114692282860679067, 1.7772084698636767573, 1.8671740138011260493};
    const double leaveOneOut[] = {1.8134123419396296683, 0.52710867488078819515, 2.4564178256128443078,
                                  3.5151055571901820786, 3.231507041569139215, 4.1329964884120381123};
    double** x = Data(data);
    double d[6];
    ASSERT_EQ(FillInMahalanobisDistances(x, 6, 3, d, 0), 1);
    for (int o = 0; o < 6; o++) EXPECT_NEAR(d[o], all[o], 1e-12);
    ASSERT_EQ(FillInMahalanobisDistances(x, 6, 3, d, 1), 1);
    for (int o = 0; o < 6; o++) EXPECT_NEAR(d[o], leaveOneOut[o], 1e-12);
    KillAMatrix(x, 3);

    // An object with an undefined value has no distance; the others use pairwise deletion.
    const double withHole[] = {1.7944151716258704991, 0.74736775322364461683, U, 2.4610909640725028826,
                               1.77212712642159453, 2.1945637898851183217};
    x = Data({{2, 4, 3, 7, 5, 1}, {1, 3, U, 4, 8, 2}, {9, 7, 8, 6, 5, 7}});
    ASSERT_EQ(FillInMahalanobisDistances(x, 6, 3, d, 0), 1);
    for (int o = 0; o < 6; o++) EXPECT_NEAR(d[o], withHole[o], 1e-12);
    EXPECT_EQ(d[2], U);
    KillAMatrix(x, 3);

    // Uncorrelated variables of unit variance about 0: the Euclidean distance.
    const double a = std::sqrt(0.75);
    x = Data({{a, -a, a, -a}, {a, a, -a, -a}});
    ASSERT_EQ(FillInMahalanobisDistances(x, 4, 2, d, 0), 1);
    for (int o = 0; o < 4; o++) EXPECT_NEAR(d[o], std::sqrt(1.5), 1e-15);
    KillAMatrix(x, 2);

    // A singular covariance leaves every distance undefined.
    x = Data({{1, 2, 3}, {2, 4, 6}});
    ASSERT_EQ(FillInMahalanobisDistances(x, 3, 2, d, 0), 1);
    for (int o = 0; o < 3; o++) EXPECT_EQ(d[o], U);
    KillAMatrix(x, 2);
}

// Each object's leave-one-out distance by its definition: the covariance of the other objects
// (pairwise over their defined values), inverted by elimination in extended precision, and
// the object's deviation from the means of all defined values.
std::vector<double> LeaveOneOutByDefinition(const Rows& r)
{
    const size_t p = r.size(), n = r[0].size();
    std::vector<double> out(n, U);
    std::vector<long double> mean(p, 0);
    for (size_t v = 0; v < p; v++) {
        long count = 0;
        for (double value : r[v])
            if (value != U) mean[v] += value, count++;
        mean[v] /= count;
    }
    for (size_t skip = 0; skip < n; skip++) {
        bool defined = true;
        for (size_t v = 0; v < p; v++) defined = defined && r[v][skip] != U;
        if (!defined) continue;
        // [covariance | deviation], reduced to [I | covariance⁻¹ · deviation].
        std::vector<std::vector<long double>> a(p, std::vector<long double>(p + 1, 0));
        for (size_t i = 0; i < p; i++) {
            for (size_t j = 0; j < p; j++) {
                long double si = 0, sj = 0, sij = 0;
                long m = 0;
                for (size_t o = 0; o < n; o++)
                    if (o != skip && r[i][o] != U && r[j][o] != U) {
                        const long double a = r[i][o] - mean[i], b = r[j][o] - mean[j];
                        si += a, sj += b, sij += a * b, m++;
                    }
                a[i][j] = (sij - si * sj / m) / (m - 1);
            }
            a[i][p] = r[i][skip] - mean[i];
        }
        bool singular = false;
        for (size_t c = 0; c < p && !singular; c++) {
            size_t pivot = c;
            for (size_t i = c + 1; i < p; i++)
                if (std::fabs(a[i][c]) > std::fabs(a[pivot][c])) pivot = i;
            std::swap(a[c], a[pivot]);
            singular = std::fabs(a[c][c]) < 1e-9L * std::fabs(a[0][0]) + 1e-300L;
            for (size_t i = 0; i < p && !singular; i++)
                if (i != c)
                    for (size_t j = p + 1; j-- > c;) a[i][j] -= a[i][c] / a[c][c] * a[c][j];
        }
        if (singular) continue;
        long double d2 = 0;
        for (size_t i = 0; i < p; i++) d2 += (r[i][skip] - mean[i]) * a[i][p] / a[i][i];
        out[skip] = static_cast<double>(std::sqrt(d2));
    }
    return out;
}

TEST(Covariance, LeaveOneOutDistancesAgainstTheirDefinition)
{
    // A spread cloud far from zero; the same with holes (each hole is missing from its
    // pairs only); and points on a line but one, whose own distance then has no spread
    // to stand on in its two variables, while every other object's has.
    Rows cloud(3, std::vector<double>(40));
    for (int o = 0; o < 40; o++) {
        cloud[0][o] = 1e6 + std::sin(o * 1.7) * 3 + o * 0.1;
        cloud[1][o] = -2e3 + std::cos(o * 0.9) * 5 + cloud[0][o] * 1e-6;
        cloud[2][o] = std::sin(o * o * 0.37) + 0.5 * std::cos(o * 2.3);
    }
    cloud[2][31] = 40;   // an outlier that the others' covariance does not see
    Rows holes = cloud;
    holes[0][3] = holes[1][17] = holes[2][17] = holes[2][25] = U;
    const Rows line = {{1, 2, 3, 4, 5, 3}, {2, 4, 6, 8, 10, 0}};
    for (const Rows* r : std::vector<const Rows*>{&cloud, &holes, &line}) {
        const long p = static_cast<long>(r->size()), n = static_cast<long>((*r)[0].size());
        const std::vector<double> expected = LeaveOneOutByDefinition(*r);
        double** x = Data(*r);
        std::vector<double> d(n);
        ASSERT_EQ(FillInMahalanobisDistances(x, n, p, d.data(), 1), 1);
        for (long o = 0; o < n; o++) {
            if (expected[o] == U)
                EXPECT_EQ(d[o], U) << o;
            else
                EXPECT_NEAR(d[o], expected[o], 1e-11 * expected[o]) << o;
        }
        KillAMatrix(x, p);
    }
}

TEST(Covariance, OwningObject)
{
    double** x = Data({{1, U, 3}, {2, 4, 6}});
    int ok = 7;
    {
        Correlation_Covariance c(x, 3, 2, 0, 1, &ok);
        EXPECT_EQ(ok, 1);
        ExpectSquare(c.GetPointerToCovarianceMatrix(), {{2, 4}, {4, 4}});
    }
    {
        Correlation_Covariance c(x, 3, 2, 1, 1, &ok);
        EXPECT_EQ(ok, 1);
        ExpectSquare(c.GetPointerToCovarianceMatrix(), {{1, 1}, {1, 1}});
    }
    // Refused: unknown kind, one variable, one object.
    const long cases[][3] = {{2, 3, 2}, {1, 3, 0}, {2, 1, 1}};
    for (const auto& k : cases) {
        Correlation_Covariance c(x, k[1], k[0], static_cast<int>(k[2]), &ok);
        EXPECT_EQ(ok, 0);
        EXPECT_EQ(c.GetPointerToCovarianceMatrix(), nullptr);
    }
    KillAMatrix(x, 2);
}

}  // namespace
