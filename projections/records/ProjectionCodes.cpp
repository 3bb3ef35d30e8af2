/*
 * Translates between 1-based menu positions and library codes by keeping one array for each menu,
 * in menu order, and reading it both ways. Position to code is an index lookup, and code to
 * position is a linear search of the same array, so the two directions cannot drift apart. Unit
 * names sit in a separate array indexed by code, not by position.
 */
#include "projections/records/ProjectionCodes.h"

#include "projections/records/TransformationObject.h"

namespace {

// Codes in menu order.
const int32_t kSystemByPosition[kProjectionMenuCount] = {
    kProjectionGeographic,       kProjectionAlbers,           kProjectionAzimuthalEquidistant,
    kProjectionEquidistantConic, kProjectionGnomonic,         kProjectionHammer,
    kProjectionGoodeHomolosine,  kProjectionLambertAzimuthal, kProjectionLambertConformalConic,
    kProjectionMercator,         kProjectionMillerCylindrical, kProjectionMollweide,
    kProjectionOrthographic,     kProjectionPolarStereographic, kProjectionPolyconic,
    kProjectionRobinson,         kProjectionStatePlane,       kProjectionStereographic,
    kProjectionTransverseMercator, kProjectionUTM,            kProjectionVanDerGrinten,
};

// The order of the entries is the mapping itself: moving one changes the position it answers to.
// WGS84 is last, so position 14 gives code 12.
const int32_t kDatumByPosition[kDatumMenuCount] = {
    kDatumAiry,         kDatumBessel,        kDatumClarke1866,     kDatumClarke1880, kDatumEverest,
    kDatumGRS1980,      kDatumInternational1909, kDatumInternational1967, kDatumModifiedAiry,
    kDatumModifiedEverest, kDatumSoutheastAsia, kDatumWGS66,       kDatumWGS72,      kDatumWGS84,
};

const int32_t kUnitByPosition[kUnitMenuCount] = {
    kUnitDegrees, kUnitSeconds, kUnitRadians, kUnitPackedDDDMMMSSS, kUnitPackedDDDMMSS,
    kUnitUSFeet,  kUnitInternationalFeet, kUnitMeters,
};

// Indexed by unit code, so the order differs from kUnitByPosition: code 4 is "Degrees" here, while
// Degrees is at menu position 1.
const char* const kUnitNames[] = {"Radians", "U.S. Feet", "Meters", "Seconds", "Degrees", "Int'l Feet",
                                  "DDDMMMSSS.SS", "DDDMMSS.SS"};

template <int N>
int32_t CodeAt(const int32_t (&table)[N], int position)
{
    // Position 1 reads table[0] and position N reads table[N - 1]; 0 and N + 1 give -1.
    return position >= 1 && position <= N ? table[position - 1] : -1;
}

template <int N>
int PositionOf(const int32_t (&table)[N], int code)
{
    for (int i = 0; i < N; ++i)
        if (table[i] == code) return i + 1;
    // An unlisted code therefore does not survive a round trip: system 16 gives position 1, which
    // maps back to code 0.
    return 1;
}

} // namespace

int32_t ProjectionSystemFromMenuPosition(int position) { return CodeAt(kSystemByPosition, position); }
int32_t ProjectionDatumFromMenuPosition(int position) { return CodeAt(kDatumByPosition, position); }
int32_t ProjectionUnitFromMenuPosition(int position) { return CodeAt(kUnitByPosition, position); }

int GetProjectionSystemAsMenuPositionFromGCTPNum(int code) { return PositionOf(kSystemByPosition, code); }
int GetDatumAsMenuPositionFromGCTPNum(int code) { return PositionOf(kDatumByPosition, code); }
int GetUnitAsMenuPositionFromCode(int code) { return PositionOf(kUnitByPosition, code); }

const char* ProjectionUnitName(int code)
{
    return code >= 0 && code < static_cast<int>(sizeof kUnitNames / sizeof kUnitNames[0]) ? kUnitNames[code] : "";
}
