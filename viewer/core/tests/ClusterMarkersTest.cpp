// The viewer's cluster markers: the symbol by cluster mod 16 and the cluster table's colour,
// for 1, 2, 3, 16, 17, 256 and 257.
#include "viewer/core/tests/BareViewerLayersTest.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using ClusterMarkersTest = BareViewerLayersTest;

TEST_F(ClusterMarkersTest, SymbolsRepeatEvery16AndColoursComeFromTheClusterTable)
{
    struct Case {
        long cluster, symbol;
        RGBColor colour;
    };
    // Cluster 17 takes up the symbol and colour of 1, and 257 does so again. Multiples of 16 have
    // remainder 0 and take the last marker, not the first: 16 and 256 both give 119.
    const Case cases[] = {
        {1, 50, {0xFFFF, 0, 0}},       {2, 52, {0, 0xFFFF, 0}},  {3, 54, {0, 0, 0xFFFF}},
        {16, 119, {0xFFFF, 0xFFFF, 0}}, {17, 50, {0xFFFF, 0, 0}}, {256, 119, {0xFFFF, 0xFFFF, 0}},
        {257, 50, {0xFFFF, 0, 0}},
    };
    for (const Case& c : cases) {
        // Neither -1 nor the colour {1, 2, 3} occurs among the expected values, so an output left
        // unwritten fails.
        long symbol = -1;
        RGBColor colour = {1, 2, 3};
        viewer->FillInSymbolNumAndColorForClusterNo(c.cluster, &symbol, &colour);
        EXPECT_EQ(symbol, c.symbol) << c.cluster;
        EXPECT_EQ(colour.red, c.colour.red) << c.cluster;
        EXPECT_EQ(colour.green, c.colour.green) << c.cluster;
        EXPECT_EQ(colour.blue, c.colour.blue) << c.cluster;
    }
    // Sixteen distinct shapes, and sixteen distinct colours none of which is a grey.
    std::set<long> shapes(ViewerInteraction::kClusterMarkerSymbols, ViewerInteraction::kClusterMarkerSymbols + 16);
    EXPECT_EQ(shapes.size(), 16u);
    std::set<std::tuple<int, int, int>> colours;
    // Clusters 1 to 16 meet each remainder once, so a set of 16 colours means that no two
    // remainders share one.
    for (long cluster = 1; cluster <= 16; ++cluster) {
        RGBColor colour = {};
        // The symbol pointer may be null when only the colour is asked for.
        viewer->FillInSymbolNumAndColorForClusterNo(cluster, nullptr, &colour);
        EXPECT_FALSE(colour.red == colour.green && colour.green == colour.blue) << cluster;
        colours.insert({colour.red, colour.green, colour.blue});
    }
    EXPECT_EQ(colours.size(), 16u);
}

} // namespace
