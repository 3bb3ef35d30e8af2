/*
 * Supplies critical values for sphericity, Dunnett, signed-rank, correlation, Mann-Whitney and
 * Kolmogorov tests, plus omega effect sizes for two-way ANOVA. Most lookups turn a significance
 * code into a table and a sample size into a position, then switch to a constant over the root of
 * n, or to interpolation, where the table has no entry. Failure is reported in two ways: the
 * sphericity functions answer UNDEFINED_VALUE, while most rank and correlation lookups answer -1.
 * Callers must test for the right one. The level codes also differ between functions, so a code
 * can't be passed from one to another unchanged.
 */
#include "numerics/tables/CriticalValueTables.h"

#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/tables/DunnettDistribution.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <cmath>

namespace {

#include "numerics/tables/DunnettTables.inc"
#include "numerics/tables/MannWhitneyTables.inc"
#include "numerics/tables/SphericityTables.inc"

// Indexed by n - 1, for n = 1 to 50. An entry of -1 means the sample is too small for that level,
// while 0 is a genuine critical value: n = 5 gives 0 at 0.10 but -1 at 0.05. Callers must
// therefore test for a negative result, not for zero.
constexpr double kWilcoxon10[50] = {-1, -1, -1, -1, 0, 2, 3, 5, 8, 10, 13, 17, 21, 25, 30, 35, 41,
                                    47, 53, 60, 67, 75, 83, 91, 100, 110, 119, 130, 140, 151, 163, 175, 187, 200,
                                    213, 227, 241, 256, 271, 286, 302, 319, 336, 353, 371, 389, 407, 426, 446, 466};
constexpr double kWilcoxon05[50] = {-1, -1, -1, -1, -1, 0, 2, 3, 5, 8, 10, 13, 17, 21, 25, 29, 34,
                                    40, 46, 52, 58, 65, 73, 81, 89, 98, 107, 116, 126, 137, 147, 159, 170, 182,
                                    195, 208, 221, 235, 249, 264, 279, 294, 310, 327, 343, 361, 378, 396, 415, 434};
constexpr double kWilcoxon02[50] = {-1, -1, -1, -1, -1, -1, 0, 1, 3, 5, 7, 9, 12, 15, 19, 23, 27,
                                    32, 37, 43, 49, 55, 62, 69, 76, 84, 92, 101, 110, 120, 130, 140, 151, 162,
                                    173, 185, 198, 211, 224, 238, 252, 266, 281, 296, 312, 328, 345, 362, 379, 397};
constexpr double kWilcoxon01[50] = {-1, -1, -1, -1, -1, -1, -1, 0, 1, 3, 5, 7, 9, 12, 15, 19, 23,
                                    27, 32, 37, 42, 48, 54, 61, 68, 75, 83, 91, 100, 109, 118, 128, 138, 148,
                                    159, 171, 182, 194, 207, 220, 233, 247, 261, 276, 291, 307, 322, 339, 355, 373};

// Degrees of freedom for the four Pearson arrays below, matched by position. The steps widen after
// 30, so a value has to be found through its key and not by arithmetic on df. Keys must stay in
// increasing order, and an added key needs an entry in each array as well as a new count in the
// lookup call.
constexpr double kPearsonKeys[39] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                     21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};
constexpr double kPearson10[39] = {0.988, 0.9,   0.805, 0.729, 0.669, 0.622, 0.582, 0.549, 0.521, 0.497,
                                   0.476, 0.458, 0.441, 0.426, 0.412, 0.4,   0.389, 0.378, 0.369, 0.36,
                                   0.352, 0.344, 0.337, 0.33,  0.323, 0.317, 0.311, 0.306, 0.301, 0.296,
                                   0.275, 0.257, 0.243, 0.231, 0.211, 0.195, 0.183, 0.173, 0.164};
constexpr double kPearson05[39] = {0.997, 0.95,  0.878, 0.811, 0.754, 0.707, 0.666, 0.632, 0.602, 0.576,
                                   0.553, 0.532, 0.514, 0.497, 0.482, 0.468, 0.456, 0.444, 0.433, 0.423,
                                   0.413, 0.404, 0.396, 0.388, 0.381, 0.374, 0.367, 0.361, 0.355, 0.349,
                                   0.325, 0.304, 0.288, 0.273, 0.25,  0.232, 0.217, 0.205, 0.195};
constexpr double kPearson02[39] = {0.9995, 0.98,  0.934, 0.882, 0.833, 0.789, 0.75,  0.716, 0.685, 0.658,
                                   0.634,  0.612, 0.592, 0.574, 0.558, 0.542, 0.528, 0.516, 0.503, 0.492,
                                   0.482,  0.472, 0.462, 0.453, 0.445, 0.437, 0.43,  0.423, 0.416, 0.409,
                                   0.381,  0.358, 0.338, 0.322, 0.295, 0.274, 0.256, 0.242, 0.23};
constexpr double kPearson01[39] = {0.9999, 0.99,  0.959, 0.917, 0.874, 0.834, 0.798, 0.765, 0.735, 0.708,
                                   0.684,  0.661, 0.641, 0.623, 0.606, 0.59,  0.575, 0.561, 0.549, 0.537,
                                   0.526,  0.515, 0.505, 0.496, 0.487, 0.479, 0.471, 0.463, 0.456, 0.449,
                                   0.418,  0.393, 0.372, 0.354, 0.325, 0.302, 0.283, 0.267, 0.254};

// Sample sizes for the Spearman arrays, matched by position in the same way as the Pearson keys,
// but starting at 4.
constexpr double kSpearmanKeys[36] = {4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                      22, 23, 24, 25, 26, 27, 28, 29, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};
constexpr double kSpearman10[36] = {1,     0.9,   0.829, 0.714, 0.643, 0.6,   0.564, 0.536, 0.503,
                                    0.484, 0.464, 0.443, 0.429, 0.414, 0.401, 0.391, 0.38,  0.37,
                                    0.361, 0.353, 0.344, 0.337, 0.331, 0.324, 0.317, 0.312, 0.306,
                                    0.283, 0.264, 0.248, 0.235, 0.214, 0.197, 0.185, 0.174, 0.165};
// The -1 entries here and in the next two arrays mark levels that n = 4 or 5 can't reach.
// GetCriticalValueForSpearmansRho rejects exactly these cases before its lookup, so its test and
// these entries must be changed together.
constexpr double kSpearman05[36] = {-1,    1,     0.886, 0.786, 0.738, 0.7,   0.648, 0.618, 0.587,
                                    0.56,  0.538, 0.521, 0.503, 0.485, 0.472, 0.46,  0.447, 0.435,
                                    0.425, 0.415, 0.406, 0.398, 0.39,  0.382, 0.375, 0.368, 0.362,
                                    0.335, 0.313, 0.294, 0.279, 0.255, 0.235, 0.22,  0.207, 0.197};
constexpr double kSpearman02[36] = {-1,    1,     0.943, 0.893, 0.833, 0.783, 0.745, 0.709, 0.671,
                                    0.648, 0.622, 0.604, 0.582, 0.566, 0.55,  0.535, 0.52,  0.508,
                                    0.496, 0.486, 0.476, 0.466, 0.457, 0.448, 0.44,  0.433, 0.425,
                                    0.394, 0.368, 0.347, 0.329, 0.3,   0.278, 0.26,  0.245, 0.233};
constexpr double kSpearman01[36] = {-1,    -1,    1,     0.929, 0.881, 0.833, 0.794, 0.755, 0.727,
                                    0.703, 0.675, 0.654, 0.635, 0.615, 0.6,   0.584, 0.57,  0.556,
                                    0.544, 0.532, 0.521, 0.511, 0.501, 0.491, 0.483, 0.475, 0.467,
                                    0.433, 0.405, 0.382, 0.363, 0.331, 0.307, 0.287, 0.271, 0.257};

// Indexed by n - 1, for n = 1 to 40; larger samples use the root formula in
// Kolmogorov_Two_Tail_CV.
constexpr double kKolmogorov10[40] = {0.95,  0.776, 0.636, 0.565, 0.509, 0.468, 0.436, 0.41,  0.387, 0.369,
                                      0.352, 0.338, 0.325, 0.314, 0.304, 0.295, 0.286, 0.279, 0.271, 0.265,
                                      0.259, 0.253, 0.247, 0.242, 0.238, 0.233, 0.229, 0.225, 0.221, 0.218,
                                      0.214, 0.211, 0.208, 0.205, 0.202, 0.199, 0.196, 0.194, 0.191, 0.189};
constexpr double kKolmogorov05[40] = {0.975, 0.842, 0.708, 0.624, 0.563, 0.519, 0.483, 0.454, 0.43,  0.409,
                                      0.391, 0.375, 0.361, 0.349, 0.338, 0.327, 0.318, 0.309, 0.301, 0.294,
                                      0.287, 0.281, 0.275, 0.269, 0.264, 0.259, 0.254, 0.25,  0.246, 0.242,
                                      0.238, 0.234, 0.231, 0.227, 0.224, 0.221, 0.218, 0.215, 0.213, 0.21};
constexpr double kKolmogorov02[40] = {0.99,  0.9,   0.785, 0.689, 0.627, 0.577, 0.538, 0.507, 0.48,  0.457,
                                      0.437, 0.419, 0.404, 0.39,  0.377, 0.366, 0.355, 0.346, 0.337, 0.329,
                                      0.321, 0.314, 0.307, 0.301, 0.295, 0.29,  0.284, 0.279, 0.275, 0.27,
                                      0.266, 0.262, 0.258, 0.254, 0.251, 0.247, 0.244, 0.241, 0.238, 0.235};
constexpr double kKolmogorov01[40] = {0.995, 0.929, 0.829, 0.734, 0.669, 0.617, 0.576, 0.542, 0.513, 0.489,
                                      0.468, 0.449, 0.432, 0.418, 0.404, 0.392, 0.381, 0.371, 0.361, 0.352,
                                      0.344, 0.337, 0.33,  0.323, 0.317, 0.311, 0.305, 0.3,   0.295, 0.29,
                                      0.285, 0.281, 0.277, 0.273, 0.269, 0.265, 0.262, 0.258, 0.255, 0.252};

// Indexed by n - 4 (n = 4 to 40).
// n = 12 and 13 of the 0.20 row read 0.303 and 0.308 (20/66 and 24/78), as the exact null
// distribution of S gives; the two had been transposed.
constexpr double kKendall20[37] = {1,     0.8,   0.6,   0.524, 0.429, 0.389, 0.378, 0.345, 0.303, 0.308,
                                   0.275, 0.276, 0.25,  0.25,  0.242, 0.228, 0.221, 0.21,  0.203, 0.202,
                                   0.196, 0.193, 0.188, 0.179, 0.18,  0.172, 0.172, 0.166, 0.165, 0.163,
                                   0.159, 0.156, 0.152, 0.15,  0.149, 0.147, 0.144};
constexpr double kKendall10[37] = {1,     0.8,   0.733, 0.619, 0.571, 0.5,   0.467, 0.418, 0.394, 0.359,
                                   0.363, 0.333, 0.317, 0.309, 0.294, 0.287, 0.274, 0.267, 0.264, 0.257,
                                   0.246, 0.24,  0.237, 0.231, 0.228, 0.222, 0.218, 0.213, 0.21,  0.205,
                                   0.201, 0.197, 0.194, 0.192, 0.189, 0.188, 0.185};
constexpr double kKendall05[37] = {1,     1,     0.867, 0.714, 0.643, 0.556, 0.511, 0.491, 0.455, 0.436,
                                   0.407, 0.39,  0.383, 0.368, 0.346, 0.333, 0.326, 0.314, 0.307, 0.296,
                                   0.29,  0.287, 0.28,  0.271, 0.265, 0.261, 0.255, 0.252, 0.246, 0.242,
                                   0.237, 0.234, 0.232, 0.228, 0.223, 0.22,  0.218};
constexpr double kKendall02[37] = {1,     1,     0.867, 0.81,  0.714, 0.667, 0.6,   0.564, 0.545, 0.513,
                                   0.473, 0.467, 0.433, 0.426, 0.412, 0.392, 0.379, 0.371, 0.359, 0.352,
                                   0.341, 0.333, 0.329, 0.322, 0.312, 0.31,  0.301, 0.295, 0.29,  0.288,
                                   0.28,  0.277, 0.273, 0.267, 0.263, 0.26,  0.256};
constexpr double kKendall01[37] = {1,     1,     1,     0.905, 0.786, 0.722, 0.644, 0.6,   0.576, 0.564,
                                   0.516, 0.505, 0.483, 0.471, 0.451, 0.439, 0.421, 0.41,  0.394, 0.391,
                                   0.377, 0.367, 0.36,  0.356, 0.344, 0.34,  0.333, 0.325, 0.323, 0.314,
                                   0.312, 0.304, 0.302, 0.297, 0.292, 0.287, 0.285};

// Position of a correlation or signed-rank level code: 0 for 0.10, 1 0.05, 2 0.02, 3 0.01.
int LevelPosition(int level)
{
    // Code 1 and every unknown code give 0, so a bad code reads the 0.10 table instead of failing.
    // The result is always a valid index into a four-entry array.
    return (level >= 2 && level <= 4) ? level - 1 : 0;
}

// Large-sample form shared by the correlation and Kolmogorov lookups. It needs n above 0, which
// callers ensure by using it only beyond the end of their tables.
double InverseRoot(double c, long n)
{
    return c / std::sqrt(static_cast<double>(n));
}

// Column 0 holds the degrees of freedom, so k = 3 is the first real entry, at row[1], and k = 12
// the last, at row[10]. k must be at least 3: with 2 the key itself would be returned as a
// critical value.
double DunnettAlongRow(const double* row, long k)
{
    // Past the last column the value is extrapolated from those for k = 11 and 12.
    if (k >= 13)
        return YofXnew(11, row[9], 12, row[10], static_cast<double>(k));
    return row[k - 2];
}

// The entry for p in one row; p > 12 extrapolates through p = 11 and 12. A -1 entry on the
// way answers -1.
double SphericityAlongRow(const double* row, long p)
{
    // Column 0 holds n, and p is used directly as the index.
    if (p <= 12)
        return row[p];
    // Checked before extrapolating, because -1 is a marker and would otherwise enter the
    // calculation as if it were a value.
    if (row[11] < 0 || row[12] < 0)
        return -1;
    return YofXnew(11, row[11], 12, row[12], static_cast<double>(p));
}

}   // namespace

// The table has 57 rows: 19 sample sizes in increasing order, each with three consecutive rows,
// one per tail probability. The value for n is read from a matching row or interpolated between
// its neighbours. *approximate is only ever set to 1 here, never cleared, so the caller must set
// it to 0 beforehand.
double GetCriticalValueForSphericityFromTable(const double (*table)[13], long n, double alpha, long p,
                                              int32_t* approximate)
{
    if (p < 2)
        return UNDEFINED_VALUE;
    static const double tails[3] = {0.25, 0.15, 0.05};
    int tail = 0;
    // Picks the nearest tabled alpha; there is no interpolation in alpha. For example, 0.12 uses
    // the 0.15 rows and 0.01 the 0.05 rows. This choice does not set *approximate.
    for (int t = 1; t < 3; ++t)
        if (std::fabs(alpha - tails[t]) < std::fabs(alpha - tails[tail]))
            tail = t;
    // Starting at the tail's offset and stepping by 3 stays on rows of one alpha: tail 1 visits
    // rows 1, 4, 7 and so on.
    for (int row = tail; row < 57; row += 3) {
        const double key = table[row][0];
        if (key == static_cast<double>(n)) {
            const double value = SphericityAlongRow(table[row], p);
            // Catches both the -1 marker and an extrapolation for large p that has dropped below
            // zero.
            if (value < 0)
                return UNDEFINED_VALUE;
            if (p > 12)
                *approximate = 1;
            return value;
        }
        if (key > static_cast<double>(n)) {
            // n lies below the smallest tabled size, so there is no earlier row of this alpha and
            // row - 3 would be a negative index.
            if (row < 3)
                return UNDEFINED_VALUE;
            const double below = SphericityAlongRow(table[row - 3], p);
            const double above = SphericityAlongRow(table[row], p);
            if (below < 0 || above < 0)
                return UNDEFINED_VALUE;   // no value to interpolate from
            const double value = YofXnew(table[row - 3][0], below, key, above, static_cast<double>(n));
            *approximate = 1;
            return value < 0 ? UNDEFINED_VALUE : value;
        }
    }
    // n is larger than the last tabled size; the table is not extended in that direction.
    return UNDEFINED_VALUE;
}

double GetCriticalValueForBestInvariantTestSphericity(long n, double alpha, long p, int32_t* approximate)
{
    if (n <= 2 || p <= 1 || p >= n)
        return UNDEFINED_VALUE;
    return GetCriticalValueForSphericityFromTable(kSphericityBestInvariant, n, alpha, p, approximate);
}

// Two, three and four samples have tables of their own. For five or more the value is extrapolated
// in s from the three- and four-sample results, which makes it approximate even when both of those
// were exact table entries.
double GetCriticalValueForMultiSampleSphericity(long s, long n, double alpha, long p, int32_t* approximate)
{
    if (s < 2 || n < 3 || p < 2 || p >= n)
        return UNDEFINED_VALUE;
    if (s == 2)
        return GetCriticalValueForSphericityFromTable(kSphericityTwoSamples, n, alpha, p, approximate);
    if (s == 3)
        return GetCriticalValueForSphericityFromTable(kSphericityThreeSamples, n, alpha, p, approximate);
    if (s == 4)
        return GetCriticalValueForSphericityFromTable(kSphericityFourSamples, n, alpha, p, approximate);
    // The two inner lookups report to a throwaway flag, so the caller's flag is touched only once
    // both have succeeded.
    int32_t ignored = 0;
    const double three = GetCriticalValueForSphericityFromTable(kSphericityThreeSamples, n, alpha, p, &ignored);
    const double four = GetCriticalValueForSphericityFromTable(kSphericityFourSamples, n, alpha, p, &ignored);
    // Depends on UNDEFINED_VALUE comparing equal to itself; a NaN would slip through this test and
    // into the extrapolation.
    if (three == UNDEFINED_VALUE || four == UNDEFINED_VALUE)
        return UNDEFINED_VALUE;
    *approximate = 1;
    return YofXnew(3, three, 4, four, static_cast<double>(s));
}

// Expects 31 rows in increasing order of degrees of freedom, with k at least 3 as DunnettAlongRow
// requires. Between two rows, each row is first resolved for k, then the two results are
// interpolated in df.
double GetDunnetFromTable(const double (*table)[11], long df, long k)
{
    const double x = static_cast<double>(df);
    // Keys up to 120 are scanned in order; above them the row for one million stands for
    // infinity.
    for (int row = 0; row < 30; ++row) {
        // Keys are stored as doubles beside the values; rounding them to integers makes the
        // equality test with df exact.
        const long key = NearestInteger(table[row][0]);
        if (key == df)
            return DunnettAlongRow(table[row], k);
        if (key > df) {
            // A df below the first key takes the first row unchanged, as there is no row before
            // it.
            if (row == 0)
                return DunnettAlongRow(table[0], k);
            return YofXnew(table[row - 1][0], DunnettAlongRow(table[row - 1], k), table[row][0],
                           DunnettAlongRow(table[row], k), x);
        }
    }
    // Reached when df exceeds the key of row 29, the last one scanned; the value then lies between
    // that row and the final one.
    return YofXnew(table[29][0], DunnettAlongRow(table[29], k), table[30][0], DunnettAlongRow(table[30], k), x);
}

double GetDunnetCriticalValue(double alpha, long df, long k)
{
    // This test comes first, so a small df or k answers 0 even when alpha is invalid as well.
    if (df < 2 || k <= 2)
        return 0;
    // Written as a negated range so that a NaN alpha, which fails both comparisons, is rejected
    // too.
    if (!(alpha > 0 && alpha < 1))
        return UNDEFINED_VALUE;
    // The distribution itself, not its tables: two decimals and a line between the tabled
    // alphas and degrees of freedom were off by up to a tenth of the value.
    const double c = DunnettTwoSidedCritical(alpha, static_cast<double>(df), k);
    // Turns an infinite or NaN result into the undefined value, so callers have a single failure
    // to test for.
    return std::isfinite(c) ? c : UNDEFINED_VALUE;
}

// Takes the level codes of LevelPosition. For n = 10 and code 2 (0.05) it reads kWilcoxon05[9],
// which is 8. A size outside 1 to 50 gives the same -1 as a size too small for the level.
double GetCriticalValueForWilcoxonMatchSignAndSign(long n, int level)
{
    if (n < 1 || n > 50)
        return -1;
    static const double* const tables[4] = {kWilcoxon10, kWilcoxon05, kWilcoxon02, kWilcoxon01};
    return tables[LevelPosition(level)][n - 1];
}

double GetCriticalValueForPearsonsProdMomentRho(long df, int level)
{
    if (df < 1)
        return -1;
    const int position = LevelPosition(level);
    if (df > 100) {
        // In the same order as the tables below, since one position indexes both. At 0.05 and df =
        // 400 the result is 1.94188 / 20 = 0.0971.
        static const double c[4] = {1.63626, 1.94188, 2.29176, 2.52833};
        return InverseRoot(c[position], df);
    }
    static const double* const tables[4] = {kPearson10, kPearson05, kPearson02, kPearson01};
    // Looks df up by key, because a df such as 32 falls between the keys 30 and 35. The count 39
    // must match the length of the arrays.
    return GetYFromSortedIncreasingOrderVectorsVSTx(kPearsonKeys, tables[position], 39, static_cast<double>(df));
}

double GetCriticalValueForSpearmansRho(long n, int level)
{
    const int position = LevelPosition(level);
    // Filters out the combinations whose entries are -1, so that the marker is never handed to the
    // lookup as a value.
    if (n <= 3 || (n == 4 && position > 0) || (n == 5 && position > 2))
        return -1;
    if (n > 100) {
        static const double c[4] = {1.66104, 1.97386, 2.32725, 2.56482};
        return InverseRoot(c[position], n);
    }
    static const double* const tables[4] = {kSpearman10, kSpearman05, kSpearman02, kSpearman01};
    return GetYFromSortedIncreasingOrderVectorsVSTx(kSpearmanKeys, tables[position], 36, static_cast<double>(n));
}

// Tails other than 2 select the one-tailed tables, and an alpha code other than 1 selects 0.01;
// neither is reported as an error. Both sample sizes must lie between 1 and 20, otherwise the
// answer is -1.
double GetMannWhitneyCriticalUValue(long n1, long n2, int tails, int alphaCode)
{
    if (n1 < 1 || n2 < 1 || n1 > 20 || n2 > 20)
        return -1;
    const double(*table)[20];
    if (tails == 2)
        table = alphaCode == 1 ? kMannWhitneyTwoTailed05 : kMannWhitneyTwoTailed01;
    else
        table = alphaCode == 1 ? kMannWhitneyOneTailed05 : kMannWhitneyOneTailed01;
    // n2 selects the row and n1 the column.
    return table[n2 - 1][n1 - 1];
}

// The level is given as a confidence percentage here, not as a code: 95 selects the 0.05 table.
// Any percentage other than 95, 98 or 99 is treated as 90.
double Kolmogorov_Two_Tail_CV(long n, int confidencePercent)
{
    if (n < 1)
        return -1;
    int position = 0;
    if (confidencePercent == 95)
        position = 1;
    else if (confidencePercent == 98)
        position = 2;
    else if (confidencePercent == 99)
        position = 3;
    if (n > 40) {
        // Numerators for n above 40, in table order. With n = 100 and 95 percent, the result is
        // 1.36 / 10 = 0.136.
        static const double c[4] = {1.22, 1.36, 1.52, 1.63};
        return InverseRoot(c[position], n);
    }
    static const double* const tables[4] = {kKolmogorov10, kKolmogorov05, kKolmogorov02, kKolmogorov01};
    return tables[position][n - 1];
}

// Codes run the opposite way to LevelPosition: 1 is the strictest level here but 0.10 there, so
// that helper can't be used. For n up to 3 the answer is 1, the largest value tau can take.
double Kendal_Tau_Theta_CV_Two_Tail(long n, int level)
{
    if (n <= 3)
        return 1;
    // Codes 1 to 4 are 0.01, 0.02, 0.05, 0.10; anything else 0.20.
    static const double* const tables[5] = {kKendall01, kKendall02, kKendall05, kKendall10, kKendall20};
    // Must keep the order of the tables above. For code 3 and n = 100 the result is 1.37875 / 10 =
    // 0.1379.
    static const double c[5] = {1.802498, 1.619086, 1.37875, 1.17, 0.9107};
    const int position = (level >= 1 && level <= 4) ? level - 1 : 4;
    if (n > 40)
        return InverseRoot(c[position], n);
    return tables[position][n - 4];
}

// Each omega is (F - 1) * df divided by that same product plus the total a * b * n. With a = 2, b
// = 3, n = 10 and fA = 7, the effect is 6 * 1 and omegaA is 6 / 66 = 0.091. An F of exactly 1
// gives 0, and one slightly below 1 a negative omega.
void GetOmegasForMixedTwoWayAnova(long a, long b, long n, double fA, double fB, double fAB, double* omegaA,
                                  double* omegaB, double* omegaAB)
{
    // Converted before multiplying, so that large designs can't overflow a long.
    const double total = static_cast<double>(a) * static_cast<double>(b) * static_cast<double>(n);
    const double effectA = (fA - 1) * static_cast<double>(a - 1);
    const double effectB = (fB - 1) * static_cast<double>(b - 1);
    const double effectAB = (fAB - 1) * static_cast<double>(a - 1) * static_cast<double>(b - 1);
    *omegaA = effectA / (effectA + total);
    *omegaB = effectB / (effectB + total);
    *omegaAB = effectAB / (effectAB + total);
}

// Uses the mixed-design formula unchanged, so any edit there alters the within-subjects results as
// well.
void GetOmegasForTwoWayWithinAnova(long a, long b, long n, double fA, double fB, double fAB, double* omegaA,
                                   double* omegaB, double* omegaAB)
{
    GetOmegasForMixedTwoWayAnova(a, b, n, fA, fB, fAB, omegaA, omegaB, omegaAB);
}
