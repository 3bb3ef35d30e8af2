// The trackers with injected pointer paths on the fake clock: cell ranges with their
// scrolling and clamping, row buttons with their modes, and column buttons over columns of
// different and of equal widths.
#include "worksheet/mouse/tests/MouseTestWindow.h"

#include <gtest/gtest.h>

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
    // The grid has scrolled down to the end of the data (the last object in the last whole
    // or partly shown row of the fitted window).
    EXPECT_GE(w->lastVisibleObject, 38) << w->anchorObject;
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
