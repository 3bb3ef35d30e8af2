// The floating-palette, modal-window and drawer bases: windows made in code and tied to a
// parent window.
#include "app/window/WindowBases.h"

#include "app/window/PortAndKindScopes.h"
#include "app/window/WindowServices.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"

#include <algorithm>

// A window that could not be made: the program carries on without it.
void ReportTheMissingWindow(const char* text)
{
    SendCharMessage(text);
    AlertTheUserWithThisMessage(text, "A window of the application could not be made.");
}

// Marks the window as ours, like every window of the application.
void AdoptTheWindow(WindowRef window, BaseWindow* object)
{
    SetWindowKind(window, kBaseWindowKind);
    SetWRefCon(window, reinterpret_cast<SRefCon>(object));
    SetThemeCursor(kThemeArrowCursor);
    SetAutomaticControlDragTrackingEnabledForWindow(window, true);
}

// ---- what the three bases share --------------------------------------------------------------------------

// An empty drawing: the subclasses draw the content.
void ParentedWindowMadeInCode::Draw()
{
    RgnHandle region = NewRgn();
    if (region) DisposeRgn(region);
}

void ParentedWindowMadeInCode::HandleClick(EventRecord&) { PortScope port(windowPort); }

void ParentedWindowMadeInCode::HandleKeyDown(EventRecord&) { PortScope port(windowPort); }

// ---- the floating palette ------------------------------------------------------------------------------

BaseNewFloatingPaletteWindow::BaseNewFloatingPaletteWindow(BaseWindow* parent, long left, long right, long top,
                                                           long bottom)
    : ParentedWindowMadeInCode(parent)
{
    WindowAttributes attributes = kWindowCloseBoxAttribute | kWindowResizableAttribute | kWindowNoActivatesAttribute |
                                  kWindowCompositingAttribute | kWindowStandardHandlerAttribute |
                                  kWindowLiveResizeAttribute;
    if (bottom < 0) {
        bottom = -bottom;
        attributes |= kWindowSideTitlebarAttribute;
    }
    const Rect content = {static_cast<int32_t>(top), static_cast<int32_t>(left), static_cast<int32_t>(bottom),
                          static_cast<int32_t>(right)};
    WindowRef window = nullptr;
    if (CreateNewWindow(kFloatingWindowClass, attributes, &content, &window) != noErr || !window) {
        ReportTheMissingWindow("BaseNewFloatingPaletteWindow Constructor failed");
        return;
    }
    platformWindow = window;
    windowPort = GetWindowPort(window);
    SetWindowType(kWindowTypeFloatingPalette);
    SetWindowActivationScope(window, kWindowActivationScopeNone);
    AdoptTheWindow(window, this);
}

BaseNewFloatingPaletteWindow::~BaseNewFloatingPaletteWindow() = default;

// ---- the movable-modal window or sheet -------------------------------------------------------------------

namespace {
OSStatus ModalWindowCallback(EventHandlerCallRef, EventRef event, void* userData)
{
    auto* window = static_cast<BaseNewAppOrWindowModalWindow*>(userData);
    return window ? window->RespondToAppOrWindowModalWindowEvents(event) : eventNotHandledErr;
}
} // namespace

BaseNewAppOrWindowModalWindow::BaseNewAppOrWindowModalWindow(BaseWindow* parent, long left, long right, long top,
                                                             long bottom, int sheet)
    : ParentedWindowMadeInCode(parent)
{
    const WindowAttributes attributes =
        kWindowResizableAttribute | kWindowStandardHandlerAttribute | kWindowLiveResizeAttribute;
    const Rect content = {static_cast<int32_t>(top), static_cast<int32_t>(left), static_cast<int32_t>(bottom),
                          static_cast<int32_t>(right)};
    WindowRef window = nullptr;
    if (CreateNewWindow(sheet ? kSheetWindowClass : kMovableModalWindowClass, attributes, &content, &window) != noErr ||
        !window) {
        ReportTheMissingWindow("BaseNewAppOrWindowModalWindow Constructor failed");
        return;
    }
    platformWindow = window;
    windowPort = GetWindowPort(window);
    if (sheet) {
        // A sheet is its parent's before it shows.
        modality = kWindowModalitySheet;
        SetThemeWindowBackground(window, kThemeBrushSheetBackgroundOpaque, true);
        if (parent) parent->ProvidingReferenceToYourSheet(this);
    } else {
        SetThemeWindowBackground(window, kThemeBrushMovableModalBackground, true);
    }
    SetWindowType(kWindowTypeMovableModal);
    AdoptTheWindow(window, this);
}

BaseNewAppOrWindowModalWindow::~BaseNewAppOrWindowModalWindow()
{
    if (modalHandler) RemoveEventHandler(modalHandler);
    if (modalCallback) DisposeEventHandlerUPP(modalCallback);
    modalHandler = nullptr;
    modalCallback = nullptr;
    if (modality == kWindowModalitySheet && parentWindow && parentWindow->GetWindowPointerToSheet() == platformWindow)
        parentWindow->ForgetYourSheetWindowReference();
}

void BaseNewAppOrWindowModalWindow::RegisterWindowCarbonEventhandlerForAppOrWindowModalWindow()
{
    if (!platformWindow) return;
    static const EventTypeSpec kEvents[] = {
        {kEventClassWindow, kEventWindowActivated},   {kEventClassWindow, kEventWindowDeactivated},
        {kEventClassWindow, kEventWindowClose},       {kEventClassWindow, kEventWindowDrawContent},
        {kEventClassCommand, kEventCommandProcess},   {kEventClassCommand, kEventCommandUpdateStatus},
        {kEventClassMenu, kEventMenuEnableItems},
    };
    if (!modalCallback) modalCallback = NewEventHandlerUPP(ModalWindowCallback);
    if (!modalCallback)
        SendCharMessage("asa err");
    else if (!modalHandler &&
             InstallWindowEventHandler(platformWindow, modalCallback, sizeof kEvents / sizeof kEvents[0], kEvents, this,
                                       &modalHandler) != noErr)
        SendCharMessage("C@ g4bb");
    PrepareWindowForLiveResize();
    BXInstallWindowEventHandler(kBxModalWindowEvents);
}

// ---- the drawer ------------------------------------------------------------------------------------------

BaseDrawerWindow::BaseDrawerWindow(int type, BaseWindow* parent, unsigned long edge, long size, long leadingOffset,
                                   long trailingOffset)
    : ParentedWindowMadeInCode(parent), preferredEdge(static_cast<uint32_t>(edge))
{
    Rect parentBounds = {0, 0, 0, 0};
    if (parent) parent->GetWindowRect(&parentBounds);
    // Made at the size it opens at (along the parent's edge less its offsets), so that what
    // the drawer lays out before it first opens fits it once open.
    const bool sideways = edge == kWindowEdgeLeft || edge == kWindowEdgeRight;
    const int32_t alongEdge = (sideways ? parentBounds.bottom - parentBounds.top : parentBounds.right - parentBounds.left) -
                              static_cast<int32_t>(leadingOffset) - static_cast<int32_t>(trailingOffset);
    const int32_t width = sideways ? static_cast<int32_t>(size) : std::max<int32_t>(1, alongEdge);
    const int32_t height = sideways ? std::max<int32_t>(1, alongEdge) : static_cast<int32_t>(size);
    const Rect content = {0, 0, height, width};
    const WindowAttributes attributes = kWindowResizableAttribute | kWindowNoActivatesAttribute |
                                        kWindowCompositingAttribute | kWindowStandardHandlerAttribute |
                                        kWindowLiveResizeAttribute;
    WindowRef window = nullptr;
    if (!parent || !parent->GetWindowPtr() ||
        CreateNewWindow(kDrawerWindowClass, attributes, &content, &window) != noErr || !window) {
        ReportTheMissingWindow("BaseDrawerWindow Constructor failed");
        return;
    }
    platformWindow = window;
    windowPort = GetWindowPort(window);
    SetDrawerParent(window, parent->GetWindowPtr());
    SetDrawerOffsets(window, static_cast<float>(leadingOffset), static_cast<float>(trailingOffset));
    SetDrawerPreferredEdge(window, preferredEdge);
    SetWindowType(type);
    if (type == kWindowTypeMethodDrawer) {
        SetWindowModality(window, kWindowModalityNone, nullptr);
        SetWindowActivationScope(window, kWindowActivationScopeNone);
    }
    AdoptTheWindow(window, this);
}

BaseDrawerWindow::~BaseDrawerWindow() = default;

void BaseDrawerWindow::OpenYourself()
{
    if (!platformWindow) return;
    OpenDrawer(platformWindow, preferredEdge, false);
    if (parentWindow) parentWindow->YourDrawerStateHasChanged(1);
}

void BaseDrawerWindow::CloseYourself()
{
    if (!platformWindow) return;
    CloseDrawer(platformWindow, false);
    if (parentWindow) parentWindow->YourDrawerStateHasChanged(0);
}

void BaseDrawerWindow::ToggleYourself()
{
    if (!platformWindow) return;
    ToggleDrawer(platformWindow);
    const WindowDrawerState state = GetDrawerState(platformWindow);
    if (parentWindow)
        parentWindow->YourDrawerStateHasChanged(state == kWindowDrawerOpening || state == kWindowDrawerOpen ? 1 : 0);
}

void BaseDrawerWindow::TheDrawerhasClosed(BaseWindow*)
{
    if (!parentWindow) return;
    parentWindow->TheDrawerhasClosed(this);
    parentWindow->YourDrawerStateHasChanged(0);
}
