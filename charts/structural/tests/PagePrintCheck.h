#pragma once
// The page print of a chart: the print drawer between the two passes over the page's
// objects. A rectangle stacked below the chart's anchor is drawn before the chart and one
// stacked above it after (a drawn object leaves its handles off), and between them the
// chart is drawn as its print drawer alone draws it.
#include "viewer/core/ViewerInteraction.h"

#include "foundation/collections/PointerList.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

struct ChartContext;

// The drawings are run by the callers: the print drawer's alone, and the page print's.
inline void ExpectThePagePrintToWrapThePrintDrawerRun(ViewerInteraction* viewer,
                                                      const std::function<void()>& printDrawer,
                                                      const std::function<void()>& pagePrint)
{
    std::vector<std::string> direct, wrapped;
    {
        DrawTraceCapture trace;
        printDrawer();
        for (const auto& e : trace.Entries()) direct.push_back(e.operation);
    }
    ASSERT_FALSE(direct.empty());
    // The page's one chart anchor, then a rectangle below it and one above it.
    VoidPointerStack* objects = viewer->pages.objects;
    ASSERT_NE(objects, nullptr);
    ASSERT_EQ(objects->Howmany(), 1);
    const longRect area = viewer->well.livePrintableArea;
    const longRect frame{area.top + 20, area.top + 60, area.left + 20, area.left + 80};
    BXOtherPlotObjects* below = AddPageObject(viewer, kPageObjectFilledRectangle, frame);
    ASSERT_NE(below, nullptr);
    void* anchor = objects->GetItem(0);
    objects->SetItem(0, below);
    objects->SetItem(1, anchor);
    BXOtherPlotObjects* above = AddPageObject(viewer, kPageObjectFilledRectangle, frame);
    ASSERT_NE(above, nullptr);
    below->SetHandleState(1);
    above->SetHandleState(1);
    {
        DrawTraceCapture trace;
        pagePrint();
        for (const auto& e : trace.Entries()) wrapped.push_back(e.operation);
    }
    EXPECT_EQ(viewer->drawingObjectsBelowChart, 0);
    EXPECT_EQ(below->GetHandleState(), 0) << "the rectangle below the chart is drawn";
    EXPECT_EQ(above->GetHandleState(), 0) << "the rectangle above it is drawn";
    // In order: the rectangle below, the chart as its print drawer draws it, the one above.
    const auto at = std::search(wrapped.begin(), wrapped.end(), direct.begin(), direct.end());
    ASSERT_NE(at, wrapped.end()) << "the print drawer's drawing is in the page print";
    EXPECT_GT(at - wrapped.begin(), 0) << "drawing comes before the chart";
    EXPECT_GT(wrapped.end() - (at + static_cast<long>(direct.size())), 0) << "drawing comes after the chart";
    // The page as it was: its anchor alone.
    void* top = nullptr;
    objects->Pop(&top);
    objects->SetItem(0, anchor);
    objects->Pop(&top);
    delete above;
    delete below;
}

// A family's print drawer and its page print, both over the chart context.
inline void ExpectThePagePrintToWrapThePrintDrawer(ViewerInteraction* viewer,
                                                   void (*printDrawer)(ChartContext&),
                                                   void (*pagePrint)(ChartContext&))
{
    ExpectThePagePrintToWrapThePrintDrawerRun(
        viewer, [&] { viewer->RunTheChartFamilyPrint(printDrawer); }, [&] { viewer->RunTheChartFamilyPrint(pagePrint); });
}
