// A list's disclosure triangles under the server's own pointer, as a user clicks them: a
// click on a triangle opens the row with no complaint from the toolkit, and the very next
// click, on a row the opening has just shown, selects that row. A Control-click adds a row
// to a list of several picks or takes it out, also while another window has the keyboard
// focus, as a palette's list does. The suite moves the server's pointer, so it runs on its
// own. A click on the selected row's editable text edits it, also in a list that drags its
// rows. Rows dragged out of a list reach another list. The keys that move in a list are its
// owner's first.
#include "platform/controls/Controls.h"
#include "platform/controls/tests/TextColumnList.h"
#include "platform/drag/Drag.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/ToolkitCriticals.h"
#include "tests/support/XTestPointer.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Items 1 and 101 are containers; opening one adds its two items (n01 and n02).
OSStatus TriangleListData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property,
                          DataBrowserItemDataRef ref, Boolean setValue)
{
    if (setValue) return errDataBrowserPropertyNotSupported;
    if (property == kDataBrowserItemIsContainerProperty)
        return SetDataBrowserItemDataBooleanValue(ref, item == 1 || item == 101);
    // Item 5's text is not to be edited (a database's worksheet, beside its folders).
    if (property == kDataBrowserItemIsEditableProperty) return SetDataBrowserItemDataBooleanValue(ref, item != 5);
    if (property == 'name') {
        CFStringRef text = PlatformCFStringCreateWithUTF8(("item " + std::to_string(item)).c_str());
        const OSStatus status = SetDataBrowserItemDataText(ref, text);
        CFRelease(text);
        return status;
    }
    return errDataBrowserPropertyNotSupported;
}

// The list of these tests: a selection column of 'name' texts.
TextColumnList TriangleList()
{
    TextColumnList how;
    how.data = TriangleListData;
    how.columnFlags = kDataBrowserListViewSelectionColumn;
    how.title = CFSTR("Name");
    how.minimumWidth = 250;
    return how;
}

class DataBrowserRealInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable() || !xtestpointer::Available()) GTEST_SKIP() << "no display with XTEST";
        ResetPlatformForTest();
        Rect frame{100, 100, 420, 520};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &frame, &window_), noErr);
    }
    void TearDown() override { ResetPlatformForTest(); }

    WindowRef window_ = nullptr;
};

// The server's point of a row of the list: its triangle (just before the cell of the
// disclosure column, at any depth) or its text.
bool TriangleListPoint(GtkWidget* tree, const char* where, bool triangle, int* h, int* v)
{
    GtkTreePath* path = gtk_tree_path_new_from_string(where);
    GdkRectangle cell{};
    gtk_tree_view_get_cell_area(GTK_TREE_VIEW(tree), path, gtk_tree_view_get_column(GTK_TREE_VIEW(tree), 0), &cell);
    gtk_tree_path_free(path);
    if (cell.height <= 0) return false;
    int x = 0, y = 0;
    gtk_tree_view_convert_bin_window_to_widget_coords(GTK_TREE_VIEW(tree), triangle ? cell.x - 9 : cell.x + 30,
                                                      cell.y + cell.height / 2, &x, &y);
    GtkWidget* top = gtk_widget_get_toplevel(tree);
    int tx = 0, ty = 0, ox = 0, oy = 0;
    if (!gtk_widget_translate_coordinates(tree, top, x, y, &tx, &ty)) return false;
    gdk_window_get_origin(gtk_widget_get_window(top), &ox, &oy);
    *h = ox + tx;
    *v = oy + ty;
    return true;
}

void TriangleListClick(int h, int v)
{
    xtestpointer::MoveTo(h, v);
    PumpFor(60);
    xtestpointer::Button(1, true);
    PumpFor(40);
    xtestpointer::Button(1, false);
}

constexpr unsigned long kLeftControlKeysym = 0xffe3;

// Two of these lists side by side in the window, the first on the left.
void TwoListsSideBySide(WindowRef window, ControlRef* first, ControlRef* second)
{
    *first = MakeTextColumnList(window, Rect{10, 10, 150, 400}, TriangleList());
    *second = MakeTextColumnList(window, Rect{160, 10, 300, 400}, TriangleList());
}

// The tree widget of the window's nth list (from 0, in the order they were made).
GtkWidget* NthListsTree(WindowRef window, guint n)
{
    GList* scrollers = gtk_container_get_children(GTK_CONTAINER(GetWindowControlLayer(window)));
    GtkWidget* tree = n < g_list_length(scrollers) ? gtk_bin_get_child(GTK_BIN(g_list_nth_data(scrollers, n))) : nullptr;
    g_list_free(scrollers);
    return GTK_IS_TREE_VIEW(tree) ? tree : nullptr;
}


bool WindowShown(void* w) { return gtk_widget_get_mapped(GetWindowControlLayer(static_cast<WindowRef>(w))) != 0; }

}  // namespace

namespace {
Boolean AcceptEveryRow(ControlRef, DataBrowserItemID, const DataBrowserItemID*, size_t, EventModifiers) { return true; }
Boolean ReceiveEveryRow(ControlRef, DataBrowserItemID, const DataBrowserItemID*, size_t) { return true; }

class TriangleClicks : public DataBrowserRealInputTest, public ::testing::WithParamInterface<bool> {};
}  // namespace

// Also in a list whose rows can be dragged (the stratigraphic designer's), which takes the
// presses on its rows from the toolkit: a press on a triangle is left to the toolkit.
TEST_P(TriangleClicks, TheRowATriangleShowsIsSelectedByTheNextClick)
{
    TextColumnList how = TriangleList();
    how.notify = AddTwoItemsToTheOpenedContainer;
    how.disclosure = true;
    ControlRef list = MakeTextColumnList(window_, Rect{10, 10, 300, 400}, how);
    ASSERT_NE(list, nullptr);
    SetDataBrowserSelectionFlags(list, kDataBrowserSelectOnlyOne);
    if (GetParam()) {
        DataBrowserDropCallbacks drops{};
        drops.acceptRows = AcceptEveryRow;
        drops.receiveRows = ReceiveEveryRow;
        ASSERT_EQ(SetDataBrowserDropCallbacks(list, &drops), noErr);
    }
    AddDataBrowserItems(list, kDataBrowserNoItem, 3, nullptr, 0);
    ShowWindow(window_);
    SelectWindow(window_);
    PumpUntil([](void* w) { return gtk_widget_get_mapped(GetWindowControlLayer(static_cast<WindowRef>(w))) != 0; },
              window_, 3000);
    PumpFor(300);
    GtkWidget* tree = TheListsTree(window_);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(GTK_IS_TREE_VIEW(tree));

    // Each row's triangle, then at once (well within a double click's time) the row it shows.
    struct Step {
        const char* triangle;
        const char* shownRow;
        DataBrowserItemID shownItem;
    };
    const Step steps[] = {{"0", "0:0", 101}, {"0:0", "0:0:1", 10102}};
    ToolkitCriticals criticals;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.triangle);
        int h = 0, v = 0;
        ASSERT_TRUE(TriangleListPoint(tree, s.triangle, true, &h, &v));
        TriangleListClick(h, v);
        // The shown row, as both waits below look at it.
        struct ListItem {
            ControlRef list;
            DataBrowserItemID item;
        } shownItem{list, s.shownItem};
        ASSERT_TRUE(PumpUntil(
            [](void* p) {
                auto* w = static_cast<ListItem*>(p);
                Rect part;
                return GetDataBrowserItemPartBounds(w->list, w->item, kDataBrowserItemNoProperty,
                                                    kDataBrowserPropertyEnclosingPart, &part) == noErr &&
                       part.bottom > part.top;
            },
            &shownItem, 3000))
            << "the triangle opened its row";
        ASSERT_TRUE(TriangleListPoint(tree, s.shownRow, false, &h, &v));
        TriangleListClick(h, v);
        EXPECT_TRUE(PumpUntil([](void* p) {
            auto* w = static_cast<ListItem*>(p);
            return IsDataBrowserItemSelected(w->list, w->item) != 0;
        }, &shownItem, 1000)) << "the first click on the shown row selects it";
        EXPECT_EQ(criticals.Count(), 0) << criticals.First();
    }
    // The list as the server shows it (its widgets are not in the window's backing store).
    GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(tree));
    GdkPixbuf* picture = gdk_pixbuf_get_from_window(shown, 0, 0, gdk_window_get_width(shown), gdk_window_get_height(shown));
    ASSERT_NE(picture, nullptr);
    gdk_pixbuf_save(picture, ReviewPicturePath(GetParam() ? "data-browser-triangles-drags.png" : "data-browser-triangles.png").c_str(),
                    "png", nullptr, nullptr);
    g_object_unref(picture);
}

INSTANTIATE_TEST_SUITE_P(DataBrowserRealInputTest, TriangleClicks, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "RowsDrag" : "Plain"; });

TEST_F(DataBrowserRealInputTest, AControlClickTogglesARowWhileAnotherWindowHasTheFocus)
{
    ControlRef list = MakeTextColumnList(window_, Rect{10, 10, 300, 400}, TriangleList());
    ASSERT_NE(list, nullptr);
    SetDataBrowserSelectionFlags(list, kDataBrowserDragSelect | kDataBrowserCmdTogglesSelection);
    const DataBrowserItemID items[] = {2, 3, 4, 5};
    AddDataBrowserItems(list, kDataBrowserNoItem, 4, items, 0);
    const DataBrowserItemID first = 2;
    SetDataBrowserSelectedItems(list, 1, &first, kDataBrowserItemsAssign);
    ShowWindow(window_);
    PumpUntil(WindowShown, window_, 3000);

    // The window the user works in, beside the list, takes the focus with a click.
    Rect otherFrame{100, 560, 420, 900};
    WindowRef other = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &otherFrame, &other), noErr);
    ShowWindow(other);
    SelectWindow(other);
    PumpUntil(WindowShown, other, 3000);
    PumpFor(300);
    {
        GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(GetWindowControlLayer(other)));
        int ox = 0, oy = 0;
        gdk_window_get_origin(shown, &ox, &oy);
        TriangleListClick(ox + 100, oy + 100);
        PumpFor(300);
    }
    GtkWidget* tree = TheListsTree(window_);
    ASSERT_NE(tree, nullptr);

    // Control-clicks on the third row, then on the first: the first adds its row, the second
    // takes the row picked before out.
    struct Click {
        const char* row;
        std::vector<DataBrowserItemID> selected;
    };
    const Click clicks[] = {{"2", {2, 4}}, {"0", {4}}};
    ToolkitCriticals criticals;
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.row);
        int h = 0, v = 0;
        ASSERT_TRUE(TriangleListPoint(tree, c.row, false, &h, &v));
        xtestpointer::Key(kLeftControlKeysym, true);
        PumpFor(60);
        TriangleListClick(h, v);
        PumpFor(60);
        xtestpointer::Key(kLeftControlKeysym, false);
        struct Expected {
            ControlRef list;
            const std::vector<DataBrowserItemID>* selected;
        } expected{list, &c.selected};
        auto matches = [](void* p) {
            auto* e = static_cast<Expected*>(p);
            for (DataBrowserItemID item : {2u, 3u, 4u, 5u}) {
                const bool wanted = std::find(e->selected->begin(), e->selected->end(), item) != e->selected->end();
                if ((IsDataBrowserItemSelected(e->list, item) != 0) != wanted) return false;
            }
            return true;
        };
        EXPECT_TRUE(PumpUntil(matches, &expected, 2000)) << "the rows picked after the Control-click";
    }
    EXPECT_EQ(criticals.Count(), 0) << criticals.First();
    DisposeWindow(other);
}

namespace {

DataBrowserItemID gEditStartedOn = 0;

void RecordTheEditStart(ControlRef, DataBrowserItemID item, DataBrowserItemNotification message)
{
    if (message == kDataBrowserEditStarted) gEditStartedOn = item;
}

bool AnEditStarted(void*) { return gEditStartedOn != 0; }

OSStatus CountTheHit(EventHandlerCallRef, EventRef, void* data)
{
    ++*static_cast<int*>(data);
    return eventNotHandledErr;
}

bool AHitCame(void* data) { return *static_cast<int*>(data) > 0; }

class EditClicks : public DataBrowserRealInputTest, public ::testing::WithParamInterface<bool> {};

}  // namespace

// A list whose rows can be dragged takes the presses on its rows from the toolkit, which
// then never started the editing of a cell: the layer manager's widths and heights could
// not be typed into. The first click selects the row; the next one edits the cell, in
// that list and in a plain one, but not in a row its owner says is not editable (a
// database's worksheet took a typed name and dropped it).
TEST_P(EditClicks, AClickOnTheSelectedRowsEditableTextEditsIt)
{
    TextColumnList how = TriangleList();
    how.columnFlags |= kDataBrowserPropertyIsEditable;
    how.notify = RecordTheEditStart;
    ControlRef list = MakeTextColumnList(window_, Rect{10, 10, 300, 400}, how);
    ASSERT_NE(list, nullptr);
    if (GetParam()) {
        DataBrowserDropCallbacks drops{};
        drops.acceptRows = AcceptEveryRow;
        drops.receiveRows = ReceiveEveryRow;
        ASSERT_EQ(SetDataBrowserDropCallbacks(list, &drops), noErr);
    }
    const DataBrowserItemID items[] = {2, 3, 4, 5};
    AddDataBrowserItems(list, kDataBrowserNoItem, 4, items, 0);
    ShowWindow(window_);
    PumpUntil(WindowShown, window_, 3000);
    PumpFor(300);
    GtkWidget* tree = TheListsTree(window_);
    ASSERT_NE(tree, nullptr);
    int h = 0, v = 0;
    ASSERT_TRUE(TriangleListPoint(tree, "1", false, &h, &v));
    int hits = 0;
    const EventTypeSpec hit{kEventClassControl, kEventControlHit};
    ASSERT_EQ(InstallWindowEventHandler(window_, NewEventHandlerUPP(CountTheHit), 1, &hit, &hits, nullptr), noErr);
    gEditStartedOn = 0;
    TriangleListClick(h, v);
    EXPECT_FALSE(PumpUntil(AnEditStarted, nullptr, 1000)) << "the first click only selects";
    EXPECT_TRUE(IsDataBrowserItemSelected(list, 3));
    EXPECT_EQ(hits, 1) << "the click that selects is reported once";
    // The click on the row already selected changes no selection, and is a click on the
    // list all the same (an owner acts on the cell it fell in).
    hits = 0;
    TriangleListClick(h, v);
    EXPECT_TRUE(PumpUntil(AHitCame, &hits, 150)) << "the click on the selected row was not reported";
    EXPECT_TRUE(PumpUntil(AnEditStarted, nullptr, 3000));
    EXPECT_EQ(gEditStartedOn, 3u);
    SetDataBrowserEditItem(list, kDataBrowserNoItem, 0);

    ASSERT_TRUE(TriangleListPoint(tree, "3", false, &h, &v));
    gEditStartedOn = 0;
    TriangleListClick(h, v);
    PumpFor(800);
    ASSERT_TRUE(IsDataBrowserItemSelected(list, 5));
    TriangleListClick(h, v);
    EXPECT_FALSE(PumpUntil(AnEditStarted, nullptr, 1500)) << "a row that is not editable was edited";
    SetDataBrowserEditItem(list, kDataBrowserNoItem, 0);
}

INSTANTIATE_TEST_SUITE_P(DataBrowserRealInputTest, EditClicks, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "RowsDrag" : "Plain"; });

namespace {

struct TypedIntoAList {
    ControlRef focus = nullptr;
    std::u16string text;
};

OSStatus NoteTheTypedText(EventHandlerCallRef, EventRef event, void* data)
{
    auto* typed = static_cast<TypedIntoAList*>(data);
    GetKeyboardFocus(GetUserFocusWindow(), &typed->focus);
    UniChar units[8] = {};
    size_t size = 0;
    GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, sizeof units, &size, units);
    typed->text.assign(reinterpret_cast<const char16_t*>(units), size / 2);
    return noErr;
}

bool SomethingWasTyped(void* data) { return !static_cast<TypedIntoAList*>(data)->text.empty(); }

// A press and a release of the key in the list's window, as the toolkit gets them.
bool TypeIntoTheList(GtkWidget* tree, unsigned key)
{
    GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(tree));
    return gdk_test_simulate_key(shown, -1, -1, key, GdkModifierType(0), GDK_KEY_PRESS) &&
           gdk_test_simulate_key(shown, -1, -1, key, GdkModifierType(0), GDK_KEY_RELEASE);
}

// The window shown with its only list focused, by the window and by the toolkit: the list's
// tree, which the keys typed in the window then reach; null when the window shows none.
GtkWidget* ShowTheListWithTheKeys(WindowRef window, ControlRef list)
{
    ShowWindow(window);
    SelectWindow(window);
    PumpUntil(WindowShown, window, 3000);
    if (SetKeyboardFocus(window, list, kControlFocusNextPart) != noErr) return nullptr;
    GtkWidget* tree = TheListsTree(window);
    if (tree) gtk_widget_grab_focus(tree);
    return tree;
}

}  // namespace

// A letter typed into a list is text input to the list's window with that list focused, as
// typing into a field is: a palette's list selects the row that starts with it. The keys
// went to the toolkit's list alone, and the palette's type-to-select never heard them; nor
// did a press on a list's rows move the window's focus to it.
TEST_F(DataBrowserRealInputTest, ALetterTypedIntoAListIsTextInputWithThatListFocused)
{
    ControlRef first = nullptr, second = nullptr;
    TwoListsSideBySide(window_, &first, &second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    TypedIntoAList typed;
    const EventTypeSpec input{kEventClassTextInput, kEventTextInputUnicodeForKeyEvent};
    ASSERT_EQ(InstallWindowEventHandler(window_, NewEventHandlerUPP(NoteTheTypedText), 1, &input, &typed, nullptr),
              noErr);
    ShowWindow(window_);
    SelectWindow(window_);
    PumpUntil(WindowShown, window_, 3000);
    ASSERT_EQ(SetKeyboardFocus(window_, first, kControlFocusNextPart), noErr);

    GtkWidget* secondTree = NthListsTree(window_, 1);
    ASSERT_NE(secondTree, nullptr);
    // A letter, and the delete keys, which are the window's too (a database's Delete
    // removes the rows picked; the toolkit's list took Backspace to the parent row).
    const struct {
        unsigned key;
        std::u16string text;
    } keys[] = {{GDK_KEY_z, u"z"}, {GDK_KEY_BackSpace, u"\x08"}, {GDK_KEY_Delete, u"\x7f"}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        typed = TypedIntoAList{};
        ASSERT_EQ(SetKeyboardFocus(window_, first, kControlFocusNextPart), noErr);
        gtk_widget_grab_focus(secondTree);
        ASSERT_TRUE(TypeIntoTheList(secondTree, k.key));
        EXPECT_TRUE(PumpUntil(SomethingWasTyped, &typed, 2000)) << "the key never reached the window";
        EXPECT_EQ(typed.text, k.text);
        EXPECT_EQ(typed.focus, second) << "the text went to the list focused before";
    }
}

// A delete key that no handler of the list's window takes reaches the window as its key
// press, as the key of a window without a focused control does: the database window
// removes its picked rows at Backspace.
TEST_F(DataBrowserRealInputTest, ADeleteKeyNoHandlerTakesIsTheWindowsKeyPress)
{
    ControlRef list = MakeTextColumnList(window_, Rect{10, 10, 150, 400}, TriangleList());
    ASSERT_NE(list, nullptr);
    GtkWidget* tree = ShowTheListWithTheKeys(window_, list);
    ASSERT_NE(tree, nullptr);
    FlushEvents(everyEvent, 0);
    ASSERT_TRUE(TypeIntoTheList(tree, GDK_KEY_BackSpace));
    PumpFor(100);
    EventRecord event{};
    ASSERT_TRUE(WaitNextEvent(keyDownMask, &event, 0, nullptr)) << "Backspace never reached the window";
    EXPECT_EQ(event.message & charCodeMask, 8u);
    EXPECT_EQ(event.window, window_);
}

namespace {

// A handler of a list's text input, as an owner installs one: notes the virtual key code of
// every key it hears and takes the keys while `takes`.
struct KeysHeard {
    bool takes = false;
    std::vector<uint32_t> codes;
};

OSStatus NoteTheKeyCode(EventHandlerCallRef, EventRef event, void* data)
{
    auto* heard = static_cast<KeysHeard*>(data);
    EventRef raw = nullptr;
    uint32_t code = 0;
    if (GetEventParameter(event, kEventParamTextInputSendKeyboardEvent, typeEventRef, nullptr, sizeof raw, nullptr,
                          &raw) == noErr &&
        raw)
        GetEventParameter(raw, kEventParamKeyCode, typeUInt32, nullptr, sizeof code, nullptr, &code);
    heard->codes.push_back(code);
    return heard->takes ? noErr : eventNotHandledErr;
}

std::vector<DataBrowserItemID> SelectedItems(ControlRef list)
{
    std::vector<DataBrowserItemID> rows;
    for (DataBrowserItemID item : {2u, 3u, 4u})
        if (IsDataBrowserItemSelected(list, item)) rows.push_back(item);
    return rows;
}

}  // namespace

// The keys that move in a list (the arrows, Home, End, the page keys) and Help reach the
// list's own handlers before the list moves: an owner that takes one keeps the selection
// where it puts it (the page drawer makes the next page active at Down), and a key the
// handlers leave moves the list's selection as the toolkit does. The list took them alone,
// and its owner never heard them.
TEST_F(DataBrowserRealInputTest, TheKeysThatMoveInAListAreItsOwnersFirst)
{
    ControlRef list = MakeTextColumnList(window_, Rect{10, 10, 150, 400}, TriangleList());
    ASSERT_NE(list, nullptr);
    const DataBrowserItemID items[] = {2, 3, 4};
    ASSERT_EQ(AddDataBrowserItems(list, kDataBrowserNoItem, 3, items, 0), noErr);
    KeysHeard heard;
    const EventTypeSpec input{kEventClassTextInput, kEventTextInputUnicodeForKeyEvent};
    ASSERT_EQ(InstallControlEventHandler(list, NewEventHandlerUPP(NoteTheKeyCode), 1, &input, &heard, nullptr), noErr);
    GtkWidget* tree = ShowTheListWithTheKeys(window_, list);
    ASSERT_NE(tree, nullptr);
    const DataBrowserItemID middle = 3;

    heard.takes = true;
    const struct {
        unsigned key;
        uint32_t code;
    } taken[] = {{GDK_KEY_Down, 125}, {GDK_KEY_Up, 126},        {GDK_KEY_Home, 115},     {GDK_KEY_End, 119},
                 {GDK_KEY_Page_Up, 116}, {GDK_KEY_Page_Down, 121}, {GDK_KEY_KP_Down, 125}, {GDK_KEY_Help, 114}};
    for (const auto& k : taken) {
        SCOPED_TRACE(k.key);
        ASSERT_EQ(SetDataBrowserSelectedItems(list, 1, &middle, kDataBrowserItemsAssign), noErr);
        heard.codes.clear();
        ASSERT_TRUE(TypeIntoTheList(tree, k.key));
        PumpFor(100);
        EXPECT_EQ(heard.codes, std::vector<uint32_t>{k.code}) << "the owner heard the key once";
        EXPECT_EQ(SelectedItems(list), std::vector<DataBrowserItemID>{middle}) << "the list moved on a key taken";
    }

    heard.takes = false;
    const struct {
        unsigned key;
        DataBrowserItemID selected;
    } left[] = {{GDK_KEY_End, 4}, {GDK_KEY_Home, 2}};
    for (const auto& k : left) {
        SCOPED_TRACE(k.key);
        ASSERT_EQ(SetDataBrowserSelectedItems(list, 1, &middle, kDataBrowserItemsAssign), noErr);
        heard.codes.clear();
        ASSERT_TRUE(TypeIntoTheList(tree, k.key));
        PumpFor(100);
        EXPECT_EQ(heard.codes.size(), 1u);
        EXPECT_EQ(SelectedItems(list), std::vector<DataBrowserItemID>{k.selected}) << "the list's own step";
    }
}

namespace {

// A list whose owner drags its rows out (while `dragsOut`), and one that takes what is
// dropped on it and notes it.
struct RowsDraggedOut {
    bool dragsOut = true;
    int received = 0;
    DataBrowserItemID onto = 99;
    std::vector<DataBrowserItemID> rows;
    DragAttributes attributes = 0;
} gDraggedOut;

Boolean AddTheRowsNumber(ControlRef, DragRef drag, DataBrowserItemID item, DragItemRef* ref)
{
    if (!gDraggedOut.dragsOut) return false;
    return AddDragItemFlavor(drag, *ref, 'magn', &item, sizeof item, flavorSenderOnly) == noErr;
}

Boolean AcceptEveryDrag(ControlRef, DragRef, DataBrowserItemID) { return true; }

Boolean NoteTheDrop(ControlRef, DragRef drag, DataBrowserItemID item)
{
    ++gDraggedOut.received;
    gDraggedOut.onto = item;
    gDraggedOut.rows.clear();
    GetDragAttributes(drag, &gDraggedOut.attributes);
    UInt16 count = 0;
    CountDragItems(drag, &count);
    for (UInt16 k = 1; k <= count; ++k) {
        DragItemRef ref = 0;
        DataBrowserItemID row = 0;
        Size size = sizeof row;
        if (GetDragItemReferenceNumber(drag, k, &ref) == noErr && GetFlavorData(drag, ref, 'magn', &row, &size, 0) == noErr)
            gDraggedOut.rows.push_back(row);
    }
    return true;
}

void AddTheDragCallbacks(ControlRef list, bool source)
{
    DataBrowserCallbacks callbacks;
    GetDataBrowserCallbacks(list, &callbacks);
    if (source) {
        callbacks.u.v1.addDragItemCallback = reinterpret_cast<void*>(AddTheRowsNumber);
    } else {
        callbacks.u.v1.acceptDragCallback = reinterpret_cast<void*>(AcceptEveryDrag);
        callbacks.u.v1.receiveDragCallback = reinterpret_cast<void*>(NoteTheDrop);
    }
    SetDataBrowserCallbacks(list, &callbacks);
}

// A press, a move in steps to the other point and a release, with the server's pointer.
void DragWithThePointer(int fromH, int fromV, int toH, int toV)
{
    xtestpointer::MoveTo(fromH, fromV);
    PumpFor(60);
    xtestpointer::Button(1, true);
    PumpFor(60);
    for (int step = 1; step <= 12; ++step) {
        xtestpointer::MoveTo(fromH + (toH - fromH) * step / 12, fromV + (toV - fromV) * step / 12);
        PumpFor(30);
    }
    PumpFor(60);
    xtestpointer::Button(1, false);
    PumpFor(200);
}

bool SomethingWasDropped(void*) { return gDraggedOut.received > 0; }

}  // namespace

// Rows dragged from a list whose owner makes their drag items reach another list of the
// program, in another window (a palette's variables onto a designer's list) or in the same
// one, onto a row or onto the list's empty area; the drag says which. While the owner makes
// no drag, a drag over the rows selects them as the toolkit does.
TEST_F(DataBrowserRealInputTest, RowsDraggedOutOfAListAreDroppedOnAnotherList)
{
    ControlRef source = nullptr, beside = nullptr;
    TwoListsSideBySide(window_, &source, &beside);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(beside, nullptr);
    SetDataBrowserSelectionFlags(source, kDataBrowserDragSelect | kDataBrowserCmdTogglesSelection);
    AddTheDragCallbacks(source, true);
    AddTheDragCallbacks(beside, false);
    const DataBrowserItemID rows[] = {2, 3, 4, 5};
    AddDataBrowserItems(source, kDataBrowserNoItem, 4, rows, 0);
    const DataBrowserItemID besideRows[] = {7, 8};
    AddDataBrowserItems(beside, kDataBrowserNoItem, 2, besideRows, 0);

    Rect otherFrame{100, 560, 420, 900};
    WindowRef other = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &otherFrame, &other), noErr);
    ControlRef target = MakeTextColumnList(other, Rect{10, 10, 300, 300}, TriangleList());
    ASSERT_NE(target, nullptr);
    AddTheDragCallbacks(target, false);
    const DataBrowserItemID targetRows[] = {7, 8};
    AddDataBrowserItems(target, kDataBrowserNoItem, 2, targetRows, 0);
    ShowWindow(window_);
    ShowWindow(other);
    PumpUntil(WindowShown, window_, 3000);
    PumpUntil(WindowShown, other, 3000);
    PumpFor(300);

    GtkWidget* sourceTree = NthListsTree(window_, 0);
    GtkWidget* besideTree = NthListsTree(window_, 1);
    GtkWidget* targetTree = TheListsTree(other);
    ASSERT_NE(sourceTree, nullptr);
    ASSERT_NE(besideTree, nullptr);
    ASSERT_NE(targetTree, nullptr);

    struct Drag {
        const char* what;
        GtkWidget* tree;
        const char* row;     // the row dropped on; null: the list's empty area, below its rows
        DataBrowserItemID onto;
        bool sameWindow;
    };
    const Drag drags[] = {{"onto a row of another window's list", targetTree, "1", 8, false},
                          {"onto another window's empty list area", targetTree, nullptr, kDataBrowserNoItem, false},
                          {"onto a row of a list beside it", besideTree, "0", 7, true}};
    ToolkitCriticals criticals;
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.what);
        gDraggedOut = RowsDraggedOut{};
        int fromH = 0, fromV = 0, toH = 0, toV = 0;
        ASSERT_TRUE(TriangleListPoint(sourceTree, "1", false, &fromH, &fromV));
        ASSERT_TRUE(TriangleListPoint(d.tree, d.row ? d.row : "1", false, &toH, &toV));
        if (!d.row) toV += 60;
        DragWithThePointer(fromH, fromV, toH, toV);
        ASSERT_TRUE(PumpUntil(SomethingWasDropped, nullptr, 2000)) << "nothing was dropped";
        EXPECT_EQ(gDraggedOut.received, 1);
        EXPECT_EQ(gDraggedOut.onto, d.onto);
        EXPECT_EQ(gDraggedOut.rows, std::vector<DataBrowserItemID>{3});
        EXPECT_TRUE(gDraggedOut.attributes & kDragInsideSenderApplication);
        EXPECT_EQ((gDraggedOut.attributes & kDragInsideSenderWindow) != 0, d.sameWindow);
    }

    // The owner makes no drag: the drag over rows 2 to 4 picks them, and drops nothing.
    gDraggedOut = RowsDraggedOut{};
    gDraggedOut.dragsOut = false;
    int fromH = 0, fromV = 0, toH = 0, toV = 0;
    ASSERT_TRUE(TriangleListPoint(sourceTree, "0", false, &fromH, &fromV));
    ASSERT_TRUE(TriangleListPoint(sourceTree, "2", false, &toH, &toV));
    DragWithThePointer(fromH, fromV, toH, toV);
    PumpFor(200);
    EXPECT_EQ(gDraggedOut.received, 0);
    for (DataBrowserItemID row : {2u, 3u, 4u}) EXPECT_TRUE(IsDataBrowserItemSelected(source, row)) << row;
    EXPECT_FALSE(IsDataBrowserItemSelected(source, 5));
    EXPECT_EQ(criticals.Count(), 0) << criticals.First();
    DisposeWindow(other);
}

// A press whose release never reaches the list (the window manager or another program took
// the pointer while a row was being dragged) ends as the next press begins: the drag it
// made lived on, one more with every such press.
TEST_F(DataBrowserRealInputTest, ADragWhoseReleaseWasLostEndsAtTheNextPress)
{
    ControlRef source = nullptr, beside = nullptr;
    TwoListsSideBySide(window_, &source, &beside);
    ASSERT_NE(source, nullptr);
    SetDataBrowserSelectionFlags(source, kDataBrowserDragSelect | kDataBrowserCmdTogglesSelection);
    AddTheDragCallbacks(source, true);
    gDraggedOut = RowsDraggedOut{};
    const DataBrowserItemID rows[] = {2, 3, 4, 5};
    AddDataBrowserItems(source, kDataBrowserNoItem, 4, rows, 0);
    ShowWindow(window_);
    PumpUntil(WindowShown, window_, 3000);
    PumpFor(200);
    GtkWidget* tree = NthListsTree(window_, 0);
    ASSERT_NE(tree, nullptr);
    GdkWindow* bin = gtk_tree_view_get_bin_window(GTK_TREE_VIEW(tree));
    GtkTreePath* path = gtk_tree_path_new_from_string("1");
    GdkRectangle cell{};
    gtk_tree_view_get_cell_area(GTK_TREE_VIEW(tree), path, gtk_tree_view_get_column(GTK_TREE_VIEW(tree), 0), &cell);
    gtk_tree_path_free(path);
    ASSERT_GT(cell.height, 0);
    const double x = cell.x + 30, y = cell.y + cell.height / 2.0;
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
    // The events straight to the list, so that a release can go missing.
    auto send = [&](GdkEventType type, double atY) {
        GdkEvent* e = gdk_event_new(type);
        if (type == GDK_MOTION_NOTIFY) {
            e->motion.window = GDK_WINDOW(g_object_ref(bin));
            e->motion.x = x;
            e->motion.y = atY;
            e->motion.state = GDK_BUTTON1_MASK;
        } else {
            e->button.window = GDK_WINDOW(g_object_ref(bin));
            e->button.button = 1;
            e->button.x = x;
            e->button.y = atY;
        }
        gdk_event_set_device(e, pointer);
        gtk_widget_event(tree, e);
        gdk_event_free(e);
    };
    const size_t before = PlatformCountOfLiveDrags();
    send(GDK_BUTTON_PRESS, y);
    send(GDK_MOTION_NOTIFY, y + 3 * cell.height);
    ASSERT_EQ(PlatformCountOfLiveDrags(), before + 1) << "the rows' drag is made";
    send(GDK_BUTTON_PRESS, y);   // its release went elsewhere
    EXPECT_EQ(PlatformCountOfLiveDrags(), before);
    send(GDK_BUTTON_RELEASE, y);
    EXPECT_EQ(PlatformCountOfLiveDrags(), before);
}
