#pragma once
// Windows. Each window owns a port whose retained backing surface holds everything drawn
// into it; on a display a GtkWindow shows it (its content is a GtkOverlay holding the
// canvas that copies the backing surface and the control layer the widgets layer fills;
// a simple-class window shows inside the overlay of the window of its group), headless
// the window is a model with the same behaviour and no screen. Our own z-order
// list is the truth for FrontWindow and the class queries. A disposed WindowRef stays a
// tombstone: IsValidWindowPtr answers false for it and every call on it fails cleanly
// for good (its address is never another window's, platform/core/RecordArena.h).
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/events/Events.h"
#include "platform/windows/WindowTypes.h"

#include <cstdint>
#include <vector>

typedef struct _GtkWidget GtkWidget;
typedef union _GdkEvent GdkEvent;

typedef uint32_t WindowClass;
typedef uint64_t WindowAttributes;
typedef int16_t WindowPartCode;
typedef uint16_t WindowRegionCode;
typedef uint32_t WindowPositionMethod;
typedef uint32_t WindowActivationScope;
typedef uint32_t WindowGroupAttributes;
typedef int16_t ThemeBrush;
typedef uint32_t WindowDrawerState;
typedef uint32_t OptionBits;
struct OpaqueWindowGroupRef;
typedef OpaqueWindowGroupRef* WindowGroupRef;

enum : WindowClass {
    kAlertWindowClass = 1,
    kMovableAlertWindowClass = 2,
    kModalWindowClass = 3,
    kMovableModalWindowClass = 4,
    kFloatingWindowClass = 5,
    kDocumentWindowClass = 6,
    kUtilityWindowClass = 8,
    kHelpWindowClass = 10,
    kSheetWindowClass = 11,
    kToolbarWindowClass = 12,
    kPlainWindowClass = 13,
    kOverlayWindowClass = 14,
    kSheetAlertWindowClass = 15,
    kAltPlainWindowClass = 16,
    kSimpleWindowClass = 18,
    kDrawerWindowClass = 20,
    kAllWindowClasses = 0xFFFFFFFF
};

enum : WindowAttributes {
    kWindowNoAttributes = 0,
    kWindowCloseBoxAttribute = 1u << 0,
    kWindowHorizontalZoomAttribute = 1u << 1,
    kWindowVerticalZoomAttribute = 1u << 2,
    kWindowFullZoomAttribute = (1u << 1) | (1u << 2),
    kWindowCollapseBoxAttribute = 1u << 3,
    kWindowResizableAttribute = 1u << 4,
    kWindowSideTitlebarAttribute = 1u << 5,
    kWindowToolbarButtonAttribute = 1u << 6,
    kWindowNoUpdatesAttribute = 1u << 16,
    kWindowNoActivatesAttribute = 1u << 17,
    kWindowLiveResizeAttribute = 1u << 28,
    kWindowStandardHandlerAttribute = 1u << 25,
    kWindowCompositingAttribute = 1u << 19,
    kWindowStandardDocumentAttributes =
        kWindowCloseBoxAttribute | kWindowFullZoomAttribute | kWindowCollapseBoxAttribute | kWindowResizableAttribute,
    kWindowStandardFloatingAttributes = kWindowCloseBoxAttribute | kWindowCollapseBoxAttribute
};

enum : WindowPartCode {
    inDesk = 0,
    inNoWindow = 0,
    inMenuBar = 1,
    inSysWindow = 2,
    inContent = 3,
    inDrag = 4,
    inGrow = 5,
    inGoAway = 6,
    inZoomIn = 7,
    inZoomOut = 8,
    inCollapseBox = 11,
    inProxyIcon = 12,
    inToolbarButton = 13,
    inStructure = 15
};

enum : WindowRegionCode {
    kWindowTitleBarRgn = 0,
    kWindowTitleTextRgn = 1,
    kWindowCloseBoxRgn = 2,
    kWindowZoomBoxRgn = 3,
    kWindowDragRgn = 5,
    kWindowGrowRgn = 6,
    kWindowCollapseBoxRgn = 7,
    kWindowStructureRgn = 32,
    kWindowContentRgn = 33,
    kWindowUpdateRgn = 34,
    kWindowOpaqueRgn = 35,
    kWindowGlobalPortRgn = 40
};

enum : WindowPositionMethod {
    kWindowCenterOnMainScreen = 1,
    kWindowCenterOnParentWindow = 2,
    kWindowCenterOnParentWindowScreen = 3,
    kWindowCascadeOnMainScreen = 4,
    kWindowCascadeOnParentWindow = 5,
    kWindowCascadeOnParentWindowScreen = 6,
    kWindowCascadeStartAtParentWindowScreen = 10,
    kWindowAlertPositionOnMainScreen = 7,
    kWindowAlertPositionOnParentWindow = 8,
    kWindowAlertPositionOnParentWindowScreen = 9
};

enum : WindowActivationScope {
    kWindowActivationScopeNone = 0,
    kWindowActivationScopeIndependent = 1,
    kWindowActivationScopeAll = 2
};

enum : WindowGroupAttributes {
    kWindowGroupAttrSelectAsLayer = 1u << 0,
    kWindowGroupAttrMoveTogether = 1u << 1,
    kWindowGroupAttrLayerTogether = 1u << 2,
    kWindowGroupAttrSharedActivation = 1u << 3,
    kWindowGroupAttrHideOnCollapse = 1u << 4
};

enum : WindowDrawerState {
    kWindowDrawerOpening = 1,
    kWindowDrawerOpen = 2,
    kWindowDrawerClosing = 3,
    kWindowDrawerClosed = 4
};
enum : OptionBits { kWindowEdgeDefault = 0, kWindowEdgeTop = 1u << 0, kWindowEdgeLeft = 1u << 1,
                    kWindowEdgeBottom = 1u << 2, kWindowEdgeRight = 1u << 3 };

enum : uint32_t { kWindowShowTransitionAction = 1, kWindowHideTransitionAction = 2 };
typedef uint32_t WindowTransitionEffect;
// The zoom from a rectangle, the one effect callers ask for (shown at once here).
enum : WindowTransitionEffect { kWindowZoomTransitionEffect = 2 };
typedef uint32_t WindowTransitionAction;

// Theme brushes the callers use, taken from the GTK theme: window backgrounds, the list
// background and the selection highlight; black and white are plain.
enum : ThemeBrush {
    kThemeBrushBlack = -1,
    kThemeBrushWhite = -2,
    kThemeBrushDialogBackgroundActive = 1,
    kThemeBrushListViewBackground = 10,
    kThemeBrushDocumentWindowBackground = 15,
    kThemeBrushPrimaryHighlightColor = 45,
    kThemeBrushAlternatePrimaryHighlightColor = 47,
    kThemeBrushMovableModalBackground = 49,
    kThemeBrushSheetBackgroundOpaque = 50,
};

// The kind of a GTK dialog of our own (file chooser, print dialog) entered in the list.
constexpr int16_t kForeignWindowKind = static_cast<int16_t>(0x8000);
enum : int16_t { kDialogWindowKind = 2, kApplicationWindowKind = 8 };
enum : int32_t { errInvalidWindowRef = -5600, errWindowNotFound = -5610 };

// Creation and disposal.
OSStatus CreateNewWindow(WindowClass windowClass, WindowAttributes attributes, const Rect* contentBounds,
                         WindowRef* outWindow);
// A window from a 'window' record of the resource files; null when there is none.
WindowRef GetNewCWindow(int16_t windowID, void* storage, WindowRef behind);
void DisposeWindow(WindowRef window);
OSStatus RetainWindow(WindowRef window);
OSStatus ReleaseWindow(WindowRef window);
uint32_t GetWindowRetainCount(WindowRef window);
bool IsValidWindowPtr(WindowRef window);

// Visibility, order and activation.
void ShowWindow(WindowRef window);
void HideWindow(WindowRef window);
bool IsWindowVisible(WindowRef window);
void SelectWindow(WindowRef window);
void BringToFront(WindowRef window);
void SendBehind(WindowRef window, WindowRef behindWindow);
OSStatus ActivateWindow(WindowRef window, Boolean activate);
bool IsWindowActive(WindowRef window);
void HiliteWindow(WindowRef window, Boolean hilite);
bool IsWindowHilited(WindowRef window);
WindowRef FrontWindow();
WindowRef FrontNonFloatingWindow();
WindowRef GetFrontWindowOfClass(WindowClass windowClass, Boolean mustBeVisible);
WindowRef GetNextWindowOfClass(WindowRef inWindow, WindowClass windowClass, Boolean mustBeVisible);
WindowRef GetNextWindow(WindowRef window);
WindowRef GetPreviousWindow(WindowRef window);
OSStatus SetWindowActivationScope(WindowRef window, WindowActivationScope scope);
OSStatus SetUserFocusWindow(WindowRef window);
WindowRef GetUserFocusWindow();

// Geometry. Bounds are global; the port's bounds start at 0, 0.
void MoveWindow(WindowRef window, int32_t h, int32_t v, Boolean front);
void SizeWindow(WindowRef window, int32_t width, int32_t height, Boolean update);
void DragWindow(WindowRef window, Point startPoint, const Rect* boundsRect);
// The window manager resizes the window; the new size arrives as 'wind' 27, so this
// answers 0 (no size chosen here).
long GrowWindow(WindowRef window, Point startPoint, const Rect* sizeRect);
void ZoomWindow(WindowRef window, WindowPartCode partCode, Boolean front);
OSStatus ZoomWindowIdeal(WindowRef window, WindowPartCode partCode, Point* ioIdealSize);
bool IsWindowInStandardState(WindowRef window, Point* idealSize, Rect* idealStandardState);
OSStatus CollapseWindow(WindowRef window, Boolean collapse);
bool IsWindowCollapsed(WindowRef window);
OSStatus GetWindowBounds(WindowRef window, WindowRegionCode regionCode, Rect* globalBounds);
OSStatus SetWindowBounds(WindowRef window, WindowRegionCode regionCode, const Rect* globalBounds);
Rect* GetWindowPortBounds(WindowRef window, Rect* bounds);
OSStatus RepositionWindow(WindowRef window, WindowRef parentWindow, WindowPositionMethod method);
OSStatus TransitionWindow(WindowRef window, WindowTransitionEffect effect, WindowTransitionAction action,
                          const Rect* rect);
// The zoom animation between two global rectangles; the transition shows at once.
OSStatus ZoomRects(const Rect* from, const Rect* to, short steps, short acceleration);
OSStatus SetWindowAlpha(WindowRef window, float alpha);
OSStatus GetWindowAlpha(WindowRef window, float* alpha);
// An undecorated window cut to the region (local coordinates); null restores the rectangle.
OSStatus SetWindowShape(WindowRef window, RgnHandle region);

// Hit testing: inContent for a window's content, inDrag for its title bar, the title-bar
// boxes and the grow box by its attributes; inDesk elsewhere.
WindowPartCode FindWindow(Point globalPoint, WindowRef* window);
// The message of a press that stands for the window manager's close button: a press in the
// close box of the press's window, wherever that box lies (under a floating window, in the
// menu bar, off the screen), so that it closes that window and reaches nothing at its point.
constexpr uintptr_t kCloseBoxPressMessage = 'wmcl';
// The part and window a press hits: a close-box press its window's close box (inDesk once
// that window is gone), any other press what lies at its point.
WindowPartCode FindWindowOfPress(const EventRecord& press, WindowRef* window);
// Posts the close-box press of a window that has a close box (the window brought to the
// front first, as a click on its frame brings it): the window manager's close button used
// on it, which the window's owner takes as a click in that box. False without a close box.
bool PostCloseBoxPress(WindowRef window);
bool TrackGoAway(WindowRef window, Point startPoint);
bool TrackBox(WindowRef window, Point startPoint, WindowPartCode part);
bool IsWindowPathSelectClick(WindowRef window, const EventRecord* event);
// Pops up the folders that hold the window's file (an absolute path), nearest first, at
// the top of the window. A chosen folder opens in the desktop's file manager through the
// launch module. noErr when one was opened, userCanceledErr when none was chosen, paramErr
// for a missing or relative path, else the error of the launch. outMenuResult (may be
// null) receives the chosen item, 0 for none.
OSStatus WindowPathSelect(WindowRef window, const char* filePath, int32_t* outMenuResult);
// The window's proxy when no file stands behind it yet: the kind of document it is (type
// and creator, kept on the window). The desktop has no proxy icon in a title bar; the icon
// registered for the pair (GetIconRef), when there is one, becomes the window's icon, which
// the task bar and the window switcher show. errInvalidWindowRef for a dead window.
OSStatus SetWindowProxyCreatorAndType(WindowRef window, OSType fileCreator, OSType fileType, int16_t vRefNum);
// The pair last set; both 0 when none was.
OSStatus GetWindowProxyCreatorAndType(WindowRef window, OSType* fileCreator, OSType* fileType);
OSStatus UpdateCollapsedWindowDockTile(WindowRef window);

// Properties.
int16_t GetWindowKind(WindowRef window);
void SetWindowKind(WindowRef window, int16_t kind);
SRefCon GetWRefCon(WindowRef window);
void SetWRefCon(WindowRef window, SRefCon refCon);
OSStatus SetWindowModified(WindowRef window, Boolean modified);
bool IsWindowModified(WindowRef window);
// Titles are UTF-8; a Pascal title that is not valid UTF-8 is read as Mac Roman.
void SetWTitle(WindowRef window, ConstStr255Param title);
// Bounded at 255 bytes, cut at a character boundary.
void GetWTitle(WindowRef window, Str255 title);
OSStatus SetWindowTitleWithCFString(WindowRef window, CFStringRef title);
OSStatus CopyWindowTitleAsCFString(WindowRef window, CFStringRef* title);
// The title as UTF-8 (null for an invalid window; valid until the title changes).
const char* GetWindowTitleUTF8(WindowRef window);
OSStatus GetWindowClass(WindowRef window, WindowClass* windowClass);
OSStatus GetWindowAttributes(WindowRef window, WindowAttributes* attributes);
OSStatus ChangeWindowAttributes(WindowRef window, WindowAttributes setThese, WindowAttributes clearThese);
bool WindowHasStandardHandler(WindowRef window);
// The window manager's close button shows only on a window that answers it: one with a
// close box, or one without whose owner takes the close as one of its own items (a modal
// dialog, its cancel item), said here. On any other window the button would do nothing.
OSStatus SetWindowAnswersTheClose(WindowRef window, bool answers);

// Ports.
CGrafPtr GetWindowPort(WindowRef window);
WindowRef GetWindowFromPort(CGrafPtr port);

// Groups, sheets and drawers.
OSStatus CreateWindowGroup(WindowGroupAttributes attributes, WindowGroupRef* outGroup);
OSStatus SetWindowGroup(WindowRef window, WindowGroupRef group);
OSStatus SetWindowGroupParent(WindowGroupRef group, WindowGroupRef parent);
WindowGroupRef GetWindowGroup(WindowRef window);
// The group every window of a class starts in (a parent for the groups callers make).
WindowGroupRef GetWindowGroupOfClass(WindowClass windowClass);
OSStatus GetWindowGroupAttributes(WindowGroupRef group, WindowGroupAttributes* attributes);
// Its windows leave the group; the reference stays harmless to pass again.
OSStatus ReleaseWindowGroup(WindowGroupRef group);
// Puts the group's windows behind the other windows of their layers (null: to the back).
OSStatus SendWindowGroupBehind(WindowGroupRef group, WindowGroupRef behindGroup);
typedef uint32_t WindowModality;
enum : WindowModality { kWindowModalityNone = 0, kWindowModalitySystemModal = 1, kWindowModalityAppModal = 2,
                        kWindowModalityWindowModal = 3 };
OSStatus SetWindowModality(WindowRef window, WindowModality modality, WindowRef parentWindow);
OSStatus GetWindowModality(WindowRef window, WindowModality* modality, WindowRef* parentWindow);
OSStatus ShowSheetWindow(WindowRef sheet, WindowRef parent);
OSStatus HideSheetWindow(WindowRef sheet);
OSStatus GetSheetWindowParent(WindowRef sheet, WindowRef* parent);
OSStatus SetDrawerParent(WindowRef drawer, WindowRef parent);
WindowRef GetDrawerParent(WindowRef drawer);
OSStatus SetDrawerOffsets(WindowRef drawer, float leadingOffset, float trailingOffset);
OSStatus SetDrawerPreferredEdge(WindowRef drawer, OptionBits edge);
OSStatus OpenDrawer(WindowRef drawer, OptionBits edge, Boolean asynchronously);
OSStatus CloseDrawer(WindowRef drawer, Boolean asynchronously);
OSStatus ToggleDrawer(WindowRef drawer);
WindowDrawerState GetDrawerState(WindowRef drawer);

// Update regions (local coordinates). Update events come from them after every other
// queued event; BeginUpdate limits drawing to the invalid part and EndUpdate shows it.
OSStatus InvalWindowRect(WindowRef window, const Rect* bounds);
OSStatus InvalWindowRgn(WindowRef window, RgnHandle region);
OSStatus ValidWindowRect(WindowRef window, const Rect* bounds);
OSStatus ValidWindowRgn(WindowRef window, RgnHandle region);
void BeginUpdate(WindowRef window);
void EndUpdate(WindowRef window);
// Whether the window has anything to redraw.
bool WindowHasPendingUpdate(WindowRef window);
OSStatus SetThemeWindowBackground(WindowRef window, ThemeBrush brush, Boolean update);
// The colour a brush paints with (the depth and colour-device arguments change nothing on
// our true-colour screens).
OSStatus GetThemeBrushAsColor(ThemeBrush brush, int16_t depth, Boolean isColorDevice, RGBColor* color);

// Moves the pixels of a rectangle of the window (local coordinates) by dh, dv inside its
// backing store; the window's clip region does not limit it, the visible region does. The
// area the move uncovers keeps its old pixels unless kScrollWindowEraseToPortBackground
// erases it to the port's background; kScrollWindowInvalidate adds it to the update region.
// exposedRgn (may be null) receives that area.
typedef uint32_t ScrollWindowOptions;
enum : ScrollWindowOptions {
    kScrollWindowNoOptions = 0,
    kScrollWindowInvalidate = 1 << 0,
    kScrollWindowEraseToPortBackground = 1 << 1,
};
OSStatus ScrollWindowRect(WindowRef window, const Rect* scrollRect, int16_t dh, int16_t dv, ScrollWindowOptions options,
                          RgnHandle exposedRgn);

// Screens: one device per monitor, the main (primary) one first. The desktop region is the
// union of the monitors' work areas; a window's device is the one showing most of it.
RgnHandle GetGrayRgn();
OSStatus GetAvailableWindowPositioningBounds(GDHandle device, Rect* bounds);
GDHandle GetMainDevice();
GDHandle GetNextDevice(GDHandle device);
GDHandle GetDeviceList();
OSStatus GetWindowGreatestAreaDevice(WindowRef window, WindowRegionCode region, GDHandle* device, Rect* deviceRect);

// The GTK side (null headless).
GtkWidget* GetWindowGtkWindow(WindowRef window);
GtkWidget* GetWindowCanvas(WindowRef window);
GtkWidget* GetWindowControlLayer(WindowRef window);
// A copy of the toolkit's press that the mouse-down being handled came from (the caller
// frees it with gdk_event_free), or null when the last event taken from the queue is
// neither that press nor its release. The queue hands presses on after the toolkit has dispatched them, so a GTK
// call that wants the press that led to it (a menu popped up by the press) asks here.
GdkEvent* CopyTheToolkitPressBeingHandled();
// The widgets layer keeps its control list here.
void SetWindowControlData(WindowRef window, void* data);
void* GetWindowControlData(WindowRef window);
// Called with the control data when the window goes, before its widgets are destroyed,
// so the widgets layer can dispose of its controls.
typedef void (*WindowControlDataDisposer)(WindowRef window, void* data);
void SetWindowControlDataDisposer(WindowControlDataDisposer disposer);
// Lets the application refuse input to a window before its widgets see it: answers 1 to
// admit. `what` is the classic kind the input would become (mouseDown, keyDown …).
typedef int (*InputAdmissionHook)(WindowRef window, EventKind what);
void SetInputAdmissionHook(InputAdmissionHook hook);
// Enters one of our GTK dialogs in the list (kind with the top bit set), and takes it out.
WindowRef RegisterForeignWindow(GtkWidget* gtkWindow);
void UnregisterForeignWindow(WindowRef window);
// Lets Escape close one of our GTK question dialogs (its cancel answer) with Shift, Control
// or Option held too, as Escape cancels the system's own dialogs whatever the modifiers;
// the toolkit's binding takes only a plain Escape.
void CloseOnEscapeWithAnyModifiers(GtkWidget* dialog);
// Keeps a window (the menu-bar host shown while no document is open) out of every query.
void ExcludeWindowFromList(WindowRef window);

// For the event loop.
WindowRef PlatformNextWindowNeedingUpdate();
bool PlatformPointInRegion(Point point, RgnHandle region);
void PlatformGlobalToCurrentPortLocal(Point* point);
// Sets up the window module for the display (called by PlatformInitialise).
void PlatformInitialiseWindows();
// Disposes of every window and forgets the tombstones' list places (test set-up).
void DisposeAllWindowsForTesting();
// Replaces the screens by one per rectangle (global coordinates, the first the main
// screen; each whole rectangle is its work area) until called with an empty list.
void SetDesktopForTesting(const std::vector<Rect>& workAreas);
