/*
 * One table of slot layouts says which named field sits in which dialog slot and which library
 * parameter it fills; showing, storing, filling and loading all look it up by system code. Typed
 * text goes into a parameter set, the set is copied into a record's parameters with its angles
 * still in degrees, and the preparation step then checks that record and packs its angles in
 * place. A projection added to the table therefore also needs its case in the preparation switch,
 * whose default accepts a record unchecked. Number texts depend on the application's shared
 * decimal separator and number format.
 */
#include "projections/editor/ProjectionParameters.h"

#include "app/application/ApplicationNumberFormat.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "projections/transform/CartograficProjObject.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

// With both axes undefined, the preparation step hands over 0 and 0 and leaves the record's datum
// code alone, so the chosen spheroid holds until both axes are typed.
ProjectionParameterSet::ProjectionParameterSet() : SemiMajorAxis(UNDEFINED_VALUE), SemiMinorAxis(UNDEFINED_VALUE) {}

namespace {

typedef ProjectionParameterSet P;

// The last member is the library's index, not the dialog position: in the Mercator layout the
// Central Meridian sits in slot 2 but fills parameter 4. Several slots share an index (Standard
// Par 1 and Factor both fill 2), so two such slots must not meet in one layout, or the later would
// overwrite the earlier when a record is filled.
const ProjectionSlot kSemiMajor = {"Semi-major", &P::SemiMajorAxis, 0};
const ProjectionSlot kSemiMinor = {"Semi-minor", &P::SemiMinorAxis, 1};
const ProjectionSlot kParallel1 = {"Standard Par 1", &P::StandardParallel1, 2};
const ProjectionSlot kParallel2 = {"Standard Par 2", &P::StandardParallel2, 3};
const ProjectionSlot kMeridian = {"Central Meridian", &P::CentralMeridian, 4};
const ProjectionSlot kOrigin = {"Lat. Origin", &P::LatitudeOfOrigin, 5};
const ProjectionSlot kEasting = {"False Easting", &P::FalseEasting, 6};
const ProjectionSlot kNorthing = {"False Northing", &P::FalseNorthing, 7};
const ProjectionSlot kTrueScale = {"La. True Scale", &P::LatitudeOfTrueScale, 5};
const ProjectionSlot kPole = {"Long. Pol", &P::LongitudeOfPole, 4};
const ProjectionSlot kFactor = {"Factor", &P::ScaleFactor, 2};
const ProjectionSlot kSphere = {"Radius Ref. Sphere", &P::SphereRadius, 0};
const ProjectionSlot kCenterLon = {"Center Long", &P::CenterLongitude, 4};
const ProjectionSlot kCenterLat = {"Center Lat", &P::CenterLatitude, 5};
// The index -1 has no place in the parameter array; each loop that copies parameters tests for it
// before indexing.
const ProjectionSlot kZone = {"UTM Zone", &P::Zone, -1};

// One row of the table. Entries left out of either array are zero-filled, so a systems list
// shorter than five needs its -1, or a lookup of code 0 would match the filler; a full list of
// five ends with the array.
struct Layout {
    int systems[5]; // the systems sharing this layout, -1 ends the list
    // Slots left out are null, which shows as "N/A" in the field and "Not Used" as the label.
    const ProjectionSlot* slots[kParameterSlotCount];
};

// The first row has no slots on purpose: its systems count as having a layout, yet all eight
// fields stay unused. A code should stand in one row only, since the first match wins.
const Layout kLayouts[] = {
    {{kProjectionGeographic, kProjectionStatePlane, -1}, {}},
    {{kProjectionUTM, -1}, {&kZone}},
    {{kProjectionAlbers, kProjectionLambertConformalConic, kProjectionEquidistantConic, -1},
     {&kSemiMajor, &kSemiMinor, &kParallel1, &kParallel2, &kMeridian, &kOrigin, &kEasting, &kNorthing}},
    {{kProjectionMercator, -1}, {&kSemiMajor, &kSemiMinor, &kMeridian, &kTrueScale, &kEasting, &kNorthing}},
    {{kProjectionPolarStereographic, -1}, {&kSemiMajor, &kSemiMinor, &kPole, &kTrueScale, &kEasting, &kNorthing}},
    {{kProjectionPolyconic, -1}, {&kSemiMajor, &kSemiMinor, &kMeridian, &kOrigin, &kEasting, &kNorthing}},
    {{kProjectionTransverseMercator, -1},
     {&kSemiMajor, &kSemiMinor, &kFactor, &kMeridian, &kOrigin, &kEasting, &kNorthing}},
    {{kProjectionStereographic, kProjectionLambertAzimuthal, kProjectionAzimuthalEquidistant, kProjectionGnomonic,
      kProjectionOrthographic},
     {&kSphere, &kCenterLon, &kCenterLat, &kEasting, &kNorthing}},
    {{kProjectionMillerCylindrical, kProjectionRobinson, kProjectionMollweide, kProjectionHammer, -1},
     {&kSphere, &kMeridian, &kEasting, &kNorthing}},
    {{kProjectionVanDerGrinten, -1}, {&kSphere, &kMeridian, &kOrigin, &kEasting, &kNorthing}},
    {{kProjectionGoodeHomolosine, -1}, {&kSphere}},
};

const Layout* LayoutOf(int system)
{
    for (const Layout& l : kLayouts)
        for (int s : l.systems) {
            // This leaves only the list of the current row; the search goes on with the next row.
            if (s == -1) break;
            if (s == system) return &l;
        }
    return nullptr;
}

// The label of the slot that fills a parameter, for naming it in a refusal.
const char* LabelOfParameter(int system, int parameter)
{
    // The same index has different names by system: parameter 5 is "La. True Scale" for Mercator
    // and "Lat. Origin" for Albers, so the message must use the layout to match what the user
    // sees.
    const Layout* l = LayoutOf(system);
    if (l)
        for (const ProjectionSlot* s : l->slots)
            if (s && s->parameter == parameter) return s->label;
    return "Parameter";
}

bool Defined(double v)
{
    // The finite test matters because a NaN would pass checks such as p < 0 or p <= 0 unnoticed.
    return IsValueDefined(v) && std::isfinite(v);
}

// A UTM zone text: an integer other than 0 within -60 to 60.
bool UtmZoneFromText(const char* text, int* zone)
{
    int z = text && text[0] ? strtoint(text) : 0;
    // On failure the caller's zone is left untouched, and both callers rely on that to keep an
    // earlier zone.
    if (z == 0 || z < -60 || z > 60) return false;
    *zone = z;
    return true;
}

// Collects the two alert texts for a refusal and answers 0, so a check can refuse and return in
// one statement. It only borrows the buffers; a null pointer or a size of 0 drops that text.
struct Refusal {
    char* text1;
    size_t size1;
    char* text2;
    size_t size2;

    int operator()(const char* first, const char* second) const
    {
        if (text1 && size1) CopyTextWithinSize(text1, size1, first);
        if (text2 && size2) CopyTextWithinSize(text2, size2, second);
        return 0;
    }
};

// The "%g" form of realtostr, or, when that form would read back as another number (it
// keeps 6 digits: 6370997 or 152400.3048 would come back from the field rounded), the
// shortest form that reads back exactly; with the user's decimal separator.
void FormatParameterValue(char* text, size_t size, double value)
{
    realtostr(text, size, value);
    // Non-finite values leave here because a NaN never equals itself and would run through every
    // precision below.
    if (!std::isfinite(value) || strtoreal(text) == value) return;
    // Seventeen significant digits are enough to identify any double, so the loop ends with an
    // exact text if the buffer holds it. 6370997 is settled at 7 digits, 152400.3048 at 10.
    for (int digits = 7; digits <= 17; ++digits) {
        std::snprintf(text, size, "%.*g", digits, value);
        // The comparison has to come before the separator is replaced, as strtod would stop at a
        // comma that stands for the point.
        if (std::strtod(text, nullptr) == value) break;
    }
    char separator = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->decimalSeparator : '.';
    if (separator == ',' || separator == '\'')
        for (char* p = text; *p; ++p)
            if (*p == '.') *p = separator;
}

} // namespace

int ProjectionSystemHasLayout(int system)
{
    return LayoutOf(system) != nullptr;
}

const ProjectionSlot* GetProjectionSlot(int system, int slot)
{
    const Layout* l = LayoutOf(system);
    // The range test guards the array access; a slot within range can still come back null when
    // the system uses fewer than eight.
    if (!l || slot < 0 || slot >= kParameterSlotCount) return nullptr;
    return l->slots[slot];
}

const char* GetProjectionSlotLabel(int system, int slot)
{
    const ProjectionSlot* s = GetProjectionSlot(system, slot);
    return s ? s->label : "Not Used";
}

int FormatProjectionSlot(const ProjectionParameterSet& set, int system, int slot, char* text, size_t size)
{
    if (!text || size == 0) return 0;
    const ProjectionSlot* s = GetProjectionSlot(system, slot);
    if (!s) {
        CopyTextWithinSize(text, size, "N/A");
        return 0;
    }
    double value = set.*(s->field);
    // An undefined axis becomes an empty field, and storing an empty text in slots 0 and 1 makes
    // it undefined again, so showing and rereading it changes nothing.
    if (!IsValueDefined(value)) text[0] = 0;
    else FormatParameterValue(text, size, value);
    return 1;
}

int StoreProjectionSlotText(ProjectionParameterSet* set, int system, int slot, const char* text)
{
    const ProjectionSlot* s = GetProjectionSlot(system, slot);
    if (!s || !set) return 0;
    bool empty = !text || !text[0];
    // The zone is the one slot without a library parameter. Text that is no zone leaves the former
    // zone in place, yet the slot still counts as used.
    if (s->parameter < 0) {
        int zone = 0;
        if (UtmZoneFromText(text, &zone)) set->Zone = zone;
        return 1;
    }
    if (empty) set->*(s->field) = slot < 2 ? UNDEFINED_VALUE : 0.0;
    else set->*(s->field) = strtoreal(text);
    return 1;
}

void RestartUtmZoneTyping(UtmZoneTyping* typing, const ProjectionParameterSet& set, const char* text)
{
    if (!typing) return;
    // The text put in the field becomes the start of a run, so a next keystroke that appends to it
    // counts as a continuation, with the current zone as the one to fall back on.
    typing->text = text ? text : "";
    typing->zoneBeforeRun = set.Zone;
}

void StoreTypedUtmZone(ProjectionParameterSet* set, UtmZoneTyping* typing, const char* text)
{
    if (!set || !typing) return;
    std::string typed = text ? text : "";
    // Only a strictly longer text with the old one as its prefix continues a run; deleting,
    // replacing or repeating the text starts a new one.
    bool continues = typed.size() > typing->text.size() && typed.compare(0, typing->text.size(), typing->text) == 0;
    // This must read the zone before the next assignment changes it. With "30" in the field and
    // zone 30, typing 6 over it starts a run that remembers 30 and sets 6; the following "61"
    // continues the run, is no zone, and brings 30 back.
    if (!continues) typing->zoneBeforeRun = set->Zone;
    int zone = 0;
    set->Zone = UtmZoneFromText(typed.c_str(), &zone) ? zone : typing->zoneBeforeRun;
    typing->text = std::move(typed);
}

void FillProjectionParameters(const ProjectionParameterSet& set, int system, double parameters[15])
{
    // Clearing first gives unused parameters their 0: Transverse Mercator has no slot for index 3,
    // for example. A system without a layout ends with all zeros.
    for (int i = 0; i < kProjectionParameterCount; ++i) parameters[i] = 0;
    const Layout* l = LayoutOf(system);
    if (!l) return;
    for (const ProjectionSlot* s : l->slots)
        if (s && s->parameter >= 0) parameters[s->parameter] = set.*(s->field);
}

void LoadProjectionParameterSet(ProjectionParameterSet* set, const TransformationObject& record)
{
    *set = ProjectionParameterSet();
    int system = record.GetProjectionSystem();
    set->SystemCode = system;
    set->DatumCode = record.GetProjectionDatum();
    set->UnitCode = record.GetUnit();
    // For other systems the record's zone is ignored and the set keeps its default of 30.
    if (system == kProjectionUTM || system == kProjectionStatePlane) set->Zone = record.GetTheZone();
    const Layout* l = LayoutOf(system);
    // Without a layout the codes are already loaded, and the fields keep their defaults.
    if (!l) return;
    const double* p = record.GetTheProjectionParameters();
    for (const ProjectionSlot* s : l->slots)
        if (s && s->parameter >= 0) set->*(s->field) = p[s->parameter];
}

// Works in place and must run once per copy: a second pass would take the packed angles for
// degrees and pack them again. Each case checks the axes or radius before packing, and the first
// refusal ends the work, so the texts describe that one.
int TakeAnglesAndDirectionsFromDegreesToDDDMMMSSSAndOtherCorrections(TransformationObject* record, char* text1,
                                                                      size_t size1, char* text2, size_t size2)
{
    Refusal refuse{text1, size1, text2, size2};
    if (!record) return 0;
    int system = record->GetProjectionSystem();
    double* p = record->GetTheProjectionParameters();
    char named[kProjectionMessageSize];

    // Replaces one angle by its packed form, or refuses it under the label its field has in this
    // system.
    auto pack = [&](int i) {
        if (!Defined(p[i])) {
            std::snprintf(named, sizeof named, "The parameter \"%s\" has no value", LabelOfParameter(system, i));
            return refuse(named, "Please enter the angle in degrees and try again.") != 0;
        }
        p[i] = GetDDMMSSFromDegrees(p[i]);
        return true;
    };
    auto ellipsoid = [&] {
        // The negative test comes first so that a negative axis beside an empty one is refused
        // instead of being quietly zeroed below.
        if ((Defined(p[0]) && p[0] < 0) || (Defined(p[1]) && p[1] < 0))
            return refuse("The ellipsoid axes cannot be negative", "Please correct the Semi-major and Semi-minor axes.") != 0;
        // A semi-major axis of 0 is the spheroid's own, as a sphere's radius of 0 is: handed
        // over, the library would read it as "no axes" and fall back on its default sphere
        // (6370997 m) or on Clarke 1866's, whatever spheroid was chosen. A semi-minor of 0
        // beside a semi-major stays the library's sphere of that radius.
        if (!Defined(p[0]) || !Defined(p[1]) || p[0] == 0) {
            // Both are cleared even if one was typed: a semi-major axis with the semi-minor left
            // empty gives 0 and 0, and the record's datum code stays in force.
            p[0] = p[1] = 0;
        } else {
            record->SetProjectionDatum(kDatumAxesFromParameters);
        }
        return true;
    };
    auto sphere = [&] {
        if (!Defined(p[0])) p[0] = 0;
        else if (p[0] < 0)
            return refuse("The radius of the reference sphere cannot be negative",
                          "Please correct the Radius Ref. Sphere.") != 0;
        return true;
    };

    switch (system) {
        case kProjectionAlbers:
        case kProjectionLambertConformalConic:
        case kProjectionEquidistantConic:
            if (!ellipsoid()) return 0;
            // The limit is in degrees, so the test has to precede packing. Parallels 20 and -20
            // add up to 0 and are refused; the defaults 20 and -19 add up to 1 and pass. An
            // undefined parallel skips this test and is refused by name when packed.
            if (Defined(p[2]) && Defined(p[3]) && std::fabs(p[2] + p[3]) < 0.01)
                return refuse("This projection cannot use equal latitudes for Standard Parallels on opposite sides of "
                              "equator",
                              "Please modify the Standard Parallels to remove this symmetry.");
            return pack(2) && pack(3) && pack(4) && pack(5);
        case kProjectionTransverseMercator:
            if (!Defined(p[2]) || p[2] <= 0)
                return refuse("The scale factor must be larger than 0", "Please correct the Factor and try again.");
            // Only the factor check is special to Transverse Mercator; its axes and its angles 4
            // and 5 are handled like those of the systems below.
            [[fallthrough]];
        case kProjectionMercator:
        case kProjectionPolarStereographic:
        case kProjectionPolyconic:
            return ellipsoid() && pack(4) && pack(5);
        case kProjectionStereographic:
        case kProjectionLambertAzimuthal:
        case kProjectionAzimuthalEquidistant:
        case kProjectionGnomonic:
        case kProjectionOrthographic:
        case kProjectionVanDerGrinten:
            return sphere() && pack(4) && pack(5);
        case kProjectionMillerCylindrical:
        case kProjectionRobinson:
        case kProjectionMollweide:
        case kProjectionHammer:
            // These layouts have no latitude slot, so parameter 5 stays 0 and is not packed.
            return sphere() && pack(4);
        case kProjectionGoodeHomolosine:
            return sphere();
        default:
            // Geographic, UTM and State Plane come here, as does an unknown code: the record is
            // accepted unchanged.
            return 1;
    }
}

int TakeAnglesAndDirectionsFromDegreesToDDDMMMSSSAndOtherCorrections(TransformationObject* record, char* text1,
                                                                      char* text2)
{
    // A null text gets size 0, which makes a refusal skip it.
    return TakeAnglesAndDirectionsFromDegreesToDDDMMMSSSAndOtherCorrections(
        record, text1, text1 ? kProjectionMessageSize : 0, text2, text2 ? kProjectionMessageSize : 0);
}

void GetUTMZoneIn0To360Eastwards(long zone, double* west, double* east, double* centre)
{
    long z = zone < 0 ? -zone : zone;
    // Zone 1 gives 183, zone 30 gives 357, zone 31 gives 3 and zone 60 gives 177. The two branches
    // keep each zone within 0 to 360: zone 30 ends at 360 and zone 31 begins at 0.
    double c = z <= 30 ? z * 6.0 + 177.0 : (z - 31) * 6.0 + 3.0;
    if (centre) *centre = c;
    if (west) *west = c - 3.0;
    if (east) *east = c + 3.0;
}

int ConvertPackedTextToDegreesText(const char* packed, char* degrees, size_t size)
{
    double value = 0;
    if (!packed || !LegalFloatingPointValue(packed, &value)) return -1;
    long error = 0;
    double d = FromDDDMMMSSSTodegrees(value, &error);
    // The output text is written only on success, so after -1 or 0 the caller's buffer is as it
    // was.
    if (error) return 0;
    realtostr(degrees, size, d);
    return 1;
}

int ConvertDegreesTextToPackedText(const char* degrees, char* packed, size_t size)
{
    double value = degrees ? strtoreal(degrees) : UNDEFINED_VALUE;
    if (value == UNDEFINED_VALUE || !TheApplicationNumberFormat()) return 0;
    // The format object is shared across the application, so the notation is set right before use
    // and not assumed from an earlier call.
    TheApplicationNumberFormat()->SetFloatingFormat(0, 2, 2);
    return TheApplicationNumberFormat()->DFPtoCharString(GetDDMMSSFromDegrees(value), packed, size) ? 1 : 0;
}
