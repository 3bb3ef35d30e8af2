#include "numerics/multivariate/Covariance.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/matrix/MatrixInversion.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/stats/CentredSums.h"
#include "numerics/stats/SampleSummaries.h"

#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

namespace {

using Extended = long double;

bool Defined(double v)
{
    return v != UNDEFINED_VALUE;
}

// The mean of every variable's defined values (two passes), the centre its sums are taken
// about: sums of products of deviations keep the digits of the spread where raw sums of
// data far from zero (a year, a shift of 10¹²) would cancel to noise. Objects left out of a
// pair are then only a small correction (the Σa·Σb/m term below), never a cancellation.
//
// Four variables are taken in one pass over the objects: their sums are independent chains,
// each still over its own defined values in increasing order.
template <int W>
void GroupCentres(double** x, long n, long first, double* centres)
{
    const double* a[W];
    double sum[W], correction[W], mean[W];
    long m[W];
    for (int w = 0; w < W; w++) a[w] = x[first + w], sum[w] = 0, correction[w] = 0, m[w] = 0;
    for (long o = 0; o < n; o++)
        for (int w = 0; w < W; w++)
            if (Defined(a[w][o])) sum[w] += a[w][o], m[w]++;
    for (int w = 0; w < W; w++) mean[w] = m[w] == 0 ? 0.0 : sum[w] / m[w];
    for (long o = 0; o < n; o++)
        for (int w = 0; w < W; w++)
            if (Defined(a[w][o])) correction[w] += a[w][o] - mean[w];
    for (int w = 0; w < W; w++) centres[first + w] = m[w] == 0 ? 0.0 : mean[w] + correction[w] / m[w];
}

std::vector<double> Centres(double** x, long n, long p)
{
    std::vector<double> centres(p, 0.0);
    long v = 0;
    for (; v + 3 < p; v += 4) GroupCentres<4>(x, n, v, centres.data());
    for (; v < p; v++) GroupCentres<1>(x, n, v, centres.data());
    return centres;
}

// Covariance of x - cx and y - cy over the objects where `use` holds; undefined below two.
// r from the sums of squares and products about the means. Their product q is rounded to a
// double and a q under 1e-32 (a constant variable) gives 0; but where the rounding overflows
// (deviations beyond some 1e154, as in data spread over 1e300) r itself is a plain number,
// so the root is then taken of the extended product, which holds it, not of infinity.
double CorrelationOfCentredSums(Extended xx, Extended yy, Extended xy)
{
    const Extended product = xx * yy;
    const double q = static_cast<double>(product);
    if (std::fabs(q) < 1e-32) return 0.0;
    return static_cast<double>(xy / std::sqrt(std::isfinite(q) ? static_cast<Extended>(q) : product));
}

template <typename Use>
double PairCovariance(const double* x, double cx, const double* y, double cy, long n, Use use)
{
    Extended sx = 0, sy = 0, sxy = 0;
    long m = 0;
    for (long o = 0; o < n; o++) {
        if (!use(o)) continue;
        const Extended a = x[o] - cx, b = y[o] - cy;
        sx += a;
        sy += b;
        sxy += a * b;
        m++;
    }
    if (m <= 1) return UNDEFINED_VALUE;
    return static_cast<double>((sxy - sx * sy / m) / (m - 1));
}

template <typename Use>
double PairCorrelation(const double* x, double cx, const double* y, double cy, long n, Use use)
{
    Extended sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    long m = 0;
    for (long o = 0; o < n; o++) {
        if (!use(o)) continue;
        const Extended a = x[o] - cx, b = y[o] - cy;
        sx += a;
        sy += b;
        sxx += a * a;
        syy += b * b;
        sxy += a * b;
        m++;
    }
    if (m <= 1) return 0.0;
    return CorrelationOfCentredSums(sxx - sx * sx / m, syy - sy * sy / m, sxy - sx * sy / m);
}

template <typename Pair>
void FillSymmetric(double** c, long p, Pair pair)
{
    for (long i = 0; i < p; i++)
        for (long j = i; j < p; j++) c[i][j] = c[j][i] = pair(i, j);
}

}  // namespace

void CoreCovariance(double** x, double** c, long n, long p)
{
    const std::vector<double> m = Centres(x, n, p);
    FillSymmetric(c, p, [&](long i, long j) {
        return PairCovariance(x[i], m[i], x[j], m[j], n, [](long) { return true; });
    });
}

void CoreCovarianceDealsWithUndefined(double** x, double** c, long n, long p)
{
    const std::vector<double> m = Centres(x, n, p);
    FillSymmetric(c, p, [&](long i, long j) {
        const double *a = x[i], *b = x[j];
        return PairCovariance(a, m[i], b, m[j], n, [a, b](long o) { return Defined(a[o]) && Defined(b[o]); });
    });
}

void CoreCovarianceDealsWithUndefinedSkipOneObject(double** x, double** c, long n, long p, long skip)
{
    const std::vector<double> m = Centres(x, n, p);
    FillSymmetric(c, p, [&](long i, long j) {
        const double *a = x[i], *b = x[j];
        return PairCovariance(a, m[i], b, m[j], n,
                              [a, b, skip](long o) { return o != skip && Defined(a[o]) && Defined(b[o]); });
    });
}

void CoreCorrelation(double** x, double** r, long n, long p)
{
    const std::vector<double> m = Centres(x, n, p);
    // With every object in every pair, each variable's sums of deviations and of their squares
    // are the same in all its pairs: taken once, each pair sums only its products. The
    // arithmetic and its order are those of PairCorrelation, so the results are too.
    //
    // The objects are taken a block at a time: every variable's deviations from its centre are
    // made once per block and stay in the processor's cache while all pairs are summed over
    // them, and every sum is carried from block to block in extended precision, so each is
    // still taken over the objects in increasing order.
    constexpr long kBlock = 256;
    std::vector<double> deviations(static_cast<size_t>(p) * kBlock);
    std::vector<Extended> sums(p, 0), squares(p, 0);
    // The upper triangle of the pairs' sums of products: pair (i, j), j >= i, at rowBase[i] + j.
    std::vector<size_t> rowBase(p, 0);
    for (long i = 1; i < p; i++) rowBase[i] = rowBase[i - 1] + static_cast<size_t>(p - i);
    std::vector<Extended> products(p > 0 ? rowBase[p - 1] + static_cast<size_t>(p) : 0, 0);
    for (long first = 0; first < n; first += kBlock) {
        const long count = n - first < kBlock ? n - first : kBlock;
        for (long v = 0; v < p; v++) {
            const double* a = x[v] + first;
            const double centre = m[v];
            double* d = &deviations[static_cast<size_t>(v) * kBlock];
            Extended s = sums[v], ss = squares[v];
            for (long o = 0; o < count; o++) {
                d[o] = a[o] - centre;
                const Extended e = d[o];
                s += e;
                ss += e * e;
            }
            sums[v] = s;
            squares[v] = ss;
        }
        // Four pairs share one pass over the block: their sums are four independent chains.
        for (long i = 0; i < p; i++) {
            const double* a = &deviations[static_cast<size_t>(i) * kBlock];
            Extended* row = products.data() + rowBase[i];
            long j = i;
            for (; j + 3 < p; j += 4) {
                const double* b0 = &deviations[static_cast<size_t>(j) * kBlock];
                const double* b1 = b0 + kBlock;
                const double* b2 = b1 + kBlock;
                const double* b3 = b2 + kBlock;
                Extended s0 = row[j], s1 = row[j + 1], s2 = row[j + 2], s3 = row[j + 3];
                for (long o = 0; o < count; o++) {
                    const Extended e = a[o];
                    s0 += e * static_cast<Extended>(b0[o]);
                    s1 += e * static_cast<Extended>(b1[o]);
                    s2 += e * static_cast<Extended>(b2[o]);
                    s3 += e * static_cast<Extended>(b3[o]);
                }
                row[j] = s0;
                row[j + 1] = s1;
                row[j + 2] = s2;
                row[j + 3] = s3;
            }
            for (; j < p; j++) {
                const double* b = &deviations[static_cast<size_t>(j) * kBlock];
                Extended s = row[j];
                for (long o = 0; o < count; o++) s += static_cast<Extended>(a[o]) * static_cast<Extended>(b[o]);
                row[j] = s;
            }
        }
    }
    for (long i = 0; i < p; i++) {
        const Extended* row = products.data() + rowBase[i];
        for (long j = i; j < p; j++) {
            double value = 0.0;
            if (n > 1) {
                const Extended sx = sums[i], sy = sums[j];
                value = CorrelationOfCentredSums(squares[i] - sx * sx / n, squares[j] - sy * sy / n,
                                                 row[j] - sx * sy / n);
            }
            r[i][j] = r[j][i] = value;
        }
    }
}

void CoreCorrelationDealsWithUndefined(double** x, double** r, long n, long p)
{
    const std::vector<double> m = Centres(x, n, p);
    FillSymmetric(r, p, [&](long i, long j) {
        const double *a = x[i], *b = x[j];
        return PairCorrelation(a, m[i], b, m[j], n, [a, b](long o) { return Defined(a[o]) && Defined(b[o]); });
    });
}

double GetCorrelation(double* x, double* y, long n)
{
    double* pair[] = {x, y};
    const std::vector<double> m = Centres(pair, n, 2);
    return PairCorrelation(x, m[0], y, m[1], n, [](long) { return true; });
}

void CoreCOSINE_THETA(double** x, double** c, long n, long p)
{
    FillSymmetric(c, p, [&](long i, long j) {
        Extended sxx = 0, syy = 0, sxy = 0;
        for (long o = 0; o < n; o++) {
            const Extended a = x[i][o], b = x[j][o];
            sxx += a * a;
            syy += b * b;
            sxy += a * b;
        }
        return static_cast<double>(sxy / std::sqrt(syy * sxx));
    });
}

int CoreDifferenceMeanAndDiffVArianceCovariance(double** x, long n, long row1, long row2, double* mean,
                                                double* variance)
{
    if (n <= 1) return 0;
    // Two passes over the differences: their mean, then their squares about it.
    Extended sd = 0;
    for (long o = 0; o < n; o++) sd += static_cast<Extended>(x[row1][o]) - x[row2][o];
    const Extended m = sd / n;
    Extended sdd = 0, shift = 0;
    for (long o = 0; o < n; o++) {
        const Extended d = static_cast<Extended>(x[row1][o]) - x[row2][o] - m;
        shift += d;
        sdd += d * d;
    }
    *mean = static_cast<double>(m + shift / n);
    *variance = static_cast<double>((sdd - shift * shift / n) / (n - 1));
    return 1;
}

namespace {

// Σ(x - mean)² by two passes, never (mΣx² - (Σx)²)/m: the variable's spread, not its
// distance from zero, sets the digits. The deviations are taken from the mean as a double
// and what it could not hold of the mean (MeanBeyond's sum, taken here alongside). W
// variables share each pass over the objects: their sums are independent chains, each in
// the order of its own values.
template <int W>
void GroupStandardise(double** x, long n, long first, const double* centres)
{
    double* a[W];
    double mean[W], beyond[W], squares[W], factor[W];
    long double sum[W];
    long m[W];
    bool scaled[W];
    for (int w = 0; w < W; w++) a[w] = x[first + w], mean[w] = centres[first + w], sum[w] = 0, m[w] = 0;
    for (long o = 0; o < n; o++)
        for (int w = 0; w < W; w++)
            if (Defined(a[w][o])) sum[w] += a[w][o] - mean[w], ++m[w];
    for (int w = 0; w < W; w++) beyond[w] = m[w] > 0 ? static_cast<double>(sum[w] / m[w]) : 0.0, squares[w] = 0.0;
    for (long o = 0; o < n; o++)
        for (int w = 0; w < W; w++)
            if (Defined(a[w][o])) {
                const double d = (a[w][o] - mean[w]) - beyond[w];
                squares[w] += d * d;
            }
    for (int w = 0; w < W; w++) {
        // Fewer than two values, or no spread: left alone.
        const double s = m[w] - 1 <= 0.01 ? 0.0 : std::sqrt(squares[w] / (static_cast<double>(m[w]) - 1.0));
        scaled[w] = s > 0.0;
        factor[w] = scaled[w] ? 1.0 / s : 0.0;
    }
    for (long o = 0; o < n; o++)
        for (int w = 0; w < W; w++)
            if (scaled[w] && Defined(a[w][o])) a[w][o] = ((a[w][o] - mean[w]) - beyond[w]) * factor[w];
}

}  // namespace

void StandardDizeMatrix(double** x, long n, long p)
{
    if (n < 2) return;
    const std::vector<double> centres = Centres(x, n, p);
    long v = 0;
    for (; v + 3 < p; v += 4) GroupStandardise<4>(x, n, v, centres.data());
    for (; v < p; v++) GroupStandardise<1>(x, n, v, centres.data());
}

int FillInMahalanobisDistances(double** x, long n, long p, double* distances, int leaveOneOut)
{
    double* means = new (std::nothrow) double[static_cast<size_t>(p > 0 ? p : 0)];
    if (!means) return 0;
    for (long o = 0; o < n; o++) distances[o] = UNDEFINED_VALUE;
    // Each mean as an origin near the data (the corrected two-pass mean) and the last
    // digits beyond it, so that an object's deviation (x - origin) - meanBeyond keeps the
    // digits of the spread for data far from zero.
    const std::vector<double> origins = Centres(x, n, p);
    std::vector<double> meanBeyond(p, 0.0);
    for (long v = 0; v < p; v++) {
        int32_t count = static_cast<int32_t>(n);
        means[v] = get_mean(x[v], &count);   // undefined when the variable has no value
        meanBeyond[v] = MeanBeyond(x[v], n, origins[v], UNDEFINED_VALUE);
    }
    // The deviation is held both as a column (one array of p) and as a row (p arrays of
    // one) in the column-array layout of the products.
    double** covariance = CreateAMatrix(p, p);
    double** inverse = CreateAMatrix(p, p);
    double** deviationColumn = CreateAMatrix(1, p);
    double** deviationRow = CreateAMatrix(p, 1);
    double** intermediate = CreateAMatrix(1, p);
    double** result = CreateAMatrix(1, 1);
    auto release = [&]() {
        KillAMatrix(covariance, p);
        KillAMatrix(inverse, p);
        KillAMatrix(deviationColumn, 1);
        KillAMatrix(deviationRow, p);
        KillAMatrix(intermediate, 1);
        KillAMatrix(result, 1);
        delete[] means;
    };
    if (!covariance || !inverse || !deviationColumn || !deviationRow || !intermediate || !result) {
        release();
        return 0;
    }
    // A covariance with an entry that could not be formed has no meaningful inverse. The
    // inversion refuses pivots below 1e-6 in absolute terms, so it is given the matrix
    // scaled to unit diagonal (the correlations) and the inverse is scaled back: the
    // distances of data measured in small units are then formed like any others.
    std::vector<double> unit(p);
    auto invert = [&]() {
        for (long i = 0; i < p; i++)
            for (long j = 0; j < p; j++)
                if (!Defined(covariance[i][j])) return false;
        for (long i = 0; i < p; i++) {
            if (!(covariance[i][i] > 0)) return false;   // a variable without spread
            unit[i] = 1.0 / std::sqrt(covariance[i][i]);
        }
        for (long i = 0; i < p; i++)
            for (long j = 0; j < p; j++) covariance[i][j] *= unit[i] * unit[j];
        double determinant = 0.0;
        if (FindInverseOfSquareMatrixPlainVanilla(covariance, inverse, p, &determinant) != 1) return false;
        for (long i = 0; i < p; i++)
            for (long j = 0; j < p; j++) inverse[i][j] *= unit[i] * unit[j];
        return true;
    };
    // The quadratic form of object o's deviation in the inverse, undefined without a value.
    auto squared = [&](long o) {
        for (long v = 0; v < p; v++)
            if (!Defined(x[v][o]) || !Defined(means[v])) return UNDEFINED_VALUE;
        for (long v = 0; v < p; v++)
            deviationColumn[0][v] = deviationRow[v][0] = (x[v][o] - origins[v]) - meanBeyond[v];
        MultiplyMatrixAByMatrixBToFormC_TArnoLayout(inverse, deviationColumn, intermediate, p, p, 1);
        MultiplyMatrixAByMatrixBToFormC_TArnoLayout(deviationRow, intermediate, result, 1, p, 1);
        return result[0][0];
    };
    auto distance = [&](long o) {
        const double q = squared(o);
        return Defined(q) ? std::sqrt(std::fabs(q)) : UNDEFINED_VALUE;
    };
    // Object o's distance in the covariance of the others, which it is left out of.
    auto leftOut = [&](long o) {
        CoreCovarianceDealsWithUndefinedSkipOneObject(x, covariance, n, p, o);
        if (invert()) distances[o] = distance(o);
    };
    bool complete = n >= p + 2 && n >= 3;
    for (long v = 0; v < p && complete; v++)
        for (long o = 0; o < n && complete; o++) complete = Defined(x[v][o]);
    if (!leaveOneOut) {
        CoreCovarianceDealsWithUndefined(x, covariance, n, p);
        if (invert())
            for (long o = 0; o < n; o++) distances[o] = distance(o);
    } else if (complete) {
        // With every value defined, leaving object o out takes n/(n-1)·d·dᵀ from (n-1)·S and
        // divides by n-2, d its deviation from the means. By the Sherman-Morrison identity its
        // squared distance in that covariance is then (n-2)·q/(1 - n·q/(n-1)), q = D²/(n-1)
        // and D its distance in S: one inversion serves every object. The denominator is the
        // ratio of the two covariances' determinants; where it is small, the others' covariance
        // is nearly singular and the object is left out explicitly, so that it is refused (or
        // formed) exactly as on its own.
        CoreCovarianceDealsWithUndefined(x, covariance, n, p);
        if (!invert()) {
            for (long o = 0; o < n; o++) leftOut(o);
        } else {
            const double m = static_cast<double>(n), others = m - 1.0;
            std::vector<long> hard;
            for (long o = 0; o < n; o++) {
                const double q = squared(o) / others;
                const double rest = 1.0 - q * m / others;
                if (rest > 1e-3)
                    distances[o] = std::sqrt(std::fabs((m - 2.0) * q / rest));
                else
                    hard.push_back(o);
            }
            for (long o : hard) leftOut(o);
        }
    } else {
        for (long o = 0; o < n; o++) leftOut(o);
    }
    release();
    return 1;
}

Correlation_Covariance::Correlation_Covariance(double** x, long n, long p, int kind, int* ok)
    : Correlation_Covariance(x, n, p, kind, 0, ok)
{
}

Correlation_Covariance::Correlation_Covariance(double** x, long n, long p, int kind, int undefinedAware,
                                               int* ok)
    : p(static_cast<int>(p)), n(static_cast<int>(n))
{
    *ok = 0;
    if (p < 2 || n < 2) return;
    if (kind != 0 && kind != 1) return;   // nothing else is defined; never report success over it
    matrix = CreateAMatrix(p, p);
    if (!matrix) return;
    if (kind == 0) {
        if (undefinedAware)
            CoreCovarianceDealsWithUndefined(x, matrix, n, p);
        else
            CoreCovariance(x, matrix, n, p);
    } else {
        if (undefinedAware)
            CoreCorrelationDealsWithUndefined(x, matrix, n, p);
        else
            CoreCorrelation(x, matrix, n, p);
    }
    *ok = 1;
}

Correlation_Covariance::~Correlation_Covariance()
{
    KillAMatrix(matrix, p);
}
