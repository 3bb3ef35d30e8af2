#pragma once
// A bare viewer with the page state a new viewer has: one page "untitled page 1", an
// object list holding the chart anchor, and fresh storage for its one chart. Charts over
// no data view are added by hand; the viewer's destructor frees them with their pages.
// PageFixtureOf<Viewer> hands the viewer out as Viewer: the whole class (PageFixture.h) or,
// here, its interaction layer (PageLayersFixture).
#include "viewer/core/tests/BareViewerLayersTest.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cstdio>
#include <string>

template <class Viewer>
class PageFixtureOf : public BareViewerTestOf<Viewer> {
protected:
    using BareViewerTestOf<Viewer>::viewer;
    void SetUp() override
    {
        BareViewerTestOf<Viewer>::SetUp();
        viewer->chart.chartType = kChartTypeNone;
        viewer->chart.chartShown = viewer->chart.axes2DDrawn = 1;
        viewer->pages.printableArea = longRect{0, 800, 0, 600};
        ASSERT_NE(viewer->pages.pageList, nullptr);
        // The page's own storage in place of what the stopped construction made.
        DeleteTheChartsDynamicStorage(&viewer->chart, 1);
        viewer->InitializePageSpecificData();
    }
    // A chart over no data view, named cN, with chart type `type` and a frame at (x, y),
    // appended to the page (which gets its chart list and an anchor for it).
    void AddChart(int type = 24, longRect frame = longRect{10, 110, 10, 210})
    {
        if (!viewer->pages.chartList) {
            ASSERT_TRUE(viewer->MakeTheChartListForTheLoadedChart());
            std::snprintf(viewer->chart.name, sizeof viewer->chart.name, "c0");
        }
        viewer->ShuffleOutCurrentChartToChartList(viewer->pages.activeChart);
        int result = kSwapSpaceBorrowedView;
        auto* owner = new TheViewersSwapSpaceClass(viewer, nullptr, &result, nullptr, nullptr);
        TheViewersSwapSpace* r = owner->GetPointerToViewerSwapSpace();
        std::snprintf(r->name, sizeof r->name, "c%d", viewer->pages.chartList->Howmany());
        r->chartType = type;
        r->frame = frame;
        viewer->pages.chartList->Push(owner);
        AddAnchor();
        viewer->pages.activeChart = viewer->pages.chartList->Howmany() - 1;
        viewer->ShuffleInThisChartFromChartList(viewer->pages.activeChart);
    }
    void AddAnchor()
    {
        auto* anchor = new BXOtherPlotObjects(viewer);
        anchor->SetState(kPageObjectChartAnchor);
        viewer->pages.objects->Push(anchor);
    }
    // The charts' names in list order (the loaded chart's for the active one).
    std::string Names()
    {
        std::string names;
        if (!viewer->pages.chartList) return viewer->chart.name;
        for (long i = 0; i < viewer->HowmanyViewerLiveChartsInSwapSpace(); ++i) {
            if (!names.empty()) names += " ";
            names += i == viewer->pages.activeChart ? viewer->chart.name
                                                    : viewer->GetPointerToLiveCharsDataBlocktNo(i)->name;
        }
        return names;
    }
    long Anchors()
    {
        long n = 0;
        for (int32_t k = 0; k < viewer->pages.objects->Howmany(); ++k)
            if (static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(k))->GetState() ==
                kPageObjectChartAnchor)
                ++n;
        return n;
    }
};

using PageLayersFixture = PageFixtureOf<ViewerInteraction>;
