// Named colours, patterns and components, reservoir definitions with the block they write,
// and lithology end members.
#include "basin/data/LithologyEndMembers.h"
#include "basin/data/NamedTables.h"
#include "basin/data/ReservoirDefinitions.h"

#include "foundation/files/FileObject.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/patterns/PatternMod.h"
#include "tests/support/ScratchFolderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Fixture for the table tests. Each test builds its own table or definition, so nothing carries
// over between tests, and messages are read back through TakeLog. WrittenBlock turns a definition
// into the exact bytes it writes, so the layout can be compared as one string.
class NamedDataTest : public ScratchFolderTest {
protected:
    // The bytes a reservoir definition writes.
    std::string WrittenBlock(ReservoirDefinition* definition)
    {
        const std::string path = PathOf("well.txt");
        int ok = 0;
        FileObject file(path.c_str(), &ok);
        // These are EXPECT checks because the ASSERT macros return void and cannot stand in a
        // function that returns a string. A failed step is therefore reported and the read still
        // runs.
        EXPECT_EQ(file.OpenASCIIFileForWrite(), 1);
        EXPECT_EQ(definition->WriteOutTheReservoir(&file), 1);
        // The file is closed before it is read, so that no bytes are still waiting in a buffer.
        EXPECT_EQ(file.CloseFile(), 1);
        return Read(path);
    }
};

// A channel is the percentage times 650, cut to a whole number: 50 gives 32500. 33.3 should give
// 21645, but the product lands just below it in binary and is cut to 21644; 0.0015 gives 0.975 and
// becomes 0.
TEST_F(NamedDataTest, ColoursArePercentagesOfSixtyFiveThousand)
{
    ColorDataBase colours;
    ASSERT_EQ(colours.AddColor("Red", 100, 0, 0), 1);
    ASSERT_EQ(colours.AddColor("Half", 50, 33.3, 0.0015), 1);
    long r, g, b;
    colours.GetColor("RED")->GetColorData(&r, &g, &b);
    EXPECT_EQ(r, 65000);
    EXPECT_EQ(g, 0);
    colours.GetColor(1)->GetColorData(&r, &g, &b);
    EXPECT_EQ(r, 32500);
    EXPECT_EQ(g, 21644);   // truncated, not rounded
    EXPECT_EQ(b, 0);
    // Names compare without regard to case, so "red" clashes with "Red". That entry has index 0,
    // yet the log is searched for 1: the message counts entries from one.
    EXPECT_EQ(colours.AddColor("red", 1, 2, 3), 0);
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("Same Color Name already exist in entry no: "));
    EXPECT_THAT(log, HasSubstr("1"));
    EXPECT_EQ(colours.DoesColorExist("half"), 1);
    // Two colours are stored, so the valid indices are 0 and 1. One below, one past the end and an
    // unknown name must each answer null.
    EXPECT_EQ(colours.GetColor(-1), nullptr);
    EXPECT_EQ(colours.GetColor(2), nullptr);
    EXPECT_EQ(colours.GetColor("Blue"), nullptr);
    // Values no channel can hold come in bounded.
    ASSERT_EQ(colours.AddColor("Odd", std::nan(""), 1e300, -1e300), 1);
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the cast;
    // the expected channel is 0.
    colours.GetColor("Odd")->GetColorData(&r, &g, &b);
    EXPECT_EQ(r, 0);
    // "Red", "Half" and "Odd" hold indices 0 to 2, so counting from 3 to 255 fills the table to
    // its 256 entries.
    for (int i = 3; i < 256; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "C%d", i);
        ASSERT_EQ(colours.AddColor(name, 1, 1, 1), 1) << i;
    }
    EXPECT_EQ(colours.GetMaxColorIndex(), 255);
    EXPECT_EQ(colours.AddColor("Last", 1, 1, 1), 0);
    EXPECT_THAT(TakeLog(), HasSubstr("Add more colors (Too Many)"));
    EXPECT_EQ(colours.GetMaxColorIndex(), 255);
}

// The table must own a copy of the pattern, colour and bitmap included. The last part checks
// separately that a component hands back its values in constructor order.
TEST_F(NamedDataTest, PatternsKeepTheirOwnCopy)
{
    PatternDataBase patterns;
    RGBColMod blue(0, 0, 65000);
    const char* rows[] = {"1010", "0101", "1010", "0101"};
    int ok = 0;
    auto* source = new PatternMod(&blue, rows, &ok);
    ASSERT_EQ(ok, 1);
    ASSERT_EQ(patterns.AddPattern("Check", source), 1);
    // The source goes away before the lookup, so a table that had kept the caller's pointer would
    // now be reading freed memory.
    delete source;
    PatternMod* kept = patterns.GetPattern("check");
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(kept->GetBitMap(), nullptr);
    EXPECT_EQ(kept->GetBitMap()->GetBit(0, 0), 1);
    EXPECT_EQ(kept->GetBitMap()->GetBit(1, 0), 0);
    EXPECT_TRUE(kept->GetColor()->EqualColor(&blue));
    EXPECT_EQ(patterns.GetPattern(0), kept);
    // The refused add leaves the table as it was: the highest index, checked below, is still 0,
    // which means one entry.
    EXPECT_EQ(patterns.AddPattern("CHECK", kept), 0);
    EXPECT_THAT(TakeLog(), HasSubstr("Same Pattern Name already exist in entry no: "));
    EXPECT_EQ(patterns.DoesPatternExist("Other"), 0);
    EXPECT_EQ(patterns.GetMaxPatternIndex(), 0);

    // The eleven numbers all differ, so two swapped values would show wherever one of them is
    // checked: v[7] is the eighth, 16.04, and v[10] the last. Exact comparison works because the
    // same literals go in and come out without arithmetic.
    ChemicalComponentProperties methane("C1", 1e-9, 2e-7, 3e-9, 4, 5, 6, 7, 16.04, 45.99, 190.6, 0.011);
    double v[11];
    methane.GetDs(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10]);
    EXPECT_EQ(v[0], 1e-9);
    EXPECT_EQ(v[7], 16.04);
    EXPECT_EQ(v[10], 0.011);
    char name[kNamedTableNameSize];
    methane.GetName(name);
    EXPECT_STREQ(name, "C1");
}

// Returns a new definition that the caller must delete. The count may be 0, 1 or 2, as the arrays
// hold two entries. They are local and end with this call, so the definition can only work later
// if it copied the names and fractions.
ReservoirDefinition* MakeReservoir(int diffusers)
{
    char c1[] = "C1", c5[] = "nC5";
    char* names[] = {c1, c5};
    const double top[] = {0.1, 0.05}, bottom[] = {0.2, 0.01};
    // The numbers go by position: height 80, width 1000, distance to the boundary 3000, then the
    // well's X distance 250 and Z distance 12.5. The written block lists them in another order, so
    // a change here has to be matched by name in the expected text.
    return new ReservoirDefinition("R1", "Sand", "Shale", "Seal A", "Seal B", 80, 1000, 3000, 250, 12.5, 2, 35, 0.01,
                                   40, 20, 35, 120, 0.7, 30, 80.5, 0.75, diffusers, names, top, bottom);
}

TEST_F(NamedDataTest, ReservoirBlockBytesCarryBothFluidEnds)
{
    // Each line break comes before its line, not after it, so the head stops without one and
    // either the diffuser lines or the closing brace can follow directly.
    const std::string head =
        "\nReservoir: R1\n{\n    UppermostLithology: Sand\n    LowermostLithology: Shale\n    TopSeal: Seal A"
        "\n    BottomSeal: Seal B\n    NumberOfXGridCells: 40\n    NumberOfZGridCells: 20"
        "\n    ZWellDistanceToCrest: 12.5\n    XWellDistanceToCrest: 250\n    ReservoirWidth: 1000"
        "\n    ReservoirHeight: 80\n    DistanceToXBoundary: 3000\n    NumberOfReservoirs: 2\n    Dz(m)/Dx(m): 0.01"
        "\n    SimulationStartTime: 35\n    API_GOR_Gamma_At_Top: 35 120 0.7\n    API_GOR_Gamma_At_Bottom: 30 80.5 0.75";
    ReservoirDefinition* with = MakeReservoir(2);
    EXPECT_EQ(WrittenBlock(with), head +
                                      "\n    DiffuserNameAndMassFractionTopAndBottom: C1 0.1 0.2"
                                      "\n    DiffuserNameAndMassFractionTopAndBottom: nC5 0.05 0.01\n}\n\n");
    // With no diffusers the block goes straight to its brace; no empty diffuser line is written.
    ReservoirDefinition* without = MakeReservoir(0);
    EXPECT_EQ(WrittenBlock(without), head + "\n}\n\n");

    // Redefined with fewer diffusers it keeps exactly the new ones.
    char c2[] = "C2";
    char* one[] = {c2};
    const double t[] = {0.3}, b[] = {0.4};
    EXPECT_EQ(with->RedefineReservoir("R1", "Sand", "Shale", "Seal A", "Seal B", 80, 1000, 3000, 250, 12.5, 2, 35,
                                      0.01, 40, 20, 35, 120, 0.7, 30, 80.5, 0.75, 1, one, t, b),
              1);
    EXPECT_EQ(with->GetNumberOfDiffusers(), 1);
    char name[kReservoirNameSize];
    double top = 0, bottom = 0;
    ASSERT_EQ(with->GetDiffuserData(0, name, &top, &bottom), 1);
    EXPECT_STREQ(name, "C2");
    EXPECT_EQ(bottom, 0.4);
    // Index 1 was valid while there were two diffusers. After the redefinition to one it must be
    // refused, not answer with the old nC5.
    EXPECT_EQ(with->GetDiffuserData(1, name, &top, &bottom), 0);
    double fluid[6];
    // The order is the three top values, then the three bottom ones, so fluid[4] is the gas-oil
    // ratio at the bottom.
    with->GetFluidData(&fluid[0], &fluid[1], &fluid[2], &fluid[3], &fluid[4], &fluid[5]);
    EXPECT_EQ(fluid[0], 35);
    EXPECT_EQ(fluid[4], 80.5);
    // A write that fails answers 0: a file never opened for writing.
    int ok = 0;
    FileObject closed(PathOf("closed.txt").c_str(), &ok);
    EXPECT_EQ(with->WriteOutTheReservoir(&closed), 0);
    delete with;
    delete without;
}

// The table holds 25 reservoirs. Both refusals, for a repeated name and for lack of room, are
// tried on a full table and must leave the count at 25.
TEST_F(NamedDataTest, ReservoirDataBaseRefusesDuplicatesAndATwentySixth)
{
    ReservoirDataBase base;
    for (int i = 0; i < 25; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "Res%d", i);
        ASSERT_EQ(base.AddReservoir(name, "A", "B", "C", "D", 1, 2, 3, 4, 5, 1, 10, 0.5, 10, 10, 30, 100, 0.7, 30,
                                    100, 0.7, 0, nullptr, nullptr, nullptr),
                  1);
    }
    EXPECT_EQ(base.AddReservoir("RES3", "A", "B", "C", "D", 1, 2, 3, 4, 5, 1, 10, 0.5, 10, 10, 30, 100, 0.7, 30, 100,
                                0.7, 0, nullptr, nullptr, nullptr),
              0);
    // The table is already full here, yet the duplicate must still be reported. "Res3" has index 3
    // and the message counts from one, hence the 4.
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("Same Reservoir Name already exist in entry no: "));
    EXPECT_THAT(log, HasSubstr("4"));
    EXPECT_EQ(base.AddReservoir("Res25", "A", "B", "C", "D", 1, 2, 3, 4, 5, 1, 10, 0.5, 10, 10, 30, 100, 0.7, 30, 100,
                                0.7, 0, nullptr, nullptr, nullptr),
              0);
    EXPECT_THAT(TakeLog(), HasSubstr("Add more Reservoirs (Too Many)"));
    EXPECT_EQ(base.GetHowManyReservoirs(), 25);
    EXPECT_EQ(base.DoesThisReservoirExist("res24"), 1);
    char a[kReservoirNameSize], b[kReservoirNameSize], c[kReservoirNameSize], d[kReservoirNameSize];
    ASSERT_EQ(base.GetReferencedFormationNames(2, a, b, c, d), 1);
    EXPECT_STREQ(d, "D");
    double values[7];
    int counts[3];
    // The values do not come back in the order AddReservoir takes them: the height, passed as 1,
    // is in values[4], and Dz/Dx, passed later as 0.5, is in values[0].
    ASSERT_EQ(base.GetNumericData(0, &values[0], &values[1], &values[2], &values[3], &values[4], &values[5],
                                  &values[6], &counts[0], &counts[1], &counts[2]),
              1);
    EXPECT_EQ(values[0], 0.5);   // Dz/Dx
    EXPECT_EQ(values[4], 1);     // height
    EXPECT_EQ(values[6], 3);     // distance to the boundary
    EXPECT_EQ(base.GetReservoirName(25, a), 0);
    int ok = 0;
    FileObject file(PathOf("w.txt").c_str(), &ok);
    EXPECT_EQ(base.WriteOutTheReservoir("Missing", &file), 0);
}

// Only the name, density and porosity vary; the other values are fixed and are what the end member
// test looks up. The colour is local, so the table must copy it to return it later.
void AddLithology(LithEndMemberDataBase* base, const char* name, double density, double porosity, int* result)
{
    RGBColMod colour(1000, 2000, 3000);
    *result = base->CreateNewLithology(name, 2.5, 0.001, density, porosity, 0.5, 0.4, 0.85, 1, 2, 3e-5, 4e-5, 3.7, 12,
                                       2.7, 1.5, 400, &colour, 5, 3, 3, 1.5, 5500);
}

TEST_F(NamedDataTest, EndMembersTakeTheirValuesInArgumentOrder)
{
    LithEndMemberDataBase base("Area", 10, 20);
    int result = 0;
    AddLithology(&base, "Sand", 2.65, 0.41, &result);
    EXPECT_EQ(result, 1);
    AddLithology(&base, "Shale", 2.7, 0.6, &result);
    AddLithology(&base, "SAND", 2.6, 0.3, &result);
    EXPECT_EQ(result, 0);   // the same name in other letters
    // The style marks do not count when names are compared, so this entry takes the name "co2" as
    // well, although it is stored and listed as written.
    AddLithology(&base, "CO!s2;", 1, 0.1, &result);
    EXPECT_EQ(result, 1);
    AddLithology(&base, "co2", 1, 0.1, &result);   // the same name without its style token
    EXPECT_EQ(result, 0);
    EXPECT_THAT(TakeLog(), Not(HasSubstr("Error")));
    // Five calls were made and two refused as duplicates.
    EXPECT_EQ(base.GetNumberOfLithologies(), 3);
    struct Code {
        int code;
        double value;
    };
    for (const Code& c : {Code{LithGrainDensity, 2.65}, Code{LithSurfacePorosity, 0.41}, Code{LithGrainConductivity, 2.5},
                          Code{LithConductivityTCorrection, 0.001}, Code{LithCompactionLinear, 0.4},
                          Code{LithInitialTotalOrganicCarbon, 1.5}, Code{LithInitialHydrogenIndex, 400},
                          Code{LithVerticalTortuosity10, 5}, Code{LithHorizontalTortuosity30, 1.5},
                          Code{LithGrainPWaveVelocity, 5500}, Code{21, 0}, Code{-1, 0}})
        EXPECT_EQ(base.GetDataBaseParameters("sand", c.code), c.value) << c.code;
    // An unknown lithology answers UNDEFINED_VALUE even for code 21, which gives 0 for a known
    // one. The missing name therefore decides before the code does.
    EXPECT_EQ(base.GetDataBaseParameters("Limestone", 3), UNDEFINED_VALUE);
    EXPECT_EQ(base.GetDataBaseParameters("Limestone", 21), UNDEFINED_VALUE);
    EXPECT_EQ(base.DoesDataBaseEntryExist("SHALE"), 1);
    RGBColMod colour(0, 0, 0);
    ASSERT_EQ(base.GetDataBaseColor("Shale", &colour), 1);
    EXPECT_EQ(colour.green, 2000);
    RGBColMod untouched(7, 7, 7);
    // A failed lookup must leave the caller's colour alone, so a default set beforehand survives.
    EXPECT_EQ(base.GetDataBaseColor("Chalk", &untouched), 0);
    EXPECT_EQ(untouched.red, 7);
    // Members in the order of creation.
    const char* order[] = {"Sand", "Shale", "CO!s2;"};
    int k = 0;
    for (LithEndMember* m = base.GetFirstLithology(); m; m = m->GetNextLithology(), k++) {
        // Stops the loop before order[k] reads past its three names if the list is too long; the
        // check after the loop catches a list that is too short.
        ASSERT_LT(k, 3);
        EXPECT_STREQ(m->Name(), order[k]);
    }
    EXPECT_EQ(k, 3);
    char name[kLithologyNameSize];
    double x = 0, y = 0;
    base.GetNameAndPosition(name, &x, &y);
    EXPECT_STREQ(name, "Area");
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
}

} // namespace
