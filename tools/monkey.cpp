// quorel-monkey: random input for the application on a private X server, driven by
// scripts/monkey. Every window on the server but the root is taken to be the application's
// (the server is its alone). From a seed it sends, through the XTEST extension, clicks
// (left, double, right), drags, keys with and without modifiers, menu commands (a click in
// the top strip of a window, then one in the menu that opens) and window operations (move,
// resize, raise, lower, hide and show again, focus, close through WM_DELETE_WINDOW).
// Every second it pings one window that takes _NET_WM_PING; a ping not answered within the
// hang limit means the application stopped pumping its events.
//   quorel-monkey --seed N --seconds S --pid P [--hang-seconds H]
// Exit status: 0 when the time ran out or the application exited (the script looks at how
// it ended), 2 on a hang, 1 on a usage error or no X server.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Monkey {
    Display* display = nullptr;
    Window root = 0;
    int screenWidth = 0, screenHeight = 0;
    std::mt19937_64 random;
    std::vector<Window> hidden;  // windows this monkey unmapped, to show again
    Atom protocols = 0, deleteWindow = 0, ping = 0;
    long pingSerial = 0;
    long awaitedPing = 0;  // 0 when none is outstanding
    Window pinged = 0;
    Clock::time_point pingSent;
    long actions = 0, pings = 0;

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }

    struct Target {
        Window window;
        int x, y, width, height;
        bool overrideRedirect;
    };

    // The viewable windows on the server, top of the stack last.
    std::vector<Target> Windows()
    {
        std::vector<Target> found;
        Window rootReturn, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) return found;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable || a.c_class == InputOnly)
                continue;
            if (a.width < 2 || a.height < 2) continue;
            found.push_back(Target{children[i], a.x, a.y, a.width, a.height, a.override_redirect != 0});
        }
        if (children) XFree(children);
        return found;
    }

    bool Pick(Target* t, bool popupsFirst)
    {
        std::vector<Target> all = Windows();
        if (all.empty()) return false;
        if (popupsFirst) {
            for (auto w = all.rbegin(); w != all.rend(); ++w)
                if (w->overrideRedirect) {
                    *t = *w;
                    return true;
                }
        }
        // The top window most of the time: a modal dialog or open menu takes the input.
        *t = Chance(0.6) ? all.back() : all[static_cast<size_t>(Uniform(0, static_cast<int>(all.size()) - 1))];
        return true;
    }

    void PointInside(const Target& t, int* x, int* y, int topStrip = 0)
    {
        *x = t.x + Uniform(0, t.width - 1);
        *y = t.y + Uniform(0, topStrip > 0 ? std::min(topStrip, t.height) - 1 : t.height - 1);
        *x = std::clamp(*x, 0, screenWidth - 1);
        *y = std::clamp(*y, 0, screenHeight - 1);
    }

    void Pause(int lowMs, int highMs)
    {
        XSync(display, False);
        usleep(static_cast<useconds_t>(Uniform(lowMs, highMs)) * 1000);
    }

    void Click(int x, int y, unsigned button, int times)
    {
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        for (int i = 0; i < times; ++i) {
            XTestFakeButtonEvent(display, button, True, CurrentTime);
            XTestFakeButtonEvent(display, button, False, CurrentTime);
        }
    }

    void DoClick()
    {
        Target t;
        if (!Pick(&t, false)) return;
        int x, y;
        PointInside(t, &x, &y);
        const int kind = Uniform(0, 9);
        Click(x, y, kind < 7 ? 1 : (kind < 9 ? 3 : 2), kind == 0 ? 2 : 1);
        std::printf("click %d,%d kind %d\n", x, y, kind);
    }

    void DoDrag()
    {
        Target t;
        if (!Pick(&t, false)) return;
        int x, y, x2, y2;
        PointInside(t, &x, &y);
        PointInside(t, &x2, &y2);
        if (Chance(0.2)) x2 = Uniform(0, screenWidth - 1), y2 = Uniform(0, screenHeight - 1);  // out of the window
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        const int steps = Uniform(2, 12);
        for (int s = 1; s <= steps; ++s) {
            XTestFakeMotionEvent(display, -1, x + (x2 - x) * s / steps, y + (y2 - y) * s / steps, CurrentTime);
            Pause(5, 25);
        }
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        std::printf("drag %d,%d to %d,%d\n", x, y, x2, y2);
    }

    void DoKey()
    {
        static const KeySym plain[] = {XK_Return, XK_Escape, XK_Tab, XK_space, XK_BackSpace, XK_Delete, XK_Left,
                                       XK_Right, XK_Up, XK_Down, XK_Home, XK_End, XK_Page_Up, XK_Page_Down,
                                       XK_period, XK_comma, XK_minus, XK_F1, XK_F10};
        KeySym key;
        if (Chance(0.6)) key = Chance(0.7) ? XK_a + Uniform(0, 25) : XK_0 + Uniform(0, 9);
        else key = plain[Uniform(0, static_cast<int>(sizeof plain / sizeof plain[0]) - 1)];
        std::vector<KeySym> modifiers;
        if (Chance(0.35)) modifiers.push_back(XK_Control_L);  // the command key: menu shortcuts
        if (Chance(0.2)) modifiers.push_back(XK_Shift_L);
        if (Chance(0.1)) modifiers.push_back(XK_Alt_L);
        // Typing sometimes goes to the window under the pointer, so move it over one.
        Target t;
        if (Chance(0.3) && Pick(&t, false)) {
            int x, y;
            PointInside(t, &x, &y);
            XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        }
        for (KeySym m : modifiers) XTestFakeKeyEvent(display, XKeysymToKeycode(display, m), True, CurrentTime);
        const KeyCode code = XKeysymToKeycode(display, key);
        if (code) {
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XTestFakeKeyEvent(display, code, False, CurrentTime);
        }
        for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, *m), False, CurrentTime);
        std::string typed;
        for (KeySym m : modifiers) typed += std::string(XKeysymToString(m)) + "+";
        const char* name = XKeysymToString(key);
        std::printf("key %s%s\n", typed.c_str(), name ? name : "?");
    }

    // A click in the top strip of a window (where the menu bar is), then one in the menu.
    void DoMenuCommand()
    {
        Target t;
        if (!Pick(&t, false)) return;
        int x, y;
        PointInside(t, &x, &y, 24);
        Click(x, y, 1, 1);
        Pause(150, 300);
        Target menu;
        if (!Pick(&menu, true) || !menu.overrideRedirect) {
            std::printf("menu click %d,%d opened nothing\n", x, y);
            return;
        }
        int mx, my;
        PointInside(menu, &mx, &my);
        XTestFakeMotionEvent(display, -1, mx, my, CurrentTime);
        Pause(50, 150);
        Click(mx, my, 1, 1);
        std::printf("menu click %d,%d then %d,%d\n", x, y, mx, my);
    }

    bool TakesProtocol(Window w, Atom protocol)
    {
        Atom* list = nullptr;
        int count = 0;
        bool takes = false;
        if (XGetWMProtocols(display, w, &list, &count)) {
            for (int i = 0; i < count; ++i) takes = takes || list[i] == protocol;
            XFree(list);
        }
        return takes;
    }

    void SendProtocol(Window w, Atom protocol, long data1, long data2)
    {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = protocols;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(protocol);
        e.xclient.data.l[1] = data1;
        e.xclient.data.l[2] = data2;
        XSendEvent(display, w, False, NoEventMask, &e);
    }

    void DoWindowOperation()
    {
        const int op = Uniform(0, 8);
        if (op == 8 && !hidden.empty()) {
            Window w = hidden.back();
            hidden.pop_back();
            XMapWindow(display, w);
            std::printf("show 0x%lx\n", w);
            return;
        }
        Target t;
        if (!Pick(&t, false) || t.overrideRedirect) return;
        switch (op) {
        case 0:
        case 1:
            XMoveWindow(display, t.window, Uniform(-100, screenWidth - 50), Uniform(-20, screenHeight - 50));
            std::printf("move 0x%lx\n", t.window);
            break;
        case 2:
        case 3: {
            // Within the window's own size hints, as a window manager keeps it.
            int width = Uniform(1, 1400), height = Uniform(1, 1000);
            XSizeHints hints{};
            long supplied = 0;
            if (XGetWMNormalHints(display, t.window, &hints, &supplied)) {
                if (hints.flags & PMinSize) width = std::max(width, hints.min_width), height = std::max(height, hints.min_height);
                if ((hints.flags & PMaxSize) && hints.max_width > 0 && hints.max_height > 0)
                    width = std::min(width, hints.max_width), height = std::min(height, hints.max_height);
            }
            XResizeWindow(display, t.window, static_cast<unsigned>(std::max(width, 1)), static_cast<unsigned>(std::max(height, 1)));
            std::printf("resize 0x%lx to %dx%d\n", t.window, width, height);
            break;
        }
        case 4:
            if (Chance(0.5)) XRaiseWindow(display, t.window);
            else XLowerWindow(display, t.window);
            std::printf("restack 0x%lx\n", t.window);
            break;
        case 5:
            // What a window manager does to minimise a window.
            XUnmapWindow(display, t.window);
            hidden.push_back(t.window);
            std::printf("hide 0x%lx\n", t.window);
            break;
        case 6:
            XSetInputFocus(display, t.window, RevertToPointerRoot, CurrentTime);
            std::printf("focus 0x%lx\n", t.window);
            break;
        default:
            if (TakesProtocol(t.window, deleteWindow)) {
                SendProtocol(t.window, deleteWindow, CurrentTime, 0);
                std::printf("close 0x%lx\n", t.window);
            }
            break;
        }
    }

    // Sends a ping when none is outstanding; answers false when one has waited too long.
    bool PingAnswered(double hangSeconds)
    {
        XEvent e;
        while (XPending(display)) {
            XNextEvent(display, &e);
            if (e.type == ClientMessage && e.xclient.message_type == protocols &&
                static_cast<Atom>(e.xclient.data.l[0]) == ping && e.xclient.data.l[1] == awaitedPing)
                awaitedPing = 0;
        }
        const auto now = Clock::now();
        XWindowAttributes a;
        // A window closed before it could answer owes nothing.
        if (awaitedPing && !XGetWindowAttributes(display, pinged, &a)) awaitedPing = 0;
        if (awaitedPing) return std::chrono::duration<double>(now - pingSent).count() < hangSeconds;
        if (std::chrono::duration<double>(now - pingSent).count() < 1.0) return true;
        for (const Target& t : Windows()) {
            if (t.overrideRedirect || !TakesProtocol(t.window, ping)) continue;
            awaitedPing = ++pingSerial;
            pinged = t.window;
            SendProtocol(t.window, ping, awaitedPing, static_cast<long>(t.window));
            pingSent = now;
            ++pings;
            break;
        }
        return true;
    }
};

bool Alive(pid_t pid) { return kill(pid, 0) == 0; }

} // namespace

int main(int argc, char** argv)
{
    unsigned long long seed = 0;
    double seconds = 60, hangSeconds = 10;
    pid_t pid = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (option == "--seconds") seconds = std::atof(argv[i + 1]);
        else if (option == "--pid") pid = static_cast<pid_t>(std::atol(argv[i + 1]));
        else if (option == "--hang-seconds") hangSeconds = std::atof(argv[i + 1]);
        else {
            std::fprintf(stderr, "quorel-monkey: unknown option %s\n", argv[i]);
            return 1;
        }
    }
    if (pid <= 0) {
        std::fprintf(stderr, "usage: quorel-monkey --seed N --seconds S --pid P [--hang-seconds H]\n");
        return 1;
    }
    Monkey m;
    m.display = XOpenDisplay(nullptr);
    int eventBase, errorBase, major, minor;
    if (!m.display || !XTestQueryExtension(m.display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "quorel-monkey: no X server with the XTEST extension\n");
        return 1;
    }
    // Windows vanish between the query and the request all the time; that is no fault.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    m.root = DefaultRootWindow(m.display);
    m.screenWidth = DisplayWidth(m.display, DefaultScreen(m.display));
    m.screenHeight = DisplayHeight(m.display, DefaultScreen(m.display));
    m.protocols = XInternAtom(m.display, "WM_PROTOCOLS", False);
    m.deleteWindow = XInternAtom(m.display, "WM_DELETE_WINDOW", False);
    m.ping = XInternAtom(m.display, "_NET_WM_PING", False);
    // Pings are answered to the root window.
    XSelectInput(m.display, m.root, SubstructureNotifyMask);
    m.random.seed(seed);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("seed %llu\n", seed);

    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    m.pingSent = Clock::now() - std::chrono::seconds(2);
    while (Clock::now() < end && Alive(pid)) {
        if (!m.PingAnswered(hangSeconds)) {
            std::printf("hang: no answer to a ping for %.0f s after %ld actions\n", hangSeconds, m.actions);
            return 2;
        }
        const int choice = m.Uniform(0, 99);
        if (choice < 40) m.DoClick();
        else if (choice < 52) m.DoDrag();
        else if (choice < 72) m.DoKey();
        else if (choice < 90) m.DoMenuCommand();
        else m.DoWindowOperation();
        ++m.actions;
        m.Pause(10, 60);
    }
    std::printf("done: %ld actions, %ld pings answered\n", m.actions, m.pings - (m.awaitedPing ? 1 : 0));
    XCloseDisplay(m.display);
    return 0;
}
