// Result tables of histogram, categorical histogram, Bland-Altman, vector and structural
// charts, built from fixture arrays as the chart drawers hand them over.
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"
#include "tests/support/ScratchFolderTest.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/core/tests/TableCellText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The tables take their decimal separator from TheGlobalApplicationFlags, so every test here runs
// with a headless application object in place.
class ChartResultTables : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        // A fatal failure here makes gtest skip the test body, so no table is built without the
        // application object.
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        // The histogram test leaves a comma behind, so the point is put back. The write goes
        // through the global flags and therefore comes before the application object is disposed
        // of.
        TheGlobalApplicationFlags->decimalSeparator = '.';
        DisposeTheHeadlessApplicationObject();
        ScratchFolderTest::TearDown();
    }
};

// The 1 is the number of decimals: a bin end of 10 prints as "10.0".
const ResultTableNumberFormat kOneDecimal{0, 1};

} // namespace

TEST_F(ChartResultTables, UnivariateHistogramOfOneAndTwoVariables)
{
    // Each record starts with bin start, bin end, count, percentage and cumulative count: 12 of 32
    // values are 37.5 %, and 12 + 20 gives the running total 32. The last three fields belong to a
    // second variable.
    HistogramBinRecord bins[2] = {{0, 10, 12, 37.5, 12, 0, 0, 0}, {10, 20, 20, 62.5, 32, 0, 0, 0}};
    VoidPointerStack stack;
    for (auto& b : bins) stack.Push(&b);
    char name[] = "Porosity";
    stack.SetPurePointer(name, 0);
    // A first argument of 0 yields no table at all, even with complete data on the stack.
    EXPECT_EQ(BuildTheTableForUnivariateHist(0, &stack, kOneDecimal), nullptr);

    // The caller owns the returned table. Each later reset() builds the new table first and then
    // deletes the old one.
    std::unique_ptr<BXTableObjects> t(BuildTheTableForUnivariateHist(1, &stack, kOneDecimal));
    ASSERT_NE(t, nullptr);
    // Two columns for the bin limits and three for the variable; the rows are the name, the
    // headings and the two bins.
    EXPECT_EQ(t->GetNumColumns(), 5);
    EXPECT_EQ(t->GetNumRows(), 4);
    // Row 0 holds only the name, centred over columns 2 to 4.
    for (long c = 0; c < 5; ++c) EXPECT_EQ(Text(*t, c, 0), c == 3 ? "Porosity" : "") << c;
    EXPECT_EQ(t->GetCellTextJustification(3, 0), 1);
    EXPECT_EQ(t->GetClippingStateForCell(3, 0), 0);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(2, 0), 0);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(3, 0), 0);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(4, 0), 1);
    EXPECT_EQ(Text(*t, 0, 1), "Bin Start");
    EXPECT_EQ(Text(*t, 4, 1), "N (Cum.)");
    EXPECT_EQ(Text(*t, 1, 2), "10.0");   // the variable's format
    EXPECT_EQ(Text(*t, 2, 2), "12");
    // Percentages keep two decimals whatever format is passed in: 37.5 becomes "37.50" although
    // kOneDecimal asks for one.
    EXPECT_EQ(Text(*t, 3, 2), "37.50");
    EXPECT_EQ(t->GetCellTextJustification(3, 2), 3);
    EXPECT_EQ(t->GetCellWidth(0, 0), 60);
    EXPECT_EQ(t->GetCellHeight(0, 0), 11);

    TheGlobalApplicationFlags->decimalSeparator = ',';
    t.reset(BuildTheTableForUnivariateHist(1, &stack, kOneDecimal));
    EXPECT_EQ(Text(*t, 3, 2), "37,50");

    char second[] = "Density";
    // Filling name slot 1 is what adds the second variable and its three columns, 2 + 3 + 3 = 8.
    stack.SetPurePointer(second, 1);
    // The stack holds the address of the record, so this change reaches the next table without
    // another Push.
    bins[0].percentage2 = UNDEFINED_VALUE;
    t.reset(BuildTheTableForUnivariateHist(1, &stack, kOneDecimal));
    EXPECT_EQ(t->GetNumColumns(), 8);
    EXPECT_EQ(Text(*t, 6, 0), "Density");
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(5, 0), 0);
    EXPECT_EQ(Text(*t, 5, 1), "Frequency");
    EXPECT_EQ(Text(*t, 6, 2), "");   // undefined: an empty cell
}

TEST_F(ChartResultTables, CategoricalHistogramAndBlandAltman)
{
    char sand[] = "Sand";
    // The second category has a null name, which must give an empty cell and not a failure.
    CategoryRecord categories[2] = {{4, 40, 4, sand}, {6, 60, 10, nullptr}};
    VoidPointerStack stack;
    for (auto& c : categories) stack.Push(&c);
    std::unique_ptr<BXTableObjects> t(BuildTheTableForCategoricalHist(1, &stack));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetNumColumns(), 4);
    // There is no name row here: the headings stand in row 0 and the data start at row 1, one row
    // earlier than in the histogram of a variable.
    EXPECT_EQ(t->GetNumRows(), 3);
    EXPECT_EQ(Text(*t, 0, 0), "Category");
    EXPECT_EQ(Text(*t, 0, 1), "Sand");
    EXPECT_EQ(Text(*t, 0, 2), "");
    EXPECT_EQ(Text(*t, 2, 2), "60.00");
    EXPECT_EQ(t->GetCellHeight(0, 0), 10);

    // First value, second value, mean and difference: 12.25 - 13.25 = -1.
    BlandAltmanPairRecord pairs[1] = {{12.25, 13.25, 12.75, -1}};
    VoidPointerStack pairStack;
    pairStack.Push(&pairs[0]);
    const ResultTableNumberFormat twoDecimals{0, 2};
    t.reset(BuildTheTableForBlandAndAltman(1, &pairStack, twoDecimals));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Text(*t, 0, 1), "12.25");
    // The third column ignores the two decimals asked for and shows a whole number, so 12.75 reads
    // "13".
    EXPECT_EQ(Text(*t, 2, 1), "13");
    EXPECT_EQ(Text(*t, 3, 1), "-1.00");
    for (long c = 0; c < 4; ++c)
        for (long r = 0; r < 2; ++r) {
            EXPECT_EQ(t->GetCellTextJustification(c, r), 1);
            EXPECT_EQ(t->GetCellFontSize(c, r), 8);
        }
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 0);
    EXPECT_EQ(BuildTheTableForBlandAndAltman(0, &pairStack, twoDecimals), nullptr);
}

TEST_F(ChartResultTables, VectorAndStructuralTables)
{
    SearchableBxNamedObjectList lines;
    int ok = 0;
    lines.Insert("No Magnitudes defined", &ok);
    std::unique_ptr<BXTableObjects> t(BuildTheTableXYScatterVector(1, &lines));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetNumColumns(), 1);
    EXPECT_EQ(t->GetNumRows(), 1);
    EXPECT_EQ(Text(*t, 0, 0), "No Magnitudes defined");
    EXPECT_EQ(t->GetCellWidth(0, 0), 140);

    // A stereogram list of fewer than 27 texts leaves the missing cells empty.
    SearchableBxNamedObjectList net;
    for (int i = 0; i < 12; ++i) net.Insert(("t" + std::to_string(i)).c_str(), &ok);
    const ResultTableFont font{"Times", 10, 2, RGBColor{0, 0, 65535}};
    EXPECT_EQ(BuildTheTableForThisStructDia(1, &net, 21, 0, font), nullptr);   // not the active chart
    EXPECT_EQ(BuildTheTableForThisStructDia(0, &net, 21, 1, font), nullptr);
    t.reset(BuildTheTableForThisStructDia(1, &net, 21, 1, font));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetNumColumns(), 4);
    EXPECT_EQ(t->GetNumRows(), 9);
    // The texts do not simply fill the cells row by row: t0 and t2 are neighbours in row 0, while
    // t4 opens row 1.
    EXPECT_EQ(Text(*t, 1, 0), "t0");
    EXPECT_EQ(Text(*t, 2, 0), "t2");
    EXPECT_EQ(Text(*t, 1, 1), "t4");
    EXPECT_EQ(Text(*t, 2, 4), "t11");
    EXPECT_EQ(Text(*t, 3, 4), "");
    EXPECT_EQ(Text(*t, 0, 5), "");
    EXPECT_EQ(t->GetCellFontSize(1, 0), 10);
    EXPECT_EQ(t->GetCellFontStyle(1, 0), 2);
    EXPECT_EQ(t->GetPointerToCellContentColor(1, 0)->blue, 65535);
    EXPECT_EQ(t->GetCellFont(1, 0), TableFontNumberOfFamily("Times"));
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(1, 2), 0);
    EXPECT_EQ(t->GetCellTextJustification(2, 8), 1);
    EXPECT_EQ(t->GetCellWidth(0, 0), 14);

    net.SetunsignedcharNo(0, 1);
    // Both the byte of entry 0 and the diagram id differ from the build above, so the 12 rows hold
    // for the two together.
    t.reset(BuildTheTableForThisStructDia(1, &net, 23, 1, font));
    EXPECT_EQ(t->GetNumRows(), 12);
    EXPECT_EQ(t->GetCellWidth(0, 5), 280);
    t.reset(BuildTheTableForThisStructDia(1, &net, 99, 1, font));
    ASSERT_NE(t, nullptr);
    // An id with no layout still returns a table, one without rows. Only the inactive cases above
    // return null, so a caller has to handle both outcomes.
    EXPECT_EQ(t->GetNumRows(), 0);
}
