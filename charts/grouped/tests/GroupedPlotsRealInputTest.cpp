// Box plots by group used through the X server as a user uses them: a viewer on a worksheet
// of two numeric columns and a grouping text column, a real press on the eighth chart-type
// menu button and a real choice of "Clustered Box & Whisker, Percentile, Bar, Line, Diamond"
// (chart 84), the variables and the grouping variable in the palette's lists and a real click
// on its "Show Data Points on Box & Percentile" box; a point a row in every box. A real click
// on a point selects exactly that row in the chart and in the worksheet. The window as seen
// is saved after each step. Run on its own (the suite's name ends in "RealInputTest").
#include "charts/common/tests/ChartsOnAWorksheetTest.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kGroupedRows = 9;

// Categories A, B and C of three rows each.
std::vector<HeadlessColumn> GroupedColumns()
{
    std::vector<HeadlessColumn> c{{"u", kBXSubNumbers, {}}, {"v", kBXSubNumbers, {}}, {"g", kBXSubText, {}}};
    for (int r = 0; r < kGroupedRows; ++r) {
        c[0].values.push_back(std::to_string(1 + r % 3 + 3 * (r / 3)));
        c[1].values.push_back(std::to_string(12 - r));
        c[2].values.push_back(std::string(1, static_cast<char>('A' + r / 3)));
    }
    return c;
}

class GroupedPlotsRealInputTest : public ChartsOnAWorksheetTest {
protected:
    GroupedPlotsRealInputTest() : ChartsOnAWorksheetTest("Groups", GroupedColumns()) {}
};

TEST_F(GroupedPlotsRealInputTest, BoxesByGroupFromTheirMenuShowTheirPointsAndAClickOnOneSelectsItsRow)
{
    // The eighth chart-type menu button's sixth item.
    ASSERT_TRUE(ChooseTheChartTypeThroughItsMenu(7, 5, 84)) << "Clustered Box & Whisker, Percentile, Bar, Line, Diamond";
    NewVariableSelPallette* palette = TheApplicationMessageHub()->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    const DataBrowserItemID values[] = {1, 2}, grouping = 3;
    SetDataBrowserSelectedItems(palette->GetBrowser(0), 2, values, kDataBrowserItemsAssign);
    SetDataBrowserSelectedItems(palette->GetBrowser(1), 1, &grouping, kDataBrowserItemsAssign);
    SettleOnce([&] { return viewer->chart.picks[1] == 2; });
    ASSERT_EQ(viewer->chart.picks[1], 2) << "the grouping variable";

    // A real click on the palette's "Show Data Points on Box & Percentile".
    ASSERT_TRUE(ClickThePalettesCheckBox(palette, 1));
    ASSERT_TRUE(PumpUntil([&] { return viewer->GetPallettesCheckBoxValue(1) == 1; }, 2000)) << "the box is checked";
    Settle();
    // This fixture loads no preference colours: the two variables' boxes are set here.
    viewer->chart.boxColour[0] = RGBColor{52000, 56000, 65535};
    viewer->chart.boxColour[1] = RGBColor{65535, 52000, 40000};
    Picture("grouped-real-drawn.png");
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), static_cast<size_t>(2 * kGroupedRows)) << "a point a variable and row";

    // A real click on row 4's point of the first variable (category B): row 4 alone.
    ASSERT_EQ(hits[4].objectIndex, 4);
    const Point p{static_cast<int16_t>(hits[4].v), static_cast<int16_t>(hits[4].h)};
    ASSERT_TRUE(SimulateRealClick(window, p, 1, 0));
    SettleOnce([&] { return Selected(sheet->GetVirtualDataBase()) == std::set<int>{4}; });
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{4}));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{4})) << "the worksheet hears it";
    Picture("grouped-real-point-click.png");
}

}  // namespace
