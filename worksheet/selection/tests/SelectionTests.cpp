// The worksheet window's selection: the three kinds excluding each other, the corner
// buttons, shift-extension, the queries commands ask, rows or columns named once however
// the ranges overlap, and the commands over the selection (by name, renaming, colours,
// out-of-range values).
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "model/worksheet/VariableDescription.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace tablewindowtest;

// The tests share the window's own counting: row 0 holds the variable names and column 0 the
// object names, so object i is row i + 1 and variable v is column v + 1. A longRect is written as
// top, bottom, left, right. The last argument of the range setters is 0 to replace the earlier
// ranges and 1 to add to them.
class SelectionTest : public tablewindowtest::TableWindowTest {};

TEST_F(SelectionTest, EachKindOfSelectionReplacesTheOthers)
{
    Open({{"a", kMenuNumber}, {"b", kMenuNumber}}, 5);
    // The ends are given in reverse and stored in ascending order.
    window->SetVariableRangeCellSelection(2, 1, 0);
    EXPECT_EQ(ReadRanges(window->columnRanges), (Ranges{{1, 2}}));
    // Cleared so that the 1 found below must come from selecting rows.
    window->variableSelectionChanged = 0;

    window->SetObjectRangeCellSelection(2, 3, 0);
    EXPECT_EQ(window->columnRanges, nullptr);
    EXPECT_EQ(window->variableSelectionChanged, 1) << "dropping the column ranges is passed on";
    // Column 5 lies beyond the two columns of the sheet and still counts as selected, because a
    // row range is tested by the row alone.
    EXPECT_EQ(window->IsCellSelected(2, 5), 1);
    EXPECT_EQ(window->IsCellSelected(4, 1), 0);

    window->SetCellSelection(1, 2, 1, 1);
    EXPECT_EQ(window->rowRanges, nullptr);
    EXPECT_EQ(window->AreThereAnySelections(), 1);

    // Four times -1 is the way to say that no cell is selected; the covering rectangle answers
    // with the same values.
    window->SetCellSelection(-1, -1, -1, -1);
    EXPECT_EQ(window->AreThereAnySelections(), 0);
    EXPECT_EQ(window->FirstObjectSelected(), -1);
    longRect covered;
    window->FillInRectCoveringAllSelections(&covered);
    EXPECT_TRUE(SameRect(covered, {-1, -1, -1, -1}));
}

TEST_F(SelectionTest, RemovingRowsSplitsRangesAndTheLastOneDropsTheList)
{
    Open({{"a", kMenuNumber}}, 12);
    window->SetObjectRangeCellSelection(2, 9, 0);
    // Returns 1 when a row was taken out. Once the list is gone, the same call returns 0, as the
    // end of the test shows.
    EXPECT_EQ(window->ClearObjectRangeCellSelection(5), 1);
    EXPECT_EQ(ReadRanges(window->rowRanges), (Ranges{{2, 4}, {6, 9}}));

    window->SetObjectRangeCellSelection(7, 7, 0);
    EXPECT_EQ(window->ClearObjectRangeCellSelection(7), 1);
    EXPECT_EQ(window->rowRanges, nullptr);
    // Drops what was logged so far, so that the empty log below speaks for the query alone.
    TakeLog();
    EXPECT_EQ(window->AreThereAnyObjectSelections(), 0);
    EXPECT_EQ(TakeLog(), "") << "no list is no fault";
    EXPECT_EQ(window->ClearObjectRangeCellSelection(7), 0) << "nothing to clear";
}

TEST_F(SelectionTest, CornerButtonsSelectInvertAndAlternate)
{
    struct Case {
        const char* name;
        int objects;
        Ranges before;
        int shift, option;
        Ranges after;
    };
    // Rows are inverted within 0..objects, so the name row takes part: with 5 objects, 2..3
    // becomes 0..1 and 4..5. Shift and option together ignore the earlier selection and start at
    // row 1, leaving out the names: with 4 objects they give rows 1 and 3.
    const Case cases[] = {
        {"all rows, names included", 5, {}, 0, 0, {{0, 5}}},
        {"inverted middle", 5, {{2, 3}}, 0, 0, {{0, 1}, {4, 5}}},
        {"inverted top", 5, {{0, 4}}, 0, 0, {{5, 5}}},
        {"inverted inner", 5, {{1, 2}}, 0, 0, {{0, 0}, {3, 5}}},
        {"shift: all", 5, {{1, 2}}, 1, 0, {{0, 5}}},
        {"option: none", 5, {{1, 2}}, 0, 1, {}},
        {"shift and option: every other object", 4, {{2, 2}}, 1, 1, {{1, 1}, {3, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({{"a", kMenuNumber}}, c.objects);
        // Added one after the other to a new window, so the list holds exactly the ranges of the
        // case.
        for (auto [first, last] : c.before) window->SetObjectRangeCellSelection(first, last, 1);
        window->ObjectRangeCellSelectionTrigger(c.shift, c.option);
        EXPECT_EQ(ReadRanges(window->rowRanges), c.after);
        delete window;
        // Set to null so that no dangling pointer is left for the next Open or for the tear-down.
        window = nullptr;
    }

    Open({{"a", kMenuNumber}, {"b", kMenuNumber}, {"c", kMenuNumber}}, 3);
    // Columns run from 1 here, while the rows above start at 0.
    window->VariableRangeCellSelectionTrigger(0, 0);
    EXPECT_EQ(ReadRanges(window->columnRanges), (Ranges{{1, 3}})) << "the object-name column is never added";
    window->SetVariableRangeCellSelection(2, 2, 0);
    window->VariableRangeCellSelectionTrigger(0, 0);
    EXPECT_EQ(ReadRanges(window->columnRanges), (Ranges{{1, 1}, {3, 3}}));
    // Shift and option together leave no column selected, unlike the row button, which picks every
    // other object.
    window->VariableRangeCellSelectionTrigger(1, 1);
    EXPECT_EQ(window->columnRanges, nullptr);
}

TEST_F(SelectionTest, ShiftExtensionKeepsTheTopLeftCorner)
{
    Open({{"a", kMenuNumber}}, 10);
    struct Case {
        long row, column;
        longRect after;
    };
    // The selection before is rows 2 to 6 and columns 2 to 4. Extending to row 4, column 7 moves
    // the bottom up to 4 and the right edge out to 7. Row 1 lies above the corner, so it becomes
    // the new top while the bottom stays at 6, and column 3 becomes the right edge.
    const Case cases[] = {
        {4, 7, {2, 4, 2, 7}},
        {1, 3, {1, 6, 2, 3}},
    };
    for (const Case& c : cases) {
        // Set anew for each case, since the extension changes the selection it starts from.
        window->SetCellSelection(2, 6, 2, 4);
        window->ExtendCellSelection(c.row, c.column);
        EXPECT_TRUE(SameRect(window->cellSelection, c.after)) << c.row << "," << c.column;
    }
    window->SetCellSelection(-1, -1, -1, -1);
    // Without a cell selection there is no corner to keep, so the cell itself becomes the
    // selection.
    window->ExtendCellSelection(3, 3);
    EXPECT_TRUE(SameRect(window->cellSelection, {3, 3, 3, 3}));
}

TEST_F(SelectionTest, ListsAndCoveringRectangleOfColumnRanges)
{
    // One variable is enough although columns up to 8 are selected below: the ranges are stored
    // without being cut to the columns present.
    Open({{"a", kMenuNumber}}, 20);
    window->SetVariableRangeCellSelection(7, 8, 0);
    // Added after 7..8 and given in reverse, so the list must sort both the ranges and the ends.
    window->SetVariableRangeCellSelection(3, 2, 1);
    long count = 0;
    long* sorted = window->CreateSortedListOfAllVariableSelections(&count);
    ASSERT_NE(sorted, nullptr);
    EXPECT_EQ(std::vector<long>(sorted, sorted + count), (std::vector<long>{2, 3, 7, 8}));
    delete[] sorted;

    window->SetVariableRangeCellSelection(3, 4, 0);
    window->SetVariableRangeCellSelection(8, 8, 1);
    longRect covered;
    window->FillInRectCoveringAllSelections(&covered);
    // A column range covers the full height, rows 0 to 20 with the names. The rectangle also spans
    // columns 5 to 7, which are not selected, so it must not be used as the selection itself.
    EXPECT_TRUE(SameRect(covered, {0, 20, 3, 8}));
    EXPECT_EQ(window->FirstVariableSelected(), 3);
    EXPECT_EQ(window->LastVariableSelected(), 8);
    // 4 and 8 both lie two away from 6, and the range stored first wins.
    EXPECT_EQ(window->FindTheNearestVariableSelectedToThis(6), 4);
}

TEST_F(SelectionTest, OverlappingRangesNameEachRowAndColumnOnce)
{
    Open({{"a", kMenuNumber}, {"b", kMenuNumber}, {"c", kMenuNumber}}, 10);
    window->SetObjectRangeCellSelection(2, 5, 0);
    window->SetObjectRangeCellSelection(4, 8, 1);
    window->SetObjectRangeCellSelection(3, 3, 1);
    // The ranges hold 4, 5 and 1 rows, ten together, but rows 3, 4 and 5 occur twice.
    EXPECT_EQ(window->GetNumberOfObjectCellSelections(), 7);
    long count = 0;
    long* rows = window->CreateSortedListOfAllObjectSelections(&count);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(std::vector<long>(rows, rows + count), (std::vector<long>{2, 3, 4, 5, 6, 7, 8}));
    delete[] rows;
    EXPECT_EQ(ReadRanges(window->rowRanges), (Ranges{{2, 5}, {4, 8}, {3, 3}})) << "the stored ranges stay";

    // A renaming prefix is added once to a column two ranges hold.
    window->SetVariableRangeCellSelection(1, 2, 0);
    // Column 2 is now in both ranges. Going through the ranges one by one would rename it twice,
    // to "x_x_b".
    window->SetVariableRangeCellSelection(2, 2, 1);
    EXPECT_EQ(window->GetNumberOfVariableCellSelections(), 2);
    char nothing[] = "", prefix[] = "x_";
    window->DoModifyVariableNameForSelectedColumns(3, nothing, prefix);
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    EXPECT_STREQ(view->GetPointerToVariableName(0), "x_a");
    EXPECT_STREQ(view->GetPointerToVariableName(1), "x_b");
    // The third variable is in column 3, which is not selected.
    EXPECT_STREQ(view->GetPointerToVariableName(2), "c");
}

TEST_F(SelectionTest, ExtendingTheColumnsReportsTheNewlyCoveredOnes)
{
    Open({{"a", kMenuNumber}}, 3);
    struct Case {
        Ranges before;
        long a, b;
        long first, last;
        Ranges after;
    };
    // The two values reported are the columns newly covered, so that the caller need not treat the
    // old ones again. Extending 4..6 by 2..5 gives 2..6 and reports 2..3; 8..5 gives 4..8 and
    // reports 7..8. If the range grows on both sides, the whole new range 1..9 is reported. With
    // two ranges before, both values are -100 and name no column, though the ranges still become
    // the single 1..6.
    const Case cases[] = {
        {{}, 3, 5, 3, 5, {{3, 5}}},
        {{{4, 6}}, 2, 5, 2, 3, {{2, 6}}},
        {{{4, 6}}, 8, 5, 7, 8, {{4, 8}}},
        {{{4, 6}, {1, 1}}, 3, 5, -100, -100, {{1, 6}}},
        {{{4, 6}}, 9, 1, 1, 9, {{1, 9}}},
    };
    for (const Case& c : cases) {
        // Needed because the ranges of a case are added, not set.
        window->ClearAllSelections();
        for (auto [first, last] : c.before) window->SetVariableRangeCellSelection(first, last, 1);
        long first = 0, last = 0;
        EXPECT_EQ(window->ExtendVariableRangeCellSelection(c.a, c.b, &first, &last), 1);
        EXPECT_EQ(first, c.first) << c.a << ".." << c.b;
        EXPECT_EQ(last, c.last) << c.a << ".." << c.b;
        EXPECT_EQ(ReadRanges(window->columnRanges), c.after);
    }
}

TEST_F(SelectionTest, SelectionByNameAndItsFailures)
{
    Open({{"Depth", kMenuNumber}, {"Au_ppm", kMenuNumber}, {"Ag_ppm", kMenuNumber}, {"Label", kMenuText}}, 3);
    // Writable arrays, and deliberately in other letter case than the names, since the comparison
    // ignores case.
    char ppm[] = "PPM", depth[] = "de", none[] = "zz", whole[] = "ag_PPM";
    // 2 looks for the text anywhere in the name and 1, below, at its beginning. The matches are
    // variables 1 and 2, so columns 2 and 3.
    window->DoSelectVariablesByName(2, ppm, 0);
    EXPECT_EQ(ReadRanges(window->columnRanges), (Ranges{{2, 3}})) << "contained, then merged";
    window->DoSelectVariablesByName(1, depth, 1);
    // Column 1 touches 2..3 but is stored after it, and the clean-up merges only in list order, so
    // two ranges remain.
    EXPECT_EQ(ReadRanges(window->columnRanges), (Ranges{{2, 3}, {1, 1}}));
    window->DoSelectVariablesByName(2, none, 0);
    EXPECT_EQ(ReadRanges(window->columnRanges), (Ranges{{2, 3}, {1, 1}})) << "no match keeps the selection";
    // Compares the whole name and replaces the earlier selection.
    EXPECT_EQ(window->DoSelectSingleVariableByName(whole), 1);
    EXPECT_EQ(ReadRanges(window->columnRanges), (Ranges{{3, 3}}));
    EXPECT_EQ(window->AreThereAnyNumericVariableSelections(), 1);
    window->SetVariableRangeCellSelection(4, 4, 0);
    // Column 4 is the text variable.
    EXPECT_EQ(window->AreThereAnyNumericVariableSelections(), 0);
}

TEST_F(SelectionTest, RenamingTheSelectedColumns)
{
    struct Case {
        int kind;
        const char* find;
        const char* text;
        const char* result;
    };
    // Kind 1 replaces the text at the start of the name, so "ppm" finds nothing there and the name
    // stays. Kind 2 replaces it wherever it stands, 3 puts text in front, 4 puts it behind and 5
    // turns the name into capitals.
    const Case cases[] = {
        {1, "au", "Gold", "Gold_ppm"},  {1, "ppm", "x", "Au_ppm"},    {2, "PPM", "ppb", "Au_ppb"},
        {3, "", "new ", "new Au_ppm"}, {4, "", " (2)", "Au_ppm (2)"}, {5, "", "", "AU_PPM"},
    };
    for (const Case& c : cases) {
        // A new window for each case, as the renaming before would change the name searched.
        Open({{"Au_ppm", kMenuNumber}}, 2);
        window->SetVariableRangeCellSelection(1, 1, 0);
        // Copies, because the call takes writable text and the table holds constants.
        std::string find = c.find, text = c.text;
        window->DoModifyVariableNameForSelectedColumns(c.kind, find.data(), text.data());
        EXPECT_STREQ(window->GetVirtualDataBase()->GetPointerToVariableName(0), c.result) << c.kind;
        delete window;
        window = nullptr;
    }
    Open({{"Au_ppm", kMenuNumber}}, 2);
    // Column 0 holds the object names. Its presence stops the whole renaming, so column 1 keeps
    // its name as well.
    window->SetVariableRangeCellSelection(0, 1, 0);
    char find[] = "", text[] = "x";
    window->DoModifyVariableNameForSelectedColumns(4, find, text);
    EXPECT_STREQ(window->GetVirtualDataBase()->GetPointerToVariableName(0), "Au_ppm")
        << "not with the object-name column selected";
}

TEST_F(SelectionTest, FocusAndAlertCells)
{
    Open({{"a", kMenuNumber}, {"b", kMenuNumber}}, 5);
    EXPECT_EQ(window->GetFirstFocusSelectedVariable(), -1);
    // The rectangle spans rows 0 to 5 of column 2. It is written straight into the window, so the
    // count must be raised with it or the entry would not be looked at.
    window->focusRectangles[0] = {0, 5, 2, 2};
    window->focusRectangleCount = 1;
    EXPECT_EQ(window->IsCellFocusSelected(3, 2), 1);
    EXPECT_EQ(window->IsCellFocusSelected(3, 1), 0);
    EXPECT_EQ(window->GetFirstFocusSelectedVariable(), 2);

    // Column "b" holds 10..14; a control range 11..13 makes 10 and 14 alerts.
    VariableDescription* b = window->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(window->IsCellAlertSelected(1, 2), 0) << "range control off";
    b->SetRangeControlState(1);
    b->SetRangeControlValues(11.0, 13.0);
    // Row r holds 9 + r, so row 1 holds 10 and row 5 holds 14, both outside. Row 2 holds 11, which
    // is the lower bound and still inside.
    EXPECT_EQ(window->IsCellAlertSelected(1, 2), 1);
    EXPECT_EQ(window->IsCellAlertSelected(2, 2), 0);
    EXPECT_EQ(window->IsCellAlertSelected(5, 2), 1);
    EXPECT_EQ(window->IsCellAlertSelected(0, 2), 0) << "the name row";
}

// The menus' out-of-range check looks at every cell of every selected column under range
// control, wherever the one value out of range lies, and passes over undefined cells and
// columns that are not selected or not controlled.
TEST_F(SelectionTest, TheOutOfRangeCheckFindsAnyCellOfTheSelectedColumns)
{
    Open({{"a", kMenuNumber}, {"b", kMenuNumber}, {"c", kMenuNumber}, {"d", kMenuNumber}}, 6);
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    for (long v = 0; v < 4; ++v)
        for (long r = 0; r < 6; ++r) view->SetValue(r, v, 1.0);
    // Lies in a column both selected and controlled, so it would be found if undefined cells were
    // compared with the bounds.
    view->SetValue(3L, 1L, UNDEFINED_VALUE);
    // Variables 0 to 2 are controlled, while columns 2 to 4 below select variables 1 to 3. Only 1
    // and 2 are both, and each of the other two tests one missing condition.
    for (long v : {0L, 1L, 2L}) {
        VariableDescription* d = view->GetVariableDescriptionForTableWindow(v);
        ASSERT_NE(d, nullptr);
        d->SetRangeControlState(1);
        d->SetRangeControlValues(0.0, 2.0);
    }
    window->SetVariableRangeCellSelection(2, 2, 0);
    window->SetVariableRangeCellSelection(3, 3, 1);
    window->SetVariableRangeCellSelection(4, 4, 1);
    // The starting point must be free of hits, or the cases below could not tell which cell was
    // found.
    EXPECT_EQ(window->AreThereAnyColumnsWithSelectionAndActualOutOfRange(), 0);
    struct Case { long row, variable; double value; int found; } cases[] = {
        {5, 2, 2.5, 1},    // the last cell of the last controlled column
        {0, 1, -0.5, 1},   // the first cell of the first
        {5, 3, 99.0, 0},   // selected but not controlled
        {5, 0, 99.0, 0},   // controlled but not selected
        {2, 2, 2.0, 0},    // the bounds are inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 10 + c.variable);
        view->SetValue(c.row, c.variable, c.value);
        EXPECT_EQ(window->AreThereAnyColumnsWithSelectionAndActualOutOfRange(), c.found);
        // Puts the cell back in range, so that each case has a single value outside.
        view->SetValue(c.row, c.variable, 1.0);
    }
}

TEST_F(SelectionTest, OutOfRangeValuesAreFoundAndChangedOnlyWhenConfirmed)
{
    Open({{"a", kMenuNumber}, {"b", kMenuNumber}}, 5);
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    VariableDescription* b = view->GetVariableDescriptionForTableWindow(1);
    ASSERT_NE(b, nullptr);
    b->SetRangeControlState(1);
    b->SetRangeControlValues(11.0, 13.0);
    window->SetVariableRangeCellSelection(2, 2, 0);
    EXPECT_EQ(window->AreThereAnyColumnsWithSelectionAndActualOutOfRange(), 1);

    // Answers the coming question with Cancel.
    ScriptStandardAlert(2);
    EXPECT_EQ(window->ActionOnColumnsSelectedAndOutOfRange(1), 0);
    EXPECT_EQ(view->GetValue(0L, 1L), 10.0) << "Cancel changes nothing";
    EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 0);

    // Action 3 makes the objects with values out of range inactive: 10 and 14 belong to objects 0
    // and 4, while object 2 with 12 stays active.
    EXPECT_EQ(window->ActionOnColumnsSelectedAndOutOfRange(3), 1);
    EXPECT_FALSE(HasObjectBits(view->GetObject(0), kObjectActiveBit));
    EXPECT_TRUE(HasObjectBits(view->GetObject(2), kObjectActiveBit));
    EXPECT_FALSE(HasObjectBits(view->GetObject(4), kObjectActiveBit));
    EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 1);

    ScriptStandardAlert(1);
    // Action 1, once confirmed, replaces the values out of range by the undefined value. Object 0
    // is treated too, although the step before made it inactive.
    EXPECT_EQ(window->ActionOnColumnsSelectedAndOutOfRange(1), 1);
    EXPECT_EQ(view->GetValue(0L, 1L), UNDEFINED_VALUE);
    EXPECT_EQ(view->GetValue(2L, 1L), 12.0);
    // Undefined cells are passed over, so nothing is left to find.
    EXPECT_EQ(window->AreThereAnyColumnsWithSelectionAndActualOutOfRange(), 0);
}

// Next and previous bring the row holding the value to the top and its column into view:
// the row and column found are counted from 0, the scrolls from 1.
TEST_F(SelectionTest, NextAndPreviousOutOfRangeShowTheRowAndColumnFound)
{
    OpenNumberColumns("v", 40, 200);
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    for (long v : {0L, 30L}) {
        for (long r = 0; r < 200; ++r) view->SetValue(r, v, 1.0);
        VariableDescription* d = view->GetVariableDescriptionForTableWindow(v);
        ASSERT_NE(d, nullptr);
        d->SetRangeControlState(1);
        d->SetRangeControlValues(0.0, 2.0);
    }
    // One value above the upper bound and one below the lower, in the same variable, so that both
    // directions of the search have a target.
    view->SetValue(120L, 30L, 5.0);
    view->SetValue(10L, 30L, -5.0);
    window->SetVariableRangeCellSelection(1, 40, 0);
    // Row and column must both be out of view at the start, otherwise the window need not scroll
    // and the anchors would prove nothing.
    ASSERT_LT(window->lastVisibleObject, 120);
    ASSERT_LT(window->lastVisibleVariable, 30);

    // 4 goes to the next value. It lands on object 120, although object 10 also holds a value out
    // of range.
    EXPECT_EQ(window->ActionOnColumnsSelectedAndOutOfRange(4), 1);
    EXPECT_EQ(window->anchorObject, 120);
    EXPECT_EQ(window->anchorVariable, 30);

    // 5 goes back from there and finds object 10.
    EXPECT_EQ(window->ActionOnColumnsSelectedAndOutOfRange(5), 1);
    EXPECT_EQ(window->anchorObject, 10);
}

} // namespace
