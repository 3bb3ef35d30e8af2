// Animated resizing of dialogs and palettes: the start operations, the one step the
// application's resize timer asks for, and the desktop check after each step. Sizes are
// the content's, taken from the bottom and right of the port bounds (origin 0, 0).
#include "app/window/BaseWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"

namespace {

enum { kStartHeight, kCurrentHeight, kHeightStep, kTargetHeight, kStartWidth, kCurrentWidth, kWidthStep, kTargetWidth };

// How far the desktop check looks for a way back (pixels), and the line it falls back to
// when the window's own edge finds nothing.
constexpr int32_t kHorizontalSearch = 399;
constexpr int32_t kVerticalSearch = 599;
constexpr int32_t kFallbackLine = 400;

// The first n in 1..limit for which the probe lies on the desktop, or 0.
template <typename Probe> int32_t FirstOnDesktop(BaseWindow* window, int32_t limit, Probe probe)
{
    for (int32_t n = 1; n <= limit; ++n) {
        const Point p = probe(n);
        if (window->ThePointInGrayRegion(p.h, p.v)) return n;
    }
    return 0;
}

// The window a correction moves: a sheet's parent, else the window itself.
WindowRef WindowToMove(BaseWindow* window)
{
    WindowRef own = window->GetWindowPtr();
    if (window->GetWindowModality() != kWindowModalitySheet) return own;
    WindowRef parent = nullptr;
    if (GetSheetWindowParent(own, &parent) == noErr && parent && IsValidWindowPtr(parent)) return parent;
    if (BaseWindow* object = window->GetParentWindow())
        if (object->GetWindowPtr() && IsValidWindowPtr(object->GetWindowPtr())) return object->GetWindowPtr();
    return own;
}

// After a step: a window that left the desktop is to come back once the animation is over,
// by the distances found along its edges.
void KeepOnTheDesktopAfterTheAnimation(BaseWindow* window)
{
    Rect g;
    window->GetWindowPortRectInGlobaCoordinates(&g);
    int topLeft = 0, bottomLeft = 0, topRight = 0, bottomRight = 0;
    if (window->TheRectInGrayRegion(&g, &topLeft, &bottomLeft, &topRight, &bottomRight)) return;
    const bool leftOff = !topLeft && !bottomLeft;
    const bool rightOff = !topRight && !bottomRight;
    const bool bottomOff = !bottomLeft && !bottomRight;

    int32_t dh = 0, dv = 0;
    if (leftOff) {
        int32_t n = FirstOnDesktop(window, kHorizontalSearch, [&](int32_t k) { return Point{g.bottom, g.left + k}; });
        if (!n) n = FirstOnDesktop(window, kHorizontalSearch, [&](int32_t k) { return Point{kFallbackLine, g.left + k}; });
        dh = n;
    }
    if (rightOff) {
        int32_t n = FirstOnDesktop(window, kHorizontalSearch, [&](int32_t k) { return Point{g.bottom, g.right - k}; });
        if (n) dh = -n;
        else if (dh == 0)
            dh = -FirstOnDesktop(window, kHorizontalSearch, [&](int32_t k) { return Point{kFallbackLine, g.right - k}; });
    }
    if (bottomOff) {
        const int32_t column = rightOff ? g.right : g.left;
        int32_t n = FirstOnDesktop(window, kVerticalSearch, [&](int32_t k) { return Point{g.bottom - k, column}; });
        if (!n) n = FirstOnDesktop(window, kVerticalSearch, [&](int32_t k) { return Point{g.bottom - k, kFallbackLine}; });
        dv = -n;
    }
    if ((dh == 0 && dv == 0) || !TheGlobalApplicationClass) return;
    WindowRef moved = WindowToMove(window);
    Rect content;
    if (!moved || GetWindowBounds(moved, kWindowContentRgn, &content) != noErr) return;
    TheApplicationEventLoop()->AnimateThisWindowToThisPositionAfterMainAnimation(moved, content.left + dh,
                                                                                 content.top + dv);
}

} // namespace

void BaseWindow::StartYResizeAnimation(long targetHeight, long step)
{
    Rect port = {0, 0, 0, 0};
    if (platformWindow) GetWindowPortBounds(platformWindow, &port);
    animationState[kStartHeight] = animationState[kCurrentHeight] = port.bottom;
    animationState[kTargetHeight] = static_cast<int32_t>(targetHeight);
    animationState[kHeightStep] = static_cast<int32_t>(step);
    if (targetHeight == port.bottom) {
        RedrawWindowAfterYAnimationFinnished();
        return;
    }
    if (targetHeight < port.bottom) animationState[kHeightStep] = -animationState[kHeightStep];
    animating = 1;
    if (TheGlobalApplicationClass) TheApplicationCommands()->StartYWindowResizeAnimation(this);
}

void BaseWindow::StartResizeAnimation(long targetWidth, long widthStep, long targetHeight, long heightStep)
{
    Rect port = {0, 0, 0, 0};
    if (platformWindow) GetWindowPortBounds(platformWindow, &port);
    animationState[kStartWidth] = animationState[kCurrentWidth] = port.right;
    animationState[kTargetWidth] = static_cast<int32_t>(targetWidth);
    animationState[kWidthStep] = static_cast<int32_t>(widthStep);
    animationState[kStartHeight] = animationState[kCurrentHeight] = port.bottom;
    animationState[kTargetHeight] = static_cast<int32_t>(targetHeight);
    animationState[kHeightStep] = static_cast<int32_t>(heightStep);
    if (targetWidth == port.right && targetHeight == port.bottom) {
        RedrawWindowAfterYAnimationFinnished();
        return;
    }
    if (targetWidth < port.right) animationState[kWidthStep] = -animationState[kWidthStep];
    if (targetHeight < port.bottom) animationState[kHeightStep] = -animationState[kHeightStep];
    animating = 1;
    if (TheGlobalApplicationClass) TheApplicationCommands()->StartWindowResizeAnimation(this);
}

void BaseWindow::GetWindowResizeYInfo(long* step, long* current, long* start, long* target)
{
    if (step) *step = animationState[kHeightStep];
    if (current) *current = animationState[kCurrentHeight];
    if (start) *start = animationState[kStartHeight];
    if (target) *target = animationState[kTargetHeight];
}

void BaseWindow::GetWindowResizeXInfo(long* step, long* current, long* start, long* target)
{
    if (step) *step = animationState[kWidthStep];
    if (current) *current = animationState[kCurrentWidth];
    if (start) *start = animationState[kStartWidth];
    if (target) *target = animationState[kTargetWidth];
}

void BaseWindow::AnimatedYResizeWindow(long height)
{
    // The width stays what the window has now.
    long width = animationState[kCurrentWidth];
    if (platformWindow && IsValidWindowPtr(platformWindow)) {
        Rect port;
        GetWindowPortBounds(platformWindow, &port);
        width = port.right;
    }
    AnimatedResizeWindow(width, height);
}

void BaseWindow::AnimatedResizeWindow(long width, long height)
{
    if (!platformWindow || !IsValidWindowPtr(platformWindow) || width <= 0 || height <= 0) {
        animationState[kCurrentWidth] = static_cast<int32_t>(width);
        animationState[kCurrentHeight] = static_cast<int32_t>(height);
        return;
    }
    const PortScope scope(windowPort);
    Rect old;
    GetWindowPortBounds(platformWindow, &old);
    SizeWindow(platformWindow, static_cast<int32_t>(width), static_cast<int32_t>(height), true);
    // The bands the step uncovered are shown at once.
    const bool taller = height > old.bottom;
    Rect below = {old.bottom, 0, old.bottom + static_cast<int32_t>(height), static_cast<int32_t>(width)};
    if (taller) FlushPortBufferForRect(&below);
    if (width > old.right) {
        Rect beside = taller ? below : old;
        beside.left = old.right;
        beside.right = old.right + static_cast<int32_t>(width);
        FlushPortBufferForRect(&beside);
    }
    animationState[kCurrentWidth] = static_cast<int32_t>(width);
    animationState[kCurrentHeight] = static_cast<int32_t>(height);
    KeepOnTheDesktopAfterTheAnimation(this);
}

void BaseWindow::ResizeWindowRelative(long dw, long dh)
{
    if (!platformWindow) return;
    Rect port;
    GetWindowPortBounds(platformWindow, &port);
    SizeWindow(platformWindow, static_cast<int32_t>(port.right + dw), static_cast<int32_t>(port.bottom + dh), true);
}
