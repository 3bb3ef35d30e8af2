#pragma once
// A viewer object without a data view on the headless application object: its
// construction stops before the view's storage is made, which leaves a page that tests can
// fill with hand-made charts. BareViewerTestOf<Viewer> hands the viewer out as Viewer: the
// whole class (BareViewerTest.h) or, here, its interaction layer, for tests that call only
// the layers' members. The viewer is made and deleted out of line either way.
#include "viewer/core/ViewerInteraction.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include "app/window/testing/ApplicationTest.h"

template <class Viewer>
class BareViewerTestOf : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        viewer = static_cast<Viewer*>(MakeABareViewer());
    }
    void TearDown() override
    {
        DeleteHeadlessViewer(viewer);
        ApplicationTest::TearDown();
    }
    Viewer* viewer = nullptr;
};

using BareViewerLayersTest = BareViewerTestOf<ViewerInteraction>;
