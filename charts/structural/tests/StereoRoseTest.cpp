// Stereographics' roses and lineaments: sectors and counting intervals, mean direction and
// circular variance, petal radii as traced, the marquee's selection of petals, lineament
// lines and a picture of a rose with a selected petal.
#include "charts/structural/Stereographics.h"

#include "charts/structural/tests/StereoPictureCanvas.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {


StructAxisProperty RoseSettings()
{
    StructAxisProperty s{};
    SetStructAxisPropertyFactoryValues(&s, RGBColor{0, 0, 0}, RGBColor{0x8000, 0x8000, 0x8000},
                                       RGBColor{0xC000, 0xC000, 0xC000});
    s.areaTrueRose = 0;
    s.meanDirection = 0;
    s.circlePenWidth = 1;
    return s;
}

// A rose over degrees (copied: the object rewrites them), with its interval.
struct Rose {
    std::vector<double> values;
    std::unique_ptr<Stereographics> s;
    Rose(std::vector<double> degrees, int interval) : values(std::move(degrees))
    {
        int ok = 0;
        s = std::make_unique<Stereographics>(values.data(), (long)values.size(), &ok);
        s->SetCountingInterval(interval);
    }
};

// The petals are filled in blue; the selection's fills are in the selection colour.
bool IsSelectionFill(const TracedPath& p) { return !(p.colour[2] > 0.9 && p.colour[0] < 0.1 && p.colour[1] < 0.1); }

// The largest distance from the centre of each filled polygon, in drawing order.
std::vector<double> PetalRadii(const ContourTraceCanvas& canvas, const DrawTraceCapture& trace, bool selectionFills)
{
    std::vector<double> radii;
    for (const TracedPath& p : canvas.Paths(trace)) {
        if (p.operation != "fill") continue;
        if (IsSelectionFill(p) != selectionFills) continue;
        double r = 0;
        for (const auto& q : p.points) r = std::max(r, std::hypot(q.first, q.second));
        radii.push_back(r);
    }
    return radii;
}

}  // namespace

TEST(StereoRoseTest, SectorsAndCountingIntervals)
{
    struct Case {
        double degrees;
        int interval;
        int sector;
    } cases[] = {
        {5, 10, 0},   {10, 10, 1},   {15, 10, 1},  {185, 10, 18}, {359, 10, 35},
        {360, 10, 0},                 // a valid direction: folds into the first sector
        {359.995, 10, 0}, {0, 45, 0}, {90, 45, 2}, {-0.001, 10, 0}, {-20, 10, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoseSectorOfAzimuth(c.degrees, c.interval), c.sector) << c.degrees << " / " << c.interval;
    for (int usable : {5, 10, 15, 20, 30, 45}) EXPECT_EQ(UsableRoseCountingInterval(usable), usable);
    // A divisor of 0 or one that does not divide 180 would misplace the axial doubling.
    for (int unusable : {0, -5, 7, 25, 60, 360}) EXPECT_EQ(UsableRoseCountingInterval(unusable), 10) << unusable;
    Rose rose({10}, 7);
    EXPECT_EQ(rose.s->GetCountingInterval(), 10);
}

TEST(StereoRoseTest, MaximumCountMeanDirectionAndCircularVariance)
{
    {
        Rose rose({5, 15, 15, 185}, 10);
        EXPECT_EQ(rose.s->GetMaxCountForRoseDiagram(0), 2);
        Rose axial({5, 15, 15, 185}, 10);
        EXPECT_EQ(axial.s->GetMaxCountForRoseDiagram(1), 2);
    }
    {
        // 0 and 360 are one direction: two in the first sector.
        Rose rose({0, 10, 360}, 10);
        EXPECT_EQ(rose.s->GetMaxCountForRoseDiagram(0), 2);
    }
    {
        Rose none({}, 10);
        EXPECT_EQ(none.s->GetMaxCountForRoseDiagram(0), -99999);
        EXPECT_EQ(none.s->GetMeanDirection(), UNDEFINED_VALUE);
        EXPECT_EQ(none.s->GetCircularVariance(), UNDEFINED_VALUE);
    }
    {
        // Opposite directions cancel: the mean falls back to the north-south line. (With
        // the one-vector form's degree factor 90 comes back a few 1e-10 above 90, which
        // tips the tie to geometric 270.)
        Rose rose({90, 270}, 10);
        rose.s->GetMaxCountForRoseDiagram(0);
        EXPECT_NEAR(std::fabs(std::sin(rose.s->GetMeanDirection() * kDeg)), 1, 1e-9);
        EXPECT_NEAR(rose.s->GetCircularVariance(), 1, 1e-9);
    }
    {
        // As axes 10 and 190 are one line: axis 10 (geometric 80), no spread.
        Rose rose({10, 190}, 10);
        rose.s->GetMaxCountForRoseDiagram(1);
        EXPECT_NEAR(rose.s->GetMeanDirection(), 80, 1e-7);
        EXPECT_NEAR(rose.s->GetCircularVariance(), 0, 1e-12);
    }
    {
        // Directions 30 and 60: the mean bisects them (geometric 45).
        Rose rose({30, 60}, 10);
        rose.s->GetMaxCountForRoseDiagram(0);
        EXPECT_NEAR(rose.s->GetMeanDirection(), 45, 1e-7);
        EXPECT_NEAR(rose.s->GetCircularVariance(), 1 - std::cos(15 * kDeg), 1e-9);
    }
}

TEST(StereoRoseTest, PetalRadiiScaleTheLongestToPointNineNine)
{
    StructAxisProperty settings = RoseSettings();
    RGBColor outline{0, 0, 0};
    RGBColMod fill(0, 0, 0xFFFF);
    struct Case {
        bool axial;
        bool squareRoot;
        std::vector<double> data;
        std::vector<std::pair<int, double>> expected;   // sector, radius
    } cases[] = {
        {false, false, {5, 15, 15, 185}, {{0, 0.495}, {1, 0.99}, {18, 0.495}, {2, 0}}},
        {true, false, {5, 15, 15, 185}, {{0, 0.99}, {1, 0.99}, {18, 0.99}, {19, 0.99}, {2, 0}}},
        // Square roots of the frequencies 0.75 and 0.25.
        {false, true, {15, 15, 15, 45}, {{1, 0.99}, {4, 0.99 * 0.5 / std::sqrt(0.75)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "axial " << c.axial << " root " << c.squareRoot);
        ContourTraceCanvas canvas(800, -1.2, -1.2, 1.2, 1.2);
        Rose rose(c.data, 10);
        settings.areaTrueRose = c.squareRoot ? 1 : 0;
        rose.s->GetMaxCountForRoseDiagram(c.axial);
        DrawTraceCapture trace;
        longRect noMarquee{-1, -1, -1, -1};
        rose.s->DrawRoseDiagram(canvas.port, &settings, &outline, 1, &fill, nullptr, c.axial, nullptr, nullptr, 0, 0,
                                &noMarquee, nullptr, 0, 0);
        const std::vector<double> radii = PetalRadii(canvas, trace, false);
        ASSERT_EQ(radii.size(), 36u);
        for (auto [sector, radius] : c.expected) EXPECT_NEAR(radii[sector], radius, 1.5 * canvas.Resolution()) << sector;
    }
}

TEST(StereoRoseTest, UpperHalfDrawsOnlyTheNorthernSectorsDoubled)
{
    StructAxisProperty settings = RoseSettings();
    RGBColor outline{0, 0, 0};
    RGBColMod fill(0, 0, 0xFFFF);
    ContourTraceCanvas canvas(800, -1.2, -1.2, 1.2, 1.2);
    Rose rose({5, 15, 15, 185}, 10);
    rose.s->GetMaxCountForRoseDiagram(1);
    DrawTraceCapture trace;
    longRect noMarquee{-1, -1, -1, -1};
    rose.s->DrawRoseDiagramUpperhalf(canvas.port, &settings, &outline, 1, &fill, nullptr, 0, nullptr, nullptr, 0, 0,
                                     &noMarquee, nullptr, 0, 0);
    const std::vector<double> radii = PetalRadii(canvas, trace, false);
    // Sectors 0 to 8 and 27 to 35; 185 doubles onto sector 0.
    ASSERT_EQ(radii.size(), 18u);
    EXPECT_NEAR(radii[0], 0.99, 1.5 * canvas.Resolution());
    EXPECT_NEAR(radii[1], 0.99, 1.5 * canvas.Resolution());
}

TEST(StereoRoseTest, MarqueeSelectsThePetalsItTouches)
{
    // Data 5, 15, 15, 185 (interval 10); the marquee is a pixel square over the tip of
    // one petal. Each row of the table: the rose's form, the touched sector, the flags,
    // which records start selected and which end selected.
    struct Case {
        const char* name;
        bool axial;
        int sector;
        int subtract, extend;
        std::vector<int> before, after;
        std::vector<int> selectionFills;   // sectors filled with the selection colour
    } cases[] = {
        {"directional hit", false, 1, 0, 0, {1, 0, 0, 1}, {0, 1, 1, 0}, {1}},
        {"directional hit, extend", false, 1, 0, 1, {1, 0, 0, 1}, {1, 1, 1, 1}, {0, 1, 18}},
        {"directional hit, subtract", false, 1, 1, 0, {1, 1, 1, 1}, {1, 0, 0, 1}, {0, 18}},
        {"axial hit takes the opposite sector", true, 18, 0, 0, {0, 1, 1, 0}, {1, 0, 0, 1}, {0, 18}},
        {"axial hit, subtract", true, 0, 1, 0, {1, 1, 1, 1}, {0, 1, 1, 0}, {1, 19}},
    };
    StructAxisProperty settings = RoseSettings();
    RGBColor outline{0, 0, 0};
    RGBColMod fill(0, 0, 0xFFFF);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContourTraceCanvas canvas(800, -1.2, -1.2, 1.2, 1.2);
        Rose rose({5, 15, 15, 185}, 10);
        rose.s->GetMaxCountForRoseDiagram(c.axial);
        std::vector<ObjectParameters> records(4);
        std::vector<ObjectParameters*> objects;
        for (size_t i = 0; i < 4; ++i) {
            if (c.before[i]) SetObjectBits(&records[i], kObjectSelectedBit);
            objects.push_back(&records[i]);
        }
        // The petal's middle at 0.8 of its length; the sector has radius 0.99 or 0.495.
        const double mid = (c.sector * 10 + 5) * kDeg, along = (c.axial || c.sector == 1) ? 0.8 : 0.4;
        int h, v;
        canvas.port->GetIntegerCoordinates(along * std::sin(mid), along * std::cos(mid), &h, &v);
        longRect marquee{v - 2, v + 2, h - 2, h + 2};   // top, bottom, left, right
        int tested = 0;
        DrawTraceCapture trace;
        rose.s->DrawRoseDiagram(canvas.port, &settings, &outline, 1, &fill, nullptr, c.axial, nullptr, objects.data(),
                                3, 3, &marquee, &tested, c.subtract, c.extend);
        EXPECT_EQ(tested, 1);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(IsSelected(&records[i]), c.after[i]) << i;
        // Fully selected petals are filled in the selection colour over their whole length.
        std::vector<int> filled;
        int k = 0;
        for (const TracedPath& p : canvas.Paths(trace)) {
            if (p.operation != "fill") continue;
            if (!IsSelectionFill(p)) {
                k++;
                continue;
            }
            filled.push_back(k - 1);
        }
        EXPECT_EQ(filled, c.selectionFills);
    }

    // Another chart than the active one leaves the selection alone.
    ContourTraceCanvas canvas(800, -1.2, -1.2, 1.2, 1.2);
    Rose rose({5, 15, 15, 185}, 10);
    rose.s->GetMaxCountForRoseDiagram(0);
    ObjectParameters record[4];
    ObjectParameters* objects[4] = {&record[0], &record[1], &record[2], &record[3]};
    longRect everything{0, 800, 0, 800};
    int tested = 0;
    rose.s->DrawRoseDiagram(canvas.port, &settings, &outline, 1, &fill, nullptr, 0, nullptr, objects, 1, 2, &everything,
                            &tested, 0, 0);
    EXPECT_EQ(tested, 0);
    for (auto& r : record) EXPECT_EQ(IsSelected(&r), 0);
}

TEST(StereoRoseTest, LineamentLinesAndMeanDirectionArrows)
{
    StructAxisProperty settings = RoseSettings();
    RGBColor green{0, 0xFFFF, 0};
    const double directions[] = {30, 120, 200, 300};
    struct Case {
        bool upperHalf, axial;
        std::vector<double> ends;   // azimuths of the lines' outer ends
    } cases[] = {
        {false, false, {30, 120, 200, 300}},
        {false, true, {30, 210, 120, 300, 200, 20, 300, 120}},
        {true, false, {30, 300, 20, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "upper " << c.upperHalf << " axial " << c.axial);
        ContourTraceCanvas canvas(800, -1.2, -1.2, 1.2, 1.2);
        Rose rose({directions, directions + 4}, 10);
        DrawTraceCapture trace;
        if (c.upperHalf)
            rose.s->DrawLineamentDiagramDiagramUpperHalf(canvas.port, &settings, &green, 0, nullptr);
        else
            rose.s->DrawLineamentDiagramDiagram(canvas.port, &settings, &green, 0, c.axial, nullptr);
        const std::vector<WorldPoints> lines = canvas.Strokes(trace);
        ASSERT_EQ(lines.size(), c.ends.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].back().first, std::sin(c.ends[i] * kDeg), 1.5 * canvas.Resolution()) << i;
            EXPECT_NEAR(lines[i].back().second, std::cos(c.ends[i] * kDeg), 1.5 * canvas.Resolution()) << i;
        }
    }

    // The mean axis of 120 and 130 (structural 125) on the upper half points to 305; on the
    // full circle an axial mean gets a second, opposite arrow.
    for (bool upper : {true, false}) {
        ContourTraceCanvas canvas(800, -1.2, -1.2, 1.2, 1.2);
        Rose rose({120, 130}, 10);
        rose.s->GetMaxCountForRoseDiagram(1);
        DrawTraceCapture trace;
        if (upper)
            rose.s->DrawLineamentDiagramDiagramUpperHalfMeanDirection(canvas.port, &settings, &green, 1, nullptr);
        else
            rose.s->DrawLineamentDiagramDiagramMeanDirection(canvas.port, &settings, &green, 1, 1, nullptr);
        std::vector<double> ends;
        for (const WorldPoints& line : canvas.Strokes(trace))
            if (line.size() == 2 && std::hypot(line[0].first, line[0].second) < 0.01)
                ends.push_back(std::fmod(std::atan2(line[1].first, line[1].second) / kDeg + 360, 360));
        if (upper) {
            ASSERT_EQ(ends.size(), 1u);
            EXPECT_NEAR(ends[0], 305, 0.5);
        } else {
            ASSERT_EQ(ends.size(), 2u);
            EXPECT_NEAR(ends[0], 125, 0.5);
            EXPECT_NEAR(ends[1], 305, 0.5);
        }
    }
}

TEST(StereoRoseTest, PictureOfARoseWithASelectedPetal)
{
    StereoPictureCanvas canvas(480);
    StructAxisProperty settings = RoseSettings();
    settings.meanDirection = 1;
    settings.greatCircleColour = RGBColor{0xC000, 0xC000, 0xC000};
    settings.greatCirclePenWidth = 1;
    std::vector<double> data = {5, 12, 15, 18, 25, 27, 33, 41, 44, 48, 52, 63, 75, 185, 195, 200, 215, 310, 320, 355};
    Rose rose(data, 10);
    rose.s->GetMaxCountForRoseDiagram(0);
    rose.s->DrawPolarRays(canvas.port, &settings);
    rose.s->DrawMainCircleOnly(canvas.port, &settings);
    std::vector<ObjectParameters> records(data.size());
    std::vector<ObjectParameters*> objects;
    for (auto& r : records) objects.push_back(&r);
    SetObjectBits(&records[4], kObjectSelectedBit);   // 25: half of sector 2 selected
    RGBColor outline{0, 0, 0};
    RGBColMod fill(0x8000, 0xB000, 0xFFFF);
    longRect noMarquee{-1, -1, -1, -1};
    rose.s->DrawRoseDiagram(canvas.port, &settings, &outline, 1, &fill, nullptr, 0, nullptr, objects.data(), 0, 0,
                            &noMarquee, nullptr, 0, 0);
    canvas.Save("structural-rose-selected-petal.png");
    // The fill of sector 0 (three data, 0.99 × 3/4 long) at half its length.
    EXPECT_TRUE(canvas.ColourNear(0.3 * std::sin(5 * kDeg), 0.3 * std::cos(5 * kDeg), 1, RGBColor{0x8000, 0xB000, 0xFFFF}));
}
