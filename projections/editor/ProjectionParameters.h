#pragma once
// The projection parameters as the projection dialogs edit them, and the rules that do not
// depend on a dialog: which of the library's fifteen parameters each offered projection
// uses, under which label and from which named field (the slot layout); how a slot's text
// is read and written; how a record is filled from the named fields and back; and how a
// copy of a record is prepared for the library (angles packed as DDDMMMSSS.SS, the
// ellipsoid rule, and the checks that refuse parameters the library would turn into
// infinities or zeros).
//
// Angles are decimal degrees, lengths are in the projection's linear unit. The undefined
// value in an axis or sphere radius means "take the spheroid's own".
#include "projections/records/TransformationObject.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct ProjectionParameterSet {
    double Zone = 30;                     // UTM zone (-60 to 60) or State Plane zone number
    double SemiMajorAxis;                 // undefined: the spheroid pop-up governs
    double SemiMinorAxis;
    double StandardParallel1 = 20;
    double StandardParallel2 = -19;
    double CentralMeridian = 0;
    double CenterLongitude = 0;
    double CenterLatitude = 0;
    double LatitudeOfOrigin = 0;
    double FalseEasting = 0;
    double FalseNorthing = 0;
    double SphereRadius = 6370997.0;
    double ScaleFactor = 1.0;
    double LatitudeOfTrueScale = 0;
    double LongitudeOfPole = 0;
    int32_t SystemCode = kProjectionGeographic;
    int32_t DatumCode = 0;
    int32_t UnitCode = kUnitDegrees;

    ProjectionParameterSet();
};

inline constexpr int kParameterSlotCount = 8;
inline constexpr size_t kParameterLabelSize = 64;
// The size of the two texts of a refused preparation.
inline constexpr size_t kProjectionMessageSize = 256;

// One parameter slot of a projection: its label, the field it edits and the library
// parameter the field fills (-1 for the UTM zone, which is the record's zone).
struct ProjectionSlot {
    const char* label;
    double ProjectionParameterSet::*field;
    int parameter;
};

// 1 when the system is one of the 21 the projection pop-up offers (they have a layout).
int ProjectionSystemHasLayout(int system);
// Slot 0 to 7 of a system; null when the system does not use it (or has no layout).
const ProjectionSlot* GetProjectionSlot(int system, int slot);
// The label of a slot: the layout's, or "Not Used".
const char* GetProjectionSlotLabel(int system, int slot);
// The text of a slot for its edit field (new side) or its value pane (present side): the
// value in the "%g" form with the user's decimal separator, or with as many digits as it
// takes to read back as the same number (a field must not round what it shows), empty for
// the undefined value, "N/A" for a slot the system does not use. Answers 1 when the slot is
// used.
int FormatProjectionSlot(const ProjectionParameterSet& set, int system, int slot, char* text, size_t size);
// Stores a slot's typed text into its field: unparseable text is the undefined value; an
// empty text is the undefined value in slots 0 and 1 and 0 in the others; the UTM zone is
// an integer, kept only when it is not 0 and lies within -60 to 60. A slot the system does
// not use changes nothing. Answers 1 when the slot is used.
int StoreProjectionSlotText(ProjectionParameterSet* set, int system, int slot, const char* text);

// The UTM zone field is read at every keystroke, so typing 61 passes through 6 on its way
// and a read of the whole text alone would keep that 6. A typing run (each text extending
// the text before it) whose text is no zone gives the zone back to the one in force before
// the run began. Restart marks the text the field was just filled with from the set.
struct UtmZoneTyping {
    std::string text;
    double zoneBeforeRun = 30;
};
void RestartUtmZoneTyping(UtmZoneTyping* typing, const ProjectionParameterSet& set, const char* text);
void StoreTypedUtmZone(ProjectionParameterSet* set, UtmZoneTyping* typing, const char* text);

// The record's fifteen parameters from the set by the system's layout: every used field is
// copied unchanged (degrees stay degrees, an undefined axis stays undefined), all other
// parameters are 0.
void FillProjectionParameters(const ProjectionParameterSet& set, int system, double parameters[15]);
// The reverse, for a record loaded into a set: defaults first, then the record's codes and
// the fields its layout uses; under UTM and State Plane the zone is the record's zone.
void LoadProjectionParameterSet(ProjectionParameterSet* set, const TransformationObject& record);

// Prepares a copy of a record for the library (applied just before a transformation):
//   systems 3, 4, 8: the ellipsoid rule; standard parallels p2 and p3 with |p2 + p3| < 0.01
//     are refused; then p2 to p5 are packed;
//   systems 5, 6, 7, 9: the ellipsoid rule; p4 and p5 packed;
//   systems 10 to 14 and 19: an undefined sphere radius p0 becomes 0; p4 and p5 packed;
//   systems 18, 21, 25, 27: the same with p4 packed;  system 24: the radius rule only.
// The ellipsoid rule: when p0 or p1 is undefined both become 0 (the spheroid code governs);
// when both are given the datum becomes -1 (the library takes them as the axes).
// Also refused: an angle to pack that is undefined, a Transverse Mercator scale factor that
// is undefined or not above 0, a negative axis or sphere radius (the library would turn
// these into infinities or collapse every point to the origin).
// Answers 1, or 0 with the alert's two texts (the record is then partly prepared; callers
// discard it).
int TakeAnglesAndDirectionsFromDegreesToDDDMMMSSSAndOtherCorrections(TransformationObject* record, char* text1,
                                                                      size_t size1, char* text2, size_t size2);
// The form the worksheet calls: both texts hold kProjectionMessageSize bytes.
int TakeAnglesAndDirectionsFromDegreesToDDDMMMSSSAndOtherCorrections(TransformationObject* record, char* text1,
                                                                      char* text2);

// The central meridian of a UTM zone in degrees east (0 to 360): zone × 6 + 177 up to zone
// 30, (zone - 31) × 6 + 3 above; west and east 3 degrees either side. The zone's magnitude
// is used.
void GetUTMZoneIn0To360Eastwards(long zone, double* west, double* east, double* centre);

// The degrees/DMS calculator. From a packed DDDMMMSSS.SS text to a degrees text: -1 when the
// text is not a legal number (nothing to do), 0 when the angle is malformed (the caller
// beeps), 1 with the text written. From a degrees text to a packed text (the application's
// shared number format, fixed notation, 2 decimals): 0 when the text holds no number or
// formatting failed, 1 with the text written.
int ConvertPackedTextToDegreesText(const char* packed, char* degrees, size_t size);
int ConvertDegreesTextToPackedText(const char* degrees, char* packed, size_t size);
