// Worksheet and database windows made and deleted many times over leave nothing behind:
// the swatch pictures of their colour and marker buttons go with the window.
#include "platform/draw/QuickDraw.h"
#include "tests/support/LiveHeapBytes.h"
#include "worksheet/database/BXDataBaseWindow.h"
#include "worksheet/testing/WorksheetWindowTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// What a hundred windows may leave, after a first one has warmed every cache: the records
// of disposed windows and controls kept a while as tombstones, and no swatch picture (a
// window's swatches alone are tens of kilobytes).
constexpr size_t kBytesLeftByAHundredWindows = 100 * 16 * 1024;

struct Left {
    size_t pictures = 0;
    size_t bytes = 0;
};

Left LeftByAHundredWindows(const std::function<void()>& makeAndDelete)
{
    makeAndDelete();
    const size_t pictures = LivePictureCount(), bytes = LiveHeapBytes();
    for (int i = 0; i < 100; ++i) makeAndDelete();
    return Left{LivePictureCount() - pictures, LiveHeapBytes() > bytes ? LiveHeapBytes() - bytes : 0};
}

using WindowPicturesFreedTest = WorksheetWindowTest;

TEST_F(WindowPicturesFreedTest, AHundredWorksheetAndDatabaseWindowsLeaveNoPicturesBehind)
{
    const Left worksheets = LeftByAHundredWindows([] {
        char name[] = "Sheet";
        int status = 1;
        auto window = std::make_unique<OpenTableWindow>(name, MakeSheet(3, 4), &status);
        EXPECT_EQ(status, 1);
    });
    EXPECT_EQ(worksheets.pictures, 0u);
    const Left databases = LeftByAHundredWindows([] {
        char name[] = "Survey.db";
        int status = 1;
        auto window = std::make_unique<BXDataBaseWindow>(name, nullptr, &status);
        EXPECT_EQ(status, 1);
    });
    EXPECT_EQ(databases.pictures, 0u);
    if (LiveHeapBytesKnown()) {
        EXPECT_LT(worksheets.bytes, kBytesLeftByAHundredWindows);
        EXPECT_LT(databases.bytes, kBytesLeftByAHundredWindows);
    }
}

} // namespace
