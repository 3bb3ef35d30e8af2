#pragma once
// A viewer made by its constructor over one registered worksheet, by default "Data" (columns
// Height and Weight, three rows), on the headless application object. HeadlessViewerTestOf<Viewer>
// hands the viewer out as Viewer: the whole class (HeadlessViewerTest.h) or, here, its
// interaction layer, for tests that call only the layers' members and so need no
// viewer-class header. The viewer is made and deleted out of line either way.
#include "viewer/core/ViewerInteraction.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"

template <class Viewer>
class HeadlessViewerTestOf : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // The registry lists its windows in the Windows menu.
        menutest::LoadTheFixedMenus();
        PrepareTheApplication();
        if (HasFatalFailure()) return;
        source = MakeTheSource();
        viewer = static_cast<Viewer*>(MakeHeadlessViewerLayers({source}, &status, windowWidth, windowHeight));
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
    }
    void TearDown() override
    {
        DeleteHeadlessViewer(viewer);
        delete source;
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }
    // The worksheet the viewer is made over; a fixture over other data makes its own.
    virtual HeadlessWorksheet* MakeTheSource()
    {
        return new HeadlessWorksheet("Data", {{"Height", kBXSubNumbers, {"1.5", "1.7", "1.9"}},
                                              {"Weight", kBXSubNumbers, {"60", "70", "80"}}});
    }
    // What a fixture's viewer needs of the application beyond the headless object (symbols,
    // named lists, palettes), made before the worksheet and the viewer.
    virtual void PrepareTheApplication() {}

    HeadlessWorksheet* source = nullptr;
    Viewer* viewer = nullptr;
    int status = 0;
    // A fixture whose pictures are worked out for one window size sets it in its
    // constructor; 0 keeps the new viewer's own growth to the work area.
    int windowWidth = 0, windowHeight = 0;
};

using HeadlessViewerLayersTest = HeadlessViewerTestOf<ViewerInteraction>;
