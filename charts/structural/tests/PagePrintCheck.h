#pragma once
// The page print of a chart: the print drawer between the two passes over the page's
// objects, drawing what the print drawer alone draws.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "platform/testing/TestFixtures.h"
#include "viewer/StubCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void ExpectThePagePrintToWrapThePrintDrawer(BXGraphicsViewerWindow* viewer,
                                                   void (BXGraphicsViewerWindow::*printDrawer)(),
                                                   void (BXGraphicsViewerWindow::*pagePrint)(PMRect, unsigned long))
{
    std::vector<std::string> direct, wrapped;
    {
        DrawTraceCapture trace;
        (viewer->*printDrawer)();
        for (const auto& e : trace.Entries()) direct.push_back(e.operation);
    }
    const long before = ViewerStubCalls("DrawRemainingPlotObjectsForPrintOrPict");
    {
        DrawTraceCapture trace;
        (viewer->*pagePrint)(PMRect{}, 0);
        for (const auto& e : trace.Entries()) wrapped.push_back(e.operation);
    }
    EXPECT_EQ(ViewerStubCalls("DrawRemainingPlotObjectsForPrintOrPict"), before + 2);
    EXPECT_FALSE(direct.empty());
    EXPECT_EQ(wrapped, direct);
}
