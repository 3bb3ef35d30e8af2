// The pattern picker: the scrolling list of pattern cells in plain and Quartz mode, picking
// by click and by drag, scrolling by bar, wheel and drag, and the pattern colour's button.
#include "palettes/pickers/PatternPaletteSelection.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/swatches/SwatchPictures.h"
#include "palettes/pickers/ColorPaletteSelection.h"
#include "palettes/pickers/PopUpWindow.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/core/System.h"
#include "platform/windows/Windows.h"

#include <algorithm>

namespace {

// Shows a window of five rows on a longer list of patterns and keeps pattern numbers apart from
// screen positions: firstVisibleRow links them, through PatternAt one way and RingOf the other.
// Construct decides between plain and Quartz mode from the sign of the number and then builds the
// controls. The bar, the wheel and a drag past the list's edge all end in ScrollTo, which limits
// the row and redraws. In Quartz mode a strip below the list holds a button that opens a colour
// picker, and the patterns are drawn in the colour chosen there.
constexpr RGBColor kPatternPaletteSelectionBlack{0, 0, 0};
constexpr RGBColor kPatternPaletteSelectionWhite{65535, 65535, 65535};
constexpr RGBColor kPatternPaletteSelectionRingGrey{16383, 16383, 16383};
constexpr long kColumns = 4;
constexpr long kVisibleRows = 5;
constexpr int32_t kCell = 66;
constexpr int32_t kPatternPaletteSelectionStripHeight = 21;

PatternPaletteSelection* PatternPaletteSelectionPickerOf(ControlRef control)
{
    return control ? reinterpret_cast<PatternPaletteSelection*>(GetControlReference(control)) : nullptr;
}

// The top-left corner of visible cell k (row k div 4, column k mod 4).
Point CellCorner(long k)
{
    // The vertical coordinate comes first in a Point. Cell 6 is row 1, column 2, so its corner is
    // v 74, h 140.
    return Point{8 + kCell * static_cast<int32_t>(k / kColumns), 8 + kCell * static_cast<int32_t>(k % kColumns)};
}

} // namespace

PatternPaletteSelection::PatternPaletteSelection(Point where, long* number, RGBColor* colour)
    {
    Construct(where, number, colour);
}

PatternPaletteSelection::PatternPaletteSelection(Point where, long* number)
{
    Construct(where, number, nullptr);
}

void PatternPaletteSelection::Construct(Point where, long* number, const RGBColor* colour)
{
    long initial = number ? *number : 0;
    if (number) *number = 0;
    if (!WasWindowCreationSuccessful()) return;
    // A negative number stands for a Quartz pattern as its bitwise complement: -1 is pattern 0 and
    // -8 is pattern 7. Plain negation would leave pattern 0 with no form of its own.
    if (initial < 0) {
        quartz = true;
        initial = ~initial;
    }
    selected = initial;
    if (selected > 255) SendCharMessage("Colorpal ok err");
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // Each mode has its own count, so this has to follow the decoding of the sign. Without an
    // application there are no patterns and the list stays empty.
    patternCount = app ? app->GetNumberOfPatterns(quartz ? 1 : 0) : 0;
    // A Quartz pattern past the repository's end would be drawn from nothing: the last one.
    if (quartz && patternCount > 0 && selected > patternCount - 1) selected = patternCount - 1;
    endsOnMouseUp = 0;
    pressedInside = 0;
    rows = patternCount / kColumns + (patternCount % kColumns ? 1 : 0);
    // The height follows the rows up to five: 9 patterns make 3 rows and 214 pixels. From 21
    // patterns on it stays at 5 * 66 + 16 = 346 and the rest is reached by scrolling.
    listHeight = patternCount >= 21 ? 346 : static_cast<int32_t>(rows * kCell + 16);
    listRect = Rect{4, 4, listHeight - 4, 274};
    // The last row is in reach in both modes.
    scrollMaximum = std::max(0L, rows - kVisibleRows);
    PlacePopUpWindow(this, where, 294, static_cast<short>(listHeight + (quartz ? kPatternPaletteSelectionStripHeight : 0)),
                     "@ Mulihj y5 81 92 91 91 ry");

    firstVisibleRow = selected / kColumns;
    if (firstVisibleRow + kVisibleRows > rows - 1) firstVisibleRow = rows - 6;
    if (firstVisibleRow < 0) firstVisibleRow = 0;

    // The root control comes before the others because they are embedded in it, and disposing of
    // it in the destructor takes them along. A failure here or at the scroll bar returns with the
    // status still 0.
    if (CreateRootControl(platformWindow, &rootControl) != noErr || !rootControl) {
        SendCharMessage("Could not create root control");
        return;
    }
    const Rect barBounds{4, 274, listHeight - 4, 290};
    // The view size of five rows matches the page step of the bar's action, and live tracking
    // makes the list move while the thumb is dragged.
    if (CreateScrollBarControl(platformWindow, &barBounds, firstVisibleRow, 0, scrollMaximum, kVisibleRows, true,
                               ScrollBarActionVertical, &scrollBar) != noErr ||
        !scrollBar) {
        SendCharMessage("Failed to create Vert scrollbar");
        // Set to null so that the later tests of scrollBar skip a control that was not properly
        // made.
        scrollBar = nullptr;
        return;
    }
    // The static action procedure receives just the control and finds the picker through this
    // reference.
    SetControlReference(scrollBar, reinterpret_cast<SRefCon>(this));
    if (EmbedControl(scrollBar, rootControl) != noErr) SysBeep(10);
    if (quartz) {
        windowColour = colour ? *colour : RGBColor{0, 0, 0};
        // The nearest entry of the fill palette is where the colour picker will open, since the
        // caller hands over a colour and not a number.
        colourNumber = app ? app->FindBestMatchIngPlotObjectsFillColorPalette(&windowColour) : 0;
        const Rect strip{listHeight - 4, 0, listHeight + kPatternPaletteSelectionStripHeight, 294};
        if (CreatePlacardControl(platformWindow, &strip, &placard) == noErr && placard) EmbedControl(placard, rootControl);
        const Rect buttonBounds{listHeight + 1, 226, listHeight + 16, 274};
        // With a list height of 346 the button runs from 347 to 362 and from 226 to 274. The
        // picture is inset by 2 and 4 pixels, leaving 11 by 40 for the colour.
        Rect swatch{buttonBounds.top + 2, buttonBounds.left + 4, buttonBounds.bottom - 2, buttonBounds.right - 4};
        ControlButtonContentInfo content{};
        content.contentType = kControlContentPictHandle;
        content.u.picture = UDialogUtils::GetPicHandleForColorSelBevelButton(&windowColour, &swatch);
        if (CreateBevelButtonControl(platformWindow, &buttonBounds, nullptr, kControlBevelButtonSmallBevel,
                                     kControlBehaviorPushbutton, &content, 0, 0, 0, &colourButton) == noErr &&
            colourButton) {
            SetControlReference(colourButton, reinterpret_cast<SRefCon>(this));
            if (!placard || EmbedControl(colourButton, placard) != noErr) SendCharMessage("Failed to embed");
        } else if (content.u.picture) {
            // With no button to own it, the picture would otherwise be left without anyone to
            // dispose of it.
            KillPicture(content.u.picture);
        }
    }
    ActivateControl(scrollBar);
    // Reported last, when the window, the root control and the scroll bar all exist. A missing
    // placard or colour button does not change the status.
    if (number) *number = 1;
}

PatternPaletteSelection::~PatternPaletteSelection()
{
    // The button goes with the placard it is embedded in, the rest with the root control;
    // its picture is the button's own.
    if (rootControl) DisposeControl(rootControl);
}

// ---- geometry

void PatternPaletteSelection::GetContentRect(Rect* rect)
{
    if (!rect || !windowPort) return;
    GetPortBounds(windowPort, rect);
    // Leaves out the Quartz strip, so erasing the content stays clear of it. While the bar is
    // tracked just the bar is redrawn after the list, and an erased strip would not come back.
    if (quartz) rect->bottom = rect->top + listHeight;
}

bool PatternPaletteSelection::InCellArea(Point p) const
{
    return p.h >= 4 && p.h < 268 && p.v >= 4 && p.v < listHeight - 10;
}

long PatternPaletteSelection::PatternAt(Point p) const
{
    // With firstVisibleRow 2, the point (v 150, h 80) gives row 144 / 66 = 2 and column 74 / 66 =
    // 1, hence pattern 4 * (2 + 2) + 1 = 17. Coordinates 4 and 5 divide to 0 as well, because
    // integer division cuts towards zero. The result may lie past the last pattern, which callers
    // check.
    const long row = (p.v - 6) / kCell, column = (p.h - 6) / kCell;
    return kColumns * (firstVisibleRow + row) + column;
}

bool PatternPaletteSelection::RingOf(long pattern, Rect* ring) const
{
    // Pattern 17 with firstVisibleRow 2 is visible cell 9, row 2, column 1, so its ring is top
    // 138, left 72, bottom 206, right 140. A pattern scrolled out of view returns false and leaves
    // the rectangle unset, so the result must be tested before the ring is used.
    const long k = pattern - kColumns * firstVisibleRow;
    if (k < 0 || k >= kColumns * kVisibleRows) return false;
    const int32_t r = static_cast<int32_t>(k / kColumns), c = static_cast<int32_t>(k % kColumns);
    *ring = Rect{6 + kCell * r, 6 + kCell * c, 74 + kCell * r, 74 + kCell * c};
    return true;
}

// ---- drawing

void PatternPaletteSelection::DrawBackground(int16_t, int16_t, GDHandle, SRefCon data)
{
    auto* self = reinterpret_cast<PatternPaletteSelection*>(data);
    if (self->quartz) {
        self->DrawTheQuartzPatterns();
    } else {
        Rect content;
        self->GetContentRect(&content);
        EraseWithListBackground(self->platformWindow, content);
        RGBColor black = kPatternPaletteSelectionBlack;
        for (long k = 0; k < kColumns * kVisibleRows; ++k) {
            const long pattern = kColumns * self->firstVisibleRow + k;
            // Numbers rise with k, so the first one past the end finishes the loop and the
            // remaining cells stay as background.
            if (pattern >= self->patternCount) break;
            const Point corner = CellCorner(k);
            const Rect fill{corner.v, corner.h, corner.v + 63, corner.h + 63};
            const Rect frame{corner.v, corner.h, corner.v + 64, corner.h + 64};
            if (TheGlobalApplicationClass) {
                auto* depot = TheGlobalApplicationClass->GetPatternNumber(static_cast<int>(pattern), &black);
                // A pattern that cannot be had leaves its cell empty, but the frame is still
                // drawn.
                if (depot && depot->pattern) FillCRect(&fill, depot->pattern);
            }
            RGBForeColor(&kPatternPaletteSelectionBlack);
            FrameRect(&frame);
        }
    }
    Rect ring;
    // The ring goes on after the cells in both modes, and is simply absent when the selection is
    // scrolled out of view.
    if (self->RingOf(self->selected, &ring)) FrameSelectionRing(ring, kPatternPaletteSelectionRingGrey);
    RGBForeColor(&kPatternPaletteSelectionBlack);
    FrameRect(&self->listRect);
}

void PatternPaletteSelection::DrawTheQuartzPatterns()
{
    Rect content;
    GetContentRect(&content);
    EraseWithListBackground(platformWindow, content);
    CGContextRef context = CreateMixedCGContextForPortInWindowPropagateForSymbols();
    // Without a context the cells are missing, but DrawBackground still adds the ring and the
    // list's frame.
    if (!context) return;
    // A nearly white colour would vanish on the white of the cells: a dark square behind.
    const bool nearlyWhite = windowColour.red > 64000 && windowColour.green > 64000 && windowColour.blue > 64000;
    RGBColor dark{20479, 20479, 20479};
    if (TheGlobalApplicationClass)
        if (const RGBColor* c = TheGlobalApplicationClass->GetDefaultColor(17)) dark = *c;
    for (long k = 0; k < kColumns * kVisibleRows; ++k) {
        const long pattern = kColumns * firstVisibleRow + k;
        if (pattern >= patternCount) break;
        const Point corner = CellCorner(k);
        if (nearlyWhite) {
            CGContextSetRGBFillColor(context, dark.red / 65535.0, dark.green / 65535.0, dark.blue / 65535.0, 1.0);
            CGContextFillRect(context, CGRectMake(corner.h + 6, corner.v + 6, 50, 50));
        }
        Rect cell{corner.v, corner.h, corner.v + 62, corner.h + 62};
        // Without an application the local record carries just the number and colour. With one,
        // its record is copied into the local, so the fill works on a copy.
        GlobalApplicationClass::PatternDepotCoveringAllTypesOfPatterns depot;
        depot.number = static_cast<int32_t>(pattern);
        depot.colour = windowColour;
        if (TheGlobalApplicationClass)
            depot = *TheGlobalApplicationClass->GetPatternNumber(static_cast<int>(pattern), &windowColour);
        FillRectWithQuartzPattern(context, &cell, &depot);
        CGContextSetRGBStrokeColor(context, 0, 0, 0, 1.0);
        CGContextSetLineWidth(context, 1.0);
        // A stroke is centred on its path, so the half-pixel offset puts a line one unit wide on
        // whole pixels. A side of 63 then covers 64 pixels, the same as the frame in plain mode.
        CGContextStrokeRect(context, CGRectMake(corner.h + 0.5, corner.v + 0.5, 63, 63));
    }
    // Flushed before the release and before the ring is drawn over the cells.
    CGContextFlush(context);
    CGContextRelease(context);
}

void PatternPaletteSelection::Draw()
{
    if (!windowPort) return;
    const PortScope scope(windowPort);
    DrawContentThroughDeviceLoop(&PatternPaletteSelection::DrawBackground);
    // HandleClick clears this flag while the scroll bar is tracked, so that each step redraws the
    // bar alone and not the placard and the colour button too.
    if (redrawAllControls)
        DrawControls(platformWindow);
    else if (scrollBar)
        Draw1Control(scrollBar);
    FlushPortBuffer();
}

// ---- scrolling

void PatternPaletteSelection::ScrollTo(long row)
{
    // Callers may pass a row out of range. The limited value is written back to the bar even when
    // nothing moves, so the thumb agrees with the list.
    firstVisibleRow = std::clamp(row, 0L, scrollMaximum);
    if (scrollBar) SetControl32BitValue(scrollBar, static_cast<SInt32>(firstVisibleRow));
    // Live tracking can call this repeatedly with the same row; comparing with the last one drawn
    // avoids a needless repaint. The new row is recorded before Draw.
    if (firstVisibleRow != lastDrawnFirstRow) {
        lastDrawnFirstRow = firstVisibleRow;
        Draw();
    }
}

void PatternPaletteSelection::ScrollBarActionVerticalRealThing(ControlPartCode part)
{
    if (!scrollBar) return;
    // Starts from the bar's own value, which for a dragged thumb is already the new position. With
    // a maximum of 10, paging down from 3 asks for 8, and again for 13, which ScrollTo holds to
    // 10.
    long value = GetControl32BitValue(scrollBar);
    switch (part) {
    case kControlUpButtonPart: value -= 1; break;
    case kControlDownButtonPart: value += 1; break;
    case kControlPageUpPart: value -= kVisibleRows; break;
    case kControlPageDownPart: value += kVisibleRows; break;
    default: break;  // the thumb: the value as dragged
    }
    ScrollTo(value);
}

void PatternPaletteSelection::ScrollBarActionVertical(ControlRef control, ControlPartCode part)
{
    if (PatternPaletteSelection* picker = PatternPaletteSelectionPickerOf(control)) picker->ScrollBarActionVerticalRealThing(part);
}

void PatternPaletteSelection::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!windowPort) return;
    const PortScope scope(windowPort);
    Point p{0, 0};
    GetMouse(&p);
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    // A wheel event moves one row whatever the size of its delta, and counts only with the mouse
    // inside the window, the Quartz strip included.
    if (PtInRect(p, &bounds)) ScrollBarActionVerticalRealThing(delta > 0 ? kControlUpButtonPart : kControlDownButtonPart);
}

// ---- the colour button

void PatternPaletteSelection::ColorControlPalette(ControlRef control, ControlPartCode)
{
    PatternPaletteSelection* picker = PatternPaletteSelectionPickerOf(control);
    if (!picker) return;
    // The action runs once per press, however often the tracking calls it.
    if (picker->paletteClickCounter++ == 0) picker->ColorControlPaletteAction();
}

void PatternPaletteSelection::ColorControlPaletteAction()
{
    // The palette belongs to the application, so without one there is nothing to open.
    if (!colourButton || !TheGlobalApplicationClass) return;
    Rect bounds;
    GetControlBounds(colourButton, &bounds);
    // The bottom-left corner of the button, with the vertical part first. It is turned into global
    // coordinates because the colour picker takes its place on the screen.
    Point at{bounds.bottom, bounds.left};
    {
        // The inner block gives the previous port back before the colour picker opens.
        const PortScope scope(windowPort);
        LocalToGlobal(&at);
    }
    at.h -= 32;
    // Goes in as the colour number to open on and comes back as the status, so colourNumber itself
    // is not overwritten if the picker fails to show.
    long status = colourNumber;
    auto* colours = new ColorPaletteSelection(0, at, TheGlobalApplicationClass->GetPointerToPlotObjectsFillColorPalette(), &status);
    if (status) colours->ModalMainEventLoop();
    if (status) {
        // The results have to be read before the picker is deleted. The button's picture is
        // changed after windowColour, from which it is made.
        colours->GetACopyOfTheWindowColor(&windowColour);
        colourNumber = static_cast<int32_t>(colours->GetSelectedColorNum());
        UDialogUtils::ChangePictBevelButtonColorPict(colourButton, &windowColour, 1);
    }
    delete colours;
    SetWindowType(kWindowTypePicker);  // the colour picker's end enabled the menu items again
    if (windowPort) SetPort(windowPort);
}

void PatternPaletteSelection::HandleClickedInColorPalette(Point local)
{
    // Reset for each press, since ColorControlPalette acts only on the first call after the count
    // was 0. It counts before acting, so a call arriving while the colour picker is open does not
    // open a second one.
    paletteClickCounter = 0;
    const ControlPartCode part = HandleControlClick(colourButton, local, 0, ColorControlPalette);
    // Headless the press is done at once and the tracking never calls the action.
    if (part != kControlNoPart && paletteClickCounter == 0) ColorControlPalette(colourButton, part);
    // The patterns are drawn in windowColour, so the list has to be drawn again after the colour
    // may have changed.
    InvalidateDrawingArea();
}

// ---- the mouse and keys

void PatternPaletteSelection::HandleClick(EventRecord& event)
{
    if (!windowPort) return;
    const PortScope scope(windowPort);
    Point p = event.where;
    GlobalToLocal(&p);
    ControlRef hit = nullptr;
    FindControl(p, platformWindow, &hit);
    // Asked when FindControl finds nothing, as it passes over inactive controls.
    if (!hit) hit = FindControlUnderMouse(p, platformWindow, nullptr);
    // The test for null comes first, because a missing scroll bar would otherwise equal a missing
    // hit. The same holds for the colour button below, which plain mode does not have.
    if (hit && hit == scrollBar) {
        redrawAllControls = 0;
        HandleControlClick(scrollBar, p, event.modifiers, ScrollBarActionVertical);
        redrawAllControls = 1;
        // A press on a control must not let its release end the picker, even if an earlier click
        // had set this flag.
        endsOnMouseUp = 0;
        return;
    }
    if (hit && hit == colourButton) {
        HandleClickedInColorPalette(p);
        endsOnMouseUp = 0;
        return;
    }
    if (hit && hit != rootControl) return;  // the placard: nothing
    Rect ring;
    // RingOf fails for a selection scrolled out of view, so the rectangle is looked at only after
    // it succeeds.
    const bool onRing = RingOf(selected, &ring) && PtInRect(p, &ring);
    if (!onRing && InCellArea(p)) {
        const long pattern = PatternAt(p);
        // A cell past the last pattern keeps the pattern held.
        if (pattern < patternCount) {
            // Erased before the new ring is drawn, as neighbouring rings are 68 pixels wide at a
            // pitch of 66 and share an edge.
            if (RingOf(selected, &ring)) FrameSelectionRing(ring, kPatternPaletteSelectionWhite);
            selected = pattern;
            if (RingOf(selected, &ring)) FrameSelectionRing(ring, kPatternPaletteSelectionRingGrey);
            FlushPortBuffer();
        }
    }
    // Any click that is not on a control ends the picker, a moment after it is seen.
    endsOnMouseUp = 1;
    Delay(20, nullptr);
    EndModalLoop();
}

void PatternPaletteSelection::TrackMouseDownMovementsIfRequired()
{
    if (!windowPort) return;
    Point p{0, 0};
    // Movements beyond the list matter here too, since dragging past its top or bottom is what
    // scrolls it.
    if (!NextMovementOfThePress(&p)) return;
    const PortScope scope(windowPort);
    if (PtInRect(p, &listRect)) {
        pressedInside = 1;
        Rect ring;
        const bool onRing = RingOf(selected, &ring) && PtInRect(p, &ring);
        if (!onRing && InCellArea(p) && PatternAt(p) < patternCount) {
            if (RingOf(selected, &ring)) FrameSelectionRing(ring, kPatternPaletteSelectionWhite);
            selected = PatternAt(p);
            if (RingOf(selected, &ring)) FrameSelectionRing(ring, kPatternPaletteSelectionRingGrey);
            FlushPortBuffer();
        }
    } else if (p.h > listRect.left && p.h < listRect.right) {
        // Past the list: one row per movement, the selection moving with the rows so that
        // its ring stays where it is on the screen.
        if (p.v < listRect.top && firstVisibleRow > 0) {
            // With pattern 17 selected and first row 2, the step gives 13 and first row 1, so the
            // ring stays on visible cell 9. The selection changes before ScrollTo, because
            // ScrollTo redraws and the ring is drawn from it.
            selected = std::max(0L, selected - kColumns);
            ScrollTo(firstVisibleRow - 1);
        } else if (p.v >= listRect.bottom && firstVisibleRow < scrollMaximum) {
            // In a short last row the limit wins over the column: with 22 patterns, going down
            // from 19 gives 21 and not 23, and the ring moves from the fourth column to the
            // second.
            selected = std::min(std::max(0L, patternCount - 1), selected + kColumns);
            ScrollTo(firstVisibleRow + 1);
        }
    }
}

void PatternPaletteSelection::Activate(EventRecord& event)
{
    // The base class does its part first, then the bar follows the window's state. The bar is null
    // when its creation failed.
    PopUpPicker::Activate(event);
    if (scrollBar) ActivateControl(scrollBar);
}

void PatternPaletteSelection::Deactivate(EventRecord& event)
{
    PopUpPicker::Deactivate(event);
    if (scrollBar) DeactivateControl(scrollBar);
}
