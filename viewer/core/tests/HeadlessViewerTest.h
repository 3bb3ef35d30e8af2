#pragma once
// A viewer made by its constructor over one registered worksheet "Data" (columns Height and
// Weight, three rows), on the headless application object.
#include "viewer/testing/HeadlessViewer.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"

class HeadlessViewerTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // The registry lists its windows in the Windows menu.
        menutest::LoadTheFixedMenus();
        source = new HeadlessWorksheet("Data", {{"Height", kBXSubNumbers, {"1.5", "1.7", "1.9"}},
                                                {"Weight", kBXSubNumbers, {"60", "70", "80"}}});
        viewer = windowWidth > 0 ? MakeHeadlessViewerOfSize({source}, &status, windowWidth, windowHeight)
                                 : MakeHeadlessViewer({source}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
    }
    void TearDown() override
    {
        delete viewer;
        delete source;
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }
    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;
    int status = 0;
    // A fixture whose pictures are worked out for one window size sets it in its
    // constructor; 0 keeps the new viewer's own growth to the work area.
    int windowWidth = 0, windowHeight = 0;
};
