// A colour picker on the virtual X server picked by a real click: the press and the
// release reach its loop through the server as a user's would. Run on its own (the suite's
// name ends in "RealInputTest").
#include "palettes/pickers/ColorPaletteSelection.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/events/Timers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

namespace {

class PickerRealInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        if (TheGlobalApplicationClass) DisposeTheHeadlessApplicationObject();
        ResetPlatformForTest();
    }
    static bool Shown(void* w)
    {
        GtkWidget* gw = GetWindowGtkWindow(static_cast<WindowRef>(w));
        return gw && gtk_widget_get_mapped(gw);
    }
};

TEST_F(PickerRealInputTest, ARealClickOnASwatchPicksIt)
{
    RGBColor table[256];
    for (int i = 0; i < 256; ++i) table[i] = RGBColor{static_cast<uint16_t>(i * 257), 0, 0};
    long status = 0;
    ColorPaletteSelection picker(0, Point{200, 300}, table, &status);
    ASSERT_EQ(status, 1);
    ASSERT_TRUE(PumpUntil(Shown, picker.GetWindowPtr(), 3000));
    PumpFor(100);
    EventRecord drop;
    while (GetNextEvent(everyEvent & ~updateMask, &drop)) {}
    ASSERT_TRUE(SimulateRealClick(picker.GetWindowPtr(), Point{8 + 16 * 4 + 7, 8 + 16 * 9 + 7}, 1, 0));  // row 4, column 9
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(
        GetMainEventLoop(), 5.0, 0, [](EventLoopTimerRef, void* p) { static_cast<BaseWindow*>(p)->EndModalLoop(); },
        &picker, &timer);
    picker.ModalMainEventLoop();
    RemoveEventLoopTimer(timer);
    EXPECT_EQ(picker.GetSelectedColorNum(), 4 * 16 + 9);
}

} // namespace
