// The markers that show a clustering's groups: eight filled shapes, then the same eight
// open, so neighbouring cluster numbers differ in shape and the first ones are solid; and
// sixteen distinct colours.
#include "viewer/core/ViewerEditCommands.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"

// Indexed by cluster mod 16: 16, 32 … take entry 0. Marker numbers of the shared drawer:
// 50 filled circle, 52 filled square, 54 filled diamond, 55 and 56 filled triangles up and
// down, 57 filled star, 115 filled hexagon, 119 filled pentagon; 1 circle, 3 square, 5
// diamond, 8 and 9 triangles, 10 star, 114 hexagon, 118 pentagon.
const long BXGraphicsViewerWindowState::kClusterMarkerSymbols[16] = {119, 50, 52, 54, 55, 56, 57, 115,
                                                                1,   3,  5,  8,  9,  10, 114, 118};

// The default colours kept for clusters, in their order there: cluster 1 red, 2 green, 3 blue,
// then tan, four pinks and reds, the seven strong cluster colours, and yellow for 16, 32 ….
const int BXGraphicsViewerWindowState::kClusterColourIndices[16] = {2,  4,  5,  9,  20, 21, 22, 23,
                                                                    24, 27, 28, 29, 30, 31, 32, 33};

void ViewerEditCommands::FillInSymbolNumAndColorForClusterNo(long cluster, long* symbol, RGBColor* colour)
{
    const long c = cluster < 0 ? -cluster : cluster;
    if (symbol) *symbol = kClusterMarkerSymbols[c % 16];
    if (!colour) return;
    // A fixed table, not the marker palette: that one starts with black and nineteen greys,
    // so neighbouring clusters would be told apart by shade alone.
    const RGBColor* fixed = TheGlobalApplicationClass
                                ? TheApplicationDrawingResources()->GetDefaultColor(kClusterColourIndices[(c % 256) % 16])
                                : nullptr;
    *colour = fixed ? *fixed : RGBColor{0, 0, 0};
}
