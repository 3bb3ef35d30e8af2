// Upkeep commands of the viewer: chart selections brought in step with reordered
// variables, the help tags' hot rectangles kept on their controls, the zoom box, and the
// keys that end an inline text edit.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/records/PaletteRecords.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

namespace {

// Has no width or height and lies at negative coordinates, so no point in the window can fall in
// it. It marks a help area as unused.
const Rect kOffTheWindow{-100, -100, -100, -100};
// The window's zoom box parts: back to the user's size, out to the standard size.
constexpr WindowPartCode kZoomIn = 7, kZoomOut = 8;
// Every list of a palette record is remapped: the record holds eight.
constexpr int kSelectionLists = DiagramSpecificParameters::kListCount;

// The order lists old indexes by new position, so the new index is the place where the old one is
// found. With order {2, 0, 1}, old 2 becomes 0, old 0 becomes 1 and old 1 becomes 2. An index that
// is not listed, such as -1 for no pick, comes back unchanged.
long Remapped(long index, const long* order, long count)
{
    for (long k = 0; k < count; ++k)
        if (order[k] == index) return k;
    return index;
}

} // namespace

// Works only on the chart currently loaded. Its selections live both in the palette record for its
// type and in chart.picks, and both are rewritten to agree.
void ViewerDrawingLoop::RemapTheLoadedChartsSelections(long* order, long count)
{
    long column = -1, row = -1;
    if (!GetCoordinatesForDiaID(chart.chartType, &column, &row) || column < 0 || row < 0) return;
    // Records are stored row by row, kChartTypeButtonCount to a row, hence the check for negative
    // coordinates before indexing.
    DiagramSpecificParameters* memory = chart.paletteMemory[column + kChartTypeButtonCount * row];
    if (!memory) return;
    long picks[4] = {-1, -1, -1, -1};
    memory->GetvariableSelections(&picks[0], &picks[1], &picks[2], &picks[3]);
    for (int s = 0; s < 4; ++s) {
        picks[s] = Remapped(picks[s], order, count);
        chart.picks[s] = static_cast<int32_t>(picks[s]);
    }
    memory->SetvariableSelections(picks[0], picks[1], picks[2], picks[3]);
    for (int b = 0; b < kSelectionLists; ++b) {
        long* list = memory->GetPointerToTheSelectionList(b);
        const long size = memory->GetSizeOfSelectionList(b);
        // The null test is in the loop condition, so a missing list is skipped whatever size is
        // reported.
        for (long k = 0; list && k < size; ++k) list[k] = Remapped(list[k], order, count);
    }
}

// An order that does not cover exactly the current variables is ignored. With a chart list, each
// chart is loaded in turn, remapped and stored back, because the remapping sees only the loaded
// one.
void ViewerDrawingLoop::RemapChartSelectionsAccordingToPointerList(long* order, long count)
{
    if (!order || !chart.dataView || count != chart.dataView->GetTheNumberOfVariables()) return;
    if (!pages.chartList) {
        RemapTheLoadedChartsSelections(order, count);
        return;
    }
    // Stores the live state of the active chart first; otherwise loading chart 0 would overwrite
    // it. The last call brings the active chart back.
    ShuffleOutCurrentChartToChartList(pages.activeChart);
    for (long j = 0; j < HowmanyViewerLiveChartsInSwapSpace(); ++j) {
        ShuffleInThisChartFromChartList(j);
        RemapTheLoadedChartsSelections(order, count);
        ShuffleOutCurrentChartToChartList(j);
    }
    ShuffleInThisChartFromChartList(pages.activeChart);
}

// Help areas are matched to controls purely by position. Each control must therefore use up one
// slot on every run, even when it is absent or hidden, or all later areas shift.
void ViewerDrawingLoop::EnsureTheHelpAreasAreSetupCorrectly()
{
    RectStack* areas = window.helpAreas;
    if (!areas) return;
    Rect port{};
    if (GetWindowPtr()) GetWindowPortBounds(GetWindowPtr(), &port);
    // Without a window the port is all zeros and the bottom becomes -15, so no tool passes the
    // test below.
    port.bottom = static_cast<int16_t>(port.bottom - 15);
    const bool toolbar = controls.toolbarShown != 0;
    int32_t next = 0;
    auto write = [&](const Rect& r) {
        if (Rect* slot = areas->GetItem(next)) *slot = r;
        // Advances even when there is no slot to write, which keeps the numbering intact.
        ++next;
    };
    auto bounds = [](ControlRef c) {
        Rect r = kOffTheWindow;
        if (c) GetControlBounds(c, &r);
        return r;
    };
    for (ControlRef tool : controls.tools) {
        const Rect r = bounds(tool);
        const Point corner{r.bottom, r.right};
        // The tool's bottom right corner must lie in the shortened port. In a port 600 high the
        // limit is 585, so a tool ending at 590 is parked.
        write(tool && PtInRect(corner, &port) ? r : kOffTheWindow);
    }
    auto whileShown = [&](ControlRef c) { write(toolbar && c ? bounds(c) : kOffTheWindow); };
    whileShown(controls.light);
    for (ControlRef b : controls.chartTypeButtons) whileShown(b);
    for (ControlRef b : controls.chartTypeMenuButtons) whileShown(b);
    if (toolbar && controls.markerGroup) {
        Rect group = bounds(controls.markerGroup);
        // Only the top 20 units of the group count: a group starting at 100 ends at 120 here.
        group.bottom = static_cast<int16_t>(group.top + 20);
        write(group);
    } else {
        write(kOffTheWindow);
    }
    whileShown(controls.markerButton);
    whileShown(controls.markerSizeButton);
    whileShown(controls.markerColourButton);
    write(controls.magnification ? bounds(controls.magnification) : kOffTheWindow);
    const bool slider = controls.transparencySlider && toolbar && IsControlVisible(controls.transparencySlider);
    write(slider ? bounds(controls.transparencySlider) : kOffTheWindow);
    // Three parked slots hold the places between the slider and the pages drawer button.
    for (int k = 0; k < 3; ++k) write(kOffTheWindow);
    whileShown(controls.pagesDrawerButton);
}

void ViewerDrawingLoop::ZoomWindow()
{
    WindowRef w = GetWindowPtr();
    if (!w) return;
    // The resize the zoom brings must not move the page.
    const longRect frame = well.printableArea, area = well.livePrintableArea, pagesArea = pages.printableArea;
    // Both values at -1 mean that no user size is recorded yet, so the present size is taken,
    // height first as Point requires.
    if (userWindowSize.h == -1 && userWindowSize.v == -1) {
        Rect port{};
        GetWindowPortBounds(w, &port);
        userWindowSize = Point{static_cast<int16_t>(port.bottom - port.top), static_cast<int16_t>(port.right - port.left)};
    }
    Point ideal = userWindowSize;
    Rect standard{};
    if (IsWindowInStandardState(w, &ideal, &standard)) {
        // The size goes in by pointer, so a copy is passed and userWindowSize cannot be altered by
        // the call.
        Point size = userWindowSize;
        ZoomWindowIdeal(w, kZoomIn, &size);
    } else {
        Point size{static_cast<int16_t>(standard.bottom - standard.top), static_cast<int16_t>(standard.right - standard.left)};
        ZoomWindowIdeal(w, kZoomOut, &size);
    }
    // Puts back the three areas saved before the zoom, so this must stay after both branches.
    well.printableArea = frame;
    well.livePrintableArea = area;
    pages.printableArea = pagesArea;
}

// Returning noErr tells the event system that the key is dealt with; only keys not listed here go
// on to the next handler.
OSStatus ViewerDrawingLoop::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control,
                                                                             EventHandlerCallRef callRef,
                                                                             EventRef event, unsigned long keyCode)
{
    switch (keyCode) {
    case kVK_Escape:
        TerminateInlineEditSession(control, keyCode);
        return noErr;
    case kVK_Return:
    case kVK_ANSI_KeypadEnter: {
        // The buffer starts zeroed and the read is limited to 2046, so the last byte stays zero.
        // If the read fails, the key is consumed but the edit stays open.
        char text[2047] = {};
        if (GetEditTextCharText(control, text, 2046) != noErr) return noErr;
        TerminateInlineEditSession(control, keyCode);
        return noErr;
    }
    case kVK_Home:
    case kVK_End:
        // The page stays where it is, but the field's own keys are its: Home and End move
        // its caret, and with Shift they select to the start or the end of its text. Left
        // out, a selection could be widened to an end only with the mouse.
        if (event) PlatformLetTheControlTakeTheKey(control);
        return noErr;
    case kVK_PageUp:
    case kVK_PageDown: return noErr;
    case kVK_Help:
        if (TheGlobalApplicationClass) TheGlobalApplicationClass->ProvideTarnoHelpinAdobeAcrobatReader();
        return noErr;
    default: return CallNextEventHandler(callRef, event);
    }
}

OSStatus ViewerDrawingLoop::NewHandleKeyDownForNavigationKeysAndCREnterFromPseudo(ControlRef control,
                                                                                       EventHandlerCallRef callRef,
                                                                                       EventRef event,
                                                                                       unsigned long keyCode)
{
    return NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
}
