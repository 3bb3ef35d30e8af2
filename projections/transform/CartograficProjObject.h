#pragma once
// Re-projection of coordinate pairs. Given the record the values are in (present) and the
// record they are to be in (wanted), the array constructor converts two parallel arrays of
// x and y (longitude or easting, latitude or northing) row by row through the cartographic
// library and writes the results back into the same arrays. Callers hand it copies of
// column data and write them back only when the whole run succeeded.
//
// Stages of one run:
//   1. units: the effective unit of a record is 6 under State Plane (the zone's legislated
//      unit, handed to the library as it is), else its stored unit; packed angles on other
//      records (6 DDDMMMSSS.SS, 7 DDDMMSS.SS) are handed to the library as degrees;
//   2. per row: a row whose x or y is undefined is left as it is; packed input angles are
//      unpacked (a malformed one stops the run); the library transforms the point (a
//      failure stops the run); packed output angles are packed again;
//   3. the status: 1 when every row was handled; on a stop, 0, the alert "The
//      transformation was interupted due to an error. No data were modified" naming the
//      row (counted from 1) and the log entry "@7812 " with the library's error code —
//      neither when the incoming status was 1000. Rows before the failing one are already
//      replaced: callers discard the arrays on failure.
// Systems above 100 give status 0 at once, silently.
//
// The library keeps global state: main thread only, one transformation at a time.
#include "projections/records/TransformationObject.h"

inline constexpr int kProjectionStatusSilent = 1000;

class CartograficProjObject {
public:
    // Transforms rows 0 to n - 1 of x and y in place. *status in: 1000 asks for silence;
    // out: 1 when every row was handled, else 0.
    CartograficProjObject(TransformationObject* present, TransformationObject* wanted, double* x, double* y,
                          long n, int* status);
    // The preparation form: starts the library's silent reporting, resolves both units,
    // asks for the input unit factor, initialises the inverse projection of the present
    // record and the forward projection of the wanted record (each only when it is not
    // geographic; a UTM input record with a zone, or with 0 in its first parameter, gets a
    // point inside its zone as its first two parameters) and the output unit factor.
    // *status 1 when every step succeeded, else 0 (at once for systems above 100).
    CartograficProjObject(TransformationObject* present, TransformationObject* wanted, int* status);
    ~CartograficProjObject() = default;

    // The factors of the preparation form: input units to the library's internal units
    // (radians or metres), and the library's results to output units. 1.0 otherwise.
    double GetInputUnitFactor() const { return inputFactor; }
    double GetOutputUnitFactor() const { return outputFactor; }

private:
    double inputFactor = 1.0;
    double outputFactor = 1.0;
};

// DDDMMMSSS.SS (degrees × 1000000 + minutes × 1000 + seconds, sign in front) to decimal
// degrees; *error 0 on success, else the library's packed-angle code (1116: degrees above
// 360, minutes or seconds above 60). error may be null.
double FromDDDMMMSSSTodegrees(double packed, long* error);
// DDDMMSS.SS to decimal degrees through the form above.
double FromDDDMMSSTodegrees(double packed, long* error);
// Decimal degrees to DDDMMMSSS.SS through radians with the foundation's constants, so
// that results match to the last digit (-12.5 gives -12030000.000036).
double GetDDMMSSFromDegrees(double degrees);
// Decimal degrees to DDDMMSS.SS (-12.5 gives -123000.000036).
double FromDegreesToDDDMMSS(double degrees);
