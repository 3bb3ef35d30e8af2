// The start-up sequence on the virtual X server: every resource it needs is in the bundle;
// with one resource missing it stops with that resource's code (or goes on for an optional
// one); with all present it completes, holds the splash two seconds on the fake clock and
// leaves the colours, flag defaults, line types and box names the program relies on.
#include "app/application/GlobalApplicationClass.h"
#include "app/application/StartupTables.h"

#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "platform/controls/Controls.h"
#include "platform/core/Time.h"
#include "platform/events/Timers.h"
#include "platform/files/Bundle.h"
#include "platform/icons/Icons.h"
#include "platform/menus/Menus.h"
#include "platform/resources/Resources.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr OSType Code(const char (&t)[5])
{
    return ((OSType)(uint8_t)t[0] << 24) | ((OSType)(uint8_t)t[1] << 16) | ((OSType)(uint8_t)t[2] << 8) | (uint8_t)t[3];
}

// Points the bundle at another resources folder for the life of the object.
class ScopedResources {
public:
    explicit ScopedResources(const std::string& folder)
    {
        const char* old = std::getenv("QUOREL_RESOURCES_DIR");
        had_ = old != nullptr;
        if (old) saved_ = old;
        setenv("QUOREL_RESOURCES_DIR", folder.c_str(), 1);
        PlatformReloadResources();
    }
    ~ScopedResources()
    {
        if (had_) setenv("QUOREL_RESOURCES_DIR", saved_.c_str(), 1);
        else unsetenv("QUOREL_RESOURCES_DIR");
        PlatformReloadResources();
    }

private:
    bool had_ = false;
    std::string saved_;
};

// A copy of the bundle's resources without one record: the record's files stay where
// they are (the folders are linked), only its line or block is left out.
class ResourcesWithout {
public:
    // kind "menu" removes the block "menu ID ..." to its "end"; any other kind the line
    // "kind ID ...".
    ResourcesWithout(const std::string& kind, int id)
    {
        std::string source = PlatformResourcesFolderPath();
        char pattern[] = "/tmp/quorel-rsrc-XXXXXX";
        root_ = mkdtemp(pattern) ? pattern : "";
        fs::create_directories(root_ + "/rsrc");
        for (const auto& entry : fs::directory_iterator(source)) {
            std::string name = entry.path().filename().string();
            if (name == "rsrc") continue;
            fs::create_symlink(entry.path(), root_ + "/" + name);
        }
        std::string head = kind + " " + std::to_string(id);
        for (const auto& entry : fs::directory_iterator(source + "/rsrc")) {
            std::ifstream in(entry.path());
            std::ofstream out(root_ + "/rsrc/" + entry.path().filename().string());
            std::string line;
            bool skipping = false;
            while (std::getline(in, line)) {
                bool starts = line.compare(0, head.size(), head) == 0 &&
                              (line.size() == head.size() || line[head.size()] == ' ');
                if (starts) {
                    skipping = kind == "menu" || kind == "dialog" || kind == "alert" || kind == "strings";
                    removed_ = true;
                    continue;
                }
                if (skipping) {
                    if (line == "end") skipping = false;
                    continue;
                }
                out << line << "\n";
            }
        }
    }
    ~ResourcesWithout()
    {
        std::error_code ignored;
        if (!root_.empty()) fs::remove_all(root_, ignored);
    }
    const std::string& Folder() const { return root_; }
    bool Removed() const { return removed_; }

private:
    std::string root_;
    bool removed_ = false;
};

class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
        ResetMenusForTesting();
        ClearModalScripts();
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        previous_ = TheGlobalApplicationClass;
        TheGlobalApplicationClass = nullptr;
        if (!TheGlobalCGpatternDefinitionRepository) {
            repository_ = new CGpatternDefinitionRepository();
            TheGlobalCGpatternDefinitionRepository = repository_;
        }
        UseFakeClock(5000);
    }
    void TearDown() override
    {
        delete app_;
        app_ = nullptr;
        TheGlobalApplicationClass = previous_;
        if (repository_) {
            TheGlobalCGpatternDefinitionRepository = nullptr;
            delete repository_;
        }
        UseRealClock();
        ResetMenusForTesting();
        ResetPlatformForTest();
    }
    // Runs the start-up; answers the state and leaves the code in code_.
    int Start()
    {
        int state = 10;
        code_ = -1;
        app_ = new GlobalApplicationClass(&state, CurResFile(), 0, &code_);
        TheGlobalApplicationClass = app_;
        return state;
    }

    GlobalApplicationClass* app_ = nullptr;
    GlobalApplicationClass* previous_ = nullptr;
    CGpatternDefinitionRepository* repository_ = nullptr;
    long code_ = -1;
};

} // namespace

// Every numbered resource the start-up reads exists, and each file-backed one can be read.
TEST(StartupResources, EveryNumberTheStartupNeedsIsInTheBundle)
{
    PlatformReloadResources();
    const ResourceSet& set = TheResources();
    EXPECT_TRUE(set.errors.empty()) << (set.errors.empty() ? "" : set.errors.front());
    for (const StartupMenuRow& row : kStartupMenus) EXPECT_NE(GetResourceMenu(row.id), nullptr) << "menu " << row.id;
    EXPECT_NE(GetResourceMenuBar(196), nullptr);

    const ResourceDialog* about = GetResourceDialog(20000);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->defaultItem, 6);
    EXPECT_GE(about->items.size(), 6u);
    const ResourceDialog* splash = GetResourceDialog(21000);
    ASSERT_NE(splash, nullptr);
    ASSERT_GE(splash->items.size(), 6u);
    EXPECT_EQ(splash->items[5].kind, "static");
    const ResourceDialog* stop = GetResourceAlert(129);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->alertKind, kResourceStopAlert);
    bool hasParam = false;
    for (const ResourceDialogItem& item : stop->items) hasParam |= item.text.find("^0") != std::string::npos;
    EXPECT_TRUE(hasParam);
    const ResourceDialog* note = GetResourceAlert(130);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->alertKind, kResourceNoteAlert);
    const ResourceStrings* strings = GetResourceStrings(128);
    ASSERT_NE(strings, nullptr);
    ASSERT_GE(strings->strings.size(), 3u);
    EXPECT_FALSE(strings->strings[1].empty());
    EXPECT_FALSE(strings->strings[2].empty());

    std::vector<int> icons;
    for (int i = 0; i < GlobalApplicationClass::kNumberOfLineTypeIcons; ++i) icons.push_back(kFirstLineTypeIcon + i);
    for (int i = 0; i < GlobalApplicationClass::kNumberOfMenuIcons; ++i) icons.push_back(MenuIconResourceID(i));
    for (const OtherIconRow& row : kOtherIcons) icons.push_back(row.id);
    EXPECT_EQ(icons.size(), 24u + 193u + 26u);
    EXPECT_EQ(MenuIconResourceID(69), 1970);
    EXPECT_EQ(MenuIconResourceID(192), 2102);
    for (int id : icons) {
        CIconHandle icon = GetCIcon((int16_t)id);
        EXPECT_NE(icon, nullptr) << "cicn " << id;
        if (icon) DisposeCIcon(icon);
    }
    for (const IconFamilyRow& row : kIconFamilies) {
        std::string path = GetResourceFilePath(Code("icns"), row.id);
        EXPECT_FALSE(path.empty()) << "icns " << row.id;
        EXPECT_TRUE(fs::exists(path)) << path;
    }
    EXPECT_FALSE(GetResourceFilePath(Code("ppat"), kFirstColourPattern).empty());
}

// One resource missing at a time: its code, or a completed start-up for an optional menu.
TEST_F(Startup, AMissingResourceStopsTheStartupWithItsCode)
{
    struct Case {
        const char* kind;
        int id;
        long code; // 0: the start-up completes
    };
    const Case cases[] = {
        {"menu", 1266, 250}, {"ppat", 992, 800}, {"cicn", 1980, 420}, {"icns", 260, 640}, {"menu", 1258, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.id));
        ResourcesWithout copy(c.kind, c.id);
        ASSERT_TRUE(copy.Removed());
        ScopedResources use(copy.Folder());
        int state = Start();
        if (c.code) {
            EXPECT_EQ(state, 0);
            EXPECT_EQ(code_, c.code);
        } else {
            EXPECT_EQ(state, 1);
            EXPECT_EQ(code_, -1);
        }
        delete app_;
        app_ = nullptr;
        TheGlobalApplicationClass = nullptr;
        ResetMenusForTesting();
        ResetPlatformForTest();
    }
}

// With every resource present: completion, the code untouched, the splash held two
// seconds on the fake clock, and the state the rest of the program reads.
TEST_F(Startup, CompletesAndLeavesTheProgramsDefaults)
{
    uint32_t before = TickCount();
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(code_, -1);
    EXPECT_GE(TickCount() - app_->GetTheSplashStartTicks(), 120u);
    EXPECT_GE(app_->GetTheSplashStartTicks(), before);

    // Menus, icons, patterns, markers.
    EXPECT_NE(app_->GetApplicationMenu(131), nullptr);
    EXPECT_NE(GetMenuHandle(143), nullptr);
    EXPECT_NE(app_->GetFontsMenuHandle(), nullptr);
    for (int i = 0; i < GlobalApplicationClass::kNumberOfMenuIcons; ++i)
        EXPECT_NE(app_->GetApplicationMenuIconHandle(i), nullptr);
    EXPECT_EQ(app_->GetApplicationMenuIconHandle(193), nullptr);
    for (int i = 0; i < 84; ++i) EXPECT_NE(app_->GetIconRef(i), nullptr) << i;
    EXPECT_EQ(app_->GetIconRef(84), nullptr);
    EXPECT_NE(app_->GetViewersIconRef(0), nullptr);
    IconRef worksheet = nullptr;
    EXPECT_EQ(GetIconRef(kOnSystemDisk, Code("BXws"), Code("icl8"), &worksheet), noErr);
    if (worksheet) ReleaseIconRef(worksheet);
    EXPECT_GE(app_->GetNumberOfPatterns(0), 9);
    EXPECT_EQ(app_->GetNumberOfSymbols(), 176);
    EXPECT_NE(app_->GetSymbol(0), nullptr);
    EXPECT_NE(app_->GetPointerToTheCFStringRefTableOfUnicodeGlyfsForSymbol()[175], nullptr);
    EXPECT_NE(app_->GetInternalClipboard(), nullptr);
    EXPECT_NE(app_->GetPrimaryList(), nullptr);

    // The flag-record defaults.
    const GlobalApplicationFlags* f = TheGlobalApplicationFlags;
    EXPECT_EQ(f->nameOpeningBracket, '[');
    EXPECT_EQ(f->nameClosingBracket, ']');
    EXPECT_EQ(f->styleTokenStart, '!');
    EXPECT_EQ(f->styleTokenEnd, ';');
    EXPECT_EQ(f->numberFormatCode, 1);
    EXPECT_EQ(f->numberOfDecimals, 2);
    EXPECT_GT(f->machineEpsilon, 0.0);
    EXPECT_LT(f->machineEpsilon, 1e-15);
    EXPECT_EQ(f->subscriptSize, 80.0);
    EXPECT_EQ(f->superscriptSize, 80.0);
    EXPECT_EQ(f->subscriptOffset, 50.0);
    EXPECT_EQ(f->superscriptOffset, 60.0);
    EXPECT_EQ(f->greekLetterTable[0], 0x391);  // A
    EXPECT_EQ(f->greekLetterTable[9], 0x4A);   // J stays J
    EXPECT_EQ(f->greekLetterTable[25], 0x396); // Z
    EXPECT_EQ(f->greekLetterTable[26], 0x3B1); // a
    EXPECT_EQ(f->greekLetterTable[47], 0x76);  // v stays v
    EXPECT_EQ(f->greekLetterTable[56], 0x38C);
    EXPECT_EQ(f->cellFormatting, 1);
    EXPECT_EQ(f->secondFormatChoice, 9);
    EXPECT_EQ(f->thirdFormatChoice, 1);
    EXPECT_STREQ(f->dateFormatText, "mm/dd/yyyy");
    EXPECT_STREQ(f->greekFontName, "Lucida Grande");
    EXPECT_NE(f->dateCache, nullptr);

    // The line types: rows of 64 characters, the dash arrays, the second table empty.
    struct Row {
        int type;
        std::vector<int> runs;
    };
    const Row rows[] = {
        {1, {64}},           {2, {8, 8}},           {3, {8, 3, 2, 3}},        {10, {1, 3}},
        {16, {16, 2, 12, 2}}, {17, {7, 2, 7, 7, 2, 7}}, {24, {2, 4, 4, 4, 2, 2, 12, 2}},
    };
    const GlobalApplicationRuntimeFlags* r = TheGlobalApplicationRuntimeFlags;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        std::string expected;
        for (size_t run = 0; expected.size() < 64; run = (run + 1) % row.runs.size())
            expected.append((size_t)row.runs[run], run % 2 == 0 ? '*' : ' ');
        expected.resize(64);
        ASSERT_NE(r->lineTypeMasks[row.type - 1], nullptr);
        EXPECT_EQ(std::string(r->lineTypeMasks[row.type - 1]), expected);
        EXPECT_EQ(std::string(app_->GetPointerToLineTypeCharArray(row.type - 1)), expected);
        EXPECT_EQ(r->lineTypeDashCounts[row.type - 1], (int)row.runs.size());
        for (size_t i = 0; i < row.runs.size(); ++i) EXPECT_EQ(r->lineTypeDashLengths[row.type - 1][i], row.runs[i]);
        EXPECT_EQ(r->lineTypeMasksSecond[row.type - 1], nullptr);
    }
    EXPECT_EQ(app_->GetPointerToLineTypeCharArray(24), nullptr);
    EXPECT_EQ(app_->GetPointerToLineTypeCharArray(-1), nullptr);

    // Box names, clicks, viewer defaults.
    EXPECT_STREQ(app_->GetPointerToVariableBoxName(0), "X, Required Numeric");
    EXPECT_STREQ(app_->GetPointerToVariableBoxName(6), "Sort-Variable");
    EXPECT_STREQ(app_->GetPointerToObjectBoxName(), "Object Name");
    EXPECT_EQ(app_->GetThePointOfTheLastMouseDown().h, -20000);
    EXPECT_EQ(app_->GetDefaultGridColor()->green, 0x729E);
    EXPECT_EQ(app_->GetAxisMarkFactor(), 0.002);
    EXPECT_EQ(app_->AreHelpTagsOn(), 1);
    EXPECT_EQ(app_->AreWeRunningSystemXPluss(), 1);
    EXPECT_GT(app_->GetSystemHighlightColorPointer()->red, 9999);
}

TEST_F(Startup, PatternRecordClampsTheTableAndKeepsTheNumber)
{
    ASSERT_EQ(Start(), 1);
    int count = app_->GetNumberOfPatterns(0);
    ASSERT_GT(count, 0);
    RGBColor red = {0xFFFF, 0, 0};
    auto* record = app_->GetPatternNumber(count + 3, &red);
    EXPECT_EQ(record->pattern, app_->GetPointerToPatternTable()[count - 1]);
    EXPECT_EQ(record->number, count + 3);
    EXPECT_EQ(record->colour.red, 0xFFFF);
    auto* again = app_->GetPatternNumber(-3, &red);
    EXPECT_EQ(again, record);
    EXPECT_EQ(record->pattern, app_->GetPointerToPatternTable()[0]);
    EXPECT_EQ(record->number, 0);
}

// Patterns run from the first number without a gap: with 1001 missing, nine are loaded.
TEST_F(Startup, PatternsStopAtTheFirstGap)
{
    ResourcesWithout copy("ppat", 1001);
    ASSERT_TRUE(copy.Removed());
    ScopedResources use(copy.Folder());
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(app_->GetNumberOfPatterns(0), 9);
}

// With the launch services in place the Help menu holds the guide, help tags (checked
// while they are on) and the guide's copy, each with its command.
TEST_F(Startup, TheHelpMenuOffersTheGuideAndHelpTags)
{
    TheGlobalApplicationFlags->launchServicesInitialised = 1;
    int state = Start();
    TheGlobalApplicationFlags->launchServicesInitialised = 0;
    ASSERT_EQ(state, 1);
    MenuRef help = nullptr;
    MenuItemIndex first = 0;
    ASSERT_EQ(HMGetHelpMenu(&help, &first), noErr);
    ASSERT_EQ(CountMenuItems(help), 5);
    const OSType commands[5] = {Code("ApDF"), 0, Code("UsHT"), 0, Code("cPuG")};
    for (int i = 0; i < 5; ++i) {
        MenuCommand command = 0;
        GetMenuItemCommandID(help, (MenuItemIndex)(i + 1), &command);
        EXPECT_EQ(command, commands[i]) << "item " << i + 1;
    }
    CharParameter mark = 0;
    GetItemMark(help, 3, &mark);
    EXPECT_NE(mark, 0);
    EXPECT_STREQ(GetMenuItemTextUTF8(help, 3), "Help Tags");
}

// The idle timer runs from one second after start-up, and goes with the object.
TEST_F(Startup, TheIdleTimerRunsUntilTheObjectGoes)
{
    ASSERT_EQ(Start(), 1);
    uint64_t before = TimerFiringCount();
    AdvanceFakeSeconds(1.5);
    EXPECT_GT(TimerFiringCount(), before);
    delete app_;
    app_ = nullptr;
    TheGlobalApplicationClass = nullptr;
    uint64_t after = TimerFiringCount();
    AdvanceFakeSeconds(5.0);
    EXPECT_EQ(TimerFiringCount(), after);
}

// The start-up lets a time clock read what a time column reads, 12-hour times too: it read
// 24-hour times only, so 12:00 PM typed into a time cell beeped.
TEST_F(Startup, TimeClocksReadTwelveHourTimes)
{
    SetClockTimeTextReader(nullptr);
    ASSERT_EQ(Start(), 1);
    Rect bounds = {60, 60, 200, 300};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &window), noErr);
    Rect at = {10, 10, 30, 150};
    ControlRef clock = nullptr;
    ASSERT_EQ(CreateClockControl(window, &at, kControlClockTypeHourMinuteSecond, 0, &clock), noErr);
    std::vector<GtkWidget*> open = {GetWindowControlLayer(window)};
    GtkWidget* entry = nullptr;
    while (!open.empty() && !entry) {
        GtkWidget* w = open.back();
        open.pop_back();
        if (!w) continue;
        if (GTK_IS_ENTRY(w)) entry = w;
        else if (GTK_IS_CONTAINER(w)) {
            GList* kids = gtk_container_get_children(GTK_CONTAINER(w));
            for (GList* l = kids; l; l = l->next) open.push_back(GTK_WIDGET(l->data));
            g_list_free(kids);
        }
    }
    ASSERT_NE(entry, nullptr);
    gtk_entry_set_text(GTK_ENTRY(entry), "11:59:58 PM");
    EXPECT_TRUE(IsClockControlTextADateOrTime(clock));
    LongDateRec time{};
    ASSERT_EQ(GetClockDateTime(clock, &time), noErr);
    EXPECT_EQ(time.hour * 3600 + time.minute * 60 + time.second, 23 * 3600 + 59 * 60 + 58);
    DisposeWindow(window);
}
