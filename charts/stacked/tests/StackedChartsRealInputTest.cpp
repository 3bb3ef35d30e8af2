// Stacked columns used through the X server as a user uses them: a viewer on a worksheet of
// named rows, a real press on the third chart-type menu button and a real choice of "Column,
// Area" (chart 8), three variables in the palette's value list and a real click on its "Use
// Object Names as Categories" box; a column of three segments a row. A real click on a
// segment selects exactly that row in the chart and in the worksheet. The window as seen is
// saved after each step. Run on its own (the suite's name ends in "RealInputTest").
#include "charts/common/tests/ChartsOnAWorksheetTest.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/HitLists.h"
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

constexpr int kStackRows = 5;

std::vector<HeadlessColumn> StackColumns()
{
    std::vector<HeadlessColumn> c{{"a", kBXSubNumbers, {}}, {"b", kBXSubNumbers, {}}, {"c", kBXSubNumbers, {}}};
    for (int r = 0; r < kStackRows; ++r) {
        c[0].values.push_back(std::to_string(1 + r));
        c[1].values.push_back(std::to_string(2 + (r % 2)));
        c[2].values.push_back(std::to_string(3 - (r % 3)));
    }
    return c;
}

class StackedChartsRealInputTest : public ChartsOnAWorksheetTest {
protected:
    StackedChartsRealInputTest() : ChartsOnAWorksheetTest("Stacks", StackColumns()) {}
};

TEST_F(StackedChartsRealInputTest, ColumnAreaFromItsMenuStacksTheRowsAndAClickOnASegmentSelectsItsRow)
{
    // The third chart-type menu button's first item.
    ASSERT_TRUE(ChooseTheChartTypeThroughItsMenu(2, 0, 8)) << "Column, Area";
    NewVariableSelPallette* palette = TheApplicationMessageHub()->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    const DataBrowserItemID values[] = {1, 2, 3};
    SetDataBrowserSelectedItems(palette->GetBrowser(0), 3, values, kDataBrowserItemsAssign);
    Settle();

    // A real click on the palette's "Use Object Names as Categories".
    ASSERT_TRUE(ClickThePalettesCheckBox(palette, 0));
    ASSERT_TRUE(PumpUntil([&] { return viewer->GetPallettesCheckBoxValue(0) == 1; }, 2000)) << "the box is checked";
    Settle();
    // This fixture loads no preference colours: the three segments' fills are set here.
    const RGBColor fills[3] = {{52000, 20000, 12000}, {65535, 52000, 0}, {60000, 46000, 40000}};
    for (int i = 0; i < 3; i++) {
        viewer->chart.barFillColour[i] = fills[i];
        viewer->chart.barSeriesByte[i] = 0;
    }
    viewer->chart.legendOn = 1;
    Picture("stacked-real-drawn.png");
    ShortXYVectorWithDataPointer* list = viewer->window.hitList;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->HowMany(), kStackRows * 3) << "a segment a row and variable";

    // A real click in the middle of row 3's top segment: row 3 alone.
    Rect segment{};
    list->GetRectAndData(3 * 3 + 2, &segment);
    const HitListEntry entry = ScreenHitList(viewer)[3 * 3 + 2];
    ASSERT_EQ(entry.objectIndex, 3);
    const Point p{static_cast<int16_t>((segment.top + segment.bottom) / 2),
                  static_cast<int16_t>((segment.left + segment.right) / 2)};
    ASSERT_TRUE(SimulateRealClick(window, p, 1, 0));
    SettleOnce([&] { return Selected(sheet->GetVirtualDataBase()) == std::set<int>{3}; });
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{3}));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{3})) << "the worksheet hears it";
    Picture("stacked-real-segment-click.png");
}

}  // namespace
