// The repeated-measures mean table: its title, heads, a row per condition, and the spread
// of a single subject.
#include "statistics/framework/tables/StatisticsTableCells.h"
#include "statistics/framework/tables/tests/ResultTableTestSupport.h"

#include <memory>

namespace {

TEST(RepeatedMeasuresMeanTableTest, RowsPerConditionUnderTheGivenTitle)
{
    double first[] = {1, 2, 3};
    double second[] = {4, 8, 6};
    double* columns[] = {first, second};
    const char* names[] = {"Before", nullptr};
    std::unique_ptr<BXTableObjects> table = NewRepeatedMeasuresMeanTable("Means Here", columns, names, 2, 3);
    ASSERT_TRUE(table);
    // sd 1 and 2; standard errors 1/√3 and 2/√3; the unnamed condition's first cell is empty.
    EXPECT_EQ(ResultTableCellTexts(table.get()),
              "||Means Here|\n"
              " |Mean|Std. Dev.|Std. Err. Mean\n"
              "Before|2|1|0.57735\n"
              "|6|2|1.1547\n");
}

TEST(RepeatedMeasuresMeanTableTest, OneSubjectHasUndefinedSpread)
{
    double only[] = {5};
    double* columns[] = {only};
    const char* names[] = {"C1"};
    std::unique_ptr<BXTableObjects> table = NewRepeatedMeasuresMeanTable("Mean Table", columns, names, 1, 1);
    ASSERT_TRUE(table);
    EXPECT_EQ(ResultTableCellTexts(table.get()),
              "||Mean Table|\n"
              " |Mean|Std. Dev.|Std. Err. Mean\n"
              "C1|5|Undefined|Undefined\n");
}

}  // namespace
