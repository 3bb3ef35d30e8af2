/*
 * Each test runs a repeated-measures routine on fixed column data and holds the result tables,
 * epsilons and sphericity statistics against reference arrays or values worked out by hand. The
 * tables are filled with -7 beforehand, so a cell that still reads -7 was left alone, while U
 * marks a result the routine declared undefined. The routines take an array of column pointers,
 * which Columns builds from flat data. Sums and counts that a routine hands back belong to the
 * test, which frees them before the same pointers are used for another run.
 */
#include "numerics/anova/RepeatedMeasures.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/anova/tests/AnovaTestSupport.h"
#include "numerics/matrix/MatrixStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

#include "numerics/anova/tests/oracle/AnovaDesigns.inc"
#include "tests/support/Undefined.h"


// Owns a private copy of the data, so a test may blank or reorder values without touching the
// shared arrays. The pointers lead into the inner vectors: values may change, but resizing a
// column could leave its pointer stale.
struct Columns {
    std::vector<std::vector<double>> data;
    std::vector<double*> pointers;
    // The flat array holds one column after another: with 15 rows, column 4 is values[60] to
    // values[74].
    Columns(const double* values, long count, long rows)
    {
        for (long c = 0; c < count; c++) {
            data.emplace_back(values + c * rows, values + (c + 1) * rows);
            // The data arrays write a missing value as -1e300, which becomes the U that the
            // routines recognise.
            for (double& v : data.back())
                if (v == -1e300) v = U;
        }
        for (auto& d : data) pointers.push_back(d.data());
    }
    double** get() { return pointers.data(); }
};

TEST(RepeatedMeasures, OneWayWithinAgainstDefinitions)
{
    Columns c(kOneWayData, 4, 6);
    auto t = Filled<FiveColumnsFourRowsTable>(-7);
    ASSERT_EQ(Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_SubjectsTarno3(c.get(), 6, 4, &t, 1), 1);
    // Layout of the expected values, as read below: 0-3 sums of squares, 4-5 the F ratios, 6 p,
    // 7-8 the two epsilons, 9 V.
    const double* e = kOneWayExpected;
    for (int r = 0; r < 4; r++) ExpectRel(t.at(0, r), e[r], 1e-12, "SS");
    // Six subjects under four treatments: 6 - 1 = 5 for subjects, 4 - 1 = 3 for treatments, 5 * 3
    // = 15 for error and 24 - 1 = 23 in total.
    const double df[4] = {5, 3, 15, 23};
    for (int r = 0; r < 4; r++) EXPECT_EQ(t.at(1, r), df[r]);
    EXPECT_EQ(t.at(2, 3), U);
    ExpectRel(t.at(3, 0), e[4], 1e-12, "F subjects");
    ExpectRel(t.at(3, 1), e[5], 1e-12, "F treatments");
    EXPECT_EQ(t.at(3, 2), U);
    EXPECT_EQ(t.at(4, 0), U);
    // An effect size of the omega squared kind, df * (F - 1) / (df * (F - 1) + N), with 3
    // treatment degrees of freedom and N = 6 * 4 = 24 values.
    EXPECT_NEAR(t.at(4, 1), 3 * (e[5] - 1) / (3 * (e[5] - 1) + 24), 1e-12);

    auto four = Filled<FourColumnsFourRowsTable>(-7);
    ASSERT_EQ(Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_Subjects(c.get(), 6, 4, &four, 1), 1);
    ExpectRel(four.at(3, 1), e[5], 1e-12, "F");
    // Unlike the five-column table, this one gives no F for subjects.
    EXPECT_EQ(four.at(3, 0), U);
    ExpectRel(GetPValueForRepeatedMeasuresOneWayAnova(c.get(), 6, 4), e[6], 1e-6, "p");

    // epsilon 0.5 halves every df: mean squares double, F unchanged.
    auto half = Filled<FourColumnsFourRowsTable>(-7);
    ASSERT_EQ(Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_Subjects(c.get(), 6, 4, &half, 0.5), 1);
    for (int r = 0; r < 4; r++) EXPECT_EQ(half.at(1, r), df[r] / 2);
    ExpectRel(half.at(2, 1), 2 * four.at(2, 1), 1e-14, "MS");
    ExpectRel(half.at(3, 1), four.at(3, 1), 1e-12, "F");

    // Sphericity and epsilons.
    double gg = -1, hf = -1, v = -1, critical = -1;
    ASSERT_EQ(CalculateEpsilons(c.get(), 6, 4, &gg, &hf, &v, &critical, 0.05), 1);
    ExpectRel(gg, e[7], 1e-12, "GG");
    ExpectRel(hf, e[8], 1e-12, "HF");
    ExpectRel(v, e[9], 1e-10, "V");
    double eps = 0, hfe = 0, v2 = 0, crit2 = 0;
    // A second route to the same figures, by contrasts between the treatments; epsilon and V must
    // agree with those of CalculateEpsilons.
    GetBestInvariantSphericity_V_ForN_WayWithin(&v2, &crit2, c.get(), 6, 4, 0.05, &eps, &hfe);
    ExpectRel(eps, e[7], 1e-12, "contrast epsilon");
    ExpectRel(v2, e[9], 1e-10, "V");
}

TEST(RepeatedMeasures, OneWayEdgeCases)
{
    double a[] = {2, 2, 2}, b[] = {2, 2, 2};
    double* equal[] = {a, b};
    auto t = Filled<FourColumnsFourRowsTable>(-7);
    // With every value equal there is no error variation to divide by; the routine reports 0 and
    // must leave the whole table as it was.
    EXPECT_EQ(Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_Subjects(equal, 3, 2, &t, 1), 0);
    for (double cell : t.cell) EXPECT_EQ(cell, -7);
    EXPECT_EQ(GetPValueForRepeatedMeasuresOneWayAnova(equal, 3, 2), U);   // failure is not "p = 1"

    // k = 2: both epsilons 1, V untouched.
    double gg = 0, hf = 0, v = 42, critical = 42;
    // Two treatments have a single difference, so there are no variances of differences that could
    // disagree and sphericity holds by itself.
    EXPECT_EQ(CalculateEpsilons(equal, 3, 2, &gg, &hf, &v, &critical, 0.05), 1);
    EXPECT_EQ(gg, 1);
    EXPECT_EQ(hf, 1);
    EXPECT_EQ(v, 42);
    // A single column is a failure, and epsilon is reset to 0 rather than keeping the 1 of the
    // call before.
    EXPECT_EQ(CalculateEpsilons(equal, 3, 1, &gg, &hf, &v, &critical, 0.05), 0);
    EXPECT_EQ(gg, 0);

    long count = 0;
    EXPECT_EQ(CreateVarianceOfDifferenceVector(equal, 3, 2, &count), nullptr);
    // Two columns make one pair, and the count is set even though no vector is returned.
    EXPECT_EQ(count, 1);
}

TEST(RepeatedMeasures, CompoundSymmetryGivesEpsilonOneAndVZero)
{
    // Three orthogonal centred columns of equal length: S = (4/3) I.
    double x[] = {1, 1, -1, -1}, y[] = {1, -1, 1, -1}, z[] = {1, -1, -1, 1};
    double* cols[] = {x, y, z};
    double gg = 0, hf = 0, v = -1, critical = -1;
    ASSERT_EQ(CalculateEpsilons(cols, 4, 3, &gg, &hf, &v, &critical, 0.05), 1);
    // Each variance is 4/3 and each covariance 0, so every difference between two columns has
    // variance 4/3 + 4/3 = 8/3. Equal variances of differences are what epsilon 1 and V = 0 stand
    // for.
    EXPECT_NEAR(gg, 1, 1e-14);
    EXPECT_NEAR(v, 0, 1e-12);
    // n <= 2 or k - 1 >= n: no critical value, V still written.
    v = -1;
    // Two subjects and three columns meet both conditions at once: n = 2, and k - 1 = 2 is not
    // below n.
    EXPECT_EQ(GetBestInvariantSphericity_V(&v, &critical, cols, 2, 3, 0.05), 0);
    EXPECT_EQ(critical, U);
    EXPECT_NE(v, -1);
    double eps = 0, hfe = 0;
    EXPECT_EQ(GetBestInvariantSphericity_V_ForN_WayWithin(&v, &critical, cols, 2, 3, 0.05, &eps, &hfe), 1);
    // The usual Huynh-Feldt formula divides by n - 1 - (k - 1) * epsilon. Two subjects leave one
    // direction of variation, so epsilon is 1/2 and the divisor is 2 - 1 - 2 * 0.5 = 0.
    EXPECT_EQ(hfe, U);
}

TEST(RepeatedMeasures, VarianceOfDifferencesLeavesOutUndefinedSides)
{
    // The U in a drops the last row from the pairs with a only; b - c still uses all four rows.
    double a[] = {1, 2, 3, U}, b[] = {0, 0, 0, 5}, c[] = {1, 1, 2, 9};
    double* cols[] = {a, b, c};
    long count = 0;
    // The pairs come in the order (0,1), (0,2), (1,2), and the caller releases the array with
    // delete[].
    double* v = CreateVarianceOfDifferenceVector(cols, 4, 3, &count);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(count, 3);
    EXPECT_NEAR(v[0], 1, 1e-14);                 // a - b over three rows: 1, 2, 3
    EXPECT_NEAR(v[1], 1.0 / 3, 1e-14);           // a - c: 0, 1, 1
    EXPECT_NEAR(v[2], 2, 1e-14);                 // b - c: -1, -1, -2, -4
    delete[] v;
}

TEST(RepeatedMeasures, MixedDesignAgainstDefinitions)
{
    // Twelve columns are 4 within levels times 3 groups, at index level * 3 + group. The 15 rows
    // are 5 subjects per group, each with values only in the columns of its own group.
    Columns c(kMixedData, 12, 15);
    auto t = Filled<SevenColumnsEightRowsTable>(-7);
    auto k = Filled<OneColumnThirtyRowsTable>(-7);
    char message[35] = "";
    double** sums = nullptr;
    int32_t** counts = nullptr;
    ASSERT_EQ(Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(c.get(), 15, 4, 3, &t, &k, message, &sums,
                                                                           &counts, 0, nullptr, 0.05, 0.05),
              1);
    // Layout as read below: 0-7 sums of squares, 8-10 F for A, B and AB, 11-13 their p values, 14
    // the sphericity statistic, 15-16 the epsilons.
    const double* e = kMixedExpected;
    for (int r = 0; r < 8; r++) ExpectRel(t.at(2, r), e[r], 1e-11, "SS");
    // Between subjects 14 = 2 (groups) + 12 (subjects within groups); within subjects 15 * 3 = 45
    // = 3 (levels) + 6 (interaction) + 36 (error); in total 14 + 45 = 59.
    const double df[8] = {14, 2, 12, 45, 3, 6, 36, 59};
    for (int r = 0; r < 8; r++) EXPECT_EQ(t.at(1, r), df[r]);
    for (int r = 0; r < 8; r++) EXPECT_EQ(t.at(0, r), U);
    ExpectRel(t.at(4, 1), e[8], 1e-11, "F A");
    ExpectRel(t.at(4, 4), e[9], 1e-11, "F B");
    ExpectRel(t.at(4, 5), e[10], 1e-11, "F AB");
    ExpectRel(t.at(5, 1), e[11], 1e-6, "p A");
    ExpectRel(t.at(5, 4), e[12], 1e-6, "p B");
    ExpectRel(t.at(5, 5), e[13], 1e-6, "p AB");
    EXPECT_EQ(t.at(6, 0), -7);   // column 6 keeps the caller's cells it does not write
    EXPECT_EQ(t.at(3, 0), U);
    ExpectRel(k.cell[0], e[14], 1e-10, "sphericity");
    ExpectRel(k.cell[2], e[15], 1e-12, "GG");
    ExpectRel(k.cell[3], e[16], 1e-12, "HF");
    EXPECT_EQ(k.cell[4], t.at(4, 4));
    EXPECT_EQ(k.cell[15], k.cell[6]);
    // The corrected numerator degrees of freedom: the 3 of the within factor times epsilon, which
    // is capped at 1.
    EXPECT_NEAR(k.cell[7], 3 * std::min(1.0, e[15]), 1e-12);
    EXPECT_EQ(k.cell[22], t.at(5, 4));
    EXPECT_EQ(k.cell[28], -7);
    EXPECT_EQ(k.cell[29], -7);
    ASSERT_NE(sums, nullptr);
    EXPECT_EQ(counts[2][1], 5);
    // Both matrices have one row per within level, so the row count passed here must match the
    // number of levels in the call.
    KillAMatrix(sums, 4);
    KillAlongMatrix(counts, 4);
}

TEST(RepeatedMeasures, MixedDesignFailuresAndTwoLevels)
{
    Columns c(kMixedData, 12, 15);
    auto t = Filled<SevenColumnsEightRowsTable>(-7);
    auto k = Filled<OneColumnThirtyRowsTable>(-7);
    char message[35];
    double** sums = nullptr;
    int32_t** counts = nullptr;

    // p = 2 (the first 6 columns): the contrast is a zero vector, the statistic undefined.
    ASSERT_EQ(Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(c.get(), 15, 2, 3, &t, &k, message, &sums,
                                                                           &counts, 0, nullptr, 0.05, 0.05),
              11);
    EXPECT_EQ(k.cell[0], U);
    EXPECT_NE(k.cell[4], -7);
    EXPECT_NE(k.cell[14], -7);
    // No epsilon or corrected df without the statistic: undefined, never the table's old cells.
    for (int i : {2, 3, 7, 12, 16, 27}) EXPECT_EQ(k.cell[i], U) << i;
    EXPECT_EQ(k.cell[28], -7);   // beyond what the routine names
    KillAMatrix(sums, 2);
    KillAlongMatrix(counts, 2);

    // A cell without data.
    Columns missing(kMixedData, 12, 15);
    // Column 4 is level 1 of group 1 (1 * 3 + 1), so that cell loses all its values.
    for (int r = 0; r < 15; r++) missing.data[4][r] = U;
    auto t2 = Filled<SevenColumnsEightRowsTable>(-7);
    std::memset(message, 0, sizeof message);
    EXPECT_EQ(Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(missing.get(), 15, 4, 3, &t2, &k, message,
                                                                           &sums, &counts, 0, nullptr, 0.05, 0.05),
              0);
    EXPECT_STREQ(message, "A cell does not contain any data !");
    for (double cell : t2.cell) EXPECT_EQ(cell, -7);
    // The matrices are handed back on these failures too, so they are freed before the next call
    // overwrites the pointers.
    KillAMatrix(sums, 4);
    KillAlongMatrix(counts, 4);

    // One subject more in one group.
    Columns extra(kMixedData, 12, 15);
    // Cell (level 0, group 0) now holds six values where the others hold five.
    extra.data[0][5] = 3.0;   // group 0 column, row of group 1
    EXPECT_EQ(Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(extra.get(), 15, 4, 3, &t2, &k, message,
                                                                           &sums, &counts, 0, nullptr, 0.05, 0.05),
              0);
    EXPECT_STREQ(message, "Unequal cell counts !");
    KillAMatrix(sums, 4);
    KillAlongMatrix(counts, 4);

    // A short buffer is never overrun.
    char tiny[8];
    std::memset(tiny, 'x', sizeof tiny);
    // A size of 6 leaves room for five characters and the terminator. The array itself has 8
    // bytes, so a write past the size would show in tiny[6].
    EXPECT_EQ(Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(extra.get(), 15, 4, 3, &t2, &k, tiny, 6,
                                                                           &sums, &counts, 0, nullptr, 0.05, 0.05),
              0);
    EXPECT_STREQ(tiny, "Unequ");
    EXPECT_EQ(tiny[6], 'x');
    KillAMatrix(sums, 4);
    KillAlongMatrix(counts, 4);

    sums = reinterpret_cast<double**>(1);
    EXPECT_EQ(Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(c.get(), 15, 1, 3, &t2, &k, message, &sums,
                                                                           &counts, 0, nullptr, 0.05, 0.05),
              0);
}

TEST(RepeatedMeasures, TwoWithinAgainstDefinitions)
{
    Columns c(kTwoWithinData, 6, 6);
    auto t = Filled<TenColumnsTenRowsTable>(-7);
    auto k = Filled<OneColumnFortyRowsTable>(-7);
    double* sums = nullptr;
    int32_t* counts = nullptr;
    ASSERT_EQ(Get_Repeated_Measures_Two_Way_Anova_Two_Within(c.get(), 6, 2, 3, nullptr, &t, &k, nullptr, &sums,
                                                              &counts, 0.05, 0.05, 0),
              1);
    // Layout as read below: 0-9 sums of squares, 10-12 F, 13-15 F on the pooled error, 16-18 and
    // 19-21 the matching p values, 22 V, 23 epsilon.
    const double* e = kTwoWithinExpected;
    for (int r = 0; r < 10; r++) ExpectRel(t.at(2, r), e[r], 1e-11, "SS");
    // Six subjects in 2 * 3 cells: the effects take 1 + 2 + 2, their own errors 5 + 10 + 10 = 25
    // when pooled, together the 30 within subjects; the 5 between subjects bring the total to 35.
    const double df[10] = {5, 30, 1, 2, 2, 5, 10, 10, 25, 35};
    for (int r = 0; r < 10; r++) EXPECT_EQ(t.at(1, r), df[r]);
    for (int i = 0; i < 3; i++) {
        ExpectRel(t.at(4, 2 + i), e[10 + i], 1e-11, "F");
        ExpectRel(t.at(6, 2 + i), e[13 + i], 1e-11, "F pooled");
        ExpectRel(t.at(5, 2 + i), e[16 + i], 1e-6, "p");
        ExpectRel(t.at(7, 2 + i), e[19 + i], 1e-6, "p pooled");
        EXPECT_EQ(k.cell[4 + i], t.at(6, 2 + i));
    }
    EXPECT_EQ(t.at(0, 9), -7);   // row 9 keeps columns 0, 3, 4, 5
    EXPECT_EQ(t.at(3, 9), -7);
    EXPECT_EQ(t.at(8, 0), -7);
    EXPECT_EQ(t.at(4, 0), U);
    ExpectRel(k.cell[0], e[22], 1e-10, "V");
    ExpectRel(k.cell[2], e[23], 1e-12, "GG");
    // Epsilon shrinks the 25 degrees of freedom of the pooled error.
    EXPECT_NEAR(k.cell[16], e[23] * 25, 1e-10);
    EXPECT_EQ(k.cell[33], -7);
    ASSERT_NE(sums, nullptr);
    // The counts are one flat array here, one entry per cell, so plain delete[] frees them instead
    // of the matrix helpers.
    EXPECT_EQ(counts[5], 6);
    delete[] sums;
    delete[] counts;
}

TEST(RepeatedMeasures, TwoWithinUnequalCountsAndIds)
{
    Columns c(kTwoWithinData, 6, 6);
    c.data[3][2] = U;
    auto t = Filled<TenColumnsTenRowsTable>(-7);
    auto k = Filled<OneColumnFortyRowsTable>(-7);
    // Starts non-null so that the check for nullptr below proves the routine cleared it.
    double* sums = reinterpret_cast<double*>(1);
    int32_t* counts = nullptr;
    EXPECT_EQ(Get_Repeated_Measures_Two_Way_Anova_Two_Within(c.get(), 6, 2, 3, nullptr, &t, &k, nullptr, &sums,
                                                             &counts, 0.05, 0.05, 0),
              0);
    EXPECT_EQ(sums, nullptr);
    for (double cell : t.cell) EXPECT_EQ(cell, -7);
    for (double cell : k.cell) EXPECT_EQ(cell, -7);

    // Subjects given by ids in reverse order give the same analysis.
    Columns r(kTwoWithinData, 6, 6);
    for (auto& col : r.data) std::reverse(col.begin(), col.end());
    const int32_t ids[6] = {5, 4, 3, 2, 1, 0};
    ASSERT_EQ(Get_Repeated_Measures_Two_Way_Anova_Two_Within(r.get(), 6, 2, 3, ids, &t, &k, nullptr, &sums, &counts,
                                                             0.05, 0.05, 0),
              1);
    ExpectRel(t.at(2, 0), kTwoWithinExpected[0], 1e-11, "subjects SS");
    // The routine puts the caller's columns into id order in place: before the call this entry
    // held the value of the last subject.
    EXPECT_EQ(r.data[0][0], kTwoWithinData[0]);
    delete[] sums;
    delete[] counts;
}

TEST(RepeatedMeasures, LocalHypothesisUsesTheFirstLevelsOnly)
{
    // The contrasts fill the first k rows, so V over k * m measures equals V over the first k.
    Columns c(kTwoWithinData, 6, 6);
    double local = 0, localCritical = 0, plain = 0, plainCritical = 0;
    const int localResult = GetBestInvariant_Local_Sphericity_V(&local, &localCritical, c.get(), 6, 3, 2, 0.05);
    const int plainResult = GetBestInvariantSphericity_V(&plain, &plainCritical, c.get(), 6, 3, 0.05);
    EXPECT_EQ(localResult, plainResult);
    // The tolerance is relative for V above 1 and absolute below, so a V near 0 does not demand an
    // impossible match.
    EXPECT_NEAR(local, plain, 1e-12 * std::max(1.0, std::fabs(plain)));
    EXPECT_EQ(localCritical, plainCritical);
    double eps = 0, hf = 0;
    double twoWay = 0, twoWayCritical = 0;
    GetBestInvariantSphericity_V_For2_Way(&twoWay, &twoWayCritical, c.get(), 6, 2, 3, 0.05, &eps, &hf);
    EXPECT_NEAR(twoWay, kTwoWithinExpected[22], 1e-10 * std::max(1.0, std::fabs(twoWay)));
}

TEST(RepeatedMeasures, MixedDesignWithSubjectIdsMatchesRows)
{
    Columns c(kMixedData, 12, 15);
    int32_t ids[15];
    // Ids equal to the row numbers must change nothing, so the reference values of the run without
    // ids apply.
    for (int i = 0; i < 15; i++) ids[i] = i;
    auto t = Filled<SevenColumnsEightRowsTable>(-7);
    auto k = Filled<OneColumnThirtyRowsTable>(-7);
    char message[35];
    double** sums = nullptr;
    int32_t** counts = nullptr;
    ASSERT_EQ(Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(c.get(), 15, 4, 3, &t, &k, message, &sums,
                                                                           &counts, 1, ids, 0.05, 0.05),
              1);
    // This sum needs each subject's values matched across the levels, so it would show a wrong
    // pairing by id.
    ExpectRel(t.at(2, 2), kMixedExpected[2], 1e-11, "subjects within groups");
    ExpectRel(k.cell[0], kMixedExpected[14], 1e-10, "sphericity");
    ExpectRel(k.cell[2], kMixedExpected[15], 1e-12, "GG");
    KillAMatrix(sums, 4);
    KillAlongMatrix(counts, 4);
}

}  // namespace
