#include "numerics/anova/OneWayAnova.h"

#include "numerics/anova/HartleyFmax.h"

#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/ParallelParts.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/IncompleteBeta.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/geometry/LinePlaneGeometry.h"
#include "numerics/stats/CentredSums.h"
#include "numerics/stats/DescriptiveStatistics.h"
#include "numerics/stats/SampleSummaries.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {


// Cochran's C at 0.05: rows df 1 to 9, 16, 36, 144; columns k = 2 to 10, 15, 20.
constexpr double kCochranDf[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 36, 144};
constexpr double kCochran[12][11] = {
    {0.9985, 0.9669, 0.9065, 0.8412, 0.7808, 0.7271, 0.6798, 0.6385, 0.602, 0.4709, 0.3894},
    {0.975, 0.8709, 0.7679, 0.6838, 0.6161, 0.5612, 0.5157, 0.4775, 0.445, 0.3346, 0.2705},
    {0.9392, 0.7977, 0.6841, 0.5981, 0.5321, 0.48, 0.4377, 0.4027, 0.3733, 0.2758, 0.2205},
    {0.9057, 0.7457, 0.6287, 0.5441, 0.4803, 0.4307, 0.391, 0.3584, 0.3311, 0.2419, 0.1921},
    {0.8772, 0.7071, 0.5895, 0.5065, 0.4447, 0.3974, 0.3595, 0.3286, 0.3029, 0.2195, 0.1735},
    {0.8534, 0.6771, 0.5598, 0.4783, 0.4184, 0.3726, 0.3362, 0.3067, 0.2823, 0.2034, 0.1602},
    {0.8332, 0.653, 0.5365, 0.4564, 0.398, 0.3535, 0.3185, 0.2901, 0.2666, 0.1911, 0.1501},
    {0.8159, 0.6333, 0.5175, 0.4387, 0.3817, 0.3384, 0.3043, 0.2768, 0.2541, 0.1815, 0.1422},
    {0.801, 0.6167, 0.5017, 0.4241, 0.3682, 0.3259, 0.2926, 0.2659, 0.2439, 0.1736, 0.1357},
    {0.7341, 0.5466, 0.4366, 0.3645, 0.3135, 0.2756, 0.2462, 0.2226, 0.2032, 0.1429, 0.1108},
    {0.6602, 0.4748, 0.372, 0.3066, 0.2612, 0.2278, 0.2022, 0.182, 0.1655, 0.1144, 0.0879},
    {0.5813, 0.4031, 0.3093, 0.2513, 0.2119, 0.1833, 0.1616, 0.1446, 0.1308, 0.0889, 0.0675},
};

double CochranAlongRow(int row, long k)
{
    if (k <= 10)
        return kCochran[row][k - 2];
    if (k <= 17)
        return YofXnew(10, kCochran[row][8], 15, kCochran[row][9], static_cast<double>(k));
    return YofXnew(15, kCochran[row][9], 20, kCochran[row][10], static_cast<double>(k));
}

struct Homogeneity {
    double fmax = UNDEFINED_VALUE;
    double c = UNDEFINED_VALUE;
    double chiSquare = UNDEFINED_VALUE;
    double p = UNDEFINED_VALUE;
    long largestCountLessOne = 0;
};

// Fmax, C and Bartlett's chi-square over the groups with more than one value, from each such
// group's variance SS/(n - 1) (variances[j], read only where n[j] > 1).
Homogeneity HomogeneityOfVariances(const double* variances, long k, const int32_t* n)
{
    Homogeneity h;
    double largest = 0, smallest = 1e200, sumOfVariances = 0;
    double nu = 0, pooled = 0, logSum = 0, reciprocalSum = 0;
    bool zeroVariance = false, any = false;
    long largestCount = 0;
    for (long j = 0; j < k; ++j) {
        if (n[j] > largestCount)
            largestCount = n[j];
        if (n[j] <= 1)
            continue;
        const double nj = static_cast<double>(n[j]);
        const double variance = variances[j];
        any = true;
        if (variance > largest)
            largest = variance;
        if (variance < smallest)
            smallest = variance;
        sumOfVariances += variance;
        nu += nj;
        pooled += (nj - 1) * variance;
        if (variance == 0)
            zeroVariance = true;
        else
            logSum += (nj - 1) * std::log(variance);
        reciprocalSum += 1 / (nj - 1);
    }
    h.largestCountLessOne = largestCount - 1;
    if (!any)
        return h;
    h.fmax = smallest > 0 ? largest / smallest : std::numeric_limits<double>::infinity();
    h.c = sumOfVariances > 0 ? largest / sumOfVariances : UNDEFINED_VALUE;
    nu -= static_cast<double>(k);
    if (zeroVariance || nu <= 0 || k < 2)
        return h;   // ln 0 or no degrees of freedom: no Bartlett statistic
    pooled /= nu;
    h.chiSquare = (nu * std::log(pooled) - logSum) /
                  (1 + (reciprocalSum - 1 / nu) / (3 * static_cast<double>(k - 1)));
    P_Values values;
    h.p = 1 - values.ChiSquaredProbabilitt(h.chiSquare, static_cast<int>(k - 1));
    return h;
}

// The homogeneity statistics with each group variance SS about the group's mean by two passes.
Homogeneity FormHomogeneity(double** columns, long k, const int32_t* n)
{
    std::vector<double> variances(static_cast<size_t>(k > 0 ? k : 0), 0.0), means(variances);
    // The statistics are ratios of the variances, so all may share one scale: groups spread
    // over 1e300 (whose squares overflow to NaN) or 1e-300 (whose squares vanish) are taken
    // to the scale of the widest spread. Within reach of their squares they are not scaled.
    int exponent = std::numeric_limits<int>::min();
    for (long j = 0; j < k; ++j)
        if (n[j] > 1) {
            means[static_cast<size_t>(j)] = CentredMean(columns[j], n[j]);
            exponent = std::max(exponent, DeviationExponent(columns[j], n[j], means[static_cast<size_t>(j)]));
        }
    if (exponent > -256 && exponent < 256)
        exponent = 0;
    for (long j = 0; j < k; ++j)
        if (n[j] > 1)
            variances[static_cast<size_t>(j)] =
                CentredSumOfSquaresToScale(columns[j], n[j], means[static_cast<size_t>(j)], exponent) /
                (static_cast<double>(n[j]) - 1);
    return HomogeneityOfVariances(variances.data(), k, n);
}

// One pass of step(state, x) over the values of up to eight groups at a time: side by side
// over the length the groups share, then each its own rest. A group's sums keep their
// order; those of different groups are independent, so their additions overlap (a fifth
// group in a block of its own would run alone, each addition waiting for the one before).
// The states are local copies while a block runs, so that they stay close.
template <int L, class State, class Step>
void PassSideBySide(State* states, const double* const* values, int32_t from, int32_t to, Step step)
{
    State local[L];
    const double* x[L];
    for (int g = 0; g < L; ++g) {
        local[g] = states[g];
        x[g] = values[g];
    }
    for (int32_t i = from; i < to; ++i)
        for (int g = 0; g < L; ++g)
            step(local[g], x[g][i]);
    for (int g = 0; g < L; ++g)
        states[g] = local[g];
}

// One pass over count groups, eight at a time side by side.
template <class State, class Step>
void PassOverGroupsInTurn(State* states, const double* const* values, const int32_t* length, long count, Step step)
{
    for (long first = 0; first < count; first += 8) {
        const int width = static_cast<int>(std::min<long>(8, count - first));
        int32_t shared = length[first];
        for (int g = 1; g < width; ++g)
            shared = std::min(shared, length[first + g]);
        State* st = states + first;
        const double* const* v = values + first;
        switch (width) {
        case 8: PassSideBySide<8>(st, v, 0, shared, step); break;
        case 7: PassSideBySide<7>(st, v, 0, shared, step); break;
        case 6: PassSideBySide<6>(st, v, 0, shared, step); break;
        case 5: PassSideBySide<5>(st, v, 0, shared, step); break;
        case 4: PassSideBySide<4>(st, v, 0, shared, step); break;
        case 3: PassSideBySide<3>(st, v, 0, shared, step); break;
        case 2: PassSideBySide<2>(st, v, 0, shared, step); break;
        default: PassSideBySide<1>(st, v, 0, shared, step); break;
        }
        for (int g = 0; g < width; ++g)
            PassSideBySide<1>(st + g, v + g, shared, length[first + g], step);
    }
}

// One pass over every group. Groups of half a million values and more are shared among
// threads, whole groups to each: a group's sums are one thread's, in their order, so every
// sum is the one a single thread takes, while the passes, bound by reading the values,
// read them on several processors at once.
template <class State, class Step>
void PassOverGroups(std::vector<State>& states, const std::vector<const double*>& values,
                    const std::vector<int32_t>& length, Step step)
{
    RunOverConsecutiveItems(
        static_cast<long>(states.size()), int64_t{1} << 19, [&](long g) { return length[static_cast<size_t>(g)]; },
        [&](long from, long to) {
            PassOverGroupsInTurn(states.data() + from, values.data() + from, length.data() + from, to - from, step);
        });
}

// FormGroupedSquares' sums and, where asked, two variances of each group: plain[j] as
// get_variance gives it (where n[j] > 0), own[j] as FormHomogeneity takes it (where
// n[j] > 1). Every sum is taken in the order and with the operations of the function it
// stands for (CentredMean, CentredSumOfSquares, get_variance), so each value is bit for bit
// that function's; the sums of one pass advance side by side, over several groups at once
// (four passes over the values instead of nine).
GroupedSquares FormGroupedSquaresAndVariances(double** columns, long k, const int32_t* n, double* sums,
                                              double* plain, double* own)
{
    GroupedSquares g;
    std::vector<long> groupOf;
    std::vector<const double*> values;
    std::vector<int32_t> length;
    for (long j = 0; j < k; ++j)
        if (n[j] > 0) {
            groupOf.push_back(j);
            values.push_back(columns[j]);
            length.push_back(n[j]);
        }
    const size_t used = groupOf.size();

    // First pass: the plain sum, and get_variance's sum and count of the defined values.
    struct Totals {
        double total = 0, definedTotal = 0;
        int32_t defined = 0;
    };
    std::vector<Totals> totals(used);
    if (plain != nullptr)
        PassOverGroups(totals, values, length, [](Totals& t, double x) {
            t.total += x;
            if (x != UNDEFINED_VALUE) {
                t.definedTotal += x;
                ++t.defined;
            }
        });
    else
        PassOverGroups(totals, values, length, [](Totals& t, double x) { t.total += x; });
    double origin = 0;
    for (size_t u = 0; u < used; ++u) {
        if (sums != nullptr)
            sums[groupOf[u]] = totals[u].total;
        origin += totals[u].total;
        g.count += static_cast<double>(length[u]);
    }
    if (g.count <= 0)
        return g;
    origin /= g.count;

    // Second: CentredMean's first sum about the origin; the correction of the group's own
    // mean (FormHomogeneity's CentredMean about 0, whose first sum is the plain sum, as
    // x - 0 is x); get_variance's sums about the defined values' mean.
    struct Second {
        double origin = 0, ownFirst = 0, plainMean = 0;
        bool withOwn = false, plainSums = false;
        double centred = 0, ownCorrection = 0, plainDeviations = 0, plainSquares = 0;
    };
    std::vector<Second> second(used);
    for (size_t u = 0; u < used; ++u) {
        Second& q = second[u];
        q.origin = origin;
        q.ownFirst = totals[u].total / static_cast<double>(length[u]);
        q.withOwn = own != nullptr && length[u] > 1;
        // get_variance: undefined below two values, else about the mean of the defined values.
        q.plainSums = plain != nullptr && length[u] > 1 && totals[u].defined > 1;
        q.plainMean = q.plainSums ? totals[u].definedTotal / totals[u].defined : 0;
    }
    PassOverGroups(second, values, length, [](Second& q, double x) {
        q.centred += x - q.origin;
        if (q.withOwn)
            q.ownCorrection += x - q.ownFirst;
        if (q.plainSums && x != UNDEFINED_VALUE) {
            q.plainDeviations += x - q.plainMean;
            q.plainSquares += (x - q.plainMean) * (x - q.plainMean);
        }
    });

    // Third: CentredMean's correction about the origin; CentredSumOfSquares about the own mean.
    struct Third {
        double origin = 0, first = 0, ownMean = 0;
        bool withOwn = false;
        double correction = 0, ownDeviations = 0, ownSquares = 0;
    };
    std::vector<Third> third(used);
    for (size_t u = 0; u < used; ++u) {
        const double dn = static_cast<double>(length[u]);
        third[u].origin = origin;
        third[u].first = second[u].centred / dn;
        third[u].ownMean = second[u].ownFirst + second[u].ownCorrection / dn;
        third[u].withOwn = second[u].withOwn;
    }
    PassOverGroups(third, values, length, [](Third& q, double x) {
        q.correction += (x - q.origin) - q.first;
        if (q.withOwn) {
            const double d = x - q.ownMean;
            q.ownDeviations += d;
            q.ownSquares += d * d;
        }
    });

    // Fourth: CentredSumOfSquares about the group's mean and the origin.
    struct Fourth {
        double origin = 0, mean = 0;
        double deviations = 0, squares = 0;
    };
    std::vector<Fourth> fourth(used);
    for (size_t u = 0; u < used; ++u) {
        fourth[u].origin = origin;
        fourth[u].mean = third[u].first + third[u].correction / static_cast<double>(length[u]);
    }
    PassOverGroups(fourth, values, length, [](Fourth& q, double x) {
        const double d = (x - q.origin) - q.mean;
        q.deviations += d;
        q.squares += d * d;
    });

    std::vector<double> means(k, 0.0);
    double weighted = 0;
    for (size_t u = 0; u < used; ++u) {
        const long j = groupOf[u];
        const double dn = static_cast<double>(length[u]);
        const Fourth& q = fourth[u];
        means[j] = q.mean;
        g.within += q.squares - q.deviations * q.deviations / dn;
        weighted += dn * q.mean;
        const Second& s2 = second[u];
        if (plain != nullptr) {
            const int32_t m = totals[u].defined;
            plain[j] = s2.plainSums ? (s2.plainSquares - s2.plainDeviations * s2.plainDeviations / m) / (m - 1)
                                    : UNDEFINED_VALUE;
        }
        if (s2.withOwn)
            own[j] = (third[u].ownSquares - third[u].ownDeviations * third[u].ownDeviations / dn) / (dn - 1);
    }
    const double grand = weighted / g.count;
    for (long j = 0; j < k; ++j)
        if (n[j] > 0)
            g.between += static_cast<double>(n[j]) * (means[j] - grand) * (means[j] - grand);
    g.grandMean = origin + grand;
    return g;
}

bool ArgumentsUsable(double** columns, long rows, long k)
{
    return columns != nullptr && k >= 1 && rows >= 0 && rows <= std::numeric_limits<int32_t>::max() &&
           k <= std::numeric_limits<int32_t>::max();
}

}   // namespace

int FmaxSignificat95Percentlevel(double fmax, long k, long df, double* critical)
{
    *critical = 1;
    if (df <= 1)
        return -1;
    if (df > 60 && fmax < 0.999999999999)
        return 0;
    if (k <= 1)
        return -1;
    // The distribution itself: the table's three digits, and the lines between its rows and
    // beyond its columns, were off by up to a tenth of the value.
    const double c = HartleyFmaxCritical(0.05, static_cast<double>(df), k);
    if (!std::isfinite(c))
        return -1;
    *critical = c;
    return *critical > fmax ? 1 : 0;
}

int CochranCSignificat95Percentlevel(double c, long k, long df, double* critical)
{
    if (k < 2 || df < 1) {
        *critical = UNDEFINED_VALUE;
        return 0;
    }
    if (df <= 9) {
        *critical = CochranAlongRow(static_cast<int>(df - 1), k);
    } else {
        int upper = 9;   // rows 9 and 16
        if (df > 36)
            upper = 11;
        else if (df > 16)
            upper = 10;
        *critical = YofXnew(kCochranDf[upper - 1], CochranAlongRow(upper - 1, k), kCochranDf[upper],
                            CochranAlongRow(upper, k), static_cast<double>(df));
    }
    return *critical > c ? 1 : 0;
}

int Get_Ordinary_One_Way_Anova_Single_Factor_Between_Subjects(double** columns, long /*rows*/, long k, int32_t* n,
                                                              double* sums, double* variances,
                                                              FourColumnsThreeRowsTable* anova,
                                                              FourColumnsThreeRowsTable* homogeneity)
{
    if (columns == nullptr || n == nullptr || k < 1 || anova == nullptr || homogeneity == nullptr)
        return 0;
    std::vector<double> own(static_cast<size_t>(k), 0.0);
    const GroupedSquares squares = FormGroupedSquaresAndVariances(columns, k, n, sums, variances, own.data());
    FillOneWayAnovaTable(anova, squares.between, squares.within, k, squares.count);

    const Homogeneity h = HomogeneityOfVariances(own.data(), k, n);
    homogeneity->at(0, 0) = h.fmax;
    homogeneity->at(0, 1) = h.c;
    homogeneity->at(0, 2) = h.chiSquare;
    homogeneity->at(1, 0) = static_cast<double>(k);
    homogeneity->at(1, 1) = static_cast<double>(k);
    homogeneity->at(1, 2) = static_cast<double>(k - 1);
    homogeneity->at(2, 0) = static_cast<double>(h.largestCountLessOne);
    homogeneity->at(2, 1) = static_cast<double>(h.largestCountLessOne);
    homogeneity->at(2, 2) = h.p;
    double critical = 1;
    const int found = FmaxSignificat95Percentlevel(h.fmax, k, h.largestCountLessOne, &critical);
    homogeneity->at(3, 0) = found == -1 ? -1 : critical;
    return 1;
}

GroupedSquares FormGroupedSquares(double** columns, long k, const int32_t* n, double* sums)
{
    return FormGroupedSquaresAndVariances(columns, k, n, sums, nullptr, nullptr);
}

double FillOneWayAnovaTable(FourColumnsThreeRowsTable* anova, double ssBetween, double ssWithin, long k, double count)
{
    const double ssTotal = ssBetween + ssWithin;
    const double dfBetween = static_cast<double>(k - 1);
    const double dfWithin = count - static_cast<double>(k);
    const double msBetween = dfBetween > 0 ? ssBetween / dfBetween : UNDEFINED_VALUE;
    const double msWithin = dfWithin > 0 ? ssWithin / dfWithin : UNDEFINED_VALUE;
    // Groups without any spread inside them leave no error to measure the between-groups
    // spread against: F has no value then (0 would read as no difference at all, however far
    // apart the groups lie), and neither has its p.
    double f = UNDEFINED_VALUE;
    if (msBetween != UNDEFINED_VALUE && msWithin != UNDEFINED_VALUE && msWithin != 0)
        f = msBetween / msWithin;
    if (anova == nullptr)
        return f;
    anova->at(0, 0) = ssBetween;
    anova->at(0, 1) = ssWithin;
    anova->at(0, 2) = ssTotal;
    anova->at(1, 0) = dfBetween;
    anova->at(1, 1) = dfWithin;
    anova->at(1, 2) = count - 1;
    anova->at(2, 0) = msBetween;
    anova->at(2, 1) = msWithin;
    anova->at(2, 2) = UNDEFINED_VALUE;
    anova->at(3, 0) = f;
    anova->at(3, 1) = UNDEFINED_VALUE;
    anova->at(3, 2) = UNDEFINED_VALUE;
    return f;
}

double FishFOverWholeDegrees(double f, double df1, double df2)
{
    P_Values values;
    return values.FishF(f, static_cast<double>(static_cast<long>(df1 + 0.1)),
                        static_cast<double>(static_cast<long>(df2 + 0.1)));
}

double GetPValueForOrdinaryOneWayAnova(double** columns, long rows, long k)
{
    if (!ArgumentsUsable(columns, rows, k))
        return UNDEFINED_VALUE;
    int32_t* n = CompactColumnsVectorsCreateListOfNumDefined(columns, static_cast<int32_t>(rows),
                                                             static_cast<int32_t>(k));
    if (n == nullptr)
        return UNDEFINED_VALUE;
    FourColumnsThreeRowsTable anova;
    FourColumnsThreeRowsTable homogeneity;
    const int done = Get_Ordinary_One_Way_Anova_Single_Factor_Between_Subjects(columns, rows, k, n, nullptr, nullptr,
                                                                               &anova, &homogeneity);
    delete[] n;
    // A failure must not read as "not significant": no p at all.
    if (!done || anova.at(3, 0) == UNDEFINED_VALUE)
        return UNDEFINED_VALUE;
    return FishFOverWholeDegrees(anova.at(3, 0), anova.at(1, 0), anova.at(1, 1));
}

int GetBartlettHartleyAndCochran(double** columns, long rows, long k, FourColumnsFourRowsTable* table,
                                 int* bartlettVerdict, int* fmaxVerdict, int* cochranVerdict,
                                 TwoColumnsThreeRowsLongs* degrees)
{
    if (!ArgumentsUsable(columns, rows, k) || table == nullptr || degrees == nullptr)
        return 0;
    int32_t* n = CompactColumnsVectorsCreateListOfNumDefined(columns, static_cast<int32_t>(rows),
                                                             static_cast<int32_t>(k));
    if (n == nullptr)
        return 0;
    const Homogeneity h = FormHomogeneity(columns, k, n);
    delete[] n;
    const int32_t largest = static_cast<int32_t>(h.largestCountLessOne);
    degrees->at(0, 0) = static_cast<int32_t>(k - 1);
    degrees->at(1, 0) = 0;
    degrees->at(0, 1) = static_cast<int32_t>(k);
    degrees->at(1, 1) = largest;
    degrees->at(0, 2) = static_cast<int32_t>(k);
    degrees->at(1, 2) = largest;

    double fmaxCritical = 1, cochranCritical = UNDEFINED_VALUE;
    *fmaxVerdict = FmaxSignificat95Percentlevel(h.fmax, k, h.largestCountLessOne, &fmaxCritical);
    *cochranVerdict = CochranCSignificat95Percentlevel(h.c, k, h.largestCountLessOne, &cochranCritical);
    *bartlettVerdict = (h.p != UNDEFINED_VALUE && h.p > 0.05) ? 1 : 0;

    table->at(0, 0) = h.fmax;
    table->at(0, 1) = h.c;
    table->at(0, 2) = h.chiSquare;
    table->at(1, 0) = *fmaxVerdict == -1 ? UNDEFINED_VALUE : fmaxCritical;
    table->at(1, 1) = cochranCritical;
    table->at(1, 2) = UNDEFINED_VALUE;
    table->at(2, 0) = UNDEFINED_VALUE;
    table->at(2, 1) = UNDEFINED_VALUE;
    table->at(2, 2) = h.p;
    return 1;
}

int GetBrown_Forsythe(double** columns, long k, long n, double alpha, double* f, double* criticalF, double* p,
                      int32_t* df1, int32_t* df2)
{
    if (columns == nullptr || k < 2 || n < 2)
        return 0;
    for (long j = 0; j < k; ++j) {
        const double median = CalculateMedian(columns[j], n);
        for (long i = 0; i < n; ++i)
            columns[j][i] = std::fabs(columns[j][i] - median);
    }
    std::vector<int32_t> counts(k, static_cast<int32_t>(n));
    const GroupedSquares squares = FormGroupedSquares(columns, k, counts.data(), nullptr);
    const double dk = static_cast<double>(k), dn = static_cast<double>(n);
    const double a = static_cast<double>(k - 1);
    const double b = dk * (dn - 1);
    *df1 = static_cast<int32_t>(k - 1);
    *df2 = static_cast<int32_t>(k * (n - 1));
    *criticalF = GetUpperPercentagePoint_FCritical(alpha, a, b);
    const double within = squares.within / b;
    if (!(within > 0)) {
        *f = UNDEFINED_VALUE;   // every group constant around its median: no ratio
        *p = UNDEFINED_VALUE;
        return 0;
    }
    *f = (squares.between / a) / within;
    P_Values values;
    *p = values.ftest(a, b, *f);
    return (*criticalF != UNDEFINED_VALUE && *f < *criticalF) ? 1 : 0;
}

int Get_RootMeanSquareError(double** columns, long k, long rows, int32_t* n, double* rmse)
{
    return Get_RootMeanSquareError(columns, k, rows, n, rmse, 1);
}

int Get_RootMeanSquareError(double** columns, long k, long rows, int32_t* n, double* rmse, long stride)
{
    if (stride <= 0)
        stride = 1;
    // Within-group sums of squares about each group's mean of its defined values, by two
    // passes.
    double within = 0, count = 0;
    std::vector<double> defined;
    for (long j = 0; j < k; j += stride) {
        if (n[j] <= 0)
            continue;
        defined.clear();
        for (long i = 0; i < rows; ++i)
            if (columns[j][i] != UNDEFINED_VALUE)
                defined.push_back(columns[j][i]);
        const long m = static_cast<long>(defined.size());
        within += CentredSumOfSquares(defined.data(), m, CentredMean(defined.data(), m));
        count += static_cast<double>(n[j]);
    }
    const double df = count - static_cast<double>(k);
    if (!(df > 0)) {
        *rmse = UNDEFINED_VALUE;
        return 1;
    }
    *rmse = std::sqrt(within / df);
    return 1;
}
