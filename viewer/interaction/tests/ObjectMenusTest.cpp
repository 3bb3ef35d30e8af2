// The data points' contextual menus carried out from their remembered choices, and the
// selection of polygon variables by name.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the viewer's menu handlers without a menu on screen: a test writes a menu id and an item
// number into the viewer's remembered choice, calls the handler and reads the state it changed.
// The worksheet's three column names are chosen so that a search for "ab" meets a match at the
// start, one in another letter case and one at the end. Several tests issue their calls in
// sequence on one viewer, so a later expectation can rest on what an earlier call left.
class ObjectMenusTest : public HeadlessViewerLayersTest {
protected:
    HeadlessWorksheet* MakeTheSource() override
    {
        return new HeadlessWorksheet("Data", {{"ab", kBXSubNumbers, {"1", "2", "3"}},
                                              {"Abc", kBXSubNumbers, {"4", "5", "6"}},
                                              {"cab", kBXSubNumbers, {"7", "8", "9"}}});
    }
    // The selection states of ab, Abc and cab as three characters.
    std::string States()
    {
        std::string s;
        BXVirtualDataBase* view = viewer->chart.dataView;
        for (long v = 0; v < 3; ++v)
            s += view->GetVariableDescriptionForTableWindow(v)->IsVariableSelected() ? '1' : '0';
        return s;
    }
};

TEST_F(ObjectMenusTest, PolygonVariablesAreSelectedByTheStartOrAnyPartOfTheirName)
{
    // The match ignores case, as "ab" also finds Abc. With keepOthers 0 a variable that does not
    // match is deselected, so "001" becomes "110"; with 1 it keeps its state, so "001" becomes
    // "111".
    struct Case {
        int mode, keepOthers;
        const char* before;
        const char* after;
    } cases[] = {
        {1, 0, "001", "110"},   // ab and Abc begin with it; cab is deselected
        {2, 0, "000", "111"},   // all three contain it
        {1, 1, "001", "111"},   // cab keeps its state
        {1, 1, "000", "110"},
    };
    BXVirtualDataBase* view = viewer->chart.dataView;
    for (const Case& c : cases) {
        // The states are set anew for each case, so no case inherits the selection of the one
        // before.
        for (long v = 0; v < 3; ++v)
            view->GetVariableDescriptionForTableWindow(v)->SetVariableSelectionState(c.before[v] == '1');
        char name[] = "ab";
        viewer->DoSelectPolygonByName(c.mode, name, c.keepOthers);
        EXPECT_EQ(States(), c.after) << "mode " << c.mode << " keep " << c.keepOthers << " from " << c.before;
    }
    // Nothing is read afterwards; the call just has to return when the name is null.
    viewer->DoSelectPolygonByName(1, nullptr, 0);   // no name: nothing happens
}

TEST_F(ObjectMenusTest, TheOperateMenuCarriesOutItsItemsAndSkipsTheOthers)
{
    BXVirtualDataBase* view = viewer->chart.dataView;
    // Rows count from 0, so this selects the second row, and row 0 serves as the unselected one
    // below.
    SetSelectedRows(viewer, {1});
    viewer->dataObjectMenuChoice[0] = 3074;
    viewer->dataObjectMenuChoice[1] = 4;   // a separator
    viewer->HandleOperateOnSelectedObjectsMenu();
    EXPECT_FALSE(HasObjectBits(view->GetObject(1), kObjectNameToBeDrawnBit));
    viewer->dataObjectMenuChoice[1] = 1;
    viewer->HandleOperateOnSelectedObjectsMenu();
    EXPECT_TRUE(HasObjectBits(view->GetObject(1), kObjectNameToBeDrawnBit)) << "item 1 turns the labels on";
    EXPECT_FALSE(HasObjectBits(view->GetObject(0), kObjectNameToBeDrawnBit)) << "an unselected row keeps its label off";
    // This step needs the label that item 1 has just turned on: a toggle from off would turn it on
    // instead.
    viewer->dataObjectMenuChoice[1] = 3;
    viewer->HandleOperateOnSelectedObjectsMenu();
    EXPECT_FALSE(HasObjectBits(view->GetObject(1), kObjectNameToBeDrawnBit)) << "item 3 toggles it off again";
}

TEST_F(ObjectMenusTest, TheLineSubmenusSetTheChartsLine)
{
    struct Case {
        // The cases run in order and values carry over. In menu 161 items 3 and 8 give thickness 1
        // and 6, the item less 2, while 255 stands through items 1 and 2. Menu 170 then changes
        // the type to 4 and leaves the 6, and the unknown menu 999 leaves both.
        int menu, item;
        int32_t thickness, type;
    } cases[] = {{161, 1, 255, 1}, {161, 2, 255, 1}, {161, 3, 1, 1}, {161, 8, 6, 1}, {170, 4, 6, 4}, {999, 2, 6, 4}};
    viewer->chart.frameLineThickness = 255;
    viewer->chart.frameLineType = 1;
    for (const Case& c : cases) {
        viewer->selectionMenuChoice[0] = c.menu;
        viewer->selectionMenuChoice[1] = c.item;
        viewer->HandleSelectObjectsMenu(0, 0);
        EXPECT_EQ(viewer->chart.frameLineThickness, c.thickness) << c.menu << " " << c.item;
        EXPECT_EQ(viewer->chart.frameLineType, c.type) << c.menu << " " << c.item;
    }
}

TEST_F(ObjectMenusTest, RestoringTheXZoomWithoutAnEarlierStateShowsEveryRow)
{
    viewer->selectionMenuChoice[0] = 3070;
    viewer->selectionMenuChoice[1] = 11;
    // Both fields are cleared first, so the 2 and the 1 read below must come from the handler.
    viewer->pages.undoMode = 0;
    viewer->window.curveFitRefresh = 0;
    viewer->HandleSelectObjectsMenu(0, 0);
    EXPECT_EQ(viewer->xZoomStateRestored, 1);
    EXPECT_EQ(viewer->pages.undoMode, 2);
    EXPECT_EQ(viewer->window.curveFitRefresh, 1);
}

} // namespace
