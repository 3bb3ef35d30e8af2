#include "tests/support/ScratchFolderTest.h"
#include "foundation/log/ErrorLog.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/core/System.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each test gets its own Preferences folder, so no test sees another's log.
class ErrorLogTest : public ScratchFolderTest {
protected:
    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        std::string all = ReadLog(), line;
        std::istringstream in(all);
        while (std::getline(in, line)) lines.push_back(line);
        return lines;
    }
    void WriteLog(const std::string& bytes) const
    {
        ASSERT_EQ(mkdir((root_ + "/config").c_str(), 0755), 0);
        ASSERT_EQ(mkdir((root_ + "/config/Brennix").c_str(), 0755), 0);
        std::ofstream(LogPath(), std::ios::binary) << bytes;
    }
};

TEST_F(ErrorLogTest, FirstMessageMakesFolderAndFileAndWritesDateAndMessageLines)
{
    EXPECT_EQ(SendCharMessage("first fault"), 0);
    SendCharMessage("");
    EXPECT_EQ(GetErrorLogFilePath(), LogPath());
    std::string log = ReadLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), '\n');
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(':'), std::string::npos); // the time with seconds
    EXPECT_EQ(lines[1], "first fault");
    EXPECT_EQ(lines[3], ""); // an empty message still has its line
    struct stat st;
    ASSERT_EQ(stat(LogPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(stat((root_ + "/config/Brennix").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
}

TEST_F(ErrorLogTest, MessageLinesOfEveryForm)
{
    TheGlobalApplicationFlags->decimalSeparator = ',';
    SendCharMessage("x", 42);
    SendCharMessage("x", 1.5, UNDEFINED_VALUE);
    SendCharMessage("x", 3L, 4);
    SendCharMessage("x", 1, 2, 3, 4);
    SendCharMessage("x", 1, 2, 0.25);
    SendValueMessage(2.5);
    SendErrorMessage(7, "bad");
    SendCharMessage("a\nforged\r\nentry");
    SendCharMessagePlain("plain");
    TheGlobalApplicationFlags->decimalSeparator = '.';
    std::vector<std::string> lines = LogLines();
    std::vector<std::string> expected = {"x Status Code: 42", "x 1,5 ", "x 3 4", "x 1 2 3 4", "x 1 2 0,25",
                                         "2,5", "bad ID: 7", "a forged  entry"};
    ASSERT_EQ(lines.size(), expected.size() * 2 + 1);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[2 * i + 1], expected[i]) << i;
    EXPECT_EQ(lines.back(), "plain"); // no date line before it
}

// Entries of one second share their date line's text, but only while the local time they
// read is the same: a time zone changed between two entries shows in the second.
TEST_F(ErrorLogTest, TheDateLineFollowsTheLocalTimeBetweenEntriesOfOneSecond)
{
    const char* old = std::getenv("TZ");
    const std::string kept = old ? old : "";
    auto hourOf = [](const std::string& dateLine) {
        // "Tue, Jan 5, 2027 03:29:08": the hour is the field before the last two colons.
        const size_t colon = dateLine.rfind(':', dateLine.rfind(':') - 1);
        return std::stoi(dateLine.substr(colon - 2, 2));
    };
    setenv("TZ", "UTC0", 1);
    tzset();
    SendCharMessage("in UTC");
    setenv("TZ", "FIVE-5", 1); // five hours east
    tzset();
    SendCharMessage("five hours east");
    if (old)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "in UTC");
    // Five hours on, or six when the two entries straddle the turn of an hour.
    const int apart = (hourOf(lines[2]) - hourOf(lines[0]) + 24) % 24;
    EXPECT_TRUE(apart == 5 || apart == 6) << lines[0] << " / " << lines[2];
}

TEST_F(ErrorLogTest, JoinedTextsAreCutTo511Bytes)
{
    std::string a(400, 'a'), b(400, 'b');
    SendCharMessage(a.c_str(), b.c_str());
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], (a + b).substr(0, 511));
}

TEST_F(ErrorLogTest, StartUpCheckCreatesAndTrims)
{
    struct Case {
        const char* name;
        std::string contents; // empty: no log file at all
        bool expectEmptied;
        int expectCreated;
    };
    std::string thousand, thousandAndOne;
    for (int i = 0; i < 1000; ++i) thousand += "line\n";
    thousandAndOne = thousand + "one more\n";
    // A long second line must not stop the count: 1001 lines with long ones in them.
    std::string longLines = "first\n" + std::string(600, 'L') + "\n";
    for (int i = 0; i < 999; ++i) longLines += std::string(i % 2 ? 700 : 3, 'q') + "\n";
    std::string crlf;
    for (int i = 0; i < 1000; ++i) crlf += "line\r\n"; // 1000 lines, not 2000
    std::vector<Case> cases = {
        {"missing", "", false, 1},
        {"1000 lines", thousand, false, 0},
        {"1001 lines", thousandAndOne, true, 0},
        {"1001 lines with long ones", longLines, true, 0},
        {"1000 CR LF lines", crlf, false, 0},
        {"1001 lines without final end", thousand + "tail", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (!c.contents.empty()) WriteLog(c.contents);
        int created = -1;
        BeSureTheBrennixDirectoryAndErrorLogFileIsPresentInUsersPreferenceFolderEmptyLogIfLargerThen1000(&created);
        EXPECT_EQ(created, c.expectCreated);
        std::string after = ReadLog();
        EXPECT_EQ(after, c.expectEmptied ? std::string() : c.contents);
        struct stat st;
        ASSERT_EQ(stat(LogPath().c_str(), &st), 0);
    }
}

TEST_F(ErrorLogTest, TheLogFollowsItsFileWhenRemovedRenamedOrReplacedAndStaysUnderAMebibyte)
{
    SendCharMessage("first");
    ASSERT_EQ(unlink(LogPath().c_str()), 0);
    SendCharMessage("second");
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "second");
    // Another file renamed over the log gets the next entry.
    std::ofstream(LogPath() + ".new") << "kept\n";
    ASSERT_EQ(rename((LogPath() + ".new").c_str(), LogPath().c_str()), 0);
    SendCharMessage("third");
    lines = LogLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "kept");
    EXPECT_EQ(lines[2], "third");
    // A log renamed away keeps what it holds; the next entry starts a log at the name.
    ASSERT_EQ(rename(LogPath().c_str(), (LogPath() + ".old").c_str()), 0);
    SendCharMessage("after the rename");
    lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "after the rename");
    // A log grown past a mebibyte is emptied before the next entry, so a flood of entries
    // never holds much more.
    std::ofstream(LogPath(), std::ios::binary | std::ios::app) << std::string(1 << 20, 'x') << "\n";
    SendCharMessage("fourth");
    lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "fourth");
    const std::string entry(400, 'y');
    struct stat st;
    for (int i = 0; i < 6000; ++i) {
        SendCharMessage(entry.c_str());
        ASSERT_EQ(stat(LogPath().c_str(), &st), 0);
        ASSERT_LE(st.st_size, (1 << 20) + 1024) << i;
    }
}

TEST_F(ErrorLogTest, PlatformFaultsReachTheLogThroughTheHook)
{
    InstallErrorLogAsPlatformLogHook();
    PlatformLog("platform fault");
    PlatformSetLogHook(nullptr);
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "platform fault");
}

TEST_F(ErrorLogTest, UnavailablePreferencesFolderMakesLoggingANoOp)
{
    std::string blocker = root_ + "/file";
    std::ofstream(blocker) << "x";
    setenv("XDG_CONFIG_HOME", (blocker + "/config").c_str(), 1);
    EXPECT_EQ(SendCharMessage("lost"), 0);
    int created = -1;
    BeSureTheBrennixDirectoryAndErrorLogFileIsPresentInUsersPreferenceFolderEmptyLogIfLargerThen1000(&created);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(GetBrennixFolderPath(), "");
}

} // namespace
