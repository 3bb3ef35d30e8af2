/*
 * Checks directional means of angles in degrees and a four-row Kaplan-Meier event table on samples
 * small enough to work by hand. The angle cases go from ordinary samples through ambiguous ones to
 * rejected ones. The table cases pass times together with lists of statuses, groups and names that
 * run parallel to them, and compare the returned column count before looking at the cells; 0 means
 * that no table was made.
 */
#include "numerics/stats/DirectionalStatistics.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/matrix/MatrixClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

TEST(DirectionalStatistics, MeanDirectionAndVariance)
{
    double variance = 0, mean = 0;
    const double a[] = {80, 100};
    ASSERT_EQ(CalculateDirectionalStatistics(a, 2, &variance, &mean), 1);
    EXPECT_NEAR(mean, 90, 1e-6);
    EXPECT_NEAR(variance, 1 - (std::sin(80 * M_PI / 180) + std::sin(100 * M_PI / 180)) / 2, 1e-8);
    EXPECT_NEAR(variance, 0.0152, 1e-4);

    const double b[] = {0, 180};   // X vanishes: the arithmetic mean 90 decides
    ASSERT_EQ(CalculateDirectionalStatistics(b, 2, &variance, &mean), 1);
    EXPECT_EQ(mean, 90);
    const double c[] = {200, 340};   // X vanishes, S/n = 270
    ASSERT_EQ(CalculateDirectionalStatistics(c, 2, &variance, &mean), 1);
    EXPECT_EQ(mean, 270);
    // The plain average is 275, which comes back as 275 - 360 = -85.
    const double f[] = {260, 290};
    ASSERT_EQ(CalculateDirectionalStatistics(f, 2, &variance, &mean), 1);
    EXPECT_NEAR(mean, -85, 1e-6);   // not folded into 0 .. 360
    const double d[] = {90, 270};
    ASSERT_EQ(CalculateDirectionalStatistics(d, 2, &variance, &mean), 1);
    EXPECT_EQ(mean, 90);   // S/n 180 is as close to 90 as to 270

    // One angle outside 0 .. 360, or a NaN, rejects the whole sample. The outputs start at 5, so
    // finding -1 proves that the failing call writes them.
    for (double bad : {-1.0, 361.0, (double)NAN}) {
        const double e[] = {10, bad};
        variance = mean = 5;
        EXPECT_EQ(CalculateDirectionalStatistics(e, 2, &variance, &mean), 0);
        EXPECT_EQ(variance, -1);
        EXPECT_EQ(mean, -1);
    }
}

// Entry i of each list describes observation i, so insertion order must follow the times array. An
// empty vector leaves its list empty, for tests that pass no groups.
struct Lists {
    SearchableBxNamedObjectList statuses, groups, names;
    Lists(std::vector<const char*> s, std::vector<const char*> g, std::vector<const char*> n)
    {
        int ok = 0;
        for (const char* t : s) statuses.Insert(t, &ok);
        for (const char* t : g) groups.Insert(t, &ok);
        for (const char* t : n) names.Insert(t, &ok);
    }
};

TEST(DirectionalStatistics, KaplanMeierMergesTiesAndKeepsTagsWithColumns)
{
    Lists l({"event", "censored", "event"}, {}, {"first", "second", "third"});
    const double times[] = {7, 5, 5};
    Bx_Matrix m(4, 5);
    ASSERT_EQ(PopulateKaplanMeierMatrix(&m, 5, 3, times, "event", "censored", &l.statuses, nullptr, nullptr, &l.names,
                                        0),
              2);
    // Rows are time, number at risk, censored, events. At time 5 all three are at risk, with one
    // censored and one event; that leaves one at risk at time 7, where it has its event.
    const double expected[4][2] = {{5, 7}, {3, 1}, {1, 0}, {1, 1}};
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 2; c++) EXPECT_EQ(m.rowArrays[r][c], expected[r][c]) << r << "," << c;
    // Columns beyond the last distinct time hold the undefined value.
    EXPECT_EQ(m.rowArrays[0][2], UNDEFINED_VALUE);
    ASSERT_NE(m.columnTags, nullptr);
    EXPECT_STREQ((const char*)m.columnTags[0], "second");   // first observation at time 5
    EXPECT_STREQ((const char*)m.columnTags[1], "first");    // the tag moved with its column
}

TEST(DirectionalStatistics, KaplanMeierGroupsOthersAndLimits)
{
    Lists l({"event", "lost", "censored", "event", "event", "event"}, {"A", "A", "A", "B", "A", "A"},
            {"a", "b", "c", "d", "e", "f"});
    const double times[] = {1, 2, 3, 4, 5, 6};
    Bx_Matrix m(4, 8);
    // Group A: times 1, 3, 5, 6 taken, "lost" counted among the others (1), extra 2.
    ASSERT_EQ(PopulateKaplanMeierMatrix(&m, 8, 6, times, "event", "censored", &l.statuses, &l.groups, "A", &l.names,
                                        2),
              4);
    // The 3 is the one lost subject plus the extra 2, and it is added in every column. The four
    // taken observations leave one at a time, so the row reads 7, 6, 5, 4.
    const double risks[] = {4 + 3, 3 + 3, 2 + 3, 1 + 3};
    for (int c = 0; c < 4; c++) EXPECT_EQ(m.rowArrays[1][c], risks[c]);
    EXPECT_EQ(m.rowArrays[0][1], 3);
    EXPECT_EQ(m.rowArrays[2][1], 1);

    // Two qualifying observations: 0.
    Bx_Matrix two(4, 8);
    EXPECT_EQ(PopulateKaplanMeierMatrix(&two, 8, 3, times, "event", "censored", &l.statuses, &l.groups, "B",
                                        &l.names, 0),
              0);
    // A capacity one short of the four observations of group A: 0, nothing written past it.
    Bx_Matrix small(4, 3);
    EXPECT_EQ(PopulateKaplanMeierMatrix(&small, 3, 6, times, "event", "censored", &l.statuses, &l.groups, "A",
                                        &l.names, 0),
              0);
    // A capacity larger than the matrix is bounded by the matrix's columns.
    EXPECT_EQ(PopulateKaplanMeierMatrix(&small, 4, 6, times, "event", "censored", &l.statuses, &l.groups, "A",
                                        &l.names, 0),
              0);
    // A null matrix is answered with 0 before any cell is touched.
    EXPECT_EQ(PopulateKaplanMeierMatrix(nullptr, 4, 6, times, "event", "censored", &l.statuses, nullptr, nullptr,
                                        nullptr, 0),
              0);
}

}  // namespace
