// The markers that show a clustering's groups: eight filled shapes, then the same eight
// open, so neighbouring cluster numbers differ in shape and the first ones are solid.
#include "viewer/core/ViewerEditCommands.h"

#include "app/application/ApplicationColourPalettes.h"
#include "app/application/HeadlessApplication.h"

// Indexed by cluster mod 16: 16, 32 … take entry 0. Marker numbers of the shared drawer:
// 50 filled circle, 52 filled square, 54 filled diamond, 55 and 56 filled triangles up and
// down, 57 filled star, 115 filled hexagon, 119 filled pentagon; 1 circle, 3 square, 5
// diamond, 8 and 9 triangles, 10 star, 114 hexagon, 118 pentagon.
const long BXGraphicsViewerWindowState::kClusterMarkerSymbols[16] = {119, 50, 52, 54, 55, 56, 57, 115,
                                                                1,   3,  5,  8,  9,  10, 114, 118};

void ViewerEditCommands::FillInSymbolNumAndColorForClusterNo(long cluster, long* symbol, RGBColor* colour)
{
    const long c = cluster < 0 ? -cluster : cluster;
    if (symbol) *symbol = kClusterMarkerSymbols[c % 16];
    if (!colour) return;
    RGBColor* palette = TheGlobalApplicationClass ? TheApplicationColourPalettes()->GetPointerToViewersMarkerColorPalette() : nullptr;
    *colour = palette ? palette[c % 256] : RGBColor{0, 0, 0};
}
