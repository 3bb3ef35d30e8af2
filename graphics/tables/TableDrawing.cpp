// Drawing a result table into a graphics port and selecting its cells by clicks.
//
// Draw sets the port's world to the pixels of the rectangle it is given (y down) and
// draws in passes, each one walk over the cells, column after column and row after row
// within a column, with the edges accumulated as it goes:
//   1. backgrounds (and, while the table editor shows the table, the selection fill),
//   2. column dividers (none right of the last column),
//   3. row dividers (none under the last row),
//   4. texts, clipped to their cell unless the cell lets its text overflow,
//   5. focus rings, only while the table editor shows the table.
// The frame comes last. While the editor shows the table, cells outside the rectangle
// last drawn are skipped; every pass stops a column at the 32000-pixel cut.
#include "graphics/tables/BXTableObjects.h"

#include "graphics/port/GraphicsPort.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/System.h"
#include "platform/draw/Quartz.h"
#include "platform/draw/QuickDraw.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

// Keeps a text inside its cell: a Quartz clip on a port drawing through a context, else
// the QuickDraw clip region of the current port intersected with the cell.
class CellClip {
public:
    CellClip(GraphicsPort* port, double left, double top, double right, double bottom) : port_(port)
    {
        if (port->GetCGContextForPort()) {
            port->AddRectangeToCGClippingPath(left, top, right, bottom);
            return;
        }
        saved_ = NewRgn();
        RgnHandle cell = NewRgn();
        if (!saved_ || !cell) {
            if (cell) DisposeRgn(cell);
            return;
        }
        GetClip(saved_);
        int h1, v1, h2, v2;
        port->GetIntegerCoordinates(left, top, &h1, &v1);
        port->GetIntegerCoordinates(right, bottom, &h2, &v2);
        Rect r{(short)std::min(v1, v2), (short)std::min(h1, h2), (short)std::max(v1, v2), (short)std::max(h1, h2)};
        ClipRect(&r);
        GetClip(cell);
        SectRgn(cell, saved_, cell);
        SetClip(cell);
        DisposeRgn(cell);
    }
    ~CellClip()
    {
        if (port_->GetCGContextForPort()) {
            port_->RestoreCGGraphicsState();
            return;
        }
        if (saved_) {
            SetClip(saved_);
            DisposeRgn(saved_);
        }
    }
    CellClip(const CellClip&) = delete;
    CellClip& operator=(const CellClip&) = delete;

private:
    GraphicsPort* port_;
    RgnHandle saved_ = nullptr;
};

} // namespace

template <typename Visit>
void BXTableObjects::WalkCells(long x, long y, double m, long columnLimit, long rowLimit, bool cull, Visit visit)
{
    double left = (double)x;
    for (size_t c = 0; c < columns.size() && (long)c < columnLimit; ++c) {
        Column& column = columns[c];
        if (column.empty()) continue;
        const double right = left + column[0].cell.width * m;
        double top = (double)y;
        for (size_t r = 0; r < column.size() && (long)r < rowLimit; ++r) {
            if (left > kTableDrawingCut || top > kTableDrawingCut) break;
            const double bottom = top + column[r].cell.height * m;
            const CellBox box{left, right, top, bottom};
            const bool outside = visibleArea.left > right || left > visibleArea.right || visibleArea.top > bottom ||
                                 top > visibleArea.bottom;
            if (!cull || !outside) visit((long)c, (long)r, column[r], box);
            top = bottom;
        }
        left = right;
    }
}

int BXTableObjects::Draw(GraphicsPort* port, longRect* rect, long x, long y, OpaqueWindowPtr* window)
{
    if (!port || !rect || columns.empty()) return 0;
    drawingPort = port;
    visibleArea = *rect;
    const double m = port->GetPortMagnification();
    double W = 0, H = 0;
    if (!GetTableSize(m, &W, &H)) return 0;

    port->BeginDrawing(window, 0);
    port->World(0, 0, rect->right - rect->left, rect->bottom - rect->top);
    tableBounds.top = (double)y;
    tableBounds.bottom = y + H;
    tableBounds.left = (double)x;
    tableBounds.right = x + W;
    port->AxisOrientation(0, 1);
    port->SetPortATSUMode(1);
    port->PenThickness(255, 255);
    port->SetFont("Helvetica");
    port->SetFontStyle((BXFontStyle)0);
    port->SetTextSize(12);
    port->SetTextRotationAngle(0);

    if (backgroundFlag) {
        port->RGBForeColor(&backgroundColour);
        port->FillSquare((double)x, (double)y, x + W, y + H);
    }
    DrawCellBackgrounds(x, y, m);
    DrawCellColumnDividers(x, y, m);
    DrawCellRowDividers(x, y, m);
    DrawCellContent(x, y, m);
    if (editingSession) DrawFocusRect(x, y, m);
    if (frameFlag) {
        port->RGBForeColor(themeMode ? &themeColour : &frameColour);
        port->PenThickness(frameThickness, frameThickness);
        port->DrawSquare((double)x, (double)y, x + W, y + H);
    }
    port->EndDrawing();
    rect->right = rect->left + (int32_t)W;
    rect->bottom = rect->top + (int32_t)H;
    return 1;
}

void BXTableObjects::DrawCellBackgrounds(long x, long y, double m)
{
    GraphicsPort* port = drawingPort;
    if (!port) return;
    WalkCells(x, y, m, (long)columns.size(), lastRow + 1, editingSession != 0,
              [&](long, long, Entry& e, const CellBox& b) {
                  if (e.cell.background) {
                      port->RGBForeColor(&e.cell.backgroundColour);
                      port->FillSquare(b.left, b.top, b.right, b.bottom);
                  }
                  if (editingSession && e.cell.selected && !e.cell.focused) {
                      port->RGBForeColor(&selectionColour);
                      port->FillSquare(b.left, b.top, b.right, b.bottom);
                  }
              });
}

void BXTableObjects::DrawCellColumnDividers(long x, long y, double m)
{
    GraphicsPort* port = drawingPort;
    if (!port) return;
    WalkCells(x, y, m, (long)columns.size() - 1, lastRow + 1, editingSession != 0,
              [&](long, long, Entry& e, const CellBox& b) {
                  if (!e.cell.rightColumnDivider) return;
                  port->RGBForeColor(themeMode ? &themeColour : &e.cell.rightColumnDividerColour);
                  port->PenThickness(e.cell.rightColumnDividerThickness, e.cell.rightColumnDividerThickness);
                  port->DrawLine(b.right, b.top, b.right, b.bottom);
              });
}

void BXTableObjects::DrawCellRowDividers(long x, long y, double m)
{
    GraphicsPort* port = drawingPort;
    if (!port) return;
    WalkCells(x, y, m, (long)columns.size(), lastRow, editingSession != 0, [&](long, long, Entry& e, const CellBox& b) {
        if (!e.cell.bottomRowDivider) return;
        port->RGBForeColor(themeMode ? &themeColour : &e.cell.bottomRowDividerColour);
        port->PenThickness(e.cell.bottomRowDividerThickness, e.cell.bottomRowDividerThickness);
        port->DrawLine(b.left, b.bottom, b.right, b.bottom);
    });
}

void BXTableObjects::DrawOneText(Entry& e, long column, long row, const CellBox& b, long x, long y, double m)
{
    GraphicsPort* port = drawingPort;
    BXTableCell& cell = e.cell;
    RGBColor* colour = themeMode ? &themeColour : &cell.textColour;
    port->RGBForeColor(colour);
    port->RGBTextColor(colour);
    port->SetFont(cell.fontNumber);
    port->SetTextSize(cell.fontSize);
    port->SetFontStyle((BXFontStyle)cell.fontStyle);
    if (e.text.empty()) return;
    const char* text = e.text.c_str();
    const int v = (int)(cell.textVerticalOffset * m);

    // Where the pen goes (world) and how far it then moves left (pixels), by code.
    auto place = [&](int code, double left, double right, double bottom) {
        const int width = port->GetStringWidth(text);
        double px;
        int dx;
        switch (code) {
        case kTableJustifyLeft: case kTableJustifyLeft + kTableStraddled: px = left + 2 * m; dx = 0; break;
        case kTableJustifyCentre: case kTableJustifyCentre + kTableStraddled:
            px = (left + right) / 2;
            dx = -(int)(width * 0.5);
            break;
        case kTableJustifyRight: case kTableJustifyRight + kTableStraddled: px = right; dx = -width; break;
        case kTableJustifyTableCentre:
            px = (tableBounds.left + tableBounds.right) / 2;
            dx = -(int)(width * 0.5);
            break;
        default: return;
        }
        port->PortMoveto(px, bottom);
        port->Move(dx, -port->GetStringDescent(text) - v);
        port->DrawCharStr(text);
    };

    const int code = cell.justification;
    if (!cell.textOverflow) {
        // Straddled codes are placed only over their run, which a clipped cell has not.
        if (code > kTableJustifyTableCentre) return;
        CellClip clip(port, b.left, b.top, b.right, b.bottom);
        place(code, b.left, b.right, b.bottom);
        return;
    }
    if (code > 7) {
        // The texts of one run that share a justification would stand at one place, one over
        // the other: the run shows the first of them (the others stay in their cells and show
        // again when the run is undone). A text of another justification keeps its place.
        for (long k = column - 1; k >= 0; --k) {
            const Entry* before = EntryAt(k, row);
            if (!before || !(before->cell.justification & kTableStraddled) || before->cell.rightColumnDivider) break;
            if (before->cell.justification == code && before->cell.textOverflow && !before->text.empty()) return;
        }
        longRect run;
        if (!FillInRectOfStraddledCellReferencedFrom(column, row, &run, x, y, m)) return;
        place(code, run.left, run.right, run.bottom);
        return;
    }
    place(code, b.left, b.right, b.bottom);
}

void BXTableObjects::DrawCellContent(long x, long y, double m)
{
    GraphicsPort* port = drawingPort;
    if (!port) return;
    // Laying out a text costs far more than the rest of a cell, and a long table on a short
    // surface (an image, a page) puts most of its texts where nothing can be drawn: those
    // are skipped. What a Quartz port can reach is its context's clip, in device pixels; a
    // text stays within its row but for the descent and vertical offset, and may run
    // sideways out of its cell when it overflows, so only rows wholly beyond reach go.
    double reachTop = 0, reachBottom = 0;
    bool bounded = false;
    if (CGContextRef context = port->GetCGContextForPort()) {
        if (cairo_t* cr = CGContextGetCairo(context)) {
            double x1, y1, x2, y2;
            cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
            reachTop = std::min(y1, y2);
            reachBottom = std::max(y1, y2);
            bounded = true;
        }
    }
    Entry* skipped = nullptr;   // the last cell visited, when it was skipped
    WalkCells(x, y, m, (long)columns.size(), lastRow + 1, editingSession != 0,
              [&](long c, long r, Entry& e, const CellBox& b) {
                  if (bounded) {
                      int h, top, bottom;
                      port->GetIntegerCoordinates(b.left, b.top, &h, &top);
                      port->GetIntegerCoordinates(b.left, b.bottom, &h, &bottom);
                      const double margin = 2 * e.cell.fontSize * m + std::fabs(e.cell.textVerticalOffset * m) + 2;
                      if (std::max(top, bottom) + margin < reachTop || std::min(top, bottom) - margin > reachBottom) {
                          skipped = &e;
                          return;
                      }
                  }
                  skipped = nullptr;
                  DrawOneText(e, c, r, b, x, y, m);
              });
    // The port is left with the last cell's text settings, as when every text is drawn.
    if (skipped) {
        RGBColor* colour = themeMode ? &themeColour : &skipped->cell.textColour;
        port->RGBForeColor(colour);
        port->RGBTextColor(colour);
        port->SetFont(skipped->cell.fontNumber);
        port->SetTextSize(skipped->cell.fontSize);
        port->SetFontStyle((BXFontStyle)skipped->cell.fontStyle);
    }
}

void BXTableObjects::DrawFocusRect(long x, long y, double m)
{
    GraphicsPort* port = drawingPort;
    if (!port) return;
    int rings = 0;
    WalkCells(x, y, m, (long)columns.size(), lastRow + 1, editingSession != 0, [&](long, long, Entry& e, const CellBox& b) {
        if (!e.cell.focused) return;
        if (++rings == 2) SysBeep(100);
        int h1, v1, h2, v2;
        port->GetIntegerCoordinates(b.left, b.top, &h1, &v1);
        port->GetIntegerCoordinates(b.right, b.bottom, &h2, &v2);
        Rect r{(short)(std::min(v1, v2) + 1), (short)(std::min(h1, h2) + 1), (short)std::max(v1, v2), (short)std::max(h1, h2)};
        port->FlushPort();
        DrawThemeFocusRect(&r, true);
    });
}

// ---------------------------------------------------------------------------------------
// Geometry queries

int BXTableObjects::FillInRectOfStraddledCellReferencedFrom(long column, long row, longRect* r, long x, long y, double m)
{
    if (!r || columns.empty() || columns[0].empty() || row < 0 || (size_t)row >= columns[0].size()) return 0;
    double top = (double)y;
    for (long i = 0; i < row; ++i) top += columns[0][(size_t)i].cell.height * m;
    const double bottom = top + columns[0][(size_t)row].cell.height * m;
    double left = (double)x, runLeft = 0, runRight = 0;
    bool open = false;
    auto answer = [&](double a, double b) {
        r->top = (int32_t)top;
        r->bottom = (int32_t)bottom;
        r->left = (int32_t)a;
        r->right = (int32_t)b;
        return 1;
    };
    for (size_t c = 0; c < columns.size(); ++c) {
        Column& col = columns[c];
        const double right = left + (col.empty() ? 0 : col[0].cell.width * m);
        const BXTableCell* cell = (size_t)row < col.size() ? &col[(size_t)row].cell : nullptr;
        if (cell && (cell->justification & kTableStraddled)) {
            if (!open) {
                open = true;
                runLeft = left;
            }
            runRight = right;
            if (cell->rightColumnDivider) {
                if ((long)c >= column) return answer(runLeft, right);
                open = false;
            }
        } else {
            if ((long)c > column) return open ? answer(runLeft, runRight) : 0;
            if ((long)c == column) return 0;
            open = false;
        }
        left = right;
    }
    return open ? answer(runLeft, runRight) : 0;
}

int BXTableObjects::CellBoxOf(long column, long row, long x, long y, double m, CellBox* out)
{
    bool found = false;
    WalkCells(x, y, m, column + 1, row + 1, false, [&](long c, long r, Entry&, const CellBox& b) {
        if (c == column && r == row) {
            *out = b;
            found = true;
        }
    });
    return found ? 1 : 0;
}

int BXTableObjects::FillInRectOfActiveCell(longRect* r, long x, long y, double m)
{
    if (!r || activeCell.v < 0 || activeCell.h < 0) return 0;
    CellBox b;
    if (!CellBoxOf(activeCell.h, activeCell.v, x, y, m, &b)) return 0;
    r->top = (int32_t)b.top;
    r->bottom = (int32_t)b.bottom;
    r->left = (int32_t)b.left;
    r->right = (int32_t)b.right;
    return 1;
}

// ---------------------------------------------------------------------------------------
// Clicks

int BXTableObjects::ClickinExistingCell(long px, long py, longPoint* cell, long x, long y, double m)
{
    if (columns.empty() || m == 0) return 0;
    const long ux = (long)((px - x) / m), uy = (long)((py - y) / m);
    bool found = false;
    WalkCells(0, 0, 1.0, (long)columns.size(), lastRow + 1, false, [&](long c, long r, Entry&, const CellBox& b) {
        if (found || !(b.left <= ux && ux < b.right && b.top <= uy && uy < b.bottom)) return;
        found = true;
        if (cell) *cell = {(int32_t)r, (int32_t)c};
    });
    if (!found && cell) *cell = {-1, -1};
    return found ? 1 : 0;
}

int BXTableObjects::ClickinExistingCell(long px, long py, longPoint* cell) { return ClickinExistingCell(px, py, cell, 0, 0, 1.0); }

void BXTableObjects::HandleClick(long px, long py, int extend, int wholeColumn, int wholeRow, int add, long x, long y, double m)
{
    if (columns.empty() || m == 0) return;
    const long ux = (long)((px - x) / m), uy = (long)((py - y) / m);
    const bool keep = extend || add;
    long hitColumn = -1, hitRow = -1;
    WalkCells(0, 0, 1.0, (long)columns.size(), lastRow + 1, false, [&](long c, long r, Entry& e, const CellBox& b) {
        if (!keep) SetSelected(&e.cell, 0);
        e.cell.focused = 0;
        if (b.left <= ux && ux < b.right && b.top <= uy && uy < b.bottom) {
            if (hitColumn >= 0) SysBeep(100);
            e.cell.focused = 1;
            SetSelected(&e.cell, 1);
            hitColumn = c;
            hitRow = r;
        }
    });
    activeCell = {(int32_t)hitRow, (int32_t)hitColumn};
    if (wholeColumn && hitColumn >= 0) SelectColumn(hitColumn);
    if (wholeRow && hitColumn >= 0) SelectRow(hitRow);
    if (!extend) return;
    int32_t firstRow, lastRowSeen, firstColumn, lastColumnSeen;
    if (!BoundsOfSelectedCells(&firstRow, &lastRowSeen, &firstColumn, &lastColumnSeen)) return;
    if (wholeColumn) {
        for (long c = firstColumn; c <= lastColumnSeen; ++c) SelectColumn(c);
    } else if (wholeRow) {
        for (long r = firstRow; r <= lastRowSeen; ++r) SelectRow(r);
    } else {
        for (long c = firstColumn; c <= lastColumnSeen; ++c)
            for (long r = firstRow; r <= lastRowSeen; ++r)
                if (Entry* e = EntryAt(c, r)) SetSelected(&e->cell, 1);
    }
}

void BXTableObjects::HandleClick(long px, long py, int extend, int wholeColumn, int wholeRow, int add)
{
    HandleClick(px, py, extend, wholeColumn, wholeRow, add, 0, 0, 1.0);
}
