#pragma once
// The record behind a WindowRef, shared by the model (Windows.cpp) and its GTK side
// (WindowsGtk.cpp). Nothing outside platform/windows includes it.
#include "platform/core/RecordArena.h"
#include "platform/windows/Windows.h"

#include <string>
#include <utility>
#include <vector>

typedef struct _GtkWidget GtkWidget;
typedef struct _GdkEventFocus GdkEventFocus;
typedef struct _GdkEventKey GdkEventKey;
typedef void* gpointer;
typedef int gboolean;

struct OpaqueWindowGroupRef {
    WindowGroupAttributes attributes = 0;
    WindowGroupRef parent = nullptr;
    bool released = false;
};

struct OpaqueWindowPtr {
    // An address once a window's is never another window's (platform/core/RecordArena.h).
    QUOREL_RECORD_IN_ARENA(OpaqueWindowPtr)
    uint32_t magic = 0;           // kLiveWindowMagic while alive
    bool disposed = false;        // a tombstone: the reference outlived the window
    bool inList = true;           // false for the menu-bar host
    uint32_t retainCount = 1;
    int16_t kind = kApplicationWindowKind;
    SRefCon refCon = 0;
    WindowClass windowClass = kDocumentWindowClass;
    WindowAttributes attributes = 0;
    std::string title;
    bool modified = false;
    OSType proxyCreator = 0;      // the document kind of a window without a file yet
    OSType proxyType = 0;
    bool collapsed = false;
    bool visible = false;
    bool placed = false;          // shown once: placed on screen then (see ShowWindow)
    bool hilited = false;
    bool active = false;
    float alpha = 1.0f;
    Point minimumSize{0, 0};      // resize limits of the content; 0 for none
    Point maximumSize{0, 0};
    Point hintedMinimum{0, 0};    // the least size last given the window manager (never above the window)
    Rect bounds{};                // content, global
    Rect userState{};             // the size before zooming out
    bool zoomed = false;
    WindowRef sheetParent = nullptr;
    WindowRef drawerParent = nullptr;
    OptionBits drawerEdge = kWindowEdgeDefault;
    float drawerLeading = 0;
    float drawerTrailing = 0;
    WindowDrawerState drawerState = kWindowDrawerClosed;
    WindowGroupRef group = nullptr;
    WindowActivationScope activationScope = kWindowActivationScopeAll;
    WindowModality modality = kWindowModalityNone;
    WindowRef modalParent = nullptr;
    CGrafPtr port = nullptr;
    RgnHandle updateRgn = nullptr;  // local
    RgnHandle savedVisRgn = nullptr;  // between BeginUpdate and EndUpdate
    int updateDepth = 0;
    void* controlData = nullptr;
    // GTK side
    GtkWidget* gtkWindow = nullptr;
    GtkWidget* overlay = nullptr;
    GtkWidget* canvas = nullptr;
    GtkWidget* controlLayer = nullptr;
    GtkWidget* contentBox = nullptr;       // the menu bar over the overlay, once a bar is set
    GtkWidget* menuBar = nullptr;
    int menuBarHeight = 0;                 // the GTK window is this much taller than the content
    bool dialogCarriesMenuBar = false;     // a dialog that is one of the application's main windows
    // The toplevel's sizes (menu bar included) the window system last reported and was asked
    // for since, oldest first: a report of an older one is stale and must not undo a newer
    // request.
    std::vector<std::pair<int, int>> requestedSizes;
    bool foreign = false;
    bool child = false;                    // the simple class: shown inside another window
    bool keptAbove = false;                // a sheet the window manager keeps above the others
    bool closeAnswered = false;            // no close box, but its owner answers a close (SetWindowAnswersTheClose)
    OpaqueWindowPtr* host = nullptr;       // the window whose overlay holds it while shown
    bool hidingByUs = false;     // from our hiding of the window until it is mapped again
    bool destroyingByUs = false;
    double scrollX = 0;          // smooth scrolling deltas not yet a whole step
    double scrollY = 0;
};

constexpr uint32_t kLiveWindowMagic = 0x57494E44;  // 'WIND'

namespace windows_internal {
// The live window for a reference, or null for a tombstone or a pointer we never made.
OpaqueWindowPtr* Live(WindowRef window);
// A floating palette or utility window, or a drawer of one: it floats above the documents.
bool IsFloating(const OpaqueWindowPtr* w);
void SendWindowHandlerEvent(WindowRef window, uint32_t eventClass, uint32_t kind);
// GTK side hooks (no-ops headless).
void GtkCreate(OpaqueWindowPtr* w);
void GtkDestroy(OpaqueWindowPtr* w);
void GtkShow(OpaqueWindowPtr* w, bool show);
void GtkMoveResize(OpaqueWindowPtr* w);
void GtkRaise(OpaqueWindowPtr* w);
// Restacks the window to the front of its layer and leaves the keyboard focus where it is.
void GtkRaiseKeepingTheFocus(OpaqueWindowPtr* w);
void GtkSetTitle(OpaqueWindowPtr* w);
void GtkSetAlpha(OpaqueWindowPtr* w);
void GtkSetResizeLimits(OpaqueWindowPtr* w);
void GtkSetShape(OpaqueWindowPtr* w, RgnHandle region);
void GtkRedraw(OpaqueWindowPtr* w, RgnHandle region);  // null: everything
void GtkBeginDrag(OpaqueWindowPtr* w, Point start, bool resize);
void GtkIconify(OpaqueWindowPtr* w, bool iconify);
// The window of the same group whose overlay shows a simple-class window, or null.
OpaqueWindowPtr* ChildHostFor(OpaqueWindowPtr* w);
// Takes a simple-class window out of its host (the host goes away or it changes host).
void GtkDetachChild(OpaqueWindowPtr* w);
// Keeps a sheet or drawer above its parent (null: free again).
void GtkSetTransient(OpaqueWindowPtr* w, OpaqueWindowPtr* parent);
// Whether the window manager keeps the window above the normal windows (a sheet's state).
void GtkKeepAbove(OpaqueWindowPtr* w, bool above);
// A sheet shown with a frame and title bar of its own (larger than its parent) or
// without one (hanging from its parent's title bar).
void GtkFrameTheSheet(OpaqueWindowPtr* w, bool framed);
// Whether the window manager offers its close button: only on a window with a close box or
// one whose owner answers the close.
void GtkOfferTheClose(OpaqueWindowPtr* w);
// One monitor: its whole rectangle and the part windows may use (global coordinates).
struct MonitorArea {
    Rect screen;
    Rect work;
};
// Every monitor, the primary first; false without a display.
bool GtkMonitors(std::vector<MonitorArea>* monitors);
bool GtkMainScreen(Rect* screen, Rect* workArea);
double WindowGtkScale(OpaqueWindowPtr* w);
RGBColor ThemeBrushColor(ThemeBrush brush);
InputAdmissionHook GetInputAdmission();
// The focus (WindowFocusGtk.cpp): the focus-in handler of every window, the note that we
// asked the window manager to focus a window, and the watch on every toplevel of the
// program (set up once with the display).
gboolean GtkFocusIn(GtkWidget* widget, GdkEventFocus* event, gpointer window);
void GtkNoteFocusRequest(OpaqueWindowPtr* w);
void GtkWatchFocus();
// Forgets what the focus module knows of a window that goes away, or of everything (null).
void GtkForgetFocus(OpaqueWindowPtr* w);
// The model's reactions to what the window manager did.
void WindowManagerMoved(OpaqueWindowPtr* w, const Rect& newBounds);
void WindowManagerFocused(OpaqueWindowPtr* w);
// Whether a shown dialog or alert of the modal layer stands in front of the window in our
// order, which no choice of the window manager changes while it is up.
bool IsBehindAModalWindow(const OpaqueWindowPtr* w);
// SelectWindow in the list and its activation, without asking the window system to raise.
void SelectInOrder(OpaqueWindowPtr* w);
// A window shown already is fitted again into its screen's work area (its menu bar came).
void RefitToTheWorkArea(OpaqueWindowPtr* w);
// A global point in the window's close box, where FindWindow answers inGoAway.
Point CloseBoxPoint(const OpaqueWindowPtr* w);
void WindowManagerCollapsed(OpaqueWindowPtr* w, bool collapsed);
// The window was hidden or destroyed by someone else than us (the system, another
// client): a modal loop waiting on it gets an outside click so it ends.
void WindowManagerHid(OpaqueWindowPtr* w);
void WindowManagerDestroyed(OpaqueWindowPtr* w);
// A key a focused control and its handlers left untaken, posted as the window's own key.
// False when it could not be.
bool GtkPostTheKeyAControlLeft(OpaqueWindowPtr* w, const GdkEventKey* ev);

}  // namespace windows_internal
