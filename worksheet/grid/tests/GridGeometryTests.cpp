// The grid's geometry: regions, cell rectangles and hit tests in both variations, the
// visible extent, the size that fits a small sheet, the hot spots and the column tables.
#include "worksheet/testing/WorksheetWindowTest.h"

#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"

namespace {

class GridGeometryTest : public WorksheetWindowTest {
protected:
    // A hidden window over a sheet, in the variation, with a port of the given size.
    std::unique_ptr<OpenTableWindow> Make(int variables, int objects, int variation, short width = 983,
                                          short height = 641)
    {
        int status = -1000;
        char name[] = "Grid";
        auto window = std::make_unique<OpenTableWindow>(name, MakeSheet(variables, objects), &status);
        EXPECT_EQ(status, 1);
        if (variation) {
            ComRecordBetweenWindowAndData record;
            InitComRecord(&record);
            record.fontSizeChoice = variation;
            window->InsertComRecordBetweenWindowAndDataInWindow(&record);
        }
        window->SizeThePort(width, height);
        return window;
    }
};

TEST_F(GridGeometryTest, RegionsCellsAndHitTestsInBothVariations)
{
    struct Row {
        int variation;
        int controlRow, nameRow, row;
    } rows[] = {{0, 16, 17, 16}, {1, 22, 23, 22}};
    for (const Row& r : rows) {
        auto w = Make(3, 5, r.variation);
        Rect content;
        w->GetContentRect(content);
        EXPECT_EQ(content.top, 33);
        EXPECT_EQ(content.left, 131);
        EXPECT_EQ(content.bottom, 641 - 15);
        EXPECT_EQ(content.right, 983 - 15);

        // The first data cell: row 1, column 1.
        longRect cell = {1, 1, 1, 1};
        Rect out;
        w->GetCellRectFromlongRectTopLeftCellCoordinates(&cell, &out);
        const int top = r.controlRow + 34 + r.nameRow - 1;
        EXPECT_EQ(out.top, top) << r.variation;
        EXPECT_EQ(out.left, 234);
        EXPECT_EQ(out.bottom, top + r.row);
        EXPECT_EQ(out.right, 234 + 75);
        if (r.variation == 0) {
            EXPECT_EQ(out.top, 66);
            EXPECT_EQ(out.bottom, 82);
        }
        // The corner cell is not adjusted.
        cell = {0, 0, 0, 0};
        w->GetCellRectFromlongRectTopLeftCellCoordinates(&cell, &out);
        EXPECT_EQ(out.top, r.controlRow + 34);
        EXPECT_EQ(out.left, 131);
        EXPECT_EQ(out.right, 235);

        // Hit tests: the name row gives row -1, the object-name column gives column -1.
        long object = 0, variable = 0;
        Point p = {static_cast<short>(r.controlRow + 34 + 5), 300};
        w->GetCellCoordinatesFromPoint(&p, &object, &variable, &out);
        EXPECT_EQ(object, -1) << r.variation;
        EXPECT_EQ(variable, 0);
        p = {static_cast<short>(top + 2 * r.row + 5), 150};
        w->GetCellCoordinatesFromPoint(&p, &object, &variable, &out);
        EXPECT_EQ(variable, -1) << r.variation;
        EXPECT_EQ(object, 2) << r.variation;
        p = {static_cast<short>(top + 5), 235 + 75 + 10};
        w->GetCellCoordinatesFromPoint(&p, &object, &variable, &out);
        EXPECT_EQ(object, 0);
        EXPECT_EQ(variable, 1);
    }
}

TEST_F(GridGeometryTest, TheVisibleExtentInSmallAndLargePorts)
{
    auto w = Make(3, 5, 0);
    // Rows whose bottom line (81, 97, ...) lies above 626; columns reached before 968.
    EXPECT_EQ(w->CalculateSpreadsheetSize(), 35);
    EXPECT_EQ(w->lastVisibleObject, 35);
    EXPECT_EQ(w->lastVisibleVariable, 9);
    w->SizeThePort(400, 200);
    EXPECT_EQ(w->CalculateSpreadsheetSize(), 7);
    EXPECT_EQ(w->lastVisibleVariable, 2);
    // A scrolled window counts from its anchors.
    w->SetNewAnchorObject(10);
    w->SetNewAnchorVariable(2);
    EXPECT_EQ(w->CalculateSpreadsheetSize(), 17);
    EXPECT_EQ(w->lastVisibleVariable, 4);
}

TEST_F(GridGeometryTest, TheSizeThatFitsASmallSheet)
{
    // An empty sheet in a large port: the right line of column 10 and the bottom line of
    // row 36.
    int status = -1000;
    char name[] = "Empty";
    OpenTableWindow empty(name, &status);
    empty.SizeThePort(1400, 1000);
    long width = 0, height = 0;
    EXPECT_EQ(empty.CalculateMinimumSpreadsheetSize(&width, &height), 1);
    EXPECT_EQ(width, 131 + 104 - 2 + 10 * 75);
    EXPECT_EQ(height, 33 + 16 + 17 + 16 - 1 + 35 * 16);

    // Scrolled by one row: the window's own size, and 0.
    empty.SetNewAnchorObject(1);
    EXPECT_EQ(empty.CalculateMinimumSpreadsheetSize(&width, &height), 0);
    EXPECT_EQ(width, 1400);
    EXPECT_EQ(height, 1000);

    // More columns than fit: the window's width, and 1.
    auto wide = Make(40, 3, 0);
    EXPECT_EQ(wide->CalculateMinimumSpreadsheetSize(&width, &height), 1);
    EXPECT_EQ(width, 983);
    EXPECT_EQ(height, 33 + 16 + 17 + 16 - 1 + 4 * 16);
}

TEST_F(GridGeometryTest, AskingTheFittingSizeAgainKeepsIt)
{
    // A sheet of three rows sized to fit, then asked again (as the import does after it
    // renames the columns): the window keeps its size and every row stays in view.
    auto w = Make(3, 3, 0);
    long width = 0, height = 0;
    ASSERT_EQ(w->CalculateMinimumSpreadsheetSize(&width, &height), 1);
    w->SizeThePort(static_cast<int>(width), static_cast<int>(height));
    long again = 0, againHeight = 0;
    ASSERT_EQ(w->CalculateMinimumSpreadsheetSize(&again, &againHeight), 1);
    EXPECT_EQ(again, width);
    EXPECT_EQ(againHeight, height);
    EXPECT_GE(w->CalculateSpreadsheetSize(), 3);
}

TEST_F(GridGeometryTest, HotSpotsOfColumnEdgesAndSelectionButtons)
{
    auto w = Make(3, 5, 0);
    w->columnWidths[1] = 850;
    struct Row {
        short h;
        int hit;
        long column;
        int direction;
    } rows[] = {
        {232, 1, -1, 1}, {236, 1, -1, 1}, {231, 0, 0, 0}, {237, 0, 0, 0},   // the object-name edge
        {307, 1, 0, 1},  {311, 1, 0, 1},  {312, 0, 0, 0},                    // column 0's edge at 309
        {1157, 0, 0, 0},                                                      // beyond the port
    };
    for (const Row& r : rows) {
        long column = 99;
        int direction = 99;
        Point p = {40, r.h};
        EXPECT_EQ(w->AtColumnWidthAdjustPos(p, &column, &direction), r.hit) << r.h;
        if (r.hit) {
            EXPECT_EQ(column, r.column) << r.h;
            EXPECT_EQ(direction, r.direction) << r.h;
        }
    }
    // Column 1 at its maximum width can only shrink; its edge is at 309 + 850.
    w->SizeThePort(1400, 641);
    long column = 0;
    int direction = 0;
    EXPECT_EQ(w->AtColumnWidthAdjustPos(Point{40, 1159}, &column, &direction), 1);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(direction, 0);
    // Above the control row or below it: no hot spot.
    EXPECT_EQ(w->AtColumnWidthAdjustPos(Point{33, 309}, &column, &direction), 0);
    EXPECT_EQ(w->AtColumnWidthAdjustPos(Point{51, 309}, &column, &direction), 0);

    EXPECT_TRUE(w->InObjectSelectionButtons(Point{51, 71}));
    EXPECT_FALSE(w->InObjectSelectionButtons(Point{50, 71}));
    EXPECT_FALSE(w->InObjectSelectionButtons(Point{60, 128}));
    EXPECT_TRUE(w->InVariableSelectionButtons(Point{34, 133}));
    EXPECT_FALSE(w->InVariableSelectionButtons(Point{45, 133}));
}

TEST_F(GridGeometryTest, TypeNumbersAndTheGrowthOfTheTables)
{
    auto w = Make(3, 5, 0);
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(-1), 15);
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(0), 1);
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(w->allocatedColumnCount), 1);
    w->columnTypeNumbers[2] = 40;
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(2), 1);
    w->columnTypeNumbers[2] = kMenuText;
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(2), 15);

    const int32_t before = w->allocatedColumnCount;
    w->columnWidths[0] = 120;
    ASSERT_TRUE(w->GrowTheTablesToReach(before + 4));
    EXPECT_EQ(w->allocatedColumnCount, before + 4 + 30);
    EXPECT_EQ(w->columnWidths[0], 120);
    EXPECT_EQ(w->columnWidths[before + 1], 75);
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(2), 15);

    // A growth that cannot be had keeps the old tables.
    uint16_t* widths = w->columnWidths;
    EXPECT_EQ(w->EnsureSufficientCellDimensionDef(0, 0x7FFFFFFF), 0);
    EXPECT_EQ(w->columnWidths, widths);
    EXPECT_EQ(w->allocatedColumnCount, before + 34);
}

TEST_F(GridGeometryTest, StoredWidthsAreRaisedToTheMinimum)
{
    BXVirtualDataBase* view = MakeSheet(3, 2);
    view->SetColumnWidth(40, 0);
    view->SetColumnWidth(200, 1);
    view->SetColumnWidthForObjectName(90);
    int status = -1000;
    char name[] = "Widths";
    OpenTableWindow w(name, view, &status);
    ASSERT_EQ(status, 1);
    EXPECT_EQ(w.columnWidths[0], 75);
    EXPECT_EQ(w.columnWidths[1], 200);
    EXPECT_EQ(w.objectNameColumnWidth, 104);
    w.columnWidths[2] = 130;
    w.SynchronizeSheetObjectsColumnWidthsWithWorksheet();
    EXPECT_EQ(view->GetColumnWidth(2), 130);
}

} // namespace
