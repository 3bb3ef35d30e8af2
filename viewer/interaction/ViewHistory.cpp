// The user's view of the page: the magnifier enlarges a dragged rectangle, Home steps back
// through the views it left (Option-Home forward again), a viewer file's saved
// magnification comes back, and the marker controls show what the selected rows share.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/TypedLists.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

// Keeps a view as five numbers (magnification menu item, two page offsets, two scroll bar values)
// on two stacks in window.zoomBlocks, slot 0 for stepping back and slot 1 for stepping forward.
// The magnifier pushes the view it leaves on slot 0 and discards slot 1; Home pops one slot and
// pushes the current view on the other, so the pair works like undo and redo. A changed
// magnification goes into the button first, then PlatenScaleHasChanged is called. The marker
// setters store a value in the chart record and redraw its control.
constexpr int kFittedPageItem = 1;

int MagnificationItem(ControlRef button)
{
    MenuItemIndex item = kFittedPageItem;
    // Without a button the item stays at the fitted page, so a viewer that has no header controls
    // still reports a usable magnification.
    if (button) GetBevelButtonMenuValue(button, &item);
    return item;
}

} // namespace

// The order of the five slots is shared with RestoreTheView and must change in both. A missing
// scroll bar is recorded as 0.
void ViewerDrawingLoop::TheCurrentView(BlockOfLong* out)
{
    BlockOfLong& view = *out;
    view.longs[0] = MagnificationItem(controls.magnification);
    view.longs[1] = drawing.globalOffset[0];
    view.longs[2] = drawing.globalOffset[1];
    view.longs[3] = controls.horizontalScrollBar ? GetControl32BitValue(controls.horizontalScrollBar) : 0;
    view.longs[4] = controls.verticalScrollBar ? GetControl32BitValue(controls.verticalScrollBar) : 0;
}

// The stack is made at the first push. When memory is short the view is dropped silently and that
// step is missing from the history.
void ViewerDrawingLoop::PushTheView(int forward, const BlockOfLong& view)
{
    BlockOfLongStack*& stack = window.zoomBlocks[forward ? 1 : 0];
    if (!stack) stack = new (std::nothrow) BlockOfLongStack;
    if (stack) stack->Push(&view);
}

int ViewerDrawingLoop::PopTheView(int forward, BlockOfLong* view)
{
    BlockOfLongStack*& stack = window.zoomBlocks[forward ? 1 : 0];
    if (!stack || !stack->Pop(view)) return 0;
    // An emptied stack is freed and its slot nulled, so the next push makes a new one.
    if (stack->Howmany() == 0) {
        delete stack;
        stack = nullptr;
    }
    return 1;
}

void ViewerDrawingLoop::RestoreTheView(const BlockOfLong& view)
{
    drawing.globalOffset[0] = view.longs[1];
    drawing.globalOffset[1] = view.longs[2];
    if (controls.horizontalScrollBar) SetControl32BitValue(controls.horizontalScrollBar, view.longs[3]);
    if (controls.verticalScrollBar) SetControl32BitValue(controls.verticalScrollBar, view.longs[4]);
    // The button must hold the restored item before PlatenScaleHasChanged, because the current
    // magnification is read back from the button.
    if (controls.magnification) SetBevelButtonMenuValue(controls.magnification, MenuItemIndex(view.longs[0]));
    SetWindowHasUnsavedChanges(1);   // the magnification is kept in the viewer's file
    PlatenScaleHasChanged();
    CheckScrollBarSettings();
    InvalidateDrawingArea();
}

void ViewerDrawingLoop::HomeTheViewer()
{
    const int forward = RezoomRequested ? 1 : 0;
    BlockOfLongStack* from = window.zoomBlocks[forward];
    // With nothing to step back to, Home returns to the page's origin at the fitted size. With
    // nothing to step forward to, the view stays where it is and is only refreshed.
    if (!from || from->Howmany() == 0) {
        if (!forward) {
            drawing.globalOffset[0] = drawing.globalOffset[1] = 0;
            if (controls.horizontalScrollBar) SetControl32BitValue(controls.horizontalScrollBar, 0);
            if (controls.verticalScrollBar) SetControl32BitValue(controls.verticalScrollBar, 0);
            if (MagnificationItem(controls.magnification) != kFittedPageItem) {
                if (controls.magnification) SetBevelButtonMenuValue(controls.magnification, kFittedPageItem);
                SetWindowHasUnsavedChanges(1);
                PlatenScaleHasChanged();
            }
        } else {
            PlatenScaleHasChanged();
        }
        CheckScrollBarSettings();
        InvalidateDrawingArea();
        return;
    }
    // The current view is captured before anything moves and goes on the opposite stack. After
    // magnifying from A to B, Home shows A and stores B for Option-Home, which shows B and stores
    // A again.
    BlockOfLong now{};
    TheCurrentView(&now);
    BlockOfLong popped{};
    if (!PopTheView(forward, &popped)) return;
    PushTheView(!forward, now);
    RestoreTheView(popped);
}

void ViewerInteraction::ExecuteMagifierOperation(Rect* r)
{
    if (!r) return;
    longRect W{};
    GetImageWellRect(W);
    const int32_t sh = drawing.globalOffset[0], sv = drawing.globalOffset[1];
    // Taking off the page offset and the well's origin turns window pixels into distances from the
    // page's top left: a left edge at 250 with offset -100 and the well at 50 gives 300.
    const int32_t l = r->left - sh - W.left, right = r->right - sh - W.left;
    const int32_t t = r->top - sv - W.top, bottom = r->bottom - sv - W.top;
    const int32_t width = W.right - W.left, height = W.bottom - W.top;
    // A box at most 2 pixels wide counts as a click and goes Home, and so does a box that is empty
    // or reaches outside the well.
    if (r->right - r->left <= 2 || right - l <= 0 || bottom - t <= 0 || l < 0 || right > width || t < 0 ||
        bottom > height) {
        HomeTheViewer();
        return;
    }
    // The magnification at which the dragged box fills the well without leaving it: the
    // smaller of the two ratios, from the magnification shown now. The larger ratio alone,
    // as a plain quotient, took a long thin box past the page to the top of the scale.
    const double fit = std::min(double(height) / double(bottom - t), double(width) / double(right - l));
    const double correction = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetThePortCorrectionFactor() : 1.0;
    // In a well 600 wide and 800 high, a box of 200 by 100 gives ratios 3 and 8, so 3 is used;
    // from a scaling of 1 with correction 1 the menu item nearest to 3 is chosen.
    const int item = GetPopupScalingClosestToThis(fit * GetImageWellScaling() / correction);
    const int current = MagnificationItem(controls.magnification);
    if (item != current) {
        const double old = GetImageWellScaling();
        BlockOfLong leaving{};
        TheCurrentView(&leaving);
        PushTheView(0, leaving);
        // A new magnification starts a new branch of the history, so the views kept for stepping
        // forward no longer follow from it.
        delete window.zoomBlocks[1];
        window.zoomBlocks[1] = nullptr;
        if (controls.magnification) {
            SetBevelButtonMenuValue(controls.magnification, MenuItemIndex(item));
            Draw1Control(controls.magnification);
        }
        SetWindowHasUnsavedChanges(1);
        PlatenScaleHasChanged();
        const double now = GetImageWellScaling();
        // The menu only offers steps, so the offset uses the scale really reached, not the fit
        // asked for. A box starting at 150 with the scale going from 1 to 3 gets the offset -450.
        const double ratio = old > 0.0 ? now / old : 1.0;
        drawing.globalOffset[0] = int32_t(-l * ratio);
        drawing.globalOffset[1] = int32_t(-t * ratio);
        if (controls.horizontalScrollBar) SetControl32BitValue(controls.horizontalScrollBar, l);
        if (controls.verticalScrollBar) SetControl32BitValue(controls.verticalScrollBar, t);
    }
    CheckScrollBarSettings();
    InvalidateDrawingArea();
}

void ViewerDrawingLoop::RestoreViewerMagnificationFromFileValues(int item, int horizontal, int vertical)
{
    const int before = MagnificationItem(controls.magnification);
    if (controls.magnification) SetBevelButtonMenuValue(controls.magnification, MenuItemIndex(item));
    drawing.globalOffset[0] = horizontal;
    drawing.globalOffset[1] = vertical;
    if (item != before) {
        PlatenScaleHasChanged();
        CheckScrollBarSettings();
        InvalidateDrawingArea();
    }
    // A saved fitted page goes through Home, which zeroes the offsets just set when it steps back
    // and finds no stored view.
    if (MagnificationItem(controls.magnification) == kFittedPageItem) HomeTheViewer();
}

// ---- the marker controls

void ViewerInteraction::SetObjectMarkerControl(int marker)
{
    chart.markerChoice = marker;
    if (controls.markerButton) Draw1Control(controls.markerButton);
}

void ViewerDrawingLoop::SetObjectMarkerSizeControl(int size)
{
    chart.markerSizeControl = size;
    if (!controls.markerSizeButton) return;
    // Menu items count from 1, and the shift by 11 maps sizes onto them: size -10 is item 1 and
    // size 0 is item 11.
    SetBevelButtonMenuValue(controls.markerSizeButton, MenuItemIndex(size + 11));
    char text[32] = {};
    GetSymbolSizeAsCStringPercentText(size, text);
    // An empty text leaves the title as it was. The created string is ours and is released once
    // the control has been given its title.
    if (CFStringRef title = text[0] ? CFStringCreateWithCString(nullptr, text, kCFStringEncodingMacRoman) : nullptr) {
        SetControlTitleWithCFString(controls.markerSizeButton, title);
        CFRelease(title);
    }
    Draw1Control(controls.markerSizeButton);
}

void ViewerInteraction::SetObjectMarkerColorControl(RGBColor* colour)
{
    if (!colour) return;
    chart.controlColour = *colour;
    // The colour itself is stored in any case; the nearest palette entry is looked up only when
    // there is an application object to ask.
    if (TheGlobalApplicationClass)
        chart.colourControlStates[0] = TheApplicationColourPalettes()->FindBestMatchInViewersMarkerColorPalette(colour);
    if (controls.markerColourButton) Draw1Control(controls.markerColourButton);
}

// Values below -9999, and a null colour, mean that the control keeps what it shows, so a caller
// can update one control and leave the others alone.
void ViewerInteraction::SetMarkerControlProperties(int marker, int size, RGBColor* colour)
{
    if (chart.chartType == bxQCChartFamilyChartID) return;
    if (marker >= -9999) SetObjectMarkerControl(marker);
    if (size >= -9999) SetObjectMarkerSizeControl(size);
    if (colour) SetObjectMarkerColorControl(colour);
}
