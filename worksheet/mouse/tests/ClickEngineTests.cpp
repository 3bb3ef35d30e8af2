// The click engine through the window's entry with injected clicks: which element a click
// reaches and what it changes, and the contextual menus: the menu each selection opens,
// the items it enables (read from the menu as it shows) and the operation a choice reaches.
#include "app/application/ApplicationClipboards.h"
#include "worksheet/mouse/tests/MouseTestWindow.h"

#include "foundation/records/ObjectParameters.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/menus/Menus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace mousetest;
using tablewindowtest::Ranges;
using tablewindowtest::ReadRanges;

TEST_F(MouseTest, ClicksReachTheElementUnderThem)
{
    MouseWindow* w = OpenMouseWindow(5, 12);
    const int y0 = w->variableNameRowHeight + w->controlRowHeight32;
    // A plain click on a cell selects it.
    Click(w->CellPoint(3, 2));
    EXPECT_TRUE(tablewindowtest::SameRect(w->cellSelection, longRect{3, 3, 2, 2}));
    // The activity trigger without rows selected changes nothing, marks nothing.
    w->SetWindowHasUnsavedChanges(0);
    Click(Point{static_cast<int16_t>(y0 + 22), 11});
    EXPECT_FALSE(w->AreThereAnyUnsavedChanges());
    // With rows selected it deactivates them (Option: mode 2 clears).
    w->SetObjectRangeCellSelection(2, 3, 0);
    Click(Point{static_cast<int16_t>(y0 + 22), 11}, optionKey);
    EXPECT_FALSE(IsActive(w->GetVirtualDataBase()->GetObject(1)));
    EXPECT_FALSE(IsActive(w->GetVirtualDataBase()->GetObject(2)));
    EXPECT_TRUE(IsActive(w->GetVirtualDataBase()->GetObject(3)));
    // Shift on the all-rows trigger selects every row with the name row; Option clears.
    const int L = w->placardColumnWidth;
    Click(Point{41, static_cast<int16_t>(L - 24)}, shiftKey);
    EXPECT_EQ(ReadRanges(w->rowRanges), (Ranges{{0, 12}}));
    Click(Point{41, static_cast<int16_t>(L - 24)}, optionKey);
    EXPECT_FALSE(w->AreThereAnyObjectSelections());
    // A row-number button selects its row.
    Click(Middle(w->RowButton(4)));
    EXPECT_EQ(ReadRanges(w->rowRanges), (Ranges{{4, 4}}));
    // A drag in the grid selects a range.
    Click(w->CellPoint(2, 2), 0, {w->CellPoint(2, 2), w->CellPoint(4, 3), w->CellPoint(4, 3)});
    EXPECT_TRUE(tablewindowtest::SameRect(w->cellSelection, longRect{2, 4, 2, 3}));
}

TEST_F(MouseTest, AnInactiveWindowWithoutClickThroughOnlyComesToTheFront)
{
    MouseWindow* w = OpenMouseWindow(3, 5);
    app->SetShouldWeUseClickThroughInAllWindowsFlag(0);
    w->windowIsActive = 0;
    Click(w->CellPoint(2, 2));
    EXPECT_FALSE(w->AreThereAnySelections());
}

TEST_F(MouseTest, ACommandClickOpensTheEditorAndAColumnBorderResizesOnlyItsColumn)
{
    MouseWindow* w = OpenMouseWindow(4, 6);
    Click(w->CellPoint(2, 2), cmdKey);
    EXPECT_TRUE(w->HasAnEditControlOrPseudo());
    EXPECT_EQ(w->editedObject, 1);
    EXPECT_EQ(w->editedVariable, 1);
    w->DoTheRequiredActionOnTextControl(kWSEditControlCancel);

    // The right border of column 2, dragged 30 pixels to the right.
    const Rect button = w->ColumnButton(2);
    const Point border{static_cast<int16_t>(button.top + 4), static_cast<int16_t>(button.right + 1)};
    const uint16_t before1 = w->columnWidths[0], before2 = w->columnWidths[1], before3 = w->columnWidths[2];
    Point moved = border;
    moved.h = static_cast<int16_t>(moved.h + 30);
    Click(border, 0, {border, moved, moved});
    EXPECT_EQ(w->columnWidths[0], before1);
    EXPECT_EQ(w->columnWidths[1], before2 + 30);
    EXPECT_EQ(w->columnWidths[2], before3);
    EXPECT_TRUE(w->AreThereAnyUnsavedChanges());
}

// ---- contextual menus -------------------------------------------------------------------------

// The enabled items of each menu seen as it showed (its submenus read at the same time).
struct SeenMenus {
    std::map<int, std::vector<bool>> enabled;
};

void RecordMenu(OpaqueMenuRef* menu, void* data)
{
    auto* seen = static_cast<SeenMenus*>(data);
    auto read = [&](MenuRef m) {
        if (!m) return;
        std::vector<bool> items(CountMenuItems(m) + 1, false);
        for (MenuItemIndex i = 1; i <= CountMenuItems(m); ++i) items[i] = IsMenuItemEnabled(m, i);
        seen->enabled[GetMenuID(m)] = items;
    };
    read(menu);
    for (MenuID sub : {182, 183, 184, 185, 186}) read(GetMenuHandle(sub));
}

class ContextualMenuTest : public MouseTest {
protected:
    void SetUp() override
    {
        MouseTest::SetUp();
        if (IsSkipped()) return;
        ObserveScriptedPopUpMenus(RecordMenu, &seen);
    }
    void ControlClick(Point where, EventModifiers extra = 0) { Click(where, controlKey | extra); }
    SeenMenus seen;
};

TEST_F(ContextualMenuTest, NothingSelectedOffersTheCriteriaAndCriterionSevenSelectsTheActiveRows)
{
    MouseWindow* w = OpenMouseWindow(3, 6);
    for (long i : {1, 4}) ClearActiveFlag(w->GetVirtualDataBase()->GetObject(i));
    w->ClearAllSelections();
    ScriptPopUpMenu(3072, 7);
    ControlClick(w->CellPoint(2, 2));
    ASSERT_TRUE(seen.enabled.count(3072));
    EXPECT_FALSE(seen.enabled[3072][10]);   // no chart selection
    EXPECT_TRUE(seen.enabled[3072][7]);
    // One range per row; the click's clean-up then merges neighbours.
    EXPECT_EQ(ReadRanges(w->rowRanges), (Ranges{{1, 1}, {3, 4}, {6, 6}}));
}

TEST_F(ContextualMenuTest, ACellRangeWithARowVectorOnTheClipboard)
{
    MouseWindow* w = OpenMouseWindow(6, 8);
    double row[4] = {1, 2, 3, 4};
    w->CopyThisDFPVectorToClipboard(row, 4, 0);
    w->SetCellSelection(2, 4, 2, 5);   // 3 rows by 4 columns
    ScriptPopUpMenu(182, 4);
    ControlClick(w->CellPoint(3, 3));
    ASSERT_TRUE(seen.enabled.count(3073));
    ASSERT_TRUE(seen.enabled.count(185));
    EXPECT_TRUE(seen.enabled[3073][6]);
    for (int item = 8; item <= 13; ++item) EXPECT_FALSE(seen.enabled[185][item]) << item;
    EXPECT_TRUE(seen.enabled[185][1]);
    // The mean of the range went to the clipboard as text.
    const char* text = TheApplicationClipboards()->GetInternalClipboard()->GetPointerToSingleEditControlText();
    ASSERT_TRUE(text);
    EXPECT_NE(std::string(text), "");
}

TEST_F(ContextualMenuTest, OneTextColumnEnablesTheDuplicateCommand)
{
    OpenMouseWindow(2, 4);
    delete mouseWindow;
    char name[] = "texts";
    auto* view = new BXVirtualDataBase();
    BXDataSheet* sheet = viewtest::MakeSheet("sheet", {{"T", 15}, {"N", 1}}, 4);
    const char* texts[4] = {"a", "b", "a", "b"};
    for (int i = 0; i < 4; ++i) sheet->SetValue(i, "T", texts[i]);
    view->InsertDataSheet(sheet, 1);
    int ok = -1000;
    mouseWindow = new MouseWindow(name, view, &ok);
    ASSERT_EQ(ok, 1);
    MouseWindow* w = mouseWindow;
    w->SizeThePort(800, 400);
    w->windowIsActive = 1;
    SetPort(w->windowPort);
    w->SetVariableRangeCellSelection(1, 1, 0);
    ScriptPopUpMenu(2603, 14);
    ControlClick(w->CellPoint(2, 1));
    ASSERT_TRUE(seen.enabled.count(2603));
    EXPECT_TRUE(seen.enabled[2603][14]);
    EXPECT_FALSE(seen.enabled[2603][1]);
    const int active[4] = {1, 1, 0, 0};
    for (long i = 0; i < 4; ++i) EXPECT_EQ(IsActive(view->GetObject(i)) != 0, active[i] != 0) << i;
    // A number column disables it.
    w->SetVariableRangeCellSelection(2, 2, 0);
    ScriptPopUpMenu(2603, 0);
    ControlClick(w->CellPoint(2, 2));
    EXPECT_FALSE(seen.enabled[2603][14]);
    EXPECT_TRUE(seen.enabled[2603][1]);
}

TEST_F(ContextualMenuTest, ChartSelectionActionsOnTheObjectsFlags)
{
    MouseWindow* w = OpenMouseWindow(2, 6);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    auto selectedFlags = [&] {
        std::string s;
        for (long i = 0; i < 6; ++i) s += IsSelected(view->GetObject(i)) ? '1' : '0';
        return s;
    };
    struct Case {
        int action;
        const char* flagsBefore;
        Ranges rowsBefore;
        const char* flagsAfter;
        Ranges rowsAfter;
    };
    const Case cases[] = {
        {1, "100000", {{2, 3}}, "011000", {}},
        {2, "100000", {{2, 3}}, "011000", {{2, 3}}},
        {4, "100100", {{6, 6}}, "000000", {{1, 1}, {4, 4}}},
        {5, "100100", {{6, 6}}, "100100", {{6, 6}, {1, 1}, {4, 4}}},
        {7, "100000", {{2, 3}}, "100000", {}},
        {8, "110000", {{2, 3}}, "000000", {{2, 3}}},
        {9, "110000", {{2, 3}}, "000000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        for (long i = 0; i < 6; ++i) {
            if (c.flagsBefore[i] == '1') SetSelectedFlag(view->GetObject(i));
            else ClearSelectedFlag(view->GetObject(i));
        }
        w->ClearAllSelections();
        for (auto [a, b] : c.rowsBefore) w->SetObjectRangeCellSelection(a, b, 1);
        w->HandleContextualMenuForOjectAndGraphSelections(c.action, 0);
        EXPECT_EQ(selectedFlags(), c.flagsAfter);
        EXPECT_EQ(ReadRanges(w->rowRanges), c.rowsAfter);
    }
    // 11 copies the first selected row's parameters; 12 pastes them on every selected row.
    SetEditableSymbol(view->GetObject(1), 17);
    w->ClearAllSelections();
    w->SetObjectRangeCellSelection(2, 2, 0);
    w->HandleContextualMenuForOjectAndGraphSelections(11, 0);
    w->SetObjectRangeCellSelection(5, 6, 0);
    w->HandleContextualMenuForOjectAndGraphSelections(12, 0);
    EXPECT_EQ(GetEditableSymbol(view->GetObject(4)), 17);
    EXPECT_EQ(GetEditableSymbol(view->GetObject(5)), 17);
    EXPECT_NE(GetEditableSymbol(view->GetObject(3)), 17);
}

} // namespace
