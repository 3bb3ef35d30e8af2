// The parameter editor's rules without a dialog: the slot layout of the 21 offered
// projections, reading and writing slot texts, records filled from the named fields and
// back, the preparation of a record for the library with its refusals, and the calculator.
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/UndefinedValue.h"
#include "projections/editor/ProjectionParameters.h"
#include "projections/records/ProjectionCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Collects all the slots of one system, so a whole layout is compared at once and a mismatch
// prints the complete row.
std::vector<std::string> Labels(int system)
{
    std::vector<std::string> labels;
    for (int slot = 0; slot < kParameterSlotCount; ++slot) labels.push_back(GetProjectionSlotLabel(system, slot));
    return labels;
}

} // namespace

TEST(ProjectionParameters, SlotLabelsOfTheOfferedProjections)
{
    const std::string N = "Not Used";
    const std::vector<std::string> none(8, N);
    const std::vector<std::string> conic = {"Semi-major", "Semi-minor", "Standard Par 1", "Standard Par 2",
                                            "Central Meridian", "Lat. Origin", "False Easting", "False Northing"};
    // Rows of sphere-based systems start with the radius in place of two axes, which moves the
    // centre and the false origin one slot forward.
    const std::vector<std::string> azimuthal = {"Radius Ref. Sphere", "Center Long", "Center Lat", "False Easting",
                                                "False Northing", N, N, N};
    const std::vector<std::string> world = {"Radius Ref. Sphere", "Central Meridian", "False Easting",
                                            "False Northing", N, N, N, N};
    // One expected layout per offered system, keyed by GCTP code. The order of the rows does not
    // matter.
    struct Row {
        int system;
        std::vector<std::string> labels;
    } rows[] = {
        {0, none},
        {1, {"UTM Zone", N, N, N, N, N, N, N}},
        {2, none},
        {3, conic}, {4, conic}, {8, conic},
        {5, {"Semi-major", "Semi-minor", "Central Meridian", "La. True Scale", "False Easting", "False Northing", N, N}},
        {6, {"Semi-major", "Semi-minor", "Long. Pol", "La. True Scale", "False Easting", "False Northing", N, N}},
        {7, {"Semi-major", "Semi-minor", "Central Meridian", "Lat. Origin", "False Easting", "False Northing", N, N}},
        {9, {"Semi-major", "Semi-minor", "Factor", "Central Meridian", "Lat. Origin", "False Easting",
             "False Northing", N}},
        {10, azimuthal}, {11, azimuthal}, {12, azimuthal}, {13, azimuthal}, {14, azimuthal},
        {18, world}, {21, world}, {25, world}, {27, world},
        {19, {"Radius Ref. Sphere", "Central Meridian", "Lat. Origin", "False Easting", "False Northing", N, N, N}},
        {24, {"Radius Ref. Sphere", N, N, N, N, N, N, N}},
    };
    // Ties the table to the menu: a projection added to the menu fails here until it has a row.
    ASSERT_EQ(sizeof rows / sizeof rows[0], static_cast<size_t>(kProjectionMenuCount));
    for (const Row& r : rows) {
        EXPECT_TRUE(ProjectionSystemHasLayout(r.system));
        EXPECT_EQ(Labels(r.system), r.labels) << r.system;
        // Code to menu position and back must give the same code, or a choice in the pop-up would
        // select another projection.
        EXPECT_EQ(r.system, ProjectionSystemFromMenuPosition(GetProjectionSystemAsMenuPositionFromGCTPNum(r.system)));
        ProjectionParameterSet set;
        for (int slot = 0; slot < kParameterSlotCount; ++slot) {
            char text[64];
            int used = FormatProjectionSlot(set, r.system, slot, text, sizeof text);
            // The return value tells whether the slot is used and must agree with the label, as
            // both describe the same layout.
            EXPECT_EQ(used, r.labels[slot] != N);
            if (!used) {
                EXPECT_STREQ(text, "N/A");
            }
        }
    }
    // Code 16 is not offered. Asking for its labels is still allowed and gives eight unused slots.
    EXPECT_FALSE(ProjectionSystemHasLayout(16));
    EXPECT_EQ(Labels(16), none);

    ProjectionParameterSet set;
    char text[64];
    FormatProjectionSlot(set, kProjectionAlbers, 0, text, sizeof text);
    EXPECT_STREQ(text, "") << "an undefined axis is an empty field";
    FormatProjectionSlot(set, kProjectionAlbers, 3, text, sizeof text);
    // Slot 3 of Albers is the second standard parallel, and -19 is its value in a fresh set, as 30
    // is the zone's below.
    EXPECT_STREQ(text, "-19");
    FormatProjectionSlot(set, kProjectionUTM, 0, text, sizeof text);
    EXPECT_STREQ(text, "30");
    // A field shows what reads back as the same number.
    set.FalseEasting = 152400.3048006096;
    FormatProjectionSlot(set, kProjectionTransverseMercator, 5, text, sizeof text);
    // Six significant digits would show 152400 and lose the rest as soon as the field was read
    // again.
    EXPECT_STREQ(text, "152400.3048006096");
    set.FalseEasting = 2000000;
    FormatProjectionSlot(set, kProjectionTransverseMercator, 5, text, sizeof text);
    // The exponent form is accepted because it reads back as exactly 2000000.
    EXPECT_STREQ(text, "2e+06");
}

TEST(ProjectionParameters, ReadingSlotTexts)
{
    const double U = UNDEFINED_VALUE;
    // One text stored into one slot of a fresh set. The outcome for an empty text depends on the
    // slot and the system: an axis becomes undefined, the central meridian becomes 0 under Albers
    // but undefined under Miller, and a UTM zone keeps its value.
    struct Case {
        int system, slot;
        const char* text;
        // A pointer to member, so each row names the field its text should reach, or should leave
        // alone, as with the unused slot 1 of UTM.
        double ProjectionParameterSet::*field;
        double expected;
    } cases[] = {
        {kProjectionAlbers, 0, "", &ProjectionParameterSet::SemiMajorAxis, U},
        {kProjectionAlbers, 1, "", &ProjectionParameterSet::SemiMinorAxis, U},
        {kProjectionAlbers, 4, "", &ProjectionParameterSet::CentralMeridian, 0},
        {kProjectionMillerCylindrical, 1, "", &ProjectionParameterSet::CentralMeridian, U},
        {kProjectionAlbers, 2, "abc", &ProjectionParameterSet::StandardParallel1, U},
        {kProjectionAlbers, 2, "33.5", &ProjectionParameterSet::StandardParallel1, 33.5},
        {kProjectionTransverseMercator, 2, "0.9996", &ProjectionParameterSet::ScaleFactor, 0.9996},
        {kProjectionUTM, 0, "0", &ProjectionParameterSet::Zone, 30},
        {kProjectionUTM, 0, "61", &ProjectionParameterSet::Zone, 30},
        {kProjectionUTM, 0, "-61", &ProjectionParameterSet::Zone, 30},
        {kProjectionUTM, 0, "", &ProjectionParameterSet::Zone, 30},
        {kProjectionUTM, 0, "-33", &ProjectionParameterSet::Zone, -33},
        {kProjectionUTM, 1, "12", &ProjectionParameterSet::Zone, 30},
    };
    for (const Case& c : cases) {
        // A new set for each row, so the 30 expected after a refused zone is the default and not a
        // remnant of another row.
        ProjectionParameterSet set;
        StoreProjectionSlotText(&set, c.system, c.slot, c.text);
        EXPECT_EQ(set.*(c.field), c.expected) << c.system << " slot " << c.slot << " \"" << c.text << "\"";
    }
}

TEST(ProjectionParameters, RecordsFromTheNamedFieldsAndBack)
{
    ProjectionParameterSet set;
    set.CentralMeridian = -96;
    set.FalseEasting = 1000;
    double p[15];
    FillProjectionParameters(set, kProjectionTransverseMercator, p);
    // Parameters have fixed places while slots are packed together: the central meridian is slot 3
    // but parameter 4, the false easting slot 5 but parameter 6. Parameter 3 has no slot here and
    // stays 0.
    double expected[15] = {UNDEFINED_VALUE, UNDEFINED_VALUE, 1.0, 0, -96, 0, 1000, 0};
    // Compares all 15 doubles byte by byte, so the unused tail must be written as zeros too; p
    // starts uninitialised.
    EXPECT_EQ(std::memcmp(p, expected, sizeof p), 0);
    FillProjectionParameters(set, kProjectionGoodeHomolosine, p);
    // The -96 and 1000 still in the set must not reach the record, since Goode uses neither.
    double goode[15] = {6370997.0};
    EXPECT_EQ(std::memcmp(p, goode, sizeof p), 0);

    TransformationObject utm(kProjectionUTM, kDatumWGS84, -33, nullptr, kUnitMeters);
    ProjectionParameterSet loaded;
    LoadProjectionParameterSet(&loaded, utm);
    EXPECT_EQ(loaded.Zone, -33);
    EXPECT_EQ(loaded.SystemCode, kProjectionUTM);
    EXPECT_EQ(loaded.DatumCode, kDatumWGS84);
    double albers[15] = {6378137.0, 6356752.3, 29.5, 45.5, -96.0, 23.0, 10.0, 20.0};
    TransformationObject conic(kProjectionAlbers, kDatumGRS1980, 0, albers, kUnitMeters);
    // Loads into the set that still holds zone -33, so this also shows that loading resets the
    // zone.
    LoadProjectionParameterSet(&loaded, conic);
    EXPECT_EQ(loaded.Zone, 30) << "the zone stays the default outside UTM and State Plane";
    // Completes the round trip: parameters loaded into the named fields must come out at the same
    // places with the same bits.
    FillProjectionParameters(loaded, kProjectionAlbers, p);
    EXPECT_EQ(std::memcmp(p, albers, sizeof p), 0);
}

TEST(ProjectionParameters, PreparingARecordForTheLibrary)
{
    const double U = UNDEFINED_VALUE;
    // One record before and after preparation. Inputs left out are 0, not undefined, so rows that
    // need an undefined value say U.
    struct Case {
        const char* what;
        int system;
        double in[15];
        // 1 when the record is ready for the library, 0 when it is refused with a message.
        int result;
        const char* text1;
        // Angles are expected packed as DDDMMMSSS: -29.98 degrees is 29 degrees, 58 minutes and 48
        // seconds, so -29058048. Lengths and the scale factor keep their values. Refused rows
        // leave this empty because it is not compared.
        double out[15];
        // Becomes -1 when the record's own axes are to be used, and otherwise stays at the datum
        // the record came with.
        int datum;
    } cases[] = {
        {"symmetric parallels", kProjectionAlbers, {U, U, 30, -30}, 0,
         "This projection cannot use equal latitudes for Standard Parallels on opposite sides of equator", {}, 0},
        {"nearly symmetric parallels pass", kProjectionAlbers, {U, U, 30, -29.98, -96, 23}, 1, "",
         {0, 0, 30000000, -29058048, -96000000, 23000000}, kDatumWGS84},
        {"one empty axis", kProjectionLambertConformalConic, {6378137, U, 45, 55, 10, 50}, 1, "",
         {0, 0, 45000000, 55000000, 10000000, 50000000}, kDatumWGS84},
        {"axes of 0 are the spheroid's", kProjectionLambertConformalConic, {0, 0, 45, 55, 10, 50}, 1, "",
         {0, 0, 45000000, 55000000, 10000000, 50000000}, kDatumWGS84},
        {"a semi-major of 0 is the spheroid's", kProjectionTransverseMercator, {0, 6356752, 0.9996, 0, 9, 0}, 1, "",
         {0, 0, 0.9996, 0, 9000000, 0}, kDatumWGS84},
        {"a semi-minor of 0 is a sphere of the semi-major", kProjectionLambertConformalConic, {6371000, 0, 45, 55, 10, 50},
         1, "", {6371000, 0, 45000000, 55000000, 10000000, 50000000}, kDatumAxesFromParameters},
        {"two axes set datum -1", kProjectionPolyconic, {6378137, 6356752, 0, 0, -96, 30}, 1, "",
         {6378137, 6356752, 0, 0, -96000000, 30000000}, kDatumAxesFromParameters},
        {"Hammer packs its central meridian", kProjectionHammer, {U, 0, 0, 0, 12.5, 0, 100}, 1, "",
         {0, 0, 0, 0, 12030000, 0, 100}, kDatumWGS84},
        {"Goode's radius only", kProjectionGoodeHomolosine, {6370997}, 1, "", {6370997}, kDatumWGS84},
        {"geographic is left alone", kProjectionGeographic, {U, 5}, 1, "", {U, 5}, kDatumWGS84},
        {"an undefined angle", kProjectionTransverseMercator, {U, U, 0.9996, 0, U, 0}, 0,
         "The parameter \"Central Meridian\" has no value", {}, 0},
        {"scale factor 0", kProjectionTransverseMercator, {U, U, 0, 0, 9, 0}, 0, "The scale factor must be larger than 0", {}, 0},
        {"undefined scale factor", kProjectionTransverseMercator, {U, U, U, 0, 9, 0}, 0,
         "The scale factor must be larger than 0", {}, 0},
        {"negative axis", kProjectionMercator, {-6378137, 6356752}, 0, "The ellipsoid axes cannot be negative", {}, 0},
        {"negative sphere", kProjectionRobinson, {-1}, 0, "The radius of the reference sphere cannot be negative", {}, 0},
    };
    for (const Case& c : cases) {
        // Every record starts with WGS 84, so a datum changed by the preparation is visible. The
        // call works on this record in place.
        TransformationObject record(c.system, kDatumWGS84, 0, c.in, kUnitMeters);
        char text1[kProjectionMessageSize] = "", text2[kProjectionMessageSize] = "";
        int result = TakeAnglesAndDirectionsFromDegreesToDDDMMMSSSAndOtherCorrections(&record, text1, sizeof text1,
                                                                                     text2, sizeof text2);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_STREQ(text1, c.text1) << c.what;
        if (!result) {
            // A refusal must fill the second text as well; its wording is left open.
            EXPECT_STRNE(text2, "") << c.what;
            continue;
        }
        EXPECT_EQ(record.GetProjectionDatum(), c.datum) << c.what;
        // Packed angles carry the conversion constants' excess: 2.8e-4 seconds at 96 degrees.
        for (int i = 0; i < 15; ++i)
            EXPECT_NEAR(record.GetTheProjectionParameters()[i], c.out[i], 5e-4) << c.what << " p" << i;
    }
}

// Meridians are counted eastwards from 0 to 360. Zone 10 is centred on 10 x 6 - 183 = -123
// degrees, which is 237, and its edges lie 3 degrees to either side.
TEST(ProjectionParameters, UTMZoneMeridians)
{
    double west, east, centre;
    GetUTMZoneIn0To360Eastwards(10, &west, &east, &centre);
    EXPECT_EQ(centre, 237.0);
    EXPECT_EQ(west, 234.0);
    EXPECT_EQ(east, 240.0);
    // A negative zone is the southern half of the same strip, so the meridian does not change.
    GetUTMZoneIn0To360Eastwards(-10, &west, &east, &centre);
    EXPECT_EQ(centre, 237.0);
    // Null is accepted for the edges a caller does not need. Zone 32 gives 32 x 6 - 183 = 9, which
    // needs no wrapping.
    GetUTMZoneIn0To360Eastwards(32, nullptr, nullptr, &centre);
    EXPECT_EQ(centre, 9.0);
}

TEST(ProjectionParameters, TheCalculator)
{
    ASSERT_TRUE(TheGlobalApplicationClass || CreateTheHeadlessApplicationObject());
    // A marker text that shows whether a call wrote to the buffer.
    char text[64] = "unchanged";
    EXPECT_EQ(ConvertPackedTextToDegreesText("45030000", text, sizeof text), 1);
    EXPECT_STREQ(text, "45.5");
    // Exactly 60 minutes is still accepted and carried into the degrees, giving 46; 61 minutes,
    // below, is refused.
    EXPECT_EQ(ConvertPackedTextToDegreesText("45060000", text, sizeof text), 1);
    EXPECT_STREQ(text, "46");
    // The successful calls overwrote the marker, so it is put back before the calls that must
    // leave the buffer alone.
    std::strcpy(text, "unchanged");
    EXPECT_EQ(ConvertPackedTextToDegreesText("45061000", text, sizeof text), 0) << "61 minutes: the caller beeps";
    // Text that is no number has a result of its own, -1, which a caller can tell from the 0 of a
    // refused angle.
    EXPECT_EQ(ConvertPackedTextToDegreesText("abc", text, sizeof text), -1);
    EXPECT_STREQ(text, "unchanged");
    EXPECT_EQ(ConvertDegreesTextToPackedText("", text, sizeof text), 0) << "empty degrees: the caller beeps";
    EXPECT_EQ(ConvertDegreesTextToPackedText("10.5", text, sizeof text), 1);
    EXPECT_STREQ(text, "10,030,000.00");
}
