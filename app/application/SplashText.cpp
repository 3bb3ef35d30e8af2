// The splash screen's progress text.
#include "app/application/SplashText.h"

#include "foundation/platform/DrawingUtilities.h"
#include "platform/draw/Fonts.h"

void DrawSplashProgressText(long x, long y, const char* text)
{
    // The text is UTF-8.
    DrawThemeTextAtPosition(x, y, text, kThemeLabelFont, 0x08000100);
}
