// The base window: construction over a platform window, the data every window carries,
// titles, the saved state, collapse, show and hide, and destruction.
#include "app/window/BaseWindow.h"

#include "app/window/KeptPopUpMenus.h"
#include "app/window/WindowServices.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "foundation/text/CoreText.h"
#include "graphics/port/PagePort.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/core/Memory.h"
#include "platform/draw/Quartz.h"

#include <cstring>
#include <new>
#include <string>

namespace {

// The leaf name of a file record (its length-prefixed UTF-8 name).
std::string FileLeafName(const FSSpec* file)
{
    // A null file and a file with an empty name both come back as an empty string, so callers need
    // one test, empty(), for "no name".
    if (!file) return std::string();
    // The first byte holds the length and the text follows without a terminator: the bytes 5, N,
    // o, t, e, s give "Notes". The length counts bytes, so an accented UTF-8 letter takes two or
    // more of it.
    const size_t length = file->name[0];
    return std::string(reinterpret_cast<const char*>(file->name + 1), length);
}

// The display formats and drawing flags every constructor takes from the application.
void CopyTheDisplayFormats(WindowsCopyOfGlobalPrefsRelevantToWindow* formats)
{
    // Without the application's flags the formats keep the values they already have.
    if (!TheGlobalApplicationFlags) return;
    const GlobalApplicationFlags& flags = *TheGlobalApplicationFlags;
    formats->dateForm = flags.dateForm;
    formats->timeWithSeconds = flags.showSeconds;
    formats->numberFormat = flags.numberFormatCode;
    formats->numberOfDecimals = flags.numberOfDecimals;
    formats->dateSelector = flags.secondFormatChoice;
    formats->dateStyle = flags.thirdFormatChoice;
    CopyTextWithinSize(formats->customDateFormat, sizeof formats->customDateFormat, flags.dateFormatText);
}

// Runs when the platform collapses the window. The next handler goes first, so the standard
// handling is done before our own state changes, and its result is what the event system gets back
// whatever we do afterwards.
OSStatus CollapseCallback(EventHandlerCallRef callRef, EventRef event, void* userData)
{
    OSStatus result = CallNextEventHandler(callRef, event);
    auto* window = static_cast<BaseWindow*>(userData);
    if (!window) return result;
    WindowServiceSignalCollapseState(window, 1);
    // A collapsed window can no longer be the one worked in, so it is deactivated by hand with a
    // blank event. Dialogs are left out and get just the collapse signal.
    if (!window->AreYouADialogWindow()) {
        EventRecord none = {};
        window->Deactivate(none);
    }
    // Comes last so that the menus are set from the state after the collapse signal and the
    // deactivation.
    WindowServiceAdjustMenus();
    return result;
}

// The counterpart of CollapseCallback: it reports the state as 0 but does not activate the window
// or touch the menus.
OSStatus ExpandCallback(EventHandlerCallRef callRef, EventRef event, void* userData)
{
    OSStatus result = CallNextEventHandler(callRef, event);
    auto* window = static_cast<BaseWindow*>(userData);
    if (window) WindowServiceSignalCollapseState(window, 0);
    return result;
}

} // namespace

OSStatus BaseWindowTextInputCallback(EventHandlerCallRef callRef, EventRef event, void* userData);
static void SetPlatformTitleFromText(WindowRef window, const char* text);

// The set-up that needs no platform window, shared by the three constructors. Call it once per
// object: it creates textInputCallback without disposing of an earlier one, and the destructor
// frees just the one the member holds.
void BaseWindow::InitialiseMembersAsNoWindowForm()
{
    CopyTheDisplayFormats(&displayFormats);
    useQuartz = WindowServiceUseQuartz() ? 1 : 0;
    noAntiAliasing = WindowServiceSwitchOffAntiAliasing() ? 1 : 0;
    textInputCallback = NewEventHandlerUPP(BaseWindowTextInputCallback);
}

// Builds the window from its resource. On each early return platformWindow is still unset and the
// platform window, if one was made, has been disposed of here, so the destructor has no window to
// take down. Those returns also skip InitialiseMembersAsNoWindowForm, so a failed object has no
// display formats from the application.
BaseWindow::BaseWindow(short windowResourceID)
{
    // The destructor leaves the address of its window on record as dead. A new window may be given
    // that same address, so the record is dropped before one is created.
    WindowServiceForgetDeadWindow();
    self = this;
    uniqueID = -1;

    // The null storage lets the Window Manager allocate the window record, and -1 as the window
    // behind places the new window in front of the others.
    WindowRef window = GetNewCWindow(windowResourceID, nullptr, reinterpret_cast<WindowRef>(-1));
    if (!window) return;
    CGrafPtr port = GetWindowPort(window);
    if (!port) {
        DisposeWindow(window);
        return;
    }
    SetPort(port);
    SetThemeCursor(kThemeArrowCursor);

    long left = 0, top = 0, right = 0, bottom = 0;
    double printerResolution = 0, screenResolution = 0, scale = 0;
    int pages1 = 0, pages2 = 0;
    WindowServicePrinterScreenMappings(&left, &top, &right, &bottom, &printerResolution, &screenResolution, &pages1,
                                       &pages2, &scale);
    // Mappings without a page or a resolution give no page port: nothing could be scaled
    // through it.
    if (right > left && bottom > top && printerResolution > 0 && screenResolution > 0 && scale > 0)
        pagePort = new (std::nothrow)
            BxPagePort(left, top, right, bottom, printerResolution, screenResolution, pages1, pages2, scale);
    // Reached with no page port either because the mappings were refused above or because the
    // allocation failed; both end the same way.
    if (!pagePort) {
        // A window that is not marked as ours could never be reached or deleted: give it
        // back, so the creator sees the failure and deletes the object.
        SendCharMessage("PrinterScreenMapping NIL");
        DisposeWindow(window);
        return;
    }
    // From here on the destructor owns the window. Setting the member any earlier would make it
    // dispose of a window that the failure paths above had already given back.
    platformWindow = window;
    windowPort = port;
    // The kind marks the window as one of ours, and the reference constant set next leads from the
    // platform window back to this object. The destructor undoes both before the window goes.
    SetWindowKind(window, kBaseWindowKind);
    SetWRefCon(window, reinterpret_cast<SRefCon>(this));
    // 1 means nothing is unsaved; the platform's modified mark, set next, is the opposite of this
    // flag.
    savedFlag = 1;
    SetWindowModified(window, false);
    CopyTextWithinSize(title, sizeof title, "Not Named");
    SetPlatformTitleFromText(window, title);

    // A handler that cannot be made or installed is logged and the window lives on without it; it
    // then merely misses that collapse or expand signal. The object is passed as user data, which
    // the callbacks cast back to BaseWindow.
    if (WindowServiceRunningSystemX()) {
        const EventTypeSpec collapse = {kEventClassWindow, kEventWindowCollapse};
        const EventTypeSpec expand = {kEventClassWindow, kEventWindowExpanded};
        collapseCallback = NewEventHandlerUPP(CollapseCallback);
        if (!collapseCallback)
            SendCharMessage("asasa err");
        else if (InstallWindowEventHandler(window, collapseCallback, 1, &collapse, this, &collapseHandler) != noErr)
            SendCharMessage("C@ g4bb");
        expandCallback = NewEventHandlerUPP(ExpandCallback);
        if (!expandCallback)
            SendCharMessage("asasa err");
        else if (InstallWindowEventHandler(window, expandCallback, 1, &expand, this, &expandHandler) != noErr)
            SendCharMessage("C@ g4bb");
    }
    InitialiseMembersAsNoWindowForm();
    SetAutomaticControlDragTrackingEnabledForWindow(window, true);
}

// The form without a platform window. Methods that work on the window or its port test for null
// first in most cases, so such an object can still answer calls such as GetWindowRect, which gives
// an empty rectangle.
BaseWindow::BaseWindow()
{
    WindowServiceForgetDeadWindow();
    self = this;
    uniqueID = -1;
    InitialiseMembersAsNoWindowForm();
    SetThemeCursor(kThemeArrowCursor);
}

// Takes over a window that already exists. Once platformWindow is set the destructor will dispose
// of it, so the caller must not. No page port is made and no collapse or expand handlers are
// installed here. An invalid window, or one without a port, leaves the object windowless.
BaseWindow::BaseWindow(WindowRef window)
{
    WindowServiceForgetDeadWindow();
    self = this;
    uniqueID = -1;
    if (!window || !IsValidWindowPtr(window)) return;
    CGrafPtr port = GetWindowPort(window);
    if (!port) return;
    platformWindow = window;
    windowPort = port;
    SetWindowKind(window, kBaseWindowKind);
    InitialiseMembersAsNoWindowForm();
    SetThemeCursor(kThemeArrowCursor);
}

// The order matters: the services forget the object first, the handlers go while their window
// still exists, the window is marked dead and disposed of, and the callbacks are freed last, when
// nothing can call through them.
BaseWindow::~BaseWindow()
{
    WindowServiceForgetWindow(this);
    if (platformWindow) {
        // The handlers carry this object as user data, so they must be off the window before the
        // object goes. A failed removal is logged and the destruction carries on.
        if (WindowServiceRunningSystemX()) {
            if (collapseHandler && RemoveEventHandler(collapseHandler) != noErr) SendCharMessage("Rem ev hand prob 3");
            if (expandHandler && RemoveEventHandler(expandHandler) != noErr) SendCharMessage("Rem ev hand prob 3");
            if (liveResizeHandler && RemoveEventHandler(liveResizeHandler) != noErr)
                SendCharMessage("Rem ev hand prob 3");
        }
        // The changed kind and the zero reference constant stop a look-up made during
        // DisposeWindow from reaching an object that is half destroyed.
        SetWindowKind(platformWindow, kDeadBaseWindowKind);
        SetWRefCon(platformWindow, 0);
        // Events still queued for this window must not reach the object being deleted.
        WindowServiceRememberDeadWindow(platformWindow);
        DisposeWindow(platformWindow);
        // The controls are gone with the window: nothing shows the menus made for them now.
        DisposeTheMenusKeptWithTheWindow(platformWindow);
        platformWindow = nullptr;
        windowPort = nullptr;
    }
    if (collapseCallback) DisposeEventHandlerUPP(collapseCallback);
    if (expandCallback) DisposeEventHandlerUPP(expandCallback);
    if (liveResizeCallback) DisposeEventHandlerUPP(liveResizeCallback);
    if (textInputCallback) DisposeEventHandlerUPP(textInputCallback);
    collapseCallback = expandCallback = liveResizeCallback = textInputCallback = nullptr;

    // The sheet belongs to this window and is deleted with it.
    delete sheetWindow;
    sheetWindow = nullptr;
    // Every window made by this class gets its page port here, so it goes here, whatever
    // the subclass.
    delete pagePort;
    pagePort = nullptr;

    // Balances the signal SetWindowType sent when the window became a movable modal or a picker. A
    // sheet is left out because TurnIntoASheet has already reported the closing.
    if (windowType == kWindowTypeMovableModal && modality != kWindowModalitySheet)
        WindowServiceMovableModalClosing();
    else if (windowType == kWindowTypePicker)
        WindowServiceEnablePreferencesAndQuit(1);

    // A navigation dialog should be gone by now; one that is left is logged and disposed of, and
    // its callback is freed after it, because the dialog may call through it until then.
    if (TheNavigationDialogRef) {
        SendCharMessage("TheNavigationDialogRef This should not happen");
        NavDialogDispose(TheNavigationDialogRef);
        TheNavigationDialogRef = nullptr;
    }
    if (TheeventUPP) {
        SendCharMessage("TheeventUPP This should not happen");
        DisposeNavEventUPP(TheeventUPP);
        TheeventUPP = nullptr;
    }
    // Nothing attaches data of a known type to the list, so only the list itself goes.
    delete namedAttachments;
    namedAttachments = nullptr;
    if (flattenedPageFormat) DisposeHandle(flattenedPageFormat);
    if (flattenedPrintSettings) DisposeHandle(flattenedPrintSettings);
    flattenedPageFormat = flattenedPrintSettings = nullptr;

    // The tag is taken down before the rectangles it is used with are deleted.
    HidetheHelpTagOnDeActivateOrDestruction();
    delete helpTagRectangles;
    helpTagRectangles = nullptr;
    // The subclass part of the object is already destroyed here, so the base version is named
    // outright.
    BaseWindow::DeleteThePolygonForTracking();
}

// ---- window state

void BaseWindow::SetWindowType(int type)
{
    const int old = windowType;
    windowType = type;
    if (type == kWindowTypeMovableModal && modality != kWindowModalitySheet) {
        WindowServiceMovableModalAtFront();
        return;
    }
    if (type == kWindowTypePicker) {
        WindowServiceEnablePreferencesAndQuit(0);
        return;
    }
    if (type == kWindowTypeMethodDrawer) return;
    if (old == kWindowTypeMovableModal) WindowServiceMovableModalClosing();
}

// A second call does nothing. A window that was counted as a movable modal is reported as closing
// here, since the destructor will not do so once the modality says sheet.
void BaseWindow::TurnIntoASheet()
{
    if (modality == kWindowModalitySheet) return;
    if (windowType == kWindowTypeMovableModal) WindowServiceMovableModalClosing();
    modality = kWindowModalitySheet;
}

// Keeps three records in step: our flag, the platform's modified mark and the application. With
// changes = 5, savedFlag becomes 0 and the other two get true. The application is told even when
// there is no window.
void BaseWindow::SetWindowHasUnsavedChanges(int changes)
{
    savedFlag = changes ? 0 : 1;
    if (platformWindow) SetWindowModified(platformWindow, changes != 0);
    WindowServiceSignalUnsavedChanges(this, changes != 0);
}

// The application hears of the new state after the platform has accepted it; on a failure the
// platform's error is returned and nothing is signalled.
OSStatus BaseWindow::CollapseTheWindow(int collapse)
{
    OSStatus status = CollapseWindow(platformWindow, collapse ? true : false);
    if (status != noErr) return status;
    return WindowServiceSignalCollapseState(this, collapse);
}

int BaseWindow::IsOurWindowCollapsed()
{
    return platformWindow && IsWindowCollapsed(platformWindow) ? 1 : 0;
}

void BaseWindow::HideTheWindow()
{
    if (platformWindow) HideWindow(platformWindow);
}

void BaseWindow::ShowTheWindow()
{
    if (platformWindow) ShowWindow(platformWindow);
}

void BaseWindow::SetWindowAlpha(float alpha)
{
    if (platformWindow) ::SetWindowAlpha(platformWindow, alpha);
}

// Moves the page format handle out of the record and copies the colour and marker values. A record
// without a page format leaves the window's present one alone.
void BaseWindow::InsertComRecordBetweenWindowAndDataInWindow(ComRecordBetweenWindowAndData* record)
{
    if (!record) return;
    if (record->pageFormat) {
        // The old handle is freed before it is replaced, or it would leak.
        if (flattenedPageFormat) DisposeHandle(flattenedPageFormat);
        flattenedPageFormat = record->pageFormat;
        // Clearing the record's field keeps one owner, so the handle is not disposed of twice.
        record->pageFormat = nullptr;   // the window owns it now
    }
    colourNumber = record->colorIndex;
    markerNumber = record->markerNumber;
    markerSize = record->markerSize;
}

// Besides this window's own flag, this changes the preferred clipboard flavour through the window
// services, so the effect reaches beyond the window.
void BaseWindow::SetShouldWeUseQuartzForGraphics(int flag)
{
    useQuartz = flag ? 1 : 0;
    WindowServicePreferClipboardFlavour(flag ? 2 : 1);
}

void BaseWindow::RedrawWindowAfterYAnimationFinnished()
{
    // Cleared first, so the follow-up actions and the redraw they lead to find the window no
    // longer animating.
    animating = 0;
    PostYAnimationActions();
    InvalidateDrawingArea();
}

// Records where a click began. The local point is optional, but the global mouse position is taken
// each time, because MoveWindowRelativeTheLastCurrentHitPoint measures its first step from it.
void BaseWindow::SetHandleClickLocalHitPoint(Point* local)
{
    if (local) clickHitPoint = *local;
    GetGlobalMouse(&clickMousePoint);
}

// One step of a drag: the window moves by as much as the mouse has moved since the last recorded
// point. With the content's left edge at 100, a recorded h of 250 and the mouse now at 262, the
// new left edge is 100 + 12 = 112.
void BaseWindow::MoveWindowRelativeTheLastCurrentHitPoint()
{
    if (!platformWindow) return;
    Point mouse;
    GetGlobalMouse(&mouse);
    Rect bounds;
    // The content region is used because MoveWindow places the content's top-left corner; the
    // structure bounds would shift the window by its title bar at each step.
    if (GetWindowBounds(platformWindow, kWindowContentRgn, &bounds) != noErr) return;
    MoveWindow(platformWindow, bounds.left + (mouse.h - clickMousePoint.h), bounds.top + (mouse.v - clickMousePoint.v),
               false);
    // The next step starts from here. Without this the same 12 points would be added again on each
    // call.
    clickMousePoint = mouse;
}

// A focused control counts when some part of it lies inside the port. One moved out of view, say
// to h 16000 in a port 400 wide, has no common area with it and gives 0.
int BaseWindow::HaveYouGotAnyControlsWithKeyboardFocus()
{
    if (!platformWindow || !windowPort) return 0;
    ControlRef focus = nullptr;
    if (GetKeyboardFocus(platformWindow, &focus) != noErr || !focus) return 0;
    Rect control, port, common;
    GetControlBounds(focus, &control);
    GetPortBounds(windowPort, &port);
    return SectRect(&control, &port, &common) ? 1 : 0;
}

void BaseWindow::FillInThisMenuWithGlobalFontList(MenuRef menu)
{
    if (!menu) {
        SendCharMessage("men hand nil &");
        return;
    }
    WindowServiceAppendFontList(menu);
}

// The pen and colour calls act on the current port, so the window's port is made current for them
// and the caller's port is put back at the end.
void BaseWindow::InitializeTheGraphPort()
{
    if (!windowPort) return;
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(windowPort);
    PenSize(1, 1);
    RGBColor foreground = {0, 0, 0};
    WindowServiceDefaultForeground(&foreground);
    RGBForeColor(&foreground);
    WindowServiceUnitPortMagnification();
    SetPort(previous);
}

// Makes a Quartz context that uses QuickDraw's coordinates, with the origin at the top left and v
// growing downwards. The caller owns the result and must release it; null means no port or no
// context.
CGContextRef BaseWindow::CreateMixedCGContextForPortInWindowPropagateForSymbols()
{
    if (!windowPort) return nullptr;
    CGContextRef context = nullptr;
    if (CreateCGContextForPort(windowPort, &context) != noErr || !context) return nullptr;
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    // Quartz does not follow the port's clip by itself, so it is copied over. If no region can be
    // allocated the context is still returned, without that clip.
    RgnHandle clip = NewRgn();
    if (clip) {
        GetPortClipRegion(windowPort, clip);
        ClipCGContextToRegion(context, &bounds, clip);
        DisposeRgn(clip);
    }
    SyncCGContextOriginWithPort(context, windowPort);
    // Quartz counts upwards from the bottom of the port.
    CGContextTranslateCTM(context, 0, bounds.bottom - bounds.top);
    // Together with the translation this turns v into height minus v: in a port 300 high, v = 20
    // lands 280 above the bottom, which is 20 below the top.
    CGContextScaleCTM(context, 1, -1);
    // The shared marker drawer takes the context when the preferences provide it.
    return context;
}

// Null when there is no sheet, and also when the sheet object has no window of its own.
WindowRef BaseWindow::GetWindowPointerToSheet()
{
    return sheetWindow ? sheetWindow->GetWindowPtr() : nullptr;
}

void BaseWindow::GetWindowPortRectInGlobaCoordinates(Rect* rect)
{
    if (!rect) return;
    *rect = {0, 0, 0, 0};
    if (!windowPort) return;
    GrafPtr previous = nullptr;
    GetPort(&previous);
    // LocalToGlobalRect converts through the current port, so the window's port has to be current,
    // or the rectangle would be offset by another window's origin.
    SetPort(windowPort);
    GetPortBounds(windowPort, rect);
    LocalToGlobalRect(rect);
    SetPort(previous);
}

void BaseWindow::EnsureTheWindowIsTheActiveFrontWindow()
{
    if (platformWindow) SelectWindow(platformWindow);
}

// ---- geometry

void BaseWindow::GetWindowRect(Rect* rect)
{
    if (!rect) return;
    *rect = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, rect);
}

void BaseWindow::GetWindowBoundRect(Rect& rect)
{
    GetWindowRect(&rect);
}

void BaseWindow::GetWindowContentRect(longRect* rect)
{
    if (!rect) return;
    Rect bounds;
    GetWindowRect(&bounds);
    rect->top = bounds.top;
    rect->left = bounds.left;
    rect->bottom = bounds.bottom;
    rect->right = bounds.right;
}

void BaseWindow::GetWindowPtrAndPort(WindowRef* window, CGrafPtr* port)
{
    if (window) *window = platformWindow;
    if (port) *port = windowPort;
}

void BaseWindow::InvalidateDrawingArea()
{
    if (!platformWindow) return;
    Rect bounds;
    GetWindowRect(&bounds);
    InvalWindowRect(platformWindow, &bounds);
}

void BaseWindow::FlushPortBuffer()
{
    if (windowPort) QDFlushPortBuffer(windowPort, nullptr);
}

// The rectangle is in the port's local coordinates. If the region cannot be allocated nothing is
// flushed.
void BaseWindow::FlushPortBufferForRect(Rect* rect)
{
    if (!windowPort || !rect) return;
    RgnHandle region = NewRgn();
    if (!region) return;
    RectRgn(region, rect);
    QDFlushPortBuffer(windowPort, region);
    DisposeRgn(region);
}

// ---- titles

void BaseWindow::SynchronizeTheWindowTitleAsUTF8FromCFWindowTitle()
{
    if (!platformWindow) return;
    const char* text = GetWindowTitleUTF8(platformWindow);
    if (!text) return;
    CopyTextWithinSize(title, kWindowTitleSize - 2, text);
}

// Refreshes the member before handing it out. The pointer is to the object's own buffer: later
// title changes overwrite it and it ends with the object.
char* BaseWindow::GetPointerToWindowTitle()
{
    SynchronizeTheWindowTitleAsUTF8FromCFWindowTitle();
    return title;
}

// The caller owns the string and must release it; null when there is no window or the title cannot
// be copied.
CFStringRef BaseWindow::CreateCFStringForWindowTitle()
{
    if (!platformWindow) return nullptr;
    CFStringRef text = nullptr;
    if (CopyWindowTitleAsCFString(platformWindow, &text) != noErr) return nullptr;
    return text;
}

// Null when the window has no file, the file's name is empty or its bytes are not valid UTF-8. A
// string that is returned is the caller's to release.
CFStringRef BaseWindow::CreateCFStringFileNameIfPossible()
{
    FSSpec file = {};
    if (!FillInYourAssociatedFile(&file)) return nullptr;
    std::string name = FileLeafName(&file);
    if (name.empty()) return nullptr;
    return CFStringCreateWithCString(nullptr, name.c_str(), kCFStringEncodingUTF8);
}

// Answers 1 when the name was written. On 0 the caller's buffer is left untouched, so it must not
// be read as a name.
int BaseWindow::FillInYourAssociatedFileNameAsUTF8(char* text, long size)
{
    if (!text || size <= 0) return 0;
    FSSpec file = {};
    if (!FillInYourAssociatedFile(&file)) return 0;
    std::string name = FileLeafName(&file);
    if (name.empty()) return 0;
    CopyTextWithinSize(text, static_cast<size_t>(size), name.c_str());
    return 1;
}

// The UTF-8 text as the platform title; false when it could not be set that way.
static bool SetPlatformTitleFromUTF8(WindowRef window, const char* text)
{
    // Yields null for bytes that are not valid UTF-8, which sends SetPlatformTitleFromText to its
    // Pascal string fallback.
    CFStringRef string = CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8);
    if (!string) return false;
    const OSStatus status = SetWindowTitleWithCFString(window, string);
    CFRelease(string);
    return status == noErr;
}

// The text as the platform title; the member follows what the window shows.
static void SetPlatformTitleFromText(WindowRef window, const char* text)
{
    if (!window) return;
    if (SetPlatformTitleFromUTF8(window, text)) return;
    Str255 pascal;
    size_t length = std::strlen(text);
    // A Pascal string keeps its length in one byte, so a text of 300 bytes is cut to 255; uncut,
    // the length byte would wrap round to 44.
    if (length > 255) length = 255;
    pascal[0] = static_cast<unsigned char>(length);
    std::memcpy(pascal + 1, text, length);
    SetWTitle(window, pascal);
}

// Tries three sources in turn: the name of the window's file, a title prepared for a viewer, then
// the text passed in. A source that the platform refuses gives way to the next, so the argument
// may go unused. Without a window just the member is set.
void BaseWindow::SetWindowTitle(const char* utf8)
{
    // A window with a file shows the file's own name.
    CFStringRef fileName = platformWindow ? CreateCFStringFileNameIfPossible() : nullptr;
    if (fileName) {
        OSStatus status = SetWindowTitleWithCFString(platformWindow, fileName);
        CFRelease(fileName);
        if (status == noErr) {
            SynchronizeTheWindowTitleAsUTF8FromCFWindowTitle();
            return;
        }
    }
    char prepared[kWindowTitleSize];
    if (platformWindow && WindowServiceTakePreparedViewerTitle(prepared, sizeof prepared) &&
        SetPlatformTitleFromUTF8(platformWindow, prepared)) {
        SynchronizeTheWindowTitleAsUTF8FromCFWindowTitle();
        return;
    }
    // A null text becomes an empty title.
    CopyTextWithinSize(title, sizeof title, utf8 ? utf8 : "");
    if (platformWindow) {
        SetPlatformTitleFromText(platformWindow, title);
        SynchronizeTheWindowTitleAsUTF8FromCFWindowTitle();
    }
}

// Renames the window after a save or a rename. The file's leaf name is preferred for the platform
// title, with the given Pascal string as the fallback; a null name counts as empty.
void BaseWindow::ChangeAllRootNames(StringPtr name, FSSpec* file)
{
    // Copied before the member is overwritten, because the rename signal at the end needs both
    // names.
    char oldTitle[kWindowTitleSize];
    CopyTextWithinSize(oldTitle, sizeof oldTitle, title);
    char newTitle[256] = {};
    if (name) {
        const size_t length = name[0];
        CopyTextWithinSize(newTitle, sizeof newTitle, reinterpret_cast<const char*>(name + 1), length);
    }
    CopyTextWithinSize(title, sizeof title, newTitle);

    int named = 0;
    if (file && platformWindow) {
        std::string fileName = FileLeafName(file);
        if (!fileName.empty()) named = SetPlatformTitleFromUTF8(platformWindow, fileName.c_str());
        // Reported whether or not the title could be set from the file's name, since the file has
        // its new name either way.
        WindowServiceFileSavedUnderANewName(file, windowType);
    }
    if (!named && platformWindow) SetPlatformTitleFromText(platformWindow, title);
    // The window may now show the file's name and not the given one, so the member is read back
    // before the signal passes it on as the new name.
    SynchronizeTheWindowTitleAsUTF8FromCFWindowTitle();
    WindowServiceSignalNewName(this, oldTitle, title);
    WindowServiceSourceToUserMessage(this, 5);
}

// ---- the modal what-to-do state while the window asks the user

void BaseWindow::SetApplicationInModalWhatToDoState()
{
    const WindowAttributes boxes = kWindowCollapseBoxAttribute | kWindowFullZoomAttribute | kWindowCloseBoxAttribute;
    if (platformWindow) ChangeWindowAttributes(platformWindow, 0, boxes);
    WindowServiceDisableAllMenus();
    WindowServiceEnablePreferencesAndQuit(0);
    WindowServiceSetModalState(1, this);
    // The mark to which the release brings the count back. Without a window it is 0, which makes
    // the release skip its loop.
    savedRetainCount = platformWindow ? static_cast<int32_t>(GetWindowRetainCount(platformWindow)) : 0;
    modalStateFlag = 1;
}

// Ends the state, giving back the boxes, Preferences and Quit. If the retain count was 1 on entry
// and is 3 now, two releases bring it back to 1 and the window survives.
void BaseWindow::ReleaseApplicationInModalWhatToDoState()
{
    const WindowAttributes boxes = kWindowCollapseBoxAttribute | kWindowFullZoomAttribute | kWindowCloseBoxAttribute;
    if (platformWindow) ChangeWindowAttributes(platformWindow, boxes, 0);
    WindowServiceEnablePreferencesAndQuit(1);
    WindowServiceSetModalState(0, nullptr);
    // Retains taken while the user was asked go, never the window's own.
    while (platformWindow && savedRetainCount > 0 &&
           GetWindowRetainCount(platformWindow) > static_cast<uint32_t>(savedRetainCount))
        ReleaseWindow(platformWindow);
    modalStateFlag = 0;
}

void BasWindowDestructorWasCalled(void*) {}
