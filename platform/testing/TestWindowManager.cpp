#include "platform/testing/TestWindowManager.h"

#include "platform/testing/TestFixtures.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <csignal>
#include <sys/wait.h>

namespace {

// GDK looks for a window manager again at most every 15 seconds; a test waits that long
// at worst for the one it started.
constexpr int kWaitMilliseconds = 20000;

bool WindowManagerServes(void*)
{
#ifdef GDK_WINDOWING_X11
    GdkScreen* screen = gdk_screen_get_default();
    return screen && GDK_IS_X11_SCREEN(screen) &&
           gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_ACTIVE_WINDOW"));
#else
    return false;
#endif
}

} // namespace

TestWindowManager::TestWindowManager()
{
    if (!TestDisplayAvailable()) return;
    if (WindowManagerServes(nullptr)) {
        running_ = true;
        return;
    }
    gchar* argv[] = {const_cast<gchar*>("openbox"), const_cast<gchar*>("--sm-disable"), nullptr};
    if (!g_spawn_async(nullptr, argv, nullptr,
                       static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                                G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL),
                       nullptr, nullptr, &pid_, nullptr)) {
        pid_ = 0;
        return;
    }
    if (!PumpUntil(WindowManagerServes, nullptr, kWaitMilliseconds)) return;
    // It announces itself before it manages windows: ready is when it focuses one it maps.
    GtkWidget* probe = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(probe), 40, 40);
    gtk_widget_show(probe);
    running_ = PumpUntil(
        [](void* window) {
            gtk_window_present(GTK_WINDOW(window));
            PumpFor(20);
            return gtk_window_is_active(GTK_WINDOW(window)) != FALSE;
        },
        probe, kWaitMilliseconds);
    gtk_widget_destroy(probe);
    // What the probe's going left behind (the focus handed back to nothing) is forgotten.
    PumpFor(100);
    ResetPlatformForTest();
}

TestWindowManager::~TestWindowManager()
{
    if (!pid_) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    g_spawn_close_pid(pid_);
    // The window manager's last requests reach us before the next test's windows.
    PumpFor(100);
}
