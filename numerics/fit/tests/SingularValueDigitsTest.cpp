// The singular value decomposition's answers to the bit, through every road that reaches it:
// the decomposition itself, the basis-function fit, the robust inverse, the polynomial fit and
// both forms of the multiple regression on the certified datasets. Each case folds every
// number it answers into one FNV-1a digest of their bit patterns, frozen from a run of the
// decomposition as it stood, so a change of the kernel that moves any digit shows here.
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/fit/SingularValueDecomposition.h"
#include "numerics/matrix/SVDInverse.h"
#include "numerics/regression/MultipleRegression.h"
#include "numerics/tests/CertifiedRegressions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Folds doubles into one running 64-bit value. The result depends on the order of the Add calls
// and on each bit, so 0 and -0 give different digests although they compare equal. The start value
// and the multiplier are part of the frozen digests and cannot change without replacing them all.
struct BitDigest {
    uint64_t value = 1469598103934665603ull;
    void Add(double d)
    {
        unsigned char bytes[sizeof d];
        // The bytes are taken in memory order, so the digests also depend on the machine's byte
        // order.
        std::memcpy(bytes, &d, sizeof d);
        // The unsigned product wraps modulo 2⁶⁴, which is well defined and part of the digest.
        for (unsigned char b : bytes) value = (value ^ b) * 1099511628211ull;
    }
    void Add(const double* first, long count)
    {
        for (long i = 0; i < count; ++i) Add(first[i]);
    }
};

// Storage one larger in each direction for the 1-based routines, rows as pointers.
struct DigitsMatrix {
    // All rows lie in one zeroed block: a 7 x 4 matrix takes 8·5 = 40 doubles and row 2 starts at
    // element 10. The row pointers refer into store, so store must not be resized, and a copy of
    // the object would still point at the original's block.
    DigitsMatrix(long rows, long cols) : cols(cols), store((rows + 1) * (cols + 1), 0.0), ptr(rows + 1)
    {
        for (long i = 0; i <= rows; ++i) ptr[i] = store.data() + i * (cols + 1);
    }
    double** operator*() { return ptr.data(); }
    long cols;
    std::vector<double> store;
    std::vector<double*> ptr;
};

// A fixed, awkward fill: entries spanning several orders of magnitude with no structure.
double DigitsEntry(long i, long j)
{
    // The remainder applies to j * 13 before the sum. For i = j = 1 this gives t = 7 + 2 + 0.5 =
    // 9.5, and the entry is (33.3925 - 1) / 4, about 8.1. Indices from 0 work too, since the
    // divisor is at least 1.
    const double t = static_cast<double>(i * 7 + j * 13 % 11) + 0.5;
    return (t * t * 0.37 - static_cast<double>(i * j)) / (1.0 + static_cast<double>((i + 2 * j) % 5));
}

// Calls entry with indices from 1 and digests the status, both matrices and the singular values.
uint64_t DecompositionDigest(long m, long n, const std::function<double(long, long)>& entry)
{
    DigitsMatrix a(m, n), v(n, n);
    for (long i = 1; i <= m; ++i)
        for (long j = 1; j <= n; ++j) (*a)[i][j] = entry(i, j);
    std::vector<double> w(n + 1, 0.0);
    BitDigest d;
    d.Add(SingularValueDecomposition(*a, m, n, w.data(), *v));
    // The whole block is folded, with the unused row and column 0, so a stray write there changes
    // the digest as well. The same holds for v and for w[0].
    d.Add(a.store.data(), static_cast<long>(a.store.size()));
    d.Add(v.store.data(), static_cast<long>(v.store.size()));
    d.Add(w.data(), n + 1);
    return d.value;
}

// Works with indices from 0, unlike the decomposition, and digests the status and then whatever
// the call leaves in the rows it was given.
uint64_t InverseDigest(long n, const std::function<double(long, long)>& entry)
{
    std::vector<std::vector<double>> rows(n, std::vector<double>(n));
    std::vector<double*> a(n);
    for (long i = 0; i < n; ++i) {
        for (long j = 0; j < n; ++j) rows[i][j] = entry(i, j);
        a[i] = rows[i].data();
    }
    BitDigest d;
    d.Add(MatInverse_IVStatus(a.data(), n));
    for (const auto& r : rows) d.Add(r.data(), n);
    return d.value;
}

// Moves the data up by one place for the 1-based fit and digests the status, coefficients,
// singular values and chi-squared. The outputs start at zero, so a fit that fails early still has
// a repeatable digest.
uint64_t BasisFitDigest(const std::vector<double>& x0, const std::vector<double>& y0, long ma, bool weighted)
{
    const long n = static_cast<long>(x0.size());
    std::vector<double> x(n + 1, 0.0), y(n + 1, 0.0), sig(n + 1, 0.0), a(ma + 1, 0.0), w(ma + 1, 0.0);
    for (long i = 0; i < n; ++i) {
        x[i + 1] = x0[i];
        y[i + 1] = y0[i];
        // The weights cycle through 1.00 to 1.06, uneven enough that the weighted fit differs from
        // the plain one.
        sig[i + 1] = 1.0 + 0.01 * static_cast<double>(i % 7);
    }
    DigitsMatrix u(n, ma), v(ma, ma);
    double chisq = 0;
    BitDigest d;
    d.Add(SingularValueDecompositionFit(x.data(), y.data(), weighted ? sig.data() : nullptr, n, a.data(), ma, *u, *v,
                                        w.data(), &chisq, Fitpolynomial));
    d.Add(a.data(), ma + 1);
    d.Add(w.data(), ma + 1);
    d.Add(chisq);
    return d.value;
}

// The number of predictor columns serves as the degree, and only the first column, x itself, is
// passed.
uint64_t PolynomialDigest(const certified::Dataset& set)
{
    int ok = 0;
    GeneralizedRegressionObject fit(set.x[0].data(), set.y.data(), static_cast<long>(set.y.size()),
                                    static_cast<long>(set.x.size()), kPolynomialRegression, &ok);
    BitDigest d;
    d.Add(ok);
    // The coefficients are read only after success; the status and the residual are folded either
    // way.
    if (ok) d.Add(fit.coefficients, fit.count);
    d.Add(fit.fitResidual);
    return d.value;
}

// Runs both forms of the multiple regression on the same data and folds them into one digest, so a
// mismatch does not tell which form moved.
uint64_t RegressionDigest(const certified::Dataset& set)
{
    const long k = static_cast<long>(set.x.size()), n = static_cast<long>(set.y.size());
    BitDigest d;
    {
        // The first form takes 0-based columns through pointers to mutable data, so it gets copies
        // and the shared dataset stays intact for the second form.
        std::vector<std::vector<double>> x = set.x;
        std::vector<double> y = set.y, b(k + 1, 0.0);
        std::vector<double*> xs;
        for (auto& c : x) xs.push_back(c.data());
        double se = 0, f = 0;
        d.Add(Get_Multiple_Regression(y.data(), xs.data(), static_cast<int>(n), static_cast<int>(k), b.data(), &se,
                                      &f));
        d.Add(b.data(), k + 1);
        d.Add(se);
        d.Add(f);
    }
    // The second form wants the response as column 0 and the predictors as columns 1 to k, each
    // with its rows counted from 1.
    std::vector<std::vector<double>> c(k + 1, std::vector<double>(n + 1, 0.0));
    for (long i = 0; i < n; ++i) {
        c[0][i + 1] = set.y[i];
        for (long l = 0; l < k; ++l) c[l + 1][i + 1] = set.x[l][i];
    }
    std::vector<double*> columns;
    for (auto& col : c) columns.push_back(col.data());
    // Eight result arrays of k + 1 values and seven scalars, all zeroed first so that anything
    // left unwritten folds as 0 and not as an indeterminate value.
    std::vector<std::vector<double>> out(8, std::vector<double>(k + 1, 0.0));
    double R2 = 0, F = 0, see = 0, adj = 0, dfReg = 0, dfRes = 0, pF = 0;
    d.Add(Mutiple_Regression_Alg_II(k, out[0].data(), out[1].data(), out[2].data(), out[3].data(), out[4].data(),
                                    out[5].data(), out[6].data(), out[7].data(), R2, F, see, adj, dfReg, dfRes, pF,
                                    n, columns.data()));
    for (const auto& o : out) d.Add(o.data(), k + 1);
    for (double s : {R2, F, see, adj, dfReg, dfRes, pF}) d.Add(s);
    return d.value;
}

struct DigitsCase {
    std::string name;
    uint64_t digest;
};

// Builds the cases in the order of the frozen list, which is compared with them by position.
std::vector<DigitsCase> ComputedDigits()
{
    // Two forms of one matrix: the decomposition counts from 1 and the inverse from 0, and both
    // formulas give 1 in the top left corner.
    const auto hilbert = [](long i, long j) { return 1.0 / static_cast<double>(i + j - 1); };
    const auto hilbert0 = [](long i, long j) { return 1.0 / static_cast<double>(i + j + 1); };
    // The entry equals (i + 2)(j + 2)/2 - 2, a product of a row and a column factor less a
    // constant, hence rank two at any size.
    const auto rankTwo = [](long i, long j) { return static_cast<double>(i + j) + 0.5 * static_cast<double>(i * j); };
    const auto withNaN = [](long i, long j) { return i == 1 && j == 2 ? std::nan("") : DigitsEntry(i, j); };
    std::vector<DigitsCase> cases = {
        {"decomposition, 7 x 4", DecompositionDigest(7, 4, DigitsEntry)},
        {"decomposition, 3 x 5", DecompositionDigest(3, 5, DigitsEntry)},
        {"decomposition, Hilbert 8", DecompositionDigest(8, 8, hilbert)},
        {"decomposition, rank two 6 x 6", DecompositionDigest(6, 6, rankTwo)},
        {"inverse, 6 x 6", InverseDigest(6, DigitsEntry)},
        {"inverse, Hilbert 8", InverseDigest(8, hilbert0)},
        {"inverse, rank two 5 x 5", InverseDigest(5, rankTwo)},
        {"inverse, with a NaN", InverseDigest(3, withNaN)},
    };
    for (const certified::Dataset& set : certified::CertifiedDatasets()) {
        cases.push_back({"regression, " + set.name, RegressionDigest(set)});
        // The polynomial roads need columns that are powers of the first one, so a set with
        // several unrelated predictors, such as Longley, gets the regression case alone.
        if (set.x.size() == 1 || set.name == "Filip" || set.name == "Pontius" || set.name.rfind("Wampler", 0) == 0) {
            cases.push_back({"polynomial, " + set.name, PolynomialDigest(set)});
            // One term more than the predictors, for the constant: a straight line has 2.
            const long terms = static_cast<long>(set.x.size()) + 1;
            cases.push_back({"basis fit, " + set.name, BasisFitDigest(set.x[0], set.y, terms, false)});
            cases.push_back({"weighted basis fit, " + set.name, BasisFitDigest(set.x[0], set.y, terms, true)});
        }
    }
    return cases;
}

TEST(SingularValueDigits, EveryRoadGivesTheDigitsItGaveBefore)
{
    // A new case or a changed dataset order needs the same change here. Even a harmless reordering
    // of the arithmetic can move a last digit and with it a digest.
    const std::vector<DigitsCase> frozen = {
        {"decomposition, 7 x 4", 0xee525a9b0c1527a5ull},
        {"decomposition, 3 x 5", 0x485f8ee6f6d14c74ull},
        {"decomposition, Hilbert 8", 0xb4478da2205b6e68ull},
        {"decomposition, rank two 6 x 6", 0x9a834805a6cf941dull},
        {"inverse, 6 x 6", 0x9e1b28c946fea37cull},
        {"inverse, Hilbert 8", 0x3fd265c37da625eeull},
        {"inverse, rank two 5 x 5", 0x4a0818af6b5594f8ull},
        {"inverse, with a NaN", 0x5bd2acca49ba4c6bull},
        {"regression, Norris", 0xc564eb05c3fa926full},
        {"polynomial, Norris", 0x66e7328d71135f83ull},
        {"basis fit, Norris", 0x0c0621879c62507full},
        {"weighted basis fit, Norris", 0x6e941f8e617efba5ull},
        {"regression, Pontius", 0xd348b67c1e76e36full},
        {"polynomial, Pontius", 0xb6eb726c89d966c1ull},
        {"basis fit, Pontius", 0x1bd023f38c109e34ull},
        {"weighted basis fit, Pontius", 0x840c38f811f1f2c5ull},
        {"regression, Longley", 0xabc3bbe5d0983457ull},
        {"regression, Filip", 0xfddc74ea2399ea3full},
        {"polynomial, Filip", 0x490fddaeec11ae0cull},
        {"basis fit, Filip", 0x0baab100051303e4ull},
        {"weighted basis fit, Filip", 0x15d298c1c8a14853ull},
        {"regression, Wampler1", 0xb9ebc801dbcf035aull},
        {"polynomial, Wampler1", 0xc250b6b37fbaa5d7ull},
        {"basis fit, Wampler1", 0x5963b86dc2ac9967ull},
        {"weighted basis fit, Wampler1", 0x361a84610c7c3cbcull},
        {"regression, Wampler2", 0x7d7f10688e0e7940ull},
        {"polynomial, Wampler2", 0xe293d0dc894bc5c6ull},
        {"basis fit, Wampler2", 0x1f56d80ce0027c92ull},
        {"weighted basis fit, Wampler2", 0x2c7ab9fb49eb013aull},
        {"regression, Wampler3", 0x7007db5321b79b4full},
        {"polynomial, Wampler3", 0xa6438c05573f726dull},
        {"basis fit, Wampler3", 0xd3027a28d281af04ull},
        {"weighted basis fit, Wampler3", 0x9e015f2e723027c1ull},
        {"regression, Wampler4", 0xdbf585fca9ce6b45ull},
        {"polynomial, Wampler4", 0xd12ff0f68dff55e1ull},
        {"basis fit, Wampler4", 0x173be16f2ba44562ull},
        {"weighted basis fit, Wampler4", 0xaddd5dcfdda3777eull},
        {"regression, Wampler5", 0x08689c4bdb483456ull},
        {"polynomial, Wampler5", 0x3da09846a0c6bd69ull},
        {"basis fit, Wampler5", 0x87cfef2f7a048b9cull},
        {"weighted basis fit, Wampler5", 0x1b0ea114ae2892f2ull},
    };
    const std::vector<DigitsCase> computed = ComputedDigits();
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(computed.size(), frozen.size());
    for (size_t i = 0; i < frozen.size(); ++i) {
        // The name check tells a shifted list from moved digits, and the loop goes on after a
        // mismatch, so one run shows each case that changed.
        EXPECT_EQ(computed[i].name, frozen[i].name);
        EXPECT_EQ(computed[i].digest, frozen[i].digest) << computed[i].name;
    }
}

}  // namespace
