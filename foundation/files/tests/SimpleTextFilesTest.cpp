/*
 * Tests three small text file objects: a writer that replaces a file, an appender that adds to it,
 * and a reader that takes numbers, words or whole lines. Their constructors open the file and
 * report through ok, and an object whose file did not open can still be called but fails. Written
 * text is checked only after the object's block has ended.
 */
#include "foundation/files/SimpleTextFiles.h"

#include "foundation/files/tests/FilesTestSupport.h"
#include "foundation/numeric/UndefinedValue.h"

#include <string>
#include <vector>

namespace {

using SimpleTextFilesTest = FilesTest;

TEST_F(SimpleTextFilesTest, WriterAndAppender)
{
    std::string path = Make("dump.txt", "old contents");
    int ok = 0;
    {
        // The inner block destroys the writer before Read looks at the file, so no text is still
        // held back in it.
        SimpleASCIIFileWriteobject writer(path.c_str(), &ok);
        ASSERT_EQ(ok, 1);
        // The text is written as it stands; percent signs do not act as a format.
        EXPECT_EQ(writer.WriteString("100% %s"), 1);
        EXPECT_EQ(writer.WriteString(""), 0);
        EXPECT_EQ(writer.WriteCR(), 1);
        EXPECT_EQ(writer.WriteDFP(2.5), 1);
        EXPECT_EQ(writer.WriteDFP(UNDEFINED_VALUE), 0); // nothing, not even the blank
        // Each number written is followed by one blank, which is why "more" later joins on without
        // a separator of its own.
        EXPECT_EQ(writer.WriteDFP(-1e-7), 1);
    }
    EXPECT_EQ(Read(path), "100% %s\n2.5 -1e-07 ");
    {
        SimpleASCIIFileAppendobject appender(path.c_str(), &ok);
        ASSERT_EQ(ok, 1);
        EXPECT_EQ(appender.WriteString("more"), 1);
        EXPECT_EQ(appender.WriteCR(), 1);
    }
    EXPECT_EQ(Read(path), "100% %s\n2.5 -1e-07 more\n");
    {
        SimpleASCIIFileAppendobject created(PathOf("new.txt").c_str(), &ok);
        ASSERT_EQ(ok, 1);
    }
    EXPECT_TRUE(Exists(PathOf("new.txt")));
    SimpleASCIIFileWriteobject refused(PathOf("no/such/folder.txt").c_str(), &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(refused.WriteString("x"), 0);
}

TEST_F(SimpleTextFilesTest, ReaderNumbersAndWords)
{
    int ok = 0;
    SimpleASCIIFileReadobject reader(Make("in.txt", "1.5 abc  averyveryverylongword\n").c_str(), &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(reader.ReadDFP(), 1.5);
    // The failed number read leaves abc in place for the ReadLine below.
    EXPECT_EQ(reader.ReadDFP(), UNDEFINED_VALUE);
    char word[8];
    ASSERT_EQ(reader.ReadLine(word, sizeof word), 1);
    EXPECT_STREQ(word, "abc");
    // A word longer than the buffer comes in parts.
    std::string parts;
    while (reader.ReadLine(word, sizeof word)) parts += std::string(word) + "|";
    // A buffer of 8 holds 7 characters and the null, so the 21 letters come as three parts of 7.
    EXPECT_EQ(parts, "averyve|ryveryl|ongword|");
    EXPECT_STREQ(word, "");

    SimpleASCIIFileReadobject missing(PathOf("missing.txt").c_str(), &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(missing.ReadDFP(), UNDEFINED_VALUE);
}

// LF, CR and CR LF all arrive as one \n. The result is 1 for a line that is complete or ended by
// the end of the file, and 0 for one cut short or when nothing is left.
TEST_F(SimpleTextFilesTest, ReadLineNew)
{
    struct Step {
        int result;
        const char* line;
    };
    struct Case {
        const char* bytes;
        // The size includes the null: with 5, abcdef gives abcd and result 0, and the next call
        // continues with ef. It must not exceed the 16 characters of the buffer below.
        long n;
        std::vector<Step> steps;
    } cases[] = {
        {"abc\rdef", 6, {{1, "abc\n"}, {1, "def"}, {0, ""}}},
        {"abcdef\n", 5, {{0, "abcd"}, {1, "ef\n"}, {0, ""}}},
        {"ab\r\ncd\r\n", 10, {{1, "ab\n"}, {1, "cd\n"}, {0, ""}}},
        {"abcd", 5, {{1, "abcd"}, {0, ""}}},
        {"", 5, {{0, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        int ok = 0;
        SimpleASCIIFileReadobject reader(Make("lines.txt", c.bytes).c_str(), &ok);
        ASSERT_EQ(ok, 1);
        for (const Step& s : c.steps) {
            // Filled beforehand to show that a call at the end of the file empties the buffer.
            char line[16] = "garbage";
            EXPECT_EQ(reader.ReadLineNew(line, c.n), s.result);
            EXPECT_STREQ(line, s.line);
        }
    }
    int ok = 0;
    SimpleASCIIFileReadobject reader(Make("raw.txt", "a\r\nb").c_str(), &ok);
    char line[8];
    // This call stops after a CR or an LF and keeps it, so a CR LF pair takes two calls.
    ASSERT_NE(reader.fgetsUNIXMAC(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "a\r");
    ASSERT_NE(reader.fgetsUNIXMAC(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "\n");
    ASSERT_NE(reader.fgetsUNIXMAC(line, sizeof line), nullptr);
    EXPECT_STREQ(line, "b");
    EXPECT_EQ(reader.fgetsUNIXMAC(line, sizeof line), nullptr);
}

} // namespace
