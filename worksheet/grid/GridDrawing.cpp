// Drawing the worksheet grid: the full redraw, the rows after a page jump, the one row or
// column a one-step scroll uncovers, the repaint of an invalidated rectangle, and the
// selected cell beyond the data. Rectangles and lines go to the window's port; every text
// goes through RenderCString into the window's screen context.
#include "app/application/ApplicationDrawingResources.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/draw/Quartz.h"
#include "platform/draw/QuickDraw.h"
#include "platform/core/Geometry.h"
#include "platform/windows/Windows.h"
#include "foundation/log/ErrorLog.h"
#include "worksheet/grid/GridPainter.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>

namespace {

// The marker and glyph drawers start each drawing at unity and with no glyph port, and
// forget the drawing's context afterwards.
void ResetSymbolDrawing()
{
    if (ApplicationDrawingResources* app = TheApplicationDrawingResources()) {
        app->SetPortMagnificationToUnity();
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
}

void ForgetSymbolContext()
{
    if (ApplicationDrawingResources* app = TheApplicationDrawingResources()) {
        app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
}

// Runs a drawing procedure once over a rectangle of the window, as DeviceLoop does for
// each screen device.
void DrawOver(const Rect& area, DeviceLoopDrawingUPP procedure, BXTableWindow* window)
{
    RgnHandle region = NewRgn();
    if (!region) return;  // no memory: this redraw is skipped
    RectRgn(region, &area);
    DeviceLoop(region, procedure, reinterpret_cast<SRefCon>(window), 0);
    DisposeRgn(region);
}

// The state every grid procedure starts from and gives back: theme drawing state, theme pen
// black for the device's depth, clip to the given rectangle. The cell texts go through the
// window's Quartz context, which the port's clip does not reach, so it is clipped alike:
// else the texts of a row the content's edge cuts stand out over what lies beyond.
class GridProcedureScope {
public:
    GridProcedureScope(short depth, const Rect& clip, BXTableWindow* window)
    {
        GetThemeDrawingState(&state);
        SetThemePen(kThemeBrushBlack, depth, true);
        savedClip = NewRgn();
        if (savedClip) GetClip(savedClip);
        ClipRect(&clip);
        texts = window ? window->GetTheTablesWindowsCGScreenContext() : nullptr;
        if (texts) {
            CGContextSaveGState(texts);
            CGContextClipToRect(texts, CGRectMake(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
        }
    }
    ~GridProcedureScope()
    {
        if (texts) CGContextRestoreGState(texts);
        if (savedClip) {
            SetClip(savedClip);
            DisposeRgn(savedClip);
        }
        if (state) SetThemeDrawingState(state, true);
    }
    GridProcedureScope(const GridProcedureScope&) = delete;
    GridProcedureScope& operator=(const GridProcedureScope&) = delete;

private:
    ThemeDrawingState state = nullptr;
    RgnHandle savedClip = nullptr;
    CGContextRef texts = nullptr;
};

// Cell numbers are written with two decimals unless their variable says otherwise.
void SetCellNumberFormat()
{
    if (ApplicationDrawingResources* app = TheApplicationDrawingResources()) app->SetFloatingFormat(0, 2, 0);
}

BXTableWindow* WindowOf(SRefCon data)
{
    return reinterpret_cast<BXTableWindow*>(data);
}

}  // namespace

// ---- the full redraw --------------------------------------------------------------------------

void BXTableWindow::Draw()
{
    ResetSymbolDrawing();
    if (!windowPort || !platformWindow) return;
    const unsigned long active = IsWindowHilited(platformWindow) ? 1 : 0;
    RgnHandle region = NewRgn();
    if (region) {
        GrafPtr savedPort = nullptr;
        GetPort(&savedPort);
        SetPort(windowPort);
        CGContextRef markers = CreateMixedCGContextForPortInWindowPropagateForSymbols();
        Rect band;
        GetPortBounds(windowPort, &band);
        // The placards, buttons and texts outside the cells are drawn with soft edges that
        // darken when drawn twice: a redraw starts from the background, so it looks the same
        // whatever was there. A live resize keeps the cells it has drawn already.
        if (resizeInProgress != 10) EraseRect(&band);
        InsetRect(&band, -1, -1);
        band.bottom = static_cast<int16_t>(band.top + 34);
        DrawThemeWindowHeader(&band, active ? kThemeStateActive : kThemeStateInactive);
        DrawPlacard(active, 0);
        DrawTheBorderPlacards(active, 0);
        Rect content;
        GetContentRect(content);
        DrawOver(content, DrawListView, this);
        GetPortVisibleRegion(windowPort, region);
        UpdateControls(platformWindow, region);
        DrawTheFrameOfTheObjectNameColumnSelector(1);
        if (markers) CGContextRelease(markers);
        ForgetSymbolContext();
        SetPort(savedPort);
        DisposeRgn(region);
    }
    if (IsWindowCollapsed(platformWindow)) UpdateCollapsedWindowDockTile(platformWindow);
}

// The cell texts are drawn through the window's Quartz context, which an update's region does
// not bound, and a cell's paint may cover the edge of its neighbour's text that the neighbour's
// own drawing restores: an update limited to what was invalid would draw every text again
// over itself outside that region (they darken and look bold) or leave a neighbour's edge cut.
// Each drawing of the grid lays out every visible cell anyway, so the update draws it all.
void BXTableWindow::Update(EventRecord& event)
{
    if (platformWindow && windowPort && !blockDrawing) {
        Rect all;
        GetPortBounds(windowPort, &all);
        InvalWindowRect(platformWindow, &all);
    }
    BaseWindow::Update(event);
}

void BXTableWindow::DrawListView(short depth, short, GDHandle, SRefCon data)
{
    GridPainter p(WindowOf(data));
    p.DrawContent(depth);
}

void GridPainter::DrawContent(short depth, const Rect* area)
{
    GridPainter& p = *this;
    Rect clip = p.content;
    if (area) {
        Rect cells;
        if (!WholeCellsReaching(*area, &cells) || !SectRect(&cells, &p.content, &clip)) return;
    }
    // The cells drawn are those inside the clip, for this drawing only.
    struct Within {
        GridPainter& p;
        ~Within()
        {
            p.within = nullptr;
            p.rowsPaintedWhite = false;
        }
    } reset{p};
    within = area ? &clip : nullptr;
    GridProcedureScope scope(depth, clip, w);
    const bool liveResize = w->resizeInProgress == 10;
    if (!liveResize) {
        // The rows start white, so only cells of another colour are painted.
        Rect rows{static_cast<int16_t>(p.FirstRowTop()), p.content.left, p.content.bottom, p.content.right};
        p.PaintWhite(rows);
        p.rowsPaintedWhite = true;
    }
    SetThemePen(kThemeBrushBlack, depth, true);
    p.DrawGridLines();
    p.DrawBorderPolyline();
    if (!p.view) return;
    SetCellNumberFormat();
    p.DrawVariableNameRow();
    for (long k = 0; w->anchorObject + k <= p.lastRow; ++k)
        p.DrawRow(k, false, false, liveResize ? &w->contentRectBeforeResize : nullptr);
    p.DrawTargetCell();
}

void BXTableWindow::DrawTableView(short depth, short, GDHandle, SRefCon data)
{
    BXTableWindow* w = WindowOf(data);
    GridPainter p(w);
    if (p.lastRow != w->lastVisibleObject || p.lastColumn != w->lastVisibleVariable) SendCharMessage("dtv count");
    GridProcedureScope scope(depth, p.content, w);
    p.DrawBorderPolyline();
    if (!p.view) return;
    SetCellNumberFormat();
    for (long k = 0; w->anchorObject + k <= p.lastRow; ++k) p.DrawRow(k, true, false, nullptr);
    p.DrawTargetCell();
}

// ---- the edge a one-step scroll uncovers ------------------------------------------------------

// The grid lines across one visible row: its bottom line, the columns' right lines, the
// object-name column's lines and the border at the placards.
void GridPainter::DrawRowLines(int top, int bottom)
{
    GridPainter& p = *this;
    RGBForeColor(&p.gridLine);
    const int lineY = bottom - 1;
    MoveTo(w->placardColumnWidth - 1, lineY);
    LineTo(p.content.right - 1, lineY);
    long j = w->anchorVariable;
    for (int x = p.ObjectNameRightLine() + p.ColumnWidth(j); x < p.content.right; x += p.ColumnWidth(++j)) {
        MoveTo(x, top);
        LineTo(x, lineY);
    }
    MoveTo(p.ObjectNameRightLine(), top);
    LineTo(p.ObjectNameRightLine(), lineY);
    RGBForeColor(&p.textBlack);
    MoveTo(w->placardColumnWidth - 1, top);
    LineTo(w->placardColumnWidth - 1, lineY);
}

Rect GridPainter::EdgeRowsStrip(bool lowermost, long* firstRow) const
{
    const int top = FirstRowTop();
    long k = 0;
    if (lowermost && w->rowHeight > 0) k = std::max(0, content.bottom - w->rowHeight - top) / w->rowHeight;
    if (firstRow) *firstRow = k;
    const int stripTop = top + static_cast<int>(k) * w->rowHeight;
    const int stripBottom = lowermost ? content.bottom : std::min<int>(top + w->rowHeight, content.bottom);
    return Rect{static_cast<int16_t>(stripTop), content.left, static_cast<int16_t>(stripBottom), content.right};
}

void GridPainter::DrawEdgeRow(short depth, SRefCon data, bool lowermost)
{
    BXTableWindow* w = WindowOf(data);
    GridPainter p(w);
    long first = 0;
    const Rect strip = p.EdgeRowsStrip(lowermost, &first);
    // The last row is the one cut by the content's bottom.
    const long last = lowermost ? w->lastVisibleObject - w->anchorObject : 0;
    GridProcedureScope scope(depth, strip, w);
    if (lowermost && (!p.view || w->lastVisibleObject >= p.objects)) EraseRect(&strip);
    if (p.view) SetCellNumberFormat();
    for (long k = first; k <= last; ++k) {
        if (p.view) p.DrawRow(k, true, true, nullptr);
        const int rowTop = p.RowBaseline(k) - w->rowHeight + 5;
        p.DrawRowLines(rowTop, rowTop + w->rowHeight);
    }
    w->DrawIfNecessaryTargetCellSelection(w->anchorVariable, p.lastColumn, w->anchorObject + first,
                                          w->anchorObject + last, p.variables, p.objects, &p.cellSelection);
}

void GridPainter::DrawEdgeColumn(short depth, SRefCon data, bool rightmost)
{
    BXTableWindow* w = WindowOf(data);
    GridPainter p(w);
    const long j = rightmost ? w->lastVisibleVariable : w->anchorVariable;
    const int textStart = p.TextStartOf(j);
    const int rightLine = textStart - 4 + p.ColumnWidth(j);
    Rect port;
    GetPortBounds(w->windowPort, &port);
    Rect strip{port.top, static_cast<int16_t>(p.ObjectNameRightLine()), p.content.bottom,
               static_cast<int16_t>(rightLine + 4)};
    GridProcedureScope scope(depth, strip, w);
    Rect band{static_cast<int16_t>(port.top - 1), strip.left, static_cast<int16_t>(port.top + 33), strip.right};
    DrawThemeWindowHeader(&band, IsWindowHilited(w->platformWindow) ? kThemeStateActive : kThemeStateInactive);
    p.DrawColumnPlacard(j, textStart - 4, rightLine + 1, IsWindowHilited(w->platformWindow) ? 1 : 0);
    Rect cells{static_cast<int16_t>(p.FirstRowTop()), static_cast<int16_t>(textStart - 3), p.content.bottom,
               static_cast<int16_t>(rightLine)};
    p.PaintWhite(cells);
    if (p.view && j < p.variables) {
        SetCellNumberFormat();
        p.PaintCell(p.VariableNameCellRect(textStart, j), 0, j + 1, false, false);
        p.DrawVariableName(j, textStart);
        for (long k = 0; w->anchorObject + k <= p.lastRow; ++k) {
            const long i = w->anchorObject + k;
            if (i >= p.objects) break;
            p.PaintCell(p.DataCellRect(k, textStart, j), i + 1, j + 1, p.IsObjectSelected(i), false);
            p.DrawCellValue(i, j, k, textStart);
        }
    } else {
        p.PaintWhite(p.VariableNameCellRect(textStart, j));
    }
    RGBForeColor(&p.gridLine);
    for (int y = p.FirstRowTop() + w->rowHeight - 1; y < p.content.bottom; y += w->rowHeight) {
        MoveTo(textStart - 4, y);
        LineTo(rightLine, y);
    }
    const int underNames = p.content.top + w->controlRowHeight + w->variableNameRowHeight - 1;
    MoveTo(textStart - 4, underNames);
    LineTo(rightLine, underNames);
    MoveTo(rightLine, p.content.top + w->controlRowHeight);
    LineTo(rightLine, p.content.bottom - 1);
    RGBForeColor(&p.textBlack);
    MoveTo(textStart - 4, p.content.top + w->controlRowHeight);
    LineTo(rightLine + 1, p.content.top + w->controlRowHeight);
    if (rightmost) w->DrawLastVariableControls();
    else w->DrawAnchorVariableControls();
    w->DrawIfNecessaryTargetCellSelection(j, j, w->anchorObject, p.lastRow, p.variables, p.objects, &p.cellSelection);
}

void BXTableWindow::DrawUppermostObjectRow(short depth, short, GDHandle, SRefCon data)
{
    GridPainter::DrawEdgeRow(depth, data, false);
}

void BXTableWindow::DrawLowermostObjectRow(short depth, short, GDHandle, SRefCon data)
{
    GridPainter::DrawEdgeRow(depth, data, true);
}

void BXTableWindow::DrawLeftmostVariableColumn(short depth, short, GDHandle, SRefCon data)
{
    GridPainter::DrawEdgeColumn(depth, data, false);
}

void BXTableWindow::DrawRightmostVariableColumn(short depth, short, GDHandle, SRefCon data)
{
    GridPainter::DrawEdgeColumn(depth, data, true);
}

void BXTableWindow::DrawAfterScroll(int which, Rect* area)
{
    static const DeviceLoopDrawingUPP kEdges[4] = {DrawUppermostObjectRow, DrawLowermostObjectRow,
                                                   DrawLeftmostVariableColumn, DrawRightmostVariableColumn};
    if (!area || which < 0 || which > 3 || !windowPort) return;
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    SetPort(windowPort);
    DrawOver(*area, kEdges[which], this);
    SetPort(savedPort);
}

// ---- one rectangle, the border, the selected cell beyond the data ---------------------------

void BXTableWindow::DrawInvalidatedCellOnly(Rect* area)
{
    ResetSymbolDrawing();
    if (!area || !windowPort) return;
    GridPainter painter(this);
    if (painter.objects != placardObjectCount || painter.variables != placardVariableCount) {
        // A value typed past the end made rows or columns: their placards, numbers and names
        // change away from the cell. Placards drawn over themselves darken at their soft
        // edges, so the window is drawn whole, from its background, as the user sees it next.
        Draw();
        return;
    }
    GrafPtr savedPort = nullptr;
    GetPort(&savedPort);
    SetPort(windowPort);
    CGContextRef markers = CreateMixedCGContextForPortInWindowPropagateForSymbols();
    // The grid as the full redraw draws it, over the area only: the cells round it are
    // neither laid out nor drawn. A single device at depth 32, as DeviceLoop calls it.
    painter.DrawContent(kGridDrawingDepth, area);
    if (markers) CGContextRelease(markers);
    ForgetSymbolContext();
    if (returnMethodButton) Draw1Control(returnMethodButton);
    if (tabMethodButton) Draw1Control(tabMethodButton);
    SetPort(savedPort);
}

void BXTableWindow::DrawPlacVsDataSeparator(short depth, short, GDHandle, SRefCon data)
{
    BXTableWindow* w = WindowOf(data);
    GridPainter p(w);
    ThemeDrawingState state = nullptr;
    GetThemeDrawingState(&state);
    SetThemePen(kThemeBrushBlack, depth, true);
    p.DrawBorderPolyline();
    if (state) SetThemeDrawingState(state, true);
}

void BXTableWindow::DrawIfNecessaryTargetCellSelection(long firstVariable, long lastVariable, long firstObject,
                                                       long lastObject, long variableCount, long objectCount,
                                                       RGBColor* colour)
{
    // The cell rectangle as painted: inside its grid lines, and inside the border at the
    // edges of the name row and column.
    auto painted = [](const longRect& cell, Rect r) {
        r.bottom = static_cast<int16_t>(r.bottom - 1);
        r.right = static_cast<int16_t>(r.right - 1);
        if (cell.left == 0) r.left = static_cast<int16_t>(r.left + 1);
        if (cell.top == 0) r.top = static_cast<int16_t>(r.top + 1);
        return r;
    };
    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    const RGBColor black = app && app->GetDefaultColor(0) ? *app->GetDefaultColor(0) : RGBColor{0, 0, 0};
    const RGBColor white = app && app->GetDefaultColor(1) ? *app->GetDefaultColor(1) : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    bool paintedTarget = false;
    if (targetCell.left != -1) {
        Rect r;
        GetCellRectFromlongRectTopLeftCellCoordinates(&targetCell, &r);
        r = painted(targetCell, r);
        RGBForeColor(&white);
        PaintRect(&r);
        RGBForeColor(&black);
        paintedTarget = true;
    }
    const longRect& s = cellSelection;
    const bool beyond = s.right > variableCount || s.bottom > objectCount;
    const bool visibleColumns = (s.left == 0 || s.left >= firstVariable + 1) && s.right <= lastVariable + 1;
    const bool visibleRows = (s.top == 0 || s.top >= firstObject + 1) && s.bottom <= lastObject + 1;
    if (s.left != -1 && beyond && visibleColumns && visibleRows) {
        const bool single = s.left == s.right && s.top == s.bottom;
        if (single && (s.left > variableCount || s.top > objectCount) && colour) {
            Rect r;
            GetCellRectFromContinuousCellSelectionAnchor(&r);
            r = painted(s, r);
            RGBForeColor(colour);
            PaintRect(&r);
            RGBForeColor(&black);
            FlushPortBuffer();
            return;
        }
    }
    if (paintedTarget) FlushPortBuffer();
}

void BXTableWindow::DrawAnchorVariableControls()
{
    if (variablePopups && popupCount > 0 && variablePopups[0]) Draw1Control(variablePopups[0]);
}

void BXTableWindow::DrawLastVariableControls()
{
    const long index = lastVisibleVariable - anchorVariable;
    if (variablePopups && index >= 0 && index < popupCount && variablePopups[index])
        Draw1Control(variablePopups[index]);
}

uint32_t BXTableWindow::ModifierKeyPressed(unsigned long)
{
    return 0;
}
