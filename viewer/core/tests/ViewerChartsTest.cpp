// Charts and pages of a viewer made by its constructor: new charts over the viewer's
// sources and over a given view, deletion back to the single-chart form, pages with their
// own charts, and every chart, page and view freed once when the viewer closes.
#include "app/application/ApplicationCommands.h"
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "model/view/DataView.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>

namespace {

using ViewerChartsTest = HeadlessViewerLayersTest;

TEST_F(ViewerChartsTest, ANewChartOverTheViewersSourcesGetsItsOwnViewAndBecomesActive)
{
    std::strcpy(viewer->chart.name, "first");
    BXVirtualDataBase* firstView = viewer->chart.dataView;
    viewer->CreateNewChartUsingAcivePipelineAndNewChartAttributes();
    ASSERT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 2) << ReadLog();
    EXPECT_EQ(viewer->pages.activeChart, 1);
    EXPECT_STREQ(viewer->chart.name, "Untitled");
    ASSERT_NE(viewer->chart.dataView, nullptr);
    EXPECT_NE(viewer->chart.dataView, firstView);
    EXPECT_EQ(viewer->chart.dataView->GetTheNumberOfVariables(), 2);
    EXPECT_EQ(viewer->chart.ownsDataView, 1);
    EXPECT_STREQ(viewer->GetPointerToLiveCharsDataBlocktNo(0)->name, "first");
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(0)->dataView, firstView);
    EXPECT_EQ(viewer->pages.undoMode, 2);
    // Callers add the new chart's anchor; deleting the first chart removes its anchor and
    // frees it with its view, and the page holds a single chart again.
    auto* anchor = new BXOtherPlotObjects(viewer);
    anchor->SetState(kPageObjectChartAnchor);
    viewer->pages.objects->Push(anchor);
    viewer->DeleteThisLiveChartWithAllItsBellsAndWhistles(0);
    EXPECT_EQ(viewer->pages.chartList, nullptr);
    EXPECT_STREQ(viewer->chart.name, "Untitled");
    EXPECT_EQ(viewer->pages.objects->Howmany(), 1);
}

TEST_F(ViewerChartsTest, ANewChartOverAGivenView)
{
    char name[ApplicationCommands::kNewUserNameSize] = "Viewer";
    BXVirtualDataBase* view = MakeTheViewOverSources({source}, name);
    ASSERT_NE(view, nullptr);
    viewer->CreateNewChartUsingNewPipelineAndNewChartAttributes(view);
    ASSERT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 2) << ReadLog();
    EXPECT_EQ(viewer->pages.activeChart, 1);
    EXPECT_EQ(viewer->chart.dataView, view);
    viewer->CreateNewChartUsingNewPipelineAndNewChartAttributes(MakeTheViewOverSources({source}, name));
    EXPECT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 3);
    EXPECT_EQ(viewer->pages.activeChart, 2);
    viewer->ChangeToThisChartAsActiveChart(1);
    EXPECT_EQ(viewer->chart.dataView, view);
}

// A chart added beside a placed one (the gallery's Add New Chart) goes to a free place of
// the page, not 10 pixels down and right of the first, over its axes and points.
TEST_F(ViewerChartsTest, ANewChartsPaneGoesWhereThePageIsFree)
{
    auto overlap = [](const longRect& a, const longRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    viewer->chart.chartType = bxBinaryScatterID;
    longRect well{};
    viewer->GetImageWellRect(well);
    const longRect first = viewer->chart.frame;
    ASSERT_NE(first.left, -1);
    viewer->CreateNewChartUsingAcivePipelineAndNewChartAttributes();
    ASSERT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 2) << ReadLog();
    viewer->chart.chartType = bxBinaryScatterID;
    viewer->GetImageWellRect(well);
    const longRect second = viewer->chart.frame;
    ASSERT_NE(second.left, -1);
    EXPECT_FALSE(overlap(first, second)) << second.left << "," << second.top;
}

TEST_F(ViewerChartsTest, PagesKeepTheirChartsThroughSwitchesAndAreFreedOnClosing)
{
    viewer->CreateNewChartUsingAcivePipelineAndNewChartAttributes();
    std::strcpy(viewer->chart.name, "page 1, chart 2");
    viewer->CreateNewPage(0);
    EXPECT_EQ(viewer->GetNumberOfPages(), 2);
    EXPECT_EQ(viewer->chart.chartType, kChartTypeNone);
    viewer->CreateNewChartUsingAcivePipelineAndNewChartAttributes();
    viewer->CreateNewPage(0);
    viewer->SetActivePage(0, 1);
    EXPECT_STREQ(viewer->chart.name, "page 1, chart 2");
    EXPECT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 2);
    viewer->DeletePage(1);
    EXPECT_EQ(viewer->GetNumberOfPages(), 2);
    // The viewer closes with an inactive page, a deleted page and a chart list.
}

TEST_F(ViewerChartsTest, APageMadeBesideAChartKeepsReadingItsViewWhenThatChartGoes)
{
    viewer->CreateNewChartUsingAcivePipelineAndNewChartAttributes();
    BXVirtualDataBase* second = viewer->chart.dataView;
    viewer->CreateNewPage(0);
    EXPECT_EQ(viewer->chart.dataView, second);
    viewer->SetActivePage(0, 0);
    viewer->DeleteThisLiveChartWithAllItsBellsAndWhistles(1);
    viewer->SetActivePage(1, 0);
    ASSERT_EQ(viewer->chart.dataView, second);
    EXPECT_EQ(second->GetTheNumberOfVariables(), 2);
    // Thrown away with its page, the first page's chart takes only its own view.
    viewer->DeletePage(0);
    viewer->TrashAllDeletedPages();
    EXPECT_EQ(second->GetTheNumberOfObjects(), 3);
}

} // namespace
