// The recent-files lists: trimming to twenty, renewed stamps keeping their place, the five
// oldest with shared seconds, the menu's items and states, the list files' bytes, what a
// damaged or hostile list file loads, the entries a start-up time-out left unread, and the
// user's path from the File menu's populate event to the opener.
#include "app/commands/Commands.h"
#include "app/menus/ApplicationMenus.h"
#include "app/recent/RecentFilesManagement.h"
#include "app/registry/testing/RegisteredWindows.h"
#include "app/window/testing/ApplicationTest.h"

#include "foundation/aliases/AliasRecord.h"
#include "platform/core/CFString.h"
#include "platform/core/Memory.h"
#include "platform/core/Time.h"
#include "platform/events/EventHandlers.h"
#include "platform/icons/Icons.h"
#include "platform/menus/Menus.h"

#include <cairo.h>
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

// Exercises the recent-files manager against real files, a fake clock and a freshly built submenu.
// The fixture creates files, records them at known seconds and turns lists and menus into short
// strings, so a test can compare a whole state at once. Expected file bytes are put together by
// the fixture's own helpers, not by the production writer, so a change of format shows as a
// difference. The last test goes through the application object and its menu callback instead of a
// local manager.
OSStatus MyMenuEventCallback(EventHandlerCallRef, EventRef event, void* application);

namespace {

// The fake clock advances in microseconds, so this amount raises a stamp by 1.
constexpr uint64_t kSecond = 1000000;

class RecentFiles : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // Time moves only when a test advances it, which lets stamps be compared with literal
        // values from 3,000,000,000 up.
        PlatformUseFakeClock(0, 3'000'000'000u);
        ResetMenusForTesting();
        Str255 title = {6, 'R', 'e', 'c', 'e', 'n', 't'};
        menu = NewMenu(kRecentFilesMenuID, title);
        // hierMenu places the menu in the menu list as a submenu, without a title in the menu bar,
        // so that it can be looked up by its ID.
        InsertMenu(menu, hierMenu);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, with the base class last.
        ResetMenusForTesting();
        PlatformUseRealClock();
        ApplicationTest::TearDown();
    }
    // The file is created before the spec is made, so the spec names something that exists on
    // disk.
    FSSpec Spec(const std::string& name, const std::string& bytes = "x")
    {
        FSSpec spec;
        FSPathMakeFSSpec(Make(name, bytes).c_str(), &spec);
        return spec;
    }
    // Adds files f<first>..f<last> of a kind, one second apart.
    void AddFiles(RecentFilesManagement* m, int first, int last, int kind = kRecentWorksheet)
    {
        for (int i = first; i <= last; ++i) {
            FSSpec s = Spec("f" + std::to_string(i));
            m->FileOpenedOrSavedAsOrSaved(&s, kind, kRecentFileOpened);
            // Advancing after each file leaves the clock one second past the last one, so a
            // following call starts with a stamp of its own.
            PlatformAdvanceFakeClock(kSecond);
        }
    }
    // Base names in list order with single spaces between them; the order matters, since the tests
    // check that a renewed file keeps its place.
    static std::string Names(const RecentFilesManagement& m, int kind)
    {
        std::string out;
        for (const RecentFileRecord& r : m.ListOf(kind)) {
            std::string path = r.file.path;
            out += (out.empty() ? "" : " ") + path.substr(path.find_last_of('/') + 1);
        }
        return out;
    }
    std::string ItemText(int item) const
    {
        const char* text = GetMenuItemTextUTF8(menu, static_cast<MenuItemIndex>(item));
        return text ? text : "";
    }
    bool Disabled(int item) const
    {
        MenuItemAttributes attributes = 0;
        GetMenuItemAttributes(menu, static_cast<MenuItemIndex>(item), &attributes);
        return (attributes & kMenuItemAttrDisabled) != 0;
    }
    // Menu items count from 1. They are joined with "|", and a disabled item gets "(off)", so one
    // string shows order, separators and states together.
    std::string MenuText() const
    {
        std::string out;
        for (int i = 1; i <= CountMenuItems(menu); ++i)
            out += (i > 1 ? "|" : "") + ItemText(i) + (Disabled(i) ? "(off)" : "");
        return out;
    }
    // Length, alias bytes, stamp: a three-byte alias gives 4 + 3 + 4 = 11 bytes.
    static std::string Entry(const std::string& alias, uint32_t stamp)
    {
        std::string out;
        Put(&out, static_cast<uint32_t>(alias.size()));
        out += alias;
        Put(&out, stamp);
        return out;
    }
    static void Put(std::string* out, uint32_t v)
    {
        for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>(v >> (8 * i)));
    }
    // The null first argument makes the alias without a referring file, as the list files need; an
    // alias made relative to another file could hold different bytes. The checks are EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    static std::string AliasBytes(const std::string& path)
    {
        FSRef ref;
        EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
        AliasHandle alias = nullptr;
        EXPECT_EQ(QuorelFSNewAlias(nullptr, &ref, &alias), noErr);
        std::string bytes(reinterpret_cast<const char*>(*alias), GetHandleSize(reinterpret_cast<Handle>(alias)));
        DisposeHandle(reinterpret_cast<Handle>(alias));
        return bytes;
    }
    void WriteList(int kind, const std::string& bytes)
    {
        const std::string path = RecentFilesManagement::RecentListPath(kind);
        ::mkdir(path.substr(0, path.find_last_of('/')).c_str(), 0755);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        // A failed ASSERT returns from this helper only; the calling test would go on.
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    MenuRef menu = nullptr;
};

// Twelve worksheets, six databases and six viewers make 24, and all stay. The 25th file brings the
// total to 20: the five smallest stamps belong to f1 to f5, which are all worksheets, so the
// viewers keep all seven of theirs.
TEST_F(RecentFiles, TwentyFourAreKeptAndTheTwentyFifthLeavesTwenty)
{
    RecentFilesManagement m(nullptr, 60);
    AddFiles(&m, 1, 12, kRecentWorksheet);
    AddFiles(&m, 13, 18, kRecentDatabase);
    AddFiles(&m, 19, 24, kRecentViewer);
    EXPECT_EQ(m.GetTotalNumberOfItems(), 24);
    AddFiles(&m, 25, 25, kRecentViewer);
    EXPECT_EQ(m.GetTotalNumberOfItems(), 20);
    EXPECT_EQ(Names(m, kRecentWorksheet), "f6 f7 f8 f9 f10 f11 f12");
    EXPECT_EQ(Names(m, kRecentViewer), "f19 f20 f21 f22 f23 f24 f25");
}

TEST_F(RecentFiles, ARenewedFileKeepsItsPlaceAndSharedSecondsGoTogether)
{
    RecentFilesManagement m(nullptr, 60);
    AddFiles(&m, 1, 4);
    // f5 and f6 touched in one second: the fifth and sixth oldest.
    FSSpec five = Spec("f5"), six = Spec("f6");
    m.FileOpenedOrSavedAsOrSaved(&five, kRecentWorksheet, 0);
    m.FileOpenedOrSavedAsOrSaved(&six, kRecentWorksheet, 0);
    PlatformAdvanceFakeClock(kSecond);
    AddFiles(&m, 7, 9);
    // Opening f1 again renews it without moving it.
    FSSpec one = Spec("f1");
    m.FileOpenedOrSavedAsOrSaved(&one, kRecentWorksheet, kRecentFileSavedAs);
    EXPECT_EQ(Names(m, kRecentWorksheet), "f1 f2 f3 f4 f5 f6 f7 f8 f9");
    // f2 to f6: the fifth-smallest stamp is the one f5 and f6 share; no viewers, no stamp.
    EXPECT_EQ(m.GetThresholdFor5OldestOfAll(), m.ListOf(kRecentWorksheet)[4].stamp);
    EXPECT_EQ(m.GetThresholdFor5OldestOfAll(), m.ListOf(kRecentWorksheet)[5].stamp);
    EXPECT_LT(m.GetThresholdFor5OldestOfAll(), m.ListOf(kRecentWorksheet)[6].stamp);
    EXPECT_EQ(m.GetThresholdFor5OldestOfViewers(), 0u);
    // Counted from the starting second, f2 to f4 hold 1 to 3, f5 and f6 both 4, f7 to f9 hold 5 to
    // 7, and the renewed f1 holds 8. The threshold is 4 and everything at or below it goes, which
    // removes five files. f1 survives although it stands first, because the stamp decides and not
    // the position.
    m.Clear5LastItemsAllTypes();
    EXPECT_EQ(Names(m, kRecentWorksheet), "f1 f7 f8 f9");
    // Kinds other than the three are not recorded.
    m.FileOpenedOrSavedAsOrSaved(&one, 3, 0);
    EXPECT_EQ(m.GetTotalNumberOfItems(), 4);
}

TEST_F(RecentFiles, TheMenuListsEachKindWithItsStatesAndForgetsDeletedFiles)
{
    RecentFilesManagement m(nullptr, 60);
    m.PopulateRecentMenu(menu, kRecentAllKinds);
    // With no files there are no separators, and both clear items are present but disabled.
    EXPECT_EQ(MenuText(), "Clear Menu(off)|Clear 5 Oldest Items(off)");

    AddFiles(&m, 1, 1, kRecentWorksheet);
    AddFiles(&m, 2, 2, kRecentDatabase);
    AddFiles(&m, 3, 3, kRecentViewer);
    m.PopulateRecentMenu(menu, kRecentAllKinds);
    // Each kind that has files is followed by its own separator, while a kind without files adds
    // nothing. Three files enable Clear Menu but not the item for the five oldest.
    EXPECT_EQ(MenuText(), "f1|-|f2|-|f3|-|Clear Menu|Clear 5 Oldest Items(off)");
    m.PopulateRecentMenu(menu, kRecentViewersOnly);
    EXPECT_EQ(MenuText(), "f3|-|Clear Menu|Clear 5 Oldest Items(off)");

    // A deleted file leaves the menu at once and the list file at the next save.
    std::remove(PathOf("f1").c_str());
    m.PopulateRecentMenu(menu, kRecentAllKinds);
    EXPECT_EQ(MenuText(), "f2|-|f3|-|Clear Menu|Clear 5 Oldest Items(off)");
    m.SaveAllRecentFiles();
    // The header word and a count of 0 make eight zero bytes: an emptied list is still written, so
    // the deleted file cannot return from an older copy of the list.
    EXPECT_EQ(Read(RecentFilesManagement::RecentListPath(kRecentWorksheet)), std::string(8, '\0'));

    // Choices: a file fills the spec, a separator and the clear items answer 1.
    FSSpec chosen;
    // Item numbers refer to the menu as last built and count separators: 1 is f2, 2 a separator, 3
    // f3, 4 a separator, 5 Clear Menu.
    EXPECT_EQ(m.InterpretMenuSelectionAllTypes(3, &chosen), 0);
    EXPECT_EQ(std::string(chosen.path), PathOf("f3"));
    EXPECT_EQ(m.InterpretMenuSelectionAllTypes(2, &chosen), 1);
    EXPECT_EQ(m.InterpretMenuSelectionAllTypes(5, &chosen), 1);   // Clear Menu
    // Choosing Clear Menu did its work inside the interpreting call; the answer 1 only tells the
    // caller that there is no file to open.
    EXPECT_EQ(m.GetTotalNumberOfItems(), 0);
}

TEST_F(RecentFiles, AnOpenFilesItemIsShownDisabled)
{
    RecentFilesManagement m(nullptr, 60);
    AddFiles(&m, 1, 2, kRecentWorksheet);
    AddFiles(&m, 3, 3, kRecentViewer);
    auto* open = registrytest::RegisteredWindow::Worksheet("f2");
    // The window's file path is what ties it to the list entry f2.
    open->file = PathOf("f2");
    m.PopulateRecentMenu(menu, kRecentAllKinds);
    EXPECT_EQ(MenuText(), "f1|f2(off)|-|f3|-|Clear Menu|Clear 5 Oldest Items(off)");
    delete open;
    // The disabled state is worked out anew at each populate, so f2 is enabled again once its
    // window is gone.
    m.PopulateRecentMenu(menu, kRecentAllKinds);
    EXPECT_EQ(MenuText(), "f1|f2|-|f3|-|Clear Menu|Clear 5 Oldest Items(off)");
}

TEST_F(RecentFiles, TheListFileHoldsItsBytesInOrderWithModeSixHundred)
{
    {
        // The inner block ends this manager's life before the file is examined and before a second
        // manager loads it.
        RecentFilesManagement m(nullptr, 60);
        AddFiles(&m, 1, 2, kRecentViewer);
        // Recorded to show that a database file neither enters the viewer list's bytes nor comes
        // back after the restart.
        AddFiles(&m, 3, 3, kRecentDatabase);
        m.SaveAllRecentFiles();
    }
    const std::string path = RecentFilesManagement::RecentListPath(kRecentViewer);
    std::string expected(4, '\0');
    Put(&expected, 2);
    expected += Entry(AliasBytes(PathOf("f1")), 3'000'000'000u);
    // AddFiles moved the clock one second between the two files, hence the stamp one higher.
    expected += Entry(AliasBytes(PathOf("f2")), 3'000'000'001u);
    EXPECT_EQ(Read(path), expected);
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file-type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    FSSpec spec;
    FInfo info;
    FSPathMakeFSSpec(path.c_str(), &spec);
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    EXPECT_EQ(info.fdType, static_cast<OSType>('BXPR'));
    EXPECT_EQ(info.fdCreator, static_cast<OSType>('BXq2'));

    // After a restart the viewers are back with their stamps; the database is not.
    RecentFilesManagement again(nullptr, 60);
    EXPECT_EQ(Names(again, kRecentViewer), "f1 f2");
    EXPECT_EQ(again.ListOf(kRecentViewer)[1].stamp, 3'000'000'001u);
    EXPECT_TRUE(again.ListOf(kRecentDatabase).empty());
}

// Two kinds of damage have different effects. A length or stamp running past the end stops the
// loading, since no later entry could be located: a followed by b less one byte gives only a. An
// entry that is whole but names no usable file is skipped, so "junk" before b still gives b.
TEST_F(RecentFiles, DamagedAndHostileListFilesLoadWhatTheyCan)
{
    const std::string aPath = Make("a", "1");
    const std::string a = Entry(AliasBytes(aPath), 7), b = Entry(AliasBytes(Make("b", "2")), 8);
    // A folder is no recent file: listed, it would be dropped again by the next save.
    const std::string folder = Entry(AliasBytes(aPath.substr(0, aPath.find_last_of('/'))), 9);
    // The count is given apart from the body, so a case can claim more or fewer entries than it
    // holds.
    auto list = [](int32_t n, const std::string& body) {
        std::string out(4, '\0');
        Put(&out, static_cast<uint32_t>(n));
        return out + body;
    };
    // A length field with nothing behind it: it claims far more bytes than are left, so loading
    // must stop there without trying to take them.
    std::string hugeLength(4, '\0');
    Put(&hugeLength, 0x7FFFFFF0u);
    struct Case {
        const char* what;
        std::string bytes;
        const char* names;
    } cases[] = {
        {"empty file", "", ""},
        {"N of 0", list(0, a), ""},
        {"negative N", list(-3, a), ""},
        {"shorter than its count", list(3, a + b), "a b"},
        {"hostile N", list(0x7FFFFFFF, a), "a"},
        {"hostile L", list(2, a + hugeLength), "a"},
        {"L past the end by the stamp", list(2, a + b.substr(0, b.size() - 1)), "a"},
        {"a record that is no alias", list(2, Entry("junk", 1) + b), "b"},
        {"an alias of a folder", list(2, folder + b), "b"},
    };
    // Each pass overwrites the list file and builds a new manager, whose constructor does the
    // loading. EXPECT lets the remaining cases run after a failure, and c.what tells which one
    // failed.
    for (const Case& c : cases) {
        WriteList(kRecentWorksheet, c.bytes);
        RecentFilesManagement m(nullptr, 60);
        EXPECT_EQ(Names(m, kRecentWorksheet), c.names) << c.what;
    }
}

TEST_F(RecentFiles, EntriesLeftUnreadByTheTimeOutAreWrittenBack)
{
    const std::string a = Entry(AliasBytes(Make("a", "1")), 7), b = Entry(AliasBytes(Make("b", "2")), 8),
                      v = Entry(AliasBytes(Make("v", "3")), 9);
    std::string worksheets(4, '\0'), viewers(4, '\0');
    Put(&worksheets, 2);
    worksheets += a + b;
    Put(&viewers, 1);
    viewers += v;
    WriteList(kRecentWorksheet, worksheets);
    WriteList(kRecentViewer, viewers);

    // Loading finds the time up after its first entry.
    RecentFilesManagement m(nullptr, 60);
    // The constructor has already loaded both lists, as the clock stood still meanwhile. They are
    // emptied so that the two direct loads below start from nothing.
    m.KillAllStorage();
    // Sixty ticks are one second, so two seconds put the loads past the limit counted from
    // construction.
    PlatformAdvanceFakeClock(2 * kSecond);
    m.LoadAliasRecordsFromRecentFileList(RecentFilesManagement::RecentListPath(kRecentWorksheet), kRecentWorksheet);
    m.LoadAliasRecordsFromRecentFileList(RecentFilesManagement::RecentListPath(kRecentViewer), kRecentViewer);
    EXPECT_EQ(m.DidTimeoutHappen(), 1);
    // The worksheet load still takes its first entry and keeps b unread; the viewer load that
    // follows takes none.
    EXPECT_EQ(Names(m, kRecentWorksheet), "a");
    EXPECT_TRUE(m.ListOf(kRecentViewer).empty());

    // A new worksheet goes first; the unread entries follow as they were.
    FSSpec c = Spec("c");
    m.FileOpenedOrSavedAsOrSaved(&c, kRecentWorksheet, 0);
    m.SaveAllRecentFiles();
    std::string expected(4, '\0');
    Put(&expected, 3);
    // The count of 3 covers two resolved files and one unread entry. a keeps its stamp 7, c gets
    // the clock's value after the two seconds, and b follows byte for byte, behind the newer c.
    expected += a + Entry(AliasBytes(PathOf("c")), 3'000'000'002u) + b;
    EXPECT_EQ(Read(RecentFilesManagement::RecentListPath(kRecentWorksheet)), expected);
    // No viewer was resolved, yet the saved file equals the one read, because its single entry was
    // carried over unread.
    EXPECT_EQ(Read(RecentFilesManagement::RecentListPath(kRecentViewer)), viewers);

    // Clearing the menu clears them too.
    m.ClearMenuForAll();
    m.SaveAllRecentFiles();
    EXPECT_EQ(Read(RecentFilesManagement::RecentListPath(kRecentViewer)), std::string(8, '\0'));
}

// Draws the menu's items as a menu shows them (icon, name, greyed when off) for review.
void SnapshotMenuItems(MenuRef menu, const char* path)
{
    const int rows = CountMenuItems(menu);
    // 22 pixels a row and 8 for the margins: six items give a height of 140.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 260, 22 * rows + 8);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.96, 0.96, 0.96);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
    for (int i = 1; i <= rows; ++i) {
        const double y = 4 + 22 * (i - 1);
        const char* text = GetMenuItemTextUTF8(menu, static_cast<MenuItemIndex>(i));
        // A separator is an item whose text is "-"; it becomes a thin line across the row and has
        // neither icon nor name.
        if (text && std::string(text) == "-") {
            cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
            cairo_rectangle(cr, 6, y + 10, 248, 1);
            cairo_fill(cr);
            continue;
        }
        uint8_t type = 0;
        Handle icon = nullptr;
        GetMenuItemIconHandle(menu, static_cast<MenuItemIndex>(i), &type, &icon);
        // Only icons held as icon references are drawn; an item with another icon type shows its
        // text alone.
        if (icon && type == kMenuIconRefType)
            if (GdkPixbuf* pixbuf = CopyIconRefPixbuf(reinterpret_cast<IconRef>(icon), 16)) {
                gdk_cairo_set_source_pixbuf(cr, pixbuf, 8, y + 3);
                cairo_paint(cr);
                g_object_unref(pixbuf);
            }
        const double grey = IsMenuItemEnabled(menu, static_cast<MenuItemIndex>(i)) ? 0.0 : 0.6;
        // Set after the icon, because painting the pixbuf replaced cairo's current source and the
        // text would otherwise be drawn with it.
        cairo_set_source_rgb(cr, grey, grey, grey);
        cairo_move_to(cr, 30, y + 16);
        cairo_show_text(cr, text ? text : "");
    }
    // The image must be written while the surface still exists.
    cairo_surface_write_to_png(s, path);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

TEST_F(RecentFiles, TheFileMenusPopulateEventFillsTheSubmenuAndAChoiceOpensTheFile)
{
    Str255 fileTitle = {4, 'F', 'i', 'l', 'e'};
    MenuRef file = NewMenu(193, fileTitle);
    CFStringRef first = CFStringCreateWithCString(nullptr, "New Worksheet", kCFStringEncodingUTF8);
    AppendMenuItemTextWithCFString(file, first, 0, 0, nullptr);
    CFRelease(first);
    InsertMenu(file, 0);

    // The manager has to be the application's own, since the menu callback and the command handler
    // reach it through the application and would not see a local one.
    app->StartRecentFilesManagement(nullptr, 60);
    FSSpec viewer = Spec("results.qvi", "<FileFormat>BX_BX_MAC_2008</FileFormat>");
    FSSpec sheet = Spec("samples.qws", "x");
    FInfo info = {};
    info.fdType = 'BXVT';
    FSpSetFInfo(&viewer, &info);
    app->FileOpenedOrSavedAsOrSaved(&sheet, kRecentWorksheet, 0);
    app->FileOpenedOrSavedAsOrSaved(&viewer, kRecentViewer, 0);
    EXPECT_EQ(app->AreThereAnyRecentFilesNotAlreadyInUse(0), 1);

    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, kEventClassMenu, kEventMenuPopulate, 0, kEventAttributeUserEvent, &event), noErr);
    // The event names the File menu, not the submenu, yet handling it is what fills the submenu.
    SetEventParameter(event, kEventParamDirectObject, typeMenuRef, sizeof file, &file);
    // No rebuild while quitting.
    app->QuitInProgress(1);
    EXPECT_EQ(MyMenuEventCallback(nullptr, event, app), noErr);
    // The callback answers noErr in both states, so the item count is what shows that nothing was
    // built.
    EXPECT_EQ(CountMenuItems(menu), 0);
    app->QuitInProgress(0);
    EXPECT_EQ(MyMenuEventCallback(nullptr, event, app), noErr);
    ReleaseEvent(event);
    EXPECT_EQ(MenuText(), "samples.qws|-|results.qvi|-|Clear Menu|Clear 5 Oldest Items(off)");
    SnapshotMenuItems(menu, "recent-menu.png");

    // The viewer file reaches the viewer loader, which cannot read this one and says so.
    ScriptStandardAlert(1);
    // The command carries the menu's ID in the high 16 bits and the item in the low 16. Item 3 is
    // results.qvi, after samples.qws and its separator.
    HandleMenuCommand((static_cast<long>(kRecentFilesMenuID) << 16) | 3, nullptr);
    // ASSERT, because calling back() on an empty transcript would be undefined.
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "The file could not be read.");

    app->KillRecentFilesManagement();
    EXPECT_EQ(app->AreThereAnyRecentFilesNotAlreadyInUse(0), 0);
    FSSpec none;
    // Without a manager the forwarders answer 1 before using the spec, so passing an unfilled one
    // is enough here.
    EXPECT_EQ(app->InterpretMenuSelectionAllTypes(1, &none), 1);
    EXPECT_EQ(app->InterpretMenuSelectionViewersOnly(1, &none), 1);
}

} // namespace
