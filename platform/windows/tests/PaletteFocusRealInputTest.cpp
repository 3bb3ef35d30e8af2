// The keyboard focus on a display when a floating palette is brought forward by the program:
// the palette comes to the front of its layer and the document in front keeps the keys, as
// a viewer needs when it shows its layers palette again on coming back to the front. The
// suite follows the server's focus, so it runs on its own.
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

namespace {

class PaletteFocusRealInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
    }
    void TearDown() override { ResetPlatformForTest(); }

    static WindowRef Shown(WindowClass kind, Rect frame)
    {
        WindowRef w = nullptr;
        if (CreateNewWindow(kind, kWindowStandardHandlerAttribute, &frame, &w) != noErr) return nullptr;
        ShowWindow(w);
        PumpUntil([](void* p) { return gtk_widget_get_mapped(GetWindowControlLayer(static_cast<WindowRef>(p))) != 0; }, w,
                  3000);
        return w;
    }

    static GtkWindow* Toplevel(WindowRef w) { return GTK_WINDOW(gtk_widget_get_toplevel(GetWindowControlLayer(w))); }

    static bool HasTheKeys(WindowRef w) { return gtk_window_has_toplevel_focus(Toplevel(w)) != 0; }
};

// Selecting a palette, and bringing it to the front, leave the keys with the document; the
// document selected again has them, and the palette stays shown above it.
TEST_F(PaletteFocusRealInputTest, APaletteBroughtForwardLeavesTheKeysWithTheDocument)
{
    WindowRef document = Shown(kDocumentWindowClass, Rect{100, 100, 500, 700});
    ASSERT_NE(document, nullptr);
    SelectWindow(document);
    PumpUntil([](void* p) { return HasTheKeys(static_cast<WindowRef>(p)); }, document, 3000);
    ASSERT_TRUE(HasTheKeys(document)) << "the document never had the focus";

    WindowRef palette = Shown(kFloatingWindowClass, Rect{150, 150, 300, 400});
    ASSERT_NE(palette, nullptr);
    // A palette the window manager focused as it mapped it is not what is tested here.
    SelectWindow(document);
    PumpUntil([](void* p) { return HasTheKeys(static_cast<WindowRef>(p)); }, document, 3000);
    ASSERT_TRUE(HasTheKeys(document));

    for (auto bringForward : {&SelectWindow, &BringToFront}) {
        bringForward(palette);
        // Give a focus change time to arrive.
        PumpFor(500);
        EXPECT_TRUE(HasTheKeys(document)) << "the palette took the keys";
        EXPECT_FALSE(HasTheKeys(palette));
        EXPECT_TRUE(IsWindowVisible(palette));
        EXPECT_EQ(FrontNonFloatingWindow(), document);
    }
    DisposeWindow(palette);
    DisposeWindow(document);
}

}  // namespace
