// The method drawer of the statistics palette under the virtual X server: its row ids, the
// "All" view's category order, a category opened with the methods of other categories,
// choosing a method, switching the category pop-up, and the delayed installation after
// keyboard moves on the fake clock.
#include "statistics/framework/palette/MethodStatDrawer.h"

#include "app/main/LaunchScreenshot.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/collections/NamedObjectList.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/Memory.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/palette/StatisticsPaletteWindow.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/framework/testing/StatisticsTestViews.h"
#include "statistics/plugins/PluginMethod.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A viewer showing the palette's own data view, so clicks on the palette act.
using DrawerTestViewer = ChosenViewStatisticsViewer;

// Fixture with one worksheet whose single column is numeric, and a palette built on it. The
// helpers set a control's state and then call the drawer's click handler themselves, so no mouse
// events are needed.
class MethodStatDrawerTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be checked here
        // before the worksheet is touched.
        if (IsSkipped()) return;
        BXVirtualDataBase* view = sheets->AddWorksheet("Data", {{"A", kBXSubNumbers, {"1", "2"}}});
        ASSERT_NE(view, nullptr);
        viewer.view = view;
        int ok = 0;
        char name[] = "Drawer";
        palette = std::make_unique<NewStatisticsPaletteWindow>(name, &viewer, view, &ok);
        ASSERT_EQ(ok, 1);
        drawer = palette->GetDrawer();
        ASSERT_NE(drawer, nullptr);
        ASSERT_NE(drawer->methodList, nullptr);
    }
    void TearDown() override
    {
        // The palette goes first because it was built with a view that came from sheets. The real
        // clock comes back here rather than in the test, so a test that stops at a failed
        // assertion does not leave the fake one to the next.
        palette.reset();
        sheets.reset();
        UseRealClock();
        DisplayApplicationTest::TearDown();
    }
    std::vector<DataBrowserItemID> Rows(DataBrowserItemID container)
    {
        // GetDataBrowserItems fills the handle with item ids, so its byte size divided by the size
        // of one id is the number of rows. The false argument asks for direct children without
        // descending into containers.
        Handle h = NewHandle(0);
        GetDataBrowserItems(drawer->methodList, container, false, kDataBrowserItemAnyState, h);
        std::vector<DataBrowserItemID> rows(static_cast<size_t>(GetHandleSize(h)) / sizeof(DataBrowserItemID));
        if (!rows.empty()) std::copy_n(reinterpret_cast<DataBrowserItemID*>(*h), rows.size(), rows.begin());
        DisposeHandle(h);
        return rows;
    }
    std::string Text(DataBrowserItemID row) { return PlatformDataBrowserCellText(drawer->methodList, row, 'Meth'); }
    // Returns 0 when no row of the container has that text; 0 is free for this because method row
    // ids start at 1.
    DataBrowserItemID RowNamed(DataBrowserItemID container, const std::string& name)
    {
        for (DataBrowserItemID row : Rows(container))
            if (Text(row) == name) return row;
        return 0;
    }
    void ClickRow(DataBrowserItemID row)
    {
        SetDataBrowserSelectedItems(drawer->methodList, 1, &row, kDataBrowserItemsAssign);
        drawer->NewHandleClick(drawer->methodList);
        SettleTheSlide();
    }
    void SettleTheSlide()
    {
        // The cap of 1000 steps keeps an animation that never finishes from hanging the test.
        for (int ticks = 0; palette->IsAnimating() && ticks < 1000; ++ticks) palette->RespondToAnimationTimer(1);
    }
    int MenuItemNamed(const std::string& name)
    {
        MenuRef menu = GetControlPopupMenuHandle(drawer->categoryPopUp);
        // Menu items count from 1, which leaves 0 for "not found". A null menu ends the loop
        // before its first pass.
        for (int i = 1; menu && i <= CountMenuItems(menu); ++i) {
            CFStringRef text = nullptr;
            CopyMenuItemTextAsCFString(menu, static_cast<MenuItemIndex>(i), &text);
            char buffer[256] = "";
            if (text) {
                CFStringGetCString(text, buffer, sizeof buffer, kCFStringEncodingUTF8);
                CFRelease(text);
            }
            if (name == buffer) return i;
        }
        return 0;
    }
    void ChooseCategory(const std::string& name)
    {
        const int item = MenuItemNamed(name);
        // A failed assertion returns from this helper only; the pop-up then keeps its old category
        // and the calling test runs on.
        ASSERT_GT(item, 0) << name;
        SetControl32BitValue(drawer->categoryPopUp, item);
        drawer->NewHandleClick(drawer->categoryPopUp);
        SettleTheSlide();
    }
    std::string Shown()
    {
        StatisticsBaseClass* m = palette->GetPointerToTheCurrentStatisticsMethod();
        return m ? m->GetPointerToYourMethodName() : "none";
    }

    std::unique_ptr<StatisticsTestViews> sheets = std::make_unique<StatisticsTestViews>();
    DrawerTestViewer viewer;
    std::unique_ptr<NewStatisticsPaletteWindow> palette;
    MethodStatDrawerWindow* drawer = nullptr;
};

// A plain method row's id is its list position plus 1, so 5 gives 4. The ids 1000000 and 1000033
// have no list position and give -1. Ids above 2000000 can carry a further offset: 2200008 less
// 2000000 leaves 200008, the whole hundred thousands drop out, and 8 gives position 7. The last
// case, 2300106, gives 105 the same way.
TEST(MethodStatDrawerRows, IdsDecodeToListPositions)
{
    struct Case {
        DataBrowserItemID id;
        long position;
    } cases[] = {{1, 0},         {5, 4},         {1000000, -1},       {1000033, -1},
                 {2000001, 0},   {2000008, 7},   {2200008, 7},        {2000001 + 105 + 300000, 105}};
    for (const Case& c : cases) EXPECT_EQ(MethodStatDrawerWindow::DecodeMethodRow(c.id), c.position) << c.id;
}

TEST_F(MethodStatDrawerTest, TheAllViewListsCategoriesAlphabeticallyAndOpensWithOtherCategoriesMethods)
{
    const std::vector<DataBrowserItemID> top = Rows(kDataBrowserNoItem);
    ASSERT_EQ(top.size(), 34u);
    EXPECT_EQ(Text(top.front()), "ANCOVA");
    EXPECT_EQ(Text(top.back()), "z-Tests");
    EXPECT_EQ(palette->ShouldWeAutocreatePages(), 1);

    const DataBrowserItemID correlations = RowNamed(kDataBrowserNoItem, "Correlations");
    ASSERT_NE(correlations, 0u);
    ASSERT_EQ(OpenDataBrowserContainer(drawer->methodList, correlations), noErr);
    const std::vector<DataBrowserItemID> under = Rows(correlations);
    ASSERT_EQ(under.size(), 4u);
    int fromOthers = 0;
    std::vector<std::string> names;
    for (DataBrowserItemID row : under) {
        // The comparison adds 1 for a row id in the secondary range, so the count below says that
        // two of the four methods come from other categories.
        fromOthers += row >= kStatDrawerSecondaryRow;
        names.push_back(Text(row));
    }
    EXPECT_EQ(fromOthers, 2);
    // The order is checked over the whole container without regard to case, not over own and
    // borrowed methods separately.
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return g_ascii_strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    EXPECT_EQ(names, sorted);
    // A category row's id is its index plus a fixed base. Subtracting the base gives the index
    // under which the palette records that the container is open.
    const int index = static_cast<int>(correlations - kStatDrawerCategoryRow);
    EXPECT_EQ(palette->IsThisStatCategoryIsOpenInAnalyser(index), 1);
}

// A loaded plug-in's method: its category has no entry of the table.
class DrawerPluginMethod : public StatisticsBaseClass {
public:
    explicit DrawerPluginMethod(BaseWindow* palette)
        : StatisticsBaseClass(palette, 0)
    {
        SetMethodName("Zeta Plug-in");
    }
    StatisticsCategory WhatCategoryIsYourPrimaryCategory() override
    {
        return static_cast<StatisticsCategory>(kStatisticsCategoryOtherPlugin);
    }
    // Claims its own primary category and no other, so the method does not offer itself as a
    // borrowed row under the table's categories.
    int DoYouBelongToThisCategory(StatisticsCategory category) override
    {
        return category == WhatCategoryIsYourPrimaryCategory();
    }
};

TEST_F(MethodStatDrawerTest, PlugInMethodsAreTopLevelRowsOfTheAllViewAheadOfTheCategories)
{
    auto* all = static_cast<SearchableBxNamedObjectList*>(palette->GetMethodLists()->GetPointerToDataAbsolutePos(0));
    int ok = 0;
    all->Insert("Zeta Plug-in", new DrawerPluginMethod(palette.get()), &ok);   // "All" owns it
    ASSERT_EQ(ok, 1);
    // The new entry is taken to be the last one, so its zero-based position is the count less 1.
    const auto position = static_cast<DataBrowserItemID>(all->Howmany() - 1);
    // The method went straight into the list without the drawer being told; switching the category
    // away and back has the rows listed anew.
    ChooseCategory("t-Tests");
    ChooseCategory("All Method Categories in Alphabetical Order");
    const std::vector<DataBrowserItemID> top = Rows(kDataBrowserNoItem);
    ASSERT_EQ(top.size(), 35u);
    EXPECT_EQ(top.front(), position + 1) << "named after every category, listed ahead of them";
    EXPECT_EQ(Text(top.front()), "Zeta Plug-in");
    EXPECT_EQ(Text(top[1]), "ANCOVA");
    ClickRow(top.front());
    long value = 0, method = 0;
    // The category comes back as the pop-up's one-based value, the method as a zero-based list
    // position, one less than its row id.
    EXPECT_TRUE(drawer->FillIntTheCategoryAndMethodSelections(&value, &method));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(method, static_cast<long>(position));
}

TEST_F(MethodStatDrawerTest, PictureOfTheOpenDrawerWithACategoryOpen)
{
    MoveWindow(palette->GetWindowPtr(), 0, 0, true);
    const DataBrowserItemID correlations = RowNamed(kDataBrowserNoItem, "Correlations");
    OpenDataBrowserContainer(drawer->methodList, correlations);
    palette->NewHandleClick(palette->drawerIcon);
    PumpFor(600);
    EXPECT_NE(GetDrawerState(drawer->GetWindowPtr()), kWindowDrawerClosed);
    // The check box stays inside the drawer, 5 pixels above its bottom.
    Rect port = {}, check = {};
    GetPortBounds(drawer->GetBaseWindowPort(), &port);
    GetControlBounds(drawer->autoPagesCheckBox, &check);
    EXPECT_EQ(check.bottom, port.bottom - 5);
    EXPECT_EQ(SaveScreenToPNG(ReviewPicturePath("statistics_palette_drawer.png").c_str()), 1);
    palette->NewHandleClick(palette->drawerIcon);
    PumpFor(300);
    EXPECT_EQ(GetDrawerState(drawer->GetWindowPtr()), kWindowDrawerClosed);
}

TEST_F(MethodStatDrawerTest, ChoosingARowInstallsItsMethodAndTheCategoryPopUpKeepsOrRemovesIt)
{
    ChooseCategory("t-Tests");
    const DataBrowserItemID paired = RowNamed(kDataBrowserNoItem, "Paired samples t-test");
    ASSERT_NE(paired, 0u);
    ClickRow(paired);
    EXPECT_EQ(Shown(), "Paired samples t-test");

    // The "All" view and back: the method is found again in its own category's view.
    ChooseCategory("t-Tests");
    EXPECT_EQ(Shown(), "Paired samples t-test");
    // The installed method is not one of the Heatmaps category, so this switch takes it out of the
    // palette.
    ChooseCategory("Heatmaps");
    EXPECT_EQ(Shown(), "none");

    // Clearing the selection removes the method.
    ChooseCategory("t-Tests");
    ClickRow(RowNamed(kDataBrowserNoItem, "Paired samples t-test"));
    EXPECT_EQ(Shown(), "Paired samples t-test");
    // Assigning an empty set clears the browser's selection; the handler call after it lets the
    // drawer act on the change.
    SetDataBrowserSelectedItems(drawer->methodList, 0, nullptr, kDataBrowserItemsAssign);
    drawer->NewHandleClick(drawer->methodList);
    EXPECT_EQ(Shown(), "none");
}

TEST_F(MethodStatDrawerTest, QuickKeyMovesInstallOnlyWhereTheyRest)
{
    UseFakeClock(1000);
    ChooseCategory("Non-parametric Tests");
    const std::vector<DataBrowserItemID> rows = Rows(kDataBrowserNoItem);
    ASSERT_GE(rows.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        // The selection is reported as a key move instead of a click, since a click installs the
        // method at once.
        SetDataBrowserSelectedItems(drawer->methodList, 1, &rows[k], kDataBrowserItemsAssign);
        drawer->SelectionMovedByKey();
        AdvanceFakeTicks(5);
        drawer->Idle();
        EXPECT_EQ(Shown(), "none") << k;
    }
    // The last move was already 5 ticks old, so it is now 35 ticks old with none after it.
    // Together the two checks place the delay above 5 and at most 35 ticks.
    AdvanceFakeTicks(30);
    drawer->Idle();
    EXPECT_EQ(Shown(), Text(rows[4]));
}

} // namespace
