// The chart-type menus of the nine category buttons and the choice of a category.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "platform/menus/Menus.h"

#include <gtest/gtest.h>

namespace {
using ChartTypeMenusTest = HeadlessViewerTest;

MenuRef MenuOf(ControlRef button)
{
    MenuRef menu = nullptr;
    GetControlData(button, 0, kControlBevelButtonMenuRefTag, sizeof menu, &menu, nullptr);
    return menu;
}

std::string ItemText(ControlRef button, int item)
{
    MenuRef menu = MenuOf(button);
    if (!menu) return {};
    Str255 text = {};
    GetMenuItemText(menu, static_cast<MenuItemIndex>(item), text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

TEST_F(ChartTypeMenusTest, EachButtonListsItsCategorysChartTypes)
{
    for (int i = 0; i < kChartTypeButtonCount; ++i) {
        ControlRef button = viewer->controls.chartTypeMenuButtons[i];
        ASSERT_NE(button, nullptr) << i;
        MenuRef menu = MenuOf(button);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(CountMenuItems(menu), viewer->grid.itemCounts[i]) << i;
    }
    EXPECT_EQ(ItemText(viewer->controls.chartTypeMenuButtons[0], 1), "X-Y Binary Scatter");
}

TEST_F(ChartTypeMenusTest, AChoiceSelectsItsCategoryAlone)
{
    SetControl32BitValue(viewer->controls.chartTypeButtons[3], 1);
    SetBevelButtonMenuValue(viewer->controls.chartTypeMenuButtons[8], 1);
    viewer->window.curveFitRefresh = 0;
    ASSERT_EQ(viewer->DoesNewMenuselectionNeedUpdate(8), 1);
    int item = -1;
    EXPECT_EQ(viewer->GetSelectedPushButton(&item), 8);
    EXPECT_EQ(item, 1);
    EXPECT_EQ(GetControl32BitValue(viewer->controls.chartTypeButtons[3]), 0);
    EXPECT_EQ(viewer->window.curveFitRefresh, 1);

    EXPECT_EQ(viewer->DoesNewMenuselectionNeedUpdate(9), 0);
    EXPECT_NE(ReadLog().find("@bs 89jk7"), std::string::npos);
    viewer->UnselectAllPushButtons();
    EXPECT_EQ(viewer->GetSelectedPushButton(nullptr), -1);
}
} // namespace
