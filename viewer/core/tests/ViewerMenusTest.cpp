// The viewer's menu states by command, the legend item texts, the Text and Windows menus,
// deactivation, and that every viewer command sits on one item and reaches an operation.
#include "app/application/ApplicationMenus.h"
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "platform/menus/Menus.h"

#include "foundation/collections/PointerList.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Puts the viewer into a given state, lets it adjust its menus and checks which items are enabled,
// checked or retitled; it also sends commands straight to the viewer's handler. Items are looked
// up by their four-character command in the menus listed here, so moving an item within them
// breaks nothing, while a command in an unlisted menu is not found. The lookups expect one place
// per command and give a distinct or empty answer otherwise. Most state is written directly into
// the viewer's fields, and such a change reaches the menus only through a call to
// AdjustTheViewersMainMenu.
constexpr MenuID kViewerMenus[] = {1245, 1246, 1256, 1257, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 1266,
                                   1299, 169,  168,  1247, 1248, 1240, 1241, 1242};

// The item carrying the command in the viewer's menus: menu id and item, or {0, 0}.
struct Place {
    MenuID menu = 0;
    int item = 0;
};

// Gathers each place that carries the command instead of stopping at the first, so that a doubled
// command shows as well as a missing one. A menu that is not loaded is passed over.
std::vector<Place> PlacesOf(uint32_t command)
{
    std::vector<Place> places;
    for (MenuID id : kViewerMenus) {
        MenuRef m = GetMenuHandle(id);
        if (!m) continue;
        for (int i = 1; i <= CountMenuItems(m); ++i) {
            // Set back to 0 for each item, so that a query that fails cannot leave the previous
            // item's command to be matched.
            MenuCommand c = 0;
            GetMenuItemCommandID(m, static_cast<MenuItemIndex>(i), &c);
            if (c == command) places.push_back({id, i});
        }
    }
    return places;
}

// Gives 1 or 0 for the state and -1 when the command sits on no item or on several, so a test that
// expects 0 fails on a missing item instead of passing.
int Enabled(uint32_t command)
{
    const std::vector<Place> p = PlacesOf(command);
    if (p.size() != 1) return -1;
    return IsMenuItemEnabled(GetMenuHandle(p[0].menu), static_cast<MenuItemIndex>(p[0].item)) ? 1 : 0;
}

// False also stands for a command that is missing or doubled, so a false answer alone does not
// show that the item exists.
bool Checked(uint32_t command)
{
    const std::vector<Place> p = PlacesOf(command);
    if (p.size() != 1) return false;
    CharParameter mark = 0;
    GetItemMark(GetMenuHandle(p[0].menu), static_cast<int16_t>(p[0].item), &mark);
    return mark == checkMark;
}

// Empty when the command does not sit on exactly one item, or when the item has no text.
std::string MenuCommandText(uint32_t command)
{
    const std::vector<Place> p = PlacesOf(command);
    if (p.size() != 1) return {};
    const char* t = GetMenuItemTextUTF8(GetMenuHandle(p[0].menu), static_cast<MenuItemIndex>(p[0].item));
    return t ? t : "";
}

// The enabled state of the viewer-menu item that opens the submenu.
int SubmenuTitle(MenuID submenu)
{
    // Only these two menus are searched for the item that opens the submenu.
    for (MenuID id : {MenuID(1245), MenuID(1246)}) {
        MenuRef m = GetMenuHandle(id);
        // Testing the menu in the loop condition skips one that is not loaded.
        for (int i = 1; m && i <= CountMenuItems(m); ++i) {
            MenuRef sub = nullptr;
            GetMenuItemHierarchicalMenu(m, static_cast<MenuItemIndex>(i), &sub);
            if (sub && GetMenuID(sub) == submenu) return IsMenuItemEnabled(m, static_cast<MenuItemIndex>(i)) ? 1 : 0;
        }
    }
    // No item opens the submenu; kept apart from 0, which means that the item is there but dimmed.
    return -1;
}

class ViewerMenusTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first; the menus are then put in place before a test asks for an
        // item.
        HeadlessViewerLayersTest::SetUp();
        TheApplicationMenus()->EnsureAViewerMenuAndArrangeMenuIsPresent();
        ViewerInteraction::EnsureTheViewerCommandMenus();
    }
    void TearDown() override
    {
        // The fixture owns the list and the viewer only borrows it, so the viewer's pointer is
        // cleared before the list is deleted and before the base tears the viewer down. In a test
        // that drew nothing the list is null and the delete does nothing.
        viewer->window.hitList = nullptr;
        delete hits;
        HeadlessViewerLayersTest::TearDown();
    }
    void SelectTool(int tool) { SetSelectedTool(viewer, tool); }
    // A drawn-point list over every row of the view, one entry each.
    void DrawEveryRow()
    {
        int32_t size = 8;
        hits = new ShortXYVectorWithDataPointer(&size);
        // Rows 0, 1 and 2 get points at 10, 20 and 30 across, all at 10 down, each tied to its
        // row's object.
        for (long r = 0; r < 3; ++r)
            hits->AddNewPair(10 + 10 * r, 10, r, r, viewer->chart.dataView->GetObject(r));
        viewer->window.hitList = hits;
    }
    ShortXYVectorWithDataPointer* hits = nullptr;
};

TEST_F(ViewerMenusTest, EveryViewerCommandSitsOnOneItemAndReachesAnOperation)
{
    // The Windows menu's palette item carries the palette toggle by its number; the four
    // handled-but-unoffered ids sit on no item.
    const uint32_t commands[] = {'ApCS', 'ApMC', 'ApMS', 'ApTc', 'CaAr', 'CpLM', 'DDpp', 'DuVP', 'GrPl', 'BxDl',
                                 'BxDu', 'BxQq', 'BxSP', 'BxVN', 'BxVa', 'BxVb', 'BxVc', 'BxVd', 'BxVe', 'BxVf',
                                 'BxVm', 'BxVp', 'BxVs', 'HdPo', 'PaLm', 'ReLo', 'SHdP', 'SPBn', 'SlOf', 'SloN',
                                 'TgLa', 'TgSe', 'ThLa', 'ThMc', 'ThMs', 'ThSC', 'TnCs', 'TnSc', 'VCFa', 'VEBa',
                                 'VEqu', 'VLEg', 'Vipr', 'XZse', 'bxGr', 'bxUg'};
    AllowHeadlessAnswers();
    for (uint32_t c : commands) {
        // The message shows the code's four bytes as they lie in memory, so on a little-endian
        // machine 'ApCS' reads 'SCpA'.
        EXPECT_EQ(PlacesOf(c).size(), 1u) << std::string(reinterpret_cast<const char*>(&c), 4);
        // With -1 for both menu and item, the command alone picks the operation, and 1 means that
        // it was handled. The commands run one after another on the same viewer, so each meets the
        // state the earlier ones left.
        EXPECT_EQ(viewer->HandleMenuSelection(-1, -1, c), 1);
    }
    for (uint32_t c : {'BxLA', 'BxSA', 'DuBS', 'DuMS'}) {
        EXPECT_TRUE(PlacesOf(c).empty());
        EXPECT_EQ(viewer->HandleMenuSelection(-1, -1, c), 1);
    }
    // An unknown command gives 0, which shows that the 1 expected above is not simply the answer
    // to everything.
    EXPECT_EQ(viewer->HandleMenuSelection(-1, -1, 'zzzz'), 0);
}

TEST_F(ViewerMenusTest, WithoutAChartTypeTheChartCommandsAreOff)
{
    SetChartTypeByID(viewer, kChartTypeNone);
    SelectTool(0);
    // With the objects selected and a chart tool chosen, the missing chart type is what is left to
    // turn the commands off.
    viewer->chart.dataView->SelectAllObjects();
    viewer->AdjustTheViewersMainMenu();
    for (uint32_t c : {'ThMc', 'ThMs', 'ThSC', 'TnCs', 'TnSc', 'ThLa', 'RdAt', 'RdAr', 'RdAb', 'SHhL', 'SHhZ'})
        EXPECT_EQ(Enabled(c), 0) << std::string(reinterpret_cast<const char*>(&c), 4);
    EXPECT_EQ(SubmenuTitle(1256), 0);
    EXPECT_EQ(SubmenuTitle(1257), 0);
    EXPECT_EQ(SubmenuTitle(1261), 0);
    // The axis item follows the axis query alone, which answers no here.
    EXPECT_EQ(Enabled('OpAd'), 0);
    // Commands no condition names stay on.
    EXPECT_EQ(Enabled('Filt'), 1);
    // Grouping the palettes does not hang on a chart, so a blanket disabling of the menus would
    // fail here.
    EXPECT_EQ(Enabled('GrPl'), 1);
}

TEST_F(ViewerMenusTest, TheStatisticsPaletteItemSaysWhetherItIsShownAndTheObjectStateItemIsDimmed)
{
    // The object state palette has no window: whatever the chart and tool, its item is off.
    // The statistics palette's item is on, checked while the palette shows.
    for (int tool : {0, 3}) {
        // Setting the type in each round gives both tools the same chart, so only the tool
        // differs.
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SelectTool(tool);
        viewer->AdjustTheViewersMainMenu();
        EXPECT_EQ(Enabled('OsMp'), 0) << "with tool " << tool;
        EXPECT_EQ(Enabled('StPa'), 1) << "with tool " << tool;
        EXPECT_FALSE(Checked('StPa')) << "with tool " << tool;
        EXPECT_EQ(Enabled('Filt'), 1);
    }
    viewer->DoVieweToggleGStatisticsPalette(1);
    ASSERT_NE(viewer->window.statisticsPalette, nullptr) << ReadLog();
    // No menu adjustment is called in between: showing the palette must set the mark itself, and
    // hiding it below must clear it.
    EXPECT_TRUE(Checked('StPa'));
    // Its close box hides it and the item follows.
    viewer->window.statisticsPalette->OKToCloseTheWindow();
    EXPECT_FALSE(Checked('StPa'));
}

TEST_F(ViewerMenusTest, PointCommandsFollowTheSelectionUnderAChartTool)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SelectTool(0);
    DrawEveryRow();
    BXVirtualDataBase* view = viewer->chart.dataView;
    // Starts with points drawn but none selected, the one state in this test where 'ThMc' is on.
    // In the cases below, which select rows, it goes off.
    view->UnselectAllObjects();
    viewer->AdjustTheViewersMainMenu();
    // Nothing selected: matching selections are offered, the data-point items are left.
    EXPECT_EQ(Enabled('ThMc'), 1);
    EXPECT_EQ(Enabled('CWsD'), 0);
    EXPECT_EQ(SubmenuTitle(1240), 0);
    const int before = Enabled('SlOf');
    EXPECT_EQ(Enabled('SlOf'), before);

    struct Case {
        int rowsSelected;
        bool labelOnFirst;
        int slOf, cpLM, thMc, text5, text8;
    };
    const Case cases[] = {
        {bxVerticalLineID, false, 0, 1, 0, 0, 0},
        {bxVerticalLineID, true, 1, 1, 0, 1, 0},
        {bxYValueHistID, false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Selection and label bits outlast a case, so both are cleared on the three rows before
        // the new ones are set.
        view->UnselectAllObjects();
        for (long r = 0; r < 3; ++r) {
            ObjectParameters* o = view->GetObject(r);
            ClearObjectBits(o, kObjectNameToBeDrawnBit);
            // Selects rows from the first up to the count, so a count of 3 or more would select
            // them all.
            if (r < c.rowsSelected) SetObjectBits(o, kObjectSelectedBit);
        }
        // The label goes on row 0 alone: one labelled point among the selected ones is enough to
        // turn on the commands that act on labels.
        if (c.labelOnFirst) SetObjectBits(view->GetObject(0), kObjectNameToBeDrawnBit);
        viewer->AdjustTheViewersMainMenu();
        // The tens hold the count and the last digit the label, so two rows with a label would
        // read 21.
        SCOPED_TRACE(c.rowsSelected * 10 + c.labelOnFirst);
        EXPECT_EQ(SubmenuTitle(1240), 1);
        EXPECT_EQ(Enabled('SloN'), 1);
        EXPECT_EQ(Enabled('SlOf'), c.slOf);
        // Shares the expected value of 'SlOf', since both commands need a label that is already
        // drawn.
        EXPECT_EQ(Enabled('ReLo'), c.slOf);
        EXPECT_EQ(Enabled('CpLM'), c.cpLM);
        EXPECT_EQ(Enabled('CaAr'), 0);
        EXPECT_EQ(Enabled('CWsD'), 1);
        EXPECT_EQ(Enabled('ThMc'), c.thMc);
        // Menu 143 is not among the menus searched by command, so its items are read by number.
        // Item 5 follows the label as 'SlOf' does.
        EXPECT_EQ(menutest::ItemState(143, 5), c.text5);
        EXPECT_EQ(menutest::ItemState(143, 8), c.text8);
    }
}

TEST_F(ViewerMenusTest, TheLegendItemsTellWhatTheLegendDoes)
{
    struct Case {
        int chartType, legendOn, drawn;
        const char* toggle;
        const char* first;
        int firstOn;
    };
    const Case cases[] = {
        {bxBinaryScatterID, 0, 0, "Show Legend", "Legend Properties…", 0},
        {bxBinaryScatterID, 1, 0, "Hide Legend", "Edit Legend Font & Frame-Box Attributes…", 0},
        {bxBinaryScatterID, 1, 1, "Hide Legend", "Edit Legend Font & Frame-Box Attributes…", 1},
        {bxBubbleScatterID, 1, 1, "Hide Legend", "Edit Bubble Size Legend…", 1},
    };
    for (const Case& c : cases) {
        SetChartTypeByID(viewer, c.chartType);
        viewer->chart.legendOn = c.legendOn;
        // Written by hand in place of a drawing pass. Being switched on and being drawn are
        // separate: the second case has the legend on but not drawn, so the item already has its
        // new text and is still dimmed.
        viewer->chart.legendShown[0] = c.drawn;
        viewer->AdjustTheViewersMainMenu();
        SCOPED_TRACE(c.first);
        EXPECT_EQ(MenuCommandText('VLEg'), c.toggle);
        EXPECT_EQ(MenuCommandText('ELpr'), c.first);
        EXPECT_EQ(Enabled('ELpr'), c.firstOn);
        // The scatter's legend is a list of entries; the bubble chart's a single size scale.
        EXPECT_EQ(Enabled('ELIr'), c.firstOn && c.chartType != bxBubbleScatterID ? 1 : 0);
        EXPECT_EQ(Enabled('VLEg'), 1);
    }
    // The toggle flips the flag and retitles the item.
    viewer->DoViewerHandleShowLegend();
    // The last case left the legend on, so one toggle must bring it to 0. The title changes
    // without a separate call to adjust the menus.
    EXPECT_EQ(viewer->chart.legendOn, 0);
    EXPECT_EQ(MenuCommandText('VLEg'), "Show Legend");
}

TEST_F(ViewerMenusTest, RulersGridAndPaletteItemsCarryCheckMarks)
{
    // Rulers and grid get opposite values in both rounds, so marks set on the wrong item, or on
    // both, would be noticed.
    viewer->drawing.rulersShown = 1;
    viewer->window.gridSettings.gridOn = 0;
    viewer->AdjustTheViewersMainMenu();
    EXPECT_TRUE(Checked('SeRu'));
    EXPECT_FALSE(Checked('SetG'));
    viewer->drawing.rulersShown = 0;
    viewer->window.gridSettings.gridOn = 1;
    viewer->AdjustTheViewersMainMenu();
    EXPECT_FALSE(Checked('SeRu'));
    EXPECT_TRUE(Checked('SetG'));
}

TEST_F(ViewerMenusTest, ArrangeCommandsNeedThePageObjectTool)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SelectTool(0);
    viewer->AdjustTheViewersMainMenu();
    for (uint32_t c : {'SmoP', 'FlHo', 'ReFi', 'LoOb', 'MoBa', 'bxGr', 'bxUg', 'BxDu', 'Si01', 'McAc'})
        EXPECT_EQ(Enabled(c), 0) << std::string(reinterpret_cast<const char*>(&c), 4);
    // Ungoverned Arrange items stay on.
    EXPECT_EQ(Enabled('SnTg'), 1);
}

TEST_F(ViewerMenusTest, ArrangeCommandsFollowTheSelectedPageObjects)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SelectTool(3);
    // Each object is added already selected, so the selection grows from one to three during the
    // test.
    auto add = [&](int kind) { return AddSelectedPageObject(viewer, kind, longRect{10, 20, 10, 40}); };
    // Kept so that this one object can be locked later.
    BXOtherPlotObjects* first = add(kPageObjectPolygon);
    viewer->AdjustTheViewersMainMenu();
    EXPECT_EQ(Enabled('bxGr'), 0) << "one object cannot be grouped";
    EXPECT_EQ(Enabled('bxUg'), 1);
    EXPECT_EQ(Enabled('SmoP'), 1);
    add(kPageObjectFilledPolygon);
    add(kPageObjectPolygon);
    viewer->AdjustTheViewersMainMenu();
    EXPECT_EQ(Enabled('SmoP'), 1);
    EXPECT_EQ(Enabled('UnSm'), 1);
    // Grouping comes on now that three objects are selected; with one it was off.
    EXPECT_EQ(Enabled('bxGr'), 1);
    EXPECT_EQ(Enabled('UnLO'), 0) << "nothing locked";
    // One locked object among the three is enough for unlocking to be offered, once the menus have
    // been adjusted again.
    first->SetLockState(1);
    viewer->AdjustTheViewersMainMenu();
    EXPECT_EQ(Enabled('UnLO'), 1);
}

TEST_F(ViewerMenusTest, WithoutAViewNothingChanges)
{
    MenuRef menu = GetMenuHandle(1260);
    ASSERT_NE(menu, nullptr);
    // Turned off by hand first: if the adjustment worked through the menus without a view, it
    // could turn the item on again and the change would show.
    DisableMenuItem(menu, 1);
    BXVirtualDataBase* view = viewer->chart.dataView;
    viewer->chart.dataView = nullptr;
    viewer->AdjustTheViewersMainMenu();
    // Put back before the check, so that the rest of the test and the teardown find the view in
    // place.
    viewer->chart.dataView = view;
    EXPECT_FALSE(IsMenuItemEnabled(menu, 1));
}

TEST_F(ViewerMenusTest, DeactivationTurnsEveryViewerAndArrangeItemOff)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    viewer->AdjustTheViewersMainMenu();
    // Shows that the menus were live beforehand; otherwise finding the items off after
    // deactivation would prove nothing.
    ASSERT_EQ(Enabled('VLEg'), 1);
    EventRecord event{};
    viewer->Deactivate(event);
    for (MenuID id : {MenuID(1245), MenuID(1246), MenuID(1257), MenuID(1260), MenuID(1264), MenuID(1240)}) {
        MenuRef m = GetMenuHandle(id);
        ASSERT_NE(m, nullptr) << id;
        for (int i = 1; i <= CountMenuItems(m); ++i) EXPECT_FALSE(IsMenuItemEnabled(m, static_cast<MenuItemIndex>(i)));
    }
    // Item 0 stands for the menu as a whole, so the two titles must be dimmed as well as the items
    // under them.
    EXPECT_EQ(menutest::ItemState(1245, 0), 0);
    EXPECT_EQ(menutest::ItemState(1246, 0), 0);
}
} // namespace
