// Redrawing only what changed: a range of cells (the dirty rectangle), the rows of
// objects marked changed, and the column selections shared with the variables' own
// selection states. Cells outside the visible rows and columns are never drawn.
#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ThemeButtons.h"
#include "foundation/records/ObjectParameters.h"
#include "model/registry/SourceUserMessage.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Geometry.h"
#include "model/view/DataView.h"
#include "platform/appearance/Appearance.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "worksheet/grid/GridPainter.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>

namespace {

// The corner, the name row's selector and the row buttons all pass this value, so they change
// together.
constexpr int kGridRedrawSmallThemeButton = 13;

// Undoes the cast made where DeviceLoop is called. The data must be a BXTableWindow pointer, since
// nothing here can check it.
BXTableWindow* GridRedrawWindowOf(SRefCon data)
{
    return reinterpret_cast<BXTableWindow*>(data);
}

// The maximum-alert cell glows: from the alert colour at its edge towards a paler centre,
// two pixels a step.
void PaintGlow(Rect r, RGBColor colour)
{
    // Values above 0xEFFF are kept, because adding 0x0FF0 to them could wrap a 16-bit channel to
    // dark. 0xEFFF itself becomes 0xFFEF.
    auto raise = [](uint16_t c) { return c > 0xEFFF ? c : static_cast<uint16_t>(c + 0x0FF0); };
    // The steps follow the width: a row is lower than a column is wide, so the later steps
    // of a wide cell paint nothing (InsetRect would end the walk at the first empty one).
    while (r.right - r.left > 10) {
        // Each pass fills the whole remaining rectangle over the last one, so a two-pixel ring of
        // every earlier shade stays visible. A cell 40 wide and 16 high runs eight passes, and
        // from the fifth its height is zero.
        RGBForeColor(&colour);
        PaintRect(&r);
        r = Rect{static_cast<int16_t>(r.top + 2), static_cast<int16_t>(r.left + 2), static_cast<int16_t>(r.bottom - 2),
                 static_cast<int16_t>(r.right - 2)};
        // Red is left alone, so a red alert colour fades to pink rather than to grey.
        colour.green = raise(colour.green);
        colour.blue = raise(colour.blue);
    }
}

}  // namespace

// Cell ranges count from 1, with row 0 for the variable names and column 0 for the object names. A
// left edge of -1 marks an empty range.
void BXTableWindow::DrawTheDirtyRect(longRect* cells)
{
    if (!cells || !windowPort) return;
    // DeviceLoop hands its callback a single value, the window, so the range travels to
    // DrawTheDirtyRectEngine in this field.
    dirtyCells = *cells;
    RgnHandle region = NewRgn();
    if (!region) return;
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    SetPort(windowPort);
    Rect bounds;
    GetWindowBoundRect(bounds);
    RectRgn(region, &bounds);
    // The engine resets dirtyCells when it is done. The copy keeps the range for the flush even if
    // the caller passed the address of that field.
    const longRect drawn = *cells;
    DeviceLoop(region, DrawTheDirtyRectEngine, reinterpret_cast<SRefCon>(this), 0);
    SetPort(savedPort);
    DisposeRgn(region);
    // The window's pixels reach the screen only when they are flushed: cells drawn between
    // updates (a selection changed by a click on a row or column button, a tracked drag)
    // would otherwise stay unseen until something covered and uncovered them.
    FlushTheDirtyRect(&drawn);
}

// Turns the range into one band of pixels as wide as the window and flushes only that. The columns
// of the range don't narrow it.
void BXTableWindow::FlushTheDirtyRect(const longRect* cells)
{
    if (!cells || !windowPort) return;
    GridPainter p(this);
    Rect port;
    GetPortBounds(windowPort, &port);
    // The rows of a range across the whole window (their placard buttons with them), from
    // the header band down when the range holds the name row, a few pixels wider for the
    // focus ring and the texts' reach. Rows out of view draw nothing.
    auto rowsOf = [&](const longRect& r, Rect* band) {
        if (r.left == -1) return false;
        // Ranges are 1-based and objects 0-based, hence the -1. Rows 5 to 12 with anchorObject 10
        // give objects 10 to 11, provided that both are in view.
        const long first = std::max<long>(r.top - 1, anchorObject);
        const long last = std::min<long>(r.bottom - 1, p.lastRow);
        const bool nameRow = r.top <= 0, dataRows = last >= first;
        if (!nameRow && !dataRows) return false;
        // With anchorObject 10, rows 16 pixels high and objects 12 to 14 changed, the band runs
        // from 29 to 83 pixels below FirstRowTop: 2 * 16 - 3 and 5 * 16 + 3.
        const long top = nameRow ? port.top : p.FirstRowTop() + (first - anchorObject) * rowHeight - 3;
        const long bottom = dataRows ? p.FirstRowTop() + (last - anchorObject + 1) * rowHeight + 3 : p.FirstRowTop() + 3;
        *band = Rect{static_cast<int16_t>(std::max<long>(top, port.top)), port.left,
                     static_cast<int16_t>(std::min<long>(bottom, port.bottom)), port.right};
        // Both edges were limited to the port before being narrowed to 16 bits. A band that ends
        // up empty counts as nothing to flush.
        return band->bottom > band->top;
    };
    Rect shown, target;
    const bool any = rowsOf(*cells, &shown);
    // The target cell beyond the data is painted after the grid, wherever it is.
    if (rowsOf(targetCell, &target)) {
        // One flush covers both bands, and with them any rows lying between.
        if (any)
            UnionRect(&shown, &target, &shown);
        else
            shown = target;
    } else if (!any) {
        return;
    }
    FlushPortBufferForRect(&shown);
}

// Draws the range held in dirtyCells, in layers: name row, then each row's name, button and cells,
// then the target cell on top. Clip and theme state are put back at the end.
void BXTableWindow::DrawTheDirtyRectEngine(short depth, short, GDHandle, SRefCon data)
{
    BXTableWindow* w = GridRedrawWindowOf(data);
    const longRect R = w->dirtyCells;
    if (R.left == -1) return;
    ThemeDrawingState state = nullptr;
    GetThemeDrawingState(&state);
    const unsigned long active = w->platformWindow && IsWindowHilited(w->platformWindow) ? 1 : 0;
    SetThemePen(kThemeBrushBlack, depth, true);
    GridPainter p(w);
    RgnHandle savedClip = NewRgn();
    if (savedClip) GetClip(savedClip);
    Rect clip;
    w->GetWindowBoundRect(clip);
    // Keeps the drawing off the strip on the right where the vertical scroll bar lies.
    clip.right = static_cast<int16_t>(clip.right - 15);
    ClipRect(&clip);
    if (p.view) {
        if (GlobalApplicationClass* app = TheGlobalApplicationClass) app->SetFloatingFormat(0, 2, 0);
        // Whole rows run from the name column to the last variable, for example 0 to 6 with six
        // variables. Only such a range redraws the corner and the row buttons, so a change to a
        // single cell leaves them alone.
        const bool wholeRows = R.left == 0 && R.right == p.variables;
        if (wholeRows) {
            Rect corner{static_cast<int16_t>(w->controlRowHeight + 33), static_cast<int16_t>(w->placardColumnWidth - 63),
                        static_cast<int16_t>(w->controlRowHeight + 33 + w->variableNameRowHeight),
                        static_cast<int16_t>(w->placardColumnWidth)};
            if (GlobalApplicationClass* app = TheGlobalApplicationClass) app->FramRectInProvidedState(&corner, 1);
            InsetRect(&corner, 2, 2);
            DrawOSButton(&corner, kGridRedrawSmallThemeButton, 1, w->IsObjectCellObjectSelected(0) ? 0 : 1, 0);
        }
        if (R.top == 0) {
            Rect selector{32, static_cast<int16_t>(w->placardColumnWidth - 1),
                          static_cast<int16_t>(w->controlRowHeight + 34),
                          static_cast<int16_t>(w->placardColumnWidth + w->objectNameColumnWidth - 1)};
            DrawThemePlacard(&selector, kThemeStateActive);
            RGBForeColor(&p.textBlack);
            FrameRect(&selector);
            InsetRect(&selector, 2, 2);
            DrawOSButton(&selector, kGridRedrawSmallThemeButton, active, w->IsVariableCellVariableSelected(0) ? 0 : 1, 0);
            // The step in the loop header also runs after a continue, so x moves on past columns
            // that aren't drawn. After columns 80 and 60 wide, the third starts 140 further right.
            int x = p.FirstTextStart();
            for (long j = w->anchorVariable; j <= p.lastColumn; x += p.ColumnWidth(j), ++j) {
                // j is 0-based: a range from 3 to 5 draws columns 2 to 4. Columns past the last
                // variable have no name to draw.
                if (j < R.left - 1 || j > R.right - 1 || j >= p.variables) continue;
                // Text starts four pixels inside its column, so x - 4 is the column's edge. The
                // extra pixel makes neighbouring placards share a border line.
                p.DrawColumnPlacard(j, x - 4, x - 4 + p.ColumnWidth(j) + 1, 1);
                p.PaintCell(p.VariableNameCellRect(x, j), 0, j + 1, false, false);
                p.DrawVariableName(j, x);
            }
        }
        // k is the row's place in the window and i the object shown there. The geometry calls take
        // k, the data calls i.
        for (long k = 0; w->anchorObject + k <= p.lastRow; ++k) {
            const long i = w->anchorObject + k;
            if (i < R.top - 1 || i > R.bottom - 1 || i >= p.objects) continue;
            const bool objectSelected = p.IsObjectSelected(i);
            if (R.left == 0) {
                // PaintCell takes 1-based cells with 0 for the name column, unlike DrawObjectName,
                // which takes the 0-based object.
                p.PaintCell(p.ObjectNameCellRect(k), i + 1, 0, objectSelected, false);
                p.DrawObjectName(i, k);
                if (wholeRows) {
                    const Rect cell = p.ObjectNameCellRect(k);
                    Rect button{static_cast<int16_t>(cell.top + 1), static_cast<int16_t>(w->placardColumnWidth - 61),
                                static_cast<int16_t>(cell.bottom - 1), static_cast<int16_t>(w->placardColumnWidth - 2)};
                    DrawOSButtonWithRightInt(&button, kGridRedrawSmallThemeButton, active,
                                             w->IsObjectCellObjectSelected(i + 1) ? 0 : 1, 0, i + 1);
                }
            }
            int x = p.FirstTextStart();
            for (long j = w->anchorVariable; j <= p.lastColumn; x += p.ColumnWidth(j), ++j) {
                if (j < R.left - 1 || j > R.right - 1 || j >= p.variables) continue;
                const Rect cell = p.DataCellRect(k, x, j);
                // The alert position is 1-based too. The glow takes the place of the normal cell
                // background, and the value is drawn over either.
                if (w->maxAlertVariable == j + 1 && w->maxAlertObject == i + 1) PaintGlow(cell, p.maxAlert);
                else p.PaintCell(cell, i + 1, j + 1, objectSelected, false);
                // PaintGlow leaves its last pale shade as the foreground colour, and the value's
                // text must not inherit it.
                RGBForeColor(&p.textBlack);
                p.DrawCellValue(i, j, k, x);
            }
        }
        // Comes last so that no neighbouring cell paints over it.
        p.DrawTargetCell();
    }
    if (savedClip) {
        SetClip(savedClip);
        DisposeRgn(savedClip);
    }
    // Passing true also disposes of the saved state, so it must not be used again.
    if (state) SetThemeDrawingState(state, true);
    // An empty range makes a later engine call return at once, unless DrawTheDirtyRect has set a
    // new one first.
    w->dirtyCells = longRect{-1, -1, -1, -1};
}

// ---- rows marked changed ---------------------------------------------------------------------

void BXTableWindow::DrawChangedObjects()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (app) {
        app->SetPortMagnificationToUnity();
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
    // The port set-up above runs even when no object has changed. Everything that must be undone
    // is acquired after this test.
    if (!dataView || dataView->GetNumbeOfChangedObjects() == 0 || !windowPort) return;
    const unsigned long active = platformWindow && IsWindowHilited(platformWindow) ? 1 : 0;
    RgnHandle region = NewRgn();
    if (!region) return;
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    SetPort(windowPort);
    CGContextRef markers = CreateMixedCGContextForPortInWindowPropagateForSymbols();
    DrawTheChangedObjectPlacards(active, 0);
    Rect content;
    GetContentRect(content);
    RectRgn(region, &content);
    DeviceLoop(region, DrawTableViewAfterChange, reinterpret_cast<SRefCon>(this), 0);
    FlushPortBuffer();
    // A collapsed window shows only its picture in the Dock, which doesn't follow the drawing by
    // itself.
    if (platformWindow && IsWindowCollapsed(platformWindow)) UpdateCollapsedWindowDockTile(platformWindow);
    SetWindowHasUnsavedChanges(1);
    if (markers) CGContextRelease(markers);
    if (app) {
        // The context was released just above, so the app is given null and can't go on drawing
        // symbols into it.
        app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
    SetPort(savedPort);
    DisposeRgn(region);
}

// Redraws the rows in view whose record carries the changed bit. The bit is only read here, so
// clearing it is left to the callers' side.
void BXTableWindow::DrawTableViewAfterChange(short depth, short, GDHandle, SRefCon data)
{
    BXTableWindow* w = GridRedrawWindowOf(data);
    GridPainter p(w);
    auto changed = [&](long i) {
        const ObjectParameters* record = i < p.objects ? p.view->GetObject(i) : nullptr;
        return record && HasObjectBits(record, kObjectChangedBit);
    };
    if (p.view) {
        bool any = false;
        for (long i = w->anchorObject; i <= p.lastRow && i < p.objects && !any; ++i) any = changed(i);
        // Changed objects may all be scrolled out of view. Leaving here, before any drawing state
        // is saved, means there is nothing to restore.
        if (!any) return;
    }
    // Only reports that the painter and the window disagree about the visible cells. Drawing goes
    // on with the painter's own last row.
    if (p.lastRow != w->lastVisibleObject || p.lastColumn != w->lastVisibleVariable) SendCharMessage("dtvac count");
    ThemeDrawingState state = nullptr;
    GetThemeDrawingState(&state);
    SetThemePen(kThemeBrushBlack, depth, true);
    p.DrawBorderPolyline();
    RgnHandle savedClip = NewRgn();
    if (savedClip) GetClip(savedClip);
    // The border above is drawn before this clip is set, the rows and the target cell inside it.
    ClipRect(&p.content);
    if (p.view) {
        if (GlobalApplicationClass* app = TheGlobalApplicationClass) app->SetFloatingFormat(0, 2, 0);
        for (long k = 0; w->anchorObject + k <= p.lastRow; ++k)
            if (changed(w->anchorObject + k)) p.DrawRow(k, false, false, nullptr);
        p.DrawTargetCell();
    }
    if (savedClip) {
        SetClip(savedClip);
        DisposeRgn(savedClip);
    }
    if (state) SetThemeDrawingState(state, true);
}

// ---- column selections and the variables' selection states ------------------------------------

void BXTableWindow::SynchVariableSelectionsToDiscontiuousVariableCellSelectionsAndInformUsers()
{
    if (dataView) {
        const long n = dataView->GetTheNumberOfVariables();
        // All states are cleared before any is set, so a variable in no range ends up unselected
        // and overlapping ranges do no harm.
        for (long j = 0; j < n; ++j)
            if (VariableDescription* d = dataView->GetVariableDescriptionForTableWindow(j)) d->SetVariableSelectionState(0);
        if (columnRanges) {
            // The list keeps its own position between GetFirst and GetNext, so nothing called in
            // this loop may walk the same list.
            for (void* e = columnRanges->GetFirst(); e; e = columnRanges->GetNext()) {
                const auto* range = static_cast<SelectionRange*>(e);
                // Ranges are 1-based and may reach past the data. A range from 0 to 3 with two
                // variables marks columns 1 and 2, that is, variables 0 and 1.
                for (long c = std::max<long>(range->first, 1); c <= range->last && c <= n; ++c)
                    if (VariableDescription* d = dataView->GetVariableDescriptionForTableWindow(c - 1))
                        d->SetVariableSelectionState(1);
            }
        }
    }
    if (GlobalApplicationClass* app = TheGlobalApplicationClass)
        app->MessageFromSourceToUser(kSourceVariableSelectionSynchronised, this, nullptr);
    HandleVariableListPaletteAfterDatabaseChange(kSourceVariableSelectionSynchronised);
    // Cleared last, once the states match the column ranges and the listeners have been told.
    variableSelectionChanged = 0;
}

// The opposite direction: rebuilds the column selection from the variables' own states.
void BXTableWindow::VariableSelectionsChanged()
{
    long first = -1;
    const long n = dataView ? dataView->GetTheNumberOfVariables() : 0;
    for (long j = 0; j < n; ++j) {
        VariableDescription* d = dataView->GetVariableDescriptionForTableWindow(j);
        if (!d || !d->IsVariableSelected()) continue;
        // Only the first selected variable passes 0 as the last argument. With variables 2 and 5
        // selected the calls are (3, 3, 0) and (6, 6, 1).
        SetVariableRangeCellSelection(j + 1, j + 1, first != -1 ? 1 : 0);
        if (first == -1) first = j;
    }
    // With nothing selected the loop never touched the old ranges, so they are dropped here.
    if (first == -1 && columnRanges) {
        DisposeSelectionRangeList(columnRanges);
        variableSelectionChanged = 1;
    }
    CleanUpForSuperfluousDiscontinuousSelections();
    // first is still -1 here when no variable is selected.
    ScrollTableViewToThisVariableAtBeginning(first);
    if (platformWindow) {
        Rect content;
        GetContentRect(content);
        // Only marks the content as needing an update; the drawing follows with the window's next
        // update event.
        InvalWindowRect(platformWindow, &content);
    }
}

void BXTableWindow::ObjectPropertiesChanged(ObjectParameters*) {}
