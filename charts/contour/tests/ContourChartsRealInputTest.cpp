// The X-Y-Z contour used through the X server as a user uses it: a viewer on a worksheet of
// scattered X, Y and Z, a real press on the fifth chart-type menu button and a real choice
// of "X-Y-Z Contour" (chart 15), X, Y and Z in the palette's lists; filled bands with a
// point a row. A real click on a point selects exactly that row in the chart and in the
// worksheet. The window as seen is saved after each step. Run on its own (the suite's name
// ends in "RealInputTest").
#include "charts/common/tests/ChartsOnAWorksheetTest.h"

#include "app/window/testing/ScreenPictures.h"
#include "charts/common/tests/UserPathSteps.h"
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

constexpr int kContourRows = 12;

// Points scattered over [0, 10] x [0, 10] on the plane z = 2x + 3y.
std::vector<HeadlessColumn> ScatteredColumns()
{
    std::vector<HeadlessColumn> c{{"X", kBXSubNumbers, {}}, {"Y", kBXSubNumbers, {}}, {"Z", kBXSubNumbers, {}}};
    for (int i = 0; i < kContourRows; ++i) {
        const double x = (i * 7) % 11 + 0.25 * (i % 3), y = (i * 5) % 11 + 0.3 * (i % 4);
        c[0].values.push_back(std::to_string(x));
        c[1].values.push_back(std::to_string(y));
        c[2].values.push_back(std::to_string(2 * x + 3 * y));
    }
    return c;
}

class ContourChartsRealInputTest : public ChartsOnAWorksheetTest {
protected:
    ContourChartsRealInputTest() : ChartsOnAWorksheetTest("Scattered", ScatteredColumns()) {}
};

TEST_F(ContourChartsRealInputTest, TheContourFromItsMenuDrawsItsPointsAndAClickOnOneSelectsItsRow)
{
    // The fifth chart-type menu button's first item.
    ASSERT_TRUE(ChooseTheChartTypeThroughItsMenu(4, 0, 15)) << "X-Y-Z Contour";
    ASSERT_NO_FATAL_FAILURE(PickInThePalettesLists({{1}, {2}, {3}}));
    ASSERT_TRUE(PumpUntil([&] { return viewer->chart.picks[2] == 2; }, 2000)) << "X, Y and Z picked";
    ASSERT_EQ(viewer->chart.picks[0], 0);
    ASSERT_EQ(viewer->chart.picks[1], 1);
    Picture("contour-real-drawn.png");
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), static_cast<size_t>(kContourRows)) << "a point a row";

    // A real click on row 5's point: row 5 alone.
    size_t k = 0;
    while (k < hits.size() && hits[k].objectIndex != 5) ++k;
    ASSERT_LT(k, hits.size());
    const Point p{static_cast<int16_t>(hits[k].v), static_cast<int16_t>(hits[k].h)};
    ASSERT_TRUE(SimulateRealClick(window, p, 1, 0));
    ASSERT_TRUE(PumpUntil([&] { return Selected(viewer->chart.dataView) == std::set<int>{5}; }, 2000))
        << "the clicked point's row is selected";
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{5})) << "the worksheet hears it";
    Picture("contour-real-point-click.png");
}

}  // namespace
