// The web log scanner: which files are logs, which lines are kept, how a kept line splits
// into the result's columns (positions past the line leave columns empty), and the run
// from the command: the search string dialog, the walk of nested folders, the filled
// "WebLogResult" worksheet, and the lines kept when no worksheet can be made.
#include "app/extras/WebLogLines.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/commands/Commands.h"
#include "app/main/Startup.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"
#include "worksheet/table/BXTableWindow.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/ScratchFolderTest.h"
#include "tests/support/SourceFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <dirent.h>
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

namespace {

// The bundle's "WebLogs" folder filled with the fixture logs (LF, CR LF and CR line ends,
// no final line end, one in a nested folder) and two files that are not logs.
class WebLogFolder {
public:
    explicit WebLogFolder(const std::string& resources) : logs_(resources + "/WebLogs")
    {
        const std::string fixtures = QuorelSourcePath("/app/extras/tests/fixtures/weblogs");
        mkdir(logs_.c_str(), 0700);
        mkdir((logs_ + "/older").c_str(), 0700);
        for (const char* name : kLogs) {
            std::ifstream in(fixtures + name, std::ios::binary);
            std::ofstream(logs_ + name, std::ios::binary) << in.rdbuf();
        }
        const char kept[] = "2024-01-02 10:11:12 GET /docs/x 200 00 1.2.3.4 agent\n";
        std::ofstream(logs_ + "/upper.LOG") << kept;
        std::ofstream(logs_ + "/.log") << kept;
    }
    ~WebLogFolder()
    {
        for (const char* name : kLogs) unlink((logs_ + name).c_str());
        unlink((logs_ + "/upper.LOG").c_str());
        unlink((logs_ + "/.log").c_str());
        rmdir((logs_ + "/older").c_str());
        rmdir(logs_.c_str());
    }

private:
    static constexpr const char* kLogs[] = {"/unix.log", "/windows.log", "/unended.log", "/older/classic.log"};
    std::string logs_;
};

// Every record of the real bundle, in one file of a private bundle that can hold a WebLogs
// folder: the worksheet window with its controls and menus, and dialog 3018.
std::string TheBundlesRecords()
{
    const std::string folder = QuorelSourcePath("/resources/rsrc");
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* e = readdir(dir))
            if (std::string name = e->d_name; name.size() > 5 && name.ends_with(".rsrc")) names.push_back(name);
        closedir(dir);
    }
    std::string records;
    for (const std::string& name : names) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        records.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        records += "\n";
    }
    return records;
}

BXTableWindow* TheWorksheetTitled(GlobalApplicationClass* app, const char* title)
{
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
        BaseWindow* object = nullptr;
        if (app->GetObjectFromWindow(w, &object))
            if (auto* sheet = dynamic_cast<BXTableWindow*>(object))
                if (std::string(sheet->GetPointerToWindowTitle()) == title) return sheet;
    }
    return nullptr;
}

} // namespace

TEST_F(WebLogScanner, TheCommandFillsTheResultWorksheetFromEveryLogBelowTheFolder)
{
    const std::string records = TheBundlesRecords();
    ScopedResourceFolder resources("/tmp/quorel-weblog-XXXXXX", "bundle.rsrc", records.c_str(),
                                   QuorelSourcePath("/resources/gtk").c_str());
    FSSpec root = {};
    ASSERT_EQ(GetAplicationResourceFSSpecFromBundle(&root), noErr);
    WebLogFolder folder(root.path);

    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "/docs"}, {ModalDialogStep::kClick, 1, ""}});
    EXPECT_TRUE(DoHandleKBCommandNew('AnWl'));
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "Search String");
    EXPECT_EQ(app->GetTheWebLogLines(), nullptr);   // the lines went into the worksheet

    BXTableWindow* sheet = TheWorksheetTitled(app, "WebLogResult");
    ASSERT_NE(sheet, nullptr) << ReadLog();
    BXVirtualDataBase* view = sheet->GetVirtualDataBase();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(sheet->AreThereAnyUnsavedChanges(), 1);
    EXPECT_TRUE(IsWindowCollapsed(sheet->GetWindowPtr()));

    const char* names[] = {"Event", "IP", "IP_fixed", "IP_1", "IP_2", "IP_3", "IP_4", "File"};
    const int types[] = {15, 15, 15, 1, 1, 1, 1, 15};
    ASSERT_EQ(view->GetTheNumberOfVariables(), 8);
    for (int c = 0; c < 8; ++c) {
        EXPECT_STREQ(view->GetPointerToVariableName(c), names[c]);
        EXPECT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(c), types[c]) << names[c];
    }

    // Files in name order, a nested folder where its name falls; lines in file order.
    struct Row {
        const char* event;
        const char* ip;
        const char* fixed;
        double parts[4];
        const char* file;
    };
    const Row rows[] = {
        {"2023-12-31 23:59:59 ", "172.16.5.9", "172.016.005.009", {172, 16, 5, 9}, "old.html"},
        {"2024-01-04 12:00:00 ", "8.8.4.4", "008.008.004.004", {8, 8, 4, 4}, "last"},
        {"2024-01-02 10:11:12 ", "192.168.1.20", "192.168.001.020", {192, 168, 1, 20}, "index.html"},
        {"2024-01-02 10:11:14 ", "host.example.org", "", {}, "a.png"},
        {"2024-01-03 08:00:00 ", "1.2.3.4", "001.002.003.004", {1, 2, 3, 4}, "b.html"},
        {"2024-01-03 08:00:01 ", "10.20.30.40", "010.020.030.040", {10, 20, 30, 40}, "c.html"},
    };
    const long count = sizeof rows / sizeof rows[0];
    ASSERT_EQ(view->GetTheNumberOfObjects(), count);
    auto text = [&](long r, long c) {
        const char* t = view->GetPointerToTextValue(r, c);
        return std::string(t ? t : "");
    };
    for (long r = 0; r < count; ++r) {
        const Row& row = rows[r];
        EXPECT_STREQ(view->GetPointerToObjectName(r), ("Ob" + std::to_string(r + 1)).c_str());
        EXPECT_EQ(text(r, 0), row.event) << r;
        EXPECT_EQ(text(r, 1), row.ip) << r;
        EXPECT_EQ(text(r, 2), row.fixed) << r;
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(view->GetValue(r, 3 + p), row.fixed[0] ? row.parts[p] : UNDEFINED_VALUE) << r << " " << p;
        EXPECT_EQ(text(r, 7), row.file) << r;
    }
    delete sheet;

    // Cancel ends the tool with nothing read and no window.
    ScriptModalDialog({{ModalDialogStep::kClick, 2, ""}});
    EXPECT_EQ(app->DoWebLog(), 0);
    EXPECT_EQ(app->GetTheWebLogLines(), nullptr);
    EXPECT_EQ(TheWorksheetTitled(app, "WebLogResult"), nullptr);
}

TEST_F(WebLogScanner, LinesWaitForTheNextRunWhenTheWorksheetCannotBeMade)
{
    // This bundle holds no worksheet window resource.
    ScopedResourceFolder resources("/tmp/quorel-weblog-XXXXXX", "dialogs.rsrc", kSearchDialogRecords);
    FSSpec root = {};
    ASSERT_EQ(GetAplicationResourceFSSpecFromBundle(&root), noErr);
    WebLogFolder folder(root.path);
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "/docs"}, {ModalDialogStep::kClick, 1, ""}});
    EXPECT_EQ(app->DoWebLog(), noErr);
    EXPECT_EQ(KeptLines(), 6);
    app->ForgetTheWebLogLines();
}
