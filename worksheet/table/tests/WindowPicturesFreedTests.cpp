// Worksheet and database windows made and deleted many times over leave nothing behind:
// the swatch pictures of their colour and marker buttons go with the window.
#include "tests/support/LiveHeapBytes.h"
#include "worksheet/database/BXDataBaseWindow.h"
#include "worksheet/testing/WorksheetWindowTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// What each further window leaves, on average, after a first one has warmed every cache:
// a window's swatch pictures alone are tens of kilobytes.
constexpr size_t kBytesLeftPerWindow = 1024;

size_t BytesLeftByWindows(int count, const std::function<void()>& makeAndDelete)
{
    makeAndDelete();
    const size_t before = LiveHeapBytes();
    for (int i = 0; i < count; ++i) makeAndDelete();
    const size_t after = LiveHeapBytes();
    return after > before ? after - before : 0;
}

using WindowPicturesFreedTest = WorksheetWindowTest;

TEST_F(WindowPicturesFreedTest, AHundredWorksheetAndDatabaseWindowsLeaveNoPicturesBehind)
{
    if (!LiveHeapBytesKnown()) GTEST_SKIP() << "no allocation count without the address sanitizer";
    const size_t worksheets = BytesLeftByWindows(100, [] {
        char name[] = "Sheet";
        int status = 1;
        auto window = std::make_unique<OpenTableWindow>(name, MakeSheet(3, 4), &status);
        EXPECT_EQ(status, 1);
    });
    EXPECT_LT(worksheets, 100 * kBytesLeftPerWindow) << ReadLog();
    const size_t databases = BytesLeftByWindows(100, [] {
        char name[] = "Survey.db";
        int status = 1;
        auto window = std::make_unique<BXDataBaseWindow>(name, nullptr, &status);
        EXPECT_EQ(status, 1);
    });
    EXPECT_LT(databases, 100 * kBytesLeftPerWindow) << ReadLog();
}

} // namespace
