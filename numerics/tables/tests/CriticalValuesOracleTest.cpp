#include "numerics/tables/CriticalValueTables.h"

#include "numerics/tables/DunnettDistribution.h"

#include "numerics/tables/tests/LastDigitUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>

namespace {

#include "numerics/tables/tests/oracle/CriticalValues.inc"
#include "numerics/tables/tests/oracle/ExactCritical.inc"
#include "numerics/tables/tests/oracle/DunnettCritical.inc"

// Every typed entry against the exact value it transcribes (scripts/oracles/critical_values.R
// and critical_values.py), within one unit of its last digit; rows hold the key, then the
// value of each level code in turn. Two tables are checked more loosely: Pearson's r beyond
// df 100 is c / sqrt(df), an asymptotic form good to 0.002, and Spearman's rho from n = 17 on
// can be compared only with a moment approximation of its distribution, good to 0.007. Four
// entries of the published Spearman table lie off the exact distribution by up to 0.008 (they
// are kept as published): n = 12 and 14 at 0.02, n = 14 at 0.01, n = 15 at 0.10.
TEST(CriticalValuesOracle, TypedTablesMatchReferenceValues)
{
    struct Table {
        const char* name;
        const double* rows;
        std::size_t size;
        int levels;
        double (*lookup)(long, int);
        const int* codes;
        long looseFrom;   // keys from here on are compared within `loose`
        double loose;
    };
    static const int kCorrelationCodes[] = {1, 2, 3, 4};
    static const int kKendallCodes[] = {1, 2, 3, 4, 5};
    static const int kKolmogorovCodes[] = {90, 95, 98, 99};
    const Table tables[] = {
        {"signed rank", kSignedRankCritical, std::size(kSignedRankCritical), 4,
         GetCriticalValueForWilcoxonMatchSignAndSign, kCorrelationCodes, 1000, 0},
        {"Pearson", kPearsonCritical, std::size(kPearsonCritical), 4, GetCriticalValueForPearsonsProdMomentRho,
         kCorrelationCodes, 101, 0.002},
        {"Spearman exact", kSpearmanExactCritical, std::size(kSpearmanExactCritical), 4,
         GetCriticalValueForSpearmansRho, kCorrelationCodes, 1000, 0},
        {"Spearman", kSpearmanCritical, std::size(kSpearmanCritical), 4, GetCriticalValueForSpearmansRho,
         kCorrelationCodes, 0, 0.007},
        {"Kendall", kKendallCritical, std::size(kKendallCritical), 5, Kendal_Tau_Theta_CV_Two_Tail, kKendallCodes,
         1000, 0},
        {"Kolmogorov", kKolmogorovCritical, std::size(kKolmogorovCritical), 4, Kolmogorov_Two_Tail_CV,
         kKolmogorovCodes, 1000, 0},
    };
    for (const Table& t : tables) {
        for (std::size_t i = 0; i < t.size; i += t.levels + 1) {
            const long key = static_cast<long>(t.rows[i]);
            for (int l = 0; l < t.levels; l++) {
                const double typed = t.lookup(key, t.codes[l]);
                const bool published = t.rows == kSpearmanExactCritical &&
                                       ((key == 12 && l == 2) || (key == 14 && l >= 2) || (key == 15 && l == 0));
                const double unit = published ? 0.008
                                    : key >= t.looseFrom ? t.loose
                                                         : LastDigitUnit(typed) * 1.000001;
                EXPECT_NEAR(typed, t.rows[i + 1 + l], unit) << t.name << " key " << key << " code " << t.codes[l];
            }
        }
    }

    // The generated U tables against R's exact distribution, entry for entry.
    struct UTable {
        const double* expected;
        int tails;
        int alphaCode;
    };
    const UTable uTables[] = {{kMannWhitneyOneTailed05, 1, 1},
                              {kMannWhitneyTwoTailed05, 2, 1},
                              {kMannWhitneyOneTailed01, 1, 2},
                              {kMannWhitneyTwoTailed01, 2, 2}};
    for (const UTable& u : uTables)
        for (long n2 = 1; n2 <= 20; n2++)
            for (long n1 = 1; n1 <= 20; n1++)
                EXPECT_EQ(GetMannWhitneyCriticalUValue(n1, n2, u.tails, u.alphaCode), u.expected[(n2 - 1) * 20 + n1 - 1])
                    << "U " << n1 << ", " << n2 << " tails " << u.tails << " code " << u.alphaCode;
}

// Dunnett's two-sided critical values, computed from the distribution, against scipy's
// quadrature of the same integral (checked against mpmath in the script), for alphas of 0.001
// to 0.2, 2 to infinitely many degrees of freedom and 3 to 20 groups: 9 digits.
TEST(CriticalValuesOracle, DunnettCriticalValuesToNineDigits)
{
    for (std::size_t i = 0; i < std::size(kDunnettCritical); i += 4) {
        const double alpha = kDunnettCritical[i], df = kDunnettCritical[i + 1], expected = kDunnettCritical[i + 3];
        const long k = static_cast<long>(kDunnettCritical[i + 2]);
        // The lookup takes whole degrees of freedom; a known variance goes to the distribution.
        const double computed = std::isinf(df) ? DunnettTwoSidedCritical(alpha, df, k)
                                               : GetDunnetCriticalValue(alpha, static_cast<long>(df), k);
        EXPECT_NEAR(computed, expected, 1e-9 * expected)
            << "alpha " << alpha << " df " << df << " k " << k;
    }
}

}  // namespace

