// Stereographics: the conversion of the data kinds, the two projections against their
// closed forms, the nets and planes as traced on a port, and the orientation statistics
// against numpy's tensor and eigen decomposition.
#include "charts/structural/Stereographics.h"

#include "charts/structural/tests/StereoPictureCanvas.h"
#include "charts/structural/tests/oracle/StructuralStatistics.inc"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "graphics/markers/SymbolMod.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The two-vector conversion's degree factor differs from π/180 by about 8e-10 relative.
constexpr double kAngleTolerance = 1e-6;

StructAxisProperty NetSettings()
{
    StructAxisProperty s{};
    SetStructAxisPropertyFactoryValues(&s, RGBColor{0, 0, 0}, RGBColor{0x8000, 0x8000, 0x8000},
                                       RGBColor{0xC000, 0xC000, 0xC000});
    s.drawGreatCircles = s.drawSmallCircles = 1;
    s.greatCircleColour = RGBColor{0xFFFF, 0, 0};
    s.smallCircleColour = RGBColor{0, 0, 0xFFFF};
    s.circleColour = RGBColor{0, 0, 0};
    s.greatCirclePenWidth = s.smallCirclePenWidth = s.circlePenWidth = 1;
    return s;
}

bool IsRed(const TracedPath& p) { return p.colour[0] > 0.9 && p.colour[2] < 0.1; }
bool IsBlue(const TracedPath& p) { return p.colour[2] > 0.9 && p.colour[0] < 0.1; }

double Radius(const std::pair<double, double>& p) { return std::hypot(p.first, p.second); }

// The angle in radians between two downward axes given by trend and plunge in degrees.
double AngleBetweenAxes(double trend1, double plunge1, double trend2, double plunge2)
{
    auto unit = [](double t, double p) {
        return std::array<double, 3>{std::sin(t * kDeg) * std::cos(p * kDeg), std::cos(t * kDeg) * std::cos(p * kDeg),
                                     std::sin(p * kDeg)};
    };
    const auto a = unit(trend1, plunge1), b = unit(trend2, plunge2);
    const double cx = a[1] * b[2] - a[2] * b[1], cy = a[2] * b[0] - a[0] * b[2], cz = a[0] * b[1] - a[1] * b[0];
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}

// A stereographic of one value in the projection, over a 600-pixel canvas of ±1.2 world
// units, with the net settings: what the net and plane drawers are traced on.
struct OneValueNet {
    explicit OneValueNet(ProjectionType type) : s(values, 1, &ok) { s.SetProjectionType(type); }
    ContourTraceCanvas canvas{600, -1.2, -1.2, 1.2, 1.2};
    double values[1] = {0};
    int ok = 0;
    Stereographics s;
    StructAxisProperty settings = NetSettings();
};

// The best-fit plane and eigenvectors of a net whose eigen analysis is not valid, drawn on a
// traced canvas: no path.
void ExpectNoPlaneOrEigenvectorsDrawn(Stereographics& s)
{
    ContourTraceCanvas canvas(200, -1.2, -1.2, 1.2, 1.2);
    DrawTraceCapture trace;
    RGBColor green{0, 0xFFFF, 0};
    SymbolMod marker;
    s.DrawBestFitPlane(canvas.port, &green);
    s.DrawEigenVectors(canvas.port, &marker);
    EXPECT_TRUE(canvas.Paths(trace).empty());
}

}  // namespace

TEST(StereographicsConversionTest, EveryDataKindPlotsAtItsAzimuthAndColatitude)
{
    struct Case {
        int kind;
        double first, second;
        double azimuth, colatitude;            // plotting form, degrees
        double statisticsColatitude;           // statistics form, degrees
    } cases[] = {
        {3, 30, 40, 300, 40, 40},              // dips 90° clockwise of the strike
        {3, 200, 40, 110, 40, 40},             // a strike past 180 folds onto its twin
        {4, 350, 20, 170, 20, 20},             // the pole is opposite the dip direction
        {2, 120, 145, 210, 44, 44},            // 44 N
        {2, 30, 345, 300, 44, 44},             // 44 E
        {2, 200, 250, 290, 49, 49},            // 49 S of a strike past 180
        {2, 75, 50, 75, 50, 50},               // uncoded dip keeps the strike
        {2, 75, 0, 75, 0, 0},
        {2, 75, -10, 75, 0, 0},                // out of range: the centre
        {2, 75, 90, 75, 90, 90},               // uncoded vertical dip: on the primitive
        {2, 10, 195, 100, 86, -4},             // a coded dip above 90 stays negative for statistics
        {3, 30, 90, 300, 90, 90},              // a vertical plane: its pole on the primitive
        {4, 10, 90, 190, 90, 90},
        {3, 30, 100, 300, 10, 10},             // above 90 wraps: 100 reads as 10
        {1, 45, 0, 45, 90, 90},                // horizontal: on the primitive
        {1, 45, 89, 45, 1, 1},
        {1, 45, 90, 45, 0, 0},                 // a vertical line: the centre
        {1, 45, 95, 45, 85, 85},               // above 90 wraps: 95 reads as 5
        {0, 45, -30, 45, 60, -30},             // a negative plunge keeps its sign for statistics
        {1, 370, 10, 10, 80, 80},
        {3, UNDEFINED_VALUE, 40, 270, 0, 0},   // missing: both values 0
        {1, 30, UNDEFINED_VALUE, 0, 90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " (" << c.first << ", " << c.second << ")");
        double a, col, sa, scol;
        Stereo_TransformInternalRepStrikeAndDipToRadians(c.kind, c.first, c.second, &a, &col);
        Stereo_TransformInternalRepStrikeAndDipToRadiansHonorNegativeDips(c.kind, c.first, c.second, &sa, &scol);
        EXPECT_NEAR(a / kDeg, c.azimuth, kAngleTolerance);
        EXPECT_NEAR(col / kDeg, c.colatitude, kAngleTolerance);
        EXPECT_EQ(sa, a);
        EXPECT_NEAR(scol / kDeg, c.statisticsColatitude, kAngleTolerance);
    }
}

TEST(StereographicsConversionTest, ProjectionsTurnPairsIntoXYAndPlanes)
{
    // Radii of both projections at colatitude 60.
    EXPECT_NEAR(StereoProjectedRadius(kEqualAreaProjection, 60 * kDeg), 0.70710678118654746, 1e-15);
    EXPECT_NEAR(StereoProjectedRadius(kEqualAngleProjection, 60 * kDeg), 0.57735026918962573, 1e-15);
    EXPECT_NEAR(StereoProjectedRadius(kEqualAreaProjection, 90 * kDeg), 1.0, 1e-15);
    EXPECT_NEAR(StereoProjectedRadius(kEqualAngleProjection, 90 * kDeg), 1.0, 1e-15);

    for (ProjectionType type : {kEqualAreaProjection, kEqualAngleProjection}) {
        double first[] = {30, 350, 45};
        double second[] = {40, 20, 0};
        int kindAndOk = kStereoStrikeDipRight;
        Stereographics s(first, second, 3, &kindAndOk);
        ASSERT_EQ(kindAndOk, 1);
        s.SetProjectionType(type);
        ASSERT_EQ(s.ExecuteProjections(), 3);
        const double r = type == kEqualAngleProjection ? std::tan(20 * kDeg) : std::sqrt(2.0) * std::sin(20 * kDeg);
        EXPECT_NEAR(first[0], r * std::sin(300 * kDeg), 1e-8);
        EXPECT_NEAR(second[0], r * std::cos(300 * kDeg), 1e-8);
        // Each pole's plane: strike and the meridian 90 − dip.
        EXPECT_NEAR(s.GetPointerToPlaneStrikeDegrees()[0], 30, kAngleTolerance);
        EXPECT_NEAR(s.GetPointerToPlaneDipDegreesToRight()[0], 50, kAngleTolerance);
        // Dip 0 of kind 3: the pole is vertical, the plane horizontal (meridian 90).
        EXPECT_NEAR(first[2], 0, 1e-12);
        EXPECT_NEAR(second[2], 0, 1e-12);
        EXPECT_NEAR(s.GetPointerToPlaneDipDegreesToRight()[2], 90, kAngleTolerance);
    }
}

// Enough pairs to be shared among threads: every pair converts and projects as it does
// alone, to the bit, whatever the data kind, with angles past a turn, negative and
// undefined values among them.
TEST(StereographicsConversionTest, ManyPairsConvertAndProjectAsEachPairAlone)
{
    constexpr long kPairs = 200003;
    for (int kind : {kStereoLineKind0, kStereoStrikeQuadrantDip, kStereoDipDirectionDip})
        for (ProjectionType type : {kEqualAreaProjection, kEqualAngleProjection}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", projection " << type);
            std::vector<double> first(kPairs), second(kPairs);
            uint32_t seed = 17;
            for (long i = 0; i < kPairs; i++) {
                seed = seed * 1664525u + 1013904223u;
                first[static_cast<size_t>(i)] = (seed >> 8) % 80000 / 100.0 - 200;
                second[static_cast<size_t>(i)] = i % 1009 == 0 ? UNDEFINED_VALUE : (seed >> 4) % 60000 / 100.0 - 50;
            }
            const std::vector<double> read = first, readSecond = second;
            int kindAndOk = kind;
            Stereographics s(first.data(), second.data(), kPairs, &kindAndOk);
            ASSERT_EQ(kindAndOk, 1);
            s.SetProjectionType(type);
            ASSERT_EQ(s.ExecuteProjections(), kPairs);
            long differing = 0;
            for (long i = 0; i < kPairs; i++) {
                const size_t k = static_cast<size_t>(i);
                double azimuth = 0, colatitude = 0;
                Stereo_TransformInternalRepStrikeAndDipToRadians(kind, read[k], readSecond[k], &azimuth, &colatitude);
                const double r = StereoProjectedRadius(type, std::fabs(colatitude));
                double strike = FromRadiansToDegrees(azimuth) + 90;
                if (strike > 360) strike -= 360;
                differing += first[k] != std::sin(azimuth) * r || second[k] != std::cos(azimuth) * r ||
                             s.GetPointerToPlaneStrikeDegrees()[k] != strike ||
                             s.GetPointerToPlaneDipDegreesToRight()[k] != 90 - FromRadiansToDegrees(colatitude);
            }
            EXPECT_EQ(differing, 0);
        }
}

TEST(StereographicsConversionTest, MeridionalAspectMatchesItsClosedForms)
{
    double values[] = {0};
    int ok = 0;
    Stereographics s(values, 1, &ok);
    ASSERT_EQ(ok, 1);
    s.SetCentralLongAndLatDegrees(0, 0);
    for (ProjectionType type : {kEqualAreaProjection, kEqualAngleProjection}) {
        s.SetProjectionType(type);
        auto radius = [type](double degrees) {
            return type == kEqualAngleProjection ? std::tan(degrees / 2 * kDeg)
                                                 : std::sqrt(2.0) * std::sin(degrees / 2 * kDeg);
        };
        double x, y;
        // Along the equator and the central meridian a point lies at R(its distance).
        for (double d : {10.0, 30.0, 60.0, 90.0}) {
            s.XYFromLongLat(d, 0, &x, &y);
            EXPECT_NEAR(x, radius(d), 1e-9);
            EXPECT_NEAR(y, 0, 1e-12);
            s.XYFromLongLat(0, -d, &x, &y);
            EXPECT_NEAR(x, 0, 1e-12);
            EXPECT_NEAR(y, -radius(d), 1e-9);
        }
        // Any point 90° from the centre is on the primitive.
        s.XYFromLongLat(90, 35, &x, &y);
        EXPECT_NEAR(std::hypot(x, y), 1, 1e-9);
    }
}

TEST(StereographicsNetTest, MeridionalNetTracesSeventeenMeridiansAndParallels)
{
    for (ProjectionType type : {kEqualAreaProjection, kEqualAngleProjection}) {
        SCOPED_TRACE(type);
        OneValueNet net(type);
        auto& [canvas, values, ok, s, settings] = net;
        DrawTraceCapture trace;
        s.DrawEqualAreaNet(canvas.port, &settings);
        const std::vector<TracedPath> paths = canvas.Paths(trace);
        std::vector<double> meridianCrossings, parallelCrossings;
        const double tolerance = 1.5 * canvas.Resolution();
        for (const TracedPath& p : paths) {
            ASSERT_FALSE(p.points.empty());
            if (IsRed(p)) {
                // A meridian from the south pole to the north pole, crossing the equator
                // at its own distance from the centre.
                EXPECT_NEAR(p.points.front().second, -1, tolerance);
                EXPECT_NEAR(p.points.back().second, 1, tolerance);
                auto far = std::max_element(p.points.begin(), p.points.end(), [](auto& a, auto& b) {
                    return std::fabs(a.first) < std::fabs(b.first);
                });
                meridianCrossings.push_back(far->first);
            } else if (IsBlue(p)) {
                // A parallel from primitive to primitive through the central meridian.
                EXPECT_NEAR(Radius(p.points.front()), 1, tolerance);
                EXPECT_NEAR(Radius(p.points.back()), 1, tolerance);
                parallelCrossings.push_back(p.points[p.points.size() / 2].second);
            }
        }
        ASSERT_EQ(meridianCrossings.size(), 17u);
        ASSERT_EQ(parallelCrossings.size(), 17u);
        for (int k = 0; k < 17; ++k) {
            const double d = -80 + 10 * k;
            const double r = type == kEqualAngleProjection ? std::tan(d / 2 * kDeg)
                                                           : std::sqrt(2.0) * std::sin(d / 2 * kDeg);
            EXPECT_NEAR(meridianCrossings[k], d == 0 ? 0 : r, tolerance) << d;
            // The parallel of latitude φ crosses the central meridian at R(φ) in the
            // equal-angle form and √2·sin(φ/2) in the equal-area form too.
            EXPECT_NEAR(parallelCrossings[k], r, tolerance) << d;
        }
    }
}

TEST(StereographicsNetTest, PolarNetRaysAndCirclesAndTheUpperHalfRays)
{
    for (ProjectionType type : {kEqualAreaProjection, kEqualAngleProjection}) {
        SCOPED_TRACE(type);
        OneValueNet net(type);
        auto& [canvas, values, ok, s, settings] = net;
        const double tolerance = 1.5 * canvas.Resolution();
        DrawTraceCapture trace;
        s.DrawPolarEqualAreaNet(canvas.port, &settings);
        int rays = 0, circles = 0;
        const double inner = type == kEqualAngleProjection ? std::tan(5 * kDeg) : std::sqrt(2.0) * std::sin(5 * kDeg);
        for (const TracedPath& p : canvas.Paths(trace)) {
            if (IsRed(p)) {
                ASSERT_EQ(p.points.size(), 2u);
                EXPECT_NEAR(Radius(p.points[0]), 1, tolerance);
                EXPECT_NEAR(Radius(p.points[1]), inner, tolerance);
                rays++;
            } else if (IsBlue(p)) {
                circles++;
            }
        }
        EXPECT_EQ(rays, 36);
        EXPECT_EQ(circles, 8);

        // The rose's rays reach in to √2·sin 1°; the upper half leaves out 100° to 260°.
        trace.Clear();
        settings.drawGreatCircles = 0;   // read by the nets, not by the rays
        s.DrawPolarRaysUpperHalfCircle(canvas.port, &settings);
        int upper = 0;
        for (const TracedPath& p : canvas.Paths(trace)) {
            ASSERT_EQ(p.points.size(), 2u);
            EXPECT_GT(p.points[0].second, -tolerance);
            EXPECT_NEAR(Radius(p.points[1]), std::sqrt(2.0) * std::sin(1 * kDeg), tolerance);
            upper++;
        }
        EXPECT_EQ(upper, 19);
        trace.Clear();
        s.DrawPolarRays(canvas.port, &settings);
        EXPECT_EQ(canvas.Paths(trace).size(), 36u);
    }
}

TEST(StereographicsNetTest, PlaneIsTheGreatCircleOfItsStrikeAndDip)
{
    OneValueNet net(kEqualAngleProjection);
    auto& [canvas, values, ok, s, settings] = net;
    const double tolerance = 1.5 * canvas.Resolution();
    RGBColor green{0, 0xFFFF, 0};
    DrawTraceCapture trace;
    // Strike 30, dip 40 (meridian 50): from the strike's end through the dip direction
    // 120 to the opposite end.
    s.DrawPlaneProjection(canvas.port, 30, 50, &green);
    std::vector<TracedPath> paths = canvas.Paths(trace);
    ASSERT_EQ(paths.size(), 1u);
    const WorldPoints& line = paths[0].points;
    EXPECT_NEAR(line.front().first, std::sin(210 * kDeg), tolerance);
    EXPECT_NEAR(line.front().second, std::cos(210 * kDeg), tolerance);
    EXPECT_NEAR(line.back().first, std::sin(30 * kDeg), tolerance);
    EXPECT_NEAR(line.back().second, std::cos(30 * kDeg), tolerance);
    // In the equal-angle form a great circle of dip δ is the circle of radius 1/cos δ
    // centred tan δ away from the origin, opposite its dip direction; it passes R(90 − δ)
    // from the centre.
    const double cx = -std::tan(40 * kDeg) * std::sin(120 * kDeg), cy = -std::tan(40 * kDeg) * std::cos(120 * kDeg);
    double nearest = 2;
    for (const auto& p : line) {
        EXPECT_NEAR(std::hypot(p.first - cx, p.second - cy), 1 / std::cos(40 * kDeg), tolerance);
        nearest = std::min(nearest, Radius(p));
    }
    EXPECT_NEAR(nearest, std::tan(25 * kDeg), tolerance);
    EXPECT_GT(paths[0].colour[1], 0.9);
}

TEST(StereographicsStatisticsTest, MatchesNumpyTensorAndEigenvectors)
{
    struct Set {
        const char* name;
        int kind;
        const double* first;
        const double* second;
        size_t n;
        const double* fractions;
        const double* ratios;
        const double* trends;
        const double* plunges;
        double variance;
        const double* area;
        const double* angle;
    } sets[] = {
        {"lines", kStereoLineKind0, kLineFirst, kLineSecond, std::size(kLineFirst), kLineFractions, kLineLogRatios,
         kLineTrends, kLinePlunges, kLineSphericalVariance, kLineEqualArea, kLineEqualAngle},
        {"planes", kStereoDipDirectionDip, kPlaneFirst, kPlaneSecond, std::size(kPlaneFirst), kPlaneFractions,
         kPlaneLogRatios, kPlaneTrends, kPlanePlunges, kPlaneSphericalVariance, kPlaneEqualArea, kPlaneEqualAngle},
    };
    for (const Set& set : sets) {
        SCOPED_TRACE(set.name);
        for (ProjectionType type : {kEqualAreaProjection, kEqualAngleProjection}) {
            std::vector<double> first(set.first, set.first + set.n), second(set.second, set.second + set.n);
            int kindAndOk = set.kind;
            Stereographics s(first.data(), second.data(), (long)set.n, &kindAndOk);
            ASSERT_EQ(kindAndOk, 1);
            ASSERT_EQ(s.EigenAnalysisIsValid(), 1);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(s.GetEigenvalueFractions()[k], set.fractions[k], 1e-10 * set.fractions[k]);
                EXPECT_NEAR(s.GetEigenvalueLogRatios()[k], set.ratios[k], 1e-10 * std::fabs(set.ratios[k]));
                // The landed Jacobi solver stops with off-diagonal terms of a few 1e-9 of
                // the diagonal: the axes agree to 1e-8 radians, which near the vertical is
                // more than that in trend.
                EXPECT_LT(AngleBetweenAxes(s.GetEigenvectorTrends()[k], s.GetEigenvectorPlunges()[k], set.trends[k],
                                           set.plunges[k]),
                          1e-8);
                EXPECT_NEAR(s.GetEigenvectorPlunges()[k], set.plunges[k], 1e-6);
            }
            EXPECT_NEAR(s.GetSphericalVariance(), set.variance, 1e-12);
            // The best-fit plane is the plane whose pole is the third eigenvector.
            EXPECT_NEAR(s.GetBestFitPlaneStrike(), std::fmod(set.trends[2] + 90, 360), 1e-6);
            EXPECT_NEAR(s.GetBestFitPlaneMeridian(), set.plunges[2], 1e-6);

            s.SetProjectionType(type);
            s.ExecuteProjections();
            const double* xy = type == kEqualAreaProjection ? set.area : set.angle;
            for (size_t i = 0; i < set.n; ++i) {
                EXPECT_NEAR(first[i], xy[2 * i], 1e-9 * std::max(1e-3, std::fabs(xy[2 * i])));
                EXPECT_NEAR(second[i], xy[2 * i + 1], 1e-9 * std::max(1e-3, std::fabs(xy[2 * i + 1])));
            }
        }
    }
}

TEST(StereographicsStatisticsTest, IdenticalLinesUpwardVectorsAndTheMeanAzimuthTurn)
{
    // Five copies of one line: all weight on the first eigenvector, no spread.
    double first[] = {30, 30, 30, 30, 30};
    double second[] = {40, 40, 40, 40, 40};
    int kindAndOk = kStereoLineTrendPlunge;
    Stereographics s(first, second, 5, &kindAndOk);
    EXPECT_NEAR(s.GetEigenvalueFractions()[0], 1, 1e-12);
    EXPECT_NEAR(s.GetEigenvalueFractions()[1], 0, 1e-12);
    EXPECT_NEAR(s.GetEigenvalueFractions()[2], 0, 1e-12);
    EXPECT_NEAR(s.GetEigenvectorTrends()[0], 30, 1e-6);
    EXPECT_NEAR(s.GetEigenvectorPlunges()[0], 40, 1e-6);
    EXPECT_NEAR(s.GetSphericalVariance(), 0, 1e-12);
    {
        // Lines a tenth of a degree off the vertical, their trends a quarter apart, are
        // nearly one line: the spread of their unit vectors is nearly nothing.
        double trends[] = {0, 90, 180, 270}, plunges[] = {89.9, 89.9, 89.9, 89.9};
        int kind = kStereoLineTrendPlunge;
        Stereographics steep(trends, plunges, 4, &kind);
        const double tilt = 0.1 * std::acos(-1.0) / 180;
        EXPECT_NEAR(steep.GetSphericalVariance(), 1 - std::cos(tilt), 1e-9);
        EXPECT_GT(steep.GetEigenvalueFractions()[0], 0.9999);
    }
    // Kind 1 turns the mean azimuth a quarter: 30 → 120 (and 120 → 30 below).
    EXPECT_NEAR(s.GetMeanAzimuth(), 120, kAngleTolerance);
    EXPECT_NEAR(s.GetMeanColatitude(), 50, kAngleTolerance);
    const RGBColor red = s.EigenvectorMarkerColour(0), white = s.EigenvectorMarkerColour(2);
    EXPECT_EQ(red.red, 65535);
    EXPECT_EQ(red.green, 0);
    EXPECT_EQ(red.blue, 0);
    EXPECT_EQ(white.red, 65535);
    EXPECT_EQ(white.green, 65535);
    EXPECT_EQ(white.blue, 65535);

    double first2[] = {120, 120};
    double second2[] = {10, 10};
    kindAndOk = kStereoLineTrendPlunge;
    Stereographics turned(first2, second2, 2, &kindAndOk);
    EXPECT_NEAR(turned.GetMeanAzimuth(), 30, kAngleTolerance);
    double first0[] = {30};
    double second0[] = {10};
    kindAndOk = kStereoLineKind0;
    Stereographics unturned(first0, second0, 1, &kindAndOk);
    EXPECT_NEAR(unturned.GetMeanAzimuth(), 30, kAngleTolerance);

    // A negative plunge keeps a negative colatitude: the vector of colatitude −30 at
    // azimuth 45, which the solver answers pointing up (first component non-negative) and
    // which is reported by its downward opposite, trend 225 and plunge 60.
    double up1[] = {45, 45, 45};
    double up2[] = {-30, -30, -30};
    kindAndOk = kStereoLineKind0;
    Stereographics up(up1, up2, 3, &kindAndOk);
    EXPECT_NEAR(up.GetEigenvectorTrends()[0], 225, 1e-6);
    EXPECT_NEAR(up.GetEigenvectorPlunges()[0], 60, 1e-6);
}

// The mean plane is the great circle of the mean azimuth as strike and the mean colatitude
// as meridian: five lines of trend 30 and plunge 40 give strike 120 and meridian 50.
TEST(StereographicsNetTest, MeanPlaneIsTheGreatCircleOfTheMeanDirection)
{
    double first[] = {30, 30, 30, 30, 30};
    double second[] = {40, 40, 40, 40, 40};
    int kindAndOk = kStereoLineTrendPlunge;
    Stereographics s(first, second, 5, &kindAndOk);
    ASSERT_EQ(kindAndOk, 1);
    ContourTraceCanvas canvas(400, -1.2, -1.2, 1.2, 1.2);
    RGBColor blue{0, 0, 0xFFFF};
    WorldPoints mean, direct;
    {
        DrawTraceCapture trace;
        s.DrawMeanPlane(canvas.port, &blue);
        std::vector<TracedPath> paths = canvas.Paths(trace);
        ASSERT_EQ(paths.size(), 1u);
        mean = paths[0].points;
        EXPECT_GT(paths[0].colour[2], 0.9);
    }
    {
        DrawTraceCapture trace;
        s.DrawPlaneProjection(canvas.port, 120, 50, &blue);
        std::vector<TracedPath> paths = canvas.Paths(trace);
        ASSERT_EQ(paths.size(), 1u);
        direct = paths[0].points;
    }
    ASSERT_EQ(mean.size(), direct.size());
    for (size_t k = 0; k < mean.size(); ++k) {
        EXPECT_NEAR(mean[k].first, direct[k].first, 1e-9) << k;
        EXPECT_NEAR(mean[k].second, direct[k].second, 1e-9) << k;
    }
    const double tolerance = 1.5 * canvas.Resolution();
    EXPECT_NEAR(mean.front().first, std::sin(300 * kDeg), tolerance) << "from the strike's far end";
    EXPECT_NEAR(mean.back().first, std::sin(120 * kDeg), tolerance);
}

TEST(StereographicsStatisticsTest, GirdleGivesItsGreatCircleAsTheBestFitPlane)
{
    // Lines spread over the vertical north-south plane: its pole (east-west, horizontal) is
    // the weakest axis and the best-fit plane strikes north-south, vertical.
    double first[] = {0, 0, 0, 0, 180, 180, 180};
    double second[] = {1, 30, 60, 89, 60, 30, 15};
    int kindAndOk = kStereoLineKind0;
    Stereographics s(first, second, 7, &kindAndOk);
    ASSERT_EQ(s.EigenAnalysisIsValid(), 1);
    EXPECT_NEAR(s.GetEigenvalueFractions()[2], 0, 1e-12);
    EXPECT_NEAR(std::fmod(s.GetBestFitPlaneStrike(), 180), 0, 1e-6);
    EXPECT_NEAR(s.GetBestFitPlaneMeridian(), 0, 1e-6);
}

TEST(StereographicsStatisticsTest, NotANumberGivesNoEigenResultsAndDrawsNoPlane)
{
    // An infinite angle becomes NaN in the reduction modulo 360: the decomposition cannot
    // succeed, and its results are left undefined rather than shown from the solver's
    // last attempt.
    double first[] = {30, INFINITY, 50};
    double second[] = {40, 40, 40};
    int kindAndOk = kStereoLineKind0;
    Stereographics s(first, second, 3, &kindAndOk);
    ASSERT_EQ(kindAndOk, 1);
    ASSERT_EQ(s.EigenAnalysisIsValid(), 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(s.GetEigenvalueFractions()[k], UNDEFINED_VALUE);
        EXPECT_EQ(s.GetEigenvectorTrends()[k], UNDEFINED_VALUE);
    }
    EXPECT_EQ(s.GetBestFitPlaneStrike(), UNDEFINED_VALUE);
    ExpectNoPlaneOrEigenvectorsDrawn(s);
}

TEST(StereographicsStatisticsTest, LeftOutTheyChangeNoProjectionAndShowNothing)
{
    // A drawing that takes no statistics projects every pair and plane exactly as one that
    // does, and shows no eigen results, best-fit plane or table of numbers never computed.
    struct Set {
        const char* name;
        int kind;
        std::vector<double> first, second;
    } sets[] = {
        {"lines", kStereoLineKind0, {kLineFirst, kLineFirst + std::size(kLineFirst)},
         {kLineSecond, kLineSecond + std::size(kLineSecond)}},
        {"planes", kStereoDipDirectionDip, {kPlaneFirst, kPlaneFirst + std::size(kPlaneFirst)},
         {kPlaneSecond, kPlaneSecond + std::size(kPlaneSecond)}},
        {"coded dips, some negative", kStereoStrikeQuadrantDip, {10, 200, 300, 45, 0}, {-30, 145, 260, 510, 90}},
    };
    const StructAxisProperty settings = NetSettings();
    for (Set& set : sets) {
        SCOPED_TRACE(set.name);
        const long n = (long)set.first.size();
        std::vector<double> first = set.first, second = set.second;
        int kindAndOk = set.kind;
        Stereographics with(set.first.data(), set.second.data(), n, &kindAndOk);
        ASSERT_EQ(kindAndOk, 1);
        kindAndOk = set.kind;
        Stereographics without(first.data(), second.data(), n, &kindAndOk, false);
        ASSERT_EQ(kindAndOk, 1);
        EXPECT_EQ(without.EigenAnalysisIsValid(), 0);

        ContourTraceCanvas canvas(200, -1.2, -1.2, 1.2, 1.2);
        StructAxisProperty own = settings;
        std::unique_ptr<SearchableBxNamedObjectList> list(
            without.DrawCircleWithAnnotation(canvas.port, &own, 0, 1, nullptr, 0, -1, 0));
        EXPECT_EQ(list, nullptr);
        ExpectNoPlaneOrEigenvectorsDrawn(without);

        for (Stereographics* s : {&with, &without}) {
            s->SetProjectionType(kEqualAngleProjection);
            EXPECT_EQ(s->ExecuteProjections(), n);
        }
        EXPECT_EQ(first, set.first);
        EXPECT_EQ(second, set.second);
        EXPECT_EQ(std::vector<double>(without.GetPointerToPlaneStrikeDegrees(), without.GetPointerToPlaneStrikeDegrees() + n),
                  std::vector<double>(with.GetPointerToPlaneStrikeDegrees(), with.GetPointerToPlaneStrikeDegrees() + n));
        EXPECT_EQ(std::vector<double>(without.GetPointerToPlaneDipDegreesToRight(),
                                      without.GetPointerToPlaneDipDegreesToRight() + n),
                  std::vector<double>(with.GetPointerToPlaneDipDegreesToRight(),
                                      with.GetPointerToPlaneDipDegreesToRight() + n));
    }
}

TEST(StereographicsNetTest, PictureOfPolesBestFitPlaneAndEigenvectors)
{
    // The plane set of the oracle on an equal-area meridional net: poles, their best-fit
    // plane (the girdle) and the three eigenvector markers.
    StereoPictureCanvas canvas(480);
    std::vector<double> first(kPlaneFirst, kPlaneFirst + std::size(kPlaneFirst));
    std::vector<double> second(kPlaneSecond, kPlaneSecond + std::size(kPlaneSecond));
    int kindAndOk = kStereoDipDirectionDip;
    Stereographics s(first.data(), second.data(), (long)first.size(), &kindAndOk);
    ASSERT_EQ(kindAndOk, 1);
    s.SetProjectionType(kEqualAreaProjection);
    StructAxisProperty settings = NetSettings();
    settings.greatCircleColour = settings.smallCircleColour = RGBColor{0xC000, 0xC000, 0xC000};
    delete s.DrawCircleWithAnnotation(canvas.port, &settings, 0, 1, nullptr, 0, -1, 0);
    s.DrawEqualAreaNet(canvas.port, &settings);
    s.DrawMainCircleOnly(canvas.port, &settings);
    RGBColor green{0, 0xA000, 0};
    s.DrawBestFitPlane(canvas.port, &green);
    SymbolMod marker;
    marker.ProvideTheCGRefForDrawing(canvas.context);
    marker.SetDefaultSymbolNumber(50);
    s.DrawEigenVectors(canvas.port, &marker);
    s.ExecuteProjections();
    marker.SetDefaultSymbolNumber(1);
    RGBColor black{0, 0, 0};
    for (size_t i = 0; i < first.size(); ++i) {
        int h, v;
        canvas.port->GetIntegerCoordinates(first[i], second[i], &h, &v);
        marker.DrawSymbol(h, v, 0, &black);
    }
    canvas.Save("structural-net-poles-bestfit.png");

    // The primitive in black on the east, the best-fit plane where the third eigenvector's
    // plane crosses the equator's line of strike, and the first eigenvector's red marker.
    EXPECT_TRUE(canvas.ColourNear(1, 0, 1, black));
    const double strike = s.GetBestFitPlaneStrike() * kDeg;
    EXPECT_TRUE(canvas.ColourNear(std::sin(strike), std::cos(strike), 2, green));
    const double t = s.GetEigenvectorTrends()[0] * kDeg, c = (90 - s.GetEigenvectorPlunges()[0]) * kDeg;
    const double r = std::sqrt(2.0) * std::sin(c / 2);
    EXPECT_TRUE(canvas.ColourNear(r * std::sin(t), r * std::cos(t), 2, s.EigenvectorMarkerColour(0)));
}
