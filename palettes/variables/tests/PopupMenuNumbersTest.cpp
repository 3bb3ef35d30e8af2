// Menu numbers of the chart types' palette pop-ups, and the forwarders without a palette.
#include "app/window/testing/ApplicationTest.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "viewer/core/ViewersSwapSpace.h"
#include "viewer/records/ChartTypeTable.h"

namespace {

TEST(PopupMenuNumbersTest, TheTableAnswersByChartTypeAndSlot)
{
    struct Case {
        long chartType;
        int slot;
        int menu;
    };
    const Case cases[] = {
        {bxBoxAndWhisker, 0, 4039},  // the clustered box charts' menu, not the palette design's own 4097
        {bxBoxAndWhiskerByGroup, 3, 8866},  // though the palette installs no pop-up 3 for this chart
        {bxHierClusterID, 4, 8884},
        {bxHeatMapDiagram, 4, 7012},
        {bxWindRoseStackedDiagram, 1, 8887},
        {bxMultiLineMultiVarDiagram3, 0, 8893},
        {bx_MultiComparisonIndependentFreescale_TimeSeries, 2, 8862},
        {bxFullKaplanMeyer, 1, -1},
        {bxROCChart, 2, -1},
        {bxBinaryScatterID, 0, -1},
        {bxBinaryScatterID, 4, -1},
        {kChartTypeNone, 0, -1},
        {bxStructuralRoseID, -1, -1},
        {bxStructuralRoseID, 5, -1},
        {kNoChartTypeID, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplicationMessageHub::GetMenuIDOfChartsPopupMenuNo0_n(c.chartType, c.slot), c.menu)
            << c.chartType << " slot " << c.slot;
}

using PaletteForwardersTest = ApplicationTest;

TEST_F(PaletteForwardersTest, WithoutAPaletteNothingIsHandedOn)
{
    ASSERT_EQ(app->GetTheVariableSelPallette(), nullptr);
    EXPECT_EQ(app->EnableViewertoolsControl(kViewerToolSlider, 1, 0, 1), 0);
    app->SetDataBrowserSelectionFlags(0, 1);
}

} // namespace
