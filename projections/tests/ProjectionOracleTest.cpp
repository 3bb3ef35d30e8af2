// Every projection the dialogs offer, the other library codes PROJ can check, and ten State
// Plane zones per datum, forward and inverse, against reference points that PROJ computed
// with the same explicit parameters (scripts/oracles/projection_oracle.py). Tolerances are
// per row: 1 mm where both sides use closed formulas or the same series, wider where the
// two implementations differ by construction (said in the row's name).
#include "projections/gctp/GctpAdapter.h"
#include "projections/records/TransformationObject.h"
#include "projections/tests/oracle/ProjectionOracle.inc"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kMetresPerDegree = 111320.0;

int Convert(double* in, long inSystem, long inZone, const double* inParm, long inUnit, double* out, long outSystem,
            long outZone, const double* outParm, long outUnit, long spheroid)
{
    double inP[15], outP[15];
    for (int i = 0; i < 15; ++i) {
        inP[i] = inParm[i];
        outP[i] = outParm[i];
    }
    char none[1] = {0};
    long code = 0;
    return BX_Transformation_Handler(in, inSystem, inZone, inP, inUnit, spheroid, 0, none, 0, none, out, outSystem,
                                     outZone, outP, outUnit, spheroid, none, none, &code) == 0
               ? 0
               : static_cast<int>(code);
}

} // namespace

TEST(ProjectionOracle, ForwardAndInverseAgreeWithPROJ)
{
    const double geographic[15] = {};
    for (const ProjectionOracleRow& r : kProjectionOracle) {
        double lonlat[2] = {r.lon, r.lat}, xy[2] = {0, 0};
        ASSERT_EQ(Convert(lonlat, kProjectionGeographic, 0, geographic, kUnitDegrees, xy, r.system, r.zone,
                          r.parameters, kUnitMeters, r.spheroid),
                  0)
            << r.name;
        EXPECT_NEAR(xy[0], r.x, r.tolerance) << r.name << " at " << r.lon << ", " << r.lat;
        EXPECT_NEAR(xy[1], r.y, r.tolerance) << r.name << " at " << r.lon << ", " << r.lat;

        double projected[2] = {r.x, r.y}, back[2] = {0, 0};
        ASSERT_EQ(Convert(projected, r.system, r.zone, r.parameters, kUnitMeters, back, kProjectionGeographic, 0,
                          geographic, kUnitDegrees, r.spheroid),
                  0)
            << r.name;
        double latTolerance = r.tolerance / kMetresPerDegree;
        double lonTolerance = latTolerance / std::max(std::cos(r.lat * M_PI / 180), 0.01);
        EXPECT_NEAR(back[0], r.lon, lonTolerance) << r.name << " inverse at " << r.x << ", " << r.y;
        EXPECT_NEAR(back[1], r.lat, latTolerance) << r.name << " inverse at " << r.x << ", " << r.y;
    }
}
