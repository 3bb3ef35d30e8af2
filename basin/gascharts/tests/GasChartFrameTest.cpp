// The steps the gas chart drawers share: when their work runs on screen and in print, on
// which port, and the page wrapper's layers around the print drawer.
#include "basin/gascharts/GasChartFrame.h"

#include "graphics/port/GraphicsPort.h"
#include "viewer/core/ViewerChartFamilies.h"
#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace gascharts_detail;

class GasChartFrameTest : public HeadlessViewerTestOf<ViewerChartFamilies> {
protected:
    void SetUp() override
    {
        HeadlessViewerTestOf::SetUp();
        viewer->chart.chartType = bxNOTUSEDScatterID;
        viewer->chart.picks[0] = 0;
        viewer->chart.picks[1] = 1;
        viewer->chart.picks[2] = -1;
    }
};

TEST_F(GasChartFrameTest, TheWorkRunsOnlyWithItsVariablesChosen)
{
    std::vector<ChartOutput> runs;
    GraphicsPort* drawnOn = nullptr;
    const GasChartWork work = [&](ChartContext& context, GraphicsPort* port) {
        EXPECT_NE(port, nullptr);
        EXPECT_EQ(context.port, port);
        drawnOn = port;
        runs.push_back(context.output);
    };
    DrawTheGasChartOnScreen(viewer, 32, false, work);
    ASSERT_EQ(runs, std::vector<ChartOutput>{ChartOutput::Screen});
    EXPECT_EQ(drawnOn, viewer->GetGraphicsPort());   // the viewer keeps the screen's port
    // The combined depth chart wants a third variable on screen; print never does.
    DrawTheGasChartOnScreen(viewer, 32, true, work);
    EXPECT_EQ(runs.size(), 1u);
    DrawTheGasChartForPrint(viewer, true, work);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1], ChartOutput::Print);
    EXPECT_NE(drawnOn, viewer->GetGraphicsPort());   // its own port, gone with the drawing
    // Without a second variable nothing runs.
    viewer->chart.picks[1] = -1;
    DrawTheGasChartOnScreen(viewer, 32, false, work);
    DrawTheGasChartForPrint(viewer, false, work);
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(GasChartFrameTest, ThePageWrapperPrintsTheChartBetweenThePageLayers)
{
    int layerWhilePrinting = -1;
    PrintTheGasChartPage(viewer, [&] { layerWhilePrinting = viewer->drawingObjectsBelowChart; });
    EXPECT_EQ(layerWhilePrinting, 1);
    EXPECT_EQ(viewer->drawingObjectsBelowChart, 0);
}

}   // namespace
