// Start-up of the platform layer.
#include "platform/events/PlatformInit.h"

#include "platform/core/System.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/windows/Windows.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// GTK's emoji chooser (Control-period or Control-semicolon in a text field, or Insert Emoji in
// the field's menu) loses the keyword list of each emoji its search passes over, kilobytes a
// search, for as long as the program runs. The program's text fields and those of the
// toolkit's dialogs (file names, print settings) take no emoji: each field is marked so as it
// is realised, before it can take a key or show its menu, which keeps the chooser shut and
// its item off the menu.
void MarkNoEmoji(GObject* object)
{
    if (GTK_IS_ENTRY(object)) {
        GtkEntry* entry = GTK_ENTRY(object);
        const unsigned hints = gtk_entry_get_input_hints(entry);
        if (!(hints & GTK_INPUT_HINT_NO_EMOJI))
            gtk_entry_set_input_hints(entry, static_cast<GtkInputHints>(hints | GTK_INPUT_HINT_NO_EMOJI));
    } else if (GTK_IS_TEXT_VIEW(object)) {
        GtkTextView* view = GTK_TEXT_VIEW(object);
        const unsigned hints = gtk_text_view_get_input_hints(view);
        if (!(hints & GTK_INPUT_HINT_NO_EMOJI))
            gtk_text_view_set_input_hints(view, static_cast<GtkInputHints>(hints | GTK_INPUT_HINT_NO_EMOJI));
    }
}

gboolean OnRealised(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (count > 0 && G_VALUE_HOLDS_OBJECT(&values[0])) MarkNoEmoji(static_cast<GObject*>(g_value_get_object(&values[0])));
    return TRUE;  // for every field realised from now on
}

}  // namespace

int PlatformInitialise(int* argc, char*** argv)
{
    static bool done = false;
    static int has = 0;
    // A later call answers as the first did and gives the display back to a caller that
    // had switched it off (the test programs run each case headless unless it asks).
    if (done) {
        PlatformSetHasDisplay(has);
        return has;
    }
    done = true;
    // The layer places windows at global points, restacks them and grabs the pointer,
    // which only the X11 backend allows (XWayland under Wayland).
    gdk_set_allowed_backends("x11");
    const char* display = std::getenv("DISPLAY");
    if (display && *display) has = gtk_init_check(argc, argv) ? 1 : 0;
    if (has) g_signal_add_emission_hook(g_signal_lookup("realize", GTK_TYPE_WIDGET), 0, OnRealised, nullptr, nullptr);
    PlatformSetHasDisplay(has);
    PlatformInitialiseWindows();
    return has;
}

namespace {

void (*gEndSignalHandler)() = nullptr;

gboolean OnQuitSignal(gpointer signalName)
{
    // Said on the way out, so that a session that ends unasked for tells why.
    std::fprintf(stderr, "Quorel: ending on %s\n", static_cast<const char*>(signalName));
    if (gEndSignalHandler)
        gEndSignalHandler();
    else
        PostAppleEventToSelf(kCoreEventClass, kAEQuitApplication, {});
    return G_SOURCE_CONTINUE;
}

}  // namespace

void PostQuitEventOnSignal()
{
    // GLib turns the signal into a source of the main context: the handler itself does
    // nothing that is unsafe in a signal.
    static bool installed = false;
    if (installed) return;
    installed = true;
    g_unix_signal_add(SIGINT, OnQuitSignal, const_cast<char*>("SIGINT"));
    g_unix_signal_add(SIGTERM, OnQuitSignal, const_cast<char*>("SIGTERM"));
}

void SetEndSignalHandler(void (*handler)())
{
    gEndSignalHandler = handler;
}
