// Whether the active chart's legend is a colour bar (and where chart 7 puts it), the
// logarithmic-ramp rule, the marker of a local-marker group, and the Legend submenu items
// that follow from them.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/application/ApplicationMenus.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/ObjectParameters.h"
#include "platform/menus/Menus.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The fixture switches all legends on, so a 0 in a test comes from the chart type, its options or
// a switch the test turned off itself.
class LegendQueriesTest : public HeadlessViewerLayersTest {
protected:
    // Both legend switches are set again on each call, which undoes what an earlier case turned
    // off. Tests that need a switch off must clear it after this call.
    void Chart(int type, int popUp0, int popUp1 = 0)
    {
        SetChartTypeByID(viewer, type);
        SetPaletteValues(viewer, {}, {}, {popUp0, popUp1});
        viewer->chart.legendOn = 1;
        viewer->chart.legendShown[0] = viewer->chart.legendShown[1] = 1;
    }
};

TEST_F(LegendQueriesTest, TheColourBarFollowsChartTypeOptionsAndTheLegendSwitches)
{
    struct Case {
        int type, popUp0, popUp1, firstShown, legendsOn, subType, colourBar;
    };
    // The first three rows differ in the switches alone: type 15 has a colour bar until its first
    // legend or all legends are off. Type 94 answers by the second pop-up (7 yes, 8 no), and type
    // 10 by the sub-type (2 and 5 yes, 3 no).
    const Case cases[] = {
        {15, 0, 0, 1, 1, 0, 1},  {15, 0, 0, 0, 1, 0, 0},  {15, 0, 0, 1, 0, 0, 0},  {144, 0, 0, 1, 1, 0, 1},
        {95, 2, 0, 1, 1, 0, 0},  {95, 3, 0, 1, 1, 0, 1},  {95, 9, 0, 1, 1, 0, 0},
        {5, 4, 0, 1, 1, 0, 1},   {5, 3, 0, 1, 1, 0, 0},   {7, 2, 0, 1, 1, 0, 1},   {7, 3, 0, 1, 1, 0, 1},
        {7, 5, 0, 1, 1, 0, 0},   {111, 1, 0, 1, 1, 0, 1}, {111, 2, 0, 1, 1, 0, 0}, {103, 2, 0, 1, 1, 0, 1},
        {103, 1, 0, 1, 1, 0, 0}, {94, 0, 7, 1, 1, 0, 1},  {94, 0, 8, 1, 1, 0, 0},  {10, 0, 0, 1, 1, 2, 1},
        {10, 0, 0, 1, 1, 5, 1},  {10, 0, 0, 1, 1, 3, 0},  {24, 0, 0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // Packs the row into one number for the failure text: type 95 with pop-ups 3 and 0 gives
        // 9530.
        SCOPED_TRACE(c.type * 100 + c.popUp0 * 10 + c.popUp1);
        Chart(c.type, c.popUp0, c.popUp1);
        // These two writes must follow Chart, which has just set both switches to 1.
        viewer->chart.legendShown[0] = c.firstShown;
        viewer->chart.legendOn = c.legendsOn;
        // The sub-type lives on the viewer and not in the chart, so it is written for each row;
        // otherwise the value of an earlier row would carry over.
        viewer->threeDColumnSubType = c.subType;
        EXPECT_EQ(viewer->AColorBarLegendIsDrawn(), c.colourBar);
    }
}

TEST_F(LegendQueriesTest, ChartSevenPutsItsColourBarSecondWithPopUpFive)
{
    Chart(7, 5);
    EXPECT_EQ(viewer->AColorBarLegendIsDrawnAtSecondPos(), 1);
    viewer->chart.legendShown[1] = 0;
    EXPECT_EQ(viewer->AColorBarLegendIsDrawnAtSecondPos(), 0);
    // Chart has turned the second legend on again, so this 0 is due to pop-up 2, which puts the
    // bar in the first place.
    Chart(7, 2);
    EXPECT_EQ(viewer->AColorBarLegendIsDrawnAtSecondPos(), 0);
    // The same pop-up value 5 means nothing here for another chart type.
    Chart(15, 5);
    EXPECT_EQ(viewer->AColorBarLegendIsDrawnAtSecondPos(), 0);

    // A stored chart state answers from its own settings; none answers 0.
    Chart(7, 5);
    // The copy is taken before the live chart changes its type, so it still says type 7 with
    // pop-up 5, and the answer must come from the copy.
    TheViewersSwapSpace stored = viewer->chart;
    viewer->chart.chartType = bxBinaryScatterID;
    EXPECT_EQ(viewer->AColorBarLegendIsDrawnAtSecondPos(&stored), 1);
    stored.legendOn = 0;
    EXPECT_EQ(viewer->AColorBarLegendIsDrawnAtSecondPos(&stored), 0);
    EXPECT_EQ(viewer->AColorBarLegendIsDrawnAtSecondPos(nullptr), 0);

    // These types refuse the logarithmic ramp; the XY contour chart below is the counter-example
    // that permits it.
    for (int type : {7, 10, 18, 43, 82, 111, 129}) {
        SetChartTypeByID(viewer, type);
        EXPECT_EQ(viewer->LogRampPermittedForColorPallette(), 0) << type;
    }
    SetChartTypeByID(viewer, bxContourXYID);
    EXPECT_EQ(viewer->LogRampPermittedForColorPallette(), 1);
}

TEST_F(LegendQueriesTest, ALocalMarkerGroupGivesItsRepresentativesMarker)
{
    SearchableBxNamedObjectList groups, second;
    ObjectParameters representative;
    // 40000 is above 32767, so a signed 16-bit read would give -25536. The size of -3 on the next
    // line must keep its sign.
    SetEditableSymbol(&representative, 40000);   // read unsigned
    SetEditableSymbolSize(&representative, -3);
    SetObjectSymbolColor(&representative, RGBColor{65535, 0, 1000});
    int ok = 0;
    groups.Insert("first", &ok);                       // a group without a record
    groups.Insert("second", &representative, &ok);
    second.Insert("only", &representative, &ok);
    // The viewer's own lists are kept aside because the two lists put in their place are locals
    // that end with this test. The checks in between are EXPECTs, which do not return early, so
    // the lines that put them back are reached.
    SearchableBxNamedObjectList* own[2] = {viewer->chart.localMarkers[0], viewer->chart.localMarkers[1]};
    viewer->chart.localMarkers[0] = &groups;
    viewer->chart.localMarkers[1] = &second;

    // Values no group holds, so an output written on failure is noticed.
    int marker = -7, size = -7;
    RGBColor colour{1, 2, 3};
    SymbolMod* symbol = nullptr;
    // One index below the range, the group without a record, and one past the last of the two
    // groups. All three must return 0 and leave the outputs alone.
    for (int index : {-1, 0, 2}) {
        EXPECT_EQ(viewer->FillInSymbolForUniqueLocalObject(index, &marker, &size, &colour, &symbol), 0) << index;
        EXPECT_EQ(marker, -7);
        EXPECT_EQ(size, -7);
        EXPECT_EQ(colour.red, 1);
    }
    EXPECT_EQ(viewer->FillInSymbolForUniqueLocalObject(1, &marker, &size, &colour, &symbol), 1);
    EXPECT_EQ(marker, 40000);
    EXPECT_EQ(size, -3);
    EXPECT_EQ(colour.red, 65535);
    EXPECT_EQ(colour.blue, 1000);
    EXPECT_EQ(symbol, TheApplicationDrawingResources()->GetSymbol(40000));
    marker = -7;
    // Index 1 worked for the first list but lies past the end of the second, which has one group.
    // Index 0 is the reverse case, so the two methods cannot be reading the same list.
    EXPECT_EQ(viewer->FillInSymbolForUniqueLocalObject2(1, &marker, &size, &colour, &symbol), 0);
    EXPECT_EQ(viewer->FillInSymbolForUniqueLocalObject2(0, &marker, &size, &colour, &symbol), 1);
    EXPECT_EQ(marker, 40000);
    viewer->chart.localMarkers[0] = own[0];
    viewer->chart.localMarkers[1] = own[1];
}

// The Legend submenu of a bubble chart: the first item edits the colour scale when the
// bubbles are coloured by a colour bar, else the bubble sizes.
TEST_F(LegendQueriesTest, TheLegendSubmenuOfABubbleChartNamesWhatItEdits)
{
    TheApplicationMenus()->EnsureAViewerMenuAndArrangeMenuIsPresent();
    ViewerInteraction::EnsureTheViewerCommandMenus();
    // Finds a command by searching the menus by ID, so the test does not depend on which menu
    // holds it. Returns -1 if no menu has the command, 0 if the item is disabled and 1 if enabled,
    // with its text in *text.
    auto item = [](uint32_t command, std::string* text) {
        MenuRef menu = nullptr;
        MenuItemIndex index = 0;
        for (MenuID id = 1; id < 4000 && !menu; ++id) {
            MenuRef m = GetMenuHandle(id);
            // Menu items count from 1. An ID without a menu gives a null m, which skips the loop.
            for (int i = 1; m && i <= CountMenuItems(m); ++i) {
                MenuCommand c = 0;
                GetMenuItemCommandID(m, static_cast<MenuItemIndex>(i), &c);
                if (c == command) {
                    menu = m;
                    index = static_cast<MenuItemIndex>(i);
                    // Leaves the item loop only; the outer loop ends because menu is no longer
                    // null.
                    break;
                }
            }
        }
        if (!menu) return -1;
        const char* t = GetMenuItemTextUTF8(menu, index);
        *text = t ? t : "";
        return IsMenuItemEnabled(menu, index) ? 1 : 0;
    };
    struct Case {
        int popUp0;
        const char* first;
    };
    // Pop-up 2 gives chart 7 a colour bar, as in the colour bar table above; pop-up 1 is the case
    // that falls back to the bubble sizes.
    for (const Case& c : {Case{2, "Edit Color Scale Legend…"}, Case{1, "Edit Bubble Size Legend…"}}) {
        SCOPED_TRACE(c.popUp0);
        Chart(7, c.popUp0);
        // The item texts are read after this update, since the menus were built before the chart
        // got its type and pop-up.
        viewer->AdjustTheViewersMainMenu();
        std::string text;
        EXPECT_EQ(item('ELpr', &text), 1);
        EXPECT_EQ(text, c.first);
        EXPECT_EQ(item('VLEg', &text), 1);
        EXPECT_EQ(text, "Hide Legend");
    }
}

} // namespace
