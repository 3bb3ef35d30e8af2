// Tab-delimited export of a worksheet: the exact bytes under each line-end setting, the
// text for empty cells, separators inside names and texts, and a cancelled or failing write
// that keeps the older file, with the number formatter given back in every case.
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "foundation/globals/GlobalFlags.h"
#include "model/worksheet/DataSheet.h"
#include "platform/events/Events.h"
#include "tests/support/RefusingDisks.h"

#include <glib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using namespace tablewindowtest;

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<no file>";
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class TabDelimitedExportTest : public tablewindowtest::TableWindowTest {
protected:
    void SetUp() override
    {
        TableWindowTest::SetUp();
        if (IsSkipped()) return;
        app = TheApplicationCommands();
        app->GetExportUndefinedFlagAndString(&savedFlag, savedText);
        savedLineEnd = app->GetWorksheetTextExportLineEnd();
        gchar* made = g_dir_make_tmp("quorel-export-XXXXXX", nullptr);
        folder = made ? made : "/tmp";
        g_free(made);
    }
    void TearDown() override
    {
        app->PutExportUndefinedFlagAndString(savedFlag, savedText);
        app->SetWorksheetTextExportLineEnd(savedLineEnd);
        ClearModalScripts();
        UseRealClock();
        if (folder != "/tmp") std::filesystem::remove_all(folder);
        TableWindowTest::TearDown();
    }
    // Depth (numbers) and Name (texts) over two objects.
    void OpenDepthAndName()
    {
        Open({{"Depth", kMenuNumber}, {"Name", kMenuText}}, 2);
        BXVirtualDataBase* view = window->GetVirtualDataBase();
        view->SetValue(0, 0, 12.5);
        view->SetValue(1, 0, -0.25);
        view->SetTextValue(0, 1, "sand");
        view->SetTextValue(1, 1, "clay");
    }
    std::string Export(const std::string& name)
    {
        const std::string path = folder + "/" + name;
        ScriptPutFile(path);
        window->DoExportAsTabDelimitedFile('XCEL');
        return FileBytes(path);
    }
    // Reads the exported file back into the sheet as the text import does, its options
    // answered (3, 4, then OK); the read's answer.
    static int ReadBack(BXDataSheet* sheet, const std::string& path, const char* leafName)
    {
        ScriptModalDialog({{ModalDialogStep::kClick, 3, ""}, {ModalDialogStep::kClick, 4, ""},
                           {ModalDialogStep::kClick, 1, ""}});
        FSSpec spec;
        FSPathMakeFSSpec(path.c_str(), &spec);
        std::string leaf = leafName;
        sheet->BuildFileObject(leaf.data(), &spec);
        ComRecordBetweenWindowAndData state;
        return sheet->Read(&state);
    }

    ApplicationCommands* app = nullptr;
    int savedFlag = 0;
    char savedText[256] = {};
    int savedLineEnd = 0;
    std::string folder;
};

TEST_F(TabDelimitedExportTest, LinesEndAsTheSettingSays)
{
    OpenDepthAndName();
    const std::string body = "\tDepth\tName\t#ob0\t1.25000000E+01\tsand\t#ob1\t-2.50000000E-01\tclay\t#";
    struct Case {
        int setting;
        const char* lineEnd;
    };
    const Case cases[] = {{1, "\r"}, {2, "\r\n"}, {3, "\n"}, {7, "\r"}};
    for (const Case& c : cases) {
        app->SetWorksheetTextExportLineEnd(c.setting);
        std::string expected;
        for (char ch : body) {
            if (ch == '#')
                expected += c.lineEnd;
            else
                expected += ch;
        }
        // The sheet's object names are sheet0 and sheet1.
        for (size_t at = expected.find("ob"); at != std::string::npos; at = expected.find("ob", at))
            expected.replace(at, 2, "sheet");
        EXPECT_EQ(Export("lines" + std::to_string(c.setting) + ".txt"), expected) << c.setting;
    }
}

TEST_F(TabDelimitedExportTest, EmptyCellsTakeTheUndefinedTextOnlyWhenItIsOn)
{
    OpenDepthAndName();
    app->SetWorksheetTextExportLineEnd(3);
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    view->SetValue(1, 0, UNDEFINED_VALUE);
    view->SetTextValue(0, 1, "");
    char text[] = "NA";
    app->PutExportUndefinedFlagAndString(0, text);
    EXPECT_EQ(Export("off.txt"), "\tDepth\tName\t\nsheet0\t1.25000000E+01\t\t\nsheet1\t\tclay\t\n");
    app->PutExportUndefinedFlagAndString(1, text);
    EXPECT_EQ(Export("on.txt"), "\tDepth\tName\t\nsheet0\t1.25000000E+01\tNA\t\nsheet1\tNA\tclay\t\n");
}

TEST_F(TabDelimitedExportTest, SeparatorsInsideNamesAndTextsBecomeSpaces)
{
    OpenDepthAndName();
    app->SetWorksheetTextExportLineEnd(3);
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    view->SetTextValue(0, 1, "a\tb\rc\nd");
    view->SetObjectName(1, "x\ty");
    EXPECT_EQ(Export("tabs.txt"),
              "\tDepth\tName\t\nsheet0\t1.25000000E+01\ta b c d\t\nx y\t-2.50000000E-01\tclay\t\n");
}

TEST_F(TabDelimitedExportTest, TheExportReadsBackAsTheSameCells)
{
    OpenDepthAndName();
    app->SetWorksheetTextExportLineEnd(2);
    const std::string path = folder + "/back.txt";
    ScriptPutFile(path);
    ASSERT_EQ(window->DoExportAsTabDelimitedFile('XCEL'), 1);
    int ok = 0;
    BXDataSheet sheet("back", &ok);
    ASSERT_EQ(ReadBack(&sheet, path, "back.txt"), 1);
    ASSERT_EQ(sheet.GetNumVariables(), 2);
    ASSERT_EQ(sheet.GetNumObjects(), 2);
    EXPECT_STREQ(sheet.GetPointerToVariableName(0), "Depth");
    EXPECT_STREQ(sheet.GetPointerToObjectName(1), "sheet1");
    EXPECT_DOUBLE_EQ(sheet.GetValue(1, "Depth"), -0.25);
    EXPECT_STREQ(sheet.GetPointerToTextValue(0, 1), "sand");
}

// The file keeps every value the worksheet holds, whatever its column shows: a value typed
// with few digits keeps the short form, one that needs more is written with as many as it
// needs, up to the largest magnitudes, and each reads back as the same number.
TEST_F(TabDelimitedExportTest, NumbersAreWrittenWithAllTheirDigits)
{
    const double values[] = {12.5, 1234567.891, 0.1 + 0.2, -2.0 / 3, 6.02214076e123, -1.2345678901234567e200};
    const char* texts[] = {"1.25000000E+01", "1.234567891E+06", "3.0000000000000004E-01", "-6.666666666666666E-01",
                           "6.02214076E+123", "-1.2345678901234567E+200"};
    constexpr int n = 6;
    Open({{"Depth", kMenuNumber}}, n);
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    for (int r = 0; r < n; ++r) view->SetValue(r, 0, values[r]);
    app->SetWorksheetTextExportLineEnd(3);
    const std::string path = folder + "/digits.txt";
    ScriptPutFile(path);
    ASSERT_EQ(window->DoExportAsTabDelimitedFile('XCEL'), 1);
    std::string expected = "\tDepth\t\n";
    for (int r = 0; r < n; ++r) expected += "sheet" + std::to_string(r) + "\t" + texts[r] + "\t\n";
    EXPECT_EQ(FileBytes(path), expected);

    int ok = 0;
    BXDataSheet sheet("digits", &ok);
    ASSERT_EQ(ReadBack(&sheet, path, "digits.txt"), 1);
    ASSERT_EQ(sheet.GetNumObjects(), n);
    for (int r = 0; r < n; ++r) EXPECT_EQ(sheet.GetValue(r, "Depth"), values[r]) << texts[r];
}

// A time keeps its seconds in the file even when the user's time form shows none; a time
// on the minute keeps the user's form.
TEST_F(TabDelimitedExportTest, TimesKeepTheirSecondsWhateverTheUserShows)
{
    Open({{"At", kMenuTime}}, 3);
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    const double times[] = {13 * 3600 + 45 * 60 + 7, 12 * 3600, 59};
    for (int r = 0; r < 3; ++r) view->SetValue(r, 0, times[r]);
    app->SetWorksheetTextExportLineEnd(3);
    const bool savedSeconds = TheGlobalApplicationFlags->showSeconds;
    struct Case {
        bool showSeconds;
        const char* expected;
    };
    const Case cases[] = {
        {false, "\tAt\t\nsheet0\t13:45:07\t\nsheet1\t12:00\t\nsheet2\t00:00:59\t\n"},
        {true, "\tAt\t\nsheet0\t13:45:07\t\nsheet1\t12:00:00\t\nsheet2\t00:00:59\t\n"},
    };
    for (const Case& c : cases) {
        TheGlobalApplicationFlags->showSeconds = c.showSeconds;
        EXPECT_EQ(Export(c.showSeconds ? "with.txt" : "without.txt"), c.expected) << c.showSeconds;
    }
    TheGlobalApplicationFlags->showSeconds = savedSeconds;
}

// Advances the fake clock whenever the loop pumps, so the export looks for a cancel.
gboolean AdvanceTheClock(gpointer)
{
    AdvanceFakeTicks(200);
    return G_SOURCE_CONTINUE;
}

TEST_F(TabDelimitedExportTest, ACancelOrAFailedWriteKeepsTheOlderFileAndTheNumberForm)
{
    Open({{"Depth", kMenuNumber}}, 300);
    app->SetFloatingFormat(0, 5, 0);
    const auto before = app->GetFloatingFormatState();
    const std::string path = folder + "/old.txt";
    std::ofstream(path, std::ios::binary) << "older";

    // Escape waits in the queue; the clock moves on as the progress dialog pumps.
    UseFakeClock(1000);
    const guint source = g_idle_add(AdvanceTheClock, nullptr);
    PostKey(0x35, kEscapeCharCode, 0);
    ScriptPutFile(path);
    EXPECT_EQ(window->DoExportAsTabDelimitedFile('XCEL'), 0);
    g_source_remove(source);
    UseRealClock();
    EXPECT_EQ(FileBytes(path), "older");
    EXPECT_EQ(app->GetProgressRecord().shown, 0);

    // A cancelled export to a new name creates no file.
    const std::string fresh = folder + "/fresh.txt";
    UseFakeClock(1000);
    const guint again = g_idle_add(AdvanceTheClock, nullptr);
    PostKey(0x35, kEscapeCharCode, 0);
    ScriptPutFile(fresh);
    window->DoExportAsTabDelimitedFile('XCEL');
    g_source_remove(again);
    UseRealClock();
    EXPECT_EQ(FileBytes(fresh), "<no file>");

    // A write the file system refuses (a file-size limit) is shown and keeps the old file.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    ScriptPutFile(path);
    ScriptStandardAlert(1);
    const int written = window->DoExportAsTabDelimitedFile('XCEL');
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(PendingScriptedAnswers(), 0u) << "the failure was shown";
    EXPECT_EQ(FileBytes(path), "older");

    const auto after = app->GetFloatingFormatState();
    EXPECT_EQ(after.valid, before.valid);
    EXPECT_EQ(after.exponential, before.exponential);
    EXPECT_EQ(after.decimals, before.decimals);
}

// An export the system refuses names the file and, below it, the reason; the file that
// was there stays as it was.
TEST_F(TabDelimitedExportTest, AnExportTheSystemRefusesSaysWhy)
{
    Open({{"Depth", kMenuNumber}}, 3);
    const std::string locked = folder + "/locked";
    ASSERT_EQ(mkdir(locked.c_str(), 0755), 0);
    std::ofstream(locked + "/old.txt", std::ios::binary) << "older";
    const struct {
        const char* what;
        std::string path;
        bool immutableFolder;
        const char* reason;
    } cases[] = {
        {"an immutable folder", locked + "/old.txt", true, "You do not have permission to write there."},
        {"a folder gone", folder + "/gone/new.txt", false, "The folder is no longer there."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<ImmutableWhileHeld> fixed;
        if (c.immutableFolder) {
            fixed = ImmutableForTheCase(locked);
            if (!fixed) continue;
        }
        const size_t shown = ModalTranscript().size();
        ScriptPutFile(c.path);
        ScriptStandardAlert(1);
        EXPECT_EQ(window->DoExportAsTabDelimitedFile('XCEL'), 0);
        ASSERT_GT(ModalTranscript().size(), shown);
        const ModalTranscriptEntry& alert = ModalTranscript().back();
        EXPECT_EQ(alert.title, "The export file could not be written.");
        EXPECT_EQ(alert.message, c.path + "\n" + c.reason);
    }
    EXPECT_EQ(FileBytes(locked + "/old.txt"), "older");
}

} // namespace
