// Help tags shown from the tables and from string objects, and the theme-button table.
#include "foundation/globals/GlobalFlags.h"
#include "foundation/platform/HelpTags.h"
#include "foundation/platform/StringTables.h"
#include "foundation/platform/ThemeButtons.h"
#include "foundation/platform/tests/TextPort.h"
#include "platform/appearance/Appearance.h"
#include "platform/draw/QuickDraw.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// ---- help tags

TEST(HelpTagsTest, ShowsTableTextsAndStringTagsWholeAndHides)
{
    TextPort port;
    Rect hot{10, 10, 30, 60};
    // Entry 53 shows as a single blank, and a tag with only a blank still counts as displayed.
    ASSERT_EQ(DisplayTheHelpTag(53, &hot), noErr);
    std::string text;
    ASSERT_TRUE(GetDisplayedHelpTag(nullptr, &text));
    EXPECT_EQ(text, " ");

    ASSERT_EQ(DisplayTheHelpTag(4, &hot), noErr);
    ASSERT_TRUE(GetDisplayedHelpTag(nullptr, &text));
    EXPECT_EQ(text, THEINTERNATIONALLANGUAGEHELPSTRINGMINIMUM[4]);
    EXPECT_NE(text.find("\xE2\x80\x93"), std::string::npos);  // the en dash shown as UTF-8

    // 243 bytes whose last three differ from the rest, so a text cut short anywhere would fail the
    // comparison.
    std::string longest(243, 'x');
    longest.replace(240, 3, "end");
    CFStringRef s = PlatformCFStringCreateWithUTF8(longest);
    ASSERT_EQ(DisplayTheCFStringTag(s, &hot), noErr);
    ASSERT_TRUE(GetDisplayedHelpTag(nullptr, &text));
    EXPECT_EQ(text, longest);
    CFRelease(s);

    EXPECT_EQ(HideTheHelpTag(), noErr);
    // After hiding, the look-up has to answer false, not hand back the last text.
    EXPECT_FALSE(GetDisplayedHelpTag(nullptr, &text));
}

TEST(ThemeButtonsTest, CodesMapToThemeKindsValuesAndAdornments)
{
    uint16_t kind, value, adornment;
    TheGlobalApplicationFlags->aquaMenuLayout = 1;
    // With the Aqua layout type 2 keeps its own entry, the small check box. Value 2 is "mixed" and
    // adornment 4 is the last in its table.
    ASSERT_TRUE(MapOSButton(2, 2, 4, &kind, &value, &adornment));
    EXPECT_EQ(kind, kThemeSmallCheckBox);
    EXPECT_EQ(value, kThemeButtonMixed);
    EXPECT_EQ(adornment, kThemeAdornmentDrawIndicatorOnly);
    TheGlobalApplicationFlags->aquaMenuLayout = 0;
    // Without that layout the same type becomes the normal check box. Adornment 9 lies past the
    // table and falls back to none without failing the call.
    ASSERT_TRUE(MapOSButton(2, 1, 9, &kind, &value, &adornment));
    EXPECT_EQ(kind, kThemeCheckBox);
    EXPECT_EQ(value, kThemeButtonOff);
    EXPECT_EQ(adornment, kThemeAdornmentNone);
    TheGlobalApplicationFlags->aquaMenuLayout = 1;
    // 16 is the first type past the table, so the whole call is refused.
    EXPECT_FALSE(MapOSButton(16, 0, 0, &kind, &value, &adornment));
}

TEST(ThemeButtonsTest, NumberedButtonsDrawIntoThePort)
{
    TextPort port;
    Rect r{10, 10, 40, 120};
    DrawOSButtonWithRightInt(&r, 0, kThemeStateActive, 0, 0, 42);
    DrawOSButtonWithCenteredInt(&r, 14, kThemeStateActive, 1, 1, -7);
    // Type 7 returns at once in the transition call, so this adds nothing to the picture.
    DrawOSButtonWithTransition(&r, 7, 0, 0, 0, kThemeStateActive, 0, 0);
    // Something was drawn inside the button.
    PixMapHandle map = GetGWorldPixMap(port.world());
    const uint8_t* base = (const uint8_t*)GetPixBaseAddr(map);
    int32_t rowBytes = GetPixRowBytes(map);
    bool drawn = false;
    // Rows 10 to 39 and columns 10 to 119 are exactly the button's rectangle. Each pixel takes
    // four bytes, and the search stops at the first one whose fourth byte is not zero.
    for (int y = 10; y < 40 && !drawn; ++y)
        for (int x = 10; x < 120 && !drawn; ++x) drawn = base[y * rowBytes + x * 4 + 3] != 0;
    EXPECT_TRUE(drawn);
}

}  // namespace
