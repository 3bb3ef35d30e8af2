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
std::vector<double> Centres(double** x, long n, long p)
{
    std::vector<double> centres(p, 0.0);
    for (long v = 0; v < p; v++) {
        double sum = 0;
        long m = 0;
        for (long o = 0; o < n; o++)
            if (Defined(x[v][o])) sum += x[v][o], m++;
        if (m == 0) continue;
        const double first = sum / m;
        double correction = 0;
        for (long o = 0; o < n; o++)
            if (Defined(x[v][o])) correction += x[v][o] - first;
        centres[v] = first + correction / m;
    }
    return centres;
}

// Covariance of x - cx and y - cy over the objects where `use` holds; undefined below two.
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
    const double q = static_cast<double>((sxx - sx * sx / m) * (syy - sy * sy / m));
    if (std::fabs(q) < 1e-32) return 0.0;
    return static_cast<double>((sxy - sx * sy / m) / std::sqrt(static_cast<Extended>(q)));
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
    // are the same in all its pairs: taken once here, each pair sums only its products. The
    // arithmetic and its order are those of PairCorrelation, so the results are too.
    std::vector<Extended> sums(p, 0), squares(p, 0);
    for (long v = 0; v < p; v++) {
        const double* a = x[v];
        const double centre = m[v];
        Extended s = 0, ss = 0;
        for (long o = 0; o < n; o++) {
            const Extended d = a[o] - centre;
            s += d;
            ss += d * d;
        }
        sums[v] = s;
        squares[v] = ss;
    }
    auto finish = [&](long i, long j, Extended sxy) {
        if (n <= 1) return 0.0;
        const Extended sx = sums[i], sy = sums[j];
        const double q = static_cast<double>((squares[i] - sx * sx / n) * (squares[j] - sy * sy / n));
        if (std::fabs(q) < 1e-32) return 0.0;
        return static_cast<double>((sxy - sx * sy / n) / std::sqrt(static_cast<Extended>(q)));
    };
    // Four pairs share one pass over the objects: their sums are four independent chains,
    // each still taken over the objects in increasing order.
    for (long i = 0; i < p; i++) {
        const double* a = x[i];
        const double ca = m[i];
        long j = i;
        for (; j + 3 < p; j += 4) {
            const double *b0 = x[j], *b1 = x[j + 1], *b2 = x[j + 2], *b3 = x[j + 3];
            const double c0 = m[j], c1 = m[j + 1], c2 = m[j + 2], c3 = m[j + 3];
            Extended s0 = 0, s1 = 0, s2 = 0, s3 = 0;
            for (long o = 0; o < n; o++) {
                const Extended d = a[o] - ca;
                s0 += d * static_cast<Extended>(b0[o] - c0);
                s1 += d * static_cast<Extended>(b1[o] - c1);
                s2 += d * static_cast<Extended>(b2[o] - c2);
                s3 += d * static_cast<Extended>(b3[o] - c3);
            }
            const Extended products[] = {s0, s1, s2, s3};
            for (long k = 0; k < 4; k++) r[i][j + k] = r[j + k][i] = finish(i, j + k, products[k]);
        }
        for (; j < p; j++) {
            const double* b = x[j];
            const double cb = m[j];
            Extended sxy = 0;
            for (long o = 0; o < n; o++) sxy += static_cast<Extended>(a[o] - ca) * static_cast<Extended>(b[o] - cb);
            r[i][j] = r[j][i] = finish(i, j, sxy);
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

void StandardDizeMatrix(double** x, long n, long p)
{
    if (n < 2) return;
    const std::vector<double> centres = Centres(x, n, p);
    for (long v = 0; v < p; v++) {
        // Σ(x - mean)² by two passes, never (mΣx² - (Σx)²)/m: the variable's spread, not its
        // distance from zero, sets the digits. The deviations are taken from the mean as a
        // double and what it could not hold of the mean (MeanBeyond).
        const double mean = centres[v], beyond = MeanBeyond(x[v], n, mean, UNDEFINED_VALUE);
        double squares = 0.0;
        long m = 0;
        for (long o = 0; o < n; o++) {
            if (!Defined(x[v][o])) continue;
            const double d = (x[v][o] - mean) - beyond;
            squares += d * d;
            m++;
        }
        if (m - 1 <= 0.01) continue;
        const double s = std::sqrt(squares / (static_cast<double>(m) - 1.0));
        if (!(s > 0.0)) continue;   // no spread
        const double factor = 1.0 / s;
        for (long o = 0; o < n; o++)
            if (Defined(x[v][o])) x[v][o] = ((x[v][o] - mean) - beyond) * factor;
    }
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
    auto distance = [&](long o) {
        for (long v = 0; v < p; v++)
            if (!Defined(x[v][o]) || !Defined(means[v])) return UNDEFINED_VALUE;
        for (long v = 0; v < p; v++)
            deviationColumn[0][v] = deviationRow[v][0] = (x[v][o] - origins[v]) - meanBeyond[v];
        MultiplyMatrixAByMatrixBToFormC_TArnoLayout(inverse, deviationColumn, intermediate, p, p, 1);
        MultiplyMatrixAByMatrixBToFormC_TArnoLayout(deviationRow, intermediate, result, 1, p, 1);
        return std::sqrt(std::fabs(result[0][0]));
    };
    if (!leaveOneOut) {
        CoreCovarianceDealsWithUndefined(x, covariance, n, p);
        if (invert())
            for (long o = 0; o < n; o++) distances[o] = distance(o);
    } else {
        for (long o = 0; o < n; o++) {
            CoreCovarianceDealsWithUndefinedSkipOneObject(x, covariance, n, p, o);
            if (invert()) distances[o] = distance(o);
        }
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
