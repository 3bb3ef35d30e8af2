/*
 * Checks how pattern definition text becomes entries of a repository, and what that repository
 * holds after a failed read. Most tests pass text through ReadText, which writes it to a scratch
 * file and reads it into a new repository; they then compare the result, the repository and the
 * log. A result of 0 does not imply an empty repository, because patterns completed before an
 * error stay in it, so result and count are tested separately. The last test loads the shipped
 * definitions instead and compares them with the tile resources.
 */
#include "graphics/patterns/QuartzPatternDefinitions.h"

#include "platform/draw/QuickDraw.h"
#include "platform/files/Bundle.h"
#include "platform/resources/Resources.h"
#include "tests/support/ScratchFolderTest.h"

#include <string>
#include <vector>

namespace {

// Owns one repository at a time. The pointer is null until ReadText or the test itself creates
// one, and TearDown frees it whichever way it was made.
class PatternFileTest : public ScratchFolderTest {
protected:
    // Reads text as a pattern file; the repository keeps what was installed.
    int ReadText(const std::string& text) {
        // A fresh repository is needed for each text: once a case had installed a pattern, the
        // next read into the same repository would return 0 without looking at the file.
        delete repository;
        repository = new CGpatternDefinitionRepository();
        return ReadQuartzPatternDefinitionFile(repository, Make("defs", text).c_str());
    }
    void TearDown() override {
        delete repository;
        ScratchFolderTest::TearDown();
    }
    // Gives null both for a pattern index without a definition and for an element index at or past
    // elementCount.
    CGpatternElement* Element(int pattern, int element) {
        CGpatternDefinition* d = repository->GetDefinition(pattern);
        return d && element < d->elementCount ? d->elements[element] : nullptr;
    }
    CGpatternDefinitionRepository* repository = nullptr;
};

// The last entry gets a newline too, so results can be joined with + and the next pattern still
// starts on its own line.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* l : lines) text += std::string(l) + "\n";
    return text;
}

const std::string kDiagonal =
    Lines({"Pattern", "{", "CellDimensions", "{", "8 8", "}", "LineThickness", "{", "1.5", "}", "PolyLine", "{", "0 0", "1 1", "}", "}"});

TEST_F(PatternFileTest, SixteenLineExample) {
    // The ASSERT forms end the test here on a mismatch, before the definition and its element are
    // dereferenced below.
    ASSERT_EQ(ReadText(kDiagonal), 1);
    ASSERT_EQ(repository->count, 1);
    CGpatternDefinition* d = repository->GetDefinition(0);
    EXPECT_EQ(d->cellWidth, 8.0f);
    EXPECT_EQ(d->cellHeight, 8.0f);
    ASSERT_EQ(d->elementCount, 1);
    CGpatternElement* e = d->elements[0];
    EXPECT_EQ(e->kind, kPatternElementPolyLine);
    EXPECT_EQ(e->lineThickness, 1.5f);
    // The text names no cap, join or background, so these four values are the defaults: cap 1,
    // join 1 and a background whose fourth component is 0.
    EXPECT_EQ(e->lineCap, 1);
    EXPECT_EQ(e->lineJoin, 1);
    EXPECT_EQ(e->background[0], 1.0f);
    EXPECT_EQ(e->background[3], 0.0f);
    ASSERT_EQ(e->points->numberOfPoints, 2);
    EXPECT_EQ(e->points->xVector[1], 1.0);
    // Valid indexes run from 0 to count - 1. With one pattern installed, 1 and -1 lie just outside
    // on either side.
    EXPECT_EQ(repository->GetDefinition(1), nullptr);
    EXPECT_EQ(repository->GetDefinition(-1), nullptr);
    EXPECT_EQ(TakeLog(), "");
    // A filled repository is not read again.
    EXPECT_EQ(ReadQuartzPatternDefinitionFile(repository, PathOf("defs").c_str()), 0);
    EXPECT_EQ(ReadQuartzPatternDefinitionFile(nullptr, PathOf("defs").c_str()), 0);
}

// Each text must give 0, log its status code and keep only the patterns closed before the error.
// The "line too long" text has a good pattern on both sides of the bad line and keeps 1, which
// shows that nothing after the error is read.
TEST_F(PatternFileTest, ErrorsStopTheReadingAndKeepEarlierPatterns) {
    const std::string good = kDiagonal;
    struct Case {
        const char* what;
        std::string text;
        int code;
        int kept;
    } cases[] = {
        {"pattern not opened", good + Lines({"Pattern", "PolyLine"}), 1, 1},
        {"item not opened", Lines({"Pattern", "{", "PolyLine", "0 0"}), 1, 0},
        {"not a keyword outside", Lines({"Patterns"}), 2, 0},
        {"Pattern with more text", Lines({"Pattern one"}), 2, 0},
        {"Pattern inside a pattern", Lines({"Pattern", "{", "Pattern"}), 2, 0},
        {"block line where a keyword belongs", Lines({"Pattern", "{", "{"}), 2, 0},
        {"line too long", good + std::string(600, 'x') + "\n" + good, 3, 1},
        {"background of three numbers", Lines({"Pattern", "{", "PatternBackground", "{", "1 1 1", "}", "}"}), 10, 0},
        {"background too short", Lines({"Pattern", "{", "PatternBackground", "{", "1 1 1 ", "}", "}"}), 10, 0},
        {"polyline point of one number", Lines({"Pattern", "{", "PolyLine", "{", "0.5", "}", "}"}), 10, 0},
        {"thickness not a number", Lines({"Pattern", "{", "LineThickness", "{", "thick", "}", "}"}), 15, 0},
        {"negative thickness", Lines({"Pattern", "{", "LineThickness", "{", "-1", "}", "}"}), 15, 0},
        {"oval point not a number", Lines({"Pattern", "{", "Oval", "{", "0 x", "}", "}"}), 20, 0},
        {"absurd point", Lines({"Pattern", "{", "Polygon", "{", "0 1e300", "}", "}"}), 20, 0},
        {"cell of one number", Lines({"Pattern", "{", "CellDimensions", "{", "8", "}", "}"}), 78, 0},
        {"empty cell", Lines({"Pattern", "{", "CellDimensions", "{", "0 8", "}", "}"}), 78, 0},
        {"huge cell", Lines({"Pattern", "{", "CellDimensions", "{", "8 1e9", "}", "}"}), 78, 0},
        {"cap not a number", Lines({"Pattern", "{", "LineCap", "{", "round", "}", "}"}), 150, 0},
        {"join not a number", Lines({"Pattern", "{", "LineJoin", "{", "1 2", "}", "}"}), 150, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadText(c.text), 0) << c.what;
        EXPECT_EQ(repository->count, c.kept) << c.what;
        EXPECT_NE(TakeLog().find("Pattern Error:  Status Code: " + std::to_string(c.code)), std::string::npos) << c.what;
    }
}

TEST_F(PatternFileTest, OutOfMemoryCodes) {
    const std::string polyline = Lines({"Pattern", "{", "PolyLine", "{", "0 0", "}", "}"});
    const std::string oval = Lines({"Pattern", "{", "Oval", "{", "0 0", "1 1", "}", "}"});
    struct Case {
        const std::string* text;
        // The failing number counts allocations over the whole read, not per pattern: 6 is the
        // first one made for the second pattern, its point list.
        int failing, code;
    } cases[] = {
        // The first pattern takes allocations 1 to 5 (points, element, polygon, definition, its array).
        {&polyline, 6, 30},   // the point list of a polyline
        {&oval, 6, 40},       // the point list of an oval
        {&polyline, 7, 50},   // the element
        {&polyline, 8, 50},   // its polygon
        {&polyline, 9, 5},    // the definition
        {&polyline, 10, 5},   // its element array
        {&polyline, 11, 5},   // the repository's array: nothing installed
    };
    for (const Case& c : cases) {
        SetQuartzPatternReaderAllocationFailure(c.failing);
        EXPECT_EQ(ReadText(kDiagonal + *c.text), 0) << c.failing;
        // The setting is not part of the fixture, so it is put back before the checks and cannot
        // reach a later case or test.
        SetQuartzPatternReaderAllocationFailure(0);
        // Allocations 6 to 10 belong to the second pattern, so the first survives. Number 11 comes
        // after both patterns are built, and its failure loses both.
        EXPECT_EQ(repository->count, c.failing == 11 ? 0 : 1) << c.failing;
        EXPECT_NE(TakeLog().find("Status Code: " + std::to_string(c.code)), std::string::npos) << c.failing;
    }
}

TEST_F(PatternFileTest, MissingFileIsAFailure) {
    // Made by hand because ReadText would create the file. One repository serves all three reads;
    // it stays empty, so the zeros cannot come from the rule about filled repositories.
    repository = new CGpatternDefinitionRepository();
    EXPECT_EQ(ReadQuartzPatternDefinitionFile(repository, PathOf("no such file").c_str()), 0);
    EXPECT_EQ(ReadQuartzPatternDefinitionFile(repository, PathOf("no folder/defs").c_str()), 0);
    EXPECT_EQ(TakeLog(), "");
    // A folder in the file's place cannot be read: a failure with its code, not an empty set.
    ASSERT_EQ(mkdir(PathOf("folder").c_str(), 0755), 0);
    EXPECT_EQ(ReadQuartzPatternDefinitionFile(repository, PathOf("folder").c_str()), 0);
    EXPECT_EQ(repository->count, 0);
    EXPECT_NE(TakeLog().find("Status Code: 4"), std::string::npos);
}

TEST_F(PatternFileTest, LinesAndKeywords) {
    // Mixes the three line endings, keywords in different letter cases, comments, and text after
    // braces. The blank line ending in x has 504 characters and is passed over, while the
    // 600-character line in the error test ends the read with code 3.
    std::string text = "// a comment line\r\n"
                       "\tPATTERN  // trailing comment\r\n"
                       "{ opening text\r"
                       "linecap\n{\n2.4\n}\n"
                       "LineJoin\n{\n7\n}\n"
                       "patternbackground\n{\n2 -1 0.5 1\n}\n"
                       "CELLDIMENSIONS\n{\n1,000 12 // a comma is grouping\n}\n"
                       "PolyLine\n{\n0.5 0.5 // the point\n  //0.7 0.7\n" +
                       std::string(503, ' ') + "x\n"  // more than 500 characters: skipped
                       "}\n"
                       "Oval\n{\n}\n"
                       "LineCap\n"                     // pending without its block at the end
                       "} closing text\n"
                       "Pattern\n{\nLineThickness\n{\n3\n}\n}\n"  // properties only: dropped
                       "pattern\n{\nLineCap\n{\n1\n}\nNorthEastQuarterFilledOval\n{\n0 0\n1 1\n}\n}\n"
                       "Pattern\n{\nPolyLine\n{\n0 0\n";  // not closed: dropped
    // Of the four patterns in the text two are installed. Dropping the one with properties only
    // and the unclosed one is no error, so the result is still 1.
    ASSERT_EQ(ReadText(text), 1);
    ASSERT_EQ(repository->count, 2);
    CGpatternDefinition* first = repository->GetDefinition(0);
    EXPECT_EQ(first->cellWidth, 1000.0f);
    EXPECT_EQ(first->cellHeight, 12.0f);
    ASSERT_EQ(first->elementCount, 2);
    CGpatternElement* line = Element(0, 0);
    EXPECT_EQ(line->lineCap, 1);   // 2.4 rounds to 2: round
    EXPECT_EQ(line->lineJoin, 1);  // 7 leaves the join as it was
    // Components are limited to the range 0 to 1: the text's 2 -1 0.5 1 is stored as 1, 0, 0.5, 1.
    EXPECT_EQ(line->background[0], 1.0f);
    EXPECT_EQ(line->background[1], 0.0f);
    EXPECT_EQ(line->background[2], 0.5f);
    EXPECT_EQ(line->background[3], 1.0f);
    // Only 0.5 0.5 counts as a point; the line with 0.7 0.7 is a comment as a whole.
    ASSERT_EQ(line->points->numberOfPoints, 1);
    EXPECT_EQ(line->points->yVector[0], 0.5);
    EXPECT_EQ(Element(0, 1)->kind, kPatternElementOval);
    // An empty block still makes an element with a point list, just one without points.
    EXPECT_LE(Element(0, 1)->points->numberOfPoints, 0);
    // Settings start again at every pattern; the pending LineCap did not carry over.
    CGpatternElement* quarter = Element(1, 0);
    EXPECT_EQ(quarter->kind, kPatternElementNorthEastQuarterFilledOval);
    // Stored caps are one less than the number in the file: 1 gives 0 here, and 2 gave 1 in the
    // first pattern.
    EXPECT_EQ(quarter->lineCap, 0);
    EXPECT_EQ(quarter->lineThickness, 1.0f);
    EXPECT_EQ(quarter->background[0], 1.0f);
    // This pattern has no CellDimensions, so it gets the default width of 16 and not the 1000 of
    // the first.
    EXPECT_EQ(repository->GetDefinition(1)->cellWidth, 16.0f);
    EXPECT_EQ(TakeLog(), "");
}

// A valid fourth pattern follows the bad keyword; a count of 3 would mean that reading went on
// past the error.
TEST_F(PatternFileTest, ErrorInTheThirdPatternLeavesTwo) {
    ASSERT_EQ(ReadText(kDiagonal + kDiagonal + Lines({"Pattern", "{", "Bogus"}) + kDiagonal), 0);
    EXPECT_EQ(repository->count, 2);
}

// The shipped file: every pattern loads, and the QuickDraw tiles 992 onwards match it one
// for one with no gap.
TEST_F(PatternFileTest, ShippedPatternsAndTiles) {
    repository = new CGpatternDefinitionRepository();
    ASSERT_EQ(LoadTheQuartzPatternDefinitions(repository), 1);
    EXPECT_GE(repository->count, 24);
    EXPECT_EQ(TakeLog(), "");
    for (int n = 0; n < repository->count; ++n) {
        CGpatternDefinition* d = repository->GetDefinition(n);
        ASSERT_NE(d, nullptr);
        EXPECT_GT(d->elementCount, 0);
        for (int i = 0; i < d->elementCount; ++i) EXPECT_GE(d->elements[i]->points->numberOfPoints, 1) << n;
        // Pattern n pairs with tile 992 + n, so the order of the definitions in the file matters.
        PixPatHandle tile = GetPixPat((int16_t)(992 + n));
        EXPECT_NE(tile, nullptr) << "ppat " << 992 + n;
        // GetPixPat makes a new pattern on each call, which the caller must dispose of.
        if (tile) DisposePixPat(tile);
    }
    // The tiles must end where the patterns do: with 24 patterns the last tile is 1015, and 1016
    // must not exist.
    EXPECT_EQ(GetResourceFileEntry('ppat', (int16_t)(992 + repository->count)), nullptr);
    EXPECT_EQ(GetResourceFileEntry('ppat', 991), nullptr);
}

}  // namespace
