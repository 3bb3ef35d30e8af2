#pragma once
// A viewer object on the headless application object, made by the constructor as it
// stands, for tests of members that need no window controls.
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
