// Kerogen property and petroleum composition tables: interpolation along the
// transformation ratio, row bookkeeping, mixing onto 21 rows and the two databases.
#include "basin/kinetics/KerogenTables.h"

#include "foundation/numeric/UndefinedValue.h"
#include "tests/support/ScratchFolderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class KerogenTablesTest : public ScratchFolderTest {};

// A kerogen row whose columns 2 to 12 are base + c for column c.
void AddKerogenRow(KerogenProperty* table, double tr, double base)
{
    // ASSERT_EQ returns from this helper only, so a refused row is reported as a failure but the
    // calling test runs on.
    ASSERT_EQ(table->AddParameters(tr, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7, base + 8, base + 9,
                                   base + 10, base + 11, base + 12),
              1);
}

// All eleven values of a kerogen table at tr, in column order 2 to 12.
std::vector<double> KerogenValuesAt(KerogenProperty* table, double tr)
{
    // Index in v is the column number minus 2: the first call fills columns 2 to 9, the thermal
    // call columns 10 to 12.
    std::vector<double> v(11);
    table->GetValuesAtTr(tr, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
    table->GetThermalValuesAtTr(tr, &v[8], &v[9], &v[10]);
    return v;
}

TEST_F(KerogenTablesTest, KerogenValuesFollowTheRowsAndExtrapolateTheEnds)
{
    int ok = 0;
    KerogenProperty table("Type II", 2, &ok);
    ASSERT_EQ(ok, 1);
    AddKerogenRow(&table, 0.1, 0);
    AddKerogenRow(&table, 0.5, 10);
    AddKerogenRow(&table, 0.9, 30);   // grows the columns by one row
    EXPECT_EQ(table.GetNumParDefined(), 3);
    EXPECT_EQ(table.GetCapacity(), 3);
    struct Case {
        double tr, base;   // expected base: column c reads base + c (column 8: × 1000)
    };
    // The order matters as much as the values: the search starts where the last lookup ended, so
    // 0.2 after 1 has to wrap from the last segment back to the first. Outside the rows the end
    // segments extend: at 0 the slope is 10 / 0.4 = 25, giving 0 - 0.1 × 25 = -2.5; at 1 it is 20
    // / 0.4 = 50, giving 30 + 0.1 × 50 = 35.
    const Case cases[] = {{0.1, 0},  {0.5, 10}, {0.9, 30}, {0.3, 5},  {0.7, 20},
                          {0, -2.5}, {1, 35},   {0.2, 2.5}, {0.5, 10}};
    for (const Case& c : cases) {
        const std::vector<double> v = KerogenValuesAt(&table, c.tr);
        for (int col = 2; col <= 12; col++) {
            // Column 8 goes in as base + 8 and is read back a thousand times larger. The tolerance
            // is relative, with 1 added so that expected values near zero still get a usable
            // margin.
            const double expected = col == 8 ? (c.base + 8) * 1000 : c.base + col;
            EXPECT_NEAR(v[col - 2], expected, 1e-9 * (1 + std::fabs(expected))) << c.tr << " column " << col;
        }
    }
}

TEST_F(KerogenTablesTest, SegmentsOfEqualRatiosAnswerTheirFirstRow)
{
    int ok = 0;
    KerogenProperty front("Front", 3, &ok);
    AddKerogenRow(&front, 0, 0);
    AddKerogenRow(&front, 0, 10);
    AddKerogenRow(&front, 1, 20);
    // Both ratios fall on the first segment, whose rows share ratio 0. A line through them would
    // divide by zero, so the first row answers: base 0, column 2, hence 2.
    for (double tr : {-0.5, 0.0}) EXPECT_EQ(KerogenValuesAt(&front, tr)[0], 2) << tr;
    // Halfway between the second and third rows the base is 15, so column 2 reads 17. This lookup
    // also leaves the search on the second segment, which the not-a-number check below relies on:
    // started from the first segment, the equal ratios would answer 2 instead.
    EXPECT_DOUBLE_EQ(KerogenValuesAt(&front, 0.5)[0], 17);

    PetroleumsComposition back("Back", 2, 3, &ok);
    back.AddVariableName("TR");
    back.AddVariableName("C1");
    const double rows[3][2] = {{0, 1}, {1, 2}, {1, 3}};
    for (int r = 0; r < 3; r++)
        for (int v = 0; v < 2; v++) back.AddParameters(r, v, rows[r][v]);
    double value = 0;
    // 1.2 lies above the last row and selects the last segment, whose two ratios are both 1. The
    // answer is that segment's first row, 2, and not the table's last value, 3.
    back.GetValuesAtTr(1.2, 1, &value);
    EXPECT_EQ(value, 2);

    // Too few rows: one row answers it, none the undefined value.
    KerogenProperty one("One", 1, &ok);
    AddKerogenRow(&one, 0.4, 1);
    EXPECT_EQ(KerogenValuesAt(&one, 0.9)[0], 3);
    KerogenProperty none("None", 1, &ok);
    EXPECT_EQ(KerogenValuesAt(&none, 0.9)[0], UNDEFINED_VALUE);
    // A ratio that is not a number, or rows whose ratios do not ascend, still end the search.
    EXPECT_TRUE(std::isnan(KerogenValuesAt(&front, std::nan(""))[0]));
    KerogenProperty descending("Down", 3, &ok);
    AddKerogenRow(&descending, 0.9, 0);
    AddKerogenRow(&descending, 0.5, 10);
    AddKerogenRow(&descending, 0.1, 20);
    (void)KerogenValuesAt(&descending, 0.3);
}

TEST_F(KerogenTablesTest, CompositionRowsFollowTheHighestRowWritten)
{
    int ok = 0;
    PetroleumsComposition table("Comp", 3, 8, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(table.AddVariableName("TR"), 1);
    EXPECT_EQ(table.AddVariableName("C1"), 1);
    EXPECT_EQ(table.AddVariableName("C2-C5"), 1);
    EXPECT_EQ(table.AddVariableName("extra"), 0);
    EXPECT_EQ(table.GetNumVariables(), 3);
    char name[kKerogenTableNameSize];
    table.GetVariableName(2, name);
    EXPECT_STREQ(name, "C2-C5");
    // The buffer still holds "C2-C5" from the call before, so the empty string shows that an index
    // past the last variable writes to it.
    table.GetVariableName(3, name);
    EXPECT_STREQ(name, "");

    // Writing row 5 first makes the count 6, the highest row index plus one, although rows 0 to 4
    // were never written.
    EXPECT_EQ(table.AddParameters(5, 0, 0.9), 1);
    EXPECT_EQ(table.GetRowCount(), 6);
    EXPECT_EQ(table.AddParameters(8, 0, 1), 0);   // beyond the row capacity
    EXPECT_EQ(table.AddParameters(0, 3, 1), 0);   // beyond the variables
    EXPECT_EQ(table.GetRowCount(), 6);

    PetroleumsComposition three("Three", 2, 3, &ok);
    three.AddVariableName("TR");
    three.AddVariableName("Oil");
    const double rows[3][2] = {{0, 10}, {0.5, 20}, {1, 60}};
    for (int r = 0; r < 3; r++)
        for (int v = 0; v < 2; v++) ASSERT_EQ(three.AddParameters(r, v, rows[r][v]), 1);
    EXPECT_EQ(three.GetRowCount(), 3);
    struct Case {
        double tr, value;
    };
    // The slopes are 20 per unit below 0.5 and 80 above it, so 1.25 extrapolates to 60 + 0.25 × 80
    // = 80 and -0.5 to 10 - 0.5 × 20 = 0.
    for (const Case& c : {Case{0.25, 15}, Case{0.75, 40}, Case{0.5, 20}, Case{1.25, 80}, Case{-0.5, 0}, Case{0.1, 12}}) {
        double value = 0;
        three.GetValuesAtTr(c.tr, 1, &value);
        EXPECT_NEAR(value, c.value, 1e-12) << c.tr;
    }
    double value = 0;
    three.GetValuesAtTr(0.5, 2, &value);
    EXPECT_EQ(value, UNDEFINED_VALUE);
}

TEST_F(KerogenTablesTest, MixingResamplesOntoTwentyOneRows)
{
    int ok = 0;
    // The two source names differ only in case, which mixing accepts as the same name.
    KerogenProperty a("Mix", 2, &ok), b("mix", 3, &ok);
    AddKerogenRow(&a, 0, 0);
    AddKerogenRow(&a, 1, 10);
    AddKerogenRow(&b, 0, 100);
    AddKerogenRow(&b, 0.3, 50);
    AddKerogenRow(&b, 1, 120);
    KerogenProperty* sources[] = {&a, &b};
    const double weights[] = {0.25, 0.75};
    KerogenProperty mixed("Mix", kMixedTrRows, &ok);
    ASSERT_EQ(mixed.PopulateNewFromMixingList(sources, weights, 2), 1);
    EXPECT_EQ(mixed.GetNumParDefined(), 21);
    double x = 0;
    // x grows by repeated addition so that it meets the mixed rows at the same rounded ratios. At
    // 0.5, for example, the bases are 5 in a and 70 in b, so the mix has 0.25 × 5 + 0.75 × 70 =
    // 53.75 and column 2 reads 55.75.
    for (int j = 0; j < 21; j++, x += 0.05) {
        const std::vector<double> m = KerogenValuesAt(&mixed, x), va = KerogenValuesAt(&a, x), vb = KerogenValuesAt(&b, x);
        for (int c = 0; c < 11; c++) EXPECT_NEAR(m[c], 0.25 * va[c] + 0.75 * vb[c], 1e-9 * (1 + std::fabs(m[c]))) << j;
    }
    // The comparison is exact on purpose: 20 × 0.05 would give 1, while the running sum ends just
    // above it.
    EXPECT_EQ(x - 0.05, 1.0000000000000002);   // the last mixing ratio, by repeated addition
    KerogenProperty wrong("Mix", 20, &ok);
    EXPECT_EQ(wrong.PopulateNewFromMixingList(sources, weights, 2), 0);
    EXPECT_THAT(TakeLog(), HasSubstr("use this size"));

    // Builds a two-row table running from scale at ratio 0 to 3 × scale at ratio 1, so it reads 2
    // × scale at 0.5. The caller owns the result.
    auto composition = [](const char* name, const char* first, double scale, const char* second = "Gas") {
        int status = 0;
        auto* t = new PetroleumsComposition(name, 2, 2, &status);
        t->AddVariableName(first);
        t->AddVariableName(second);
        t->AddParameters(0, 0, 0);
        t->AddParameters(0, 1, scale);
        t->AddParameters(1, 0, 1);
        t->AddParameters(1, 1, 3 * scale);
        return t;
    };
    PetroleumsComposition* ca = composition("Comp", "tr", 1);
    PetroleumsComposition* cb = composition("COMP", "TR", 10);
    PetroleumsComposition* pair[] = {ca, cb};
    PetroleumsComposition mixedComposition("Comp", 2, kMixedTrRows, &ok);
    ASSERT_EQ(mixedComposition.PopulateNewFromMixingList(pair, weights, 2), 1);
    EXPECT_EQ(mixedComposition.GetRowCount(), 21);
    EXPECT_EQ(mixedComposition.GetNumVariables(), 2);
    char name[kKerogenTableNameSize];
    // The mix takes its variable names from the first source, hence "tr" and not the second
    // source's "TR".
    mixedComposition.GetVariableName(0, name);
    EXPECT_STREQ(name, "tr");
    double value = 0;
    mixedComposition.GetValuesAtTr(0.5, 1, &value);
    EXPECT_NEAR(value, 0.25 * 2 + 0.75 * 20, 1e-12);
    // Variable 0 is the ratio column itself, so looking it up returns the ratio asked for, within
    // rounding.
    mixedComposition.GetValuesAtTr(1, 0, &value);
    EXPECT_NEAR(value, 1, 1e-15);

    PetroleumsComposition* other = composition("Other", "TR", 1);
    PetroleumsComposition* notTr = composition("Comp", "Ratio", 1);
    PetroleumsComposition* renamed = composition("Comp", "TR", 1, "Oil");
    struct Refusal {
        PetroleumsComposition* first;
        PetroleumsComposition* second;
        int rows;
        const char* why;
    };
    // The first case differs from the accepted mix above only in its row capacity, 20 instead of
    // 21; the others keep 21 rows and swap in one unsuitable source.
    const Refusal refusals[] = {{ca, cb, 20, "rows"}, {ca, other, 21, "name"}, {notTr, cb, 21, "first variable"},
                                {ca, renamed, 21, "variable names"}};
    for (const Refusal& r : refusals) {
        PetroleumsComposition* list[] = {r.first, r.second};
        PetroleumsComposition target("Comp", 2, r.rows, &ok);
        EXPECT_EQ(target.PopulateNewFromMixingList(list, weights, 2), 0) << r.why;
    }
    // Refused composition mixes leave no "Error" in the log, whereas the kerogen table of the
    // wrong size above did log a message.
    EXPECT_THAT(TakeLog(), Not(HasSubstr("Error")));
    // Mixing does not take over its sources: ca and cb served several targets and are still the
    // test's to delete.
    for (PetroleumsComposition* t : {ca, cb, other, notTr, renamed}) delete t;
}

TEST_F(KerogenTablesTest, EachDataBaseHoldsTenTablesOfDistinctNames)
{
    KerogenPropertyDataBase kerogens;
    PetroleumsCompositionDataBase compositions;
    int ok = 0;
    for (int i = 0; i < 10; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "T%d", i);
        ASSERT_EQ(kerogens.AddDataSet(new KerogenProperty(name, 2, &ok)), 1);
        ASSERT_EQ(compositions.AddDataSet(new PetroleumsComposition(name, 1, 2, &ok)), 1);
    }
    // These tables can live on the stack because each one is refused and so stays with the test.
    // "t4" collides with "T4" since names compare without regard to case; "T10" is a new name that
    // meets a full database.
    KerogenProperty sameK("t4", 2, &ok), eleventhK("T10", 2, &ok);
    PetroleumsComposition sameC("t4", 1, 2, &ok), eleventhC("T10", 1, 2, &ok);
    EXPECT_EQ(kerogens.AddDataSet(&sameK), 0);
    EXPECT_EQ(compositions.AddDataSet(&sameC), 0);
    EXPECT_EQ(compositions.AddDataSet(&eleventhC), 0);
    EXPECT_THAT(TakeLog(), Not(HasSubstr("Error")));
    // A full kerogen database logs its refusal while a full composition database stays silent, so
    // this call has to come after the check that the log holds no "Error".
    EXPECT_EQ(kerogens.AddDataSet(&eleventhK), 0);
    EXPECT_THAT(TakeLog(), HasSubstr("insert more"));
    EXPECT_EQ(kerogens.GetNumberOfKerogenProps(), 10);
    EXPECT_EQ(compositions.GetNumberOfPetroleumComps(), 10);
    EXPECT_NE(kerogens.GetDataSet("t9"), nullptr);
    EXPECT_EQ(compositions.GetDataSet("T10"), nullptr);
    EXPECT_EQ(kerogens.GetDataSetNumber(10), nullptr);
    EXPECT_NE(compositions.GetDataSetNumber(9), nullptr);
}

} // namespace
