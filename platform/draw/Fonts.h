#pragma once
// The font registry: QuickDraw family numbers for the installed families (0 system,
// 1 application, then the families Pango lists together with the document font names the
// fontconfig file maps, in sorted order), the Font Manager calls over it, and theme text.
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/draw/QuickDraw.h"

#include <string>

typedef int16_t FMFontFamily;
typedef uint16_t ThemeFontID;
typedef uint32_t ThemeDrawState;
typedef int16_t TruncCode;

enum : ThemeFontID {
    kThemeSystemFont = 0,
    kThemeSmallSystemFont = 1,
    kThemeSmallEmphasizedSystemFont = 2,
    kThemeViewsFont = 3,
    kThemeApplicationFont = 5,
    kThemeLabelFont = 6,
};
enum : ThemeDrawState { kThemeStateInactive = 0, kThemeStateActive = 1, kThemeStatePressed = 2 };
enum : TruncCode { truncEnd = 0, truncMiddle = 0x4000 };
enum : int16_t { teFlushDefault = 0, teCenter = 1, teFlushRight = -1, teFlushLeft = -2 };

void GetFNum(ConstStr255Param name, int16_t* familyID);
void GetFontName(int16_t familyID, Str255 name);
FMFontFamily FMGetFontFamilyFromName(ConstStr255Param name);  // kInvalidFontFamily (-1) when unknown
OSStatus FMGetFontFamilyName(FMFontFamily family, Str255 name);
enum : FMFontFamily { kInvalidFontFamily = -1 };
enum : OSStatus { kFMInvalidFontFamilyErr = -985 };

// Our own forms of the registry (UTF-8 names).
std::string FontFamilyNameForNumber(int16_t familyID);   // system family for unknown numbers
int16_t FontNumberForFamilyName(const char* name);        // -1 when unknown
int FontRegistryCount();
// Font descriptions are cached by family, face and size; the text benchmark measures both ways.
// The switch also turns off every other kept text measure.
void SetFontDescriptionCacheEnabled(bool enabled);
bool FontDescriptionCacheEnabled();

// Theme fonts: family from the GTK settings (the system family headless); sizes 13, 11,
// 11 bold, 12, 12, 10.
OSStatus GetThemeFont(ThemeFontID fontID, ScriptCode script, Str255 outFontName, int16_t* outFontSize, Style* outStyle);
// Draws in the Quartz context when one is given (its user space as the caller set it, y down
// as the callers flip it), else in the current port.
OSStatus DrawThemeTextBox(CFStringRef text, ThemeFontID fontID, ThemeDrawState state, Boolean wrapToWidth, const Rect* bounds, int16_t just, CGContextRef context);
OSStatus GetThemeTextDimensions(CFStringRef text, ThemeFontID fontID, ThemeDrawState state, Boolean wrapToWidth, Point* ioBounds, int16_t* outBaseline);
OSStatus TruncateThemeText(CFMutableStringRef text, ThemeFontID fontID, ThemeDrawState state, int16_t pixelWidthLimit, TruncCode truncWhere, Boolean* truncated);
