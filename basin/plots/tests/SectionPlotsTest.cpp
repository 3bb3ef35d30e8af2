// The section's burial-history plots: the property ranges over every node (and with no
// arrays), the section's base through time below the sea floor, the layer bases, and the
// synthetic traces along the history (which slices are taken, their colours), traced in
// world units and kept as review pictures.
#include "basin/data/Formation.h"
#include "basin/section/Section.h"
#include "basin/testing/SectionFixture.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using basin_testing::FixtureText;

class SectionPlotsTest : public basin_testing::SectionFixtureTest {
protected:
    void SetUp() override
    {
        basin_testing::SectionFixtureTest::SetUp();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        basin_testing::SectionFixtureTest::TearDown();
    }
    static double Time(const Formation* f) { return f->GetTime(); }
    static double Bottom(const Formation* f)
    {
        double top, bottom;
        f->GetFormationTopAndBottom(&top, &bottom);
        return bottom;
    }
};

TEST_F(SectionPlotsTest, PropertyRangesCoverEveryNodeOfEverySlice)
{
    auto unbuilt = ReadAndBuild(FixtureText("section_a.txt"), BuiltTo::History);
    ASSERT_TRUE(unbuilt);
    double lo = 0, hi = 0;
    unbuilt->GetTempInfoSteadyState(&lo, &hi);
    EXPECT_EQ(lo, 1e32);
    EXPECT_EQ(hi, -1e32);

    auto section = ReadAndBuild(FixtureText("section_a.txt"), BuiltTo::Temperatures);
    ASSERT_TRUE(section);
    // The same fold walked the other way: every chain forward in time, each slice top down.
    struct Range {
        double lo = 1e32, hi = -1e32;
    } temperature, pressure, stress;
    for (Formation* s = Section::GetFirstInChain(section->GetBottomFormationAtPresentDay()); s;
         s = s->GetTheNeighbourFormation(LaterInTime))
        for (Formation* n = Section::GetTopFormation(s); n; n = n->GetTheNeighbourFormation(Below)) {
            int c = 0;
            auto fold = [&](Range& r, const double* v, int count) {
                for (int i = 0; v && i < count; ++i) {
                    r.lo = std::min(r.lo, v[i]);
                    r.hi = std::max(r.hi, v[i]);
                }
            };
            const double* t = n->GetTempArr(&c);
            fold(temperature, t, c);
            const double* p = n->GetWaterPressureArr(&c);
            fold(pressure, p, c);
            const double* o = n->GetOverburdenStressArr(&c);
            fold(stress, o, c);
        }
    section->GetTempInfoSteadyState(&lo, &hi);
    EXPECT_EQ(lo, temperature.lo);
    EXPECT_EQ(hi, temperature.hi);
    EXPECT_LT(lo, hi);
    section->GetWaterPressureInfo(&lo, &hi);
    EXPECT_EQ(lo, pressure.lo);
    EXPECT_EQ(hi, pressure.hi);
    section->GetOverburdenStressInfo(&lo, &hi);
    EXPECT_EQ(lo, stress.lo);
    EXPECT_EQ(hi, stress.hi);
}

TEST_F(SectionPlotsTest, TheBaseThroughTimeAndTheLayerBasesFollowTheNodes)
{
    auto section = ReadAndBuild(FixtureText("section_a.txt"), BuiltTo::Refined);
    ASSERT_TRUE(section);
    double young, old, top, bottom;
    section->GetDimensionsOfSection(&young, &old, &top, &bottom);
    ContourTraceCanvas canvas(1000, old, 0, young, bottom * 1.1);
    DrawTraceCapture trace;
    EXPECT_EQ(section->PlotBottomToPort(canvas.port), nullptr);
    const auto strokes = canvas.Strokes(trace);
    ASSERT_EQ(strokes.size(), 1u);
    WorldPoints expected;
    for (Formation* f = Section::GetFirstInChain(section->GetBottomFormationAtPresentDay()); f;
         f = f->GetTheNeighbourFormation(LaterInTime))
        expected.emplace_back(Time(f), Bottom(f));
    // Points closer than a pixel merge on the port; every traced point lies on a node.
    const double r = canvas.Resolution();
    ASSERT_GE(strokes[0].size(), 2u);
    EXPECT_NEAR(strokes[0].front().first, expected.front().first, r);
    EXPECT_NEAR(strokes[0].back().second, expected.back().second, r);
    for (const auto& p : strokes[0]) {
        bool onANode = false;
        for (const auto& q : expected) onANode |= std::fabs(p.first - q.first) <= r && std::fabs(p.second - q.second) <= r;
        EXPECT_TRUE(onANode) << p.first << " " << p.second;
    }

    // One base line per layer of the present-day column, each from the present back.
    DrawTraceCapture layers;
    section->DrawFormations(canvas.port);
    const auto bases = canvas.Paths(layers);
    EXPECT_EQ((int)bases.size(), section->GetNumberOfFormations());
    for (const auto& b : bases) {
        EXPECT_EQ(b.operation, "stroke");
        EXPECT_NEAR(b.points.front().first, 0, r);
        EXPECT_EQ(b.colour[0] + b.colour[1] + b.colour[2], 0);
    }
}

TEST_F(SectionPlotsTest, SeismicTracesAreSetAtSpacedSlicesInBlackAndBlue)
{
    auto section = ReadAndBuild(FixtureText("section_a.txt"), BuiltTo::Refined);
    ASSERT_TRUE(section);
    double young, old, top, bottom;
    section->GetDimensionsOfSection(&young, &old, &top, &bottom);
    // Slices with more than two layers, from the earliest on.
    int slices = 0, traced = 0;
    for (Formation* s = Section::GetFirstInChain(section->GetBottomFormationAtPresentDay()); s;
         s = s->GetTheNeighbourFormation(LaterInTime), ++slices) {
        int layers = 0;
        for (Formation* n = Section::GetTopFormation(s); n; n = n->GetTheNeighbourFormation(Below)) ++layers;
        if (layers > 2) ++traced;
    }
    ASSERT_GT(traced, 3);
    struct Case {
        double spacing;
        bool everyTracedSlice;
    };
    for (const Case c : {Case{-1, true}, Case{1e9, false}}) {
        SCOPED_TRACE(c.spacing);
        ContourTraceCanvas canvas(1000, old, 0, young, bottom * 1.1);
        DrawTraceCapture trace;
        section->PlotGeohistorySeismics(canvas.port, c.spacing, 0.5, 0, 0, 0, 0);
        std::set<std::string> fillColours;
        // Beside the layer bases, one stroke per trace: its wiggle.
        int wiggles = -section->GetNumberOfFormations();
        for (const auto& p : canvas.Paths(trace)) {
            if (p.operation == "fill")
                fillColours.insert(std::to_string(p.colour[0]) + "," + std::to_string(p.colour[1]) + "," +
                                   std::to_string(p.colour[2]));
            else
                ++wiggles;
        }
        if (c.everyTracedSlice) {
            EXPECT_EQ(wiggles, traced);
            EXPECT_EQ(fillColours, (std::set<std::string>{"0.000000,0.000000,0.000000",
                                                          "0.000000,0.000000," + std::to_string(65000 / 65535.0)}));
        } else {
            EXPECT_EQ(wiggles, 0);
            EXPECT_TRUE(fillColours.empty());
        }
    }
    PrimitiveCanvas picture(700, 500, true);
    picture.port->World(old, bottom * 1.1, young, -50);
    section->PlotGeohistorySeismics(picture.port, -1, 3, 0, 0, 0, 0);
    picture.Snapshot(ReviewPicturePath("section-geohistory-seismics.png").c_str());
}

}  // namespace

namespace {

TEST_F(SectionPlotsTest, PresentDayProfilesFollowTheColumnAndMarkTheMeasuredValues)
{
    UseGlobalData({{"HeatFlowHistory 3 { 0 60 50 65 100 70 }", "HeatFlowHistory 3 { 0 5 50 5 100 5 }"}});
    auto section = ReadAndBuild(FixtureText("section_a.txt"), BuiltTo::Temperatures);
    ASSERT_TRUE(section);
    ContourTraceCanvas canvas(1000, 0, 0, 150, 2500);
    const double r = canvas.Resolution();
    // The red marker (a plus and a cross, one stroke) around a measured point.
    auto markersAt = [&](const std::vector<TracedPath>& paths, double x, double y) {
        int strokes = 0;
        for (const auto& p : paths)
            if (p.operation == "stroke" && p.colour[0] > 0.9 && p.colour[1] == 0) {
                double cx = 0, cy = 0;
                for (const auto& q : p.points) cx += q.first, cy += q.second;
                cx /= p.points.size();
                cy /= p.points.size();
                if (std::fabs(cx - x) <= 6 * r && std::fabs(cy - y) <= 6 * r) ++strokes;
            }
        return strokes;
    };
    {
        DrawTraceCapture trace;
        section->PlotTemperatureVsDepthPresentDay(canvas.port);
        const auto paths = canvas.Paths(trace);
        ASSERT_FALSE(paths.empty());
        // The curve (in the caller's black pen) comes first: every point on T(z) at the
        // present water depth plus z, from just below the top of the column to its base.
        const double w = section->WaterDepthAt(0);
        const double zbottom = Bottom(section->GetBottomFormationAtPresentDay());
        const auto& curve = paths[0].points;
        ASSERT_GT(curve.size(), 10u);
        for (const auto& p : curve) EXPECT_NEAR(section->GetTemperaturePresentDay(p.second - w), p.first, 4 * r) << p.second;
        EXPECT_NEAR(curve.front().second, w + 0.1, r);
        EXPECT_GT(curve.back().second, w + zbottom - zbottom / 100 - r);
        for (auto [depth, value] : {std::pair{100.0, 15.0}, {600.0, 35.0}, {1500.0, 70.0}})
            EXPECT_EQ(markersAt(paths, value, w + depth), 1) << depth;
    }
    {
        // The reflectance is not computed yet, so it never exceeds 0.25: no curve, only the
        // measured points.
        DrawTraceCapture trace;
        section->PlotReflectanceVsDepthPresentDay(canvas.port);
        const auto paths = canvas.Paths(trace);
        for (const auto& p : paths) EXPECT_GT(p.colour[0], 0.9) << p.points.size();
        const double w = section->WaterDepthAt(0);
        EXPECT_EQ(markersAt(paths, 0.5, w + 600), 1);
        EXPECT_EQ(markersAt(paths, 0.9, w + 1500), 1);
    }
    PrimitiveCanvas picture(300, 400, false);
    picture.port->World(0, 2300, 150, 0);
    section->PlotTemperatureVsDepthPresentDay(picture.port);
    picture.Snapshot(ReviewPicturePath("section-present-day-temperature.png").c_str());
}

}  // namespace

namespace {

TEST_F(SectionPlotsTest, TemperatureMarkersTakeTheirColourOnTheSectionsRange)
{
    auto section = ReadAndBuild(FixtureText("section_a.txt"), BuiltTo::Temperatures);
    ASSERT_TRUE(section);
    double young, old, top, bottom, lo, hi;
    section->GetDimensionsOfSection(&young, &old, &top, &bottom);
    section->GetTempInfoSteadyState(&lo, &hi);
    // The markers, without a scale: one stroke per grid point in the colour of its value on
    // the section's own range, the ramp running as the scale's (high values red).
    ContourTraceCanvas canvas(1000, old, 0, young, bottom * 1.1);
    DrawTraceCapture trace;
    section->PlotFormationTemperatures(canvas.port, 1, 0, 0, 0, 0);
    std::multiset<std::string> expected, drawn;
    auto key = [](double r, double g, double b) {
        char text[64];
        std::snprintf(text, sizeof text, "%.4f %.4f %.4f", r, g, b);
        return std::string(text);
    };
    int points = 0;
    for (Formation* s = section->GetBottomFormationAtPresentDay(); s; s = s->GetTheNeighbourFormation(EarlierInTime))
        for (Formation* n = s; n; n = n->GetTheNeighbourFormation(Above)) {
            int c = 0, k = 0;
            const double* t = n->GetTempArr(&c);
            n->GetGridPosArr(&k);
            for (int i = 0; t && i < std::min(c, k); ++i, ++points) {
                RGBColMod colour(0, 0, 0);
                colour.ContourDirection(0);   // as the scale runs
                colour.ContourColor(lo, hi, t[i]);
                long r, g, b;
                colour.GetColorData(&r, &g, &b);
                expected.insert(key(r / 65535.0, g / 65535.0, b / 65535.0));
            }
        }
    ASSERT_GT(points, 10);
    const auto paths = canvas.Paths(trace);
    for (const auto& p : paths)
        if (p.colour[0] + p.colour[1] + p.colour[2] > 0) drawn.insert(key(p.colour[0], p.colour[1], p.colour[2]));
    EXPECT_EQ(drawn, expected);
    PrimitiveCanvas picture(700, 500, true);
    picture.port->World(old, bottom * 1.1, young + (young - old) * 0.15, -50);
    section->PlotFormationTemperatures(picture.port, 0, young + (young - old) * 0.03, bottom, young + (young - old) * 0.07,
                                       0);
    picture.Snapshot(ReviewPicturePath("section-formation-temperatures.png").c_str());
}

}  // namespace
