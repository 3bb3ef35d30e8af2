// The objects menu's polyline item over a drawn chart: offered for one selected unlocked
// polygon when the chart can take its outline into data coordinates, and not otherwise.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/PointerList.h"
#include "platform/menus/Menus.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

namespace {

// Checks whether one item of the objects menu is enabled as the selection and the chart change.
// The setup draws a scatter first and makes sure the pass left axes behind, then adds one selected
// polygon. The helper builds the menu afresh for each question, so a change of lock or chart type
// shows in the next answer.
class ObjectMenuPolylineTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetVariablePicks(viewer, 0, 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_NE(viewer->drawing.currentAxis, nullptr);
        polygon = AddSelectedPageObject(viewer, kPageObjectPolygon, longRect{200, 260, 100, 200});
    }
    bool PolylineItemEnabled()
    {
        int second = -1;
        MenuRef menu = viewer->PrepareTheObjectsMenu(Point{125, 150}, &second);
        EXPECT_NE(menu, nullptr);
        if (!menu) return false;
        const bool on = IsMenuItemEnabled(menu, 8);
        // The submenus are found by id and do not go with the parent menu, so they are taken out
        // here before the next build. Each handle is fetched before DeleteMenu, since the id finds
        // nothing afterwards.
        for (int16_t id : {162, 133, 173}) {
            MenuRef sub = GetMenuHandle(id);
            DeleteMenu(id);
            if (sub) DisposeMenu(sub);
        }
        DisposeMenu(menu);
        return on;
    }
    BXOtherPlotObjects* polygon = nullptr;
};

TEST_F(ObjectMenuPolylineTest, OnePolygonOnAChartThatMapsToItsDataIsOffered)
{
    EXPECT_TRUE(PolylineItemEnabled()) << "an X-Y scatter maps the outline to its data";
    polygon->SetLockState(1);
    EXPECT_FALSE(PolylineItemEnabled()) << "locked";
    polygon->SetLockState(0);
    SetChartTypeByID(viewer, bxSimpleObjectPieID);
    EXPECT_FALSE(PolylineItemEnabled()) << "a pie has no data coordinates";
}

} // namespace
