// A Double X-Y scatter series used through the X server as a user uses it: a viewer on a
// worksheet of x, x2, y1 and y2, a real press on the first chart-type menu button and a
// real choice of its item "Double X-Y Horizontal Scatter Series" (chart 56); y1 drawn
// against x on the lower X and left Y axes, y2 against x2 on the upper X and right Y axes.
// A real click on a marker of the second set selects exactly that row in the chart and in
// the worksheet; a real marquee over first-set markers selects theirs. The window as seen is
// saved after each step. Run on its own (the suite's name ends in "RealInputTest").
#include "viewer/testing/RealInputViewer.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kTwoAxisRows = 10;

// x = 1 … 10, x2 = 100 - 10 x, y1 = x, y2 = 1000 x: the second set's values lie far beyond
// the first pair's ranges, so only their own pair puts them on the pane.
std::vector<HeadlessColumn> TwoAxisColumns()
{
    std::vector<HeadlessColumn> c{{"x", kBXSubNumbers, {}}, {"x2", kBXSubNumbers, {}}, {"y1", kBXSubNumbers, {}},
                                  {"y2", kBXSubNumbers, {}}};
    for (int r = 0; r < kTwoAxisRows; ++r) {
        const int x = r + 1;
        c[0].values.push_back(std::to_string(x));
        c[1].values.push_back(std::to_string(100 - 10 * x));
        c[2].values.push_back(std::to_string(x));
        c[3].values.push_back(std::to_string(1000 * x));
    }
    return c;
}

class DoubleAxisRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetUpAViewerOnAWorksheet("TwoAxes", TwoAxisColumns(), "TwoAxes")); }
    // The screen pass, and where each row's marker of each set was drawn.
    void Draw()
    {
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        markers[0].clear();
        markers[1].clear();
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        for (size_t k = 0; k < hits.size(); ++k)
            if (hits[k].h != -32000) markers[k < kTwoAxisRows ? 0 : 1][hits[k].objectIndex] = Point{hits[k].v, hits[k].h};
    }
    void Picture(const char* name)
    {
        Draw();
        EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath(name).c_str()), 1);
    }
    static std::set<int> Selected(BXVirtualDataBase* view) { return SelectedRows(view, kTwoAxisRows); }
    std::map<int, Point> markers[2];
};

TEST_F(DoubleAxisRealInputTest, ChartFiftySixFromItsMenuSelectsTheRowsOfBothSetsByClickAndMarquee)
{
    // The first chart-type menu button's eighth item.
    ASSERT_TRUE(ChooseTheChartTypeThroughItsMenu(0, 7, 56)) << "Double X-Y Horizontal Scatter Series";
    Picture("double-axis-real-chart-type.png");

    // y1 in Y1, y2 in Y2, x in X1 and x2 in X2, picked in the palette's four lists as their
    // own tracking of a press selects a row (an item is its variable's number + 1).
    NewVariableSelPallette* palette = TheApplicationMessageHub()->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    const DataBrowserItemID items[4] = {3, 4, 1, 2};
    for (int b = 0; b < 4; ++b) {
        SetDataBrowserSelectedItems(palette->GetBrowser(b), 1, &items[b], kDataBrowserItemsAssign);
        Settle();
    }
    ASSERT_EQ(viewer->chart.picks[0], 2);
    ASSERT_EQ(viewer->chart.picks[1], 3);
    ASSERT_EQ(viewer->chart.picks[2], 0);
    ASSERT_EQ(viewer->chart.picks[3], 1);
    for (int k = 0; k < 2; ++k) {
        viewer->chart.doubleAxisScatter[k].lineType[0] = 25;   // markers alone
        viewer->chart.doubleAxisScatter[k].markersShown[0] = 1;
        viewer->chart.doubleAxisScatter[k].markerSizeStep[0] = 4;
        viewer->mirrors.markerTables[3 + k][0] = 2;
    }
    viewer->chart.legendOn = 0;
    Draw();
    ASSERT_EQ(markers[0].size(), static_cast<size_t>(kTwoAxisRows)) << "every marker of the first set";
    ASSERT_EQ(markers[1].size(), static_cast<size_t>(kTwoAxisRows)) << "every marker of the second set";
    Picture("double-axis-real-drawn.png");

    // A click on row 7's marker of the second set (x2 = 20, y2 = 8000): row 7 alone.
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 0) << "the marquee tool is the first";
    const Point p = markers[1][7];
    ASSERT_NE(p.h, markers[0][7].h) << "the sets' markers of one row lie apart";
    ASSERT_TRUE(SimulateRealClick(window, p, 1, 0));
    SettleOnce([&] { return Selected(sheet->GetVirtualDataBase()) == std::set<int>{7}; });
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{7}));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{7})) << "the worksheet hears it";
    Picture("double-axis-real-marker-click.png");

    // A marquee around the first set's markers of rows 1 to 3, clear of the second set's.
    const Point a = markers[0][1], b = markers[0][3];
    for (int r = 0; r < kTwoAxisRows; ++r) {
        const Point q = markers[1][r];
        ASSERT_FALSE(q.h >= a.h - 6 && q.h <= b.h + 6 && q.v >= b.v - 6 && q.v <= a.v + 6) << "second-set row " << r;
    }
    const Point from{static_cast<int16_t>(b.v - 6), static_cast<int16_t>(a.h - 6)};
    const Point to{static_cast<int16_t>(a.v + 6), static_cast<int16_t>(b.h + 6)};
    const Point step1{static_cast<int16_t>(from.v + 2), static_cast<int16_t>(from.h + 4)};
    const Point step2{static_cast<int16_t>(to.v - 2), static_cast<int16_t>(to.h - 4)};
    ASSERT_TRUE(SimulateRealDrag(window, {from, step1, step2, to, to}, 1, 0));
    for (int k = 0; k < 200 && (RealDragPlaying() || k < 5); ++k) Pump(20);
    SettleOnce([&] { return Selected(sheet->GetVirtualDataBase()) == std::set<int>{1, 2, 3}; });
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{1, 2, 3}));
    Picture("double-axis-real-marquee.png");
}

}  // namespace
