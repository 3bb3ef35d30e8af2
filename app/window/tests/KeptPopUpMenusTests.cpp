// The menus made for a window's pop-ups go with their window, and sooner when their control
// takes another menu or goes.
#include "app/window/BaseWindow.h"
#include "app/window/KeptPopUpMenus.h"
#include "app/window/testing/ApplicationTest.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class KeptPopUpMenusTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        const Rect bounds = {100, 100, 300, 400};
        WindowRef made = nullptr;
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &bounds, &made), noErr);
        window = std::make_unique<BaseWindow>(made);
    }
    // A pop-up of the window showing a menu of its own with one entry.
    ControlRef PopUpWithItsMenu(MenuRef* menu)
    {
        const Rect box = {10, 10, 30, 150};
        ControlRef popUp = nullptr;
        CreatePopupButtonControl(window->GetWindowPtr(), &box, nullptr, 0, false, 0, 0, 0, &popUp);
        CreateNewMenu(0, 0, menu);
        AppendMenuItemTextWithCFString(*menu, CFSTR("one"), 0, 0, nullptr);
        SetControlPopupMenuHandle(popUp, *menu);
        KeepThePopUpMenuWithItsWindow(popUp);
        return popUp;
    }
    std::unique_ptr<BaseWindow> window;
};

TEST_F(KeptPopUpMenusTest, AMenuGoesWithItsWindowOrWhenItsControlTakesAnotherOrGoes)
{
    WindowRef platform = window->GetWindowPtr();
    MenuRef first = nullptr, second = nullptr, third = nullptr, fourth = nullptr;
    ControlRef kept = PopUpWithItsMenu(&first);
    ControlRef rebuilt = PopUpWithItsMenu(&second);
    EXPECT_EQ(CountTheMenusKeptWithTheWindow(platform), 2u);
    KeepThePopUpMenuWithItsWindow(kept);   // kept again: still one menu for the control
    EXPECT_EQ(CountTheMenusKeptWithTheWindow(platform), 2u);
    EXPECT_TRUE(IsValidMenu(first));

    // The control given a new menu: the one it showed goes.
    CreateNewMenu(0, 0, &third);
    SetControlPopupMenuHandle(kept, third);
    KeepThePopUpMenuWithItsWindow(kept);
    EXPECT_FALSE(IsValidMenu(first));
    EXPECT_TRUE(IsValidMenu(third));

    // A control disposed of and made again: the old control's menu goes with the next one kept.
    DisposeControl(rebuilt);
    PopUpWithItsMenu(&fourth);
    EXPECT_FALSE(IsValidMenu(second));
    EXPECT_EQ(CountTheMenusKeptWithTheWindow(platform), 2u);

    window.reset();
    EXPECT_FALSE(IsValidMenu(third));
    EXPECT_FALSE(IsValidMenu(fourth));
    EXPECT_EQ(CountTheMenusKeptWithTheWindow(platform), 0u);
}

// A menu of the menu list shown by a pop-up, never kept, stays when the window goes.
TEST_F(KeptPopUpMenusTest, AMenuNotKeptStaysWhenTheWindowGoes)
{
    MenuRef shared = nullptr;
    CreateNewMenu(0, 0, &shared);
    const Rect box = {10, 10, 30, 150};
    ControlRef popUp = nullptr;
    CreatePopupButtonControl(window->GetWindowPtr(), &box, nullptr, 0, false, 0, 0, 0, &popUp);
    SetControlPopupMenuHandle(popUp, shared);
    window.reset();
    EXPECT_TRUE(IsValidMenu(shared));
    DisposeMenu(shared);
}

} // namespace
