// The two-way contingency table: counts and the chi-square test against R's
// chisq.test(correct = FALSE), the expected-count form, dependent statistics over the
// cells' defined values, the dependent browser's enabling and the colour coding.
#include "statistics/methods/contingency/ContingencyTables.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include <string>
#include <vector>

namespace {

using ContingencyTablesTest = AnalyserMethodTest;

// 12 (a1, b1), 4 (a1, b2), 6 (a2, b1), 10 (a2, b2), and a dependent value per row.
std::vector<HeadlessColumn> ContingencyColumns()
{
    // Columns 0, 1 and 2 of the worksheet are A, B and D, and the tests select them by these
    // indices.
    HeadlessColumn a{"A", kBXSubText, {}}, b{"B", kBXSubText, {}}, d{"D", kBXSubNumbers, {}};
    const struct {
        const char *a, *b;
        int count;
    } cells[4] = {{"a1", "b1", 12}, {"a1", "b2", 4}, {"a2", "b1", 6}, {"a2", "b2", 10}};
    // The row count runs on across the four cells, 32 rows in all, so D's row % 5 pattern does not
    // restart at a new cell: a1/b2 begins at row 12 with the value 2.
    int row = 0;
    for (const auto& cell : cells)
        for (int k = 0; k < cell.count; ++k, ++row) {
            a.values.push_back(cell.a);
            b.values.push_back(cell.b);
            // Every fourth row of the first cell has no dependent value.
            d.values.push_back(row < 12 && row % 4 == 3 ? "" : std::to_string(row % 5));
        }
    return {a, b, d};
}

TEST_F(ContingencyTablesTest, CountsAndChiSquareAgainstR)
{
    BXVirtualDataBase* view = sheets.AddWorksheet("C", ContingencyColumns());
    ContingencyTables_Summary_Tables method(&bench.palette, 21);
    Install(method);
    // The constructor's 21 is the method's number on the palette and differs from its unique ID.
    EXPECT_EQ(method.GetUniqueID(), 25);
    ASSERT_EQ(bench.palette.controls.popUps.at(0).items.size(), 14u);
    EXPECT_EQ(Compute(method, view, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    BXTableObjects* t = bench.Last();
    // Cell takes the column first, then the row. Column 0 holds labels, column 1 is a narrow
    // spacer, and the counts start at column 2, row 5.
    ASSERT_EQ(t->GetNumRows(), 10);
    // R: X² 4.571429, p 0.0325, expected 9 and 7.
    EXPECT_EQ(ResultTableCellTexts(t),
              "2D Contingency Table (Observed)|||\n|||\nA:||a1|a2\n|||\nB|||\n"
              "b1||12|6\nb2||4|10\n|||\n!Idf; = 1||!IX;!S2; = 4.57143|\n"
              "!IX;!S2;!s0.05; = " + Cell(0, 9).substr(18) + "||!IX;!S2;!s0.01; = " + Cell(2, 9).substr(18) +
                  "|!Ip; = 0.033\n");
    // The full-text comparison above takes the critical values from the cells themselves, so these
    // prefixes are what pins them. The statistic 4.57 lies between 3.84 and 6.63, which agrees
    // with p = 0.033.
    EXPECT_EQ(Cell(0, 9).substr(0, 22), "!IX;!S2;!s0.05; = 3.84");
    EXPECT_EQ(Cell(2, 9).substr(0, 22), "!IX;!S2;!s0.01; = 6.63");
    EXPECT_EQ(t->GetCellWidth(1, 0), 2);
    EXPECT_EQ(t->GetCellHeight(0, 9), 16);

    struct Case {
        // The pop-up value to show, the expected text of cell (a1, b1), and a title that is
        // checked only when it is not null.
        long show;
        const char* a1b1;
        const char* title;
    };
    // The margins are 16 for a1 and 18 for b1 of 32 rows, so the expected count is 16 × 18 / 32 =
    // 9. From 12 observed follow (12 − 9)² / 9 = 1.00, 12 / 9 = 1.33 and 12 − 9 = 3.00.
    for (const Case& c : {Case{2, "9.00", "2D Contingency Table (Expected)"}, Case{3, "12 : 9.00", nullptr},
                          Case{4, "1.00", nullptr}, Case{5, "1.33", nullptr}, Case{6, "3.00", nullptr}}) {
        bench.palette.controls.SetPopUpValue(0, c.show);
        Compute(method, view, {0}, {1});
        EXPECT_EQ(Cell(2, 5), c.a1b1) << c.show;
        if (c.title) EXPECT_EQ(Cell(0, 0), c.title);
    }
}

TEST_F(ContingencyTablesTest, DependentStatisticsOverDefinedValues)
{
    BXVirtualDataBase* view = sheets.AddWorksheet("C", ContingencyColumns());
    ContingencyTables_Summary_Tables method(&bench.palette, 21);
    Install(method);
    auto& controls = bench.palette.controls;
    // Entry 7 is the mean table, which needs a dependent variable besides the two factors.
    controls.SetPopUpValue(0, 7);
    controls.SetSelectedRows(0, {0});
    controls.SetSelectedRows(1, {1});
    // The dependent browser opens and Compute waits for its variable.
    EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
    EXPECT_TRUE(controls.browsers[2].enabled);
    controls.SetSelectedRows(2, {2});
    EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
    // Entry 1 shows counts and needs no dependent variable. The method has to be asked again,
    // because that call is what switches the browser.
    controls.SetPopUpValue(0, 1);
    method.CanYouExecuteAndEnableDisableYourNonExecuteControls();
    EXPECT_FALSE(controls.browsers[2].enabled);

    controls.SetPopUpValue(0, 7);
    bench.palette.text.clear();
    RunCompute(&method, &bench.palette, view);
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    BXTableObjects* t = bench.Last();
    // Two columns more than the table of counts: the row statistics stand in column 5.
    ASSERT_EQ(t->GetNumColumns(), 6);
    ASSERT_EQ(t->GetNumRows(), 10);
    EXPECT_EQ(Cell(0, 0), "Two-Way Mean Table For: D");
    // Cell (a1, b1): rows 0..11 without 3, 7, 11, values row % 5: 0 1 2 4 0 1 3 4 0 → 15/9.
    EXPECT_EQ(Cell(2, 5), "1.66667");
    EXPECT_EQ(Cell(5, 4), "Row Statistics");
    EXPECT_EQ(Cell(0, 8), "Column Statistics:");
    EXPECT_EQ(Cell(0, 9).substr(0, 13), "Grand Mean = ");
    // Every value equal: every cell and margin of the deviations from the grand mean is 0.
    HeadlessColumn same{"S", kBXSubNumbers, std::vector<std::string>(32, "5")};
    std::vector<HeadlessColumn> columns = ContingencyColumns();
    // Replacing D at the same index keeps the selections made above valid. The 32 fives match the
    // 32 rows of A and B.
    columns[2] = same;
    controls.SetPopUpValue(0, 14);
    RunCompute(&method, &bench.palette, sheets.AddWorksheet("Same", columns));
    // Columns 2 and 3 are the cells of a1 and a2, and column 5 is the row statistics. The grand
    // mean is 5, so each deviation is 5 − 5 = 0.
    for (long column : {2L, 3L, 5L})
        for (long row : {5L, 6L}) EXPECT_EQ(Cell(column, row), "0") << column << " " << row;
    EXPECT_EQ(Cell(2, 8), "0");
}

// A viewer whose colour map is 256 grey steps with a marked last entry.
class ColourMapViewer : public RecordingStatisticsViewer {
public:
    ColourMapViewer()
    {
        // Multiplying by 257 stretches 0..255 over the full 16-bit range, since 255 × 257 = 65535.
        // Red and green rise together and blue stays 0.
        for (int i = 0; i < 256; ++i) palette[i] = {(unsigned short)(i * 257), (unsigned short)(i * 257), 0};
        // On the ramp green equals red, so full red with no green can only be this last entry.
        palette[255] = {65535, 0, 0};
    }
    void* GetPointerToViewersZmapColorPalette() override { return palette; }
    RGBColor palette[256];
};

TEST_F(ContingencyTablesTest, ColourCodingGivesTheLargestCellTheLastEntry)
{
    BXVirtualDataBase* view = sheets.AddWorksheet("C", ContingencyColumns());
    ColourMapViewer viewer;
    // The palette takes its viewer at construction, so this test builds its own instead of using
    // the bench's, and installs the controls itself before selecting anything.
    RecordingStatisticsPalette palette(&viewer);
    ContingencyTables_Summary_Tables method(&palette, 21);
    ASSERT_EQ(method.InstallYourControls(view, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1});
    palette.controls.SetCheckBoxValue(0, 1);
    RunCompute(&method, &palette, view);
    ASSERT_EQ(viewer.tables.size(), 1u);
    // Cell (a1, b1) has the largest count, 12. The pointer is asserted before its fields are read.
    const RGBColor* largest = viewer.tables[0]->GetPointerToBackgroundColor(2, 5);
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->red, 65535);
    EXPECT_EQ(largest->green, 0);
    EXPECT_EQ(viewer.tables[0]->ShouldBackgroundBeDrawn(2, 5), 1);
    // Column 0 holds the label b1, which must stay uncoloured.
    EXPECT_EQ(viewer.tables[0]->ShouldBackgroundBeDrawn(0, 5), 0);
}

} // namespace
