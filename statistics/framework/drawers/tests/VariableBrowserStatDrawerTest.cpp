// The variable-browser drawer under the virtual X server: browsers sharing the drawer's
// width and listing the parent's variables, their selections, the button rows passing
// clicks to the parent, pop-ups starting on item 1, check boxes toggling and read by any
// kind but 1, and a picture of the opened drawer.
#include "statistics/framework/drawers/VariableBrowserStatDrawer.h"

#include "app/main/LaunchScreenshot.h"
#include "app/window/WindowBases.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/text/StringHolders.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "statistics/framework/testing/StatisticsTestViews.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The drawer's owner: a floating window over a data view that records the button clicks.
class VarDrawerTestParent : public BaseNewFloatingPaletteWindow {
public:
    explicit VarDrawerTestParent(BXVirtualDataBase* dataView)
        : BaseNewFloatingPaletteWindow(nullptr, 60, 560, 80, 480), view(dataView)
    {
    }
    // Returns whatever the test last put in view, so setting that field to null turns this into a
    // parent without data.
    BXVirtualDataBase* GetVirtualDataBase() override { return view; }
    void CommandButtonForStatClicked(long row, long column) override { clicks.emplace_back(row, column); }
    // Borrowed from the fixture's sheets; this class never deletes it.
    BXVirtualDataBase* view = nullptr;
    // Kept in order of arrival as (row, column) and compared as a whole list, so an extra or
    // missing click fails as well as a wrong one.
    std::vector<std::pair<long, long>> clicks;
};

class VariableBrowserStatDrawerTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // A skipped test leaves parent and drawer null; TearDown still runs, and resetting an
        // empty unique_ptr does nothing.
        if (IsSkipped()) return;
        BXVirtualDataBase* view = sheets->AddWorksheet("Data", {{"Height", kBXSubNumbers, {"1", "2"}},
                                                                 {"Weight", kBXSubNumbers, {"3", "4"}},
                                                                 {"Age", kBXSubNumbers, {"5", "6"}}});
        ASSERT_NE(view, nullptr);
        parent = std::make_unique<VarDrawerTestParent>(view);
        ASSERT_NE(parent->GetWindowPtr(), nullptr);
        ShowWindow(parent->GetWindowPtr());
        drawer = std::make_unique<VariableBrowserStatDrawerWindow>(101, parent.get(), kWindowEdgeRight);
        ASSERT_NE(drawer->GetWindowPtr(), nullptr);
    }
    // Goes from dependent to owner: the drawer was built on a raw pointer to the parent, and the
    // parent holds a raw pointer to a view made by sheets, so each must go before what it points
    // to.
    void TearDown() override
    {
        drawer.reset();
        parent.reset();
        sheets.reset();
        DisplayApplicationTest::TearDown();
    }
    static Rect Bounds(ControlRef control)
    {
        Rect r = {};
        GetControlBounds(control, &r);
        return r;
    }

    // Made with the fixture, before SetUp runs. As the first of the three members it is also
    // destroyed last, the same order that TearDown uses.
    std::unique_ptr<StatisticsTestViews> sheets = std::make_unique<StatisticsTestViews>();
    std::unique_ptr<VarDrawerTestParent> parent;
    std::unique_ptr<VariableBrowserStatDrawerWindow> drawer;
};

TEST_F(VariableBrowserStatDrawerTest, BrowsersShareTheWidthAndListTheParentsVariables)
{
    char x[] = "X", y[] = "Y", z[] = "Z", more[] = "More";
    // Six entries in both arrays match the largest count asked for below, though four browsers at
    // most are built from them.
    char* titles[] = {x, y, z, more, more, more};
    unsigned long flags[] = {2, 9, 9, 9, 9, 9};
    struct Case {
        long count;
        int built, width;
        std::vector<int> lefts;
    };
    // A 350-pixel port: (350 - 12 x count - 12) / count each, sized for all that were asked.
    for (const Case& c : {Case{3, 3, 100, {12, 124, 236}}, Case{6, 4, 44, {12, 68, 124, 180}}}) {
        // For three browsers (350 - 36 - 12) / 3 gives 100, and each left edge is 100 + 12 further
        // on: 12, 124, 236. For six, (350 - 72 - 12) / 6 gives 44, so the four that are built
        // stand 56 apart and the width of the other two stays empty.
        SCOPED_TRACE(c.count);
        drawer->InstallVarBrowsers(c.count, titles, flags, 30);
        ASSERT_EQ(drawer->HowmanyListBoxesHaveYouGotCurrentlySoetSnuppa(), c.built);
        for (int j = 0; j < c.built; ++j) {
            const Rect r = Bounds(drawer->variableBrowsers[j]);
            EXPECT_EQ(r.left, c.lefts[static_cast<size_t>(j)]);
            EXPECT_EQ(r.right - r.left, c.width);
            EXPECT_EQ(r.top, 30 + 22);
        }
    }
    // A smaller count than the last one shows that installing replaces the old set and does not
    // add to it.
    drawer->InstallVarBrowsers(2, titles, flags, 0);
    ControlRef browser = drawer->variableBrowsers[1];
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(drawer->variableBrowsers[2], nullptr) << "the earlier browsers are gone";
    ItemCount rows = 0;
    GetDataBrowserItemCount(browser, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &rows);
    EXPECT_EQ(rows, 3u);
    // Browser item ids count from 1, so item 2 is the second variable, while the selection lists
    // further down count rows from 0.
    EXPECT_EQ(PlatformDataBrowserCellText(browser, 2, 'vals'), "Weight");
    EXPECT_EQ(PlatformDataBrowserCellText(browser, 2, 'vtyp'), "Number");

    // Starts at a value no answer here can have, so reading 0 afterwards proves that the call
    // wrote it.
    long count = 7;
    EXPECT_EQ(drawer->GetSelectionListForVariableList(1, &count), nullptr) << "nothing selected";
    EXPECT_EQ(count, 0);
    // Selected out of order on purpose: ids 3 and 1 must come back as rows 0 and 2, each one less
    // than its id and in ascending order.
    const DataBrowserItemID chosen[] = {3, 1};
    SetDataBrowserSelectedItems(browser, 2, chosen, kDataBrowserItemsAssign);
    // The returned array belongs to the caller and needs delete[], hence the array form of
    // unique_ptr.
    std::unique_ptr<long[]> list(drawer->GetSelectionListForVariableList(1, &count));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 2);
    // With two browsers built, -1 lies below the slots, 2 is a slot left empty and 4 lies past the
    // last of the four slots.
    for (long missing : {-1L, 2L, 4L}) {
        count = 7;
        EXPECT_EQ(drawer->GetSelectionListForVariableList(missing, &count), nullptr);
        EXPECT_EQ(count, 0);
    }
    drawer->InstallVarBrowsers(0, titles, flags, 0);
    EXPECT_EQ(drawer->HowmanyListBoxesHaveYouGotCurrentlySoetSnuppa(), 0);

    // Without a data view from the parent nothing changes.
    drawer->InstallVarBrowsers(2, titles, flags, 0);
    parent->view = nullptr;
    drawer->InstallVarBrowsers(1, titles, flags, 0);
    // Still the two from the call before: the call for one browser neither disposed of them nor
    // built its own.
    EXPECT_EQ(drawer->HowmanyListBoxesHaveYouGotCurrentlySoetSnuppa(), 2);
}

TEST_F(VariableBrowserStatDrawerTest, ButtonsPopUpsAndCheckBoxesRowByRow)
{
    const char* first[] = {"Compute", "Clear"};
    const char* second[] = {"Plot"};
    int ok = 0;
    NameListRecordClass rowOne(first, 2, 1, &ok), rowTwo(second, 1, 1, &ok);
    VoidPointerStack rows;
    rows.Push(&rowOne);
    rows.Push(&rowTwo);
    // Two rows at 26 pixels each make 52, and the cursor moves from its reset value 22 to 74.
    EXPECT_EQ(drawer->InstallActionButtons(&rows), 52);
    EXPECT_EQ(drawer->layoutCursor, 74);
    const Rect compute = Bounds(drawer->actionButtons[0]), clear = Bounds(drawer->actionButtons[1]);
    EXPECT_EQ(compute.top, 22);
    EXPECT_EQ(compute.bottom - compute.top, 18);
    EXPECT_EQ(compute.left, 12);
    EXPECT_EQ(clear.left, compute.right + 8);
    // Slots run five to a row however few titles a row has, so the second row starts at slot 5;
    // its top is 22 + 26.
    EXPECT_EQ(Bounds(drawer->actionButtons[5]).top, 48) << "the second row";
    EXPECT_EQ(drawer->actionButtons[6], nullptr);

    const char* items[] = {"Mean", "Median", "Mode"};
    // The third argument asks for item 3 at the start, which the check on the pop-up's value below
    // shows to be ignored.
    NameListRecordClass choices(items, 3, 3, &ok);
    SearchableBxNamedObjectList popUps;
    popUps.Insert("Centre:", &choices, &ok);
    EXPECT_EQ(drawer->InstallPopupMenu(&popUps), 26);
    ASSERT_NE(drawer->popUpMenus[0], nullptr);
    EXPECT_EQ(Bounds(drawer->popUpMenus[0]).top, 74);
    EXPECT_EQ(drawer->GetControlValueForControlType(1, 0), 1) << "the description's initial value is not used";
    EXPECT_EQ(GetControl32BitMaximum(drawer->popUpMenus[0]), 3);
    EXPECT_EQ(Bounds(drawer->popUpLabels[0]).right, Bounds(drawer->popUpMenus[0]).left);

    SearchableBxNamedObjectList boxes;
    // The comparison stores 1 for "Exact" alone, so slot 1 starts checked and slots 0 and 2 start
    // clear.
    for (const char* title : {"Pairs", "Exact", "Trim"})
        boxes.Insert(title, reinterpret_cast<void*>(static_cast<intptr_t>(title[0] == 'E')), &ok);
    EXPECT_EQ(drawer->InstallTheCheckBoxes(&boxes), 26);
    // The pop-up row took the cursor from 74 to 100, and all check boxes share the one row that
    // starts there.
    EXPECT_EQ(Bounds(drawer->checkBoxes[2]).top, 100);
    EXPECT_EQ(drawer->GetControlValueForControlType(2, 1), 1);
    EXPECT_EQ(drawer->GetControlValueForControlType(7, 2), 0) << "every kind but 1 reads a check box";
    // In turn: a pop-up slot and a check box slot that were never filled, a negative index, and an
    // index past the five slots.
    for (auto [kind, index] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{2, -1}, std::pair{1, 9}})
        EXPECT_EQ(drawer->GetControlValueForControlType(kind, index), -1) << kind << " " << index;

    drawer->NewHandleClick(drawer->checkBoxes[2]);
    EXPECT_EQ(drawer->GetControlValueForControlType(2, 2), 1) << "a click toggles the box";
    drawer->NewHandleClick(drawer->checkBoxes[2]);
    EXPECT_EQ(drawer->GetControlValueForControlType(2, 2), 0);
    drawer->NewHandleClick(drawer->actionButtons[5]);
    drawer->NewHandleClick(drawer->actionButtons[1]);
    drawer->NewHandleClick(drawer->popUpMenus[0]);
    // Slot 5 is row 1, column 0 and slot 1 is row 0, column 1. The check box and pop-up clicks
    // above must leave no entry, as they are not passed to the parent.
    EXPECT_EQ(parent->clicks, (std::vector<std::pair<long, long>>{{1, 0}, {0, 1}}));

    // The button builder empties its slots and starts the rows again.
    EXPECT_EQ(drawer->InstallActionButtons(nullptr), 0);
    EXPECT_EQ(drawer->actionButtons[0], nullptr);
    // Takes off the row pushed last, so the two-button row remains: slot 1 gets filled again and
    // slot 5 stays empty.
    rows.Drop();
    EXPECT_EQ(drawer->InstallActionButtons(&rows), 26);
    EXPECT_NE(drawer->actionButtons[1], nullptr);
    EXPECT_EQ(drawer->actionButtons[5], nullptr);
    // 22 + 26: the builder began at its reset value, not below the pop-ups and check boxes made
    // earlier.
    EXPECT_EQ(drawer->layoutCursor, 48);

    char titleX[] = "Variables";
    char* titles[] = {titleX};
    unsigned long flags[] = {9};
    drawer->InstallVarBrowsers(1, titles, flags, 100);
    drawer->OpenYourself();
    PumpFor(400);
    EXPECT_EQ(SaveScreenToPNG(ReviewPicturePath("statistics_variable_drawer.png").c_str()), 1);
}

} // namespace
