// The Kaplan-Meier checks, life tables and log-rank arrays: the damaged inputs and their
// codes, rows out of time order, q = 0 where nobody is effectively at risk, interleaved
// times of two groups, a time with nobody at risk, and the life tables, expected events and
// chi-square against R (survival, KMsurv).
#include "charts/survival/KaplanMeierTables.h"

#include "charts/survival/tests/oracle/KaplanMeierR.inc"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"
#include "viewer/core/SurvivalTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace kaplan_meier_tables_test {

// The four columns of one group, one entry per row: time, number at risk, censored and events.
struct Rows {
    std::vector<double> t, n, w, d;
    // The input only points into these vectors, so the Rows object must outlive its use and its
    // vectors must not be resized meanwhile. The row count comes from t alone, so n, w and d need
    // at least as many entries.
    KaplanMeierGroupInput Input() const
    {
        return {t.data(), n.data(), w.data(), d.data(), static_cast<long>(t.size())};
    }
};

// The groups are often temporaries that end with the calling statement, while the tests read the
// tables afterwards, so the result has to hold its own columns.
int Build(const std::vector<Rows>& groups, KaplanMeierTables* out)
{
    std::vector<KaplanMeierGroupInput> in;
    for (const Rows& g : groups) in.push_back(g.Input());
    return BuildKaplanMeierTables(in, out);
}

TEST(KaplanMeierTables, EachDamagedInputGivesTheCodeOfItsFirstFailingCheck)
{
    // Each row's number less its censored and events gives the next number: 10 - 1 - 1 = 8 and 8 -
    // 1 - 2 = 5. The last row has no follower and may leave subjects over, here 4.
    const Rows good{{1, 2, 3}, {10, 8, 5}, {1, 1, 0}, {1, 2, 1}};
    struct Case {
        const char* what;
        Rows rows;
        int code;
    };
    // The single negative counts still add up (8 + 1 - 4 = 5 and 8 - 4 + 1 = 5), so only a sign
    // check can catch them. The row with both negative gives 8 + 4 + 1 = 13 instead of 5 and the
    // rising row breaks the sums too, which pins the order: the rising and sign checks answer
    // before the mismatch. NaN is not below zero by any comparison, so it has to come out as a
    // mismatch.
    const Case cases[] = {
        {"sound", good, kKaplanMeierBuilt},
        {"a duplicate time", {{1, 1, 3}, {10, 8, 5}, {1, 1, 0}, {1, 2, 1}}, kKaplanMeierDuplicateTime},
        {"a rising number at risk", {{1, 2, 3}, {10, 12, 5}, {1, 1, 0}, {1, 2, 1}}, kKaplanMeierRisingNumber},
        {"a negative censored count", {{1, 2, 3}, {10, 8, 5}, {1, -1, 0}, {1, 4, 1}}, kKaplanMeierNegativeCensored},
        {"a negative event count", {{1, 2, 3}, {10, 8, 5}, {1, 4, 0}, {1, -1, 1}}, kKaplanMeierNegativeEvents},
        {"censored tested before events", {{1, 2, 3}, {10, 8, 5}, {1, -4, 0}, {1, -1, 1}},
         kKaplanMeierNegativeCensored},
        {"consecutive rows that do not add up", {{1, 2, 3}, {10, 7, 5}, {1, 1, 0}, {1, 2, 1}}, kKaplanMeierMismatch},
        {"a last row with more leaving than at risk", {{1, 2, 3}, {10, 8, 5}, {1, 1, 3}, {1, 2, 3}},
         kKaplanMeierMismatch},
        {"a count that is not a number", {{1, 2, 3}, {10, 8, 5}, {1, 1, NAN}, {1, 2, 1}}, kKaplanMeierMismatch},
    };
    for (const Case& c : cases) {
        KaplanMeierTables t;
        EXPECT_EQ(Build({c.rows}, &t), c.code) << c.what;
        // A failed check must leave no groups behind, not even the rows that passed.
        EXPECT_EQ(t.groups.empty(), c.code != kKaplanMeierBuilt) << c.what;
    }
    // A second group starting with nobody at risk fails the log-rank arrays only.
    KaplanMeierTables t;
    EXPECT_EQ(Build({good, {{0.5, 2.5}, {0, 0}, {0, 0}, {0, 0}}}, &t), kKaplanMeierNobodyAtRisk);
    // The same rows pass when alone, because a single group gets no log-rank arrays.
    EXPECT_EQ(Build({{{0.5, 2.5}, {0, 0}, {0, 0}, {0, 0}}}, &t), kKaplanMeierBuilt);
}

TEST(KaplanMeierTables, RowsOutOfTimeOrderGiveTheSameTableAndKeepTheirPositions)
{
    KaplanMeierTables sorted, shuffled;
    ASSERT_EQ(Build({{{1, 2, 3}, {10, 8, 5}, {1, 1, 0}, {1, 2, 1}}}, &sorted), 1);
    ASSERT_EQ(Build({{{3, 1, 2}, {5, 10, 8}, {0, 1, 1}, {1, 1, 2}}}, &shuffled), 1);
    EXPECT_EQ(sorted.groups[0].columns, shuffled.groups[0].columns);
    // source maps each time-ordered row back to its input position: time 1 stood at position 1,
    // time 2 at 2 and time 3 at 0.
    EXPECT_EQ(shuffled.groups[0].source, (std::vector<long>{1, 2, 0}));
    // r = n - w/2, q = d/r, p = 1 - q, P the running product.
    const auto& c = sorted.groups[0].columns;
    // Column 3 is r: 10 - 1/2, 8 - 1/2 and 5 - 0. Halves are exact in binary, so plain equality
    // holds here, while the quotients and products below need a tolerance.
    EXPECT_EQ(c[3], (std::vector<double>{9.5, 7.5, 5}));
    EXPECT_DOUBLE_EQ(c[5][1], 2 / 7.5);
    EXPECT_DOUBLE_EQ(c[7][2], (1 - 1 / 9.5) * (1 - 2 / 7.5) * (1 - 1 / 5.0));
    EXPECT_TRUE(sorted.logRank.empty());

    // Nobody effectively at risk: q = 0 and the survival stays.
    KaplanMeierTables empty;
    // The second row has r = 0 - 0/2 = 0, where d/r would be 0/0 and turn the running product into
    // NaN.
    ASSERT_EQ(Build({{{1, 2}, {2, 0}, {1, 0}, {1, 0}}}, &empty), 1);
    EXPECT_EQ(empty.groups[0].columns[5][1], 0);
    EXPECT_EQ(empty.groups[0].columns[7][1], empty.groups[0].columns[7][0]);
}

TEST(KaplanMeierTables, InterleavedTimesMakeOneLogRankEntryEach)
{
    KaplanMeierTables t;
    ASSERT_EQ(Build({{{1, 3}, {10, 6}, {1, 1}, {3, 2}}, {{2, 4}, {8, 5}, {0, 0}, {3, 1}}}, &t), 1);
    ASSERT_EQ(t.logRank.size(), 10u);
    EXPECT_EQ(t.logRank[0], (std::vector<double>{1, 2, 3, 4}));
    // Between a group's own times the count is already that of its next row: at time 2 A has 10 -
    // 3 - 1 = 6. After its last row the remainder stands: at time 4 it is 6 - 2 - 1 = 3.
    EXPECT_EQ(t.logRank[1], (std::vector<double>{10, 6, 6, 3}));   // at risk of A
    // Columns 2 and 3 are A's events and censored, zero at times that only B has.
    EXPECT_EQ(t.logRank[2], (std::vector<double>{3, 0, 2, 0}));
    EXPECT_EQ(t.logRank[3], (std::vector<double>{1, 0, 1, 0}));
    EXPECT_EQ(t.logRank[4], (std::vector<double>{8, 8, 5, 5}));    // B: its first count before its first time
    EXPECT_EQ(t.logRank[5], (std::vector<double>{0, 3, 0, 1}));
    // The pooled rate is the events of both groups over their plain numbers at risk, not the
    // effective ones: 3 / (10 + 8) at time 1. Each group's expected events are its share of that,
    // 10 * 3/18 for A and 8 * 3/18 for B, adding up to the 3 observed.
    const double rate[4] = {3.0 / 18, 3.0 / 14, 2.0 / 11, 1.0 / 8};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(t.logRank[7][k], rate[k]);
        EXPECT_DOUBLE_EQ(t.logRank[8][k], t.logRank[1][k] * rate[k]);
        EXPECT_DOUBLE_EQ(t.logRank[9][k], t.logRank[4][k] * rate[k]);
    }
    // Nobody at risk at the last time: the rate and the expected events are undefined.
    KaplanMeierTables none;
    // At time 2 A has 0 left by its own row and B has 1 - 0 - 1 = 0 after its last one.
    ASSERT_EQ(Build({{{1, 2}, {1, 0}, {0, 0}, {1, 0}}, {{1}, {1}, {0}, {1}}}, &none), 1);
    EXPECT_EQ(none.logRank[7][1], UNDEFINED_VALUE);
    EXPECT_EQ(none.logRank[8][1], UNDEFINED_VALUE);
}

// The tolerance is relative: with 12 digits an expected 0.5 may be off by 5e-13. For an expected 0
// only the 1e-300 remains.
void ExpectSignificant(double got, double expected, double digits, const std::string& what)
{
    EXPECT_NEAR(got, expected, std::fabs(expected) * std::pow(10.0, -digits) + 1e-300) << what;
}

TEST(KaplanMeierTables, LifeTablesExpectedEventsAndChiSquareMatchR)
{
    const Rows a{{std::begin(kKmATime), std::end(kKmATime)},
                 {std::begin(kKmANumber), std::end(kKmANumber)},
                 {std::begin(kKmACensored), std::end(kKmACensored)},
                 {std::begin(kKmAEvents), std::end(kKmAEvents)}};
    const Rows b{{std::begin(kKmBTime), std::end(kKmBTime)},
                 {std::begin(kKmBNumber), std::end(kKmBNumber)},
                 {std::begin(kKmBCensored), std::end(kKmBCensored)},
                 {std::begin(kKmBEvents), std::end(kKmBEvents)}};
    KaplanMeierTables t;
    ASSERT_EQ(Build({a, b}, &t), 1);
    const double* effective[2] = {kKmAEffective, kKmBEffective};
    const double* q[2] = {kKmAQ, kKmBQ};
    const double* survival[2] = {kKmASurvival, kKmBSurvival};
    for (int g = 0; g < 2; ++g)
        for (long j = 0; j < t.groups[g].Rows(); ++j) {
            const std::string what = "group " + std::to_string(g) + " row " + std::to_string(j);
            ExpectSignificant(t.groups[g].columns[3][j], effective[g][j], 12, what);
            ExpectSignificant(t.groups[g].columns[5][j], q[g][j], 12, what);
            ExpectSignificant(t.groups[g].columns[7][j], survival[g][j], 12, what);
        }
    for (int g = 0; g < 2; ++g) {
        double expected = 0;
        // One undefined entry would enter this sum as a number, so the data need somebody at risk
        // at every time.
        for (double e : t.logRank[8 + g]) expected += e;
        ExpectSignificant(expected, kKmExpected[g], 12, "expected events of group " + std::to_string(g));
    }
    // The comparison table shows, with two decimals, the chi-square of the totals,
    // sum (O - E)^2 / E, which lies below survdiff's variance form.
    std::vector<double*> matrix;
    // The matrix borrows the columns of t, which must stay unchanged until the tables are made.
    for (auto& column : t.logRank) matrix.push_back(column.data());
    SearchableBxNamedObjectList names;
    int ok = 0;
    // The names go in by group order, matching the columns of A before those of B.
    names.Insert("A", &ok);
    names.Insert("B", &ok);
    ResultTableList tables = MakelogRankTableTable(matrix.data(), 10, t.Times(), 1, 1, nullptr, 0, &names);
    ASSERT_GE(tables.size(), 3u);
    const char* text = tables[2]->GetPointerToCellContent(1, 3);
    ASSERT_NE(text, nullptr);
    // Half a unit of the second decimal is the most that rounding to the shown text can take away.
    EXPECT_NEAR(std::atof(text), kKmChiSquareFromTotals, 0.005) << text;
    EXPECT_LT(kKmChiSquareFromTotals, kKmChiSquare);
}

}  // namespace kaplan_meier_tables_test
