// The web log scanner: which files are logs, which lines are kept, how a kept line splits
// into the result's columns (positions past the line leave columns empty), and the run
// from the command: the search string dialog, the walk of nested folders, and the end at
// the worksheet window that cannot be made yet.
#include "app/extras/WebLogLines.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/commands/Commands.h"
#include "app/main/Startup.h"
#include "foundation/collections/PointerList.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

TEST(WebLogLines, OnlyLowerCaseDotLogNamesLongerThanTheSuffixAreLogs)
{
    EXPECT_TRUE(IsWebLogFileName("access.log"));
    EXPECT_TRUE(IsWebLogFileName("a.log"));
    EXPECT_FALSE(IsWebLogFileName(".log"));
    EXPECT_FALSE(IsWebLogFileName("access.LOG"));
    EXPECT_FALSE(IsWebLogFileName("access.log.gz"));
}

TEST(WebLogLines, AKeptLineSplitsIntoItsColumns)
{
    struct Case {
        const char* line;
        const char* event;
        const char* file;
        const char* ip;
        const char* fixed;
    };
    // "GET" ends at e; the character after it is skipped, the file runs from e + 2 to the
    // first space b; the address from b + 8 to the next space at or after b + 9.
    const Case cases[] = {
        {"2024-01-02 10:11:12 GET=/index.html 1234567192.168.1.20 x", "2024-01-02 10:11:12 ", "/index.html",
         "192.168.1.20", "192.168.001.020"},
        {"2024-01-02 10:11:12 GET=/a 12345671.2.3.4 tail", "2024-01-02 10:11:12 ", "/a", "1.2.3.4", "001.002.003.004"},
        {"2024-01-02 10:11:12 GET=/a 1234567host.example.org end", "2024-01-02 10:11:12 ", "/a", "host.example.org", ""},
        {"2024-01-02 10:11:12 GET=/a 12345671..2.3 end", "2024-01-02 10:11:12 ", "/a", "1..2.3", ""},
        // The line ends right after the search string: no space, every other column empty.
        {"2024-01-02 10:11:12 GET", "2024-01-02 10:11:12 ", "", "", ""},
        // A space right after the search string ends an empty file name there.
        {"2024-01-02 10:11:12 GET /a 1234567x y", "2024-01-02 10:11:12 ", "", "567x", ""},
        // The address field would start past the line's end.
        {"2024-01-02 10:11:12 GET=/a 12", "2024-01-02 10:11:12 ", "/a", "", ""},
        // No space after the address.
        {"2024-01-02 10:11:12 GET=/a 12345671.2.3.4", "2024-01-02 10:11:12 ", "/a", "", ""},
    };
    for (const Case& c : cases) {
        WebLogRow row = SplitWebLogLine(c.line, "GET");
        EXPECT_EQ(row.event, c.event) << c.line;
        EXPECT_EQ(row.file, c.file) << c.line;
        EXPECT_EQ(row.ip, c.ip) << c.line;
        EXPECT_EQ(row.ipFixed, c.fixed) << c.line;
        EXPECT_EQ(row.hasNumbers, c.fixed[0] != 0) << c.line;
    }
    WebLogRow row = SplitWebLogLine("2024-01-02 10:11:12 GET=/a 12345671.2.3.4 tail", "GET");
    EXPECT_EQ(row.ipPart[0], 1);
    EXPECT_EQ(row.ipPart[1], 2);
    EXPECT_EQ(row.ipPart[2], 3);
    EXPECT_EQ(row.ipPart[3], 4);
}

namespace {

const char kSearchDialogRecords[] =
    "dialog 3018 class movable-modal \"Name\" rect 0 0 112 340 hidden default 1 cancel 2\n"
    "item 1 button \"OK\" rect 78 254 98 324\n"
    "item 2 button \"Cancel\" rect 78 168 98 238\n"
    "item 3 static \"Name:\" rect 16 16 34 324 font 1\n"
    "item 4 edit \"\" rect 40 18 58 322\n"
    "end\n";

class WebLogScanner : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ResetPlatformForTest();
        ClearModalScripts();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        app = TheGlobalApplicationClass;
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
        ResetPlatformForTest();
        ScratchFolderTest::TearDown();
    }
    long KeptLines() { return app->GetTheWebLogLines() ? app->GetTheWebLogLines()->Howmany() : -1; }
    GlobalApplicationClass* app = nullptr;
};

} // namespace

TEST_F(WebLogScanner, ShortLinesAreNeverKept)
{
    const std::string path = Make("one.log", "GET 12345678\n"          // 12 characters
                                             "GET 123456789\n"         // 13
                                             "no search string here\n"
                                             "2024 GET /a 1234567h x");  // no final line end
    FSSpec spec = {};
    FSPathMakeFSSpec(path.c_str(), &spec);
    app->SetTheWebLogSearchString("GET");
    app->ScanWebLogFile(nullptr, &spec, nullptr);
    ASSERT_EQ(KeptLines(), 2);
    EXPECT_STREQ(static_cast<char*>(app->GetTheWebLogLines()->GetItem(0)), "GET 123456789");
    app->ForgetTheWebLogLines();
}

TEST_F(WebLogScanner, TheCommandAsksAndReadsNestedLogFoldersAndEndsWithoutAWindow)
{
    ScopedResourceFolder resources("/tmp/quorel-weblog-XXXXXX", "dialogs.rsrc", kSearchDialogRecords);
    FSSpec root = {};
    ASSERT_EQ(GetAplicationResourceFSSpecFromBundle(&root), noErr);
    const std::string logs = std::string(root.path) + "/WebLogs";
    ASSERT_EQ(mkdir(logs.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((logs + "/deeper").c_str(), 0700), 0);
    const std::string kept = "2024-01-02 10:11:12 GET /a 12345671.2.3.4 x\n";
    std::ofstream(logs + "/a.log") << kept << "2024-01-02 10:11:12 POST /b\n";
    std::ofstream(logs + "/deeper/b.log") << kept << kept;
    std::ofstream(logs + "/c.LOG") << kept;
    std::ofstream(logs + "/.log") << kept;

    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "GET"}, {ModalDialogStep::kClick, 1, ""}});
    EXPECT_TRUE(DoHandleKBCommandNew('AnWl'));
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "Search String");
    EXPECT_STREQ(app->GetTheWebLogSearchString(), "GET");
    // This bundle holds no worksheet window resource, so the result window cannot be made:
    // the kept lines wait for the next run.
    EXPECT_EQ(KeptLines(), 3);

    // Cancel ends the tool with nothing read.
    ScriptModalDialog({{ModalDialogStep::kClick, 2, ""}});
    EXPECT_EQ(app->DoWebLog(), 0);
    EXPECT_EQ(KeptLines(), 3);
    app->ForgetTheWebLogLines();

    for (const char* name : {"/a.log", "/deeper/b.log", "/c.LOG", "/.log"}) unlink((logs + name).c_str());
    rmdir((logs + "/deeper").c_str());
    rmdir(logs.c_str());
}
