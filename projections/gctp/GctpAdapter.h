#pragma once
// The one door to the cartographic library (GCTP). Only GctpAdapter.cpp includes the
// library's header: it defines PI, OK, ERROR, GEO, UTM, TM, FEET ... and declares sincos,
// which nothing else may see. The library keeps global state (its projection modules and a
// cache of what they were last initialised with), so everything here runs on the main
// thread, one transformation at a time.
//
// What the adapter adds to the library, so that no record read from a file can harm the
// program:
// - Codes are checked before the library sees them: systems 0 to 29, spheroids -1 to 19
//   (-1 only comes from the working copies, which take their axes from parameters 0 and 1),
//   units 0 to 7; a State Plane record must be NAD27 (0) or NAD83 (8) with a zone number of
//   that datum's table. The library crashes on system 31, answers NaN with success for 30,
//   treats 99 as "user defined" and indexes a unit table by the zone. A refused record makes
//   the call answer -1 with the library's own error code (2 for an unknown projection, 21
//   for an undefined State Plane zone).
// - Arguments reach the library by address as 64-bit longs copied from the caller's values,
//   so the library can neither read nor write a caller's 32-bit fields.
// - The library prints reports and error lines on standard output unless both report
//   selectors are -1: they always are.
// - State Plane zones come from the tables of projections/stateplane: the adapter writes
//   the library's two parameter files from them once per run into the private temporary
//   folder and passes their paths.
// - The library re-initialises a projection only when the codes or parameters differ from
//   those it stored before its last initialisation of that projection, even when that
//   initialisation failed, and State Plane shares the Transverse Mercator, Lambert,
//   Polyconic and Oblique Mercator modules with those projections. The adapter therefore
//   remembers the last configuration that succeeded in each direction and makes the library
//   initialise again whenever a call's configuration differs from it.
// - A point that is not a finite number, a geographic latitude beyond the poles, a
//   Robinson map point beyond them or a Mollweide map point off its ellipse is refused (the
//   library's iterative projections may never return for it, its Robinson inverse reads
//   past its table, its Mollweide inverse clamps a point below the map to the north pole),
//   and an answer that is not a finite number, a geographic answer beyond the poles or a
//   map coordinate beyond 1e15 (metres or feet) is a failure (the library divides by zero
//   at the centre of some inverse projections, its Transverse Mercator inverse answers a
//   point far off the map with a latitude of thousands of degrees, and a Gnomonic point on
//   its horizon comes out at 1e22 metres, each reporting success).

// The library's error codes that callers and tests name.
inline constexpr long kGctpUnknownProjection = 2;
inline constexpr long kGctpUndefinedStatePlaneZone = 21;
inline constexpr long kGctpNoParameterFile = 22;
inline constexpr long kGctpPackedAngleError = 1116;
// The adapter's own code for a point or an answer that is not a finite number, a
// geographic or Robinson point beyond the poles, a Mollweide point off the map, or a map
// coordinate beyond any map's reach.
inline constexpr long kGctpNoFiniteResult = -1;

// The library's transformation in its argument order: the input pair, system, zone, 15
// parameters, unit and spheroid; the error report selector and file; the parameter report
// selector and file; the output pair (written), system, zone, parameters, unit and
// spheroid; the NAD27 and NAD83 State Plane parameter file names; the error code (written).
// Answers 0 when the output pair holds the transformed point, -1 with the error code set
// when the library or the code check failed. The report selectors and file names are
// accepted for the call's shape but the adapter's own (silent selectors, its generated
// parameter files) are used.
int BX_Transformation_Handler(double* inCoordinates, long inSystem, long inZone, double* inParameters, long inUnit,
                              long inDatum, long errorSelector, char* errorFile, long reportSelector, char* reportFile,
                              double* outCoordinates, long outSystem, long outZone, double* outParameters,
                              long outUnit, long outDatum, char* nad27File, char* nad83File, long* errorCode);

// 1 when the library may be given a record with these codes; 0 with the library's error
// code in *errorCode otherwise.
int GctpAcceptsCodes(long system, long zone, long datum, long unit, long* errorCode);

// Packed angles. DDDMMMSSS.SS to decimal degrees: the value, with *errorCode 0 on success
// or 1116 when degrees exceed 360 or minutes or seconds 60 (the answer is then -1.0, which
// is also a legal value, so only the code tells).
double GctpPackedToDegrees(double packed, long* errorCode);
// DDDMMSS.SS to DDDMMMSSS.SS (sign kept).
double GctpTwoDigitPackedToPacked(double value);
// Radians to DDDMMMSSS.SS.
double GctpRadiansToPacked(double radians);

// The factor that turns values of one unit code into another; 0 on success, else the
// library's error code.
long GctpUnitFactor(long inUnit, long outUnit, double* factor);
// The legislated unit of a NAD83 State Plane zone (1 US feet, 2 metres, 5 international
// feet); 1 (US feet) under NAD27. -1 when the zone is not in the tables.
long GctpStatePlaneUnit(long zone, long datum);
// Starts the library's reporting with no output, and initialises its inverse (input) or
// forward (output) projection directly. 0 on success, else the library's error code; codes
// are checked first. Afterwards the adapter makes the next transformation initialise again.
long GctpStartSilentReports();
long GctpInitialiseInverse(long system, long zone, double* parameters, long datum);
long GctpInitialiseForward(long system, long zone, double* parameters, long datum);

// The semi-major and semi-minor axes of a library spheroid code (0 to 19).
void GctpSpheroidAxes(long spheroid, double* major, double* minor);

// Paths of the two generated State Plane parameter files (written on first use); empty when
// they could not be written.
const char* GctpNAD27ParameterFile();
const char* GctpNAD83ParameterFile();
