// The palette's action buttons raise the request the active chart's drawer serves.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

namespace {
using PaletteActionsTest = HeadlessViewerLayersTest;

TEST_F(PaletteActionsTest, ButtonsRaiseTheirChartsRequests)
{
    // The references matter: the table below stores addresses of these members, so a copy would
    // leave the checks watching fields the viewer never writes.
    ViewerInteraction::PaletteActionRequests& a = viewer->actionRequests;
    ViewerRequestsAndQueues& r = viewer->requests;
    struct Case {
        int chartType, row, button;
        int32_t* request;
        // Compared exactly because requests are not plain flags: the mosaic button leaves -1 and
        // the multi-line one 2.
        int32_t value;
    } cases[] = {
        {bxStructuralContourID, 0, 0, &r.structuralTableRequest, 1},
        {bxMosaicMatrixChart, 0, 1, &a.mosaic, -1},
        {bxUnivariateHistHorisontalID, 1, 0, &r.univariateHistogramTableRequest, 1},
        {bxUnivariateHistHorisontalID, 1, 2, &a.histogramWorksheet, 1},
        {bxTheBlandAltmanScatterID, 0, 3, &a.blandAltmanWorksheet, 1},
        {bxQCChartFamilyChartID, 1, 1, &a.controlChart[1], 1},
        {bxPointFrequencyInPolygonID, 2, 0, &a.pointsInPolygon[1], 1},
        {bxMultiLineMultiVarDiagram3, 1, 0, &a.multiLine, 2},
        {bxUnivariateCategoricalHistHorisontalID, 0, 0, &r.categoricalHistogramTableRequest, 1},
    };
    for (const Case& c : cases) {
        // The type must be set before the click, as the same position means different things per
        // chart: row 1, button 0 gives 1 in the univariate histogram's table request but 2 in
        // multiLine.
        SetChartTypeByID(viewer, c.chartType);
        *c.request = 0;
        viewer->ReportToViewerActionButtonClicked(c.row, c.button);
        EXPECT_EQ(*c.request, c.value) << c.chartType << " row " << c.row << " button " << c.button;
    }
}

TEST_F(PaletteActionsTest, SurvivalResultsGoWhereTheDestinationSays)
{
    SetChartTypeByID(viewer, bxFullKaplanMeyer);
    viewer->ReportToViewerActionButtonClicked(0, 0);
    EXPECT_EQ(viewer->requests.lifeTableRequest, 1);
    // Set before the click, since the destination decides which request the results button raises;
    // with 0 it is the statistics one.
    viewer->actionRequests.kaplanMeierDestination = 0;
    viewer->ReportToViewerActionButtonClicked(0, 20);
    EXPECT_EQ(viewer->requests.logRankStatisticsRequest, 2);
    EXPECT_EQ(viewer->requests.pairwiseLogRank, 1);
    // Any chart type takes the statistics method's row.
    SetChartTypeByID(viewer, bxBinaryScatterID);
    viewer->ReportToViewerActionButtonClicked(-30000, 1);
    EXPECT_EQ(viewer->requests.logRankTableRequest, 2);
    // The earlier click left this at 1, so 0 is a real change and not an untouched starting value.
    EXPECT_EQ(viewer->requests.pairwiseLogRank, 0);
}
} // namespace
