/*
 * Builds observation records from raw arrays or a matrix, turns their codes into dense indices and
 * splits the spread of the values into sums of squares. The usual path is to create the records,
 * renumber levels and blocks, which rewrites the array in place and returns the counts, and hand
 * those counts to an analysis. Levels, and blocks where an analysis reads them, serve directly as
 * array indices, so their ranges are checked first. The analyses sum values less an origin near
 * their mean, so data far from zero keeps the digits of its spread. A null output pointer of an
 * analysis skips that result.
 */
#include "numerics/anova/DataRecords.h"

#include "foundation/numeric/UndefinedValue.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

// Guards the vectors of a entries that callers index by level; an empty range (n <= 0) passes.
bool LevelsInRange(const LineOfData* r, long n, long a)
{
    for (long i = 0; i < n; i++)
        if (r[i].level < 0 || r[i].level >= a) return false;
    return true;
}

// A record made without blocks carries -1 and fails here, so the routines that read blocks refuse
// it until the blocks are renumbered.
bool BlocksInRange(const LineOfData* r, long n, long b)
{
    for (long i = 0; i < n; i++)
        if (r[i].block < 0 || r[i].block >= b) return false;
    return true;
}

// Replaces each code by its position in the list of codes met so far and returns the length of
// that list. Levels 7, 3, 7 become 0, 1, 0 and the answer is 2. The original codes are lost, but a
// second run changes nothing, since the codes then already appear in the order 0, 1, ...
long Renumber(LineOfData* records, long n, bool blocks)
{
    if (!records || n <= 0) return 0;
    std::vector<int32_t> codes;
    for (long i = 0; i < n; i++) {
        // A reference, so that the assignment at the end of the loop body rewrites the record
        // itself.
        int32_t& code = blocks ? records[i].block : records[i].level;
        // A linear search: the cost grows with n times the number of distinct codes.
        size_t pos = 0;
        while (pos < codes.size() && codes[pos] != code) pos++;
        if (pos == codes.size()) codes.push_back(code);
        code = (int32_t)pos;
    }
    return (long)codes.size();
}

// Rounds to the nearest whole number, halves upward: 2.5 gives 3 and -2.5 gives -2. The floor
// matters below zero, where a bare cast would cut toward zero: -1.2 gives -1, not 0.
int32_t Code(double v) { return (int32_t)std::floor(v + 0.5); }

}  // namespace

LineOfData* CreateDataRecords(const double* levelsD, const long* levelsL, const double* blocksD,
                              const long* blocksL, const double* values, long n)
{
    // The two null tests are equal when both level arrays are given or neither is; either case is
    // refused.
    if (n <= 1 || !values || (levelsD != nullptr) == (levelsL != nullptr)) return nullptr;
    LineOfData* r = new (std::nothrow) LineOfData[n];
    if (!r) return nullptr;
    for (long i = 0; i < n; i++) {
        r[i].level = levelsD ? Code(levelsD[i]) : (int32_t)levelsL[i];
        // Double block codes take precedence over long ones.
        r[i].block = blocksD ? Code(blocksD[i]) : blocksL ? (int32_t)blocksL[i] : -1;
        r[i].value = values[i];
    }
    return r;
}

LineOfData* CreateDataRecords(double** columns, long columnCount, int layout, long* rows)
{
    if (!rows || !columns || *rows <= 1 || columnCount < 1) return nullptr;
    const long rowCount = *rows;
    // A first pass counts the defined cells, so that the array is allocated at its exact size, and
    // finds a null column before anything is allocated. On every null return *rows keeps its entry
    // value.
    long defined = 0;
    for (long c = 0; c < columnCount; c++) {
        if (!columns[c]) return nullptr;
        for (long r = 0; r < rowCount; r++)
            if (columns[c][r] != UNDEFINED_VALUE) defined++;
    }
    if (defined <= 3) return nullptr;
    LineOfData* out = new (std::nothrow) LineOfData[defined];
    if (!out) return nullptr;
    long k = 0;
    if (layout == 1) {
        for (long c = 0; c < columnCount; c++) {
            // The running number counts defined cells only, so it is not the row index: a column
            // 5, undefined, 7 gives blocks 0 and 1.
            int32_t running = 0;
            for (long r = 0; r < rowCount; r++)
                if (columns[c][r] != UNDEFINED_VALUE) out[k++] = {(int32_t)c, running++, columns[c][r]};
        }
    } else {
        // Here a row without defined cells yields no record, which leaves a gap in the levels
        // until they are renumbered.
        for (long r = 0; r < rowCount; r++) {
            int32_t running = 0;
            for (long c = 0; c < columnCount; c++)
                if (columns[c][r] != UNDEFINED_VALUE) out[k++] = {(int32_t)r, running++, columns[c][r]};
        }
    }
    *rows = defined;
    return out;
}

long OrderAnovaRecord(LineOfData*, long n) { return n <= 0 ? 0 : n; }

long GetTheUniqueNumberOfTreatments(LineOfData* records, long n) { return Renumber(records, n, false); }

long GetTheUniqueNumberOfReplicates(LineOfData* records, long n) { return Renumber(records, n, true); }

int TheDataRecIsBalanced(const LineOfData* records, long n, long a, long b)
{
    if (!records || a <= 0 || b <= 0 || !LevelsInRange(records, n, a) || !BlocksInRange(records, n, b)) return 0;
    // One counter per cell, row by row: with b = 3, level 1 and block 2 fall on index 1 * 3 + 2 =
    // 5. The range checks above keep that index inside the vector.
    std::vector<long> counts(a * b, 0);
    for (long i = 0; i < n; i++) counts[records[i].level * b + records[i].block]++;
    for (long c : counts)
        if (c != counts[0]) return 0;
    return 1;
}

// Works in passes: a first mean as origin, group means about it, a correction of those means, then
// the squares. For level 0 with 1, 3 and level 1 with 5, 7 the origin is 4 and the means are -2
// and 2 about it, so between is 2 * 4 + 2 * 4 = 16 and within is 1 + 1 + 1 + 1 = 4.
int AnovaOneWay(const LineOfData* records, long n, long a, double* ssWithin, double* ssBetween, double* residuals,
                double* levelMeans, long* levelCounts, double* grandMean)
{
    if (!records || n <= 1 || a <= 0 || !LevelsInRange(records, n, a)) return 0;
    std::vector<double> sums(a, 0.0), means(a, 0.0), corrections(a, 0.0);
    std::vector<long> counts(a, 0);
    double total = 0;
    for (long i = 0; i < n; i++) {
        counts[records[i].level]++;
        total += records[i].value;
    }
    // Means by two passes, as deviations from the first grand mean so that the differences
    // of means keep the digits of the spread; the sums of squares from their own
    // deviations: never Σx² - T²/n, and the within sum as the residuals' own sum rather
    // than total less between.
    const double origin = total / (double)n;
    double grand = 0;
    for (long i = 0; i < n; i++) {
        sums[records[i].level] += records[i].value - origin;
        grand += records[i].value - origin;
    }
    grand /= (double)n;
    // The 0 for an empty level only avoids a division by zero; it enters no sum and becomes the
    // undefined value further down.
    for (long l = 0; l < a; l++) means[l] = counts[l] > 0 ? sums[l] / (double)counts[l] : 0.0;
    // Deviations from an exact mean add up to 0, so whatever they add up to here is rounding
    // error; its average is added to each mean.
    double grandCorrection = 0;
    for (long i = 0; i < n; i++) {
        const double d = records[i].value - origin;
        corrections[records[i].level] += d - means[records[i].level];
        grandCorrection += d - grand;
    }
    grand += grandCorrection / (double)n;
    double between = 0, within = 0;
    for (long l = 0; l < a; l++)
        if (counts[l] > 0) {
            means[l] += corrections[l] / (double)counts[l];
            between += (double)counts[l] * (means[l] - grand) * (means[l] - grand);
        }
    for (long i = 0; i < n; i++) {
        // Value and mean are both taken about the origin, so the residual is the same as on the
        // original scale.
        const double r = (records[i].value - origin) - means[records[i].level];
        within += r * r;
        if (residuals) residuals[i] = r;
    }
    // The origin may be added back only now: the squares and residuals above need the means as
    // deviations from it.
    for (long l = 0; l < a; l++) means[l] = counts[l] > 0 ? origin + means[l] : UNDEFINED_VALUE;
    grand += origin;
    for (long l = 0; l < a; l++) {
        if (levelMeans) levelMeans[l] = means[l];
        if (levelCounts) levelCounts[l] = counts[l];
    }
    if (ssBetween) *ssBetween = between;
    if (ssWithin) *ssWithin = within;
    if (grandMean) *grandMean = grand;
    return 1;
}

int AnovaTwoWay(const LineOfData* records, long n, long a, double* ssBlocks, double* ssError,
                double* ssTreatments, double* residuals, double* blockMeans, double* levelMeans,
                double* grandMean)
{
    if (!records || n <= 1 || a <= 0 || n / a < 1) return 0;
    const long b = n / a;
    // Unbalanced data would give wrong sums silently: refuse it.
    if (n % a != 0 || !LevelsInRange(records, n, a) || !BlocksInRange(records, n, b)) return 0;
    // Sums of the values less an origin (their first mean; x - origin is exact): means of
    // data near 10¹² held as doubles would have lost the digits the squares are made of.
    double origin = 0;
    for (long i = 0; i < n; i++) origin += records[i].value;
    origin /= (double)n;
    std::vector<double> levelSums(a, 0.0), blockSums(b, 0.0);
    std::vector<long> levelCounts(a, 0), blockCounts(b, 0);
    double total = 0;
    for (long i = 0; i < n; i++) {
        const double d = records[i].value - origin;
        levelSums[records[i].level] += d;
        blockSums[records[i].block] += d;
        levelCounts[records[i].level]++;
        blockCounts[records[i].block]++;
        total += d;
    }
    // These counts justify the single divisors b and a below. They are tested before any output is
    // written, so a refusal leaves the caller's variables untouched.
    for (long l = 0; l < a; l++)
        if (levelCounts[l] != b) return 0;
    for (long j = 0; j < b; j++)
        if (blockCounts[j] != a) return 0;
    const double grand = total / (double)n;
    double treatments = 0, blocks = 0, error = 0;
    for (long l = 0; l < a; l++) {
        // From here on levelSums, and blockSums likewise below, hold means rather than sums.
        levelSums[l] /= (double)b;
        treatments += (levelSums[l] - grand) * (levelSums[l] - grand);
    }
    for (long j = 0; j < b; j++) {
        blockSums[j] /= (double)a;
        blocks += (blockSums[j] - grand) * (blockSums[j] - grand);
    }
    for (long i = 0; i < n; i++) {
        const double d = records[i].value - origin;
        const double r = d - (levelSums[records[i].level] + blockSums[records[i].block] - grand);
        error += r * r;
        if (residuals) residuals[i] = r;
    }
    for (long l = 0; l < a; l++)
        if (levelMeans) levelMeans[l] = origin + levelSums[l];
    for (long j = 0; j < b; j++)
        if (blockMeans) blockMeans[j] = origin + blockSums[j];
    // Each squared deviation of a level mean stands for b records, and each of a block mean for a
    // records.
    if (ssTreatments) *ssTreatments = (double)b * treatments;
    if (ssBlocks) *ssBlocks = (double)a * blocks;
    if (ssError) *ssError = error;
    if (grandMean) *grandMean = origin + grand;
    return 1;
}

// Separates the interaction from the error. Cell means 1, 3, 5, 9 with two records each, 1 below
// and 1 above, leave squares of 10 about the additive fit; the interaction takes 2 * 4 * 0.25 = 2
// of them and the error keeps 8.
int AnovaTwoWayNew(const LineOfData* records, long n, long a, long b, double* ssB, double* ssError, double* ssA,
                   double* ssAB, double* residuals, double* bMeans, double* aMeans, double* grandMean)
{
    if (!records || n <= 1 || a <= 0 || b <= 0 || n / (a * b) < 1) return 0;
    if (!LevelsInRange(records, n, a) || !BlocksInRange(records, n, b)) return 0;
    // Replicates per cell, by whole division before the cast. The cell sums are all divided by
    // this one number, so every cell must hold r records; TheDataRecIsBalanced answers that
    // beforehand.
    const double r = (double)(n / (a * b));
    // Sums of the values less an origin, as in AnovaTwoWay.
    double origin = 0;
    for (long i = 0; i < n; i++) origin += records[i].value;
    origin /= (double)n;
    std::vector<double> aSum(a, 0.0), bSum(b, 0.0), cell(a * b, 0.0);
    std::vector<long> aCount(a, 0), bCount(b, 0);
    double total = 0;
    for (long i = 0; i < n; i++) {
        const LineOfData& d = records[i];
        const double x = d.value - origin;
        aSum[d.level] += x;
        bSum[d.block] += x;
        aCount[d.level]++;
        bCount[d.block]++;
        cell[d.level * b + d.block] += x;
        total += x;
    }
    const double grand = total / (double)n;
    double sA = 0, sB = 0;
    for (long i = 0; i < a; i++) {
        // A level without records takes the grand mean and has weight 0, so it adds nothing to the
        // sum.
        aSum[i] = aCount[i] > 0 ? aSum[i] / (double)aCount[i] : grand;
        sA += (double)aCount[i] * (aSum[i] - grand) * (aSum[i] - grand);
    }
    for (long j = 0; j < b; j++) {
        bSum[j] = bCount[j] > 0 ? bSum[j] / (double)bCount[j] : grand;
        sB += (double)bCount[j] * (bSum[j] - grand) * (bSum[j] - grand);
    }
    double s = 0, ab = 0;
    for (long i = 0; i < n; i++) {
        const LineOfData& d = records[i];
        // The fit has no interaction term, so the residuals handed out still contain the
        // interaction, and their squares add up to s, not to ssError.
        const double res = (d.value - origin) - (aSum[d.level] + bSum[d.block] - grand);
        s += res * res;
        if (residuals) residuals[i] = res;
    }
    for (long i = 0; i < a; i++)
        for (long j = 0; j < b; j++) {
            // Cell mean less what the two factors explain; all terms are about the same origin,
            // which cancels out.
            const double dev = cell[i * b + j] / r - aSum[i] - bSum[j] + grand;
            ab += r * dev * dev;
        }
    for (long i = 0; i < a; i++)
        if (aMeans) aMeans[i] = origin + aSum[i];
    for (long j = 0; j < b; j++)
        if (bMeans) bMeans[j] = origin + bSum[j];
    if (ssA) *ssA = sA;
    if (ssB) *ssB = sB;
    if (ssAB) *ssAB = ab;
    // With one record per cell s and ab measure the same deviations, so nothing but rounding is
    // left for the error.
    if (ssError) *ssError = s - ab;
    if (grandMean) *grandMean = origin + grand;
    return 1;
}

// The block member is never read: a record's block is its position among the records of its level.
// Reordering the array can therefore change the blocks and the result.
int AnovaTwoWayNoReplicates(const LineOfData* records, long n, long a, double* ssBlocks, double* ssTreatments,
                            double* ssError, double* ssTotal, long* dfBlocks, long* dfTreatments, long* dfError,
                            long* dfTotal, double* msBlocks, double* msTreatments, double* msError,
                            double* fBlocks, double* fTreatments)
{
    if (!records || n <= 1 || a <= 0 || !LevelsInRange(records, n, a)) return 0;
    std::vector<long> counts(a, 0);
    for (long i = 0; i < n; i++) counts[records[i].level]++;
    const long b = counts[0];
    for (long c : counts)
        if (c != 0 && c != b) return 0;
    if (b < 1) return 0;
    // Levels' first b records are its blocks 0..b-1. Every sum of squares from its own
    // deviations, about a first grand mean g (the means below are deviations from it):
    // never Σx² - T²/(ab), which cancels to noise for data far from zero.
    std::vector<double> levelMeans(a, 0.0), blockMeans(b, 0.0);
    // Records met so far per level; the value before the increment is the block number of the
    // current record.
    std::vector<long> taken(a, 0);
    const double ad = (double)a, bd = (double)b;
    double g = 0, used = 0;
    for (long i = 0; i < n; i++) {
        const LineOfData& d = records[i];
        if (taken[d.level]++ < b) g += d.value, used++;
    }
    g /= used;
    // Each walk over the records must start from zero counts; otherwise the block numbers would
    // run on from b and the records would be skipped.
    std::fill(taken.begin(), taken.end(), 0);
    double grand = 0;
    for (long i = 0; i < n; i++) {
        const LineOfData& d = records[i];
        const long blk = taken[d.level]++;
        if (blk >= b) continue;
        const double x = d.value - g;
        // Each value adds its share already divided, so these sums end as means and need no later
        // division.
        levelMeans[d.level] += x / bd;
        blockMeans[blk] += x / ad;
        grand += x / (ad * bd);
    }
    double blocks = 0, treatments = 0, error = 0, totalSS = 0;
    for (double m : blockMeans) blocks += ad * (m - grand) * (m - grand);
    for (long l = 0; l < a; l++)
        if (counts[l] > 0) treatments += bd * (levelMeans[l] - grand) * (levelMeans[l] - grand);
    std::fill(taken.begin(), taken.end(), 0);
    for (long i = 0; i < n; i++) {
        const LineOfData& d = records[i];
        const long blk = taken[d.level]++;
        if (blk >= b) continue;
        const double x = d.value - g;
        const double e = x - levelMeans[d.level] - blockMeans[blk] + grand;
        error += e * e;
        // The total is summed from its own deviations, independently of the three parts.
        totalSS += (x - grand) * (x - grand);
    }
    // With a = 3 and b = 4 these are 3, 2, 6 and 11, the first three adding up to the last.
    const long dfb = b - 1, dft = a - 1, dfe = (a - 1) * (b - 1), dftot = a * b - 1;
    const double U = UNDEFINED_VALUE;
    const double msb = dfb > 0 ? blocks / dfb : U, mst = dft > 0 ? treatments / dft : U;
    const double mse = dfe > 0 ? error / dfe : U;
    // Passes the undefined value on and refuses a zero error. With a single block, dfb and dfe are
    // 0, so msError is undefined and both F values are too, even though msTreatments may exist.
    auto ratio = [U](double num, double den) { return num != U && den != U && den != 0 ? num / den : U; };
    if (ssBlocks) *ssBlocks = blocks;
    if (ssTreatments) *ssTreatments = treatments;
    if (ssError) *ssError = error;
    if (ssTotal) *ssTotal = totalSS;
    if (dfBlocks) *dfBlocks = dfb;
    if (dfTreatments) *dfTreatments = dft;
    if (dfError) *dfError = dfe;
    if (dfTotal) *dfTotal = dftot;
    if (msBlocks) *msBlocks = msb;
    if (msTreatments) *msTreatments = mst;
    if (msError) *msError = mse;
    if (fBlocks) *fBlocks = ratio(msb, mse);
    if (fTreatments) *fTreatments = ratio(mst, mse);
    return 1;
}
