#pragma once
// What a dialog that is not built yet stands in with: no window at all (nothing is shown and
// nothing waits for the user), a port of 300 by 200 as a small dialog would have, and the
// place its opener moved it to, so that tests see which dialog opens where with what.
//
// The placement members hide the window's own: they place the 300 by 200 rectangle as the
// window's would place a real dialog, and keep it.
#include "app/window/BaseWindow.h"

class PlacedStandInDialog : public BaseWindow {
public:
    PlacedStandInDialog() = default;
    // The port of a small dialog, at the origin.
    void GetPortBoundsOfTheStandIn(Rect* bounds) const
    {
        if (bounds) *bounds = Rect{0, 0, kHeight, kWidth};
    }
    // Centred on the target's top-left corner (0), left of it (1) or right of it (2).
    void MoveWindowRelativeGlobalCoorRect(Rect* target, MoveWindowAction action)
    {
        if (!target) return;
        Point at{placed.top, placed.left};
        if (action == kMoveWindowCentredOnCorner)
            at = Point{target->top - kHeight / 2, target->left - kWidth / 2};
        else if (action == kMoveWindowToTheLeft)
            at = Point{target->top, target->left - kWidth};
        else if (action == kMoveWindowToTheRight)
            at = Point{target->top, target->right};
        placed = Rect{at.v, at.h, at.v + kHeight, at.h + kWidth};
    }
    void EnsureWidowIsPositionedOnScreen(int) {}
    void GetWindowRect(Rect* rect) override
    {
        if (rect) *rect = placed;
    }
    // Where the dialog's port lies in global coordinates.
    const Rect& PlacedAt() const { return placed; }

private:
    static constexpr int32_t kWidth = 300, kHeight = 200;
    Rect placed{0, 0, kHeight, kWidth};
};
