// Viewers made and deleted many times over leave nothing behind: the swatch pictures of
// their tool and marker buttons go with the window.
#include "tests/support/LiveHeapBytes.h"
#include "viewer/core/tests/ViewerDisplayTest.h"

#include <gtest/gtest.h>

namespace {

using ViewerPicturesFreedTest = ViewerDisplayTest;

TEST_F(ViewerPicturesFreedTest, AHundredViewersLeaveNoPicturesBehind)
{
    if (!LiveHeapBytesKnown()) GTEST_SKIP() << "no allocation count without the address sanitizer";
    auto makeAndDelete = [this] {
        int status = 0;
        BXGraphicsViewerWindow* viewer = MakeHeadlessViewer({source}, &status);
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(status, 1);
        delete viewer;
    };
    // The first viewer warms every cache (fonts, icons, menus).
    makeAndDelete();
    const size_t before = LiveHeapBytes();
    for (int i = 0; i < 100; ++i) makeAndDelete();
    const size_t after = LiveHeapBytes();
    // A viewer's swatch pictures alone are tens of kilobytes.
    EXPECT_LT(after > before ? after - before : 0, size_t{100 * 1024}) << ReadLog();
}

} // namespace
