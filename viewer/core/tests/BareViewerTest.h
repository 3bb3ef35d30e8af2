#pragma once
// A viewer object without a data view on the headless application object: its
// construction stops before the view's storage is made, which leaves a page that tests can
// fill with hand-made charts.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/window/testing/ApplicationTest.h"

class BareViewerTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        int status = 0;
        viewer = new BXGraphicsViewerWindow(const_cast<char*>("Results"), nullptr, nullptr, &status);
    }
    void TearDown() override
    {
        delete viewer;
        ApplicationTest::TearDown();
    }
    BXGraphicsViewerWindow* viewer = nullptr;
};
