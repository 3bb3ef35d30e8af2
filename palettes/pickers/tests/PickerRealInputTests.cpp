// The pickers on the virtual X server: a colour picker picked by a real click (the press
// and the release reach its loop through the server as a user's would), and every picker
// as the screen shows it, with its controls. Run on its own (the suite's name ends in
// "RealInputTest").
#include "palettes/pickers/ColorPaletteSelection.h"
#include "palettes/pickers/MarkerPaletteSelection.h"
#include "palettes/pickers/PatternPaletteSelection.h"
#include "palettes/pickers/tests/PickerRealInputFixture.h"

#include "app/application/ApplicationUserData.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "platform/events/Timers.h"
#include "platform/testing/SettledLoop.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/GuardedModalLoop.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

namespace {

class PickerRealInputTest : public PickerRealInputFixture {
protected:
    // The picker drawn and shown as the screen has it, saved as PNG for the developer to
    // look at; null when the server gives no pixels.
    static GdkPixbuf* ShownPixels(BaseWindow* picker, const char* path)
    {
        if (!PumpUntil(Shown, picker->GetWindowPtr(), 3000)) return nullptr;
        SetPort(picker->GetBaseWindowPort());
        picker->Draw();
        PumpUntilSettled();
        GdkWindow* window = gtk_widget_get_window(GetWindowGtkWindow(picker->GetWindowPtr()));
        if (!window) return nullptr;
        GdkPixbuf* pixels =
            gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window), gdk_window_get_height(window));
        if (pixels) gdk_pixbuf_save(pixels, path, "png", nullptr, nullptr);
        return pixels;
    }
    // A pixel of a screen picture as red, green and blue, 0 to 255 each.
    static void PixelAt(GdkPixbuf* pixels, int h, int v, int rgb[3])
    {
        const guchar* p = gdk_pixbuf_get_pixels(pixels) + v * gdk_pixbuf_get_rowstride(pixels) +
                          h * gdk_pixbuf_get_n_channels(pixels);
        for (int i = 0; i < 3; ++i) rgb[i] = p[i];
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
    RunTheModalLoopGuarded(&picker, 5.0);
    EXPECT_EQ(picker.GetSelectedColorNum(), 4 * 16 + 9);
}

TEST_F(PickerRealInputTest, EachPickerOnTheScreenWithItsControls)
{
    ASSERT_EQ(TheApplicationUserData()->SetupTheSymbols(), 1);
    CGpatternDefinitionRepository repository;
    CGpatternDefinitionRepository* saved = TheGlobalCGpatternDefinitionRepository;
    TheGlobalCGpatternDefinitionRepository = &repository;
    ASSERT_GT(LoadTheQuartzPatternDefinitions(&repository), 0);
    RGBColor table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = RGBColor{static_cast<uint16_t>((i % 16) * 4369), static_cast<uint16_t>((i / 16) * 4369),
                            static_cast<uint16_t>(65535 - i * 257)};
    const Point where{150, 200};
    int rgb[3];
    for (long purpose : {0L, 3L}) {
        long status = 17;
        ColorPaletteSelection picker(purpose, where, table, &status);
        ASSERT_EQ(status, 1);
        GdkPixbuf* pixels = ShownPixels(&picker, purpose ? "screen_colour_picker_tall.png" : "screen_colour_picker.png");
        ASSERT_TRUE(pixels);
        EXPECT_EQ(gdk_pixbuf_get_height(pixels), purpose ? 362 : 284);
        PixelAt(pixels, 8 + 16 * 5 + 7, 8 + 16 * 2 + 7, rgb);  // swatch 37
        EXPECT_EQ(rgb[2], table[37].blue >> 8);
        g_object_unref(pixels);
    }
    for (long number : {12L, 1012L}) {
        long status = number;
        MarkerPaletteSelection picker(where, &status);
        ASSERT_EQ(status, 1);
        GdkPixbuf* pixels =
            ShownPixels(&picker, number < 1000 ? "screen_marker_picker_symbols.png" : "screen_marker_picker_glyphs.png");
        ASSERT_TRUE(pixels);
        EXPECT_EQ(gdk_pixbuf_get_width(pixels), 318);
        PixelAt(pixels, 6 + 19 * 12, 6 + 5, rgb);  // the selected cell's ring
        EXPECT_EQ(rgb[0] + rgb[1] + rgb[2], 0);
        g_object_unref(pixels);
    }
    {
        long status = ~5L;
        RGBColor blue{0, 0, 50000};
        PatternPaletteSelection picker(where, &status, &blue);
        ASSERT_EQ(status, 1);
        GdkPixbuf* pixels = ShownPixels(&picker, "screen_pattern_picker_quartz.png");
        ASSERT_TRUE(pixels);
        EXPECT_EQ(gdk_pixbuf_get_height(pixels), 367);
        // The colour button shows its swatch of the pattern colour.
        Rect button;
        GetControlBounds(picker.GetColorButton(), &button);
        PixelAt(pixels, button.left + 4 + 12, (button.top + button.bottom) / 2, rgb);
        EXPECT_EQ(rgb[0], 0);
        EXPECT_EQ(rgb[2], 50000 >> 8);
        g_object_unref(pixels);
    }
    TheGlobalCGpatternDefinitionRepository = saved;
}

} // namespace
