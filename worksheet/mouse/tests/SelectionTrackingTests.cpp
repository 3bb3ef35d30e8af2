// The trackers with injected pointer paths on the fake clock: cell ranges with their
// scrolling and clamping and the cells each step redraws, row buttons with their modes,
// and column buttons over columns of different and of equal widths.
#include "worksheet/mouse/tests/MouseTestWindow.h"

#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/Geometry.h"
#include "platform/draw/DrawTrace.h"
#include "tests/support/ShownPortParts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include <string>

namespace {

using namespace mousetest;
using tablewindowtest::Ranges;
using tablewindowtest::ReadRanges;

longRect L(int32_t top, int32_t bottom, int32_t left, int32_t right) { return longRect{top, bottom, left, right}; }

TEST_F(MouseTest, CellDragsSelectTheSpannedRectangle)
{
    MouseWindow* w = OpenMouseWindow(8, 30);
    struct Case {
        const char* what;
        std::vector<std::pair<long, long>> cells;   // (row, column), the press first
        int result;
        longRect selection;
    };
    const Case cases[] = {
        {"press and release without moving", {{2, 2}, {2, 2}}, 0, L(-1, -1, -1, -1)},
        {"down and right", {{2, 2}, {3, 3}, {5, 4}, {5, 4}}, 1, L(2, 5, 2, 4)},
        {"and back up one", {{2, 2}, {5, 4}, {3, 4}, {3, 4}}, 1, L(2, 3, 2, 4)},
        {"a jump across the start", {{2, 2}, {5, 4}, {1, 1}, {1, 1}}, 1, L(1, 2, 1, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->ClearAllSelections();
        std::vector<Point> path;
        for (auto [row, column] : c.cells) path.push_back(w->CellPoint(row, column));
        Press(path);
        Point start = path.front();
        EXPECT_EQ(w->TrackWorksheetSelectionNew(&start, c.cells[0].first - 1, c.cells[0].second - 1, 0), c.result);
        EXPECT_TRUE(tablewindowtest::SameRect(w->cellSelection, c.selection))
            << w->cellSelection.top << " " << w->cellSelection.bottom << " " << w->cellSelection.left << " "
            << w->cellSelection.right;
    }
}

// The cells whose values a drawing wrote, by the selection in force while they were
// drawn (the tracker sets each step's selection before it redraws).
struct DrawnCells {
    MouseWindow* w = nullptr;
    std::map<std::string, std::set<std::pair<long, long>>> bySelection;
    static std::string Key(const longRect& r)
    {
        return std::to_string(r.top) + "-" + std::to_string(r.bottom) + "x" + std::to_string(r.left) + "-" +
               std::to_string(r.right);
    }
    static void Hook(const DrawTraceRecord& record, void* self)
    {
        auto* d = static_cast<DrawnCells*>(self);
        if (std::string(record.operation) != "DrawThemeTextBox" || record.argumentCount < 4) return;
        // The middle of the text's box (left, top, right, bottom).
        Point at{static_cast<int16_t>((record.arguments[1] + record.arguments[3]) / 2),
                 static_cast<int16_t>((record.arguments[0] + record.arguments[2]) / 2)};
        long object = -1, variable = -1;
        Rect cell;
        d->w->GetCellCoordinatesFromPoint(&at, &object, &variable, &cell);
        if (object >= 0 && variable >= 0) d->bySelection[Key(d->w->cellSelection)].insert({object + 1, variable + 1});
    }
};

TEST_F(MouseTest, EachCellDragStepRedrawsOnlyTheCellsItChanged)
{
    MouseWindow* w = OpenMouseWindow(8, 30);
    DrawnCells drawn;
    drawn.w = w;
    std::vector<Point> path;
    for (auto [row, column] : std::vector<std::pair<long, long>>{{2, 2}, {3, 3}, {4, 3}, {4, 4}, {3, 4}, {5, 6}, {5, 6}})
        path.push_back(w->CellPoint(row, column));
    Press(path);
    Point start = path.front();
    DrawTraceHook previous = SetDrawTraceHook(&DrawnCells::Hook, &drawn);
    const int result = w->TrackWorksheetSelectionNew(&start, 1, 1, 0);
    SetDrawTraceHook(previous, nullptr);
    ASSERT_EQ(result, 1);
    using Cells = std::set<std::pair<long, long>>;
    const std::map<std::string, Cells> expected = {
        {"2-2x2-2", {{2, 2}}},                                       // the start cell
        {"2-3x2-3", {{2, 2}, {2, 3}, {3, 2}, {3, 3}}},               // a diagonal move: old and new area
        {"2-4x2-3", {{4, 2}, {4, 3}}},                               // one row outward: that row
        {"2-4x2-4", {{2, 4}, {3, 4}, {4, 4}}},                       // one column outward: that column
        {"2-3x2-4", {{4, 2}, {4, 3}, {4, 4}}},                       // one row back: the row given up
    };
    // The last move and the release's redraw share the final selection: left out.
    drawn.bySelection.erase("2-5x2-6");
    EXPECT_EQ(drawn.bySelection, expected);
}

TEST_F(MouseTest, ACellDragBelowTheWindowScrollsToTheLastObjectAndClampsThere)
{
    MouseWindow* w = OpenMouseWindow(4, 40, 700, 300);
    ASSERT_LT(w->lastVisibleObject, 39);
    const Point start = w->CellPoint(2, 1);
    // Below the window, whatever height its fitting to whole rows gave it.
    Rect port;
    GetPortBounds(w->windowPort, &port);
    Point below = start;
    below.v = static_cast<int16_t>(port.bottom + 40);
    // The mouse rests below the grid for many steps: each step scrolls one row.
    std::vector<Point> path = {start, below};
    for (int k = 0; k < 60; ++k) path.push_back(below);
    Press(path);
    Point at = start;
    EXPECT_EQ(w->TrackWorksheetSelectionNew(&at, 1, 0, 0), 1);
    // The grid has scrolled down to the end of the data: the last object is in view, also
    // after the window fitted itself to whole rows when the drag ended.
    EXPECT_EQ(w->lastVisibleObject, 39) << w->anchorObject;
    EXPECT_EQ(w->cellSelection.top, 2);
    EXPECT_EQ(w->cellSelection.bottom, 40);
}

TEST_F(MouseTest, ARowButtonPressSelectsRemovesAndExtends)
{
    MouseWindow* w = OpenMouseWindow(4, 20);
    struct Case {
        const char* what;
        Ranges before;
        long row;
        int shift, command;
        const char* after;   // rows 1 to 12, '1' selected
    };
    const Case cases[] = {
        {"command on a selected row removes only it", {{2, 4}}, 3, 0, 1, "010100000000"},
        {"a click on the only selected row removes it", {{5, 5}}, 5, 0, 0, "000000000000"},
        {"a click on an unselected row leaves only it", {{2, 4}}, 7, 0, 0, "000000100000"},
        {"shift-click fills up to the nearest selected row", {{3, 3}}, 9, 1, 0, "001111111000"},
        {"shift-click below fills down to it", {{9, 10}}, 4, 1, 0, "000111111100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->ClearAllSelections();
        for (auto [first, last] : c.before) w->SetObjectRangeCellSelection(first, last, 1);
        Rect button = w->RowButton(c.row);
        Point p = Middle(button);
        Press({p, p});
        EXPECT_EQ(w->TrackObjectButtonSelection(&p, &button, c.row - 1, c.shift, c.command), 1);
        std::string rows;
        for (long r = 1; r <= 12; ++r) rows += w->IsObjectCellObjectSelected(r) ? '1' : '0';
        EXPECT_EQ(rows, c.after);
    }
}

TEST_F(MouseTest, DraggingAlongRowButtonsAndBackDeselectsOnTheWayBack)
{
    MouseWindow* w = OpenMouseWindow(4, 20);
    std::vector<Point> path;
    for (long row : {2, 3, 4, 5, 6, 5, 4}) path.push_back(Middle(w->RowButton(row)));
    path.push_back(path.back());
    Rect button = w->RowButton(2);
    Point p = path.front();
    Press(path);
    EXPECT_EQ(w->TrackObjectButtonSelection(&p, &button, 1, 0, 0), 1);
    w->CleanUpForSuperfluousDiscontinuousSelections();
    EXPECT_EQ(ReadRanges(w->rowRanges), (Ranges{{2, 3}}));
}

// A click on a column's or a row's button changes the selection between updates: the cells
// it changes must be drawn in their new look and shown then, not left for the next cover
// and uncover to reveal (the grid showed no selection, and later half a column; a row's
// selection left the column it took away drawn as selected).
TEST_F(MouseTest, AClickOnAColumnOrRowButtonShowsTheCellsItChangesAtOnce)
{
    MouseWindow* w = OpenMouseWindow(6, 20);
    ShownPortParts::Port() = w->windowPort;
    const PortFlushHandler previous = SetPortFlushHandler(ShownPortParts::Record);
    // A cell's background, beside its text.
    auto look = [&](long row, long column) {
        Point at = w->CellPoint(row, column);
        long object = -1, variable = -1;
        Rect cell;
        w->GetCellCoordinatesFromPoint(&at, &object, &variable, &cell);
        return ProbePortPixel(w->windowPort, cell.left + 3, (cell.top + cell.bottom) / 2);
    };
    const uint32_t plain = look(20, 2);
    struct Cell {
        long row, column;
    };
    struct Case {
        const char* what;
        Rect button;
        std::vector<Cell> selected, unselected;   // cells whose look the click changes
        Ranges columns, rows;
    };
    const Case cases[] = {
        {"a column's button", w->ColumnButton(3), {{12, 3}, {1, 3}}, {}, {{3, 3}}, {}},
        {"the same button again", w->ColumnButton(3), {}, {{12, 3}}, {}, {}},
        {"another column's", w->ColumnButton(5), {{2, 5}}, {}, {{5, 5}}, {}},
        {"a row's button, which takes the column's selection away", w->RowButton(4), {{4, 1}, {4, 6}}, {{15, 5}},
         {}, {{4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShownPortParts::Parts().clear();
        Click(Middle(c.button));
        EXPECT_EQ(ReadRanges(w->columnRanges), c.columns);
        EXPECT_EQ(ReadRanges(w->rowRanges), c.rows);
        for (const auto& [cells, selected] : {std::pair{c.selected, true}, std::pair{c.unselected, false}})
            for (const Cell& cell : cells) {
                SCOPED_TRACE("row " + std::to_string(cell.row) + " column " + std::to_string(cell.column));
                EXPECT_EQ(look(cell.row, cell.column) != plain, selected);
                EXPECT_TRUE(ShownPortParts::Shown(w->CellPoint(cell.row, cell.column)));
            }
    }
    SetPortFlushHandler(previous);
}

// The header's name trigger changes the selected rows' name flags between updates too: their
// icons must be shown then.
TEST_F(MouseTest, TheNameTriggerShowsTheSelectedRowsNewIconsAtOnce)
{
    MouseWindow* w = OpenMouseWindow(4, 12);
    ShownPortParts::Port() = w->windowPort;
    const PortFlushHandler previous = SetPortFlushHandler(ShownPortParts::Record);
    Rect port;
    GetPortBounds(w->windowPort, &port);
    // The name icon of row r (counted from 1, the view at its first row).
    auto icon = [&](long r) {
        const int top = w->variableNameRowHeight + w->controlRowHeight + 32 + static_cast<int>(r - 1) * w->rowHeight;
        return Point{static_cast<int16_t>(top + 9), static_cast<int16_t>(port.left + 57)};
    };
    const int header = w->variableNameRowHeight + w->controlRowHeight32;
    const Point trigger{static_cast<int16_t>(header + 22), static_cast<int16_t>(port.left + 57)};
    w->SetObjectRangeCellSelection(2, 3, 0);
    w->Draw();
    ShownPortParts::Parts().clear();
    Click(trigger);
    for (long r : {2, 3}) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_TRUE(IsNameToBeDrawn(w->dataView->GetObject(r - 1)));
        EXPECT_TRUE(ShownPortParts::Shown(icon(r)));
    }
    EXPECT_FALSE(IsNameToBeDrawn(w->dataView->GetObject(0)));
    SetPortFlushHandler(previous);
}

TEST_F(MouseTest, DraggingAlongColumnButtonsLeavesOneRange)
{
    MouseWindow* w = OpenMouseWindow(9, 10, 1400, 400);
    for (long j = 0; j < 9; ++j) w->columnWidths[j] = static_cast<uint16_t>(75 + 10 * (j % 3));
    w->CalculateSpreadsheetSize();
    std::vector<Point> path;
    for (long column : {3, 4, 6, 7}) path.push_back(Middle(w->ColumnButton(column)));
    path.push_back(path.back());
    Rect button = w->ColumnButton(3);
    Point p = path.front();
    Press(path);
    EXPECT_EQ(w->TrackVariableButtonSelectionNew1_5(&p, &button, 2, 0, 0), 1);
    w->CleanUpForSuperfluousDiscontinuousSelections();
    EXPECT_EQ(ReadRanges(w->columnRanges), (Ranges{{3, 7}}));
    // An inactive window tracks nothing.
    w->windowIsActive = 0;
    Press({p, p});
    EXPECT_EQ(w->TrackVariableButtonSelectionNew1_5(&p, &button, 2, 0, 0), 0);
}

TEST_F(MouseTest, TheOlderColumnTrackerEqualisesWidthsAndPutsThemBack)
{
    MouseWindow* w = OpenMouseWindow(6, 10, 1200, 400);
    const uint16_t original[6] = {75, 120, 90, 75, 150, 80};
    for (long j = 0; j < 6; ++j) w->columnWidths[j] = original[j];
    w->CalculateSpreadsheetSize();
    ASSERT_EQ(w->MakeSpreadSheetReadyForContinuousSelections(), 1);
    // Every column now has the minimum width: the tracker moves by equal steps.
    std::vector<Point> path;
    for (long column : {2, 3, 4}) path.push_back(Middle(w->ColumnButton(column)));
    path.push_back(path.back());
    w->ResetTheSpreadSheetBackToItsSizeStateBeforeContiuousSel();
    for (long j = 0; j < 6; ++j) EXPECT_EQ(w->columnWidths[j], original[j]);
    Rect button = w->ColumnButton(2);
    Point p = Middle(button);
    Press(path);
    EXPECT_EQ(w->TrackVariableButtonSelection(&p, &button, 1, 0, 0), 1);
    for (long j = 0; j < 6; ++j) EXPECT_EQ(w->columnWidths[j], original[j]);
    w->CleanUpForSuperfluousDiscontinuousSelections();
    EXPECT_EQ(ReadRanges(w->columnRanges), (Ranges{{2, 4}}));
}

} // namespace
