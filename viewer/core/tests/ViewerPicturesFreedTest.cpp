// Viewers made and deleted many times over leave nothing behind: the swatch pictures of
// their tool and marker buttons go with the window.
#include "platform/draw/QuickDraw.h"
#include "tests/support/LiveHeapBytes.h"
#include "viewer/core/tests/ViewerDisplayTest.h"

#include <gtest/gtest.h>

namespace {

using ViewerPicturesFreedTest = ViewerDisplayTest;

TEST_F(ViewerPicturesFreedTest, AHundredViewersLeaveNoPicturesBehind)
{
    auto makeAndDelete = [this] {
        int status = 0;
        ViewerInteraction* viewer = MakeHeadlessViewerLayers({source}, &status);
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(status, 1);
        delete viewer;
    };
    // The first viewer warms every cache (fonts, icons, menus).
    makeAndDelete();
    const size_t pictures = LivePictureCount(), bytes = LiveHeapBytes();
    for (int i = 0; i < 100; ++i) makeAndDelete();
    EXPECT_EQ(LivePictureCount(), pictures);
    // What may stay is the records of disposed windows and controls kept a while as
    // tombstones; a viewer's swatch pictures alone are tens of kilobytes.
    if (LiveHeapBytesKnown()) EXPECT_LT(LiveHeapBytes() > bytes ? LiveHeapBytes() - bytes : 0, size_t{100 * 16 * 1024});
}

} // namespace
