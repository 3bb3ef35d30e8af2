#include "numerics/multivariate/FactorAnalysis.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/eigen/SymmetricEigen.h"
#include "numerics/matrix/MatrixInversion.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/Covariance.h"
#include "numerics/regression/LeastSquares.h"

#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

namespace {

double Criterion(double** a, long m, long k)
{
    double v = 0.0;
    for (long j = 0; j < k; ++j) {
        double s2 = 0.0, s4 = 0.0;
        for (long i = 0; i < m; ++i) {
            const double sq = a[i][j] * a[i][j];
            s2 += sq;
            s4 += sq * sq;
        }
        v += (static_cast<double>(m) * s4 - s2 * s2) / (static_cast<double>(m) * static_cast<double>(m));
    }
    return v;
}

// scores[l][c] = sum over d < m of data[d][c] * product[d][l] (l < k, c < q), each sum taken
// from 0 over d in increasing order. The counterparts are taken a block at a time, so that
// every item's row of data is read once per block for all k factors, in the order it lies in
// memory.
void ScoresFromProduct(double** data, double** product, double** scores, long m, long q, long k)
{
    constexpr long kBlock = 1024;
    for (long first = 0; first < q; first += kBlock) {
        const long count = q - first < kBlock ? q - first : kBlock;
        for (long l = 0; l < k; ++l)
            for (long c = 0; c < count; ++c)
                scores[l][first + c] = 0.0;
        for (long d = 0; d < m; ++d) {
            const double* row = data[d] + first;
            for (long l = 0; l < k; ++l) {
                const double weight = product[d][l];
                double* out = scores[l] + first;
                for (long c = 0; c < count; ++c)
                    out[c] += row[c] * weight;
            }
        }
    }
}

// Scores of the factors in the columns of f (m items by k factors) for the q counterparts
// in data (m rows by q): data' f (f'f)^-1, into scores (m by q, rows below k). (f'f)^-1
// comes from the shared least-squares solver (QR of f, never f'f inverted as it stands),
// which also tells whether the factors span k dimensions. 0 when they do not (scores set
// undefined) or memory is short.
int FactorScores(double** f, double** data, double** scores, long m, long q, long k)
{
    double** inverse = CreateAMatrix(k, k, 0.0);
    double** product = CreateAMatrix(m, k, 0.0);
    int ok = inverse != nullptr && product != nullptr;
    if (ok) {
        std::vector<std::vector<double>> columns(k, std::vector<double>(m));
        std::vector<const double*> pointers(k);
        for (long a = 0; a < k; ++a) {
            for (long d = 0; d < m; ++d)
                columns[a][d] = f[d][a];
            pointers[a] = columns[a].data();
        }
        const std::vector<double> none(m, 0.0);
        LeastSquaresResult fit;
        ok = SolveLeastSquares(pointers.data(), none.data(), m, k, LeastSquaresIntercept::kNone,
                               LeastSquaresRows::kAll, &fit) &&
             fit.rank == k;
        if (ok)
            for (long a = 0; a < k; ++a)
                for (long b = 0; b < k; ++b)
                    inverse[a][b] = fit.inverse[a * k + b];
    }
    if (ok) {
        MultiplyMatrixAByMatrixBToFormC(f, inverse, product, m, k, k);
        ScoresFromProduct(data, product, scores, m, q, k);
    } else {
        for (long l = 0; l < k; ++l)
            for (long c = 0; c < q; ++c)
                scores[l][c] = UNDEFINED_VALUE;
    }
    if (inverse != nullptr)
        KillAMatrix(inverse, k);
    if (product != nullptr)
        KillAMatrix(product, m);
    return ok;
}

} // namespace

void KaiserVarimaxRotation(double** a, long m, long k, double* communalities, double* finalCommunalities)
{
    for (long i = 0; i < m; ++i) {
        double s = 0.0;
        for (long j = 0; j < k; ++j)
            s += a[i][j] * a[i][j];
        communalities[i] = s;
        // An item without loadings has nothing to normalise; dividing would make it not a number.
        if (s > 0.0)
            for (long j = 0; j < k; ++j)
                a[i][j] /= std::sqrt(s);
    }
    const double md = static_cast<double>(m);
    double previous = 0.0;
    int smallChanges = 0;
    for (int cycle = 0;; ++cycle) {
        const double v = Criterion(a, m, k);
        if (cycle > 0 && std::fabs(v - previous) <= 1e-6 && ++smallChanges > 4)
            break;
        if (cycle >= 1000) {
            SendCharMessage("Varimax rotation stopped after 1000 cycles without converging");
            break;
        }
        previous = v;
        for (long ca = 0; ca < k; ++ca)
            for (long cb = ca + 1; cb < k; ++cb) {
                double A = 0, B = 0, C = 0, D = 0;
                for (long i = 0; i < m; ++i) {
                    const double x = a[i][ca], y = a[i][cb];
                    const double u = (x + y) * (x - y), w = 2.0 * x * y;
                    A += u;
                    B += w;
                    C += (u + w) * (u - w);
                    D += 2.0 * u * w;
                }
                const double num = D - 2.0 * A * B / md;
                const double den = C - (A * A - B * B) / md;
                const double e = std::sqrt(num * num + den * den);
                if (!(e > 0.0))
                    continue;
                const double c = std::sqrt((std::sqrt((den / e + 1.0) * 0.5) + 1.0) * 0.5);
                double s = std::sqrt(1.0 - c * c);
                if (!(s > 0.001))
                    continue;
                if (num < 0.0)
                    s = -s;
                for (long i = 0; i < m; ++i) {
                    const double x = a[i][ca], y = a[i][cb];
                    a[i][ca] = c * x + s * y;
                    a[i][cb] = c * y - s * x;
                }
            }
    }
    for (long i = 0; i < m; ++i) {
        double s = 0.0;
        for (long j = 0; j < k; ++j) {
            if (communalities[i] > 0.0)
                a[i][j] *= std::sqrt(communalities[i]);
            s += a[i][j] * a[i][j];
        }
        finalCommunalities[i] = s;
    }
}

FACTOR::FACTOR(double** x, long n, long p, int rMode, int, long k, int* ok)
{
    *ok = 0;
    const long m = rMode ? p : n, q = rMode ? n : p;
    if (m < 2 || q < 2 || k < 1 || k > m || x == nullptr)
        return;
    items = static_cast<int32_t>(m);
    others = static_cast<int32_t>(q);
    double** transposed = nullptr;
    if (!rMode) {
        transposed = CreateTransposeOfMatrix(x, p, n, 0);
        if (transposed == nullptr)
            return;
    }
    double** data = rMode ? x : transposed;
    auto done = [&](int result) {
        if (transposed != nullptr)
            KillAMatrix(transposed, n);
        *ok = result;
    };
    similarity = CreateAMatrix(m, m, 0.0);
    reproduced = CreateAMatrix(m, m, 0.0);
    residual = CreateAMatrix(m, m, 0.0);
    loadings = CreateAMatrix(m, m, 0.0);
    // At least three columns: the summary writes eigenvalue, percentage and cumulative percentage.
    eigenSummary = CreateAMatrix(m, m < 3 ? 3 : m, 0.0);
    work = CreateAMatrix(m, m, 0.0);
    if (!similarity || !reproduced || !residual || !loadings || !eigenSummary || !work) {
        done(0);
        return;
    }
    if (rMode) {
        StandardDizeMatrix(x, n, p);
        CoreCorrelation(x, similarity, n, p);
    } else {
        CoreCOSINE_THETA(transposed, similarity, p, n);
    }
    for (long i = 0; i < m; ++i)
        for (long j = 0; j < m; ++j)
            eigenSummary[i][j] = work[i][j] = similarity[i][j];
    if (!CoreEigenJacobiNew(eigenSummary, loadings, m, 1000)) {
        done(0);
        return;
    }
    double total = 0.0;
    for (long i = 0; i < m; ++i) {
        eigenSummary[i][0] = eigenSummary[i][i];
        total += eigenSummary[i][0];
    }
    double running = 0.0;
    for (long i = 0; i < m; ++i) {
        running += eigenSummary[i][0];
        eigenSummary[i][1] = eigenSummary[i][0] * 100.0 / total;
        eigenSummary[i][2] = running * 100.0 / total;
    }
    // An eigenvalue within rounding of zero (a factor the items do not span: perfectly
    // correlated items) weighs its vector by nothing, never by the square root of that
    // rounding (or of a negative rounding, no number at all).
    const double rounding = static_cast<double>(m) * 0x1p-52 * std::fabs(total);
    for (long l = 0; l < k; ++l) {
        const double scale = eigenSummary[l][0] > rounding ? std::sqrt(eigenSummary[l][0]) : 0.0;
        for (long j = 0; j < m; ++j)
            loadings[l][j] *= scale;
    }
    if (rMode)
        for (long i = 0; i < m; ++i)
            for (long j = i; j < m; ++j) {
                double s = 0.0;
                for (long l = 0; l < k; ++l)
                    s += loadings[l][i] * loadings[l][j];
                reproduced[i][j] = reproduced[j][i] = s;
                residual[i][j] = similarity[i][j] - s;
                residual[j][i] = similarity[j][i] - s;
            }

    factorScores = CreateAMatrix(m, q, 0.0);
    // The loadings item by item serve the unrotated scores first (which only read them) and
    // are then rotated in place.
    double** vl = CreateTransposeOfMatrix(loadings, m, m, 0);
    if (factorScores == nullptr || vl == nullptr) {
        if (vl != nullptr)
            KillAMatrix(vl, m);
        done(0);
        return;
    }
    FactorScores(vl, data, factorScores, m, q, k);

    double* temporary = new (std::nothrow) double[static_cast<size_t>(m)];
    finalCommunalities = new (std::nothrow) double[static_cast<size_t>(m)];
    varimaxScores = CreateAMatrix(m, q, 0.0);
    if (temporary == nullptr || finalCommunalities == nullptr || varimaxScores == nullptr) {
        KillAMatrix(vl, m);
        delete[] temporary;
        done(0);
        return;
    }
    KaiserVarimaxRotation(vl, m, k, temporary, finalCommunalities);
    delete[] temporary;
    FactorScores(vl, data, varimaxScores, m, q, k);
    varimaxLoadings = CreateTransposeOfMatrix(vl, m, m, 1);
    if (varimaxLoadings == nullptr) {
        KillAMatrix(vl, m);
        done(0);
        return;
    }
    done(1);
}

FACTOR::~FACTOR()
{
    const long m = items;
    for (double** matrix : {eigenSummary, similarity, reproduced, residual, loadings, factorScores, work,
                            varimaxLoadings, varimaxScores})
        if (matrix != nullptr)
            KillAMatrix(matrix, m);
    delete[] finalCommunalities;
}
