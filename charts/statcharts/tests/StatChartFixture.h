#pragma once
// What the statistical charts' headless suites share: the application with its fixed menus
// and symbols as start-up loads them, and a headless viewer made anew over a worksheet with
// its chart chosen as the chart-type grid's cell and the chart's identifier choose it.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/testing/HeadlessViewer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

class StatChartTest : public ApplicationTest {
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
        delete source;
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }
    // The viewer, 900 by 800, made anew over the worksheet `title` of `columns`, showing
    // chart `type`. Call it with ASSERT_NO_FATAL_FAILURE.
    void MakeTheViewer(const char* title, const std::vector<HeadlessColumn>& columns, int32_t type)
    {
        delete viewer;
        delete source;
        viewer = nullptr;
        source = new HeadlessWorksheet(title, columns);
        viewer = MakeHeadlessViewerOfSize({source}, &status, 900, 800);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, type);
    }

    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;
    int status = 0;
};
