// The legend kind of the loaded chart by chart type, and the pop-up that switches off the
// legend of the categorical histograms and the dot plot.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/window/testing/ApplicationTest.h"
#include "viewer/testing/HeadlessViewer.h"

#include <gtest/gtest.h>

class ChartLegendKindsTest : public ApplicationTest {};

TEST_F(ChartLegendKindsTest, ChartTypesAnswerWhetherTheyDrawALegendAndWhetherItHasEntries)
{
    HeadlessColumn x{"x", kBXSubNumbers, {"1", "2"}};
    HeadlessWorksheet source("Pairs", {x});
    int status = 0;
    BXGraphicsViewerWindow* viewer = MakeHeadlessViewerOfSize({&source}, &status, 400, 400);
    ASSERT_NE(viewer, nullptr);
    struct Case {
        int32_t type;
        int popUp1;   // 1-based; 0: the chart shows no pop-ups
        int any, entries;
    } cases[] = {
        {0, 0, 1, 1},   {1, 2, 1, 1},  {24, 0, 1, 1},  {7, 0, 1, 0},    {16, 0, 1, 0},  {94, 0, 1, 0},
        {11, 0, 0, 0},  {46, 0, 0, 0}, {104, 0, 0, 0}, {80, 1, 0, 0},   {80, 2, 1, 1},  {81, 1, 0, 0},
        {127, 2, 1, 1}, {27, 0, 1, 1}, {20, 0, 1, 0},  {146, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.popUp1);
        viewer->chart.chartType = c.type;
        if (c.popUp1) SetPaletteValues(viewer, {}, {}, {1, c.popUp1});
        else SetPaletteValues(viewer, {}, {}, {});
        EXPECT_EQ(viewer->DoesTheActiveChartHasAnyKindOfLegend(), c.any);
        EXPECT_EQ(viewer->DoesTheActiveChartHasALegendWithEntries(), c.entries);
    }
    delete viewer;
}
