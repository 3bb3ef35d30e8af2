// Test fixtures over the platform layer.
#include "platform/testing/TestFixtures.h"

#include "platform/testing/PortPixelProbe.h"
#include "platform/testing/ScriptedAnswers.h"

#include "platform/core/System.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventClock.h"
#include "platform/events/Events.h"
#include "platform/events/PlatformInit.h"
#include "platform/events/Timers.h"
#include "platform/windows/Windows.h"

#include <gdk/gdk.h>
#include <glib.h>
#include <gtk/gtk.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Puts a test process into a known state, plays user input into the platform and reads back what
// was drawn. Scripted input sets the current mouse and key state and posts event records itself,
// stepped by a platform timer and so by the fake clock. Real input goes through GDK to the X
// server and needs the GLib loop to be pumped. Each kind of drag plays one at a time, guarded by a
// global that is cleared at the release. TestDisplayAvailable prepares the environment before it
// initialises the platform, because GDK reads those variables when it starts.
std::string gPrivateFolder;

// Runs at process exit. The path goes to rm as an argument of its own, with no shell to split or
// expand it, and the call waits until rm has finished.
void RemovePrivateFolder()
{
    if (gPrivateFolder.empty()) return;
    gchar* argv[] = {const_cast<gchar*>("rm"), const_cast<gchar*>("-rf"), const_cast<gchar*>(gPrivateFolder.c_str()),
                     nullptr};
    g_spawn_sync(nullptr, argv, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// The result is 64 bits wide because a 32-bit product would wrap after about 257,000 ticks, some
// 72 minutes. 60 ticks give 1,000,020 microseconds, slightly more than a second.
uint64_t TicksToMicroseconds(uint32_t ticks)
{
    return static_cast<uint64_t>(ticks) * 16667ull;  // the tick of TickCount
}

// Adds the content region's top left corner: with the content at top 100, left 50, local v 10, h
// 20 becomes global v 110, h 70.
Point LocalToGlobalOf(WindowRef window, Point local)
{
    Rect bounds{0, 0, 0, 0};
    GetWindowBounds(window, kWindowContentRgn, &bounds);
    return Point{local.v + bounds.top, local.h + bounds.left};
}

void PostMouse(WindowRef window, EventKind what, Point local, EventModifiers modifiers)
{
    Point global = LocalToGlobalOf(window, local);
    // The state changes before the event is queued, so code that polls the mouse or keys on taking
    // the event already finds them as the event describes.
    SetCurrentMouseState(global, what == mouseDown);
    SetCurrentKeyModifiersState(modifiers & ~btnState);
    EventRecord e{};
    e.what = what;
    e.where = global;
    e.window = window;
    // A set btnState means the button is up. It is therefore cleared for a press and set for a
    // release, whatever the caller passed in that bit.
    e.modifiers = static_cast<EventModifiers>((modifiers & ~btnState) | (what == mouseUp ? btnState : 0));
    PostEventRecord(e);
}

// The pointer path being played: the moves still to make, then the release.
struct PointerPath {
    WindowRef window = nullptr;
    std::vector<Point> points;
    EventModifiers modifiers = 0;
    // Starts at 1 because ScriptPointerPath itself plays point 0 as the press.
    size_t next = 1;
    EventLoopTimerRef timer = nullptr;
};

// Owns the path being played; non-null is what "playing" means. The timer callback reads this
// global instead of a data pointer, so ending a path leaves no stale pointer with the timer.
PointerPath* gPointerPath = nullptr;

// Can be called at any time, also with no path or with one whose timer was never installed. It
// queues no release, so a path cut short ends without a mouseUp.
void EndPointerPath()
{
    if (!gPointerPath) return;
    if (gPointerPath->timer) RemoveEventLoopTimer(gPointerPath->timer);
    delete gPointerPath;
    gPointerPath = nullptr;
}

void PointerPathStep(EventLoopTimerRef, void*)
{
    PointerPath* path = gPointerPath;
    if (!path) return;
    if (path->next < path->points.size()) {
        // The point is made global at the moment it is played, so the path follows a window that
        // moves during the drag.
        SetCurrentMouseState(LocalToGlobalOf(path->window, path->points[path->next]), true);
        SetCurrentKeyModifiersState(path->modifiers & ~btnState);
        ++path->next;
        return;
    }
    // The release comes one step after the last move, which gives a tracking loop a whole step to
    // see the last point. With a single point the first step lands here.
    PostMouse(path->window, mouseUp, path->points.back(), path->modifiers);
    EndPointerPath();
}

}  // namespace

// With three points and ticksPerStep 2, the press is queued now, the moves come at ticks 2 and 4
// and the release at tick 6, counted from the call. A ticksPerStep of 0 counts as 1, since a
// repeating timer needs an interval.
void ScriptPointerPath(WindowRef window, const std::vector<Point>& points, EventModifiers modifiers,
                       uint32_t ticksPerStep)
{
    // Comes before the argument check, so a call with no window or no points still stops the path
    // that was playing.
    EndPointerPath();
    if (!window || points.empty()) return;
    gPointerPath = new PointerPath;
    gPointerPath->window = window;
    gPointerPath->points = points;
    gPointerPath->modifiers = modifiers;
    PostMouse(window, mouseDown, points.front(), modifiers);
    // Whole ticks of TickCount, so that step k falls exactly on tick k x ticksPerStep.
    const double step = static_cast<double>(TicksToMicroseconds(ticksPerStep ? ticksPerStep : 1)) / 1e6;
    // Without a timer nothing would move the path on, so it is dropped and PointerPathPlaying
    // answers false.
    if (InstallEventLoopTimer(GetMainEventLoop(), step, step, PointerPathStep, nullptr, &gPointerPath->timer) != noErr)
        EndPointerPath();
}

bool PointerPathPlaying()
{
    return gPointerPath != nullptr;
}

void SetTestDesktop(const std::vector<Rect>& workAreas)
{
    SetDesktopForTesting(workAreas);
}

void PrepareTestEnvironment()
{
    static bool done = false;
    if (done) return;
    // Set before the work, so a folder that could not be made is reported once and not tried
    // again.
    done = true;
    setenv("GDK_BACKEND", "x11", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    setenv("LANG", "C.UTF-8", 1);
    // The real-X fixtures send core X events (gdk_test_simulate_*), which GDK reads only
    // from core devices.
    setenv("GDK_CORE_DEVICE_EVENTS", "1", 1);
    // A writable array, because mkdtemp replaces the X characters in place.
    char folder[] = "/tmp/quorel-test-XXXXXX";
    if (mkdtemp(folder)) {
        gPrivateFolder = folder;
        std::string config = gPrivateFolder + "/config", data = gPrivateFolder + "/data";
        g_mkdir_with_parents(config.c_str(), 0700);
        g_mkdir_with_parents(data.c_str(), 0700);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        // Registered only once the folder exists, after its name is stored for the handler to use.
        std::atexit(RemovePrivateFolder);
    } else {
        // Saved first, because the calls that print the message may change errno.
        const int error = errno;
        std::fprintf(stderr, "test environment: no private folder could be made in /tmp (quorel-test-XXXXXX): %s; "
                             "the cases use the run's preference and data folders\n", std::strerror(error));
    }
}

bool TestDisplayAvailable()
{
    PrepareTestEnvironment();
    // -1 means not tried yet. The platform is initialised at most once per process and later calls
    // reuse the stored answer, also when it was a failure.
    static int has = -1;
    if (has < 0) {
        int argc = 0;
        char** argv = nullptr;
        has = PlatformInitialise(&argc, &argv);
    }
    // Each case starts headless (the test programs' main switches the display off after
    // every case, as a process of its own would start): the case that asks for the
    // display has it from here on.
    if (has == 1) PlatformSetHasDisplay(1);
    return has == 1;
}

void ResetPlatformForTest()
{
    DisposeAllWindowsForTesting();
    // Must come before all timers are removed: the path still holds its timer's reference and
    // removes it itself, which would otherwise happen to a timer already gone.
    EndPointerPath();
    RemoveAllEventLoopTimersForTesting();
    SetDesktopForTesting({});
    ResetAppleEventsForTesting();
    EndMouseTracking();
    // Pumped before the queue is reset, so that events still on their way are taken in now and
    // dropped with the rest, not delivered to the next test.
    PumpPlatformEvents();
    ResetEventQueueForTesting();
    UseRealClock();
    ClearModalScripts();
}

void UseFakeClock(uint32_t ticks)
{
    PlatformUseFakeClock(TicksToMicroseconds(ticks), kSecondsFrom1904To1970);
}

void UseRealClock()
{
    PlatformUseRealClock();
}

void SetFakeTicks(uint32_t ticks)
{
    uint64_t target = TicksToMicroseconds(ticks);
    uint64_t now = EventClockMicroseconds();
    // Time only goes forward: a target at or before the present is ignored. The check also keeps
    // the unsigned subtraction from wrapping to a huge advance.
    if (target > now) AdvanceEventClock(target - now);
}

void AdvanceFakeTicks(uint32_t ticks)
{
    AdvanceEventClock(TicksToMicroseconds(ticks));
}

void AdvanceFakeSeconds(double seconds)
{
    // Rounded to the nearest microsecond, so 0.5 gives 500,000. Zero and negative values do
    // nothing, since a negative one has no meaning as an unsigned advance.
    if (seconds > 0) AdvanceEventClock(static_cast<uint64_t>(std::llround(seconds * 1e6)));
}

void PostMouseDown(WindowRef window, Point localPoint, EventModifiers modifiers)
{
    PostMouse(window, mouseDown, localPoint, modifiers);
}

void PostMouseUp(WindowRef window, Point localPoint, EventModifiers modifiers)
{
    PostMouse(window, mouseUp, localPoint, modifiers);
}

void MoveMouseTo(Point globalPoint)
{
    // Keeps the button as it is, so a move between PostMouseDown and PostMouseUp is a drag.
    SetCurrentMouseState(globalPoint, IsButtonDownState());
}

// Queues a keyDown alone, with no matching keyUp, for the front non-floating window and at the
// current mouse position.
void PostKey(uint32_t keyCode, uint8_t character, EventModifiers modifiers)
{
    EventRecord e{};
    e.what = keyDown;
    // The character fills the low byte and the key code the next one: key code 0x24 with character
    // 0x0D gives 0x240D. Only the low 8 bits of the key code fit here; virtualKey keeps it whole.
    e.message = static_cast<uintptr_t>(character) | (static_cast<uintptr_t>(keyCode & 0xFF) << 8);
    e.modifiers = static_cast<EventModifiers>((modifiers & ~btnState) | btnState);
    e.virtualKey = keyCode;
    // Only printable ASCII counts as typed text. Return, Tab, the arrows and the like leave the
    // text empty.
    if (character >= 0x20 && character < 0x7F) e.text[0] = static_cast<char>(character);
    e.window = FrontNonFloatingWindow();
    GetGlobalMouse(&e.where);
    PostEventRecord(e);
}

OSErr PostHighLevel(AEEventClass eventClass, AEEventID eventID, const std::vector<std::string>& files)
{
    return PostAppleEventToSelf(eventClass, eventID, files);
}

bool SimulateRealKey(WindowRef window, unsigned keyval, unsigned gdkModifiers)
{
    GtkWidget* win = GetWindowGtkWindow(window);
    if (!win || !gtk_widget_get_realized(win)) return false;
    GdkWindow* gw = gtk_widget_get_window(win);
    // The release is sent only if the press went out; the answer is true when both did.
    return gdk_test_simulate_key(gw, -1, -1, keyval, static_cast<GdkModifierType>(gdkModifiers), GDK_KEY_PRESS) &&
           gdk_test_simulate_key(gw, -1, -1, keyval, static_cast<GdkModifierType>(gdkModifiers), GDK_KEY_RELEASE);
}

bool SimulateRealClick(WindowRef window, Point localPoint, unsigned button, unsigned gdkModifiers)
{
    // Clicks go to the canvas and not to the top-level window, so the point is relative to the
    // drawing area. GDK takes x first, hence h before v.
    GtkWidget* canvas = GetWindowCanvas(window);
    if (!canvas || !gtk_widget_get_realized(canvas)) return false;
    GdkWindow* gw = gtk_widget_get_window(canvas);
    auto mods = static_cast<GdkModifierType>(gdkModifiers);
    return gdk_test_simulate_button(gw, localPoint.h, localPoint.v, button, mods, GDK_BUTTON_PRESS) &&
           gdk_test_simulate_button(gw, localPoint.h, localPoint.v, button, mods, GDK_BUTTON_RELEASE);
}

namespace {

// The steps of a real drag after the press, one per turn of the GLib loop's timer.
struct RealDrag {
    // Holds a reference taken by SimulateRealDrag and dropped after the release, so the GdkWindow
    // object outlives a window closed in mid-drag.
    GdkWindow* window;
    GdkDevice* pointer;
    std::vector<Point> points;
    size_t next;
    unsigned button;
    GdkModifierType modifiers;
    int waits = 0;   // ticks spent waiting for the last point to be seen
};

// Set once the press has gone out and cleared by the step that sends the release. Until then a
// second drag is refused, as both would move the one pointer.
bool gRealDragPlaying = false;

// The warp wants screen coordinates, so the window's origin is added to the local point. The flush
// sends the request at once instead of leaving it in the client's buffer.
void WarpTo(GdkWindow* window, GdkDevice* pointer, Point p)
{
    gint x = 0, y = 0;
    gdk_window_get_origin(window, &x, &y);
    gdk_device_warp(pointer, gdk_window_get_screen(window), x + p.h, y + p.v);
    gdk_display_flush(gdk_window_get_display(window));
}

// Owns the RealDrag passed as data and frees it at the release. A path of four points warps at
// about 40, 80 and 120 ms, and can release from 160 ms on.
gboolean RealDragStep(gpointer data)
{
    auto* drag = static_cast<RealDrag*>(data);
    if (drag->next < drag->points.size()) {
        WarpTo(drag->window, drag->pointer, drag->points[drag->next++]);
        return G_SOURCE_CONTINUE;
    }
    const Point last = drag->points.back();
    // A user lets go where the pointer is seen to be: the release waits until the input
    // translation has the pointer at the last point, or a busy tracker would take the
    // move and the release in one turn and end the drag at the point before (a second
    // or so at most, for a pointer the screen's edge holds back).
    gint x = 0, y = 0;
    gdk_window_get_origin(drag->window, &x, &y);
    const Point seen = CurrentMouseState();
    // At most 25 ticks of 40 ms are spent waiting, about one second; the next tick releases even
    // if the pointer never got there.
    if ((seen.h != x + last.h || seen.v != y + last.v) && drag->waits++ < 25) return G_SOURCE_CONTINUE;
    gdk_test_simulate_button(drag->window, last.h, last.v, drag->button, drag->modifiers, GDK_BUTTON_RELEASE);
    g_object_unref(drag->window);
    delete drag;
    gRealDragPlaying = false;
    return G_SOURCE_REMOVE;
}

} // namespace

bool SimulateRealDrag(WindowRef window, const std::vector<Point>& localPoints, unsigned button, unsigned gdkModifiers)
{
    if (localPoints.size() < 2 || gRealDragPlaying) return false;
    GtkWidget* canvas = GetWindowCanvas(window);
    if (!canvas || !gtk_widget_get_realized(canvas)) return false;
    GdkWindow* gw = gtk_widget_get_window(canvas);
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(gw));
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!pointer) return false;
    auto mods = static_cast<GdkModifierType>(gdkModifiers);
    const Point first = localPoints.front();
    WarpTo(gw, pointer, first);
    // Lets the move to the first point arrive before the press, so that it is not taken for part
    // of the drag.
    PumpFor(30);
    if (!gdk_test_simulate_button(gw, first.h, first.v, button, mods, GDK_BUTTON_PRESS)) return false;
    gRealDragPlaying = true;
    // The timer step takes over this object and the window reference. Both are made only after the
    // press succeeded, so the early returns above have nothing to free.
    auto* drag = new RealDrag{GDK_WINDOW(g_object_ref(gw)), pointer, localPoints, 1, button, mods};
    g_timeout_add(40, RealDragStep, drag);
    return true;
}

bool RealDragPlaying() { return gRealDragPlaying; }

// The condition is tested before the clock, so one that already holds answers true even with 0
// milliseconds. The timeout is real time and passes under the fake clock too.
bool PumpUntil(bool (*condition)(void*), void* data, int milliseconds)
{
    gint64 end = g_get_monotonic_time() + static_cast<gint64>(milliseconds) * 1000;
    while (!condition(data)) {
        if (g_get_monotonic_time() >= end) return false;
        // The iteration does not block; the 2 ms sleep when nothing was pending keeps the wait
        // from using a whole processor.
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(2000);
        // Platform timers are fired here as well, so a condition may depend on one. PumpFor runs
        // the GLib loop alone.
        FireDueTimers();
    }
    return true;
}

void PumpFor(int milliseconds)
{
    gint64 end = g_get_monotonic_time() + static_cast<gint64>(milliseconds) * 1000;
    while (g_get_monotonic_time() < end) {
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(2000);
    }
}

int SnapshotPortToPNG(CGrafPtr port, const char* path)
{
    if (!port || !path) return 0;
    cairo_surface_t* s = GetPortSurface(port);
    if (!s) return 0;
    cairo_surface_flush(s);
    return cairo_surface_write_to_png(s, path) == CAIRO_STATUS_SUCCESS;
}

int SnapshotPortWithOverlayToPNG(CGrafPtr port, const char* path)
{
    if (!port || !path) return 0;
    cairo_surface_t* s = GetPortSurface(port);
    if (!s) return 0;
    cairo_surface_flush(s);
    // Composited on a copy, so the port's own pixels stay as they were.
    cairo_surface_t* copy =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    if (cairo_surface_t* overlay = GetPortOverlaySurface(port)) {
        cairo_surface_flush(overlay);
        double sx = 1, sy = 1;
        cairo_surface_get_device_scale(overlay, &sx, &sy);
        cairo_scale(cr, 1 / sx, 1 / sy);
        cairo_set_source_surface(cr, overlay, 0, 0);
        // Difference inverts under white and changes nothing under transparent pixels: a white
        // outline over red FF0000 shows as 00FFFF.
        cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(copy, path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(copy);
    return ok;
}

std::string ReviewPicturePath(const char* name)
{
    std::string dir;
    if (const char* chosen = std::getenv("QUOREL_TEST_PNG_DIR"); chosen && *chosen)
        dir = chosen;
    else if (const char* source = std::getenv("QUOREL_SOURCE_DIR"); source && *source)
        dir = std::string(source) + "/build";
    // A chosen folder that does not exist goes straight to /tmp; the source tree is not tried
    // after it. A variable set to an empty string counts as unset.
    if (dir.empty() || !g_file_test(dir.c_str(), G_FILE_TEST_IS_DIR))
        dir = "/tmp";
    return dir + "/" + name;
}

int SnapshotWindowToPNG(WindowRef window, const char* path)
{
    return SnapshotPortToPNG(GetWindowPort(window), path);
}

uint32_t ProbePortPixel(CGrafPtr port, int32_t h, int32_t v)
{
    // Builds a probe, and so flushes the surface, on each call. To read many pixels of an
    // unchanged port, keep one PortPixelProbe.
    return PortPixelProbe(port).At(h, v);
}

// Flushes once and remembers the pixel layout, so make a new probe after further drawing. It takes
// no reference here and must not outlive the surface. With no port or a surface that is not an
// image, At answers 0.
PortPixelProbe::PortPixelProbe(CGrafPtr port)
{
    cairo_surface_t* s = port ? GetPortSurface(port) : nullptr;
    if (!s || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return;
    cairo_surface_flush(s);
    surface_ = s;
    cairo_surface_get_device_scale(s, &scaleX_, &scaleY_);
    width_ = cairo_image_surface_get_width(s);
    height_ = cairo_image_surface_get_height(s);
    stride_ = cairo_image_surface_get_stride(s);
    format_ = cairo_image_surface_get_format(s);
    data_ = cairo_image_surface_get_data(s);
}

uint32_t PortPixelProbe::At(int32_t h, int32_t v) const
{
    if (!surface_) return 0;
    // Local points are scaled to surface pixels: at a device scale of 2, h 3 reads column 6.
    int x = static_cast<int>(h * scaleX_), y = static_cast<int>(v * scaleY_);
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const unsigned char* row = data_ + static_cast<size_t>(y) * stride_;
    if (format_ == CAIRO_FORMAT_RGB24 || format_ == CAIRO_FORMAT_ARGB32) {
        uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        if (format_ == CAIRO_FORMAT_RGB24) return p | 0xFF000000u;
        uint32_t a = p >> 24;
        // Avoids a division by zero below. A fully transparent pixel thus answers 0, the same as a
        // point outside.
        if (a == 0) return 0;
        // ARGB32 stores colours multiplied by alpha; this divides it out again, rounded to
        // nearest. Alpha 0x80 with a stored 0x40 gives (64 x 255 + 64) / 128 = 128, or 0x80.
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
    }
    if (format_ == CAIRO_FORMAT_RGB16_565) {
        uint16_t p = reinterpret_cast<const uint16_t*>(row)[x];
        uint32_t r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
        // The top bits are repeated in the low ones so that full intensity stays full: red 31
        // becomes 248 | 7 = 255, where a plain shift would stop at 248.
        return 0xFF000000u | (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
    }
    if (format_ == CAIRO_FORMAT_A1) {
        // Each 32-bit word holds 32 pixels: x 35 is bit 3 of word 1. A set bit reads as black, a
        // clear one as white.
        uint32_t word = reinterpret_cast<const uint32_t*>(row)[x / 32];
        bool set = (word >> (x % 32)) & 1;
        return set ? 0xFF000000u : 0xFFFFFFFFu;
    }
    return 0;
}

long CompareSurfaces(cairo_surface_t* a, cairo_surface_t* b, int tolerance)
{
    // -1 also answers a null surface or a difference in format, so a caller that expects 0 fails
    // on those too.
    if (!a || !b) return -1;
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return -1;
    if (cairo_image_surface_get_format(a) != cairo_image_surface_get_format(b)) return -1;
    int bpp = cairo_image_surface_get_format(a) == CAIRO_FORMAT_RGB16_565 ? 2 : 4;
    if (cairo_image_surface_get_format(a) == CAIRO_FORMAT_A1 || cairo_image_surface_get_format(a) == CAIRO_FORMAT_A8) {
        bpp = 1;
    }
    long differing = 0;
    for (int y = 0; y < h; ++y) {
        // Each surface's own stride is used, since rows may be padded.
        const unsigned char* ra = cairo_image_surface_get_data(a) + static_cast<size_t>(y) * cairo_image_surface_get_stride(a);
        const unsigned char* rb = cairo_image_surface_get_data(b) + static_cast<size_t>(y) * cairo_image_surface_get_stride(b);
        int bytes = bpp == 1 && cairo_image_surface_get_format(a) == CAIRO_FORMAT_A1 ? (w + 7) / 8 : w;
        for (int x = 0; x < bytes; ++x) {
            bool differs = false;
            for (int c = 0; c < bpp; ++c) {
                if (std::abs(ra[x * bpp + c] - rb[x * bpp + c]) > tolerance) differs = true;
            }
            // A pixel counts once, however many of its bytes differ.
            if (differs) ++differing;
        }
    }
    return differing;
}

DrawTraceCapture::DrawTraceCapture()
{
    // The static hook gets the object back through this pointer, so the capture has to stay at its
    // address while it records.
    previousHook_ = SetDrawTraceHook(&DrawTraceCapture::Hook, this);
}

DrawTraceCapture::~DrawTraceCapture()
{
    SetDrawTraceHook(nullptr, nullptr);
}

void DrawTraceCapture::Hook(const DrawTraceRecord& record, void* self)
{
    auto* capture = static_cast<DrawTraceCapture*>(self);
    Entry e;
    e.operation = record.operation ? record.operation : "";
    // Clamped to 0 to 8 before the copy: a count of 12 keeps eight arguments and -1 keeps none.
    int n = record.argumentCount < 0 ? 0 : (record.argumentCount > 8 ? 8 : record.argumentCount);
    e.arguments.assign(record.arguments, record.arguments + n);
    for (int i = 0; i < 4; ++i) {
        e.fillColor[i] = record.fillColor[i];
        e.strokeColor[i] = record.strokeColor[i];
    }
    e.alpha = record.alpha;
    e.lineWidth = record.lineWidth;
    // The entry holds copies, so it can be read after the traced call has returned.
    capture->entries_.push_back(std::move(e));
}
