#pragma once
// The set-up the chart drawer tests share: the application with the fixed menus and the
// symbols, and a 900 x 800 headless viewer over one worksheet of the test's columns, both
// deleted after each test with the menus put back.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ChartViewerTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        menutest::LoadTheFixedMenus();
        ASSERT_EQ(app->SetupTheSymbols(), 1);
    }
    void TearDown() override
    {
        delete viewer;
        viewer = nullptr;
        delete source;
        source = nullptr;
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }
    // The viewer over a worksheet of the columns, in place of any made before. Call it
    // through ASSERT_NO_FATAL_FAILURE: a failure leaves no viewer to draw with.
    void MakeTheViewer(const char* title, const std::vector<HeadlessColumn>& columns)
    {
        delete viewer;
        viewer = nullptr;
        delete source;
        source = new HeadlessWorksheet(title, columns);
        viewer = MakeHeadlessViewerOfSize({source}, &status, 900, 800);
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
    BXGraphicsViewerWindow* viewer = nullptr;
    int status = 0;
};
