#pragma once
// Viewers on the display, made the user's way: the fixed menus, the application's default
// axis records and the viewers' icons, and one worksheet open as their source. Every viewer
// window made meanwhile goes at the end; Png names a review picture's file.
#include "platform/testing/TestFixtures.h"
#include "viewer/testing/HeadlessViewer.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"

#include <cstdlib>
#include <string>

class ViewerDisplayTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        menutest::LoadTheFixedMenus();
        EnsureTheApplicationsDefaultAxisRecords();
        LoadTheViewersIcons();
        source = new HeadlessWorksheet("Survey", {{"Depth", kBXSubNumbers, {"1", "2", "3"}},
                                                  {"Site", kBXSubText, {"a", "b", "c"}}});
    }
    void TearDown() override
    {
        DeleteViewerWindows();
        delete source;
        ResetMenusForTesting();
        DisplayApplicationTest::TearDown();
    }
    static std::string Png(const char* name) { return ReviewPicturePath(name); }
    HeadlessWorksheet* source = nullptr;
};
