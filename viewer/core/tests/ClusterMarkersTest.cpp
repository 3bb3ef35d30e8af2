// The viewer's cluster markers: the symbol by cluster mod 16 and the marker palette's colour
// by cluster mod 256, for 1, 16, 17, 256 and 257.
#include "app/application/ApplicationColourPalettes.h"
#include "viewer/core/tests/BareViewerLayersTest.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using ClusterMarkersTest = BareViewerLayersTest;

TEST_F(ClusterMarkersTest, SymbolsRepeatEvery16AndColoursEvery256)
{
    RGBColor* palette = TheApplicationColourPalettes()->GetPointerToViewersMarkerColorPalette();
    ASSERT_NE(palette, nullptr);
    struct Case {
        long cluster, symbol, colourIndex;
    };
    const Case cases[] = {{1, 50, 1}, {2, 52, 2}, {16, 119, 16}, {17, 50, 17}, {256, 119, 0}, {257, 50, 1}};
    for (const Case& c : cases) {
        long symbol = -1;
        RGBColor colour = {1, 2, 3};
        viewer->FillInSymbolNumAndColorForClusterNo(c.cluster, &symbol, &colour);
        EXPECT_EQ(symbol, c.symbol) << c.cluster;
        EXPECT_EQ(colour.red, palette[c.colourIndex].red) << c.cluster;
        EXPECT_EQ(colour.green, palette[c.colourIndex].green) << c.cluster;
        EXPECT_EQ(colour.blue, palette[c.colourIndex].blue) << c.cluster;
    }
    // Sixteen distinct shapes.
    std::set<long> shapes(ViewerInteraction::kClusterMarkerSymbols, ViewerInteraction::kClusterMarkerSymbols + 16);
    EXPECT_EQ(shapes.size(), 16u);
}

} // namespace
