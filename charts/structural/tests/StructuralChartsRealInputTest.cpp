// The polar chart used through the X server as a user uses it: a viewer on a worksheet of
// an angle and two radius columns, a real press on the seventh chart-type menu button and a
// real choice of "Polar" (chart 42), the radius variables and the angle in the palette's
// lists; a point a row and radius variable in the compass circle. A real click on a point
// selects exactly that row in the chart and in the worksheet. The window as seen is saved
// after each step. Run on its own (the suite's name ends in "RealInputTest").
#include "viewer/testing/RealInputViewer.h"

#include "app/application/GlobalApplicationClass.h"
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

constexpr int kPolarRows = 6;

// Angles 0, 60, … 300; R1 rises from 3, R2 falls from 9.
std::vector<HeadlessColumn> PolarColumns()
{
    std::vector<HeadlessColumn> c{{"Angle", kBXSubNumbers, {}}, {"R1", kBXSubNumbers, {}}, {"R2", kBXSubNumbers, {}}};
    for (int r = 0; r < kPolarRows; ++r) {
        c[0].values.push_back(std::to_string(60 * r));
        c[1].values.push_back(std::to_string(3 + r));
        c[2].values.push_back(std::to_string(9 - r));
    }
    return c;
}

class StructuralChartsRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetUpAViewerOnAWorksheet("Directions", PolarColumns(), "Directions")); }
    static std::set<int> Selected(BXVirtualDataBase* view) { return SelectedRows(view, kPolarRows); }
};

TEST_F(StructuralChartsRealInputTest, PolarFromItsMenuPlotsEveryRowAndAClickOnAPointSelectsItsRow)
{
    // The seventh chart-type menu button's second item.
    ASSERT_TRUE(ChooseTheChartTypeThroughItsMenu(6, 1, 42)) << "Polar";
    NewVariableSelPallette* palette = TheGlobalApplicationClass->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    const DataBrowserItemID radii[] = {2, 3}, angle = 1;
    SetDataBrowserSelectedItems(palette->GetBrowser(0), 2, radii, kDataBrowserItemsAssign);
    SetDataBrowserSelectedItems(palette->GetBrowser(1), 1, &angle, kDataBrowserItemsAssign);
    ASSERT_TRUE(PumpUntil([&] { return viewer->chart.picks[1] == 0; }, 2000)) << "the angle";
    Pump(200);
    // This fixture loads no preference colours: the two series' lines are set here.
    viewer->chart.lineColour[0] = RGBColor{52000, 0, 0};
    viewer->chart.lineColour[1] = RGBColor{0, 0, 52000};
    for (int s = 0; s < 2; ++s) {
        viewer->chart.lineType[s] = 1;
        viewer->chart.lineWidth[s] = 2;
    }
    Picture("structural-real-polar-drawn.png");
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), static_cast<size_t>(2 * kPolarRows)) << "a point a row and radius variable";

    // A real click on row 2's point of the second series (angle 120, radius 7): row 2 alone.
    const HitListEntry& entry = hits[kPolarRows + 2];
    ASSERT_EQ(entry.objectIndex, 2);
    const Point p{static_cast<int16_t>(entry.v), static_cast<int16_t>(entry.h)};
    ASSERT_TRUE(SimulateRealClick(window, p, 1, 0));
    ASSERT_TRUE(PumpUntil([&] { return Selected(viewer->chart.dataView) == std::set<int>{2}; }, 2000));
    EXPECT_TRUE(PumpUntil([&] { return Selected(sheet->GetVirtualDataBase()) == std::set<int>{2}; }, 2000))
        << "the worksheet hears it";
    Picture("structural-real-polar-point-click.png");
}

}  // namespace
