#include "numerics/anova/OneWayAnova.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/tables/tests/LastDigitUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

namespace {

#include "numerics/anova/tests/oracle/OneWayAnova.inc"
#include "numerics/anova/tests/oracle/HartleyFmax.inc"

// The one-way table, its p, Bartlett's test and the median-centred (Brown-Forsythe) test
// against anova(lm), bartlett.test and car::leveneTest (scripts/oracles/one_way_anova.R).
// Hartley's Fmax, computed from its distribution, against SuppDists' exact quantiles to 8
// digits; the typed C table against its distribution, to catch a slip in typing: the
// F-quantile form of C is a close bound, within 0.0003 of the published values.
TEST(OneWayAnovaOracle, MatchesReferenceValues)
{
    constexpr long k = std::size(kAnovaSizes);
    long rows = 0;
    for (int s : kAnovaSizes) rows = s > rows ? s : rows;
    std::vector<std::vector<double>> store(k, std::vector<double>(rows, UNDEFINED_VALUE));
    std::vector<double*> columns(k);
    int32_t n[k];
    const double* next = kAnovaValues;
    for (long j = 0; j < k; j++) {
        for (int r = 0; r < kAnovaSizes[j]; r++) store[j][r] = *next++;
        columns[j] = store[j].data();
        n[j] = kAnovaSizes[j];
    }
    double sums[k], variances[k];
    FourColumnsThreeRowsTable anova{}, homogeneity{};
    ASSERT_EQ(Get_Ordinary_One_Way_Anova_Single_Factor_Between_Subjects(columns.data(), rows, k, n, sums, variances,
                                                                        &anova, &homogeneity),
              1);
    const double* e = kAnovaExpected;   // SS x3, df x3, MS x2, F, p, Bartlett chi-square, p
    constexpr double tol = 1e-10;
    for (int r = 0; r < 3; r++) {
        EXPECT_NEAR(anova.at(0, r), e[r], tol * e[r]) << "SS row " << r;
        EXPECT_EQ(anova.at(1, r), e[3 + r]) << "df row " << r;
    }
    for (int r = 0; r < 2; r++) EXPECT_NEAR(anova.at(2, r), e[6 + r], tol * e[6 + r]) << "MS row " << r;
    EXPECT_NEAR(anova.at(3, 0), e[8], tol * e[8]);
    EXPECT_NEAR(homogeneity.at(0, 2), e[10], tol * e[10]);
    EXPECT_NEAR(homogeneity.at(2, 2), e[11], 1e-7);
    EXPECT_NEAR(GetPValueForOrdinaryOneWayAnova(columns.data(), rows, k), e[9], 1e-7);

    constexpr long groups = 3, size = std::size(kLeveneValues) / groups;
    std::vector<double> levene(kLeveneValues, kLeveneValues + groups * size);
    double* levels[groups];
    for (long j = 0; j < groups; j++) levels[j] = levene.data() + j * size;
    double f = 0, critical = 0, p = 0;
    int32_t df1 = 0, df2 = 0;
    GetBrown_Forsythe(levels, groups, size, 0.05, &f, &critical, &p, &df1, &df2);
    EXPECT_EQ(df1, groups - 1);
    EXPECT_EQ(df2, groups * (size - 1));
    EXPECT_NEAR(f, kLeveneExpected[0], tol * kLeveneExpected[0]);
    EXPECT_NEAR(p, kLeveneExpected[1], 1e-7);

    for (std::size_t i = 0; i < std::size(kFmaxCritical); i += 12)
        for (long k = 2; k <= 12; k++) {
            const long df = static_cast<long>(kFmaxCritical[i]);
            double critical = 0;
            FmaxSignificat95Percentlevel(2, k, df, &critical);
            EXPECT_NEAR(critical, kFmaxCritical[i + k - 1], 1e-8 * kFmaxCritical[i + k - 1])
                << "Fmax df " << df << " k " << k;
        }
    const long cochranK[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20};
    for (std::size_t i = 0; i < std::size(kCochranCritical); i += 12)
        for (int c = 0; c < 11; c++) {
            const long df = static_cast<long>(kCochranCritical[i]);
            double critical = 0;
            CochranCSignificat95Percentlevel(0.5, cochranK[c], df, &critical);
            EXPECT_NEAR(critical, kCochranCritical[i + 1 + c], 0.0003)
                << "C df " << df << " k " << cochranK[c];
        }
}

// Hartley's Fmax beyond the published table too (df to 1000, 13 and 20 groups) against
// mpmath's integration of its distribution (for two groups also scipy's F quantile): 9 digits.
TEST(OneWayAnovaOracle, FmaxCriticalValuesBeyondTheTable)
{
    for (std::size_t i = 0; i < std::size(kHartleyFmaxCritical); i += 3) {
        const long df = static_cast<long>(kHartleyFmaxCritical[i]), k = static_cast<long>(kHartleyFmaxCritical[i + 1]);
        double critical = 0;
        FmaxSignificat95Percentlevel(1, k, df, &critical);
        EXPECT_NEAR(critical, kHartleyFmaxCritical[i + 2], 1e-9 * kHartleyFmaxCritical[i + 2])
            << "df " << df << " k " << k;
    }
}

}  // namespace
