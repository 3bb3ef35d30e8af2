// The method base: its defaults, its selection records, its shared output (the button
// message, the frequency-table template, the Compute sequence) and its help texts.
#include "statistics/framework/base/StatisticsBaseClass.h"

#include "graphics/tables/BXTableObjects.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Drives StatisticsBaseClass directly and through one small subclass, with a palette that gathers
// written text in a string and a viewer that collects the tables sent to it. The tests can
// therefore compare whole outputs, byte for byte, instead of fragments. Several checks on
// ownership have no assertion of their own and depend on a build with sanitizers. The help-text
// tests work on real files: their fixture points the resources folder at a scratch directory for
// the length of each test and then puts the environment back.
const std::string kSeparatorLine = "\n" + std::string(72, '-') + "\n";

// A method whose Execute writes one line, to show where the protocol puts it.
class OneLineMethod : public StatisticsBaseClass {
public:
    using StatisticsBaseClass::StatisticsBaseClass;
    // The parameter is ignored, which lets the Compute test pass a null database.
    void Execute(BXVirtualDataBase*) override { WriteLine("result"); }
};

TEST(StatisticsBaseTest, AMethodThatOverridesNothingAnswersTheDefaults)
{
    RecordingStatisticsPalette palette;
    StatisticsBaseClass method(&palette, 7);
    EXPECT_EQ(method.WhatCategoryIsYourPrimaryCategory(), 41);
    // 41 is the primary category the method has just named, yet membership in it is denied: the
    // two answers are independent in the base class.
    EXPECT_EQ(method.DoYouBelongToThisCategory(static_cast<StatisticsCategory>(41)), 0);
    EXPECT_EQ(method.GetUniqueID(), -1);
    EXPECT_EQ(method.GetVersionNumber(), 1);
    EXPECT_EQ(method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
    EXPECT_EQ(method.CanYouUndo(), 0);
    EXPECT_EQ(method.InstallYourControls(nullptr, nullptr), 1);
    EXPECT_EQ(method.IsTheBrowserAStandardVariableBrowser(3), 1);
    EXPECT_EQ(method.GetAssignedMethodNumber(), 7);
    EXPECT_STREQ(method.GetPointerToYourMethodName(), "Method Template");
    EXPECT_EQ(method.CreateMiscMessageForMethod(nullptr), nullptr);
    long major = 0, minor = 9, revision = 9;
    method.WhichVersionAreYouSynchronizedWith(&major, &minor, &revision);
    // Folds version 2.0.0 into 2 * 100 + 0 + 0 = 200. Minor and revision start at 9, so a call
    // that set only the major part would give 299 and fail.
    EXPECT_EQ(major * 100 + minor * 10 + revision, 200);

    method.ExplainYourself();
    EXPECT_EQ(palette.text, "This method does not provide help.\n");

    // Without a parent nothing is written and nothing is reached.
    StatisticsBaseClass orphan(nullptr, 0);
    orphan.ExplainYourself();
    orphan.ButtonClickedWithIndex(1, 2, nullptr);
    orphan.SeparateYourself();
    orphan.AnnounceYourself();
    orphan.BuildAndSendTableToParentViewer(0);
}

TEST(StatisticsBaseTest, SelectionFlagAndBoxTitles)
{
    StatisticsBaseClass method(nullptr, 0);
    EXPECT_EQ(method.IsMethodSelected(0), 0);
    method.MakeMethodSelected(0x101);   // the low byte is kept
    EXPECT_EQ(method.IsMethodSelected(0), 1);
    for (int box = 0; box < 4; ++box) {
        ASSERT_NE(method.GetPointerToVariableBoxName(box), nullptr);
        EXPECT_STREQ(method.GetPointerToVariableBoxName(box), "Select Variables");
    }
    // Indexes 0 to 3 are valid, so 4 and -1 test the first value beyond each end.
    EXPECT_EQ(method.GetPointerToVariableBoxName(4), nullptr);
    EXPECT_EQ(method.GetPointerToVariableBoxName(-1), nullptr);
}

TEST(StatisticsBaseTest, ARememberedRecordReplacesTheOneHeldAndComesBackOnEntry)
{
    RecordingStatisticsPalette palette;
    StatisticsBaseClass method(&palette, 0);
    EXPECT_EQ(method.GetPointerToYourStatisticsSelectionAndDefaultRecord(), nullptr);

    // A method never left gives the palette a null record, which changes nothing.
    char title[] = "Vars";
    ASSERT_EQ(palette.InstallVariablesBrowserInStatPalette(0, title, kStatBrowserMultipleSelection), 1);
    char label[] = "Level:";
    char text[] = "0.05";
    ASSERT_EQ(palette.InstallEditField(0, label, text), 1);
    palette.TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
    method.InstallYourSelectionsEtcIntoTheStatPalette();
    EXPECT_EQ(palette.controls.editFields.at(0).text, "0.05");

    // The test deletes neither record nor the list inside the second one: each Remember call hands
    // ownership to the method, which has to release the record it held before.
    auto* first = new StatisticsSelectionAndDefaultRecord();
    method.RememberThisSelectionAndDefaultRecord(first);   // the sanitizers see a leak or a double delete
    auto* second = new StatisticsSelectionAndDefaultRecord();
    // Slot 0 of the record belongs to the variable list and the edit field installed above with
    // index 0. List and count must agree, here two rows.
    second->selectionLists[0] = new long[2]{1, 3};
    second->selectionCounts[0] = 2;
    std::snprintf(second->editTexts[0], sizeof second->editTexts[0], "0.01");
    method.RememberThisSelectionAndDefaultRecord(second);
    EXPECT_EQ(method.GetPointerToYourStatisticsSelectionAndDefaultRecord(), second);

    method.InstallYourSelectionsEtcIntoTheStatPalette();
    long count = 0;
    // The palette returns an array that the caller must release with delete[].
    long* rows = palette.GetSelectionListForVariableList(0, &count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(rows[0], 1);
    EXPECT_EQ(rows[1], 3);
    delete[] rows;
    EXPECT_EQ(palette.controls.editFields.at(0).text, "0.01");

    // Null is a valid argument: it drops the second record and leaves none held.
    method.RememberThisSelectionAndDefaultRecord(nullptr);
    EXPECT_EQ(method.GetPointerToYourStatisticsSelectionAndDefaultRecord(), nullptr);
}

TEST(StatisticsBaseTest, AButtonWithoutAnActionSaysSoWithItsCoordinates)
{
    RecordingStatisticsPalette palette;
    StatisticsBaseClass method(&palette, 0);
    method.ButtonClickedWithIndex(2, 4, nullptr);
    EXPECT_EQ(palette.text, "This Button Incorrectly not Asigned Any Action\nCoordinates: 2 4\n");
}

TEST(StatisticsBaseTest, TheFrequencyTemplateGoesToTheViewerThatOwnsThePalette)
{
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    StatisticsBaseClass method(&palette, 0);
    // The argument selects the output: 1 sends nothing, while 0 sends the template.
    method.BuildAndSendTableToParentViewer(1);
    EXPECT_TRUE(viewer.tables.empty());
    method.BuildAndSendTableToParentViewer(0);
    // A fatal assertion, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(viewer.tables.size(), 1u);
    BXTableObjects* table = viewer.tables[0];
    EXPECT_EQ(table->GetNumColumns(), 5);
    // One heading row and five body rows. Cells are addressed by column first, then row.
    EXPECT_EQ(table->GetNumRows(), 6);
    const char* heads[5] = {"Bin Start", "Bin End", "Frequency", "Percentage", "N (Cum.)"};
    for (long column = 0; column < 5; ++column) {
        EXPECT_STREQ(table->GetPointerToCellContent(column, 0), heads[column]);
        EXPECT_EQ(table->GetCellWidth(column, 0), 60);
        EXPECT_EQ(table->GetCellHeight(column, 0), 10);
        for (long row = 1; row < 6; ++row) {
            const char* content = table->GetPointerToCellContent(column, row);
            // An empty cell may be a null pointer or an empty string, and both are accepted.
            EXPECT_TRUE(!content || !*content) << column << "," << row;
        }
    }
    const std::string dump = DumpTable(table);
    EXPECT_EQ(dump.substr(0, dump.find('\n')), "table 5 x 6");
    EXPECT_NE(dump.find("(2,0) style 0 size 9 just 0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"N (Cum.)\""), std::string::npos);

    // A palette without a viewer keeps no table (the sanitizers see it freed).
    RecordingStatisticsPalette alone;
    StatisticsBaseClass lonely(&alone, 0);
    lonely.BuildAndSendTableToParentViewer(0);
}

TEST(StatisticsBaseTest, ComputeWritesTheMethodsOutputBetweenTwoSeparators)
{
    RecordingStatisticsPalette palette;
    OneLineMethod method(&palette, 0);
    RunCompute(&method, &palette, nullptr);
    // The closing separator starts with its own newline, so a blank line stands between "result"
    // and the dashes.
    EXPECT_EQ(palette.text, kSeparatorLine + "Method Template\nresult\n" + kSeparatorLine);
}

TEST(StatisticsBaseTest, TheChartHintIsFiveLines)
{
    RecordingStatisticsPalette palette;
    StatisticsBaseClass method(&palette, 0);
    method.ExplainUsingActiveVsNewChartMessage();
    size_t lines = 0;
    for (char c : palette.text) lines += c == '\n';
    EXPECT_EQ(lines, 5u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(palette.text.rfind("Method hint:\n", 0), 0u);
    EXPECT_EQ(palette.text.substr(palette.text.size() - 3), "\n \n");
}

TEST(StatisticsBaseTest, PaletteListsBecomeViewListsOrNothing)
{
    const long rows[] = {0, 4, 2};
    int32_t* list = CreateDataViewVariableList(rows, 3);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 4);
    EXPECT_EQ(list[2], 2);
    delete[] list;
    // One negative entry rejects the whole list; the valid 1 before it is not returned alone.
    const long bad[] = {1, -1};
    // 2 to the power 40 does not fit in 32 bits. A plain cast would typically cut it to 0, which
    // is a valid index, so the value must be refused before it is narrowed.
    const long huge[] = {1L << 40};
    EXPECT_EQ(CreateDataViewVariableList(bad, 2), nullptr);
    EXPECT_EQ(CreateDataViewVariableList(huge, 1), nullptr);
    EXPECT_EQ(CreateDataViewVariableList(rows, 0), nullptr);
    EXPECT_EQ(CreateDataViewVariableList(nullptr, 2), nullptr);
}

// Help files come from a Resources folder of the test's own.
class MethodHelpTextTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        const char* old = std::getenv("QUOREL_RESOURCES_DIR");
        // Keeps "not set" apart from "set to an empty value", so that TearDown can restore either
        // state exactly.
        hadResources = old != nullptr;
        // The text is copied because the later setenv may invalidate the pointer that getenv
        // returned.
        if (old) oldResources = old;
        // mkdir creates one level at a time, so the parent folder has to come first.
        ASSERT_EQ(mkdir(PathOf("Resources").c_str(), 0700), 0);
        ASSERT_EQ(mkdir(PathOf("Resources/Tarno_Stats_Help").c_str(), 0700), 0);
        setenv("QUOREL_RESOURCES_DIR", PathOf("Resources").c_str(), 1);
    }
    void TearDown() override
    {
        if (hadResources)
            setenv("QUOREL_RESOURCES_DIR", oldResources.c_str(), 1);
        else
            unsetenv("QUOREL_RESOURCES_DIR");
        ScratchFolderTest::TearDown();
    }
    void Help(const std::string& name, const std::string& bytes) { Make("Resources/Tarno_Stats_Help/" + name, bytes); }
    std::string Explained(const std::string& name)
    {
        // A fresh palette for each call, so the returned text comes from this one file.
        RecordingStatisticsPalette palette;
        StatisticsBaseClass method(&palette, 0);
        method.ExplainYourselfFromHelpFile(name.c_str());
        return palette.text;
    }
    bool hadResources = false;
    std::string oldResources;
};

TEST_F(MethodHelpTextTest, FilesAreWrittenUnchangedOrNotAtAll)
{
    Help("Empty.txt", "");
    Help("Lines.txt", "First\rSecond\r\nThird");
    // 2 shifted left by 20 is 2097152 bytes, a size the method is expected to refuse as a whole
    // rather than cut short.
    Help("Large.txt", std::string(2u << 20, 'x'));
    // The name alone has 244 characters, so a file system with the usual limit of 255 can hold it;
    // with the 17 of "Tarno_Stats_Help/" the path reaches 261.
    const std::string longName = std::string(240, 'n') + ".txt";   // the relative path passes 255 bytes
    Help(longName, "never read");
    struct Case {
        std::string file;
        std::string text;
    } cases[] = {
        {"Empty.txt", "\n"},
        {"Lines.txt", "First\rSecond\r\nThird\n"},
        {"Missing.txt", ""},
        {"Large.txt", ""},
        {longName, ""},
        {"../Tarno_Stats_Help/Lines.txt", ""},
    };
    // A file that is accepted gains one final newline, even when empty, and its own line ends stay
    // as they are. The last case names a file that exists, but through "..", and must still give
    // nothing.
    for (const Case& c : cases) EXPECT_EQ(Explained(c.file), c.text) << c.file.substr(0, 40);

    StatisticsBaseClass method(nullptr, 0);
    // The text form needs no palette, adds no newline and leaves the buffer to the caller.
    char* text = method.CreateHelpExplanationForMethod("Lines.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "First\rSecond\r\nThird");
    delete[] text;
    // Without a parent the file form writes nothing and reaches nothing.
    method.ExplainYourselfFromHelpFile("Lines.txt");
}

} // namespace
