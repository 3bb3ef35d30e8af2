// Marker services the worksheet model calls before the markers themselves exist. Each
// answers the neutral value and logs once.
#include "graphics/markers/SymbolSizeScale.h"

#include "foundation/log/ErrorLog.h"

double GetSymbolSizeScaleForAGivenSymbolNumber(int)
{
    static int logged = 0;
    if (!logged) {
        logged = 1;
        SendCharMessage("stub: GetSymbolSizeScaleForAGivenSymbolNumber answers 1.0");
    }
    return 1.0;
}
