// The shared pieces of the worksheet grid's drawing procedures: colours, the cell colour
// rule, cell rectangles, texts, grid lines and the border polyline.
#include "worksheet/grid/GridPainter.h"

#include "app/application/ApplicationUserData.h"
#include "foundation/collections/PointerList.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/worksheet/SheetVariableObject.h"
#include "platform/draw/QuickDraw.h"
#include "prefs/records/PreferenceRecords.h"
#include "worksheet/selection/SelectionRanges.h"

#include <algorithm>
#include <climits>


namespace {

// Any cell text and its NUL: what is drawn is cut only by the cell's width.
constexpr size_t kCellTextCapacity = kMaximumTextValueLength + 1;

// Returns a copy, so a fallback built in the call itself can be used.
RGBColor ColourOr(const RGBColor* colour, RGBColor fallback)
{
    return colour ? *colour : fallback;
}

// How far a cell's text may stand outside its painted rectangle: its box reaches a line
// above the cell and into the grid line below it, and glyph edges a pixel further.
constexpr int kTextReach = 4;

// Shared edges count as inside, so a cell equal to the outer rectangle passes. DrawRow uses this
// to leave out cells.
bool InsideRect(const Rect& inner, const Rect& outer)
{
    return inner.top >= outer.top && inner.left >= outer.left && inner.bottom <= outer.bottom &&
           inner.right <= outer.right;
}

}  // namespace

// Takes a snapshot of colours, counts and visible extent. A painter therefore fits one state of
// the window; after a scroll, a resize or a change in the number of rows or columns a new one is
// needed.
GridPainter::GridPainter(BXTableWindow* window) : w(window), view(window->dataView)
{
    w->GetContentRect(content);
    ApplicationUserData* app = TheApplicationUserData();
    textBlack = app ? ColourOr(app->GetDefaultColor(0), {0, 0, 0}) : RGBColor{0, 0, 0};
    white = app ? ColourOr(app->GetDefaultColor(1), {0xFFFF, 0xFFFF, 0xFFFF}) : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    gridLine = app ? ColourOr(app->GetDefaultColor(34), {0x8CCC, 0xBAE1, 0xE8F5}) : RGBColor{0x8CCC, 0xBAE1, 0xE8F5};
    frameGrey = app ? ColourOr(app->GetFrameGreyColor(), {0x8FFF, 0x8FFF, 0x8FFF}) : RGBColor{0x8FFF, 0x8FFF, 0x8FFF};
    ApplicationPrefSettings defaults;
    // Without an application the settings come from a local object, so the colours are copied out
    // rather than pointed to.
    const ApplicationPrefSettings* prefs = app ? app->GetTheApplicationPreferences() : &defaults;
    objectSelection = prefs->selectedObjectColor;
    cellSelection = prefs->selectedCellColor;
    cellInSelectedObject = prefs->selectedCellOfSelectedObjectColor;
    alert = prefs->alertCellColor;
    maxAlert = prefs->maxAlertCellColor;
    alertSelectedInSelectedObject = prefs->selectedAlertCellOfSelectedObjectColor;
    alertSelected = prefs->selectedAlertCellColor;
    alertInSelectedObject = prefs->alertCellOfSelectedObjectColor;
    focus = prefs->focusCellColor;
    if (view) {
        variables = view->GetTheNumberOfVariables();
        objects = view->GetTheNumberOfObjects();
    }
    // Must come last: it needs the content rectangle set above.
    CountVisible();
}

// ---- geometry ---------------------------------------------------------------------------------

int GridPainter::ColumnWidth(long variable) const
{
    // Answers like the window's own ColumnWidth and, being const, never grows the tables; a column
    // beyond them has the minimum width.
    if (variable >= 0 && variable < w->allocatedColumnCount && w->columnWidths) return w->columnWidths[variable];
    return w->minimumColumnWidth;
}

int GridPainter::FirstRowTop() const
{
    return content.top + w->controlRowHeight + w->variableNameRowHeight;
}

// k counts from the anchor row. With a first row top of 69 and rows of 16, row 0 has its baseline
// at 80 and row 2 at 112, each 4 pixels above the row's grid line.
int GridPainter::RowBaseline(long k) const
{
    return FirstRowTop() + w->rowHeight - 5 + static_cast<int>(k) * w->rowHeight;
}

int GridPainter::NameRowBaseline() const
{
    return content.top + w->controlRowHeight + w->variableNameRowHeight - 5;
}

// Cell texts start 4 pixels right of the vertical grid line to their left; DataCellRect relies on
// that distance.
int GridPainter::FirstTextStart() const
{
    return w->placardColumnWidth + w->objectNameColumnWidth + 2;
}

int GridPainter::ObjectNameRightLine() const
{
    return w->placardColumnWidth + w->objectNameColumnWidth - 2;
}

// A variable at or left of the anchor gets the first column's start, since the walk only goes
// right.
int GridPainter::TextStartOf(long variable) const
{
    int x = FirstTextStart();
    for (long j = w->anchorVariable; j < variable; ++j) x += ColumnWidth(j);
    return x;
}

// Repeats the walk of CalculateSpreadsheetSize without growing the tables or changing the window,
// so drawing depends on the painter's own content rectangle and not on a stored extent.
void GridPainter::CountVisible()
{
    lastRow = w->anchorObject;
    // Every row whose bottom line lies above the bottom edge counts the next one in: the
    // last is the row the edge cuts.
    for (int y = FirstRowTop() + w->rowHeight - 1; y < content.bottom; y += w->rowHeight) ++lastRow;
    long j = w->anchorVariable;
    // j advances in the body, before the step adds its width, so x is always the right line of
    // column j.
    for (int x = ObjectNameRightLine() + ColumnWidth(j); x < content.right; x += ColumnWidth(j)) ++j;
    lastColumn = j;
}

// The rectangle fills the space between the grid lines without touching them. For baseline 80,
// text start 202, rows of 16 and a width of 80 it is 69 to 84 by 199 to 278; the lines are at y 84
// and x 198 and 278, and the bottom and right edges are not painted.
Rect GridPainter::DataCellRect(long k, int textStart, long variable) const
{
    const int b = RowBaseline(k);
    return Rect{static_cast<int16_t>(b - w->rowHeight + 5), static_cast<int16_t>(textStart - 3),
                static_cast<int16_t>(b + 4), static_cast<int16_t>(textStart + ColumnWidth(variable) - 4)};
}

// Has the same height as the data cells of row k and ends just short of the line at
// ObjectNameRightLine.
Rect GridPainter::ObjectNameCellRect(long k) const
{
    const int b = RowBaseline(k);
    return Rect{static_cast<int16_t>(b - w->rowHeight + 5), static_cast<int16_t>(w->placardColumnWidth),
                static_cast<int16_t>(b + 4), static_cast<int16_t>(ObjectNameRightLine())};
}

// With content top 33, a control row of 20 and a name row of 16 it spans 54 to 68, between the
// border at 53 and the line under the names at 68.
Rect GridPainter::VariableNameCellRect(int textStart, long variable) const
{
    const int top = content.top + w->controlRowHeight + 1;
    return Rect{static_cast<int16_t>(top), static_cast<int16_t>(textStart - 3),
                static_cast<int16_t>(top + w->variableNameRowHeight - 2),
                static_cast<int16_t>(textStart + ColumnWidth(variable) - 4)};
}

// ---- colour rule ------------------------------------------------------------------------------

bool GridPainter::IsObjectSelected(long object) const
{
    // Rows beyond the data count as unselected, so callers may ask about any visible row.
    if (!view || object < 0 || object >= objects) return false;
    const ObjectParameters* record = view->GetObject(object);
    return record && HasObjectBits(record, kObjectSelectedBit);
}

long* GridPainter::SelectedRows(long* count) const
{
    return CreateSortedListOfSelectionRanges(w->rowRanges, count);
}

// Answers whether the range list holds x. The first call marks the visible stretch in a byte per
// row or column, so painting many cells does not search the list each time; only positions outside
// that stretch still do.
bool GridPainter::Held(HeldInView& held, VoidPointerStack* list, long x, long firstVisible, long lastVisible)
{
    if (!list) return false;
    if (!held.read) {
        // The marks are made once, so changes to the selection after the first question do not
        // show in the visible part.
        held.read = true;
        held.first = firstVisible;
        held.inView.assign(static_cast<size_t>(std::max<long>(lastVisible - firstVisible + 1, 0)), 0);
        for (void* item = list->GetFirst(); item; item = list->GetNext()) {
            const auto* range = static_cast<const SelectionRange*>(item);
            // Position 0, the name row or name column, lies outside the visible stretch, which
            // begins at anchor + 1, and so has a flag of its own.
            if (range->first <= 0 && 0 <= range->last) held.zero = true;
            // For visible rows 11 to 40, a range 5 to 12 is cut to 11 to 12 and marks entries 0
            // and 1. A range wholly outside gives from > to and marks nothing.
            const long from = std::max<long>(range->first, firstVisible), to = std::min<long>(range->last, lastVisible);
            for (long k = from; k <= to; ++k) held.inView[static_cast<size_t>(k - firstVisible)] = 1;
        }
    }
    if (x == 0) return held.zero;
    const long k = x - held.first;
    if (k >= 0 && k < static_cast<long>(held.inView.size())) return held.inView[static_cast<size_t>(k)] != 0;
    return SelectionRangesHold(list, static_cast<int32_t>(x));
}

// Takes a window row: object i is row i + 1.
bool GridPainter::RowRangesHold(long row)
{
    // Window rows anchor + 1 to last + 1 are the visible ones.
    return Held(rowsHeld, w->rowRanges, row, w->anchorObject + 1, lastRow + 1);
}

// Takes a window column: variable j is column j + 1, and 0 is the object-name column.
bool GridPainter::ColumnRangesHold(long column)
{
    return Held(columnsHeld, w->columnRanges, column, w->anchorVariable + 1, lastColumn + 1);
}

// The three kinds of selection exclude one another in this order: a rectangle, unless its left is
// -1, then row ranges, then column ranges. Once a row list exists, the column list is not
// consulted, even for a row it does not hold.
bool GridPainter::CellSelected(long row, long column)
{
    const longRect& r = w->cellSelection;
    if (r.left != -1) return row >= r.top && row <= r.bottom && column >= r.left && column <= r.right;
    if (w->rowRanges) return RowRangesHold(row);
    if (w->columnRanges) return ColumnRangesHold(column);
    return false;
}

// Fills one cell's background. Row and column are window coordinates, with 0 for names. Focus wins
// over alert, alert over cell selection, and that over the selection of the whole object; the text
// has to be drawn afterwards.
void GridPainter::PaintCell(const Rect& r, long row, long column, bool objectSelected, bool eraseUnselected,
                            bool whiteAlready)
{
    const bool alerted = w->IsCellAlertSelected(row, column) != 0;
    const bool focused = w->IsCellFocusSelected(row, column) != 0;
    // A focused cell takes the focus colour in any case, so the selection lookup is skipped.
    const bool selected = !focused && CellSelected(row, column);
    const RGBColor* colour = nullptr;
    if (focused) {
        colour = &focus;
    } else if (alerted) {
        // Four alert colours cover the combinations of selected cell and selected object.
        colour = selected ? (objectSelected ? &alertSelectedInSelectedObject : &alertSelected)
                          : (objectSelected ? &alertInSelectedObject : &alert);
    } else if (selected) {
        colour = objectSelected ? &cellInSelectedObject : &cellSelection;
    } else if (objectSelected) {
        colour = &objectSelection;
    }
    if (colour) {
        RGBForeColor(colour);
        PaintRect(&r);
        // A cell spanning 69 to 84 keeps the focus colour in two pixels on each side, and 71 to 82
        // is filled with the alert colour.
        if (focused && alerted) {
            // A ring of the focus colour round the alert colour.
            Rect inner{static_cast<int16_t>(r.top + 2), static_cast<int16_t>(r.left + 2),
                       static_cast<int16_t>(r.bottom - 2), static_cast<int16_t>(r.right - 2)};
            RGBForeColor(&alert);
            PaintRect(&inner);
        }
    } else if (eraseUnselected) {
        // With no state to show, the cell is erased to the port's background, painted white, or
        // left alone when the caller says it is white already.
        EraseRect(&r);
    } else if (!whiteAlready) {
        RGBForeColor(&white);
        PaintRect(&r);
    }
    // Each path ends with the text colour set, so drawing that follows does not inherit a cell
    // colour.
    RGBForeColor(&textBlack);
}

void GridPainter::PaintWhite(const Rect& r)
{
    RGBForeColor(&white);
    PaintRect(&r);
    RGBForeColor(&textBlack);
}

// ---- texts ------------------------------------------------------------------------------------

void GridPainter::DrawCellText(const char* text, int x, int baseline, int width, const RGBColor* colour,
                               bool rightAligned)
{
    ApplicationUserData* app = TheApplicationUserData();
    if (!text || !*text || !app) return;
    CGContextRef context = w->GetTheTablesWindowsCGScreenContext();
    if (!context) return;
    // A null colour means the ordinary text colour. The context is set back to it after drawing,
    // so a coloured name or value does not tint the next text.
    RGBColor c = colour ? *colour : textBlack;
    w->SetColorForTableWindCGRef(&c);
    app->RenderCString(context, const_cast<char*>(text), x, baseline, width, 4, rightAligned ? 1 : 0,
                       static_cast<unsigned short>(w->GetCellFont()));
    w->SetColorForTableWindCGRef(&textBlack);
}

// Needs a view and a variable inside it; DrawVariableNameRow checks both first.
void GridPainter::DrawVariableName(long variable, int textStart)
{
    DrawCellText(view->GetPointerToVariableName(variable), textStart, NameRowBaseline(), ColumnWidth(variable),
                 view->GetPointerToVariableNameColor(variable), false);
}

void GridPainter::DrawObjectName(long object, long k)
{
    const ObjectParameters* record = view->GetObject(object);
    // Kept in a local because DrawCellText takes a pointer; without a record the name is drawn in
    // the ordinary text colour.
    const RGBColor colour = record ? GetObjectSymbolColor(record) : RGBColor{};
    DrawCellText(view->GetPointerToObjectName(object), w->placardColumnWidth + 2, RowBaseline(k),
                 w->objectNameColumnWidth, record ? &colour : nullptr, false);
}

void GridPainter::DrawCellValue(long object, long variable, long k, int textStart)
{
    // The whole text: RenderCString shortens what the cell cannot show with an ellipsis.
    if (cellText.size() < kCellTextCapacity) cellText.assign(kCellTextCapacity, 0);
    char* text = cellText.data();
    w->FillInCStringForTableWindowCell(object, variable, text, static_cast<long>(cellText.size()));
    if (!text[0]) return;
    // Every type except kMenuText is right-aligned.
    DrawCellText(text, textStart, RowBaseline(k), ColumnWidth(variable), view->GetPointerToValueColor(object, variable),
                 w->GetVariableMenuIntTypeNum(variable) != kMenuText);
}

// ---- pieces of the grid -------------------------------------------------------------------

bool GridPainter::Reaches(const Rect& r) const
{
    // Without a limiting area everything is drawn.
    if (!within) return true;
    // Edges that only touch do not overlap: a cell ending at 100 does not reach an area that
    // starts there.
    return r.left < within->right && within->left < r.right && r.top < within->bottom && within->top < r.bottom;
}

// Widens an area to whole cells, so a partial redraw does not cut through a text. The result may
// be larger than the area, and *cells is left unset when the return is false.
bool GridPainter::WholeCellsReaching(const Rect& area, Rect* cells) const
{
    // Columns and rows apart: a cell reaches the area when both its column's and its row's
    // span do, each widened by how far a text may stand outside its cell. A span grows by
    // one pixel each side to take in its grid lines.
    int left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
    auto column = [&](int from, int to) {
        // A column from 199 to 278 is taken for an area starting at 280, since 280 < 278 + 4; it
        // contributes 198 to 279.
        if (from - kTextReach < area.right && area.left < to + kTextReach) {
            left = std::min(left, from - 1);
            right = std::max(right, to + 1);
        }
    };
    auto row = [&](int from, int to) {
        if (from - kTextReach < area.bottom && area.top < to + kTextReach) {
            top = std::min(top, from - 1);
            bottom = std::max(bottom, to + 1);
        }
    };
    const Rect nameCell = ObjectNameCellRect(0);
    column(nameCell.left, nameCell.right);
    int x = FirstTextStart();
    // The step adds the width of column j before j advances; the other way round, x would drift
    // from the columns. The row loops below use the same order.
    for (long j = w->anchorVariable; j <= lastColumn; x += ColumnWidth(j), ++j) {
        const Rect cell = DataCellRect(0, x, j);
        column(cell.left, cell.right);
    }
    const Rect names = VariableNameCellRect(FirstTextStart(), w->anchorVariable);
    row(names.top, names.bottom);
    for (long k = 0; w->anchorObject + k <= lastRow; ++k) {
        const Rect cell = ObjectNameCellRect(k);
        row(cell.top, cell.bottom);
    }
    // If no column or no row was reached, the starting extremes are still in place and this test
    // catches them.
    if (left >= right || top >= bottom) return false;
    *cells = Rect{static_cast<int16_t>(top), static_cast<int16_t>(left), static_cast<int16_t>(bottom),
                  static_cast<int16_t>(right)};
    return true;
}

// Draws row k, counted from the anchor: its name cell, then its data cells, each as background
// first and text second.
void GridPainter::DrawRow(long k, bool whiteRowsBeyond, bool eraseUnselected, const Rect* skipInside)
{
    const long i = w->anchorObject + k;
    const bool hasObject = view && i < objects;
    const Rect nameCell = ObjectNameCellRect(k);
    // A whole row outside the area is dropped here, before its cells are tested one by one.
    if (within && !Reaches(Rect{nameCell.top, nameCell.left, nameCell.bottom, content.right})) return;
    // A row past the last object has no text. Its name cell is whitened, and its data cells only
    // when the caller asks for that; if the rows are already white, nothing is done.
    if (!hasObject) {
        if (rowsPaintedWhite) return;
        PaintWhite(nameCell);
        if (!whiteRowsBeyond) return;
        int x = FirstTextStart();
        for (long j = w->anchorVariable; j <= lastColumn; x += ColumnWidth(j), ++j) PaintWhite(DataCellRect(k, x, j));
        return;
    }
    const bool objectSelected = IsObjectSelected(i);
    if (Reaches(nameCell)) {
        PaintCell(nameCell, i + 1, 0, objectSelected, eraseUnselected, rowsPaintedWhite);
        DrawObjectName(i, k);
    }
    const int b = RowBaseline(k);
    int x = FirstTextStart();
    for (long j = w->anchorVariable; j <= lastColumn; x += ColumnWidth(j), ++j) {
        Rect cell = DataCellRect(k, x, j);
        if (!Reaches(cell)) continue;
        // Columns past the last variable have no state or text, so they are only whitened, and one
        // pixel shorter than a data cell.
        if (j >= variables) {
            cell.bottom = static_cast<int16_t>(b + 3);
            if (!rowsPaintedWhite) PaintWhite(cell);
            continue;
        }
        // Only cells lying entirely inside the given rectangle are left out; one that sticks out
        // is redrawn whole. The name cell is not subject to this.
        if (skipInside && InsideRect(cell, *skipInside)) continue;
        PaintCell(cell, i + 1, j + 1, objectSelected, eraseUnselected, rowsPaintedWhite);
        DrawCellValue(i, j, k, x);
    }
}

void GridPainter::DrawVariableNameRow()
{
    int x = FirstTextStart();
    for (long j = w->anchorVariable; j <= lastColumn; x += ColumnWidth(j), ++j) {
        const Rect cell = VariableNameCellRect(x, j);
        if (!Reaches(cell)) continue;
        if (!view || j >= variables) {
            PaintWhite(cell);
            continue;
        }
        // Window row 0 is the name row, so a column range colours the variable's name along with
        // its cells.
        PaintCell(cell, 0, j + 1, false, false);
        DrawVariableName(j, x);
    }
}

void GridPainter::DrawGridLines()
{
    RGBForeColor(&gridLine);
    const int left = ObjectNameRightLine();
    // Follows the same steps as CountVisible, so the lines fall into the gaps the cell rectangles
    // leave.
    for (int y = FirstRowTop() + w->rowHeight - 1; y < content.bottom; y += w->rowHeight) {
        MoveTo(left, y);
        LineTo(content.right - 1, y);
    }
    long j = w->anchorVariable;
    // The pre-increment makes the step add the width of the next column, which gives that column's
    // right line.
    for (int x = left + ColumnWidth(j); x < content.right; x += ColumnWidth(++j)) {
        MoveTo(x, content.top + w->controlRowHeight);
        LineTo(x, content.bottom - 1);
    }
    // The lines above start at the name column's right line; this pass draws their part across the
    // object names.
    for (int y = FirstRowTop() + w->rowHeight - 1; y < content.bottom; y += w->rowHeight) {
        MoveTo(w->placardColumnWidth - 1, y);
        LineTo(w->placardColumnWidth + w->objectNameColumnWidth - 1, y);
    }
    const int underNames = content.top + w->controlRowHeight + w->variableNameRowHeight - 1;
    MoveTo(content.left, underNames);
    LineTo(content.right - 1, underNames);
    MoveTo(left, content.top - 1);
    LineTo(left, content.bottom - 1);
    RGBForeColor(&textBlack);
}

// One open line from the bottom left up the placard edge, along the name row, up beside the
// variable names and right along their top. It sets no colour, so the caller's pen colour applies.
void GridPainter::DrawBorderPolyline()
{
    const int underNames = content.top + w->controlRowHeight + w->variableNameRowHeight - 1;
    MoveTo(w->placardColumnWidth - 1, content.bottom);
    LineTo(w->placardColumnWidth - 1, underNames);
    LineTo(ObjectNameRightLine(), underNames);
    LineTo(ObjectNameRightLine(), content.top + w->controlRowHeight);
    LineTo(content.right, content.top + w->controlRowHeight);
}

void GridPainter::DrawTargetCell()
{
    // Passes the painter's own extent and counts as zero-based indices, so the target cell is
    // judged against the same visible area as the cells just drawn.
    w->DrawIfNecessaryTargetCellSelection(w->anchorVariable, lastColumn, w->anchorObject, lastRow, variables, objects,
                                          &cellSelection);
}
