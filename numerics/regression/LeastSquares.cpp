#include "numerics/regression/LeastSquares.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/fit/SingularValueDecomposition.h"
#include "numerics/matrix/MatrixStorage.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <new>

namespace {

using Extended = long double;

// Rows go through the factorisation this many at a time, so the work storage stays small
// whatever the number of rows.
constexpr long kBlockRows = 512;
// Refinement pays when the first solution may have lost more than about three digits; it
// converges while κ²·2⁻⁵² stays well below 1.
constexpr double kRefineAboveCondition = 1e3;
constexpr double kRefineBelowCondition = 1e7;
constexpr int kMostRefinements = 6;

// The data as the caller holds them: predictor l at row r is x[l][r], the response y[r].
struct Data {
    const double* const* x;
    const double* y;
    long n, k;
    bool skipUndefined;
    bool Usable(long r) const
    {
        if (!skipUndefined) return true;
        for (long l = 0; l < k; ++l)
            if (x[l][r] == UNDEFINED_VALUE) return false;
        return true;
    }
    // Column l of the design, the response as column k.
    double Value(long l, long r) const { return l < k ? x[l][r] : y[r]; }
};

// The power of two nearest the length of a column: dividing by it is exact. 1 for a
// column without length.
double PowerOfTwoScale(double length)
{
    if (!(length > 0) || !std::isfinite(length)) return 1.0;
    int exponent = 0;
    std::frexp(length, &exponent);
    return std::ldexp(1.0, exponent);
}

// The Householder reflection that folds the `length` values v under a head entry into it,
// the head becoming ∓|(head, v)|, and reflects each later column (its head entry and the
// values under it) alike: v = (head - alpha, v), vᵀv = 2σ(σ + |head|).
struct Reflection {
    double v0 = 0.0, factor = 0.0;
    // false (head untouched) when v is zero
    bool Make(double& head, const double* v, long length)
    {
        double below = 0.0;
        for (long i = 0; i < length; ++i) below += v[i] * v[i];
        if (below == 0.0) return false;
        const double sigma = std::sqrt(head * head + below);
        const double alpha = head >= 0 ? -sigma : sigma;
        v0 = head - alpha;
        factor = 1.0 / (sigma * (sigma + std::fabs(head)));
        head = alpha;
        return true;
    }
    void Apply(const double* v, long length, double& head, double* z) const
    {
        double dot = v0 * head;
        for (long i = 0; i < length; ++i) dot += v[i] * z[i];
        dot *= factor;
        if (dot == 0.0) return;
        head -= dot * v0;
        for (long i = 0; i < length; ++i) z[i] -= dot * v[i];
    }
};

// The upper triangle R of the QR factorisation of the (centred, scaled) design with the
// response as its last column, built block by block: each block of rows is stacked under R
// and R is made again by Householder reflections, which need touch only R's diagonal and
// the block (LAPACK's triangle-over-block update). The last column then holds Qᵀy: its
// first k entries the explained part, its diagonal the length of the residual.
struct TriangleQR {
    long columns = 0;              // k + 1
    std::vector<double> t;         // columns by columns, row after row; upper triangle used
    std::vector<double> block;     // column after column, kBlockRows each
    double& T(long i, long j) { return t[i * columns + j]; }
    double T(long i, long j) const { return t[i * columns + j]; }
    double* BlockColumn(long j) { return block.data() + j * kBlockRows; }

    void Start(long count)
    {
        columns = count;
        t.assign(columns * columns, 0.0);
        block.assign(columns * kBlockRows, 0.0);
    }
    // Folds the first `rows` rows of the block into R.
    void Fold(long rows)
    {
        for (long j = 0; j < columns; ++j) {
            const double* v = BlockColumn(j);
            Reflection reflection;
            if (!reflection.Make(T(j, j), v, rows)) continue;   // nothing under the diagonal to take in
            for (long l = j + 1; l < columns; ++l) reflection.Apply(v, rows, T(j, l), BlockColumn(l));
        }
    }
    // R·x = b and Rᵀ·x = b in place, over the first k columns (full rank only).
    void SolveR(double* b, long k) const
    {
        for (long i = k - 1; i >= 0; --i) {
            double s = b[i];
            for (long j = i + 1; j < k; ++j) s -= T(i, j) * b[j];
            b[i] = s / T(i, i);
        }
    }
    void SolveRt(double* b, long k) const
    {
        for (long i = 0; i < k; ++i) {
            double s = b[i];
            for (long j = 0; j < i; ++j) s -= T(j, i) * b[j];
            b[i] = s / T(i, i);
        }
    }
};

// Refines the solution against the caller's own data by corrected semi-normal equations:
// the residuals y - γ - Σb·(x - x̄) and their products with the columns are formed in
// extended precision, and the correction solved through R, R⁻¹R⁻ᵀXᵀr. This takes back the
// digits the first solution lost to the condition of the design, including the part that
// grows with the size of the residuals. Everything the residuals are formed from is kept in
// extended precision (slopes, the fitted value at the means, the means' last digits), and
// large values enter only as differences from the double means, which are exact: data far
// from zero (a year column, a shift of 10¹²) must not bring their magnitude into the
// residuals. Full rank only. Answers the intercept (0 without one).
double Refine(const Data& data, const TriangleQR& qr, long m, const std::vector<double>& base,
              const std::vector<double>& scale, bool centred, std::vector<double>& slopesOut)
{
    const long k = data.k;
    std::vector<Extended> slopes(slopesOut.begin(), slopesOut.end());
    // x - x̄ = (x - base) - meanDelta: meanDelta holds the mean's digits beyond the first mean.
    std::vector<Extended> meanDelta(k + 1, 0.0L), deviation(k + 1);
    if (centred) {
        for (long r = 0; r < data.n; ++r) {
            if (!data.Usable(r)) continue;
            for (long l = 0; l <= k; ++l) meanDelta[l] += static_cast<Extended>(data.Value(l, r)) - base[l];
        }
        for (long l = 0; l <= k; ++l) meanDelta[l] /= m;
    }
    Extended gamma = 0;   // the fitted value at the means, less the mean of y
    std::vector<Extended> products(k);
    std::vector<double> delta(k);
    double previousChange = 0.0;
    for (int step = 0; step < kMostRefinements; ++step) {
        std::fill(products.begin(), products.end(), 0.0L);
        Extended residualSum = 0;
        for (long r = 0; r < data.n; ++r) {
            if (!data.Usable(r)) continue;
            for (long l = 0; l <= k; ++l)
                deviation[l] = (static_cast<Extended>(data.Value(l, r)) - base[l]) - meanDelta[l];
            Extended residual = deviation[k] - gamma;
            for (long l = 0; l < k; ++l) residual -= slopes[l] * deviation[l];
            residualSum += residual;
            for (long l = 0; l < k; ++l) products[l] += deviation[l] * residual;
        }
        for (long l = 0; l < k; ++l) delta[l] = static_cast<double>(products[l] / scale[l]);
        qr.SolveRt(delta.data(), k);
        qr.SolveR(delta.data(), k);
        double change = 0.0, size = 0.0;
        for (long l = 0; l < k; ++l) {
            change += delta[l] * delta[l];
            const double scaled = static_cast<double>(slopes[l]) * scale[l];
            size += scaled * scaled;
        }
        // Corrections that no longer shrink are the rounding of the residuals themselves:
        // applying them would only move the slopes about at that level.
        if (step > 0 && change > previousChange / 4) break;
        previousChange = change;
        for (long l = 0; l < k; ++l) slopes[l] += static_cast<Extended>(delta[l]) / scale[l];
        if (centred) gamma += residualSum / m;
        if (change <= size * DBL_EPSILON * DBL_EPSILON) break;
    }
    // Intercept = ȳ + γ - Σb·x̄, the small parts first.
    Extended small = meanDelta[k] + gamma, large = base[k];
    for (long l = 0; l < k; ++l) {
        small -= slopes[l] * meanDelta[l];
        large -= slopes[l] * base[l];
        slopesOut[l] = static_cast<double>(slopes[l]);
    }
    return centred ? static_cast<double>(large + small) : 0.0;
}

// Owner of the 1-based matrices of the decomposition of R.
struct Decomposition {
    double** u = nullptr;
    double** v = nullptr;
    long k = 0;
    ~Decomposition()
    {
        if (u) KillAMatrix(u, k + 1);
        if (v) KillAMatrix(v, k + 1);
    }
};

// The singular values of R (k × k, the first k columns of qr) decide the rank: one below
// max(rows, k)·2⁻⁵² of the largest counts as zero. 0 when storage ran out or the
// decomposition did not converge.
struct RankDecision {
    Decomposition svd;
    std::vector<double> w;
    double largest = 0.0, smallest = HUGE_VAL, threshold = 0.0;
    long rank = 0;
};
int DecideRank(const TriangleQR& qr, long k, long m, RankDecision* d)
{
    d->svd.k = k;
    d->svd.u = CreateAMatrix(k + 1, k + 1, 0.0);
    d->svd.v = CreateAMatrix(k + 1, k + 1, 0.0);
    if (!d->svd.u || !d->svd.v) return 0;
    for (long i = 0; i < k; ++i)
        for (long j = i; j < k; ++j) d->svd.u[i + 1][j + 1] = qr.T(i, j);
    d->w.assign(k + 1, 0.0);
    if (!SingularValueDecomposition(d->svd.u, k, k, d->w.data(), d->svd.v)) return 0;
    for (long j = 1; j <= k; ++j) {
        d->largest = std::max(d->largest, d->w[j]);
        d->smallest = std::min(d->smallest, d->w[j]);
    }
    d->threshold = d->largest * DBL_EPSILON * static_cast<double>(std::max(m, k));
    for (long j = 1; j <= k; ++j)
        if (d->w[j] > d->threshold) ++d->rank;
    return 1;
}

// Below full rank, R = U·W·Vᵀ: Uᵀc over the kept directions is explained, what the dropped
// directions of c hold is added to the residual. projected[1..k] gets Uᵀc.
void SplitResponse(const RankDecision& d, const std::vector<double>& c, long k, double* explained, double* residual,
                   std::vector<double>* projected)
{
    projected->assign(k + 1, 0.0);
    for (long j = 1; j <= k; ++j) {
        double s = 0.0;
        for (long i = 1; i <= k; ++i) s += d.svd.u[i][j] * c[i - 1];
        (*projected)[j] = s;
        if (d.w[j] > d.threshold)
            *explained += s * s;
        else
            *residual += s * s;
    }
}

}  // namespace

// The design as factored: its columns' means (a first mean and the mean of the deviations
// from it, apart), sums of squares and scales, and R with the response as its last column.
struct LeastSquaresDesign::State {
    Data data{nullptr, nullptr, 0, 0, false};
    bool centred = false;
    long m = 0;
    std::vector<double> base, low, squares, scale;   // k + 1 each, the response last
    TriangleQR qr;
    bool fullRank = false;   // Solve found the whole design of full rank
};

LeastSquaresDesign::LeastSquaresDesign() = default;
LeastSquaresDesign::~LeastSquaresDesign() = default;

long LeastSquaresDesign::Rows() const { return state ? state->m : 0; }

int LeastSquaresDesign::Factor(const double* const* x, const double* y, long n, long k,
                               LeastSquaresIntercept intercept, LeastSquaresRows rows)
{
    state.reset();
    if (!y || n < 1 || k < 0 || (k > 0 && !x)) return 0;
    try {
        auto s = std::make_unique<State>();
        s->centred = intercept == LeastSquaresIntercept::kFromMeans;
        s->data = Data{x, y, n, k, rows == LeastSquaresRows::kSkipUndefinedPredictors};
        const Data& data = s->data;
        const bool centred = s->centred;

        // Means by two passes: a first mean (`base`), then the mean of the deviations from it
        // (`low`), kept apart. The design is centred as (x - base) - low, so its columns sum to
        // zero to the digits of the deviations, not of the data: with base rounded at 10¹² a
        // column would otherwise keep an offset that the fit mistakes for signal.
        std::vector<double>&base = s->base, &low = s->low, &squares = s->squares;
        base.assign(k + 1, 0.0);
        low.assign(k + 1, 0.0);
        squares.assign(k + 1, 0.0);
        long m = 0;
        for (long r = 0; r < n; ++r) {
            if (!data.Usable(r)) continue;
            ++m;
            if (centred)
                for (long l = 0; l <= k; ++l) base[l] += data.Value(l, r);
        }
        if (m < 1) return 0;
        if (m == n) s->data.skipUndefined = false;   // nothing to leave out: no more tests
        s->m = m;
        const double dm = static_cast<double>(m);
        if (centred)
            for (long l = 0; l <= k; ++l) base[l] /= dm;
        for (long r = 0; r < n; ++r) {
            if (!data.Usable(r)) continue;
            for (long l = 0; l <= k; ++l) {
                const double d = data.Value(l, r) - base[l];
                low[l] += d;
                squares[l] += d * d;
            }
        }
        for (long l = 0; l <= k; ++l) {
            if (centred) {
                squares[l] -= low[l] * low[l] / dm;
                low[l] /= dm;
            } else {
                low[l] = 0.0;
            }
            if (squares[l] < 0) squares[l] = 0;
        }
        // Columns scaled by powers of two; the response is left as it is.
        s->scale.assign(k + 1, 1.0);
        for (long l = 0; l < k; ++l) s->scale[l] = PowerOfTwoScale(std::sqrt(squares[l]));
        if (k > 0) {
            TriangleQR& qr = s->qr;
            qr.Start(k + 1);
            long filled = 0;
            for (long r = 0; r < n; ++r) {
                if (!data.Usable(r)) continue;
                for (long l = 0; l <= k; ++l)
                    qr.BlockColumn(l)[filled] = ((data.Value(l, r) - base[l]) - low[l]) / s->scale[l];
                if (++filled == kBlockRows) {
                    qr.Fold(filled);
                    filled = 0;
                }
            }
            if (filled > 0) qr.Fold(filled);
            qr.block = std::vector<double>();   // the rows are done with
        }
        state = std::move(s);
        return 1;
    } catch (const std::bad_alloc&) {
        state.reset();
        return 0;
    }
}

int LeastSquaresDesign::Solve(LeastSquaresResult* result)
{
    if (!result) return 0;
    *result = LeastSquaresResult();
    if (!state) return 0;
    try {
        return SolveAll(result);
    } catch (const std::bad_alloc&) {
        *result = LeastSquaresResult();
        return 0;
    }
}

int LeastSquaresDesign::SolveAll(LeastSquaresResult* result)
{
    State& st = *state;
    const long k = st.data.k;
    const bool centred = st.centred;
    const long m = st.m;
    const double dm = static_cast<double>(m);
    const std::vector<double>&base = st.base, &low = st.low, &scale = st.scale;
    std::vector<double> mean(k + 1);
    for (long l = 0; l <= k; ++l) mean[l] = base[l] + low[l];
    LeastSquaresResult& out = *result;
    out.rows = m;
    out.xMeans.assign(mean.begin(), mean.begin() + k);
    out.xSumsOfSquares.assign(st.squares.begin(), st.squares.begin() + k);
    out.yMean = mean[k];
    out.ssTotal = st.squares[k];
    out.slopes.assign(k, 0.0);
    out.inverse.assign(k * k, 0.0);
    if (k == 0) {
        out.ssResidual = out.ssTotal;
        out.intercept = out.yMean;
        out.interceptInverse = 1.0 / dm;
        return 1;
    }
    const TriangleQR& qr = st.qr;
    std::vector<double> c(k);
    for (long i = 0; i < k; ++i) c[i] = qr.T(i, k);
    double residual = qr.T(k, k) * qr.T(k, k);

    RankDecision decision;
    if (!DecideRank(qr, k, m, &decision)) return 0;
    const long rank = decision.rank;
    out.rank = rank;
    st.fullRank = rank == k;

    // Solution and inverse in the scaled coordinates; D·x̄ there for the intercept's entry.
    std::vector<double> bs(k, 0.0), inverseScaled(k * k, 0.0), scaledMean(k);
    for (long l = 0; l < k; ++l) scaledMean[l] = out.xMeans[l] / scale[l];
    double meanForm = 0.0;   // x̄ᵀ(XᵀX)⁻¹x̄
    double explained = 0.0;
    if (rank == k) {
        bs = c;
        qr.SolveR(bs.data(), k);
        // (XᵀX)⁻¹ = R⁻¹R⁻ᵀ, column by column from R·(Rᵀ·z) = e.
        std::vector<double> z(k);
        for (long j = 0; j < k; ++j) {
            std::fill(z.begin(), z.end(), 0.0);
            z[j] = 1.0;
            qr.SolveRt(z.data(), k);
            qr.SolveR(z.data(), k);
            for (long i = 0; i < k; ++i) inverseScaled[i * k + j] = z[i];
        }
        // x̄ᵀR⁻¹R⁻ᵀx̄ = |R⁻ᵀx̄|².
        z = scaledMean;
        qr.SolveRt(z.data(), k);
        for (double e : z) meanForm += e * e;
        for (double e : c) explained += e * e;
    } else {
        // The minimum-norm solution V·W⁺·Uᵀc.
        const std::vector<double>& w = decision.w;
        const Decomposition& svd = decision.svd;
        const double threshold = decision.threshold;
        std::vector<double> projected;
        SplitResponse(decision, c, k, &explained, &residual, &projected);
        for (long i = 0; i < k; ++i) {
            double s = 0.0;
            for (long j = 1; j <= k; ++j)
                if (w[j] > threshold) s += svd.v[i + 1][j] * projected[j] / w[j];
            bs[i] = s;
        }
        for (long i = 0; i < k; ++i)
            for (long j = i; j < k; ++j) {
                double s = 0.0;
                for (long l = 1; l <= k; ++l)
                    if (w[l] > threshold) s += svd.v[i + 1][l] * svd.v[j + 1][l] / (w[l] * w[l]);
                inverseScaled[i * k + j] = inverseScaled[j * k + i] = s;
            }
        for (long l = 1; l <= k; ++l) {
            if (!(w[l] > threshold)) continue;
            double s = 0.0;
            for (long i = 0; i < k; ++i) s += svd.v[i + 1][l] * scaledMean[i];
            s /= w[l];
            meanForm += s * s;
        }
    }
    out.ssRegression = explained;
    out.ssResidual = residual;
    for (long l = 0; l < k; ++l) out.slopes[l] = bs[l] / scale[l];
    for (long i = 0; i < k; ++i)
        for (long j = 0; j < k; ++j) out.inverse[i * k + j] = inverseScaled[i * k + j] / (scale[i] * scale[j]);
    const double condition = decision.largest / decision.smallest;
    const bool refine = rank == k && condition > kRefineAboveCondition && condition < kRefineBelowCondition;
    if (refine) {
        out.intercept = Refine(st.data, qr, m, base, scale, centred, out.slopes);
    } else if (centred) {
        // ȳ - Σb·x̄, the large parts and the small parts of the means apart.
        double large = base[k], small = low[k];
        for (long l = 0; l < k; ++l) {
            large -= out.slopes[l] * base[l];
            small -= out.slopes[l] * low[l];
        }
        out.intercept = large + small;
    }
    if (centred) out.interceptInverse = 1.0 / dm + meanForm;
    return 1;
}

int LeastSquaresDesign::SubsetSums(const std::vector<long>& columns, LeastSquaresResult* result) const
{
    if (!result) return 0;
    *result = LeastSquaresResult();
    if (!state) return 0;
    const State& s = *state;
    const long K = s.data.k, k = static_cast<long>(columns.size());
    for (long j = 0; j < k; ++j)
        if (columns[j] < 0 || columns[j] >= K || (j > 0 && columns[j] <= columns[j - 1])) return 0;
    LeastSquaresResult& out = *result;
    out.rows = s.m;
    out.ssTotal = s.squares[K];
    if (k == 0) {
        out.ssResidual = out.ssTotal;
        return 1;
    }
    try {
        // The chosen columns of R with the response's, made triangular again. Column j has
        // nothing below row columns[j] (the columns left out before it are what it has
        // below its diagonal), so each reflection spans only those rows.
        const long rows = K + 1;
        std::vector<double> a(rows * (k + 1), 0.0);   // column after column
        auto A = [&](long i, long j) -> double& { return a[j * rows + i]; };
        for (long j = 0; j <= k; ++j) {
            const long from = j < k ? columns[j] : K;
            for (long i = 0; i <= from; ++i) A(i, j) = s.qr.T(i, from);
        }
        for (long j = 0; j < k; ++j) {
            const long length = columns[j] - j;
            double* v = &A(j + 1, j);
            Reflection reflection;
            if (!reflection.Make(A(j, j), v, length)) continue;
            for (long l = j + 1; l <= k; ++l) reflection.Apply(v, length, A(j, l), &A(j + 1, l));
            std::fill(v, v + length, 0.0);
        }
        std::vector<double> c(k);
        for (long i = 0; i < k; ++i) c[i] = A(i, k);
        double residual = 0.0, explained = 0.0;
        for (long i = k; i < rows; ++i) residual += A(i, k) * A(i, k);
        // Columns of a design of full rank have full rank themselves: their singular
        // values lie between the design's largest and smallest.
        if (s.fullRank) {
            out.rank = k;
            for (double e : c) explained += e * e;
        } else {
            TriangleQR qr;
            qr.columns = k + 1;
            qr.t.assign((k + 1) * (k + 1), 0.0);
            for (long i = 0; i < k; ++i)
                for (long j = i; j < k; ++j) qr.T(i, j) = A(i, j);
            RankDecision decision;
            if (!DecideRank(qr, k, s.m, &decision)) {
                *result = LeastSquaresResult();
                return 0;
            }
            out.rank = decision.rank;
            if (decision.rank == k) {
                for (double e : c) explained += e * e;
            } else {
                std::vector<double> projected;
                SplitResponse(decision, c, k, &explained, &residual, &projected);
            }
        }
        out.ssRegression = explained;
        out.ssResidual = residual;
        return 1;
    } catch (const std::bad_alloc&) {
        *result = LeastSquaresResult();
        return 0;
    }
}

int SolveLeastSquares(const double* const* x, const double* y, long n, long k, LeastSquaresIntercept intercept,
                      LeastSquaresRows rows, LeastSquaresResult* result)
{
    if (!result) return 0;
    LeastSquaresDesign design;
    if (!design.Factor(x, y, n, k, intercept, rows)) {
        *result = LeastSquaresResult();
        return 0;
    }
    return design.Solve(result);
}
