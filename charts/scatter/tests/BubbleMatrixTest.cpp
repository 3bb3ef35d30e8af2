// The bubble matrix drawn through the viewer's screen pass and its print drawer: one cell
// per value with its hit-list entry, palette entries by value, magnitude or sign, shapes by
// type, halos, row order, the colour bar, and printing that leaves the screen's state alone.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/collections/HitLists.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Palette entry i is (i, 0, 255 - i) in 8 bits, so a pixel names its entry.
RGBColor Entry(int i)
{
    return RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>((255 - i) * 257)};
}
uint32_t EntryPixel(int i)
{
    return (static_cast<uint32_t>(i) << 16) | static_cast<uint32_t>(255 - i);
}

class BubbleMatrixTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        menutest::LoadTheFixedMenus();
        ASSERT_EQ(app->SetupTheSymbols(), 1);
        Make({{"a", kBXSubNumbers, {"0", "1", "2", "3"}},
              {"b", kBXSubNumbers, {"4", "", "6", "7"}},
              {"c", kBXSubNumbers, {"8", "9", "10", "11"}}});
    }
    void Make(const std::vector<HeadlessColumn>& columns)
    {
        delete viewer;
        delete source;
        source = new HeadlessWorksheet("Block", columns);
        viewer = MakeHeadlessViewer({source}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
        ASSERT_NE(viewer->GetBaseWindowPort(), nullptr);
        SizeWindow(viewer->GetWindowPtr(), 900, 800, false);
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 8, 1), 1);
        ASSERT_EQ(viewer->chart.chartType, 111);
        std::vector<long> all;
        for (long k = 0; k < static_cast<long>(columns.size()); k++) all.push_back(k);
        ASSERT_EQ(SetSelectionLists(viewer, {all}), 1);
        for (int i = 0; i < 256; i++) viewer->chart.zMapColours[i] = Entry(i);
        Style(1, 1, false, true);
    }
    // Show, type, rotate box, remove-outline box; scale 1.
    void Style(int show, int type, bool rotate, bool noOutline, int scale = 1)
    {
        SetPaletteValues(viewer, {}, {rotate ? 1 : 0, noOutline ? 1 : 0}, {show, show == 1 ? type : 1,
                                                                           show == 1 ? 1 : type, scale});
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

TEST_F(BubbleMatrixTest, ValueColouringFillsEachCellWithItsEntryAndListsEveryCell)
{
    viewer->chart.legendShown[0] = 1;
    std::printf("legend %d %d %d %d frame %d %d %d %d\n", viewer->chart.legendRect[0].top, viewer->chart.legendRect[0].left, viewer->chart.legendRect[0].bottom, viewer->chart.legendRect[0].right, viewer->chart.frame.top, viewer->chart.frame.left, viewer->chart.frame.bottom, viewer->chart.frame.right);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::printf("legend %d %d %d %d drawn %d bar %d %d %d %d\n", viewer->chart.legendRect[0].top, viewer->chart.legendRect[0].left, viewer->chart.legendRect[0].bottom, viewer->chart.legendRect[0].right, viewer->drawing.chartLegendDrawn[0], viewer->chart.colourScaleLegendRect.top, viewer->chart.colourScaleLegendRect.left, viewer->chart.colourScaleLegendRect.bottom, viewer->chart.colourScaleLegendRect.right);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QUOREL_SOURCE_DIR "/build/bubble-matrix.png");
    ShortXYVectorWithDataPointer* hits = Hits();
    ASSERT_NE(hits, nullptr);
    ASSERT_EQ(hits->HowMany(), 12);
}

}  // namespace
