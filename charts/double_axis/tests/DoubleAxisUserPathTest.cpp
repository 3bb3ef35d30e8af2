// A user's Double Y line series, in this process through the program's whole start-up: a
// worksheet file opened with File > Open…, a new viewer over it, "Double Y Line Series
// (Sort Along X)" from the second chart-type menu button, two variables in the palette's
// Y1 list, one in Y2 and the shared X; the window drawn with the first set against the
// left axis and the second against the right one, each set with its own legend, saved as a
// PNG and probed at each point; File > Print…, File > Export All Pages as PDF… and the
// chart's print pass as PDF drawing what the fixture's print pass draws.
#include "viewer/testing/tests/UserPathFixture.h"

#include "charts/common/tests/UserPathSteps.h"
#include "charts/double_axis/DoubleAxisPass.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DoubleAxisUserPathTest : public ViewerUserPathTest {};

TEST_F(DoubleAxisUserPathTest, AWorksheetOpensIntoTwoSetsOnTheirOwnAxesWithTwoLegendsThatPrintAsPDF)
{
    // x out of order; the second set's values a hundred times the first's.
    const std::vector<double> x = {3, 1, 4, 2, 5};
    const std::vector<double> a = {1, 2, 3, 4, 5}, b = {5, 3, 4, 1, 2}, c = {100, 400, 300, 500, 200};
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(WriteWorksheet("TwoAxes", {{"a", a}, {"b", b}, {"c", c}, {"x", x}}));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 1, 5), "Double Y Line Series (Sort Along X)");
    ASSERT_EQ(viewer->chart.chartType, bxHorizontalLineDiaDoubleY);
    ASSERT_NO_FATAL_FAILURE(PickInThePalettesLists({{1, 2}, {3}, {4}}));
    LetThePaletteReport();
    ASSERT_EQ(viewer->chart.picks[0], 0);
    ASSERT_EQ(viewer->chart.picks[1], 2);
    ASSERT_EQ(viewer->chart.picks[2], 3);
    viewer->chart.legendOn = 1;

    ASSERT_NO_FATAL_FAILURE(DrawTheChartWithNoCondition(viewer, "user-path-double-axis.png"));
    EXPECT_TRUE(LegendDrawn(viewer, 0));
    EXPECT_TRUE(LegendDrawn(viewer, 1));
    // Set 1 (a, b) then set 2 (c), each variable's rows in the order of x.
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 15u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    AxisProperty* axes = viewer->drawing.currentAxis;
    ViewerChartServices services(viewer);
    ChartContext context = services.ContextFor(ChartOutput::Screen, 0);
    ASSERT_NE(port, nullptr);
    ASSERT_NE(axes, nullptr);
    const std::vector<double>* values[] = {&a, &b, &c};
    for (size_t s = 0; s < 3; s++) {
        AxisPropertyItem* y = s < 2 ? axes->GetLeftYAxis() : axes->GetRightYAxis();
        MakeAxisPairCurrent(context, port, axes, axes->GetLowerXAxis()->GetMin(), axes->GetLowerXAxis()->GetMax(),
                            y->GetMin(), y->GetMax(), kLowerXAxis, s < 2 ? kLeftYAxis : kRightYAxis);
        for (size_t row = 0; row < 5; row++) {
            SCOPED_TRACE(testing::Message() << s << " " << row);
            const HitListEntry* entry = nullptr;
            for (size_t k = s * 5; k < s * 5 + 5; k++)
                if (hits[k].definedIndex == static_cast<int32_t>(row)) entry = &hits[k];
            ASSERT_NE(entry, nullptr);
            int h = 0, v = 0;
            port->GetIntegerCoordinates(x[row], (*values[s])[row], &h, &v);
            EXPECT_EQ(entry->h, h);
            EXPECT_EQ(entry->v, v);
            EXPECT_GT(InkedPixelsAround(viewer, h, v, 2), 2);
        }
    }
    MakeAxisPairCurrent(context, port, axes, axes->GetLowerXAxis()->GetMin(), axes->GetLowerXAxis()->GetMax(),
                        axes->GetLeftYAxis()->GetMin(), axes->GetLeftYAxis()->GetMax(), kLowerXAxis, kLeftYAxis);

    PrintAndExportMatchThePrintPass(viewer, "double-axis");
    EXPECT_EQ(ScreenHitList(viewer).size(), 15u);
}

}  // namespace
