/*
 * Runs the symmetric eigenvalue solvers on reference matrices, on small cases worked by hand and
 * with limits too low to succeed. The solvers overwrite their input, so a fresh matrix from Make
 * precedes each run. ExpectPair finds the reference pair nearest to a computed eigenvalue and
 * ignores order and sign; where a solver promises an order or a sign, the test checks it
 * separately.
 */
#include "numerics/eigen/SymmetricEigen.h"

#include "numerics/matrix/MatrixStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Rows = std::vector<std::vector<double>>;
constexpr double kHalfRoot2 = 0.7071067811865476;

// Builds the input with r's entries starting at row and column base. With base 1, row and column 0
// keep the filler -99, which lets a test see whether a 1-based routine touched them. The caller
// releases it with KillAMatrix and n + base rows.
double** Make(const Rows& r, long base = 0)
{
    const long n = static_cast<long>(r.size());
    double** m = CreateAMatrix(n + base, n + base, -99.0);
    for (long i = 0; i < n; i++)
        for (long j = 0; j < n; j++) m[i + base][j + base] = r[i][j];
    return m;
}

// Eigen solutions computed once with 40-digit arithmetic (mpmath's eigsy), eigenvalues
// ascending, each eigenvector with its eigenvalue.
struct Reference {
    Rows a;
    std::vector<double> values;
    Rows vectors;
};
// The first, second and fourth matrices have distinct diagonal entries and need a computed angle;
// the 2 by 2 one has equal entries and takes the 45-degree branch of JacobiRotate.
const Reference kReferences[] = {
    {{{4, 1, 2}, {1, 3, 0}, {2, 0, 5}},
     {1.8548973087995775696, 3.4760236029181340345, 6.669079088282288396},
     {{0.67931306198633693856, -0.59323331191738477574, -0.43198148275855298566},
      {0.37436195478307151062, 0.78643569875137857067, -0.49129626351156840014},
      {0.63117896877648313316, 0.1720265367929081931, 0.75632002486599119122}}},
    {{{6, -2, 1, 0}, {-2, 5, 0, 1}, {1, 0, 4, -1}, {0, 1, -1, 3}},
     {1.7824192906913464695, 4.0, 4.349764732621508482, 7.8678159766871450485},
     {{0.30639900525739590932, 0.41450442453512950087, -0.46325368485469469972, -0.72090342979252541019},
      {0.57735026918962576451, 0.57735026918962576451, 0, 0.57735026918962576451},
      {0.045379786992317213611, -0.38923124111621729497, -0.85334980715328017835, 0.34385145412390008136},
      {0.75546475177633328018, -0.58596227664125010159, 0.23914457990932333974, -0.16950247513508317859}}},
    {{{2, 1}, {1, 2}}, {1, 3}, {{kHalfRoot2, -kHalfRoot2}, {kHalfRoot2, kHalfRoot2}}},
    // The covariance of four measurements in their own units (about 3,300 to 0.001): the
    // eigenvalues span eight decades.
    {{{366.3511904761905, 23.905952380952378, 1095.029761904762, -0.5704761904761904},
      {23.905952380952378, 1.5714285714285712, 71.27380952380952, -0.03738095238095237},
      {1095.029761904762, 71.27380952380952, 3289.285714285714, -1.6869047619047617},
      {-0.5704761904761904, -0.03738095238095237, -1.6869047619047617, 0.0009238095238095235}},
     {0.000014667838908319803372, 0.0093425153645879557741, 1.6420652718319754453, 3655.5578346878216113},
     {{0.0054368925414997634778, -0.0052283931965670239871, -0.0011838606949759000941, 0.99997085086412852251},
      {0.09870080391688995465, -0.99503636151435062273, -0.011300354735134714452, -0.0057526127370347047758},
      {-0.94361591649442631205, -0.097222454478096948459, 0.31640453381144460807, 0.004996745660991910738},
      {-0.31593922460504281915, -0.020569334313948839214, -0.94855630905090574671, 0.00048723871756821340566}}},
};

// value k (ascending) of a reference matched against a computed pair, the vector up to sign.
// Every solver runs to rounding: values within 1e-12 of the largest, vectors to 12 digits.
void ExpectPair(const Reference& ref, double value, const std::vector<double>& vector,
                double vectorTolerance = 1e-12)
{
    const size_t n = ref.values.size();
    // The nearest reference value identifies the pair, so the solver may deliver it at any
    // position: 6.669 from the first matrix picks k = 2.
    size_t k = 0;
    for (size_t i = 1; i < n; i++)
        if (std::fabs(ref.values[i] - value) < std::fabs(ref.values[k] - value)) k = i;
    // The values ascend, so back() is the largest. For the covariance matrix the tolerance is
    // about 3.7e-9, because rounding follows the size of the whole matrix and not that of a small
    // eigenvalue.
    EXPECT_NEAR(value, ref.values[k], 1e-12 * std::fmax(1, std::fabs(ref.values.back())));
    // An eigenvector is fixed only up to its sign. For two matching unit vectors the dot product
    // is close to 1 or -1, so its sign tells whether to flip the computed one.
    double dot = 0;
    for (size_t i = 0; i < n; i++) dot += vector[i] * ref.vectors[k][i];
    const double sign = dot < 0 ? -1 : 1;
    for (size_t i = 0; i < n; i++) EXPECT_NEAR(sign * vector[i], ref.vectors[k][i], vectorTolerance);
}

TEST(SymmetricEigen, JacobiDriverAgainstReferences)
{
    for (const Reference& ref : kReferences) {
        const long n = static_cast<long>(ref.values.size());
        double** a = Make(ref.a);
        double** v = CreateAMatrix(n, n);
        ASSERT_EQ(CoreEigenJacobiNew(a, v, n, 1000), 1);
        for (long k = 0; k < n; k++) {
            if (k > 0) EXPECT_GE(a[k - 1][k - 1], a[k][k]);   // descending
            EXPECT_GE(v[k][0], 0.0);
            // Eigenvector k is row k here, so the range v[k] to v[k] + n copies it directly.
            ExpectPair(ref, a[k][k], std::vector<double>(v[k], v[k] + n));
        }
        KillAMatrix(a, n);
        KillAMatrix(v, n);
    }
}

TEST(SymmetricEigen, ThresholdJacobiAndQLAgainstReferences)
{
    for (const Reference& ref : kReferences) {
        const long n = static_cast<long>(ref.values.size());
        double** a = Make(ref.a);
        double** v = CreateAMatrix(n, n);
        ASSERT_EQ(CoreEigenJacobi(a, v, n, 50), 1);
        for (long k = 0; k < n; k++) {
            if (k > 0) EXPECT_GE(a[k - 1][k - 1], a[k][k]);
            // CoreEigenJacobi keeps eigenvector k in column k, which has to be gathered entry by
            // entry across the rows.
            std::vector<double> column(n);
            for (long i = 0; i < n; i++) column[i] = v[i][k];
            ExpectPair(ref, a[k][k], column);
        }
        KillAMatrix(a, n);
        KillAMatrix(v, n);

        // The Jacobi run has rotated a, so QL starts from a new copy. It replaces a with the
        // eigenvectors and leaves the eigenvalues unsorted, hence no check of their order below.
        a = Make(ref.a);
        std::vector<double> d(n);
        ASSERT_EQ(C_Calculate_EigenStructureOfSymmetricMat(a, n, d.data()), 1);
        for (long k = 0; k < n; k++) {
            std::vector<double> column(n);
            for (long i = 0; i < n; i++) column[i] = a[i][k];
            ExpectPair(ref, d[k], column);
        }
        KillAMatrix(a, n);

        // The 1-based pair on storage one larger leaves row and column 0 alone.
        a = Make(ref.a, 1);
        // The -5 in entry 0 is a marker that the 1-based routines must leave alone.
        std::vector<double> d1(n + 1, -5), e1(n + 1, -5);
        F_Householder_reduction_to_tridiagonal_form(a, n, d1.data(), e1.data());
        ASSERT_EQ(F_Tridiagonal_QL_algorithm_Implicit(d1.data(), e1.data(), n, a, 30), 1);
        EXPECT_EQ(d1[0], -5);
        EXPECT_EQ(e1[0], -5);
        // Two untouched fillers add up to -198; at k = 0 the corner entry is counted twice.
        for (long k = 0; k <= n; k++) EXPECT_EQ(a[0][k] + a[k][0], -198.0);
        for (long k = 1; k <= n; k++) {
            std::vector<double> column(n);
            for (long i = 0; i < n; i++) column[i] = a[i + 1][k];
            ExpectPair(ref, d1[k], column);
        }
        KillAMatrix(a, n + 1);
    }
}

TEST(SymmetricEigen, StatedSmallCases)
{
    // [[2, 1], [1, 2]] by the driver: 3 and 1, rows (r, r) and (r, -r), two sweeps.
    double** a = Make({{2, 1}, {1, 2}});
    double** v = CreateAMatrix(2, 2);
    double d[2];
    // The first sweep turns the pair by 45 degrees and clears the off-diagonal 1; the second finds
    // nothing to rotate and ends the loop. Both are counted.
    EXPECT_EQ(Jacobi(a, 0, 1, 1000, v, d, 1.0), 2);
    KillAMatrix(a, 2);
    a = Make({{2, 1}, {1, 2}});
    EXPECT_EQ(CoreEigenJacobiNew(a, v, 2, 1000), 1);
    EXPECT_NEAR(a[0][0], 3, 1e-15);
    EXPECT_NEAR(a[1][1], 1, 1e-15);
    EXPECT_NEAR(v[0][0], kHalfRoot2, 1e-16);
    EXPECT_NEAR(v[0][1], kHalfRoot2, 1e-16);
    EXPECT_NEAR(v[1][0], kHalfRoot2, 1e-16);
    // The rotation leaves this row as (-r, r). Jacobi then negates rows whose first component is
    // negative, which gives (r, -r).
    EXPECT_NEAR(v[1][1], -kHalfRoot2, 1e-16);
    KillAMatrix(a, 2);

    // A diagonal matrix: no rotation, d sorted to (5, 1), rows of v exchanged.
    a = Make({{1, 0}, {0, 5}});
    // The single sweep finds only zeros off the diagonal. The results are moved but never
    // recomputed, so exact comparison holds.
    EXPECT_EQ(Jacobi(a, 0, 1, 1000, v, d, 1.0), 1);
    EXPECT_EQ(d[0], 5);
    EXPECT_EQ(d[1], 1);
    EXPECT_EQ(v[0][0], 0);
    EXPECT_EQ(v[0][1], 1);
    EXPECT_EQ(v[1][0], 1);
    EXPECT_EQ(v[1][1], 0);
    KillAMatrix(a, 2);
    KillAMatrix(v, 2);

    // The threshold scheme orders an already diagonal matrix and its columns.
    a = Make({{1, 0, 0}, {0, 3, 0}, {0, 0, 2}});
    v = CreateAMatrix(3, 3);
    // The off-diagonal norm is 0, so the rotations are skipped and only the final insertion sort
    // acts: 1, 3, 2 becomes 3, 1, 2 and then 3, 2, 1.
    EXPECT_EQ(CoreEigenJacobi(a, v, 3, 50), 1);
    EXPECT_EQ(a[0][0], 3);
    EXPECT_EQ(a[1][1], 2);
    EXPECT_EQ(a[2][2], 1);
    // Columns follow their eigenvalues: 3 came from row 1, 2 from row 2 and 1 from row 0, so the
    // ones stand in those rows.
    const double expected[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) EXPECT_EQ(v[i][j], expected[i][j]);
    KillAMatrix(a, 3);
    KillAMatrix(v, 3);

    // The QL wrapper leaves [[2, 1], [1, 2]] ascending.
    a = Make({{2, 1}, {1, 2}});
    // One iteration is enough: the shift gives p = 1, so the diagonal becomes 2 - 1 and 2 + 1 in
    // that order, and the same rotation fixes the signs of the columns checked below.
    EXPECT_EQ(C_Calculate_EigenStructureOfSymmetricMat(a, 2, d), 1);
    EXPECT_NEAR(d[0], 1, 1e-15);
    EXPECT_NEAR(d[1], 3, 1e-15);
    EXPECT_NEAR(a[0][0], kHalfRoot2, 1e-15);
    EXPECT_NEAR(a[1][0], -kHalfRoot2, 1e-15);
    EXPECT_NEAR(a[0][1], kHalfRoot2, 1e-15);
    EXPECT_NEAR(a[1][1], kHalfRoot2, 1e-15);
    KillAMatrix(a, 2);
}

TEST(SymmetricEigen, LimitsReportFailure)
{
    const Rows m = {{4, 1, 2}, {1, 3, 0}, {2, 0, 5}};
    double** a = Make(m);
    double** v = CreateAMatrix(3, 3);
    double d[3];
    // The limit is tested after a sweep, so one sweep still runs. It met entries above the
    // threshold, so polishing is 0 and 1 > 0 ends the loop with 0.
    EXPECT_EQ(Jacobi(a, 0, 2, 0, v, d, 1.0), 0);
    KillAMatrix(a, 3);

    // Every attempt fails: a is as on entry.
    a = Make(m);
    // Each of the six attempts fails in the same way, even with the threshold loosened up to
    // 100000 times, and the backup is copied back after each one. That is why the entries below
    // match exactly.
    EXPECT_EQ(CoreEigenJacobiNew(a, v, 3, 0), 0);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) EXPECT_EQ(a[i][j], m[i][j]);
    KillAMatrix(a, 3);

    a = Make(m);
    // The pass count is already 1 when it is compared with the limit 0, so the first pass ends the
    // call.
    EXPECT_EQ(CoreEigenJacobi(a, v, 3, 0), 0);
    KillAMatrix(a, 3);

    a = Make(m, 1);
    double d1[4], e1[4];
    F_Householder_reduction_to_tridiagonal_form(a, 3, d1, e1);
    // The limit is checked before an iteration begins, so 0 would succeed only if the off-diagonal
    // entries were already negligible; here they are not.
    EXPECT_EQ(F_Tridiagonal_QL_algorithm_Implicit(d1, e1, 3, a, 0), 0);
    KillAMatrix(a, 4);
    KillAMatrix(v, 3);
}

}  // namespace
