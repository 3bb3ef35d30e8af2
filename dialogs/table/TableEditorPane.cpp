// The table editor's pane: the working table drawn at the viewer's magnification under the
// two scroll positions, the scroll bars and the wheel, clicks and drag selection with
// autoscroll, and the layout that follows the window's live resize.
#include "dialogs/viewer/ViewersTableEditor.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/histogram/PaneContext.h"

#include <cmath>
#include <utility>

namespace {

constexpr short kPaneItem = 14, kVerticalBar = 11, kHorizontalBar = 12, kBarWidth = 15;
constexpr int kWheelStepVertical = 12, kWheelStepHorizontal = 40;

} // namespace

// The scroll bars themselves hold the pane's offsets, and drawing and hit testing read them back
// through here. Without a dialog record or a bar the offset is 0, the unscrolled table.
int32_t ViewersTableEditor::ScrollPosition(short item)
{
    ControlRef bar = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr;
    return bar ? GetControl32BitValue(bar) : 0;
}

void ViewersTableEditor::SetScrollPosition(short item, int32_t value)
{
    if (ControlRef bar = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr)
        SetControl32BitValue(bar, value);
}

int32_t ViewersTableEditor::HorizontalPosition() { return ScrollPosition(kHorizontalBar); }
int32_t ViewersTableEditor::VerticalPosition() { return ScrollPosition(kVerticalBar); }

// ---- drawing ------------------------------------------------------------------------------------

void ViewersTableEditor::DrawThePane()
{
    // Scrolling, clicking and resizing all redraw through here directly, so the guard for a
    // missing table or blocked updates sits here and not in each caller.
    if (!dialogRecord || !workingTable || IsUpdateOrDrawBlocked()) return;
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kPaneItem)) {
        SendCharMessage("@ s 2");
        return;
    }
    PortScope portScope(windowPort);
    Rect pane{};
    UDialogUtils::GetItemRect(dialogRecord, kPaneItem, &pane);
    // The whole pane is whitened first, because a table smaller than the pane, or one just
    // scrolled, would otherwise leave old pixels around it.
    RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    RGBForeColor(&white);
    PaintRect(&pane);
    RGBForeColor(&black);
    // longRect takes top, bottom, left, right, while Rect takes top, left, bottom, right, so the
    // fields are passed one by one in the other order.
    const longRect rect{pane.top, pane.bottom, pane.left, pane.right};
    GraphicsPort port(rect);
    PaneDrawingContext context(windowPort, rect);
    context.AttachTo(&port);
    port.SetPortMagnification(magnification);
    // The area starts at zero and has the pane's size. The offsets go in negated: a horizontal
    // position of 40 shifts the table 40 pixels to the left.
    longRect area{0, pane.bottom - pane.top, 0, pane.right - pane.left};
    workingTable->Draw(&port, &area, -HorizontalPosition(), -VerticalPosition(), platformWindow);
    // Flushing puts the result on screen at once. The tracking loops redraw without returning to
    // the event loop, so their steps might not show otherwise.
    QDFlushPortBuffer(windowPort, nullptr);
}

void ViewersTableEditor::Draw()
{
    AttributeDialogBase::Draw();
    DrawThePane();
}

void ViewersTableEditor::Update(EventRecord& event)
{
    AttributeDialogBase::Update(event);   // the controls, then Draw
    AdjustScrollBars();
}

void ViewersTableEditor::Activate(EventRecord& event)
{
    AttributeDialogBase::Activate(event);
    SetThemeCursor(kThemeArrowCursor);
    AdjustScrollBars();
}

void ViewersTableEditor::Deactivate(EventRecord& event)
{
    AttributeDialogBase::Deactivate(event);
    AdjustScrollBars();
    SetThemeCursor(kThemeArrowCursor);
}

void ViewersTableEditor::MouseMoved(EventRecord& event)
{
    // The I-beam over the focused field (every field of the editor is a text field).
    if (::IsWindowActive(platformWindow)) BaseDialog::MouseMoved(event);
}

// ---- scroll bars ----------------------------------------------------------------------------------

bool ViewersTableEditor::TheScrollBarsAndPane(ControlRef* vertical, ControlRef* horizontal, Rect* pane)
{
    *vertical = UDialogUtils::GetItemControlHandle(dialogRecord, kVerticalBar);
    *horizontal = UDialogUtils::GetItemControlHandle(dialogRecord, kHorizontalBar);
    // All three items must exist. On false the pane rectangle has not been filled, so callers give
    // up without using it.
    if (!*vertical || !*horizontal || !UDialogUtils::GetItemControlHandle(dialogRecord, kPaneItem)) {
        SendCharMessage("@ s 2");
        return false;
    }
    UDialogUtils::GetItemRect(dialogRecord, kPaneItem, pane);
    return true;
}

void ViewersTableEditor::AdjustScrollBars()
{
    if (!dialogRecord || !workingTable) return;
    ControlRef vertical = nullptr, horizontal = nullptr;
    Rect pane{};
    if (!TheScrollBarsAndPane(&vertical, &horizontal, &pane)) return;
    double w = 0, h = 0;
    // The size is asked for at the current magnification, so the bars' range is in screen pixels
    // and must be refitted when the magnification or the pane changes.
    workingTable->GetTableSize(magnification, &w, &h);
    // Fits one bar to one direction. A table 500.7 wide in a 300 pixel pane rounds to 501 and
    // gives a range of 0 to 501 with a view size of 300. A table that just fills the pane counts
    // as fitting.
    const auto fit = [](ControlRef bar, double size, int extent) {
        const int32_t full = static_cast<int32_t>(std::lround(size));
        if (full > extent) {
            SetControl32BitMinimum(bar, 0);
            SetControl32BitMaximum(bar, full);
            SetControlViewSize(bar, extent);
            ActivateControl(bar);
            return;
        }
        // A scrolled table stays scrollable until it is back at the start.
        SetControl32BitMinimum(bar, 0);
        // The maximum is not lowered in this branch, as that would force the current value down
        // and make the table jump.
        if (GetControl32BitValue(bar) == 0) DeactivateControl(bar);
    };
    fit(horizontal, w, pane.right - pane.left);
    fit(vertical, h, pane.bottom - pane.top);
}

void ViewersTableEditor::ScrollByPart(short item, short part)
{
    ControlRef bar = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr;
    if (!bar) return;
    Rect pane{};
    UDialogUtils::GetItemRect(dialogRecord, kPaneItem, &pane);
    const int32_t extent = item == kVerticalBar ? pane.bottom - pane.top : pane.right - pane.left;
    // A page is four fifths of the visible extent, so some of the old view stays in sight: a 300
    // pixel pane moves by 240 and keeps 60.
    const int32_t page = static_cast<int32_t>(extent * 0.8);
    int32_t value = GetControl32BitValue(bar);
    switch (part) {
    // From 0 this asks for -2, which relies on the control holding the value at its minimum.
    case kControlUpButtonPart: value = value == 1 ? 0 : value - 2; break;
    case kControlDownButtonPart: value += 2; break;
    case kControlPageUpPart: value = value < page ? 0 : value - page; break;
    case kControlPageDownPart:
        // A page that would pass the maximum is not taken: with a maximum of 500 and a page of
        // 240, a value of 300 stays, while 260 goes to 500.
        if (value + page <= GetControl32BitMaximum(bar)) value += page;
        break;
    default: return;   // the thumb has moved the value itself
    }
    SetControl32BitValue(bar, value);   // the control keeps it within its range
}

// The control calls this while the mouse is held on one of its parts. Being static, it finds its
// editor through the control's reference, which HandleClick sets before the press is tracked. It
// redraws even for the thumb, where ScrollByPart changes nothing.
void ViewersTableEditor::ScrollingFeedbackProcVert(ControlRef control, short part)
{
    auto* editor = control ? reinterpret_cast<ViewersTableEditor*>(GetControlReference(control)) : nullptr;
    if (!editor) return;
    editor->ScrollByPart(kVerticalBar, part);
    editor->DrawThePane();
}

void ViewersTableEditor::ScrollingFeedbackProcHori(ControlRef control, short part)
{
    auto* editor = control ? reinterpret_cast<ViewersTableEditor*>(GetControlReference(control)) : nullptr;
    if (!editor) return;
    editor->ScrollByPart(kHorizontalBar, part);
    editor->DrawThePane();
}

void ViewersTableEditor::HandleMouseWheelAxisY(int axis, int option, int command, int control, int delta)
{
    // A nonzero axis means a horizontal movement, which is handed on with the same arguments.
    if (axis) {
        HandleMouseWheelAxisX(axis, option, command, control, delta);
        return;
    }
    ControlRef bar = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, kVerticalBar) : nullptr;
    // AdjustScrollBars deactivates the bar of a table that fits and is not scrolled, so the wheel
    // does nothing there.
    if (!bar || !IsControlActive(bar)) return;
    PortScope portScope(windowPort);
    const int32_t value = GetControl32BitValue(bar);
    // A delta below 1 moves towards the end and a positive one towards the start. Close to the
    // start the step shrinks to one pixel, so the value never goes below 0: 30, 18, 6, 5, 4.
    if (delta < 1) SetControl32BitValue(bar, value + kWheelStepVertical);
    else if (value > kWheelStepVertical) SetControl32BitValue(bar, value - kWheelStepVertical);
    else if (value > 0) SetControl32BitValue(bar, value - 1);
    DrawThePane();
}

void ViewersTableEditor::HandleMouseWheelAxisX(int, int, int, int, int delta)
{
    ControlRef bar = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, kHorizontalBar) : nullptr;
    if (!bar || !IsControlActive(bar)) return;
    PortScope portScope(windowPort);
    const int32_t value = GetControl32BitValue(bar);
    // The same rule as for the vertical wheel with a step of 40: 90, 50, 10, 9.
    if (delta < 1) SetControl32BitValue(bar, value + kWheelStepHorizontal);
    else if (value > kWheelStepHorizontal) SetControl32BitValue(bar, value - kWheelStepHorizontal);
    else if (value > 0) SetControl32BitValue(bar, value - 1);
    DrawThePane();
}

// ---- clicks and drags -----------------------------------------------------------------------------

void ViewersTableEditor::HandleClick(EventRecord& event)
{
    if (!dialogRecord || !workingTable) return;
    PortScope portScope(windowPort);
    Point local = event.where;
    GlobalToLocal(&local);
    // The local point and the event are kept because the pane's click is handled later through the
    // item hit; ClickInThePane takes its position from lastClick.
    lastClick = local;
    clickEvent = event;
    for (short item : {kVerticalBar, kHorizontalBar})
        if (ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, item)) {
            // Both bars get their reference and action on each click, before the base class
            // handles it, so that a press on a bar already has its feedback in place.
            SetControlReference(bar, reinterpret_cast<SRefCon>(this));
            SetControlAction(bar, item == kVerticalBar ? ScrollingFeedbackProcVert : ScrollingFeedbackProcHori);
        }
    // The pane is a user pane, which takes no click of its own: its clicks are item 14's.
    Rect pane{};
    UDialogUtils::GetItemRect(dialogRecord, kPaneItem, &pane);
    if (PtInRect(local, &pane)) {
        CheckForMouseUpEvent(event);
        HandleItemHit(kPaneItem, event);
        return;
    }
    // The modifiers are published in hitModifiers only while the base class handles this click,
    // and the earlier value is put back afterwards.
    const EventModifiers kept = hitModifiers;
    hitModifiers = event.modifiers;
    AttributeDialogBase::HandleClick(event);   // the slider, the swatches, the item hit
    hitModifiers = kept;
}

// Relies on HandleClick having stored lastClick in local coordinates. The first table click sets
// the active cell or the selection; only then can a drag start from it.
void ViewersTableEditor::ClickInThePane(EventRecord& event)
{
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kPaneItem)) {
        SendCharMessage("@ s 2");
        return;
    }
    Rect pane{};
    UDialogUtils::GetItemRect(dialogRecord, kPaneItem, &pane);
    const int32_t h = HorizontalPosition(), v = VerticalPosition();
    const EventModifiers m = event.modifiers;
    // Adding the scroll positions turns the window point into one on the scrolled table: a press
    // at 120 with a horizontal position of 40 is looked up at 160.
    workingTable->HandleClick(lastClick.h + h, lastClick.v + v, (m & shiftKey) != 0, (m & optionKey) != 0,
                              (m & controlKey) != 0, (m & cmdKey) != 0, 0, pane.top, magnification);
    ShowActiveCellTextInEditor();
    long c = 0, r = 0;
    const bool modified = (m & (shiftKey | optionKey | controlKey | cmdKey)) != 0;
    // A drag starts only from a plain press with an active cell and the button still down. With
    // any of the four modifiers the single click stands as it is.
    if (!modified && ActiveCell(&c, &r) && StillDown()) {
        Point start = lastClick;
        HandleCellTrackingInTableEditor(&start);
        // The field is filled again because the drag may have left another cell active than the
        // one shown before it.
        ShowActiveCellTextInEditor();
    }
    PutCellPropertiesIntoGroup();
    DrawThePane();
}

// Rebuilds the selection from scratch as a plain click on the anchor followed by a shift click at
// the mouse, so it can shrink as well as grow. The anchor already includes the scroll positions of
// the press and stays on its cell while the table scrolls; the mouse point gets the current
// positions added.
void ViewersTableEditor::ReselectTo(const longPoint& anchor, Point mouse)
{
    Rect pane{};
    UDialogUtils::GetItemRect(dialogRecord, kPaneItem, &pane);
    workingTable->HandleClick(anchor.h, anchor.v, 0, 0, 0, 0, 0, pane.top, magnification);
    workingTable->HandleClick(mouse.h + HorizontalPosition(), mouse.v + VerticalPosition(), 1, 0, 0, 0, 0, pane.top,
                              magnification);
}

void ViewersTableEditor::HandleCellTrackingInTableEditor(Point* start)
{
    if (!start || !dialogRecord || !workingTable) return;
    ControlRef vertical = nullptr, horizontal = nullptr;
    Rect pane{};
    if (!TheScrollBarsAndPane(&vertical, &horizontal, &pane)) return;
    // Fixed once, before any autoscroll. Adding the positions later would move the anchor along
    // with the scrolling.
    const longPoint anchor{start->v + VerticalPosition(), start->h + HorizontalPosition()};
    auto overCell = [&](Point p, longPoint* cell) {
        return workingTable->ClickinExistingCell(p.h + HorizontalPosition(), p.v + VerticalPosition(), cell, 0,
                                                 pane.top, magnification) != 0;
    };
    auto show = [&] {
        DrawThePane();
    };
    // The step towards the start: faster the further the table is scrolled.
    auto stepBack = [](int32_t position) { return position > 320 ? 64 : position > 120 ? 32 : position < 9 ? 1 : 8; };
    Point mouse{};
    // Polls the mouse until the button is released. Inside the pane the selection follows the
    // mouse; outside it one bar is scrolled, and the selection is updated while a cell is under
    // the mouse.
    while (StillDown()) {
        GetMouse(&mouse);
        longPoint cell{};
        if (PtInRect(mouse, &pane)) {
            // Over empty space beyond the table's cells the last selection stays.
            if (overCell(mouse, &cell)) {
                ReselectTo(anchor, mouse);
                show();
            }
            continue;
        }
        // Left is tested first, so a mouse both left of and above the pane scrolls horizontally
        // only.
        const bool left = mouse.h < pane.left, above = mouse.v < pane.top;
        if (left || above) {
            ControlRef bar = left ? horizontal : vertical;
            while (StillDown() && GetControl32BitValue(bar) > 0) {
                if (overCell(mouse, &cell)) ReselectTo(anchor, mouse);
                const int32_t position = GetControl32BitValue(bar);
                // The position is read again for each step, so the speed falls as the start nears:
                // 400, 336, 272, 240, and at the end 16, 8, 7, 6.
                SetControl32BitValue(bar, position - stepBack(position));
                show();
                GetMouse(&mouse);
            }
            continue;
        }
        // Right of or below the pane: a cell's width or height at a time while over one.
        ControlRef bar = mouse.h >= pane.right ? horizontal : vertical;
        while (StillDown() && overCell(mouse, &cell)) {
            ReselectTo(anchor, mouse);
            const long step = bar == horizontal ? workingTable->GetCellWidth(cell.h, cell.v)
                                                : workingTable->GetCellHeight(cell.h, cell.v);
            // Cell sizes are unmagnified while the bar counts screen pixels: a cell 80 wide at
            // magnification 1.5 moves the bar by 120.
            const int32_t scaled = static_cast<int32_t>(std::lround(static_cast<double>(step) * magnification));
            // A step that rounds to nothing would repeat without moving the table.
            if (scaled <= 0) break;
            const int32_t before = GetControl32BitValue(bar);
            SetControl32BitValue(bar, before + scaled);
            show();
            if (GetControl32BitValue(bar) == before) break;   // at the end of the range
            GetMouse(&mouse);
        }
    }
}

// ---- growing and live resizing --------------------------------------------------------------------

void ViewersTableEditor::GrowTheWindow(Point start)
{
    if (!platformWindow) return;
    const Rect screens = Bx_GetTotalAvailableWindowPositioningRectAsZeroToMaxSize();
    // For GrowWindow this is not a place on the screen: top and left hold the least height and
    // width, bottom and right the greatest.
    Rect limits = {static_cast<short>(minimumHeight), static_cast<short>(minimumWidth), screens.bottom, screens.right};
    // The answer packs the height in the high word and the width in the low one, with 0 for no
    // change: 0x01900258 is 400 high and 600 wide.
    const long size = GrowWindow(platformWindow, start, &limits);
    if (!size) return;
    SizeWindow(platformWindow, static_cast<short>(size & 0xFFFF), static_cast<short>((size >> 16) & 0xFFFF), true);
}

void ViewersTableEditor::RespondToLiveResize(EventRef)
{
    // Nothing is laid out while this window or its parent is being dragged.
    if (!dialogRecord || IsTheBaseWindowBeingDragged()) return;
    if (parentWindow && parentWindow->IsTheBaseWindowBeingDragged()) return;
    PortScope portScope(windowPort);
    Rect bounds{}, pane{};
    GetWindowPortBounds(platformWindow, &bounds);
    UDialogUtils::GetItemRect(dialogRecord, kPaneItem, &pane);
    const int width = bounds.right - bounds.left;
    // The pane keeps its top left corner and leaves a strip for the bars: in a window 600 wide and
    // 400 high it ends at 585 and 385. The bars fill those strips and leave the bottom right
    // corner free.
    const Rect newPane{pane.top, pane.left, static_cast<short>(bounds.bottom - kBarWidth),
                       static_cast<short>(width - kBarWidth)};
    const Rect horizontal{static_cast<short>(bounds.bottom - kBarWidth), bounds.left, bounds.bottom,
                          static_cast<short>(bounds.left + width - kBarWidth)};
    const Rect vertical{pane.top, static_cast<short>(bounds.right - kBarWidth),
                        static_cast<short>(bounds.bottom - kBarWidth), bounds.right};
    const std::pair<short, Rect> placed[] = {{kPaneItem, newPane}, {kHorizontalBar, horizontal}, {kVerticalBar, vertical}};
    for (const auto& [item, r] : placed) {
        ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item);
        if (!c) {
            SendCharMessage("@ s 2");
            // A missing item is logged and passed over; the others are still placed.
            continue;
        }
        MoveDialogItem(dialogRecord, static_cast<DialogItemIndex>(item), r.left, r.top);
        SizeDialogItem(dialogRecord, static_cast<DialogItemIndex>(item), static_cast<SInt16>(r.right - r.left),
                       static_cast<SInt16>(r.bottom - r.top));
    }
    const int change = width - lastWidth;
    if (change != 0) {
        // The remaining controls move by half the change in width, which keeps them centred: 20
        // pixels wider moves them 10, and 5 narrower moves them 2 to the left.
        const short dh = static_cast<short>(change / 2);   // truncated toward zero
        const int count = CountDITL(dialogRecord);
        // Dialog items are numbered from 1. The three placed above are left out, or they would be
        // shifted a second time.
        for (short item = 1; item <= count; ++item)
            if (item != kPaneItem && item != kHorizontalBar && item != kVerticalBar &&
                UDialogUtils::GetItemControlHandle(dialogRecord, item))
                UDialogUtils::MoveControlRelative(dialogRecord, item, dh, 0);
    }
    InvalWindowRect(platformWindow, &bounds);
    DrawThePane();
    // Runs after the items are placed, because the bars' view sizes come from the pane's new
    // rectangle.
    AdjustScrollBars();
    QDFlushPortBuffer(windowPort, nullptr);
    // Stored last, so the next resize event measures only its own change; a stale width would
    // apply the same shift again.
    lastWidth = width;
}
