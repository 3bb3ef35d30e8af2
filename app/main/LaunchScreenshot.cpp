// The screenshot of a launch: watched on an event-loop timer, so it is taken from inside
// the running loop, after start-up and after the launch's open event has been handled.
#include "app/main/LaunchScreenshot.h"

#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/System.h"
#include "platform/events/Events.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/events/Timers.h"
#include "platform/files/Files.h"
#include "platform/menus/MenuRenderer.h"
#include "platform/windows/Windows.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <string>

namespace {

constexpr double kWatchInterval = 0.05;       // seconds between looks
constexpr int kSettledLooks = 20;             // looks in a row with nothing left to draw (a second:
                                              // a loaded machine may still deliver a resize)
constexpr int kMaximumLooks = 1200;           // one minute
constexpr int kDocumentLooks = 200;           // ten seconds for an asked-for document window

std::string ThePath;
EventLoopTimerRef TheTimer = nullptr;
int TheSettledLooks = 0;
int TheLooks = 0;
bool TheFailure = false;
bool TheDocumentAwaited = false;

// The window the picture waits for: the front document window, else the menu-bar window.
WindowRef FirstWindow()
{
    WindowRef front = FrontNonFloatingWindow();
    BaseWindow* object = nullptr;
    if (front && TheGlobalApplicationClass && TheApplicationMenus()->GetObjectFromWindow(front, &object))
        return front;
    return MenuRendererHostWindow();
}

bool Drawn(WindowRef window)
{
    if (!window || !IsWindowVisible(window)) return false;
    // A document window draws through its update events; the menu-bar window holds only
    // the bar, which GTK draws itself.
    if (window != MenuRendererHostWindow() && WindowHasPendingUpdate(window)) return false;
    GtkWidget* widget = GetWindowGtkWindow(window);
    if (!widget || !gtk_widget_get_mapped(widget)) return false;
    GdkWindow* gdkWindow = gtk_widget_get_window(widget);
    return gdkWindow && gdk_window_is_viewable(gdkWindow);
}

bool Settled()
{
    EventRecord pending;
    // The launch's open event, and any other, has been handled.
    if (EventAvail(everyEvent, &pending)) return false;
    if (PlatformNextWindowNeedingUpdate()) return false;
    // On a loaded machine the loop can fall idle before the asked-for document's window
    // exists; it is waited for a while, and a launch that opened none (an alert, say) is
    // pictured as it stands.
    WindowRef first = FirstWindow();
    if (TheDocumentAwaited && first == MenuRendererHostWindow() && TheLooks < kDocumentLooks) return false;
    return Drawn(first);
}

void Finish()
{
    if (TheTimer) RemoveEventLoopTimer(TheTimer);
    TheTimer = nullptr;
    PostAppleEventToSelf(kCoreEventClass, kAEQuitApplication, {});
}

void Watch(EventLoopTimerRef, void*)
{
    if (!TheTimer) return;
    ++TheLooks;
    if (Settled()) {
        // Let the window system take what was drawn before the picture is made.
        gdk_display_flush(gdk_display_get_default());
        gdk_display_sync(gdk_display_get_default());
        if (++TheSettledLooks < kSettledLooks) return;
        if (!SaveScreenToPNG(ThePath.c_str())) {
            TheFailure = true;
            std::fprintf(stderr, "quorel: the screenshot %s could not be written\n", ThePath.c_str());
            SendCharMessage("Screenshot could not be written:", ThePath.c_str());
        }
        Finish();
        return;
    }
    TheSettledLooks = 0;
    if (TheLooks >= kMaximumLooks) {
        TheFailure = true;
        std::fprintf(stderr, "quorel: no window was drawn for the screenshot\n");
        SendCharMessage("Screenshot: no window was drawn");
        Finish();
    }
}

}  // namespace

int SaveScreenToPNG(const char* path)
{
    if (!path || !*path || !PlatformHasDisplay()) return 0;
    GdkWindow* root = gdk_get_default_root_window();
    if (!root) return 0;
    int width = gdk_window_get_width(root);
    int height = gdk_window_get_height(root);
    if (width <= 0 || height <= 0) return 0;
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(root, 0, 0, width, height);
    if (!pixels) return 0;
    gchar* png = nullptr;
    gsize length = 0;
    const bool encoded = gdk_pixbuf_save_to_buffer(pixels, &png, &length, "png", nullptr, nullptr);
    g_object_unref(pixels);
    // Written as every save of ours is: a temporary file beside it, renamed into place.
    const bool written = encoded && SafeReplaceFile(path, [&](int refNum) {
                                        long count = static_cast<long>(length);
                                        return FSWrite(refNum, &count, png) == noErr ? 1 : 0;
                                    }) == noErr;
    g_free(png);
    return written ? 1 : 0;
}

void ArmLaunchScreenshot(const char* path, bool documentAsked)
{
    ThePath = path ? path : "";
    TheDocumentAwaited = documentAsked;
    TheSettledLooks = 0;
    TheLooks = 0;
    TheFailure = false;
    if (TheTimer) RemoveEventLoopTimer(TheTimer);
    TheTimer = nullptr;
    static EventLoopTimerUPP routine = NewEventLoopTimerUPP(Watch);
    if (InstallEventLoopTimer(GetMainEventLoop(), kWatchInterval, kWatchInterval, routine, nullptr, &TheTimer) !=
        noErr) {
        TheFailure = true;
        TheTimer = nullptr;
        SendCharMessage("Screenshot: could not install its timer");
        PostAppleEventToSelf(kCoreEventClass, kAEQuitApplication, {});
    }
}

bool LaunchScreenshotFailed()
{
    return TheFailure;
}
