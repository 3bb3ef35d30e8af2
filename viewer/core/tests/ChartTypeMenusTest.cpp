// The chart-type menus of the nine category buttons and the choice of a category.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "platform/menus/Menus.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

namespace {
using ChartTypeMenusTest = HeadlessViewerLayersTest;

// The menu reference is read out of the bevel button's control data. The result of GetControlData
// is dropped, so menu starts as null: a call that writes nothing then yields null, the case
// ItemText and the first test check for.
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
    // Zeroed, so that the length byte is 0 and the result an empty string if nothing is written. A
    // Str255 holds its length in text[0] and its characters from text[1] on, without a closing
    // zero.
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
    // Category 3 is switched on first, so the 0 expected of it after the choice in 8 shows that
    // the earlier category was released.
    SetControl32BitValue(viewer->controls.chartTypeButtons[3], 1);
    SetBevelButtonMenuValue(viewer->controls.chartTypeMenuButtons[8], 1);
    // Cleared so that the 1 found after the call can only come from the choice itself.
    viewer->window.curveFitRefresh = 0;
    ASSERT_EQ(viewer->DoesNewMenuselectionNeedUpdate(8), 1);
    int item = -1;
    EXPECT_EQ(viewer->GetSelectedPushButton(&item), 8);
    EXPECT_EQ(item, 1);
    EXPECT_EQ(GetControl32BitValue(viewer->controls.chartTypeButtons[3]), 0);
    EXPECT_EQ(viewer->window.curveFitRefresh, 1);

    // The nine buttons are 0 to 8, so 9 is the first index past them: it is answered with 0 and
    // leaves a line in the log.
    EXPECT_EQ(viewer->DoesNewMenuselectionNeedUpdate(9), 0);
    EXPECT_NE(ReadLog().find("@bs 89jk7"), std::string::npos);
    viewer->UnselectAllPushButtons();
    // The item pointer may be null when only the button is wanted; -1 means that no button is
    // selected.
    EXPECT_EQ(viewer->GetSelectedPushButton(nullptr), -1);
}

// Every button shows the icon of the chart type last chosen from its menu, whichever item
// and whichever button: the button's face is how the user sees the type it will draw.
TEST_F(ChartTypeMenusTest, EachButtonShowsTheIconOfTheTypeChosenFromItsMenu)
{
    // The icons must be loaded before the loops, which need a non-null IconRef for each chart type
    // they meet.
    ASSERT_TRUE(app->Load_Viewers_IconRef_Icons(0));
    for (int b = 0; b < kChartTypeButtonCount; ++b) {
        for (int item = 1; item <= viewer->grid.itemCounts[b]; ++item) {
            // The grid runs row by row, one column to a button, and menu items count from 1. With
            // nine buttons, item 2 of button 3 is cell (2 - 1) * 9 + 3 = 12. A cell without a
            // chart type is passed over.
            const int cell = (item - 1) * kChartTypeButtonCount + b;
            if (viewer->grid.chartType[cell] == kChartTypeNone) continue;
            SetBevelButtonMenuValue(viewer->controls.chartTypeMenuButtons[b], static_cast<MenuItemIndex>(item));
            ASSERT_EQ(viewer->DoesNewMenuselectionNeedUpdate(b), 1);
            IconRef wanted = app->GetViewersIconRef(viewer->grid.icon[cell]);
            ASSERT_NE(wanted, nullptr) << b << " " << item;
            ControlButtonContentInfo content{};
            // The choice is made on the control in chartTypeMenuButtons, but the icon is read from
            // the one in chartTypeButtons at the same index.
            GetBevelButtonContentInfo(viewer->controls.chartTypeButtons[b], &content);
            EXPECT_EQ(content.contentType, kControlContentIconRef) << b << " " << item;
            EXPECT_EQ(content.u.iconRef, wanted) << "button " << b << ", item " << item;
        }
    }
}

// A histogram's menu entry, its gallery title and its built-in short name all name the way
// its bars lie: 11 and 81 lay them along the value axis across, 12 and 80 stand them up.
TEST_F(ChartTypeMenusTest, TheHistogramsNamesTellTheWayTheirBarsLie)
{
    // The flag, not the word in the constant's name, gives the direction: the categorical pair is
    // crossed, its "Horisontal" constant standing upright and its "vertical" one lying across.
    const struct {
        int type;
        bool upright;
    } cases[] = {{bxUnivariateHistHorisontalID, false},
                 {bxUnivariateHistverticalID, true},
                 {bxUnivariateCategoricalHistHorisontalID, true},
                 {bxUnivariateCategoricalHistverticalID, false}};
    for (const auto& c : cases) {
        const ChartTypeRow* row = ChartTypeRowOf(c.type);
        ASSERT_NE(row, nullptr);
        const std::string menu = ItemText(viewer->controls.chartTypeMenuButtons[row->cell.button], row->cell.item);
        // A std::string can't be built from a null pointer, so a missing title becomes an empty
        // one and fails the search below with a message.
        const std::string gallery = row->gallery.title ? row->gallery.title : "";
        const char* shortName = ViewerInteraction::BuiltInShortNameOfChart(c.type);
        ASSERT_NE(shortName, nullptr);
        EXPECT_NE(menu.find(c.upright ? "(V)" : "(H)"), std::string::npos) << c.type << ": " << menu;
        EXPECT_NE(gallery.find(c.upright ? "(Vertical)" : "(Horizontal)"), std::string::npos) << c.type << ": " << gallery;
        EXPECT_NE(std::string(shortName).find(c.upright ? "(V)" : "(H)"), std::string::npos) << c.type << ": " << shortName;
    }
}
} // namespace
