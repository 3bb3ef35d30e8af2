/*
 * Exercises objects that read, write and append plain text files and report success through an int
 * passed by address. A test names a file either by an FSSpec from SpecFor, inside the scratch
 * folder, or by a bare name that resolves to one folder under root_. Written text replaces the
 * target when the writer goes out of scope, so tests hold a writer in an inner block before
 * reading its result back.
 */
#include "tests/support/ScratchFolderTest.h"
#include "foundation/platform/PlainTextFiles.h"

#include "foundation/numeric/UndefinedValue.h"
#include "tests/support/StoppedSaves.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class PlainTextFilesTest : public ScratchFolderTest {
protected:
    // Copies root_/name with strcpy, so the joined path and its terminator must fit spec.path. The
    // temporary ofstream is destroyed at the end of its statement, which closes the file before a
    // caller opens it; binary mode keeps the \r and \n bytes as given.
    FSSpec SpecFor(const std::string& name, const std::string& contents, bool create = true) const
    {
        FSSpec spec{};
        std::string path = root_ + "/" + name;
        std::strcpy(spec.path, path.c_str());
        if (create) std::ofstream(path, std::ios::binary) << contents;
        return spec;
    }
};

TEST_F(PlainTextFilesTest, ReadLineNewEndsAndFit)
{
    struct Step {
        int result;
        const char* line;
    };
    // The size includes the terminator: with 5, "abcdef\n" gives "abcd" and 0, then "ef\n" and 1.
    // A result of 0 means a cut line or the end of the file, and the text tells which. A last line
    // without a line end still gives 1.
    struct Case {
        const char* contents;
        long size;
        Step steps[4];
    };
    const Case cases[] = {
        {"abc\rdef", 6, {{1, "abc\n"}, {1, "def"}, {0, ""}, {0, ""}}},
        {"abcdef\n", 5, {{0, "abcd"}, {1, "ef\n"}, {0, ""}, {0, ""}}},
        {"a\r\nb\r\n", 8, {{1, "a\n"}, {1, "b\n"}, {0, ""}, {0, ""}}}, // CR LF is one line end
        {"abcd\nabcde\n", 6, {{1, "abcd\n"}, {0, "abcde"}, {1, "\n"}, {0, ""}}},
        {"\r\r\n\n", 4, {{1, "\n"}, {1, "\n"}, {1, "\n"}, {0, ""}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        FSSpec spec = SpecFor("read" + std::to_string(n++), c.contents);
        int ok = 0;
        NewPlainASCIIFileReadobject reader(&spec, &ok);
        ASSERT_EQ(ok, 1);
        for (const Step& step : c.steps) {
            char buffer[16];
            // Leaves no zero byte behind, so the comparison holds only if the reader writes its
            // own terminator, even at the end of the file.
            std::memset(buffer, 'Z', sizeof buffer);
            EXPECT_EQ(reader.ReadLineNew(buffer, c.size), step.result);
            EXPECT_STREQ(buffer, step.line);
        }
    }
}

// The first reader drops line ends and passes over lines that hold only a comment. The second
// keeps the newline, and answers 1 for a cut line where ReadLineNew answers 0.
TEST_F(PlainTextFilesTest, CommentSkippingReaders)
{
    FSSpec spec = SpecFor("comments", "// heading\r\n \tab//comment\n//skipped\n  \n\t\n tail");
    int ok = 0;
    NewPlainASCIIFileReadobject reader(&spec, &ok);
    ASSERT_EQ(ok, 1);
    char buffer[64];
    EXPECT_EQ(reader.ReadLineNew_DoubleSlashAnywhereIsCommentToIgnore(buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(reader.ReadLineNew_DoubleSlashAnywhereIsCommentToIgnore(buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, " "); // two blanks give one; the tab-only line is skipped after it
    EXPECT_EQ(reader.ReadLineNew_DoubleSlashAnywhereIsCommentToIgnore(buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "tail");
    EXPECT_EQ(reader.ReadLineNew_DoubleSlashAnywhereIsCommentToIgnore(buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");

    FSSpec second = SpecFor("leading", "//x\nabcdefg\n//y\r\nz");
    NewPlainASCIIFileReadobject leading(&second, &ok);
    ASSERT_EQ(ok, 1);
    char small[6];
    EXPECT_EQ(leading.ReadLineNew_DoubleSlashLeadingIsCommentToIgnore(small, sizeof small), 1);
    EXPECT_STREQ(small, "abcde"); // cut; the rest comes next
    EXPECT_EQ(leading.ReadLineNew_DoubleSlashLeadingIsCommentToIgnore(small, sizeof small), 1);
    EXPECT_STREQ(small, "fg\n");
    EXPECT_EQ(leading.ReadLineNew_DoubleSlashLeadingIsCommentToIgnore(small, sizeof small), 1);
    EXPECT_STREQ(small, "z");
    EXPECT_EQ(leading.ReadLineNew_DoubleSlashLeadingIsCommentToIgnore(small, sizeof small), 0);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(leading.GetNextCharAsInt(), -1);
}

TEST_F(PlainTextFilesTest, WriterReplacesTheFileOnlyWhenClosed)
{
    FSSpec spec = SpecFor("out.txt", "old contents");
    {
        int ok = 0;
        NewPlainASCIIFileWriteobject writer(&spec, &ok);
        ASSERT_EQ(ok, 1);
        EXPECT_EQ(writer.WriteString("x"), 1);
        EXPECT_EQ(writer.WriteDFP(UNDEFINED_VALUE), 1);
        EXPECT_EQ(writer.WriteDFP(2.5), 1);
        EXPECT_EQ(writer.WriteCR(), 1);
        EXPECT_EQ(Read(spec.path), "old contents"); // still whole while writing
    }
    EXPECT_EQ(Read(spec.path), "x 2.5 \n");
    struct stat st;
    ASSERT_EQ(stat(spec.path, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    FSSpec missingFolder = SpecFor("no/such/file", "", false);
    // Starts at 1 so that the 0 below must come from the constructor. A writer that failed to open
    // still takes calls and answers 0.
    int ok = 1;
    NewPlainASCIIFileWriteobject failing(&missingFolder, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(failing.WriteString("x"), 0);
}

// Run as a child by the case below: begins a text file over QUOREL_TEST_SAVE_TARGET and
// never finishes it.
TEST(KilledTextSaves, ChildHelper)
{
    std::string target, report, kind;
    if (!StoppedSaveRequest(&target, &report, &kind)) GTEST_SKIP() << "run by KilledTextSaves";
    FSSpec spec{};
    std::strcpy(spec.path, target.c_str());
    int ok = 0;
    NewPlainASCIIFileWriteobject writer(&spec, &ok);
    if (!ok) return;
    // Puts 1 << 20 = 1,048,576 characters into the unfinished save. The writer has to stay in
    // scope during the next call, because its destructor would complete the save.
    writer.WriteString(std::string(1 << 20, 't').c_str());
    StandInsideTheSave(report);
}

// A text save killed half-way leaves its locked file of the one save pattern; the next text
// save of the file removes it and lands whole.
TEST_F(PlainTextFilesTest, ATextSaveAfterAKilledOneLeavesNothingBesideTheFile)
{
    FSSpec spec = SpecFor("out.txt", "old contents");
    // The string is the gtest suite and test name joined by a dot, so it must change if
    // ChildHelper is renamed.
    pid_t child = StartAStoppedSave("KilledTextSaves.ChildHelper", spec.path, PathOf("report"));
    ASSERT_GT(child, 0);
    ASSERT_TRUE(KillTheStoppedSave(child));
    // Without a leftover here, the empty list at the end would prove nothing about its removal.
    ASSERT_EQ(SaveDebrisBeside(root_, "out.txt").size(), 1u);
    EXPECT_EQ(Read(spec.path), "old contents");
    {
        int ok = 0;
        NewPlainASCIIFileWriteobject writer(&spec, &ok);
        ASSERT_EQ(ok, 1);
        EXPECT_EQ(writer.WriteString("new"), 1);
    }
    EXPECT_EQ(Read(spec.path), "new");
    EXPECT_TRUE(SaveDebrisBeside(root_, "out.txt").empty());
}

// Opening a missing name for reading creates an empty file and succeeds. At the end of the file
// ReadLine leaves the buffer alone, whereas ReadLineNew stores an empty string.
TEST_F(PlainTextFilesTest, FilesByNameLiveInTheMakersFolder)
{
    int ok = 0;
    {
        NewPlainASCIIFileReadobject reader("Tarno_fresh.txt", &ok);
        ASSERT_EQ(ok, 1);
        char line[512] = "unchanged";
        EXPECT_EQ(reader.ReadLine(line), 0);
        EXPECT_STREQ(line, "unchanged"); // written only when a line was read
    }
    std::string folder = root_ + "/config/Brennix/";
    struct stat st;
    ASSERT_EQ(stat((folder + "Quorel_fresh.txt").c_str(), &st), 0); // created, name mapped
    // Each pass destroys its appender, so the second must reopen the file and add to it, not
    // replace it.
    for (int i = 0; i < 2; ++i) {
        NewPlainASCIIFileAppendobject appender("notes.txt", &ok);
        ASSERT_EQ(ok, 1);
        EXPECT_EQ(appender.WriteString("line"), 1);
        EXPECT_EQ(appender.WriteCR(), 1);
    }
    EXPECT_EQ(Read(folder + "notes.txt"), "line\nline\n");
    {
        NewPlainASCIIFileWriteobject writer("written.txt", &ok);
        ASSERT_EQ(ok, 1);
        writer.WriteString("w");
    }
    EXPECT_EQ(Read(folder + "written.txt"), "w");
    // Seen from the Brennix folder, "../escape" would land in root_/config, which is why that
    // place is checked after the loop.
    for (const char* bad : {"../escape", "..", "a/b", "sub::x"}) {
        NewPlainASCIIFileAppendobject appender(bad, &ok);
        EXPECT_EQ(ok, 0) << bad;
        NewPlainASCIIFileReadobject reader(bad, &ok);
        EXPECT_EQ(ok, 0) << bad;
    }
    EXPECT_NE(stat((root_ + "/config/escape").c_str(), &st), 0);
}

} // namespace
