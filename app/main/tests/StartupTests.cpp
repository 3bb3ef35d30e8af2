// The start-up checks, the command line as the open-documents event, the quit reply, and
// the program itself leaving its screenshot.
#include "app/application/HeadlessApplication.h"
#include "app/main/Startup.h"
#include "foundation/log/ErrorLog.h"
#include "platform/appearance/Appearance.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SourceFolder.h"
#include "tests/support/SurfacePixels.h"

#include <cairo.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int CountOccurrences(const std::string& text, const std::string& what)
{
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareTestEnvironment();
        ResetPlatformForTest();
        std::remove(GetErrorLogFilePath().c_str());
    }
    std::string Log() { return ReadFile(GetErrorLogFilePath()); }
};

TEST_F(StartupTest, OnlyTheLauncherFakeVariableSetToOneAsksForIt)
{
    const char* before = std::getenv("QUOREL_LAUNCHER_FAKE");
    const std::string saved = before ? before : "";
    const struct { const char* value; bool asked; } cases[] = {{nullptr, false}, {"", false}, {"0", false},
                                                              {"1", true}, {"10", false}, {"yes", false}};
    for (const auto& c : cases) {
        if (c.value) setenv("QUOREL_LAUNCHER_FAKE", c.value, 1);
        else unsetenv("QUOREL_LAUNCHER_FAKE");
        EXPECT_EQ(LauncherFakeAskedFor(), c.asked) << (c.value ? c.value : "(unset)");
    }
    if (before) setenv("QUOREL_LAUNCHER_FAKE", saved.c_str(), 1);
    else unsetenv("QUOREL_LAUNCHER_FAKE");
}

TEST_F(StartupTest, SystemVersionLimits)
{
    EXPECT_STREQ(SystemVersionRefusal(0x0FFF), "Quorel requires Mac OS X 10.4 or above to run: Upgrade to 10.4+");
    EXPECT_STREQ(SystemVersionRefusal(0x103F), "Quorel requires Mac OS X 10.4 or above to run: Upgrade to 10.4+");
    EXPECT_EQ(SystemVersionRefusal(0x1040), nullptr);
    EXPECT_EQ(SystemVersionRefusal(0x1049), nullptr);
}

TEST_F(StartupTest, RequirementChecksRunAllAndLogEachFailure)
{
    struct Case {
        SystemCheckAnswers answers;
        bool fulfilled;
        std::vector<const char*> lines;
    };
    SystemCheckAnswers good;
    SystemCheckAnswers cpu100 = good;
    cpu100.cpuType = 0x100;
    SystemCheckAnswers colour24F = good;
    colour24F.colourMatchingVersion = 0x24F;
    SystemCheckAnswers allFail;
    allFail.cpuKnown = false;
    allFail.menuManager = false;
    allFail.textServices = false;
    allFail.colourMatchingKnown = false;
    allFail.appearance = false;
    const Case cases[] = {
        {good, true, {}},
        {cpu100, false, {"Insufficient CPU"}},
        {colour24F, false, {"Color sync 2.5+ not available"}},
        {allFail, false,
         {"Could not get CPU type", "Menu Manager  not present", "ATSU (Apple Text Services Unicode) not present",
          "Color sync 2.5+ not available", "Appearance Manager Extension not present"}},
    };
    for (const Case& c : cases) {
        std::remove(GetErrorLogFilePath().c_str());
        EXPECT_EQ(AreMinimumRequirementsFulfilledFor(c.answers), c.fulfilled);
        std::string log = Log();
        for (const char* line : c.lines) EXPECT_EQ(CountOccurrences(log, line), 1) << line;
        if (c.lines.empty()) {
            EXPECT_EQ(log.find("not"), std::string::npos);
        }
    }
    // The running system passes.
    EXPECT_TRUE(AreMinimumRequirementsFulfilled());
}

TEST_F(StartupTest, CommandLineFilesAreCheckedOnceEach)
{
    char folder[] = "/tmp/quorel-cmdline-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string a = std::string(folder) + "/a.qws";
    std::string b = std::string(folder) + "/b.qws";
    std::ofstream(a) << "x";
    std::ofstream(b) << "y";
    std::string sub = std::string(folder) + "/sub";
    mkdir(sub.c_str(), 0700);
    char invalid[] = {'/', 't', 'm', 'p', '/', '\xff', '\xfe', 0};

    std::vector<std::string> files =
        CommandLineDocuments({a, std::string(folder) + "/missing.qws", sub, invalid, b, a,
                              std::string(folder) + "/./a.qws"});
    ASSERT_EQ(files.size(), 2u);
    char resolved[4096];
    ASSERT_NE(realpath(a.c_str(), resolved), nullptr);
    EXPECT_EQ(files[0], resolved);
    ASSERT_NE(realpath(b.c_str(), resolved), nullptr);
    EXPECT_EQ(files[1], resolved);
    std::string log = Log();
    EXPECT_EQ(CountOccurrences(log, "Command-line file not found"), 1);
    EXPECT_EQ(CountOccurrences(log, "Command-line name is a folder"), 1);
    EXPECT_EQ(CountOccurrences(log, "not valid UTF-8"), 1);
    EXPECT_EQ(CountOccurrences(log, "Command-line file named twice"), 2);

    // Relative names are taken from the current folder.
    char* previous = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder), 0);
    files = CommandLineDocuments({"b.qws"});
    ASSERT_EQ(chdir(previous), 0);
    std::free(previous);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], resolved);
    std::string cleanup = std::string("rm -rf ") + folder;
    EXPECT_EQ(std::system(cleanup.c_str()), 0);
}

TEST_F(StartupTest, QuitReplyTellsWhetherTheQuitWentAhead)
{
    // Without an application object nothing can quit: the reply is the cancel code.
    gQuit = 0;
    ASSERT_EQ(TheGlobalApplicationClass, nullptr);
    EXPECT_EQ(QuitAppleEventHandler(nullptr, nullptr, 0), userCanceledErr);
    ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    EXPECT_EQ(QuitAppleEventHandler(nullptr, nullptr, 0), noErr);
    EXPECT_EQ(gQuit, 1);
    DisposeTheHeadlessApplicationObject();
    gQuit = 0;
}

// The program cannot run: the alert is shown and the process ends with a failure status,
// so a script or desktop launcher sees that it did not start.
TEST_F(StartupTest, DeathAlertEndsTheProcessWithAnOverlongMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A message longer than the alert's 255 bytes, ending in two-byte characters, so that
    // the cut lands inside one.
    std::string message(254, 'x');
    for (int i = 0; i < 10; ++i) message += "\xc3\xa9";
    EXPECT_EXIT(
        {
            AllowHeadlessAnswers();
            DeathAlert(message.c_str());
        },
        ::testing::ExitedWithCode(1), "");
}

// Started from a terminal, the program says why it cannot run even when no alert can be
// shown (its resources missing), and the whole message, not the alert's 255 bytes.
TEST_F(StartupTest, DeathAlertSaysWhyOnTheTerminal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string message = "The Menu resources of the application have been damaged " + std::string(300, 'y') + " end";
    EXPECT_EXIT(
        {
            AllowHeadlessAnswers();
            DeathAlert(message.c_str());
        },
        ::testing::ExitedWithCode(1), "quorel: The Menu resources of the application have been damaged y+ end");
}

// ---- the program ------------------------------------------------------------------------------

std::string ProgramPath()
{
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    self[n] = 0;
    std::string path(self);
    return path.substr(0, path.rfind('/')) + "/quorel";
}

// Width and height from a PNG file's header chunk.
bool PngSize(const std::string& bytes, uint32_t* width, uint32_t* height)
{
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return false;
    auto be = [&](size_t at) {
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    *width = be(16);
    *height = be(20);
    return true;
}

bool Close(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

// The fixture's window on the screen: the grid's lines, the header band and a number cell
// have the colours the drawing rules give. The window is found by its left edge (the
// screen around it is black) and the line under the variable names (65 pixels below the
// content's top, the first pixel of the grid colour down a column of empty cells).
void ExpectTheWorksheetWindowIn(const std::string& shot)
{
    cairo_surface_t* s = cairo_image_surface_create_from_png(shot.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    if (const char* review = std::getenv("QUOREL_TEST_PNG_DIR"))
        cairo_surface_write_to_png(s, (std::string(review) + "/startup-worksheet.png").c_str());
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const uint32_t grid = 0x8CBAE8;  // default colour 34
    int left = 0;
    while (left < w / 2 && PixelAt(s, left, h / 4) == 0) ++left;
    // Column 4 of the sheet (variation 0: 131 + 105 + 3 * 75 pixels in) holds no data.
    const int x = left + 131 + 105 + 3 * 75 + 30;
    int names = 0;
    while (names < h && !Close(PixelAt(s, x, names), grid, 2)) ++names;
    ASSERT_LT(names, h - 100) << "no grid line found";
    const int top = names - 65;
    // The bottom lines of the first rows, 16 pixels apart, with white cells between.
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Close(PixelAt(s, x, top + 81 + 16 * k), grid, 2)) << k;
        EXPECT_EQ(PixelAt(s, x, top + 80 + 16 * k), 0xFFFFFFu) << k;
    }
    // The header band: the theme's window header, grey, in the active state, probed between
    // the header's icons and the columns' type pop-ups.
    const uint32_t band = PixelAt(s, left + 150, top + 20);
    GWorldPtr world = nullptr;
    Rect bounds{0, 0, 40, 900};
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(world, nullptr);
    Rect header{-1, -1, 33, 901};
    DrawThemeWindowHeader(&header, kThemeStateActive);
    SetGWorld(savedPort, savedDevice);
    EXPECT_TRUE(Close(band, ProbePortPixel(world, 150, 20) & 0xFFFFFFu, 3)) << std::hex << band;
    DisposeGWorld(world);
    // Object 2's Depth (-2.00, in the red the file gives it) hugs the right of its cell.
    int redRight = 0, inkLeft = 0;
    const int cellLeft = left + 131 + 105, row = top + 66 + 16;
    for (int y = row; y < row + 15; ++y) {
        for (int dx = 2; dx < 35; ++dx) {
            const uint32_t right = PixelAt(s, cellLeft + 72 - dx, y), leftPart = PixelAt(s, cellLeft + dx, y);
            redRight += ((right >> 16) & 0xFF) > 0xC0 && ((right >> 8) & 0xFF) < 0x80 && (right & 0xFF) < 0x80;
            inkLeft += leftPart != 0xFFFFFFu;
        }
    }
    EXPECT_GT(redRight, 10);
    EXPECT_EQ(inkLeft, 0);
    cairo_surface_destroy(s);
}

// Unattended launches end on their own: with no file, and with a worksheet, whose window
// the screenshot shows.
TEST_F(StartupTest, ScreenshotRunWritesTheScreenAndQuits)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    std::string program = ProgramPath();
    if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "the quorel program is not built";
    const std::string worksheet = std::string(QUOREL_SOURCE_DIR) + "/app/documents/tests/fixtures/worksheet.qws";
    for (const std::string& files : {std::string(), "'" + worksheet + "'"}) {
        char folder[] = "/tmp/quorel-shot-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        std::string shot = std::string(folder) + "/screen.png";
        // The program's own fonts and the test process's private folders; leaks of libraries
        // the program ends with are not this test's subject.
        std::string command = "ASAN_OPTIONS=detect_leaks=0 timeout 120 '" + program + "' --screenshot '" + shot +
                              "' " + files + " >'" + folder + "/out.txt' 2>&1";
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        const std::string output = ReadFile(std::string(folder) + "/out.txt");
        EXPECT_EQ(WEXITSTATUS(status), 0) << files << "\n" << output;
        // The worksheet opens in its window: no report of a window that could not be made.
        EXPECT_EQ(output.find("cre tab wind"), std::string::npos) << output;
        uint32_t width = 0, height = 0;
        ASSERT_TRUE(PngSize(ReadFile(shot), &width, &height)) << ReadFile(std::string(folder) + "/out.txt");
        EXPECT_EQ(width, 1600u);
        EXPECT_EQ(height, 1200u);
        if (!files.empty()) ExpectTheWorksheetWindowIn(shot);
        std::string cleanup = std::string("rm -rf ") + folder;
        EXPECT_EQ(std::system(cleanup.c_str()), 0);
    }
}

// A signal ends the running program within moments and with status 0, also while a dialog
// runs its own loop (here the alert that a worksheet file cannot be read), whose loop would
// never take the quit event.
TEST_F(StartupTest, ASignalEndsTheProgramWhileAnAlertWaits)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    const std::string program = ProgramPath();
    if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "the quorel program is not built";
    char folder[] = "/tmp/quorel-signal-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string broken = std::string(folder) + "/broken.qws";
    {
        std::ofstream out(broken, std::ios::binary);
        out << "<FileFormat>BX_WS_MAC_2004</FileFormat>" << '\x01' << '\x02';
    }
    gchar* argv[] = {const_cast<gchar*>(program.c_str()), const_cast<gchar*>(broken.c_str()), nullptr};
    gchar** env = g_environ_setenv(g_get_environ(), "ASAN_OPTIONS", "detect_leaks=0", TRUE);
    GPid pid = 0;
    ASSERT_TRUE(g_spawn_async(folder, argv, env,
                              static_cast<GSpawnFlags>(G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_STDOUT_TO_DEV_NULL |
                                                       G_SPAWN_STDERR_TO_DEV_NULL),
                              nullptr, nullptr, &pid, nullptr));
    g_strfreev(env);
    // The alert is the program's window without a title.
    const std::string search =
        "xdotool search --all --onlyvisible --pid " + std::to_string(pid) + " --name '^$' >/dev/null 2>&1";
    bool shown = false;
    for (int i = 0; i < 600 && !shown; ++i) {
        shown = std::system(search.c_str()) == 0;
        if (!shown) g_usleep(100000);
    }
    int status = 0;
    bool ended = false;
    if (shown) {
        g_usleep(500000);
        kill(pid, SIGTERM);
        for (int i = 0; i < 50 && !ended; ++i) {
            ended = waitpid(pid, &status, WNOHANG) == pid;
            if (!ended) g_usleep(100000);
        }
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    g_spawn_close_pid(pid);
    EXPECT_EQ(std::system((std::string("rm -rf ") + folder).c_str()), 0);
    ASSERT_TRUE(shown) << "the alert never showed";
    ASSERT_TRUE(ended) << "the program did not end within five seconds of SIGTERM";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
