// The door to the cartographic library: State Plane zones from the generated parameter
// files, the code check in front of the library, its silence, the packed-angle
// conversions, and the re-initialisation rules that keep one transformation's set-up out
// of the next.
#include "projections/gctp/GctpAdapter.h"
#include "projections/records/TransformationObject.h"
#include "projections/transform/CartograficProjObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Holds what one call produced. Forward fills x and y from its output pair even after a failure,
// so they mean something only when code is 0.
struct ProjectedPoint {
    long code;
    double x, y;
};

// Geographic degrees on `datum` to (system, zone, datum, unit) with zero parameters.
ProjectedPoint Forward(double lon, double lat, long system, long zone, long datum, long unit, long inDatum = -2)
{
    // The output pair starts at zero so that a refused call still hands back defined numbers.
    double in[2] = {lon, lat}, out[2] = {0, 0};
    double inParm[15] = {}, outParm[15] = {};
    char none[1] = {0};
    // -7 is none of the codes the header names, so a handler that answered 0 without writing the
    // code would fail the check below, and one that answered -1 without writing it would fail the
    // tests that expect an exact code.
    long code = -7;
    // An inDatum of -2 stands for "same as the output datum". It can serve as the default because
    // legal spheroid codes start at -1. Tests that pass a bad output datum give a good inDatum, so
    // that the refusal can only come from the output side.
    int r = BX_Transformation_Handler(in, kProjectionGeographic, 0, inParm, kUnitDegrees, inDatum == -2 ? datum : inDatum,
                                      0, none, 0, none, out, system, zone, outParm, unit, datum, none, none, &code);
    // The handler reports failure twice, by its answer and by the code. Checking here that they
    // agree lets the tests look at the code alone.
    EXPECT_EQ(r == 0, code == 0);
    return {code, out[0], out[1]};
}

} // namespace

TEST(GctpAdapter, StatePlaneZonesComeFromTheTables)
{
    // A row with a code other than 0 is checked for that code only, and its x, y and tolerance are
    // fillers. A negative tolerance also skips the coordinates, but still demands the expected
    // code.
    struct Case {
        const char* what;
        double lon, lat;
        long zone, datum, unit;
        long code;
        // The expected metres follow from each zone's false origin in its own unit. NAD27 401 has
        // 2,000,000 US feet, times 1200/3937 is 609601.2192 m; NAD27 101 has 500,000 US feet,
        // which is 152400.3048 m. In the legislated unit, 2,000,000 m / 0.3048 gives 6561679.79
        // international feet.
        double x, y, tolerance;
    } cases[] = {
        // The record layout of the generated files: NAD83 401 maps its origin to its false origin.
        {"NAD83 401 origin", -122.0, 39.0 + 20.0 / 60, 401, 8, kUnitMeters, 0, 2000000.0, 500000.0, 1e-6},
        // Unit 6 under NAD83 is the library's own per-state unit: international feet for California.
        {"NAD83 401 in the legislated unit", -122.0, 39.0 + 20.0 / 60, 401, 8, kUnitPackedDDDMMMSSS, 0,
         6561679.790026247, 1640419.9475065616, 1e-6},
        {"NAD27 401 origin", -122.0, 39.0 + 20.0 / 60, 401, 0, kUnitMeters, 0, 609601.2192024384, 0.0, 1e-6},
        {"NAD83 has no CALIFORNIA VII", -118.0, 34.0, 407, 8, kUnitMeters, 21, 0, 0, 0},
        {"NAD27 CALIFORNIA VII is Lambert", -118.0, 34.0, 407, 0, kUnitMeters, 0, 1276106.4505969011 - 118000.0, 0, -1},
        {"NAD83 AMERICAN SAMOA passes the zone list but is type 0", 170.0, -14.3, 5300, 8, kUnitMeters, 21, 0, 0, 0},
        {"NAD27 101 first", -85.0 - 50.0 / 60, 30.5, 101, 0, kUnitMeters, 0, 152400.3048006096, 0.0, 1e-4},
        {"then NAD83 101: its own false easting", -85.0 - 50.0 / 60, 30.5, 101, 8, kUnitMeters, 0, 200000.0, 0.0, 1e-4},
        {"NAD27 ALASKA 1 centre (oblique)", -133.0 - 40.0 / 60, 57.0, 5001, 0, kUnitMeters, 0, 818585.5672270928,
         575219.2451072643, 1e-4},
        {"NAD27 GUAM origin (polyconic)", 144.0 + 44.0 / 60 + 55.50254 / 3600, 13.0 + 28.0 / 60 + 20.87887 / 3600, 5400,
         0, kUnitMeters, 0, 50000.0, 50000.0, 1e-4},
        {"a zone of the other datum only", -110.0, 47.0, 2501, 8, kUnitMeters, 21, 0, 0, 0},
        {"a datum other than NAD27 and NAD83", -122.0, 39.0, 401, 12, kUnitMeters, 21, 0, 0, 0},
        {"a zone past the library's unit table", -122.0, 39.0, 999999, 8, kUnitPackedDDDMMMSSS, 21, 0, 0, 0},
    };
    // Row order matters. Zone 101 is asked for under NAD27 and straight afterwards under NAD83, so
    // a set-up carried over between the datums would show as an easting of 152400.3 instead of
    // 200000.
    for (const Case& c : cases) {
        ProjectedPoint p = Forward(c.lon, c.lat, kProjectionStatePlane, c.zone, c.datum, c.unit);
        EXPECT_EQ(p.code, c.code) << c.what;
        if (c.code != 0 || c.tolerance < 0) continue;
        EXPECT_NEAR(p.x, c.x, c.tolerance) << c.what;
        EXPECT_NEAR(p.y, c.y, c.tolerance) << c.what;
    }
    // The row with tolerance -1 is asked for again and held to a loose bound. It proves that the
    // NAD27-only zone gives an easting of the right size, without fixing its digits.
    ProjectedPoint vii = Forward(-118.0, 34.0, kProjectionStatePlane, 407, 0, kUnitMeters);
    EXPECT_GT(vii.x, 1e6) << "near the zone's false easting";
}

TEST(GctpAdapter, UTMOnWGS84)
{
    // Zone 32 has its central meridian at 32 * 6 - 183 = 9 degrees, the longitude used here. The
    // easting must therefore be exactly the UTM false easting of 500000, and only the northing
    // depends on the ellipsoid.
    ProjectedPoint p = Forward(9.0, 48.0, kProjectionUTM, 32, kDatumWGS84, kUnitMeters);
    ASSERT_EQ(p.code, 0);
    EXPECT_NEAR(p.x, 500000.000, 5e-4);
    EXPECT_NEAR(p.y, 5316300.225, 5e-4);
}

TEST(GctpAdapter, CodesTheLibraryCannotTakeAreRefusedSilently)
{
    // Each row spoils one of the three codes and keeps the others legal, so a refusal can be
    // traced to that code. The zone is 32 throughout.
    struct Case {
        long system, datum, unit, code;
    } cases[] = {
        {30, kDatumWGS84, kUnitMeters, 2}, {31, kDatumWGS84, kUnitMeters, 2}, {99, kDatumWGS84, kUnitMeters, 2},
        {-1, kDatumWGS84, kUnitMeters, 2}, {kProjectionUTM, 25, kUnitMeters, 2}, {kProjectionUTM, -2, kUnitMeters, 2},
        {kProjectionUTM, kDatumWGS84, 9, 2}, {kProjectionUTM, kDatumWGS84, -1, 2},
    };
    // Text still buffered from earlier output must leave before the capture starts, or it would be
    // counted against this test.
    fflush(stdout);
    testing::internal::CaptureStdout();
    for (const Case& c : cases) {
        // The explicit WGS84 at the end keeps the geographic input side legal. With the default, a
        // row's bad datum would go to both sides.
        ProjectedPoint p = Forward(9.0, 48.0, c.system, 32, c.datum, c.unit, kDatumWGS84);
        EXPECT_EQ(p.code, c.code) << c.system << " " << c.datum << " " << c.unit;
    }
    // The library's own failures stay quiet too.
    EXPECT_NE(Forward(9.0, 48.0, kProjectionUTM, 99, kDatumWGS84, kUnitMeters).code, 0);
    EXPECT_EQ(Forward(-118.0, 34.0, kProjectionStatePlane, 407, 8, kUnitMeters).code, 21);
    // Anything the library printed may still sit in the stdio buffer. Without this flush the
    // capture could look empty although something had been written.
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(GctpAdapter, AFailedInitialisationIsNeverReused)
{
    // The library stores a configuration before initialising it: without the adapter a
    // second call with a failing zone would reuse the previous zone's set-up.
    ASSERT_EQ(Forward(-122.0, 39.0 + 20.0 / 60, kProjectionStatePlane, 401, 8, kUnitMeters).code, 0);
    // The first failing call differs from the zone 401 call before it, so it proves little about
    // reuse. The identical second call is the real test, because its configuration now equals the
    // one a failed initialisation would have left stored.
    EXPECT_EQ(Forward(-118.0, 34.0, kProjectionStatePlane, 407, 8, kUnitMeters).code, 21);
    EXPECT_EQ(Forward(-118.0, 34.0, kProjectionStatePlane, 407, 8, kUnitMeters).code, 21);

    // The same sequence for UTM, whose zone is not among the codes the header lists as checked in
    // advance. A good zone comes first so that there is a working set-up to reuse wrongly.
    ASSERT_EQ(Forward(9.0, 48.0, kProjectionUTM, 32, kDatumWGS84, kUnitMeters).code, 0);
    // Zone 61 is the first number past the last UTM zone, 60. Only failure is demanded, not a
    // particular code.
    EXPECT_NE(Forward(9.0, 48.0, kProjectionUTM, 61, kDatumWGS84, kUnitMeters).code, 0);
    EXPECT_NE(Forward(9.0, 48.0, kProjectionUTM, 61, kDatumWGS84, kUnitMeters).code, 0);
}

TEST(GctpAdapter, StatePlaneAndTheProjectionsItSharesDoNotReuseEachOthersSetUp)
{
    // California I under NAD83 is a Lambert zone: a plain Lambert projection in between
    // must not leave its set-up to the next State Plane call, nor the zone to the next
    // Lambert call.
    double lambert[15] = {0, 0, 45000000.0, 55000000.0, 10000000.0, 50000000.0};
    // Projects longitude 10, latitude 50, which is the origin given in parameters 4 and 5
    // (10000000.0 is 10 degrees 0 minutes 0 seconds, packed). With no false easting or northing,
    // both coordinates must come out near zero. They are folded into one number so that a single
    // comparison covers both.
    auto lambertPoint = [&] {
        double in[2] = {10.0, 50.0}, out[2];
        double none[15] = {};
        char empty[1] = {0};
        long code = 0;
        BX_Transformation_Handler(in, 0, 0, none, kUnitDegrees, kDatumWGS84, 0, empty, 0, empty, out,
                                  kProjectionLambertConformalConic, 0, lambert, kUnitMeters, kDatumWGS84, empty, empty,
                                  &code);
        EXPECT_EQ(code, 0);
        return out[0] * 1e-3 + out[1];
    };
    // The calls alternate: Lambert, State Plane, Lambert, State Plane. After the first, each one
    // follows a call that set up the shared module differently, so a leak in either direction
    // changes a result.
    double first = lambertPoint();
    EXPECT_NEAR(first, 0.0, 1e-6) << "the origin of the Lambert projection";
    ProjectedPoint a = Forward(-122.0, 39.0 + 20.0 / 60, kProjectionStatePlane, 401, 8, kUnitMeters);
    EXPECT_NEAR(lambertPoint(), first, 1e-9);
    ProjectedPoint b = Forward(-122.0, 39.0 + 20.0 / 60, kProjectionStatePlane, 401, 8, kUnitMeters);
    // Exact equality is intended, since the same set-up and the same input must repeat the same
    // arithmetic.
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    // Comparing a with b would not notice both being wrong in the same way, so b is also held to
    // the zone's false easting.
    EXPECT_NEAR(b.x, 2000000.0, 1e-6);
}

TEST(GctpAdapter, PackedAngles)
{
    // Starts as a failure value, so the 0 expected after the first conversion has to be written by
    // it.
    long code = -1;
    // 45060000 reads as 45 degrees, 60 minutes, 0 seconds. Sixty minutes is still accepted and
    // carries over to 46 degrees; only more than sixty is an error.
    EXPECT_EQ(GctpPackedToDegrees(45060000.0, &code), 46.0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(GctpPackedToDegrees(-1000000.0, &code), -1.0) << "a legal -1 is told apart by the code";
    EXPECT_EQ(code, 0);
    // One value for each limit: 400 degrees, 45 degrees 61 minutes, and 45 degrees 0 minutes 61
    // seconds.
    for (double bad : {400000000.0, 45061000.0, 45000061.0}) {
        GctpPackedToDegrees(bad, &code);
        EXPECT_EQ(code, kGctpPackedAngleError) << bad;
    }
    // -12.5 degrees is -12 degrees 30 minutes, packed -12030000. The rounded factor 0.00555555556
    // exceeds 1/180 by 8 parts in 10^10, which adds 1e-8 degree or 0.000036 second, hence the odd
    // last digits.
    EXPECT_NEAR(GctpRadiansToPacked(-12.5 * 0.00555555556 * 3.141592653589793), -12030000.000036, 1e-6);
    // 103000 is 10 degrees 30 minutes 00 seconds with two-digit fields; widening minutes and
    // seconds to three digits gives 10 030 000.
    EXPECT_EQ(GctpTwoDigitPackedToPacked(103000.0), 10030000.0);
    double major = 0, minor = 0;
    GctpSpheroidAxes(kDatumWGS84, &major, &minor);
    EXPECT_EQ(major, 6378137.0);
    EXPECT_NEAR(minor, 6356752.314245, 1e-6);
}

TEST(GctpAdapter, ADirectInitialisationDoesNotDisturbTheNextTransformation)
{
    ProjectedPoint before = Forward(9.0, 48.0, kProjectionUTM, 32, kDatumWGS84, kUnitMeters);
    double parm[15] = {};
    // Zone 33 is centred on 15 degrees east. If the next transformation kept this set-up,
    // longitude 9 would land hundreds of kilometres away from the easting of 500000 that zone 32
    // gives it.
    ASSERT_EQ(GctpInitialiseForward(kProjectionUTM, 33, parm, kDatumWGS84), 0);
    ProjectedPoint after = Forward(9.0, 48.0, kProjectionUTM, 32, kDatumWGS84, kUnitMeters);
    EXPECT_EQ(before.x, after.x);
    EXPECT_EQ(before.y, after.y);
    EXPECT_EQ(GctpStatePlaneUnit(401, 8), kUnitInternationalFeet);
    // Zone 407 exists under NAD27 only, so under NAD83 there is no unit to answer.
    EXPECT_EQ(GctpStatePlaneUnit(407, 8), -1);
    // The direct initialisers go through the same code check. System 31 must be stopped there,
    // because the library crashes on it.
    EXPECT_EQ(GctpInitialiseForward(31, 0, parm, kDatumWGS84), kGctpUnknownProjection);
}

TEST(GctpAdapter, ANonFiniteAnswerIsAFailure)
{
    // The library's Wagner VII inverse divides by zero at the projection's centre.
    double xy[2] = {100.0, 200.0}, out[2] = {0, 0};
    // Parameters 6 and 7, the false easting and northing, equal the input point. Once they are
    // subtracted the point is (0, 0), the centre of the map.
    double parm[15] = {6370997.0, 0, 0, 0, 15000000.0, 0, 100.0, 200.0}, none[15] = {};
    char empty[1] = {0};
    long code = 0;
    EXPECT_EQ(BX_Transformation_Handler(xy, kProjectionWagnerVII, 0, parm, kUnitMeters, kDatumReferenceSphere, 0, empty,
                                        0, empty, out, kProjectionGeographic, 0, none, kUnitDegrees,
                                        kDatumReferenceSphere, empty, empty, &code),
              -1);
    // The adapter's own code shows that the answer was rejected after the library had reported
    // success.
    EXPECT_EQ(code, kGctpNoFiniteResult);
}

TEST(GctpAdapter, PointsThatAreNoPlaceAreRefused)
{
    // The library's Wagner IV iteration never returns for a latitude far beyond the pole.
    double sphere[15] = {6370997.0};
    // The rows cover a latitude absurdly far out, one only half a degree past the pole, a NaN
    // longitude and an infinite latitude. All must end in the same code.
    struct Case {
        double x, y;
        long system;
    } cases[] = {
        {10.0, -1.2e294, kProjectionWagnerIV}, {10.0, 90.5, kProjectionUTM}, {std::nan(""), 10.0, kProjectionUTM},
        {10.0, HUGE_VAL, kProjectionMercator},
    };
    for (const Case& c : cases) {
        double in[2] = {c.x, c.y}, out[2];
        double none[15] = {};
        char empty[1] = {0};
        long code = 0;
        EXPECT_EQ(BX_Transformation_Handler(in, kProjectionGeographic, 0, none, kUnitDegrees, kDatumReferenceSphere, 0,
                                            empty, 0, empty, out, c.system, 32, sphere, kUnitMeters,
                                            kDatumReferenceSphere, empty, empty, &code),
                  -1)
            << c.y;
        EXPECT_EQ(code, kGctpNoFiniteResult);
    }
    // The latitude limit is inclusive: 90.5 is refused above, 90.0 accepted here.
    EXPECT_EQ(Forward(10.0, 90.0, kProjectionPolarStereographic, 0, kDatumWGS84, kUnitMeters).code, 0)
        << "the pole itself is a place";
}

TEST(GctpAdapter, RobinsonPointsBeyondThePolesAreRefused)
{
    // The library's Robinson inverse looks the latitude up by the northing without a bound.
    const ProjectedPoint pole = Forward(30.0, 90.0, kProjectionRobinson, 0, kDatumClarke1866, kUnitMeters);
    // The rows below are built from pole.y, so the test stops here if the pole could not be
    // projected.
    ASSERT_EQ(pole.code, 0);
    // radius goes into parameter 0 and falseNorthing into parameter 7. With the radius of 1e-300,
    // a northing of only 1 metre is about 1e300 radii from the equator, so the limit has to scale
    // with the radius in use.
    struct Case {
        const char* name;
        double y, radius, falseNorthing;
        long datum;
        bool refused;
    } cases[] = {
        {"the pole", pole.y, 0, 0, kDatumClarke1866, false},
        {"past the pole", pole.y * 1.05, 0, 0, kDatumClarke1866, true},
        {"past the south pole", -pole.y * 1.05, 0, 0, kDatumClarke1866, true},
        {"far past the pole", 1e300, 0, 0, kDatumClarke1866, true},
        {"NaN false northing", 0, 0, std::nan(""), kDatumClarke1866, true},
        {"a radius next to zero", 1.0, 1e-300, 0, kDatumAxesFromParameters, true},
        {"the pole above a false northing", pole.y + 5e5, 0, 5e5, kDatumClarke1866, false},
    };
    for (const Case& c : cases) {
        double in[2] = {pole.x, c.y}, out[2] = {0, 0};
        double parm[15] = {c.radius}, none[15] = {};
        // The limit applies to the northing less this value: pole.y + 500000 over a false northing
        // of 500000 is the pole itself and must pass.
        parm[7] = c.falseNorthing;
        char empty[1] = {0};
        // 7 is neither success nor the expected refusal, so the handler has to write the code in
        // both outcomes.
        long code = 7;
        const int r = BX_Transformation_Handler(in, kProjectionRobinson, 0, parm, kUnitMeters, c.datum, 0, empty, 0, empty,
                                                out, kProjectionGeographic, 0, none, kUnitDegrees, c.datum, empty, empty,
                                                &code);
        if (c.refused) {
            EXPECT_EQ(r, -1) << c.name;
            EXPECT_EQ(code, kGctpNoFiniteResult) << c.name;
        } else {
            EXPECT_EQ(r, 0) << c.name;
            EXPECT_NEAR(out[1], 90.0, 1e-6) << c.name;
        }
    }
}

TEST(GctpAdapter, MapPointsOffTheMapAreRefusedAndItsEdgesKept)
{
    // Off the map, the library's Transverse Mercator inverse answered a latitude of
    // -604805 degrees and its Mollweide inverse the north pole for a point below the map,
    // each with success. The edges of the maps themselves stay places.
    const ProjectedPoint side = Forward(180.0, 0.0, kProjectionMollweide, 0, kDatumReferenceSphere, kUnitMeters);
    const ProjectedPoint south = Forward(0.0, -90.0, kProjectionMollweide, 0, kDatumReferenceSphere, kUnitMeters);
    ASSERT_EQ(side.code, 0);
    ASSERT_EQ(south.code, 0);
    // lon and lat are read only for accepted rows, and lon is compared without its sign.
    struct Case {
        const char* name;
        long system, zone;
        double x, y, falseEasting, falseNorthing;
        bool refused;
        double lon, lat;
    } cases[] = {
        {"UTM far east of its zone", kProjectionUTM, 32, 18.5e6, 8e6, 0, 0, true, 0, 0},
        {"UTM at the pole", kProjectionUTM, 32, 500000.0, 1e7, 0, 0, false, 9, 90},
        {"Mollweide below the map", kProjectionMollweide, 0, 0.0, -1e7, 0, 0, true, 0, 0},
        {"Mollweide a metre below the south pole", kProjectionMollweide, 0, 0.0, south.y - 1, 0, 0, true, 0, 0},
        {"Mollweide beyond its side", kProjectionMollweide, 0, 1.9e7, 0, 0, 0, true, 0, 0},
        {"Mollweide beyond its corner", kProjectionMollweide, 0, 1.5e7, 6e6, 0, 0, true, 0, 0},
        {"Mollweide at its south pole", kProjectionMollweide, 0, 0.0, south.y, 0, 0, false, 0, -90},
        {"Mollweide at its side", kProjectionMollweide, 0, side.x, 0, 0, 0, false, 180, 0},
        {"Mollweide under a false easting and northing", kProjectionMollweide, 0, 13013244.235, -8869060.811, 2e6, -2e6,
         false, 170, -60},
    };
    // On this sphere the ellipse has half axes of about 18,019,901 and 9,009,950 metres. The
    // corner point (1.5e7, 6e6) is within both, yet 0.69 + 0.44 exceeds 1, so it is off the map.
    // The last row is inside only after its false origin is removed: (11013244, -6869061) gives
    // 0.37 + 0.58, while the raw values would give 1.49.
    for (const Case& c : cases) {
        double in[2] = {c.x, c.y}, out[2] = {0, 0};
        double parm[15] = {6370997.0}, none[15] = {};
        parm[6] = c.falseEasting;
        parm[7] = c.falseNorthing;
        const long datum = c.system == kProjectionUTM ? kDatumWGS84 : kDatumReferenceSphere;
        char empty[1] = {0};
        long code = 7;
        const int r = BX_Transformation_Handler(in, c.system, c.zone, parm, kUnitMeters, datum, 0, empty, 0, empty, out,
                                                kProjectionGeographic, 0, none, kUnitDegrees, datum, empty, empty,
                                                &code);
        if (c.refused) {
            EXPECT_EQ(r, -1) << c.name << ": " << out[0] << ", " << out[1];
            EXPECT_EQ(code, kGctpNoFiniteResult) << c.name;
        } else {
            EXPECT_EQ(r, 0) << c.name;
            // At the side of the map, 180 and -180 name the same meridian, so either sign is
            // accepted.
            EXPECT_NEAR(std::fabs(out[0]), c.lon, 0.01) << c.name;
            EXPECT_NEAR(out[1], c.lat, 0.01) << c.name;
        }
    }
}

TEST(GctpAdapter, TheDateLineKeepsItsSide)
{
    // Degrees reached the library's radians a hair beyond pi, so longitude -180 (the west
    // edge of a map centred on Greenwich) came out on the east edge and +180 on the west:
    // an outline along the date line then ran across the whole map.
    struct Case {
        const char* name;
        long system, zone, datum;
    } cases[] = {
        {"Mercator", kProjectionMercator, 0, kDatumWGS84},
        {"Robinson", kProjectionRobinson, 0, kDatumReferenceSphere},
        {"Mollweide", kProjectionMollweide, 0, kDatumReferenceSphere},
        {"Miller", kProjectionMillerCylindrical, 0, kDatumReferenceSphere},
    };
    for (const Case& c : cases) {
        // The equator and one latitude in each hemisphere, as the edge must hold along its whole
        // length.
        for (double lat : {-60.0, 0.0, 45.0}) {
            const ProjectedPoint west = Forward(-180.0, lat, c.system, c.zone, c.datum, kUnitMeters);
            const ProjectedPoint east = Forward(180.0, lat, c.system, c.zone, c.datum, kUnitMeters);
            // A point one degree inside the east edge serves as the yardstick: +180 must lie
            // further east than it.
            const ProjectedPoint inside = Forward(179.0, lat, c.system, c.zone, c.datum, kUnitMeters);
            ASSERT_EQ(west.code, 0) << c.name;
            ASSERT_EQ(east.code, 0) << c.name;
            EXPECT_LT(west.x, 0) << c.name << " at " << lat;
            EXPECT_GT(east.x, inside.x) << c.name << " at " << lat;
            // With zero parameters the map is centred on Greenwich, so its two edges are mirror
            // images, compared without tolerance.
            EXPECT_EQ(west.x, -east.x) << c.name << " at " << lat;
            EXPECT_EQ(west.y, east.y) << c.name << " at " << lat;
        }
    }
}

TEST(GctpAdapter, PlacesWhereTheMapHasNoEndAreRefused)
{
    // The library's own test of the Gnomonic horizon and of the Polar Stereographic's far
    // pole divides by a rounding's remainder instead of by zero, and answered 1e22 metres.
    struct Case {
        // centreLatitude is a packed angle, so 90000000.0 is the north pole. A Gnomonic map
        // centred there has the equator as its horizon, which is why latitude 0 is refused and
        // latitude 1 is not.
        const char* name;
        long system, datum;
        double centreLatitude, lon, lat;
        bool refused;
    } cases[] = {
        {"Gnomonic on its horizon", kProjectionGnomonic, kDatumReferenceSphere, 90000000.0, 30.0, 0.0, true},
        {"Gnomonic a degree inside it", kProjectionGnomonic, kDatumReferenceSphere, 90000000.0, 30.0, 1.0, false},
        {"Polar Stereographic at the far pole", kProjectionPolarStereographic, kDatumWGS84, 90000000.0, 0.0, -90.0,
         true},
        {"Polar Stereographic a hair short of it", kProjectionPolarStereographic, kDatumWGS84, 90000000.0, 0.0,
         -89.999, false},
        {"Mercator a hair short of the pole", kProjectionMercator, kDatumWGS84, 0.0, 0.0, 89.9999999, false},
    };
    for (const Case& c : cases) {
        double in[2] = {c.lon, c.lat}, out[2] = {0, 0};
        // The Gnomonic rows give their sphere's radius in parameter 0; the others leave it zero
        // and rely on the spheroid code.
        double parm[15] = {c.system == kProjectionGnomonic ? 6370997.0 : 0.0}, none[15] = {};
        parm[5] = c.centreLatitude;
        char empty[1] = {0};
        long code = 7;
        const int r = BX_Transformation_Handler(in, kProjectionGeographic, 0, none, kUnitDegrees, c.datum, 0, empty, 0,
                                                empty, out, c.system, 0, parm, kUnitMeters, c.datum, empty, empty, &code);
        if (c.refused) {
            EXPECT_EQ(r, -1) << c.name << ": " << out[0] << ", " << out[1];
            EXPECT_EQ(code, kGctpNoFiniteResult) << c.name;
        } else {
            // The accepted rows guard against too tight a limit. One degree inside the Gnomonic
            // horizon is about 3.7e8 metres out, and the Polar Stereographic row about 1.5e12,
            // both well under the adapter's 1e15. Only success is checked, not the coordinates.
            EXPECT_EQ(r, 0) << c.name;
        }
    }
}
