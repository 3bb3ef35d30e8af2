// The per-window side of the resize animation that the application's resize timer drives:
// the sizes it reads and the one step it asks for. The start operations, the flushing of
// the newly shown bands and the desktop check come with the window framework's animated
// resize; until then a step sizes the window and records the new size.
#include "app/window/BaseWindow.h"

#include "platform/windows/Windows.h"

namespace {
enum { kStartHeight, kCurrentHeight, kHeightStep, kTargetHeight, kStartWidth, kCurrentWidth, kWidthStep, kTargetWidth };
}  // namespace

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
    WindowRef window = GetWindowPtr();
    if (window && IsValidWindowPtr(window)) {
        Rect bounds;
        GetWindowPortBounds(window, &bounds);
        width = bounds.right;
    }
    AnimatedResizeWindow(width, height);
}

void BaseWindow::AnimatedResizeWindow(long width, long height)
{
    WindowRef window = GetWindowPtr();
    if (window && IsValidWindowPtr(window) && width > 0 && height > 0)
        SizeWindow(window, static_cast<int32_t>(width), static_cast<int32_t>(height), true);
    animationState[kCurrentWidth] = static_cast<int32_t>(width);
    animationState[kCurrentHeight] = static_cast<int32_t>(height);
}
