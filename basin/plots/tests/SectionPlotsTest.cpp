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
#include <map>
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

namespace {

// The paths of the draw trace, a stroke with every point of all its sub-paths (the strokes
// of a mark are sub-paths of one stroke, and so are a line's pieces between marks drawn
// into it), a fill as the canvas reads it.
std::vector<TracedPath> WholeStrokes(const ContourTraceCanvas& canvas, const DrawTraceCapture& trace)
{
    std::vector<TracedPath> paths = canvas.Paths(trace);
    WorldPoints all;
    size_t k = 0;
    for (const auto& e : trace.Entries()) {
        if (e.operation == "CGContextMoveToPoint" || e.operation == "CGContextAddLineToPoint") {
            all.push_back(canvas.World(e.arguments[0], e.arguments[1]));
        } else if (e.operation == "stroke" || e.operation == "fill") {
            if (e.operation == "stroke") paths[k].points = all;
            ++k;
            all.clear();
        }
    }
    return paths;
}

// The draw trace's strokes and fills split into marks (no wider or higher than a marker's
// 8 pixels and a pen) and lines, with world-unit helpers over them.
struct SplitTrace {
    std::vector<TracedPath> marks, lines, fills;
    SplitTrace(const ContourTraceCanvas& canvas, const DrawTraceCapture& trace)
    {
        const double r = canvas.Resolution();
        for (auto& p : WholeStrokes(canvas, trace)) {
            if (p.operation == "fill") {
                fills.push_back(p);
                continue;
            }
            if (p.points.size() < 2) continue;   // a pen move flushed on its own draws nothing
            double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
            for (const auto& q : p.points) {
                x0 = std::min(x0, q.first), x1 = std::max(x1, q.first);
                y0 = std::min(y0, q.second), y1 = std::max(y1, q.second);
            }
            (x1 - x0 <= 10 * r && y1 - y0 <= 10 * r && p.points.size() > 2 ? marks : lines).push_back(p);
        }
    }
    static std::pair<double, double> Centre(const TracedPath& p)
    {
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const auto& q : p.points) {
            x0 = std::min(x0, q.first), x1 = std::max(x1, q.first);
            y0 = std::min(y0, q.second), y1 = std::max(y1, q.second);
        }
        return {(x0 + x1) / 2, (y0 + y1) / 2};
    }
};

bool SameColour(const double* traced, RGBColMod& c)
{
    long r, g, b;
    c.GetColorData(&r, &g, &b);
    return std::fabs(traced[0] - r / 65535.0) < 1e-4 && std::fabs(traced[1] - g / 65535.0) < 1e-4 &&
           std::fabs(traced[2] - b / 65535.0) < 1e-4;
}

// Every node of each present-day layer's chain, earliest first.
std::vector<std::vector<Formation*>> Chains(const Section& section)
{
    std::vector<std::vector<Formation*>> chains;
    for (Formation* layer = section.GetYoungestFormationAtPresentDay(); layer; layer = layer->GetTheNeighbourFormation(Below)) {
        chains.emplace_back();
        for (Formation* f = Section::GetFirstInChain(layer); f; f = f->GetTheNeighbourFormation(LaterInTime))
            chains.back().push_back(f);
    }
    return chains;
}

class GeohistoryPlotsTest : public SectionPlotsTest {
protected:
    void SetUp() override
    {
        SectionPlotsTest::SetUp();
        // Heat flow of 5 units (about 0.2 W/m²) for temperatures a basin has.
        UseGlobalData({{"HeatFlowHistory 3 { 0 60 50 65 100 70 }", "HeatFlowHistory 3 { 0 5 50 5 100 5 }"}});
        section = ReadAndBuild(FixtureText("section_a.txt"), BuiltTo::Temperatures);
        ASSERT_TRUE(section);
        section->GetDimensionsOfSection(&young, &old, &top, &bottom);
    }
    std::unique_ptr<Section> section;
    double young = 0, old = 0, top = 0, bottom = 0;
};

TEST_F(GeohistoryPlotsTest, GridPointsAreMarkedOnEveryLaterNodeAndTheBasesTakeTheirColours)
{
    ASSERT_GT(section->WaterDepthAt(old), 0);   // the fixture's history has water
    for (const bool withTemperatures : {false, true}) {
        SCOPED_TRACE(withTemperatures);
        ContourTraceCanvas canvas(1000, old, -50, young, bottom * 1.2);
        DrawTraceCapture trace;
        if (withTemperatures)
            section->PlotGeohistoryToPortWithTemp(canvas.port);
        else
            section->PlotGeohistoryToPort(canvas.port);
        const SplitTrace split(canvas, trace);
        const double r = canvas.Resolution();
        double lo, hi;
        section->GetTempInfoSteadyState(&lo, &hi);
        // The marks: at (t, w + p) of every grid point of every node but a chain's earliest,
        // in order, each in the colour of its temperature when asked.
        std::vector<std::pair<double, double>> expected;
        std::vector<double> temperatures;
        for (const auto& chain : Chains(*section))
            for (size_t k = 1; k < chain.size(); ++k) {
                int count = 0, tc = 0;
                const double* p = chain[k]->GetGridPosArr(&count);
                const double* t = chain[k]->GetTempArr(&tc);
                for (int i = 0; i < count; ++i) {
                    expected.emplace_back(Time(chain[k]), section->WaterDepthAt(Time(chain[k])) + p[i]);
                    temperatures.push_back(t[i]);
                }
            }
        ASSERT_GT(expected.size(), 20u);
        ASSERT_EQ(split.marks.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const auto c = SplitTrace::Centre(split.marks[i]);
            EXPECT_NEAR(c.first, expected[i].first, 4 * r) << i;
            EXPECT_NEAR(c.second, expected[i].second, 4 * r) << i;
            RGBColMod colour(0, 0, 0);
            if (withTemperatures) colour.ContourColor(lo, hi, temperatures[i]);
            else {
                // A layer's marks take its age colour: the age at its top for the first layer.
                double ageTop, ageBase;
                Formation* layer = section->GetYoungestFormationAtPresentDay();
                layer->GetFormationAgeTopAndBottom(&ageTop, &ageBase);
                if (i == 0) colour.ContourColor(0, 300, ageTop);
                else continue;
            }
            EXPECT_TRUE(SameColour(split.marks[i].colour, colour)) << i;
        }
        // The water depth comes last, in blue, and the lines of the temperature form are black
        // once past the first later node.
        ASSERT_FALSE(split.lines.empty());
        RGBColMod blue(0, 0, 65000), black(0, 0, 0);
        EXPECT_TRUE(SameColour(split.lines.back().colour, blue));
        if (withTemperatures) {
            for (size_t i = 1; i + 1 < split.lines.size(); ++i) EXPECT_TRUE(SameColour(split.lines[i].colour, black)) << i;
            // Every base segment past a chain's second node is drawn, in black.
            for (const auto& chain : Chains(*section))
                for (size_t k = 2; k < chain.size(); ++k) {
                    const double t = Time(chain[k]), y = section->WaterDepthAt(t) + Bottom(chain[k]);
                    int found = 0;
                    for (const auto& l : split.lines)
                        found += SameColour(l.colour, black) && std::fabs(l.points.back().first - t) <= r &&
                                 std::fabs(l.points.back().second - y) <= r;
                    EXPECT_EQ(found, 1) << t << " " << y;
                }
        }
    }
    // The age colours of the layers' lines: the top layer's at its top age, each later layer's
    // at the base age of the layer above it (every fixture layer was laid down below the sea
    // floor).
    ContourTraceCanvas canvas(1000, old, -50, young, bottom * 1.2);
    DrawTraceCapture trace;
    section->PlotGeohistoryToPort(canvas.port);
    std::set<std::string> wanted, drawn;
    auto key = [](const double* c) { return std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]); };
    double previousBase = 0;
    for (Formation* layer = section->GetYoungestFormationAtPresentDay(); layer; layer = layer->GetTheNeighbourFormation(Below)) {
        double ageTop, ageBase;
        layer->GetFormationAgeTopAndBottom(&ageTop, &ageBase);
        RGBColMod c(0, 0, 0);
        c.ContourColor(0, 300, layer == section->GetYoungestFormationAtPresentDay() ? ageTop : previousBase);
        long rr, gg, bb;
        c.GetColorData(&rr, &gg, &bb);
        const double v[3] = {rr / 65535.0, gg / 65535.0, bb / 65535.0};
        wanted.insert(key(v));
        previousBase = ageBase;
    }
    for (const auto& p : SplitTrace(canvas, trace).lines)
        if (p.colour[2] < 0.99 || p.colour[0] > 0) drawn.insert(key(p.colour));
    EXPECT_EQ(drawn, wanted);

    PrimitiveCanvas picture(800, 500, true);
    picture.port->World(old, bottom * 1.1, young, -400);
    section->PlotGeohistoryToPortWithTemp(picture.port);
    picture.Snapshot(ReviewPicturePath("section-geohistory-temperature.png").c_str());
    PrimitiveCanvas plain(800, 500, true);
    plain.port->World(old, bottom * 1.1, young, -400);
    section->PlotGeohistoryToPort(plain.port);
    plain.Snapshot(ReviewPicturePath("section-geohistory.png").c_str());
}

}  // namespace

namespace {

int TextsDrawn(const DrawTraceCapture& trace)
{
    int texts = 0;
    for (const auto& e : trace.Entries()) texts += e.operation == "ATSUDrawText" || e.operation == "DrawString";
    return texts;
}

TEST_F(GeohistoryPlotsTest, TheMainGridLinksEveryNodeToItsNeighboursInTheirColours)
{
    ContourTraceCanvas canvas(1000, old, -50, young, bottom * 1.2);
    DrawTraceCapture trace;
    section->PlotMainGrid(canvas.port);
    // Each link is a line of its own; the water depth and the base line have more points.
    std::map<std::string, int> drawn, expected;
    auto name = [](const double* c) {
        const int r = (int)std::lround(c[0] * 100), g = (int)std::lround(c[1] * 100), b = (int)std::lround(c[2] * 100);
        return r && g ? "yellow" : r ? "red" : g ? "green" : b ? "blue" : "black";
    };
    std::vector<TracedPath> yellow;
    for (const auto& p : canvas.Paths(trace))
        if (p.operation == "stroke" && p.points.size() == 2) {
            ++drawn[name(p.colour)];
            if (std::string(name(p.colour)) == "yellow") yellow.push_back(p);
        }
    auto centre = [&](const Formation* f) {
        double t, b;
        f->GetFormationTopAndBottom(&t, &b);
        return std::pair{Time(f), section->WaterDepthAt(Time(f)) + (t + b) / 2};
    };
    std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> halfWays;
    for (const auto& chain : Chains(*section))
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            Formation* n = *it;
            ++expected[n->GetTheNeighbourFormation(Above) ? "red" : "green"];
            ++expected[n->GetTheNeighbourFormation(Below) ? "blue" : "green"];
            if (n->GetTheNeighbourFormation(EarlierInTime)) ++expected["black"];
            if (Formation* l = n->GetTheNeighbourFormation(LaterInTime)) {
                ++expected["yellow"];
                const auto a = centre(n), b = centre(l);
                halfWays.push_back({a, {(a.first + b.first) / 2, (a.second + b.second) / 2}});
            }
        }
    EXPECT_EQ(drawn, expected);
    // A later link ends half way to the later node's centre.
    const double r = canvas.Resolution();
    ASSERT_EQ(yellow.size(), halfWays.size());
    for (size_t i = 0; i < yellow.size(); ++i) {
        EXPECT_NEAR(yellow[i].points[0].first, halfWays[i].first.first, r);
        EXPECT_NEAR(yellow[i].points[0].second, halfWays[i].first.second, r);
        EXPECT_NEAR(yellow[i].points[1].first, halfWays[i].second.first, r);
        EXPECT_NEAR(yellow[i].points[1].second, halfWays[i].second.second, r);
    }
    PrimitiveCanvas picture(800, 500, true);
    picture.port->World(old, bottom * 1.1, young, -400);
    section->PlotMainGrid(picture.port);
    picture.Snapshot(ReviewPicturePath("section-main-grid.png").c_str());
}

TEST_F(GeohistoryPlotsTest, TheDebugPlotMarksEveryNodeOnItsBaseAndItsOldBase)
{
    ContourTraceCanvas canvas(1000, old, -50, young, bottom * 1.2);
    DrawTraceCapture trace;
    section->PlotGeohistoryToPortDebug(canvas.port);
    const SplitTrace split(canvas, trace);
    const double r = canvas.Resolution();
    RGBColMod red(65000, 0, 0), blue(0, 0, 65000);
    std::vector<std::pair<double, double>> bases, oldBases;
    for (const auto& chain : Chains(*section))
        for (Formation* f : chain) {
            double t, b, ot, ob;
            f->GetFormationTopAndBottom(&t, &b);
            f->GetFormationOldTopAndBottom(&ot, &ob);
            bases.emplace_back(Time(f), section->WaterDepthAt(Time(f)) + b);
            oldBases.emplace_back(Time(f), section->WaterDepthAt(Time(f)) + ob);
        }
    // Every node's base lies on a red line and its old base on a blue one (their marks are
    // drawn in the same lines).
    auto onALine = [&](const std::pair<double, double>& q, RGBColMod& colour) {
        for (const auto& l : split.lines)
            if (SameColour(l.colour, colour))
                for (const auto& p : l.points)
                    if (std::fabs(p.first - q.first) <= r && std::fabs(p.second - q.second) <= r) return true;
        return false;
    };
    for (size_t i = 0; i < bases.size(); ++i) {
        EXPECT_TRUE(onALine(bases[i], red)) << i;
        EXPECT_TRUE(onALine(oldBases[i], blue)) << i;
    }
    // Some slice tops differ from the next: their extents are drawn as vertical pairs.
    int verticals = 0;
    for (const auto& l : split.lines)
        verticals += l.points.size() == 2 && std::fabs(l.points[0].first - l.points[1].first) <= r;
    EXPECT_GT(verticals, 0);
    EXPECT_EQ(verticals % 2, 0);
    PrimitiveCanvas picture(800, 500, true);
    picture.port->World(old, bottom * 1.1, young, -400);
    section->PlotGeohistoryToPortDebug(picture.port);
    picture.Snapshot(ReviewPicturePath("section-geohistory-debug.png").c_str());
}

TEST_F(GeohistoryPlotsTest, PropertyFieldsFillFourTrianglesACellAndTheMeshOutlinesThem)
{
    // The cells of every pair of a node and its later node: the later node's grid count.
    int cells = 0;
    for (const auto& chain : Chains(*section))
        for (size_t k = 0; k + 1 < chain.size(); ++k) {
            int kn = 0, km = 0;
            chain[k]->GetGridPosArr(&kn);
            chain[k + 1]->GetGridPosArr(&km);
            cells += std::min(kn, km);
        }
    ASSERT_GT(cells, 20);
    const double x1 = young + (young - old) * 0.03, x2 = young + (young - old) * 0.07;
    {
        ContourTraceCanvas canvas(1000, old, -50, young + (young - old) * 0.15, bottom * 1.2);
        DrawTraceCapture trace;
        section->PlotGeohistoryToPortWithAttribute(canvas.port, 1, 0, x1, bottom, x2, 0);
        const auto paths = canvas.Paths(trace);
        int sides = 0, black = 0, fills = 0;
        for (const auto& p : paths) {
            fills += p.operation == "fill";
            if (p.operation != "stroke" || p.points.size() < 2) continue;
            black += p.colour[0] + p.colour[1] + p.colour[2] == 0;
            sides += p.points.size() == 2 && p.colour[0] + p.colour[1] + p.colour[2] == 0;
        }
        EXPECT_EQ(sides, 3 * 4 * cells);   // a triangle's outline is three lines
        EXPECT_EQ(fills, 0);
        EXPECT_EQ(TextsDrawn(trace), 0);   // no label, no scale
        // Everything black but the water depth.
        EXPECT_GE(black, 4 * cells + section->GetNumberOfFormations());
    }
    // Undefined property numbers draw nothing at all.
    for (const int property : {-1, 6}) {
        ContourTraceCanvas canvas(1000, old, -50, young, bottom * 1.2);
        DrawTraceCapture trace;
        section->PlotGeohistoryToPortWithAttribute(canvas.port, 0, property, x1, bottom, x2, 0);
        EXPECT_TRUE(trace.Entries().empty()) << property;
    }
    // The transformation ratio is coloured on 0 to 1.01 whatever the nodes hold: its scale is
    // that range's.
    auto scaleFills = [&](auto draw) {
        ContourTraceCanvas canvas(1000, old, -50, young + (young - old) * 0.15, bottom * 1.2);
        DrawTraceCapture trace;
        draw(canvas.port);
        std::vector<std::string> colours{std::to_string(TextsDrawn(trace))};
        for (const auto& p : canvas.Paths(trace))
            if (p.operation == "fill" && colours.size() < 257)
                colours.push_back(std::to_string(p.colour[0]) + std::to_string(p.colour[1]) + std::to_string(p.colour[2]));
        return colours;
    };
    double lo = 0, hi = 0;
    const auto tr = scaleFills([&](GraphicsPort* port) { section->PlotGeohistoryToPortWithAttribute(port, 0, 4, x1, 0, x2, bottom); });
    const auto fixed = scaleFills([&](GraphicsPort* port) { port->DrawColorScale(0, 1.01, x1, x2, 0, bottom, 0, &lo, &hi); });
    // The label, then the scale's numbers; the 256 bands alike.
    ASSERT_EQ(tr.size(), 257u);
    EXPECT_EQ(std::stoi(tr[0]), std::stoi(fixed[0]) + 1);
    EXPECT_EQ(std::vector<std::string>(tr.begin() + 1, tr.end()), std::vector<std::string>(fixed.begin() + 1, fixed.end()));

    // Filled temperature: a pixel at a cell's centre takes the ramp colour (direction 0) of
    // the value there, the line between the two nodes' values at the middle time.
    PrimitiveCanvas picture(1600, 1200, true);
    picture.port->World(old, bottom * 1.1, young + (young - old) * 0.15, -400);
    section->PlotGeohistoryToPortWithAttribute(picture.port, 0, 0, x1, 0, x2, bottom);
    section->GetTempInfoSteadyState(&lo, &hi);
    {
        double shownLo, shownHi;
        PrimitiveCanvas scratch(10, 10, true);
        scratch.port->World(0, 0, 1, 1);
        scratch.port->DrawColorScale(lo, hi, 0, 1, 0, 1, 0, &shownLo, &shownHi);
        lo = shownLo;
        hi = shownHi;
    }
    const auto chain = Chains(*section).back();
    Formation* n = chain[chain.size() / 2];
    Formation* m = n->GetTheNeighbourFormation(LaterInTime);
    int kn = 0, km = 0;
    const double* pn = n->GetGridPosArr(&kn);
    const double* pm = m->GetGridPosArr(&km);
    const double* vn = n->GetTempArr(&kn);
    const double* vm = m->GetTempArr(&km);
    const int j = km / 2;
    const double tn = Time(n), tm = Time(m), tc = tm + (tn - tm) / 2;
    const double yc = (section->WaterDepthAt(tn) + pn[j] + section->WaterDepthAt(tm) + pm[j]) / 2;
    const double uc = (vn[j] + vm[j]) / 2;
    int h, v;
    picture.port->GetIntegerCoordinates(tc, yc, &h, &v);
    RGBColMod expected(0, 0, 0);
    expected.ContourDirection(0);
    expected.ContourColor(lo, hi, uc, 1.0, 0.5);
    long er, eg, eb;
    expected.GetColorData(&er, &eg, &eb);
    const uint32_t pixel = picture.Pixel(h, v);
    EXPECT_NEAR((int)(pixel >> 16 & 255), er >> 8, 40) << std::hex << pixel;
    EXPECT_NEAR((int)(pixel >> 8 & 255), eg >> 8, 40) << std::hex << pixel;
    EXPECT_NEAR((int)(pixel & 255), eb >> 8, 40) << std::hex << pixel;
    picture.Snapshot(ReviewPicturePath("section-geohistory-temperature-field.png").c_str());
    PrimitiveCanvas mesh(800, 500, true);
    mesh.port->World(old, bottom * 1.1, young, -400);
    section->PlotGeohistoryToPortWithAttribute(mesh.port, 1, 0, 0, 0, 0, 0);
    mesh.Snapshot(ReviewPicturePath("section-geohistory-mesh.png").c_str());
}

}  // namespace

namespace {

TEST_F(SectionPlotsTest, AColourColumnPutsItsFirstValueFarthestFromItsBase)
{
    auto section = ReadAndBuild(FixtureText("section_a.txt"), BuiltTo::History);
    ASSERT_TRUE(section);
    ContourTraceCanvas canvas(400, 0, 0, 4, 6);
    const double r = canvas.Resolution();
    double values[4] = {0, 0.25, 0.5, 1.5};   // the last beyond the ramp: the low end's colour
    DrawTraceCapture trace;
    section->PlotColorColumn(canvas.port, 1, 2, values, 4);
    std::vector<TracedPath> fills;
    for (const auto& p : canvas.Paths(trace))
        if (p.operation == "fill") fills.push_back(p);
    ASSERT_EQ(fills.size(), 4u);
    for (int j = 0; j < 4; ++j) {
        double y0 = 1e300, y1 = -1e300, x0 = 1e300, x1 = -1e300;
        for (const auto& q : fills[j].points) {
            y0 = std::min(y0, q.second), y1 = std::max(y1, q.second);
            x0 = std::min(x0, q.first), x1 = std::max(x1, q.first);
        }
        EXPECT_NEAR(y0, 1 + 4 - j - 1, r) << j;
        EXPECT_NEAR(y1, 1 + 4 - j, r) << j;
        EXPECT_NEAR(x0, 2, r);
        EXPECT_NEAR(x1, 3, r);
        RGBColMod c(0, 0, 0);
        c.ContourColor(0, 1, j == 3 ? 0 : values[j]);
        EXPECT_TRUE(SameColour(fills[j].colour, c)) << j;
    }
    // The black outline around the whole column.
    const auto strokes = canvas.Strokes(trace);
    ASSERT_FALSE(strokes.empty());
    EXPECT_EQ(strokes.back().size(), 5u);
}

}  // namespace
