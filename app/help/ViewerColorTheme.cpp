// The colour theme of the viewer being drawn: its marker colours go to the shared marker
// drawer for the length of one drawing pass, and the defaults come back after it.
#include "app/application/ApplicationColourThemes.h"

#include "graphics/markers/SymbolMod.h"
#include "prefs/themes/ColorThemes.h"

namespace {

// The theme's slots that colour markers: their outline, and their second (fill) colour.
constexpr int kSymbolOutlineSlot = 14;
constexpr int kSecondSymbolSlot = 15;

} // namespace

void ApplicationColourThemes::SetTheViewerWhichDrawsActiveColorTheme(int theme)
{
    TheColorThemeInUse = theme;
    ViewerColorThemeRecord* record = theme == -1 ? nullptr : GetPointerToColorThemeNo(theme);
    SymbolMod* drawer = TheSymbols ? TheSymbols[0] : nullptr;
    if (!record) {
        TheColorThemeInUse = -1;
        if (drawer) {
            RGBColor white = {0xFFFF, 0xFFFF, 0xFFFF};
            drawer->SetSymbolModBlackColor(&TheBlackColor);
            drawer->SetSymbolModWhiteColor(&white);
        }
        return;
    }
    if (!drawer) return;
    if (record->switches[kSymbolOutlineSlot]) drawer->SetSymbolModBlackColor(&record->colours[kSymbolOutlineSlot]);
    if (record->switches[kSecondSymbolSlot]) drawer->SetSymbolModWhiteColor(&record->colours[kSecondSymbolSlot]);
}

int ApplicationColourThemes::IfColorThemeIsActiveAndDefineSymbolOutlineThenPatchTheProvidedColorWithSymbolOutlineColor(
    RGBColor* colour)
{
    ViewerColorThemeRecord* record = TheColorThemeInUse == -1 ? nullptr : GetPointerToColorThemeNo(TheColorThemeInUse);
    if (!record) return 0;
    if (record->switches[kSymbolOutlineSlot] && colour) *colour = record->colours[kSymbolOutlineSlot];
    return 1;
}
