// The globe preview drawn into offscreen worlds: fixed-point projection of known points,
// the pen rule over a coastline with breaks, short coastline data, the drag, zoom and
// animation rules, projection lines and data points; PNGs of a few globes are kept for
// review in the test's working folder.
#include "foundation/numeric/UndefinedValue.h"
#include "platform/draw/QuickDraw.h"
#include "platform/resources/Resources.h"
#include "platform/testing/TestFixtures.h"
#include "projections/globe/ProjectionGlobe.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000, kDataPointPixel = 0xFFFF3F3F, kRedPixel = 0xFFFF0000;

// A 32-bit offscreen world the size of a globe pane, painted white, made current.
struct Canvas {
    GWorldPtr world = nullptr;
    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    Rect pane;

    explicit Canvas(int size = 206)
    {
        pane = {0, 0, static_cast<int16_t>(size), static_cast<int16_t>(size)};
        GetGWorld(&savedPort, &savedDevice);
        EXPECT_EQ(NewGWorld(&world, 32, &pane, nullptr, nullptr, 0), noErr);
        SetGWorld(world, nullptr);
        EraseRect(&pane);
    }
    ~Canvas()
    {
        SetGWorld(savedPort, savedDevice);
        DisposeGWorld(world);
    }
    // The pane's drawing rectangle: inset by 3, as the dialogs draw it.
    Rect Inner() const { return {3, 3, static_cast<int16_t>(pane.bottom - 3), static_cast<int16_t>(pane.right - 3)}; }
    uint32_t Pixel(int h, int v) const { return ProbePortPixel(world, h, v); }
    long Count(uint32_t colour) const
    {
        long n = 0;
        for (int v = pane.top; v < pane.bottom; ++v)
            for (int h = pane.left; h < pane.right; ++h) n += Pixel(h, v) == colour;
        return n;
    }
};

// Coastline values from points of the unit sphere × 10000; {0, 0, 0} is a break.
std::vector<uint16_t> Coast(std::initializer_list<std::array<int, 3>> points)
{
    std::vector<uint16_t> v;
    for (const auto& p : points) {
        bool gap = p[0] == 0 && p[1] == 0 && p[2] == 0;
        for (int c : p) v.push_back(static_cast<uint16_t>(gap ? 0 : c + 10000));
    }
    return v;
}

std::vector<std::string> PenMoves(const DrawTraceCapture& trace)
{
    std::vector<std::string> out;
    for (const auto& e : trace.Entries())
        if (e.operation == "MoveTo" || e.operation == "LineTo") out.push_back(e.operation);
    return out;
}

} // namespace

TEST(ProjectionGlobe, FixedPointProjection)
{
    Canvas c;
    ProjectionGlobe globe;
    Rect r = c.Inner();
    globe.SetView(GlobeView{}, r);
    EXPECT_EQ(globe.EyeProduct(), 2116127596) << "the largest factor still fits 32 bits";
    EXPECT_LT(globe.EyeProduct(), int64_t(1) << 31);
    int halfW = (r.right - r.left - 2) / 2, halfH = (r.bottom - r.top - 2) / 2;

    int32_t h = 0, v = 0;
    ASSERT_TRUE(globe.Project(10000, 0, 0, &h, &v)) << "the view centre";
    EXPECT_EQ(h, r.left + halfW + 1);
    EXPECT_EQ(v, r.top + halfH + 1);
    ASSERT_TRUE(globe.Project(471, 9988, 0, &h, &v)) << "on the horizon, due east";
    EXPECT_NEAR(h, r.left + 2 * halfW + 1, 1);
    EXPECT_EQ(v, r.top + halfH + 1);
    ASSERT_TRUE(globe.Project(471, 0, 9988, &h, &v)) << "on the horizon, due north";
    EXPECT_NEAR(v, r.top + 1, 1);
    EXPECT_FALSE(globe.Project(-10000, 0, 0, &h, &v)) << "the far side";
    EXPECT_FALSE(globe.Project(400, 9991, 0, &h, &v)) << "just behind the horizon";

    // Seen from above 90 degrees east, that meridian is the centre.
    globe.SetView(GlobeView{90, 0, 2.0}, r);
    ASSERT_TRUE(globe.Project(0, 10000, 0, &h, &v));
    EXPECT_NEAR(h, r.left + halfW + 1, 1);
    EXPECT_NEAR(v, r.top + halfH + 1, 1);

    // The double-precision form agrees with the fixed-point one to a pixel.
    globe.SetView(GlobeView{-100, 40, 0.5}, r);
    for (auto p : {std::array<double, 3>{-0.17, -0.75, 0.64}, std::array<double, 3>{0.0, -0.9, 0.43}}) {
        DrawTraceCapture trace;
        globe.SetContinuation(false);
        globe.MergeProjections(p[0], p[1], p[2]);
        ASSERT_EQ(trace.Entries().size(), 1u);
        ASSERT_TRUE(globe.Project(int32_t(p[0] * 10000), int32_t(p[1] * 10000), int32_t(p[2] * 10000), &h, &v));
        EXPECT_NEAR(trace.Entries()[0].arguments[0], h, 1);
        EXPECT_NEAR(trace.Entries()[0].arguments[1], v, 1);
    }
}

TEST(ProjectionGlobe, APointAtOrBeyondTheEyeIsHiddenNotDividedByZero)
{
    // A coastline value reaches 55535 after its offset, far off the sphere; at the nearest eye
    // (factor 0.025, 1.2523 radii out) such points lie at and beyond the eye itself.
    Canvas c;
    ProjectionGlobe globe;
    globe.SetView(GlobeView{0, 0, 0.025}, c.Inner());
    int32_t h = 0, v = 0;
    for (int32_t x = 10000; x <= 55535; ++x) {
        bool shown = globe.Project(x, 0, 0, &h, &v);
        if (x <= 12522) EXPECT_TRUE(shown) << x << " lies in front of the eye";
        if (x >= 12523) ASSERT_FALSE(shown) << x << " lies at or beyond the eye";
    }
    DrawTraceCapture trace;
    globe.SetContinuation(false);
    globe.MergeProjections(1.26, 0, 0);
    globe.MergeProjections(3.0, 0, 0);
    EXPECT_TRUE(trace.Entries().empty()) << "the double-precision form hides them too";
    // The input that found it: one triple beyond the eye, with the view its first bytes chose.
    std::vector<unsigned char> bytes = {0x00, 0x00, 0x60, 0x00, 0x79, 0x89, 0xF5, 0xB0, 0x00, 0x79,
                                        0x89, 0xF5, 0x4E, 0x16, 0x27, 0x10, 0x27, 0x10, 0x4E};
    GlobeView view{0, 0, 0.025 + (0x60 % 40) * 0.025};
    globe.SetView(view, c.Inner());
    globe.DrawCoastline(CoastlineValuesFromBytes(bytes.data(), bytes.size()));
}

TEST(ProjectionGlobe, PenRuleOverACoastlineWithBreaks)
{
    Canvas c;
    ProjectionGlobe globe;
    globe.SetView(GlobeView{}, c.Inner());
    // Three lines: three visible points; visible, hidden, visible, visible; one point.
    std::vector<uint16_t> coast = Coast({{10000, 0, 0}, {9950, 998, 0}, {9801, 1986, 0}, {0, 0, 0},
                                         {9950, 0, 998}, {-10000, 0, 0}, {9950, 0, -998}, {9801, 0, -1986},
                                         {0, 0, 0}, {9950, -998, 0}});
    DrawTraceCapture trace;
    globe.DrawCoastline(coast);
    EXPECT_EQ(PenMoves(trace), (std::vector<std::string>{"MoveTo", "LineTo", "LineTo", "MoveTo", "MoveTo", "LineTo",
                                                         "MoveTo"}))
        << "each line starts anew, and so does the line after a hidden point";
}

TEST(ProjectionGlobe, ShortCoastlineDataStopsAtItsLastWholeTriple)
{
    Canvas c;
    ProjectionGlobe globe;
    globe.SetView(GlobeView{}, c.Inner());
    // 100 values: 33 whole triples of visible points near the centre, and one value more.
    std::vector<uint16_t> hundred;
    for (int i = 0; i < 33; ++i)
        for (int v : {19990, 10000 + i * 10, 10000}) hundred.push_back(static_cast<uint16_t>(v));
    hundred.push_back(19990);
    DrawTraceCapture trace;
    globe.DrawCoastline(hundred);
    EXPECT_EQ(PenMoves(trace).size(), 33u);

    // An odd number of bytes: the last byte is no value.
    std::vector<unsigned char> bytes = {0x4E, 0x16, 0x27, 0x10, 0x27, 0x10, 0x4E};
    std::vector<uint16_t> values = CoastlineValuesFromBytes(bytes.data(), bytes.size());
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], 19990);
    trace.Clear();
    globe.DrawCoastline(values);
    EXPECT_EQ(PenMoves(trace).size(), 1u);
}

TEST(ProjectionGlobe, DragRules)
{
    struct Case {
        GlobeView from;
        int dh, dv;
        double lon, lat;
    } cases[] = {
        {{0, 0, 2}, 1, -1, -1, -1},          // moves of 1 pixel are kept
        {{0, 0, 2}, 7, 6, -3, 3},            // larger ones halved toward zero
        {{0, 0, 2}, -7, -6, 3, -3},
        {{0, 89, 2}, 0, 10, 0, 90},          // latitude stops at the pole
        {{0, -88, 2}, 0, -10, 0, -90},
        {{178, 0, 2}, -10, 0, -177, 0},      // longitude folds past 180
        {{-179, 0, 2}, 4, 0, 179, 0},
    };
    for (const Case& c : cases) {
        GlobeView v = c.from;
        TurnGlobe(&v, c.dh, c.dv);
        EXPECT_EQ(v.longitude, c.lon) << c.from.longitude << " " << c.dh;
        EXPECT_EQ(v.latitude, c.lat) << c.from.latitude << " " << c.dv;
    }
}

TEST(ProjectionGlobe, EyeDistanceSteps)
{
    double f = 2.0;
    std::vector<double> down;
    for (int i = 0; i < 9; ++i) down.push_back(f = NextEyeFactor(f, f, -4));
    std::vector<double> expected = {1.0, 0.75, 0.5, 0.3, 0.2, 0.1, 0.05, 0.025, 0.025};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(down[i], expected[i], 1e-12) << i;
    EXPECT_EQ(NextEyeFactor(1.0, 1.0, 4), 2.0);
    EXPECT_EQ(NextEyeFactor(2.0, 2.0, 4), 2.0) << "never above 2.0";
    EXPECT_EQ(NextEyeFactor(0.5, 0.5, 0), 0.5);
    // The step comes from the view drawn last (the other globe at the start of a drag).
    EXPECT_NEAR(NextEyeFactor(0.5, 0.1, -4), 0.45, 1e-12);
}

TEST(ProjectionGlobe, AnimationSteps)
{
    GlobeView v;
    EXPECT_EQ(TurnLongitudeForOneTick(&v, true), 0);
    EXPECT_EQ(v.longitude, -4) << "four 1-degree steps a tick";
    v.longitude = -357;
    EXPECT_EQ(TurnLongitudeForOneTick(&v, true), 1);
    EXPECT_EQ(v.longitude, 0) << "the first globe hands over below -359";
    v.longitude = -357;
    EXPECT_EQ(TurnLongitudeForOneTick(&v, false), 1);
    EXPECT_EQ(v.longitude, -1) << "the other steps of the tick go on from 0";

    GlobeView w;
    GlobeSwing swing;
    double low = 0, high = 0;
    for (int tick = 0; tick < 400; ++tick) {
        SwingLatitude(&w, &swing);
        low = std::min(low, w.latitude);
        high = std::max(high, w.latitude);
    }
    EXPECT_EQ(low, -1);
    EXPECT_EQ(high, 61);
}

TEST(ProjectionGlobe, ProjectionLinesAndDataPoints)
{
    const std::vector<uint16_t> noCoast;
    ProjectionParameterSet set;
    auto draw = [&](Canvas& c, int system, double zone, const GlobeDataPoints* points, GlobeView view = GlobeView{}) {
        set.Zone = zone;
        SetGWorld(c.world, nullptr);
        ProjectionGlobe globe;
        globe.DrawTheEarth(c.Inner(), view, GlobeProjectionLines{&set, system}, points, noCoast);
    };
    // UTM zones -10 and 10 draw the same meridians (123 W), seen from above them.
    Canvas north, south;
    draw(north, kProjectionUTM, 10, nullptr, GlobeView{-123, 0, 2.0});
    draw(south, kProjectionUTM, -10, nullptr, GlobeView{-123, 0, 2.0});
    EXPECT_EQ(CompareSurfaces(GetPortSurface(north.world), GetPortSurface(south.world), 0), 0);
    EXPECT_GT(north.Count(kRedPixel), 50);
    EXPECT_EQ(north.Pixel(103, 103), kRedPixel) << "the central meridian through the view centre";
    // The outline.
    EXPECT_EQ(north.Pixel(3, 103), kBlack);
    EXPECT_EQ(north.Pixel(1, 103), kWhite);

    // Data points stored in seconds of arc, one of them out of range.
    double x[] = {0.0, 36000.0, 2000000.0, UNDEFINED_VALUE}, y[] = {0.0, 18000.0, 0.0, 0.0};
    GlobeDataPoints seconds = PrepareGlobeDataPoints(x, y, 4, kUnitSeconds);
    EXPECT_EQ(seconds.points.size(), 2u);
    Canvas dots;
    draw(dots, kProjectionGeographic, 30, &seconds);
    EXPECT_EQ(dots.Count(kDataPointPixel), 2);
    int32_t h, v;
    ProjectionGlobe probe;
    probe.SetView(GlobeView{}, dots.Inner());
    // 10 degrees east, 5 north (the +100 offsets are below a pixel).
    ASSERT_TRUE(probe.Project(int32_t(std::cos(5 / 180.0 * 3.141592654) * 10000 * std::cos(10 * 0.017453293)) + 100,
                              int32_t(std::cos(5 / 180.0 * 3.141592654) * 10000 * std::sin(10 * 0.017453293)) + 100,
                              int32_t(10000 * std::sin(5 / 180.0 * 3.141592654)), &h, &v));
    EXPECT_EQ(dots.Pixel(h, v), kDataPointPixel);
}

TEST(ProjectionGlobe, ReviewPictures)
{
    PlatformReloadResources();
    ForgetTheCoastline();
    const std::vector<uint16_t>& coast = TheCoastline();
    EXPECT_GT(coast.size(), 20000u) << "the coastline resource";
    ProjectionParameterSet set;
    set.Zone = 32;
    struct Picture {
        const char* file;
        GlobeView view;
        int system;
    } pictures[] = {
        {"globe_0_0_utm32.png", {0, 0, 2.0}, kProjectionUTM},
        {"globe_-100_40_utm32.png", {-100, 40, 2.0}, kProjectionUTM},
        {"globe_-100_40_albers.png", {-100, 40, 0.5}, kProjectionAlbers},
        // State Plane draws no projection lines: coastline and graticule only.
        {"globe_-100_40_stateplane.png", {-100, 40, 2.0}, kProjectionStatePlane},
    };
    set.StandardParallel1 = 29.5;
    set.StandardParallel2 = 45.5;
    set.CentralMeridian = -96;
    set.LatitudeOfOrigin = 23;
    for (const Picture& p : pictures) {
        Canvas c(206);
        RGBColor white = {65535, 65535, 65535};
        RGBForeColor(&white);
        PaintOval(&c.pane);
        ProjectionGlobe globe;
        globe.DrawTheEarth(c.Inner(), p.view, GlobeProjectionLines{&set, p.system}, nullptr, coast);
        SnapshotPortToPNG(c.world, p.file);
        EXPECT_GT(c.Count(kBlack), 500) << p.file;
    }
}
