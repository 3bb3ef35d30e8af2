// The polar chart used through the X server as a user uses it: a viewer on a worksheet of
// an angle and two radius columns, a real press on the seventh chart-type menu button and a
// real choice of "Polar" (chart 42), the radius variables and the angle in the palette's
// lists; a point a row and radius variable in the compass circle. A real click on a point
// selects exactly that row in the chart and in the worksheet. The angles as a rose's
// directions (chart 23, as a viewer file brings it): a real marquee drag over one petal
// selects exactly that sector's row. The window as seen is saved after each step. Run on
// its own (the suite's name ends in "RealInputTest").
#include "charts/common/tests/ChartsOnAWorksheetTest.h"

#include "app/window/testing/ScreenPictures.h"
#include "charts/common/tests/UserPathSteps.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <cmath>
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

class StructuralChartsRealInputTest : public ChartsOnAWorksheetTest {
protected:
    StructuralChartsRealInputTest() : ChartsOnAWorksheetTest("Directions", PolarColumns()) {}
};

TEST_F(StructuralChartsRealInputTest, PolarFromItsMenuPlotsEveryRowAndAClickOnAPointSelectsItsRow)
{
    // The seventh chart-type menu button's second item.
    ASSERT_TRUE(ChooseTheChartTypeThroughItsMenu(6, 1, 42)) << "Polar";
    ASSERT_NO_FATAL_FAILURE(PickInThePalettesLists({{2, 3}, {1}}));
    ASSERT_TRUE(PumpUntil([&] { return viewer->chart.picks[1] == 0; }, 2000)) << "the angle";
    Settle();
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

TEST_F(StructuralChartsRealInputTest, AMarqueeDraggedOverARosePetalSelectsThatSectorsRow)
{
    // The rose of the angles in sectors of 10 degrees, full circle: row 1 (60) alone in the
    // sector 60 to 70.
    SetChartTypeByID(viewer, bxStructuralRoseID, 1, 99);
    viewer->chart.clickMode = 99;  // the rose's kind, as its viewer file holds it
    viewer->chart.structuralAxis.fullCircleRose = 1;
    viewer->chart.binCounts[kRoseCountingIntervalBin] = 10;
    viewer->chart.familySwitches[kRoseAxialSwitch] = 0;
    SetPaletteValues(viewer, {}, {0}, {2, 1, 1, 1});
    SetVariablePicks(viewer, 0, -1);
    // This fixture loads no preference colours: the petals' fill is set here.
    SetFillSettings(viewer, kFillWithColour, RGBColor{0x8000, 0xB000, 0xFFFF}, 0);
    Picture("structural-real-rose-drawn.png");
    ASSERT_EQ(Selected(viewer->chart.dataView), std::set<int>{});
    // From radius 0.4 to 0.9 along 65 degrees: a box that meets no other petal.
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 0) << "the marquee tool is the first";
    const double mid = 65 * M_PI / 180;
    int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
    viewer->GetGraphicsPort()->GetIntegerCoordinates(0.4 * std::sin(mid), 0.4 * std::cos(mid), &h0, &v0);
    viewer->GetGraphicsPort()->GetIntegerCoordinates(0.9 * std::sin(mid), 0.9 * std::cos(mid), &h1, &v1);
    const Point from{static_cast<int16_t>(v1), static_cast<int16_t>(h0)};
    const Point to{static_cast<int16_t>(v0), static_cast<int16_t>(h1)};
    const Point step{static_cast<int16_t>((v0 + v1) / 2), static_cast<int16_t>((h0 + h1) / 2)};
    ASSERT_TRUE(SimulateRealDrag(window, {from, step, to, to}, 1, 0));
    ASSERT_TRUE(PumpUntil([&] { return !RealDragPlaying(); }, 4000));
    EXPECT_TRUE(PumpUntil([&] { return Selected(viewer->chart.dataView) == std::set<int>{1}; }, 3000));
    EXPECT_TRUE(PumpUntil([&] { return Selected(sheet->GetVirtualDataBase()) == std::set<int>{1}; }, 2000))
        << "the worksheet hears it";
    Picture("structural-real-rose-marquee.png");
}

}  // namespace
