// What a live resize outlines: each shown chart's frame and plot area (inset by its border
// fractions), with and without a chart list, and the free page objects' frames.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/TypedLists.h"

#include <gtest/gtest.h>

namespace {
using ViewerResizeTest = HeadlessViewerLayersTest;

TEST_F(ViewerResizeTest, TheChartFramesAndPlotAreasOfShownCharts)
{
    viewer->chart.frame = longRect{100, 300, 50, 450};   // top, bottom, left, right
    viewer->chart.borderX = 0.5;                        // inset (400 - 400 / 2) / 2 = 100
    viewer->chart.borderY = 0.25;                       // inset (200 - 200 / 1.5) / 2 = 33.3
    viewer->chart.chartShown = 1;
    RectStack* stack = viewer->MakeTheChartFrameStackForResize();
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->Howmany(), 2);
    const Rect frame = *stack->GetItem(0), plot = *stack->GetItem(1);
    EXPECT_EQ(frame.top, 100);
    EXPECT_EQ(frame.left, 50);
    EXPECT_EQ(frame.bottom, 300);
    EXPECT_EQ(frame.right, 450);
    EXPECT_EQ(plot.left, 150);
    EXPECT_EQ(plot.right, 350);
    EXPECT_EQ(plot.top, 133);
    EXPECT_EQ(plot.bottom, 267);
    delete stack;

    // A hidden chart is not outlined; with a chart list every shown chart is.
    viewer->chart.chartShown = 0;
    stack = viewer->MakeTheChartFrameStackForResize();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->Howmany(), 0);
    delete stack;
    viewer->chart.chartShown = 1;
    ASSERT_GE(AddChart(viewer, 24, "second"), 0);
    stack = viewer->MakeTheChartFrameStackForResize();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->Howmany(), 2 * viewer->HowmanyViewerLiveChartsInSwapSpace());
    delete stack;
    // The anchors of the charts are not free objects.
    stack = viewer->MakeTheObjectFrameStackForResize();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->Howmany(), 0);
    delete stack;
}
} // namespace
