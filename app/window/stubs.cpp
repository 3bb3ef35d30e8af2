// Window services whose own subsystems come later (the palette tab strips): each answers
// its neutral value and logs once.
#include "app/window/PaletteTabControls.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* text)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage(text);
}
} // namespace

// No tab is drawn and none is hit, so a picker stays on the tab it opened with.
void DrawBrennixPalletteBottomTabControl(ControlRef, long*, long, char**, long)
{
    static int logged = 0;
    LogOnce(&logged, "stub: DrawBrennixPalletteBottomTabControl");
}

long HitInBrennixPalletteBottomTabControl(ControlRef, Point*, char**, long)
{
    static int logged = 0;
    LogOnce(&logged, "stub: HitInBrennixPalletteBottomTabControl");
    return 0;
}

long HitInBrennixPalletteBottomTabControlAction(ControlRef, short, long*, long* chosen)
{
    static int logged = 0;
    LogOnce(&logged, "stub: HitInBrennixPalletteBottomTabControlAction");
    if (chosen) *chosen = 0;
    return 0;
}
