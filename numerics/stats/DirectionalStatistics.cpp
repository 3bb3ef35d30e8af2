/*
 * Reduces raw observations to summaries in two independent routines. One adds angles as unit
 * vectors and reads direction and spread from the resultant. The other filters survival
 * observations by group and status into the caller's matrix, sorts them by time, counts those at
 * risk and then merges equal times. Those steps must keep their order, since the counts rely on
 * one sorted column per observation.
 */
#include "numerics/stats/DirectionalStatistics.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/matrix/MatrixClasses.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

int CalculateDirectionalStatistics(const double* angles, long n, double* circularVariance, double* meanDirection)
{
    bool bad = !angles || n < 1;
    // Negated range test, so that a NaN, which fails both comparisons, is rejected too.
    for (long i = 0; !bad && i < n; i++)
        if (!(angles[i] >= 0 && angles[i] <= 360)) bad = true;
    if (bad) {
        if (circularVariance) *circularVariance = -1;
        if (meanDirection) *meanDirection = -1;
        return 0;
    }
    double x = 0, y = 0, s = 0;
    for (long i = 0; i < n; i++) {
        x += COS_DEG(angles[i]);
        y += std::sin(angles[i] * 0.00555555556 * 3.141592653589793);
        s += angles[i];
    }
    double mean;
    if (std::fabs(x) >= 1e-8) {
        mean = std::atan2(y, x) / 6.283185307179586 * 360.0;
    } else {
        const double arithmetic = s / (double)n;
        mean = std::fabs(arithmetic - 90) <= std::fabs(arithmetic - 270) ? 90 : 270;
    }
    if (meanDirection) *meanDirection = mean;
    // The resultant's length over n is 1 for identical angles, giving variance 0. For 0 and 90
    // both sums are 1, so the variance is 1 - 1.4142 / 2, about 0.293.
    if (circularVariance) *circularVariance = 1 - std::sqrt(x * x + y * y) / (double)n;
    return 1;
}

long PopulateKaplanMeierMatrix(Bx_Matrix* matrix, long capacity, long n, const double* times,
                               const char* eventLabel, const char* censorLabel,
                               SearchableBxNamedObjectList* statuses, SearchableBxNamedObjectList* groups,
                               const char* groupName, SearchableBxNamedObjectList* names, long extraAtRisk)
{
    if (!matrix || !matrix->rowArrays || matrix->rows < 4 || n < 0 || !times || !statuses) return 0;
    void** tags = new (std::nothrow) void*[n + 2]();
    if (!tags) return 0;
    // Earlier returns leave the matrix as it was; from here on a return of 0 leaves it with the
    // new tags and possibly some filled columns.
    delete[] matrix->columnTags;
    matrix->columnTags = tags;

    double** m = matrix->rowArrays;
    // Up to capacity + 1 columns, but never past the columns the matrix really has.
    const long limit = capacity + 1 < matrix->columns ? capacity + 1 : matrix->columns;
    long filled = 0;
    long others = 0;
    const bool byGroup = groups && groupName;
    for (long i = 0; i < n; i++) {
        if (byGroup) {
            const char* g = i < groups->Howmany() ? groups->GetPointerToTextAbsolutePos((int32_t)i) : nullptr;
            if (!g || std::strcmp(g, groupName) != 0) continue;
        }
        const char* status = i < statuses->Howmany() ? statuses->GetPointerToTextAbsolutePos((int32_t)i) : nullptr;
        if (!status) continue;
        double events, censored;
        if (eventLabel && std::strcmp(status, eventLabel) == 0) {
            events = 1;
            censored = 0;
        } else if (censorLabel && std::strcmp(status, censorLabel) == 0) {
            events = 0;
            censored = 1;
        } else {
            // An unrecognised status gets no column but raises every at-risk count below; a
            // missing status was dropped uncounted.
            others++;
            continue;
        }
        if (filled >= limit) return 0;
        m[0][filled] = times[i];
        m[2][filled] = censored;
        m[3][filled] = events;
        tags[filled] =
            names && i < names->Howmany() ? (void*)names->GetPointerToTextAbsolutePos((int32_t)i) : nullptr;
        filled++;
    }
    // Tested before equal times merge, so three observations at one time pass and the result is 1.
    if (filled < 3) return 0;

    // Columns ordered by time; rows 0, 2, 3 and the tags move together.
    std::vector<int32_t> index(filled);
    // Copies, because writing the sorted order straight into the rows would overwrite values still
    // to be read.
    std::vector<double> t(m[0], m[0] + filled), c(m[2], m[2] + filled), e(m[3], m[3] + filled);
    std::vector<void*> tg(tags, tags + filled);
    SortDPFVectorIndex(t.data(), index.data(), (int32_t)filled);
    for (long l = 0; l < filled; l++) {
        m[0][l] = t[index[l]];
        m[2][l] = c[index[l]];
        m[3][l] = e[index[l]];
        tags[l] = tg[index[l]];
    }
    const long add = extraAtRisk + others;
    // Set before merging, so that a run's first column keeps the number at risk as its time is
    // reached. Times 2, 5, 5, 7 with nothing added give 4, 3, 2, 1, and after merging 4, 3, 1.
    for (long l = 0; l < filled; l++) m[1][l] = (double)(filled - l) + (add > 0 ? (double)add : 0.0);

    // Equal times merge into the first column of their run; the later columns, and their
    // tags, are removed by the same moves so that every tag still names its column.
    long distinct = 0;
    long first = -1;
    for (long l = 0; l < filled; l++) {
        if (first >= 0 && m[0][l] == m[0][first]) {
            m[2][first] += m[2][l];
            m[3][first] += m[3][l];
            continue;
        }
        first = distinct;
        if (distinct != l) {
            // distinct never passes l, so this move overwrites no column still to be read.
            for (int r = 0; r < 4; r++) m[r][distinct] = m[r][l];
            tags[distinct] = tags[l];
        }
        distinct++;
    }
    for (long l = distinct; l < filled; l++) {
        for (int r = 0; r < 4; r++) m[r][l] = UNDEFINED_VALUE;
        tags[l] = nullptr;
    }
    return distinct;
}
