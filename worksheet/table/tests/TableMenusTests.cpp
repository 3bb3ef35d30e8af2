// The worksheet window's menus, fitting and messages: the menu states for each kind of
// selection, fitting to whole columns and rows, scrolling a row to the top, the palette
// toggle by message, messages from users, and the coordinate type change of a text column.
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "model/worksheet/VariableDescription.h"
#include "platform/menus/Menus.h"

#include <map>
#include <string>
#include <vector>

namespace {

using namespace tablewindowtest;

class TableMenusTest : public tablewindowtest::TableWindowTest {
protected:
    // Number, number, date, formula and text columns over three rows, the window active.
    void OpenMixed()
    {
        Open({{"N1", kMenuNumber}, {"N2", kMenuNumber}, {"D", kMenuDate}, {"F", kMenuFormula}, {"T", kMenuText}}, 3, 0);
        EventRecord event = {};
        window->Activate(event);
    }
    // The enabled items of a menu among the given ones, as a string of item numbers.
    static std::string Enabled(MenuID id, std::vector<int> items)
    {
        MenuRef menu = GetMenuHandle(id);
        if (!menu) return "<no menu>";
        std::string on;
        for (int item : items)
            if (IsMenuItemEnabled(menu, static_cast<MenuItemIndex>(item))) on += std::to_string(item) + " ";
        return on;
    }
};

// The worksheet items the adjustment sets (the others it leaves alone).
const std::vector<int> kSetItems = {1, 2, 4, 5, 6, 8, 10, 11, 13, 14, 16, 17, 19, 20};

TEST_F(TableMenusTest, TheMenusFollowWhatIsSelected)
{
    struct Case {
        const char* state;
        void (*select)(RecordingTableWindow*);
        const char* worksheet;   // enabled among kSetItems
        const char* columns;     // enabled among 1, 3, 5, 9 of menu 150
        const char* rows;        // enabled among 1 to 4 of menu 151
        const char* sort;        // enabled among 1, 2 of menu 132
        const char* edit;        // enabled among 3, 4, 6 of menu 130
    } cases[] = {
        {"object-name column", [](RecordingTableWindow* w) { w->SetVariableRangeCellSelection(0, 0, 0); },
         "1 2 6 16 19 20 ", "5 9 ", "2 4 ", "1 2 ", "4 "},
        {"one number variable", [](RecordingTableWindow* w) { w->SetVariableRangeCellSelection(1, 1, 0); },
         "1 2 4 5 6 10 13 14 16 17 19 20 ", "1 3 5 9 ", "2 4 ", "1 2 ", "3 4 6 "},
        {"numbers only", [](RecordingTableWindow* w) { w->SetVariableRangeCellSelection(1, 2, 0); },
         "1 2 4 5 6 10 13 14 17 19 20 ", "3 5 9 ", "2 4 ", "", "3 4 6 "},
        {"dates only", [](RecordingTableWindow* w) { w->SetVariableRangeCellSelection(3, 3, 0); },
         "1 2 4 5 6 13 14 16 17 19 20 ", "1 3 5 9 ", "2 4 ", "1 2 ", "3 4 6 "},
        {"mixed", [](RecordingTableWindow* w) { w->SetVariableRangeCellSelection(1, 5, 0); },
         "1 2 4 5 6 11 13 14 17 19 20 ", "3 5 9 ", "2 4 ", "", "3 4 6 "},
        {"a formula", [](RecordingTableWindow* w) { w->SetVariableRangeCellSelection(4, 4, 0); },
         "1 2 4 5 6 10 11 13 14 16 17 19 20 ", "1 3 5 9 ", "2 4 ", "1 2 ", "3 4 6 "},
        {"rows only", [](RecordingTableWindow* w) { w->SetObjectRangeCellSelection(1, 2, 0); },
         "1 2 17 19 20 ", "5 ", "2 3 4 ", "", "3 4 6 "},
        {"cells of one column", [](RecordingTableWindow* w) { w->SetCellSelection(1, 2, 2, 2); },
         "1 2 19 20 ", "5 ", "2 4 ", "", "3 4 6 "},
        {"cells of two columns", [](RecordingTableWindow* w) { w->SetCellSelection(1, 2, 2, 3); },
         "1 2 17 19 20 ", "5 ", "2 4 ", "", "3 4 6 "},
    };
    OpenMixed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        window->ClearAllSelections();
        c.select(window);
        window->AdjustMenus();
        EXPECT_EQ(Enabled(1255, kSetItems), c.worksheet);
        EXPECT_EQ(Enabled(150, {1, 3, 5, 9}), c.columns);
        EXPECT_EQ(Enabled(151, {1, 2, 3, 4}), c.rows);
        EXPECT_EQ(Enabled(132, {1, 2}), c.sort);
        EXPECT_EQ(Enabled(130, {3, 4, 6}), c.edit);
    }
    // Number formats for numbers, date formats for dates; 1477's item 2 for numbers only.
    window->ClearAllSelections();
    window->SetVariableRangeCellSelection(1, 1, 0);
    window->AdjustMenus();
    EXPECT_EQ(Enabled(187, {1, 2}), "1 ");
    EXPECT_EQ(Enabled(1477, {2}), "2 ");
    window->ClearAllSelections();
    window->SetVariableRangeCellSelection(3, 3, 0);
    window->AdjustMenus();
    EXPECT_EQ(Enabled(187, {1, 2}), "2 ");
    EXPECT_EQ(Enabled(1477, {2}), "");

    // An inactive window disables the whole worksheet menu.
    EventRecord event = {};
    window->Deactivate(event);
    window->AdjustMenus();
    EXPECT_EQ(Enabled(1255, kSetItems), "");
}

// The out-of-range items say what each does: none of them replaces a value by a range,
// and two only move the view to the next or previous row holding such a value.
TEST_F(TableMenusTest, TheOutOfRangeItemsNameWhatTheyDo)
{
    OpenMixed();
    MenuRef menu = GetMenuHandle(190);
    ASSERT_NE(menu, nullptr);
    const std::map<MenuCommand, std::string> expected = {{'mAun', "Mark as Undefined"},
                                                         {'sOff', "Set Data Links Off"},
                                                         {'MaOl', "Set Data Links by Range"},
                                                         {'RorN', "Go to Next Out-of-Range Row"},
                                                         {'RorP', "Go to Previous Out-of-Range Row"}};
    ASSERT_EQ(CountMenuItems(menu), 5);
    for (MenuItemIndex item = 1; item <= 5; ++item) {
        MenuCommand command = 0;
        GetMenuItemCommandID(menu, item, &command);
        ASSERT_TRUE(expected.count(command)) << item;
        EXPECT_EQ(std::string(GetMenuItemTextUTF8(menu, item)), expected.at(command));
    }
}

TEST_F(TableMenusTest, FittingTakesWholeColumnsAndRows)
{
    OpenNumberColumns("C", 20, 100);
    MoveWindow(window->GetWindowPtr(), 0, 40, false);
    for (int j = 0; j < 20; ++j) window->columnWidths[j] = 75;
    window->objectNameColumnWidth = 104;   // with the placard column's 131
    window->anchorVariable = 0;
    struct Case {
        short width, height;
        int32_t fittedWidth, fittedHeight;
    } cases[] = {
        {1000, 400, 998, 80 + 16 * 20},   // 11 columns pass 1000 (1073): 10 fit
        {200, 200, 248, 80 + 16 * 7},     // below the base: no column, the base width
        {1200, 95, 1148, 80},             // only the header fits; 13 columns pass 1200
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        window->ResizeTableWindowIfNecessary(c.width, c.height, 0, -1, 0);
        Rect port;
        GetWindowPortBounds(window->GetWindowPtr(), &port);
        EXPECT_EQ(port.right - port.left, c.fittedWidth);
        EXPECT_EQ(port.bottom - port.top, c.fittedHeight);
    }
}

TEST_F(TableMenusTest, ScrollingARowToTheTopIgnoresRowsThatDoNotExist)
{
    Open({{"A", kMenuNumber}}, 50, 0);
    for (long number : {0L, 51L, -3L}) {
        window->ScrollTableViewToThisObjectAtTop(number);
        EXPECT_EQ(window->anchorObject, 0) << number;
    }
    window->ScrollTableViewToThisObjectAtTop(20);
    EXPECT_EQ(window->anchorObject, 19);
}

TEST_F(TableMenusTest, MessagesFromUsersMarkOrScroll)
{
    Open({{"A", kMenuNumber}}, 30, 0);
    window->SetWindowHasUnsavedChanges(0);
    window->MessageFromUserToSource(kDataValuesOrPropertiesChanged, window, nullptr);
    EXPECT_FALSE(window->AreThereAnyUnsavedChanges()) << "its own message is ignored";
    window->MessageFromUserToSource(kDataValuesOrPropertiesChanged, &user, nullptr);
    EXPECT_TRUE(window->AreThereAnyUnsavedChanges());
    window->MessageFromUserToSource(kUserRedraw, &user, nullptr);
    EXPECT_EQ(window->anchorObject, 0);
}

TEST_F(TableMenusTest, UsersRollTheNameStacksOfEveryColumn)
{
    // Each column's stack holds B over C under its name A; nothing is selected, so only
    // the all-columns rolls can rename.
    struct Case {
        int message;
        const char* name;
    } cases[] = {{16, "B"}, {kUserRollDownAllNameStacks, "B"}, {17, "C"}, {kUserRollUpAllNameStacks, "C"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Open({{"A", kMenuNumber}, {"A2", kMenuNumber}}, 2, 0);
        BXVirtualDataBase* view = window->GetVirtualDataBase();
        for (long v : {0L, 1L}) {
            VariableDescription* d = view->GetVariableDescriptionForTableWindow(v);
            ASSERT_TRUE(d);
            d->PushNewName(v ? "C2" : "C");
            d->PushNewName(v ? "B2" : "B");
        }
        window->SetWindowHasUnsavedChanges(0);
        window->MessageFromUserToSource(static_cast<SourceUserMessage>(c.message), &user, nullptr);
        EXPECT_EQ(std::string(view->GetPointerToVariableName(0L)), c.name);
        EXPECT_EQ(std::string(view->GetPointerToVariableName(1L)), std::string(c.name) + "2");
        EXPECT_TRUE(window->AreThereAnyUnsavedChanges());
        delete window;
        window = nullptr;
    }
}

TEST_F(TableMenusTest, ACoordinateTypeLeavesATextColumnAsItIs)
{
    Open({{"T", kMenuText}, {"N", kMenuNumber}}, 3, 0);
    window->ChangeVariableTypeToNewCartographicOrNumericTypeAndUpdateControls(kBXLongitude, 0);
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(0), kMenuText);
    EXPECT_NE(TakeLog().find("Text to cart"), std::string::npos);
    window->ChangeVariableTypeToNewCartographicOrNumericTypeAndUpdateControls(kBXEasting, 1);
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(1), kMenuEasting);
    EXPECT_EQ(window->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(1L)->GetVariableMainType(), kBXEasting);
}

} // namespace
