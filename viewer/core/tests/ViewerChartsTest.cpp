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
#include <vector>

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

// Charts made one after another before the page is laid out (as a statistics method makes
// a box plot and then a pie in a pane of its own, in a viewer not yet drawn) are placed in
// turn, each seeing the ones placed before it: none lies over another, and a click in each
// finds that chart. With the fixed chart size on, every one of them takes that size.
void ExpectChartsMadeBeforeTheLayoutToGetPlacesOfTheirOwn(ViewerInteraction* viewer, int32_t fixed, long charts)
{
    auto overlap = [](const longRect& a, const longRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    viewer->window.liveChartInUse = fixed;
    viewer->window.liveChartFractions[0] = 2.0;   // height, inches
    viewer->window.liveChartFractions[1] = 2.5;   // width
    // The viewer's first chart, never drawn, has no pane yet.
    viewer->chart.frame = viewer->chart.legendRect[0] = viewer->chart.legendRect[1] = longRect{-1, -1, -1, -1};
    SetChartTypeByID(viewer, bxBoxAndWhisker);
    const int32_t types[] = {bxSimpleObjectPieID, bxBinaryScatterID};
    for (long j = 1; j < charts; ++j) ASSERT_EQ(AddChart(viewer, types[j - 1]), j);
    auto thePanes = [&] {
        std::vector<longRect> panes;
        for (long j = 0; j < charts; ++j)
            panes.push_back(j == viewer->pages.activeChart ? viewer->chart.frame
                                                           : viewer->GetPointerToLiveCharsDataBlocktNo(j)->frame);
        return panes;
    };
    longRect well{};
    viewer->GetImageWellRect(well);
    const std::vector<longRect> panes = thePanes();
    for (const longRect& pane : panes) ASSERT_NE(pane.left, -1);
    longRect fixedSize{0, 0, 0, 0};
    viewer->FillInlongRectWithCorrectFixedSizeIfRequired(&fixedSize);
    for (size_t j = 0; j < panes.size(); ++j) {
        SCOPED_TRACE(j);
        for (size_t k = 0; k < j; ++k)
            EXPECT_FALSE(overlap(panes[j], panes[k]))
                << "on chart " << k << " at " << panes[j].left << "," << panes[j].top;
        Point middle{static_cast<int16_t>((panes[j].top + panes[j].bottom) / 2),
                     static_cast<int16_t>((panes[j].left + panes[j].right) / 2)};
        EXPECT_EQ(viewer->WasALiveChartClicked(&middle), static_cast<int>(j));
        if (fixed) {
            EXPECT_EQ(panes[j].right - panes[j].left, fixedSize.right);
            EXPECT_EQ(panes[j].bottom - panes[j].top, fixedSize.bottom);
        }
    }
    // The page is drawn where it was laid out.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<longRect> drawn = thePanes();
    for (size_t j = 0; j < panes.size(); ++j) {
        EXPECT_EQ(drawn[j].left, panes[j].left) << j;
        EXPECT_EQ(drawn[j].top, panes[j].top) << j;
    }
}

TEST_F(ViewerChartsTest, ChartsMadeBeforeTheLayoutEachGetAPlaceOfTheirOwn)
{
    ExpectChartsMadeBeforeTheLayoutToGetPlacesOfTheirOwn(viewer, 0, 2);
}

TEST_F(ViewerChartsTest, ChartsMadeBeforeTheLayoutAllTakeTheFixedChartSize)
{
    ExpectChartsMadeBeforeTheLayoutToGetPlacesOfTheirOwn(viewer, 1, 3);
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
