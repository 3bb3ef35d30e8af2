// The database window: construction and menus, the outline's link boxes, sort and
// removals, saving and reopening, the database as a data source, printing and the naming
// of summary worksheets.
#include "app/application/ApplicationDataViews.h"
#include "app/documents/Documents.h"
#include "app/loop/EventLoop.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/database/BXDataBaseNode.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/draw/QuickDraw.h"
#include "platform/core/Memory.h"
#include "worksheet/database/BXDataBaseWindow.h"
#include "worksheet/database/DataBaseDialogs.h"
#include "worksheet/table/BXTableWindow.h"
#include "dialogs/palette/ColorPaletteBuild.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/events/Timers.h"
#include "platform/windows/Windows.h"
#include "worksheet/testing/PdfPages.h"
#include "worksheet/testing/SwatchClicks.h"
#include "worksheet/testing/WorksheetWindowTest.h"
#include "worksheet/testing/WorksheetWindows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Declared outside the unnamed namespace, as inside it the name would have internal linkage and
// not reach the definition elsewhere. It returns the file name and writes the window's title
// through the pointer.
std::string DataBaseSummaryWorksheetName(const char* sourceTitle, std::string* windowTitle);

namespace {

// A date that needs more than 32 bits: the high word is 1 and the low word 34560000. A save that
// dropped the high word would bring back another date.
inline constexpr int64_t kLate = (int64_t{1} << 32) + 86400 * 400;   // after 2040
// Splits the 64-bit value into its halves, the low word first. The reopening test joins them again
// with lHigh shifted up by 32.
LongDateCvt Date(int64_t v) { return LongDateCvt{static_cast<uint32_t>(v), static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32)}; }

// Opens inherited members to the tests with using-declarations, so that flags, the colour button
// and the palette editor's pointer can be checked without a change to the window class.
class TestableDataBaseWindow : public BXDataBaseWindow {
public:
    using BXDataBaseWindow::BXDataBaseWindow;
    using BXDataBaseWindow::treeChanged;
    using BXDataBaseWindow::ClickInColorButton;
    using BXDataBaseWindow::paletteEditor;
    using BXDataBaseWindow::colorButton;
    using BaseWindow::colourNumber;
};

// The application's menus are there, as in the running program.
class DataBaseWindowTest : public WorksheetWindowTest {
protected:
    // The status goes in as a request and comes back as the result: 1 asks for a visible window
    // and 10 for a hidden one, and both must come back as 1. The caller owns the window, so it is
    // deleted at the end of the test or by reset().
    std::unique_ptr<TestableDataBaseWindow> NewWindow(int status = 1, const char* name = "Survey.db")
    {
        // The name is copied into a writable buffer; a name longer than 255 characters would be
        // cut.
        char text[256];
        std::snprintf(text, sizeof text, "%s", name);
        int s = status;
        auto w = std::make_unique<TestableDataBaseWindow>(text, nullptr, &s);
        EXPECT_EQ(s, 1);
        return w;
    }

    // A worksheet file with one variable "a" holding first, first + 1 ...
    std::string WriteMember(const std::string& name, int rows, double first)
    {
        std::string path = PathOf(name);
        int ok = 0;
        BXDataSheet sheet("member", &ok);
        // The sheet gets its file before anything is added, since SaveVersion2_0 below is given no
        // path of its own.
        EXPECT_EQ(GiveTheSheetItsFile(&sheet, path), 1);
        EXPECT_EQ(sheet.AppendNewVariableColumnSafeName("a"), 1);
        // With rows 3 and first 1 the rows are o0, o1 and o2 with the values 1, 2 and 3. Tests
        // pick first to tell the files apart.
        for (int i = 0; i < rows; ++i) {
            EXPECT_EQ(sheet.AppendNewObjectRow(("o" + std::to_string(i)).c_str()), 1);
            EXPECT_EQ(sheet.SetValue(static_cast<long>(i), "a", first + i), 1);
        }
        ComRecordBetweenWindowAndData state;
        InitComRecord(&state);
        EXPECT_EQ(sheet.SaveVersion2_0(&state), 1);
        return path;
    }

    // Puts a folder straight into the tree, without the window's menu command. Tests that need its
    // row in the list call InstallDataBaseInWindowsDataBrowser afterwards. The returned pointer is
    // for looking at the node; the tests do not delete it.
    static BXDataBaseNode* AddFolder(BXDataBaseWindow* w, BXDataBaseNode* parent, const char* name)
    {
        int ok = 0;
        // The ID comes from the application's shared counter, so folders made here do not collide
        // with other nodes; the list and the tree both find a node by it.
        auto* folder = new BXDataBaseNode(name, parent, &ok, TheApplicationSharedValues()->GetNewUniqueID());
        folder->SetNodeType(kNodeFolder);
        EXPECT_EQ(parent->AddNewChild(folder), 1);
        (void)w;
        return folder;
    }

    // Imports one file below the given folder and returns its node. The node is taken to be the
    // folder's last child, so the result means something only if the import succeeded, which the
    // EXPECT reports together with the path.
    static BXDataBaseNode* Import(BXDataBaseWindow* w, BXDataBaseNode* folder, const std::string& path)
    {
        FSSpec spec;
        FSPathMakeFSSpec(path.c_str(), &spec);
        EXPECT_EQ(w->ImportOneWorksheetFile(&spec, folder->GetUniqueID()), 1) << path;
        BXDataBaseNode* last = folder->GetChildNodeNumber(folder->GetNumberOfChildNodes() - 1);
        return last;
    }

    static std::string Cell(BXDataBaseWindow* w, BXDataBaseNode* node, DataBrowserPropertyID property)
    {
        OpaqueDataBrowserItemDataRef* data = nullptr;
        (void)data;
        return PlatformDataBrowserCellText(w->GetDataBrowser(), static_cast<DataBrowserItemID>(node->GetUniqueID()),
                                           property);
    }
};

TEST_F(DataBaseWindowTest, ANewWindowIsASourceWithItsMenuAndCommands)
{
    // The list of registrants may not exist yet and then counts as 0. The test compares with this
    // number and not with a fixed one, as the application may hold other registrants.
    const long before = app->GetPrimaryList() ? app->GetPrimaryList()->GetNumberOfRegistrants() : 0;
    auto hidden = NewWindow(10);
    EXPECT_FALSE(IsWindowVisible(hidden->GetWindowPtr()));
    EXPECT_STREQ(hidden->GetPointerToWindowTitle(), "Survey.db");
    // The window registers itself as a data source once, though it is hidden.
    EXPECT_EQ(app->GetPrimaryList()->GetNumberOfRegistrants(), before + 1);
    EXPECT_NE(GetMenuHandle(kDataBaseMenuID), nullptr);
    auto shown = NewWindow(1, "Second.db");
    EXPECT_TRUE(IsWindowVisible(shown->GetWindowPtr()));
    shown.reset();
    EXPECT_NE(GetMenuHandle(kDataBaseMenuID), nullptr);   // the other window still holds it
    struct {
        unsigned long command;
        int answer;
    } commands[] = {{'dbnc', 1}, {'dbcw', 1}, {'SaFi', 0}, {'xxxx', 0}};
    // An answer of 1 means that the window took the command. The last two are expected to be
    // passed over with 0.
    for (const auto& c : commands) EXPECT_EQ(hidden->HandleMenuSelection(0, 0, c.command), c.answer);
    EXPECT_EQ(hidden->GetBXDataBaseMainContainer()->GetNumberOfChildNodes(), 1);   // 'dbnc' made a folder
    EXPECT_EQ(hidden->AreThereAnyUnsavedChanges(), 1);
    hidden->AdjustMenus();
    EXPECT_FALSE(IsMenuItemEnabled(GetMenuHandle(kDataBaseMenuID), 9));   // nothing open in a worksheet
    hidden.reset();
    // With the last database window gone its menu is gone too, and the list of registrants is back
    // at its starting length.
    EXPECT_EQ(GetMenuHandle(kDataBaseMenuID), nullptr);
    EXPECT_EQ(app->GetPrimaryList()->GetNumberOfRegistrants(), before);
}

// A file's row opened into a worksheet window draws the row gutter (row numbers, link
// boxes) with the rest at once: the first rows' gutter was blank until a later redraw.
TEST_F(DataBaseWindowTest, AWorksheetOpenedFromItsRowShowsItsGutterAtOnce)
{
    auto w = NewWindow();
    BXDataBaseNode* file = Import(w.get(), w->GetBXDataBaseMainContainer(), WriteMember("rows.qws", 5, 1));
    ASSERT_NE(file, nullptr);
    // Opens the file's row in a worksheet window; the node keeps the pointer to that window, which
    // is how the test reaches it.
    w->CheckIfWeShouldLetTheUsersSeeVariablesBelowOrOpenFileInWorksheetWindow(static_cast<DataBrowserItemID>(file->GetUniqueID()));
    auto* sheet = static_cast<BaseWindow*>(file->GetTheVoidBaseWindowPointer());
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(IsWindowVisible(sheet->GetWindowPtr()));
    // The updates the shown window asks for, as the event loop takes them.
    EventRecord event{};
    // The loop ends when no update is waiting. The limit of 20 keeps a window that asks for
    // updates without end from hanging the test.
    for (int i = 0; i < 20 && WaitNextEvent(updateMask, &event, 0, nullptr); ++i) DispatchMainLoopEvent(&event);
    // The first row's gutter, 65 below the content's top (the variable names and controls
    // above it), 131 wide by default.
    CGrafPtr port = GetWindowPort(sheet->GetWindowPtr());
    long dark = 0;
    // Samples 14 lines of 126 pixels, 1764 in all, kept a little inside the gutter so that its
    // borders to the left and right do not count as content.
    for (int v = 66; v < 80; ++v)
        for (int h = 2; h < 128; ++h) {
            const uint32_t p = ProbePortPixel(port, h, v);
            // Brightness from 0 to 255 with the usual weights for red, green and blue, which add
            // up to 1000. A grey of 64 in each channel gives 64 and counts as dark; white gives
            // 255.
            const int luma = (299 * ((p >> 16) & 255) + 587 * ((p >> 8) & 255) + 114 * (p & 255)) / 1000;
            if (luma < 110) ++dark;
        }
    // More than 20 dark pixels are enough to tell digits and a box from an empty gutter, without
    // tying the test to a font.
    EXPECT_GT(dark, 20) << "the first row's gutter is blank";
    EXPECT_EQ(SnapshotWindowToPNG(sheet->GetWindowPtr(), ReviewPicturePath("database-opened-worksheet.png").c_str()), 1);
}

// Redrawing every window (after the preferences change the separators or the colours)
// reaches the worksheets opened from the tree, linked or not: they are no registrants of
// their own, and kept showing numbers in the old form beside new rows in the new one.
TEST_F(DataBaseWindowTest, RedrawingEveryWindowReachesTheWorksheetsOpenedFromTheTree)
{
    auto w = NewWindow();
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    // One worksheet lies at the root and one in a folder, so that the redraw must go down the tree
    // and not stop at the first level.
    BXDataBaseNode* folder = AddFolder(w.get(), root, "Unlinked");
    BXDataBaseNode* top = Import(w.get(), root, WriteMember("top.qws", 3, 1));
    BXDataBaseNode* inside = Import(w.get(), folder, WriteMember("inside.qws", 3, 1));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(inside, nullptr);
    std::vector<WindowRef> sheets;
    // Both files are opened while their nodes are linked; the windows are kept by reference, as
    // the pending updates are asked of them.
    for (BXDataBaseNode* file : {top, inside}) {
        w->CheckIfWeShouldLetTheUsersSeeVariablesBelowOrOpenFileInWorksheetWindow(
            static_cast<DataBrowserItemID>(file->GetUniqueID()));
        auto* sheet = static_cast<BaseWindow*>(file->GetTheVoidBaseWindowPointer());
        ASSERT_NE(sheet, nullptr);
        sheets.push_back(sheet->GetWindowPtr());
    }
    // The folder is unlinked after its worksheet was opened: a redraw that walked linked nodes
    // alone would miss that window.
    folder->SetTheNodeLinkState(0);
    EventRecord event{};
    for (int i = 0; i < 40 && WaitNextEvent(updateMask, &event, 0, nullptr); ++i) DispatchMainLoopEvent(&event);
    // The updates from opening must be used up first. Otherwise they would still be pending at the
    // end and the last checks would hold without any redraw.
    for (WindowRef sheet : sheets) ASSERT_FALSE(WindowHasPendingUpdate(sheet));

    app->InvalidateAllWindows();
    EXPECT_TRUE(WindowHasPendingUpdate(w->GetWindowPtr()));
    for (WindowRef sheet : sheets) EXPECT_TRUE(WindowHasPendingUpdate(sheet));
}

TEST_F(DataBaseWindowTest, LinkBoxesStepTheirOwnStates)
{
    auto w = NewWindow();
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    BXDataBaseNode* folder = AddFolder(w.get(), root, "F");
    BXDataBaseNode* file = Import(w.get(), folder, WriteMember("one.qws", 2, 1));
    // Both nodes start at 0, so the steps below begin from a known state.
    folder->SetTheNodeLinkState(0);
    file->SetTheNodeLinkState(0);
    // A folder goes from 0 to 1, 2 and back to 0, shown as mixed, on and off. A file has two
    // states, 0 and 1. The steps build on each other, so their order matters.
    struct Step {
        BXDataBaseNode* node;
        int state;
        ThemeButtonValue shown;
    } steps[] = {{folder, 1, kThemeButtonMixed}, {folder, 2, kThemeButtonOn}, {folder, 0, kThemeButtonOff},
                 {file, 1, kThemeButtonOn},      {file, 0, kThemeButtonOff}};
    for (const Step& s : steps) {
        ThemeButtonValue shown = kThemeButtonOff;
        // Each step asks for "on", yet the node moves to its own next state: the asked value does
        // not decide. What the box is to show comes back in shown.
        ASSERT_EQ(PlatformDataBrowserSetButtonCell(w->GetDataBrowser(), static_cast<DataBrowserItemID>(s.node->GetUniqueID()),
                                                   kDataBaseLinkColumn, kThemeButtonOn, &shown),
                  noErr);
        EXPECT_EQ(s.node->GetNodeLinkState(), s.state);
        EXPECT_EQ(shown, s.shown);
    }
    // A linked file shows on whatever its folder's state.
    file->SetTheNodeLinkState(1);
    folder->SetTheNodeLinkState(1);
    EXPECT_EQ(PlatformDataBrowserButtonCell(w->GetDataBrowser(), static_cast<DataBrowserItemID>(file->GetUniqueID()),
                                            kDataBaseLinkColumn),
              kThemeButtonOn);
    // The clicks leave the tree marked as changed; acting on the mark clears it, so the work is
    // done once for a run of clicks.
    EXPECT_EQ(w->treeChanged, 1);
    w->ActOnTheTreeChangedFlag();
    EXPECT_EQ(w->treeChanged, 0);
}

TEST_F(DataBaseWindowTest, TheIDColumnDrawsTheLookAndTakesMarkerSizes)
{
    auto w = NewWindow();
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    BXDataBaseNode* folder = AddFolder(w.get(), root, "F");
    // Colour entry 9, marker 3 and size 0. The size is checked again at the end, after the pop-up
    // has changed it.
    folder->SetNodesColorAndMarkerNums(9, 3, 0);
    w->InstallDataBaseInWindowsDataBrowser();
    const DataBrowserItemID id = static_cast<DataBrowserItemID>(folder->GetUniqueID());
    // The swatch, 9 by 9 from 5 pixels right of the cell's left, in the databases palette,
    // and the marker beside it, as the list shows them on the screen.
    WindowRef shown = w->GetWindowPtr();
    ASSERT_NE(shown, nullptr);
    ShowWindow(shown);
    SelectWindow(shown);
    // The pixels are read from the screen itself, so the window must be in front and actually
    // shown before anything is measured.
    WaitTillTheScreenShows({shown});
    Rect cell{};
    ASSERT_EQ(GetDataBrowserItemPartBounds(w->GetDataBrowser(), id, kDataBaseIDColumn, kDataBrowserPropertyContentPart,
                                           &cell),
              noErr);
    Rect content{};
    // The cell's bounds are relative to the window's content, and the screen is read in global
    // coordinates, so the content's origin is added to them.
    ASSERT_EQ(GetWindowBounds(shown, kWindowContentRgn, &content), noErr);
    const int centre = (cell.top + cell.bottom) / 2;
    // Waits until the X server has handled all requests sent so far; without it the picture could
    // be taken before the drawing arrives.
    gdk_display_sync(gdk_display_get_default());
    GdkPixbuf* screen = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), content.left + cell.left,
                                                   content.top + cell.top, cell.right - cell.left, cell.bottom - cell.top);
    ASSERT_NE(screen, nullptr);
    // Reads one pixel relative to the cell's corner. Rows are rowstride bytes apart, which may be
    // more than width times channels. The factor 257 widens 8 bits to 16, so 255 becomes 65535.
    auto pixel = [&](int h, int v) {
        const guchar* p = gdk_pixbuf_get_pixels(screen) + v * gdk_pixbuf_get_rowstride(screen) +
                          h * gdk_pixbuf_get_n_channels(screen);
        return RGBColor{static_cast<uint16_t>(p[0] * 257), static_cast<uint16_t>(p[1] * 257),
                        static_cast<uint16_t>(p[2] * 257)};
    };
    const RGBColor expected = app->GetPointerToDatabasesColorPalette()[9];
    // The swatch covers the columns 5 to 13, so 9 is its middle and 5 lies on its frame.
    const RGBColor inside = pixel(9, centre - cell.top);
    // The high bytes are compared, as the screen delivers 8 bits a channel while the palette holds
    // 16.
    EXPECT_EQ(inside.red >> 8, expected.red >> 8);
    EXPECT_EQ(inside.green >> 8, expected.green >> 8);
    EXPECT_EQ(inside.blue >> 8, expected.blue >> 8);
    EXPECT_LT(pixel(5, centre - cell.top).red, 0x4000) << "framed in black";
    // Counts pixels with less than half red in the columns 24 to 36, the marker's place. The count
    // leaves the marker's exact shape open.
    int marked = 0;
    for (int v = 0; v < cell.bottom - cell.top; ++v)
        for (int h = 24; h < 37; ++h) marked += pixel(h, v).red < 0x8000;
    EXPECT_GT(marked, 4) << "the node's marker beside the swatch";
    g_object_unref(screen);
    // Control-click on the marker box: size item 13 is size 2; a click beside both is no hit.
    ScriptPopUpMenu(3906, 13);
    // A Point is given as vertical, then horizontal: 30 lies between 24 and 36, in the marker's
    // box. The empty answer queue afterwards shows that the size menu was really opened.
    EXPECT_EQ(PlatformTrackDataBrowserCustomCell(w->GetDataBrowser(), id, kDataBaseIDColumn, Point{9, 30}, controlKey),
              kDataBrowserContentHit);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    int colour = 0, marker = 0, size = 0;
    folder->GetNodesColorAndMarkerNums(&colour, &marker, &size);
    EXPECT_EQ(size, 2);
    EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 1);
    // Column 45 is to the right of swatch and marker, so the tracking reports no hit.
    EXPECT_EQ(w->myCustomTrackingProcedureRealThing(id, cell, Point{9, 45}, 0), 0);
}

TEST_F(DataBaseWindowTest, TheIDColumnIsDrawnForTheRowsOfAnOpenFolder)
{
    // F holds G, which holds H; I follows F. With F and G open every row shows its swatch.
    auto w = NewWindow();
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    BXDataBaseNode* f = AddFolder(w.get(), root, "F");
    BXDataBaseNode* g = AddFolder(w.get(), f, "G");
    BXDataBaseNode* h = AddFolder(w.get(), g, "H");
    BXDataBaseNode* i = AddFolder(w.get(), root, "I");
    // Four different entries, so a row drawn in the colour of its neighbour is noticed.
    const int colours[] = {9, 12, 20, 30};
    int n = 0;
    for (BXDataBaseNode* node : {f, g, h, i}) node->SetNodesColorAndMarkerNums(colours[n++], 3, 0);
    w->InstallDataBaseInWindowsDataBrowser();
    // F is opened before G, whose row lies inside F and is shown through it.
    ASSERT_EQ(OpenDataBrowserContainer(w->GetDataBrowser(), static_cast<DataBrowserItemID>(f->GetUniqueID())), noErr);
    ASSERT_EQ(OpenDataBrowserContainer(w->GetDataBrowser(), static_cast<DataBrowserItemID>(g->GetUniqueID())), noErr);
    WindowRef shown = w->GetWindowPtr();
    ASSERT_NE(shown, nullptr);
    ShowWindow(shown);
    SelectWindow(shown);
    WaitTillTheScreenShows({shown});
    Rect content{};
    ASSERT_EQ(GetWindowBounds(shown, kWindowContentRgn, &content), noErr);
    gdk_display_sync(gdk_display_get_default());
    // The second walk takes the nodes in the same order and reads the colours from the start
    // again.
    n = 0;
    for (BXDataBaseNode* node : {f, g, h, i}) {
        SCOPED_TRACE(node->GetPointerToName());
        Rect cell{};
        ASSERT_EQ(GetDataBrowserItemPartBounds(w->GetDataBrowser(), static_cast<DataBrowserItemID>(node->GetUniqueID()),
                                               kDataBaseIDColumn, kDataBrowserPropertyContentPart, &cell),
                  noErr);
        // A single pixel, 9 from the cell's left and halfway down, lies inside the swatch. It is
        // read for each row because the rows of opened folders stand at other heights than the
        // root's.
        GdkPixbuf* screen = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), content.left + cell.left + 9,
                                                       content.top + (cell.top + cell.bottom) / 2, 1, 1);
        ASSERT_NE(screen, nullptr);
        const guchar* p = gdk_pixbuf_get_pixels(screen);
        const RGBColor expected = app->GetPointerToDatabasesColorPalette()[colours[n++]];
        EXPECT_EQ(p[0], expected.red >> 8);
        EXPECT_EQ(p[1], expected.green >> 8);
        EXPECT_EQ(p[2], expected.blue >> 8);
        g_object_unref(screen);
    }
}

TEST_F(DataBaseWindowTest, DropsFollowTheTreeRules)
{
    auto w = NewWindow();
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    BXDataBaseNode* outer = AddFolder(w.get(), root, "Outer");
    BXDataBaseNode* inner = AddFolder(w.get(), outer, "Inner");
    BXDataBaseNode* other = AddFolder(w.get(), root, "Other");
    BXDataBaseNode* file = Import(w.get(), outer, WriteMember("in-outer.qws", 2, 1));
    auto id = [](BXDataBaseNode* n) { return static_cast<DataBrowserItemID>(n->GetUniqueID()); };
    ControlRef list = w->GetDataBrowser();
    // The selected rows dragged within the list take the same path as a drop.
    w->InstallDataBaseInWindowsDataBrowser();
    OpenDataBrowserContainer(list, id(outer));
    // Inner is dragged from Outer to Other and dropped back, so that both ways in are tested and
    // the cases below start from the tree as it was built.
    const DataBrowserItemID moving = id(inner);
    SetDataBrowserSelectedItems(list, 1, &moving, kDataBrowserItemsAssign);
    EXPECT_EQ(PlatformDragDataBrowserSelectionOnto(list, id(other), 0), 1);
    EXPECT_EQ(inner->GetParent(), other);
    EXPECT_EQ(PlatformDropRowsOnDataBrowserItem(list, id(outer), &moving, 1, 0), 1);
    ASSERT_EQ(inner->GetParent(), outer);
    // One drop each: the rows dragged, the row they land on, the modifier keys held and whether
    // the drop is taken (1) or refused (0).
    struct Case {
        std::vector<DataBrowserItemID> rows;
        BXDataBaseNode* target;
        EventModifiers keys;
        int taken;
    } cases[] = {
        {{id(outer)}, outer, 0, 0},              // onto itself
        {{id(outer)}, inner, 0, 0},              // below itself
        {{id(inner), id(file)}, other, 0, 0},    // a folder with a worksheet
        {{id(file)}, outer, 0, 0},               // onto its own folder
        {{id(file)}, file, 0, 0},                // onto a worksheet row
        {{id(file)}, other, cmdKey, 0},          // Command alone: only the target container
        {{id(file)}, other, optionKey, 1},       // Option is decoration
        {{id(inner)}, other, 0, 1},
    };
    // The refused drops come first, as they must leave the tree alone; the last two move the file
    // and then Inner into Other, which the parents checked below confirm.
    for (const Case& c : cases)
        EXPECT_EQ(PlatformDropRowsOnDataBrowserItem(list, id(c.target), c.rows.data(), c.rows.size(), c.keys), c.taken)
            << c.target->GetPointerToName() << " " << c.rows.size();
    EXPECT_EQ(file->GetParent(), other);
    EXPECT_EQ(inner->GetParent(), other);

    // Files from outside: onto a folder they join it; a file of this database is in use and
    // alerts at the next idle; an unreadable item among them is skipped, the others taken.
    FSSpec fresh, missing, own;
    FSPathMakeFSSpec(WriteMember("fresh.qws", 1, 5).c_str(), &fresh);
    FSPathMakeFSSpec(PathOf("gone.qws").c_str(), &missing);
    FSPathMakeFSSpec(PathOf("in-outer.qws").c_str(), &own);
    // A worksheet's row is no container, so a file dropped on it is refused.
    EXPECT_EQ(PlatformDropFilesOnDataBrowserItem(list, id(file), &fresh, 1, 0), 0);
    // The file already belongs to this database. The drop is refused at once, but the alert waits
    // for Idle, so no dialog runs in the middle of the drag.
    EXPECT_EQ(PlatformDropFilesOnDataBrowserItem(list, id(outer), &own, 1, 0), 0);
    EXPECT_EQ(w->IsTheInUseAlertPending(), 1);
    // Queued before Idle, which shows the alert and clears the pending mark.
    ScriptStandardAlert(1);
    w->Idle();
    EXPECT_EQ(w->IsTheInUseAlertPending(), 0);
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "The file is already in use by Quorel.");
    const FSSpec both[] = {missing, fresh};
    w->HandleExternalFilesDroppedOntoThisNode(outer, both, 2);
    // One file is in Outer: in-outer.qws had moved to Other, the refused drop added nothing, and
    // of the two items here the missing one is skipped.
    EXPECT_EQ(outer->GetNumberOfFiles(), 1);
    EXPECT_STREQ(outer->GetFirstFile()->GetPointerToName(), "fresh.qws");
}

TEST_F(DataBaseWindowTest, SortingByDateStoresTheOrderTheListShows)
{
    auto w = NewWindow();
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    // The old folder is added first, so the sort by date has to move something to pass.
    BXDataBaseNode* old = AddFolder(w.get(), root, "b old");
    BXDataBaseNode* late = AddFolder(w.get(), root, "A late");
    LongDateCvt early = Date(1000), after = Date(kLate);
    old->SetCreatedModifiedAndLinkState(&early, &early, 2);
    late->SetCreatedModifiedAndLinkState(&after, &after, 2);
    w->SortTheRootItems(kDataBrowserOrderIncreasing, kDataBaseCreatedColumn, 1);
    EXPECT_EQ(root->GetChildNodeNumber(0), late);   // the newest first, as the list shows it
    // The list sorts its rows with this comparison, so it must agree with the order stored in the
    // tree; a difference would show one order and save another.
    EXPECT_TRUE(w->MyItemComparisonRealThing(static_cast<DataBrowserItemID>(late->GetUniqueID()),
                                             static_cast<DataBrowserItemID>(old->GetUniqueID()), kDataBaseCreatedColumn));
    w->SortTheRootItems(kDataBrowserOrderIncreasing, kDataBaseDataColumn, 1);
    EXPECT_EQ(root->GetChildNodeNumber(0), late);   // "A late" before "b old", ignoring case
    EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 1);
}

TEST_F(DataBaseWindowTest, FolderNamesAreCheckedAndFilesAreNotRenamed)
{
    auto w = NewWindow();
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    BXDataBaseNode* folder = AddFolder(w.get(), root, "Old");
    BXDataBaseNode* file = Import(w.get(), folder, WriteMember("kept.qws", 1, 1));
    const DataBrowserItemID id = static_cast<DataBrowserItemID>(folder->GetUniqueID());
    // The new name is set as text of the list's cell, the way an edit in the row arrives, so the
    // window's check of names is part of the test.
    EXPECT_EQ(PlatformDataBrowserSetTextCell(w->GetDataBrowser(), id, kDataBaseDataColumn, "New"), noErr);
    EXPECT_STREQ(folder->GetPointerToName(), "New");
    // 300 characters are too many for a name. The call still reports noErr, so the refusal is seen
    // from the folder keeping "New".
    EXPECT_EQ(PlatformDataBrowserSetTextCell(w->GetDataBrowser(), id, kDataBaseDataColumn, std::string(300, 'x')), noErr);
    EXPECT_STREQ(folder->GetPointerToName(), "New");
    // Copied into a string, since a pointer to the name would follow a change and compare equal to
    // itself.
    const std::string before = file->GetPointerToName();
    PlatformDataBrowserSetTextCell(w->GetDataBrowser(), static_cast<DataBrowserItemID>(file->GetUniqueID()),
                                   kDataBaseDataColumn, "renamed");
    EXPECT_EQ(before, file->GetPointerToName());
    EXPECT_EQ(PlatformDataBrowserCellText(w->GetDataBrowser(), static_cast<DataBrowserItemID>(file->GetUniqueID()),
                                          kDataBaseDataColumn),
              "kept.qws");
}

TEST_F(DataBaseWindowTest, RemovalsAskPerFileAndKeepWhatWasRemoved)
{
    auto w = NewWindow();
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    BXDataBaseNode* f1 = AddFolder(w.get(), root, "F1");
    BXDataBaseNode* f2 = AddFolder(w.get(), root, "F2");
    w->InstallDataBaseInWindowsDataBrowser();
    // Two folders: nothing asked, nothing removed.
    DataBrowserItemID two[] = {static_cast<DataBrowserItemID>(f1->GetUniqueID()), static_cast<DataBrowserItemID>(f2->GetUniqueID())};
    // The selection is what the Clear command works on; the rows must be in the list for it, hence
    // the install above.
    SetDataBrowserSelectedItems(w->GetDataBrowser(), 2, two, kDataBrowserItemsAssign);
    w->DoClearCommand();
    EXPECT_TRUE(ModalTranscript().empty());
    EXPECT_EQ(root->GetNumberOfChildNodes(), 2);
    // Three closed files: "no" at the second keeps the first removed and the third.
    std::vector<DataBrowserItemID> files;
    // IDs are kept and not node pointers, because a removed node can no longer be looked at, while
    // its ID can still be searched for.
    for (int i = 0; i < 3; ++i)
        files.push_back(static_cast<DataBrowserItemID>(
            Import(w.get(), root, WriteMember("m" + std::to_string(i) + ".qws", 1, i))->GetUniqueID()));
    SetDataBrowserSelectedItems(w->GetDataBrowser(), files.size(), files.data(), kDataBrowserItemsAssign);
    // Cleared after the imports, so that the mark found at the end must come from the removal.
    w->SetWindowHasUnsavedChanges(0);
    // The first alert is answered with yes and the second with no. No third answer is queued:
    // after the no, the last file is not asked about.
    ScriptStandardAlert(1);
    ScriptStandardAlert(2);
    w->DoClearCommand();
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    // The two folders and the files m1 and m2 remain; m0 is gone, although the user stopped at the
    // next one.
    EXPECT_EQ(root->GetNumberOfChildNodes(), 4);
    EXPECT_EQ(root->GetNodeByUniqueID(files[0]), nullptr);
    EXPECT_NE(root->GetNodeByUniqueID(files[2]), nullptr);
    EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 1);
}

TEST_F(DataBaseWindowTest, SavedDatabasesReopenWithTheirTreeAndLook)
{
    std::string path = PathOf("tree.db");
    std::string bytes;
    {
        // The block ends the first window before its file is opened again, so what is checked
        // later comes from the file and not from a window still in memory.
        auto w = NewWindow();
        BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
        // The tree is Empty, Outer with Inner and b.qws, and a.qws in Inner: an empty folder, a
        // nested one and a folder with both kinds of children.
        AddFolder(w.get(), root, "Empty");
        BXDataBaseNode* outer = AddFolder(w.get(), root, "Outer");
        BXDataBaseNode* inner = AddFolder(w.get(), outer, "Inner");
        BXDataBaseNode* a = Import(w.get(), inner, WriteMember("a.qws", 3, 1));
        BXDataBaseNode* b = Import(w.get(), outer, WriteMember("b.qws", 2, 10));
        a->SetNodesColorAndMarkerNums(5, 6, 2);
        b->SetTheNodeLinkState(0);
        LongDateCvt late = Date(kLate);
        // A date above 32 bits for a, with link state 1; b has just been unlinked. Both
        // differences must come back from the file.
        a->SetCreatedModifiedAndLinkState(&late, &late, 1);
        root->SetExportState(3);
        w->ChangeDataBaseWindowsColorID(7);
        w->ChangeDataBaseWindowsMarkerID(9);
        FSSpec spec;
        FSPathMakeFSSpec(path.c_str(), &spec);
        w->ChangeAllRootNames(nullptr, &spec);
        ASSERT_EQ(w->WriteNewFile(&spec), noErr);
        w->SetWindowHasUnsavedChanges(0);
        // The bytes are read before the failing write below and compared with the file at the very
        // end of the test.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        bytes = all.str();
        EXPECT_FALSE(bytes.empty());
        // A write into a folder fails and leaves the old file and the unsaved mark.
        const std::string folder = PathOf("a-folder");
        (void)std::system(("mkdir -p '" + folder + "'").c_str());
        FSSpec bad;
        FSPathMakeFSSpec(folder.c_str(), &bad);
        w->SetWindowHasUnsavedChanges(1);
        EXPECT_NE(w->WriteExistingFile(&bad), noErr);
        EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 1);
    }
    FSSpec spec;
    FSPathMakeFSSpec(path.c_str(), &spec);
    FInfo info = {};
    // The opener is handed the file type along with the file, as the file system would report it
    // for a database.
    info.fdType = 'BXDB';
    ASSERT_EQ(DoOpenBXFile(&spec, &info), noErr);
    BXDataBaseWindow* opened = nullptr;
    // The opener returns an error code and no window, so the new database window is looked for
    // among the open ones.
    for (WindowRef wr = FrontWindow(); wr; wr = GetNextWindow(wr)) {
        BaseWindow* object = nullptr;
        if (app->GetObjectFromWindow(wr, &object))
            if (auto* d = dynamic_cast<BXDataBaseWindow*>(object)) opened = d;
    }
    ASSERT_NE(opened, nullptr);
    BXDataBaseMainContainer* root = opened->GetBXDataBaseMainContainer();
    EXPECT_EQ(root->GetExportState(), 3);
    // The pop-up must show the state read from the file; the tree and the control each hold the
    // value and have to agree.
    EXPECT_EQ(GetControl32BitValue(opened->GetExportStatePopup()), 3);
    EXPECT_EQ(opened->GetWindowMarkerNum(), 9);
    // Empty, Outer and Inner make 3 folders, a.qws and b.qws 2 files. The empty folder counts too.
    EXPECT_EQ(root->GetTotalNumberOfFoldersFromNode(), 3);
    EXPECT_EQ(root->GetTotalNumberOfFilesFromNode(), 2);
    EXPECT_EQ(opened->GetTheNumberOfActiveDataObjects(), 1);   // b is unlinked
    RGBColor colour;
    int marker = 0, size = 0;
    opened->GetOriginColorAndMarkerForActiveStateDatasource(0, &colour, &marker, &size);
    // Marker 6 was given to a.qws, the one linked file, while the window's own marker is 9: the
    // look comes from the file's node.
    EXPECT_EQ(marker, 6);
    // The late date survives.
    BXDataBaseNode* outer = nullptr;
    // Found by name, as Outer's place among the root's children is not what this test checks.
    for (long i = 0; i < root->GetNumberOfChildNodes(); ++i)
        if (std::string(root->GetChildNodeNumber(i)->GetPointerToName()) == "Outer") outer = root->GetChildNodeNumber(i);
    ASSERT_NE(outer, nullptr);
    BXDataBaseNode* inner = outer->GetFirstFolder();
    ASSERT_NE(inner, nullptr);
    LongDateCvt created{}, modified{};
    inner->GetChildNodeNumber(0)->GetCreatedAndModified(&created, &modified);
    // Joins the halves again: the high word 1 shifted up by 32 bits and the low word 34560000 give
    // back the value of kLate.
    EXPECT_EQ((int64_t{created.lHigh} << 32) | created.lLow, kLate);
    // The shorter rewrite leaves no old tail, and the failing write above left the file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(), bytes);
    // This window was made by the opener and not by NewWindow, so no unique_ptr owns it and it is
    // deleted by hand.
    delete opened;
}

// The export pop-up shows its own menu: a choice made there reaches the window as the pop-up's
// hit, and sets the export state (once: choosing the state shown again changes nothing).
TEST_F(DataBaseWindowTest, AChoiceInTheExportPopUpsOwnMenuSetsTheExportState)
{
    auto w = NewWindow();
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    ControlRef popup = w->GetExportStatePopup();
    ASSERT_NE(popup, nullptr);
    w->SetWindowHasUnsavedChanges(0);
    // Chooses item 3 in the control itself, so the way from the control's hit to the window is
    // covered and not just the setter.
    EXPECT_EQ(PlatformClickControl(popup, 3), kControlMenuPart);
    EXPECT_EQ(root->GetExportState(), 3);
    EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 1);
    // The mark is cleared between the two choices; if the second one counted as a change, it would
    // be set again.
    w->SetWindowHasUnsavedChanges(0);
    PlatformClickControl(popup, 3);
    EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 0);
}

TEST_F(DataBaseWindowTest, DataObjectsFollowTheExportState)
{
    auto w = NewWindow();
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    BXDataBaseNode* folder = AddFolder(w.get(), root, "F");
    Import(w.get(), folder, WriteMember("f1.qws", 2, 1));
    Import(w.get(), root, WriteMember("top.qws", 3, 1));
    // Each case sets an export state and asks for the number of data objects and for the object
    // that a row belongs to, with -1 for none. In state 3 the files count singly: row 0 gives
    // object 0, row 4 object 1, and row 9, past the five rows, -1.
    struct Case {
        int state, objects;
        long row;
        int subUnit;
    } cases[] = {
        // A folder's own files come before its subfolders: rows 0 to 2 are top.qws, 3 and 4
        // the file in F. The root's own files belong to the database as a whole.
        {1, 1, 4, 0}, {2, 2, 0, -1}, {2, 2, 4, 1}, {3, 2, 0, 0}, {3, 2, 4, 1}, {3, 2, 9, -1}};
    for (const Case& c : cases) {
        root->SetExportState(static_cast<uint8_t>(c.state));
        EXPECT_EQ(w->GetTheNumberOfActiveDataObjects(), c.objects) << c.state;
        EXPECT_EQ(w->GetTheSubUnitIndexForThis(c.row), c.subUnit) << c.state << " " << c.row;
    }
    root->SetExportState(1);
    // In state 1 the whole database is one object and carries the window's name.
    EXPECT_STREQ(w->GetPointerToActiveOriginDataSourceName(0), "Survey.db");
    // A colour not in the palette is stored as the closest entry.
    RGBColor* palette = app->GetPointerToDatabasesColorPalette();
    RGBColor near = palette[12];
    // Moves red by 100 of 65535, down where there is room and up otherwise, as a subtraction below
    // 0 would wrap round to a bright red.
    near.red = static_cast<uint16_t>(near.red > 100 ? near.red - 100 : near.red + 100);
    w->SetOriginColorAndMarkerForActiveStateDatasource(0, &near, 3, 1);
    EXPECT_EQ(w->GetWindowMarkerNum(), 3);
    RGBColor back;
    int marker = 0, size = 0;
    w->GetOriginColorAndMarkerForActiveStateDatasource(0, &back, &marker, &size);
    // The expected entry is searched for in the same way and not taken to be 12, as another entry
    // of the palette may be as near.
    const int entry = app->FindBestMatchInProvidedColorPalette(&near, palette);
    EXPECT_EQ(back.red, palette[entry].red);
    EXPECT_EQ(size, 1);
    // Message 2 of a user marks the window and the closed nodes.
    w->SetWindowHasUnsavedChanges(0);
    w->MessageFromUserToSource(kDataValuesOrPropertiesChanged, nullptr, nullptr);
    EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 1);
    // The file in the folder is marked as well, so a later save knows that the worksheet itself
    // has to be written.
    EXPECT_EQ(folder->GetChildNodeNumber(0)->IsDirty(), 1);
}

TEST_F(DataBaseWindowTest, PagesCountOutlineLinesWithAtLeastOneAPage)
{
    auto w = NewWindow();
    // A PMRect is top, left, bottom, right: 792 points high and 612 wide, a US letter page.
    PMRect page = {0, 0, 792, 612};
    w->EnshureTheBXPageRecordReflectAnyExistingPageFormat();
    // A database without any rows prints no page at all.
    EXPECT_EQ(w->DetermineNumberOfPagesInDoc(page), 0);
    // The other results are not wanted here, and null may be passed for them.
    const long perPage = w->LinesPerPage(page, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_GT(perPage, 1);
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    // Exactly perPage lines must fill one page without starting a second; the one folder added
    // after that brings the count to 2. These are the two sides of the rounding.
    for (long i = 0; i < perPage; ++i) AddFolder(w.get(), root, "F");
    EXPECT_EQ(w->DetermineNumberOfPagesInDoc(page), 1);
    AddFolder(w.get(), root, "one more");
    EXPECT_EQ(w->DetermineNumberOfPagesInDoc(page), 2);
    PMRect tiny = {0, 0, 20, 612};
    // A page 20 points high has hardly room for text, yet the answer stays at 1, so a page count
    // that divides by it cannot divide by 0.
    EXPECT_EQ(w->LinesPerPage(tiny, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
}

TEST_F(DataBaseWindowTest, TheOutlinePrintsToPDFPageAfterPage)
{
    auto w = NewWindow();
    PMRect letter = {0, 0, 792, 612};
    w->EnshureTheBXPageRecordReflectAnyExistingPageFormat();
    const long perPage = w->LinesPerPage(letter, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_GT(perPage, 1);
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    // Three pages' worth of lines, so that there is a page between the first and the last.
    const long folders = 3 * perPage;
    // Numbered with three digits, so that the outline's order by name is the numbers' order.
    auto name = [](long i) {
        // Zeros in front keep text order and number order the same: "Folder 007" comes before
        // "Folder 010", where "7" would come after "10".
        char text[32];
        std::snprintf(text, sizeof text, "Folder %03ld", i);
        return std::string(text);
    };
    for (long i = 0; i < folders; ++i) AddFolder(w.get(), root, name(i).c_str());
    // File > Print reaches the front window, which activation has put in QuickDraw mode.
    EventRecord activate{};
    w->Activate(activate);
    const std::string pdf = PathOf("outline.pdf");
    ScriptPrint(pdf);
    EXPECT_EQ(w->PrintTheWIndow(), 1);
    // At least 2 pages are asked for and not exactly 3, as perPage was worked out for the
    // rectangle above and not taken from the print job.
    const int pages = PDFFilePageCount(pdf.c_str());
    ASSERT_GE(pages, 2);
    EXPECT_NE(PageText(pdf, 0).find(name(0)), std::string::npos) << PageText(pdf, 0);
    // The last folder must not be on page one; together with the next check this shows that the
    // lines are spread over the pages and not repeated.
    EXPECT_EQ(PageText(pdf, 0).find(name(folders - 1)), std::string::npos);
    EXPECT_NE(PageText(pdf, pages - 1).find(name(folders - 1)), std::string::npos) << "the last line on the last page";
    EXPECT_NE(PageText(pdf, 1).find("Survey.db"), std::string::npos) << "the title at the foot";
    RenderPageToPNG(pdf, 1, "database-outline-page2.png");
}

// A modifier-click on the colour button opens the palette editor over the databases'
// palette, shown; a second one while it is open opens nothing, and OK closes it.
TEST_F(DataBaseWindowTest, AModifierClickOnTheColourButtonOpensThePaletteEditorOnce)
{
    auto w = NewWindow();
    EventRecord click{};
    click.what = mouseDown;
    // The option key is what turns the click into a request for the editor; the test of the plain
    // hit below gets the picker instead.
    click.modifiers = optionKey;
    w->ClickInColorButton(click, Point{0, 0});
    ColorPaletteBuild* editor = w->paletteEditor;
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(editor->GetPointerToWindowTitle(), "Database Color Palette Editor");
    // The pointers are compared: the editor works on the application's own palette array as its
    // input.
    EXPECT_EQ(editor->GetInputPalette(), app->GetPointerToDatabasesColorPalette());
    EXPECT_TRUE(IsWindowVisible(editor->GetWindowPtr()));
    w->ClickInColorButton(click, Point{0, 0});
    EXPECT_EQ(w->paletteEditor, editor);
    // Item 1 is OK. The hit alone does not finish the dialog; the application's close-down step
    // after it does, and the window's pointer is then null again. The editor pointer held here
    // must not be used after that.
    editor->HandleItemHit(1);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(w->paletteEditor, nullptr);
}

// A user's click on the colour button is the toolkit button's hit, reported once released:
// the picker opens then and takes the next click, on a swatch (made from a timer of the
// picker's own loop, on the window in front: the picker).
TEST_F(DataBaseWindowTest, TheColourButtonsHitOpensThePickerAndTakesTheSwatch)
{
    auto w = NewWindow();
    ASSERT_NE(w->colorButton, nullptr);
    // The click on the button is passed in as a function, because the picker runs its own loop:
    // the helper has to arrange the swatch click before the button is hit.
    ASSERT_TRUE(ClickTheSwatchOfThePickerThatOpens(w->GetWindowPtr(), 2, 5, [&] {
        PlatformClickControl(w->colorButton, kControlButtonPart);
    })) << "no picker came to the front after the hit";
    // The swatches stand 16 to a row, so row 2, column 5 is colour 2 * 16 + 5 = 37, counting from
    // 0.
    EXPECT_EQ(w->colourNumber, 2 * 16 + 5);
    EXPECT_EQ(w->paletteEditor, nullptr);
}

TEST_F(DataBaseWindowTest, TheSettingsDialogClosesAtTheCloseDownAfterOKOrCancel)
{
    auto w = NewWindow();
    // Counts the open windows, so a dialog shows up as one more and its closing as a return to the
    // old number, without the test knowing its class.
    auto windows = [] {
        int n = 0;
        for (WindowRef r = FrontWindow(); r; r = GetNextWindow(r)) ++n;
        return n;
    };
    const int before = windows();
    // Item 1 is OK and item 2 Cancel; both have to close the dialog, and the second round also
    // shows that it can be opened again.
    for (short item : {1, 2}) {
        w->HandleMenuSelection(1253, 5, 'dbpr');
        ASSERT_EQ(windows(), before + 1) << "the settings dialog is open";
        w->MovableModalDialogWasHit(item);
        // The hit is followed by the application's close-down, which the test calls itself as no
        // main loop is running here.
        app->RespondToCloseDownMovableModalWindow();
        EXPECT_EQ(windows(), before) << "item " << item << " closed it";
    }
    // The member way in opens the same dialog, once however often it is asked.
    w->PreferencesHandling();
    w->PreferencesHandling();
    ASSERT_EQ(windows(), before + 1);
    w->MovableModalDialogWasHit(2);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(windows(), before);
}

TEST_F(DataBaseWindowTest, ASummaryOverBothFoldersAndOneThatCannotBeMadeSaysSo)
{
    auto w = NewWindow();
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    // F1 holds the values 1, 2 and 3 and F2 the values 1 and 2, so two of the values occur in both
    // folders.
    Import(w.get(), AddFolder(w.get(), root, "F1"), WriteMember("m1.qws", 3, 1));
    Import(w.get(), AddFolder(w.get(), root, "F2"), WriteMember("m2.qws", 2, 1));
    // The summary names its variable by index, so the list must be built first; index 0 is then
    // "a", the one variable both files have.
    w->GetVirtualDataBase()->BuildTheVariableList();
    long variables[] = {0};
    int options[9] = {1, 0, 0, 0, 0, 0, 0, 0, 1};   // N only, plain names
    w->CreateNewWorksheetBasedOnGroupVariableAndSelectionListSummary(0, variables, 1, -1, options, 1);
    ASSERT_EQ(WorksheetWindows().size(), 1u);
    BXVirtualDataBase* made = WorksheetWindows()[0]->GetVirtualDataBase();
    ASSERT_EQ(made->GetTheNumberOfObjects(), 3) << "the values 1, 2 and 3 of both folders' nodes";
    // The counts for 1, 2 and 3 are 2, 2 and 1, which add up to the five rows. The sum is checked
    // and not each count, so the order of the groups does not matter.
    EXPECT_EQ(made->GetValue(0, 0L) + made->GetValue(1, 0L) + made->GetValue(2, 0L), 5.0) << "all five rows counted";
    EXPECT_TRUE(ModalTranscript().empty());
    // The first summary's window is removed, so that the empty list at the end speaks for the
    // second attempt alone.
    DeleteWorksheetWindows();

    // With no room in the Windows menu no new worksheet window can be made: the user is told.
    const int items = menutest::FillTheWindowsMenu();
    ScriptStandardAlert(1);
    w->CreateNewWorksheetBasedOnGroupVariableAndSelectionListSummary(0, variables, 1, -1, options, 1);
    // Restored before the ASSERT below: a failure there leaves the test at once and would pass the
    // filled menu on to the next one.
    menutest::RestoreTheWindowsMenuTo(items);
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "The new worksheet could not be made or completed.");
    EXPECT_TRUE(WorksheetWindows().empty());
}

// A pipeline run into a variable that only a worksheet beside the database holds gives each
// of the database's worksheets a column of it in the variable's type: a number column under
// a date or a time made the pipeline announce a type mismatch and the database show the
// results as plain numbers. A number target still adds number columns.
TEST_F(DataBaseWindowTest, APipelineTargetTheDatabaseLacksComesInItsOwnType)
{
    auto w = NewWindow();
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    // One file sits at the root and one in a folder, so the new columns have to reach every level
    // of the tree.
    BXDataBaseNode* top = Import(w.get(), root, WriteMember("m1.qws", 3, 1));
    BXDataBaseNode* nested = Import(w.get(), AddFolder(w.get(), root, "F1"), WriteMember("m2.qws", 2, 1));
    ASSERT_TRUE(top && nested);

    // A type is checked in two forms: the main type in the description of the file's variable, and
    // the number for the menus in the database's own list.
    struct Case {
        const char* name;
        int menuType;
        BXMainVariableType mainType;
    };
    const Case cases[] = {
        {"when", kMenuDate, kBXDate}, {"clock", kMenuTime, kBXTime}, {"plain", kMenuNumber, kBXNumber}};
    auto* sheetView = new BXVirtualDataBase();
    char sheetName[] = "Sheet";
    ASSERT_TRUE(sheetView->InsertNewDataSheet(sheetName));
    char object[] = "Ob";
    sheetView->AppendNewRows(object, 2);
    int mode = 0;
    char title[] = "Beside.qws";
    auto sheet = std::make_unique<BXTableWindow>(title, sheetView, &mode);
    ASSERT_NE(mode, 0);
    // Column v is appended and typed in the same round, so its index in the sheet is also its
    // index in the table of cases.
    for (long v = 0; v < 3; ++v) {
        char name[16];
        std::snprintf(name, sizeof name, "%s", cases[v].name);
        ASSERT_EQ(sheet->ExecuteAppendColumns(1, name), 1);
        ASSERT_EQ(sheet->ChangeTheMainVariableType(v, cases[v].mainType), 1);
    }
    BaseWindow* members[] = {sheet.get(), w.get()};
    // Holds the name for the new user and is as long as the application's own limit for it, since
    // the call may write to it.
    char base[ApplicationCommands::kNewUserNameSize] = "Pipeline";
    // Made last, so it goes before its members.
    std::unique_ptr<BXVirtualDataBase> pipeline(app->GetAppropriateVirtualDataBaseForUser(members, 2, base));
    ASSERT_NE(pipeline, nullptr);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target is searched for by name in each round, because the list is rebuilt at the end
        // of the round before and its order is not relied on.
        long target = -1;
        for (long v = 0; v < pipeline->GetTheNumberOfVariables(); ++v)
            if (std::string(pipeline->GetPointerToVariableName(v)) == c.name) target = v;
        ASSERT_GE(target, 0);
        // This is the step a run takes before it writes: the target column is added where it is
        // lacking and room is made for its values.
        ASSERT_EQ(pipeline->EnsureAllSheetObjectsHaveTheTargetVariableAndFullAllocations(target), 1);
        for (BXDataBaseNode* file : {top, nested}) {
            ASSERT_GE(file->GetVariablePos(c.name), 0) << file->GetPointerToName();
            EXPECT_EQ(file->GetVariableDescription(c.name)->GetVariableMainType(), c.mainType)
                << file->GetPointerToName();
        }
        // The database's own view must list the new variable too, with the same type, or its
        // window would show the values as plain numbers.
        BXVirtualDataBase* own = w->GetVirtualDataBase();
        long listed = -1;
        for (long v = 0; v < own->GetTheNumberOfVariables(); ++v)
            if (std::string(own->GetPointerToVariableName(v)) == c.name) listed = v;
        ASSERT_GE(listed, 0);
        EXPECT_EQ(own->GetVariableMenuIntegerTypeNumFromVariableList(listed), c.menuType);
        // Building the list again compares the members' types once more; a count of 0 means that
        // the worksheet and the database now agree.
        pipeline->BuildTheVariableList();
        EXPECT_EQ(TheApplicationDataViews()->GetVariableTypeMismatchCount(), 0);
    }
    EXPECT_TRUE(ModalTranscript().empty());
}

TEST(DataBaseSummaryNames, CutTheWorksheetEndingOnly)
{
    // The ending ".ws" is cut in either case: "Survey.ws" gives a file name that starts with
    // "PivotTable From Survey". "x.db" keeps its ending, and ".ws" alone stays whole, as nothing
    // would be left of it.
    struct {
        const char* title;
        const char* stem;
    } cases[] = {{"Survey.ws", "PivotTable From Survey"}, {"SURVEY.WS", "PivotTable From SURVEY"},
                 {"x.db", "PivotTable From x.db"},      {".ws", "PivotTable From .ws"}};
    for (const auto& c : cases) {
        std::string title;
        const std::string name = DataBaseSummaryWorksheetName(c.title, &title);
        // rfind with position 0 can match at the start alone, so this tests the beginning of the
        // name. What stands between the stem and ".qws" is left open.
        EXPECT_EQ(name.rfind(c.stem, 0), 0u) << c.title << " " << name;
        EXPECT_EQ(name.substr(name.size() - 4), ".qws");
        // The window's title keeps the source's complete title, with the ending that the file name
        // has lost.
        EXPECT_EQ(title.rfind(std::string("PivotTable From ") + c.title, 0), 0u) << title;
    }
}

} // namespace

namespace {

TEST_F(DataBaseWindowTest, TheTwoDialogsShowNamesAndCounts)
{
    auto w = NewWindow(1, "Never Saved.db");
    BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
    BXDataBaseNode* folder = AddFolder(w.get(), root, "F");
    BXDataBaseNode* file = Import(w.get(), folder, WriteMember("only.qws", 4, 1));
    SearchableBxNamedObjectList names;
    int ok = 0;
    // Inserted neither in alphabetical nor in reverse order, so that an unsorted and a sorted list
    // can be told apart.
    for (const char* n : {"zeta", "Alpha", "mid"}) names.Insert(n, &ok);
    char title[] = "List of Variables in Folder: F";
    DataBaseContainerVarDia folderDialog(w.get(), title);
    ASSERT_TRUE(folderDialog.WasWindowCreationSuccessful());
    folderDialog.PovidingTheVariableNameList(&names);
    EXPECT_EQ(folderDialog.NameOfRow(1), "zeta");   // the order the folder received them
    EXPECT_EQ(folderDialog.NameOfRow(3), "mid");
    // Rows count from 1, so row 4 is past the three names; it is answered with a fixed text and
    // not read from beyond the list.
    EXPECT_EQ(folderDialog.NameOfRow(4), "puooe");
    // Every link off: nothing is visible to pipelines, every row still counts.
    file->SetTheNodeLinkState(0);
    char info[] = "Database Information";
    InfoDialogForDataBase sheet(w.get(), info);
    ASSERT_TRUE(sheet.WasWindowCreationSuccessful());
    sheet.PovidingTheVariableNameList(&names, root->GetTotalNumberOfFoldersFromNode(), root->GetTotalNumberOfFilesFromNode(),
                                      root->GetNumObjects(), root->GetTotalNumberOfObjectsRegardlessofLinkState(), root);
    // This database was never saved, so its name is shown where a path would stand.
    EXPECT_EQ(sheet.PathText(), "Never Saved.db");
    EXPECT_EQ(sheet.CountLine(3), "Number of variables: 3");
    EXPECT_EQ(sheet.CountLine(4), "Total number of data objects (worksheet rows): 4");
    EXPECT_EQ(sheet.CountLine(5), "Number of data objects visible to pipelines using the database: 0");
    // The sheet's list is in alphabetical order ignoring case.
    SetDataBrowserSortProperty(sheet.GetList(), 'VLId');
    Handle items = NewHandle(0);
    ASSERT_EQ(GetDataBrowserItems(sheet.GetList(), kDataBrowserNoItem, false, kDataBrowserItemAnyState, items), noErr);
    // The handle holds the item IDs one after the other. The pointer into it is good until the
    // handle is disposed of, which is why that comes last.
    auto* ids = reinterpret_cast<DataBrowserItemID*>(*items);
    EXPECT_EQ(sheet.NameOfRow(ids[0]), "Alpha");
    EXPECT_EQ(sheet.NameOfRow(ids[2]), "zeta");
    DisposeHandle(items);
}

} // namespace

namespace {

TEST_F(DataBaseWindowTest, ClosingAsksAndKeepsTheWindowWhenTheSaveFails)
{
    // One way of closing each: what the window has to save, whether it has a file and whether that
    // can be written, the answer given, and whether the window may close (1) or stays (0).
    struct Case {
        const char* label;
        bool changed, withFile, fileWritable;
        ScriptedSaveAnswer answer;
        bool cancelSaveAs;
        int closes;
    } cases[] = {
        {"no changes", false, false, true, kScriptedCancel, false, 1},
        {"don't save", true, false, true, kScriptedDontSave, false, 1},
        {"save as cancelled", true, false, true, kScriptedSave, true, 0},
        {"cancel", true, true, true, kScriptedCancel, false, 0},
        {"save fails", true, true, false, kScriptedSave, false, 0},
        {"save", true, true, true, kScriptedSave, false, 1},
    };
    int k = 0;
    for (const Case& c : cases) {
        // Drops answers a failed case may have left, so that they are not taken for this one.
        ClearModalScripts();
        auto w = NewWindow();
        BXDataBaseMainContainer* root = w->GetBXDataBaseMainContainer();
        const std::string memberPath = WriteMember("close" + std::to_string(k) + ".qws", 2, 1);
        BXDataBaseNode* member = Import(w.get(), root, memberPath);
        // Spoil the member's file: only a write of the node makes it a worksheet file again.
        { std::ofstream(memberPath, std::ios::binary | std::ios::trunc) << "spoilt"; }
        if (c.withFile) {
            std::string path = PathOf("close" + std::to_string(k) + ".db");
            // A folder is made under the database's name, so the write to that path must fail.
            if (!c.fileWritable) (void)std::system(("mkdir -p '" + path + "'").c_str());
            FSSpec spec;
            FSPathMakeFSSpec(path.c_str(), &spec);
            // Gives the database its file without writing it. A Save then goes straight to that
            // path; without it, Save leads to the Save As dialog.
            root->TakeACopyOfTheFSSpec(&spec);
        }
        ++k;
        // The member is marked as changed, so a successful save has to write it along with the
        // database.
        member->SetDataBaseNodeIsDirty(1);
        w->SetWindowHasUnsavedChanges(c.changed ? 1 : 0);
        // The first case queues no answer, as closing without changes must not ask.
        if (c.changed) ScriptAskSaveChanges(c.answer);
        if (c.cancelSaveAs) ScriptPutFileCancel();
        AllowHeadlessAnswers(true);   // the write alerts of a failed save
        EXPECT_EQ(w->OKToCloseTheWindow(), c.closes) << c.label;
        // After a failed save the mark has to stay, or a second attempt to close would lose the
        // changes without asking.
        if (std::string(c.label) == "save fails") EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 1) << c.label;
        FSSpec memberSpec;
        FSPathMakeFSSpec(memberPath.c_str(), &memberSpec);
        if (std::string(c.label) == "save") EXPECT_EQ(IsThisAnTarnoWS(&memberSpec), 1) << c.label;   // written too
        w->SetWindowHasUnsavedChanges(0);
    }
}

} // namespace

namespace {

// A worksheet window opened from the tree goes with the database, asked first as its own
// Close asks: its edit is written or dropped as the user says, and Cancel keeps both windows.
// The database itself has nothing to save, so nothing else asks.
TEST_F(DataBaseWindowTest, ClosingAsksTheWorksheetWindowsOpenedFromTheTree)
{
    // The answer to the worksheet's question, whether the database may then close, and whether the
    // worksheet's file has been written.
    struct Case {
        const char* label;
        ScriptedSaveAnswer answer;
        int closes;
        bool written;
    } cases[] = {
        {"cancel", kScriptedCancel, 0, false},
        {"don't save", kScriptedDontSave, 1, false},
        {"save", kScriptedSave, 1, true},
    };
    int k = 0;
    for (const Case& c : cases) {
        ClearModalScripts();
        auto w = NewWindow();
        BXDataBaseNode* folder = AddFolder(w.get(), w->GetBXDataBaseMainContainer(), "Site");
        const std::string path = WriteMember("open" + std::to_string(k++) + ".qws", 2, 1);
        BXDataBaseNode* member = Import(w.get(), folder, path);
        ASSERT_NE(member, nullptr);
        w->CheckIfWeShouldLetTheUsersSeeVariablesBelowOrOpenFileInWorksheetWindow(
            static_cast<DataBrowserItemID>(member->GetUniqueID()));
        auto* sheet = static_cast<BaseWindow*>(member->GetTheVoidBaseWindowPointer());
        ASSERT_NE(sheet, nullptr) << c.label;
        // Spoil the member's file: only a save of the worksheet makes it a worksheet file again.
        { std::ofstream(path, std::ios::binary | std::ios::trunc) << "spoilt"; }
        // The worksheet alone has changes. One answer is queued, so it can be used up by the
        // worksheet's question and by nothing else.
        sheet->SetWindowHasUnsavedChanges(1);
        w->SetWindowHasUnsavedChanges(0);
        ScriptAskSaveChanges(c.answer);
        EXPECT_EQ(w->OKToCloseTheWindow(), c.closes) << c.label;
        EXPECT_EQ(PendingScriptedAnswers(), 0u) << c.label << ": the worksheet was not asked";
        // When the database may close, the worksheet window is already gone from the node; after
        // Cancel it is still open there.
        EXPECT_EQ(member->AreYouOpenedInAWorksheetWindow(), c.closes ? 0 : 1) << c.label;
        FSSpec spec;
        FSPathMakeFSSpec(path.c_str(), &spec);
        // The spoilt file counts as a worksheet again after Save alone; "don't save" closes and
        // leaves it as it was.
        EXPECT_EQ(IsThisAnTarnoWS(&spec), c.written ? 1 : 0) << c.label;
        ClearModalScripts();
    }
}

} // namespace
