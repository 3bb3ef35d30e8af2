// Scrolling the page in the image well. The scroll offsets are 0 or negative: the page is
// drawn moved up and left by them. A bar's range is the page frame's extent when the page
// reaches past the content rectangle; the arrows step 5 % of the range and the page areas
// 25 %, and every step redraws the page.
#include "viewer/core/ViewerPointer.h"

#include "platform/controls/Controls.h"

#include <algorithm>

namespace {

enum : int16_t { kUpArrow = 20, kDownArrow = 21, kPageUp = 22, kPageDown = 23, kThumb = 129 };

ViewerPointer* OwnerOf(ControlRef bar)
{
    return bar ? reinterpret_cast<ViewerPointer*>(GetControlReference(bar)) : nullptr;
}

} // namespace

void ViewerInteraction::ScrollBarActionHorizontal(ControlRef bar, int16_t part)
{
    if (ViewerPointer* viewer = OwnerOf(bar)) viewer->ScrollBarActionHorizontalRealThing(bar, part);
}

void ViewerInteraction::ScrollBarActionVertical(ControlRef bar, int16_t part)
{
    if (ViewerPointer* viewer = OwnerOf(bar)) viewer->ScrollBarActionVerticalRealThing(bar, part);
}

void ViewerPointer::ScrollBarActionHorizontalRealThing(ControlRef bar, int16_t part)
{
    ScrollStep(bar, part, &drawing.globalOffset[0]);
}

void ViewerPointer::ScrollBarActionVerticalRealThing(ControlRef bar, int16_t part)
{
    ScrollStep(bar, part, &drawing.globalOffset[1]);
}

void ViewerPointer::ScrollStep(ControlRef bar, int16_t part, int32_t* offset)
{
    if (bar) {
        const int32_t range = GetControl32BitMaximum(bar) - GetControl32BitMinimum(bar);
        const int32_t small = static_cast<int32_t>(0.05 * range), page = static_cast<int32_t>(0.25 * range);
        const int32_t value = GetControl32BitValue(bar);
        int32_t step = 0;
        switch (part) {
        case kUpArrow: step = -small; break;
        case kDownArrow: step = small; break;
        case kPageUp: step = -page; break;
        case kPageDown: step = page; break;
        default: break;
        }
        if (step != 0) SetControl32BitValue(bar, value + step);
        if (step != 0 || part == kThumb) *offset = std::min(0, -GetControl32BitValue(bar));
    }
    // A wheel step has no tracking loop to flush the port: drawn alone, its bar moved
    // while the page stayed where it was.
    DrawThePageAndShowItNow();
}

void ViewerDrawingLoop::CheckScrollBarSettings()
{
    longRect imageWell{};
    GetImageWellRect(imageWell);
    Rect content{};
    GetContentRect(content);
    const longRect& frame = this->well.printableArea;
    // The page is scrolled no further than its bar's range, the page's extent, and not at
    // all where it fits: after a change of scale (a smaller magnification chosen after the
    // magnifier) the old offset, counted in pixels of the old scale, left the page drawn
    // beyond its end, blank, with a bar whose thumb had shrunk to nothing.
    const int32_t down = frame.bottom > content.bottom ? frame.bottom - frame.top : 0;
    const int32_t across = frame.right > content.right ? frame.right - frame.left : 0;
    drawing.globalOffset[1] = std::max(drawing.globalOffset[1], -down);
    drawing.globalOffset[0] = std::max(drawing.globalOffset[0], -across);
    struct Direction {
        ControlRef bar;
        int32_t extent;
        bool beyond;
        int32_t offset;
    } directions[] = {
        {controls.verticalScrollBar, frame.bottom - frame.top, frame.bottom > content.bottom, drawing.globalOffset[1]},
        {controls.horizontalScrollBar, frame.right - frame.left, frame.right > content.right, drawing.globalOffset[0]},
    };
    for (const Direction& d : directions) {
        if (!d.bar) continue;
        if (d.beyond) {
            SetControl32BitMinimum(d.bar, 0);
            SetControl32BitMaximum(d.bar, d.extent);
            SetControl32BitValue(d.bar, d.offset < 0 ? -d.offset : d.offset);
            SetControlViewSize(d.bar, std::max(1, d.extent + d.offset));
            ActivateControl(d.bar);
        } else {
            SetControlViewSize(d.bar, std::max(1, d.extent + d.offset));
            if (d.offset == 0) DeactivateControl(d.bar);
        }
        if (d.offset != 0) ActivateControl(d.bar);
    }
}
