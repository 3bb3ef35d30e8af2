#pragma once
// Fixtures for tests only: the display and its environment, the fake clock, events put
// into the queue as if the user made them, real X input, and snapshots and pixel probes
// of windows, ports and offscreen worlds.
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTrace.h"
#include "platform/draw/DrawTypes.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/events/Events.h"
#include "platform/windows/WindowTypes.h"

#include <cairo.h>

#include <string>
#include <vector>

// ---- Environment and display --------------------------------------------------------

// The environment every test process runs in: GDK_BACKEND=x11, NO_AT_BRIDGE=1,
// GSETTINGS_BACKEND=memory, LANG=C.UTF-8, GDK_CORE_DEVICE_EVENTS=1 (for the real-X input
// below) and private XDG folders (removed at exit).
// Idempotent.
void PrepareTestEnvironment();
// Initialises the platform on the virtual X server; false when there is no display, so
// a test can skip cleanly (CI always has one: `xvfb-run -a -s "-screen 0 1600x1200x24"`).
bool TestDisplayAvailable();
// Empties the event queue, removes every timer, high-level handler and window, and puts
// back the real clock and the real screens: each test starts from nothing.
void ResetPlatformForTest();
// Replaces the screens by one per work area (global coordinates; the first is the main
// screen), with or without a display, until ResetPlatformForTest: placement on one, two
// or three screens is tested headless.
void SetTestDesktop(const std::vector<Rect>& workAreas);

// ---- The fake clock -------------------------------------------------------------------

// Replaces the clock by a fake one at `ticks`; time then moves only when advanced, or
// when WaitNextEvent waits (it advances the clock by its sleep, firing due timers).
void UseFakeClock(uint32_t ticks = 0);
void UseRealClock();
void SetFakeTicks(uint32_t ticks);
// Due timers fire during the advance, in order of their due times.
void AdvanceFakeTicks(uint32_t ticks);
void AdvanceFakeSeconds(double seconds);

// ---- Events into the queue ------------------------------------------------------------

// A press or release at a point local to the window's content (the mouse moves there).
void PostMouseDown(WindowRef window, Point localPoint, EventModifiers modifiers);
void PostMouseUp(WindowRef window, Point localPoint, EventModifiers modifiers);
// Moves the mouse to a global point without an event (the mouse-moved region sees it).
void MoveMouseTo(Point globalPoint);
// Plays a pointer path (points local to the window's content) into a tracking loop on the
// fake clock: the press at the first point is queued at once; then every `ticksPerStep`
// ticks, as the loop's waits advance the clock, the mouse moves to the next point with the
// button held and `modifiers` down (what GetCurrentKeyModifiers reports); one step after
// the last point the release is queued there. A point repeated holds the mouse still for
// a step. A new path replaces one still playing; ResetPlatformForTest ends it.
void ScriptPointerPath(WindowRef window, const std::vector<Point>& points, EventModifiers modifiers,
                       uint32_t ticksPerStep);
// Whether a scripted pointer path is still playing.
bool PointerPathPlaying();
void PostKey(uint32_t keyCode, uint8_t character, EventModifiers modifiers);
OSErr PostHighLevel(AEEventClass eventClass, AEEventID eventID, const std::vector<std::string>& files);

// ---- Real X input (display only) ------------------------------------------------------

// Through the X server, as a user would: false when there is no display or the window
// is not on screen.
bool SimulateRealKey(WindowRef window, unsigned keyval, unsigned gdkModifiers);
bool SimulateRealClick(WindowRef window, Point localPoint, unsigned button, unsigned gdkModifiers);
// A drag through the X server: the press at the first point at once, then, on the GLib
// loop's timer (every 40 ms, while whoever tracks the press pumps the loop), the pointer
// warped through the next points (the server reports the moves as motion) and the release
// at the last, once the application has seen the pointer there. False when there is no display, the window is not on screen, fewer than two
// points are given or a drag is still playing.
bool SimulateRealDrag(WindowRef window, const std::vector<Point>& localPoints, unsigned button,
                      unsigned gdkModifiers);
bool RealDragPlaying();
// Runs the GLib loop until `condition` holds or `milliseconds` pass; answers the condition.
bool PumpUntil(bool (*condition)(void*), void* data, int milliseconds);
// Runs the GLib loop for a while, so the window manager and the X server catch up.
void PumpFor(int milliseconds);

// ---- Snapshots and probes -------------------------------------------------------------

// Where a test leaves a picture for the developer to look at: $QUOREL_TEST_PNG_DIR when
// set, else the source tree's build folder (kept out of git), else /tmp.
std::string ReviewPicturePath(const char* name);

// The backing store of a window, or the pixels of a port or an offscreen world, as PNG.
int SnapshotWindowToPNG(WindowRef window, const char* path);
int SnapshotPortToPNG(CGrafPtr port, const char* path);
// The port as the window shows it: the backing store with the inverting overlay (tracking
// outlines) composited over it.
int SnapshotPortWithOverlayToPNG(CGrafPtr port, const char* path);
// A pixel of a port's surface at a local point as 0xAARRGGBB (unpremultiplied), or 0
// outside the surface.
uint32_t ProbePortPixel(CGrafPtr port, int32_t h, int32_t v);
// Compares two image surfaces of one size: answers the number of pixels whose channels
// differ by more than `tolerance` (0…255), or -1 when the sizes differ.
long CompareSurfaces(cairo_surface_t* a, cairo_surface_t* b, int tolerance);

// Records every traced drawing call while alive.
class DrawTraceCapture {
public:
    struct Entry {
        std::string operation;
        std::vector<double> arguments;
        double fillColor[4];
        double strokeColor[4];
        double alpha;
        double lineWidth;
    };
    DrawTraceCapture();
    ~DrawTraceCapture();
    DrawTraceCapture(const DrawTraceCapture&) = delete;
    DrawTraceCapture& operator=(const DrawTraceCapture&) = delete;
    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    static void Hook(const DrawTraceRecord& record, void* self);
    std::vector<Entry> entries_;
    DrawTraceHook previousHook_;
};
