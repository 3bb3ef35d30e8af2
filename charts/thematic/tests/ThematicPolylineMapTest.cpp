// The polyline map (chart 96): a polyline per column pair in its columns' line look, a
// missing node joining its neighbours, an empty pair drawing nothing, a base map without a
// defined node saying so, the double stroke of wide lines, and the print against the screen.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "graphics/port/GraphicsPort.h"
#include "model/records/VariableGraphicsProperties.h"
#include "model/view/DataView.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class ThematicPolylineMapTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ChartViewerLayersTest::SetUp();
        // L1 a roof over 0..10; L2 across at y = 8 with its middle node missing; L3 empty.
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer(
            "Lines", {{"L1_X", kBXSubNumbers, {"0", "5", "10"}},
                      {"L1_Y", kBXSubNumbers, {"0", "5", "0"}},
                      {"L2_X", kBXSubNumbers, {"0", "", "10"}},
                      {"L2_Y", kBXSubNumbers, {"8", "", "8"}},
                      {"L3_X", kBXSubNumbers, {"", "", ""}},
                      {"L3_Y", kBXSubNumbers, {"", "", ""}}}));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxThematicPolylineChart);
        ASSERT_EQ(SetSelectionLists(viewer, {{0, 2, 4}}), 1);
        SetVariablePicks(viewer, 0, -1);
        SetPaletteValues(viewer, {}, {1, 0, 1}, {});
        viewer->mirrors.opacities[1] = 1.0f;   // opaque lines, so their colours show as set
    }
    void Look(long column, int thickness, RGBColor line, RGBColor fill)
    {
        VariableGraphicsProperties look{};
        look.lineThickness = thickness;
        look.lineType = 1;
        look.lineColour = line;
        look.fillColour = fill;
        const char mask[10] = {1, 1, 1, 1, 0, 1, 0, 0, 0, 0};
        viewer->chart.dataView->SetTheVariablesGraphicProperties(column, 1, mask, &look);
    }
    uint32_t At(double x, double y, int dh = 0, int dv = 0)
    {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, &h, &v);
        return ProbePortPixel(viewer->GetBaseWindowPort(), h + dh, v + dv) & 0xFFFFFF;
    }
};

constexpr RGBColor kPolylineRed{65535, 0, 0}, kPolylineGreen{0, 65535, 0};

TEST_F(ThematicPolylineMapTest, LinesInTheirColumnsLooksWithWideOnesStrokedTwice)
{
    Look(0, 6, kPolylineRed, kPolylineGreen);
    Look(2, 2, kPolylineRed, kPolylineGreen);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("thematic-polyline.png").c_str());
    // A 6-wide red line with a 2-wide green one on top: green in the middle, red beside it.
    EXPECT_EQ(At(2.5, 2.5), 0x00FF00u);
    bool red = false;
    for (int d = -5; d <= 5 && !red; ++d) {
        const uint32_t p = At(2.5, 2.5, d, 0);
        red = (p >> 16 & 255) > 200 && (p >> 8 & 255) < 100;
    }
    EXPECT_TRUE(red);
    // Width 2: one line in the line colour, through the missing node.
    EXPECT_EQ(At(5, 8), 0xFF0000u);
    EXPECT_EQ(At(2, 8), 0xFF0000u);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    const SeriesPrintAgreement a = DrawTheChartOnScreenAndInPrint(viewer, "thematic-polyline");
    EXPECT_GT(a.inked, 50);
    EXPECT_LT(a.differing, a.inked / 10 + 20);
}

TEST_F(ThematicPolylineMapTest, WithoutALookAHairlineInTheChartsLineColour)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_NE(At(5, 8), 0xFFFFFFu) << "the line runs through the missing node";
    EXPECT_EQ(At(5, 8, 0, 4), 0xFFFFFFu) << "a hairline, not a wide line";
    // No X pick: pane message 0 with the map's key.
    SetVariablePicks(viewer, -1, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::InsufficientSelections);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "Bx_InsufficientSelections_Polyline Diagram"), keys.end());
}

// A base map without a single defined node (its columns empty, or text that is no number)
// left the ranges at their unset extremes: the polyline map said nothing, and with the axes
// on the thematic maps drew a frame from -1.8e306 to 1.8e306. Each says on the pane that
// there is no valid data; a defined pair beside the empty one is a map to draw.
TEST_F(ThematicPolylineMapTest, ABaseMapWithoutADefinedNodeSaysSoOnThePane)
{
    for (ChartTypeID type : {bxThematicPolylineChart, bxThematicPolygonChart, bxPointFrequencyInPolygonID}) {
        SCOPED_TRACE(type);
        SetChartTypeByID(viewer, type);
        SetPaletteValues(viewer, {}, {1, 1, 1, 1}, {});
        ASSERT_EQ(SetSelectionLists(viewer, {{4}}), 1);
        SetVariablePicks(viewer, 4, -1);
        std::vector<std::string> keys;
        ASSERT_NO_FATAL_FAILURE(RunTheScreenPassForItsKeys(&keys));
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::NoValidData);
        ASSERT_EQ(SetSelectionLists(viewer, {{0, 4}}), 1);
        SetVariablePicks(viewer, 0, -1);
        ASSERT_NO_FATAL_FAILURE(RunTheScreenPassForItsKeys(&keys));
        EXPECT_NE(PostedPaneCondition(viewer), PostedPane::NoValidData);
    }
}

}  // namespace
