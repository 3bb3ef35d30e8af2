// Dialogs and alerts on the virtual X server: the fixture dialog with one item of every
// kind, Return and Escape through the nested loop (posted and typed into a focused edit
// field), ModalDialog with a filter, item-list numbering, every dialog resource of the
// bundle inside its window, standard alerts whose buttons answer the Mac numbers, and where
// the typed keys go after a click on a button, an alert or a window behind the dialog.
#include "platform/dialogs/Alerts.h"
#include "platform/dialogs/ColorPicker.h"
#include "platform/dialogs/tests/DialogFixture.h"
#include "platform/events/Timers.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SourceFolder.h"
#include "tests/support/XTestPointer.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <set>

namespace {

class DialogsDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
        ClearModalScripts();
        ParamText(reinterpret_cast<ConstStr255Param>("\00242"), nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        for (DialogRef d : made_) DisposeDialog(d);
        ParkPointer();
        EnableModalScripting(true);
        ClearModalScripts();
        ResetPlatformForTest();
    }
    DialogRef Make(int id)
    {
        DialogRef d = GetNewDialog(static_cast<SInt16>(id), nullptr, reinterpret_cast<WindowRef>(-1));
        if (d) made_.push_back(d);
        return d;
    }
    // Real keys move the pointer onto the window; with no window manager the X focus
    // follows the pointer, so it goes to a corner where no later test puts a window.
    static void ParkPointer()
    {
        GdkDisplay* display = gdk_display_get_default();
        if (!display) return;
        GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
        if (pointer) gdk_device_warp(pointer, gdk_display_get_default_screen(display), 1595, 1195);
        gdk_display_sync(display);
    }
    static bool Shown(void* w)
    {
        GtkWidget* gw = GetWindowGtkWindow(static_cast<WindowRef>(w));
        return gw && gtk_widget_get_mapped(gw);
    }
    DialogFixtureResources resources_;
    std::vector<DialogRef> made_;
};

// Tests that send real input through the X server, follow its focus or hold its pointer
// run on their own after the others (test.sh picks them out by the "RealInputTest" suffix):
// tests running side by side share the server, its pointer and its focus.
class DialogsRealInputTest : public DialogsDisplayTest {
protected:
    // A dialog shown for real keys with its whole text of `field` picked and the keys there,
    // or null (the test has failed).
    DialogRef ShownWithTheKeysIn(short id, DialogItemIndex field)
    {
        DialogRef d = Make(id);
        if (!d) {
            ADD_FAILURE() << "dialog " << id << " was not made";
            return nullptr;
        }
        EnableModalScripting(false);
        WindowRef w = GetDialogWindow(d);
        if (!PumpUntil(Shown, w, 3000)) {
            ADD_FAILURE() << "dialog " << id << " was not shown";
            return nullptr;
        }
        PumpFor(200);
        SelectDialogItemText(d, field, 0, 32767);
        EXPECT_EQ(GetDialogKeyboardFocusItem(d), field);
        return d;
    }
};

TEST_F(DialogsDisplayTest, EveryItemKindIsAWidgetAtItsRectangle)
{
    DialogRef d = Make(9001);
    CheckEveryItemDialog(d);
    ASSERT_NE(GetWindowGtkWindow(GetDialogWindow(d)), nullptr);
}

TEST_F(DialogsDisplayTest, ItemListNumbering)
{
    CheckItemListNumbering(Make(9001));
}

TEST_F(DialogsRealInputTest, ReturnAndEscapeAnswerTheDefaultAndCancelItems)
{
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    EnableModalScripting(false);
    DialogItemIndex item = 0;
    PostKey(kVK_Return, kReturnCharCode, 0);
    ModalDialog(nullptr, &item);
    EXPECT_EQ(item, 1);
    PostKey(kVK_Escape, kEscapeCharCode, 0);
    ModalDialog(nullptr, &item);
    EXPECT_EQ(item, 2);
    PostKey(kVK_ANSI_KeypadEnter, kEnterCharCode, 0);
    ModalDialog(nullptr, &item);
    EXPECT_EQ(item, 1);
    // Typed through the X server while the edit field has the focus: GTK's entry would
    // keep the key, the dialog takes it.
    WindowRef w = GetDialogWindow(d);
    ASSERT_TRUE(PumpUntil(Shown, w, 3000));
    SelectDialogItemText(d, 4, 0, 32767);
    ASSERT_TRUE(SimulateRealKey(w, GDK_KEY_Escape, 0));
    ModalDialog(nullptr, &item);
    EXPECT_EQ(item, 2);
}

struct FilterLog {
    int keysSeen = 0;
    int nullsAfterKey = 0;
};
FilterLog g_filterLog;

Boolean CountingFilter(DialogRef, EventRecord* e, DialogItemIndex* item)
{
    if (e->what == keyDown) {
        ++g_filterLog.keysSeen;
        return true;  // the filter takes the key: no default item
    }
    if (g_filterLog.keysSeen && e->what == nullEvent && ++g_filterLog.nullsAfterKey == 2) {
        *item = 3;
        return true;
    }
    return false;
}

TEST_F(DialogsDisplayTest, ModalDialogFilterSeesEveryEventFirst)
{
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    EnableModalScripting(false);
    g_filterLog = FilterLog{};
    DialogItemIndex item = 0;
    // The filter answers for the key it took (0 here), so Return never reached the
    // standard filter's default item.
    PostKey(kVK_Return, kReturnCharCode, 0);
    ModalDialog(CountingFilter, &item);
    EXPECT_EQ(item, 0);
    EXPECT_EQ(g_filterLog.keysSeen, 1);
    ModalDialog(CountingFilter, &item);
    EXPECT_EQ(item, 3);
    EXPECT_EQ(g_filterLog.nullsAfterKey, 2);
}

TEST_F(DialogsDisplayTest, WidgetClickReachesDialogSelectAsItsItem)
{
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    EnableModalScripting(false);
    // A click made by the widgets layer (as GTK's "clicked" makes it) queues the hit.
    PlatformClickControl(ItemControl(d, 10), kControlButtonPart);
    DialogItemIndex item = 0;
    ModalDialog(nullptr, &item);
    EXPECT_EQ(item, 10);
}

int g_nullsLeft = 0;

// Gives up after a while, so a click the shared X server swallowed cannot block the test.
Boolean GiveUpAfterAWhile(DialogRef, EventRecord* e, DialogItemIndex* item)
{
    if (e->what == nullEvent && --g_nullsLeft <= 0) {
        *item = -1;
        return true;
    }
    return false;
}

TEST_F(DialogsRealInputTest, RealClickOnAButtonAnswersItsItem)
{
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    EnableModalScripting(false);
    WindowRef w = GetDialogWindow(d);
    ASSERT_TRUE(PumpUntil(Shown, w, 3000));
    PumpFor(200);
    Rect box;
    GetDialogItem(d, 2, nullptr, nullptr, &box);
    Point centre{(box.top + box.bottom) / 2, (box.left + box.right) / 2};
    DialogItemIndex item = -1;
    for (int attempt = 0; attempt < 5 && item == -1; ++attempt) {
        ASSERT_TRUE(SimulateRealClick(w, centre, 1, 0));
        g_nullsLeft = 300;
        ModalDialog(GiveUpAfterAWhile, &item);
    }
    EXPECT_EQ(item, 2);
}

TEST_F(DialogsRealInputTest, KeyTypedIntoAnEditItemIsItsHitInModalDialog)
{
    DialogRef d = ShownWithTheKeysIn(9001, 4);
    ASSERT_NE(d, nullptr);
    WindowRef w = GetDialogWindow(d);
    PumpFor(100);
    DialogItemIndex item = -1;
    for (int attempt = 0; attempt < 5 && item == -1; ++attempt) {
        ASSERT_TRUE(SimulateRealKey(w, GDK_KEY_q, 0));
        g_nullsLeft = 300;
        ModalDialog(GiveUpAfterAWhile, &item);
    }
    EXPECT_EQ(item, 4);
    EXPECT_EQ(ItemText(d, 4).substr(0, 1), "q");
}

DialogRef g_focusDialog = nullptr;

bool FocusIsOnItem8(void*)
{
    return GetDialogKeyboardFocusItem(g_focusDialog) == 8;
}

// The pointer as a user's mouse drives it: the press reaches the field's own widget, not
// the dialog's queue, and the field it lands in takes the keyboard focus from another, so
// the typed keys are that field's hits and Return is the dialog's.
TEST_F(DialogsRealInputTest, ARealClickIntoAnEditItemGivesItTheFocusAndTheTypedKeys)
{
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
    DialogRef d = ShownWithTheKeysIn(9001, 4);
    ASSERT_NE(d, nullptr);
    WindowRef w = GetDialogWindow(d);
    Rect content{}, box{};
    GetWindowBounds(w, kWindowContentRgn, &content);
    GetDialogItem(d, 8, nullptr, nullptr, &box);
    g_focusDialog = d;
    for (int attempt = 0; attempt < 5 && !FocusIsOnItem8(nullptr); ++attempt) {
        xtestpointer::MoveTo(content.left + box.right - 10, content.top + (box.top + box.bottom) / 2);
        xtestpointer::Button(1, true);
        xtestpointer::Button(1, false);
        PumpUntil(FocusIsOnItem8, nullptr, 1000);
    }
    ASSERT_EQ(GetDialogKeyboardFocusItem(d), 8);
    DialogItemIndex item = -1;
    for (int attempt = 0; attempt < 5 && item == -1; ++attempt) {
        ASSERT_TRUE(SimulateRealKey(w, GDK_KEY_z, 0));
        g_nullsLeft = 300;
        ModalDialog(GiveUpAfterAWhile, &item);
    }
    EXPECT_EQ(item, 8);
    // The click put the caret at the end of the text, where the key went.
    EXPECT_EQ(ItemText(d, 8), "classicz");
    EXPECT_EQ(ItemText(d, 4), "abc");
    // Return in a focused single-line field is the default item's, and leaves the text.
    item = -1;
    for (int attempt = 0; attempt < 5 && item == -1; ++attempt) {
        ASSERT_TRUE(SimulateRealKey(w, GDK_KEY_Return, 0));
        g_nullsLeft = 300;
        ModalDialog(GiveUpAfterAWhile, &item);
    }
    EXPECT_EQ(item, 1);
    EXPECT_EQ(ItemText(d, 8), "classicz");
}

void PressInModalDialog(WindowRef w, unsigned keyval, unsigned gdkModifiers = 0)
{
    ASSERT_TRUE(SimulateRealKey(w, keyval, gdkModifiers));
    DialogItemIndex item = -1;
    g_nullsLeft = 30;
    ModalDialog(GiveUpAfterAWhile, &item);
}

// Tab past the last field comes round to the first one, passing over the buttons below the
// fields, and the keys typed next go to it.
TEST_F(DialogsRealInputTest, TabPastTheLastFieldComesRoundToTheFirstField)
{
    DialogRef d = ShownWithTheKeysIn(9004, 3);
    ASSERT_NE(d, nullptr);
    WindowRef w = GetDialogWindow(d);
    GtkWindow* top = GTK_WINDOW(GetWindowGtkWindow(w));
    for (DialogItemIndex lands : {4, 5, 3}) {
        PressInModalDialog(w, GDK_KEY_Tab);
        EXPECT_EQ(GetDialogKeyboardFocusItem(d), lands);
        GtkWidget* focus = gtk_window_get_focus(top);
        EXPECT_TRUE(focus && GTK_IS_ENTRY(focus)) << "Tab rested off the fields on the way to " << lands;
    }
    PressInModalDialog(w, GDK_KEY_z);
    EXPECT_EQ(ItemText(d, 3), "z");
    EXPECT_EQ(ItemText(d, 4), "second");
    EXPECT_EQ(ItemText(d, 5), "third");
}

// Tab and Shift+Tab visit the same fields of a dialog, one the other's reverse, in the
// order of the dialog's items: past the pop-ups, the check box and the buttons, round from
// the last field to the first and back. The arrow keys leave the keys in their field. At
// every stop the field the toolkit shows focused is the dialog's keyboard focus, and it
// takes the keys typed next.
TEST_F(DialogsRealInputTest, TabAndShiftTabVisitTheSameFieldsOneTheOthersReverse)
{
    DialogRef d = ShownWithTheKeysIn(9005, 4);
    ASSERT_NE(d, nullptr);
    WindowRef w = GetDialogWindow(d);
    GtkWindow* top = GTK_WINDOW(GetWindowGtkWindow(w));
    // The field showing the focus ring: the toolkit's focused entry, told apart by its text.
    const auto shownFocus = [d, top]() -> DialogItemIndex {
        GtkWidget* focus = gtk_window_get_focus(top);
        if (!focus || !GTK_IS_ENTRY(focus)) return 0;
        for (DialogItemIndex item : {4, 7, 8})
            if (ItemText(d, item) == gtk_entry_get_text(GTK_ENTRY(focus))) return item;
        return 0;
    };
    struct Step {
        unsigned key, modifiers;
        DialogItemIndex lands;
    } const steps[] = {
        {GDK_KEY_Tab, 0, 7},
        {GDK_KEY_Tab, 0, 8},
        {GDK_KEY_Tab, 0, 4},
        {GDK_KEY_Tab, 0, 7},
        {GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK, 4},
        {GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK, 8},
        {GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK, 7},
        {GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK, 4},
        {GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK, 8},
        {GDK_KEY_Up, 0, 8},
        {GDK_KEY_Down, 0, 8},
    };
    int n = 0;
    for (const Step& step : steps) {
        ++n;
        PressInModalDialog(w, step.key, step.modifiers);
        EXPECT_EQ(GetDialogKeyboardFocusItem(d), step.lands) << "step " << n;
        EXPECT_EQ(shownFocus(), step.lands) << "step " << n << ": the ring is not on the field with the keys";
    }
    PressInModalDialog(w, GDK_KEY_z);
    EXPECT_EQ(ItemText(d, 8), "z");
    EXPECT_EQ(ItemText(d, 4), "first");
    EXPECT_EQ(ItemText(d, 7), "second");
}

TEST_F(DialogsDisplayTest, EveryBundleDialogBuildsWithItsItemsInsideTheWindow)
{
    ResourceSet set;
    ASSERT_TRUE(ParseResourceFolder(QuorelSourcePath("/resources/rsrc").c_str(), &set, 0));
    EXPECT_TRUE(set.errors.empty()) << set.errors.front();
    for (const ResourceDialog& record : set.dialogs) {
        SCOPED_TRACE((record.isAlert ? "alert " : "dialog ") + std::to_string(record.id));
        DialogRef d = NewDialogFromResourceRecord(record, reinterpret_cast<WindowRef>(-1));
        ASSERT_NE(d, nullptr);
        made_.push_back(d);
        ASSERT_EQ(CountDITL(d), static_cast<int>(record.items.size()));
        Rect port;
        GetWindowPortBounds(GetDialogWindow(d), &port);
        // The General preferences page, the axis dialogs and their defaults pages, the
        // colour legend and contour dialogs and the curve-fit, regression and variable sheets
        // keep the panes not on show (and the item numbers without a role) outside their
        // windows and move each pane in when it is chosen; their own tests check every
        // pane's layout.
        static const std::set<int> kPanesOutside = {6665, 1601, 1610, 1611, 1614, 1620, 520,  521,  1602,
                                                    1604, 1606, 1607, 1608, 1615, 1616, 1621, 1622, 1625,
                                                    1087, 1089, 1605, 1612, 1613, 1618, 1603, 1619, 1609,
                                                    1617, 1041, 3202, 3206, 3031, 3032, 508};
        const bool panesOutside = kPanesOutside.count(record.id) > 0;
        // The number, time and date property sheets keep their look pane (and the number
        // sheet its orientation conventions) wholly below the window until it opens; an item
        // cut by the window's edge is still a fault. The text recoding sheet keeps its pairs
        // pane there too.
        const bool paneParkedBelow = record.id == 3102 || record.id == 3105 || record.id == 3106 || record.id == 516;
        const int width = port.right - port.left, height = port.bottom - port.top;
        for (DialogItemIndex n = 1; n <= CountDITL(d); ++n) {
            Rect box{};
            GetDialogItem(d, n, nullptr, nullptr, &box);
            const bool across = box.left >= 0 && box.right <= width;
            const bool inside = across && box.top >= 0 && box.bottom <= height;
            const bool parked = paneParkedBelow && across && box.top >= height;
            EXPECT_TRUE(panesOutside || inside || parked) << "item " << n << " lies outside the window";
            EXPECT_NE(ItemControl(d, n), nullptr) << "item " << n << " has no control";
        }
    }
}

// Every titled push and bevel button of the bundle's dialogs, where the window shows it, is
// wide enough for its whole title at the dialog's font: a bevel button cuts a longer title
// short ("For…" for "Format") and a push button runs over its neighbour, which hides the end
// of its title ("RndUnifo").
TEST_F(DialogsDisplayTest, EveryBundleDialogShowsItsButtonTitlesWhole)
{
    ResourceSet set;
    ASSERT_TRUE(ParseResourceFolder(QuorelSourcePath("/resources/rsrc").c_str(), &set, 0));
    for (const ResourceDialog& record : set.dialogs) {
        SCOPED_TRACE((record.isAlert ? "alert " : "dialog ") + std::to_string(record.id));
        DialogRef d = NewDialogFromResourceRecord(record, reinterpret_cast<WindowRef>(-1));
        ASSERT_NE(d, nullptr);
        made_.push_back(d);
        Rect port;
        GetWindowPortBounds(GetDialogWindow(d), &port);
        const int width = port.right - port.left, height = port.bottom - port.top;
        for (const ResourceDialogItem& item : record.items) {
            const bool titled = item.kind == "button" || (item.kind == "bevel" && item.menu == 0);
            if (!titled || item.text.empty() || item.hidden) continue;
            const Rect& box = item.rect;
            if (box.left < 0 || box.right > width || box.top < 0 || box.bottom > height) continue;
            ControlRef control = ItemControl(d, static_cast<DialogItemIndex>(item.number));
            ASSERT_NE(control, nullptr);
            Rect whole{};
            ASSERT_EQ(PlatformGetControlRectForItsWholeTitle(control, &whole), noErr);
            EXPECT_LE(whole.right - whole.left, box.right - box.left)
                << "item " << item.number << " \"" << item.text << "\" needs " << whole.right - whole.left;
        }
    }
}

TEST_F(DialogsDisplayTest, AlertsAnsweredByScripts)
{
    ScriptAlert(2);
    EXPECT_EQ(CautionAlert(9100, nullptr), 2);
    EXPECT_EQ(ModalTranscript().back().message, "Delete 42?");
    ScriptStandardAlert(3);
    AlertStdAlertParamRec param{false, false, nullptr, kAlertDefaultOKText, kAlertDefaultCancelText,
                                kAlertDefaultOtherText, 1, 2, 0};
    SInt16 hit = 0;
    StandardAlert(kAlertCautionAlert, reinterpret_cast<ConstStr255Param>("\004Save"), nullptr, &param, &hit);
    EXPECT_EQ(hit, 3);
}

// The message dialog shown, or null.
GtkWidget* ShownMessageDialog()
{
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* shown = nullptr;
    for (GList* l = windows; l && !shown; l = l->next)
        if (GTK_IS_MESSAGE_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data))) shown = GTK_WIDGET(l->data);
    g_list_free(windows);
    return shown;
}

// Presses a button of the message dialog on screen by its response, once it shows.
gboolean PressResponse(gpointer data)
{
    GtkWidget* dialog = ShownMessageDialog();
    if (!dialog) return G_SOURCE_CONTINUE;
    gtk_dialog_response(GTK_DIALOG(dialog), GPOINTER_TO_INT(data));
    return G_SOURCE_REMOVE;
}

TEST_F(DialogsDisplayTest, StandardAlertButtonsAnswerMacItemNumbers)
{
    EnableModalScripting(false);
    AlertStdAlertParamRec param{false, false, nullptr, kAlertDefaultOKText, kAlertDefaultCancelText,
                                kAlertDefaultOtherText, 1, 2, 0};
    for (int response : {1, 2, 3}) {
        g_timeout_add(50, PressResponse, GINT_TO_POINTER(response));
        SInt16 hit = 0;
        EXPECT_EQ(StandardAlert(kAlertCautionAlert, reinterpret_cast<ConstStr255Param>("\004Save"), nullptr, &param,
                                &hit),
                  noErr);
        EXPECT_EQ(hit, response);
    }
    // Escape (GTK's close response) answers the cancel button.
    g_timeout_add(50, PressResponse, GINT_TO_POINTER(GTK_RESPONSE_DELETE_EVENT));
    SInt16 hit = 0;
    StandardAlert(kAlertCautionAlert, reinterpret_cast<ConstStr255Param>("\004Save"), nullptr, &param, &hit);
    EXPECT_EQ(hit, 2);
}

// Notes the width of the message dialog on screen once it is mapped, then answers it.
gboolean MeasureAndAnswer(gpointer data)
{
    GtkWidget* dialog = ShownMessageDialog();
    if (!dialog || !gtk_widget_get_mapped(dialog)) return G_SOURCE_CONTINUE;
    *static_cast<int*>(data) = gtk_widget_get_allocated_width(dialog);
    gtk_dialog_response(GTK_DIALOG(dialog), 1);
    return G_SOURCE_REMOVE;
}

// An alert naming a file whose name is one long word (up to 255 bytes) wraps it inside the
// word and stays about as wide as a short alert, not as wide as the name.
TEST_F(DialogsDisplayTest, AlertsWrapAWordLongerThanALine)
{
    EnableModalScripting(false);
    AlertStdAlertParamRec param{false, false, nullptr, kAlertDefaultOKText, nullptr, nullptr, 1, 0, 0};
    auto widthFor = [&](const std::string& text) {
        Str255 message;
        message[0] = static_cast<unsigned char>(text.size());
        memcpy(message + 1, text.data(), text.size());
        int width = 0;
        g_timeout_add(20, MeasureAndAnswer, &width);
        SInt16 hit = 0;
        EXPECT_EQ(StandardAlert(kAlertStopAlert, message, message, &param, &hit), noErr);
        return width;
    };
    const int shortWidth = widthFor("The document could not be saved.");
    const int longWidth = widthFor(std::string(240, 'a') + ".qws");
    ASSERT_GT(shortWidth, 0);
    EXPECT_LT(longWidth, 2 * shortWidth) << "short " << shortWidth << ", long " << longWidth;
}

// Types Escape with the modifiers of the timer's data into the shown message dialog.
gboolean EscapeIntoTheAlert(gpointer data)
{
    GtkWidget* dialog = ShownMessageDialog();
    if (!dialog || !gtk_widget_get_mapped(dialog)) return G_SOURCE_CONTINUE;
    GdkWindow* w = gtk_widget_get_window(dialog);
    const auto modifiers = GdkModifierType(GPOINTER_TO_INT(data));
    gdk_test_simulate_key(w, -1, -1, GDK_KEY_Escape, modifiers, GDK_KEY_PRESS);
    gdk_test_simulate_key(w, -1, -1, GDK_KEY_Escape, modifiers, GDK_KEY_RELEASE);
    return G_SOURCE_REMOVE;
}

// Escape answers an alert's cancel button with Shift or Control held as well as plain.
TEST_F(DialogsRealInputTest, EscapeWithModifiersAnswersTheAlertsCancelButton)
{
    EnableModalScripting(false);
    AlertStdAlertParamRec param{false, false, nullptr, kAlertDefaultOKText, kAlertDefaultCancelText,
                                kAlertDefaultOtherText, 1, 2, 0};
    for (GdkModifierType modifiers : {GdkModifierType(0), GDK_SHIFT_MASK, GDK_CONTROL_MASK}) {
        SCOPED_TRACE(modifiers);
        const guint typing = g_timeout_add(200, EscapeIntoTheAlert, GINT_TO_POINTER(modifiers));
        // Left up by the keys, the alert is answered with the other button after a while.
        const guint fallback = g_timeout_add(3000, PressResponse, GINT_TO_POINTER(3));
        SInt16 hit = 0;
        StandardAlert(kAlertCautionAlert, reinterpret_cast<ConstStr255Param>("\004Save"), nullptr, &param, &hit);
        for (guint source : {fallback, typing})
            if (g_main_context_find_source_by_id(nullptr, source)) g_source_remove(source);
        EXPECT_EQ(hit, 2);
    }
}

// Closes the shown message dialog or colour chooser as the window manager's close button
// does (a delete event), once it shows.
gboolean CloseLikeTheWindowManager(gpointer)
{
    GList* windows = gtk_window_list_toplevels();
    for (GList* l = windows; l; l = l->next)
        if ((GTK_IS_MESSAGE_DIALOG(l->data) || GTK_IS_COLOR_CHOOSER_DIALOG(l->data)) &&
            gtk_widget_get_visible(GTK_WIDGET(l->data))) {
            gtk_window_close(GTK_WINDOW(l->data));
            g_list_free(windows);
            return G_SOURCE_REMOVE;
        }
    g_list_free(windows);
    return G_SOURCE_CONTINUE;
}

void CountCritical(const gchar*, GLogLevelFlags, const gchar*, gpointer count) { ++*static_cast<int*>(count); }

// The window manager's close answers an alert as its cancel button (or its only button) and
// a colour chooser as Cancel; each dialog is destroyed once, by its owner (GTK's own destroy after the close
// left the owner destroying a freed widget).
TEST_F(DialogsDisplayTest, AWindowManagerCloseAnswersCancelAndDestroysTheDialogOnce)
{
    EnableModalScripting(false);
    int criticals = 0;
    const guint handler = g_log_set_handler("Gtk", G_LOG_LEVEL_CRITICAL, CountCritical, &criticals);
    AlertStdAlertParamRec param{false, false, nullptr, kAlertDefaultOKText, kAlertDefaultCancelText,
                                kAlertDefaultOtherText, 1, 2, 0};
    g_timeout_add(50, CloseLikeTheWindowManager, nullptr);
    SInt16 hit = 0;
    StandardAlert(kAlertCautionAlert, reinterpret_cast<ConstStr255Param>("\004Save"), nullptr, &param, &hit);
    EXPECT_EQ(hit, 2);
    // An alert whose one button is all it offers takes the close as that button.
    g_timeout_add(50, CloseLikeTheWindowManager, nullptr);
    // A close that answered nothing would leave the alert up: another answer ends it.
    const guint fallback = g_timeout_add(3000, PressResponse, GINT_TO_POINTER(3));
    hit = 0;
    StandardAlert(kAlertNoteAlert, reinterpret_cast<ConstStr255Param>("\004Done"), nullptr, nullptr, &hit);
    if (g_main_context_find_source_by_id(nullptr, fallback)) g_source_remove(fallback);
    EXPECT_EQ(hit, 1);
    g_timeout_add(50, CloseLikeTheWindowManager, nullptr);
    const RGBColor start{65535, 0, 0};
    RGBColor out{};
    EXPECT_FALSE(GetColor(Point{10, 10}, nullptr, &start, &out));
    EXPECT_EQ(out.red, 65535);
    g_log_remove_handler("Gtk", handler);
    EXPECT_EQ(criticals, 0);
}


WindowRef gClosedByTheWindowManager = nullptr;

// Closes the given window as the window manager's close button does, once it shows.
gboolean CloseThisWindowLikeTheWindowManager(gpointer)
{
    GtkWidget* widget = GetWindowGtkWindow(gClosedByTheWindowManager);
    if (!widget || !gtk_widget_get_mapped(widget)) return G_SOURCE_CONTINUE;
    gtk_window_close(GTK_WINDOW(widget));
    return G_SOURCE_REMOVE;
}

// A dialog run by ModalDialog takes the window manager's close as its cancel item, as an
// alert does, and keeps its window: the caller disposes of the dialog afterwards. A dialog
// without a cancel item has nothing the close could mean and stays open.
TEST_F(DialogsDisplayTest, AWindowManagerCloseAnswersAModalDialogsCancelItem)
{
    EnableModalScripting(false);
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    gClosedByTheWindowManager = GetDialogWindow(d);
    const guint source = g_timeout_add(50, CloseThisWindowLikeTheWindowManager, nullptr);
    g_nullsLeft = 300;
    DialogItemIndex item = 0;
    ModalDialog(GiveUpAfterAWhile, &item);
    if (g_main_context_find_source_by_id(nullptr, source)) g_source_remove(source);
    EXPECT_EQ(item, 2);
    EXPECT_TRUE(IsValidWindowPtr(GetDialogWindow(d)));
    EXPECT_TRUE(gtk_window_get_deletable(GTK_WINDOW(GetWindowGtkWindow(GetDialogWindow(d)))));

    SetDialogCancelItem(d, 0);
    EXPECT_FALSE(gtk_window_get_deletable(GTK_WINDOW(GetWindowGtkWindow(GetDialogWindow(d)))));
    const guint again = g_timeout_add(50, CloseThisWindowLikeTheWindowManager, nullptr);
    g_nullsLeft = 90;
    item = 0;
    ModalDialog(GiveUpAfterAWhile, &item);
    if (g_main_context_find_source_by_id(nullptr, again)) g_source_remove(again);
    EXPECT_EQ(item, -1);
    EXPECT_TRUE(IsValidWindowPtr(GetDialogWindow(d)));
    EXPECT_TRUE(Shown(GetDialogWindow(d)));
}

// A dialog no ModalDialog runs takes the close as a click on its cancel item, which its
// owner's DialogSelect answers as it answers the button.
TEST_F(DialogsDisplayTest, AWindowManagerCloseOnADialogNoModalDialogRunsClicksItsCancelItem)
{
    EnableModalScripting(false);
    DialogRef d = Make(9001);
    ASSERT_NE(d, nullptr);
    ShowWindow(GetDialogWindow(d));
    gClosedByTheWindowManager = GetDialogWindow(d);
    const guint source = g_timeout_add(50, CloseThisWindowLikeTheWindowManager, nullptr);
    DialogItemIndex item = 0;
    for (int turn = 0; turn < 300 && item == 0; ++turn) {
        EventRecord e{};
        if (!WaitNextEvent(mDownMask, &e, 1, nullptr)) continue;
        DialogRef hit = nullptr;
        if (!DialogSelect(&e, &hit, &item) || hit != d) item = 0;
    }
    if (g_main_context_find_source_by_id(nullptr, source)) g_source_remove(source);
    EXPECT_EQ(item, 2);
    EXPECT_TRUE(Shown(GetDialogWindow(d)));
}

// A tool window built as a dialog, with a close box and no cancel item (the data
// manipulator), takes the window manager's close as a click in its close box, which its
// owner closes as it does on its Close command; the close did nothing there. The window
// stays until its owner closes it.
TEST_F(DialogsDisplayTest, AWindowManagerCloseOnADialogWithACloseBoxIsAClickInThatBox)
{
    EnableModalScripting(false);
    DialogRef d = Make(9003);
    ASSERT_NE(d, nullptr);
    WindowRef window = GetDialogWindow(d);
    WindowAttributes attributes = 0;
    GetWindowAttributes(window, &attributes);
    EXPECT_TRUE(attributes & kWindowCloseBoxAttribute);
    ShowWindow(window);
    EXPECT_TRUE(gtk_window_get_deletable(GTK_WINDOW(GetWindowGtkWindow(window))));
    gClosedByTheWindowManager = window;
    const guint source = g_timeout_add(50, CloseThisWindowLikeTheWindowManager, nullptr);
    WindowPartCode part = inDesk;
    WindowRef pressed = nullptr;
    for (int turn = 0; turn < 300 && part != inGoAway; ++turn) {
        EventRecord e{};
        if (WaitNextEvent(mDownMask, &e, 1, nullptr)) part = FindWindowOfPress(e, &pressed);
    }
    if (g_main_context_find_source_by_id(nullptr, source)) g_source_remove(source);
    EXPECT_EQ(part, inGoAway);
    EXPECT_EQ(pressed, window);
    EXPECT_TRUE(Shown(window));
}

// Closes the front window as the window manager's close button does, once it shows.
gboolean CloseTheFrontWindowLikeTheWindowManager(gpointer)
{
    GtkWidget* widget = FrontWindow() ? GetWindowGtkWindow(FrontWindow()) : nullptr;
    if (!widget || !gtk_widget_get_mapped(widget)) return G_SOURCE_CONTINUE;
    gtk_window_close(GTK_WINDOW(widget));
    return G_SOURCE_REMOVE;
}

// An alert made from its record whose one button is all it offers takes the close as that
// button, and its window offers the close.
TEST_F(DialogsDisplayTest, AWindowManagerCloseAnswersAnAlertsOnlyButton)
{
    EnableModalScripting(false);
    const guint source = g_timeout_add(50, CloseTheFrontWindowLikeTheWindowManager, nullptr);
    g_nullsLeft = 300;
    EXPECT_EQ(StopAlert(9101, GiveUpAfterAWhile), 1);
    if (g_main_context_find_source_by_id(nullptr, source)) g_source_remove(source);
}

} // namespace

// Presses Return through the X server once the shown message dialog is on the screen, as a
// user answers an alert from the keyboard.
gboolean ReturnIntoTheShownAlert(gpointer)
{
    GtkWidget* dialog = ShownMessageDialog();
    if (!dialog || !xtestpointer::ShownOnTheServer(dialog)) return G_SOURCE_CONTINUE;
    xtestpointer::Key(GDK_KEY_Return, true);
    xtestpointer::Key(GDK_KEY_Return, false);
    return G_SOURCE_REMOVE;
}

bool HasTheToplevelFocus(void* w)
{
    GtkWidget* gw = GetWindowGtkWindow(static_cast<WindowRef>(w));
    return gw && gtk_window_has_toplevel_focus(GTK_WINDOW(gw));
}

bool FourthItemWasTypedInto(void* d)
{
    return ItemText(static_cast<DialogRef>(d), 4) != "abc";
}

// The keys stay in the focused field when the user clicks a button, a check box or a radio
// button, which never hold the keyboard: so the field given the focus again after an alert
// refused its text (OK clicked, the alert answered with Return) gets what is typed next,
// with a window manager and without one. (Clicked buttons took the toolkit's focus unseen,
// and the typed keys went to the button.)
TEST_F(DialogsRealInputTest, TheKeysStayWithTheFocusedFieldAfterAClickedButtonAndAnAlert)
{
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
    for (DialogItemIndex clicked : {1, 3, 7}) {
        SCOPED_TRACE(clicked);
        DialogRef d = Make(9001);
        ASSERT_NE(d, nullptr);
        EnableModalScripting(false);
        WindowRef w = GetDialogWindow(d);
        SelectWindow(w);
        ASSERT_TRUE(PumpUntil(Shown, w, 3000));
        PumpFor(200);
        SelectDialogItemText(d, 4, 0, 32767);
        Rect content{}, box{};
        GetWindowBounds(w, kWindowContentRgn, &content);
        GetDialogItem(d, clicked, nullptr, nullptr, &box);
        DialogItemIndex item = -1;
        for (int attempt = 0; attempt < 5 && item == -1; ++attempt) {
            xtestpointer::MoveTo(content.left + (box.left + box.right) / 2, content.top + (box.top + box.bottom) / 2);
            xtestpointer::Button(1, true);
            xtestpointer::Button(1, false);
            g_nullsLeft = 300;
            ModalDialog(GiveUpAfterAWhile, &item);
        }
        ASSERT_EQ(item, clicked);
        if (clicked == 1) {
            // OK refused: an alert says why, and the dialog puts the focus in the field.
            const guint typing = g_timeout_add(100, ReturnIntoTheShownAlert, nullptr);
            const guint fallback = g_timeout_add(5000, PressResponse, GINT_TO_POINTER(2));
            SInt16 hit = 0;
            StandardAlert(kAlertStopAlert, reinterpret_cast<ConstStr255Param>("\007Refused"), nullptr, nullptr, &hit);
            for (guint source : {fallback, typing})
                if (g_main_context_find_source_by_id(nullptr, source)) g_source_remove(source);
            ASSERT_EQ(hit, 1);
            EXPECT_TRUE(IsWindowActive(w));
            EXPECT_EQ(SetKeyboardFocus(w, ItemControl(d, 4), kControlFocusNextPart), noErr);
            // The window manager gives the focus back to the dialog, which takes the keys.
            ASSERT_TRUE(PumpUntil(HasTheToplevelFocus, w, 3000));
        }
        xtestpointer::Key(GDK_KEY_q, true);
        xtestpointer::Key(GDK_KEY_q, false);
        PumpUntil(FourthItemWasTypedInto, d, 2000);
        EXPECT_EQ(ItemText(d, 4), "q");
        EXPECT_EQ(ItemText(d, 8), "classic");
        DisposeDialog(d);
        made_.clear();
    }
}

// A press on a window behind a dialog (the second press of the double-click whose first
// opened it) focuses that window under a window manager, and the application's handling of
// the press selects it; the dialog in front keeps or takes back the focus either way, so
// what is typed next goes into its field, not to a window that takes no keys meanwhile.
TEST_F(DialogsRealInputTest, TheDialogInFrontKeepsTheKeysWhenAWindowBehindItIsClicked)
{
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
    Rect frame{560, 100, 760, 600};
    WindowRef document = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &frame, &document), noErr);
    ShowWindow(document);
    SelectWindow(document);
    ASSERT_TRUE(PumpUntil(Shown, document, 3000));
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "pressed and selected" : "pressed");
        DialogRef d = Make(9001);
        ASSERT_NE(d, nullptr);
        EnableModalScripting(false);
        WindowRef w = GetDialogWindow(d);
        SelectWindow(w);
        ASSERT_TRUE(PumpUntil(Shown, w, 3000));
        ASSERT_TRUE(PumpUntil(HasTheToplevelFocus, w, 3000));
        SelectDialogItemText(d, 4, 0, 32767);
        Rect content{}, dialogFrame{};
        GetWindowBounds(document, kWindowContentRgn, &content);
        GetWindowBounds(w, kWindowStructureRgn, &dialogFrame);
        ASSERT_GT(content.bottom, dialogFrame.bottom + 40) << "the dialog covers the window behind it";
        PumpFor(700);  // a hand's pace: no echo of the focus changes that came with the showing
        xtestpointer::MoveTo((content.left + content.right) / 2, content.bottom - 20);
        xtestpointer::Button(1, true);
        xtestpointer::Button(1, false);
        PumpFor(100);
        if (selected) SelectWindow(document);
        PumpFor(300);
        ASSERT_TRUE(PumpUntil(HasTheToplevelFocus, w, 3000)) << "the window behind the dialog kept the keys";
        EXPECT_EQ(FrontNonFloatingWindow(), w);
        xtestpointer::Key(GDK_KEY_q, true);
        xtestpointer::Key(GDK_KEY_q, false);
        PumpUntil(FourthItemWasTypedInto, d, 2000);
        EXPECT_EQ(ItemText(d, 4), "q");
        DisposeDialog(d);
        made_.clear();
        PumpFor(300);
    }
    DisposeWindow(document);
}
