/*
 * Converts coordinate pairs between two projection records through the cartographic library and,
 * in a second form, readies that library for a pair of records without converting a point. Both
 * constructors first copy the records into a Side, which settles the unit code the library gets
 * and whether the angles are converted here. In the array form a row then passes through Unpack,
 * the library and Pack before it replaces its input. The outcome goes out through *status, which
 * is cleared on entry and set to 1 at the end, so an early return reads as failure.
 */
#include "projections/transform/CartograficProjObject.h"

#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/UndefinedValue.h"
#include "projections/gctp/GctpAdapter.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr long kHighestLibrarySystem = 100; // records above are not the library's: silent status 0
constexpr double kRadiansToDegrees = 57.2957795131;

// The unit code the library is given for a record's effective unit: packed angles are
// converted here and reach the library as degrees, except the State Plane unit 6.
long LibraryUnit(long system, long unit)
{
    if (unit == kUnitPackedDDDMMSS) return kUnitDegrees;
    if (unit == kUnitPackedDDDMMMSSS && system != kProjectionStatePlane) return kUnitDegrees;
    return unit;
}

struct Side {
    long system, zone, datum, unit, libraryUnit;
    double parameters[kProjectionParameterCount];
    bool packed6, packed7; // the program converts this side's angles itself

    // Members are initialised in the order they are declared, so libraryUnit and the packed flags
    // can use system and unit; declaring those two later would read them unset.
    explicit Side(const TransformationObject* r)
        : system(r->GetProjectionSystem()), zone(r->GetTheZone()), datum(r->GetProjectionDatum()), unit(r->GetUnit()),
          libraryUnit(LibraryUnit(system, unit)), packed6(unit == kUnitPackedDDDMMMSSS && system != kProjectionStatePlane),
          packed7(unit == kUnitPackedDDDMMSS)
    {
        // Own copies, because the preparation form overwrites the first two parameters for UTM and
        // the record must keep its values.
        const double* p = r->GetTheProjectionParameters();
        for (int i = 0; i < kProjectionParameterCount; ++i) parameters[i] = p[i];
    }
};

// Packed input to degrees; 0 with the code on a malformed angle.
bool Unpack(const Side& s, double* v, long* code)
{
    if (!s.packed6 && !s.packed7) return true;
    // Unit 7 is first widened to the three-digit form: 103000 becomes 10030000, which unpacks to
    // 10.5.
    double packed = s.packed7 ? GctpTwoDigitPackedToPacked(*v) : *v;
    *v = GctpPackedToDegrees(packed, code);
    return *code == 0;
}

double Pack(const Side& s, double degrees)
{
    if (s.packed6) return GetDDMMSSFromDegrees(degrees);
    if (s.packed7) return FromDegreesToDDDMMSS(degrees);
    return degrees;
}

} // namespace

double FromDDDMMMSSSTodegrees(double packed, long* error)
{
    long code = 0;
    double degrees = GctpPackedToDegrees(packed, &code);
    if (error) *error = code;
    return degrees;
}

double FromDDDMMSSTodegrees(double packed, long* error)
{
    return FromDDDMMMSSSTodegrees(GctpTwoDigitPackedToPacked(packed), error);
}

double GetDDMMSSFromDegrees(double degrees)
{
    return GctpRadiansToPacked(AngleToRadians(degrees));
}

double FromDegreesToDDDMMSS(double degrees)
{
    // The trip through radians uses rounded constants, so 12.5 comes back as about 12.50000001 and
    // packs to 123000.000036. Degrees, minutes and seconds are cut from the magnitude and the sign
    // is put back last.
    double angle = AngleToRadians(degrees) * kRadiansToDegrees;
    double a = std::fabs(angle);
    double d = std::trunc(a);
    double m = std::trunc((a - d) * 60);
    double s = ((a - d) * 60 - m) * 60;
    double value = d * 10000 + m * 100 + s;
    return angle < 0 ? -value : value;
}

CartograficProjObject::CartograficProjObject(TransformationObject* present, TransformationObject* wanted, double* x,
                                             double* y, long n, int* status)
{
    // The incoming value must be read before the next line clears it; a null status counts as not
    // silent.
    int incoming = status ? *status : 0;
    if (status) *status = 0;
    if (!present || !wanted) return;
    Side in(present), out(wanted);
    if (in.system > kHighestLibrarySystem || out.system > kHighestLibrarySystem) return;

    long code = 0;
    char explanation[96] = "";
    for (long j = 0; j < n; ++j) {
        if (x[j] == UNDEFINED_VALUE || y[j] == UNDEFINED_VALUE) continue;
        // Works on a copy, so the failing row keeps both input values even when its first angle
        // was already unpacked.
        double point[2] = {x[j], y[j]};
        if (!Unpack(in, &point[0], &code) || !Unpack(in, &point[1], &code)) {
            std::snprintf(explanation, sizeof explanation, "DDDMMMSSS Error occurred in row: %ld", j + 1);
            break;
        }
        double result[2] = {0, 0};
        char none[1] = {0};
        if (BX_Transformation_Handler(point, in.system, in.zone, in.parameters, in.libraryUnit, in.datum, 0, none, 0,
                                      none, result, out.system, out.zone, out.parameters, out.libraryUnit, out.datum,
                                      none, none, &code) != 0) {
            std::snprintf(explanation, sizeof explanation, "Error occurred in row: %ld", j + 1);
            break;
        }
        x[j] = Pack(out, result[0]);
        y[j] = Pack(out, result[1]);
    }
    // The text doubles as the failure mark: it stays empty when no row stopped the loop, which
    // includes n = 0.
    if (!explanation[0]) {
        if (status) *status = 1;
        return;
    }
    if (incoming != kProjectionStatusSilent) {
        AlertTheUserWithThisMessage("The transformation was interupted due to an error. No data were modified",
                                    explanation);
        SendCharMessage("@7812 ", code);
    }
}

CartograficProjObject::CartograficProjObject(TransformationObject* present, TransformationObject* wanted, int* status)
{
    if (status) *status = 0;
    if (!present || !wanted) return;
    Side in(present), out(wanted);
    if (in.system > kHighestLibrarySystem || out.system > kHighestLibrarySystem) return;
    if (GctpStartSilentReports() != 0) return;

    // The State Plane unit is the zone's legislated one under NAD83 and US feet under NAD27.
    for (Side* s : {&in, &out}) {
        if (s->system != kProjectionStatePlane) continue;
        s->libraryUnit = s->datum == kDatumNAD27 ? static_cast<long>(kUnitUSFeet) : GctpStatePlaneUnit(s->zone, s->datum);
        if (s->libraryUnit < 0) return;
    }
    // A geographic side is measured in radians inside the library, a projected one in metres; from
    // seconds of arc the factor is pi / 648000.
    if (GctpUnitFactor(in.libraryUnit, in.system == kProjectionGeographic ? kUnitRadians : kUnitMeters,
                       &inputFactor) != 0)
        return;
    if (in.system != kProjectionGeographic) {
        if (in.system == kProjectionUTM && (in.zone != 0 || in.parameters[0] == 0)) {
            // A point inside the zone stands for the zone in the library's UTM set-up.
            long zone = in.zone < 0 ? -in.zone : in.zone;
            // The sign of the zone picks the hemisphere. Zone -32 gives 6 × 32 - 183 = 9 degrees
            // of longitude and -40 of latitude, both passed in packed form.
            in.parameters[0] = GetDDMMSSFromDegrees(6.0 * zone - 183.0);
            in.parameters[1] = GetDDMMSSFromDegrees(in.zone < 0 ? -40.0 : 40.0);
        }
        if (GctpInitialiseInverse(in.system, in.zone, in.parameters, in.datum) != 0) return;
    }
    if (out.system != kProjectionGeographic &&
        GctpInitialiseForward(out.system, out.zone, out.parameters, out.datum) != 0)
        return;
    if (GctpUnitFactor(out.system == kProjectionGeographic ? kUnitRadians : kUnitMeters, out.libraryUnit,
                       &outputFactor) != 0)
        return;
    if (status) *status = 1;
}
