/*
 * Runs an X server without a monitor (Xvfb), with openbox inside it when asked, and lets
 * acceptance tests look at that desktop and operate it. Start launches the server, learns its
 * display number through a pipe, opens the one connection kept in display_ and then waits for the
 * window manager; the input methods need that connection open. Input goes in as XTEST events paced
 * by short sleeps, while windows, the primary selection and screen pictures are read back over the
 * same connection, so a question follows the input sent before it. Pictures use a shared memory
 * segment when the server accepts one and the socket otherwise. Stop undoes it all in reverse, and
 * the destructor calls it.
 */
#include "tests/acceptance/PrivateDesktop.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>

#include <poll.h>
#include <xcb/xcb.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <type_traits>

namespace {

Display* D(void* display) { return static_cast<Display*>(display); }

// Windows come and go between a query and the next request: that is no fault here.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Human pace: a key stays down a moment, and keys follow each other at typing speed.
constexpr int kKeyHoldMs = 15;
constexpr int kBetweenKeysMs = 45;
constexpr int kAfterClickMs = 60;

} // namespace

// A walk reads the whole screen many times a second. Through the socket each picture was
// the screen's bytes written by the server and read back by the walk into fresh memory: the
// kernel's share of that, and the faults of the fresh pages, were most of a walk's processor
// time, which the walks take from the real-input suites beside them. Shared memory holds
// the screen once; the server writes each picture straight into it.
struct PrivateDesktop::SharedScreen {
    XShmSegmentInfo segment = {};
    XImage* image = nullptr;   // its data is the segment's memory, never Xlib's to free
};

namespace {

// Lets go of the segment: the server's attachment first when it was made, then the image
// record and the walk's own attachment.
void FreeSharedScreen(Display* d, PrivateDesktop::SharedScreen* shared, bool attached)
{
    // The round trip after the detach makes sure the server has handled it before the walk's own
    // mapping goes below.
    if (attached) {
        XShmDetach(d, &shared->segment);
        XSync(d, False);
    }
    // The data pointer is cleared first so that destroying the record cannot touch the segment's
    // memory, which shmdt releases.
    if (shared->image) {
        shared->image->data = nullptr;
        XDestroyImage(shared->image);
    }
    // The address is null when shmat was never reached and -1 when it failed; neither is a mapping
    // to detach.
    if (shared->segment.shmaddr && shared->segment.shmaddr != reinterpret_cast<char*>(-1)) shmdt(shared->segment.shmaddr);
    delete shared;
}

// The server's answer to attaching a segment it cannot reach (a server on another machine,
// or one refusing shared memory): noted, and the pictures go through the socket.
bool gAttachRefused = false;
int NoteAttachRefused(Display*, XErrorEvent*)
{
    gAttachRefused = true;
    return 0;
}

// Returns null at any step that fails, after releasing what the earlier steps made, and Picture
// then reads through the socket. The image record comes first because its bytes_per_line, which
// may include padding, decides how large the segment must be.
PrivateDesktop::SharedScreen* NewSharedScreen(Display* d, int width, int height)
{
    if (!XShmQueryExtension(d)) return nullptr;
    const int screen = DefaultScreen(d);
    auto* shared = new PrivateDesktop::SharedScreen();
    shared->image = XShmCreateImage(d, DefaultVisual(d, screen), static_cast<unsigned>(DefaultDepth(d, screen)), ZPixmap,
                                    nullptr, &shared->segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (shared->image)
        shared->segment.shmid =
            shmget(IPC_PRIVATE, static_cast<size_t>(shared->image->bytes_per_line) * shared->image->height, IPC_CREAT | 0600);
    if (!shared->image || shared->segment.shmid < 0) {
        FreeSharedScreen(d, shared, false);
        return nullptr;
    }
    // The walk attaches before the removal mark below: a segment with no attachment would be
    // destroyed by the mark at once. Linux still lets the server attach a marked segment
    // afterwards. If shmat fails, the same mark removes the segment, so the failure path has none
    // left to free.
    shared->segment.shmaddr = static_cast<char*>(shmat(shared->segment.shmid, nullptr, 0));
    // Marked for removal at once: the segment goes when both sides have let it go, even if
    // the walk ends in a crash.
    shmctl(shared->segment.shmid, IPC_RMID, nullptr);
    if (shared->segment.shmaddr == reinterpret_cast<char*>(-1)) {
        FreeSharedScreen(d, shared, false);
        return nullptr;
    }
    shared->image->data = shared->segment.shmaddr;
    // The server writes the pictures, so its attachment must not be read-only.
    shared->segment.readOnly = False;
    gAttachRefused = false;
    // XShmAttach only sends the request; a refusal comes back later as an X error. XSync waits for
    // it while NoteAttachRefused is still installed, and only then is the previous handler put
    // back. Without the round trip the refusal would reach that handler and gAttachRefused would
    // stay false.
    XErrorHandler before = XSetErrorHandler(NoteAttachRefused);
    const bool attached = XShmAttach(d, &shared->segment);
    XSync(d, False);
    XSetErrorHandler(before);
    if (!attached || gAttachRefused) {
        // Passed as not attached: the server holds nothing here, so there is no detach to send.
        FreeSharedScreen(d, shared, false);
        return nullptr;
    }
    return shared;
}

} // namespace

PrivateDesktop::~PrivateDesktop() { Stop(); }

// Returns false with a reason in error. What was already started by then stays in the members, for
// Stop to end.
bool PrivateDesktop::Start(bool withWindowManager, const std::string& folder, std::string* error)
{
    withWindowManager_ = withWindowManager;
    // The server writes its display number to this pipe once it accepts clients.
    int ready[2];
    if (pipe(ready) != 0) {
        *error = "pipe for the X server failed";
        return false;
    }
    // Xvfb takes the screen as width x height x depth; the last part asks for 24-bit colour.
    const std::string size = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    const bool started = server_.Start({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", size,
                                        "-nolisten", "tcp", "-noreset"},
                                       EnvironmentWith({}), folder, folder + "/xvfb.log", ready[1], error);
    // The walk's own copy of the write end has to go: while it is open, a server that dies would
    // never give the read below its end of file.
    close(ready[1]);
    if (!started) {
        close(ready[0]);
        return false;
    }
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The number may come in pieces, so bytes are gathered until the newline that ends it: "1" and
    // then "2\n" make 12. The poll waits at most 200 ms at a time, so that a server that has ended
    // is noticed long before the 30 seconds are up.
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{ready[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) {
            if (!server_.Running()) break;
            continue;
        }
        char buffer[32];
        const ssize_t n = read(ready[0], buffer, sizeof buffer);
        // Zero is end of file: the server closed its end. If that came before the newline, the
        // check after the loop reports the failure.
        if (n <= 0) break;
        number.append(buffer, static_cast<size_t>(n));
    }
    close(ready[0]);
    if (number.find('\n') == std::string::npos) {
        *error = "the X server did not start (" + server_.HowItEnded() + "):\n" + server_.LogTail(10);
        return false;
    }
    // Cuts the newline and whatever follows it, so "12\n" becomes the display name ":12".
    number.erase(number.find('\n'));
    displayName_ = ":" + number;
    // The connection must be open before the window manager starts, since the wait below watches
    // the root window through it.
    if (!Open(error)) return false;

    if (withWindowManager) {
        // HOME and the XDG folders point into the run's own folder, so the window manager looks
        // there for its settings and cache and not in the home of whoever runs the tests.
        const std::vector<std::string> environment = EnvironmentWith(
            {"DISPLAY=" + displayName_, "HOME=" + folder, "XDG_CONFIG_HOME=" + folder + "/config",
             "XDG_CACHE_HOME=" + folder + "/cache"},
            {"WAYLAND_DISPLAY"});
        if (!windowManager_.Start({"openbox", "--sm-disable"}, environment, folder, folder + "/openbox.log", -1, error))
            return false;
        // A window manager announces itself on the root window once it manages.
        Display* d = D(display_);
        const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        bool managing = false;
        // Ends when the property is there, after 20 seconds, or as soon as openbox is no longer
        // running. The property counts only as exactly one value of type WINDOW; when it is
        // missing or of another type, the call still succeeds but count is 0.
        while (!managing && std::chrono::steady_clock::now() < until && windowManager_.Running()) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                   &after, &data) == Success &&
                data && count == 1)
                managing = true;
            if (data) XFree(data);
            if (!managing) Sleep(50);
        }
        if (!managing) {
            *error = "openbox did not start managing windows (" + windowManager_.HowItEnded() + "):\n" +
                     windowManager_.LogTail(10);
            return false;
        }
    }
    return true;
}

// Tries for up to 10 seconds, 50 ms apart, then checks for XTEST, without which no pointer or key
// event could be sent.
bool PrivateDesktop::Open(std::string* error)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!display_ && std::chrono::steady_clock::now() < until) {
        display_ = XOpenDisplay(displayName_.c_str());
        if (!display_) Sleep(50);
    }
    if (!display_) {
        *error = "cannot open the X display " + displayName_;
        return false;
    }
    int event, errorBase, major, minor;
    if (!XTestQueryExtension(D(display_), &event, &errorBase, &major, &minor)) {
        *error = "the X server has no XTEST extension";
        return false;
    }
    // Xlib's default handler ends the process at the first X error. The handler belongs to the
    // whole process, not to this connection; NewSharedScreen swaps it for a moment and puts it
    // back.
    XSetErrorHandler(IgnoreXErrors);
    return true;
}

// The order matters: the segment and the requestor window are released through the connection, so
// they go before it is closed, and the server they live in goes last. The members are cleared on
// the way, so a second call, such as the destructor's after an explicit Stop, finds nothing of the
// display left to release.
void PrivateDesktop::Stop()
{
    windowManager_.Stop(3);
    if (shared_) {
        // Always passed as attached: shared_ is set only from NewSharedScreen, which returns a
        // segment only once the server has accepted it.
        FreeSharedScreen(D(display_), shared_, true);
        shared_ = nullptr;
    }
    sharedTried_ = false;
    if (display_ && requestor_) XDestroyWindow(D(display_), requestor_);
    requestor_ = 0;
    if (display_) {
        XCloseDisplay(D(display_));
        display_ = nullptr;
    }
    server_.Stop(3);
}

// The window manager counts only when Start was asked for one.
bool PrivateDesktop::Alive() { return server_.Running() && (!withWindowManager_ || windowManager_.Running()); }

// Empty while the window manager runs, and also when none was asked for.
std::string PrivateDesktop::WindowManagerEnded()
{
    return !withWindowManager_ || windowManager_.Running() ? "" : windowManager_.HowItEnded();
}

namespace {

// The name a window's title shows: _NET_WM_NAME in UTF-8, else WM_NAME as it is stored.
std::string NameOfReplies(xcb_get_property_reply_t* netName, xcb_get_property_reply_t* wmName)
{
    // A missing reply, or a property that is not made of bytes, gives an empty text, which is what
    // makes the caller fall back to WM_NAME.
    auto text = [](xcb_get_property_reply_t* r) {
        if (!r || r->format != 8) return std::string();
        return std::string(static_cast<const char*>(xcb_get_property_value(r)),
                           static_cast<size_t>(xcb_get_property_value_length(r)));
    };
    std::string name = text(netName);
    return name.empty() ? text(wmName) : name;
}

} // namespace

// The walks list the windows at every look while they wait, many times a second. Asked one
// window at a time, each question was a round trip to the server, and with a desktop's
// dozens of top-level windows (most of them unmapped menus and helpers) those round trips
// were most of a walk's processor time and much of the server's. Each round of questions
// now goes out in one batch through Xlib's own connection (so it follows every request the
// walk made before it) and its answers are read together.
std::vector<ScreenWindow> PrivateDesktop::Windows()
{
    // Works in three rounds: the root's children are filtered down to those that show, then the
    // client window inside each frame is searched for level by level, and last the clients' names
    // and places are read. A window may vanish between rounds; its replies are then null and it is
    // left out.
    std::vector<ScreenWindow> found;
    if (!display_) return found;
    Display* d = D(display_);
    xcb_connection_t* c = XGetXCBConnection(d);
    const xcb_window_t root = static_cast<xcb_window_t>(DefaultRootWindow(d));
    const xcb_atom_t wmState = static_cast<xcb_atom_t>(XInternAtom(d, "WM_STATE", False));
    const xcb_atom_t netName = static_cast<xcb_atom_t>(XInternAtom(d, "_NET_WM_NAME", False));
    const xcb_atom_t utf8 = static_cast<xcb_atom_t>(XInternAtom(d, "UTF8_STRING", False));
    // xcb hands out replies allocated with malloc, so free, not delete, is the matching release. A
    // null reply is fine: unique_ptr does not call the deleter for it.
    auto freeing = [](auto* reply) { return std::unique_ptr<std::remove_pointer_t<decltype(reply)>, decltype(&free)>(reply, &free); };

    auto tree = freeing(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree) return found;
    const xcb_window_t* top = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    std::vector<xcb_get_window_attributes_cookie_t> attributes(count);
    std::vector<xcb_get_geometry_cookie_t> geometries(count);
    // An xcb request returns a cookie at once and waits for nothing; only taking a reply blocks.
    // Sending all of them before taking the first is what makes the round one batch.
    for (int i = 0; i < count; ++i) {
        attributes[i] = xcb_get_window_attributes(c, top[i]);
        geometries[i] = xcb_get_geometry(c, top[i]);
    }
    struct Shown {
        xcb_window_t frame = 0, client = 0;
        ScreenWindow window;
    };
    std::vector<Shown> shown;
    for (int i = 0; i < count; ++i) {
        auto a = freeing(xcb_get_window_attributes_reply(c, attributes[i], nullptr));
        auto g = freeing(xcb_get_geometry_reply(c, geometries[i], nullptr));
        // An input-only window has no picture of its own, so it does not count as shown even when
        // it is mapped.
        if (!a || !g || a->map_state != XCB_MAP_STATE_VIEWABLE || a->_class == XCB_WINDOW_CLASS_INPUT_ONLY) continue;
        // Drops slivers under 4 pixels and windows wholly left of or above the screen: at x = -100
        // a width of 100 ends at 0 and is dropped, while a width of 101 still shows one column and
        // is kept.
        if (g->width < 4 || g->height < 4 || g->x + g->width <= 0 || g->y + g->height <= 0) continue;
        Shown s;
        s.frame = top[i];
        s.window.popup = a->override_redirect != 0;
        s.window.frame = Box{g->x, g->y, g->width, g->height};
        // A popup bypasses the window manager, and without one no window has a frame, so in both
        // cases the top-level window is itself the client. The others keep client at 0 and go into
        // the search below.
        if (s.window.popup || !withWindowManager_) s.client = top[i];
        shown.push_back(s);
    }

    // The client inside a window manager's frame: the first window with WM_STATE among the
    // frame and its descendants, three levels down, nearest first.
    struct Search {
        size_t shown;
        xcb_window_t window;
    };
    // Each entry pairs a window still to be examined with the index of its frame in shown. One
    // pass handles one depth for all frames together, so the search costs at most four batches
    // however many windows there are.
    std::vector<Search> level;
    for (size_t i = 0; i < shown.size(); ++i)
        if (!shown[i].client) level.push_back({i, shown[i].frame});
    // Depth 0 is the frame itself and depth 3 the deepest level looked at, so children are not
    // asked for there.
    for (int depth = 0; depth <= 3 && !level.empty(); ++depth) {
        std::vector<xcb_get_property_cookie_t> states(level.size());
        std::vector<xcb_query_tree_cookie_t> below(level.size());
        for (size_t k = 0; k < level.size(); ++k) {
            states[k] = xcb_get_property(c, 0, level[k].window, wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 2);
            if (depth < 3) below[k] = xcb_query_tree(c, level[k].window);
        }
        std::vector<Search> next;
        for (size_t k = 0; k < level.size(); ++k) {
            // Both replies are taken before any of the skips below, because a reply that is never
            // collected stays queued in the connection.
            auto state = freeing(xcb_get_property_reply(c, states[k], nullptr));
            auto sub = depth < 3 ? freeing(xcb_query_tree_reply(c, below[k], nullptr)) : freeing(static_cast<xcb_query_tree_reply_t*>(nullptr));
            Shown& s = shown[level[k].shown];
            if (s.client) continue;   // found at this level through an earlier window
            // Only the presence of WM_STATE matters, not its value: a property that does not exist
            // is answered with type NONE.
            if (state && state->type != XCB_NONE) {
                s.client = level[k].window;
                continue;
            }
            if (!sub) continue;
            const xcb_window_t* children = xcb_query_tree_children(sub.get());
            for (int j = 0; j < xcb_query_tree_children_length(sub.get()); ++j) next.push_back({level[k].shown, children[j]});
        }
        level = std::move(next);
    }

    // These run parallel to shown. Entries whose client is 0 send no request, and the reading loop
    // skips them by the same test, so an unset cookie is never waited for.
    std::vector<xcb_get_geometry_cookie_t> boxes(shown.size());
    std::vector<xcb_translate_coordinates_cookie_t> places(shown.size());
    std::vector<xcb_get_property_cookie_t> netNames(shown.size()), wmNames(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        const xcb_window_t w = shown[i].client;
        if (!w) continue;   // the window manager's own windows
        boxes[i] = xcb_get_geometry(c, w);
        // A client's own geometry is relative to its parent, the frame. Translating its corner (0,
        // 0) to the root gives its place on the screen.
        places[i] = xcb_translate_coordinates(c, w, root, 0, 0);
        // The length counts 4-byte units, so a name is read up to 4096 bytes. Asking for
        // UTF8_STRING makes a property of another type come back without a value, and
        // NameOfReplies then uses WM_NAME.
        netNames[i] = xcb_get_property(c, 0, w, netName, utf8, 0, 1024);
        wmNames[i] = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i].client) continue;
        auto box = freeing(xcb_get_geometry_reply(c, boxes[i], nullptr));
        auto place = freeing(xcb_translate_coordinates_reply(c, places[i], nullptr));
        auto net = freeing(xcb_get_property_reply(c, netNames[i], nullptr));
        auto wm = freeing(xcb_get_property_reply(c, wmNames[i], nullptr));
        if (!box) continue;   // gone since the first question
        ScreenWindow w = shown[i].window;
        w.id = shown[i].client;
        w.name = NameOfReplies(net.get(), wm.get());
        w.box = Box{place ? place->dst_x : 0, place ? place->dst_y : 0, box->width, box->height};
        found.push_back(w);
    }
    return found;
}

// Lists the windows afresh at each call and compares with the client's id, not the frame's. When
// nothing matches, found is left as it was.
bool PrivateDesktop::Find(unsigned long id, ScreenWindow* found)
{
    for (const ScreenWindow& w : Windows())
        if (w.id == id) {
            *found = w;
            return true;
        }
    return false;
}

// Asks the owner of the primary selection to write its text into a property of the requestor
// window, waits for the notice that it has, then reads the property. The text is changed only when
// the result is true; no owner, a refusal, a timeout and data that is not bytes all give false.
bool PrivateDesktop::PrimarySelection(std::string* text, int milliseconds)
{
    Display* d = D(display_);
    if (!d) return false;
    // Never mapped, so it does not show among the windows; it is kept for later calls until Stop
    // destroys it.
    if (!requestor_) requestor_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Window requestor = static_cast<Window>(requestor_);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom property = XInternAtom(d, "QUOREL_WALK_SELECTION", False);
    // With no owner there is nobody to ask, so this returns at once instead of waiting.
    if (XGetSelectionOwner(d, XA_PRIMARY) == None) return false;
    // Clears what an earlier request may have left, so that old text cannot be read as the new
    // answer.
    XDeleteProperty(d, requestor, property);
    XConvertSelection(d, XA_PRIMARY, utf8, property, requestor, CurrentTime);
    XFlush(d);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    XEvent event;
    while (!XCheckTypedWindowEvent(d, requestor, SelectionNotify, &event)) {
        if (std::chrono::steady_clock::now() >= until) return false;
        Sleep(10);
    }
    // The owner refuses by answering with no property.
    if (event.xselection.property == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is in 4-byte units, so at most 262144 bytes are read. True deletes the property
    // once it has been read to its end.
    const bool read = XGetWindowProperty(d, requestor, property, 0, 1 << 16, True, AnyPropertyType, &type, &format,
                                         &count, &after, &data) == Success &&
                      format == 8;
    if (read) text->assign(data ? reinterpret_cast<const char*>(data) : "", count);
    if (data) XFree(data);
    return read;
}

void PrivateDesktop::MovePointer(int x, int y)
{
    // The -1 stands for the screen the pointer is already on; x and y are counted from its top
    // left corner.
    XTestFakeMotionEvent(D(display_), -1, x, y, CurrentTime);
    XFlush(D(display_));
}

void PrivateDesktop::Click(int x, int y, unsigned button)
{
    Display* d = D(display_);
    // Arrive first, as a hand does, so the window under the pointer sees it enter.
    MovePointer(x, y);
    Pause(40);
    XTestFakeButtonEvent(d, button, True, CurrentTime);
    XFlush(d);
    Sleep(kKeyHoldMs * 3);
    XTestFakeButtonEvent(d, button, False, CurrentTime);
    Pause(kAfterClickMs);
}

// Turns key names as Xlib spells them, such as "Control_L", into key codes. An unknown name, or
// one with no key on this keyboard, gives false; callers do this before sending any input, so a
// wrong name leaves the desktop untouched.
bool PrivateDesktop::ModifierKeys(const std::vector<std::string>& modifiers, std::vector<unsigned>* codes)
{
    for (const std::string& m : modifiers) {
        unsigned code = 0;
        bool shifted = false;
        const KeySym s = XStringToKeysym(m.c_str());
        if (s == NoSymbol || !KeyFor(s, &code, &shifted)) return false;
        codes->push_back(code);
    }
    return true;
}

// Presses the keys in the order given and releases them in reverse, as a hand does: Control_L,
// Shift_L, the act, then Shift_L up and Control_L up. The sleeps keep the act apart from the first
// release, so it still happens under all the modifiers.
void PrivateDesktop::WithKeysHeld(const std::vector<unsigned>& held, const std::function<void()>& act)
{
    for (unsigned m : held) {
        Key(m, true);
        Sleep(kKeyHoldMs);
    }
    act();
    for (auto m = held.rbegin(); m != held.rend(); ++m) {
        Sleep(kKeyHoldMs);
        Key(*m, false);
    }
}

bool PrivateDesktop::ClickWith(const std::vector<std::string>& modifiers, int x, int y)
{
    std::vector<unsigned> held;
    if (!ModifierKeys(modifiers, &held)) return false;
    MovePointer(x, y);
    Pause(40);
    WithKeysHeld(held, [&] {
        Display* d = D(display_);
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XFlush(d);
        Sleep(kKeyHoldMs * 3);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XFlush(d);
    });
    Pause(kAfterClickMs);
    return true;
}

// Each click holds the button for 30 ms and rests for 60, so the two presses are about 90 ms
// apart. That gap has to stay below the time within which a toolkit joins two clicks into one
// double click.
void PrivateDesktop::DoubleClick(int x, int y)
{
    Display* d = D(display_);
    MovePointer(x, y);
    Pause(40);
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XFlush(d);
        Sleep(kKeyHoldMs * 2);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XFlush(d);
        Sleep(60);
    }
    Pause(kAfterClickMs);
}

void PrivateDesktop::Drag(int fromX, int fromY, int toX, int toY)
{
    Display* d = D(display_);
    MovePointer(fromX, fromY);
    Pause(60);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XFlush(d);
    Sleep(80);
    constexpr int kSteps = 16;
    // The pointer travels in small steps so that the window sees a movement, not a jump.
    // Multiplying before dividing makes the last step land exactly on the target: from 100 to 180
    // the first step is 100 + 80 * 1 / 16 = 105 and the sixteenth is 180.
    for (int s = 1; s <= kSteps; ++s) {
        MovePointer(fromX + (toX - fromX) * s / kSteps, fromY + (toY - fromY) * s / kSteps);
        Sleep(25);
    }
    Sleep(80);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    Pause(kAfterClickMs);
}

// Finds the key that carries a keysym and whether it needs Shift. On a usual layout "a" is the
// plain level of its key, so shifted is false; "A" is found on the same key at the second level,
// so shifted is true. False means the keyboard has no such key.
bool PrivateDesktop::KeyFor(unsigned long keysym, unsigned* code, bool* shifted)
{
    Display* d = D(display_);
    const KeyCode k = XKeysymToKeycode(d, static_cast<KeySym>(keysym));
    if (!k) return false;
    *code = k;
    *shifted = XkbKeycodeToKeysym(d, k, 0, 0) != static_cast<KeySym>(keysym) &&
               XkbKeycodeToKeysym(d, k, 0, 1) == static_cast<KeySym>(keysym);
    return true;
}

// The flush sends the event at once; left in Xlib's buffer, a press and its release could go out
// together and the sleeps between them would mean nothing.
void PrivateDesktop::Key(unsigned code, bool down)
{
    XTestFakeKeyEvent(D(display_), code, down ? True : False, CurrentTime);
    XFlush(D(display_));
}

// Only the modifiers named are held: whether the key itself needs Shift is not acted on, so "A"
// alone presses the same key as "a", and a caller who wants the capital names "Shift_L" too. Both
// the key and the modifiers are looked up before anything is pressed.
bool PrivateDesktop::PressKey(const std::string& key, const std::vector<std::string>& modifiers)
{
    std::vector<unsigned> held;
    if (!ModifierKeys(modifiers, &held)) return false;
    const KeySym s = XStringToKeysym(key.c_str());
    unsigned code = 0;
    bool shifted = false;
    if (s == NoSymbol || !KeyFor(s, &code, &shifted)) return false;
    WithKeysHeld(held, [&] {
        Key(code, true);
        Sleep(kKeyHoldMs);
        Key(code, false);
    });
    Pause(kBetweenKeysMs);
    return true;
}

// Types one byte at a time, adding Shift where the character needs it. A negative betweenKeysMs
// means the usual 45 ms, and 0 is a real value: no rest between keys. When a character has no key
// the result is false, and the characters before it have already been typed.
bool PrivateDesktop::Type(const std::string& text, int betweenKeysMs)
{
    unsigned shift = 0;
    bool unused = false;
    if (!KeyFor(XK_Shift_L, &shift, &unused)) return false;
    for (char c : text) {
        // Latin-1 characters have keysyms equal to their codes, so a byte converts directly; the
        // cast through unsigned char keeps bytes above 127 from turning negative. A newline is no
        // such character and becomes the Return key.
        const KeySym s = c == '\n' ? XK_Return : static_cast<KeySym>(static_cast<unsigned char>(c));
        unsigned code = 0;
        bool shifted = false;
        if (!KeyFor(s, &code, &shifted)) return false;
        if (shifted) {
            Key(shift, true);
            Sleep(kKeyHoldMs);
        }
        Key(code, true);
        Sleep(kKeyHoldMs);
        Key(code, false);
        if (shifted) {
            Sleep(kKeyHoldMs);
            Key(shift, false);
        }
        Pause(betweenKeysMs >= 0 ? betweenKeysMs : kBetweenKeysMs);
    }
    return true;
}

void PrivateDesktop::Pause(int milliseconds)
{
    // Waiting until the server has taken in all requests sent so far makes the pause begin after
    // the input has arrived, not while it is still on its way.
    if (display_) XSync(D(display_), False);
    Sleep(milliseconds);
}

namespace {

// The picture of an image of the screen: 24-bit colour in the picture's order.
ScreenPicture PictureOfImage(XImage* image, int width, int height)
{
    ScreenPicture picture(width, height);
    // Tests for the layout that already matches the picture's, 0xRRGGBB in 32-bit little-endian
    // pixels, so that whole rows can be copied. Anything else goes through XGetPixel, which copes
    // with other depths and byte orders but costs a call for each pixel.
    const bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
                        image->blue_mask == 0xFF && image->byte_order == LSBFirst;
    for (int y = 0; y < height; ++y) {
        if (direct) {
            // Rows are found by bytes_per_line, not by width, since a row may end in padding. The
            // mask drops the top byte, which carries no colour.
            const auto* row = reinterpret_cast<const uint32_t*>(image->data + static_cast<size_t>(y) * image->bytes_per_line);
            uint32_t* out = picture.Row(y);
            for (int x = 0; x < width; ++x) out[x] = row[x] & 0xFFFFFF;
        } else {
            for (int x = 0; x < width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                // Dividing by the mask scales a channel to 0..255 and cancels its position, so no
                // shift is needed: with a red mask of 0xF800, a full 0xF800 gives 255 and 0x8000
                // gives 131.
                const uint32_t r = static_cast<uint32_t>((p & image->red_mask) * 255 / image->red_mask);
                const uint32_t g = static_cast<uint32_t>((p & image->green_mask) * 255 / image->green_mask);
                const uint32_t b = static_cast<uint32_t>((p & image->blue_mask) * 255 / image->blue_mask);
                picture.SetPixel(x, y, r << 16 | g << 8 | b);
            }
        }
    }
    return picture;
}

} // namespace

// Returns an empty picture when there is no display or the server gives no image.
ScreenPicture PrivateDesktop::Picture()
{
    if (!display_) return ScreenPicture();
    Display* d = D(display_);
    const Window root = DefaultRootWindow(d);
    XWindowAttributes a;
    XGetWindowAttributes(d, root, &a);
    // The segment was sized for one screen size. When the root window's size has changed it is let
    // go, and clearing sharedTried_ allows a new one to be made below.
    if (shared_ && (shared_->image->width != a.width || shared_->image->height != a.height)) {
        FreeSharedScreen(d, shared_, true);
        shared_ = nullptr;
        sharedTried_ = false;
    }
    // One attempt for each size: after a refusal sharedTried_ stays set, so later pictures go
    // straight to the socket without asking the server again.
    if (!shared_ && !sharedTried_) {
        sharedTried_ = true;
        shared_ = NewSharedScreen(d, a.width, a.height);
    }
    // If this one read fails, the picture comes through the socket instead, and the segment is
    // kept for the next call.
    if (shared_ && XShmGetImage(d, root, shared_->image, 0, 0, AllPlanes)) return PictureOfImage(shared_->image, a.width, a.height);
    XImage* image = XGetImage(d, root, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes,
                              ZPixmap);
    if (!image) return ScreenPicture();
    ScreenPicture picture = PictureOfImage(image, a.width, a.height);
    XDestroyImage(image);
    return picture;
}
