#include "numerics/hypothesis/RankTests.h"

#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/multivariate/PreProcessing.h"
#include "numerics/stats/CentredSums.h"
#include "numerics/tables/CriticalValueTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

namespace {

bool CountFits(long n)
{
    return n > 0 && n <= std::numeric_limits<int32_t>::max();
}

// Positions of the comparable (non-NaN) values in ascending order, equal values in the
// order of their positions. Values travel with their positions through one n log n sort, so
// that the comparisons read neighbouring memory rather than chase an index: the ranking of a
// million values is bound by this sort.
bool SortedComparablePositions(const double* values, long n, std::vector<int32_t>* order)
{
    struct Keyed {
        double value;
        int32_t position;
    };
    std::vector<Keyed> kept;
    try {
        kept.reserve(static_cast<size_t>(n));
        for (long i = 0; i < n; ++i)
            if (!std::isnan(values[i]))
                kept.push_back({values[i], static_cast<int32_t>(i)});
        order->resize(kept.size());
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::sort(kept.begin(), kept.end(), [](const Keyed& a, const Keyed& b) {
        return a.value < b.value || (a.value == b.value && a.position < b.position);
    });
    for (size_t k = 0; k < kept.size(); ++k)
        (*order)[k] = kept[k].position;
    return true;
}

// Sizes of the runs of equal values; false on allocation failure.
bool TieGroupSizes(const double* values, long n, std::vector<long>* sizes)
{
    std::vector<int32_t> order;
    if (!SortedComparablePositions(values, n, &order))
        return false;
    sizes->clear();
    size_t start = 0;
    while (start < order.size()) {
        size_t end = start + 1;
        while (end < order.size() && values[order[end]] == values[order[start]])
            ++end;
        sizes->push_back(static_cast<long>(end - start));
        start = end;
    }
    return true;
}

double Cubed(double t)
{
    return t * t * t;
}

// Kendall's S over all pairs i < j: the sum of the signs of (x_i - x_j)(y_i - y_j), a zero
// (or non-number) product counting as a tied pair.
double PairwiseConcordance(const double* x, const double* y, long n, bool* tied)
{
    double s = 0;
    *tied = false;
    for (long i = 0; i < n; ++i) {
        for (long j = i + 1; j < n; ++j) {
            const double product = (x[i] - x[j]) * (y[i] - y[j]);
            if (product > 0)
                s += 1;
            else if (product < 0)
                s -= 1;
            else
                *tied = true;
        }
    }
    return s;
}

// Sum of t(t - 1)/2 over the runs of equal values of a sorted sequence, and the smallest
// gap between unequal neighbours.
double TiedPairsOfSorted(const std::vector<double>& sorted, double* smallestGap)
{
    double pairs = 0;
    size_t start = 0;
    for (size_t i = 1; i <= sorted.size(); ++i) {
        if (i == sorted.size() || sorted[i] != sorted[start]) {
            const double t = static_cast<double>(i - start);
            pairs += t * (t - 1) / 2;
            if (i < sorted.size() && sorted[i] - sorted[i - 1] < *smallestGap)
                *smallestGap = sorted[i] - sorted[i - 1];
            start = i;
        }
    }
    return pairs;
}

// The same S counted by merge sort (Knight's method) in n log n: with the pairs ordered by
// (x, y), the discordant pairs are the inversions of the y sequence. It answers the pair
// count exactly when every value is finite and no product of two differences can underflow
// to 0; otherwise (and when memory is short) false, and the caller counts pair by pair.
bool MergeConcordance(const double* x, const double* y, long n, double* s, bool* tied, double* tiedPairsX,
                      double* tiedPairsY)
{
    std::vector<int32_t> order;
    std::vector<double> ys, xs, work;
    try {
        order.resize(static_cast<size_t>(n));
        ys.resize(static_cast<size_t>(n));
        xs.resize(static_cast<size_t>(n));
        work.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (long i = 0; i < n; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            return false;
        order[static_cast<size_t>(i)] = static_cast<int32_t>(i);
    }
    // Pairs equal in both x and y are interchangeable: their order reaches no count.
    std::sort(order.begin(), order.end(), [x, y](int32_t a, int32_t b) {
        return x[a] < x[b] || (x[a] == x[b] && y[a] < y[b]);
    });
    double joint = 0;
    size_t start = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        xs[i] = x[order[i]];
        ys[i] = y[order[i]];
    }
    for (size_t i = 1; i <= order.size(); ++i) {
        if (i == order.size() || xs[i] != xs[start] || ys[i] != ys[start]) {
            const double t = static_cast<double>(i - start);
            joint += t * (t - 1) / 2;
            start = i;
        }
    }
    double gapX = std::numeric_limits<double>::infinity();
    const double tiesX = TiedPairsOfSorted(xs, &gapX);

    // Bottom-up merge sort of ys counting inversions (strictly greater before smaller).
    double discordant = 0;
    std::vector<double>* from = &ys;
    std::vector<double>* to = &work;
    const size_t count = static_cast<size_t>(n);
    for (size_t width = 1; width < count; width *= 2) {
        for (size_t left = 0; left < count; left += 2 * width) {
            const size_t middle = std::min(left + width, count);
            const size_t right = std::min(left + 2 * width, count);
            size_t i = left, j = middle, k = left;
            while (i < middle && j < right) {
                if ((*from)[j] < (*from)[i]) {
                    discordant += static_cast<double>(middle - i);
                    (*to)[k++] = (*from)[j++];
                } else {
                    (*to)[k++] = (*from)[i++];
                }
            }
            while (i < middle)
                (*to)[k++] = (*from)[i++];
            while (j < right)
                (*to)[k++] = (*from)[j++];
        }
        std::swap(from, to);
    }
    double gapY = std::numeric_limits<double>::infinity();
    const double tiesY = TiedPairsOfSorted(*from, &gapY);
    if (gapX * gapY < 1e-300)
        return false;   // a product of differences could underflow to 0
    const double all = static_cast<double>(n) * static_cast<double>(n - 1) / 2;
    const double concordant = all - tiesX - tiesY + joint - discordant;
    *s = concordant - discordant;
    *tied = tiesX > 0 || tiesY > 0;
    *tiedPairsX = tiesX;
    *tiedPairsY = tiesY;
    return true;
}

// Both columns reordered by x ascending, y following its x; non-numbers last, equal x in
// the order of their positions. False (nothing moved) on allocation failure.
bool SortPairsByFirst(double* x, double* y, long n)
{
    struct Pair {
        double x, y;
        int32_t position;
    };
    std::vector<Pair> pairs;
    try {
        pairs.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (long i = 0; i < n; ++i)
        pairs[static_cast<size_t>(i)] = {x[i], y[i], static_cast<int32_t>(i)};
    // A non-number compares above every number and equal to another, so the order is strict.
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        const bool aNumber = !std::isnan(a.x), bNumber = !std::isnan(b.x);
        if (aNumber != bNumber)
            return aNumber;
        if (aNumber && a.x != b.x)
            return a.x < b.x;
        return a.position < b.position;
    });
    for (long i = 0; i < n; ++i) {
        x[i] = pairs[static_cast<size_t>(i)].x;
        y[i] = pairs[static_cast<size_t>(i)].y;
    }
    return true;
}

double NormalDistributionFunction(double z)
{
    // The one-sided tail P(Z >= |z|) turned into P(Z <= z).
    const double tail = NormalProbabilityApproximation(z);
    return z > 0 ? 1 - tail : tail;
}

}   // namespace

int FindRanks(const double* values, long n, double* ranks)
{
    if (!CountFits(n) || values == nullptr || ranks == nullptr)
        return 0;
    std::vector<int32_t> order;
    if (!SortedComparablePositions(values, n, &order))
        return 0;
    for (long i = 0; i < n; ++i)
        if (std::isnan(values[i]))
            ranks[i] = 0.5;
    size_t start = 0;
    while (start < order.size()) {
        size_t end = start + 1;
        while (end < order.size() && values[order[end]] == values[order[start]])
            ++end;
        // s values lie below the run and e = end - start belong to it: s + (e + 1)/2.
        const double rank = static_cast<double>(start) + (static_cast<double>(end - start) + 1) / 2;
        for (size_t i = start; i < end; ++i)
            ranks[order[i]] = rank;
        start = end;
    }
    return 1;
}

int AreThereAnyTies(const double* values, long n)
{
    if (!CountFits(n) || n <= 1)
        return 0;
    std::vector<long> sizes;
    if (!TieGroupSizes(values, n, &sizes))
        return 0;
    for (long t : sizes)
        if (t > 1)
            return 1;
    return 0;
}

double GetTieCorrectionFromTiedScoresKruskalWallisWay(const double* values, long n)
{
    if (!CountFits(n) || n <= 1)
        return 1;
    std::vector<long> sizes;
    if (!TieGroupSizes(values, n, &sizes))
        return 1;
    double sum = 0;
    for (long t : sizes)
        sum += Cubed(static_cast<double>(t)) - static_cast<double>(t);
    const double dn = static_cast<double>(n);
    return 1 - sum / (Cubed(dn) - dn);
}

double GetTieCorrectionFromTiedRowScoresFriedmanWay(const double* values, long n)
{
    if (!CountFits(n) || n <= 1)
        return 1;
    std::vector<long> sizes;
    if (!TieGroupSizes(values, n, &sizes))
        return 1;
    double sum = 0;
    for (long t : sizes)
        sum += Cubed(static_cast<double>(t)) - static_cast<double>(t);
    return sum;
}

double GetTieCorrectionFromTiedScoresKendallTauWay(const double* values, long n)
{
    if (!CountFits(n) || n <= 1)
        return 1;
    std::vector<long> sizes;
    if (!TieGroupSizes(values, n, &sizes))
        return 1;
    double sum = 0;
    for (long t : sizes)
        sum += static_cast<double>(t) * static_cast<double>(t - 1);
    return sum;
}

int Mann_Whitney_U_Test(const double* x, const double* y, long n1, long n2, double* u, double* z, double* rankSum,
                        int* largeSample, double* meanRank1, double* meanRank2)
{
    if (n1 <= 0 || n2 <= 0 || !CountFits(n1 + n2))
        return 0;
    *largeSample = (n1 >= 20 || n2 >= 20) ? 1 : 0;
    const size_t total = static_cast<size_t>(n1 + n2);
    std::vector<double> pooled, ranks;
    try {
        pooled.resize(total);
        ranks.resize(total);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (long i = 0; i < n1; ++i)
        pooled[static_cast<size_t>(i)] = x[i];
    for (long i = 0; i < n2; ++i)
        pooled[static_cast<size_t>(n1 + i)] = y[i];
    if (!FindRanks(pooled.data(), n1 + n2, ranks.data()))
        return 0;
    double r1 = 0, r2 = 0;
    for (long i = 0; i < n1; ++i)
        r1 += ranks[static_cast<size_t>(i)];
    for (long i = 0; i < n2; ++i)
        r2 += ranks[static_cast<size_t>(n1 + i)];
    const double d1 = static_cast<double>(n1), d2 = static_cast<double>(n2);
    *meanRank1 = r1 / d1;
    *meanRank2 = r2 / d2;
    const double u1 = r1 - d1 * (d1 + 1) / 2;
    const double u2 = r2 - d2 * (d2 + 1) / 2;
    if (u2 > u1) {
        *u = u1;
        *rankSum = r1;
    } else {
        *u = u2;
        *rankSum = r2;
    }
    *z = (*u - d1 * d2 / 2) / std::sqrt(d1 * d2 * (d1 + d2 + 1) / 12);
    return 1;
}

int Kruskal_Wallis_One_Way_Analysis_Of_Var_By_Ranks(double** columns, long rows, long k, double* h, int32_t* df,
                                                    double* tieCorrection, double* /*unused*/)
{
    *h = 0;
    *tieCorrection = 1;
    *df = static_cast<int32_t>(k - 1);
    if (columns == nullptr || k < 1 || !CountFits(rows) || !CountFits(rows * k))
        return 0;
    if (ChangeVectorsToRanksJointly(columns, rows, k) != 0)
        return 0;
    int32_t* counts = CompactColumnsVectorsCreateListOfNumDefined(columns, static_cast<int32_t>(rows),
                                                                  static_cast<int32_t>(k));
    if (counts == nullptr)
        return 0;
    std::vector<double> allRanks, groupSums;
    double sum = 0;
    long total = 0;
    long groups = 0;   // those with a value: an empty one adds nothing to H, nor a degree of freedom
    try {
        groupSums.resize(static_cast<size_t>(k));
        for (long j = 0; j < k; ++j) {
            double rankSum = 0;
            for (int32_t i = 0; i < counts[j]; ++i) {
                rankSum += columns[j][i];
                allRanks.push_back(columns[j][i]);
            }
            if (counts[j] > 0) {
                sum += rankSum * rankSum / static_cast<double>(counts[j]);
                ++groups;
            }
            groupSums[static_cast<size_t>(j)] = rankSum;
            total += counts[j];
        }
    } catch (const std::bad_alloc&) {
        delete[] counts;
        return 0;
    }
    if (total < 1) {
        delete[] counts;
        return 0;   // no defined value: H has no meaning
    }
    const double dn = static_cast<double>(total);
    // Rank sums are whole or half numbers, exact, and so is each group's share n(N + 1)/2.
    // When every group holds its share (all values equal, or one group) H is 0, where the
    // difference of its two large terms would leave a rounding of either sign.
    bool balanced = true;
    for (long j = 0; j < k; ++j)
        balanced = balanced && 2 * groupSums[static_cast<size_t>(j)] == static_cast<double>(counts[j]) * (dn + 1);
    delete[] counts;
    *h = balanced ? 0 : 12 / (dn * (dn + 1)) * sum - 3 * (dn + 1);
    *df = static_cast<int32_t>(groups - 1);
    *tieCorrection = GetTieCorrectionFromTiedScoresKruskalWallisWay(allRanks.data(), total);
    return 1;
}

int FriedmansTwo_Way_Analysis_Of_Variance_By_Ranks_GetRanks_And_SumRanks(double** columns, long b, long k,
                                                                          double* chiSquare, double** rankSums,
                                                                          int32_t* df, double* tieCorrection,
                                                                          double* standardError)
{
    if (k <= 1 || b < 1 || columns == nullptr || !CountFits(k))
        return 0;
    std::vector<double> block, ranks;
    try {
        block.resize(static_cast<size_t>(k));
        ranks.resize(static_cast<size_t>(k));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    double* sums = new (std::nothrow) double[static_cast<size_t>(k)];
    if (sums == nullptr)
        return 0;
    for (long l = 0; l < k; ++l)
        sums[l] = 0;
    double ties = 0;
    for (long j = 0; j < b; ++j) {
        for (long l = 0; l < k; ++l)
            block[static_cast<size_t>(l)] = columns[l][j];
        FindRanks(block.data(), k, ranks.data());
        for (long l = 0; l < k; ++l) {
            columns[l][j] = ranks[static_cast<size_t>(l)];
            sums[l] += ranks[static_cast<size_t>(l)];
        }
        ties += GetTieCorrectionFromTiedRowScoresFriedmanWay(block.data(), k);
    }
    const double db = static_cast<double>(b), dk = static_cast<double>(k);
    // Rank sums are whole or half numbers, exact, and so is their mean b(k + 1)/2.
    const double expectedSum = db * (dk + 1) / 2;
    double squares = 0;
    bool balanced = true;
    for (long l = 0; l < k; ++l) {
        squares += sums[l] * sums[l];
        balanced = balanced && sums[l] == expectedSum;
    }
    // Equal rank sums make the statistic 0, where the difference of its two large terms
    // would leave a rounding of either sign (a negative chi-square for blocks all tied).
    *chiSquare = balanced ? 0 : 12 / (db * dk * (dk + 1)) * squares - 3 * db * (dk + 1);
    *rankSums = sums;
    *df = static_cast<int32_t>(k - 1);
    *tieCorrection = 1 - ties / (db * (Cubed(dk) - dk));
    *standardError = std::sqrt(db * dk * (dk + 1) / 6);
    return 1;
}

int GetKendallsTauRankCorrelation(double** columns, long n, double* tau, double* z, double* zWithTies,
                                  double* zCorrected, double* zCorrectedWithTies, double* critical05,
                                  double* critical01, double* critical10, double* critical02)
{
    if (n <= 1 || !CountFits(n) || columns == nullptr)
        return 0;
    double* x = columns[0];
    double* y = columns[1];
    if (!SortPairsByFirst(x, y, n))
        return 0;
    *z = *zWithTies = *zCorrected = *zCorrectedWithTies = UNDEFINED_VALUE;

    double s = 0;
    bool tied = false;
    // Sums of t(t - 1)/2 over the runs of equal x and of equal y, when the merge counted them.
    double tiedPairsX = -1, tiedPairsY = -1;
    if (!MergeConcordance(x, y, n, &s, &tied, &tiedPairsX, &tiedPairsY))
        s = PairwiseConcordance(x, y, n, &tied);
    const double dn = static_cast<double>(n);
    const double pairs = dn * (dn - 1);
    // The continuity correction moves S one step towards zero, from either side.
    const double corrected = s >= 0 ? s - 1 : s + 1;
    if (tied) {
        // The merge saw only finite values, so its runs are the correction's runs; the sums
        // are whole numbers, exact in either form.
        const double tx = tiedPairsX >= 0 ? 2 * tiedPairsX : GetTieCorrectionFromTiedScoresKendallTauWay(x, n);
        const double ty = tiedPairsY >= 0 ? 2 * tiedPairsY : GetTieCorrectionFromTiedScoresKendallTauWay(y, n);
        const double denominator = std::sqrt(pairs - tx) * std::sqrt(pairs - ty);
        if (denominator > 0) {
            *tau = 2 * s / denominator;
            const double sigma = std::sqrt(2 * (2 * dn + 5) / (9 * pairs));
            *zWithTies = *tau / sigma;
            *zCorrectedWithTies = 2 * corrected / denominator / sigma;
        } else {
            *tau = UNDEFINED_VALUE;   // a constant column has no ordering to correlate
        }
    } else {
        const double sigma = std::sqrt(pairs * (2 * dn + 5) / 18);
        *z = s / sigma;
        *zCorrected = corrected / sigma;
        *tau = s / (pairs / 2);
    }
    *critical05 = Kendal_Tau_Theta_CV_Two_Tail(n, 3);
    *critical01 = Kendal_Tau_Theta_CV_Two_Tail(n, 1);
    *critical10 = Kendal_Tau_Theta_CV_Two_Tail(n, 4);
    *critical02 = Kendal_Tau_Theta_CV_Two_Tail(n, 2);
    return 1;
}

int FindSignedRankStatistic(const double* x, const double* y, long n, double* tMinus, double* z)
{
    if (!CountFits(n) || x == nullptr || y == nullptr)
        return 0;
    std::vector<double> d, magnitude, ranks;
    try {
        d.resize(static_cast<size_t>(n));
        magnitude.resize(static_cast<size_t>(n));
        ranks.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    long zeros = 0;
    for (long i = 0; i < n; ++i) {
        d[static_cast<size_t>(i)] = x[i] - y[i];
        if (d[static_cast<size_t>(i)] == 0) {
            // Zero differences rank above all others and so drop out of T-.
            magnitude[static_cast<size_t>(i)] = 1e300;
            ++zeros;
        } else {
            magnitude[static_cast<size_t>(i)] = std::fabs(d[static_cast<size_t>(i)]);
        }
    }
    FindRanks(magnitude.data(), n, ranks.data());
    double sum = 0;
    for (long i = 0; i < n; ++i)
        if (d[static_cast<size_t>(i)] < 0)
            sum += ranks[static_cast<size_t>(i)];
    *tMinus = sum;
    const double kept = static_cast<double>(n - zeros);
    const double mu = kept * (kept + 1) / 4;
    const double spread = std::sqrt(mu * (2 * kept + 1) * 0.16666666667);
    // Every difference zero leaves no distribution: z has no value.
    *z = spread > 0 ? (sum - mu) / spread : UNDEFINED_VALUE;
    return 1;
}

int GetKolmogorov_Smirnov(const double* x, long n, double mean, double sd, double* sampleMean, double* sampleSd,
                          double* d, int* negative, double* critical95, double* critical99, double* critical90,
                          double* critical98)
{
    if (sd == 0 || !CountFits(n) || x == nullptr)
        return 0;
    std::vector<double> sorted;
    std::vector<double> empirical, dPlus, dMinus;
    try {
        sorted.assign(x, x + n);
        empirical.reserve(static_cast<size_t>(n));
        dPlus.reserve(static_cast<size_t>(n));
        dMinus.reserve(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    SortDPFVector(sorted.data(), static_cast<int32_t>(n));
    const double dn = static_cast<double>(n);
    for (long i = 0; i < n; ++i) {
        const double value = sorted[static_cast<size_t>(i)];
        if (i > 0 && value == sorted[static_cast<size_t>(i - 1)])
            continue;   // a run of equal values counts once, at its first element
        const double phi = NormalDistributionFunction((value - mean) / sd);
        const double previous = empirical.empty() ? 0 : empirical.back();
        const double fraction = static_cast<double>(i + 1) / dn;
        dMinus.push_back(empirical.empty() ? phi : previous - phi);
        empirical.push_back(fraction);
        dPlus.push_back(fraction - phi);
    }
    double best = 0;
    double chosen = 0;
    for (size_t i = 0; i < dPlus.size(); ++i) {
        if (std::fabs(dPlus[i]) > best) {
            best = std::fabs(dPlus[i]);
            chosen = dPlus[i];
        }
        if (std::fabs(dMinus[i]) > best) {
            best = std::fabs(dMinus[i]);
            chosen = dMinus[i];
        }
    }
    *d = best;
    *negative = chosen < 0 ? 1 : 0;

    *sampleMean = CentredMean(x, n);
    *sampleSd = n > 1 ? std::sqrt(CentredSumOfSquares(x, n, *sampleMean) / (dn - 1)) : UNDEFINED_VALUE;
    *critical95 = Kolmogorov_Two_Tail_CV(n, 95);
    *critical99 = Kolmogorov_Two_Tail_CV(n, 99);
    *critical90 = Kolmogorov_Two_Tail_CV(n, 90);
    *critical98 = Kolmogorov_Two_Tail_CV(n, 98);
    return 1;
}
