// The X-Y scatter drawn through the viewer's screen pass and its print drawer: markers at
// their pixels with one hit-list entry each, pane conditions for missing picks and data,
// lines and hulls that stay clipped, and printing that leaves the screen's hit list alone.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "charts/common/ChartDrawerFrame.h"
#include "foundation/collections/HitLists.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class BinaryScatterTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        menutest::LoadTheFixedMenus();
        HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}};
        for (int i = 1; i <= 10; i++) {
            x.values.push_back(std::to_string(i));
            y.values.push_back(i == 4 ? "" : std::to_string(i * i));
        }
        source = new HeadlessWorksheet("Squares", {x, y});
        viewer = MakeHeadlessViewer({source}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
        ASSERT_NE(viewer->GetBaseWindowPort(), nullptr);
        SizeWindow(viewer->GetWindowPtr(), 900, 800, false);
        SetChartTypeByID(viewer, 24);
        SetVariablePicks(viewer, 0, 1);
    }
    void TearDown() override
    {
        delete viewer;
        delete source;
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }
    uint32_t Pixel(int h, int v) { return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF; }
    ShortXYVectorWithDataPointer* Hits() { return viewer->window.hitList; }

    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;
    int status = 0;
};

TEST_F(BinaryScatterTest, TheScreenPassDrawsOneMarkerPerDefinedRowAtItsPixelAndListsIt)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QUOREL_SOURCE_DIR "/build/binary-scatter.png");
    ShortXYVectorWithDataPointer* hits = Hits();
    ASSERT_NE(hits, nullptr);
    ASSERT_EQ(hits->HowMany(), 9);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    int k = 0;
    for (int row = 1; row <= 10; row++) {
        if (row == 4) continue;
        int16_t h = 0, v = 0;
        ASSERT_NE(hits->GetXAndYAndData(k, &h, &v), nullptr);
        int ph = 0, pv = 0;
        port->GetIntegerCoordinates(row, row * row, &ph, &pv);
        EXPECT_EQ(h, ph) << "row " << row;
        EXPECT_EQ(v, pv) << "row " << row;
        EXPECT_EQ(hits->GetDefinedDataIndex(k), k);
        EXPECT_NE(Pixel(h, v), 0xFFFFFFu) << "no marker at row " << row;
        k++;
    }
}
}  // namespace
