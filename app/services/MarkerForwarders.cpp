// The application's marker drawing services. Drawers never reach the shared marker drawer
// themselves: before drawing markers they hand it, through the application object, the
// drawing's magnification, the port for glyph markers, the Quartz context (or none) and the
// marker opacities. The settings stay in the drawer until the next call.
#include "app/application/ApplicationDrawingResources.h"

#include "foundation/log/ErrorLog.h"
#include "graphics/markers/SymbolMod.h"

namespace {

// The one drawer, or null (logged) before the markers are set up.
SymbolMod* SharedDrawer(SymbolMod** list, const char* code)
{
    SymbolMod* drawer = list ? list[0] : nullptr;
    if (!drawer) SendCharMessage(code);
    return drawer;
}

} // namespace

void ApplicationDrawingResources::SetPortMagnification(double magnification)
{
    if (SymbolMod* drawer = SharedDrawer(TheSymbols, "@ symb mag 1"))
        drawer->SetPortMagnification(magnification / ThePortCorrectionFactor);
}

void ApplicationDrawingResources::SetPortMagnificationToUnity()
{
    if (SymbolMod* drawer = SharedDrawer(TheSymbols, "@ symb mag 2")) drawer->SetPortMagnification(1.0);
}

void ApplicationDrawingResources::ProvideThePortForUnicodeSymbolDrawings(GraphicsPort* port)
{
    if (SymbolMod* drawer = SharedDrawer(TheSymbols, "@ symb port 1")) drawer->ProvideThePortForUnicodeSymbolDrawings(port);
}

void ApplicationDrawingResources::ProvideTheCGRefForSymbolDrawingDrawing(CGContextRef context, int useQuartz)
{
    if (SymbolMod* drawer = SharedDrawer(TheSymbols, "@ symb cg 1"))
        drawer->ProvideTheCGRefForDrawing(useQuartz ? context : nullptr);
}

void ApplicationDrawingResources::ProvideTheOpaquenessForSymbols(float colouredOpacity, float whiteOpacity, int apply)
{
    SymbolMod* drawer = SharedDrawer(TheSymbols, "@ symb opq 1");
    if (!drawer || !apply) return;
    drawer->SetWhiteFillOpaqueness(whiteOpacity);
    drawer->SetColouredFillAndOutlineOpaqueness(colouredOpacity);
}
