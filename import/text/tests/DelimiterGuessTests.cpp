// The delimiters the delimited import starts with: the remembered ones where they split the
// file's first line, else the one the line shows, the comma for a file named .csv.
#include "import/text/DelimiterGuess.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

namespace {

constexpr DelimiterStart kTabOnly{1, 0, 0, 0, 0};

bool SameStart(const DelimiterStart& a, const DelimiterStart& b)
{
    return a.tab == b.tab && a.comma == b.comma && a.semicolon == b.semicolon && a.space == b.space &&
           a.other == b.other;
}

} // namespace

TEST(DelimiterGuessTest, TheFirstLineChoosesWhereTheRememberedDelimitersDoNotSplitIt)
{
    struct Case {
        const char* line;
        const char* name;
        DelimiterStart remembered;
        char other;
        DelimiterStart expected;
    } cases[] = {
        {"X,Y,Z", "/data/sample.csv", kTabOnly, 0, {0, 1, 0, 0, 0}},
        {"X,Y,Z", "/data/SAMPLE.CSV", kTabOnly, 0, {0, 1, 0, 0, 0}},
        {"X,Y,Z", "/data/sample.txt", kTabOnly, 0, {0, 1, 0, 0, 0}},
        {"X;Y;Z", "/data/sample.csv", kTabOnly, 0, {0, 0, 1, 0, 0}},
        {"a;b;c,d", "/data/sample.txt", kTabOnly, 0, {0, 0, 1, 0, 0}},
        {"a,b;c", "/data/sample.csv", kTabOnly, 0, {0, 1, 0, 0, 0}},   // a tie: the comma of a .csv
        {"\"a,b\";c", "/data/sample.txt", kTabOnly, 0, {0, 0, 1, 0, 0}}, // quoted commas are text
        {"Only", "/data/one.csv", kTabOnly, 0, {0, 1, 0, 0, 0}},         // one column, still a .csv
        {"Only", "/data/one.txt", kTabOnly, 0, kTabOnly},
        {"", "/data/empty.txt", kTabOnly, 0, kTabOnly},
        // What was remembered stays where it splits the line.
        {"X\tY,Z", "/data/sample.csv", kTabOnly, 0, kTabOnly},
        {"a b c", "/data/s.txt", {0, 0, 0, 1, 0}, 0, {0, 0, 0, 1, 0}},
        {"a|b|c", "/data/s.csv", {0, 0, 0, 0, 1}, '|', {0, 0, 0, 0, 1}},
        {"a|b,c", "/data/s.txt", {0, 0, 0, 0, 1}, 0, {0, 1, 0, 0, 0}}, // no other character typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " in " + c.name);
        const DelimiterStart got = DelimitersForTheFile(c.line, c.name, c.remembered, c.other);
        EXPECT_TRUE(SameStart(got, c.expected)) << got.tab << got.comma << got.semicolon << got.space << got.other;
    }
}

class DelimiterFirstLineTest : public ScratchFolderTest {};

TEST_F(DelimiterFirstLineTest, TheFirstLineEndsAtEitherLineEnd)
{
    EXPECT_EQ(FirstLineOfTheFile(Make("lf.csv", "a,b\n1,2\n").c_str()), "a,b");
    EXPECT_EQ(FirstLineOfTheFile(Make("cr.csv", "a;b\r1;2\r").c_str()), "a;b");
    EXPECT_EQ(FirstLineOfTheFile(Make("none.csv", "a,b").c_str()), "a,b");
    const std::string longLine(10000, 'x');
    EXPECT_EQ(FirstLineOfTheFile(Make("long.csv", longLine + ",y\n").c_str()), longLine + ",y");
    EXPECT_EQ(FirstLineOfTheFile(PathOf("missing.csv").c_str()), "");
    EXPECT_EQ(FirstLineOfTheFile(nullptr), "");
}
