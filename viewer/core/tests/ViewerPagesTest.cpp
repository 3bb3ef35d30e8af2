// Viewer pages: names of new pages, switching with each page's own lists and storage,
// deleting, undeleting and throwing pages away.
#include "foundation/collections/NamedObjectList.h"
#include "viewer/core/tests/PageLayersFixture.h"

#include "foundation/collections/TypedLists.h"
#include "viewer/core/ViewerPage.h"

#include <cstring>

namespace {

class ViewerPagesTest : public PageLayersFixture {
protected:
    std::string PageNames(SearchableBxNamedObjectList* list)
    {
        std::string names;
        for (int32_t k = 0; list && k < list->Howmany(); ++k) {
            if (!names.empty()) names += ", ";
            names += list->GetPointerToTextAbsolutePos(k);
        }
        return names;
    }
    std::string Pages() { return PageNames(viewer->pages.pageList); }
    std::string Deleted() { return PageNames(viewer->pages.deletedPages); }
};

TEST_F(ViewerPagesTest, NewPagesAreNumberedByTheCountAndBecomeActive)
{
    viewer->CreateNewPage(0);
    viewer->CreateNewPage(0);
    viewer->CreateNewPage(0);
    EXPECT_EQ(Pages(), "untitled page 1, untitled page 2, untitled page 3, untitled page 4");
    EXPECT_EQ(viewer->GetNumberOfPages(), 4);
    EXPECT_EQ(viewer->GetActivePage(), 3);
    EXPECT_EQ(viewer->DetermineNumberOfPagesInDoc(PMRect{}), 4);
    // After a deletion the next page takes a name in use again.
    viewer->DeletePage(1);
    viewer->CreateNewPage(0);
    EXPECT_EQ(Pages(), "untitled page 1, untitled page 3, untitled page 4, untitled page 4");
}

TEST_F(ViewerPagesTest, ANewPageHasItsOwnEmptyListsAndFreshStorage)
{
    AddChart();   // two charts on page 1
    long pair[2] = {0, 1};
    viewer->JoinTheseLiveCharts(pair, 2);
    viewer->well.livePrintableArea = longRect{5, 505, 7, 407};
    TheViewersSwapSpace before = viewer->chart;
    SearchableBxNamedObjectList* errorBars = viewer->mirrors.errorBars;
    BxFontDescription* font = viewer->mirrors.rocFont;
    viewer->CreateNewPage(0);
    const TheViewersSwapSpace& now = viewer->chart;
    EXPECT_EQ(viewer->pages.chartList, nullptr);
    EXPECT_EQ(viewer->pages.groups, nullptr);
    EXPECT_EQ(Anchors(), 1);
    EXPECT_EQ(now.chartType, kChartTypeNone);
    for (int k : {0, 9, 143}) EXPECT_NE(now.paletteMemory[k], before.paletteMemory[k]);
    EXPECT_NE(now.matrixScatter, before.matrixScatter);
    EXPECT_NE(now.localMarkers[0], before.localMarkers[0]);
    EXPECT_NE(now.histogramRecords, before.histogramRecords);
    EXPECT_NE(now.plotTemplates, before.plotTemplates);
    EXPECT_NE(now.cluster, before.cluster);
    EXPECT_NE(now.plotTemplates, nullptr);
    EXPECT_NE(now.cluster, nullptr);
    EXPECT_TRUE(viewer->mirrors.errorBars == nullptr || viewer->mirrors.errorBars != errorBars);
    EXPECT_NE(viewer->mirrors.rocFont, font);
    // The new page's chart has no view yet: no ratio arrays, an empty source-name list.
    EXPECT_EQ(now.objectStates, nullptr);
    EXPECT_EQ(now.objectCount, 0);
    ASSERT_NE(now.originNames, nullptr);
    EXPECT_EQ(now.originNames->Howmany(), 0);
    // The page left keeps the page area its items were measured in, and the new page
    // starts from it.
    EXPECT_EQ(viewer->pages.printableArea.right, 407);
    // The page left keeps its charts and group in its record.
    auto* record = static_cast<ViewerPage*>(viewer->pages.pageList->GetPointerToDataAbsolutePos(0));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->charts->Howmany(), 2);
    EXPECT_EQ(record->groups->Howmany(), 1);
    EXPECT_EQ(record->activeChart, 1);
}

TEST_F(ViewerPagesTest, SwitchingPagesBringsBackEachPagesChartsAndArea)
{
    AddChart();
    std::strcpy(viewer->chart.name, "page 1 active");
    viewer->well.livePrintableArea = longRect{1, 2, 3, 4};
    viewer->CreateNewPage(0);
    std::strcpy(viewer->chart.name, "page 2 only");
    viewer->well.livePrintableArea = longRect{9, 9, 9, 9};
    EXPECT_EQ(viewer->SetActivePage(0, 0), 1);
    EXPECT_EQ(viewer->GetActivePage(), 0);
    EXPECT_EQ(Names(), "c0 page 1 active");
    EXPECT_EQ(viewer->pages.activeChart, 1);
    EXPECT_EQ(viewer->pages.printableArea.right, 4);
    EXPECT_EQ(Anchors(), 2);
    // A page left with one chart comes back in the single-chart form with that chart.
    viewer->SetActivePage(1, 1);
    EXPECT_EQ(viewer->pages.chartList, nullptr);
    EXPECT_STREQ(viewer->chart.name, "page 2 only");
    EXPECT_EQ(viewer->pages.printableArea.top, 9);
    EXPECT_NE(viewer->chart.paletteMemory[0], nullptr);
}

TEST_F(ViewerPagesTest, SwitchingToTheActivePageDoesNothing)
{
    viewer->CreateNewPage(0);
    viewer->pages.undoMode = 0;
    EXPECT_EQ(viewer->SetActivePage(1, 1), 0);
    EXPECT_EQ(viewer->pages.pageList->GetPointerToDataAbsolutePos(1), nullptr);   // not left
    EXPECT_EQ(viewer->pages.undoMode, 0);
}

TEST_F(ViewerPagesTest, DeletingMovesAnInactivePageAndShiftsTheActiveIndex)
{
    viewer->CreateNewPage(0);
    viewer->CreateNewPage(0);
    EXPECT_EQ(viewer->DeletePage(2), 0);   // the active page stays
    EXPECT_EQ(viewer->GetPointerToDeletedPageList(), nullptr);
    viewer->DeletePage(0);
    EXPECT_EQ(Pages(), "untitled page 2, untitled page 3");
    EXPECT_EQ(Deleted(), "untitled page 1");
    EXPECT_EQ(viewer->GetActivePage(), 1);
    // Undeleting appends the page; the active page does not change.
    viewer->UndeleteDeletedPage(0);
    EXPECT_EQ(Pages(), "untitled page 2, untitled page 3, untitled page 1");
    EXPECT_EQ(viewer->GetActivePage(), 1);
    EXPECT_EQ(viewer->GetPointerToDeletedPageList(), nullptr);
    // The undeleted page still has its chart.
    viewer->SetActivePage(2, 0);
    EXPECT_EQ(Anchors(), 1);
    EXPECT_NE(viewer->chart.paletteMemory[0], nullptr);
}

TEST_F(ViewerPagesTest, ThrowingDeletedPagesAwayFreesThemAndEmptiesTheList)
{
    viewer->TrashAllDeletedPages();   // nothing deleted: nothing happens
    AddChart();
    viewer->CreateNewPage(0);
    viewer->CreateNewPage(0);
    viewer->DeletePage(0);
    viewer->DeletePage(0);
    EXPECT_EQ(Deleted(), "untitled page 1, untitled page 2");
    viewer->KillDeletedPageAndItsData(1);
    EXPECT_EQ(Deleted(), "untitled page 1");
    viewer->TrashAllDeletedPages();
    EXPECT_EQ(viewer->GetPointerToDeletedPageList(), nullptr);
    EXPECT_EQ(Pages(), "untitled page 3");
    // An index outside the list changes nothing.
    EXPECT_EQ(viewer->UndeleteDeletedPage(0), 0);
}

TEST_F(ViewerPagesTest, TheLocalMarkerCachesAreDroppedWhenPagesChange)
{
    for (SearchableBxNamedObjectList*& cache : viewer->pages.localMarkerCaches) {
        cache = new SearchableBxNamedObjectList;
        int ok = 0;
        cache->Insert("m", std::malloc(16), &ok);
    }
    viewer->CreateNewPage(0);
    EXPECT_EQ(viewer->pages.localMarkerCaches[0], nullptr);
    EXPECT_EQ(viewer->pages.localMarkerCaches[1], nullptr);
}

} // namespace

namespace {

TEST_F(ViewerPagesTest, ThrowingAPageAwayAfterTheActivePageLostItsListReadsNoStaleRecord)
{
    AddChart();
    viewer->CreateNewPage(0);
    viewer->SetActivePage(0, 0);   // page 1 active again, its record a stale copy
    viewer->DeleteThisLiveChartWithAllItsBellsAndWhistles(1);
    EXPECT_EQ(viewer->pages.chartList, nullptr);
    viewer->DeletePage(1);
    viewer->TrashAllDeletedPages();
    EXPECT_EQ(viewer->GetNumberOfPages(), 1);
}

} // namespace
