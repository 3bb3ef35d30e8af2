/*
 * Translates the application's small button codes into the theme's own kinds, values and
 * adornments and draws the buttons with them. MapOSButton is the one place that does the
 * translation, and it reads the aquaMenuLayout flag at each call, so a change of layout shows at
 * the next draw. The numbered buttons go through DrawOSButton first and lay their text on top
 * afterwards, so that order has to stay. Setting the cursor stands apart from all this and shares
 * no state with it.
 */
#include "foundation/platform/ThemeButtons.h"

#include "foundation/globals/GlobalFlags.h"
#include "platform/appearance/Appearance.h"

// ---- theme buttons

static const uint16_t kButtonKinds[16] = {0, 19, 13, 1, 14, 2, 4, 23, 24, 5, 6, 11, 7, 8, 3, 9};

int MapOSButton(ButtonType type, ButtonValue value, ButtonAdornment adornment, uint16_t* kind, uint16_t* themeValue,
                uint16_t* themeAdornment)
{
    // Keeps the index inside the sixteen entries of kButtonKinds. On 0 none of the outputs has
    // been written, so a caller must not read them.
    if (type < 0 || type > 15) return 0;
    // Without the Aqua layout type 2 takes the entry of type 3, so the kind is 1 instead of 13.
    if (type == 2 && !TheGlobalApplicationFlags->aquaMenuLayout) type = 3;
    static const uint16_t values[6] = {kThemeButtonOn, kThemeButtonOff, kThemeButtonMixed,
                                       kThemeButtonOff, kThemeButtonOn, kThemeButtonMixed};
    static const uint16_t adornments[5] = {kThemeAdornmentNone, kThemeAdornmentDefault, kThemeAdornmentFocus,
                                           kThemeAdornmentRightToLeft, kThemeAdornmentDrawIndicatorOnly};
    if (kind) *kind = kButtonKinds[type];
    // An unknown value is not refused as an unknown type is: value 9, for example, becomes "off"
    // and the call still answers 1.
    if (themeValue) *themeValue = (value >= 0 && value <= 5) ? values[value] : (uint16_t)kThemeButtonOff;
    if (themeAdornment) *themeAdornment = (adornment >= 0 && adornment <= 4) ? adornments[adornment] : (uint16_t)kThemeAdornmentNone;
    return 1;
}

void DrawOSButton(Rect* bounds, ButtonType type, unsigned long state, ButtonValue value, ButtonAdornment adornment)
{
    uint16_t kind, v, a;
    if (!bounds || !MapOSButton(type, value, adornment, &kind, &v, &a)) return;
    ThemeButtonDrawInfo info{(ThemeDrawState)state, v, a};
    DrawThemeButton(bounds, kind, &info, nullptr, nullptr, nullptr, 0);
}

void DrawOSButtonWithTransition(Rect* bounds, ButtonType type, unsigned long previousState, ButtonValue previousValue,
                                ButtonAdornment previousAdornment, unsigned long state, ButtonValue value,
                                ButtonAdornment adornment)
{
    if (type == 7 || type == 8) return;
    uint16_t kind, v, a, pk, pv, pa;
    if (!bounds || !MapOSButton(type, value, adornment, &kind, &v, &a)) return;
    // The answer needs no check: only the type can make the mapping fail, and the same type has
    // just passed.
    MapOSButton(type, previousValue, previousAdornment, &pk, &pv, &pa);
    ThemeButtonDrawInfo info{(ThemeDrawState)state, v, a};
    ThemeButtonDrawInfo previous{(ThemeDrawState)previousState, pv, pa};
    // Type 1 is drawn without a previous look, whatever the caller gave.
    DrawThemeButton(bounds, kind, &info, type == 1 ? nullptr : &previous, nullptr, nullptr, 0);
}

void BxSetTheCursor(CursorType cursor)
{
    CursHandle h = GetCursor(cursor);
    if (h && *h) SetCursor(*h);
}


#include "platform/draw/Fonts.h"

#include <string>

static void DrawButtonNumber(Rect* bounds, ButtonType type, unsigned long state, ButtonValue value,
                             ButtonAdornment adornment, long n, bool right)
{
    DrawOSButton(bounds, type, state, value, adornment);
    if (!bounds) return;
    CFStringRef text = PlatformCFStringCreateWithUTF8(std::to_string(n));
    if (!text) return;
    Point size{0, 0};
    int16_t baseline = 0;
    GetThemeTextDimensions(text, kThemeSmallSystemFont, kThemeStateActive, false, &size, &baseline);
    Rect box = *bounds;
    if (right) box.right -= 4;
    // Only the top edge moves, by half the spare height: a button 30 high with text 12 high starts
    // the text 9 pixels down. The work is done on a copy, so the caller's rectangle keeps its
    // values.
    box.top += (int32_t)(((bounds->bottom - bounds->top) - size.v) / 2);
    DrawThemeTextBox(text, kThemeSmallSystemFont, kThemeStateActive, false, &box, right ? teFlushRight : teCenter,
                     nullptr);
    CFRelease(text);
}

void DrawOSButtonWithRightInt(Rect* bounds, ButtonType type, unsigned long state, ButtonValue value,
                              ButtonAdornment adornment, long n)
{
    DrawButtonNumber(bounds, type, state, value, adornment, n, true);
}

void DrawOSButtonWithCenteredInt(Rect* bounds, ButtonType type, unsigned long state, ButtonValue value,
                                 ButtonAdornment adornment, long n)
{
    DrawButtonNumber(bounds, type, state, value, adornment, n, false);
}
