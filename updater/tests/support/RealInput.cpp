/*
 * Sends made-up pointer and key events through the X server, so that they reach the GTK windows
 * the way a device's do. A click starts from a widget: its centre is turned into a screen point,
 * the pointer goes there, then the button is pressed and released. Text goes key by key through
 * the server's keymap. Each of these steps ends in XSync, so the server has taken the events
 * before the call returns.
 */
#include "updater/tests/support/RealInput.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

namespace updatertest {

namespace {
Display* XDisplayOf(void* display)
{
    return static_cast<Display*>(display);
}
} // namespace

RealInput::RealInput() : display_(XOpenDisplay(nullptr))
{
    int event = 0, error = 0, major = 0, minor = 0;
    // Without XTEST the connection is closed at once and display_ goes back to null, so the one
    // pointer answers for both conditions.
    if (display_ && !XTestQueryExtension(XDisplayOf(display_), &event, &error, &major, &minor)) {
        XCloseDisplay(XDisplayOf(display_));
        display_ = nullptr;
    }
}

RealInput::~RealInput()
{
    if (display_) XCloseDisplay(XDisplayOf(display_));
}

bool WidgetScreenCentre(GtkWidget* widget, int* x, int* y)
{
    GtkWidget* top = widget ? gtk_widget_get_toplevel(widget) : nullptr;
    GdkWindow* window = top ? gtk_widget_get_window(top) : nullptr;
    if (!window || !gtk_widget_get_mapped(widget)) return false;
    // The centre in the toplevel's coordinates plus that window's origin on the screen: a 100 by
    // 40 button at (200, 300) in a window at (50, 60) gives (300, 380).
    int inTopX = 0, inTopY = 0;
    if (!gtk_widget_translate_coordinates(widget, top, gtk_widget_get_allocated_width(widget) / 2,
                                          gtk_widget_get_allocated_height(widget) / 2, &inTopX, &inTopY))
        return false;
    int originX = 0, originY = 0;
    gdk_window_get_origin(window, &originX, &originY);
    *x = originX + inTopX;
    *y = originY + inTopY;
    return true;
}

void RealInput::MoveTo(int x, int y)
{
    XTestFakeMotionEvent(XDisplayOf(display_), -1, x, y, CurrentTime);
    XSync(XDisplayOf(display_), False);
}

bool RealInput::MoveOver(GtkWidget* widget)
{
    int x = 0, y = 0;
    if (!display_ || !WidgetScreenCentre(widget, &x, &y)) return false;
    MoveTo(x, y);
    return true;
}

bool RealInput::Click(GtkWidget* widget)
{
    if (!MoveOver(widget)) return false;
    Display* d = XDisplayOf(display_);
    // XSync waits for the server, not for the program under test; the pauses give that program
    // time to handle the move and the press.
    usleep(30000);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XSync(d, False);
    usleep(30000);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    return true;
}

void RealInput::Key(unsigned long symbol)
{
    Display* d = XDisplayOf(display_);
    const KeyCode code = XKeysymToKeycode(d, symbol);
    if (!code) return;
    // A symbol missing from the key's unshifted level is sent with Shift: on a US keymap "A" finds
    // the key whose first level is "a".
    const bool shifted = XkbKeycodeToKeysym(d, code, 0, 0) != symbol;
    const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
    if (shifted) XTestFakeKeyEvent(d, shift, True, CurrentTime);
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(d, shift, False, CurrentTime);
    XSync(d, False);
    usleep(10000);
}

void RealInput::Type(const std::string& text)
{
    if (!display_) return;
    for (char c : text) Key(static_cast<unsigned char>(c));   // an ASCII character's keysym is its code
}

void RealInput::Return()
{
    if (display_) Key(XK_Return);
}

} // namespace updatertest
