#pragma once
// The set-up of the three-dimensional chart tests: the chart viewer fixture with Mesa's
// software rasteriser selected for every context the viewer builds (the fixture's own
// context holds the environment and is never made current by the viewer), and the
// driver's own buffers kept out of the leak check while a case draws.
#include "charts/common/tests/ChartViewerTest.h"

#include "tests/support/SoftwareGL.h"

#include <memory>
#include <string>
#include <vector>

inline HeadlessColumn ThreeDNumbers(const char* name, std::vector<std::string> values)
{
    return HeadlessColumn{name, kBXSubNumbers, std::move(values)};
}

class ThreeDChartTest : public ChartViewerTest {
protected:
    void SetUp() override
    {
        gl = std::make_unique<SoftwareGLContext>();
        ASSERT_NE(gl->Get(), nullptr) << "no OpenGL: error " << gl->Error();
        ChartViewerTest::SetUp();
    }
    void TearDown() override
    {
        if (viewer) viewer->DeleteBXContext();
        ChartViewerTest::TearDown();
        gl.reset();
    }
    DriverAllocationsIgnored ignored;
    std::unique_ptr<SoftwareGLContext> gl;
};
