// Services of the preferences and palettes that are not built yet; each answers its
// neutral value and logs once.
#include "app/application/GlobalApplicationClass.h"

#include "foundation/log/ErrorLog.h"

int GlobalApplicationClass::FindBestMatchInWSTablesMarkerColorPalette(RGBColor*)
{
    static int logged = 0;
    if (!logged) {
        logged = 1;
        SendCharMessage("stub: FindBestMatchInWSTablesMarkerColorPalette");
    }
    return 0;
}
