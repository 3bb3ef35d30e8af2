// The rasters of the active source rock through its stored steps: half columns at the first
// and last step, node bands and real-thickness cells, fixed ranges not widened by the data,
// reversed scales, the grid-node marks, nothing without an active source rock, and the
// filled burial history, traced in world units and kept as review pictures.
#include "basin/data/Formation.h"
#include "basin/plots/tests/FillBoxes.h"
#include "basin/section/Section.h"
#include "basin/source/SourceCarriers.h"
#include "basin/testing/SectionFixture.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using basin_testing::FixtureText;

class SourceRockPlotsTest : public basin_testing::SectionFixtureTest {
protected:
    void SetUp() override
    {
        basin_testing::SectionFixtureTest::SetUp();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        UseGlobalData({{"HeatFlowHistory 3 { 0 60 50 65 100 70 }", "HeatFlowHistory 3 { 0 5 50 5 100 5 }"}});
        section = ReadAndBuild(FixtureText("section_a.txt"), BuiltTo::Temperatures);
        ASSERT_TRUE(section);
        steps = section->GetNumberOfStoredSteps(0);
        ASSERT_GE(steps, 3);
        nodes = section->GetStoredStep(0, 0)->GetNumberOfGridNodes();
        ASSERT_GE(nodes, 2);
        double top, bottom;
        section->GetStoredStep(0, 0)->GetSourcePosition(&first, &top, &bottom);
        section->GetStoredStep(0, steps - 1)->GetSourcePosition(&last, &top, &bottom);
    }
    void TearDown() override
    {
        section.reset();
        DisposeTheHeadlessApplicationObject();
        basin_testing::SectionFixtureTest::TearDown();
    }
    double Time(int step) const
    {
        double t, top, bottom;
        section->GetStoredStep(0, step)->GetSourcePosition(&t, &top, &bottom);
        return t;
    }
    // A node's depth below its step's source-rock top.
    double Depth(int step, int node) const
    {
        double t, top, bottom, z, hi, toc, retention;
        SourceCarriers* s = section->GetStoredStep(0, step);
        s->GetSourcePosition(&t, &top, &bottom);
        s->GetGridZ1(node, &z, &hi, &toc, &retention);
        return z - top;
    }
    using Cell = basin_testing::FillBox;
    static bool Coloured(const Cell& c, double lo, double hi, double v, int direction)
    {
        RGBColMod expected(0, 0, 0);
        expected.ContourDirection(direction);
        expected.ContourColor(lo, hi, v);
        long r, g, b;
        expected.GetColorData(&r, &g, &b);
        return std::fabs(c.colour[0] - r / 65535.0) < 1e-4 && std::fabs(c.colour[1] - g / 65535.0) < 1e-4 &&
               std::fabs(c.colour[2] - b / 65535.0) < 1e-4;
    }
    std::unique_ptr<Section> section;
    int steps = 0, nodes = 0;
    double first = 0, last = 0;
};

TEST_F(SourceRockPlotsTest, NothingIsDrawnWithoutAnActiveSourceRock)
{
    ContourTraceCanvas canvas(1000, first, 0, last, 10);
    DrawTraceCapture trace;
    section->PlotActiveSourceRockTOC(canvas.port, 0, 0, 1, 1);
    section->PlotActiveSourceRockTRealThickness(canvas.port, 0, 0, 1, 1);
    section->PlotActiveSourceRockGridRealThickness(canvas.port);
    EXPECT_TRUE(trace.Entries().empty());
}

TEST_F(SourceRockPlotsTest, EachStepIsAColumnHalfWayToItsNeighboursOnTheScalesRange)
{
    // A TOC of 25 in a middle step: the fixed range 0 … 20 is not widened; it takes the
    // colour of the low end.
    // TOC rising with the node and the step, so that every cell differs.
    for (int k = 0; k < steps; ++k)
        for (int n = 0; n < nodes; ++n) section->GetStoredStep(0, k)->LoadGridZ2(n, 600, 1 + 4 * n + 0.5 * k, 0.15);
    const int middle = steps / 2;
    section->GetStoredStep(0, middle)->LoadGridZ2(1, 600, 25, 0.15);
    ASSERT_EQ(section->ActivateSourceRock(0), 1);
    ContourTraceCanvas canvas(1000, first, -1, last + (last - first) * 0.2, nodes + 1);
    const double xs = last + (last - first) * 0.05, xe = last + (last - first) * 0.1;
    double lo, hi;
    {
        ContourTraceCanvas scratch(100, 0, 0, 1, 1);
        scratch.port->DrawColorScale(0, 20, 0, 1, 0, 1, 1, &lo, &hi);
    }
    DrawTraceCapture trace;
    section->PlotActiveSourceRockTOC(canvas.port, xs, 0, xe, nodes);
    ASSERT_EQ(lo, 0);
    ASSERT_EQ(hi, 20);
    const auto fills = basin_testing::FillBoxes(canvas, trace);
    const double r = canvas.Resolution();
    // The scale's 256 bands, then two half columns per node and pair of steps.
    ASSERT_EQ((int)fills.size(), 256 + 2 * nodes * (steps - 1));
    for (int k = 1; k < steps; ++k)
        for (int n = 0; n < nodes; ++n) {
            const Cell& a = fills[256 + 2 * (nodes * (k - 1) + n)];
            const Cell& b = fills[256 + 2 * (nodes * (k - 1) + n) + 1];
            const double t0 = Time(k - 1), t1 = Time(k), tm = t0 + (t1 - t0) / 2;
            EXPECT_NEAR(std::max(a.x0, a.x1), std::max(t0, tm), r);
            EXPECT_NEAR(std::min(a.x0, a.x1), std::min(t0, tm), r);
            EXPECT_NEAR(std::min(b.x0, b.x1), std::min(tm, t1), r);
            EXPECT_NEAR(a.y0, n, r);
            EXPECT_NEAR(a.y1, n + 1, r);
            double z, h, toc, ret;
            section->GetStoredStep(0, k - 1)->GetGridZ1(n, &z, &h, &toc, &ret);
            EXPECT_TRUE(Coloured(a, lo, hi, k - 1 == middle && n == 1 ? 0 : toc, 1)) << k << " " << n;
            section->GetStoredStep(0, k)->GetGridZ1(n, &z, &h, &toc, &ret);
            EXPECT_TRUE(Coloured(b, lo, hi, k == middle && n == 1 ? 0 : toc, 1)) << k << " " << n;
        }
    // The first and last steps reach only half way to their one neighbour.
    EXPECT_NEAR(fills[256].x0, std::min(first, (first + Time(1)) / 2), r);
    EXPECT_NEAR(fills.back().x1, std::max(last, (last + Time(steps - 2)) / 2), r);
    PrimitiveCanvas picture(800, 400, true);
    picture.port->World(first, nodes + 0.5, last + (last - first) * 0.2, -0.5);
    picture.port->ApplicationTextSetup();
    section->PlotActiveSourceRockTOC(picture.port, xs, 0, xe, nodes);
    picture.Snapshot(ReviewPicturePath("source-rock-toc.png").c_str());
}

TEST_F(SourceRockPlotsTest, RealThicknessCellsReachFromTheTopAndReversedMembersReverseTheirScale)
{
    ASSERT_EQ(section->ActivateSourceRock(0), 1);
    double maxDepth = 0;
    for (int k = 0; k < steps; ++k) maxDepth = std::max(maxDepth, Depth(k, nodes - 1));
    ContourTraceCanvas canvas(1000, first, -10, last + (last - first) * 0.2, maxDepth + 10);
    const double r = canvas.Resolution();
    const double xs = last + (last - first) * 0.05, xe = last + (last - first) * 0.1;
    DrawTraceCapture trace;
    section->PlotActiveSourceRockTrRealThickness(canvas.port, xs, 0, xe, maxDepth);
    const auto fills = basin_testing::FillBoxes(canvas, trace);
    ASSERT_EQ((int)fills.size(), 256 + 2 * nodes * (steps - 1));
    for (int k = 1; k < steps; ++k)
        for (int n = 0; n < nodes; ++n) {
            const Cell& a = fills[256 + 2 * (nodes * (k - 1) + n)];
            const Cell& b = fills[256 + 2 * (nodes * (k - 1) + n) + 1];
            // Node 0's cell from the top (0) to its own depth; every other from the node above.
            EXPECT_NEAR(a.y0, n == 0 ? 0 : Depth(k - 1, n - 1), r) << k << " " << n;
            EXPECT_NEAR(a.y1, Depth(k - 1, n), r);
            EXPECT_NEAR(b.y0, n == 0 ? 0 : Depth(k, n - 1), r);
            EXPECT_NEAR(b.y1, Depth(k, n), r);
        }
    // The scale runs the way its cells do: direction 0.
    DrawTraceCapture scaleOnly;
    double lo, hi;
    canvas.port->DrawColorScale(0, 1, xs, xe, 0, maxDepth, 0, &lo, &hi);
    const auto scale = basin_testing::FillBoxes(canvas, scaleOnly);
    ASSERT_EQ(scale.size(), 256u);
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(scale[i].colour[c], fills[i].colour[c]) << i;
    EXPECT_NE(scale[0].colour[0], scale[255].colour[0]);

    // The grid marks: a point at every node of every stored step, the first included.
    ContourTraceCanvas markCanvas(1000, first, -10, last + (last - first) * 0.2, maxDepth + 10);
    DrawTraceCapture marks;
    section->PlotActiveSourceRockGridRealThickness(markCanvas.port);
    std::vector<std::pair<double, double>> points;
    for (const auto& p : markCanvas.Paths(marks))
        if (p.operation == "stroke" && !p.points.empty()) points.push_back(p.points.back());
    ASSERT_EQ((int)points.size(), steps * nodes);
    EXPECT_NEAR(points[0].first, first, r);
    EXPECT_NEAR(points[0].second, Depth(0, 0), r);

    PrimitiveCanvas picture(800, 400, true);
    picture.port->World(first, maxDepth * 1.05, last + (last - first) * 0.2, -maxDepth * 0.05);
    picture.port->ApplicationTextSetup();
    section->PlotActiveSourceRockTRealThickness(picture.port, xs, 0, xe, maxDepth * 0.95);
    section->PlotActiveSourceRockGridRealThickness(picture.port);
    picture.Snapshot(ReviewPicturePath("source-rock-temperature.png").c_str());
}

TEST_F(SourceRockPlotsTest, EveryFormationsHistoryIsFilledInItsColour)
{
    double young, old, top, bottom;
    section->GetDimensionsOfSection(&young, &old, &top, &bottom);
    ContourTraceCanvas canvas(1000, old, -50, young, bottom * 1.2);
    DrawTraceCapture trace;
    section->FillFormations(canvas.port);
    const auto fills = basin_testing::FillBoxes(canvas, trace);
    // From the bottom formation up, each in its colour.
    std::vector<Formation*> layers;
    for (Formation* f = section->GetBottomFormationAtPresentDay(); f; f = f->GetTheNeighbourFormation(Above))
        layers.push_back(f);
    ASSERT_EQ(fills.size(), layers.size());
    const double r = canvas.Resolution();
    for (size_t i = 0; i < layers.size(); ++i) {
        long red, g, b;
        layers[i]->FormationColor()->GetColorData(&red, &g, &b);
        EXPECT_NEAR(fills[i].colour[0], red / 65535.0, 1e-4) << i;
        EXPECT_NEAR(fills[i].colour[2], b / 65535.0, 1e-4) << i;
        // Its polygon reaches back to where the layer was deposited and down to its base.
        double t, base, ageTop, ageBase;
        layers[i]->GetFormationTopAndBottom(&t, &base);
        layers[i]->GetFormationAgeTopAndBottom(&ageTop, &ageBase);
        EXPECT_NEAR(fills[i].x1, ageBase, r) << i;
        EXPECT_NEAR(fills[i].x0, 0, r) << i;
    }
    PrimitiveCanvas picture(800, 500, true);
    picture.port->World(old, bottom * 1.1, young, -400);
    section->PlotGeohistoryToPortFormations(picture.port);
    picture.Snapshot(ReviewPicturePath("section-geohistory-formations.png").c_str());
}

}  // namespace
