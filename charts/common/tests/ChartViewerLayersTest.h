#pragma once
// The set-up the chart drawer tests share: the application with the fixed menus and the
// symbols, and a 900 x 800 headless viewer over one worksheet of the test's columns, both
// deleted after each test with the menus put back. ChartViewerTestOf<Viewer> hands the
// viewer out as Viewer: here its highest layer, the chart families' services (with every
// layer below), for tests that call only the layers' members and so need no viewer-class
// header; ChartViewerTest.h hands out the whole class. The viewer is made and deleted out of
// line either way.
#include "viewer/core/ViewerChartFamilies.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

template <class Viewer>
class ChartViewerTestOf : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        menutest::LoadTheFixedMenus();
        ASSERT_EQ(app->SetupTheSymbols(), 1);
    }
    void TearDown() override
    {
        ForgetTheViewer();
        delete source;
        source = nullptr;
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }
    // The viewer over a worksheet of the columns, in place of any made before. Call it
    // through ASSERT_NO_FATAL_FAILURE: a failure leaves no viewer to draw with.
    void MakeTheViewer(const char* title, const std::vector<HeadlessColumn>& columns)
    {
        ForgetTheViewer();
        delete source;
        source = new HeadlessWorksheet(title, columns);
        viewer = static_cast<Viewer*>(MakeHeadlessViewerLayers({source}, &status, 900, 800));
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
    }
    // A pane message waiting with this key (the keys as the hints palette will read them).
    bool Posted(const std::string& key) const
    {
        for (auto& [pane, message] : viewer->paneMessages.pending)
            for (const std::string& k : message.keys)
                if (k == key) return true;
        return false;
    }
    HeadlessWorksheet* source = nullptr;
    Viewer* viewer = nullptr;
    int status = 0;

private:
    void ForgetTheViewer()
    {
        if (viewer) DeleteHeadlessViewer(viewer);
        viewer = nullptr;
    }
};

using ChartViewerLayersTest = ChartViewerTestOf<ViewerChartFamilies>;
