// Viewers opened and closed all day: two hundred viewers over one worksheet, each drawing a
// scatter and deleted, leave the heap as they found it but for the platform's records of
// disposed controls (the leak check at exit sees what is lost; the live heap's size sees
// what is kept reachable and never used again).
#include "viewer/core/ViewerInteraction.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/collections/NamedObjectList.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>
#include <cstdio>

#include "platform/core/AddressSanitizer.h"
#if QUOREL_ADDRESS_SANITIZER
// The sanitizer's allocator counts what is allocated; its header is not always installed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The bytes the program holds allocated now.
size_t LiveHeapBytes()
{
#if QUOREL_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class ViewerLifetimeTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        menutest::LoadTheFixedMenus();
        ASSERT_EQ(app->SetupTheSymbols(), 1);
        source = new HeadlessWorksheet("Squares", SquaresColumns(50));
    }
    void TearDown() override
    {
        delete source;
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }
    // One viewer made, its scatter drawn on screen, and deleted.
    void OpenDrawAndClose()
    {
        int status = 0;
        ViewerInteraction* viewer = MakeHeadlessViewerLayers({source}, &status, 700, 600);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1);
        SetChartTypeThroughGridCell(viewer, 0, 1);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetVariablePicks(viewer, 0, 1);
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        delete viewer;
    }
    HeadlessWorksheet* source = nullptr;
};

TEST_F(ViewerLifetimeTest, TwoHundredViewersMadeAndDeletedKeepOnlyTheRecordsOfTheirDisposedControls)
{
    // The first viewers fill the caches every later one shares (fonts, icons, menus).
    for (int i = 0; i < 20; i++) OpenDrawAndClose();
    const size_t before = LiveHeapBytes();
    for (int i = 0; i < 200; i++) OpenDrawAndClose();
    const size_t after = LiveHeapBytes();
    const long grown = static_cast<long>(after) - static_cast<long>(before);
    std::printf("live heap %zu before, %zu after 200 viewers: %ld bytes a viewer\n", before, after, grown / 200);
    // What stays is the platform's emptied record of each disposed control (about 31 KB
    // for a viewer's controls), kept so that a stale reference is never answered by a new
    // control; the swatch and marker pictures of the viewer's buttons (another 37 KB) no
    // longer stay. A viewer that kept any more of itself would pass this bound within the
    // two hundred.
    EXPECT_LT(grown, 200L * 36 * 1024) << grown / 200 << " bytes kept for each viewer";
}

// The 3-D axis settings a chart keeps per variable go with the viewer: the loaded chart's
// when it is the only one, and the stored chart's and the loaded one's of a two-chart page
// (the leak check at exit sees a store left behind).
TEST_F(ViewerLifetimeTest, AClosedViewerFreesTheThreeDAxisStoresOfItsCharts)
{
    ThreeDAxisProperty axes{};
    SetThreeDAxisPropertyFactoryValues(&axes, RGBColor{0, 0, 0});
    const auto keepAStore = [&](ViewerInteraction* viewer) {
        SetChartTypeByID(viewer, bx3DHistogramID);  // the 3-D histogram keeps its settings under a fixed key
        ASSERT_EQ(viewer->ExtraxtVariableSpecificsFrom3DAxisProperty(&axes), 1);
        ASSERT_NE(viewer->mirrors.variableProperties, nullptr);
        EXPECT_EQ(viewer->mirrors.variableProperties->Howmany(), 1);
    };
    for (const int charts : {1, 2}) {
        SCOPED_TRACE(charts);
        int status = 0;
        ViewerInteraction* viewer = MakeHeadlessViewerLayers({source}, &status, 700, 600);
        ASSERT_NE(viewer, nullptr);
        keepAStore(viewer);
        if (charts == 2) {
            SearchableBxNamedObjectList* first = viewer->mirrors.variableProperties;
            viewer->CreateNewChartUsingAcivePipelineAndNewChartAttributes();
            ASSERT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 2);
            EXPECT_EQ(viewer->mirrors.variableProperties, nullptr);
            EXPECT_EQ(viewer->GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(0)->GetChartSpecificVariableProperties(),
                      first);
            keepAStore(viewer);
        }
        delete viewer;
    }
}

} // namespace
