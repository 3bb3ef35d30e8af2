#include "projections/gctp/GctpAdapter.h"

#include "foundation/log/ErrorLog.h"
#include "platform/files/Files.h"
#include "projections/stateplane/StatePlaneTables.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

extern "C" {
#include <gctp/proj.h>
}

namespace {

constexpr long kHighestSystem = 29;   // 30 answers NaN with success, 31 crashes, 99 is "user defined"
constexpr long kLowestDatum = -1;
constexpr long kHighestDatum = 19;
constexpr long kHighestUnit = 7;
constexpr long kSilent = -1;          // report selector that prints nothing
constexpr int kCachedParameters = 13; // the library compares only the first 13 parameters
constexpr size_t kStatePlaneRecordSize = 432;
constexpr size_t kStatePlaneNameSize = 32;
// A zone no projection accepts: the library's initialisation of a reset fails at once for
// UTM and State Plane and ignores the zone elsewhere.
constexpr long kResetZone = 2147483647;

// ---- State Plane parameter files ---------------------------------------------------------

// The library reads each zone as a fixed record at index × 432: the name in 32 bytes, the
// type as a 32-bit integer at offset 32, the nine doubles in machine order from offset 36.
bool WriteStatePlaneFile(const std::string& path, const StatePlaneZone* table)
{
    std::string temporary = path + ".part";
    FILE* f = fopen(temporary.c_str(), "wb");
    if (!f) return false;
    bool ok = true;
    for (int32_t i = 0; i < kStatePlaneZoneCount && ok; ++i) {
        unsigned char record[kStatePlaneRecordSize] = {};
        std::strncpy(reinterpret_cast<char*>(record), table[i].name, kStatePlaneNameSize - 1);
        int32_t type = table[i].type;
        std::memcpy(record + kStatePlaneNameSize, &type, sizeof type);
        std::memcpy(record + kStatePlaneNameSize + sizeof type, table[i].values, sizeof table[i].values);
        ok = fwrite(record, 1, sizeof record, f) == sizeof record;
    }
    ok = fflush(f) == 0 && ok;
    ok = fclose(f) == 0 && ok;
    if (ok) ok = rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) remove(temporary.c_str());
    return ok;
}

// The paths handed to the library (writable arrays, as it declares them); empty when the
// files could not be written, which makes a State Plane initialisation fail with code 22.
struct ParameterFiles {
    char nad27[1024] = {};
    char nad83[1024] = {};
};

bool Exists(const char* path)
{
    struct stat st;
    return path[0] && stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// The files are written once per run; when a State Plane zone is about to be initialised
// (check) they are written again if the private folder went away meanwhile.
ParameterFiles& Files(bool check)
{
    static ParameterFiles files;
    static bool written = false;
    if (written && (!check || (Exists(files.nad27) && Exists(files.nad83)))) return files;
    written = true;
    files = {};
    std::string folder = PlatformPrivateTemporaryFolderPath();
    std::string nad27 = folder + "/nad27sp", nad83 = folder + "/nad83sp";
    if (!folder.empty() && nad27.size() < sizeof files.nad27 && WriteStatePlaneFile(nad27, kStatePlaneNAD27) &&
        WriteStatePlaneFile(nad83, kStatePlaneNAD83)) {
        std::memcpy(files.nad27, nad27.c_str(), nad27.size() + 1);
        std::memcpy(files.nad83, nad83.c_str(), nad83.size() + 1);
    } else {
        SendCharMessage("Could not write the State Plane parameter files");
    }
    return files;
}

// ---- The library's initialisation cache ----------------------------------------------------

struct Configuration {
    bool valid = false;
    long system = 0, zone = 0, datum = 0;
    double parameters[kCachedParameters] = {};

    bool Matches(long s, long z, long d, const double* p) const
    {
        return valid && system == s && zone == z && datum == d &&
               std::memcmp(parameters, p, sizeof parameters) == 0;
    }
    void Set(long s, long z, long d, const double* p)
    {
        valid = true;
        system = s;
        zone = z;
        datum = d;
        std::memcpy(parameters, p, sizeof parameters);
    }
};

// The configuration each direction was last initialised with successfully, as far as the
// adapter knows; invalid after a failure or a direct initialisation.
Configuration gInput, gOutput;

char gEmpty[1] = {0};

// One call of the library with copies of every argument. The resolved State Plane unit
// comes back through *resolvedOutUnit.
long CallLibrary(const double* in, long inSystem, long inZone, const double* inParameters, long inUnit,
                 long inDatum, double* out, long outSystem, long outZone, const double* outParameters,
                 long outUnit, long outDatum, long* resolvedOutUnit, bool checkFiles)
{
    double inPair[2] = {in[0], in[1]};
    double outPair[2] = {0, 0};
    double inParm[COEFCT], outParm[COEFCT];
    std::memcpy(inParm, inParameters, sizeof inParm);
    std::memcpy(outParm, outParameters, sizeof outParm);
    long insys = inSystem, inzone = inZone, inunit = inUnit, indatum = inDatum;
    long outsys = outSystem, outzone = outZone, outunit = outUnit, outdatum = outDatum;
    long ipr = kSilent, jpr = kSilent, flag = 0;
    ParameterFiles& files = Files(inSystem == SPCS || outSystem == SPCS ? checkFiles : false);
    gctp(inPair, &insys, &inzone, inParm, &inunit, &indatum, &ipr, gEmpty, &jpr, gEmpty, outPair, &outsys, &outzone,
         outParm, &outunit, &outdatum, files.nad27, files.nad83, &flag);
    out[0] = outPair[0];
    out[1] = outPair[1];
    if (resolvedOutUnit) *resolvedOutUnit = outunit;
    return flag;
}

// Makes the library initialise `system` in one direction on its next use: a call whose
// zone no real record has (and a parameter that never compares equal) replaces what the
// library stored for that projection.
void ForgetLibraryInitialisation(long system, bool input)
{
    if (system == GEO) return; // the library keeps nothing for geographic coordinates
    double point[2] = {0, 0}, out[2];
    double parameters[COEFCT] = {};
    parameters[kCachedParameters - 1] = std::nan("");
    double none[COEFCT] = {};
    if (input) CallLibrary(point, system, kResetZone, parameters, METER, 0, out, GEO, 0, none, DEGREE, 0, nullptr, false);
    else CallLibrary(point, GEO, 0, none, DEGREE, 0, out, system, kResetZone, parameters, METER, 0, nullptr, false);
}

bool ZoneIsInTable(long zone, long datum)
{
    if (zone < INT32_MIN || zone > INT32_MAX) return false;
    return FindStatePlaneZoneIndex(static_cast<int32_t>(datum), static_cast<int32_t>(zone)) >= 0;
}

// A geographic point outside the globe. As input: the library's iterative forward
// projections (Wagner IV among them) never return for a latitude far beyond the pole, and a
// latitude beyond it is no place anyway. As an answer: the library's Transverse Mercator
// inverse (UTM's too) answers a point far off its map with a latitude of hundreds of
// thousands of degrees, and success. The unit factors to radians are asked once per unit.
bool GeographicPointIsAPlace(const double* in, long unit)
{
    static double factors[kHighestUnit + 1];
    static bool asked[kHighestUnit + 1] = {};
    if (!asked[unit]) {
        asked[unit] = true;
        double f = 0;
        factors[unit] = untfz(unit, RADIAN, &f) == 0 ? f : 0;
    }
    if (factors[unit] == 0) return true; // the library refuses the unit itself
    double lon = in[0] * factors[unit], lat = in[1] * factors[unit];
    return std::isfinite(lon) && std::fabs(lat) <= M_PI_2 * (1 + 1e-12);
}

// What the library measures a map point with: the factor of its unit to metres and the
// radius of the sphere it takes for the datum and parameters; false when the library refuses
// the unit itself (its own call then fails with its own code).
bool TheLibrarysMetresAndRadius(const double* parameters, long unit, long datum, double* factor, double* radius)
{
    if (untfz(unit, METER, factor) != 0) return false;
    double parm[COEFCT], major = 0, minor = 0;
    std::memcpy(parm, parameters, sizeof parm);
    sphdz(datum, parm, &major, &minor, radius);
    return true;
}

// A Robinson map point beyond the poles: the library's Robinson inverse finds its latitude
// in a table by the northing, (y - false northing) / (pi/2 x radius), without a bound, so a
// point past the poles, a NaN false northing or a radius next to zero reads past the table.
// The northing is taken as the library takes it (its unit factor to metres, its radius of
// the spheroid); a hair's rounding past the pole still reaches the pole.
bool RobinsonInputIsOnTheMap(const double* in, const double* parameters, long unit, long datum)
{
    double factor = 0, radius = 0;
    if (!TheLibrarysMetresAndRadius(parameters, unit, datum, &factor, &radius)) return true;
    const double northing = 2.0 * (in[1] * factor - parameters[7]) / M_PI / radius;
    return std::fabs(northing) <= 1 + 1e-12;
}

// A Mollweide map point off the map's ellipse: the library's Mollweide inverse bounds its
// arcsines by clamping, so a point below the map comes back as the north pole, one beyond
// its sides with its longitude wrapped round to the far side. The point is measured as the
// library measures it (its unit factor to metres, its radius of the spheroid, the false
// easting and northing) against the library's own half axes; a hair's rounding past the
// edge is still on it.
bool MollweideInputIsOnTheMap(const double* in, const double* parameters, long unit, long datum)
{
    double factor = 0, radius = 0;
    if (!TheLibrarysMetresAndRadius(parameters, unit, datum, &factor, &radius)) return true;
    const double u = (in[0] * factor - parameters[6]) / (0.900316316158 * M_PI * radius);
    const double v = (in[1] * factor - parameters[7]) / (1.4142135623731 * radius);
    return u * u + v * v <= 1 + 1e-9;
}

// A projected answer no map reaches: the Earth's circumference is 4e7 metres, and the
// far reaches of the projections that stretch without end (Mercator a hair short of the
// pole, 2e8 metres; Stereographic a thousandth of a degree short of the antipode, 1.5e12)
// stay well inside 1e15 metres or feet.
bool MapPointIsWithinReach(const double* out)
{
    constexpr double kReach = 1e15;
    return std::fabs(out[0]) <= kReach && std::fabs(out[1]) <= kReach;
}

} // namespace

int GctpAcceptsCodes(long system, long zone, long datum, long unit, long* errorCode)
{
    long code = 0;
    if (system < 0 || system > kHighestSystem || datum < kLowestDatum || datum > kHighestDatum || unit < 0 ||
        unit > kHighestUnit)
        code = kGctpUnknownProjection;
    else if (system == SPCS && ((datum != 0 && datum != 8) || !ZoneIsInTable(zone, datum)))
        code = kGctpUndefinedStatePlaneZone;
    if (errorCode) *errorCode = code;
    return code == 0;
}

int BX_Transformation_Handler(double* inCoordinates, long inSystem, long inZone, double* inParameters, long inUnit,
                              long inDatum, long, char*, long, char*, double* outCoordinates, long outSystem,
                              long outZone, double* outParameters, long outUnit, long outDatum, char*, char*,
                              long* errorCode)
{
    long code = 0;
    if (!GctpAcceptsCodes(inSystem, inZone, inDatum, inUnit, &code) ||
        !GctpAcceptsCodes(outSystem, outZone, outDatum, outUnit, &code)) {
        if (errorCode) *errorCode = code;
        return -1;
    }
    if (!std::isfinite(inCoordinates[0]) || !std::isfinite(inCoordinates[1]) ||
        (inSystem == GEO && !GeographicPointIsAPlace(inCoordinates, inUnit)) ||
        (inSystem == ROBIN && !RobinsonInputIsOnTheMap(inCoordinates, inParameters, inUnit, inDatum)) ||
        (inSystem == MOLL && !MollweideInputIsOnTheMap(inCoordinates, inParameters, inUnit, inDatum))) {
        if (errorCode) *errorCode = kGctpNoFiniteResult;
        return -1;
    }
    // The library turns degrees into radians with a factor a hair above pi/180, so the
    // date line (longitude -180 or 180) reaches it a hair beyond pi and its longitude
    // wrapping puts the point on the other edge of the map: -180 east, 180 west. Such a
    // point goes in as radians of exactly pi, its latitude through the library's own
    // factor, as it would have been. Geographic answers keep their path: nothing wraps there.
    double dateLine[2];
    if (inSystem == GEO && outSystem != GEO && inUnit == DEGREE && std::fabs(inCoordinates[0]) == 180.0) {
        double factor = 0;
        untfz(DEGREE, RADIAN, &factor);
        dateLine[0] = std::copysign(M_PI, inCoordinates[0]);
        dateLine[1] = inCoordinates[1] * factor;
        inCoordinates = dateLine;
        inUnit = RADIAN;
    }
    bool inputKnown = inSystem == GEO || gInput.Matches(inSystem, inZone, inDatum, inParameters);
    bool outputKnown = outSystem == GEO || gOutput.Matches(outSystem, outZone, outDatum, outParameters);
    if (!inputKnown) ForgetLibraryInitialisation(inSystem, true);
    if (!outputKnown) ForgetLibraryInitialisation(outSystem, false);
    code = CallLibrary(inCoordinates, inSystem, inZone, inParameters, inUnit, inDatum, outCoordinates, outSystem,
                       outZone, outParameters, outUnit, outDatum, nullptr, !inputKnown || !outputKnown);
    // Some inverse projections divide by zero at their centre (Wagner VII) and answer NaN
    // with success, others a latitude beyond the poles; some forward projections divide by
    // a rounding's remainder of zero where the map has no end (a Gnomonic point on its
    // horizon, the pole opposite a Polar Stereographic's) and answer a map coordinate of
    // 1e22 metres: such a point is a failure, not a value to store.
    if (code == 0 && (!(std::isfinite(outCoordinates[0]) && std::isfinite(outCoordinates[1])) ||
                      (outSystem == GEO && !GeographicPointIsAPlace(outCoordinates, outUnit)) ||
                      (outSystem != GEO && !MapPointIsWithinReach(outCoordinates))))
        code = kGctpNoFiniteResult;
    if (errorCode) *errorCode = code;
    if (code != 0) {
        // What failed may have left a projection half initialised, or stored as
        // initialised: the next call starts afresh in both directions.
        gInput.valid = gOutput.valid = false;
        return -1;
    }
    if (inSystem != GEO) gInput.Set(inSystem, inZone, inDatum, inParameters);
    if (outSystem != GEO) gOutput.Set(outSystem, outZone, outDatum, outParameters);
    return 0;
}

double GctpPackedToDegrees(double packed, long* errorCode)
{
    long flag = 0;
    double degrees = paksz(packed, &flag);
    if (errorCode) *errorCode = flag;
    return degrees;
}

double GctpTwoDigitPackedToPacked(double value)
{
    return pakcz(value);
}

double GctpRadiansToPacked(double radians)
{
    return pakr2dm(radians);
}

long GctpUnitFactor(long inUnit, long outUnit, double* factor)
{
    double f = 1.0;
    if (inUnit < 0 || inUnit > kHighestUnit || outUnit < 0 || outUnit > kHighestUnit) return kGctpUnknownProjection;
    long code = untfz(inUnit, outUnit, &f);
    if (factor) *factor = f;
    return code;
}

long GctpStatePlaneUnit(long zone, long datum)
{
    if (!GctpAcceptsCodes(SPCS, zone, datum, STPLN_TABLE, nullptr)) return -1;
    // The library resolves the unit while it transforms a point of the zone; the zone's
    // own origin is always one.
    const StatePlaneZone& z = StatePlaneTableForDatum(static_cast<int32_t>(datum))
                                  [FindStatePlaneZoneIndex(static_cast<int32_t>(datum), static_cast<int32_t>(zone))];
    if (z.type == kStatePlaneUndefined) return -1;
    long flag = 0;
    double lon = GctpPackedToDegrees(GctpTwoDigitPackedToPacked(z.values[2]), &flag);
    double lat = GctpPackedToDegrees(GctpTwoDigitPackedToPacked(z.type == kStatePlanePolyconic ? z.values[3] : z.values[6]), &flag);
    double in[2] = {lon, lat}, out[2];
    double none[COEFCT] = {};
    long unit = STPLN_TABLE;
    ForgetLibraryInitialisation(SPCS, false);
    gOutput.valid = false;
    long code = CallLibrary(in, GEO, 0, none, DEGREE, 0, out, SPCS, zone, none, STPLN_TABLE, datum, &unit, true);
    gOutput.valid = false;
    return code == 0 ? unit : -1;
}

long GctpStartSilentReports()
{
    return init(kSilent, kSilent, gEmpty, gEmpty);
}

namespace {

typedef long (*ProjectionFunction)();

long DirectInitialisation(bool inverse, long system, long zone, double* parameters, long datum)
{
    long code = 0;
    if (!GctpAcceptsCodes(system, zone, datum, 0, &code)) return code;
    // The projection modules now hold this set-up without the library's cache knowing:
    // the next transformation must initialise both directions again.
    gInput.valid = gOutput.valid = false;
    ForgetLibraryInitialisation(system, inverse);
    gInput.valid = gOutput.valid = false;
    double parm[COEFCT];
    std::memcpy(parm, parameters, sizeof parm);
    ProjectionFunction functions[MAXPROJ + 1] = {};
    ParameterFiles& files = Files(system == SPCS);
    long flag = 0;
    if (inverse) inv_init(system, zone, parm, datum, files.nad27, files.nad83, &flag, functions);
    else for_init(system, zone, parm, datum, files.nad27, files.nad83, &flag, functions);
    return flag;
}

} // namespace

long GctpInitialiseInverse(long system, long zone, double* parameters, long datum)
{
    return DirectInitialisation(true, system, zone, parameters, datum);
}

long GctpInitialiseForward(long system, long zone, double* parameters, long datum)
{
    return DirectInitialisation(false, system, zone, parameters, datum);
}

void GctpSpheroidAxes(long spheroid, double* major, double* minor)
{
    double parm[COEFCT] = {};
    double a = 0, b = 0, radius = 0;
    if (spheroid >= 0 && spheroid <= kHighestDatum) sphdz(spheroid, parm, &a, &b, &radius);
    if (major) *major = a;
    if (minor) *minor = b;
}

const char* GctpNAD27ParameterFile()
{
    return Files(true).nad27;
}

const char* GctpNAD83ParameterFile()
{
    return Files(true).nad83;
}
