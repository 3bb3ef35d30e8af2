// The main path of a new user, walked on the real program: the application binary started
// as a separate process on a private X server (with the openbox window manager, and again
// without one), driven only by XTest pointer and key events, with a picture of the screen
// after every step and checks of what can be read exactly (the files written, the window
// list, pixels at known places). The walk, in five sessions of the program:
//   1. a new worksheet, two columns typed, saved (the values read back from the file), quit;
//   2. that file named on the command line, a comma-separated file imported through File >
//      Import Data… (names, types and values read back from the worksheet saved), quit;
//   2b. a comma-separated file of 230 rows named on the command line: the import's preview
//      shows its first lines, the worksheet its fractions with their leading zero, the
//      vertical scroll bar's thumb dragged to the bottom shows the last rows, Home, Page
//      Down and End scroll as they say and a click in the trough pages down; a quit asked
//      for while the Preferences window is open waits for it, using no processor, and goes
//      on when it closes;
//   3. the same file named on the command line, a viewer over its worksheet with its
//      palette, X-Y scatter, matrix scatter and mosaic from the chart-type menus, X and Y
//      picked by clicks, two points marqueed, a zoom and 100 % again, the page exported as
//      PDF and as an image, printed to a PDF file, the preferences shown and closed, the
//      worksheet brought forward and typed into, the viewer saved, quit;
//   4. the viewer file reopened: drawn as saved and idle without using the processor, quit;
//   5. two worksheets open, a new viewer over the one chosen in the source chooser, and
//      SIGTERM, which ends the program within 2 s with status 0.
// The walk stops at the first step that fails, unless QUOREL_ACCEPTANCE_KEEP_GOING=1, which
// runs every later step that does not need a failed one (going on from a worksheet typed
// afresh where a session could not start as planned).
//
// The program comes from QUOREL_ACCEPTANCE_APP; its pictures go to QUOREL_TEST_PNG_DIR, else
// to the source tree's build folder, named acceptance-<wm|nowm>-<step number>-<step>.png.
// When a step fails, the walk's scratch folder (the program's and the X server's logs, the
// files written) is kept and named in the output.
#include "tests/acceptance/BundleResources.h"
#include "tests/acceptance/ChildProcess.h"
#include "tests/acceptance/DesktopUser.h"
#include "tests/acceptance/PrivateDesktop.h"
#include "tests/acceptance/QuorelWindows.h"
#include "tests/acceptance/SavedFiles.h"
#include "tests/support/SourceFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

// Waits are generous: a loaded two-core machine may take seconds to show a window.
constexpr double kStartSeconds = 40;
constexpr double kWindowSeconds = 20;
constexpr double kFileSeconds = 20;
constexpr double kQuitSeconds = 15;

// ---- what the walk types and imports --------------------------------------------------------
const std::vector<std::string> kTypedFirst = {"1.25", "2.5", "3.75", "5", "6.25"};
const std::vector<std::string> kTypedSecond = {"10", "20.5", "30", "40.25", "50"};
// The comma-separated file: a names row, a text column and two number columns. The first
// two points lie apart from the others, so a marquee can take exactly them.
const char kDelimitedText[] =
    "Site,Depth,Temperature\n"
    "Alpha,1.5,21.25\n"
    "Beta,2.5,20.5\n"
    "Gamma,14,8.75\n"
    "Delta,16.5,6\n"
    "Epsilon,19,4.5\n";
const std::vector<std::string> kSites = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};
const std::vector<std::string> kDepthTexts = {"1.5", "2.5", "14", "16.5", "19"};
const std::vector<std::string> kTemperatureTexts = {"21.25", "20.5", "8.75", "6", "4.5"};

// The file of many rows: 300 firms with a share each, and sales for the first 200 of them.
void WriteTheFirms(const std::string& path)
{
    std::ofstream out(path);
    out << "Firm,Share,Sales\n";
    for (int i = 1; i <= 300; ++i) {
        char firm[16];
        std::snprintf(firm, sizeof firm, "Firm %03d", i);
        out << firm << "," << (i % 17) + 1 << ",";
        if (i <= 200) out << 100 + (i * 37) % 250;
        out << "\n";
    }
}

// The long file: a names row, a text column and 230 rows. The first and the last row's
// names are long and every other name is one letter, so a row shown can be told from its
// name cell's ink: the first and the last rows stand out. Row 2's value is a fraction,
// row 3's the same with a whole part, so both texts have as many characters once the
// fraction has its leading zero.
constexpr int kLongRows = 230;
std::string LongFileText()
{
    std::string text = "Name,Depth,Value\n";
    for (int i = 1; i <= kLongRows; ++i) {
        const char* value = i == 2 ? "0.25" : i == 3 ? "1.25" : "2.5";
        text += std::string(i == 1 || i == kLongRows ? "WWWWWWWW" : "a") + "," + std::to_string(i) + "," + value + "\n";
    }
    return text;
}
// A long name fills most of its cell; a one-letter name a few pixels.
constexpr long kLongNameInk = 60;

// Resolutions the export preferences offer, in pixels per inch.
constexpr int kResolutions[] = {72, 150, 300, 450, 600, 1200};

std::string EnvOr(const char* name, const std::string& otherwise)
{
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : otherwise;
}

std::string SourceDir() { return QuorelSourceFolder(); }

bool IsFolder(const std::string& path)
{
    struct stat s;
    return stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

// Where the review pictures go: the chosen folder, else the source tree's build folder,
// else /tmp.
std::string PictureFolder()
{
    std::string dir = EnvOr("QUOREL_TEST_PNG_DIR", "");
    if (dir.empty()) dir = SourceDir() + "/build";
    return IsFolder(dir) ? dir : "/tmp";
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Join(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

std::string NumbersText(const std::vector<double>& values)
{
    std::ostringstream out;
    for (size_t i = 0; i < values.size(); ++i) out << (i ? ", " : "") << values[i];
    return "{" + out.str() + "}";
}

std::string TextsText(const std::vector<std::string>& values) { return "{" + Join(values) + "}"; }

// The values a user sees in a column: the file may carry undefined values (blank cells)
// after the last one typed.
std::vector<double> ShownValues(std::vector<double> values)
{
    constexpr double kUndefined = 1.7976931348623158e307;   // the worksheets' blank cell
    while (!values.empty() && values.back() >= kUndefined) values.pop_back();
    return values;
}

std::vector<double> Numbers(const std::vector<std::string>& typed)
{
    std::vector<double> out;
    for (const std::string& t : typed) out.push_back(std::stod(t));
    return out;
}

bool SameNumbers(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1e-9 * std::max(1.0, std::fabs(b[i]))) return false;
    return true;
}

// The column of that name, or null.
const WorksheetColumn* ColumnNamed(const std::vector<WorksheetColumn>& columns, const std::string& name)
{
    for (const WorksheetColumn& c : columns)
        if (c.name == name) return &c;
    return nullptr;
}

std::string ColumnNames(const std::vector<WorksheetColumn>& columns)
{
    std::vector<std::string> names;
    for (const WorksheetColumn& c : columns) names.push_back("\"" + c.name + "\"");
    return "{" + Join(names) + "}";
}

// ---- the chart gallery's walk -----------------------------------------------------------------
// One entry of every category of Viewer > Chart Gallery…, fed from the gallery's sample file
// (tests/acceptance/fixtures, the columns the gallery's own pictures are drawn from): the
// category's pop-up item, the entry's place among the category's entries (by chart-type
// number), and the variables picked for it, browser by browser, by name.
struct GalleryPick {
    int browser;
    const char* variable;
    bool adding = false;   // a command-click that adds to the browser's selection
};
struct GalleryChoice {
    const char* category;
    int entry;
    const char* name;
    std::vector<GalleryPick> picks;
};
const std::vector<GalleryChoice>& GalleryChoices()
{
    static const std::vector<GalleryChoice> choices = {
        {"Scatters", 2, "X-Y Scatter", {{0, "X"}, {1, "Y"}}},
        {"Lines & Series", 0, "Line Series Along X", {{0, "Y"}, {1, "X"}}},
        {"Columns, Bars & Areas", 2, "Stacked Columns and Areas", {{0, "Y"}, {1, "Category"}}},
        // Its series are the variable picked and the two after it (Z and V).
        {"High-Low", 0, "X-Y High-Low Columns", {{0, "Y"}}},
        {"Pies, Glyphs & Spiders", 8, "Bars at X-Y Points", {{0, "X"}, {1, "Y"}, {2, "V"}}},
        {"Distributions & Probability", 7, "Dot Plot", {{0, "Y"}}},
        {"Contours, Surfaces & Gridding", 3, "Voronoi Diagram", {{0, "X"}, {1, "Y"}, {2, "Z"}}},
        {"3-D Charts", 1, "Spinning 3-D Scatter", {{0, "X"}, {1, "Y"}, {2, "Z"}}},
        {"Structural & Directional", 1, "Stereonet Scatter", {{0, "Direction"}, {1, "Dip"}}},
        {"Wind Roses", 0, "Wind Rose", {{0, "Speed"}, {1, "Direction"}}},
        // Its X-bar and R chart takes its subgroups from the grouping browser, the third; the
        // sample-size browser above it serves other kinds and is greyed.
        {"Quality Control", 0, "Control Chart", {{0, "Y"}, {2, "Category"}}},
        // Its first choice selects every polygon of the base map.
        {"Maps & Stratigraphy", 1, "Polygon Thematic Map", {{1, "PolygonID"}, {2, "PolygonValue"}}},
        {"Statistical & Clinical", 3, "Bland-Altman Plot", {{0, "Y"}, {1, "Y2"}}},
        // Picked rows side by side show as one band, which the walk's reading of the palette
        // takes for one row: V is added before Z, so that no two picked rows touch until the
        // last pick.
        {"Business & Multi-Series", 3, "Multi-Line Multi-Variable Chart", {{0, "Y"}, {0, "V", true}, {0, "Z", true}}},
    };
    return choices;
}

// The first entry of part `part` of a gallery walk in `parts` parts (`part` == `parts` gives the
// end). Three parts do not share the entries evenly: the test command runs the main path's two
// walks first and the gallery's parts in the slots they leave, the first part last, when the
// real-input suites end (cmake gives the parts' order); so the first part holds two entries
// (about a minute) and the other two six and seven (about three minutes each), and the three
// end together.
size_t GalleryPartStart(int part, int parts, size_t entries)
{
    static const size_t kThreePartStarts[] = {0, 2, 9};
    if (part >= parts) return entries;
    if (parts == 3) return std::min(kThreePartStarts[part], entries);
    return entries * static_cast<size_t>(part) / static_cast<size_t>(parts);
}

// The gallery's category pop-up lists its categories in alphabetical order, after the whole
// gallery's own entry.
int GalleryCategoryItem(const std::string& category, int* items)
{
    std::vector<std::string> names = {"2-D & 3-D: All Categories"};
    for (const GalleryChoice& c : GalleryChoices()) names.push_back(c.category);
    auto lower = [](std::string t) {
        for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return t;
    };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
    *items = static_cast<int>(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == category) return static_cast<int>(i) + 1;
    return -1;
}

class MainPathRealInputTest : public ::testing::Test {
protected:
    enum class Outcome { kPassed, kFailed, kNotRun };
    struct StepRecord {
        int number = 0;
        std::string name;
        Outcome outcome = Outcome::kNotRun;
        std::string detail;
        std::string picture;
        double seconds = 0;   // how long its body took, for finding where a walk spends its time
    };

    void SetUp() override
    {
        app_ = EnvOr("QUOREL_ACCEPTANCE_APP", "");
        keepGoing_ = EnvOr("QUOREL_ACCEPTANCE_KEEP_GOING", "0") == "1";
        // Short, as the walk types its paths into file choosers.
        char pattern[] = "/tmp/qa-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        scratch_ = pattern;
        home_ = scratch_ + "/home";
        // The walk's documents lie in the private home, as a user's do; the choosers are
        // given them as "~/name", which keeps their completion to that small folder.
        files_ = home_;
        for (const std::string& d : {home_, scratch_ + "/config", scratch_ + "/data", scratch_ + "/cache",
                                     scratch_ + "/desktop"})
            std::filesystem::create_directories(d);
        std::ofstream(files_ + "/cores.csv") << kDelimitedText;
        WriteTheFirms(files_ + "/firms.csv");
        std::ofstream(files_ + "/rows.csv") << LongFileText();
        std::filesystem::copy_file(SourceDir() + "/tests/acceptance/fixtures/chart-gallery-sample.csv",
                                   files_ + "/chart-gallery-sample.csv");
        WriteLeakSuppressions();
    }

    // The leak checker's suppressions for a sanitizer build of the program walked: those of
    // every sanitizer program, compiled into it, and one more. The walk types paths into the file choosers'
    // location field, where GTK leaks one string per completion candidate per key (the
    // shared file says how). GLib is built without frame pointers, so the fast unwinder (the
    // whole one makes the program too slow for the walk's waits) stops at GLib's allocator
    // and the stack names nothing of GTK: the entry hides every block from GLib's allocator
    // that is never freed, ours included. The unit tests, with the shared file alone, still
    // report those. A Release build reads none of this.
    void WriteLeakSuppressions()
    {
        leakSuppressions_ = scratch_ + "/leak-suppressions.txt";
        std::ofstream out(leakSuppressions_);
        out << "leak:g_malloc\n";
    }

    void TearDown() override
    {
        quorel_.Stop(3);
        desktop_.Stop();
        // The scratch folder stays when a step failed, with the application's and the
        // server's logs in it.
        if (!HasFailure()) std::filesystem::remove_all(scratch_);
        else std::cout << "The walk's files and logs are kept in " << scratch_ << "\n";
    }

    // ---- the walk's frame -------------------------------------------------------------------

    void Walk(bool withWindowManager);

    bool Passed(const std::string& name) const
    {
        for (const StepRecord& r : records_)
            if (r.name == name) return r.outcome == Outcome::kPassed;
        return false;
    }

    // Runs one step: its body answers empty when the step did what a user sees it should,
    // else what went wrong. A picture follows every step that ran.
    bool Step(const std::string& name, const std::vector<std::string>& needs, const std::function<std::string()>& body)
    {
        StepRecord r;
        r.number = static_cast<int>(records_.size()) + 1;
        r.name = name;
        if (stopped_) {
            r.detail = "not run: an earlier step failed";
            records_.push_back(r);
            return false;
        }
        for (const std::string& need : needs)
            if (!Passed(need)) {
                r.detail = "not run: needs \"" + need + "\"";
                records_.push_back(r);
                return false;
            }
        const bool wasRunning = appRunning_;
        const auto started = std::chrono::steady_clock::now();
        const double cpuBefore = wasRunning ? ProcessCpuSeconds(quorel_.Pid()) : -1;
        std::string failure = body();
        r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double cpuAfter = appRunning_ && quorel_.Running() ? ProcessCpuSeconds(quorel_.Pid()) : -1;
        if (wasRunning && appRunning_ && !quorel_.Running()) {
            // Said also after a failure, which it often explains (the windows the step waited
            // for went with the application).
            const std::string ended = "the application ended (" + quorel_.HowItEnded() + ")";
            failure = failure.empty() ? ended : failure + "; " + ended;
        }
        // Without its window manager the desktop unframes every window and stops placing,
        // stacking and focusing them: what the steps after that see is no fault of the
        // program's, and no step's own check tells it.
        if (const std::string ended = desktop_.WindowManagerEnded(); !ended.empty()) {
            const std::string gone = "the window manager ended (" + ended + ")";
            failure = failure.empty() ? gone : failure + "; " + gone;
        }
        char number[8];
        std::snprintf(number, sizeof number, "%02d", r.number);
        r.picture = PictureFolder() + "/acceptance-" + mode_ + "-" + number + "-" + name + ".png";
        std::string pictureError;
        if (!desktop_.Picture().WritePNG(r.picture, &pictureError)) r.picture = "(no picture: " + pictureError + ")";
        if (failure.empty()) {
            r.outcome = Outcome::kPassed;
        } else {
            r.outcome = Outcome::kFailed;
            r.detail = failure;
            // The program's processor time over the step tells a program that was busy (or
            // stuck in a loop) while the step waited from one that sat idle.
            char busy[96] = "";
            if (cpuBefore >= 0 && cpuAfter >= 0)
                std::snprintf(busy, sizeof busy, "\n  the application used %.1f s of processor time in the step's %.1f s",
                              cpuAfter - cpuBefore, r.seconds);
            ADD_FAILURE() << "step " << r.number << " \"" << name << "\" (" << mode_ << "): " << failure
                          << "\n  windows, bottom to top: " << user_.WindowList() << busy << "\n  picture: " << r.picture
                          << "\n  application log (" << quorel_.LogPath() << "), last lines:\n"
                          << quorel_.LogTail(12) << ErrorLogTail(12);
            if (!keepGoing_) stopped_ = true;
            else TidyUp();
        }
        records_.push_back(r);
        return r.outcome == Outcome::kPassed;
    }

    // The last lines of the error log the application keeps in its preferences folder: what
    // it noted without an alert (a chooser that named no file, an import it did not start).
    std::string ErrorLogTail(size_t lines) const
    {
        namespace fs = std::filesystem;
        std::error_code error;
        std::string text;
        for (fs::recursive_directory_iterator it(scratch_ + "/config", error), end; !error && it != end; it.increment(error)) {
            std::string name = it->path().filename().string();
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            if (!it->is_regular_file(error) || name.find("log") == std::string::npos) continue;
            std::ifstream in(it->path());
            std::vector<std::string> kept;
            for (std::string line; std::getline(in, line);) {
                kept.push_back(line);
                if (kept.size() > lines) kept.erase(kept.begin());
            }
            text += "\n  error log (" + it->path().string() + "), last lines:\n";
            for (const std::string& line : kept) text += "    " + line + "\n";
        }
        return text;
    }

    // Keep-going runs only: a failed step may leave a menu, a chooser or an alert up, which
    // would fail the steps after it too; Escape over it closes what a user would close so.
    void TidyUp()
    {
        for (int i = 0; i < 4; ++i) {
            const std::vector<ScreenWindow> all = desktop_.Windows();
            if (all.empty() || !quorel_.Running()) return;
            const ScreenWindow& top = all.back();
            if (!top.popup && (QuorelWindows::IsPalette(top) || QuorelWindows::IsMenuBarWindow(top) || user_.HasMenuBar(top))) return;
            desktop_.MovePointer(top.box.MiddleX(), top.box.y + std::min(12, top.box.height / 2));
            desktop_.PressKey("Escape");
            user_.WaitUntilGone(1.5, top.id);
        }
    }

    void Summarise()
    {
        std::cout << "Main path with" << (desktop_.HasWindowManager() ? "" : "out") << " a window manager:\n";
        for (const StepRecord& r : records_) {
            const char* state = r.outcome == Outcome::kPassed ? "passed " : r.outcome == Outcome::kFailed ? "FAILED " : "-      ";
            std::cout << "  " << (r.number < 10 ? " " : "") << r.number << " " << state << r.name;
            if (r.outcome != Outcome::kNotRun) {
                char took[32];
                std::snprintf(took, sizeof took, " (%.1f s)", r.seconds);
                std::cout << took;
            }
            if (!r.detail.empty()) std::cout << ": " << r.detail;
            std::cout << "\n";
        }
    }

    // Waits until the file is written whole, as `read` (answering false with its reason)
    // finds it; what went wrong otherwise.
    std::string WrittenFile(const std::string& path, const std::string& what,
                            const std::function<bool(std::string*)>& read)
    {
        std::string why;
        if (user_.WaitForWholeFile(kFileSeconds, path, [&] { return read(&why); })) return "";
        return "no whole " + what + " " + path + " within " + std::to_string(static_cast<int>(kFileSeconds)) + " s" +
               (why.empty() ? "" : ": " + why);
    }

    // A path of the home folder as a user types it into a file chooser.
    std::string AsTyped(const std::string& path) const
    {
        return path.rfind(home_ + "/", 0) == 0 ? "~" + path.substr(home_.size()) : path;
    }

    // ---- the application ----------------------------------------------------------------------

    std::string StartApplication(const std::vector<std::string>& files)
    {
        if (quorel_.Running()) quorel_.Kill();
        ++starts_;
        std::vector<std::string> argv{app_};
        argv.insert(argv.end(), files.begin(), files.end());
        const std::vector<std::string> environment = EnvironmentWith(
            {"DISPLAY=" + desktop_.DisplayName(), "HOME=" + home_, "XDG_CONFIG_HOME=" + scratch_ + "/config",
             "XDG_DATA_HOME=" + scratch_ + "/data", "XDG_CACHE_HOME=" + scratch_ + "/cache",
             "FONTCONFIG_FILE=" + SourceDir() + "/resources/fonts.conf",
             "GDK_BACKEND=x11", "NO_AT_BRIDGE=1", "GSETTINGS_BACKEND=memory", "MESA_SHADER_CACHE_DISABLE=true",
             "LSAN_OPTIONS=suppressions=" + leakSuppressions_},
            {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER"});
        std::string error;
        const std::string log = scratch_ + "/quorel-" + std::to_string(starts_) + ".log";
        if (!quorel_.Start(argv, environment, files_, log, -1, &error)) return error;
        appRunning_ = true;
        return "";
    }

    // Starts the application with the files named and waits for the window whose name
    // holds `name`.
    std::string StartWith(const std::vector<std::string>& files, const std::string& name, ScreenWindow* window)
    {
        if (std::string e = StartApplication(files); !e.empty()) return e;
        if (!WindowNamed(name, window, kStartSeconds)) return "no window for " + name + " appeared; shown: " + user_.WindowList();
        return "";
    }

    // Quits through Quorel > Quit Quorel in the front document window. A viewer opened from
    // its file counts as changed, so quitting asks whether to save it: `dontSave` answers
    // Don't Save, the leftmost button of the question's bottom row, as a user who changed
    // nothing would.
    std::string QuitThroughTheMenu(bool dontSave = false)
    {
        ScreenWindow front;
        if (!windows_.FrontDocument(&front)) return "no window to quit from";
        // A palette shown late for the last input would be taken for the question.
        user_.WaitUntilTheWindowsSettle(5);
        const std::vector<ScreenWindow> before = user_.Windows();
        if (std::string e = windows_.ChooseMenuItem(front, kAppMenu, kQuit, "Quorel > Quit Quorel");
            !e.empty())
            return e;
        ScreenWindow question;
        // The question comes up at once, its title (the server's name of its window) maybe
        // a moment later.
        if (dontSave && user_.WaitForNewWindow(5, before, &question)) {
            if (std::string e = AnswerDontSave(question); !e.empty()) return e;
        }
        appRunning_ = false;
        if (!quorel_.WaitForEnd(kQuitSeconds)) {
            ScreenWindow asked;
            std::string why = "the application still runs " + std::to_string(static_cast<int>(kQuitSeconds)) +
                              " s after Quit";
            if (user_.WaitForNewWindow(0.1, before, &asked)) why += "; it shows \"" + asked.name + "\"";
            quorel_.Kill();
            return why;
        }
        if (!quorel_.EndedWithStatusZero()) return "Quit ended the application with " + quorel_.HowItEnded();
        return "";
    }

    // In keep-going runs a step that failed may leave the application in any state; a
    // later phase starts it afresh.
    void EndTheApplication()
    {
        appRunning_ = false;
        quorel_.Stop(2);
    }

    // ---- windows ------------------------------------------------------------------------------

    bool WindowNamed(const std::string& part, ScreenWindow* found, double seconds = kWindowSeconds)
    {
        return user_.WaitForWindow(seconds, [&](const ScreenWindow& w) { return Contains(w.name, part); }, found);
    }

    // Asks for the new window that `act` opens; its failure text when it opened none.
    std::string OpenedWindow(const std::function<std::string()>& act, const std::string& what, ScreenWindow* opened,
                             double seconds = kWindowSeconds)
    {
        // On a loaded machine the program may still be showing what the last input asked for
        // (a window brought to the front shows its palettes): that is not the window opened.
        user_.WaitUntilTheWindowsSettle(5);
        const std::vector<ScreenWindow> before = user_.Windows();
        if (std::string e = act(); !e.empty()) return e;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        if (!user_.WaitForNewWindow(seconds, before, opened))
            return "no " + what + " appeared within " + std::to_string(static_cast<int>(seconds)) + " s";
        // What the steps after this one aim at is where the window stays, not where it first
        // showed: the window manager may still be fitting its frame to the program's resizes.
        const double left = std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
        if (!user_.WaitUntilSettled(std::max(left, 0.0), opened))
            return "the " + what + " did not keep one place and size within " + std::to_string(static_cast<int>(seconds)) +
                   " s; shown: " + user_.WindowList();
        return "";
    }

    // Ends the running program as a desktop's log-out does (SIGTERM) and waits up to `seconds`
    // for its end; a program still running then is killed, and the answer says so.
    std::string SendSigtermAndWait(int seconds)
    {
        if (!quorel_.Running()) return "no running application to send SIGTERM to";
        appRunning_ = false;
        kill(quorel_.Pid(), SIGTERM);
        if (!quorel_.WaitForEnd(seconds)) {
            quorel_.Kill();
            return "the application still ran " + std::to_string(seconds) + " s after SIGTERM";
        }
        return "";
    }

    // OpenedWindow for a menu command: title `title`, item `item` (named `command`) of the
    // window's menu bar.
    std::string OpenedFromMenu(const ScreenWindow& window, int title, const MenuItemRef& item, const std::string& command,
                               const std::string& what, ScreenWindow* opened, double seconds = kWindowSeconds)
    {
        return OpenedWindow([&] { return windows_.ChooseMenuItem(window, title, item, command); }, what, opened, seconds);
    }

    // A File or Quorel menu command that opens a GTK save chooser, answered with `path`.
    std::string SaveThroughMenu(const ScreenWindow& window, const MenuItemRef& item, const std::string& what, const std::string& path)
    {
        ScreenWindow chooser;
        if (std::string e = OpenedFromMenu(window, kFileMenu, item, what, "file chooser after " + what, &chooser);
            !e.empty())
            return e;
        return user_.AnswerSaveChooser(chooser, AsTyped(path));
    }

    std::string TypeColumn(const std::vector<std::string>& values)
    {
        for (const std::string& v : values)
            if (!desktop_.Type(v + "\n")) return "cannot type " + v;
        desktop_.Pause(300);
        return "";
    }

    // Keep-going runs only, to reach the steps after a failed one: the application started
    // afresh with its untitled worksheet, into which the depths and temperatures are typed
    // with a click in every cell (a way around Return-typing into rows that exist).
    bool FallbackDataWorksheet(ScreenWindow* sheet, bool startAfresh)
    {
        if (startAfresh && (!StartApplication({}).empty() || !WindowNamed("worksheet", sheet, kStartSeconds))) return false;
        for (size_t r = 0; r < kDepthTexts.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            windows_.ClickCell(*sheet, row, 1);
            desktop_.Type(kDepthTexts[r] + "\n");
            windows_.ClickCell(*sheet, row, 2);
            desktop_.Type(kTemperatureTexts[r] + "\n");
        }
        windows_.ClickCell(*sheet, 12, 6);
        return user_.Shown(sheet->id, sheet);
    }

    // ---- the import dialogs ----------------------------------------------------------------------

    // OK in the importer chooser (its kind pop-up shows "Delimited Text" for a .csv file)
    // opens the delimited import sheet, where the comma and the names row are ticked.
    std::string OpenTheDelimitedOptions(const ScreenWindow& importer, ScreenWindow* options)
    {
        // A user clicks OK once the chooser shows it: a window is on the screen a moment
        // before it is painted, and its menu bar, above the buttons, tells where they lie.
        if (!user_.WaitFor(5, [&] { return windows_.InkIn(importer) >= 100; }))
            return "\"" + importer.name + "\" shows no content (its window is blank)";
        desktop_.Pause(300);
        if (std::string e = OpenedWindow([&] { return windows_.ClickItem(importer, kImporterOK); },
                                         "delimited import sheet after OK in \"" + importer.name + "\"", options, 10);
            !e.empty())
            return e;
        desktop_.Pause(500);
        if (std::string e = windows_.Tick(*options, kCommaBox, true, "Comma"); !e.empty()) return e;
        if (std::string e = windows_.Tick(*options, kNamesRowBox, true, "First row holds variable names"); !e.empty()) return e;
        return windows_.Tick(*options, kNamesColumnBox, false, "First column holds object names");
    }

    // Import in the delimited import sheet makes the worksheet of the file (cores.csv).
    std::string ImportWithTheOptions(const ScreenWindow& options, ScreenWindow* sheet, const std::string& file = "cores")
    {
        if (std::string e = windows_.ClickItem(options, kDelimitedImport); !e.empty()) return e;
        if (!user_.WaitForWindow(kWindowSeconds, [&](const ScreenWindow& w) { return Contains(w.name, file) && !Contains(w.name, "Import"); }, sheet))
            return "no worksheet window for " + file + ".csv after Import; shown: " + user_.WindowList();
        return "";
    }

    // The program started with a delimited file (files_/<file>.csv) named on its command line,
    // as the importer chooser it opens for it is answered: delimited, comma, names row.
    std::string ImportNamedOnTheCommandLine(const std::string& file, ScreenWindow* sheet)
    {
        if (std::string e = StartApplication({files_ + "/" + file + ".csv"}); !e.empty()) return e;
        ScreenWindow importer, options;
        if (!WindowNamed("Choose Importer", &importer, kStartSeconds))
            return "no \"Choose Importer\" window for " + file + ".csv appeared; shown: " + user_.WindowList();
        if (std::string e = OpenTheDelimitedOptions(importer, &options); !e.empty()) return e;
        return ImportWithTheOptions(options, sheet, file);
    }

    // File > New Visualization & Statistics Pipeline… in the worksheet's window, and the
    // viewer it opens (other windows, the palettes, may come first).
    std::string NewViewerFrom(const ScreenWindow& sheet, ScreenWindow* viewer)
    {
        if (std::string e = OpenedFromMenu(sheet, kFileMenu, kNewViewer, "File > New Visualization & Statistics Pipeline…",
                "viewer window", viewer);
            !e.empty())
            return e;
        if (!Contains(viewer->name, "Viewer") && !WindowNamed("Viewer", viewer, 5))
            return "the new window is \"" + viewer->name + "\", no viewer";
        return "";
    }

    // The Variables & Plot Options palette, once its browser lists at least two variables
    // for the chart (named in the errors).
    // The palette as it shows now, with its place; an empty picture while none is shown.
    struct PaletteLook {
        ScreenPicture picture;
        Box box;
    };
    PaletteLook PaletteNow()
    {
        PaletteLook look;
        ScreenWindow palette;
        if (!WindowNamed("Variables & Plot Options", &palette, 0)) return look;
        look.picture = user_.PictureOf(palette);
        look.box = palette.box;
        return look;
    }
    // Waits for the palette of a chart type just chosen to list variables in the browser.
    // The viewer lays the palette out anew for the new type once it has taken the choice,
    // and on a loaded machine that comes a while after the menu has closed: until then the
    // palette still shows the old type's lists, and then nothing for a moment. So the wait
    // is for a palette unlike `before` (the palette as it showed before the choice; none
    // when no choice was just made), listing variables, and the same in two looks a moment
    // apart.
    std::string PaletteListsVariables(ScreenWindow* palette, int browser, const std::string& chart,
                                      const PaletteLook& before = PaletteLook())
    {
        if (!WindowNamed("Variables & Plot Options", palette, 5))
            return "no \"Variables & Plot Options\" palette for the " + chart + "; shown: " + user_.WindowList();
        auto differs = [](const PaletteLook& a, const PaletteLook& b) {
            return a.picture.Empty() || b.picture.Empty() || a.box != b.box ||
                   a.picture.ShareDifferent(a.box, b.picture, b.box.x, b.box.y, 24) > 0.02;
        };
        PaletteLook last;
        bool changed = false;
        size_t rows = 0;
        const bool laidOut = user_.WaitFor(10, [&] {
            const PaletteLook now = PaletteNow();
            rows = windows_.BrowserRows(*palette, browser).size();
            changed = changed || differs(now, before);
            const bool steady = !last.picture.Empty() && !differs(now, last);
            last = now;
            if (changed && steady && rows >= 2) return true;
            desktop_.Pause(250);
            return false;
        });
        if (laidOut) return "";
        if (!changed) return "the palette still shows what it showed before the " + chart + " was chosen";
        return "the palette lists " + std::to_string(rows) + " variables for the " + chart + ", or keeps changing";
    }

    // Don't Save in a save question: the leftmost button of its bottom row.
    std::string AnswerDontSave(ScreenWindow question)
    {
        desktop_.Pause(500);
        user_.Refresh(&question);
        const ScreenPicture p = desktop_.Picture();
        const Box strip{question.box.x, question.box.Bottom() - 40, question.box.width, 38};
        const std::vector<Span> rows = p.DarkRows(strip, 150, 2);
        if (rows.empty()) return "\"" + question.name + "\" shows no buttons";
        const std::vector<Span> labels = p.DarkColumns(Box{strip.x, rows.back().first, strip.width, rows.back().Length()}, 150, 10);
        if (labels.size() < 3) return "\"" + question.name + "\" shows no Don't Save, Cancel and Save";
        desktop_.Click(labels.front().Middle(), rows.back().Middle());
        return "";
    }

    // Waits until the program has stopped working for a moment. What it does after a window
    // closes (the next window's activation, its menus remade) shows in no window a walk can
    // watch, and a menu opened before that ends is one still being remade.
    bool WaitUntilTheProgramIdles(double seconds)
    {
        using Clock = std::chrono::steady_clock;
        double start = ProcessCpuSeconds(quorel_.Pid());
        auto since = Clock::now();
        return user_.WaitFor(seconds, [&] {
            if (Clock::now() - since < std::chrono::milliseconds(300)) return false;
            const double now = ProcessCpuSeconds(quorel_.Pid());
            if (now < 0 || now - start <= 0.02) return true;
            start = now;
            since = Clock::now();
            return false;
        });
    }

    // Closes a window as a user does: its frame's close button under a window manager,
    // else Control-W over it.
    void CloseByHand(ScreenWindow window)
    {
        user_.WaitUntilSettled(2, &window, true);
        if (desktop_.HasWindowManager()) {
            desktop_.Click(window.frame.Right() - 12, (window.frame.y + window.box.y) / 2);
        } else {
            desktop_.MovePointer(window.box.MiddleX(), window.box.MiddleY());
            desktop_.PressKey("w", {"Control_L"});
        }
    }

    // ---- the parts of the walk ------------------------------------------------------------------

    void FirstSession();
    void ReopenAndImport();
    void LongFileSession();

    // ---- what a user sees of the windows the walk opens

    // A picture of a dialog or palette alone, for review, beside the step pictures.
    void PictureOfWindow(const ScreenWindow& window, const std::string& what)
    {
        ScreenWindow now = window;
        if (!user_.Refresh(&now)) return;
        const std::string path = PictureFolder() + "/acceptance-" + mode_ + "-window-" + what + ".png";
        std::string error;
        user_.PictureOf(now).Crop(now.frame).WritePNG(path, &error);
    }

    // A dialog as a user expects one: no copy of the application's menu bar, and, when the
    // window manager gives it no frame of its own (a sheet), lying inside the frame of a
    // window it hangs from. Its picture is kept.
    std::string LooksLikeADialog(const ScreenWindow& dialog, const std::string& what)
    {
        ScreenWindow now = dialog;
        if (!user_.Refresh(&now)) return "the " + what + " is gone";
        PictureOfWindow(now, what);
        if (user_.HasMenuBar(now)) return "the " + what + " \"" + now.name + "\" shows a menu bar of its own";
        if (desktop_.HasWindowManager() && now.frame.width == now.box.width && now.frame.height == now.box.height) {
            for (const ScreenWindow& w : user_.Windows())
                if (w.id != now.id && w.frame.Contains(now.box.x, now.box.y) &&
                    w.frame.Contains(now.box.Right() - 1, now.box.Bottom() - 1))
                    return "";
            return "the " + what + " \"" + now.name + "\" has no frame and reaches outside every window (" +
                   now.box.Text() + ")";
        }
        return "";
    }

    // The ink of a worksheet's name cell in the shown row (from 1, the top row).
    long NameInk(const ScreenWindow& sheet, int row)
    {
        return desktop_.Picture().CountDark(windows_.CellBox(sheet, row, 1).Inset(1), 120);
    }
    // The shown rows whose names are long (the file's first and last rows).
    std::vector<int> LongNamesShown(const ScreenWindow& sheet)
    {
        // The cells first (finding them looks at the window), then the picture they are read in.
        const std::vector<Box> cells = windows_.ColumnCells(sheet, 1);
        const ScreenPicture p = desktop_.Picture();
        std::vector<int> rows;
        for (size_t r = 0; r < cells.size(); ++r)
            if (p.CountDark(cells[r].Inset(1), 120) >= kLongNameInk) rows.push_back(static_cast<int>(r) + 1);
        return rows;
    }
    std::string RowsText(const std::vector<int>& rows)
    {
        std::string out;
        for (int r : rows) out += (out.empty() ? "" : ", ") + std::to_string(r);
        return "{" + out + "}";
    }
    void ChartSession();
    void ReopenTheViewer();
    void ManyRowsSession();
    void TwoSourcesAndTerm();
    void GallerySession();
    // Part `part` (from 0) of `parts` of the gallery's walk: a session of its own (the sample
    // imported, a viewer, its palette made tall) that chooses its share of the gallery's
    // entries, in their order. The parts run as entries of their own, side by side.
    void GalleryWalk(int part, int parts);
    std::string OpenTheGallery(ScreenWindow* gallery);
    // The frames of the windows above `window`, top-most last.
    std::vector<Box> FramesAbove(const ScreenWindow& window);
    std::string ChooseFromTheGallery(const GalleryChoice& choice);
    std::string PickOnce(int browser, const std::string& name, int line, bool adding, bool* again);
    std::string PickByName(int browser, const std::string& name, bool adding);
    std::string MakeThePaletteTall(int browser, size_t rows);
    // Waits (up to a few seconds) until the palette shows the same picture twice in a row.
    void PaletteSettled();
    // The rows of a browser of the palette, only as far as they keep the browser's row
    // pitch: below the last browser, the option controls' labels are dark lines too.
    std::vector<Span> GalleryBrowserRows(int browser);

    std::string app_;
    bool keepGoing_ = false;
    std::string scratch_, home_, files_, mode_;
    std::string leakSuppressions_;
    PrivateDesktop desktop_;
    DesktopUser user_{desktop_};
    QuorelWindows windows_{user_, SourceDir()};
    ChildProcess quorel_;
    bool appRunning_ = false;
    int starts_ = 0;
    bool stopped_ = false;
    std::vector<StepRecord> records_;

    // Handed from step to step.
    ScreenWindow sheet_, viewer_, palette_;
    // The palette rows of the X and Y variables picked: the browsers list the variables in
    // the worksheet's order (Site, Depth, Temperature).
    int xLine_ = 1, yLine_ = 2, siteLine_ = 0;
    std::string typedFile_, importedFile_, viewerFile_;
    ScreenPicture savedViewerPicture_;
    int galleryOpenings_ = 0;
    int galleryPart_ = 0, galleryParts_ = 1;
    // The new viewer's empty page as it showed, and the windows that lay over it then: a
    // chart's ink is what the page shows beyond it where both pictures show the page.
    ScreenPicture emptyPage_;
    std::vector<Box> emptyPageCovering_;
    std::vector<std::string> galleryColumns_;   // the sample file's columns, in its order
    Box savedPageView_;
    double vectorWidth_ = 0, vectorHeight_ = 0;
};

void MainPathRealInputTest::Walk(bool withWindowManager)
{
    mode_ = withWindowManager ? "wm" : "nowm";
    ASSERT_FALSE(app_.empty()) << "QUOREL_ACCEPTANCE_APP names no program: set it to the quorel binary to walk";
    ASSERT_EQ(access(app_.c_str(), X_OK), 0) << "QUOREL_ACCEPTANCE_APP=" << app_ << " is no program that can be run";
    std::string error;
    ASSERT_TRUE(desktop_.Start(withWindowManager, scratch_ + "/desktop", &error)) << error;
    typedFile_ = files_ + "/typed.qws";
    importedFile_ = files_ + "/imported.qws";
    viewerFile_ = files_ + "/chart.qvi";

    FirstSession();
    ReopenAndImport();
    LongFileSession();
    ChartSession();
    ReopenTheViewer();
    ManyRowsSession();
    TwoSourcesAndTerm();
    Summarise();
}

// A fresh start: a new worksheet, two columns typed, saved, quit.
void MainPathRealInputTest::FirstSession()
{
    Step("starts", {}, [&] {
        if (std::string e = StartApplication({}); !e.empty()) return e;
        // With no file named, the start ends with an untitled worksheet.
        ScreenWindow first;
        if (!WindowNamed("worksheet", &first, kStartSeconds))
            return "no worksheet window appeared within 40 s of the start; shown: " + user_.WindowList();
        return std::string();
    });
    Step("new-worksheet", {"starts"}, [&] {
        ScreenWindow front;
        if (!windows_.FrontDocument(&front)) return std::string("no window to choose File > New Worksheet in");
        if (std::string e = OpenedFromMenu(front, kFileMenu, kNewWorksheet, "File > New Worksheet",
                "new worksheet window", &sheet_);
            !e.empty())
            return e;
        if (!Contains(sheet_.name, "worksheet")) return "the new window is named \"" + sheet_.name + "\", not a worksheet";
        return std::string();
    });
    Step("typed-two-columns", {"new-worksheet"}, [&] {
        windows_.ClickCell(sheet_, 1, 1);
        if (std::string e = TypeColumn(kTypedFirst); !e.empty()) return e;
        windows_.ClickCell(sheet_, 1, 2);
        return TypeColumn(kTypedSecond);
    });
    Step("saved-worksheet", {"new-worksheet"}, [&] {
        if (std::string e = SaveThroughMenu(sheet_, kSave, "File > Save", typedFile_); !e.empty()) return e;
        std::vector<WorksheetColumn> columns;
        return WrittenFile(typedFile_, "worksheet file", [&](std::string* why) { return ReadWorksheetFile(typedFile_, &columns, why); });
    });
    Step("saved-values-are-the-typed-ones", {"saved-worksheet"}, [&] {
        std::vector<WorksheetColumn> columns;
        std::string why;
        if (!ReadWorksheetFile(typedFile_, &columns, &why)) return why;
        if (columns.size() != 2) return "the file holds " + std::to_string(columns.size()) + " columns " + ColumnNames(columns) + ", not 2";
        const std::vector<std::vector<std::string>> typed = {kTypedFirst, kTypedSecond};
        for (size_t c = 0; c < 2; ++c) {
            const std::string expected = "Var" + std::to_string(c + 1);
            if (columns[c].name != expected || columns[c].storage != 0 ||
                !SameNumbers(ShownValues(columns[c].numbers), Numbers(typed[c])))
                return "column " + std::to_string(c + 1) + " reads back as \"" + columns[c].name + "\" " +
                       NumbersText(columns[c].numbers) + "; typed was \"" + expected + "\" " + NumbersText(Numbers(typed[c]));
        }
        return std::string();
    });
    Step("quits", {"starts"}, [&] { return QuitThroughTheMenu(); });
    EndTheApplication();
}

// The saved worksheet opened from the command line, then a comma-separated file imported
// through File > Import Data… and its worksheet saved to check names, types and values.
void MainPathRealInputTest::ReopenAndImport()
{
    Step("opens-worksheet-named-on-command-line", {"saved-worksheet"}, [&] { return StartWith({typedFile_}, "typed", &sheet_); });
    if (!Passed("opens-worksheet-named-on-command-line") && keepGoing_ && !stopped_) {
        if (StartApplication({}).empty()) WindowNamed("worksheet", &sheet_, kStartSeconds);
    }
    const bool haveWindow = user_.Shown(sheet_.id, &sheet_);
    ScreenWindow importer, options;
    Step("import-chooser-stays-up", {}, [&] {
        if (!haveWindow) return std::string("no worksheet window to import from");
        ScreenWindow chooser;
        if (std::string e = OpenedFromMenu(sheet_, kFileMenu, kImport, "File > Import Data…",
                "file chooser after File > Import Data…", &chooser);
            !e.empty())
            return e;
        if (std::string e = user_.AnswerOpenChooser(chooser, "~/cores.csv"); !e.empty()) return e;
        if (!WindowNamed("Choose Importer", &importer, 10))
            return "no \"Choose Importer\" window after choosing cores.csv; shown: " + user_.WindowList();
        if (!user_.StaysShown(2.5, importer.id)) return std::string("\"Choose Importer\" closed by itself within 2.5 s");
        if (windows_.InkIn(importer) < 100) return std::string("\"Choose Importer\" shows no content (its window is blank)");
        return std::string();
    });
    Step("delimited-import-options", {"import-chooser-stays-up"}, [&] { return OpenTheDelimitedOptions(importer, &options); });
    Step("imported-worksheet", {"delimited-import-options"}, [&] { return ImportWithTheOptions(options, &sheet_); });
    Step("imported-names-types-values", {"imported-worksheet"}, [&] {
        if (std::string e = SaveThroughMenu(sheet_, kSaveAs, "File > Save As…", importedFile_); !e.empty()) return e;
        std::vector<WorksheetColumn> columns;
        if (std::string e = WrittenFile(importedFile_, "worksheet file", [&](std::string* why) { return ReadWorksheetFile(importedFile_, &columns, why); }); !e.empty())
            return e;
        if (columns.size() != 3) return "the imported worksheet has " + std::to_string(columns.size()) + " columns " + ColumnNames(columns) + ", not Site, Depth, Temperature";
        const WorksheetColumn* site = ColumnNamed(columns, "Site");
        const WorksheetColumn* depth = ColumnNamed(columns, "Depth");
        const WorksheetColumn* temperature = ColumnNamed(columns, "Temperature");
        if (!site || !depth || !temperature) return "the imported columns are named " + ColumnNames(columns);
        if (site->storage != 2 || site->texts != kSites) return "Site is not the text column " + TextsText(kSites) + ": " + TextsText(site->texts);
        if (depth->storage != 0 || !SameNumbers(ShownValues(depth->numbers), Numbers(kDepthTexts)))
            return "Depth reads " + NumbersText(depth->numbers) + ", not " + NumbersText(Numbers(kDepthTexts));
        if (temperature->storage != 0 || !SameNumbers(ShownValues(temperature->numbers), Numbers(kTemperatureTexts)))
            return "Temperature reads " + NumbersText(temperature->numbers) + ", not " + NumbersText(Numbers(kTemperatureTexts));
        return std::string();
    });
    Step("quits-again", {}, [&] {
        if (!haveWindow) return std::string("no window to quit from");
        return QuitThroughTheMenu();
    });
    EndTheApplication();
}

// A comma-separated file of 230 rows named on the command line: the kind chooser and the
// import settings are dialogs (no menu bar, inside a frame), the preview shows the file's
// first lines, the worksheet its fractions with their leading zero, the rows' scroll bar
// and the Home, Page Down, End and Page Up keys scroll, and a quit asked for while the
// Preferences window is open waits for that window without using the processor.
void MainPathRealInputTest::LongFileSession()
{
    ScreenWindow importer, options, sheet;
    Step("long-file-kind-chooser-is-a-dialog", {}, [&] {
        if (std::string e = StartApplication({files_ + "/rows.csv"}); !e.empty()) return e;
        if (!WindowNamed("Choose Importer", &importer, kStartSeconds))
            return "no \"Choose Importer\" window for rows.csv appeared; shown: " + user_.WindowList();
        if (!user_.WaitFor(5, [&] { return windows_.InkIn(importer) >= 100; }))
            return std::string("\"Choose Importer\" shows no content (its window is blank)");
        return LooksLikeADialog(importer, "kind-chooser");
    });
    Step("preview-shows-the-first-lines", {"long-file-kind-chooser-is-a-dialog"}, [&] {
        if (std::string e = OpenTheDelimitedOptions(importer, &options); !e.empty()) return e;
        if (std::string e = LooksLikeADialog(options, "import-settings"); !e.empty()) return e;
        Box pane;
        if (std::string e = windows_.ItemBox(options, kPreviewPane, &pane); !e.empty()) return e;
        if (std::string e = windows_.ClickItem(options, kPreviewButton); !e.empty()) return e;
        // The grid's first data row, its names in the second column of cells (77 to 142
        // right of the pane's inner edge), its baseline 65 below the inner top; the grid
        // line on the baseline and the cells' edges are left out.
        const Box firstName{pane.x + 2 + 79, pane.y + 2 + 54, 60, 10};
        long ink = 0;
        if (!user_.WaitFor(10, [&] { return (ink = desktop_.Picture().CountDark(firstName, 120)) >= kLongNameInk; }))
            return "the preview's first row shows a short name (" + std::to_string(ink) +
                   " dark pixels): it does not begin with the file's first line";
        PictureOfWindow(options, "import-settings-with-preview");
        return std::string();
    });
    Step("long-worksheet-imported", {"preview-shows-the-first-lines"}, [&] {
        if (std::string e = ImportWithTheOptions(options, &sheet, "rows"); !e.empty()) return e;
        if (!user_.WaitUntilSettled(5, &sheet)) return std::string("the worksheet keeps moving");
        if (!user_.WaitFor(10, [&] { return NameInk(sheet, 1) >= kLongNameInk; }))
            return std::string("the worksheet's first row does not show the file's first name");
        return std::string();
    });
    Step("fractions-show-their-leading-zero", {"long-worksheet-imported"}, [&] {
        // Right-aligned, "0.25" starts where "1.25" does; ".25" a digit further right.
        const ScreenPicture p = desktop_.Picture();
        const std::vector<Span> fraction = p.DarkColumns(windows_.CellBox(sheet, 2, 3).Inset(2), 120, 2);
        const std::vector<Span> whole = p.DarkColumns(windows_.CellBox(sheet, 3, 3).Inset(2), 120, 2);
        if (fraction.empty() || whole.empty()) return std::string("the Value column shows no numbers in rows 2 and 3");
        const int shift = fraction.front().first - whole.front().first;
        if (std::abs(shift) > 2)
            return "0.25 starts " + std::to_string(shift) + " pixels right of 1.25: it is shown without its leading zero";
        return std::string();
    });
    Step("thumb-dragged-to-the-bottom-shows-the-last-rows", {"long-worksheet-imported"}, [&] {
        const Box bar = windows_.RowsScrollBar(sheet);
        // The thumb lies right below the bar's up arrow; it is let go below the bar, as a
        // hand drags it loosely.
        desktop_.Drag(bar.MiddleX(), bar.y + 15 + 6, bar.MiddleX(), bar.Bottom() + 60);
        std::vector<int> rows;
        const int shown = windows_.RowsShown(sheet);
        if (!user_.WaitFor(5, [&] { rows = LongNamesShown(sheet); return rows.size() == 1 && rows[0] >= shown - 1; }))
            return "with the thumb at the bottom of its bar the long names show in rows " + RowsText(rows) + " of " +
                   std::to_string(shown) + ": the last row is not at the bottom";
        return std::string();
    });
    Step("home-page-down-end-and-page-up", {"long-worksheet-imported"}, [&] {
        // Nothing selected: the keys scroll the window in front, where the pointer rests.
        desktop_.MovePointer(sheet.box.MiddleX(), sheet.box.MiddleY());
        const int shown = windows_.RowsShown(sheet);
        struct Key {
            const char* name;
            std::function<bool(const std::vector<int>&)> shows;
            const char* what;
        } keys[] = {{"Home", [](const std::vector<int>& r) { return r == std::vector<int>{1}; }, "the first row at the top"},
                    {"Next", [](const std::vector<int>& r) { return r.empty(); }, "neither the first nor the last row"},
                    {"End", [&](const std::vector<int>& r) { return r.size() == 1 && r[0] >= shown - 1; }, "the last row at the bottom"},
                    {"Prior", [](const std::vector<int>& r) { return r.empty(); }, "a page above the last rows"}};
        for (const Key& k : keys) {
            desktop_.PressKey(k.name);
            std::vector<int> rows;
            if (!user_.WaitFor(5, [&] { return k.shows(rows = LongNamesShown(sheet)); }))
                return std::string(k.name) + " leaves the long names in rows " + RowsText(rows) + ", not " + k.what;
        }
        return std::string();
    });
    Step("a-click-in-the-trough-pages-down", {"long-worksheet-imported"}, [&] {
        // From the first rows, a click in the trough below the thumb shows the next page:
        // neither the first row nor the last one. The window fits its width to the columns
        // a scroll shows, so the bar is found where the window is now.
        user_.Refresh(&sheet);
        desktop_.MovePointer(sheet.box.MiddleX(), sheet.box.MiddleY());
        desktop_.PressKey("Home");
        std::vector<int> rows;
        if (!user_.WaitFor(5, [&] { return (rows = LongNamesShown(sheet)) == std::vector<int>{1}; }))
            return "Home leaves the long names in rows " + RowsText(rows) + ", not the first row at the top";
        const Box bar = windows_.RowsScrollBar(sheet);
        desktop_.Click(bar.MiddleX(), bar.Bottom() - 15 - 12);
        if (!user_.WaitFor(5, [&] { return (rows = LongNamesShown(sheet)).empty(); }))
            return "after a click in the trough the long names show in rows " + RowsText(rows) +
                   ": the rows did not move a page down";
        return std::string();
    });
    Step("quit-waits-for-the-preferences", {"long-worksheet-imported"}, [&] {
        // The Preferences window comes up at the size and place it keeps: a window that grows
        // and moves once shown jumps in front of the user.
        ScreenWindow preferences, first;
        user_.WaitUntilTheWindowsSettle(5);
        const std::vector<ScreenWindow> shownBefore = user_.Windows();
        if (std::string e = windows_.ChooseMenuItem(sheet, kAppMenu, kPreferences, "Quorel > Preferences…"); !e.empty())
            return e;
        if (!user_.WaitForNewWindow(10, shownBefore, &first)) return std::string("no Preferences window appeared");
        preferences = first;
        if (!user_.WaitUntilSettled(10, &preferences)) return std::string("the Preferences window keeps moving");
        if (preferences.box.width != first.box.width || preferences.box.height != first.box.height ||
            preferences.box.x != first.box.x || preferences.box.y != first.box.y)
            return "the Preferences window came up as " + first.box.Text() + " and then jumped to " + preferences.box.Text();
        PictureOfWindow(preferences, "preferences");
        desktop_.MovePointer(preferences.box.MiddleX(), preferences.box.MiddleY());
        desktop_.PressKey("q", {"Control_L"});
        // The quit waits for the window being edited, and waiting costs nothing.
        desktop_.Pause(500);
        const double start = ProcessCpuSeconds(quorel_.Pid());
        desktop_.Pause(1500);
        const double used = ProcessCpuSeconds(quorel_.Pid()) - start;
        if (!quorel_.Running()) return "Quit with the Preferences window open ended the program (" + quorel_.HowItEnded() + ")";
        if (!user_.Shown(preferences.id, &preferences)) return std::string("Quit closed the Preferences window itself");
        if (start >= 0 && used > 0.3)
            return "while the quit waited for the Preferences window the program used " +
                   std::to_string(static_cast<int>(used * 1000)) + " ms of processor time in 1.5 s";
        // Closed, the window lets the quit go on: the worksheet, imported and never saved,
        // asks about its changes, and Don't Save ends the program.
        const std::vector<ScreenWindow> before = user_.Windows();
        CloseByHand(preferences);
        if (!user_.WaitUntilGone(5, preferences.id)) return std::string("the Preferences window does not close");
        appRunning_ = false;
        ScreenWindow question;
        bool asked = false;
        auto isTheQuestion = [&](const ScreenWindow& w) {
            for (const ScreenWindow& b : before)
                if (b.id == w.id) return false;
            return !QuorelWindows::IsMenuBarWindow(w);
        };
        user_.WaitFor(10, [&] { return !quorel_.Running() || (asked = user_.WaitForWindow(0, isTheQuestion, &question)); });
        if (asked) {
            // Pictured once drawn: a window is on the screen a moment before it is painted.
            user_.WaitUntilSettled(3, &question);
            user_.WaitFor(3, [&] { return windows_.InkIn(question) >= 100; });
            desktop_.Pause(300);
            PictureOfWindow(question, "save-question-at-quit");
            if (std::string e = AnswerDontSave(question); !e.empty()) return e;
        }
        if (!quorel_.WaitForEnd(kQuitSeconds)) {
            quorel_.Kill();
            return "the quit did not go on once the Preferences window closed: the program still ran " +
                   std::to_string(static_cast<int>(kQuitSeconds)) + " s later; shown: " + user_.WindowList();
        }
        if (!quorel_.EndedWithStatusZero()) return "the quit ended the program with " + quorel_.HowItEnded();
        return std::string();
    });
    EndTheApplication();
}

// The comma-separated file named on the command line, a viewer over its worksheet, a chart
// built with the mouse, exports and print, preferences, the worksheet again, the viewer saved.
void MainPathRealInputTest::ChartSession()
{
    Step("imports-csv-named-on-command-line", {}, [&] {
        // A data file named on the command line is imported as File > Import Data… imports it.
        return ImportNamedOnTheCommandLine("cores", &sheet_);
    });
    if (!Passed("imports-csv-named-on-command-line") && keepGoing_ && !stopped_) {
        // Go on from the worksheet the import wrote, else from one typed afresh.
        if (FileSize(importedFile_) > 0) {
            if (StartApplication({importedFile_}).empty()) WindowNamed("imported", &sheet_, kStartSeconds);
        } else if (FallbackDataWorksheet(&sheet_, true)) {
            xLine_ = 0;
            yLine_ = 1;
            records_.back().detail += " (went on with a worksheet typed afresh)";
        }
    }
    const bool haveSheet = user_.Shown(sheet_.id, &sheet_);
    Step("viewer-from-one-worksheet", {}, [&] {
        if (!haveSheet) return std::string("no worksheet window to start from");
        if (std::string e = NewViewerFrom(sheet_, &viewer_); !e.empty()) return e;
        if (Contains(user_.WindowList(), "Select Visualization")) return std::string("a source chooser opened though one worksheet is open");
        return std::string();
    });
    Step("palette-shown-with-the-viewer", {"viewer-from-one-worksheet"}, [&] {
        if (!WindowNamed("Variables & Plot Options", &palette_, 5))
            return "no \"Variables & Plot Options\" palette within 5 s of the viewer; shown: " + user_.WindowList();
        if (!user_.WaitFor(5, [&] { return windows_.InkIn(palette_) > 400; })) return std::string("the palette shows no content (blank)");
        PictureOfWindow(palette_, "variables-palette");
        return std::string();
    });
    Step("xy-scatter-from-its-menu", {"viewer-from-one-worksheet"}, [&] {
        if (std::string e = windows_.ChooseChartType(viewer_, kXYScatter); !e.empty()) return e;
        // The palette lists the chart's variables for it (a new viewer's palette is laid out
        // for this type already: it shows no change to wait for).
        if (std::string e = PaletteListsVariables(&palette_, 1, "X-Y scatter"); !e.empty()) return e;
        return std::string();
    });
    Step("x-and-y-picked-by-clicks", {"xy-scatter-from-its-menu"}, [&] {
        if (std::string e = windows_.PickVariable(palette_, 0, xLine_, "Depth"); !e.empty()) return e;
        return windows_.PickVariable(palette_, 1, yLine_, "Temperature");
    });
    Step("scatter-shows-the-five-points", {"x-and-y-picked-by-clicks"}, [&] {
        size_t shown = 0;
        if (!user_.WaitFor(10, [&] { return (shown = windows_.Markers(viewer_).size()) == 5; }))
            return "the X-Y scatter shows " + std::to_string(shown) + " point markers, not the 5 of the data";
        return std::string();
    });
    ScreenWindow hints;
    Step("hints-palette-keeps-a-readable-size", {"scatter-shows-the-five-points"}, [&] {
        // A chart drawn without a message collapses the palette to its strip, which keeps
        // the palette's width and its title bar.
        if (!WindowNamed("Hints", &hints, 5)) return "no Hints palette is shown with the viewer; shown: " + user_.WindowList();
        user_.WaitUntilSettled(3, &hints);
        PictureOfWindow(hints, "hints-palette");
        const Box screen{0, 0, PrivateDesktop::kScreenWidth, PrivateDesktop::kScreenHeight};
        if (hints.frame.width < 200 || hints.box.height < 16)
            return "the Hints palette is a " + std::to_string(hints.box.width) + " x " + std::to_string(hints.box.height) +
                   " sliver, too small to read";
        if (!screen.Contains(hints.frame.x, hints.frame.y) || !screen.Contains(hints.frame.Right() - 1, hints.frame.Bottom() - 1))
            return "the Hints palette reaches off the screen: " + hints.frame.Text();
        if (!desktop_.HasWindowManager()) return std::string();
        // Dragged by its title bar to the right, clear of the viewer, it follows the hand.
        const int titleY = (hints.frame.y + hints.box.y) / 2, fromX = hints.frame.x + hints.frame.width / 2;
        desktop_.Drag(fromX, titleY, fromX + 800, titleY);
        ScreenWindow moved = hints;
        if (!user_.WaitFor(3, [&] { return user_.Shown(hints.id, &moved) && moved.frame.x >= hints.frame.x + 600; }))
            return "dragged 800 pixels by its title bar, the Hints palette stands at " + moved.frame.Text() + " (it was at " +
                   hints.frame.Text() + ")";
        if (!user_.StaysShown(0.5, hints.id)) return std::string("the dragged Hints palette closed");
        user_.Refresh(&hints);
        return std::string();
    });
    auto changesThePage = [&](const ChartTypeChoice& choice) {
        const ScreenPicture before = desktop_.Picture();
        if (std::string e = windows_.ChooseChartType(viewer_, choice); !e.empty()) return e;
        const Box view = windows_.PageView(viewer_);
        if (!user_.WaitFor(10, [&] { return before.ShareDifferent(view, desktop_.Picture(), view.x, view.y, 24) > 0.005; }))
            return std::string("the page did not change after choosing the ") + choice.name;
        return std::string();
    };
    Step("matrix-scatter-from-its-menu", {"xy-scatter-from-its-menu"}, [&] { return changesThePage(kMatrixScatter); });
    // Curve fitting turned on in the Curve Fit sheet (Command-Shift-C) draws a line in every
    // cell of the matrix, each the fit of its own pair (the pictures show them); it is
    // turned off again for the steps after.
    auto curveFitting = [&](bool on) {
        ScreenWindow sheet;
        int item = 0, items = 0, subItem = 0, subItems = 0;
        if (std::string e = windows_.MenuPlace(kChartSubmenu, &item, &items); !e.empty()) return e;
        if (std::string e = windows_.MenuPlace(kCurveFit, &subItem, &subItems); !e.empty()) return e;
        if (std::string e = OpenedWindow(
                [&] { return user_.ChooseFromSubmenu(viewer_, kViewerMenuTitle, item, items, subItem, subItems, "Viewer > Chart > Curve Fit…"); },
                "Curve Fit sheet after Viewer > Chart > Curve Fit…", &sheet, 10);
            !e.empty())
            return e;
        if (!Contains(sheet.name, "Curve Fit")) return "\"" + sheet.name + "\" opened instead of the Curve Fit sheet";
        if (!user_.WaitFor(5, [&] { return windows_.InkIn(sheet) >= 100; })) return std::string("the Curve Fit sheet shows no content");
        desktop_.Pause(300);
        if (on) {
            // A dialog as a user expects one: no menu bar, inside a frame, on the screen, and
            // its last row (Apply, Cancel and OK at the right) inside its window; the sheet
            // lays out only the panes its fit shows, far less than its resource's height.
            if (std::string e = LooksLikeADialog(sheet, "curve-fit-sheet"); !e.empty()) return e;
            user_.Refresh(&sheet);
            const Box screen{0, 0, PrivateDesktop::kScreenWidth, PrivateDesktop::kScreenHeight};
            if (!screen.Contains(sheet.frame.x, sheet.frame.y) || !screen.Contains(sheet.frame.Right() - 1, sheet.frame.Bottom() - 1))
                return "the Curve Fit sheet reaches off the screen: " + sheet.frame.Text();
            const ScreenPicture p = desktop_.Picture();
            const Box strip{sheet.box.MiddleX(), sheet.box.Bottom() - 40, sheet.box.width / 2, 38};
            const std::vector<Span> rows = p.DarkRows(strip, 150, 2);
            const std::vector<Span> labels =
                rows.empty() ? std::vector<Span>{} : p.DarkColumns(Box{strip.x, rows.back().first, strip.width, rows.back().Length()}, 150, 10);
            if (labels.size() != 3)
                return "the Curve Fit sheet " + sheet.box.Text() + " shows " + std::to_string(labels.size()) +
                       " labels at the right of its bottom row, not Apply, Cancel and OK";
        }
        if (std::string e = windows_.Tick(sheet, kCurveFittingOnBox, on, "Curve Fitting On"); !e.empty()) return e;
        const ScreenPicture before = desktop_.Picture();
        // Return takes the sheet's default button, OK (its buttons stand where the sheet's
        // own layout puts them).
        desktop_.PressKey("Return");
        if (!user_.WaitUntilGone(10, sheet.id)) return std::string("the Curve Fit sheet stayed open after OK");
        // The fit's line in the cell, between the points: a thin line of its own colour.
        const Box view = windows_.PageView(viewer_);
        long inked = 0;
        auto fitInk = [&](const ScreenPicture& p) {
            long n = 0;
            for (int y = view.y; y < view.Bottom(); ++y)
                for (int x = view.x; x < view.Right(); ++x) {
                    const uint32_t c = p.Pixel(x, y);
                    const int r = c >> 16 & 255, g = c >> 8 & 255, b = c & 255;
                    n += r > g + 40 && r > b + 40;   // the fit's reddish brown, not the black axes
                }
            return n;
        };
        if (!user_.WaitFor(10, [&] { return on ? (inked = fitInk(desktop_.Picture())) > 60 : (inked = fitInk(desktop_.Picture())) < 20; }))
            return "the matrix " + std::string(on ? "draws no fit line" : "still draws its fit line") + " once the sheet is closed (" +
                   std::to_string(inked) + " pixels of the fit's colour)";
        (void)before;
        return std::string();
    };
    Step("matrix-scatter-with-curve-fitting", {"matrix-scatter-from-its-menu"}, [&] {
        // The matrix keeps lists of its own: Depth across, Temperature down.
        if (std::string e = PaletteListsVariables(&palette_, 1, "matrix scatter"); !e.empty()) return e;
        if (std::string e = windows_.PickVariable(palette_, 0, xLine_, "Depth"); !e.empty()) return e;
        if (std::string e = windows_.PickVariable(palette_, 1, yLine_, "Temperature"); !e.empty()) return e;
        desktop_.Pause(1000);
        return curveFitting(true);
    });
    Step("matrix-scatter-curve-fitting-off", {"matrix-scatter-with-curve-fitting"}, [&] { return curveFitting(false); });
    Step("mosaic-from-its-menu", {"xy-scatter-from-its-menu"}, [&] {
        // A chart type of its own remembers its own variables: the mosaic, chosen afresh,
        // draws nothing (the hints say what it needs) until its categories are picked, Site
        // across and down.
        const ScreenPicture before = desktop_.Picture();
        if (std::string e = windows_.ChooseChartType(viewer_, kMosaic); !e.empty()) return e;
        if (!WindowNamed("Variables & Plot Options", &palette_, 5))
            return "no \"Variables & Plot Options\" palette for the mosaic; shown: " + user_.WindowList();
        // The hint the mosaic gives opens the Hints palette from its strip.
        if (Passed("hints-palette-keeps-a-readable-size") &&
            !user_.WaitFor(5, [&] { return user_.Shown(hints.id, &hints) && hints.box.height >= 100; }))
            return "the mosaic's hint does not open the Hints palette: it stays " + hints.box.Text();
        PictureOfWindow(hints, "hints-palette-with-a-hint");
        if (!user_.WaitFor(5, [&] { return windows_.BrowserRows(palette_, 1).size() >= 2; }))
            return std::string("the palette lists no variables for the mosaic");
        if (std::string e = windows_.PickVariable(palette_, 0, siteLine_, "Site"); !e.empty()) return e;
        if (std::string e = windows_.PickVariable(palette_, 1, siteLine_, "Site"); !e.empty()) return e;
        // Over one text variable the mosaic is one cell of its matrix, framed and named: thin
        // lines, a thousandth of the page at least.
        const Box view = windows_.PageView(viewer_);
        if (!user_.WaitFor(10, [&] { return before.ShareDifferent(view, desktop_.Picture(), view.x, view.y, 24) > 0.001; }))
            return std::string("the page did not change after choosing the mosaic and its categories");
        return std::string();
    });
    Step("two-points-marqueed", {"scatter-shows-the-five-points"}, [&] {
        if (std::string e = windows_.ChooseChartType(viewer_, kXYScatter); !e.empty()) return "back to the X-Y scatter: " + e;
        desktop_.Pause(1000);
        windows_.ClickTool(viewer_, kMarqueeTool);
        const Box view = windows_.PageView(viewer_);
        const ScreenPicture before = desktop_.Picture();
        std::vector<Blob> marks = windows_.Markers(before, view);
        if (marks.size() != 5) return "the X-Y scatter shows " + std::to_string(marks.size()) + " point markers, not 5";
        // The two shallowest sites lie left of the others.
        std::sort(marks.begin(), marks.end(), [](const Blob& a, const Blob& b) { return a.box.x < b.box.x; });
        const Box a = marks[0].box, b = marks[1].box;
        const int left = std::min(a.x, b.x) - 8, top = std::min(a.y, b.y) - 8;
        const int right = std::max(a.Right(), b.Right()) + 8, bottom = std::max(a.Bottom(), b.Bottom()) + 8;
        desktop_.Drag(left, top, right, bottom);
        desktop_.Pause(800);
        const ScreenPicture after = desktop_.Picture();
        for (int i = 0; i < 5; ++i) {
            const Box m = marks[static_cast<size_t>(i)].box.Inset(-1);
            const double changed = before.ShareDifferent(m, after, m.x, m.y, 40);
            if (i < 2 && changed < 0.2) return "point " + std::to_string(i + 1) + " inside the marquee does not show as selected";
            if (i >= 2 && changed > 0.2) return "point " + std::to_string(i + 1) + " outside the marquee changed too";
        }
        return std::string();
    });
    // The zoom tool's first mode zooms the axes: a drag around the three far points spreads
    // them over the plot (the two near points leave it), a click goes back out.
    std::vector<Blob> unzoomed;
    Step("zoomed-in-with-the-zoom-tool", {"two-points-marqueed"}, [&] {
        windows_.ClickTool(viewer_, kZoomTool);
        desktop_.Pause(500);
        const Box view = windows_.PageView(viewer_);
        unzoomed = windows_.Markers(viewer_);
        if (unzoomed.size() != 5) return "the scatter shows " + std::to_string(unzoomed.size()) + " points before the zoom, not 5";
        std::sort(unzoomed.begin(), unzoomed.end(), [](const Blob& a, const Blob& b) { return a.box.x < b.box.x; });
        const Box a = unzoomed[2].box, c = unzoomed[4].box;
        const int left = std::min({a.x, unzoomed[3].box.x, c.x}) - 10, right = std::max({a.Right(), unzoomed[3].box.Right(), c.Right()}) + 10;
        const int top = std::min({a.y, unzoomed[3].box.y, c.y}) - 10, bottom = std::max({a.Bottom(), unzoomed[3].box.Bottom(), c.Bottom()}) + 10;
        desktop_.Drag(left, top, right, bottom);
        const int spread = c.MiddleX() - a.MiddleX();
        size_t shown = 0;
        int now = 0;
        if (!user_.WaitFor(10, [&] {
                std::vector<Blob> m = windows_.Markers(viewer_);
                shown = m.size();
                if (shown != 3) return false;
                std::sort(m.begin(), m.end(), [](const Blob& p, const Blob& q) { return p.box.x < q.box.x; });
                now = m[2].box.MiddleX() - m[0].box.MiddleX();
                return now > 2 * spread;
            }))
            return "after a zoom-tool drag around the three far points the plot shows " + std::to_string(shown) +
                   " points spread over " + std::to_string(now) + " pixels (" + std::to_string(spread) +
                   " before): the drag did not zoom the axes in to them";
        (void)view;
        return std::string();
    });
    Step("zoomed-back-out-with-a-click", {"zoomed-in-with-the-zoom-tool"}, [&] {
        std::vector<Blob> m = windows_.Markers(viewer_);
        if (m.size() < 2) return std::string("the zoomed plot shows no points to click between");
        std::sort(m.begin(), m.end(), [](const Blob& p, const Blob& q) { return p.box.x < q.box.x; });
        // Between two points, below them: inside the plot, on no point.
        desktop_.Click((m[0].box.MiddleX() + m[1].box.MiddleX()) / 2, std::max(m[0].box.Bottom(), m[1].box.Bottom()) + 12);
        size_t shown = 0;
        if (!user_.WaitFor(10, [&] {
                std::vector<Blob> back = windows_.Markers(viewer_);
                if ((shown = back.size()) != unzoomed.size()) return false;
                std::sort(back.begin(), back.end(), [](const Blob& p, const Blob& q) { return p.box.x < q.box.x; });
                for (size_t i = 0; i < back.size(); ++i)
                    if (std::abs(back[i].box.MiddleX() - unzoomed[i].box.MiddleX()) > 2 ||
                        std::abs(back[i].box.MiddleY() - unzoomed[i].box.MiddleY()) > 2)
                        return false;
                return true;
            }))
            return "after a click with the zoom tool the plot shows " + std::to_string(shown) +
                   " points, not the 5 where they stood before the zoom";
        return std::string();
    });
    // The magnification pop-up: 200 % and back to 100 %.
    ScreenPicture magnified;
    Step("magnified-to-200-percent", {"viewer-from-one-worksheet"}, [&] {
        Box shown;
        if (!windows_.MagnificationShown(viewer_, &shown))
            return "the viewer reaches below the screen (to " + std::to_string(viewer_.box.Bottom()) + "): its magnification cannot be seen";
        const Box view = windows_.PageView(viewer_);
        const ScreenPicture before = user_.PictureOf(viewer_);
        if (std::string e = windows_.ChooseMagnification(viewer_, kTwoHundredPercent); !e.empty()) return e;
        if (!user_.WaitFor(10, [&] {
                const ScreenPicture now = user_.PictureOf(viewer_);
                return before.ShareDifferent(shown, now, shown.x, shown.y, 24) > 0.01 && before.ShareDifferent(view, now, view.x, view.y, 24) > 0.01;
            }))
            return std::string("choosing 200% did not magnify the page (the page and its magnification stay as they were)");
        magnified = user_.PictureOf(viewer_);
        return std::string();
    });
    Step("back-to-100-percent", {"magnified-to-200-percent"}, [&] {
        Box shown;
        if (!windows_.MagnificationShown(viewer_, &shown)) return std::string("the viewer's magnification cannot be seen");
        if (std::string e = windows_.ChooseMagnification(viewer_, kHundredPercent); !e.empty()) return e;
        const Box view = windows_.PageView(viewer_);
        const bool points = Passed("scatter-shows-the-five-points");
        if (!user_.WaitFor(10, [&] {
                const ScreenPicture now = user_.PictureOf(viewer_);
                return magnified.ShareDifferent(shown, now, shown.x, shown.y, 24) > 0.002 &&
                       magnified.ShareDifferent(view, now, view.x, view.y, 24) > 0.01 && (!points || windows_.Markers(now, view).size() == 5);
            }))
            return std::string("after choosing 100% the page stays as 200% left it") +
                   (points ? " (or does not show the 5 points: " +
                                 std::to_string(windows_.Markers(user_.PictureOf(viewer_), windows_.PageView(viewer_)).size()) + " shown)"
                           : "");
        return std::string();
    });
    Step("exported-all-pages-as-pdf", {"xy-scatter-from-its-menu"}, [&] {
        const std::string path = files_ + "/pages.pdf";
        if (std::string e = SaveThroughMenu(viewer_, kExportAllPages, "File > Export All Pages as PDF…", path); !e.empty())
            return e;
        int pages = 0;
        double w = 0, h = 0;
        if (std::string e = WrittenFile(path, "PDF file", [&](std::string* why) { return ReadPDFPages(path, &pages, &w, &h, why); }); !e.empty())
            return e;
        if (pages != 1) return "the PDF has " + std::to_string(pages) + " pages, not the viewer's 1";
        if (w < 400 || w > 1300 || h < 400 || h > 1300)
            return "the PDF's page is " + std::to_string(w) + " x " + std::to_string(h) + " points, no paper size";
        return std::string();
    });
    // File > Export… opens the Export sheet on the viewer; one of its buttons opens the chooser.
    auto exportThroughTheSheet = [&](const DialogItemRef& button, const std::string& what, const std::string& path) {
        ScreenWindow sheet, chooser;
        if (std::string e = OpenedFromMenu(viewer_, kFileMenu, kExport, "File > Export…",
                "Export sheet after File > Export…", &sheet, 10);
            !e.empty())
            return e;
        desktop_.Pause(400);
        if (std::string e = LooksLikeADialog(sheet, "export-sheet"); !e.empty()) return e;
        if (std::string e = OpenedWindow(
                [&] { return windows_.ClickItem(sheet, button); },
                "file chooser after " + what, &chooser, 10);
            !e.empty())
            return e;
        return user_.AnswerSaveChooser(chooser, AsTyped(path));
    };
    Step("exported-vector-pdf", {"xy-scatter-from-its-menu"}, [&] {
        const std::string path = files_ + "/chart.pdf";
        if (std::string e = exportThroughTheSheet(kExportVector, "Export PDF Vector Graphics", path); !e.empty())
            return e;
        int pages = 0;
        if (std::string e = WrittenFile(path, "PDF file", [&](std::string* why) { return ReadPDFPages(path, &pages, &vectorWidth_, &vectorHeight_, why); }); !e.empty())
            return e;
        if (pages != 1 || vectorWidth_ < 50 || vectorHeight_ < 50)
            return "the vector export has " + std::to_string(pages) + " pages of " + std::to_string(vectorWidth_) + " x " +
                   std::to_string(vectorHeight_) + " points";
        return std::string();
    });
    Step("exported-image-of-the-page-size", {"exported-vector-pdf"}, [&] {
        const std::string path = files_ + "/chart.png";
        if (std::string e = exportThroughTheSheet(kExportImage, "Export Image…", path); !e.empty()) return e;
        int w = 0, h = 0;
        if (std::string e = WrittenFile(path, "PNG file", [&](std::string* why) { return ReadPNGSize(path, &w, &h, why); }); !e.empty())
            return e;
        // The picture covers what the vector export covers, at one of the offered resolutions.
        for (int dpi : kResolutions) {
            const double ew = vectorWidth_ * dpi / 72.0, eh = vectorHeight_ * dpi / 72.0;
            if (std::fabs(w - ew) <= 2 + ew * 0.01 && std::fabs(h - eh) <= 2 + eh * 0.01) return std::string();
        }
        return "the PNG is " + std::to_string(w) + " x " + std::to_string(h) + " pixels: no offered resolution of the " +
               std::to_string(static_cast<int>(vectorWidth_)) + " x " + std::to_string(static_cast<int>(vectorHeight_)) +
               " point drawing";
    });
    Step("printed-to-a-pdf-file", {"xy-scatter-from-its-menu"}, [&] {
        ScreenWindow dialog;
        if (std::string e = OpenedFromMenu(viewer_, kFileMenu, kPrint, "File > Print…",
                "print dialog after File > Print…", &dialog);
            !e.empty())
            return e;
        desktop_.Pause(800);
        user_.Refresh(&dialog);
        PictureOfWindow(dialog, "print-dialog");
        if (desktop_.HasWindowManager()) {
            // A modal dialog comes above the floating palettes.
            const std::vector<ScreenWindow> all = user_.Windows();
            if (!all.empty() && all.back().id != dialog.id)
                return "the print dialog lies below \"" + all.back().name + "\"";
        }
        // The tabs' titles, then the printer list's rows (its column titles are lighter):
        // "Print to File" first, the one printer without a print server.
        const std::vector<Span> lines = user_.ListLines(Box{dialog.box.x + 10, dialog.box.y, dialog.box.width - 20, dialog.box.height / 2});
        if (lines.size() < 2) return std::string("the print dialog shows no printer list");
        desktop_.Click(dialog.box.x + 80, lines[1].Middle());
        desktop_.Pause(800);
        user_.Shown(dialog.id, &dialog);
        // Its buttons on the bottom row, Print the rightmost: Cancel and Print, after Preview
        // where the dialog offers one.
        const ScreenPicture p = desktop_.Picture();
        const Box strip{dialog.box.x, dialog.box.Bottom() - 48, dialog.box.width, 44};
        std::vector<Span> rows = p.DarkRows(strip, 150, 2);
        if (rows.empty()) return std::string("the print dialog shows no buttons");
        std::vector<Span> labels = p.DarkColumns(Box{strip.x, rows.back().first, strip.width, rows.back().Length()}, 150, 10);
        if (labels.size() < 2) return std::string("the print dialog shows no Print button");
        const std::string path = home_ + "/output.pdf";
        desktop_.Click(labels.back().Middle(), rows.back().Middle());
        if (!user_.WaitUntilGone(10, dialog.id)) return std::string("the print dialog stayed open after Print");
        int pages = 0;
        double w = 0, h = 0;
        if (std::string e = WrittenFile(path, "PDF from Print to File", [&](std::string* why) { return ReadPDFPages(path, &pages, &w, &h, why); }); !e.empty())
            return e;
        if (pages < 1) return std::string("the printed PDF has no page");
        return std::string();
    });
    Step("preferences-window-shows-and-closes", {"viewer-from-one-worksheet"}, [&] {
        ScreenWindow preferences;
        if (std::string e = OpenedFromMenu(viewer_, kAppMenu, kPreferences, "Quorel > Preferences…",
                "preferences window after Quorel > Preferences…", &preferences, 10);
            !e.empty())
            return e;
        if (!user_.StaysShown(1, preferences.id)) return "\"" + preferences.name + "\" closed by itself";
        if (windows_.InkIn(preferences) < 200) return "\"" + preferences.name + "\" shows no content (blank)";
        // Aimed where the window is now (it may have moved in the second above).
        if (!user_.WaitUntilSettled(2, &preferences, true))
            return "\"" + preferences.name + "\" keeps moving, or shows no title bar: " + preferences.frame.Text();
        if (desktop_.HasWindowManager()) {
            // The close button at the right end of the title bar.
            desktop_.Click(preferences.frame.Right() - 12, (preferences.frame.y + preferences.box.y) / 2);
        } else {
            desktop_.MovePointer(preferences.box.MiddleX(), preferences.box.MiddleY());
            desktop_.PressKey("w", {"Control_L"});
        }
        if (!user_.WaitUntilGone(5, preferences.id)) return "\"" + preferences.name + "\" does not close";
        return std::string();
    });
    Step("worksheet-activated-again", {"viewer-from-one-worksheet"}, [&] {
        int x = 0, y = 0;
        WaitUntilTheProgramIdles(5);
        if (!user_.Refresh(&sheet_)) return std::string("the worksheet window is gone");
        if (!windows_.UncoveredPoint(sheet_, &x, &y)) {
            if (desktop_.HasWindowManager()) {
                // The viewer opened over the worksheet: moved aside by its title bar.
                user_.Refresh(&viewer_);
                const int titleY = (viewer_.frame.y + viewer_.box.y) / 2;
                desktop_.Drag(viewer_.frame.x + 200, titleY, viewer_.frame.x + 200 + sheet_.box.width / 2 + 80, titleY);
            } else {
                // Without a window manager a covered window is brought forward from the
                // Windows menu, where the windows are listed last, in the order they opened.
                ScreenWindow front;
                if (!windows_.FrontDocument(&front)) return std::string("no window to reach the Windows menu from");
                if (std::string e = user_.ChooseFromMenuBar(front, kWindowsMenu, -2, -1, "the worksheet in the Windows menu"); !e.empty())
                    return e;
            }
            // The move or the raise shows once the window manager or the program gets to
            // it, which a busy machine can delay.
            user_.WaitFor(5, [&] { return windows_.UncoveredPoint(sheet_, &x, &y); });
        }
        if (windows_.UncoveredPoint(sheet_, &x, &y)) desktop_.Click(x, y);
        else if (desktop_.HasWindowManager()) return std::string("no part of the worksheet is uncovered to click, even with the viewer moved");
        ScreenWindow front;
        if (!user_.WaitFor(5, [&] { return windows_.FrontDocument(&front) && front.id == sheet_.id; }))
            return "after a click on the worksheet the front window is \"" + front.name + "\"";
        if (!user_.WaitFor(3, [&] { return user_.MenuTitleEnabled(sheet_, kWorksheetMenuTitle); }))
            return std::string("the menu bar keeps the viewer's menus: Worksheet stays greyed");
        return std::string();
    });
    Step("typed-into-the-worksheet", {"worksheet-activated-again"}, [&] {
        // A new value over the second row's third column (Beta's temperature).
        windows_.ClickCell(sheet_, 2, 3);
        if (std::string e = TypeColumn({"9.5"}); !e.empty()) return e;
        // The Windows menu lists the same windows before and after Save As renames the
        // worksheet: its ten items, the worksheet's palette item and the two documents.
        int listedBefore = 0, listedAfter = 0;
        if (std::string e = user_.CountMenuItems(sheet_, kWindowsMenu, &listedBefore, "Windows"); !e.empty()) return e;
        const std::string path = files_ + "/edited.qws";
        if (std::string e = SaveThroughMenu(sheet_, kSaveAs, "File > Save As…", path); !e.empty()) return e;
        desktop_.Pause(300);
        user_.Refresh(&sheet_);
        if (std::string e = user_.CountMenuItems(sheet_, kWindowsMenu, &listedAfter, "Windows"); !e.empty()) return e;
        constexpr int kFixedWindowsItems = 11, kOpenDocuments = 2;
        if (listedAfter != listedBefore || listedAfter - kFixedWindowsItems != kOpenDocuments)
            return "the Windows menu showed " + std::to_string(listedBefore) + " items before Save As and " +
                   std::to_string(listedAfter) + " after, for the " + std::to_string(kOpenDocuments) + " open documents";
        std::vector<WorksheetColumn> columns;
        if (std::string e = WrittenFile(path, "worksheet file", [&](std::string* why) { return ReadWorksheetFile(path, &columns, why); }); !e.empty())
            return e;
        if (columns.size() < 3) return "the saved worksheet has " + std::to_string(columns.size()) + " columns, not 3";
        const WorksheetColumn& c = columns[2];
        if (c.storage != 0 || c.numbers.size() < 2 || c.numbers[1] != 9.5)
            return "column 3 (\"" + c.name + "\") does not hold the typed 9.5 in row 2: " + NumbersText(c.numbers);
        return std::string();
    });
    Step("saved-the-viewer", {"viewer-from-one-worksheet"}, [&] {
        int x = 0, y = 0;
        if (!user_.Shown(viewer_.id, &viewer_)) return std::string("the viewer window is gone");
        if (!windows_.UncoveredPoint(viewer_, &x, &y)) return std::string("no part of the viewer is uncovered to click");
        desktop_.Click(x, y);
        desktop_.Pause(600);
        user_.Shown(viewer_.id, &viewer_);
        if (std::string e = SaveThroughMenu(viewer_, kSave, "File > Save", viewerFile_); !e.empty()) return e;
        if (std::string e = WrittenFile(viewerFile_, "viewer file", [&](std::string* why) { return BlockFileIsWhole(viewerFile_, why); }); !e.empty())
            return e;
        desktop_.Pause(500);
        user_.Shown(viewer_.id, &viewer_);
        savedViewerPicture_ = user_.PictureOf(viewer_);
        savedPageView_ = windows_.PageView(viewer_);
        return std::string();
    });
    Step("quits-after-saving", {"viewer-from-one-worksheet"}, [&] { return QuitThroughTheMenu(); });
    EndTheApplication();
}

// The saved viewer opened again: drawn as it was saved, and idle without using the processor.
void MainPathRealInputTest::ReopenTheViewer()
{
    Step("reopened-viewer-draws-as-saved", {"saved-the-viewer"}, [&] {
        if (std::string e = StartWith({viewerFile_}, "chart", &viewer_); !e.empty()) return e;
        // Its sources open with it and may lie over it: a click brings it to the front.
        desktop_.Pause(1500);
        int x = 0, y = 0;
        if (windows_.UncoveredPoint(viewer_, &x, &y)) desktop_.Click(x, y);
        desktop_.Pause(800);
        const Box view = windows_.PageView(viewer_);
        const Box same{view.x, view.y, std::min(view.width, savedPageView_.width), std::min(view.height, savedPageView_.height)};
        double share = 1;
        user_.WaitFor(10, [&] {
            share = user_.PictureOf(viewer_).ShareDifferent(same, savedViewerPicture_, savedPageView_.x, savedPageView_.y, 24);
            return share < 0.02;
        });
        if (share >= 0.02)
            return "the reopened page differs from the saved one in " + std::to_string(static_cast<int>(share * 100)) + "% of its pixels";
        return std::string();
    });
    Step("idles-without-using-the-processor", {"reopened-viewer-draws-as-saved"}, [&] {
        desktop_.Pause(2000);
        const double start = ProcessCpuSeconds(quorel_.Pid());
        desktop_.Pause(4000);
        const double used = ProcessCpuSeconds(quorel_.Pid()) - start;
        if (start < 0) return std::string("the application's processor time cannot be read");
        if (used > 0.2)
            return "the idle application used " + std::to_string(static_cast<int>(used * 1000)) + " ms of processor time in 4 s";
        return std::string();
    });
    Step("quits-the-reopened-viewer", {"reopened-viewer-draws-as-saved"}, [&] { return QuitThroughTheMenu(true); });
    EndTheApplication();
}

// A file of 300 rows: a pie of one of its columns, which draws no pie of so many slices
// and says so in its pane, and a column chart of the 200 firms with sales, whose category
// labels stand apart, every so many firms, instead of printing over each other.
void MainPathRealInputTest::ManyRowsSession()
{
    ScreenWindow sheet, viewer, palette;
    Step("imports-300-rows-named-on-command-line", {}, [&] { return ImportNamedOnTheCommandLine("firms", &sheet); });
    Step("viewer-over-300-rows", {"imports-300-rows-named-on-command-line"}, [&] {
        if (std::string e = NewViewerFrom(sheet, &viewer); !e.empty()) return e;
        desktop_.Pause(1000);
        return std::string();
    });
    // Saturated pixels: the slices of a pie, the fills of columns.
    auto coloured = [](const ScreenPicture& p, const Box& b) {
        long n = 0;
        for (int y = b.y; y < b.Bottom(); y += 2)
            for (int x = b.x; x < b.Right(); x += 2) {
                const uint32_t c = p.Pixel(x, y);
                const int r = c >> 16 & 255, g = c >> 8 & 255, bl = c & 255;
                n += std::max({r, g, bl}) - std::min({r, g, bl}) > 90;
            }
        return n;
    };
    Step("pie-of-300-rows-says-why-it-is-empty", {"viewer-over-300-rows"}, [&] {
        const PaletteLook shownBefore = PaletteNow();
        if (std::string e = windows_.ChooseChartType(viewer, kPie); !e.empty()) return e;
        if (std::string e = PaletteListsVariables(&palette, 0, "pie", shownBefore); !e.empty()) return e;
        // The upper half of the page, where the chart's pane lies (the hints palette may come
        // up over the lower part).
        const Box whole = windows_.PageView(viewer);
        const Box view{whole.x, whole.y, whole.width, whole.height / 2};
        const long before = desktop_.Picture().CountDark(view, 110);
        if (std::string e = windows_.PickVariable(palette, 0, 1, "Share"); !e.empty()) return e;
        long dark = 0, slices = 0;
        if (!user_.WaitFor(10, [&] {
                const ScreenPicture now = desktop_.Picture();
                dark = now.CountDark(view, 160);
                slices = coloured(now, view);
                return dark > before + 150;
            }))
            return "the pie's pane stays as blank as before its variable was picked (" + std::to_string(dark) + " dark pixels, " +
                   std::to_string(before) + " before): it does not say why it draws no pie";
        if (slices > 200) return "the pie of 300 rows draws coloured slices (" + std::to_string(slices) + " coloured pixels)";
        return std::string();
    });
    Step("column-chart-of-200-firms-labels-readable", {"viewer-over-300-rows"}, [&] {
        const PaletteLook shownBefore = PaletteNow();
        if (std::string e = windows_.ChooseChartType(viewer, kColumns); !e.empty()) return e;
        if (std::string e = PaletteListsVariables(&palette, 1, "columns", shownBefore); !e.empty()) return e;
        if (std::string e = windows_.PickVariable(palette, 0, 2, "Sales"); !e.empty()) return e;
        if (std::string e = windows_.PickVariable(palette, 1, 0, "Firm"); !e.empty()) return e;
        const Box view = windows_.PageView(viewer);
        // The columns, a pixel or two wide, show the fill colour their legend swatch shows
        // (outlined, they showed only the outline's black).
        long fill = 0;
        if (!user_.WaitFor(10, [&] { return (fill = coloured(desktop_.Picture(), view)) > 3000; }))
            return "no columns in their fill colour for the 200 firms' sales (" + std::to_string(fill) +
                   " coloured pixels)";
        desktop_.Pause(1000);
        const ScreenPicture shown = desktop_.Picture();
        // The category axis: the lowest row of the page's upper part holding a long dark run
        // (the plot's lower edge, the 200 dark columns standing on it).
        int axis = -1;
        for (int y = view.y + view.height * 2 / 3; y > view.y + 20 && axis < 0; --y) {
            int run = 0, longest = 0;
            for (int x = view.x; x < view.Right(); ++x) {
                run = shown.Luma(x, y) < 110 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            if (longest >= 150) axis = y;
        }
        if (axis < 0) return std::string("no category axis found under the columns");
        // Its labels, below the ticks: each a column of ink apart from the next; labels
        // printed over each other make one smear.
        const std::vector<Span> labels = shown.DarkColumns(Box{view.x, axis + 12, view.width, 60}, 110, 0);
        int widest = 0;
        for (const Span& l : labels) widest = std::max(widest, l.Length());
        if (labels.size() < 8 || widest > 30)
            return "the category labels under the axis form " + std::to_string(labels.size()) + " patches, the widest " +
                   std::to_string(widest) + " pixels: they print over each other";
        return std::string();
    });
    // Two unsaved documents would each ask to be saved: the session ends as a desktop's log
    // out ends it.
    Step("sigterm-ends-the-many-rows-session", {"imports-300-rows-named-on-command-line"}, [&] {
        return SendSigtermAndWait(5);
    });
    EndTheApplication();
}

// Two worksheets open: a new viewer asks for its source, which is chosen in the list; then
// the running application is told to end by SIGTERM.
void MainPathRealInputTest::TwoSourcesAndTerm()
{
    // The worksheet the source chooser is to take: the first one opened.
    std::string firstName = "typed";
    ScreenWindow first, other;
    Step("opens-two-worksheets", {"saved-worksheet", "imported-names-types-values"}, [&] {
        if (std::string e = StartApplication({typedFile_, importedFile_}); !e.empty()) return e;
        if (!WindowNamed("typed", &first, kStartSeconds) || !WindowNamed("imported", &other, kWindowSeconds))
            return "not both worksheets appeared; shown: " + user_.WindowList();
        return std::string();
    });
    if (!Passed("opens-two-worksheets") && keepGoing_ && !stopped_) {
        // Two worksheets typed afresh, the second through File > New Worksheet.
        ScreenWindow sheet;
        if (FallbackDataWorksheet(&sheet, true) &&
            OpenedFromMenu(sheet, kFileMenu, kNewWorksheet, "File > New Worksheet", "new worksheet", &other).empty() &&
            FallbackDataWorksheet(&other, false)) {
            firstName = sheet.name.substr(0, sheet.name.find('.'));
            records_.back().detail += " (went on with two worksheets typed afresh)";
        }
    }
    Step("viewer-from-two-worksheets-chosen-source", {}, [&] {
        ScreenWindow front, chooser, viewer;
        if (!quorel_.Running()) return std::string("no application with two worksheets");
        if (!windows_.FrontDocument(&front)) return std::string("no front window");
        if (std::string e = OpenedFromMenu(front, kFileMenu, kNewViewer, "File > New Visualization & Statistics Pipeline…",
                "source chooser", &chooser, 10);
            !e.empty())
            return e;
        if (!Contains(chooser.name, "Select Visualization")) return "\"" + chooser.name + "\" opened instead of the source chooser";
        desktop_.Pause(500);
        if (std::string e = LooksLikeADialog(chooser, "source-chooser"); !e.empty()) return e;
        // The list of sources holds one row per worksheet in the order they were opened,
        // the last one selected; the first is chosen.
        const std::vector<Span> rows = user_.ListLines(Box{chooser.box.x + 12, chooser.box.y + 14, chooser.box.width - 24, chooser.box.height / 2});
        if (rows.size() != 2) return "the source chooser lists " + std::to_string(rows.size()) + " worksheets, not 2";
        desktop_.Click(chooser.box.x + 80, rows[0].Middle());
        if (desktop_.Picture().CountBlue(Box{chooser.box.x + 12, rows[0].first, chooser.box.width - 24, rows[0].Length()}) < 300)
            return std::string("a click on the first worksheet in the source chooser does not select it");
        desktop_.Pause(300);
        desktop_.PressKey("Return");
        if (!user_.WaitUntilGone(10, chooser.id)) return std::string("the source chooser stayed open after Return");
        if (!WindowNamed("Viewer", &viewer, kWindowSeconds)) return "no viewer appeared after choosing the source; shown: " + user_.WindowList();
        if (!Contains(viewer.name, firstName)) return "the viewer \"" + viewer.name + "\" is not over the chosen " + firstName;
        return std::string();
    });
    Step("sigterm-ends-it-within-2-s", {}, [&] {
        if (std::string e = SendSigtermAndWait(2); !e.empty()) return e;
        if (!quorel_.EndedWithStatusZero()) return "SIGTERM ended the application with " + quorel_.HowItEnded() + ", not status 0";
        return std::string();
    });
    EndTheApplication();
}

// The gallery's walk: the sample file named on the command line and imported, a viewer over
// its worksheet, then for every category of the gallery one entry chosen with the mouse, its
// variables picked in the palette, and its chart drawn in the page.
void MainPathRealInputTest::GalleryWalk(int part, int parts)
{
    mode_ = "gallery-" + std::to_string(part + 1) + "of" + std::to_string(parts);
    galleryPart_ = part;
    galleryParts_ = parts;
    ASSERT_FALSE(app_.empty()) << "QUOREL_ACCEPTANCE_APP names no program: set it to the quorel binary to walk";
    std::string error;
    ASSERT_TRUE(desktop_.Start(true, scratch_ + "/desktop", &error)) << error;
    GallerySession();
    Summarise();
}

std::vector<Box> MainPathRealInputTest::FramesAbove(const ScreenWindow& window)
{
    std::vector<Box> frames;
    bool above = false;
    for (const ScreenWindow& w : user_.Windows()) {
        if (above) frames.push_back(w.frame);
        above = above || w.id == window.id;
    }
    return frames;
}

std::string MainPathRealInputTest::OpenTheGallery(ScreenWindow* gallery)
{
    static const MenuItemRef kGallery{"menus.rsrc", 1245, "Chart Gallery…"};
    constexpr int kViewerMenu = 5;   // Quorel File Edit Text Worksheet Viewer ...
    // The page and the magnification as they were before the gallery came over them, and
    // what lay over the viewer then (the palettes, which hide while the gallery is open).
    const ScreenPicture before = user_.PictureOf(viewer_);
    const std::vector<Box> coveringBefore = FramesAbove(viewer_);
    const Box page = windows_.PageView(viewer_);
    Box magnification;
    const bool magnificationShown = windows_.MagnificationShown(viewer_, &magnification);
    if (std::string e = OpenedFromMenu(viewer_, kViewerMenu, kGallery, "Viewer > Chart Gallery…",
            "chart gallery after Viewer > Chart Gallery…", gallery);
        !e.empty())
        return e;
    if (!Contains(gallery->name, "Chart Gallery")) return "the window that opened is \"" + gallery->name + "\", not the gallery";
    // Its pictures are drawn the first time it shows them: the charts' dark ink in its pane.
    Box pane;
    std::string error;
    if (!ReadDialogItemBox(SourceDir() + "/resources/rsrc/viewer-dialogs.rsrc", 518, 4, &pane, &error)) return error;
    int x = 0, y = 0;
    if (!user_.ContentOrigin(*gallery, &x, &y)) return std::string("the gallery is gone");
    const Box shown{x + pane.x, y + pane.y, pane.width, pane.height};
    long ink = 0;
    if (!user_.WaitFor(20, [&] { return (ink = user_.PictureOf(*gallery).CountDark(shown, 160)) > 100; }))
        return "the gallery shows no pictures (" + std::to_string(ink) + " dark pixels in its pane)";
    // What the gallery leaves uncovered of the page and the magnification box shows what it
    // showed before: the viewer behind a sheet is drawn as before, not blanked. Only what
    // shows in both pictures is compared: whatever lay over the viewer before or lies over
    // it now is left out of both.
    {
        ScreenPicture was = before, now = user_.PictureOf(viewer_);
        std::vector<Box> covering = coveringBefore;
        for (const Box& b : FramesAbove(viewer_)) covering.push_back(b);
        for (const Box& b : covering) {
            was.Fill(b, 0xFFFFFF);
            now.Fill(b, 0xFFFFFF);
        }
        const double changed = was.ShareDifferent(page, now, page.x, page.y, 24);
        if (changed > 0.002) {
            std::string ignored;
            was.WritePNG(PictureFolder() + "/acceptance-" + mode_ + "-page-before.png", &ignored);
            now.WritePNG(PictureFolder() + "/acceptance-" + mode_ + "-page-during.png", &ignored);
            return "the page behind the gallery changed when it opened (" + std::to_string(changed * 100) +
                   " % of it; both pictures are kept beside the step's)";
        }
        if (magnificationShown && was.ShareDifferent(magnification, now, magnification.x, magnification.y, 24) > 0.02)
            return std::string("the magnification box changed when the gallery opened");
    }
    // What the user sees with the gallery open, for review: the page behind it stays drawn.
    std::string ignored;
    desktop_.Picture().WritePNG(PictureFolder() + "/acceptance-" + mode_ + "-open-" + std::to_string(++galleryOpenings_) + ".png", &ignored);
    return "";
}

// The palette made as tall as the screen until browser `browser` shows `rows` variables, as
// a user makes room to see more of them: a middle click on the window manager's maximize
// button maximizes it vertically only (a second one undoes that, so the rows are counted
// first). Its browsers share the height.
std::string MainPathRealInputTest::MakeThePaletteTall(int browser, size_t rows)
{
    size_t shown = 0;
    auto enough = [&] { return (shown = GalleryBrowserRows(browser).size()) >= rows; };
    // A palette as tall as the screen is maximized already: another click would undo that.
    auto tall = [&] {
        user_.Refresh(&palette_);
        return palette_.frame.height >= PrivateDesktop::kScreenHeight - 120;
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The palette may still be taking its new design's size, or laying its rows out
        // anew after a pick: it is read once it has stopped changing.
        desktop_.Pause(400);
        PaletteSettled();
        user_.Refresh(&palette_);
        if (enough()) return "";
        if (!tall()) {
            desktop_.Click(palette_.frame.Right() - 26, palette_.frame.y + 11, 2);
            user_.WaitFor(3, tall);
        }
        if (user_.WaitFor(3, enough)) return "";
        PaletteSettled();
        if (enough()) return "";
    }
    return "the palette's browser " + std::to_string(browser + 1) + " shows " + std::to_string(shown) +
           " variables after it was made taller, fewer than " + std::to_string(rows);
}

std::vector<Span> MainPathRealInputTest::GalleryBrowserRows(int browser)
{
    std::vector<Span> rows = windows_.BrowserRows(palette_, browser);
    if (rows.size() < 3) return rows;
    const int pitch = rows[1].Middle() - rows[0].Middle();
    for (size_t i = 2; i < rows.size(); ++i)
        if (std::abs(rows[i].Middle() - rows[i - 1].Middle() - pitch) > 3) {
            rows.resize(i);
            break;
        }
    return rows;
}

void MainPathRealInputTest::PaletteSettled()
{
    ScreenPicture last;
    for (int k = 0; k < 16; ++k) {
        ScreenWindow now = palette_;
        if (!user_.Refresh(&now)) return;
        const ScreenPicture picture = user_.PictureOf(now);
        if (!last.Empty() && last.ShareDifferent(now.box, picture, now.box.x, now.box.y, 0) == 0) return;
        last = picture;
        desktop_.Pause(300);
    }
}

// Clicks the variable's row in the browser (a command-click when adding it to the browser's
// selection). Each browser lists the sample's columns in the file's order; the palette was
// made tall enough to show every column the walk picks.
std::string MainPathRealInputTest::PickByName(int browser, const std::string& name, bool adding)
{
    const auto at = std::find(galleryColumns_.begin(), galleryColumns_.end(), name);
    if (at == galleryColumns_.end()) return "the sample file has no column " + name;
    const int line = static_cast<int>(at - galleryColumns_.begin());
    // A pick can make the palette be designed anew a moment late (it takes its design's height
    // again): a click sent after the rows were read then lands elsewhere, and on a pop-up below
    // the browsers opens its menu. Such a pick is made again on the palette as it is now.
    for (int attempt = 1;; ++attempt) {
        bool again = false;
        std::string e = PickOnce(browser, name, line, adding, &again);
        if (!again || attempt == 3) return e;
    }
}

std::string MainPathRealInputTest::PickOnce(int browser, const std::string& name, int line, bool adding, bool* again)
{
    if (std::string e = MakeThePaletteTall(browser, static_cast<size_t>(line) + 1); !e.empty()) return e;
    // A browser opens scrolled to the variables it shows picked: the wheel takes it back to
    // its first variable, so that its rows stand in the file's order from the top. The
    // palette is read only once it has stopped changing: one designed anew a moment late,
    // or a scroll still under way, would put other variables under the rows counted.
    // A long list scrolled far down takes more than one turn of the wheel: it is turned until
    // the browser's rows stop changing, i.e. its first variable stands at the top.
    PaletteSettled();
    auto browserPicture = [&] {
        ScreenWindow now = palette_;
        user_.Refresh(&now);
        const std::vector<Span> shown = GalleryBrowserRows(browser);
        if (shown.empty()) return ScreenPicture();
        return user_.PictureOf(now).Crop(Box{now.box.x, shown.front().first, now.box.width, shown.back().last - shown.front().first + 1});
    };
    ScreenPicture scrolled = browserPicture();
    for (int turn = 0; turn < 8 && !scrolled.Empty(); ++turn) {
        const std::vector<Span> shown = GalleryBrowserRows(browser);
        ScreenWindow now = palette_;
        user_.Refresh(&now);
        for (int k = 0; k < 12 && !shown.empty(); ++k) desktop_.Click(now.box.x + 40, shown.front().Middle(), 4);
        desktop_.Pause(300);
        PaletteSettled();
        const ScreenPicture after = browserPicture();
        const bool still = after.Width() == scrolled.Width() && after.Height() == scrolled.Height() &&
                           scrolled.ShareDifferent(scrolled.Whole(), after, 0, 0, 0) == 0;
        scrolled = after;
        if (still) break;
    }
    const std::vector<Span> rows = GalleryBrowserRows(browser);
    if (static_cast<int>(rows.size()) <= line) return "the palette's browser shows too few variables to pick " + name;
    ScreenWindow now = palette_;
    user_.Refresh(&now);
    const Span row = rows[static_cast<size_t>(line)];
    // Picked already (by the file, or by a click that was taken although the palette changed
    // after it): a click would only take it out again.
    if (windows_.RowSelected(palette_, row)) return "";
    // The pop-ups among them too (the user's list leaves them out), to tell a menu the click
    // opened.
    const std::vector<ScreenWindow> before = desktop_.Windows();
    ScreenWindow menu;
    auto newMenu = [&] { return user_.NewMenu(before, now.box.x + 40, row.Middle(), &menu); };
    if (adding) {
        if (!desktop_.ClickWith({"Control_L"}, now.box.x + 40, row.Middle())) return std::string("no Control key on the keyboard map");
    } else {
        desktop_.Click(now.box.x + 40, row.Middle());
    }
    // The click has been taken once the row shows selected, or missed once the palette moved
    // or a menu opened.
    auto missed = [&] {
        ScreenWindow shown = palette_;
        if (!user_.Refresh(&shown)) return false;
        if (shown.box.x != now.box.x || shown.box.y != now.box.y || shown.box.width != now.box.width ||
            shown.box.height != now.box.height)
            return true;
        return newMenu();
    };
    bool miss = false;
    user_.WaitFor(3, [&] { return (miss = missed()) || windows_.RowSelected(palette_, row); });
    if (miss) {
        if (newMenu()) {
            desktop_.PressKey("Escape");
            user_.WaitFor(3, [&] { return !user_.ShownOrPoppedUp(menu.id); });
        }
        PaletteSettled();
        *again = true;
        return "a click on " + name + " in the palette's browser " + std::to_string(browser + 1) +
               " missed its row: the palette changed under it three times";
    }
    // The browser may scroll its selection into view: a selected row anywhere in it will do.
    // None at all means the palette was designed anew under the click (a pick that changes
    // its rows sizes it again, a moment late) and the browser shows other rows: the pick is
    // made again on the palette as it is now.
    auto picked = [&] {
        for (const Span& r : GalleryBrowserRows(browser))
            if (windows_.RowSelected(palette_, r)) return true;
        return false;
    };
    if (!user_.WaitFor(3, picked)) {
        *again = true;
        return "a click on " + name + " in the palette's browser " + std::to_string(browser + 1) + " selects nothing";
    }
    desktop_.Pause(300);
    return "";
}

std::string MainPathRealInputTest::ChooseFromTheGallery(const GalleryChoice& choice)
{
    // The page and the palette as they show the chart type chosen last, to tell when the
    // viewer has switched to the new one.
    ScreenWindow paletteBefore = palette_;
    if (!user_.Refresh(&paletteBefore)) return std::string("the palette is gone");
    const ScreenPicture paletteShownBefore = user_.PictureOf(paletteBefore);
    ScreenWindow gallery;
    if (std::string e = OpenTheGallery(&gallery); !e.empty()) return e;
    int x = 0, y = 0;
    if (!user_.ContentOrigin(gallery, &x, &y)) return std::string("the gallery is gone");
    int items = 0;
    const int item = GalleryCategoryItem(choice.category, &items);
    // The category pop-up the gallery makes at the top of its window. Its menu opens with the
    // shown category under the pointer, so a long list can run off the top of the screen and
    // scroll: the category is chosen with the menu's keys, from its first item.
    const ScreenPicture listed = user_.PictureOf(gallery);
    // The keys go to the menu only once it shows: sent before, on a busy machine, they would
    // reach the gallery itself (whose Return chooses its selected entry).
    const std::vector<ScreenWindow> beforeMenu = desktop_.Windows();
    desktop_.Click(x + 200, y + 25);
    ScreenWindow menu;
    if (!user_.WaitForMenu(beforeMenu, x + 200, y + 25, &menu))
        return std::string("a click on the gallery's category pop-up opened no menu");
    desktop_.PressKey("Home");
    for (int k = 1; k < item; ++k) desktop_.PressKey("Down");
    desktop_.PressKey("Return");
    if (!user_.WaitFor(10, [&] { return !user_.ShownOrPoppedUp(menu.id); }))
        return std::string("the category menu stayed open after Return");
    if (!user_.Shown(gallery.id, &gallery)) return std::string("the gallery closed while its category was chosen");
    (void)items;
    (void)listed;
    Box pane;
    std::string error;
    if (!ReadDialogItemBox(SourceDir() + "/resources/rsrc/viewer-dialogs.rsrc", 518, 4, &pane, &error)) return error;
    // Five cells of 105 pixels to a row, inside the pane's margins.
    const int column = choice.entry % 5, row = choice.entry / 5;
    const int cx = x + pane.x + 8 + column * 105 + 52, cy = y + pane.y + 6 + row * 105 + 52;
    desktop_.DoubleClick(cx, cy);
    if (!user_.WaitUntilGone(10, gallery.id))
        return std::string("a double click on the entry of ") + choice.name + " did not close the gallery";
    // The chart type changes at the viewer's next idle turn, and the palette is designed for
    // it. A busy machine can put that turn off for seconds while input keeps coming, and picks
    // made before it land on the old design and are undone by the new one (the page can show
    // the new type before the palette is designed for it). So the picks wait until the head
    // of the palette (its first browser's role text, which stays where it is when the palette
    // changes height) shows something else than before the choice and has stopped changing.
    // A type whose role text is the one shown before changes nothing there: after a while the
    // picks go on.
    auto head = [](const ScreenWindow& w) { return Box{w.box.x, w.box.y, w.box.width, std::min(w.box.height, 40)}; };
    ScreenPicture lastPalette;
    auto switched = [&] {
        ScreenWindow now = palette_;
        if (!user_.Refresh(&now)) return false;
        const ScreenPicture shown = user_.PictureOf(now);
        const Box top = head(now);
        const bool settled = !lastPalette.Empty() && lastPalette.ShareDifferent(top, shown, top.x, top.y, 0) == 0;
        lastPalette = shown;
        const Box topBefore = head(paletteBefore);
        return settled && topBefore.width == top.width &&
               paletteShownBefore.ShareDifferent(topBefore, shown, top.x, top.y, 24) > 0.01;
    };
    user_.WaitFor(10, switched);
    const Box view = windows_.PageView(viewer_);
    for (const GalleryPick& pick : choice.picks)
        if (std::string e = PickByName(pick.browser, pick.variable, pick.adding); !e.empty()) return e;
    // Drawn: the page shows the chart's ink (axes, labels, marks) beyond the empty page's.
    // Only what shows in both pictures is counted: a window over the empty page then (the
    // hints palette, over the foot of the page) would else have the page's own border count
    // as a chart's ink once it has gone.
    long ink = 0;
    auto inkBeyondTheEmptyPage = [&] {
        ScreenPicture now = user_.PictureOf(viewer_), was = emptyPage_;
        for (const Box& b : emptyPageCovering_) now.Fill(b, 0xFFFFFF);
        for (const Box& b : FramesAbove(viewer_)) was.Fill(b, 0xFFFFFF);
        return now.CountDark(view, 160) - was.CountDark(view, 160);
    };
    if (!user_.WaitFor(15, [&] { return (ink = inkBeyondTheEmptyPage()) > 1500; }))
        return std::string("the page shows next to no ink for the ") + choice.name + " (" + std::to_string(ink) +
               " dark pixels more than the empty page)";
    return "";
}

void MainPathRealInputTest::GallerySession()
{
    const std::string csv = files_ + "/chart-gallery-sample.csv";
    {
        std::ifstream in(csv);
        std::string header;
        std::getline(in, header);
        std::stringstream names(header);
        for (std::string name; std::getline(names, name, ',');) galleryColumns_.push_back(name);
    }
    Step("gallery-sample-imported", {}, [&] { return ImportNamedOnTheCommandLine("chart-gallery-sample", &sheet_); });
    Step("gallery-viewer", {"gallery-sample-imported"}, [&] {
        if (std::string e = NewViewerFrom(sheet_, &viewer_); !e.empty()) return e;
        if (!WindowNamed("Variables & Plot Options", &palette_, 5))
            return "no \"Variables & Plot Options\" palette with the viewer; shown: " + user_.WindowList();
        // The new viewer's chart has no variables yet: its page is empty.
        desktop_.Pause(500);
        emptyPage_ = user_.PictureOf(viewer_);
        emptyPageCovering_ = FramesAbove(viewer_);
        return std::string();
    });
    // The palette made as tall as the screen, as a user makes room to see more variables: a
    // middle click on the window manager's maximize button maximizes it vertically only. Its
    // browsers share the height.
    Step("gallery-palette-made-tall", {"gallery-viewer"}, [&] { return MakeThePaletteTall(0, 13); });
    // This part's share of the entries: a run of them in the gallery's order, so that each
    // entry is chosen after the one before it as in a walk of them all.
    const std::vector<GalleryChoice>& all = GalleryChoices();
    const size_t from = GalleryPartStart(galleryPart_, galleryParts_, all.size());
    const size_t to = GalleryPartStart(galleryPart_ + 1, galleryParts_, all.size());
    ASSERT_LT(from, to) << "part " << galleryPart_ + 1 << " of " << galleryParts_ << " of the gallery's walk has no entries";
    for (size_t i = from; i < to; ++i) {
        const GalleryChoice& choice = all[i];
        std::string step = std::string("gallery-") + choice.name;
        for (char& c : step) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        Step(step, {"gallery-palette-made-tall"}, [&] { return ChooseFromTheGallery(choice); });
    }
    Step("gallery-quits", {"gallery-sample-imported"}, [&] { return QuitThroughTheMenu(true); });
    EndTheApplication();
}

TEST_F(MainPathRealInputTest, WalksTheMainPathUnderAWindowManager) { Walk(true); }

// The gallery's walk in three parts, each on a desktop of its own, so that they run side by
// side instead of one after another.
TEST_F(MainPathRealInputTest, WalksTheChartGalleryUnderAWindowManagerPart1) { GalleryWalk(0, 3); }
TEST_F(MainPathRealInputTest, WalksTheChartGalleryUnderAWindowManagerPart2) { GalleryWalk(1, 3); }
TEST_F(MainPathRealInputTest, WalksTheChartGalleryUnderAWindowManagerPart3) { GalleryWalk(2, 3); }

TEST_F(MainPathRealInputTest, WalksTheMainPathWithoutAWindowManager) { Walk(false); }

} // namespace
