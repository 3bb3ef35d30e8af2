#pragma once
// The projection record of a pair of coordinate columns: which map projection the values
// are in (a code of the cartographic library), its zone, its spheroid, the unit of the
// values and the projection's fifteen parameters (angles in decimal degrees; an axis or
// sphere radius may be the undefined value when the user left it empty). Every number is
// the library's own code, so a record can be handed to the library as it is.
//
// A worksheet variable description owns at most one record (on the x column of a pair) and
// stores it in worksheet files in a fixed 130-byte big-endian form:
//   offset 0    1 byte   projection system (low 8 bits; read back unsigned)
//   offset 1    4 bytes  zone, signed
//   offset 5    1 byte   datum (low 8 bits; read back unsigned)
//   offset 6    4 bytes  unit as stored, signed
//   offset 10 120 bytes  the 15 parameters, IEEE doubles, slot 0 first
// The reader keeps every code it reads, checked or not, so files round-trip byte for byte;
// codes are checked where they reach the library (projections/gctp).
//
// Whenever the system is State Plane the effective unit is 6 (the zone's legislated unit),
// whatever is stored: GetUnit and the copy constructor apply that rule, the flattened form
// keeps what is stored.
#include <cstdint>

inline constexpr int32_t kTransformationRecordSize = 130;
inline constexpr int kProjectionParameterCount = 15;

// Codes of the cartographic library: projections, spheroids and units.
typedef int32_t ProjectionSystem;
enum : int32_t {
    kProjectionGeographic = 0, kProjectionUTM = 1, kProjectionStatePlane = 2, kProjectionAlbers = 3,
    kProjectionLambertConformalConic = 4, kProjectionMercator = 5, kProjectionPolarStereographic = 6,
    kProjectionPolyconic = 7, kProjectionEquidistantConic = 8, kProjectionTransverseMercator = 9,
    kProjectionStereographic = 10, kProjectionLambertAzimuthal = 11, kProjectionAzimuthalEquidistant = 12,
    kProjectionGnomonic = 13, kProjectionOrthographic = 14, kProjectionVerticalPerspective = 15,
    kProjectionSinusoidal = 16, kProjectionEquirectangular = 17, kProjectionMillerCylindrical = 18,
    kProjectionVanDerGrinten = 19, kProjectionHotineObliqueMercator = 20, kProjectionRobinson = 21,
    kProjectionSpaceObliqueMercator = 22, kProjectionAlaskaConformal = 23, kProjectionGoodeHomolosine = 24,
    kProjectionMollweide = 25, kProjectionInterruptedMollweide = 26, kProjectionHammer = 27,
    kProjectionWagnerIV = 28, kProjectionWagnerVII = 29, kProjectionOblatedEqualArea = 30,
    kProjectionIntegerizedSinusoidal = 99
};

typedef int32_t ProjectionDatum;
enum : int32_t {
    kDatumAxesFromParameters = -1, // working copies only: parameter slots 0 and 1 are the axes
    kDatumClarke1866 = 0, kDatumClarke1880 = 1, kDatumBessel = 2, kDatumInternational1967 = 3,
    kDatumInternational1909 = 4, kDatumWGS72 = 5, kDatumEverest = 6, kDatumWGS66 = 7, kDatumGRS1980 = 8,
    kDatumAiry = 9, kDatumModifiedEverest = 10, kDatumModifiedAiry = 11, kDatumWGS84 = 12,
    kDatumSoutheastAsia = 13, kDatumAustralianNational = 14, kDatumKrassovsky = 15, kDatumHough = 16,
    kDatumMercury1960 = 17, kDatumModifiedMercury1968 = 18, kDatumReferenceSphere = 19,
    // State Plane reads the datum as NAD27 (0) or NAD83 (8).
    kDatumNAD27 = 0, kDatumNAD83 = 8
};

// Unit codes: 0 to 5 are the library's; 6 and 7 are packed degree-minute-second angles the
// program converts itself (6 on a State Plane record is the zone's legislated unit).
enum : int32_t {
    kUnitRadians = 0, kUnitUSFeet = 1, kUnitMeters = 2, kUnitSeconds = 3, kUnitDegrees = 4,
    kUnitInternationalFeet = 5, kUnitPackedDDDMMMSSS = 6, kUnitPackedDDDMMSS = 7
};

class TransformationObject {
public:
    // Geographic, zone 0, datum 3, unit 4 (degrees), all parameters 0.
    TransformationObject();
    // Copies 15 doubles from parameters (null leaves them 0); stores the unit as passed.
    TransformationObject(ProjectionSystem system, ProjectionDatum datum, int32_t zone, const double* parameters,
                         int32_t unit);
    // Copies every field, the unit through the State Plane rule. A null source is logged
    // ("NULL BS TransformationObject") and gives the default record.
    explicit TransformationObject(const TransformationObject* source);
    // Reads the 130-byte flattened form; the caller guarantees that many bytes.
    explicit TransformationObject(const char* flat);
    ~TransformationObject() = default;
    TransformationObject(const TransformationObject&) = default;
    TransformationObject& operator=(const TransformationObject&) = default;

    ProjectionSystem GetProjectionSystem() const { return system; }
    ProjectionDatum GetProjectionDatum() const { return datum; }
    int32_t GetTheZone() const { return zone; }
    // 6 for State Plane, else the stored unit.
    int32_t GetUnit() const { return system == kProjectionStatePlane ? kUnitPackedDDDMMMSSS : unit; }
    // The record's own 15 slots; callers may change them in place.
    double* GetTheProjectionParameters() { return parameters; }
    const double* GetTheProjectionParameters() const { return parameters; }

    // Setters store their argument unchecked.
    void SetProjectionSystem(ProjectionSystem s) { system = s; }
    void SetProjectionDatum(ProjectionDatum d) { datum = d; }
    void SetTheZone(int32_t z) { zone = z; }
    void SetUnit(int32_t u) { unit = u; }
    // Copies 15 doubles; null changes nothing.
    void SetTheProjectionParameters(const double* p);

    // A new[] buffer of 130 bytes in the flattened form, *size set to 130; null (size
    // untouched) when it cannot be allocated. The caller frees it with delete[].
    char* FlattenTransformationObjectAndPutInNewBuffer(long* size) const;
    // Writes the flattened form into out, which holds at least 130 bytes.
    void Flatten(char* out) const;

private:
    ProjectionSystem system = kProjectionGeographic;
    int32_t zone = 0;
    ProjectionDatum datum = kDatumInternational1967;
    int32_t unit = kUnitDegrees;
    double parameters[kProjectionParameterCount] = {};
};
