// Electric-log, lithology and formation-top files: the readers and their refusals, the
// checks against the global data, the lithology mix of an interval and the section file,
// read back by the section reader.
#include "basin/data/ElectricLog.h"

#include "basin/data/GlobalObjectDataBase.h"
#include "basin/section/Section.h"
#include "basin/testing/SectionFixture.h"
#include "platform/files/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using basin_testing::FixturePath;
using ::testing::HasSubstr;

// Shared ground for the tests below: each builds its logs through Open, from fixture files or from
// text written by Make. Those that need the global data take it from global_, and refusal messages
// are looked up in what TakeLog returns.
class ElectricLogTest : public basin_testing::SectionFixtureTest {
protected:
    // ok starts at -1, so a constructor that never set it would fail both the 1 and the 0
    // expectation. The check does not stop the test, and the object is returned even after a
    // refusal.
    std::unique_ptr<ElectricLog> Open(const std::string& path, int kind, int expectOk = 1)
    {
        int ok = -1;
        auto log = std::make_unique<ElectricLog>(path.c_str(), kind, &ok);
        EXPECT_EQ(ok, expectOk) << path;
        return log;
    }
    static std::string FileText(const std::string& path) { return ScratchFolderTest::Read(path); }
    // Returns what DumpTheLithologies wrote, whatever its result, so a caller expecting 0 can also
    // check that nothing was written.
    std::string Mix(double top, double bottom, const ElectricLog* lith, int expect = 1)
    {
        char* buffer = nullptr;
        size_t size = 0;
        FILE* out = open_memstream(&buffer, &size);
        EXPECT_EQ(DumpTheLithologies(out, top, bottom, global_.get(), lith), expect);
        // The stream must be closed before buffer and size are read: open_memstream sets them only
        // on a flush or close. The buffer then belongs to the caller, hence the copy and the free.
        std::fclose(out);
        std::string text(buffer, size);
        std::free(buffer);
        return text;
    }
};

TEST_F(ElectricLogTest, TheThreeReadersKeepWhatTheirKindHolds)
{
    auto lith = Open(FixturePath("well_a_lithology.txt"), kLithologies);
    EXPECT_EQ(lith->GetNumberOfLithologies(), 6);   // the final "''" row is not counted
    char text[kElectricLogNameSize];
    double depth;
    ASSERT_EQ(lith->GetLithology(5, text, &depth), 1);
    EXPECT_STREQ(text, "Sst");
    EXPECT_EQ(depth, 1200);
    // Six entries make 0 to 5 the valid indexes; the count itself and -1 are both refused.
    EXPECT_EQ(lith->GetLithology(6, text, &depth), 0);
    EXPECT_EQ(lith->GetLithology(-1, text, &depth), 0);
    lith->GetHoleName(text);
    EXPECT_STREQ(text, "A_1_Deep");

    auto tops = Open(FixturePath("well_a_tops.txt"), kFormationTops);
    ASSERT_EQ(tops->GetNumberOfFormationTops(), 5);
    ASSERT_EQ(tops->GetFormationTop(3, text, &depth), 1);
    EXPECT_STREQ(text, "TopB.1");
    EXPECT_EQ(depth, 800);
    tops->GetHoleName(text);
    EXPECT_STREQ(text, "No_HOLENAME");
    int index = -1;
    // Entry 3 is the derived TopB.1, and the search from it ends at TopC, entry 4. Starting at 5,
    // the number of tops, finds nothing.
    ASSERT_EQ(tops->GetDeeperFormationNotDerived(3, text, &index), 1);
    EXPECT_STREQ(text, "TopC");
    EXPECT_EQ(index, 4);
    EXPECT_EQ(tops->GetDeeperFormationNotDerived(5, text, &index), 0);

    auto electric = Open(FixturePath("well_a_electric.txt"), kElectricLogs);
    EXPECT_EQ(electric->GetNumberOfLithologies(), 0);
    // Kind 3 opens with ok 1 on the same file but yields neither lithologies nor tops.
    auto other = Open(FixturePath("well_a_electric.txt"), 3);
    EXPECT_EQ(other->GetNumberOfLithologies() + other->GetNumberOfFormationTops(), 0);
    // A file that cannot be found gives ok 0 without a message, which the empty log on the next
    // line confirms.
    Open(PathOf("absent.txt"), kLithologies, 0);
    EXPECT_EQ(TakeLog(), "");

    struct Bad {
        const char* what;
        int kind;
        std::string text;
        const char* message;
    };
    // Each row is a complete file that must be refused with ok 0, and the message is the part of
    // the log text that tells the refusals apart.
    const Bad bad[] = {
        {"a keyword line with nothing before its comment", kLithologies, "HOLE /* none\n*DATA\n1 Sst 0\n",
         "Nothing but token"},
        {"an electric-log keyword with nothing before its comment", kElectricLogs, "BHT /* none\n",
         "Nothing but token"},
        {"a top without apostrophes", kFormationTops, "*DATA\n10 'TopA'\n20 TopB\n", "in apostrophes at line "},
        {"a top whose name never closes", kFormationTops, "*DATA\n10 'Top A\n", "in apostrophes"},
        {"a word too long", kLithologies, "*DATA\n10 " + std::string(300, 'x') + " 0\n", "Token too long"},
    };
    for (const Bad& b : bad) {
        auto log = Open(Make("bad.txt", b.text), b.kind, 0);
        EXPECT_THAT(TakeLog(), HasSubstr(b.message)) << b.what;
    }
    // A name with blanks, and the rows after a new "*DATA" section add to the first.
    auto spaced = Open(Make("tops.txt", "*DATA\n10 'Top A'\n*DATA\n20 'B'\n"), kFormationTops);
    ASSERT_EQ(spaced->GetNumberOfFormationTops(), 2);
    spaced->GetFormationTop(0, text, &depth);
    EXPECT_STREQ(text, "Top_A");
}

TEST_F(ElectricLogTest, LongFilesGrowTheirArraysAndLongHoleNamesAreCutWhole)
{
    // The name is 254 + 2 = 256 bytes. The blank after \xa9 also ends the hex escape, which would
    // otherwise take in any hex digits that followed.
    std::string text = "HOLE " + std::string(254, 'h') + "\xc3\xa9 /* a name of 256 bytes\n*DATA\n";
    for (int i = 0; i < 2100; ++i) text += std::to_string(i) + " Sst 0\n";
    auto lith = Open(Make("long.txt", text), kLithologies);
    EXPECT_EQ(lith->GetNumberOfLithologies(), 2100);
    char name[kElectricLogNameSize];
    lith->GetHoleName(name);
    EXPECT_EQ(std::string(name), std::string(254, 'h'));   // the two-byte letter does not fit whole

    std::string tops = "*DATA\n";
    // All 600 rows carry the same name: the reader counts rows and does not merge duplicates.
    for (int i = 0; i < 600; ++i) tops += std::to_string(i) + " 'TopA'\n";
    EXPECT_EQ(Open(Make("tops.txt", tops), kFormationTops)->GetNumberOfFormationTops(), 600);
}

TEST_F(ElectricLogTest, ChecksNameTheFirstUnknownCodeOrTop)
{
    EXPECT_EQ(Open(FixturePath("well_a_lithology.txt"), kLithologies)->CheckThatLithologiesAreDefined(global_.get()), 1);
    // A derived top is checked by its part before the point.
    EXPECT_EQ(Open(FixturePath("well_a_tops.txt"), kFormationTops)->CheckThatFormationTopsExist(global_.get()), 1);
    EXPECT_EQ(TakeLog(), "");
    auto lith = Open(Make("l.txt", "*DATA\n1 Sst 0\n2 Granite 0\n3 Basalt 0\n"), kLithologies);
    EXPECT_EQ(lith->CheckThatLithologiesAreDefined(global_.get()), 0);
    EXPECT_THAT(TakeLog(), HasSubstr("The Lithology Code: Granite Is Undefined !#"));
    auto tops = Open(Make("t.txt", "*DATA\n1 'TopA'\n2 'TopX.2'\n"), kFormationTops);
    EXPECT_EQ(tops->CheckThatFormationTopsExist(global_.get()), 0);
    // The message gives the full name, TopX.2, although only the part before the point is looked
    // up.
    EXPECT_THAT(TakeLog(), HasSubstr("The Formation Top: TopX.2 Is Undefined !#"));
}

TEST_F(ElectricLogTest, TheMixOfAnIntervalSumsSynonymsByFallingShare)
{
    auto lith = Open(FixturePath("well_a_lithology.txt"), kLithologies);
    // Between the entries at 300 and 450: the whole interval is the shale of 300.
    EXPECT_EQ(Mix(320, 400, lith.get()), "        Shale 100.0\n");
    // 120 .. 500: sand 180 + 50, shale 150.
    EXPECT_EQ(Mix(120, 500, lith.get()), "        Sand        60.53\n        Shale        39.47\n");
    // 800 .. 1000: two shale synonyms make one line.
    EXPECT_EQ(Mix(800, 1000, lith.get()), "        Shale       100.00\n");
    // Above the first entry the first lithology holds; below the last, the last.
    EXPECT_EQ(Mix(0, 200, lith.get()), "        Sand       100.00\n");
    // The entry at 1200 splits the interval into 100 of shale and 100 of sand. With equal shares
    // the shallower lithology is listed first here.
    EXPECT_EQ(Mix(1100, 1300, lith.get()), "        Shale        50.00\n        Sand        50.00\n");
    // With no entry inside the interval the line has the short form with one decimal, as for 320
    // to 400; summed shares are padded and have two decimals.
    EXPECT_EQ(Mix(5000, 6000, lith.get()), "        Sand 100.0\n");   // every entry above the top
    auto unknown = Open(Make("l.txt", "*DATA\n1 Sst 0\n2 Granite 0\n"), kLithologies);
    // Sst is known, yet the unknown Granite makes the whole call fail and no partial mix is
    // written.
    EXPECT_EQ(Mix(0, 5, unknown.get(), 0), "");
    auto empty = Open(Make("e.txt", "*DATA\n"), kLithologies);
    EXPECT_EQ(Mix(0, 5, empty.get(), 0), "");
}

TEST_F(ElectricLogTest, TheSectionFileIsWrittenFromTheLogsAndReadsBack)
{
    auto lith = Open(FixturePath("well_a_lithology.txt"), kLithologies);
    auto tops = Open(FixturePath("well_a_tops.txt"), kFormationTops);
    const std::string path = PathOf("section.txt");
    ASSERT_EQ(BuildSectionFileFromLogs(global_.get(), lith.get(), tops.get(), path.c_str()), 1);
    // Five tops give three formations: the second top, at 120, is the water depth and the top of
    // the first formation, and each later top closes one. The derived TopB.1 has no age of its
    // own; 29 agrees with interpolation by depth between TopB (500, 12.5) and TopC (1000, 40):
    // 12.5 + 27.5 · 300 / 500. In TopB, shale fills 200 of 300, hence 66.67.
    EXPECT_EQ(FileText(path), "WellName: A_1_Deep\nEasting: 1200\nNorthing: 2344\nVerticalPositionUnit: m\n"
                          "WaterDepth:   120.00\nKellyBushing:     0.00\n\n\n"
                          "Formation: TopA\n{\n    Bottom:   500.00\n    Age:     0.0000     12.5000\n"
                          "    Lithology:\n    {\n        Sand        60.53\n        Shale        39.47\n    }\n}\n\n"
                          "Formation: TopB\n{\n    Bottom:   800.00\n    Age:    12.5000     29.0000\n"
                          "    Lithology:\n    {\n        Shale        66.67\n        Sand        33.33\n    }\n}\n\n"
                          "Formation: TopB.1\n{\n    Bottom:  1000.00\n    Age:    29.0000     40.0000\n"
                          "    Lithology:\n    {\n        Shale       100.00\n    }\n}\n\n"
                          "<EOF>\n");
    int ok = 0;
    auto section = basin_testing::ReadSectionFile(global_.get(), path, &ok);
    ASSERT_EQ(ok, 1) << TakeLog();
    EXPECT_EQ(section->GetNumberOfFormations(), 3);
    EXPECT_EQ(section->GetWaterDepth(), 120);
    ASSERT_TRUE(section->GetFormationAtPresentDay("TopB.1"));

    // A sea floor that is a derived top, or a lookup that fails, leaves the old file.
    const std::string before = FileText(path);
    // The second top is the sea floor, so TopA.5 in that place is what causes the refusal.
    auto derived = Open(Make("t.txt", "*DATA\n0 'TopA'\n10 'TopA.5'\n20 'TopB'\n"), kFormationTops);
    EXPECT_EQ(BuildSectionFileFromLogs(global_.get(), lith.get(), derived.get(), path.c_str()), 0);
    // Here the sea floor is acceptable and the failure comes from TopZ, the base of the only
    // formation.
    auto unknown = Open(Make("u.txt", "*DATA\n0 'TopA'\n10 'TopA'\n20 'TopZ'\n"), kFormationTops);
    EXPECT_EQ(BuildSectionFileFromLogs(global_.get(), lith.get(), unknown.get(), path.c_str()), 0);
    EXPECT_EQ(FileText(path), before);
    // Fewer than three tops: the head lines only.
    auto two = Open(Make("two.txt", "*DATA\n0 'TopA'\n30 'TopA'\n"), kFormationTops);
    ASSERT_EQ(BuildSectionFileFromLogs(global_.get(), lith.get(), two.get(), path.c_str()), 1);
    EXPECT_THAT(FileText(path), ::testing::EndsWith("KellyBushing:     0.00\n\n\n<EOF>\n"));
}

TEST_F(ElectricLogTest, AFormationOfMoreLithologiesThanTheSectionReaderTakesKeepsTheLargest)
{
    std::string synonyms, rows = "*DATA\n";
    for (int k = 1; k <= 45; ++k) {
        synonyms += "  Lith" + std::to_string(k) + " { C" + std::to_string(k) + " }\n";
        // Code Ck starts at 100 + 10k, so C1 is at 110 and C45 at 550.
        rows += std::to_string(100 + 10 * k) + " C" + std::to_string(k) + " 0\n";
    }
    // This entry lies on the base of the formation, so it adds nothing to C1 and only ends C45 at
    // 600.
    rows += "600 C1 0\n";
    // 45 end members made from the sand of the test area, each its own synonym's lithology.
    const std::string area = basin_testing::FixtureText("global_project.txt");
    // The 5 is the length of the closing "\n  }\n", so the block runs through its last newline.
    const size_t from = area.find("  Sand\n  {"), to = area.find("\n  }\n", from) + 5;
    std::string members;
    // Skipping 6 characters drops "  Sand" and keeps the braces and properties, which then follow
    // the new name.
    for (int k = 1; k <= 45; ++k) members += "  Lith" + std::to_string(k) + area.substr(from + 6, to - from - 6);
    // Both insertions are needed: the synonyms lead from C7 to Lith7, and the members define Lith7
    // itself.
    UseGlobalData({{"Lithologies: West 0 0\n{\n", "Lithologies: West 0 0\n{\n" + members},
                   {"  Sand { Sst Sandstone }\n", "  Sand { Sst Sandstone }\n" + synonyms}});
    auto lith = Open(Make("l.txt", rows), kLithologies);
    // One formation, TopA from 100 to 600. Of its 500, C45 holds 50 (10 %), C1 holds 20 (4 %)
    // because it also covers 100 to 110 above the first entry, and the other 43 hold 10 each (2
    // %).
    auto tops = Open(Make("t.txt", "*DATA\n0 'TopA'\n100 'TopA'\n600 'TopB'\n"), kFormationTops);
    const std::string path = PathOf("section.txt");
    ASSERT_EQ(BuildSectionFileFromLogs(global_.get(), lith.get(), tops.get(), path.c_str()), 1);
    const std::string text = FileText(path);
    size_t lines = 0;
    // The eight leading blanks keep the "Lithology:" heading, indented by four, out of the count.
    for (size_t at = text.find("        Lith"); at != std::string::npos; at = text.find("        Lith", at + 1)) ++lines;
    // The six lithologies dropped had 2 % each. The shares kept are not scaled up to 100, as
    // Lith45 still shows 10.00.
    EXPECT_EQ(lines, 39u);
    // Lith45 holds the most (from 550 to 600); the ones cut are the smallest.
    EXPECT_THAT(text, HasSubstr("    {\n        Lith45        10.00\n"));
    // The cut is reported in the log but is not a failure: the build above still returned 1.
    EXPECT_THAT(TakeLog(), HasSubstr("Only 39 lithologies written for formation TopA#"));
}

}   // namespace
