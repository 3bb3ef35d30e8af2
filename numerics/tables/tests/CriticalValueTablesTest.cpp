#include "numerics/tables/CriticalValueTables.h"

#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Signed-rank critical values from the exact null distribution (largest T whose lower tail
// does not exceed alpha/2), levels 0.10, 0.05, 0.02, 0.01, n = 1 to 50.
const double kExactSignedRank[4][50] = {
    {-1, -1, -1, -1, 0, 2, 3, 5, 8, 10, 13, 17, 21, 25, 30, 35, 41, 47, 53, 60, 67, 75, 83, 91, 100, 110, 119, 130, 140, 151, 163, 175, 187, 200, 213, 227, 241, 256, 271, 286, 302, 319, 336, 353, 371, 389, 407, 426, 446, 466},
    {-1, -1, -1, -1, -1, 0, 2, 3, 5, 8, 10, 13, 17, 21, 25, 29, 34, 40, 46, 52, 58, 65, 73, 81, 89, 98, 107, 116, 126, 137, 147, 159, 170, 182, 195, 208, 221, 235, 249, 264, 279, 294, 310, 327, 343, 361, 378, 396, 415, 434},
    {-1, -1, -1, -1, -1, -1, 0, 1, 3, 5, 7, 9, 12, 15, 19, 23, 27, 32, 37, 43, 49, 55, 62, 69, 76, 84, 92, 101, 110, 120, 130, 140, 151, 162, 173, 185, 198, 211, 224, 238, 252, 266, 281, 296, 312, 328, 345, 362, 379, 397},
    {-1, -1, -1, -1, -1, -1, -1, 0, 1, 3, 5, 7, 9, 12, 15, 19, 23, 27, 32, 37, 42, 48, 54, 61, 68, 75, 83, 91, 100, 109, 118, 128, 138, 148, 159, 171, 182, 194, 207, 220, 233, 247, 261, 276, 291, 307, 322, 339, 355, 373},
};

// Pearson critical r = t / sqrt(df + t^2), t the two-tailed Student point (mpmath), for the
// keys 1 to 30, 35, 40, 45, 50, 60, 70, 80, 90, 100; levels 0.10, 0.05, 0.02, 0.01.
const double kPearsonFromT[4][39] = {
    {0.98769, 0.9, 0.80538, 0.7293, 0.66944, 0.62149, 0.58221, 0.54936, 0.5214, 0.49726, 0.47616, 0.4575, 0.44086, 0.4259, 0.41236, 0.40003, 0.38873, 0.37834, 0.36874, 0.35983, 0.35153, 0.34378, 0.33652, 0.3297, 0.32328, 0.31722, 0.31149, 0.30606, 0.3009, 0.29599, 0.27461, 0.25728, 0.24286, 0.23062, 0.21083, 0.19539, 0.18292, 0.17256, 0.16378},
    {0.99692, 0.95, 0.87834, 0.8114, 0.75449, 0.70673, 0.66638, 0.6319, 0.60207, 0.57598, 0.55294, 0.53241, 0.51398, 0.49731, 0.48215, 0.46828, 0.45553, 0.44376, 0.43286, 0.42271, 0.41325, 0.40439, 0.39607, 0.38824, 0.38086, 0.37389, 0.36728, 0.36101, 0.35505, 0.34937, 0.32457, 0.3044, 0.28756, 0.27324, 0.25003, 0.23188, 0.21718, 0.20497, 0.1946},
    {0.99951, 0.98, 0.93433, 0.88219, 0.83287, 0.78872, 0.74978, 0.71546, 0.6851, 0.65807, 0.63386, 0.61205, 0.59227, 0.57425, 0.55774, 0.54255, 0.52852, 0.5155, 0.5034, 0.49209, 0.48151, 0.47158, 0.46223, 0.45341, 0.44508, 0.43718, 0.42969, 0.42257, 0.41579, 0.40933, 0.38098, 0.35779, 0.33837, 0.3218, 0.29485, 0.2737, 0.25653, 0.24223, 0.23008},
    {0.99988, 0.99, 0.95874, 0.9172, 0.87453, 0.83434, 0.79768, 0.76459, 0.73479, 0.70789, 0.68353, 0.66138, 0.64114, 0.62259, 0.60551, 0.58971, 0.57507, 0.56144, 0.54871, 0.5368, 0.52562, 0.5151, 0.50518, 0.49581, 0.48693, 0.47851, 0.47051, 0.46289, 0.45563, 0.4487, 0.41821, 0.39317, 0.37214, 0.35415, 0.32482, 0.30173, 0.28296, 0.2673, 0.25398},
};
const long kPearsonKeys[39] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                               21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};

namespace {
#include "numerics/tables/DunnettTables.inc"
}  // namespace

TEST(CriticalValueTables, TypedTablesAgainstTheirOracles)
{
    for (int level = 1; level <= 4; ++level) {
        for (long n = 1; n <= 50; ++n)
            EXPECT_EQ(GetCriticalValueForWilcoxonMatchSignAndSign(n, level), kExactSignedRank[level - 1][n - 1])
                << level << " " << n;
        for (int i = 0; i < 39; ++i)
            EXPECT_NEAR(GetCriticalValueForPearsonsProdMomentRho(kPearsonKeys[i], level), kPearsonFromT[level - 1][i],
                        0.0011)
                << level << " " << kPearsonKeys[i];
    }
}

TEST(CriticalValueTables, Dunnett)
{
    // Every entry of the published two-decimal tables (alpha 0.01, 0.05, 0.1, 0.2; df 2 to 120
    // and infinity; k 3 to 12) is the computed value rounded, or one unit off where a
    // published table is quoted as it stands (df 10 and infinity at 0.05); the quoted 18.13
    // for df 2, k 12 at 0.01 lies 0.013 above the distribution's 18.117.
    struct Table {
        double alpha;
        const double (*rows)[11];
    };
    const Table tables[] = {{0.01, kDunnett01}, {0.05, kDunnett05}, {0.1, kDunnett10}, {0.2, kDunnett20}};
    for (const Table& t : tables)
        for (int row : {0, 4, 8, 12, 19, 26, 30}) {
            const long df = static_cast<long>(t.rows[row][0]);
            for (long k : {3L, 8L, 12L}) {
                const double computed = GetDunnetCriticalValue(t.alpha, df, k);
                const double off = t.alpha == 0.01 && df == 2 && k == 12 ? 0.0131 : 0.0101;
                EXPECT_NEAR(computed, t.rows[row][k - 2], off) << t.alpha << " df " << df << " k " << k;
                EXPECT_EQ(GetDunnetFromTable(t.rows, df, k), t.rows[row][k - 2]);
            }
        }
    EXPECT_EQ(GetDunnetCriticalValue(0.05, 1, 3), 0);
    EXPECT_EQ(GetDunnetCriticalValue(0.05, 10, 2), 0);
    // An alpha that is no probability has no critical value.
    for (double alpha : {std::nan(""), HUGE_VAL, -HUGE_VAL, 0.0, -0.05, 1.0, 3.0})
        EXPECT_EQ(GetDunnetCriticalValue(alpha, 10, 3), UNDEFINED_VALUE) << alpha;
    // Critical values fall with df and rise with k and with stricter alpha, also between and
    // beyond the tabled ones.
    // Each value is computed once and compared as often as it takes part.
    for (long k : {3L, 7L, 13L, 40L}) {
        const double at01 = GetDunnetCriticalValue(0.01, 30, k), at03 = GetDunnetCriticalValue(0.03, 30, k),
                     at05 = GetDunnetCriticalValue(0.05, 30, k);
        EXPECT_GT(at01, at03);
        EXPECT_GT(at03, at05);
        EXPECT_GT(GetDunnetCriticalValue(0.1, 30, k), GetDunnetCriticalValue(0.2, 30, k));
        EXPECT_GT(at05, GetDunnetCriticalValue(0.05, 31, k));
        EXPECT_GT(GetDunnetCriticalValue(0.05, 30, k + 1), at05);
    }
}

TEST(CriticalValueTables, Sphericity)
{
    constexpr double U = 1.7976931348623158e307;
    int32_t flag = 0;
    EXPECT_EQ(GetCriticalValueForBestInvariantTestSphericity(10, 0.05, 3, &flag), 9.613);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(GetCriticalValueForBestInvariantTestSphericity(10, 0.25, 2, &flag), 2.63);
    EXPECT_EQ(GetCriticalValueForBestInvariantTestSphericity(10, 0.1, 2, &flag), 3.387);   // the 0.15 row
    EXPECT_EQ(GetCriticalValueForBestInvariantTestSphericity(10, 0.15, 9, &flag), 51.84);
    EXPECT_EQ(flag, 0);
    const double at11 = GetCriticalValueForBestInvariantTestSphericity(11, 0.05, 3, &flag);
    EXPECT_EQ(flag, 1);
    flag = 0;
    const double at12 = GetCriticalValueForBestInvariantTestSphericity(12, 0.05, 3, &flag);
    EXPECT_EQ(flag, 0);
    EXPECT_DOUBLE_EQ(at11, (9.613 + at12) / 2);
    // The limit rows are the chi-square points with s p (p + 1)/2 - 1 degrees of freedom.
    EXPECT_EQ(GetCriticalValueForBestInvariantTestSphericity(1000000, 0.05, 2, &flag), 5.992);
    EXPECT_EQ(GetCriticalValueForMultiSampleSphericity(2, 1000000, 0.25, 2, &flag), 6.626);
    EXPECT_EQ(GetCriticalValueForMultiSampleSphericity(4, 1000000, 0.05, 2, &flag), 19.68);
    // Simulated points lie near the limit for large samples and rise with p.
    EXPECT_NEAR(GetCriticalValueForBestInvariantTestSphericity(100, 0.05, 4, &flag), 16.92, 0.05 * 16.92);
    for (long p = 2; p < 12; ++p)
        EXPECT_LT(GetCriticalValueForMultiSampleSphericity(3, 30, 0.05, p, &flag),
                  GetCriticalValueForMultiSampleSphericity(3, 30, 0.05, p + 1, &flag));
    // Beyond p = 12: along p through 11 and 12, with the flag.
    flag = 0;
    const double p13 = GetCriticalValueForBestInvariantTestSphericity(1000000, 0.05, 13, &flag);
    EXPECT_EQ(flag, 1);
    EXPECT_DOUBLE_EQ(p13, 2 * 98.48 - 84.82);
    // s = 5 extrapolates through 3 and 4.
    flag = 0;
    const double three = GetCriticalValueForMultiSampleSphericity(3, 20, 0.05, 3, &flag);
    const double four = GetCriticalValueForMultiSampleSphericity(4, 20, 0.05, 3, &flag);
    EXPECT_EQ(flag, 0);
    EXPECT_DOUBLE_EQ(GetCriticalValueForMultiSampleSphericity(5, 20, 0.05, 3, &flag), 2 * four - three);
    EXPECT_EQ(flag, 1);
    // Outside the tables, and interpolation with a missing entry: undefined, flag untouched.
    flag = 0;
    EXPECT_EQ(GetCriticalValueForBestInvariantTestSphericity(2, 0.05, 1, &flag), U);
    EXPECT_EQ(GetCriticalValueForBestInvariantTestSphericity(10, 0.05, 10, &flag), U);
    EXPECT_EQ(GetCriticalValueForBestInvariantTestSphericity(11, 0.05, 10, &flag), U);   // p = 10 at n = 10 is -1
    EXPECT_EQ(GetCriticalValueForBestInvariantTestSphericity(2000000, 0.05, 3, &flag), U);
    EXPECT_EQ(GetCriticalValueForMultiSampleSphericity(1, 10, 0.05, 3, &flag), U);
    EXPECT_EQ(GetCriticalValueForMultiSampleSphericity(2, 2, 0.05, 3, &flag), U);
    EXPECT_EQ(flag, 0);
}

TEST(CriticalValueTables, LookupEdgeCases)
{
    EXPECT_EQ(GetCriticalValueForWilcoxonMatchSignAndSign(5, 2), -1);
    EXPECT_EQ(GetCriticalValueForWilcoxonMatchSignAndSign(6, 2), 0);
    EXPECT_EQ(GetCriticalValueForWilcoxonMatchSignAndSign(51, 1), -1);
    EXPECT_EQ(GetCriticalValueForWilcoxonMatchSignAndSign(0, 1), -1);
    EXPECT_EQ(GetCriticalValueForWilcoxonMatchSignAndSign(50, 7), 466);   // other codes read 0.10

    EXPECT_DOUBLE_EQ(GetCriticalValueForPearsonsProdMomentRho(10, 2), 0.576);
    const double r32 = GetCriticalValueForPearsonsProdMomentRho(32, 2);
    EXPECT_DOUBLE_EQ(r32, 0.349 + (0.325 - 0.349) * 2 / 5);
    EXPECT_NEAR(GetCriticalValueForPearsonsProdMomentRho(400, 2), 0.09709, 1e-5);
    EXPECT_EQ(GetCriticalValueForPearsonsProdMomentRho(0, 2), -1);

    EXPECT_EQ(GetCriticalValueForSpearmansRho(3, 1), -1);
    EXPECT_EQ(GetCriticalValueForSpearmansRho(4, 1), 1);
    EXPECT_EQ(GetCriticalValueForSpearmansRho(4, 2), -1);
    EXPECT_EQ(GetCriticalValueForSpearmansRho(5, 3), 1);
    EXPECT_EQ(GetCriticalValueForSpearmansRho(5, 4), -1);
    EXPECT_DOUBLE_EQ(GetCriticalValueForSpearmansRho(10, 2), 0.648);
    EXPECT_DOUBLE_EQ(GetCriticalValueForSpearmansRho(55, 2), (0.279 + 0.255) / 2);
    EXPECT_DOUBLE_EQ(GetCriticalValueForSpearmansRho(400, 4), 2.56482 / 20);

    EXPECT_EQ(GetMannWhitneyCriticalUValue(21, 5, 2, 1), -1);
    EXPECT_EQ(GetMannWhitneyCriticalUValue(5, 0, 2, 1), -1);
    EXPECT_EQ(GetMannWhitneyCriticalUValue(20, 20, 2, 1), 127);
    EXPECT_EQ(GetMannWhitneyCriticalUValue(20, 20, 1, 1), 138);
    EXPECT_EQ(GetMannWhitneyCriticalUValue(20, 20, 2, 2), 105);
    EXPECT_EQ(GetMannWhitneyCriticalUValue(20, 20, 1, 2), 114);
    const double twoTailedRowOfTwo[20] = {-1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2};
    for (long n1 = 1; n1 <= 20; ++n1)
        EXPECT_EQ(GetMannWhitneyCriticalUValue(n1, 2, 2, 1), twoTailedRowOfTwo[n1 - 1]) << n1;
    // The tables are symmetric in the two sample sizes.
    for (long a = 1; a <= 20; ++a)
        for (long b = 1; b <= 20; ++b)
            ASSERT_EQ(GetMannWhitneyCriticalUValue(a, b, 1, 2), GetMannWhitneyCriticalUValue(b, a, 1, 2));

    EXPECT_DOUBLE_EQ(Kolmogorov_Two_Tail_CV(50, 95), 1.36 / std::sqrt(50.0));
    EXPECT_EQ(Kolmogorov_Two_Tail_CV(1, 90), 0.95);
    EXPECT_EQ(Kolmogorov_Two_Tail_CV(40, 99), 0.252);
    EXPECT_EQ(Kolmogorov_Two_Tail_CV(10, 98), 0.457);
    EXPECT_EQ(Kolmogorov_Two_Tail_CV(0, 95), -1);

    EXPECT_EQ(Kendal_Tau_Theta_CV_Two_Tail(3, 1), 1);
    EXPECT_EQ(Kendal_Tau_Theta_CV_Two_Tail(-2, 1), 1);
    EXPECT_EQ(Kendal_Tau_Theta_CV_Two_Tail(4, 3), 1);
    EXPECT_EQ(Kendal_Tau_Theta_CV_Two_Tail(10, 3), 0.511);
    EXPECT_EQ(Kendal_Tau_Theta_CV_Two_Tail(10, 9), 0.378);
    EXPECT_DOUBLE_EQ(Kendal_Tau_Theta_CV_Two_Tail(41, 3), 1.37875 / std::sqrt(41.0));
}

TEST(CriticalValueTables, OmegaSquared)
{
    double a = 0, b = 0, ab = 0;
    GetOmegasForMixedTwoWayAnova(3, 4, 5, 6, 2, 1, &a, &b, &ab);
    EXPECT_DOUBLE_EQ(a, 10.0 / 70);
    EXPECT_DOUBLE_EQ(b, 3.0 / 63);
    EXPECT_EQ(ab, 0);
    double a2 = 0, b2 = 0, ab2 = 0;
    GetOmegasForTwoWayWithinAnova(3, 4, 5, 6, 2, 1, &a2, &b2, &ab2);
    EXPECT_EQ(a, a2);
    EXPECT_EQ(b, b2);
    EXPECT_EQ(ab, ab2);
}

}   // namespace

namespace {

// Kolmogorov: the exact distribution of D_n (Marsaglia, Tsang and Wang, mpmath 30 digits),
// its upper quantiles at 4 decimals; the typed table may differ by one unit of its third.
struct KolmogorovRow {
    int confidence;
    double d[40];
};
const KolmogorovRow kExactKolmogorov[] = {
    {90, {0.95, 0.7764, 0.636, 0.5652, 0.5094, 0.468, 0.4361, 0.4096, 0.3875, 0.3687, 0.3524, 0.3381, 0.3255, 0.3142, 0.304, 0.2947, 0.2863, 0.2785, 0.2714, 0.2647, 0.2586, 0.2528, 0.2475, 0.2424, 0.2377, 0.2332, 0.229, 0.225, 0.2212, 0.2176, 0.2141, 0.2108, 0.2077, 0.2047, 0.2018, 0.1991, 0.1965, 0.1939, 0.1915, 0.1891}},
    {95, {0.975, 0.8419, 0.7076, 0.6239, 0.5633, 0.5193, 0.4834, 0.4543, 0.43, 0.4092, 0.3912, 0.3754, 0.3614, 0.3489, 0.3376, 0.3273, 0.318, 0.3094, 0.3014, 0.2941, 0.2872, 0.2809, 0.2749, 0.2693, 0.264, 0.2591, 0.2544, 0.2499, 0.2457, 0.2417, 0.2379, 0.2342, 0.2308, 0.2274, 0.2242, 0.2212, 0.2183, 0.2154, 0.2127, 0.2101}},
    {98, {0.99, 0.9, 0.7846, 0.6889, 0.6272, 0.5774, 0.5384, 0.5065, 0.4796, 0.4566, 0.4367, 0.4192, 0.4036, 0.3897, 0.3771, 0.3657, 0.3553, 0.3457, 0.3369, 0.3287, 0.321, 0.3139, 0.3073, 0.301, 0.2952, 0.2896, 0.2844, 0.2794, 0.2747, 0.2702, 0.266, 0.2619, 0.258, 0.2543, 0.2507, 0.2473, 0.244, 0.2409, 0.2379, 0.2349}},
    {99, {0.995, 0.9293, 0.829, 0.7342, 0.6685, 0.6166, 0.5758, 0.5418, 0.5133, 0.4889, 0.4677, 0.449, 0.4325, 0.4176, 0.4042, 0.392, 0.3809, 0.3706, 0.3612, 0.3524, 0.3443, 0.3367, 0.3295, 0.3229, 0.3166, 0.3106, 0.305, 0.2997, 0.2947, 0.2899, 0.2853, 0.2809, 0.2768, 0.2728, 0.269, 0.2653, 0.2618, 0.2584, 0.2552, 0.2521}},
};

// Kendall: the smallest tau whose upper tail under the exact null distribution of S (the
// Mahonian numbers) does not exceed alpha/2, 3 decimals; level codes 9 (0.20), 4, 3, 2, 1.
struct KendallRow {
    int level;
    double tau[37];
};
const KendallRow kExactKendall[] = {
    {9, {1.0, 0.8, 0.6, 0.524, 0.429, 0.389, 0.378, 0.345, 0.303, 0.308, 0.275, 0.276, 0.25, 0.25, 0.242, 0.228, 0.221, 0.21, 0.203, 0.202, 0.196, 0.193, 0.188, 0.179, 0.18, 0.172, 0.172, 0.166, 0.165, 0.163, 0.159, 0.156, 0.152, 0.15, 0.149, 0.147, 0.144}},
    {4, {1.0, 0.8, 0.733, 0.619, 0.571, 0.5, 0.467, 0.418, 0.394, 0.359, 0.363, 0.333, 0.317, 0.309, 0.294, 0.287, 0.274, 0.267, 0.264, 0.257, 0.246, 0.24, 0.237, 0.231, 0.228, 0.222, 0.218, 0.213, 0.21, 0.205, 0.201, 0.197, 0.194, 0.192, 0.189, 0.188, 0.185}},
    {3, {1.0, 1.0, 0.867, 0.714, 0.643, 0.556, 0.511, 0.491, 0.455, 0.436, 0.407, 0.39, 0.383, 0.368, 0.346, 0.333, 0.326, 0.314, 0.307, 0.296, 0.29, 0.287, 0.28, 0.271, 0.265, 0.261, 0.255, 0.252, 0.246, 0.242, 0.237, 0.234, 0.232, 0.228, 0.223, 0.22, 0.218}},
    {2, {1.0, 1.0, 0.867, 0.81, 0.714, 0.667, 0.6, 0.564, 0.545, 0.513, 0.473, 0.467, 0.433, 0.426, 0.412, 0.392, 0.379, 0.371, 0.359, 0.352, 0.341, 0.333, 0.329, 0.322, 0.312, 0.31, 0.301, 0.295, 0.29, 0.288, 0.28, 0.277, 0.273, 0.267, 0.263, 0.26, 0.256}},
    {1, {1.0, 1.0, 1.0, 0.905, 0.786, 0.722, 0.644, 0.6, 0.576, 0.564, 0.516, 0.505, 0.483, 0.471, 0.451, 0.439, 0.421, 0.41, 0.394, 0.391, 0.377, 0.367, 0.36, 0.356, 0.344, 0.34, 0.333, 0.325, 0.323, 0.314, 0.312, 0.304, 0.302, 0.297, 0.292, 0.287, 0.285}},
};

TEST(CriticalValueTables, KolmogorovAndKendallAgainstExactDistributions)
{
    for (const KolmogorovRow& row : kExactKolmogorov)
        for (long n = 1; n <= 40; ++n)
            EXPECT_NEAR(Kolmogorov_Two_Tail_CV(n, row.confidence), row.d[n - 1], 0.00101) << row.confidence << " " << n;
    for (const KendallRow& row : kExactKendall)
        for (long n = 4; n <= 40; ++n)
            EXPECT_NEAR(Kendal_Tau_Theta_CV_Two_Tail(n, row.level), row.tau[n - 4], 1e-9) << row.level << " " << n;
}

}   // namespace

namespace {

// Spearman for 4 to 9 objects: the smallest rho whose upper tail under the exact null
// distribution (all permutations) does not exceed alpha/2; levels 0.10, 0.05, 0.02, 0.01.
TEST(CriticalValueTables, SpearmanAgainstItsExactDistribution)
{
    const double exact[6][4] = {{1.0, -1, -1, -1},          {0.9, 1.0, 1.0, -1},
                                {0.829, 0.886, 0.943, 1.0}, {0.714, 0.786, 0.893, 0.929},
                                {0.643, 0.738, 0.833, 0.881}, {0.6, 0.7, 0.783, 0.833}};
    for (long n = 4; n <= 9; ++n)
        for (int level = 1; level <= 4; ++level)
            EXPECT_EQ(GetCriticalValueForSpearmansRho(n, level), exact[n - 4][level - 1]) << n << " " << level;
}

}   // namespace
