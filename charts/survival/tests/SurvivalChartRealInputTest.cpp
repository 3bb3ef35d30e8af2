// The survival chart used through the X server as a user reaches it: the application opens a
// worksheet file with a time column and survival columns S1, S1_Censor and S2, a viewer shows
// it, a real press on the eighth chart-type button and its item "Generic Survival Chart"
// chooses chart 40, the series and the time variable are picked (the palette's lists are set
// as its browsers leave them), a real click on "Show Object Markers" reaches the chart, and a
// real click on a plotted point selects its row in the chart and in the worksheet. The window
// as seen is saved after each step. Run on its own (the suite's name ends in
// "RealInputTest"): it moves the pointer and needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class SurvivalChartRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetUpAViewerOnAWorksheet(
            "Trial",
            {{"Time", kBXSubNumbers, {"1", "2", "3", "4", "5", "6"}},
             {"S1", kBXSubNumbers, {"1", "0.9", "0.8", "0.7", "0.6", "0.5"}},
             {"S1_Censor", kBXSubNumbers, {"1.5", "", "3.5", "", "", ""}},
             {"S2", kBXSubNumbers, {"1", "0.95", "0.85", "0.75", "0.7", "0.6"}}},
            "Survival")); }
    static std::set<int> Selected(BXVirtualDataBase* view) { return SelectedRows(view, 6); }
    static Point ControlCentre(ControlRef c)
    {
        Rect r{};
        GetControlBounds(c, &r);
        return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
    }
};

TEST_F(SurvivalChartRealInputTest, TheChartComesFromItsMenuAndAClickOnAPointSelectsItsRow)
{
    ASSERT_TRUE(ChooseTheChartTypeThroughItsMenu(7, 7, 40)) << "Generic Survival Chart from the eighth button";
    Settle();
    // S1, S1_Censor and S2 picked in the palette's series list and Time in its second list,
    // as its own tracking of a press selects rows (an item is its variable's number + 1).
    NewVariableSelPallette* palette = TheGlobalApplicationClass->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    ASSERT_NE(palette->GetBrowser(0), nullptr);
    ASSERT_NE(palette->GetBrowser(1), nullptr);
    const DataBrowserItemID series[] = {2, 3, 4}, time[] = {1};
    SetDataBrowserSelectedItems(palette->GetBrowser(0), 3, series, kDataBrowserItemsAssign);
    SetDataBrowserSelectedItems(palette->GetBrowser(1), 1, time, kDataBrowserItemsAssign);
    ASSERT_TRUE(PumpUntil([&] { return viewer->chart.picks[1] == 0; }, 2000)) << "Time is the second pick";
    viewer->chart.legendOn = 1;
    Picture("survival-real-curves.png");
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);

    WindowRef options = palette->GetWindowPtr();
    ASSERT_NE(options, nullptr);
    ASSERT_NE(palette->GetCheckBox(1), nullptr) << "Show Object Markers";
    const int before = viewer->GetPallettesCheckBoxValue(1);
    ASSERT_TRUE(SimulateRealClick(options, ControlCentre(palette->GetCheckBox(1)), 1, 0));
    ASSERT_TRUE(PumpUntil([&] { return viewer->GetPallettesCheckBoxValue(1) != before; }, 3000))
        << "the check box reaches the chart";
    if (viewer->GetPallettesCheckBoxValue(1) != 1) {
        ASSERT_TRUE(SimulateRealClick(options, ControlCentre(palette->GetCheckBox(1)), 1, 0));
        ASSERT_TRUE(PumpUntil([&] { return viewer->GetPallettesCheckBoxValue(1) == 1; }, 3000));
    }
    Picture("survival-real-object-markers.png");

    // Row 3 of S1 as drawn: a real click on its point selects it here and in the worksheet.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Point at{0, 0};
    bool found = false;
    for (const HitListEntry& e : ScreenHitList(viewer))
        if (!found && e.objectIndex == 3 && e.h > 0) {
            at = Point{e.v, e.h};
            found = true;
        }
    ASSERT_TRUE(found) << "row 3 has a point";
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 0) << "the marquee tool is the first";
    ASSERT_TRUE(SimulateRealClick(window, at, 1, 0));
    ASSERT_TRUE(PumpUntil([&] { return Selected(viewer->chart.dataView) == std::set<int>{3}; }, 3000));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{3})) << "the worksheet hears it";
    Picture("survival-real-point-click.png");
}

}  // namespace
