#include "tests/support/XTestPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace {

Display* ServerOf()
{
    GdkDisplay* display = gdk_display_get_default();
    return display && GDK_IS_X11_DISPLAY(display) ? gdk_x11_display_get_xdisplay(display) : nullptr;
}

}  // namespace

namespace xtestpointer {

bool Available()
{
    Display* server = ServerOf();
    int event = 0, error = 0, major = 0, minor = 0;
    return server && XTestQueryExtension(server, &event, &error, &major, &minor);
}

void MoveTo(int h, int v)
{
    if (Display* server = ServerOf()) {
        XTestFakeMotionEvent(server, -1, h, v, CurrentTime);
        XFlush(server);
    }
}

void Button(unsigned button, bool down)
{
    if (Display* server = ServerOf()) {
        XTestFakeButtonEvent(server, button, down ? True : False, CurrentTime);
        XFlush(server);
    }
}

void Key(unsigned long keysym, bool down)
{
    if (Display* server = ServerOf()) {
        const KeyCode code = XKeysymToKeycode(server, static_cast<KeySym>(keysym));
        if (!code) return;
        XTestFakeKeyEvent(server, code, down ? True : False, CurrentTime);
        XFlush(server);
    }
}

bool ShownOnTheServer(GtkWidget* widget)
{
    Display* server = ServerOf();
    GdkWindow* window = widget ? gtk_widget_get_window(gtk_widget_get_toplevel(widget)) : nullptr;
    if (!server || !window || !GDK_IS_X11_WINDOW(window)) return false;
    XWindowAttributes attributes{};
    return XGetWindowAttributes(server, gdk_x11_window_get_xid(window), &attributes) &&
           attributes.map_state == IsViewable;
}

}  // namespace xtestpointer
