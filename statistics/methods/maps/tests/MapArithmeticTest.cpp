// Cellwise operations on map worksheets: the member matrix the view builds (every cell,
// empty ones undefined), the ten cell rules with their undefined cells, the result sheet of
// the smaller shape with its names, the enabling rule and its messages, and the warning
// for grids of different coordinates.
#include "statistics/methods/maps/MapArithmetic.h"

#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using MapArithmeticTest = AnalyserMethodTest;

// The undefined value compares equal to itself, unlike NaN, so the tests can expect it with
// EXPECT_EQ.
const double u = UNDEFINED_VALUE;

// Joins a member of two rows and one of three rows in one view, so that a matrix built with the
// wrong member's row count or columns would show.
TEST_F(MapArithmeticTest, TheMatrixOfAMemberKeepsEveryRowAndItsEmptyCells)
{
    BXVirtualDataBase* first = sheets.AddWorksheet("First", AnalyserNumberColumns({{1, 2}}));
    BXVirtualDataBase* second = sheets.AddWorksheet("Second", AnalyserNumberColumns({{5, u, 7}, {8, 9, 10}}));
    ASSERT_TRUE(first && second);
    BXVirtualDataBase joint;
    ASSERT_TRUE(joint.InsertDataSheet(first->GetDataSheet(0), 0));
    ASSERT_TRUE(joint.InsertDataSheet(second->GetDataSheet(0), 0));
    // Member numbers run from 0 to 1 here; one below and one above the range must both give null.
    EXPECT_EQ(joint.BuildDefinedDFPArraysForMatrix(-1), nullptr);
    EXPECT_EQ(joint.BuildDefinedDFPArraysForMatrix(2), nullptr);
    // The second member's rows start at its own first row, whatever the first member holds.
    std::unique_ptr<DefinedDataArrays> m(joint.BuildDefinedDFPArraysForMatrix(1));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->GetNumberOfDefinedVariables(), 2);
    ASSERT_EQ(m->GetNumberOfDefinedObjects(), 3);
    double** a = m->GetDefinedDFPArrays();
    EXPECT_EQ(std::vector<double>(a[0], a[0] + 3), (std::vector<double>{5, u, 7}));
    EXPECT_EQ(std::vector<double>(a[1], a[1] + 3), (std::vector<double>{8, 9, 10}));
    EXPECT_STREQ(m->GetDefinedVariableNames()[1], "C2");
    EXPECT_STREQ(m->GetDefinedObjectNames()[2], "o2");
    // Row 2 has the index 2 although row 1 has an empty cell in the first column: empty cells do
    // not close up the numbering.
    EXPECT_EQ(m->GetDefinedArrayIndex()[2], 2);
    // A worksheet's view answers its only member; an inactive row is kept.
    ClearActiveFlag(second->GetObject(0));
    std::unique_ptr<DefinedDataArrays> own(second->BuildDefinedDFPArraysForMatrix(0));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetNumberOfDefinedObjects(), 3);
    EXPECT_EQ(own->GetDefinedDFPArrays()[0][0], 5.0);
    EXPECT_EQ(own->GetDefinedVariableNameIndicesInVirt()[1], 1);
}

// Items 1 and 3 need both cells, while 2 and 4 count a single missing cell as zero, so item 4 with
// an empty A and B = 4 gives -4; two missing cells stay undefined. A quotient by zero is
// undefined. Item 9 keeps A by its own value within the closed range, and item 10 keeps A by the
// value of B: 3 survives beside 10 but not beside 11.
TEST(MapArithmeticCellsTest, EachActionsCellRule)
{
    // One cell of A and of B; range 0 … 10 for items 9 and 10.
    struct Case {
        int item;
        double a, b, expected;
    } cases[] = {
        {1, 3, 4, 7},   {1, u, 4, u},    {1, 3, u, u},    {2, u, 4, 4},   {2, 3, u, 3},  {2, u, u, u},
        {3, 3, 4, -1},  {3, u, 4, u},    {4, u, 4, -4},   {4, 3, u, 3},   {4, u, u, u},  {5, 3, 4, 12},
        {5, 3, u, u},   {6, 3, 4, 0.75}, {6, 3, 0, u},    {6, u, 4, u},   {9, 0, u, 0},  {9, 10, u, 10},
        {9, 10.5, u, u}, {9, -1, u, u},  {9, u, u, u},    {10, 3, 10, 3}, {10, 3, 11, u}, {10, 3, u, u},
        {10, u, 5, u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " a " << c.a << " b " << c.b);
        // One-cell matrices isolate the rule for a cell from the rule for the shape, which is
        // tested after the loop.
        MapMatrix r = CombineMapCells(c.item, {{c.a}}, {{c.b}}, 0, 10);
        ASSERT_EQ(r.size(), 1u);
        ASSERT_EQ(r[0].size(), 1u);
        EXPECT_EQ(r[0][0], c.expected);
    }
    // Two matrices give the smaller of both shapes: 3 rows × 4 columns with 5 × 2 gives 3 × 2.
    MapMatrix a(4, std::vector<double>(3, 1.0)), b(2, std::vector<double>(5, 2.0));
    // The limits are passed as undefined to show that a two-matrix sum does not depend on them.
    MapMatrix sum = CombineMapCells(1, a, b, u, u);
    ASSERT_EQ(sum.size(), 2u);
    EXPECT_EQ(sum[1], (std::vector<double>{3, 3, 3}));
    // One-matrix items keep A's shape and ignore B.
    EXPECT_EQ(CombineMapCells(9, a, {}, 0, 5).size(), 4u);
    // Item 11 is one past the last action.
    EXPECT_TRUE(CombineMapCells(11, a, b, 0, 1).empty());
}

// Both actions take their statistics over the whole matrix, not column by column: by columns, the
// 2 would be the largest of its column and scale to 100 instead of 33.3.
TEST(MapArithmeticCellsTest, ZScoresAndRescalingPoolEveryDefinedCell)
{
    // Cells 1, 2, 3, 4 over two columns with one empty: mean 2.5, sd √(5/3).
    MapMatrix a = {{1, 2, u}, {3, 4, u}};
    MapMatrix z = CombineMapCells(7, a, {}, u, u);
    // The squared deviations 2.25, 0.25, 0.25 and 2.25 add up to 5 and are divided by 3, one less
    // than the number of defined cells.
    const double s = std::sqrt(5.0 / 3.0);
    EXPECT_DOUBLE_EQ(z[0][0], -1.5 / s);
    EXPECT_DOUBLE_EQ(z[1][1], 1.5 / s);
    EXPECT_EQ(z[0][2], u);
    MapMatrix scaled = CombineMapCells(8, a, {}, 0, 100);
    EXPECT_EQ(scaled[0][0], 0.0);
    EXPECT_EQ(scaled[1][1], 100.0);
    // The cell 2 lies a third of the way from 1 to 4, so on 0 to 100 it becomes 100 / 3. The two
    // ends are expected exactly, this one within rounding.
    EXPECT_DOUBLE_EQ(scaled[0][1], 100.0 / 3.0);
    EXPECT_EQ(scaled[1][2], u);
    // Equal cells, or a single defined one: nothing to standardise or stretch.
    for (const MapMatrix& flat : {MapMatrix{{2, 2}, {2, u}}, MapMatrix{{u, 5}, {u, u}}})
        for (int item : {7, 8}) {
            // Even the defined cells must come back undefined, since the spread that both rules
            // divide by is zero or cannot be formed.
            MapMatrix r = CombineMapCells(item, flat, {}, 0, 100);
            for (const std::vector<double>& column : r)
                for (double v : column) EXPECT_EQ(v, u) << item;
        }
}

// Runs item 1 through the palette on A with 3 rows by 4 columns and B with 5 rows by 2 columns,
// then repeats it with equal and with different coordinates.
TEST_F(MapArithmeticTest, ComputeMakesOneSheetOfTheSmallerShapeAndWarnsOfOtherGrids)
{
    BXVirtualDataBase* first = sheets.AddWorksheet(
        "A", AnalyserNumberColumns({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}));
    BXVirtualDataBase* second = sheets.AddWorksheet("B", AnalyserNumberColumns({{10, 20, u, 40, 50}, {1, 1, 1, 1, 1}}));
    ASSERT_TRUE(first && second);
    BXVirtualDataBase joint;
    ASSERT_TRUE(joint.InsertDataSheet(first->GetDataSheet(0), 0));
    ASSERT_TRUE(joint.InsertDataSheet(second->GetDataSheet(0), 0));
    Statistics_Map_Arithmetic method(&bench.palette, 68);
    EXPECT_EQ(method.IsTheBrowserAStandardVariableBrowser(0), 0);
    EXPECT_STREQ(method.GetPointerToYourMethodName(), "Cellwise Operations");
    EXPECT_EQ(method.GetUniqueID(), 77);
    Install(method, &joint);
    ASSERT_EQ(bench.palette.controls.popUps.size(), 1u);
    EXPECT_EQ(bench.palette.controls.popUps[0].items.size(), 10u);
    // The item list counts from 0 and the actions from 1, so entry 6 is action 7.
    EXPECT_EQ(bench.palette.controls.popUps[0].items[6], "Standardize Cells in \"A\" (i.e., Transform to Z-Scores)");
    EXPECT_EQ(bench.palette.controls.editFields[0].text, " ");

    const std::vector<BXTableWindow*> none;
    // The two lists are the rows selected in browsers 0 and 1: member 0 becomes A and member 1
    // becomes B. An empty answer means that no message was shown.
    EXPECT_EQ(Compute(method, &joint, {0}, {1}), "");
    std::vector<std::unique_ptr<BXTableWindow>> made = TakeResultWorksheetsExcept(none);
    ASSERT_EQ(made.size(), 1u);
    BXTableWindow* sheet = made[0].get();
    // The title is tested by its beginning, so whatever follows the prefix does not matter.
    EXPECT_EQ(SheetTitle(sheet).rfind("untitled (A+B)", 0), 0u) << SheetTitle(sheet);
    EXPECT_EQ(SheetColumns(sheet), "V_1|V_2");
    BXVirtualDataBase* out = sheet->GetVirtualDataBase();
    ASSERT_EQ(out->GetTheNumberOfObjects(), 3);
    EXPECT_STREQ(out->GetPointerToObjectName(0), "O1");
    // The sums are 1 + 10, 2 + 20, 3 with an empty cell, and 6 + 1 in the second column; the empty
    // cell of B leaves its sum undefined.
    EXPECT_EQ(out->GetValue(0, 0L), 11.0);
    EXPECT_EQ(out->GetValue(1, 0L), 22.0);
    EXPECT_EQ(out->GetValue(2, 0L), u);
    EXPECT_EQ(out->GetValue(2, 1L), 7.0);
    EXPECT_EQ(first->GetTheNumberOfVariables(), 4);   // the inputs stay as they were

    // Dropping the first sheet here keeps the count at the end to the two runs that follow.
    made.clear();
    // Different grid coordinates: a warning first, the cells combined all the same.
    MatrixCoordinates* ca = first->GetDataSheet(0)->GetPointerToMatrixCoordinates();
    MatrixCoordinates* cb = second->GetDataSheet(0)->GetPointerToMatrixCoordinates();
    *ca = {0, 10, 0, 20, {-1, -1, -1, -1}};
    *cb = *ca;
    // With identical coordinates the run is silent, which ties the later warning to the one
    // changed field, xEnd.
    EXPECT_EQ(Compute(method, &joint, {0}, {1}), "");
    cb->xEnd = 11;
    EXPECT_EQ(Compute(method, &joint, {0}, {1}), "Warning: The two matrices have different cell coordinates.\n");
    // Two sheets show that the warned run made its result as well.
    EXPECT_EQ(TakeResultWorksheetsExcept(none).size(), 2u);
}

// Walks the palette from refusal to success by changing the selection, the action and the limits,
// then runs on a member without rows.
TEST_F(MapArithmeticTest, TheEnablingRuleAndItsMessages)
{
    BXVirtualDataBase* first = sheets.AddWorksheet("A", AnalyserNumberColumns({{1, 2}}));
    // This member has one numeric column but no rows, for the last step of the test.
    BXVirtualDataBase* empty = sheets.AddWorksheet("Empty", {{"E", kBXSubNumbers, {}}});
    ASSERT_TRUE(first && empty);
    BXVirtualDataBase joint;
    ASSERT_TRUE(joint.InsertDataSheet(first->GetDataSheet(0), 0));
    ASSERT_TRUE(joint.InsertDataSheet(empty->GetDataSheet(0), 0));
    Statistics_Map_Arithmetic method(&bench.palette, 68);
    Install(method, &joint);
    StatisticsPaletteControls& controls = bench.palette.controls;
    const std::string refused = "\nInsufficient selections and/or parameter definitions\n";
    // Two-matrix items need both browsers; the range fields are off.
    EXPECT_EQ(Compute(method, &joint, {0}), refused);
    EXPECT_FALSE(controls.editFields[0].enabled);
    EXPECT_TRUE(controls.browsers[1].enabled);
    // Item 8: browser 1 off, the range on and needed: blank, equal or reversed limits refuse.
    controls.SetPopUpValue(0, 8);
    for (auto [lo, hi] : {std::pair{" ", " "}, {"5", "5"}, {"6", "5"}, {"abc", "5"}}) {
        controls.SetEditText(0, lo);
        controls.SetEditText(1, hi);
        // The single selection in browser 0 is enough for item 8, so each refusal here comes from
        // the limits; text that is not a number counts as missing.
        EXPECT_EQ(Compute(method, &joint, {0}), refused) << lo << " " << hi;
    }
    EXPECT_TRUE(controls.editFields[1].enabled);
    EXPECT_FALSE(controls.browsers[1].enabled);
    controls.SetEditText(0, "5");
    controls.SetEditText(1, "7");
    EXPECT_EQ(Compute(method, &joint, {0}), "");
    std::vector<std::unique_ptr<BXTableWindow>> made = TakeResultWorksheetsExcept({});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(SheetTitle(made[0].get()).rfind("untitled (Scaled)", 0), 0u);
    // A single result column is named plain "V", whereas several are numbered from "V_1".
    EXPECT_EQ(SheetColumns(made[0].get()), "V");
    EXPECT_STREQ(made[0]->GetVirtualDataBase()->GetPointerToObjectName(1), "O2");
    // The cells 1 and 2 are the smallest and largest of A, so they land exactly on the limits 5
    // and 7.
    EXPECT_EQ(made[0]->GetVirtualDataBase()->GetValue(0, 0L), 5.0);
    EXPECT_EQ(made[0]->GetVirtualDataBase()->GetValue(1, 0L), 7.0);
    made.clear();
    // A member without rows gives no sheet.
    controls.SetPopUpValue(0, 9);
    // The limits 5 and 7 are still in the fields and satisfy the enabling rule, so the run gets as
    // far as finding that the member is empty.
    EXPECT_EQ(Compute(method, &joint, {1}), "No available input data!\n");
    EXPECT_TRUE(TakeResultWorksheetsExcept({}).empty());
}

using MapArithmeticPictureTest = AnalyserPictureTest;

// The difference with one-sided empty cells as zero, as its window draws it
// (analyser_map_difference.png).
TEST_F(MapArithmeticPictureTest, TheDifferenceSheetAsShown)
{
    BXVirtualDataBase* first = sheets->AddWorksheet("A", AnalyserNumberColumns({{5, u, 7}, {1, 2, u}}));
    BXVirtualDataBase* second = sheets->AddWorksheet("B", AnalyserNumberColumns({{1, 4, u}, {1, 1, u}}));
    ASSERT_TRUE(first && second);
    BXVirtualDataBase joint;
    ASSERT_TRUE(joint.InsertDataSheet(first->GetDataSheet(0), 0));
    ASSERT_TRUE(joint.InsertDataSheet(second->GetDataSheet(0), 0));
    // The picture fixture is given its own viewer and palette here, and the selections are set on
    // the controls directly before Compute is run.
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    Statistics_Map_Arithmetic method(&palette, 68);
    ASSERT_EQ(method.InstallYourControls(&joint, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1});
    // Item 4 is the difference that takes a single empty cell as zero.
    palette.controls.SetPopUpValue(0, 4);
    RunCompute(&method, &palette, &joint);
    auto made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 1u);
    BXTableWindow* sheet = made[0].get();
    BXVirtualDataBase* out = sheet->GetVirtualDataBase();
    // The first column gives 5 - 1 = 4, 0 - 4 = -4 and 7 - 0 = 7. In the second, 2 - 1 = 1, and
    // the last row stays undefined because both cells are empty.
    EXPECT_EQ(out->GetValue(0, 0L), 4.0);
    EXPECT_EQ(out->GetValue(1, 0L), -4.0);
    EXPECT_EQ(out->GetValue(2, 0L), 7.0);
    EXPECT_EQ(out->GetValue(1, 1L), 1.0);
    EXPECT_EQ(out->GetValue(2, 1L), u);
    // The values are checked before the picture, so a wrong number is reported as such and not
    // just as a changed image.
    EXPECT_EQ(SnapshotTheResultSheet(sheet, 480, 180, "analyser_map_difference.png"), 1);
}

} // namespace
