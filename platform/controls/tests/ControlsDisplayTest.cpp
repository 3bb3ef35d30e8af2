// Controls on the virtual X server: widgets that fit the rectangles our resources give,
// values and texts through the widgets, edit selections in UTF-16 units, a data browser
// whose cells ask for the rows that are shown only, a slider whose owner sets its value
// showing its thumb there, real presses on a control's widget in a window that tracks its
// controls itself, a control with a tracking handler of its own tracking from the press,
// and a pop-up disposed with its menu open letting go of the input. Skipped cleanly
// without a display.
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/controls/tests/TextColumnList.h"
#include "platform/core/Memory.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/testing/SettledLoop.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/ToolkitCriticals.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class ControlsDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
        Rect r{100, 100, 700, 900};
        ASSERT_EQ(CreateNewWindow(kMovableModalWindowClass, kWindowStandardHandlerAttribute, &r, &window_), noErr);
        ShowWindow(window_);
    }
    void TearDown() override { ResetPlatformForTest(); }

    // A pop-up's menu opened as a click opens it, and shown before the test goes on.
    static void OpenTheMenuOf(GtkComboBox* combo)
    {
        gtk_combo_box_popup(combo);
        PumpUntil([](void* c) {
            gboolean shown = FALSE;
            g_object_get(c, "popup-shown", &shown, nullptr);
            return shown != FALSE;
        }, combo, 2000);
    }

    static bool Drawn(void* w)
    {
        GtkWidget* layer = GetWindowControlLayer(static_cast<WindowRef>(w));
        return layer && gtk_widget_get_mapped(layer);
    }

    void Settle()
    {
        PumpUntil(Drawn, window_, 2000);
        PumpFor(150);
    }

    // The pixels of rectangle `a` (with `margin` rows above and below) drawn unlike those at
    // the same place in rectangle `b` below it, and those inked in `a`; the picture is kept
    // for review.
    struct Likeness {
        int differing = 0, inked = 0;
    };
    Likeness CompareDrawn(const Rect& a, const Rect& b, int margin, const char* review)
    {
        Likeness seen;
        GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(GetWindowControlLayer(window_)));
        GdkPixbuf* picture = shown ? gdk_pixbuf_get_from_window(shown, 0, 0, std::max(a.right, b.right) + 20,
                                                                b.bottom + margin + 10)
                                   : nullptr;
        if (!picture) {
            ADD_FAILURE() << "the window cannot be read";
            return seen;
        }
        gdk_pixbuf_save(picture, ReviewPicturePath(review).c_str(), "png", nullptr, nullptr);
        const int stride = gdk_pixbuf_get_rowstride(picture), channels = gdk_pixbuf_get_n_channels(picture);
        const guchar* pixels = gdk_pixbuf_get_pixels(picture);
        for (int y = -margin; y < a.bottom - a.top + margin; ++y)
            for (int x = a.left; x < a.right; ++x) {
                const guchar* p = pixels + (a.top + y) * stride + x * channels;
                const guchar* q = pixels + (b.top + y) * stride + (x - a.left + b.left) * channels;
                if (p[0] < 200 || p[1] < 200 || p[2] < 200) ++seen.inked;
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) ++seen.differing;
            }
        g_object_unref(picture);
        return seen;
    }

    WindowRef window_ = nullptr;
};

// The resource rectangles of our dialogs: each control's widget must fit within 2 pixels.
TEST_F(ControlsDisplayTest, EveryKindFitsTheRectangleOurResourcesGiveIt)
{
    struct Item {
        const char* name;
        ControlRef control;
    };
    std::vector<Item> items;
    auto add = [&](const char* name, ControlRef c) {
        ASSERT_NE(c, nullptr) << name;
        items.push_back({name, c});
    };
    ControlRef c = nullptr;
    Rect r;
    r = {10, 10, 30, 80};
    CreatePushButtonControl(window_, &r, CFSTR("Cancel"), &c);
    add("push button", c);
    r = {40, 10, 58, 160};
    CreateCheckBoxControl(window_, &r, CFSTR("Log scale"), 1, true, &c);
    add("check box", c);
    r = {60, 10, 78, 160};
    CreateRadioButtonControl(window_, &r, CFSTR("Linear"), 1, true, &c);
    add("radio button", c);
    r = {90, 13, 106, 120};
    CreateEditUnicodeTextControl(window_, &r, CFSTR("12.5"), false, nullptr, &c);
    add("Unicode edit field", c);
    r = {120, 13, 136, 120};
    CreateEditTextControl(window_, &r, CFSTR("3"), false, false, nullptr, &c);
    add("edit field", c);
    r = {150, 10, 166, 200};
    CreateStaticTextControl(window_, &r, CFSTR("Number of rows:"), nullptr, &c);
    add("static text", c);
    r = {180, 10, 200, 200};
    CreatePopupButtonControl(window_, &r, nullptr, 0, false, 0, 0, 0, &c);
    add("pop-up", c);
    r = {210, 10, 232, 200};
    CreateSliderControl(window_, &r, 5, 0, 10, kControlSliderPointsDownOrRight, 0, true, nullptr, &c);
    add("slider", c);
    r = {240, 10, 256, 200};
    CreateScrollBarControl(window_, &r, 0, 0, 100, 10, true, nullptr, &c);
    add("scroll bar", c);
    r = {260, 10, 274, 200};
    CreateProgressBarControl(window_, &r, 3, 0, 10, false, &c);
    add("progress bar", c);
    r = {280, 130, 303, 143};
    CreateLittleArrowsControl(window_, &r, 1, 1, 10, 1, &c);
    add("little arrows", c);
    r = {310, 13, 326, 120};
    CreateClockControl(window_, &r, kControlClockTypeMonthDayYear, 0, &c);
    add("clock", c);
    r = {340, 10, 341, 300};
    CreateSeparatorControl(window_, &r, &c);
    add("separator", c);
    ControlTabEntry tabs[] = {{nullptr, CFSTR("Axes"), true}, {nullptr, CFSTR("Labels"), true}};
    r = {350, 10, 500, 300};
    CreateTabsControl(window_, &r, kControlTabSizeLarge, kControlTabDirectionNorth, 2, tabs, &c);
    add("tabs", c);
    r = {510, 10, 590, 300};
    CreateGroupBoxControl(window_, &r, CFSTR("Range"), true, &c);
    add("group box", c);
    r = {20, 320, 220, 620};
    CreateDataBrowserControl(window_, &r, kDataBrowserListView, &c);
    add("data browser", c);
    r = {230, 320, 330, 620};
    CreateListBoxControl(window_, &r, false, 3, 1, false, true, 16, 0, false, nullptr, &c);
    add("list box", c);

    // Small controls get their small rectangles.
    r = {400, 320, 416, 420};
    CreatePushButtonControl(window_, &r, CFSTR("Apply"), &c);
    ControlSize small = kControlSizeSmall;
    SetControlData(c, 0, kControlSizeTag, sizeof small, &small);
    add("small push button", c);
    r = {420, 320, 434, 460};
    CreateCheckBoxControl(window_, &r, CFSTR("Show grid"), 0, true, &c);
    SetControlData(c, 0, kControlSizeTag, sizeof small, &small);
    add("small check box", c);
    ControlSize mini = kControlSizeMini;
    r = {440, 320, 452, 460};
    CreateCheckBoxControl(window_, &r, CFSTR("Mini"), 0, true, &c);
    SetControlData(c, 0, kControlSizeTag, sizeof mini, &mini);
    add("mini check box", c);
    // A bevel button with a menu shows its title and the menu's arrow within its rectangle:
    // the viewer's magnification (70 x 17, "1000%" its widest title) and an arrow-only
    // button 14 high; the arrow at the menu's size made both 20 high.
    MenuRef bevelMenu = nullptr;
    ASSERT_EQ(CreateNewMenu(3003, 0, &bevelMenu), noErr);
    AppendMenuItemTextWithCFString(bevelMenu, CFSTR("1000%"), 0, 0, nullptr);
    InsertMenu(bevelMenu, hierMenu);
    r = {480, 320, 497, 390};
    CreateBevelButtonControl(window_, &r, CFSTR("1000%"), kControlBevelButtonSmallBevel, kControlBehaviorPushbutton, nullptr,
                             3003, kControlBehaviorSingleValueMenu, kControlBevelButtonMenuOnRight, &c);
    add("bevel button with a title and a menu", c);
    r = {480, 400, 494, 418};
    CreateBevelButtonControl(window_, &r, nullptr, kControlBevelButtonNormalBevel, kControlBehaviorPushbutton, nullptr,
                             3003, kControlBehaviorSingleValueMenu, kControlBevelButtonMenuOnBottom, &c);
    add("arrow-only bevel button", c);
    // A push button's title longer than its rectangle ends in an ellipsis there: the
    // palette's two buttons of a row are 151 wide each, and "Individual Cell Title
    // Placement" in our font ran past the palette's edge.
    r = {520, 320, 542, 420};
    CreateBevelButtonControl(window_, &r, CFSTR("Individual Cell Title Placement"), kControlBevelButtonSmallBevel,
                             kControlBehaviorPushbutton, nullptr, 0, 0, 0, &c);
    add("bevel button with a long title", c);

    Settle();
    for (const Item& item : items) {
        Rect bounds, best;
        GetControlBounds(item.control, &bounds);
        ASSERT_EQ(GetBestControlRect(item.control, &best, nullptr), noErr);
        int needW = best.right - best.left, needH = best.bottom - best.top;
        int haveW = bounds.right - bounds.left, haveH = bounds.bottom - bounds.top;
        EXPECT_LE(needW, haveW + 2) << item.name << " needs " << needW << " x " << needH;
        EXPECT_LE(needH, haveH + 2) << item.name << " needs " << needW << " x " << needH;
    }
    // The long title, cut short in its rectangle, needs more room to show whole: what a
    // palette asks for to widen its buttons.
    Rect whole{}, bounds{};
    GetControlBounds(c, &bounds);
    ASSERT_EQ(PlatformGetControlRectForItsWholeTitle(c, &whole), noErr);
    EXPECT_GT(whole.right - whole.left, bounds.right - bounds.left + 40);
    DeleteMenu(3003);
    DisposeMenu(bevelMenu);
}

TEST_F(ControlsDisplayTest, ValuesAndTextsGoThroughTheWidgets)
{
    Rect r{10, 10, 30, 200};
    ControlRef check = nullptr, field = nullptr, popup = nullptr, bar = nullptr;
    ASSERT_EQ(CreateCheckBoxControl(window_, &r, CFSTR("Log"), 0, true, &check), noErr);
    r = {40, 13, 56, 200};
    ASSERT_EQ(CreateEditUnicodeTextControl(window_, &r, CFSTR(""), false, nullptr, &field), noErr);
    r = {70, 10, 90, 200};
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(3001, 0, &menu), noErr);
    AppendMenuItemTextWithCFString(menu, CFSTR("Linear"), 0, 0, nullptr);
    AppendMenuItemTextWithCFString(menu, CFSTR("Logarithmic"), 0, 0, nullptr);
    ASSERT_EQ(CreatePopupButtonControl(window_, &r, nullptr, 0, false, 0, 0, 0, &popup), noErr);
    SetControlPopupMenuHandle(popup, menu);
    r = {100, 10, 116, 300};
    ASSERT_EQ(CreateScrollBarControl(window_, &r, 0, 0, 50, 10, true, nullptr, &bar), noErr);
    Settle();

    GtkWidget* layer = GetWindowControlLayer(window_);
    ASSERT_NE(layer, nullptr);
    GList* kids = gtk_container_get_children(GTK_CONTAINER(layer));
    std::vector<GtkWidget*> widgets;
    for (GList* l = kids; l; l = l->next) widgets.push_back(GTK_WIDGET(l->data));
    g_list_free(kids);
    ASSERT_EQ(widgets.size(), 4u);

    // Model to widget.
    SetControl32BitValue(check, 1);
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widgets[0])));
    SetControlTextUTF8(field, "2.5e3");
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(widgets[1])), "2.5e3");
    EXPECT_EQ(GetControl32BitMaximum(popup), 2);
    SetControl32BitValue(popup, 2);
    EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(widgets[2])), 1);
    SetControl32BitValue(bar, 30);
    GtkAdjustment* adj = gtk_range_get_adjustment(GTK_RANGE(widgets[3]));
    EXPECT_DOUBLE_EQ(gtk_adjustment_get_value(adj), 30);
    EXPECT_DOUBLE_EQ(gtk_adjustment_get_page_size(adj), 10);

    // Widget to model, as a user's changes arrive.
    gtk_entry_set_text(GTK_ENTRY(widgets[1]), "typed");
    std::string text;
    GetControlTextUTF8(field, &text);
    EXPECT_EQ(text, "typed");
    gtk_combo_box_set_active(GTK_COMBO_BOX(widgets[2]), 0);
    EXPECT_EQ(GetControl32BitValue(popup), 1);
    gtk_button_clicked(GTK_BUTTON(widgets[0]));
    EXPECT_EQ(GetControl32BitValue(check), 0);

    // Hidden and inactive controls are hidden and insensitive widgets.
    HideControl(check);
    EXPECT_FALSE(gtk_widget_get_visible(widgets[0]));
    DeactivateControl(field);
    EXPECT_FALSE(gtk_widget_get_sensitive(widgets[1]));
    DisposeMenu(menu);
}

TEST_F(ControlsDisplayTest, EditSelectionsInTheWidgetCountUTF16Units)
{
    Rect r{10, 13, 26, 300};
    ControlRef field = nullptr;
    // x, U+1D11E (musical G clef: two units), y, U+00E9, z
    ASSERT_EQ(CreateEditUnicodeTextControl(window_, &r, CFSTR("x\xF0\x9D\x84\x9Ey\xC3\xA9z"), false, nullptr, &field),
              noErr);
    Settle();
    GtkWidget* entry = nullptr;
    GList* kids = gtk_container_get_children(GTK_CONTAINER(GetWindowControlLayer(window_)));
    entry = GTK_WIDGET(kids->data);
    g_list_free(kids);
    SetKeyboardFocus(window_, field, kControlEditTextPart);

    ControlEditTextSelectionRec sel{3, 5};  // y and é
    ASSERT_EQ(SetControlData(field, 0, kControlEditTextSelectionTag, sizeof sel, &sel), noErr);
    gint a = -1, b = -1;
    ASSERT_TRUE(gtk_editable_get_selection_bounds(GTK_EDITABLE(entry), &a, &b));
    EXPECT_EQ(a, 2);  // GTK counts characters
    EXPECT_EQ(b, 4);

    gtk_editable_select_region(GTK_EDITABLE(entry), 1, 2);  // the clef, as a user would
    ControlEditTextSelectionRec got{};
    ASSERT_EQ(GetControlData(field, 0, kControlEditTextSelectionTag, sizeof got, &got, nullptr), noErr);
    EXPECT_EQ(got.selStart, 1);
    EXPECT_EQ(got.selEnd, 3);
}

TEST_F(ControlsDisplayTest, TextViewsInScrollViewsAndWindowsThatGoTakeTheirWidgets)
{
    HIViewRef scroll = nullptr, text = nullptr;
    ASSERT_EQ(HIScrollViewCreate(kTXNWantVScrollBarMask, &scroll), noErr);
    HIRect frame{{0, 0}, {200, 100}};
    ASSERT_EQ(HITextViewCreate(&frame, 0, 0, &text), noErr);
    ASSERT_EQ(HIViewAddSubview(scroll, text), noErr);
    ASSERT_EQ(HIViewAddSubview(HIViewGetRoot(window_), scroll), noErr);
    HIRect place{{20, 30}, {200, 100}};
    HIViewSetFrame(scroll, &place);
    EXPECT_EQ(GetControlOwner(text), window_);
    SetControlTextUTF8(text, "line one\nline two");
    Settle();
    std::string back;
    GetControlTextUTF8(text, &back);
    EXPECT_EQ(back, "line one\nline two");
    Rect b;
    GetControlBounds(scroll, &b);
    EXPECT_EQ(b.left, 20);
    EXPECT_EQ(b.top, 30);

    Rect r{150, 10, 300, 300};
    ControlRef browser = nullptr, list = nullptr;
    CreateDataBrowserControl(window_, &r, kDataBrowserListView, &browser);
    AddDataBrowserItems(browser, kDataBrowserNoItem, 50, nullptr, 0);
    r = {310, 10, 400, 300};
    CreateListBoxControl(window_, &r, false, 4, 1, false, true, 16, 0, false, nullptr, &list);
    Settle();
    DisposeWindow(window_);
    PumpFor(50);
    EXPECT_FALSE(IsValidControlHandle(text));
    EXPECT_FALSE(IsValidControlHandle(browser));
    EXPECT_FALSE(IsValidControlHandle(list));
}

struct Counting {
    std::set<DataBrowserItemID> asked;
};
Counting* gCount = nullptr;

OSStatus CountingData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID, DataBrowserItemDataRef ref, Boolean)
{
    gCount->asked.insert(item);
    char text[32];
    snprintf(text, sizeof text, "Item %u", item);
    CFStringRef s = PlatformCFStringCreateWithUTF8(text);
    SetDataBrowserItemDataText(ref, s);
    CFRelease(s);
    return noErr;
}

Boolean ReverseIDs(ControlRef, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID)
{
    return a > b;
}

// A list of `rows` "Item n" rows in the window at {10, 10, 310, 410}, counting the rows it
// is asked for in `counting`; sorted on its one column when `sorted`.
ControlRef CountingList(WindowRef window, Counting* counting, UInt32 rows, bool sorted,
                        DataBrowserItemCompareUPP compare = nullptr)
{
    gCount = counting;
    TextColumnList how;
    how.data = CountingData;
    how.compare = compare;
    how.columnFlags = sorted ? kDataBrowserListViewSortableColumn : 0;
    how.title = CFSTR("Name");
    how.minimumWidth = 200;
    ControlRef browser = MakeTextColumnList(window, Rect{10, 10, 310, 410}, how);
    if (!browser) return nullptr;
    AddDataBrowserItems(browser, kDataBrowserNoItem, rows, nullptr, 0);
    if (sorted) SetDataBrowserSortProperty(browser, 'name');
    return browser;
}

TEST_F(ControlsDisplayTest, DataBrowserAsksForTheShownRowsOnly)
{
    Counting counting;
    ControlRef browser = CountingList(window_, &counting, 1000, true, ReverseIDs);
    ASSERT_NE(browser, nullptr);
    SetDataBrowserSelectionFlags(browser, kDataBrowserSelectOnlyOne);
    DataBrowserItemID pick[] = {990, 995};
    SetDataBrowserSelectedItems(browser, 2, pick, kDataBrowserItemsAssign);
    Settle();
    // The tree view asks for rows in its own idle layout and draw passes, which a loaded
    // machine runs later than the settling time: wait for the first row to be drawn.
    PumpUntil([](void* c) { return static_cast<Counting*>(c)->asked.count(1000) > 0; }, &counting, 5000);
    PumpFor(100);

    UInt16 rowHeight = 0;
    GetDataBrowserTableViewRowHeight(browser, &rowHeight);
    ASSERT_GT(rowHeight, 0);
    size_t visible = 300 / rowHeight + 1;
    // Sorted by decreasing ID: the rows at the top are the highest items.
    EXPECT_TRUE(counting.asked.count(1000));
    EXPECT_FALSE(counting.asked.count(1));
    EXPECT_LE(counting.asked.size(), visible + 10);
    EXPECT_GE(counting.asked.size(), visible / 2);

    // The widget shows the selection the flags allowed.
    GtkWidget* tree = TheListsTree(window_);
    GtkTreeSelection* sel = gtk_tree_view_get_selection(GTK_TREE_VIEW(tree));
    EXPECT_EQ(gtk_tree_selection_count_selected_rows(sel), 1);
    EXPECT_TRUE(IsDataBrowserItemSelected(browser, 995));

    // A page down asks for the next page's rows and no others.
    counting.asked.clear();
    SetDataBrowserScrollPosition(browser, static_cast<UInt32>(visible * rowHeight), 0);
    PumpFor(150);
    UInt32 top = 0;
    GetDataBrowserScrollPosition(browser, &top, nullptr);
    EXPECT_GT(top, 0u);
    EXPECT_LE(counting.asked.size(), visible + 10);
    EXPECT_FALSE(counting.asked.count(1000 - 3 * static_cast<DataBrowserItemID>(visible)));

    // A user's choice in the widget reaches the model.
    GtkTreePath* path = gtk_tree_path_new_from_indices(0, -1);
    gtk_tree_selection_select_path(sel, path);
    gtk_tree_path_free(path);
    EXPECT_TRUE(IsDataBrowserItemSelected(browser, 1000));
    EXPECT_FALSE(IsDataBrowserItemSelected(browser, 995));
}

// The sorted column's header keeps its sort arrow, in its direction, when the rows are made
// again: the toolkit clears a column's arrow whenever the list's rows are taken away, and a
// list emptied and refilled (a data manipulator's variables, after a variable was added)
// showed no arrow any more while it was still sorted on that column.
TEST_F(ControlsDisplayTest, ASortedListKeepsItsSortArrowWhenItsRowsAreMadeAgain)
{
    Counting counting;
    ControlRef browser = CountingList(window_, &counting, 5, true);
    ASSERT_NE(browser, nullptr);
    SetDataBrowserSortOrder(browser, kDataBrowserOrderDecreasing);
    Settle();
    GtkTreeViewColumn* column = gtk_tree_view_get_column(GTK_TREE_VIEW(TheListsTree(window_)), 0);
    ASSERT_NE(column, nullptr);
    ASSERT_TRUE(gtk_tree_view_column_get_sort_indicator(column));

    RemoveDataBrowserItems(browser, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    EXPECT_TRUE(gtk_tree_view_column_get_sort_indicator(column)) << "an emptied list";
    AddDataBrowserItems(browser, kDataBrowserNoItem, 6, nullptr, 0);
    Settle();
    EXPECT_TRUE(gtk_tree_view_column_get_sort_indicator(column)) << "a refilled list";
    EXPECT_EQ(gtk_tree_view_column_get_sort_order(column), GTK_SORT_DESCENDING);
}

// A browser's owner may be half taken down when it disposes of the browser (a window's
// destructor runs after its subclass's): while the widgets go, the toolkit may lay out
// and draw their cells again, and no cell may ask the owner for its data then.
TEST_F(ControlsDisplayTest, ADataBrowserBeingDisposedAsksItsOwnerNothing)
{
    Counting counting;
    ControlRef browser = CountingList(window_, &counting, 20, false);
    ASSERT_NE(browser, nullptr);
    Settle();
    PumpUntil([](void* c) { return !static_cast<Counting*>(c)->asked.empty(); }, &counting, 5000);
    ASSERT_FALSE(counting.asked.empty());

    // The toolkit's own passes over the cells while the widget goes are not ours to call at
    // will: the tree's destroy signal stands for them, setting the first row's cell data.
    GtkWidget* tree = TheListsTree(window_);
    ASSERT_NE(tree, nullptr);
    g_signal_connect(tree, "destroy", G_CALLBACK(+[](GtkWidget* widget, gpointer) {
                         GtkTreeView* view = GTK_TREE_VIEW(widget);
                         GtkTreeModel* model = gtk_tree_view_get_model(view);
                         GtkTreeViewColumn* column = gtk_tree_view_get_column(view, 0);
                         GtkTreeIter first;
                         if (model && column && gtk_tree_model_get_iter_first(model, &first))
                             gtk_tree_view_column_cell_set_cell_data(column, model, &first, FALSE, FALSE);
                     }),
                     nullptr);
    counting.asked.clear();
    DisposeControl(browser);
    PumpFor(50);
    EXPECT_TRUE(counting.asked.empty());
    gCount = nullptr;
}

// Presses sent through the X server to a control's own window (they move the pointer, so
// the suite runs on its own).
class ControlPressRealInputTest : public ControlsDisplayTest {
protected:
    static OSStatus CountHit(EventHandlerCallRef, EventRef, void* hits)
    {
        ++*static_cast<int*>(hits);
        return noErr;
    }

    // A real press and release, shift held, at the centre of a control's widget, on the
    // window the server has under the pointer there. Answers that centre in global points.
    Point ClickTheWidget(ControlRef control)
    {
        Rect bounds{}, content{};
        GetControlBounds(control, &bounds);
        GetWindowBounds(window_, kWindowContentRgn, &content);
        const Point global{(bounds.top + bounds.bottom) / 2 + content.top, (bounds.left + bounds.right) / 2 + content.left};
        GdkDisplay* display = gdk_display_get_default();
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
        gdk_device_warp(pointer, gdk_display_get_default_screen(display), global.h, global.v);
        gdk_display_flush(display);
        PumpFor(50);
        GdkWindow* under = gdk_device_get_window_at_position(pointer, nullptr, nullptr);
        EXPECT_NE(under, nullptr);
        EXPECT_NE(under, gtk_widget_get_window(GetWindowCanvas(window_))) << "the widget's own window takes it";
        if (!under) return global;
        gint left = 0, top = 0;
        gdk_window_get_origin(under, &left, &top);
        for (GdkEventType kind : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE})
            EXPECT_TRUE(gdk_test_simulate_button(under, global.h - left, global.v - top, 1, GDK_SHIFT_MASK, kind));
        PumpFor(150);
        return global;
    }
};

TEST_F(ControlPressRealInputTest, AWindowThatTracksItsControlsGetsThePressAndReleaseAsContentClicks)
{
    for (const bool tracks : {true, false}) {
        SCOPED_TRACE(tracks ? "tracks its controls" : "leaves them to the widgets");
        ResetPlatformForTest();
        Rect frame{100, 100, 400, 500};
        ASSERT_EQ(CreateNewWindow(kMovableModalWindowClass, kWindowStandardHandlerAttribute, &frame, &window_), noErr);
        ASSERT_EQ(SetWindowTracksItsControls(window_, tracks), noErr);
        int hits = 0;
        const EventTypeSpec hit{kEventClassControl, kEventControlHit};
        ASSERT_EQ(InstallWindowEventHandler(window_, NewEventHandlerUPP(CountHit), 1, &hit, &hits, nullptr), noErr);
        Rect r{40, 30, 68, 58};
        ControlRef button = nullptr;
        ASSERT_EQ(CreateBevelButtonControl(window_, &r, CFSTR("T"), kControlBevelButtonSmallBevel,
                                           kControlBehaviorPushbutton, nullptr, 0, 0, 0, &button),
                  noErr);
        ShowWindow(window_);
        Settle();
        FlushEvents(everyEvent, 0);

        const Point global = ClickTheWidget(button);
        EventRecord down{}, up{};
        if (tracks) {
            ASSERT_TRUE(GetNextEvent(mDownMask, &down)) << "the press is the window's mouse-down";
            EXPECT_EQ(down.where.v, global.v);
            EXPECT_EQ(down.where.h, global.h);
            EXPECT_TRUE(down.modifiers & shiftKey);
            ASSERT_TRUE(GetNextEvent(mUpMask, &up)) << "and its release the mouse-up";
            EXPECT_EQ(up.where.v, global.v);
            EXPECT_FALSE(IsButtonDownState()) << "the release ends the press";
            EXPECT_EQ(hits, 0) << "the widget clicked on its own";
        } else {
            EXPECT_FALSE(GetNextEvent(mDownMask | mUpMask, &down)) << "the widget keeps its presses";
            EXPECT_EQ(hits, 1) << "and reports its click";
        }
    }
}

void StepNothing(ControlRef, ControlPartCode) {}

// A scroll bar made without an action procedure is its window's to track (the worksheet's
// rows, an import preview): its press is the window's mouse-down, whose click handling
// passes the action to the tracking. GTK's own handling moved the thumb and scrolled
// nothing. A bar with an action of its own is the widget's.
TEST_F(ControlPressRealInputTest, AScrollBarWithoutAnActionOfItsOwnIsTrackedByItsWindow)
{
    for (const bool ownAction : {false, true}) {
        SCOPED_TRACE(ownAction ? "with an action of its own" : "without an action");
        ResetPlatformForTest();
        Rect frame{100, 100, 400, 500};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &frame, &window_), noErr);
        Rect r{20, 300, 260, 316};
        ControlRef bar = nullptr;
        ASSERT_EQ(CreateScrollBarControl(window_, &r, 0, 0, 100, 10, true, ownAction ? StepNothing : nullptr, &bar),
                  noErr);
        ShowWindow(window_);
        Settle();
        FlushEvents(everyEvent, 0);

        const Point global = ClickTheWidget(bar);
        EventRecord down{};
        if (!ownAction) {
            ASSERT_TRUE(GetNextEvent(mDownMask, &down)) << "the press is the window's mouse-down";
            EXPECT_EQ(down.where.v, global.v);
            EXPECT_EQ(down.where.h, global.h);
        } else {
            EXPECT_FALSE(GetNextEvent(mDownMask, &down)) << "the widget tracks a bar with its own action";
        }
    }
}

// An icon made to track is clicked as a button is (the analyser palette's drawer icon, the
// database window's information icon); one made not to track takes no click.
TEST_F(ControlPressRealInputTest, AnIconMadeToTrackIsHitByAClick)
{
    for (const bool tracks : {true, false}) {
        SCOPED_TRACE(tracks ? "tracks" : "does not track");
        ResetPlatformForTest();
        Rect frame{100, 100, 400, 500};
        ASSERT_EQ(CreateNewWindow(kMovableModalWindowClass, kWindowStandardHandlerAttribute, &frame, &window_), noErr);
        int hits = 0;
        const EventTypeSpec hit{kEventClassControl, kEventControlHit};
        ASSERT_EQ(InstallWindowEventHandler(window_, NewEventHandlerUPP(CountHit), 1, &hit, &hits, nullptr), noErr);
        Rect r{40, 30, 72, 62};
        ControlButtonContentInfo content{};
        content.contentType = kControlNoContent;
        ControlRef icon = nullptr;
        ASSERT_EQ(CreateIconControl(window_, &r, &content, !tracks, &icon), noErr);
        ShowWindow(window_);
        Settle();
        ClickTheWidget(icon);
        EXPECT_EQ(hits, tracks ? 1 : 0);
    }
}

struct PressTracking {
    int tracks = 0;
    bool endedOnRelease = false;
};

// Tracks as a splitter does: from the press until the release (bounded, so a lost release
// fails the case instead of hanging it).
OSStatus TrackUntilTheRelease(EventHandlerCallRef, EventRef, void* data)
{
    auto* tracking = static_cast<PressTracking*>(data);
    ++tracking->tracks;
    for (int k = 0; k < 50; ++k) {
        Point where{};
        MouseTrackingResult result = 0;
        if (TrackMouseLocationWithOptions(nullptr, 0, 2.0, &where, nullptr, &result) != noErr) break;
        if (result == kMouseTrackingMouseUp) {
            tracking->endedOnRelease = true;
            break;
        }
    }
    return noErr;
}

TEST_F(ControlPressRealInputTest, AControlWithItsOwnTrackingHandlerTracksFromThePress)
{
    int hits = 0;
    const EventTypeSpec hit{kEventClassControl, kEventControlHit};
    ASSERT_EQ(InstallWindowEventHandler(window_, NewEventHandlerUPP(CountHit), 1, &hit, &hits, nullptr), noErr);
    Rect r{40, 30, 68, 58}, other{40, 80, 68, 108};
    ControlRef tracked = nullptr, plain = nullptr;
    for (auto [bounds, button] : {std::pair{&r, &tracked}, std::pair{&other, &plain}})
        ASSERT_EQ(CreateBevelButtonControl(window_, bounds, CFSTR("="), kControlBevelButtonSmallBevel,
                                           kControlBehaviorPushbutton, nullptr, 0, 0, 0, button),
                  noErr);
    PressTracking tracking;
    const EventTypeSpec track{kEventClassControl, kEventControlTrack};
    ASSERT_EQ(InstallControlEventHandler(tracked, NewEventHandlerUPP(TrackUntilTheRelease), 1, &track, &tracking,
                                         nullptr),
              noErr);
    Settle();
    FlushEvents(everyEvent, 0);

    ClickTheWidget(tracked);
    EXPECT_EQ(tracking.tracks, 1) << "the press reached the control's tracking handler";
    EXPECT_TRUE(tracking.endedOnRelease) << "and its tracking ended on the release";
    EXPECT_EQ(hits, 0) << "the widget took the press as its own click too";

    ClickTheWidget(plain);
    EXPECT_EQ(tracking.tracks, 1);
    EXPECT_EQ(hits, 1) << "a control without its own tracking handler keeps its click";
}

}  // namespace

namespace {

OSStatus NestedContainerData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef ref,
                             Boolean)
{
    if (property == kDataBrowserItemIsContainerProperty)
        return SetDataBrowserItemDataBooleanValue(ref, item == 1 || item == 101);
    if (property == 'name') {
        CFStringRef text = PlatformCFStringCreateWithUTF8(std::to_string(item).c_str());
        const OSStatus status = SetDataBrowserItemDataText(ref, text);
        CFRelease(text);
        return status;
    }
    return errDataBrowserPropertyNotSupported;
}

// Three rows, the first a container holding a container, shown under triangles.
ControlRef MakeNestedContainerList(WindowRef window)
{
    TextColumnList how;
    how.data = NestedContainerData;
    how.notify = AddTwoItemsToTheOpenedContainer;
    how.minimumWidth = 200;
    how.disclosure = true;
    return MakeTextColumnList(window, Rect{10, 10, 310, 410}, how);
}

} // namespace

// A container opened inside an open one shows open in the widget too: the widget expands
// no row below a collapsed one, and a row left collapsed could never be opened again by a
// click on its triangle (the model holds it open already).
// A list column that may grow (a database window's Data and Size) takes the list's spare
// room up to its widest; one of a fixed width keeps it.
TEST_F(ControlsDisplayTest, AColumnThatMayGrowTakesTheListsSpareRoom)
{
    Rect r{10, 10, 210, 610};
    ControlRef browser = nullptr;
    ASSERT_EQ(CreateDataBrowserControl(window_, &r, kDataBrowserListView, &browser), noErr);
    struct Column {
        DataBrowserPropertyID property;
        uint16_t minimum, maximum;
    } columns[] = {{'fixd', 50, 50}, {'name', 100, 380}, {'size', 100, 380}};
    for (const Column& c : columns) {
        DataBrowserListViewColumnDesc column{};
        column.propertyDesc = {c.property, kDataBrowserTextType, 0};
        column.headerBtnDesc.titleString = CFSTR("Column");
        column.headerBtnDesc.minimumWidth = c.minimum;
        column.headerBtnDesc.maximumWidth = c.maximum;
        ASSERT_EQ(AddDataBrowserListViewColumn(browser, &column, kDataBrowserListViewAppendColumn), noErr);
    }
    Settle();
    GtkWidget* tree = TheListsTree(window_);
    ASSERT_TRUE(GTK_IS_TREE_VIEW(tree));
    PumpUntil([](void* t) { return gtk_tree_view_column_get_width(gtk_tree_view_get_column(GTK_TREE_VIEW(t), 1)) > 100; },
              tree, 3000);
    EXPECT_EQ(gtk_tree_view_column_get_width(gtk_tree_view_get_column(GTK_TREE_VIEW(tree), 0)), 50);
    for (int i : {1, 2}) {
        const int width = gtk_tree_view_column_get_width(gtk_tree_view_get_column(GTK_TREE_VIEW(tree), i));
        EXPECT_GT(width, 200) << "column " << i;
        EXPECT_LE(width, 380) << "column " << i;
    }
}

TEST_F(ControlsDisplayTest, NestedOpenContainersShowOpenInTheWidget)
{
    ControlRef browser = MakeNestedContainerList(window_);
    ASSERT_NE(browser, nullptr);
    AddDataBrowserItems(browser, kDataBrowserNoItem, 3, nullptr, 0);
    Settle();
    ASSERT_EQ(OpenDataBrowserContainer(browser, 1), noErr);
    ASSERT_EQ(OpenDataBrowserContainer(browser, 101), noErr);
    PumpFor(50);
    GtkWidget* tree = TheListsTree(window_);
    ASSERT_TRUE(GTK_IS_TREE_VIEW(tree));
    for (const char* where : {"0", "0:0"}) {
        GtkTreePath* path = gtk_tree_path_new_from_string(where);
        EXPECT_TRUE(gtk_tree_view_row_expanded(GTK_TREE_VIEW(tree), path)) << where;
        gtk_tree_path_free(path);
    }
    Rect grandchild;
    ASSERT_EQ(GetDataBrowserItemPartBounds(browser, 10101, kDataBrowserItemNoProperty, kDataBrowserPropertyEnclosingPart,
                                           &grandchild),
              noErr);
    EXPECT_GT(grandchild.bottom - grandchild.top, 0) << "the grandchild's row is shown";
}

// The toolkit's own opening and closing of a row (a click on its triangle, the arrow keys)
// asks the list first and then looks at the row it asked about again: the list must still
// have that row then, and the row opens and closes as the owner's items say, with no
// complaint from the toolkit.
TEST_F(ControlsDisplayTest, TheToolkitOpensAndClosesARowWithoutComplaint)
{
    ControlRef browser = MakeNestedContainerList(window_);
    ASSERT_NE(browser, nullptr);
    AddDataBrowserItems(browser, kDataBrowserNoItem, 3, nullptr, 0);
    Settle();
    GtkWidget* tree = TheListsTree(window_);
    ASSERT_TRUE(GTK_IS_TREE_VIEW(tree));
    GtkTreePath* first = gtk_tree_path_new_from_string("0");
    auto shown = [&](DataBrowserItemID item) {
        Rect part;
        return GetDataBrowserItemPartBounds(browser, item, kDataBrowserItemNoProperty, kDataBrowserPropertyEnclosingPart,
                                            &part) == noErr &&
               part.bottom > part.top;
    };
    ToolkitCriticals criticals;
    gtk_tree_view_expand_row(GTK_TREE_VIEW(tree), first, FALSE);
    PumpFor(50);
    EXPECT_EQ(criticals.Count(), 0) << criticals.First();
    DataBrowserItemState state = 0;
    GetDataBrowserItemState(browser, 1, &state);
    EXPECT_TRUE(state & kDataBrowserContainerIsOpen);
    EXPECT_TRUE(gtk_tree_view_row_expanded(GTK_TREE_VIEW(tree), first));
    EXPECT_TRUE(shown(101));

    gtk_tree_view_collapse_row(GTK_TREE_VIEW(tree), first);
    PumpFor(50);
    EXPECT_EQ(criticals.Count(), 0) << criticals.First();
    GetDataBrowserItemState(browser, 1, &state);
    EXPECT_FALSE(state & kDataBrowserContainerIsOpen);
    EXPECT_FALSE(gtk_tree_view_row_expanded(GTK_TREE_VIEW(tree), first));
    EXPECT_FALSE(shown(101));
    gtk_tree_path_free(first);
}

namespace {

// Sixty rows, each a container that opens with three rows of its own.
OSStatus SixtyContainersData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property,
                             DataBrowserItemDataRef ref, Boolean)
{
    if (property == kDataBrowserItemIsContainerProperty) return SetDataBrowserItemDataBooleanValue(ref, item <= 60);
    if (property == 'name') return SetDataBrowserItemDataText(ref, CFSTR("Row"));
    return errDataBrowserPropertyNotSupported;
}

void AddThreeItemsToTheOpenedContainer(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message)
{
    if (message != kDataBrowserContainerOpened) return;
    DataBrowserItemID kids[] = {item * 100 + 1, item * 100 + 2, item * 100 + 3};
    AddDataBrowserItems(browser, item, 3, kids, 0);
}

} // namespace

// Opening a row far down a long list keeps the list where the user scrolled it. The rows
// made again are measured by the toolkit only later, and the old place put back at once was
// cut to the little it had measured: the list jumped to its top, and the opened row's own
// rows lay out of view.
TEST_F(ControlsDisplayTest, OpeningARowFarDownKeepsTheListWhereItWas)
{
    TextColumnList how;
    how.data = SixtyContainersData;
    how.notify = AddThreeItemsToTheOpenedContainer;
    how.minimumWidth = 200;
    how.disclosure = true;
    ControlRef browser = MakeTextColumnList(window_, Rect{10, 10, 210, 410}, how);
    ASSERT_NE(browser, nullptr);
    AddDataBrowserItems(browser, kDataBrowserNoItem, 60, nullptr, 0);
    Settle();
    SetDataBrowserScrollPosition(browser, 1u << 30, 0);
    PumpFor(100);
    UInt32 before = 0, after = 0, left = 0;
    GetDataBrowserScrollPosition(browser, &before, &left);
    ASSERT_GT(before, 300u);
    ASSERT_EQ(OpenDataBrowserContainer(browser, 58), noErr);
    PumpFor(150);
    GetDataBrowserScrollPosition(browser, &after, &left);
    // The row that was at the top is at the top again, shown from its own top.
    UInt16 rowHeight = 0;
    GetDataBrowserTableViewRowHeight(browser, &rowHeight);
    EXPECT_LE(after, before);
    EXPECT_GE(after + 2 * rowHeight, before);
}

// A pop-up whose items are wider than its rectangle (font names) keeps to the rectangle, so
// the text beside it stays clear; the shown item ends in an ellipsis, the menu's items whole.
TEST_F(ControlsDisplayTest, APopUpWithLongItemsKeepsToItsRectangle)
{
    Rect r{20, 20, 40, 140};
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(3002, 0, &menu), noErr);
    AppendMenuItemTextWithCFString(menu, CFSTR("Liberation Sans Narrow Bold Italic"), 0, 0, nullptr);
    AppendMenuItemTextWithCFString(menu, CFSTR("Helvetica"), 0, 0, nullptr);
    ControlRef popup = nullptr, label = nullptr;
    ASSERT_EQ(CreatePopupButtonControl(window_, &r, nullptr, 0, false, 0, 0, 0, &popup), noErr);
    SetControlPopupMenuHandle(popup, menu);
    SetControl32BitValue(popup, 1);
    Rect beside{22, 146, 38, 240};
    ASSERT_EQ(CreateStaticTextControl(window_, &beside, CFSTR("Label size:"), nullptr, &label), noErr);
    Settle();

    GList* kids = gtk_container_get_children(GTK_CONTAINER(GetWindowControlLayer(window_)));
    ASSERT_EQ(g_list_length(kids), 2u);
    GtkWidget* combo = GTK_WIDGET(kids->data);
    g_list_free(kids);
    ASSERT_TRUE(GTK_IS_COMBO_BOX(combo));
    GtkAllocation a;
    gtk_widget_get_allocation(combo, &a);
    EXPECT_LE(a.x + a.width, r.right + 2) << "the pop-up is " << a.width << " wide";
    EXPECT_GE(a.width, r.right - r.left - 2);

    GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(combo));
    GdkPixbuf* picture = gdk_pixbuf_get_from_window(shown, 0, 0, 260, 60);
    ASSERT_NE(picture, nullptr);
    gdk_pixbuf_save(picture, ReviewPicturePath("popup-keeps-to-its-rectangle.png").c_str(), "png", nullptr, nullptr);
    g_object_unref(picture);
    DisposeMenu(menu);
}

// Tick marks take room beside the thumb: a slider too low for both (the Preferences window's
// transparency slider, 14 high) goes without them, so it is drawn as the same slider without
// ticks is, its thumb whole, not squeezed against marks running over the line below.
TEST_F(ControlsDisplayTest, ASliderTooLowForItsTicksIsDrawnWholeWithoutThem)
{
    const Rect ticked{20, 20, 34, 160}, plain{60, 20, 74, 160};
    ControlRef a = nullptr, b = nullptr;
    ASSERT_EQ(CreateSliderControl(window_, &ticked, 50, 0, 100, kControlSliderPointsDownOrRight, 5, true, nullptr, &a), noErr);
    ASSERT_EQ(CreateSliderControl(window_, &plain, 50, 0, 100, kControlSliderPointsDownOrRight, 0, true, nullptr, &b), noErr);
    Settle();
    const Likeness drawn = CompareDrawn(ticked, plain, 2, "low-slider-without-ticks.png");
    EXPECT_GT(drawn.inked, 50) << "the low slider is not drawn";
    EXPECT_EQ(drawn.differing, 0) << "the low slider with ticks is drawn unlike the one without";
}

// A standing slider with ticks (the viewer's transparency slider: 30 wide, 40 high, five
// ticks, small) draws its thumb whole: the pointer toward the ticks is as tall above its
// middle as below. Its picture, a little wider than the box left for it, was cut, and the
// thumb showed as a sliver that looked disabled.
TEST_F(ControlsDisplayTest, AStandingSliderWithTicksDrawsItsThumbWhole)
{
    const Rect bounds{40, 40, 80, 70};
    ControlRef slider = nullptr;
    ASSERT_EQ(CreateSliderControl(window_, &bounds, 50, 0, 100, kControlSliderPointsDownOrRight, 5, true, nullptr,
                                  &slider),
              noErr);
    const ControlSize small = kControlSizeSmall;
    SetControlData(slider, kControlEntireControl, kControlSizeTag, sizeof small, &small);
    Settle();
    GtkWidget* layer = GetWindowControlLayer(window_);
    GtkRange* range = nullptr;
    std::vector<GtkWidget*> open{layer};
    while (!open.empty() && !range) {
        GtkWidget* w = open.back();
        open.pop_back();
        if (GTK_IS_RANGE(w)) range = GTK_RANGE(w);
        else if (GTK_IS_CONTAINER(w)) {
            GList* kids = gtk_container_get_children(GTK_CONTAINER(w));
            for (GList* l = kids; l; l = l->next) open.push_back(GTK_WIDGET(l->data));
            g_list_free(kids);
        }
    }
    ASSERT_NE(range, nullptr);
    GdkRectangle trough{};
    gtk_range_get_range_rect(range, &trough);
    int thumbTop = 0, thumbBottom = 0;
    gtk_range_get_slider_range(range, &thumbTop, &thumbBottom);
    int left = 0, top = 0;
    gtk_widget_translate_coordinates(GTK_WIDGET(range), gtk_widget_get_toplevel(layer), 0, 0, &left, &top);
    GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(layer));
    GdkPixbuf* picture = gdk_pixbuf_get_from_window(shown, 0, 0, 200, 200);
    ASSERT_NE(picture, nullptr);
    gdk_pixbuf_save(picture, ReviewPicturePath("standing-slider-with-ticks.png").c_str(), "png", nullptr, nullptr);
    const int stride = gdk_pixbuf_get_rowstride(picture), channels = gdk_pixbuf_get_n_channels(picture);
    const guchar* pixels = gdk_pixbuf_get_pixels(picture);
    // Drawn: unlike the window's background, taken beside the slider.
    const guchar* ground = pixels + (top - 4) * stride + (left - 4) * channels;
    auto inked = [&](int x, int y) {
        const guchar* p = pixels + y * stride + x * channels;
        return std::abs(p[0] - ground[0]) + std::abs(p[1] - ground[1]) + std::abs(p[2] - ground[2]) > 24;
    };
    // Right of the trough only the thumb is drawn (5 pixels beyond its slider range each
    // way): its rows, and one more each way, pair up about its middle.
    const int first = top + thumbTop - 6, last = top + thumbBottom + 5;
    const int from = left + trough.x + trough.width, to = left + gtk_widget_get_allocated_width(GTK_WIDGET(range));
    auto reach = [&](int y) {   // how far right of the trough the row is drawn
        int r = 0;
        for (int x = from; x < to; ++x)
            if (inked(x, y)) r = x - from + 1;
        return r;
    };
    int ink = 0, unpaired = 0;
    for (int k = 0; first + k < last - k; ++k) {
        const int above = reach(first + k), below = reach(last - k);
        ink += above + below;
        unpaired += std::abs(above - below) > 1;
    }
    g_object_unref(picture);
    EXPECT_GT(ink, 6) << "no thumb beside the trough";
    EXPECT_EQ(unpaired, 0) << "the thumb is cut";
}

// A user pane drawn outside an update (a dialog redrawing its picture pane after a pop-up's
// choice or a scroll) is shown at once, each time with what it drew then: its drawing lands in
// the window's backing store, which the screen shows only when asked.
TEST_F(ControlsDisplayTest, AUserPaneDrawnOutsideAnUpdateIsShownAtOnce)
{
    struct Pane {
        static RGBColor& Colour()
        {
            static RGBColor colour{};
            return colour;
        }
        static void Draw(ControlRef pane, ControlPartCode)
        {
            Rect bounds{};
            GetControlBounds(pane, &bounds);
            RGBForeColor(&Colour());
            PaintRect(&bounds);
        }
    };
    const Rect r{20, 20, 80, 120};
    ControlRef pane = nullptr;
    ASSERT_EQ(CreateUserPaneControl(window_, &r, 0, &pane), noErr);
    ControlUserPaneDrawUPP drawer = Pane::Draw;
    SetControlData(pane, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof drawer, &drawer);
    Settle();
    GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(GetWindowControlLayer(window_)));
    ASSERT_NE(shown, nullptr);
    const RGBColor colours[] = {{0xFFFF, 0, 0}, {0, 0, 0xFFFF}, {0, 0x8000, 0}};
    for (const RGBColor& colour : colours) {
        Pane::Colour() = colour;
        Draw1Control(pane);
        PumpFor(100);
        GdkPixbuf* picture = gdk_pixbuf_get_from_window(shown, 0, 0, 140, 100);
        ASSERT_NE(picture, nullptr);
        const guchar* p = gdk_pixbuf_get_pixels(picture) + 50 * gdk_pixbuf_get_rowstride(picture) +
                          70 * gdk_pixbuf_get_n_channels(picture);
        EXPECT_EQ(int{p[0]}, colour.red >> 8);
        EXPECT_EQ(int{p[1]}, colour.green >> 8);
        EXPECT_EQ(int{p[2]}, colour.blue >> 8);
        g_object_unref(picture);
    }
}

// A pop-up's menu shows its menu's separators as lines and its disabled items as disabled, and
// the item it already shows, chosen again, is reported as a choice as any other is.
TEST_F(ControlsDisplayTest, APopUpShowsItsSeparatorsAndReportsTheShownItemChosenAgain)
{
    Rect r{20, 20, 40, 140};
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(3003, 0, &menu), noErr);
    AppendMenuItemTextWithCFString(menu, CFSTR("Number"), 0, 0, nullptr);
    AppendMenuItemTextWithCFString(menu, CFSTR(""), kMenuItemAttrSeparator, 0, nullptr);
    AppendMenuItemTextWithCFString(menu, CFSTR("Date"), 0, 0, nullptr);
    AppendMenuItemTextWithCFString(menu, CFSTR("Formula"), 0, 0, nullptr);
    DisableMenuItem(menu, 3);
    ControlRef popup = nullptr;
    ASSERT_EQ(CreatePopupButtonControl(window_, &r, nullptr, 0, false, 0, 0, 0, &popup), noErr);
    SetControlPopupMenuHandle(popup, menu);
    SetControl32BitValue(popup, 4);
    struct Hits {
        static OSStatus Count(EventHandlerCallRef, EventRef, void* hits)
        {
            ++*static_cast<int*>(hits);
            return noErr;
        }
    };
    int hits = 0;
    const EventTypeSpec hit{kEventClassControl, kEventControlHit};
    ASSERT_EQ(InstallControlEventHandler(popup, Hits::Count, 1, &hit, &hits, nullptr), noErr);
    Settle();

    GList* kids = gtk_container_get_children(GTK_CONTAINER(GetWindowControlLayer(window_)));
    ASSERT_EQ(g_list_length(kids), 1u);
    GtkComboBox* combo = GTK_COMBO_BOX(kids->data);
    g_list_free(kids);
    GtkTreeModel* model = gtk_combo_box_get_model(combo);
    GtkTreeViewRowSeparatorFunc separator = gtk_combo_box_get_row_separator_func(combo);
    ASSERT_NE(separator, nullptr);
    GtkTreeIter row;
    ASSERT_TRUE(gtk_tree_model_get_iter_first(model, &row));
    for (const bool line : {false, true, false, false}) {
        EXPECT_EQ(separator(model, &row, combo) != FALSE, line);
        gtk_tree_model_iter_next(model, &row);
    }

    OpenTheMenuOf(combo);
    AtkObject* accessible = gtk_combo_box_get_popup_accessible(combo);
    ASSERT_NE(accessible, nullptr);
    GtkWidget* shownMenu = gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
    ASSERT_TRUE(shownMenu && GTK_IS_MENU(shownMenu));
    GList* items = gtk_container_get_children(GTK_CONTAINER(shownMenu));
    ASSERT_EQ(g_list_length(items), 4u);
    EXPECT_TRUE(GTK_IS_SEPARATOR_MENU_ITEM(g_list_nth_data(items, 1)));
    EXPECT_FALSE(gtk_widget_get_sensitive(GTK_WIDGET(g_list_nth_data(items, 2)))) << "Date is disabled";
    // No help tag is drawn over the open menu.
    HMHelpContentRec tag{};
    tag.absHotRect = Rect{120, 120, 140, 240};
    tag.content[kHMMinimumContentIndex].contentType = kHMCFStringContent;
    tag.content[kHMMinimumContentIndex].tagCFString = PlatformConstantCFString("Column variable type");
    EXPECT_EQ(HMDisplayTag(&tag), noErr);
    EXPECT_EQ(GetDisplayedHelpTag(nullptr, nullptr), 0);
    gtk_menu_item_activate(GTK_MENU_ITEM(g_list_nth_data(items, 3)));
    g_list_free(items);
    gtk_combo_box_popdown(combo);
    PumpFor(50);
    EXPECT_EQ(hits, 1) << "Formula, shown, chosen again";
    EXPECT_EQ(GetControl32BitValue(popup), 4);

    // Another item is reported once, by the change.
    gtk_combo_box_set_active(combo, 0);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(GetControl32BitValue(popup), 1);
    DisposeMenu(menu);
}

// A pop-up whose menu gains or loses items after it was shown (a list of named sets) shows
// the menu's items as they are now and the item its value picks.
TEST_F(ControlsDisplayTest, APopUpShowsItemsAddedToItsMenuAfterItWasShown)
{
    Rect r{20, 20, 40, 140};
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(3004, 0, &menu), noErr);
    AppendMenuItemTextWithCFString(menu, CFSTR("English"), 0, 0, nullptr);
    ControlRef popup = nullptr;
    ASSERT_EQ(CreatePopupButtonControl(window_, &r, nullptr, 0, false, 0, 0, 0, &popup), noErr);
    SetControlPopupMenuHandle(popup, menu);
    SetControl32BitValue(popup, 1);
    Settle();
    GList* kids = gtk_container_get_children(GTK_CONTAINER(GetWindowControlLayer(window_)));
    ASSERT_EQ(g_list_length(kids), 1u);
    GtkComboBoxText* combo = GTK_COMBO_BOX_TEXT(kids->data);
    g_list_free(kids);
    auto shown = [&]() {
        gchar* text = gtk_combo_box_text_get_active_text(combo);
        std::string s = text ? text : "";
        g_free(text);
        return s;
    };
    auto rows = [&]() { return gtk_tree_model_iter_n_children(gtk_combo_box_get_model(GTK_COMBO_BOX(combo)), nullptr); };

    AppendMenuItemTextWithCFString(menu, CFSTR("Deutsch"), 0, 0, nullptr);
    SetControl32BitMaximum(popup, 2);
    SetControl32BitValue(popup, 2);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(shown(), "Deutsch");

    DeleteMenuItem(menu, 1);
    SetControl32BitMaximum(popup, 1);
    SetControl32BitValue(popup, 1);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(shown(), "Deutsch");
    DisposeMenu(menu);
}

// A pop-up whose menu is open when it goes, alone or with its window (a dialog closed by a
// key or a command while its menu was open): the toolkit would drop the open menu's
// window without closing it, and the menu's hold on the input with it: the menu's
// window stayed on the screen and every later click and key went to the dead menu, so
// the application no longer answered the user at all.
TEST_F(ControlsDisplayTest, APopUpThatGoesWithItsMenuOpenLeavesNoHoldOnTheInput)
{
    for (const bool withItsWindow : {false, true}) {
        SCOPED_TRACE(withItsWindow ? "the window disposed" : "the pop-up disposed");
        if (!window_) {
            Rect bounds{100, 100, 400, 500};
            ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &bounds, &window_), noErr);
            ShowWindow(window_);
        }
        Rect r{20, 20, 40, 140};
        MenuRef menu = nullptr;
        ASSERT_EQ(CreateNewMenu(3005, 0, &menu), noErr);
        AppendMenuItemTextWithCFString(menu, CFSTR("Linear"), 0, 0, nullptr);
        AppendMenuItemTextWithCFString(menu, CFSTR("Logarithmic"), 0, 0, nullptr);
        ControlRef popup = nullptr;
        ASSERT_EQ(CreatePopupButtonControl(window_, &r, nullptr, 0, false, 0, 0, 0, &popup), noErr);
        SetControlPopupMenuHandle(popup, menu);
        Settle();
        GList* kids = gtk_container_get_children(GTK_CONTAINER(GetWindowControlLayer(window_)));
        ASSERT_EQ(g_list_length(kids), 1u);
        GtkComboBox* combo = GTK_COMBO_BOX(kids->data);
        g_list_free(kids);
        OpenTheMenuOf(combo);
        GtkWidget* open = gtk_grab_get_current();
        ASSERT_TRUE(open && GTK_IS_MENU(open)) << "the menu is open and holds the input";
        GtkWidget* menuWindow = gtk_widget_get_toplevel(open);
        g_object_ref(open);
        g_object_ref(menuWindow);

        if (withItsWindow) {
            DisposeWindow(window_);
            window_ = nullptr;
        } else {
            DisposeControl(popup);
        }
        PumpFor(50);
        GtkWidget* left = gtk_grab_get_current();
        EXPECT_EQ(left, nullptr) << "held by " << (left ? G_OBJECT_TYPE_NAME(left) : "");
        EXPECT_FALSE(gtk_widget_get_visible(menuWindow)) << "the menu's window is still shown";
        // Left behind, the hold would deafen every later test of this program too.
        while (GtkWidget* g = gtk_grab_get_current()) gtk_grab_remove(g);
        gtk_widget_hide(menuWindow);
        g_object_unref(menuWindow);
        g_object_unref(open);
        DisposeMenu(menu);
    }
}

namespace {

// Rows added one at a time, in runs and past the rows shown: the widget's rows stay the
// model's items in the model's order, with the model's selection, and every row is told.
struct AddedRowsOwner {
    bool sorted = false;
    bool descending = false;   // the owner's order, which it may change between additions
    int added = 0;
    int selectionNotices = 0;
};
AddedRowsOwner* gAddedRows = nullptr;

OSStatus AddedRowsData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef ref,
                       Boolean)
{
    if (property != 'name') return errDataBrowserPropertyNotSupported;
    CFStringRef text = PlatformCFStringCreateWithUTF8(("Message " + std::to_string(item)).c_str());
    const OSStatus status = SetDataBrowserItemDataText(ref, text);
    CFRelease(text);
    return status;
}

// An order unlike the IDs': each new item lands among the earlier ones.
Boolean AddedRowsCompare(ControlRef, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID)
{
    const uint32_t ka = a * 2654435761u, kb = b * 2654435761u;
    return gAddedRows->descending ? ka > kb : ka < kb;
}

void AddedRowsNotify(ControlRef, DataBrowserItemID, DataBrowserItemNotification message)
{
    if (message == kDataBrowserItemAdded) ++gAddedRows->added;
    if (message == kDataBrowserSelectionSetChanged) ++gAddedRows->selectionNotices;
}

GtkTreeView* OnlyTreeView(WindowRef window)
{
    GList* kids = gtk_container_get_children(GTK_CONTAINER(GetWindowControlLayer(window)));
    GtkWidget* tree = kids ? gtk_bin_get_child(GTK_BIN(kids->data)) : nullptr;
    g_list_free(kids);
    return tree && GTK_IS_TREE_VIEW(tree) ? GTK_TREE_VIEW(tree) : nullptr;
}

std::vector<DataBrowserItemID> RowsOfTheWidget(GtkTreeView* tree)
{
    std::vector<DataBrowserItemID> rows;
    GtkTreeModel* model = gtk_tree_view_get_model(tree);
    GtkTreeIter iter;
    for (bool more = model && gtk_tree_model_get_iter_first(model, &iter); more;
         more = gtk_tree_model_iter_next(model, &iter)) {
        guint id = 0;
        gtk_tree_model_get(model, &iter, 0, &id, -1);
        rows.push_back(id);
    }
    return rows;
}

std::vector<DataBrowserItemID> ItemsOfTheModel(ControlRef browser)
{
    Handle items = NewHandle(0);
    GetDataBrowserItems(browser, kDataBrowserNoItem, false, kDataBrowserItemAnyState, items);
    const auto* ids = reinterpret_cast<const DataBrowserItemID*>(*items);
    std::vector<DataBrowserItemID> out(ids, ids + GetHandleSize(items) / static_cast<Size>(sizeof(DataBrowserItemID)));
    DisposeHandle(items);
    return out;
}

std::set<DataBrowserItemID> SelectedInTheWidget(GtkTreeView* tree)
{
    std::set<DataBrowserItemID> out;
    GtkTreeModel* model = nullptr;
    GList* paths = gtk_tree_selection_get_selected_rows(gtk_tree_view_get_selection(tree), &model);
    for (GList* p = paths; p; p = p->next) {
        GtkTreeIter iter;
        guint id = 0;
        if (gtk_tree_model_get_iter(model, &iter, static_cast<GtkTreePath*>(p->data)))
            gtk_tree_model_get(model, &iter, 0, &id, -1);
        out.insert(id);
    }
    g_list_free_full(paths, reinterpret_cast<GDestroyNotify>(gtk_tree_path_free));
    return out;
}

// A list of one text column holding 30 rows, in rect.
ControlRef ThirtyRowList(WindowRef window, Rect rect)
{
    TextColumnList how;
    how.data = AddedRowsData;
    how.minimumWidth = 300;
    ControlRef browser = MakeTextColumnList(window, rect, how);
    if (browser) AddDataBrowserItems(browser, kDataBrowserNoItem, 30, nullptr, kDataBrowserItemNoProperty);
    return browser;
}

ControlRef MakeAddedRowsBrowser(WindowRef window, AddedRowsOwner* owner)
{
    gAddedRows = owner;
    TextColumnList how;
    how.data = AddedRowsData;
    how.compare = AddedRowsCompare;
    how.notify = AddedRowsNotify;
    how.columnFlags = kDataBrowserListViewSortableColumn;
    how.minimumWidth = 300;
    ControlRef browser = MakeTextColumnList(window, Rect{10, 10, 210, 410}, how);
    if (!browser) return nullptr;
    if (owner->sorted) SetDataBrowserSortProperty(browser, 'name');
    return browser;
}

} // namespace

TEST_F(ControlsDisplayTest, RowsAddedOneByOneShowTheModelsItemsInItsOrder)
{
    struct Case {
        const char* name;
        bool sorted;
        int turnAfter;   // additions after which the owner's order turns round (0: never)
    } cases[] = {
        {"appended", false, 0},
        {"sorted among the shown rows", true, 0},
        {"sorted, the order turned round", true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddedRowsOwner owner;
        owner.sorted = c.sorted;
        ControlRef browser = MakeAddedRowsBrowser(window_, &owner);
        ASSERT_NE(browser, nullptr);
        Settle();
        GtkTreeView* tree = OnlyTreeView(window_);
        ASSERT_NE(tree, nullptr);
        DataBrowserItemID next = 1;
        std::set<DataBrowserItemID> selected;
        auto add = [&](ItemCount count) {
            std::vector<DataBrowserItemID> ids;
            for (ItemCount k = 0; k < count; ++k) ids.push_back(next++);
            ASSERT_EQ(AddDataBrowserItems(browser, kDataBrowserNoItem, count, ids.data(), kDataBrowserItemNoProperty), noErr);
            ASSERT_EQ(RevealDataBrowserItem(browser, ids.back(), 'name', kDataBrowserRevealOnly), noErr);
            PumpFor(1);
            EXPECT_EQ(RowsOfTheWidget(tree), ItemsOfTheModel(browser)) << "after item " << next - 1;
            EXPECT_EQ(SelectedInTheWidget(tree), selected) << "after item " << next - 1;
        };
        for (int k = 1; k <= 20; ++k) {
            if (k == c.turnAfter) owner.descending = true;
            add(1);
            if (k % 7 == 0) {
                DataBrowserItemID pick = next - 2;
                SetDataBrowserSelectedItems(browser, 1, &pick, kDataBrowserItemsAdd);
                selected.insert(pick);
            }
        }
        add(3);
        add(30);   // more than were shown
        add(1);
        EXPECT_EQ(owner.added, static_cast<int>(next - 1));
        EXPECT_EQ(ItemsOfTheModel(browser).size(), next - 1);
        PumpFor(100);
        if (GdkPixbuf* picture = gdk_pixbuf_get_from_window(gtk_widget_get_window(GTK_WIDGET(tree)), 0, 0, 400, 200)) {
            std::string name = std::string("rows-added-one-by-one-") + c.name + ".png";
            std::replace(name.begin(), name.end(), ' ', '-');
            name.erase(std::remove(name.begin(), name.end(), ','), name.end());
            gdk_pixbuf_save(picture, ReviewPicturePath(name.c_str()).c_str(), "png", nullptr, nullptr);
            g_object_unref(picture);
        }
        DisposeControl(browser);
    }
}

// A row added to a list leaves the rows shown as they were: the keyboard's cursor stays on
// its row (a rebuilt list had none, so the next arrow key started again at the top), the
// top row stays at the top, and a row added at the end keeps the scroll position.
TEST_F(ControlsDisplayTest, AnAddedRowLeavesTheCursorAndTheRowsShown)
{
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "appended");
        AddedRowsOwner owner;
        owner.sorted = sorted;
        ControlRef browser = MakeAddedRowsBrowser(window_, &owner);
        ASSERT_NE(browser, nullptr);
        AddDataBrowserItems(browser, kDataBrowserNoItem, 40, nullptr, kDataBrowserItemNoProperty);
        Settle();
        GtkTreeView* tree = OnlyTreeView(window_);
        ASSERT_NE(tree, nullptr);
        SetDataBrowserScrollPosition(browser, 120, 0);
        PumpFor(50);
        auto itemAt = [&](GtkTreePath* path) {
            GtkTreeIter iter;
            guint id = 0;
            if (path && gtk_tree_model_get_iter(gtk_tree_view_get_model(tree), &iter, path))
                gtk_tree_model_get(gtk_tree_view_get_model(tree), &iter, 0, &id, -1);
            if (path) gtk_tree_path_free(path);
            return static_cast<DataBrowserItemID>(id);
        };
        auto topItem = [&]() {
            GtkTreePath* first = nullptr;
            gtk_tree_view_get_visible_range(tree, &first, nullptr);
            return itemAt(first);
        };
        const DataBrowserItemID top = topItem();
        ASSERT_NE(top, 0u);
        GtkTreePath* at = nullptr;   // the third row shown
        gtk_tree_view_get_visible_range(tree, &at, nullptr);
        ASSERT_NE(at, nullptr);
        gtk_tree_path_next(at);
        gtk_tree_path_next(at);
        gtk_tree_view_set_cursor(tree, at, nullptr, FALSE);
        const DataBrowserItemID onCursor = itemAt(at);
        PumpFor(50);
        UInt32 before = 0;
        GetDataBrowserScrollPosition(browser, &before, nullptr);
        ASSERT_GT(before, 0u);
        for (DataBrowserItemID id = 41; id <= 43; ++id)
            ASSERT_EQ(AddDataBrowserItems(browser, kDataBrowserNoItem, 1, &id, kDataBrowserItemNoProperty), noErr);
        PumpFor(50);
        GtkTreePath* cursor = nullptr;
        gtk_tree_view_get_cursor(tree, &cursor, nullptr);
        ASSERT_NE(cursor, nullptr) << "the cursor is gone";
        EXPECT_EQ(itemAt(cursor), onCursor);
        EXPECT_EQ(topItem(), top);
        UInt32 after = 0;
        GetDataBrowserScrollPosition(browser, &after, nullptr);
        if (!sorted) EXPECT_EQ(after, before);
        DisposeControl(browser);
    }
}

// A list given the keyboard focus keeps its selection and tells its owner nothing: the
// toolkit selected the first row of a list of single picks as it took the focus, and a new
// viewer's variable palette took that for the user's pick of the first variable.
TEST_F(ControlsDisplayTest, AListGivenTheFocusKeepsItsSelection)
{
    struct Case {
        const char* name;
        DataBrowserSelectionFlags flags;
        std::set<DataBrowserItemID> selected;
    } cases[] = {
        {"single picks, none selected", kDataBrowserSelectOnlyOne, {}},
        {"single picks, the third selected", kDataBrowserSelectOnlyOne, {3}},
        {"several picks, none selected", kDataBrowserDragSelect | kDataBrowserCmdTogglesSelection, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddedRowsOwner owner;
        ControlRef browser = MakeAddedRowsBrowser(window_, &owner);
        ASSERT_NE(browser, nullptr);
        ASSERT_EQ(SetDataBrowserSelectionFlags(browser, c.flags), noErr);
        ASSERT_EQ(AddDataBrowserItems(browser, kDataBrowserNoItem, 5, nullptr, kDataBrowserItemNoProperty), noErr);
        const std::vector<DataBrowserItemID> picks(c.selected.begin(), c.selected.end());
        if (!picks.empty())
            ASSERT_EQ(SetDataBrowserSelectedItems(browser, picks.size(), picks.data(), kDataBrowserItemsAssign), noErr);
        Settle();
        GtkTreeView* tree = OnlyTreeView(window_);
        ASSERT_NE(tree, nullptr);
        owner.selectionNotices = 0;
        ASSERT_EQ(SetKeyboardFocus(window_, browser, kControlFocusNextPart), noErr);
        PumpFor(50);
        EXPECT_TRUE(gtk_widget_is_focus(GTK_WIDGET(tree)));
        EXPECT_EQ(owner.selectionNotices, 0);
        EXPECT_EQ(SelectedInTheWidget(tree), c.selected);
        ItemCount count = 99;
        ASSERT_EQ(GetDataBrowserItemCount(browser, kDataBrowserNoItem, false, kDataBrowserItemIsSelected, &count), noErr);
        EXPECT_EQ(count, c.selected.size());
        DisposeControl(browser);
    }
}

// A cleared focus is cleared in the toolkit too: what is typed next reaches no field (a
// dialog pane moved out of sight clears its field's focus so).
TEST_F(ControlsDisplayTest, AClearedFocusTakesNoMoreKeys)
{
    Rect r{40, 30, 60, 150};
    ControlRef field = nullptr;
    ASSERT_EQ(CreateEditUnicodeTextControl(window_, &r, CFSTR("title"), false, nullptr, &field), noErr);
    Settle();
    ASSERT_EQ(SetKeyboardFocus(window_, field, kControlFocusNextPart), noErr);
    PumpFor(50);
    GtkWidget* top = gtk_widget_get_toplevel(GetWindowControlLayer(window_));
    GtkWidget* entry = gtk_window_get_focus(GTK_WINDOW(top));
    ASSERT_TRUE(GTK_IS_ENTRY(entry));

    ASSERT_EQ(ClearKeyboardFocus(window_), noErr);
    PumpFor(50);
    EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(top)), nullptr);
    GdkWindow* shown = gtk_widget_get_window(top);
    ASSERT_TRUE(gdk_test_simulate_key(shown, -1, -1, GDK_KEY_7, GdkModifierType(0), GDK_KEY_PRESS));
    gdk_test_simulate_key(shown, -1, -1, GDK_KEY_7, GdkModifierType(0), GDK_KEY_RELEASE);
    PumpFor(50);
    std::string text;
    GetControlTextUTF8(field, &text);
    EXPECT_EQ(text, "title");
    FlushEvents(everyEvent, 0);
    DisposeControl(field);
}

// The toolkit's own Tab step passes over a field moved out of the window (a dialog pane not
// shown), as the window's Tab order does: typed keys must not reach a field the user cannot
// see.
TEST_F(ControlsDisplayTest, TheToolkitsTabPassesOverAFieldOutOfTheWindow)
{
    Rect shownRect{40, 30, 60, 150}, parkedRect{40, 3030, 60, 3150};
    ControlRef shown = nullptr, parked = nullptr;
    ASSERT_EQ(CreateEditUnicodeTextControl(window_, &shownRect, CFSTR("shown"), false, nullptr, &shown), noErr);
    ASSERT_EQ(CreateEditUnicodeTextControl(window_, &parkedRect, CFSTR("parked"), false, nullptr, &parked), noErr);
    Settle();
    ASSERT_EQ(SetKeyboardFocus(window_, shown, kControlFocusNextPart), noErr);
    PumpFor(50);
    GdkWindow* gdkWindow = gtk_widget_get_window(gtk_widget_get_toplevel(GetWindowControlLayer(window_)));
    struct Step {
        guint key;
        GdkModifierType modifiers;
    } tab{GDK_KEY_Tab, GdkModifierType(0)}, shiftTab{GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK},
        seven{GDK_KEY_7, GdkModifierType(0)};
    for (const Step& step : {tab, shiftTab}) {
        for (int tabs = 1; tabs <= 3; ++tabs) {
            for (const Step& typed : {step, seven}) {
                gdk_test_simulate_key(gdkWindow, -1, -1, typed.key, typed.modifiers, GDK_KEY_PRESS);
                gdk_test_simulate_key(gdkWindow, -1, -1, typed.key, typed.modifiers, GDK_KEY_RELEASE);
                PumpFor(30);
            }
            std::string text;
            GetControlTextUTF8(parked, &text);
            EXPECT_EQ(text, "parked") << tabs << (step.key == GDK_KEY_Tab ? " Tab" : " Shift+Tab") << " and 7";
        }
    }
    FlushEvents(everyEvent, 0);
    DisposeControl(parked);
    DisposeControl(shown);
}

// A clock picks its whole date as it takes the focus, so what is typed replaces it (the
// editor of a date cell opens with today's date); the keys that end or leave it (Return,
// Enter, Escape, Tab) are its window's key presses, in the queue, since a clock takes none.
TEST_F(ControlsDisplayTest, AClockIsTypedOverAndLeavesTheKeysThatEndItToItsWindow)
{
    Rect r{40, 30, 60, 150};
    ControlRef clock = nullptr;
    ASSERT_EQ(CreateClockControl(window_, &r, kControlClockTypeMonthDayYear, 0, &clock), noErr);
    Settle();
    ASSERT_EQ(SetKeyboardFocus(window_, clock, kControlFocusNextPart), noErr);
    PumpFor(50);
    GtkWidget* layer = GetWindowControlLayer(window_);
    GtkWidget* entry = gtk_window_get_focus(GTK_WINDOW(gtk_widget_get_toplevel(layer)));
    ASSERT_TRUE(GTK_IS_ENTRY(entry));
    gint start = 0, end = 0;
    ASSERT_TRUE(gtk_editable_get_selection_bounds(GTK_EDITABLE(entry), &start, &end)) << "nothing picked";
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, gtk_entry_get_text_length(GTK_ENTRY(entry)));

    GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(layer));
    FlushEvents(everyEvent, 0);
    ASSERT_TRUE(gdk_test_simulate_key(shown, -1, -1, GDK_KEY_7, GdkModifierType(0), GDK_KEY_PRESS));
    gdk_test_simulate_key(shown, -1, -1, GDK_KEY_7, GdkModifierType(0), GDK_KEY_RELEASE);
    PumpFor(50);
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(entry)), "7") << "the typed digit replaces the date";
    EventRecord event{};
    EXPECT_FALSE(WaitNextEvent(keyDownMask, &event, 0, nullptr)) << "the digit is the clock's";
    const struct {
        unsigned key;
        unsigned character;
    } keys[] = {{GDK_KEY_Return, 13}, {GDK_KEY_Escape, 27}, {GDK_KEY_Tab, 9}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        ASSERT_TRUE(gdk_test_simulate_key(shown, -1, -1, k.key, GdkModifierType(0), GDK_KEY_PRESS));
        gdk_test_simulate_key(shown, -1, -1, k.key, GdkModifierType(0), GDK_KEY_RELEASE);
        PumpFor(50);
        ASSERT_TRUE(WaitNextEvent(keyDownMask, &event, 0, nullptr)) << "the key never reached the window";
        EXPECT_EQ(event.message & charCodeMask, k.character);
        EXPECT_EQ(event.window, window_);
    }
}

// A slider whose value its owner sets (a value typed into the field beside it) shows its
// thumb at the new value at once, drawn as a slider made with that value is, even where the
// window shows what it drew before the slider is laid out again.
TEST_F(ControlsDisplayTest, ASliderSetByItsOwnerShowsItsThumbAtTheNewValue)
{
    const Rect moved{20, 20, 44, 220}, made{60, 20, 84, 220};
    ControlRef a = nullptr, b = nullptr;
    ASSERT_EQ(CreateSliderControl(window_, &moved, 16000, 0, 32000, kControlSliderPointsDownOrRight, 5, true, nullptr, &a), noErr);
    ASSERT_EQ(CreateSliderControl(window_, &made, 28800, 0, 32000, kControlSliderPointsDownOrRight, 5, true, nullptr, &b), noErr);
    Settle();
    // The window shows its drawing at once (as a palette does after writing in it) while the
    // slider has still to be laid out at its new value.
    SetControl32BitValue(a, 28800);
    QDFlushPortBuffer(GetWindowPort(window_), nullptr);
    PumpFor(150);
    EXPECT_EQ(CompareDrawn(moved, made, 0, "slider-set-by-its-owner.png").differing, 0)
        << "the thumb of the slider set by its owner is not where its value puts it";
}

// A list made, filled and revealed in a window already shown, and the window then sized anew
// before the toolkit lays the list out, as a palette is made again for another chart: the
// revealed row is shown whole, scrolled as little as that takes (a row on the first page
// leaves the list at its top), or in the middle when centring is asked for. The toolkit's
// own deferred scroll placed the row by a page it had not measured yet: the row stood just
// above the view, and a click on the top row picked the row below it.
TEST_F(ControlsDisplayTest, ARowRevealedBeforeTheListIsLaidOutIsShownWhole)
{
    struct Case {
        DataBrowserItemID pick;
        DataBrowserRevealOptions options;
    } cases[] = {
        {1, kDataBrowserRevealOnly},  {3, kDataBrowserRevealOnly},  {5, kDataBrowserRevealOnly},
        {12, kDataBrowserRevealOnly}, {30, kDataBrowserRevealOnly}, {12, kDataBrowserRevealAndCenterInView},
    };
    Settle();
    int height = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.pick << (c.options ? ", centred" : ""));
        ControlRef browser = ThirtyRowList(window_, Rect{10, 10, 117, 410});
        ASSERT_NE(browser, nullptr);
        SetDataBrowserSelectedItems(browser, 1, &c.pick, kDataBrowserItemsAssign);
        ASSERT_EQ(RevealDataBrowserItem(browser, c.pick, kDataBrowserNoItem, c.options), noErr);
        height = height == 600 ? 640 : 600;
        SizeWindow(window_, 800, static_cast<short>(height), true);
        PumpFor(150);
        // The toolkit may animate the scroll: its place is read once the loop has settled.
        PumpUntilSettled();
        GtkTreeView* tree = OnlyTreeView(window_);
        ASSERT_NE(tree, nullptr);
        GtkAdjustment* v = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(tree));
        GtkTreePath* path = gtk_tree_path_new_from_indices(static_cast<int>(c.pick) - 1, -1);
        GdkRectangle row{};
        gtk_tree_view_get_background_area(tree, path, nullptr, &row);
        gtk_tree_path_free(path);
        ASSERT_GT(row.height, 0);
        const int page = static_cast<int>(gtk_adjustment_get_page_size(v)), value = static_cast<int>(gtk_adjustment_get_value(v));
        ASSERT_GT(page, 4 * row.height);
        const int rowTop = value + row.y, rowFoot = rowTop + row.height;
        int expected = std::max(0, rowFoot - page);
        if (c.options == kDataBrowserRevealAndCenterInView)
            expected = std::clamp(rowTop - (page - row.height) / 2, 0, static_cast<int>(gtk_adjustment_get_upper(v)) - page);
        EXPECT_EQ(gtk_adjustment_get_value(v), expected);
        UInt32 top = 0;
        GetDataBrowserScrollPosition(browser, &top, nullptr);
        EXPECT_EQ(top, static_cast<UInt32>(expected));
        DisposeControl(browser);
        PumpFor(20);
    }
}

// In a list laid out and shown, a row below the view brought into it by the cursor (as a
// click or an arrow key moves it) or by a reveal is scrolled in by the least, its foot at the
// foot of the view. The toolkit took the least scroll only once it had measured every row;
// in a list it had not, the last row shown, cut by a pixel, jumped to the top at a click.
TEST_F(ControlsDisplayTest, ARowBroughtIntoTheViewScrollsTheListByTheLeast)
{
    struct Case {
        const char* how;
        DataBrowserItemID item;
    } cases[] = {{"cursor", 5}, {"cursor", 12}, {"reveal", 5}, {"reveal", 12}};
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.how << " on item " << c.item);
        ControlRef browser = ThirtyRowList(window_, Rect{10, 10, 127, 410});
        ASSERT_NE(browser, nullptr);
        PumpFor(150);
        GtkTreeView* tree = OnlyTreeView(window_);
        ASSERT_NE(tree, nullptr);
        GtkAdjustment* v = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(tree));
        ASSERT_EQ(gtk_adjustment_get_value(v), 0.0);
        GtkTreePath* path = gtk_tree_path_new_from_indices(static_cast<int>(c.item) - 1, -1);
        GdkRectangle row{};
        gtk_tree_view_get_background_area(tree, path, nullptr, &row);
        const int page = static_cast<int>(gtk_adjustment_get_page_size(v));
        ASSERT_GT(row.height, 0);
        ASSERT_GT(row.y + row.height, page);   // below the view, or cut at its foot
        if (std::string(c.how) == "cursor") gtk_tree_view_set_cursor(tree, path, nullptr, FALSE);
        else ASSERT_EQ(RevealDataBrowserItem(browser, c.item, kDataBrowserNoItem, kDataBrowserRevealOnly), noErr);
        gtk_tree_path_free(path);
        PumpFor(100);
        PumpUntilSettled();
        EXPECT_EQ(gtk_adjustment_get_value(v), row.y + row.height - page);
        DisposeControl(browser);
        PumpFor(20);
    }
}
