// The user regression library: the file reader's line rules, the equation check, the
// record limits and the shipped library.
#include "dialogs/curvefit/RegressionLibrary.h"

#include "foundation/collections/NamedObjectList.h"
#include "platform/files/Files.h"
#include "prefs/curvefit/CurveFitDefinitions.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests feed short texts to the library reader, the equation check and the record maker, and
// look at what comes back. ReadText writes a text to a scratch file and appends its functions to
// the fixture's list; Entries copies that list into plain triples, so a whole read is compared by
// value. The list's records are released through DeleteLibraryFunction, both between cases and at
// the end of a test.
struct LibraryEntry {
    std::string name, equation, parameters;
    bool operator==(const LibraryEntry&) const = default;
};

void PrintTo(const LibraryEntry& e, std::ostream* os) { *os << "{" << e.name << " | " << e.equation << " | " << e.parameters << "}"; }

class RegressionLibraryTest : public ScratchFolderTest {
protected:
    // Position 0 is deleted until the count reaches zero, so the loop ends only because each call
    // shortens the list.
    void TearDown() override
    {
        while (list.Howmany() > 0) DeleteLibraryFunction(&list, 0);
        ScratchFolderTest::TearDown();
    }
    long ReadText(const std::string& text)
    {
        FSSpec file;
        // An ASSERT cannot be used in a function that returns a value, so a failure here is
        // recorded and the read still runs.
        EXPECT_EQ(FSPathMakeFSSpec(Make("library.txt", text).c_str(), &file), noErr);
        return ReadRegressionLibraryFile(&file, &list);
    }
    std::vector<LibraryEntry> Entries()
    {
        std::vector<LibraryEntry> out;
        for (int32_t i = 0; i < list.Howmany(); ++i) {
            // The list hands out untyped pointers; the cast holds only while every item is a
            // LibraryFunctionForCurveFits. The texts are copied, so the triples outlive the
            // records.
            auto* r = static_cast<LibraryFunctionForCurveFits*>(list.GetPointerToDataAbsolutePos(i));
            out.push_back({list.GetPointerToTextAbsolutePos(i), r->equation, r->parameters});
        }
        return out;
    }
    SearchableBxNamedObjectList list;
};

TEST_F(RegressionLibraryTest, FilesAreReadByTheirLineRules)
{
    // The name is one character over the 500 limit; the comment (2 + 598) and the equation (4 +
    // 596) are 600 bytes each.
    const std::string longName(501, 'n'), longComment = "//" + std::string(598, 'c');
    const std::string longEquation = "a*x+" + std::string(596, '1');
    // Lines left after cutting comments and blanks are taken in threes: name, equation,
    // parameters. A refused line still counts in its three: after the 501-character name, b*x and
    // b=1; go with it and C is read as the next name. An unfinished three at the end adds nothing.
    struct Case {
        const char* what;
        std::string text;
        std::vector<LibraryEntry> expected;
    } cases[] = {
        {"LF ends", "Line\ny = a * x + b\na=1;b=2;\n", {{"Line", "a*x+b", "a=1;b=2;"}}},
        {"CR ends", "Line\ry = a * x + b\ra=1;b=2;\r", {{"Line", "a*x+b", "a=1;b=2;"}}},
        {"CR LF ends", "Line\r\ny = a * x + b\r\na=1;b=2;\r\n", {{"Line", "a*x+b", "a=1;b=2;"}}},
        {"no last line end", "Line\na*x\na=1;", {{"Line", "a*x", "a=1;"}}},
        {"comments cut and comment lines skipped",
         "// a library\nLine // the name\n  // only a comment\na*x//slope only\na=1; // start\n",
         {{"Line", "a*x", "a=1;"}}},
        {"tab and space lines skipped, tabs trimmed", "\t \t\n\tLine\t\n \n a*x \n\ta=1;\n",
         {{"Line", "a*x", "a=1;"}}},
        {"seven lines give two functions", "A\na*x\na=1;\nB\nb*x\nb=2;\nC\n", {{"A", "a*x", "a=1;"}, {"B", "b*x", "b=2;"}}},
        {"an equation with y drops its triple", "Bad\ny*a\na=1;\nGood\na\na=1;\n", {{"Good", "a", "a=1;"}}},
        {"an unknown name drops its triple", "Bad\nq1*x\na=1;\nGood\na\na=1;\n", {{"Good", "a", "a=1;"}}},
        {"an empty equation after its left-hand side", "Bad\ny =  \na=1;\nGood\na\na=1;\n", {{"Good", "a", "a=1;"}}},
        {"a line over 500 characters drops only its own triple",
         "A\na*x\na=1;\n" + longName + "\nb*x\nb=1;\nC\nc*x\nc=1;\n", {{"A", "a*x", "a=1;"}, {"C", "c*x", "c=1;"}}},
        {"a 600-byte line does not end the file", longComment + "\nA\na*x\na=1;\n", {{"A", "a*x", "a=1;"}}},
        {"a 600-byte equation is refused", "Long\n" + longEquation + "\na=1;\nB\nb\nb=1;\n", {{"B", "b", "b=1;"}}},
        {"names may repeat", "Same\na\na=1;\nSame\nb\nb=1;\n", {{"Same", "a", "a=1;"}, {"Same", "b", "b=1;"}}},
    };
    for (const Case& c : cases) {
        while (list.Howmany() > 0) DeleteLibraryFunction(&list, 0);
        // The reader appends, so without the clearing above each case would also see the functions
        // of the one before.
        ReadText(c.text);
        EXPECT_EQ(Entries(), c.expected) << c.what;
    }
}

TEST_F(RegressionLibraryTest, ReadingAFileTwiceAppendsItsFunctionsAgain)
{
    EXPECT_EQ(ReadText("A\na*x\na=1;\nB\nb*x\nb=1;\n"), 2);
    // The result counts what this call added, not the list's total, which is 4 by now.
    EXPECT_EQ(ReadText("A\na*x\na=1;\nB\nb*x\nb=1;\n"), 2);
    ASSERT_EQ(list.Howmany(), 4);
    EXPECT_STREQ(list.GetPointerToTextAbsolutePos(2), "A");
    EXPECT_STREQ(list.GetPointerToTextAbsolutePos(3), "B");

    FSSpec missing;
    FSPathMakeFSSpec(PathOf("missing.txt").c_str(), &missing);
    // A file that cannot be opened gives -1, distinct from a count, and leaves the list as it was.
    EXPECT_EQ(ReadRegressionLibraryFile(&missing, &list), -1);
    EXPECT_EQ(list.Howmany(), 4);
}

TEST_F(RegressionLibraryTest, TheEquationCheckStripsTheCallersTextAndCompiles)
{
    // The check edits its argument in place, so it needs a writable array: the left-hand side and
    // the spaces go.
    char equation[64] = "y = a * exp(b * x)";
    EXPECT_EQ(TestThisCurrentFunction(equation, nullptr, nullptr), 1);
    EXPECT_STREQ(equation, "a*exp(b*x)");
    char empty[4] = "";
    EXPECT_EQ(TestThisCurrentFunction(empty, nullptr, nullptr), 0);
    char bad[16] = "f = a*y";
    EXPECT_EQ(TestThisCurrentFunction(bad, nullptr, nullptr), 0);
    // The text is stripped even when the equation is refused.
    EXPECT_STREQ(bad, "a*y");
}

TEST_F(RegressionLibraryTest, RecordsRefuseTextsLongerThanTheirFieldsAndAreZeroFilled)
{
    // With its terminator, a 511-character equation takes 512 bytes; one more character gives null
    // instead of a cut text.
    const std::string fits(511, 'a'), over(512, 'a');
    LibraryFunctionForCurveFits* r = NewLibraryFunction(fits.c_str(), std::string(255, 'p').c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r->equation), fits);
    delete r;
    EXPECT_EQ(NewLibraryFunction(over.c_str(), "a=1;"), nullptr);
    EXPECT_EQ(NewLibraryFunction("a", std::string(256, 'p').c_str()), nullptr);
    r = NewLibraryFunction("a*x", "a=1;");
    ASSERT_NE(r, nullptr);
    // The text a*x fills bytes 0 to 2, so the zeros are checked from its terminator at 3; a=1;
    // likewise from 4.
    for (size_t i = 3; i < sizeof r->equation; ++i) ASSERT_EQ(r->equation[i], 0) << i;
    for (size_t i = 4; i < sizeof r->parameters; ++i) ASSERT_EQ(r->parameters[i], 0) << i;
    delete r;
}

TEST_F(RegressionLibraryTest, TheShippedLibraryLoadsAndEveryFunctionCompilesWithItsStartValues)
{
    ASSERT_FALSE(BundleRegressionLibraryPath().empty());
    const long added = LoadUpTheDefaultLibraryFromResources(&list);
    EXPECT_GE(added, 10);
    ASSERT_EQ(list.Howmany(), added);
    for (const LibraryEntry& e : Entries()) {
        // The entry is const and the check strips its text, so it works on a copy.
        std::string equation = e.equation;
        EXPECT_EQ(TestThisCurrentFunction(equation), 1) << e.name;
        EXPECT_NE(e.parameters.find('='), std::string::npos) << e.name;
        EXPECT_EQ(e.parameters.back(), ';') << e.name;
    }
}

}  // namespace
