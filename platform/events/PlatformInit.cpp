// Start-up of the platform layer.
#include "platform/events/PlatformInit.h"

#include "platform/core/System.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/windows/Windows.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>
#include <cstdlib>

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
    PlatformSetHasDisplay(has);
    PlatformInitialiseWindows();
    return has;
}

namespace {

void (*gEndSignalHandler)() = nullptr;

gboolean OnQuitSignal(gpointer)
{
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
    g_unix_signal_add(SIGINT, OnQuitSignal, nullptr);
    g_unix_signal_add(SIGTERM, OnQuitSignal, nullptr);
}

void SetEndSignalHandler(void (*handler)())
{
    gEndSignalHandler = handler;
}
