/*
 * Computes repeated-measures analyses of variance for one within factor, one within and one
 * between factor, and two within factors, with the sphericity statistics and epsilon corrections
 * that go with them. Each analysis checks its input, forms sums of squares from deviations about
 * the grand mean, then mean squares, F and p, and writes them into the caller's tables. Most of
 * the sphericity work goes through C'SC, the covariance of the measures projected on orthonormal
 * contrasts, whose trace and sum of squares give both the test statistic and the epsilons.
 * Corrections come last in the two-way analyses because they rescale degrees of freedom and reuse
 * F values already formed. UNDEFINED_VALUE stands for results that cannot be formed, and the F
 * helpers pass it on instead of computing with it.
 */
#include "numerics/anova/RepeatedMeasures.h"

#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/anova/OneWayAnova.h"
#include "numerics/distributions/IncompleteBeta.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/matrix/MatrixClasses.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/Covariance.h"
#include "numerics/stats/CentredSums.h"
#include "numerics/stats/SampleSummaries.h"
#include "numerics/tables/CriticalValueTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

using Matrix = Bx_General_Vector_Or_Matrix;

// C'·S·C, formed as (S C) then times C'.
std::unique_ptr<Matrix> SandwichContrasts(const Matrix& c, const Matrix& ct, const Matrix& s)
{
    // The argument of CreateMultiplicationResult is the left factor: S is count by count and C is
    // count by levels - 1, so only S·C conforms. Both products are new objects owned here, and a
    // null from either step reaches the caller as null.
    std::unique_ptr<Matrix> sc(c.CreateMultiplicationResult(&s));
    if (!sc) return nullptr;
    return std::unique_ptr<Matrix>(sc->CreateMultiplicationResult(&ct));
}

// Trace and sum of squares of C'SC for the covariance of `count` columns over n subjects,
// with contrasts of `levels` levels in the first rows of a count by levels - 1 matrix.
int ContrastTraceAndSquares(double** columns, long n, long count, long levels, double* trace, double* squares)
{
    // levels may not exceed count, since the contrasts fill rows of a matrix with count rows.
    // *trace and *squares are written only when 1 is returned.
    if (!columns || n < 1 || count < 2 || levels < 2 || levels > count) return 0;
    Matrix c(count, levels - 1);
    // A matrix with two or more columns is checked through rowArrays, and a single column (levels
    // = 2) through its vector storage. Testing rowArrays alone would refuse the two-level case.
    if (levels - 1 >= 2 && !c.rowArrays) return 0;
    if (levels - 1 < 2 && !c.columnVector && !c.rowVector) return 0;
    // When the levels take up all the columns, the contrasts span the whole design; otherwise they
    // cover one block of levels and the local variant is needed.
    // GetBestInvariant_Local_Sphericity_V with k = 3 and m = 2, for example, comes here with count
    // 6 and levels 3.
    if (count == levels)
        c.MakeMatrixOrthoNormalNullHypothesisMatrix();
    else
        c.MakeMatrixOrthoNormalNullHypothesisMatrixForLocalHypos();
    std::unique_ptr<Matrix> ct(c.CreateTranspose());
    if (!ct) return 0;
    Matrix s(kCovarianceMatrix, columns, count, n);
    if (!s.rowArrays) return 0;
    std::unique_ptr<Matrix> a = SandwichContrasts(c, *ct, s);
    if (!a) return 0;
    *trace = a->GetTrace();
    *squares = a->GetSumOfSquaresForAllElements();
    return 1;
}

// V = (n - 1)p/2 · (p·squares/trace² - 1), where p is the number of contrasts. It is 0 when C'SC
// is a multiple of the identity and grows as the contrast variances differ. With n = 10 and C'SC =
// diag(3, 1), the trace is 4 and the squares sum to 10, so V = 9 · (20/16 - 1) = 2.25. A zero
// trace would divide by zero, hence the undefined result.
double StatisticV(long n, long p, double trace, double squares)
{
    if (trace == UNDEFINED_VALUE || trace == 0 || !std::isfinite(trace) || !std::isfinite(squares)) return UNDEFINED_VALUE;
    return (double)(n - 1) * (double)p / 2.0 * ((double)p * squares / (trace * trace) - 1.0);
}

// Greenhouse-Geisser epsilon is trace²/(p·squares), and the Huynh-Feldt value is derived from it.
// For n = 10, p = 2, trace 4 and squares 10, e = 16/20 = 0.8 and h = (10·2·0.8 - 2)/(2·(9 - 1.6))
// = 14/14.8, about 0.946. h is not capped here and can exceed 1, so a caller that scales degrees
// of freedom must decide what to do then. Either output pointer may be null.
void Epsilons(long n, long p, double trace, double squares, double* eps, double* hf)
{
    double e = UNDEFINED_VALUE, h = UNDEFINED_VALUE;
    if (squares > 0 && trace != UNDEFINED_VALUE) {
        e = trace * trace / ((double)p * squares);
        const double den = (double)p * ((double)(n - 1) - (double)p * e);
        h = den != 0 ? ((double)n * (double)p * e - 2.0) / den : UNDEFINED_VALUE;
    }
    if (eps) *eps = e;
    if (hf) *hf = h;
}

// The lookup also reports whether its value is approximate; that flag is dropped here, so callers
// see only the critical value or the undefined value. p is the number of contrasts, one less than
// the number of levels.
double Critical(long n, double alpha, long p)
{
    int32_t approximate = 0;
    return GetCriticalValueForBestInvariantTestSphericity(n, alpha, p, &approximate);
}

double FCrit(double alpha, double df1, double df2)
{
    return GetUpperPercentagePoint_FCritical(alpha, df1, df2);
}

// An F over an error mean square that is not positive has no meaning.
double FRatio(double num, double den)
{
    return (num != UNDEFINED_VALUE && den != UNDEFINED_VALUE && den > 0) ? num / den : UNDEFINED_VALUE;
}

// The undefined F is caught before the distribution is asked, so a ratio refused by FRatio gives
// an undefined p and not a probability of the marker value.
double FTest(double df1, double df2, double f)
{
    if (f == UNDEFINED_VALUE) return UNDEFINED_VALUE;
    P_Values pv;
    return pv.ftest(df1, df2, f);
}

// snprintf cuts the text to size - 1 characters and always terminates it. A null buffer or a size
// of 0 means that the caller wants no message.
void WriteMessage(char* message, size_t size, const char* text)
{
    if (!message || size == 0) return;
    std::snprintf(message, size, "%s", text);
}

}  // namespace

// ---------------------------------------------------------------- sphericity

int GetBestInvariantSphericity_V(double* v, double* criticalV, double** columns, long n, long k, double alpha)
{
    // All k measures are the local hypothesis over a single block of k.
    return GetBestInvariant_Local_Sphericity_V(v, criticalV, columns, n, k, 1, alpha);
}

// Works on all k columns as one set of k - 1 contrasts. The answer is 1 whenever the covariance
// could be formed, even if no critical value exists; in that case only the Huynh-Feldt value is
// withheld, while V and epsilon are still given. On 0 none of the outputs has been written.
int GetBestInvariantSphericity_V_ForN_WayWithin(double* v, double* criticalV, double** columns, long n, long k,
                                                double alpha, double* epsilon, double* hfEpsilon)
{
    double trace = 0, squares = 0;
    if (!ContrastTraceAndSquares(columns, n, k, k, &trace, &squares)) return 0;
    const double critical = Critical(n, alpha, k - 1);
    if (v) *v = StatisticV(n, k - 1, trace, squares);
    if (criticalV) *criticalV = critical;
    double h;
    Epsilons(n, k - 1, trace, squares, epsilon, &h);
    if (hfEpsilon) *hfEpsilon = critical == UNDEFINED_VALUE ? UNDEFINED_VALUE : h;
    return 1;
}

// Treats the a·b cells as one set of measures. The answer 0 has two meanings: either nothing could
// be computed and no output was written, or only the critical value is missing and V and epsilon
// have been written. Callers that ignore the answer should therefore set their outputs to
// undefined beforehand.
int GetBestInvariantSphericity_V_For2_Way(double* v, double* criticalV, double** columns, long n, long a, long b,
                                          double alpha, double* epsilon, double* hfEpsilon)
{
    double critical = UNDEFINED_VALUE;
    if (!GetBestInvariantSphericity_V_ForN_WayWithin(v, &critical, columns, n, a * b, alpha, epsilon, hfEpsilon))
        return 0;
    if (criticalV) *criticalV = critical;
    return critical != UNDEFINED_VALUE ? 1 : 0;
}

// columns holds k·m measures, and the test concerns the k - 1 contrasts of one factor. As in the
// two-way form, V is written even when the answer is 0 because the critical value is undefined.
int GetBestInvariant_Local_Sphericity_V(double* v, double* criticalV, double** columns, long n, long k, long m,
                                        double alpha)
{
    double trace = 0, squares = 0;
    if (m < 1 || !ContrastTraceAndSquares(columns, n, k * m, k, &trace, &squares)) return 0;
    const double critical = Critical(n, alpha, k - 1);
    if (v) *v = StatisticV(n, k - 1, trace, squares);
    if (criticalV) *criticalV = critical;
    return critical != UNDEFINED_VALUE ? 1 : 0;
}

// Gets the epsilons from the covariance matrix itself rather than from contrasts, using its
// diagonal mean, overall mean and row means. For k = 3 and S the identity, dBar = 1 and sBar =
// 1/3, so the numerator is 9·(2/3)² = 4 and the denominator 2·(3 - 2 + 1) = 4, giving epsilon 1.
// The two outputs are set to 0 first, so a return of 0 leaves them at 0.
int CalculateEpsilons(double** columns, long n, long k, double* gg, double* hf, double* v, double* criticalV,
                      double alpha)
{
    if (gg) *gg = 0;
    if (hf) *hf = 0;
    if (k <= 1 || !columns) return 0;
    // Two measures have a single difference, so sphericity cannot fail and both epsilons are
    // exactly 1. v and criticalV are not written on this path.
    if (k == 2) {
        if (gg) *gg = 1;
        if (hf) *hf = 1;
        return 1;
    }
    double** s = CreateAMatrix(k, k, 0.0);
    if (!s) return 0;
    CoreCovarianceDealsWithUndefined(columns, s, n, k);
    // The result is not tested: the epsilons below come from s alone and do not depend on whether
    // V or its critical value could be found.
    GetBestInvariantSphericity_V(v, criticalV, columns, n, k, alpha);
    double diagonal = 0, all = 0, squares = 0, rowMeans = 0;
    for (long i = 0; i < k; i++) {
        double row = 0;
        for (long j = 0; j < k; j++) {
            row += s[i][j];
            squares += s[i][j] * s[i][j];
        }
        diagonal += s[i][i];
        all += row;
        rowMeans += (row / k) * (row / k);
    }
    KillAMatrix(s, k);
    const double kd = (double)k;
    const double dBar = diagonal / kd, sBar = all / (kd * kd);
    // The bracket is the sum of squares of the double-centred covariance matrix, written out in
    // terms of its means. It is 0 when nothing remains after centring, and epsilon is then
    // undefined.
    const double den = (kd - 1) * (squares - 2 * kd * rowMeans + kd * kd * sBar * sBar);
    const double e = den != 0 ? kd * kd * (dBar - sBar) * (dBar - sBar) / den : UNDEFINED_VALUE;
    double h = UNDEFINED_VALUE;
    if (e != UNDEFINED_VALUE) {
        const double hden = (kd - 1) * ((double)(n - 1) - (kd - 1) * e);
        if (hden != 0) h = ((double)n * (kd - 1) * e - 2) / hden;
    }
    if (gg) *gg = e;
    if (hf) *hf = h;
    return 1;
}

// Variances of the pairwise differences, in the order (0,1), (0,2), ..., (1,2) and so on; k = 4
// gives six entries: 01, 02, 03, 12, 13, 23. *count is set before any check, so the pointer and
// not the count tells whether there is a result: k <= 2 gives null. The caller owns the array and
// frees it with delete[].
double* CreateVarianceOfDifferenceVector(double** columns, long n, long k, long* count)
{
    if (count) *count = k * (k - 1) / 2;
    if (k <= 2 || !columns || n < 0) return nullptr;
    double* result = new (std::nothrow) double[k * (k - 1) / 2];
    std::vector<double> d;
    if (!result) return nullptr;
    d.reserve(n);
    long out = 0;
    for (long i = 0; i < k; i++)
        for (long j = i + 1; j < k; j++) {
            d.clear();
            // A row is dropped only for the pairs in which one of its two values is undefined, so
            // different entries may rest on different numbers of rows.
            for (long r = 0; r < n; r++)
                if (columns[i][r] != UNDEFINED_VALUE && columns[j][r] != UNDEFINED_VALUE) d.push_back(columns[i][r] - columns[j][r]);
            int32_t m = (int32_t)d.size();
            result[out++] = get_variance(d.data(), &m);
        }
    return result;
}

// Epsilon 1 leaves the degrees of freedom uncorrected. Cell (3, 1) is the treatment F, and (1, 1)
// and (1, 2) are the treatment and error degrees of freedom that the call has just written.
double GetPValueForRepeatedMeasuresOneWayAnova(double** columns, long n, long k)
{
    FourColumnsFourRowsTable table;
    for (double& c : table.cell) c = UNDEFINED_VALUE;
    if (!Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_Subjects(columns, n, k, &table, 1)) return UNDEFINED_VALUE;
    return FishFOverWholeDegrees(table.at(3, 1), table.at(1, 1), table.at(1, 2));
}

// ---------------------------------------------------------------- one within factor

namespace {

// Filled by OneWayWithin and read by WriteOneWayColumns. The degrees of freedom are doubles
// because an epsilon correction makes them fractional.
struct OneWaySums {
    double ssSubjects, ssTreatments, ssError, ssTotal;
    double dfSubjects, dfTreatments, dfError, dfTotal;
    double msError;
};

// Splits the total into subjects, treatments and residual. For columns {1, 3} and {2, 6}, the
// origin is 3, the treatment deviations are -1 and 1 and the subject deviations -1.5 and 1.5. That
// gives treatments 4, subjects 9, error 1 and total 14. Undefined values are not looked for, so
// each column must hold a real number in all its first n rows, with row i the same subject
// throughout.
int OneWayWithin(double** columns, long n, long k, double epsilon, OneWaySums* s)
{
    if (!columns || n < 2 || k < 2) return 0;
    for (long j = 0; j < k; j++)
        if (!columns[j]) return 0;
    // Every sum of squares from its own deviations: the treatment and subject means about
    // the grand mean, the residual x - treatment mean - subject mean + grand mean. Never
    // Σx² - G²/N, which cancels to noise for data far from zero. The values are taken less
    // an origin (their first mean; x - origin is exact) and every mean is held as a
    // deviation: a grand mean near 10¹² held as a double has lost the digits the sums of
    // squares are made of.
    const double nd = (double)n, kd = (double)k;
    double origin = 0;
    for (long j = 0; j < k; j++)
        for (long i = 0; i < n; i++) origin += columns[j][i];
    origin /= nd * kd;
    std::vector<double> treatment(k, 0.0), subject(n, 0.0);   // means less the grand mean
    double grand = 0;
    for (long j = 0; j < k; j++)
        for (long i = 0; i < n; i++) {
            const double d = columns[j][i] - origin;
            treatment[j] += d / nd;
            subject[i] += d / kd;
            grand += d;
        }
    // What is left here is only the rounding error of origin. Taking it off the means, and off
    // each value below, centres them all on the same point.
    grand /= nd * kd;
    for (double& t : treatment) t -= grand;
    for (double& t : subject) t -= grand;
    double treatments = 0, subjects = 0, error = 0, total = 0;
    for (long j = 0; j < k; j++) treatments += treatment[j] * treatment[j];
    for (long i = 0; i < n; i++) subjects += subject[i] * subject[i];
    for (long j = 0; j < k; j++)
        for (long i = 0; i < n; i++) {
            const double d = columns[j][i] - origin - grand;
            const double e = d - treatment[j] - subject[i];
            total += d * d;
            error += e * e;
        }
    s->ssTreatments = nd * treatments;
    s->ssSubjects = kd * subjects;
    s->ssTotal = total;
    s->ssError = error;
    s->dfSubjects = (double)(n - 1);
    s->dfTreatments = (double)(k - 1);
    s->dfError = (double)(k - 1) * (double)(n - 1);
    s->dfTotal = (double)n * (double)k - 1;
    // All the degrees of freedom are scaled by the same factor, so the mean squares grow alike and
    // F does not change; only the degrees used for p do. An epsilon of 1 or more means no
    // correction.
    if (epsilon < 1) {
        s->dfSubjects *= epsilon;
        s->dfTreatments *= epsilon;
        s->dfError *= epsilon;
        s->dfTotal *= epsilon;
    }
    // Without error variance there is no F. The callers return before touching their table, so it
    // keeps its former contents when the answer is 0.
    if (s->dfError == 0) return 0;
    s->msError = s->ssError / s->dfError;
    if (s->msError == 0 || !std::isfinite(s->msError)) return 0;
    return 1;
}

// Fills columns 0 to 2 (SS, df, MS) for the rows subjects, treatments, error and total; the caller
// adds F and whatever follows. It is a template because the two analyses use tables of different
// widths with the same at(column, row) access.
template <typename Table>
void WriteOneWayColumns(Table* t, const OneWaySums& s)
{
    t->at(0, 0) = s.ssSubjects;
    t->at(0, 1) = s.ssTreatments;
    t->at(0, 2) = s.ssError;
    t->at(0, 3) = s.ssTotal;
    t->at(1, 0) = s.dfSubjects;
    t->at(1, 1) = s.dfTreatments;
    t->at(1, 2) = s.dfError;
    t->at(1, 3) = s.dfTotal;
    t->at(2, 0) = s.ssSubjects / s.dfSubjects;
    t->at(2, 1) = s.ssTreatments / s.dfTreatments;
    t->at(2, 2) = s.msError;
    t->at(2, 3) = UNDEFINED_VALUE;
}

}  // namespace

int Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_SubjectsTarno3(double** columns, long n, long k,
                                                                            FiveColumnsFourRowsTable* table,
                                                                            double epsilon)
{
    OneWaySums s;
    if (!table || !OneWayWithin(columns, n, k, epsilon, &s)) return 0;
    WriteOneWayColumns(table, s);
    const double f0 = table->at(2, 0) / s.msError;
    const double f1 = table->at(2, 1) / s.msError;
    table->at(3, 0) = f0;
    table->at(3, 1) = f1;
    table->at(3, 2) = UNDEFINED_VALUE;
    table->at(3, 3) = UNDEFINED_VALUE;
    // Partial omega squared from F: (k - 1)(F - 1) over itself plus n·k. With k = 3, n = 10 and F
    // = 4, d = 6 and the effect size is 6/36, about 0.167. It is negative when F is below 1.
    const double d = (double)(k - 1) * (f1 - 1);
    table->at(4, 0) = UNDEFINED_VALUE;
    table->at(4, 1) = d / (d + (double)n * (double)k);
    table->at(4, 2) = UNDEFINED_VALUE;
    table->at(4, 3) = UNDEFINED_VALUE;
    return 1;
}

int Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_Subjects(double** columns, long n, long k,
                                                                      FourColumnsFourRowsTable* table,
                                                                      double epsilon)
{
    OneWaySums s;
    if (!table || !OneWayWithin(columns, n, k, epsilon, &s)) return 0;
    WriteOneWayColumns(table, s);
    table->at(3, 0) = UNDEFINED_VALUE;
    table->at(3, 1) = table->at(2, 1) / s.msError;
    table->at(3, 2) = UNDEFINED_VALUE;
    table->at(3, 3) = UNDEFINED_VALUE;
    return 1;
}

// ---------------------------------------------------------------- mixed design

int Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(
    double** columns, long rows, long p, long g, SevenColumnsEightRowsTable* table,
    OneColumnThirtyRowsTable* corrections, char* message, size_t messageSize, double*** cellSums,
    int32_t*** cellCounts, int subjectsFromIds, const int32_t* ids, double alphaSphericity, double alphaF)
{
    // Column b·g + a holds within level b of group a, so the g groups of one level lie next to
    // each other. This order is used throughout the function, and the matrices below are indexed
    // [b][a].
    if (!columns || !table || !corrections || rows < p * g || p < 2 || g < 2) return 0;
    if (cellSums) *cellSums = nullptr;
    if (cellCounts) *cellCounts = nullptr;
    int32_t** counts = CreateAlongMatrix(p, g);
    double** sums = CreateAMatrix(p, g, 0.0);
    double** squares = CreateAMatrix(p, g, 0.0);
    double** deviations = CreateAMatrix(p, g, 0.0);
    double* totals = new (std::nothrow) double[rows]();
    if (!counts || !sums || !squares || !deviations || !totals) {
        if (counts) KillAlongMatrix(counts, p);
        if (sums) KillAMatrix(sums, p);
        if (squares) KillAMatrix(squares, p);
        if (deviations) KillAMatrix(deviations, p);
        delete[] totals;
        return 0;
    }
    // The caller owns the cell sums and counts from here on, whatever the result.
    if (cellSums) *cellSums = sums;
    if (cellCounts) *cellCounts = counts;
    // Releases the work arrays on every return below. The sums and counts are freed here only if
    // the caller gave no pointer for them; otherwise they have been handed over, and the caller
    // must free them even after a 0.
    struct Cleanup {
        double** squares; double** deviations; double* totals; long p; double** sums; int32_t** counts;
        bool giveSums, giveCounts;
        ~Cleanup()
        {
            KillAMatrix(squares, p);
            KillAMatrix(deviations, p);
            delete[] totals;
            if (!giveSums) KillAMatrix(sums, p);
            if (!giveCounts) KillAlongMatrix(counts, p);
        }
    } cleanup{squares, deviations, totals, p, sums, counts, cellSums != nullptr, cellCounts != nullptr};

    double bigN = 0;
    for (long b = 0; b < p; b++)
        for (long a = 0; a < g; a++) {
            const double* col = columns[b * g + a];
            if (!col) return 0;
            for (long r = 0; r < rows; r++) {
                const double x = col[r];
                if (x == UNDEFINED_VALUE) continue;
                sums[b][a] += x;
                counts[b][a]++;
                bigN++;
            }
        }
    // The design must be balanced: the first cell sets n and every other cell has to match it. The
    // degrees of freedom and the pooling of covariances below rely on one common n.
    const long n = counts[0][0];
    for (long b = 0; b < p; b++)
        for (long a = 0; a < g; a++) {
            if (counts[b][a] == 0) {
                WriteMessage(message, messageSize, "A cell does not contain any data !");
                return 0;
            }
            if (counts[b][a] != n) {
                WriteMessage(message, messageSize, "Unequal cell counts !");
                return 0;
            }
        }

    // Every term is formed from the values less the grand mean, where the correction term
    // is (nearly) zero and the differences of the terms keep the digits of the spread, not
    // of the data: Σx² - G²/N of data far from zero cancels to noise. The cell sums handed
    // back stay the caller's plain sums.
    double grandMean = 0;
    for (long b = 0; b < p; b++)
        for (long a = 0; a < g; a++) grandMean += sums[b][a];
    grandMean /= bigN;
    for (long b = 0; b < p; b++)
        for (long a = 0; a < g; a++) {
            const double* col = columns[b * g + a];
            for (long r = 0; r < rows; r++) {
                if (col[r] == UNDEFINED_VALUE) continue;
                const double d = col[r] - grandMean;
                deviations[b][a] += d;
                squares[b][a] += d * d;
            }
        }

    // Subject totals: by row, or by the subject id of each row.
    const bool byIds = subjectsFromIds != 0 && ids;
    // termS divides each squared total by p, so a total must gather exactly the p values of one
    // subject. Without ids a row is a subject across all columns, so different groups must occupy
    // different rows. With ids, a subject's values may lie in different rows, and ids are indexes
    // from 0 to rows - 1.
    for (long c = 0; c < p * g; c++)
        for (long r = 0; r < rows; r++) {
            const double x = columns[c][r];
            if (x == UNDEFINED_VALUE) continue;
            const double d = x - grandMean;
            if (byIds) {
                if (ids[r] >= 0 && ids[r] < rows) totals[ids[r]] += d;
            } else {
                totals[r] += d;
            }
        }

    double grand = 0, q = 0, termA = 0, termB = 0, termC = 0, termS = 0;
    for (long b = 0; b < p; b++)
        for (long a = 0; a < g; a++) {
            grand += deviations[b][a];
            q += squares[b][a];
            termC += deviations[b][a] * deviations[b][a] / counts[b][a];
        }
    for (long a = 0; a < g; a++) {
        double s = 0, c = 0;
        for (long b = 0; b < p; b++) s += deviations[b][a], c += counts[b][a];
        termA += s * s / c;
    }
    for (long b = 0; b < p; b++) {
        double s = 0, c = 0;
        for (long a = 0; a < g; a++) s += deviations[b][a], c += counts[b][a];
        termB += s * s / c;
    }
    for (long r = 0; r < rows; r++) termS += totals[r] * totals[r] / (double)p;
    const double cf = grand * grand / bigN;

    const double gd = (double)g, pd = (double)p, nd = (double)n;
    // Rows: between subjects, groups, subjects within groups, within subjects, within factor,
    // interaction, its error, total. For g = 2, p = 3 and n = 5 the degrees are 9, 1, 8, 20, 2, 2,
    // 16, 29, where 1 + 8 = 9, 2 + 2 + 16 = 20 and 9 + 20 = 29. The sums of squares add up in the
    // same way, so a change to one entry must keep both sets in step.
    double df[8] = {gd * nd - 1, gd - 1, gd * (nd - 1), gd * nd * (pd - 1),
                    pd - 1, (gd - 1) * (pd - 1), gd * (pd - 1) * (nd - 1), pd * gd * nd - 1};
    double ss[8] = {termS - cf, termA - cf, termS - termA, q - termS,
                    termB - cf, termC - termA - termB + cf, q - termC - termS + termA, q - cf};
    for (int c = 0; c <= 5; c++)
        for (int r = 0; r < 8; r++) table->at(c, r) = UNDEFINED_VALUE;
    for (int r = 0; r < 8; r++) {
        table->at(1, r) = df[r];
        table->at(2, r) = ss[r];
    }
    double ms[8];
    for (int r : {1, 2, 4, 5, 6}) {
        ms[r] = df[r] != 0 ? ss[r] / df[r] : UNDEFINED_VALUE;
        table->at(3, r) = ms[r];
    }
    // The group effect is tested against subjects within groups (row 2), while the within factor
    // and the interaction are tested against the factor-by-subject error (row 6). The two errors
    // measure different variation and cannot be exchanged.
    const double f1 = FRatio(ms[1], ms[2]), f4 = FRatio(ms[4], ms[6]), f5 = FRatio(ms[5], ms[6]);
    table->at(4, 1) = f1;
    table->at(4, 4) = f4;
    table->at(4, 5) = f5;
    table->at(5, 1) = FTest(df[1], df[2], f1);
    table->at(5, 4) = FTest(df[4], df[6], f4);
    table->at(5, 5) = FTest(df[5], df[6], f5);
    double omegaA, omegaB, omegaAB;
    GetOmegasForMixedTwoWayAnova(g, p, n, f1, f4, f5, &omegaA, &omegaB, &omegaAB);
    table->at(6, 1) = omegaA;
    table->at(6, 4) = omegaB;
    table->at(6, 5) = omegaAB;

    double* k = corrections->cell;
    k[4] = f4;
    k[5] = FCrit(alphaF, df[4], df[6]);
    // The most cautious correction, with epsilon at its lowest possible value 1/(p - 1): p - 1
    // becomes 1 and g(n - 1)(p - 1) becomes g(n - 1).
    k[6] = FCrit(alphaF, 1, gd * (nd - 1));
    k[13] = f5;
    k[14] = FCrit(alphaF, df[5], df[6]);
    k[15] = k[6];
    // The sphericity statistic and the corrections it gives have no meaning until it is
    // evaluated: undefined, not whatever the caller's table held, for every early end below.
    for (int i = 0; i < 28; ++i)
        if (i < 4 || (i >= 7 && i <= 12) || i >= 16) k[i] = UNDEFINED_VALUE;

    // Sphericity for several samples on orthonormal contrasts of the p levels.
    Matrix c(p, p - 1);
    // The analysis table is complete at this point, so a failure in the sphericity part still
    // answers 1 and shows itself only by undefined correction cells.
    if (!c.rowArrays && !c.columnVector && !c.rowVector) return 1;
    c.MakeMatrixOrthoNormalNullHypothesisMatrix();
    std::unique_ptr<Matrix> ct(c.CreateTranspose());
    if (!ct) return 1;
    Matrix pooled(p, p);
    if (!pooled.rowArrays) return 1;
    double uSum = 0, vSum = 0;
    std::vector<double*> groupColumns(p);
    for (long a = 0; a < g; a++) {
        // Owns the id-ordered copies for one group, while groupColumns only borrows their
        // addresses. It must live until the covariance matrix has been built from them.
        std::vector<std::unique_ptr<double[]>> compacted;
        long m = rows;
        if (ids) {
            m = -1;
            for (long b = 0; b < p; b++) {
                int32_t count = 0;
                double* v = CreateVectorCompactedWithRespectToUndefinedValuesSortAccordingToIdList(
                    columns[b * g + a], (int32_t)rows, ids, &count);
                if (!v) return 1;
                compacted.emplace_back(v);
                groupColumns[b] = v;
                if (m < 0 || count < m) m = count;
            }
        } else {
            for (long b = 0; b < p; b++) groupColumns[b] = columns[b * g + a];
        }
        Matrix s(kCovarianceMatrix, groupColumns.data(), p, m);
        if (!s.rowArrays) return 1;
        // Equal weights 1/g give the pooled covariance because all groups have the same n.
        pooled.AddMatrixToMatrixUsingWeight(&s, 1.0 / gd);
        std::unique_ptr<Matrix> t = SandwichContrasts(c, *ct, s);
        if (!t) return 1;
        uSum += (nd - 1) * t->GetTrace();
        vSum += (nd - 1) * t->GetSumOfSquaresForAllElements();
    }
    const double nPrime = gd * nd;
    const double e = (nPrime - gd) * (pd - 1);
    // If every group's C'SC were the identity, uSum, vSum and e would all equal g(n - 1)(p - 1)
    // and the statistic would be 0. For g = 2, n = 5 and p = 3 all three are 16, and 8·(16·16/256
    // - 1) = 0. A zero uSum leaves no variance to compare, and the function then ends with 11, the
    // epsilons still undefined.
    const double statistic = uSum * uSum != 0 ? e / 2 * (e * vSum / (uSum * uSum) - 1) : UNDEFINED_VALUE;
    int32_t approximate = 0;
    k[0] = statistic;
    k[1] = GetCriticalValueForMultiSampleSphericity(g, n, alphaSphericity, p - 1, &approximate);
    if (statistic == UNDEFINED_VALUE) return 11;

    std::unique_ptr<Matrix> t = SandwichContrasts(c, *ct, pooled);
    if (!t) return 1;
    std::unique_ptr<Matrix> tt(t->CreateMultiplicationResult(t.get()));
    if (!tt) return 1;
    // T is symmetric, so the trace of T·T equals the sum of its squared elements, the same
    // quantity the one-sample epsilon uses.
    const double trT = t->GetTrace(), trTT = tt->GetTrace();
    const double gg = trTT != 0 ? trT * trT / ((pd - 1) * trTT) : UNDEFINED_VALUE;
    double hf = UNDEFINED_VALUE;
    if (gg != UNDEFINED_VALUE) {
        // The one-sample formula with n - 1 replaced by the N - g degrees of freedom of the pooled
        // covariance. For g = 2, n = 5, p = 3 and gg = 0.8, hf = (9·2·0.8 - 2)/(2·(8 - 1.6)) =
        // 12.4/12.8, about 0.969.
        const double den = (pd - 1) * (nPrime - gd - (pd - 1) * gg);
        if (den != 0) hf = ((nPrime - gd + 1) * (pd - 1) * gg - 2) / den;
    }
    k[2] = gg;
    k[3] = hf;
    if (gg == UNDEFINED_VALUE || hf == UNDEFINED_VALUE) return 1;
    // An epsilon above 1 would raise the degrees of freedom, so the corrections use at most 1.
    // k[2] and k[3] keep the uncapped values.
    const double eG = gg < 1 ? gg : 1, eH = hf < 1 ? hf : 1;
    k[7] = (pd - 1) * eG;
    k[8] = gd * (nd - 1) * (pd - 1) * eG;
    k[9] = FCrit(alphaF, k[7], k[8]);
    k[10] = (pd - 1) * eH;
    k[11] = gd * (nd - 1) * (pd - 1) * eH;
    k[12] = FCrit(alphaF, k[10], k[11]);
    k[16] = (gd - 1) * (pd - 1) * eG;
    k[17] = k[8];
    k[18] = FCrit(alphaF, k[16], k[17]);
    k[19] = (gd - 1) * (pd - 1) * eH;
    k[20] = k[11];
    k[21] = FCrit(alphaF, k[19], k[20]);
    // p values for the within factor and the interaction: uncorrected in 22 and 25,
    // Greenhouse-Geisser in 23 and 24, Huynh-Feldt in 26 and 27. The F is the same in each case;
    // only its degrees of freedom change.
    k[22] = table->at(5, 4);
    k[23] = FTest(k[7], k[8], f4);
    k[24] = FTest(k[16], k[17], f5);
    k[25] = table->at(5, 5);
    k[26] = FTest(k[10], k[11], f4);
    k[27] = FTest(k[19], k[20], f5);
    return 1;
}

// For callers that pass no buffer size. The longest message has 34 characters, so 35 holds it with
// its terminator, and the caller's buffer must be at least that large unless message is null.
int Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(
    double** columns, long rows, long p, long g, SevenColumnsEightRowsTable* table,
    OneColumnThirtyRowsTable* corrections, char* message, double*** cellSums, int32_t*** cellCounts,
    int subjectsFromIds, const int32_t* ids, double alphaSphericity, double alphaF)
{
    return Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(columns, rows, p, g, table, corrections,
                                                                        message, 35, cellSums, cellCounts,
                                                                        subjectsFromIds, ids, alphaSphericity,
                                                                        alphaF);
}

// ---------------------------------------------------------------- two within factors

int Get_Repeated_Measures_Two_Way_Anova_Two_Within(double** columns, long rows, long a, long b, const int32_t* ids,
                                                   TenColumnsTenRowsTable* table,
                                                   OneColumnFortyRowsTable* corrections, char* /*message*/,
                                                   double** cellSums, int32_t** cellCounts, double alphaSphericity,
                                                   double alphaF, int /*ignored*/)
{
    // The outputs are cleared before any check, so they are null after each return of 0.
    if (cellSums) *cellSums = nullptr;
    if (cellCounts) *cellCounts = nullptr;
    if (!columns || !table || !corrections || a < 1 || b < 1 || rows < 1) return 0;
    const long cells = a * b;
    long n = -1;
    for (long c = 0; c < cells; c++) {
        if (!columns[c]) return 0;
        long defined = 0;
        for (long r = 0; r < rows; r++)
            if (columns[c][r] != UNDEFINED_VALUE) defined++;
        // Every cell must have the same number of defined values. This pass only reads, so an
        // unbalanced design is refused before any of the caller's columns has been rearranged.
        if (n >= 0 && defined != n) return 0;
        n = defined;
    }
    if (n < 2) return 0;

    std::vector<double> aligned(rows);
    for (long c = 0; c < cells; c++) {
        double* col = columns[c];
        // Brings the same subject to the same index in each cell, in the caller's own columns.
        // With ids, value r goes to position ids[r], so the defined rows of every column must
        // carry the ids 0 to n - 1 once each. The buffer is needed because writing straight into
        // col would overwrite values not yet read.
        if (ids) {
            std::fill(aligned.begin(), aligned.end(), 0.0);
            for (long r = 0; r < rows; r++)
                if (col[r] != UNDEFINED_VALUE && ids[r] >= 0 && ids[r] < rows) aligned[ids[r]] = col[r];
            for (long s = 0; s < n; s++) col[s] = aligned[s];
        } else {
            // Without ids the values only move up, so their order must already match from cell to
            // cell. Working in place loses nothing because s never passes r: {5, undefined, 7}
            // becomes {5, 7, undefined}.
            long s = 0;
            for (long r = 0; r < rows; r++)
                if (col[r] != UNDEFINED_VALUE) col[s++] = col[r];
        }
        for (long r = n; r < rows; r++) col[r] = UNDEFINED_VALUE;
    }

    int32_t* counts = CreateNewlongVector((int32_t)cells, 0);
    double* sums = CreateNewDFPVector((int32_t)cells, 0.0);
    double** as = CreateAMatrix(a, n, 0.0);
    double** bs = CreateAMatrix(b, n, 0.0);
    if (!counts || !sums || !as || !bs) {
        delete[] counts;
        delete[] sums;
        if (as) KillAMatrix(as, a);
        if (bs) KillAMatrix(bs, b);
        return 0;
    }
    // Every sum of squares from its own deviations (the design is complete and balanced):
    // the means of levels, cells, subjects and subject-by-level sets about the grand mean,
    // and the residuals of each error term. Never Σx² - G²/N: data far from zero cancel to
    // noise. Means are held as deviations from the grand mean (two passes).
    const double ad = (double)a, bd = (double)b, nd = (double)n;
    double origin = 0;
    for (long c = 0; c < cells; c++)
        for (long s = 0; s < n; s++) {
            sums[c] += columns[c][s];
            counts[c]++;
        }
    for (long c = 0; c < cells; c++) origin += sums[c];
    origin /= ad * bd * nd;
    // Deviations from the origin (x - origin exact) make every mean; then each is taken
    // less the grand mean.
    std::vector<double> subject(n, 0.0), levelA(a, 0.0), levelB(b, 0.0), cell(cells, 0.0);
    double grand = 0;
    for (long i = 0; i < a; i++)
        for (long j = 0; j < b; j++) {
            // Factor B runs fastest: cell (i, j) is column i·b + j, here and in the loops below.
            // With b = 3, level 1 of A and level 2 of B is column 5.
            const long c = i * b + j;
            for (long s = 0; s < n; s++) {
                const double d = columns[c][s] - origin;
                grand += d;
                cell[c] += d / nd;
                subject[s] += d / (ad * bd);
                levelA[i] += d / (bd * nd);
                levelB[j] += d / (ad * nd);
                as[i][s] += d / bd;
                bs[j][s] += d / ad;
            }
        }
    grand /= ad * bd * nd;
    for (double& v : cell) v -= grand;
    for (double& v : subject) v -= grand;
    for (double& v : levelA) v -= grand;
    for (double& v : levelB) v -= grand;
    for (long i = 0; i < a; i++)
        for (long s = 0; s < n; s++) as[i][s] -= grand;
    for (long j = 0; j < b; j++)
        for (long s = 0; s < n; s++) bs[j][s] -= grand;
    double ss[10] = {};
    for (long s = 0; s < n; s++) ss[0] += ad * bd * subject[s] * subject[s];
    for (long i = 0; i < a; i++) ss[2] += bd * nd * levelA[i] * levelA[i];
    for (long j = 0; j < b; j++) ss[3] += ad * nd * levelB[j] * levelB[j];
    for (long i = 0; i < a; i++)
        for (long j = 0; j < b; j++) {
            // An interaction is what remains of a joint mean once both single means are removed.
            // Since all of them are deviations from the grand mean, no term for it has to be added
            // back. The two error terms below follow the same pattern with subjects as the second
            // factor.
            const double e = cell[i * b + j] - levelA[i] - levelB[j];
            ss[4] += nd * e * e;
        }
    for (long i = 0; i < a; i++)
        for (long s = 0; s < n; s++) {
            const double e = as[i][s] - levelA[i] - subject[s];
            ss[5] += bd * e * e;
        }
    for (long j = 0; j < b; j++)
        for (long s = 0; s < n; s++) {
            const double e = bs[j][s] - levelB[j] - subject[s];
            ss[6] += ad * e * e;
        }
    for (long i = 0; i < a; i++)
        for (long j = 0; j < b; j++) {
            const long c = i * b + j;
            for (long s = 0; s < n; s++) {
                const double d = columns[c][s] - origin - grand;
                const double within = d - subject[s];
                // The three-way residual: the cell, A-by-subject and B-by-subject means are taken
                // off, and the three single means, by then removed twice, are put back once.
                // pooled leaves out only the cell and subject means, so its sum of squares equals
                // the three separate error terms together, up to rounding.
                const double three = d - cell[c] - as[i][s] - bs[j][s] + levelA[i] + levelB[j] + subject[s];
                const double pooled = d - cell[c] - subject[s];
                ss[1] += within * within;
                ss[7] += three * three;
                ss[8] += pooled * pooled;
                ss[9] += d * d;
            }
        }
    KillAMatrix(as, a);
    KillAMatrix(bs, b);

    // For a = 2, b = 3 and n = 5: 4, 25, 1, 2, 2, 4, 8, 8, 20, 29. The separate errors 4 + 8 + 8
    // make the pooled 20, and 4 + 25 makes the total 29. The order matches ss[], and the index
    // pairs in effects and errors depend on it.
    double df[10] = {nd - 1, nd * (ad * bd - 1), ad - 1, bd - 1, (ad - 1) * (bd - 1), (ad - 1) * (nd - 1),
                     (bd - 1) * (nd - 1), (ad - 1) * (bd - 1) * (nd - 1), (nd - 1) * (ad * bd - 1),
                     ad * bd * nd - 1};
    for (double& v : ss)
        if (v < 0) v = 0;
    for (int c = 0; c <= 5; c++)
        for (int r = 0; r <= 8; r++) table->at(c, r) = UNDEFINED_VALUE;
    double ms[9];
    for (int r = 0; r <= 9; r++) {
        table->at(1, r) = df[r];
        table->at(2, r) = ss[r];
    }
    for (int r = 0; r <= 8; r++) {
        // A factor with a single level has no degrees of freedom. Its mean square becomes
        // undefined here, and FRatio and FTest carry that through to F and p.
        ms[r] = df[r] != 0 ? ss[r] / df[r] : UNDEFINED_VALUE;
        table->at(3, r) = ms[r];
    }
    // Each effect is first tested against its own interaction with subjects (columns 4 and 5),
    // then against the single pooled error of row 8 (columns 6 and 7). The corrections below build
    // on the pooled F values.
    const int effects[3] = {2, 3, 4}, errors[3] = {5, 6, 7};
    for (int e = 0; e < 3; e++) {
        const double f = FRatio(ms[effects[e]], ms[errors[e]]);
        table->at(4, effects[e]) = f;
        table->at(5, effects[e]) = FTest(df[effects[e]], df[errors[e]], f);
    }
    double fPooled[5];
    for (int r : {0, 2, 3, 4}) {
        fPooled[r] = FRatio(ms[r], ms[8]);
        table->at(6, r) = fPooled[r];
        table->at(7, r) = FTest(df[r], df[8], fPooled[r]);
    }

    // The return value is not used: the undefined starting values remain wherever the call writes
    // nothing. It has to come after the realignment above, because it reads the first n rows of
    // each column as the same n subjects.
    double statistic = UNDEFINED_VALUE, critical = UNDEFINED_VALUE, gg = UNDEFINED_VALUE, hf = UNDEFINED_VALUE;
    GetBestInvariantSphericity_V_For2_Way(&statistic, &critical, columns, n, a, b, alphaSphericity, &gg, &hf);
    double* k = corrections->cell;
    k[0] = statistic;
    k[1] = critical;
    k[2] = gg;
    k[3] = hf;
    // e runs over A, B and their interaction, and every quantity takes three neighbouring cells in
    // that order. Epsilon multiplies both the effect's and the pooled error's degrees of freedom
    // while F stays as it was: gg = 0.8 turns 2 and 20 into 1.6 and 16.
    for (int e = 0; e < 3; e++) {
        const int r = effects[e];
        k[4 + e] = fPooled[r];
        k[7 + e] = FCrit(alphaF, df[r], df[8]);
        k[10 + e] = table->at(7, r);
        k[13 + e] = gg != UNDEFINED_VALUE ? gg * df[r] : UNDEFINED_VALUE;
        k[21 + e] = gg != UNDEFINED_VALUE ? FCrit(alphaF, gg * df[r], gg * df[8]) : UNDEFINED_VALUE;
        k[24 + e] = gg != UNDEFINED_VALUE ? FTest(gg * df[r], gg * df[8], fPooled[r]) : UNDEFINED_VALUE;
        const bool hfDefined = hf != UNDEFINED_VALUE;
        k[17 + e] = hfDefined && hf <= 1 ? hf * df[r] : UNDEFINED_VALUE;
        k[27 + e] = hfDefined ? FCrit(alphaF, hf * df[r], hf * df[8]) : UNDEFINED_VALUE;
        k[30 + e] = hfDefined ? FTest(hf * df[r], hf * df[8], fPooled[r]) : UNDEFINED_VALUE;
    }
    k[16] = gg != UNDEFINED_VALUE ? gg * df[8] : UNDEFINED_VALUE;
    k[20] = hf != UNDEFINED_VALUE && hf <= 1 ? hf * df[8] : UNDEFINED_VALUE;
    GetOmegasForTwoWayWithinAnova(a, b, n, fPooled[2], fPooled[3], fPooled[4], &k[35], &k[36], &k[37]);

    // Handed over only on success, unlike in the mixed design. The caller then frees both arrays,
    // each with one entry per cell in column order.
    if (cellSums) *cellSums = sums;
    else delete[] sums;
    if (cellCounts) *cellCounts = counts;
    else delete[] counts;
    return 1;
}
