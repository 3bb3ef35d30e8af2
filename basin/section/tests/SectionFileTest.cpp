// The section and its file: the test well read whole, the depth reference and feet, an
// eroded package, the reservoir lookups, one snippet per message of the reader with its
// result, the bounds of names, packages and diffusers, and the density functions.
#include "basin/section/Section.h"

#include "basin/data/BoundaryHistories.h"
#include "basin/data/CalibrationData.h"
#include "basin/data/GlobalObjectDataBase.h"
#include "basin/data/ReservoirDefinitions.h"
#include "basin/data/SourceRockData.h"
#include "basin/testing/SectionFixture.h"
#include "foundation/files/FileObject.h"
#include "tests/support/ScratchFolderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using basin_testing::FixtureText;
using basin_testing::Replace;

// Feeds well files to the section reader and checks either the section that comes out or the
// result code and log messages of a refused text. Many inputs are the text of one fixture well
// with a phrase exchanged or a block put in before its end word, so a failing case points at that
// one change. The readings share the global data held by the fixture, and their messages are taken
// from its log after the reading. Columns are checked by starting at the youngest formation and
// stepping to the neighbour below until null; packages, reservoirs and measured data are reached
// through the section by index.
class SectionFileTest : public basin_testing::SectionFixtureTest {
protected:
    // Returns null when the reading fails, so a caller has to assert the pointer before using it.
    // The check in here is an EXPECT because gtest's ASSERT macros return without a value and
    // cannot stand in a function that returns one.
    std::unique_ptr<Section> ReadFixture(const char* name)
    {
        int ok = 0;
        auto section = basin_testing::ReadSectionFile(global_.get(), basin_testing::FixturePath(name), &ok);
        EXPECT_EQ(ok, 1) << TakeLog();
        return ok ? std::move(section) : nullptr;
    }
    // Puts a block just ahead of the end word, so that the reader still meets it before the file
    // ends. The text has to contain the end word in capitals, as it is the phrase being exchanged.
    static std::string BeforeEnd(const std::string& text, const std::string& inserted)
    {
        return Replace(text, "<EOF>", inserted + "\n<EOF>");
    }
    static void TopAndBottom(Formation* f, double* top, double* bottom) { f->GetFormationTopAndBottom(top, bottom); }
    static std::string Name(Formation* f)
    {
        // The getter is given no buffer size, so the array must have the full kFormationNameSize.
        char name[kFormationNameSize];
        f->GetFormationName(name);
        return name;
    }
};

// Compares one fixture file with literal numbers, first the column from top to base, then the
// lithology mix, the records, the measured data and the boundary histories. An edit to the fixture
// file needs the same edit here, and the other tests that exchange its phrases depend on its exact
// wording too.
TEST_F(SectionFileTest, TheTestWellIsReadWhole)
{
    auto section = ReadFixture("section_a.txt");
    ASSERT_TRUE(section);
    char name[kSectionNameSize];
    section->GetSectionName(name);
    EXPECT_STREQ(name, "WellA");
    EXPECT_EQ(section->GetNumberOfFormations(), 3);
    struct Expected {
        const char* name;
        double top, bottom, ageTop, ageBase;
        int source;
    };
    // Rows run down the column with no gaps in depth or age: each top and younger age equals the
    // bottom and older age of the row before, as 500 m and 5 Ma between Top and Source.
    const Expected expected[] = {
        {"Top", 0, 500, 0, 5, 0}, {"Source", 500, 1000, 5, 10, 1}, {"Base", 1000, 2000, 10, 20, 0}};
    Formation* f = section->GetYoungestFormationAtPresentDay();
    for (const Expected& e : expected) {
        // Stops the test if the column is shorter than the table, before the null pointer is used
        // below.
        ASSERT_TRUE(f) << e.name;
        EXPECT_EQ(Name(f), e.name);
        double top = 0, bottom = 0, oldTop = 0, oldBottom = 0, ageTop = 0, ageBase = 0;
        f->GetFormationTopAndBottom(&top, &bottom);
        f->GetFormationOldTopAndBottom(&oldTop, &oldBottom);
        f->GetFormationAgeTopAndBottom(&ageTop, &ageBase);
        EXPECT_EQ(top, e.top) << e.name;
        EXPECT_EQ(bottom, e.bottom) << e.name;
        // With a datum shift of zero and metres in the file, the old depths equal the depths as
        // read.
        EXPECT_EQ(oldTop, e.top) << e.name;
        EXPECT_EQ(oldBottom, e.bottom) << e.name;
        EXPECT_EQ(ageTop, e.ageTop) << e.name;
        EXPECT_EQ(ageBase, e.ageBase) << e.name;
        EXPECT_EQ(f->GetTime(), 0) << e.name;
        EXPECT_EQ(f->GetFormationStamp(), StampAsRead) << e.name;
        EXPECT_EQ(f->IsSourceRock(), e.source) << e.name;
        f = f->GetTheNeighbourFormation(Below);
    }
    // The last step went below Base, so null here shows that the column ends after the third
    // formation.
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(Name(section->GetBottomFormationAtPresentDay()), "Base");

    // The mix: shares scaled to one, set names and the source rock's own values.
    Formation* top = section->GetYoungestFormationAtPresentDay();
    char lithology[kFormationNameSize];
    double share = 0;
    ASSERT_EQ(top->GetNumberOfEndMembers(), 2);
    // Lithologies are counted from zero, so index 1 is the second of "Sand 60 Shale 40"; its share
    // is 40 / (60 + 40) = 0.4.
    ASSERT_EQ(top->GetLithoNameAndProportion(1, lithology, &share), 1);
    EXPECT_STREQ(lithology, "Shale");
    EXPECT_DOUBLE_EQ(share, 0.4);
    char kinetics[kFormationNameSize], composition[kFormationNameSize], kerogen[kFormationNameSize];
    top->GetSourceRockLinks(kinetics, composition, kerogen);
    // A formation that is no source rock still answers with a word in each link, not with a buffer
    // left unwritten.
    EXPECT_STREQ(kinetics, "Undefined");
    // The file spells the name "Source"; the capitals show that the lookup ignores case.
    Formation* source = section->GetFormationAtPresentDay("SOURCE");
    ASSERT_TRUE(source);
    source->GetSourceRockLinks(kinetics, composition, kerogen);
    EXPECT_STREQ(kinetics, "Default");
    EXPECT_STREQ(composition, "TypeIIComp");
    EXPECT_STREQ(kerogen, "TypeII");
    double ageTop = 0, ageBase = 0;
    GlobalFormationData* record = source->GetChildParameters(&ageTop, &ageBase);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->initialHydrogenIndex, 450);
    EXPECT_EQ(record->initialTotalOrganicCarbon, 2);
    // The top formation is no source rock but has a record as well, with values different from the
    // 450 and 2 of Source. That shows the two formations do not share one record.
    EXPECT_EQ(top->GetChildParameters(&ageTop, &ageBase)->initialHydrogenIndex, 50);
    EXPECT_EQ(top->GetChildParameters(&ageTop, &ageBase)->initialTotalOrganicCarbon, 0.3);

    // Screening rows, measured data and the histories of the well's position.
    SourceRockData* screening = section->GetSourceRockDataBase()->GetDataSet("source");
    ASSERT_TRUE(screening);
    EXPECT_EQ(screening->GetNumberOfEntries(), 3);
    EXPECT_EQ(screening->HasSplines(), 1);   // the global data ask for smoothing
    ASSERT_TRUE(section->GetMeasuredTemperatures());
    EXPECT_EQ(section->GetMeasuredTemperatures()->NumberOfData(), 3);
    ASSERT_TRUE(section->GetMeasuredReflectances());
    EXPECT_EQ(section->GetMeasuredReflectances()->NumberOfData(), 2);
    EXPECT_DOUBLE_EQ(section->WaterDepthAt(0), 100);
    // The histories are asked by age in Ma: the same position has 100 m of water today and 250 m
    // at 15 Ma.
    EXPECT_DOUBLE_EQ(section->WaterDepthAt(15), 250);
    EXPECT_DOUBLE_EQ(section->HeatFluxAt(0), 60);
    EXPECT_DOUBLE_EQ(section->SurfaceTempAt(0), 10);
    double youngest = 0, oldest = 0, topDepth = 0, bottomDepth = 0;
    section->GetDimensionsOfSection(&youngest, &oldest, &topDepth, &bottomDepth);
    EXPECT_EQ(youngest, 0);
    EXPECT_EQ(oldest, 20);
    // The section's extent includes the water, while formation depths start at zero at the
    // sediment top. The column therefore runs from 100 to 100 + 2000 = 2100 m.
    EXPECT_DOUBLE_EQ(topDepth, 100);
    EXPECT_DOUBLE_EQ(bottomDepth, 2100);
    EXPECT_EQ(section->NumberOfDefinedReservoirs(), 0);
    // An index without a reservoir gives null, here the very first one, since this well defines
    // none.
    EXPECT_EQ(section->GetTheReservoirDefinition(0), nullptr);
}

TEST_F(SectionFileTest, DepthsAreMeasuredFromTheSedimentInMetresWhateverTheFileUses)
{
    // Water 100 and Kelly bushing 25 above the file's datum: every depth of the file moves
    // 125 up; in feet the depths are converted after that.
    std::string shifted = FixtureText("section_a.txt");
    shifted = Replace(shifted, "WaterDepth: 0", "WaterDepth: 100");
    shifted = Replace(shifted, "KellyBushing: 0", "KellyBushing: 25");
    // Skipping the 8 characters of "Bottom: " leaves the number, so 500, 1000 and 2000 become 625,
    // 1125 and 2125. None of the new phrases matches one still to be exchanged, so no depth is
    // moved twice.
    for (const char* bottom : {"Bottom: 500", "Bottom: 1000", "Bottom: 2000"}) {
        const std::string number = std::string(bottom).substr(8);
        shifted = Replace(shifted, bottom, "Bottom: " + std::to_string(std::stoi(number) + 125));
    }
    // Only the rows looked up further down are moved. Each search phrase takes in the next value
    // of its row, because a bare depth such as 600 occurs in more than one table.
    shifted = Replace(shifted, "600 400 2.0 20", "725 400 2.0 20");
    shifted = Replace(shifted, "100 15", "225 15");
    shifted = Replace(shifted, "600 0.5", "725 0.5");
    struct Case {
        const char* unit;
        double scale;
    };
    // Only the unit word differs between the two turns; the digits stay the same. In feet the
    // first bottom becomes (625 - 125) * 0.3048 = 152.4 m, in metres 500 m, so one table of
    // expected depths times the scale serves both.
    for (const Case& c : {Case{"m", 1.0}, Case{"ft", 0.3048}}) {
        int ok = 0;
        auto section = Read(Replace(shifted, "VerticalPositionUnit: m", std::string("VerticalPositionUnit: ") + c.unit),
                            &ok);
        ASSERT_EQ(ok, 1) << TakeLog();
        // The unit is kept as a code, 1 for metres and 2 for feet, although the depths handed out
        // are metres in both cases.
        EXPECT_EQ(section->GetVerticalPositionUnit(), c.scale == 1.0 ? 1 : 2);
        EXPECT_DOUBLE_EQ(section->GetWaterDepth(), 100 * c.scale);
        EXPECT_DOUBLE_EQ(section->GetKellyBushing(), 25 * c.scale);
        const double bottoms[] = {500, 1000, 2000};
        // Carries the bottom of the formation above, so the loop also proves that the column
        // starts at zero and has no gaps after the conversion.
        double above = 0;
        int i = 0;
        for (Formation* f = section->GetYoungestFormationAtPresentDay(); f; f = f->GetTheNeighbourFormation(Below)) {
            double top = 0, bottom = 0, oldTop = 0, oldBottom = 0;
            f->GetFormationTopAndBottom(&top, &bottom);
            f->GetFormationOldTopAndBottom(&oldTop, &oldBottom);
            EXPECT_DOUBLE_EQ(top, above) << c.unit << i;
            EXPECT_DOUBLE_EQ(bottom, bottoms[i] * c.scale) << c.unit << i;
            // The non-decompacted depths are the same metres.
            EXPECT_DOUBLE_EQ(oldTop, top) << c.unit << i;
            EXPECT_DOUBLE_EQ(oldBottom, bottom) << c.unit << i;
            above = bottom;
            i++;
        }
        // The loop ends quietly at the first null, so the count is what catches a column that is
        // too short.
        EXPECT_EQ(i, 3);
        double hydrogenIndex = 0, toc = 0, third = 0, maturity = 0;
        SourceRockData* screening = section->GetSourceRockDataBase()->GetDataSet("Source");
        // Asks at the depth of a row of the file, where the curve has to give back the row's own
        // hydrogen index of 400. The small tolerance leaves room for the arithmetic of the
        // interpolation.
        screening->GetValuesAtPosition(600 * c.scale, &hydrogenIndex, &toc, &third, &maturity);
        EXPECT_NEAR(hydrogenIndex, 400, 1e-9) << c.unit;
        double depth = 0, value = 0;
        ASSERT_EQ(section->GetMeasuredTemperatures()->GetDepthTemperature(0, &depth, &value), 1);
        EXPECT_DOUBLE_EQ(depth, 100 * c.scale) << c.unit;
        ASSERT_EQ(section->GetMeasuredReflectances()->GetDepthVitriniteReflectance(0, &depth, &value), 1);
        EXPECT_DOUBLE_EQ(depth, 600 * c.scale) << c.unit;
        // The water-depth history of the position converts with the file's depths.
        EXPECT_DOUBLE_EQ(section->WaterDepthAt(0), 100 * c.scale) << c.unit;
    }
}

// An inserted section holds its own columns apart from the present-day one: one at reference
// burial and one for each later state. Both kinds are handed out by their lowest formation, from
// which the rest is reached by going up.
TEST_F(SectionFileTest, AnErodedPackageKeepsItsStatesRestackedFromTheTop)
{
    auto section = ReadFixture("section_b_hiatus.txt");
    ASSERT_TRUE(section);
    ASSERT_EQ(section->GetNumberOfInsertedSections(), 1);
    InsertedSection* package = section->GetInsertedSection(0);
    double start = 0, end = 0, reference = 0;
    package->GetTimeSpan(&start, &end, &reference);
    // The span is given with the older age first: it starts at 12 Ma, ends at 10 Ma, and the
    // reference burial at 11 Ma lies between.
    EXPECT_EQ(start, 12);
    EXPECT_EQ(end, 10);
    EXPECT_EQ(reference, 11);
    struct Expected {
        const char* name;
        double top, bottom, time;
        int stamp;
    };
    // At reference burial the package is a full column of its own starting at depth zero; the
    // formations still to come on top of the present-day column play no part in its depths.
    const Expected buried[] = {{"ErodedUpper", 0, 200, 11, StampReferenceBurial},
                               {"ErodedLower", 200, 300, 11, StampReferenceBurial}};
    // The package gives its base, so the walk first climbs to the top and then goes down in the
    // order of the table.
    Formation* f = Section::GetTopFormation(package->GetBaseOfSectionAtReferenceBurial());
    for (const Expected& e : buried) {
        ASSERT_TRUE(f);
        double top = 0, bottom = 0;
        TopAndBottom(f, &top, &bottom);
        EXPECT_EQ(Name(f), e.name);
        EXPECT_EQ(top, e.top);
        EXPECT_EQ(bottom, e.bottom);
        EXPECT_EQ(f->GetTime(), e.time);
        EXPECT_EQ(f->GetFormationStamp(), e.stamp);
        f = f->GetTheNeighbourFormation(Below);
    }
    EXPECT_EQ(f, nullptr);
    ASSERT_EQ(package->GetNumberOfLaterTimes(), 1);
    Formation* later = package->GetBaseOfSectionAtLaterTime(0);
    double top = 0, bottom = 0;
    TopAndBottom(later, &top, &bottom);
    EXPECT_EQ(Name(later), "ErodedLower");
    // The upper formation is gone at 10.5 Ma, so the lower one starts at zero again, not at the
    // 200 m where it lay at reference burial.
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 150);
    EXPECT_EQ(later->GetTime(), 10.5);
    EXPECT_EQ(later->GetFormationStamp(), StampLaterState);
    EXPECT_EQ(later->GetTheNeighbourFormation(Above), nullptr);
    // One later state means index 0 only; the next index answers null and not the last state.
    EXPECT_EQ(package->GetBaseOfSectionAtLaterTime(1), nullptr);
    // The present-day column is not touched by the package.
    EXPECT_EQ(section->GetNumberOfFormations(), 2);
}

TEST_F(SectionFileTest, KeywordsAreReadInAnyCase)
{
    std::string text = FixtureText("section_a.txt");
    // The pairs cover keywords, value words such as SourceRock and Geometric, the data word inside
    // a block and the end word. They are put into one text, so a single reading has to accept them
    // together.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"WellName:", "WELLNAME:"},
             {"Formation: Top", "formation: Top"},
             {"Bottom: 500", "BOTTOM: 500"},
             {"Lithology: { Sand", "lithology: { Sand"},
             {"RockType: SourceRock", "ROCKTYPE: sourcerock"},
             {"MixingRule:Conductivity: Geometric", "mixingrule:conductivity: GEOMETRIC"},
             {"TheData", "thedata"},
             {"<EOF>", "<eof>"}})
        text = Replace(text, from, to);
    int ok = 0;
    auto section = Read(text, &ok);
    ASSERT_EQ(ok, 1) << TakeLog();
    // The reading could succeed and still drop the changed value; this shows that "sourcerock" was
    // understood.
    EXPECT_EQ(section->GetFormationAtPresentDay("Source")->IsSourceRock(), 1);
}

// The sum may miss 100 by a little and the shares are then scaled to one. 60 + 39.95 = 99.95 is
// accepted and Sand becomes 60 / 99.95, about 0.6003; 60 + 39.8 = 99.8 is refused. The limit lies
// somewhere between a miss of 0.05 and one of 0.2.
TEST_F(SectionFileTest, LithologySharesMustComeToAHundredPercent)
{
    struct Case {
        const char* shares;
        int ok;
        double sand;
    };
    for (const Case& c : {Case{"Sand 60 Shale 39.95", 1, 60 / 99.95}, Case{"Sand 60 Shale 39.8", 0, 0}}) {
        int ok = 0;
        auto section = Read(Replace(FixtureText("section_a.txt"), "Sand 60 Shale 40", c.shares), &ok);
        const std::string log = TakeLog();
        ASSERT_EQ(ok, c.ok) << c.shares << log;
        if (!c.ok) {
            ExpectInOrder(log, {"Sum of lithologies too far from 100% or One or Several Lithologies Undefined !#",
                                "Could Not Read Formation: ", "Top"});
            // After a refused text there is no mix to compare, so the section is left alone.
            continue;
        }
        char name[kFormationNameSize];
        double share = 0;
        section->GetYoungestFormationAtPresentDay()->GetLithoNameAndProportion(0, name, &share);
        EXPECT_DOUBLE_EQ(share, c.sand);
    }
}

// Each snippet is the test well with one change; each fails the reading with its
// messages, in order.
TEST_F(SectionFileTest, EachFaultOfTheFileNamesItself)
{
    const std::string well = FixtureText("section_a.txt");
    // Continues the column where Base ends, from 2000 to 3000 m and from 20 to 30 Ma. A reservoir
    // needs four different formations in order and the fixture well has three.
    const std::string fourth = "Formation: Deep\n{\n Bottom: 3000\n Age: 20 30\n Lithology: { Sand 100 }\n}\n";
    // The new formation goes in ahead of the screening data, which puts it straight after the
    // fixture's formations and keeps it the deepest of the column.
    const std::string fourFormations = Replace(well, "SourceRockData:", fourth + "SourceRockData:");
    // Without extra items this is a complete reservoir for the four-formation column. Put into the
    // plain well it names a formation, Deep, that does not exist there, and one of the cases uses
    // it for just that.
    auto reservoir = [](const std::string& items) {
        return "Reservoir: Trap\n{\n UppermostLithology: Top\n TopSeal: Source\n BottomSeal: Base\n"
               " LowermostLithology: Deep\n" +
               items + "\n}\n";
    };
    // The messages are fragments of the log in the order they must appear, so a case can list only
    // the parts that matter to it.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> messages;
    };
    // A valid set for a formation that has one already. The reading takes several sets of one
    // name, so repeating it fills the table without causing another fault first.
    const std::string screening2 = "SourceRockData: Source { TheData 1 { 700 300 1 10 } }";
    const std::string gone = "Formation: Gone { Bottom: 5 Age: 1 2 Lithology: { Sand 100 } }";
    std::string elevenSets;
    // Ten sets here and the one of the fixture make eleven, one more than can be added.
    for (int i = 0; i < 10; i++) elevenSets += screening2 + "\n";
    // The faults go from the header through formations, measured data, screening and packages to
    // reservoirs. A few need care: "Sand 100 Shale 0" sums to 100 and is still refused, as a share
    // of zero counts as undefined. References to formations are checked after the blocks are read,
    // so their messages end with the general one about inconsistent data. The order case renames
    // Deep and puts Top in the lowermost place, which leaves four known names whose order is
    // wrong.
    const Case cases[] = {
        {"no easting", Replace(well, "Easting: 0", ""),
         {"Could not find the mandatory  Wellname , Easting, Northing in the well file",
          "Check spelling and syntax for these objects#"}},
        {"unknown depth unit", Replace(well, "VerticalPositionUnit: m", "VerticalPositionUnit: yards"),
         {"Unrecognized depth unit: ", "yards", " ", "Line: "}},
        {"unknown object", BeforeEnd(well, "Banana"), {"Do not Recognize the Object: ", "Banana", " ", "Line: "}},
        {"unknown lithology", Replace(well, "Lithology: { Shale 100 }", "Lithology: { Coal 100 }"),
         {"The lithology: ", "Coal", " does not exist in the Lithology database !#",
          "Sum of lithologies too far from 100%", "Could Not Read Formation: ", "Source", " ", "Line: "}},
        {"zero share", Replace(well, "Sand 60 Shale 40", "Sand 100 Shale 0"),
         {"Sum of lithologies too far from 100%", "Could Not Read Formation: ", "Top"}},
        {"no lithology", Replace(well, "Lithology: { Limestone 100 }", ""), {"Could Not Read Formation: ", "Base"}},
        {"rock type", Replace(well, "RockType: SourceRock", "RockType: Coal"),
         {"Unrecognized Rocktype: ", "Coal", "#", "Could Not Read Formation: ", "Source"}},
        {"mixing rule", Replace(well, "MixingRule:Conductivity: Geometric", "MixingRule:Porosity: Cubic"),
         {"Unrecognized Mixingrule (Porosity): ", "Cubic", "#", "Could Not Read Formation: ", "Base"}},
        {"mixing rule of viscosity", Replace(well, "MixingRule:Conductivity: Geometric", "MixingRule:ShearViscosity: x"),
         {"Unrecognized Mixingrule (Viscosity2): ", "x", "#"}},
        {"colour", Replace(well, "Color: Red", "Color: Mauve"),
         {"Unrecognized (and probably ugly) colorname: ", "Mauve", "#", "Could Not Read Formation: ", "Base"}},
        {"formation item", Replace(well, "Color: Red", "Colour: Red"),
         {"Error in Read Formation: ", " Offending Statement: ", "Colour:", "#"}},
        {"second temperatures", BeforeEnd(well, "Measured_Temperatures: 1 { 5 5 }"),
         {"Multiple instances of Temperature data in well !", "Line: "}},
        {"second reflectances", BeforeEnd(well, "Vitrinite_Reflectance: 1 { 5 5 }"),
         {"Multiple instances of Vitrinite Reflectance data in well !", "Line: "}},
        {"measured pairs past the count", Replace(well, "Vitrinite_Reflectance: 2", "Vitrinite_Reflectance: 1"),
         {"Syntax Error: } expected: ", "Line: "}},
        {"comment brace", Replace(well, "KellyBushing: 0", "KellyBushing: 0 Comment words }"),
         {"Syntax Error: { expected: ", "Line: "}},
        {"screening item", Replace(well, "MaturityLimits:", "MaturityLimit:"),
         {"Unrecognized word: ", "MaturityLimit:", "Line: "}},
        {"screening rows past the count", Replace(well, "TheData 3", "TheData 2"),
         {"Syntax Error: { expected: ", "Line: "}},
        {"screening of no formation", Replace(well, "SourceRockData: Source", "SourceRockData: Nowhere"),
         {"Source rock Screening data refer to: ", "Nowhere", " which does not exist !#",
          "Inconsistent Source rock screening or Reservoir data#"}},
        {"eleventh screening set", BeforeEnd(well, elevenSets),
         {"Could not Add new source rock data set: ", "Source", "Line: "}},
        {"package word", BeforeEnd(well, "InsertedSection: 1 2 { Burial: 3 }"),
         {"Unrecognized Word: ", "Burial:", " ", "Line: "}},
        {"package brace", BeforeEnd(well, "InsertedSection: 1 2 ReferenceBurial:"),
         {"Syntax Error: { expected: ", "Line: "}},
        {"second reference burial", BeforeEnd(well, "InsertedSection: 1 2 { ReferenceBurial: 2 { " + gone + " } ReferenceBurial: 2 { " + gone + " } }"),
         {"Could not Position  Inserted Section: ", "Line: "}},
        {"package formation",
         BeforeEnd(well, "InsertedSection: 1 2 { ReferenceBurial: 2 { Formation: Gone { Bottom: 5 } } }"),
         {"Could Not Read Inserted Formation: ", "Gone", " ", "Line: "}},
        {"later formation", BeforeEnd(well, "InsertedSection: 1 2 { LaterState: 1.5 { Formation: Gone { Bad: 1 } } }"),
         {"Error in Read Formation: ", "Bad:", "Could Not Read Formation at Later State: ", "Gone"}},
        {"log word", BeforeEnd(well, "ElectricLogFiles { GammaRay: gr.las Density: d.las }"),
         {"Unrecognized word: ", "Density:", "Line: "}},
        {"log brace", BeforeEnd(well, "ElectricLogFiles GammaRay:"), {"Syntax Error: { expected: "}},
        {"reservoir word", BeforeEnd(fourFormations, reservoir("Porosity: 0.2")),
         {"Unrecognized word: ", "Porosity:", "Line: "}},
        {"reservoir of no formation", BeforeEnd(well, reservoir("")),
         {"Reservoir refer to: ", "Deep", " which does not exist !#",
          "Inconsistent Source rock screening or Reservoir data#"}},
        {"reservoir order", BeforeEnd(Replace(fourFormations, "Formation: Deep", "Formation: Deeper"),
                                      reservoir("").replace(reservoir("").find("Deep"), 4, "Top")),
         {"Reservoir: ", "Trap", " does not have formations in right order !#"}},
        {"second reservoir of the name", BeforeEnd(fourFormations, reservoir("") + reservoir("")),
         {"Same Reservoir Name already exist", "Could not add new Reservoir: ", "Trap", "Line: "}},
        {"no end word", Replace(well, "<EOF>", ""), {"End Of File"}},
    };
    for (const Case& c : cases) {
        // Starting from -1 makes a reading that never sets its result fail the comparison with 0.
        int ok = -1;
        auto section = Read(c.text, &ok);
        EXPECT_EQ(ok, 0) << c.what;
        ExpectInOrder(TakeLog(), c.messages);
        // A fatal failure inside a helper returns from that helper only. The check names the case
        // it came from and ends the test; a plain mismatch of the result does not stop the loop.
        if (HasFatalFailure()) {
            ADD_FAILURE() << c.what;
            return;
        }
    }
}

// Calls the reading directly to see its return codes, which the other tests only see reduced to
// read or not read. The files go one after another into the same section.
TEST_F(SectionFileTest, TheReadingAnswersItsCodes)
{
    // A section of the well's position with nothing read, then a file read into it.
    int ok = 0;
    // Name, easting and northing are all a file needs besides the end word; a well without
    // formations is accepted.
    auto section = Read("WellName: W Easting: 0 Northing: 0 <EOF>", &ok);
    ASSERT_EQ(ok, 1) << TakeLog();
    const std::string formation = "Formation: A { Bottom: 10 Age: 0 1 Lithology: { Sand 100 } }\n";
    struct Case {
        std::string text;
        int result;
    };
    // The one valid formation comes last. The refused texts before it must leave nothing in the
    // column, which the count of one after the loop confirms.
    const Case cases[] = {
        {"VerticalPositionUnit: km <EOF>", kSectionUnknownDepthUnit},
        {"Formation: B { Bottom: 10 RockType: Sandy } <EOF>", kSectionFormationUnread},
        {"InsertedSection: 1 2 { LaterState: 1 { Formation: C { } } } <EOF>", kSectionFormationUnread},
        {"Banana <EOF>", 0},
        {formation + "<EOF>", 1},
    };
    for (const Case& c : cases) {
        const std::string path = Make("part.txt", c.text);
        int made = 0;
        FileObject file(path.c_str(), &made);
        ASSERT_EQ(file.OpenASCIIFileForRead(), 1);
        EXPECT_EQ(section->ReadTheSection(&file), c.result) << c.text;
        // The next turn writes the same path again, so the file is closed before that.
        file.CloseFile();
    }
    EXPECT_EQ(section->GetNumberOfFormations(), 1);
    EXPECT_EQ(Section::DecodeSectionData("harmonic"), Section::DecodeSectionData("Harmonic"));
    EXPECT_GT(Section::DecodeSectionData("TRUE"), 0);
    // Zero is the answer for a word that is not known, so no known word may have the code 0.
    EXPECT_EQ(Section::DecodeSectionData("Bananas"), 0);
    // The colon belongs to the keyword: "kineticsobject:" is found in any case, while "Lithology"
    // without its colon gives 0.
    EXPECT_EQ(Section::DecodeEndMember("kineticsobject:"), 2);
    EXPECT_EQ(Section::DecodeEndMember("Lithology"), 0);
}

// Names fit their 128-byte fields; packages and diffusers their tables. What does not fit
// fails the reading and overruns nothing.
TEST_F(SectionFileTest, WhatDoesNotFitIsRefused)
{
    const std::string well = FixtureText("section_a.txt");
    const std::string fourth = "Formation: Deep\n{\n Bottom: 3000\n Age: 20 30\n Lithology: { Sand 100 }\n}\n";
    const std::string fourFormations = Replace(well, "SourceRockData:", fourth + "SourceRockData:");
    // A package with nothing between its braces is valid and takes a place in the table, so the
    // limit can be reached without writing formations.
    auto packages = [](int n) {
        std::string text;
        for (int i = 0; i < n; i++) text += "InsertedSection: 1 2 { }\n";
        return text;
    };
    // The names run from C0 upwards, so they stay different and it is the number of diffusers
    // alone that decides.
    auto diffusers = [](int n) {
        std::string text = "Reservoir: Trap\n{\n UppermostLithology: Top\n TopSeal: Source\n BottomSeal: Base\n"
                           " LowermostLithology: Deep\n";
        for (int i = 0; i < n; i++) text += " DiffuserNameAndMassFractionTopAndBottom: C" + std::to_string(i) + " 0.1 0.2\n";
        return text + "}\n";
    };
    struct Case {
        const char* what;
        std::string text;
        int ok;
        std::vector<std::string> messages;
    };
    // Limits are tested in pairs, the last value that fits and the first that does not: 10 and 11
    // packages, 25 and 26 diffusers, 127 and 128 bytes of a name, 255 and 256 of a log file name.
    // The byte limits leave one place for the closing zero. The huge count is not refused for its
    // size: the rows run out and the reader finds a brace where it expects a number.
    const Case cases[] = {
        {"ten packages", BeforeEnd(well, packages(10)), 1, {}},
        {"eleven packages", BeforeEnd(well, packages(11)), 0, {"Too many Inserted Sections (at most 10)#", "Line: "}},
        {"25 diffusers", BeforeEnd(fourFormations, diffusers(25)), 1, {}},
        {"26 diffusers", BeforeEnd(fourFormations, diffusers(26)), 0,
         {"Too many diffusers in Reservoir: ", "Trap", " (at most 25)#", "Line: "}},
        {"a name of 127 bytes", Replace(well, "Formation: Top", "Formation: " + std::string(127, 'n')), 1, {}},
        {"a name of 128 bytes", Replace(well, "Formation: Top", "Formation: " + std::string(128, 'n')), 0,
         {"Token too long"}},
        {"a lithology of 128 bytes", Replace(well, "{ Sand 60", "{ " + std::string(128, 's') + " 60"), 0,
         {"Token too long"}},
        {"a log file name of 255 bytes", BeforeEnd(well, "ElectricLogFiles { Sonic: " + std::string(255, 'f') + " }"), 1,
         {}},
        {"a log file name of 256 bytes", BeforeEnd(well, "ElectricLogFiles { Sonic: " + std::string(256, 'f') + " }"), 0,
         {"Token too long"}},
        {"a huge count", BeforeEnd(Replace(well, "Measured_Temperatures: 3", "Measured_Temperatures: 2000000000"), ""),
         0, {"Not valid Floating Point Format: }"}},
    };
    for (const Case& c : cases) {
        int ok = -1;
        auto section = Read(c.text, &ok);
        const std::string log = TakeLog();
        EXPECT_EQ(ok, c.ok) << c.what << log;
        // The accepted cases list no messages, so this compares nothing for them.
        ExpectInOrder(log, c.messages);
        // The extra check is chosen by the label of the case, so a new label in the table has to
        // be repeated here. It shows that the last allowed entry is stored and not merely
        // accepted.
        if (c.ok && std::string(c.what) == "ten packages") {
            EXPECT_EQ(section->GetNumberOfInsertedSections(), 10);
        }
        if (c.ok && std::string(c.what) == "25 diffusers") {
            EXPECT_EQ(section->GetTheReservoirDefinition(0)->GetNumberOfDiffusers(), 25);
        }
    }
}

// Reservoirs name their formations, and the section turns the names into places in the present-day
// column. One reservoir sets its own values and the other gives only the four names, which brings
// out the defaults.
TEST_F(SectionFileTest, ReservoirsAreLookedUpByTheirPlaceInTheColumn)
{
    const std::string fourth = "Formation: Deep\n{\n Bottom: 3000\n Age: 20 30\n Lithology: { Sand 100 }\n}\n";
    std::string text = Replace(FixtureText("section_a.txt"), "SourceRockData:", fourth + "SourceRockData:");
    text = BeforeEnd(text, R"(Reservoir: Trap
{
  UppermostLithology: Top
  LowermostLithology: Deep
  TopSeal: Source
  BottomSeal: Base
  NumberOfXGridCells: 40
  SimulationStartTime: 0
  API_GOR_Gamma: 35 500 0.7
  API_GOR_Gamma_At_Bottom: 40 400 0.8
  DiffuserNameAndMassFractionTopAndBottom: C1 0.1 0.2
  DiffuserNameAndMassFractionTopAndBottom: nC5 0.05 0.01
}
Reservoir: Defaults
{
  UppermostLithology: Top
  LowermostLithology: Deep
  TopSeal: Source
  BottomSeal: Base
}
)");
    int ok = 0;
    auto section = Read(text, &ok);
    const std::string log = TakeLog();
    // Trap has an API of 35 at the top and 40 at the bottom, which is logged but does not fail the
    // reading.
    ASSERT_EQ(ok, 1) << log;
    // The bottom fluid's API above the top's is a warning only.
    ExpectInOrder(log, {"Warning:  APItop < APIbot  Reservoir: ", "Trap", "Line: "});
    // The gas-oil ratio falls from 500 at the top to 400 at the bottom, so the matching warning
    // must be absent.
    EXPECT_EQ(log.find("GORtop < GORbot"), std::string::npos);
    ASSERT_EQ(section->NumberOfDefinedReservoirs(), 2);
    char name[kSectionNameSize];
    EXPECT_EQ(section->NameOfTheDefinedReservoir(1, name), 1);
    EXPECT_STREQ(name, "Defaults");
    // Two reservoirs have the indices 0 and 1. An index past the end or below zero answers 0.
    EXPECT_EQ(section->NameOfTheDefinedReservoir(2, name), 0);
    EXPECT_EQ(section->NameOfTheDefinedReservoir(-1, name), 0);
    // Three values for the fluid at the top, API, gas-oil ratio and gamma, and then the same three
    // for the bottom.
    double fluid[6] = {};
    ASSERT_EQ(section->GetReservoirFluidData(0, &fluid[0], &fluid[1], &fluid[2], &fluid[3], &fluid[4], &fluid[5]), 1);
    const double trap[6] = {35, 500, 0.7, 40, 400, 0.8};
    for (int i = 0; i < 6; i++) EXPECT_EQ(fluid[i], trap[i]) << i;
    ASSERT_EQ(section->GetReservoirFluidData(1, &fluid[0], &fluid[1], &fluid[2], &fluid[3], &fluid[4], &fluid[5]), 1);
    // The defaults have the higher API and gas-oil ratio at the top, 35 over 30 and 1000 over 800,
    // so a reservoir that sets neither does not bring up the warnings by itself.
    const double defaults[6] = {35, 1000, 0.65, 30, 800, 0.75};
    for (int i = 0; i < 6; i++) EXPECT_EQ(fluid[i], defaults[i]) << i;
    EXPECT_EQ(section->GetReservoirFluidData(2, &fluid[0], &fluid[1], &fluid[2], &fluid[3], &fluid[4], &fluid[5]), 0);
    char diffuser[kReservoirNameSize];
    double top = 0, bottom = 0;
    ASSERT_EQ(section->GetTheReservoirDefinition(0)->GetDiffuserData(1, diffuser, &top, &bottom), 1);
    EXPECT_STREQ(diffuser, "nC5");
    EXPECT_EQ(top, 0.05);
    EXPECT_EQ(bottom, 0.01);

    double height = 0, width = 0, boundary = 0, xWell = 0, zWell = 0, aspect = 0;
    int lowermost = 0, topSeal = 0, bottomSeal = 0, structures = 0, xCells = 0, zCells = 0;
    // The first argument is the reservoir and the second the state, both from zero. The result is
    // the uppermost formation of the reservoir; the rest is written through the pointers.
    Formation* state = section->GetReservoirDescription(0, 0, &height, &width, &boundary, &xWell, &zWell, &lowermost,
                                                        &topSeal, &bottomSeal, &structures, &aspect, &xCells, &zCells);
    ASSERT_TRUE(state);
    EXPECT_EQ(Name(state), "Top");
    // Places are counted from one down the column, Top 1, Source 2, Base 3 and Deep 4, unlike the
    // indices, which start at zero.
    EXPECT_EQ(lowermost, 4);
    EXPECT_EQ(topSeal, 2);
    EXPECT_EQ(bottomSeal, 3);
    EXPECT_EQ(xCells, 40);
    // The file sets 40 cells across but says nothing of the cells downwards, the width, the aspect
    // or the structures, so these are defaults.
    EXPECT_EQ(zCells, 100);
    EXPECT_EQ(width, 1000);
    EXPECT_EQ(aspect, 0.01);
    EXPECT_EQ(structures, 1);
    // No later state of the present day; the default start time (20 Ma) lies before any
    // state of a column without a burial history.
    EXPECT_EQ(section->GetReservoirDescription(0, 1, &height, &width, &boundary, &xWell, &zWell, &lowermost, &topSeal,
                                               &bottomSeal, &structures, &aspect, &xCells, &zCells),
              nullptr);
    EXPECT_EQ(section->GetReservoirDescription(1, 0, &height, &width, &boundary, &xWell, &zWell, &lowermost, &topSeal,
                                               &bottomSeal, &structures, &aspect, &xCells, &zCells),
              nullptr);
    // Index 2 is past the last reservoir and gives null like the cases above, so a caller cannot
    // tell the reasons apart by the pointer.
    EXPECT_EQ(section->GetReservoirDescription(2, 0, &height, &width, &boundary, &xWell, &zWell, &lowermost, &topSeal,
                                               &bottomSeal, &structures, &aspect, &xCells, &zCells),
              nullptr);

    // The order of four names down the present-day column.
    struct Order {
        const char *a, *b, *c, *d;
        int result;
    };
    // Only four known names, each strictly below the one before, give 1. Two places exchanged give
    // 0, as do a name used twice in a row, at the top or at the end, and a name not in the column.
    const Order orders[] = {
        {"Top", "Source", "Base", "Deep", 1},  {"top", "base", "source", "deep", 0}, {"Top", "Source", "Base", "", 0},
        {"Top", "Source", "Deep", "Base", 0},  {"Top", "Top", "Base", "Deep", 0},    {"Top", "Source", "Base", "Gone", 0},
        {"Source", "Base", "Deep", "Deep", 0},
    };
    for (const Order& o : orders)
        EXPECT_EQ(section->DoesFormationsRepresentIncreasingAgesAtPresentDay(o.a, o.b, o.c, o.d), o.result)
            << o.a << o.b << o.c << o.d;
    EXPECT_EQ(section->DoesFormationExistAtPresentDay("deep"), 1);
    // The whole name has to match; "Deeper" is not found through its beginning, "Deep".
    EXPECT_EQ(section->DoesFormationExistAtPresentDay("Deeper"), 0);
    EXPECT_EQ(section->GetFormationAtPresentDayByName("Base"), section->GetFormationAtPresentDay("BASE"));
}

TEST_F(SectionFileTest, WaterAndGrainDensitiesFollowTheirPressures)
{
    EXPECT_EQ(Section::WaterDensityPT(25, 1), 1.0);
    // Warming the water from 25 to 75 degrees at the same pressure lowers the density by the
    // factor exp(-0.025), about 0.975.
    EXPECT_DOUBLE_EQ(Section::WaterDensityPT(75, 1), std::exp(-0.025));
    // No height: the density at the top pressure, the pressure unchanged.
    double bottom = 0;
    // The argument order differs between the two functions: the layer version takes pressure,
    // height and temperature, the other temperature first and then pressure.
    EXPECT_DOUBLE_EQ(Section::NewWaterDensityDz(3, 0, 60, &bottom), Section::WaterDensityPT(60, 3));
    EXPECT_DOUBLE_EQ(bottom, 3);
    // 1000 m of water on 1 bar: the base's density is the density at the base's pressure.
    const double density = Section::NewWaterDensityDz(1, 1000, 25, &bottom);
    EXPECT_NEAR(density, Section::WaterDensityPT(25, bottom), 1e-12);
    EXPECT_NEAR(bottom, 1 + 98 * density, 1e-9);
    // A nonsense temperature ends the iteration too.
    EXPECT_TRUE(std::isnan(Section::NewWaterDensityDz(1, 10, std::nan(""), &bottom)));

    int ok = 0;
    auto section = Read(FixtureText("section_a.txt"), &ok);
    ASSERT_EQ(ok, 1);
    // Incompressible grains: the stress grows by the layer's bulk weight.
    double stress = 0;
    EXPECT_DOUBLE_EQ(section->NewGrainDensityDz(10, 100, 1, 2.7, 0, 0, 0.3, 50, &stress), 2.7);
    // The weight is 0.7 of grains at 2.7 and 0.3 of water at 1, together 2.19. Over 100 m this
    // adds 2.19 * 9.8 * 0.1 * 10 = 21.462, so the stress at the base is 31.462.
    EXPECT_NEAR(stress, 10 + (0.7 * 2.7 + 0.3) * 9.8 * 0.1 * 10, 1e-12);
    // Compressible grains: the density is the one the base's stress gives.
    const double grain = section->NewGrainDensityDz(10, 1000, 1, 2.7, 3e-5, 2e-3, 0.2, 60, &stress);
    EXPECT_GT(grain, 2.7);
    EXPECT_NEAR(grain, global_->GetGrainDensity(2.7, 3e-5, 2e-3, stress, 60), 1e-12);
    EXPECT_NEAR(stress, 10 + (0.8 * grain + 0.2) * 9.8 * 0.1 * 100, 1e-9);
    // Grains so compressible that the weight runs away: the iteration still ends.
    section->NewGrainDensityDz(10, 1000, 1, 2.7, 3e-5, 2e-2, 0.2, 60, &stress);
}

TEST_F(SectionFileTest, ColumnWalksStopAtTheirEnds)
{
    auto section = ReadFixture("section_a.txt");
    ASSERT_TRUE(section);
    Formation* top = section->GetYoungestFormationAtPresentDay();
    Formation* source = section->GetFormationAtPresentDay("Source");
    // The walks may start anywhere in the column: from the middle formation upwards here, from the
    // top downwards in the next check.
    EXPECT_EQ(Section::GetTopFormation(source), top);
    EXPECT_EQ(Section::GetBottomFormation(top), section->GetBottomFormationAtPresentDay());
    EXPECT_EQ(Section::GetBottomOfSubsection(top), 2000);
    // Null is a valid start and gives null, so a walk can be applied to the result of a lookup
    // that found nothing.
    EXPECT_EQ(Section::GetTopFormation(nullptr), nullptr);
    EXPECT_EQ(Section::GetFirstInChain(nullptr), nullptr);
    // No burial history is built in this test, so each formation has a single state and is the
    // first of its own chain.
    EXPECT_EQ(Section::GetFirstInChain(source), source);
    EXPECT_EQ(Section::GetFirstInChainNotInsertedDueToPrec(source), source);
    // Marks the only state of the chain as part of an inserted section. The variant that passes
    // over such states then has none left and returns null, while a line earlier it returned the
    // same formation.
    source->StampFormation(StampInsertedSubsection);
    EXPECT_EQ(Section::GetFirstInChainNotInsertedDueToPrec(source), nullptr);
    // The stamp belongs to the section's own formation and not to a copy, so it is put back before
    // the whole section is dumped.
    source->StampFormation(StampAsRead);
    section->DumpGeoHistory();
}

} // namespace
