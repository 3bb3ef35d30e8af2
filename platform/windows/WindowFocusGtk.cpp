// The focus on a display: which of the window manager's focus changes select a window of
// ours (FocusLedger.h says why most must not), and whether the program has the focus at
// all, which the suspend and resume events report.
//
// The program has the focus while any toplevel of it has: our windows, and the GTK
// dialogs we run (file choosers, the print dialog, alerts), which are not in our list.
// Counting only our own windows took a chooser's focus for another application's: the
// suspend it posted waited in the queue through the chooser's loop and deactivated the
// window the chooser had just opened.
#include "platform/windows/FocusLedger.h"
#include "platform/windows/WindowRecord.h"

#include "platform/core/System.h"
#include "platform/events/Events.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

using namespace windows_internal;

namespace {

FocusLedger& Ledger()
{
    static FocusLedger ledger;
    return ledger;
}

int64_t NowMilliseconds()
{
    return g_get_monotonic_time() / 1000;
}

// ---- the program's focus: suspend and resume --------------------------------------------

bool gSuspended = false;
guint gSuspendCheck = 0;
// Whether any toplevel of ours ever had the focus: until then the program was only being
// started, not left for another one.
bool gEverFocused = false;

#ifdef GDK_WINDOWING_X11
// Whether the server's input focus lies in one of our mapped toplevels. While the window
// manager drags or resizes a window by its frame it holds the keyboard, and the toolkit
// reports every toplevel as unfocused for as long as the grab lasts, though the focus
// never left ours: taking that for another program's focus deactivated the front window,
// which hid the palettes, and the palette being dragged vanished from under the pointer.
bool TheServersFocusIsOurs(GList* toplevels)
{
    GdkDisplay* display = gdk_display_get_default();
    if (!display || !GDK_IS_X11_DISPLAY(display)) return false;
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(x, &focus, &revert);
    if (focus == None || focus == PointerRoot) return false;
    // The toolkit focuses a child of the toplevel: the focus window and its ancestors.
    const ::Window root = DefaultRootWindow(x);
    gdk_x11_display_error_trap_push(display);
    bool ours = false;
    for (int depth = 0; focus && focus != root && !ours && depth < 8; ++depth) {
        for (GList* t = toplevels; t && !ours; t = t->next) {
            GtkWidget* widget = GTK_WIDGET(t->data);
            GdkWindow* window = gtk_widget_get_mapped(widget) ? gtk_widget_get_window(widget) : nullptr;
            ours = window && GDK_IS_X11_WINDOW(window) && gdk_x11_window_get_xid(window) == focus;
        }
        ::Window parent = 0, top = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(x, focus, &top, &parent, &children, &count)) break;
        if (children) XFree(children);
        focus = parent;
    }
    gdk_x11_display_error_trap_pop_ignored(display);
    return ours;
}
#endif

bool AnyToplevelOfOursHasFocus()
{
    GList* toplevels = gtk_window_list_toplevels();
    bool focused = false;
    // A window hidden while it had the focus may never hear that it lost it.
    for (GList* t = toplevels; t && !focused; t = t->next)
        focused = gtk_widget_get_mapped(GTK_WIDGET(t->data)) && gtk_window_has_toplevel_focus(GTK_WINDOW(t->data));
#ifdef GDK_WINDOWING_X11
    if (!focused) focused = TheServersFocusIsOurs(toplevels);
#endif
    g_list_free(toplevels);
    return focused;
}

void ScheduleSuspendCheck();
bool WindowManagerMovesFocus(GtkWidget* widget);

gboolean SuspendCheck(gpointer)
{
    gSuspendCheck = 0;
    // Without a window manager the focus follows the pointer, and no other program can be
    // brought to the front over ours: the program is never in the background.
    bool shouldSuspend = gEverFocused && WindowManagerMovesFocus(nullptr) && !AnyToplevelOfOursHasFocus();
    // A focus that left with a window of ours (a chooser closed, a progress dialog went) is
    // handed back by the window manager, not given to another program: look again later.
    if (shouldSuspend && Ledger().AwaitsAHandBack(NowMilliseconds())) {
        ScheduleSuspendCheck();
        return G_SOURCE_REMOVE;
    }
    if (shouldSuspend == gSuspended) return G_SOURCE_REMOVE;
    gSuspended = shouldSuspend;
    EventRecord e{};
    e.what = osEvt;
    e.message = (static_cast<uintptr_t>(suspendResumeMessage) << 24) | (shouldSuspend ? uintptr_t{0} : uintptr_t{resumeFlag});
    PostEventRecord(e);
    return G_SOURCE_REMOVE;
}

void ScheduleSuspendCheck()
{
    // Focus moving between two of our toplevels passes through "none focused" briefly;
    // only a state that lasts is a suspend or a resume.
    if (gSuspendCheck) g_source_remove(gSuspendCheck);
    gSuspendCheck = g_timeout_add(150, SuspendCheck, nullptr);
}

bool IsProgramToplevel(GObject* object)
{
    return GTK_IS_WINDOW(object) && gtk_window_get_window_type(GTK_WINDOW(object)) == GTK_WINDOW_TOPLEVEL;
}

// The toplevel the window system last focused, until it loses the focus. Only compared,
// never used: it may be gone.
const void* gFocusedToplevel = nullptr;

gboolean ToplevelFocusChanged(GSignalInvocationHint* hint, guint, const GValue* values, gpointer)
{
    GObject* object = G_OBJECT(g_value_get_object(&values[0]));
    if (!IsProgramToplevel(object)) return TRUE;  // stay installed
    if (hint->signal_id == g_signal_lookup("focus-in-event", GTK_TYPE_WIDGET)) {
        gFocusedToplevel = object;
        gEverFocused = true;
    }
    else if (gFocusedToplevel == object)
        gFocusedToplevel = nullptr;
    ScheduleSuspendCheck();
    return TRUE;
}

// A toplevel is unmapped only by the program itself (hidden or destroyed; the window
// manager's minimising is an unmap event, not this signal). When it held the focus, the
// window manager hands the focus to some other window next.
gboolean ToplevelUnmapped(GSignalInvocationHint*, guint, const GValue* values, gpointer)
{
    GObject* object = G_OBJECT(g_value_get_object(&values[0]));
    if (IsProgramToplevel(object) && object == gFocusedToplevel) {
        gFocusedToplevel = nullptr;
        Ledger().FocusedWindowWentAway(NowMilliseconds());
        // It may never say that it lost the focus.
        ScheduleSuspendCheck();
    }
    return TRUE;
}

// Only a window manager moves the focus between our windows by itself (its keyboard
// switch, a click on its frame). With none, the X focus follows the pointer and our own
// raises, so selecting from it would answer our own restacking with more restacking, a
// loop that never settles while the pointer rests over our windows.
bool WindowManagerMovesFocus(GtkWidget* widget)
{
#ifdef GDK_WINDOWING_X11
    GdkScreen* screen = widget ? gtk_widget_get_screen(widget) : gdk_screen_get_default();
    if (GDK_IS_X11_SCREEN(screen))
        return gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_ACTIVE_WINDOW"));
#endif
    (void)widget;
    return true;
}

// Whether the server holds a pointer button down now.
bool APointerButtonIsDown(GtkWidget* widget)
{
    GdkDisplay* display = widget ? gtk_widget_get_display(widget) : gdk_display_get_default();
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    GdkWindow* root = display ? gdk_screen_get_root_window(gdk_display_get_default_screen(display)) : nullptr;
    if (!pointer || !root) return false;
    GdkModifierType mask = GdkModifierType(0);
    gdk_window_get_device_position(root, pointer, nullptr, nullptr, &mask);
    return (mask & (GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK)) != 0;
}

// The window our list has in front, for the window manager to focus instead of the one it
// handed the focus to.
OpaqueWindowPtr* FrontToplevel()
{
    OpaqueWindowPtr* front = Live(FrontNonFloatingWindow());
    return front && front->gtkWindow && gtk_widget_get_visible(front->gtkWindow) ? front : nullptr;
}

}  // namespace

namespace windows_internal {

gboolean GtkFocusIn(GtkWidget* widget, GdkEventFocus*, gpointer data)
{
    auto* w = static_cast<OpaqueWindowPtr*>(data);
    if (!Live(w) || !WindowManagerMovesFocus(widget)) return FALSE;
    FocusLedger::Verdict verdict = Ledger().FocusArrived(w, NowMilliseconds());
    // The focus that comes with a button held down is a click's: the window manager focuses
    // the window pressed on before the press reaches it. A click into a palette's field
    // shortly after another window went away was taken for the hand-back of that window's
    // focus, and the front window took the focus the user had just given the field.
    if (verdict == FocusLedger::kHandsTheFocusBack && APointerButtonIsDown(widget)) verdict = FocusLedger::kUsersChoice;
    switch (verdict) {
    case FocusLedger::kAnswersARequest:
        break;
    case FocusLedger::kHandsTheFocusBack:
        // Our order stands: the window in front gets the focus the window manager gave
        // elsewhere.
        if (OpaqueWindowPtr* front = FrontToplevel(); front && front != w) GtkRaise(front);
        break;
    case FocusLedger::kUsersChoice:
        // While a dialog or an alert is up, the windows behind it are not the user's to
        // choose: the window manager focused one for a press on it (the second press of a
        // double-click whose first opened the dialog), and the typed keys went to a window
        // that takes none while the dialog, in front and active in our order, went grey
        // and got nothing until it was clicked into. The window in front takes the focus
        // back.
        if (IsBehindAModalWindow(w)) {
            if (OpaqueWindowPtr* front = FrontToplevel()) GtkRaise(front);
            break;
        }
        // A click selects through the application's own handling of the press; focus that
        // came another way (the keyboard, the window manager's frame) selects here.
        if (!IsButtonDownState()) WindowManagerFocused(w);
        break;
    }
    return FALSE;
}

void GtkNoteFocusRequest(OpaqueWindowPtr* w)
{
    if (!w->gtkWindow) return;
    // A window that has the focus already gets no answer.
    if (gtk_widget_get_visible(w->gtkWindow) && gtk_window_has_toplevel_focus(GTK_WINDOW(w->gtkWindow))) return;
    Ledger().FocusRequested(w, NowMilliseconds());
}

void GtkWatchFocus()
{
    static bool watching = false;
    if (watching || !PlatformHasDisplay()) return;
    watching = true;
    // Emission hooks see every toplevel, the GTK dialogs that never enter our list too.
    gpointer windowClass = g_type_class_ref(GTK_TYPE_WINDOW);
    for (const char* name : {"focus-in-event", "focus-out-event"})
        g_signal_add_emission_hook(g_signal_lookup(name, GTK_TYPE_WIDGET), 0, ToplevelFocusChanged, nullptr, nullptr);
    g_signal_add_emission_hook(g_signal_lookup("unmap", GTK_TYPE_WIDGET), 0, ToplevelUnmapped, nullptr, nullptr);
    g_type_class_unref(windowClass);
}

void GtkForgetFocus(OpaqueWindowPtr* w)
{
    if (w) {
        Ledger().Forget(w);
        return;
    }
    Ledger().Clear();
    gFocusedToplevel = nullptr;
    gEverFocused = false;
    gSuspended = false;
    if (gSuspendCheck) g_source_remove(gSuspendCheck);
    gSuspendCheck = 0;
}

}  // namespace windows_internal
