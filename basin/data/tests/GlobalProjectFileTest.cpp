// The global project data file: the test area read whole, one snippet per failure code with
// its message and what stays read, the edge cases of corners, colours, reference variables,
// lithologies, synonyms, formation tops, components, kerogen and time-dependent blocks, and
// the refusals past the fixed tables.
#include "basin/data/GlobalObjectDataBase.h"

#include "basin/kinetics/KerogenTables.h"
#include "basin/kinetics/Kinetics.h"
#include "basin/testing/GlobalProjectFixture.h"
#include "foundation/files/FileObject.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/color/RGBColMod.h"
#include "tests/support/ScratchFolderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>

namespace {

using ::testing::HasSubstr;
using basin_testing::ReadGlobalProjectText;

// Shared helpers for the tests below. Each test has the reader fill a database, from a fixture or
// from a short text, and then compares three things: the code it handed back, what the database
// holds, and what the log says.
class GlobalProjectFileTest : public ScratchFolderTest {
protected:
    // The log's entries without their time lines, run together as one text.
    static std::string LoggedText(const std::string& log)
    {
        // Matches a whole line made of weekday, month, day, year and eight characters of digits
        // and colons. It is static, so the expression is compiled once and not for each of the
        // many calls.
        static const std::regex time("^[A-Z][a-z]{2}, [A-Z][a-z]{2} [0-9]{1,2}, [0-9]{4} [0-9:]{8}$");
        std::istringstream lines(log);
        std::string line, text;
        // getline drops the line end and nothing is put in its place, so a message spread over
        // several log entries comes out as one unbroken string that a substring search can find.
        while (std::getline(lines, line))
            if (!std::regex_match(line, time)) text += line;
        return text;
    }
    std::unique_ptr<GlobalObjectDataBase> ReadText(const std::string& text, int* code)
    {
        // Each call passes the same path in the scratch folder and gives back a new database.
        // Assigning the result to a variable already in use destroys the earlier database, so
        // pointers fetched from that one must not be used afterwards.
        return ReadGlobalProjectText(PathOf("global.txt"), text, code);
    }
    static double Property(GlobalObjectDataBase* db, int database, const char* lithology, int code)
    {
        // The database number counts from 0 in reading order. The pointer is used unchecked, so a
        // test has to assert the number of databases before it calls this.
        return db->GetPositionedLithologyDataBase(database)->GetDataBaseParameters(lithology, code);
    }
};

TEST_F(GlobalProjectFileTest, TheTestAreaIsReadWhole)
{
    // Starts at 1 so that the 0 expected below has to be written by the reader.
    int code = 1;
    auto db = basin_testing::ReadGlobalProjectFixture(&code);
    ASSERT_TRUE(db);
    ASSERT_EQ(code, 0) << TakeLog();
    EXPECT_STREQ(db->GetName(), "TestArea");
    EXPECT_EQ(db->GetVerticalPositionUnit(), 1);
    double lon, lat, x, y;
    db->GetAreaCorner(0, &lon, &lat, &x, &y);
    // A western longitude is turned into the 0 to 360 range: 360 - 10.5 = 349.5.
    EXPECT_DOUBLE_EQ(lon, 349.5);   // 10.5 W
    EXPECT_DOUBLE_EQ(lat, 60.25);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1000);
    db->GetAreaCorner(1, &lon, &lat, &x, &y);
    EXPECT_DOUBLE_EQ(lon, 2);
    // Latitude is signed and not wrapped, so a southern corner is negative.
    EXPECT_DOUBLE_EQ(lat, -55);
    EXPECT_EQ(x, 1000);

    // The four colour forms.
    EXPECT_EQ(db->GetMaxColorIndex(), 4);
    // Colour channels come back on a scale from 0 to 65000, whichever form the file used. Half
    // intensity is therefore 32500.
    long r, g, b;
    db->GetColor("red")->GetColorData(&r, &g, &b);
    EXPECT_EQ(r, 65000);
    EXPECT_EQ(g, 0);
    db->GetColor("Grey")->GetColorData(&r, &g, &b);
    EXPECT_EQ(r, 32500);
    EXPECT_EQ(b, 32500);
    db->GetColor("Blue")->GetColorData(&r, &g, &b);
    // The channels that should be dark are given two units of room for rounding in the conversion
    // to RGB; the full channel must be exact.
    EXPECT_LE(r, 2);
    EXPECT_LE(g, 2);
    EXPECT_EQ(b, 65000);
    db->GetColor("Green")->GetColorData(&r, &g, &b);   // a third of the hue circle, lightness 128/255
    EXPECT_EQ(g, 65000);
    // With full saturation and lightness L = 128/255, the weakest channel is 2L - 1 = 1/255 of the
    // scale. 65000 / 255 is about 254.9, hence 255 give or take 2.
    EXPECT_NEAR(r, 255, 2);
    EXPECT_NEAR(b, 255, 2);

    // Reference variables.
    double dz = 0;
    int cells = 0;
    // The fixture's values differ from those an empty file leaves, 10 and 3 here and 1, 10 and 0.1
    // for the next call, so a reference block that was skipped would show up.
    db->GetGridParameters(&dz, &cells);
    EXPECT_EQ(dz, 25);
    EXPECT_EQ(cells, 5);
    double error = 0, dt = 0, dtr = 0;
    db->GetMaxVerticalErrorMaxdeltatimeAndMaxDeltaTr(&error, &dt, &dtr);
    EXPECT_EQ(error, 2.5);
    EXPECT_EQ(dt, 5);
    EXPECT_EQ(dtr, 0.05);
    double t1 = 0, t2 = 0;
    db->GetKerogenViscRefTemps(&t1, &t2);
    EXPECT_EQ(t1, 1);
    EXPECT_EQ(t2, 150);
    EXPECT_EQ(db->GetViscMixingExponent(), 2);
    EXPECT_EQ(db->GetInitialMaxPorosity(), 0.3);
    EXPECT_EQ(db->GetTheInternalUndefinedValue(), -99999);
    double p = 0, tc = 0, tk = 0, tv = 0;
    db->GetGrainPropertyReferencePT_Pa_C(&p, &tc, &tk, &tv);
    EXPECT_EQ(p, 0.1);
    EXPECT_EQ(tc, 20);
    EXPECT_EQ(tk, 15);
    EXPECT_EQ(tv, 25);
    int concentration = 0, attributes = 0;
    // The result is 1 because the file gives both intervals. With one or neither it is 0, as the
    // edge cases below show.
    EXPECT_EQ(db->GetDiffSimContourIntervals(&concentration, &attributes), 1);
    EXPECT_EQ(concentration, 20);
    EXPECT_EQ(attributes, 30);
    EXPECT_EQ(db->CubicsplinesmoothScreeningdata(), 1);
    // density / exp(α(T − 15) − β(P/10 − 0.1)) at 115 °C and 1001 bar.
    EXPECT_DOUBLE_EQ(db->GetGrainDensity(2.7, 3e-5, 2e-5, 1001, 115), 2.7 / std::exp(3e-5 * 100 - 2e-5 * 100));

    // Lithologies: every property in its argument, colours by name, the file's defaults.
    ASSERT_EQ(db->GetNumberOfPositionedLithologyDataBases(), 3);
    // Neighbouring properties have different values, so two that were swapped on their way into
    // the database would fail here.
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithSurfacePorosity), 0.41);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithGrainDensity), 2.65);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithCompactionExponential), 0.35);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithCompactionLinear), 0.2);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithGrainConductivity), 3.5);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithConductivityTCorrection), 0.002);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithHeatCapacity), 0.8);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithBulkViscosity), 1e20);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithShearViscosity), 1e19);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithGrainCompressibility), 2.5e-5);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithGrainThermalExpansion), 3.5e-5);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithUranium), 1);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithThorium), 4);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithPotassium), 1.5);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithInitialTotalOrganicCarbon), 0.1);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithInitialHydrogenIndex), 50);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithVerticalTortuosity10), 4);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithVerticalTortuosity30), 2);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithHorizontalTortuosity10), 3);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithHorizontalTortuosity30), 1.5);
    EXPECT_EQ(Property(db.get(), 0, "Sand", LithGrainPWaveVelocity), 5500);
    EXPECT_EQ(Property(db.get(), 0, "Shale", LithCompactionLinear), 0.5);
    EXPECT_EQ(Property(db.get(), 0, "Shale", LithHeatCapacity), 0.85);
    EXPECT_EQ(Property(db.get(), 0, "Shale", LithInitialHydrogenIndex), 450);
    EXPECT_EQ(Property(db.get(), 0, "Limestone", LithInitialTotalOrganicCarbon), 0);   // not given
    EXPECT_EQ(Property(db.get(), 0, "Limestone", LithGrainPWaveVelocity), 6000);
    // A lithology name has to be unique only within its own positioned database: Sand is 0.41 in
    // the first and 0.45 in this one.
    EXPECT_EQ(Property(db.get(), 1, "Sand", LithSurfacePorosity), 0.45);
    EXPECT_EQ(Property(db.get(), 2, "LIMESTONE", LithSurfacePorosity), 0.52);
    // Starts black, so the yellow expected below can only come from the lookup.
    RGBColMod colour(0, 0, 0);
    ASSERT_EQ(db->GetPositionedLithologyDataBase(0)->GetDataBaseColor("Sand", &colour), 1);
    colour.GetColorData(&r, &g, &b);
    EXPECT_EQ(r, 65000);
    EXPECT_EQ(g, 65000);
    EXPECT_EQ(b, 0);
    // Lithology names are matched without regard to case: the same entry answered to "Shale"
    // above.
    EXPECT_EQ(db->DoesTheLithologyExist("shale"), 1);
    EXPECT_EQ(db->DoesTheLithologyExist("Dolomite"), 0);

    // Kerogen objects: kinetic energies stored in cal/mol, both sets, the tables.
    ASSERT_EQ(db->GetNumberOfKerogenObjects(), 2);
    // The kinetics database can be null after a failed reading, so it is asserted before use.
    KineticsDataBase* kinetics = db->GetKerogenObject(0)->GetKineticsDataBase();
    ASSERT_TRUE(kinetics);
    EXPECT_EQ(kinetics->GetNumberOfKinetics(), 2);
    double fraction = 0, energy = 0, factor = 0;
    // Rows of a set are numbered from 0. The lookup is by the set's name, and the outputs are
    // fraction, activation energy and frequency factor in that order.
    kinetics->GetDataSet("default")->GetKineticParameterNo(0, &fraction, &energy, &factor);
    EXPECT_EQ(fraction, 0.1);
    EXPECT_EQ(energy, 49000);
    EXPECT_EQ(factor, 1e14);
    EXPECT_EQ(kinetics->GetDataSet("BurnhamAndBraun")->GetNumParDefined(), 3);
    EXPECT_EQ(db->GetKerogenObject(1)->GetKerogenPropertyDataBase()->GetDataSet("TypeII")->GetNumParDefined(), 3);
    PetroleumsComposition* composition =
        db->GetKerogenObject(1)->GetPetroleumsCompositionDataBase()->GetDataSet("TypeIIComp");
    ASSERT_TRUE(composition);
    EXPECT_EQ(composition->GetNumVariables(), 4);
    EXPECT_EQ(composition->GetRowCount(), 3);
    // The reader takes tokens of up to 127 bytes, so 128 leaves room for the longest name and its
    // terminator.
    char variable[128];
    // Variables count from 0, so 3 is the last of the four.
    composition->GetVariableName(3, variable);
    EXPECT_STREQ(variable, "C6+");

    // Time-dependent objects.
    ASSERT_EQ(db->GetNumberOfTimeDependentObjects(), 3);
    // Objects keep the order of the file and are numbered from 0, so this is the third. The count
    // asserted above keeps the index in range.
    TimeDependentObjects* north = db->GetTimeDependentObject(2);
    char name[128];
    north->GetNameAndPosition(name, &x, &y);
    EXPECT_STREQ(name, "HistoryNorth");
    EXPECT_EQ(y, 1000);
    EXPECT_EQ(north->GetWaterDepth()->GetNumParDefined(), 2);
    EXPECT_EQ(north->GetSurfaceTemperature()->GetSurfaceTemperature(50), 15);
    EXPECT_EQ(db->GetTimeDependentObject(0)->GetWaterDepth()->GetWaterDepth(10), 300);   // metres: no conversion

    // Synonyms, formation tops, components.
    EXPECT_EQ(db->GetNumberOfSynonymRows(), 2);
    EXPECT_EQ(db->GetNumberOfSynonymColumns(), 3);
    char lithology[128] = {};
    // On a match the function returns 1 and writes the lithology's main name, in that name's own
    // spelling, to the buffer. The synonym itself is not handed back.
    EXPECT_EQ(db->IsThisAValidLithologySynonym("MUDSTONE", lithology), 1);
    EXPECT_STREQ(lithology, "Shale");
    EXPECT_EQ(db->IsThisAValidLithologySynonym("Shale", lithology), 0);   // column 0 is not matched
    // A missing entry is answered with a null pointer and not with an empty string, so a caller
    // has to check before reading the text.
    EXPECT_EQ(db->GetSynonymEntry(0, 3), nullptr);
    double age = 0;
    EXPECT_EQ(db->DoesThisFormationTopExist("topb", &age), 1);
    EXPECT_EQ(age, 12.5);
    EXPECT_EQ(db->DoesThisFormationTopExist("TopZ", &age), 0);
    // A missing top overwrites the age with -1, so a caller cannot keep a default in the variable.
    // The component lookup below behaves differently and leaves its outputs alone.
    EXPECT_EQ(age, -1.0);
    ASSERT_EQ(db->GetNumberOfDefinedChemicalComponents(), 2);
    double v[11];
    // Fills the outputs with a value that none of the components has, so a slot the call did not
    // write would be seen.
    for (double& value : v) value = -7;
    ASSERT_EQ(db->GetChemicalComponentProperties("c1", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                                 &v[8], &v[9], &v[10]),
              1);
    // Listed in the order of the call's output arguments, so the loop below compares position by
    // position and names the failing index.
    const double c1[11] = {1e-9, 2e-7, 1.5e-9, 1e-12, 5e-12, 2e-12, 6e-12, 16.04, 45.99, 190.6, 0.011};
    for (int i = 0; i < 11; i++) EXPECT_EQ(v[i], c1[i]) << i;
    // The array still holds the first component's values. The second slot was 2e-7, so finding
    // 1e-32 there shows that a property the file leaves out is written too, and not skipped.
    ASSERT_EQ(db->GetChemicalComponentProperties("nC5", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                                 &v[8], &v[9], &v[10]),
              1);
    EXPECT_EQ(v[0], 5e-10);
    EXPECT_EQ(v[1], 1e-32);   // not given
    EXPECT_EQ(v[7], 72.15);
    // Set again so that the failed lookup can be seen to write nothing.
    for (double& value : v) value = -7;
    EXPECT_EQ(db->GetChemicalComponentProperties("H2S", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                                 &v[8], &v[9], &v[10]),
              0);
    EXPECT_EQ(v[0], -7);   // untouched
    EXPECT_EQ(db->GetChemicalComponentName(1, name), 1);
    EXPECT_STREQ(name, "nC5");
    // With two components the valid indices are 0 and 1. The first index past the end and a
    // negative one are both answered with 0.
    EXPECT_EQ(db->GetChemicalComponentName(2, name), 0);
    EXPECT_EQ(db->GetChemicalComponentName(-1, name), 0);
}

// One snippet per failure code: the code, the message, and that what came before stays.
TEST_F(GlobalProjectFileTest, EachSnippetEndsWithItsCodeAndMessage)
{
    // What stays: the positioned lithology databases, kerogen objects and time-dependent
    // objects made before the failure (a failed block's object without its data).
    struct Case {
        // Name of the snippet within the snippets folder; it also labels the case when a check
        // fails.
        const char* file;
        int code;
        // Searched for as part of the joined log, so the beginning of a message is enough and the
        // tokens that follow it need not be listed.
        const char* message;
        // The zeros let a row stop after its message when nothing was made before the failure.
        int lithologyDataBases = 0, kerogenObjects = 0, timeDependentObjects = 0;
    };
    // The counts show how far the reader got. A lithology block without its opening brace (-10)
    // leaves no database, while a failure at a lithology inside the block (-13) leaves one. Code
    // -57 is shared by four kinds of missing brace, so the code alone does not tell which block
    // failed.
    const Case cases[] = {
        {"m5_duplicate_colour.txt", -5, "Out of memory: Could not add color#"},
        {"m6_pattern_brace.txt", -6, "Syntax error:  {  expected "},
        {"m8_reference_brace.txt", -8, "Syntax error:  {  expected "},
        {"m9_unknown_reference.txt", -9, "This Global variable is unknown: NoSuchVariable:  Line: 4"},
        {"m10_lithologies_brace.txt", -10, "Syntax error:  {  expected "},
        {"m13_lithology_brace.txt", -13, "Syntax error:  {  expected ", 1, 0, 0},
        {"m14_unknown_property.txt", -14, "Do Not Recognize the Object: Hardness: ", 1, 0, 0},
        {"m15_duplicate_lithology.txt", -15, "Lithologyname: SAND not unique !#", 1, 0, 0},
        {"m16_kerogen_brace.txt", -16, "Syntax error:  {  expected "},
        {"m22_kinetics_brace.txt", -22, "Syntax error:  {  expected ", 0, 1, 0},
        {"m23_kinetics_count.txt", -23, "Out of Memory for New Kinetics Data#", 0, 1, 0},
        {"m24_kinetics_duplicate.txt", -24, "Kinetic Parameter name: a not unique !#", 0, 1, 0},
        {"m26_kinetics_close.txt", -26, "Syntax error:  }  expected ", 0, 1, 0},
        {"m27_kerogen_table_brace.txt", -27, "Syntax error:  {  expected ", 0, 1, 0},
        {"m28_kerogen_table_count.txt", -28, "Out of Memory: Creating new KerogenProperty#", 0, 1, 0},
        {"m29_kerogen_table_duplicate.txt", -29, "Kerogen Properties name: t not unique !#", 0, 1, 0},
        {"m31_kerogen_table_close.txt", -31, "Syntax error:  }  expected ", 0, 1, 0},
        {"m32_composition_brace.txt", -32, "Syntax error:  {  expected ", 0, 1, 0},
        {"m33_composition_count.txt", -33, "Out of Memory: Creating new Petroleum Composition#", 0, 1, 0},
        {"m34_composition_duplicate.txt", -34, "Petroleums Composition name: p not unique !#", 0, 1, 0},
        {"m36_composition_close.txt", -36, "Syntax error:  }  expected ", 0, 1, 0},
        {"m37_unknown_kerogen_entry.txt", -37, "Do Not Recognize the Object: Vitrinite: ", 0, 1, 0},
        {"m38_time_brace.txt", -38, "Syntax error:  {  expected "},
        {"m41_water_brace.txt", -41, "Syntax error:  {  expected ", 0, 0, 1},
        {"m42_water_duplicate.txt", -42, "Duplicate waterdepth!", 0, 0, 1},
        {"m43_water_count.txt", -43, "Out of Memory: New Waterdepth#", 0, 0, 1},
        {"m45_water_close.txt", -45, "Syntax error:  }  expected ", 0, 0, 1},
        {"m46_heat_brace.txt", -46, "Syntax error:  {  expected ", 0, 0, 1},
        {"m47_heat_duplicate.txt", -47, "Duplicate HeatFlux!", 0, 0, 1},
        {"m48_heat_count.txt", -48, "Out of Memory: New Heatflux#", 0, 0, 1},
        {"m50_heat_close.txt", -50, "Syntax error:  }  expected ", 0, 0, 1},
        {"m51_surface_brace.txt", -51, "Syntax error:  {  expected ", 0, 0, 1},
        {"m52_surface_duplicate.txt", -52, "Duplicate Surface temperature!", 0, 0, 1},
        {"m53_surface_count.txt", -53, "Out of Memory: Could not Create Surf.Temp#", 0, 0, 1},
        {"m55_surface_close.txt", -55, "Syntax error:  }  expected ", 0, 0, 1},
        {"m56_unknown_history.txt", -56, "Do Not Recognize the Object: SeaLevelHistory ", 0, 0, 1},
        {"m57_comment_brace.txt", -57, "Syntax error:  {  expected "},
        {"m57_synonyms_brace.txt", -57, "Syntax error:  {  expected "},
        {"m57_synonym_row_brace.txt", -57, "Syntax error:  {  expected "},
        {"m57_tops_brace.txt", -57, "Syntax error:  {  expected "},
        {"m58_unknown_keyword.txt", -58, "Do Not Recognize the Object: Geology: ", 1, 0, 0},
        {"m59_unit.txt", -59, "Unrecognizable Unit definition"},
        {"m101_undefined_colour.txt", -101, "The referenced color: Teal is Udefined !", 1, 0, 0},
        {"m158_too_many_synonyms.txt", -158, "Too many synonyms: "},
        {"m570_component_key.txt", -570, "Unregognized Diff Coef:Viscosity:"},
        {"m577_component_brace.txt", -577, "Syntax error:  {  expected "},
        {"m1000_unknown_synonym_lithology.txt", -1000, "The Lithology: Sand Does not exist!#", 1, 0, 0},
        {"m10000_formation_dot.txt", -10000, "The Genetive <.> not permitted in a Fm. definition: Top.A#"},
        {"read_failure.txt", kGlobalReadFailure, " File object Status: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Drops what the previous case logged, so that a message found below was written by this
        // one.
        TakeLog();
        int code = 0;
        auto db = basin_testing::ReadGlobalProjectFile(basin_testing::FixturePath((std::string("snippets/") + c.file).c_str()),
                                                       &code);
        ASSERT_TRUE(db);
        EXPECT_EQ(code, c.code);
        // Kept in a variable because it is needed twice: searched without its time lines, and
        // printed as it stands when the search fails.
        const std::string log = TakeLog();
        // The message stands whole, the named token and tail in the entries after it.
        EXPECT_THAT(LoggedText(log), HasSubstr(c.message)) << log;
        EXPECT_EQ(db->GetNumberOfPositionedLithologyDataBases(), c.lithologyDataBases);
        // These two counts are asserted, not just expected, because object 0 is fetched further
        // down and would not exist if the count were wrong.
        ASSERT_EQ(db->GetNumberOfKerogenObjects(), c.kerogenObjects);
        ASSERT_EQ(db->GetNumberOfTimeDependentObjects(), c.timeDependentObjects);
        // The object is registered before its content is read, and its databases are attached only
        // once the block is complete. After a failure the object is therefore counted, but all
        // three pointers are null.
        if (c.kerogenObjects) {
            EXPECT_EQ(db->GetKerogenObject(0)->GetKineticsDataBase(), nullptr);
            EXPECT_EQ(db->GetKerogenObject(0)->GetKerogenPropertyDataBase(), nullptr);
            EXPECT_EQ(db->GetKerogenObject(0)->GetPetroleumsCompositionDataBase(), nullptr);
        }
        if (c.timeDependentObjects) {
            TimeDependentObjects* t = db->GetTimeDependentObject(0);
            // The same holds here, even for the duplicate cases, where one history of the kind had
            // already been read.
            EXPECT_TRUE(!t->GetWaterDepth() && !t->GetHeatFlux() && !t->GetSurfaceTemperature());
        }
    }
}

TEST_F(GlobalProjectFileTest, WhatWasReadBeforeAFailureStays)
{
    int code = 0;
    auto db = basin_testing::ReadGlobalProjectFile(basin_testing::FixturePath("snippets/m1000_unknown_synonym_lithology.txt"),
                                                   &code);
    EXPECT_EQ(code, -1000);
    EXPECT_EQ(db->GetNumberOfPositionedLithologyDataBases(), 1);
    EXPECT_EQ(db->GetNumberOfSynonymRows(), 1);
    // Sand is the very lithology the message complains about. Its row is stored with its synonyms
    // before the check that the lithology exists, so it is still there after the failure.
    EXPECT_STREQ(db->GetSynonymEntry(0, 0), "Sand");
    EXPECT_STREQ(db->GetSynonymEntry(0, 1), "Sst");
    EXPECT_STREQ(db->GetSynonymEntry(0, 2), "Arenite");

    // A failed kerogen block leaves its object without databases, a failed time-dependent
    // block its object without histories.
    db = basin_testing::ReadGlobalProjectFile(basin_testing::FixturePath("snippets/m26_kinetics_close.txt"), &code);
    // This failure comes after the numbers of the set, at its missing closing brace, and even so
    // the set is not kept.
    EXPECT_EQ(code, -26);
    ASSERT_EQ(db->GetNumberOfKerogenObjects(), 1);
    EXPECT_EQ(db->GetKerogenObject(0)->GetKineticsDataBase(), nullptr);
    EXPECT_EQ(db->GetKerogenObject(0)->GetKerogenPropertyDataBase(), nullptr);
    db = ReadText("TimeDependentObjects: T1 0 0 { HeatFlowHistory 1 { 0 60 } WaterDepthHistory 1 { 0 x } }\n<EOF>",
                  &code);
    // The "x" stands where a water depth is expected. The heat flow history before it was
    // complete, yet it is dropped as well: the histories of a block are handed over together or
    // not at all.
    EXPECT_EQ(code, kGlobalReadFailure);
    ASSERT_EQ(db->GetNumberOfTimeDependentObjects(), 1);
    EXPECT_EQ(db->GetTimeDependentObject(0)->GetHeatFlux(), nullptr);
    EXPECT_EQ(db->GetTimeDependentObject(0)->GetWaterDepth(), nullptr);
}

// The edge cases of the reader, each a small text and what it leaves.
TEST_F(GlobalProjectFileTest, EdgeCasesOfTheReader)
{
    int code = 1;
    auto db = ReadText("<EOF>", &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(db->GetNumberOfPositionedLithologyDataBases(), 0);
    // The function gives the highest index and not a count, so a database without colours answers
    // -1.
    EXPECT_EQ(db->GetMaxColorIndex(), -1);
    // Without a reference block the grids can still be laid out.
    double dz = 0, error = 0, dt = 0, dtr = 0;
    int cells = 0;
    // These values come from the database itself, as the text has no reference block to set them.
    db->GetGridParameters(&dz, &cells);
    EXPECT_EQ(dz, 10);
    EXPECT_EQ(cells, 3);
    db->GetMaxVerticalErrorMaxdeltatimeAndMaxDeltaTr(&error, &dt, &dtr);
    EXPECT_EQ(error, 1.0);
    EXPECT_EQ(dt, 10.0);
    EXPECT_EQ(dtr, 0.1);
    // Set to -1 to show that a result of 0 leaves the outputs as they were. A caller must look at
    // the result before using them.
    int concentration = -1, attributes = -1;
    EXPECT_EQ(db->GetDiffSimContourIntervals(&concentration, &attributes), 0);
    EXPECT_EQ(concentration, -1);

    db = ReadText("Lithologies: A 0 0 { }\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    // An empty block still makes a positioned database, one that holds no lithologies.
    ASSERT_EQ(db->GetNumberOfPositionedLithologyDataBases(), 1);
    EXPECT_EQ(db->GetPositionedLithologyDataBase(0)->GetNumberOfLithologies(), 0);

    // Every default; "Red" is not defined, so the colour stays black.
    db = ReadText("lithologies: A 0 0 { Sand { } }\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    // Indexed by property code. If a code is added to the enumeration without a value here, the
    // language fills the slot with 0, and the loop below fails unless 0 is the new default.
    const double defaults[kLithMnemonicsCount] = {2.3,  0.0018, 0.5, 2.7, 0.5, 0.5, 0.85, 1.0, 1.0, 2.58e-5, 3.48e-5,
                                                  3.7,  12.0,   2.7, 0,   0,   5.0, 3.0,  3.0, 1.5, 6000};
    for (int c = 0; c < kLithMnemonicsCount; c++) EXPECT_EQ(Property(db.get(), 0, "Sand", c), defaults[c]) << c;
    // Starts with a value other than black, so the zeros below show that the lookup did set the
    // colour.
    RGBColMod colour(1, 1, 1);
    db->GetPositionedLithologyDataBase(0)->GetDataBaseColor("Sand", &colour);
    long r, g, b;
    colour.GetColorData(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0);

    // A lithology without a colour of its own keeps the previous lithology's colour.
    db = ReadText("RGBColorCode: Teal 0 50 50\nLithologies: A 0 0 { Sand { Color: Teal } Shale { } }\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    db->GetPositionedLithologyDataBase(0)->GetDataBaseColor("Shale", &colour);
    colour.GetColorData(&r, &g, &b);
    // The colour code counts in percent, so 50 becomes 65000 x 50 / 100 = 32500. Shale gets it
    // from Sand.
    EXPECT_EQ(g, 32500);

    // Corners and the flags that come before them.
    double lon, lat, x, y;
    db = ReadText("Longitude_0-360: TRUE\nNorthWesternCorner: 10 60 N 1 2\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    // The flag changes how a corner is read: the longitude stands alone, with no E or W after it,
    // while the latitude still needs its N or S. It has to come before the corner it is meant for.
    EXPECT_EQ(db->IsLongitude0To360(), 1);
    db->GetAreaCorner(0, &lon, &lat, &x, &y);
    EXPECT_EQ(lon, 10);
    EXPECT_EQ(lat, 60);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    db = ReadText("NorthWesternCorner: 10 60 N 1 2\n<EOF>", &code);   // 60 taken as the direction
    EXPECT_EQ(code, kGlobalReadFailure);
    db = ReadText("LongSignedDirection: true\nSouthEasternCorner: -10 60 S 1 2\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    db->GetAreaCorner(1, &lon, &lat, &x, &y);
    // With signed longitudes the number is kept as written and not moved to 350. The latitude
    // still takes its sign from the letter, so 60 S is -60.
    EXPECT_EQ(lon, -10);
    EXPECT_EQ(lat, -60);
    db = ReadText("NorthWesternCorner: 10 W 60 S 0 0\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    db->GetAreaCorner(0, &lon, &lat, &x, &y);
    // Without either flag a western longitude is wrapped: 360 - 10 = 350.
    EXPECT_EQ(lon, 350);
    EXPECT_EQ(lat, -60);
    db = ReadText("Longitude_0-360: FALSE\nNorthWesternCorner: 10 E 60 N 0 0\n<EOF>", &code);
    EXPECT_EQ(db->IsLongitude0To360(), 0);
    // Outputs that are not wanted may be null; the longitude is filled in all the same.
    db->GetAreaCorner(0, &lon, nullptr, nullptr, nullptr);
    EXPECT_EQ(lon, 10);

    // Colours.
    db = ReadText("RGBColorCode0_255: Red 255 0 0\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    db->GetColor(0)->GetColorData(&r, &g, &b);
    // In this form the channels run to 255, and 255 maps to the full 65000.
    EXPECT_EQ(r, 65000);
    EXPECT_EQ(g + b, 0);

    // Reference variables clamped.
    db = ReadText("GlobalReferenceVariables { MinimumNumberOfGridCellsInFormation: 1 "
                  "ContourIntervalsDiffSimConcentration: 1000 ContourIntervalsDiffSimAttributes: 2 }\n<EOF>",
                  &code);
    EXPECT_EQ(code, 0);
    db->GetGridParameters(&dz, &cells);
    // The file asks for 1 cell and gets the lower limit of 3. The value is corrected without a
    // failure code.
    EXPECT_EQ(cells, 3);
    EXPECT_EQ(db->GetDiffSimContourIntervals(&concentration, &attributes), 1);
    // 1000 is cut to the upper limit of 256, and the 2 for the attributes is raised to the lower
    // limit of 5.
    EXPECT_EQ(concentration, 256);
    EXPECT_EQ(attributes, 5);
    db = ReadText("GlobalReferenceVariables { ContourIntervalsDiffSimConcentration: 10 }\n<EOF>", &code);
    EXPECT_EQ(db->GetDiffSimContourIntervals(&concentration, &attributes), 0);   // only one of the two

    // Synonyms: the first token after the brace is always a synonym, even "}".
    db = ReadText("Lithologies: A 0 0 { Sand { } }\nLithologySynonyms { Sand { Sst Arenite } }\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    EXPECT_STREQ(db->GetSynonymEntry(0, 1), "Sst");
    EXPECT_STREQ(db->GetSynonymEntry(0, 2), "Arenite");
    db = ReadText("Lithologies: A 0 0 { Sand { } }\nLithologySynonyms { Sand { } } }\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    // Of the three closing braces in the text the first becomes the synonym, the second closes the
    // row and the third closes the block. With only two the block would stay open.
    EXPECT_STREQ(db->GetSynonymEntry(0, 1), "}");

    // Nineteen synonyms fit.
    std::string nineteen = "Lithologies: A 0 0 { Sand { } }\nLithologySynonyms { Sand {";
    for (int i = 1; i <= 19; i++) nineteen += " S" + std::to_string(i);
    db = ReadText(nineteen + " } }\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    // Column 0, which holds the lithology name, is not counted: nineteen synonyms give 19 and not
    // 20. The last synonym is therefore in column 19.
    EXPECT_EQ(db->GetNumberOfSynonymColumns(), 19);
    char lithology[128];
    EXPECT_EQ(db->IsThisAValidLithologySynonym("s19", lithology), 1);

    // Vertical unit in feet: water depths converted once, after "<EOF>"; the rest not.
    db = ReadText("TimeDependentObjects: T 0 0 { WaterDepthHistory 1 { 0 100 } HeatFlowHistory 1 { 0 60 } }\n"
                  "VerticalPositionUnit: FT\n<EOF>",
                  &code);
    EXPECT_EQ(code, 0);
    // 100 ft x 0.3048 = 30.48 m. The unit stands after the history in this text, so converting
    // while the depths are being read would miss it.
    EXPECT_DOUBLE_EQ(db->GetTimeDependentObject(0)->GetWaterDepth()->GetWaterDepth(0), 30.48);
    EXPECT_EQ(db->GetTimeDependentObject(0)->GetHeatFlux()->GetHeatFlux(0), 60);

    // Kerogen and time-dependent blocks.
    db = ReadText("KerogenObjects: K1 0 0 { }\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    // A block that is empty but complete gets its databases, with nothing in them. Null therefore
    // marks a failed block, not an empty one.
    ASSERT_TRUE(db->GetKerogenObject(0)->GetKineticsDataBase());
    EXPECT_EQ(db->GetKerogenObject(0)->GetKineticsDataBase()->GetNumberOfKinetics(), 0);
    EXPECT_EQ(db->GetKerogenObject(0)->GetPetroleumsCompositionDataBase()->GetNumberOfPetroleumComps(), 0);
    db = ReadText("TimeDependentObjects: T1 5 5 { HeatFlowHistory 2 { 0 60 100 70 } }\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    TimeDependentObjects* t1 = db->GetTimeDependentObject(0);
    EXPECT_EQ(t1->GetHeatFlux()->GetNumParDefined(), 2);
    // Values between two points are interpolated linearly: halfway from 60 at 0 to 70 at 100 is
    // 65.
    EXPECT_EQ(t1->GetHeatFlux()->GetHeatFlux(50), 65);
    // Histories the block does not mention stay null even after a successful reading, unlike the
    // databases of a kerogen object, so a caller has to check each one.
    EXPECT_EQ(t1->GetWaterDepth(), nullptr);
    EXPECT_EQ(t1->GetSurfaceTemperature(), nullptr);
    // A duplicate history fails before its pairs are read (they would not read).
    db = ReadText("TimeDependentObjects: T1 5 5 { HeatFlowHistory 1 { 0 60 } HeatFlowHistory 2 { x y } }\n<EOF>",
                  &code);
    // Had the pairs been read first, the "x" would have ended in a read failure instead of the
    // duplicate code.
    EXPECT_EQ(code, -47);
    // The same kinetic name in two objects is accepted; an eleventh set in one is refused.
    db = ReadText("KerogenObjects: K1 0 0 { KineticParameters: A 1 { 1 50 1e14 } }\n"
                  "KerogenObjects: K2 9 9 { KineticParameters: a 1 { 1 50 1e14 } }\n<EOF>",
                  &code);
    EXPECT_EQ(code, 0);
    std::string eleven = "KerogenObjects: K1 0 0 {";
    // The names S0 to S10 all differ, so the refusal comes from the full table and not from a
    // repeated name. Both situations give the same code, -24.
    for (int i = 0; i < 11; i++) eleven += " KineticParameters: S" + std::to_string(i) + " 1 { 1 50 1e14 }";
    db = ReadText(eleven + " }\n<EOF>", &code);
    EXPECT_EQ(code, -24);
    // A negative count reads as an empty set that must still close.
    db = ReadText("KerogenObjects: K1 0 0 { KineticParameters: A -5 { } }\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    // The set exists under its name with no rows, so a negative count is treated as zero and is
    // not a failure.
    EXPECT_EQ(db->GetKerogenObject(0)->GetKineticsDataBase()->GetDataSet("A")->GetNumParDefined(), 0);
    db = ReadText("TimeDependentObjects: T1 0 0 { SurfaceTemperature -1 { } }\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(db->GetTimeDependentObject(0)->GetSurfaceTemperature()->GetNumParDefined(), 0);

    // Comments and patterns are skipped. A line that begins "Comment" opens a comment block
    // for the token reader, which fails when the next line does not begin "{"; elsewhere the
    // word is the keyword and needs its brace.
    db = ReadText("Comment\n{\n  RGBColorCode: Red 1 1 1\n}\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    // The colour line inside the comment block looks valid but must not be read, so there is still
    // no colour.
    EXPECT_EQ(db->GetMaxColorIndex(), -1);
    db = ReadText("ProjectName: P Comment { skipped words } <EOF>", &code);
    EXPECT_EQ(code, 0);
    db = ReadText("Comment x\n<EOF>", &code);
    EXPECT_EQ(code, kGlobalReadFailure);
    EXPECT_THAT(TakeLog(), HasSubstr("Incorrectly formatted Comment"));
    db = ReadText("PatternCode: Dots { 1 0 1 }\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    // The file ends without "<EOF>", inside a block too.
    db = ReadText("ProjectName: P", &code);
    // Running out of text is a failure even when all entries were complete: only the "<EOF>" token
    // ends a reading with 0.
    EXPECT_EQ(code, kGlobalReadFailure);
    db = ReadText("GlobalReferenceVariables { MaximumDeltaZ: ", &code);
    EXPECT_EQ(code, kGlobalReadFailure);
    db = ReadText("FormationTopAges { A 1 B x }\n<EOF>", &code);
    EXPECT_EQ(code, kGlobalReadFailure);
    // A was stored as soon as its age was read. B fails on its age and is not counted.
    EXPECT_EQ(db->GetNumberOfFormationTops(), 1);
}

// Past the fixed tables, and names longer than the members.
TEST_F(GlobalProjectFileTest, RefusalsPastTheFixedTables)
{
    struct Case {
        const char* what;
        // A string of its own and not a literal, since most of the texts are put together at run
        // time.
        std::string text;
        int code;
        const char* message;
    };
    // Puts the running number between head and tail: for 2, " F" and " 1" it gives " F0 1 F1 1".
    // The numbers keep the names distinct, so a duplicate check cannot fail before the table is
    // full.
    auto repeated = [](int n, const std::string& head, const std::string& tail) {
        std::string text;
        for (int i = 0; i < n; i++) text += head + std::to_string(i) + tail;
        return text;
    };
    // Each text goes exactly one past its limit: 128 entries, 25 components or 127 bytes. The
    // synonym rows name lithologies that the text never defines, and the code is still -157 and
    // not -1000, so the table limit is met before their existence is checked.
    const Case cases[] = {
        {"129 lithology databases", repeated(129, "Lithologies: L", " 0 0 { }\n") + "<EOF>", -11,
         "Too many Positioned Lithology Databases#"},
        {"129 kerogen objects", repeated(129, "KerogenObjects: K", " 0 0 { }\n") + "<EOF>", -17,
         "Too many positioned Kerogen Objects#"},
        {"129 time-dependent objects", repeated(129, "TimeDependentObjects: T", " 0 0 { }\n") + "<EOF>", -39,
         "Too many Kerogen positioned Object#"},
        {"129 synonym rows", "LithologySynonyms {" + repeated(129, " L", " { S }") + " }\n<EOF>", -157,
         "Too many Lithologies: "},
        {"26 components", repeated(26, "ChemicalComponentProperties: C", " { Molweight: 1 }\n") + "<EOF>",
         kGlobalTooManyComponents, "Too many chemical components#"},
        {"129 formation tops", "FormationTopAges {" + repeated(129, " F", " 1") + " }\n<EOF>",
         kGlobalTooManyFormationTops, "Too many formation tops: "},
        {"a name of 128 bytes", "ProjectName: " + std::string(128, 'n') + "\n<EOF>", kGlobalReadFailure,
         "Token too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TakeLog();
        int code = 0;
        auto db = ReadText(c.text, &code);
        ASSERT_TRUE(db);
        EXPECT_EQ(code, c.code);
        // Searched in the log as it is, without joining entries, so each of these messages has to
        // stand unbroken in one place.
        EXPECT_THAT(TakeLog(), HasSubstr(c.message));
    }
    int code = 0;
    auto db = ReadText(repeated(26, "ChemicalComponentProperties: C", " { Molweight: 1 }\n") + "<EOF>", &code);
    // The component that did not fit is refused, and the 25 before it stay usable.
    EXPECT_EQ(db->GetNumberOfDefinedChemicalComponents(), 25);
    db = ReadText("FormationTopAges {" + repeated(129, " F", " 1") + " }\n<EOF>", &code);
    EXPECT_EQ(db->GetNumberOfFormationTops(), 128);
    double age = 0;
    // Numbering starts at 0, so F127 is the 128th and last top that fits; F128 is the one refused.
    EXPECT_EQ(db->DoesThisFormationTopExist("F127", &age), 1);
    // 127 bytes fit whole.
    db = ReadText("ProjectName: " + std::string(127, 'n') + "\n<EOF>", &code);
    EXPECT_EQ(code, 0);
    // Both sides are strings, so the characters and the length are compared and not two addresses.
    EXPECT_EQ(std::string(db->GetName()), std::string(127, 'n'));
}

TEST_F(GlobalProjectFileTest, ASecondReadingAddsToTheFirst)
{
    int code = 0;
    auto db = basin_testing::ReadGlobalProjectFixture(&code);
    ASSERT_EQ(code, 0);
    // The same colours again are duplicates: the second reading stops at the first.
    EXPECT_EQ(basin_testing::ReadGlobalProjectInto(db.get(), basin_testing::FixturePath("global_project.txt")), -5);
    const std::string more = PathOf("more.txt");
    Make("more.txt", "Lithologies: Far 5000 5000 { Sand { } }\nFormationTopAges { TopD 80 }\n<EOF>");
    // The failed reading just before does not block the database: it accepts another file and
    // reports that file's own result.
    EXPECT_EQ(basin_testing::ReadGlobalProjectInto(db.get(), more), 0);
    // Three databases from the fixture and the new one, Far. The repeated reading stopped at a
    // colour and added none.
    EXPECT_EQ(db->GetNumberOfPositionedLithologyDataBases(), 4);
    EXPECT_EQ(db->GetNumberOfFormationTops(), 4);
}

TEST_F(GlobalProjectFileTest, TheCopyAnswersOneOnlyForASuccessfulReadingWithAnOutput)
{
    // The second text holds an unknown keyword, so its reading fails with a code of its own.
    const std::string good = Make("good.txt", "<EOF>"), bad = Make("bad.txt", "Geology: 1\n<EOF>");
    const std::string out = PathOf("out.txt");
    // The inputs are held by pointer, so the two path strings must outlive the table.
    struct Case {
        const std::string* input;
        bool withOutput;
        int result;
    };
    // All four combinations of input and output, of which just one gives 1.
    const Case cases[] = {{&good, true, 1}, {&good, false, 0}, {&bad, true, 0}, {&bad, false, 0}};
    for (const Case& c : cases) {
        int ok = 0;
        // A new database for each case, so nothing read in one can influence the next.
        GlobalObjectDataBase db("Copy", &ok);
        FileObject input(c.input->c_str(), &ok);
        // The copy takes an input that is already open; opening it and closing it afterwards are
        // left to the caller.
        ASSERT_EQ(input.OpenASCIIFileForRead(), 1);
        // This object is never opened. Whether the pointer is null is all that matters to the
        // result.
        FileObject output(out.c_str(), &ok);
        EXPECT_EQ(db.CopyDefaultProjectDataForProjectCoordinates(&input, c.withOutput ? &output : nullptr, 1, 2, 3, 4),
                  c.result);
        input.CloseFile();
        EXPECT_FALSE(Exists(out));   // nothing is written
    }
}

TEST_F(GlobalProjectFileTest, TheDecodersKnowTheirWordsInAnyCase)
{
    EXPECT_EQ(GlobalObjectDataBase::DecodeEndMember("comment"), 1000);
    EXPECT_EQ(GlobalObjectDataBase::DecodeEndMember("Comment:"), 0);   // colons count
    // The colon is part of the word. This keyword is followed directly by its brace, so the form
    // with a colon is unknown and gives 0, whereas the colour keyword below is known only with its
    // colon tested here.
    EXPECT_EQ(GlobalObjectDataBase::DecodeEndMember("GlobalReferenceVariables:"), 0);
    EXPECT_EQ(GlobalObjectDataBase::DecodeEndMember("hslcolorcode0_255:"), 19);
    EXPECT_EQ(GlobalObjectDataBase::DecodeGlobalReferenceVariables("MAXIMUMDELTATIMEBETWEENTIMESTEPS:"), 16);
    EXPECT_EQ(GlobalObjectDataBase::DecodeRockProperty("pwavevelocity:"), 21);
    EXPECT_EQ(GlobalObjectDataBase::DecodeComponentProperties("IdealGasHeatCapacityConstants:"), 13);
    EXPECT_EQ(GlobalObjectDataBase::DecodeKeyWord("Ft"), 4);
    EXPECT_EQ(GlobalObjectDataBase::DecodeKeyWord("yes"), 0);
    EXPECT_EQ(GlobalObjectDataBase::DecodeKerogenObjectType("petroleumcompositiontable:"), 3);
    // History keywords are written without a colon, so this form is unknown and the 0 stands for
    // no match.
    EXPECT_EQ(GlobalObjectDataBase::DecodeTimeDependentObjectType("SurfaceTemperature:"), 0);
    EXPECT_EQ(GlobalObjectDataBase::checkoutareavalues(1e300, -1e300, 0, 0), 1);
}

} // namespace
