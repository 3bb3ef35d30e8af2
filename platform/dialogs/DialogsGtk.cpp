// The GTK side of dialogs and alerts: the keys a dialog must see while a widget has the
// focus, the alert icon, and the message dialog of standard alerts. Every entry point does
// nothing without a display.
#include "platform/dialogs/DialogRecord.h"

#include "platform/core/System.h"
#include "platform/events/KeyMap.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>

using namespace dialogs_internal;

namespace {

// While ModalDialog runs, a key typed into an edit item is a hit of that item, as the
// callers' loops expect; GTK puts the key into the field before the hit is taken.
void TypedIntoItem(WindowRef window, GtkWidget* gtkWindow, const GdkEventKey* ev)
{
    OpaqueDialogPtr* d = Live(GetDialogFromWindow(window));
    if (!d || d->modalDepth == 0 || (ev->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK))) return;
    if (ev->is_modifier) return;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(gtkWindow));
    if (!focus || !(GTK_IS_EDITABLE(focus) || GTK_IS_TEXT_VIEW(focus))) return;
    gunichar ch = gdk_keyval_to_unicode(ev->keyval);
    bool edits = (ch >= 0x20 && ch != 0x7F) || ev->keyval == GDK_KEY_BackSpace || ev->keyval == GDK_KEY_Delete;
    if (!edits) return;
    ControlRef control = nullptr;
    if (GetKeyboardFocus(window, &control) != noErr || !control) return;
    DialogItemIndex item = ItemOfControlIn(d, control);
    if (item > 0 && !(d->items[item - 1].type & kItemDisableBit)) PostItemHit(d, item);
}

// Return, Enter and Escape go to the event queue even while an edit field has the focus,
// so the default and cancel items answer them; a multi-line text view keeps Return.
gboolean OnDialogKey(GtkWidget* widget, GdkEventKey* ev, gpointer data)
{
    auto* window = static_cast<WindowRef>(data);
    if (!IsValidWindowPtr(window) || !GetDialogFromWindow(window)) return FALSE;
    uint8_t charCode = 0;
    uint32_t keyCode = 0;
    switch (ev->keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_ISO_Enter:
        charCode = kReturnCharCode;
        keyCode = kVK_Return;
        break;
    case GDK_KEY_KP_Enter:
        charCode = kEnterCharCode;
        keyCode = kVK_ANSI_KeypadEnter;
        break;
    case GDK_KEY_Escape:
        charCode = kEscapeCharCode;
        keyCode = kVK_Escape;
        break;
    default:
        TypedIntoItem(window, widget, ev);
        return FALSE;
    }
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(widget));
    if (charCode == kReturnCharCode && focus && GTK_IS_TEXT_VIEW(focus)) return FALSE;
    // The field of a list cell being edited keeps Return and Enter, which end its edit and
    // hand in the text; as the default item's key they would close the dialog over it.
    if (charCode != kEscapeCharCode && focus && GTK_IS_ENTRY(focus) && gtk_widget_get_ancestor(focus, GTK_TYPE_TREE_VIEW))
        return FALSE;
    EventRecord e{};
    e.what = keyDown;
    e.message = static_cast<uintptr_t>(charCode) | (static_cast<uintptr_t>(keyCode & 0xFF) << 8);
    e.window = window;
    e.virtualKey = keyCode;
    e.modifiers = ClassicModifiersFromGdkState(ev->state);
    e.where = CurrentMouseState();
    PostEventRecord(e);
    return TRUE;
}

// The cancel button, or the only button of an alert that offers one (the close can mean
// nothing else); 0 for none.
DialogItemIndex ButtonTheCloseStandsFor(const StandardAlertContent& a)
{
    if (a.cancelButton > 0) return a.cancelButton;
    DialogItemIndex only = 0;
    for (DialogItemIndex n = 1; n <= 3; ++n) {
        if (a.buttons[n].empty()) continue;
        if (only) return 0;
        only = n;
    }
    return only;
}

void OnMessageResponse(GtkDialog*, gint response, gpointer data)
{
    OpaqueDialogPtr* d = Live(static_cast<DialogRef>(data));
    if (!d || d->alert.response) return;
    if (response >= 1 && response <= 3) {
        d->alert.response = static_cast<DialogItemIndex>(response);
    } else if (DialogItemIndex item = ButtonTheCloseStandsFor(d->alert)) {
        // Escape, or the window closed: the cancel button, when there is one.
        d->alert.response = item;
    }
}

// A close from the window manager comes as the dialog's close response (taken above), and
// GTK would then destroy the dialog itself: it stays until its answer is taken and is
// destroyed there, once. (Destroyed here first, the later destroy met a freed widget, and
// an alert without a cancel button waited for an answer with no window left to give it.)
gboolean KeepTheDialogUntilItsAnswerIsTaken(GtkWidget*, GdkEvent*, gpointer) { return TRUE; }

} // namespace

namespace dialogs_internal {

void GtkInstallDialogKeys(OpaqueDialogPtr* d)
{
    GtkWidget* gtkWindow = d->window ? GetWindowGtkWindow(d->window) : nullptr;
    if (gtkWindow) g_signal_connect(gtkWindow, "key-press-event", G_CALLBACK(OnDialogKey), d->window);
}

void GtkSetModal(OpaqueDialogPtr* d, bool modal)
{
    GtkWidget* gtkWindow = d->window ? GetWindowGtkWindow(d->window) : nullptr;
    if (gtkWindow) gtk_window_set_modal(GTK_WINDOW(gtkWindow), modal);
}

void GtkAddAlertIcon(OpaqueDialogPtr* d, int alertKind)
{
    GtkWidget* layer = d->window ? GetWindowControlLayer(d->window) : nullptr;
    if (!layer || !GTK_IS_FIXED(layer)) return;
    const char* name = alertKind == kAlertNoteAlert      ? "dialog-information"
                       : alertKind == kAlertCautionAlert ? "dialog-warning"
                                                         : "dialog-error";
    GtkWidget* image = gtk_image_new_from_icon_name(name, GTK_ICON_SIZE_DIALOG);
    gtk_fixed_put(GTK_FIXED(layer), image, 20, 10);
    gtk_widget_show(image);
}

bool GtkCreateMessageDialog(OpaqueDialogPtr* d)
{
    if (!PlatformHasDisplay()) return false;
    StandardAlertContent& a = d->alert;
    GtkMessageType type = a.type == kAlertNoteAlert      ? GTK_MESSAGE_INFO
                          : a.type == kAlertCautionAlert ? GTK_MESSAGE_WARNING
                          : a.type == kAlertStopAlert    ? GTK_MESSAGE_ERROR
                                                         : GTK_MESSAGE_OTHER;
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s", a.message.c_str());
    if (!dialog) return false;
    if (!a.explanation.empty())
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", a.explanation.c_str());
    // The texts wrap between words, and inside a word longer than a line (a long file name
    // or path): broken between words only, such a word made the alert as wide as itself,
    // wider than the screen, with the rest of the text and the buttons beyond its edge.
    GList* texts = gtk_container_get_children(
        GTK_CONTAINER(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog))));
    for (GList* l = texts; l; l = l->next)
        if (GTK_IS_LABEL(l->data)) gtk_label_set_line_wrap_mode(GTK_LABEL(l->data), PANGO_WRAP_WORD_CHAR);
    g_list_free(texts);
    // The other button at the far left, then cancel, then the default button at the right.
    for (int n : {3, 2, 1})
        if (!a.buttons[n].empty()) gtk_dialog_add_button(GTK_DIALOG(dialog), a.buttons[n].c_str(), n);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), a.defaultButton);
    g_signal_connect(dialog, "response", G_CALLBACK(OnMessageResponse), d);
    g_signal_connect(dialog, "delete-event", G_CALLBACK(KeepTheDialogUntilItsAnswerIsTaken), nullptr);
    // The window manager's close is the cancel button's answer (or the only button's); with
    // neither it would answer nothing, so it is not offered.
    gtk_window_set_deletable(GTK_WINDOW(dialog), ButtonTheCloseStandsFor(a) > 0);
    CloseOnEscapeWithAnyModifiers(dialog);
    a.gtkDialog = dialog;
    d->window = RegisterForeignWindow(dialog);
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    // The floating palettes are kept above the document windows: a question comes above
    // them too, or a palette would cover its buttons and nothing could answer it.
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    gtk_widget_show_all(dialog);
    return true;
}

void GtkDestroyMessageDialog(OpaqueDialogPtr* d)
{
    if (!d->alert.gtkDialog) return;
    if (d->window) UnregisterForeignWindow(d->window);
    d->window = nullptr;
    gtk_widget_destroy(d->alert.gtkDialog);
    d->alert.gtkDialog = nullptr;
}

} // namespace dialogs_internal
